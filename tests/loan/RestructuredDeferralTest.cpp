// Goal: a restructured loan defers the interest it took over from the
// account it replaces when it is disbursed, and earns it as it is repaid:
// the disbursement's job defers it (D interest income, K PBYD) once, however
// often it runs; the month end's amortisation releases the share of the
// principal repaid (a payment cancelled and made again counted once, a
// month without repayments releasing nothing) and books only what changed;
// the listing's balance and the PBYD account agree at every date, month ends
// run out of order or after a skipped month too; a month the branch has not
// closed is left; a cancelled disbursement takes the deferral back (its
// later month ends with it) and its redo the same day defers it again; a loan that is no restructuring, or a loan with deferred fees,
// gets no deferral. The books agree after every step.
// Method: the new loan of the loan fixture (10,000,000 in ten bills of
// 1,000,000 + 100,000, the first due on the day) made a reschedule of the running loan that carried
// 250,000 of interest in arrears; disbursed, paid and cancelled on the
// real screens, the queued jobs run by the server's runner, the month-end
// job called as the instalment correction queues it; rows and journals read
// back.
#include "tests/loan/LoanCorrectionFixture.h"

using namespace loanmoney;
using namespace loancorrection;

namespace {

const QDate kMonthEnd(2024, 3, 31);
const QDate kNextMonthEnd(2024, 4, 30);

class RestructuredDeferral : public LoanMoneyTest {
protected:
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        allowCancellations();
        exec(QStringLiteral("DELETE FROM %1.audit_trans WHERE modul_id_source='KRE'").arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
                            "('10704', 'PBYD', '1', 1, 'G', 'K'), ('1070401', 'PBYD RESTRUKTURISASI', '10704', 2, 'D', 'K')")
                 .arg(DbName));
        exec(QStringLiteral("UPDATE %1.kredit SET status_kredit='RESCHEDULE', no_rekening_old=%2, "
                            "no_rekening_old_tunggakan_bunga=250000 WHERE no_rekening=%3")
                 .arg(DbName, q(kRunningLoan), q(kNewLoan)));
        savtest::setParam(QStringLiteral("MODUL_BSS"), QStringLiteral("TIDAK"));
        // Its first instalment falls due on the day it is restructured, so
        // that it can be paid this month.
        exec(QStringLiteral("UPDATE %1.kretrans SET tgl_trans='2024-03-15' WHERE no_rekening=%2 AND my_kode_trans='200' AND "
                            "angsuran_ke=1")
                 .arg(DbName, q(kNewLoan)));
        // The teller pays the loan out into savings on his own.
        exec(QStringLiteral("UPDATE %1.`user` SET pengeluaran_ob = 20000000 WHERE `user`='tel1'").arg(DbName));
    }

    static qint64 disbursement() { return idOf(kNewLoan, "100"); }

    // The loan's rows: date, deferred, amortised, count, left.
    static QStringList positions(const QString& account = kNewLoan)
    {
        return rows(QStringLiteral("SELECT tgl_accru, pbyd, pbyd_amr, pyad_count, saldo_pbyd FROM %1.kre_accru_kyd_restruktur "
                                   "WHERE no_rekening=%2 ORDER BY tgl_accru")
                        .arg(DbName, q(account)));
    }

    // The "KRR" journals' lines: source, date, account, side, amount.
    static QStringList journals()
    {
        return rows(QStringLiteral("SELECT m.trans_id_source, m.tgl_trans, d.kode_perk, IF(d.debet > 0, 'D', 'K'), d.debet + d.kredit "
                                   "FROM %1.transaksi_detail d JOIN %1.transaksi_master m ON m.trans_id = d.master_id "
                                   "WHERE m.modul_id_source = 'KRR' ORDER BY m.trans_id, d.trans_id")
                        .arg(DbName));
    }

    // What the PBYD account holds (credit less debit) and the listing's
    // balance at a date, as the end of day holds them against each other.
    static QString ledgerAndListing(const QDate& date)
    {
        return value(QStringLiteral("SELECT CONCAT((SELECT COALESCE(SUM(d.kredit - d.debet), 0) FROM %1.transaksi_detail d JOIN "
                                    "%1.transaksi_master m ON m.trans_id = d.master_id WHERE d.kode_perk = '1070401' AND "
                                    "m.tgl_trans <= %2), '|', %1.KreGetSaldoNominatifPBYD('*', %2, 0))")
                         .arg(DbName, SqlDate(date)));
    }

    static void amortise(const QDate& monthEnd)
    {
        exec(QStringLiteral("CALL %1.sp_amortisasi_pbyd_rekening(%2, %3)").arg(DbName, SqlDate(monthEnd), q(kNewLoan)));
    }

    // The branch's month end closed through the month of `monthEnd`, as the
    // end of day's month close leaves it.
    static void closeMonth(const QDate& monthEnd)
    {
        savtest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN001"), monthEnd.toString(QStringLiteral("dd/MM/yyyy")));
    }

    // The PBYD account and the listing at each of the dates, as "date
    // ledger|listing".
    static QStringList ledgerAndListing(const QList<QDate>& dates)
    {
        QStringList out;
        for (const QDate& d : dates)
            out << d.toString(Qt::ISODate) + u' ' + ledgerAndListing(d);
        return out;
    }
};

}  // namespace

