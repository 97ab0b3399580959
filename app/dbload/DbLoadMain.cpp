// ZentaraDbLoad: writes a connection profile into a settings file and applies
// db/ to that profile's schema set; used by scripts/run for the local demo
// bank. The same loader serves the tests.
//
// Passwords never come on the command line, where every local user can read
// them in the process list: the database password comes from
// --password-file or the environment variable ZENTARA_DB_PASSWORD, the
// administrator's from --admin-password-file, those of other users of the
// demo bank from --user-password-file USER=FILE (repeated).
#include "core/Cipher.h"
#include "core/DataModule.h"
#include "core/DbLoader.h"
#include "core/IniFile.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <optional>

namespace {
const char* const kProfile[][3] = {
    // settings key, placeholder, schema suffix
    {"DatabaseName", "DbName", "main"}, {"DatabaseReport", "DbReport", "report"}, {"DatabaseTemp", "DbTemp", "temp"},
    {"DatabaseApolo", "DbApolo", "apolo"}, {"DatabaseLombe", "DbLoanApp", "lombe"}, {"DatabaseCMS", "DbStaging", "cms"},
    {"DatabaseFEXO", "DbPartnerUnused", "fexo"}, {"DatabaseNUKO", "DbLoanOrigination", "nuko"},
    {"DatabaseBELUTA", "DbDepositOrigination", "beluta"}, {"DatabaseJUTRA", "DbCollection", "jutra"},
    {"DatabaseBOQ", "DbPaymentPoint", "boq"}, {"DatabaseSEVXR", "DbPartnerSe", "sevxr"}};

int fail(const QString& message)
{
    std::fprintf(stderr, "ZentaraDbLoad: %s\n", qPrintable(message));
    return 1;
}

// The first line of a password file, without the line end.
std::optional<QString> readPasswordFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString text = QString::fromUtf8(f.readAll());
    text = text.left(text.indexOf(u'\n'));
    if (text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

// Writes the connection profile; the first failure is kept, so that a
// settings file that cannot be written stops the loader before it loads.
class ProfileWriter {
public:
    explicit ProfileWriter(const QString& section) : section_(section) {}
    void put(const char* key, const QString& value)
    {
        if (error_.isEmpty() && !WriteIniString(IniFileName, section_, QString::fromLatin1(key), value))
            error_ = QStringLiteral("%1: cannot write %2").arg(IniFileName, QString::fromLatin1(key));
    }
    void putSecret(const char* key, const QString& value)
    {
        const QString enciphered = EncryptText(value);
        if (enciphered.isEmpty() && !value.isEmpty() && error_.isEmpty())
            error_ = QStringLiteral("%1: no installation key to encipher %2").arg(CipherKeyFile(IniFileName),
                                                                               QString::fromLatin1(key));
        put(key, enciphered);
    }
    const QString& error() const { return error_; }

private:
    QString section_;
    QString error_;
};
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addHelpOption();
    for (const char* o : {"ini", "db", "host", "port", "user", "password-file", "schema-prefix", "admin-password-file",
                          "report-host", "report-port"})
        p.addOption(QCommandLineOption(QString::fromLatin1(o), QString::fromLatin1(o), QStringLiteral("value")));
    p.addOption(QCommandLineOption(QStringLiteral("user-password-file"), QStringLiteral("USER=FILE: a user's password"),
                                   QStringLiteral("value")));
    p.addOption(QCommandLineOption(QStringLiteral("demo"), QStringLiteral("load the demo bank too")));
    p.process(app);

    // Everything is checked before anything is written or created.
    IniFileName = p.value(QStringLiteral("ini"));
    if (IniFileName.isEmpty())
        return fail(QStringLiteral("--ini is missing"));
    const QString dbDir = p.value(QStringLiteral("db"));
    if (const QString problem = DbFolderProblem(dbDir); !problem.isEmpty())
        return fail(problem);
    QString password = qEnvironmentVariable("ZENTARA_DB_PASSWORD");
    if (p.isSet(QStringLiteral("password-file"))) {
        const auto fromFile = readPasswordFile(p.value(QStringLiteral("password-file")));
        if (!fromFile)
            return fail(QStringLiteral("cannot read %1").arg(p.value(QStringLiteral("password-file"))));
        password = *fromFile;
    }
    // Login name -> password, the administrator's first.
    QList<QPair<QString, QString>> userPasswords;
    if (const QString passFile = p.value(QStringLiteral("admin-password-file")); !passFile.isEmpty()) {
        const auto adminPassword = readPasswordFile(passFile);
        if (!adminPassword)
            return fail(QStringLiteral("cannot read %1").arg(passFile));
        // A blank password would be stored as the digest of nothing, and
        // the administrator could approve anything with an empty field.
        if (IsBlank(*adminPassword))
            return fail(QStringLiteral("%1: the administrator's password is blank").arg(passFile));
        userPasswords.append({QStringLiteral("admin"), *adminPassword});
    }
    for (const QString& pair : p.values(QStringLiteral("user-password-file"))) {
        const QString login = pair.section(u'=', 0, 0).trimmed();
        const QString passFile = pair.section(u'=', 1);
        if (login.isEmpty() || passFile.isEmpty())
            return fail(QStringLiteral("--user-password-file wants USER=FILE, not %1").arg(pair));
        const auto userPassword = readPasswordFile(passFile);
        if (!userPassword)
            return fail(QStringLiteral("cannot read %1").arg(passFile));
        if (IsBlank(*userPassword))
            return fail(QStringLiteral("%1: the password of %2 is blank").arg(passFile, login));
        userPasswords.append({login, *userPassword});
    }

    const QString prefix = p.value(QStringLiteral("schema-prefix"));
    const QString host = p.value(QStringLiteral("host"));
    const QString port = p.value(QStringLiteral("port"));
    const QString user = p.value(QStringLiteral("user"));
    const QString section = QStringLiteral("KONEKSI_01");
    ProfileWriter profile(section);
    SchemaSet set;
    // The profile's own schema names win when the file already has them.
    if (ReadIniString(IniFileName, section, QStringLiteral("Name"), QString()).isEmpty())
        profile.put("Name", QStringLiteral("Lokal"));
    for (const auto& k : kProfile) {
        QString schema = ReadIniString(IniFileName, section, QString::fromLatin1(k[0]), QString());
        if (schema.isEmpty()) {
            schema = prefix + QString::fromLatin1(k[2]);
            profile.put(k[0], schema);
        }
        set.names.insert(QString::fromLatin1(k[1]), schema);
    }
    profile.put("Host", host);
    profile.put("Port", port);
    profile.putSecret("UserName", user);
    profile.putSecret("Password", password);
    // The report connection: the report replica when one is given, else the
    // main server itself.
    const QString reportHost = p.value(QStringLiteral("report-host"));
    const QString reportPort = p.value(QStringLiteral("report-port"));
    profile.put("HostDRC", reportHost.isEmpty() ? host : reportHost);
    profile.put("PortDRC", reportPort.isEmpty() ? port : reportPort);
    profile.putSecret("UserNameDRC", user);
    profile.putSecret("PasswordDRC", password);
    profile.put("DatabaseNameDRC", set.names.value(QStringLiteral("DbName")));
    // The SQL consoles' accounts (one only reads, one only changes rows),
    // when the server has them; never on the command line.
    const struct {
        const char *userEnv, *passwordEnv, *userKey, *passwordKey;
    } consoleAccounts[] = {{"ZENTARA_DB_READ_USER", "ZENTARA_DB_READ_PASSWORD", "UserNameBaca", "PasswordBaca"},
                           {"ZENTARA_DB_CHANGE_USER", "ZENTARA_DB_CHANGE_PASSWORD", "UserNameUbah", "PasswordUbah"}};
    for (const auto& a : consoleAccounts) {
        const QString accountUser = qEnvironmentVariable(a.userEnv);
        if (accountUser.isEmpty())
            continue;
        profile.putSecret(a.userKey, accountUser);
        profile.putSecret(a.passwordKey, qEnvironmentVariable(a.passwordEnv));
    }
    if (!profile.error().isEmpty())
        return fail(profile.error());
    set.applyToGlobals();

    CreateDataModule();
    auto& c = dm_qln1->MyCon2;
    c.beforeConnect = nullptr;  // the schemas may not exist yet
    c.settings().database.clear();
    c.settings().host = host;
    c.settings().port = port.toInt();
    c.settings().user = user;
    c.settings().password = password;
    if (!c.connect())
        return fail(c.lastError().text());
    const LoadResult r = LoadDatabase(c, dbDir, set, p.isSet(QStringLiteral("demo")));
    if (!r.ok)
        return fail(r.error);
    for (const auto& [login, userPassword] : std::as_const(userPasswords)) {
        const QString hash = c.quote(Md5Hex(userPassword.trimmed()));
        const QString who = c.quote(login);
        // The password enters the history too, so that the first login is
        // not sent to change it at once; it lasts three months, as an own
        // new password does.
        if (!c.run(QStringLiteral("UPDATE %1.`user` SET password=%2 WHERE `user`=%3").arg(DbName, hash, who))
            || !c.run(QStringLiteral("INSERT INTO %1.user_password (`user`, password, tgl_expired) "
                                     "SELECT %3, %2, CURDATE() + INTERVAL 3 MONTH FROM DUAL WHERE EXISTS "
                                     "(SELECT 1 FROM %1.`user` WHERE `user`=%3) AND NOT EXISTS "
                                     "(SELECT 1 FROM %1.user_password WHERE `user`=%3 AND password=%2)")
                          .arg(DbName, hash, who)))
            return fail(c.lastError().text());
    }
    std::printf("Loaded %d statements into %s\n", r.statements, qPrintable(DbName));
    return 0;
}
