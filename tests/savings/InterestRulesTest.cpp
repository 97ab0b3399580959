// Goal: one account's month figures (effective balance, rate, interest, tax,
// fee) come out to the rupiah as the bank computes them. Expected values
// are worked out by hand from the tier tables and day counts.

#include "savings/rules/InterestRules.h"

#include <gtest/gtest.h>

using namespace savings::rules;

namespace {

const InterestPeriod June{QDate(2024, 6, 1), QDate(2024, 6, 30)};  // 30 days
const InterestSettings Defaults{365, 7500000};

Movement credit(int day, double pokok, qint64 id = 0) { return {QDate(2024, 6, day), pokok, 100, id}; }
Movement debit(int day, double pokok, qint64 id = 0) { return {QDate(2024, 6, day), pokok, 200, id}; }
Movement before(double pokok) { return {QDate(2024, 5, 20), pokok, 100, 0}; }

InterestAccount account(const char* method, double rate = 3, double minimum = 0)
{
    InterestAccount a;
    a.methode_hitung_bunga = QString::fromLatin1(method);
    a.suku_bunga = rate;
    a.persen_pph = 20;
    a.saldo_min_bunga = minimum;
    a.min_kena_pajak = 7500000;
    a.tgl_register = QDate(2020, 1, 1);
    return a;
}

}  // namespace

TEST(SavingsInterestRounding, HalvesGoToTheEvenNeighbour)
{
    EXPECT_EQ(RoundHalfEven(2500.5), 2500);
    EXPECT_EQ(RoundHalfEven(2501.5), 2502);
    EXPECT_EQ(RoundHalfEven(2500.51), 2501);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(13561.64), 13562);
}

