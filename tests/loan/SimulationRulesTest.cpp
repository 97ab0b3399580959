// Goal: the loan simulation's rules give the maturity preview, billing day,
// stage fields, converted rates, engine arguments and nominal instalment of
// the simulation's algorithm. Method: tables of cases whose expected values
// were worked by hand (dates, flat amounts) or by an independent computation
// (annuity amounts and rates: 50-digit decimal PMT and a bisection RATE in
// Python).

#include "loan/rules/LoanSetup.h"
#include "loan/rules/Rounding.h"
#include "loan/rules/Simulation.h"
#include "tests/loan/LoanTestSupport.h"

#include <gtest/gtest.h>

using namespace loan::rules;
using namespace loantest;

namespace {

// One row of the maturity table. `expected` is optional because a term unit the rule does not know
// yields no date at all, which is a different outcome from a wrong date.
struct MaturityCase {
    const char* name;
    QDate disbursement;
    int n, grace;
    bool inAdvance;
    const char* unit;
    const char* type;
    std::optional<QDate> expected;
};

class SimulationMaturity : public ::testing::TestWithParam<MaturityCase> {};

// Comparing against the optional checks both outcomes with one assertion: a date must match
// exactly, and a row with `nullopt` passes only when the function returns nothing.
TEST_P(SimulationMaturity, FollowsTheTermUnit)
{
    const MaturityCase& c = GetParam();
    EXPECT_EQ(MaturityByTermUnit(c.disbursement, c.n, c.grace, c.inAdvance, QString::fromLatin1(c.unit),
                                 QString::fromLatin1(c.type)),
              c.expected);
}

// The periods counted are instalments plus grace, less one when paid in advance: 12 + 2 - 1 = 13
// months takes 10 January 2024 to 10 February 2025, and 10 + 1 - 1 = 10 weeks ends on 20 March.
// Type 762 leaves grace out, so 12 - 1 = 11 months ends on 10 December. A day the target month
// lacks becomes its last day, as 31 January plus one month gives 29 February.
const MaturityCase kMaturity[] = {
    {"months", D(2024, 1, 31), 1, 0, false, "B", "100", D(2024, 2, 29)},
    {"months_in_advance_with_grace", D(2024, 1, 10), 12, 2, true, "B", "100", D(2025, 2, 10)},
    {"type_762_ignores_grace", D(2024, 1, 10), 12, 2, true, "B", "762", D(2024, 12, 10)},
    {"unit_T_counts_months", D(2024, 1, 10), 3, 0, false, "T", "100", D(2024, 4, 10)},
    {"weeks", D(2024, 1, 10), 10, 1, true, "M", "100", D(2024, 3, 20)},
    // Saturday 2 March: five days on plus one for Sunday 3 March.
    {"days_skip_sunday", D(2024, 3, 2), 6, 0, false, "H", "100", D(2024, 3, 8)},
    // Grace days first (Sunday 3 to Tuesday 5), then three days from the 5th.
    {"days_after_grace", D(2024, 3, 2), 3, 3, false, "H", "100", D(2024, 3, 7)},
    {"other_unit_keeps_it", D(2024, 3, 2), 3, 0, false, "X", "100", std::nullopt},
};
// The lambda turns each row's name into the test's name, so a name must be unique within its table
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Loan, SimulationMaturity, ::testing::ValuesIn(kMaturity),
                         [](const auto& info) { return std::string(info.param.name); });

// One row of the billing-day table. `settings` changes only the due-day settings the row is about;
// a null one leaves the defaults of `DueDaySettings` in force, so those defaults are part of what
// the rows expect.
struct BillingCase {
    const char* name;
    const char* product;
    QDate disbursement;
    std::function<void(DueDaySettings&)> settings;
    int billingDay;
    bool locked;
    QDate maturity;
};

class SimulationBillingDay : public ::testing::TestWithParam<BillingCase> {};

// The term is fixed at 12 instalments for each row, so a maturity 13 months out shows that the
// first due date moved to the following month.
TEST_P(SimulationBillingDay, FollowsTheDueDaySettings)
{
    const BillingCase& c = GetParam();
    DueDaySettings s;
    // Calling an empty `std::function` throws, so rows with a null `settings` have to skip the
    // call.
    if (c.settings)
        c.settings(s);
    const BillingDayPreview p = BillingDayAndMaturity(QString::fromLatin1(c.product), c.disbursement, 12, s);
    EXPECT_EQ(p.billingDay, c.billingDay);
    EXPECT_EQ(p.locked, c.locked);
    EXPECT_EQ(p.maturity, c.maturity);
}

