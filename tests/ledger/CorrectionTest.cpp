// Goal: accounting corrects the voucher number or the description of a
// posted journal, and exactly what belongs to that transaction changes:
// the journal, its module rows and the savings rows that carry the same
// source link, with one history row, all in one transaction; other
// branches' rows with the same number stay; a date changed after the
// search, a journal that no longer carries the old number and a statement
// that fails change nothing.
// Method: module rows and journals written straight into the tables of the
// small bank, the screens opened through the menu and driven as a user
// does, the tables checked afterwards.
#include "core/MenuCommands.h"
#include "ledger/FormEditKeteranganTransaksi.h"
#include "ledger/FormEditVoucher.h"
#include "ledger/rules/CorrectionRules.h"
#include "tests/ledger/LedgerFixture.h"

#include <QAbstractButton>

using namespace ledgertest;

namespace {

// Has to stay equal to the date written as '2024-03-15' in the inserts below, since the searches
// look for the rows by this day.
const QDate kCorrectionDay(2024, 3, 15);

// Every test starts with empty module and history tables and a user who may open both correction
// screens. loanPaidFromSavings writes one payment as three rows tied by a single id, search fills
// the voucher screen and lists the matches, and numbersOf reads the three numbers back as one
// text. A correction therefore shows as all three parts changed or none.
class Correction : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        // The tests insert fixed ids such as 7001 and compare the full content of the history, so
        // a row left by an earlier test would collide or be counted.
        for (const char* t : {"kretrans", "tabtrans", "history_perubahan_jurnal", "mva", "mvatrans"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(t)));
        // A trigger belongs to the schema and survives the deletes above; one left by a run that
        // broke off would make every update of tabtrans fail.
        exec(QStringLiteral("DROP TRIGGER IF EXISTS %1.koreksi_gagal").arg(DbName));
        grant("akt1", "fr_edit_voucher");
        grant("akt1", "fr_edit_keterangan_transaksi");
    }
    void TearDown() override
    {
        // Covers a test that ends before its own DROP TRIGGER; IF EXISTS makes it harmless for the
        // tests that never create one.
        exec(QStringLiteral("DROP TRIGGER IF EXISTS %1.koreksi_gagal").arg(DbName));
        LedgerTest::TearDown();
    }

    // A loan payment from savings: the loan row, its journal and the
    // savings row that carries the same source link. The journal's id.
    static qint64 loanPaidFromSavings(qint64 id, const char* office, const char* number)
    {
        // The id serves as kretrans_id here, as tabtrans_id below and as the journal's source id,
        // so two calls need different ids. For 7001 the accounts become L-7001 and T-7001.
        exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, kuitansi, kode_kantor, "
                            "keterangan) VALUES (%2, 'L-%2', '300', '2024-03-15', %3, %4, 'angsuran')")
                 .arg(DbName, QString::number(id), QuotedStr(number), QuotedStr(office)));
        // The link to the loan is the pair modul_id_source 'KRE' and trans_id_source; the
        // correction finds the savings row through it.
        exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, "
                            "kuitansi, keterangan, kode_kantor, modul_id_source, trans_id_source) VALUES (%2, '2024-03-15', "
                            "'T-%2', '200', '200', 500, %3, 'debet angsuran', %4, 'KRE', %2)")
                 .arg(DbName, QString::number(id), QuotedStr(number), QuotedStr(office)));
        // The journal takes the 500 of the savings row out of the savings account and balances it
        // against cash. The source id goes in as text.
        const qint64 j = postJournal("KRE", "KRE", kCorrectionDay, office, "angsuran", {{"2010101", "500", "0"}, {"1010101", "0", "500"}},
                                     QString::number(id));
        // The journal is posted first and given the shared voucher number afterwards, so that all
        // three rows carry the same one.
        exec(QStringLiteral("UPDATE %1.transaksi_master SET no_bukti=%2 WHERE trans_id=%3").arg(DbName, QuotedStr(number)).arg(j));
        return j;
    }
    static QString numbersOf(qint64 id)
    {
        // The order is loan, savings, journal. CONCAT_WS leaves out a NULL, so a missing row
        // shortens the text instead of leaving an empty place. The journal is found by source id
        // alone, and a second journal with the same source id would make the subquery fail.
        return value(QStringLiteral("SELECT CONCAT_WS('|', (SELECT kuitansi FROM %1.kretrans WHERE kretrans_id=%2), "
                                    "(SELECT kuitansi FROM %1.tabtrans WHERE tabtrans_id=%2), "
                                    "(SELECT no_bukti FROM %1.transaksi_master WHERE trans_id_source=%2))")
                         .arg(DbName)
                         .arg(id));
    }

    void withVoucherScreen(const std::function<void(Tfr_edit_voucher&)>& body)
    {
        runFromMenu<Tfr_edit_voucher>(answers, "Mfr_edit_voucher", "Update No Voucher", body);
    }
    // Kind, number and date together select the rows. The date stays in its field after the search
    // and is compared again when the correction is processed.
    static void search(Tfr_edit_voucher& f, int kind, const char* number, const QDate& date = kCorrectionDay)
    {
        f.rg_transaksiItems->button(kind)->setChecked(true);
        f.e_voucher_lama->setText(QString::fromLatin1(number));
        f.dtp_tgl_trans->setDate(date);
        click(f, "bt_cari");
    }
};

}  // namespace

