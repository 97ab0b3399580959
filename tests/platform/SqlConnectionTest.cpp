// Goal: the connection layer never applies a statement twice after a lost
// connection (a write whose reply was lost is reported, not sent again; a
// read is asked again), ends the lost session on the server before going
// on, runs every session in our strict SQL mode, quotes without a round
// trip, and runs scripts in one round trip without ever discarding a
// transaction its caller holds open. Method: a second connection of our own
// on the test schema, through a proxy that loses one request or reply.
#include "platform/db/SqlQuery.h"
#include "platform/db/SqlScript.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/TestDb.h"

#include <QElapsedTimer>
#include <QSet>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using ztest::FaultProxy;

namespace {

QString firstValueOn(zdb::SqlConnection& c, const QString& sql)
{
    QString v;
    const bool ok = c.run(sql, [&](QSqlQuery& q) {
        if (q.next())
            v = q.value(0).toString();
        return true;
    });
    EXPECT_TRUE(ok) << c.lastError().text().toStdString() << "\n" << sql.toStdString();
    return v;
}

// A connection of its own on the test schema, directly or through a proxy.
void pointAt(zdb::SqlConnection& c, const ztest::TestDb& db, int port)
{
    db.configure(c);
    c.settings().host = QStringLiteral("127.0.0.1");
    c.settings().port = port;
    c.settings().compress = port == db.port;  // the proxy reads statements: plain protocol through it
}

class LostConnection : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = &ztest::testDb();
        db->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.saldo_probe (no_rek VARCHAR(20) PRIMARY KEY, "
                                "saldo DECIMAL(20,2) NOT NULL)").arg(db->mainSchema));
        db->exec(QStringLiteral("REPLACE INTO %1.saldo_probe VALUES ('A1', 100)").arg(db->mainSchema));
        proxy = std::make_unique<FaultProxy>(db->host, db->port);
        pointAt(c, *db, proxy->port());
        ASSERT_TRUE(c.connect()) << c.lastError().text().toStdString();
    }
    QString saldo() { return db->value(QStringLiteral("SELECT saldo FROM %1.saldo_probe WHERE no_rek='A1'").arg(db->mainSchema)); }
    QString raise() const { return QStringLiteral("UPDATE %1.saldo_probe SET saldo = saldo + 50 WHERE no_rek='A1'").arg(db->mainSchema); }

    ztest::TestDb* db = nullptr;
    std::unique_ptr<FaultProxy> proxy;
    zdb::SqlConnection c{QStringLiteral("lost_connection_probe")};
};

struct LoneWriteCase {
    const char* name;
    FaultProxy::Loss loss;
    const char* saldoAfter;
};

class LoneWrite : public LostConnection, public ::testing::WithParamInterface<LoneWriteCase> {};

// A lone UPDATE (autocommit) whose request or reply is lost: applied once by
// the server or not at all, never sent again; the failure is reported.
TEST_P(LoneWrite, IsReportedAndNeverSentAgain)
{
    proxy->loseNext(QStringLiteral("saldo = saldo + 50"), GetParam().loss);
    EXPECT_FALSE(c.run(raise()));
    EXPECT_TRUE(zdb::SqlConnection::isConnectionLost(c.lastError())) << c.lastError().text().toStdString();
    EXPECT_EQ(proxy->losses(), 1);
    EXPECT_EQ(saldo(), QString::fromLatin1(GetParam().saldoAfter));
    // The connection was re-opened for the next statement.
    EXPECT_TRUE(c.isConnected());
    EXPECT_EQ(firstValueOn(c, QStringLiteral("SELECT 40 + 2")), QStringLiteral("42"));
}

