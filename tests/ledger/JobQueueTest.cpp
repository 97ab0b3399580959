// Goal: a queued job that meets a lock is not lost and never holds the
// queue: a lock held elsewhere over several passes, or a deadlock, uses up
// no attempt -- the job waits out a growing pause while the other jobs run,
// and runs once when the lock goes; the runner waits for a lock a few
// seconds at most; a job given up after its attempts runs again from "Monitor
// SYSTEM JOB TO DO" by a user who holds the right, once, logged with his
// name; a server killed in the middle of a pass leaves every job done or
// pending, none half-done, none counted as tried.
// Method: the offices' shares of March's income-tax estimate, queued for
// posting through the tax screen ("Proses All Jurnal", approved); another
// workstation holds a share's row (a locking read in an open transaction),
// or the ledger account its journal books and then the share (a deadlock);
// the runner's pass (the procedure its event calls) runs on the session's
// clock, moved on past each pause; rows, journals and the queue read back,
// and the books agree after every test.
#include "core/QueueRows.h"
#include "security/MonitorJOBTODO.h"
#include "security/SecurityMenu.h"
#include "tests/ledger/TaxEstimateFixture.h"
#include "tests/support/BooksAgree.h"
#include "tests/support/ServerKill.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>
#include <QTimeZone>
#include <future>

using namespace ledgertest;

namespace {

class JobQueue : public TaxEstimate {
protected:
    static void SetUpTestSuite()
    {
        TaxEstimate::SetUpTestSuite();
        RegisterSecurityMenuCommands();
    }
    void SetUp() override
    {
        TaxEstimate::SetUp();
        exec(QStringLiteral("DELETE FROM %1.user_log WHERE kd_menu = 'fr_MonitorJOBTODO'").arg(DbSecurity));
        exec(QStringLiteral("CALL %1.sp_proses_taksiran_pajak('2024-03-31')").arg(DbName));
        clockAt(kEvening);
    }
    void TearDown() override
    {
        exec(QStringLiteral("DELETE FROM %1.parameter WHERE id = 'JOBTODO_TUNGGU_KUNCI'").arg(DbName));
        ztest::testDb().other().rollback();
        ztest::resumeBankClock(dm_qln1->MyCon2);
        TaxEstimate::TearDown();
    }
    // The main session's clock, which the runner's pass reads (NOW()).
    static void clockAt(const QDateTime& t)
    {
        exec(QStringLiteral("SET timestamp = %1").arg(t.toSecsSinceEpoch()));
    }
    // The bank's local time on the day (the sessions' zone).
    static QDateTime bankTime(const QDate& d, const QTime& t) { return QDateTime(d, t, QTimeZone("Asia/Jakarta")); }
    // The share of an office, and its posting job queued from the screen.
    static QString share(const char* office)
    {
        return value(QStringLiteral("SELECT id FROM %1.taksiran_pajak WHERE tgl_laporan = '2024-03-31' AND kode_kantor = '%2'")
                         .arg(DbName, QString::fromLatin1(office)));
    }
    void queueAllShares()
    {
        withScreen([&](Tfr_TaksiranPajakPenghasilan& f) {
            answers.clear();
            answers.nextQuestion(true);
            approveHere(answers, "spvgl", QStringLiteral("taksiran maret"));
            click(f, "bt_prosesjurnal");
        });
    }
    // "office|is_done|attempts|waits" of every job, oldest first.
    static QStringList queue()
    {
        return rows(QStringLiteral("SELECT CONCAT_WS('|', t.kode_kantor, j.is_done, j.attempts, j.waits) FROM %1.sys_jobtodo j "
                                   "JOIN %1.taksiran_pajak t ON j.job_todo = CONCAT('CALL `sp_posting_jurnal_PTP`(\"PTP\",', t.id, ')') "
                                   "ORDER BY j.id")
                        .arg(DbName));
    }
    static QString jobOf(const char* office)
    {
        return value(QStringLiteral("SELECT id FROM %1.sys_jobtodo WHERE job_todo = CONCAT('CALL `sp_posting_jurnal_PTP`(\"PTP\",', %2, ')')")
                         .arg(DbName, share(office)));
    }
    // The offices whose share's journal stands, one line each: "office:n".
    static QStringList journals()
    {
        return rows(QStringLiteral("SELECT CONCAT(kode_kantor, ':', COUNT(*)) FROM %1.transaksi_master WHERE modul_id_source = 'PTP' "
                                   "GROUP BY kode_kantor ORDER BY kode_kantor")
                        .arg(DbName));
    }
    // One pass of the runner, and how long it took.
    static qint64 timedPass()
    {
        QElapsedTimer t;
        t.start();
        ztest::runJobs();
        return t.elapsed();
    }
    // One pass of the runner on a workstation of its own, started now: its
    // failure once it ends (empty when it ran). waitForLock() returns once
    // the pass waits for a row lock (false when it did not within seconds).
    class PassElsewhere {
    public:
        PassElsewhere()
            : done_(std::async(std::launch::async, [this] {
                  zdb::SqlConnection runner(QStringLiteral("ztest_runner"));
                  ztest::testDb().configure(runner);
                  if (!runner.connect()) {
                      id_.set_value(QString());
                      return QStringLiteral("no connection");
                  }
                  zdb::SqlQuery q(&runner, QStringLiteral("SELECT CONNECTION_ID()"));
                  id_.set_value(q.open() && !q.isEmpty() ? q.value(0, 0).toString() : QString());
                  const bool ok = runner.run(QStringLiteral("CALL %1.sp_jobtodo_jalankan(30)").arg(DbName));
                  return ok ? QString() : runner.lastError().text();
              }))
        {
        }
        // The pass's statement has run for a second: its one job, or the
        // jobs before it, done in milliseconds, it waits for the lock (the
        // account's own threads are all the program's account may see).
        bool waitForLock()
        {
            const QString thread = id_.get_future().get();
            QElapsedTimer waited;
            waited.start();
            while (waited.elapsed() < 5000) {
                if (value(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = %1 AND TIME_MS > 1000 "
                                         "AND COMMAND = 'Query'")
                              .arg(thread.isEmpty() ? QStringLiteral("0") : thread))
                    == u"1")
                    return true;
                QThread::msleep(50);
            }
            return false;
        }
        QString end() { return done_.get(); }

