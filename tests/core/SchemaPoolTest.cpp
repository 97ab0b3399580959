// The test run's pool of schema sets (tests/support/SchemaPool.h): a program
// that is done puts its set back as the template has it and leaves it to
// the next, which takes it over instead of copying the template. Each set
// goes to one program only; the next program finds nothing of the last
// one's; a set that may not be the template's (a test failed, a console's
// rights on it) is dropped, never left to another program.
#include "tests/support/SchemaCopy.h"
#include "tests/support/SchemaPool.h"
#include "tests/support/TestDb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>
#include <type_traits>
#include <vector>

namespace {

const QStringList kPoolSuffixes{"main", "report", "temp", "apolo", "lombe", "cms", "fexo", "nuko", "beluta", "jutra", "boq", "sevxr"};

QString fileText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

// A session of the test's own on the test server, on no schema.
bool connectBare(zdb::SqlConnection& c)
{
    ztest::testDb().configure(c);
    c.settings().database.clear();
    return c.connect();
}

}  // namespace

// Eight programs looking at once take each of four sets once; a set of
// another template, a file that names no set and a name that is no
// prefix are never handed out.
TEST(SchemaPool, HandsEachSetToOneProgramOnly)
{
    QTemporaryDir pool;
    ASSERT_TRUE(pool.isValid());
    const QString tpl = QStringLiteral("zttemplate_");
    QStringList offered;
    for (int i = 0; i < 4; ++i) {
        offered << QStringLiteral("zt0000c0d%1_").arg(i);
        ASSERT_TRUE(ztest::OfferPooledSet(pool.path(), tpl, offered.last()));
    }
    ASSERT_TRUE(ztest::OfferPooledSet(pool.path(), QStringLiteral("ztotherone_"), QStringLiteral("zt0000ffff_")));
    EXPECT_FALSE(ztest::OfferPooledSet(pool.path(), tpl, QStringLiteral("../zt0000c0d9_")));
    EXPECT_FALSE(ztest::OfferPooledSet(pool.path(), tpl, QStringLiteral("zentara_")));
    QFile stray(QDir(pool.path()).filePath(QStringLiteral("zt0000c0d9_.tmp")));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.write(tpl.toUtf8());
    stray.close();

    QMutex lock;
    QStringList taken;
    std::vector<std::thread> programs;
    for (int i = 0; i < 8; ++i)
        programs.emplace_back([&] {
            for (QString p; !(p = ztest::TakePooledSet(pool.path(), tpl)).isEmpty();) {
                QMutexLocker l(&lock);
                taken << p;
            }
        });
    for (std::thread& t : programs)
        t.join();
    taken.sort();
    EXPECT_EQ(taken, offered);
    EXPECT_TRUE(ztest::TakePooledSet(pool.path(), tpl).isEmpty());
    EXPECT_EQ(QDir(pool.path()).entryList(QDir::Files), QStringList{QStringLiteral("zt0000c0d9_.tmp")});
    EXPECT_TRUE(ztest::TakePooledSet(QString(), tpl).isEmpty()) << "no pool";
}

