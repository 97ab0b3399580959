// Goal: the SQL consoles cannot do more than their job on the real server.
// The query console refuses update and delete in any case and anywhere in
// the text; what it runs, runs on an account that only reads (INSERT, DROP,
// GRANT and LOAD DATA fail) and shows at most "Limit" rows. Scripts change
// rows, with their user_log line, but cannot drop or alter. The support
// editor opens only registered tables, and a change it writes stands with
// its log_support row, while a rejected one writes neither. Method: the
// screens from the menu against the test server's console accounts (the
// ones scripts/test hands over); approvals from the authoriser's
// workstation.
#include "core/MenuCommands.h"
#include "security/MySQLCommander.h"
#include "security/MySQLSupportTabel.h"
#include "security/OtorisasiBatalTransaksi.h"
#include "security/Query2Excel.h"
#include "security/ConsoleConnection.h"
#include "core/Cipher.h"
#include "core/StoredSecrets.h"
#include "core/TextUtils.h"
#include "security/SecurityMenu.h"
#include "security/rules/ConsoleRules.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/HeldStep.h"

#include <QElapsedTimer>

#include <chrono>
#include <future>
#include <thread>

namespace {

using namespace security::rules;

TEST(ConsoleRules, RefusedWordsAndScriptMode)
{
    struct Case {
        const char* text;
        bool refused;  // by the query console
        bool script;   // in the query-to-spreadsheet tool
    } cases[] = {
        {"SELECT * FROM nasabah", false, false},
        {"UPDATE nasabah SET nama='x'", true, true},
        {"select 1 -- then DeLeTe it", true, true},
        {"select 'update' as w", true, true},
        {"select last_update from t", true, true},
        {"drop table t", false, true},
        {"INSERT INTO t VALUES (1)", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConsoleTextRefused(QString::fromLatin1(c.text)), c.refused) << c.text;
        EXPECT_EQ(Query2ExcelScriptMode(QString::fromLatin1(c.text)), c.script) << c.text;
    }
    EXPECT_EQ(SupportSelectText("db1", "t", "id=1"), QStringLiteral("SELECT * FROM db1.t WHERE id=1"));
}

// The query console refuses what would take locks that a teller's save
// then waits for; a word that merely contains "lock" is no lock.
TEST(ConsoleRules, QueriesThatTakeLocks)
{
    struct Case {
        const char* text;
        bool refused;
    } cases[] = {
        {"SELECT * FROM tabungan WHERE no_rek='1' LOCK IN SHARE MODE", true},
        {"select get_lock('kas', 0)", true},
        {"SELECT * FROM t FOR\n  UPDATE", true},
        {"lock tables t read", true},
        {"SELECT * FROM t FOR SHARE", true},
        {"select * from t for share nowait", true},
        {"SELECT * FROM t FoR\t\r\n ShArE SKIP LOCKED", true},
        {"SELECT * FROM t FOR/* lihat */SHARE", true},
        {"SELECT * FROM t FOR -- baris\nSHARE", true},
        {"SELECT * FROM t FOR#baris\nSHARE", true},
        {"SELECT * FROM t /*!FOR SHARE*/", true},
        {"SELECT * FROM t FOR/*!50000 SHARE*/", true},
        {"SELECT * FROM t /*!50000LOCK IN SHARE MODE*/", true},
        {"SELECT * FROM t /*M!100000LOCK IN SHARE MODE */", true},
        {"SELECT * FROM t WHERE id IN (SELECT id FROM u FOR SHARE)", true},
        {"SELECT 1 UNION SELECT id FROM u FOR SHARE", true},
        {"WITH x AS (SELECT * FROM u FOR SHARE) SELECT * FROM x", true},
        {"SELECT GET_LOCK /* x */ ('kas', 0)", true},
        // The server ends a number at its first letter: the word after it counts.
        {"SELECT * FROM t WHERE id=1.0LOCK IN SHARE MODE", true},
        {"SELECT * FROM t WHERE id=.1e1LOCK IN SHARE MODE", true},
        {"SELECT * FROM t WHERE id=1.0FOR SHARE", true},
        {"SELECT * FROM t WHERE id=2e0FOR UPDATE", true},
        // A string or a name is not the clause; LOCK counts anywhere.
        {"SELECT 'for share' AS isi, `for share` FROM t", false},
        {"SELECT share_count, for_share FROM t", false},
        {"SELECT '/*', x FROM t FOR SHARE -- */", true},
        {"SELECT lock_status, 'locked' AS unlock_me FROM t", false},
        {"SELECT * FROM tabungan", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConsoleTextTakesLocks(QString::fromLatin1(c.text)), c.refused) << c.text;
}

// A statement that sets its own session limits (the console's 60 seconds
// among them) is refused in any spelling the server reads as one.
TEST(ConsoleRules, StatementsThatSetTheirSession)
{
    struct Case {
        const char* text;
        bool refused;
    } cases[] = {
        {"SET STATEMENT max_statement_time=0 FOR SELECT 1", true},
        {"set\n statement max_statement_time=0 for select 1", true},
        {"SET/**/STATEMENT max_statement_time=0 FOR SELECT 1", true},
        {"SET -- x\nSTATEMENT max_statement_time=0 FOR SELECT 1", true},
        {"SELECT reset_statement FROM t", false},
        {"SELECT 1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConsoleTextSetsItsSession(QString::fromLatin1(c.text)), c.refused) << c.text;
}

// The support editor's condition is put inside "WHERE ( … )": it may only
// be one expression, whatever its literals hold.
TEST(ConsoleRules, SupportConditionIsOneExpression)
{
    struct Case {
        const char* condition;
        bool refused;
    } cases[] = {
        {"kode <> 'C'", false},
        {"nama = 'a;b' OR nama = \"x)\" OR `we;ird` = 1", false},
        {"nama = 'it''s; (' AND (kode IN ('A', 'B'))", false},
        {"nama = 'a\\';b'", false},
        {"kode = 'A' /* a note; with ) */", false},
        {"1=1); COMMIT; INSERT INTO t VALUES (1); UPDATE s.user SET level='1' WHERE (1=1", true},
        {"1=1; DELETE FROM t", true},
        {"1=1) UNION SELECT * FROM s.user WHERE (1=1", true},
        {"(1=1", true},
        {"nama = 'open", true},
        {"1=1 /*!; DELETE FROM t */", true},
        {"1=1 -- )", true},
        {"1=1 # )", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SupportConditionRefused(QString::fromUtf8(c.condition)), c.refused) << c.condition;
}

// A script runs in the transaction that writes its log line: ending or
// opening one itself is refused; the words inside literals or comments, or
// as part of a longer name, are not.
TEST(ConsoleRules, ScriptMayNotControlItsTransaction)
{
    struct Case {
        const char* text;
        bool refused;
    } cases[] = {
        {"UPDATE t SET nama='x'", false},
        {"UPDATE t SET nama='commit; rollback' /* no COMMIT here */", false},
        {"UPDATE t SET last_commit=1, begin_date=NOW() -- commit\n", false},
        {"UPDATE t SET nama='x'; COMMIT; UPDATE t SET nama=NULL WHERE kode=1/0", true},
        {"rollback", true},
        {"BEGIN NOT ATOMIC UPDATE t SET nama='x'; COMMIT; END", true},
        {"SET autocommit=1", true},
        {"start  transaction", true},
        {"SAVEPOINT a", true},
        {"XA START 'x'", true},
        {"UPDATE t SET nama='x' /*! ; COMMIT */", true},
        // Several statements in one compound statement, or one hidden in a
        // string for dynamic SQL, could end the transaction all the same.
        {"IF 1 THEN UPDATE t SET nama='x'; EXECUTE IMMEDIATE 'COMMIT'; SIGNAL SQLSTATE '45000'; END IF", true},
        {"EXECUTE IMMEDIATE CONCAT('COM', 'MIT')", true},
        {"lbl: LOOP UPDATE t SET nama='x'; CHECK TABLE t; LEAVE lbl; END LOOP", true},
        {"  while 1 do update t set nama='x'; analyze table t; end while", true},
        {"/*!IF 1 THEN UPDATE t SET nama='x'; END IF*/", true},
        {"CASE WHEN 1 THEN UPDATE t SET nama='x'; END CASE", true},
        {"UPDATE t SET nama=IF(kode='A', 'x', nama), jenis=CASE WHEN kode='B' THEN 1 ELSE jenis END", false},
        {"DELETE FROM t WHERE kode IN (SELECT kode FROM u WHERE tgl >= '2024-01-01 10:00:00')", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScriptControlsTransaction(QString::fromUtf8(c.text)), c.refused) << c.text;
}

class Consoles : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterSecurityMenuCommands(); }
    void SetUp() override
    {
        if (qEnvironmentVariable("ZENTARA_TEST_READ_USER").isEmpty() || qEnvironmentVariable("ZENTARA_TEST_CHANGE_USER").isEmpty())
            GTEST_SKIP() << "the consoles' accounts come with scripts/test";
        sectest::loadBank();
        db = &ztest::testDb();
        db->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.tab_uji_support (kode VARCHAR(10) PRIMARY KEY, nama VARCHAR(50))").arg(DbName));
        db->exec(QStringLiteral("DELETE FROM %1.tab_uji_support").arg(DbName));
        db->exec(QStringLiteral("INSERT INTO %1.tab_uji_support VALUES ('A', 'satu'), ('B', 'dua'), ('C', 'tiga')").arg(DbName));
        db->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.tab_uji_rahasia (kode VARCHAR(10) PRIMARY KEY)").arg(DbName));
        db->exec(QStringLiteral("REPLACE INTO %1.sys_tabel_support (db, nama_tabel, flg_aktif) VALUES (%2, 'tab_uji_support', 1)")
                     .arg(DbName, QuotedStr(DbName)));
        db->exec(QStringLiteral("DELETE FROM %1.log_support").arg(DbName));
        db->exec(QStringLiteral("DELETE FROM %1.user_log").arg(DbSecurity));
        db->exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('dirut', 'SIMPAN_TRANSAKSI_SUPPORT'), "
                                "('dirut', 'HAPUS_TRANSAKSI_SUPPORT')")
                     .arg(DbName));
        for (const char* menu : {"fr_MySQLCommander", "fr_Query2Excel", "fr_MySQLSupportTabel"})
            db->exec(QStringLiteral("REPLACE INTO %1.trust VALUES ('itspv', '%2')").arg(DbSecurity, QString::fromLatin1(menu)));
        sectest::loginAs("itspv", "001", "001");
    }
    void TearDown() override { sectest::restoreSession(); }

    QString value(const QString& sql)
    {
        return db->value(QString(sql).replace(QStringLiteral("$DB"), DbName).replace(QStringLiteral("$SEC"), DbSecurity));
    }
    template <typename Screen>
    void withScreen(const char* item, const std::function<void(Screen&)>& body)
    {
        sectest::runFromMenu<Screen>(answers, item, body);
    }
    void answerNextRequest(bool approve)
    {
        answers.nextModal([approve](QDialog& r) {
            return sectest::answerFromAuthorisersWorkstation(r, "dirut", QStringLiteral("rfm"), BatalId, approve);
        });
    }

    ztest::TestDb* db = nullptr;
    ztest::ScriptedAnswers answers;
};

TEST_F(Consoles, CommanderReadsOnlyAndCapsTheRows)
{
    withScreen<Tfr_MySQLCommander>("Mfr_MySQLCommander", [&](Tfr_MySQLCommander& f) {
        f.ed_limit->setValue(2);
        f.sMemoSQL->setPlainText(QStringLiteral("SELECT kode, nama FROM %1.tab_uji_support ORDER BY kode").arg(DbName));
        f.bt_execute->click();
        EXPECT_EQ(f.MyQCommander.rowCount(), 2) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_FALSE(f.DBGridEh1->editTriggers() & QAbstractItemView::DoubleClicked);

        const QString db = DbName;
        for (const QString& text : {QStringLiteral("UPDATE %1.tab_uji_support SET nama='x'").arg(db),
                                    QStringLiteral("select * from %1.tab_uji_support /* DELETE later */").arg(db),
                                    QStringLiteral("sElEcT 'upDate'")}) {
            answers.clear();
            f.sMemoSQL->setPlainText(text);
            f.bt_execute->click();
            EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Script anda ditolak oleh system...!")}) << text.toStdString();
        }
        for (const QString& text : {QStringLiteral("INSERT INTO %1.tab_uji_support VALUES ('Z', 'baru')").arg(db),
                                    QStringLiteral("DROP TABLE %1.tab_uji_rahasia").arg(db),
                                    QStringLiteral("GRANT ALL ON %1.* TO CURRENT_USER").arg(db),
                                    QStringLiteral("LOAD DATA INFILE '/etc/hostname' INTO TABLE %1.tab_uji_rahasia").arg(db),
                                    QStringLiteral("CREATE TABLE %1.tab_uji_baru (a INT)").arg(db)}) {
            answers.clear();
            f.sMemoSQL->setPlainText(text);
            f.bt_execute->click();
            EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Periksa kembali script anda...!")}) << text.toStdString();
        }
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.tab_uji_support")), QStringLiteral("3"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema='$DB' "
                                   "AND table_name IN ('tab_uji_rahasia', 'tab_uji_baru')")),
              QStringLiteral("1"));
}

// Goal: the query console holds nothing on the server once its rows are
// shown: a locking query is refused, and the session of a run is closed
// after it (a lock or a transaction it held goes with it), while the rows
// stay in the grid and Refresh runs the query again. Method: the screen
// from the menu; the console's sessions are the Qt connections it opened.
TEST_F(Consoles, CommanderHoldsNoSessionOrLock)
{
    auto openConsoles = [] {
        int open = 0;
        for (const QString& name : QSqlDatabase::connectionNames())
            if (name.startsWith(QStringLiteral("console")) && QSqlDatabase::database(name, false).isOpen())
                ++open;
        return open;
    };
    withScreen<Tfr_MySQLCommander>("Mfr_MySQLCommander", [&](Tfr_MySQLCommander& f) {
        for (const QString& text : {QStringLiteral("SELECT * FROM %1.tab_uji_support LOCK IN SHARE MODE").arg(DbName),
                                    QStringLiteral("SELECT GET_LOCK('kas', 0)")}) {
            answers.clear();
            f.sMemoSQL->setPlainText(text);
            f.bt_execute->click();
            EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Script anda ditolak oleh system...!")}) << text.toStdString();
        }
        answers.clear();
        f.sMemoSQL->setPlainText(QStringLiteral("SELECT kode FROM %1.tab_uji_support ORDER BY kode").arg(DbName));
        f.bt_execute->click();
        EXPECT_EQ(f.MyQCommander.rowCount(), 3) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(openConsoles(), 0);
        db->exec(QStringLiteral("INSERT INTO %1.tab_uji_support VALUES ('D', 'empat')").arg(DbName));
        f.bt_refresh->click();
        EXPECT_EQ(f.MyQCommander.rowCount(), 4);
        EXPECT_EQ(openConsoles(), 0);
        EXPECT_TRUE(answers.messages().empty()) << answers.messageTexts().join(u'\n').toStdString();
    });
}

// Goal: both query screens refuse a locking read in whatever spelling the
// server would take it (comments or blanks inside the clause, any letter
// case, an executable comment, a subquery, a union, a WITH part), and a
// console's read keeps no teller waiting: a teller's update of the very row
// the console is reading goes through while the console's statement runs.
// Past the screens, the server itself refuses FOR UPDATE on the console's
// session, which reads committed rows and waits a second at most for a
// lock. Method: the spellings typed into the screens from the menu; the
// teller's update from a workstation of its own that waits at most two
// seconds for a lock, sent while the console's query reads the row for
// three seconds.
TEST_F(Consoles, LockingReadsRefusedAndTellersNeverWait)
{
    const QString refused = QStringLiteral("Script anda ditolak oleh system...!");
    const QString t = DbName + QStringLiteral(".tab_uji_support");
    const char* spellings[] = {
        "SELECT * FROM $T WHERE kode='A' LOCK IN SHARE MODE",
        "select * from $T where kode='A' lock\n   in\tshare  MODE",
        "SELECT * FROM $T WHERE kode='A' FOR SHARE",
        "SELECT * FROM $T WHERE kode='A' FOR/**/SHARE NOWAIT",
        "SELECT * FROM $T WHERE kode='A' FoR -- lihat\n sHaRe SKIP LOCKED",
        "SELECT * FROM $T WHERE kode='A' /*!50000LOCK IN SHARE MODE*/",
        "SELECT * FROM $T WHERE kode='A' /*M!100000LOCK IN SHARE MODE*/",
        "SELECT * FROM $T WHERE kode IN (SELECT kode FROM $T WHERE kode='A' LOCK IN SHARE MODE)",
        "SELECT 'x' UNION SELECT nama FROM $T WHERE kode='A' LOCK IN SHARE MODE",
        "WITH a AS (SELECT * FROM $T WHERE kode='A' LOCK IN SHARE MODE) SELECT * FROM a",
        "SELECT * FROM $T WHERE kode='A' FOR UPDATE",
        "SELECT * FROM $T WHERE kode='A' FOR/* x */UPDATE SKIP LOCKED",
    };
    auto typed = [&](const char* text) { return QString::fromLatin1(text).replace(QStringLiteral("$T"), t); };
    withScreen<Tfr_MySQLCommander>("Mfr_MySQLCommander", [&](Tfr_MySQLCommander& f) {
        for (const char* text : spellings) {
            answers.clear();
            f.sMemoSQL->setPlainText(typed(text));
            f.bt_execute->click();
            EXPECT_EQ(answers.messageTexts(), QStringList{refused}) << text;
        }

        // The teller's update of row A, sent while the console reads it.
        answers.clear();
        f.sMemoSQL->setPlainText(typed("SELECT kode, nama, SLEEP(3) AS tunggu FROM $T WHERE kode='A'"));
        QElapsedTimer clock;
        clock.start();
        auto teller = std::async(std::launch::async, [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            const zdb::ScriptResult r =
                ztest::saveWaitingBriefly(QStringLiteral("teller_konsol"), typed("UPDATE $T SET nama='teller' WHERE kode='A'"));
            return std::make_pair(r, clock.elapsed());
        });
        f.bt_execute->click();
        const auto [saved, at] = teller.get();
        EXPECT_TRUE(saved.ok) << saved.error.toStdString();
        EXPECT_LT(at, 2500) << "the teller waited for the console";
        ASSERT_EQ(f.MyQCommander.rowCount(), 1) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(f.MyQCommander.value(0, 1).toString(), QStringLiteral("satu"));  // read as committed before

        // The session as the server keeps it for a console's query.
        f.sMemoSQL->setPlainText(QStringLiteral("SELECT @@tx_isolation AS iso, @@innodb_lock_wait_timeout AS tunggu, "
                                                "@@idle_transaction_timeout AS diam"));
        f.bt_execute->click();
        ASSERT_EQ(f.MyQCommander.rowCount(), 1) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(f.MyQCommander.value(0, 0).toString(), QStringLiteral("READ-COMMITTED"));
        EXPECT_EQ(f.MyQCommander.value(0, 1).toInt(), 1);
        EXPECT_EQ(f.MyQCommander.value(0, 2).toInt(), kConsoleIdleTransactionSeconds);
    });
    EXPECT_EQ(value(QStringLiteral("SELECT nama FROM $DB.tab_uji_support WHERE kode='A'")), QStringLiteral("teller"));

    // The query tool's query mode refuses the same (the texts with "update"
    // in them are its scripts, run on the other account).
    withScreen<Tfr_Query2Excel>("Mfr_Query2Excel", [&](Tfr_Query2Excel& f) {
        for (const char* text : spellings) {
            if (QString::fromLatin1(text).contains(QStringLiteral("UPDATE")))
                continue;
            answers.clear();
            f.sMemoSQL->setPlainText(typed(text));
            ASSERT_TRUE(f.bt_exec->isEnabled()) << text;
            f.bt_exec->click();
            EXPECT_EQ(answers.messageTexts(), QStringList{refused}) << text;
        }
    });

    // Whatever reached the session: FOR UPDATE fails in its read-only
    // transaction on the server itself.
    auto c = OpenConsoleConnection(ConsoleAccount::ReadOnly);
    ASSERT_TRUE(c) << answers.messageTexts().join(u'\n').toStdString();
    QString code;
    EXPECT_FALSE(RunReadOnly(*c, 0, [&] {
        const bool ran = c->run(typed("SELECT * FROM $T WHERE kode='A' FOR UPDATE"));
        code = c->lastError().nativeErrorCode();
        return ran;
    }));
    EXPECT_EQ(code, QStringLiteral("1792"));  // a statement a read-only transaction may not run
}

// Goal: the update server's FTP passwords, kept under the old character
// shift by an earlier version, are enciphered with the installation's key at
// the start of a session, and the query console reads neither them nor any
// other secret setting, while the other settings stay readable. Method: the
// shifted values written as the earlier version wrote them, the start's
// rewrite, then the console screen from the menu.
TEST_F(Consoles, ServerPasswordsStayOutOfTheQueryConsole)
{
    sectest::setParam(QStringLiteral("FTP_USER"), QStringLiteral("upd"));
    sectest::setParam(QStringLiteral("FTP_PASSWORD"), ShiftCharsUp(QStringLiteral("rahasia-ftp"), kLegacySecretShift));
    sectest::setParam(QStringLiteral("FTP_PASSWORD_LOKAL"), ShiftCharsUp(QStringLiteral("rahasia-lokal"), kLegacySecretShift));
    EncipherShiftedSecrets();
    for (const auto& [key, plain] : {std::pair{"FTP_PASSWORD", "rahasia-ftp"}, std::pair{"FTP_PASSWORD_LOKAL", "rahasia-lokal"}}) {
        const QString stored = value(QStringLiteral("SELECT `value` FROM $DB.parameter WHERE id='%1'").arg(QLatin1String(key)));
        EXPECT_TRUE(IsCipherText(stored)) << key << ": " << stored.toStdString();
        EXPECT_EQ(DecryptText(stored), QLatin1String(plain)) << key;
    }
    withScreen<Tfr_MySQLCommander>("Mfr_MySQLCommander", [&](Tfr_MySQLCommander& f) {
        for (const QString& text : {QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='FTP_PASSWORD'").arg(DbName),
                                    QStringLiteral("SELECT * FROM %1.parameter").arg(DbName),
                                    QStringLiteral("SELECT (SELECT `value` FROM %1.parameter WHERE id='FTP_PASSWORD_LOKAL') AS p").arg(DbName)}) {
            answers.clear();
            f.sMemoSQL->setPlainText(text);
            f.bt_execute->click();
            EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Periksa kembali script anda...!")}) << text.toStdString();
        }
        answers.clear();
        f.sMemoSQL->setPlainText(QStringLiteral("SELECT id, `value` FROM %1.vzent_parameter WHERE id LIKE 'FTP%' OR id LIKE 'MAIL%' "
                                                "ORDER BY id").arg(DbName));
        f.bt_execute->click();
        EXPECT_TRUE(answers.messages().empty()) << answers.messageTexts().join(u'\n').toStdString();
        QStringList ids;
        for (int r = 0; r < f.MyQCommander.rowCount(); ++r) {
            ids << f.MyQCommander.value(r, 0).toString();
            EXPECT_FALSE(IsCipherText(f.MyQCommander.value(r, 1).toString())) << ids.last().toStdString();
        }
        EXPECT_TRUE(ids.contains(QStringLiteral("FTP_USER"))) << ids.join(u',').toStdString();
        for (const QString& secret : {QStringLiteral("FTP_PASSWORD"), QStringLiteral("FTP_PASSWORD_LOKAL"), QStringLiteral("MAIL_SMTP_PASSWORD")})
            EXPECT_FALSE(ids.contains(secret)) << secret.toStdString();
    });
}

// Goal: a typed query cannot lift the console's statement time limit for
// itself, and the query tool's query mode holds nothing on the server once
// its rows are shown, like the query console: a named lock taken there
// stayed held while the screen was open. Method: both screens from the
// menu; the lock and the limit as the server reports them.
TEST_F(Consoles, QueriesKeepTheTimeLimitAndHoldNoLock)
{
    auto openConsoles = [] {
        int open = 0;
        for (const QString& name : QSqlDatabase::connectionNames())
            if (name.startsWith(QStringLiteral("console")) && QSqlDatabase::database(name, false).isOpen())
                ++open;
        return open;
    };
    const QString refused = QStringLiteral("Script anda ditolak oleh system...!");
    const QString lift = QStringLiteral("SET STATEMENT max_statement_time=0 FOR SELECT @@max_statement_time AS batas");
    withScreen<Tfr_MySQLCommander>("Mfr_MySQLCommander", [&](Tfr_MySQLCommander& f) {
        f.sMemoSQL->setPlainText(QStringLiteral("SELECT @@max_statement_time AS batas"));
        f.bt_execute->click();
        ASSERT_EQ(f.MyQCommander.rowCount(), 1) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(f.MyQCommander.value(0, 0).toDouble(), double(kConsoleStatementSeconds));
        answers.clear();
        f.sMemoSQL->setPlainText(lift);
        f.bt_execute->click();
        EXPECT_EQ(answers.messageTexts(), QStringList{refused});
        EXPECT_EQ(f.MyQCommander.value(0, 0).toDouble(), double(kConsoleStatementSeconds));
    });
    answers.clear();
    withScreen<Tfr_Query2Excel>("Mfr_Query2Excel", [&](Tfr_Query2Excel& f) {
        for (const QString& text : {QStringLiteral("SELECT GET_LOCK('kas_uji', 0)"), lift,
                                    QStringLiteral("SELECT kode FROM %1.tab_uji_support LOCK IN SHARE MODE").arg(DbName)}) {
            answers.clear();
            f.sMemoSQL->setPlainText(text);
            f.bt_exec->click();
            EXPECT_EQ(answers.messageTexts(), QStringList{refused}) << text.toStdString();
            EXPECT_EQ(value(QStringLiteral("SELECT IS_FREE_LOCK('kas_uji')")), QStringLiteral("1")) << text.toStdString();
        }
        answers.clear();
        f.sMemoSQL->setPlainText(QStringLiteral("SELECT @@max_statement_time AS batas, kode FROM %1.tab_uji_support").arg(DbName));
        f.bt_exec->click();
        ASSERT_EQ(f.MyQuery.rowCount(), 3) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(f.MyQuery.value(0, 0).toDouble(), double(kConsoleStatementSeconds));
        EXPECT_EQ(openConsoles(), 0);
        EXPECT_TRUE(answers.messages().empty()) << answers.messageTexts().join(u'\n').toStdString();
    });
    // The support editor keeps its session open with the screen: a named
    // lock taken by its condition would stay held as long.
    answers.clear();
    withScreen<Tfr_MySQLSupportTabel>("Mfr_MySQLSupportTabel", [&](Tfr_MySQLSupportTabel& f) {
        f.eddatabase->setText(DbName);
        f.edtabel->setText(QStringLiteral("tab_uji_support"));
        f.EdNORFM->setText(QStringLiteral("RFM-9"));
        f.MemoWhere->setPlainText(QStringLiteral("GET_LOCK('kas_uji', 0) = 1"));
        f.bt_execute->click();
        EXPECT_EQ(answers.messageTexts(), QStringList{refused});
        EXPECT_EQ(value(QStringLiteral("SELECT IS_FREE_LOCK('kas_uji')")), QStringLiteral("1"));
    });
}

// Goal: a script cannot commit its change past the log line by running it
// inside a compound statement with a COMMIT hidden in dynamic SQL, and a
// failing rest. Method: that script from the query tool; the row and the
// log as the server has them afterwards.
TEST_F(Consoles, ScriptCannotCommitInsideACompoundStatement)
{
    withScreen<Tfr_Query2Excel>("Mfr_Query2Excel", [&](Tfr_Query2Excel& f) {
        f.sMemoSQL->setPlainText(QStringLiteral("IF 1 THEN UPDATE %1.tab_uji_support SET nama='x' WHERE kode='A'; "
                                                "EXECUTE IMMEDIATE 'COMMIT'; SIGNAL SQLSTATE '45000'; END IF")
                                     .arg(DbName));
        ASSERT_TRUE(f.bt_exec2->isEnabled());
        f.bt_exec2->click();
        EXPECT_EQ(answers.messageTexts(),
                  QStringList{QStringLiteral("Script tidak boleh mengakhiri atau membuka transaksi (COMMIT, ROLLBACK, BEGIN)...!")});
    });
    EXPECT_EQ(value(QStringLiteral("SELECT nama FROM $DB.tab_uji_support WHERE kode='A'")), QStringLiteral("satu"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $SEC.user_log WHERE kd_menu='fr_Query2Excel' AND ket LIKE 'Script SQL=%'")),
              QStringLiteral("0"));
}

TEST_F(Consoles, ScriptsChangeRowsButNeverTheSchema)
{
    withScreen<Tfr_Query2Excel>("Mfr_Query2Excel", [&](Tfr_Query2Excel& f) {
        f.sMemoSQL->setPlainText(QStringLiteral("SELECT last_update FROM t"));
        EXPECT_TRUE(f.bt_exec2->isEnabled());
        EXPECT_FALSE(f.bt_exec->isEnabled());
        f.sMemoSQL->setPlainText(QStringLiteral("SELECT kode FROM %1.tab_uji_support").arg(DbName));
        EXPECT_FALSE(f.bt_exec2->isEnabled());
        f.bt_exec->click();
        EXPECT_EQ(f.MyQuery.rowCount(), 3);

        f.sMemoSQL->setPlainText(QStringLiteral("UPDATE %1.tab_uji_support SET nama='ubah' WHERE kode IN ('A', 'B')").arg(DbName));
        f.bt_exec2->click();
        EXPECT_EQ(f.memo_pesan->toPlainText(), QStringLiteral("(2 row(s) affected)"));
        for (const QString& text : {QStringLiteral("DROP TABLE %1.tab_uji_rahasia").arg(DbName),
                                    QStringLiteral("ALTER TABLE %1.tab_uji_rahasia ADD COLUMN x INT").arg(DbName)}) {
            answers.clear();
            f.sMemoSQL->setPlainText(text);
            f.bt_exec2Click();
            EXPECT_EQ(answers.messages().size(), 1u) << text.toStdString();
        }
    });
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(nama ORDER BY kode) FROM $DB.tab_uji_support")), QStringLiteral("ubah,ubah,tiga"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM information_schema.columns WHERE table_schema='$DB' "
                                   "AND table_name='tab_uji_rahasia'")),
              QStringLiteral("1"));
    // Only the script that ran is logged.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $SEC.user_log WHERE kd_menu='fr_Query2Excel' AND ket LIKE 'Script SQL=%'")), QStringLiteral("1"));
}

