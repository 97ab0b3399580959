// Goal: a disbursed loan moves to another office only after an authoriser
// approves, and only its loan row moves (within one branch); across
// branches its balances go with it, so that both branches' ledgers keep
// matching their loan listings after the move and after the next payment; an unknown or unverified account,
// an unchanged office and a refused request move nothing; a loan moved by
// another workstation while the request waited is not moved again from an
// office it has left, and the form says so and stays open. Method: the
// screen opened from the menu, the request answered at this workstation.
#include "loan/PerubahanKodeKantor.h"
#include "loan/TransaksiKreditWriteOff.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/loan/LoanScreenSupport.h"
#include "tests/support/BooksAgree.h"
#include "loan/CancellationStore.h"
#include "loan/InstalmentStore.h"

namespace officemove {

using namespace loanmoney;
using loantest::click;

class OfficeMove : public LoanMoneyTest {
protected:
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        ledgertest::grant("tel1", "fr_PerubahanKodeKantor");
        exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvkre', 'RUBAH_KODE_KANTOR')").arg(DbName));
        exec(QStringLiteral("INSERT IGNORE INTO %1.app_kode_kantor (kode_kantor, nama_kantor, kode_cabang) VALUES "
                            "('009', 'KANTOR KAS PASAR', '001')")
                 .arg(DbName));
    }
    // The move of the running loan to `to`, approved by the supervisor.
    void move(const QString& to, const QString& name)
    {
        savtest::runFromMenu<Tfr_PerubahanKodeKantor>(answers, "Mfr_PerubahanKodeKantor", [&](Tfr_PerubahanKodeKantor& f) {
            f.no_rekening->setText(kRunningLoan);
            f.no_rekeningExit();
            f.officeChosen(to, name);
            ledgertest::approveHere(answers, "spvkre", QStringLiteral("pindah nasabah"));
            click(f, "bt_save");
            EXPECT_EQ(f.Tag(), 2) << answers.messageTexts().join(u'|').toStdString();
        });
    }
    // An account's ledger balance (debit less credit) in an office.
    Amount ledger(const char* account, const char* office)
    {
        return Amount::fromText(value(QStringLiteral("SELECT IFNULL(SUM(d.debet - d.kredit), 0) FROM %1.transaksi_detail d JOIN "
                                                     "%1.transaksi_master m ON m.trans_id = d.master_id WHERE d.kode_perk = '%2' "
                                                     "AND m.kode_kantor = '%3'")
                                          .arg(DbName, QString::fromLatin1(account), QString::fromLatin1(office))));
    }
    // Branch 010, an office of its own branch.
    void addBranch()
    {
        exec(QStringLiteral("INSERT IGNORE INTO %1.app_kode_kantor (kode_kantor, nama_kantor, kode_cabang) VALUES "
                            "('010', 'CABANG PASAR BARU', '010')")
                 .arg(DbName));
    }
    bool payFirstInstalment()
    {
        return SaveScriptWithRetry(loan::PaymentScript(cashInstalmentRow(1), {}, loan::TakePaymentStart(), {}), QStringLiteral("test"));
    }
    // The cancellation of a loan transaction, approved, by the head office.
    bool cancel(qint64 kretransId)
    {
        loan::KreCancelRequest r;
        r.kretrans_id = kretransId;
        r.kode_kantor = QStringLiteral("001");
        r.businessDate = savtest::kBusinessDate;
        r.userId = LoginUserId;
        r.alasan = QStringLiteral("salah input");
        r.otorisasi = value(QStringLiteral("SELECT user_id FROM %1.`user` WHERE `user`='spvkre'").arg(DbName));
        return SaveScriptWithRetry(loan::KreCancellationScript(r), QStringLiteral("test"));
    }
    QString office(const QString& account)
    {
        return value(QStringLiteral("SELECT kode_kantor FROM %1.kredit WHERE no_rekening=%2").arg(DbName, q(account)));
    }
};

