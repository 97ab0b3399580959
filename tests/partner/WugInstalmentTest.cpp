// Goal: the WUG partner's day of instalments books each payment once: a
// deposit into the borrower's savings from the chosen GL account (its
// balance recomputed with it), the partner's staging row marked or its
// sinking-fund payment copied, and the two jobs with their arguments intact;
// a payment that another batch booked meanwhile (or is booking at the same
// moment) is refused by the server and not credited twice, the others
// still go through; the day is booked a chunk at a time and leaves what
// the payment-by-payment path left; the batch asks for authorisation above
// the teller's non-cash limit only; a batch that cannot be booked at all is
// refused before any row.
// Method: the partner's staging rows are written for the business date; the
// teller opens "Transaksi Kredit - Angsuran Kolektif WUG" from the menu (or
// two tellers each open the screen, or another workstation's batch holds a
// payment on a thread of its own), picks the GL account and saves; the
// rows are read back. The chunk and the former path book the same listing
// one after the other, undone in between.
#include "partner/PartnerMenu.h"
#include "partner/TransaksiAngsuranKreditKolektifWUG.h"
#include "partner/WugInstalmentStore.h"
#include "core/SaveScript.h"
#include "platform/db/SqlQuery.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/partner/PartnerFixture.h"
#include "tests/support/BooksAgree.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ProxiedMainConnection.h"

#include <QThread>
#include <atomic>
#include <thread>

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
// refused payment by payment by the staging mark (listed with the reason,
// no retry asked: a retry cannot book them), and a payment another batch
// took meanwhile does not stop the next one.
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
    loantest::click(*third, "bt_save");
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 1\r\nTidak tersimpan : 1\r\n001.K00001 : ") + partner::kWugAlreadyBooked))
        << answers.messageTexts().join(u'|').toStdString();
    exec(QStringLiteral("UPDATE %1.kretrans SET VERIFIKASI='0' WHERE KRETRANS_ID=601").arg(DbStaging));
    // The first teller books 601 (602 was booked by the third); the second,
    // still listing both, books none.
    answers.nextQuestion(true);
    answers.nextQuestion(true);
    loantest::click(*first, "bt_save");
    answers.nextQuestion(true);
    answers.nextQuestion(true);
    loantest::click(*second, "bt_save");
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 0\r\nTidak tersimpan : 2")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_FALSE(answers.anyMessageContains(SaveQuestion::Simpan));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE kuitansi='KW-2X'").arg(DbName)), QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo WHERE modul='ADB'").arg(DbName)), QStringLiteral("2"));
    EXPECT_EQ(balanceOf(kBorrowerA), beforeA + rupiah("1030000"));
    postQueuedJournals();
}

