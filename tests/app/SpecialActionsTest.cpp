// Goal: the year-end cancellation removes the "CLS" journal of one branch
// and date, heads and lines together, and nothing else; offers only branch
// offices; says when there was nothing to cancel; and a delete the server
// refuses leaves the journal whole and no success message. The idle
// connection sweep kills only the program's account on the main schema
// after more than 3000 seconds idle. Method: journals written into the
// ledger tables of the test bank, the commands run as the menu runs them
// with their pickers answered from a script; the sweep's rule as a table of
// process-list lines, the sweep itself against the server's own list.
#include "app/AppMenuCommands.h"
#include "app/SpecialActions.h"
#include "core/DataModule.h"
#include "core/GetTglTransaksi.h"
#include "core/MenuCommands.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "security/GetKodeKantor.h"
#include "tests/app/MenuFixture.h"

#include <QDeadlineTimer>
#include <QThread>

namespace {

TEST(IdleConnections, OnlyTheProgramsLongIdleConnectionsOnItsSchema)
{
    const QString schema = QStringLiteral("zentara_bank");
    const QList<ServerProcess> processes{
        {11, QStringLiteral("zentara"), QStringLiteral("zentara_bank"), 3001},   // killed
        {12, QStringLiteral(" zentara "), QStringLiteral("ZENTARA_BANK"), 9000},  // killed: trimmed, any case of schema
        {13, QStringLiteral("zentara"), QStringLiteral("zentara_bank"), 3000},   // not more than 3000 seconds
        {14, QStringLiteral("zentara"), QStringLiteral("zentara_bank"), 0},      // the user's own, busy
        {15, QStringLiteral("zentara"), QStringLiteral("zentara_report"), 9000}, // another schema
        {16, QStringLiteral("zentara"), QString(), 9000},                        // no schema
        {17, QStringLiteral("root"), QStringLiteral("zentara_bank"), 9000},      // another account
        {18, QStringLiteral("ZENTARA"), QStringLiteral("zentara_bank"), 9000},   // the account as written only
    };
    EXPECT_EQ(IdleConnectionsToKill(processes, QStringLiteral("zentara"), schema), (QList<qint64>{11, 12}));
    EXPECT_TRUE(IdleConnectionsToKill(processes, QString(), schema).isEmpty());
}

class SpecialActions : public menutest::MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        RegisterAppMenuCommands();
        sectest::loginAs("kasir", "001", "001");
        grant("kasir", {"fr_BatalProsesTutupTahun", "fr_ClearSleepUser"});
        db->exec(QStringLiteral("DELETE FROM %1.transaksi_detail").arg(DbName));
        db->exec(QStringLiteral("DELETE FROM %1.transaksi_master").arg(DbName));
        // Closing journals: branch 001 on 31 Dec (two heads), branch 010 on
        // the same day, branch 001 a year earlier, and an ordinary journal.
        db->exec(QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, tgl_trans, kode_kantor) VALUES "
                                "(1, 'CLS', '2024-12-31', '001'), (2, 'CLS', '2024-12-31', '001'), (3, 'CLS', '2024-12-31', '010'), "
                                "(4, 'CLS', '2023-12-31', '001'), (5, 'JU', '2024-12-31', '001')").arg(DbName));
        db->exec(QStringLiteral("INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES "
                                "(11, 1, '401', 100, 0), (12, 1, '301', 0, 100), (21, 2, '501', 0, 50), (22, 2, '301', 50, 0), "
                                "(31, 3, '401', 70, 0), (32, 3, '301', 0, 70), (41, 4, '401', 90, 0), (42, 4, '301', 0, 90), "
                                "(51, 5, '101', 10, 0), (52, 5, '401', 0, 10)").arg(DbName));
        SystemDate = QDate(2024, 12, 15);
    }
    void TearDown() override
    {
        db->exec(QStringLiteral("DROP TRIGGER IF EXISTS %1.zt_refuse_jurnal").arg(DbName));
        MenuTest::TearDown();
    }
    // The office picker: the offices offered, then `office` chosen (or
    // cancelled when empty); the date dialog: its proposal, then confirmed.
    void answerPickers(const QString& office, bool confirmDate = true)
    {
        answers.nextModal([this, office](QDialog& d) {
            auto& picker = static_cast<Tfr_GetKodeKantor&>(d);
            offered.clear();
            for (int i = 0; i < picker.kd_kantor->count(); ++i)
                offered << picker.kd_kantor->itemText(i);
            if (office.isEmpty()) {
                sectest::click(d, "bt_batal");
                return d.result();
            }
            picker.kd_kantor->setCurrentIndex(picker.kd_kantor->findText(office, Qt::MatchStartsWith));
            sectest::click(d, "bt_ok");
            return d.result();
        });
        answers.nextModal([this, confirmDate](QDialog& d) {
            auto& dialog = static_cast<Tfr_GetTglTransaksi&>(d);
            proposed = dialog.tgl1->date();
            sectest::click(d, confirmDate ? "bt_ok" : "bt_cancel");
            return d.result();
        });
    }
    QString journal()
    {
        return db->value(QStringLiteral("SELECT GROUP_CONCAT(trans_id ORDER BY trans_id) FROM %1.transaksi_master").arg(DbName)) + u'|'
            + db->value(QStringLiteral("SELECT GROUP_CONCAT(trans_id ORDER BY trans_id) FROM %1.transaksi_detail").arg(DbName));
    }

    QStringList offered;
    QDate proposed;
};

}  // namespace

