// Goal: a user who cannot log in unblocks himself or receives a temporary
// password with an approval code e-mailed through the message queue: the
// code is sent only to the address of his own row at the bank's mail host,
// the right code runs the action at once and a wrong one does nothing, the
// e-mails carry the texts and the server's date, and a failed send leaves
// no code, hash or password in the failed-save log. Method: the screens
// opened as the login form opens them (user id preset), driven through
// their fields; the queued rows of sys_pesan play the e-mails.
#include "core/Cipher.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "security/ResetPassword.h"
#include "security/SelfServiceRules.h"
#include "security/UnlockUser.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"

#include <QFile>
#include <QRegularExpression>

namespace {

using sectest::click;
using sectest::userColumn;

// Each test starts from the same users, an empty mail queue and no login. The forms work on real
// rows, so a test types into the fields, reads the code out of the queued mail and types it back.
class SelfService : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs before each test, since the tests change the rows: REPLACE sets the block flag and
        // password back. It must come before the updates below, because REPLACE writes a whole new
        // row and would drop their nik and email.
        sectest::loadBank();
        db = &ztest::testDb();
        // These four rows are a blocked user, an ordinary one, an expired one and one whose
        // address is at another mail host.
        db->exec(QStringLiteral("UPDATE %1.`user` SET nik='7001', email='blokir@bprzentara.co.id' WHERE `user`='blokir'").arg(DbName));
        db->exec(QStringLiteral("UPDATE %1.`user` SET nik='7002', email='teller@bprzentara.co.id' WHERE `user`='teller'").arg(DbName));
        db->exec(QStringLiteral("UPDATE %1.`user` SET nik='7003', email='lama@bprzentara.co.id' WHERE `user`='kadaluarsa'").arg(DbName));
        db->exec(QStringLiteral("UPDATE %1.`user` SET nik='7004', email='spv2@gmail.com' WHERE `user`='spv2'").arg(DbName));
        // The tests count the mails and index them from 0, so rows left by an earlier test would
        // shift them.
        db->exec(QStringLiteral("DELETE FROM %1.sys_pesan").arg(DbName));
        db->exec(QStringLiteral("DELETE FROM %1.user_password WHERE `user`='teller'").arg(DbName));
        // The parameter outlives a test, so the mailbox set by the first test would add a third
        // mail to later ones.
        sectest::setParam(QStringLiteral("MAIL_TO_IT"), QString());
        // What the log holds afterwards was then written by the running test.
        QFile::remove(LogBinFile());
        // Before a login nobody is logged in and no business date is set.
        LoginUser.clear();
        // An invalid date; the password history row written by the reset depends on it.
        SystemDate = QDate();
    }
    // The login values and the business date are globals shared with the other suites.
    void TearDown() override { sectest::restoreSession(); }

    // Takes the base class so that it serves both the unlock and the reset form. The user ID is
    // set separately, as the login form presets it.
    static void identify(SelfServiceForm& f, const char* email, const char* nik)
    {
        f.email->setText(QString::fromLatin1(email));
        f.nik->setText(QString::fromLatin1(nik));
    }
    struct Mail {
        QString user_id, subject, pesan, email_to, via_email, flg_aktif;
    };
    // Ordered by id, so index 0 is the earliest mail and later sends follow it.
    QList<Mail> mails()
    {
        zdb::SqlQuery q(&dm_qln1->MyCon2, QStringLiteral("SELECT user_id, subject, pesan, email_to, via_email, flg_aktif "
                                                         "FROM %1.sys_pesan ORDER BY id").arg(DbName));
        EXPECT_TRUE(q.open());
        QList<Mail> out;
        for (q.first(); !q.eof(); q.next())
            out << Mail{q.text(QStringLiteral("user_id")), q.text(QStringLiteral("subject")), q.text(QStringLiteral("pesan")),
                        q.text(QStringLiteral("email_to")), q.text(QStringLiteral("via_email")), q.text(QStringLiteral("flg_aktif"))};
        return out;
    }
    // Asked of the database server, not of the local clock. No arg() is applied here, so the
    // percent signs reach DATE_FORMAT unchanged.
    QString mailDate() { return db->value(QStringLiteral("SELECT DATE_FORMAT(CURDATE(), '%d %b %Y')")); }
    // Gives an empty string when the label is missing or the digits are not directly followed by
    // CRLF; callers rely on that to notice a missing code.
    static QString codeIn(const QString& pesan)
    {
        return QRegularExpression(QStringLiteral("Kode Persetujuan Anda : ([0-9]+)\r\n")).match(pesan).captured(1);
    }
    ztest::TestDb* db = nullptr;
    // Collects the messages and questions the forms raise. A question that no test scripted is
    // answered with No.
    ztest::ScriptedAnswers answers;
};