// Two batches at the same moment: another workstation's batch holds 601
// (its borrower's account locked, the staging row marked, not committed)
// while the teller saves the day. The teller's batch waits for it, then
// leaves 601 to it and books 602; each payment is booked once.
TEST_F(WugInstalments, TwoBatchesAtOnceBookEachPaymentOnce)
{
    stage("kretrans", 611, kRunningLoan, kBorrowerA, QStringLiteral("1030000"));
    stage("kretrans", 612, kNewLoan, kBorrowerB, QStringLiteral("700000"));
    const Amount beforeA = balanceOf(kBorrowerA);
    const Amount beforeB = balanceOf(kBorrowerB);
    partner::WugBatch other;
    other.tgl_trans = savtest::kBusinessDate;
    other.kind = QStringLiteral("102 - Setoran Tabungan OB dari COA");
    other.instalmentAccount = kInstalments;
    other.kode_perk_ob = QStringLiteral("2030105");
    other.kuitansi = QStringLiteral("KW-OTHER");
    other.verified = true;
    other.userid = LoginUserId;
    other.kode_kantor = LoginKodeKantor;
    partner::WugPayment p611;
    p611.kretrans_id = 611;
    p611.norek_tabungan = kBorrowerA;
    p611.no_rekening = kRunningLoan;
    p611.nama_nasabah = QStringLiteral("ANI SURYANI");
    p611.total_pembayaran = rupiah("1030000");
    p611.tgl_bayar = savtest::kBusinessDate;
    std::atomic<bool> holding{false};
    std::atomic<bool> listed{false};
    std::atomic<bool> committed{false};
    std::thread workstation([&] {
        zdb::SqlConnection c(QStringLiteral("otherBatch"));
        ztest::testDb().configure(c);
        if (!c.connect())
            return;
        const auto quote = [&c](const QString& v) { return c.quote(v); };
        if (c.startTransaction(partner::WugChunkCheckSql(other, {p611}, quote), {})) {
            holding = true;
            // Held until the teller's screen has listed the day (on a busy
            // machine opening the screen can take longer than the hold),
            // then a while more, into the teller's save.
            for (int waited = 0; !listed && waited < 60000; waited += 10)
                QThread::msleep(10);
            QThread::msleep(400);
            committed = c.run(NewScript().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")
                              + partner::WugChunkScript(other, {p611}, {}, quote).join(QStringLiteral("\r\n")))
                        && c.commit();
        }
        c.disconnect();
    });
    while (!holding && !committed)
        QThread::msleep(10);
    onScreen(0, QStringLiteral("KW-MINE"), QStringLiteral("2030105"), [&](Screen& f) {
        listed = true;
        save(f);
    });
    listed = true;
    workstation.join();
    ASSERT_TRUE(committed);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 1\r\nTidak tersimpan : 1\r\n001.K00001 : ") + partner::kWugAlreadyBooked))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', kuitansi, no_rekening, pokok) FROM %1.tabtrans WHERE kuitansi LIKE 'KW-%' "
                                  "ORDER BY kuitansi")
                       .arg(DbName)),
              (QStringList{QStringLiteral("KW-MINE|001.000101|700000.00"), QStringLiteral("KW-OTHER|001.000103|1030000.00")}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo WHERE modul='ADB'").arg(DbName)), QStringLiteral("2"));
    EXPECT_EQ(balanceOf(kBorrowerA), beforeA + rupiah("1030000"));
    EXPECT_EQ(balanceOf(kBorrowerB), beforeB + rupiah("700000"));
    postQueuedJournals();
}

// What a booking of the day leaves, with the drawn ids left out: the
// deposits, the jobs in their order (a journal job named by its deposit),
// the borrowers' balances and the staging marks.
QStringList bookedDay(const QString& receipt)
{
    QStringList out = rows(QStringLiteral("SELECT CONCAT_WS('|', tgl_trans, no_rekening, my_kode_trans, kode_trans, pokok, adm, kuitansi, "
                                          "tob, verifikasi, userid, keterangan, sandi_trans, kode_perk_ob, no_rekening_vs, kode_kantor, "
                                          "adm_penutupan, ip_add, no_bss, kode_kolektor, IFNULL(otorisasi, '-'), posted_to_gl) FROM "
                                          "%1.tabtrans WHERE kuitansi=%2 ORDER BY tabtrans_id")
                               .arg(DbName, q(receipt)));
    out << rows(QStringLiteral("SELECT CONCAT_WS('|', j.modul, j.no_rekening, IFNULL((SELECT CONCAT(t.no_rekening, '/', t.pokok) FROM "
                               "%1.tabtrans t WHERE j.job_todo = CONCAT('CALL %1.sp_posting_jurnal_tab(''TAB'', ', t.tabtrans_id, ')')), "
                               "j.job_todo)) FROM %1.sys_jobtodo j ORDER BY j.id")
                    .arg(DbName));
    out << rows(QStringLiteral("SELECT CONCAT(no_rekening, '=', saldo_akhir) FROM %1.tabung WHERE no_rekening IN (%2, %3) ORDER BY 1")
                    .arg(DbName, q(kBorrowerA), q(kBorrowerB)));
    out << rows(QStringLiteral("SELECT CONCAT(KRETRANS_ID, VERIFIKASI) FROM %1.kretrans ORDER BY KRETRANS_ID").arg(DbStaging));
    return out;
}

// The day's payments as the screen lists them; then the payment of id
// `takenMeanwhile` is marked by another batch before the booking.
QVector<partner::WugPayment> listDay(qint64 takenMeanwhile)
{
    exec(QStringLiteral("SELECT '2024-03-15' INTO @pv_tgl"));
    zdb::SqlQuery day(&dm_qln1->MyCon2, QStringLiteral("SELECT * FROM %1.view_payment_cms_vxr ORDER BY kretrans_id").arg(DbName));
    EXPECT_TRUE(day.open());
    QVector<partner::WugPayment> out;
    for (int r = 0; r < day.rowCount(); ++r)
        out << partner::WugPaymentAt(day, r);
    exec(QStringLiteral("UPDATE %1.kretrans SET VERIFIKASI='1' WHERE KRETRANS_ID=%2").arg(DbStaging).arg(takenMeanwhile));
    return out;
}

