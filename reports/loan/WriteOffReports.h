#pragma once
// What the reports of written-off and claim-cancelled loans share: the
// title line of the office filter, the header texts of their two outputs,
// and the registration of every loan report of the month end and of the
// terminal states on the menu.

#include "reports/frame/ReportFrame.h"

// "Cabang : <office>, Area Kerja : <work area>" as the filter shows them.
QString WriteOffTitle(const zreport::OfficeChoice& choice);
// The shared preview's parameters: the bank's texts, cPeriode and cJudul.
QHash<QString, QVariant> WriteOffParameters(const QString& periode, const QString& judul);
// The layout print's header labels; MemoCNamaPT gets `namaPT`.
QHash<QString, QString> WriteOffMemos(const QString& periode, const QString& judul, const QString& namaPT);

void RegisterLoanReportCommands();
