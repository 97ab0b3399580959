#pragma once
// What the savings and deposit nominative listings share on the report
// frame: their common choices (other banks' accounts, related parties, the
// order, the listing without the office grouping), the group ranges under
// the bank's own group names, the balance range asked at every print, the
// route (the day's snapshot, or rebuilt from live accounts on the frame's
// worker with the gauge, duration and cancel question) and the read of the
// work table.

#include "reports/frame/ReportFrame.h"
#include "reports/funding/FundingListingRules.h"
#include "reports/funding/ListingBuild.h"

#include <QComboBox>

class Tfr_FundingListing : public Tfr_ReportFrame {
    Q_OBJECT
public:
    QComboBox* cb_jenis_laporan = nullptr;
    QComboBox* cb_keterkaitan = nullptr;
    QComboBox* cb_rekap = nullptr;
    QCheckBox* flg_no_grouping = nullptr;

    // The route of the last print that gathered rows: true for the snapshot.
    bool lastFromSnapshot() const { return lastFromSnapshot_; }

protected:
    Tfr_FundingListing(const ReportConfig& config, const QStringList& orders, QWidget* parent);

    // A combo of the filter panel with its label.
    QComboBox* addChoice(const char* name, const char* label, const QStringList& items);
    // The group ranges' boxes: "Filter " and the bank's name of the group.
    void nameGroupRanges(zreport::RangeKind group1, const QString& key1, const QString& default1,
                         zreport::RangeKind group2, const QString& key2, const QString& default2);

    // The balance range of a print ("Filter Saldo ..."), nullopt when cancelled.
    std::optional<std::pair<Amount, Amount>> askBalance(const QString& caption, const QString& lower = QString());
    // The ticked product and group ranges (on kode_produk, kode_group1,
    // kode_group2) as bound conditions, bare and with the live alias; the
    // values go into the build's parameters.
    struct Ranges {
        zreport::funding::Bound snapshot, live;
    };
    Ranges boundRanges(const zreport::RangeKind (&kinds)[3], const QString& liveAlias, ListingBuild& b);
    // Chooses the route by the snapshot's rows at the date and builds the
    // work table; false when cancelled or failed (said by the frame).
    bool build(ListingBuild& b, const QString& snapshotTable);
    // The report's rows from the work table, the statement's parameters bound.
    std::optional<zsheet::DataTable> readListing(const QString& sql, const QHash<QString, QVariant>& values);
    // The print's run: template, data set, rows, title, period and grouping.
    static ReportRun listingRun(const QString& templateFile, const QString& dataset, const zsheet::DataTable& rows,
                                const QString& title, const QString& period, bool noGrouping);

private:
    bool lastFromSnapshot_ = false;
};
