#include "tests/support/TestDb.h"

#include "tests/support/SchemaCopy.h"
#include "tests/support/SchemaPool.h"

#include "core/Cipher.h"
#include "core/DataModule.h"
#include "core/DbLoader.h"
#include "core/IniFile.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <QSqlQuery>
#include <cstdio>
#include <cstring>
#include <memory>

namespace ztest {

namespace {
const char* const kConsoleRead[] = {"ZENTARA_TEST_READ_USER", "ZENTARA_TEST_READ_PASSWORD", "UserNameBaca", "PasswordBaca"};
const char* const kConsoleChange[] = {"ZENTARA_TEST_CHANGE_USER", "ZENTARA_TEST_CHANGE_PASSWORD", "UserNameUbah", "PasswordUbah"};
}  // namespace

namespace {

std::unique_ptr<TestDb> g_db;
std::unique_ptr<QTemporaryDir> g_dir;
std::unique_ptr<zdb::SqlConnection> g_other;

QString env(const char* name, const QString& fallback)
{
    const QString v = qEnvironmentVariable(name);
    return v.isEmpty() ? fallback : v;
}

const char* const kSchemaKeys[][2] = {
    {"DbName", "main"}, {"DbReport", "report"}, {"DbTemp", "temp"}, {"DbApolo", "apolo"},
    {"DbLoanApp", "lombe"}, {"DbStaging", "cms"}, {"DbPartnerUnused", "fexo"}, {"DbLoanOrigination", "nuko"},
    {"DbDepositOrigination", "beluta"}, {"DbCollection", "jutra"}, {"DbPaymentPoint", "boq"}, {"DbPartnerSe", "sevxr"}};

const char* const kProfileKeys[][2] = {
    {"DatabaseName", "DbName"}, {"DatabaseReport", "DbReport"}, {"DatabaseTemp", "DbTemp"},
    {"DatabaseApolo", "DbApolo"}, {"DatabaseLombe", "DbLoanApp"}, {"DatabaseCMS", "DbStaging"},
    {"DatabaseFEXO", "DbPartnerUnused"}, {"DatabaseNUKO", "DbLoanOrigination"},
    {"DatabaseBELUTA", "DbDepositOrigination"}, {"DatabaseJUTRA", "DbCollection"}, {"DatabaseBOQ", "DbPaymentPoint"},
    {"DatabaseSEVXR", "DbPartnerSe"}};

QStringList schemaSuffixes()
{
    QStringList suffixes;
    for (const auto& k : kSchemaKeys)
        suffixes << QString::fromLatin1(k[1]);
    return suffixes;
}

// The template the program's schemas were copied from (empty: db/ was
// loaded), the set's names, and the settings file as testDb() wrote it.
QString g_template;
SchemaSet g_set;
QString g_iniFile;
QByteArray g_ini;

// The run's pool of sets (scripts/test), empty when there is none.
QString poolDir() { return qEnvironmentVariable("ZENTARA_TEST_SCHEMA_POOL"); }

void recordSchemaTime(const char* what, qint64 ms);

// Rights the SQL consoles' accounts hold on the set's schemas (a console
// opened by a test grants them table by table, security/ConsoleConnection):
// they outlive the tables, and would follow the set into the next program.
// Each account sees only its own rights, so each is asked; -1 when one of
// them could not be asked.
int consoleRights(const TestDb& db)
{
    int held = 0;
    for (const char* const* a : {kConsoleRead, kConsoleChange}) {
        const QString user = qEnvironmentVariable(a[0]);
        if (user.isEmpty())
            continue;
        zdb::SqlConnection console(QStringLiteral("ztest_pool_%1").arg(user));
        db.configure(console);
        console.settings().user = user;
        console.settings().password = qEnvironmentVariable(a[1]);
        console.settings().database.clear();
        if (!console.connect())
            return -1;
        const QString prefix = console.quote(db.prefix);
        QString sql;
        for (const char* view : {"SCHEMA_PRIVILEGES", "TABLE_PRIVILEGES", "COLUMN_PRIVILEGES"})
            sql += QStringLiteral("%1(SELECT COUNT(*) FROM information_schema.%2 WHERE LEFT(TABLE_SCHEMA, %3) = %4)")
                       .arg(sql.isEmpty() ? QString() : QStringLiteral(" + "), QLatin1String(view))
                       .arg(db.prefix.size())
                       .arg(prefix);
        int n = -1;
        if (!console.run(QStringLiteral("SELECT ") + sql, [&](QSqlQuery& q) {
                n = q.next() ? q.value(0).toInt() : -1;
                return true;
            }) || n < 0)
            return -1;
        held += n;
    }
    return held;
}

// The program's set put back as the template has it and left to the pool
// for the next program, on a session of its own (the program's sessions,
// with what their tests left in them, are closed first): the reset every
// suite after the first starts from. Empty, or why the set is dropped
// instead: only a program whose tests all passed offers its set, only when
// the reset succeeded, with no console's rights on it and the job runner's
// event off.
QString offerToPool(zdb::SqlConnection& c)
{
    const TestDb& db = *g_db;
    if (!::testing::UnitTest::GetInstance()->Passed())
        return QStringLiteral("a test of the program failed");
    if (const QString error = ResetSchemaSet(c, g_template, db.prefix, schemaSuffixes()); !error.isEmpty())
        return QStringLiteral("putting it back: ") + error;
    if (const int rights = consoleRights(db); rights != 0)
        return rights < 0 ? QStringLiteral("the consoles' rights could not be read")
                          : QStringLiteral("the consoles' accounts hold %1 rights on it").arg(rights);
    if (!c.run(QStringLiteral("ALTER EVENT `%1`.ev_jobtodo DISABLE").arg(db.mainSchema)))
        return c.lastError().text();
    if (!OfferPooledSet(poolDir(), g_template, db.prefix))
        return QStringLiteral("the pool %1 cannot be written").arg(poolDir());
    return QString();
}

void dropAll()
{
    if (!g_db)
        return;
    // The second workstation goes first, with any transaction a test left
    // it in: the drops would wait for its locks. A lock held elsewhere is
    // waited for a bounded time (the server's default is a day), so that a
    // program never hangs at its end until the run's timeout.
    g_other.reset();
    if (dm_qln1) {
        zdb::SqlConnection* c = &dm_qln1->MyCon2;
        if (c->inTransaction())
            c->rollback();
        zdb::SqlConnection own(QStringLiteral("ztest_pool"));
        QElapsedTimer t;
        t.start();
        // A copy of the run's template goes back to the pool, where the next
        // program takes it instead of copying the template again.
        if (!g_template.isEmpty() && !poolDir().isEmpty()) {
            g_db->configure(own);
            own.settings().database.clear();
            if (own.connect()) {
                dm_qln1->MyCon2.disconnect();
                dm_qln1->MyConReport.disconnect();
                dm_qln1->MyConArsip.disconnect();
                c = &own;
                const QString why = offerToPool(own);
                if (why.isEmpty()) {
                    recordSchemaTime("offer", t.elapsed());
                    c = nullptr;
                } else {
                    std::fprintf(stderr, "the test schemas %s are dropped, not left to the next program: %s\n",
                                 qPrintable(g_db->prefix), qPrintable(why));
                }
            }
        }
        if (c) {
            c->run(QStringLiteral("SET SESSION lock_wait_timeout = 60"));
            for (const auto& k : kSchemaKeys)
                if (!c->run(QStringLiteral("DROP DATABASE IF EXISTS `%1%2`").arg(g_db->prefix, QString::fromLatin1(k[1]))))
                    std::fprintf(stderr, "cannot drop the test schemas: %s\n", qPrintable(c->lastError().text()));
            recordSchemaTime("drop", t.elapsed());
        }
    }
    delete dm_qln1;
    g_db.reset();
    g_dir.reset();
}

void loadSchemas()
{
    const LoadResult r = LoadDatabase(dm_qln1->MyCon2, QStringLiteral(ZENTARA_SOURCE_DIR "/db"), g_set, false);
    if (!r.ok)
        ADD_FAILURE() << "loading db/: " << r.error.toStdString();
}

// The settings file's profile KONEKSI_01 of the test server and schemas,
// its secrets enciphered with the installation's key as it stands.
void writeProfile(const TestDb& db)
{
    const QString section = QStringLiteral("KONEKSI_01");
    WriteIniString(IniFileName, section, QStringLiteral("Name"), QStringLiteral("Test"));
    WriteIniString(IniFileName, section, QStringLiteral("Host"), db.host);
    WriteIniString(IniFileName, section, QStringLiteral("Port"), QString::number(db.port));
    WriteIniString(IniFileName, section, QStringLiteral("UserName"), EncryptText(db.user));
    WriteIniString(IniFileName, section, QStringLiteral("Password"), EncryptText(db.password));
    for (const auto& k : kProfileKeys)
        WriteIniString(IniFileName, section, QString::fromLatin1(k[0]), g_set.names.value(QString::fromLatin1(k[1])));
    WriteIniString(IniFileName, section, QStringLiteral("HostDRC"), db.host);
    WriteIniString(IniFileName, section, QStringLiteral("PortDRC"), QString::number(db.port));
    WriteIniString(IniFileName, section, QStringLiteral("UserNameDRC"), EncryptText(db.user));
    WriteIniString(IniFileName, section, QStringLiteral("PasswordDRC"), EncryptText(db.password));
    WriteIniString(IniFileName, section, QStringLiteral("DatabaseNameDRC"), db.mainSchema + QString());
    // The SQL consoles' accounts that scripts/test hands over (none when a
    // test program runs without them: the consoles then refuse to run).
    for (const char* const* a : {kConsoleRead, kConsoleChange}) {
        const QString user = qEnvironmentVariable(a[0]);
        if (user.isEmpty())
            continue;
        WriteIniString(IniFileName, section, QString::fromLatin1(a[2]), EncryptText(user));
        WriteIniString(IniFileName, section, QString::fromLatin1(a[3]), EncryptText(qEnvironmentVariable(a[1])));
    }
}

// What making (or putting back) the schemas cost, for the test script's
// closing figures.
void recordSchemaTime(const char* what, qint64 ms)
{
    const QString times = qEnvironmentVariable("ZENTARA_TEST_SCHEMA_TIMES");
    if (times.isEmpty())
        return;
    QFile f(times);
    if (f.open(QIODevice::Append | QIODevice::Text))
        f.write(QStringLiteral("%1 %2\n").arg(QLatin1String(what)).arg(ms).toLatin1());
}

// The job queue's runner does not fire on its own here: a test runs the
// queue when it means to (ztest::runJobs), so that what it reads of a
// queued job never depends on when the server's event came by.
void stopJobRunner()
{
    if (!dm_qln1->MyCon2.run(QStringLiteral("ALTER EVENT `%1`.ev_jobtodo DISABLE").arg(g_db->mainSchema)))
        ADD_FAILURE() << "cannot stop the job runner's event: " << dm_qln1->MyCon2.lastError().text().toStdString();
}

// The session every suite starts in: the administrator at the head office
// on the bank's date, the lookups prepared.
void startSession()
{
    dm_qln1->prepareLookups();
    LoginUser = QStringLiteral("admin");
    LoginUserId = QStringLiteral("1");
    LoginKodeKantor = QStringLiteral("001");
    LoginKodeCabang = QStringLiteral("001");
    SystemDate = bankToday();
}

// Each suite starts on the bank as the template has it (resetTestDb), so
// that no test reads what another suite's tests left or took away: a
// suite after one that had the schemas open finds them put back.
class SuiteReset : public ::testing::EmptyTestEventListener {
    void OnTestSuiteStart(const ::testing::TestSuite&) override
    {
        if (m_used && hasTestDb())
            resetTestDb();
        m_used = false;
    }
    void OnTestSuiteEnd(const ::testing::TestSuite&) override { m_used = hasTestDb(); }
    // A screen that leaves the busy cursor on after a test leaves the user
    // an hourglass for good; the tests after it would read it too.
    void OnTestEnd(const ::testing::TestInfo& info) override
    {
        if (!QApplication::overrideCursor())
            return;
        ADD_FAILURE() << info.test_suite_name() << "." << info.name() << " left the busy cursor on";
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }

