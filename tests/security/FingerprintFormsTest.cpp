// Goal: enrolment records two fingers of a user into user_finger (the
// engine's database and the labels, byte for byte), and the fingerprint
// authorisation approves only when a finger laid on the scanner matches one
// of the chosen authoriser's two enrolled fingers, writing exactly one
// approved "SYS" row; a mismatch twice, no template, no scanner or a wrong
// database password end without approval. The engine's files never stay on
// the workstation. Method: the real file-backed engine with a scanner folder
// of the test's own; fingers are files laid on it before the buttons are
// pressed; the screens opened as their callers open them.
#include "core/MenuCommands.h"
#include "platform/fingerprint/FileFingerprintEngine.h"
#include "security/EnrollFingerURU.h"
#include "security/OtorisasiFinger.h"
#include "security/SecurityMenu.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using sectest::click;

// GoogleTest builds a new fixture object for each test, so the temporary folders, the finger
// counter and the scripted answers start fresh. The bank data is loaded once for the suite, and
// rows written by one test are cleared by the next SetUp(), not by TearDown().
class FingerprintForms : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sectest::loadBank(); }
    void SetUp() override
    {
        db = &ztest::testDb();
        // The engine's private folders are looked for in a temporary folder
        // of this test's own: other test programs running at the same time
        // make and remove theirs in the system's.
        ASSERT_TRUE(ownTemp.isValid());
        // A variable that is not set gives a null QByteArray, one set to nothing gives an empty
        // one; TearDown() needs that difference to put the environment back as it was.
        savedTmpdir = qgetenv("TMPDIR");
        // On Unix QDir::tempPath() reads TMPDIR at each call, so from here on leftoverFolders()
        // and the QTemporaryDir in enrolDirectly() work inside ownTemp. scannerRoot was built with
        // the fixture, before this line, and so lies outside it.
        qputenv("TMPDIR", QFile::encodeName(ownTemp.path()));
        ASSERT_TRUE(scannerRoot.isValid());
        zfp::setScannerRoot(scannerRoot.path());
        // The existence of this folder is what counts as an attached scanner: the test for a
        // missing scanner removes it and later makes it again.
        QDir().mkpath(scanner());
        // Both tables start empty, so the tests can compare plain row counts (0 or 1) instead of
        // differences.
        db->exec(QStringLiteral("DELETE FROM %1.user_finger").arg(DbName));
        db->exec(QStringLiteral("DELETE FROM %1.flg_otorisasi").arg(DbName));
        sectest::setParam(QStringLiteral("FINGER_DB_PASSWORD"), QStringLiteral("ZOF"));
        // Fingerprint approval is for amounts up to this at office 002; an
        // authoriser's cash limit must reach it.
        sectest::setParam(QStringLiteral("TAA_MAX_FINGER_PRINT002"), QStringLiteral("5000000"));
        sectest::loginAs("teller", "002", "001");
        // Taken after TMPDIR was switched, so that this list and the one in TearDown() describe
        // the same folder.
        leftBefore = leftoverFolders();
    }
    void TearDown() override
    {
        // This has to run while TMPDIR still points to ownTemp, otherwise another folder would be
        // compared. It is an EXPECT and not an ASSERT, so a failure still lets the lines below
        // restore the environment and the session.
        EXPECT_EQ(leftoverFolders(), leftBefore) << "the engine's private files stayed behind";
        if (savedTmpdir.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTmpdir);
        zfp::setScannerRoot(QString());
        sectest::restoreSession();
    }

    QString scanner() const { return scannerRoot.filePath(QStringLiteral("UareU")); }
    // The folder is looked up at call time, so the result depends on the TMPDIR in force. QDir
    // sorts by name by default, which lets two lists be compared directly.
    static QStringList leftoverFolders()
    {
        return QDir(QDir::tempPath()).entryList({QStringLiteral("zentara-finger-*")}, QDir::Dirs);
    }
    // A finger laid on the scanner (delivered whole, as a reader does).
    void lay(const QString& finger)
    {
        // The counter is raised first and padded to four digits: the first finger is "0001", the
        // second "0002". Names therefore sort in the order laid and are not reused within a test,
        // which matters because QFile::rename() refuses an existing target.
        const QString name = QStringLiteral("%1").arg(++laid, 4, 10, QLatin1Char('0'));
        QFile f(scanner() + QStringLiteral("/.") + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(finger.toUtf8());
        f.close();
        ASSERT_TRUE(f.rename(scanner() + u'/' + name));
    }
    // The authoriser's two fingers enrolled straight through the engine.
    void enrolDirectly(const char* userId, const QString& first, const QString& second)
    {
        // Declared before the engine and so destroyed after it; the database file goes with this
        // folder on return, and only the bytes copied into user_finger remain.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("DBFinger.dat"));
        zfp::FileFingerprintEngine e;
        ASSERT_EQ(e.initialize(file, QStringLiteral("ZOF"), QStringLiteral("UareU")), zfp::Ok);
        for (const QString& finger : {first, second}) {
            // The finger must be on the scanner before enroll() is called, since the call waits in
            // this same thread and nothing could lay one meanwhile. The return code and the scan
            // status are checked separately: the call may succeed without a finished scan.
            lay(finger);
            zfp::EnrollResult r;
            ASSERT_EQ(e.enroll(2000, r), zfp::Ok);
            ASSERT_EQ(r.status, zfp::ScanDone);
        }
        // The engine is shut down before the file is read, so the bytes stored are those it leaves
        // behind after closing.
        ASSERT_EQ(e.uninitialize(), zfp::Ok);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The binary database travels as a hexadecimal literal, so no byte of it needs escaping.
        // REPLACE overwrites the row of a user already enrolled instead of failing on it.
        db->exec(QStringLiteral("REPLACE INTO %1.user_finger (user_id, scan_finger, scan_text) VALUES (%2, X'%3', '')")
                     .arg(DbName, QuotedStr(QString::fromLatin1(userId)), QString::fromLatin1(f.readAll().toHex())));
    }
    int sysRows() const
    {
        return db->value(QStringLiteral("SELECT COUNT(*) FROM %1.flg_otorisasi WHERE modul='SYS'").arg(DbName)).toInt();
    }
    // Opens the fingerprint form as the teller screen does and runs `drive`
    // while it is shown.
    void authorise(const std::function<void(Tfr_OtorisasiFinger&)>& drive)
    {
        Tfr_OtorisasiFinger f(nullptr, AppPath + QStringLiteral("DBUserTemp.ini"), nullptr);
        // The amount of 2,000,000 lies below the 5,000,000 set in SetUp() and below the 10,000,000
        // cash limit shown for spv1, so neither limit stands in the way of the fingerprint
        // approval.
        FingerNominal = Amount::fromInt(2000000);
        FingerTob = QStringLiteral("T");
        FingerModul = QStringLiteral("TRANSAKSI_TAB");
        FingerSubject = QStringLiteral("Penarikan Tunai a/n:BUDI");
        FingerPesan = QStringLiteral("Transaksi=Penarikan Tunai\r\nJumlah=2,000,000");
        // The script has to be queued before ExecModal(), which returns only when the dialog is
        // finished. The dialog handed in as d is f itself; drive gets it under its own type to
        // reach the form's widgets.
        answers.nextModal([&](QDialog& d) {
            d.show();
            drive(f);
            return d.result();
        });
        ExecModal(f);
        // The form is destroyed when this helper returns, so its outcome is copied out: 2 stands
        // for an approval, 0 for an attempt that was given up or rejected.
        lastTag = f.Tag();
    }
    // qWaitFor() keeps processing events while it polls, so the screen goes on working during the
    // wait. It returns as soon as the condition holds and gives false after 10 seconds.
    static bool waitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, 10000); }

    QTemporaryDir ownTemp;
    QByteArray savedTmpdir;
    QTemporaryDir scannerRoot;
    ztest::TestDb* db = nullptr;
    ztest::ScriptedAnswers answers;
    QStringList leftBefore;
    int laid = 0;
    // Starts at a value the tests never expect as an outcome, so a tag of 0 or 2 can only come
    // from a form that was really run.
    int lastTag = -1;
};

