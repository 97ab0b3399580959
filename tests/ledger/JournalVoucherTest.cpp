// Goal: accounting enters a manual voucher as a bookkeeper would and the
// ledger gets exactly what balanced: the voucher number is proposed from
// the template, every account typed or picked passes the account rules, a
// new line proposes what balances the journal, a voucher posts only when
// its debits equal its credits to the cent (opening balances excepted), a
// cost centre outside the user's own needs an approval, a failed save keeps
// the voucher unsaved on the screen, the validation text is printed, and an
// approved correction reopens a stored journal and replaces it in place.
// Method: the screen opened through the menu, lines typed into the grid's
// cell editors with Enter, pickers and requests answered by script, the
// journal tables checked afterwards.
#include "core/FormPreview.h"
#include "core/MenuCommands.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "core/pickers/TemplateMasterData.h"
#include "ledger/DaftarArsipJurnalUmum.h"
#include "ledger/LedgerMenu.h"
#include "ledger/TransaksiJurnalUmum.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/ledger/VoucherSteps.h"

#include <QApplication>
#include <QLineEdit>

using namespace ledgertest;
using ledger::JournalLinesModel;

namespace {

// Gives the tests one known set of voucher settings and access to the screen through its menu
// entry. A test that needs another setting or user changes it before calling withVoucher, so that
// the screen opens under it. The checks then compare three places: the form, the working copy of
// the voucher in the temporary database, and the posted journal in the main one.
class JournalVoucher : public LedgerTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the parameters and grants below are laid over what it
        // prepares.
        LedgerTest::SetUp();
        setParam(QStringLiteral("ACC_CETAK_KUITANSI_KHUSUS"), QStringLiteral("YA"));
        setParam(QStringLiteral("APP_TEMPLATE_NO_KUITANSI"), QString());
        // With "TIDAK" a successful save moves straight on to a new voucher; the failed-save test
        // switches this to "YA" to keep the saved voucher on the screen.
        setParam(QStringLiteral("SETTING_VALIDASI_JURNAL"), QStringLiteral("TIDAK"));
        setParam(QStringLiteral("MODUL_ABA"), QStringLiteral("YA"));
        // Left empty here so that accounts listed in app_kode_perk_limit do not get in the way;
        // the account-rule test turns it on for itself.
        setParam(QStringLiteral("LIMIT_KODE_PERK_TRANS"), QString());
        grant("akt1", "fr_TransaksiJurnalUmum");
        // Both users get the right to the screen here, so a test can switch to kas2 with loginAs
        // alone.
        grant("kas2", "fr_TransaksiJurnalUmum");
    }

    // Opens the voucher as the menu does and runs `body` on it.
    void withVoucher(const std::function<void(Tfr_TransaksiJurnalUmum&)>& body)
    {
        runFromMenu(answers, "Mfr_TransaksiJurnalUmum", "Pencatatan Jurnal Umum", body);
    }
    // Returns the text the grid displays, not the stored number: an amount typed as 150000.5 comes
    // back as "150,000.50". Expected values must therefore be written with separators and two
    // decimals.
    static QString cell(Tfr_TransaksiJurnalUmum& f, int row, int column)
    {
        return f.MyQJurnalUmum->index(row, column).data().toString();
    }
    // True when both tables of a working copy exist, the header and the lines, each named by a
    // fixed prefix plus the journal id. A false result also covers the case where just one of the
    // two is left.
    static bool workingCopyExists(const QString& id)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA=%1 AND TABLE_NAME IN (%2, %3)")
                         .arg(QuotedStr(DbTemp), QuotedStr(QStringLiteral("TempTM_JRNL") + id),
                              QuotedStr(QStringLiteral("TempTD_JRNL") + id)))
            == QStringLiteral("2");
    }
};

}  // namespace