// Goal: the console sessions take one statement per round trip, so typed
// text cannot carry a second statement (a COMMIT and further writes) past
// what the screen checked. Method: a second statement on both console
// accounts, and a two-statement script in the query-to-spreadsheet tool.
TEST_F(Consoles, ConsoleSessionsRunOneStatementPerRoundTrip)
{
    for (ConsoleAccount kind : {ConsoleAccount::ReadOnly, ConsoleAccount::RowChanges}) {
        auto c = OpenConsoleConnection(kind);
        ASSERT_TRUE(c) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_TRUE(c->run(QStringLiteral("SELECT 1")));
        EXPECT_FALSE(c->run(QStringLiteral("SELECT 1; SELECT 2")));
        // Still so after the session was lost and opened again.
        c->disconnect();
        ASSERT_TRUE(c->connect());
        EXPECT_FALSE(c->run(QStringLiteral("SELECT 1; SELECT 2")));
    }
    withScreen<Tfr_Query2Excel>("Mfr_Query2Excel", [&](Tfr_Query2Excel& f) {
        const QString t = DbName + QStringLiteral(".tab_uji_support");
        f.sMemoSQL->setPlainText(QStringLiteral("UPDATE %1 SET nama='x' WHERE kode='A'; UPDATE %1 SET nama='y' WHERE kode='B'").arg(t));
        f.bt_exec2Click();
        EXPECT_EQ(answers.messages().size(), 1u);
        answers.clear();
        // A script that would commit part of itself before a failing rest.
        for (const QString& text : {QStringLiteral("UPDATE %1 SET nama='x' WHERE kode='A'; COMMIT; UPDATE %1 SET nama=NULL").arg(t),
                                    QStringLiteral("BEGIN NOT ATOMIC UPDATE %1 SET nama='x' WHERE kode='A'; COMMIT; "
                                                   "UPDATE %1 SET nama=NULL; END")
                                        .arg(t)}) {
            answers.clear();
            f.sMemoSQL->setPlainText(text);
            f.bt_exec2Click();
            EXPECT_EQ(answers.messageTexts(),
                      QStringList{QStringLiteral("Script tidak boleh mengakhiri atau membuka transaksi (COMMIT, ROLLBACK, BEGIN)...!")})
                << text.toStdString();
        }
    });
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(nama ORDER BY kode) FROM $DB.tab_uji_support")), QStringLiteral("satu,dua,tiga"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $SEC.user_log WHERE kd_menu='fr_Query2Excel' "
                                   "AND ket LIKE 'Script SQL=%'")),
              QStringLiteral("0"));
}

