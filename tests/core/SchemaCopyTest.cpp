// The test run's copy of db/ (tests/support/SchemaCopy.h) against a load of
// db/: the same tables with the same rows and counters, routines, views,
// triggers and events, whatever the areas' files make.
#include "core/DbLoader.h"
#include "tests/support/SchemaCopy.h"
#include "tests/support/TestDb.h"

#include <QRandomGenerator>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QRegularExpression>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

const QStringList kSuffixes{"main", "report", "temp", "apolo", "lombe", "cms", "fexo", "nuko", "beluta", "jutra", "boq", "sevxr"};

QString randomPrefix()
{
    return QStringLiteral("zt%1_").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

QList<QStringList> fetch(zdb::SqlConnection& c, const QString& sql)
{
    QList<QStringList> out;
    const bool ok = c.run(sql, [&](QSqlQuery& q) {
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
            out << row;
        }
        return true;
    });
    if (!ok)
        ADD_FAILURE() << c.lastError().text().toStdString() << "\n" << sql.toStdString();
    return out;
}

// Everything a schema set is, one line a thing, its own prefix written "<p>":
// the definition of every table (its counter with it), its rows' checksum,
// and the definition of every routine, view, trigger and event with the
// SQL mode, time zone, status and order it carries.
QStringList describe(zdb::SqlConnection& c, const QString& prefix)
{
    QStringList names;
    for (const QString& s : kSuffixes)
        names << c.quote(prefix + s);
    const QString in = names.join(u',');
    QStringList out;
    auto add = [&](const QString& line) { out << QString(line).replace(prefix, QStringLiteral("<p>")); };
    for (const QStringList& t : fetch(c, QStringLiteral("SELECT table_schema, table_name, table_type FROM information_schema.tables "
                                                        "WHERE table_schema IN (%1)")
                                             .arg(in))) {
        const QString name = QStringLiteral("`%1`.`%2`").arg(t[0], t[1]);
        if (t[2] == QStringLiteral("VIEW")) {
            add(QStringLiteral("view %1: %2").arg(name, fetch(c, QStringLiteral("SHOW CREATE VIEW %1").arg(name)).value(0).value(1)));
            continue;
        }
        // The counter is left out of the definition: a bulk copy may leave
        // keys reserved ahead of the template's counter, which the server
        // does not always give back; what a counter must do (the next key
        // past the template's, never one used) is tried on the copy below.
        add(QStringLiteral("table %1: %2")
                .arg(name, fetch(c, QStringLiteral("SHOW CREATE TABLE %1").arg(name))
                               .value(0)
                               .value(1)
                               .remove(QRegularExpression(QStringLiteral(" AUTO_INCREMENT=\\d+")))));
        add(QStringLiteral("rows %1: %2").arg(name, fetch(c, QStringLiteral("CHECKSUM TABLE %1").arg(name)).value(0).value(1)));
    }
    for (const QStringList& r : fetch(c, QStringLiteral("SELECT routine_schema, routine_type, routine_name FROM information_schema.routines "
                                                        "WHERE routine_schema IN (%1)")
                                             .arg(in))) {
        const QStringList def = fetch(c, QStringLiteral("SHOW CREATE %1 `%2`.`%3`").arg(r[1], r[0], r[2])).value(0);
        add(QStringLiteral("%1 %2.%3 [%4]: %5").arg(r[1], r[0], r[2], def.value(1), def.value(2)));
    }
    for (const QStringList& r : fetch(c, QStringLiteral("SELECT trigger_schema, trigger_name, event_object_table, action_order "
                                                        "FROM information_schema.triggers WHERE trigger_schema IN (%1)")
                                             .arg(in))) {
        const QStringList def = fetch(c, QStringLiteral("SHOW CREATE TRIGGER `%1`.`%2`").arg(r[0], r[1])).value(0);
        add(QStringLiteral("trigger %1.%2 on %3 #%4 [%5]: %6").arg(r[0], r[1], r[2], r[3], def.value(1), def.value(2)));
    }
    for (const QStringList& r : fetch(c, QStringLiteral("SELECT event_schema, event_name, status FROM information_schema.events "
                                                        "WHERE event_schema IN (%1)")
                                             .arg(in))) {
        const QStringList def = fetch(c, QStringLiteral("SHOW CREATE EVENT `%1`.`%2`").arg(r[0], r[1])).value(0);
        add(QStringLiteral("event %1.%2 %3 [%4 %5]: %6").arg(r[0], r[1], r[2], def.value(1), def.value(2), def.value(3)));
    }
    out.sort();
    return out;
}

