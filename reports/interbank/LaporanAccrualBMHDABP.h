#pragma once
// "Laporan Accrual BMHD ABP": every borrowing with an accrual of interest
// payable on one date, for a branch or all branches: its principal, the
// next instalment's interest, the accrual of the date in its two parts,
// the accrued balance and the quality class. One statement gives the rows
// (one per accrual row of the date).

#include "reports/frame/ReportFrame.h"

class Tfr_LaporanAccrualBMHDABP : public Tfr_ReportFrame {
    Q_OBJECT
public:
    explicit Tfr_LaporanAccrualBMHDABP(QWidget* parent = nullptr);
    static const ReportConfig& Config();
    // The rows' statement for an accrual date and branch ("*": all).
    static QString RowsSql(const QDate& d, const QString& kodecabang);

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};
