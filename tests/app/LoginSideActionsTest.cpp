// Goal: the login form's side actions: the address look-up takes the
// page's answer as the server only when it is a host or an address; the
// failed-save log is mailed once, masked, and deleted whether the gateway
// took it or not; the self-service screens open with the typed name after
// connecting, and not at all without a connection; the update check
// creates the main menu without a login. Method: the login form with a
// local HTTP stand-in for the look-up page and the e-mail gateway.
#include "core/Cipher.h"
#include "core/IniFile.h"
#include "core/SystemInfo.h"
#include "security/ResetPassword.h"
#include "security/UnlockUser.h"
#include "tests/app/LoginFixture.h"
#include "tests/support/FormPostServer.h"

#include <QDir>

namespace {

using namespace logintest;

const QString kProfile = QStringLiteral("KONEKSI_01");

class LoginSideActions : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = &ztest::testDb();
        loadLoginBank();
        sectest::loginAs("teller1", "001", "001");
        SystemDate = kWorkingDay;
        // The program names its local logs by the workstation's own date.
        datedLog = AppDir() + QStringLiteral("logbin") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
            + QStringLiteral(".txt");
        QFile::remove(datedLog);
    }
    void TearDown() override
    {
        WriteIniString(IniFileName, kProfile, QStringLiteral("Online"), QStringLiteral("N"));
        delete fr_menu;
        fr_menu = nullptr;
        QFile::remove(datedLog);
        QFile::remove(LogBinFile());
        sectest::restoreSession();
    }
    static void writeLog(const QString& text)
    {
        QFile f(LogBinFile());
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(text.toUtf8());
    }

    ztest::TestDb* db = nullptr;
    ztest::ScriptedAnswers answers;
    QString datedLog;
};

TEST_F(LoginSideActions, AddressLookUpTakesOnlyAHostOrAnAddress)
{
    Tfr_LoginQLN f;
    f.TimerCekIPTimer();  // an ordinary profile shows its own host
    EXPECT_EQ(f.log_server->text(), db->host);
    if (!IsInternetConnected())
        GTEST_SKIP() << "the workstation reports no network connection";
    ztest::FormPostServer page;
    ASSERT_TRUE(page.isListening());
    WriteIniString(IniFileName, kProfile, QStringLiteral("Online"), QStringLiteral("Y"));
    WriteIniString(IniFileName, kProfile, QStringLiteral("Id"), QStringLiteral("HO"));
    WriteIniString(IniFileName, kProfile, QStringLiteral("HostVPN"), QStringLiteral("10.9.9.9"));
    WriteIniString(IniFileName, QStringLiteral("Configuration"), QStringLiteral("Domain"),
                   QStringLiteral("127.0.0.1:%1").arg(page.port()));
    page.answer = "10.1.2.3\r\n";
    f.TimerCekIP->start();
    f.TimerCekIPTimer();
    EXPECT_FALSE(f.TimerCekIP->isActive());
    EXPECT_EQ(f.log_server->text(), QStringLiteral("10.1.2.3"));
    ASSERT_EQ(page.heads.size(), 1);
    EXPECT_TRUE(page.heads[0].startsWith("GET /update_ip.php?id=HO&pusat=10.9.9.9 "));
    for (const QByteArray& refused : {QByteArray("<html><body>Not Found</body></html>"), QByteArray("10.1.2.3\nDatabaseName=x"),
                                      QByteArray("")}) {
        page.answer = refused;
        f.TimerCekIPTimer();
        EXPECT_EQ(f.log_server->text(), QStringLiteral("10.1.2.3")) << refused.toStdString();
    }
    page.status = 404;
    f.TimerCekIPTimer();
    EXPECT_EQ(answers.messages().size(), 1u);  // the error is shown, the server stays
    EXPECT_EQ(f.log_server->text(), QStringLiteral("10.1.2.3"));
}

