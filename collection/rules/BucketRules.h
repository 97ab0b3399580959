#pragma once
// The monthly arrears snapshot's rules as the collection monitors use them:
// the report date of a snapshot month, the arrears bucket of a loan (days
// past due and class), the chart's bucket (missed instalments), the shares
// of the outstanding and the NPL ratio. Plain computation; the same rules
// as SQL text for the selects that let the server compute them per row.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace collection::rules {

// Buckets: 0 "Bucket Zero", 1 to 3 the first three months of arrears,
// 4 the NPL bucket, 5 unclassified.
inline constexpr int kBucketNpl = 4;
inline constexpr int kBucketUnclassified = 5;

// The month captions of the month selectors, January first.
const QStringList& MonthCaptions();

// The report date of month/year seen from `reference`: the reference date
// itself when it lies in that month, else the month's last day.
QDate ReportDate(const QDate& reference, int month, int year);
// The month's last day (the single-loan recompute always takes it).
QDate LastDayOfMonth(int month, int year);

// The days-past-due bucket of a loan: class C, days past due D, days from
// the maturity reference to the final maturity M (positive when maturity
// lies ahead). The first line that holds: C=1 and D=0: 0; C=1 and D 1..30:
// 1; C=2 and D 31..60: 2; C=2 and D 61..90: 3; C>2: 4; C=2 and M 0..15: 2;
// otherwise 5. Bounds inclusive; a missing value fails its line.
int BucketOf(std::optional<int> kelas, std::optional<int> hari, std::optional<int> hariKeJatuhTempo);

// The same rule as an SQL expression over the given column expressions,
// giving 0.00 to 5.00 (so that a select can carry it as its `bucket`).
QString BucketSql(const QString& kelas, const QString& hari, const QString& hariKeJatuhTempo);

// The chart's bucket by missed instalments: regulator class K, missed
// principal P and interest B. K=1: the larger of P and B when it is 3 or
// less (0 to 3); K>1: 4; otherwise 5.
int ChartBucketOf(int kolek_bi, int ft_pokok, int ft_bunga);
QString ChartBucketSql(const QString& kolek_bi, const QString& ft_pokok, const QString& ft_bunga);

// The listing order of the printed bucket listing after the class.
QString ListingOrderSql(const QString& kelas, const QString& hari);

// 100 * part / total, rounded half-to-even to two decimals; 0 when the
// part is not above zero or the total is zero.
Amount ShareOf(Amount part, Amount total);

// The arrears filter of the bucket-zero monitor ("ALL", "Bucket Zero",
// "Bucket 1", "Bucket 2", "Bucket 3", "NPL") as a condition on the snapshot
// alias k3: under the internal standard (and in the consolidated view) by
// the internal class and the days past due, under the regulator's standard
// by the regulator class alone. Empty for "ALL" or an index out of range.
QString FilterCondition(int index, bool regulatorStandard);
// Whether a snapshot row passes that filter (the same rule, for checks).
bool PassesFilter(int index, bool regulatorStandard, int kolek_internal, int kolek_bi, int tunggakan_hari);

// The disbursement window of the non-starter monitors for a month: the
// six whole calendar months before it (first day of the sixth month back to
// the last day of the month before), both inclusive.
struct DateWindow {
    QDate from;
    QDate to;
};
DateWindow NonStarterWindow(int month, int year);

// The non-starter monitors' arrears filter (same items as FilterCondition)
// on the class column `kelas` (k3.kolek_internal or k3.kolek_bi): bucket 2
// is class 2 with 31 to 60 days, or up to 60 with `bucket2FromZero`.
QString NonStarterFilterCondition(int index, const QString& kelas, bool bucket2FromZero = false);

// The bucket the non-starter summary counts a row in, as SQL giving 0 to 5:
// class 1 and 0 days: 0; class 1 and 1..30: 1; class 2 up to 60: 2; class
// 2 and 61..90: 3; class above 2 or 91 days and more: 4; otherwise 5 (a
// class-1 loan with 31 to 90 days counts in no bucket).
QString NonStarterSummaryBucketSql(const QString& kelas, const QString& hari);
// The same rule in plain code (the monitor without the group-lending
// product counts its summary by it on the internal class).
int SummaryBucketOf(int kelas, int hari);

// The collector monitor's arrears filter (same items), by missed
// instalments: bucket n (1 to 3) is a class-1 loan whose larger missed
// count (principal, interest) is exactly n; "NPL" every class above 1.
QString MissedInstalmentFilterCondition(int index);

// The collector print's order after the class: a current loan paid in the
// month (kg3.pembayaran above 0) 0, unpaid 1; a class-1 loan with 1 to 3
// missed instalments that number; class above 1: 4; otherwise 5.
QString CollectorPrintRankSql();

// The flow category of one kind of instalment between last month's missed
// count L and this month's N, as SQL: "Roll Rate" when L < N, "Roll Back"
// when L > N > 0, "UnRoll" when L = N > 0, else "Current". The order
// number of the same rule (1 to 4) for the list's order and the summary.
QString FlowCategorySql(const QString& lalu, const QString& now);
QString FlowOrderSql(const QString& lalu, const QString& now);
// The roll-rate filter items after "ALL", in their order.
const QStringList& FlowCategories();

// The office list of the monitors and the chart: a "*" row "* - Konsolidasi"
// offered to everyone, then the offices (key kode_area_kerja, text
// nama_area_kerja) narrowed by the macro &WHERE.
QString OfficeListSql(const QString& dbName);

// The summary of a month: counts and amounts per bucket (0 to 4) and per
// class (1 to 5) with their shares of the total outstanding and the NPL
// ratio (classes 3 to 5).
struct BucketSummary {
    int jml_rec = 0;
    Amount jml_bakidebet;
    int bucketCount[5] = {};
    Amount bucketAmount[5];
    Amount bucketShare[5];
    int classCount[5] = {};  // classes 1..5 at 0..4
    Amount classAmount[5];
    Amount classShare[5];
    Amount nplRatio;
};
struct SummaryRow {
    int bucket = kBucketUnclassified;
    std::optional<int> kelas;
    Amount baki_debet;
};
BucketSummary Summarise(const QVector<SummaryRow>& rows, Amount totalOutstanding);

}  // namespace collection::rules
