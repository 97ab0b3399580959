// Goal: the effective-interest computation of a loan is stored as one
// master row and its table, added through the entry dialog or for a branch
// at once; a computation is stored once whatever happens to the reply, a
// batch takes each loan once (also two batches at once), a deleted
// computation goes with its table under the row's lock, and the effective
// rate of flat loans is stored once per loan.
//
// The running loan of the fixture (001.K00001): 3,000,000 at 12 % flat
// over 3 months, disbursed on 15 February 2024, three bills of 1,000,000
// principal and 30,000 interest; business date 15 March 2024.

#include "core/Locks.h"
#include "loan/EntryEIR.h"
#include "loan/MasterDataEIR.h"
#include "tests/loan/LoanHeldElsewhere.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/loan/LoanScreenSupport.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ProxiedMainConnection.h"

namespace mastereir {

using namespace loanmoney;
using loantest::click;

const QString kBranch10Loan = QStringLiteral("010.K00010");

class MasterEir : public LoanMoneyTest {
protected:
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        for (const char* table : {"master_eir", "kre_jadwal_eir", "list_update_suku_bunga_vs", "kre_nominatif", "daftar_dblock"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
        for (const char* who : {"tel1", "tel2"})
            ledgertest::grant(who, "fr_MasterDataEIR");
    }
    void plantBank() override
    {
        LoanMoneyTest::plantBank();
        // Deferred at disbursement: provision 30,000, administration 15,000
        // plus 5,000, transaction cost 10,000.
        exec(QStringLiteral("INSERT INTO %1.kre_accru_kyd (no_rekening, tgl_trans, my_kode_trans, provisi, adm_lainnya, adm_lainnya1, "
                            "biaya) VALUES (%2, '2024-02-15', '100', 30000, 15000, 5000, 10000)")
                 .arg(DbName, q(kRunningLoan)));
    }

    // A running loan of another branch, disbursed and billed like the
    // fixture's.
    static void branch10Loan()
    {
        LoanRow l = runningLoan();
        l.no_rekening = kBranch10Loan;
        l.kode_kantor = QStringLiteral("010");
        insertLoan(l);
        insertBills(l);
        disburseDirectly(l);
    }
    // The month-end snapshot of February listing the loans.
    static void snapshot(const QStringList& accounts)
    {
        for (const QString& a : accounts)
            exec(QStringLiteral("INSERT INTO %1.kre_nominatif (tgl_laporan, no_rekening, kode_kantor, baki_debet) SELECT "
                                "'2024-02-29', no_rekening, kode_kantor, saldo_akhir FROM %1.kredit WHERE no_rekening=%2")
                     .arg(DbName, q(a)));
    }
    static QString count(const QString& table, const QString& where = QStringLiteral("1"))
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1.%2 WHERE %3").arg(DbName, table, where));
    }
    static bool tableExists(const QString& qualified)
    {
        const QStringList parts = qualified.split(u'.');
        return value(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema=%1 AND table_name=%2")
                         .arg(q(parts.value(0)), q(parts.value(1))))
               == u"1";
    }