struct TierCase {
    const char* name;
    double balance;
    double rate;
};
class SavingsTieredRate : public ::testing::TestWithParam<TierCase> {};
TEST_P(SavingsTieredRate, FollowsTheTierTable) { EXPECT_EQ(TieredAnnualRate(GetParam().balance), GetParam().rate); }
INSTANTIATE_TEST_SUITE_P(Savings, SavingsTieredRate,
                         ::testing::Values(TierCase{"below_10000", 9999, 0}, TierCase{"at_10000", 10000, 0.05},
                                           TierCase{"at_2500000", 2500000, 0.05}, TierCase{"above_2500000", 2500001, 0.055},
                                           TierCase{"at_7500000", 7500000, 0.06}, TierCase{"above_7500000", 7500001, 0.065}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SavingsTieredAmount, SumsTheTiersUnrounded)
{
    EXPECT_EQ(TieredInterestAmount(0), 0);
    EXPECT_EQ(TieredInterestAmount(-5), 0);
    EXPECT_NEAR(TieredInterestAmount(500000), 2083.3333333, 1e-6);
    EXPECT_EQ(RoundHalfEven(TieredInterestAmount(500000)), 2083);
    EXPECT_EQ(RoundHalfEven(TieredInterestAmount(1000000)), 4167);
    EXPECT_EQ(RoundHalfEven(TieredInterestAmount(5500000)), 27083);
    EXPECT_EQ(RoundHalfEven(TieredInterestAmount(12000000)), 66667);
}

// Day counting: a deposit of 3,000,000 on the 10th of a 30-day month.
TEST(SavingsDayCounting, DailyMeasureCountsTheDepositDayHbbTheDayAfter)
{
    const AccountHistory h = HistoryOf({credit(10, 3000000)}, June);
    const QDate old(2020, 1, 1);
    // 21 days (10th to 30th) of 3,000,000 over the 30 days of the month.
    EXPECT_DOUBLE_EQ(DailyBalanceMeasure(h, June, old, BalanceMode::Average, 365), 21.0 * 3000000 / 30);
    EXPECT_DOUBLE_EQ(DailyBalanceMeasure(h, June, old, BalanceMode::AccrualBase, 365), 21.0 * 3000000 / 365 * 12);
    // 20 days at 5.5 %: round(0.055 * 20 * 3,000,000 / 365) = round(9041.10) = 9041.
    EXPECT_EQ(TieredDailyInterest(h, June, old, 365, 20, 7500000).interest, 9041);
}

TEST(SavingsDayCounting, AccountOpenedMidMonthCountsFromItsRegistration)
{
    const QDate opened(2024, 6, 15);
    const AccountHistory h = HistoryOf({credit(15, 1000000, 1), debit(15, 200000, 2), debit(20, 300000, 3)}, June);
    // Average: from the 15th, still over 30 days: 5 days of 800,000 and 11 of 500,000.
    EXPECT_DOUBLE_EQ(DailyBalanceMeasure(h, June, opened, BalanceMode::Average, 365), (5.0 * 800000 + 11.0 * 500000) / 30);
    // Lowest: from the end of the 15th (800,000), then 500,000.
    EXPECT_EQ(LowestBalanceInPeriod(h, June, opened), 500000);
    // An older account starts from the balance before the period (0 here).
    EXPECT_EQ(LowestBalanceInPeriod(h, June, QDate(2020, 1, 1)), 0);
}

// The figures of one account by method.
struct MethodCase {
    const char* name;
    const char* method;
    double minimum;
    std::vector<Movement> movements;
    double customerTotal;
    MonthFigures expected;
};
class SavingsMonthFigures : public ::testing::TestWithParam<MethodCase> {};
TEST_P(SavingsMonthFigures, MatchHandWorkedFigures)
{
    const MethodCase& c = GetParam();
    InterestAccount a = account(c.method, 3, c.minimum);
    const MonthFigures f = ComputeMonthFigures(a, HistoryOf(c.movements, June), June, Defaults, c.customerTotal);
    EXPECT_DOUBLE_EQ(f.saldo_efektif, c.expected.saldo_efektif);
    EXPECT_DOUBLE_EQ(f.suku_bunga, c.expected.suku_bunga);
    EXPECT_NEAR(f.bunga, c.expected.bunga, 1e-9);
    EXPECT_DOUBLE_EQ(f.pajak, c.expected.pajak);
    EXPECT_NEAR(f.adm, c.expected.adm, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(
    Savings, SavingsMonthFigures,
    ::testing::Values(
        // 1,000,000 * 3 / 100 / 12 = 2500, a balance equal to the minimum earns.
        MethodCase{"stk_at_minimum", "STK", 1000000, {before(1000000)}, 0, {1000000, 3, 2500, 0, 0}},
        // One rupiah short of the minimum: no interest, h and l stay.
        MethodCase{"stk_below_minimum", "stk", 1000001, {before(1000000)}, 0, {1000000, 3, 0, 0, 0}},
        // 3,000,000 over 30 days: round(0.055 * 30 * 3,000,000 / 365) = 13562, untaxed at or below 7,500,000.
        MethodCase{"hbb_untaxed", "HBB", 0, {before(3000000)}, 0, {0, 0, 13562, 0, 0}},
        // Closing exactly 7,500,000: 0.06 * 30 * 7.5M / 365 = 36986.30 -> 36986, no tax.
        MethodCase{"hbb_at_threshold", "HBB", 0, {before(7500000)}, 0, {0, 0, 36986, 0, 0}},
        // 7,500,001: 0.065 * 30 * 7500001 / 365 = 40068.4986 -> 40068; tax 20 % = 8013.6 -> 8014.
        MethodCase{"hbb_above_threshold", "HBB", 0, {before(7500001)}, 0, {0, 0, 40068, 8014, 0}},
        // A customer total reaching min_kena_pajak taxes even a small account: 2500 * 20 % = 500.
        MethodCase{"tax_from_customer_total", "STK", 0, {before(1000000)}, 7500000, {1000000, 3, 2500, 500, 0}},
        MethodCase{"no_tax_below_customer_total", "STK", 0, {before(1000000)}, 7499999, {1000000, 3, 2500, 0, 0}},
        // Tiered amount on the lowest balance: 500,000 -> 2083, no rate, no minimum check.
        MethodCase{"ssbtk", "SSBTK", 9e9, {before(500000)}, 0, {500000, 0, 2083, 0, 0}},
        // Tiered fraction on the lowest balance: 2,000,000 * 0.05 / 12 = 8333.33 -> 8333.
        MethodCase{"sbbtk", "SBBTK", 0, {before(2000000)}, 0, {2000000, 0.05, 8333, 0, 0}},
        // Average and accrual base over the whole month: u = 30 * 1.2M / 365 * 12, interest round(u * 3 / 1200) = 2959.
        MethodCase{"srr", "SRR", 0, {before(1200000)}, 0, {1200000, 3, 2959, 0, 0}},
        // Unknown code: accrual base and the account rate, unrounded.
        MethodCase{"fallback_unrounded", "", 0, {before(1200000)}, 0,
                   {30.0 * 1200000 / 365 * 12, 3, 30.0 * 1200000 / 365 * 12 * 3 / 100 / 12, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SavingsMonthlyFee, TakesAtMostWhatTheAccountHolds)
{
    EXPECT_EQ(MonthlyAdminFee(10000, 4000, 0, 0), 4000);
    EXPECT_EQ(MonthlyAdminFee(10000, 0, 0, 0), 0);
    EXPECT_EQ(MonthlyAdminFee(10000, 9000, 1500, 300), 10000);  // 10,200 after interest and tax
    EXPECT_EQ(MonthlyAdminFee(10000, 9000, 1200, 300), 9900);
    // Through the whole computation: a 4,000 balance of an "STK" account below its minimum.
    InterestAccount a = account("STK", 3, 100000);
    a.adm_per_bulan = 10000;
    const MonthFigures f = ComputeMonthFigures(a, HistoryOf({before(4000)}, June), June, Defaults, 0);
    EXPECT_EQ(f.bunga, 0);
    EXPECT_EQ(f.adm, 4000);
}

TEST(SavingsInterestSettings, RefusesWhatTheRunCannotDivideBy)
{
    for (const char* bad : {"0", "-365", "365.5", "tiga", ""})
        EXPECT_FALSE(ReadInterestSettings(QString::fromLatin1(bad), QStringLiteral("7500000")).settings) << bad;
    EXPECT_FALSE(ReadInterestSettings(QStringLiteral("365"), QStringLiteral("tujuh juta")).settings);
    const SettingsReading ok = ReadInterestSettings(QStringLiteral(" 360 "), QStringLiteral("5000000.5"));
    ASSERT_TRUE(ok.settings);
    EXPECT_EQ(ok.settings->dayBasis, 360);
    EXPECT_EQ(ok.settings->hbbTaxThreshold, 5000000.5);
}

TEST(SavingsFigureText, ShortestDecimalWithoutExponent)
{
    EXPECT_EQ(FigureText(2500), QStringLiteral("2500"));
    EXPECT_EQ(FigureText(0.055), QStringLiteral("0.055"));
    EXPECT_EQ(FigureText(2083.3333333333335), QStringLiteral("2083.33333333333"));
    EXPECT_EQ(FigureText(-0.0), QStringLiteral("0"));
    EXPECT_EQ(PreviewText({1000000, 3, 2500, 500, 0}), QStringLiteral("1000000;3;2500;500;0"));
}
