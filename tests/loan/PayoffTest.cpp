// Goal: a loan's full payoff is booked as the bank needs it: the payoff row
// with its components and waivers, the handling-cost rows, the collector's
// card, the waiver marked paid, the savings debit, the balances and a
// journal balanced per office, all or nothing; for a performing loan (300,
// 310, 320), a written-off one (910) and foreclosed collateral sold (700).
// Above the teller's limit an authoriser decides; two tellers can never pay
// off one loan twice; a loan of another branch gets its inter-office
// vouchers; a lost reply books the payoff once.
// Method: the teller opens the screen from the menu, loads the running loan
// (3,000,000 outstanding, 30,000 interest billed today, a 5 % early-payoff
// penalty), pays and saves; the rows are read back; the ledger's invariants
// are checked after every test.
#include "collateral/ForeclosedSaleStore.h"
#include "core/FormPreview.h"
#include "core/SaveScript.h"
#include "loan/CancellationStore.h"
#include "loan/FeeLedgerStore.h"
#include "loan/RecoveryStore.h"
#include "loan/TransaksiKreditAYDA.h"
#include "loan/TransaksiKreditWriteOff.h"
#include "platform/db/SqlScript.h"
#include "reports/loan/LapNasabahKreditLunas.h"
#include "tests/loan/ServicingFixture.h"
#include "tests/reports/ReportsFixture.h"
#include "tests/support/ProxiedMainConnection.h"
#include "tests/support/ScreenShape.h"

#include <QScopeGuard>

#include <atomic>
#include <thread>

using namespace servicing;
using loantest::click;
using loantest::type;
namespace lr = loan::rules;

namespace {

using PayoffScreen = Tfr_TransaksiPelunasanKredit;

void openPayoff(ztest::ScriptedAnswers& answers, const std::function<void(PayoffScreen&)>& body)
{
    savtest::runFromMenu<PayoffScreen>(answers, "Mfr_TransaksiPelunasanKredit", body);
}

void chooseCode(PayoffScreen& f, const char* code)
{
    const int i = f.cb_kode_transaksi->findData(QString::fromLatin1(code));
    ASSERT_GE(i, 0) << code;
    f.cb_kode_transaksi->setCurrentIndex(i);
    f.cb_kode_transaksiClick();
}

// Types the amount paid and saves, answering the confirmation.
void payAndSave(ztest::ScriptedAnswers& answers, PayoffScreen& f, const QString& paid)
{
    type(f, "jml_setoran_all", paid);
    EXPECT_EQ(savingsui::AmountOf(f.jml_setelah_transaksi), Amount());
    answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
    ASSERT_TRUE(f.bt_save->isEnabled());
    click(f, "bt_save");
}

// The payoff of `paid` saved with a read after the lock lost, and its
// repeat on the new session: the link is down.
void payWithTheLinkDown(ztest::ScriptedAnswers& answers, PayoffScreen& f, const QString& paid)
{
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    proxy.lose(QStringLiteral("MODUL_WAIVE"), ztest::FaultProxy::Loss::Request, 2);
    answers.clear();
    payAndSave(answers, f, paid);
    EXPECT_EQ(proxy.losses(), 2);
}

QString payoffRow(const char* columns)
{
    return rows(QStringLiteral("SELECT %2 FROM %1.kretrans WHERE no_rekening=%3 AND flag_pelunasan=1")
                    .arg(DbName, QString::fromLatin1(columns), q(kRunningLoan)))
        .join(u'/');
}

qint64 payoffId()
{
    return value(QStringLiteral("SELECT kretrans_id FROM %1.kretrans WHERE no_rekening=%2 AND flag_pelunasan=1")
                     .arg(DbName, q(kRunningLoan)))
        .toLongLong();
}

int payoffCount()
{
    return value(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE no_rekening=%2 AND flag_pelunasan=1").arg(DbName, q(kRunningLoan)))
        .toInt();
}

class Payoff : public ServicingTest {
protected:
    // The accounts of the terminal states: the write-off's allowance and
    // memorandum, the income of written-off loans, the foreclosed assets and
    // the gain or loss of their sale.
    static void plantTerminalAccounts()
    {
        loadWriteOffAccounts();
        exec(QStringLiteral("INSERT IGNORE INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k, type_perk) "
                            "VALUES ('403', 'PENDAPATAN KREDIT HAPUS BUKU', '4', 1, 'G', 'K', 'PENDAPATAN'), "
                            "('40301', 'PENDAPATAN POKOK KREDIT HAPUS BUKU', '403', 2, 'D', 'K', 'PENDAPATAN'), "
                            "('40302', 'PENDAPATAN BUNGA KREDIT HAPUS BUKU', '403', 2, 'D', 'K', 'PENDAPATAN'), "
                            "('70102', 'BUNGA KREDIT HAPUS BUKU', '701', 2, 'D', 'D', 'ADMINISTRATIF'), "
                            "('109', 'AYDA', '1', 1, 'G', 'D', 'HARTA'), ('10902', 'AYDA LAINNYA', '109', 2, 'D', 'D', 'HARTA'), "
                            "('409', 'PENDAPATAN NON OPERASIONAL', '4', 1, 'G', 'K', 'PENDAPATAN'), "
                            "('4090101', 'KEUNTUNGAN PENJUALAN AYDA', '409', 2, 'D', 'K', 'PENDAPATAN'), "
                            "('509', 'BIAYA NON OPERASIONAL', '5', 1, 'G', 'D', 'BIAYA'), "
                            "('5090101', 'KERUGIAN PENJUALAN AYDA', '509', 2, 'D', 'D', 'BIAYA')")
                 .arg(DbName));
        exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_bunga_administratif='70102', kode_perk_pend_pokok_debius='40301', "
                            "kode_perk_pend_bunga_debius='40302', kode_perk_ayda='10902', bunga_ayda='10902', "
                            "KEUNTUNGAN_PENJUALAN_AGUNAN='4090101', KERUGIAN_PENJUALAN_AGUNAN='5090101' WHERE kode_integrasi='01'")
                 .arg(DbName));
        exec(QStringLiteral("UPDATE %1.kredit SET jenis_agunan='1'").arg(DbName));
    }
    // The running loan written off, or taken over, by its own screen's save.
    qint64 writeOffThroughItsSave()
    {
        Tfr_TransaksiKreditWriteOff f;
        f.show();
        type(f, "no_rekening", kRunningLoan);
        answers.nextQuestion(true);  // "... dimasukkan kedalam Daftar Black List ?"
        answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
        click(f, "bt_save");
        return f.LastSettlementId();
    }
    qint64 forecloseThroughItsSave()
    {
        Tfr_TransaksiKreditAYDA f;
        f.show();
        type(f, "no_rekening", kRunningLoan);
        answers.nextQuestion(true);  // "Yakin akan menyimpan data ini ?"
        answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
        click(f, "bt_save");
        return f.LastSettlementId();
    }
    // Another workstation's save, committed at once.
    static bool saveScript(const QStringList& script)
    {
        SaveAction action(QStringLiteral("payoff-test"));
        return action.run(script) == SaveOutcome::Saved;
    }
    // The payoff `kretransId` cancelled at the head office as entered by
    // mistake on `businessDate`, authorised by user 701, saved at once.
    static bool cancelPayoff(qint64 kretransId, const QDate& businessDate = savtest::kBusinessDate)
    {
        loan::KreCancelRequest cancel;
        cancel.kretrans_id = kretransId;
        cancel.kode_kantor = QStringLiteral("001");
        cancel.alasan = QStringLiteral("salah input");
        cancel.otorisasi = QStringLiteral("701");
        cancel.businessDate = businessDate;
        cancel.userId = LoginUserId;
        return saveScript(loan::KreCancellationScript(cancel));
    }
    // The running loan's latest instalment payment (300).
    static qint64 lastPayment()
    {
        return value(QStringLiteral("SELECT MAX(kretrans_id) FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='300'")
                         .arg(DbName, q(kRunningLoan)))
            .toLongLong();
    }
    // The paid-off customers list as the teller's office prints it on the
    // business date, one month after payoff: `columns` of its rows, or,
    // without rows, the messages of the print ("Maaf, Tidak ada data !").
    QStringList paidOffCustomers(const QStringList& columns)
    {
        answers.clear();
        Tfr_LapNasabahKreditLunas f;
        f.bt_cetak->click();
        const QStringList out = f.lastRun() ? reptest::rowsOf(f.MyQLapKreditLunas(), columns) : answers.messageTexts();
        reptest::closePreviews();
        return out;
    }
    // A cash recovery of `pokok` on the written-off loan, at the head office.
    static QStringList recoveryScript(const char* pokok)
    {
        const loan::RecoveryStart s = loan::TakeRecoveryStart();
        lr::RecoveryRow r;
        r.kretrans_id = s.kretrans_id;
        r.jam = s.jam;
        r.tgl_trans = savtest::kBusinessDate;
        r.no_rekening = kRunningLoan;
        r.kode_trans = QStringLiteral("900");
        r.parts.pokok = rupiah(pokok);
        r.keterangan = QStringLiteral("Angsuran WO");
        r.verified = true;
        r.userid = LoginUserId;
        r.tob = QStringLiteral("T");
        r.kode_kantor = QStringLiteral("001");
        return loan::RecoveryScript(r, loan::ReadRecoveryAccounts(QStringLiteral("01"), QStringLiteral("1010101")), QStringLiteral("001"));
    }
    // The cash sale of the whole foreclosed asset at `price`.
    static QStringList saleScript(const char* price)
    {
        const loan::RecoveryStart s = loan::TakeRecoveryStart();
        lr::Sale sale;
        sale.saleId = s.kretrans_id;
        sale.resultId = s.tabtrans_id;
        sale.jam = s.jam;
        sale.tgl_trans = savtest::kBusinessDate;
        sale.no_rekening = kRunningLoan;
        sale.kode_trans = QStringLiteral("700");
        sale.gainCode = QStringLiteral("386");
        sale.lossCode = QStringLiteral("387");
        sale.carried = rupiah("3000000");
        sale.price = rupiah(price);
        sale.keterangan = QStringLiteral("Penjualan AYDA");
        sale.verified = true;
        sale.userid = LoginUserId;
        sale.kode_kantor = QStringLiteral("001");
        const lr::SaleAccounts a = collateral::ReadSaleAccounts(QStringLiteral("01"), QStringLiteral("1"), QStringLiteral("1010101"));
        sale.kode_perk_ob = a.ayda;
        return collateral::ForeclosedSaleScript(sale, a, QStringLiteral("001"));
    }
    // The payoff of 3,000,000 through a GL account with `code`, quoted
    // before `meanwhile` (another teller's posting) commits: refused under
    // the loan's lock, nothing booked.
    void payOffAfter(const char* code, const QStringList& meanwhile)
    {
        openPayoff(answers, [&](PayoffScreen& f) {
            type(f, "no_rekening", kRunningLoan);
            chooseCode(f, code);
            type(f, "no_rek_coa", QStringLiteral("1050101"));
            ASSERT_TRUE(saveScript(meanwhile));
            answers.nextQuestion(false);  // no retry
            payAndSave(answers, f, QStringLiteral("3000000"));
        });
        EXPECT_EQ(payoffCount(), 0);
    }
    // The written-off principal the loan carries, and the memorandum
    // account's balance in the loan's office.
    static QString writtenOffCarried()
    {
        return value(QStringLiteral("SELECT CONCAT_WS('|', k.saldo_akhir_debius, (SELECT IFNULL(SUM(d.debet - d.kredit), 0) FROM "
                                    "%1.transaksi_detail d JOIN %1.transaksi_master m ON m.trans_id = d.master_id WHERE "
                                    "d.kode_perk = '70101' AND m.kode_kantor = '001')) FROM %1.kredit k WHERE k.no_rekening = %2")
                         .arg(DbName, q(kRunningLoan)));
    }
};

}  // namespace

