// Goal: the IT tools do what they say on the real server. The process list
// ends exactly the threads chosen (several at once, or the row under the
// cursor when none is selected) and only after the question; the ledger
// position calculator gives the journal's balance and month value of an
// account list for the whole bank, a branch with its offices, and a code
// that is no branch (taken as an office). Method: spare connections play
// the threads; a small journal worked by hand plays the ledger.
#include "core/FormPreview.h"
#include "core/MenuCommands.h"
#include "security/HitungPosBukuBesar.h"
#include "security/SecurityMenu.h"
#include "security/ShowProcesslist.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"

#include <memory>

namespace {

class AdminTools : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterSecurityMenuCommands(); }
    void SetUp() override { sectest::loadBank(); }
    void TearDown() override { sectest::restoreSession(); }

    template <typename Screen>
    void withScreen(const char* item, const std::function<void(Screen&)>& body)
    {
        sectest::runFromMenu<Screen>(answers, item, body);
    }
    // A killed thread may stay listed as "Killed" for a moment on a busy
    // server before it is closed: it is ended all the same.
    static bool threadAlive(qint64 id)
    {
        return !ztest::testDb()
                    .value(QStringLiteral("SELECT id FROM information_schema.processlist WHERE id=%1 AND command <> 'Killed'")
                               .arg(id))
                    .isEmpty();
    }
    static int rowOfThread(Tfr_ShowProcesslist& f, qint64 id)
    {
        for (int r = 0; r < f.MyQProcess.rowCount(); ++r)
            if (f.MyQProcess.value(r, f.MyQProcess.fieldIndex(QStringLiteral("id"))).toLongLong() == id)
                return r;
        return -1;
    }

    ztest::ScriptedAnswers answers;
};

TEST(KillStatementText, OnlyAThreadNumberGoesIntoTheStatement)
{
    EXPECT_EQ(KillStatement(QStringLiteral("42")), QStringLiteral("KILL 42"));
    EXPECT_EQ(KillStatement(QStringLiteral(" 7 ")), QStringLiteral("KILL 7"));
    for (const char* bad : {"", "1; DROP TABLE x", "-3", "1 OR 1", "abc"})
        EXPECT_EQ(KillStatement(QString::fromLatin1(bad)), QString()) << bad;
}

TEST_F(AdminTools, KillEndsTheChosenThreadsAfterTheQuestion)
{
    std::vector<std::unique_ptr<zdb::SqlConnection>> spare;
    for (int i = 0; i < 3; ++i) {
        spare.push_back(std::make_unique<zdb::SqlConnection>(QStringLiteral("spare%1").arg(i)));
        ztest::testDb().configure(*spare.back());
        ASSERT_TRUE(spare.back()->connect());
    }
    const qint64 a = spare[0]->connectionId(), b = spare[1]->connectionId(), c = spare[2]->connectionId();

    withScreen<Tfr_ShowProcesslist>("Mfr_ShowProcesslist", [&](Tfr_ShowProcesslist& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Processlist Server"));
        ASSERT_GE(rowOfThread(f, a), 0);

        // Two rows selected, the question refused: nothing is ended.
        f.CRDBGrid1->selectRow(rowOfThread(f, a));
        f.CRDBGrid1->selectionModel()->select(f.CRDBGrid1->model()->index(rowOfThread(f, b), 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        answers.nextQuestion(false);
        sectest::click(f, "bt_kill");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("KILL processlist yang dipilih (2 record) ?")));
        EXPECT_TRUE(threadAlive(a));
        EXPECT_TRUE(threadAlive(b));

        answers.nextQuestion(true);
        sectest::click(f, "bt_kill");
        EXPECT_FALSE(threadAlive(a));
        EXPECT_FALSE(threadAlive(b));
        EXPECT_TRUE(threadAlive(c));
        // The list is read again: an ended thread is gone from it, or still
        // there for a moment as "Killed" when the server has not yet closed it.
        const int killedRow = rowOfThread(f, a);
        EXPECT_TRUE(killedRow == -1
                    || f.MyQProcess.value(killedRow, f.MyQProcess.fieldIndex(QStringLiteral("command"))).toString()
                           == u"Killed")
            << "the list is read again";
        EXPECT_TRUE(f.CRDBGrid1->selectedRows().isEmpty());

        // No row selected: the row under the cursor, after the question.
        f.CRDBGrid1->setCurrentRow(rowOfThread(f, c));
        f.CRDBGrid1->clearSelection();
        answers.clear();
        answers.nextQuestion(true);
        sectest::click(f, "bt_kill");
        EXPECT_EQ(answers.messageTexts(), QStringList{"KILL processlist yang dipilih (1 record) ?"});
        EXPECT_FALSE(threadAlive(c));

        // The filter bar shows only matching rows and counts them.
        f.e_filter->setText(QStringLiteral("processlist"));
        int shown = 0;
        for (int r = 0; r < f.MyQProcess.rowCount(); ++r)
            shown += f.CRDBGrid1->isRowHidden(r) ? 0 : 1;
        EXPECT_GE(shown, 1);
        EXPECT_EQ(f.lb_count->text(), QStringLiteral("%1 record").arg(shown));
    });
}

