// Goal: accounting keeps special-journal definitions and posts vouchers from
// them, and the cash vouchers post with the teller's cash as their first
// line, the way a bookkeeper works them: a definition keeps twenty lines
// and is rewritten whole or not at all; a voucher loads a definition's
// lines in their numbered order, puts its one amount on every side, posts
// only balanced journals and only under an authoriser's approval, whose id
// the journal records; a cash voucher cannot be saved without a teller
// cash account and never lets its cash line's account be changed.
// Method: the screens opened through the menu, lines typed into the grid
// with Enter, pickers and requests answered by script, the definition and
// journal tables checked afterwards.
#include "core/MenuCommands.h"
#include "core/pickers/TemplateMasterData.h"
#include "ledger/DefinisiTransaksiJurnalKhusus.h"
#include "ledger/TransaksiJurnalKhusus.h"
#include "ledger/rules/SpecialJournalRules.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/ledger/VoucherSteps.h"

#include <QLineEdit>

using namespace ledgertest;
using ledger::JournalLinesModel;

namespace {

// Fixture for the screen tests below: an empty definition table, one user entitled to approve
// special journals, and a teller cash account in the global KodePerkKas. That global and the
// database outlive a single test, so what SetUp or a test body changes there must not leak into
// the next test.
class SpecialVoucher : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        // The table must be empty because the first test reads it back without a WHERE clause and
        // expects one row.
        exec(QStringLiteral("DELETE FROM %1.acc_definisi_jurnal_khusus").arg(DbName));
        // REPLACE instead of INSERT, so a row with the same key from an earlier test does not make
        // SetUp fail. The approval test passes this user to approveHere and later expects the same
        // TRANSAKSI_JK as the module of the logged approval.
        exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvgl', 'TRANSAKSI_JK')").arg(DbName));
        setParam(QStringLiteral("ACC_CETAK_KUITANSI_KHUSUS"), QStringLiteral("YA"));
        setParam(QStringLiteral("APP_TEMPLATE_NO_KUITANSI"), QString());
        setParam(QStringLiteral("SETTING_VALIDASI_JURNAL"), QStringLiteral("TIDAK"));
        for (const char* key : {"fr_DefinisiTransaksiJurnalKhusus", "fr_TransaksiJurnalKhusus", "fr_TransaksiJurnalKhususKK",
                                "fr_TransaksiJurnalKhususKM"})
            grant("akt1", key);
        // A detail account, the one the cash-in voucher shows as KAS TELLER. The cash voucher test
        // overrides it with an empty value and with the header 101 before it opens a screen.
        KodePerkKas = QStringLiteral("1010101");
    }
    void TearDown() override
    {
        // One test creates this trigger, hence IF EXISTS. If it stayed, it would refuse all later
        // inserts into the definition table, those of storeDefinition included. Dropping it here
        // also covers a test that stops early on a failed ASSERT.
        exec(QStringLiteral("DROP TRIGGER IF EXISTS %1.definisi_gagal").arg(DbName));
        KodePerkKas.clear();
        LedgerTest::TearDown();
    }

    // A stored definition straight into the table: numbered as (number,
    // account, debit, credit).
    struct Slot {
        // The number is the suffix of the table's columns and counts from 1, so {5, ...} fills
        // kode_perk5, debet5 and kredit5. Numbers may be skipped to leave a gap.
        int n;
        const char* kode;
        const char* debet;
        const char* kredit;
    };
    // Writes the row without the definition screen, so the voucher tests do not depend on that
    // screen's save. Slots that are not listed are left to the column defaults. The description
    // becomes "def " plus the name, which the tests look for in the voucher. Amounts go into the
    // SQL unquoted and must be plain number literals such as 250000.
    static void storeDefinition(const char* name, const char* code, const char* amount, std::initializer_list<Slot> numbered)
    {
        QStringList columns{"deskripsi_transaksi", "kode_jurnal", "nominal_transaksi", "keterangan"};
        QStringList values{QuotedStr(name), QuotedStr(code), amount, QuotedStr(QStringLiteral("def ") + name)};
        for (const Slot& s : numbered) {
            columns << QStringLiteral("kode_perk%1").arg(s.n) << QStringLiteral("debet%1").arg(s.n)
                    << QStringLiteral("kredit%1").arg(s.n);
            // Same order as the three columns added above; the two lists are joined separately and
            // match by position alone.
            values << QuotedStr(s.kode) << s.debet << s.kredit;
        }
        exec(QStringLiteral("INSERT INTO %1.acc_definisi_jurnal_khusus (%2) VALUES (%3)")
                 .arg(DbName, columns.join(u','), values.join(u',')));
    }
    // Reads slots 1 to 20 back as "account|debit|credit". Empty slots are dropped, so position i
    // in the result is slot i+1 only for a definition without gaps.
    static QStringList storedSlots(const char* name)
    {
        QStringList out;
        for (int n = 1; n <= 20; ++n) {
            const QString slot = value(QStringLiteral("SELECT CONCAT_WS('|', kode_perk%2, debet%2, kredit%2) FROM "
                                                      "%1.acc_definisi_jurnal_khusus WHERE deskripsi_transaksi=%3")
                                           .arg(DbName, QString::number(n), QuotedStr(name)));
            // An empty account code leaves the separator at the front, as in "|0.00|0.00"; that
            // marks an unused slot.
            if (!slot.startsWith(u'|'))
                out << slot;
        }
        return out;
    }

    // Chooses the definition of that name in the voucher's picker.
    void chooseDefinition(Tfr_TransaksiJurnalKhusus& f, const char* name)
    {
        // The script for the picker is queued before the button is clicked, because the click
        // opens the modal dialog and does not return until something has answered it.
        answers.nextModal([name](QDialog& d) {
            d.show();
            auto& p = static_cast<Tfr_TemplateMasterData&>(d);
            const int column = p.MyQMasterData.fieldIndex(QStringLiteral("nama"));
            bool found = false;
            for (int row = 0; row < p.MyQMasterData.rowCount(); ++row)
                if (p.MyQMasterData.value(row, column).toString() == QString::fromLatin1(name)) {
                    p.DbGrid1->setCurrentRow(row);
                    found = true;
                }
            // A soft expectation on purpose of flow: after a miss the picker's button is still
            // pressed, so the modal dialog gets its answer and the failure is reported with the
            // name that was sought.
            EXPECT_TRUE(found) << name;
            click(d, "bt_pilih");
            return d.result();
        });
        click(f, "btSearchTransaksi");
    }
    // Takes the general voucher form, from which the special voucher's grid model comes, and
    // formats amounts with two decimals. The texts therefore look the same as the rows read from
    // transaksi_detail, and both can be compared with the same kind of list.
    static QStringList linesOf(Tfr_TransaksiJurnalUmum& f)
    {
        QStringList out;
        for (const auto& l : f.MyQJurnalUmum->lines())
            out << l.kode_perk + u'|' + l.debet.toSql(2) + u'|' + l.kredit.toSql(2);
        return out;
    }
};

}  // namespace

