#pragma once
// "Laporan Accrual PYAD Kredit": every loan that received a month-end
// accrual (400) on one date, for a branch or all branches: its principal
// before the next month, the next month's billed interest, the date's
// accrual in its two parts, the accrued balance and the quality class. One
// statement gives the rows (one per accrual row of the date), so a print
// either shows every row or says why it could not read them. Two outputs,
// each with its own statement: the shared preview ("Cetak", verified loans)
// and the layout print with its spreadsheet export (the second "Cetak",
// every loan). "*" is the offices of the user's area, or for a user
// without one the offices opened by the date. A declared report.

#include "reportframe/ReportDeclaration.h"

class Tfr_LaporanAccrualPYADKredit : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LaporanAccrualPYADKredit(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }
};
