#pragma once
// "Laporan Nominatif Kredit": the loan portfolio at a report date, one row
// per loan, with its recap by office, marketing officer and quality class.
// A declared report (branch and work-area combos, six code ranges with the
// multi-select product picker, the area rule) with its own choices: the
// order (cb_rekap), the layout (cb_report), the related-party and quality
// filters, the quality function of the staging path, the recap without the
// office level, and the two paths: the server view (flg_dev ticked, the
// default) or the listing built set-based into a session TEMPORARY table,
// both on the report connection. Every print asks the disbursement and
// maturity periods, the loan amount and outstanding ranges, the term and
// the rate; the screen's own C++ turns the rows read into the listing's
// 141 fields and computes the recap.

#include "reportframe/ReportDeclaration.h"
#include "reports/loan/LoanListingRules.h"

#include <QComboBox>

class Tfr_LapNominatifKredit : public Tfr_DeclaredReport {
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

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }
    // The layout of the current choices (the designer opens it).
    QString designerTemplate() const override;

protected:
    // A listing of its own form and caption over a narrower set of loans.
    Tfr_LapNominatifKredit(const ReportDeclaration& declaration, QWidget* parent);
    std::optional<ReportRun> gatherRun(Output output) override;

private:
    zsheet::DataTable listing_;
    zsheet::DataTable recap_;
    QString description_;
};

inline Tfr_LapNominatifKredit* fr_LapNominatifKredit = nullptr;

// The loan listing's declaration under another form name and caption; with
// `assetBuying` only the asset-buying programme's loans.
ReportDeclaration LoanListingDeclaration(const QString& formName, const QString& caption, bool assetBuying);

// The loan listings' extra inputs: a list whose value is the chosen item's
// place, and a check box.
ReportInput ListingChoice(const char* name, const char* caption, const QStringList& choices, int current = 0);
ReportInput ListingCheck(const char* name, const QString& caption, bool ticked = false);

// The loan reports' filter dialogs, in their order: the disbursement and
// maturity periods (preset from the loans of the screen's office, applied
// only when the user changed one), the loan amount and outstanding ranges,
// the term and the rate (numbers, checked). False when the user stopped or
// an answer was refused (said).
bool AskListingFilters(Tfr_ReportFrame& screen, zreport::loan::ListingFilter& f);
// The dialogs' answers handed to the print as the screen's given values,
// and read back from a print's request (with tgl2 as the report date).
void GiveListingFilters(Tfr_DeclaredReport& screen, const zreport::loan::ListingFilter& f);
zreport::loan::ListingFilter ListingFilterOf(const ReportRequest& request);

// The regulator grouping dialog ("Filter Pengelompokan BI") of the loan
// reports: its guarantor, economic-sector, use-of-funds and collateral-type
// codes (and, with `facility`, the facility kind: "0600", "0605" or none)
// handed to the print as the screen's given values. False when the user
// cancelled it.
bool AskGroupingFilters(Tfr_DeclaredReport& screen, bool facility = false);
// The loan conditions of those answers on the columns of `alias` (" and
// kr.bi_gol_penjamin='..'"), values quoted; "*" or none adds nothing.
QString GroupingConditions(const ReportRequest& request, const QString& alias);
