#pragma once
// "Laporan Nominatif AYDA": the loans whose collateral the bank holds as a
// foreclosed asset on the report date, with the amount taken over and the
// balance left, from the server's foreclosed-assets snapshot
// (kre_nominatif_ayda), for all offices, a branch or one of its offices,
// optionally of some products, regions and marketing officers. One output:
// the layout print ("Cetak") with its spreadsheet export, beside the
// designer. The bank's own layout (Report/LapNominatifAYDA.zrpt, or the
// one saved in the designer) is printed when there is one, else the
// program's built-in layout. A declared report.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapNominatifAYDA : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifAYDA(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }
    // The bank's layout, and the built-in one printed when it is missing.
    static QString SiteLayout();
    static QString BuiltInLayout();
};
