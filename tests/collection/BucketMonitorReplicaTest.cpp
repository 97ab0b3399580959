// Goal: the bucket monitor reads its grid and summary on the report replica,
// yet never shows less than the main server held when the list was asked
// for; a replica that stays behind leaves the list to the main server.
// Method: the replica that scripts/test runs beside the test server, the
// settings file's report connection pointed at it; loans written on the
// main server just before each refresh; a row that only the replica holds
// (written by its administrator) tells which server answered. The test run's
// replica follows only schemas marked "feed", which this file's test entry
// uses (tests/CMakeLists.txt). Skipped without a replica.

#include "collection/BucketZeroNEW.h"
#include "collection/CollectionMenu.h"
#include "core/IniFile.h"
#include "core/ParamTable.h"
#include "core/WuxosoftVAR.h"
#include "tests/collection/BucketMonitorSupport.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/loan/LoanScreenSupport.h"
#include "tests/support/ReplicaAdmin.h"
#include "tests/support/TestDb.h"
#include "tests/support/WindowWatch.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTcpServer>
#include <QTimer>

namespace bucketreplicatest {

using ledgertest::exec;

// A loan of office 001 in the February 2024 snapshot, bucket 0, as the
// statements that write it.
QStringList loanStatements(const char* account, const char* bakiDebet)
{
    const QString rek = QuotedStr(QString::fromLatin1(account));
    const QString nasabah = QuotedStr(QStringLiteral("N") + QString::fromLatin1(account));
    return {QStringLiteral("INSERT INTO %1.nasabah (nasabah_id, nama_nasabah, alamat) VALUES (%2, 'NASABAH', 'JL. PASAR 1')").arg(DbName, nasabah),
            QStringLiteral("INSERT INTO %1.bucket_nol (no_rekening, bulan, tahun, kode_kantor, nasabah_id, kode_group3, baki_debet, "
                           "tunggakan_hari, ft_pokok, ft_bunga, kolek_bi, kolek_internal, last_update) VALUES "
                           "(%2, 2, 2024, '001', %3, 'K01', %4, 0, 0, 0, 1, 1, NOW())")
                .arg(DbReport, rek, nasabah, QString::fromLatin1(bakiDebet)),
            QStringLiteral("INSERT INTO %1.kre_nominatif (tgl_laporan, no_rekening, kode_kantor, nasabah_id, baki_debet, TGL_JATUH_TEMPO, "
                           "debius) VALUES ('2024-02-29', %2, '001', %3, %4, '2025-12-31', 0)")
                .arg(DbName, rek, nasabah, QString::fromLatin1(bakiDebet))};
}

void bookOnMain(const char* account, const char* bakiDebet)
{
    for (const QString& s : loanStatements(account, bakiDebet))
        exec(s);
}

// Loan 001.K.09 written on the replica alone (its row of a test before
// replaced): a list that shows it was read there.
bool rowOnlyOnTheReplica()
{
    ztest::replicaAdmin(QStringLiteral("DELETE FROM %1.bucket_nol WHERE no_rekening='001.K.09'").arg(DbReport));
    ztest::replicaAdmin(QStringLiteral("DELETE FROM %1.kre_nominatif WHERE no_rekening='001.K.09'").arg(DbName));
    ztest::replicaAdmin(QStringLiteral("DELETE FROM %1.nasabah WHERE nasabah_id='N001.K.09'").arg(DbName));
    for (const QString& s : loanStatements("001.K.09", "90000"))
        if (!ztest::replicaAdmin(s))
            return false;
    return true;
}

void pointReportAt(int port)
{
    WriteIniString(IniFileName, QStringLiteral("KONEKSI_01"), QStringLiteral("PortDRC"), QString::number(port));
    dm_qln1->MyConReport.disconnect();
}

class BucketMonitorReplica : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ledgertest::loadLedgerBank();
        ledgertest::grant("akt1", "fr_BucketZeroNEW");
        ledgertest::grant("akt1", "fr_BucketZeroNEWKhusus");
        RegisterCollectionMenuCommands();
    }
    void SetUp() override
    {
        if (const QString missing = ztest::replicaMissing(); !missing.isEmpty())
            GTEST_SKIP() << missing.toStdString();
        for (const char* table : {"kre_nominatif", "nasabah", "kre_kode_group3"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
        exec(QStringLiteral("DELETE FROM %1.bucket_nol").arg(DbReport));
        exec(QStringLiteral("INSERT INTO %1.kre_kode_group3 (kode_group3, deskripsi_group3) VALUES ('K01', 'KOLEKTOR SATU')").arg(DbName));
        bookOnMain("001.K.01", "1000000");
        sectest::setParam(QStringLiteral("SYS_STANDAR_OJK"), QStringLiteral("TIDAK"));
        sectest::loginAs("akt1", "001", "001");
        SystemDate = QDate(2024, 3, 15);
        // The fixture's schemas on the replica before the test.
        const QString pos = ztest::testDb().value(QStringLiteral("SELECT @@gtid_binlog_pos"));
        ztest::replicaAdmin(QStringLiteral("SELECT MASTER_GTID_WAIT('%1', 120)").arg(pos));
        pointReportAt(ztest::replicaPort());
    }
    void TearDown() override
    {
        pointReportAt(ztest::testDb().port);
        sectest::restoreSession();
    }

    ztest::ScriptedAnswers answers;
};

TEST_F(BucketMonitorReplica, ReadsTheReplicaOnceCaughtUpAndTheMainServerWhenItStaysBehind)
{
    bucketmonitortest::openMonitor(answers, "Mfr_BucketZeroNEW", [&](Tfr_BucketZeroNEW& f) {
        f.cb_bulan->setCurrentIndex(1);  // Feb 2024
        // Booked on the main server just before the list is asked for.
        bookOnMain("001.K.02", "500000");
        f.RefreshGrid();
        EXPECT_EQ(bucketmonitortest::gridRows(f), (QStringList{"001.K.01", "001.K.02"}));
        loantest::click(f, "bt_show");
        EXPECT_EQ(f.summaryField(QStringLiteral("jml_bakidebet"))->text(), QStringLiteral("1,500,000.00"));

        // A row only the replica holds: the list and the total come from it.
        for (const QString& s : loanStatements("001.K.09", "90000"))
            ASSERT_TRUE(ztest::replicaAdmin(s)) << s.toStdString();
        f.RefreshGrid();
        EXPECT_EQ(bucketmonitortest::gridRows(f), (QStringList{"001.K.01", "001.K.02", "001.K.09"}));
        EXPECT_EQ(f.summaryField(QStringLiteral("jml_bakidebet"))->text(), QStringLiteral("1,590,000.00"));
        EXPECT_EQ(f.lbl_sumber_data->text(), QStringLiteral("Sumber data : Server Laporan (replika %1:%2)")
                                                 .arg(dm_qln1->MyConReport.settings().host)
                                                 .arg(ztest::replicaPort()));
        EXPECT_EQ(answers.questionsAsked(), 0);

        // The replica stops applying: after the allowed wait the user is
        // told; "Yes" reads the main server, with the loan booked meanwhile
        // and without the replica's own.
        ASSERT_TRUE(ztest::replicaAdmin(QStringLiteral("STOP SLAVE SQL_THREAD")));
        SetParam(QStringLiteral("MAX_TUNDA_REPLIKA_LAPORAN"), QStringLiteral("1"));
        bookOnMain("001.K.03", "200000");
        answers.nextQuestion(true);
        f.RefreshGrid();
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Server laporan (replika) tertinggal dari server utama")));
        EXPECT_EQ(bucketmonitortest::gridRows(f), (QStringList{"001.K.01", "001.K.02", "001.K.03"}));
        EXPECT_EQ(f.summaryField(QStringLiteral("jml_bakidebet"))->text(), QStringLiteral("1,700,000.00"));
        EXPECT_EQ(f.lbl_sumber_data->text(), QStringLiteral("Sumber data : Server Utama"));
        ztest::replicaAdmin(QStringLiteral("START SLAVE SQL_THREAD"));
        SetParam(QStringLiteral("MAX_TUNDA_REPLIKA_LAPORAN"), QStringLiteral("5"));
    });
}

TEST_F(BucketMonitorReplica, AnUnreachableReplicaIsSaidAndTheMainServerReadOnlyWhenTheUserAgrees)
{
    ASSERT_TRUE(rowOnlyOnTheReplica());
    // Nothing listens on the report port.
    pointReportAt(ztest::replicaPort() + 97);
    bucketmonitortest::openMonitor(answers, "Mfr_BucketZeroNEW", [&](Tfr_BucketZeroNEW& f) {
        answers.nextQuestion(true);
        f.cb_bulan->setCurrentIndex(1);  // Feb 2024
        EXPECT_EQ(f.lbl_sumber_data->text(), QStringLiteral("Sumber data : Server Utama"));
        answers.nextQuestion(true);  // each list asks again
        loantest::click(f, "bt_show");
        bookOnMain("001.K.02", "500000");
        // "No": the list stays as it was, nothing read.
        answers.clear();
        answers.nextQuestion(false);
        f.RefreshGrid();
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Server laporan (replika) tidak dapat dihubungi")))
            << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(bucketmonitortest::gridRows(f), (QStringList{"001.K.01"}));
        EXPECT_EQ(f.summaryField(QStringLiteral("jml_bakidebet"))->text(), QStringLiteral("1,000,000.00"));
        // "Yes": the main server, and the screen says so.
        answers.clear();
        answers.nextQuestion(true);
        f.RefreshGrid();
        EXPECT_EQ(answers.questionsAsked(), 1);
        EXPECT_EQ(bucketmonitortest::gridRows(f), (QStringList{"001.K.01", "001.K.02"}));
        EXPECT_EQ(f.summaryField(QStringLiteral("jml_bakidebet"))->text(), QStringLiteral("1,500,000.00"));
        EXPECT_EQ(f.lbl_sumber_data->text(), QStringLiteral("Sumber data : Server Utama"));
        // The replica back: the next list reads it again (its own row shows),
        // without a question.
        pointReportAt(ztest::replicaPort());
        answers.clear();
        f.RefreshGrid();
        EXPECT_EQ(answers.questionsAsked(), 0);
        EXPECT_EQ(bucketmonitortest::gridRows(f), (QStringList{"001.K.01", "001.K.02", "001.K.09"}));
        EXPECT_EQ(f.summaryField(QStringLiteral("jml_bakidebet"))->text(), QStringLiteral("1,590,000.00"));
        EXPECT_TRUE(f.lbl_sumber_data->text().startsWith(QStringLiteral("Sumber data : Server Laporan (replika ")))
            << f.lbl_sumber_data->text().toStdString();
    });
}

// A report host that takes the connection and never answers holds the
// list up to the connect timeout on a worker: the window keeps answering,
// the gauge shows, and the user is then asked. Esc during such a wait gives
// the list up at once.
TEST_F(BucketMonitorReplica, ASilentReplicaHostNeverFreezesTheWindowAndEscGivesUp)
{
    QTcpServer silent;  // accepts at the socket level, never greets
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    zdb::SqlConnection& report = dm_qln1->MyConReport;
    const auto profile = report.beforeConnect;
    const auto timeoutOf = [profile](int seconds) {
        return [profile, seconds](zdb::SqlConnection& c) {
            if (profile) profile(c);
            c.settings().connectTimeoutSeconds = seconds;
        };
    };
    answers.nextQuestion(true);  // the first list, on opening: the main server
    report.beforeConnect = timeoutOf(2);
    pointReportAt(silent.serverPort());
    bucketmonitortest::openMonitor(answers, "Mfr_BucketZeroNEW", [&](Tfr_BucketZeroNEW& f) {
        {
            const QSignalBlocker block(f.cb_bulan);
            f.cb_bulan->setCurrentIndex(1);  // Feb 2024
        }
        ztest::WindowWatch watch(f.Gauge);
        answers.clear();
        answers.nextQuestion(true);
        QElapsedTimer clock;
        clock.start();
        f.RefreshGrid();
        const qint64 took = clock.elapsed();
        watch.stop();
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Server laporan (replika) tidak dapat dihubungi")))
            << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_GE(took, 1500);
        EXPECT_TRUE(watch.answeredThrough(took)) << watch.ticks << " ticks in " << took << " ms";
        EXPECT_TRUE(watch.gaugeSeen);
        EXPECT_EQ(bucketmonitortest::gridRows(f), (QStringList{"001.K.01"}));

        // Esc half a second into a wait of up to 20 seconds.
        report.beforeConnect = timeoutOf(20);
        dm_qln1->MyConReport.disconnect();
        bookOnMain("001.K.02", "500000");
        QTimer::singleShot(500, &f, [&f] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&f, &press);
        });
        answers.clear();
        clock.restart();
        f.RefreshGrid();
        EXPECT_LT(clock.elapsed(), 5000) << "the list held the window after Esc";
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses dibatalkan"))) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(answers.questionsAsked(), 0);
        EXPECT_TRUE(f.isVisible()) << "Esc during the wait closed the monitor";
        EXPECT_EQ(bucketmonitortest::gridRows(f), (QStringList{"001.K.01"}));
        report.beforeConnect = profile;
    });
    report.beforeConnect = profile;
}