// The disbursement day decides the month. For product 04, 24 January still matures on 25 January
// 2025, while 27 January moves one month on, to 25 February 2025. Under the replace-all setting,
// 10 January keeps its own day unlocked, and 25 January locks the 25th and moves a month on. With
// `AKTIF_SKEMA_JT` also set, 28 January is billed on the 4th instead. Product "4" matches because
// the list is searched as text, not by whole codes.
const BillingCase kBilling[] = {
    {"disbursement_day", "01", D(2024, 1, 27), nullptr, 27, false, D(2025, 1, 27)},
    // A product of the day-25 list: the 25th of the next month from day 25 on.
    {"day25_product_late", "04", D(2024, 1, 27), nullptr, 25, true, D(2025, 2, 25)},
    {"day25_product_early", "04", D(2024, 1, 24), nullptr, 25, true, D(2025, 1, 25)},
    {"day25_list_is_searched_anywhere", "4", D(2024, 1, 5), nullptr, 25, true, D(2025, 1, 25)},
    {"end_of_month_rule_before_max_day", "01", D(2024, 1, 10),
     [](DueDaySettings& s) { s.SETTING_REPLACE_ALL_PER25 = true; }, 10, false, D(2025, 1, 10)},
    {"end_of_month_rule_from_max_day", "01", D(2024, 1, 25),
     [](DueDaySettings& s) { s.SETTING_REPLACE_ALL_PER25 = true; }, 25, true, D(2025, 2, 25)},
    {"end_of_month_rule_replacement_day_28", "01", D(2024, 1, 28),
     [](DueDaySettings& s) { s.SETTING_REPLACE_ALL_PER25 = true; s.AKTIF_SKEMA_JT = true; }, 4, true, D(2025, 2, 4)},
    // A billing day the month lacks becomes its last day (not a failure).
    {"billing_day_beyond_month_end", "04", D(2024, 1, 27), [](DueDaySettings& s) { s.TGL_REPLACE_PER25 = 31; },
     31, true, D(2025, 2, 28)},
};
INSTANTIATE_TEST_SUITE_P(Loan, SimulationBillingDay, ::testing::ValuesIn(kBilling),
                         [](const auto& info) { return std::string(info.param.name); });