TEST_F(Payoff, CashFromThePayoffViewBooksRowCardBalanceAndJournal)
{
    openPayoff(answers, [&](PayoffScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        EXPECT_EQ(f.LoanState(), QStringLiteral("LIVE"));
        // Only the codes of a performing loan are offered.
        EXPECT_EQ(f.cb_kode_transaksi->count(), 3);
        EXPECT_EQ(savingsui::AmountOf(f.jml_komponen[lr::PartPokok]), rupiah("3000000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_komponen[lr::PartBunga]), rupiah("30000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_komponen[lr::PartPinalti]), rupiah("150000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_total_et), rupiah("3180000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_setelah_transaksi), rupiah("3180000"));
        EXPECT_EQ(f.keterangan->text(), QStringLiteral("Pelunasan Kredit a.n ANI SURYANI No.rek 001.K00001"));
        type(f, "no_bss", QStringLiteral("7000001"));
        EXPECT_EQ(f.nm_group3->text(), QStringLiteral("15 - KOLEKTOR PASAR"));
        payAndSave(answers, f, QStringLiteral("3180000"));
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."));
        EXPECT_TRUE(f.bt_validasi->isEnabled());
        EXPECT_TRUE(f.bt_print_bsa->isEnabled());
        EXPECT_FALSE(f.grp_rincian_transaksi->isEnabled());
        EXPECT_FALSE(f.bt_save->isEnabled());
    });
    EXPECT_EQ(payoffRow("my_kode_trans, kode_trans, pokok, bunga, adm_lainnya, denda, pelunasan, tob, kode_kantor, no_bss, "
                        "kode_kolektor, IFNULL(otorisasi, 'none'), discount, angsuran_ke"),
              QStringLiteral("300|300|3000000.00|30000.00|150000.00|0.00|Y|T|001|7000001|15|none|0.00|3"));
    EXPECT_EQ(value(QStringLiteral("SELECT tgl_lunas FROM %1.kredit WHERE no_rekening=%2").arg(DbName, q(kRunningLoan))),
              QStringLiteral("2024-03-15"));
    EXPECT_EQ(loanBalance(kRunningLoan), Amount());
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', status_kartu, nominal, no_rekening) FROM %1.bss WHERE kartu_number='7000001'")
                        .arg(DbName)),
              QStringLiteral("5|3180000.00|001.K00001"));
    EXPECT_EQ(vouchersOf(payoffId()),
              QStringList{QStringLiteral("001: 1010101 D 3180000.00, 1030101 K 3000000.00, 4020101 K 30000.00, 401010302 K 150000.00")});
}

// The payoff figures of one loan read that loan's rows by key, whatever the
// size of the bank: the account and the date are taken once from the
// session, not compared through a function with every loan and every loan
// transaction. Both schemas' copies of the view; the figures as the screen
// shows them.
TEST_F(Payoff, TheQuoteReadsTheLoansOwnRowsAlone)
{
    const auto count = [&](const QString& sql) { return value(sql.arg(DbName, q(kRunningLoan))).toLongLong(); };
    const qint64 own = count(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE no_rekening = %2"));
    // Other loans (copies of this one under other accounts) and their bills
    // (of nothing: they move no balance) stand for the rest of a bank; the
    // statistics the server plans with know of them.
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans) "
                        "SELECT 990000000 + seq, CONCAT('LAIN-', LPAD(seq DIV 5, 6, '0')), '200', '2024-01-31' FROM seq_1_to_3000")
             .arg(DbName));
    exec(QStringLiteral("CREATE TEMPORARY TABLE copies SELECT k.*, s.seq FROM %1.kredit k JOIN seq_0_to_599 s WHERE k.no_rekening = %2")
             .arg(DbName, q(kRunningLoan)));
    exec(QStringLiteral("UPDATE copies SET no_rekening = CONCAT('LAIN-', LPAD(seq, 6, '0'))"));
    exec(QStringLiteral("ALTER TABLE copies DROP COLUMN seq"));
    exec(QStringLiteral("INSERT INTO %1.kredit SELECT * FROM copies").arg(DbName));
    exec(QStringLiteral("DROP TEMPORARY TABLE copies"));
    exec(QStringLiteral("ANALYZE TABLE %1.kretrans, %1.kredit").arg(DbName));
    const auto dropOthers = qScopeGuard([&] {
        exec(QStringLiteral("DELETE FROM %1.kretrans WHERE no_rekening LIKE 'LAIN-%'").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.kredit WHERE no_rekening LIKE 'LAIN-%'").arg(DbName));
    });
    const auto reads = [&] {
        return value(QStringLiteral("SELECT SUM(VARIABLE_VALUE) FROM information_schema.SESSION_STATUS "
                                    "WHERE VARIABLE_NAME IN ('HANDLER_READ_NEXT', 'HANDLER_READ_RND_NEXT')"))
            .toLongLong();
    };
    for (const QString& schema : {DbLoanApp, DbLoanOrigination}) {
        SCOPED_TRACE(schema.toStdString());
        exec(QStringLiteral("SET @pv_tgl = '2024-03-15', @pv_no_rekening = %1, @pv_denda = 0").arg(q(kRunningLoan)));
        const qint64 before = reads();
        EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, status_kredit, baki_debet, tunggakan_bunga, pinalti) "
                                       "FROM %1.view_add_waive_pelunasan")
                            .arg(schema)),
                  QStringLiteral("001.K00001|LIVE|3000000.00|30000.00|150000.00"));
        // Pair by pair with every loan it was about 3,600.
        EXPECT_LE(reads() - before, own + 8);
    }
}

TEST_F(Payoff, FromSavingsWithAnApprovedWaiverMarksTheWaiverPaid)
{
    savtest::setParam(QStringLiteral("MODUL_WAIVE"), QStringLiteral("YA"));
    exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, tob, kuitansi, "
                        "keterangan, userid, kode_kantor) VALUES (990001, '2024-03-02', '001.000103', '100', '100', 2000000, 'T', "
                        "'X', 'Setoran', '701', '001')")
             .arg(DbName));
    exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir('001.000103')").arg(DbName));
    ztest::openBooks();
    // An expired waiver is ignored; the valid one is taken.
    insertWaiver({kRunningLoan, QStringLiteral("LIVE"), QDate(2024, 3, 14), {{"baki_debet", "3000000"}, {"total_harus_bayar", "1"}}});
    insertWaiver({kRunningLoan, QStringLiteral("LIVE"), savtest::kBusinessDate,
                  {{"baki_debet", "3000000"}, {"tunggakan_bunga", "30000"}, {"pinalti", "150000"}, {"jml_waive_pinalti", "150000"},
                   {"total_harus_bayar", "3180000"}, {"waive_nominal", "150000"}}});
    openPayoff(answers, [&](PayoffScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        chooseCode(f, "310");
        EXPECT_EQ(f.no_rek_sumber_tujuan->text(), QStringLiteral("001.000103"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_total_waive), rupiah("150000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_disc[lr::PartPinalti]), rupiah("150000"));
        payAndSave(answers, f, QStringLiteral("3030000"));
    });
    const qint64 id = payoffId();
    ASSERT_NE(id, 0) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(payoffRow("kode_trans, adm_lainnya, disc_adm_lainnya, discount, no_rekening_tabungan, tob, tgl_transfer"),
              QStringLiteral("310|150000.00|150000.00|150000.00|001.000103|O|2024-03-15"));
    EXPECT_EQ(rows(QStringLiteral("SELECT flag_bayar, IFNULL(trans_id_source, 'none') FROM %1.waive_pelunasan ORDER BY id").arg(DbLoanApp)),
              (QStringList{QStringLiteral("0|none"), QStringLiteral("1|%1").arg(id)}));
    EXPECT_EQ(rows(QStringLiteral("SELECT no_rekening, my_kode_trans, kode_trans, pokok, modul_id_source, trans_id_source FROM "
                                  "%1.tabtrans WHERE modul_id_source='KRE'")
                       .arg(DbName)),
              QStringList{QStringLiteral("001.000103|200|211|3030000.00|KRE|%1").arg(id)});
    EXPECT_EQ(balanceOf(QStringLiteral("001.000103")), rupiah("204567"));
    EXPECT_EQ(vouchersOf(id), QStringList{QStringLiteral("001: 2010101 D 3030000.00, 5010104 D 150000.00, 1030101 K 3000000.00, "
                                                         "4020101 K 30000.00, 401010302 K 150000.00")});
}

TEST_F(Payoff, ThroughAGlAccountSettlesTheHandlingCostPaidAndWaived)
{
    insertWaiver({kRunningLoan, QStringLiteral("LIVE"), savtest::kBusinessDate,
                  {{"baki_debet", "3000000"}, {"total_biaya_penanganan", "200000"}, {"jml_waive_penanganan", "50000"},
                   {"total_harus_bayar", "3200000"}, {"waive_nominal", "50000"}}});
    openPayoff(answers, [&](PayoffScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        chooseCode(f, "320");
        type(f, "no_rek_coa", QStringLiteral("1050101"));
        type(f, "no_bss", QStringLiteral("7000003"));
        payAndSave(answers, f, QStringLiteral("3150000"));
    });
    const qint64 id = payoffId();
    ASSERT_NE(id, 0) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT kode_trans, pokok, jenis, trans_id_source FROM %1.kre_biaya_pengurusan ORDER BY kode_trans")
                       .arg(DbName)),
              (QStringList{QStringLiteral("301|150000.00|Biaya Penanganan Lainnya|%1").arg(id),
                           QStringLiteral("302|50000.00|Biaya Penanganan Lainnya|%1").arg(id)}));
    // The waiver is not marked while MODUL_WAIVE is not "YA".
    EXPECT_EQ(value(QStringLiteral("SELECT flag_bayar FROM %1.waive_pelunasan").arg(DbLoanApp)), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT status_kartu FROM %1.bss WHERE kartu_number='7000003'").arg(DbName)), QStringLiteral("5"));
    EXPECT_EQ(vouchersOf(id), QStringList{QStringLiteral("001: 1050101 D 3150000.00, 5010104 D 50000.00, 1030101 K 3000000.00, "
                                                         "113990415 K 200000.00")});
}

