// Goal: the month-end accrued interest of a branch is booked as accounting
// needs it: the performing loans accrue the figures of the per-loan rule
// (LoanInterestAccrual, to whole rupiah), a loan in arrears keeps its class
// and accrues nothing; the formation (400) and the next month's reversal
// (500) leave every loan's accruals less reversals where they should be,
// with journals that equal the rows per loan or per product group and
// office; a month is posted once, also when two runs of a branch meet; a
// product group without its GL roles refuses before any row; cancellations
// restore; one loan is redone in place.
// Method: a fixture branch of three loans (current, disbursed this month,
// in arrears); each step runs on a worker thread as the screen runs it,
// the last test through the screen itself; the ledger's invariants are
// checked after every test.
#include "core/GetTglTransaksi.h"
#include "core/LoanBalances.h"
#include "core/pickers/GridSettings.h"
#include "core/WorkerRun.h"
#include "loan/AccrualRun.h"
#include "loan/PerubahanKodeKantor.h"
#include "loan/TransaksiKreditWriteOff.h"
#include "tests/loan/LoanScreenSupport.h"
#include "tests/loan/ServicingFixture.h"
#include "tests/support/HeldStep.h"
#include "tests/support/ScreenShape.h"

#include <QTimer>
#include <thread>

using namespace servicing;
using loantest::click;
using loantest::type;
namespace lr = loan::rules;

namespace {

const QString kNewThisMonth = QStringLiteral("001.K00003");
const QString kInArrears = QStringLiteral("001.K00004");
const QDate kMarchRun(2024, 3, 29);
const QDate kMarchEnd(2024, 3, 31);
const QDate kAprilRun(2024, 4, 30);

class AccrualRun : public ServicingTest {
protected:
    void SetUp() override
    {
        ServicingTest::SetUp();
        SystemDate = kMarchRun;
        exec(QStringLiteral("DROP TABLE IF EXISTS %1.MyTPYADtest").arg(DbTemp));
        workTable = *loan::AccrualWorkTable(QStringLiteral("test"), QDateTime());
        loan::CreateAccrualWorkTable(*MainConnection(), workTable);
    }
    // The branch's loans as they stand before the month end: the ledger
    // opens on them.
    void plantBank() override
    {
        ServicingTest::plantBank();
        // The running loan's March bill is paid: it is current.
        exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, pokok, "
                            "bunga) VALUES (%1.get_next_id(), %2, '300', '300', '2024-03-15', 1, 1000000, 30000)")
                 .arg(DbName, q(kRunningLoan)));
        exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2)").arg(DbName, q(kRunningLoan)));
        // Disbursed on 10 March: two bills of 1,000,000 and 20,000 interest.
        plantLoan(kNewThisMonth, "2000000", 2, QDate(2024, 3, 10));
        // Six bills from January, none paid: in arrears.
        plantLoan(kInArrears, "6000000", 6, QDate(2023, 12, 15));
    }
    // A loan of `office` disbursed on `realisasi`, billed monthly from a
    // month after it (1 % of the principal as interest).
    static LoanRow plantLoan(const QString& account, const char* plafond, int instalments, const QDate& realisasi,
                             const QString& office = QStringLiteral("001"))
    {
        LoanRow l;
        l.no_rekening = account;
        l.kode_kantor = office;
        l.plafond = QString::fromLatin1(plafond);
        l.instalments = instalments;
        l.tgl_realisasi = realisasi;
        insertLoan(l);
        insertBills(l);
        disburseDirectly(l);
        return l;
    }
    void TearDown() override
    {
        loan::DropAccrualWorkTable(*MainConnection(), workTable);
        ServicingTest::TearDown();
    }

    // A step as the screen runs it: on a worker thread with its own
    // connection. The failure's message, empty when it committed.
    static QString run(const WorkFunction& work)
    {
        const WorkOutcome o = RunOnWorker(work, {});
        return o.ok ? QString() : o.error;
    }
    QString compute(const QDate& C, const QString& account = QString())
    {
        loan::AccrualCompute r{workTable, QStringLiteral("001"), SystemDate, C, account};
        return run([r](zdb::SqlConnection& c, WorkProgress& p) { loan::ComputeAccrualBudget(c, r, p); });
    }
    QString computeBalances(const QDate& C)
    {
        loan::AccrualCompute r{workTable, QStringLiteral("001"), SystemDate, C, QString()};
        return run([r](zdb::SqlConnection& c, WorkProgress& p) { loan::ComputeAccrualBalances(c, r, p); });
    }
    loan::AccrualPost postRequest(bool formation, lr::AccrualJournalMode mode, const QString& redo = QString()) const
    {
        loan::AccrualPost r;
        r.workTable = workTable;
        r.branch = QStringLiteral("001");
        r.formation = formation;
        r.D = SystemDate;
        r.no_bukti = QStringLiteral("PYAD-01");
        r.userid = LoginUserId;
        r.mode = mode;
        r.redoAccount = redo;
        return r;
    }
    QString post(bool formation, lr::AccrualJournalMode mode, const QString& redo = QString())
    {
        const loan::AccrualPost r = postRequest(formation, mode, redo);
        return run([r](zdb::SqlConnection& c, WorkProgress& p) { loan::PostAccruals(c, r, p); });
    }
    QString cancel(bool formation, const QDate& D)
    {
        const loan::AccrualCancel r{QStringLiteral("001"), formation, D};
        return run([r](zdb::SqlConnection& c, WorkProgress& p) { loan::CancelAccruals(c, r, p); });
    }

    QStringList workRows() const
    {
        return rows(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, anggaran_pyad, accru_yad_temp, tot_anggaran_pyad, "
                                   "saldo_bunga_yad, kolektibilitas_temp) FROM %1 ORDER BY no_rekening")
                        .arg(workTable));
    }
    // Per loan: its accruals less its reversals of the screen's own rows.
    static QStringList accruedBalances()
    {
        return rows(QStringLiteral("SELECT CONCAT(no_rekening, ' ', SUM(IF(my_kode_trans = '400', bunga, -bunga))) FROM %1.kretrans "
                                   "WHERE my_kode_trans IN ('400', '500') AND modul_id_source IS NULL GROUP BY no_rekening "
                                   "ORDER BY no_rekening")
                        .arg(DbName));
    }
    static QStringList groupJournals()
    {
        return rows(QStringLiteral("SELECT CONCAT(m.uraian, ': ', GROUP_CONCAT(CONCAT(d.kode_perk, IF(d.debet > 0, ' D ', ' K '), "
                                   "d.debet + d.kredit) ORDER BY d.trans_id SEPARATOR ', ')) FROM %1.transaksi_master m JOIN "
                                   "%1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.modul_id_source = '' AND "
                                   "m.uraian LIKE '%%PYAD%%' GROUP BY m.trans_id ORDER BY m.trans_id")
                        .arg(DbName)
                        .replace(QStringLiteral("%%"), QStringLiteral("%")));
    }

    QString workTable;
};

}  // namespace