// While the report host is being reached the window answers: a second
// list asked for meanwhile (Refresh, another month) waits for the first
// instead of reaching the host again, so the user is asked once and Esc
// and closing still reach the wait.
TEST_F(BucketMonitorReplica, AListAskedForWhileTheReplicaIsReachedIsNotASecondReach)
{
    QTcpServer silent;  // accepts at the socket level, never greets
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    zdb::SqlConnection& report = dm_qln1->MyConReport;
    const auto profile = report.beforeConnect;
    report.beforeConnect = [profile](zdb::SqlConnection& c) {
        if (profile) profile(c);
        c.settings().connectTimeoutSeconds = 2;
    };
    answers.nextQuestion(true);  // the first list, on opening: the main server
    pointReportAt(silent.serverPort());
    bucketmonitortest::openMonitor(answers, "Mfr_BucketZeroNEW", [&](Tfr_BucketZeroNEW& f) {
        {
            const QSignalBlocker block(f.cb_bulan);
            f.cb_bulan->setCurrentIndex(1);  // Feb 2024
        }
        bookOnMain("001.K.02", "500000");
        answers.clear();
        answers.nextQuestion(true);
        bool pressedDuringTheWait = false;
        QTimer::singleShot(300, &f, [&] {
            pressedDuringTheWait = f.Gauge->isVisible();
            loantest::click(f, "bt_reset");
        });
        f.RefreshGrid();
        EXPECT_TRUE(pressedDuringTheWait);
        EXPECT_EQ(answers.questionsAsked(), 1) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(bucketmonitortest::gridRows(f), (QStringList{"001.K.01", "001.K.02"}));
        EXPECT_EQ(f.lbl_sumber_data->text(), QStringLiteral("Sumber data : Server Utama"));

        // Refresh pressed during the wait, then Esc: the one wait is given up.
        answers.clear();
        QTimer::singleShot(300, &f, [&f] { loantest::click(f, "bt_reset"); });
        QTimer::singleShot(600, &f, [&f] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&f, &press);
        });
        f.RefreshGrid();
        EXPECT_EQ(answers.questionsAsked(), 0) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(answers.messageTexts().filter(QStringLiteral("Proses dibatalkan")).size(), 1)
            << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_TRUE(f.isVisible());
    });
    report.beforeConnect = profile;
}

