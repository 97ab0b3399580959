#pragma once
// The workstation's settings file: a Windows-style INI file beside the
// program. Section and key names match without regard to case; values are
// plain text taken as written (no escapes, no quotes, no conversion) apart
// from the blanks around them. Every routine opens the file, acts and closes
// it again; a write replaces the file in one rename, and every line it does
// not change keeps its bytes, comments, order and line endings. The file
// holds credentials: a write leaves it readable by its owner only.

#include <QList>
#include <QString>

// The stored value; `defaultValue` when the file, section or key is missing
// or the stored value is empty.
QString ReadIniString(const QString& file, const QString& section, const QString& key,
                      const QString& defaultValue);
// Sets the key, adding the section and the file when they are missing. False
// when the file cannot be written, or when a name or the value holds a line
// break (it would smuggle further keys into the file).
bool WriteIniString(const QString& file, const QString& section, const QString& key,
                    const QString& value);
// Removes the key (every copy of it). True when it is gone afterwards.
bool DeleteIniKey(const QString& file, const QString& section, const QString& key);
// Removes the whole section with its lines. True when it is gone afterwards.
bool EraseIniSection(const QString& file, const QString& section);

// Connection profiles live in sections KONEKSI_01 .. KONEKSI_25.
constexpr int kProfileCount = 25;
// "KONEKSI_07" for profile 7.
QString ProfileSection(int profileNumber);

struct ProfileListEntry {
    QString caption;    // the profile's Name, or "KONEKSI_01 Empty"
    int profileNumber;  // 1..25; the session's ConnectionIndex is this - 1
};

struct ProfileList {
    QList<ProfileListEntry> entries;
    int selected = 0;  // index into entries
};

// The login's profile list. Profiles with a blank Name are left out, except
// profile 01, which is listed as "KONEKSI_01 Empty", so the list is never
// empty. With `startUp` (the login form's creation) the obsolete entries are
// removed first and the section of every blank profile 02..25 is erased; the
// rebuild after the settings dialog passes false and only skips them. The
// selection is Configuration/KoneksiDefault when that is a valid list index,
// else the first entry.
ProfileList LoadProfileList(const QString& file, bool startUp);

// Removes connection profile `profileNumber`: every later profile section
// (up to the highest one in the file) moves one number down with all its
// keys, and the last section is erased; the file is written once. True when
// written (or nothing was there).
bool RemoveProfile(const QString& file, int profileNumber);

// Removes what earlier versions of the program left behind: WUXO_SYS in every
// profile section and in Configuration, Configuration's DatabaseName and
// Host, and the whole SID section.
void DeleteObsoleteIniEntries(const QString& file);

// One connection profile with the workstation defaults filled in. UserName,
// Password and their replica twins are stored enciphered and come back
// deciphered; a missing one is its plain default. DatabaseName and
// DatabaseReport have no default here: each caller has its own. Values of
// every profile still enciphered under the old key (LegacyCipherKey) are
// rewritten under the installation key on the way, and
// Configuration/CipherKey is removed.
struct ConnectionProfile {
    QString Name;
    QString Host;            // "localhost"
    QString Port;            // "3306"
    QString UserName;        // "root"
    QString Password;
    QString DatabaseName;
    QString DatabaseReport;
    QString DatabaseTemp;    // "test"
    QString DatabaseApolo;   // "Vidiv2"
    QString DatabaseLombe;   // "newrudeved"
    QString DatabaseCMS;     // "cms_vxr"
    QString DatabaseFEXO;    // "fexo"
    QString DatabaseNUKO;    // "dudud"
    QString DatabaseBELUTA;  // "beluta"
    QString DatabaseJUTRA;   // "jutra"
    QString DatabaseBOQ;     // "boq"
    QString DatabaseSEVXR;   // "se_vxr"
    QString HostDRC;         // "localhost"
    QString PortDRC;         // "3307"
    QString UserNameDRC;     // "root"
    QString PasswordDRC;
    QString DatabaseNameDRC;
    // The SQL consoles' accounts on the main server: one that only reads the
    // bank's schemas, one that only reads and changes rows. Empty: none.
    QString UserNameBaca;
    QString PasswordBaca;
    QString UserNameUbah;
    QString PasswordUbah;
    QString Id;              // "HO"
    QString HostVPN;
    QString Online;          // "N"
    QString User;            // the login user of the workstation, or "Unknown"
    QString TimeZone;        // the bank's time zone of the session's clock, "Asia/Jakarta"
    // The compressed protocol: "Y" (a branch reaching its server over a WAN)
    // or "N" (a server on the office's own network, where compressing every
    // packet costs more CPU than the bytes it saves).
    QString Compress;        // "Y"
};

// Skip: the profile without its credentials (left empty or at their
// defaults) and without bringing the file's secrets up to date; what the
// login form shows of a profile before anyone logs in, read without the
// cipher library.
enum class ProfileSecrets { Read, Skip };
ConnectionProfile ReadConnectionProfile(const QString& file, int profileNumber, ProfileSecrets secrets = ProfileSecrets::Read);
