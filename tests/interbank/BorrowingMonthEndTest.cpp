// Goal: the month-end runs of the borrowings received post what they
// compute, once per branch and month, with balanced journals on the
// integration's accounts, and their cancellations leave nothing behind:
// - the accrual of interest payable: only the branch's verified, performing
//   borrowings that mature later accrue; a second posting of the month is
//   refused, also when two users post at the same moment; an accrual of an
//   earlier month blocks the next computation (naming the borrowing) until
//   a repayment settles it with its own "500" row; the cancellation of a
//   date removes its rows and journals;
// - the cost amortisation: the month's portions of each batch, all that
//   remains for a matured borrowing, two batches two rows; a second run of
//   the month is refused; a lost reply books the run once; the
//   cancellation removes rows, headers and lines.
// Method: the screens opened as the menu does and worked as accounting
// would; rows and journals read back; two postings run on two connections.

#include "core/SaveScript.h"
#include "interbank/BorrowingMonthEndStore.h"
#include "interbank/BorrowingStore.h"
#include "interbank/TransaksiAccrualABPBMHD.h"
#include "interbank/TransaksiAmortisasiProvisiPinjamanYgDiterima.h"
#include "tests/interbank/BorrowingFixture.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/HeldStep.h"
#include "tests/support/ProxiedMainConnection.h"

#include <QThread>
#include <thread>

namespace monthendtest {

using namespace abptest;
using abptest::q;

class BorrowingMonthEnd : public BorrowingTest {
protected:
    // "Hitung Anggaran" for 31 March 2024.
    void compute(Tfr_TransaksiAccrualABPBMHD& f)
    {
        answers.nextQuestion(true);  // "Jalankan Proses Penghitungan Accrual BMHD ABP Pinjaman ?"
        nextDate(QDate(2024, 3, 31));
        click(f, "bt_proses_hitung");
    }
    // "Proses Transaksi" on `date`.
    void post(Tfr_TransaksiAccrualABPBMHD& f, const QDate& date)
    {
        type(f, "no_kuitansi", QStringLiteral("BMHD-03"));
        answers.nextQuestion(true);  // "Jalankan Proses Accrual BMHD ABP ?"
        nextDate(date);
        click(f, "bt_proses_transaksi");
    }
    static QStringList accruals()
    {
        return rows(QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, tgl_trans, kre_bunga, bunga_bmhd, kuitansi, kode_kantor) FROM %1.abptrans "
                                   "WHERE my_kode_trans = '400' ORDER BY no_rekening")
                        .arg(DbName));
    }
};

