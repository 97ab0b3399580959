// Goal: the four monitors show what the server holds and nothing more: the
// savings month end per branch on the chosen month's last day (any date
// moves there, 15 February of a leap year to the 29th), the jobs not done
// in queue order, the events of the configured main schema, the month-end
// steps of the chosen month with the unfinished ones bold. Method: rows
// written straight into the tables the server-side work fills.
#include "core/MenuCommands.h"
#include "security/MonitorEOM.h"
#include "security/MonitorEOMTabungan.h"
#include "security/MonitorEVENT.h"
#include "security/MonitorJOBTODO.h"
#include "security/SecurityMenu.h"
#include "tests/security/SecurityFixture.h"

#include <QFont>

namespace {

TEST(MonitorRules, MonthEndAndRowMarks)
{
    // 2024 is a leap year, so February ends on the 29th, in 2023 on the 28th. A date that is
    // already the last of its month stays where it is.
    EXPECT_EQ(MonthEndOf(QDate(2024, 2, 15)), QDate(2024, 2, 29));
    EXPECT_EQ(MonthEndOf(QDate(2023, 2, 1)), QDate(2023, 2, 28));
    EXPECT_EQ(MonthEndOf(QDate(2024, 12, 31)), QDate(2024, 12, 31));
    EXPECT_TRUE(EomStepUnfinished(QVariant()));  // no record count
    // The limit is exactly 100 without rounding: 99.5 percent is still unfinished, and so is a
    // step that has no percentage at all.
    EXPECT_TRUE(EomStepUnfinished(QVariant(99.5)));
    EXPECT_FALSE(EomStepUnfinished(QVariant(100.0)));
    // A row is late when the first time lies after the second, so 14:00 against 13:59 is late and
    // 13:00 is not. An invalid first time is read as 00:00:00, which is not after 00:00:01.
    EXPECT_TRUE(EventRowLate(QTime(14, 0), QTime(13, 59)));
    EXPECT_FALSE(EventRowLate(QTime(13, 0), QTime(13, 59)));
    EXPECT_FALSE(EventRowLate(QTime(), QTime(0, 0, 1)));  // never ran: midnight
}

class Monitors : public ::testing::Test {
protected:
    // The menu items must be registered before withScreen() can open a screen by its item name;
    // once for the whole suite is enough.
    static void SetUpTestSuite() { RegisterSecurityMenuCommands(); }
    void SetUp() override
    {
        sectest::loadBank();
        db = &ztest::testDb();
        for (const char* t : {"sys_jobtodo", "wuxo_monitor_eom"})
            db->exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(t)));
        // Only the rows these tests add are removed, known by their MON account numbers. That also
        // frees their fixed ids for another insert on a repeated run.
        db->exec(QStringLiteral("DELETE FROM %1.tabtrans WHERE no_rekening LIKE 'MON%'").arg(DbName));
    }
    void TearDown() override { sectest::restoreSession(); }

    // The screen type cannot be deduced from a lambda, so each call names it. The body runs while
    // the screen is open, and the screen must not be used after it returns.
    template <typename Screen>
    void withScreen(const char* item, const std::function<void(Screen&)>& body)
    {
        sectest::runFromMenu<Screen>(answers, item, body);
    }
    // Returns the values in the order of the query's rows, so one comparison covers content, count
    // and order. NULL becomes an empty string.
    static QStringList column(const zdb::SqlQuery& q, const char* field)
    {
        QStringList out;
        for (int r = 0; r < q.rowCount(); ++r)
            out << q.value(r, q.fieldIndex(QString::fromLatin1(field))).toString();
        return out;
    }

    ztest::TestDb* db = nullptr;
    ztest::ScriptedAnswers answers;
};

