// Goal: OK of the login form refuses, in this order, an unknown user name,
// a blocked user, a user expired on the first business date and a login
// over the computer limit, and only then acts on the password; the third
// wrong password of a run blocks the name typed last; a right password
// leads through the business date, the password age, the maintenance
// switch and the expected version to the session and the main menu.
// Method: the login form as the program creates it, against the test
// bank; its dialogs and the main menu answered from a script.
#include "app/LoginRules.h"
#include "core/DateUtils.h"
#include "core/ShellOpen.h"
#include "core/StoredSecrets.h"
#include "core/TextUtils.h"
#include "core/Versions.h"
#include "security/AddUser.h"
#include "security/OtorisasiCetak.h"
#include "tests/app/LoginFixture.h"

namespace {

using namespace logintest;
using sectest::userColumn;

// Each test gets a fixture object of its own, so the script of answers starts empty; the bank and
// the program's globals outlive a test and are therefore set up before it and put back after it.
class LoginChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = &ztest::testDb();
        loadLoginBank();
        // Emptied so that the company name expected after a successful login can only have been
        // filled in by that login.
        CompanyName.clear();
    }
    void TearDown() override
    {
        // The hook of the password test refers to local variables of that test by reference; left
        // in place it would reach into a stack frame that is gone.
        shellOpenHook() = nullptr;
        // A login stopped by the expected version leaves the main menu allocated, while other
        // tests expect a null pointer after their login. Where the login has already cleared the
        // pointer, deleting null does nothing.
        delete fr_menu;
        fr_menu = nullptr;
        sectest::restoreSession();
    }
    ztest::TestDb* db = nullptr;
    ztest::ScriptedAnswers answers;
};

TEST_F(LoginChecks, RefusalsComeInTheirOrderBeforeThePassword)
{
    // One login attempt with the single message it must produce; `ends` says whether the program
    // is over afterwards or the form stays for another try.
    struct Refusal {
        const char* name;
        const char* user;
        const char* password;
        const char* limit;  // MAX_LIMIT_PC
        QString message;
        bool ends;
    };
    const QString blocked = QStringLiteral("Maaf, User anda sudah di Blokir, \r\nanda tidak berhak menggunakan Aplikasi ini...!");
    const QString expired = QStringLiteral("Maaf, User anda telah expired, \r\nanda tidak berhak lagi menggunakan Aplikasi ini...!");
    const QString overLimit = QStringLiteral("Penggunaan Aplikasi melebihi jumlah yang ditetapkan (max 0/PC)...!");
    // The order shows in the rows that give two grounds for refusal: a blocked user with a wrong
    // password hears about the block, and teller1 with a wrong password under a limit of 0 hears
    // about the limit. The last row lifts the limit to 50, and then the same wrong password is
    // what gets reported.
    const Refusal cases[] = {
        {"unknown name", "tidakada", "pw-tidakada", "50", QStringLiteral("Maaf User Name tidak ditemukan...!"), true},
        {"blocked, right password", "blokir", "pw-blokir", "50", blocked, true},
        {"blocked, wrong password", "blokir", "salah", "50", blocked, true},
        {"expired, wrong password", "kadaluarsa", "salah", "50", expired, true},
        {"over the computer limit, wrong password", "teller1", "salah", "0", overLimit, false},
        {"wrong password", "teller1", "salah", "50", WrongPasswordMessage(1), false},
    };
    for (const Refusal& c : cases) {
        answers.clear();
        sectest::setParam(QStringLiteral("MAX_LIMIT_PC"), QString::fromLatin1(c.limit));
        // Some rows end the program, so the next one needs a new form. The last row expects
        // message number 1, which no earlier attempt may have counted towards.
        Tfr_LoginQLN f;
        typeLogin(f, QString::fromLatin1(c.user), QString::fromLatin1(c.password));
        submit(f);
        // Comparing the whole list also proves that no second message follows the refusal.
        EXPECT_EQ(answers.messageTexts(), QStringList{c.message}) << c.name;
        EXPECT_EQ(f.programEnded(), c.ends) << c.name;
        // Nothing stays registered for a refused login.
        EXPECT_EQ(registrations(QString::fromLatin1(c.user)), 0) << c.name;
    }
    // A user whose expiry is the first business date is expired.
    db->exec(QStringLiteral("UPDATE %1.`user` SET tgl_expired=CURDATE() WHERE `user`='teller1'").arg(DbName));
    // The limit is still 50 from the last row, so it cannot be the reason for the refusal below.
    answers.clear();
    Tfr_LoginQLN f;
    // The password is right, which leaves the expiry date as the ground. The leading blanks must
    // not matter: a name taken literally would give the unknown-name message instead.
    typeLogin(f, QStringLiteral("  teller1"), QStringLiteral("pw-teller1"));
    submit(f);
    EXPECT_EQ(answers.messageTexts(), QStringList{expired});
}