TEST_F(JournalVoucher, BalancedVoucherPostsWithItsNumberAndJournalCode)
{
    // Office 001's numbers so far end at 41 (another office and another
    // shape do not count).
    postJournal(QStringLiteral("GL"), QStringLiteral("KK"), QDate(2023, 12, 1), QStringLiteral("001"), QStringLiteral("x"),
                {{"5010101", "1", "0"}, {"1010101", "0", "1"}});
    // The update has no WHERE, so it must run while this is the sole journal. After the next
    // postJournal it would renumber that one as well.
    exec(QStringLiteral("UPDATE %1.transaksi_master SET no_bukti='001.000041'").arg(DbName));
    postJournal(QStringLiteral("GL"), QStringLiteral("JU"), QDate(2024, 1, 1), QStringLiteral("010"), QStringLiteral("y"),
                {{"5010101", "1", "0"}, {"1010101", "0", "1"}});
    // 77 is higher than 41 on purpose: if the proposal looked across offices it would give 78, not
    // the 42 expected below.
    exec(QStringLiteral("UPDATE %1.transaksi_master SET no_bukti='010.000077' WHERE kode_kantor='010'").arg(DbName));

    withVoucher([&](Tfr_TransaksiJurnalUmum& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Transaksi Pencatatan Jurnal Umum"));
        // Kept from before the save, because a successful save gives the form a new id and the
        // posted rows are looked up under the old one.
        const QString id = f.JournalId();
        EXPECT_TRUE(workingCopyExists(id));
        EXPECT_EQ(f.KodeJurnal1->text(), QStringLiteral("JU"));
        EXPECT_EQ(f.DeskripsiJurnal->text(), QStringLiteral("Jurnal Umum"));
        // Highest number of office 001 plus one, padded to six digits: 41 becomes 001.000042.
        EXPECT_EQ(f.no_referensi->text(), QStringLiteral("001.000042"));
        EXPECT_EQ(f.kodekantor->text(), QStringLiteral("001"));
        EXPECT_EQ(f.kodeCostCenter->text(), QStringLiteral("HO"));  // accounting is privileged
        EXPECT_EQ(f.tgl_transaksi->date(), QDate(2024, 3, 15));
        EXPECT_FALSE(f.tgl_transaksi->isEnabled());
        EXPECT_FALSE(f.bt_validasi->isEnabled());

        // The apostrophes test the quoting: the text must reach uraian unchanged and not end the
        // SQL string early.
        f.keterangan->setText(QStringLiteral("Beli kertas 'HVS'"));
        // QLineEdit::setText clears the modified flag, so the flag has to be set after the text,
        // not before it.
        f.keterangan->setModified(true);  // as typed
        typeLine(f, "5010101", JournalLinesModel::Debet, "150000.5", "kertas");
        EXPECT_EQ(cell(f, 0, JournalLinesModel::NamaPerk), QStringLiteral("BIAYA ALAT TULIS KANTOR"));
        EXPECT_EQ(f.total_debet->text(), QStringLiteral("150,000.50"));
        // Debits ahead: the next line proposes the difference on the credit side.
        EXPECT_EQ(f.PendingSide(), ledger::rules::Side::Kredit);
        // Just the account is typed. The amount comes from the totals: debit 150,000.50 less
        // credit 0.00 leaves 150,000.50 for the credit side.
        typeCell(f, 1, JournalLinesModel::KodePerk, QStringLiteral("1010101"));
        EXPECT_EQ(cell(f, 1, JournalLinesModel::Kredit), QStringLiteral("150,000.50"));
        EXPECT_EQ(cell(f, 1, JournalLinesModel::Debet), QStringLiteral("0.00"));
        EXPECT_EQ(f.total_kredit->text(), QStringLiteral("150,000.50"));
        // The lines are copied to the working copy as they are entered.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.TempTD_JRNL%2").arg(DbTemp, id)), "2");

        // Answers are queued ahead of the click, since the question is put and answered while the
        // click is still being handled.
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")));
        // The row is compared as one text with its columns joined by "|". IFNULL turns an empty
        // trans_id_source into "-", so that a missing source shows clearly in it.
        EXPECT_EQ(rows(QStringLiteral("SELECT kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                                      "IFNULL(trans_id_source, '-'), userid, kode_kantor, cost_center FROM %1.transaksi_master "
                                      "WHERE trans_id=%2").arg(DbName, id)),
                  QStringList{"JU|001.000042|2024-03-15|Beli kertas 'HVS'|GL|-|501|001|HO"});
        // Sorting by trans_id gives the lines in the order they were entered. The second line got
        // no description, hence the expected text ending in "|".
        EXPECT_EQ(rows(QStringLiteral("SELECT kode_perk, debet, kredit, keterangan FROM %1.transaksi_detail WHERE master_id=%2 "
                                      "ORDER BY trans_id").arg(DbName, id)),
                  (QStringList{"5010101|150000.50|0.00|kertas", "1010101|0.00|150000.50|"}));
        // SETTING_VALIDASI_JURNAL "TIDAK": the next voucher starts at once,
        // the saved one's working copy is gone.
        EXPECT_NE(f.JournalId(), id);
        EXPECT_FALSE(workingCopyExists(id));
        // The voucher just posted now counts too, so the proposal moves from 42 to 43.
        EXPECT_EQ(f.no_referensi->text(), QStringLiteral("001.000043"));
        EXPECT_EQ(f.MyQJurnalUmum->lines().size(), 0u);
        // Tag 0 goes with a voucher that has nothing to lose; the failed save and the reopened
        // journal further down both show 1.
        EXPECT_EQ(f.Tag(), 0);
        // Nothing typed since the save: closing does not ask.
        answers.clear();
        click(f, "bt_close");
        EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Batalkan Perubahan Data ?")));
        EXPECT_FALSE(f.isVisible());
    });
}

