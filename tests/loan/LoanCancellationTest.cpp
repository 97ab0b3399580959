// Goal: a loan transaction is cancelled by mirrors: the cancelled row stays,
// a mirror of it, of its child rows, of every savings leg and of every
// journal (debit and credit exchanged) put the loan's, the savings' and the
// ledger's balances back as they were, a disbursement's hold is released;
// it is cancelled once (also by two officers at once, also after a lost
// reply), payments of one day go from the highest instalment down, and a
// disbursement paid into savings and spent since stays.
// Method: the refusals as a table; the screen opened from the menu over the
// loans of the loan fixture, disbursed and paid on the real screens; rows
// and balances read back; the ledger's invariants are checked after every
// test.
#include "loan/BatalTransaksiKredit.h"
#include "loan/CancellationStore.h"
#include "loan/InstalmentStore.h"
#include "loan/rules/TransactionGuards.h"
#include "reports/loan/LapRiwayatKreditAsuransi.h"
#include "tests/loan/LoanCorrectionFixture.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ProxiedMainConnection.h"

using namespace loanmoney;
using namespace loancorrection;

// ------------------------------------------------------------------ rules

namespace {

struct CancelCase {
    const char* name;
    std::function<void(loan::rules::KreCancelFacts&, loan::rules::CancelContext&)> change;
    const char* refusal;  // nullptr: allowed
};

class CancelRefusals : public ::testing::TestWithParam<CancelCase> {};

}  // namespace

TEST_P(CancelRefusals, FirstRuleBrokenAnswers)
{
    loan::rules::KreCancelFacts f;
    f.my_kode_trans = 300;
    f.keterangan = QStringLiteral("Angsuran ke 1");
    f.tgl_trans = QDate(2024, 3, 15);
    f.journalLines = 2;
    f.journalBalanced = true;
    loan::rules::CancelContext c;
    c.businessDate = QDate(2024, 3, 15);
    GetParam().change(f, c);
    const auto refusal = loan::rules::CancelRefusal(f, c);
    if (GetParam().refusal)
        EXPECT_EQ(refusal.value_or(QString()), QString::fromUtf8(GetParam().refusal));
    else
        EXPECT_FALSE(refusal.has_value()) << refusal->toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    LoanCancellation, CancelRefusals,
    ::testing::Values(
        CancelCase{"paymentOfTheDay", [](auto&, auto&) {}, nullptr},
        CancelCase{"disbursementWithFeeHistory", [](auto& f, auto&) { f.my_kode_trans = 100; f.feeHistory = 1; },
                   "Maaf, Harap Hapus Transaksi Pembayaran Provisi terlebih dahulu..!"},
        CancelCase{"paymentWithFeeHistoryIsNoDisbursement", [](auto& f, auto&) { f.feeHistory = 1; }, nullptr},
        CancelCase{"autoDebitOfTheMonth", [](auto& f, auto&) { f.keterangan = QStringLiteral("Auto Debet Angsuran 001"); },
                   "Maaf, Transaksi tidak boleh dibatalkan,\r\nSilahkan buat RFM untuk permintaan penghapusan... !"},
        CancelCase{"autoDebitOnABackDatedLogin",
                   [](auto& f, auto& c) { f.keterangan = QStringLiteral("Auto Debet Angsuran 001"); c.backDate = true; }, nullptr},
        CancelCase{"autoDebitOfTheMonthBefore",
                   [](auto& f, auto&) { f.keterangan = QStringLiteral("Auto Debet Angsuran 001"); f.tgl_trans = QDate(2024, 2, 29); },
                   nullptr},
        CancelCase{"autoDebitOfTheSameMonthAYearBefore",
                   [](auto& f, auto&) { f.keterangan = QStringLiteral("Auto Debet Angsuran 001"); f.tgl_trans = QDate(2023, 3, 15); },
                   nullptr},
        CancelCase{"cancelledAlready", [](auto& f, auto&) { f.cancelled = true; },
                   "Maaf, Transaksi Pembatalan tidak dapat dibatalkan lagi..!"},
        CancelCase{"mirrorOrLinkedRow", [](auto& f, auto&) { f.modul_id_source = QStringLiteral("KRE"); },
                   "Maaf, Transaksi ini merupakan transaksi antar rekening,\r\nHarap hapus data dari transaksi Induk !"},
        CancelCase{"writtenBySavings", [](auto& f, auto&) { f.modul_id_source = QStringLiteral("TAB"); },
                   "Maaf, Transaksi ini hanya bisa dihapus dari modul Tabungan !"},
        CancelCase{"anotherModulePasses", [](auto& f, auto&) { f.modul_id_source = QStringLiteral("DEP"); }, nullptr},
        CancelCase{"accrual", [](auto& f, auto&) { f.my_kode_trans = 400; },
                   "Maaf, Transaksi ini hanya bisa dihapus dari modul Accrual PYAD !"},
        CancelCase{"accrualReversal", [](auto& f, auto&) { f.my_kode_trans = 500; },
                   "Maaf, Transaksi ini hanya bisa dihapus dari modul Accrual PYAD !"},
        CancelCase{"noJournal", [](auto& f, auto&) { f.journalLines = 0; },
                   "Maaf, Transaksi tersebut tidak lengkap/balance, Pembatalan tidak dapat diproses..!"},
        CancelCase{"unbalancedJournal", [](auto& f, auto&) { f.journalBalanced = false; },
                   "Maaf, Transaksi tersebut tidak lengkap/balance, Pembatalan tidak dapat diproses..!"},
        CancelCase{"laterInstalmentStanding", [](auto& f, auto&) { f.laterStanding = 1; },
                   "Maaf, Transaksi Pembatalan tidak dapat dibatalkan, Silahkan pilih angsuran ke yang lebih besar..!"}),
    [](const auto& info) { return std::string(info.param.name); });

