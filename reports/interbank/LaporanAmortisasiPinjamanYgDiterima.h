#pragma once
// "Laporan Amortisasi Pinjaman Yg Diterima": for one month and a branch
// (or all), every borrowing with amortisation rows: its upfront costs, the
// month's amortisation and what remains, all batches together. Refused for
// a month without an amortisation run.

#include "reports/frame/ReportFrame.h"

class Tfr_LaporanAmortisasiPinjamanYgDiterima : public Tfr_ReportFrame {
    Q_OBJECT
public:
    explicit Tfr_LaporanAmortisasiPinjamanYgDiterima(QWidget* parent = nullptr);
    static const ReportConfig& Config();
    static QString RowsSql(const QDate& d, const QString& kodecabang);

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};
