// Goal: the teller's interest screens against the database. The month's
// interest paid in cash with its journal (accrued part and expense, cash,
// tax), to savings with the savings row, added to the principal with the
// "104" row; the interest read again inside the save, so a payment made
// meanwhile by another teller refuses the second one; the tax of "Hitung
// Bunga" by the product's threshold; a matured automatic roll-over handed
// to the roll-over dialog.
// Method: the screens opened from the menu, filled and saved as a teller
// does, the questions and dialogs answered from a script.

#include "core/SaveScript.h"
#include "deposit/InterestStore.h"
#include "deposit/TransaksiDepositoBunga.h"
#include "deposit/TransaksiDepositoBungaPokok.h"
#include "deposit/TransaksiPerpanjanganDeposito2.h"
#include "platform/db/SqlScript.h"
#include "tests/deposit/DepositFixture.h"

using namespace deptest;

namespace {

class InterestScreen : public DepositDb {
protected:
    void SetUp() override
    {
        DepositDb::SetUp();
        exec(QStringLiteral("DELETE FROM $DB.dep_history_perpanjangan"));
        for (const char* right :
             {"fr_TransaksiDepositoBunga", "fr_TransaksiDepositoBungaPokok", "fr_TransaksiPerpanjanganDeposito2"})
            exec(QStringLiteral("REPLACE INTO $DB.trust VALUES ('tlr1', %1)").arg(QuotedStr(QString::fromLatin1(right))));
    }