void expectSame(const QStringList& a, const QStringList& b)
{
    QStringList onlyA, onlyB;
    for (const QString& l : a)
        if (!b.contains(l))
            onlyA << l;
    for (const QString& l : b)
        if (!a.contains(l))
            onlyB << l;
    EXPECT_TRUE(onlyA.isEmpty() && onlyB.isEmpty())
        << "in the loaded set only:\n" << onlyA.mid(0, 8).join(u'\n').left(4000).toStdString()
        << "\nin the copy only:\n" << onlyB.mid(0, 8).join(u'\n').left(4000).toStdString();
    EXPECT_GT(a.size(), 500) << "the loaded set looks empty";
}

class SchemaCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        ztest::testDb().configure(c);
        c.settings().database.clear();
        ASSERT_TRUE(c.connect()) << c.lastError().text().toStdString();
    }
    void TearDown() override
    {
        for (const QString& p : {loaded, copied})
            for (const QString& s : kSuffixes)
                if (!p.isEmpty())
                    c.run(QStringLiteral("DROP DATABASE IF EXISTS `%1%2`").arg(p, s));
    }
    void load()
    {
        loaded = randomPrefix();
        SchemaSet set;
        const char* const keys[][2] = {{"DbName", "main"},        {"DbReport", "report"},  {"DbTemp", "temp"},
                                       {"DbApolo", "apolo"},      {"DbLoanApp", "lombe"},  {"DbStaging", "cms"},
                                       {"DbPartnerUnused", "fexo"}, {"DbLoanOrigination", "nuko"},
                                       {"DbDepositOrigination", "beluta"}, {"DbCollection", "jutra"},
                                       {"DbPaymentPoint", "boq"}, {"DbPartnerSe", "sevxr"}};
        for (const auto& k : keys)
            set.names.insert(QString::fromLatin1(k[0]), loaded + QString::fromLatin1(k[1]));
        const LoadResult r = LoadDatabase(c, QStringLiteral(ZENTARA_SOURCE_DIR "/db"), set, false);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
    }
    void run(const QString& sql) { ASSERT_TRUE(c.run(sql)) << c.lastError().text().toStdString() << "\n" << sql.toStdString(); }

    // What db/ may come to hold besides (one load serves both): a counter
    // past its last key (keys given up), a row keyed 0, a generated and an
    // invisible column, a used sequence, two triggers on one table in their
    // order, a view over a view in another schema, an event made under a
    // time zone and SQL mode of its own, a disabled one, a function, a
    // table with a row.
    void addExtras()
    {
        const QString m = loaded + QStringLiteral("main"), r = loaded + QStringLiteral("report");
        run(QStringLiteral("CREATE TABLE `%1`.zt_copy (id INT AUTO_INCREMENT PRIMARY KEY, a INT, "
                           "b INT AS (a * 2) VIRTUAL, c INT INVISIBLE DEFAULT 7)").arg(m));
        run(QStringLiteral("INSERT INTO `%1`.zt_copy (id, a) VALUES (1, 10), (2, 20), (3, 30)").arg(m));
        run(QStringLiteral("SET SESSION sql_mode = CONCAT(@@SESSION.sql_mode, ',NO_AUTO_VALUE_ON_ZERO')"));
        run(QStringLiteral("INSERT INTO `%1`.zt_copy (id, a, c) VALUES (0, 0, 9)").arg(m));
        run(QStringLiteral("DELETE FROM `%1`.zt_copy WHERE id = 3").arg(m));
        run(QStringLiteral("ALTER TABLE `%1`.zt_copy AUTO_INCREMENT = 40").arg(m));
        run(QStringLiteral("CREATE SEQUENCE `%1`.zt_copy_seq START WITH 5 CACHE 0").arg(m));
        run(QStringLiteral("SELECT NEXTVAL(`%1`.zt_copy_seq), NEXTVAL(`%1`.zt_copy_seq)").arg(m));
        run(QStringLiteral("CREATE TABLE `%1`.zt_copy_log (what VARCHAR(20))").arg(m));
        run(QStringLiteral("CREATE TRIGGER `%1`.zt_copy_second AFTER INSERT ON `%1`.zt_copy FOR EACH ROW "
                           "INSERT INTO `%1`.zt_copy_log VALUES ('second')").arg(m));
        run(QStringLiteral("CREATE TRIGGER `%1`.zt_copy_first AFTER INSERT ON `%1`.zt_copy FOR EACH ROW PRECEDES zt_copy_second "
                           "INSERT INTO `%2`.zt_copy_log VALUES ('first')").arg(m, m));
        run(QStringLiteral("CREATE VIEW `%1`.zt_copy_v1 AS SELECT id, a FROM `%1`.zt_copy").arg(m));
        run(QStringLiteral("CREATE VIEW `%1`.zt_copy_v2 AS SELECT id FROM `%2`.zt_copy_v1 WHERE a > 0").arg(r, m));
        run(QStringLiteral("SET SESSION time_zone = '+07:00', sql_mode = 'ANSI_QUOTES'"));
        run(QStringLiteral("CREATE EVENT `%1`.zt_copy_tick ON SCHEDULE EVERY 1 DAY STARTS '2030-01-01 01:00:00' "
                           "DO UPDATE `%1`.zt_copy SET a = a + 1 WHERE id = 1").arg(m));
        run(QStringLiteral("CREATE EVENT `%1`.zt_copy_off ON SCHEDULE EVERY 1 HOUR STARTS '2030-01-01 01:00:00' DISABLE "
                           "DO DELETE FROM `%1`.zt_copy_log").arg(m));
        run(QStringLiteral("SET SESSION time_zone = DEFAULT, sql_mode = DEFAULT"));
        run(QStringLiteral("CREATE FUNCTION `%1`.zt_copy_f() RETURNS INT RETURN 1").arg(m));
        run(QStringLiteral("CREATE TABLE `%1`.zt_copy_gone (x INT)").arg(m));
        run(QStringLiteral("INSERT INTO `%1`.zt_copy_gone VALUES (1)").arg(m));
    }
    // The copy works as the original: the next key, the row keyed 0 and the
    // hidden column, the sequence's next value, the triggers in their order,
    // the view over the view; nothing of the copy reads or writes the
    // original.
    void expectWorksAsTheOriginal()
    {
        const QString m = loaded + QStringLiteral("main"), cm = copied + QStringLiteral("main");
        run(QStringLiteral("INSERT INTO `%1`.zt_copy (a) VALUES (5)").arg(cm));
        EXPECT_EQ(fetch(c, QStringLiteral("SELECT GROUP_CONCAT(id, ':', a, ':', b, ':', c ORDER BY id) FROM `%1`.zt_copy").arg(cm)),
                  QList<QStringList>{{QStringLiteral("0:0:0:9,1:10:20:7,2:20:40:7,40:5:10:7")}});
        EXPECT_EQ(fetch(c, QStringLiteral("SELECT NEXTVAL(`%1`.zt_copy_seq)").arg(cm)), QList<QStringList>{{QStringLiteral("7")}});
        EXPECT_EQ(fetch(c, QStringLiteral("SELECT GROUP_CONCAT(what) FROM `%1`.zt_copy_log").arg(cm)),
                  QList<QStringList>{{QStringLiteral("first,second")}});
        EXPECT_EQ(fetch(c, QStringLiteral("SELECT COUNT(*) FROM `%1report`.zt_copy_v2").arg(copied)), QList<QStringList>{{QStringLiteral("3")}});
        // Nothing of the copy reads or writes the original.
        EXPECT_EQ(fetch(c, QStringLiteral("SELECT COUNT(*) FROM `%1`.zt_copy_log").arg(m)), QList<QStringList>{{QStringLiteral("0")}});
    }

    zdb::SqlConnection c{QStringLiteral("ztest_schema_copy")};
    QString loaded, copied;
};

