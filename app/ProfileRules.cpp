#include "app/ProfileRules.h"

#include "core/Cipher.h"
#include "core/IniFile.h"
#include "core/TextUtils.h"

namespace {

const QString kProfileRulesConfig = QStringLiteral("Configuration");

QString storedProfileValue(const QString& file, int profileNumber, const char* key, const QString& fallback = QString())
{
    return ReadIniString(file, ProfileSection(profileNumber), QString::fromLatin1(key), fallback);
}

bool writeProfileKey(const QString& file, int profileNumber, const char* key, const QString& value)
{
    return WriteIniString(file, ProfileSection(profileNumber), QString::fromLatin1(key), value);
}

// A credential as the file keeps it; false when it cannot be enciphered.
bool writeProfileSecret(const QString& file, int profileNumber, const char* key, const QString& plain)
{
    if (plain.isEmpty())
        return writeProfileKey(file, profileNumber, key, QString());
    const QString cipher = EncryptTextWithKey(plain, InstallationKey(file));
    return !cipher.isEmpty() && writeProfileKey(file, profileNumber, key, cipher);
}

QString storedProfileSecret(const QString& file, const QString& section, const char* key)
{
    const QString cipher = ReadIniString(file, section, QString::fromLatin1(key), QString());
    return cipher.isEmpty() ? QString() : DecryptTextWithKey(cipher, InstallationKey(file));
}

}  // namespace

int MaxKoneksi(const QString& iniFile)
{
    bool ok = false;
    const int n = ReadIniString(iniFile, kProfileRulesConfig, QStringLiteral("MaxKoneksi"), QStringLiteral("5")).trimmed().toInt(&ok);
    return ok && n > 0 ? n : 5;
}

QList<ProfileEntry> SettingProfileList(const QString& iniFile)
{
    QList<ProfileEntry> list;
    const int max = MaxKoneksi(iniFile);
    for (int n = 1; n <= max; ++n) {
        const QString name = storedProfileValue(iniFile, n, "Name");
        if (!IsBlank(name))
            list.append({name, n});
        else if (n == 1)
            list.append({ProfileSection(1) + QStringLiteral(" Empty"), 1});
    }
    return list;
}

int NewProfileNumber(const QString& iniFile, const QList<ProfileEntry>& listed)
{
    int n = 1;
    for (const ProfileEntry& e : listed)
        n = qMax(n, e.profileNumber + 1);
    while (!IsBlank(storedProfileValue(iniFile, n, "Name")))
        ++n;
    return n;
}

ProfileFields ReadProfileFields(const QString& iniFile, int profileNumber, bool withDefaults)
{
    auto value = [&](const char* key, const char* fallback) {
        return storedProfileValue(iniFile, profileNumber, key, withDefaults ? QString::fromLatin1(fallback) : QString());
    };
    ProfileFields f;
    f.Name = value("Name", "new connection");
    f.Host = value("Host", "localhost");
    f.Port = value("Port", "3306");
    f.DatabaseName = value("DatabaseName", "test");
    f.DatabaseReport = value("DatabaseReport", "report");
    f.Id = value("Id", "HO");
    f.HostVPN = value("HostVPN", "");
    f.Online = storedProfileValue(iniFile, profileNumber, "Online") == QStringLiteral("Y");
    return f;
}

ProfileFields ProfileSummary(const QString& iniFile, int profileNumber)
{
    ProfileFields f = ReadProfileFields(iniFile, profileNumber, true);
    f.Name = storedProfileValue(iniFile, profileNumber, "Name");
    return f;
}

bool WriteProfile(const QString& iniFile, int profileNumber, const ProfileFields& f, bool isNew)
{
    bool ok = writeProfileKey(iniFile, profileNumber, "Name", f.Name.toUpper());
    ok = writeProfileKey(iniFile, profileNumber, "Host", f.Host.toLower()) && ok;
    ok = writeProfileKey(iniFile, profileNumber, "Port", f.Port) && ok;
    if (isNew || !IsBlank(f.UserName))
        ok = writeProfileSecret(iniFile, profileNumber, "UserName", f.UserName) && ok;
    if (!IsBlank(f.Password))
        ok = writeProfileSecret(iniFile, profileNumber, "Password", f.Password) && ok;
    ok = writeProfileKey(iniFile, profileNumber, "DatabaseName", f.DatabaseName.toLower()) && ok;
    ok = writeProfileKey(iniFile, profileNumber, "DatabaseReport", f.DatabaseReport.toLower()) && ok;
    ok = writeProfileKey(iniFile, profileNumber, "Id", f.Id.toUpper()) && ok;
    ok = writeProfileKey(iniFile, profileNumber, "HostVPN", f.HostVPN.toUpper()) && ok;
    ok = writeProfileKey(iniFile, profileNumber, "Online", f.Online ? QStringLiteral("Y") : QStringLiteral("N")) && ok;
    return ok;
}

ProfileCredentials TestCredentials(const QString& iniFile, const QString& editedSection, const QString& typedUser,
                                   const QString& typedPassword)
{
    ProfileCredentials c{typedUser, typedPassword};
    if (IsBlank(c.user) && !editedSection.isEmpty())
        c.user = storedProfileSecret(iniFile, editedSection, "UserName");
    if (IsBlank(c.password) && !editedSection.isEmpty())
        c.password = storedProfileSecret(iniFile, editedSection, "Password");
    return c;
}
