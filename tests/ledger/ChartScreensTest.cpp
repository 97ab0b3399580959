// Goal: the chart of accounts is kept as accounting keeps it: the menu
// opens the browser for the right institution, buttons follow the user's
// rights, an inserted account starts as a sibling of the selected one, an
// account the ledger names keeps its code and its place (with the reason
// shown), the print carries every account, the reposting (a right of its
// own) rebuilds the totals from the lines, and the tree hangs every account
// under its parent. Method: the screens opened through the menu command,
// driven through their buttons and dialogs, checked against the rows.
#include "core/FormPreview.h"
#include "core/MenuCommands.h"
#include "ledger/EntryMasterPerkiraan.h"
#include "ledger/LedgerMenu.h"
#include "ledger/MasterPerkiraan.h"
#include "ledger/TreePoskira.h"
#include "tests/ledger/LedgerFixture.h"

#include <QApplication>

using namespace ledgertest;

namespace {

// Drives the chart browser, its entry dialog and the account tree, and compares what they show
// with the stored rows. withChart opens the browser through the menu command and runs the test's
// steps on it; selectCode picks the row the next button acts on, and column reads the table
// itself, past the screen's own copy. Answers and dialog handlers are queued before the click that
// needs them, because the click returns only when the dialog is done. Rights beyond opening the
// browser are granted by each test before it opens the screen.
class ChartScreens : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        // The menu compares this parameter before it opens the browser; with another value the
        // command gives a message and no form, as the first test shows.
        setParam(QStringLiteral("APP_INITIAL_LEMBAGA"), QStringLiteral("QLN VXR"));
        // Opens the browser and nothing more: the buttons that change accounts or repost stay
        // hidden until a test grants their own rights.
        grant("akt1", "fr_MasterPerkiraan");
    }
    // Opens the browser as the menu does and runs `body` on it.
    void withChart(const std::function<void(Tfr_MasterPerkiraan&)>& body)
    {
        runFromMenu(answers, "Mfr_MasterPerkiraan", "Data Master Perkiraan", body);
    }
    // Moves the grid to the first dataset row whose kode_perk equals the code, which relies on
    // grid and dataset having the same row order. An unknown code adds a failure but does not stop
    // the test, so the steps after it would act on the row that was current before.
    static void selectCode(Tfr_MasterPerkiraan& f, const char* code)
    {
        const int column = f.MySQLCOA.fieldIndex(QStringLiteral("kode_perk"));
        for (int row = 0; row < f.MySQLCOA.rowCount(); ++row)
            if (f.MySQLCOA.value(row, column).toString() == QString::fromLatin1(code)) {
                f.DBGrid1->setCurrentRow(row);
                return;
            }
        ADD_FAILURE() << "no row " << code;
    }
    // Reads one field of one account. The field name goes into the statement as it stands and must
    // be a column name, while the code is quoted as a value. An account that does not exist gives
    // an empty text, which the delete test uses to see that the row is gone.
    static QString column(const char* code, const char* field)
    {
        return value(QStringLiteral("SELECT %1 FROM %2.perkiraan WHERE kode_perk=%3")
                         .arg(QString::fromLatin1(field), DbName, QuotedStr(code)));
    }
};

}  // namespace

