#include "security/DaftarUserBlokir.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

Tfr_DaftarUserBlokir::Tfr_DaftarUserBlokir(QWidget* parent)
    : UserListBrowser(parent, QStringLiteral("fr_DaftarUserBlokir"), QStringLiteral("Daftar User Blokir"),
                      {{QStringLiteral("user"), QStringLiteral("User Name")},
                       {QStringLiteral("nik"), QStringLiteral("N.I.K")},
                       {QStringLiteral("nama"), QStringLiteral("Nama Lengkap")},
                       {QStringLiteral("flg_block"), QStringLiteral("Blokir")},
                       {QStringLiteral("tgl_expired"), QStringLiteral("Tgl Expired")}})
{
    bt_release = ScreenButton(this, "bt_release", QStringLiteral("Release"));
    buttons_->insertWidget(0, bt_release);
    connect(bt_release, &QPushButton::clicked, this, &Tfr_DaftarUserBlokir::bt_releaseClick);
    FormCreate();
    fr_DaftarUserBlokir = this;
}

Tfr_DaftarUserBlokir::~Tfr_DaftarUserBlokir()
{
    if (fr_DaftarUserBlokir == this)
        fr_DaftarUserBlokir = nullptr;
}

QString Tfr_DaftarUserBlokir::listSql() const
{
    return QStringLiteral("SELECT `user`, user_id, nik, nama, flg_block, tgl_expired FROM %1.`user` "
                          "WHERE flg_block = 'Y' AND tgl_expired > %2 ORDER BY `user`")
        .arg(DbSecurity, SqlDate(SystemDate));
}

void Tfr_DaftarUserBlokir::bt_releaseClick()
{
    const int row = DBGrid1->currentRow();
    if (!MyQUser.isActive() || MyQUser.isEmpty() || row < 0)
        return;
    const auto refusal = release(row);
    if (refusal && refusal->isEmpty())
        return;
    if (refusal)
        ShowMsg(2, *refusal);
    bt_searchClick();
}

std::optional<QString> Tfr_DaftarUserBlokir::release(int row)
{
    if (!ShowMsg(3, QStringLiteral("Release User menjadi Aktif ?")))
        return QString();
    const QString id = MyQUser.value(row, MyQUser.fieldIndex(QStringLiteral("user_id"))).toString();
    try {
        RunSQLNoLog(QStringLiteral("UPDATE %1.`user` SET flg_block = 'N' WHERE user_id = %2").arg(DbSecurity, QuotedStr(id)));
    } catch (const zdb::DbError& e) {
        return e.message();
    }
    return std::nullopt;
}

std::optional<QString> Tfr_DaftarUserBlokir::saveCell(int row, const QString& field, const QString& text)
{
    // A block is set by the user entry (with its authorisation) or by the
    // login's lock-out; here it can only be lifted.
    if (field != u"flg_block" || row < 0 || row >= MyQUser.rowCount())
        return QStringLiteral("Kolom ini tidak dapat diubah");
    if (text.trimmed().compare(QStringLiteral("N"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("Blokir hanya dapat diubah menjadi N (Release User)");
    return release(row);
}