// The computation's figures are those of the per-loan rule, on the work
// table and on the loans; the loan in arrears accrues nothing and keeps its
// class.
TEST_F(AccrualRun, TheBudgetIsThePerLoanRule)
{
    ASSERT_EQ(compute(kMarchEnd), QString());
    // The running loan: billing day 15, 30,000 x 17 / 31 = 16,451.61 ->
    // 16,452; the new one: day 10, 20,000 x 22 / 31 = 14,193.55 -> 14,194.
    EXPECT_EQ(workRows(), (QStringList{QStringLiteral("001.K00001|16452.00|0.00|16452.00|0.00|1"),
                                       QStringLiteral("001.K00003|14194.00|0.00|14194.00|0.00|1")}));
    for (const QString& account : {kRunningLoan, kNewThisMonth}) {
        const QString figures = value(QStringLiteral("SELECT CONCAT_WS('|', anggaran_pyad, accru_yad_temp) FROM %1.kredit WHERE "
                                                     "no_rekening=%2")
                                          .arg(DbName, q(account)));
        EXPECT_EQ(figures, lr::WholeRupiah(LoanInterestAccrual(account, false, kMarchEnd)).toSql(2) + u'|'
                               + lr::WholeRupiah(LoanInterestAccrual(account, true, kMarchEnd)).toSql(2))
            << account.toStdString();
    }
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', anggaran_pyad, accru_yad_temp, kolektibilitas_temp) FROM %1.kredit WHERE "
                                   "no_rekening=%2")
                        .arg(DbName, q(kInArrears))),
              QStringLiteral("0.00|0.00|2"));
}

// A verified loan with no rows up to the period's end (its disbursement is
// dated after it) has no figures: it is not accrued and keeps the empty
// class of a loan without figures, and the branch's run goes on for the
// others.
TEST_F(AccrualRun, ALoanWithoutRowsDoesNotStopTheBranch)
{
    const LoanRow later = plantLoan(QStringLiteral("001.K00009"), "2000000", 2, QDate(2024, 5, 6));
    ztest::openBooks();
    ASSERT_EQ(compute(kMarchEnd), QString());
    EXPECT_EQ(workRows(), (QStringList{QStringLiteral("001.K00001|16452.00|0.00|16452.00|0.00|1"),
                                       QStringLiteral("001.K00003|14194.00|0.00|14194.00|0.00|1")}));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', anggaran_pyad, accru_yad_temp, IFNULL(kolektibilitas_temp, 'NULL')) "
                                   "FROM %1.kredit WHERE no_rekening=%2")
                        .arg(DbName, q(later.no_rekening))),
              QStringLiteral("0.00|0.00|"));
}

