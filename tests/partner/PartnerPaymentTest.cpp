// Goal: the partner's payment file books each payment once: a deposit into
// the collection account from the chosen GL account (its journal balanced,
// across branches too), the partner-payment row and the job that posts the
// loan's instalment, with the receipt number quoted intact in the job; rows
// whose cells do not read or whose loan is unknown are named and left out
// while the others go through; a lost reply books the row once; a file that
// cannot be booked is refused before any row.
// Method: the teller opens "Transaksi Kredit - Angsuran Kolektif" from the
// menu, imports a small payment file, picks the GL account and saves; the
// rows are read back.
#include "partner/PartnerMenu.h"
#include "core/SaveScript.h"
#include "partner/TransaksiAngsuranKreditKolektif.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/partner/PartnerFixture.h"
#include "tests/support/BooksAgree.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ProxiedMainConnection.h"

#include <QTemporaryDir>

namespace {

using loanmoney::exec;
using loanmoney::value;
using loanmoney::rows;
using loanmoney::q;
using loanmoney::rupiah;
using loanmoney::balanceOf;
using loanmoney::approveHere;
using loanmoney::LoanMoneyTest;
using loanmoney::kRunningLoan;
using partnertest::Payment;
using partnertest::payment;
using partnertest::writePaymentFile;
using loanmoney::kNewLoan;


const QString kCollection = QStringLiteral("010.000201");  // kept at branch 010

using partnertest::Payment;
using partnertest::payment;
using partnertest::writePaymentFile;

class PartnerPayment : public LoanMoneyTest {
protected:
    static void SetUpTestSuite()
    {
        LoanMoneyTest::SetUpTestSuite();
        RegisterPartnerMenuCommands();
        for (const char* who : {"tel1", "tel2"})
            ledgertest::grant(who, "fr_TransaksiAngsuranKreditKolektif");
    }

    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        exec(QStringLiteral("DELETE FROM %1.data_yib_payment").arg(DbName));
        exec(QStringLiteral("UPDATE %1.kredit SET no_alternatif='ORD-1' WHERE no_rekening=%2").arg(DbName, q(kRunningLoan)));
        exec(QStringLiteral("UPDATE %1.kredit SET no_alternatif='ORD-2' WHERE no_rekening=%2").arg(DbName, q(kNewLoan)));
        savtest::setParam(QStringLiteral("KRE_TABUNGAN_ANGSURAN_YIB"), kCollection);
        ztest::openBooks();
    }

    // Imports `path` and saves it with the receipt `receipt` from the GL
    // account `gl`.
    void importAndSave(const QString& path, const QString& receipt, const QString& gl)
    {
        savtest::runFromMenu<Tfr_TransaksiAngsuranKreditKolektif>(
            answers, "Mfr_TransaksiAngsuranKreditKolektif", [&](Tfr_TransaksiAngsuranKreditKolektif& f) {
                answers.nextFileName(path);
                answers.nextQuestion(true);  // "Jalankan Proses Import ?"
                loantest::click(f, "bt_open");
                f.no_kwitansi->setText(receipt);
                f.no_rek_coa->setText(gl);
                f.no_rek_coaExit();
                answers.nextQuestion(true);  // "Lanjutkan Proses Simpan data ?"
                answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
                loantest::click(f, "bt_save");
            });
    }

    ztest::ScriptedAnswers& a() { return answers; }
    QTemporaryDir dir;
};