// Goal: an amount cell takes what is typed in the display format and
// refuses the rest with a message naming its column, keeping the amount it
// had; nothing typed is dropped or guessed.
TEST_F(JournalVoucher, AnAmountCellRefusesWhatItCannotReadWithTheReason)
{
    withVoucher([&](Tfr_TransaksiJurnalUmum& f) {
        // Gives the cell a valid amount first, so that each refusal below has a value to fall back
        // to. The separators are accepted here because the comma stands before a full group of
        // three digits.
        typeLine(f, "5010101", JournalLinesModel::Debet, "150,000.50", "kertas");
        EXPECT_EQ(cell(f, 0, JournalLinesModel::Debet), QStringLiteral("150,000.50"));
        // Pairs an input with a part of the message it must cause. "250,00" is refused because two
        // digits after a comma are no thousands group, and it must not be read as 250 or 25000.
        // "-5" can be read as a number and is refused for its sign.
        struct Case {
            const char* typed;
            const char* reason;
        } refused[] = {{"12abc", "Debet tidak dapat dibaca: \"12abc\" memuat huruf"},
                       {"250,00", "Debet tidak dapat dibaca: \"250,00\", tanda \",\" adalah pemisah ribuan"},
                       {"1.234.5", "lebih dari satu tanda desimal"},
                       {"-5", "Debet tidak boleh negatif"}};
        for (const Case& c : refused) {
            SCOPED_TRACE(c.typed);
            // Drops the messages of the previous case, which could otherwise satisfy this check.
            answers.clear();
            typeCell(f, 0, JournalLinesModel::Debet, QString::fromLatin1(c.typed));
            // On a failure the messages actually shown are printed, which tells a changed wording
            // from a missing refusal.
            EXPECT_TRUE(answers.anyMessageContains(QString::fromLatin1(c.reason)))
                << answers.messageTexts().join(QStringLiteral(" // ")).toStdString();
            EXPECT_EQ(cell(f, 0, JournalLinesModel::Debet), QStringLiteral("150,000.50"));
        }
        // After four refusals the cell still takes a valid amount, and the total follows the new
        // value instead of adding it to the old 150,000.50.
        typeCell(f, 0, JournalLinesModel::Debet, QStringLiteral("1,250,000"));
        EXPECT_EQ(cell(f, 0, JournalLinesModel::Debet), QStringLiteral("1,250,000.00"));
        EXPECT_EQ(f.total_debet->text(), QStringLiteral("1,250,000.00"));
    });
}

// Guards the amounts against edits that change nothing. A credit of 0.00 entered again must not
// wipe the debit on the same line, and the same account entered again must not start a new
// proposal over the amount already there.
TEST_F(JournalVoucher, CellsLeftUnchangedKeepTheLinesAmounts)
{
    // Tabbing through a typed line wraps back into its account cell; leaving
    // that cell, or an amount cell, without a change keeps what was typed.
    withVoucher([&](Tfr_TransaksiJurnalUmum& f) {
        typeLine(f, "5010101", JournalLinesModel::Debet, "150,000.00", "alat tulis");
        for (const int column : {int(JournalLinesModel::Kredit), int(JournalLinesModel::KodePerk)}) {
            SCOPED_TRACE(column);
            // Types back what the cell already holds, without the thousands separators. The last
            // argument leaves the editor open, so that commitEdit below ends the edit in place of
            // Enter.
            typeCell(f, 0, column, cell(f, 0, column).remove(u','), false);
            f.DBGrid1->commitEdit();  // left by Tab or a click, not Enter
            EXPECT_EQ(cell(f, 0, JournalLinesModel::Debet), QStringLiteral("150,000.00"));
            EXPECT_EQ(f.total_debet->text(), QStringLiteral("150,000.00"));
        }
    });
}

