// Goal: the server's job runner runs the queued jobs of a save in the order
// they were queued, each exactly once, whichever module queued them; a job
// whose call fails is rolled back, keeps its error and is tried again a
// bounded number of times while the jobs after it still run; a row that is
// not one CALL of a job procedure with literal arguments is refused and
// nothing of it runs; a job queued by a save that rolled back never runs.
// Method: a partner bank's statement posted through the virtual-account
// screen queues journal jobs of the channel and an auto-debit job of the
// loans; the runner's one pass (the procedure its event calls) runs them;
// rows, journals and the queue read back. Rows that are no allowed call are
// written straight into the queue (the program's own writer quotes them).
#include "core/QueueRows.h"
#include "tests/channels/ChannelsFixture.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>

namespace {

using namespace mvatest;

class JobRunner : public MvaTest {
protected:
    void TearDown() override
    {
        exec(QStringLiteral("ALTER EVENT %1.ev_jobtodo DISABLE").arg(DbName));
        for (const char* trigger : {"trg_urutan_job", "trg_tolak_adb"})
            exec(QStringLiteral("DROP TRIGGER IF EXISTS %1.%2").arg(DbName, QString::fromLatin1(trigger)));
        MvaTest::TearDown();
    }
    // Posts a statement with the loan's credit of today and the saver's of
    // last Friday: jobs MVA, ADB, MVA in that order. A second statement
    // takes a voucher and references of its own.
    void postStatement(int statement = 1)
    {
        const QString n = QString::number(statement);
        openImport([&](Tfr_EntryTransaksiMVA& f) {
            type(f, "no_bukti", QStringLiteral("MVA-180324-") + n);
            import(f, 4,
                   writeStatement(4, {{kBusinessDate, kBusinessDate, vaDescription(QStringLiteral("001200001")),
                                       QStringLiteral("R001-") + n, QString(), statement == 1 ? QStringLiteral("150,000.00")
                                                                                              : QStringLiteral("175,000.00")},
                                      {kFriday, kFriday, vaDescription(QStringLiteral("883001000101")), QStringLiteral("R002-") + n,
                                       QStringLiteral("0.00"), statement == 1 ? QStringLiteral("200,000.00")
                                                                              : QStringLiteral("225,000.00")}}));
            answers.nextQuestion(true);
            f.bt_saveClick();
            f.bt_cancelClick();
        });
    }
    // Every job the runner marks done, in the order it marks them
    // (uji_urutan_job).
    static void recordDoneOrder()
    {
        exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.uji_urutan_job (n INT AUTO_INCREMENT PRIMARY KEY, job BIGINT)").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.uji_urutan_job").arg(DbName));
        exec(QStringLiteral("DROP TRIGGER IF EXISTS %1.trg_urutan_job").arg(DbName));
        exec(QStringLiteral("CREATE TRIGGER %1.trg_urutan_job AFTER UPDATE ON %1.sys_jobtodo FOR EACH ROW "
                            "IF NEW.is_done = 1 AND OLD.is_done <> 1 THEN INSERT INTO %1.uji_urutan_job (job) VALUES (NEW.id); END IF")
                 .arg(DbName));
    }
    // "modul|is_done|attempts|last_error" of every job, oldest first.
    static QStringList queue()
    {
        return rows(QStringLiteral("SELECT CONCAT_WS('|', modul, is_done, attempts, IFNULL(last_error, '')) FROM %1.sys_jobtodo ORDER BY id")
                        .arg(DbName));
    }
    // The journals the jobs wrote, in the order they were written:
    // "module:source".
    static QStringList journals()
    {
        return rows(QStringLiteral("SELECT CONCAT(modul_id_source, ':', trans_id_source) FROM %1.transaksi_master "
                                   "WHERE modul_id_source IN ('MVA', 'KRE') ORDER BY trans_id")
                        .arg(DbName));
    }
};

