#pragma once
// "Laporan Nominatif PPAPWD Kredit": the loans open at a report date with
// their quality class, counted collateral and required loss provision, and
// their summaries; plain, or as a weekly or monthly comparison that shows
// each loan at the report date and at the comparison date with its class
// movement. A configuration of the report frame (branch and work-area
// combos, the product, region, marketing and collector ranges) with two work
// tables: the provision table and the comparison table, both filled loan by
// loan on a worker connection (reports/loan/ProvisionStaging.h). Both prints
// compute with the one current rule set.

#include "reports/frame/ReportFrame.h"
#include "reports/loan/ProvisionReportRules.h"

#include <QComboBox>

class Tfr_LapNominatifKreditPPAPWD : public Tfr_ReportFrame {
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

    // The listings and summaries of the last print.
    const zsheet::DataTable& MyQLapPPAP() const { return lapPpap_; }
    const zsheet::DataTable& MyQSumPPAP() const { return sumPpap_; }
    const zsheet::DataTable& MyQLapPPAPWeekly() const { return lapWeekly_; }
    const zsheet::DataTable& MyQSumPPAPWeekly() const { return sumWeekly_; }
    const zsheet::DataTable& MyQSumPPAPMonthly() const { return sumMonthly_; }
    const QString& description() const { return description_; }

    static const ReportConfig& Config();
    QString designerTemplate() const override;

protected:
    std::optional<ReportRun> gatherRun(Output output) override;

private:
    zsheet::DataTable lapPpap_, sumPpap_, lapWeekly_, sumWeekly_, sumMonthly_;
    QString description_;
};

inline Tfr_LapNominatifKreditPPAPWD* fr_LapNominatifKreditPPAPWD = nullptr;