// Walks the whole path: premature digits, the request, the countdown, a wrong code, the right code
// and the notices that follow.
TEST_F(SelfService, UnlockWithTheEmailedCode)
{
    sectest::setParam(QStringLiteral("MAIL_TO_IT"), QStringLiteral("it@bprzentara.co.id"));
    Tfr_UnlockUser f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Unlock User"));
    EXPECT_EQ(f.GroupBox1->title(), QStringLiteral("Unlock User Akibat Salah Input Password > 3x"));
    f.user_id->setText(QStringLiteral("blokir"));
    identify(f, "blokir@bprzentara.co.id", "7001");
    // Digits before any code was sent do nothing.
    f.kode_persetujuan->setText(QStringLiteral("0"));
    // A successful action disables this field, so its being enabled shows that nothing ran.
    EXPECT_TRUE(f.kode_persetujuan->isEnabled());

    click(f, "bt_kirim");
    // The list covers everything shown so far, so this also proves that the early "0" raised no
    // message.
    EXPECT_EQ(answers.messageTexts(),
              QStringList{QStringLiteral("Kode Persetujuan telah dikirimkan ke email blokir@bprzentara.co.id...")});
    EXPECT_FALSE(f.bt_kirim->isEnabled());
    EXPECT_FALSE(f.user_id->isEnabled() || f.email->isEnabled() || f.nik->isEnabled());
    EXPECT_TRUE(f.Timer1->isActive());
    auto sent = mails();
    // Fatal on purpose: the lines below index the list.
    ASSERT_EQ(sent.size(), 1);
    const QString date = mailDate();
    EXPECT_EQ(sent[0].subject, QStringLiteral("Request Kode Persetujuan untuk Aktivasi User QLN VXR a/n : DIREKSI DIBLOKIR ") + date);
    // The number from the user_id column, not the login name.
    EXPECT_EQ(sent[0].user_id, QStringLiteral("302"));
    EXPECT_EQ(sent[0].email_to, QStringLiteral("blokir@bprzentara.co.id"));
    EXPECT_EQ(sent[0].via_email, QStringLiteral("1"));
    EXPECT_EQ(sent[0].flg_aktif, QStringLiteral("1"));
    const QString code = codeIn(sent[0].pesan);
    ASSERT_FALSE(code.isEmpty());
    // Compared as text, so a code 42 mailed as "0042" would fail here.
    EXPECT_EQ(code, QString::number(*f.ApprovalCode));  // no leading zeros
    const QStringList lines = sent[0].pesan.split(QStringLiteral("\r\n"));
    // Ten lines, each ended by CRLF, split into eleven parts, the last of them empty.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], QStringLiteral("Dear DIREKSI DIBLOKIR,"));
    // Only the start is compared, because the time after it cannot be known in advance.
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Berikut ini adalah Kode Persetujuan System untuk Aktivasi User QLN VXR : ") + date
                                    + QStringLiteral(" Jam : ")));
    EXPECT_EQ(lines[6], QStringLiteral("Jika anda tidak merasa melakukan permintaan Aktivasi User ini"));
    EXPECT_TRUE(lines[9].startsWith(QStringLiteral("Waktu Server : ") + date));
    EXPECT_TRUE(lines[10].isEmpty());  // the body ends with a line end

    // The countdown: "Kirim" comes back after two minutes, the old code stays valid.
    f.Timer1Timer();
    EXPECT_EQ(f.bt_kirim->text(), QStringLiteral("Kirim Ulang dalam (02:00)"));
    // The tick writes the label first and lowers the count afterwards: 120 seconds show as 02:00,
    // then 119 remain.
    EXPECT_EQ(f.ResendCountdown, 119);
    // Skips the two minutes; the next tick finds zero and ends the countdown.
    f.ResendCountdown = 0;
    f.Timer1Timer();
    EXPECT_EQ(f.bt_kirim->text(), QStringLiteral("Kirim Kode Persetujuan"));
    EXPECT_TRUE(f.bt_kirim->isEnabled() && f.user_id->isEnabled());
    EXPECT_FALSE(f.Timer1->isActive());

    // The right digits with one more behind them must not match, so the whole entry has to be
    // compared, not its beginning.
    f.kode_persetujuan->setText(code + QStringLiteral("9"));
    EXPECT_EQ(userColumn(QStringLiteral("blokir"), "flg_block"), QStringLiteral("Y"));
    answers.clear();
    // Blanks around the code are ignored, and setting the text is enough to start the action; no
    // button is pressed.
    f.kode_persetujuan->setText(QStringLiteral(" ") + code + QStringLiteral(" "));
    EXPECT_EQ(userColumn(QStringLiteral("blokir"), "flg_block"), QStringLiteral("N"));
    // Tag 2 stands for a completed action; a mere edit gives 1, as the closing test shows.
    EXPECT_EQ(f.Tag(), 2);
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Proses Aktivasi User QLN VXR Berhasil, Silahkan login kembali...")});
    EXPECT_FALSE(f.kode_persetujuan->isEnabled());
    sent = mails();
    // The code, the notice to the user and the notice to the IT mailbox, in that order.
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[1].subject, QStringLiteral("Aktivasi User QLN VXR a/n : DIREKSI DIBLOKIR ") + date);
    EXPECT_EQ(sent[1].email_to, QStringLiteral("blokir@bprzentara.co.id"));
    EXPECT_TRUE(sent[1].pesan.startsWith(QStringLiteral("Dear DIREKSI DIBLOKIR,\r\n\r\nAnda telah melakukan Aktivasi User QLN VXR pada ")));
    EXPECT_EQ(sent[2].subject, QStringLiteral("Informasi Self Aktivasi User QLN VXR a/n : DIREKSI DIBLOKIR ") + date);
    EXPECT_EQ(sent[2].email_to, QStringLiteral("it@bprzentara.co.id"));
    EXPECT_TRUE(sent[2].pesan.startsWith(
        QStringLiteral("Dear IT,\r\n\r\nBerikut ini adalah Self Aktivasi User QLN VXR a/n : DIREKSI DIBLOKIR\r\n")));
}