    private:
        std::promise<QString> id_;
        std::future<QString> done_;
    };
    const QDateTime kEvening = bankTime(QDate(2024, 3, 31), QTime(17, 0));
};

}  // namespace

// The probe of the runner that gave up a job after three lock waits: March's
// share of office 001 held by another workstation over four passes.
TEST_F(JobQueue, ALockHeldOverSeveralPassesUsesUpNoAttemptAndTheJobRunsOnceItGoes)
{
    queueAllShares();
    ASSERT_EQ(queue(), (QStringList{"001|0|0|0", "002|0|0|0", "010|0|0|0"}));
    zdb::SqlConnection& other = ztest::testDb().other();
    ASSERT_TRUE(other.run(QStringLiteral("START TRANSACTION")));
    ASSERT_TRUE(other.run(QStringLiteral("SELECT id FROM %1.taksiran_pajak WHERE id = %2 FOR UPDATE").arg(DbName, share("001"))));

    // The held job waits a few seconds, then gives way; the other offices'
    // jobs run meanwhile.
    EXPECT_LT(timedPass(), 8000);
    EXPECT_EQ(queue(), (QStringList{"001|0|0|1", "002|1|1|0", "010|1|1|0"}));
    EXPECT_EQ(journals(), (QStringList{"002:1", "010:1"}));
    const QString job = jobOf("001");
    auto job001 = [&](const char* columns) {
        return value(QStringLiteral("SELECT CONCAT_WS('|', %1) FROM %2.sys_jobtodo WHERE id = %3").arg(QString::fromLatin1(columns), DbName, job));
    };
    EXPECT_EQ(job001("next_try"), QStringLiteral("2024-03-31 17:00:02"));
    EXPECT_TRUE(job001("last_error").startsWith(QStringLiteral("Tertunda (1205): Lock wait timeout exceeded")))
        << job001("last_error").toStdString();

    // Within its pause the job is left alone: the pass is quick.
    EXPECT_LT(timedPass(), 2000);
    EXPECT_EQ(job001("waits, next_try"), QStringLiteral("1|2024-03-31 17:00:02"));
    // Past it, the lock still held: the pause doubles each time.
    clockAt(kEvening.addSecs(2));
    timedPass();
    EXPECT_EQ(job001("is_done, attempts, waits, next_try"), QStringLiteral("0|0|2|2024-03-31 17:00:06"));
    clockAt(kEvening.addSecs(6));
    timedPass();
    EXPECT_EQ(job001("is_done, attempts, waits, next_try"), QStringLiteral("0|0|3|2024-03-31 17:00:14"));
    EXPECT_EQ(journals(), (QStringList{"002:1", "010:1"}));

    // The lock goes: the job runs, once.
    ASSERT_TRUE(other.rollback());
    clockAt(kEvening.addSecs(14));
    EXPECT_EQ(ztest::runJobs(), 0);
    EXPECT_EQ(queue(), (QStringList{"001|1|1|3", "002|1|1|0", "010|1|1|0"}));
    EXPECT_EQ(job001("last_error, next_try"), QString());
    clockAt(kEvening.addSecs(600));
    EXPECT_EQ(ztest::runJobs(), 0);
    EXPECT_EQ(journals(), (QStringList{"001:1", "002:1", "010:1"}));
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(d.debet) FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
                                   "WHERE m.modul_id_source = 'PTP' AND d.kode_perk = '5010102'")
                        .arg(DbName)),
              QStringLiteral("100.01"));
}

