#pragma once
// The registration of every loan report of the month end, of the
// terminal states and of the restructured loans on the menu.

void RegisterLoanReportCommands();
