// Goal: the authoriser-password dialog accepts only passwords of users whose
// level is listed in LEVEL_OTORISASI_BACKDATE, and a damaged or hostile
// setting accepts nothing; the own-password dialog unlocks with the login
// user's own password or any administrator's. Method: users with known
// passwords in a private schema; each dialog is opened as its caller does,
// the password typed into Edit1 and bt_simpan clicked (or Esc pressed).
#include "core/CekPassword.h"

#include "core/Cipher.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class CekPassword : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto& db = ztest::testDb();
        const auto user = [&](const char* name, const char* id, const char* level, const char* password) {
            db.exec(QStringLiteral("REPLACE INTO %1.`user` (`user`, user_id, `level`, password, flg_block, tgl_expired) "
                                   "VALUES ('%2', '%3', '%4', '%5', 'N', '2099-12-31')")
                        .arg(DbName, QString::fromLatin1(name), QString::fromLatin1(id), QString::fromLatin1(level),
                             Md5Hex(QString::fromLatin1(password))));
        };
        user("admin", "1", "1", "rahasia");
        user("spv", "20", "2", "spv-2");
        user("teller", "30", "3", "teller-3");
        user("kasir", "31", "3", "kasir-3");
    }
    void SetUp() override { LoginUser = QStringLiteral("teller"); }
    void TearDown() override { LoginUser = QStringLiteral("admin"); }

    static void setLevels(const QString& value)
    {
        ztest::testDb().exec(QStringLiteral("REPLACE INTO %1.parameter (id, `value`) VALUES ('LEVEL_OTORISASI_BACKDATE', %2)")
                                 .arg(DbName, QuotedStr(value)));
    }

    // Scripts the next modal dialog: type the password, press OK.
    static void typeAndConfirm(ztest::ScriptedAnswers& answers, const QString& password)
    {
        answers.nextModal([password](QDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(password);
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("bt_simpan")), Qt::LeftButton);
            return d.result();
        });
    }
};

TEST(AuthoriserLevelsSetting, OnlyListsOfDigitLevelsAreAccepted)
{
    struct Case { const char* setting; std::optional<QStringList> levels; };
    const Case cases[] = {
        {"1", QStringList{"1"}},
        {"1,2", QStringList{"1", "2"}},
        {" 1 , 2 ", QStringList{"1", "2"}},
        {"'1','2'", QStringList{"1", "2"}},
        {"\"1\", '3'", QStringList{"1", "3"}},
        {"", std::nullopt},
        {"1,", std::nullopt},
        {"1,,2", std::nullopt},
        {"1) OR (1=1", std::nullopt},
        {"1' OR '1'='1", std::nullopt},
        {"'1", std::nullopt},
        {"1;DROP TABLE user", std::nullopt},
        {"level", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AuthoriserLevels(QString::fromUtf8(c.setting)), c.levels) << c.setting;
}

TEST_F(CekPassword, AuthoriserDialogAcceptsOnlyListedLevels)
{
    struct Case { const char* setting; const char* password; bool accepted; };
    const Case cases[] = {
        {"1", "rahasia", true},
        {"1", "  rahasia \t", true},       // blanks around the typed password are ignored
        {"1", "teller-3", false},          // the user's own password, level 3 not listed
        {"1", "spv-2", false},
        {"1,2", "spv-2", true},
        {"'1','2'", "spv-2", true},
        {"1,2", "kasir-3", false},
        {"1", "", false},
        {"1", "salah", false},
        // A hostile or damaged setting accepts nothing, not even an administrator.
        {"1) OR (1=1", "salah", false},
        {"1) OR (1=1", "rahasia", false},
        {"0) OR password=password OR (1", "salah", false},
        {"", "rahasia", false},
    };
    for (const Case& c : cases) {
        setLevels(QString::fromUtf8(c.setting));
        ztest::ScriptedAnswers answers;
        typeAndConfirm(answers, QString::fromUtf8(c.password));
        EXPECT_EQ(AskAuthoriserPassword(), c.accepted) << c.setting << " / " << c.password;
        if (c.accepted) {
            EXPECT_TRUE(answers.messages().empty()) << c.setting << " / " << c.password;
        } else {
            ASSERT_EQ(answers.messages().size(), 1u) << c.setting << " / " << c.password;
            EXPECT_EQ(answers.messages()[0].kind, 2);
            EXPECT_EQ(answers.messages()[0].text, QStringLiteral("Password salah !"));
        }
    }
    EXPECT_EQ(fr_CekPassword, nullptr);  // freed after every question
}

TEST_F(CekPassword, DefaultSettingIsAdministratorsOnly)
{
    ztest::testDb().exec(QStringLiteral("DELETE FROM %1.parameter WHERE id='LEVEL_OTORISASI_BACKDATE'").arg(DbName));
    ztest::ScriptedAnswers answers;
    typeAndConfirm(answers, QStringLiteral("rahasia"));
    EXPECT_TRUE(AskAuthoriserPassword());
    EXPECT_EQ(ztest::testDb().value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='LEVEL_OTORISASI_BACKDATE'")
                                        .arg(DbName)),
              QStringLiteral("1"));
    typeAndConfirm(answers, QStringLiteral("spv-2"));
    EXPECT_FALSE(AskAuthoriserPassword());
}

TEST_F(CekPassword, EscGivesNoAnswer)
{
    setLevels(QStringLiteral("1"));
    ztest::ScriptedAnswers answers;
    answers.nextModal([](QDialog& d) {
        auto& f = static_cast<Tfr_CekPassword&>(d);
        EXPECT_EQ(f.Tag(), 1);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Cek Password Otorisator"));
        EXPECT_TRUE(f.Edit1->echoMode() == QLineEdit::Password);
        f.Edit1->setText(QStringLiteral("rahasia"));
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_EQ(f.Tag(), 1);
        return f.result();
    });
    EXPECT_FALSE(AskAuthoriserPassword());
    EXPECT_TRUE(answers.messages().empty());
}