    // The next dialog is the entry: `fill` runs on it once shown.
    void entry(const std::function<void(Tfr_EntryEIR&)>& fill)
    {
        answers.nextModal([fill](QDialog& dialog) {
            auto& d = static_cast<Tfr_EntryEIR&>(dialog);
            dialog.show();
            fill(d);
            if (d.isVisible())
                d.reject();
            return d.result();
        });
    }
    // Types the running loan, computes and saves.
    void computeAndSave(const QString& account = kRunningLoan)
    {
        entry([this, account](Tfr_EntryEIR& d) {
            loantest::type(d, "no_rekening", account);
            click(d, "bt_proses");
            click(d, "bt_simpan");
        });
    }
};

// Insert: the account load, the refusal before a computation, the table,
// and the master row with its table once the dialog closes; the dialog's
// work table goes with it.
TEST_F(MasterEir, InsertStoresTheComputationWithItsTable)
{
    QString workTable;
    int tableRows = 0;
    savtest::runFromMenu<Tfr_MasterDataEIR>(answers, "Mfr_MasterDataEIR", [&](Tfr_MasterDataEIR& f) {
        entry([&](Tfr_EntryEIR& d) {
            workTable = EirWorkTable;
            EXPECT_TRUE(tableExists(workTable));
            loantest::type(d, "no_rekening", QStringLiteral("001.NONE"));
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("No Rekening tersebut tidak ada"));
            loantest::type(d, "no_rekening", kRunningLoan);
            EXPECT_EQ(d.provisi->text(), QStringLiteral("30,000.00"));
            EXPECT_EQ(d.adm->text(), QStringLiteral("20,000.00"));
            EXPECT_EQ(d.biaya_transaksi->text(), QStringLiteral("10,000.00"));
            EXPECT_EQ(d.cb_typesukubunga->currentText(), QStringLiteral("FLAT"));
            // Three payments of 1,030,000 repay 3,000,000 at 17.911544 % a year.
            EXPECT_NEAR(d.eic().value_or(0), 17.911544, 1e-5);
            EXPECT_EQ(d.LabelPeriode->text(), QStringLiteral("Dihitung Pada Periode: Maret - 2024"));
            answers.clear();
            click(d, "bt_simpan");
            EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("EIR Amortization, Masih kosong...!")});
            EXPECT_EQ(d.PageControl1->currentIndex(), 1);
            click(d, "bt_proses");
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses EIR Berhasil...!"));
            tableRows = d.MyQJadwalEir.rowCount();
            EXPECT_GT(tableRows, 1);
            EXPECT_EQ(Amount::fromText(d.unamort_total->text()),
                      Amount::fromText(d.unamort_fee->text()) - Amount::fromText(d.unamort_cost->text()));
            click(d, "bt_simpan");
        });
        click(f, "bt_insert");
        ASSERT_EQ(f.MyQEIR.rowCount(), 1);
        EXPECT_EQ(f.MyQEIR.text(QStringLiteral("no_rekening")), kRunningLoan);
    });
    EXPECT_FALSE(tableExists(workTable));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(tgl, ' ', tgl_perhitungan, ' ', provisi, ' ', adm, ' ', biaya, ' ', suku_bunga, ' ', "
                                   "ROUND(eic, 4), ' ', create_by) FROM %1.master_eir")
                        .arg(DbName)),
              QStringLiteral("2024-03-15 2024-03-15 30000.00 20000.00 10000.00 12.0000000 17.9115 ") + LoginUserId);
    const QString id = value(QStringLiteral("SELECT id FROM %1.master_eir").arg(DbName));
    EXPECT_EQ(count(QStringLiteral("kre_jadwal_eir"), QStringLiteral("master_id_eir=") + id), QString::number(tableRows));
    EXPECT_EQ(count(QStringLiteral("kre_jadwal_eir")), QString::number(tableRows));
}

// Batal after a change asks first; No keeps the dialog; nothing is stored.
TEST_F(MasterEir, AnAbandonedEntryStoresNothing)
{
    savtest::runFromMenu<Tfr_MasterDataEIR>(answers, "Mfr_MasterDataEIR", [&](Tfr_MasterDataEIR& f) {
        entry([&](Tfr_EntryEIR& d) {
            loantest::type(d, "no_rekening", kRunningLoan);
            click(d, "bt_proses");
            loantest::type(d, "suku_bunga_kontraktual_efektif", QStringLiteral("18"));
            answers.clear();
            answers.nextQuestion(false);
            click(d, "bt_batal");
            EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Batalkan Perubahan Data ?")});
            EXPECT_TRUE(d.isVisible());
            answers.nextQuestion(true);
            click(d, "bt_batal");
            EXPECT_FALSE(d.isVisible());
        });
        click(f, "bt_insert");
    });
    EXPECT_EQ(count(QStringLiteral("master_eir")), QStringLiteral("0"));
    EXPECT_EQ(count(QStringLiteral("kre_jadwal_eir")), QStringLiteral("0"));
}

