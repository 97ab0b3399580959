// Goal: the workstation's connection profiles are listed, added, changed
// and removed as the program settings dialog promises: a new profile never
// overwrites another, blank credentials keep the stored ones (enciphered,
// never in the clear), removing a profile moves each later one down whole,
// and the grid colours and update descriptor are written. Method: the
// profile rules over a temporary settings file as a table of cases, then
// the dialogs driven headless as the login's Setting button opens them,
// with a test connection to the private server.
#include "app/LoginQLN.h"
#include "app/ProfileRules.h"
#include "app/ProgramSetting.h"
#include "app/SettingKoneksi.h"
#include "core/Cipher.h"
#include "core/IniFile.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString section(int n) { return ProfileSection(n); }

QString ini(const QString& file, int n, const char* key)
{
    return ReadIniString(file, section(n), QString::fromLatin1(key), QString());
}

void writeWhole(const QString& file, int n, const QString& name)
{
    // Every key a profile may have, so that a move can be seen whole.
    for (const char* key : {"Host", "Port", "DatabaseName", "DatabaseReport", "Id", "HostVPN", "Online", "HostDRC", "PortDRC",
                            "DatabaseNameDRC", "DatabaseTemp"})
        WriteIniString(file, section(n), QString::fromLatin1(key), name.toLower() + u'-' + QString::fromLatin1(key));
    WriteIniString(file, section(n), QStringLiteral("Name"), name);
}

QStringList captions(const QList<ProfileEntry>& list)
{
    QStringList out;
    for (const ProfileEntry& e : list)
        out << QStringLiteral("%1:%2").arg(e.profileNumber).arg(e.caption);
    return out;
}

struct ProfileCase {
    const char* name;
    std::function<void(const QString& file)> arrange;
    QStringList listed;  // "number:caption"
    int newNumber;
};