TEST_F(Monitors, SavingsMonthEndCountsPerBranchOnTheMonthsLastDay)
{
    // Branch 001 (offices 001 and 002): three month-end rows on 29 Feb; branch
    // 010: one, plus rows of other kinds and days that do not count.
    db->exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, kode_kantor) VALUES "
                            "(990001, '2024-02-29', 'MON1', '101', '001'), (990002, '2024-02-29', 'MON2', '205', '002'), "
                            "(990003, '2024-02-29', 'MON3', '101', '002'), (990004, '2024-02-29', 'MON4', '101', '010'), "
                            "(990005, '2024-02-29', 'MON5', '100', '010'), (990006, '2024-02-28', 'MON6', '101', '001')")
                 .arg(DbName));
    // Must be set before the screen opens, because the date picker starts from it: 15 February
    // 2024 becomes the 29th.
    SystemDate = QDate(2024, 2, 15);
    withScreen<Tfr_MonitorEOMTabungan>("Mfr_MonitorEOMTabungan", [&](Tfr_MonitorEOMTabungan& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Monitor EOM Tabungan"));
        EXPECT_EQ(f.DateTimePicker1->date(), QDate(2024, 2, 29));
        EXPECT_EQ(column(f.MyQEOMTAB, "kode_kantor"), (QStringList{"001", "010"}));
        // Rows 990001 to 990003 add up to 3 for branch 001, although two of them belong to office
        // 002. Branch 010 keeps only 990004: 990005 has transaction code 100, which is not
        // counted.
        EXPECT_EQ(column(f.MyQEOMTAB, "total"), (QStringList{"3", "1"}));
        EXPECT_EQ(f.LblRecord->text(), QStringLiteral("Record Count : 2"));
        f.DateTimePicker1->setDate(QDate(2024, 2, 10));
        f.bt_refresh->click();
        EXPECT_EQ(f.DateTimePicker1->date(), QDate(2024, 2, 29));
        // 3 March leads to the last day of March, where no rows were written, so the result is
        // empty and the counter shows 0.
        f.DateTimePicker1->setDate(QDate(2024, 3, 3));
        f.bt_refresh->click();
        EXPECT_EQ(f.LblRecord->text(), QStringLiteral("Record Count : 0"));
    });
}

TEST_F(Monitors, JobQueueShowsPendingJobsInOrder)
{
    // Inserted as 7, 3, 5 so that the order 3, 7 must come from the query. Any state other than
    // done keeps a job in the list: 0 and 2 are shown, 1 is not.
    db->exec(QStringLiteral("INSERT INTO %1.sys_jobtodo (id, modul, job_todo, is_done, created) VALUES "
                            "(7, 'TAB', 'CALL a()', 0, NOW()), (3, 'KRE', 'CALL b()', 2, NOW()), (5, 'DEP', 'CALL c()', 1, NOW())")
                 .arg(DbName));
    withScreen<Tfr_MonitorJOBTODO>("Mfr_MonitorJOBTODO", [&](Tfr_MonitorJOBTODO& f) {
        EXPECT_EQ(column(f.MyQJOBTODO, "id"), (QStringList{"3", "7"}));
        EXPECT_EQ(f.LblRecord->text(), QStringLiteral("Record Count : 2"));
        db->exec(QStringLiteral("UPDATE %1.sys_jobtodo SET is_done=1 WHERE id=3").arg(DbName));
        f.bt_refresh->click();
        EXPECT_EQ(column(f.MyQJOBTODO, "id"), (QStringList{"7"}));
    });
}

// The runner's outcomes as the monitor shows them: a row it refused and a
// job whose call failed stay in the list, each with why.
TEST_F(Monitors, JobQueueShowsWhyTheRunnerRefusedOrFailedAJob)
{
    db->exec(QStringLiteral("INSERT INTO %1.sys_jobtodo (modul, job_todo, created) VALUES "
                            "('OPJ', 'GRANT ALL ON *.* TO x', NOW()), ('TAB', 'CALL sp_posting_jurnal_tab(\"TAB\", 0)', NOW())")
                 .arg(DbName));
    // Of the two rows only the CALL is tried; the GRANT is refused before any attempt, which
    // matches the attempts of 0 and 1 checked below.
    EXPECT_EQ(ztest::runJobs(), 1);
    withScreen<Tfr_MonitorJOBTODO>("Mfr_MonitorJOBTODO", [&](Tfr_MonitorJOBTODO& f) {
        EXPECT_EQ(column(f.MyQJOBTODO, "modul"), (QStringList{"OPJ", "TAB"}));
        // A refused row gets the state 3, while a job whose call failed stays at 0 and so remains
        // pending, with one attempt counted.
        EXPECT_EQ(column(f.MyQJOBTODO, "is_done"), (QStringList{"3", "0"}));
        EXPECT_EQ(column(f.MyQJOBTODO, "attempts"), (QStringList{"0", "1"}));
        // 1644 is the MySQL error number for a condition raised with SIGNAL, so the text after it
        // comes from the called procedure.
        EXPECT_EQ(column(f.MyQJOBTODO, "last_error"),
                  (QStringList{"Ditolak: bukan satu perintah CALL sebuah prosedur", "Gagal (1644): Transaksi tabungan 0 tidak ada...!"}));
        EXPECT_EQ(f.LblRecord->text(), QStringLiteral("Record Count : 2"));
    });
}