TEST_F(PartnerPayment, EachPaymentIsDepositedRecordedAndQueuedOnceAndBadRowsAreNamed)
{
    const QString path = writePaymentFile(dir.filePath(QStringLiteral("bayar.xlsx")),
                                          {payment(kRunningLoan, QStringLiteral("ORD-1"), QStringLiteral("1030000")),
                                           payment(QStringLiteral("001.K99999"), QStringLiteral("ORD-9"), QStringLiteral("500000")),
                                           [] {
                                               Payment p = payment(kNewLoan, QStringLiteral("ORD-2"), QStringLiteral("0"));
                                               p[QStringLiteral("total_payment")] = QStringLiteral("12abc");
                                               return p;
                                           }(),
                                           payment(kNewLoan, QStringLiteral("ORD-2"), QStringLiteral("1100000"))});
    const Amount before = balanceOf(kCollection);
    importAndSave(path, QStringLiteral("KW-01'A"), QStringLiteral("2030105"));
    // The unknown loan and the unreadable amount are named by their rows.
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Baris 3: rekening 001.K99999 / ORD-9 tidak ditemukan")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Baris 4: kolom I (total_payment) bukan angka")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Penyimpanan Selesai...\r\nTersimpan : 2")))
        << answers.messageTexts().join(u'|').toStdString();
    // The deposits into the collection account, from the GL account, with
    // the receipt number as typed.
    const QStringList deposits = rows(QStringLiteral("SELECT CONCAT_WS('|', tabtrans_id, pokok, kode_trans, kode_perk_ob, kuitansi, "
                                                     "verifikasi) FROM %1.tabtrans WHERE no_rekening=%2 AND kuitansi<>'AWAL' ORDER BY "
                                                     "tabtrans_id")
                                          .arg(DbName, q(kCollection)));
    ASSERT_EQ(deposits.size(), 2);
    EXPECT_TRUE(deposits[0].endsWith(QStringLiteral("|1030000.00|102|2030105|KW-01'A|1"))) << deposits[0].toStdString();
    EXPECT_EQ(balanceOf(kCollection), before + rupiah("2130000"));
    const qint64 first = deposits[0].section(u'|', 0, 0).toLongLong();
    // Its journal: the GL account in the teller's office, the savings in
    // the account's branch, balanced on the inter-office accounts (the
    // ledger's invariants are checked after the test).
    const QStringList journal = savtest::journalOf(first);
    EXPECT_TRUE(journal.contains(QStringLiteral("2030105 D 1030000.00"))) << journal.join(u'|').toStdString();
    EXPECT_TRUE(journal.contains(QStringLiteral("2010101 K 1030000.00"))) << journal.join(u'|').toStdString();
    // The partner's payments as the file gave them.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', no_rekening_tab, no_rekening_kre, total_payment, principal_due, interest_due, "
                                  "tgl_jt_tempo, tenor, tagihan_ke) FROM %1.data_yib_payment ORDER BY id")
                       .arg(DbName)),
              (QStringList{QStringLiteral("010.000201|001.K00001|1030000.00|1000000.00|30000.00|2024-03-15|3|1"),
                           QStringLiteral("010.000201|001.K00002|1100000.00|1000000.00|30000.00|2024-03-15|3|1")}));
    // One job per payment; its arguments read back intact, the receipt's
    // quote included. The new loan's first bill falls due next month: its
    // job takes the transaction date.
    const QStringList jobs = rows(QStringLiteral("SELECT job_todo FROM %1.sys_jobtodo WHERE modul='ADB' ORDER BY id").arg(DbName));
    ASSERT_EQ(jobs.size(), 2);
    QStringList arguments;
    for (const QString& job : jobs) {
        EXPECT_TRUE(job.startsWith(QStringLiteral("CALL %1.sp_posting_angsuran_kolektif(").arg(DbName))) << job.toStdString();
        const QString args = job.mid(job.indexOf(u'(') + 1).chopped(1);
        arguments << value(QStringLiteral("SELECT CONCAT_WS('|', %1)").arg(args)).section(u'|', 1);
    }
    EXPECT_EQ(arguments, (QStringList{QStringLiteral("001.K00001|2024-03-15|KW-01'A|701"),
                                      QStringLiteral("001.K00002|2024-03-15|KW-01'A|701")}));
}