// Goal: the class each loan gets in the run (which decides whether it
// accrues, and is kept on the loan and on its rows) is the one get_kolek_bi
// gives, for the repayment shapes where a set of running sums is easy to
// get wrong, with batch edges between the loans; a loan of another branch is
// left alone; a loan written off on the reversal's date is reversed with
// the class of that day.
// Method: loans of each shape planted with their bills and payments, the
// month's computation run in batches of three loans; every class on the
// loans (and the work rows of April's reversal, after a write-off through
// its screen) against the function and against the class worked by hand.
TEST_F(AccrualRun, EachLoansClassIsTheFunctionsAcrossBatches)
{
    // 1,200,000 over 12 (24) months: bills of 100,000 (50,000) + 12,000.
    auto loanOf = [](const char* account, const QDate& realisasi, int instalments = 12, const char* office = "001") {
        return plantLoan(QString::fromLatin1(account), "1200000", instalments, realisasi, QString::fromLatin1(office));
    };
    auto pay = [](const char* account, const char* date, const char* pokok, const char* bunga) {
        exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, "
                            "pokok, bunga, verifikasi) VALUES (%1.get_next_id(), %2, '300', '300', '%3', 1, %4, %5, 1)")
                 .arg(DbName, q(QString::fromLatin1(account)), QString::fromLatin1(date), QString::fromLatin1(pokok),
                      QString::fromLatin1(bunga)));
    };
    auto moveBill = [](const char* account, int angsuran_ke, const char* date) {
        exec(QStringLiteral("UPDATE %1.kretrans SET tgl_trans = '%3' WHERE no_rekening = %2 AND my_kode_trans = '200' AND "
                            "angsuran_ke = %4")
                 .arg(DbName, q(QString::fromLatin1(account)), QString::fromLatin1(date))
                 .arg(angsuran_ke));
    };
    // Never paid, behind since 10 Dec 2023: 112 days at 31 March.
    loanOf("001.KC001", QDate(2023, 11, 10));
    // Partly paid: the first bill and 50,000 of the second (5 March): 26 days.
    loanOf("001.KC002", QDate(2024, 1, 5));
    pay("001.KC002", "2024-02-05", "100000", "12000");
    pay("001.KC002", "2024-03-20", "50000", "0");
    // Paid ahead: three bills on 1 March, one due by the 31st: current.
    loanOf("001.KC003", QDate(2024, 2, 20));
    pay("001.KC003", "2024-03-01", "300000", "36000");
    // October skipped, every other bill paid: the payments cover the
    // bills in order, so only March's (15 March) is behind, 16 days, not
    // October's 168.
    loanOf("001.KC004", QDate(2023, 8, 15));
    for (const char* day : {"2023-09-15", "2023-11-15", "2023-12-15", "2024-01-15", "2024-02-15", "2024-03-15"})
        pay("001.KC004", day, "100000", "12000");
    // Bill 2 rescheduled to 25 March, after bill 3 (1 December); bill 1
    // paid: bill 2 is the oldest by number, 6 days, not 1 December's 121.
    loanOf("001.KC005", QDate(2023, 9, 1));
    moveBill("001.KC005", 2, "2024-03-25");
    moveBill("001.KC005", 3, "2023-12-01");
    pay("001.KC005", "2023-10-01", "100000", "12000");
    // Bill 2 rescheduled to 25 April, after the date; two bills' worth paid:
    // bill 2 still counts before bill 3 (1 March), which is behind, 30 days.
    loanOf("001.KC006", QDate(2023, 12, 1));
    moveBill("001.KC006", 2, "2024-04-25");
    moveBill("001.KC006", 3, "2024-03-01");
    pay("001.KC006", "2024-02-01", "200000", "24000");
    // Two bills under number 2 (10 December and 10 February, 22,000 more);
    // two bills' worth paid: both are behind, the older 112 days.
    loanOf("001.KC007", QDate(2023, 10, 10));
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, pokok, "
                        "bunga, verifikasi) VALUES (%1.get_next_id(), '001.KC007', '200', '201', '2024-02-10', 2, 20000, 2000, 1)")
             .arg(DbName));
    pay("001.KC007", "2023-12-10", "200000", "24000");
    // Another branch's loan, never paid.
    loanOf("010.KC008", QDate(2023, 11, 10), 12, "010");
    // Never paid since 15 July 2023 (260 days) and 20 December 2022 (467).
    loanOf("001.KC009", QDate(2023, 6, 15));
    loanOf("001.KC010", QDate(2022, 11, 20), 24);
    // Current; written off on 30 April.
    loanOf("001.KC011", QDate(2024, 2, 25));
    pay("001.KC011", "2024-03-25", "100000", "12000");
    exec(QStringLiteral("UPDATE %1.kredit SET kolektibilitas_temp = 'X' WHERE no_rekening = '010.KC008'").arg(DbName));
    for (const char* account : {"001.KC002", "001.KC003", "001.KC004", "001.KC005", "001.KC006", "001.KC007", "001.KC011"})
        exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir('%2')").arg(DbName, QString::fromLatin1(account)));
    ztest::openBooks();

    loan::AccrualCompute r{workTable, QStringLiteral("001"), SystemDate, kMarchEnd, QString()};
    r.batchSize = 3;
    ASSERT_EQ(run([r](zdb::SqlConnection& c, WorkProgress& p) { loan::ComputeAccrualBudget(c, r, p); }), QString());
    const QStringList byHand = {QStringLiteral("001.K00001|1"), QStringLiteral("001.K00003|1"), QStringLiteral("001.K00004|2"),
                                QStringLiteral("001.KC001|3"),  QStringLiteral("001.KC002|2"),  QStringLiteral("001.KC003|1"),
                                QStringLiteral("001.KC004|2"),  QStringLiteral("001.KC005|2"),  QStringLiteral("001.KC006|2"),
                                QStringLiteral("001.KC007|3"),  QStringLiteral("001.KC009|4"),  QStringLiteral("001.KC010|5"),
                                QStringLiteral("001.KC011|1")};
    const QString classes = QStringLiteral("SELECT CONCAT(no_rekening, '|', %1) FROM %2.kredit WHERE kode_kantor = '001' AND "
                                           "saldo_akhir > 0 ORDER BY no_rekening");
    EXPECT_EQ(rows(classes.arg(QStringLiteral("kolektibilitas_temp"), DbName)), byHand);
    EXPECT_EQ(rows(classes.arg(QStringLiteral("%1.get_kolek_bi(no_rekening, '2024-03-31')").arg(DbName), DbName)), byHand);
    // Only the current loans accrue.
    EXPECT_EQ(rows(QStringLiteral("SELECT no_rekening FROM %1 ORDER BY no_rekening").arg(workTable)),
              (QStringList{QStringLiteral("001.K00001"), QStringLiteral("001.K00003"), QStringLiteral("001.KC003"),
                           QStringLiteral("001.KC011")}));
    EXPECT_EQ(value(QStringLiteral("SELECT kolektibilitas_temp FROM %1.kredit WHERE no_rekening = '010.KC008'").arg(DbName)),
              QStringLiteral("X"));
    ASSERT_EQ(post(true, lr::AccrualJournalMode::PerGroup), QString());

    // KC011 written off on 30 April by its screen: its principal settled
    // that day counts as paid in the class of the day.
    SystemDate = kAprilRun;
    loadWriteOffAccounts();
    {
        Tfr_TransaksiKreditWriteOff f;
        f.show();
        type(f, "no_rekening", QStringLiteral("001.KC011"));
        ASSERT_TRUE(f.bt_save->isEnabled()) << answers.messageTexts().join(u'|').toStdString();
        answers.nextQuestion(true);
        answers.nextQuestion(true);
        click(f, "bt_save");
    }
    ASSERT_EQ(value(QStringLiteral("SELECT CONCAT(debius, '|', saldo_akhir) FROM %1.kredit WHERE no_rekening = '001.KC011'").arg(DbName)),
              QStringLiteral("1|0.00"))
        << answers.messageTexts().join(u'|').toStdString();
    ASSERT_EQ(computeBalances(kAprilRun), QString());
    const QString reversed = QStringLiteral("SELECT CONCAT(no_rekening, '|', %1) FROM %2 ORDER BY no_rekening");
    // April's bills (15th, 20th, 25th) unpaid at the month's end; KC003 paid
    // ahead; KC011's write-off covers its bills.
    const QStringList aprilByHand = {QStringLiteral("001.K00001|2"), QStringLiteral("001.K00003|2"), QStringLiteral("001.KC003|1"),
                                     QStringLiteral("001.KC011|1")};
    EXPECT_EQ(rows(reversed.arg(QStringLiteral("kolektibilitas_temp"), workTable)), aprilByHand);
    EXPECT_EQ(rows(reversed.arg(QStringLiteral("%1.get_kolek_bi(no_rekening, '2024-04-30')").arg(DbName), workTable)), aprilByHand);
    ASSERT_EQ(post(false, lr::AccrualJournalMode::PerGroup), QString());
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(no_rekening, ' ', kolek) ORDER BY no_rekening) FROM %1.kretrans WHERE "
                                   "my_kode_trans = '500'")
                        .arg(DbName)),
              QStringLiteral("001.K00001 2,001.K00003 2,001.KC003 1,001.KC011 1"));
}