TEST_F(BorrowingMonthEnd, AccrualIsComputedPostedOnceAndCancelled)
{
    open<Tfr_TransaksiAccrualABPBMHD>("Mfr_TransaksiAccrualABPBMHD", [&](Tfr_TransaksiAccrualABPBMHD& f) {
        EXPECT_EQ(f.tgl1->date(), QDate(2024, 4, 1));
        EXPECT_EQ(f.tgl2->date(), QDate(2024, 4, 30));
        EXPECT_FALSE(f.bt_proses_transaksi->isEnabled());
        compute(f);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Anggaran Penghitungan Accrual BMHD ABP Telah Selesai !"));
        // Day 10, 31 March, April's interest 3,100,000: 22 days of 100,000.
        // The quality-2 borrowing, the matured one and branch 010's are not listed.
        ASSERT_EQ(f.MyQAnggaranBYAD.rowCount(), 1);
        EXPECT_EQ(f.MyQAnggaranBYAD.text(QStringLiteral("no_rekening")), kA);
        EXPECT_EQ(f.MyQAnggaranBYAD.amount(QStringLiteral("tot_anggaran_bmhd")), Amount::fromInt(2200000));
        EXPECT_EQ(f.MyQAnggaranBYAD.amount(QStringLiteral("pokok_saldo_akhir")), Amount::fromInt(4800000));
        EXPECT_EQ(f.jml_total_anggaran->text(), QStringLiteral("2,200,000.00"));
        EXPECT_TRUE(f.bt_proses_transaksi->isEnabled());
        post(f, QDate(2024, 3, 31));
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Accrual BMHD ABP Telah Selesai !"));
        // A second posting of the month is refused, whatever its day.
        answers.nextQuestion(true);
        nextDate(QDate(2024, 3, 30));
        click(f, "bt_proses_transaksi");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Accrual BMHD ABP pada tanggal 31 Maret 2024 sudah dilakukan...!"));
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, bunga_byad_saldo, bunga_byad_anggaran) FROM %1.abp ORDER BY no_rekening")
                       .arg(DbName)),
              (QStringList{kA + QStringLiteral(" 2200000.00 0.00"), kMatured + QStringLiteral(" 0.00 0.00"),
                           kKL + QStringLiteral(" 0.00 0.00"), kOther + QStringLiteral(" 0.00 0.00")}));
    EXPECT_EQ(accruals(), QStringList{kA + QStringLiteral(" 2024-03-31 2200000.00 0.00 BMHD-03 001")});
    EXPECT_EQ(journals("AAC"), QStringList{QStringLiteral("001 5020101 D 2200000.00, 2200101 K 2200000.00")});

    open<Tfr_TransaksiAccrualABPBMHD>("Mfr_TransaksiAccrualABPBMHD", [&](Tfr_TransaksiAccrualABPBMHD& f) {
        // The cancellation needs the exact posting date.
        answers.nextQuestion(true);
        nextDate(QDate(2024, 3, 30));
        click(f, "bt_batal_transaksi");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Data Accrual BMHD ABP pada tanggal 30 Maret 2024 tidak ada...!"));
        answers.nextQuestion(true);
        nextDate(QDate(2024, 3, 31));
        click(f, "bt_batal_transaksi");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Pembatalan Accrual BMHD ABP Telah Selesai !"));
    });
    EXPECT_EQ(accruals(), QStringList());
    EXPECT_EQ(journals("AAC"), QStringList());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_detail d LEFT JOIN %1.transaksi_master m ON m.trans_id = d.master_id "
                                   "WHERE m.trans_id IS NULL OR m.kode_jurnal <> 'SA'")), 0);
}

TEST_F(BorrowingMonthEnd, CancellationRemovesRowsWrittenWithoutJournals)
{
    sectest::setParam(QStringLiteral("ABP_TRANSAKSI_ACCRUAL"), QStringLiteral("TIDAK"));
    open<Tfr_TransaksiAccrualABPBMHD>("Mfr_TransaksiAccrualABPBMHD", [&](Tfr_TransaksiAccrualABPBMHD& f) {
        compute(f);
        post(f, QDate(2024, 3, 31));
        EXPECT_EQ(accruals().size(), 1);
        EXPECT_EQ(journals("AAC"), QStringList());
        answers.nextQuestion(true);
        nextDate(QDate(2024, 3, 31));
        click(f, "bt_batal_transaksi");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Pembatalan Accrual BMHD ABP Telah Selesai !"));
    });
    EXPECT_EQ(accruals(), QStringList());
}

TEST_F(BorrowingMonthEnd, AGeneralLevelAccountStopsThePostingBeforeAnyRow)
{
    exec(QStringLiteral("UPDATE %1.abp_integrasi SET perk_bunga_yad = '2'").arg(DbName));
    open<Tfr_TransaksiAccrualABPBMHD>("Mfr_TransaksiAccrualABPBMHD", [&](Tfr_TransaksiAccrualABPBMHD& f) {
        compute(f);
        // The retry question after the refusal is answered No.
        post(f, QDate(2024, 3, 31));
        EXPECT_TRUE(answers.anyMessageContains(
            QStringLiteral("Definisi Kode Perkiraan BMHD ABP ada di Level General, Proses tidak dapat dilanjutkan !")));
    });
    EXPECT_EQ(accruals(), QStringList());
    EXPECT_EQ(journals("AAC"), QStringList());
}

