// Goal: the main menu's timers keep the session current: the status tick
// follows an end of day run elsewhere, warns once of a missing month-end
// closing, fills the status bar and starts the hourly update check; the
// screen lock holds until the password is given; the authoriser's poll
// picks up a request written from another workstation; the database tick
// logs a lost connection, reconnects or asks, and ends the session of
// non-administrators during maintenance. Method: the rules as tables, then
// the menu form opened as the login opens it and its timer handlers run as
// the timers run them, the dialogs answered from a script.
#include "app/MenuSession.h"
#include "core/CekPassword.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/SystemInfo.h"
#include "security/AuthorisationPoll.h"
#include "security/KonfirmasiOtorisasi.h"
#include "tests/app/MenuFixture.h"

#include <QApplication>
#include <QFile>
#include <QTcpServer>
#include <QTest>
#include <QThread>

namespace {

using menutest::MenuTest;

class MenuTimers : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        sectest::loginAs("teller", "002", "001");
        for (const auto& [key, value] : {std::pair{"SYS_AKTIF_TUTUP_TRANSAKSI", ""}, {"SYS_AKTIF_EOM_OTOMATIS", "TIDAK"},
                                         {"MAINTENANCE", "TIDAK"}, {"FLASH_NEWS", ""}, {"INTERVAL_OTORISASI", "30000"},
                                         {"SYS_TANGGAL_TUTUP_TRANSAKSI001", "31/12/2023"},
                                         {"SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN001", "31/12/2023"}})
            sectest::setParam(QString::fromLatin1(key), QString::fromLatin1(value));
        QFile::remove(ConnectionLogFile());
    }
    QStringList errorFileLines(const char* start)
    {
        QFile f(ConnectionLogFile());
        QStringList out;
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& line : f.readAll().split('\n'))
                if (line.startsWith(start))
                    out << QString::fromUtf8(line).trimmed();
        return out;
    }
    QString request(const char* toUserId, const char* modul, const QString& pesan)
    {
        return sectest::requestFromOtherWorkstation(toUserId, modul, pesan, SystemDate);
    }
};

}  // namespace

TEST(MenuSessionRules, ScreenLockTimeOut)
{
    for (const auto& [stored, kept] : {std::pair{"", "3"}, {"abc", "3"}, {"1a", "3"}, {" 5", "3"}, {"10", "10"}})
        EXPECT_EQ(ScreenTimeOutMinutesOf(QString::fromLatin1(stored)), QString::fromLatin1(kept)) << stored;

    struct LockCase { qint64 idle; const char* minutes; bool due; };
    for (const LockCase& c : {LockCase{61, "1", true}, LockCase{60, "1", false}, LockCase{181, "3", true},
                              // 1100 minutes: 66000 seconds, not the 464 of a 16-bit product
                              LockCase{500, "1100", false}, LockCase{66001, "1100", true},
                              LockCase{1000000, "99999999999999999999", false}})
        EXPECT_EQ(ScreenLockDue(c.idle, QString::fromLatin1(c.minutes)), c.due) << c.idle << " " << c.minutes;
}

