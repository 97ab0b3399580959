#pragma once
// "Laporan Amortisasi PBYD Kredit Restruktur": per restructured loan the
// deferred interest income, the part amortised into income by the end
// date and what remains; no date condition and no period dialog, and one
// report per opening of the screen. Built like the restructured loans
// nominative listing (LapNominatifKreditRestruktur.h).

#include "reports/loan/LapNominatifKreditRestruktur.h"

class Tfr_LapAmortisasiPBYDKreditRestruktur : public RestructuredLoanReport {
    Q_OBJECT
public:
    explicit Tfr_LapAmortisasiPBYDKreditRestruktur(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }
};
