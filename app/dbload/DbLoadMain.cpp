// ZentaraDbLoad: writes a connection profile into a settings file and applies
// db/ to that profile's schema set; used by scripts/run for the local demo
// bank. The same loader serves the tests.
#include "core/Cipher.h"
#include "core/DbLoader.h"
#include "core/IniFile.h"
#include "core/Statements.h"
#include "core/Cipher.h"
#include "core/DataModule.h"
#include "core/WuxosoftVAR.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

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
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addHelpOption();
    for (const char* o : {"ini", "db", "host", "port", "user", "password", "schema-prefix", "admin-password-file"})
        p.addOption(QCommandLineOption(QString::fromLatin1(o), QString::fromLatin1(o), QStringLiteral("value")));
    p.addOption(QCommandLineOption(QStringLiteral("demo"), QStringLiteral("load the demo bank too")));
    p.process(app);

    IniFileName = p.value(QStringLiteral("ini"));
    const QString prefix = p.value(QStringLiteral("schema-prefix"));
    const QString section = QStringLiteral("KONEKSI_01");
    SchemaSet set;
    // The profile's own schema names win when the file already has them.
    if (ReadIniString(IniFileName, section, QStringLiteral("Name"), QString()).isEmpty())
        WriteIniString(IniFileName, section, QStringLiteral("Name"), QStringLiteral("Lokal"));
    for (const auto& k : kProfile) {
        QString schema = ReadIniString(IniFileName, section, QString::fromLatin1(k[0]), QString());
        if (schema.isEmpty()) {
            schema = prefix + QString::fromLatin1(k[2]);
            WriteIniString(IniFileName, section, QString::fromLatin1(k[0]), schema);
        }
        set.names.insert(QString::fromLatin1(k[1]), schema);
    }
    WriteIniString(IniFileName, section, QStringLiteral("Host"), p.value(QStringLiteral("host")));
    WriteIniString(IniFileName, section, QStringLiteral("Port"), p.value(QStringLiteral("port")));
    WriteIniString(IniFileName, section, QStringLiteral("UserName"), EncryptText(p.value(QStringLiteral("user"))));
    WriteIniString(IniFileName, section, QStringLiteral("Password"), EncryptText(p.value(QStringLiteral("password"))));
    WriteIniString(IniFileName, section, QStringLiteral("HostDRC"), p.value(QStringLiteral("host")));
    WriteIniString(IniFileName, section, QStringLiteral("PortDRC"), p.value(QStringLiteral("port")));
    WriteIniString(IniFileName, section, QStringLiteral("UserNameDRC"), EncryptText(p.value(QStringLiteral("user"))));
    WriteIniString(IniFileName, section, QStringLiteral("PasswordDRC"), EncryptText(p.value(QStringLiteral("password"))));
    WriteIniString(IniFileName, section, QStringLiteral("DatabaseNameDRC"), set.names.value(QStringLiteral("DbName")));
    set.applyToGlobals();

    CreateDataModule();
    auto& c = dm_qln1->MyCon2;
    c.beforeConnect = nullptr;  // the schemas may not exist yet
    c.settings().database.clear();
    c.settings().host = p.value(QStringLiteral("host"));
    c.settings().port = p.value(QStringLiteral("port")).toInt();
    c.settings().user = p.value(QStringLiteral("user"));
    c.settings().password = p.value(QStringLiteral("password"));
    if (!c.connect())
        return fail(c.lastError().text());
    const LoadResult r = LoadDatabase(c, p.value(QStringLiteral("db")), set, p.isSet(QStringLiteral("demo")));
    if (!r.ok)
        return fail(r.error);
    const QString passFile = p.value(QStringLiteral("admin-password-file"));
    if (!passFile.isEmpty()) {
        QFile f(passFile);
        if (!f.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read %1").arg(passFile));
        const QString password = QString::fromUtf8(f.readAll()).trimmed();
        if (!c.run(QStringLiteral("UPDATE %1.`user` SET password=%2 WHERE `user`='admin'")
                       .arg(DbName, c.quote(Md5Hex(password)))))
            return fail(c.lastError().text());
    }
    std::printf("Loaded %d statements into %s\n", r.statements, qPrintable(DbName));
    return 0;
}