TEST_F(FingerprintForms, EnrolmentStoresBothFingersAndTheirLabels)
{
    Tfr_EnrollFingerURU f(nullptr, AppPath + QStringLiteral("DBUserTemp.ini"), nullptr);
    EXPECT_EQ(fr_EnrollFingerURU, &f);
    f.user_id->setText(QStringLiteral("201"));
    f.nama_user->setText(QStringLiteral("SUPERVISOR SATU"));
    answers.nextModal([&](QDialog& d) {
        d.show();
        EXPECT_FALSE(f.bt_save->isEnabled());
        EXPECT_FALSE(f.bt_cari_user->isEnabled());
        // Both fingers are laid before the start button is pressed; their file names keep the
        // order, thumb first, so enrolment passes from the first to the second without further
        // help.
        lay(QStringLiteral("jempol spv1"));
        lay(QStringLiteral("telunjuk spv1"));
        click(d, "bt_start");
        EXPECT_TRUE(waitFor([&] { return f.bt_save->isEnabled(); }));
        EXPECT_EQ(f.Tag(), 2);
        EXPECT_TRUE(f.bt_start->isEnabled());
        EXPECT_FALSE(f.bt_stop->isEnabled());
        EXPECT_FALSE(f.Image1->pixmap().isNull());
        EXPECT_FALSE(f.Image2->pixmap().isNull());
        // The names count from 1 and the engine's ids from 0, so finger "1" has id 0 and finger
        // "2" has id 1.
        EXPECT_EQ(f.userStore()->entries(),
                  (QVector<TUserDatabase::Entry>{{QStringLiteral("1"), 0}, {QStringLiteral("2"), 1}}));
        EXPECT_EQ(f.sMemo1->toPlainText().split(u'\n'),
                  (QStringList{QStringLiteral("Connected to Finger Print Device..."), QStringLiteral("Tempelkan Jari ke-1 anda..."),
                               QStringLiteral("Enrollment Jari ke-1 berhasil..."), QStringLiteral("Tempelkan Jari ke-2 anda..."),
                               QStringLiteral("Enrollment Jari ke-2 berhasil...")}));
        click(d, "bt_save");
        // A successful save closes the screen by itself; no click on the close button is needed.
        EXPECT_FALSE(d.isVisible());
        return d.result();
    });
    ExecModal(f);

    // The row holds the engine's database (which opens with the password and
    // holds the two fingers under ids 0 and 1) and the labels.
    zdb::SqlQuery row(&dm_qln1->MyCon2,
                      QStringLiteral("SELECT scan_finger, scan_text FROM %1.user_finger WHERE user_id='201'").arg(DbName));
    ASSERT_TRUE(row.open());
    ASSERT_EQ(row.rowCount(), 1);
    QVector<zfp::FileFingerprintEngine::User> users;
    int nextId = 0;
    ASSERT_TRUE(zfp::FileFingerprintEngine::decodeDatabase(row.value(QStringLiteral("scan_finger")).toByteArray(),
                                                           QStringLiteral("ZOF"), users, nextId));
    // An ASSERT, because the two lines below index the list and must not run on a shorter one.
    ASSERT_EQ(users.size(), 2);
    EXPECT_EQ(users[0].id, 0);
    EXPECT_EQ(users[1].id, 1);
    // Carriage returns are dropped first, so the comparison does not depend on which line ending
    // the labels were stored with.
    EXPECT_EQ(row.text(QStringLiteral("scan_text")).remove(u'\r'),
              QStringLiteral("[User0]\nUserName=1\nID=0\n\n[User1]\nUserName=2\nID=1\n"));
}