// Picks a type with `ChooseType`, then edits one field at a time and calls the matching Follow
// function, as a screen would. Each `ChooseType` result replaces the whole of `c`, so edits made
// for one type do not carry into the next; within a type the steps build on each other and their
// order matters.
TEST(SimulationStages, TypePresetsAndTheFieldsThatFollow)
{
    const Amount P = W(100000000);
    // Type 740 splits 10/90 and puts 6 instalments in the first stage, which leaves 24 - 6 = 18
    // for the second.
    TypeChoice c = ChooseType(QStringLiteral("740"), 24, P);
    EXPECT_EQ(c.fields.share1, W(10));
    EXPECT_EQ(c.fields.share2, W(90));
    EXPECT_EQ(c.fields.count1, 6);
    EXPECT_EQ(c.fields.count2, 18);
    EXPECT_TRUE(c.stage2RateShown);
    EXPECT_TRUE(c.annuityModeEnabled);

    // For 770 the stage count is fixed at 3 and the annuity mode is off, yet the principal is
    // split over two shares: 10 % and 90 % of 100,000,000.
    c = ChooseType(QStringLiteral("770"), 24, P);
    EXPECT_EQ(c.fields.stages, 3);
    EXPECT_FALSE(c.stagesEditable);
    EXPECT_EQ(c.stage2Rate, 12);
    EXPECT_FALSE(c.annuityModeEnabled);
    EXPECT_EQ(c.fields.principal1, W(10000000));
    EXPECT_EQ(c.fields.principal2, W(90000000));

    c = ChooseType(QStringLiteral("763"), 24, P);
    EXPECT_EQ(c.fields.count3, 18);
    EXPECT_EQ(c.fields.principal3, W(80000000));
    EXPECT_TRUE(c.stagesEditable);
    // Two stages: the third share, its instalments and principal become 0.
    c.fields.stages = 2;
    // With two stages the second share takes all that the first leaves: 100 - 30 = 70, hence a
    // second principal of 70,000,000.
    c.fields.share1 = W(30);
    FollowShares(QStringLiteral("763"), P, c.fields);
    EXPECT_EQ(c.fields.share2, W(70));
    EXPECT_EQ(c.fields.share3, Amount());
    EXPECT_EQ(c.fields.count3, 0);
    EXPECT_EQ(c.fields.principal3, Amount());
    EXPECT_EQ(c.fields.principal2, W(70000000));
    // The counts follow the same way: 24 - 5 = 19 instalments for the second stage, while the
    // third stays out.
    c.fields.count1 = 5;
    FollowStageCounts(QStringLiteral("763"), 24, c.fields);
    EXPECT_EQ(c.fields.count2, 19);

    // In type 780 the last stage absorbs a change of term. The first two stages hold 24
    // instalments, so a term of 36 leaves 12 and a term of 40 leaves 16.
    c = ChooseType(QStringLiteral("780"), 36, P);
    EXPECT_EQ(c.fields.count3, 12);
    FollowInstalments(QStringLiteral("780"), 40, c.fields);
    EXPECT_EQ(c.fields.count3, 16);
    // The third share is the remainder: 100 - 10 - 12.5 = 77.5, which is 775 of a principal of
    // 1,000. Passing a new principal here also shows that the stage amounts are worked out again
    // from the argument, not from the earlier one.
    c.fields.share2 = A("12.5");
    FollowShares(QStringLiteral("780"), W(1000), c.fields);
    EXPECT_EQ(c.fields.share3, A("77.5"));
    EXPECT_EQ(c.fields.principal3, W(775));

    c = ChooseType(QStringLiteral("730"), 12, P);
    EXPECT_EQ(c.gracePeriods, 6);
    c = ChooseType(QStringLiteral("400"), 12, P);
    EXPECT_TRUE(c.marginShown && c.marginEnabled);
    c = ChooseType(QStringLiteral("100"), 12, P);
    EXPECT_FALSE(c.marginShown || c.marginEnabled || c.stage2RateShown);
    // No principal yet: the shares stay as they are.
    StageFields f = ChooseType(QStringLiteral("740"), 12, P).fields;
    // With a principal the second share would become 60; with a zero principal `FollowShares`
    // returns without touching it, so the preset 90 remains.
    f.share1 = W(40);
    FollowShares(QStringLiteral("740"), Amount(), f);
    EXPECT_EQ(f.share2, W(90));
}

// Covers both directions of the rate conversion. The first turns an annuity rate into the flat
// rate with the same total interest: at 12 % over 12 months, 1,200,000 costs 106,618.5464 a month,
// so 79,422.56 of interest in a year, or 6.6185464 %. The arguments are rate first, then number of
// months, and the result is a yearly rate, so three months of interest are scaled up by four.
TEST(SimulationRates, FlatEquivalentAndAnnuityRate)
{
    EXPECT_NEAR(FlatRateEquivalent(12, 12), 6.6185464140, 1e-9);
    EXPECT_NEAR(FlatRateEquivalent(24, 12), 13.4715159475, 1e-9);
    EXPECT_NEAR(FlatRateEquivalent(12, 3), 8.0265337778, 1e-9);
    // A rate of 0 has to be answered apart, since the annuity formula divides by zero there.
    EXPECT_EQ(FlatRateEquivalent(0, 12), 0);

    EXPECT_NEAR(*AnnuityRateOfInstalment(12, W(112000), W(1200000), false, QStringLiteral("B")), 21.4571843029, 1e-7);
    // The same instalment has the same rate per period, about 1.7881 %; only the yearly factor
    // differs, 12 for months and 52 for weeks.
    EXPECT_NEAR(*AnnuityRateOfInstalment(12, W(112000), W(1200000), false, QStringLiteral("M")), 92.9811319791, 1e-7);
    // Paid in advance, the first 103,000 comes off at once, so two payments of 103,000 repay only
    // 197,000. That is why the rate is far above the flat 12 %.
    EXPECT_NEAR(*AnnuityRateOfInstalment(3, W(103000), W(300000), true, QStringLiteral("B")), 36.3672738113, 1e-7);
    // Unit T gets no rate here, although `MaturityByTermUnit` counts it in months. Callers must
    // handle the empty result.
    EXPECT_FALSE(AnnuityRateOfInstalment(12, W(112000), W(1200000), false, QStringLiteral("T")).has_value());
}

