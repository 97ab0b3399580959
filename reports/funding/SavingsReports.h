#pragma once
// The menu commands of the savings and customer reports.
void RegisterSavingsReportCommands();