// The reply to the save is lost: the computation is stored once and said so.
TEST_F(MasterEir, ALostReplyStoresOnce)
{
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    savtest::runFromMenu<Tfr_MasterDataEIR>(answers, "Mfr_MasterDataEIR", [&](Tfr_MasterDataEIR& f) {
        entry([&](Tfr_EntryEIR& d) {
            loantest::type(d, "no_rekening", kRunningLoan);
            click(d, "bt_proses");
            proxy.loseNext(QStringLiteral("INSERT INTO %1.master_eir").arg(DbName), ztest::FaultProxy::Loss::Reply);
            click(d, "bt_simpan");
        });
        click(f, "bt_insert");
        EXPECT_EQ(proxy.losses(), 1);
        EXPECT_EQ(f.MyQEIR.rowCount(), 1);
    });
    EXPECT_EQ(count(QStringLiteral("master_eir")), QStringLiteral("1"));
    const QString id = value(QStringLiteral("SELECT id FROM %1.master_eir").arg(DbName));
    EXPECT_EQ(count(QStringLiteral("kre_jadwal_eir")), count(QStringLiteral("kre_jadwal_eir"), QStringLiteral("master_id_eir=") + id));
    EXPECT_NE(count(QStringLiteral("kre_jadwal_eir")), QStringLiteral("0"));
}

// Edit opens at the stored period, rewrites the row and replaces its table
// under the same id; Delete waits for another user's lock of the row and
// then removes the row and its table together.
TEST_F(MasterEir, EditRewritesAndDeleteRemovesUnderTheRowsLock)
{
    savtest::runFromMenu<Tfr_MasterDataEIR>(answers, "Mfr_MasterDataEIR", [&](Tfr_MasterDataEIR& f) {
        computeAndSave();
        click(f, "bt_insert");
        ASSERT_EQ(f.MyQEIR.rowCount(), 1);
        const QString id = f.MyQEIR.text(QStringLiteral("id"));
        const QString rowsBefore = count(QStringLiteral("kre_jadwal_eir"));
        exec(QStringLiteral("UPDATE %1.master_eir SET tgl_perhitungan='2024-02-29'").arg(DbName));
        entry([&](Tfr_EntryEIR& d) {
            EXPECT_EQ(d.no_rekening->text(), kRunningLoan);
            EXPECT_EQ(d.tgl_periode->date(), QDate(2024, 2, 29));
            EXPECT_EQ(d.MyQJadwalEir.rowCount(), rowsBefore.toInt());
            d.tgl_periode->setDate(QDate(2024, 4, 30));
            click(d, "bt_proses");
            click(d, "bt_simpan");
        });
        click(f, "bt_edit");
        EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(id, ' ', tgl_perhitungan) FROM %1.master_eir").arg(DbName)),
                  id + QStringLiteral(" 2024-04-30"));
        EXPECT_EQ(count(QStringLiteral("kre_jadwal_eir")), rowsBefore);
        EXPECT_EQ(count(QStringLiteral("kre_jadwal_eir"), QStringLiteral("master_id_eir=") + id), rowsBefore);

        // Another user holds the row: he is named and nothing goes.
        LockSession other{&ztest::testDb().other(), DbAcc, QStringLiteral("721"), SystemDate};
        ASSERT_EQ(TakeRecordLock(other, QStringLiteral("EIR") + id, QDateTime::currentDateTime()), LockTake::Taken);
        answers.clear();
        click(f, "bt_delete");
        ASSERT_EQ(answers.messageTexts().size(), 1);
        EXPECT_TRUE(answers.messageTexts().first().startsWith(QStringLiteral("User SUPERVISOR KREDIT sedang mengakses")))
            << answers.messageTexts().first().toStdString();
        EXPECT_EQ(count(QStringLiteral("master_eir")), QStringLiteral("1"));
        exec(QStringLiteral("DELETE FROM %1.daftar_dblock").arg(DbAcc));

        // No keeps it; Yes removes the row and its table.
        answers.nextQuestion(false);
        click(f, "bt_delete");
        EXPECT_EQ(count(QStringLiteral("master_eir")), QStringLiteral("1"));
        answers.nextQuestion(true);
        click(f, "bt_delete");
        EXPECT_EQ(count(QStringLiteral("master_eir")), QStringLiteral("0"));
        EXPECT_EQ(count(QStringLiteral("kre_jadwal_eir")), QStringLiteral("0"));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE status='Y'").arg(DbAcc)), QStringLiteral("0"));
        answers.clear();
        click(f, "bt_edit");
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Data Masih Kosong !")});
    });
}

