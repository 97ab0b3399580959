// Goal: the rounding rules and the financial functions every loan engine
// shares. Expected values are worked by hand or computed independently
// (textbook annuity formulas and bisection in plain Python floats).

#include "loan/rules/Financial.h"
#include "loan/rules/Rounding.h"
#include "tests/loan/LoanTestSupport.h"

#include <gtest/gtest.h>

using namespace loan::rules;
using namespace loantest;

namespace {
}  // namespace

// The second argument is the power of ten rounded to: 0 for units, 2 for hundreds, -2 for cents.
// 250050 is 2500.5 hundreds and goes to the even 2500, while 250150 is 2501.5 and goes to 2502.
// Inputs are text because a double cannot hold 1234.565 exactly, and the tie would be lost.
TEST(RoundToDigit, HalvesGoToTheEvenNeighbour)
{
    struct Case { const char* x; int d; const char* expected; } cases[] = {
        {"2.5", 0, "2"},           {"3.5", 0, "4"},          {"-2.5", 0, "-2"},
        {"112345.6", 0, "112346"}, {"1234.565", -2, "1234.56"}, {"1234.575", -2, "1234.58"},
        {"250012.5", 2, "250000"}, {"250050", 2, "250000"},  {"250150", 2, "250200"},
        {"10000.5", 0, "10000"},   {"1.23456", -4, "1.2346"}, {"1.23455", -6, "1.2346"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundToDigit(A(c.x), c.d), A(c.expected)) << c.x << " d=" << c.d;
}

// A Fraction divides only when it is rounded. Had 0.5 / 3 been cut to 0.1667 on the way, times 3
// would give 0.5001 and round up to 1 instead of 0.
TEST(RoundToDigit, ExactFractionIsRoundedOnce)
{
    // 1,348,147.2 / 12 = 112,345.6 exactly; (10,000,000 x 12 / 36,000) x 29 = 96,666.66...
    EXPECT_EQ(RoundToDigit(Fraction(A("1348147.2")) / 12, -2), A("112345.6"));
    EXPECT_EQ(RoundToDigit(Fraction(A("10000000")).times(A("12")) * 29 / 36000, -2), A("96666.67"));
    // 0.5 / 3 * 3 stays exactly 0.5 and goes to even.
    EXPECT_EQ(RoundToDigit(Fraction(A("0.5")) / 3 * 3, 0), A("0"));
}

TEST(RoundToDigit, FloatingFormDividesByThePowerOfTen)
{
    EXPECT_EQ(RoundToDigit(2.5, 0), 2.0);
    EXPECT_EQ(RoundToDigit(3.5, 0), 4.0);
    // Scaling by 0.01 is inexact in binary, so the results with decimals are compared within a few
    // units in the last place; the whole-number results must match exactly.
    EXPECT_DOUBLE_EQ(RoundToDigit(88848.78867834169, -2), 88848.79);
    EXPECT_EQ(RoundToDigit(88848.78867834169, 2), 88800.0);
    EXPECT_DOUBLE_EQ(RoundToDigit(11.105794558483371, -9), 11.105794558);
}

// "One" in the name means a multiple, not the number 1: the fraction is dropped before the test,
// so 112000.4 stays at 112000 and 0.7 becomes 0, while 1 rises to 500. A unit of 0 returns the
// amount untouched, fraction included.
TEST(CeilToUnit, RaisesToTheNextMultipleUnlessTheIntegerPartIsOne)
{
    struct Case { const char* x; int64_t unit; const char* expected; } cases[] = {
        {"112345.6", 1000, "113000"}, {"112000.4", 1000, "112000"}, {"112000", 1000, "112000"},
        {"1234250", 500, "1234500"},  {"1234500", 500, "1234500"}, {"112345.6", 0, "112345.6"},
        {"0.7", 500, "0"},            {"1", 500, "500"},
        // Far above 2,147,483,647: 64-bit arithmetic, no overflow.
        {"3000000000.01", 1000, "3000000000"}, {"3000000001", 1000, "3000001000"},
        {"92233720368546.5", 500, "92233720369000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CeilToUnit(A(c.x), c.unit), A(c.expected)) << c.x << " unit " << c.unit;
}

// Ties differ here from RoundToDigit, which would take 1.005 to the even 1.00.
TEST(Stored, TwoDecimalsHalvesAwayFromZero)
{
    EXPECT_EQ(Stored(A("1.005")), A("1.01"));
    EXPECT_EQ(Stored(A("-1.005")), A("-1.01"));
    EXPECT_EQ(Stored(A("1.0049")), A("1.00"));
    // A double must be rounded in one step: going through four decimals would turn 1.004999999
    // into 1.0050 and then 1.01.
    EXPECT_EQ(FromDouble(1.004999999, 2, RoundMode::HalfUp), A("1.00"));
    EXPECT_EQ(FromDouble(96666.666666666, 2, RoundMode::HalfUp), A("96666.67"));
}

TEST(Fraction, OverflowIsRaisedNotWrapped)
{
    const Fraction big = Fraction(Amount::fromUnits(std::numeric_limits<int64_t>::max()));
    EXPECT_THROW((void)big.times(Amount::fromUnits(std::numeric_limits<int64_t>::max())).times(A("1000000")),
                 std::overflow_error);
    // A thousand times the largest 64-bit unit count cannot fit back into an Amount.
    EXPECT_THROW((void)(big * 1000).rounded(RoundMode::HalfUp), std::overflow_error);
}

TEST(Financial, PmtMatchesIndependentValues)
{
    EXPECT_NEAR(PMT(0.01, 12, -1e6), 88848.78867834169, 1e-7);
    // Paying at the start of each period saves one period's interest: 88,848.79 / 1.01 =
    // 87,969.10.
    EXPECT_NEAR(PMT(0.01, 12, -1e6, 0, true), 87969.0977013284, 1e-7);
    EXPECT_NEAR(PMT(0.015, 12, -12e6), 1100159.9148747534, 1e-6);
    // The balloon of 400,000 costs only its interest, 4,000 a period, on top of 103,529.02 that
    // repays the other 600,000.
    EXPECT_NEAR(PMT(0.01, 6, -1e6, 400000), 107529.02002652863, 1e-7);
    // At rate zero the annuity formula would divide by zero, so the principal is simply split:
    // 1000 / 10.
    EXPECT_DOUBLE_EQ(PMT(0.0, 10, -1000), 100.0);
}

TEST(Financial, IpmtIsTheRateOnTheBalanceBeforeThePayment)
{
    EXPECT_NEAR(IPMT(0.01, 1, 12, -1e6), 10000.0, 1e-8);
    EXPECT_NEAR(IPMT(0.01, 5, 12, -1e6), 6798.422996016727, 1e-7);
    EXPECT_NEAR(IPMT(0.01, 12, 12, -1e6), 879.6909770132879, 1e-7);
    // With payments in advance, the interest of period 3 is 1% of the 833,182.11 left after the
    // second payment.
    EXPECT_NEAR(IPMT(0.01, 3, 12, -1e6, 0, true), 8331.821136203298, 1e-7);
    // A balloon equal to the principal keeps the balance: interest only.
    EXPECT_NEAR(IPMT(0.01, 2, 3, -12e6, 12e6), 120000.0, 1e-6);
    EXPECT_DOUBLE_EQ(IPMT(0.0, 2, 3, -1000), 0.0);
}

// Periods run from 1 to the number of payments, so 0 and 13 of 12 are both out. A rate of -1 makes
// the growth factor 1 + rate zero, and no discounting is possible.
TEST(Financial, InvalidArgumentsAreRefused)
{
    EXPECT_THROW(IPMT(0.01, 0, 12, -1e6), std::invalid_argument);
    EXPECT_THROW(IPMT(0.01, 13, 12, -1e6), std::invalid_argument);
    EXPECT_THROW(IPMT(-1.0, 1, 12, -1e6), std::invalid_argument);
    EXPECT_THROW(PMT(-1.5, 12, -1e6), std::invalid_argument);
    EXPECT_THROW(PMT(0.01, 0, -1e6), std::invalid_argument);
}

TEST(Financial, RateSolvesThePayment)
{
    const auto r1 = RATE(12, 112000, -1200000);
    // Reading an empty optional is undefined, so the test must stop here if no rate was found.
    ASSERT_TRUE(r1.has_value());
    EXPECT_NEAR(*r1, 0.017880986919051017, 1e-13);
    const auto r2 = RATE(12, 112000, -1200000, 0, true);
    ASSERT_TRUE(r2.has_value());
    EXPECT_NEAR(*r2, 0.02131055257356647, 1e-13);
    const auto r3 = RATE(36, 40000, -1000000);
    ASSERT_TRUE(r3.has_value());
    EXPECT_NEAR(*r3, 0.02121114161818019, 1e-13);
    // Ten payments of 100 repay exactly 1000, so the rate is exactly 0, a valid answer distinct
    // from no rate.
    EXPECT_EQ(RATE(10, 100, -1000), std::optional<double>(0.0));
    // A payment that can never repay: no rate, reported as such.
    EXPECT_FALSE(RATE(12, -5, -1200000).has_value());
}

// The first flow is already discounted by one period; starting from period zero would give a
// result 1.01 times as large.
TEST(Financial, NpvDiscountsFromPeriodOne)
{
    std::vector<double> w;
    for (int i = 0; i < 12; ++i)
        w.push_back(i < 4 ? 0.5 : (i < 8 ? 1.0 : 1.5));
    EXPECT_NEAR(NPV(0.01, w), 11.105794558483371, 1e-12);
}

TEST(Financial, InternalRateOfReturn)
{
    IrrResult r = InternalRateOfReturn({-1000, 300, 400, 500});
    ASSERT_EQ(r.status, IrrResult::Converged);
    EXPECT_NEAR(r.rate, 0.08896339469335002, 1e-12);
    // The first flow is undiscounted. Paying out 950,000 against the 1% instalments on 1,000,000
    // lifts the monthly return to about 1.82%.
    std::vector<double> flows{-950000};
    flows.insert(flows.end(), 12, 88848.79);
    r = InternalRateOfReturn(flows);
    ASSERT_EQ(r.status, IrrResult::Converged);
    EXPECT_NEAR(r.rate, 0.0182132503443867, 1e-12);

    // Without an inflow no rate can bring the value to zero. The rate is then -1, so status must
    // be read before rate.
    r = InternalRateOfReturn({-1000, 0, 0});
    EXPECT_EQ(r.status, IrrResult::NoInflowOrOutflow);
    EXPECT_EQ(r.rate, -1.0);
    // With only zeros every rate fits, hence a status of its own.
    EXPECT_EQ(InternalRateOfReturn({0, 0, 0}).status, IrrResult::AllZero);
}
