// Goal: nothing can make the program's connection hand a file of this
// workstation to the server: LOAD DATA LOCAL INFILE is refused by the
// private server (local_infile off), and by the program itself when a
// server allows it.
// Method: the statement on the data module's main connection against the
// test server; then once more while the server, set by its administrator
// through the socket, allows local files for a moment.
#include "core/DataModule.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/TestDb.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Runs `sql` as the test server's administrator (through its socket, from
// the env file of scripts/lib.sh); false when that cannot be done here.
bool asAdministrator(const QString& sql)
{
    QFile env(qEnvironmentVariable("ZENTARA_TEST_DB_DIR") + QStringLiteral("/env"));
    if (!env.open(QIODevice::ReadOnly))
        return false;
    QString socket, admin;
    for (const QByteArray& line : env.readAll().split('\n')) {
        if (line.startsWith("ZENTARA_DB_SOCKET="))
            socket = QString::fromLocal8Bit(line.mid(18));
        if (line.startsWith("ZENTARA_DB_ADMIN="))
            admin = QString::fromLocal8Bit(line.mid(17));
    }
    QProcess p;
    p.start(QStringLiteral("mariadb"), {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + socket,
                                        QStringLiteral("-u") + admin, QStringLiteral("-e"), sql});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace

TEST(LocalFiles, LoadDataLocalInfileIsRefusedOnTheProgramsConnection)
{
    ztest::TestDb& db = ztest::testDb();
    db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.probe_infile (line TEXT)").arg(DbName));
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    const QString load = QStringLiteral("LOAD DATA LOCAL INFILE '/etc/passwd' INTO TABLE %1.probe_infile").arg(DbName);
    EXPECT_EQ(db.value(QStringLiteral("SELECT @@global.local_infile")), QStringLiteral("0"));
    EXPECT_FALSE(c.run(load));
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM %1.probe_infile").arg(DbName)), QStringLiteral("0"));

    if (!asAdministrator(QStringLiteral("SET GLOBAL local_infile = 1")))
        GTEST_SKIP() << "the test server's administrator cannot be reached here";
    ASSERT_TRUE(c.connect());  // a session that began while the server allows it
    const bool loaded = c.run(load);
    const QString why = c.lastError().text();
    EXPECT_TRUE(asAdministrator(QStringLiteral("SET GLOBAL local_infile = 0")));
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(why.contains(QStringLiteral("forbidden"), Qt::CaseInsensitive)) << why.toStdString();
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM %1.probe_infile").arg(DbName)), QStringLiteral("0"));
}
