// Goal: the plain rules of a partner loan, each case worked by hand: the
// maturity date keeps the day or cuts it to the month's end, the "TRZLV"
// agreement number, the customer codes, and the flat rate equivalent to
// the annuity.
#include "partner/rules/CollectiveLoanRules.h"

#include <gtest/gtest.h>

using namespace partner::rules;

namespace {

struct MaturityCase {
    const char* name;
    QDate realisation;
    int instalments;
    bool inAdvance;
    QDate expected;
};

class Maturity : public ::testing::TestWithParam<MaturityCase> {};

TEST_P(Maturity, KeepsTheDayOrCutsToTheMonthsEnd)
{
    const MaturityCase& c = GetParam();
    EXPECT_EQ(MaturityDate(c.realisation, c.instalments, 0, c.inAdvance), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Partner, Maturity,
                         ::testing::Values(MaturityCase{"sameDay", QDate(2024, 3, 15), 3, false, QDate(2024, 6, 15)},
                                           MaturityCase{"january31OneMonth", QDate(2024, 1, 31), 1, false, QDate(2024, 2, 29)},
                                           MaturityCase{"january31NonLeap", QDate(2023, 1, 31), 1, false, QDate(2023, 2, 28)},
                                           MaturityCase{"inAdvanceOneLess", QDate(2024, 3, 15), 12, true, QDate(2025, 2, 15)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PartnerRules, RealisationDateFallsBackOnTheAgreementDate)
{
    const QDate agreement(2024, 3, 15);
    EXPECT_EQ(RealisationDate(QDate(), agreement), agreement);
    EXPECT_EQ(RealisationDate(QDate(1899, 12, 30), agreement), agreement);
    EXPECT_EQ(RealisationDate(QDate(2024, 3, 1), agreement), QDate(2024, 3, 1));
}

TEST(PartnerRules, TrzlvAgreementNumberFollowsTheAccount)
{
    EXPECT_EQ(TrzlvAgreementNumber(QStringLiteral("###/!!!/***"), QStringLiteral("04.000123"), QStringLiteral("04"),
                                   QStringLiteral("56"), QDate(2021, 3, 9)),
              QStringLiteral("04.00012304/III/2021"));
    EXPECT_EQ(TrzlvAgreementNumber(QStringLiteral("XXX-MMM-YYY"), QStringLiteral("A"), QStringLiteral("04"), QStringLiteral("56"),
                                   QDate(2021, 11, 9)),
              QStringLiteral("A56-11-21"));
}

TEST(PartnerRules, CustomerCodes)
{
    EXPECT_EQ(ReligionOf(QStringLiteral("I")), QStringLiteral("ISLAM"));
    EXPECT_EQ(ReligionOf(QStringLiteral("L")), QStringLiteral("LAIN2 KEPERCAYAAN"));
    EXPECT_EQ(ReligionOf(QStringLiteral("X")), QString());
    EXPECT_EQ(MaritalStatusOf(QStringLiteral("3")), QStringLiteral("Janda/Duda"));
    EXPECT_EQ(MaritalStatusOf(QStringLiteral("9")), QString());
    EXPECT_EQ(GenderOf(QStringLiteral("M")), QStringLiteral("L"));
    EXPECT_EQ(GenderOf(QStringLiteral("F")), QStringLiteral("P"));
    EXPECT_EQ(GenderOf(QString()), QStringLiteral("P"));
}

TEST(PartnerRules, FlatRateEquivalentOfAnAnnuity)
{
    // 12 % a year over 12 months: the annuity pays 8.884879 per 100 a
    // month, 6.618546 of interest in the year: 6.618546 % flat.
    EXPECT_NEAR(FlatRateEquivalent(Amount::fromInt(12), 12).toDouble(), 6.6185, 0.0001);
    // No interest, no flat rate; no instalments, no figure.
    EXPECT_NEAR(FlatRateEquivalent(Amount(), 12).toDouble(), 0.0, 1e-9);
    EXPECT_EQ(FlatRateEquivalent(Amount::fromInt(12), 0), QString());
}

}  // namespace