// The batch: the office field picks the branch ("*" all, empty none);
// paid-off, written-off and foreclosed loans and loans that have a row are
// left; a second run finds nothing.
TEST_F(MasterEir, TheBatchTakesEachEligibleLoanOnce)
{
    branch10Loan();
    LoanRow paid = runningLoan();
    paid.no_rekening = QStringLiteral("001.K00003");
    insertLoan(paid);
    insertBills(paid);
    disburseDirectly(paid);
    exec(QStringLiteral("UPDATE %1.kredit SET tgl_lunas='2024-03-01' WHERE no_rekening='001.K00003'").arg(DbName));
    LoanRow writtenOff = paid;
    writtenOff.no_rekening = QStringLiteral("001.K00004");
    insertLoan(writtenOff);
    insertBills(writtenOff);
    disburseDirectly(writtenOff);
    exec(QStringLiteral("UPDATE %1.kredit SET debius=1 WHERE no_rekening='001.K00004'").arg(DbName));
    snapshot({kRunningLoan, kBranch10Loan, paid.no_rekening, writtenOff.no_rekening});
    // The loans planted for this test are the ledger's opening too.
    ztest::openBooks();

    savtest::runFromMenu<Tfr_MasterDataEIR>(answers, "Mfr_MasterDataEIR", [&](Tfr_MasterDataEIR& f) {
        struct Run {
            const char* office;
            const char* message;
            QStringList stored;
        };
        const Run runs[] = {
            {"", "Maaf, Tidak ada data...!", {}},
            {"001", "Proses Selesai...", {kRunningLoan}},
            {"001", "Maaf, Tidak ada data...!", {kRunningLoan}},
            {"*", "Proses Selesai...", {kRunningLoan, kBranch10Loan}},
            {"*", "Maaf, Tidak ada data...!", {kRunningLoan, kBranch10Loan}},
        };
        for (const Run& r : runs) {
            f.kode_kantor->setText(QString::fromLatin1(r.office));
            answers.clear();
            answers.nextQuestion(true);
            click(f, "bt_proses_all");
            EXPECT_EQ(answers.messageTexts().last(), QString::fromLatin1(r.message)) << r.office;
            EXPECT_EQ(rows(QStringLiteral("SELECT no_rekening FROM %1.master_eir ORDER BY no_rekening").arg(DbName)), r.stored)
                << r.office;
        }
        EXPECT_FALSE(f.ProgressBar1->isVisible());
    });
    // Each row has its own table; the batch's numbers are the loan's own.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.master_eir m WHERE NOT EXISTS (SELECT 1 FROM %1.kre_jadwal_eir j "
                                   "WHERE j.master_id_eir = m.id AND j.no_rekening = m.no_rekening)")
                        .arg(DbName)),
              QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(provisi, ' ', adm, ' ', biaya, ' ', tgl_perhitungan) FROM %1.master_eir "
                                   "WHERE no_rekening=%2")
                        .arg(DbName, q(kRunningLoan))),
              QStringLiteral("30000.00 20000.00 10000.00 2024-03-15"));
}

