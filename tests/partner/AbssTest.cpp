// Goal: the asset-buying programme against the server, as the staff use it:
// selection, sending and return move each loan once whatever two users do
// at the same moment; the loan-sale files and the workbook read back as the
// buyer gets them; the sale posts once (a lost reply, two users, a loan of
// another branch), balanced, and the buyer's rejects leave the programme.

#include "tests/partner/AbssFixture.h"
#include "tests/support/ScreenShape.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ProxiedMainConnection.h"
#include "tests/support/LoanRace.h"

#include "loan/CancellationStore.h"

#include "core/FormPreview.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlScript.h"
#include "core/WuxosoftVAR.h"
#include "partner/EarlyTerminationABSS.h"
#include "partner/rules/AbssRules.h"
#include "platform/grid/DataGrid.h"
#include "platform/sheet/XlsxReader.h"
#include "tests/platform/PdfText.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QScopeGuard>

namespace absstest {
namespace {

namespace rules = partner::rules;

QString refno(const QString& account) { return QStringLiteral("50606") + account; }

QStringList fileLines(const QString& folder, const QString& name)
{
    QFile f(QDir(folder).filePath(name));
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no file " << name.toStdString();
        return {};
    }
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n")) << name.toStdString();
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

class Abss : public AbssTest {};

// Selection attaches every chosen loan to its own run, with one customer
// row for two loans of one customer; the loan-sale files of the selection
// carry them as the buyer reads them.
TEST_F(Abss, SelectionBuildsTheBuyerRowsAndTheirFiles)
{
    selectLoans({kLoanA, kLoanB, kLoanC});
    for (const QString& account : {kLoanA, kLoanB, kLoanC})
        EXPECT_EQ(stateOf(account), 3) << account.toStdString();
    EXPECT_EQ(stateOf(kLoanD), 0);
    const QString run = value(QStringLiteral("SELECT MAX(id_abss) FROM $DB.abss_master"));
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT id_abss FROM $DB.abss_loan")), QStringList{run});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.abss_cif")), QStringLiteral("2"));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(period, '|', principal, '|', principalpaid, '|', paidsts) FROM $DB.abss_loan_schedule "
                                  "WHERE refno = %1 ORDER BY period").arg(q(refno(kLoanA)))),
              (QStringList{QStringLiteral("1|4000000|4000000|1"), QStringLiteral("2|4000000|0|0"), QStringLiteral("3|4000000|0|0")}));

    QString folder;
    runFromMenu<Tfr_pemilihan_kredit_ABSS>("Mfr_pemilihan_kredit_ABSS", [&](Tfr_pemilihan_kredit_ABSS& f) {
        answers.nextQuestion(true);
        f.btn_ExportClick();
        folder = f.LastExportFolder();
        const QString batch = f.AbssBatchName();
        ASSERT_FALSE(folder.isEmpty());
        const QStringList cif = fileLines(folder, QStringLiteral("cif") + batch + QStringLiteral(".txt"));
        ASSERT_EQ(cif.size(), 3);
        // Two loans of BUDI: two identical lines.
        EXPECT_EQ(cif.count(cif.filter(QStringLiteral("50606C1|C1|")).value(0)), 2);
        EXPECT_TRUE(cif.filter(QStringLiteral("50606C1|")).value(0).startsWith(
            QStringLiteral("50606C1|C1|I|BUDI|BUDI|| JL  MAWAR  5 |||||GARUT|")));
        const QStringList loan = fileLines(folder, QStringLiteral("loan") + batch + QStringLiteral(".txt"));
        ASSERT_EQ(loan.size(), 3);
        EXPECT_TRUE(loan.contains(QStringLiteral("50606C1|5060600101000001|12000000|8000000|3|B|100|12.5|4125000|2024-02-15||||||001"
                                                 "|||||||||||12.5|2024-01-15")))
            << loan.join(u'\n').toStdString();
        const QStringList collateral = fileLines(folder, QStringLiteral("collateral") + batch + QStringLiteral(".txt"));
        EXPECT_EQ(collateral.size(), 1);
        EXPECT_TRUE(collateral.value(0).startsWith(QStringLiteral("5060600101000001||HONDA||AG-ABSS-1"))) << collateral.value(0).toStdString();
        EXPECT_EQ(fileLines(folder, QStringLiteral("loan_schedule") + batch + QStringLiteral(".txt")).size(), 9);
        EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Proses Export Berhasil")));
    });
    // Selection never stamps a batch.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.abss_master WHERE batch IS NOT NULL AND batch <> ''")), QStringLiteral("0"));
    QDir(folder).removeRecursively();
}

// The program restored (after being minimised) while loans are ticked: the
// list keeps every office's loans, the ticks and their total, and the loans
// ticked are the ones selected.
TEST_F(Abss, RestoredWhileLoansAreTickedItKeepsThem)
{
    selectLoans({kLoanA, kLoanC}, {}, [](Tfr_pemilihan_kredit_ABSS& f) {
        const int listed = f.MyQDataVXR.rowCount();
        const QString total = f.lbl_total_terpilih->text();
        ASSERT_EQ(f.DBGridEh1->selectionModel()->selectedRows().size(), 2);
        ASSERT_NE(total, QStringLiteral("Total Baki Debet Terpilih : 0"));
        ztest::restoreAfterMinimising(f);
        EXPECT_EQ(f.MyQDataVXR.rowCount(), listed);
        EXPECT_EQ(f.DBGridEh1->selectionModel()->selectedRows().size(), 2);
        EXPECT_EQ(f.lbl_total_terpilih->text(), total);
    });
    EXPECT_EQ(stateOf(kLoanA), 3);
    EXPECT_EQ(stateOf(kLoanC), 3);
    EXPECT_EQ(stateOf(kLoanB), 0);
    EXPECT_EQ(stateOf(kLoanD), 0);
}

// Of two users selecting one loan at the same moment one selects it; the
// other is told and adds nothing.
TEST_F(Abss, TwoUsersSelectingOneLoanSelectItOnce)
{
    exec(QStringLiteral("INSERT INTO $DB.abss_master (tgl_transaksi, keterangan) VALUES ('2024-03-15', 'Pemilihan Rekening'), "
                        "('2024-03-15', 'Pemilihan Rekening')"));
    const QStringList runs = rows(QStringLiteral("SELECT id_abss FROM $DB.abss_master ORDER BY id_abss"));
    const ztest::RaceOutcome race = ztest::raceOnLoan(kLoanA, {partner::AbssSelectionScript(kLoanA, runs[0].toLongLong()).join(QStringLiteral("\r\n")),
                                      partner::AbssSelectionScript(kLoanA, runs[1].toLongLong()).join(QStringLiteral("\r\n"))});
    EXPECT_EQ(race.committed, 1);
    EXPECT_TRUE(race.errors.join(u' ').contains(QStringLiteral("sudah diproses user lain"))) << race.errors.join(u' ').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.abss_loan")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.abss_loan_schedule")), QStringLiteral("3"));
    EXPECT_EQ(stateOf(kLoanA), 3);
}