TEST_F(RestructuredDeferral, DeferredOnceEarnedAsRepaidAndBalancedWithTheLedger)
{
    disburse(answers);
    answers.clear();
    const qint64 id = disbursement();
    ASSERT_NE(id, 0);
    EXPECT_EQ(ztest::runJobs(), 0);
    const QString source = QString::number(id);
    const QStringList deferred{"2024-03-15|250000.00|0.00|0|250000.00"};
    const QStringList deferral{source + "|2024-03-15|4020101|D|250000.00", source + "|2024-03-15|1070401|K|250000.00"};
    EXPECT_EQ(positions(), deferred);
    EXPECT_EQ(journals(), deferral);
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(no_rekening_old, '|', jml_tunggakan_bunga_old, '|', tenor) FROM "
                                   "%1.kre_accru_kyd_restruktur WHERE no_rekening=%2")
                        .arg(DbName, q(kNewLoan))),
              kRunningLoan + QStringLiteral("|250000.00|10"));
    // The job run again (a runner that lost its reply) defers nothing more;
    // the running loan, no restructuring, has nothing to defer.
    exec(QStringLiteral("CALL %1.sp_posting_pyad_restruktur('KRR', %2)").arg(DbName).arg(id));
    exec(QStringLiteral("CALL %1.sp_posting_pyad_restruktur('KRR', %2)").arg(DbName).arg(idOf(kRunningLoan, "100")));
    EXPECT_EQ(positions(), deferred);
    EXPECT_EQ(journals(), deferral);
    EXPECT_TRUE(positions(kRunningLoan).isEmpty());
    ztest::expectBooksAgree(QStringLiteral("deferred"));

    // 1,000,000 of principal repaid, cancelled and paid again the same day:
    // one tenth of the principal earns one tenth of the deferral.
    pay(answers, "1100000", kNewLoan);
    const qint64 payment = idOf(kNewLoan, "300");
    ASSERT_NE(payment, 0) << answers.messageTexts().join(u'\n').toStdString();
    answers.clear();
    openCancel(answers, [&](Cancel& f) { cancelRow(answers, f, payment); });
    ASSERT_NE(mirrorOf(payment), 0) << answers.messageTexts().join(u'\n').toStdString();
    answers.clear();
    pay(answers, "1100000", kNewLoan);
    answers.clear();
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(pokok) FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='300'")
                        .arg(DbName, q(kNewLoan))),
              QStringLiteral("1000000.00"));
    // The month not closed yet: its end has not come, nothing is written.
    amortise(kMonthEnd);
    EXPECT_EQ(positions(), deferred);
    EXPECT_EQ(journals(), deferral);
    closeMonth(kMonthEnd);
    amortise(kMonthEnd);
    amortise(kMonthEnd);  // a second run books nothing twice
    const QString march = kNewLoan + QStringLiteral(" 2024-03-31");
    EXPECT_EQ(positions(), (QStringList{deferred[0], "2024-03-31|250000.00|25000.00|1|225000.00"}));
    EXPECT_EQ(journals(), QStringList(deferral) << march + "|2024-03-31|1070401|D|25000.00" << march + "|2024-03-31|4020101|K|25000.00");
    EXPECT_EQ(ledgerAndListing(kMonthEnd), QStringLiteral("225000.00|225000.00"));
    ztest::expectBooksAgree(QStringLiteral("March amortised"));

    // April without a repayment: the row counts the month, nothing earned,
    // no journal.
    closeMonth(kNextMonthEnd);
    amortise(kNextMonthEnd);
    EXPECT_EQ(positions().value(2), QStringLiteral("2024-04-30|250000.00|25000.00|2|225000.00"));
    EXPECT_EQ(journals().size(), 4);
    EXPECT_EQ(ledgerAndListing(kNextMonthEnd), QStringLiteral("225000.00|225000.00"));
}

