// Goal: the e-mail settings are edited without ever showing the stored SMTP
// password: its field is masked, left as it is it keeps the stored one,
// cleared it stores an empty password, a typed one is stored enciphered with
// the installation key (never as typed) and read back for sending;
// closing with unsaved changes asks first, closing without changes does
// not. Method: the procedure opened as the preview and the request form
// open it, the parameter rows checked afterwards.
#include "core/SettingEmail.h"

#include "core/Cipher.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Opens the e-mail settings through EditEmailSettings, plays the user inside the dialog and then
// checks the parameter rows. Rows named MAIL_ are removed before each test, and most tests seed a
// full set with storeSettings. A handler must be queued with nextModal before EditEmailSettings
// runs; it receives the open dialog, and its return value stands for the dialog's result. The
// password appears in three forms: shifted as seeded, enciphered once saved or read, and plain
// from StoredMailPassword.
class SettingEmail : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& db = ztest::testDb();
        // An underscore in LIKE matches any single character, so it is escaped to match only ids
        // that really begin with MAIL_. The closing percent sign is not followed by a digit, so
        // arg() leaves it in the statement.
        db.exec(QStringLiteral("DELETE FROM %1.parameter WHERE id LIKE 'MAIL\\_%'").arg(DbName));
    }
    static void set(const char* key, const QString& value)
    {
        // REPLACE lets a test overwrite a seeded row. The value placeholder has no quotes around
        // it because QuotedStr supplies them, and the three-argument arg() substitutes in one
        // pass, so a value that itself contains %1 is not expanded again.
        ztest::testDb().exec(QStringLiteral("REPLACE INTO %1.parameter (id, `value`) VALUES ('%2', %3)")
                                 .arg(DbName, QString::fromLatin1(key), QuotedStr(value)));
    }
    static QString get(const char* key)
    {
        return ztest::testDb().value(
            QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='%2'").arg(DbName, QString::fromLatin1(key)));
    }
    // The password is seeded in the shifted form, not enciphered, so a test that finds cipher text
    // afterwards knows that the code under test converted it.
    static void storeSettings()
    {
        set("MAIL_HOST", QStringLiteral("smtp.bank.co.id"));
        set("MAIL_FROM", QStringLiteral("laporan@bank.co.id"));
        set("MAIL_SMTP_PORT", QStringLiteral("465"));
        set("MAIL_SMTP_USERNAME", QStringLiteral("laporan"));
        set("MAIL_SMTP_PASSWORD", ShiftCharsUp(QStringLiteral("Lama#Sekali"), MailPasswordShift));
    }
};

// Finds a field by its object name, so renaming a widget in the dialog breaks these tests at run
// time, not when they are compiled.
QLineEdit* field(QDialog& d, const char* name) { return d.findChild<QLineEdit*>(QString::fromLatin1(name)); }

TEST_F(SettingEmail, ShowsStoredSettingsButNeverThePassword)
{
    storeSettings();
    ztest::ScriptedAnswers answers;
    answers.nextModal([](QDialog& d) {
        auto& f = static_cast<Tfr_SettingEmail&>(d);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Setting Email"));
        // Filling the fields from the table must leave Tag at 0, because an edit sets it to 1 and
        // closing then asks a question.
        EXPECT_EQ(f.Tag(), 0);
        EXPECT_EQ(f.mail_server->text(), QStringLiteral("smtp.bank.co.id"));
        EXPECT_EQ(f.mail_from->text(), QStringLiteral("laporan@bank.co.id"));
        EXPECT_EQ(f.mail_smtp_port->text(), QStringLiteral("465"));
        EXPECT_EQ(f.mail_username->text(), QStringLiteral("laporan"));
        EXPECT_EQ(f.mail_password->echoMode(), QLineEdit::Password);
        // displayText() is what the widget paints, mask characters included, so this checks the
        // screen and not the text held behind it.
        EXPECT_FALSE(f.mail_password->displayText().contains(QStringLiteral("Lama")));
        f.mail_server->setText(QStringLiteral("mail.bank.co.id"));
        QTest::mouseClick(f.bt_save, Qt::LeftButton);
        return f.result();
    });
    EXPECT_TRUE(EditEmailSettings());
    EXPECT_EQ(get("MAIL_HOST"), QStringLiteral("mail.bank.co.id"));
    EXPECT_EQ(get("MAIL_SMTP_PORT"), QStringLiteral("465"));
    // Left as it was: the stored password is kept, enciphered.
    EXPECT_EQ(StoredMailPassword(), QStringLiteral("Lama#Sekali"));
    // The row has been saved and also read through StoredMailPassword by now, and reading converts
    // a shifted value too. This therefore checks the final form, not which of the two steps
    // produced it.
    EXPECT_TRUE(IsCipherText(get("MAIL_SMTP_PASSWORD")));
}

