#pragma once
// "Laporan Nominatif Tabungan": every verified savings account with its
// owner, address, product, groups, office, rates, blocked and final balance
// at the report date. A declared funding listing (office combo with
// consolidation, product and group ranges, the snapshot switch, the long
// build with its duration and cancel question), with the dormant accounts'
// filter of its own. Every print asks the balance range, then copies the
// day's snapshot, or rebuilds the listing from the live accounts, into a
// session TEMPORARY table on the report connection.

#include "reports/funding/FundingListing.h"

class Tfr_LapNominatifTabungan : public Tfr_FundingListing {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifTabungan(QWidget* parent = nullptr);
    ~Tfr_LapNominatifTabungan() override;

    QCheckBox* flg_dormant = nullptr;

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }
};

inline Tfr_LapNominatifTabungan* fr_LapNominatifTabungan = nullptr;

// The menu commands of the funding listings.
void RegisterFundingListingCommands();