TEST_F(SpecialVoucher, ADefinitionKeepsTwentyLinesAndLoadsBackByItsName)
{
    runFromMenu<Tfr_DefinisiTransaksiJurnalKhusus>(answers, "Mfr_DefinisiTransaksiJurnalKhusus", "Definisi Transaksi Jurnal Khusus",
                                                   [&](Tfr_DefinisiTransaksiJurnalKhusus& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Definisi Transaksi Jurnal Khusus"));
        // The name is typed into the combo box as free text, since the emptied table offers
        // nothing to choose from.
        f.cb_nama_transaksi->setEditText(QStringLiteral("BAYAR LISTRIK CABANG"));
        f.ket->setText(QStringLiteral("listrik"));
        EXPECT_EQ(f.cb_kode_jurnal->currentData().toString(), QStringLiteral("JU"));
        // 25 lines: twelve debits of 100 and a credit of 1,200 to balance,
        // then twelve debits and credits of 1 that keep it balanced.
        for (int i = 0; i < 25; ++i) {
            // The last row of the grid is the blank entry row. It is looked up again on each pass
            // because a typed line pushes a new blank row below itself.
            const int row = f.MyQJurnalKhusus->rowCount() - 1;
            // Both sides end at 1,212: 12 x 100 + 12 against 1,200 + 12. The credit stands at
            // index 12 so that it falls within the first 20 lines; those alone come to 1,207 on
            // both sides, so the shortened definition still balances.
            const bool credit = i == 12;
            typeCell(f, row, JournalLinesModel::KodePerk, QString::fromLatin1(credit ? "1010102" : "5010102"));
            if (credit) {
                typeCell(f, row, JournalLinesModel::Debet, QStringLiteral("0"));
                typeCell(f, row, JournalLinesModel::Kredit, QStringLiteral("1200"));
            } else {
                typeCell(f, row, JournalLinesModel::Debet, QString::fromLatin1(i < 12 ? "100" : "1"));
                typeCell(f, row, JournalLinesModel::Kredit, QString::fromLatin1(i < 12 ? "0" : "1"));
            }
        }
        EXPECT_EQ(f.MyQJurnalKhusus->lines().size(), 25u);
        EXPECT_EQ(f.total_debet->text(), f.total_kredit->text());
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Data sudah disimpan..."));
        // The screen starts afresh and offers the new name.
        EXPECT_EQ(f.MyQJurnalKhusus->lines().size(), 0u);
        EXPECT_GE(f.cb_nama_transaksi->findText(QStringLiteral("BAYAR LISTRIK CABANG")), 0);

        // A shorter prefix, in other letters, loads it back: its first 20.
        f.cb_nama_transaksi->setEditText(QStringLiteral("bayar listrik"));
        // Setting the text from code moves no focus, so the handler for leaving the field is
        // called directly. It is this handler that looks the name up and fills the grid.
        f.cb_nama_transaksiExit();
        EXPECT_EQ(f.MyQJurnalKhusus->lines().size(), 20u);
        EXPECT_EQ(f.ket->text(), QStringLiteral("listrik"));
        // The lookup leaves the typed prefix in the field and does not complete it to the stored
        // name.
        EXPECT_EQ(f.cb_nama_transaksi->currentText(), QStringLiteral("bayar listrik"));
    });
    const QStringList numbered = storedSlots("BAYAR LISTRIK CABANG");
    // ASSERT, because the indexed reads below need all twenty entries.
    ASSERT_EQ(numbered.size(), 20);
    EXPECT_EQ(numbered[0], QStringLiteral("5010102|100.00|0.00"));
    // Index 12 is slot 13, the single credit line: the slots keep the order in which the lines
    // were typed.
    EXPECT_EQ(numbered[12], QStringLiteral("1010102|0.00|1200.00"));
    EXPECT_EQ(numbered[19], QStringLiteral("5010102|1.00|1.00"));
    // No amount is typed in this test, so 100000.00 checks the amount a definition gets by
    // default.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', kode_jurnal, nominal_transaksi, keterangan) FROM "
                                   "%1.acc_definisi_jurnal_khusus").arg(DbName)),
              QStringLiteral("JU|100000.00|listrik"));
}