// A job taken away while the pass is busy with an earlier one (a posting
// that took its journal over deletes its pending job) is not run when the
// pass reaches it, although the pass read it among the pending jobs before.
TEST_F(JobQueue, AJobRemovedWhileThePassRunsAnEarlierOneIsNotRun)
{
    queueAllShares();
    ASSERT_EQ(queue(), (QStringList{"001|0|0|0", "002|0|0|0", "010|0|0|0"}));
    zdb::SqlConnection& other = ztest::testDb().other();
    ASSERT_TRUE(other.run(QStringLiteral("START TRANSACTION")));
    ASSERT_TRUE(other.run(QStringLiteral("SELECT id FROM %1.taksiran_pajak WHERE id = %2 FOR UPDATE").arg(DbName, share("001"))));
    setParam(QStringLiteral("JOBTODO_TUNGGU_KUNCI"), QStringLiteral("10"));
    PassElsewhere pass;
    ASSERT_TRUE(pass.waitForLock());
    // While the pass waits on 001's share: 002's job goes, 001's lock goes.
    exec(QStringLiteral("DELETE FROM %1.sys_jobtodo WHERE id = %2").arg(DbName, jobOf("002")));
    ASSERT_TRUE(other.rollback());
    EXPECT_EQ(pass.end(), QString());
    EXPECT_EQ(queue(), (QStringList{"001|1|1|0", "010|1|1|0"}));
    EXPECT_EQ(journals(), (QStringList{"001:1", "010:1"}));
}