    template <typename Screen>
    void withScreen(const char* item, const std::function<void(Screen&)>& steps)
    {
        answers.nextModal([&](QDialog& d) {
            d.show();
            steps(static_cast<Screen&>(d));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QString::fromLatin1(item), QStringLiteral("Transaksi"));
    }

    // A deposit of 10,000,000 placed a year ago whose month-end row of this
    // month carries 49,315 interest, 9,863 tax and 24,658 accrued payable.
    static void withMonthInterest(bool aro = false)
    {
        Deposit d;
        d.registered = QDate(2023, 3, 15);
        addDeposit(d);
        addPrincipalRow(d.no_rekening, 100, QStringLiteral("10000000"), d.registered);
        addPrincipalRow(d.no_rekening, 100, QStringLiteral("0"), QDate(2024, 3, 15), QStringLiteral("49315"), QStringLiteral("9863"),
                        QStringLiteral("24658"));
        if (aro)
            exec(QStringLiteral("UPDATE $DB.deposito SET aro = 1"));
    }

    static QString paymentRow()
    {
        return value(QStringLiteral("SELECT CONCAT_WS('|', kode_trans, my_kode_trans, bunga_trans, pajak_trans, bunga_trans_bmhd, "
                                    "norek_tabungan, verifikasi) FROM $DB.deptrans WHERE kode_trans LIKE '30%'"));
    }
};

TEST_F(InterestScreen, CashPaymentWritesTheRowAndBalancedJournal)
{
    withMonthInterest();
    withScreen<Tfr_TransaksiDepositoBunga>("Mfr_TransaksiDepositoBunga", [&](Tfr_TransaksiDepositoBunga& f) {
        EXPECT_EQ(f.kodeTransaksi(), QStringLiteral("300"));
        EXPECT_FALSE(f.bt_save->isEnabled());
        type(f, "no_rekening", QStringLiteral("001.000101"));
        EXPECT_EQ(f.jml_bunga->amount(), Amount::fromInt(49315));
        EXPECT_EQ(f.jml_pajak->amount(), Amount::fromInt(9863));
        EXPECT_EQ(f.jml_total_terima->amount(), Amount::fromInt(39452));
        EXPECT_EQ(f.keterangan->toPlainText(), QStringLiteral("PENGAMBILAN BUNGA DEPOSITO TUNAI an: 001.000101 BUDI SANTOSO"));
        EXPECT_TRUE(f.bt_save->isEnabled());
        answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
        press(f, "bt_save");
        EXPECT_TRUE(f.bt_validasi->isEnabled());
        EXPECT_FALSE(f.bt_save->isEnabled());
    });
    EXPECT_EQ(paymentRow(), "300|200|49315.00|9863.00|24658.00||1");
    const QString id = value(QStringLiteral("SELECT deptrans_id FROM $DB.deptrans WHERE kode_trans='300'"));
    EXPECT_EQ(journalsOf(id),
              QStringList({QStringLiteral("001: D 2030101 24,657, D 5010101 24,658, K 1010101 39,452, K 2040101 9,863")}));
    EXPECT_EQ(unbalancedJournals(), "0");
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', saldo_akhir_pokok, saldo_akhir_bunga, saldo_akhir_pajak) FROM $DB.deposito")),
              "10000000.00|0.00|0.00");
}

// The screen loaded the interest; another teller paid it meanwhile in cash
// from his workstation. The save locks the deposit, reads the month's
// interest again and refuses: the interest is paid once, with one journal.
TEST_F(InterestScreen, InterestPaidMeanwhileIsNotPaidTwice)
{
    withMonthInterest();
    withScreen<Tfr_TransaksiDepositoBunga>("Mfr_TransaksiDepositoBunga", [&](Tfr_TransaksiDepositoBunga& f) {
        type(f, "no_rekening", QStringLiteral("001.000101"));
        deposit::rules::InterestPosting other;
        other.kode_trans = QStringLiteral("300");
        other.tob = QStringLiteral("T");
        other.no_rekening = QStringLiteral("001.000101");
        other.tgl_trans = SystemDate;
        other.jam = QStringLiteral("10:01:00");
        other.keterangan = QStringLiteral("BUNGA TELLER LAIN");
        other.saldo_bunga = other.bunga = other.penarikan = Amount::fromInt(49315);
        other.pajak = Amount::fromInt(9863);
        other.total = Amount::fromInt(39452);
        other.userid = LoginUserId;
        other.kode_kantor = LoginKodeKantor;
        QStringList payment = NewScript();
        ASSERT_FALSE(deposit::BuildInterestScript(other, KodePerkKas, payment).refusal);
        ASSERT_TRUE(zdb::runScript(ztest::testDb().other(), payment.join(QStringLiteral("\r\n"))).ok);
        answers.nextQuestion(true);  // "Pastikan ..."
        answers.nextQuestion(false);  // the retry question after the refusal
        press(f, "bt_save");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Saldo bunga deposito sudah berubah")));
        EXPECT_FALSE(f.bt_validasi->isEnabled());
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT keterangan FROM $DB.deptrans WHERE kode_trans LIKE '30%'")),
              QStringList{QStringLiteral("BUNGA TELLER LAIN")});
    EXPECT_EQ(journalCount(), "1");
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', saldo_akhir_bunga, saldo_akhir_pajak) FROM $DB.deposito")), "0.00|0.00");
}

TEST_F(InterestScreen, PaymentToSavingsWritesTheSavingsRow)
{
    withMonthInterest();
    withScreen<Tfr_TransaksiDepositoBunga>("Mfr_TransaksiDepositoBunga", [&](Tfr_TransaksiDepositoBunga& f) {
        chooseKey(f.cb_kode_transaksi, QStringLiteral("301"));
        type(f, "no_rekening", QStringLiteral("001.000101"));
        EXPECT_EQ(f.no_rek_sumber_tujuan->text(), QStringLiteral("001.100001"));
        EXPECT_EQ(f.nm_rek_sumber_tujuan->text(), QStringLiteral("BUDI SANTOSO"));
        answers.nextQuestion(true);
        press(f, "bt_save");
        EXPECT_TRUE(f.bt_validasi->isEnabled());
        // A cash payment chosen afterwards keeps no savings account.
        f.bt_resetClick();
        chooseKey(f.cb_kode_transaksi, QStringLiteral("301"));
        chooseKey(f.cb_kode_transaksi, QStringLiteral("300"));
        EXPECT_EQ(f.no_rek_sumber_tujuan->text(), QString());
    });
    EXPECT_EQ(paymentRow(), "301|200|49315.00|9863.00|24658.00|001.100001|1");
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', kode_trans, my_kode_trans, pokok, modul_id_source) FROM $DB.tabtrans "
                                   "WHERE modul_id_source='DEP'")),
              "120|100|39452.00|DEP");
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_akhir FROM $DB.tabung WHERE no_rekening='001.100001'")), "50039452.00");
    const QString id = value(QStringLiteral("SELECT deptrans_id FROM $DB.deptrans WHERE kode_trans='301'"));
    EXPECT_EQ(journalsOf(id),
              QStringList({QStringLiteral("001: D 2030101 24,657, D 5010101 24,658, K 2010101 39,452, K 2040101 9,863")}));
}

TEST_F(InterestScreen, InterestToPrincipalGrowsThePrincipal)
{
    withMonthInterest();
    withScreen<Tfr_TransaksiDepositoBungaPokok>("Mfr_TransaksiDepositoBungaPokok", [&](Tfr_TransaksiDepositoBungaPokok& f) {
        EXPECT_EQ(f.kodeTransaksi(), QStringLiteral("304"));
        EXPECT_TRUE(f.pn_rek_tab->isHidden());
        type(f, "no_rekening", QStringLiteral("001.000101"));
        type(f, "jml_adm_penutupan", QStringLiteral("2000"));
        EXPECT_EQ(f.jml_total_terima->amount(), Amount::fromInt(37452));
        answers.nextQuestion(true);
        press(f, "bt_save");
        EXPECT_TRUE(f.bt_validasi->isEnabled());
        EXPECT_FALSE(f.bt_cancel->isEnabled());
    });
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', m.kode_trans, m.bunga_trans, m.adm_trans, p.kode_trans, p.my_kode_trans, "
                                   "p.pokok_trans, p.modul_id_source, p.trans_id_source = m.deptrans_id, p.keterangan) FROM $DB.deptrans m "
                                   "JOIN $DB.deptrans p ON p.trans_id_source = m.deptrans_id WHERE m.kode_trans='304'")),
              "304|49315.00|2000.00|104|100|37452.00|DEP|1|BUNGA DEPOSITO KE POKOK No Rek:001.000101");
    const QString id = value(QStringLiteral("SELECT deptrans_id FROM $DB.deptrans WHERE kode_trans='304'"));
    EXPECT_EQ(journalsOf(id), QStringList({QStringLiteral(
                                  "001: D 2030101 24,657, D 5010101 24,658, K 2020101 37,452, K 2040101 9,863, K 4010101 2,000")}));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', saldo_akhir_pokok, saldo_akhir_bunga) FROM $DB.deposito")),
              "10037452.00|0.00");
}