// A load of db/ and its copy are the same, with what db/ may come to hold
// besides (addExtras).
TEST_F(SchemaCopy, EqualsTheLoadOfDb)
{
    ASSERT_NO_FATAL_FAILURE(load());
    ASSERT_NO_FATAL_FAILURE(addExtras());

    copied = randomPrefix();
    const QString error = ztest::CopySchemaSet(c, loaded, copied, kSuffixes);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // SHOW CREATE VIEW writes the names of the session's default schema
    // bare: the comparison reads both sets from none.
    ASSERT_TRUE(c.connect()) << c.lastError().text().toStdString();
    expectSame(describe(c, loaded), describe(c, copied));
    ASSERT_NO_FATAL_FAILURE(expectWorksAsTheOriginal());
}

// A copy that tests have worked on is put back as the template has it:
// rows changed, added and removed, a counter moved on by a row added and
// taken away, a column renamed within the second the copy was made, a
// table dropped and one added, a sequence used, a trigger dropped and one
// added, a function, a view and an event replaced or dropped and others
// added. A copy nobody changed has nothing put back. (Its drops say IF
// EXISTS: the test run's report replica, which has none of these schemas,
// runs such statements too and would stop at an unknown trigger or event.)
TEST_F(SchemaCopy, ResetPutsTheCopyBackAsTheTemplateHasIt)
{
    ASSERT_NO_FATAL_FAILURE(load());
    ASSERT_NO_FATAL_FAILURE(addExtras());
    copied = randomPrefix();
    QString error = ztest::CopySchemaSet(c, loaded, copied, kSuffixes);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const QString cm = copied + QStringLiteral("main");
    // At once: the column renamed in the second the copy was made.
    run(QStringLiteral("ALTER TABLE `%1`.zt_copy_log RENAME COLUMN what TO whatnot").arg(cm));
    int restored = -1;
    error = ztest::ResetSchemaSet(c, loaded, copied, kSuffixes, &restored);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(restored, 1);
    error = ztest::ResetSchemaSet(c, loaded, copied, kSuffixes, &restored);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(restored, 0) << "a copy nobody changed";

    run(QStringLiteral("UPDATE `%1`.zt_copy SET a = 11 WHERE id = 1").arg(cm));
    run(QStringLiteral("DELETE FROM `%1`.parameter LIMIT 1").arg(cm));
    run(QStringLiteral("INSERT INTO `%1`.zt_copy_log VALUES ('extra')").arg(cm));
    run(QStringLiteral("INSERT INTO `%1`.zt_copy_gone VALUES (2)").arg(cm));
    run(QStringLiteral("DROP TABLE IF EXISTS `%1`.zt_copy_gone").arg(cm));
    run(QStringLiteral("CREATE TABLE `%1`.zt_copy_added (x INT)").arg(cm));
    run(QStringLiteral("CREATE TABLE `%1temp`.zt_copy_work (x INT)").arg(copied));
    run(QStringLiteral("SELECT NEXTVAL(`%1`.zt_copy_seq)").arg(cm));
    run(QStringLiteral("DROP TRIGGER IF EXISTS `%1`.zt_copy_second").arg(cm));
    run(QStringLiteral("CREATE TRIGGER `%1`.zt_copy_added_t BEFORE INSERT ON `%1`.zt_copy_log FOR EACH ROW SET NEW.what = 'x'")
            .arg(cm));
    run(QStringLiteral("CREATE OR REPLACE FUNCTION `%1`.zt_copy_f() RETURNS INT RETURN 2").arg(cm));
    run(QStringLiteral("CREATE FUNCTION `%1`.zt_copy_added_f() RETURNS INT RETURN 3").arg(cm));
    run(QStringLiteral("CREATE OR REPLACE VIEW `%1`.zt_copy_v1 AS SELECT id FROM `%1`.zt_copy").arg(cm));
    run(QStringLiteral("CREATE VIEW `%1`.zt_copy_added_v AS SELECT 1 AS one").arg(cm));
    run(QStringLiteral("DROP EVENT IF EXISTS `%1`.zt_copy_tick").arg(cm));
    run(QStringLiteral("CREATE EVENT `%1`.zt_copy_added_e ON SCHEDULE EVERY 1 DAY DISABLE DO DELETE FROM `%1`.zt_copy_log")
            .arg(cm));
    // A row added and taken away: the rows as they were, the counter on.
    run(QStringLiteral("INSERT INTO `%1`.zt_copy (a) VALUES (99)").arg(cm));
    run(QStringLiteral("DELETE FROM `%1`.zt_copy WHERE a = 99").arg(cm));

    error = ztest::ResetSchemaSet(c, loaded, copied, kSuffixes, &restored);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_TRUE(c.connect()) << c.lastError().text().toStdString();
    expectSame(describe(c, loaded), describe(c, copied));
    ASSERT_NO_FATAL_FAILURE(expectWorksAsTheOriginal());
    error = ztest::ResetSchemaSet(c, loaded, copied, kSuffixes, &restored);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // The three tables the check above wrote to, and the triggers of the
    // one that has them.
    EXPECT_EQ(restored, 4);
}