TEST_F(ChartScreens, MenuOpensTheBrowserOnlyForItsInstitution)
{
    setParam(QStringLiteral("APP_INITIAL_LEMBAGA"), QStringLiteral("BPR LAIN"));
    loginAs("admin", "001", "001");
    // The refusal is a null form plus one message, so a caller has to test the result before using
    // it.
    EXPECT_EQ(RunMenuCommand(QStringLiteral("Mfr_MasterPerkiraan"), QStringLiteral("Data Master Perkiraan")), nullptr);
    EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Menu ini hanya bisa digunakan QLN VXR"});

    setParam(QStringLiteral("APP_INITIAL_LEMBAGA"), QStringLiteral("QLN VXR"));
    // Back to the user from SetUp, who may open the browser but holds none of the rights to change
    // accounts.
    loginAs("akt1", "001", "001");
    withChart([&](Tfr_MasterPerkiraan& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Master Perkiraan (COA)"));
        // The menu opens the browser with Tag 1, which makes the search move the current row; with
        // Tag 0 the same search field filters the list.
        EXPECT_EQ(f.Tag(), 1);
        EXPECT_EQ(f.MySQLCOA.rowCount(), int(std::size(kChart)));
        EXPECT_EQ(f.MySQLCOA.text(QStringLiteral("nama_perk")), QStringLiteral("AKTIVA"));
        // Without rights: no Insert, Edit, Delete or Reposting; a double
        // click opens nothing.
        for (const char* b : {"bt_insert", "bt_edit", "bt_delete", "bt_reposting"})
            EXPECT_FALSE(child<QPushButton>(f, b)->isVisibleTo(&f)) << b;
        for (const char* b : {"bt_print", "bt_tree", "bt_close"})
            EXPECT_TRUE(child<QPushButton>(f, b)->isVisibleTo(&f)) << b;
        f.DBGrid1DblClick();
        // With Tag 1 the search moves through the whole chart.
        f.Edit1->setText(QStringLiteral("50"));
        // The row count proves that nothing was filtered. Digits are looked up among the codes, so
        // "50" lands on 501; other text is looked up among the names, so "biaya l" passes BIAYA
        // ALAT TULIS KANTOR and lands on 5010102.
        EXPECT_EQ(f.MySQLCOA.rowCount(), int(std::size(kChart)));
        EXPECT_EQ(f.MySQLCOA.text(QStringLiteral("kode_perk")), QStringLiteral("501"));
        f.Edit1->setText(QStringLiteral("biaya l"));
        EXPECT_EQ(f.MySQLCOA.text(QStringLiteral("kode_perk")), QStringLiteral("5010102"));
        // Indented names: four blanks per level.
        selectCode(f, "1010101");
        // The account stands at level 2, under 1 and 101, so its name carries 2 x 4 = 8 blanks.
        // The blanks are part of the dataset's text, and a comparison with the plain name would
        // fail.
        EXPECT_EQ(f.MySQLCOA.text(QStringLiteral("nama_perk")), QStringLiteral("        KAS TELLER"));
    });
}

TEST_F(ChartScreens, SearchFiltersWhenOpenedWithTagZero)
{
    // Built directly, because the menu would set Tag 1. The tag is set before FormActivate, so the
    // activation already finds it.
    Tfr_MasterPerkiraan f;
    f.setTag(0);
    f.FormActivate();
    f.Edit1->setText(QStringLiteral("tabungan"));
    EXPECT_EQ(f.MySQLCOA.rowCount(), 2);
    // A new text replaces the old filter instead of narrowing it: 201 - TABUNGAN is one of the two
    // rows found before and has no 105 in its code, so narrowing could leave one row at most.
    f.Edit1->setText(QStringLiteral("105"));
    EXPECT_EQ(f.MySQLCOA.rowCount(), 2);
    f.Edit1->setText(QString());
    EXPECT_EQ(f.MySQLCOA.rowCount(), int(std::size(kChart)));
}

