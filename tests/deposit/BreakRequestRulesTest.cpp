// Goal: the break request's dates, interest and tax, worked out by hand:
// a Saturday break before a Monday holiday for a roll-over, a transfer to
// savings and a cash payout; a break on or after maturity; holdings below
// the tax threshold; a deposit registered on the 31st; a break months
// ahead; the rule that counts no days near maturity; a break rate of 0.

#include "deposit/rules/BreakRequestRules.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace deposit::rules;

namespace {

Amount amt(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }

TEST(BreakRequestRules, TheBreakDateOfASaturdayMovesToTheNextWorkingDay)
{
    const QSet<QDate> holidays{QDate(2024, 3, 18), QDate(2024, 4, 1), QDate(2024, 4, 2)};
    auto isHoliday = [&](const QDate& d) { return holidays.contains(d); };
    struct Case {
        QDate requested, effective;
    };
    const Case cases[] = {
        {QDate(2024, 3, 16), QDate(2024, 3, 19)},  // Saturday before a Monday holiday
        {QDate(2024, 3, 23), QDate(2024, 3, 25)},  // Saturday, Monday free
        {QDate(2024, 3, 30), QDate(2024, 4, 3)},   // Saturday before two holidays
        {QDate(2024, 3, 17), QDate(2024, 3, 17)},  // a Sunday stays
        {QDate(2024, 3, 15), QDate(2024, 3, 15)},  // a Friday stays
    };
    for (const Case& c : cases)
        EXPECT_EQ(EffectiveBreakDate(c.requested, isHoliday), c.effective) << c.requested.toString(Qt::ISODate).toStdString();

    // Roll-over and transfer to savings keep the Saturday; cash is paid on
    // the moved day.
    EXPECT_EQ(RequestPaymentDate(QStringLiteral("1"), QDate(2024, 3, 16), QDate(2024, 3, 19)), QDate(2024, 3, 16));
    EXPECT_EQ(RequestPaymentDate(QStringLiteral("2"), QDate(2024, 3, 16), QDate(2024, 3, 19)), QDate(2024, 3, 16));
    EXPECT_EQ(RequestPaymentDate(QStringLiteral("0"), QDate(2024, 3, 16), QDate(2024, 3, 19)), QDate(2024, 3, 19));
    EXPECT_EQ(RequestRemark(QStringLiteral("2"), QStringLiteral(" ")), QStringLiteral("OB ke Tabungan"));
    EXPECT_EQ(RequestRemark(QStringLiteral("2"), QStringLiteral("CAIR KE BCA")), QStringLiteral("CAIR KE BCA"));
    EXPECT_EQ(RequestRemark(QStringLiteral("1"), QString()), QString());
}

TEST(BreakRequestRules, InterestAndTaxOfTheBreak)
{
    struct Case {
        const char* name;
        QDate business, registered, maturity, breakDate;
        const char *rate, *accrued, *holdings;
        QDate start;
        int days;
        const char *interest, *tax;
    };
    // Principal 10,000,000, tax 20 %, threshold 7,500,000. Interest =
    // 10,000,000 x rate / 100 x days / 365, halves to even; tax floored.
    const Case cases[] = {
        // 10 Feb -> 10 Mar (one month before the 19th): 9 days at 5 %:
        // 4,500,000 / 365 = 12,328.77 -> 12,329; tax 2,465.8 -> 2,465.
        {"movedBreakDay", QDate(2024, 3, 15), QDate(2023, 12, 10), QDate(2024, 6, 10), QDate(2024, 3, 19), "5", "0",
         "60000000", QDate(2024, 3, 10), 9, "12329", "2465"},
        {"belowThreshold", QDate(2024, 3, 15), QDate(2023, 12, 10), QDate(2024, 6, 10), QDate(2024, 3, 19), "5", "0",
         "7499999", QDate(2024, 3, 10), 9, "12329", "0"},
        {"onMaturity", QDate(2024, 3, 15), QDate(2023, 12, 10), QDate(2024, 6, 10), QDate(2024, 6, 10), "5", "0", "60000000",
         QDate(2024, 2, 10), 0, "0", "0"},
        {"afterMaturity", QDate(2024, 3, 15), QDate(2023, 12, 10), QDate(2024, 3, 10), QDate(2024, 3, 12), "5", "0",
         "60000000", QDate(2024, 2, 10), 0, "0", "0"},
        // Registered on the 31st, April has 30 days: from 30 April, 20 days:
        // 10,000,000 / 365 = 27,397.26 -> 27,397; tax 5,479.
        {"registered31st", QDate(2024, 5, 15), QDate(2024, 1, 31), QDate(2024, 7, 31), QDate(2024, 5, 20), "5", "0",
         "60000000", QDate(2024, 4, 30), 20, "27397", "5479"},
        // Four months ahead: 5 Feb steps to 5 July, 17 days: 8,500,000 / 365
        // = 23,287.67 -> 23,288; tax 4,657.
        {"monthsAhead", QDate(2024, 3, 15), QDate(2023, 9, 5), QDate(2024, 9, 5), QDate(2024, 7, 22), "5", "0", "60000000",
         QDate(2024, 7, 5), 17, "23288", "4657"},
        // 23 days before maturity, on the 2nd (before the 25th), nothing
        // accrued: no days.
        {"noDaysNearMaturity", QDate(2024, 3, 15), QDate(2023, 4, 25), QDate(2024, 4, 25), QDate(2024, 4, 2), "5", "0",
         "60000000", QDate(2024, 3, 25), 0, "0", "0"},
        // The same with the month's interest accrued: 8 days, 4,000,000 / 365
        // = 10,958.9 -> 10,959; tax 2,191.
        {"accruedCountsDays", QDate(2024, 3, 15), QDate(2023, 4, 25), QDate(2024, 4, 25), QDate(2024, 4, 2), "5", "5000",
         "60000000", QDate(2024, 3, 25), 8, "10959", "2191"},
        {"rateZero", QDate(2024, 3, 15), QDate(2023, 12, 10), QDate(2024, 6, 10), QDate(2024, 3, 19), "0", "0", "60000000",
         QDate(2024, 3, 10), 9, "0", "0"},
    };
    for (const Case& c : cases) {
        BreakRequestInput in;
        in.businessDate = c.business;
        in.registered = c.registered;
        in.maturity = c.maturity;
        in.breakDate = c.breakDate;
        in.principal = amt("10000000");
        in.breakRatePercent = amt(c.rate);
        in.taxPercent = amt("20");
        in.accruedInterest = amt(c.accrued);
        in.holdings = amt(c.holdings);
        in.taxThreshold = amt("7500000");
        const BreakRequestFigures f = BreakRequestInterest(in);
        EXPECT_EQ(f.start, c.start) << c.name;
        EXPECT_EQ(f.days, c.days) << c.name;
        EXPECT_EQ(f.interest, amt(c.interest)) << c.name;
        EXPECT_EQ(f.tax, amt(c.tax)) << c.name;
    }
}

}  // namespace