TEST_F(SelfService, UnlockOfAnUnblockedUserWithoutTheItMailbox)
{
    Tfr_UnlockUser f;
    f.user_id->setText(QStringLiteral("teller"));
    identify(f, "teller@bprzentara.co.id", "7002");
    click(f, "bt_kirim");
    // value(0) yields an empty Mail when nothing was queued, so a missing mail fails the checks
    // below instead of crashing.
    f.kode_persetujuan->setText(codeIn(mails().value(0).pesan));
    EXPECT_EQ(f.Tag(), 2);
    EXPECT_EQ(mails().size(), 2);  // the code and the notice to the user only
}

TEST_F(SelfService, RefusalsSendNothing)
{
    struct Refusal {
        const char* name;
        bool reset;
        const char* user;
        const char* email;
        const char* nik;
        QString message;
    };
    // Each identity breaks one rule, so the message shows which check refused it. The address at
    // the other host matches its own row, and the blocked user refused here for a reset is
    // accepted by the unlock form in the first test.
    const Refusal cases[] = {
        {"no matching row", false, "blokir", "blokir@bprzentara.co.id", "9999",
         QStringLiteral("Maaf User ID dan data yang anda masukkan tidak valid, silahkan hubungi support untuk mendapatkan akses...!")},
        {"expired user", false, "kadaluarsa", "lama@bprzentara.co.id", "7003",
         QStringLiteral("Maaf User ID sudah expired, silahkan hubungi support untuk mendapatkan akses...!")},
        {"reset of a blocked user", true, "blokir", "blokir@bprzentara.co.id", "7001",
         QStringLiteral("Maaf User ID yang anda masukkan terblokir..., harap buka dengan Reset Blokir...!")},
        {"address outside the bank", false, "spv2", "spv2@gmail.com", "7004",
         QStringLiteral("Maaf Format Email yang anda masukkan harus nama.anda@bprzentara.co.id...!")},
        {"required fields", false, "", "", "", QStringLiteral("User ID masih kosong !\r\nEmail Anda di VXR masih kosong !\r\n"
                                                              "Konfirmasi NIK masih kosong !\r\n")},
    };
    for (const Refusal& c : cases) {
        answers.clear();
        // A new form for each case, so no text, code or countdown carries over.
        std::unique_ptr<SelfServiceForm> f;
        if (c.reset)
            f = std::make_unique<Tfr_ResetPassword>();
        else
            f = std::make_unique<Tfr_UnlockUser>();
        f->user_id->setText(QString::fromLatin1(c.user));
        identify(*f, c.email, c.nik);
        click(*f, "bt_kirim");
        EXPECT_EQ(answers.messageTexts(), QStringList{c.message}) << c.name;
        // No code exists after a refusal, and the button stays usable because no countdown began.
        EXPECT_FALSE(f->ApprovalCode.has_value()) << c.name;
        EXPECT_TRUE(f->bt_kirim->isEnabled()) << c.name;
    }
    // The queue is not emptied between the cases, so one check covers them all.
    EXPECT_TRUE(mails().isEmpty());
}