// A payoff cancelled by mistake: the cancellation takes back its handling
// cost rows, its waiver mark and the collector's card with it, and the loan
// can be paid off again; the handling cost owed follows its ledger account
// at every step.
TEST_F(Payoff, ACancelledPayoffCanBePaidOffAgain)
{
    insertWaiver({kRunningLoan, QStringLiteral("LIVE"), savtest::kBusinessDate,
                  {{"baki_debet", "3000000"}, {"total_biaya_penanganan", "200000"}, {"jml_waive_penanganan", "50000"},
                   {"total_harus_bayar", "3200000"}, {"waive_nominal", "50000"}}});
    savtest::setParam(QStringLiteral("MODUL_WAIVE"), QStringLiteral("YA"));
    const auto payOffThroughGl = [&] {
        answers.clear();
        openPayoff(answers, [&](PayoffScreen& f) {
            type(f, "no_rekening", kRunningLoan);
            chooseCode(f, "320");
            type(f, "no_rek_coa", QStringLiteral("1050101"));
            type(f, "no_bss", QStringLiteral("7000003"));
            payAndSave(answers, f, QStringLiteral("3150000"));
        });
        return value(QStringLiteral("SELECT IFNULL(MAX(kretrans_id), 0) FROM %1.kretrans WHERE no_rekening=%2 AND flag_pelunasan=1 "
                                    "AND IFNULL(modul_id_source, '') = ''")
                         .arg(DbName, q(kRunningLoan)))
            .toLongLong();
    };
    const auto handlingOwed = [] { return loan::HandlingCostOwed(kRunningLoan); };
    const auto handlingLedger = [] {
        return Amount::fromText(value(QStringLiteral("SELECT IFNULL(SUM(debet - kredit), 0) FROM %1.transaksi_detail WHERE kode_perk = "
                                                     "'113990415'")
                                          .arg(DbName)));
    };
    const Amount before = handlingOwed();
    const qint64 first = payOffThroughGl();
    ASSERT_NE(first, 0) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(handlingOwed(), before - rupiah("200000"));
    EXPECT_EQ(handlingOwed() - before, handlingLedger());
    ztest::expectBooksAgree(QStringLiteral("paid off"));

    ASSERT_TRUE(cancelPayoff(first));
    EXPECT_EQ(loanBalance(kRunningLoan), rupiah("3000000"));
    EXPECT_EQ(handlingOwed(), before);
    EXPECT_EQ(handlingLedger(), Amount());
    // The mirror takes back every component and waiver of the payoff row:
    // the loan's payment rows no longer count the handling cost paid and
    // waived (the paid-off loans report sums them).
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', SUM(pokok), SUM(bunga), SUM(bunga_berjalan), SUM(disc_bunga_berjalan), "
                                  "SUM(adm_lainnya), SUM(disc_adm_lainnya), SUM(tunggakan_no_rek_old), SUM(disc_tunggakan_no_rek_old), "
                                  "SUM(biaya_pengurusan), SUM(disc_biaya_pengurusan), SUM(biaya_penyimpanan), "
                                  "SUM(disc_biaya_penyimpanan), SUM(adm_lainnya1), SUM(disc_adm_lainnya1), SUM(discount)) "
                                  "FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='300'")
                       .arg(DbName, q(kRunningLoan))),
              QStringList{QStringList(15, QStringLiteral("0.00")).join(u'|')});
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', flag_bayar, IFNULL(trans_id_source, 'none')) FROM %1.waive_pelunasan").arg(DbLoanApp)),
              QStringLiteral("0|none"));
    EXPECT_EQ(value(QStringLiteral("SELECT status_kartu FROM %1.bss WHERE kartu_number='7000003'").arg(DbName)), QStringLiteral("3"));
    EXPECT_EQ(value(QStringLiteral("SELECT IFNULL(tgl_lunas, 'none') FROM %1.kredit WHERE no_rekening=%2").arg(DbName, q(kRunningLoan))),
              QStringLiteral("none"));
    ztest::expectBooksAgree(QStringLiteral("the payoff cancelled"));

    const qint64 second = payOffThroughGl();
    ASSERT_NE(second, 0) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_NE(second, first);
    EXPECT_EQ(loanBalance(kRunningLoan), Amount());
    EXPECT_EQ(handlingOwed(), before - rupiah("200000"));
    EXPECT_EQ(handlingOwed() - before, handlingLedger());
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', flag_bayar, trans_id_source) FROM %1.waive_pelunasan").arg(DbLoanApp)),
              QStringLiteral("1|%1").arg(second));
    // Each payoff has a receipt of its own: the redo draws the next, the
    // cancellation's mirror repeats the first's.
    const auto receiptOf = [](qint64 id) {
        return value(QStringLiteral("SELECT kuitansi FROM %1.kretrans WHERE kretrans_id=%2").arg(DbName).arg(id));
    };
    EXPECT_FALSE(receiptOf(first).isEmpty());
    EXPECT_NE(receiptOf(second), receiptOf(first));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE no_rekening=%2 AND kuitansi=%3")
                        .arg(DbName, q(kRunningLoan), q(receiptOf(first)))),
              QStringLiteral("2"));
}

// The paid-off customers list follows the loan through the real saves:
// listed once it is paid off, gone when the payoff is cancelled, listed
// again when it is redone, with its payoff date, its longest delay (the
// first bill, due on the payoff day, paid that day) and an early payoff.
TEST_F(Payoff, ThePaidOffCustomersListFollowsThePayoffItsCancellationAndRedo)
{
    reptest::installTemplates();
    const auto listed = [&] {
        return paidOffCustomers({"no_rekening", "tgl_lunas", "max_due_days", "kondisi_pembayaran", "kondisi_pelunasan"});
    };
    const QStringList none{QStringLiteral("Maaf, Tidak ada data !")};
    const QStringList paidOff{QStringLiteral("001.K00001|2024-03-15|0|Lancar, tidak pernah terlambat|Pelunasan dipercepat")};
    const auto payOffInCash = [&] {
        answers.clear();
        openPayoff(answers, [&](PayoffScreen& f) {
            type(f, "no_rekening", kRunningLoan);
            type(f, "no_bss", QStringLiteral("7000001"));
            payAndSave(answers, f, QStringLiteral("3180000"));
        });
        return value(QStringLiteral("SELECT IFNULL(MAX(kretrans_id), 0) FROM %1.kretrans WHERE no_rekening=%2 AND flag_pelunasan=1")
                         .arg(DbName, q(kRunningLoan)))
            .toLongLong();
    };
    EXPECT_EQ(listed(), none);

    const qint64 first = payOffInCash();
    ASSERT_NE(first, 0) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(listed(), paidOff);
    ztest::expectBooksAgree(QStringLiteral("paid off"));

    ASSERT_TRUE(cancelPayoff(first));
    EXPECT_EQ(loanBalance(kRunningLoan), rupiah("3000000"));
    EXPECT_EQ(listed(), none);
    ztest::expectBooksAgree(QStringLiteral("the payoff cancelled"));

    const qint64 second = payOffInCash();
    ASSERT_NE(second, 0) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_NE(second, first);
    EXPECT_EQ(listed(), paidOff);
    ztest::expectBooksAgree(QStringLiteral("paid off again"));
}