INSTANTIATE_TEST_SUITE_P(Connection, LoneWrite,
                         ::testing::Values(LoneWriteCase{"replyLost", FaultProxy::Loss::Reply, "150.00"},
                                           LoneWriteCase{"requestLost", FaultProxy::Loss::Request, "100.00"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LostConnection, ReadWhoseReplyIsLostIsAskedAgain)
{
    proxy->loseNext(QStringLiteral("SELECT saldo"), FaultProxy::Loss::Reply);
    EXPECT_EQ(firstValueOn(c, QStringLiteral("SELECT saldo FROM %1.saldo_probe WHERE no_rek='A1'").arg(db->mainSchema)),
              QStringLiteral("100.00"));
    EXPECT_EQ(proxy->losses(), 1);
}

TEST_F(LostConnection, TheLostSessionIsEndedOnTheServer)
{
    // Only the client's side broke: the server still holds the old session,
    // which could still commit something. Reconnecting kills it first.
    const qint64 old = c.connectionId();
    ASSERT_GT(old, 0);
    proxy->loseNext(QStringLiteral("saldo = saldo + 50"), FaultProxy::Loss::Request, true);
    EXPECT_FALSE(c.run(raise()));
    EXPECT_NE(c.connectionId(), old);
    EXPECT_TRUE(c.endLostSession());
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = %1").arg(old)),
              QStringLiteral("0"));
    EXPECT_EQ(saldo(), QStringLiteral("100.00"));
}

TEST(ReadOnlyStatements, OnlyReadsAreRepeatable)
{
    EXPECT_TRUE(zdb::SqlConnection::isRepeatable(QStringLiteral("#admin\r\n SELECT 1")));
    EXPECT_TRUE(zdb::SqlConnection::isRepeatable(QStringLiteral("/* c */ show tables; DESCRIBE t; explain select 1")));
    EXPECT_FALSE(zdb::SqlConnection::isRepeatable(QStringLiteral("SELECT 1; UPDATE t SET a = a + 1")));
    EXPECT_FALSE(zdb::SqlConnection::isRepeatable(QStringLiteral("-- select\nDELETE FROM t")));
    EXPECT_FALSE(zdb::SqlConnection::isRepeatable(QStringLiteral("/*!40000 DELETE FROM t */")));
    EXPECT_FALSE(zdb::SqlConnection::isRepeatable(QStringLiteral("SELECT * FROM t INTO OUTFILE '/tmp/x'")));
    EXPECT_TRUE(zdb::SqlConnection::isRepeatable(QStringLiteral("START TRANSACTION")));
    EXPECT_FALSE(zdb::SqlConnection::isRepeatable(QStringLiteral("START TRANSACTION; SELECT 1; COMMIT")));
}

// Every session runs under our SQL mode, whatever the session or the server
// had: a value that does not fit, or a date that is no date, is refused.
TEST(SessionMode, StrictWhateverTheSessionHadBefore)
{
    ztest::TestDb& db = ztest::testDb();
    zdb::SqlConnection c(QStringLiteral("session_mode_probe"));
    pointAt(c, db, db.port);
    ASSERT_TRUE(c.connect());
    ASSERT_TRUE(c.run(QStringLiteral("SET SESSION sql_mode = ''")));
    c.disconnect();
    ASSERT_TRUE(c.connect());
    const QStringList mode = firstValueOn(c, QStringLiteral("SELECT @@SESSION.sql_mode")).split(u',');
    EXPECT_EQ(QSet<QString>(mode.begin(), mode.end()),
              [] { const QStringList l = QString::fromLatin1(zdb::kSessionSqlMode).split(u','); return QSet<QString>(l.begin(), l.end()); }());
    ASSERT_TRUE(c.run(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.strict_probe (txt VARCHAR(5) NULL, d DATE NULL, "
                                     "n DECIMAL(5,2) NULL)").arg(db.mainSchema)));
    const char* const refused[] = {"(txt) VALUES ('abcdef')", "(d) VALUES ('0000-00-00')", "(d) VALUES ('2024-02-30')",
                                   "(n) VALUES (1000)", "(n) VALUES (1/0)"};
    for (const char* values : refused) {
        EXPECT_FALSE(c.run(QStringLiteral("INSERT INTO %1.strict_probe ").arg(db.mainSchema) + QString::fromLatin1(values)))
            << values;
    }
    EXPECT_EQ(firstValueOn(c, QStringLiteral("SELECT COUNT(*) FROM %1.strict_probe").arg(db.mainSchema)), QStringLiteral("0"));
}

// The rows a query holds are the values the driver itself gives for every
// column type the program reads: the same type, the same null, the same
// value (DECIMAL as its exact text, dates as dates, a zero date as the
// driver reads it), however they are read.
TEST(QueryRows, EveryColumnTypeReadsAsTheDriverGivesIt)
{
    ztest::TestDb& db = ztest::testDb();
    zdb::SqlConnection c(QStringLiteral("query_rows_probe"));
    pointAt(c, db, db.port);
    ASSERT_TRUE(c.connect());
    ASSERT_TRUE(c.run(QStringLiteral(
        "CREATE OR REPLACE TABLE %1.row_types_probe (id INT PRIMARY KEY, ti TINYINT, tu TINYINT UNSIGNED, si SMALLINT, "
        "su SMALLINT UNSIGNED, mi MEDIUMINT, i INT, iu INT UNSIGNED, bi BIGINT, bu BIGINT UNSIGNED, yr YEAR, "
        "de DECIMAL(20,2), dn DECIMAL(30,10), db DOUBLE, fl FLOAT, d DATE, dt DATETIME, dt3 DATETIME(3), ts TIMESTAMP NULL, "
        "tm TIME, ch CHAR(4), vc VARCHAR(40), tx TEXT, bl BLOB, vb VARBINARY(8), bt BIT(3), en ENUM('A','B'), js JSON)")
                          .arg(db.mainSchema)));
    ASSERT_TRUE(c.run(QStringLiteral(
        "INSERT INTO %1.row_types_probe VALUES "
        "(1, -128, 255, -32768, 65535, -8388608, -2147483648, 4294967295, -9223372036854775808, 18446744073709551615, 2024, "
        "-123456789012345678.99, 12345678901234567890.0123456789, 1.5e300, 0.25, '2024-02-29', '2024-03-31 23:59:58', "
        "'2024-03-31 10:11:12.345', '2024-01-02 03:04:05', '-838:59:59', 'ab', 'Rp ñäö 中文', 'memo\nline', x'00ff10', x'0102', "
        "b'101', 'B', '{\"a\": 1}'), "
        "(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1901, 0, 0, 0, 0, '1000-01-01', '1000-01-01 00:00:00', '9999-12-31 23:59:59.999', "
        "NULL, '00:00:00', '', '', '', '', '', b'0', 'A', '[]'), "
        "(3, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
        "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)")
                          .arg(db.mainSchema)));
    // Rows repeating the ones before, column by column, and a null between.
    ASSERT_TRUE(c.run(QStringLiteral("INSERT INTO %1.row_types_probe SELECT id + 10, ti, tu, si, su, mi, i, iu, bi, bu, yr, de, dn, "
                                     "db, fl, d, dt, dt3, ts, tm, ch, vc, tx, bl, vb, bt, en, js FROM %1.row_types_probe")
                          .arg(db.mainSchema)));
    const QString all = QStringLiteral("SELECT id, ti, tu, si, su, mi, i, iu, bi, bu, yr, de, dn, db, fl, d, dt, dt3, ts, tm, ch, vc, "
                                       "tx, bl, vb, en, js FROM %1.row_types_probe ORDER BY id % 10, id").arg(db.mainSchema);
    // A bit field, which only the driver reads.
    const QString bits = QStringLiteral("SELECT id, bt FROM %1.row_types_probe ORDER BY id").arg(db.mainSchema);
    // Expressions too: a computed DECIMAL, a date function, a string, a
    // count, a zero date read back through a lax expression.
    const QString computed = QStringLiteral(
        "SELECT SUM(de) AS s, COUNT(*) AS n, MAX(d) AS md, CONCAT(MIN(vc), 'x') AS cx, DATE_ADD(MAX(dt), INTERVAL 1 DAY) AS nd, "
        "IF(MIN(id) > 0, 1.50, NULL) AS dec_if, CAST(NULL AS DATE) AS nul_date, LAST_DAY('2024-02-01') AS ld "
        "FROM %1.row_types_probe").arg(db.mainSchema);
    // A value, a null, the same value again; empty text between nulls;
    // zero dates (twice, as a repeat); fractions of a second.
    const QString sequence = QStringLiteral(
        "SELECT k, t, d, dt, de FROM ("
        "SELECT 1 AS k, 'a' AS t, DATE '2024-01-31' AS d, CAST('2024-01-31 10:00:00.5' AS DATETIME(6)) AS dt, "
        "CAST(1.10 AS DECIMAL(65,30)) AS de "
        "UNION ALL SELECT 2, NULL, NULL, NULL, NULL "
        "UNION ALL SELECT 3, 'a', DATE '2024-01-31', CAST('2024-01-31 10:00:00.5' AS DATETIME(6)), 1.10 "
        "UNION ALL SELECT 4, '', CAST(0 AS DATE), CAST(0 AS DATETIME(6)), -99999999999999999999999999999999999.999999999999999999999999999999 "
        "UNION ALL SELECT 5, NULL, CAST(0 AS DATE), CAST(0 AS DATETIME(6)), NULL "
        "UNION ALL SELECT 6, '', NULL, '2024-02-29 23:59:59.999999', 0) x ORDER BY k");
    for (const QString& sql : {all, computed, bits, sequence}) {
        SCOPED_TRACE(sql.toStdString());
        QVector<QVector<QVariant>> driver;
        ASSERT_TRUE(c.run(sql, [&](QSqlQuery& q) {
            while (q.next()) {
                QVector<QVariant> row;
                for (int i = 0; i < q.record().count(); ++i)
                    row << q.value(i);
                driver << row;
            }
            return true;
        }));
        zdb::SqlQuery ours(&c, sql);
        ASSERT_TRUE(ours.open()) << ours.errorText().toStdString();
        ASSERT_EQ(ours.rowCount(), driver.size());
        for (int r = 0; r < driver.size(); ++r)
            for (int i = 0; i < driver[r].size(); ++i) {
                const QVariant& want = driver[r][i];
                const QVariant got = ours.value(r, i);
                SCOPED_TRACE(QStringLiteral("row %1 column %2 (%3): %4 / %5")
                                 .arg(r)
                                 .arg(ours.fieldName(i))
                                 .arg(QString::fromLatin1(want.typeName()))
                                 .arg(want.toString(), got.toString())
                                 .toStdString());
                EXPECT_EQ(got.metaType(), want.metaType());
                EXPECT_EQ(got.isNull(), want.isNull());
                EXPECT_EQ(got, want);
            }
    }
}

TEST(SessionMode, QuotingNeedsNoServerAndIsExact)
{
    // A server that takes the connection and never answers, as one behind a
    // broken network does: quoting must neither connect nor wait for it.
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(silent, 4), 0);
    ASSERT_EQ(::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);
    zdb::SqlConnection away(QStringLiteral("quote_unreachable_probe"));
    away.settings().host = QStringLiteral("127.0.0.1");
    away.settings().port = ntohs(address.sin_port);
    away.settings().connectTimeoutSeconds = 3;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(away.quote(QStringLiteral("O'Brien")), QStringLiteral("'O\\'Brien'"));
    EXPECT_EQ(away.quote(QString()), QStringLiteral("NULL"));
    EXPECT_LT(clock.elapsed(), 100);
    EXPECT_FALSE(away.isConnected());
    ::close(silent);

    // What the server reads back is exactly the value.
    ztest::TestDb& db = ztest::testDb();
    zdb::SqlConnection c(QStringLiteral("quote_probe"));
    pointAt(c, db, db.port);
    ASSERT_TRUE(c.connect());
    const QString values[] = {QStringLiteral("back\\slash\\"), QStringLiteral("x'); DROP TABLE t; -- "),
                              QStringLiteral("\"double\" `tick`"), QString(QChar(0)) + QStringLiteral("nul and ctrl-z ") + QChar(26),
                              QStringLiteral("line\nbreak\r\n\ttab"), QStringLiteral("Ünïcödé ₹ 日本 ") + QString::fromUtf8("\xF0\x9F\x98\x80"),
                              QStringLiteral("\\' \\\\' '' \\")};
    for (const QString& v : values)
        EXPECT_EQ(firstValueOn(c, QStringLiteral("SELECT ") + c.quote(v)), v) << v.toStdString();
}