TEST(MenuSessionRules, BusinessDateFollowUp)
{
    struct Case {
        const char* name;
        QDate date, closing, monthClosing;
        const char* control;
        const char* autoMonthEnd;
        QDate moved, missing;
    };
    const QDate jan10(2024, 1, 10), jan11(2024, 1, 11), dec31(2023, 12, 31);
    const Case cases[] = {
        {"closed elsewhere", jan10, jan10, dec31, "YA", "TIDAK", jan11, {}},
        {"closing control off", jan10, jan10, dec31, "", "TIDAK", {}, {}},
        {"control with blanks", jan10, jan10, dec31, " YA ", "TIDAK", jan11, {}},
        {"already past the closing", jan11, jan10, dec31, "YA", "TIDAK", {}, {}},
        {"no closing date", jan10, {}, dec31, "YA", "TIDAK", {}, {}},
        {"month end missing", QDate(2024, 3, 15), QDate(2024, 3, 14), QDate(2024, 1, 31), "", "YA", {}, QDate(2024, 2, 29)},
        {"month end done", QDate(2024, 3, 15), QDate(2024, 3, 14), QDate(2024, 2, 29), "", "YA", {}, {}},
        {"automatic month end off", QDate(2024, 3, 15), QDate(2024, 3, 14), QDate(2024, 1, 31), "", "TIDAK", {}, {}},
        {"the moved date counts", QDate(2024, 2, 29), QDate(2024, 2, 29), QDate(2024, 1, 31), "YA", "YA", QDate(2024, 3, 1),
         QDate(2024, 2, 29)},
    };
    for (const Case& c : cases) {
        const BusinessDateFollowUp r = FollowBusinessDate(c.date, c.closing, c.monthClosing, QString::fromLatin1(c.control),
                                                          QString::fromLatin1(c.autoMonthEnd));
        EXPECT_EQ(r.newBusinessDate, c.moved) << c.name;
        EXPECT_EQ(r.missingMonthEnd, c.missing) << c.name;
    }
}

TEST_F(MenuTimers, StatusTickFollowsAnEndOfDayRunElsewhere)
{
    sectest::setParam(QStringLiteral("SYS_AKTIF_TUTUP_TRANSAKSI"), QStringLiteral("YA"));
    sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI001"), QStringLiteral("10/01/2024"));
    SystemDate = QDate(2024, 1, 10);
    openMenu().SetupAfterLogin(DefaultAuthorisationFilter);
    menu->Timer2Timer();
    EXPECT_EQ(SystemDate, QDate(2024, 1, 11));
    EXPECT_EQ(answers.messageTexts(),
              QStringList{QStringLiteral("Proses EOD telah dijalankan oleh Back Office...!\n"
                                         "Tanggal System akan menyesuaikan menjadi Tanggal 11 Januari 2024\n"
                                         "Harap tutup form yang sedang aktif agar tidak terjadi transaksi salah tanggal...!")});
    EXPECT_TRUE(menu->Timer2->isActive());

    // Without the closing control the date stays.
    answers.clear();
    sectest::setParam(QStringLiteral("SYS_AKTIF_TUTUP_TRANSAKSI"), QString());
    SystemDate = QDate(2024, 1, 10);
    SessionSeconds = 0;
    openMenu().SetupAfterLogin(DefaultAuthorisationFilter);
    menu->Timer2Timer();
    EXPECT_EQ(SystemDate, QDate(2024, 1, 10));
    EXPECT_TRUE(answers.messages().empty());
}

TEST_F(MenuTimers, MissingMonthEndIsWarnedOnce)
{
    sectest::setParam(QStringLiteral("SYS_AKTIF_EOM_OTOMATIS"), QStringLiteral("YA"));
    sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN001"), QStringLiteral("31/01/2024"));
    SystemDate = QDate(2024, 3, 15);
    openMenu().SetupAfterLogin(DefaultAuthorisationFilter);
    menu->Timer2Timer();
    const QDate february(2024, 2, 29);
    EXPECT_EQ(answers.messageTexts(),
              QStringList{QStringLiteral("Maaf, System belum melakukan Proses EOM Periode : ") + MonthNameId(february)
                          + QStringLiteral("-2024...!\nHARAP tunggu notifikasi selanjutnya...!")});
    EXPECT_TRUE(BackDateMode);
    EXPECT_EQ(userLogContaining(QStringLiteral("Push Status Menjadi Backdate ") + LongDateId(february)
                                + QStringLiteral(" Tanggal Server 15 Maret 2024")),
              QStringLiteral("1"));

    answers.clear();
    SessionSeconds = 60;
    menu->Timer2Timer();
    EXPECT_TRUE(answers.messages().empty());
}

