// Goal: the window of the report of loans not yet auto-debited ends where
// the automatic debit's non-working days end, as a table of calendars.
#include "collection/rules/AutoDebitWindow.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

struct WindowCase {
    const char* name;
    QDate report;
    QList<QDate> holidays;  // besides the Sundays
    bool saturdayOff;
    QDate end;
};

TEST(AutoDebitWindow, EndsAfterTheDaysOff)
{
    const WindowCase cases[] = {
        {"wednesday", QDate(2024, 6, 26), {}, false, QDate(2024, 6, 26)},
        {"friday_saturday_worked", QDate(2024, 6, 28), {}, false, QDate(2024, 6, 28)},
        {"saturday_to_sunday", QDate(2024, 6, 29), {}, false, QDate(2024, 6, 30)},
        {"friday_before_saturday_off_and_sunday", QDate(2024, 6, 28), {}, true, QDate(2024, 6, 30)},
        {"saturday_then_holiday_monday", QDate(2024, 6, 29), {QDate(2024, 7, 1)}, false, QDate(2024, 7, 1)},
        {"thursday_before_holiday_friday", QDate(2024, 6, 27), {QDate(2024, 6, 28)}, true, QDate(2024, 6, 30)},
        {"friday_holiday_saturday_worked", QDate(2024, 6, 27), {QDate(2024, 6, 28)}, false, QDate(2024, 6, 28)},
    };
    for (const WindowCase& c : cases) {
        const auto isHoliday = [&c](const QDate& d) {
            return d.dayOfWeek() == Qt::Sunday || (c.saturdayOff && d.dayOfWeek() == Qt::Saturday) || c.holidays.contains(d);
        };
        EXPECT_EQ(collection::rules::AutoDebitWindowEnd(c.report, isHoliday), c.end) << c.name;
    }
    // A calendar of nothing but holidays stops instead of running on.
    EXPECT_TRUE(collection::rules::AutoDebitWindowEnd(QDate(2024, 6, 26), [](const QDate&) { return true; }).isValid());
}

}  // namespace