TEST_F(Correction, ALoanPaidFromSavingsChangesItsJournalLoanAndSavingsRowsAndNothingElse)
{
    loanPaidFromSavings(7001, "001", "K-1");
    loanPaidFromSavings(7002, "010", "K-1");  // another branch, same number and date
    withVoucherScreen([&](Tfr_edit_voucher& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Menu Edit Nomor Voucher"));
        search(f, ledger::rules::VK_KREDIT, "K-1");
        // Two loan rows match number and date; only the one of the user's branch 001 may be
        // listed.
        ASSERT_EQ(f.MyQVoucher.rowCount(), 1);
        EXPECT_EQ(f.MyQVoucher.text(QStringLiteral("no_rekening")), QStringLiteral("L-7001"));
        f.e_voucher_baru->setText(QStringLiteral("K-1/REV"));
        click(f, "bt_proses");
        // A successful correction is silent, so any message at all here means a refusal or an
        // error.
        EXPECT_EQ(answers.messageTexts(), QStringList());
        // The old number is gone from the list; the lower list shows the new one.
        EXPECT_EQ(f.MyQVoucher.rowCount(), 0);
        ASSERT_EQ(f.MyQVoucher_edit.rowCount(), 1);
        EXPECT_EQ(f.MyQVoucher_edit.text(QStringLiteral("no_bukti")), QStringLiteral("K-1/REV"));
    });
    EXPECT_EQ(numbersOf(7001), QStringLiteral("K-1/REV|K-1/REV|K-1/REV"));
    // Same number and same day, but branch 010: an update that went by number and date alone would
    // have changed this payment too.
    EXPECT_EQ(numbersOf(7002), QStringLiteral("K-1|K-1|K-1"));
    // Three changed rows give a single history row. Its trans_id is the id of the loan row, 7001,
    // which is also the journal's source id.
    EXPECT_EQ(rows(QStringLiteral("SELECT tgl_perubahan, modul, tipe_perubahan, ket_lama, ket_baru, trans_id, user_id, kode_kantor "
                                  "FROM %1.history_perubahan_jurnal").arg(DbName)),
              QStringList{"2024-03-15|KRE|Perubahan No Voucher|K-1|K-1/REV|7001|akt1|001"});
}

