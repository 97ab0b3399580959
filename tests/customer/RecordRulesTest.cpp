// Goal: the risk scoring, the size scans are stored at, the age shown and
// the value rules of the customer record.
// Method: hand-worked tables (sums of sevenths; scales rounded half to even).
#include "customer/rules/RecordRules.h"
#include "customer/rules/RiskRules.h"

#include <gtest/gtest.h>

using namespace custrules;

namespace {
// One row of the table. The average is compared as text with two decimals, so seven factors at 3
// must give "3.00" and not "3".
struct AverageCase {
    const char* name;
    std::array<int, 7> levels;
    const char* printed;
    char riskClass;  // 0: no band holds the average
};
}  // namespace

class ProfileClass : public ::testing::TestWithParam<AverageCase> {};
TEST_P(ProfileClass, AverageOfTheSevenFactors)
{
    const AverageCase& c = GetParam();
    const ProfileAverage a = AverageOfProfile(c.levels);
    EXPECT_EQ(a.text(), c.printed);
    // An absent class is turned into 0, so one comparison serves both the rows with a class and
    // those without.
    EXPECT_EQ(a.riskClass.value_or(0), c.riskClass);
}
// The rows stand on both sides of each band edge: 9 / 7 = 1.286 prints 1.29 and is R, while 10 / 7
// prints 1.43 and is M; 16 / 7 prints 2.29 and is M, while 17 / 7 prints 2.43 and is T.
INSTANTIATE_TEST_SUITE_P(
    Risk, ProfileClass,
    ::testing::Values(AverageCase{"all_low", {1, 1, 1, 1, 1, 1, 1}, "1.00", 'R'},
                      AverageCase{"sum_9", {1, 1, 1, 1, 1, 2, 2}, "1.29", 'R'},
                      AverageCase{"sum_10", {1, 1, 2, 1, 2, 1, 2}, "1.43", 'M'},
                      AverageCase{"sum_16", {1, 2, 2, 2, 3, 3, 3}, "2.29", 'M'},
                      AverageCase{"sum_17", {2, 2, 2, 2, 3, 3, 3}, "2.43", 'T'},
                      AverageCase{"all_high", {3, 3, 3, 3, 3, 3, 3}, "3.00", 'T'},
                      // A factor with no level counts 0 in the sum, still divided by 7:
                      // 18 / 7 = 2.571 prints 2.57, T; 12 / 7 = 1.714 prints 1.71, M.
                      AverageCase{"unscored_sum_18", {3, 3, 0, 3, 3, 3, 3}, "2.57", 'T'},
                      AverageCase{"unscored_sum_12", {2, 0, 2, 2, 2, 2, 2}, "1.71", 'M'},
                      // 6 / 7 = 0.857 prints 0.86: below every band, no class ticked.
                      AverageCase{"unscored_sum_6", {1, 1, 0, 1, 1, 1, 1}, "0.86", 0},
                      // A stored level outside 1..3 selects nothing: it counts 0 too.
                      AverageCase{"stored_4_counts_0", {1, 1, 4, 1, 1, 1, 1}, "0.86", 0},
                      AverageCase{"none_scored", {0, 0, 0, 0, 0, 0, 0}, "0.00", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RiskLevels, StoredOutsideOneToThreeChoosesNothing)
{
    // Stored levels count from 1 and list items from 0, so stored 3 is item 2. The way back adds
    // one, and item -1, meaning no choice, is stored as 0.
    EXPECT_EQ(RiskItemOfStored(1), 0);
    EXPECT_EQ(RiskItemOfStored(3), 2);
    EXPECT_FALSE(RiskItemOfStored(0).has_value());
    EXPECT_FALSE(RiskItemOfStored(4).has_value());
    EXPECT_FALSE(RiskItemOfStored(-1).has_value());
    EXPECT_EQ(StoredOfRiskItem(1), 2);
    EXPECT_EQ(StoredOfRiskItem(-1), 0);
    // Yes and no are stored as 1 and 2, so a stored 0 is neither of them.
    EXPECT_EQ(StoredOfYesNo(true), 1);
    EXPECT_EQ(StoredOfYesNo(false), 2);
}

TEST(RiskLevels, ProfileFunctionAnswers)
{
    // An answer is the level, a semicolon and the description. A level outside 1..3, such as 5,
    // becomes 0; a text without a semicolon is kept whole as the description; an empty text gives
    // no answer at all.
    const auto a = ParseCddAnswer(QStringLiteral("2;Di luar wilayah kerja"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->level, 2);
    EXPECT_EQ(a->description, "Di luar wilayah kerja");
    EXPECT_EQ(ParseCddAnswer(QStringLiteral("5;Aneh"))->level, 0);
    EXPECT_EQ(ParseCddAnswer(QStringLiteral("tanpa tingkat"))->description, "tanpa tingkat");
    EXPECT_FALSE(ParseCddAnswer(QString()).has_value());
}

namespace {
struct SizeCase {
    const char* name;
    QSize source;
    QSize stored;
};
}  // namespace

class ScanSize : public ::testing::TestWithParam<SizeCase> {};
TEST_P(ScanSize, LongerSideSixHundred)
{
    EXPECT_EQ(ScaledPictureSize(GetParam().source), GetParam().stored);
}
// The factor, 600 over the longer side, is rounded to two decimals before use. The longer side is
// then 600 itself and not a product: 1024 * 0.59 would give 604. Only the other side is
// multiplied, which is how a square of 900 ends as 600 by 603.
INSTANTIATE_TEST_SUITE_P(
    Scan, ScanSize,
    ::testing::Values(SizeCase{"portrait_800x1200", QSize(800, 1200), QSize(400, 600)},
                      // 600/1024 = 0.5859 -> 0.59; 768 * 0.59 = 453.12.
                      SizeCase{"landscape_1024x768", QSize(1024, 768), QSize(600, 453)},
                      // 600/900 = 0.667 -> 0.67: the rounded factor makes the other side 603.
                      SizeCase{"square_counts_as_wide", QSize(900, 900), QSize(600, 603)},
                      SizeCase{"small_is_enlarged", QSize(300, 200), QSize(600, 400)},
                      // 600/1600 = 0.375 -> 0.38 (half to even).
                      SizeCase{"scale_half_to_even", QSize(1600, 1000), QSize(600, 380)},
                      // 150 * 0.59 = 88.5 -> 88 (half to even).
                      SizeCase{"pixels_half_to_even", QSize(1024, 150), QSize(600, 88)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CustomerValues, AgeInWholeYears)
{
    // Someone born on 29 February has not completed the year on 28 February of a common year; the
    // age goes up on 1 March.
    EXPECT_EQ(AgeInYears(QDate(2000, 2, 29), QDate(2021, 2, 28)), 20);
    EXPECT_EQ(AgeInYears(QDate(2000, 2, 29), QDate(2021, 3, 1)), 21);
    EXPECT_EQ(AgeInYears(QDate(1990, 3, 5), QDate(1990, 3, 5)), 0);
}

TEST(CustomerValues, BusinessDateStandsForNoDate)
{
    const QDate today(2024, 3, 10);
    // A date equal to the business date counts as not filled in, just like an invalid QDate.
    EXPECT_FALSE(DateOrNone(today, today).has_value());
    EXPECT_FALSE(DateOrNone(QDate(), today).has_value());
    EXPECT_EQ(DateOrNone(QDate(1990, 3, 5), today), QDate(1990, 3, 5));
    EXPECT_EQ(FirstLetter(QStringLiteral("N=Tidak Relevan")), "N");
    EXPECT_EQ(FirstLetter(QStringLiteral("Y = Ya")), "Y");
    // The code ends before the blank and the equals sign. An item without an equals sign is its
    // own code, so "KTP" stays whole.
    EXPECT_EQ(CodeOfItem(QStringLiteral("T = Tidak")), "T");
    EXPECT_EQ(CodeOfItem(QStringLiteral("KTP")), "KTP");
}
