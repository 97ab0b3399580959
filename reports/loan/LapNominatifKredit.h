#pragma once
// "Laporan Nominatif Kredit": the loan portfolio at a report date, one row
// per loan, with its recap by office, marketing officer and quality class.
// A configuration of the report frame (branch and work-area combos, six
// code ranges with the multi-select product picker, the area rule), with
// its own choices: the order (cb_rekap), the layout (cb_report), the
// related-party and quality filters, the quality function of the staging
// path, the recap without the office level, and the two paths: the server
// view read on the report replica (flg_dev ticked, the default) or the
// listing computed loan by loan into the window's staging table. Every
// print asks the disbursement and maturity periods, the loan amount and
// outstanding ranges, the term and the rate.

#include "reports/frame/ReportFrame.h"
#include "reports/loan/LoanListingRules.h"

#include <QComboBox>

class Tfr_LapNominatifKredit : public Tfr_ReportFrame {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifKredit(QWidget* parent = nullptr);
    ~Tfr_LapNominatifKredit() override;

    QCheckBox* flg_no_grouping = nullptr;
    QComboBox* cb_keterkaitan = nullptr;
    QComboBox* cb_kolektibilitas = nullptr;
    QComboBox* cb_filter_kolektibilitas = nullptr;
    QComboBox* cb_rekap = nullptr;
    QComboBox* cb_report = nullptr;
    QCheckBox* flg_dev = nullptr;

    // The listing of the last print (the outputs' rows) and its recap.
    const zsheet::DataTable& MyQLapNominatifKredit() const { return listing_; }
    const zsheet::DataTable& MyQSumNominatif() const { return recap_; }
    // The filter description of the last print.
    const QString& description() const { return description_; }

    static const ReportConfig& Config();
    // The layout of the current choices (the designer opens it).
    QString designerTemplate() const override;

protected:
    // A listing of its own form and caption over a narrower set of loans.
    Tfr_LapNominatifKredit(const ReportConfig& config, bool assetBuying, QWidget* parent);
    void FormCreate() override;
    std::optional<ReportRun> gatherRun(Output output) override;

private:
    // The print's dialogs: periods, ranges, term and rate; false when the
    // user stopped.
    bool askFilters(zreport::loan::ListingFilter& f);

    bool assetBuying_ = false;
    zsheet::DataTable listing_;
    zsheet::DataTable recap_;
    QString description_;
};

inline Tfr_LapNominatifKredit* fr_LapNominatifKredit = nullptr;

// The loan reports' filter dialogs, in their order: the disbursement and
// maturity periods (preset from the loans of the screen's office, applied
// only when the user changed one), the loan amount and outstanding ranges,
// the term and the rate (numbers, checked). False when the user stopped or
// an answer was refused (said).
bool AskListingFilters(Tfr_ReportFrame& screen, zreport::loan::ListingFilter& f);