TEST_F(SettingEmail, ClearedPasswordIsStoredEmpty)
{
    storeSettings();
    ztest::ScriptedAnswers answers;
    answers.nextModal([](QDialog& d) {
        // Emptying the field is a change, unlike leaving it alone: the stored password must go,
        // while the other settings survive the same save.
        field(d, "mail_password")->clear();
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("bt_save")), Qt::LeftButton);
        return d.result();
    });
    EXPECT_TRUE(EditEmailSettings());
    // An empty password is stored as an empty value, not as the cipher text of an empty string.
    EXPECT_EQ(get("MAIL_SMTP_PASSWORD"), QString());
    EXPECT_EQ(StoredMailPassword(), QString());
    EXPECT_EQ(get("MAIL_HOST"), QStringLiteral("smtp.bank.co.id"));
}

TEST_F(SettingEmail, TypedPasswordIsStoredEncipheredAndReadBackForSending)
{
    storeSettings();
    ztest::ScriptedAnswers answers;
    answers.nextModal([](QDialog& d) {
        // Whatever the field was loaded with has to go first, or the typed keys would be added to
        // it.
        field(d, "mail_password")->clear();
        QTest::keyClicks(field(d, "mail_password"), QStringLiteral("Baru!2024"));
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("bt_save")), Qt::LeftButton);
        return d.result();
    });
    EXPECT_TRUE(EditEmailSettings());
    // The row is fetched before StoredMailPassword is called, because that call would encipher a
    // shifted value itself and hide a save that had not done so.
    const QString stored = get("MAIL_SMTP_PASSWORD");
    EXPECT_TRUE(IsCipherText(stored)) << stored.toStdString();
    EXPECT_EQ(DecryptText(stored), QStringLiteral("Baru!2024"));  // the installation key, not a shift anyone can undo
    EXPECT_NE(ShiftCharsDown(stored, MailPasswordShift), QStringLiteral("Baru!2024"));
    EXPECT_EQ(StoredMailPassword(), QStringLiteral("Baru!2024"));
}

TEST_F(SettingEmail, ShiftedPasswordOfEarlierVersionsIsEncipheredWhenRead)
{
    storeSettings();  // "Lama#Sekali" stored by the character shift
    // The first read returns the plain password and rewrites the row as cipher text. The second
    // read, at the end of this part, takes the enciphered path and must give the same answer.
    EXPECT_EQ(StoredMailPassword(), QStringLiteral("Lama#Sekali"));
    const QString stored = get("MAIL_SMTP_PASSWORD");
    EXPECT_TRUE(IsCipherText(stored)) << stored.toStdString();
    EXPECT_EQ(DecryptText(stored), QStringLiteral("Lama#Sekali"));
    EXPECT_EQ(StoredMailPassword(), QStringLiteral("Lama#Sekali"));

    // Enciphered under another installation's key: unreadable here, and left
    // as it is for the installation that can read it.
    const QString foreign = EncryptTextWithKey(QStringLiteral("milik-lain"), QStringLiteral("another installation"));
    set("MAIL_SMTP_PASSWORD", foreign);
    // A value that cannot be deciphered reads as an empty password, and the read must not write
    // anything back, or the foreign cipher text would be lost.
    EXPECT_EQ(StoredMailPassword(), QString());
    EXPECT_EQ(get("MAIL_SMTP_PASSWORD"), foreign);
}

