// Goal: the WUG partner's day of instalments books each payment once: a
// deposit into the borrower's savings from the chosen GL account (its
// balance recomputed with it), the partner's staging row marked or its
// sinking-fund payment copied, and the two jobs with their arguments intact;
// a payment that another batch booked meanwhile is refused by the server
// and not credited twice, the others still go through; the batch asks for
// authorisation above the teller's non-cash limit only; a batch that cannot
// be booked at all is refused before any row.
// Method: the partner's staging rows are written for the business date; the
// teller opens "Transaksi Kredit - Angsuran Kolektif WUG" from the menu (or
// two tellers each open the screen), picks the GL account and saves; the
// rows are read back.
#include "partner/PartnerMenu.h"
#include "partner/TransaksiAngsuranKreditKolektifWUG.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/partner/PartnerFixture.h"
#include "tests/support/BooksAgree.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ProxiedMainConnection.h"

namespace {

using loanmoney::balanceOf;
using loanmoney::exec;
using loanmoney::kNewLoan;
using loanmoney::kRunningLoan;
using loanmoney::LoanMoneyTest;
using loanmoney::q;
using loanmoney::rows;
using loanmoney::rupiah;
using loanmoney::value;

const QString kInstalments = QStringLiteral("010.000201");  // the configured instalment account
const QString kBorrowerA = QStringLiteral("001.000103");
const QString kBorrowerB = QStringLiteral("001.000101");

using Screen = Tfr_TransaksiAngsuranKreditKolektifWUG;

class WugInstalments : public LoanMoneyTest {
protected:
    static void SetUpTestSuite()
    {
        LoanMoneyTest::SetUpTestSuite();
        RegisterPartnerMenuCommands();
        for (const char* who : {"tel1", "tel2"})
            ledgertest::grant(who, "fr_TransaksiAngsuranKreditKolektifWUG");
    }

    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        for (const char* table : {"kretrans", "sinking_fund", "history_sinking_fund"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbStaging, QString::fromLatin1(table)));
        exec(QStringLiteral("UPDATE %1.kredit SET no_alternatif='WUG-1' WHERE no_rekening=%2").arg(DbName, q(kRunningLoan)));
        savtest::setParam(QStringLiteral("KRE_TABUNGAN_ANGSURAN_WUG"), kInstalments);
        ztest::openBooks();
    }

    // The server's job runner passes: the deposits' journals the batches
    // queued are posted, and their payments' auto-debits run. A batch leaves
    // its deposits without a journal until then.
    static void postQueuedJournals() { ztest::runJobs(); }

    // A partner's payment in staging table `table` (kretrans or sinking_fund).
    static void stage(const char* table, qint64 id, const QString& loan, const QString& savings, const QString& total,
                      const QDate& paid = savtest::kBusinessDate, int instalment = 1, const char* verified = "0")
    {
        const bool instalments = QByteArray(table) == "kretrans";
        exec(QStringLiteral("INSERT INTO %1.%2 (%3, NO_REKENING, NOREK_TABUNGAN, TGL_JT_TEMPO, TGL_BAYAR, ANGSURAN_KE, FT_HARI, "
                            "POKOK, BUNGA, TOTAL_PEMBAYARAN%4) VALUES (%5, %6, %7, '2024-03-15', %8, %9, 0, %10 - 30000, 30000, %10%11)")
                 .arg(DbStaging, QString::fromLatin1(table), instalments ? QStringLiteral("KRETRANS_ID") : QStringLiteral("SINKING_FUND_ID"),
                      instalments ? QStringLiteral(", VERIFIKASI") : QString(), QString::number(id), q(loan), q(savings),
                      SqlDate(paid), QString::number(instalment))
                 .arg(total, instalments ? QStringLiteral(", ") + q(QString::fromLatin1(verified)) : QString()));
    }

    // Opens the screen from the menu, chooses the data type, fills the
    // receipt and the GL account and runs `body`.
    void onScreen(int tipeData, const QString& receipt, const QString& gl, const std::function<void(Screen&)>& body)
    {
        savtest::runFromMenu<Screen>(answers, "Mfr_TransaksiAngsuranKreditKolektifWUG", [&](Screen& f) {
            f.cb_tipedata->setCurrentIndex(tipeData);
            f.no_kwitansi->setText(receipt);
            f.no_rek_coa->setText(gl);
            f.no_rek_coaExit();
            body(f);
        });
    }

    // Saves with both questions answered yes.
    void save(Screen& f)
    {
        answers.nextQuestion(true);  // "Lanjutkan Proses Simpan data ?"
        answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
        loantest::click(f, "bt_save");
    }