TEST_F(BorrowingMonthEnd, AnOpenAccrualBlocksUntilARepaymentSettlesIt)
{
    // February's accrual of 1,000,000, never settled.
    exec(QStringLiteral("INSERT INTO %1.abptrans (abptrans_id, tgl_trans, no_rekening, my_kode_trans, kre_bunga, verifikasi, kode_kantor, tob) "
                        "VALUES (990001, '2024-02-29', %2, '400', 1000000, '1', '001', 'O')")
             .arg(DbName, q(kA)));
    ztest::openBooks();
    open<Tfr_TransaksiAccrualABPBMHD>("Mfr_TransaksiAccrualABPBMHD", [&](Tfr_TransaksiAccrualABPBMHD& f) {
        compute(f);  // the retry question after the refusal is answered No
        EXPECT_TRUE(answers.anyMessageContains(
            QStringLiteral("Jumlah Saldo Accrual BMHD ABP > 0, Harap Lakukan Proses Pengembalian Accrual BMHD ABP...! (") + kA + u')'));
        EXPECT_EQ(f.MyQAnggaranBYAD.rowCount(), 0);
    });
    // March's repayment pays 3,100,000 of interest: 1,000,000 settles the
    // accrual, in a "500" row naming the repayment.
    interbank::RepaymentSave r;
    r.no_rekening = kA;
    r.kode_trans = QStringLiteral("300");
    r.tob = QStringLiteral("T");
    r.kuitansi = QStringLiteral("ANG-03");
    r.keterangan = QStringLiteral("Angsuran Maret");
    r.verifikasi = QStringLiteral("1");
    r.userid = LoginUserId;
    r.kode_kantor = QStringLiteral("001");
    r.accrual = QStringLiteral("Y");
    r.settleAccrued = true;
    r.tgl_transaksi = QDate(2024, 3, 15);
    r.systemDate = QDate(2024, 3, 15);
    r.pokok = Amount::fromInt(400000);
    r.bunga = Amount::fromInt(3100000);
    QString error;
    ASSERT_TRUE(CommitScriptOnce(*MainConnection(), interbank::RepaymentScript(r), error)) << error.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', s.tgl_trans, s.kre_bunga, s.modul_id_source, s.trans_id_source = CAST(p.abptrans_id AS CHAR)) "
                                  "FROM %1.abptrans s JOIN %1.abptrans p ON p.my_kode_trans = '300' WHERE s.my_kode_trans = '500'")
                       .arg(DbName)),
              QStringList{QStringLiteral("2024-03-15 1000000.00 ABP 1")});
    open<Tfr_TransaksiAccrualABPBMHD>("Mfr_TransaksiAccrualABPBMHD", [&](Tfr_TransaksiAccrualABPBMHD& f) {
        compute(f);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Anggaran Penghitungan Accrual BMHD ABP Telah Selesai !"));
        ASSERT_EQ(f.MyQAnggaranBYAD.rowCount(), 1);
        // The grid shows March's settlement; April's accrual is unchanged.
        EXPECT_EQ(f.MyQAnggaranBYAD.amount(QStringLiteral("pengembalian_bmhd")), Amount::fromInt(1000000));
        EXPECT_EQ(f.MyQAnggaranBYAD.amount(QStringLiteral("tot_anggaran_bmhd")), Amount::fromInt(2200000));
    });
}

