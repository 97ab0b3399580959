/*
 * Looks a person up in up to four watch lists and reports the first that matches. ScreenCustomer
 * shows the message found by CustomerScreeningHit, which walks a fixed table of lists, skips those
 * switched off and runs one bound query for each of the others until one hits. An empty message
 * means a blank name or no match in the lists switched on; a failed query raises an error instead.
 */
#include "core/CustomerScreening.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "platform/grid/GridSql.h"

#include <QHash>
#include <QVariant>

namespace {

// Any value other than exactly "YA", such as "ya", switches the list off.
bool screeningListOn(const char* key) { return GetParam(QString::fromLatin1(key), QStringLiteral("YA")) == QStringLiteral("YA"); }

// True when the statement (with :name parameters) returns a row.
bool screeningHit(const QString& sql, const QHash<QString, QVariant>& values)
{
    // Has to come first, as the next line dereferences dm_qln1.
    CreateDataModule();
    zdb::SqlQuery q(&dm_qln1->MyCon2, StatementPrefix() + sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        q.bindValue(it.key(), it.value());
    q.openOrThrow();
    return !q.isEmpty();
}

}  // namespace

bool ScreenCustomer(const QString& name, const QString& identityNumber)
{
    const QString hit = CustomerScreeningHit(name, identityNumber);
    if (hit.isEmpty())
        return false;
    ShowMsg(2, hit);
    return true;
}

QString CustomerScreeningHit(const QString& name, const QString& identityNumber)
{
    // A blank name would give the pattern "%%", which matches every name in a list.
    if (IsBlank(name))
        return QString();
    // The name is looked for as typed: a "%" or "_" in it is no wildcard.
    const QVariant pattern = u'%' + zgrid::likeLiteral(name.trimmed()) + u'%';
    struct List {
        const char* setting;
        QString sql;
        const char* message;
    };
    // Order decides the message: someone on both the DTTOT list and the blacklist gets the DTTOT
    // one, and the later lists are not queried.
    const List lists[] = {
        {"CEK_DTTOT", QStringLiteral("SELECT 1 FROM %1.dttot_individu WHERE nama LIKE :pola LIMIT 1"),
         "Maaf, Nasabah tersebut masuk dalam Daftar Terduga Teroris dan Organisasi Terlarang (DTTOT)...!"},
        {"CEK_NEGATIF_LIST",
         QStringLiteral("SELECT 1 FROM %1.daftar_negatiflist WHERE ktp_no_id=:no_id AND ktp_nama_nasabah LIKE :pola LIMIT 1"),
         "Maaf, Nasabah tersebut masuk dalam Daftar Negatif List Nasabah...!"},
        {"CEK_BLACK_LIST",
         QStringLiteral("SELECT 1 FROM %1.daftar_blacklist WHERE no_id=:no_id AND nama_nasabah LIKE :pola LIMIT 1"),
         "Maaf, Nasabah tersebut masuk dalam Daftar Black List Nasabah...!"},
        {"CEK_JUDI_ONLINE",
         QStringLiteral("SELECT 1 FROM %1.dttot_judi_online WHERE nik=:no_id AND atas_nama_rekening LIKE :pola LIMIT 1"),
         "Maaf, Nasabah tersebut masuk dalam Daftar Judi Online...!"},
    };
    for (const List& l : lists) {
        if (!screeningListOn(l.setting))
            continue;
        QHash<QString, QVariant> values{{QStringLiteral("pola"), pattern}};
        // The DTTOT statement has no :no_id, so the value is added only where the statement names
        // it. A null number is replaced by a non-null text, since comparing with SQL NULL matches
        // no row.
        if (l.sql.contains(QStringLiteral(":no_id")))
            values.insert(QStringLiteral("no_id"), identityNumber.isNull() ? QString(QStringLiteral("")) : identityNumber);
        if (screeningHit(l.sql.arg(DbName), values))
            return QString::fromLatin1(l.message);
    }
    return QString();
}

QString ListedAliases(const QString& jenis, const QString& id)
{
    CreateDataModule();
    zdb::SqlQuery q(&dm_qln1->MyCon2, StatementPrefix()
                                          + QStringLiteral("SELECT GROUP_CONCAT(nama_alias ORDER BY id SEPARATOR ',') AS alias "
                                                           "FROM %1.dttot_alias WHERE jenis = :jenis AND master_id = :id")
                                                .arg(DbName));
    q.bindValue(QStringLiteral("jenis"), jenis);
    q.bindValue(QStringLiteral("id"), id);
    q.openOrThrow();
    // GROUP_CONCAT without GROUP BY returns one row, holding NULL, even when nothing matches, so
    // isEmpty() does not show whether there are aliases.
    return q.isEmpty() ? QString() : q.text(QStringLiteral("alias"));
}