TEST_F(SpecialVoucher, ARewriteThatFailsLeavesTheStoredDefinitionWhole)
{
    // Stored before the trigger exists, since this is an insert too and would be refused after it.
    storeDefinition("SEWA", "JU", "500", {{1, "5010101", "500", "0"}, {2, "1010102", "0", "500"}});
    // The server refuses the new row: the deletion before it must not stay.
    exec(QStringLiteral("CREATE TRIGGER %1.definisi_gagal BEFORE INSERT ON %1.acc_definisi_jurnal_khusus FOR EACH ROW "
                        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'disk penuh'")
             .arg(DbName));
    runFromMenu<Tfr_DefinisiTransaksiJurnalKhusus>(answers, "Mfr_DefinisiTransaksiJurnalKhusus", "Definisi Transaksi Jurnal Khusus",
                                                   [&](Tfr_DefinisiTransaksiJurnalKhusus& f) {
        f.cb_nama_transaksi->setEditText(QStringLiteral("SEWA"));
        f.cb_nama_transaksiExit();
        ASSERT_EQ(f.MyQJurnalKhusus->lines().size(), 2u);
        // Both sides change to 750 so the journal stays balanced and the server's refusal is what
        // stops the save. The new figures also differ from the stored 500, which lets the last
        // check tell the old row from a rewritten one.
        typeCell(f, 0, JournalLinesModel::Debet, QStringLiteral("750"));
        typeCell(f, 1, JournalLinesModel::Kredit, QStringLiteral("750"));
        answers.nextQuestion(false);  // no retry
        click(f, "bt_save");
        // MESSAGE_TEXT of the trigger must reach the user, and the success message must not appear
        // beside it.
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("disk penuh")));
        EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Data sudah disimpan...")));
    });
    // The old 500s prove the rollback. A deletion that stayed would give an empty list, a
    // completed rewrite would give 750.
    EXPECT_EQ(storedSlots("SEWA"), (QStringList{"5010101|500.00|0.00", "1010102|0.00|500.00"}));
}