TEST_F(LoginSideActions, TheFailedSaveLogIsMailedMaskedAndDeleted)
{
    if (!IsInternetConnected())
        GTEST_SKIP() << "the workstation reports no network connection";
    ztest::FormPostServer gateway;
    ASSERT_TRUE(gateway.isListening());
    gateway.answer = R"({"message":"terkirim"})";
    sectest::setParam(QStringLiteral("HOST_KIRIM_EMAIL"), gateway.url(QStringLiteral("/email")));
    sectest::setParam(QStringLiteral("MAIL_TO_LOG"), QStringLiteral("dev@bprzentara.co.id"));
    // An entry an older program wrote without masking.
    writeLog(QStringLiteral("UPDATE user SET password='%1' WHERE user='ani';\r\n").arg(Md5Hex(QStringLiteral("rahasia"))));
    Tfr_LoginQLN f;
    f.SendErrorLogMail();
    ASSERT_EQ(gateway.bodies.size(), 1);
    const QByteArray body = gateway.bodies[0];
    const QByteArray head = gateway.heads[0];
    EXPECT_TRUE(head.startsWith("POST /email "));
    EXPECT_TRUE(head.toLower().contains("content-type: multipart/form-data"));
    EXPECT_TRUE(body.contains("name=\"subyek\"\r\n\r\nERROR LOG 102-teller1 (001-KANTOR PUSAT) Tanggal 06 Maret 2024"));
    EXPECT_TRUE(body.contains("name=\"tujuan\"\r\n\r\nit@bprzentara.co.id"));
    EXPECT_TRUE(body.contains("name=\"cc\"\r\n\r\ndev@bprzentara.co.id"));
    EXPECT_TRUE(body.contains("ERROR LOG\r\nTanggal : 06 Maret 2024\r\nJam     : "));
    EXPECT_TRUE(body.contains("Cabang  : 001\r\n\r\nUser : teller1\r\nEmail ini dikirim menggunakan Zentara Online Ver."));
    EXPECT_TRUE(body.contains("name=\"attach1\"; filename=\"logbin" + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toLatin1()
                              + ".txt\""));
    EXPECT_TRUE(body.contains("application/x-www-form-urlencoded"));
    EXPECT_TRUE(body.contains("password='***'"));
    EXPECT_FALSE(body.contains(Md5Hex(QStringLiteral("rahasia")).toLatin1()));
    EXPECT_FALSE(QFile::exists(LogBinFile()));
    EXPECT_FALSE(QFile::exists(datedLog));

    // Nothing new failed: the next login sends nothing.
    f.SendErrorLogMail();
    EXPECT_EQ(gateway.bodies.size(), 1);

    // A gateway that is down: the dated log goes all the same.
    writeLog(QStringLiteral("INSERT INTO x VALUES (1);\r\n"));
    gateway.close();
    f.SendErrorLogMail();
    EXPECT_FALSE(QFile::exists(datedLog));
    EXPECT_FALSE(QFile::exists(LogBinFile()));
}

TEST_F(LoginSideActions, ALogOfTodayStillThereKeepsTheNewOne)
{
    sectest::setParam(QStringLiteral("HOST_KIRIM_EMAIL"), QStringLiteral("http://127.0.0.1:1/email"));
    writeLog(QStringLiteral("INSERT INTO x VALUES (2);\r\n"));
    QFile dated(datedLog);
    ASSERT_TRUE(dated.open(QIODevice::WriteOnly));
    dated.close();
    Tfr_LoginQLN f;
    f.SendErrorLogMail();
    EXPECT_TRUE(QFile::exists(LogBinFile()));  // kept for the next login
    EXPECT_FALSE(QFile::exists(datedLog));
}

TEST_F(LoginSideActions, SelfServiceScreensOpenWithTheTypedName)
{
    Tfr_LoginQLN f;
    f.log_user->setText(QStringLiteral("blokir"));
    QString seen;
    answers.nextModal([&](QDialog& d) {
        seen = d.objectName() + u':' + static_cast<Tfr_UnlockUser&>(d).user_id->text();
        return d.result();
    });
    f.pm_aktivasi_user->trigger();
    EXPECT_EQ(seen, QStringLiteral("fr_UnlockUser:blokir"));
    EXPECT_EQ(fr_UnlockUser, nullptr);
    answers.nextModal([&](QDialog& d) {
        seen = d.objectName() + u':' + static_cast<Tfr_ResetPassword&>(d).user_id->text();
        return d.result();
    });
    f.pm_reset_password->trigger();
    EXPECT_EQ(seen, QStringLiteral("fr_ResetPassword:blokir"));

    // Without a connection nothing opens.
    const QString port = ReadIniString(IniFileName, kProfile, QStringLiteral("Port"), QString());
    WriteIniString(IniFileName, kProfile, QStringLiteral("Port"), QStringLiteral("1"));
    dm_qln1->MyCon2.disconnect();
    answers.clear();
    f.pm_reset_password->trigger();
    WriteIniString(IniFileName, kProfile, QStringLiteral("Port"), port);
    ASSERT_TRUE(dm_qln1->MyCon2.connect());
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, tidak dapat terhubung ke database !")});
}

TEST_F(LoginSideActions, UpdateCheckCreatesTheMenuWithoutALogin)
{
    Tfr_LoginQLN f;
    EXPECT_EQ(fr_menu, nullptr);
    f.bt_cek_update->click();
    EXPECT_NE(fr_menu, nullptr);
    EXPECT_EQ(LoginUser, QStringLiteral("x"));
}

}  // namespace