// Walks through the refusals in the order the save meets them: no lines, unequal totals, totals of
// zero. Each step removes the cause of the previous refusal. No answer is queued for them, as the
// save question is not reached.
TEST_F(JournalVoucher, UnbalancedOrEmptyVouchersAreRefusedAndOpeningBalancesAreNot)
{
    withVoucher([&](Tfr_TransaksiJurnalUmum& f) {
        f.keterangan->setText(QStringLiteral("uji"));
        click(f, "bt_save");
        // The whole message list is compared, so a second warning or a save question would fail
        // the test as well.
        EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf tidak ada data...!"});

        typeLine(f, "5010101", JournalLinesModel::Debet, "100.01", "a");
        // The line first proposes 100.01 and the typed 100 replaces it, leaving a difference of a
        // single cent.
        typeLine(f, "1010101", JournalLinesModel::Kredit, "100", "b");
        answers.clear();
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Total Debet dan Kredit belum Balance...!"});

        // Equal totals of 0 fail the required totals.
        typeCell(f, 0, JournalLinesModel::Debet, QStringLiteral("0"));
        // With both amounts at zero the totals agree, 0 = 0, so the voucher passes the balance
        // check and is stopped by the next one. Both complaints arrive in one message, a line for
        // each total.
        typeCell(f, 1, JournalLinesModel::Kredit, QStringLiteral("0"));
        answers.clear();
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Total Debet ada yang masih 0 !\r\nTotal Kredit ada yang masih 0 !\r\n"});
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master").arg(DbName)), "0");
    });

    // An opening-balance journal of one debit line is saved.
    withVoucher([&](Tfr_TransaksiJurnalUmum& f) {
        // The code is changed before saving because it decides which checks apply: with SA a debit
        // of 1,000 against a credit of 0 passes both the balance check and the check for zero
        // totals.
        f.KodeJurnal1->setText(QStringLiteral("SA"));
        f.keterangan->setText(QStringLiteral("saldo awal kas"));
        typeLine(f, "1010102", JournalLinesModel::Debet, "1000", "saldo awal");
        answers.nextQuestion(true);
        click(f, "bt_save");
    });
    // Reads the tables without a condition, which works because the refused voucher above left no
    // journal behind.
    EXPECT_EQ(rows(QStringLiteral("SELECT m.kode_jurnal, d.kode_perk, d.debet, d.kredit FROM %1.transaksi_master m "
                                  "JOIN %1.transaksi_detail d ON d.master_id=m.trans_id").arg(DbName)),
              QStringList{"SA|1010102|1000.00|0.00"});
}

// Runs as kas2, with the restricted-account list switched on, and shows that a refused account
// leaves the line empty and the cursor where the correction has to be typed.
TEST_F(JournalVoucher, AccountsAreCheckedBeforeAnyAmountIsProposed)
{
    setParam(QStringLiteral("LIMIT_KODE_PERK_TRANS"), QStringLiteral("YA"));
    // REPLACE puts the row in whether or not the list already holds this account.
    exec(QStringLiteral("REPLACE INTO %1.app_kode_perk_limit (modul, kode_perk) VALUES ('MOD', '2010101')").arg(DbName));
    loginAs("kas2", "002", "001");
    withVoucher([&](Tfr_TransaksiJurnalUmum& f) {
        // Each code breaks one rule: 999 does not exist, 101 is a parent account, 1050101 is
        // refused while MODUL_ABA is "YA", and 2010101 is on the restricted list filled above.
        struct Case {
            const char* code;
            const char* warning;
        } cases[] = {{"999", "Kode Perkiraan tersebut tidak ada...!"},
                     {"101", "Anda tidak dapat memilih kode perkiraan induk...!"},
                     {"1050101", "Anda tidak dapat memilih kode perkiraan ABA, Silahkan gunakan modul ABA...!"},
                     {"2010101", "Maaf, anda tidak boleh memilih perkiraan yang digunakan pada modul system...!"}};
        for (const Case& c : cases) {
            answers.clear();
            typeCell(f, 0, JournalLinesModel::KodePerk, QString::fromLatin1(c.code));
            EXPECT_EQ(answers.messageTexts(), QStringList{QString::fromLatin1(c.warning)}) << c.code;
            // The line stays without an account, its code cell back in edit.
            EXPECT_FALSE(JournalLinesModel::isLine(f.MyQJurnalUmum->rows()[0]));
            // The cell must be open again, since the next case types into the same one.
            EXPECT_TRUE(f.DBGrid1->isEditing());
            EXPECT_EQ(f.DBGrid1->currentIndex().column(), int(JournalLinesModel::KodePerk));
        }
        // The same code again gives the line a new id.
        typeCell(f, 0, JournalLinesModel::KodePerk, QStringLiteral("5010101"));
        const qint64 first = f.MyQJurnalUmum->rows()[0].trans_id;
        EXPECT_TRUE(f.DBGrid1->isEditing());
        // Both totals are still zero, so there is no difference to propose and editing moves on to
        // the debit cell.
        EXPECT_EQ(f.DBGrid1->currentIndex().column(), int(JournalLinesModel::Debet));
        typeCell(f, 0, JournalLinesModel::KodePerk, QStringLiteral("5010101"));
        // Entering the code with Enter replaces the line even if the code is the same, so a
        // trans_id read earlier must not be used after the account cell has been entered again.
        EXPECT_NE(f.MyQJurnalUmum->rows()[0].trans_id, first);
    });
}