TEST_F(MenuTimers, StatusBarSessionClockAndHourlyUpdateCheck)
{
    KodePerkKas = QStringLiteral("101");
    NamaPerkKas = QStringLiteral("KAS TELLER");
    SystemDate = QDate(2024, 3, 15);
    CompanyName = QStringLiteral("BPR SEJAHTERA");
    CompanyAddress = QStringLiteral("JL. MERDEKA 1");
    CompanyCity = QStringLiteral("BANDUNG");
    CompanyPhoneFax = QStringLiteral("Telp. 022-123");
    openMenu().SetupAfterLogin(DefaultAuthorisationFilter);
    EXPECT_TRUE(menu->Timer2->isActive());
    // As the login leaves them, until the first tick.
    EXPECT_EQ(menu->label_perusahaan->text(), QStringLiteral("BPR SEJAHTERA\nJL. MERDEKA 1 BANDUNG\nTelp. 022-123"));
    EXPECT_EQ(menu->StatusPanels[0]->text(), QStringLiteral("Database : ") + DbName);
    EXPECT_EQ(menu->StatusPanels[1]->text(), QStringLiteral("User : teller"));
    EXPECT_EQ(menu->StatusPanels[3]->text(), QStringLiteral("Host : ") + dm_qln1->MyCon2.settings().host);
    menu->Timer2Timer();
    EXPECT_EQ(menu->StatusPanels[0]->text(), QStringLiteral("Db : ") + DbAcc);
    EXPECT_EQ(menu->StatusPanels[1]->text(), QStringLiteral("User : teller, Tgl : 15 Mar 2024"));
    EXPECT_TRUE(menu->StatusPanels[2]->text().startsWith(QStringLiteral("MySQL Server Ver.")));
    EXPECT_EQ(menu->StatusPanels[3]->text(), QStringLiteral("Durasi : 00:00:01"));
    const QStringList memo = menu->sMemo1->toPlainText().split(u'\n');
    EXPECT_EQ(memo.value(0), QStringLiteral("User ID : 101-teller"));
    EXPECT_EQ(memo.value(5), QStringLiteral("Kode Perkiraan Kas : 101 - KAS TELLER"));
    EXPECT_EQ(memo.value(7), QStringLiteral("Tgl System: 15 Mar 2024"));
    EXPECT_FALSE(menu->chk_otorisasi->isEnabled());  // not an authoriser
    EXPECT_FALSE(menu->TimerUpdater->isActive());

    SessionSeconds = 3599;
    menu->Timer2Timer();
    EXPECT_EQ(menu->StatusPanels[3]->text(), QStringLiteral("Durasi : 01:00:00"));
    EXPECT_TRUE(menu->TimerUpdater->isActive());
    menu->TimerUpdater->stop();
    SessionSeconds = 25 * 3600 + 61;
    menu->Timer2Timer();
    EXPECT_EQ(menu->StatusPanels[3]->text(), QStringLiteral("Durasi : 25:01:02"));  // hours go on past a day
    KodePerkKas.clear();
    NamaPerkKas.clear();
}

TEST_F(MenuTimers, LockSystemHoldsUntilThePasswordIsGiven)
{
    openMenu().SetupAfterLogin(DefaultAuthorisationFilter);
    int shown = 0;
    for (const char* typed : {"salah", "pw-teller"})
        answers.nextModal([&shown, typed](QDialog& d) {
            auto& f = static_cast<Tfr_CekMyPassword&>(d);
            ++shown;
            EXPECT_EQ(f.Tag(), 1);
            f.Edit1->setText(QString::fromLatin1(typed));
            QTest::mouseClick(f.bt_simpan, Qt::LeftButton);
            return f.result();
        });
    RunMenuCommand(QStringLiteral("Mfr_LockSystem"), QStringLiteral("Lock System"), menu.get());
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(menu->Timer2->isActive());
}