TEST_F(CekPassword, DatabaseErrorLeavesTheDialogOpenAndUnanswered)
{
    setLevels(QStringLiteral("1"));
    Tfr_CekPassword f;
    f.setTag(1);
    f.Edit1->setText(QStringLiteral("rahasia"));
    const QString schema = DbName;
    DbName = QStringLiteral("no_such_schema_zt");
    EXPECT_THROW(f.bt_simpanClick(), zdb::DbError);
    DbName = schema;
    EXPECT_EQ(f.Tag(), 1);
    EXPECT_EQ(f.result(), 0);
}

TEST_F(CekPassword, OwnPasswordDialogUnlocksWithOwnOrAdministratorPassword)
{
    struct Case { const char* password; bool unlocked; };
    const Case cases[] = {
        {"teller-3", true},     // the login user's own
        {" teller-3 ", true},
        {"rahasia", true},      // any administrator's
        {"kasir-3", false},     // another ordinary user's
        {"spv-2", false},
        {"", false},
    };
    for (const Case& c : cases) {
        ztest::ScriptedAnswers answers;
        Tfr_CekMyPassword f;
        EXPECT_EQ(fr_CekMyPassword, &f);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Cek My Password"));
        f.setTag(1);
        typeAndConfirm(answers, QString::fromUtf8(c.password));
        ExecModal(f);
        EXPECT_EQ(f.Tag(), c.unlocked ? 0 : 1) << c.password;
        EXPECT_EQ(answers.anyMessageContains(QStringLiteral("Password salah !")), !c.unlocked) << c.password;
    }
    EXPECT_EQ(fr_CekMyPassword, nullptr);
}

TEST_F(CekPassword, OwnPasswordDialogEscKeepsItLocked)
{
    ztest::ScriptedAnswers answers;
    Tfr_CekMyPassword f;
    f.setTag(1);
    answers.nextModal([](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("teller-3"));
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.result();
    });
    EXPECT_EQ(ExecModal(f), int(QDialog::Rejected));
    EXPECT_EQ(f.Tag(), 1);
}

// Goal: neither dialog takes a blank password, even when a user is stored
// with the digest of an empty one, nor the password of a blocked user or of
// an expired one: expired on the business date of his tgl_expired and
// after, or without any tgl_expired, as the login counts it.
TEST_F(CekPassword, BlankBlockedAndExpiredAreRefused)
{
    auto& db = ztest::testDb();
    const auto user = [&](const char* name, const char* id, const char* password, const char* block, const QString& expiry) {
        db.exec(QStringLiteral("REPLACE INTO %1.`user` (`user`, user_id, `level`, password, flg_block, tgl_expired) "
                               "VALUES ('%2', '%3', '1', '%4', '%5', %6)")
                    .arg(DbName, QString::fromLatin1(name), QString::fromLatin1(id), Md5Hex(QString::fromLatin1(password)),
                         QString::fromLatin1(block), expiry));
    };
    user("kosong", "40", "", "N", QStringLiteral("NULL"));  // what a blank admin password used to store
    user("blokir", "41", "blokir-1", "Y", SqlDate(SystemDate.addDays(30)));
    user("lewat", "42", "lewat-1", "N", SqlDate(SystemDate.addDays(-1)));
    user("hariini", "43", "hariini-1", "N", SqlDate(SystemDate));  // expires on the business date
    user("besok", "44", "besok-1", "N", SqlDate(SystemDate.addDays(1)));
    user("tanpa", "45", "tanpa-1", "N", QStringLiteral("NULL"));  // no expiry date: expired, as at the login
    setLevels(QStringLiteral("1"));

    struct Case { const char* password; bool accepted; };
    const Case cases[] = {{"", false},         {"   ", false},        {"blokir-1", false}, {"lewat-1", false},
                          {"hariini-1", false}, {"tanpa-1", false},   {"besok-1", true}};
    for (const Case& c : cases) {
        ztest::ScriptedAnswers answers;
        typeAndConfirm(answers, QString::fromUtf8(c.password));
        EXPECT_EQ(AskAuthoriserPassword(), c.accepted) << "authoriser: '" << c.password << "'";
        EXPECT_EQ(answers.anyMessageContains(QStringLiteral("Password salah !")), !c.accepted) << c.password;
    }

    // The lock: neither an administrator's password nor the user's own
    // unlocks when its owner is blocked or expired, nor a blank one.
    struct LockCase { const char* loginUser; const char* password; bool unlocked; };
    const LockCase locks[] = {{"kosong", "", false},        {"blokir", "blokir-1", false}, {"lewat", "lewat-1", false},
                              {"teller", "blokir-1", false}, {"teller", "lewat-1", false},  {"teller", "hariini-1", false},
                              {"teller", "besok-1", true}};
    for (const LockCase& c : locks) {
        LoginUser = QString::fromLatin1(c.loginUser);
        ztest::ScriptedAnswers answers;
        Tfr_CekMyPassword f;
        f.setTag(1);
        typeAndConfirm(answers, QString::fromUtf8(c.password));
        ExecModal(f);
        EXPECT_EQ(f.Tag(), c.unlocked ? 0 : 1) << c.loginUser << " / '" << c.password << "'";
    }
    db.exec(QStringLiteral("DELETE FROM %1.`user` WHERE user_id IN ('40', '41', '42', '43', '44', '45')").arg(DbName));
}

}  // namespace