TEST_F(JournalVoucher, PickedAccountComesWithTheBalancingAmount)
{
    withVoucher([&](Tfr_TransaksiJurnalUmum& f) {
        typeLine(f, "5010101", JournalLinesModel::Debet, "2500", "a");
        // The script is queued now and runs when F4 opens the picker. Its static_cast is
        // unchecked, so the next modal dialog really has to be this picker.
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& p = static_cast<Tfr_DaftarPerkiraan&>(d);
            EXPECT_EQ(p.Tag(), 1);
            EXPECT_TRUE(DaftarPerkiraanSkipLimit);  // accounting may pick any account
            // The column is found by name, which keeps the search independent of the order of the
            // query's columns.
            const int column = p.MyQDaftarPerkiraan.fieldIndex(QStringLiteral("kode_perk"));
            for (int row = 0; row < p.MyQDaftarPerkiraan.rowCount(); ++row)
                if (p.MyQDaftarPerkiraan.value(row, column).toString() == QStringLiteral("1010102"))
                    p.DBGrid1->setCurrentRow(row);
            click(d, "bt_pilih");
            // Hands back the result that bt_pilih set on the dialog, so the form sees the same
            // outcome as after a real choice.
            return d.result();
        });
        // Row 1 is the empty row after the single line, so the picked account starts a new line
        // instead of changing the first.
        f.DBGrid1->setCurrentCell(1, JournalLinesModel::KodePerk);
        QTest::keyClick(f.DBGrid1, Qt::Key_F4);
        EXPECT_EQ(cell(f, 1, JournalLinesModel::KodePerk), QStringLiteral("1010102"));
        // Debit 2,500 less credit 0 leaves 2,500 for the credit side, the same proposal a typed
        // account gets. Editing then stops on that cell, where it can still be changed.
        EXPECT_EQ(cell(f, 1, JournalLinesModel::Kredit), QStringLiteral("2,500.00"));
        EXPECT_EQ(f.DBGrid1->currentIndex().column(), int(JournalLinesModel::Kredit));

        // Delete asks first; a line deleted leaves the totals.
        f.DBGrid1->commitEdit();
        // Delete works on the current row, so the cursor goes back to the debit line first.
        // Afterwards the credit line remains alone and the debit total falls to zero.
        f.DBGrid1->setCurrentCell(0, JournalLinesModel::KodePerk);
        answers.nextQuestion(true);
        QTest::keyClick(f.DBGrid1, Qt::Key_Delete);
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Yakin akan mengapus data ini ?")));
        EXPECT_EQ(f.MyQJurnalUmum->lines().size(), 1u);
        EXPECT_EQ(f.total_debet->text(), QStringLiteral("0.00"));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.TempTD_JRNL%2").arg(DbTemp, f.JournalId())), "1");
        // Esc closes after the changes only with the user's consent.
        QTest::keyClick(f.DBGrid1, Qt::Key_Escape);
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Batalkan Perubahan Data ?")));
        EXPECT_TRUE(f.isVisible());
    });
}