    static QString count(const QString& sql) { return value(sql.arg(DbName, DbStaging)); }

    // The arguments of a job's call, read back by the server.
    static QStringList jobArguments(const QString& modul)
    {
        QStringList out;
        for (const QString& job : rows(QStringLiteral("SELECT job_todo FROM %1.sys_jobtodo WHERE modul=%2 ORDER BY id").arg(DbName, q(modul))))
            out << value(QStringLiteral("SELECT CONCAT_WS('|', %1)").arg(job.mid(job.indexOf(u'(') + 1).chopped(1)));
        return out;
    }
};

TEST_F(WugInstalments, EachPaymentOfTheDayIsCreditedMarkedAndQueuedOnce)
{
    stage("kretrans", 501, kRunningLoan, kBorrowerA, QStringLiteral("1030000"));
    stage("kretrans", 502, kRunningLoan, kBorrowerA, QStringLiteral("500000"), savtest::kBusinessDate, 2);
    stage("kretrans", 503, kNewLoan, kBorrowerB, QStringLiteral("700000"));
    stage("kretrans", 504, kNewLoan, kBorrowerB, QStringLiteral("900000"), savtest::kBusinessDate.addDays(-1));  // another day
    stage("kretrans", 505, kNewLoan, kBorrowerB, QStringLiteral("900000"), savtest::kBusinessDate, 2, "1");      // booked before
    const Amount beforeA = balanceOf(kBorrowerA);
    const Amount beforeB = balanceOf(kBorrowerB);
    onScreen(0, QStringLiteral("KW-W1'A"), QStringLiteral("2030105"), [&](Screen& f) {
        EXPECT_EQ(f.MyQAngsuranKreditKolektif.rowCount(), 3);
        EXPECT_EQ(f.sLabelTotal->text(), QStringLiteral("Total Angsuran : 2,230,000.00"));
        save(f);
        EXPECT_FALSE(f.grp_master->isEnabled());
        EXPECT_EQ(f.bt_cancel->text(), QStringLiteral("Keluar"));
        // Read again: nothing of the day is left to book.
        EXPECT_EQ(f.MyQAngsuranKreditKolektif.rowCount(), 0);
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Penyimpanan Selesai...\r\nTersimpan : 3")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, pokok, my_kode_trans, kode_trans, tob, kode_perk_ob, kuitansi, "
                                  "verifikasi, keterangan) FROM %1.tabtrans WHERE kuitansi<>'AWAL' ORDER BY no_rekening, pokok")
                       .arg(DbName)),
              (QStringList{QStringLiteral("001.000101|700000.00|100|102|T|2030105|KW-W1'A|1|102 - Setoran Tabungan OB dari COA No "
                                          "Rek:010.000201 an.:ANI SURYANI"),
                           QStringLiteral("001.000103|500000.00|100|102|T|2030105|KW-W1'A|1|102 - Setoran Tabungan OB dari COA No "
                                          "Rek:010.000201 an.:ANI SURYANI"),
                           QStringLiteral("001.000103|1030000.00|100|102|T|2030105|KW-W1'A|1|102 - Setoran Tabungan OB dari COA No "
                                          "Rek:010.000201 an.:ANI SURYANI")}));
    // The credited accounts' balances follow their deposits.
    EXPECT_EQ(balanceOf(kBorrowerA), beforeA + rupiah("1530000"));
    EXPECT_EQ(balanceOf(kBorrowerB), beforeB + rupiah("700000"));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(KRETRANS_ID, VERIFIKASI) FROM %1.kretrans ORDER BY KRETRANS_ID").arg(DbStaging)),
              (QStringList{"5011", "5021", "5031", "5040", "5051"}));
    // One journal job per deposit, and one auto-debit per payment: two for
    // the loan paid twice; the receipt's quote reads back intact.
    const QStringList ids = rows(QStringLiteral("SELECT tabtrans_id FROM %1.tabtrans WHERE kuitansi<>'AWAL' ORDER BY tabtrans_id").arg(DbName));
    QStringList journals;
    for (const QString& id : ids)
        journals << QStringLiteral("TAB|") + id;
    EXPECT_EQ(jobArguments(QStringLiteral("TKL")), journals);
    QStringList debits = jobArguments(QStringLiteral("ADB"));
    debits.sort();
    EXPECT_EQ(debits, (QStringList{QStringLiteral("001.K00001|2024-03-15|KW-W1'A|701"), QStringLiteral("001.K00001|2024-03-15|KW-W1'A|701"),
                                   QStringLiteral("001.K00002|2024-03-15|KW-W1'A|701")}));
    EXPECT_TRUE(value(QStringLiteral("SELECT job_todo FROM %1.sys_jobtodo WHERE modul='TKL' LIMIT 1").arg(DbName))
                    .startsWith(QStringLiteral("CALL %1.sp_posting_jurnal_tab(").arg(DbName)));
    EXPECT_TRUE(value(QStringLiteral("SELECT job_todo FROM %1.sys_jobtodo WHERE modul='ADB' LIMIT 1").arg(DbName))
                    .startsWith(QStringLiteral("CALL %1.sp_autodebet_rekening(").arg(DbName)));
    postQueuedJournals();
}