TEST_F(ChartScreens, InsertStartsAsASiblingAndSavesTheDialogsAccount)
{
    grant("akt1", "fr_InsertEditHapusPerkiraan");
    withChart([&](Tfr_MasterPerkiraan& f) {
        EXPECT_TRUE(f.bt_insert->isVisibleTo(&f));
        selectCode(f, "1010101");
        // The handler runs inside the click on bt_insert below, while the dialog is open. The cast
        // in it is unchecked, so the button must open exactly this dialog type.
        answers.nextModal([&](QDialog& d) {
            auto& e = static_cast<Tfr_EntryMasterPerkiraan&>(d);
            EXPECT_EQ(e.windowTitle(), QStringLiteral("Menu Entry Perkiraan"));
            // The tag follows the dialog's state: 0 untouched, 1 changed but not saved, 2 saved.
            EXPECT_EQ(e.Tag(), 0);
            // The proposed code is the code of the selected account's parent plus XX: 1010101
            // hangs under 101, which gives 101XX. The user replaces it with the real code.
            EXPECT_EQ(e.e_kode_perk->text(), QStringLiteral("101XX"));
            EXPECT_EQ(e.e_kode_alternatif->text(), QStringLiteral("101XX"));
            EXPECT_EQ(e.cb_kode_induk->currentData().toString(), QStringLiteral("101"));
            EXPECT_EQ(e.e_level->value(), 2);
            EXPECT_FALSE(e.e_level->isEnabled());
            EXPECT_EQ(e.cbb_g_or_d->currentText(), QStringLiteral("D"));
            EXPECT_EQ(e.e_type->currentText(), QStringLiteral("HARTA"));
            // Only general accounts can be parents; the level follows.
            EXPECT_EQ(e.cb_kode_induk->findData(QStringLiteral("1010101")), -1);
            // The level is the parent's level plus one and cannot be typed. Parent 1 is at level 0
            // and gives 1, no parent gives 0, and 101 at level 1 gives 2 again.
            e.SetParent(QStringLiteral("1"));
            EXPECT_EQ(e.e_level->value(), 1);
            e.SetParent(QString());
            EXPECT_EQ(e.e_level->value(), 0);
            e.SetParent(QStringLiteral("101"));

            // The parent is 101 at this point, so this code would make the account its own parent.
            e.e_kode_perk->setText(QStringLiteral("101"));
            click(d, "bt_save");
            EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Kode Induk tidak boleh sama dengan Kode Perkiraan...!")));
            e.e_kode_perk->setText(QStringLiteral("1010103"));
            e.e_kode_alternatif->setText(QStringLiteral("  "));
            click(d, "bt_save");
            EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Isian wajib (TEXT) ada yang masih kosong !")));
            // A refused save keeps the dialog open with its entries, so the corrected values below
            // go into the same dialog.
            EXPECT_EQ(e.Tag(), 1);
            // The apostrophe must arrive in the table as part of the name; pasted unquoted into
            // the statement it would end the text early.
            e.e_nama->setText(QStringLiteral("KAS KECIL O'NEIL"));
            e.e_kode_alternatif->setText(QStringLiteral("A-1010103"));
            e.e_kode_konsolidasi->setText(QStringLiteral("K-1010103"));
            click(d, "bt_save");
            EXPECT_EQ(e.Tag(), 2);
            return d.result();
        });
        click(f, "bt_insert");
        // Level, side and type were never typed: they come from the selected sibling and the
        // parent. Both balances of a new account start at zero.
        EXPECT_EQ(rows(QStringLiteral("SELECT nama_perk, kode_alternatif, kode_konsolidasi, kode_induk, level_perk, g_or_d, "
                                      "d_or_k, type_perk, saldo_awal, saldo_akhir FROM %1.perkiraan WHERE kode_perk='1010103'")
                           .arg(DbName)),
                  QStringList{"KAS KECIL O'NEIL|A-1010103|K-1010103|101|2|D|D|HARTA|0.00|0.00"});
        // The parent is stored twice, by code in kode_induk and by row id in id_induk, and both
        // have to name the same account.
        EXPECT_EQ(column("1010103", "id_induk"), column("101", "id_perk"));
        EXPECT_EQ(f.MySQLCOA.rowCount(), int(std::size(kChart)) + 1);
    });
}

TEST_F(ChartScreens, CancellingTheDialogAsksOnlyAfterAChange)
{
    Tfr_EntryMasterPerkiraan e;
    e.OpenParentList();
    // The tag is set last, so the first reject meets an untouched dialog and closes it without a
    // question.
    e.setTag(0);
    e.reject();
    EXPECT_EQ(answers.questionsAsked(), 0);
    // Changing a field raises the tag to 1, and that is what makes the next reject ask.
    e.e_nama->setText(QStringLiteral("X"));
    e.reject();  // answered No: stays open
    EXPECT_EQ(answers.messageTexts(), QStringList{"Batalkan pengisian/perubahan data?"});
    EXPECT_EQ(e.Tag(), 1);
}