// ----------------------------------------------------------------- screen

namespace {

// The ledger accounts whose total over the transaction's journals and its
// mirror's is not zero ("" when every one is).
QString ledgerLeft(qint64 id, qint64 mirror)
{
    return value(QStringLiteral("SELECT IFNULL(GROUP_CONCAT(kode_perk), '') FROM (SELECT d.kode_perk FROM %1.transaksi_detail d "
                                "JOIN %1.transaksi_master m ON m.trans_id = d.master_id WHERE m.modul_id_source = 'KRE' AND "
                                "m.trans_id_source IN (%2, %3) GROUP BY d.kode_perk HAVING SUM(d.debet - d.kredit) <> 0) x")
                     .arg(DbName, q(QString::number(id)), q(QString::number(mirror))));
}

QString marks(qint64 id)
{
    return value(QStringLiteral("SELECT COUNT(*) FROM %1.audit_trans WHERE modul_id_source='KRE' AND trans_id=%2")
                     .arg(DbName, q(QString::number(id))));
}

class LoanCancellation : public LoanMoneyTest {
protected:
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        allowCancellations();
        exec(QStringLiteral("DELETE FROM %1.provisi_history").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.tab_blokir_titipan").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.audit_trans WHERE modul_id_source='KRE'").arg(DbName));
        exec(QStringLiteral("UPDATE %1.tabung SET saldo_blokir=0").arg(DbName));
        savtest::setParam(QStringLiteral("MODUL_BSS"), QStringLiteral("TIDAK"));
    }

    void cancelDisbursementPaidInto(const QString& savings)
    {
        const Amount before = balanceOf(savings);
        const Amount tawab = balanceOf(QStringLiteral("001.000104"));
        disburseWithDeductions(answers, savings);
        const qint64 id = idOf(kNewLoan, "100");
        ASSERT_NE(id, 0);
        const QString legs = traces(id).section(u'|', 1, 1);
        ASSERT_NE(legs, QStringLiteral("0"));
        openCancel(answers, [&](Cancel& f) { cancelRow(answers, f, id); });
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses berhasil membatalkan (1/1 record) ?")));
        const qint64 mirror = mirrorOf(id);
        ASSERT_NE(mirror, 0);
        // The row stays; every savings leg has its mirror; the side rows go.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE kretrans_id=%2").arg(DbName, QString::number(id))),
                  QStringLiteral("1"));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE modul_id_source='KRE' AND trans_id_source=%2 AND "
                                       "sandi_trans='06'")
                            .arg(DbName, QString::number(mirror))),
                  legs);
        EXPECT_EQ(traces(id).section(u'|', 3, 5), QStringLiteral("0|0|0"));
        EXPECT_EQ(ledgerLeft(id, mirror), QString());
        EXPECT_EQ(marks(id), QStringLiteral("1"));
        EXPECT_EQ(balanceOf(savings), before);
        EXPECT_EQ(balanceOf(QStringLiteral("001.000104")), tawab);
        EXPECT_EQ(value(QStringLiteral("SELECT saldo_blokir FROM %1.tabung WHERE no_rekening=%2").arg(DbName, q(savings))),
                  QStringLiteral("0.00"));
        EXPECT_EQ(loanBalance(kNewLoan), Amount());
    }
};

}  // namespace

