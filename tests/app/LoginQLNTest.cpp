// Goal: the login form lists the settings file's profiles (or
// "KONEKSI_01 Empty" without one), shows the chosen profile's server, port
// and user, and lets Enter log in only when every field is filled.
#include "app/LoginQLN.h"
#include "app/Skins.h"
#include "core/DataModule.h"
#include "core/IniFile.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/Answers.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh temporary folder as the program's folder and prepares the settings file
// in it through write(). It then builds a Tfr_LoginQLN, whose constructor reads that file, and
// checks the form's fields and the global state behind them. The order matters: what the start
// should see must be written before the form exists. The skin switch and application title are
// process-wide, so they outlive a form.
class Login : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before AppDir() is used below. The trailing slash is needed because the file
        // name is appended directly.
        SetAppDirOverride(dir.path() + u'/');
        // The settings file is named after the running test executable: a program "tests.exe"
        // gives "tests.ini".
        ini = AppDir() + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".ini");
        QFile::remove(ini);
    }
    void write(const QString& section, const QString& key, const QString& value) { WriteIniString(ini, section, key, value); }
    QTemporaryDir dir;
    QString ini;
    ztest::ScriptedAnswers answers;
};

}  // namespace

TEST_F(Login, FirstStartWithoutSettingsFile)
{
    Tfr_LoginQLN f;
    ASSERT_EQ(f.cb_db->count(), 1);
    EXPECT_EQ(f.cb_db->itemText(0), QStringLiteral("KONEKSI_01 Empty"));
    EXPECT_EQ(f.log_server->text(), QStringLiteral("localhost"));
    EXPECT_EQ(f.log_port->text(), QStringLiteral("3306"));
    EXPECT_EQ(f.log_user->text(), WinUserNameOrUnknown());
    EXPECT_TRUE(f.Version->text().startsWith(QStringLiteral("Versi ")));
    EXPECT_TRUE(dm_qln1 != nullptr);
    // SetUp removed the file, so this value can only have been written by the form's own start.
    EXPECT_EQ(ReadIniString(ini, QStringLiteral("Configuration"), QStringLiteral("Location"), QString()), AppDir());
}

TEST_F(Login, DamagedSettingsFileGivesTheDefaults)
{
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The explicit length is needed because the data begins with a zero byte, at which a plain C
    // string would end. The 32 bytes are the 31 written here plus the literal's closing zero.
    f.write(QByteArray("\x00\xff[KONEKSI_01\nName\n=\n\xfe\xfd garbage", 32));
    f.close();
    Tfr_LoginQLN form;
    ASSERT_EQ(form.cb_db->count(), 1);
    EXPECT_EQ(form.cb_db->itemText(0), QStringLiteral("KONEKSI_01 Empty"));
    EXPECT_EQ(form.log_port->text(), QStringLiteral("3306"));
}

TEST_F(Login, ProfilesAndTheDefaultProfile)
{
    write(QStringLiteral("KONEKSI_01"), QStringLiteral("Name"), QStringLiteral("Pusat"));
    write(QStringLiteral("KONEKSI_01"), QStringLiteral("Host"), QStringLiteral("10.1.1.1"));
    write(QStringLiteral("KONEKSI_03"), QStringLiteral("Name"), QStringLiteral("Cabang"));
    write(QStringLiteral("KONEKSI_03"), QStringLiteral("Port"), QStringLiteral("3310"));
    write(QStringLiteral("KONEKSI_03"), QStringLiteral("User"), QStringLiteral("teller1"));
    write(QStringLiteral("KONEKSI_07"), QStringLiteral("Host"), QStringLiteral("blank-name"));
    // The default is a zero-based position in the list, not a section number: 1 picks the second
    // listed profile, KONEKSI_03. The blanks around it must not matter.
    write(QStringLiteral("Configuration"), QStringLiteral("KoneksiDefault"), QStringLiteral(" 1 "));
    {
        Tfr_LoginQLN f;
        // Three sections exist, but KONEKSI_07 has no Name and is not listed.
        ASSERT_EQ(f.cb_db->count(), 2);
        EXPECT_EQ(f.cb_db->currentText(), QStringLiteral("Cabang"));
        // KONEKSI_03 stores no Host, so the default stands in.
        EXPECT_EQ(f.log_server->text(), QStringLiteral("localhost"));
        EXPECT_EQ(f.log_port->text(), QStringLiteral("3310"));
        EXPECT_EQ(f.log_user->text(), QStringLiteral("teller1"));
        // Choosing the other profile shows its values.
        f.cb_db->setCurrentIndex(0);
        // The change handler is called directly, so the check does not depend on how the combo box
        // signals a change made by code.
        f.cb_dbChange();
        EXPECT_EQ(f.log_server->text(), QStringLiteral("10.1.1.1"));
    }
    // A blank profile's section is gone after the start.
    EXPECT_EQ(ReadIniString(ini, QStringLiteral("KONEKSI_07"), QStringLiteral("Host"), QStringLiteral("gone")), QStringLiteral("gone"));
    // Position 3 lies beyond the two listed profiles, so the form falls back to the first one.
    write(QStringLiteral("Configuration"), QStringLiteral("KoneksiDefault"), QStringLiteral("3"));
    Tfr_LoginQLN g;
    EXPECT_EQ(g.cb_db->currentIndex(), 0);
}

