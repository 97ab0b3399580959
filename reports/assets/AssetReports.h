#pragma once
// The fixed-asset reports, declared: the depreciation of a period
// ("Laporan Amortisasi Inventaris"), the transactions of a period
// ("Laporan Transaksi Inventaris") and the register with its book values at
// a date ("Laporan Nominatif Inventaris"). Each reads its office (with its
// branch when consolidated) and the three asset-group ranges.

#include "reportframe/ReportDeclaration.h"

#include <QComboBox>

class Tfr_LapAmortisasiInventaris : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapAmortisasiInventaris(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }
};

class Tfr_LapTransaksiInventaris : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapTransaksiInventaris(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

    QComboBox* cb_rekap = nullptr;
};

class Tfr_LapNominatifInventaris : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifInventaris(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

    QComboBox* cb_rekap = nullptr;
    QComboBox* cb_status = nullptr;
    QCheckBox* flg_cost_center = nullptr;
};

// The menu commands of the three reports.
void RegisterAssetReportCommands();
