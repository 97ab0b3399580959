// Goal: the statement layer sends what was typed as data, never as SQL;
// failures land in wuxo_logbin with nothing shown; a connection killed by
// the server is logged and re-opened, and the next statement succeeds.
#include "core/Cipher.h"
#include "core/DataModule.h"
#include "core/DbLoader.h"
#include "core/MyWuxLib.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Statements : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = &ztest::testDb();
        db->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.probe (id INT PRIMARY KEY, txt VARCHAR(200))").arg(DbName));
        db->exec(QStringLiteral("DELETE FROM %1.probe").arg(DbName));
        db->exec(QStringLiteral("DELETE FROM %1.wuxo_logbin").arg(DbName));
    }
    ztest::TestDb* db = nullptr;
    ztest::ScriptedAnswers answers;
};

const QStringList kHostileTexts = {
    QStringLiteral("O'Brien"), QStringLiteral("back\\slash\\"), QStringLiteral("x'); DROP TABLE probe; --"),
    QStringLiteral("\"double\" and `tick`"), QStringLiteral("Ünïcödé – rupiah ₹ 日本"), QStringLiteral("trailing \\"),
    QStringLiteral("line\nbreak\r\nand\ttab"), QStringLiteral("%_ wildcards")};

}  // namespace

TEST_F(Statements, TypedTextReachesTheDatabaseAsTyped)
{
    int id = 0;
    for (const QString& text : kHostileTexts) {
        ++id;
        ASSERT_TRUE(InsertRow(DbName + QStringLiteral(".probe"), QStringLiteral("id, txt"),
                              QString::number(id) + QStringLiteral(", ") + QuotedStr(text)));
        EXPECT_EQ(LookupText(DbName + QStringLiteral(".probe"), QStringLiteral("id"), QString::number(id), QStringLiteral("txt")),
                  text);
        // The same through a bound parameter.
        zdb::SqlQuery q(&dm_qln1->MyCon2, QStringLiteral("SELECT id FROM %1.probe WHERE txt = :t").arg(DbName));
        q.bindValue(QStringLiteral("t"), text);
        ASSERT_TRUE(q.open()) << q.errorText().toStdString();
        ASSERT_EQ(q.rowCount(), 1) << text.toStdString();
        EXPECT_EQ(q.value(0, 0).toInt(), id);
    }
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.probe").arg(DbName)), QString::number(id));
    EXPECT_EQ(GetParam(QStringLiteral("PROBE_'\\KEY"), QStringLiteral("v'\\ä")), QStringLiteral("v'\\ä"));
    EXPECT_EQ(GetParam(QStringLiteral("PROBE_'\\KEY"), QStringLiteral("other")), QStringLiteral("v'\\ä"));
}

TEST_F(Statements, RejectedStatementIsLoggedNotShown)
{
    EXPECT_FALSE(RunSQL(QStringLiteral("INSERT INTO %1.no_such_table VALUES (\u201Cx\u201D, \u2018y\u2019\u2026)").arg(DbName)));
    EXPECT_TRUE(answers.messages().empty());
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.wuxo_logbin").arg(DbName)), QStringLiteral("1"));
    const QString logged = db->value(QStringLiteral("SELECT source_bin FROM %1.wuxo_logbin").arg(DbName));
    EXPECT_EQ(logged, QStringLiteral("INSERT INTO %1.no_such_table VALUES (\"x\", 'y'...)").arg(DbName));
    EXPECT_TRUE(db->value(QStringLiteral("SELECT error_msg FROM %1.wuxo_logbin").arg(DbName)).contains(QStringLiteral("no_such_table")));
    EXPECT_THROW(GetSQLValue(QStringLiteral("SELECT nope FROM nowhere")), zdb::DbError);
    EXPECT_THROW(RunSQLNoLog(QStringLiteral("SELECT nope FROM nowhere")), zdb::DbError);
}

