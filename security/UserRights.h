#pragma once
// The writes of the user administration: rights (`trust` rows) granted,
// withdrawn, copied and saved from the tree, users and groups removed. Each
// is one script that the screen saves in one transaction, so that a failure
// halfway leaves the stored rights as they were.
//
// The operator's reach: an administrator reaches every item that needs a
// right; any other operator only the items he holds himself. Every script
// below keeps to that reach on the server as well (the lists already show
// only those items), so a non-administrator can never grant an item he does
// not hold, and a copy or tree save by him leaves the target's other items
// as they are.

#include <QDate>
#include <QString>
#include <QStringList>

namespace userrights {

struct Operator {
    QString login;       // LoginUser
    bool admin = false;  // level "1"
};

// The condition "<column> is an item the operator may hand out" (empty for
// an administrator), to follow AND.
QString ReachCondition(const Operator& op, const QString& column = QStringLiteral("kd_menu"));

// Grants the items to `target` (a user or a group's template). For a group
// the same items go to every member of level above 1, without doubling what
// a member holds; administrators are not touched. Only items that need a
// right (`public` = 0) and lie within the operator's reach are written.
QStringList GrantScript(const Operator& op, const QString& target, const QStringList& kd_menu);
// Withdraws the items from `target` and, for a group, from its members of
// level above 1.
QStringList WithdrawScript(const Operator& op, const QString& target, const QStringList& kd_menu);
// The target's rights within the operator's reach become exactly the
// source's (a group or a user), also an empty set.
QStringList CopyScript(const Operator& op, const QString& target, const QString& source);
// The target's rights within the operator's reach become exactly the
// ticked items.
QStringList TreeSaveScript(const Operator& op, const QString& target, const QStringList& kd_menu);
// A user with his rights and authoriser kinds.
QStringList RemoveUserScript(const QString& user);
// A group's row; its template rights stay in `trust`.
QStringList RemoveGroupScript(const QString& nama_group);

// The user is blocked or expired on `date` (false for a group or an unknown
// name). Raises zdb::DbError.
bool IsBlockedOrExpired(const QString& name, const QDate& date);

}  // namespace userrights
