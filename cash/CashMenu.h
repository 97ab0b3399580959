#pragma once
// The main-menu commands of the cash screens.

// Registers the commands with the menu's command table (core/MenuCommands.h).
void RegisterCashMenuCommands();