// A payoff with a waiver of the interest billed, cancelled the next day and
// redone that day with the same waiver: the paid-off customers list words
// the redone payoff with its discount; the cancellation's mirror, booked
// that day too, takes back only the payoff it cancels.
TEST_F(Payoff, APayoffRedoneTheNextDayKeepsItsDiscountInTheCustomersList)
{
    reptest::installTemplates();
    const QDate nextDay = savtest::kBusinessDate.addDays(1);
    insertWaiver({kRunningLoan, QStringLiteral("LIVE"), nextDay,
                  {{"baki_debet", "3000000"}, {"tunggakan_bunga", "30000"}, {"pinalti", "150000"}, {"jml_waive_tunggakan_bunga", "30000"},
                   {"total_harus_bayar", "3180000"}, {"waive_nominal", "30000"}}});
    const auto payOffWithTheWaiver = [&] {
        answers.clear();
        openPayoff(answers, [&](PayoffScreen& f) {
            type(f, "no_rekening", kRunningLoan);
            type(f, "no_bss", QStringLiteral("7000001"));
            EXPECT_EQ(savingsui::AmountOf(f.jml_total_waive), rupiah("30000"));
            payAndSave(answers, f, QStringLiteral("3150000"));
        });
        return value(QStringLiteral("SELECT IFNULL(MAX(kretrans_id), 0) FROM %1.kretrans WHERE no_rekening=%2 AND flag_pelunasan=1 "
                                    "AND IFNULL(modul_id_source, '') = ''")
                         .arg(DbName, q(kRunningLoan)))
            .toLongLong();
    };
    const auto listed = [&] { return paidOffCustomers({"no_rekening", "tgl_lunas", "kondisi_pelunasan"}); };
    const qint64 first = payOffWithTheWaiver();
    ASSERT_NE(first, 0) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(listed(), QStringList{QStringLiteral("001.K00001|2024-03-15|Pelunasan dipercepat, dengan diskon")});

    ASSERT_TRUE(cancelPayoff(first, nextDay));
    SystemDate = nextDay;
    ztest::expectBooksAgree(QStringLiteral("the payoff cancelled"));

    const qint64 second = payOffWithTheWaiver();
    ASSERT_NE(second, 0) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_NE(second, first);
    EXPECT_EQ(listed(), QStringList{QStringLiteral("001.K00001|2024-03-16|Pelunasan dipercepat, dengan diskon")});
    ztest::expectBooksAgree(QStringLiteral("paid off again the next day"));
}

// The first bill paid on its day (15 March), that payment cancelled on 20
// March, the loan paid off on 25 March: the paid-off customers list counts
// the bill late from its due date to the payoff (10 days), not as paid on
// its day.
TEST_F(Payoff, ACancelledPaymentLeavesItsBillLateInTheCustomersList)
{
    reptest::installTemplates();
    const zdb::ScriptResult paid = payInstalment(kRunningLoan, QStringLiteral("001"), 1, "1000000", "30000");
    ASSERT_TRUE(paid.ok) << paid.error.toStdString();
    const qint64 payment = lastPayment();
    ASSERT_TRUE(cancelPayoff(payment, QDate(2024, 3, 20)));
    SystemDate = QDate(2024, 3, 25);
    answers.clear();
    openPayoff(answers, [&](PayoffScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        type(f, "no_bss", QStringLiteral("7000001"));
        payAndSave(answers, f, savingsui::AmountOf(f.jml_total_et).toDisplay(2));
    });
    ASSERT_NE(payoffCount(), 0) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(paidOffCustomers({"no_rekening", "tgl_lunas", "max_due_days", "kondisi_pembayaran"}),
              QStringList{QStringLiteral("001.K00001|2024-03-25|10|Pernah terlambat s/d 30 hari")});
    ztest::expectBooksAgree(QStringLiteral("paid off after a cancelled payment"));
}

// A written-off loan is paid off as a recovery is booked: the money goes to
// the income of written-off loans and the memorandum of the written-off
// principal comes down by what the row takes off it.
TEST_F(Payoff, WrittenOffLoanFromSavingsPostsAsARecovery)
{
    plantTerminalAccounts();
    ASSERT_NE(writeOffThroughItsSave(), 0) << answers.messageTexts().join(u'|').toStdString();
    ztest::expectBooksAgree(QStringLiteral("the write-off"));
    insertWaiver({kRunningLoan, QStringLiteral("WO"), savtest::kBusinessDate,
                  {{"baki_debet", "3000000"}, {"jml_baki_waive_debet", "2000000"}, {"total_harus_bayar", "3000000"},
                   {"waive_nominal", "2000000"}}});
    openPayoff(answers, [&](PayoffScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Nomor Rekening tersebut sudah di WO/Hapus Buku...!")));
        EXPECT_EQ(f.lbl_pokok->text(), QStringLiteral("Pokok WO"));
        EXPECT_EQ(f.cb_kode_transaksi->count(), 3);
        EXPECT_EQ(f.cb_kode_transaksi->itemData(0).toString(), QStringLiteral("900"));
        chooseCode(f, "910");
        EXPECT_EQ(f.no_rek_sumber_tujuan->text(), QStringLiteral("001.000103"));
        payAndSave(answers, f, QStringLiteral("1000000"));
    });
    const qint64 id = payoffId();
    ASSERT_NE(id, 0) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(payoffRow("my_kode_trans, kode_trans, pokok, disc_pokok, discount, keterangan"),
              QStringLiteral("900|910|1000000.00|0.00|0.00|Pelunasan WO a.n ANI SURYANI No.rek 001.K00001"));
    EXPECT_EQ(balanceOf(QStringLiteral("001.000103")), rupiah("234567"));
    // The savings pay the income of written-off principal; the memorandum
    // line has no counter-line. The loan account is not touched.
    EXPECT_EQ(vouchersOf(id), QStringList{QStringLiteral("001: 2010101 D 1000000.00, 40301 K 1000000.00, 70101 K 1000000.00")});
    // What the waiver left stays carried off the balance sheet, in the
    // loan's row and in the memorandum alike.
    EXPECT_EQ(writtenOffCarried(), QStringLiteral("2000000.00|2000000.00"));
}

// The quotation was taken before a recovery was committed: the payoff
// would take the principal twice and is refused under the loan's lock; on
// a new quotation it goes through (here through a GL account).
TEST_F(Payoff, AWrittenOffPayoffQuotedBeforeARecoveryIsRefused)
{
    plantTerminalAccounts();
    ASSERT_NE(writeOffThroughItsSave(), 0) << answers.messageTexts().join(u'|').toStdString();
    insertWaiver({kRunningLoan, QStringLiteral("WO"), savtest::kBusinessDate, {{"baki_debet", "3000000"}, {"total_harus_bayar", "3000000"}}});
    // Another teller's recovery of 1,000,000 commits meanwhile.
    payOffAfter("920", recoveryScript("1000000"));
    EXPECT_EQ(writtenOffCarried(), QStringLiteral("2000000.00|2000000.00"));
    exec(QStringLiteral("UPDATE %1.waive_pelunasan SET baki_debet=2000000, total_harus_bayar=2000000").arg(DbLoanApp));
    answers.clear();
    openPayoff(answers, [&](PayoffScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        chooseCode(f, "920");
        type(f, "no_rek_coa", QStringLiteral("1050101"));
        payAndSave(answers, f, QStringLiteral("2000000"));
    });
    ASSERT_NE(payoffId(), 0) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(vouchersOf(payoffId()), QStringList{QStringLiteral("001: 1050101 D 2000000.00, 40301 K 2000000.00, 70101 K 2000000.00")});
    EXPECT_EQ(writtenOffCarried(), QStringLiteral("0.00|0.00"));
}

// The payoff of a foreclosed loan is the sale of its asset: the asset
// carried leaves the foreclosed-asset account whole, a principal waiver is
// the loss of the sale.
TEST_F(Payoff, ForeclosedLoanPaidOffInCashPostsAsASale)
{
    plantTerminalAccounts();
    ASSERT_NE(forecloseThroughItsSave(), 0) << answers.messageTexts().join(u'|').toStdString();
    ztest::expectBooksAgree(QStringLiteral("the foreclosure"));
    insertWaiver({kRunningLoan, QStringLiteral("AYDA"), savtest::kBusinessDate,
                  {{"baki_debet", "3000000"}, {"jml_baki_waive_debet", "500000"}, {"total_harus_bayar", "3000000"},
                   {"waive_nominal", "500000"}}});
    openPayoff(answers, [&](PayoffScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        EXPECT_EQ(f.LoanState(), QStringLiteral("AYDA"));
        EXPECT_EQ(f.cb_kode_transaksi->count(), 2);
        chooseCode(f, "700");
        EXPECT_EQ(f.keterangan->text(), QStringLiteral("Penjualan AYDA a.n ANI SURYANI No.rek 001.K00001"));
        payAndSave(answers, f, QStringLiteral("2500000"));
    });
    ASSERT_NE(payoffId(), 0) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(payoffRow("my_kode_trans, kode_trans, pokok, disc_pokok"), QStringLiteral("700|700|3000000.00|500000.00"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', saldo_ayda_pokok, saldo_akhir_ayda_pokok) FROM %1.kredit WHERE no_rekening=%2")
                        .arg(DbName, q(kRunningLoan))),
              QStringLiteral("0.00|0.00"));
    EXPECT_EQ(vouchersOf(payoffId()),
              QStringList{QStringLiteral("001: 1010101 D 2500000.00, 5090101 D 500000.00, 10902 K 3000000.00")});
}

// A sale of the asset committed after the quotation: the payoff is refused.
TEST_F(Payoff, AForeclosedPayoffQuotedBeforeASaleIsRefused)
{
    plantTerminalAccounts();
    ASSERT_NE(forecloseThroughItsSave(), 0) << answers.messageTexts().join(u'|').toStdString();
    insertWaiver({kRunningLoan, QStringLiteral("AYDA"), savtest::kBusinessDate, {{"baki_debet", "3000000"}, {"total_harus_bayar", "3000000"}}});
    payOffAfter("710", saleScript("3000000"));
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_akhir_ayda_pokok FROM %1.kredit WHERE no_rekening=%2").arg(DbName, q(kRunningLoan))),
              QStringLiteral("0.00"));
}

