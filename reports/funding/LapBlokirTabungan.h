#pragma once
// "Laporan Transaksi Blokir Tabungan": the blocks placed on savings
// accounts or released from them within a period, one row per block
// record, with the owner and address, by the account's office and product.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapBlokirTabungan : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapBlokirTabungan(QWidget* parent = nullptr);

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }
};
