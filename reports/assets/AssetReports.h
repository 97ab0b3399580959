#pragma once
// The fixed-asset reports on the report frame: the depreciation of a
// period ("Laporan Amortisasi Inventaris"), the transactions of a period
// ("Laporan Transaksi Inventaris") and the register with its book values at
// a date ("Laporan Nominatif Inventaris", through the window's work table).
// Each reads its office (with its branch when consolidated) and the three
// asset-group ranges.

#include "reports/frame/ReportFrame.h"

#include <QComboBox>

class Tfr_LapAmortisasiInventaris : public Tfr_ReportFrame {
    Q_OBJECT
public:
    explicit Tfr_LapAmortisasiInventaris(QWidget* parent = nullptr);
    static const ReportConfig& Config();

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};

class Tfr_LapTransaksiInventaris : public Tfr_ReportFrame {
    Q_OBJECT
public:
    explicit Tfr_LapTransaksiInventaris(QWidget* parent = nullptr);
    static const ReportConfig& Config();

    QComboBox* cb_rekap = nullptr;

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};

class Tfr_LapNominatifInventaris : public Tfr_ReportFrame {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifInventaris(QWidget* parent = nullptr);
    static const ReportConfig& Config();

    QComboBox* cb_rekap = nullptr;
    QComboBox* cb_status = nullptr;
    QCheckBox* flg_cost_center = nullptr;

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};

// The menu commands of the three reports.
void RegisterAssetReportCommands();