// A payment in cash: the mirror puts the loan's balance and the ledger
// back; the row is cancelled once and its mirror cannot be cancelled.
TEST_F(LoanCancellation, APaymentIsCancelledByItsMirrorOnce)
{
    const Amount before = loanBalance(kRunningLoan);
    pay(answers, "1030000");
    answers.clear();
    const qint64 id = idOf(kRunningLoan, "300");
    ASSERT_NE(loanBalance(kRunningLoan), before);
    openCancel(answers, [&](Cancel& f) {
        EXPECT_FALSE(f.tgl1->isEnabled());
        EXPECT_EQ(f.jml_pokok->amount(), rupiah("1000000"));
        cancelRow(answers, f, id);
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses berhasil membatalkan (1/1 record) ?")));
        const qint64 mirror = mirrorOf(id);
        ASSERT_NE(mirror, 0);
        // The mirror sits beside the row and cancels it in the totals.
        EXPECT_EQ(f.jml_pokok->amount(), Amount());
        EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(pokok, '|', bunga, '|', my_kode_trans, '|', angsuran_ke, '|', tgl_trans) FROM "
                                       "%1.kretrans WHERE kretrans_id=%2")
                            .arg(DbName, QString::number(mirror))),
                  QStringLiteral("-1000000.00|-30000.00|300|1|2024-03-15"));
        EXPECT_EQ(ledgerLeft(id, mirror), QString());
        answers.clear();
        makeCurrent(f, id);
        click(f, "bt_batal");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat dibatalkan lagi..!")));
        answers.clear();
        makeCurrent(f, mirror);
        click(f, "bt_batal");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Harap hapus data dari transaksi Induk !")));
    });
    EXPECT_EQ(loanBalance(kRunningLoan), before);
    EXPECT_EQ(marks(id), QStringLiteral("1"));
}

// A disbursement with deductions, a held group and compulsory savings, paid
// into savings at the same and at another branch: every leg and journal is
// mirrored, the hold released, every balance as before.
TEST_F(LoanCancellation, ADisbursementIsMirroredWholeAndItsHoldReleased)
{
    cancelDisbursementPaidInto(QStringLiteral("001.000103"));
}

TEST_F(LoanCancellation, ADisbursementIntoSavingsOfAnotherBranch)
{
    cancelDisbursementPaidInto(QStringLiteral("010.000201"));
}

// The proceeds were paid into savings and withdrawn since: the mirror
// cannot take them back, so the disbursement stays and nothing is written.
TEST_F(LoanCancellation, ADisbursementWhoseProceedsWereSpentStays)
{
    disburseWithDeductions(answers, QStringLiteral("001.000103"));
    const qint64 id = idOf(kNewLoan, "100");
    // Withdrawn down to the account's minimum, as the bank's opening
    // balances (the withdrawal's own posting is not under test).
    exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, keterangan) "
                        "SELECT %1.get_next_id(), '2024-03-15', no_rekening, '200', '200', saldo_akhir - minimum - IFNULL(saldo_blokir, 0), "
                        "'Tarik' FROM %1.tabung WHERE no_rekening = '001.000103'")
             .arg(DbName));
    exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir('001.000103')").arg(DbName));
    ztest::openBooks();
    const QString traced = traces(id);
    openCancel(answers, [&](Cancel& f) { cancelRow(answers, f, id); });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("karena saldo saat ini < jumlah transaksi yang dibatalkan")));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses berhasil membatalkan (0/1 record) ?")));
    EXPECT_EQ(marks(id), QStringLiteral("0"));
    EXPECT_EQ(traces(id), traced);
    EXPECT_EQ(mirrorOf(id), 0);
}