TEST_F(WugInstalments, SinkingFundPaymentsAreCopiedToTheirHistoryAndNotListedAgain)
{
    stage("sinking_fund", 701, kRunningLoan, kBorrowerA, QStringLiteral("250000"));
    stage("kretrans", 702, kNewLoan, kBorrowerB, QStringLiteral("700000"));
    onScreen(1, QStringLiteral("KW-SF"), QStringLiteral("2030105"), [&](Screen& f) {
        ASSERT_EQ(f.MyQAngsuranKreditKolektif.rowCount(), 1);
        save(f);
        loantest::click(f, "bt_clear");
        EXPECT_TRUE(f.grp_master->isEnabled());
        EXPECT_EQ(f.MyQAngsuranKreditKolektif.rowCount(), 0);
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', norek_tabungan, no_rekening, no_alternatif, nama_nasabah, tgl_bayar, "
                                  "angsuran_ke, pokok, bunga, total_pembayaran, userid) FROM %1.history_sinking_fund")
                       .arg(DbStaging)),
              QStringList{QStringLiteral("001.000103|001.K00001|WUG-1|ANI SURYANI|2024-03-15|1|220000.00|30000.00|250000.00|701")});
    // The instalments' staging rows are untouched.
    EXPECT_EQ(value(QStringLiteral("SELECT VERIFIKASI FROM %1.kretrans WHERE KRETRANS_ID=702").arg(DbStaging)), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE kuitansi='KW-SF'").arg(DbName)), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo").arg(DbName)), QStringLiteral("2"));
    postQueuedJournals();
}

// The teller's non-cash limit is 5,000,000: a batch of exactly that runs on
// his own; one unit more asks, and a declined request books nothing.
TEST_F(WugInstalments, AuthorisationIsAskedAboveTheLimitOnly)
{
    struct Case {
        const char* total;
        bool asks;
    };
    for (const Case& c : {Case{"5000000", false}, Case{"5000001", true}}) {
        SCOPED_TRACE(c.total);
        postQueuedJournals();  // the previous case's deposit
        exec(QStringLiteral("DELETE FROM %1.kretrans").arg(DbStaging));
        exec(QStringLiteral("DELETE FROM %1.sys_jobtodo").arg(DbName));
        stage("kretrans", 801, kRunningLoan, kBorrowerA, QString::fromLatin1(c.total));
        bool asked = false;
        onScreen(0, QStringLiteral("KW-L"), QStringLiteral("2030105"), [&](Screen& f) {
            if (c.asks)
                answers.nextModal([&asked](QDialog&) {
                    asked = true;
                    return int(QDialog::Rejected);
                });
            save(f);
            if (c.asks) {
                EXPECT_FALSE(f.bt_save->isEnabled());
                EXPECT_FALSE(f.sPanel2->isEnabled());
            }
        });
        EXPECT_EQ(asked, c.asks);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo WHERE modul='ADB'").arg(DbName)), c.asks ? "0" : "1");
        EXPECT_EQ(value(QStringLiteral("SELECT VERIFIKASI FROM %1.kretrans").arg(DbStaging)), c.asks ? "0" : "1");
    }
}

