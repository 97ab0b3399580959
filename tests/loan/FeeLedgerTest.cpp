// Goal: the notary, insurance and handling-cost money of a loan is booked
// as the bank needs it: one ledger row per save with its journal written in
// the same transaction; a payment out only while the money held covers it,
// checked again on the server under the loan's lock (equal passes, one
// unit more does not, money another teller took meanwhile counts); the
// notary deductions a payment settles; the insurance commission with its
// policy fee; a claim refused after a refund; a save without a code or a
// loan refused; the validation line.
// Method: the teller opens each screen from the menu, loads the running
// loan (its disbursement held 500,000 for the notary and 400,000 of
// collateral insurance premium), types and saves; rows and journals are
// read back; the ledger's invariants are checked after every test.
#include "tests/loan/ServicingFixture.h"

using namespace servicing;
using loantest::click;
using loantest::type;

namespace {

class FeeLedgers : public ServicingTest {
protected:
    void plantBank() override
    {
        ServicingTest::plantBank();
        // What the disbursement left: money held for the notary and for the
        // collateral insurance, and the notary deduction not yet paid.
        exec(QStringLiteral("INSERT INTO %1.notaris_trans (krenotaris_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, pokok, "
                            "trans_id_source, kode_kantor) VALUES (880001, '2024-02-15', %2, '100', '110', 500000, 910001, '001')")
                 .arg(DbName, q(kRunningLoan)));
        exec(QStringLiteral("INSERT INTO %1.asstrans (kreass_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, pokok, trans_id_source, "
                            "jenis, kode_kantor) VALUES (880002, '2024-02-15', %2, '100', '110', 400000, 910001, 'JAMINAN', '001')")
                 .arg(DbName, q(kRunningLoan)));
        exec(QStringLiteral("REPLACE INTO %1.kre_ndk_group (kode_group_ndk, keterangan_group) VALUES ('0107', 'Notaris')").arg(DbName));
        exec(QStringLiteral("REPLACE INTO %1.kre_ndk_detail (ndk_id, kode_integrasi, no_urut, keterangan, kode_group_ndk) VALUES "
                            "(50, '01', 1, 'Akta Notaris', '0107')")
                 .arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.kre_ndk_trans (no_rekening, ndk_id, kode_group_ndk, jumlah) VALUES (%2, 50, '0107', 300000)")
                 .arg(DbName, q(kRunningLoan)));
        exec(QStringLiteral("REPLACE INTO %1.kre_kode_asuransi (kode_asuransi, deskripsi_asuransi) VALUES ('02', 'ASURANSI KERUGIAN UMUM')")
                 .arg(DbName));
        exec(QStringLiteral("UPDATE %1.kredit SET kode_asuransi='02', jml_pendapatan_notaris=75000 WHERE no_rekening=%2")
                 .arg(DbName, q(kRunningLoan)));
    }
};

template <typename Screen>
void openLedger(ztest::ScriptedAnswers& answers, const char* item, const std::function<void(Screen&)>& body)
{
    savtest::runFromMenu<Screen>(answers, item, body);
}

void save(ztest::ScriptedAnswers& answers, FeeLedgerScreen& f)
{
    answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
    click(f, "bt_save");
}

// A ledger row's journal: "kode_perk D|K amount" in order.
QStringList journalOf(const char* modul, qint64 id)
{
    return rows(QStringLiteral("SELECT CONCAT(d.kode_perk, ' ', IF(d.debet > 0, 'D', 'K'), ' ', d.debet + d.kredit) FROM "
                               "%1.transaksi_detail d JOIN %1.transaksi_master m ON m.trans_id = d.master_id WHERE "
                               "m.modul_id_source = %2 AND m.trans_id_source = %3 ORDER BY d.trans_id")
                    .arg(DbName, q(QString::fromLatin1(modul)), q(QString::number(id))));
}

}  // namespace