// A reset that fails halfway puts the session's SQL mode and lock wait back
// all the same: the rest of the program runs on the session as it was.
TEST_F(SchemaCopy, AFailedResetLeavesTheSessionAsItWas)
{
    run(QStringLiteral("SET SESSION sql_mode = 'STRICT_TRANS_TABLES', lock_wait_timeout = 77"));
    const QString error = ztest::ResetSchemaSet(c, randomPrefix(), randomPrefix(), kSuffixes);
    EXPECT_FALSE(error.isEmpty()) << "a set this program never copied";
    EXPECT_EQ(fetch(c, QStringLiteral("SELECT @@SESSION.sql_mode, @@SESSION.lock_wait_timeout")),
              (QList<QStringList>{{QStringLiteral("STRICT_TRANS_TABLES"), QStringLiteral("77")}}));
}

// A transaction a suite left open on the second workstation is reported and
// rolled back by the next suite's reset, as one on the main connection is:
// otherwise the next suite's work there runs inside it, and the reset waits
// for its locks on a table the main connection changed.
TEST(SuiteReset, RollsBackATransactionLeftOnTheSecondWorkstation)
{
    ztest::TestDb& db = ztest::testDb();
    zdb::SqlConnection& other = db.other();
    ASSERT_TRUE(other.startTransaction()) << other.lastError().text().toStdString();
    ASSERT_TRUE(other.run(QStringLiteral("SELECT COUNT(*) FROM `%1`.parameter").arg(db.mainSchema)))
        << other.lastError().text().toStdString();
    db.exec(QStringLiteral("DELETE FROM `%1`.parameter LIMIT 1").arg(db.mainSchema));
    EXPECT_NONFATAL_FAILURE(ztest::resetTestDb(), "left open on the second workstation");
    EXPECT_FALSE(ztest::testDb().other().inTransaction());
}

