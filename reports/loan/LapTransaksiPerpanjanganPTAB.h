#pragma once
// "Laporan Transaksi Perpanjangan Kredit": the term extensions of a period
// for one office, a branch with its cash offices, or every office ("*"),
// optionally within a range of areas, marketing officers and collectors,
// ordered by marketing officer and then by name or account. A
// configuration of the report frame.

#include "reports/frame/ReportFrame.h"

class Tfr_LapTransaksiPerpanjanganPTAB : public Tfr_ReportFrame {
    Q_OBJECT
public:
    explicit Tfr_LapTransaksiPerpanjanganPTAB(QWidget* parent = nullptr);
    static const ReportConfig& Config();

    QComboBox* cb_rekap = nullptr;
    QString designerTemplate() const override { return QStringLiteral("RvLapPerpanjanganPTAB.zrpt"); }

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};
