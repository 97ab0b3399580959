#pragma once
// "Laporan Accrual BMHD ABP": every borrowing with an accrual of interest
// payable on one date, for a branch or all branches: its principal, the
// next instalment's interest, the accrual of the date in its two parts,
// the accrued balance and the quality class. A declared report: one
// statement gives the rows (one per accrual row of the date).

#include "reportframe/ReportDeclaration.h"

class Tfr_LaporanAccrualBMHDABP : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LaporanAccrualBMHDABP(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }
};
