// Goal: a repayment of a borrowing received writes one row with the
// amounts paid and the share of its interest that settles accrued
// interest payable (capped at the interest paid), journals itself on the
// server when verified, and a payoff settles the borrowing; a second
// teller paying the instalment that the first one just paid is refused
// under the borrowing's lock. Method: a borrowing of 1,200,000 drawn on
// 15 January 2024 with twelve monthly bills from 15 February, the screen
// opened as the menu does on 15 March 2024 and worked as treasury would.

#include "core/AmountInput.h"
#include "interbank/DaftarABPPinjaman.h"
#include "interbank/InterbankMenu.h"
#include "interbank/TransaksiAngsuranPinjamanYangDiterima.h"
#include "tests/interbank/BorrowingDeskFixture.h"

namespace angsurantest {

using ledgertest::exec;
using ledgertest::rows;
using ledgertest::value;
using loantest::click;
using loantest::type;

const QString kRek = QStringLiteral("001.ABP.0001");
QString q(const QString& text) { return QuotedStr(text); }

class AngsuranPinjaman : public desktest::BorrowingDeskTest {
protected:
    static void SetUpTestSuite()
    {
        openBank("fr_TransaksiAngsuranPinjamanYangDiterima");
    }
    void SetUp() override
    {
        newBook();
        const auto account = desktest::addLedgerAccount;
        account("2100201", "BUNGA YMH DIBAYAR PINJAMAN", "210", "D", "K");
        account("5020101", "BIAYA BUNGA PINJAMAN", "501", "D", "D");
        account("5020102", "BIAYA DENDA PINJAMAN", "501", "D", "D");
        for (const char* t : {"abptrans", "abp", "abp_integrasi", "abp_kode_trans", "user_log"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(t)));
        exec(QStringLiteral("DELETE FROM %1.parameter WHERE id LIKE 'ABP\\_%' OR id = 'ABA_PINJAMAN_FILTER_NON_AKTIF'").arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.abp_kode_trans VALUES ('300', 'Angsuran Tunai', 'T'), ('301', 'Angsuran OB', 'O')").arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.abp_integrasi (kode_integrasi, deskripsi_integrasi, perk_pokok, perk_biaya_bunga, perk_bunga_yad, "
                            "kode_perk_denda) VALUES ('01', 'PINJAMAN BANK UMUM', '2100101', '5020101', '2100201', '5020102')")
                 .arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.abp (no_rekening, nama_bank, kode_kantor, kode_integrasi, kode_perk, tgl_mulai, jkw, verifikasi, "
                            "status) VALUES (%2, 'BANK PEMBERI', '001', '01', '2100101', '2024-01-15', 12, 1, 1)")
                 .arg(DbName, q(kRek)));
        QStringList values{QStringLiteral("(1, '2024-01-15', %1, '100', '100', 0, 1200000, 0)").arg(q(kRek))};
        for (int i = 1; i <= 12; ++i)
            values << QStringLiteral("(%1, %2, %3, '200', '200', %4, 100000, 10000)")
                          .arg(QString::number(1 + i), q(QDate(2024, 1, 15).addMonths(i).toString(Qt::ISODate)), q(kRek), QString::number(i));
        exec(QStringLiteral("INSERT INTO %1.abptrans (abptrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, angsuran_ke, kre_pokok, "
                            "kre_bunga) VALUES ")
                 .arg(DbName)
             + values.join(u','));
        exec(QStringLiteral("CALL %1.sp_ABPSetSaldoAkhir(%2)").arg(DbName, q(kRek)));
        sectest::setParam(QStringLiteral("ABP_VERIFIKASI_TRANSAKSI_PINJAMAN"), QStringLiteral("OTOMATIS"));
        startDay();
        ztest::openBooks();  // the drawdown's ledger balance
    }
    void openScreen(const std::function<void(Tfr_TransaksiAngsuranPinjamanYangDiterima&)>& body)
    {
        openDesk<Tfr_TransaksiAngsuranPinjamanYangDiterima>("Mfr_TransaksiAngsuranPinjamanYangDiterima", body);
    }
    QStringList repayments()
    {
        return rows(QStringLiteral("SELECT CONCAT_WS(' ', kode_trans, angsuran_ke, kre_pokok, kre_bunga, bunga_bmhd, kre_denda, verifikasi, accrual) "
                                   "FROM %1.abptrans WHERE my_kode_trans='300' ORDER BY abptrans_id")
                        .arg(DbName));
    }
    QStringList journalOf(qint64 id)
    {
        return rows(QStringLiteral("SELECT CONCAT_WS(' ', d.kode_perk, d.debet, d.kredit) FROM %1.transaksi_detail d JOIN %1.transaksi_master m "
                                   "ON m.trans_id = d.master_id WHERE m.modul_id_source='ABP' AND m.trans_id_source=%2 ORDER BY d.trans_id")
                        .arg(DbName, q(QString::number(id))));
    }

};


