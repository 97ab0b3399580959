#pragma once
// Two commands of the main menu that open no screen of their own: the
// cancellation of a branch's year-end closing entry and the killing of the
// program's idle database connections; and the rule that picks those
// connections.

#include <QList>
#include <QString>

// One line of the server's process list.
struct ServerProcess {
    qint64 id = 0;
    QString user;
    QString db;
    qint64 seconds = 0;  // in its current state
};

// Connections that have waited longer than this are idle.
inline constexpr qint64 kIdleConnectionSeconds = 3000;

// The connections to kill: the program's account (`account`, trimmed,
// exactly), on the main schema (`schema`, letter case ignored), idle for
// more than kIdleConnectionSeconds. Everything else is spared: other
// accounts, other schemas, connections that are busy or only briefly idle
// (the user's own among them).
QList<qint64> IdleConnectionsToKill(const QList<ServerProcess>& processes, const QString& account, const QString& schema);

// The account whose idle connections the command kills: the setting
// USER_DB_CLEAR_SLEEP, or (blank, as installed) the account of this
// session's main connection, under which every workstation connects.
QString SleepingConnectionAccount();

// Kills, on the main connection, the connections of `processes` that
// IdleConnectionsToKill picks for SleepingConnectionAccount() on the main
// schema, one KILL each; a refused KILL is logged and the walk goes on.
void KillIdleConnections(const QList<ServerProcess>& processes);

// Registers Mfr_BatalProsesTutupTahun and Mfr_ClearSleepUser.
void RegisterSpecialMenuActions();
