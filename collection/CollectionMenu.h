#pragma once
// The main-menu commands of the collection monitors.

// Registers the commands with the menu's command table (core/MenuCommands.h).
void RegisterCollectionMenuCommands();
