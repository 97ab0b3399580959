#pragma once
// "Laporan Transaksi ABA": the principal movements of placements with other
// banks in a date range, one line per placement row that moves principal
// in (code 100) or out (200), with its account's terms; for one office or
// the offices of its branch, a range of placement kinds (picked from the
// regulator's codes) and the proof numbers matching a pattern (the user's
// own wildcards kept, the text a bound value). One statement gives the
// lines. A declared report.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapTransaksiABA : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapTransaksiABA(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

    QLineEdit* no_bukti = nullptr;
};