TEST_F(SpecialVoucher, TheVoucherLoadsTheNumberedLinesAndPostsOnlyWithApproval)
{
    // Slots 3 and 4 stay empty, so loading has to step over a gap and still keep the order 1, 2,
    // 5.
    storeDefinition("ANGSURAN SEWA", "KK", "250000",
                    {{1, "5010101", "250000", "0"}, {2, "5010102", "0", "0"}, {5, "1010102", "0", "250000"}});
    // With 100 in slot 2 the stored lines do not balance, 250,100 against 250,000. Loading accepts
    // that; the balance is checked when the voucher is saved. The 100 also marks the debit as the
    // side of that line which the typed amount fills.
    exec(QStringLiteral("UPDATE %1.acc_definisi_jurnal_khusus SET debet2=100 WHERE deskripsi_transaksi='ANGSURAN SEWA'")
             .arg(DbName));
    runFromMenu<Tfr_TransaksiJurnalKhusus>(answers, "Mfr_TransaksiJurnalKhusus", "Pencatatan Jurnal Khusus",
                                           [&](Tfr_TransaksiJurnalKhusus& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Transaksi Pencatatan Jurnal Khusus"));
        EXPECT_EQ(f.KodeJurnal1->text(), QStringLiteral("JU"));
        // The journal code cannot be searched for here: it starts as JU and is replaced by the
        // code of the chosen definition, KK further down.
        EXPECT_FALSE(f.bt_SearchJurnal->isEnabled());
        EXPECT_TRUE(f.no_referensi->text().isEmpty());  // typed, never proposed
        EXPECT_EQ(f.MyQJurnalUmum->lines().size(), 0u);
        chooseDefinition(f, "ANGSURAN SEWA");
        // Slots 1, 2 and 5: three lines in that order, with the stored
        // amounts until an amount is typed.
        EXPECT_EQ(linesOf(f), (QStringList{"5010101|250000.00|0.00", "5010102|100.00|0.00", "1010102|0.00|250000.00"}));
        EXPECT_EQ(f.KodeJurnal1->text(), QStringLiteral("KK"));
        EXPECT_EQ(f.keterangan->text(), QStringLiteral("def ANGSURAN SEWA"));
        // The accounts cannot be typed over.
        EXPECT_FALSE(f.MyQJurnalUmum->flags(f.MyQJurnalUmum->index(0, JournalLinesModel::KodePerk)) & Qt::ItemIsEditable);

        // Two debit lines and one credit: one amount everywhere does not balance.
        f.jml_transaksi->setText(QStringLiteral("300,000.00"));
        // The change handler is called by hand because QLineEdit::setText does not emit
        // textEdited. It reads the grouped text and replaces the amount on the used side of each
        // line, giving debits of 600,000 against a credit of 300,000.
        f.jml_transaksiChange();
        EXPECT_EQ(linesOf(f), (QStringList{"5010101|300000.00|0.00", "5010102|300000.00|0.00", "1010102|0.00|300000.00"}));
        f.no_referensi->setText(QStringLiteral("JK-001"));
        // Earlier messages are dropped so that the exact comparison below sees those of this save
        // alone.
        answers.clear();
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Total Debet dan Kredit belum Balance...!"});

        // The second debit at 0 again balances; the save asks for approval.
        typeCell(f, 1, JournalLinesModel::Debet, QStringLiteral("0"));
        answers.clear();
        // First attempt: the question is answered yes and the approval request is refused. Nothing
        // may be written, and the save button must stay usable for the second attempt.
        answers.nextQuestion(true);
        refuseRequest(answers);
        click(f, "bt_save");
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master").arg(DbName)), "0");
        EXPECT_TRUE(f.bt_save->isEnabled());

        answers.nextQuestion(true);
        SeenRequest seen;
        // The request details are written to seen while the click below runs, so they can be read
        // only after it.
        approveHere(answers, "spvgl", QStringLiteral("sewa kantor"), &seen);
        click(f, "bt_save");
        EXPECT_EQ(seen.caption, QStringLiteral("Permintaan Otorisasi Jurnal karena berbeda cost center"));
        EXPECT_EQ(value(QStringLiteral("SELECT modul FROM %1.flg_otorisasi ORDER BY 1 DESC LIMIT 1").arg(DbName)),
                  QStringLiteral("TRANSAKSI_JK"));
        // The voucher stays on the screen for its validation.
        EXPECT_TRUE(f.bt_validasi->isEnabled());
        EXPECT_FALSE(f.bt_save->isEnabled());
        EXPECT_FALSE(f.ValidationText().isEmpty());
        const QString id = f.JournalId();
        // The journal takes its code and description from the definition and its document number
        // from the typed reference. The last column holds the approval, which a cash voucher
        // leaves NULL.
        EXPECT_EQ(rows(QStringLiteral("SELECT kode_jurnal, no_bukti, uraian, modul_id_source, kode_kantor, cost_center, otorisasi "
                                      "FROM %1.transaksi_master WHERE trans_id=%2").arg(DbName, id)),
                  QStringList{"KK|JK-001|def ANGSURAN SEWA|GL|001|HO|601"});
        // Entry order, the zero line included.
        EXPECT_EQ(rows(QStringLiteral("SELECT kode_perk, debet, kredit FROM %1.transaksi_detail WHERE master_id=%2 "
                                      "ORDER BY trans_id").arg(DbName, id)),
                  (QStringList{"5010101|300000.00|0.00", "5010102|0.00|0.00", "1010102|0.00|300000.00"}));
    });
}