TEST_F(AngsuranPinjaman, AnInstalmentWithPenaltySettlesTheAccruedInterestAndJournalsItself)
{
    // February's accrual of interest payable: 4,000.
    // Its key drawn as the program draws one: a fixed key would meet the
    // one an earlier test's saves have brought the counter to.
    exec(QStringLiteral("INSERT INTO %1.abptrans (abptrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, kre_bunga) VALUES "
                        "(%1.get_next_id(), '2024-02-29', %2, '400', '400', 4000)")
             .arg(DbName, q(kRek)));
    ztest::openBooks();
    openScreen([&](Tfr_TransaksiAngsuranPinjamanYangDiterima& f) {
        type(f, "no_rekening", kRek);
        // Two bills due by 15 March, nothing paid.
        EXPECT_EQ(f.jml_tunggakan_pokok->amount(), Amount::fromInt(200000));
        EXPECT_EQ(f.jml_tunggakan_bunga->amount(), Amount::fromInt(20000));
        EXPECT_EQ(f.lunas_pokok->amount(), Amount::fromInt(1200000));
        EXPECT_EQ(f.ang_ke->value(), 1);
        type(f, "jml_pokok", QStringLiteral("100,000.00"));
        type(f, "jml_bunga", QStringLiteral("10,000.00"));
        type(f, "jml_denda", QStringLiteral("5,000.00"));
        EXPECT_EQ(f.jml_total->amount(), Amount::fromInt(115000));
        answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."));
        ASSERT_NE(f.LastRepaymentId(), 0);
        EXPECT_EQ(journalOf(f.LastRepaymentId()), (QStringList{"2100101 100000.00 0.00", "5020101 6000.00 0.00", "2100201 4000.00 0.00",
                                                               "5020102 5000.00 0.00", "1010101 0.00 115000.00"}));
    });
    EXPECT_EQ(repayments(), QStringList{QStringLiteral("300 1 100000.00 10000.00 4000.00 5000.00 1 Y")});
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS(' ', saldo_akhir_pokok, status) FROM %1.abp").arg(DbName)), QStringLiteral("1100000.00 1"));
}

TEST_F(AngsuranPinjaman, TheAccruedShareIsCappedAtTheInterestPaid)
{
    // Its key drawn as the program draws one: a fixed key would meet the
    // one an earlier test's saves have brought the counter to.
    exec(QStringLiteral("INSERT INTO %1.abptrans (abptrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, kre_bunga) VALUES "
                        "(%1.get_next_id(), '2024-02-29', %2, '400', '400', 4000)")
             .arg(DbName, q(kRek)));
    ztest::openBooks();
    openScreen([&](Tfr_TransaksiAngsuranPinjamanYangDiterima& f) {
        type(f, "no_rekening", kRek);
        type(f, "jml_pokok", QStringLiteral("0.00"));
        type(f, "jml_bunga", QStringLiteral("3,000.00"));
        answers.nextQuestion(true);
        click(f, "bt_save");
    });
    EXPECT_EQ(repayments(), QStringList{QStringLiteral("300 1 0.00 3000.00 3000.00 0.00 1 Y")});
}

TEST_F(AngsuranPinjaman, APayoffSettlesTheBorrowing)
{
    openScreen([&](Tfr_TransaksiAngsuranPinjamanYangDiterima& f) {
        type(f, "no_rekening", kRek);
        click(f, "bt_get_pelunasan");
        EXPECT_TRUE(f.gb_pelunasan->isVisibleTo(&f));
        EXPECT_EQ(f.jml_pokok->amount(), Amount::fromInt(1200000));
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."));
    });
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS(' ', saldo_akhir_pokok, status, tgl_lunas) FROM %1.abp").arg(DbName)),
              QStringLiteral("0.00 2 2024-03-15"));
    // Showing and hiding the payoff again checks against the month's bill.
    openScreen([&](Tfr_TransaksiAngsuranPinjamanYangDiterima& f) {
        type(f, "no_rekening", kRek);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Nomor Rekening tersebut sudah tidak aktif/ditutup...!"));
    });
}

