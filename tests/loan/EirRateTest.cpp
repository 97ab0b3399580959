// Goal: the contractual effective rate of a loan is the rate at which its
// instalment, billed as the bank bills it (rounded, brought to a multiple),
// repays the loan; and the rate the month end stores follows the loan's
// unit and rate type. Expected values worked by hand or by an independent
// bisection of the present value (not the code's solver).

#include "loan/EirLoan.h"
#include "loan/rules/EirRate.h"

#include <gtest/gtest.h>

using namespace loan::rules;

namespace {

Amount W(int64_t whole) { return Amount::fromInt(whole); }

struct InstalmentCase {
    const char* name;
    int64_t principal;
    double rate;
    int term;
    const char* type;
    const char* product;
    int64_t multiple;
    int digits;
    const char* expected;
};

class EirInstalment : public ::testing::TestWithParam<InstalmentCase> {};

TEST_P(EirInstalment, AsTheBankBillsIt)
{
    const InstalmentCase& c = GetParam();
    EicInput in;
    in.principal = W(c.principal);
    in.ratePercent = c.rate;
    in.term = c.term;
    in.typeCode = QString::fromLatin1(c.type);
    in.productCode = QString::fromLatin1(c.product);
    in.roundingMultiple = W(c.multiple);
    in.roundingDigits = c.digits;
    EXPECT_EQ(EicInstalment(in), *Amount::parse(QString::fromLatin1(c.expected)));
}

// Flat: (P + P x r / 12 x n / 100) / n. The multiple 1,000: a remainder of
// at most half goes up a step, more goes to the nearest; none stays.
INSTANTIATE_TEST_SUITE_P(
    Loan, EirInstalment,
    ::testing::Values(InstalmentCase{"flat_12m_12pct", 12000000, 12, 12, "100", "01", 0, 0, "1120000"},
                      InstalmentCase{"remainder300_up", 13443600, 0, 12, "100", "01", 1000, 0, "1121000"},
                      InstalmentCase{"remainder700_nearest", 13448400, 0, 12, "100", "01", 1000, 0, "1121000"},
                      InstalmentCase{"remainder500_up", 13446000, 0, 12, "100", "01", 1000, 0, "1121000"},
                      InstalmentCase{"exact_multiple_stays", 13440000, 0, 12, "100", "01", 1000, 0, "1120000"},
                      InstalmentCase{"digits2_hundreds", 12003600, 12, 12, "100", "01", 0, 2, "1120300"},
                      // 12,000,000 at 1 % a month: 1,066,185.46414
                      InstalmentCase{"type761_annuity_rounded_then_multiple", 12000000, 12, 12, "761", "01", 1000, 0, "1067000"},
                      InstalmentCase{"type760_annuity_unrounded", 12000000, 12, 12, "760", "01", 1000, 0, "1066185.4641"},
                      InstalmentCase{"product56_annuity_unrounded", 12000000, 12, 12, "100", "56", 1000, 0, "1066185.4641"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContractualEffectiveRate, RepaysTheLoanByTheBilledInstalment)
{
    EicInput in;
    in.principal = W(12000000);
    in.ratePercent = 12;
    in.term = 12;
    in.typeCode = QStringLiteral("100");
    // Twelve payments of 1,120,000 repay 12,000,000 at 21.457184 % a year.
    EXPECT_NEAR(*ContractualEffectiveRate(in), 21.457184, 1e-5);
    // An annuity at 1 % a month is its own effective rate.
    in.typeCode = QStringLiteral("760");
    EXPECT_NEAR(*ContractualEffectiveRate(in), 12.0, 1e-6);
    // No term, no principal: no rate, never a silent 0.
    in.term = 0;
    EXPECT_FALSE(ContractualEffectiveRate(in).has_value());
    in.term = 12;
    in.principal = Amount();
    EXPECT_FALSE(ContractualEffectiveRate(in).has_value());
}

// The rate the month end stores, by unit and rate type.
TEST(SukuBungaVs, FollowsTheUnitAndRateType)
{
    loan::EirLoanFacts l;
    l.jml_pinjaman = W(12000000);
    l.suku_bunga_per_tahun = 12;
    l.jml_angsuran = 12;
    l.type_kredit = QStringLiteral("100");
    struct Case {
        const char* name;
        const char* unit;
        int flg_annuitas;
        int is_advance;
        std::optional<double> expected;
        bool failed;
    };
    const Case cases[] = {
        {"flat_monthly", "B", 0, 0, 21.457184, false},
        // Paid at the start of each month: the first payment is at once.
        {"flat_monthly_in_advance", "B", 0, 1, 25.572663, false},
        {"weekly_keeps_contract_rate", "M", 0, 0, 12.0, false},
        {"daily_keeps_contract_rate", "H", 0, 0, 12.0, false},
        {"effective_keeps_contract_rate", "B", 1, 0, 12.0, false},
        {"other_unit_unchanged", "T", 0, 0, std::nullopt, false},
        {"other_rate_type_unchanged", "B", 2, 0, std::nullopt, false},
    };
    for (const Case& c : cases) {
        l.satuan_waktu_angsuran = QString::fromLatin1(c.unit);
        l.flg_annuitas = c.flg_annuitas;
        l.is_advance = c.is_advance;
        const auto v = loan::SukuBungaVsOf(l, {});
        EXPECT_EQ(v.failed, c.failed) << c.name;
        ASSERT_EQ(v.rate.has_value(), c.expected.has_value()) << c.name;
        if (c.expected)
            EXPECT_NEAR(*v.rate, *c.expected, 1e-5) << c.name;
    }
    // Type 762: the annuity runs over the months after the grace period
    // (12,000,000 at 1 % over 10: 1,266,985 rounded), whose rate is the
    // contract rate again, up to the rounding.
    l.satuan_waktu_angsuran = QStringLiteral("B");
    l.flg_annuitas = 0;
    l.is_advance = 0;
    l.type_kredit = QStringLiteral("762");
    l.grace_period = 2;
    EXPECT_NEAR(*loan::SukuBungaVsOf(l, {}).rate, 12.000014, 1e-5);
    // A flat loan whose rate cannot be found has failed.
    l.type_kredit = QStringLiteral("100");
    l.grace_period = 0;
    l.jml_pinjaman = Amount();
    EXPECT_TRUE(loan::SukuBungaVsOf(l, {}).failed);
}

// The entry's EIC: an effective-rate loan takes its contract rate unchanged.
TEST(EntryEic, EffectiveLoanKeepsItsRate)
{
    loan::EirLoanFacts l;
    l.jml_pinjaman = W(12000000);
    l.suku_bunga_per_tahun = 15.5;
    l.jml_angsuran = 12;
    l.flg_annuitas = 1;
    EXPECT_DOUBLE_EQ(*loan::EntryEic(l, {}), 15.5);
    l.flg_annuitas = 0;
    l.suku_bunga_per_tahun = 12;
    EXPECT_NEAR(*loan::EntryEic(l, {}), 21.457184, 1e-5);
}

}  // namespace
