#pragma once
// The nominative listings of the placements with other banks: "Laporan
// Nominatif ABA" and its loss-allowance twin "Laporan Nominatif ABA
// PPKAWD", and the registration of the placement reports' menu commands.
// A listing is one statement: every verified placement's principal at the
// report date from its rows (code 100 in, 200 out), its terms (the
// listing: an extension's terms while the current maturity lies before the
// date; the twin: the current ones) and for the twin its allowance of the
// date. Both ask the balance range at each print. Declared reports.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapNominatifABA : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifABA(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

    QComboBox* cb_rekap = nullptr;
    QCheckBox* flg_no_grouping = nullptr;
    QComboBox* cb_keterkaitan = nullptr;
};

class Tfr_LapNominatifABAPPAPWD : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifABAPPAPWD(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

    QComboBox* cb_rekap = nullptr;
    QCheckBox* flg_no_grouping = nullptr;
    QComboBox* cb_keterkaitan = nullptr;
};

void RegisterPlacementReportCommands();
