#pragma once
// The main-menu commands of the regulatory screens.

// Registers the commands with the menu's command table (core/MenuCommands.h).
void RegisterRegulatoryMenuCommands();