    bool m_used = false;
};

}  // namespace

// The bank's zone, as the program's connection profile has it by default:
// every session of a test runs in it, whatever the machine's zone.
const QString kBankZone = QStringLiteral("Asia/Jakarta");

bool applyRunClock()
{
    const QString text = qEnvironmentVariable("ZENTARA_TEST_CLOCK").trimmed();
    if (text.isEmpty())
        return true;
    QDateTime clock = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!clock.isValid())
        return false;
    clock.setTimeZone(QTimeZone(kBankZone.toLatin1()));
    zdb::SetSessionClock(clock);
    return true;
}

QDateTime bankNow()
{
    const QTimeZone zone(kBankZone.toLatin1());
    const QDateTime clock = zdb::SessionClock();
    return (clock.isValid() ? clock : QDateTime::currentDateTimeUtc()).toTimeZone(zone);
}

QDate bankToday() { return bankNow().date(); }

void resumeBankClock(zdb::SqlConnection& c)
{
    const QDateTime clock = zdb::SessionClock();
    if (c.isConnected() && !c.run(clock.isValid() ? QStringLiteral("SET timestamp = %1").arg(clock.toSecsSinceEpoch())
                                                  : QStringLiteral("SET timestamp = DEFAULT")))
        ADD_FAILURE() << "cannot set the session's clock: " << c.lastError().text().toStdString();
}

