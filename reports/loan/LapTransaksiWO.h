#pragma once
// "Laporan Transaksi WO": per day and loan, the principal written off and
// the principal collected after write-off within a period (claim
// cancellations are in neither), for all offices, a branch or one of its
// offices, optionally of some products, of one receipt pattern, or of one
// kind of transaction. Two outputs: the shared preview ("Cetak") and the
// layout print with its spreadsheet export (the second "Cetak"). A
// declared report.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapTransaksiWO : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapTransaksiWO(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

    QComboBox* cb_jenis_transaksi = nullptr;
    QLineEdit* no_bukti = nullptr;
};