TEST_F(OfficeMove, AnApprovedMoveChangesOnlyTheLoanRow)
{
    const QString bills = QStringLiteral("SELECT GROUP_CONCAT(DISTINCT IFNULL(kode_kantor, '')) FROM %1.kretrans WHERE no_rekening=%2")
                              .arg(DbName, q(kRunningLoan));
    const QString billOffices = value(bills);
    savtest::runFromMenu<Tfr_PerubahanKodeKantor>(answers, "Mfr_PerubahanKodeKantor", [&](Tfr_PerubahanKodeKantor& f) {
        f.no_rekening->setText(QStringLiteral("TIDAK-ADA"));
        answers.clear();
        f.no_rekeningExit();
        EXPECT_EQ(answers.messageTexts(), QStringList{"Nomor Rekening tersebut tidak ada atau belum diverifikasi"});
        answers.clear();
        f.loanChosen(kRunningLoan, QStringLiteral("X"), QStringLiteral("001"), QStringLiteral("0"));
        EXPECT_EQ(answers.messageTexts(), QStringList{"No Rekening tersebut tidak ada atau belum diverifikasi"});

        f.no_rekening->setText(kRunningLoan);
        f.no_rekeningExit();
        EXPECT_EQ(f.kode->text(), QStringLiteral("001"));
        answers.clear();
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Kode kantor masih sama, tidak ada perubahan...!"});

        f.officeChosen(QStringLiteral("009"), QStringLiteral("KANTOR KAS PASAR"));
        ledgertest::refuseRequest(answers);
        click(f, "bt_save");
        EXPECT_EQ(office(kRunningLoan), QStringLiteral("001"));
        EXPECT_TRUE(f.isVisible());

        ledgertest::approveHere(answers, "spvkre", QStringLiteral("pindah nasabah"));
        click(f, "bt_save");
        EXPECT_EQ(f.Tag(), 2);
    });
    EXPECT_EQ(office(kRunningLoan), QStringLiteral("009"));
    EXPECT_EQ(value(bills), billOffices);  // the transactions keep their office
    // A cash office of the same branch keeps the branch's books: no journal.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE uraian LIKE 'Pindah Kantor Kredit%'").arg(DbName)),
              QStringLiteral("0"));
}

TEST_F(OfficeMove, ALoanMovedMeanwhileIsNotMovedAgain)
{
    addBranch();
    ztest::openBooks();
    savtest::runFromMenu<Tfr_PerubahanKodeKantor>(answers, "Mfr_PerubahanKodeKantor", [&](Tfr_PerubahanKodeKantor& f) {
        f.no_rekening->setText(kRunningLoan);
        f.no_rekeningExit();
        f.officeChosen(QStringLiteral("009"), QStringLiteral("KANTOR KAS PASAR"));
        // Another workstation moves the loan to branch 010 while the
        // request waits.
        move(QStringLiteral("010"), QStringLiteral("CABANG PASAR BARU"));
        answers.clear();
        ledgertest::approveHere(answers, "spvkre", QStringLiteral("pindah nasabah"));
        click(f, "bt_save");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("sudah berubah"))) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_EQ(office(kRunningLoan), QStringLiteral("010"));
    // Carried once: nothing went to the cash office, nothing is left behind.
    EXPECT_EQ(ledger("1030101", "001"), Amount());
    EXPECT_EQ(ledger("1030101", "009"), Amount());
    EXPECT_EQ(ledger("1030101", "010"), rupiah("3000000"));
}

// The head office's running loan (3,000,000 disbursed, 12,000 interest
// accrued) moves to branch 010; the teller of the
// head office then takes its first instalment. Each branch's loan accounts
// hold what its loans owe at every step; moved back, nothing is left in 010.
TEST_F(OfficeMove, AcrossBranchesTheBalancesGoWithTheLoan)
{
    exec(QStringLiteral("INSERT IGNORE INTO %1.app_kode_kantor (kode_kantor, nama_kantor, kode_cabang) VALUES "
                        "('010', 'CABANG PASAR BARU', '010')")
             .arg(DbName));
    exec(QStringLiteral("REPLACE INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
                        "('21201', 'ANTAR KANTOR PASIVA', '2', 1, 'D', 'K')")
             .arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, bunga, kode_kantor) VALUES "
                        "(%1.get_next_id(), %2, '400', '2024-02-29', 12000, '001')")
             .arg(DbName, q(kRunningLoan)));
    ztest::openBooks();
    ASSERT_EQ(ledger("1030101", "001"), rupiah("3000000"));

    move(QStringLiteral("010"), QStringLiteral("CABANG PASAR BARU"));
    EXPECT_EQ(office(kRunningLoan), QStringLiteral("010"));
    EXPECT_EQ(ledger("1030101", "001"), Amount());
    EXPECT_EQ(ledger("1030101", "010"), rupiah("3000000"));
    EXPECT_EQ(ledger("1030102", "001"), Amount());
    EXPECT_EQ(ledger("1030102", "010"), rupiah("12000"));
    ztest::expectBooksAgree(QStringLiteral("after the move"));

    ASSERT_TRUE(SaveScriptWithRetry(loan::PaymentScript(cashInstalmentRow(1), {}, loan::TakePaymentStart(), {}),
                                    QStringLiteral("test")));
    EXPECT_EQ(loanBalance(kRunningLoan), rupiah("2000000"));
    EXPECT_EQ(ledger("1030101", "001"), Amount());
    EXPECT_EQ(ledger("1030101", "010"), rupiah("2000000"));
    ztest::expectBooksAgree(QStringLiteral("after the payment"));

    move(QStringLiteral("001"), QStringLiteral("KANTOR PUSAT"));
    EXPECT_EQ(ledger("1030101", "010"), Amount());
    EXPECT_EQ(ledger("1030101", "001"), rupiah("2000000"));
}