void setBankClock(const QDateTime& instant)
{
    QDateTime clock = instant;
    clock.setTimeZone(QTimeZone(kBankZone.toLatin1()));
    zdb::SetSessionClock(clock);
    if (dm_qln1) {
        resumeBankClock(dm_qln1->MyCon2);
        resumeBankClock(dm_qln1->MyConReport);
    }
    if (g_other)
        resumeBankClock(*g_other);
}

void openTransactionHours()
{
    testDb().exec(QStringLiteral(
        "REPLACE INTO %1.parameter (id, `value`) SELECT CONCAT(s.k, o.code), 'T' FROM "
        "(SELECT kode_cabang AS code FROM %1.app_kode_kantor UNION SELECT kode_kantor FROM %1.app_kode_kantor "
        "UNION SELECT '001') o CROSS JOIN (SELECT 'UNLOCK_JAM_TRANSAKSI' AS k UNION ALL SELECT 'LOCK_JAM_TRANSAKSI' "
        "UNION ALL SELECT 'LOCK_JAM_TRANSAKSI_SABTU') s")
                      .arg(testDb().mainSchema));
}

void TestDb::configure(zdb::SqlConnection& c) const
{
    auto& s = c.settings();
    s.timeZone = kBankZone;
    s.host = host;
    s.port = port;
    s.user = user;
    s.password = password;
    s.database = mainSchema;
}

