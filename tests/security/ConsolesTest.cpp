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
#include "security/SecurityMenu.h"
#include "security/rules/ConsoleRules.h"
#include "tests/security/SecurityFixture.h"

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