// Goal: a supervisor's lock that comes by time-out while he works in
// another program (the teller's copy of this one beside his) shows no
// window over that program and takes none of its keystrokes, and his own
// copy takes no input until the password is given. One of its windows
// becoming active is not his return: the window manager hands the focus
// over by itself when a message of the program in use closes, and the
// teller's next keys went into the lock. His click on his copy is: the lock
// asks for the password then, and the click presses nothing.
// Method: the status tick with a time-out of 0 minutes while no window of
// this program is active, a key sent to one of the menu's buttons, one of
// the program's windows activated, then a click on the button.
TEST_F(MenuTimers, ALockWhileAnotherProgramIsInUseWaitsForTheUsersReturn)
{
    openMenu().SetupAfterLogin(DefaultAuthorisationFilter);
    menu->Timer2->stop();
    int shown = 0;
    auto unlock = [&](QDialog& d) {
        auto& f = static_cast<Tfr_CekMyPassword&>(d);
        ++shown;
        EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        f.Edit1->setText(QStringLiteral("pw-teller"));
        QTest::mouseClick(f.bt_simpan, Qt::LeftButton);
        return f.result();
    };
    answers.nextModal(unlock);
    // Another program has the keyboard: no window of this one is active.
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    setIni("ScreenTimeOut", QStringLiteral("0"));
    QThread::msleep(1100);  // a second without input
    menu->Timer2Timer();
    EXPECT_EQ(shown, 0) << "no window comes over the program in use";
    EXPECT_TRUE(menu->LockWaiting());
    EXPECT_FALSE(menu->Timer2->isActive());
    // Meanwhile no key reaches this program's windows, and none shows the lock.
    int pressed = 0;
    QObject::connect(menu->bt_side_bar, &QToolButton::clicked, [&pressed] { ++pressed; });
    QTest::keyClick(menu->bt_side_bar, Qt::Key_Space);
    // A second time-out while waiting changes nothing.
    menu->LockScreenByTimeOut();
    // One of the program's windows made active, as the window manager does
    // by itself.
    setIni("ScreenTimeOut", QStringLiteral("99999"));
    QWidget own;
    own.show();
    own.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&own));
    QTest::qWait(100);
    EXPECT_EQ(shown, 0) << "a window made active is not the user's return";
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(menu->LockWaiting());

    // The user clicks on this program: the lock asks for the password, and
    // the click presses nothing under the mouse.
    QTest::mouseClick(menu->bt_side_bar, Qt::LeftButton);
    QTRY_COMPARE(shown, 1);
    EXPECT_EQ(pressed, 0);
    EXPECT_FALSE(menu->LockWaiting());
    EXPECT_TRUE(menu->Timer2->isActive());
    QTest::mouseClick(menu->bt_side_bar, Qt::LeftButton);
    EXPECT_EQ(pressed, 1) << "the program takes input again";

    // While one of this program's windows is active the lock shows at once.
    answers.nextModal(unlock);
    menu->LockScreenByTimeOut();
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(menu->LockWaiting());
}

