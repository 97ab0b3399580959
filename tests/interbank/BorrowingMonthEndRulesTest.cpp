// Goal: the month-end figures of the borrowings received, worked by hand:
// the accrual of interest payable from the instalment day to the month end
// (the day clamped to a shorter month; nothing without a next instalment,
// a principal or a "1" quality), the cost amortisation of a batch (the
// month's portions capped at what remains, everything for a matured or
// repaid borrowing, never below 0), and the maturity of a term.
// Method: tables of cases, expected values computed by hand.

#include "interbank/rules/BorrowingMonthEnd.h"

#include <gtest/gtest.h>

namespace monthendrulestest {

using namespace interbank::rules;

Amount rp(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }

struct AccrualCase {
    const char* name;
    const char* balance;
    const char* kualitas;
    QDate tgl_mulai;
    QDate s;
    const char* nextInterest;
    const char* expected;  // nullptr: no work row
};

class Accrual : public ::testing::TestWithParam<AccrualCase> {};

TEST_P(Accrual, IsWorkedByHand)
{
    const AccrualCase& c = GetParam();
    const auto a = AccrualFor({rp(c.balance), QString::fromLatin1(c.kualitas), c.tgl_mulai, c.s, rp(c.nextInterest)});
    if (!c.expected) {
        EXPECT_FALSE(a.has_value());
        return;
    }
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(*a, rp(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Borrowings, Accrual,
    ::testing::Values(
        // (31 - 10 + 1) x 3,100,000 / 31
        AccrualCase{"day10_31March", "5000000", "1", QDate(2024, 1, 10), QDate(2024, 3, 31), "3100000", "2200000"},
        // Day 31 in a 30-day month: one day of 3,000,000 / 30.
        AccrualCase{"day31_April_oneDay", "5000000", "1", QDate(2024, 1, 31), QDate(2024, 4, 30), "3000000", "100000"},
        // 29 February of a leap year, day 15: 15 days of 2,900,000 / 29.
        AccrualCase{"leapFebruary", "5000000", "", QDate(2023, 12, 15), QDate(2024, 2, 29), "2900000", "1500000"},
        // A third of a rupiah is kept to two places, half up.
        AccrualCase{"roundedToTwoPlaces", "100", "1", QDate(2024, 1, 30), QDate(2024, 3, 31), "100", "6.45"},
        AccrualCase{"noNextBill", "5000000", "1", QDate(2024, 1, 10), QDate(2024, 3, 31), "0", nullptr},
        AccrualCase{"qualityKL", "5000000", "2", QDate(2024, 1, 10), QDate(2024, 3, 31), "3100000", nullptr},
        AccrualCase{"qualityD", "5000000", "3", QDate(2024, 1, 10), QDate(2024, 3, 31), "3100000", nullptr},
        AccrualCase{"qualityM", "5000000", "9", QDate(2024, 1, 10), QDate(2024, 3, 31), "3100000", nullptr},
        AccrualCase{"zeroBalance", "0", "1", QDate(2024, 1, 10), QDate(2024, 3, 31), "3100000", nullptr},
        AccrualCase{"overpaid", "-1", "1", QDate(2024, 1, 10), QDate(2024, 3, 31), "3100000", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QualityLetter, BlankCountsAsOne)
{
    EXPECT_EQ(QualityLetter(QString()), QStringLiteral("L"));
    EXPECT_EQ(QualityLetter(QStringLiteral(" 1 ")), QStringLiteral("L"));
    EXPECT_EQ(QualityLetter(QStringLiteral("2")), QStringLiteral("KL"));
    EXPECT_EQ(QualityLetter(QStringLiteral("3")), QStringLiteral("D"));
    EXPECT_EQ(QualityLetter(QStringLiteral("4")), QStringLiteral("M"));
}

struct AmortCase {
    const char* name;
    CostParts remaining, portions;
    bool matured, repaid;
    CostParts expected;
};

class Amortisation : public ::testing::TestWithParam<AmortCase> {};

TEST_P(Amortisation, IsWorkedByHand)
{
    const AmortCase& c = GetParam();
    EXPECT_EQ(AmortisationFor({c.remaining, c.portions, c.matured, c.repaid}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Borrowings, Amortisation,
    ::testing::Values(
        AmortCase{"monthsPortions", {rp("12000"), rp("6000"), rp("3000")}, {rp("1000"), rp("500"), rp("250")}, false, false,
                  {rp("1000"), rp("500"), rp("250")}},
        // Only the provision is left: it still gets its row's amount.
        AmortCase{"onlyProvisionLeft", {rp("1000"), rp("0"), rp("0")}, {rp("1000"), rp("500"), rp("250")}, false, false,
                  {rp("1000"), rp("0"), rp("0")}},
        // The last portion is capped at what remains.
        AmortCase{"cappedAtRemaining", {rp("700"), rp("300"), rp("100")}, {rp("1000"), rp("500"), rp("250")}, false, false,
                  {rp("700"), rp("300"), rp("100")}},
        AmortCase{"maturedTakesAll", {rp("5000"), rp("2500"), rp("1250")}, {rp("1000"), rp("500"), rp("250")}, true, false,
                  {rp("5000"), rp("2500"), rp("1250")}},
        AmortCase{"repaidTakesAll", {rp("5000"), rp("2500"), rp("1250")}, {rp("0"), rp("0"), rp("0")}, false, true,
                  {rp("5000"), rp("2500"), rp("1250")}},
        // The month after: nothing remains, nothing is amortised.
        AmortCase{"nothingLeftNextMonth", {rp("0"), rp("0"), rp("0")}, {rp("1000"), rp("500"), rp("250")}, true, true,
                  {rp("0"), rp("0"), rp("0")}},
        // Over-amortised by hand: never below 0.
        AmortCase{"neverBelowZero", {rp("-50"), rp("100"), rp("0")}, {rp("1000"), rp("-20"), rp("250")}, false, false,
                  {rp("0"), rp("0"), rp("0")}},
        AmortCase{"noPortionThisMonth", {rp("5000"), rp("2500"), rp("1250")}, {rp("0"), rp("0"), rp("0")}, false, false,
                  {rp("0"), rp("0"), rp("0")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Maturity, EndOfMonthIsClamped)
{
    EXPECT_EQ(MaturityDate(QDate(2024, 1, 31), 1), QDate(2024, 2, 29));
    EXPECT_EQ(MaturityDate(QDate(2023, 1, 31), 1), QDate(2023, 2, 28));
    EXPECT_EQ(MaturityDate(QDate(2024, 1, 31), 12), QDate(2025, 1, 31));
    EXPECT_EQ(MaturityDate(QDate(2024, 3, 15), 0), QDate(2024, 3, 15));
}

}  // namespace monthendrulestest
