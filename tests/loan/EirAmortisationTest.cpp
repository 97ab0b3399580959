// Goal: the effective-interest amortisation table: the yield search, every
// row's contractual and effective interest and the net fee amortised, the
// closing of the last row, the unamortised amounts on an as-of date, and the
// refusals when no yield lies between 0 and 100 % a year. Expected rows come
// from an independent computation (Python: the bisection in floats, the rows
// in cents as the table stores them).

#include "loan/rules/EirAmortisation.h"
#include "tests/loan/LoanTestSupport.h"

#include <gtest/gtest.h>

#include <random>

using namespace loan::rules;
using namespace loantest;

namespace {

struct EirRowExpected {
    int angke;
    Amount ospokok, margin_arus_kas, eyr, margin_eyr, amor_total, unamor_total, carry_amount;
    Amount amor_cost, unamor_cost, amor_fee, unamor_fee;
};

std::vector<BilledInstalment> monthly(int n, Amount pokok, Amount bunga)
{
    std::vector<BilledInstalment> rows;
    for (int k = 1; k <= n; ++k)
        rows.push_back({k, D(2024, 2, 10).addMonths(k - 1), pokok, bunga});
    return rows;
}

EirInput sixMonthLoan(Amount cost, Amount fees)
{
    EirInput in;
    in.principal = W(6000000);
    in.transactionCost = cost;
    in.fees = fees;
    in.contractRate = A("20.29");
    in.term = 6;
    in.disbursementDate = D(2024, 1, 10);
    in.asOfDate = D(2024, 3, 20);
    in.loanTypeCode = QStringLiteral("100");
    return in;
}

void expectRows(const EirSchedule& s, const std::vector<EirRowExpected>& expected)
{
    ASSERT_EQ(s.rows.size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i) {
        const JadwalEirRow& r = s.rows[i + 1];
        const EirRowExpected& e = expected[i];
        SCOPED_TRACE("row " + std::to_string(e.angke));
        EXPECT_EQ(r.angke, e.angke);
        EXPECT_EQ(r.ospokok, e.ospokok);
        EXPECT_EQ(r.margin_arus_kas, e.margin_arus_kas);
        EXPECT_EQ(r.eyr, e.eyr);
        EXPECT_EQ(r.margin_eyr, e.margin_eyr);
        EXPECT_EQ(r.amor_total, e.amor_total);
        EXPECT_EQ(r.unamor_total, e.unamor_total);
        EXPECT_EQ(r.carry_amount, e.carry_amount);
        EXPECT_EQ(r.amor_cost, e.amor_cost);
        EXPECT_EQ(r.unamor_cost, e.unamor_cost);
        EXPECT_EQ(r.amor_fee, e.amor_fee);
        EXPECT_EQ(r.unamor_fee, e.unamor_fee);
    }
}

TEST(EirAmortisation, FeesAboveCostRowByRow)
{
    const EirSchedule s = BuildEirSchedule(sixMonthLoan(W(60000), W(240000)), monthly(6, W(1000000), W(60000)));
    ASSERT_TRUE(s.ok()) << s.error.toStdString();
    EXPECT_NEAR(s.yieldRate, 31.146657466888428, 1e-9);
    const JadwalEirRow& open = s.rows.front();
    EXPECT_EQ(open.angke, 0);
    EXPECT_EQ(open.tgl_trans, D(2024, 1, 10));
    EXPECT_EQ(open.ospokok, W(6000000));
    EXPECT_EQ(open.carry_amount, W(5820000));
    EXPECT_EQ(open.unamor_total, W(180000));
    EXPECT_EQ(open.unamor_cost, W(60000));
    EXPECT_EQ(open.unamor_fee, W(240000));
    expectRows(s, {
        {1, A("5041450.00"), A("101450.00"), A("41450.00"), A("151061.29"), A("49611.29"), A("130388.71"), A("4911061.29"), A("16537.10"), A("43462.90"), A("66148.39"), A("173851.61")},
        {2, A("4066692.52"), A("85242.52"), A("25242.52"), A("127469.29"), A("42226.77"), A("88161.94"), A("3978530.58"), A("14075.59"), A("29387.31"), A("56302.36"), A("117549.25")},
        {3, A("3075453.51"), A("68760.99"), A("8760.99"), A("103264.94"), A("34503.95"), A("53657.99"), A("3021795.52"), A("11501.32"), A("17885.99"), A("46005.27"), A("71543.98")},
        {4, A("2067454.30"), A("52000.79"), A("-7999.21"), A("78432.36"), A("26431.57"), A("27226.42"), A("2040227.88"), A("8810.52"), A("9075.47"), A("35242.09"), A("36301.89")},
        {5, A("1042411.51"), A("34957.21"), A("-25042.79"), A("52955.23"), A("17998.02"), A("9228.40"), A("1033183.11"), A("5999.34"), A("3076.13"), A("23997.36"), A("12304.53")},
        {6, A("0"), A("17662.39"), A("-42337.61"), A("26816.77"), A("9228.40"), A("0"), A("0"), A("3076.13"), A("0"), A("12304.53"), A("0")},
    });
    // The two identities of a net fee hold on every row.
    for (const auto& r : s.rows) {
        EXPECT_EQ(r.amor_fee - r.amor_cost, r.amor_total) << r.angke;
        EXPECT_EQ(r.unamor_fee - r.unamor_cost, r.unamor_total) << r.angke;
    }
    // 20 March: March's row less 11 of April's 31 days of amortisation.
    EXPECT_EQ(s.unamortisedCost, A("25306.20"));
    EXPECT_EQ(s.unamortisedFee, A("101224.80"));
}

// Cost above fees: the yield falls below the contract rate and the net cost
// is amortised with its sign, so the unamortised net rises to zero and cost
// and fee are each amortised in full (the proportional split no longer gives
// 0 on every row with the last row taking everything).
TEST(EirAmortisation, CostAboveFeesIsAmortisedWithItsSign)
{
    const EirSchedule s = BuildEirSchedule(sixMonthLoan(W(240000), W(60000)), monthly(6, W(1000000), W(60000)));
    ASSERT_TRUE(s.ok()) << s.error.toStdString();
    EXPECT_NEAR(s.yieldRate, 9.918105602264404, 1e-9);
    expectRows(s, {
        {1, A("5041450.00"), A("101450.00"), A("41450.00"), A("51078.24"), A("-50371.76"), A("-129628.24"), A("5171078.24"), A("67162.35"), A("172837.65"), A("16790.59"), A("43209.41")},
        {2, A("4066692.52"), A("85242.52"), A("25242.52"), A("42739.42"), A("-42503.10"), A("-87125.14"), A("4153817.66"), A("56670.80"), A("116166.85"), A("14167.70"), A("29041.71")},
        {3, A("3075453.51"), A("68760.99"), A("8760.99"), A("34331.67"), A("-34429.32"), A("-52695.82"), A("3128149.33"), A("45905.76"), A("70261.09"), A("11476.44"), A("17565.27")},
        {4, A("2067454.30"), A("52000.79"), A("-7999.21"), A("25854.43"), A("-26146.36"), A("-26549.46"), A("2094003.76"), A("34861.81"), A("35399.28"), A("8715.45"), A("8849.82")},
        {5, A("1042411.51"), A("34957.21"), A("-25042.79"), A("17307.13"), A("-17650.08"), A("-8899.38"), A("1051310.89"), A("23533.44"), A("11865.84"), A("5883.36"), A("2966.46")},
        {6, A("0"), A("17662.39"), A("-42337.61"), A("8689.25"), A("-8899.38"), A("0"), A("0"), A("11865.84"), A("0"), A("2966.46"), A("0")},
    });
}

// Type 500: the last row repays the whole principal; cost and fee go in
// straight-line thirds, the last row taking what is left.
TEST(EirAmortisation, PrincipalAtMaturityAmortisesInEqualShares)
{
    EirInput in = sixMonthLoan(W(30000), W(90000));
    in.principal = W(10000000);
    in.contractRate = A("12");
    in.term = 3;
    in.loanTypeCode = QStringLiteral("500");
    const EirSchedule s = BuildEirSchedule(in, monthly(3, Amount(), W(100000)));
    ASSERT_TRUE(s.ok()) << s.error.toStdString();
    EXPECT_NEAR(s.yieldRate, 14.458060264587402, 1e-9);
    expectRows(s, {
        {1, A("10000000.00"), A("100000.00"), A("0.00"), A("119760.93"), A("19760.93"), A("40239.07"), A("9959760.93"), A("10000.00"), A("20000.00"), A("30000.00"), A("60000.00")},
        {2, A("10000000.00"), A("100000.00"), A("0.00"), A("119999.02"), A("19999.02"), A("20240.05"), A("9979759.95"), A("10000.00"), A("10000.00"), A("30000.00"), A("30000.00")},
        {3, A("0.00"), A("100000.00"), A("0.00"), A("120239.91"), A("20240.05"), A("0"), A("0"), A("10000.00"), A("0"), A("30000.00"), A("0")},
    });
    EXPECT_EQ(s.rows.back().pokok, W(10000000));
}

TEST(EirAmortisation, NoFeesNorCosts)
{
    const EirSchedule s = BuildEirSchedule(sixMonthLoan(Amount(), Amount()), monthly(6, W(1000000), W(60000)));
    ASSERT_TRUE(s.ok());
    Amount sum;
    for (size_t i = 1; i < s.rows.size(); ++i) {
        const auto& r = s.rows[i];
        EXPECT_EQ(r.amor_cost, Amount());
        EXPECT_EQ(r.amor_fee, Amount());
        if (i + 1 < s.rows.size())
            EXPECT_EQ(r.amor_total, r.margin_eyr - r.margin_arus_kas);
        sum += r.amor_total;
    }
    EXPECT_EQ(sum, Amount());
    EXPECT_EQ(s.rows[0].carry_amount, W(6000000));
}

TEST(EirAmortisation, CycleOfTwelveAndDaysOfTheMonthBefore)
{
    EirInput in = sixMonthLoan(W(60000), W(240000));
    in.term = 14;
    in.principal = W(14000000);
    const EirSchedule s = BuildEirSchedule(in, monthly(14, W(1000000), W(100000)));
    ASSERT_TRUE(s.ok()) << s.error.toStdString();
    const int expectedCycle[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2};
    for (size_t i = 0; i < s.rows.size(); ++i)
        EXPECT_EQ(s.rows[i].rest_angke, expectedCycle[i]) << i;
    // 10 Feb 2024 counts from 10 Jan (31), 10 Mar from 10 Feb (29, leap year).
    EXPECT_EQ(s.rows[1].hari_bunga, 31);
    EXPECT_EQ(s.rows[2].hari_bunga, 29);
    EXPECT_EQ(HariBunga(D(2024, 3, 31)), 31);  // 29 Feb -> 31 Mar
    EXPECT_EQ(HariBunga(D(2023, 3, 30)), 30);  // 28 Feb -> 30 Mar
}

TEST(EirAmortisation, UnamortisedOnTheAsOfDate)
{
    const auto billed = monthly(6, W(1000000), W(60000));
    struct Case { QDate asOf; Amount cost, fee; } cases[] = {
        {D(2024, 3, 20), A("25306.20"), A("101224.80")},
        // The disbursement month pairs the opening row with February's.
        {D(2024, 1, 31), A("48263.99"), A("193055.98")},
        // The month of the last row has no following row; a month without a
        // row has no row at all.
        {D(2024, 7, 15), Amount(), Amount()},
        {D(2024, 12, 1), Amount(), Amount()},
    };
    for (const auto& c : cases) {
        EirInput in = sixMonthLoan(W(60000), W(240000));
        in.asOfDate = c.asOf;
        const EirSchedule s = BuildEirSchedule(in, billed);
        ASSERT_TRUE(s.ok());
        EXPECT_EQ(s.unamortisedCost, c.cost) << c.asOf.toString().toStdString();
        EXPECT_EQ(s.unamortisedFee, c.fee) << c.asOf.toString().toStdString();
    }
}

TEST(EirAmortisation, WithoutBilledRowsOnlyTheOpeningRow)
{
    const EirSchedule s = BuildEirSchedule(sixMonthLoan(W(60000), W(240000)), {});
    ASSERT_TRUE(s.ok());
    ASSERT_EQ(s.rows.size(), 1u);
    EXPECT_EQ(s.unamortisedCost, Amount());
    EXPECT_EQ(s.unamortisedFee, Amount());
}

// A yield outside 0 .. 100 % a year is reported with its reason; it is never
// a silent rate of 0 with the whole fee on the last row.
TEST(EirAmortisation, YieldOutsideTheBracketIsRefused)
{
    // 5,000,000 carried, 6 x 1,300,000 repaid in six months: about 140 % a year.
    EirSchedule s = BuildEirSchedule(sixMonthLoan(Amount(), W(1000000)), monthly(6, W(1000000), W(300000)));
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.error.contains(QStringLiteral("100%")));
    EXPECT_TRUE(s.rows.empty());
    // Repaying less than the carrying amount: below 0 %.
    s = BuildEirSchedule(sixMonthLoan(W(500000), Amount()), monthly(6, W(1000000), Amount()));
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.error.contains(QStringLiteral("0%")));
    EXPECT_TRUE(s.rows.empty());
}