TEST_F(MenuTimers, AuthorisersPollPicksUpARequestFromAnotherWorkstation)
{
    sectest::loginAs("spv1", "001", "001");
    sectest::setParam(QStringLiteral("INTERVAL_OTORISASI"), QStringLiteral("15000"));
    AuthoriserProfile = QStringLiteral("2");
    db->exec(QStringLiteral("DELETE FROM %1.flg_otorisasi").arg(DbName));
    const QString leave = request("201", "CUTI", QStringLiteral("{'Jenis_Cuti': 'Tahunan'}"));
    const QString withdrawal = request("201", "TRANSAKSI_TAB", QStringLiteral("Transaksi=Penarikan Tunai"));

    // Ticking "Ready for Authorization" at login polls at once.
    QStringList shown;
    answers.nextModal([&](QDialog& d) {
        auto& f = static_cast<Tfr_KonfirmasiOtorisasi&>(d);
        for (int r = 0; r < f.lst_data_konfirmasi->rowCount(); ++r)
            shown << f.lst_data_konfirmasi->item(r, 0)->text() + u'=' + f.lst_data_konfirmasi->item(r, 1)->text();
        answers.nextText(QStringLiteral("pw-spv1"));
        QTest::mouseClick(f.bt_save, Qt::LeftButton);
        return f.result();
    });
    openMenu().SetupAfterLogin(DefaultAuthorisationFilter);
    EXPECT_TRUE(menu->chk_otorisasi->isChecked());
    EXPECT_EQ(shown, QStringList{QStringLiteral("Transaksi=Penarikan Tunai")});
    EXPECT_EQ(sectest::requestColumn(withdrawal, "otorisasi"), QStringLiteral("1"));
    EXPECT_EQ(menu->LastNotice(), QStringLiteral("Pesan : Transaksi=Penarikan Tunai"));
    EXPECT_TRUE(menu->Timer3->isActive());
    EXPECT_EQ(menu->Timer3->interval(), 15000);

    // A later tick finds nothing more: leave requests are answered elsewhere.
    menu->Timer3Timer();
    EXPECT_EQ(sectest::requestColumn(leave, "otorisasi"), QStringLiteral("0"));

    // Locked by time-out while another program is in use, the copy shows
    // no request (its form came over that program and took its keys); the
    // request waits for the user's click and password.
    const QString waiting = request("201", "TRANSAKSI_TAB", QStringLiteral("Transaksi=Setoran Tunai"));
    menu->Timer2->stop();
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    setIni("ScreenTimeOut", QStringLiteral("0"));
    QThread::msleep(1100);
    menu->Timer2Timer();
    ASSERT_TRUE(menu->LockWaiting());
    menu->Timer3Timer();
    EXPECT_EQ(shown.size(), 1) << "no request form over the program in use";
    EXPECT_EQ(sectest::requestColumn(waiting, "otorisasi"), QStringLiteral("0"));
    setIni("ScreenTimeOut", QStringLiteral("99999"));
    answers.nextModal([](QDialog& d) {
        auto& f = static_cast<Tfr_CekMyPassword&>(d);
        f.Edit1->setText(QStringLiteral("pw-spv1"));
        QTest::mouseClick(f.bt_simpan, Qt::LeftButton);
        return f.result();
    });
    QTest::mouseClick(menu->bt_side_bar, Qt::LeftButton);
    QTRY_VERIFY(!menu->LockWaiting());
    answers.nextModal([&](QDialog& d) {
        auto& f = static_cast<Tfr_KonfirmasiOtorisasi&>(d);
        shown << f.lst_data_konfirmasi->item(0, 1)->text();
        answers.nextText(QStringLiteral("pw-spv1"));
        QTest::mouseClick(f.bt_save, Qt::LeftButton);
        return f.result();
    });
    menu->Timer3Timer();
    EXPECT_EQ(shown.size(), 2);
    EXPECT_EQ(sectest::requestColumn(waiting, "otorisasi"), QStringLiteral("1"));

    // A new request arrives; unticked, the poll leaves it.
    const QString later = request("201", "TRANSAKSI_TAB", QStringLiteral("Transaksi=Setoran"));
    menu->chk_otorisasi->setChecked(false);
    EXPECT_FALSE(menu->Timer3->isActive());
    menu->Timer3Timer();
    EXPECT_EQ(sectest::requestColumn(later, "otorisasi"), QStringLiteral("0"));
    // Without an authoriser profile the status tick switches the poll off
    // (a tick on a 20th second of the session looks).
    menu->chk_otorisasi->setChecked(true);
    AuthoriserProfile.clear();
    menu->Timer2->stop();
    SessionSeconds = 0;
    menu->Timer2Timer();
    EXPECT_FALSE(menu->chk_otorisasi->isChecked());
    EXPECT_FALSE(menu->chk_otorisasi->isEnabled());
    EXPECT_FALSE(menu->Timer3->isActive());
}

