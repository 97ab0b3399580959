#pragma once
// "Laporan Accrual ABA Deposito": the deposit interest accrued on the
// time-deposit placements on one accrual date (deptrans_bunga_aba, filled
// on the server side), for a branch with its offices, or with "*" the
// offices of the user's area (a user with an area) or else every office
// opened by the date; with the placement's bank, dates and term. The layout
// print with its spreadsheet export and, for IT, the layout designer. One
// statement gives the rows (one per accrual row of the date). A declared
// report.

#include "reportframe/ReportDeclaration.h"

class Tfr_LaporanAccrualABADeposito : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LaporanAccrualABADeposito(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }
};