class Scripts : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = &ztest::testDb();
        db->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.script_probe (id INT PRIMARY KEY)").arg(db->mainSchema));
        db->exec(QStringLiteral("DELETE FROM %1.script_probe").arg(db->mainSchema));
        pointAt(c, *db, db->port);
        ASSERT_TRUE(c.connect());
    }
    QString insert(int id) const { return QStringLiteral("INSERT INTO %1.script_probe VALUES (%2);").arg(db->mainSchema).arg(id); }
    // Rows as another workstation sees them (committed only).
    QString committedIds()
    {
        return db->value(QStringLiteral("SELECT COALESCE(GROUP_CONCAT(id ORDER BY id), '') FROM %1.script_probe").arg(db->mainSchema));
    }
    ztest::TestDb* db = nullptr;
    zdb::SqlConnection c{QStringLiteral("script_probe")};
};

TEST_F(Scripts, CallersOpenTransactionIsJoinedNeverDiscarded)
{
    ASSERT_TRUE(c.startTransaction());
    ASSERT_TRUE(c.run(insert(1)));
    // A failing script is undone back to where it joined: the caller's row
    // stays in its transaction, which stays open.
    const zdb::ScriptResult failed = zdb::runScript(c, insert(2) + QStringLiteral("\r\n") + insert(1));
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.error.contains(QStringLiteral("Duplicate"))) << failed.error.toStdString();
    EXPECT_FALSE(failed.callersTransactionLost);
    EXPECT_TRUE(c.inTransaction());
    EXPECT_EQ(firstValueOn(c, QStringLiteral("SELECT GROUP_CONCAT(id ORDER BY id) FROM %1.script_probe").arg(db->mainSchema)),
              QStringLiteral("1"));
    EXPECT_EQ(committedIds(), QString());
    // A script that succeeds is committed together with the caller's work.
    const zdb::ScriptResult saved = zdb::runScript(c, insert(3));
    EXPECT_TRUE(saved.ok) << saved.error.toStdString();
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(committedIds(), QStringLiteral("1,3"));
}