// Two runs of one branch: while one holds the branch, the other is refused
// and writes nothing; a loan that got its row meanwhile is not taken again.
TEST_F(MasterEir, TwoRunsOfABranchStoreOnce)
{
    snapshot({kRunningLoan});
    zdb::SqlConnection& other = ztest::testDb().other();
    ASSERT_TRUE(other.run(QStringLiteral("DO GET_LOCK('%1.PROSES_ALL_EIR.001', 0)").arg(DbName)));
    savtest::runFromMenu<Tfr_MasterDataEIR>(answers, "Mfr_MasterDataEIR", [&](Tfr_MasterDataEIR& f) {
        f.kode_kantor->setText(QStringLiteral("001"));
        answers.clear();
        answers.nextQuestion(true);
        click(f, "bt_proses_all");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Proses All EIR kantor 001 sedang dijalankan oleh terminal lain...!"));
        EXPECT_EQ(count(QStringLiteral("master_eir")), QStringLiteral("0"));
        ASSERT_TRUE(other.run(QStringLiteral("DO RELEASE_LOCK('%1.PROSES_ALL_EIR.001')").arg(DbName)));

        // Another workstation stores the loan after this run has listed it
        // and before its turn: holding the loan, it commits a little later,
        // and this run, waiting on the loan, finds it done.
        std::thread workstation([] {
            zdb::SqlConnection c(QStringLiteral("eirWorkstation"));
            ztest::testDb().configure(c);
            if (!c.connect())
                return;
            c.run(QStringLiteral("START TRANSACTION"));
            c.run(QStringLiteral("SELECT * FROM %1.kredit WHERE no_rekening='001.K00001' FOR UPDATE").arg(DbName));
            c.run(QStringLiteral("INSERT INTO %1.master_eir (no_rekening, tgl_perhitungan) VALUES ('001.K00001', '2024-03-15')")
                      .arg(DbName));
            QThread::msleep(800);
            c.run(QStringLiteral("COMMIT"));
            c.disconnect();
        });
        QThread::msleep(200);
        answers.clear();
        answers.nextQuestion(true);
        click(f, "bt_proses_all");
        workstation.join();
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Selesai..."));
    });
    EXPECT_EQ(count(QStringLiteral("master_eir")), QStringLiteral("1"));
}

// A workstation holds the loan when its turn comes and changes it (the
// deferred provision raised, the last bill's interest corrected): the batch
// waits for it and computes the loan as it was left, not as it was listed.
TEST_F(MasterEir, TheBatchComputesALoanAsItIsAtItsTurn)
{
    snapshot({kRunningLoan});
    savtest::runFromMenu<Tfr_MasterDataEIR>(answers, "Mfr_MasterDataEIR", [&](Tfr_MasterDataEIR& f) {
        f.kode_kantor->setText(QStringLiteral("001"));
        ztest::expectBooksFault({QStringLiteral("sub-ledger 001 2030101 deferred loan fees (provisi): ledger -30,000.00 sub-ledger -45,000.00")},
                                QStringLiteral("the other workstation raises the deferred provision by editing its row, without a journal"));
        loantest::LoanHeldElsewhere workstation(
            kRunningLoan,
            {QStringLiteral("UPDATE %1.kre_accru_kyd SET provisi=45000 WHERE no_rekening=%2 AND my_kode_trans='100'").arg(DbName, q(kRunningLoan)),
             QStringLiteral("UPDATE %1.kretrans SET bunga=45000 WHERE no_rekening=%2 AND my_kode_trans='200' AND angsuran_ke=3")
                 .arg(DbName, q(kRunningLoan))});
        answers.nextQuestion(true);
        click(f, "bt_proses_all");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Selesai..."));
    });
    EXPECT_EQ(value(QStringLiteral("SELECT provisi FROM %1.master_eir").arg(DbName)), QStringLiteral("45000.00"));
    EXPECT_EQ(value(QStringLiteral("SELECT bunga FROM %1.kre_jadwal_eir WHERE angke=3").arg(DbName)), QStringLiteral("45000.00"));
}

// The batch's save reply is lost: the loan ends with one row, and a new run
// does not add a second.
TEST_F(MasterEir, ABatchWhoseReplyIsLostStoresOnce)
{
    snapshot({kRunningLoan});
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    savtest::runFromMenu<Tfr_MasterDataEIR>(answers, "Mfr_MasterDataEIR", [&](Tfr_MasterDataEIR& f) {
        f.kode_kantor->setText(QStringLiteral("001"));
        proxy.loseNext(QStringLiteral("INSERT INTO %1.master_eir").arg(DbName), ztest::FaultProxy::Loss::Reply);
        answers.nextQuestion(true);
        click(f, "bt_proses_all");
        EXPECT_EQ(proxy.losses(), 1);
        answers.nextQuestion(true);
        click(f, "bt_proses_all");
    });
    EXPECT_EQ(count(QStringLiteral("master_eir")), QStringLiteral("1"));
    const QString id = value(QStringLiteral("SELECT id FROM %1.master_eir").arg(DbName));
    EXPECT_EQ(count(QStringLiteral("kre_jadwal_eir")), count(QStringLiteral("kre_jadwal_eir"), QStringLiteral("master_id_eir=") + id));
}