// March's accrual of 2,200,000; April's instalment is not paid, so April's
// run is refused for the open accrual; the repayment made in May settles
// the whole of it (not only the previous month's accruals, of which there
// are none), its journal takes the payable off instead of expensing the
// interest again, and May's run passes.
TEST_F(BorrowingMonthEnd, ARepaymentAMonthLateSettlesTheOpenAccrual)
{
    const auto computeOn = [&](Tfr_TransaksiAccrualABPBMHD& f, const QDate& s) {
        answers.nextQuestion(true);
        nextDate(s);
        click(f, "bt_proses_hitung");
    };
    open<Tfr_TransaksiAccrualABPBMHD>("Mfr_TransaksiAccrualABPBMHD", [&](Tfr_TransaksiAccrualABPBMHD& f) {
        compute(f);
        post(f, QDate(2024, 3, 31));
    });
    ASSERT_EQ(accruals(), QStringList{kA + QStringLiteral(" 2024-03-31 2200000.00 0.00 BMHD-03 001")});
    SystemDate = QDate(2024, 4, 30);
    open<Tfr_TransaksiAccrualABPBMHD>("Mfr_TransaksiAccrualABPBMHD", [&](Tfr_TransaksiAccrualABPBMHD& f) {
        computeOn(f, QDate(2024, 4, 30));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Jumlah Saldo Accrual BMHD ABP > 0")));
    });
    SystemDate = QDate(2024, 5, 10);
    interbank::RepaymentSave r;
    r.no_rekening = kA;
    r.kode_trans = QStringLiteral("300");
    r.tob = QStringLiteral("T");
    r.kuitansi = QStringLiteral("ANG-05");
    r.keterangan = QStringLiteral("Angsuran April");
    r.verifikasi = QStringLiteral("1");
    r.userid = LoginUserId;
    r.kode_kantor = QStringLiteral("001");
    r.accrual = QStringLiteral("Y");
    r.settleAccrued = true;
    r.tgl_transaksi = SystemDate;
    r.systemDate = SystemDate;
    r.pokok = Amount::fromInt(400000);
    r.bunga = Amount::fromInt(3100000);
    QString error;
    ASSERT_TRUE(CommitScriptOnce(*MainConnection(), interbank::RepaymentScript(r), error)) << error.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', my_kode_trans, tgl_trans, kre_bunga, bunga_bmhd) FROM %1.abptrans "
                                  "WHERE my_kode_trans IN ('300', '500') ORDER BY my_kode_trans")
                       .arg(DbName)),
              (QStringList{QStringLiteral("300 2024-05-10 3100000.00 2200000.00"), QStringLiteral("500 2024-05-10 2200000.00 0.00")}));
    // The payable is taken off; only the interest not accrued is expensed.
    const auto ledgerOf = [](const char* perk) {
        return value(QStringLiteral("SELECT SUM(d.debet - d.kredit) FROM %1.transaksi_detail d JOIN %1.transaksi_master m "
                                    "ON m.trans_id = d.master_id WHERE d.kode_perk = %2")
                         .arg(DbName, q(QString::fromLatin1(perk))));
    };
    EXPECT_EQ(ledgerOf("2200101"), QStringLiteral("0.00"));
    EXPECT_EQ(ledgerOf("5020101"), QStringLiteral("3100000.00"));  // 2,200,000 accrued in March, 900,000 now
    SystemDate = QDate(2024, 5, 31);
    open<Tfr_TransaksiAccrualABPBMHD>("Mfr_TransaksiAccrualABPBMHD", [&](Tfr_TransaksiAccrualABPBMHD& f) {
        answers.clear();
        computeOn(f, QDate(2024, 5, 31));
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Anggaran Penghitungan Accrual BMHD ABP Telah Selesai !"));
        EXPECT_EQ(f.MyQAnggaranBYAD.rowCount(), 1);
    });
}

TEST_F(BorrowingMonthEnd, TwoPostingsOfABranchAtOnceBookTheMonthOnce)
{
    QString workTable;
    open<Tfr_TransaksiAccrualABPBMHD>("Mfr_TransaksiAccrualABPBMHD", [&](Tfr_TransaksiAccrualABPBMHD& f) {
        compute(f);
        workTable = f.workTable();
        // Two users post the computed month at the same moment: both queue
        // behind the branch and month, the second then finds the rows.
        interbank::AccrualPosting p;
        p.cabang = QStringLiteral("001");
        p.workTable = workTable;
        p.verifikasi = QStringLiteral("1");
        p.userid = LoginUserId;
        p.order = QStringLiteral("no_rekening");
        p.tgl = QDate(2024, 3, 31);
        p.businessDate = SystemDate;
        p.integrationCodes = {QStringLiteral("59")};
        const QStringList script = interbank::AccrualPostingScript(p);
        zdb::SqlConnection& holder = ztest::testDb().other();
        ASSERT_TRUE(holder.startTransaction());
        ASSERT_TRUE(holder.run(QStringLiteral("INSERT INTO %1.abp_proses_kunci VALUES ('AAC', '001', '2024-03-01') "
                                              "ON DUPLICATE KEY UPDATE bulan = bulan")
                                   .arg(DbName)));
        QString errors[2];
        bool saved[2] = {false, false};
        std::vector<std::thread> runs;
        for (int i = 0; i < 2; ++i)
            runs.emplace_back([&, i] {
                zdb::SqlConnection c(QStringLiteral("bmhd_%1").arg(i));
                ztest::testDb().configure(c);
                if (!c.connect()) {
                    errors[i] = c.lastError().text();
                    return;
                }
                saved[i] = CommitScriptOnce(c, script, errors[i]);
            });
        for (int waited = 0; waited < 200; ++waited) {
            if (value(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE COMMAND = 'Query' "
                                     "AND INFO LIKE CONCAT('%sp_abp_proses', '_mulai(%')")) == u"2")
                break;
            QThread::msleep(25);
        }
        holder.commit();
        for (auto& t : runs)
            t.join();
        EXPECT_NE(saved[0], saved[1]) << errors[0].toStdString() << " / " << errors[1].toStdString();
        EXPECT_TRUE((errors[0] + errors[1]).contains(QStringLiteral("Proses Accrual BMHD ABP pada tanggal 31-03-2024 sudah dilakukan...!")));
    });
    EXPECT_EQ(accruals().size(), 1);
    EXPECT_EQ(journals("AAC").size(), 1);
}