// A set that is not the template's is found so: a column changed, an
// index added, a table added. Put back, it is found the
// template's again, and a set taken over is put back as a copy is.
TEST(SchemaPool, TheCheckFindsASetThatIsNotTheTemplates)
{
    const QString tpl = qEnvironmentVariable("ZENTARA_TEST_TEMPLATE");
    if (tpl.isEmpty())
        GTEST_SKIP() << "needs the test run's template (scripts/test)";
    ztest::TestDb& db = ztest::testDb();
    const QString m = db.mainSchema;
    zdb::SqlConnection c{QStringLiteral("ztest_schema_pool")};
    ASSERT_TRUE(connectBare(c)) << c.lastError().text().toStdString();
    EXPECT_EQ(ztest::CompareSchemaSet(c, tpl, db.prefix, kPoolSuffixes), QString());

    struct Case {
        const char* what;
        const char* change;
        const char* found;
    };
    const Case cases[] = {
        {"a column changed", "ALTER TABLE `%1`.parameter MODIFY keterangan MEDIUMTEXT", "parameter.keterangan"},
        {"an index added", "CREATE INDEX zt_pool_ix ON `%1`.parameter (keterangan(20))", "parameter.zt_pool_ix"},
        {"a table added", "CREATE TABLE `%1`.zt_pool_added (x INT)", "zt_pool_added"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        db.exec(QString::fromLatin1(k.change).arg(m));
        const QString error = ztest::CompareSchemaSet(c, tpl, db.prefix, kPoolSuffixes);
        EXPECT_TRUE(error.contains(QLatin1String(k.found))) << error.toStdString();
        ztest::resetTestDb();
        EXPECT_EQ(ztest::CompareSchemaSet(c, tpl, db.prefix, kPoolSuffixes), QString());
    }

    // Taken over as another program would: the next reset still finds and
    // puts back what a test changed.
    ASSERT_EQ(ztest::AdoptSchemaSet(c, tpl, db.prefix, kPoolSuffixes), QString());
    const QString before = db.value(QStringLiteral("SELECT COUNT(*) FROM `%1`.parameter").arg(m));
    db.exec(QStringLiteral("DELETE FROM `%1`.parameter LIMIT 1").arg(m));
    db.exec(QStringLiteral("CREATE TABLE `%1temp`.zt_pool_work (x INT)").arg(db.prefix));
    int restored = 0;
    ASSERT_EQ(ztest::ResetSchemaSet(c, tpl, db.prefix, kPoolSuffixes, &restored), QString());
    // The two at least (a table the reset cannot tell unchanged, made in
    // the second it was looked at, is made again as well).
    EXPECT_GE(restored, 2);
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM `%1`.parameter").arg(m)), before);
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = '%1temp' "
                                      "AND table_name = 'zt_pool_work'")
                           .arg(db.prefix)),
              QStringLiteral("0"));
    EXPECT_EQ(ztest::CompareSchemaSet(c, tpl, db.prefix, kPoolSuffixes), QString());

    // A set that lacks a table is not taken over.
    db.exec(QStringLiteral("DROP TABLE `%1`.parameter").arg(m));
    EXPECT_NE(ztest::AdoptSchemaSet(c, tpl, db.prefix, kPoolSuffixes), QString());
    ASSERT_EQ(ztest::ResetSchemaSet(c, tpl, db.prefix, kPoolSuffixes), QString());
}

