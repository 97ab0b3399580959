#pragma once
// "Laporan Nominatif Tabungan": every verified savings account with its
// owner, address, product, groups, office, rates, blocked and final balance
// at the report date. A funding listing on the report frame (office combo
// with consolidation, product and group ranges, the snapshot switch, the
// long build with its duration and cancel question), with the dormant
// accounts' filter of its own. Every print asks the balance range, then
// copies the day's snapshot into the window's work table, or rebuilds the
// listing account by account from the live accounts.

#include "reports/funding/FundingListing.h"

class Tfr_LapNominatifTabungan : public Tfr_FundingListing {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifTabungan(QWidget* parent = nullptr);
    ~Tfr_LapNominatifTabungan() override;

    QCheckBox* flg_dormant = nullptr;

    static const ReportConfig& Config();
    QString designerTemplate() const override;

protected:
    void FormCreate() override;
    std::optional<ReportRun> gatherRun(Output output) override;
};

inline Tfr_LapNominatifTabungan* fr_LapNominatifTabungan = nullptr;

// The menu commands of the funding listings.
void RegisterFundingListingCommands();
