// Goal: an incentive for a deposit is booked as its transaction cost and
// nothing else. Method: the rows as plain values (refusals as a table), then
// the screen from the menu against the database.
//  - 100,000 already booked over 12 months plus an incentive of 20,000:
//    biaya_transaksi 120,000, biaya_amr 10,000, saldo_biaya + 20,000, a new
//    fee row beside the old one, the journal D transaction cost / K
//    incentive carrying the user's office while the fee row carries the
//    deposit's;
//  - two tellers paying for the same deposit from screens opened at the
//    same time both count;
//  - a zero or negative amount, a product without one of the GL roles and
//    the closing hour reached meanwhile write nothing;
//  - the picker offers only the deposits of the chosen kind (ABP or not).

#include "core/pickers/DaftarDeposito.h"
#include "deposit/TransaksiPembayaranInsentifDEP.h"
#include "deposit/rules/IncentivePosting.h"
#include "tests/deposit/DepositFixture.h"

using namespace deptest;
using namespace deposit::rules;

namespace {

// A valid request that the refusal cases copy and spoil in one place each. The user's office and
// the deposit's office differ on purpose, so a mix-up between the journal and the fee row would
// show.
IncentivePayment payment(const char* amount)
{
    IncentivePayment p;
    p.no_rekening = QStringLiteral("001.000101");
    p.tgl_trans = QDate(2024, 3, 15);
    p.jkw = 12;
    p.amount = Amount::fromText(QString::fromLatin1(amount));
    p.userid = QStringLiteral("601");
    p.user_office = QStringLiteral("003");
    p.deposit_office = QStringLiteral("001");
    p.kode_perk_biaya_transaksi = QStringLiteral("5010102");
    p.kode_perk_biaya_insentif = QStringLiteral("5010103");
    return p;
}

TEST(IncentivePosting, RowsAndRefusals)
{
    qint64 id = 100;
    // Ids come from a callback, so the rows can be built without a database. The counter is raised
    // before it is returned, making 101 the first id.
    const auto next = [&id] { return ++id; };
    const IncentiveBuild ok = BuildIncentive(payment("20000"), next);
    // An empty refusal means the rows are filled; with a refusal the value holds the message for
    // the user.
    ASSERT_FALSE(ok.refusal);
    EXPECT_EQ(ok.rows.journal.kode_kantor, QStringLiteral("003"));
    ASSERT_EQ(ok.rows.journal.lines.size(), 2u);
    EXPECT_EQ(ok.rows.journal.lines[0].kode_perk, QStringLiteral("5010102"));
    EXPECT_EQ(ok.rows.journal.lines[0].debet, Amount::fromInt(20000));
    EXPECT_EQ(ok.rows.journal.lines[1].kode_perk, QStringLiteral("5010103"));
    EXPECT_EQ(ok.rows.journal.lines[1].kredit, Amount::fromInt(20000));
    // The fee row points to its journal by this id, which the screen test later follows to find
    // the journal.
    EXPECT_EQ(ok.rows.fee.trans_id_source, ok.rows.journal.trans_id);
    EXPECT_EQ(ok.rows.fee.kode_kantor, QStringLiteral("001"));
    // The order of assignments matters: MySQL evaluates them from left to right, so biaya_amr
    // divides the already raised cost. With 100,000 booked, (100,000 + 20,000) / 12 is 10,000; the
    // other order would give 8,333.33. The columns are raised in place rather than overwritten
    // with values read earlier, which lets parallel payments add up.
    EXPECT_EQ(IncentiveDepositUpdate(QStringLiteral("db"), QStringLiteral("'x'"), Amount::fromInt(20000), 12),
              QStringLiteral("UPDATE db.deposito SET biaya_transaksi = biaya_transaksi + 20000.00, biaya_amr = biaya_transaksi / 12, "
                             "saldo_biaya = saldo_biaya + 20000.00 WHERE no_rekening = 'x';"));

    // Each case breaks a single condition, so the expected message does not depend on the order in
    // which the conditions are checked.
    struct Case {
        const char* name;
        IncentivePayment p;
        const char* refusal;
    };
    IncentivePayment noDebit = payment("20000");
    noDebit.kode_perk_biaya_transaksi.clear();
    IncentivePayment noCredit = payment("20000");
    // An account of blanks alone counts as not filled in, just like an empty one.
    noCredit.kode_perk_biaya_insentif = QStringLiteral("  ");
    IncentivePayment noTerm = payment("20000");
    // The term is the divisor in the deposit update, so zero has to be refused before that
    // statement is built.
    noTerm.jkw = 0;
    const Case cases[] = {
        {"zero", payment("0"), "Maaf, Total Transaksi masih nol...!"},
        {"negative", payment("-5000"), "Maaf, Total Transaksi tidak boleh kurang dari nol...!"},
        {"no term", noTerm, "Maaf, Jangka Waktu deposito masih nol...!"},
        {"no cost account", noDebit, "Definisi Kode Perkiraan Biaya Transaksi belum diisi, Transaksi tidak dapat dilanjutkan !"},
        {"no incentive account", noCredit,
         "Definisi Kode Perkiraan Biaya Insentif belum diisi, Transaksi tidak dapat dilanjutkan !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IncentiveBuild b = BuildIncentive(c.p, next);
        // A missing refusal ends the whole test here, because the next line dereferences it.
        ASSERT_TRUE(b.refusal);
        EXPECT_EQ(*b.refusal, QString::fromLatin1(c.refusal));
    }
}

// Seeds one ordinary and one ABP deposit, then drives the screen through queued dialog answers.
// Helpers open the form from the menu, pick an account, fill in the fields and read back the fee
// columns.
class IncentiveScreen : public DepositDb {
protected:
    void SetUp() override
    {
        DepositDb::SetUp();
        // Ties the user logged in below to this form; REPLACE keeps a row that already exists from
        // causing a duplicate key error.
        exec(QStringLiteral("REPLACE INTO $DB.trust VALUES ('tlr1', 'fr_TransaksiPembayaranInsentifDEP')"));
        Deposit d;
        d.registered = QDate(2023, 9, 15);
        d.biaya = QStringLiteral("100000");
        addDeposit(d);
        addPrincipalRow(d.no_rekening, 100, d.nominal, d.registered);
        // The remaining balance is set apart from the 100,000 cost, so that a mix-up of the two
        // columns would show in the sums.
        exec(QStringLiteral("UPDATE $DB.deposito SET saldo_biaya=60000 WHERE no_rekening='001.000101'"));
        exec(QStringLiteral("INSERT INTO $DB.dep_accru_fee (tgl_trans, no_rekening, kode_kantor, my_kode_trans, fee_dep, fee_saldo) "
                            "VALUES ('2023-09-15', '001.000101', '001', '100', 100000, 60000)"));
        // The deposit that the picker must leave out when the non-ABP kind is chosen.
        Deposit abp;
        abp.no_rekening = QStringLiteral("001.000102");
        abp.abp = 1;
        abp.kode_perk_abp = QStringLiteral("2020102");
        addDeposit(abp);
        // The last argument is the user's office, 003, while the seeded fee row belongs to office
        // 001.
        loginAs("tlr1", "601", "1010101", "003");
    }

    // Picks the account in the deposit picker; the accounts it offered.
    QStringList pick(Tfr_TransaksiPembayaranInsentifDEP& f, const QString& account)
    {
        QStringList offered;
        // The handler is queued before the button is pressed, because the picker is modal and the
        // press returns only after it has closed. The list is therefore complete when it is
        // returned.
        answers.nextModal([&](QDialog& d) {
            auto& p = static_cast<Tfr_DaftarDeposito&>(d);
            p.show();
            // The query row doubles as the grid row, so the selection relies on both having the
            // same order.
            for (int r = 0; r < p.MyQDeposito.rowCount(); ++r) {
                const QString a = p.MyQDeposito.value(r, p.MyQDeposito.fieldIndex(QStringLiteral("no_rekening"))).toString();
                offered << a;
                if (a == account)
                    p.DBGrid1->setCurrentRow(r);
            }
            // An account that is not offered is never confirmed; the picker then closes with its
            // Tag unchanged by this handler.
            if (offered.contains(account))
                p.bt_PilihClick();
            return p.Tag();
        });
        press(f, "bt_search_rek_deposito");
        return offered;
    }

    // The steps run inside the modal call that the menu command makes, so the handler must be
    // queued first. The cast is unchecked and holds only while that command opens this form.
    // Returning Rejected ends the dialog after the steps.
    void withScreen(const std::function<void(Tfr_TransaksiPembayaranInsentifDEP&)>& steps)
    {
        answers.nextModal([&](QDialog& d) {
            d.show();
            steps(static_cast<Tfr_TransaksiPembayaranInsentifDEP&>(d));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_TransaksiPembayaranInsentifDEP"), QStringLiteral("Pembayaran Insentif Deposito"));
    }

    // The receipt number ends up as no_bukti in the journal, and the amount feeds the total.
    static void fill(Tfr_TransaksiPembayaranInsentifDEP& f, const char* receipt, const char* amount)
    {
        type(f, "e_kuitansi", QString::fromLatin1(receipt));
        type(f, "jml_biaya", QString::fromLatin1(amount));
    }

    // Joins cost, monthly share and remaining balance into one string, so a single comparison
    // checks all three as stored, with two decimals.
    static QString feeColumns()
    {
        return value(QStringLiteral("SELECT CONCAT_WS('|', biaya_transaksi, biaya_amr, saldo_biaya) FROM $DB.deposito "
                                    "WHERE no_rekening='001.000101'"));
    }
};

TEST_F(IncentiveScreen, PaymentRaisesTheFeesAddsAFeeRowAndABalancedJournal)
{
    withScreen([&](Tfr_TransaksiPembayaranInsentifDEP& f) {
        // Item 1, "Non ABP": only deposits not placed by other banks.
        f.cb_kode_transaksi->setCurrentIndex(1);
        // The whole list is compared, so an extra ABP deposit would fail here even though the
        // wanted one is present.
        EXPECT_EQ(pick(f, QStringLiteral("001.000101")), QStringList{QStringLiteral("001.000101")});
        EXPECT_EQ(f.jml_jangka_waktu->value(), 12);
        EXPECT_EQ(f.e_keterangan->text(), QStringLiteral("Pembayaran Insentif dari COA - Non ABP an: 001.000101 BUDI SANTOSO"));
        EXPECT_TRUE(f.bt_save->isEnabled());
        fill(f, "KW-7", "20000");
        EXPECT_EQ(f.total->amount(), Amount::fromInt(20000));
        // Saving asks for confirmation, so the answer has to be waiting before the button is
        // pressed.
        answers.nextQuestion(true);
        press(f, "bt_save");
        // Once saved, the form allows validation but locks the save button and the amount, which
        // keeps the same payment from being booked twice.
        EXPECT_TRUE(f.bt_validasi->isEnabled());
        EXPECT_FALSE(f.bt_save->isEnabled());
        EXPECT_FALSE(f.jml_biaya->isEnabled());
        press(f, "bt_validasi");
        // The validation line printed, closing asks nothing.
        EXPECT_EQ(f.Tag(), 0);
    });
    // 100,000 + 20,000 = 120,000; 120,000 / 12 = 10,000; 60,000 + 20,000 = 80,000.
    EXPECT_EQ(feeColumns(), "120000.00|10000.00|80000.00");
    // CONCAT_WS skips NULL, so the seeded row, which has no start or maturity date, shows two
    // fields fewer than the new one. The new row runs over the deposit's own term, from its
    // registration to its maturity, and starts with its full amount as balance.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', tgl_trans, tgl_mulai, jkw, tgl_jt, kode_kantor, my_kode_trans, fee_dep, "
                                  "fee_saldo, userid, keterangan) FROM $DB.dep_accru_fee ORDER BY fee_id")),
              (QStringList{QStringLiteral("2023-09-15|0|001|100|100000.00|60000.00||"),
                           QStringLiteral("2024-03-15|2023-09-15|12|2024-09-15|001|100|20000.00|20000.00|601|"
                                          "Pembayaran Insentif dari COA - Non ABP an: 001.000101 BUDI SANTOSO")}));
    // The amount singles out the new fee row, since the seeded one carries 100,000.
    const QString journal = value(QStringLiteral("SELECT trans_id_source FROM $DB.dep_accru_fee WHERE fee_dep=20000"));
    // Ordering by the detail id puts the debit line before the credit line, as the expected list
    // needs.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', m.kode_jurnal, m.no_bukti, m.modul_id_source, m.trans_id_source, m.kode_kantor, "
                                  "d.kode_perk, d.debet, d.kredit) FROM $DB.transaksi_master m JOIN $DB.transaksi_detail d "
                                  "ON d.master_id = m.trans_id WHERE m.trans_id = %1 ORDER BY d.trans_id")
                       .arg(journal)),
              (QStringList{QStringLiteral("DEP|KW-7|DEP|0|003|5010102|20000.00|0.00"),
                           QStringLiteral("DEP|KW-7|DEP|0|003|5010103|0.00|20000.00")}));
    EXPECT_EQ(unbalancedJournals(), "0");
}