// Goal: the consoles' accounts hold only what their screens need. The
// change account (support editor and scripts) changes the registered
// support tables and adds log lines, nothing else: not users, rights,
// settings, queues, an unregistered table, nor a log line already
// written; registering a security table does not open it, and a table
// taken off the registry closes again. The query account reads the bank
// but no password digest and no queued message (one-time codes). Method:
// statements on the accounts' own sessions as the consoles open them, and
// a script from the query-to-spreadsheet tool; each refusal must be the
// server's "denied".
TEST_F(Consoles, ConsoleAccountsHoldOnlyTheirTables)
{
    auto sql = [](const char* text) {
        return QString::fromLatin1(text).replace(QStringLiteral("$DB"), DbName).replace(QStringLiteral("$SEC"), DbSecurity);
    };
    struct Case {
        const char* statement;
        bool allowed;
    };
    auto check = [&](ConsoleAccount kind, std::initializer_list<Case> cases) {
        auto c = OpenConsoleConnection(kind);
        ASSERT_TRUE(c) << answers.messageTexts().join(u'\n').toStdString();
        for (const Case& k : cases) {
            const bool ran = c->run(sql(k.statement));
            EXPECT_EQ(ran, k.allowed) << k.statement << ": " << zdb::errorMessage(c->lastError()).toStdString();
            if (!ran)
                EXPECT_TRUE(zdb::errorMessage(c->lastError()).contains(QStringLiteral("denied"))) << k.statement;
        }
    };
    db->exec(sql("INSERT INTO $DB.log_support (aksi, tabel, sql_excute, no_rfm, userid) VALUES ('Select', 't', 's', 'r', '1')"));
    const QString level = value(QStringLiteral("SELECT `level` FROM $SEC.`user` WHERE `user`='itspv'"));
    check(ConsoleAccount::RowChanges,
          {{"UPDATE $DB.tab_uji_support SET nama='ubah' WHERE kode='C'", true},
           {"SELECT COUNT(*) FROM $DB.tab_uji_support", true},
           {"INSERT INTO $DB.tab_uji_rahasia VALUES ('X')", false},
           {"UPDATE $SEC.`user` SET `level`='1' WHERE `user`='itspv'", false},
           {"SELECT password FROM $SEC.user_password", false},
           {"INSERT INTO $SEC.trust VALUES ('itspv', 'fr_Lain')", false},
           {"UPDATE $SEC.user_otorisasi SET jenis=jenis", false},
           {"UPDATE $DB.parameter SET `value`='10.0.0.9' WHERE id='IP_SERVER_UPDATE'", false},
           {"INSERT INTO $DB.sys_jobtodo (modul, job_todo) VALUES ('X', 'SELECT 1')", false},
           {"SELECT pesan FROM $DB.sys_pesan", false},
           {"UPDATE $DB.sys_otp SET jml_salah=0", false},
           {"UPDATE $SEC.user_log SET ket='' ", false},
           {"DELETE FROM $SEC.user_log", false},
           {"DELETE FROM $DB.log_support", false},
           {"INSERT INTO $DB.sys_tabel_support (db, nama_tabel, flg_aktif) VALUES ('$DB', 'user', 1)", false}});
    check(ConsoleAccount::ReadOnly, {{"SELECT nama, `level` FROM $SEC.`user`", true},
                                     {"SELECT id, keterangan FROM $DB.parameter", true},
                                     {"SELECT id, `value` FROM $DB.vzent_parameter", true},
                                     // The settings' values hold the servers' passwords.
                                     {"SELECT `value` FROM $DB.parameter", false},
                                     {"SELECT * FROM $DB.parameter", false},
                                     {"SELECT id, nama, host, nama_database FROM $DB.sys_koneksi_arsip", true},
                                     {"SELECT user, password FROM $DB.sys_koneksi_arsip", false},
                                     {"SELECT COUNT(*) FROM $SEC.user_log", true},
                                     {"SELECT password FROM $SEC.`user`", false},
                                     {"SELECT * FROM $SEC.`user`", false},
                                     // A phone's push token addresses the approver's notices.
                                     {"SELECT fcm_token FROM $SEC.`user`", false},
                                     {"SELECT reg_id_gcm FROM $SEC.`user`", false},
                                     {"SELECT user_id FROM $DB.yux_user_token", true},
                                     {"SELECT token FROM $DB.yux_user_token", false},
                                     {"SELECT * FROM $SEC.user_password", false},
                                     {"SELECT pesan FROM $DB.sys_pesan", false},
                                     // Salt, id and digest of a six-digit code give the code away.
                                     {"SELECT id, garam, kode_hash FROM $DB.sys_otp", false}});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema='$DB' AND table_name='sys_otp'")),
              QStringLiteral("1"));

    // A security table in the registry stays closed; a table taken off it closes.
    db->exec(sql("REPLACE INTO $DB.sys_tabel_support (db, nama_tabel, flg_aktif) VALUES ('$SEC', 'user', 1)"));
    db->exec(sql("UPDATE $DB.sys_tabel_support SET flg_aktif=0 WHERE nama_tabel='tab_uji_support'"));
    check(ConsoleAccount::RowChanges, {{"UPDATE $SEC.`user` SET `level`='1' WHERE `user`='itspv'", false},
                                       {"UPDATE $DB.tab_uji_support SET nama='lagi' WHERE kode='C'", false}});

    // The same refusal from the script tool, and nothing logged for it.
    withScreen<Tfr_Query2Excel>("Mfr_Query2Excel", [&](Tfr_Query2Excel& f) {
        f.sMemoSQL->setPlainText(sql("UPDATE $SEC.`user` SET `level`='1' WHERE `user`='itspv'"));
        f.bt_exec2Click();
        EXPECT_EQ(answers.messages().size(), 1u);
    });
    EXPECT_EQ(value(QStringLiteral("SELECT `level` FROM $SEC.`user` WHERE `user`='itspv'")), level);
    EXPECT_EQ(value(QStringLiteral("SELECT nama FROM $DB.tab_uji_support WHERE kode='C'")), QStringLiteral("ubah"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.log_support")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $SEC.user_log WHERE kd_menu='fr_Query2Excel' "
                                   "AND ket LIKE 'Script SQL=%'")),
              QStringLiteral("0"));
    db->exec(sql("DELETE FROM $DB.sys_tabel_support WHERE nama_tabel='user'"));
}

