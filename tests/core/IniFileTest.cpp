// Goal: the settings file reads and writes like a Windows INI file that
// people also edit by hand: names match without regard to case, values come
// back exactly as written, and a write changes only the line it is about.
// Damaged or missing files must give defaults, never a crash.
#include "core/Cipher.h"
#include "core/IniFile.h"
#include "core/SystemInfo.h"

#include <QFile>
#include <tuple>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Puts known bytes into an INI file in a temporary directory, runs the settings functions on it,
// and compares the returned value or the whole file byte for byte. The fixture's helpers go around
// the tested code to set and inspect the file, while read and write go through it. The first tests
// cover single keys and sections, and later ones build on these for the profile list and the
// connection profile. The last ones cover file permissions and the move of stored credentials to
// the installation key.
const QString kConfig = QStringLiteral("Configuration");

// Each test gets its own fixture and so an empty directory, which the QTemporaryDir removes at the
// end. A test that does not call put starts without a file.
class IniFile : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a
    // directory.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString path() const { return dir_.filePath(QStringLiteral("ZentaraOnline.ini")); }
    // Replaces the whole file, since WriteOnly truncates it. It opens in binary mode, so line
    // endings reach the disk exactly as given, and the file is closed on return, before the tested
    // code opens it.
    void put(const QByteArray& bytes) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Gives an empty array for a missing file as well as for an empty one; where the difference
    // matters, a test asks QFile::exists.
    QByteArray content() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The marker "<default>" appears in none of the test files, so getting it back means that no
    // usable value was found.
    QString read(const char* section, const char* key, const char* def = "<default>") const
    {
        return ReadIniString(path(), QString::fromLatin1(section), QString::fromLatin1(key),
                             QString::fromLatin1(def));
    }
    // Passes on the function's own result, so tests can check refused and failed writes through
    // the same helper.
    bool write(const char* section, const char* key, const QString& value) const
    {
        return WriteIniString(path(), QString::fromLatin1(section), QString::fromLatin1(key), value);
    }

    QTemporaryDir dir_;
};

TEST_F(IniFile, NamesMatchWithoutRegardToCase)
{
    put("[Configuration]\r\nSkinAktif=1\r\n");
    EXPECT_EQ(read("configuration", "skinaktif"), QStringLiteral("1"));
    EXPECT_EQ(read("CONFIGURATION", "SKINAKTIF"), QStringLiteral("1"));

    // A write under another spelling updates the same line and keeps its spelling.
    ASSERT_TRUE(write("CONFIGURATION", "skinAKTIF", QStringLiteral("0")));
    // The value changes while the stored spelling of section and key stays, and no second line
    // appears.
    EXPECT_EQ(content(), QByteArray("[Configuration]\r\nSkinAktif=0\r\n"));
}

TEST_F(IniFile, ValuesAreTakenAsWritten)
{
    // Characters that an INI reader might treat specially: backslashes, quotes at both ends,
    // further equals signs, comment signs, a leading bracket, and text outside Latin-1.
    const QString values[] = {
        QStringLiteral(R"(C:\Program Files\Att2008\att2000.mdb)"),
        QStringLiteral(R"("quoted" and 'single')"),
        QStringLiteral("a=b=c; not a comment # nor this"),
        QStringLiteral("[not a section]"),
        QString::fromUtf8("Jalan Merdeka № 5, Bandung ☃"),
    };
    // Each pass overwrites the same key, so afterwards the file holds one line with the last of
    // the five values.
    for (const QString& v : values) {
        ASSERT_TRUE(write("Configuration", "Domain", v));
        EXPECT_EQ(read("Configuration", "Domain"), v);
    }
    // New text is stored as UTF-8, and one line is left after five writes.
    EXPECT_EQ(content(), QByteArray("[Configuration]\r\nDomain=") + values[4].toUtf8() + "\r\n");
}