// With fees close to the cost the split of each row's net amortisation
// between cost and fee by what is left of each multiplies a few rupiah of
// rounding into amounts far beyond either (an unamortised cost of -915,009
// on a cost of 100,001 after the first row): refused with its reason,
// nothing to store.
TEST(EirAmortisation, FeesCloseToTheCostAreRefusedNotSplit)
{
    struct Case { Amount cost, fees; };
    for (const Case& c : {Case{W(100001), W(100000)}, Case{W(100000), W(100000)}, Case{W(100000), W(100001)}}) {
        const EirSchedule s = BuildEirSchedule(sixMonthLoan(c.cost, c.fees), monthly(6, W(1000000), W(60000)));
        EXPECT_FALSE(s.ok()) << toString(c.cost).toStdString() << " / " << toString(c.fees).toStdString();
        EXPECT_TRUE(s.error.startsWith(QStringLiteral("Amortisasi EIR tidak dapat dibagi"))) << s.error.toStdString();
        EXPECT_TRUE(s.rows.empty());
    }
    // Far enough apart the split stays within cost and fee on every row.
    const EirSchedule s = BuildEirSchedule(sixMonthLoan(W(100000), W(150000)), monthly(6, W(1000000), W(60000)));
    ASSERT_TRUE(s.ok()) << s.error.toStdString();
    for (const auto& r : s.rows) {
        EXPECT_GE(r.unamor_cost, Amount());
        EXPECT_LE(r.unamor_cost, W(100000));
        EXPECT_GE(r.unamor_fee, Amount());
        EXPECT_LE(r.unamor_fee, W(150000));
    }
}