TEST_F(FingerprintForms, EnrolledFingersApproveAndAnEnrolledUserIsWarnedBeforeEnrollingAgain)
{
    // Enrolled through the screen, then used to approve.
    {
        Tfr_EnrollFingerURU f;
        f.user_id->setText(QStringLiteral("201"));
        f.nama_user->setText(QStringLiteral("SUPERVISOR SATU"));
        answers.nextModal([&](QDialog& d) {
            d.show();
            lay(QStringLiteral("jempol"));
            lay(QStringLiteral("telunjuk"));
            click(d, "bt_start");
            EXPECT_TRUE(waitFor([&] { return f.bt_save->isEnabled(); }));
            click(d, "bt_save");
            return d.result();
        });
        ExecModal(f);
    }
    authorise([&](Tfr_OtorisasiFinger& f) {
        // The list is searched by login name. An unknown name would give index -1 and leave
        // nothing selected.
        f.cb_otorisator->setCurrentIndex(f.cb_otorisator->findText(QStringLiteral("spv1")));
        // Not the first finger: the attempt moves on to the second.
        lay(QStringLiteral("telunjuk"));
        lay(QStringLiteral("telunjuk"));
        click(f, "bt_finger");
        // The first "telunjuk" is compared with the stored "jempol" and fails, the second with the
        // stored "telunjuk" and matches. Both were laid beforehand, so only the final tag is
        // waited for.
        EXPECT_TRUE(waitFor([&] { return f.Tag() == 2; }));
        click(f, "bt_close");
    });
    EXPECT_EQ(lastTag, 2);
    EXPECT_EQ(sysRows(), 1);

    // A second enrolment asks first; No leaves everything as it was.
    Tfr_EnrollFingerURU again;
    again.user_id->setText(QStringLiteral("201"));
    again.nama_user->setText(QStringLiteral("SUPERVISOR SATU"));
    answers.nextQuestion(false);
    // The handler is called directly, without showing the screen: the answer No ends it before
    // scanning begins, which the empty log below confirms.
    again.bt_startClick();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, User SUPERVISOR SATU sudah memiliki template Finger Print...!")));
    EXPECT_TRUE(again.sMemo1->toPlainText().isEmpty());
    EXPECT_TRUE(again.bt_start->isEnabled());
}

