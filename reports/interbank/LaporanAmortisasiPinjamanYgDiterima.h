#pragma once
// "Laporan Amortisasi Pinjaman Yg Diterima": for one month and a branch
// (or all), every borrowing with amortisation rows: its upfront costs, the
// month's amortisation and what remains, all batches together. Refused for
// a month without an amortisation run. A declared report.

#include "reportframe/ReportDeclaration.h"

class Tfr_LaporanAmortisasiPinjamanYgDiterima : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LaporanAmortisasiPinjamanYgDiterima(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }
};