TEST_F(WugInstalments, ABatchThatCannotBeBookedIsRefusedBeforeAnyRow)
{
    stage("kretrans", 901, kRunningLoan, kBorrowerA, QStringLiteral("100000"));
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString gl;
        QString message;
    };
    const Case cases[] = {
        {"no GL account", [] {}, QString(), QStringLiteral("COA masih kosong")},
        {"no configured account", [] { savtest::setParam(QStringLiteral("KRE_TABUNGAN_ANGSURAN_WUG"), QString()); },
         QStringLiteral("2030105"), QStringLiteral("No Rekening Tabungan belum didefinisikan...!")},
        {"configured account of integration 07",
         [] {
             savtest::setParam(QStringLiteral("KRE_TABUNGAN_ANGSURAN_WUG"), kInstalments);
             exec(QStringLiteral("UPDATE %1.tabung SET kode_integrasi='07' WHERE no_rekening=%2").arg(DbName, q(kInstalments)));
         },
         QStringLiteral("2030105"), QStringLiteral("berkode integrasi 07, angsuran kolektif tidak dapat diproses")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        onScreen(0, QStringLiteral("KW-R"), c.gl, [&](Screen& f) {
            answers.nextQuestion(true);  // "Lanjutkan Proses Simpan data ?"
            loantest::click(f, "bt_save");
            EXPECT_TRUE(f.bt_save->isEnabled());
        });
        EXPECT_TRUE(answers.anyMessageContains(c.message)) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Proses Penyimpanan Selesai")));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE kuitansi='KW-R'").arg(DbName)), QStringLiteral("0"));
        EXPECT_EQ(value(QStringLiteral("SELECT VERIFIKASI FROM %1.kretrans").arg(DbStaging)), QStringLiteral("0"));
    }
    exec(QStringLiteral("UPDATE %1.tabung SET kode_integrasi='01' WHERE no_rekening=%2").arg(DbName, q(kInstalments)));
}

// Two tellers list the same day; the first books it. The second's batch is
// refused payment by payment by the staging mark (retries declined), and a
// payment another batch took meanwhile does not stop the next one.
TEST_F(WugInstalments, TwoBatchesOfOneDayBookEachPaymentOnce)
{
    stage("kretrans", 601, kRunningLoan, kBorrowerA, QStringLiteral("1030000"));
    stage("kretrans", 602, kNewLoan, kBorrowerB, QStringLiteral("700000"));
    const Amount beforeA = balanceOf(kBorrowerA);
    auto open = [] {
        auto f = std::make_unique<Screen>();
        f->show();
        f->no_kwitansi->setText(QStringLiteral("KW-2X"));
        f->no_rek_coa->setText(QStringLiteral("2030105"));
        return f;
    };
    auto first = open();
    auto second = open();
    auto third = open();
    ASSERT_EQ(second->MyQAngsuranKreditKolektif.rowCount(), 2);
    // Another batch took 601 only, after the third teller listed the day.
    exec(QStringLiteral("UPDATE %1.kretrans SET VERIFIKASI='1' WHERE KRETRANS_ID=601").arg(DbStaging));
    answers.nextQuestion(true);
    answers.nextQuestion(true);
    answers.nextQuestion(false);  // retry 601?
    loantest::click(*third, "bt_save");
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("sudah diverifikasi"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 1\r\nTidak tersimpan : 1\r\n001.K00001")))
        << answers.messageTexts().join(u'|').toStdString();
    exec(QStringLiteral("UPDATE %1.kretrans SET VERIFIKASI='0' WHERE KRETRANS_ID=601").arg(DbStaging));
    // The first teller books 601; the second, still listing both, books none.
    answers.nextQuestion(true);
    answers.nextQuestion(true);
    answers.nextQuestion(false);  // retry 602? (booked by the third)
    loantest::click(*first, "bt_save");
    answers.nextQuestion(true);
    answers.nextQuestion(true);
    answers.nextQuestion(false);
    answers.nextQuestion(false);
    loantest::click(*second, "bt_save");
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 0\r\nTidak tersimpan : 2")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE kuitansi='KW-2X'").arg(DbName)), QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo WHERE modul='ADB'").arg(DbName)), QStringLiteral("2"));
    EXPECT_EQ(balanceOf(kBorrowerA), beforeA + rupiah("1030000"));
    postQueuedJournals();
}

TEST_F(WugInstalments, ALostReplyBooksThePaymentOnce)
{
    stage("kretrans", 401, kRunningLoan, kBorrowerA, QStringLiteral("1030000"));
    stage("kretrans", 402, kNewLoan, kBorrowerB, QStringLiteral("700000"));
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    {
        ztest::MainConnectionThroughProxy through(proxy);
        proxy.loseNext(QStringLiteral("CALL %1.sp_wug_tandai_angsuran").arg(DbName), ztest::FaultProxy::Loss::Reply);
        onScreen(0, QStringLiteral("KW-LOST"), QStringLiteral("2030105"), [&](Screen& f) { save(f); });
        EXPECT_EQ(proxy.losses(), 1);
    }
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 2"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE kuitansi='KW-LOST'").arg(DbName)), QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo WHERE modul='ADB'").arg(DbName)), QStringLiteral("2"));
    postQueuedJournals();
}

}  // namespace
