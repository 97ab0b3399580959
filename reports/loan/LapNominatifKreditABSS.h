#pragma once
// "Laporan Nominatif Kredit ABSS": the loan listing of the asset-buying
// programme's loans (selected, sent or bought), with every choice, path,
// layout and export of the loan listing.

#include "reports/loan/LapNominatifKredit.h"

class Tfr_LapNominatifKreditABSS : public Tfr_LapNominatifKredit {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifKreditABSS(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }
};