// A loan put into the programme on its own (the batch's fallback, and the
// single-loan path) reads the schedule of no other loan: the cost of one
// loan does not grow with the programme. Method: 5,000 schedule rows of
// other loans; the rows the session read in table order, before and after.
TEST_F(Abss, OneLoanSelectedAloneReadsNoOtherLoansSchedule)
{
    exec(QStringLiteral("INSERT INTO $DB.abss_master (tgl_transaksi, keterangan) VALUES ('2024-03-15', 'Pemilihan Rekening')"));
    const qint64 run = value(QStringLiteral("SELECT MAX(id_abss) FROM $DB.abss_master")).toLongLong();
    exec(QStringLiteral("INSERT INTO $DB.abss_loan_schedule (refno, period) SELECT CONCAT('LAIN', seq), 1 FROM seq_1_to_5000"));
    const auto scanned = [&] {
        return value(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS "
                                    "WHERE VARIABLE_NAME = 'HANDLER_READ_RND_NEXT'"))
            .toLongLong();
    };
    const qint64 before = scanned();
    for (const QString& statement : partner::AbssSelectionScript(kLoanA, run))
        exec(statement);
    EXPECT_LT(scanned() - before, 5000);
    EXPECT_EQ(stateOf(kLoanA), 3);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.abss_loan_schedule WHERE refno = %1").arg(q(refno(kLoanA)))),
              QStringLiteral("3"));
    exec(QStringLiteral("DELETE FROM $DB.abss_loan_schedule WHERE refno LIKE 'LAIN%'"));
}

// Every buyer row and every loan's state, as text (the run's id left out):
// what a selection wrote, to compare two ways of writing it.
QStringList buyerRows()
{
    QStringList out;
    out << rows(QStringLiteral("SELECT JSON_ARRAY(refnocustid, din, custtype, fullname, custname, custaddress, custkel, custkec, custcity, "
                               "custprov, custzip, idtype, idnumber, idexpired, gender, maritalstatus, birthdate, birthplace, mmn, npwp, "
                               "phoneno, mobileno, branchcode) FROM $DB.abss_cif ORDER BY refnocustid"))
        << rows(QStringLiteral("SELECT JSON_ARRAY(refno, refnocustid, abss, kode_kantor, objectvalue, principaltotal, tenor, tenorunit, "
                               "loantype, effectiverate, installment, firstinstdate, branchcode, Intrestratecust, disbursedate) "
                               "FROM $DB.abss_loan ORDER BY refno"))
        // In the order written: the collateral file follows it.
        << rows(QStringLiteral("SELECT JSON_ARRAY(refno, productcode, merkcode, collateralno, collateraldate, collateralname, "
                               "collateraldesctype, engineno, chassisno, collateralyear, color, collateralkind, policeno) "
                               "FROM $DB.abss_collateral ORDER BY id"))
        << rows(QStringLiteral("SELECT JSON_ARRAY(refno, period, duedate, principal, interest, principalpaid, interestpaid, penaltypaid, "
                               "paidsts, paiddate, paidtxndate) FROM $DB.abss_loan_schedule ORDER BY refno, period"))
        << rows(QStringLiteral("SELECT CONCAT(no_rekening, '=', abss) FROM $DB.kredit WHERE no_rekening LIKE '0__-01-%' "
                               "ORDER BY no_rekening"));
    return out;
}

// Two more collaterals: one named on loan A beside its first, one pledged
// to the account of loan C.
void moreCollateral()
{
    exec(QStringLiteral("INSERT INTO $DB.kre_agunan (agunan_id, kode_jenis_agunan, deskripsi_ringkas, tanah_nama_pemilik, no_rekening_agunan) "
                        "VALUES ('AG-ABSS-0', '1', 'SHM 12', 'BUDI', NULL), ('AG-ABSS-3', '1', 'SHM 77', 'SITI', %1)")
             .arg(q(kLoanC)));
    exec(QStringLiteral("UPDATE $DB.kredit SET agunan_id2 = 'AG-ABSS-0' WHERE no_rekening = %1").arg(q(kLoanA)));
}

qint64 newRun() { return partner::InsertAbssSelectionRun(QDate(2024, 3, 15)); }