// The growing pause stops growing at five minutes: a lock held through a
// month-end run costs the job no more than a few minutes of delay once it
// goes.
TEST_F(JobQueue, ThePauseDoublesUpToFiveMinutes)
{
    // The runner's lock wait at its least, one second: ten passes meet the lock.
    setParam(QStringLiteral("JOBTODO_TUNGGU_KUNCI"), QStringLiteral("1"));
    queueAllShares();
    const QString job = jobOf("001");
    zdb::SqlConnection& other = ztest::testDb().other();
    ASSERT_TRUE(other.run(QStringLiteral("START TRANSACTION")));
    ASSERT_TRUE(other.run(QStringLiteral("SELECT id FROM %1.taksiran_pajak WHERE id = %2 FOR UPDATE").arg(DbName, share("001"))));
    QDateTime at = kEvening;
    QStringList pauses;
    for (int pass = 0; pass < 10; ++pass) {
        clockAt(at);
        ztest::runJobs();
        const QDateTime next = QDateTime::fromSecsSinceEpoch(
            value(QStringLiteral("SELECT UNIX_TIMESTAMP(next_try) FROM %1.sys_jobtodo WHERE id = %2").arg(DbName, job)).toLongLong());
        pauses << QString::number(at.secsTo(next));
        at = next;
    }
    EXPECT_EQ(pauses, (QStringList{"2", "4", "8", "16", "32", "64", "128", "256", "300", "300"}));
    ASSERT_TRUE(other.rollback());
    clockAt(at);
    EXPECT_EQ(ztest::runJobs(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', is_done, attempts, waits) FROM %1.sys_jobtodo WHERE id = %2").arg(DbName, job)),
              QStringLiteral("1|1|10"));
}

// A deadlock: another workstation holds the tax expense account (a posting
// of its own, which has already written rows) and then asks for the share
// the job has locked; the server rolls the job back (the smaller of the
// two). The job uses up no attempt and runs once afterwards.
TEST_F(JobQueue, ADeadlockedJobIsTriedAgainWithoutUsingUpAnAttempt)
{
    queueAllShares();
    exec(QStringLiteral("DELETE FROM %1.sys_jobtodo WHERE id <> %2").arg(DbName, jobOf("001")));
    exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.uji_posting_lain (n INT PRIMARY KEY)").arg(DbName));
    exec(QStringLiteral("DELETE FROM %1.uji_posting_lain").arg(DbName));
    const auto dropScratch = qScopeGuard([] { exec(QStringLiteral("DROP TABLE IF EXISTS %1.uji_posting_lain").arg(DbName)); });
    zdb::SqlConnection& other = ztest::testDb().other();
    // The other workstation's posting under way: its journal's lines built
    // (the writer's working table, as the job's), its rows written, its
    // accounts locked.
    ASSERT_TRUE(other.run(QStringLiteral("CALL %1.sp_posting_jurnal_mulai()").arg(DbName)));
    ASSERT_TRUE(other.run(QStringLiteral("START TRANSACTION")));
    ASSERT_TRUE(other.run(QStringLiteral("INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit) VALUES ('5010102', 10, 0)")));
    ASSERT_TRUE(other.run(QStringLiteral("INSERT INTO %1.uji_posting_lain SELECT seq FROM seq_1_to_200").arg(DbName)));
    ASSERT_TRUE(other.run(QStringLiteral("SELECT kode_perk FROM %1.perkiraan WHERE kode_perk = '5010102' FOR UPDATE").arg(DbName)));

    // The runner's pass on a workstation of its own: the job locks the
    // share, then waits for the account.
    PassElsewhere pass;
    ASSERT_TRUE(pass.waitForLock());
    EXPECT_TRUE(other.run(QStringLiteral("SELECT id FROM %1.taksiran_pajak WHERE id = %2 FOR UPDATE").arg(DbName, share("001"))))
        << other.lastError().text().toStdString();
    EXPECT_EQ(pass.end(), QString());
    ASSERT_TRUE(other.rollback());

    const QString job = jobOf("001");
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', is_done, attempts, waits) FROM %1.sys_jobtodo WHERE id = %2").arg(DbName, job)),
              QStringLiteral("0|0|1"));
    EXPECT_TRUE(value(QStringLiteral("SELECT last_error FROM %1.sys_jobtodo WHERE id = %2").arg(DbName, job))
                    .startsWith(QStringLiteral("Tertunda (1213): Deadlock found")));
    EXPECT_EQ(journals(), QStringList());
    clockAt(ztest::bankNow().addSecs(3600));
    EXPECT_EQ(ztest::runJobs(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', is_done, attempts, waits) FROM %1.sys_jobtodo WHERE id = %2").arg(DbName, job)),
              QStringLiteral("1|1|1"));
    EXPECT_EQ(journals(), QStringList{"001:1"});
}

// A job given up (its journal named an account the chart does not hold)
// runs again from the monitor once the setting is mended: by a user who
// holds the button's right, once for one request (a second monitor still
// showing it failed is refused by the server), logged with his name; it
// posts its journal once.
TEST_F(JobQueue, AJobGivenUpRunsAgainFromTheMonitorOnceLoggedWithTheUser)
{
    setParam(QStringLiteral("ACC_TAKSIRAN_PAJAK_PERK_HUTANG"), QStringLiteral("2990101"));
    queueAllShares();
    exec(QStringLiteral("DELETE FROM %1.sys_jobtodo WHERE id <> %2").arg(DbName, jobOf("001")));
    const QString job = jobOf("001");
    for (int pass = 0; pass < 3; ++pass)
        ztest::runJobs();
    auto state = [&] {
        return value(QStringLiteral("SELECT CONCAT_WS('|', is_done, attempts, IFNULL(rerun_by, '-'), last_error) FROM %1.sys_jobtodo "
                                    "WHERE id = %2")
                         .arg(DbName, job));
    };
    EXPECT_EQ(state(), QStringLiteral("2|3|-|Gagal (1644): Baris jurnal dengan perkiraan 2990101 tidak dapat diposting...!"));
    setParam(QStringLiteral("ACC_TAKSIRAN_PAJAK_PERK_HUTANG"), QStringLiteral("2010101"));
    EXPECT_EQ(ztest::runJobs(), 0);  // given up: the runner leaves it
    EXPECT_EQ(journals(), QStringList());

    grant("akt1", "fr_MonitorJOBTODO");
    // Without the button's right the monitor only shows the job.
    runFromMenu<Tfr_MonitorJOBTODO>(answers, "Mfr_MonitorJOBTODO", "Monitor JOBTODO", [&](Tfr_MonitorJOBTODO& f) {
        EXPECT_FALSE(f.bt_ulang->isVisible());
    });
    grant("akt1", "fr_MonitorJOBTODOUlang");
    runFromMenu<Tfr_MonitorJOBTODO>(answers, "Mfr_MonitorJOBTODO", "Monitor JOBTODO", [&](Tfr_MonitorJOBTODO& f) {
        ASSERT_TRUE(f.bt_ulang->isVisible());
        ASSERT_EQ(f.MyQJOBTODO.rowCount(), 1);
        // A second monitor, open meanwhile, still shows the job failed.
        Tfr_MonitorJOBTODO second;
        f.DBGrid1->setCurrentRow(0);
        answers.clear();
        answers.nextQuestion(true);
        f.bt_ulang->click();
        EXPECT_EQ(answers.messageTexts().value(1), QStringLiteral("Job %1 diantrikan ulang...!").arg(job));
        EXPECT_EQ(f.MyQJOBTODO.value(0, f.MyQJOBTODO.fieldIndex(QStringLiteral("is_done"))).toString(), QStringLiteral("0"));
        // The same button again: the job is no longer a failed one.
        answers.clear();
        f.bt_ulang->click();
        EXPECT_EQ(answers.messageTexts(), QStringList{"Hanya job yang gagal yang dapat dijalankan ulang...!"});
        // The second monitor's request reaches the server, which refuses it.
        second.DBGrid1->setCurrentRow(0);
        answers.clear();
        answers.nextQuestion(true);   // "Jalankan ulang job ...?"
        answers.nextQuestion(false);  // no retry of the refused save
        second.bt_ulang->click();
        EXPECT_TRUE(answers.messageTexts().join(u'\n').contains(
            QStringLiteral("Job %1 masih dalam antrian, tidak dapat dijalankan ulang...!").arg(job)))
            << answers.messageTexts().join(u'\n').toStdString();
    });
    EXPECT_EQ(state().section(u'|', 0, 2), QStringLiteral("0|0|") + LoginUserId);
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(`user`, '|', ket) FROM %1.user_log WHERE kd_menu = 'fr_MonitorJOBTODO' "
                                  "AND ket LIKE 'Jalankan ulang%'")
                       .arg(DbSecurity)),
              QStringList{QStringLiteral("akt1|Jalankan ulang job %1: CALL `sp_posting_jurnal_PTP`(\"PTP\",%2)").arg(job, share("001"))});
    EXPECT_EQ(ztest::runJobs(), 0);
    EXPECT_EQ(state().section(u'|', 0, 1), QStringLiteral("1|1"));
    EXPECT_EQ(ztest::runJobs(), 0);
    EXPECT_EQ(journals(), QStringList{"001:1"});
}