// A chunk books what the former path, payment by payment, booked: the same
// deposits, jobs in the same order, balances and marks. A payment taken by
// another batch after the listing is refused in the middle of the chunk
// and the payments after it are booked.
TEST_F(WugInstalments, AChunkBooksWhatPaymentByPaymentBooked)
{
    // A typed receipt with a quote and a placeholder-like "%1" reaches the
    // rows as typed.
    const QString receipt = QStringLiteral("KW-EQ%1'");
    struct Staged {
        qint64 id;
        const QString& loan;
        const QString& savings;
        const char* total;
    };
    const Staged staged[] = {{711, kRunningLoan, kBorrowerA, "1030000"}, {712, kNewLoan, kBorrowerB, "700000"},
                             {713, kRunningLoan, kBorrowerA, "500000"},  {714, kNewLoan, kBorrowerB, "250000"},
                             {715, kRunningLoan, kBorrowerA, "125000"}};
    for (const Staged& p : staged)
        stage("kretrans", p.id, p.loan, p.savings, QString::fromLatin1(p.total));
    partner::WugBatch batch;
    batch.tgl_trans = savtest::kBusinessDate;
    batch.kind = QStringLiteral("102 - Setoran Tabungan OB dari COA");
    batch.instalmentAccount = kInstalments;
    batch.kode_perk_ob = QStringLiteral("2030105");
    batch.kuitansi = receipt;
    batch.verified = true;
    batch.userid = LoginUserId;
    batch.kode_kantor = LoginKodeKantor;
    batch.otorisasi = QStringLiteral("spv1");
    batch.ip_add = QStringLiteral("10.0.0.7");
    const Amount beforeA = balanceOf(kBorrowerA);

    const partner::WugChunkOutcome outcome = partner::BookWugChunk(dm_qln1->MyCon2, QStringLiteral("test"), batch, listDay(713));
    EXPECT_EQ(outcome.saved, 4);
    EXPECT_EQ(outcome.givenUp, QStringList{QStringLiteral("001.K00001 : ") + partner::kWugAlreadyBooked});
    EXPECT_TRUE(outcome.unknown.isEmpty());
    EXPECT_EQ(balanceOf(kBorrowerA), beforeA + rupiah("1155000"));
    const QStringList chunked = bookedDay(receipt);

    // Undone (nothing of it was posted yet), then the former path.
    exec(QStringLiteral("DELETE FROM %1.tabtrans WHERE kuitansi=%2").arg(DbName, q(receipt)));
    exec(QStringLiteral("DELETE FROM %1.sys_jobtodo").arg(DbName));
    exec(QStringLiteral("UPDATE %1.kretrans SET VERIFIKASI='0'").arg(DbStaging));
    for (const QString& account : {kBorrowerA, kBorrowerB})
        exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2)").arg(DbName, q(account)));
    int saved = 0;
    for (const partner::WugPayment& p : listDay(713)) {
        if (p.kretrans_id == 713)
            answers.nextQuestion(false);  // the server's refusal, retry?
        if (partner::SaveWugPayment(dm_qln1->MyCon2, QStringLiteral("test"), batch, p) == SaveOutcome::Saved)
            ++saved;
    }
    EXPECT_EQ(saved, 4);
    EXPECT_EQ(bookedDay(receipt), chunked);
    postQueuedJournals();
}