TEST_F(IniFile, MissingOrEmptyReadsAsDefault)
{
    EXPECT_EQ(read("KONEKSI_01", "Port", "3306"), QStringLiteral("3306"));  // no file
    // An empty path counts as a missing file and gives the default.
    EXPECT_EQ(ReadIniString(QString(), kConfig, QStringLiteral("Skin"), QStringLiteral("d")),
              QStringLiteral("d"));
    put("[KONEKSI_01]\r\nPort=\r\nHost =  10.0.0.5 \r\n");
    EXPECT_EQ(read("KONEKSI_01", "Port", "3306"), QStringLiteral("3306"));
    EXPECT_EQ(read("KONEKSI_01", "Host", "localhost"), QStringLiteral("10.0.0.5"));
    // A missing key in an existing section and a missing section are treated alike.
    EXPECT_EQ(read("KONEKSI_01", "User", "x"), QStringLiteral("x"));
    EXPECT_EQ(read("KONEKSI_02", "Host", "localhost"), QStringLiteral("localhost"));
}

TEST_F(IniFile, WritesChangeOnlyTheirLine)
{
    // Comments, blank lines, odd spacing, LF endings, a Latin-1 byte and no
    // final line break: all must survive byte for byte.
    const QByteArray original =
        "; workstation settings\n"
        "[Configuration]\n"
        "  Skin = WLM (internal)\n"
        "User=kasir\xe9\n"
        "garbage line without equals\n"
        "\n"
        "[KONEKSI_01]\n"
        "Name=Pusat\n"
        "Port=3306";
    put(original);
    // The single byte E9 is not valid UTF-8 here, so the line has to be read as Latin-1.
    EXPECT_EQ(read("Configuration", "User"), QString::fromLatin1("kasir\xe9"));
    EXPECT_EQ(read("Configuration", "Skin"), QStringLiteral("WLM (internal)"));

    ASSERT_TRUE(write("Configuration", "Skin", QStringLiteral("Office")));
    // What stands before the equals sign stays, including indentation and blank; everything after
    // it is replaced, so "  Skin = WLM (internal)" becomes "  Skin =Office".
    EXPECT_EQ(content(), QByteArray(original).replace("  Skin = WLM (internal)", "  Skin =Office"));

    put(original);
    ASSERT_TRUE(write("Configuration", "KoneksiDefault", QStringLiteral("1")));
    // A new key goes below the last non-blank line of its section, so the blank line still
    // separates it from the next header. It takes the file's LF ending.
    EXPECT_EQ(content(), QByteArray(original).replace("without equals\n",
                                                      "without equals\nKoneksiDefault=1\n"));

    put(original);
    ASSERT_TRUE(write("KONEKSI_01", "Host", QStringLiteral("db")));
    // The last line had no line break, so one is added first; otherwise the result would be
    // "Port=3306Host=db".
    EXPECT_EQ(content(), original + "\nHost=db\n");

    put(original);
    ASSERT_TRUE(write("InitRekapKas", "100000", QStringLiteral("4")));
    // A new section goes to the end after a blank line. The first LF completes the unfinished last
    // line and the second makes the blank one.
    EXPECT_EQ(content(), original + "\n\n[InitRekapKas]\n100000=4\n");

    put(original);
    ASSERT_TRUE(DeleteIniKey(path(), kConfig, QStringLiteral("user")));
    // The line goes together with its break, so no blank line is left behind.
    EXPECT_EQ(content(), QByteArray(original).replace("User=kasir\xe9\n", ""));

    put(original);
    ASSERT_TRUE(EraseIniSection(path(), QStringLiteral("configuration")));
    // Erasing takes everything from the header up to the next header, including the blank line.
    // The comment above the header belongs to no section and stays.
    EXPECT_EQ(content(), QByteArray("; workstation settings\n[KONEKSI_01]\nName=Pusat\nPort=3306"));

    // Nothing to do leaves the file as it was.
    put(original);
    EXPECT_TRUE(DeleteIniKey(path(), kConfig, QStringLiteral("NoSuchKey")));
    EXPECT_TRUE(EraseIniSection(path(), QStringLiteral("NoSuchSection")));
    // Writing the value that is already there must not add a final line break either.
    EXPECT_TRUE(write("KONEKSI_01", "Name", QStringLiteral("Pusat")));
    EXPECT_EQ(content(), original);
}