// March's accrual per product group, reversed in April: every loan ends at
// zero, and the group journals carry the rows' sums.
TEST_F(AccrualRun, FormationAndReversalPerGroup)
{
    ASSERT_EQ(compute(kMarchEnd), QString());
    ASSERT_EQ(post(true, lr::AccrualJournalMode::PerGroup), QString());
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, tgl_trans, bunga, adm_lainnya, bunga_yad, kuitansi, kolek, "
                                  "accrual, verifikasi, tob, keterangan) FROM %1.kretrans WHERE my_kode_trans='400' ORDER BY no_rekening")
                       .arg(DbName)),
              (QStringList{QStringLiteral("001.K00001|2024-03-29|16452.00|0.00|0.00|PYAD-01|1|Y|1|O|Anggaran Accrual No Rek : "
                                          "001.K00001 a.n:ANI SURYANI"),
                           QStringLiteral("001.K00003|2024-03-29|14194.00|0.00|0.00|PYAD-01|1|Y|1|O|Anggaran Accrual No Rek : "
                                          "001.K00003 a.n:ANI SURYANI")}));
    EXPECT_EQ(groupJournals(), QStringList{QStringLiteral("Anggaran PYAD KREDIT UMUM: 1030102 D 30646.00, 4020101 K 30646.00")});
    // A second run of the month is refused.
    EXPECT_EQ(post(true, lr::AccrualJournalMode::PerGroup), QStringLiteral("Proses Accrual PYAD pada tanggal 29 Maret 2024 sudah dilakukan...!"));

    SystemDate = kAprilRun;
    ASSERT_EQ(computeBalances(kAprilRun), QString());
    // April's bills are unpaid at the end of April: both are in class 2 now.
    EXPECT_EQ(workRows(), (QStringList{QStringLiteral("001.K00001|16452.00|0.00|16452.00|16452.00|2"),
                                       QStringLiteral("001.K00003|14194.00|0.00|14194.00|14194.00|2")}));
    ASSERT_EQ(post(false, lr::AccrualJournalMode::PerGroup), QString());
    EXPECT_EQ(accruedBalances(), (QStringList{QStringLiteral("001.K00001 0.00"), QStringLiteral("001.K00003 0.00")}));
    EXPECT_EQ(groupJournals(), (QStringList{QStringLiteral("Anggaran PYAD KREDIT UMUM: 1030102 D 30646.00, 4020101 K 30646.00"),
                                            QStringLiteral("Pengembalian Anggaran PYAD KREDIT UMUM: 4020101 D 30646.00, "
                                                           "1030102 K 30646.00")}));
    EXPECT_EQ(post(false, lr::AccrualJournalMode::PerGroup),
              QStringLiteral("Proses Pengembalian Accrual PYAD pada tanggal 30 April 2024 sudah dilakukan...!"));

    // The cancellations undo a date's rows with their journals, the
    // reversal's only while the month holds no accrual.
    ASSERT_EQ(cancel(false, kAprilRun), QString());
    EXPECT_EQ(accruedBalances(), (QStringList{QStringLiteral("001.K00001 16452.00"), QStringLiteral("001.K00003 14194.00")}));
    EXPECT_EQ(groupJournals().size(), 1);
    EXPECT_EQ(cancel(false, kAprilRun), QStringLiteral("Data Pengembalian Accrual PYAD pada tanggal 30 April 2024 tidak ada...!"));
    ASSERT_EQ(cancel(true, kMarchRun), QString());
    EXPECT_EQ(accruedBalances(), QStringList());
    EXPECT_EQ(groupJournals(), QStringList());
    // Without last month's accrual there is nothing to reverse.
    ASSERT_EQ(computeBalances(kAprilRun), QString());
    EXPECT_EQ(post(false, lr::AccrualJournalMode::PerGroup),
              QStringLiteral("Proses Accrual PYAD pada tanggal 31 Maret 2024 belum dilakukan...!"));
}

// A loan moved to branch 010 after March's accrual took its accrued
// interest with it: April's reversal is booked by 010's run, where the loan
// and its accrued interest now stand, so that when each branch has run its
// reversal nothing stays accrued, in the rows or in either branch's ledger.
TEST_F(AccrualRun, ALoanMovedAfterItsAccrualIsReversedWhereItNowStands)
{
    ASSERT_EQ(compute(kMarchEnd), QString());
    ASSERT_EQ(post(true, lr::AccrualJournalMode::PerGroup), QString());
    ztest::expectBooksAgree(QStringLiteral("March accrued"));
    // The move, approved, by its own screen.
    ledgertest::grant("tel1", "fr_PerubahanKodeKantor");
    exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvkre', 'RUBAH_KODE_KANTOR')").arg(DbName));
    savtest::runFromMenu<Tfr_PerubahanKodeKantor>(answers, "Mfr_PerubahanKodeKantor", [&](Tfr_PerubahanKodeKantor& f) {
        f.no_rekening->setText(kRunningLoan);
        f.no_rekeningExit();
        f.officeChosen(QStringLiteral("010"), QStringLiteral("CABANG 010"));
        ledgertest::approveHere(answers, "spvkre", QStringLiteral("pindah nasabah"));
        loantest::click(f, "bt_save");
    });
    ASSERT_EQ(value(QStringLiteral("SELECT kode_kantor FROM %1.kredit WHERE no_rekening=%2").arg(DbName, q(kRunningLoan))),
              QStringLiteral("010"))
        << answers.messageTexts().join(u'|').toStdString();

    SystemDate = kAprilRun;
    for (const char* branch : {"001", "010"}) {
        SCOPED_TRACE(branch);
        const loan::AccrualCompute balances{workTable, QString::fromLatin1(branch), SystemDate, kAprilRun, QString()};
        ASSERT_EQ(run([balances](zdb::SqlConnection& c, WorkProgress& p) { loan::ComputeAccrualBalances(c, balances, p); }), QString());
        loan::AccrualPost r = postRequest(false, lr::AccrualJournalMode::PerGroup);
        r.branch = QString::fromLatin1(branch);
        ASSERT_EQ(run([r](zdb::SqlConnection& c, WorkProgress& p) { loan::PostAccruals(c, r, p); }), QString());
    }
    EXPECT_EQ(accruedBalances(), (QStringList{QStringLiteral("001.K00001 0.00"), QStringLiteral("001.K00003 0.00")}));
    for (const char* office : {"001", "010"})
        EXPECT_EQ(value(QStringLiteral("SELECT IFNULL(SUM(d.debet - d.kredit), 0) FROM %1.transaksi_detail d JOIN %1.transaksi_master m "
                                       "ON m.trans_id = d.master_id WHERE d.kode_perk = '1030102' AND m.kode_kantor = %2")
                            .arg(DbName, q(QString::fromLatin1(office)))),
                  QStringLiteral("0.00"))
            << office;
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(DISTINCT kode_kantor) FROM %1.kretrans WHERE no_rekening=%2 "
                                   "AND my_kode_trans='500'")
                        .arg(DbName, q(kRunningLoan))),
              QStringLiteral("010"));
}

