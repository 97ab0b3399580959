// Goal: the provision run over loans brought to their state by the saves
// writes the rows the loan-by-loan run writes, in both tables: a loan of
// another branch whose instalment was paid, cancelled and paid again the
// same day at its branch (the cancelled row and its mirror are no payment),
// with its regulator's sector, and a loan written off; on both kinds of
// report that compare a month back, in one key range, in ranges of one
// loan and in ranges the book's size chooses.
// Method: the loan fixture's bank with a loan of branch 010 planted as the
// running loan is; the payments on the instalment screen, the cancellation
// on its screen, the write-off on its screen; the reference
// (tests/reports/ProvisionByLoanReference.h) is the run as it was built loan
// by loan; the ledger's invariants are checked at the end.
#include "core/pickers/GridSettings.h"
#include "loan/TransaksiKreditWriteOff.h"
#include "reports/loan/ProvisionReportRules.h"
#include "reports/loan/ProvisionStaging.h"
#include "tests/loan/LoanCorrectionFixture.h"
#include "tests/reports/ProvisionByLoanReference.h"
#include "tests/support/BooksAgree.h"

using namespace loancorrection;

namespace {

const QString kOtherBranchLoan = QStringLiteral("010.K00001");

// The rows of a table, each as its columns joined, by account.
QStringList rowsOf(const QString& table)
{
    QStringList out;
    zdb::SqlQuery q(MainConnection(), QStringLiteral("SELECT * FROM %1 ORDER BY no_rekening").arg(table));
    EXPECT_TRUE(q.open()) << q.errorText().toStdString();
    for (int r = 0; r < q.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < q.fieldCount(); ++c)
            cells << q.value(r, c).toString();
        out << cells.join(u'|');
    }
    return out;
}

class ProvisionAfterSaves : public LoanMoneyTest {
protected:
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        allowCancellations();
        loadWriteOffAccounts();
        exec(QStringLiteral("DELETE FROM %1.audit_trans WHERE modul_id_source='KRE'").arg(DbName));
        // The loan of branch 010: 3,000,000 disbursed on 15 February, its
        // first bill of 1,000,000 + 30,000 due on the business date.
        LoanRow l;
        l.no_rekening = kOtherBranchLoan;
        l.kode_kantor = QStringLiteral("010");
        l.tgl_realisasi = QDate(2024, 2, 15);
        insertLoan(l);
        insertBills(l);
        disburseDirectly(l);
        exec(QStringLiteral("REPLACE INTO %1.apolo_f0600_kredit (no_rekening, sektor_ekonomi) VALUES (%2, '471000')")
                 .arg(DbName, q(kOtherBranchLoan)));
        exec(QStringLiteral("REPLACE INTO %1.apolo_ref_sektor_ekonomi (sandi, sektor_ekonomi) VALUES ('471000', 'PERDAGANGAN ECERAN')")
                 .arg(DbApolo));
        ztest::openBooks();
    }
    void TearDown() override
    {
        exec(QStringLiteral("DELETE FROM %1.apolo_f0600_kredit WHERE no_rekening = %2").arg(DbName, q(kOtherBranchLoan)));
        exec(QStringLiteral("DELETE FROM %1.apolo_ref_sektor_ekonomi WHERE sandi = '471000'").arg(DbApolo));
        LoanMoneyTest::TearDown();
    }
};

}  // namespace