// With no file to take a line ending from, CRLF is used. Keys of one section follow each other
// directly, and the second section gets a blank line before it.
TEST_F(IniFile, NewFileUsesWindowsLineEndings)
{
    ASSERT_TRUE(write("KONEKSI_01", "Name", QStringLiteral("Pusat")));
    ASSERT_TRUE(write("KONEKSI_01", "Port", QStringLiteral("3306")));
    ASSERT_TRUE(write("Configuration", "KoneksiDefault", QStringLiteral("0")));
    EXPECT_EQ(content(), QByteArray("[KONEKSI_01]\r\nName=Pusat\r\nPort=3306\r\n\r\n"
                                    "[Configuration]\r\nKoneksiDefault=0\r\n"));
}

TEST_F(IniFile, DuplicatesAreRemovedEverywhere)
{
    // Both sections occur twice and the key three times in different spellings, two of them within
    // one section.
    put("[SID]\r\na=1\r\n[Configuration]\r\nHost=x\r\nhost=y\r\n[sid]\r\nb=2\r\n[Configuration]\r\nHOST=z\r\n");
    EXPECT_EQ(read("Configuration", "Host"), QStringLiteral("x"));  // the first one wins
    // All three lines have to go. Removing just the first would bring "y" to light, and the
    // deleted setting would seem to come back with another value.
    ASSERT_TRUE(DeleteIniKey(path(), kConfig, QStringLiteral("Host")));
    EXPECT_EQ(read("Configuration", "Host"), QStringLiteral("<default>"));
    ASSERT_TRUE(EraseIniSection(path(), QStringLiteral("SID")));
    // Both spellings of the SID section are gone, while the emptied Configuration headers stay,
    // since deleting a key does not remove its section.
    EXPECT_EQ(content(), QByteArray("[Configuration]\r\n[Configuration]\r\n"));
}

TEST_F(IniFile, RefusesLineBreaksThatWouldAddKeys)
{
    put("[KONEKSI_01]\r\nName=Pusat\r\n");
    const QByteArray before = content();
    // A user name typed at the login must not be able to plant a section.
    EXPECT_FALSE(write("KONEKSI_01", "User", QStringLiteral("kasir\r\n[KONEKSI_02]\r\nName=x")));
    // A lone LF is refused as well as a CRLF, since either would end the line early.
    EXPECT_FALSE(write("KONEKSI_01", "User", QStringLiteral("a\nb")));
    // Section names fall under the same rule as values.
    EXPECT_FALSE(WriteIniString(path(), QStringLiteral("A\nB"), QStringLiteral("k"), QStringLiteral("v")));
    // Written out, this key would give "a=b=v", which reads back as key "a" with the value "b=v".
    EXPECT_FALSE(write("KONEKSI_01", "a=b", QStringLiteral("v")));
    EXPECT_FALSE(write("KONEKSI_01", "", QStringLiteral("v")));
    // A key that starts with a bracket would be read back as a section header.
    EXPECT_FALSE(write("KONEKSI_01", "[x]", QStringLiteral("v")));
    // A refusal has to come before the file is touched; one comparison covers all six attempts.
    EXPECT_EQ(content(), before);
}

TEST_F(IniFile, FailedWritesReturnFalse)
{
    const QString nowhere = dir_.filePath(QStringLiteral("no/such/dir/x.ini"));
    // The missing directories are not created; the write just reports failure.
    EXPECT_FALSE(WriteIniString(nowhere, kConfig, QStringLiteral("Skin"), QStringLiteral("x")));
    EXPECT_FALSE(WriteIniString(QString(), kConfig, QStringLiteral("Skin"), QStringLiteral("x")));
    // The path names an existing directory, which cannot be opened as a file.
    EXPECT_FALSE(WriteIniString(dir_.path(), kConfig, QStringLiteral("Skin"), QStringLiteral("x")));
    EXPECT_TRUE(DeleteIniKey(nowhere, kConfig, QStringLiteral("Skin")));  // nothing there to delete
}

// ---- connection profiles