TEST_F(Statements, LookupsAndValues)
{
    db->exec(QStringLiteral("INSERT INTO %1.probe VALUES (1, NULL), (2, '2024-02-05')").arg(DbName));
    EXPECT_EQ(GetSQLValue(QStringLiteral("SELECT txt FROM %1.probe WHERE id = 99").arg(DbName)), QString());
    EXPECT_EQ(GetSQLValue(QStringLiteral("SELECT txt FROM %1.probe WHERE id = 1").arg(DbName)), QString());
    EXPECT_EQ(LookupInt(DbName + QStringLiteral(".probe"), QStringLiteral("id"), QStringLiteral("99"), QStringLiteral("id")), 0);
    EXPECT_EQ(LookupDate(DbName + QStringLiteral(".probe"), QStringLiteral("id"), QStringLiteral("99"), QStringLiteral("txt")).date(),
              QDate(1899, 12, 30));
    EXPECT_THROW(LookupText(DbName + QStringLiteral(".probe"), QStringLiteral("id"), QStringLiteral("1"), QStringLiteral("nope")),
                 zdb::DbError);
    // Blanks around the table name are removed; no column list is allowed.
    EXPECT_TRUE(InsertRow(QStringLiteral("  ") + DbName + QStringLiteral(".probe  "), QString(), QStringLiteral("3, 'c'")));
    EXPECT_TRUE(UpdateRows(DbName + QStringLiteral(".probe "), QStringLiteral("txt='d'"), QStringLiteral("WHERE id=3")));
    EXPECT_EQ(db->value(QStringLiteral("SELECT txt FROM %1.probe WHERE id=3").arg(DbName)), QStringLiteral("d"));
    // Declined deletion sends nothing.
    answers.nextQuestion(false);
    EXPECT_FALSE(DeleteRowsConfirmed(DbName + QStringLiteral(".probe"), QStringLiteral("WHERE id=3")));
    EXPECT_EQ(answers.messages().back().text, QStringLiteral("Yakin akan mengapus data ini ?"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.probe WHERE id=3").arg(DbName)), QStringLiteral("1"));
    answers.nextQuestion(true);
    EXPECT_TRUE(DeleteRowsConfirmed(DbName + QStringLiteral(".probe"), QStringLiteral("WHERE id=3")));
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.probe WHERE id=3").arg(DbName)), QStringLiteral("0"));
}

TEST_F(Statements, LogsAndPrintNumbers)
{
    ASSERT_TRUE(WriteUserLog(QStringLiteral("fr_Probe"), true, QStringLiteral("   ")));
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE kd_menu='fr_Probe' AND ket IS NULL").arg(DbName)),
              QStringLiteral("1"));
    ASSERT_TRUE(WriteUserLog(QStringLiteral("fr_Probe"), false, QString()));
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE kd_menu='fr_Probe'").arg(DbName)), QStringLiteral("0"));
    ASSERT_TRUE(WriteErrorLog(QStringLiteral("fr_Probe"), QStringLiteral("it's broken")));
    EXPECT_EQ(db->value(QStringLiteral("SELECT ket FROM %1.error_log WHERE kd_menu='fr_Probe'").arg(DbName)), QStringLiteral("it's broken"));

    const QDate a(2024, 1, 1), b(2024, 1, 31);
    EXPECT_EQ(NextPrintNumber(QStringLiteral("fr_Lap"), QStringLiteral("K1"), QStringLiteral("1"), QStringLiteral("001"), a, b), 1);
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(WritePrintLog(QStringLiteral("fr_Lap"), QStringLiteral("Laporan"), QStringLiteral("K1"), QStringLiteral("1"),
                                  QStringLiteral("0"), QStringLiteral("001"), a, b));
    EXPECT_EQ(NextPrintNumber(QStringLiteral("fr_Lap"), QStringLiteral("K1"), QStringLiteral("1"), QStringLiteral("001"), a, b), 3);
    // Another period, key or office counts apart.
    EXPECT_EQ(NextPrintNumber(QStringLiteral("fr_Lap"), QStringLiteral("K1"), QStringLiteral("1"), QStringLiteral("001"), a, a), 1);
    EXPECT_EQ(NextPrintNumber(QStringLiteral("fr_Lap"), QStringLiteral("K2"), QStringLiteral("1"), QStringLiteral("001"), a, b), 1);
}

TEST_F(Statements, StatementMonitorKeepsLastSql)
{
    LastSql.clear();
    dm_qln1->setMonitorActive(false);
    GetSQLValue(QStringLiteral("SELECT 1"));
    EXPECT_TRUE(LastSql.isEmpty());
    dm_qln1->setMonitorActive(true);
    GetSQLValue(QStringLiteral("SELECT 2"));
    EXPECT_TRUE(LastSql.endsWith(QStringLiteral("SELECT 2")));
    dm_qln1->setMonitorActive(false);
}

TEST_F(Statements, UserNameCannotEndTheCommentLine)
{
    const QString saved = LoginUser;
    LoginUser = QStringLiteral("x\nDELETE FROM %1.probe").arg(DbName);
    db->exec(QStringLiteral("INSERT INTO %1.probe VALUES (7, 'kept')").arg(DbName));
    EXPECT_EQ(GetSQLValue(QStringLiteral("SELECT txt FROM %1.probe WHERE id = 7").arg(DbName)), QStringLiteral("kept"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.probe").arg(DbName)), QStringLiteral("1"));
    LoginUser = saved;
}

TEST_F(Statements, KilledConnectionIsLoggedAndReopened)
{
    QFile::remove(ConnectionLogFile());
    const QString id = GetSQLValue(QStringLiteral("SELECT CONNECTION_ID()"));
    ASSERT_TRUE(db->other().run(QStringLiteral("KILL ") + id)) << db->other().lastError().text().toStdString();
    // The next statement reconnects (re-reading the profile) and succeeds.
    EXPECT_EQ(GetSQLValue(QStringLiteral("SELECT 40 + 2")), QStringLiteral("42"));
    EXPECT_NE(GetSQLValue(QStringLiteral("SELECT CONNECTION_ID()")), id);
    QFile log(ConnectionLogFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Connection Lost"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\d{2}:\\d{2}:\\d{2}")))) << text.toStdString();
}