// The selection list's collateral texts: the records in a loan's slots and
// those pledged to its account, in the records' order, a record named both
// ways once; a loan without any has none. Then the same list over 600
// more loans and records reads a few rows a loan, not every record for
// every loan (that was about 370,000 rows for these).
TEST_F(Abss, TheSelectionListShowsEachLoansCollateralOnceByKey)
{
    moreCollateral();
    // Pledged to loan A's account and named in its third slot as well.
    exec(QStringLiteral("INSERT INTO $DB.kre_agunan (agunan_id, kode_jenis_agunan, deskripsi_ringkas, no_rekening_agunan) "
                        "VALUES ('AG-ABSS-5', '1', 'SHM 90', %1)").arg(q(kLoanA)));
    exec(QStringLiteral("UPDATE $DB.kredit SET agunan_id3 = 'AG-ABSS-5' WHERE no_rekening = %1").arg(q(kLoanA)));
    const auto listed = [] {
        return rows(QStringLiteral("SELECT CONCAT(no_rekening, '=', IFNULL(deskripsi_agunan, '-')) FROM $DB.view_pemilihan_kredit_ABSS "
                                   "WHERE no_rekening NOT LIKE 'LAIN-%' ORDER BY no_rekening"));
    };
    const QStringList expected{kLoanA + QStringLiteral("=SHM 12; BPKB HONDA BEAT; SHM 90"), kLoanB + QStringLiteral("=-"),
                               kLoanC + QStringLiteral("=SHM 77")};
    EXPECT_EQ(listed(), expected);

    const int more = 600;
    exec(QStringLiteral("CREATE TEMPORARY TABLE copies SELECT k.*, s.seq FROM $DB.kredit k JOIN seq_1_to_%1 s WHERE k.no_rekening = %2")
             .arg(more).arg(q(kLoanB)));
    exec(QStringLiteral("UPDATE copies SET no_rekening = CONCAT('LAIN-', LPAD(seq, 6, '0')), agunan_id1 = CONCAT('AG-LAIN-', seq)"));
    exec(QStringLiteral("ALTER TABLE copies DROP COLUMN seq"));
    exec(QStringLiteral("INSERT INTO $DB.kredit SELECT * FROM copies"));
    exec(QStringLiteral("DROP TEMPORARY TABLE copies"));
    exec(QStringLiteral("INSERT INTO $DB.kre_agunan (agunan_id, kode_jenis_agunan, deskripsi_ringkas) "
                        "SELECT CONCAT('AG-LAIN-', seq), '1', CONCAT('SHM L', seq) FROM seq_1_to_%1").arg(more));
    const auto dropCopies = qScopeGuard([] {
        exec(QStringLiteral("DELETE FROM $DB.kre_agunan WHERE agunan_id LIKE 'AG-LAIN-%'"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening LIKE 'LAIN-%'"));
    });
    exec(QStringLiteral("ANALYZE TABLE $DB.kredit, $DB.kre_agunan"));
    const auto reads = [] {
        return value(QStringLiteral("SELECT SUM(VARIABLE_VALUE) FROM information_schema.SESSION_STATUS "
                                    "WHERE VARIABLE_NAME IN ('HANDLER_READ_NEXT', 'HANDLER_READ_RND_NEXT')"))
            .toLongLong();
    };
    const qint64 before = reads();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(deskripsi_agunan) FROM $DB.view_pemilihan_kredit_ABSS")), QString::number(more + 2));
    EXPECT_LT(reads() - before, 20 * more);
    EXPECT_EQ(value(QStringLiteral("SELECT deskripsi_agunan FROM $DB.view_pemilihan_kredit_ABSS WHERE no_rekening = 'LAIN-000007'")),
              QStringLiteral("SHM L7"));
    EXPECT_EQ(listed(), expected);
}

QStringList loansOfRun(qint64 run)
{
    return rows(QStringLiteral("SELECT no_rekening FROM $DB.kredit k JOIN $DB.abss_loan al ON al.refno = CONCAT('50606', k.no_rekening) "
                               "WHERE al.id_abss = %1 AND k.abss = 3 ORDER BY no_rekening")
                    .arg(run));
}

// A thousand loans a statement write what the loans one by one write: the
// same customer (its office from the first loan of the customer chosen),
// loan, collateral (in the order chosen) and schedule rows, the same
// states; a loan never disbursed goes in with nothing outstanding.
TEST_F(Abss, ABatchWritesWhatTheLoansOneByOneWrite)
{
    const QStringList chosen{kLoanC, kLoanB, kLoanD, kLoanA};
    moreCollateral();
    const qint64 first = newRun();
    for (const QString& account : chosen)
        ASSERT_TRUE(zdb::runScript(*MainConnection(), partner::AbssSelectionScript(account, first).join(QStringLiteral("\r\n"))).ok);
    const QStringList oneByOne = buyerRows();
    EXPECT_EQ(loansOfRun(first).size(), 4);

    resetPortfolio();
    moreCollateral();
    const qint64 run = newRun();
    int alone = 0;
    const QList<partner::AbssRefusal> refused = partner::SelectAbssLoans(chosen, run, [&](const QString&) { ++alone; });
    EXPECT_TRUE(refused.isEmpty());
    EXPECT_EQ(alone, 0);
    EXPECT_EQ(buyerRows(), oneByOne);
    EXPECT_EQ(loansOfRun(run), (QStringList{kLoanA, kLoanB, kLoanD, kLoanC}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.abss_collateral")), QStringLiteral("3"));
    ztest::expectBooksAgree();
}

// A loan that another workstation selected after the list was read, one
// the bank no longer has, and one named twice are left out and listed;
// every other loan of the batch goes in.
TEST_F(Abss, LoansTakenMeanwhileAreListedAndTheOthersGoIn)
{
    qint64 other = 0;
    runFromMenu<Tfr_pemilihan_kredit_ABSS>("Mfr_pemilihan_kredit_ABSS", [&](Tfr_pemilihan_kredit_ABSS& f) {
        f.MyQDataVXR.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE 0=0"));
        f.RefreshLists();
        for (int r = 0; r < f.MyQDataVXR.rowCount(); ++r)
            f.DBGridEh1->selectionModel()->select(f.DBGridEh1->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Meanwhile: B goes into another run.
        other = newRun();
        ASSERT_TRUE(zdb::runScript(ztest::testDb().other(), partner::AbssSelectionScript(kLoanB, other).join(QStringLiteral("\r\n"))).ok);
        answers.nextQuestion(true);
        answers.nextQuestion(true);
        press(f, "btn_pindah");
    });
    const qint64 run = value(QStringLiteral("SELECT MAX(id_abss) FROM $DB.abss_master")).toLongLong();
    EXPECT_EQ(loansOfRun(run), (QStringList{kLoanA, kLoanC}));
    EXPECT_EQ(loansOfRun(other), QStringList{kLoanB});
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("No Rekening 001-01-000002 sudah diproses user lain (status ABSS 3)...!")))
        << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.abss_loan_schedule")), QStringLiteral("9"));

    // Straight through the batch: the missing and the repeated loan.
    const qint64 next = newRun();
    const QList<partner::AbssRefusal> refused =
        partner::SelectAbssLoans({kLoanD, QStringLiteral("001-01-999999"), kLoanD}, next, [](const QString&) { ADD_FAILURE(); });
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused[0].reason, QStringLiteral("No Rekening 001-01-999999 tidak ada...!"));
    EXPECT_EQ(loansOfRun(next), QStringList{kLoanD});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.abss_loan WHERE refno = %1").arg(q(refno(kLoanD)))), QStringLiteral("1"));
    ztest::expectBooksAgree();
}

// A batch the server refuses whole (a buyer row left behind for loan C)
// goes loan by loan: A and B go in, C fails alone with its question and
// stays out.
TEST_F(Abss, ABatchRefusedWholeGoesLoanByLoan)
{
    exec(QStringLiteral("INSERT INTO $DB.abss_loan (refno, refnocustid, abss) VALUES (%1, 'SISA', 4)").arg(q(refno(kLoanC))));
    selectLoans({kLoanA, kLoanB, kLoanC}, {false});  // No to the retry question of loan C
    const qint64 run = value(QStringLiteral("SELECT MAX(id_abss) FROM $DB.abss_master")).toLongLong();
    EXPECT_EQ(loansOfRun(run), (QStringList{kLoanA, kLoanB}));
    EXPECT_EQ(stateOf(kLoanC), 0);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Simpan untuk Rek 010-01-000003, Gagal...!")))
        << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT refnocustid FROM $DB.abss_loan WHERE refno = %1").arg(q(refno(kLoanC)))), QStringLiteral("SISA"));
    ztest::expectBooksAgree();
}

// Two workstations selecting the same loans in different orders at the
// same moment: the loans are locked in key order, so the two take turns
// (no deadlock); each loan goes into one run, and the other batch leaves
// it out and still commits.
TEST_F(Abss, TwoBatchesOfTheSameLoansTakeTurns)
{
    const qint64 first = newRun();
    const qint64 second = newRun();
    const ztest::RaceOutcome race = ztest::raceOnLoan(
        kLoanA, {partner::AbssSelectionBatchScript({kLoanA, kLoanB, kLoanC}, first).join(QStringLiteral("\r\n")),
                 partner::AbssSelectionBatchScript({kLoanC, kLoanB, kLoanA}, second).join(QStringLiteral("\r\n"))});
    EXPECT_EQ(race.committed, 2) << race.errors.join(u' ').toStdString();
    EXPECT_EQ(loansOfRun(first).size() + loansOfRun(second).size(), 3);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.abss_loan")), QStringLiteral("3"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.abss_loan_schedule")), QStringLiteral("9"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.abss_cif")), QStringLiteral("2"));
    ztest::expectBooksAgree();
}

// A run whose own row cannot be written (its reply lost) selects nothing:
// its loans would have no run to belong to.
TEST_F(Abss, ARunWithoutItsRowSelectsNothing)
{
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    proxy.loseNext(QStringLiteral("abss_master (tgl_transaksi"), ztest::FaultProxy::Loss::Reply);
    selectLoans({kLoanA, kLoanB});
    EXPECT_EQ(proxy.losses(), 1);
    EXPECT_EQ(stateOf(kLoanA), 0);
    EXPECT_EQ(stateOf(kLoanB), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.abss_loan")), QStringLiteral("0"));
}

// Sending moves every selected loan of every office, rebuilds the schedule
// of a loan disbursed after the test date only, and the first export of
// the sending stamps the runs, the second none.
TEST_F(Abss, SendingMovesEverySelectedLoanAndTheFirstExportStamps)
{
    selectLoans({kLoanA, kLoanB, kLoanC});
    // A schedule row changed since the selection shows whether it was rebuilt.
    exec(QStringLiteral("UPDATE $DB.abss_loan_schedule SET principal = 1"));
    sendAll();
    for (const QString& account : {kLoanA, kLoanB, kLoanC})
        EXPECT_EQ(stateOf(account), 2) << account.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.abss_loan WHERE abss = 2")), QStringLiteral("3"));
    // Disbursed on 2024-01-26 itself (B) and before it (A): no call; C on the 20th neither.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.abss_loan_schedule WHERE principal = 1")), QStringLiteral("9"));
    setParam(QStringLiteral("TANGGAL_UAT_BSS"), QStringLiteral("2024-01-25"));
    exec(QStringLiteral("UPDATE $DB.abss_loan SET abss = 3"));
    exec(QStringLiteral("UPDATE $DB.kredit SET abss = 3 WHERE abss = 2"));
    sendAll();
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT refno FROM $DB.abss_loan_schedule WHERE principal <> 1")), QStringList{refno(kLoanB)});

    QStringList batches;
    for (int i = 0; i < 2; ++i)
        runFromMenu<Tfr_pemilihan_kredit_ABSS>("Mfr_pengiriman_kredit_ABSS", [&](Tfr_pemilihan_kredit_ABSS& f) {
            answers.nextQuestion(true);
            f.btn_ExportClick();
            batches << f.AbssBatchName();
            EXPECT_EQ(fileLines(f.LastExportFolder(), QStringLiteral("loan") + f.AbssBatchName() + QStringLiteral(".txt")).size(), 3);
            QDir(f.LastExportFolder()).removeRecursively();
        });
    ASSERT_EQ(batches.size(), 2);
    EXPECT_NE(batches[0], batches[1]);
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT batch FROM $DB.abss_master")), QStringList{batches[0]});
}

// The sending moves the programme's loans from 3 to 2 by the loans' keys:
// the account of each buyer row is worked out once, not once for every
// pair of a selected loan and a buyer row (that grew with the square of the
// programme and held every loan's lock for minutes). Method: 300 more loans
// in state 3, copies of a selected one under other accounts; the rows the
// session read by index and in table order during the sending's updates.
TEST_F(Abss, SendingReadsEachSelectedLoanOnce)
{
    selectLoans({kLoanA});
    const int more = 300;
    exec(QStringLiteral("CREATE TEMPORARY TABLE copies SELECT k.*, s.seq FROM $DB.kredit k JOIN seq_1_to_%1 s "
                        "WHERE k.no_rekening = %2").arg(more).arg(q(kLoanA)));
    exec(QStringLiteral("UPDATE copies SET no_rekening = CONCAT('LAIN-', LPAD(seq, 6, '0'))"));
    exec(QStringLiteral("ALTER TABLE copies DROP COLUMN seq"));
    exec(QStringLiteral("INSERT INTO $DB.kredit SELECT * FROM copies"));
    exec(QStringLiteral("DROP TEMPORARY TABLE copies"));
    exec(QStringLiteral("INSERT INTO $DB.abss_loan (refno, id_abss, abss, kode_kantor) "
                        "SELECT CONCAT('50606', no_rekening), NULL, 3, kode_kantor FROM $DB.kredit WHERE no_rekening LIKE 'LAIN-%'"));
    ASSERT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kredit WHERE abss = 3")), QString::number(more + 1));
    const auto reads = [&] {
        return value(QStringLiteral("SELECT SUM(VARIABLE_VALUE) FROM information_schema.SESSION_STATUS "
                                    "WHERE VARIABLE_NAME IN ('HANDLER_READ_NEXT', 'HANDLER_READ_RND_NEXT')"))
            .toLongLong();
    };
    const qint64 before = reads();
    for (const QString& statement : partner::AbssSendingScript({}))
        exec(statement);
    // A few reads a loan; pair by pair it was about 45,000.
    EXPECT_LT(reads() - before, 20 * (more + 1));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kredit WHERE abss = 2")), QString::number(more + 1));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.abss_loan WHERE abss = 2")), QString::number(more + 1));
    exec(QStringLiteral("DELETE FROM $DB.abss_loan WHERE refno LIKE '50606LAIN-%'"));
    exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening LIKE 'LAIN-%'"));
}

