#pragma once
// "Laporan Transaksi Tabungan BSS": the savings transactions of a period
// taken on a collector's receipt card, with the card number and the
// collector, by the account's office and card number.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapTransaksiBSS : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapTransaksiBSS(QWidget* parent = nullptr);

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }
};