// A payoff of a written-off or a foreclosed loan cancelled by mistake: the
// loan carries its written-off or foreclosed principal again, in its row
// and in the ledger, and is paid off again; the books agree at each step.
namespace {
class TerminalPayoff : public Payoff {
protected:
    struct Case {
        const char* state;
        const char* code;
        const char* carriedColumn;
        const char* ledgerAccount;  // the off-balance or asset account the payoff lowers
    };
    void cancelAndRedo(const Case& c)
    {
        plantTerminalAccounts();
        const bool wo = QString::fromLatin1(c.state) == u"WO";
        ASSERT_NE(wo ? writeOffThroughItsSave() : forecloseThroughItsSave(), 0) << answers.messageTexts().join(u'|').toStdString();
        insertWaiver({kRunningLoan, QString::fromLatin1(c.state), savtest::kBusinessDate,
                      {{"baki_debet", "3000000"}, {"total_harus_bayar", "3000000"}}});
        const auto carried = [&] {
            return value(QStringLiteral("SELECT CONCAT_WS('|', k.%3, (SELECT IFNULL(SUM(d.debet - d.kredit), 0) FROM %1.transaksi_detail d "
                                        "WHERE d.kode_perk = '%4')) FROM %1.kredit k WHERE k.no_rekening = %2")
                             .arg(DbName, q(kRunningLoan), QString::fromLatin1(c.carriedColumn), QString::fromLatin1(c.ledgerAccount)));
        };
        const auto payOff = [&] {
            answers.clear();
            openPayoff(answers, [&](PayoffScreen& f) {
                type(f, "no_rekening", kRunningLoan);
                chooseCode(f, c.code);
                type(f, "no_rek_coa", QStringLiteral("1050101"));
                payAndSave(answers, f, QStringLiteral("3000000"));
            });
            return value(QStringLiteral("SELECT IFNULL(MAX(kretrans_id), 0) FROM %1.kretrans WHERE no_rekening=%2 AND flag_pelunasan=1 "
                                        "AND IFNULL(modul_id_source, '') = ''")
                             .arg(DbName, q(kRunningLoan)))
                .toLongLong();
        };
        EXPECT_EQ(carried(), QStringLiteral("3000000.00|3000000.00"));
        const qint64 first = payOff();
        ASSERT_NE(first, 0) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(carried(), QStringLiteral("0.00|0.00"));
        ztest::expectBooksAgree(QStringLiteral("paid off"));

        ASSERT_TRUE(cancelPayoff(first));
        EXPECT_EQ(carried(), QStringLiteral("3000000.00|3000000.00"));
        if (!wo)
            EXPECT_EQ(value(QStringLiteral("SELECT saldo_ayda_pokok FROM %1.kredit WHERE no_rekening=%2").arg(DbName, q(kRunningLoan))),
                      QStringLiteral("3000000.00"));
        EXPECT_EQ(value(QStringLiteral("SELECT IFNULL(tgl_lunas, 'none') FROM %1.kredit WHERE no_rekening=%2").arg(DbName, q(kRunningLoan))),
                  QStringLiteral("none"));
        ztest::expectBooksAgree(QStringLiteral("the payoff cancelled"));

        const qint64 second = payOff();
        ASSERT_NE(second, 0) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_NE(second, first);
        EXPECT_EQ(carried(), QStringLiteral("0.00|0.00"));
        ztest::expectBooksAgree(QStringLiteral("paid off again"));
    }
};
}  // namespace

TEST_F(TerminalPayoff, AWrittenOffPayoffCancelledIsCarriedAgainAndRedone)
{
    cancelAndRedo({"WO", "920", "saldo_akhir_debius", "70101"});
}

TEST_F(TerminalPayoff, AForeclosedPayoffCancelledIsCarriedAgainAndRedone)
{
    cancelAndRedo({"AYDA", "710", "saldo_akhir_ayda_pokok", "10902"});
}

// The limit itself needs no authoriser; one rupiah above it does, and a
// refusal writes nothing.
TEST_F(Payoff, ThePayoffAtTheTellersLimitNeedsNoAuthoriser)
{
    exec(QStringLiteral("UPDATE %1.`user` SET pengeluaran = 3180000 WHERE `user`='tel1'").arg(DbName));
    openPayoff(answers, [&](PayoffScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        payAndSave(answers, f, QStringLiteral("3180000"));
        EXPECT_EQ(f.ApproverName(), QString());
    });
    EXPECT_EQ(payoffCount(), 1);
    EXPECT_EQ(payoffRow("IFNULL(otorisasi, 'none')"), QStringLiteral("none"));
}

TEST_F(Payoff, OneRupiahAboveTheLimitWaitsForTheAuthoriser)
{
    exec(QStringLiteral("UPDATE %1.`user` SET pengeluaran = 3179999 WHERE `user`='tel1'").arg(DbName));
    openPayoff(answers, [&](PayoffScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        type(f, "jml_setoran_all", QStringLiteral("3180000"));
        answers.nextQuestion(true);
        ledgertest::refuseRequest(answers);
        click(f, "bt_save");
        EXPECT_TRUE(f.bt_save->isEnabled());
    });
    EXPECT_EQ(payoffCount(), 0);
    // Approved: the approver on the row and the notice to his address.
    openPayoff(answers, [&](PayoffScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        type(f, "jml_setoran_all", QStringLiteral("3180000"));
        answers.nextQuestion(true);
        approveHere(answers, "spvkre", QStringLiteral("pelunasan"));
        click(f, "bt_save");
        EXPECT_EQ(f.ApproverName(), QStringLiteral("SUPERVISOR KREDIT"));
    });
    EXPECT_EQ(payoffRow("otorisasi"), QStringLiteral("721"));
    EXPECT_EQ(rows(QStringLiteral("SELECT subject, email_to FROM %1.sys_pesan").arg(DbName)),
              QStringList{QStringLiteral("Laporan Hasil Otorisasi Transaksi No.Rek : 001.K00001|kredit@bank.test")});
}

TEST_F(Payoff, RefusalsWriteNothing)
{
    // A quoted principal other than the loan's.
    insertWaiver({kRunningLoan, QStringLiteral("LIVE"), savtest::kBusinessDate,
                  {{"baki_debet", "2999000"}, {"total_harus_bayar", "2999000"}}});
    openPayoff(answers, [&](PayoffScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        type(f, "jml_setoran_all", QStringLiteral("2999000"));
        click(f, "bt_save");
    });
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Jumlah Pokok tidak sama...!"));
    // With fully waived payoffs allowed, a payoff of nothing at all is
    // refused instead of reported saved.
    exec(QStringLiteral("DELETE FROM %1.waive_pelunasan").arg(DbLoanApp));
    savtest::setParam(QStringLiteral("AKTIF_TRANSAKSI_PELUNASAN_NOL"), QStringLiteral("YA"));
    exec(QStringLiteral("DELETE FROM %1.kretrans WHERE no_rekening=%2").arg(DbName, q(kRunningLoan)));
    exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2)").arg(DbName, q(kRunningLoan)));
    // A loan with no rows at all, from the opening on.
    ztest::openBooks();
    openPayoff(answers, [&](PayoffScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        EXPECT_EQ(savingsui::AmountOf(f.jml_total_et), Amount());
        click(f, "bt_save");
    });
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Jumlah pelunasan masih nol, tidak ada yang dapat disimpan...!"));
    EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Proses penyimpanan berhasil")));
    EXPECT_EQ(payoffCount(), 0);
}

TEST_F(Payoff, AJournalThatCannotBePostedTakesThePayoffWithIt)
{
    exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_bunga='402' WHERE kode_integrasi='01'").arg(DbName));
    openPayoff(answers, [&](PayoffScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        type(f, "no_bss", QStringLiteral("7000001"));
        type(f, "jml_setoran_all", QStringLiteral("3180000"));
        answers.nextQuestion(true);
        answers.nextQuestion(false);  // no retry
        click(f, "bt_save");
        EXPECT_TRUE(f.bt_save->isEnabled());
        EXPECT_FALSE(f.bt_validasi->isEnabled());
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Baris jurnal dengan perkiraan 402 tidak dapat diposting")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(payoffCount(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT status_kartu FROM %1.bss WHERE kartu_number='7000001'").arg(DbName)), QStringLiteral("3"));
    EXPECT_EQ(loanBalance(kRunningLoan), rupiah("3000000"));
}

// A loan of branch 010 paid off in cash at the head office: the row is the
// head office's, the loan's office takes the money on the inter-office
// account, and each office's voucher balances.
TEST_F(Payoff, LoanOfAnotherBranchGetsInterOfficeVouchers)
{
    exec(QStringLiteral("UPDATE %1.kredit SET kode_kantor='010' WHERE no_rekening=%2").arg(DbName, q(kRunningLoan)));
    // The loan is kept at branch 010 from the opening on.
    ztest::openBooks();
    openPayoff(answers, [&](PayoffScreen& f) {
        answers.nextQuestion(true);  // "Nomor Rekening tersebut berbeda dengan kantor anda, lanjutkan ?"
        type(f, "no_rekening", kRunningLoan);
        payAndSave(answers, f, QStringLiteral("3180000"));
    });
    const qint64 id = payoffId();
    ASSERT_NE(id, 0) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(payoffRow("kode_kantor"), QStringLiteral("001"));
    EXPECT_EQ(vouchersOf(id), (QStringList{QStringLiteral("010: 21201 D 3180000.00, 1030101 K 3000000.00, 4020101 K 30000.00, "
                                                          "401010302 K 150000.00"),
                                           QStringLiteral("001: 1010101 D 3180000.00, 21201 K 3180000.00")}));
}

TEST_F(Payoff, SavingsOfAnotherBranchCannotPay)
{
    exec(QStringLiteral("UPDATE %1.kredit SET kode_kantor='010' WHERE no_rekening=%2").arg(DbName, q(kRunningLoan)));
    // The loan is kept at branch 010 from the opening on.
    ztest::openBooks();
    openPayoff(answers, [&](PayoffScreen& f) {
        answers.nextQuestion(true);
        type(f, "no_rekening", kRunningLoan);
        chooseCode(f, "310");
        type(f, "jml_setoran_all", QStringLiteral("3180000"));
        click(f, "bt_save");
    });
    EXPECT_TRUE(answers.anyMessageContains(
        QStringLiteral("Maaf Kode Cabang Asal Tabungan berbeda dengan Cabang Anda, Transaksi tidak dapat dilanjutkan !")));
    EXPECT_EQ(payoffCount(), 0);
}