// A schedule that cannot be written stops the whole sending and names the
// loan; nothing moves.
TEST_F(Abss, AFailingScheduleStopsTheSendingAndNamesTheLoan)
{
    selectLoans({kLoanA, kLoanB});
    setParam(QStringLiteral("TANGGAL_UAT_BSS"), QStringLiteral("2024-01-01"));
    // An instalment number beyond the buyer's period column.
    exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok) "
                        "VALUES (910000299, %1, '200', '2024-05-26', 99999, 1)").arg(q(kLoanB)));
    runFromMenu<Tfr_pemilihan_kredit_ABSS>("Mfr_pengiriman_kredit_ABSS", [&](Tfr_pemilihan_kredit_ABSS& f) {
        answers.nextQuestion(true);
        answers.nextQuestion(false);  // no retry
        press(f, "btn_pindah");
    });
    EXPECT_TRUE(answers.messageTexts().join(u' ').contains(QStringLiteral("Jadwal ABSS No Rekening ") + kLoanB))
        << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(stateOf(kLoanA), 3);
    EXPECT_EQ(stateOf(kLoanB), 3);
}

// A return takes the chosen loan out (its customer row stays for the
// customer's other loan) and it can be chosen again; a sold loan cannot be
// returned.
TEST_F(Abss, ReturnTakesTheLoanOutOnlyWhileSelectedOrSent)
{
    selectLoans({kLoanA, kLoanB});
    runFromMenu<Tfr_pemilihan_kredit_ABSS>("Mfr_pemilihan_kredit_ABSS", [&](Tfr_pemilihan_kredit_ABSS& f) {
        ASSERT_EQ(f.MyQDataBSS.rowCount(), 2);
        f.DBGridEh2->selectionModel()->select(f.DBGridEh2->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        answers.nextQuestion(true);
        answers.nextQuestion(true);
        press(f, "btn_hapus_select");
        EXPECT_EQ(f.MyQDataBSS.rowCount(), 1);
    });
    EXPECT_EQ(stateOf(kLoanA), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.abss_loan_schedule WHERE refno = %1").arg(q(refno(kLoanA)))), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.abss_cif")), QStringLiteral("1"));
    // The loan of a run that was sold meanwhile stays sold.
    exec(QStringLiteral("UPDATE $DB.kredit SET abss = 1 WHERE no_rekening = %1").arg(q(kLoanB)));
    answers.nextQuestion(false);
    EXPECT_FALSE(SaveScriptWithRetry(partner::AbssReturnScript(refno(kLoanB)), QStringLiteral("test")));
    EXPECT_EQ(stateOf(kLoanB), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.abss_loan")), QStringLiteral("1"));
}