// One journal per row: its source is the row, its amount the row's.
TEST_F(AccrualRun, PerAccountJournalsEqualTheRows)
{
    ASSERT_EQ(compute(kMarchEnd), QString());
    ASSERT_EQ(post(true, lr::AccrualJournalMode::PerAccount), QString());
    const QStringList mismatches = rows(
        QStringLiteral("SELECT t.kretrans_id FROM %1.kretrans t LEFT JOIN %1.transaksi_master m ON m.modul_id_source = 'KRE' AND "
                       "m.trans_id_source = CAST(t.kretrans_id AS CHAR) LEFT JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
                       "AND d.kode_perk = '1030102' AND d.debet = t.bunga WHERE t.my_kode_trans = '400' AND d.trans_id IS NULL")
            .arg(DbName));
    EXPECT_EQ(mismatches, QStringList());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE modul_id_source='KRE' AND uraian LIKE 'Anggaran "
                                   "Accrual%%'")
                        .arg(DbName)
                        .replace(QStringLiteral("%%"), QStringLiteral("%"))),
              QStringLiteral("2"));
    // The redo of one loan replaces its row and its journal.
    exec(QStringLiteral("UPDATE %1.kredit SET tgl_tagihan=10 WHERE no_rekening=%2").arg(DbName, q(kRunningLoan)));
    ASSERT_EQ(compute(kMarchEnd, kRunningLoan), QString());
    ASSERT_EQ(post(true, lr::AccrualJournalMode::PerAccount, kRunningLoan), QString());
    // 30,000 x 22 / 31 = 21,290.32 -> 21,290.
    EXPECT_EQ(accruedBalances(), (QStringList{QStringLiteral("001.K00001 21290.00"), QStringLiteral("001.K00003 14194.00")}));
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(d.debet) FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
                                   "WHERE m.modul_id_source='KRE' AND d.kode_perk='1030102'")
                        .arg(DbName)),
              QStringLiteral("35484.00"));
    ASSERT_EQ(cancel(true, kMarchRun), QString());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE modul_id_source='KRE'").arg(DbName)),
              QStringLiteral("0"));
}

// Per product group, the redo writes the loan's row and its group's
// journal again from the date's rows.
TEST_F(AccrualRun, RedoOfOneLoanRewritesItsGroupJournal)
{
    ASSERT_EQ(compute(kMarchEnd), QString());
    ASSERT_EQ(post(true, lr::AccrualJournalMode::PerGroup), QString());
    exec(QStringLiteral("UPDATE %1.kredit SET tgl_tagihan=10 WHERE no_rekening=%2").arg(DbName, q(kRunningLoan)));
    ASSERT_EQ(compute(kMarchEnd, kRunningLoan), QString());
    // The work row also carries the accrued balance before the period: the
    // accrual being replaced.
    EXPECT_EQ(workRows(), QStringList{QStringLiteral("001.K00001|21290.00|0.00|21290.00|16452.00|1")});
    ASSERT_EQ(post(true, lr::AccrualJournalMode::PerGroup, kRunningLoan), QString());
    EXPECT_EQ(accruedBalances(), (QStringList{QStringLiteral("001.K00001 21290.00"), QStringLiteral("001.K00003 14194.00")}));
    EXPECT_EQ(groupJournals(), QStringList{QStringLiteral("Anggaran PYAD KREDIT UMUM: 1030102 D 35484.00, 4020101 K 35484.00")});
}

// The redo of a loan that no longer accrues: its row goes, and with it the
// group journal's share of it; when it was the last row of its group the
// group's journal goes too (a journal with no rows behind it would put the
// ledger above the loans' accrued interest).
TEST_F(AccrualRun, RedoOfTheLastLoanOfItsGroupTakesTheGroupJournalAway)
{
    ASSERT_EQ(compute(kMarchEnd), QString());
    ASSERT_EQ(post(true, lr::AccrualJournalMode::PerGroup), QString());
    ASSERT_EQ(accruedBalances(), (QStringList{QStringLiteral("001.K00001 16452.00"), QStringLiteral("001.K00003 14194.00")}));
    // Each loan paid off on 20 March and redone in turn.
    const std::pair<QString, const char*> payoffs[] = {{kNewThisMonth, "2000000"}, {kRunningLoan, "2000000"}};
    const QStringList journalsAfter[] = {{QStringLiteral("Anggaran PYAD KREDIT UMUM: 1030102 D 16452.00, 4020101 K 16452.00")},
                                         {}};
    for (int i = 0; i < 2; ++i) {
        const auto& [account, principal] = payoffs[i];
        // Paid in cash at the teller and journalled as the posting job does.
        const QString id = value(QStringLiteral("SELECT %1.get_next_id()").arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, bunga, "
                            "verifikasi, userid, kode_kantor, tob) VALUES (%2, %3, '300', '300', '2024-03-20', %4, 0, 1, %5, '001', 'T')")
                 .arg(DbName, id, q(account), QString::fromLatin1(principal), q(LoginUserId)));
        exec(QStringLiteral("CALL %1.sp_posting_jurnal_aka_kre('KRE', %2)").arg(DbName, id));
        exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2)").arg(DbName, q(account)));
        ASSERT_EQ(compute(kMarchEnd, account), QString());
        ASSERT_EQ(post(true, lr::AccrualJournalMode::PerGroup, account), QString());
        EXPECT_EQ(groupJournals(), journalsAfter[i]) << account.toStdString();
        ztest::expectBooksAgree(account);
    }
    EXPECT_EQ(accruedBalances(), QStringList());
}