// One row of the instalment table. `flat` and `simRate` are separate because the loan type decides
// which of them is used; rows that give them different values show which one was taken.
struct NominalCase {
    const char* name;
    const char* type;
    const char* product;
    const char* unit;
    const char* principal;
    int n, grace;
    bool inAdvance;
    double flat, simRate;
    int64_t roundingUnit;
    int digit;
    Amount expected;
};

class SimulationNominal : public ::testing::TestWithParam<NominalCase> {};

// A negative digit keeps decimals: -2 rounds to hundredths, 0 to whole units. A rounding unit of 0
// means no raising to a multiple.
TEST_P(SimulationNominal, MatchesTheWorkedInstalment)
{
    const NominalCase& c = GetParam();
    SimulationInput in;
    in.typeCode = QString::fromLatin1(c.type);
    in.productCode = QString::fromLatin1(c.product);
    in.termUnit = QString::fromLatin1(c.unit);
    in.principal = A(c.principal);
    in.instalments = c.n;
    in.gracePeriods = c.grace;
    in.inAdvance = c.inAdvance;
    in.flatRate = c.flat;
    in.simRate = c.simRate;
    EXPECT_EQ(NominalInstalment(in, {c.roundingUnit, c.digit}), c.expected);
}

// The rounding unit only raises: 14,811,000 / 12 = 1,234,250 goes up to 1,234,500, and an
// instalment already on a multiple of 500 stays. It applies to the monthly flat rows and not to
// the weekly one, where 112,005.60 becomes 112,006 despite a unit of 1,000. Daily loans ignore the
// rate: 250,000 / 5 = 50,000. Type 762 spreads the principal over 12 - 2 = 10 payments, and
// payment in advance divides the annuity by 1.01 at 1 % a month.
const NominalCase kNominal[] = {
    // (P + P n R / 1200) / n.
    {"flat_monthly", "100", "01", "B", "1200000", 12, 0, false, 12, 12, 0, 0, W(112000)},
    // 112,345.60 to hundredths, then up to the next thousand.
    {"flat_unit_1000", "100", "01", "B", "1200000", 12, 0, false, 12.3456, 12.3456, 1000, -2, W(113000)},
    {"unit_500_raises", "100", "01", "B", "14811000", 12, 0, false, 0, 0, 500, 0, W(1234500)},
    {"unit_500_keeps_a_multiple", "100", "01", "B", "14814000", 12, 0, false, 0, 0, 500, 0, W(1234500)},
    // Weekly flat interest is P x rate / 100: (1,000,050 + 120,006) / 10.
    {"weekly", "100", "01", "M", "1000050", 10, 0, false, 12, 12, 0, 0, W(112006)},
    {"daily_no_interest", "100", "01", "H", "250000", 5, 0, false, 10, 10, 500, 0, W(50000)},
    {"unit_only_monthly", "100", "01", "M", "1000050", 10, 0, false, 12, 12, 1000, 0, W(112006)},
    // Pure annuity at the rate in use, unrounded, no rounding unit.
    {"pure_annuity_760", "760", "01", "B", "1200000", 12, 0, false, 6, 12, 500, 0, A("106618.5464")},
    {"pure_annuity_product_56", "100", "56", "B", "1200000", 12, 0, false, 6, 12, 500, 0, A("106618.5464")},
    {"pure_annuity_in_advance", "760", "01", "B", "1200000", 12, 0, true, 6, 12, 0, 0, A("105562.9172")},
    // 761 and 762 take the flat field, rounded to the digit.
    {"type_761", "761", "01", "B", "1200000", 12, 0, false, 12, 24, 0, 0, W(106619)},
    {"type_762_less_grace", "762", "01", "B", "1200000", 12, 2, false, 12, 24, 0, 0, W(126698)},
    {"type_762_in_advance", "762", "01", "B", "1200000", 12, 2, true, 12, 24, 0, 0, W(125444)},
};
INSTANTIATE_TEST_SUITE_P(Loan, SimulationNominal, ::testing::ValuesIn(kNominal),
                         [](const auto& info) { return std::string(info.param.name); });

// Six instalments less six grace periods leave none to divide the principal over, so the rule
// throws instead of returning an amount. Callers must be ready to catch `RuleError`.
TEST(SimulationNominalRefusal, NoInstalmentLeftAfterGrace)
{
    SimulationInput in;
    in.typeCode = QStringLiteral("762");
    in.termUnit = QStringLiteral("B");
    in.principal = W(1000000);
    in.instalments = 6;
    in.gracePeriods = 6;
    in.flatRate = 12;
    EXPECT_THROW(NominalInstalment(in, {}), RuleError);
}

