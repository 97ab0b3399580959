// Goal: the back date of a correction and the new due date of a move are
// judged as the bank needs: weekends, holidays, a closed month and a date
// before the last EOM put the last EOM date back with every reason listed
// (a January date under a December closing passes), a new due date stays
// within 29 days and on a day up to the 28th, moved rows land where the
// teller expects, and the jobs of a correction carry the month end of its
// date. Expected values are worked by hand from the calendar.

#include "loan/rules/CorrectionRules.h"

#include <gtest/gtest.h>

using namespace loan::rules;

namespace correctionrules {

const QString kEomLine = QStringLiteral("\r\nMaaf, tanggal transaksi anda berbeda dengan EOM terakhir,  tgl transaksi dibuat otomatis...!");
const QString kClosedLine =
    QStringLiteral("\r\nMaaf, bulan transaksi anda berbeda dengan EOM terakhir,  silahkan pilih tgl transaksi kembali...!");

struct DateCase {
    const char* name;
    QDate chosen;
    bool saturdayWorks;
    QString holiday;
    QDate closing;
    QDate lastEom;
    QString warning;  // empty: the date passes
};

// Business date 15 March 2024: last closing 29 February, last EOM the
// working day before 1 March, Thursday 29 February.
const QDate kFebClosing(2024, 2, 29);
const QDate kFebEom(2024, 2, 29);

class CorrectionDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(CorrectionDate, WarnsAndPutsTheLastEomBack)
{
    const DateCase& c = GetParam();
    CorrectionDateFacts f;
    f.chosen = c.chosen;
    f.saturdayWorks = c.saturdayWorks;
    f.sundayWorks = false;
    f.holiday = c.holiday;
    f.lastMonthClosing = c.closing;
    f.lastEom = c.lastEom;
    const CorrectionDateCheck check = CheckCorrectionDate(f);
    EXPECT_EQ(check.warning, c.warning);
    EXPECT_EQ(check.date, c.warning.isEmpty() ? c.chosen : c.lastEom);
}

INSTANTIATE_TEST_SUITE_P(
    Loan, CorrectionDate,
    ::testing::Values(
        DateCase{"saturdayOff", QDate(2024, 3, 9), false, {}, kFebClosing, kFebEom, QStringLiteral("\r\nHARI SABTU LIBUR KERJA")},
        DateCase{"saturdayWorked", QDate(2024, 3, 9), true, {}, kFebClosing, kFebEom, {}},
        DateCase{"sunday", QDate(2024, 3, 10), true, {}, kFebClosing, kFebEom, QStringLiteral("\r\nHARI MINGGU LIBUR KERJA")},
        DateCase{"holidayInUpperCase", QDate(2024, 3, 11), true, QStringLiteral("Hari Raya Nyepi "), kFebClosing, kFebEom,
                 QStringLiteral("\r\nHARI RAYA NYEPI")},
        DateCase{"dayBeforeTheLastEom", QDate(2024, 2, 28), true, {}, kFebClosing, kFebEom, kEomLine},
        DateCase{"theLastEomItself", QDate(2024, 2, 29), true, {}, kFebClosing, kFebEom, {}},
        DateCase{"closedMonthAndBeforeEom", QDate(2024, 1, 31), true, {}, kFebClosing, kFebEom, kClosedLine + kEomLine},
        DateCase{"everyReasonInOrder", QDate(2024, 2, 24), false, QStringLiteral("cuti bersama"), kFebClosing, kFebEom,
                 QStringLiteral("\r\nHARI SABTU LIBUR KERJA\r\nCUTI BERSAMA") + kEomLine},
        // Business date 15 January 2024, December closed: the month of the
        // business date is open although its number is lower.
        DateCase{"januaryUnderADecemberClosing", QDate(2024, 1, 10), true, {}, QDate(2023, 12, 31), QDate(2023, 12, 30), {}},
        DateCase{"decemberUnderADecemberClosing", QDate(2023, 12, 29), true, {}, QDate(2023, 12, 31), QDate(2023, 12, 30),
                 kEomLine},
        DateCase{"novemberUnderADecemberClosing", QDate(2023, 11, 30), true, {}, QDate(2023, 12, 31), QDate(2023, 12, 30),
                 kClosedLine + kEomLine},
        DateCase{"laterThanTheBusinessDate", QDate(2024, 4, 22), true, {}, kFebClosing, kFebEom, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CorrectionJobs, PostingFirstThenTheMonthEndsOfALeapFebruary)
{
    const auto quote = [](const QString& s) { return QStringLiteral("'") + QString(s).replace(u'\'', QStringLiteral("''")) + u'\''; };
    EXPECT_EQ(MonthEnd(QDate(2024, 2, 15)), QDate(2024, 2, 29));
    const QStringList calls = CorrectionJobCalls(QStringLiteral("zbank"), 901, false, MonthEnd(QDate(2024, 2, 15)),
                                                 QStringLiteral("001.K'01"), quote);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("CALL zbank.`sp_posting_jurnal_aka_kre`(\"KRE\",901)"),
                                  QStringLiteral("CALL sp_amortisasi_kredit_rekening('2024-02-29','001.K''01')"),
                                  QStringLiteral("CALL sp_accru_back_kredit_rekening('2024-02-29','001.K''01')"),
                                  QStringLiteral("CALL sp_accru_kredit_rekening('2024-02-29','001.K''01')"),
                                  QStringLiteral("CALL sp_ppapwd_kredit_rekening('2024-02-29','001.K''01')"),
                                  QStringLiteral("CALL sp_amortisasi_pbyd_rekening('2024-02-29','001.K''01')")}));
    EXPECT_EQ(CorrectionJobCalls(QStringLiteral("zbank"), 902, true, QDate(2024, 1, 31), QStringLiteral("x"), quote).first(),
              QStringLiteral("CALL zbank.`sp_posting_jurnal_aka_kre2`(\"KRE\",902)"));
}

