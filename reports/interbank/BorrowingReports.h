#pragma once
// What the reports of the borrowings received share: the branch filter
// (a branch with its offices, or "*" for all), the company texts of their
// page headers, and the registration of their menu commands.

#include "reports/frame/ReportFrame.h"

// Shape B of the frame without its work-area row: these reports choose a
// branch only. `preset` is the code shown at opening.
void UseBranchFilterOnly(Tfr_ReportFrame& frame, const QString& preset);
// The frame's period with its start hidden: the report takes one date,
// tgl2, under `caption`.
void UseOneDateOnly(Tfr_ReportFrame& frame, const QString& caption);
// The opening of the reports of one month-end date: the user's branch,
// the date under `caption`, the last day of the month before the business
// date.
void OpenOnPreviousMonthEnd(Tfr_ReportFrame& frame, const QString& caption);
// " AND <column> IN (the offices of the branch)", empty for "*".
QString BranchOfficesCondition(const QString& column, const QString& kodecabang);
// The branch as the title shows it: code, " - ", name.
QString BranchTitle(const Tfr_ReportFrame& frame);
// cNamaUser, NamaPT, AlamatPT1, cKota, cTglIndo and cFooter.
QHash<QString, QVariant> CompanyParameters();

void RegisterBorrowingReportCommands();