// Month ends amortised out of order (a correction of April's first day, then
// one of the last month end's day, both open on the first days of May) and
// a month skipped: each month end counts the months since the deferral, the
// later months are redone against the earlier one, and the PBYD account
// holds what the latest row says at every date.
TEST_F(RestructuredDeferral, MonthEndsOutOfOrderOrSkippedKeepTheLedgerWithTheListing)
{
    disburse(answers);
    answers.clear();
    ASSERT_EQ(ztest::runJobs(), 0);
    pay(answers, "1100000", kNewLoan);
    answers.clear();
    closeMonth(kNextMonthEnd);
    amortise(kNextMonthEnd);
    EXPECT_EQ(positions().value(1), QStringLiteral("2024-04-30|250000.00|25000.00|2|225000.00"));
    amortise(kMonthEnd);
    EXPECT_EQ(positions(), (QStringList{"2024-03-15|250000.00|0.00|0|250000.00", "2024-03-31|250000.00|25000.00|1|225000.00",
                                        "2024-04-30|250000.00|25000.00|2|225000.00"}));
    const QString march = kNewLoan + QStringLiteral(" 2024-03-31");
    EXPECT_EQ(journals().mid(2), (QStringList{march + "|2024-03-31|1070401|D|25000.00", march + "|2024-03-31|4020101|K|25000.00"}));
    EXPECT_EQ(ledgerAndListing({kMonthEnd, kNextMonthEnd}),
              (QStringList{"2024-03-31 225000.00|225000.00", "2024-04-30 225000.00|225000.00"}));
    ztest::expectBooksAgree(QStringLiteral("out of order"));

    // May skipped: June is the fourth month end since the deferral.
    const QDate june(2024, 6, 30);
    closeMonth(june);
    amortise(june);
    EXPECT_EQ(positions().value(3), QStringLiteral("2024-06-30|250000.00|25000.00|4|225000.00"));
    EXPECT_EQ(ledgerAndListing(june), QStringLiteral("225000.00|225000.00"));
    ztest::expectBooksAgree(QStringLiteral("a month skipped"));
}

// The deferral taken back by a cancelled disbursement after a month end of
// it was written (a month closed while its repayment still stood): the
// month end goes with it, row and journal, and what is taken back is what
// stood on the mirror's date; the redo the same day defers the whole again
// and the month redone earns nothing (its repayment was cancelled). The
// PBYD account and the listing agree on every date.
TEST_F(RestructuredDeferral, ATakeBackRemovesTheDeferralsLaterMonthEnds)
{
    disburse(answers);
    answers.clear();
    const qint64 first = disbursement();
    ASSERT_EQ(ztest::runJobs(), 0);
    pay(answers, "1100000", kNewLoan);
    const qint64 payment = idOf(kNewLoan, "300");
    answers.clear();
    closeMonth(kMonthEnd);
    amortise(kMonthEnd);
    ASSERT_EQ(positions().value(1), QStringLiteral("2024-03-31|250000.00|25000.00|1|225000.00"));
    openCancel(answers, [&](Cancel& f) { cancelRow(answers, f, payment); });
    ASSERT_NE(mirrorOf(payment), 0) << answers.messageTexts().join(u'\n').toStdString();
    answers.clear();
    openCancel(answers, [&](Cancel& f) { cancelRow(answers, f, first); });
    const qint64 mirror = mirrorOf(first);
    ASSERT_NE(mirror, 0) << answers.messageTexts().join(u'\n').toStdString();
    answers.clear();
    EXPECT_EQ(ztest::runJobs(), 0);
    const QString source = QString::number(mirror);
    EXPECT_EQ(positions(), QStringList{"2024-03-15|0.00|0.00|0|0.00"});
    EXPECT_EQ(journals().mid(2), (QStringList{source + "|2024-03-15|1070401|D|250000.00", source + "|2024-03-15|4020101|K|250000.00"}));
    const QDate day(2024, 3, 15);
    EXPECT_EQ(ledgerAndListing({day, kMonthEnd}), (QStringList{"2024-03-15 0.00|0.00", "2024-03-31 0.00|0.00"}));
    ztest::expectBooksAgree(QStringLiteral("taken back"));

    disburse(answers);
    answers.clear();
    EXPECT_EQ(ztest::runJobs(), 0);
    EXPECT_EQ(positions(), QStringList{"2024-03-15|250000.00|0.00|0|250000.00"});
    EXPECT_EQ(ledgerAndListing({day, kMonthEnd}), (QStringList{"2024-03-15 250000.00|250000.00", "2024-03-31 250000.00|250000.00"}));
    amortise(kMonthEnd);
    EXPECT_EQ(positions().value(1), QStringLiteral("2024-03-31|250000.00|0.00|1|250000.00"));
    EXPECT_EQ(ledgerAndListing({day, kMonthEnd}), (QStringList{"2024-03-15 250000.00|250000.00", "2024-03-31 250000.00|250000.00"}));
    ztest::expectBooksAgree(QStringLiteral("redone"));
}

