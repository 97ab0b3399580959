#pragma once
// "Laporan Transaksi Perpanjangan Kredit": the term extensions of a period
// for one office, a branch with its cash offices, or every office ("*"),
// optionally within a range of areas, marketing officers and collectors,
// ordered by marketing officer and then by name or account. A declared
// report.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapTransaksiPerpanjanganPTAB : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapTransaksiPerpanjanganPTAB(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

    QComboBox* cb_rekap = nullptr;  // the order, an input of the declaration
};