// The sale: the latest disbursement copied with the outstanding principal,
// a balanced journal in the loan's office, the receipt and buyer batch on
// the run, the date and principal on the loan. A sent loan that was never
// disbursed moves to 1 without a sale row, as the buyer has paid for it.
TEST_F(Abss, TransferPostsEachSentLoanOnce)
{
    selectLoans({kLoanA, kLoanC});
    // The loan without a disbursement carries an outstanding principal all
    // the same (what the buyer pays for); no row of the loan makes it.
    exec(QStringLiteral("UPDATE $DB.kredit SET abss = 2, saldo_akhir = 8000000 WHERE no_rekening = %1").arg(q(kLoanD)));
    ztest::expectBooksFault({QStringLiteral("stored balance 001 001-01-000004 kredit.saldo_akhir: stored 8,000,000.00 rows 0.00")},
                            QStringLiteral("a sent loan without a disbursement row is planted with a balance to show that the "
                                           "transfer moves it without a sale row"));
    sendAll();
    LoginKodeKantor = QStringLiteral("001");
    runFromMenu<Tfr_pemindahan_kredit_ABSS>("Mfr_pemindahan_kredit_abss", [&](Tfr_pemindahan_kredit_ABSS& f) {
        // The head office's list leaves out the branch's loan.
        EXPECT_EQ(f.MyQDataKirim.rowCount(), 2);
        f.kode_kantor->setText(QStringLiteral("*"));
        f.MyQDataKirim.setMacro(QStringLiteral("WHERE"), QString());
        f.RefreshLists();
        EXPECT_EQ(f.MyQDataKirim.rowCount(), 3);
        f.no_kwitansi->setText(QStringLiteral("BKT-9"));
        f.no_batch->setText(QStringLiteral("B-77"));
        answers.nextQuestion(true);
        press(f, "btn_pindah");
        EXPECT_EQ(f.MyQDataKirim.rowCount(), 0);
        EXPECT_EQ(f.MyQDataBSS.rowCount(), 2);
    });
    for (const QString& account : {kLoanA, kLoanC, kLoanD})
        EXPECT_EQ(stateOf(account), 1) << account.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(no_rekening, '|', my_kode_trans, '|', kuitansi, '|', pokok, '|', kode_kantor, '|', "
                                  "no_rekening_tabungan, '|', keterangan) FROM $DB.absstrans ORDER BY no_rekening")),
              (QStringList{QStringLiteral("001-01-000001|100|BKT-9|8000000.00|001|TAB-910000100|Pencairan Kredit ABSS a.n. BUDI"),
                           QStringLiteral("010-01-000003|100|BKT-9|8000000.00|010|TAB-910000300|Pencairan Kredit ABSS a.n. SITI AMINAH")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(m.kode_kantor, '|', d.kode_perk, '|', d.debet, '|', d.kredit, '|', d.kode_kantor_detail) "
                                  "FROM $DB.transaksi_master m JOIN $DB.transaksi_detail d ON d.master_id = m.trans_id "
                                  "WHERE m.modul_id_source = 'ABSS' ORDER BY m.kode_kantor, d.kode_perk")),
              (QStringList{QStringLiteral("001|10399|0.00|8000000.00|001"), QStringLiteral("001|20901|8000000.00|0.00|001"),
                           QStringLiteral("010|10399|0.00|8000000.00|010"), QStringLiteral("010|20901|8000000.00|0.00|010")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(no_rekening, '|', IFNULL(tgl_abss, '-'), '|', saldo_abss) FROM $DB.kredit "
                                  "WHERE abss = 1 ORDER BY no_rekening")),
              (QStringList{QStringLiteral("001-01-000001|2024-03-15|8000000.00"), QStringLiteral("001-01-000004|2024-03-15|8000000.00"),
                           QStringLiteral("010-01-000003|2024-03-15|8000000.00")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT CONCAT(no_bukti, '|', batch_realisasi) FROM $DB.abss_master")),
              QStringList{QStringLiteral("BKT-9|B-77")});
}

// Two users posting the sale of one loan at once: one sale, one journal.
TEST_F(Abss, TwoTransfersOfOneLoanPostOnce)
{
    selectLoans({kLoanA});
    sendAll();
    auto script = [](qint64 id) {
        partner::AbssSale s;
        s.kretrans_id = id;
        s.tgl_trans = QDate(2024, 3, 15);
        s.no_rekening = kLoanA;
        s.nama_nasabah = QStringLiteral("BUDI");
        s.pokok = Amount::parse(QStringLiteral("8000000")).value();
        s.kuitansi = QStringLiteral("K1");
        s.batch = QStringLiteral("B1");
        return partner::AbssTransferScript(s, QStringLiteral("50606")).join(QStringLiteral("\r\n"));
    };
    const ztest::RaceOutcome race = ztest::raceOnLoan(kLoanA, {script(920000001), script(920000002)});
    EXPECT_EQ(race.committed, 1);
    EXPECT_TRUE(race.errors.join(u' ').contains(QStringLiteral("sudah diproses user lain"))) << race.errors.join(u' ').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.absstrans")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.transaksi_master WHERE modul_id_source = 'ABSS'")), QStringLiteral("1"));
}