TEST_F(FeeLedgers, NotaryPaymentNeedsTheMoneyHeldAndSettlesTheDeduction)
{
    openLedger<Tfr_TransaksiPembayaranNotaris>(answers, "Mfr_TransaksiPembayaranNotaris", [&](Tfr_TransaksiPembayaranNotaris& f) {
        // A save without a code (the list is empty until it drops down).
        type(f, "e_no_rekening", kRunningLoan);
        type(f, "e_kuitansi", QStringLiteral("BK-01"));
        type(f, "jml", QStringLiteral("1000"));
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Kode Transaksi belum dipilih...!"));

        f.cb_kode_transaksiDropDown();
        ASSERT_EQ(f.cb_kode_transaksi->count(), 3);
        f.cb_kode_transaksi->setCurrentIndex(2);
        f.cb_kode_transaksiClick();
        EXPECT_EQ(savingsui::AmountOf(f.jml_saldo), rupiah("500000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_fee_base), rupiah("75000"));
        EXPECT_EQ(f.e_keterangan->text(), QStringLiteral("Pembayaran ke Notaris a.n ANI SURYANI No.rek 001.K00001"));
        ASSERT_EQ(f.DBGrid1->rowCount(), 1);
        EXPECT_TRUE(f.DBGrid1->isEnabled());
        f.DBGrid1->item(0, 0)->setCheckState(Qt::Checked);
        type(f, "e_kuitansi", QStringLiteral("BK-01"));
        type(f, "e_kode_perkiraan", QStringLiteral("1050101"));
        EXPECT_EQ(f.e_nama_perkiraan->text(), QStringLiteral("GIRO BANK LAIN"));
        // One rupiah more than is held.
        type(f, "jml", QStringLiteral("500001"));
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Sisa tidak cukup untuk melakukan transaksi !"));
        // Exactly what is held.
        type(f, "jml", QStringLiteral("500000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_total), rupiah("500000"));
        save(answers, f);
        EXPECT_TRUE(f.bt_validasi->isEnabled());
        EXPECT_FALSE(f.bt_save->isEnabled());
        EXPECT_EQ(savingsui::AmountOf(f.jml_saldo), Amount());
        EXPECT_EQ(f.DBGrid1->rowCount(), 0);  // the deduction is settled
        answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });  // the preview
        click(f, "bt_validasi");
        EXPECT_TRUE(f.LastValidationText().startsWith(
            QStringLiteral("Rek. : 001.K00001  Nama : ANI SURYANI\r\nBK-01 / \r\n300 - Pembayaran ke Notaris  Rp. 500,000.00\r\n"
                           "Teller : TEL1  Tgl : 15/03/2024")))
            << f.LastValidationText().toStdString();
        EXPECT_EQ(f.Tag(), 0);
    });
    const qint64 id = value(QStringLiteral("SELECT krenotaris_id FROM %1.notaris_trans WHERE trans_id_source=0").arg(DbName)).toLongLong();
    EXPECT_EQ(rows(QStringLiteral("SELECT my_kode_trans, kode_trans, kuitansi, pokok, kode_perk, kode_kantor, userid FROM "
                                  "%1.notaris_trans WHERE trans_id_source=0")
                       .arg(DbName)),
              QStringList{QStringLiteral("300|300|BK-01|500000.00|1050101|001|701")});
    EXPECT_EQ(rows(QStringLiteral("SELECT ndk_id, kode_group_ndk, jumlah, trans_id_source FROM %1.pembayaran_notaris").arg(DbName)),
              QStringList{QStringLiteral("50|0107|300000.00|%1").arg(id)});
    EXPECT_EQ(journalOf("NTS", id), (QStringList{"20113 D 500000.00", "1050101 K 500000.00"}));
}

// Another teller pays the notary out of the same money after this screen
// showed it: the save reads the money held again under the loan's lock and
// is refused, writing nothing.
TEST_F(FeeLedgers, MoneyTakenMeanwhileIsSeenUnderTheLock)
{
    openLedger<Tfr_TransaksiPembayaranNotaris>(answers, "Mfr_TransaksiPembayaranNotaris", [&](Tfr_TransaksiPembayaranNotaris& f) {
        f.cb_kode_transaksiDropDown();
        f.cb_kode_transaksi->setCurrentIndex(2);
        f.cb_kode_transaksiClick();
        type(f, "e_no_rekening", kRunningLoan);
        type(f, "e_kuitansi", QStringLiteral("BK-02"));
        type(f, "e_kode_perkiraan", QStringLiteral("1050101"));
        type(f, "jml", QStringLiteral("400000"));
        exec(QStringLiteral("INSERT INTO %1.notaris_trans (krenotaris_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, pokok, "
                            "trans_id_source, kode_kantor) VALUES (880009, '2024-03-15', %2, '300', '300', 200000, 1, '001')")
                 .arg(DbName, q(kRunningLoan)));
        answers.nextQuestion(true);
        answers.nextQuestion(false);  // no retry
        click(f, "bt_save");
        EXPECT_TRUE(f.bt_save->isEnabled());
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Sisa tidak cukup untuk melakukan transaksi !")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.notaris_trans WHERE trans_id_source=0").arg(DbName)), QStringLiteral("0"));
    // The other teller's payment stood for its row alone (no journal).
    exec(QStringLiteral("DELETE FROM %1.notaris_trans WHERE krenotaris_id=880009").arg(DbName));
}

TEST_F(FeeLedgers, InsuranceCommissionWithItsPolicyFee)
{
    openLedger<Tfr_TransaksiPembayaranAsuransi>(answers, "Mfr_TransaksiPembayaranAsuransi", [&](Tfr_TransaksiPembayaranAsuransi& f) {
        type(f, "e_no_rekening", kRunningLoan);
        EXPECT_EQ(savingsui::AmountOf(f.jml_saldo), rupiah("400000"));
        EXPECT_EQ(f.e_nama_asuransi->text(), QStringLiteral("ASURANSI KERUGIAN UMUM"));
        f.cb_kode_transaksi->setCurrentIndex(1);  // 301
        f.cb_kode_transaksiClick();
        EXPECT_FALSE(f.grp_coa->isVisibleTo(&f));
        EXPECT_TRUE(f.jml_fee->isVisibleTo(&f));
        EXPECT_EQ(f.lbl_jumlah->text(), QStringLiteral("Jumlah Komisi"));
        type(f, "e_kuitansi", QStringLiteral("BK-03"));
        type(f, "jml_biaya", QStringLiteral("100000"));
        type(f, "jml_fee", QStringLiteral("25000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_total), rupiah("125000"));
        // Under another code the fee typed before does not count.
        f.cb_kode_transaksi->setCurrentIndex(2);  // 302
        f.cb_kode_transaksiClick();
        EXPECT_EQ(savingsui::AmountOf(f.jml_total), rupiah("100000"));
        EXPECT_EQ(f.e_kode_perkiraan->text(), QStringLiteral("2130505"));
        f.cb_kode_transaksi->setCurrentIndex(1);
        f.cb_kode_transaksiClick();
        save(answers, f);
        EXPECT_TRUE(f.bt_validasi->isEnabled()) << answers.messageTexts().join(u'|').toStdString();
    });
    const qint64 id = value(QStringLiteral("SELECT kreass_id FROM %1.asstrans WHERE trans_id_source=0").arg(DbName)).toLongLong();
    EXPECT_EQ(rows(QStringLiteral("SELECT my_kode_trans, kode_trans, pokok, komisi, fee_polis, jenis, kode_perk_ass FROM %1.asstrans "
                                  "WHERE trans_id_source=0")
                       .arg(DbName)),
              QStringList{QStringLiteral("300|301|125000.00|100000.00|25000.00|JAMINAN|40204")});
    EXPECT_EQ(journalOf("ASS", id), (QStringList{"2030104 D 125000.00", "40204 K 100000.00", "40203 K 25000.00"}));
    EXPECT_EQ(value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='KODE_PERK_KOMISI_ASURANSI'").arg(DbName)),
              QStringLiteral("40204"));
}

TEST_F(FeeLedgers, AClaimAfterARefundIsRefusedAndHeldMoneyIsPerKind)
{
    exec(QStringLiteral("INSERT INTO %1.asstrans (kreass_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, pokok, trans_id_source, "
                        "jenis, kode_kantor) VALUES (880003, '2024-03-01', %2, '300', '304', 10000, 0, 'JIWA', '001')")
             .arg(DbName, q(kRunningLoan)));
    openLedger<Tfr_TransaksiPembayaranAsuransi>(answers, "Mfr_TransaksiPembayaranAsuransi", [&](Tfr_TransaksiPembayaranAsuransi& f) {
        type(f, "e_no_rekening", kRunningLoan);
        f.cb_kode_transaksi->setCurrentIndex(5);  // 305
        f.cb_kode_transaksiClick();
        type(f, "e_kuitansi", QStringLiteral("BK-04"));
        type(f, "jml_biaya", QStringLiteral("50000"));
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("No Rekening tersebut sudah melakukan Refund !"));
        // The life insurance holds nothing: a premium paid under it is not
        // covered by the collateral insurance's money.
        f.cb_jenis_asuransi->setCurrentIndex(1);
        f.cb_kode_transaksi->setCurrentIndex(2);  // 302
        f.cb_kode_transaksiClick();
        EXPECT_EQ(savingsui::AmountOf(f.jml_saldo), Amount());
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Sisa tidak cukup untuk melakukan transaksi !"));
    });
    // A loan not yet disbursed is refused.
    openLedger<Tfr_TransaksiPembayaranAsuransi>(answers, "Mfr_TransaksiPembayaranAsuransi", [&](Tfr_TransaksiPembayaranAsuransi& f) {
        type(f, "e_no_rekening", kNewLoan);
        type(f, "e_kuitansi", QStringLiteral("BK-05"));
        type(f, "jml_biaya", QStringLiteral("50000"));
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("No Rekening tersebut belum dicairkan, harap lakukan pencairan terlebih dahulu !"));
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.asstrans WHERE trans_id_source=0 AND kode_trans<>'304'").arg(DbName)),
              QStringLiteral("0"));
}

TEST_F(FeeLedgers, HandlingCostChargedToAProblemLoan)
{
    openLedger<Tfr_TransaksiBiayaPenanganan>(answers, "Mfr_TransaksiBiayaPenanganan", [&](Tfr_TransaksiBiayaPenanganan& f) {
        EXPECT_EQ(f.e_kode_perkiraan->text(), QStringLiteral("2130599"));
        type(f, "e_no_rekening", kRunningLoan);
        type(f, "e_kuitansi", QStringLiteral("BK-06"));
        type(f, "jml_biaya", QStringLiteral("200000"));
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Jenis Pengurusan tidak boleh kosong !"));
        f.cb_jenis_pengurusanDropDown();
        f.cb_jenis_pengurusan->setCurrentIndex(f.cb_jenis_pengurusan->findText(QStringLiteral("Biaya Penagihan")));
        f.cb_kode_transaksiClick();
        EXPECT_EQ(f.e_keterangan->text(),
                  QStringLiteral("Biaya Penanganan Kredit Bermasalah a.n ANI SURYANI No.rek 001.K00001 Biaya Penagihan"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_saldo_setelah), rupiah("200000"));
        save(answers, f);
        EXPECT_TRUE(f.bt_validasi->isEnabled()) << answers.messageTexts().join(u'|').toStdString();
    });
    const qint64 id = value(QStringLiteral("SELECT krebiaya_id FROM %1.kre_biaya_pengurusan").arg(DbName)).toLongLong();
    EXPECT_EQ(rows(QStringLiteral("SELECT my_kode_trans, kode_trans, pokok, jenis, kode_perk_biaya, kode_kantor FROM "
                                  "%1.kre_biaya_pengurusan")
                       .arg(DbName)),
              QStringList{QStringLiteral("300|300|200000.00|Biaya Penagihan|2130599|001")});
    EXPECT_EQ(journalOf("BPG", id), (QStringList{"113990415 D 200000.00", "2130599 K 200000.00"}));
    // The cost owed is what the payoff's quotation asks.
    openLedger<Tfr_TransaksiPelunasanKredit>(answers, "Mfr_TransaksiPelunasanKredit", [&](Tfr_TransaksiPelunasanKredit& f) {
        type(f, "no_rekening", kRunningLoan);
        EXPECT_EQ(savingsui::AmountOf(f.jml_komponen[loan::rules::PartBiayaPenanganan]), rupiah("200000"));
    });
}