TEST_F(IncentiveScreen, TwoTellersAtOnceBothCount)
{
    withScreen([&](Tfr_TransaksiPembayaranInsentifDEP& first) {
        first.cb_kode_transaksi->setCurrentIndex(1);
        pick(first, QStringLiteral("001.000101"));
        fill(first, "KW-1", "20000");
        // The second teller's screen read the same deposit before either saved.
        auto second = std::make_unique<Tfr_TransaksiPembayaranInsentifDEP>();
        // The second form is created directly, because the first one is still inside the menu's
        // modal call.
        second->show();
        second->cb_kode_transaksi->setCurrentIndex(1);
        pick(*second, QStringLiteral("001.000101"));
        fill(*second, "KW-2", "30000");
        answers.nextQuestion(true);
        press(first, "bt_save");
        answers.nextQuestion(true);
        // This form still holds what it read before the first save; writing its total from that
        // would lose the first 20,000.
        press(*second, "bt_save");
        EXPECT_TRUE(second->bt_validasi->isEnabled());
        // The second payment was saved but not validated, so the Tag is cleared to let the form
        // close without a question.
        second->setTag(0);
    });
    // Both amounts count: 100,000 + 20,000 + 30,000 = 150,000, a twelfth of that is 12,500, and
    // 60,000 + 50,000 = 110,000.
    EXPECT_EQ(feeColumns(), "150000.00|12500.00|110000.00");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dep_accru_fee")), "3");
    EXPECT_EQ(unbalancedJournals(), "0");
}