TEST(LogStamp, HoursMinutesSeconds)
{
    EXPECT_EQ(LogStamp(QDateTime(QDate(2024, 2, 5), QTime(9, 7, 31))), QStringLiteral("05 Pebruari 2024 09:07:31"));
}

TEST_F(Statements, LoaderIsIdempotent)
{
    // Applying db/ again over the loaded schemas changes nothing and fails on nothing.
    db->exec(QStringLiteral("UPDATE %1.parameter SET `value`='7' WHERE id='MAX_LIMIT_LAPORAN'").arg(DbName));
    const LoadResult r = LoadDatabase(dm_qln1->MyCon2, QStringLiteral(ZENTARA_SOURCE_DIR "/db"), SchemaSet::fromGlobals(), false);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(db->value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='MAX_LIMIT_LAPORAN'").arg(DbName)), QStringLiteral("7"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.`user` WHERE `user`='admin'").arg(DbName)), QStringLiteral("1"));
}

// Goal: a failed statement or script leaves no password, digest or code in
// wuxo_logbin or logbin.txt, and logbin.txt is its user's alone.
TEST_F(Statements, LogsKeepNoSecrets)
{
    const QString digest = Md5Hex(QStringLiteral("rahasia-99"));
    EXPECT_FALSE(RunSQL(QStringLiteral("UPDATE %1.no_such_table SET password='%2' WHERE user='ani'").arg(DbName, digest)));
    // A syntax error: the server's message quotes the statement from the error on.
    EXPECT_FALSE(RunSQL(QStringLiteral("UPDATE %1.`user` SETT password='rahasia-99' WHERE user='ani'").arg(DbName)));
    const QString logged = db->value(QStringLiteral("SELECT GROUP_CONCAT(source_bin, ' | ', error_msg SEPARATOR ' || ') "
                                                    "FROM %1.wuxo_logbin").arg(DbName));
    EXPECT_TRUE(logged.contains(QStringLiteral("SET password='***' WHERE user='ani'"))) << logged.toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral("near 'password='***'"))) << logged.toStdString();
    EXPECT_FALSE(logged.contains(digest)) << logged.toStdString();
    EXPECT_FALSE(logged.contains(QStringLiteral("rahasia-99"))) << logged.toStdString();

    QFile::remove(LogBinFile());
    {
        QFile widened(LogBinFile());  // as an earlier version left it
        ASSERT_TRUE(widened.open(QIODevice::WriteOnly));
        ASSERT_TRUE(widened.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    }
    ASSERT_TRUE(WriteLogBinFile(QStringLiteral("/* admin :: fr_AddUser */\r\nUPDATE user SET password='%1';\r\n"
                                               "INSERT INTO sys_pesan (id, pesan, fcm_token) VALUES ('9', 'Kode OTP Anda adalah 48213', 48213);")
                                    .arg(digest)));
    QFile f(LogBinFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("UPDATE user SET password='***';"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("VALUES ('9', 'Kode OTP Anda adalah ***', ***);"))) << text.toStdString();
    EXPECT_FALSE(text.contains(digest));
    EXPECT_FALSE(text.contains(QStringLiteral("48213")));
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    EXPECT_FALSE(QFile::permissions(LogBinFile()) & others);
}

