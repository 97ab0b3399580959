#pragma once
// "Laporan Nominatif PPAPWD Kredit": the loans open at a report date with
// their quality class, counted collateral and required loss provision, and
// their summaries; plain, or as a weekly or monthly comparison that shows
// each loan at the report date and at the comparison date with its class
// movement. A declared report (branch and work-area combos, the product,
// region, marketing and collector ranges) whose provision figures, which
// the provision rules compute in C++, are built a key range of loans at a
// time into two session TEMPORARY tables on the report connection (the
// provision table and the comparison table,
// reports/loan/ProvisionStaging.h), which its statements then list and sum.
// Both prints compute with the one current rule set.

#include "reportframe/ReportDeclaration.h"
#include "reports/loan/ProvisionReportRules.h"

#include <QComboBox>

class Tfr_LapNominatifKreditPPAPWD : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifKreditPPAPWD(QWidget* parent = nullptr);
    ~Tfr_LapNominatifKreditPPAPWD() override;

    QCheckBox* flg_no_grouping = nullptr;
    QCheckBox* flg_minus_diperhitungkan = nullptr;
    QComboBox* cb_status_npl = nullptr;
    QComboBox* cb_kolektibilitas = nullptr;
    QComboBox* cb_rekap = nullptr;
    QComboBox* cb_filter_kolektibilitas = nullptr;
    QComboBox* cb_report = nullptr;

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }
    QString designerTemplate() const override;

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};

inline Tfr_LapNominatifKreditPPAPWD* fr_LapNominatifKreditPPAPWD = nullptr;
