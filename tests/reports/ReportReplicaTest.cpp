// Goal: reports read the report replica and leave the tellers' server
// alone, yet never show less than the tellers had booked when the print
// started: a loan booked on the main server just before the print is in the
// listing read from the replica while tellers go on posting; a replica that
// is down, or behind, is said to the user, who may read the main server
// instead or stop.
// Method: the replica that scripts/test runs beside the test server
// (ZENTARA_TEST_REPLICA_PORT); the report connection of the settings file
// pointed at it, at a proxy that then goes away (the replica stopped), or
// at it with its applying thread stopped by its administrator (behind), or
// at a listener that never answers (unreachable: the connect times out).
// The test run's replica follows only schemas marked "feed", which this
// file's test entry uses (tests/CMakeLists.txt). Skipped without a replica.
#include "core/IniFile.h"
#include "core/ParamTable.h"
#include "reports/loan/LapNPL.h"
#include "reports/loan/LapNominatifKredit.h"
#include "reports/loan/LapPastdueKredit.h"
#include "tests/reports/ReportsFixture.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ReplicaAdmin.h"
#include "tests/support/WindowWatch.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTcpServer>
#include <QTimer>
#include <QThread>

#include <atomic>

using namespace reptest;

namespace {

using ztest::replicaAdmin;
using ztest::replicaPort;

class ReportReplica : public ReportsDb {
protected:
    void SetUp() override
    {
        ReportsDb::SetUp();
        if (const QString missing = ztest::replicaMissing(); !missing.isEmpty())
            GTEST_SKIP() << missing.toStdString();
        // The fixture's schemas and loans on the replica before the test.
        const QString pos = ztest::testDb().value(QStringLiteral("SELECT @@gtid_binlog_pos"));
        replicaAdmin(QStringLiteral("SELECT MASTER_GTID_WAIT('%1', 120)").arg(pos));
    }
    void TearDown() override
    {
        pointReportAt(ztest::testDb().port);
        ReportsDb::TearDown();
    }
    // The report keys of the settings file, as the loader writes them.
    static void pointReportAt(int port)
    {
        WriteIniString(IniFileName, QStringLiteral("KONEKSI_01"), QStringLiteral("PortDRC"), QString::number(port));
        dm_qln1->MyConReport.disconnect();
    }
    // The report connection at a host that takes the connection and never
    // answers, with this connect timeout; the profile it had, to put back.
    static std::function<void(zdb::SqlConnection&)> pointReportAtSilentHost(const QTcpServer& silent, int seconds)
    {
        pointReportAt(silent.serverPort());
        zdb::SqlConnection& report = dm_qln1->MyConReport;
        const auto profile = report.beforeConnect;
        report.beforeConnect = [profile, seconds](zdb::SqlConnection& c) {
            if (profile) profile(c);
            c.settings().connectTimeoutSeconds = seconds;
        };
        return profile;
    }
    // Esc pressed on the window `ms` into the print, as the user presses it.
    template <class Screen>
    static void escAfter(int ms, Screen& f)
    {
        QTimer::singleShot(ms, &f, [&f] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&f, &press);
        });
    }
    std::unique_ptr<Tfr_LapNominatifKredit> openListing()
    {
        auto f = std::make_unique<Tfr_LapNominatifKredit>();
        f->tgl2->setDate(kReportDate);
        f->cb_cabang->setCurrentIndex(f->cb_cabang->findData(QStringLiteral("*")));
        f->cb_cabangClick();
        return f;
    }
    static QStringList accounts(const Tfr_LapNominatifKredit& f)
    {
        QStringList out;
        const auto& t = f.MyQLapNominatifKredit();
        for (int r = 0; r < t.rowCount(); ++r)
            out << t.text(r, t.columnIndex(QStringLiteral("no_rekening")));
        return out;
    }
    // A loan booked by a teller at another workstation of the main server.
    static void bookLoan(const QString& account, int id)
    {
        zdb::SqlConnection& teller = ztest::testDb().other();
        ASSERT_TRUE(teller.run(sql(QStringLiteral(
            "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, type_kredit, "
            "tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, verifikasi) VALUES "
            "(%1, 'N1', '001', '01', 'M1', 100, '2024-06-03', '2025-06-03', 250000, 12, 1)").arg(teller.quote(account)))));
        ASSERT_TRUE(teller.run(sql(QStringLiteral(
            "REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok) VALUES "
            "(%1, %2, '100', '2024-06-03', 250000)").arg(id).arg(teller.quote(account)))));
    }
};

}  // namespace