TEST_F(FingerprintForms, StopWhileAFingerIsAwaited)
{
    Tfr_EnrollFingerURU f;
    f.user_id->setText(QStringLiteral("202"));
    f.nama_user->setText(QStringLiteral("SUPERVISOR KAS"));
    answers.nextModal([&](QDialog& d) {
        d.show();
        // Only one finger is laid, so enrolment is sure to be waiting for the second when the stop
        // button is pressed.
        lay(QStringLiteral("jempol spv2"));
        click(d, "bt_start");
        EXPECT_TRUE(waitFor([&] { return f.sMemo1->toPlainText().contains(QStringLiteral("Tempelkan Jari ke-2")); }));
        click(d, "bt_stop");
        EXPECT_EQ(f.Tag(), 0);
        EXPECT_TRUE(f.bt_start->isEnabled());
        EXPECT_FALSE(f.bt_stop->isEnabled());
        EXPECT_FALSE(f.bt_save->isEnabled());
        EXPECT_TRUE(f.sMemo1->toPlainText().contains(QStringLiteral("Enrollment Stopped...")));
        // The tag and the buttons change within the click, but the failure line for the second
        // finger arrives later through the event loop, hence the wait.
        EXPECT_TRUE(waitFor([&] { return f.sMemo1->toPlainText().contains(QStringLiteral("Enrollment Jari ke-2 gagal..., coba lagi...")); }));
        // The first finger stays enrolled.
        EXPECT_EQ(f.userStore()->entries().size(), 1);
        click(d, "bt_close");
        EXPECT_FALSE(d.isVisible());
        return d.result();
    });
    ExecModal(f);
    // The finger held in the screen's own store reaches the table only through the save button;
    // closing writes nothing.
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.user_finger").arg(DbName)), QStringLiteral("0"));
}