// Fees and percentages are converted both ways, with the percentage kept to four decimals: 100,000
// of 3,000,000 gives 3.3333, so turning it back into a fee need not restore the exact amount.
TEST(SimulationMoney, FeesAndTheAmountReceived)
{
    EXPECT_EQ(FeeOfPercent(W(12345678), A("1.5")), A("185185.17"));
    EXPECT_EQ(PercentOfFee(W(12000000), W(150000)), A("1.25"));
    EXPECT_EQ(PercentOfFee(W(3000000), W(100000)), A("3.3333"));
    EXPECT_EQ(PercentOfFee(Amount(), W(100000)), Amount());  // no principal: no percentage, no failure
    const std::vector<Amount> deductions = {W(120000), W(50000), W(6000)};
    // The deductions add up to 176,000, leaving 11,824,000. The instalment is passed in both calls
    // but taken off only when the loan is paid in advance: 11,824,000 - 1,120,000 = 10,704,000.
    EXPECT_EQ(AmountReceived(W(12000000), deductions, false, W(1120000)), W(11824000));
    EXPECT_EQ(AmountReceived(W(12000000), deductions, true, W(1120000)), W(10704000));
    EXPECT_EQ(TermUnitCaption(QStringLiteral("M"), QStringLiteral("MINGGU")), QStringLiteral("Minggu"));
    EXPECT_EQ(TermUnitCaption(QStringLiteral("T"), QString()), QStringLiteral("T"));
}

// Which entry and which arguments each case of the engine-call matrix gives.
TEST(SimulationEngineCall, TheMatrixOfCases)
{
    // Shared by all the rows, with a different value in almost every field, so that an argument
    // taken from the wrong field shows up: 10.5 can only be the flat rate, 18 the rate in use, 14
    // and 16 the stage rates.
    SimulationInput base;
    base.productCode = QStringLiteral("01");
    base.termUnit = QStringLiteral("B");
    base.principal = W(1000000);
    base.instalments = 24;
    base.billingDay = 10;
    base.billingFrequency = 2;
    base.disbursement = D(2024, 1, 10);
    base.flatRate = 10.5;
    base.simRate = 18;
    base.stage2Rate = 14;
    base.stage3Rate = 16;
    base.stages.share1 = W(10);
    base.stages.share2 = W(20);
    base.stages.share3 = W(70);
    base.stages.count1 = 6;
    base.stages.count2 = 8;
    base.stages.stages = 3;
    const QString per25 = QStringLiteral("04,05");

    struct Row {
        const char* type;
        const char* product;
        bool day25;
        const char* rate;  // AnnualRate
        const char* stage2Rate;
        bool twoStages, thirdStage, apply, altRounding;
        int instalmentPer;
        const char* productArg;
    };
    // Types 760, 761 and 763 take the rate in use, the others the flat field. 770 and 780 appear
    // twice because their day-25 flag depends on the product: 770 has it with 04 and not with 01,
    // 780 with 53 and not with 01. The product code is passed on in only two rows, 700 with
    // product 53 and 763.
    const Row rows[] = {
        {"730", "01", true, "10.5", "14", false, false, true, false, 0, ""},
        {"740", "01", true, "10.5", "14", true, false, true, false, 0, ""},
        {"700", "53", true, "10.5", "0", false, false, true, false, 0, "53"},
        {"700", "01", true, "10.5", "0", false, false, true, false, 0, ""},
        {"770", "04", true, "10.5", "14", true, false, true, false, 3, ""},
        {"780", "53", true, "10.5", "14", true, true, true, false, 0, ""},
        {"100", "05", true, "10.5", "0", false, false, true, false, 0, ""},
        {"760", "56", true, "18", "0", false, false, false, false, 0, ""},
        {"761", "01", true, "18", "0", false, false, true, true, 0, ""},
        {"763", "01", true, "18", "0", true, false, true, true, 3, "01"},
        {"770", "01", false, "10.5", "14", true, false, true, false, 3, ""},
        {"780", "01", false, "10.5", "14", true, true, true, false, 0, ""},
        {"200", "01", false, "10.5", "14", false, false, true, false, 0, ""},
    };
    for (const Row& r : rows) {
        // The rows share one test, so the trace is what tells which type and product failed.
        SCOPED_TRACE(std::string(r.type) + "/" + r.product);
        SimulationInput in = base;
        in.typeCode = QString::fromLatin1(r.type);
        in.productCode = QString::fromLatin1(r.product);
        const EngineCall call = EngineCallFor(in, true, per25);
        const ScheduleInput& s = call.input;
        EXPECT_TRUE(call.extended);
        EXPECT_EQ(s.Day25Scheme, r.day25);
        EXPECT_EQ(s.AnnualRate, A(r.rate));
        EXPECT_EQ(s.Stage2Rate, A(r.stage2Rate));
        EXPECT_EQ(s.Stage1Percent, r.twoStages ? W(10) : Amount());
        EXPECT_EQ(s.Stage2Percent, r.twoStages ? W(20) : Amount());
        EXPECT_EQ(s.Stage1Count, r.twoStages ? 6 : 0);
        // 763 is named apart because it sends the third share and the second count but no third
        // rate, while `thirdStage` stands for all three.
        const bool share3 = r.thirdStage || QByteArray(r.type) == "763";
        EXPECT_EQ(s.Stage3Percent, share3 ? W(70) : Amount());
        EXPECT_EQ(s.Stage2Count, share3 ? 8 : 0);
        EXPECT_EQ(s.Stage3Rate, r.thirdStage ? W(16) : Amount());
        EXPECT_EQ(s.ApplyRounding, r.apply);
        EXPECT_EQ(s.UseRoundingUnit1, r.altRounding);
        EXPECT_EQ(s.InstalmentPer, r.instalmentPer);
        EXPECT_EQ(s.ProductCode, QString::fromLatin1(r.productArg));
        EXPECT_FALSE(s.RateIsAnnuity);
        // The billing frequency is handed over as the week step even though the base loan is
        // monthly.
        EXPECT_EQ(s.WeekStep, 2);
        EXPECT_EQ(s.InstalmentCount, 24);
        EXPECT_EQ(s.BillingDay, 10);
    }
    // The annuity flag follows the rate mode; the base entry takes the flat
    // field and the day-25 flag only.
    SimulationInput in = base;
    // `base` carries no type code, so one has to be set before `EngineCallFor` can choose a case.
    in.typeCode = QStringLiteral("740");
    in.annuityMode = true;
    EXPECT_TRUE(EngineCallFor(in, true, per25).input.RateIsAnnuity);
    // Same loan with only the second argument changed: that argument selects the entry, and the
    // rate stays the flat 10.5 rather than 18.
    const EngineCall basic = EngineCallFor(in, false, per25);
    EXPECT_FALSE(basic.extended);
    EXPECT_TRUE(basic.input.Day25Scheme);
    EXPECT_EQ(basic.input.AnnualRate, A("10.5"));
}

