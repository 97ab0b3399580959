// Goal: each guard answers right at its boundaries and says why only where
// it should: the opening and closing minute (weekday, Saturday, Sunday), the
// teller-cash closing day against every mode and message kind, weekend and
// listed holidays, and the chart check. The time of day is a parameter, so
// the cases never depend on the wall clock.
#include "core/BankClock.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/MyWuxLib.h"
#include "core/ReportParams.h"
#include "core/WorkerRun.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

#include <gtest/gtest.h>

namespace {

// Writes settings into the parameter table, calls each guard with an explicit date or time, and
// compares both the returned answer and the exact messages caught by the scripted answers. Guards
// holds the shared connection and helpers, and two parameterised suites derive from it to run
// tables of cases. Parameter rows are not removed after a test, so a test either uses a branch
// code of its own or writes the values it depends on. The last test moves the bank clock for the
// open sessions and has to put it back at its end.
const QDate kFriday(2024, 3, 15);
// The three dates are consecutive, so a case can change the weekday and leave the rest alone.
const QDate kSaturday(2024, 3, 16);
const QDate kSunday(2024, 3, 17);

// Compared as a whole, so a change of wording or punctuation in the guard fails the cases.
const QString kTooEarly = QStringLiteral("Maaf, Anda belum memasuki waktu mulai transaksi, Transaksi tidak dapat dilanjutkan...!");
const QString kTooLate = QStringLiteral("Maaf, Anda telah melewati batas waktu transaksi harian, Transaksi tidak dapat dilanjutkan...!");

// Each test gets a fresh message log, while the database behind db is shared and keeps its rows
// from test to test.
class Guards : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = &ztest::testDb();
        // Reset for each test because the cash-closing test below moves it to Saturday.
        SystemDate = kFriday;
    }
    // REPLACE overwrites a row with the same id, so a setting can be changed repeatedly within a
    // test. The three-argument arg() fills all places in one pass, so a percent sign in a value is
    // not taken for a place. Key and value go into the statement as they are and must not contain
    // quotes.
    void setParam(const QString& key, const QString& value)
    {
        db->exec(QStringLiteral("REPLACE INTO %1.parameter (id, `value`) VALUES ('%2', '%3')").arg(DbName, key, value));
    }
    ztest::TestDb* db = nullptr;
    ztest::ScriptedAnswers answers;
};

struct HoursCase {
    // Serves as the test's name and as part of its branch code, so it must be unique and made of
    // letters, digits or underscores.
    const char* name;
    std::vector<std::pair<const char*, const char*>> settings;  // key without the branch, value
    QDate date;
    QTime time;
    bool allowed;
    QString message;  // empty: none
};

// Guards brings the database and the message log, WithParamInterface the case; TEST_P needs both
// in one fixture.
class TransactionHours : public Guards, public ::testing::WithParamInterface<HoursCase> {};

TEST_P(TransactionHours, AllowsInsideAndWarnsOutside)
{
    const HoursCase& c = GetParam();
    // A branch of its own per case: every setting not named keeps its default.
    const QString branch = QStringLiteral("H_") + QString::fromLatin1(c.name);
    // The stored id is the key followed directly by the branch: LOCK_JAM_MULAI_SABTU for case
    // saturdayOwnClosing becomes LOCK_JAM_MULAI_SABTUH_saturdayOwnClosing.
    for (const auto& [key, value] : c.settings)
        setParam(QString::fromLatin1(key) + branch, QString::fromLatin1(value));
    EXPECT_EQ(CheckTransactionHours(branch, c.time, c.date), c.allowed);
    // An allowed time must also be silent, so an unexpected warning fails the case and its text is
    // printed.
    if (c.message.isEmpty())
        EXPECT_TRUE(answers.messages().empty()) << answers.messageTexts().join(u'|').toStdString();
    else
        EXPECT_EQ(answers.messageTexts(), QStringList{c.message});
}

// Sets the Saturday closing alone; the weekday closing keeps its default of 18:00, which lets the
// cases tell the two apart.
const std::vector<std::pair<const char*, const char*>> kSaturdayAtOne = {{"LOCK_JAM_MULAI_SABTU", "13:00"}};
// Switches off the opening and the closing check together, so 03:00 and 23:59:59 both pass.
const std::vector<std::pair<const char*, const char*>> kNoBounds = {{"UNLOCK_JAM_TRANSAKSI", "N"}, {"LOCK_JAM_TRANSAKSI", "N"}};