// Goal: a db/ folder that is missing or holds no schema is refused before
// any schema is created (an empty bank would pass for a loaded one).
TEST_F(Statements, LoaderRefusesAMissingOrEmptyFolder)
{
    QTemporaryDir empty;
    ASSERT_TRUE(QDir(empty.path()).mkpath(QStringLiteral("schema")));
    SchemaSet set;
    const QString schema = db->prefix + QStringLiteral("refused");
    set.names.insert(QStringLiteral("DbName"), schema);
    for (const QString& folder : {empty.filePath(QStringLiteral("no-such-db")), empty.path(), QString()}) {
        const LoadResult r = LoadDatabase(dm_qln1->MyCon2, folder, set, false);
        EXPECT_FALSE(r.ok) << folder.toStdString();
        EXPECT_FALSE(r.error.isEmpty()) << folder.toStdString();
        EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME=%1")
                                .arg(QuotedStr(schema))),
                  QStringLiteral("0"))
            << folder.toStdString();
    }
    EXPECT_EQ(DbFolderProblem(QStringLiteral(ZENTARA_SOURCE_DIR "/db")), QString());
}

// Goal: the loader sends a file's column-by-column extensions of one table
// as one ALTER, in their order, and leaves every other statement alone.
TEST(LoaderAlters, ConsecutiveAddsOfOneTableBecomeOneAlter)
{
    struct Case {
        const char* name;
        QStringList in;
        QStringList out;
    };
    const std::vector<Case> cases{
        {"sameTable",
         {"ALTER TABLE s.t ADD COLUMN IF NOT EXISTS a INT", "ALTER TABLE s.t ADD COLUMN IF NOT EXISTS b INT AFTER a",
          "alter table S.T add index ix (a)"},
         {"ALTER TABLE s.t ADD COLUMN IF NOT EXISTS a INT,\nADD COLUMN IF NOT EXISTS b INT AFTER a,\nadd index ix (a)"}},
        {"otherTableBreaksTheRun",
         {"ALTER TABLE s.t ADD a INT", "ALTER TABLE s.u ADD b INT", "ALTER TABLE s.t ADD c INT"},
         {"ALTER TABLE s.t ADD a INT", "ALTER TABLE s.u ADD b INT", "ALTER TABLE s.t ADD c INT"}},
        {"otherStatementsStay",
         {"CREATE TABLE s.t (a INT)", "ALTER TABLE s.t ADD b INT", "ALTER TABLE s.t RENAME COLUMN a TO z",
          "ALTER TABLE s.t ADD c INT", "INSERT INTO s.t VALUES (1, 2, 3)"},
         {"CREATE TABLE s.t (a INT)", "ALTER TABLE s.t ADD b INT", "ALTER TABLE s.t RENAME COLUMN a TO z",
          "ALTER TABLE s.t ADD c INT", "INSERT INTO s.t VALUES (1, 2, 3)"}},
        {"leadingComment",
         {"-- the first\nALTER TABLE s.t ADD a INT", "# the second\nALTER TABLE s.t ADD b INT"},
         {"-- the first\nALTER TABLE s.t ADD a INT,\nADD b INT"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoalesceAlterStatements(c.in), c.out) << c.name;
}
