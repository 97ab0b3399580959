#pragma once
// "Laporan Nominatif Tabungan": every verified savings account with its
// owner, address, product, groups, office, rates, blocked and final balance
// at the report date. A configuration of the report frame (office combo
// with consolidation, product and group ranges, the snapshot switch, the
// long build with its duration and cancel question), with its own choices:
// other banks' accounts, related parties, dormant accounts, the order and
// the listing without the office grouping. Every print asks the balance
// range, then copies the day's snapshot into the window's work table, or
// rebuilds the listing account by account from the live accounts.

#include "reports/frame/ReportFrame.h"
#include "reports/funding/FundingListingRules.h"

#include <QComboBox>

class Tfr_LapNominatifTabungan : public Tfr_ReportFrame {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifTabungan(QWidget* parent = nullptr);
    ~Tfr_LapNominatifTabungan() override;

    QComboBox* cb_jenis_laporan = nullptr;
    QComboBox* cb_keterkaitan = nullptr;
    QComboBox* cb_rekap = nullptr;
    QCheckBox* flg_no_grouping = nullptr;
    QCheckBox* flg_dormant = nullptr;

    static const ReportConfig& Config();
    QString designerTemplate() const override;

    // The route of the last print that gathered rows: true for the snapshot.
    bool lastFromSnapshot() const { return lastFromSnapshot_; }

protected:
    void FormCreate() override;
    std::optional<ReportRun> gatherRun(Output output) override;

private:
    bool lastFromSnapshot_ = false;
};

inline Tfr_LapNominatifTabungan* fr_LapNominatifTabungan = nullptr;

// The menu command of the funding listings.
void RegisterFundingListingCommands();
