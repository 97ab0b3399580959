// Goal: the arrears snapshot's rules give the buckets, report dates and
// shares the monitors promise, and the SQL that the server evaluates per
// row decides exactly as the plain rule does. Method: tables of cases
// worked by hand; each SQL expression is run on the test server over the
// same table.

#include "collection/rules/BucketRules.h"
#include "tests/ledger/LedgerFixture.h"

#include <gtest/gtest.h>

using namespace collection::rules;

namespace bucketrulestest {

struct BucketCase {
    const char* name;
    std::optional<int> kelas, hari, jatuhTempo;
    int bucket;
};

const BucketCase kBucketCases[] = {
    {"class1_0days", 1, 0, 400, 0},
    {"class1_1day", 1, 1, 400, 1},
    {"class1_30days", 1, 30, 400, 1},
    {"class1_31days_unclassified", 1, 31, 400, 5},
    {"class2_30days_far", 2, 30, 400, 5},
    {"class2_31days", 2, 31, 400, 2},
    {"class2_60days", 2, 60, 400, 2},
    {"class2_61days", 2, 61, 400, 3},
    {"class2_90days", 2, 90, 400, 3},
    {"class2_91days_matures_in_15", 2, 91, 15, 2},
    {"class2_91days_matures_today", 2, 91, 0, 2},
    {"class2_91days_matures_in_16", 2, 91, 16, 5},
    {"class2_91days_matured_yesterday", 2, 91, -1, 5},
    {"class2_20days_matures_in_10", 2, 20, 10, 2},
    {"class3_0days", 3, 0, 400, 4},
    {"class5_any", 5, std::nullopt, std::nullopt, 4},
    {"no_class", std::nullopt, 0, 400, 5},
    {"class1_no_days", 1, std::nullopt, 400, 5},
    {"class2_no_maturity", 2, 95, std::nullopt, 5},
};

QString sqlValue(std::optional<int> v) { return v ? QString::number(*v) : QStringLiteral("NULL"); }


class BucketRule : public ::testing::TestWithParam<BucketCase> {};

TEST_P(BucketRule, PlainRuleAndServerExpressionAgree)
{
    const BucketCase& c = GetParam();
    EXPECT_EQ(BucketOf(c.kelas, c.hari, c.jatuhTempo), c.bucket);
    const QString sql = QStringLiteral("SELECT ") + BucketSql(sqlValue(c.kelas), sqlValue(c.hari), sqlValue(c.jatuhTempo));
    EXPECT_EQ(ledgertest::value(sql), QString::number(c.bucket) + QStringLiteral(".00"));
}

INSTANTIATE_TEST_SUITE_P(Collection, BucketRule, ::testing::ValuesIn(kBucketCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CollectionRules, ChartBucketIsTheLargerMissedCountUpToThreeForClassOne)
{
    struct Case { int k, p, b, bucket; };
    const Case cases[] = {{1, 0, 0, 0}, {1, 1, 0, 1}, {1, 0, 1, 1}, {1, 1, 1, 1}, {1, 2, 1, 2}, {1, 1, 2, 2},
                          {1, 3, 3, 3}, {1, 4, 0, 5}, {1, 0, 4, 5}, {2, 0, 0, 4}, {5, 9, 9, 4}, {0, 0, 0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.k << '/' << c.p << '/' << c.b);
        EXPECT_EQ(ChartBucketOf(c.k, c.p, c.b), c.bucket);
        EXPECT_EQ(ledgertest::value(QStringLiteral("SELECT ") + ChartBucketSql(QString::number(c.k), QString::number(c.p), QString::number(c.b))),
                  QString::number(c.bucket));
    }
}

TEST(CollectionRules, ReportDateIsTheReferenceInItsOwnMonthElseTheMonthEnd)
{
    const QDate reference(2024, 3, 15);
    EXPECT_EQ(ReportDate(reference, 3, 2024), reference);
    EXPECT_EQ(ReportDate(reference, 2, 2024), QDate(2024, 2, 29));  // leap year
    EXPECT_EQ(ReportDate(reference, 2, 2023), QDate(2023, 2, 28));
    EXPECT_EQ(ReportDate(reference, 3, 2023), QDate(2023, 3, 31));  // same month, other year
    EXPECT_EQ(ReportDate(reference, 12, 2023), QDate(2023, 12, 31));
}

TEST(CollectionRules, SharesRoundHalfToEvenOnTwoPlaces)
{
    struct Case { const char* part; const char* total; const char* share; };
    const Case cases[] = {
        {"1", "32", "3.1200"},         // 3.125: the tie goes to the even 2
        {"3", "32", "9.3800"},         // 9.375: to the even 8
        {"1000000", "2150000", "46.5100"},
        {"500000", "2150000", "23.2600"},
        {"2150000", "2150000", "100.0000"},
        {"0", "2150000", "0.0000"},    // an empty bucket has no share
        {"-5", "100", "0.0000"},
        {"5", "0", "0.0000"},          // no outstanding: no share is meaningful
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShareOf(Amount::fromText(QString::fromLatin1(c.part)), Amount::fromText(QString::fromLatin1(c.total))).toSql(4),
                  QString::fromLatin1(c.share))
            << c.part << '/' << c.total;
}

TEST(CollectionRules, SummaryCountsExactBucketsAndClassesAndTheNplRatio)
{
    auto row = [](int bucket, std::optional<int> kelas, const char* bd) {
        return SummaryRow{bucket, kelas, Amount::fromText(QString::fromLatin1(bd))};
    };
    const BucketSummary s = Summarise({row(0, 1, "1000000"), row(1, 1, "500000"), row(2, 2, "300000"), row(3, 2, "200000"),
                                       row(4, 3, "60000"), row(4, 5, "40000"), row(5, 1, "50000"), row(5, std::nullopt, "7")},
                                      Amount::fromText(u"2150007"));
    EXPECT_EQ(s.jml_rec, 8);
    EXPECT_EQ(s.bucketCount[4], 2);
    EXPECT_EQ(s.bucketAmount[4].toSql(2), QStringLiteral("100000.00"));
    // Bucket-5 rows count only in the record count.
    EXPECT_EQ(s.bucketCount[0] + s.bucketCount[1] + s.bucketCount[2] + s.bucketCount[3] + s.bucketCount[4], 6);
    EXPECT_EQ(s.classCount[0], 3);
    EXPECT_EQ(s.classAmount[0].toSql(2), QStringLiteral("1550000.00"));
    EXPECT_EQ(s.nplRatio.toSql(2), QStringLiteral("4.65"));  // classes 3 to 5: 100,000 of 2,150,007
}

TEST(CollectionRules, FilterTextAndPlainFilterAgreeOnTheServer)
{
    // Every combination of class and days near the filters' bounds, for
    // both standards: the condition the grid query carries selects
    // exactly the rows the plain rule passes.
    const QString table = DbTemp + QStringLiteral(".bucket_filter_cases");
    ledgertest::exec(QStringLiteral("CREATE OR REPLACE TABLE %1 (kolek_internal INT, kolek_bi INT, tunggakan_hari INT)").arg(table));
    QStringList values;
    for (int k = 1; k <= 5; ++k)
        for (int d : {0, 1, 30, 31, 60, 61, 90, 91, 200})
            values << QStringLiteral("(%1, %2, %3)").arg(k).arg(6 - k).arg(d);
    ledgertest::exec(QStringLiteral("INSERT INTO %1 VALUES ").arg(table) + values.join(u','));
    for (bool regulator : {false, true})
        for (int index = 0; index <= 5; ++index) {
            int expected = 0;
            for (int k = 1; k <= 5; ++k)
                for (int d : {0, 1, 30, 31, 60, 61, 90, 91, 200})
                    expected += PassesFilter(index, regulator, k, 6 - k, d) ? 1 : 0;
            EXPECT_EQ(ledgertest::value(QStringLiteral("SELECT COUNT(*) FROM %1 k3 WHERE 1=1 ").arg(table) + FilterCondition(index, regulator)),
                      QString::number(expected))
                << "filter " << index << (regulator ? " regulator" : " internal");
        }
    ledgertest::exec(QStringLiteral("DROP TABLE %1").arg(table));
    // The "Bucket 2" filter is wider than bucket 2: class 2 from 0 days on.
    EXPECT_TRUE(PassesFilter(3, false, 2, 2, 20));
    EXPECT_EQ(BucketOf(2, 20, 400), kBucketUnclassified);
}

TEST(CollectionRules, NonStarterWindowIsTheSixWholeMonthsBefore)
{
    struct Case { int month, year; QDate from, to; };
    const Case cases[] = {
        {1, 2016, {2015, 7, 1}, {2015, 12, 31}},
        {6, 2016, {2015, 12, 1}, {2016, 5, 31}},
        {2, 2016, {2015, 8, 1}, {2016, 1, 31}},
        {7, 2016, {2016, 1, 1}, {2016, 6, 30}},
        {3, 2024, {2023, 9, 1}, {2024, 2, 29}},
    };
    for (const Case& c : cases) {
        const DateWindow w = NonStarterWindow(c.month, c.year);
        EXPECT_EQ(w.from, c.from) << c.month << '/' << c.year;
        EXPECT_EQ(w.to, c.to) << c.month << '/' << c.year;
    }
}

// The non-starter filter and its summary's bucket disagree where the Part
// says they do: a class-2 loan with 10 days is summed in bucket 2 but not
// listed by "Bucket 2"; a class-1 loan with 95 days is summed as NPL but not
// listed by "NPL"; a class-1 loan with 31 days is in no line.
TEST(CollectionRules, NonStarterFilterAgainstItsSummary)
{
    struct Case { int kelas, hari, summaryBucket, listedBy; };
    const Case cases[] = {
        {2, 10, 2, -1}, {1, 95, 4, -1}, {1, 31, 5, -1}, {1, 0, 0, 1}, {1, 30, 1, 2},
        {2, 45, 2, 3}, {2, 61, 3, 4}, {3, 0, 4, 5},
    };
    for (const Case& c : cases) {
        const QString row = QStringLiteral("(SELECT %1 AS kolek_internal, %2 AS tunggakan_hari) k3").arg(c.kelas).arg(c.hari);
        EXPECT_EQ(ledgertest::value(QStringLiteral("SELECT %1 FROM %2")
                                        .arg(NonStarterSummaryBucketSql(QStringLiteral("k3.kolek_internal"), QStringLiteral("k3.tunggakan_hari")), row)),
                  QString::number(c.summaryBucket))
            << c.kelas << '/' << c.hari;
        EXPECT_EQ(SummaryBucketOf(c.kelas, c.hari), c.summaryBucket) << c.kelas << '/' << c.hari;
        for (int index = 1; index <= 5; ++index)
            EXPECT_EQ(ledgertest::value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE 1=1 ").arg(row)
                                        + NonStarterFilterCondition(index, QStringLiteral("k3.kolek_internal"))),
                      index == c.listedBy ? QStringLiteral("1") : QStringLiteral("0"))
                << c.kelas << '/' << c.hari << " filter " << index;
    }
    // The twin's "Bucket 2" for one office starts at 0 days.
    EXPECT_EQ(ledgertest::value(QStringLiteral("SELECT COUNT(*) FROM (SELECT 2 AS kolek_bi, 10 AS tunggakan_hari) k3 WHERE 1=1 ")
                                + NonStarterFilterCondition(3, QStringLiteral("k3.kolek_bi"), true)),
              QStringLiteral("1"));
}

}  // namespace bucketrulestest