// The reply of a sale is lost: the save asks the server and posts nothing
// twice.
TEST_F(Abss, ALostReplyPostsTheSaleOnce)
{
    selectLoans({kLoanA});
    sendAll();
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    runFromMenu<Tfr_pemindahan_kredit_ABSS>("Mfr_pemindahan_kredit_abss", [&](Tfr_pemindahan_kredit_ABSS& f) {
        f.no_kwitansi->setText(QStringLiteral("BKT-1"));
        f.no_batch->setText(QStringLiteral("B-1"));
        proxy.loseNext(QStringLiteral("sp_KreKunciJualABSS"), ztest::FaultProxy::Loss::Reply);
        answers.nextQuestion(true);
        press(f, "btn_pindah");
        EXPECT_EQ(proxy.losses(), 1);
    });
    EXPECT_EQ(stateOf(kLoanA), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.absstrans")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.transaksi_master WHERE modul_id_source = 'ABSS'")), QStringLiteral("1"));
}

// A sale whose journal cannot post (no account set) leaves the loan sent
// and says why.
TEST_F(Abss, ASaleWithoutItsAccountsRollsBack)
{
    selectLoans({kLoanA});
    sendAll();
    setParam(QStringLiteral("KODE_PERK_PENJUALAN_ABSS"), QString());
    runFromMenu<Tfr_pemindahan_kredit_ABSS>("Mfr_pemindahan_kredit_abss", [&](Tfr_pemindahan_kredit_ABSS& f) {
        f.no_kwitansi->setText(QStringLiteral("BKT-1"));
        f.no_batch->setText(QStringLiteral("B-1"));
        answers.nextQuestion(true);
        answers.nextQuestion(false);
        press(f, "btn_pindah");
    });
    EXPECT_TRUE(answers.messageTexts().join(u' ').contains(QStringLiteral("belum disetting")));
    EXPECT_EQ(stateOf(kLoanA), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.absstrans")), QStringLiteral("0"));
}

// The buyer's reject file: accounts written with dots and dashes find the
// loan, blank and zero rows stay out, and the save leaves every listed loan
// in state 4 whatever its state (sold, or never in the programme).
TEST_F(Abss, RejectFileTakesTheLoansOutInStateFour)
{
    selectLoans({kLoanA, kLoanB});
    exec(QStringLiteral("UPDATE $DB.kredit SET abss = 1 WHERE no_rekening = %1").arg(q(kLoanB)));
    zsheet::SheetExport sheet;
    sheet.name = QStringLiteral("Sheet1");
    for (const char* c : {"NO_REKENING", "NAMA", "NASABAH_ID", "POKOK", "ANGSURAN"})
        sheet.table.addColumn(QString::fromLatin1(c));
    sheet.table.addRow({QStringLiteral("001.01.000001"), QStringLiteral("BUDI"), QStringLiteral("C1"), QStringLiteral("8000000"), QStringLiteral("3")});
    sheet.table.addRow({QString(), QStringLiteral("KOSONG"), QString(), QStringLiteral("1"), QStringLiteral("1")});
    sheet.table.addRow({QStringLiteral("999-99-999999"), QStringLiteral("NOL"), QStringLiteral("X"), QStringLiteral("0"), QStringLiteral("1")});
    sheet.table.addRow({kLoanB, QStringLiteral("BUDI"), QStringLiteral("C1"), QStringLiteral("8000000"), QStringLiteral("3")});
    sheet.table.addRow({kLoanC, QStringLiteral("SITI"), QStringLiteral("C2"), QStringLiteral("8000000"), QStringLiteral("3")});
    // An account the bank does not know keeps the sheet's principal: one
    // past the money type is named, not read as nothing.
    sheet.table.addRow({QStringLiteral("888-88-888888"), QStringLiteral("BESAR"), QStringLiteral("X"), QStringLiteral("98765432109876543"),
                        QStringLiteral("1")});
    const QString path = dir.filePath(QStringLiteral("reject.xlsx"));
    QString error;
    ASSERT_TRUE(zsheet::writeXlsx(path, {sheet}, {}, &error)) << error.toStdString();

    runFromMenu<Tfr_pemilihan_kredit_ABSS>("Mfr_pemilihan_kredit_ABSS", [&](Tfr_pemilihan_kredit_ABSS& f) {
        answers.nextModal([&](QDialog& d) {
            auto& reject = static_cast<Tfr_RejectKolektifABSS&>(d);
            d.show();
            answers.nextQuestion(true);
            reject.bt_saveClick();
            EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Maaf, tidak ada...")));
            answers.nextFileName(path);
            answers.nextQuestion(true);
            reject.bt_openClick();
            EXPECT_EQ(reject.MyQDataRejectKolektif.rowCount(), 3);
            EXPECT_TRUE(answers.anyMessageContains(QStringLiteral(
                "Baris 7: pokok di kolom D tidak terbaca (98765432109876543), jumlah harus di bawah 100,000,000,000,000")))
                << answers.messageTexts().join(u'\n').toStdString();
            EXPECT_EQ(reject.sLabelTotal->text(), QStringLiteral("Total : 24,000,000.00"));
            answers.nextQuestion(true);
            reject.bt_saveClick();
            return int(QDialog::Accepted);
        });
        press(f, "bt_RejectKolektif");
        EXPECT_EQ(f.MyQDataBSS.rowCount(), 0);
    });
    for (const QString& account : {kLoanA, kLoanB, kLoanC})
        EXPECT_EQ(stateOf(account), 4) << account.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.abss_loan")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.abss_cif")), QStringLiteral("0"));
}