// Two tellers pay off the same loan at the same moment, each on his own
// workstation: the loan's lock lets one through, the other is refused.
TEST_F(Payoff, TwoConcurrentPayoffsOfOneLoanOnlyOneSucceeds)
{
    lr::PayoffRow row;
    row.tgl_trans = savtest::kBusinessDate;
    row.no_rekening = kRunningLoan;
    row.kode_trans = QStringLiteral("300");
    row.tob = QStringLiteral("T");
    row.pelunasan = true;
    row.amount[lr::PartPokok] = rupiah("3000000");
    row.amount[lr::PartBunga] = rupiah("30000");
    row.verified = true;
    row.userid = LoginUserId;
    row.kode_kantor = LoginKodeKantor;
    loan::PayoffExtras extras;
    extras.status_kredit = QStringLiteral("LIVE");
    extras.paid = rupiah("3030000");
    QStringList scripts;
    for (int i = 0; i < 2; ++i)
        scripts << loan::PayoffScript(row, loan::TakePayoffStart(), extras).join(QStringLiteral("\r\n"));

    // A third workstation holds the loan first, so both payoffs queue on
    // its lock and then race.
    zdb::SqlConnection& holder = ztest::testDb().other();
    ASSERT_TRUE(holder.run(QStringLiteral("START TRANSACTION")));
    ASSERT_TRUE(holder.run(QStringLiteral("SELECT * FROM %1.kredit WHERE no_rekening=%2 FOR UPDATE").arg(DbName, q(kRunningLoan))));
    std::atomic<int> committed{0};
    QStringList errors[2];
    std::vector<std::thread> tellers;
    for (int i = 0; i < 2; ++i)
        tellers.emplace_back([&, i] {
            zdb::SqlConnection c(QStringLiteral("payoff%1").arg(i));
            ztest::testDb().configure(c);
            if (!c.connect())
                return;
            const zdb::ScriptResult r = zdb::runScript(c, scripts[i]);
            if (r.ok)
                ++committed;
            else
                errors[i] << r.error;
            c.disconnect();
        });
    QThread::msleep(300);
    ASSERT_TRUE(holder.run(QStringLiteral("COMMIT")));
    for (std::thread& t : tellers)
        t.join();
    EXPECT_EQ(committed.load(), 1);
    const QString refusal = (errors[0] + errors[1]).join(u' ');
    EXPECT_TRUE(refusal.contains(QStringLiteral("sudah dilunasi"))) << refusal.toStdString();
    EXPECT_EQ(payoffCount(), 1);
    EXPECT_EQ(loanBalance(kRunningLoan), Amount());
}

// The reply to the save is lost on the network: the payoff is booked
// exactly once and reported as saved.
TEST_F(Payoff, ALostReplyBooksThePayoffOnce)
{
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    QString shown;
    openPayoff(answers, [&](PayoffScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        shown = f.no_kwitansi->text();
        proxy.loseNext(QStringLiteral("sp_KreKunciPelunasan"), ztest::FaultProxy::Loss::Reply);
        payAndSave(answers, f, QStringLiteral("3180000"));
        EXPECT_EQ(proxy.losses(), 1);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."));
        EXPECT_NE(f.LastKretransId(), 0);
    });
    // Sent again under the receipt drawn for it.
    EXPECT_EQ(value(QStringLiteral("SELECT kuitansi FROM %1.kretrans WHERE my_kode_trans = '300'").arg(DbName)), shown);
    EXPECT_EQ(payoffCount(), 1);
    EXPECT_EQ(vouchersOf(payoffId()).size(), 1);
    EXPECT_EQ(loanBalance(kRunningLoan), Amount());
}

// The receipt is drawn when the payoff is saved, a statement of its own
// before the save's script: its reply lost, the payoff is still booked,
// once, under the next number (the one lost is a gap). It stopped the save,
// "Simpan" greyed out, with the driver's message.
TEST_F(Payoff, ALostReplyOfTheReceiptsDrawBooksThePayoffUnderTheNextNumber)
{
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    QString shown;
    QString saved;
    openPayoff(answers, [&](PayoffScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        shown = f.no_kwitansi->text();
        proxy.loseNext(QStringLiteral("sys_nomor_template"), ztest::FaultProxy::Loss::Reply);
        payAndSave(answers, f, QStringLiteral("3180000"));
        EXPECT_EQ(proxy.losses(), 1);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."))
            << answers.messageTexts().join(u'|').toStdString();
        EXPECT_NE(f.LastKretransId(), 0);
        saved = f.no_kwitansi->text();
    });
    EXPECT_EQ(payoffCount(), 1);
    EXPECT_EQ(vouchersOf(payoffId()).size(), 1);
    EXPECT_EQ(loanBalance(kRunningLoan), Amount());
    const int dot = shown.lastIndexOf(u'.');
    ASSERT_GT(dot, 0) << shown.toStdString();
    EXPECT_EQ(saved, shown.left(dot + 1) + QStringLiteral("%1").arg(shown.mid(dot + 1).toInt() + 1, 4, 10, QChar(u'0')));
    EXPECT_EQ(value(QStringLiteral("SELECT kuitansi FROM %1.kretrans WHERE my_kode_trans = '300'").arg(DbName)), saved);
}

// The reply is lost and the server cannot be asked in time: the teller is
// told to press Simpan again, and Simpan is there to press; the next press
// finds the payoff committed and reports it saved, booked once.
TEST_F(Payoff, AnUnknownOutcomeIsSettledByTheNextSimpan)
{
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    openPayoff(answers, [&](PayoffScreen& f) {
        f.LookUpSeconds = 1;
        type(f, "no_rekening", kRunningLoan);
        proxy.loseNext(QStringLiteral("sp_KreKunciPelunasan"), ztest::FaultProxy::Loss::Reply);
        proxy.lose(QStringLiteral("sys_save_token WHERE token="), ztest::FaultProxy::Loss::Reply, 1000000);
        payAndSave(answers, f, QStringLiteral("3180000"));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tekan Simpan lagi"))) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_TRUE(f.bt_save->isEnabled());
        EXPECT_EQ(f.LastKretransId(), 0);

        proxy.stopLosing();
        answers.clear();
        click(f, "bt_save");
        EXPECT_EQ(answers.questionsAsked(), 0);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."));
        EXPECT_NE(f.LastKretransId(), 0);
        EXPECT_FALSE(f.bt_save->isEnabled());
    });
    EXPECT_EQ(payoffCount(), 1);
    EXPECT_EQ(vouchersOf(payoffId()).size(), 1);
    EXPECT_EQ(loanBalance(kRunningLoan), Amount());
}

TEST_F(Payoff, ValidationLineAndReceiptPrintTheSavedPayoff)
{
    openPayoff(answers, [&](PayoffScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        payAndSave(answers, f, QStringLiteral("3180000"));
        answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });  // the preview
        click(f, "bt_validasi");
        EXPECT_EQ(f.LastPrintParameters().value(QStringLiteral("cJmlAngsuran")).toString(), QStringLiteral("3,030,000.00"));
        EXPECT_EQ(f.LastPrintParameters().value(QStringLiteral("cTotalAngsuran")).toString(), QStringLiteral("3,180,000.00"));
        // The payoff's own description, not an instalment's, on the line,
        // on the saved row and on its journal.
        const QString payoffText = QStringLiteral("Pelunasan Kredit a.n ANI SURYANI No.rek 001.K00001");
        EXPECT_EQ(f.LastPrintParameters().value(QStringLiteral("cKetValidasi")).toString(), payoffText);
        EXPECT_EQ(payoffRow("keterangan"), payoffText);
        EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(DISTINCT uraian) FROM %1.transaksi_master WHERE modul_id_source='KRE' "
                                       "AND trans_id_source=%2")
                            .arg(DbName, q(QString::number(f.LastKretransId())))),
                  payoffText);
        EXPECT_TRUE(f.bt_validasi->isEnabled());  // reprints allowed
        // The cash deposit receipt names the payoff: a payoff has no
        // instalment number to print.
        QStringList receipt;
        answers.nextModal([&](QDialog& d) {
            if (auto* preview = qobject_cast<Tfr_FormPreview*>(&d); preview && preview->Report())
                receipt = preview->Report()->pageTexts(0);
            return int(QDialog::Rejected);
        });
        click(f, "bt_print_bsa");
        EXPECT_EQ(f.LastPrintParameters().value(QStringLiteral("cTglJT")).toString(), QStringLiteral("15 Mei 2024"));
        EXPECT_EQ(f.LastPrintParameters().value(QStringLiteral("cNominalTotal")).toString(), QStringLiteral("3,180,000.00"));
        EXPECT_FALSE(f.LastPrintParameters().contains(QStringLiteral("cAngKe")));
        const QString printed = receipt.join(u'|');
        EXPECT_TRUE(receipt.contains(QStringLiteral("BUKTI SETORAN PELUNASAN KREDIT"))) << printed.toStdString();
        EXPECT_FALSE(printed.contains(QStringLiteral("Angsuran Ke"), Qt::CaseInsensitive)) << printed.toStdString();
        EXPECT_FALSE(printed.contains(QStringLiteral("BUKTI SETORAN ANGSURAN"))) << printed.toStdString();
        for (const char* part : {"ANI SURYANI(001.K00001)", "3,030,000.00", "3,180,000.00", "15 Mei 2024", "15 Maret 2024"})
            EXPECT_TRUE(printed.contains(QString::fromLatin1(part))) << part << " in " << printed.toStdString();
        // A payoff whose journal is gone is not printed, and the teller is
        // told.
        exec(QStringLiteral("DELETE FROM %1.transaksi_master WHERE modul_id_source='KRE' AND trans_id_source=%2")
                 .arg(DbName, q(QString::number(f.LastKretransId()))));
        click(f, "bt_validasi");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Jurnal pelunasan tidak ditemukan")));
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.error_log WHERE ket LIKE 'ERROR:Jurnal Tidak ditemukan%'").arg(DbName)),
              QStringLiteral("1"));
    // The test removed the payoff's journal: its lines go too, and the
    // payoff stands in the sub-ledgers without its ledger side.
    exec(QStringLiteral("DELETE d FROM %1.transaksi_detail d LEFT JOIN %1.transaksi_master m ON m.trans_id = d.master_id "
                        "WHERE m.trans_id IS NULL")
             .arg(DbName));
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 1030101 loan principal: ledger 3,000,000.00 sub-ledger 0.00")},
                            QStringLiteral("the payoff's journal was deleted by the test"));
}