// Two monitors open at once each read on a session of their own: a list
// on one leaves the other's session and rows alone.
TEST_F(BucketMonitorReplica, TwoMonitorsOpenAtOnceReadOnSessionsOfTheirOwn)
{
    bucketmonitortest::openMonitor(answers, "Mfr_BucketZeroNEW", [&](Tfr_BucketZeroNEW& f) {
        f.cb_bulan->setCurrentIndex(1);  // Feb 2024
        ASSERT_EQ(bucketmonitortest::gridRows(f), (QStringList{"001.K.01"}));
        zdb::SqlConnection* first = f.MyQBucketZero.connection();
        // The server's own id of the session a connection reads on.
        const auto sessionOf = [](zdb::SqlConnection* c) {
            zdb::SqlQuery id(c, QStringLiteral("SELECT CONNECTION_ID()"));
            return id.open() && !id.isEmpty() ? id.value(0, 0).toLongLong() : -1;
        };
        const qint64 firstSession = sessionOf(first);
        bucketmonitortest::openMonitor(answers, "Mfr_BucketZeroNEWKhusus", [&](Tfr_BucketZeroNEW& g) {
            g.cb_bulan->setCurrentIndex(1);
            EXPECT_TRUE(g.MyQBucketZero.isActive());
            const qint64 second = sessionOf(g.MyQBucketZero.connection());
            EXPECT_GT(second, 0);
            EXPECT_NE(second, firstSession);
            EXPECT_EQ(sessionOf(first), firstSession);
            bookOnMain("001.K.02", "500000");
            f.RefreshGrid();
            EXPECT_EQ(bucketmonitortest::gridRows(f), (QStringList{"001.K.01", "001.K.02"}));
            EXPECT_EQ(sessionOf(g.MyQBucketZero.connection()), second);
        });
        // The second monitor closed: the first's session is still there.
        EXPECT_TRUE(first->isConnected());
        EXPECT_EQ(sessionOf(first), firstSession);
        f.RefreshGrid();
        EXPECT_EQ(bucketmonitortest::gridRows(f), (QStringList{"001.K.01", "001.K.02"}));
        EXPECT_EQ(answers.messages().size(), std::size_t(0)) << answers.messageTexts().join(u'\n').toStdString();
    });
}

