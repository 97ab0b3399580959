#pragma once
// The connection profiles of the settings file as the program settings
// dialog edits them: which profiles it lists, which section a new one takes,
// what a profile's entry shows and how a change is written. Plain functions
// over the file; no widget, no connection.

#include <QList>
#include <QString>

// Configuration/MaxKoneksi: how many profile sections the settings dialog
// lists; blank or not a whole number above 0 counts as 5.
int MaxKoneksi(const QString& iniFile);

struct ProfileEntry {
    QString caption;    // the profile's Name, or "KONEKSI_01 Empty"
    int profileNumber;  // its section's number
};

// Profiles 1 .. MaxKoneksi with a Name, in order; a nameless profile 01 is
// listed as "KONEKSI_01 Empty", so the list is never empty.
QList<ProfileEntry> SettingProfileList(const QString& iniFile);

// The section a new profile takes: the one after the last listed profile,
// moving on past any section that already holds a profile (one beyond
// MaxKoneksi, not listed), so that a new profile never overwrites another.
int NewProfileNumber(const QString& iniFile, const QList<ProfileEntry>& listed);

// What the profile dialog shows and writes. User name and password are
// plain here; the file keeps them enciphered.
struct ProfileFields {
    QString Name, Host, Port, DatabaseName, DatabaseReport, Id, HostVPN;
    bool Online = false;
    QString UserName, Password;
};

// A profile's stored values (credentials left empty: the dialog never shows
// them). With `withDefaults`, missing values show the new profile's
// defaults ("new connection", "localhost", "3306", "test", "report", "HO").
ProfileFields ReadProfileFields(const QString& iniFile, int profileNumber, bool withDefaults);

// The read-only summary of a profile in the settings dialog: its stored
// values, missing ones as "localhost", "3306", "test", "report", "HO".
ProfileFields ProfileSummary(const QString& iniFile, int profileNumber);

// Writes a profile from the dialog: name and identifiers in upper case,
// host and schema names in lower case. A new profile writes its user name
// even when blank; an edited one writes user name and password only when
// typed, so blank fields keep the stored credentials. A typed password is
// always written. False when the file could not be written or a credential
// could not be enciphered (nothing is ever stored in the clear).
bool WriteProfile(const QString& iniFile, int profileNumber, const ProfileFields& fields, bool isNew);

// The credentials a test connection of the edited profile uses: what is
// typed, else the stored value deciphered.
struct ProfileCredentials {
    QString user;
    QString password;
};
ProfileCredentials TestCredentials(const QString& iniFile, const QString& editedSection, const QString& typedUser,
                                   const QString& typedPassword);