TEST_F(SpecialVoucher, CashVouchersNeedTheTellersCashAccountAndKeepItsLine)
{
    // No teller cash account: no line and nothing can be saved.
    KodePerkKas.clear();
    runFromMenu<Tfr_TransaksiJurnalKhususKK>(answers, "Mfr_TransaksiJurnalKhususKK", "Pencatatan Jurnal Khusus Kas Keluar",
                                             [&](Tfr_TransaksiJurnalKhususKK& f) {
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Kode Perkiraan Kas Anda belum didefinisikan...!")));
        EXPECT_FALSE(f.bt_save->isEnabled());
        EXPECT_EQ(f.MyQJurnalUmum->lines().size(), 0u);
    });
    // A general account as the cash account is refused the same way.
    KodePerkKas = QStringLiteral("101");
    // Drops the messages of the previous opening, so the search below looks through those of this
    // one.
    answers.clear();
    runFromMenu<Tfr_TransaksiJurnalKhususKM>(answers, "Mfr_TransaksiJurnalKhususKM", "Pencatatan Jurnal Khusus Kas Masuk",
                                             [&](Tfr_TransaksiJurnalKhususKM& f) {
        EXPECT_TRUE(answers.anyMessageContains(
            QStringLiteral("Kode Perkiraan Kas yang didefinisikan tidak boleh menggunakan kode perkiraan induk...!")));
        EXPECT_FALSE(f.bt_save->isEnabled());
    });

    KodePerkKas = QStringLiteral("1010101");
    answers.clear();
    // Declared outside the body because the journal is checked after the screen has closed.
    QString id;
    runFromMenu<Tfr_TransaksiJurnalKhususKM>(answers, "Mfr_TransaksiJurnalKhususKM", "Pencatatan Jurnal Khusus Kas Masuk",
                                             [&](Tfr_TransaksiJurnalKhususKM& f) {
        EXPECT_EQ(f.KodeJurnal->text(), QStringLiteral("KM"));
        EXPECT_EQ(f.DeskripsiJurnal->text(), QStringLiteral("Kas Masuk"));
        EXPECT_FALSE(f.KodeJurnal->isEnabled());
        EXPECT_FALSE(f.btSearchKantor->isEnabled());
        // Unlike the plain special voucher, the cash voucher proposes its reference: the office
        // code 001, a dot and a six-digit number.
        EXPECT_EQ(f.no_referensi->text(), QStringLiteral("001.000001"));
        EXPECT_EQ(f.kode_perk_kas->text(), QStringLiteral("1010101"));
        EXPECT_EQ(f.nama_perk_kas->text(), QStringLiteral("KAS TELLER"));
        ASSERT_EQ(f.MyQJurnalUmum->lines().size(), 1u);
        // A key on the cash line's account is refused and leads to its debit.
        f.DBGrid1->commitEdit();
        f.DBGrid1->setCurrentCell(0, JournalLinesModel::KodePerk);
        answers.clear();
        QTest::keyClick(f.DBGrid1, Qt::Key_5);
        EXPECT_EQ(answers.messageTexts(),
                  QStringList{"Maaf, Anda tidak dapat merubah baris ini yang merupakan kode perkiraan kas...!"});
        EXPECT_EQ(f.DBGrid1->currentIndex().column(), int(JournalLinesModel::Debet));
        EXPECT_EQ(f.MyQJurnalUmum->lines()[0].kode_perk, QStringLiteral("1010101"));

        // Its amounts can be typed: 75,000 in, from fee income.
        typeCell(f, 0, JournalLinesModel::Debet, QStringLiteral("75000"));
        typeCell(f, 0, JournalLinesModel::Keterangan, QStringLiteral("setoran"));
        // No amount is passed, yet the line is stored with a credit of 75,000: the screen proposes
        // what is missing to balance the cash debit.
        typeLine(f, "4010101", JournalLinesModel::Kredit, nullptr, "pendapatan");
        // A line to be deleted again. Its 10 puts the debits at 75,010, so totals that failed to
        // follow the deletion would show.
        typeLine(f, "5010101", JournalLinesModel::Debet, "10", "hapus saya");
        // Deleting a line: the totals follow.
        f.DBGrid1->commitEdit();
        f.DBGrid1->setCurrentCell(2, JournalLinesModel::Debet);
        // The deletion asks for confirmation, so the yes must be waiting before the key is
        // pressed.
        answers.nextQuestion(true);
        QTest::keyClick(f.DBGrid1, Qt::Key_Delete);
        EXPECT_EQ(f.MyQJurnalUmum->lines().size(), 2u);
        EXPECT_EQ(f.total_debet->text(), QStringLiteral("75,000.00"));
        EXPECT_EQ(f.total_kredit->text(), QStringLiteral("75,000.00"));

        f.keterangan->setText(QStringLiteral("fee titipan"));
        // One yes is enough here: no approval is scripted, and the journal below has no otorisasi.
        answers.nextQuestion(true);
        click(f, "bt_save");
        id = f.JournalId();
        // The cash-in voucher stays on the screen after its save.
        EXPECT_TRUE(f.bt_validasi->isEnabled());
    });
    // IFNULL turns the missing cost center and approval into a visible dash.
    EXPECT_EQ(rows(QStringLiteral("SELECT kode_jurnal, no_bukti, IFNULL(cost_center, '-'), IFNULL(otorisasi, '-') FROM "
                                  "%1.transaksi_master WHERE trans_id=%2").arg(DbName, id)),
              QStringList{"KM|001.000001|-|-"});
    // The deleted 5010101 line must not appear, and the cash line comes first.
    EXPECT_EQ(rows(QStringLiteral("SELECT kode_perk, debet, kredit FROM %1.transaksi_detail WHERE master_id=%2 ORDER BY trans_id")
                       .arg(DbName, id)),
              (QStringList{"1010101|75000.00|0.00", "4010101|0.00|75000.00"}));
}