// The opening minute is inside and the closing minute outside: with the defaults 08:00 and 18:00,
// 07:59:59 is refused, 08:00 and 17:59:59 pass, and 18:00 is refused. Saturday has its own closing
// time and closing switch but shares the opening time, so 07:00 is still too early. Sunday follows
// the weekday closing: with Saturday set to 13:00, 14:00 on Sunday passes and 18:00 does not.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, TransactionHours,
    ::testing::Values(
        HoursCase{"weekdayBeforeOpening", {}, kFriday, QTime(7, 59, 59), false, kTooEarly},
        HoursCase{"weekdayOpeningMinute", {}, kFriday, QTime(8, 0), true, {}},
        HoursCase{"weekdayLastMinute", {}, kFriday, QTime(17, 59, 59), true, {}},
        HoursCase{"weekdayClosingMinute", {}, kFriday, QTime(18, 0), false, kTooLate},
        HoursCase{"saturdayOwnClosing", kSaturdayAtOne, kSaturday, QTime(14, 0), false, kTooLate},
        HoursCase{"saturdayOwnClosingMinute", kSaturdayAtOne, kSaturday, QTime(13, 0), false, kTooLate},
        HoursCase{"saturdayBeforeOwnClosing", kSaturdayAtOne, kSaturday, QTime(12, 59, 59), true, {}},
        HoursCase{"fridayIgnoresSaturdayClosing", kSaturdayAtOne, kFriday, QTime(14, 0), true, {}},
        HoursCase{"sundayFollowsWeekday", kSaturdayAtOne, kSunday, QTime(14, 0), true, {}},
        HoursCase{"sundayWeekdayClosing", kSaturdayAtOne, kSunday, QTime(18, 0), false, kTooLate},
        HoursCase{"saturdayOpeningStillApplies", {}, kSaturday, QTime(7, 0), false, kTooEarly},
        HoursCase{"saturdaySwitchOff", {{"LOCK_JAM_TRANSAKSI_SABTU", "N"}}, kSaturday, QTime(22, 0), true, {}},
        HoursCase{"saturdaySwitchOffNotFriday", {{"LOCK_JAM_TRANSAKSI_SABTU", "N"}}, kFriday, QTime(22, 0), false, kTooLate},
        HoursCase{"noBoundsNight", kNoBounds, kFriday, QTime(3, 0), true, {}},
        HoursCase{"noBoundsLate", kNoBounds, kFriday, QTime(23, 59, 59), true, {}},
        HoursCase{"ownOpeningTime", {{"UNLOCK_JAM_MULAI", "07:30"}}, kFriday, QTime(7, 30), true, {}},
        HoursCase{"ownClosingTime", {{"LOCK_JAM_MULAI", "16:00"}}, kFriday, QTime(16, 0), false, kTooLate}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Guards, TransactionHoursReadDefaultsPerBranchAndRejectBadTimes)
{
    // Called for its side effect: settings the branch lacks are written to the table with their
    // defaults, which the next two checks read back.
    CheckTransactionHours(QStringLiteral("D01"), QTime(9, 0), kFriday);
    // Saturday's default closing equals the weekday one, so a branch without settings closes at
    // the same time on both.
    EXPECT_EQ(db->value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='LOCK_JAM_MULAI_SABTUD01'").arg(DbName)),
              QStringLiteral("18:00"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='UNLOCK_JAM_MULAID01'").arg(DbName)),
              QStringLiteral("08:00"));

    // A stored text that is no time must raise an error; falling back to the default would hide a
    // wrong setting.
    setParam(QStringLiteral("LOCK_JAM_MULAIBAD"), QStringLiteral("enam sore"));
    EXPECT_THROW(CheckTransactionHours(QStringLiteral("BAD"), QTime(9, 0), kFriday), zdb::DbError);
}

TEST_F(Guards, ServerTimeIsTheServersClock)
{
    const QTime server = QTime::fromString(db->value(QStringLiteral("SELECT CURTIME()")), QStringLiteral("HH:mm:ss"));
    const QTime read = ServerTimeOfDay();
    ASSERT_TRUE(read.isValid());
    // The two clock reads happen one after the other, so a few seconds between them are allowed.
    EXPECT_LE(std::abs(server.secsTo(read)), 5);
}

// Cash closing: where the date stands against the last closing, the mode,
// the message kind; the answer and which warning (if any) comes up.
enum class Shown { None, NotClosed, ClosedTransaction, ClosedPlain };

// Result and warning are separate columns because they vary independently: m1_closed_kind2 answers
// true and still warns.
struct CashCase {
    const char* name;
    // 1 means the date is past the last closing and the day is still open, 0 that this very day is
    // closed, and -1 that the date lies before the last closing.
    int daysAfterClosing;  // date minus last closing date
    // Mode 1 asks whether the day is closed, mode 2 whether it is still open. Mode 3 stands for a
    // value outside these two.
    int mode;
    // 0 stays silent, 1 warns when the day is not closed, 2 warns when it is closed.
    int kind;
    bool result;
    Shown shown;
};

class CashClosing : public Guards, public ::testing::WithParamInterface<CashCase> {};

TEST_P(CashClosing, AnswersAndWarnsByModeAndKind)
{
    const CashCase& c = GetParam();
    const QDate closing(2024, 3, 14);
    // With the closing on 14 March, an offset of 1 gives 15 March and -1 gives 13 March.
    const QDate date = closing.addDays(c.daysAfterClosing);
    setParam(QStringLiteral("SYS_AKTIF_TUTUP_KAS"), QStringLiteral("YA"));
    // The office code is appended to the key and the date is stored as text, day first.
    setParam(QStringLiteral("SYS_TANGGAL_TUTUP_KAS001"), QStringLiteral("14/03/2024"));
    EXPECT_EQ(CheckCashClosingState(QStringLiteral("001"), c.mode, c.kind, date), c.result);

    // Both warnings share these two lines: the closing date is spelled out, and the tested date
    // goes through LongDateId because it varies by case.
    const QString lines = QStringLiteral("\r\nTanggal Tutup Kas Teller Terakhir Tanggal 14 Maret 2024\r\nTanggal System ")
        + LongDateId(date);
    QStringList expected;
    switch (c.shown) {
    case Shown::None: break;
    case Shown::NotClosed: expected << QStringLiteral("Maaf,System belum melakukan Proses Tutup Kas Teller...!") + lines; break;
    // The closed warning ends differently by mode: mode 1 says the transaction cannot go on, mode
    // 2 just that one cannot go on.
    case Shown::ClosedTransaction:
        expected << QStringLiteral("Maaf,System sudah melakukan Proses Tutup Kas Teller...!") + lines
                + QStringLiteral("\r\nTidak dapat melanjutkan transaksi...!");
        break;
    case Shown::ClosedPlain:
        expected << QStringLiteral("Maaf,System sudah melakukan Proses Tutup Kas Teller...!") + lines
                + QStringLiteral("\r\nTidak dapat melanjutkan...!");
        break;
    }
    // For Shown::None the expected list is empty, so this also proves that nothing came up.
    EXPECT_EQ(answers.messageTexts(), expected);
}

// A date before the last closing answers false in both modes, so mode 2 is not simply the opposite
// of mode 1: at -1 neither is true. An unknown mode gives false without a message even on a closed
// day.
INSTANTIATE_TEST_SUITE_P(
    ByModeAndKind, CashClosing,
    ::testing::Values(
        CashCase{"m1_open_kind0", 1, 1, 0, false, Shown::None},
        CashCase{"m1_open_kind1", 1, 1, 1, false, Shown::NotClosed},
        CashCase{"m1_open_kind2", 1, 1, 2, false, Shown::None},
        CashCase{"m1_closed_kind0", 0, 1, 0, true, Shown::None},
        CashCase{"m1_closed_kind1", 0, 1, 1, true, Shown::None},
        CashCase{"m1_closed_kind2", 0, 1, 2, true, Shown::ClosedTransaction},
        CashCase{"m1_before_kind2", -1, 1, 2, false, Shown::None},
        CashCase{"m2_open_kind1", 1, 2, 1, true, Shown::NotClosed},
        CashCase{"m2_open_kind2", 1, 2, 2, true, Shown::None},
        CashCase{"m2_closed_kind1", 0, 2, 1, false, Shown::None},
        CashCase{"m2_closed_kind2", 0, 2, 2, false, Shown::ClosedPlain},
        CashCase{"m2_before_kind1", -1, 2, 1, false, Shown::None},
        CashCase{"m3_closed", 0, 3, 2, false, Shown::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Guards, CashClosingOffOrWithoutOfficeIsSilentlyFalse)
{
    // The closing date equals the tested date, so with the feature switched on, mode 1 would
    // answer true; a false below therefore comes from the switch.
    setParam(QStringLiteral("SYS_TANGGAL_TUTUP_KAS001"), QStringLiteral("15/03/2024"));
    setParam(QStringLiteral("SYS_AKTIF_TUTUP_KAS"), QStringLiteral("TIDAK"));
    for (int mode : {1, 2})
        for (int kind : {0, 1, 2})
            EXPECT_FALSE(CheckCashClosingState(QStringLiteral("001"), mode, kind, kFriday));
    // Switched on again so that the blank office code is the one remaining reason for a false.
    setParam(QStringLiteral("SYS_AKTIF_TUTUP_KAS"), QStringLiteral("YA"));
    EXPECT_FALSE(CheckCashClosingState(QStringLiteral(" "), 1, 2, kFriday));
    EXPECT_TRUE(answers.messages().empty());

    // No date: the business date, which is the closing date here.
    SystemDate = kFriday;
    EXPECT_TRUE(CheckCashClosingState(QStringLiteral("001"), 1, 0));
    // Saturday is one day past the closing of the 15th, so mode 2, which asks for an open day, now
    // answers true.
    SystemDate = kSaturday;
    EXPECT_TRUE(CheckCashClosingState(QStringLiteral("001"), 2, 0));
}

TEST_F(Guards, HolidaysFromWeekendSettingsAndTables)
{
    // Both tables are emptied first, so that a listed day left from elsewhere cannot turn one of
    // the tested dates into a holiday.
    db->exec(QStringLiteral("DELETE FROM %1.hari_libur").arg(DbName));
    db->exec(QStringLiteral("DELETE FROM %1.hari_libur_tolu").arg(DbName));
    // YA means that transactions run on that weekday, so the day does not count as a holiday.
    setParam(QStringLiteral("SYS_TRANSAKSI_MINGGU"), QStringLiteral("YA"));
    setParam(QStringLiteral("SYS_TRANSAKSI_SABTU"), QStringLiteral("YA"));
    EXPECT_FALSE(IsHoliday(kSunday));
    EXPECT_FALSE(IsHoliday(kSaturday));
    EXPECT_FALSE(IsHoliday(kFriday));

    setParam(QStringLiteral("SYS_TRANSAKSI_MINGGU"), QStringLiteral("TIDAK"));
    EXPECT_TRUE(IsHoliday(kSunday));
    // The weekend setting applies to the programme question as well, unlike the listed days
    // further down.
    EXPECT_TRUE(IsProgrammeHoliday(kSunday));
    // Saturday's own setting is still YA, which shows that the two weekend days are decided
    // separately.
    EXPECT_FALSE(IsHoliday(kSaturday));
    setParam(QStringLiteral("SYS_TRANSAKSI_SABTU"), QStringLiteral("TIDAK"));
    EXPECT_TRUE(IsHoliday(kSaturday));

    // Listed days: each table for its own question.
    db->exec(QStringLiteral("INSERT INTO %1.hari_libur (tgl, keterangan) VALUES ('2024-03-11', 'NYEPI')").arg(DbName));
    db->exec(QStringLiteral("INSERT INTO %1.hari_libur_tolu (tgl, keterangan) VALUES ('2024-03-12', 'LIBUR PROGRAM')").arg(DbName));
    EXPECT_TRUE(IsHoliday(QDate(2024, 3, 11)));
    EXPECT_FALSE(IsHoliday(QDate(2024, 3, 12)));
    EXPECT_FALSE(IsProgrammeHoliday(QDate(2024, 3, 11)));
    EXPECT_TRUE(IsProgrammeHoliday(QDate(2024, 3, 12)));
    EXPECT_TRUE(answers.messages().empty());
}

TEST_F(Guards, DetailAccountCheckNamesTheLabel)
{
    // One general account (G) and one detail account (D), the two kinds that the check has to tell
    // apart.
    db->exec(QStringLiteral("REPLACE INTO %1.perkiraan (kode_perk, nama_perk, g_or_d) VALUES ('G1', 'KAS', 'G'), ('D1', 'KAS TELLER', 'D')")
                 .arg(DbName));
    EXPECT_TRUE(CheckDetailGLAccount(QStringLiteral("D1"), QStringLiteral("Kas")));
    EXPECT_TRUE(answers.messages().empty());

    // The quote in the code must reach the lookup as plain text: the expected outcome is "not
    // found", not a failed statement.
    EXPECT_FALSE(CheckDetailGLAccount(QStringLiteral("NOPE'1"), QStringLiteral("Kas")));
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Kode Perkiraan Kas tidak ada di Master Perkiraan !")});
    // Clears the log so that the next comparison sees just its own message.
    answers.clear();

    // G1 exists but is a general account, so the refusal carries a different reason from that for
    // a missing code.
    EXPECT_FALSE(CheckDetailGLAccount(QStringLiteral("G1"), QStringLiteral("Kas")));
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Definisi Kode Perkiraan Kas ada di Level general !")});
}

// At 23:30 UTC it is already 06:30 of the next day in Jakarta: the
// program's own clock (the print's footer) and every session it opens (the
// main and report connections and a worker's) stamp the bank's day and time,
// whatever the machine's zone.
TEST_F(Guards, TimesAreTheBanksAtAnyHour)
{
    // Kept so that the end of the test can bring back the clock that was in force.
    const QDateTime before = zdb::SessionClock();
    ztest::setBankClock(QDateTime(QDate(2026, 12, 16), QTime(6, 30)));
    // The bank's zone is seven hours ahead of UTC: 06:30 on the 16th less seven hours is 23:30 on
    // the 15th.
    EXPECT_EQ(BankNow().toUTC(), QDateTime(QDate(2026, 12, 15), QTime(23, 30), Qt::UTC));
    EXPECT_EQ(BankNow().date(), QDate(2026, 12, 16));
    EXPECT_EQ(BankNow().time().toString(QStringLiteral("HH:mm")), QStringLiteral("06:30"));
    EXPECT_TRUE(StandardReportParameters().value(QStringLiteral("cFooter")).toString().endsWith(QStringLiteral(" 06:30:00")))
        << StandardReportParameters().value(QStringLiteral("cFooter")).toString().toStdString();

    // Reads the day from CURDATE(), the time from NOW() and the day again from the bank's own
    // get_tgl(), so that all three have to agree. The time stops at minutes, so seconds spent
    // between the steps do not matter.
    const QString stamp = QStringLiteral("SELECT CONCAT(CURDATE(), ' ', DATE_FORMAT(NOW(), '%H:%i'), ' ', %1.get_tgl())").arg(DbName);
    // The same statement runs on whichever connection is passed, so the results can be compared
    // with one expected text.
    auto read = [&](zdb::SqlConnection& c) {
        zdb::SqlQuery q(&c, stamp);
        q.openOrThrow();
        return q.value(0, 0).toString();
    };
    const QString expected = QStringLiteral("2026-12-16 06:30 2026-12-16");
    EXPECT_EQ(read(dm_qln1->MyCon2), expected);
    // Connects only if the report connection is not open yet; the bank clock is then applied to it
    // before the read.
    ASSERT_TRUE(dm_qln1->MyConReport.isConnected() || dm_qln1->MyConReport.connect());
    ztest::resumeBankClock(dm_qln1->MyConReport);
    EXPECT_EQ(read(dm_qln1->MyConReport), expected);
    QString onWorker;
    // No clock call is made for the worker's connection, so its session has to carry the bank's
    // time from its opening.
    const WorkOutcome o = RunOnWorker([&](zdb::SqlConnection& c, WorkProgress&) { onWorker = read(c); }, {});
    // Checked before the value, because a failed run leaves onWorker empty and the error text
    // tells more.
    EXPECT_TRUE(o.ok) << o.error.toStdString();
    EXPECT_EQ(onWorker, expected);

    // The clock is put back first and then applied to the two open connections, which would
    // otherwise keep the test's time for later tests.
    zdb::SetSessionClock(before);
    ztest::resumeBankClock(dm_qln1->MyCon2);
    ztest::resumeBankClock(dm_qln1->MyConReport);
}

}  // namespace