TEST_F(Login, EnterLogsInOnlyWhenAllFieldsAreFilledAndCtrlF6TogglesSettings)
{
    Tfr_LoginQLN f;
    // Without this the isVisible() checks below would be false whatever the toggle did, since a
    // child of a hidden window is never visible.
    f.show();
    int clicks = 0;
    QObject::connect(f.bt_ok, &QPushButton::clicked, [&] { ++clicks; });
    f.log_user->setText(QStringLiteral("admin"));
    f.log_password->setFocus();
    // The password is still empty here, so Enter must not reach the button.
    QTest::keyClick(&f, Qt::Key_Return);
    EXPECT_EQ(clicks, 0);
    f.log_password->setText(QStringLiteral("secret"));
    QTest::keyClick(&f, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(f.bt_config->isVisible());
    QTest::keyClick(&f, Qt::Key_F6, Qt::ControlModifier);
    EXPECT_TRUE(f.bt_config->isVisible());
    // An upper-case letter without Shift means Caps Lock is on.
    QTest::keyClick(f.log_password, Qt::Key_A, Qt::NoModifier);
    EXPECT_FALSE(f.lbl_capslock->isVisibleTo(&f));
    // Built by hand because keyClick without Shift sends the text "a"; only an event carrying "A"
    // with no modifier looks like Caps Lock.
    QKeyEvent caps(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("A"));
    QApplication::sendEvent(f.log_password, &caps);
    EXPECT_TRUE(f.lbl_capslock->isVisibleTo(&f));
    QTest::keyClick(&f, Qt::Key_F6, Qt::ControlModifier);
    EXPECT_FALSE(f.bt_config->isVisible());
}

TEST_F(Login, SettingButtonOpensTheProgramSettingsAndReloadsTheProfiles)
{
    write(QStringLiteral("KONEKSI_01"), QStringLiteral("Name"), QStringLiteral("Pusat"));
    Tfr_LoginQLN f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Zentara Online Ver.") + GetAppVersion());
    EXPECT_EQ(ApplicationTitle, f.windowTitle());
    QString shown;
    // The answer is queued before the click, because a modal dialog holds up the click until it
    // closes.
    answers.nextModal([&](QDialog& d) {
        shown = d.objectName();
        // A profile added in the dialog (as its New button stores one).
        WriteIniString(IniFileName, QStringLiteral("KONEKSI_02"), QStringLiteral("Name"), QStringLiteral("CABANG"));
        // Even a rejected dialog must lead to a reload, as its profiles are already stored by
        // then.
        return int(QDialog::Rejected);
    });
    f.bt_config->click();
    EXPECT_EQ(shown, QStringLiteral("fr_ProgramSetting"));
    ASSERT_EQ(f.cb_db->count(), 2);
    EXPECT_EQ(f.cb_db->itemText(1), QStringLiteral("CABANG"));
}

TEST_F(Login, TheStoredSkinIsWornFromTheStart)
{
    write(QStringLiteral("Configuration"), QStringLiteral("Skin"), QStringLiteral("Black Box (internal)"));
    write(QStringLiteral("Configuration"), QStringLiteral("SkinAktif"), QStringLiteral("1"));
    {
        Tfr_LoginQLN f;
        EXPECT_TRUE(SkinEngineActive());
        EXPECT_EQ(CurrentSkinName(), QStringLiteral("Black Box (internal)"));
    }
    // The skin's name stays stored; this switch alone must turn the engine off at the next start.
    write(QStringLiteral("Configuration"), QStringLiteral("SkinAktif"), QStringLiteral("0"));
    Tfr_LoginQLN g;
    EXPECT_FALSE(SkinEngineActive());
}