// Wrong passwords are counted over the form, not per name. teller1 fails twice and spv1 once, yet
// the third failure blocks spv1 and leaves teller1 open.
TEST_F(LoginChecks, TheThirdWrongPasswordBlocksTheNameTypedLast)
{
    Tfr_LoginQLN f;
    typeLogin(f, QStringLiteral("teller1"), QStringLiteral("salah"));
    submit(f);
    // Both fields are emptied after a wrong password, so name and password have to be typed again
    // before each further attempt.
    EXPECT_TRUE(f.log_user->text().isEmpty() && f.log_password->text().isEmpty());
    typeLogin(f, QStringLiteral("teller1"), QStringLiteral("salah lagi"));
    submit(f);
    EXPECT_FALSE(f.programEnded());
    typeLogin(f, QStringLiteral("spv1"), QStringLiteral("salah"));
    submit(f);
    EXPECT_EQ(answers.messageTexts(), (QStringList{WrongPasswordMessage(1), WrongPasswordMessage(2), WrongPasswordMessage(3)}));
    EXPECT_TRUE(f.programEnded());
    EXPECT_EQ(userColumn(QStringLiteral("spv1"), "flg_block"), QStringLiteral("Y"));
    EXPECT_EQ(userColumn(QStringLiteral("teller1"), "flg_block"), QStringLiteral("N"));
    const QStringList log = userLog(QStringLiteral("fr_LoginQLN"));
    // Asserted rather than expected, because the lines below index the list and would run past its
    // end if entries were lacking.
    ASSERT_EQ(log.size(), 3);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("Login Failed, ke : 1 : teller1 Tanggal System : ")));
    EXPECT_TRUE(log[1].startsWith(QStringLiteral("Login Failed, ke : 2 : teller1 Tanggal System : ")));
    EXPECT_TRUE(log[2].startsWith(QStringLiteral("Login Failed > 2, Block User : spv1 Tanggal System : ")));
    // Neither count can be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(registrations(QStringLiteral("teller1")) + registrations(QStringLiteral("spv1")), 0);
}

