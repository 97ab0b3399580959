#pragma once
// The report replica that scripts/test runs beside the test server: its
// port (0 without one) and its administrator, for the tests that read on it.

#include <QFile>
#include <QProcess>
#include <QString>

namespace ztest {

inline int replicaPort() { return qEnvironmentVariableIntValue("ZENTARA_TEST_REPLICA_PORT"); }

// Why a test that reads the replica cannot run here, or empty: the test
// run's replica follows only the schemas marked "feed" (scripts/test), which
// the replica tests' own entries have; a whole program's run, whose every
// suite would reach the replica, has none.
inline QString replicaMissing()
{
    if (replicaPort() <= 0)
        return QStringLiteral("no report replica (run through scripts/test)");
    if (qEnvironmentVariable("ZENTARA_TEST_SCHEMA_MARK") != QStringLiteral("feed"))
        return QStringLiteral("the report replica follows only the schemas of the replica tests' own entries");
    return QString();
}

// Runs SQL as the replica's administrator (through its socket); false when
// this workstation cannot.
inline bool replicaAdmin(const QString& sql)
{
    const QString dir = qEnvironmentVariable("ZENTARA_TEST_REPLICA_DB_DIR");
    QFile env(dir + QStringLiteral("/env"));
    if (dir.isEmpty() || !env.open(QIODevice::ReadOnly))
        return false;
    QString socket, admin;
    for (const QByteArray& line : env.readAll().split('\n')) {
        if (line.startsWith("ZENTARA_DB_SOCKET=")) socket = QString::fromUtf8(line.mid(18));
        if (line.startsWith("ZENTARA_DB_ADMIN=")) admin = QString::fromUtf8(line.mid(17));
    }
    QProcess p;
    p.start(QStringLiteral("mariadb"), {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + socket,
                                        QStringLiteral("-u") + admin, QStringLiteral("-e"), sql});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace ztest