TEST_F(SpecialActions, YearEndCancellationRemovesOneBranchAndDateWhole)
{
    answerPickers(QStringLiteral("001"));
    RunMenuCommand(QStringLiteral("Mfr_BatalProsesTutupTahun"), QStringLiteral("Pembatalan Tutup Transaksi Tahun Berjalan"));
    EXPECT_EQ(offered, (QStringList{"001 - KANTOR PUSAT", "010 - CABANG SEPULUH"}));  // no cash office
    EXPECT_EQ(proposed, QDate(2024, 12, 31));  // the last day of the business date's month
    EXPECT_EQ(answers.messageTexts(), QStringList{"Proses Tutup Transaksi Tahun Berjalan sudah dibatalkan!"});
    EXPECT_EQ(journal(), QStringLiteral("3,4,5|31,32,41,42,51,52"));

    // Again: nothing left to cancel.
    answers.clear();
    answerPickers(QStringLiteral("001"));
    RunMenuCommand(QStringLiteral("Mfr_BatalProsesTutupTahun"), QStringLiteral("Pembatalan Tutup Transaksi Tahun Berjalan"));
    EXPECT_EQ(answers.messageTexts(), QStringList{"Proses Tutup Transaksi Tahun Berjalan belum pernah dijalankan...!"});
    EXPECT_EQ(db->value(QStringLiteral("SELECT nm_menu FROM %1.menu WHERE kd_menu='fr_BatalProsesTutupTahun'").arg(DbName)),
              QStringLiteral("Proses Pembatalan Tutup Transaksi Tahun Berjalan"));
}

TEST_F(SpecialActions, YearEndCancellationWithoutAChoiceOrDateDeletesNothing)
{
    // Office picker cancelled: the count runs with no office and finds nothing.
    answerPickers(QString());
    RunMenuCommand(QStringLiteral("Mfr_BatalProsesTutupTahun"), QStringLiteral("Pembatalan Tutup Transaksi Tahun Berjalan"));
    EXPECT_EQ(answers.messageTexts(), QStringList{"Proses Tutup Transaksi Tahun Berjalan belum pernah dijalankan...!"});
    // Date dialog cancelled: silent.
    answers.clear();
    answerPickers(QStringLiteral("010"), false);
    RunMenuCommand(QStringLiteral("Mfr_BatalProsesTutupTahun"), QStringLiteral("Pembatalan Tutup Transaksi Tahun Berjalan"));
    EXPECT_TRUE(answers.messages().empty());
    EXPECT_EQ(journal(), QStringLiteral("1,2,3,4,5|11,12,21,22,31,32,41,42,51,52"));
}

