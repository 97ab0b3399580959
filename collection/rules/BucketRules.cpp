/*
 * Holds the rules that sort loans into arrears buckets, both as plain functions and as SQL
 * fragments for report queries. Several rules exist in both forms, and the two must be changed
 * together or screen totals and query results will disagree. The SQL builders insert the caller's
 * column expressions as they stand, so pass trusted column names, not user input. Filter
 * conditions start with AND, to be appended to an existing WHERE. Summarise totals rows whose
 * bucket has already been worked out.
 */
#include "collection/rules/BucketRules.h"

#include <algorithm>

namespace collection::rules {

// In calendar order from index 0, so month m is at m - 1.
const QStringList& MonthCaptions()
{
    static const QStringList months{QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
                                    QStringLiteral("Mei"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Ags"),
                                    QStringLiteral("Sep"), QStringLiteral("Okt"), QStringLiteral("Nov"), QStringLiteral("Des")};
    return months;
}

QDate LastDayOfMonth(int month, int year)
{
    // A month outside 1 to 12 gives an invalid first day, and the caller gets a null date back.
    const QDate first(year, month, 1);
    return first.isValid() ? QDate(year, month, first.daysInMonth()) : QDate();
}

QDate ReportDate(const QDate& reference, int month, int year)
{
    // For a reference of 10 May 2024, May gives 10 May itself, while April gives 30 April.
    if (reference.isValid() && reference.month() == month && reference.year() == year)
        return reference;
    return LastDayOfMonth(month, year);
}

// Tests run in order and the first match wins. An absent value fails its comparison, so a loan
// without a class ends up unclassified.
int BucketOf(std::optional<int> kelas, std::optional<int> hari, std::optional<int> hariKeJatuhTempo)
{
    const auto between = [](std::optional<int> v, int low, int high) { return v && *v >= low && *v <= high; };
    if (kelas == 1 && hari == 0)
        return 0;
    if (kelas == 1 && between(hari, 1, 30))
        return 1;
    if (kelas == 2 && between(hari, 31, 60))
        return 2;
    if (kelas == 2 && between(hari, 61, 90))
        return 3;
    // Above class 2 the days no longer matter, even when they are absent.
    if (kelas && *kelas > 2)
        return kBucketNpl;
    // Reached by class-2 loans whose days are absent or outside 31 to 90. Class 2 with 10 days
    // past due and 7 days to the due date gives bucket 2; with 20 days to the due date it stays
    // unclassified.
    if (kelas == 2 && between(hariKeJatuhTempo, 0, 15))
        return 2;
    return kBucketUnclassified;
}

QString BucketSql(const QString& c, const QString& d, const QString& m)
{
    // A NULL makes its comparison unknown, so its line fails, as the rule says.
    return QStringLiteral("CAST(CASE WHEN %1 = 1 AND %2 = 0 THEN 0 "
                          "WHEN %1 = 1 AND %2 BETWEEN 1 AND 30 THEN 1 "
                          "WHEN %1 = 2 AND %2 BETWEEN 31 AND 60 THEN 2 "
                          "WHEN %1 = 2 AND %2 BETWEEN 61 AND 90 THEN 3 "
                          "WHEN %1 > 2 THEN 4 "
                          "WHEN %1 = 2 AND %3 BETWEEN 0 AND 15 THEN 2 "
                          "ELSE 5 END AS DECIMAL(3,2))")
        .arg(c, d, m);
}

int ChartBucketOf(int k, int p, int b)
{
    if (k == 1) {
        // The worse of the two counts decides: 1 and 3 missed give bucket 3. At 4 or more a
        // class-1 loan fits no bucket and falls through to unclassified.
        const int missed = std::max(p, b);
        if (std::min(p, b) >= 0 && missed <= 3)
            return missed;
    }
    if (k > 1)
        return kBucketNpl;
    return kBucketUnclassified;
}

QString ChartBucketSql(const QString& k, const QString& p, const QString& b)
{
    // Each line accepts the pair when one count equals n and the other is at most n, which is the
    // larger-count rule of ChartBucketOf.
    return QStringLiteral("(CASE WHEN %1 = 1 AND %2 = 0 AND %3 = 0 THEN 0 "
                          "WHEN %1 = 1 AND ((%2 = 1 AND %3 <= 1) OR (%2 <= 1 AND %3 = 1)) THEN 1 "
                          "WHEN %1 = 1 AND ((%2 = 2 AND %3 <= 2) OR (%2 <= 2 AND %3 = 2)) THEN 2 "
                          "WHEN %1 = 1 AND ((%2 = 3 AND %3 <= 3) OR (%2 <= 3 AND %3 = 3)) THEN 3 "
                          "WHEN %1 > 1 THEN 4 ELSE 5 END)")
        .arg(k, p, b);
}

QString ListingOrderSql(const QString& c, const QString& d)
{
    return QStringLiteral("(CASE WHEN %1 = 1 AND %2 = 0 THEN 0 WHEN %1 = 1 AND %2 BETWEEN 1 AND 30 THEN 1 "
                          "WHEN %1 = 2 AND %2 BETWEEN 31 AND 60 THEN 2 WHEN %1 = 2 AND %2 BETWEEN 61 AND 90 THEN 3 "
                          "WHEN %1 IN (3, 4) THEN 4 ELSE 5 END)")
        .arg(c, d);
}

// Percentage with two decimals; a zero or negative part, or a zero total, gives zero instead of a
// division. A part of 1 in 3 gives 3333 hundredths, so 33.33.
Amount ShareOf(Amount part, Amount total)
{
    if (part <= Amount() || total == Amount())
        return Amount();
    // Hundredths of a percent in one rounding: part * 100 * 100 / total.
    const __int128 hundredths = roundedDiv(static_cast<__int128>(part.units()) * 10000, total.units(), RoundMode::HalfEven);
    return Amount::fromUnits(static_cast<int64_t>(hundredths * (Amount::kScale / 100)));
}

QString FilterCondition(int index, bool regulator)
{
    // The regulator's filter picks one class by its number, whereas the internal one combines
    // class and days. An index outside 1 to 5 returns an empty text, so nothing is filtered out.
    if (regulator) {
        if (index >= 1 && index <= 5)
            return QStringLiteral(" AND (k3.kolek_bi = %1) ").arg(index);
        return {};
    }
    switch (index) {
    case 1: return QStringLiteral(" AND (k3.kolek_internal = 1) AND (k3.tunggakan_hari = 0) ");
    case 2: return QStringLiteral(" AND (k3.kolek_internal = 1) AND (k3.tunggakan_hari >= 1) AND (k3.tunggakan_hari <= 30) ");
    // Wider than bucket 2 of the bucket rule: every class-2 loan up to 60 days.
    case 3: return QStringLiteral(" AND (k3.kolek_internal = 2) AND (k3.tunggakan_hari <= 60) ");
    case 4: return QStringLiteral(" AND (k3.kolek_internal = 2) AND (k3.tunggakan_hari >= 61) AND (k3.tunggakan_hari <= 90) ");
    case 5: return QStringLiteral(" AND (k3.kolek_internal > 2)");
    default: return {};
    }
}

namespace {
// A class-1 loan whose larger missed-instalment count is exactly n.
QString missedExactly(int n)
{
    // AND binds before OR, so the inner brackets hold two alternatives: one count equals n while
    // the other does not exceed it.
    return QStringLiteral("(k3.kolek_bi = 1) AND ( (k3.ft_pokok <= %1) AND (k3.ft_bunga = %1) OR (k3.ft_pokok = %1) AND (k3.ft_bunga <= %1) )")
        .arg(n);
}
}  // namespace

QString MissedInstalmentFilterCondition(int index)
{
    switch (index) {
    case 1: return QStringLiteral(" AND (k3.kolek_bi = 1) AND (k3.ft_pokok = 0) AND (k3.ft_bunga = 0) ");
    // The index runs one ahead of the count: 2, 3 and 4 select loans with 1, 2 and 3 missed
    // instalments.
    case 2: case 3: case 4: return QStringLiteral(" AND ") + missedExactly(index - 1) + u' ';
    case 5: return QStringLiteral(" AND (k3.kolek_bi > 1)");
    default: return {};
    }
}

QString CollectorPrintRankSql()
{
    // Loans with nothing missed split on payment: rank 0 when pembayaran is above zero, otherwise
    // rank 1 alongside loans one instalment behind. A NULL payment also gives rank 1.
    return QStringLiteral("(CASE WHEN k3.kolek_bi = 1 AND k3.ft_pokok = 0 AND k3.ft_bunga = 0 THEN IF(kg3.pembayaran > 0, 0, 1) "
                          "WHEN %1 THEN 1 WHEN %2 THEN 2 WHEN %3 THEN 3 WHEN k3.kolek_bi > 1 THEN 4 ELSE 5 END)")
        .arg(missedExactly(1), missedExactly(2), missedExactly(3));
}

// Keep this order in step with FlowOrderSql, whose 1 to 4 stand for these four names, and with the
// ELT list in FlowCategorySql.
const QStringList& FlowCategories()
{
    static const QStringList c{QStringLiteral("Roll Rate"), QStringLiteral("Roll Back"), QStringLiteral("UnRoll"), QStringLiteral("Current")};
    return c;
}

QString FlowOrderSql(const QString& l, const QString& n)
{
    // From 1 to 2 gives 1, from 3 to 2 gives 2, and 2 to 2 gives 3. A second value of 0 gives 4
    // when the first is 0 or more, and so does a NULL on either side.
    return QStringLiteral("(CASE WHEN %1 < %2 THEN 1 WHEN %1 > %2 AND %2 > 0 THEN 2 WHEN %1 = %2 AND %2 > 0 THEN 3 ELSE 4 END)").arg(l, n);
}

QString FlowCategorySql(const QString& l, const QString& n)
{
    return QStringLiteral("ELT(%1, 'Roll Rate', 'Roll Back', 'UnRoll', 'Current')").arg(FlowOrderSql(l, n));
}

QString OfficeListSql(const QString& db)
{
    // The consolidated "*" row appears if an office with sandi_cabang 001 exists, and DISTINCT
    // keeps it to one. The caller must fill the &WHERE macro, which limits the real offices but
    // not the "*" row. The outer sort puts "*" first.
    return QStringLiteral("SELECT kode_area_kerja, nama_area_kerja FROM (SELECT DISTINCT '*' AS kode_area_kerja, "
                          "'* - Konsolidasi' AS nama_area_kerja FROM %1.app_kode_kantor WHERE sandi_cabang='001' "
                          "UNION ALL SELECT kode_kantor, CONCAT(kode_kantor, ' - ', nama_area_kerja) "
                          "FROM %1.app_kode_kantor &WHERE) o ORDER BY kode_area_kerja = '*' DESC, kode_area_kerja")
        .arg(db);
}

DateWindow NonStarterWindow(int month, int year)
{
    const QDate first(year, month, 1);
    // The six full months before the given one: for March 2024, 1 September 2023 to 29 February
    // 2024.
    return {first.addMonths(-6), first.addDays(-1)};
}

QString NonStarterFilterCondition(int index, const QString& c, bool bucket2FromZero)
{
    switch (index) {
    case 1: return QStringLiteral(" AND (%1 = 1) AND (k3.tunggakan_hari = 0) ").arg(c);
    case 2: return QStringLiteral(" AND (%1 = 1) AND (k3.tunggakan_hari >= 1) AND (k3.tunggakan_hari <= 30) ").arg(c);
    case 3:
        // The flag decides whether class-2 loans under 31 days belong here: one with 10 days
        // passes when it is set and is left out otherwise.
        return bucket2FromZero ? QStringLiteral(" AND (%1 = 2) AND (k3.tunggakan_hari <= 60) ").arg(c)
                               : QStringLiteral(" AND (%1 = 2) AND (k3.tunggakan_hari >= 31) AND (k3.tunggakan_hari <= 60) ").arg(c);
    case 4: return QStringLiteral(" AND (%1 = 2) AND (k3.tunggakan_hari >= 61) AND (k3.tunggakan_hari <= 90) ").arg(c);
    case 5: return QStringLiteral(" AND (%1 > 2) ").arg(c);
    default: return {};
    }
}

QString NonStarterSummaryBucketSql(const QString& c, const QString& d)
{
    // The SQL twin of SummaryBucketOf, with the same tests in the same order.
    return QStringLiteral("(CASE WHEN %1 = 1 AND %2 = 0 THEN 0 WHEN %1 = 1 AND %2 > 0 AND %2 <= 30 THEN 1 "
                          "WHEN %1 = 2 AND %2 <= 60 THEN 2 WHEN %1 = 2 AND %2 > 60 AND %2 <= 90 THEN 3 "
                          "WHEN %1 > 2 OR %2 >= 91 THEN 4 ELSE 5 END)")
        .arg(c, d);
}

// Looser than BucketOf: class 2 takes any days up to 60 into bucket 2, and 91 days or more count
// as non-performing whatever the class. Class 1 with 45 days remains unclassified.
int SummaryBucketOf(int c, int d)
{
    if (c == 1 && d == 0) return 0;
    if (c == 1 && d > 0 && d <= 30) return 1;
    if (c == 2 && d <= 60) return 2;
    if (c == 2 && d > 60 && d <= 90) return 3;
    if (c > 2 || d >= 91) return kBucketNpl;
    return kBucketUnclassified;
}

// Answers for a loan in memory what FilterCondition asks of the database, with the same limits. An
// index outside 1 to 5 lets the loan through.
bool PassesFilter(int index, bool regulator, int ki, int kb, int d)
{
    if (index < 1 || index > 5)
        return true;
    if (regulator)
        return kb == index;
    switch (index) {
    case 1: return ki == 1 && d == 0;
    case 2: return ki == 1 && d >= 1 && d <= 30;
    case 3: return ki == 2 && d <= 60;
    case 4: return ki == 2 && d >= 61 && d <= 90;
    // Index 5, the last one the range check above lets through.
    default: return ki > 2;
    }
}

// The total comes from the caller and is not added up from the rows, so the shares need not come
// to 100.
BucketSummary Summarise(const QVector<SummaryRow>& rows, Amount total)
{
    BucketSummary s;
    s.jml_bakidebet = total;
    for (const SummaryRow& r : rows) {
        ++s.jml_rec;
        // An unclassified loan is still counted in jml_rec but in no bucket, so the bucket counts
        // can add up to less.
        if (r.bucket >= 0 && r.bucket <= kBucketNpl) {
            ++s.bucketCount[r.bucket];
            s.bucketAmount[r.bucket] += r.baki_debet;
        }
        // Classes 1 to 5 go to slots 0 to 4; a row with no class, or one outside that range, is
        // left out of the class figures.
        if (r.kelas && *r.kelas >= 1 && *r.kelas <= 5) {
            ++s.classCount[*r.kelas - 1];
            s.classAmount[*r.kelas - 1] += r.baki_debet;
        }
    }
    for (int i = 0; i < 5; ++i) {
        s.bucketShare[i] = ShareOf(s.bucketAmount[i], total);
        s.classShare[i] = ShareOf(s.classAmount[i], total);
    }
    // Classes 3 to 5 are added before the single rounding. With 1 in each and a total of 600 the
    // ratio is 0.50, while the three rounded shares of 0.17 would add up to 0.51.
    s.nplRatio = ShareOf(s.classAmount[2] + s.classAmount[3] + s.classAmount[4], total);
    return s;
}

}  // namespace collection::rules