// Goal: every cash receipt of a day is its own, whichever screen books it,
// and a receipt shown on a screen closed without saving is not used up. An
// instalment of one loan and the payoff of another, taken on one day while
// both screens showed the same proposal, get two receipts (they got the
// one number "11" + the date + NPKT).
// Method: the instalment screen opened and closed, opened again, and while
// it shows its proposal the payoff of the running loan is saved at the
// next desk; then the instalment of a second loan is saved.
TEST_F(Payoff, AnInstalmentAndAPayoffOfTwoLoansOnOneDayGetTwoReceipts)
{
    LoanRow second = runningLoan();
    second.no_rekening = QStringLiteral("001.K00003");
    insertLoan(second);
    insertBills(second);
    disburseDirectly(second);
    ztest::openBooks();  // the second loan's principal stands in the ledger as the first's does
    const QString day = QStringLiteral("11")
        + QDate::fromString(value(QStringLiteral("SELECT %1.get_tgl()").arg(DbName)).left(10), Qt::ISODate)
              .toString(QStringLiteral("ddMMyy"))
        + QStringLiteral("0.");
    QString shown;
    savtest::runFromMenu<Tfr_TransaksiAngsuranKredit>(answers, "Mfr_TransaksiAngsuranKredit", [&](Tfr_TransaksiAngsuranKredit& f) {
        shown = f.no_kwitansi->text();
    });
    ASSERT_TRUE(shown.startsWith(day)) << shown.toStdString();
    // The k-th number after the one shown (earlier tests of the day may
    // have taken some).
    auto after = [&](int k) { return day + QStringLiteral("%1").arg(shown.mid(day.size()).toInt() + k, 4, 10, QChar(u'0')); };
    QString payoffShown;
    savtest::runFromMenu<Tfr_TransaksiAngsuranKredit>(answers, "Mfr_TransaksiAngsuranKredit", [&](Tfr_TransaksiAngsuranKredit& f) {
        EXPECT_EQ(f.no_kwitansi->text(), shown) << "the screen closed without saving used no number";
        type(f, "no_rekening", second.no_rekening);
        type(f, "jml_setoran_all", QStringLiteral("1030000"));
        openPayoff(answers, [&](PayoffScreen& p) {
            type(p, "no_rekening", kRunningLoan);
            payoffShown = p.no_kwitansi->text();
            payAndSave(answers, p, QStringLiteral("3180000"));
            EXPECT_NE(p.LastKretransId(), 0);
            // The print shows the receipt the payoff was saved under, also
            // after the screen was activated again.
            p.FormActivate();
            EXPECT_EQ(p.no_kwitansi->text(), shown);
        });
        answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
        click(f, "bt_save");
        EXPECT_NE(f.LastKretransId(), 0) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(f.no_kwitansi->text(), after(1));
        f.FormActivate();
        EXPECT_EQ(f.no_kwitansi->text(), after(1));
    });
    EXPECT_EQ(payoffShown, shown) << "both screens showed the same proposal";
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(no_rekening, ' ', kuitansi) FROM %1.kretrans WHERE my_kode_trans = '300' "
                                  "ORDER BY kuitansi")
                       .arg(DbName)),
              (QStringList{kRunningLoan + QStringLiteral(" ") + shown, second.no_rekening + QStringLiteral(" ") + after(1)}));
    // The journals carry the receipts as their vouchers.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT no_bukti) FROM %1.transaksi_master WHERE modul_id_source = 'KRE'")
                        .arg(DbName)),
              QStringLiteral("2"));
    // The next screen proposes the number after them.
    savtest::runFromMenu<Tfr_TransaksiAngsuranKredit>(answers, "Mfr_TransaksiAngsuranKredit", [&](Tfr_TransaksiAngsuranKredit& f) {
        EXPECT_EQ(f.no_kwitansi->text(), after(2));
    });
}

// Goal: the collector's card of a transfer must be the loan's own, the card
// of a written-off loan's payoff is not looked up at all, and leaving the
// screen with typed changes asks first. Method: a performing loan paid
// through a GL account gets the card of another loan; the screen is closed
// once refusing and once confirming the question; then the loan is written
// off through its own save and its payoff through a GL account gets the
// same card.
TEST_F(Payoff, TheCardIsTheLoansOwnAndLeavingWithChangesAsksFirst)
{
    openPayoff(answers, [&](PayoffScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        chooseCode(f, "320");
        type(f, "no_rek_coa", QStringLiteral("1050101"));
        EXPECT_EQ(f.nm_rek_coa->text(), QStringLiteral("GIRO BANK LAIN"));
        type(f, "no_bss", QStringLiteral("7000001"));  // issued, but not for this loan
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, No. BSS 7000001 bukan untuk fasilitas kredit ini...!"));
        EXPECT_FALSE(f.bt_group3->isEnabled());
        answers.nextQuestion(false);  // "Batalkan Perubahan Data ?"
        click(f, "bt_cancel");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Batalkan Perubahan Data ?"));
        EXPECT_TRUE(f.isVisible());
        answers.nextQuestion(true);
        click(f, "bt_cancel");
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(payoffCount(), 0);

    plantTerminalAccounts();
    ASSERT_NE(writeOffThroughItsSave(), 0) << answers.messageTexts().join(u'|').toStdString();
    openPayoff(answers, [&](PayoffScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        chooseCode(f, "920");
        answers.clear();
        type(f, "no_bss", QStringLiteral("7000001"));
        EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(f.nm_group3->text(), QStringLiteral("11 - COUNTER"));
    });
}

// A setting read once every question is answered, after the receipt is
// drawn, the link down: the teller is told, nothing is booked, the groups
// stay locked and "Simpan" is back, the drawn receipt in its field; with the
// link back the same payoff is saved, once, under that receipt, and the next
// proposal is the number after it: one number used, no gap.
TEST_F(Payoff, AReadFailingBeforeTheSaveIsSentGivesTheScreenBack)
{
    QString shown;
    openPayoff(answers, [&](PayoffScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        type(f, "jml_setoran_all", QStringLiteral("3180000"));
        shown = f.no_kwitansi->text();
        const SaveInputs inputs = payoffSaveInputs(f);
        const QList<bool> before = inputs.state();
        const QString journals = QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master").arg(DbName);
        const QString journalsBefore = value(journals);
        payWithTheLinkDown(answers, f, QStringLiteral("3180000"));
        ASSERT_FALSE(answers.messages().empty());
        EXPECT_EQ(answers.messages().back().kind, 2);
        EXPECT_EQ(answers.messages().back().text, QStringLiteral("Lost connection to server during query"));
        EXPECT_EQ(payoffCount(), 0);
        EXPECT_EQ(value(journals), journalsBefore);
        EXPECT_EQ(loanBalance(kRunningLoan), rupiah("3000000"));
        EXPECT_EQ(inputs.state(), inputs.afterAFailureBeforeTheSend(before));
        EXPECT_EQ(f.no_kwitansi->text(), shown) << "drawn, and no other desk drew meanwhile";
        payAndSave(answers, f, QStringLiteral("3180000"));
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."));
        EXPECT_FALSE(f.bt_save->isEnabled());
        EXPECT_FALSE(f.grp_rincian_transaksi->isEnabled());
    });
    EXPECT_EQ(payoffCount(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT kuitansi FROM %1.kretrans WHERE my_kode_trans = '300'").arg(DbName)), shown);
    EXPECT_EQ(vouchersOf(payoffId()),
              QStringList{QStringLiteral("001: 1010101 D 3180000.00, 1030101 K 3000000.00, 4020101 K 30000.00, 401010302 K 150000.00")});
    const int dot = shown.lastIndexOf(u'.');
    ASSERT_GT(dot, 0) << shown.toStdString();
    savtest::runFromMenu<Tfr_TransaksiAngsuranKredit>(answers, "Mfr_TransaksiAngsuranKredit", [&](Tfr_TransaksiAngsuranKredit& f) {
        EXPECT_EQ(f.no_kwitansi->text(),
                  shown.left(dot + 1) + QStringLiteral("%1").arg(shown.mid(dot + 1).toInt() + 1, 4, 10, QChar(u'0')));
    });
    ztest::expectBooksAgreeAt(ztest::booksDatesOfThisTest(), QStringLiteral("saved again"));
}

// A payoff from savings whose read fails after the lock, the screen then
// shown again (restored after being minimised): it is still paid from the
// account the teller typed, not from the loan's own savings account.
TEST_F(Payoff, RestoredWhileLockedItKeepsTheTellersPayingAccount)
{
    exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, tob, kuitansi, "
                        "keterangan, userid, kode_kantor) VALUES (990001, '2024-03-02', '001.000101', '100', '100', 3000000, 'T', "
                        "'X', 'Setoran', '701', '001'), (990002, '2024-03-02', '001.000103', '100', '100', 3000000, 'T', "
                        "'X', 'Setoran', '701', '001')")
             .arg(DbName));
    exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir('001.000101')").arg(DbName));
    exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir('001.000103')").arg(DbName));
    ztest::openBooks();
    openPayoff(answers, [&](PayoffScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        chooseCode(f, "310");
        EXPECT_EQ(f.no_rek_sumber_tujuan->text(), QStringLiteral("001.000103"));
        type(f, "no_rek_sumber_tujuan", QStringLiteral("001.000101"));
        payWithTheLinkDown(answers, f, QStringLiteral("3180000"));
        ASSERT_EQ(payoffCount(), 0);
        ASSERT_FALSE(f.grp_rek_tujuan->isEnabled());
        ASSERT_TRUE(f.bt_save->isEnabled());
        ztest::restoreAfterMinimising(f);
        EXPECT_EQ(f.no_rek_sumber_tujuan->text(), QStringLiteral("001.000101"));
        EXPECT_FALSE(f.grp_rek_tujuan->isEnabled());
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_FALSE(f.bt_save->isEnabled()) << answers.messageTexts().join(u'|').toStdString();
        f.setTag(0);
    });
    ASSERT_EQ(payoffCount(), 1);
    EXPECT_EQ(payoffRow("no_rekening_tabungan"), QStringLiteral("001.000101"));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, pokok) FROM %1.tabtrans WHERE modul_id_source='KRE'").arg(DbName)),
              QStringList{QStringLiteral("001.000101|3180000.00")});
    ztest::expectBooksAgreeAt(ztest::booksDatesOfThisTest(), QStringLiteral("paid off from the teller's account"));
}

