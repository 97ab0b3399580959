// Goal: a new placement gets the number the bank's template gives, the
// monthly accrual of a time deposit is the hand-worked figure.
// Method: tables of cases worked by hand; the taken numbers a set.

#include "interbank/rules/PlacementAccount.h"

#include <QSet>
#include <gtest/gtest.h>

namespace placementrulestest {

using namespace interbank::rules;

struct NumberCase {
    const char* name;
    const char* numberTemplate;
    const char* office;
    QDate tgl_mulai;
    const char* kode;
    const char* highest;  // the highest stored number of the prefix, "" for none
    QStringList taken;
    const char* expected;
};

class PlacementNumbering : public ::testing::TestWithParam<NumberCase> {};

TEST_P(PlacementNumbering, GivesTheTemplatesNextFreeNumber)
{
    const NumberCase& c = GetParam();
    const auto shape = PlacementNumberShapeOf(QString::fromLatin1(c.numberTemplate), QString::fromLatin1(c.office), c.tgl_mulai,
                                              QString::fromLatin1(c.kode));
    // What the screen reads back: SUBSTR(highest, b, e - 2).
    const QString highest = QString::fromLatin1(c.highest);
    const QString stored = highest.isEmpty() ? QString() : highest.mid(shape.readFrom() - 1, shape.readLength());
    const QSet<QString> taken(c.taken.begin(), c.taken.end());
    EXPECT_EQ(NextPlacementNumber(shape, stored, [&](const QString& n) { return taken.contains(n); }),
              QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Placement, PlacementNumbering,
    ::testing::Values(
        // The office and integration code before a six-digit counter: the
        // bracket moves back one place with the two-character code.
        NumberCase{"example", "###.XXX.[999999]", "001", QDate(2024, 3, 15), "30", "001.30.000041", {}, "001.30.000042"},
        NumberCase{"firstOfItsShape", "###.XXX.[999999]", "010", QDate(2024, 3, 15), "10", "", {}, "010.10.000001"},
        NumberCase{"takenNumbersSkipped", "###.XXX.[999999]", "001", QDate(2024, 3, 15), "30", "001.30.000041",
                   {"001.30.000042", "001.30.000043"}, "001.30.000044"},
        NumberCase{"noTokens", "[9999]", "001", QDate(2024, 3, 15), "30", "0007", {}, "0008"},
        NumberCase{"romanMonthAndYear", "!!!.***.[9999]", "001", QDate(2024, 3, 5), "30", "", {}, "III.2024.0001"},
        // Text after the bracket reads back as not-all-digits: the count
        // starts again at 1 and climbs past the numbers in use.
        NumberCase{"textAfterBracket", "###.[999].X", "001", QDate(2024, 3, 15), "30", "001.005.X", {"001.001.X", "001.002.X"},
                   "001.003.X"},
        // A bracket of other characters is not the running field: the
        // counter goes in front of the template text.
        NumberCase{"bracketNotOfNines", "AB.[12345]", "001", QDate(2024, 3, 15), "30", "", {}, "00001AB.[12345]"}),
    [](const auto& info) { return std::string(info.param.name); });

struct AccrualCase {
    const char* name;
    const char* balance;
    const char* rate;
    const char* kualitas;
    QDate tgl_mulai;
    QDate d;
    const char* expected;
};

class PlacementAccrual : public ::testing::TestWithParam<AccrualCase> {};

TEST_P(PlacementAccrual, IsTheHandWorkedFigure)
{
    const AccrualCase& c = GetParam();
    AccrualCandidate in;
    in.balance = Amount::fromText(QString::fromLatin1(c.balance));
    in.suku_bunga = Amount::fromText(QString::fromLatin1(c.rate));
    in.kualitas = QString::fromLatin1(c.kualitas);
    in.tgl_mulai = c.tgl_mulai;
    in.d = c.d;
    EXPECT_EQ(AccrualOf(in), Amount::fromText(QString::fromLatin1(c.expected)));
}

INSTANTIATE_TEST_SUITE_P(
    Placement, PlacementAccrual,
    ::testing::Values(
        // 12 days of 6% on 10,000,000: 12 x 600,000 / 365 = 19,726.03.
        AccrualCase{"startedOnThe20th", "10000000", "6", "1", QDate(2024, 1, 20), QDate(2024, 1, 31), "19726"},
        AccrualCase{"blankQualityIsCurrent", "10000000", "6", "", QDate(2024, 1, 20), QDate(2024, 1, 31), "19726"},
        AccrualCase{"startedOnThe31stAtThe30th", "10000000", "6", "1", QDate(2024, 1, 31), QDate(2024, 4, 30), "0"},
        AccrualCase{"substandard", "10000000", "6", "2", QDate(2024, 1, 20), QDate(2024, 1, 31), "0"},
        AccrualCase{"noBalance", "0", "6", "1", QDate(2024, 1, 20), QDate(2024, 1, 31), "0"},
        // 1,825 at 1% over 10 days is exactly 0.5: to the even 0; over 30
        // days 1.5: to the even 2.
        AccrualCase{"halfToEvenDown", "1825", "1", "1", QDate(2024, 1, 1), QDate(2024, 1, 10), "0"},
        AccrualCase{"halfToEvenUp", "1825", "1", "1", QDate(2024, 1, 1), QDate(2024, 1, 30), "2"},
        // A fractional rate: 7.25% of 3,000,000 over 31 days = 18,472.60.
        AccrualCase{"fractionalRate", "3000000", "7.25", "1", QDate(2024, 1, 1), QDate(2024, 1, 31), "18473"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlacementKinds, OnlyTimeDepositsHaveATermAndTheRelationshipShowsTwoCharacters)
{
    for (const char* kind : {"30", "35"})
        EXPECT_TRUE(PlacementHasTerm(QString::fromLatin1(kind))) << kind;
    for (const char* kind : {"10", "20", "25", ""})
        EXPECT_FALSE(PlacementHasTerm(QString::fromLatin1(kind))) << kind;
    EXPECT_EQ(RelationshipCodeShown(QStringLiteral("2")), QStringLiteral("20"));
    EXPECT_EQ(RelationshipCodeShown(QStringLiteral("1")), QStringLiteral("12"));
    EXPECT_EQ(RelationshipCodeShown(QStringLiteral("9")), QStringLiteral("12"));
}

}  // namespace placementrulestest
