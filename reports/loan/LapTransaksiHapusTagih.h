#pragma once
// "Laporan Transaksi Hapus Tagih": the claim cancellations of written-off
// loans within a period, one line per loan and day (two cancellations of a
// day summed), for all offices, a branch or one of its offices, optionally
// of one receipt pattern.

#include "reports/frame/ReportFrame.h"

class Tfr_LapTransaksiHapusTagih : public Tfr_ReportFrame {
    Q_OBJECT
public:
    explicit Tfr_LapTransaksiHapusTagih(QWidget* parent = nullptr);
    static const ReportConfig& Config();

    QLineEdit* no_bukti = nullptr;

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};