zdb::SqlConnection& TestDb::other()
{
    if (!g_other) {
        g_other = std::make_unique<zdb::SqlConnection>(QStringLiteral("ztest_other"));
        configure(*g_other);
        if (!g_other->connect())
            ADD_FAILURE() << "second connection: " << g_other->lastError().text().toStdString();
    }
    return *g_other;
}

void TestDb::exec(const QString& sql)
{
    if (!dm_qln1->MyCon2.run(sql))
        ADD_FAILURE() << "SQL failed: " << dm_qln1->MyCon2.lastError().text().toStdString() << "\n" << sql.toStdString();
}

QString TestDb::value(const QString& sql)
{
    zdb::SqlQuery q(&dm_qln1->MyCon2, sql);
    if (!q.open()) {
        ADD_FAILURE() << "SQL failed: " << q.errorText().toStdString() << "\n" << sql.toStdString();
        return QString();
    }
    return q.isEmpty() ? QString() : q.value(0, 0).toString();
}

QStringList TestDb::rows(const QString& sql)
{
    zdb::SqlQuery q(&dm_qln1->MyCon2, sql);
    if (!q.open()) {
        ADD_FAILURE() << "SQL failed: " << q.errorText().toStdString() << "\n" << sql.toStdString();
        return {};
    }
    QStringList out;
    for (q.first(); !q.eof(); q.next()) {
        QStringList cells;
        for (int i = 0; i < q.fieldCount(); ++i)
            cells << q.value(q.recNo(), i).toString();
        out << cells.join(u'|');
    }
    return out;
}