// The quotation of a sold loan: a loan outside the programme's state 1 is
// refused with the programme's message before any other check; a sold loan
// prints its numbered "BAKI DEBET" letter (outstanding 8,000,000, interest
// billed and unpaid 125,000, no days to accrue on a bill date, the 5 %
// penalty 400,000).
TEST_F(Abss, EarlyTerminationQuotesOnlySoldLoans)
{
    exec(QStringLiteral("UPDATE $DB.kredit SET abss = 2 WHERE no_rekening = %1").arg(q(kLoanB)));
    exec(QStringLiteral("UPDATE $DB.kredit SET abss = 1 WHERE no_rekening = %1").arg(q(kLoanA)));
    exec(QStringLiteral("REPLACE INTO $DB.trust (`user`, kd_menu) VALUES ('opr1', 'fr_EarlyTerminationABSS')"));
    // The letters' templates beside the program.
    const QString reports = ztest::testDb().appDir + QStringLiteral("Report");
    QDir().mkpath(reports);
    for (const char* name : {"RvETBakiDebet.zrpt", "RvETAngsuran.zrpt"}) {
        QFile::remove(reports + u'/' + QString::fromLatin1(name));
        QFile::copy(QString::fromUtf8(qgetenv("ZENTARA_SOURCE_DIR")) + QStringLiteral("/Report/") + QString::fromLatin1(name),
                    reports + u'/' + QString::fromLatin1(name));
    }
    runFromMenu<Tfr_EarlyTerminationABSS>("Mfr_EarlyTerminationABSS", [&](Tfr_EarlyTerminationABSS& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Early Termination BSS"));
        f.no_rekening->setText(kLoanB);
        f.no_rekeningExit();
        EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("No Rekening tersebut tidak terdaftar dalam data Asset Buying")));
        EXPECT_TRUE(f.nm_nasabah->text().isEmpty());
        f.cb_jenis_pelunasan->setCurrentIndex(1);
        f.no_rekening->setText(kLoanA);
        f.no_rekeningExit();
        EXPECT_EQ(f.nm_nasabah->text(), QStringLiteral("BUDI"));
        answers.nextQuestion(true);  // "BAKI DEBET" for a loan below the threshold
        f.bt_cetakClick();
        const auto& p = f.LastPrintParameters();
        EXPECT_EQ(p.value(QStringLiteral("cJenisPelunasan")).toString(), QStringLiteral("BAKI DEBET"))
            << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(p.value(QStringLiteral("cBakiDebet")).toString(), QStringLiteral("8,000,000.00"));
        EXPECT_EQ(p.value(QStringLiteral("cTunggakanBunga")).toString(), QStringLiteral("125,000.00"));
        EXPECT_EQ(p.value(QStringLiteral("cJumlahPinalty")).toString(), QStringLiteral("400,000.00"));
        EXPECT_EQ(p.value(QStringLiteral("cSubTotal")).toString(), QStringLiteral("8,525,000.00"));
        EXPECT_TRUE(p.value(QStringLiteral("cNoReff")).toString().startsWith(QStringLiteral("001.")));
        // The letter as printed.
        QString text;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<Tfr_FormPreview*>(w); preview && preview->isVisible() && preview->Report()) {
                const QString pdf = dir.filePath(QStringLiteral("et.pdf"));
                QString error;
                EXPECT_TRUE(preview->Report()->exportPdf(pdf, &error)) << error.toStdString();
                text = ztest::pdfText(pdf).simplified();
                preview->close();
            }
        for (const char* part : {"8,000,000.00", "400,000.00", "BAKI DEBET"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
    });
}

// No loan in the exported state: four empty files.
TEST_F(Abss, NoLoanInTheStateWritesFourEmptyFiles)
{
    const QString folder = dir.filePath(QStringLiteral("ABSS15032024"));
    QString error;
    ASSERT_TRUE(partner::WriteAbssSaleFiles(folder, QStringLiteral("Batch1"), 2, &error)) << error.toStdString();
    for (rules::SaleFile file : rules::SaleFiles()) {
        QFile f(QDir(folder).filePath(rules::SaleFileName(file, QStringLiteral("Batch1"))));
        ASSERT_TRUE(f.exists());
        EXPECT_EQ(f.size(), 0);
    }
}

// The workbook: five sheets in their order, each with its two header lines.
TEST_F(Abss, WorkbookHasFiveSheets)
{
    selectLoans({kLoanA, kLoanC});
    const QString path = dir.filePath(QStringLiteral("pemilihan.xlsx"));
    runFromMenu<Tfr_pemilihan_kredit_ABSS>("Mfr_pemilihan_kredit_ABSS", [&](Tfr_pemilihan_kredit_ABSS& f) {
        answers.nextQuestion(true);
        answers.nextFileName(path);
        f.to_xlsClick();
    });
    QString error;
    const auto book = zsheet::readXlsx(path, &error);
    ASSERT_TRUE(book) << error.toStdString();
    QStringList names;
    for (const auto& s : book->sheets)
        names << s.name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("DATA NOMINATIF KREDIT"), QStringLiteral("DATA NASABAH"), QStringLiteral("DATA KREDIT"),
                                  QStringLiteral("DATA JADWAL ANGSURAN"), QStringLiteral("DATA JAMINAN DOKUMENT")}));
    const zsheet::SheetCells* loans = book->sheet(QStringLiteral("DATA KREDIT"));
    ASSERT_TRUE(loans);
    EXPECT_EQ(loans->cell(1, 0).toString(), QStringLiteral("LAPORAN DATA DATA KREDIT"));
    EXPECT_EQ(loans->rowCount(), 2 + 1 + 2);  // header lines, captions, two loans
    EXPECT_EQ(book->sheet(QStringLiteral("DATA JADWAL ANGSURAN"))->rowCount(), 3 + 6);
}

// ---- A bank whose payments were cancelled and paid again

// The payment `payment` cancelled by the cancellation save on `date` (the
// business date), approved by another user; when `redo` is given the
// instalment is paid again that day, written as the fixture's planted
// payments are.
void cancelPayment(qint64 payment, const QDate& date, qint64 redo)
{
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, kd_cabang, flg_block, "
                        "tgl_expired) VALUES ('spvabss', '77', 'SUPERVISOR', '!', '1', '1', 'OPERASIONAL', '001', 'N', "
                        "DATE_ADD(CURDATE(), INTERVAL 1 YEAR))"));
    const QDate saved = SystemDate;
    SystemDate = date;
    const auto restore = qScopeGuard([&] { SystemDate = saved; });
    loan::KreCancelRequest c;
    c.kretrans_id = payment;
    c.kode_kantor = value(QStringLiteral("SELECT kode_kantor FROM $DB.kretrans WHERE kretrans_id = %1").arg(payment));
    c.businessDate = date;
    c.userId = LoginUserId;
    c.alasan = QStringLiteral("setoran salah");
    c.otorisasi = QStringLiteral("77");
    ASSERT_TRUE(SaveScriptWithRetry(loan::KreCancellationScript(c), QStringLiteral("test"))) << payment;
    if (!redo)
        return;
    exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga, "
                        "kode_kantor, verifikasi, kode_trans, tob, kuitansi, no_rekening_tabungan) "
                        "SELECT %2, no_rekening, my_kode_trans, %3, angsuran_ke, pokok, bunga, kode_kantor, verifikasi, kode_trans, "
                        "tob, CONCAT('KW-R', kretrans_id), no_rekening_tabungan FROM $DB.kretrans WHERE kretrans_id = %1")
             .arg(payment)
             .arg(redo)
             .arg(q(date.toString(Qt::ISODate))));
    exec(QStringLiteral("UPDATE $DB.kredit k SET saldo_akhir = saldo_akhir - 4000000 WHERE no_rekening = "
                        "(SELECT no_rekening FROM $DB.kretrans WHERE kretrans_id = %1)")
             .arg(redo));
}