TEST_F(ReportReplica, ListingFromTheReplicaHoldsWhatTellersBooked)
{
    pointReportAt(replicaPort());
    bookLoan(QStringLiteral("R010"), 10001);
    // Tellers go on posting while the report reads.
    std::atomic<bool> stop{false};
    std::atomic<int> posted{0};
    QThread* tellers = QThread::create([&] {
        zdb::SqlConnection c(QStringLiteral("tellers"));
        ztest::testDb().configure(c);
        if (!c.connect()) return;
        for (int i = 0; !stop && i < 2000; ++i)
            if (c.run(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok, bunga) "
                                     "VALUES (%2, 'R011', '300', '2024-07-02', 1, 0)").arg(DbName).arg(20000 + i)))
                ++posted;
    });
    tellers->start();
    while (posted < 20)
        QThread::msleep(5);
    auto f = openListing();
    scriptListingDialogs(answers, {});
    f->bt_cetak->click();
    stop = true;
    tellers->wait();
    delete tellers;
    EXPECT_TRUE(f->lbl_sumber_data->text().contains(QStringLiteral("Server Laporan (replika")))
        << f->lbl_sumber_data->text().toStdString() << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(accounts(*f).contains(QStringLiteral("R010")));
    EXPECT_EQ(answers.questionsAsked(), 0);
    exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE kretrans_id >= 10001"));
    exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening = 'R010'"));
}

// The replica stopped: the frame says so; Yes reads the main server, No
// prints nothing.
TEST_F(ReportReplica, ReplicaDownOffersTheMainServer)
{
    auto proxy = std::make_unique<ztest::FaultProxy>(ztest::testDb().host, replicaPort());
    pointReportAt(proxy->port());
    // The proxy reads the plain protocol: the profile switches compression off.
    WriteIniString(IniFileName, QStringLiteral("KONEKSI_01"), QStringLiteral("Compress"), QStringLiteral("N"));
    ASSERT_TRUE(dm_qln1->MyConReport.connect());
    proxy.reset();  // the replica is gone

    auto f = openListing();
    answers.nextQuestion(false);
    scriptListingDialogs(answers, {});
    f->bt_cetak->click();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Server laporan (replika) tidak dapat dihubungi")));
    EXPECT_FALSE(f->lastPreview());
    EXPECT_TRUE(f->bt_cetak->isEnabled());

    answers.clear();
    answers.nextQuestion(true);
    scriptListingDialogs(answers, {});
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(f->lbl_sumber_data->text(), QStringLiteral("Sumber data : Server Utama"));
    EXPECT_EQ(accounts(*f), (QStringList{"R006", "R001", "R009", "R003", "R007", "R004"}));
    WriteIniString(IniFileName, QStringLiteral("KONEKSI_01"), QStringLiteral("Compress"), QStringLiteral("Y"));
}

// A replica that takes the connection and never answers (a host gone
// silent) holds the print up to the connect timeout, on a worker: the
// window keeps answering all the while (its own timer runs), the gauge
// shows, and the user is then offered the main server.
TEST_F(ReportReplica, UnreachableReplicaNeverFreezesTheWindow)
{
    QTcpServer silent;  // accepts at the socket level, never greets
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const auto profile = pointReportAtSilentHost(silent, 2);
    auto f = openListing();
    f->show();
    ztest::WindowWatch watch(f->sGauge1);
    answers.nextQuestion(false);
    scriptListingDialogs(answers, {});
    QElapsedTimer clock;
    clock.start();
    f->bt_cetak->click();
    const qint64 took = clock.elapsed();
    watch.stop();
    dm_qln1->MyConReport.beforeConnect = profile;
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Server laporan (replika) tidak dapat dihubungi")))
        << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_GE(took, 1500);
    EXPECT_TRUE(watch.answeredThrough(took)) << watch.ticks << " ticks in " << took << " ms";
    EXPECT_TRUE(watch.gaugeSeen);
    EXPECT_FALSE(f->lastPreview());
    EXPECT_TRUE(f->bt_cetak->isEnabled());
}

// A replica behind the main server: the frame waits the allowed seconds,
// then says so; Yes reads the main server with the latest booking. Esc
// during the wait stops the print there, not at the end of the seconds the
// bank allows.
TEST_F(ReportReplica, ReplicaBehindOffersTheMainServer)
{
    if (!replicaAdmin(QStringLiteral("STOP SLAVE SQL_THREAD")))
        GTEST_SKIP() << "the replica's administrator is not at hand";
    pointReportAt(replicaPort());
    bookLoan(QStringLiteral("R012"), 10012);
    for (const bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc during the wait" : "waited out");
        answers.clear();
        SetParam(QStringLiteral("MAX_TUNDA_REPLIKA_LAPORAN"), esc ? QStringLiteral("20") : QStringLiteral("1"));
        auto f = openListing();
        f->show();
        if (esc)
            escAfter(800, *f);
        answers.nextQuestion(!esc);
        scriptListingDialogs(answers, {});
        QElapsedTimer clock;
        clock.start();
        f->bt_cetak->click();
        const qint64 took = clock.elapsed();
        if (esc) {
            EXPECT_LT(took, 5000) << "the print held the window " << took << " ms after Esc";
            EXPECT_FALSE(f->lastPreview());
            EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses dibatalkan"))) << answers.messageTexts().join(u'\n').toStdString();
            continue;
        }
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Server laporan (replika) tertinggal dari server utama")));
        EXPECT_EQ(f->lbl_sumber_data->text(), QStringLiteral("Sumber data : Server Utama"));
        EXPECT_TRUE(accounts(*f).contains(QStringLiteral("R012")));
    }
    replicaAdmin(QStringLiteral("START SLAVE SQL_THREAD"));
    exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE kretrans_id = 10012"));
    exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening = 'R012'"));
    SetParam(QStringLiteral("MAX_TUNDA_REPLIKA_LAPORAN"), QStringLiteral("5"));
}