TEST_F(Correction, AManualJournalAndAVirtualAccountReceiptChangeAlone)
{
    const qint64 ju = postJournal("GL", "JU", kCorrectionDay, "001", "atk", {{"5010101", "10", "0"}, {"1010101", "0", "10"}});
    const qint64 other = postJournal("GL", "JU", kCorrectionDay, "001", "listrik", {{"5010102", "20", "0"}, {"1010101", "0", "20"}});
    // Two journals share one number on one day, so the number alone cannot tell which of them is
    // meant; the selected row has to.
    exec(QStringLiteral("UPDATE %1.transaksi_master SET no_bukti='V-9' WHERE trans_id IN (%2, %3)").arg(DbName).arg(ju).arg(other));
    exec(QStringLiteral("INSERT INTO %1.mvatrans (id, master_id, posting_date, no_rek_tabungan, kredit, description) VALUES "
                        "(8001, 1, '2024-03-15', '001.100009', 150000, 'va')").arg(DbName));
    // Rows 1 and 2 share day and number with the receipt, row 3 only the number. The check at the
    // end expects the first two to change and the third to stay, so these rows are matched by day
    // and number together.
    exec(QStringLiteral("INSERT INTO %1.mva (id, tgl_trans, no_bukti, jumlah) VALUES (1, '2024-03-15', 'VA-1', 150000), "
                        "(2, '2024-03-15', 'VA-1', 20000), (3, '2024-03-16', 'VA-1', 1)").arg(DbName));
    // The source id 8001 is the mvatrans row, not the mva row; the number to correct stands in mva
    // and in the journal.
    const qint64 mva = postJournal("MVA", "MVA", kCorrectionDay, "001", "va", {{"1010101", "150000", "0"}, {"2010101", "0", "150000"}},
                                   QStringLiteral("8001"));
    exec(QStringLiteral("UPDATE %1.transaksi_master SET no_bukti='VA-1' WHERE trans_id=%2").arg(DbName).arg(mva));
    withVoucherScreen([&](Tfr_edit_voucher& f) {
        search(f, ledger::rules::VK_JURNAL, "V-9");
        ASSERT_EQ(f.MyQVoucher.rowCount(), 2);
        // The list has to start with the journal posted first, because the check below expects the
        // lower trans_id to carry V-9A.
        f.DBGrid1->setCurrentRow(0);
        f.e_voucher_baru->setText(QStringLiteral("V-9A"));
        click(f, "bt_proses");
        // The lower list: the journals of the date with the new number.
        EXPECT_EQ(f.MyQVoucher_edit.rowCount(), 1);

        search(f, ledger::rules::VK_MVA, "VA-1");
        ASSERT_EQ(f.MyQVoucher.rowCount(), 1);
        // The account number comes from the mvatrans row, so the list has followed the journal's
        // source id.
        EXPECT_EQ(f.MyQVoucher.text(QStringLiteral("no_rekening")), QStringLiteral("001.100009"));
        f.e_voucher_baru->setText(QStringLiteral("VA-2"));
        click(f, "bt_proses");
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT no_bukti FROM %1.transaksi_master WHERE trans_id IN (%2, %3) ORDER BY trans_id")
                       .arg(DbName).arg(ju).arg(other)),
              (QStringList{"V-9A", "V-9"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(tgl_trans, ' ', no_bukti) FROM %1.mva ORDER BY id").arg(DbName)),
              (QStringList{"2024-03-15 VA-2", "2024-03-15 VA-2", "2024-03-16 VA-1"}));
    EXPECT_EQ(value(QStringLiteral("SELECT no_bukti FROM %1.transaksi_master WHERE trans_id=%2").arg(DbName).arg(mva)), "VA-2");
    // One history row for each correction, in the order they were made, with the module of the
    // journal: GL for the manual one, MVA for the receipt.
    EXPECT_EQ(rows(QStringLiteral("SELECT modul, ket_lama, ket_baru FROM %1.history_perubahan_jurnal ORDER BY id").arg(DbName)),
              (QStringList{"GL|V-9|V-9A", "MVA|VA-1|VA-2"}));
}

TEST_F(Correction, ARefusedOrFailingCorrectionChangesNothing)
{
    loanPaidFromSavings(7001, "001", "K-1");
    withVoucherScreen([&](Tfr_edit_voucher& f) {
        // The date changed after the search.
        search(f, ledger::rules::VK_KREDIT, "K-1");
        // Moves the date without a new search, so the list still holds a row of 15 March while the
        // field says the 16th. The comparison comes before anything is written.
        f.dtp_tgl_trans->setDate(kCorrectionDay.addDays(1));
        f.e_voucher_baru->setText(QStringLiteral("K-2"));
        answers.clear();
        click(f, "bt_proses");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Tanggal transaksi tidak sama dengan data yg ada"});

        // A savings row refuses the change: the journal and the loan row stay too.
        f.dtp_tgl_trans->setDate(kCorrectionDay);
        // Makes only the savings update fail, with a text of its own that the test can recognise
        // in the message. Whatever was written before that statement has to be rolled back, or
        // numbersOf would show a mixture of K-1 and K-2.
        exec(QStringLiteral("CREATE TRIGGER %1.koreksi_gagal BEFORE UPDATE ON %1.tabtrans FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'tabtrans terkunci'").arg(DbName));
        answers.clear();
        answers.nextQuestion(false);
        click(f, "bt_proses");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("tabtrans terkunci")));
        EXPECT_EQ(numbersOf(7001), QStringLiteral("K-1|K-1|K-1"));
        // Has to go before the next attempt, whose refusal could otherwise come from the trigger
        // and not from the changed number.
        exec(QStringLiteral("DROP TRIGGER %1.koreksi_gagal").arg(DbName));

        // Another user changed the journal's number after this search.
        exec(QStringLiteral("UPDATE %1.transaksi_master SET no_bukti='K-1X' WHERE trans_id_source='7001'").arg(DbName));
        answers.clear();
        answers.nextQuestion(false);
        click(f, "bt_proses");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Data jurnal sudah berubah")));
        // Loan and savings keep K-1, and the other user's K-1X is not overwritten by K-2.
        EXPECT_EQ(numbersOf(7001), QStringLiteral("K-1|K-1|K-1X"));
    });
    // Two of the three attempts broke off while being processed; the history row must not outlive
    // the changes it describes.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.history_perubahan_jurnal").arg(DbName)), "0");
}

