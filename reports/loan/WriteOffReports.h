#pragma once
// The registration of every loan report of the month end and of the
// terminal states on the menu.

void RegisterLoanReportCommands();