namespace {

// A repayment of 100,000 principal of `rek` by a teller of `office`, saved
// as the repayment screen saves it (verified, so it journals itself) on a
// workstation that waits two seconds at most for a lock.
zdb::ScriptResult repayment(const QString& rek, const QString& office)
{
    interbank::RepaymentSave s;
    s.no_rekening = rek;
    s.kode_trans = QStringLiteral("301");
    s.tob = QStringLiteral("O");
    s.kuitansi = QStringLiteral("ANG-") + office;
    s.keterangan = QStringLiteral("Angsuran");
    s.verifikasi = QStringLiteral("1");
    s.userid = LoginUserId;
    s.kode_kantor = office;
    s.kode_perk_ob = QStringLiteral("1010101");
    s.accrual = QStringLiteral("T");
    s.tgl_transaksi = SystemDate;
    s.systemDate = SystemDate;
    s.pokok = Amount::fromInt(100000);
    return ztest::saveWaitingBriefly(QStringLiteral("teller") + office, interbank::RepaymentScript(s).join(QStringLiteral("\r\n")));
}

}  // namespace

// Goal: a branch's month-end runs of its borrowings hold no other branch's
// work: while the accrual (computed and posted as one save), its
// cancellation, the amortisation or its cancellation of branch 001 stands
// open, a teller of branch 010 repays a 010 borrowing at once and branch
// 010 runs the same step of its own at once; a teller of branch 001 paying
// a borrowing the accrual writes waits for it, and a second run of branch
// 001 waits for the first and is refused on its lock wait. Each step then
// commits, and the books agree.
// Method: each step's script in one transaction on a connection of its own,
// held before its journals are written or deleted, or with them written
// right before its commit; the other saves on connections that wait two
// seconds at most for a lock.
// The month-end saves of a branch for 31 March 2024 as the screens build
// them, each one script.
const QDate march(2024, 3, 31);
// The computation's and the posting's scripts of `branch` as one save, its
// work table a session table of the save's connection.
QString accrual(const QString& branch)
{
    const QString work = QStringLiteral("tmp_bmhd_abp_uji");
    QStringList script = interbank::AccrualComputationScript(
        branch, march, work, interbank::ComputeAccrual(branch, march, QDate(2024, 4, 1), QDate(2024, 4, 30), SystemDate));
    script.insert(1, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE %1 (%2);").arg(work, interbank::AccrualWorkTableColumns()));
    interbank::AccrualPosting p;
    p.cabang = branch;
    p.workTable = work;
    p.kuitansi = QStringLiteral("BMHD-03");
    p.verifikasi = QStringLiteral("1");
    p.userid = LoginUserId;
    p.order = QStringLiteral("no_rekening");
    p.tgl = march;
    p.businessDate = SystemDate;
    p.integrationCodes = {QStringLiteral("59")};
    script << interbank::AccrualPostingScript(p).mid(1);
    return script.join(QStringLiteral("\r\n"));
}
QString accrualCancel(const QString& branch)
{
    return interbank::AccrualCancelScript(branch, march, QString(), SystemDate).join(QStringLiteral("\r\n"));
}
QString amortisation(const QString& branch)
{
    return interbank::AmortisationRunScript(branch, march, interbank::ReadAmortisation(branch, march), LoginUserId)
        .join(QStringLiteral("\r\n"));
}
QString amortisationCancel(const QString& branch)
{
    return interbank::AmortisationCancelScript(branch, march).join(QStringLiteral("\r\n"));
}

TEST_F(BorrowingMonthEnd, AnotherBranchsTellerAndRunGoOnWhileTheRunIsOpen)
{
    const QString ten = QStringLiteral("010");
    const QString beforeJournals = QStringLiteral("Menulis jurnal");
    const QString journalsWritten = QStringLiteral("Commit");
    const struct {
        const char* step;
        std::function<QString(const QString&)> script;
        QString at;
        bool theirRun;  // branch 010 runs the step too
        bool ownWaits;  // a teller of branch 001 repaying kA waits for it
    } steps[] = {
        {"Accrual", accrual, beforeJournals, true, true},
        {"Batal accrual", accrualCancel, beforeJournals, true, false},
        {"Accrual lagi", accrual, journalsWritten, false, true},
        {"Amortisasi", amortisation, beforeJournals, true, false},
        {"Batal amortisasi", amortisationCancel, beforeJournals, true, false},
        {"Amortisasi lagi", amortisation, journalsWritten, false, false},
    };
    int theirs = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        const QString ours = s.script(QStringLiteral("001"));
        const QString theirRun = s.theirRun ? s.script(ten) : QString();
        ztest::HeldStep step(ztest::scriptInSteps(ours), s.at);
        ASSERT_TRUE(step.waitHeld()) << step.release().toStdString();
        const zdb::ScriptResult other = repayment(kOther, ten);
        EXPECT_TRUE(other.ok) << other.error.toStdString();
        theirs += other.ok;
        if (s.theirRun) {
            const zdb::ScriptResult run = ztest::saveWaitingBriefly(QStringLiteral("run010"), theirRun);
            EXPECT_TRUE(run.ok) << run.error.toStdString();
        }
        if (s.ownWaits) {
            const zdb::ScriptResult own = repayment(kA, QStringLiteral("001"));
            EXPECT_FALSE(own.ok);
            EXPECT_TRUE(own.error.contains(QStringLiteral("Lock wait timeout"))) << own.error.toStdString();
        }
        const zdb::ScriptResult second = ztest::saveWaitingBriefly(QStringLiteral("run001"), ours);
        EXPECT_FALSE(second.ok);
        EXPECT_TRUE(second.error.contains(QStringLiteral("Lock wait timeout"))) << second.error.toStdString();
        ASSERT_EQ(step.release(), QString());
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.abptrans WHERE no_rekening = '") + kOther
                        + QStringLiteral("' AND my_kode_trans = '300'")),
                  theirs);
        ztest::expectBooksAgree(QString::fromLatin1(s.step));
    }
    // Branch 001's month stands posted again, branch 010's was cancelled;
    // each repayment of branch 010 carries its journal.
    EXPECT_EQ(accruals(), QStringList{kA + QStringLiteral(" 2024-03-31 2200000.00 0.00 BMHD-03 001")});
    EXPECT_EQ(journals("AAC"), QStringList{QStringLiteral("001 5020101 D 2200000.00, 2200101 K 2200000.00")});
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT kode_kantor FROM %1.abp_amortisasi WHERE my_kode_trans = '200' ORDER BY 1").arg(DbName)),
              (QStringList{QStringLiteral("001"), QStringLiteral("002")}));
    EXPECT_EQ(journals("AMR").size(), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE modul_id_source = 'ABP' AND kode_jurnal = 'ABP' "
                                   "AND kode_kantor = '010'")),
              6);
}

