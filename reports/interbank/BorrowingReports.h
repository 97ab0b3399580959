#pragma once
// What the reports of the borrowings received share: the branch filter
// (a branch with its offices, or "*" for all), the company texts of their
// page headers, and the registration of their menu commands.

#include "reports/frame/ReportFrame.h"

// " AND <column> IN (the offices of the branch)", empty for "*".
QString BranchOfficesCondition(const QString& column, const QString& kodecabang);
// The branch as the title shows it: code, " - ", name.
QString BranchTitle(const Tfr_ReportFrame& frame);
// cNamaUser, NamaPT, AlamatPT1, cKota, cTglIndo and cFooter.
QHash<QString, QVariant> CompanyParameters();

void RegisterBorrowingReportCommands();