TestDb& testDb()
{
    if (g_db)
        return *g_db;
    g_db = std::make_unique<TestDb>();
    TestDb& db = *g_db;
    db.host = env("ZENTARA_TEST_HOST", QStringLiteral("127.0.0.1"));
    db.port = env("ZENTARA_TEST_PORT", QStringLiteral("3306")).toInt();
    db.user = env("ZENTARA_TEST_USER", QStringLiteral("root"));
    db.password = qEnvironmentVariable("ZENTARA_TEST_PASSWORD");
    // "zt", eight hex digits, "_": the test server's account may create
    // schemas of this pattern only (scripts/lib.sh). A program given a mark
    // (four hex digits) starts its digits with it: the test run's report
    // replica follows only the schemas so marked (scripts/test).
    const QString mark = qEnvironmentVariable("ZENTARA_TEST_SCHEMA_MARK");
    static const QRegularExpression fourHex(QStringLiteral("^[0-9a-f]{4}$"));
    // scripts/test loads db/ once into a template set (its prefix in
    // ZENTARA_TEST_TEMPLATE) and the programs copy it, which costs about half
    // of a load. A marked program's schemas are loaded all the same: the
    // report replica follows only them, and would miss the template that a
    // copy reads from.
    const QString templatePrefix = qEnvironmentVariable("ZENTARA_TEST_TEMPLATE");
    g_template = mark.isEmpty() ? templatePrefix : QString();
    // A copy that an earlier program of the run put back, when the pool has
    // one: taken over instead of copied.
    const QString pooled = g_template.isEmpty() ? QString() : TakePooledSet(poolDir(), g_template);
    db.prefix = !pooled.isEmpty() ? pooled
        : fourHex.match(mark).hasMatch()
        ? QStringLiteral("zt%1%2_").arg(mark).arg(QRandomGenerator::global()->bounded(0x10000), 4, 16, QLatin1Char('0'))
        : QStringLiteral("zt%1_").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    db.mainSchema = db.prefix + QStringLiteral("main");

    g_dir = std::make_unique<QTemporaryDir>();
    db.appDir = g_dir->path() + u'/';
    SetAppDirOverride(db.appDir);
    IniFileName = db.appDir + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".ini");

    SchemaSet set;
    for (const auto& k : kSchemaKeys)
        set.names.insert(QString::fromLatin1(k[0]), db.prefix + QString::fromLatin1(k[1]));
    set.applyToGlobals();
    g_set = set;

    writeProfile(db);

    ConnectionIndex = 0;
    CreateDataModule();
    // The schemas do not exist yet: connect without a default schema first.
    dm_qln1->MyCon2.beforeConnect = nullptr;
    auto& s = dm_qln1->MyCon2.settings();
    s.host = db.host;
    s.port = db.port;
    s.user = db.user;
    s.password = db.password;
    s.database.clear();
    if (!dm_qln1->MyCon2.connect()) {
        ADD_FAILURE() << "cannot reach the test server: " << dm_qln1->MyCon2.lastError().text().toStdString();
        return db;
    }
    QElapsedTimer made;
    made.start();
    const char* how = g_template.isEmpty() ? "load" : "copy";
    if (!pooled.isEmpty()) {
        const QString error = AdoptSchemaSet(dm_qln1->MyCon2, g_template, db.prefix, schemaSuffixes());
        if (error.isEmpty()) {
            how = "take";
        } else {
            // Not the template's after all: dropped, and copied afresh.
            std::fprintf(stderr, "the pooled schemas %s are not taken: %s\n", qPrintable(db.prefix), qPrintable(error));
            for (const QString& s : schemaSuffixes())
                if (!dm_qln1->MyCon2.run(QStringLiteral("DROP DATABASE IF EXISTS `%1%2`").arg(db.prefix, s)))
                    ADD_FAILURE() << "cannot drop the pooled schemas: " << dm_qln1->MyCon2.lastError().text().toStdString();
        }
    }
    if (!g_template.isEmpty() && std::strcmp(how, "copy") == 0) {
        const QString error = CopySchemaSet(dm_qln1->MyCon2, g_template, db.prefix, schemaSuffixes());
        if (!error.isEmpty())
            ADD_FAILURE() << "copying the template " << g_template.toStdString() << ": " << error.toStdString();
    } else if (g_template.isEmpty()) {
        loadSchemas();
    }
    recordSchemaTime(how, made.elapsed());
    stopJobRunner();
    // From now on the data module works from the profile, as in the program.
    dm_qln1->MyCon2.beforeConnect = [](zdb::SqlConnection& c) { dm_qln1->MyCon2BeforeConnect(c); };
    dm_qln1->MyCon2.connect();
    startSession();
    g_iniFile = IniFileName;
    QFile ini(IniFileName);
    if (ini.open(QIODevice::ReadOnly))
        g_ini = ini.readAll();
    return db;
}