TEST_F(LoginChecks, RightPasswordLeadsToTheSessionAndTheMenu)
{
    // teller1 stands in for dirut today: dirut's address joins his.
    db->exec(QStringLiteral("UPDATE %1.`user` SET email='dirut@bprzentara.co.id', kode_perk_kas='1010102' WHERE `user`='dirut'")
                 .arg(DbName));
    // teller1's own cash account is emptied, so the 1010102 found in the session later must come
    // from dirut through the delegation.
    db->exec(QStringLiteral("UPDATE %1.`user` SET email='teller1@bprzentara.co.id', kode_perk_kas='' WHERE `user`='teller1'")
                 .arg(DbName));
    // %2 fills both the first and the last day, so the delegation holds for 2024-03-06 alone. It
    // is the confirmed business date that has to match, not the calendar day of the test run. 102
    // is teller1's id, 301 that of the delegator.
    db->exec(QStringLiteral("INSERT INTO %1.user_delegasi (user_id, from_user_id, tgl_mulai, tgl_akhir) VALUES ('102', '301', %2, %2)")
                 .arg(DbName, SqlDate(kWorkingDay)));
    // The update server's password as an earlier version kept it.
    sectest::setParam(QStringLiteral("FTP_PASSWORD"), ShiftCharsUp(QStringLiteral("rahasia-ftp"), kLegacySecretShift));
    Tfr_LoginQLN f;
    // The blanks around the password are deliberate: the login has to succeed in spite of them.
    typeLogin(f, QStringLiteral("teller1"), QStringLiteral(" pw-teller1 "));
    confirmDate(answers);
    // The checks inside the menu's callback would be skipped without a sound if the menu never
    // opened; this flag turns that into a failure.
    bool sawMenu = false;
    closeMenu(answers, [&] {
        sawMenu = true;
        EXPECT_TRUE(f.isHidden());
        EXPECT_FALSE(f.bt_ok->isEnabled() || f.log_user->isEnabled());
        EXPECT_TRUE(f.log_password->text().isEmpty());
        // The registration is looked up while the menu is open, since it belongs to the running
        // session.
        EXPECT_EQ(registrations(QStringLiteral("teller1")), 1);
    });
    // This one click runs the whole session, from the date dialog through the menu to the end, so
    // the answers must be scripted beforehand in the order the dialogs open.
    submit(f);
    EXPECT_TRUE(sawMenu) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(answers.messages().empty()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(f.programEnded());
    EXPECT_EQ(fr_menu, nullptr);
    EXPECT_EQ(LoginUser, QStringLiteral("teller1"));
    EXPECT_EQ(LoginUserId, QStringLiteral("102"));
    EXPECT_EQ(LoginKodeKantor, QStringLiteral("001"));
    EXPECT_EQ(LoginKodeCabang, QStringLiteral("001"));
    EXPECT_EQ(SystemDate, kWorkingDay);
    EXPECT_EQ(PasswordExpiry, QDate(2099, 12, 31));
    EXPECT_EQ(DelegatorUserId, QStringLiteral("301"));
    EXPECT_EQ(KodePerkKas, QStringLiteral("1010102"));
    // The user's own address comes first and the delegator's follows after a semicolon.
    EXPECT_EQ(LoginEmail, QStringLiteral("teller1@bprzentara.co.id;dirut@bprzentara.co.id"));
    EXPECT_TRUE(AuthoriserProfile.isEmpty());  // a teller answers no requests
    EXPECT_EQ(CompanyName, QStringLiteral("PT BPR ZENTARA"));
    EXPECT_EQ(CompanyPhoneFax, QStringLiteral("Telp. 022-000000"));
    EXPECT_EQ(userColumn(QStringLiteral("teller1"), "flag"), QStringLiteral("1"));
    EXPECT_TRUE(userLog(QStringLiteral("fr_LoginQLN")).value(0).startsWith(QStringLiteral("Login Sukses : teller1 Tanggal System : ")));
    EXPECT_TRUE(userLog(QStringLiteral("fr_GetSystemDate")).value(0).startsWith(QStringLiteral("Login Tgl System Sukses : teller1")));
    // The session's start enciphered it with the installation's key.
    const QString ftp = db->value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='FTP_PASSWORD'").arg(DbName));
    // Two checks are needed: this one shows that the stored value changed its form, the next that
    // the secret survived the change.
    EXPECT_TRUE(IsCipherText(ftp)) << ftp.toStdString();
    EXPECT_EQ(DecryptText(ftp), QStringLiteral("rahasia-ftp"));
    // The version the bank expects rises to the running one.
    EXPECT_EQ(db->value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='LAST_VERSION'").arg(DbName)), GetAppVersion());
    // Empties the registrations so that the second login in this same process starts as the first
    // one did.
    db->exec(QStringLiteral("DELETE FROM %1.daftar_dblock").arg(DbName));

    // An authoriser's session carries his profile.
    answers.clear();
    Tfr_LoginQLN g;
    typeLogin(g, QStringLiteral("spv1"), QStringLiteral("pw-spv1"));
    confirmDate(answers);
    closeMenu(answers);
    submit(g);
    EXPECT_TRUE(AuthoriserProfile.startsWith(QStringLiteral("201;SUPERVISOR SATU;001;")));
    // The global still held 301 from teller1's session; finding it empty proves that a login
    // without a delegation resets it.
    EXPECT_TRUE(DelegatorUserId.isEmpty());
}

TEST_F(LoginChecks, ClosingTheBusinessDateEndsTheProgram)
{
    Tfr_LoginQLN f;
    typeLogin(f, QStringLiteral("teller1"), QStringLiteral("pw-teller1"));
    // A dialog nobody touched has the result Rejected, the same as after Esc.
    answers.nextModal([](QDialog& d) { return d.result(); });  // Esc
    submit(f);
    EXPECT_TRUE(f.programEnded());
    EXPECT_EQ(fr_menu, nullptr);
    EXPECT_EQ(registrations(QStringLiteral("teller1")), 0);
}

TEST_F(LoginChecks, AnAgedPasswordMustBeChangedFirst)
{
    // Enters dirut as an authoriser; the request form further down picks him by name.
    db->exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES ('dirut', 'TRANSAKSI_USER')").arg(DbName));
    // teller1's only password expired yesterday; teller has none at all.
    db->exec(QStringLiteral("UPDATE %1.user_password SET tgl_expired=%2 WHERE `user`='teller1'")
                 .arg(DbName, SqlDate(kWorkingDay.addDays(-1))));
    db->exec(QStringLiteral("DELETE FROM %1.user_password WHERE `user`='teller'").arg(DbName));
    QStringList started;
    // The hook reads this by reference, so setting it to false later changes the outcome without
    // installing a new hook.
    bool startSucceeds = true;
    shellOpenHook() = [&](const QString& program, const QStringList&) {
        started << program;
        return startSucceeds;
    };
    // The forms the change opens take their answers in the order they
    // open; what comes after the change is scripted by `then`.
    const auto changeTo = [this](const QString& password, std::function<void()> then = {}) {
        // The callback runs after `changeTo` has returned, so the password and `then` are captured
        // by value. Each nested form is scripted just before the click that opens it: saving the
        // password opens the request, and authorising the request opens the dialog that takes
        // dirut's password.
        answers.nextModal([this, password, then](QDialog& d) {
            auto& form = static_cast<Tfr_AddUser&>(d);
            EXPECT_EQ(form.windowTitle(), QStringLiteral("Ganti Password"));
            // The name is locked: the change is for the user who is logging in and nobody else.
            EXPECT_FALSE(form.user_name->isEnabled());
            form.pass1->setText(password);
            form.pass2->setText(password);
            answers.nextModal([this](QDialog& r) {
                r.show();
                auto& request = static_cast<Tfr_OtorisasiCetak&>(r);
                // `findText` gives -1 for a name that is not listed, which would leave no
                // authoriser selected.
                request.cb_otorisator->setCurrentIndex(request.cb_otorisator->findText(QStringLiteral("dirut")));
                request.alasan->setPlainText(QStringLiteral("password kadaluarsa"));
                answers.nextModal([this](QDialog& k) {
                    answers.nextText(sectest::password(QStringLiteral("dirut")));
                    sectest::click(k, "bt_save");
                    return k.result();
                });
                sectest::click(r, "bt_otorisasi");
                sectest::click(r, "bt_close");
                return r.result();
            });
            sectest::click(d, "bt_save");
            // Runs after the save has used up the answers of the inner forms, so what `then`
            // scripts is met by the next dialog of the login. An empty function counts as false
            // and is skipped.
            if (then)
                then();
            return d.result();
        });
    };
    const QString expiredNotice = QStringLiteral("Password anda telah expired, \r\nPassword akan diganti setiap 3 bulan sekali \r\n"
                                                 "Password yang anda buat harus berbeda dengan yang sebelumnya \r\n"
                                                 "harap perbaharui password anda sekarang...!");
    {
        Tfr_LoginQLN f;
        typeLogin(f, QStringLiteral("teller1"), QStringLiteral("pw-teller1"));
        confirmDate(answers);
        changeTo(QStringLiteral("Ganti-2024"));
        submit(f);
        // The first and the last message are checked by themselves, which leaves room for others
        // between them.
        EXPECT_EQ(answers.messageTexts().value(0), expiredNotice);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Change password berhasil !"));
        // The program starts anew with the new password; this copy ends.
        EXPECT_EQ(started, QStringList{QCoreApplication::applicationFilePath()});
        EXPECT_TRUE(f.programEnded());
        EXPECT_EQ(registrations(QStringLiteral("teller1")), 0);
        // The row is sought by the new password's hash. Its expiry counts from the business date:
        // 2024-03-06 plus three months gives 2024-06-06.
        EXPECT_EQ(db->value(QStringLiteral("SELECT tgl_expired FROM %1.user_password WHERE `user`='teller1' AND password=%2")
                                .arg(DbName, QuotedStr(Md5Hex(QStringLiteral("Ganti-2024"))))),
                  kWorkingDay.addMonths(3).toString(Qt::ISODate));
    }
    {
        // Without any history a row expiring the day before is written
        // first; when the new copy cannot start, this one carries on.
        answers.clear();
        startSucceeds = false;
        Tfr_LoginQLN f;
        typeLogin(f, QStringLiteral("teller"), QStringLiteral("pw-teller"));
        confirmDate(answers);
        // Since the new copy fails to start, the login goes on to the main menu in this one, and
        // that needs an answer too.
        changeTo(QStringLiteral("Ganti-2024"), [this] { closeMenu(answers); });
        submit(f);
        // The user now has two rows, the one written in advance with 2024-03-05 and the new
        // password's with 2024-06-06; MIN picks the former.
        EXPECT_EQ(db->value(QStringLiteral("SELECT MIN(tgl_expired) FROM %1.user_password WHERE `user`='teller'").arg(DbName)),
                  kWorkingDay.addDays(-1).toString(Qt::ISODate));
        EXPECT_EQ(LoginUser, QStringLiteral("teller"));
        EXPECT_TRUE(f.programEnded());  // after the session
        // The blank after the name matters, as without it an entry of teller1 would match as well.
        EXPECT_TRUE(userLog(QStringLiteral("fr_LoginQLN")).last().startsWith(QStringLiteral("Login Sukses : teller ")));
    }
    {
        answers.clear();
        db->exec(QStringLiteral("UPDATE %1.user_password SET tgl_expired=%2 WHERE `user`='spv1'")
                     .arg(DbName, SqlDate(kWorkingDay.addDays(-1))));
        Tfr_LoginQLN f;
        typeLogin(f, QStringLiteral("spv1"), QStringLiteral("pw-spv1"));
        confirmDate(answers);
        // No further answers are scripted: after a cancelled change neither a request nor the menu
        // is expected.
        answers.nextModal([](QDialog& d) { return d.result(); });  // the change is cancelled
        submit(f);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Change password dibatalkan !"));
        EXPECT_TRUE(f.programEnded());
        EXPECT_EQ(registrations(QStringLiteral("spv1")), 0);
    }
}

TEST_F(LoginChecks, MaintenanceAndTheExpectedVersion)
{
    sectest::setParam(QStringLiteral("MAINTENANCE"), QStringLiteral("YA"));
    sectest::setParam(QStringLiteral("LOCK_SYSTEM_MESSAGE"), QStringLiteral("Tutup buku"));
    const QString closed = QStringLiteral("Maaf, Untuk sementara system tidak dapat diakses...!\r\nTutup buku");
    {
        Tfr_LoginQLN f;
        typeLogin(f, QStringLiteral("teller1"), QStringLiteral("pw-teller1"));
        // Maintenance is checked after the business date, so the date dialog has to be answered
        // even though the login is then refused.
        confirmDate(answers);
        submit(f);
        EXPECT_EQ(answers.messageTexts(), QStringList{closed});
        EXPECT_TRUE(f.programEnded());
        EXPECT_EQ(registrations(QStringLiteral("teller1")), 0);
    }
    {
        // An administrator may switch maintenance off and go on.
        answers.clear();
        Tfr_LoginQLN f;
        typeLogin(f, QStringLiteral("admin"), QStringLiteral("pw-admin"));
        confirmDate(answers);
        // Answers yes to the question whether to switch maintenance off. The question is recorded
        // among the messages, hence two entries in the list below.
        answers.nextQuestion(true);
        closeMenu(answers);
        submit(f);
        EXPECT_EQ(answers.messageTexts(), (QStringList{closed, QStringLiteral("Non Aktifkan Maintenance?")}));
        EXPECT_EQ(db->value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='MAINTENANCE'").arg(DbName)),
                  QStringLiteral("TIDAK"));
        db->exec(QStringLiteral("DELETE FROM %1.daftar_dblock").arg(DbName));
    }
    {
        // A version above the running one stops the login; versions are
        // compared number by number.
        const QString expected = QStringLiteral("1.0.0.10");
        ASSERT_LT(CompareVersions(GetAppVersion(), expected), 0);
        // Maintenance is already off through the administrator's answer above, so this login gets
        // as far as the version check.
        sectest::setParam(QStringLiteral("LAST_VERSION"), expected);
        answers.clear();
        Tfr_LoginQLN f;
        typeLogin(f, QStringLiteral("teller1"), QStringLiteral("pw-teller1"));
        confirmDate(answers);
        submit(f);
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Harap Update System ke Versi 1.0.0.10...!")});
        EXPECT_FALSE(f.programEnded());  // the login form stays
        EXPECT_NE(fr_menu, nullptr);     // its updater fetches the new version
        EXPECT_EQ(registrations(QStringLiteral("teller1")), 0);
        // A refused login must leave the expected version alone; a successful one by an older copy
        // would otherwise lower it for the whole bank.
        EXPECT_EQ(db->value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='LAST_VERSION'").arg(DbName)), expected);
    }
}

}  // namespace