TEST_F(AngsuranPinjaman, AfterThePayoffGroupIsHiddenTheMonthsBillLimitsThePayment)
{
    openScreen([&](Tfr_TransaksiAngsuranPinjamanYangDiterima& f) {
        type(f, "no_rekening", kRek);
        click(f, "bt_get_pelunasan");
        click(f, "bt_get_pelunasan");
        type(f, "jml_pokok", QStringLiteral("200,000.01"));
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Pembayaran Angsuran Pokok+Bunga tidak boleh melebihi Tagihan Pokok+Bunga bulan ini...!"));
    });
    EXPECT_EQ(repayments(), QStringList());
}

// Two tellers pay the first instalment: the second one's screen proposed
// instalment 1 before the first one saved. Under the borrowing's lock its
// save finds instalment 1 paid and is refused: exactly one repayment.
TEST_F(AngsuranPinjaman, TwoTellersPayingOneInstalmentBookItOnce)
{
    openScreen([&](Tfr_TransaksiAngsuranPinjamanYangDiterima& second) {
        type(second, "no_rekening", kRek);
        type(second, "jml_pokok", QStringLiteral("100,000.00"));
        type(second, "jml_bunga", QStringLiteral("10,000.00"));
        // The first teller, on another workstation, saves meanwhile.
        {
            Tfr_TransaksiAngsuranPinjamanYangDiterima first;
            type(first, "no_rekening", kRek);
            type(first, "jml_pokok", QStringLiteral("100,000.00"));
            type(first, "jml_bunga", QStringLiteral("10,000.00"));
            answers.nextQuestion(true);
            click(first, "bt_save");
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."));
            first.setTag(0);
        }
        answers.nextQuestion(true);   // "Pastikan ..."
        answers.nextQuestion(false);  // retry after the refusal: no
        click(second, "bt_save");
        bool refused = false;
        for (const QString& m : answers.messageTexts())
            refused = refused || m.contains(QStringLiteral("Angsuran ke 1 sudah dibayar oleh transaksi lain"));
        EXPECT_TRUE(refused) << answers.messageTexts().join(u'|').toStdString();
    });
    EXPECT_EQ(repayments(), QStringList{QStringLiteral("300 1 100000.00 10000.00 0.00 0.00 1 Y")});
}

TEST_F(AngsuranPinjaman, AMissingJournalOfAVerifiedRepaymentIsShown)
{
    // A server whose journal routine produced nothing for this row.
    exec(QStringLiteral("DROP TRIGGER %1.tr_abptrans_jurnal_angsuran").arg(DbName));
    openScreen([&](Tfr_TransaksiAngsuranPinjamanYangDiterima& f) {
        type(f, "no_rekening", kRek);
        type(f, "jml_pokok", QStringLiteral("100,000.00"));
        type(f, "jml_bunga", QStringLiteral("10,000.00"));
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_TRUE(answers.messageTexts().last().startsWith(QStringLiteral("ERROR:Jurnal Tidak ditemukan trans_id_source='")))
            << answers.messageTexts().last().toStdString();
    });
    exec(QStringLiteral("CREATE TRIGGER %1.tr_abptrans_jurnal_angsuran AFTER INSERT ON %1.abptrans FOR EACH ROW BEGIN "
                        "IF FLOOR(NEW.my_kode_trans / 100) = 3 AND NEW.kode_trans IN ('300', '301') AND NEW.verifikasi = '1' THEN "
                        "CALL %1.sp_posting_jurnal_abp('ABP', NEW.abptrans_id); END IF; END")
             .arg(DbName));
    EXPECT_EQ(repayments().size(), 1);
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 2100101 borrowings principal: ledger -1,200,000.00 sub-ledger -1,100,000.00")},
                            QStringLiteral("the test's server has no journal routine for the repayment"));
}

}  // namespace angsurantest