TEST_F(AccrualRun, AGroupWithoutItsGlRoleRefusesBeforeAnyRow)
{
    ASSERT_EQ(compute(kMarchEnd), QString());
    exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_bunga_yad='' WHERE kode_integrasi='01'").arg(DbName));
    EXPECT_EQ(post(true, lr::AccrualJournalMode::PerGroup),
              QStringLiteral("Kode Perkiraan PYAD belum didefinisikan, Proses tidak dapat dilanjutkan !"));
    exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_bunga_yad='103' WHERE kode_integrasi='01'").arg(DbName));
    EXPECT_EQ(post(true, lr::AccrualJournalMode::PerAccount),
              QStringLiteral("Definisi Kode Perkiraan PYAD ada di Level General, Proses tidak dapat dilanjutkan !"));
    EXPECT_EQ(accruedBalances(), QStringList());
    // Without journals the roles are not needed.
    ASSERT_EQ(post(true, lr::AccrualJournalMode::None), QString());
    EXPECT_EQ(accruedBalances().size(), 2);
    // The group's role back, so that the rows are counted on its account:
    // posted without journals, they stand in the sub-ledger alone.
    exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_bunga_yad='1030102' WHERE kode_integrasi='01'").arg(DbName));
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 1030102 loan accrued interest: ledger 0.00 sub-ledger 30,646.00")},
                            QStringLiteral("a month end run without journals writes the accrual rows alone"));
}

// Two operators post the same branch's month at the same moment: the
// branch's lock lets one through and the second, waiting behind it, sees
// its rows and is refused.
TEST_F(AccrualRun, TwoRunsOfOneBranchAtOnceOnlyOnePosts)
{
    ASSERT_EQ(compute(kMarchEnd), QString());
    zdb::SqlConnection& holder = ztest::testDb().other();
    ASSERT_TRUE(holder.run(QStringLiteral("START TRANSACTION")));
    ASSERT_TRUE(holder.run(QStringLiteral("SELECT * FROM %1.app_kode_kantor WHERE kode_kantor='001' FOR UPDATE").arg(DbName)));
    const loan::AccrualPost r = postRequest(true, lr::AccrualJournalMode::PerGroup);
    std::atomic<int> posted{0};
    QStringList errors[2];
    std::vector<std::thread> runs;
    for (int i = 0; i < 2; ++i)
        runs.emplace_back([&, i] {
            zdb::SqlConnection c(QStringLiteral("pyad%1").arg(i));
            ztest::testDb().configure(c);
            if (!c.connect())
                return;
            WorkProgress progress({});
            try {
                loan::PostAccruals(c, r, progress);
                ++posted;
            } catch (const zdb::DbError& e) {
                errors[i] << e.message();
            }
            if (c.inTransaction())
                c.rollback();
            c.disconnect();
        });
    QThread::msleep(300);
    ASSERT_TRUE(holder.run(QStringLiteral("COMMIT")));
    for (std::thread& t : runs)
        t.join();
    EXPECT_EQ(posted.load(), 1);
    EXPECT_EQ((errors[0] + errors[1]).join(u' '), QStringLiteral("Proses Accrual PYAD pada tanggal 29 Maret 2024 sudah dilakukan...!"));
    EXPECT_EQ(accruedBalances(), (QStringList{QStringLiteral("001.K00001 16452.00"), QStringLiteral("001.K00003 14194.00")}));
    EXPECT_EQ(groupJournals().size(), 1);
}