TEST_F(IniFile, NoProfileNamesListsOneEmptyEntry)
{
    // The list must be the same at start-up and on a later rebuild when there is nothing to read.
    for (bool startUp : {true, false}) {
        const ProfileList list = LoadProfileList(path(), startUp);  // no file at all
        // A fatal check, because the lines below index the first entry and must not run on an
        // empty list.
        ASSERT_EQ(list.entries.size(), 1);
        EXPECT_EQ(list.entries[0].caption, QStringLiteral("KONEKSI_01 Empty"));
        EXPECT_EQ(list.entries[0].profileNumber, 1);
        EXPECT_EQ(list.selected, 0);
    }
    EXPECT_FALSE(QFile::exists(path()));  // reading never creates the file

    // A name made of blanks counts as no name, so the entry shows the placeholder caption although
    // the section has a host.
    put("[KONEKSI_01]\r\nName=  \r\nHost=db\r\n[Configuration]\r\nKoneksiDefault=0\r\n");
    const ProfileList list = LoadProfileList(path(), true);
    ASSERT_EQ(list.entries.size(), 1);
    EXPECT_EQ(list.entries[0].caption, QStringLiteral("KONEKSI_01 Empty"));
    EXPECT_EQ(read("KONEKSI_01", "Host"), QStringLiteral("db"));  // profile 01 is never erased
}

TEST_F(IniFile, ProfileSelectionFollowsKoneksiDefault)
{
    put("[KONEKSI_01]\r\nName=Pusat\r\n[KONEKSI_02]\r\nName=Cabang\r\n"
        "[Configuration]\r\nKoneksiDefault=3\r\n");
    // The stored number is a position in the list counted from 0; with two entries, 3 lies past
    // the end.
    EXPECT_EQ(LoadProfileList(path(), true).selected, 0);  // no such entry: the first stays
    const struct {
        const char* stored;
        int selected;
    } cases[] = {{"1", 1}, {" 1 ", 1}, {"0", 0}, {"2", 0}, {"-1", 0}, {"x", 0}, {"", 0}};
    // "1" picks the second entry, also with blanks around it. Numbers outside 0 to 1, text that is
    // no number and an empty value all fall back to entry 0.
    for (const auto& c : cases) {
        ASSERT_TRUE(write("Configuration", "KoneksiDefault", QString::fromLatin1(c.stored)));
        EXPECT_EQ(LoadProfileList(path(), false).selected, c.selected) << c.stored;
    }
}

TEST_F(IniFile, EntriesKeepTheirProfileNumber)
{
    // The numbers have gaps and profile 01 is missing, so position and profile number differ.
    put("[KONEKSI_03]\r\nName=Cabang Bogor\r\n[KONEKSI_25]\r\nName=Cadangan\r\n");
    const ProfileList list = LoadProfileList(path(), false);
    // Three entries from two sections: the placeholder for profile 01 takes the first place.
    ASSERT_EQ(list.entries.size(), 3);
    EXPECT_EQ(list.entries[0].caption, QStringLiteral("KONEKSI_01 Empty"));
    EXPECT_EQ(list.entries[1].caption, QStringLiteral("Cabang Bogor"));
    // Position 1 holds profile 3, which is why callers must open a profile by profileNumber and
    // not by its place in the list.
    EXPECT_EQ(list.entries[1].profileNumber, 3);
    EXPECT_EQ(list.entries[2].profileNumber, 25);
}

TEST_F(IniFile, BlankProfileSectionIsErasedAtStartOnly)
{
    // Profile 07 has a host but no name; the empty name alone makes the section count as blank.
    const QByteArray original =
        "[KONEKSI_01]\r\nName=Pusat\r\n"
        "[KONEKSI_07]\r\nName=\r\nHost=10.1.1.7\r\n"
        "[KONEKSI_08]\r\nName=Kas\r\n";
    put(original);
    EXPECT_EQ(LoadProfileList(path(), false).entries.size(), 2);
    EXPECT_EQ(content(), original);  // the rebuild only skips it

    const ProfileList list = LoadProfileList(path(), true);
    ASSERT_EQ(list.entries.size(), 2);
    // Profile 08 moves up to position 1 but keeps its number; the sections are not renumbered.
    EXPECT_EQ(list.entries[1].profileNumber, 8);
    EXPECT_EQ(content(), QByteArray("[KONEKSI_01]\r\nName=Pusat\r\n[KONEKSI_08]\r\nName=Kas\r\n"));
}