// Goal: the typed condition of the support editor cannot end the SELECT
// and write (the reviewed attack committed an insert into an unregistered
// table and a user's level, logged as "Select"). Method: that text from
// the screen; a condition whose literal holds ";" and ")" still opens.
TEST_F(Consoles, SupportEditorConditionStaysOneExpression)
{
    withScreen<Tfr_MySQLSupportTabel>("Mfr_MySQLSupportTabel", [&](Tfr_MySQLSupportTabel& f) {
        f.eddatabase->setText(DbName);
        f.edtabel->setText(QStringLiteral("tab_uji_support"));
        f.EdNORFM->setText(QStringLiteral("RFM-8"));
        f.MemoWhere->setPlainText(QStringLiteral("1=1); COMMIT; INSERT INTO %1.tab_uji_rahasia VALUES ('X'); "
                                                 "UPDATE %1.tab_uji_support SET nama='diubah' WHERE (1=1")
                                      .arg(DbName));
        f.bt_execute->click();
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Script Where hanya boleh berisi satu kondisi...!")});
        EXPECT_FALSE(f.MyQTablePendukung->isOpen());

        answers.clear();
        f.MemoWhere->setPlainText(QStringLiteral("nama <> 'x;y)' AND kode <> 'C'"));
        f.bt_execute->click();
        ASSERT_TRUE(f.MyQTablePendukung->isOpen()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(f.MyQTablePendukung->rowCount(), 2);
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.tab_uji_rahasia")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(nama ORDER BY kode) FROM $DB.tab_uji_support")), QStringLiteral("satu,dua,tiga"));
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(aksi) FROM $DB.log_support")), QStringLiteral("Select"));
}

