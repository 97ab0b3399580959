#pragma once
// "Laporan Transaksi Titipan Nasabah": the funds-held rows received,
// withdrawn, or either within a period, for one office, a branch with its
// cash offices, or all offices. A row received before the period and
// withdrawn within it is a withdrawal of the period, not a receipt. The
// shared preview ("Cetak"), the layout print with its spreadsheet export
// ("Cetak2") and the designer ("Desain") for entitled users. A declared
// report.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapTitipanNasabah : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapTitipanNasabah(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

    QComboBox* cb_transaksi = nullptr;
};