TEST_F(SelfService, ResetSendsATemporaryPasswordThatIsAlreadyExpired)
{
    Tfr_ResetPassword f;
    f.user_id->setText(QStringLiteral("teller"));
    identify(f, "teller@bprzentara.co.id", "7002");
    click(f, "bt_kirim");
    EXPECT_EQ(mails().value(0).subject,
              QStringLiteral("Request Kode Persetujuan untuk Reset Password QLN VXR a/n : TELLER KAS ") + mailDate());
    answers.clear();
    f.kode_persetujuan->setText(codeIn(mails().value(0).pesan));
    EXPECT_EQ(f.Tag(), 2);
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Password baru telah dikirimkan ke email teller@bprzentara.co.id...")});
    const auto sent = mails();
    // The code and the password; with MAIL_TO_IT empty there is no further notice.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].subject, QStringLiteral("Reset Password QLN VXR a/n : TELLER KAS ") + mailDate());
    const QString temporary =
        QRegularExpression(QStringLiteral("   Password Sementara Anda : (BPZ[0-9]+)\r\n")).match(sent[1].pesan).captured(1);
    ASSERT_FALSE(temporary.isEmpty()) << sent[1].pesan.toStdString();
    // Ties the mail to the database: the password the user reads is the one whose hash was stored.
    EXPECT_EQ(userColumn(QStringLiteral("teller"), "password"), Md5Hex(temporary));
    // Before a login no business date exists: the history row counts as
    // expired from the start, so the next login asks for a new password.
    EXPECT_EQ(db->value(QStringLiteral("SELECT CONCAT(password, '@', tgl_expired) FROM %1.user_password WHERE `user`='teller'")
                            .arg(DbName)),
              Md5Hex(temporary) + QStringLiteral("@1900-01-01"));
}

// Provokes two failed saves by renaming the queue table, one for the password mail and one for a
// code mail, then searches the log for what they left.
TEST_F(SelfService, FailedSendsLeaveNoSecretInTheLog)
{
    Tfr_ResetPassword f;
    f.user_id->setText(QStringLiteral("teller"));
    identify(f, "teller@bprzentara.co.id", "7002");
    click(f, "bt_kirim");
    const QString code = codeIn(mails().value(0).pesan);
    // The queue is away while the reset is saved: the save fails and the
    // user gives up.
    db->exec(QStringLiteral("RENAME TABLE %1.sys_pesan TO %1.sys_pesan_away").arg(DbName));
    answers.clear();
    f.kode_persetujuan->setText(code);
    // Moved back before any check runs. A fatal assertion between the two renames would leave the
    // table away for later tests.
    db->exec(QStringLiteral("RENAME TABLE %1.sys_pesan_away TO %1.sys_pesan").arg(DbName));
    // The unscripted No ends the retries after the first question.
    EXPECT_EQ(answers.questionsAsked(), 1);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Update Password Gagal...!, Coba lagi (Retry 0) ?")));
    EXPECT_NE(f.Tag(), 2);
    // The old password still holds, so a password whose mail could not be queued is not kept.
    EXPECT_EQ(userColumn(QStringLiteral("teller"), "password"), Md5Hex(sectest::password(QStringLiteral("teller"))));

    // A failed send of a new code, once "Kirim" is back.
    f.ResendCountdown = 0;
    // Needed to enable the button again; a click on a disabled one does nothing.
    f.Timer1Timer();
    db->exec(QStringLiteral("RENAME TABLE %1.sys_pesan TO %1.sys_pesan_away").arg(DbName));
    click(f, "bt_kirim");
    db->exec(QStringLiteral("RENAME TABLE %1.sys_pesan_away TO %1.sys_pesan").arg(DbName));
    // Taken from the form, since the mail carrying it did not reach the queue.
    const QString drawn = QString::number(*f.ApprovalCode);

    QFile log(LogBinFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // Finding both masks proves that both failures were logged; on an empty log the negative
    // checks below would pass without meaning anything.
    EXPECT_TRUE(text.contains(QStringLiteral("Password Sementara Anda : ***")));
    EXPECT_TRUE(text.contains(QStringLiteral("Kode Persetujuan Anda : ***")));
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("BPZ[0-9]"))));
    // 32 hex digits are the length of an MD5 hash, the form in which passwords are stored.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[0-9a-f]{32}"))));
    // Searched together with its label, as a short number alone could turn up by chance, for
    // instance within a date.
    EXPECT_FALSE(text.contains(QStringLiteral("Anda : ") + drawn));
}

TEST_F(SelfService, ClosingAfterAChangeAsksFirst)
{
    Tfr_UnlockUser f;
    f.show();
    click(f, "bt_close");  // untouched: closes at once
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(answers.questionsAsked(), 0);
    f.show();
    f.email->setText(QStringLiteral("x"));
    // Text set by the program counts as a change too, and that makes closing ask.
    EXPECT_EQ(f.Tag(), 1);
    click(f, "bt_close");
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Batalkan perubahan data ?")});
    EXPECT_TRUE(f.isVisible());  // No keeps it open
    // Scripts a Yes for the next question; Escape must take the same path as the close button.
    answers.nextQuestion(true);
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
}

}  // namespace