TEST_F(AdminTools, LedgerPositionForTheBankABranchAndAnUnknownCode)
{
    auto& db = ztest::testDb();
    const QString s = DbName;
    db.exec(QStringLiteral("REPLACE INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, g_or_d, type_perk, d_or_k) VALUES "
                           "('101','KAS','1','G','HARTA','D'), ('10101','KAS TELLER','101','D','HARTA','D'), "
                           "('10102','KAS KHASANAH','101','D','HARTA','D'), ('201','TABUNGAN','2','D','KEWAJIBAN','K')")
                .arg(s));
    db.exec(QStringLiteral("DELETE FROM %1.transaksi_detail WHERE master_id BETWEEN 88001 AND 88099").arg(s));
    db.exec(QStringLiteral("DELETE FROM %1.transaksi_master WHERE trans_id BETWEEN 88001 AND 88099").arg(s));
    // Office 777 is in no branch list: it counts only when asked for by its code.
    db.exec(QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, tgl_trans, kode_kantor) VALUES "
                           "(88001,'UMUM','2024-02-20','001'), (88002,'UMUM','2024-03-01','001'), (88003,'UMUM','2024-03-05','002'), "
                           "(88004,'UMUM','2024-03-10','010'), (88005,'UMUM','2024-03-20','001'), (88006,'UMUM','2024-03-11','777')")
                .arg(s));
    db.exec(QStringLiteral("INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES "
                           "(188001,88001,'10101',100000,0), (188002,88001,'201',0,100000), "
                           "(188003,88002,'10101',1000000.50,0), (188004,88002,'201',0,1000000.50), "
                           "(188005,88003,'10102',250000,0), (188006,88003,'201',0,250000), "
                           "(188007,88004,'10101',400000,0), (188008,88004,'201',0,400000), "
                           "(188009,88005,'201',50000,0), (188010,88005,'10101',0,50000), "
                           "(188011,88006,'10101',7000,0), (188012,88006,'201',0,7000)")
                .arg(s));
    SaldoAwalNeraca = false;
    SystemDate = QDate(2024, 3, 15);

    struct Case {
        const char* cabang;
        const char* perk;
        const char* saldo;
        const char* bulan;
    };
    // Worked by hand from the lines above, as of 15 March 2024; the month
    // value is March's whole movement (the 20th's payment out included).
    const Case cases[] = {
        {"*", "101", "1,750,000.50", "1,600,000.50"},
        {"001", "101", "1,350,000.50", "1,200,000.50"},
        {"001", "10102;201", "1,600,000.50", "1,450,000.50"},
        {"777", "10101", "7,000.00", "7,000.00"},
        {"*", "", "0.00", "0.00"},
    };
    withScreen<Tfr_HitungPosBukuBesar>("Mfr_HitungPosBukuBesar", [&](Tfr_HitungPosBukuBesar& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Hitung Pos Buku Besar"));
        EXPECT_EQ(f.lb_judul->text(), QStringLiteral("Hitung Pos Buku Besar"));
        EXPECT_EQ(f.per_tanggal->date(), SystemDate);
        for (const Case& c : cases) {
            f.kode_cabang->setText(QString::fromLatin1(c.cabang));
            f.kode_perk->setText(QString::fromLatin1(c.perk));
            sectest::click(f, "bt_proses1");
            f.sSpeedButton1->click();
            EXPECT_EQ(f.jml_saldo->text(), QString::fromLatin1(c.saldo)) << c.cabang << " " << c.perk;
            EXPECT_EQ(f.jml_saldo_bulan->text(), QString::fromLatin1(c.bulan)) << c.cabang << " " << c.perk;
        }
    });
    EXPECT_TRUE(answers.messages().empty());
}

}  // namespace