TEST_F(IniFile, ObsoleteEntriesAreRemoved)
{
    // The same keys stand in profile sections and in Configuration, so the result shows where each
    // one counts as obsolete.
    put("[KONEKSI_01]\r\nName=Pusat\r\nWUXO_SYS=old\r\nHost=db\r\nDatabaseName=qwdt\r\n"
        "[KONEKSI_25]\r\nName=Cadangan\r\nwuxo_sys=old\r\n"
        "[SID]\r\nx=1\r\n"
        "[Configuration]\r\nWUXO_SYS=old\r\nDatabaseName=qwdt\r\nHost=db\r\nSkin=Office\r\n");
    DeleteObsoleteIniEntries(path());
    // WUXO_SYS goes from every section here, in either spelling, and SID goes as a whole. Host and
    // DatabaseName go from Configuration but stay in the profiles, where they are live settings.
    EXPECT_EQ(content(), QByteArray("[KONEKSI_01]\r\nName=Pusat\r\nHost=db\r\nDatabaseName=qwdt\r\n"
                                    "[KONEKSI_25]\r\nName=Cadangan\r\n"
                                    "[Configuration]\r\nSkin=Office\r\n"));
}

TEST_F(IniFile, StartUpListAlsoRemovesObsoleteEntries)
{
    put("[KONEKSI_01]\r\nName=Pusat\r\nWUXO_SYS=old\r\n[SID]\r\nx=1\r\n");
    // Called without using the list: a rebuild must leave old entries in place, and the next call,
    // with the start-up flag, removes them.
    LoadProfileList(path(), false);
    EXPECT_EQ(read("KONEKSI_01", "WUXO_SYS"), QStringLiteral("old"));
    LoadProfileList(path(), true);
    EXPECT_EQ(content(), QByteArray("[KONEKSI_01]\r\nName=Pusat\r\n"));
}

TEST_F(IniFile, DamagedFileGivesDefaults)
{
    QByteArray junk;
    // The factor 131 is odd, so the values run through all 256 byte values before repeating,
    // sixteen times in 4096 steps. They begin 7, 138, 13.
    for (int i = 0; i < 4096; ++i)
        junk.append(char((i * 131 + 7) % 256));
    // Besides the junk: a header without its closing bracket, lines without a name or an equals
    // sign, NUL bytes within names and values, and bytes that are not valid UTF-8 mixed with odd
    // line breaks. The explicit length of 29 is needed because a plain C string would end at the
    // first NUL.
    const QByteArray damaged[] = {
        junk,
        "[KONEKSI_01\r\nName=Pusat\r\nPort=1\r\n",  // header never closed
        "Name=Pusat\r\nno equals here\r\n[\r\n]\r\n=3306\r\n[KONEKSI_01]\r\nPort\r\n",
        QByteArray("[KONEKSI_01]\0\r\n\0Name=\0Pusat\r\n", 29),
        QByteArray(3, '\xff') + "\n\n\r\r\n[[[]]]",
    };
    for (const QByteArray& bytes : damaged) {
        put(bytes);
        // The start-up flag is set, so the clean-up that rewrites the file also has to cope with
        // the damage.
        const ProfileList list = LoadProfileList(path(), true);
        ASSERT_EQ(list.entries.size(), 1);
        EXPECT_EQ(list.entries[0].caption, QStringLiteral("KONEKSI_01 Empty"));
        // None of the inputs holds a readable section for profile 1, so its fields must come out
        // as the defaults.
        const ConnectionProfile p = ReadConnectionProfile(path(), 1);
        EXPECT_EQ(p.Port, QStringLiteral("3306"));
        EXPECT_EQ(p.Host, QStringLiteral("localhost"));
        EXPECT_EQ(p.UserName, QStringLiteral("root"));
        // A damaged file must still accept a new setting and give it back.
        EXPECT_TRUE(write("Configuration", "Skin", QStringLiteral("x")));
        EXPECT_EQ(read("Configuration", "Skin"), QStringLiteral("x"));
    }
}