// "Hitung Bunga": one month of 31 days (15 February to 15 March) on the
// principal before March; tax above the product's threshold.
TEST_F(InterestScreen, RecomputedTaxFollowsTheProductThreshold)
{
    withMonthInterest();
    exec(QStringLiteral("UPDATE $DB.deposito SET tgl_mulai = '2024-02-15'"));
    struct Case {
        const char* effective;
        const char* threshold;
        int tax;
    };
    for (const Case& c : {Case{"7500000", "7500000", 0}, Case{"6000000", "5000000", 9534}, Case{"6000000", "7500000", 0}}) {
        SCOPED_TRACE(c.effective);
        exec(QStringLiteral("UPDATE $DB.deposito SET saldo_efektif_bln_ini = %1").arg(QString::fromLatin1(c.effective)));
        exec(QStringLiteral("UPDATE $DB.dep_produk SET min_kena_pajak = %1 WHERE kode_produk='D12'").arg(QString::fromLatin1(c.threshold)));
        withScreen<Tfr_TransaksiDepositoBungaPokok>("Mfr_TransaksiDepositoBungaPokok", [&](Tfr_TransaksiDepositoBungaPokok& f) {
            type(f, "no_rekening", QStringLiteral("001.000101"));
            press(f, "bt_hitung_bunga");
            // round(10,000,000 x 6 / 100 x 29 / 365) = 47,671 (29 days).
            EXPECT_EQ(f.jml_bunga->amount(), Amount::fromInt(47671));
            EXPECT_EQ(f.jml_penarikan->amount(), Amount::fromInt(47671));
            EXPECT_EQ(f.jml_pajak->amount(), Amount::fromInt(c.tax));
        });
    }
    exec(QStringLiteral("UPDATE $DB.dep_produk SET min_kena_pajak = 7500000 WHERE kode_produk='D12'"));
}

// A matured automatic roll-over: after the payment the roll-over dialog
// opens, filled from the deposit, and its save moves the deposit on.
TEST_F(InterestScreen, MaturedAutomaticRolloverIsHandedOver)
{
    withMonthInterest(true);
    exec(QStringLiteral("UPDATE $DB.deposito SET tgl_jt = '2024-03-15', jkw = 12, roll_over_ke = 0, point = 0"));
    bool opened = false;
    withScreen<Tfr_TransaksiDepositoBunga>("Mfr_TransaksiDepositoBunga", [&](Tfr_TransaksiDepositoBunga& f) {
        type(f, "no_rekening", QStringLiteral("001.000101"));
        answers.nextQuestion(true);   // "Pastikan ..."
        answers.nextQuestion(true);   // "Deposito tersebut sudah jatuh tempo, segera lakukan perpanjangan..."
        answers.nextModal([&](QDialog& d) {
            auto& r = static_cast<Tfr_TransaksiPerpanjanganDeposito2&>(d);
            opened = true;
            EXPECT_TRUE(r.no_rekening->isReadOnly());
            EXPECT_FALSE(r.bt_search_rek_deposito->isEnabled());
            EXPECT_EQ(r.jml_nominal->amount(), Amount::fromInt(10000000));
            EXPECT_EQ(r.tgl_transaksi->date(), QDate(2024, 3, 15));
            EXPECT_EQ(r.tgl_jt_tempo_baru->date(), QDate(2025, 3, 15));
            EXPECT_EQ(r.perpanjangan_ke->value(), 1);
            answers.nextQuestion(true);  // "Pastikan ..."
            r.bt_save->click();
            EXPECT_EQ(r.Tag(), 2);
            return int(QDialog::Accepted);
        });
        press(f, "bt_save");
        EXPECT_TRUE(f.bt_cancel->isEnabled());
        EXPECT_FALSE(f.bt_rollover->isEnabled());
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', tgl_mulai, tgl_jt, roll_over_ke, point) FROM $DB.deposito")),
              "2024-03-15|2025-03-15|1|1.00");
}

}  // namespace