TEST_F(Monitors, EventMonitorReadsTheConfiguredSchema)
{
    // The events are created disabled, so they are listed but never fire. IF NOT EXISTS accepts
    // one left by an interrupted run.
    db->exec(QStringLiteral("CREATE EVENT IF NOT EXISTS %1.ev_harian ON SCHEDULE EVERY 1 DAY DISABLE DO SELECT 1").arg(DbName));
    db->exec(QStringLiteral("CREATE EVENT IF NOT EXISTS %1.ev_menit ON SCHEDULE EVERY 5 MINUTE DISABLE DO SELECT 1").arg(DbName));
    withScreen<Tfr_MonitorEVENT>("Mfr_MonitorEVENT", [&](Tfr_MonitorEVENT& f) {
        // The job runner's event (every second) comes first.
        EXPECT_EQ(column(f.MyQEVENT, "EVENT_NAME"), (QStringList{"ev_jobtodo", "ev_menit", "ev_harian"}));
        EXPECT_EQ(column(f.MyQEVENT, "EVENT_SCHEMA").value(0), DbName);
    });
    // SetUp() does not clear events, so they are dropped here; left behind, they would show up in
    // later event lists.
    db->exec(QStringLiteral("DROP EVENT IF EXISTS %1.ev_harian").arg(DbName));
    db->exec(QStringLiteral("DROP EVENT IF EXISTS %1.ev_menit").arg(DbName));
}

TEST_F(Monitors, MonthEndProgressOfTheChosenMonthUnfinishedBold)
{
    // The rows are given out of order, and the February one shares id 1 with a March row, so both
    // the sorting by id and the filter on the month are put to the test.
    db->exec(QStringLiteral("INSERT INTO %1.wuxo_monitor_eom (id, bulan, tahun, step_eom, progress, jml_record, last_update) VALUES "
                            "(2, '03', '2024', 'Bunga Tabungan', 1500, 3000, '2024-03-31 21:00:05'), "
                            "(1, '03', '2024', 'Tutup Kas', 10, 10, '2024-03-31 20:00:00'), "
                            "(3, '03', '2024', 'Kredit', 0, 0, NULL), (1, '02', '2024', 'Lain', 1, 1, NULL)")
                 .arg(DbName));
    SystemDate = QDate(2024, 3, 31);
    withScreen<Tfr_MonitorEOM>("Mfr_MonitorEOM", [&](Tfr_MonitorEOM& f) {
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.Timer1->interval(), 2000);
        EXPECT_EQ(column(f.MyQMonitorEOM, "step_eom"), (QStringList{"Tutup Kas", "Bunga Tabungan", "Kredit"}));
        EXPECT_EQ(column(f.MyQMonitorEOM, "progress_t").value(1), QStringLiteral("1,500"));
        // 10 of 10 records give 100 and 1500 of 3000 give 50. With 0 records there is no
        // percentage, so the text is empty and the row counts as unfinished, hence bold below.
        EXPECT_EQ(column(f.MyQMonitorEOM, "jml_gauge_t"), (QStringList{"100", "50", ""}));
        EXPECT_EQ(column(f.MyQMonitorEOM, "last_update_t").value(0), QStringLiteral("31-03-2024 20:00:00"));
        auto* m = f.DBGrid1->model();
        auto bold = [&](int row) { return m->data(m->index(row, 1), Qt::FontRole).value<QFont>().bold(); };
        EXPECT_FALSE(bold(0));
        EXPECT_TRUE(bold(1));
        EXPECT_TRUE(bold(2));
        // A change of month takes effect at the next tick.
        f.sBulan->setCurrentIndex(1);
        // Fires the timer's signal at once instead of waiting the 2000 milliseconds. List index 1
        // is February, as the list counts from 0, so only the step "Lain" remains.
        QMetaObject::invokeMethod(f.Timer1, "timeout");
        EXPECT_EQ(column(f.MyQMonitorEOM, "step_eom"), (QStringList{"Lain"}));
    });
}

}  // namespace