class ProfileList : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(ProfileList, ListsAndNumbersAsTheFileHoldsThem)
{
    const ProfileCase& c = GetParam();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ZentaraOnline.ini"));
    c.arrange(file);
    const QList<ProfileEntry> list = SettingProfileList(file);
    EXPECT_EQ(captions(list), c.listed);
    EXPECT_EQ(NewProfileNumber(file, list), c.newNumber);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ProfileList,
    ::testing::Values(
        ProfileCase{"freshFile", [](const QString&) {}, {"1:KONEKSI_01 Empty"}, 2},
        ProfileCase{"threeProfiles",
                    [](const QString& f) { writeWhole(f, 1, "PUSAT"); writeWhole(f, 2, "CABANG"); writeWhole(f, 3, "DRC"); },
                    {"1:PUSAT", "2:CABANG", "3:DRC"}, 4},
        // A profile beyond MaxKoneksi is kept but not listed, and a new one
        // goes past it instead of over it.
        ProfileCase{"maxKoneksiTwo",
                    [](const QString& f) {
                        writeWhole(f, 1, "PUSAT"); writeWhole(f, 2, "CABANG"); writeWhole(f, 3, "DRC");
                        WriteIniString(f, QStringLiteral("Configuration"), QStringLiteral("MaxKoneksi"), QStringLiteral("2"));
                    },
                    {"1:PUSAT", "2:CABANG"}, 4},
        ProfileCase{"blankMaxKoneksiIsFive",
                    [](const QString& f) {
                        for (int n = 1; n <= 6; ++n) writeWhole(f, n, QStringLiteral("P%1").arg(n));
                        WriteIniString(f, QStringLiteral("Configuration"), QStringLiteral("MaxKoneksi"), QStringLiteral(" "));
                    },
                    {"1:P1", "2:P2", "3:P3", "4:P4", "5:P5"}, 7},
        ProfileCase{"nameless01StillListed", [](const QString& f) { writeWhole(f, 2, "CABANG"); WriteIniString(f, section(1), "Host", "x"); },
                    {"1:KONEKSI_01 Empty", "2:CABANG"}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileRules, NewAndEditedProfilesKeepCredentialsEnciphered)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ZentaraOnline.ini"));
    ProfileFields typed;
    typed.Name = QStringLiteral("Kantor Pusat");
    typed.Host = QStringLiteral("DB.Bank.Local");
    typed.Port = QStringLiteral("3307");
    typed.DatabaseName = QStringLiteral("Zentara_Main");
    typed.DatabaseReport = QStringLiteral("Zentara_Report");
    typed.Id = QStringLiteral("ho");
    typed.HostVPN = QStringLiteral("vpn1");
    typed.Online = true;
    typed.UserName = QStringLiteral("zentara");
    typed.Password = QStringLiteral("Rahasia-1");
    ASSERT_TRUE(WriteProfile(file, 2, typed, true));
    EXPECT_EQ(ini(file, 2, "Name"), QStringLiteral("KANTOR PUSAT"));
    EXPECT_EQ(ini(file, 2, "Host"), QStringLiteral("db.bank.local"));
    EXPECT_EQ(ini(file, 2, "DatabaseName"), QStringLiteral("zentara_main"));
    EXPECT_EQ(ini(file, 2, "DatabaseReport"), QStringLiteral("zentara_report"));
    EXPECT_EQ(ini(file, 2, "Id"), QStringLiteral("HO"));
    EXPECT_EQ(ini(file, 2, "HostVPN"), QStringLiteral("VPN1"));
    EXPECT_EQ(ini(file, 2, "Online"), QStringLiteral("Y"));
    // Enciphered under the installation's key, never in the clear.
    EXPECT_TRUE(IsCipherText(ini(file, 2, "UserName")));
    EXPECT_TRUE(IsCipherText(ini(file, 2, "Password")));
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_FALSE(raw.readAll().contains("Rahasia-1"));
    const ConnectionProfile read = ReadConnectionProfile(file, 2);
    EXPECT_EQ(read.UserName, QStringLiteral("zentara"));
    EXPECT_EQ(read.Password, QStringLiteral("Rahasia-1"));

    // Edited with blank credentials: the stored ones stay, and a test
    // connection uses them.
    const QString storedUser = ini(file, 2, "UserName");
    typed.Name = QStringLiteral("pusat baru");
    typed.Online = false;
    typed.UserName.clear();
    typed.Password.clear();
    ASSERT_TRUE(WriteProfile(file, 2, typed, false));
    EXPECT_EQ(ini(file, 2, "Name"), QStringLiteral("PUSAT BARU"));
    EXPECT_EQ(ini(file, 2, "Online"), QStringLiteral("N"));
    EXPECT_EQ(ini(file, 2, "UserName"), storedUser);
    EXPECT_EQ(ReadConnectionProfile(file, 2).Password, QStringLiteral("Rahasia-1"));
    const ProfileCredentials stored = TestCredentials(file, section(2), QString(), QString());
    EXPECT_EQ(stored.user, QStringLiteral("zentara"));
    EXPECT_EQ(stored.password, QStringLiteral("Rahasia-1"));
    const ProfileCredentials typedOnes = TestCredentials(file, section(2), QStringLiteral("lain"), QStringLiteral("pw"));
    EXPECT_EQ(typedOnes.user, QStringLiteral("lain"));
    EXPECT_EQ(typedOnes.password, QStringLiteral("pw"));
    // A new profile writes its (blank) user name: nothing of an older one stays.
    WriteIniString(file, section(3), QStringLiteral("UserName"), storedUser);
    typed.Name = QStringLiteral("baru");
    ASSERT_TRUE(WriteProfile(file, 3, typed, true));
    EXPECT_TRUE(ini(file, 3, "UserName").isEmpty());
}

TEST(ProfileRules, RemovingTheSecondOfThreeMovesTheThirdWhole)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ZentaraOnline.ini"));
    writeWhole(file, 1, QStringLiteral("PUSAT"));
    writeWhole(file, 2, QStringLiteral("CABANG"));
    writeWhole(file, 3, QStringLiteral("DRC"));
    WriteIniString(file, section(3), QStringLiteral("Password"), EncryptTextWithKey(QStringLiteral("pw3"), InstallationKey(file)));
    ASSERT_TRUE(RemoveProfile(file, 2));
    EXPECT_EQ(ini(file, 1, "Name"), QStringLiteral("PUSAT"));
    EXPECT_EQ(ini(file, 1, "DatabaseReport"), QStringLiteral("pusat-DatabaseReport"));
    // Every key of the third profile, the report, DRC and Online keys too.
    for (const char* key : {"Host", "Port", "DatabaseName", "DatabaseReport", "Id", "HostVPN", "Online", "HostDRC", "PortDRC",
                            "DatabaseNameDRC", "DatabaseTemp"})
        EXPECT_EQ(ini(file, 2, key), QStringLiteral("drc-") + QString::fromLatin1(key)) << key;
    EXPECT_EQ(ini(file, 2, "Name"), QStringLiteral("DRC"));
    EXPECT_EQ(ReadConnectionProfile(file, 2).Password, QStringLiteral("pw3"));
    EXPECT_TRUE(ReadIniString(file, section(3), QStringLiteral("Name"), QString()).isEmpty());
    EXPECT_TRUE(ini(file, 3, "DatabaseReport").isEmpty());
    EXPECT_EQ(captions(SettingProfileList(file)), (QStringList{"1:PUSAT", "2:DRC"}));
    // The only named profile removed: the list keeps its empty first entry.
    ASSERT_TRUE(RemoveProfile(file, 1));
    ASSERT_TRUE(RemoveProfile(file, 1));
    EXPECT_EQ(captions(SettingProfileList(file)), QStringList{"1:KONEKSI_01 Empty"});
}