TEST_F(SpecialActions, ARefusedDeleteLeavesTheJournalWhole)
{
    // The heads cannot go: the lines deleted before them come back too.
    db->exec(QStringLiteral("CREATE TRIGGER %1.zt_refuse_jurnal BEFORE DELETE ON %1.transaksi_master FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'jurnal terkunci'").arg(DbName));
    answerPickers(QStringLiteral("001"));
    RunMenuCommand(QStringLiteral("Mfr_BatalProsesTutupTahun"), QStringLiteral("Pembatalan Tutup Transaksi Tahun Berjalan"));
    ASSERT_FALSE(answers.messageTexts().isEmpty());
    EXPECT_TRUE(answers.messageTexts().last().contains(QStringLiteral("jurnal terkunci")));
    EXPECT_TRUE(answers.messageTexts().last().contains(QStringLiteral("Proses hapus Gagal...!")));
    EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("sudah dibatalkan")));
    EXPECT_EQ(journal(), QStringLiteral("1,2,3,4,5|11,12,21,22,31,32,41,42,51,52"));
}

TEST_F(SpecialActions, SweepSparesShortIdleTimesAndOtherAccounts)
{
    // A second workstation of the program's account, idle only briefly.
    zdb::SqlConnection& other = db->other();
    ASSERT_TRUE(other.isConnected() || other.connect());
    const qint64 otherId = other.connectionId();
    answers.nextQuestion(true);  // "Jalankan Proses ?"
    RunMenuCommand(QStringLiteral("Mfr_ClearSleepUser"), QStringLiteral("Clear Sleep User"));
    EXPECT_EQ(answers.messageTexts(), (QStringList{"Jalankan Proses ?", "Proses Selesai...!"}));
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID=%1").arg(otherId)),
              QStringLiteral("1"));
    EXPECT_TRUE(dm_qln1->MyCon2.isConnected());
    // The account is a setting; by default the program's own.
    EXPECT_EQ(SleepingConnectionAccount(), dm_qln1->MyCon2.settings().user);
    sectest::setParam(QStringLiteral("USER_DB_CLEAR_SLEEP"), QStringLiteral("akun_lain"));
    EXPECT_EQ(SleepingConnectionAccount(), QStringLiteral("akun_lain"));
    sectest::setParam(QStringLiteral("USER_DB_CLEAR_SLEEP"), QString());
    // Answered No: nothing runs.
    answers.clear();
    RunMenuCommand(QStringLiteral("Mfr_ClearSleepUser"), QStringLiteral("Clear Sleep User"));
    EXPECT_EQ(answers.messageTexts(), QStringList{"Jalankan Proses ?"});
}

// The kill itself, on connections this test opened: the one its process
// line shows idle for 3001 seconds is killed on the server, the one idle
// for 10 seconds and the program's own connection live on.
TEST_F(SpecialActions, SweepKillsTheLongIdleConnection)
{
    zdb::SqlConnection idle(QStringLiteral("sweep_idle")), brief(QStringLiteral("sweep_brief"));
    for (zdb::SqlConnection* c : {&idle, &brief}) {
        db->configure(*c);
        ASSERT_TRUE(c->connect());
    }
    const QString account = SleepingConnectionAccount();
    const QString logged = db->value(QStringLiteral("SELECT COUNT(*) FROM %1.wuxo_logbin").arg(DbName));
    KillIdleConnections({{idle.connectionId(), account, DbName, kIdleConnectionSeconds + 1},
                         {brief.connectionId(), account, DbName, 10}});
    const auto alive = [&](qint64 id) {
        return db->value(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID=%1").arg(id));
    };
    // The server ends a killed connection at its next step: waited for.
    QDeadlineTimer deadline(5000);
    while (alive(idle.connectionId()) != QStringLiteral("0") && !deadline.hasExpired())
        QThread::msleep(20);
    EXPECT_EQ(alive(idle.connectionId()), QStringLiteral("0"));
    EXPECT_EQ(alive(brief.connectionId()), QStringLiteral("1"));
    EXPECT_TRUE(dm_qln1->MyCon2.isConnected());
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.wuxo_logbin").arg(DbName)), logged);  // no KILL refused
}