// Properties over generated loans billed at their contract rate: the last
// row closes the balance, the carrying amount and every unamortised amount;
// the amortised amounts add up to the fee, the cost and the net fee; no row
// amortises more than the whole cost or fee.
TEST(EirAmortisation, AmortisedAmountsSumToFeeAndCost)
{
    std::mt19937_64 rng(7);
    int checked = 0;
    for (int i = 0; i < 500; ++i) {
        const int n = 3 + static_cast<int>(rng() % 58);
        const Amount principal = W(1000000 + static_cast<int64_t>(rng() % 5000000000ULL));
        const Amount rate = Amount::fromUnits(100000 + static_cast<int64_t>(rng() % 300000));  // 10 .. 40 % a year
        EirInput in;
        in.principal = principal;
        in.transactionCost = principal.mulDiv(static_cast<int64_t>(rng() % 30), 1000, RoundMode::HalfUp);
        in.fees = principal.mulDiv(static_cast<int64_t>(rng() % 40), 1000, RoundMode::HalfUp);
        in.contractRate = rate;
        in.term = n;
        in.disbursementDate = D(2024, 1, 25);
        in.asOfDate = D(2024, 6, 30);
        in.loanTypeCode = rng() % 5 == 0 ? QStringLiteral("500") : QStringLiteral("200");
        // Equal principal parts (none before maturity for type 500), each
        // row's interest the contract rate on the balance before it, in cents.
        const bool atMaturity = in.loanTypeCode == QLatin1String("500");
        const Amount share = principal.mulDiv(1, n, RoundMode::Down).roundToDecimals(2, RoundMode::Down);
        std::vector<BilledInstalment> billed;
        Amount balance = principal;
        for (int k = 1; k <= n; ++k) {
            const Amount pokok = atMaturity ? Amount() : (k == n ? principal - share * (n - 1) : share);
            billed.push_back({k, D(2024, 1, 25).addMonths(k), pokok,
                              balance.times(rate, RoundMode::HalfUp).mulDiv(1, 1200, RoundMode::HalfUp).roundToDecimals(2, RoundMode::HalfUp)});
            balance -= pokok;
        }
        const EirSchedule s = BuildEirSchedule(in, billed);
        if (!s.ok()) {
            // A yield outside the bracket, or fees equal to the cost: refused and said so.
            EXPECT_TRUE(s.error.contains(QStringLiteral("Suku bunga efektif")) || in.fees == in.transactionCost)
                << s.error.toStdString();
            continue;
        }
        ++checked;
        for (size_t r = 1; r + 1 < s.rows.size(); ++r) {
            EXPECT_LE(s.rows[r].amor_cost.abs(), in.transactionCost);
            EXPECT_LE(s.rows[r].amor_fee.abs(), in.fees);
        }
        Amount total, cost, fee;
        for (const auto& r : s.rows) {
            total += r.amor_total;
            cost += r.amor_cost;
            fee += r.amor_fee;
        }
        EXPECT_EQ(total, in.fees - in.transactionCost);
        EXPECT_EQ(cost, in.transactionCost);
        EXPECT_EQ(fee, in.fees);
        const auto& last = s.rows.back();
        EXPECT_EQ(last.ospokok, Amount());
        EXPECT_EQ(last.carry_amount, Amount());
        EXPECT_EQ(last.unamor_total, Amount());
        EXPECT_EQ(last.unamor_cost, Amount());
        EXPECT_EQ(last.unamor_fee, Amount());
    }
    EXPECT_GT(checked, 400);
}

}  // namespace