TEST_F(ProvisionAfterSaves, CancelledAndRedonePaymentAndWriteOffGiveTheLoanByLoanRows)
{
    // The running loan of 001 written off whole.
    {
        Tfr_TransaksiKreditWriteOff f;
        f.show();
        loantest::type(f, "no_rekening", kRunningLoan);
        ASSERT_TRUE(f.bt_save->isEnabled());
        answers.nextQuestion(true);  // "... dimasukkan kedalam Daftar Black List ?"
        answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
        click(f, "bt_save");
        ASSERT_EQ(f.Tag(), 2) << answers.messageTexts().join(u'\n').toStdString();
    }
    answers.clear();
    // At branch 010: the first instalment paid, cancelled, paid again.
    sectest::loginAs("tel1", "010", "010");
    pay(answers, "1030000", kOtherBranchLoan);
    answers.clear();
    const qint64 paid = idOf(kOtherBranchLoan, "300");
    ASSERT_NE(paid, 0);
    openCancel(answers, [&](Cancel& f) { cancelRow(answers, f, paid); });
    answers.clear();
    ASSERT_NE(mirrorOf(paid), 0);
    pay(answers, "1030000", kOtherBranchLoan);
    answers.clear();
    ASSERT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE no_rekening = %2 AND my_kode_trans = '300'")
                        .arg(DbName, q(kOtherBranchLoan))),
              QStringLiteral("3"));

    const QString a = DbTemp + QStringLiteral(".zt_saves_a"), b = DbTemp + QStringLiteral(".zt_saves_b");
    for (const int kind : {0, 2}) {
        // Ranges of 1,000 loans and of one; and ranges the book chooses,
        // the whole book in one (the screen's) or, at most two loans a
        // range, in ranges of its own size.
        for (const auto& [batch, largest] : {std::pair{1000, 10000}, std::pair{1, 10000}, std::pair{0, 10000}, std::pair{0, 2}}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " batch " << batch << " largest " << largest);
            QStringList tables[2];
            for (int side = 0; side < 2; ++side) {
                exec(QStringLiteral("DROP TABLE IF EXISTS %1, %2").arg(a, b));
                exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(a, zreport::provision::provisionTableColumns()));
                exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(b, zreport::provision::comparisonTableColumns()));
                zreport::provision::StagingRun run;
                run.provisionTable = a;
                run.comparisonTable = b;
                run.dbName = DbName;
                run.dbApolo = DbApolo;
                run.filter.reportDate = run.context.reportDate = SystemDate;
                run.filter.reportKind = run.context.reportKind = kind;
                run.batchLoans = batch;
                run.largestRange = largest;
                WorkProgress progress([](const WorkStep&) {});
                const int n = side == 0 ? zreport::provision::StageProvision(*MainConnection(), run, progress, [] { return false; })
                                        : byloan::StageProvisionByLoan(*MainConnection(), run, progress, [] { return false; });
                tables[side] = rowsOf(a) + rowsOf(b);
                EXPECT_EQ(n * 2, tables[side].size()) << side;
                // Of the other branch's loan one payment of 1,000,000
                // principal stands: the cancelled one and its mirror count
                // as none.
                zdb::SqlQuery other(MainConnection(), QStringLiteral("SELECT a.baki_debet, a.sandi_ekonomi, a.sektor_ekonomi, "
                                                                     "b.baki_debet1, b.kode_kantor FROM %1 a JOIN %2 b "
                                                                     "ON b.no_rekening = a.no_rekening WHERE a.no_rekening = %3")
                                                          .arg(a, b, q(kOtherBranchLoan)));
                ASSERT_TRUE(other.open()) << other.errorText().toStdString();
                ASSERT_EQ(other.rowCount(), 1) << side;
                EXPECT_EQ(QStringList({other.value(0, 0).toString(), other.value(0, 1).toString(), other.value(0, 2).toString(),
                                       other.value(0, 3).toString(), other.value(0, 4).toString()})
                              .join(u'|'),
                          QStringLiteral("2000000.00|471000|PERDAGANGAN ECERAN|2000000.00|010"))
                    << side;
                // The written-off loan's principal is settled: it stands at
                // nothing and is provided nothing.
                EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', baki_debet, jumlah_ppap) FROM %1 WHERE no_rekening = %2")
                                    .arg(a, q(kRunningLoan))),
                          QStringLiteral("0.00|0.00"))
                    << side;
                exec(QStringLiteral("DROP TABLE IF EXISTS %1, %2").arg(a, b));
            }
            ASSERT_EQ(tables[0].size(), tables[1].size());
            for (int r = 0; r < tables[0].size(); ++r)
                EXPECT_EQ(tables[0][r].toStdString(), tables[1][r].toStdString()) << r;
        }
    }
    ztest::expectBooksAgree(QStringLiteral("after the provision runs"));
}