// Two instalments of one day: the first is refused while the second
// stands; once the second is cancelled (its mirror does not count), the
// first goes too.
TEST_F(LoanCancellation, PaymentsOfOneDayGoFromTheHighestInstalmentDown)
{
    const Amount before = loanBalance(kRunningLoan);
    pay(answers, "1030000");
    loan::rules::PaymentRow p;
    p.tgl_trans = savtest::kBusinessDate;
    p.no_rekening = kRunningLoan;
    p.kode_trans = loan::rules::KodeTunai;
    p.tob = QStringLiteral("T");
    p.angsuran_ke = 2;
    p.parts.pokok = rupiah("1000000");
    p.parts.bunga = rupiah("30000");
    p.verified = true;
    p.userid = LoginUserId;
    p.kode_kantor = LoginKodeKantor;
    ASSERT_TRUE(SaveScriptWithRetry(loan::PaymentScript(p, {}, loan::TakePaymentStart(), {}), QStringLiteral("test")));
    answers.clear();
    const qint64 first = idOf(kRunningLoan, "300", 1);
    const qint64 second = idOf(kRunningLoan, "300", 2);
    openCancel(answers, [&](Cancel& f) {
        makeCurrent(f, first);
        click(f, "bt_batal");
        EXPECT_TRUE(answers.anyMessageContains(
            QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat dibatalkan, Silahkan pilih angsuran ke yang lebih besar..!")));
        EXPECT_EQ(marks(first), QStringLiteral("0"));
        answers.clear();
        cancelRow(answers, f, second);
        cancelRow(answers, f, first);
    });
    EXPECT_EQ(marks(first), QStringLiteral("1"));
    EXPECT_EQ(marks(second), QStringLiteral("1"));
    EXPECT_EQ(loanBalance(kRunningLoan), before);
}

// Two officers cancel the same payment at the same moment: it is cancelled
// once, the other is told so, and the balance is right.
TEST_F(LoanCancellation, TwoOfficersCancellingOneRowCancelItOnce)
{
    const Amount before = loanBalance(kRunningLoan);
    pay(answers, "1030000");
    const qint64 id = idOf(kRunningLoan, "300");
    loan::KreCancelRequest r;
    r.kretrans_id = id;
    r.kode_kantor = QStringLiteral("001");
    r.businessDate = savtest::kBusinessDate;
    r.userId = LoginUserId;
    r.otorisasi = value(QStringLiteral("SELECT user_id FROM %1.`user` WHERE `user`='spvkre'").arg(DbName));
    const QString one = loan::KreCancellationScript(r).join(QStringLiteral("\r\n"));
    const QString other = loan::KreCancellationScript(r).join(QStringLiteral("\r\n"));
    const RaceOutcome race = raceOnLoan(kRunningLoan, QStringList{one, other});
    EXPECT_EQ(race.committed, 1) << race.errors.join(u'|').toStdString();
    ASSERT_EQ(race.errors.size(), 1);
    EXPECT_TRUE(race.errors.first().contains(QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat dibatalkan lagi..!")))
        << race.errors.first().toStdString();
    EXPECT_EQ(marks(id), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE modul_id_source='KRE' AND trans_id_source=%2")
                        .arg(DbName, QString::number(id))),
              QStringLiteral("1"));
    EXPECT_EQ(loanBalance(kRunningLoan), before);
}

// The reply to the cancellation is lost: it is cancelled once and
// reported so.
TEST_F(LoanCancellation, ALostReplyCancelsOnce)
{
    const Amount before = loanBalance(kRunningLoan);
    pay(answers, "1030000");
    answers.clear();
    const qint64 id = idOf(kRunningLoan, "300");
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    openCancel(answers, [&](Cancel& f) {
        proxy.loseNext(QStringLiteral("sp_KreKunciBatalTransaksi"), ztest::FaultProxy::Loss::Reply);
        cancelRow(answers, f, id);
        EXPECT_EQ(proxy.losses(), 1);
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses berhasil membatalkan (1/1 record) ?")));
    EXPECT_EQ(marks(id), QStringLiteral("1"));
    EXPECT_EQ(loanBalance(kRunningLoan), before);
}

// The insured loan history counts a payment cancelled on the cancellation
// screen neither as its instalment's payment nor as the last instalment
// paid: instalment 1, paid and cancelled on its due date, stands unpaid and
// 16 days late at the end of March; paid again, the new payment is its.
TEST_F(LoanCancellation, TheInsuredHistoryCountsNoCancelledPayment)
{
    pay(answers, "1030000");
    const qint64 id = idOf(kRunningLoan, "300");
    openCancel(answers, [&](Cancel& f) { cancelRow(answers, f, id); });
    ASSERT_NE(mirrorOf(id), 0);
    const QStringList columns{QStringLiteral("angke"), QStringLiteral("tgl_bayar"), QStringLiteral("byr_pokok"),
                              QStringLiteral("byr_bunga"), QStringLiteral("hari_denda")};
    auto schedule = [&] {
        answers.clear();
        Tfr_LapRiwayatKreditAsuransi history;
        history.no_rekening->setText(kRunningLoan);
        history.no_rekeningExit();
        history.tgl1->setDate(QDate(2024, 2, 1));
        history.tgl2->setDate(QDate(2024, 3, 31));
        history.bt_cetak2->click();
        EXPECT_TRUE(history.lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        const zsheet::DataTable t = history.MyQAngsuranKredit();
        QStringList rows;
        for (int r = 0; r < t.rowCount(); ++r) {
            QStringList cells;
            for (const QString& c : columns)
                cells << t.text(r, t.columnIndex(c));
            rows << cells.join(u'|');
        }
        if (history.lastPreview())
            history.lastPreview()->close();
        return rows;
    };
    EXPECT_EQ(schedule(), (QStringList{"1||0.00|0.00|16.00", "2||0.00|0.00|0.00", "3||0.00|0.00|0.00"}));
    pay(answers, "1030000");
    EXPECT_EQ(schedule(), (QStringList{"1|2024-03-15|1000000.00|30000.00|0.00", "2||0.00|0.00|0.00", "3||0.00|0.00|0.00"}));
}
