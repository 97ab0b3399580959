// Goal: the maturing-deposits listing's once-per-print values: the payment
// date moved off a Saturday past holidays (never onto a Sunday), the
// signatories by the user's office.
#include "reports/funding/rules/MaturityRules.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace zreport::funding;

namespace {

struct PaymentCase {
    const char* name;
    QDate chosen;
    QSet<QDate> holidays;
    QDate expected;
};

TEST(MaturityRules, PaymentDateLeavesSaturdayPastHolidays)
{
    // June 2024: the 15th is a Saturday, the 17th a Monday.
    const PaymentCase cases[] = {
        {"saturday to monday", QDate(2024, 6, 15), {}, QDate(2024, 6, 17)},
        {"holiday monday to tuesday", QDate(2024, 6, 15), {QDate(2024, 6, 17)}, QDate(2024, 6, 18)},
        {"holiday week to the next monday", QDate(2024, 6, 15),
         {QDate(2024, 6, 17), QDate(2024, 6, 18), QDate(2024, 6, 19), QDate(2024, 6, 20), QDate(2024, 6, 21),
          QDate(2024, 6, 22)},
         QDate(2024, 6, 24)},
        // Saturdays closed too: the run passes the Saturday and the Sunday.
        {"run past a closed weekend", QDate(2024, 6, 15),
         {QDate(2024, 6, 17), QDate(2024, 6, 18), QDate(2024, 6, 19), QDate(2024, 6, 20), QDate(2024, 6, 21),
          QDate(2024, 6, 22), QDate(2024, 6, 24)},
         QDate(2024, 6, 25)},
        {"sunday kept", QDate(2024, 6, 16), {QDate(2024, 6, 16)}, QDate(2024, 6, 16)},
        {"weekday kept", QDate(2024, 6, 19), {QDate(2024, 6, 19)}, QDate(2024, 6, 19)},
    };
    for (const PaymentCase& c : cases) {
        const QDate got = AdjustedPaymentDate(c.chosen, [&c](const QDate& d) { return c.holidays.contains(d); });
        EXPECT_EQ(got, c.expected) << c.name;
        if (c.chosen.dayOfWeek() == Qt::Saturday)
            EXPECT_NE(got.dayOfWeek(), int(Qt::Sunday)) << c.name;
    }
}

TEST(MaturityRules, SignatoriesFollowTheUsersOffice)
{
    // Head office: the switches decide; a branch: its own leader alone.
    MaturitySignatories s = MaturityLeaders(QString(), true, QStringLiteral("Dewi"), true, QStringLiteral("Eko"), QString());
    EXPECT_EQ(s.leader1, QStringLiteral("DEWI"));
    EXPECT_EQ(s.leader2, QStringLiteral("EKO"));
    s = MaturityLeaders(QString(), false, QStringLiteral("Dewi"), false, QStringLiteral("Eko"), QString());
    EXPECT_TRUE(s.leader1.isEmpty() && s.leader2.isEmpty());
    s = MaturityLeaders(QStringLiteral("010"), true, QStringLiteral("Dewi"), true, QStringLiteral("Eko"), QStringLiteral("Gita"));
    EXPECT_EQ(s.leader1, QStringLiteral("GITA"));
    EXPECT_TRUE(s.leader2.isEmpty());
}

}  // namespace