TEST_F(IncentiveScreen, RefusalsWriteNothing)
{
    // Compares the deposit, the fee rows and the journals with the seeded state. It runs after
    // each refusal, so a partial write is pinned to the step that made it.
    auto nothingWritten = [] {
        EXPECT_EQ(feeColumns(), "100000.00|0.00|60000.00");
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dep_accru_fee")), "1");
        EXPECT_EQ(journalCount(), "0");
    };
    withScreen([&](Tfr_TransaksiPembayaranInsentifDEP& f) {
        f.cb_kode_transaksi->setCurrentIndex(1);
        pick(f, QStringLiteral("001.000101"));
        fill(f, "KW-1", "0");
        press(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Total Transaksi masih nol...!"));
        nothingWritten();
        // The product lacks its incentive account.
        exec(QStringLiteral("UPDATE $DB.dep_integrasi SET kode_perk_biaya_insentif='' WHERE kode_integrasi='D12'"));
        fill(f, "KW-1", "20000");
        // The missing account is refused only after the confirmation, so an answer is queued here,
        // unlike for the zero amount. The account was cleared after the deposit was picked, which
        // shows that saving reads it anew.
        answers.nextQuestion(true);
        press(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Definisi Kode Perkiraan Biaya Insentif belum diisi, Transaksi tidak dapat dilanjutkan !"));
        // The account is restored so that the next refusal can come only from the closing hour.
        exec(QStringLiteral("UPDATE $DB.dep_integrasi SET kode_perk_biaya_insentif='5010103' WHERE kode_integrasi='D12'"));
        nothingWritten();
        // The branch closed while the screen stood open.
        setParam(QStringLiteral("LOCK_JAM_TRANSAKSI001"), QStringLiteral("Y"));
        // A limit of midnight makes the check independent of the time at which the test runs. The
        // lock is set while the form is open, so the save has to read it afresh.
        setParam(QStringLiteral("LOCK_JAM_MULAI001"), QStringLiteral("00:00"));
        press(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Maaf, Anda telah melewati batas waktu transaksi harian, Transaksi tidak dapat dilanjutkan...!"));
        nothingWritten();
        // The refused payment is still on the form, so the Tag is cleared before closing.
        f.setTag(0);
    });
}

}  // namespace
