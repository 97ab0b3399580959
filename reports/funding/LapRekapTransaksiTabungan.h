#pragma once
// "Laporan Rekap Transaksi Tabungan": the savings transactions of a period
// summed per transaction code or per product into deposits, withdrawals
// and administration fees, under the accounts' office (with its branch),
// one transaction code and the product and group ranges.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapRekapTransaksiTabungan : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapRekapTransaksiTabungan(QWidget* parent = nullptr);

    QComboBox* cb_kode_trans = nullptr;
    QComboBox* cb_rekap = nullptr;

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }
};