TEST_F(ChartScreens, AnAccountTheLedgerNamesKeepsItsCodeAndCannotBeDeleted)
{
    grant("akt1", "fr_InsertEditHapusPerkiraan");
    postJournal(QStringLiteral("GL"), QStringLiteral("JU"), QDate(2024, 3, 1), QStringLiteral("001"), QStringLiteral("a"),
                {{"5010101", "0", "0"}, {"1010101", "0", "0"}});
    withChart([&](Tfr_MasterPerkiraan& f) {
        // Lines of zero leave no balance: the lines themselves refuse the delete.
        selectCode(f, "5010101");
        click(f, "bt_delete");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, perkiraan 5010101 sudah dipakai dalam jurnal...!"});
        // The reason comes in place of the confirmation, not after it: the user is not asked about
        // a delete that cannot happen.
        EXPECT_EQ(answers.questionsAsked(), 0);
        EXPECT_EQ(column("5010101", "kode_perk"), QStringLiteral("5010101"));

        // A new code for it is refused with the same reason; nothing changes.
        answers.clear();
        answers.nextModal([&](QDialog& d) {
            auto& e = static_cast<Tfr_EntryMasterPerkiraan&>(d);
            EXPECT_EQ(e.e_nama->text(), QStringLiteral("BIAYA ALAT TULIS KANTOR"));
            e.e_kode_perk->setText(QStringLiteral("5010199"));
            click(d, "bt_save");
            return d.result();
        });
        click(f, "bt_edit");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, perkiraan 5010101 sudah dipakai dalam jurnal...!"});
        // A refused code stops the whole save, so the other fields of the row stay as they were
        // too.
        EXPECT_EQ(column("5010101", "nama_perk"), QStringLiteral("BIAYA ALAT TULIS KANTOR"));

        // Its name may change.
        answers.nextModal([&](QDialog& d) {
            static_cast<Tfr_EntryMasterPerkiraan&>(d).e_nama->setText(QStringLiteral("BIAYA ATK"));
            click(d, "bt_save");
            return d.result();
        });
        click(f, "bt_edit");
        EXPECT_EQ(column("5010101", "nama_perk"), QStringLiteral("BIAYA ATK"));

        // A parent keeps its sub-accounts.
        answers.clear();
        selectCode(f, "501");
        click(f, "bt_delete");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, perkiraan 501 masih mempunyai sub perkiraan...!"});

        // An account with a balance names it.
        answers.clear();
        // One hundredth is the smallest amount at two decimals, so any balance that can be stored
        // at that precision blocks the delete.
        exec(QStringLiteral("UPDATE %1.perkiraan SET saldo_awal=0.01, saldo_akhir=0.01 WHERE kode_perk='5010102'").arg(DbName));
        // The update went past the screen, so the list is read again first; the row is selected
        // after that, as the reload comes with its own current row.
        f.bt_searchClick();
        selectCode(f, "5010102");
        click(f, "bt_delete");
        EXPECT_EQ(answers.messageTexts(),
                  QStringList{"Maaf, data tidak dapat dihapus karena masih terdapat saldo di nomor perkiraan 5010102"});
        // Takes the one-sided balance out again, so that the chart is left as it was.
        exec(QStringLiteral("UPDATE %1.perkiraan SET saldo_awal=0, saldo_akhir=0 WHERE kode_perk='5010102'").arg(DbName));

        // A free account goes after the confirmation.
        answers.clear();
        f.bt_searchClick();
        selectCode(f, "1050101");
        click(f, "bt_delete");  // answered No
        EXPECT_EQ(column("1050101", "kode_perk"), QStringLiteral("1050101"));
        answers.nextQuestion(true);
        click(f, "bt_delete");
        // Both clicks asked, and only the second was answered Yes. No refusal stands between them,
        // so the account had neither lines, sub-accounts nor a balance.
        EXPECT_EQ(answers.messageTexts(), (QStringList{"Yakin data ingin dihapus?", "Yakin data ingin dihapus?"}));
        EXPECT_EQ(column("1050101", "kode_perk"), QString());
    });
}

TEST_F(ChartScreens, RepostingIsARightOfItsOwnAndRebuildsTheTotals)
{
    postJournal(QStringLiteral("GL"), QStringLiteral("JU"), QDate(2024, 3, 1), QStringLiteral("001"), QStringLiteral("a"),
                {{"5010101", "12500.75", "0"}, {"1010101", "0", "12500.75"}});
    // Spoils the totals with 1, 2 and 3, which fit no posting here, so correct figures afterwards
    // can only come from the journal lines.
    exec(QStringLiteral("UPDATE %1.perkiraan SET saldo_debet=1, saldo_kredit=2, saldo_akhir=3 WHERE g_or_d='D'").arg(DbName));
    grant("akt1", "fr_RepostingPerkiraan");
    withChart([&](Tfr_MasterPerkiraan& f) {
        EXPECT_TRUE(f.bt_reposting->isVisibleTo(&f));
        click(f, "bt_reposting");  // answered No
        // The spoiled 3.00 is still there, so answering No really ran nothing.
        EXPECT_EQ(column("5010101", "saldo_akhir"), QStringLiteral("3.00"));
        answers.nextQuestion(true);
        click(f, "bt_reposting");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("proses reposting telah selesai"));
        EXPECT_EQ(ledgerFaults(), QStringList());
        // The balance is debit less credit: 12500.75 - 0 for the expense, and 0 - 12500.75 =
        // -12500.75 for the cash account, which was only credited.
        EXPECT_EQ(column("5010101", "saldo_akhir"), QStringLiteral("12500.75"));
        EXPECT_EQ(column("1010101", "saldo_akhir"), QStringLiteral("-12500.75"));
        // The list is whole again, at its first row, and the gauge gone.
        EXPECT_EQ(f.MySQLCOA.rowCount(), int(std::size(kChart)));
        EXPECT_EQ(f.DBGrid1->currentRow(), 0);
        EXPECT_FALSE(f.Gauge1->isVisible());
    });
    // The right is registered so that administrators can grant it.
    EXPECT_EQ(value(QStringLiteral("SELECT nm_menu FROM %1.menu WHERE kd_menu='fr_RepostingPerkiraan'").arg(DbName)),
              QStringLiteral("Wewenang Reposting Perkiraan"));
}