TEST_F(Scripts, AFailedScriptLeavesNothingAndNoTransactionOpen)
{
    const zdb::ScriptResult r = zdb::runScript(c, insert(5) + QStringLiteral("\r\n") + insert(6) + QStringLiteral("\r\n") + insert(5));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.connectionLost);
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(firstValueOn(c, QStringLiteral("SELECT @@in_transaction")), QStringLiteral("0"));
    EXPECT_EQ(committedIds(), QString());
}

TEST_F(Scripts, OneRoundTripWhateverTheLastLineLooksLike)
{
    int roundTrips = 0;
    c.monitor = [&](const QString&) { ++roundTrips; };
    const QString endings[] = {QStringLiteral(""), QStringLiteral(";"), QStringLiteral(";\r\n-- done"),
                               QStringLiteral("\r\n# done"), QStringLiteral(";\r\n\r\n")};
    int id = 10;
    for (const QString& ending : endings) {
        const QString script = QStringLiteral("#admin\r\n") + insert(id).chopped(1) + ending;
        const zdb::ScriptResult r = zdb::runScript(c, script);
        EXPECT_TRUE(r.ok) << script.toStdString() << ": " << r.error.toStdString();
        ++id;
    }
    EXPECT_EQ(roundTrips, 5);
    EXPECT_EQ(committedIds(), QStringLiteral("10,11,12,13,14"));
}

}  // namespace