TEST_F(MenuTimers, DatabaseTickLogsALostConnectionAndRetriesWhenAsked)
{
    openMenu().SetupAfterLogin(DefaultAuthorisationFilter);
    EXPECT_TRUE(menu->TimerDb->isActive());
    EXPECT_EQ(menu->TimerDb->interval(), 30000);

    // The network goes: every connect is refused.
    quint16 deadPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        deadPort = probe.serverPort();
    }
    auto profile = dm_qln1->MyCon2.beforeConnect;
    dm_qln1->MyCon2.beforeConnect = [profile, deadPort](zdb::SqlConnection& c) {
        profile(c);
        c.settings().host = QStringLiteral("127.0.0.1");
        c.settings().port = deadPort;
    };
    dm_qln1->MyCon2.disconnect();
    answers.nextQuestion(true);
    menu->TimerDbTimer();
    EXPECT_EQ(errorFileLines("Lost Connection ").size(), 1);
    EXPECT_EQ(errorFileLines("Failed to Reconnect ").size(), 1);
    EXPECT_TRUE(errorFileLines("Lost Connection ").value(0).startsWith(QStringLiteral("Lost Connection ")
                                                                       + LongDateId(QDate::currentDate())));
    EXPECT_TRUE(answers.anyMessageContains(
        QStringLiteral("Gagal melakukan Reconnect..., pastikan Koneksi anda sudah terhubung, Coba Lagi ?")));
    EXPECT_EQ(menu->LastNotice(), QStringLiteral("Gagal melakukan Reconnect..."));
    EXPECT_TRUE(menu->TimerDb->isActive());  // "Coba Lagi": the next tick tries again

    // The network is back: the next tick reconnects without a question.
    dm_qln1->MyCon2.beforeConnect = profile;
    answers.clear();
    menu->TimerDbTimer();
    EXPECT_TRUE(dm_qln1->MyCon2.isConnected());
    EXPECT_EQ(errorFileLines("Lost Connection ").size(), 2);
    EXPECT_EQ(errorFileLines("Failed to Reconnect ").size(), 1);
    EXPECT_EQ(answers.questionsAsked(), 0);
    EXPECT_TRUE(menu->TimerDb->isActive());
    menu->TimerDbTimer();  // a live connection only answers the keep-alive
    EXPECT_EQ(errorFileLines("Lost Connection ").size(), 2);
}

TEST_F(MenuTimers, MaintenanceEndsTheSessionOfNonAdministrators)
{
    sectest::setParam(QStringLiteral("MAINTENANCE"), QStringLiteral("YA"));
    sectest::loginAs("admin", "001", "001");
    openMenu().SetupAfterLogin(DefaultAuthorisationFilter);
    menu->TimerDbTimer();
    EXPECT_EQ(userLogContaining(QStringLiteral("Logout Sukses : admin")), QStringLiteral("0"));
    EXPECT_TRUE(menu->TimerDb->isActive());

    sectest::loginAs("teller", "002", "001");
    openMenu().SetupAfterLogin(DefaultAuthorisationFilter);
    menu->TimerDbTimer();
    EXPECT_EQ(userLogContaining(QStringLiteral("Logout Sukses : teller")), QStringLiteral("1"));
    EXPECT_EQ(answers.questionsAsked(), 0);  // ended without the closing question
    EXPECT_FALSE(menu->TimerDb->isActive());
    EXPECT_FALSE(menu->Timer2->isActive());
}

TEST_F(MenuTimers, RunningNewsScrollsAndAnEmptyLineIsHidden)
{
    sectest::setParam(QStringLiteral("FLASH_NEWS"), QStringLiteral("Kantor tutup pukul 15.00"));
    openMenu();
    EXPECT_EQ(menu->sLabelRunning->text(), QStringLiteral("Kantor tutup pukul 15.00"));
    const int x = menu->sLabelRunning->x();
    menu->Timer4Timer();
    EXPECT_EQ(menu->sLabelRunning->x(), x - 1);
    EXPECT_EQ(menu->Timer4->interval(), 10);
    // Moved out on the left, it comes back at the right edge.
    menu->sLabelRunning->move(-menu->sLabelRunning->width(), menu->sLabelRunning->y());
    menu->Timer4Timer();
    EXPECT_EQ(menu->sLabelRunning->x(), menu->sPanel4->width() - 1);

    sectest::setParam(QStringLiteral("FLASH_NEWS"), QString());
    openMenu();
    menu->show();
    menu->Timer4Timer();
    EXPECT_FALSE(menu->sPanel4->isVisible());
}