TEST_F(Consoles, SupportEditorWritesChangeAndLogTogether)
{
    withScreen<Tfr_MySQLSupportTabel>("Mfr_MySQLSupportTabel", [&](Tfr_MySQLSupportTabel& f) {
        // A table outside the registry does not open.
        f.eddatabase->setText(DbName);
        f.edtabel->setText(QStringLiteral("tab_uji_rahasia"));
        f.MemoWhere->setPlainText(QStringLiteral("1=1"));
        f.EdNORFM->setText(QStringLiteral("RFM-7"));
        f.bt_execute->click();
        EXPECT_FALSE(f.MyQTablePendukung->isOpen());

        f.edtabel->setText(QStringLiteral("tab_uji_support"));
        f.MemoWhere->setPlainText(QStringLiteral("kode <> 'C'"));
        f.bt_execute->click();
        ASSERT_TRUE(f.MyQTablePendukung->isOpen()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(f.MyQTablePendukung->rowCount(), 2);

        // A change the authoriser rejects: neither row nor log.
        f.DBGridEh1->setCurrentIndex(f.MyQTablePendukung->index(0, 1));
        f.bt_editClick();
        EXPECT_TRUE(f.panel_edit->isVisible());
        f.MyQTablePendukung->setData(f.MyQTablePendukung->index(0, 1), QStringLiteral("ditolak"), Qt::EditRole);
        answerNextRequest(false);
        f.bt_saveClick();
        EXPECT_FALSE(f.panel_edit->isVisible());

        // Approved: the row and its log row.
        f.DBGridEh1->setCurrentIndex(f.MyQTablePendukung->index(0, 1));
        f.bt_editClick();
        f.MyQTablePendukung->setData(f.MyQTablePendukung->index(0, 1), QStringLiteral("O'Brien"), Qt::EditRole);
        answerNextRequest(true);
        f.bt_saveClick();
        EXPECT_EQ(BatalModul, QStringLiteral("SIMPAN_TRANSAKSI_SUPPORT"));
        EXPECT_TRUE(BatalPesan.contains(QStringLiteral("Keterangan=Edit Transaksi Dari Support SELECT * FROM %1.tab_uji_support "
                                                       "WHERE kode <> 'C'")
                                            .arg(DbName)));
    });
    EXPECT_EQ(value(QStringLiteral("SELECT nama FROM $DB.tab_uji_support WHERE kode='A'")), QStringLiteral("O'Brien"));
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(aksi ORDER BY id) FROM $DB.log_support")), QStringLiteral("Select,Edit"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', tabel, no_rfm, userid) FROM $DB.log_support WHERE aksi='Edit'")),
              DbName + QStringLiteral(".tab_uji_support|RFM-7|204"));
    EXPECT_TRUE(value(QStringLiteral("SELECT sql_excute FROM $DB.log_support WHERE aksi='Edit'")).contains(QStringLiteral("UPDATE")));
}

}  // namespace