// Saves the same voucher twice: once with the request refused, once with it approved. The second
// attempt needs no retyping, which shows that the refusal left the voucher as it was.
TEST_F(JournalVoucher, AnotherCostCentreNeedsAnApprovalAtACashOffice)
{
    loginAs("kas2", "002", "001");
    withVoucher([&](Tfr_TransaksiJurnalUmum& f) {
        // A cash user starts with their own cost centre, unlike accounting, which starts with HO.
        // The save compares the chosen centre with this one.
        EXPECT_EQ(f.kodeCostCenter->text(), QStringLiteral("002"));
        EXPECT_FALSE(f.bt_Search->isEnabled());
        // The cost-centre picker offers the head office and the user's branch.
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& p = static_cast<Tfr_TemplateMasterData&>(d);
            QStringList offered;
            for (int row = 0; row < p.MyQMasterData.rowCount(); ++row)
                offered << p.MyQMasterData.value(row, 0).toString();
            // Sorted because the test is about which centres are offered, not in what order.
            offered.sort();
            EXPECT_EQ(offered, (QStringList{"001", "002", "HO"}));
            // A search stays inside the branch.
            p.txt_search->setText(QStringLiteral("CABANG"));
            EXPECT_EQ(p.MyQMasterData.rowCount(), 1);  // the head-office row only
            p.txt_search->setText(QString());
            // Brings the full list back before the loop looks for 001, because the search has
            // narrowed it to one row.
            p.bt_searchClick();
            for (int row = 0; row < p.MyQMasterData.rowCount(); ++row)
                if (p.MyQMasterData.value(row, 0).toString() == QStringLiteral("001"))
                    p.DbGrid1->setCurrentRow(row);
            click(d, "bt_pilih");
            return d.result();
        });
        click(f, "sBitBtn1");
        EXPECT_EQ(f.kodeCostCenter->text(), QStringLiteral("001"));
        EXPECT_EQ(f.DeskripsiCostCenter->text(), QStringLiteral("KANTOR PUSAT"));

        f.keterangan->setText(QStringLiteral("Biaya listrik kas"));
        typeLine(f, "5010102", JournalLinesModel::Debet, "45000", "listrik");
        // A null amount accepts the proposal, here 45,000 on the credit side, so the voucher
        // balances without the figure being typed twice.
        typeLine(f, "1010101", JournalLinesModel::Kredit, nullptr, "kas");
        // Withdrawn request: nothing is saved, the voucher stays as it was.
        answers.nextQuestion(true);
        // The save question comes first and the request after it, so both have to be scripted
        // before the click.
        refuseRequest(answers);
        click(f, "bt_save");
        EXPECT_TRUE(answers.anyMessageContains(
            QStringLiteral("Anda melakukan transaksi berbeda dengan cost center anda, diperlukan otorisasi head/supervisor...!")));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master").arg(DbName)), "0");
        EXPECT_TRUE(f.bt_save->isEnabled());
        EXPECT_EQ(f.MyQJurnalUmum->lines().size(), 2u);

        answers.nextQuestion(true);
        // Filled while the click is handled and read afterwards, so it has to live outside the
        // script that writes to it.
        SeenRequest seen;
        approveHere(answers, "spvgl", QStringLiteral("listrik pusat"), &seen);
        click(f, "bt_save");
        EXPECT_EQ(seen.caption, QStringLiteral("Permintaan Otorisasi Jurnal karena berbeda cost center"));
        // The journal carries the centre chosen in the picker, 001, and not the user's own 002.
        EXPECT_EQ(value(QStringLiteral("SELECT cost_center FROM %1.transaksi_master").arg(DbName)), "001");
        // The condition picks the approved request and passes over the refused one. Its subject
        // ends with the voucher's description, which tells the approver what it is about.
        EXPECT_EQ(value(QStringLiteral("SELECT subject FROM %1.flg_otorisasi WHERE otorisasi='1'").arg(DbName)),
                  QStringLiteral("Transaksi Jurnal berbeda cost center Biaya listrik kas"));
    });
}