TEST_F(IniFile, ConnectionProfileDefaults)
{
    // Only the name carries a value, so every other field shows its default; Port is present but
    // empty and must count as missing.
    put("[KONEKSI_01]\r\nName=Pusat\r\nPort=\r\n");
    const ConnectionProfile p = ReadConnectionProfile(path(), 1);
    EXPECT_EQ(p.Name, QStringLiteral("Pusat"));
    EXPECT_EQ(p.Host, QStringLiteral("localhost"));
    EXPECT_EQ(p.Port, QStringLiteral("3306"));
    EXPECT_EQ(p.UserName, QStringLiteral("root"));
    EXPECT_EQ(p.Password, QString());
    EXPECT_EQ(p.DatabaseName, QString());
    EXPECT_EQ(p.DatabaseReport, QString());
    EXPECT_EQ(p.DatabaseTemp, QStringLiteral("test"));
    EXPECT_EQ(p.DatabaseApolo, QStringLiteral("Vidiv2"));
    EXPECT_EQ(p.DatabaseLombe, QStringLiteral("newrudeved"));
    EXPECT_EQ(p.DatabaseCMS, QStringLiteral("cms_vxr"));
    EXPECT_EQ(p.DatabaseFEXO, QStringLiteral("fexo"));
    EXPECT_EQ(p.DatabaseNUKO, QStringLiteral("dudud"));
    EXPECT_EQ(p.DatabaseBELUTA, QStringLiteral("beluta"));
    EXPECT_EQ(p.DatabaseJUTRA, QStringLiteral("jutra"));
    EXPECT_EQ(p.DatabaseBOQ, QStringLiteral("boq"));
    EXPECT_EQ(p.DatabaseSEVXR, QStringLiteral("se_vxr"));
    EXPECT_EQ(p.HostDRC, QStringLiteral("localhost"));
    // The second server's port differs from the first one's 3306, so the two defaults cannot share
    // one constant.
    EXPECT_EQ(p.PortDRC, QStringLiteral("3307"));
    EXPECT_EQ(p.UserNameDRC, QStringLiteral("root"));
    EXPECT_EQ(p.PasswordDRC, QString());
    EXPECT_EQ(p.DatabaseNameDRC, QString());
    EXPECT_EQ(p.Id, QStringLiteral("HO"));
    EXPECT_EQ(p.HostVPN, QString());
    EXPECT_EQ(p.Online, QStringLiteral("N"));
    // Compared with the function's result and not with a fixed text, since the value depends on
    // the account that runs the test.
    EXPECT_EQ(p.User, WinUserNameOrUnknown());
}

TEST_F(IniFile, ConnectionProfileStoredValues)
{
    // Fetched before put writes the file. The values still decipher afterwards, so the key must
    // outlast a full replacement of the INI file's content.
    const QString key = InstallationKey(path());
    const QByteArray user = EncryptTextWithKey(QStringLiteral("teller"), key).toLatin1();
    // The password contains a semicolon and an equals sign, which must come back unchanged after
    // deciphering.
    const QByteArray pass = EncryptTextWithKey(QStringLiteral("s3cret;="), key).toLatin1();
    // Section and key names are spelled unevenly on purpose of the check: "name" and "HOST" have
    // to fill Name and Host all the same.
    put("[KONEKSI_02]\r\nname=Cabang\r\nHOST=10.0.0.2\r\nPort=3310\r\nUserName=" + user
        + "\r\nPassword=" + pass + "\r\nDatabaseName=trz_online\r\nOnline=Y\r\nUser=ani\r\n"
        "UserNameDRC=not-hex\r\n");
    const ConnectionProfile p = ReadConnectionProfile(path(), 2);
    EXPECT_EQ(p.Name, QStringLiteral("Cabang"));
    EXPECT_EQ(p.Host, QStringLiteral("10.0.0.2"));
    EXPECT_EQ(p.Port, QStringLiteral("3310"));
    EXPECT_EQ(p.UserName, QStringLiteral("teller"));
    EXPECT_EQ(p.Password, QStringLiteral("s3cret;="));
    EXPECT_EQ(p.DatabaseName, QStringLiteral("trz_online"));
    EXPECT_EQ(p.Online, QStringLiteral("Y"));
    EXPECT_EQ(p.User, QStringLiteral("ani"));
    EXPECT_EQ(p.UserNameDRC, QString());  // stored but not decipherable: nothing, not the junk
    // Profile 1 has no section here and must give defaults, not values from profile 2.
    EXPECT_EQ(ReadConnectionProfile(path(), 1).Host, QStringLiteral("localhost"));
    // The number is padded to two digits, so profile 2 is KONEKSI_02.
    EXPECT_EQ(ProfileSection(2), QStringLiteral("KONEKSI_02"));
    EXPECT_EQ(ProfileSection(25), QStringLiteral("KONEKSI_25"));
}

