// Goal: the loan entry's plain rules give what a loan officer expects from
// the form: the billing day and maturity that the product, the loan type and
// the disbursement date imply; fees converted at the two decimals of their
// fields; the converted rate of a flat and an annuity loan; the refusals of
// the disbursement date, the schedule reset and the save. Method: tables of
// cases whose expected values were worked out by hand (the converted rates
// by an independent bisection solver).

#include "loan/rules/LoanEntryRules.h"
#include "tests/loan/LoanTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace loan::rules;
using loantest::A;
using loantest::D;
using loantest::W;

namespace {

// ---- Billing day and maturity ------------------------------------------------

struct BillingCase {
    const char* name;
    const char* product;
    const char* type;
    QDate disbursement;
    bool replaceAll;
    bool skemaJt;
    int replaceAllDay;
    int billingDay;
    bool enabled;
    QDate maturity;  // invalid: the maturity by period unit stays
    bool asksPreviousQuality;
};

class BillingDayRule : public ::testing::TestWithParam<BillingCase> {};

TEST_P(BillingDayRule, SetsBillingDayAndMaturity)
{
    const BillingCase& c = GetParam();
    BillingDaySettings s;
    s.SETTING_REPLACE_ALL_PER02 = c.replaceAll;
    s.AKTIF_SKEMA_JT = c.skemaJt;
    s.TGL_REPLACE_ALL_PER25 = c.replaceAllDay;
    const QDate byUnit = D(2099, 1, 1);
    const DisbursementDateOutcome o = DisbursementDateRule(c.disbursement, 12, QString::fromLatin1(c.product),
                                                           QString::fromLatin1(c.type), byUnit, s);
    EXPECT_EQ(o.dates.billingDay, c.billingDay);
    EXPECT_EQ(o.dates.billingDayEnabled, c.enabled);
    EXPECT_EQ(o.dates.maturity, c.maturity.isValid() ? c.maturity : byUnit);
    EXPECT_EQ(o.maturityReplaced, c.maturity.isValid());
    EXPECT_EQ(o.askPreviousQuality, c.asksPreviousQuality);
}

INSTANTIATE_TEST_SUITE_P(
    Loan, BillingDayRule,
    ::testing::Values(
        // KODE_PRODUK_NORMAL ("46"): the disbursement day, twelve months on.
        BillingCase{"normalProduct_day27", "46", "100", D(2026, 3, 27), false, false, 25, 27, true, D(2027, 3, 27), false},
        // KODE_PRODUK_PER25 ("04"): the 25th, locked, of this month before the 25th...
        BillingCase{"per25Product_day10", "04", "100", D(2026, 3, 10), false, false, 25, 25, false, D(2027, 3, 25), false},
        // ... and of the next month from the 25th on.
        BillingCase{"per25Product_day27", "04", "100", D(2026, 3, 27), false, false, 25, 25, false, D(2027, 4, 25), false},
        // A substring of the setting counts as listed: "4" is in "04".
        BillingCase{"per25Substring", "0", "100", D(2026, 3, 10), false, false, 25, 25, false, D(2027, 3, 25), false},
        // Staged types keep the maturity by period unit before the 25th...
        BillingCase{"staged740_day10", "01", "740", D(2026, 3, 10), false, false, 25, 10, true, QDate(), false},
        // ... and follow the 25th-day rule from it.
        BillingCase{"staged740_day26", "01", "740", D(2026, 3, 26), false, false, 25, 25, true, D(2027, 4, 25), false},
        BillingCase{"product53_day25", "53", "100", D(2026, 3, 25), false, false, 25, 25, true, D(2027, 4, 25), false},
        // Type 763 is not in the staged list: plain disbursement day.
        BillingCase{"type763_day27", "01", "763", D(2026, 3, 27), false, false, 25, 27, true, D(2027, 3, 27), true},
        BillingCase{"other_day27", "01", "100", D(2026, 3, 27), false, false, 25, 27, true, D(2027, 3, 27), true},
        // Replace-all: early days keep the day; late days the replacement
        // day of the next month, locked.
        BillingCase{"replaceAll_day10", "01", "100", D(2026, 3, 10), true, false, 25, 10, true, D(2027, 3, 10), true},
        BillingCase{"replaceAll_day25", "01", "100", D(2026, 3, 25), true, true, 25, 25, false, D(2027, 4, 25), true},
        BillingCase{"replaceAllSkemaJt_day28", "01", "100", D(2026, 3, 28), true, true, 25, 4, false, D(2027, 4, 4), true},
        BillingCase{"replaceAllNoSkema_day28", "01", "100", D(2026, 3, 28), true, false, 25, 25, false, D(2027, 4, 25), true},
        // A replacement day the month lacks falls on its last day.
        BillingCase{"replaceDayBeyondFebruary", "01", "100", D(2026, 1, 27), true, false, 30, 30, false, D(2027, 2, 28), true}),
    [](const auto& info) { return std::string(info.param.name); });

struct MaturityCase {
    const char* name;
    QDate disbursement;
    int n;
    int grace;
    bool advance;
    const char* unit;
    const char* type;
    QDate expected;  // invalid: unchanged
};

class MaturityByUnit : public ::testing::TestWithParam<MaturityCase> {};

TEST_P(MaturityByUnit, CountsThePeriods)
{
    const MaturityCase& c = GetParam();
    const auto m = MaturityByPeriodUnit(c.disbursement, c.n, c.grace, c.advance, QString::fromLatin1(c.unit),
                                        QString::fromLatin1(c.type));
    if (c.expected.isValid()) {
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(*m, c.expected);
    } else {
        EXPECT_FALSE(m.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Loan, MaturityByUnit,
    ::testing::Values(MaturityCase{"monthlyGrace2", D(2026, 3, 10), 12, 2, false, "B", "100", D(2027, 5, 10)},
                      MaturityCase{"monthlyGrace2InAdvance", D(2026, 3, 10), 12, 2, true, "B", "100", D(2027, 4, 10)},
                      // Type 730 adds no grace periods; type 762 ignores them.
                      MaturityCase{"type730IgnoresGrace", D(2026, 3, 10), 12, 6, false, "B", "730", D(2027, 3, 10)},
                      MaturityCase{"type762IgnoresGrace", D(2026, 3, 10), 12, 3, false, "B", "762", D(2027, 3, 10)},
                      MaturityCase{"monthEndFallsBack", D(2026, 1, 31), 1, 0, false, "B", "100", D(2026, 2, 28)},
                      MaturityCase{"weekly", D(2026, 3, 10), 10, 1, true, "M", "100", D(2026, 5, 19)},
                      // Friday, six days: the Sunday is skipped, Thursday.
                      MaturityCase{"dailySkipsSunday", D(2026, 3, 13), 6, 0, false, "H", "100", D(2026, 3, 19)},
                      MaturityCase{"dailyWithoutInstalments", D(2026, 3, 13), 0, 0, false, "H", "100", QDate()},
                      MaturityCase{"yearlyUnitAsMonths", D(2026, 3, 10), 12, 0, false, "T", "100", D(2027, 3, 10)},
                      MaturityCase{"yearlyUnit730Unchanged", D(2026, 3, 10), 12, 0, false, "T", "730", QDate()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoanEntryDates, DisbursementDateWithinLimitsOfBusinessAndAgreementDate)
{
    const QDate today = D(2026, 3, 10);
    EXPECT_EQ(DisbursementDateWarning(today.addDays(8), today, today, 7, QStringLiteral("01")),
              QStringLiteral("Tanggal Cair Melewati Batas Tanggal System...!!!"));
    EXPECT_EQ(DisbursementDateWarning(today.addDays(7), today, today, 7, QStringLiteral("01")), QString());
    EXPECT_EQ(DisbursementDateWarning(today.addDays(-8), today, today.addDays(-9), 7, QStringLiteral("01")),
              QStringLiteral("Tanggal Cair Kurang Dari Batas Tanggal System...!!!"));
    EXPECT_EQ(DisbursementDateWarning(today, today, today.addDays(1), 7, QStringLiteral("01")),
              QStringLiteral("Tanggal Cair Melewati Batas Tanggal Pengikatan...!!!"));
    // Integration "18" takes any disbursement date.
    EXPECT_EQ(DisbursementDateWarning(today.addDays(400), today, today, 7, QStringLiteral("18")), QString());
}

TEST(LoanEntryDates, AgeCountsWholeYears)
{
    const QDate at = D(2026, 3, 10);
    EXPECT_EQ(AgeInYears(at.addYears(-40).addDays(-364), at), 40);
    EXPECT_EQ(AgeInYears(at.addYears(-41).addDays(-1), at), 41);
}

// ---- Fees, margin and converted rate ------------------------------------------

TEST(LoanEntryFigures, FeesConvertAtTheTwoDecimalsOfTheirFields)
{
    EXPECT_EQ(FeeAmountOfPercent(W(10000000), A("1.5")), A("150000.00"));
    EXPECT_EQ(*FeePercentOfAmount(W(10000000), W(125000)), A("1.25"));
    // One third of a percent shows as 3.33; 3.33 % of the loan is 99,900.
    EXPECT_EQ(*FeePercentOfAmount(W(3000000), W(100000)), A("3.33"));
    EXPECT_EQ(FeeAmountOfPercent(W(3000000), A("3.33")), A("99900.00"));
    // Half a cent is rounded away from zero.
    EXPECT_EQ(FeeAmountOfPercent(W(1000001), A("1.5")), A("15000.02"));
    // Without a loan the percentage stays, the amount becomes 0.
    EXPECT_FALSE(FeePercentOfAmount(Amount(), W(125000)).has_value());
    EXPECT_EQ(FeeAmountOfPercent(Amount(), A("1.5")), Amount());
}

TEST(LoanEntryFigures, MarginSpreadsOverTheInstalmentsAsMonths)
{
    EXPECT_DOUBLE_EQ(*MarginRate(W(1200000), W(10000000), 12), 12.0);
    EXPECT_FALSE(MarginRate(W(1200000), Amount(), 12).has_value());
    EXPECT_FALSE(MarginRate(W(1200000), W(10000000), 0).has_value());
}

struct ConversionCase {
    const char* name;
    bool flat;
    const char* type;
    const char* unit;
    bool advance;
    double expected;  // at the field's two decimals; NAN: no value
    bool shown;
};

class ConvertedRateDisplay : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConvertedRateDisplay, ShowsTheOtherConvention)
{
    const ConversionCase& c = GetParam();
    ConversionInput in;
    in.instalmentsText = QStringLiteral("12");
    in.rateText = QStringLiteral("12.0000000");
    in.instalments = 12;
    in.ratePercent = 12;
    in.flat = c.flat;
    in.typeCode = QString::fromLatin1(c.type);
    in.unit = QString::fromLatin1(c.unit);
    in.inAdvance = c.advance;
    in.loan = W(12000000);
    const ConversionDisplay d = ConvertedRate(in);
    EXPECT_TRUE(d.labelsChanged);
    EXPECT_EQ(d.convertedShown, c.shown);
    if (std::isnan(c.expected)) {
        EXPECT_FALSE(d.converted.has_value());
    } else {
        ASSERT_TRUE(d.converted.has_value());
        EXPECT_DOUBLE_EQ(AtPrecision(*d.converted, 2), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Loan, ConvertedRateDisplay,
    ::testing::Values(
        // 12 % a year over 12 months: the level payment of 100 is 8.88488.
        ConversionCase{"annuityToFlat", false, "760", "B", false, 6.62, true},
        ConversionCase{"annuityToFlatInAdvance", false, "760", "B", true, 5.56, true},
        ConversionCase{"type200IsAnnuity", true, "200", "B", false, 6.62, true},
        // A flat instalment of 1,120,000 repays 12,000,000 at 21.46 % a year.
        ConversionCase{"flatToAnnuity", true, "100", "B", false, 21.46, false},
        ConversionCase{"flatToAnnuityInAdvance", true, "100", "B", true, 25.57, false},
        // Only monthly loans get a value; the labels still switch.
        ConversionCase{"weeklyNoValue", false, "760", "M", false, NAN, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoanEntryFigures, ConvertedRateNeedsTermRateAndLoan)
{
    ConversionInput in;
    in.instalmentsText = QString();
    in.rateText = QStringLiteral("12");
    EXPECT_FALSE(ConvertedRate(in).labelsChanged);
    in.instalmentsText = QStringLiteral("12");
    in.instalments = 12;
    in.ratePercent = 12;
    in.unit = QStringLiteral("B");
    in.typeCode = QStringLiteral("100");
    in.loan = Amount();  // a flat loan of 0 has no instalment
    EXPECT_FALSE(ConvertedRate(in).converted.has_value());
}

// ---- Reset and save checks ---------------------------------------------------------

struct ResetCase {
    const char* name;
    const char* account;
    double n;
    const char* unit;
    const char* type;
    int loan;
    double rate;
    int margin;
    double rate2;
    int share1;
    int grace;
    const char* message;  // empty: accepted
    bool question;
};

class ResetTermsCheck : public ::testing::TestWithParam<ResetCase> {};

TEST_P(ResetTermsCheck, RefusesInOrder)
{
    const ResetCase& c = GetParam();
    ResetTerms t;
    t.no_rekening = QString::fromLatin1(c.account);
    t.instalments = c.n;
    t.unit = QString::fromLatin1(c.unit);
    t.typeCode = QString::fromLatin1(c.type);
    t.loan = W(c.loan);
    t.rate = c.rate;
    t.margin = W(c.margin);
    t.rate2 = c.rate2;
    t.share1 = W(c.share1);
    t.gracePeriods = c.grace;
    const auto r = CheckResetTerms(t);
    if (*c.message == 0) {
        EXPECT_FALSE(r.has_value());
        return;
    }
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->message, QString::fromLatin1(c.message));
    EXPECT_EQ(r->question, c.question);
}

INSTANTIATE_TEST_SUITE_P(
    Loan, ResetTermsCheck,
    ::testing::Values(ResetCase{"noAccount", "", 12, "B", "100", 1000, 12, 0, 0, 0, 0, "Norekening belum di definisikan !", false},
                      ResetCase{"noTerm", "1", 0, "B", "100", 1000, 12, 0, 0, 0, 0, "Jumlah Masa Angsuran masih 0 !", false},
                      ResetCase{"noUnit", "1", 12, " ", "100", 1000, 12, 0, 0, 0, 0,
                                "Satuan Waktu Angsuran belum di definisikan !", false},
                      ResetCase{"noType", "1", 12, "B", "", 1000, 12, 0, 0, 0, 0, "Type Kredit belum di definisikan !", false},
                      ResetCase{"noLoan", "1", 12, "B", "100", 0, 12, 0, 0, 0, 0, "Jumlah Pinjaman masih 0 !", false},
                      ResetCase{"zeroRateAsks", "1", 12, "B", "100", 1000, 0, 0, 0, 0, 0,
                                "Jumlah Suku Bunga masih 0 !, Lanjutkan ?", true},
                      // Type 400 lives on its margin: no rate question.
                      ResetCase{"marginTypeWithoutMargin", "1", 12, "B", "400", 1000, 0, 0, 0, 0, 0,
                                "Jumlah MarkUp/Margin Bunga masih 0 !", false},
                      ResetCase{"marginTypeWithMargin", "1", 12, "B", "400", 1000, 0, 50, 0, 0, 0, "", false},
                      ResetCase{"type730NeedsSecondRate", "1", 12, "B", "730", 1000, 12, 0, 0, 0, 6,
                                "Jumlah Suku Bunga 2 masih 0 !", false},
                      ResetCase{"type730NeedsGrace", "1", 12, "B", "730", 1000, 12, 0, 10, 0, 0,
                                "Jumlah Grace Periode masih 0 !", false},
                      ResetCase{"type780NeedsShare", "1", 12, "B", "780", 1000, 12, 0, 10, 0, 0,
                                "Jumlah Persen Pokok masih 0 !", false},
                      // The type is compared as typed: " 730" is no 730.
                      ResetCase{"typeNotTrimmed", "1", 12, "B", " 730", 1000, 12, 0, 0, 0, 0, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoanEntryChecks, ZeroRateAcceptedGoesOnToTheLaterChecks)
{
    ResetTerms t;
    t.no_rekening = QStringLiteral("1");
    t.instalments = 12;
    t.unit = QStringLiteral("B");
    t.typeCode = QStringLiteral("730");
    t.loan = W(1000);
    const auto r = CheckResetTerms(t, true);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->message, QStringLiteral("Jumlah Suku Bunga 2 masih 0 !"));
}

TEST(LoanEntryChecks, ScheduleRowsAgainstInstalments)
{
    const QString skip = QStringLiteral("53_04");
    const QString lanto = QStringLiteral("71");
    // From the 25th one row more is expected, unless the product is listed.
    EXPECT_TRUE(ScheduleRowCountFits(13, 12, QStringLiteral("01"), 25, 25, skip, lanto));
    EXPECT_FALSE(ScheduleRowCountFits(12, 12, QStringLiteral("01"), 25, 25, skip, lanto));
    EXPECT_TRUE(ScheduleRowCountFits(12, 12, QStringLiteral("04"), 25, 25, skip, lanto));
    EXPECT_TRUE(ScheduleRowCountFits(12, 12, QStringLiteral("01"), 24, 25, skip, lanto));
    EXPECT_FALSE(ScheduleRowCountFits(13, 12, QStringLiteral("01"), 24, 25, skip, lanto));
    // "3_0" occurs in "53_04": listed.
    EXPECT_TRUE(ScheduleRowCountFits(12, 12, QStringLiteral("3_0"), 28, 25, skip, lanto));
    // The programme product is not counted.
    EXPECT_TRUE(ScheduleRowCountFits(7, 12, QStringLiteral("71"), 28, 25, skip, lanto));
}

TEST(LoanEntryChecks, TopUpAgeAndCollateral)
{
    EXPECT_FALSE(TopUpAmountFits(W(5000000), W(5000000)));
    EXPECT_TRUE(TopUpAmountFits(W(5000001), W(5000000)));
    EXPECT_TRUE(LifeInsuranceAgeFits(50, 15));
    EXPECT_FALSE(LifeInsuranceAgeFits(50, 16));
    EXPECT_TRUE(LifeInsuranceAgeFits(90, 0));

    struct Case {
        const char* kind;
        const char* binding;
        bool listEmpty;
        const char* message;
    } cases[] = {
        {"8", "z", true, ""},
        {"8", "z", false, "Maaf, jenis agunan tidak sesuai dengan data agunan...!"},
        {"8", "a", true, "Maaf, jenis agunan tidak sesuai dengan ikatan agunan...!"},
        {"2", "a", true, ""},
        {"9", "a", true, ""},
        {"1", "a", true, "Maaf, Data agunan masih kosong...!"},
        {"1", "a", false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CollateralKindRefusal(QString::fromLatin1(c.kind), QString::fromLatin1(c.binding), c.listEmpty),
                  QString::fromLatin1(c.message))
            << c.kind << " " << c.binding << " " << c.listEmpty;
}

}  // namespace
