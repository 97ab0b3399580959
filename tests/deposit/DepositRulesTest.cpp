// Goal: the plain rules of a time deposit against figures worked by hand:
// maturity dates at month ends and in leap years, interest rounded half to
// even and tax with the fraction dropped, the break interest's last
// interest date, days and caps, the extra days after maturity, the tax
// threshold just below and at its value, the totals, the savings check and
// the authorisation rules at their edges.

#include "deposit/rules/DepositRules.h"

#include <gtest/gtest.h>

using namespace deposit::rules;

namespace {

// Amounts are parsed from decimal text, so figures such as 5.25 or 7499999.99 never pass through a
// binary floating-point literal that could shift a result at a rounding edge.
Amount A(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }
QDate D(int y, int m, int d) { return QDate(y, m, d); }

// The name becomes the suffix of the generated test name, so it must be unique within the suite
// and hold only letters, digits and underscores.
struct MaturityCase {
    const char* name;
    QDate valuta;
    int months;
    QDate maturity;
};

class DepositMaturity : public ::testing::TestWithParam<MaturityCase> {};

TEST_P(DepositMaturity, IsValueDatePlusCalendarMonths)
{
    const MaturityCase& c = GetParam();
    EXPECT_EQ(MaturityDate(c.valuta, c.months), c.maturity);
}

// The day of the month is kept where the target month has it and otherwise falls back to that
// month's last day: 31 January 2023 plus 1 gives 28 February, 30 November 2023 plus 3 gives 29
// February 2024. Zero months returns the value date itself.
INSTANTIATE_TEST_SUITE_P(
    Dates, DepositMaturity,
    ::testing::Values(MaturityCase{"jan31_plus1_common_year", D(2023, 1, 31), 1, D(2023, 2, 28)},
                      MaturityCase{"jan31_plus1_leap_year", D(2024, 1, 31), 1, D(2024, 2, 29)},
                      MaturityCase{"aug31_plus1_short_month", D(2024, 8, 31), 1, D(2024, 9, 30)},
                      MaturityCase{"nov30_plus3_into_leap_february", D(2023, 11, 30), 3, D(2024, 2, 29)},
                      MaturityCase{"mid_month_plus12", D(2024, 3, 15), 12, D(2025, 3, 15)},
                      MaturityCase{"zero_months", D(2024, 3, 15), 0, D(2024, 3, 15)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DepositInterest, WholeRupiahHalvesToEvenAndTaxDropsTheFraction)
{
    // 10,000,000 x 6% x 30 / 365 = 49,315.07
    EXPECT_EQ(PeriodInterest(A("10000000"), A("6"), 30), A("49315"));
    // 9,125 x 10% x 1 / 365 = 2.5 -> 2; 12,775 x 10% x 1 / 365 = 3.5 -> 4
    EXPECT_EQ(PeriodInterest(A("9125"), A("10"), 1), A("2"));
    // Both halves are needed: 2.5 to 2 rules out rounding half up, and 3.5 to 4 rules out rounding
    // half down or dropping the fraction.
    EXPECT_EQ(PeriodInterest(A("12775"), A("10"), 1), A("4"));
    // A rate with decimals: 50,000,000 x 5.25% x 31 / 365 = 222,945.21
    EXPECT_EQ(PeriodInterest(A("50000000"), A("5.25"), 31), A("222945"));
    // Zero days is valid input and yields zero interest.
    EXPECT_EQ(PeriodInterest(A("10000000"), A("6"), 0), A("0"));
    EXPECT_EQ(InterestTax(A("49315"), A("20")), A("9863"));
    EXPECT_EQ(InterestTax(A("49316"), A("20")), A("9863"));  // 9,863.2
    EXPECT_EQ(InterestTax(A("9"), A("15")), A("1"));         // 1.35
}

// Baseline for the break, extra days and threshold tests. It is returned by value, so each test
// can change its own copy. The nominal at 6% earns about 1,643.84 a day, from which the expected
// figures follow. Normal interest, the interest balance and the tax balance stay at their
// defaults, which leaves interest and tax uncapped.
InterestInput breakInput()
{
    InterestInput in;
    in.registered = D(2024, 1, 31);
    in.maturity = D(2025, 1, 31);
    in.transaction = D(2024, 3, 15);
    in.nominal = A("10000000");
    in.ratePercent = A("6");
    // Tax liability is decided by this sum against the threshold, not by the nominal; the
    // threshold cases change this field alone.
    in.customerBalances = A("10000000");
    in.taxThreshold = A("7500000");
    in.taxPercent = A("20");
    return in;
}

TEST(DepositBreak, CountsFromTheRegistrationDayOfTheMonthBeforeInALeapYear)
{
    // Registered on the 31st, broken on 15 March 2024: the 31st of February
    // does not exist, so interest counts from 29 February: 15 days.
    const auto f = BreakInterest(breakInput());
    // The result can be empty, so it is asserted before it is dereferenced.
    ASSERT_TRUE(f);
    EXPECT_EQ(f->lastInterestDate, D(2024, 2, 29));
    EXPECT_EQ(f->days, 15);
    EXPECT_EQ(f->interest, A("24658"));  // 24,657.53
    EXPECT_TRUE(f->taxApplies);
    // Rounding to nearest would give 4,932 here, so this figure shows that tax drops its fraction
    // while the interest above is rounded up.
    EXPECT_EQ(f->tax, A("4931"));        // 4,931.6
}

TEST(DepositBreak, LastInterestDateMovesOnAfterTheMonthAndNeverBeforeRegistration)
{
    EXPECT_EQ(LastInterestDate(D(2024, 3, 1), D(2024, 3, 15)), D(2024, 3, 1));    // registered this month
    // 10 February plus a month is 10 March, already reached on the 15th, so the date moves on to
    // it. In the next case 20 March is still ahead and the date stays at 20 February.
    EXPECT_EQ(LastInterestDate(D(2024, 1, 10), D(2024, 3, 15)), D(2024, 3, 10));  // past a month after 10 Feb
    EXPECT_EQ(LastInterestDate(D(2024, 1, 20), D(2024, 3, 15)), D(2024, 2, 20));
}

TEST(DepositBreak, InTheLastPeriodCountsOnlyWithAnOpenBalanceOrNormalInterest)
{
    InterestInput in = breakInput();
    in.registered = D(2024, 2, 20);
    // Less than a month runs from 20 February to this maturity, so the break on 15 March falls in
    // the last period, where zero days are counted by default.
    in.maturity = D(2024, 3, 20);  // 5 days ahead, its day after the 15th
    auto f = BreakInterest(in);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->lastInterestDate, D(2024, 2, 20));
    EXPECT_EQ(f->days, 0);
    EXPECT_EQ(f->interest, A("0"));
    // The customer's balances are above the threshold, yet with no interest the tax flag stays off
    // too.
    EXPECT_FALSE(f->taxApplies);

    in.normalInterest = true;  // counts to maturity: 20 Feb to 20 Mar 2024
    f = BreakInterest(in);
    EXPECT_EQ(f->days, 29);
    EXPECT_EQ(f->interest, A("47671"));  // 47,671.23

    // The same input is reused, so the flag must be cleared first; otherwise the days could still
    // run to maturity, 29 instead of 24.
    in.normalInterest = false;
    in.interestBalance = A("30000");  // an open balance: days to the business date, capped at it
    f = BreakInterest(in);
    EXPECT_EQ(f->days, 24);
    EXPECT_EQ(f->interest, A("30000"));  // 39,452.05 capped
}

TEST(DepositBreak, TaxIsCappedAtAPositiveTaxBalanceAndNoneOnOrAfterMaturity)
{
    InterestInput in = breakInput();
    // The baseline tax of 4,931 exceeds this balance, so the balance is what gets charged.
    in.taxBalance = A("1000");
    EXPECT_EQ(BreakInterest(in)->tax, A("1000"));
    // The maturity day itself already counts as too late for a break, and the result is empty
    // rather than zero.
    in.transaction = in.maturity;
    EXPECT_FALSE(BreakInterest(in));
}

TEST(DepositExtraDays, FromMaturityToTheBusinessDateAndNoneOnTheMaturityDay)
{
    InterestInput in = breakInput();
    // Moving maturity back makes the 15 March transaction 14 days late without touching the other
    // figures.
    in.maturity = D(2024, 3, 1);
    const auto f = ExtraDaysInterest(in);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->days, 14);
    EXPECT_EQ(f->interest, A("23014"));  // 23,013.70
    EXPECT_EQ(f->tax, A("4602"));        // 4,602.8
    // On the maturity day this calculation is empty as well, just like the break interest.
    in.maturity = in.transaction;
    EXPECT_FALSE(ExtraDaysInterest(in));
}

struct ThresholdCase {
    const char* name;
    const char* balances;
    bool taxed;
};

class DepositTaxThreshold : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(DepositTaxThreshold, TaxFromTheThresholdOn)
{
    InterestInput in = breakInput();
    in.customerBalances = A(GetParam().balances);
    // One set of balances runs through both calculations. The extra days need a maturity before
    // the transaction, where a break would return nothing, so the lambda changes a copy and leaves
    // the break's input alone.
    for (const auto& f : {BreakInterest(in), ExtraDaysInterest([&] {
                              InterestInput late = in;
                              late.maturity = D(2024, 3, 1);
                              return late;
                          }())}) {
        ASSERT_TRUE(f);
        EXPECT_EQ(f->taxApplies, GetParam().taxed);
        // The flag and the amount must agree: a taxed case has to carry a positive tax, an untaxed
        // one exactly none.
        EXPECT_EQ(f->tax > Amount(), GetParam().taxed);
    }
}

INSTANTIATE_TEST_SUITE_P(Threshold, DepositTaxThreshold,
                         ::testing::Values(ThresholdCase{"just_below", "7499999.99", false},
                                           ThresholdCase{"at_threshold", "7500000", true},
                                           ThresholdCase{"above", "9000000", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DepositTotals, PlacementBreakAndWithdrawalAtMaturity)
{
    PrincipalAmounts a;
    a.nominal = A("10000000");
    a.penarikan = A("10000000");
    a.bunga = A("40000");
    a.pajak = A("8000");
    a.bunga_break = A("24658");
    a.pajak_break = A("4931");
    a.adm = A("10000");
    // 10,000,000 + 24,658 - 4,931 - 10,000. On a break the regular interest and tax are left out
    // although both are filled in; the next call adds their net 32,000.
    EXPECT_EQ(TransactionTotal(false, true, a), A("10009727"));   // W + BI - BT - adm
    EXPECT_EQ(TransactionTotal(false, false, a), A("10041727"));  // + I - T
    EXPECT_EQ(BalanceAfter(false, a), A("0"));
    // A fresh struct, so that no withdrawal, interest or fee from the first case enters the
    // placement total.
    PrincipalAmounts p;
    p.setoran = A("5000000");
    EXPECT_EQ(TransactionTotal(true, false, p), A("5000000"));
    EXPECT_EQ(BalanceAfter(true, p), A("5000000"));
}

TEST(DepositSavingsCheck, ExactlyWhatTheBalanceKeepsPassesOneMoreIsRefused)
{
    // The first figure is the balance and the other four are all held back from it: 10,000,000 -
    // 1,000,000 - 50,000 - 5,000 - 2,000,000 = 6,945,000. One hundredth more is refused.
    const SavingsState s{A("10000000"), A("1000000"), A("50000"), A("5000"), A("2000000")};
    EXPECT_TRUE(SavingsCovers(s, A("6945000")));
    EXPECT_FALSE(SavingsCovers(s, A("6945000.01")));
}

TEST(DepositAuthorisation, RequestsByBackDateRegistrationAndTellerLimit)
{
    const Amount limit = A("50000000");
    // An amount equal to the limit needs no authorisation; the next call, one rupiah above it,
    // raises the second request only.
    auto needs = AuthorisationNeeded(false, false, false, limit, limit);
    EXPECT_FALSE(needs.first);
    EXPECT_FALSE(needs.second);
    needs = AuthorisationNeeded(false, false, false, A("50000001"), limit);
    EXPECT_FALSE(needs.first);
    EXPECT_TRUE(needs.second);
    // Without a limit the amount raises nothing. The second and third flags together raise the
    // first request but not the second.
    needs = AuthorisationNeeded(false, true, true, A("99"), std::nullopt);
    EXPECT_TRUE(needs.first);
    EXPECT_FALSE(needs.second);
    // With no limit set, the second request can only come from the first flag here, since the
    // second flag did not raise it in the case before.
    needs = AuthorisationNeeded(true, true, false, A("99"), std::nullopt);
    EXPECT_TRUE(needs.first);
    EXPECT_TRUE(needs.second);
}

}  // namespace
