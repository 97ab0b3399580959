#include "security/DaftarIPOnline.h"

#include "core/WuxosoftVAR.h"

Tfr_DaftarIPOnline::Tfr_DaftarIPOnline(QWidget* parent)
    : UserListBrowser(parent, QStringLiteral("fr_DaftarIPOnline"), QStringLiteral("Daftar IP Online"),
                      {{QStringLiteral("user"), QStringLiteral("User Name")},
                       {QStringLiteral("user_id"), QStringLiteral("User ID")},
                       {QStringLiteral("ip_address"), QStringLiteral("IP Address")},
                       {QStringLiteral("ip_public"), QStringLiteral("IP Public")}})
{
    panel_search->hide();
    FormCreate();
    fr_DaftarIPOnline = this;
}

Tfr_DaftarIPOnline::~Tfr_DaftarIPOnline()
{
    if (fr_DaftarIPOnline == this)
        fr_DaftarIPOnline = nullptr;
}

QString Tfr_DaftarIPOnline::listSql() const
{
    // Logged in: the login writes the workstation's address, the main
    // menu's close empties it.
    return QStringLiteral("SELECT `user`, user_id, ip_address, ip_public FROM %1.`user` WHERE ip_address <> '' ORDER BY `user`")
        .arg(DbSecurity);
}
