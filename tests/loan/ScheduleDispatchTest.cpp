// Goal: "Reset Jadwal" calls the right schedule engine with the right
// arguments for every kind of loan: the first-generation engine while
// AKTIF_SKEMA_JT is off (25th-day due dates only for the 25th-day group),
// and otherwise the row of the decision table that the loan's group, type
// and product select, with exactly the stage, rate, rounding and product
// arguments that row names and zero for the others. Method: one loan with
// every stage field filled with a distinct value, dispatched for each row.

#include "loan/rules/ScheduleDispatch.h"
#include "tests/loan/LoanTestSupport.h"

#include <gtest/gtest.h>

using namespace loan::rules;
using loantest::A;
using loantest::W;

namespace {

ResetFields staged(const char* product, const char* type, bool effective = false)
{
    ResetFields f;
    f.productCode = QString::fromLatin1(product);
    f.typeCode = QString::fromLatin1(type);
    f.termUnit = QStringLiteral("B");
    f.instalments = 24;
    f.billingDay = 10;
    f.gracePeriods = 2;
    f.billingFrequency = 1;
    f.principal = W(24000000);
    f.rate = A("12");
    f.convertedRate = A("21.4572");
    f.effective = effective;
    f.margin = W(0);
    f.disbursement = QDate(2026, 3, 10);
    f.rate2 = A("14");
    f.rate3 = A("16");
    f.share1 = A("10");
    f.share2 = A("20");
    f.share3 = A("70");
    f.count1 = 12;
    f.count2 = 6;
    f.stages = 3;
    return f;
}

// Which stage arguments reached the engine, as letters: 2 second rate, 3
// third rate, a b c shares, x y counts, s stages, p product.
QString passed(const ScheduleInput& in)
{
    QString s;
    if (!in.Stage2Rate.isZero()) s += u'2';
    if (!in.Stage3Rate.isZero()) s += u'3';
    if (!in.Stage1Percent.isZero()) s += u'a';
    if (!in.Stage2Percent.isZero()) s += u'b';
    if (!in.Stage3Percent.isZero()) s += u'c';
    if (in.Stage1Count) s += u'x';
    if (in.Stage2Count) s += u'y';
    if (in.InstalmentPer) s += u's';
    if (!in.ProductCode.isEmpty()) s += u'p';
    return s;
}

struct DispatchCase {
    const char* name;
    const char* product;
    const char* type;
    bool skemaJt;
    bool effective;
    bool extended;
    bool day25Group;
    bool day25Rules;
    bool rounding;
    bool rounding1;
    const char* args;
    const char* rate;  // the annual rate passed
};

class ScheduleDispatch : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(ScheduleDispatch, CallsTheEngineOfItsRow)
{
    const DispatchCase& c = GetParam();
    DispatchSettings s;
    s.AKTIF_SKEMA_JT = c.skemaJt;
    s.KODE_PRODUK_PER25 = QStringLiteral("04_09");
    const ScheduleCall call = ScheduleCallFor(staged(c.product, c.type, c.effective), s);
    EXPECT_EQ(call.extended, c.extended) << call.row.toStdString();
    EXPECT_EQ(call.day25Group, c.day25Group);
    EXPECT_EQ(call.input.Day25Scheme, c.day25Rules) << call.row.toStdString();
    EXPECT_EQ(call.input.AnnualRate, A(c.rate)) << call.row.toStdString();
    // The common arguments go to every engine.
    EXPECT_EQ(call.input.InstalmentCount, 24);
    EXPECT_EQ(call.input.GracePeriods, 2);
    EXPECT_EQ(call.input.Principal, W(24000000));
    EXPECT_EQ(call.input.TypeCode, QString::fromLatin1(c.type));
    EXPECT_TRUE(call.input.AdminFee.isZero());
    if (!c.extended)
        return;
    EXPECT_EQ(call.input.ApplyRounding, c.rounding) << call.row.toStdString();
    EXPECT_EQ(call.input.UseRoundingUnit1, c.rounding1) << call.row.toStdString();
    EXPECT_EQ(call.input.RateIsAnnuity, c.effective);
    EXPECT_EQ(passed(call.input), QString::fromLatin1(c.args)) << call.row.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Loan, ScheduleDispatch,
    ::testing::Values(
        // Without AKTIF_SKEMA_JT: the first-generation engine for all.
        DispatchCase{"firstGeneration25Group", "01", "700", false, false, false, true, true, false, false, "", "12"},
        DispatchCase{"firstGenerationNormal", "01", "100", false, false, false, false, false, false, false, "", "12"},
        // The 25th-day group.
        DispatchCase{"day25_730", "01", "730", true, false, true, true, true, true, false, "2", "12"},
        DispatchCase{"day25_740", "01", "740", true, false, true, true, true, true, false, "2abx", "12"},
        DispatchCase{"day25_700product53", "53", "700", true, false, true, true, true, true, false, "p", "12"},
        DispatchCase{"day25_770", "04", "770", true, false, true, true, true, true, false, "2abxs", "12"},
        DispatchCase{"day25_780product53", "53", "780", true, false, true, true, true, true, false, "23abcxy", "12"},
        DispatchCase{"day25_product04", "04", "100", true, false, true, true, true, true, false, "p", "12"},
        DispatchCase{"day25_700", "01", "700", true, false, true, true, true, true, false, "", "12"},
        DispatchCase{"day25_otherFlat", "09", "100", true, false, true, true, true, true, false, "", "12"},
        DispatchCase{"day25_otherEffective", "09", "100", true, true, true, true, true, true, false, "", "21.4572"},
        // The normal group.
        DispatchCase{"normal_productNormal", "46", "100", true, false, true, false, false, true, false, "2", "12"},
        DispatchCase{"normal_760product56", "56", "760", true, true, true, false, true, false, false, "", "12"},
        DispatchCase{"normal_760programme", "71", "760", true, true, true, false, false, true, false, "p", "12"},
        DispatchCase{"normal_761", "01", "761", true, true, true, false, false, true, true, "", "12"},
        DispatchCase{"normal_763", "01", "763", true, true, true, false, true, true, true, "abcxysp", "12"},
        DispatchCase{"normal_770", "01", "770", true, false, true, false, false, true, false, "2abxs", "12"},
        DispatchCase{"normal_780", "01", "780", true, false, true, false, false, true, false, "23abcxy", "12"},
        DispatchCase{"normal_otherEffective", "01", "200", true, true, true, false, false, true, false, "2", "21.4572"},
        DispatchCase{"normal_otherFlat", "01", "500", true, false, true, false, false, true, false, "2", "12"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScheduleDispatchGroups, TwentyFifthDayGroupMembers)
{
    const QString per25 = QStringLiteral("04");
    EXPECT_TRUE(InDay25ResetGroup(QStringLiteral("04"), QStringLiteral("100"), per25));
    // The product code is looked for in the setting's text.
    EXPECT_TRUE(InDay25ResetGroup(QStringLiteral("4"), QStringLiteral("100"), per25));
    for (const char* type : {"730", "740", "700"})
        EXPECT_TRUE(InDay25ResetGroup(QStringLiteral("01"), QString::fromLatin1(type), per25)) << type;
    EXPECT_TRUE(InDay25ResetGroup(QStringLiteral("53"), QStringLiteral("780"), per25));
    EXPECT_FALSE(InDay25ResetGroup(QStringLiteral("01"), QStringLiteral("780"), per25));
    EXPECT_FALSE(InDay25ResetGroup(QString(), QStringLiteral("100"), per25));
}

}  // namespace