// A branch's cancellation takes its own rows and journals of the date or
// month and nothing of another branch's month; posted again, the branch's
// month is what it was, and the books agree at every step.
TEST_F(BorrowingMonthEnd, ACancellationTakesOnlyItsBranchsMonthAndTheRedoBooksItAgain)
{
    const struct {
        const char* kind;
        QString (*run)(const QString&);
        QString (*cancel)(const QString&);
        QString rows;
    } kinds[] = {
        {"AAC", accrual, accrualCancel,
         QStringLiteral("SELECT CONCAT_WS(' ', kode_kantor, no_rekening, tgl_trans, kre_bunga) FROM %1.abptrans WHERE my_kode_trans = '400'")},
        {"AMR", amortisation, amortisationCancel,
         QStringLiteral("SELECT CONCAT_WS(' ', kode_kantor, no_rekening, batch_id, tgl_trans, provisi, administrasi, biaya_trans) "
                        "FROM %1.abp_amortisasi WHERE my_kode_trans = '200'")},
    };
    const auto sorted = [](QStringList l) {
        l.sort();
        return l;
    };
    const auto ofOffice = [](const QStringList& l, const QString& office) {
        return l.filter(QRegularExpression(QStringLiteral("^") + office + u' '));
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        const auto state = [&] { return sorted(rows(k.rows.arg(DbName))) + sorted(journals(k.kind)); };
        for (const QString branch : {QStringLiteral("001"), QStringLiteral("010")}) {
            const zdb::ScriptResult r = ztest::saveWaitingBriefly(QStringLiteral("run") + branch, k.run(branch));
            ASSERT_TRUE(r.ok) << r.error.toStdString();
        }
        const QStringList posted = state();
        ASSERT_FALSE(ofOffice(posted, QStringLiteral("010")).isEmpty());
        ASSERT_FALSE(ofOffice(posted, QStringLiteral("001")).isEmpty());
        zdb::ScriptResult r = ztest::saveWaitingBriefly(QStringLiteral("run001"), k.cancel(QStringLiteral("001")));
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(state(), ofOffice(posted, QStringLiteral("010")));
        ztest::expectBooksAgree(QStringLiteral("cancelled"));
        r = ztest::saveWaitingBriefly(QStringLiteral("run001"), k.run(QStringLiteral("001")));
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(state(), posted);
        ztest::expectBooksAgree(QStringLiteral("posted again"));
    }
}