TEST_F(SettingEmail, MissingSettingsStartWithTheirDefaults)
{
    ztest::ScriptedAnswers answers;
    answers.nextModal([](QDialog& d) {
        EXPECT_EQ(field(d, "mail_smtp_port")->text(), QStringLiteral("587"));
        EXPECT_EQ(field(d, "mail_server")->text(), QString());
        // No button was pressed, so the result is still QDialog's initial 0, which equals
        // Rejected, and EditEmailSettings returns false.
        return d.result();
    });
    EXPECT_FALSE(EditEmailSettings());
    // Nothing was saved and SetUp had removed the row, so the default port was written merely by
    // opening the settings.
    EXPECT_EQ(get("MAIL_SMTP_PORT"), QStringLiteral("587"));
    EXPECT_EQ(StoredMailPassword(), QString());
}

TEST_F(SettingEmail, CancelWithoutChangesClosesWithoutQuestion)
{
    storeSettings();
    ztest::ScriptedAnswers answers;
    answers.nextModal([](QDialog& d) {
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("bt_close")), Qt::LeftButton);
        return d.result();
    });
    EXPECT_FALSE(EditEmailSettings());
    // No answer is queued for a question here; the count shows that an unedited dialog closes
    // without needing one.
    EXPECT_EQ(answers.questionsAsked(), 0);
    EXPECT_EQ(get("MAIL_HOST"), QStringLiteral("smtp.bank.co.id"));
}

TEST_F(SettingEmail, ClosingWithChangesAsksAndNoKeepsTheDialogOpen)
{
    storeSettings();
    ztest::ScriptedAnswers answers;
    // Answers are used up in the order they are queued, so the false goes to the button click and
    // the true to the Esc key.
    answers.nextQuestion(false);  // Cancel: keep editing
    answers.nextQuestion(true);   // Esc: discard
    answers.nextModal([](QDialog& d) {
        auto& f = static_cast<Tfr_SettingEmail&>(d);
        int closed = 0;
        // The finished signal is counted because the result cannot tell the two cases apart: it is
        // 0 both while the dialog is open and after it was rejected.
        QObject::connect(&f, &QDialog::finished, [&closed] { ++closed; });
        f.mail_username->setText(QStringLiteral("orang.lain"));
        EXPECT_EQ(f.Tag(), 1);
        QTest::mouseClick(f.bt_close, Qt::LeftButton);
        EXPECT_EQ(closed, 0);  // No: still open
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_EQ(closed, 1);
        return f.result();
    });
    EXPECT_FALSE(EditEmailSettings());
    EXPECT_EQ(answers.questionsAsked(), 2);
    // Both ways out, the button and Esc, must ask the same question.
    EXPECT_EQ(answers.messageTexts(),
              (QStringList{QStringLiteral("Batalkan perubahan data ?"), QStringLiteral("Batalkan perubahan data ?")}));
    EXPECT_EQ(get("MAIL_SMTP_USERNAME"), QStringLiteral("laporan"));
}

TEST_F(SettingEmail, PortTakesDigitsOnly)
{
    // The dialog is built directly, without EditEmailSettings, since only the key filter of the
    // port field matters here.
    Tfr_SettingEmail f;
    // Of the five keys, the letter and the hyphen are dropped, which leaves 5, 8 and 7 in the
    // order typed.
    QTest::keyClicks(f.mail_smtp_port, QStringLiteral("5a8-7"));
    EXPECT_EQ(f.mail_smtp_port->text(), QStringLiteral("587"));
    EXPECT_EQ(f.Tag(), 1);
}

}  // namespace

TEST_F(SettingEmail, AWriteTheServerRefusesIsShownNotReportedAsSaved)
{
    storeSettings();
    ztest::ScriptedAnswers answers;
    answers.nextModal([](QDialog& d) {
        auto& f = static_cast<Tfr_SettingEmail&>(d);
        // 30,000 three-byte characters: too long for the settings column.
        f.mail_from->setText(QString(30000, QChar(0x20AC)));
        f.mail_server->setText(QStringLiteral("mail.bank.co.id"));
        QTest::mouseClick(f.bt_save, Qt::LeftButton);
        return f.result();
    });
    // Pressing save is not enough for a true result: when the write fails the dialog is not
    // accepted, and the row keeps its former sender.
    EXPECT_FALSE(EditEmailSettings());
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, Data Gagal tersimpan...!")});
    EXPECT_EQ(get("MAIL_FROM"), QStringLiteral("laporan@bank.co.id"));
}
