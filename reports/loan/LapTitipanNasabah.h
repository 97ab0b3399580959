#pragma once
// "Laporan Transaksi Titipan Nasabah": the funds-held rows received,
// withdrawn, or either within a period, for one office, a branch with its
// cash offices, or all offices. A configuration of the report frame: the
// shared preview ("Cetak"), the layout print with its spreadsheet export
// ("Cetak2") and the designer ("Desain") for entitled users.

#include "reports/frame/ReportFrame.h"

class Tfr_LapTitipanNasabah : public Tfr_ReportFrame {
    Q_OBJECT
public:
    explicit Tfr_LapTitipanNasabah(QWidget* parent = nullptr);
    static const ReportConfig& Config();

    QComboBox* cb_transaksi = nullptr;
    QString designerTemplate() const override { return QStringLiteral("LapTitipanNasabah.zrpt"); }

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};