// All that CREATE OR REPLACE or ALTER can change of a routine, an event, a
// table or a trigger and leave its body as it was comes back as the
// template has it: a function made again with another parameter; one
// switched to the caller's rights, given a comment and another data
// access; an event switched off or on, given a comment, another
// completion and another start and end; a table's and a column's
// character set and collation, and a schema's default ones; a trigger
// made again by another account. So does whom the one made again runs
// as. (What a reset does not compare: the character set and collations a
// routine, an event or a trigger was made under, and when each was made,
// altered or last run.)
TEST(SchemaPool, TheResetPutsBackWhatATestChangesOfARoutineAnEventATableAndATrigger)
{
    const QString tpl = qEnvironmentVariable("ZENTARA_TEST_TEMPLATE");
    if (tpl.isEmpty())
        GTEST_SKIP() << "needs the test run's template (scripts/test)";
    ztest::TestDb& db = ztest::testDb();
    const QString m = db.mainSchema;
    const QString tm = tpl + m.mid(db.prefix.size());
    // Each as the template and the set have it: `sql` read with the
    // schema's name for %1.
    auto reader = [&db](const char* sql) {
        return [&db, sql](const QString& schema) { return db.value(QString::fromLatin1(sql).arg(schema)).toStdString(); };
    };
    const auto parameters = reader("SELECT GROUP_CONCAT(CONCAT_WS(' ', parameter_name, dtd_identifier) ORDER BY ordinal_position) "
                                   "FROM information_schema.parameters WHERE specific_schema = '%1' "
                                   "AND specific_name = 'get_kantor_inv'");
    const auto routine = reader("SELECT CONCAT_WS('|', security_type, routine_comment, sql_data_access, is_deterministic, "
                                "definer) FROM information_schema.routines WHERE routine_schema = '%1' "
                                "AND routine_name = 'INVGetKantor'");
    const auto status = reader("SELECT status FROM information_schema.events WHERE event_schema = '%1' "
                               "AND event_name = 'ev_jobtodo'");
    const auto event = reader("SELECT CONCAT_WS('|', event_comment, on_completion, IFNULL(starts, '-'), IFNULL(ends, '-'), "
                              "definer) FROM information_schema.events WHERE event_schema = '%1' AND event_name = 'ev_jobtodo'");
    // A table's character set and collation and those of its columns, a
    // schema's default ones, a trigger's definer.
    const auto table = reader("SELECT CONCAT(t.table_collation, '|', GROUP_CONCAT(CONCAT_WS(' ', c.column_name, "
                              "IFNULL(c.character_set_name, '-'), IFNULL(c.collation_name, '-')) "
                              "ORDER BY c.ordinal_position)) FROM information_schema.tables t "
                              "JOIN information_schema.columns c USING (table_schema, table_name) "
                              "WHERE t.table_schema = '%1' AND t.table_name = 'parameter' GROUP BY t.table_collation");
    const auto schemaDefault = reader("SELECT CONCAT_WS('|', default_character_set_name, default_collation_name) "
                                      "FROM information_schema.schemata WHERE schema_name = '%1'");
    const auto trigger = reader("SELECT definer FROM information_schema.triggers WHERE trigger_schema = '%1' "
                                "AND trigger_name = 'perkiraan_bi'");
    const auto everything = {parameters, routine, status, event, table, schemaDefault, trigger};
    ASSERT_TRUE(routine(m).starts_with("DEFINER|")) << routine(m);
    for (const auto& read : everything) {
        ASSERT_FALSE(read(tm).empty());
        ASSERT_EQ(read(m), read(tm));
    }

    // Each round changes a routine and an event, puts the set back alone
    // (the suites' reset switches the job runner off again after it, which
    // would hide a status the reset left) and finds all as the template
    // has it. The rounds are apart: a routine or event made again for one
    // change would bring back the other changes with it.
    zdb::SqlConnection c{QStringLiteral("ztest_schema_pool")};
    ASSERT_TRUE(connectBare(c)) << c.lastError().text().toStdString();
    auto resetAndCompare = [&] {
        ASSERT_EQ(ztest::ResetSchemaSet(c, tpl, db.prefix, kPoolSuffixes), QString());
        for (const auto& read : everything)
            EXPECT_EQ(read(m), read(tm));
    };
    {
        SCOPED_TRACE("a parameter, the rights, the status");
        const QString body = db.value(QStringLiteral("SELECT routine_definition FROM information_schema.routines "
                                                     "WHERE routine_schema = '%1' AND routine_name = 'get_kantor_inv'")
                                          .arg(m));
        db.exec(QStringLiteral("CREATE OR REPLACE FUNCTION `%1`.get_kantor_inv(p_cost_center VARCHAR(30)) RETURNS VARCHAR(10) "
                               "NOT DETERMINISTIC READS SQL DATA %2")
                    .arg(m, body));
        ASSERT_NE(parameters(m), parameters(tm));
        db.exec(QStringLiteral("ALTER FUNCTION `%1`.INVGetKantor SQL SECURITY INVOKER").arg(m));
        ASSERT_NE(routine(m), routine(tm));
        db.exec(QStringLiteral("ALTER EVENT `%1`.ev_jobtodo %2").arg(m, status(m) == "ENABLED" ? "DISABLE" : "ENABLE"));
        ASSERT_NE(status(m), status(tm));
        resetAndCompare();
    }
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    // Rounds of statements alone, each with what it must have changed.
    using Reader = std::remove_cvref_t<decltype(routine)>;
    struct Change {
        const char* sql;  // the main schema for %1
        const Reader& changed;
    };
    auto changeAndReset = [&](const char* what, std::initializer_list<Change> changes) {
        SCOPED_TRACE(what);
        for (const Change& k : changes) {
            db.exec(QString::fromLatin1(k.sql).arg(m));
            ASSERT_NE(k.changed(m), k.changed(tm)) << k.sql;
        }
        resetAndCompare();
    };
    changeAndReset("a comment, the data access, the completion",
                   {{"ALTER FUNCTION `%1`.INVGetKantor COMMENT 'changed by a test' MODIFIES SQL DATA", routine},
                    {"ALTER EVENT `%1`.ev_jobtodo ON COMPLETION NOT PRESERVE COMMENT 'changed by a test'", event}});
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    {
        // A new schedule may also take the session's time zone, which the
        // reset compared already; the start and end are compared besides.
        SCOPED_TRACE("the start and end");
        const QString every = db.value(QStringLiteral("SELECT CONCAT(interval_value, ' ', interval_field) FROM information_schema.events "
                                                      "WHERE event_schema = '%1' AND event_name = 'ev_jobtodo'")
                                           .arg(m));
        ASSERT_FALSE(every.isEmpty());
        db.exec(QStringLiteral("ALTER EVENT `%1`.ev_jobtodo ON SCHEDULE EVERY %2 STARTS '2035-01-01 00:00:00' "
                               "ENDS '2036-01-01 00:00:00'")
                    .arg(m, every));
        ASSERT_NE(event(m), event(tm));
        resetAndCompare();
    }
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    // An altered table was found before too, by the time it was last made
    // (every ALTER makes it anew); the schema's default was not compared.
    changeAndReset("a table's, a column's and the schema's character set and collation",
                   {{"ALTER TABLE `%1`.parameter DEFAULT CHARACTER SET latin1", table},
                    {"ALTER TABLE `%1`.parameter MODIFY keterangan TEXT CHARACTER SET utf8mb4 COLLATE utf8mb4_bin", table},
                    {"ALTER DATABASE `%1` CHARACTER SET latin1 COLLATE latin1_swedish_ci", schemaDefault}});
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    {
        // Made again, the same text under the same SQL mode, by another
        // account (the query console's, given the right on its table for
        // this alone): that account becomes its definer.
        SCOPED_TRACE("a trigger's definer");
        const QString console = qEnvironmentVariable("ZENTARA_TEST_READ_USER");
        if (console.isEmpty())
            GTEST_SKIP() << "needs the console accounts (scripts/test)";
        const QStringList def = db.rows(QStringLiteral("SELECT CONCAT_WS('|', sql_mode, action_timing, event_manipulation) "
                                                       "FROM information_schema.triggers WHERE trigger_schema = '%1' "
                                                       "AND trigger_name = 'perkiraan_bi'")
                                            .arg(m));
        const QString body = db.value(QStringLiteral("SELECT action_statement FROM information_schema.triggers "
                                                     "WHERE trigger_schema = '%1' AND trigger_name = 'perkiraan_bi'")
                                          .arg(m));
        ASSERT_EQ(def.size(), 1);
        db.exec(QStringLiteral("GRANT TRIGGER ON `%1`.perkiraan TO %2@'127.0.0.1'").arg(m, c.quote(console)));
        zdb::SqlConnection other{QStringLiteral("ztest_schema_pool_console")};
        db.configure(other);
        other.settings().database.clear();
        other.settings().user = console;
        other.settings().password = qEnvironmentVariable("ZENTARA_TEST_READ_PASSWORD");
        const bool made = other.connect()
            && other.run(QStringLiteral("SET SESSION sql_mode = %1").arg(c.quote(def[0].section(u'|', 0, 0))))
            && other.run(QStringLiteral("CREATE OR REPLACE TRIGGER `%1`.perkiraan_bi %2 %3 ON `%1`.perkiraan FOR EACH ROW %4")
                             .arg(m, def[0].section(u'|', 1, 1), def[0].section(u'|', 2, 2), body));
        const QString why = other.lastError().text();
        other.disconnect();
        db.exec(QStringLiteral("REVOKE TRIGGER ON `%1`.perkiraan FROM %2@'127.0.0.1'").arg(m, c.quote(console)));
        ASSERT_TRUE(made) << why.toStdString();
        ASSERT_NE(trigger(m), trigger(tm));
        resetAndCompare();
    }
}