// The dialogs as the login's Setting button shows them, on a settings file
// of the test's own.
class ProgramSettingDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = &ztest::testDb();
        savedIni = IniFileName;
        IniFileName = dir.filePath(QStringLiteral("ZentaraOnline.ini"));
        SetAppDirOverride(dir.path() + u'/');
    }
    void TearDown() override
    {
        IniFileName = savedIni;
        SetAppDirOverride(db->appDir);
        ReadGridColourSettings();
    }
    // The profile dialog: fill it, untick the test, save.
    void answerProfile(const QString& name, const QString& host, bool test = false)
    {
        answers.nextModal([=, this](QDialog& d) {
            auto& f = static_cast<Tfr_SettingKoneksi&>(d);
            seenName = f.con_name->text();
            seenHost = f.db_host->text();
            f.con_name->setText(name);
            f.db_host->setText(host);
            f.db_port->setText(QString::number(db->port));
            f.db_name1->setText(db->mainSchema);
            f.db_username->setText(db->user);
            f.db_password->setText(db->password);
            f.chk_test_koneksi->setChecked(test);
            sectest::click(d, "bt_save");
            return d.result();
        });
    }
    QStringList listed(Tfr_ProgramSetting& f)
    {
        QStringList out;
        for (int i = 0; i < f.cb_backup_db->count(); ++i)
            out << f.cb_backup_db->itemText(i);
        return out;
    }

    ztest::TestDb* db = nullptr;
    QTemporaryDir dir;
    QString savedIni;
    QString seenName, seenHost;
    ztest::ScriptedAnswers answers;
};