TEST_F(Correction, DescriptionsChangeInTheUsersBranchWithTheirModuleRow)
{
    loanPaidFromSavings(7001, "001", "K-1");
    loanPaidFromSavings(7002, "010", "K-1");
    const qint64 ju = postJournal("GL", "JU", kCorrectionDay, "001", "beli atk", {{"5010101", "10", "0"}, {"1010101", "0", "10"}});
    exec(QStringLiteral("UPDATE %1.transaksi_master SET no_bukti='J-1' WHERE trans_id=%2").arg(DbName).arg(ju));
    runFromMenu<Tfr_edit_keterangan_transaksi>(answers, "Mfr_edit_keterangan_transaksi", "Update Keterangan Transaksi",
                                               [&](Tfr_edit_keterangan_transaksi& f) {
        // The screen opens on this day by itself, and both searches below rely on it, as the test
        // never sets a date.
        EXPECT_EQ(f.dtp_TglTrans->date(), kCorrectionDay);
        f.rg_transaksiItems->button(0)->setChecked(true);  // KREDIT
        f.e_bukti->setText(QStringLiteral("K-1"));
        click(f, "bt_cari");
        // Only the journal of the user's branch.
        ASSERT_EQ(f.MyQTransaksi.rowCount(), 1);
        // The field starts with the stored description, and saving compares against it: the same
        // text is turned away without a question.
        EXPECT_EQ(f.e_uraian->text(), QStringLiteral("angsuran"));
        answers.clear();
        click(f, "bt_simpan");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Tidak terdapat perubahan uraian !"});
        f.e_uraian->setText(QStringLiteral("angsuran ke-3"));
        f.setTag(1);
        answers.nextQuestion(true);
        click(f, "bt_simpan");

        // A manual journal has no module row and no history.
        f.rg_transaksiItems->button(5)->setChecked(true);  // JURNAL
        f.e_bukti->setText(QStringLiteral("J-1"));
        click(f, "bt_cari");
        ASSERT_EQ(f.MyQTransaksi.rowCount(), 1);
        f.e_uraian->setText(QStringLiteral("beli kertas"));
        f.setTag(1);
        answers.nextQuestion(true);
        click(f, "bt_simpan");
    });
    // Journal and loan row are joined by the source id, so each pair shows whether both got the
    // same text. The pair of 7002 belongs to branch 010 and keeps the old one.
    EXPECT_EQ(rows(QStringLiteral("SELECT m.uraian, k.keterangan FROM %1.transaksi_master m JOIN %1.kretrans k "
                                  "ON k.kretrans_id = m.trans_id_source ORDER BY k.kretrans_id").arg(DbName)),
              (QStringList{"angsuran ke-3|angsuran ke-3", "angsuran|angsuran"}));
    EXPECT_EQ(value(QStringLiteral("SELECT uraian FROM %1.transaksi_master WHERE trans_id=%2").arg(DbName).arg(ju)), "beli kertas");
    // One row for two saved changes, as the manual journal adds none. The module stands here in
    // small letters, "kre", where the voucher screen writes "KRE", so code that reads the history
    // by module has to expect both.
    EXPECT_EQ(rows(QStringLiteral("SELECT modul, tipe_perubahan, ket_lama, ket_baru FROM %1.history_perubahan_jurnal").arg(DbName)),
              QStringList{"kre|Perubahan Keterangan|angsuran|angsuran ke-3"});
}