TEST_F(JobRunner, JobsOfASaveRunInTheOrderQueuedAndOnlyOnce)
{
    recordDoneOrder();
    postStatement();
    const QStringList credits = rows(QStringLiteral("SELECT id FROM %1.mvatrans ORDER BY id").arg(DbName));
    ASSERT_EQ(credits.size(), 2);
    EXPECT_EQ(queue(), (QStringList{"MVA|0|0|", "ADB|0|0|", "MVA|0|0|"}));
    EXPECT_EQ(journals(), QStringList());

    EXPECT_EQ(ztest::runJobs(), 0);
    EXPECT_EQ(queue(), (QStringList{"MVA|1|1|", "ADB|1|1|", "MVA|1|1|"}));
    const QStringList queued = rows(QStringLiteral("SELECT id FROM %1.sys_jobtodo ORDER BY id").arg(DbName));
    EXPECT_EQ(rows(QStringLiteral("SELECT job FROM %1.uji_urutan_job ORDER BY n").arg(DbName)), queued);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo WHERE last_execute IS NULL").arg(DbName)), QStringLiteral("0"));
    // The statement's journals in the order of their jobs; the auto-debit
    // ran between them (its run is recorded whether or not it debited).
    const QStringList written = journals();
    EXPECT_EQ(written.mid(0, 1), QStringList{QStringLiteral("MVA:") + credits[0]});
    EXPECT_EQ(written.last(), QStringLiteral("MVA:") + credits[1]);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tab_auto_debet WHERE no_rekening = '001.200001'").arg(DbName)),
              QStringLiteral("1"));
    EXPECT_EQ(mvaVouchers(),
              (QStringList{QStringLiteral("001: 1050101 D 150000.00, 2010102 K 150000.00"),
                           QStringLiteral("001: 1050101 D 200000.00, 2010101 K 200000.00")}));

    // A second pass finds nothing to do: no job runs again.
    const QStringList ids = rows(QStringLiteral("SELECT trans_id FROM %1.transaksi_master ORDER BY trans_id").arg(DbName));
    EXPECT_EQ(ztest::runJobs(), 0);
    EXPECT_EQ(queue(), (QStringList{"MVA|1|1|", "ADB|1|1|", "MVA|1|1|"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT trans_id FROM %1.transaksi_master ORDER BY trans_id").arg(DbName)), ids);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tab_auto_debet WHERE no_rekening = '001.200001'").arg(DbName)),
              QStringLiteral("1"));
    EXPECT_EQ(rows(QStringLiteral("SELECT job FROM %1.uji_urutan_job ORDER BY n").arg(DbName)), queued);
}

// The server's own event, not the one-step call the other tests use, runs
// the queue of a save within seconds, in order and once.
TEST_F(JobRunner, TheServersEventRunsTheQueueWithinSeconds)
{
    postStatement();
    EXPECT_EQ(queue(), (QStringList{"MVA|0|0|", "ADB|0|0|", "MVA|0|0|"}));
    exec(QStringLiteral("ALTER EVENT %1.ev_jobtodo ENABLE").arg(DbName));
    QElapsedTimer waited;
    waited.start();
    while (value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo WHERE is_done = 0").arg(DbName)) != u"0" && waited.elapsed() < 20000)
        QThread::msleep(200);
    exec(QStringLiteral("ALTER EVENT %1.ev_jobtodo DISABLE").arg(DbName));
    EXPECT_LT(waited.elapsed(), 20000);
    EXPECT_EQ(queue(), (QStringList{"MVA|1|1|", "ADB|1|1|", "MVA|1|1|"}));
    EXPECT_EQ(mvaVouchers().size(), 2);
}

TEST_F(JobRunner, AFailingJobKeepsItsErrorIsRetriedABoundedNumberOfTimesAndTheNextStillRuns)
{
    // A journal job of a credit that does not exist, queued before the
    // statement's own jobs.
    exec(JobRowInsert(QStringLiteral("MVA"), QStringLiteral("CALL %1.sp_posting_jurnal_mva(\"MVA\", 999999)").arg(DbName)));
    postStatement();
    EXPECT_EQ(ztest::runJobs(), 1);
    const QStringList first = queue();
    ASSERT_EQ(first.size(), 4);
    EXPECT_TRUE(first[0].startsWith(QStringLiteral("MVA|0|1|Gagal ("))) << first[0].toStdString();
    EXPECT_EQ(first.mid(1), (QStringList{"MVA|1|1|", "ADB|1|1|", "MVA|1|1|"}));
    EXPECT_EQ(mvaVouchers().size(), 2);
    // Nothing of the failed call stays.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE modul_id_source = 'MVA' AND trans_id_source = 999999")
                        .arg(DbName)),
              QStringLiteral("0"));

    // Two more passes, and the runner gives the job up with its error; the
    // monitor keeps showing it.
    EXPECT_EQ(ztest::runJobs(), 1);
    EXPECT_EQ(ztest::runJobs(), 0);
    const QStringList last = queue();
    EXPECT_TRUE(last[0].startsWith(QStringLiteral("MVA|2|3|Gagal ("))) << last[0].toStdString();
    EXPECT_EQ(last[0].section(u'|', 3), first[0].section(u'|', 3));
    EXPECT_EQ(ztest::runJobs(), 0);
    EXPECT_EQ(queue()[0], last[0]);
}

