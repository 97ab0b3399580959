#pragma once
// The menu commands of the anti-money-laundering reports.

void RegisterAmlReportCommands();
