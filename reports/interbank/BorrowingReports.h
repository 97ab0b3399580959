#pragma once
// The registration of the menu commands of the reports of the borrowings
// received.

void RegisterBorrowingReportCommands();