TEST_F(JournalVoucher, FailedSaveKeepsTheUnsavedVoucherOnTheScreen)
{
    // Set before the screen opens, so that the later successful save leaves the voucher in place
    // to be validated.
    setParam(QStringLiteral("SETTING_VALIDASI_JURNAL"), QStringLiteral("YA"));
    withVoucher([&](Tfr_TransaksiJurnalUmum& f) {
        const QString id = f.JournalId();
        f.keterangan->setText(QStringLiteral("Gaji"));
        typeLine(f, "5010101", JournalLinesModel::Debet, "700", "a");
        typeLine(f, "1010101", JournalLinesModel::Kredit, nullptr, "b");
        // The server refuses every journal for a while.
        exec(QStringLiteral("CREATE TRIGGER %1.zt_tolak BEFORE INSERT ON %1.transaksi_master FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'server menolak'").arg(DbName));
        answers.nextQuestion(true);   // save
        // The answers are used in the order queued: yes to saving, then no to the retry offered
        // after the error.
        answers.nextQuestion(false);  // do not retry
        click(f, "bt_save");
        // Dropped straight after the click, since the second save below has to succeed on the same
        // table.
        exec(QStringLiteral("DROP TRIGGER %1.zt_tolak").arg(DbName));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("server menolak Proses Simpan Gagal...!, Coba lagi (Retry 0) ?")));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses simpan jurnal GAGAL, jurnal belum tersimpan...!")));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master").arg(DbName)), "0");
        // Still the same voucher, still to be saved; nothing to validate.
        EXPECT_EQ(f.JournalId(), id);
        EXPECT_EQ(f.MyQJurnalUmum->lines().size(), 2u);
        EXPECT_TRUE(f.bt_save->isEnabled());
        EXPECT_TRUE(f.DBGrid1->isEnabled());
        EXPECT_FALSE(f.bt_validasi->isEnabled());
        EXPECT_TRUE(f.ValidationText().isEmpty());
        EXPECT_EQ(f.Tag(), 1);

        // Saved at the second try; with SETTING_VALIDASI_JURNAL "YA" it stays
        // on the screen for its validation.
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE trans_id=%2").arg(DbName, id)), "1");
        EXPECT_EQ(f.JournalId(), id);
        EXPECT_FALSE(f.bt_save->isEnabled());
        EXPECT_TRUE(f.bt_validasi->isEnabled());
        EXPECT_FALSE(f.bt_arsip->isEnabled());
        // The time is read from the stored row because it depends on when the test runs. The
        // letters after % in the date format are left alone by QString::arg, which fills numbered
        // markers such as %1.
        const QString waktu = value(QStringLiteral("SELECT DATE_FORMAT(waktu, '%d-%m-%Y %H:%i:%s') FROM %1.transaksi_master "
                                                   "WHERE trans_id=%2").arg(DbName, id));
        // Debit line first, then credit, each with the account's name and its amount without
        // decimals, followed by the description, the stored time and the login name.
        EXPECT_EQ(f.ValidationText(), QStringLiteral("D...BIAYA ALAT TULIS KANTOR 700\r\nK...KAS TELLER 700\r\nGaji, ") + waktu
                                          + QStringLiteral(", akt1\r\n"));

        // Printed any number of times.
        for (int i = 0; i < 2; ++i) {
            // Starts at zero, so the check below also fails if the preview does not open at all.
            int pages = 0;
            answers.nextModal([&](QDialog& d) {
                pages = static_cast<Tfr_FormPreview&>(d).PageCount();
                return int(QDialog::Rejected);
            });
            click(f, "bt_validasi");
            EXPECT_EQ(pages, 1);
        }
        // Two printings leave two log entries. The doubled % reaches the server as it stands, and
        // in LIKE it matches the same as a single one.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE ket LIKE 'Cetak Validasi D...%%'").arg(DbName)), "2");
        // Leaving the validated voucher takes a reset, which starts a new one under another id and
        // enables saving again.
        click(f, "bt_reset");
        EXPECT_NE(f.JournalId(), id);
        EXPECT_TRUE(f.bt_save->isEnabled());
    });
}