namespace {
// What a test can leave on a set besides its tables' shape, read on the
// set of `prefix` with that prefix taken out: the settings' rows, a
// table's counter and the sequences' next values, the main schema's
// triggers, a view's text, routines and events (with their status), and
// the temporary schema's tables. A set put back must read as a fresh copy.
QString leftState(ztest::TestDb& db, const QString& prefix)
{
    const QString m = prefix + QStringLiteral("main");
    QStringList state;
    state << db.value(QStringLiteral("SELECT CONCAT(COUNT(*), ' ', MD5(GROUP_CONCAT(id, '=', IFNULL(`value`, '<NULL>') ORDER BY id))) "
                                     "FROM `%1`.parameter").arg(m))
          << db.value(QStringLiteral("SELECT auto_increment FROM information_schema.tables WHERE table_schema = '%1' "
                                     "AND table_name = 'kre_jadwal_angsuran'").arg(m))
          << db.value(QStringLiteral("SELECT next_not_cached_value FROM `%1`.seq_next_id").arg(m))
          << db.value(QStringLiteral("SELECT GROUP_CONCAT(trigger_name ORDER BY trigger_name) FROM information_schema.triggers "
                                     "WHERE trigger_schema = '%1'").arg(m))
          << db.value(QStringLiteral("SELECT MD5(REPLACE(view_definition, '%1', '')) FROM information_schema.views "
                                     "WHERE table_schema = '%2' AND table_name = 'vzent_parameter'").arg(prefix, m))
          << db.value(QStringLiteral("SELECT GROUP_CONCAT(routine_name ORDER BY routine_name) FROM information_schema.routines "
                                     "WHERE routine_schema = '%1'").arg(m))
          << db.value(QStringLiteral("SELECT GROUP_CONCAT(event_name, ':', status ORDER BY event_name) FROM information_schema.events "
                                     "WHERE event_schema = '%1'").arg(m))
          << db.value(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = '%1temp'").arg(prefix));
    return state.join(u'\n');
}
}  // namespace

// What a program of the next test does (run by it, ZENTARA_TEST_POOL_CHILD
// naming its part): writes the prefix of the set it got and whether that set
// is the template's with no mark of an earlier program on it, then leaves
// its marks: a row, a table of its own, and for its part a failed test or
// a console's right on a table.
TEST(SchemaPoolChild, LeavesItsMarks)
{
    const QString part = qEnvironmentVariable("ZENTARA_TEST_POOL_CHILD");
    if (part.isEmpty())
        GTEST_SKIP() << "a program of SchemaPool.TheNextProgramTakesTheSetPutBack";
    ztest::TestDb& db = ztest::testDb();
    const QString m = db.mainSchema;
    zdb::SqlConnection c{QStringLiteral("ztest_schema_pool")};
    ASSERT_TRUE(connectBare(c)) << c.lastError().text().toStdString();
    const QString same = ztest::CompareSchemaSet(c, qEnvironmentVariable("ZENTARA_TEST_TEMPLATE"), db.prefix, kPoolSuffixes);
    const QString marks = db.value(QStringLiteral("SELECT (SELECT COUNT(*) FROM `%1`.parameter WHERE id = 'ZT_POOL_MARK') + "
                                                  "(SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = '%2temp' "
                                                  "AND table_name = 'zt_pool_mark')")
                                      .arg(m, db.prefix));
    QFile report(qEnvironmentVariable("ZENTARA_TEST_POOL_REPORT"));
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    report.write(QStringLiteral("%1 %2 marks:%3").arg(db.prefix, same.isEmpty() ? QStringLiteral("same") : same, marks).toUtf8());
    report.close();
    QFile state(qEnvironmentVariable("ZENTARA_TEST_POOL_REPORT") + QStringLiteral(".state"));
    ASSERT_TRUE(state.open(QIODevice::WriteOnly));
    state.write(leftState(db, db.prefix).toUtf8());
    state.close();

    db.exec(QStringLiteral("INSERT INTO `%1`.parameter (id, `value`) VALUES ('ZT_POOL_MARK', '%2')").arg(m, part));
    db.exec(QStringLiteral("CREATE TABLE `%1temp`.zt_pool_mark (x INT)").arg(db.prefix));
    // Every other way a test can leave its mark: a setting changed, a
    // counter and a sequence moved on, a trigger, a view, a routine and an
    // event of its own, the job runner switched on.
    db.exec(QStringLiteral("UPDATE `%1`.parameter SET `value` = CONCAT(IFNULL(`value`, ''), '-zt') ORDER BY id LIMIT 1").arg(m));
    db.exec(QStringLiteral("INSERT INTO `%1`.kre_jadwal_angsuran (no_rekening) VALUES ('ZT_POOL_MARK')").arg(m));
    db.exec(QStringLiteral("DELETE FROM `%1`.kre_jadwal_angsuran WHERE no_rekening = 'ZT_POOL_MARK'").arg(m));
    db.value(QStringLiteral("SELECT NEXTVAL(`%1`.seq_next_id)").arg(m));
    db.exec(QStringLiteral("CREATE TRIGGER `%1`.zt_pool_trigger BEFORE INSERT ON `%1`.parameter FOR EACH ROW "
                           "SET NEW.keterangan = NEW.keterangan").arg(m));
    db.exec(QStringLiteral("CREATE OR REPLACE VIEW `%1`.vzent_parameter AS SELECT id, `value`, keterangan FROM `%1`.parameter "
                           "WHERE id <> 'ZT_POOL_MARK'").arg(m));
    db.exec(QStringLiteral("CREATE PROCEDURE `%1`.zt_pool_routine() BEGIN END").arg(m));
    db.exec(QStringLiteral("CREATE EVENT `%1`.zt_pool_event ON SCHEDULE EVERY 1 DAY DISABLE DO DO 0").arg(m));
    db.exec(QStringLiteral("ALTER EVENT `%1`.ev_jobtodo ENABLE").arg(m));
    // Each mark shows in its own line of the state.
    const QStringList before = fileText(state.fileName()).split(u'\n'), after = leftState(db, db.prefix).split(u'\n');
    ASSERT_EQ(before.size(), after.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_NE(after[i], before[i]) << "line " << i << " of the state";
    if (part == QStringLiteral("fail"))
        ADD_FAILURE() << "the failed test of this part";
    if (part == QStringLiteral("console"))
        db.exec(QStringLiteral("GRANT SELECT ON `%1`.parameter TO %2@'127.0.0.1'")
                    .arg(m, c.quote(qEnvironmentVariable("ZENTARA_TEST_READ_USER"))));
}

// Programs one after another on one pool: the second takes the set the
// first put back and finds nothing of the first's on it; a program with a
// failed test, and one that gave a console a right on its set, drop their
// sets instead of leaving them to the pool.
TEST(SchemaPool, TheNextProgramTakesTheSetPutBack)
{
    if (qEnvironmentVariable("ZENTARA_TEST_TEMPLATE").isEmpty() || qEnvironmentVariable("ZENTARA_TEST_READ_USER").isEmpty())
        GTEST_SKIP() << "needs the test run's template and console accounts (scripts/test)";
    ztest::TestDb& db = ztest::testDb();
    QTemporaryDir pool, work;
    ASSERT_TRUE(pool.isValid() && work.isValid());
    const QString times = QDir(work.path()).filePath(QStringLiteral("times"));
    auto program = [&](const QString& part, QString* said) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZENTARA_TEST_SCHEMA_POOL"), pool.path());
        env.insert(QStringLiteral("ZENTARA_TEST_SCHEMA_TIMES"), times);
        env.insert(QStringLiteral("ZENTARA_TEST_POOL_CHILD"), part);
        env.insert(QStringLiteral("ZENTARA_TEST_POOL_REPORT"), QDir(work.path()).filePath(part));
        env.remove(QStringLiteral("GTEST_SHUFFLE"));
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SchemaPoolChild.*"), QStringLiteral("--gtest_color=no")});
        EXPECT_TRUE(p.waitForFinished(180000)) << part.toStdString();
        *said = fileText(QDir(work.path()).filePath(part));
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    auto pooled = [&] { return QDir(pool.path()).entryList(QDir::Files); };
    auto schemas = [&](const QString& prefix) {
        return db.value(QStringLiteral("SELECT COUNT(*) FROM information_schema.schemata WHERE LEFT(schema_name, %1) = '%2'")
                            .arg(prefix.size())
                            .arg(prefix));
    };

    QString first, second, failed, console;
    EXPECT_EQ(program(QStringLiteral("first"), &first), 0);
    const QString prefix = first.section(u' ', 0, 0);
    EXPECT_EQ(first, prefix + QStringLiteral(" same marks:0"));
    EXPECT_EQ(pooled(), QStringList{prefix});

    EXPECT_EQ(program(QStringLiteral("second"), &second), 0);
    EXPECT_EQ(second, prefix + QStringLiteral(" same marks:0")) << "the set put back, nothing of the first program on it";
    // The first program took a fresh copy: what it found is what the
    // template gives, and the set the first put back must give it too.
    const QString fresh = fileText(QDir(work.path()).filePath(QStringLiteral("first.state")));
    EXPECT_FALSE(fresh.isEmpty());
    EXPECT_EQ(fileText(QDir(work.path()).filePath(QStringLiteral("second.state"))), fresh);
    EXPECT_EQ(pooled(), QStringList{prefix});

    EXPECT_NE(program(QStringLiteral("fail"), &failed), 0);
    EXPECT_EQ(failed, prefix + QStringLiteral(" same marks:0"));
    EXPECT_EQ(fileText(QDir(work.path()).filePath(QStringLiteral("fail.state"))), fresh);
    EXPECT_EQ(pooled(), QStringList()) << "a program with a failed test drops its set";
    EXPECT_EQ(schemas(prefix), QStringLiteral("0"));

    EXPECT_EQ(program(QStringLiteral("console"), &console), 0);
    const QString copied = console.section(u' ', 0, 0);
    EXPECT_NE(copied, prefix) << "a new copy: the pool was empty";
    EXPECT_EQ(console, copied + QStringLiteral(" same marks:0"));
    EXPECT_EQ(pooled(), QStringList()) << "a set a console has a right on is dropped";
    EXPECT_EQ(schemas(copied), QStringLiteral("0"));

    QStringList how;
    for (const QString& line : fileText(times).split(u'\n'))
        how << line.section(u' ', 0, 0);
    EXPECT_EQ(how, (QStringList{"copy", "offer", "take", "offer", "take", "drop", "copy", "drop"}));
}