TEST_F(FingerprintForms, MatchingFingerApprovesWithOneSysRow)
{
    enrolDirectly("201", QStringLiteral("jempol spv1"), QStringLiteral("telunjuk spv1"));
    authorise([&](Tfr_OtorisasiFinger& f) {
        // Only authorisers with enrolled fingers are offered.
        ASSERT_EQ(f.cb_otorisator->count(), 1);
        f.cb_otorisator->setCurrentIndex(0);
        EXPECT_EQ(f.limits->max_pengeluaran->text(), QStringLiteral("10,000,000.00"));
        lay(QStringLiteral("jempol spv1"));
        click(f, "bt_finger");
        EXPECT_TRUE(waitFor([&] { return f.Tag() == 2; }));
        EXPECT_EQ(f.status->text(), QStringLiteral("Finger Print Identik, DISETUJUI..."));
        EXPECT_EQ(f.bt_close->text(), QStringLiteral("Lanjut"));
        click(f, "bt_close");
    });
    EXPECT_EQ(lastTag, 2);
    EXPECT_EQ(sysRows(), 1);
    // FingerId leads to the request row of this approval. The Finger variables are also results:
    // FingerModul went in as "TRANSAKSI_TAB" and comes back as "SYS", and the user variables name
    // the authoriser, not the teller.
    EXPECT_EQ(sectest::requestColumn(FingerId, "otorisasi"), QStringLiteral("1"));
    EXPECT_EQ(sectest::requestColumn(FingerId, "user_id"), QStringLiteral("201"));
    EXPECT_EQ(sectest::requestColumn(FingerId, "pesan"), FingerPesan);
    EXPECT_FALSE(sectest::requestColumn(FingerId, "waktu_otorisasi").isEmpty());
    EXPECT_EQ(FingerUserId, QStringLiteral("201"));
    EXPECT_EQ(FingerUserName, QStringLiteral("SUPERVISOR SATU"));
    EXPECT_EQ(FingerModul, QStringLiteral("SYS"));
}

TEST_F(FingerprintForms, TwoMismatchesCloseWithoutApproval)
{
    enrolDirectly("201", QStringLiteral("jempol spv1"), QStringLiteral("telunjuk spv1"));
    authorise([&](Tfr_OtorisasiFinger& f) {
        f.cb_otorisator->setCurrentIndex(0);
        lay(QStringLiteral("jari orang lain"));
        lay(QStringLiteral("jari orang lain lagi"));
        click(f, "bt_finger");
        // The form closes itself after the second mismatch, so the test waits for it to disappear
        // and presses nothing. The status text can still be read because authorise() owns the
        // form.
        EXPECT_TRUE(waitFor([&] { return !f.isVisible(); }));
        EXPECT_EQ(f.status->text(), QStringLiteral("Finger Print Tidak Sama, DITOLAK...!"));
    });
    EXPECT_EQ(lastTag, 0);
    EXPECT_EQ(sysRows(), 0);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Verifikasi Finger Print yang anda masukkan gagal...!\n"
                                                          "Silahkan scan menggunakan jari yang sudah didaftarkan...!")));
}

TEST_F(FingerprintForms, NoTemplateNoScannerOrWrongPasswordEndTheAttempt)
{
    enrolDirectly("201", QStringLiteral("jempol spv1"), QStringLiteral("telunjuk spv1"));
    authorise([&](Tfr_OtorisasiFinger& f) {
        f.cb_otorisator->setCurrentIndex(0);

        // The template vanished after the list was opened.
        db->exec(QStringLiteral("UPDATE %1.user_finger SET scan_finger=NULL").arg(DbName));
        click(f, "bt_finger");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, User spv1 belum memiliki template Finger Print...!")));
        EXPECT_EQ(f.Tag(), 0);
        // Each case undoes its damage before the next one, so that each attempt fails for its own
        // reason only. This call also needs the scanner folder, so it must come before the folder
        // is removed.
        enrolDirectly("201", QStringLiteral("jempol spv1"), QStringLiteral("telunjuk spv1"));

        // No scanner attached.
        QDir(scanner()).removeRecursively();
        click(f, "bt_finger");
        EXPECT_TRUE(waitFor([&] { return answers.anyMessageContains(QStringLiteral("Maaf, Scanner Finger Print tidak ditemukan...!")); }));
        EXPECT_EQ(f.Tag(), 5);
        EXPECT_EQ(f.status->text(), QStringLiteral("Scanner Finger Print tidak ada...!"));
        EXPECT_TRUE(f.bt_finger->isEnabled());
        QDir().mkpath(scanner());

        // Templates written with another password do not open.
        sectest::setParam(QStringLiteral("FINGER_DB_PASSWORD"), QStringLiteral("XYZ"));
        click(f, "bt_finger");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Gagal terhubung ke Alat Finger Print...!\n"
                                                              "Harap Cek Alat Finger Print sudah terpasang dengan benar...")));
        EXPECT_TRUE(f.isVisible());
        click(f, "bt_close");
    });
    EXPECT_NE(lastTag, 2);
    EXPECT_EQ(sysRows(), 0);
}