// The disbursement cancelled takes the deferral back with it; made again
// the same day, it defers the interest again, once: the day's row is the
// new disbursement's deferral and the PBYD account holds it once.
TEST_F(RestructuredDeferral, ACancelledDisbursementTakesItBackAndItsRedoDefersAgain)
{
    disburse(answers);
    answers.clear();
    const qint64 first = disbursement();
    ASSERT_EQ(ztest::runJobs(), 0);
    openCancel(answers, [&](Cancel& f) { cancelRow(answers, f, first); });
    const qint64 mirror = mirrorOf(first);
    ASSERT_NE(mirror, 0) << answers.messageTexts().join(u'\n').toStdString();
    answers.clear();
    EXPECT_EQ(ztest::runJobs(), 0);
    EXPECT_EQ(positions(), QStringList{"2024-03-15|0.00|0.00|0|0.00"});
    EXPECT_EQ(journals().mid(2), (QStringList{QString::number(mirror) + "|2024-03-15|1070401|D|250000.00",
                                              QString::number(mirror) + "|2024-03-15|4020101|K|250000.00"}));
    EXPECT_EQ(ledgerAndListing(kMonthEnd), QStringLiteral("0.00|0.00"));
    // Nothing left to amortise.
    amortise(kMonthEnd);
    EXPECT_EQ(positions().size(), 1);
    ztest::expectBooksAgree(QStringLiteral("taken back"));

    disburse(answers);
    answers.clear();
    const qint64 redo = disbursement();
    ASSERT_NE(redo, first);
    EXPECT_EQ(ztest::runJobs(), 0);
    EXPECT_EQ(positions(), QStringList{"2024-03-15|250000.00|0.00|0|250000.00"});
    EXPECT_EQ(journals().size(), 6);
    EXPECT_EQ(ledgerAndListing(kMonthEnd), QStringLiteral("250000.00|250000.00"));
}

// A loan with deferred fees and no interest taken over (a plain new loan
// with provision and administration deferred): the disbursement's job and
// the month end's amortisation leave no deferral and no journal of theirs;
// its fees stay the provision amortisation's.
TEST_F(RestructuredDeferral, ALoanWithDeferredFeesOnlyGetsNone)
{
    exec(QStringLiteral("UPDATE %1.kredit SET status_kredit='NEW', no_rekening_old='', no_rekening_old_tunggakan_bunga=0, "
                        "provisi=100000, adm_lainnya=50000 WHERE no_rekening=%2")
             .arg(DbName, q(kNewLoan)));
    disburse(answers);
    answers.clear();
    EXPECT_EQ(ztest::runJobs(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kre_accru_kyd WHERE no_rekening=%2").arg(DbName, q(kNewLoan))),
              QStringLiteral("1"));
    amortise(kMonthEnd);
    EXPECT_TRUE(positions().isEmpty());
    EXPECT_TRUE(journals().isEmpty());
}