// The first instalment is paid at the head office, the loan then moves to
// branch 010, and the payment is cancelled and paid again: the cancellation
// puts the principal back where the loan now lives, not in the branch it
// left, and each branch's books keep matching their loans at every step.
TEST_F(OfficeMove, APaymentTakenBeforeTheMoveIsCancelledAndRedoneAfterIt)
{
    addBranch();
    ztest::openBooks();
    ASSERT_TRUE(payFirstInstalment());
    const qint64 paid = value(QStringLiteral("SELECT MAX(kretrans_id) FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='300'")
                                  .arg(DbName, q(kRunningLoan)))
                            .toLongLong();
    ASSERT_NE(paid, 0);
    move(QStringLiteral("010"), QStringLiteral("CABANG PASAR BARU"));
    EXPECT_EQ(ledger("1030101", "010"), rupiah("2000000"));

    ASSERT_TRUE(cancel(paid));
    EXPECT_EQ(loanBalance(kRunningLoan), rupiah("3000000"));
    EXPECT_EQ(ledger("1030101", "001"), Amount());
    EXPECT_EQ(ledger("1030101", "010"), rupiah("3000000"));
    ztest::expectBooksAgree(QStringLiteral("after the cancellation"));

    ASSERT_TRUE(payFirstInstalment());
    EXPECT_EQ(loanBalance(kRunningLoan), rupiah("2000000"));
    EXPECT_EQ(ledger("1030101", "001"), Amount());
    EXPECT_EQ(ledger("1030101", "010"), rupiah("2000000"));
    ztest::expectBooksAgree(QStringLiteral("after the payment again"));
}

// The running loan is written off at the head office (its principal off
// the balance sheet, on the memorandum account 70101), moved to branch 010,
// and the write-off is then cancelled: the memorandum balance goes with the
// loan and comes off in 010, the principal comes back in 010, and the
// allowance stays where it was booked.
TEST_F(OfficeMove, AWrittenOffLoanTakesItsMemorandumBalanceAndItsCancellationFollows)
{
    addBranch();
    loadWriteOffAccounts();
    ztest::openBooks();
    qint64 writtenOff = 0;
    {
        Tfr_TransaksiKreditWriteOff f;
        f.show();
        loantest::type(f, "no_rekening", kRunningLoan);
        answers.nextQuestion(true);  // "... dimasukkan kedalam Daftar Black List ?"
        answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
        click(f, "bt_save");
        writtenOff = f.LastSettlementId();
    }
    ASSERT_NE(writtenOff, 0);
    ASSERT_EQ(ledger("70101", "001"), rupiah("3000000"));

    move(QStringLiteral("010"), QStringLiteral("CABANG PASAR BARU"));
    EXPECT_EQ(ledger("70101", "001"), Amount());
    EXPECT_EQ(ledger("70101", "010"), rupiah("3000000"));
    EXPECT_EQ(ledger("1030101", "010"), Amount());
    ztest::expectBooksAgree(QStringLiteral("after the move"));

    ASSERT_TRUE(cancel(writtenOff));
    EXPECT_EQ(loanBalance(kRunningLoan), rupiah("3000000"));
    EXPECT_EQ(ledger("70101", "001"), Amount());
    EXPECT_EQ(ledger("70101", "010"), Amount());
    EXPECT_EQ(ledger("1030101", "001"), Amount());
    EXPECT_EQ(ledger("1030101", "010"), rupiah("3000000"));
    EXPECT_EQ(ledger("10801", "010"), Amount());
    ztest::expectBooksAgree(QStringLiteral("after the cancellation"));
}

}  // namespace officemove
