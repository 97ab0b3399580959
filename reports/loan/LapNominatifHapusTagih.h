#pragma once
// "Laporan Nominatif Hapus Tagih": the written-off loans whose claim was
// cancelled, as at a date, with their write-off, recovery and cancellation
// totals; for all offices or a branch's offices (the work area is shown in
// the title only). A declared report.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapNominatifHapusTagih : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifHapusTagih(QWidget* parent = nullptr) : Tfr_DeclaredReport(Declaration(), parent) {}
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }
};