// One account's jobs keep their order: the loan's row held by another
// workstation (a teller's payment standing open) over two passes, the
// loan's two auto-debit jobs wait, the second behind the first, while the
// statements' journal jobs run; once the lock goes the first runs, then the
// second, each once, the waits using up no attempt.
TEST_F(JobRunner, AnAccountsJobsWaitBehindItsHeldJobInTheirOrderWhileTheOthersRun)
{
    recordDoneOrder();
    exec(QStringLiteral("REPLACE INTO %1.parameter (id, `value`) VALUES ('JOBTODO_TUNGGU_KUNCI', '1')").arg(DbName));
    const auto restore = qScopeGuard([] {
        exec(QStringLiteral("DELETE FROM %1.parameter WHERE id = 'JOBTODO_TUNGGU_KUNCI'").arg(DbName));
        ztest::resumeBankClock(dm_qln1->MyCon2);
    });
    // The loan's auto-debit runs, each recorded whether or not it debited.
    auto debits = [] {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1.tab_auto_debet WHERE no_rekening = '001.200001'").arg(DbName)).toInt();
    };
    const int debitsBefore = debits();
    postStatement(1);
    postStatement(2);
    const QStringList ids = rows(QStringLiteral("SELECT id FROM %1.sys_jobtodo ORDER BY id").arg(DbName));
    ASSERT_EQ(queue(), (QStringList{"MVA|0|0|", "ADB|0|0|", "MVA|0|0|", "MVA|0|0|", "ADB|0|0|", "MVA|0|0|"}));
    zdb::SqlConnection& other = ztest::testDb().other();
    ASSERT_TRUE(other.run(QStringLiteral("START TRANSACTION")));
    ASSERT_TRUE(other.run(QStringLiteral("SELECT no_rekening FROM %1.kredit WHERE no_rekening = '001.200001' FOR UPDATE").arg(DbName)));
    const QDateTime start(kBusinessDate, QTime(15, 0));
    auto passAt = [&](int seconds) {
        exec(QStringLiteral("SET timestamp = %1").arg(start.addSecs(seconds).toSecsSinceEpoch()));
        return ztest::runJobs();
    };
    // The journals run; the loan's first job waits, its second behind it.
    EXPECT_EQ(passAt(0), 2);
    auto states = [&] {
        return rows(QStringLiteral("SELECT CONCAT_WS('|', modul, is_done, attempts, waits) FROM %1.sys_jobtodo ORDER BY id").arg(DbName));
    };
    EXPECT_EQ(states(), (QStringList{"MVA|1|1|0", "ADB|0|0|1", "MVA|1|1|0", "MVA|1|1|0", "ADB|0|0|0", "MVA|1|1|0"}));
    EXPECT_TRUE(value(QStringLiteral("SELECT last_error FROM %1.sys_jobtodo WHERE id = %2").arg(DbName, ids[1]))
                    .startsWith(QStringLiteral("Tertunda (1205)")));
    EXPECT_EQ(mvaVouchers().size(), 4) << answers.messageTexts().join(u'|').toStdString();
    // Past the pause, still held.
    EXPECT_EQ(passAt(2), 2);
    EXPECT_EQ(states(), (QStringList{"MVA|1|1|0", "ADB|0|0|2", "MVA|1|1|0", "MVA|1|1|0", "ADB|0|0|0", "MVA|1|1|0"}));
    // The lock goes: the first, then the second.
    ASSERT_TRUE(other.rollback());
    EXPECT_EQ(passAt(6), 0);
    EXPECT_EQ(states(), (QStringList{"MVA|1|1|0", "ADB|1|1|2", "MVA|1|1|0", "MVA|1|1|0", "ADB|1|1|0", "MVA|1|1|0"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT job FROM %1.uji_urutan_job ORDER BY n").arg(DbName)),
              (QStringList{ids[0], ids[2], ids[3], ids[5], ids[1], ids[4]}));
    EXPECT_EQ(debits(), debitsBefore + 2);
    EXPECT_EQ(passAt(600), 0);
    EXPECT_EQ(debits(), debitsBefore + 2);
}

// Rows the runner must not run, each beside a job it does run. The
// procedures named are real ones: a refusal is the parser's, not a missing
// routine's.
TEST_F(JobRunner, ARowThatIsNotOneAllowedCallWithLiteralsIsRefusedAndNothingOfItRuns)
{
    struct Case {
        const char* what;
        QString text;
        QString reason;
    };
    const QString db = DbName;
    const std::vector<Case> cases{
        {"a grant", QStringLiteral("GRANT ALL PRIVILEGES ON *.* TO 'x'@'%'"), QStringLiteral("Ditolak: bukan satu perintah CALL sebuah prosedur")},
        {"two statements",
         QStringLiteral("CALL %1.sp_posting_jurnal_mva(\"MVA\", 1); DELETE FROM %1.mvatrans").arg(db),
         QStringLiteral("Ditolak: bukan satu perintah CALL sebuah prosedur")},
        {"two calls", QStringLiteral("CALL sp_posting_jurnal_mva(\"MVA\", 1); CALL sp_TabSetSaldoAkhir('001.000101')"),
         QStringLiteral("Ditolak: argumen ke-2 bukan literal")},
        {"a procedure that is no job", QStringLiteral("CALL %1.sp_TabSetSaldoAkhir('001.000101')").arg(db),
         QStringLiteral("Ditolak: prosedur sp_TabSetSaldoAkhir bukan prosedur job yang diizinkan")},
        {"another schema's procedure", QStringLiteral("CALL mysql.sp_posting_jurnal_mva(\"MVA\", 1)"),
         QStringLiteral("Ditolak: skema mysql bukan skema antrian job ini")},
        {"a query as argument", QStringLiteral("CALL sp_posting_jurnal_mva(\"MVA\", (SELECT MAX(id) FROM %1.mvatrans))").arg(db),
         QStringLiteral("Ditolak: argumen ke-2 bukan literal")},
        {"a function as argument", QStringLiteral("CALL sp_posting_jurnal_mva(\"MVA\", %1.get_next_id())").arg(db),
         QStringLiteral("Ditolak: argumen ke-2 bukan literal")},
        {"a variable as argument", QStringLiteral("CALL sp_posting_jurnal_mva(@modul, 1)"), QStringLiteral("Ditolak: argumen ke-1 bukan literal")},
        {"a comment after the call", QStringLiteral("CALL sp_posting_jurnal_mva(\"MVA\", 1) -- x"),
         QStringLiteral("Ditolak: bukan satu perintah CALL sebuah prosedur")},
        {"a text that never ends", QStringLiteral("CALL sp_posting_jurnal_mva('MVA\\', 1)"),
         QStringLiteral("Ditolak: argumen ke-1 bukan literal")},
        {"a double-quoted text with a backslash", QStringLiteral("CALL sp_posting_jurnal_mva(\"M\\\"VA\", 1)"),
         QStringLiteral("Ditolak: argumen ke-1 bukan literal")},
        {"a control character in a text", QStringLiteral("CALL sp_posting_jurnal_mva('M") + QChar(1) + QStringLiteral("VA', 1)"),
         QStringLiteral("Ditolak: teks job memuat karakter escape")}};
    for (const Case& c : cases)
        exec(QStringLiteral("INSERT INTO %1.sys_jobtodo (modul, job_todo, created) VALUES ('XXX', %2, NOW())").arg(DbName, QuotedStr(c.text)));
    postStatement();
    const QString credits = value(QStringLiteral("SELECT COUNT(*) FROM %1.mvatrans").arg(DbName));

    EXPECT_EQ(ztest::runJobs(), 0);
    const QStringList refused =
        rows(QStringLiteral("SELECT CONCAT_WS('|', is_done, attempts, last_error) FROM %1.sys_jobtodo WHERE modul = 'XXX' ORDER BY id").arg(DbName));
    ASSERT_EQ(refused.size(), int(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(refused[int(i)], QStringLiteral("3|0|") + cases[i].reason) << cases[i].what;
    // Nothing of them ran: the credits are all there, the savings balance
    // stands as its rows give it, and only the statement's jobs are done.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.mvatrans").arg(DbName)), credits);
    EXPECT_EQ(queue().mid(int(cases.size())), (QStringList{"MVA|1|1|", "ADB|1|1|", "MVA|1|1|"}));
    EXPECT_EQ(mvaVouchers().size(), 2);
    // A refused row is never taken up again.
    EXPECT_EQ(ztest::runJobs(), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', is_done, attempts, last_error) FROM %1.sys_jobtodo WHERE modul = 'XXX' ORDER BY id")
                       .arg(DbName)),
              refused);
}

// A job goes into the queue inside its save's transaction: when the save
// of a line fails after the line's journal job was queued, and the teller
// gives the retry up, the job is gone with the rest of the line and the
// runner never runs it.
TEST_F(JobRunner, AJobOfASaveThatRolledBackNeverRuns)
{
    // The loan's line queues its journal job, then its auto-debit job: the
    // server refuses the second, after the first is in.
    const QString debits = value(QStringLiteral("SELECT COUNT(*) FROM %1.tab_auto_debet").arg(DbName));
    exec(QStringLiteral("DROP TRIGGER IF EXISTS %1.trg_tolak_adb").arg(DbName));
    exec(QStringLiteral("CREATE TRIGGER %1.trg_tolak_adb BEFORE INSERT ON %1.sys_jobtodo FOR EACH ROW "
                        "IF NEW.modul = 'ADB' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'antrian penuh'; END IF")
             .arg(DbName));
    openImport([&](Tfr_EntryTransaksiMVA& f) {
        import(f, 4,
               writeStatement(4, {{kBusinessDate, {}, vaDescription(QStringLiteral("001200001")), QStringLiteral("R1"), {},
                                   QStringLiteral("1,000.00")},
                                  {kBusinessDate, {}, vaDescription(QStringLiteral("883001000101")), QStringLiteral("R2"), {},
                                   QStringLiteral("2,000.00")}}));
        answers.nextQuestion(true);   // "Lanjutkan Proses Simpan data ?"
        answers.nextQuestion(false);  // the loan's line failed: no retry
        f.bt_saveClick();
        EXPECT_EQ(f.LastSavedLines(), 1);
    });
    exec(QStringLiteral("DROP TRIGGER IF EXISTS %1.trg_tolak_adb").arg(DbName));
    const QStringList credits = rows(QStringLiteral("SELECT id FROM %1.mvatrans").arg(DbName));
    ASSERT_EQ(credits.size(), 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT job_todo FROM %1.sys_jobtodo").arg(DbName)),
              QStringList{QStringLiteral("CALL %1.sp_posting_jurnal_mva(\"MVA\", %2)").arg(DbName, credits[0])});
    EXPECT_EQ(ztest::runJobs(), 0);
    EXPECT_EQ(queue(), QStringList{"MVA|1|1|"});
    EXPECT_EQ(mvaVouchers(), QStringList{QStringLiteral("001: 1050101 D 2000.00, 2010101 K 2000.00")});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tab_auto_debet").arg(DbName)), debits);
}

}  // namespace