TEST_F(ProgramSettingDialog, NewEditDeleteThroughTheDialogs)
{
    Tfr_ProgramSetting f;
    EXPECT_EQ(listed(f), QStringList{"KONEKSI_01 Empty"});
    EXPECT_EQ(f.con_host->text(), QStringLiteral("localhost"));
    EXPECT_EQ(f.con_db->text(), QStringLiteral("test"));

    // New: the dialog proposes the defaults, the test connection succeeds
    // against the private server and the profile is stored as section 02.
    answerProfile(QStringLiteral("pusat"), QStringLiteral("127.0.0.1"), true);
    f.bt_new->click();
    EXPECT_EQ(seenName, QStringLiteral("new connection"));
    EXPECT_EQ(seenHost, QStringLiteral("localhost"));
    EXPECT_EQ(answers.messageTexts(), QStringList{"Koneksi berhasil...!"});
    EXPECT_EQ(listed(f), (QStringList{"KONEKSI_01 Empty", "PUSAT"}));
    EXPECT_EQ(f.cb_backup_db->currentText(), QStringLiteral("PUSAT"));
    EXPECT_EQ(f.con_host->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(ini(IniFileName, 2, "Name"), QStringLiteral("PUSAT"));

    // Edit: the stored values, blank credentials, a failing test keeps the
    // dialog open and writes nothing.
    answers.clear();
    answers.nextModal([&](QDialog& d) {
        auto& k = static_cast<Tfr_SettingKoneksi&>(d);
        EXPECT_EQ(k.con_name->text(), QStringLiteral("PUSAT"));
        EXPECT_TRUE(k.db_username->text().isEmpty());
        k.db_port->setText(QStringLiteral("1"));  // nobody listens there
        sectest::click(d, "bt_save");
        EXPECT_NE(k.Tag(), 2);  // still open: nothing is stored
        k.db_port->setText(QString::number(db->port));
        // Blank credentials: the stored ones connect.
        sectest::click(d, "bt_save");
        return d.result();
    });
    f.bt_edit->click();
    EXPECT_EQ(answers.messageTexts(), (QStringList{"Koneksi gagal, harap periksa kembali...!", "Koneksi berhasil...!"}));
    EXPECT_EQ(ReadConnectionProfile(IniFileName, 2).UserName, db->user);

    // A required field blank: the warning, nothing stored.
    answers.clear();
    answers.nextModal([&](QDialog& d) {
        auto& k = static_cast<Tfr_SettingKoneksi&>(d);
        k.db_name_report->clear();
        sectest::click(d, "bt_save");
        answers.nextQuestion(true);  // "Batalkan perubahan data ?"
        sectest::click(d, "bt_cancel");
        return d.result();
    });
    f.bt_edit->click();
    EXPECT_EQ(answers.messageTexts(), (QStringList{"Semua field harap di isi dengan benar...!", "Batalkan perubahan data ?"}));
    EXPECT_EQ(ini(IniFileName, 2, "DatabaseReport"), QStringLiteral("report"));

    // Delete asked and confirmed: the empty first entry is selected again.
    answers.clear();
    answers.nextQuestion(true);
    f.bt_delete->click();
    EXPECT_EQ(answers.messageTexts(), QStringList{"Yakin menghapus koneksi PUSAT ?"});
    EXPECT_EQ(listed(f), QStringList{"KONEKSI_01 Empty"});
    EXPECT_TRUE(ini(IniFileName, 2, "Name").isEmpty());
}

TEST_F(ProgramSettingDialog, SaveWritesColoursAndTheUpdateDescriptor)
{
    Tfr_ProgramSetting f;
    f.ColorGridOddBg->setColor(QColor(0x10, 0x20, 0x30));
    f.ColorGridRow->setText(QStringLiteral("3"));
    f.nm_file_setup->setText(QStringLiteral("ZentaraSetup2.zip"));
    f.nm_domain->setText(QStringLiteral("update.bank.local"));
    f.bt_ok->click();
    EXPECT_EQ(f.Tag(), 2);
    // 0x00BBGGRR as a decimal number, and the globals follow at once.
    EXPECT_EQ(ReadIniString(IniFileName, QStringLiteral("Configuration"), QStringLiteral("ColorGridOddBg"), QString()),
              QString::number(0x302010));
    EXPECT_EQ(GridOddBgColor, QString::number(0x302010));
    EXPECT_EQ(GridStripeRows, QStringLiteral("3"));
    EXPECT_EQ(ReadIniString(IniFileName, QStringLiteral("Configuration"), QStringLiteral("WebHost"), QString()),
              QStringLiteral("update.bank.local"));
    const QString update = AppDir() + QStringLiteral("update.ini");
    EXPECT_EQ(ReadIniString(update, QStringLiteral("WuxoQLN"), QStringLiteral("1"), QString()), QStringLiteral("ZentaraSetup2.zip"));
    EXPECT_EQ(ReadIniString(update, QStringLiteral("WuxoQLN"), QStringLiteral("JumlahFiles"), QString()), QStringLiteral("1"));
    EXPECT_EQ(ReadIniString(update, QStringLiteral("WuxoQLN"), QStringLiteral("Version"), QString()), GetAppVersion());
    // The stripe interval takes digits, one decimal point and a leading minus only.
    QString text = QStringLiteral("1a");
    int pos = 0;
    EXPECT_EQ(f.ColorGridRow->validator()->validate(text, pos), QValidator::Invalid);
}

}  // namespace
