#include "security/UserRights.h"

#include "core/DateUtils.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

namespace userrights {

namespace {

QString trust() { return DbName + QStringLiteral(".trust"); }
QString menu() { return DbName + QStringLiteral(".menu"); }
QString users() { return DbSecurity + QStringLiteral(".`user`"); }
QString groups() { return DbName + QStringLiteral(".group_menu"); }

QString quotedList(const QStringList& values)
{
    QStringList quoted;
    for (const QString& v : values)
        quoted << QuotedStr(v);
    return quoted.join(QStringLiteral(", "));
}

// The members of a group that its grants and withdrawals reach: level above
// 1 (administrators hold everything already). Empty when `name` is no group.
QString membersOf(const QString& name)
{
    return QStringLiteral("SELECT u.`user` FROM %1 u WHERE u.group_menu = %2 AND CAST(u.`level` AS SIGNED) > 1 "
                          "AND EXISTS (SELECT 1 FROM %3 g WHERE g.nama_group = %2)")
        .arg(users(), QuotedStr(name), groups());
}

// Two saves on one target wait for each other: the target's user row (or
// group row) is locked first, so the second save starts from the first one's
// committed rights instead of meeting it halfway.
QStringList lockTarget(const QString& target)
{
    return {QStringLiteral("SELECT COUNT(*) INTO @zentara_kunci FROM %1 WHERE `user` = %2 FOR UPDATE;").arg(users(), QuotedStr(target)),
            QStringLiteral("SELECT COUNT(*) INTO @zentara_kunci FROM %1 WHERE nama_group = %2 FOR UPDATE;")
                .arg(groups(), QuotedStr(target))};
}

}  // namespace

QString ReachCondition(const Operator& op, const QString& column)
{
    if (op.admin)
        return QString();
    return QStringLiteral(" AND %1 IN (SELECT r.kd_menu FROM %2 r WHERE r.`user` = %3)").arg(column, trust(), QuotedStr(op.login));
}

QStringList GrantScript(const Operator& op, const QString& target, const QStringList& kd_menu)
{
    QStringList script = NewScript();
    if (kd_menu.isEmpty())
        return script;
    script << lockTarget(target);
    const QString items = QStringLiteral("FROM %1 m WHERE m.`public` = 0 AND m.kd_menu IN (%2)%3")
                              .arg(menu(), quotedList(kd_menu), ReachCondition(op, QStringLiteral("m.kd_menu")));
    script << QStringLiteral("INSERT IGNORE INTO %1 (`user`, kd_menu) SELECT %2, m.kd_menu %3;").arg(trust(), QuotedStr(target), items);
    script << QStringLiteral("INSERT IGNORE INTO %1 (`user`, kd_menu) SELECT mb.`user`, m.kd_menu FROM (%2) mb CROSS JOIN (SELECT m.kd_menu %3) m;")
                  .arg(trust(), membersOf(target), items);
    return script;
}

QStringList WithdrawScript(const Operator& op, const QString& target, const QStringList& kd_menu)
{
    QStringList script = NewScript();
    if (kd_menu.isEmpty())
        return script;
    script << lockTarget(target);
    // The reach is taken before the rows go: an operator withdrawing from
    // himself must not lose his reach halfway through the list.
    script << QStringLiteral("DELETE FROM %1 WHERE `user` IN (%2) AND kd_menu IN (SELECT k.kd_menu FROM "
                             "(SELECT m.kd_menu FROM %3 m WHERE m.kd_menu IN (%4)%5) k);")
                  .arg(trust(), QStringLiteral("SELECT %1 UNION %2").arg(QuotedStr(target), membersOf(target)), menu(),
                       quotedList(kd_menu), ReachCondition(op, QStringLiteral("m.kd_menu")));
    return script;
}

namespace {

// The target's rights within the reach become the rows of `source` (a
// SELECT of kd_menu).
QStringList replaceWithin(const Operator& op, const QString& target, const QString& source)
{
    QStringList script = NewScript();
    script << lockTarget(target);
    // The items within the reach are listed first, into a temporary table:
    // the delete below may take the operator's own rows (his own target).
    script << QStringLiteral("DROP TEMPORARY TABLE IF EXISTS zentara_reach;");
    script << QStringLiteral("CREATE TEMPORARY TABLE zentara_reach (kd_menu VARCHAR(100) NOT NULL PRIMARY KEY) "
                             "SELECT m.kd_menu FROM %1 m WHERE m.`public` = 0%2;")
                  .arg(menu(), ReachCondition(op, QStringLiteral("m.kd_menu")));
    script << QStringLiteral("DROP TEMPORARY TABLE IF EXISTS zentara_new;");
    script << QStringLiteral("CREATE TEMPORARY TABLE zentara_new (kd_menu VARCHAR(100) NOT NULL PRIMARY KEY) "
                             "SELECT DISTINCT s.kd_menu FROM (%1) s JOIN zentara_reach r ON r.kd_menu = s.kd_menu;")
                  .arg(source);
    if (op.admin)
        script << QStringLiteral("DELETE FROM %1 WHERE `user` = %2;").arg(trust(), QuotedStr(target));
    else
        script << QStringLiteral("DELETE t FROM %1 t JOIN zentara_reach r ON r.kd_menu = t.kd_menu WHERE t.`user` = %2;")
                      .arg(trust(), QuotedStr(target));
    script << QStringLiteral("INSERT IGNORE INTO %1 (`user`, kd_menu) SELECT %2, n.kd_menu FROM zentara_new n;").arg(trust(), QuotedStr(target));
    script << QStringLiteral("DROP TEMPORARY TABLE zentara_new;");
    script << QStringLiteral("DROP TEMPORARY TABLE zentara_reach;");
    return script;
}

}  // namespace

QStringList CopyScript(const Operator& op, const QString& target, const QString& source)
{
    return replaceWithin(op, target, QStringLiteral("SELECT kd_menu FROM %1 WHERE `user` = %2").arg(trust(), QuotedStr(source)));
}

QStringList TreeSaveScript(const Operator& op, const QString& target, const QStringList& kd_menu)
{
    const QString source = kd_menu.isEmpty()
        ? QStringLiteral("SELECT kd_menu FROM %1 WHERE 1 = 0").arg(menu())
        : QStringLiteral("SELECT kd_menu FROM %1 WHERE kd_menu IN (%2)").arg(menu(), quotedList(kd_menu));
    return replaceWithin(op, target, source);
}

QStringList RemoveUserScript(const QString& user)
{
    QStringList script = NewScript();
    script << QStringLiteral("DELETE FROM %1 WHERE `user` = %2;").arg(users(), QuotedStr(user));
    script << QStringLiteral("DELETE FROM %1 WHERE `user` = %2;").arg(trust(), QuotedStr(user));
    script << QStringLiteral("DELETE FROM %1.user_otorisasi WHERE `user` = %2;").arg(DbName, QuotedStr(user));
    return script;
}

QStringList RemoveGroupScript(const QString& nama_group)
{
    QStringList script = NewScript();
    script << QStringLiteral("DELETE FROM %1 WHERE nama_group = %2;").arg(groups(), QuotedStr(nama_group));
    return script;
}

bool IsBlockedOrExpired(const QString& name, const QDate& date)
{
    return GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE `user` = %2 AND (flg_block = 'Y' OR tgl_expired < %3)")
                           .arg(users(), QuotedStr(name.trimmed()), SqlDate(date)))
               .toInt()
        > 0;
}

}  // namespace userrights