struct WindowCase {
    const char* name;
    QDate proposed;
    QString warning;
    int shift;
};

class NewDueDate : public ::testing::TestWithParam<WindowCase> {};

// The current due date 10 May 2024.
TEST_P(NewDueDate, WithinTwentyNineDaysAndOnADayUpToThe28th)
{
    const WindowCase& c = GetParam();
    const NewDueDateCheck check = CheckNewDueDate(QDate(2024, 5, 10), c.proposed);
    EXPECT_EQ(check.accepted, c.warning.isEmpty());
    EXPECT_EQ(check.warning, c.warning);
    EXPECT_EQ(check.shift, c.shift);
}

INSTANTIATE_TEST_SUITE_P(
    Loan, NewDueDate,
    ::testing::Values(WindowCase{"june8_29DaysLater", QDate(2024, 6, 8), {}, 29},
                      WindowCase{"june9_30DaysLater", QDate(2024, 6, 9),
                                 QStringLiteral("Tanggal Perubahan Melewati Batas Maksimal 30 hari...!!!"), 0},
                      WindowCase{"april11_29DaysEarlier", QDate(2024, 4, 11), {}, -29},
                      WindowCase{"april10_30DaysEarlier", QDate(2024, 4, 10),
                                 QStringLiteral("Tanggal Perubahan Kurang Dari Batas Maksimal 30 hari...!!!"), 0},
                      WindowCase{"may29_pastThe28th", QDate(2024, 5, 29),
                                 QStringLiteral("Tanggal Perubahan Melewati Batas Maksimal Tanggal 28...!!!"), 0},
                      WindowCase{"unchanged", QDate(2024, 5, 10), {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DueDateMove, RowsFollowTheNewDayAndTheMaturityTheTerm)
{
    // Same month: 5 March to 20 March moves every row 15 days.
    EXPECT_EQ(MovedDueDate(QDate(2024, 4, 5), QDate(2024, 3, 5), QDate(2024, 3, 20)), QDate(2024, 4, 20));
    EXPECT_EQ(MovedDueDateSql(QDate(2024, 3, 5), QDate(2024, 3, 20)), QStringLiteral("tgl_trans + INTERVAL 15 DAY"));
    // To a later month: each row on the 10th of the month after its own.
    EXPECT_EQ(MovedDueDate(QDate(2024, 3, 25), QDate(2024, 3, 25), QDate(2024, 4, 10)), QDate(2024, 4, 10));
    EXPECT_EQ(MovedDueDate(QDate(2024, 4, 25), QDate(2024, 3, 25), QDate(2024, 4, 10)), QDate(2024, 5, 10));
    EXPECT_EQ(MovedDueDate(QDate(2024, 12, 25), QDate(2024, 3, 25), QDate(2024, 4, 10)), QDate(2025, 1, 10));
    // Back in time: the rows move back by the days, not a month forward.
    EXPECT_EQ(MovedDueDate(QDate(2024, 6, 10), QDate(2024, 5, 10), QDate(2024, 4, 20)), QDate(2024, 5, 21));
    EXPECT_EQ(MovedDueDateSql(QDate(2024, 5, 10), QDate(2024, 4, 20)), QStringLiteral("tgl_trans + INTERVAL -20 DAY"));
    // Term 24, next instalment 7, new due date 15 March 2024.
    EXPECT_EQ(MovedMaturity(QDate(2024, 3, 15), 24.0, 7), QDate(2025, 8, 15));
    EXPECT_EQ(FirstMovedInstalment(7, false), 7);
    EXPECT_EQ(FirstMovedInstalment(7, true), 8);
}

TEST(DueDateMove, FeeIsAPercentOfTheOutstandingInWholeRupiah)
{
    EXPECT_EQ(DueDateChangeFee(QStringLiteral("0.5"), Amount::fromInt(10000000)), Amount::fromInt(50000));
    EXPECT_EQ(DueDateChangeFee(QStringLiteral("5"), Amount::fromInt(3000000)), Amount::fromInt(150000));
    // 0.5 % of 1,234,567 is 6,172.835: half up to 6,173.
    EXPECT_EQ(DueDateChangeFee(QStringLiteral("0.5"), Amount::fromInt(1234567)), Amount::fromInt(6173));
    EXPECT_EQ(DueDateChangeFee(QStringLiteral("setengah"), Amount::fromInt(1000)), std::nullopt);
}

}  // namespace correctionrules