// The program restored (after being minimised) while the authoriser is
// asked, after "Simpan" and before the inputs are locked: the payoff is
// saved under what the teller typed, and the locked screen shows it.
TEST_F(Payoff, RestoredWhileTheAuthoriserIsAskedItKeepsWhatTheTellerTyped)
{
    exec(QStringLiteral("UPDATE %1.`user` SET pengeluaran = 1000, pengeluaran_ob = 1000 WHERE `user`='tel1'").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, tob, kuitansi, "
                        "keterangan, userid, kode_kantor) VALUES (990001, '2024-03-02', '001.000101', '100', '100', 3000000, 'T', "
                        "'X', 'Setoran', '701', '001')")
             .arg(DbName));
    exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir('001.000101')").arg(DbName));
    ztest::openBooks();
    struct Case {
        const char* name;
        const char* kode;
        const char* field;   // typed over what the screen proposed
        const char* typed;
        const char* column;  // where the payoff row keeps it
    };
    const Case cases[] = {
        {"cash under a typed receipt", "300", "no_kwitansi", "KW-123", "kuitansi"},
        {"from the customer's other savings account", "310", "no_rek_sumber_tujuan", "001.000101", "no_rekening_tabungan"},
    };
    // The newest payoff of the loan, not a cancellation's mirror.
    const auto lastPayoff = [] {
        return value(QStringLiteral("SELECT IFNULL(MAX(kretrans_id), 0) FROM %1.kretrans WHERE no_rekening=%2 AND flag_pelunasan=1 "
                                    "AND IFNULL(modul_id_source, '') = ''")
                         .arg(DbName, q(kRunningLoan)))
            .toLongLong();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second payoff is the first one cancelled and redone.
        if (const qint64 earlier = lastPayoff())
            ASSERT_TRUE(cancelPayoff(earlier));
        answers.clear();
        openPayoff(answers, [&](PayoffScreen& f) {
            type(f, "no_rekening", kRunningLoan);
            chooseCode(f, c.kode);
            type(f, c.field, QString::fromLatin1(c.typed));
            type(f, "jml_setoran_all", QStringLiteral("3180000"));
            answers.nextQuestion(true);
            approveHere(answers, "spvkre", QStringLiteral("pelunasan"), nullptr, [&f] { ztest::restoreAfterMinimising(f); });
            click(f, "bt_save");
            ASSERT_FALSE(f.bt_save->isEnabled()) << answers.messageTexts().join(u'|').toStdString();
            EXPECT_EQ(loantest::text(f, c.field), QString::fromLatin1(c.typed));
            f.setTag(0);
        });
        const qint64 id = lastPayoff();
        ASSERT_NE(id, 0);
        EXPECT_EQ(value(QStringLiteral("SELECT %2 FROM %1.kretrans WHERE kretrans_id=%3")
                            .arg(DbName, QString::fromLatin1(c.column))
                            .arg(id)),
                  QString::fromLatin1(c.typed));
        EXPECT_EQ(loanBalance(kRunningLoan), Amount());
    }
    ztest::expectBooksAgreeAt(ztest::booksDatesOfThisTest(), QStringLiteral("paid off as typed, cancelled and paid off again"));
}

// The running loan's first bill without a payment: its number, principal
// and interest.
QStringList firstUnpaidBill()
{
    return value(QStringLiteral("SELECT CONCAT_WS('|', b.angsuran_ke, b.pokok, b.bunga) FROM %1.kretrans b "
                                "WHERE b.no_rekening = %2 AND b.my_kode_trans = '200' AND b.angsuran_ke > 0 "
                                "AND NOT EXISTS (SELECT 1 FROM %1.kretrans p WHERE p.no_rekening = b.no_rekening "
                                "AND p.angsuran_ke = b.angsuran_ke AND p.my_kode_trans LIKE '3%%') "
                                "ORDER BY b.angsuran_ke LIMIT 1")
                     .arg(DbName, q(kRunningLoan)))
        .split(u'|');
}

// The payoff figures of a loan whose instalment payment was cancelled, then
// paid again the same day: cancelled, the figures are those before the
// payment (the payment and its mirror are no payment); paid again, those
// after the first payment. Both schemas' copies of the view.
TEST_F(Payoff, TheQuoteOfALoanWithACancelledAndRedonePaymentIsThatOfOnePayment)
{
    const auto quote = [&](const QString& schema) {
        exec(QStringLiteral("SET @pv_tgl = %1, @pv_no_rekening = %2, @pv_denda = 0").arg(SqlDate(SystemDate), q(kRunningLoan)));
        return value(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, status_kredit, baki_debet, tunggakan_bunga, pinalti, "
                                    "total_biaya_penanganan) FROM %1.view_add_waive_pelunasan")
                         .arg(schema));
    };
    const auto quotes = [&] {
        QStringList out;
        for (const QString& schema : {DbLoanApp, DbLoanOrigination})
            out << quote(schema);
        return out;
    };
    const QStringList parts = firstUnpaidBill();
    ASSERT_EQ(parts.size(), 3) << parts.join(u'|').toStdString();
    const QByteArray pokok = parts.at(1).toLatin1(), bunga = parts.at(2).toLatin1();
    const auto pay = [&] {
        return payInstalment(kRunningLoan, QStringLiteral("001"), parts.at(0).toInt(), pokok.constData(), bunga.constData()).ok;
    };
    const QStringList before = quotes();
    ASSERT_TRUE(pay());
    const qint64 paid = lastPayment();
    const QStringList afterPayment = quotes();
    EXPECT_NE(afterPayment, before);
    ztest::expectBooksAgree(QStringLiteral("paid"));
    ASSERT_TRUE(cancelPayoff(paid));
    EXPECT_EQ(quotes(), before);
    ztest::expectBooksAgree(QStringLiteral("cancelled"));
    ASSERT_TRUE(pay());
    EXPECT_EQ(quotes(), afterPayment);
    ztest::expectBooksAgree(QStringLiteral("paid again"));
}

// The buyer's schedule of a loan put into the asset-buying programme after
// an instalment payment was cancelled (paid nothing, no date paid), and
// after it was paid again the same day (paid once, that day): through the
// payment's and the cancellation's own saves, by the one-loan selection,
// the batch and the sending's rebuild alike.
TEST_F(Payoff, TheBuyersScheduleOfACancelledAndRedonePaymentShowsOnePayment)
{
    const QStringList parts = firstUnpaidBill();
    ASSERT_EQ(parts.size(), 3) << parts.join(u'|').toStdString();
    const int n = parts.at(0).toInt();
    const QByteArray pokok = parts.at(1).toLatin1(), bunga = parts.at(2).toLatin1();
    const auto clear = [] {
        for (const char* table : {"abss_loan", "abss_cif", "abss_collateral", "abss_loan_schedule", "abss_master"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
        exec(QStringLiteral("UPDATE %1.kredit SET abss = 0").arg(DbName));
    };
    const auto cleanUp = qScopeGuard(clear);
    const auto period = [&] {
        return value(QStringLiteral("SELECT CONCAT_WS('|', CAST(principalpaid AS DECIMAL(20,2)), CAST(interestpaid AS DECIMAL(20,2)), paidsts, IFNULL(paiddate, '-'), "
                                    "IFNULL(paidtxndate, '-')) FROM %1.abss_loan_schedule WHERE refno = CONCAT(%1.abss_awalan_refno(), %2) "
                                    "AND period = %3")
                         .arg(DbName, q(kRunningLoan))
                         .arg(n));
    };
    // A selection run on a bank without any: its id.
    const auto newRun = [&] {
        clear();
        exec(QStringLiteral("INSERT INTO %1.abss_master (tgl_transaksi, no_bukti) VALUES (%2, 'ABSS-UJI')").arg(DbName, SqlDate(SystemDate)));
        return value(QStringLiteral("SELECT MAX(id_abss) FROM %1.abss_master").arg(DbName));
    };
    // Each writer in turn: the one-loan path, the batch, the sending's rebuild.
    const auto schedules = [&] {
        QStringList out;
        exec(QStringLiteral("CALL %1.sp_insert_abss_rekening(%2, %3)").arg(DbName, q(kRunningLoan), newRun()));
        out << period();
        exec(QStringLiteral("DELETE FROM %1.abss_loan_schedule").arg(DbName));
        exec(QStringLiteral("CALL %1.sp_insert_abss_loan_schedule_rekening(%2)").arg(DbName, q(kRunningLoan)));
        out << period();
        exec(QStringLiteral("CALL %1.sp_insert_abss_kumpulan(%2, JSON_ARRAY(%3))").arg(DbName, newRun(), q(kRunningLoan)));
        out << period();
        return out;
    };
    const QString day = SystemDate.toString(Qt::ISODate);
    const QString paidOnce = QStringLiteral("%1|%2|1|%3|%3").arg(parts.at(1), parts.at(2), day);
    const auto pay = [&] { return payInstalment(kRunningLoan, QStringLiteral("001"), n, pokok.constData(), bunga.constData()).ok; };
    ASSERT_TRUE(pay());
    const qint64 paid = lastPayment();
    const QStringList afterPayment = schedules();
    ASSERT_TRUE(cancelPayoff(paid));
    EXPECT_EQ(schedules(), QStringList(3, QStringLiteral("0.00|0.00|0|-|-")));
    ASSERT_TRUE(pay());
    EXPECT_EQ(schedules(), afterPayment);
    EXPECT_EQ(afterPayment.value(0), paidOnce) << afterPayment.join(u' ').toStdString();
    ztest::expectBooksAgree(QStringLiteral("paid again"));
}
