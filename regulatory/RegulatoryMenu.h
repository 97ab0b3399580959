#pragma once
// The main-menu commands of the regulatory screens.

// Registers the commands with the menu's command table (core/MenuCommands.h).
void RegisterRegulatoryMenuCommands();

// The editors of a loan's regulator rows that the loan screens open through
// the command table (loan/RegulatorCorrections.h); part of the above.
void RegisterLoanRegulatorCorrections();