// Goal: a branch's month end holds its own branch's loans and no other's:
// while a step of branch 001 stands open (its one transaction not yet
// committed), a teller of branch 010 pays an instalment of a 010 loan at
// once, and a payment of a 001 loan the step is working on waits for it and
// is refused on its lock wait with nothing written; each step then commits
// its figures and the books agree.
// Method: March's computation, posting and (after April's "Hitung Saldo")
// its cancellation, each held open through its own progress report: the
// computations before their commit, the posting and the cancellation
// before their journals (every journal line moves its GL account's
// bank-wide totals row, which any teller's journal of that account waits
// for until the commit). The teller pays through the payment's save on his
// own connection, which waits two seconds at most for a lock.
TEST_F(AccrualRun, AnotherBranchsTellerPaysWhileTheRunIsOpen)
{
    const LoanRow theirs = plantLoan(QStringLiteral("010.K00001"), "6000000", 6, QDate(2024, 1, 10), QStringLiteral("010"));
    ztest::openBooks();
    const QString theirFigures = QStringLiteral("SELECT CONCAT_WS('|', anggaran_pyad, accru_yad_temp, IFNULL(kolektibilitas_temp, "
                                                "'NULL')) FROM %1.kredit WHERE no_rekening = %2")
                                     .arg(DbName, q(theirs.no_rekening));
    const QString theirsBefore = value(theirFigures);

    const loan::AccrualCompute budget{workTable, QStringLiteral("001"), SystemDate, kMarchEnd, QString()};
    const loan::AccrualPost formation = postRequest(true, lr::AccrualJournalMode::PerGroup);
    const loan::AccrualCompute balances{workTable, QStringLiteral("001"), kAprilRun, kAprilRun, QString()};
    const loan::AccrualCancel cancellation{QStringLiteral("001"), true, kMarchRun};
    const struct {
        const char* step;
        QDate day;
        const char* heldAt;
        WorkFunction work;
    } steps[] = {
        {"Hitung Anggaran", kMarchRun, "Menyimpan",
         [budget](zdb::SqlConnection& c, WorkProgress& p) { loan::ComputeAccrualBudget(c, budget, p); }},
        {"Proses Transaksi", kMarchRun, "Menulis jurnal per kelompok",
         [formation](zdb::SqlConnection& c, WorkProgress& p) { loan::PostAccruals(c, formation, p); }},
        {"Hitung Saldo", kAprilRun, "Menyimpan",
         [balances](zdb::SqlConnection& c, WorkProgress& p) { loan::ComputeAccrualBalances(c, balances, p); }},
        {"Pembatalan Transaksi", kAprilRun, "Menghapus jurnal",
         [cancellation](zdb::SqlConnection& c, WorkProgress& p) { loan::CancelAccruals(c, cancellation, p); }},
    };
    int bill = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        SystemDate = s.day;
        ztest::HeldStep run(s.work, QString::fromLatin1(s.heldAt));
        ASSERT_TRUE(run.waitHeld()) << run.release().toStdString();
        const zdb::ScriptResult other = payInstalment(theirs.no_rekening, QStringLiteral("010"), ++bill, "1000000", "60000");
        EXPECT_TRUE(other.ok) << other.error.toStdString();
        const zdb::ScriptResult own = payInstalment(kRunningLoan, QStringLiteral("001"), 2, "1000000", "30000");
        EXPECT_FALSE(own.ok);
        EXPECT_TRUE(own.error.contains(QStringLiteral("Lock wait timeout"))) << own.error.toStdString();
        ASSERT_EQ(run.release(), QString());
        EXPECT_EQ(paymentsOf(theirs.no_rekening), bill);
        EXPECT_EQ(paymentsOf(kRunningLoan), 1);
        ztest::expectBooksAgree(QString::fromLatin1(s.step));
    }
    // The steps' figures are those of a month without the other branch:
    // March's accrual was booked (April's balances show it) and cancelled.
    EXPECT_EQ(accruedBalances(), QStringList());
    EXPECT_EQ(groupJournals(), QStringList());
    EXPECT_EQ(workRows(), (QStringList{QStringLiteral("001.K00001|16452.00|0.00|16452.00|16452.00|2"),
                                       QStringLiteral("001.K00003|14194.00|0.00|14194.00|14194.00|2")}));
    EXPECT_EQ(value(theirFigures), theirsBefore);
}

