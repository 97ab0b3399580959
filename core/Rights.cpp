/*
 * Answers whether the login user may open a menu, and looks up single facts about users.
 * CheckMenuRight() counts grants for the user ids that RightHolderIdsSql() selects, and falls back
 * to the admin level when there are none. On the way it keeps the menu register up to date and
 * logs the menus it lets through. The look-ups share userColumn(), which answers an empty string
 * while the data module does not exist. Delegations are judged by the session's SystemDate, not by
 * the computer's clock.
 */
#include "core/Rights.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"

namespace {

// "<date> BETWEEN tgl_mulai AND tgl_akhir": a delegation counts on the days
// of its period, both ends included.
QString onBusinessDate() { return SqlDate(SystemDate) + QStringLiteral(" BETWEEN tgl_mulai AND tgl_akhir"); }

}  // namespace

// Gives bare SELECT text without a closing semicolon, because CheckMenuRight() places it inside IN
// ( ). A user id that comes up twice through UNION ALL does no harm there.
QString RightHolderIdsSql()
{
    const QString own = QStringLiteral(" SELECT %1 AS from_user_id ").arg(QuotedStr(LoginUserId));
    const QString delegators = QStringLiteral(" SELECT from_user_id FROM %1.user_delegasi WHERE user_id=%2 AND %3")
                                   .arg(DbName, QuotedStr(LoginUserId), onBusinessDate());
    if (!LevelUpUserId.isEmpty()) {
        QString ids = own + QStringLiteral(" UNION ALL ");
        if (!DelegatorUserId.isEmpty())
            ids += delegators + QStringLiteral(" UNION ALL ");
        ids += QStringLiteral(" SELECT user_id FROM %1.user_delegasi WHERE user_id_level_up=%2 AND %3")
                   .arg(DbName, QuotedStr(LoginUserId), onBusinessDate());
        return ids;
    }
    if (!DelegatorUserId.isEmpty())
        return delegators;  // a stand-in works with the delegator's rights only
    return own;
}

namespace {

bool dataModuleExists() { return dm_qln1 != nullptr; }

// `column` and `keyColumn` go into the statement as they are, so callers pass fixed column names;
// only `key` is quoted as a value.
QString userColumn(const QString& column, const QString& keyColumn, const QString& key)
{
    if (!dataModuleExists())
        return QString();
    return GetSQLValue(QStringLiteral("SELECT %1 FROM %2.`user` WHERE %3=%4").arg(column, DbSecurity, keyColumn, QuotedStr(key)));
}

}  // namespace