// The next suite starts on fresh sessions: temporary tables, @variables and
// session settings left on the main connection or the second workstation
// are gone, and a temporary table named like a bank table no longer hides
// the table from the reset.
TEST(SuiteReset, StartsTheNextSuiteOnFreshSessions)
{
    ztest::TestDb& db = ztest::testDb();
    const QString m = db.mainSchema;
    db.exec(QStringLiteral("CREATE TEMPORARY TABLE `%1`.zt_session_tmp (x INT)").arg(m));
    db.exec(QStringLiteral("CREATE TEMPORARY TABLE `%1`.parameter (zz INT)").arg(m));
    db.exec(QStringLiteral("SET @zt_session = 42, SESSION div_precision_increment = 0"));
    zdb::SqlConnection& other = db.other();
    ASSERT_TRUE(other.run(QStringLiteral("CREATE TEMPORARY TABLE `%1`.zt_session_tmp (x INT)").arg(m)))
        << other.lastError().text().toStdString();
    ASSERT_TRUE(other.run(QStringLiteral("SET @zt_session = 42")));

    ztest::resetTestDb();
    EXPECT_EQ(db.value(QStringLiteral("SELECT CONCAT_WS('|', IFNULL(@zt_session, 'none'), "
                                      "@@SESSION.div_precision_increment = @@GLOBAL.div_precision_increment)")),
              QStringLiteral("none|1"));
    EXPECT_NE(db.value(QStringLiteral("SELECT COUNT(*) FROM `%1`.parameter").arg(m)), QStringLiteral("0"))
        << "the bank's parameter table is hidden";
    // Each table can be made again only once its session has ended.
    db.exec(QStringLiteral("CREATE TEMPORARY TABLE `%1`.zt_session_tmp (x INT)").arg(m));
    db.exec(QStringLiteral("DROP TEMPORARY TABLE `%1`.zt_session_tmp").arg(m));
    zdb::SqlConnection& again = ztest::testDb().other();
    EXPECT_TRUE(again.run(QStringLiteral("CREATE TEMPORARY TABLE `%1`.zt_session_tmp (x INT)").arg(m)))
        << again.lastError().text().toStdString();
    again.run(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS `%1`.zt_session_tmp").arg(m));
    bool none = false;
    EXPECT_TRUE(again.run(QStringLiteral("SELECT @zt_session IS NULL"), [&](QSqlQuery& q) {
        none = q.next() && q.value(0).toInt() == 1;
        return true;
    }));
    EXPECT_TRUE(none) << "the second workstation's @variable is still set";
}

}  // namespace
