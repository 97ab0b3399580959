#pragma once
// What the savings and deposit nominative listings share as declared
// reports: their common choices (other banks' accounts, related parties,
// the order, the listing without the office grouping), the group ranges
// under the bank's own group names, the balance range asked at every
// print, the snapshot switch and the long build with its duration and
// cancel question. The statements are FundingListingRules.h's, run by the
// frame on the report connection.

#include "reportframe/ReportDeclaration.h"
#include "reports/funding/FundingListingRules.h"

#include <QComboBox>

class Tfr_FundingListing : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    QComboBox* cb_jenis_laporan = nullptr;
    QComboBox* cb_keterkaitan = nullptr;
    QComboBox* cb_rekap = nullptr;
    QCheckBox* flg_no_grouping = nullptr;

    // The route of the last print that gathered rows: true for the snapshot.
    bool lastFromSnapshot() const;

protected:
    Tfr_FundingListing(const ReportDeclaration& declaration, QWidget* parent);

    // The group ranges' boxes: "Filter " and the bank's name of the group.
    void nameGroupRanges(zreport::RangeKind group1, const QString& key1, const QString& default1,
                         zreport::RangeKind group2, const QString& key2, const QString& default2);
};

// The choices both listings open with: the kinds of account (their words in
// the title: abpWords for "ABP" and "Non ABP"), the related parties, the
// orders, and the listing without the office grouping.
QVector<ReportInput> FundingListingInputs(const QStringList& abpWords, const QStringList& orders);
// The report frame's set-up both listings share.
void SetFundingListingConfig(ReportConfig& c);