// Goal: the file that holds the database credentials is its owner's alone,
// from the moment it exists, and one that was readable by others is narrowed
// at its next write.
TEST_F(IniFile, SettingsFileIsOwnerOnly)
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // On Unix, Qt also reports separate flags for the current user. Masking with the owner, group
    // and other bits leaves just the file mode to compare.
    const QFileDevice::Permissions modeBits = ownerOnly | QFileDevice::ExeOwner | QFileDevice::ReadGroup
        | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
        | QFileDevice::ExeOther;
    ASSERT_TRUE(write("KONEKSI_01", "Name", QStringLiteral("Pusat")));
    EXPECT_EQ(QFile::permissions(path()) & modeBits, ownerOnly);

    // Opens an existing file to group and others, so the next write has to narrow it; the first
    // check covered a newly created file.
    ASSERT_TRUE(QFile::setPermissions(path(), ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_TRUE(write("KONEKSI_01", "Host", QStringLiteral("10.0.0.1")));
    EXPECT_EQ(QFile::permissions(path()) & modeBits, ownerOnly);
    // Narrowing the permissions must not cost the content that was already there.
    EXPECT_EQ(read("KONEKSI_01", "Name"), QStringLiteral("Pusat"));
}

// Goal: credentials written under the key once built into the program, or
// under a key password kept in the file itself, still read, and are
// rewritten under the installation key at once; the in-file key goes.
TEST_F(IniFile, OldEnciphermentsMoveToTheInstallationKey)
{
    const QString builtIn = QStringLiteral("quvzot");
    const QByteArray oldUser = EncryptTextWithKey(QStringLiteral("teller"), builtIn).toLatin1();
    const QByteArray oldPass = EncryptTextWithKey(QStringLiteral("s3cret"), builtIn).toLatin1();
    // Two profiles with old credentials, of which just the first is read next; profile 3 shows
    // whether the rewriting covers the whole file.
    put("[KONEKSI_01]\r\nName=Pusat\r\nUserName=" + oldUser + "\r\nPassword=" + oldPass
        + "\r\n\r\n[KONEKSI_03]\r\nName=Cabang\r\nPasswordDRC=" + oldPass + "\r\n");
    // This read returns the plain values and, as a side effect, rewrites the stored ones. The raw
    // reads in the loop below rely on it having run.
    ConnectionProfile p = ReadConnectionProfile(path(), 1);
    EXPECT_EQ(p.UserName, QStringLiteral("teller"));
    EXPECT_EQ(p.Password, QStringLiteral("s3cret"));

    const QString key = InstallationKey(path());
    ASSERT_FALSE(key.isEmpty());
    // KONEKSI_03 is checked before its profile has been read, so reading profile 1 must already
    // have converted it.
    for (const auto& [section, name, plain] : {std::tuple{"KONEKSI_01", "UserName", "teller"},
                                                std::tuple{"KONEKSI_01", "Password", "s3cret"},
                                                std::tuple{"KONEKSI_03", "PasswordDRC", "s3cret"}}) {
        const QString stored = read(section, name);
        EXPECT_EQ(DecryptTextWithKey(stored, key), QString::fromLatin1(plain)) << section << name;
        // Deciphering with the former key has to give nothing, which proves that the stored text
        // itself was replaced.
        EXPECT_EQ(DecryptTextWithKey(stored, builtIn), QString()) << section << name;
    }
    // The profile reader must also understand the converted value, not just the direct deciphering
    // above.
    EXPECT_EQ(ReadConnectionProfile(path(), 3).PasswordDRC, QStringLiteral("s3cret"));

    // A key password that an earlier version let the file set.
    put("[Configuration]\r\nCipherKey=kunci-07\r\n[KONEKSI_02]\r\nName=Kas\r\nPassword="
        + EncryptTextWithKey(QStringLiteral("kas-pw"), QStringLiteral("kunci-07")).toLatin1() + "\r\n");
    EXPECT_EQ(ReadConnectionProfile(path(), 2).Password, QStringLiteral("kas-pw"));
    // The key may leave the file once the password is stored under the new one; without that
    // conversion the password could no longer be read.
    EXPECT_EQ(read("Configuration", "CipherKey"), QStringLiteral("<default>"));
    EXPECT_EQ(DecryptTextWithKey(read("KONEKSI_02", "Password"), key), QStringLiteral("kas-pw"));
}

}  // namespace