class BorrowingAmortisation : public BorrowingTest {
protected:
    void run(Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima& f, const QDate& d)
    {
        answers.nextQuestion(true);  // "Jalankan Proses Amortisasi ..."
        nextDate(d);
        click(f, "bt_proses_transaksi");
    }
    static QStringList amortised()
    {
        return rows(QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, batch_id, tgl_trans, provisi, administrasi, biaya_trans) FROM %1.abp_amortisasi "
                                   "WHERE my_kode_trans = '200' ORDER BY no_rekening, batch_id")
                        .arg(DbName));
    }
};

TEST_F(BorrowingAmortisation, TheMonthsPortionsAreAmortisedOnceAndCancelled)
{
    // A second batch of the first borrowing, drawn in February.
    qint64 id = 950000;
    exec(QStringLiteral("INSERT INTO %1.abptrans (abptrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, batch_id, angsuran_ke, "
                        "kre_pokok, kre_bunga, kre_provisi, kre_adm, kre_biaya_trans, verifikasi, kode_kantor) VALUES (%2, '2024-03-25', %3, "
                        "'200', '200', 2, 1, 100000, 5000, 200, 100, 50, '1', '001')")
             .arg(DbName, QString::number(++id), q(kA)));
    exec(QStringLiteral("INSERT INTO %1.abp_amortisasi (tgl_trans, my_kode_trans, modul_id_source, no_rekening, batch_id, provisi, administrasi, "
                        "biaya_trans, kode_kantor) VALUES ('2024-02-25', '100', 'ABP', %2, 2, 2400, 1200, 600, '001')")
             .arg(DbName, q(kA)));
    open<Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima>(
        "Mfr_TransaksiAmortisasiProvisiPinjamanYgDiterima", [&](Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima& f) {
            // Branch 001's borrowings by batch; branch 010's are not listed.
            EXPECT_EQ(f.MyQAmortisasiProvisi.rowCount(), 4);
            EXPECT_EQ(f.total_provisi->text(), QStringLiteral("38,400.00"));
            run(f, QDate(2024, 3, 31));
            EXPECT_EQ(answers.messageTexts().last(),
                      QStringLiteral("Proses Amortisasi Provisi, Administrasi dan Biaya Transaksi ABP Pinjaman Telah Selesai !"));
            EXPECT_EQ(f.jml_provisi->text(), QStringLiteral("14,200.00"));
            run(f, QDate(2024, 3, 31));
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Amortisasi Provisi pada tanggal tersebut sudah dilakukan...!"));
        });
    // March's portions of each batch; the matured borrowing all it had
    // (12,000 / 6,000 / 3,000); the quality of a borrowing plays no part.
    EXPECT_EQ(amortised(), (QStringList{kA + QStringLiteral(" 1 2024-03-31 1000.00 500.00 250.00"),
                                        kA + QStringLiteral(" 2 2024-03-31 200.00 100.00 50.00"),
                                        kMatured + QStringLiteral(" 1 2024-03-31 12000.00 6000.00 3000.00"),
                                        kKL + QStringLiteral(" 1 2024-03-31 1000.00 500.00 250.00")}));
    const QStringList vouchers = journals("AMR");
    ASSERT_EQ(vouchers.size(), 4);
    EXPECT_EQ(vouchers.first(), QStringLiteral("001 5030101 D 1000.00, 5030102 D 500.00, 5030103 D 250.00, 1700101 K 1000.00, 1700102 K 500.00, "
                                               "1700103 K 250.00"));
    open<Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima>(
        "Mfr_TransaksiAmortisasiProvisiPinjamanYgDiterima", [&](Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima& f) {
            answers.nextQuestion(true);
            nextDate(QDate(2024, 3, 31));
            click(f, "bt_batal_transaksi");
        });
    EXPECT_EQ(amortised(), QStringList());
    EXPECT_EQ(journals("AMR"), QStringList());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE kode_jurnal <> 'SA'")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_detail d LEFT JOIN %1.transaksi_master m ON m.trans_id = d.master_id "
                                   "WHERE m.trans_id IS NULL OR m.kode_jurnal <> 'SA'")), 0);
}