void resetTestDb()
{
    if (!g_db || !dm_qln1)
        return;
    TestDb& db = *g_db;
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    // A transaction a test left open would be committed by the first
    // statement below that changes a table's definition.
    if (c.inTransaction()) {
        ADD_FAILURE() << "a transaction was left open on the main connection when the suite before ended";
        c.rollback();
    }
    // So would one on the second workstation, whose locks the drops below
    // would wait for; and the next suite's work there would run inside it.
    if (g_other && g_other->inTransaction()) {
        ADD_FAILURE() << "a transaction was left open on the second workstation when the suite before ended";
        g_other->rollback();
    }
    QElapsedTimer t;
    t.start();
    // The program's folder, the settings file, the profile chosen and the
    // schema names as testDb() left them, and the connections on them: a
    // test may have pointed the program elsewhere.
    if (!g_ini.isEmpty()) {
        QFile ini(g_iniFile);
        if (ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
            ini.write(g_ini);
    }
    SetAppDirOverride(db.appDir);
    IniFileName = g_iniFile;
    writeProfile(db);
    ConnectionIndex = 0;
    g_set.applyToGlobals();
    c.beforeConnect = [](zdb::SqlConnection& con) { dm_qln1->MyCon2BeforeConnect(con); };
    // Fresh sessions on every connection: a test's temporary tables (one
    // named like a bank table would hide it from the check below), its
    // @variables and session settings end with their session and reach no
    // later suite.
    if (!c.connect())
        ADD_FAILURE() << "cannot reach the test server again: " << c.lastError().text().toStdString();
    dm_qln1->MyConReport.disconnect();
    if (g_other) {
        db.configure(*g_other);
        if (!g_other->connect())
            ADD_FAILURE() << "second connection: " << g_other->lastError().text().toStdString();
    }
    if (!g_template.isEmpty()) {
        const QString error = ResetSchemaSet(c, g_template, db.prefix, schemaSuffixes());
        if (!error.isEmpty())
            ADD_FAILURE() << "putting the bank back as the template " << g_template.toStdString() << " has it: "
                          << error.toStdString();
    } else {
        // Loaded schemas (a marked program's: the report replica follows
        // them) are loaded again, so that the replica sees every row.
        for (const auto& k : kSchemaKeys)
            if (!c.run(QStringLiteral("DROP DATABASE IF EXISTS `%1%2`").arg(db.prefix, QString::fromLatin1(k[1]))))
                ADD_FAILURE() << "cannot drop the schemas: " << c.lastError().text().toStdString();
        loadSchemas();
    }
    if (!c.run(QStringLiteral("USE `%1`").arg(db.mainSchema)))
        ADD_FAILURE() << "cannot use the main schema: " << c.lastError().text().toStdString();
    recordSchemaTime("reset", t.elapsed());
    stopJobRunner();
    // The run's clock on every session.
    zdb::SetSessionClock(QDateTime());
    applyRunClock();
    resumeBankClock(c);
    resumeBankClock(dm_qln1->MyConReport);
    if (g_other)
        resumeBankClock(*g_other);
    startSession();
}

int runJobs()
{
    TestDb& db = testDb();
    db.exec(QStringLiteral("CALL `%1`.sp_jobtodo_jalankan(30)").arg(db.mainSchema));
    return db.value(QStringLiteral("SELECT COUNT(*) FROM `%1`.sys_jobtodo WHERE is_done = 0").arg(db.mainSchema)).toInt();
}

bool hasTestDb() { return g_db != nullptr; }

void installSuiteReset() { ::testing::UnitTest::GetInstance()->listeners().Append(new SuiteReset); }

void shutdownTestDb() { dropAll(); }

}  // namespace ztest