// A payment the chunk cannot write (the partner staged a savings account
// number longer than an account number can be) fails the chunk as a whole,
// nothing of it left; its payments are then saved one by one: that one
// asks its retry and is left unbooked and unmarked, the others are booked.
TEST_F(WugInstalments, APaymentTheChunkCannotWriteLeavesTheOthersBooked)
{
    const QString tooLong = QStringLiteral("001.000103-") + QString(40, u'9');
    stage("kretrans", 721, kRunningLoan, kBorrowerA, QStringLiteral("1030000"));
    stage("kretrans", 722, kNewLoan, tooLong, QStringLiteral("300000"));
    stage("kretrans", 723, kNewLoan, kBorrowerB, QStringLiteral("700000"));
    const Amount beforeA = balanceOf(kBorrowerA);
    const Amount beforeB = balanceOf(kBorrowerB);
    onScreen(0, QStringLiteral("KW-BAD"), QStringLiteral("2030105"), [&](Screen& f) {
        answers.nextQuestion(true);   // "Lanjutkan Proses Simpan data ?"
        answers.nextQuestion(true);   // "Pastikan pengisian data sudah benar, simpan data ?"
        answers.nextQuestion(false);  // 722's retry
        loantest::click(f, "bt_save");
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 2\r\nTidak tersimpan : 1\r\n001.K00002")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(KRETRANS_ID, VERIFIKASI) FROM %1.kretrans ORDER BY KRETRANS_ID").arg(DbStaging)),
              (QStringList{"7211", "7220", "7231"}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE kuitansi='KW-BAD'").arg(DbName)), QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo WHERE modul='ADB'").arg(DbName)), QStringLiteral("2"));
    EXPECT_EQ(balanceOf(kBorrowerA), beforeA + rupiah("1030000"));
    EXPECT_EQ(balanceOf(kBorrowerB), beforeB + rupiah("700000"));
    postQueuedJournals();
}

// A day longer than a chunk is booked a chunk at a time, every payment
// once, the balances after the last chunk those of all the deposits.
TEST_F(WugInstalments, ADayLongerThanAChunkIsBookedWhole)
{
    const int payments = partner::kWugChunkSize + 1;
    exec(QStringLiteral("INSERT INTO %1.kretrans (KRETRANS_ID, NO_REKENING, NOREK_TABUNGAN, TGL_JT_TEMPO, TGL_BAYAR, ANGSURAN_KE, FT_HARI, "
                        "POKOK, BUNGA, TOTAL_PEMBAYARAN, VERIFIKASI) SELECT 10000 + seq, IF(seq MOD 2, %2, %3), IF(seq MOD 2, %4, %5), "
                        "'2024-03-15', '2024-03-15', seq, 0, 700, 300, 1000, '0' FROM seq_1_to_%6")
             .arg(DbStaging, q(kRunningLoan), q(kNewLoan), q(kBorrowerA), q(kBorrowerB))
             .arg(payments));
    const Amount beforeA = balanceOf(kBorrowerA);
    const Amount beforeB = balanceOf(kBorrowerB);
    onScreen(0, QStringLiteral("KW-LONG"), QStringLiteral("2030105"), [&](Screen& f) {
        ASSERT_EQ(f.MyQAngsuranKreditKolektif.rowCount(), payments);
        save(f);
        EXPECT_EQ(f.MyQAngsuranKreditKolektif.rowCount(), 0);
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : %1").arg(payments))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT tabtrans_id) FROM %1.tabtrans WHERE kuitansi='KW-LONG'").arg(DbName)),
              QString::number(payments));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(SUM(modul='TKL'), '/', SUM(modul='ADB')) FROM %1.sys_jobtodo").arg(DbName)),
              QStringLiteral("%1/%1").arg(payments));
    EXPECT_EQ(balanceOf(kBorrowerA), beforeA + rupiah("501000"));
    EXPECT_EQ(balanceOf(kBorrowerB), beforeB + rupiah("500000"));
    postQueuedJournals();
}

