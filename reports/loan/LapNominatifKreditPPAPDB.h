#pragma once
// "Laporan Nominatif PPKADB Kredit": every loan with an outstanding balance
// in the daily snapshot at a report date, with its required provision, PD,
// LGD and impairment allowance as the snapshot view (view_kre_nominatif_new)
// gives them, and the recap by class and collateral. A declared report
// (branch and work-area combos, every branch offered to every user; "*" the
// user's area or the offices opened by the date; the product list and the
// region, marketing and collector ranges) that asks the loan listing's
// filter dialogs, copies the chosen loans in one statement into a session
// TEMPORARY table on the report connection, and lists and sums that table.

#include "reportframe/ReportDeclaration.h"

#include <QComboBox>

class Tfr_LapNominatifKreditPPAPDB : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifKreditPPAPDB(QWidget* parent = nullptr);
    ~Tfr_LapNominatifKreditPPAPDB() override;

    QCheckBox* flg_no_grouping = nullptr;
    QComboBox* cb_rekap = nullptr;
    QComboBox* cb_filter_kolektibilitas = nullptr;

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

    // The rows of the last print: the listing (MyQLapPPAP) and its recap
    // (MyQSumPPAP); empty before one.
    zsheet::DataTable MyQLapPPAP() const;
    zsheet::DataTable MyQSumPPAP() const;

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};

inline Tfr_LapNominatifKreditPPAPDB* fr_LapNominatifKreditPPAPDB = nullptr;