class AbssCancelled : public Abss {
protected:
    // A (001): paid 2024-02-15, cancelled 2024-02-20 and paid again that
    // day. B (001): paid 2024-02-26, cancelled 2024-03-01, not paid again.
    // C (010): paid 2024-02-20, cancelled and paid again the same day.
    void SetUp() override
    {
        Abss::SetUp();
        cancelPayment(910000104, QDate(2024, 2, 20), 910000111);
        cancelPayment(910000204, QDate(2024, 3, 1), 0);
        cancelPayment(910000304, QDate(2024, 2, 20), 910000311);
        // The payments are the fixture's planted history (no journals of
        // their own): the ledger opened again on the history as it stands.
        ztest::openBooks();
    }
    void TearDown() override
    {
        exec(QStringLiteral("DELETE FROM $DB.audit_trans WHERE modul_id_source = 'KRE' AND trans_id IN ('910000104', '910000204', '910000304')"));
        exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id IN (SELECT trans_id FROM $DB.transaksi_master "
                            "WHERE modul_id_source = 'KRE' AND trans_id_source IN (910000104, 910000204, 910000304))"));
        exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE modul_id_source = 'KRE' AND trans_id_source IN (910000104, 910000204, 910000304)"));
        Abss::TearDown();
    }
    static void clearProgramme()
    {
        for (const char* table : {"abss_loan", "abss_cif", "abss_collateral", "abss_loan_schedule"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(table)));
        exec(QStringLiteral("UPDATE $DB.kredit SET abss = 0 WHERE no_rekening LIKE '0__-01-%'"));
    }
};

// A cancelled payment and its mirror are no payment: B's first instalment,
// whose only payment was cancelled and not paid again, shows nothing paid
// and no date paid in the buyer's schedule, by the selection and by the
// sending's rebuild (the mirror is dated the day of the cancellation). A,
// cancelled five days on and paid again that day, and C, cancelled and
// paid again the day it was paid: paid once, on the day of the payment
// that stands. The outstanding principal is the loan's.
TEST_F(AbssCancelled, ACancelledPaymentIsNoPaymentInTheBuyerSchedule)
{
    const auto period1 = [](const QString& loan) {
        return value(QStringLiteral("SELECT CONCAT_WS('|', principalpaid, interestpaid, paidsts, IFNULL(paiddate, '-'), IFNULL(paidtxndate, '-')) "
                                    "FROM $DB.abss_loan_schedule WHERE refno = %1 AND period = 1")
                         .arg(q(refno(loan))));
    };
    const auto principal = [](const QString& loan) {
        return value(QStringLiteral("SELECT CONCAT(al.principaltotal, '/', k.saldo_akhir) FROM $DB.abss_loan al JOIN $DB.kredit k "
                                    "ON al.refno = CONCAT('50606', k.no_rekening) WHERE k.no_rekening = %1")
                         .arg(q(loan)));
    };
    // The batch, then the one-loan path (each loan returned first).
    for (const bool batch : {true, false}) {
        SCOPED_TRACE(batch ? "batch" : "one loan at a time");
        clearProgramme();
        if (batch) {
            selectLoans({kLoanA, kLoanB, kLoanC});
        } else {
            const qint64 run = newRun();
            for (const QString& a : {kLoanA, kLoanB, kLoanC})
                ASSERT_TRUE(zdb::runScript(*MainConnection(), partner::AbssSelectionScript(a, run).join(QStringLiteral("\r\n"))).ok);
        }
        setParam(QStringLiteral("TANGGAL_UAT_BSS"), QStringLiteral("2024-01-26"));
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass == 0 ? "selection" : "sending");
            EXPECT_EQ(period1(kLoanB), QStringLiteral("0|0|0|-|-"));
            EXPECT_EQ(period1(kLoanA), QStringLiteral("4000000|125000|1|2024-02-20|2024-02-20"));
            EXPECT_EQ(period1(kLoanC), QStringLiteral("4000000|125000|1|2024-02-20|2024-02-20"));
            EXPECT_EQ(principal(kLoanB), QStringLiteral("12000000.00/12000000.00"));
            EXPECT_EQ(principal(kLoanA), QStringLiteral("8000000.00/8000000.00"));
            EXPECT_EQ(principal(kLoanC), QStringLiteral("8000000.00/8000000.00"));
            // The sending rebuilds the schedule of every loan disbursed
            // after the test date.
            setParam(QStringLiteral("TANGGAL_UAT_BSS"), QStringLiteral("2024-01-01"));
            if (pass == 0)
                sendAll();
        }
        EXPECT_EQ(stateOf(kLoanB), 2);
    }
    ztest::expectBooksAgree();
}

// Two workstations each putting one loan into the programme by the
// one-loan path at the same moment, A (001, customer C1) and C (010,
// customer C2), sharing nothing but the stretch of the schedule table
// their references fall in: both commit, every time (the look for a
// schedule left behind locked that stretch, and each then waited to
// insert into the stretch the other held).
TEST_F(AbssCancelled, TwoOneLoanSelectionsAtOnceBothCommit)
{
    for (int i = 0; i < 10; ++i) {
        clearProgramme();
        const qint64 first = newRun();
        const qint64 second = newRun();
        const ztest::RaceOutcome race = ztest::raceHolding(
            QStringLiteral("SELECT * FROM %1.kredit WHERE no_rekening IN (%2, %3) FOR UPDATE").arg(DbName, q(kLoanA), q(kLoanC)),
            {partner::AbssSelectionScript(kLoanA, first).join(QStringLiteral("\r\n")),
             partner::AbssSelectionScript(kLoanC, second).join(QStringLiteral("\r\n"))});
        ASSERT_EQ(race.committed, 2) << "try " << i << ": " << race.errors.join(u' ').toStdString();
    }
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.abss_loan_schedule")), QStringLiteral("6"));
}

// Two workstations at once, each a batch of other loans of the same two
// customers, named in the opposite and in the same customer order, both
// held back on their second loan until the same moment: both commit, every
// time, each customer's row written once.
TEST_F(AbssCancelled, TwoBatchesOfOtherLoansOfTheSameCustomersBothCommit)
{
    for (const QStringList& second : {QStringList{kLoanD, kLoanB}, QStringList{kLoanB, kLoanD}}) {
        SCOPED_TRACE(second.join(u' ').toStdString());
        for (int i = 0; i < 10; ++i) {
            clearProgramme();
            const qint64 one = newRun();
            const qint64 two = newRun();
            const ztest::RaceOutcome race = ztest::raceHolding(
                QStringLiteral("SELECT * FROM %1.kredit WHERE no_rekening IN (%2, %3) FOR UPDATE").arg(DbName, q(kLoanC), q(kLoanD)),
                {partner::AbssSelectionBatchScript({kLoanA, kLoanC}, one).join(QStringLiteral("\r\n")),
                 partner::AbssSelectionBatchScript(second, two).join(QStringLiteral("\r\n"))});
            ASSERT_EQ(race.committed, 2) << "try " << i << ": " << race.errors.join(u' ').toStdString();
            EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.abss_cif")), QStringLiteral("2"));
        }
    }
}

}  // namespace
}  // namespace absstest
