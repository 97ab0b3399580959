#include "security/ConsoleConnection.h"

#include "core/DataModule.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QAtomicInt>

std::unique_ptr<zdb::SqlConnection> OpenConsoleConnection(ConsoleAccount kind)
{
    const ConnectionProfile p = ReadConnectionProfile(IniFileName, ConnectionIndex + 1);
    const bool readOnly = kind == ConsoleAccount::ReadOnly;
    const QString user = readOnly ? p.UserNameBaca : p.UserNameUbah;
    const QString password = readOnly ? p.PasswordBaca : p.PasswordUbah;
    const zdb::SqlConnection* main = MainConnection();
    if (user.trimmed().isEmpty() || (main && user == main->settings().user)) {
        ShowMsg(2, QStringLiteral("Akun database untuk %1 belum disetting di profil koneksi, Hubungi Bagian IT !")
                       .arg(readOnly ? QStringLiteral("query") : QStringLiteral("script")));
        return nullptr;
    }
    static QAtomicInt serial;
    auto c = std::make_unique<zdb::SqlConnection>(QStringLiteral("console%1").arg(serial.fetchAndAddRelaxed(1)));
    if (main)
        c->settings() = main->settings();
    c->settings().user = user;
    c->settings().password = password;
    if (!c->connect()) {
        ShowMsg(2, zdb::errorMessage(c->lastError()));
        return nullptr;
    }
    return c;
}

bool RunReadOnly(zdb::SqlConnection& c, int rowLimit, const std::function<bool()>& work)
{
    const QString limit = rowLimit > 0 ? QString::number(rowLimit) : QStringLiteral("DEFAULT");
    if (!c.run(QStringLiteral("SET SESSION sql_select_limit = ") + limit) || !c.run(QStringLiteral("START TRANSACTION READ ONLY")))
        return false;
    const bool ok = work();
    c.run(QStringLiteral("ROLLBACK"));
    return ok;
}