// The server's job runner posts each queued instalment: the running loan's
// bill paid from the collection account, interest first, on the deposit's
// date, with its journal; a payment for a loan that owes nothing yet is
// not booked, its job failing with the reason and the money left in the
// collection account.
TEST_F(PartnerPayment, TheRunnerPaysTheBillsFromTheCollectionAccount)
{
    const QString path = writePaymentFile(dir.filePath(QStringLiteral("bayar.xlsx")),
                                          {payment(kRunningLoan, QStringLiteral("ORD-1"), QStringLiteral("1030000")),
                                           payment(kNewLoan, QStringLiteral("ORD-2"), QStringLiteral("1100000"))});
    const Amount loanBefore = loanmoney::loanBalance(kRunningLoan);
    importAndSave(path, QStringLiteral("KW-04"), QStringLiteral("2030105"));
    const Amount collected = balanceOf(kCollection);

    EXPECT_EQ(ztest::runJobs(), 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, is_done, attempts, IFNULL(last_error, '')) FROM %1.sys_jobtodo "
                                  "WHERE modul='ADB' ORDER BY id")
                       .arg(DbName)),
              (QStringList{QStringLiteral("001.K00001|1|1|"),
                           QStringLiteral("001.K00002|0|1|Gagal (1644): Tidak ada tagihan No Rek 001.K00002 s/d %1")
                               .arg(savtest::kBusinessDate.toString(QStringLiteral("dd/MM/yyyy")))}));
    const QStringList paid = rows(QStringLiteral("SELECT CONCAT_WS('|', kretrans_id, tgl_trans, angsuran_ke, pokok, bunga, kode_trans, "
                                                 "no_rekening_tabungan, kuitansi) FROM %1.kretrans WHERE no_rekening=%2 AND "
                                                 "my_kode_trans='300'")
                                      .arg(DbName, q(kRunningLoan)));
    ASSERT_EQ(paid.size(), 1);
    EXPECT_EQ(paid[0].section(u'|', 1),
              QStringLiteral("%1|1|1000000.00|30000.00|310|%2|KW-04").arg(savtest::kBusinessDate.toString(Qt::ISODate), kCollection));
    EXPECT_EQ(loanmoney::loanBalance(kRunningLoan), loanBefore - rupiah("1000000"));
    EXPECT_EQ(balanceOf(kCollection), collected - rupiah("1030000"));
    const QStringList journal = loanmoney::loanJournal(paid[0].section(u'|', 0, 0).toLongLong());
    EXPECT_TRUE(journal.contains(QStringLiteral("2010101 D 1030000.00"))) << journal.join(u'|').toStdString();
    // The failed job is tried again, and given up after its third attempt.
    EXPECT_EQ(ztest::runJobs(), 1);
    EXPECT_EQ(ztest::runJobs(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(is_done, '|', attempts) FROM %1.sys_jobtodo WHERE no_rekening=%2").arg(DbName, q(kNewLoan))),
              QStringLiteral("2|3"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='300'").arg(DbName, q(kRunningLoan))),
              QStringLiteral("1"));
    EXPECT_EQ(balanceOf(kCollection), collected - rupiah("1030000"));
}

// Two workstations on one loan: after the payment file was saved and
// before the runner came by, a teller takes the same bill at the counter.
// The queued instalment then finds nothing owed: the bill is paid once, the
// partner's money stays in the collection account and the job keeps why.
TEST_F(PartnerPayment, ABillTakenAtTheCounterBeforeTheRunnerIsNotPaidTwice)
{
    const QString path = writePaymentFile(dir.filePath(QStringLiteral("bayar.xlsx")),
                                          {payment(kRunningLoan, QStringLiteral("ORD-1"), QStringLiteral("1030000"))});
    importAndSave(path, QStringLiteral("KW-05"), QStringLiteral("2030105"));
    const Amount collected = balanceOf(kCollection);
    const Amount loanBefore = loanmoney::loanBalance(kRunningLoan);
    ASSERT_TRUE(SaveScriptWithRetry(loan::PaymentScript(loanmoney::cashInstalmentRow(1), {}, loan::TakePaymentStart(), {}),
                                    QStringLiteral("test")));

    EXPECT_EQ(ztest::runJobs(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', is_done, attempts, IFNULL(last_error, '')) FROM %1.sys_jobtodo WHERE modul='ADB'")
                        .arg(DbName)),
              QStringLiteral("0|1|Gagal (1644): Tidak ada tagihan No Rek %1 s/d %2")
                  .arg(kRunningLoan, savtest::kBusinessDate.toString(QStringLiteral("dd/MM/yyyy"))));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(COUNT(*), '|', SUM(pokok), '|', SUM(bunga)) FROM %1.kretrans WHERE no_rekening=%2 AND "
                                   "my_kode_trans='300'")
                        .arg(DbName, q(kRunningLoan))),
              QStringLiteral("1|1000000.00|30000.00"));
    EXPECT_EQ(loanmoney::loanBalance(kRunningLoan), loanBefore - rupiah("1000000"));
    EXPECT_EQ(balanceOf(kCollection), collected);
}

TEST_F(PartnerPayment, AFileThatCannotBeBookedIsRefusedBeforeAnyRow)
{
    const QString path = writePaymentFile(dir.filePath(QStringLiteral("bayar.xlsx")),
                                          {payment(kRunningLoan, QStringLiteral("ORD-1"), QStringLiteral("1030000"))});
    importAndSave(path, QStringLiteral("KW-02"), QString());
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Kode perkiraan belum didefinisikan...!")));
    exec(QStringLiteral("UPDATE %1.tabung SET kode_integrasi='07' WHERE no_rekening=%2").arg(DbName, q(kCollection)));
    importAndSave(path, QStringLiteral("KW-02"), QStringLiteral("2030105"));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("berkode integrasi 07, angsuran kolektif tidak dapat diproses")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Proses Penyimpanan Selesai")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.data_yib_payment").arg(DbName)), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo WHERE modul='ADB'").arg(DbName)), QStringLiteral("0"));
    exec(QStringLiteral("UPDATE %1.tabung SET kode_integrasi='01' WHERE no_rekening=%2").arg(DbName, q(kCollection)));
}

TEST_F(PartnerPayment, ALostReplyBooksThePaymentOnce)
{
    const QString path = writePaymentFile(dir.filePath(QStringLiteral("bayar.xlsx")),
                                          {payment(kRunningLoan, QStringLiteral("ORD-1"), QStringLiteral("1030000")),
                                           payment(kNewLoan, QStringLiteral("ORD-2"), QStringLiteral("1100000"))});
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    {
        ztest::MainConnectionThroughProxy through(proxy);
        proxy.loseNext(QStringLiteral("INSERT INTO %1.data_yib_payment").arg(DbName), ztest::FaultProxy::Loss::Reply);
        importAndSave(path, QStringLiteral("KW-03"), QStringLiteral("2030105"));
        EXPECT_EQ(proxy.losses(), 1);
    }
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 2"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.data_yib_payment").arg(DbName)), QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE kuitansi='KW-03'").arg(DbName)), QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo WHERE modul='ADB'").arg(DbName)), QStringLiteral("2"));
}

}  // namespace
