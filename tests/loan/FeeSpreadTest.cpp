// Goal: amounts spread over the instalments still to come in proportion to
// their interest, in cents, the last instalment taking what rounding left,
// so each amount is spread exactly. Worked by hand.

#include "loan/rules/FeeSpread.h"
#include "tests/loan/LoanTestSupport.h"

#include <gtest/gtest.h>

#include <random>

using namespace loan::rules;
using namespace loantest;

namespace {

TEST(FeeSpread, InProportionToInterest)
{
    // The three trailing amounts are provisi, adm and biaya in that order. Interest adds up to
    // 600, so the biaya of 600 splits as 600 x 100/600 = 100, then 200 and 300.
    const auto shares = SpreadFee({{4, W(100)}, {5, W(200)}, {6, W(300)}}, Amount(), Amount(), W(600));
    ASSERT_EQ(shares.size(), 3u);
    const int64_t expected[] = {100, 200, 300};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shares[i].angsuran_ke, 4 + i);
        EXPECT_EQ(shares[i].eir_biaya, W(expected[i]));
        EXPECT_EQ(shares[i].eir_provisi, Amount());
        EXPECT_EQ(shares[i].eir_adm, Amount());
    }
}

TEST(FeeSpread, TheLastInstalmentTakesTheRoundingDifference)
{
    // A third of 100 rounds to 33.33, leaving 100 - 66.66 = 33.34 for the last row. A third of
    // 0.01 rounds to nothing, so the whole cent lands there.
    const auto shares = SpreadFee({{1, W(1)}, {2, W(1)}, {3, W(1)}}, W(100), W(10), A("0.01"));
    EXPECT_EQ(shares[0].eir_provisi, A("33.33"));
    EXPECT_EQ(shares[1].eir_provisi, A("33.33"));
    EXPECT_EQ(shares[2].eir_provisi, A("33.34"));
    EXPECT_EQ(shares[0].eir_adm, A("3.33"));
    EXPECT_EQ(shares[2].eir_adm, A("3.34"));
    EXPECT_EQ(shares[0].eir_biaya, Amount());
    EXPECT_EQ(shares[2].eir_biaya, A("0.01"));
}

TEST(FeeSpread, NothingToSpreadOver)
{
    EXPECT_TRUE(SpreadFee({}, W(100), W(100), W(100)).empty());
}

TEST(FeeSpread, InstalmentsWithoutInterestShareEqually)
{
    // Zero total interest gives no proportion to divide by, so the rows weigh the same: 333.33
    // twice, then 1000 - 666.66 = 333.34.
    const auto shares = SpreadFee({{7, Amount()}, {8, Amount()}, {9, Amount()}}, Amount(), Amount(), W(1000));
    EXPECT_EQ(shares[0].eir_biaya, A("333.33"));
    EXPECT_EQ(shares[1].eir_biaya, A("333.33"));
    EXPECT_EQ(shares[2].eir_biaya, A("333.34"));
}

TEST(FeeSpread, ANegativeAmountIsSpreadWithItsSign)
{
    const auto shares = SpreadFee({{1, W(100)}, {2, W(200)}}, W(-300), Amount(), Amount());
    EXPECT_EQ(shares[0].eir_provisi, W(-100));
    EXPECT_EQ(shares[1].eir_provisi, W(-200));
}

TEST(FeeSpread, SharesAddUpToEachAmount)
{
    // The fixed seed repeats the same 300 cases on each run, so a failure can be reproduced.
    std::mt19937_64 rng(11);
    for (int i = 0; i < 300; ++i) {
        std::vector<RemainingInstalment> rows;
        const int n = 1 + static_cast<int>(rng() % 40);
        for (int k = 0; k < n; ++k)
            rows.push_back({k + 1, Amount::fromUnits(static_cast<int64_t>(rng() % 500000000))});
        // Shares are in cents, so the amounts are cut to cents first; a leftover fraction of a
        // cent could not be matched by any sum of shares.
        const Amount p = Amount::fromUnits(static_cast<int64_t>(rng() % 100000000000LL)).roundToDecimals(2, RoundMode::Down);
        const Amount a = Amount::fromUnits(static_cast<int64_t>(rng() % 1000000000LL)).roundToDecimals(2, RoundMode::Down);
        const Amount c = Amount::fromUnits(static_cast<int64_t>(rng() % 10000000LL)).roundToDecimals(2, RoundMode::Down);
        Amount sp, sa, sc;
        for (const auto& s : SpreadFee(rows, p, a, c)) {
            // The last share is a remainder, which would turn negative if the earlier ones had
            // been rounded up by more than the amount holds.
            EXPECT_GE(s.eir_provisi, Amount());
            sp += s.eir_provisi;
            sa += s.eir_adm;
            sc += s.eir_biaya;
        }
        EXPECT_EQ(sp, p);
        EXPECT_EQ(sa, a);
        EXPECT_EQ(sc, c);
    }
}

}  // namespace