// Esc while the replica is being reached stops the print there: the user
// need not sit out the connect timeout of a host gone silent (a minute by
// default) before the window is his again.
TEST_F(ReportReplica, EscWhileTheReplicaIsReachedStopsThePrint)
{
    QTcpServer silent;  // accepts at the socket level, never greets
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const auto profile = pointReportAtSilentHost(silent, 20);
    auto f = openListing();
    f->show();
    escAfter(500, *f);  // half a second into the wait for the replica
    answers.nextQuestion(false);  // should the replica's failure still be asked: stop
    scriptListingDialogs(answers, {});
    QElapsedTimer clock;
    clock.start();
    f->bt_cetak->click();
    const qint64 took = clock.elapsed();
    dm_qln1->MyConReport.beforeConnect = profile;
    EXPECT_LT(took, 5000) << "the print held the window " << took << " ms after Esc";
    EXPECT_FALSE(f->lastPreview());
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses dibatalkan"))) << answers.messageTexts().join(u'\n').toStdString();
}

// Review probe: Esc pressed twice while the replica is reached, then a
// second print at once (the replica reachable again) while the first
// probe still waits on the silent host: the second print reads the
// replica, and the given-up probe ends on its own without touching it.
// Closing the window during the connect stops the print too (the close
// itself is swallowed while the print runs).
TEST_F(ReportReplica, EscTwiceThenPrintAgainWhileTheFirstProbeStillWaits)
{
    QTcpServer silent;  // accepts at the socket level, never greets
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const auto profile = pointReportAtSilentHost(silent, 4);
    auto f = openListing();
    f->show();
    QTimer::singleShot(300, f.get(), [&f] {  // Esc, Esc
        for (int i = 0; i < 2; ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(f.get(), &press);
        }
    });
    answers.nextQuestion(false);
    scriptListingDialogs(answers, {});
    QElapsedTimer clock;
    clock.start();
    f->bt_cetak->click();
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_FALSE(f->lastPreview());
    EXPECT_TRUE(f->isVisible()) << "the second Esc closed the screen while the print was being stopped";
    // At once the replica is back; the first probe still waits.
    dm_qln1->MyConReport.beforeConnect = profile;
    pointReportAt(replicaPort());
    answers.clear();
    scriptListingDialogs(answers, {});
    f->bt_cetak->click();
    EXPECT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(f->lbl_sumber_data->text().contains(QStringLiteral("replika"))) << f->lbl_sumber_data->text().toStdString();
    // The given-up probe runs out its timeout meanwhile: nothing breaks.
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Closing the window while the replica is reached stops the print.
    pointReportAtSilentHost(silent, 4);
    QTimer::singleShot(300, f.get(), [&f] { f->close(); });
    answers.clear();
    answers.nextQuestion(false);
    scriptListingDialogs(answers, {});
    clock.restart();
    f->bt_cetak->click();
    const qint64 took = clock.elapsed();
    dm_qln1->MyConReport.beforeConnect = profile;
    EXPECT_LT(took, 3000) << "closing the window waited out the connect";
    // (The close itself is swallowed: the window stays open, by design.)
}

// The reports that build in session tables build them on the replica too:
// the listing's staging path, the past-due report and the NPL report read
// there, where the tellers' server is left alone, and list what the main
// server lists.
TEST_F(ReportReplica, SessionTableReportsBuildOnTheReplica)
{
    SetParam(QStringLiteral("TGL_TUTUP_KAS"), QStringLiteral("2024-06-30"));
    SetParam(QStringLiteral("JAM_TUTUP_KAS"), QStringLiteral("00:00:00"));
    pointReportAt(replicaPort());
    {
        SCOPED_TRACE("loan listing, staging path");
        auto f = openListing();
        f->flg_dev->setChecked(false);
        scriptListingDialogs(answers, {});
        f->bt_cetak->click();
        EXPECT_TRUE(f->lbl_sumber_data->text().contains(QStringLiteral("Server Laporan (replika")))
            << f->lbl_sumber_data->text().toStdString() << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    }
    answers.clear();
    // A screen of branch and work-area lists printed for "*".
    const auto printAll = [this](auto& f) {
        f.tgl2->setDate(kReportDate);
        f.cb_cabang->setCurrentIndex(f.cb_cabang->findData(QStringLiteral("*")));
        f.cb_cabangClick();
        f.bt_cetak->click();
        EXPECT_TRUE(f.lbl_sumber_data->text().contains(QStringLiteral("Server Laporan (replika")))
            << f.lbl_sumber_data->text().toStdString() << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_TRUE(f.lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        answers.clear();
    };
    {
        SCOPED_TRACE("past due");
        Tfr_LapPastdueKredit f;
        printAll(f);
    }
    {
        SCOPED_TRACE("NPL, loan by loan");
        Tfr_LapNPL f;
        f.flg_dev->setChecked(false);
        printAll(f);
    }
}