// The reply of the chunk's check (its transaction goes with the session,
// and the payments are then saved one by one) or of its save (looked up:
// committed) is lost; either way every payment is booked once.
TEST_F(WugInstalments, ALostReplyBooksThePaymentOnce)
{
    struct Case {
        const char* name;
        QString needle;
        ztest::FaultProxy::Loss loss;
        bool keepServerSession;
    };
    using Loss = ztest::FaultProxy::Loss;
    const QString theCheck = QStringLiteral("tmp_wug_angsuran (seq");
    const QString theSave = QStringLiteral("INSERT INTO %1.tabtrans").arg(DbName);
    const Case cases[] = {
        {"the check", theCheck, Loss::Reply, false},
        {"the save", theSave, Loss::Reply, false},
        // The server still holds the check's marks and locks in the old
        // session: the payments one by one must not wait on them or find
        // them marked.
        {"the check, its session left on the server", theCheck, Loss::Reply, true},
        // The save never reached the server: looked up, not committed, and
        // then booked one by one.
        {"the save's request", theSave, Loss::Request, false},
        {"the save's request, its session left on the server", theSave, Loss::Request, true},
    };
    int id = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString receipt = QStringLiteral("KW-LOST-") + QString::number(id);
        stage("kretrans", ++id, kRunningLoan, kBorrowerA, QStringLiteral("1030000"));
        stage("kretrans", ++id, kNewLoan, kBorrowerB, QStringLiteral("700000"));
        ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
        {
            ztest::MainConnectionThroughProxy through(proxy);
            proxy.loseNext(c.needle, c.loss, c.keepServerSession);
            onScreen(0, receipt, QStringLiteral("2030105"), [&](Screen& f) { save(f); });
            EXPECT_EQ(proxy.losses(), 1);
        }
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Penyimpanan Selesai...\r\nTersimpan : 2")))
            << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE kuitansi=%2").arg(DbName, q(receipt))), QStringLiteral("2"));
        EXPECT_EQ(value(QStringLiteral("SELECT SUM(VERIFIKASI='1') FROM %1.kretrans WHERE KRETRANS_ID IN (%2, %3)").arg(DbStaging).arg(id - 1).arg(id)),
                  QStringLiteral("2"));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo WHERE modul='ADB' AND job_todo LIKE %2")
                            .arg(DbName, q(QStringLiteral("%") + receipt + QStringLiteral("%")))),
                  QStringLiteral("2"));
        postQueuedJournals();
    }
}

// Sinking-fund payments carry no mark a check could see: a second teller
// whose listing is stale books a chunk that the history's key refuses as a
// whole. The payments are then saved one by one: the two the first teller
// booked ask their retry and are left, the one booked by nobody yet is
// booked; no payment is credited twice.
TEST_F(WugInstalments, AStaleSinkingFundListingCreditsNoPaymentTwice)
{
    stage("sinking_fund", 731, kRunningLoan, kBorrowerA, QStringLiteral("250000"), savtest::kBusinessDate, 1);
    stage("sinking_fund", 732, kNewLoan, kBorrowerB, QStringLiteral("400000"), savtest::kBusinessDate, 1);
    const Amount beforeA = balanceOf(kBorrowerA);
    const Amount beforeB = balanceOf(kBorrowerB);
    auto open = [](const QString& receipt) {
        auto f = std::make_unique<Screen>();
        f->show();
        f->cb_tipedata->setCurrentIndex(1);
        f->no_kwitansi->setText(receipt);
        f->no_rek_coa->setText(QStringLiteral("2030105"));
        return f;
    };
    auto first = open(QStringLiteral("KW-SF1"));
    ASSERT_EQ(first->MyQAngsuranKreditKolektif.rowCount(), 2);
    stage("sinking_fund", 733, kRunningLoan, kBorrowerA, QStringLiteral("125000"), savtest::kBusinessDate, 2);
    auto second = open(QStringLiteral("KW-SF2"));
    ASSERT_EQ(second->MyQAngsuranKreditKolektif.rowCount(), 3);
    answers.nextQuestion(true);
    answers.nextQuestion(true);
    loantest::click(*first, "bt_save");
    answers.nextQuestion(true);
    answers.nextQuestion(true);
    answers.nextQuestion(false);  // 731's retry: the history already holds it
    answers.nextQuestion(false);  // 732's retry
    loantest::click(*second, "bt_save");
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Penyimpanan Selesai...\r\nTersimpan : 1\r\nTidak tersimpan : 2")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', kuitansi, no_rekening, pokok) FROM %1.tabtrans WHERE kuitansi LIKE 'KW-SF%' "
                                  "ORDER BY kuitansi, pokok")
                       .arg(DbName)),
              (QStringList{QStringLiteral("KW-SF1|001.000103|250000.00"), QStringLiteral("KW-SF1|001.000101|400000.00"),
                           QStringLiteral("KW-SF2|001.000103|125000.00")}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.history_sinking_fund").arg(DbStaging)), QStringLiteral("3"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(SUM(modul='TKL'), '/', SUM(modul='ADB')) FROM %1.sys_jobtodo").arg(DbName)),
              QStringLiteral("3/3"));
    EXPECT_EQ(balanceOf(kBorrowerA), beforeA + rupiah("375000"));
    EXPECT_EQ(balanceOf(kBorrowerB), beforeB + rupiah("400000"));
    postQueuedJournals();
}

}  // namespace