TEST_F(ChartScreens, PrintShowsEveryAccountInThePreview)
{
    withChart([&](Tfr_MasterPerkiraan& f) {
        click(f, "bt_print");
        // The preview hangs on a global pointer that may be null, so it is tested before use. The
        // ASSERT leaves only this lambda, not the whole test.
        ASSERT_FALSE(fr_FormPreview.isNull());
        EXPECT_EQ(fr_FormPreview->windowTitle(), QStringLiteral("Print Preview - Master Perkiraan (COA)"));
        EXPECT_TRUE(fr_FormPreview->bt_export_xls2->isVisibleTo(fr_FormPreview));
        // Of the two spreadsheet exports the preview offers only the one that belongs to this
        // report.
        EXPECT_FALSE(fr_FormPreview->bt_export_xls->isVisibleTo(fr_FormPreview));
        ASSERT_NE(fr_FormPreview->Report(), nullptr);
        EXPECT_GE(fr_FormPreview->PageCount(), 1);
        EXPECT_TRUE(f.bt_print->isEnabled());
        fr_FormPreview->close();
        // Lets the events caused by closing the preview run while the browser still exists.
        QApplication::processEvents();
    });
}

TEST_F(ChartScreens, TreeHangsEveryAccountUnderItsParent)
{
    Tfr_TreePoskira t;
    EXPECT_EQ(t.windowTitle(), QStringLiteral("Daftar Perkiraan"));
    // Stops here when the roots are missing; topLevelItem would return null for a wrong index and
    // the next lines would use it. The child count below guards child(0) and child(1) the same
    // way.
    ASSERT_EQ(t.TreeView1->topLevelItemCount(), 4);
    QTreeWidgetItem* aktiva = t.TreeView1->topLevelItem(0);
    EXPECT_EQ(aktiva->text(0), QStringLiteral("1 - AKTIVA"));
    ASSERT_EQ(aktiva->childCount(), 2);
    EXPECT_EQ(aktiva->child(0)->text(0), QStringLiteral("101 - KAS"));
    EXPECT_EQ(aktiva->child(0)->childCount(), 2);
    EXPECT_EQ(aktiva->child(1)->child(0)->text(0), QStringLiteral("1050101 - GIRO BANK LAIN"));

    t.Edit1->setText(QStringLiteral("201"));
    EXPECT_EQ(t.TreeView1->currentItem()->text(0), QStringLiteral("201 - TABUNGAN"));
    t.Edit1->setText(QStringLiteral("999"));  // no match: stays
    EXPECT_EQ(t.TreeView1->currentItem()->text(0), QStringLiteral("201 - TABUNGAN"));

    // Delete takes the branch out of the view only.
    QTest::keyClick(t.TreeView1, Qt::Key_Delete);
    // 201 was the current item and the only child of the second root, so the branch went with all
    // that hung under it, while its sub-account 2010101 is still in the table.
    EXPECT_EQ(t.TreeView1->topLevelItem(1)->childCount(), 0);
    EXPECT_EQ(column("2010101", "kode_perk"), QStringLiteral("2010101"));

    t.Edit1->setText(QStringLiteral("5010102"));
    click(t, "bt_Pilih");
    // Tag 2 tells the opener that an account was chosen.
    EXPECT_EQ(t.Tag(), 2);
}