// The grants counted are those of the session's LoginUserId; `loginName` serves just the admin
// check. The data module must exist before this call, since its connection is used directly.
bool CheckMenuRight(const QString& loginName, const QString& menuKey, const QString& caption, bool showRefusal,
                    int level, const QString& sortCode, int isPublic)
{
    // Counts grants held by users who delegate to the login user today. It decides the wording of
    // the log entry, not the access.
    const QString delegated = GetSQLValue(
        QStringLiteral("SELECT COUNT(*) FROM %1.trust WHERE kd_menu=%2 AND user IN (SELECT `user` FROM %1.`user` "
                       "WHERE user_id IN (SELECT from_user_id FROM %3.user_delegasi WHERE user_id=%4 AND %5))")
            .arg(DbSecurity, QuotedStr(menuKey), DbName, QuotedStr(LoginUserId), onBusinessDate()));

    zdb::SqlQuery reg(&dm_qln1->MyCon2,
                      StatementPrefix() + QStringLiteral("SELECT `kd_menu`, `nm_menu`, `level`, `kd_urut`, `public` FROM %1.menu "
                                                         "WHERE kd_menu=%2").arg(DbName, QuotedStr(menuKey)));
    reg.openOrThrow();
    // The register is written before the right is checked, so a refused menu gets its row too. A
    // known menu is updated only with a level above 0: a call with the default arguments inserts a
    // missing row with level 0 but leaves an existing one alone. The stored caption is not changed
    // by the update.
    if (reg.isEmpty()) {
        RunSQL(QStringLiteral("INSERT INTO %1.menu (`kd_menu`, `nm_menu`, `level`, `kd_urut`, `public`) VALUES (%2, %3, %4, %5, %6)")
                   .arg(DbName, QuotedStr(menuKey), QuotedStr(caption), QString::number(level), QuotedStr(sortCode),
                        QString::number(isPublic)));
    } else if (level > 0) {
        RunSQL(QStringLiteral("UPDATE %1.menu SET `level`=%2, `kd_urut`=%3, `public`=%4 WHERE `kd_menu`=%5")
                   .arg(DbName, QString::number(level), QuotedStr(sortCode), QString::number(isPublic), QuotedStr(menuKey)));
    }

    const QString rights = GetSQLValue(
        QStringLiteral("select count(*) as hasil from %1.trust where user IN (SELECT `user` FROM %1.`user` WHERE user_id IN ( "
                       "%2      )) and kd_menu=%3")
            .arg(DbSecurity, RightHolderIdsSql(), QuotedStr(menuKey)));
    // An empty answer counts as no right, the same as "0".
    if (rights.trimmed() != QStringLiteral("0") && !rights.trimmed().isEmpty()) {
        const bool viaDelegation = delegated.toInt() > 0;
        WriteUserLog(menuKey, true, viaDelegation ? caption + QStringLiteral(" (Delegeasi)") : caption);
        return true;
    }
    // Reached only without a grant, so an administrator needs no row in `trust`.
    if (IsAdminUser(loginName)) {
        WriteUserLog(menuKey, true, caption);
        return true;
    }
    if (showRefusal)
        ShowMsg(2, QStringLiteral("Anda tidak berhak menggunakan menu ini !"));
    return false;
}

bool IsAdminUser(const QString& loginName)
{
    return userColumn(QStringLiteral("level"), QStringLiteral("user"), loginName) == QStringLiteral("1");
}

bool IsUserInGroup(const QString& loginName, const QString& groups)
{
    if (!dataModuleExists())
        return false;
    // Turns a list such as "A; B" into two quoted names for IN, with the blanks around each
    // trimmed. value() gives an empty string for a position that split() does not have, so the
    // loop cannot run past the end.
    QStringList quoted;
    const int n = CountItems(groups, QStringLiteral(";"));
    for (int i = 1; i <= n; ++i)
        quoted << QuotedStr(groups.split(u';').value(i - 1).trimmed());
    const QString count = GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.`user` WHERE `user`=%2 AND group_menu IN (%3)")
                                          .arg(DbSecurity, QuotedStr(loginName), quoted.join(QStringLiteral(", "))));
    return count.toInt() > 0;
}

QString GetUserArea(const QString& loginName) { return userColumn(QStringLiteral("kode_area"), QStringLiteral("user"), loginName); }
QString GetUserIdOf(const QString& loginName) { return userColumn(QStringLiteral("user_id"), QStringLiteral("user"), loginName); }
QString GetUserEmail(const QString& loginName) { return userColumn(QStringLiteral("email"), QStringLiteral("user"), loginName); }
QString GetUserFullName(const QString& userId) { return userColumn(QStringLiteral("nama"), QStringLiteral("user_id"), userId); }

QString GetParentUserName(const QString& userId)
{
    const QString parent = userColumn(QStringLiteral("user_id_induk"), QStringLiteral("user_id"), userId);
    // A user without a superior ends here; otherwise the second look-up would search for an empty
    // user id.
    if (parent.isEmpty())
        return QString();
    return userColumn(QStringLiteral("user"), QStringLiteral("user_id"), parent);
}

bool CheckCashAuthority(const QString& loginName, const QString& kind)
{
    // Grants on a count of exactly 1, so it relies on one row for each user and kind.
    return GetSQLValue(QStringLiteral("select count(*) as hasil from %1.user_otorisasi where user=%2 and jenis=%3")
                           .arg(DbName, QuotedStr(loginName), QuotedStr(kind)))
        == QStringLiteral("1");
}
