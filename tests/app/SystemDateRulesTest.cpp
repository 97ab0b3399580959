// Goal: the business-date rules in their order (weekend, holiday, the
// month-end guard, the closing control) on hand-picked dates around a last
// closing on Tuesday 5 March 2024.
#include "app/SystemDateRules.h"

#include <gtest/gtest.h>

namespace {

// Runs the date decision on plain values, so no database or clock takes part. Each table row
// becomes a fresh input with the last closing fixed at 5 March 2024, and only the verdict is
// compared. The second test checks the texts instead, reusing one input whose fields change step
// by step, so its order matters. It ends with the month-end helper on its own.
struct DateCase {
    const char* name;
    QDate chosen;
    QDate server;
    bool closingControl;
    bool automaticMonthEnd;
    QDate lastMonthClosing;
    bool isHoliday;
    bool saturdayWorks;
    SystemDateVerdict verdict;
};

const QDate kClosing(2024, 3, 5);    // Tuesday
// The end of the month before any March 2024 date, so with this value no March date has a
// month-end outstanding.
const QDate kMonthEnd(2024, 2, 29);  // February closed

TEST(SystemDateRules, VerdictsInTheirOrder)
{
    using V = SystemDateVerdict;
    // Neighbouring rows mostly differ in one condition. The holiday row and the month-end row
    // after it differ only in isHoliday, which proves that the holiday is decided first. In the
    // last row 28 February has 31 January as its previous month end, which is closed, so the guard
    // stays quiet and the date counts as one before the last closing.
    const DateCase cases[] = {
        {"day after the closing", {2024, 3, 6}, {2024, 3, 6}, true, false, kMonthEnd, false, true, V::Accepted},
        {"server already a day further", {2024, 3, 6}, {2024, 3, 7}, true, false, kMonthEnd, false, true, V::AcceptedBeforeEod},
        {"a later day under closing control", {2024, 3, 7}, {2024, 3, 7}, true, false, kMonthEnd, false, true, V::BeyondPeriod},
        {"a later day without it", {2024, 3, 7}, {2024, 3, 7}, false, false, kMonthEnd, false, true, V::Accepted},
        {"an earlier day needs approval", {2024, 3, 4}, {2024, 3, 6}, true, false, kMonthEnd, false, true, V::NeedsBackDateApproval},
        {"an earlier day without control", {2024, 3, 4}, {2024, 3, 6}, false, false, kMonthEnd, false, true, V::Accepted},
        {"server later without control: no warning", {2024, 3, 6}, {2024, 3, 8}, false, false, kMonthEnd, false, true, V::Accepted},
        {"Sunday off", {2024, 3, 10}, {2024, 3, 6}, false, false, kMonthEnd, false, true, V::Sunday},
        {"Saturday works", {2024, 3, 9}, {2024, 3, 6}, false, false, kMonthEnd, false, true, V::Accepted},
        {"Saturday off", {2024, 3, 9}, {2024, 3, 6}, false, false, kMonthEnd, false, false, V::Saturday},
        {"holiday before everything else", {2024, 3, 6}, {2024, 3, 6}, true, true, {2024, 1, 31}, true, true, V::Holiday},
        {"month-end pending", {2024, 3, 6}, {2024, 3, 6}, true, true, {2024, 1, 31}, false, true, V::MonthEndPending},
        {"month-end pending but off", {2024, 3, 6}, {2024, 3, 6}, true, false, {2024, 1, 31}, false, true, V::Accepted},
        {"a date of the unclosed month itself is checked as usual", {2024, 2, 28}, {2024, 3, 6}, true, true, {2024, 1, 31}, false,
         true, V::NeedsBackDateApproval},
    };
    for (const DateCase& c : cases) {
        SystemDateInput in;
        in.chosen = c.chosen;
        in.server = c.server;
        in.lastClosing = kClosing;
        in.lastMonthClosing = c.lastMonthClosing;
        in.closingControl = c.closingControl;
        in.automaticMonthEnd = c.automaticMonthEnd;
        in.isHoliday = c.isHoliday;
        // Set for every row, so a name without the flag must not produce a holiday verdict.
        in.holidayName = QStringLiteral("Nyepi");
        in.saturdayWorks = c.saturdayWorks;
        // The casts make a failure print the verdicts as numbers, and the case name tells which
        // row failed.
        EXPECT_EQ(int(DecideSystemDate(in).verdict), int(c.verdict)) << c.name;
    }
}

TEST(SystemDateRules, MessagesAndLogLines)
{
    SystemDateInput in;
    in.chosen = QDate(2024, 3, 7);
    in.server = QDate(2024, 3, 8);
    in.lastClosing = kClosing;
    in.lastMonthClosing = kMonthEnd;
    in.closingControl = true;
    // 7 March is two days after the closing, one more than the control allows.
    EXPECT_EQ(DecideSystemDate(in).message, QStringLiteral("Tanggal melebihi periode akuntansi...!\r\n"
                                                           "Tanggal EOD Terakhir Tanggal 05 Maret 2024\r\n"
                                                           "Tanggal EOM Terakhir Tanggal 29 Pebruari 2024"));
    // Now the day right after the closing, but the server is two days ahead: accepted, with a
    // warning and a log line.
    in.chosen = QDate(2024, 3, 6);
    const SystemDateDecision eod = DecideSystemDate(in);
    EXPECT_EQ(eod.message, QStringLiteral("Tanggal berbeda dengan Tanggal SERVER (08 Maret 2024)...!\r\n"
                                          "Jika anda User TELLER, HARAP tidak melakukan transaksi sebelum proses EOD selesai...!"));
    EXPECT_EQ(eod.logLine, QStringLiteral("Login Before EOD 06 Maret 2024 Tanggal Server 08 Maret 2024"));
    in.isHoliday = true;
    in.holidayName = QStringLiteral("Nyepi");
    EXPECT_EQ(DecideSystemDate(in).message, QStringLiteral("Tanggal 06 Maret 2024 merupakan hari libur Nyepi...!"));
    // Cleared first, since a holiday would hide the month-end result.
    in.isHoliday = false;
    in.automaticMonthEnd = true;
    // The month before 6 March ended on 29 February, later than this closing, so February is
    // pending; the log line carries that month end, not the chosen date.
    in.lastMonthClosing = QDate(2024, 1, 31);
    const SystemDateDecision eom = DecideSystemDate(in);
    EXPECT_EQ(eom.message, QStringLiteral("Maaf, System belum melakukan Proses EOM Periode : Pebruari-2024...!\r\n"
                                          "HARAP tunggu notifikasi selanjutnya...!"));
    EXPECT_EQ(eom.logLine, QStringLiteral("Login Before EOM 29 Pebruari 2024 Tanggal Server 08 Maret 2024"));
    // The first day of a month after a leap February, then a January date that must step back into
    // the previous year.
    EXPECT_EQ(PreviousMonthEnd(QDate(2024, 3, 1)), QDate(2024, 2, 29));
    EXPECT_EQ(PreviousMonthEnd(QDate(2025, 1, 15)), QDate(2024, 12, 31));
}

}  // namespace
