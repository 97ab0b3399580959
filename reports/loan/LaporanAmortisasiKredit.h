#pragma once
// "Laporan Amortisasi Kredit": per loan above the provision threshold, the
// provision, administration fees and transaction cost deferred at its
// disbursement, what is left of each at the report date and what was
// amortised on that very date, for a branch or all branches. Written-off
// and foreclosed loans are left out; so is a loan with nothing left and
// nothing amortised on the date. A declared report.

#include "reportframe/ReportDeclaration.h"

class Tfr_LaporanAmortisasiKredit : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LaporanAmortisasiKredit(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }
};