TEST_F(BucketMonitorReplica, ReprocessThenTheListOnTheReplicaShowsTheRecomputedRow)
{
    // A loan 59 days and two instalments past due on 29 February 2024 whose
    // snapshot row still shows it current.
    for (const char* table : {"kredit", "kretrans"})
        exec(QStringLiteral("DELETE FROM %1.%2 WHERE no_rekening='001.K.07'").arg(DbName, QString::fromLatin1(table)));
    exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, "
                        "verifikasi, kode_group3) VALUES ('001.K.07', 'N001.K.07', '001', '2023-11-01', '2024-10-01', 1200000, 1, 'K01')")
             .arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES "
                        "(97001, '001.K.07', '100', '2023-11-01', 0, 1200000, 0), (97002, '001.K.07', '200', '2023-12-01', 1, 100000, 10000), "
                        "(97003, '001.K.07', '200', '2024-01-01', 2, 100000, 10000), (97004, '001.K.07', '200', '2024-02-01', 3, 100000, 10000), "
                        "(97005, '001.K.07', '300', '2023-12-01', 1, 100000, 10000)")
             .arg(DbName));
    bookOnMain("001.K.07", "1200000");
    ASSERT_TRUE(rowOnlyOnTheReplica());
    bucketmonitortest::openMonitor(answers, "Mfr_BucketZeroNEW", [&](Tfr_BucketZeroNEW& f) {
        f.cb_bulan->setCurrentIndex(1);  // Feb 2024
        f.cb_fiter_duedays->setCurrentIndex(0);
        const auto bucketOf = [&f](const QString& rek) {
            for (int r = 0; r < f.MyQBucketZero.rowCount(); ++r)
                if (f.MyQBucketZero.value(r, f.MyQBucketZero.fieldIndex(QStringLiteral("no_rekening"))).toString() == rek)
                    return f.MyQBucketZero.value(r, f.MyQBucketZero.fieldIndex(QStringLiteral("bucket"))).toString();
            return QString();
        };
        ASSERT_EQ(bucketOf(QStringLiteral("001.K.07")), QStringLiteral("0.00"));
        f.DBGrid1->setCurrentRow(int(bucketmonitortest::gridRows(f).indexOf(QStringLiteral("001.K.07"))));
        answers.nextQuestion(true);  // "Reproses No Rekening 001.K.07 ?"
        loantest::click(f, "bt_reproses");
        EXPECT_EQ(bucketOf(QStringLiteral("001.K.07")), QStringLiteral("2.00"));
        EXPECT_EQ(bucketOf(QStringLiteral("001.K.09")), QStringLiteral("0.00"));  // read on the replica
        EXPECT_EQ(answers.messages().back().text, QStringLiteral("Reproses No Rekening 001.K.07 ?"));
    });
}

}  // namespace bucketreplicatest