TEST(SpecialJournalRules, SlotsKeepTwentyLinesAndLoadInSlotOrder)
{
    using namespace ledger::rules;
    std::vector<DefinitionLine> lines;
    for (int i = 0; i < 25; ++i)
        lines.push_back({QStringLiteral("A%1").arg(i), Amount::fromInt(i), Amount()});
    // Of A0 to A24 the first twenty are kept, so the last slot, index 19, holds A19 and the other
    // five lines are dropped. Loading then returns all twenty, since none has an empty account.
    const auto numbered = SlotsOfLines(lines);
    EXPECT_EQ(numbered[19].kode_perk, QStringLiteral("A19"));
    EXPECT_EQ(LinesOfSlots(numbered).size(), 20u);

    // The braces leave the unassigned slots with an empty account, which is how loading recognises
    // an unused slot. Indexes 0, 1 and 4 are slots 1, 2 and 5.
    std::array<DefinitionLine, DefinitionLineSlots> gaps{};
    gaps[0].kode_perk = QStringLiteral("1");
    gaps[1].kode_perk = QStringLiteral("2");
    gaps[4].kode_perk = QStringLiteral("5");
    QStringList loaded;
    for (const DefinitionLine& l : LinesOfSlots(gaps))
        loaded << l.kode_perk;
    EXPECT_EQ(loaded, (QStringList{"1", "2", "5"}));

    // An empty optional means the text is refused, which differs from the zero that empty text
    // gives. Commas must separate groups of three digits, so "12,34" fails. At most two decimals
    // are accepted, so "1.234" fails and is not taken for 1234.
    struct Case {
        const char* text;
        std::optional<Amount> amount;
    } cases[] = {{"1,234,567.89", Amount::fromText(u"1234567.89")}, {"1234567.5", Amount::fromText(u"1234567.5")},
                 {"", Amount()}, {"12,34", std::nullopt}, {"1.2.3", std::nullopt}, {"1.234", std::nullopt},
                 {"Rp 5", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(ReadAmountText(QString::fromLatin1(c.text)), c.amount) << c.text;

    // The 1s mark the side each line uses: a debit for 501, a credit for 101. The amount replaces
    // them there and leaves the other side at zero. Filling both sides would balance as well, but
    // with a total of 1,400 or another figure than 700, hence the second check.
    std::vector<JournalLine> one{{1, "501", {}, Amount::fromInt(1), {}, {}}, {2, "101", {}, {}, Amount::fromInt(1), {}}};
    ApplyVoucherAmount(one, Amount::fromInt(700));
    EXPECT_TRUE(SumLines(one).balanced());
    EXPECT_EQ(SumLines(one).debet, Amount::fromInt(700));
}