// The server killed (SIGKILL) while a pass runs: office 002's job has
// committed, office 001's waits for a lock another workstation holds. After
// the restart the first is done once, the second pending with no attempt
// counted, and the next pass runs it once. Only on a server of the test's
// own (tests/scripts/JobRunnerKillRun.sh gives its pid file); skipped on the
// shared test server.
TEST_F(JobQueue, AServerKilledInTheMiddleOfAPassLeavesEveryJobDoneOrPendingAndRunsEachOnce)
{
    const QString pidFile = qEnvironmentVariable("ZENTARA_JOBQUEUE_SERVER_PIDFILE");
    if (pidFile.isEmpty())
        GTEST_SKIP() << "needs a server of its own to kill (tests/scripts/JobRunnerKillRun.sh)";
    queueAllShares();
    exec(QStringLiteral("DELETE FROM %1.sys_jobtodo WHERE id NOT IN (%2, %3)").arg(DbName, jobOf("002"), jobOf("001")));
    // 002's job first, then 001's, whatever their ids.
    exec(QStringLiteral("UPDATE %1.sys_jobtodo SET id = id + 1000000 WHERE id = %2").arg(DbName, jobOf("001")));
    zdb::SqlConnection& other = ztest::testDb().other();
    ASSERT_TRUE(other.run(QStringLiteral("START TRANSACTION")));
    ASSERT_TRUE(other.run(QStringLiteral("SELECT id FROM %1.taksiran_pajak WHERE id = %2 FOR UPDATE").arg(DbName, share("001"))));
    // A lock wait of ten seconds: the kill comes while the job waits.
    setParam(QStringLiteral("JOBTODO_TUNGGU_KUNCI"), QStringLiteral("10"));
    PassElsewhere pass;
    ASSERT_TRUE(pass.waitForLock());
    ASSERT_TRUE(ztest::killAndRestartServer(pidFile, ztest::testDb().port));
    pass.end();
    other.disconnect();
    dm_qln1->MyCon2.disconnect();
    ASSERT_TRUE(dm_qln1->MyCon2.connect());
    ztest::closeBooksConnection();  // the check's connection died with the server
    exec(QStringLiteral("ALTER EVENT %1.ev_jobtodo DISABLE").arg(DbName));
    EXPECT_EQ(queue(), (QStringList{"002|1|1|0", "001|0|0|0"}));
    EXPECT_EQ(journals(), QStringList{"002:1"});
    clockAt(kEvening);
    EXPECT_EQ(ztest::runJobs(), 0);
    EXPECT_EQ(ztest::runJobs(), 0);
    EXPECT_EQ(queue(), (QStringList{"002|1|1|0", "001|1|1|0"}));
    EXPECT_EQ(journals(), (QStringList{"001:1", "002:1"}));
}