TEST(LoanSetupRules, FreeSequenceNumbersAndGroupCodes)
{
    struct Case {
        const char* name;
        QList<int> used;
        int own;
        QList<int> firstFree;
        int count;
    };
    const Case cases[] = {
        {"empty group", {}, 0, {1, 2, 3}, 100},
        {"lines 1, 2 and 5 on insert", {1, 2, 5}, 0, {3, 4, 6, 7}, 97},
        {"editing line 2 keeps it offered", {1, 2, 5}, 2, {2, 3, 4, 6}, 98},
        {"numbers outside 1 to 100 are ignored", {0, 1, 101, -3}, 0, {2, 3}, 99},
        {"a full group offers nothing new", [] { QList<int> all; for (int i = 1; i <= 100; ++i) all << i; return all; }(),
         0, {}, 0},
    };
    for (const Case& c : cases) {
        const QList<int> free = FreeSequenceNumbers(c.used, c.own);
        // The size is checked as well as the start of the list, since a full group has an empty
        // `firstFree` and the second comparison would then match anything.
        EXPECT_EQ(free.size(), c.count) << c.name;
        EXPECT_EQ(free.mid(0, c.firstFree.size()), c.firstFree) << c.name;
    }
    // The sequence number is padded to two digits, so 3 becomes 03, and the group prefix may hold
    // letters.
    EXPECT_EQ(NdkGroupCode(QStringLiteral("07"), 3), QStringLiteral("0703"));
    EXPECT_EQ(NdkGroupCode(QStringLiteral("A1"), 12), QStringLiteral("A112"));
    EXPECT_EQ(IntegrationRoles().size(), 30u);
    EXPECT_EQ(DeductionRole(1).column, QStringLiteral("kode_perk_potongan1"));
    EXPECT_EQ(DeductionRole(12).labelDefault, QStringLiteral("Potongan 12"));
}

}  // namespace
