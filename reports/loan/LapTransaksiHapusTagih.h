#pragma once
// "Laporan Transaksi Hapus Tagih": the claim cancellations of written-off
// loans within a period, one line per loan and day (two cancellations of a
// day summed), for all offices, a branch or one of its offices, optionally
// of one receipt pattern. A declared report.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapTransaksiHapusTagih : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapTransaksiHapusTagih(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

    QLineEdit* no_bukti = nullptr;  // the receipt pattern, an input of the declaration
};