// The rate update: a flat monthly loan gets its effective rate, a weekly
// loan its contract rate, a loan of another unit is listed unchanged; each
// is listed with its old rate, and a second run finds nothing.
TEST_F(MasterEir, TheRateUpdateStoresEachLoanOnce)
{
    LoanRow weekly = runningLoan();
    weekly.no_rekening = QStringLiteral("001.K00005");
    insertLoan(weekly);
    disburseDirectly(weekly);
    exec(QStringLiteral("UPDATE %1.kredit SET satuan_waktu_angsuran='M' WHERE no_rekening='001.K00005'").arg(DbName));
    LoanRow yearly = weekly;
    yearly.no_rekening = QStringLiteral("001.K00006");
    insertLoan(yearly);
    disburseDirectly(yearly);
    exec(QStringLiteral("UPDATE %1.kredit SET satuan_waktu_angsuran='T' WHERE no_rekening='001.K00006'").arg(DbName));
    ztest::openBooks();
    savtest::runFromMenu<Tfr_MasterDataEIR>(answers, "Mfr_MasterDataEIR", [&](Tfr_MasterDataEIR& f) {
        answers.clear();
        click(f, "bt_update_vs");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Selesai..."));
        answers.clear();
        click(f, "bt_update_vs");
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, Tidak ada data...!")});
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(k.no_rekening, ' ', ROUND(k.suku_bunga_vs, 4), ' ', l.suku_bunga_lama) FROM "
                                  "%1.kredit k JOIN %1.list_update_suku_bunga_vs l ON l.no_rekening = k.no_rekening "
                                  "ORDER BY k.no_rekening")
                       .arg(DbName)),
              (QStringList{QStringLiteral("001.K00001 17.9115 0.0000000"), QStringLiteral("001.K00005 12.0000 0.0000000"),
                           QStringLiteral("001.K00006 0.0000 0.0000000")}));
}

// The search: a text of one to three characters does not filter, the fourth
// does; LIKE's wildcards stand for themselves; the period picks the rows.
TEST_F(MasterEir, TheSearchAndThePeriod)
{
    exec(QStringLiteral("INSERT INTO %1.master_eir (tgl, tgl_perhitungan, no_rekening) VALUES ('2024-03-15', '2024-03-15', "
                        "'001.K00001'), ('2024-03-15', '2024-03-15', '001.K00002'), ('2024-01-31', '2024-01-31', '001.K00009')")
             .arg(DbName));
    savtest::runFromMenu<Tfr_MasterDataEIR>(answers, "Mfr_MasterDataEIR", [&](Tfr_MasterDataEIR& f) {
        EXPECT_EQ(f.MyQEIR.rowCount(), 2);
        f.Edit1->setText(QStringLiteral("0001"));
        EXPECT_EQ(f.MyQEIR.rowCount(), 1);
        // Three characters do not search while typed; the button does.
        f.Edit1->setText(QStringLiteral("K00"));
        EXPECT_EQ(f.MyQEIR.rowCount(), 1);
        click(f, "bt_search");
        EXPECT_EQ(f.MyQEIR.rowCount(), 2);
        for (const char* literal : {"K%01", "K_0001"}) {
            f.Edit1->setText(QString::fromLatin1(literal));
            EXPECT_EQ(f.MyQEIR.rowCount(), 0) << literal;
        }
        f.Edit1->clear();
        f.PeriodeTgl->setDate(QDate(2024, 1, 31));
        EXPECT_EQ(f.MyQEIR.rowCount(), 1);
    });
}

}  // namespace mastereir