// Accounting works the screen: the closing time, the computation and the
// posting, each confirmed; a step the operator stops says it did not run.
TEST_F(AccrualRun, TheScreenComputesAndPostsTheBranch)
{
    savtest::setParam(QStringLiteral("LOCK_JAM_TRANSAKSI001"), QStringLiteral("Y"));
    answers.nextModal([&](QDialog& d) {
        d.show();
        auto& f = static_cast<Tfr_TransaksiAccrualPYAD&>(d);
        EXPECT_EQ(f.tgl1->date(), QDate(2024, 4, 1));
        EXPECT_EQ(f.tgl2->date(), QDate(2024, 4, 30));
        EXPECT_FALSE(f.bt_proses_transaksi->isEnabled());
        // Stopped at the confirmation: the closing time is written all the
        // same, and the operator is told nothing ran.
        answers.nextQuestion(true);   // "Menjalankan proses ini akan mengunci waktu transaksi harian, lanjutkan ?"
        answers.nextQuestion(false);  // "Jalankan Proses Penghitungan Accrual PYAD ?"
        click(f, "bt_proses_hitung");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Penghitungan Accrual PYAD tidak dijalankan, tidak ada data yang diproses...!"));
        EXPECT_FALSE(value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='LOCK_JAM_MULAI001'").arg(DbName)).isEmpty());

        answers.nextQuestion(true);
        answers.nextQuestion(true);
        answers.nextModal([](QDialog& dialog) {
            auto& t = static_cast<Tfr_GetTglTransaksi&>(dialog);
            EXPECT_EQ(t.tgl1->date(), kMarchEnd);
            t.bt_ok->click();
            return dialog.result();
        });
        click(f, "bt_proses_hitung");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Anggaran Penghitungan Accrual PYAD Telah Selesai !"));
        EXPECT_EQ(f.MyQAccrual.rowCount(), 2);
        EXPECT_TRUE(f.bt_proses_transaksi->isEnabled());

        type(f, "no_kuitansi", QStringLiteral("PYAD-03"));
        answers.nextQuestion(true);  // "Jalankan Proses Accrual PYAD ?"
        answers.nextModal([](QDialog& dialog) {
            static_cast<Tfr_GetTglTransaksi&>(dialog).bt_ok->click();
            return dialog.result();
        });
        click(f, "bt_proses_transaksi");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Accrual PYAD Telah Selesai !"));
        EXPECT_FALSE(f.sGauge1->isVisible());
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_TransaksiAccrualPYAD"), QStringLiteral("Accrual PYAD"));
    EXPECT_EQ(accruedBalances(), (QStringList{QStringLiteral("001.K00001 16452.00"), QStringLiteral("001.K00003 14194.00")}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT kuitansi) FROM %1.kretrans WHERE my_kode_trans='400'").arg(DbName)),
              QStringLiteral("1"));
}

// "Update Saldo" puts back the balances that the loans' rows give, as the
// balance procedure reckons them, on every loan of the work table: stored
// balances gone wrong (a repair by hand) are what it is there to mend.
TEST_F(AccrualRun, UpdateSaldoSetsTheBalancesTheRowsGive)
{
    ASSERT_EQ(compute(kMarchEnd), QString());
    const QString balances = QStringLiteral("SELECT CONCAT_WS('|', no_rekening, saldo_akhir, saldo_akhir_debius, saldo_akhir_ayda_pokok, "
                                            "saldo_akhir_ayda_bunga) FROM %1.kredit ORDER BY no_rekening")
                                 .arg(DbName);
    const QStringList bySaves = rows(balances);
    ASSERT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(workTable)), QStringLiteral("2"));
    exec(QStringLiteral("UPDATE %1.kredit k JOIN %2 w ON w.no_rekening = k.no_rekening SET k.saldo_akhir = 1, k.saldo_akhir_debius = 2, "
                        "k.saldo_akhir_ayda_pokok = 3, k.saldo_akhir_ayda_bunga = 4")
             .arg(DbName, workTable));
    ASSERT_NE(rows(balances), bySaves);
    const QString table = workTable;
    ASSERT_EQ(run([table](zdb::SqlConnection& c, WorkProgress& p) { loan::RecalcWorkTableLoans(c, table, p); }), QString());
    EXPECT_EQ(rows(balances), bySaves);
}

// The screen as accounting sees it, a step stopped at its date, and a
// posting cancelled and redone the same day: the redo books what the first
// posting booked, and a second posting of the month is refused with the
// screen handed back as it was.
TEST_F(AccrualRun, TheScreenRedoesACancelledPostingTheSameDayAndRefusesASecond)
{
    savtest::setParam(QStringLiteral("LOCK_JAM_TRANSAKSI001"), QStringLiteral("Y"));
    savtest::setParam(QStringLiteral("KRE_DISABLE_TGL_PYAD"), QStringLiteral("YA"));
    const auto lines = [](const QStringList& l) { return l.join(u'\n').toStdString(); };
    QStringList firstBalances, firstJournals;
    answers.nextModal([&](QDialog& d) {
        d.show();
        auto& f = static_cast<Tfr_TransaksiAccrualPYAD&>(d);
        EXPECT_EQ(lines(ztest::screenShape(f)), "Proses Accrual (Anggaran PYAD)\n"
"tgl1||on\n"
"qt_spinbox_lineedit|01/04/2024|on\n"
"tgl2||on\n"
"qt_spinbox_lineedit|30/04/2024|on\n"
"cb_kantor||off\n"
"DBGrid1||on\n"
"no_kuitansi||on\n"
"no_rek1||on\n"
"bt_proses_hitung_saldo|Hitung Saldo|on\n"
"bt_proses_pengembalian|Proses Pengembalian|off\n"
"bt_batal_pengembalian|Pembatalan Pengembalian|on\n"
"bt_proses_hitung|Hitung Anggaran|on\n"
"bt_proses_transaksi|Proses Transaksi|off\n"
"bt_batal_transaksi|Pembatalan Transaksi|on\n"
"bt_update_saldo|Update Saldo|on\n"
"bt_close|Close|on\n"
"label|View Only\n"
"label|No Bukti\n"
"label|No Rekening\n"
"label|Periode Bunga\n"
"label|s/d\n"
"label|Kode Cabang");
        const auto date = [&](bool ok) {
            answers.nextModal([&, ok](QDialog& dialog) {
                auto& t = static_cast<Tfr_GetTglTransaksi&>(dialog);
                EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tanggal Transaksi"));
                EXPECT_FALSE(t.tgl1->isEnabled());
                if (ok)
                    t.bt_ok->click();
                return dialog.result();
            });
        };
        answers.nextQuestion(true);
        answers.nextQuestion(true);
        date(false);
        click(f, "bt_proses_hitung");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Penghitungan Accrual PYAD tidak dijalankan, tidak ada data yang diproses...!"));
        answers.nextQuestion(true);
        answers.nextQuestion(true);
        date(true);
        click(f, "bt_proses_hitung");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Anggaran Penghitungan Accrual PYAD Telah Selesai !"));

        type(f, "no_kuitansi", QStringLiteral("PYAD-04"));
        answers.nextQuestion(true);
        date(true);
        click(f, "bt_proses_transaksi");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Accrual PYAD Telah Selesai !"));
        firstBalances = accruedBalances();
        firstJournals = groupJournals();

        answers.nextQuestion(true);
        date(true);
        click(f, "bt_batal_transaksi");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Pembatalan Accrual PYAD Telah Selesai !"));
        EXPECT_EQ(lines(accruedBalances()), "");
        EXPECT_EQ(lines(groupJournals()), "");

        answers.nextQuestion(true);
        date(true);
        click(f, "bt_proses_transaksi");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Accrual PYAD Telah Selesai !"));
        EXPECT_EQ(accruedBalances(), firstBalances);
        EXPECT_EQ(groupJournals(), firstJournals);

        answers.nextQuestion(true);
        date(true);
        click(f, "bt_proses_transaksi");
        EXPECT_EQ(answers.messageTexts().last().toStdString(), "Proses Accrual PYAD pada tanggal 29 Maret 2024 sudah dilakukan...!\r\n"
"\r\n"
"Proses Accrual PYAD tidak dijalankan (Memeriksa data), tidak ada data yang tersimpan...!");
        EXPECT_TRUE(f.panel_bawah->isEnabled());
        EXPECT_TRUE(f.DBGrid1->isEnabled());
        EXPECT_FALSE(f.sGauge1->isVisible());
        EXPECT_FALSE(f.lbl_step->isVisible());
        EXPECT_EQ(lines(ztest::screenShape(f)), "Proses Accrual (Anggaran PYAD)\n"
"tgl1||on\n"
"qt_spinbox_lineedit|01/04/2024|on\n"
"tgl2||on\n"
"qt_spinbox_lineedit|30/04/2024|on\n"
"cb_kantor||off\n"
"DBGrid1||on\n"
"no_kuitansi|PYAD-04|on\n"
"no_rek1||on\n"
"bt_proses_hitung_saldo|Hitung Saldo|on\n"
"bt_proses_pengembalian|Proses Pengembalian|off\n"
"bt_batal_pengembalian|Pembatalan Pengembalian|on\n"
"bt_proses_hitung|Hitung Anggaran|on\n"
"bt_proses_transaksi|Proses Transaksi|on\n"
"bt_batal_transaksi|Pembatalan Transaksi|on\n"
"bt_update_saldo|Update Saldo|on\n"
"bt_close|Close|on\n"
"label|View Only\n"
"label|No Bukti\n"
"label|No Rekening\n"
"label|Memeriksa data\n"
"label|Periode Bunga\n"
"label|s/d\n"
"label|Kode Cabang");
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_TransaksiAccrualPYAD"), QStringLiteral("Accrual PYAD"));
    EXPECT_EQ(accruedBalances(), firstBalances);
    EXPECT_EQ(lines(firstJournals), "Anggaran PYAD KREDIT UMUM: 1030102 D 30646.00, 4020101 K 30646.00");
    ztest::expectBooksAgree(QStringLiteral("redone accrual"));
}