TEST_F(FingerprintForms, BatalWhileAwaitingMovesOnThenGivesUp)
{
    enrolDirectly("201", QStringLiteral("jempol spv1"), QStringLiteral("telunjuk spv1"));
    authorise([&](Tfr_OtorisasiFinger& f) {
        f.cb_otorisator->setCurrentIndex(0);
        // No finger is laid in this test, so the form stays in the waiting state (tag 1) and can
        // be checked right after the click.
        click(f, "bt_finger");
        EXPECT_EQ(f.Tag(), 1);
        EXPECT_EQ(f.status->text(), QStringLiteral("Tempelkan Jari ke-1 anda..."));
        EXPECT_FALSE(f.bt_finger->isEnabled());

        // Closing while a finger is awaited asks; No keeps waiting.
        answers.nextQuestion(false);
        // Closing the window and pressing bt_close differ while a finger is awaited: the first
        // asks a question, the second gives up the current finger without asking. The answer must
        // be queued before the call.
        f.close();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.Tag(), 1);

        click(f, "bt_close");  // the first finger counts as failed
        EXPECT_EQ(f.Tag(), 1);
        EXPECT_EQ(f.status->text(), QStringLiteral("Tempelkan Jari ke-2 anda..."));
        click(f, "bt_close");
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(lastTag, 0);
    EXPECT_EQ(sysRows(), 0);
}

TEST_F(FingerprintForms, MenuOpensOwnEnrolmentOnlyWhileTheModuleIsOn)
{
    RegisterSecurityMenuCommands();
    // The enrolment screen opens for the logged-in user, so this login decides the id 201 and the
    // name expected below.
    sectest::loginAs("spv1", "001", "001");
    sectest::setParam(QStringLiteral("MODUL_FINGER_PRINT"), QStringLiteral("TIDAK"));
    EXPECT_EQ(RunMenuCommand(QStringLiteral("Mfr_RekamSidikJari"), QStringLiteral("Perekaman Sidik Jari")), nullptr);
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Modul Finger Print belum diaktifkan...!")});

    sectest::setParam(QStringLiteral("MODUL_FINGER_PRINT"), QStringLiteral("YA"));
    bool shown = false;
    answers.nextModal([&](QDialog& d) {
        auto& f = static_cast<Tfr_EnrollFingerURU&>(d);
        // The checks in this script would be skipped silently if no screen opened; the flag turns
        // that into a failure.
        shown = true;
        EXPECT_EQ(f.objectName(), QStringLiteral("fr_EnrollFingerURU"));
        EXPECT_EQ(f.user_id->text(), QStringLiteral("201"));
        EXPECT_EQ(f.nama_user->text(), QStringLiteral("SUPERVISOR SATU"));
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_RekamSidikJari"), QStringLiteral("Perekaman Sidik Jari"));
    EXPECT_TRUE(shown);
    // The global pointer is set by the constructor and must be null again once the menu command
    // has finished with the screen.
    EXPECT_EQ(fr_EnrollFingerURU, nullptr);
}

}  // namespace