// Shows the two halves of a correction: the lines are replaced under the same journal id, while
// the header keeps its first user, time and date. The audit entry records the change.
TEST_F(JournalVoucher, ApprovedCorrectionReopensTheJournalAndReplacesItInPlace)
{
    grant("akt1", "fr_EditHapusArsipJurnalUmum");
    const qint64 id = postJournal(QStringLiteral("GL"), QStringLiteral("JU"), QDate(2024, 3, 4), QStringLiteral("001"),
                                  QStringLiteral("Biaya Maret"),
                                  {{"5010101", "300000", "0"}, {"5010102", "200000", "0"}, {"1010101", "0", "500000"}});
    // The user and the time are set to values this session would not write itself, so the final
    // check can tell kept values from rewritten ones.
    exec(QStringLiteral("UPDATE %1.transaksi_master SET userid='9', waktu='2024-03-04 08:00:00', no_bukti='001.000007' "
                        "WHERE trans_id=%2").arg(DbName).arg(id));
    // The archive list is limited by these two dates; 4 March lies between them. They are set
    // before the list is opened.
    JurnalUmumArsipTgl1 = QDate(2024, 3, 1);
    JurnalUmumArsipTgl2 = QDate(2024, 3, 31);
    withVoucher([&](Tfr_TransaksiJurnalUmum& f) {
        // The id of the blank voucher the screen starts with, needed to check that its working
        // copy goes once the stored journal takes its place.
        const QString fresh = f.JournalId();
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& list = static_cast<Tfr_DaftarArsipJurnalUmum&>(d);
            EXPECT_TRUE(list.bt_edit->isVisibleTo(&list));
            EXPECT_EQ(list.MyQJurnal.rowCount(), 1);
            // Queued inside the script because the approval is requested while bt_edit is being
            // handled, with the list still open.
            approveHere(answers, "spvgl", QStringLiteral("akun listrik salah"));
            click(d, "bt_edit");
            return d.result();
        });
        click(f, "bt_arsip");
        // An assertion that stops the steps below, which would otherwise edit the blank voucher.
        // It leaves this lambda alone; the checks after withVoucher still run.
        ASSERT_EQ(f.JournalId(), QString::number(id));
        EXPECT_FALSE(workingCopyExists(fresh));
        EXPECT_TRUE(workingCopyExists(f.JournalId()));
        EXPECT_EQ(f.no_referensi->text(), QStringLiteral("001.000007"));
        EXPECT_EQ(f.keterangan->text(), QStringLiteral("Biaya Maret"));
        EXPECT_EQ(f.tgl_transaksi->date(), QDate(2024, 3, 4));
        EXPECT_EQ(f.kodeCostCenter->text(), QStringLiteral("001"));
        EXPECT_TRUE(f.bt_save->isEnabled());
        // A reopened journal counts as changed from the start, so it can be saved without a
        // further edit.
        EXPECT_EQ(f.Tag(), 1);
        // Debit lines first.
        EXPECT_EQ(cell(f, 2, JournalLinesModel::KodePerk), QStringLiteral("1010101"));

        // The electricity line goes; ATK becomes the whole amount.
        f.DBGrid1->setCurrentCell(1, JournalLinesModel::KodePerk);
        answers.nextQuestion(true);
        QTest::keyClick(f.DBGrid1, Qt::Key_Delete);
        typeCell(f, 0, JournalLinesModel::Debet, QStringLiteral("500000"));
        f.keterangan->setText(QStringLiteral("Biaya Maret (koreksi)"));
        answers.nextQuestion(true);
        click(f, "bt_save");
    });
    // Two rows under the old id show that the three earlier lines were replaced and not added to.
    EXPECT_EQ(rows(QStringLiteral("SELECT kode_perk, debet, kredit FROM %1.transaksi_detail WHERE master_id=%2 ORDER BY trans_id")
                       .arg(DbName).arg(id)),
              (QStringList{"5010101|500000.00|0.00", "1010101|0.00|500000.00"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT uraian, tgl_trans, userid, CAST(waktu AS CHAR) FROM %1.transaksi_master WHERE trans_id=%2").arg(DbName).arg(id)),
              QStringList{"Biaya Maret (koreksi)|2024-03-04|9|2024-03-04 08:00:00"});
    // The audit text is built on the description from before the correction; the new one would end
    // in "(koreksi)".
    EXPECT_EQ(value(QStringLiteral("SELECT keterangan FROM %1.audit_trans").arg(DbName)), QStringLiteral("Koreksi Biaya Maret"));
}

// The approval is granted here, so what stops the correction is the existing working copy alone.
// Declining to take it over must leave both vouchers, the user's own and the held one, untouched.
TEST_F(JournalVoucher, AJournalHeldOnAnotherWorkstationIsNotTakenWithoutConsent)
{
    grant("akt1", "fr_EditHapusArsipJurnalUmum");
    const qint64 id = postJournal(QStringLiteral("GL"), QStringLiteral("JU"), QDate(2024, 3, 4), QStringLiteral("001"),
                                  QStringLiteral("Dipakai"), {{"5010101", "10", "0"}, {"1010101", "0", "10"}});
    // Another workstation has the journal open.
    exec(QStringLiteral("CREATE TABLE %1.TempTM_JRNL%2 SELECT * FROM %3.transaksi_master WHERE trans_id=%2").arg(DbTemp).arg(id).arg(DbName));
    exec(QStringLiteral("CREATE TABLE %1.TempTD_JRNL%2 SELECT * FROM %3.transaksi_detail WHERE master_id=%2").arg(DbTemp).arg(id).arg(DbName));
    JurnalUmumArsipTgl1 = QDate(2024, 3, 1);
    withVoucher([&](Tfr_TransaksiJurnalUmum& f) {
        const QString own = f.JournalId();
        answers.nextModal([&](QDialog& d) {
            d.show();
            approveHere(answers, "spvgl", QStringLiteral("koreksi"));
            click(d, "bt_edit");
            return d.result();
        });
        // Answers the question about the tables in use, which follows the approval scripted inside
        // the list.
        answers.nextQuestion(false);  // do not take the table over
        click(f, "bt_arsip");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("table sedang dipakai terminal lain !")));
        EXPECT_EQ(f.JournalId(), own);
        EXPECT_TRUE(workingCopyExists(own));
        // The other workstation's tables must survive, as they may hold lines that are not saved
        // yet.
        EXPECT_TRUE(workingCopyExists(QString::number(id)));
    });
    // These tables were made by the test and not by the form, so the test removes them itself.
    exec(QStringLiteral("DROP TABLE %1.TempTM_JRNL%2, %1.TempTD_JRNL%2").arg(DbTemp).arg(id));
}
