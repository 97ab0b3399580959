// Goal: SQL date literals and Indonesian date wording come out exactly as
// statements and printed documents need them.
#include "core/DateUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(DateUtils, SqlLiterals)
{
    EXPECT_EQ(SqlDate(QDate(2024, 2, 5)), QStringLiteral("'2024-02-05'"));
    EXPECT_EQ(SqlDateTime(QDateTime(QDate(2024, 2, 5), QTime(14, 3, 9))),
              QStringLiteral("'2024-02-05 14:03:09'"));
    EXPECT_EQ(SqlDateTime(QDateTime(QDate(2024, 12, 31), QTime(0, 0, 0))),
              QStringLiteral("'2024-12-31 00:00:00'"));
    EXPECT_EQ(SqlTime(QTime(23, 59, 58)), QStringLiteral("'23:59:58'"));
    EXPECT_EQ(SqlTime(QTime(7, 5, 0)), QStringLiteral("'07:05:00'"));
}

TEST(DateUtils, IndonesianNames)
{
    const char* months[] = {"Januari", "Pebruari", "Maret", "April", "Mei", "Juni",
                            "Juli", "Agustus", "September", "Oktober", "November", "Desember"};
    const char* roman[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(MonthNameId(QDate(2023, m, 28)), QString::fromLatin1(months[m - 1])) << m;
        EXPECT_EQ(RomanMonth(m), QString::fromLatin1(roman[m - 1])) << m;
    }
    EXPECT_EQ(RomanMonth(0), QString());
    EXPECT_EQ(RomanMonth(13), QString());

    // 4 February 2024 was a Sunday.
    const char* days[] = {"Minggu", "Senin", "Selasa", "Rabu", "Kamis", "Jum'at", "Sabtu"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(DayNameId(QDate(2024, 2, 4 + i)), QString::fromLatin1(days[i])) << i;
}

TEST(DateUtils, LongDate)
{
    EXPECT_EQ(LongDateId(QDate(2024, 2, 5)), QStringLiteral("05 Pebruari 2024"));
    EXPECT_EQ(LongDateId(QDate(1999, 12, 31)), QStringLiteral("31 Desember 1999"));
    EXPECT_EQ(LongDateId(QDate(2024, 2, 29)), QStringLiteral("29 Pebruari 2024"));
}

TEST(DateUtils, SecondsToHMSKeepsCountingHours)
{
    const struct {
        qint64 seconds;
        const char* expected;
    } cases[] = {
        {0, "00:00:00"},
        {59, "00:00:59"},
        {61, "00:01:01"},
        {3600, "01:00:00"},
        {86399, "23:59:59"},
        {25 * 3600 + 61, "25:01:01"},
        {100 * 3600, "100:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SecondsToHMS(c.seconds), QString::fromLatin1(c.expected)) << c.seconds;
}

}  // namespace

TEST(DateUtils, ShortDateFormRoundTrip)
{
    struct Case { const char* name; QDate date; const char* shortForm; const char* settingForm; };
    const Case cases[] = {
        {"single digits padded", QDate(2024, 2, 5), "02/05/2024", "05/02/2024"},
        {"leap day", QDate(2020, 2, 29), "02/29/2020", "29/02/2020"},
        {"year end", QDate(2023, 12, 31), "12/31/2023", "31/12/2023"},
        {"four-digit year before 2000", QDate(1999, 1, 31), "01/31/1999", "31/01/1999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateToStr(c.date), QString::fromLatin1(c.shortForm)) << c.name;
        EXPECT_EQ(StrToDate(DateToStr(c.date)), c.date) << c.name;
        EXPECT_EQ(DateToSettingText(c.date), QString::fromLatin1(c.settingForm)) << c.name;
        EXPECT_EQ(SettingTextToDate(DateToSettingText(c.date)), c.date) << c.name;
    }
    EXPECT_EQ(StrToDate(QStringLiteral("2/5/2024")), QDate(2024, 2, 5));
    // Not dates: the two-digit year of the locale's own form, an empty
    // setting, a day and month that do not exist.
    EXPECT_FALSE(StrToDate(QStringLiteral("2/5/24")).isValid());
    EXPECT_FALSE(SettingTextToDate(QString()).isValid());
    EXPECT_FALSE(SettingTextToDate(QStringLiteral("31/02/2024")).isValid());
}