TEST_F(BorrowingAmortisation, AMaturedBorrowingHasNothingLeftTheMonthAfter)
{
    SystemDate = QDate(2024, 4, 15);
    open<Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima>(
        "Mfr_TransaksiAmortisasiProvisiPinjamanYgDiterima", [&](Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima& f) {
            run(f, QDate(2024, 3, 31));
            run(f, QDate(2024, 4, 30));
        });
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.abp_amortisasi WHERE no_rekening = '") + kMatured
                    + QStringLiteral("' AND my_kode_trans = '200'")),
              1);
    // Nothing of any kind went below 0.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM (SELECT no_rekening, batch_id, SUM(IF(my_kode_trans='100',1,-1)*provisi) p, "
                                   "SUM(IF(my_kode_trans='100',1,-1)*administrasi) a, SUM(IF(my_kode_trans='100',1,-1)*biaya_trans) b "
                                   "FROM %1.abp_amortisasi GROUP BY no_rekening, batch_id HAVING p < 0 OR a < 0 OR b < 0) x")),
              0);
}

// The run checks the accounts of the costs its rows post, and only those:
// with no administration cost anywhere a blank administration expense
// account stops nothing; once a later row has one, the run is refused
// naming that account, and none of its rows or journals remain.
TEST_F(BorrowingAmortisation, OnlyTheAccountsOfTheCostsPostedAreChecked)
{
    exec(QStringLiteral("UPDATE %1.abp_integrasi SET perk_adm_biaya = ''").arg(DbName));
    exec(QStringLiteral("UPDATE %1.abp_amortisasi SET administrasi = 0").arg(DbName));
    exec(QStringLiteral("UPDATE %1.abptrans SET kre_adm = 0").arg(DbName));
    struct Case {
        const char* name;
        int admOfMatured;  // administration left on the matured borrowing, the second of the run's rows
        int rows;
        const char* refusal;
    };
    const Case cases[] = {
        {"no administration cost", 0, 3, nullptr},
        {"one later row with administration cost", 6000, 0,
         "Kode Perkiraan Administrasi Biaya integrasi 59 belum didefinisikan, Proses tidak dapat dilanjutkan !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM %1.abp_amortisasi WHERE my_kode_trans = '200'").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.transaksi_master WHERE kode_jurnal <> 'SA'").arg(DbName));
        exec(QStringLiteral("UPDATE %1.abp_amortisasi SET administrasi = %2 WHERE no_rekening = %3")
                 .arg(DbName, QString::number(c.admOfMatured), q(kMatured)));
        answers.clear();
        open<Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima>(
            "Mfr_TransaksiAmortisasiProvisiPinjamanYgDiterima",
            [&](Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima& f) { run(f, QDate(2024, 3, 31)); });
        if (c.refusal)
            EXPECT_TRUE(answers.anyMessageContains(QString::fromLatin1(c.refusal)));
        EXPECT_EQ(amortised().size(), c.rows);
        EXPECT_EQ(journals("AMR").size(), c.rows);
    }
}

TEST_F(BorrowingAmortisation, ALostReplyBooksTheRunOnce)
{
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    open<Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima>(
        "Mfr_TransaksiAmortisasiProvisiPinjamanYgDiterima", [&](Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima& f) {
            proxy.loseNext(QStringLiteral("sp_abp_proses_mulai"), ztest::FaultProxy::Loss::Reply);
            run(f, QDate(2024, 3, 31));
            EXPECT_EQ(proxy.losses(), 1);
        });
    EXPECT_EQ(amortised().size(), 3);
    EXPECT_EQ(journals("AMR").size(), 3);
}

}  // namespace monthendtest
