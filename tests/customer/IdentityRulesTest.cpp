// Goal: the identity-number (NIK) rule warns exactly as the bank's entry
// does: the birth date in characters 7-12 (ddmmyy, 40 added to a woman's
// day), the day against the sex, and the length; and the other identity
// rules (family card, "QQ" names, tax number, key filters).
// Method: tables of numbers worked out by hand from the rule.
#include "customer/rules/IdentityRules.h"

#include <gtest/gtest.h>

using namespace custrules;

namespace {

struct NikCase {
    const char* name;
    const char* nik;
    const char* sex;
    QDate birth;
    QStringList warnings;
};

class NikConsistency : public ::testing::TestWithParam<NikCase> {};

const QString kDate = kNikBirthDateMessage;
const QString kSex = kNikSexMessage;
const QString kLength = kNikLengthMessage;

}  // namespace

TEST_P(NikConsistency, WarnsAsTheRuleSays)
{
    const NikCase& c = GetParam();
    EXPECT_EQ(NikWarnings(QString::fromLatin1(c.nik), QString::fromLatin1(c.sex), c.birth), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Nik, NikConsistency,
    ::testing::Values(
        // Day 05 + 40 = 45 for a woman; month 03, year 90.
        NikCase{"woman_born_5_march_1990", "3273014503900001", "P", QDate(1990, 3, 5), {}},
        NikCase{"same_number_for_a_man", "3273014503900001", "L", QDate(1990, 3, 5), {kDate, kSex}},
        NikCase{"man_born_5_march_1990", "3273010503900001", "L", QDate(1990, 3, 5), {}},
        NikCase{"woman_with_a_mans_day", "3273010503900001", "P", QDate(1990, 3, 5), {kDate, kSex}},
        NikCase{"woman_born_25_december_2001", "3201016512010003", "P", QDate(2001, 12, 25), {}},
        NikCase{"woman_born_1_january_2000", "3201014101000001", "P", QDate(2000, 1, 1), {}},
        NikCase{"wrong_month", "3273010504900001", "L", QDate(1990, 3, 5), {kDate}},
        NikCase{"wrong_year", "3273010503910001", "L", QDate(1990, 3, 5), {kDate}},
        NikCase{"fifteen_digits", "327301050390000", "L", QDate(1990, 3, 5), {kLength}},
        NikCase{"seventeen_digits", "32730105039000011", "L", QDate(1990, 3, 5), {kLength}},
        NikCase{"too_short_for_a_date", "123", "L", QDate(1990, 3, 5), {kDate, kSex, kLength}},
        // Positions are read from the number as typed; the length once trimmed.
        NikCase{"leading_blank", " 3273010503900001", "L", QDate(1990, 3, 5), {kDate, kSex}},
        NikCase{"blank", "   ", "L", QDate(1990, 3, 5), {}},
        NikCase{"empty", "", "P", QDate(1990, 3, 5), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NikValues, WomansDayIsLessForty)
{
    const NikValues v = ComputeNikValues(QStringLiteral("3273014503900001"), QStringLiteral("P"), QDate(1990, 3, 5));
    EXPECT_EQ(v.birthDay, "05");
    EXPECT_EQ(v.birthString, "050390");
    EXPECT_EQ(v.nikDay, "05");
    EXPECT_EQ(v.nikString, "050390");
    // A man's day stays as written, a woman's below 40 goes negative.
    EXPECT_EQ(ComputeNikValues(QStringLiteral("3273014503900001"), QStringLiteral("L"), QDate(1990, 3, 5)).nikDay, "45");
    EXPECT_EQ(ComputeNikValues(QStringLiteral("3273010503900001"), QStringLiteral("P"), QDate(1990, 3, 5)).nikDay, "-35");
}

TEST(IdentityNumbers, FamilyCardAndSpouseNeedSixteenCharacters)
{
    EXPECT_TRUE(HasSixteenCharacters(QStringLiteral("3273010101900001")));
    EXPECT_TRUE(HasSixteenCharacters(QStringLiteral(" 3273010101900001 ")));
    EXPECT_FALSE(HasSixteenCharacters(QStringLiteral("327301010190000")));
    EXPECT_FALSE(HasSixteenCharacters(QString()));
}

TEST(IdentityNumbers, QQNamesAndTaxNumbers)
{
    EXPECT_TRUE(NameHasQQ(QStringLiteral("BUDI QQ SITI")));
    EXPECT_TRUE(NameHasQQ(QStringLiteral("budi qq siti")));
    EXPECT_FALSE(NameHasQQ(QStringLiteral("BUDI Q SITI")));
    EXPECT_TRUE(NpwpCharactersValid(QStringLiteral("12.345.678.9.123.456")));
    EXPECT_TRUE(NpwpCharactersValid(QString()));
    EXPECT_TRUE(NpwpCharactersValid(QStringLiteral(" 123456789123456 ")));
    EXPECT_FALSE(NpwpCharactersValid(QStringLiteral("12-345")));
    EXPECT_FALSE(NpwpCharactersValid(QStringLiteral("12 345")));
}

TEST(IdentityNumbers, KeyFilters)
{
    EXPECT_TRUE(KeyAccepted(KeyFilter::Name, u'\''));
    EXPECT_TRUE(KeyAccepted(KeyFilter::Name, u'-'));
    EXPECT_TRUE(KeyAccepted(KeyFilter::Name, u' '));
    EXPECT_FALSE(KeyAccepted(KeyFilter::Name, u'1'));
    EXPECT_FALSE(KeyAccepted(KeyFilter::Name, u'.'));
    EXPECT_TRUE(KeyAccepted(KeyFilter::Letters, u'z'));
    EXPECT_FALSE(KeyAccepted(KeyFilter::Letters, u'\''));
    EXPECT_TRUE(KeyAccepted(KeyFilter::Digits, u'7'));
    EXPECT_FALSE(KeyAccepted(KeyFilter::Digits, u'a'));
    EXPECT_TRUE(KeyAccepted(KeyFilter::Digits, QChar(8)));
    EXPECT_EQ(KeyRefusalMessage(KeyFilter::Digits), "Inputan Hanya Boleh Angka...!");
}
