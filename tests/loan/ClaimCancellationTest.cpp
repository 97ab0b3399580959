// Goal: the written-off principal still carried is cancelled as the bank
// needs it, all or nothing: the 930 row, the loan's claim-cancelled
// columns, its balances and the journal the database posts (one
// memorandum credit of the off-balance principal) in one transaction; a
// journal that cannot be posted leaves nothing; one balance is cancelled
// once even by two officers at the same moment or after a lost reply; an
// amount above the non-cash limit needs an approver.
// Method: the running loan (3,000,000) is written off by the write-off's own
// save and 200,000 recovered; the cancellation screen is opened as its
// master would open it; rows, journals and balances are read back; the
// ledger's invariants are checked after every test.
#include "core/LedgerBalances.h"
#include "core/LoanBalances.h"
#include "loan/CancellationStore.h"
#include "loan/RecoveryStore.h"
#include "loan/TransaksiKreditHapusTagih.h"
#include "loan/rules/TerminalMasters.h"
#include "loan/rules/TransactionGuards.h"
#include "loan/WriteOffStore.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/loan/PostingRecording.h"
#include "tests/support/ProxiedMainConnection.h"
#include "tests/support/RecordedRows.h"
#include "tests/support/ScreenShape.h"

using namespace loanmoney;
using loantest::click;
using loantest::type;
namespace lr = loan::rules;

namespace {

using Cancellation = Tfr_TransaksiKreditHapusTagih;

void loadAccounts()
{
    exec(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k, type_perk) "
                        "VALUES ('10801', 'PPAP KREDIT', '103', 2, 'D', 'K', 'HARTA'), "
                        "('403', 'PENDAPATAN KREDIT HAPUS BUKU', '4', 1, 'G', 'K', 'PENDAPATAN'), "
                        "('40301', 'PENDAPATAN POKOK KREDIT HAPUS BUKU', '403', 2, 'D', 'K', 'PENDAPATAN'), "
                        "('701', 'REKENING ADMINISTRATIF', '7', 1, 'G', 'D', 'ADMINISTRATIF'), "
                        "('70101', 'KREDIT HAPUS BUKU', '701', 2, 'D', 'D', 'ADMINISTRATIF')")
             .arg(DbName));
    exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_ppap='10801', kode_perk_pokok_administratif='70101', "
                        "kode_perk_pend_pokok_debius='40301' WHERE kode_integrasi='01'")
             .arg(DbName));
    exec(QStringLiteral("DELETE FROM %1.daftar_blacklist").arg(DbName));
}

bool run(const QStringList& script)
{
    SaveAction action(QStringLiteral("test"));
    return action.run(script) == SaveOutcome::Saved;
}

// The running loan written off (3,000,000) and 200,000 of it recovered in
// cash, by the postings' own saves.
void writeOffAndRecover()
{
    loan::WriteOffJournal j;
    j.loanOffice = QStringLiteral("001");
    j.accounts = loan::ReadWriteOffAccounts(QStringLiteral("01"));
    const loan::WriteOffStart start = loan::TakeWriteOffStart();
    lr::WriteOff w;
    w.settlementId = start.settlementId;
    w.writtenOffId = start.writtenOffId;
    w.tgl_trans = savtest::kBusinessDate;
    w.no_rekening = kRunningLoan;
    w.pokok = rupiah("3000000");
    w.keterangan = QStringLiteral("Transaksi Kredit Write Off");
    w.verified = true;
    w.userid = LoginUserId;
    w.kode_kantor = QStringLiteral("001");
    w.kode_perk_ppap = j.accounts.ppap;
    w.jam = start.jam;
    ASSERT_TRUE(run(loan::WriteOffScript(w, j, loan::BlacklistCopyColumns())));
    const loan::RecoveryStart s = loan::TakeRecoveryStart();
    lr::RecoveryRow r;
    r.kretrans_id = s.kretrans_id;
    r.jam = s.jam;
    r.tgl_trans = savtest::kBusinessDate;
    r.no_rekening = kRunningLoan;
    r.kode_trans = QStringLiteral("900");
    r.parts.pokok = rupiah("200000");
    r.keterangan = QStringLiteral("Angsuran WO");
    r.verified = true;
    r.userid = LoginUserId;
    r.tob = QStringLiteral("T");
    r.kode_kantor = QStringLiteral("001");
    ASSERT_TRUE(run(loan::RecoveryScript(r, loan::ReadRecoveryAccounts(QStringLiteral("01"), QStringLiteral("1010101")),
                                         QStringLiteral("001"))));
}

QStringList cancellationRows()
{
    return rows(QStringLiteral("SELECT CONCAT_WS('|', my_kode_trans, kode_trans, pokok, angsuran_ke, verifikasi, tob, kolek, "
                               "IFNULL(otorisasi, '-')) FROM %1.kretrans WHERE no_rekening=%2 AND kode_trans='930' ORDER BY kretrans_id")
                    .arg(DbName, q(kRunningLoan)));
}

QString claimColumns()
{
    return value(QStringLiteral("SELECT CONCAT_WS('|', hapus_tagih, IFNULL(tgl_hapus_tagih, '-'), saldo_hapus_tagih, debius, "
                                "saldo_akhir_debius) FROM %1.kredit WHERE no_rekening=%2")
                     .arg(DbName, q(kRunningLoan)));
}

class ClaimCancellation : public LoanMoneyTest {
protected:
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        loadAccounts();
        writeOffAndRecover();
    }
    void open(const std::function<void(Cancellation&)>& body)
    {
        Cancellation f;
        f.show();
        body(f);
    }
};

lr::RecoveryRow cancellationRow(Amount amount)
{
    const loan::RecoveryStart s = loan::TakeRecoveryStart();
    lr::RecoveryRow base;
    base.kretrans_id = s.kretrans_id;
    base.jam = s.jam;
    base.tgl_trans = savtest::kBusinessDate;
    base.no_rekening = kRunningLoan;
    base.keterangan = QStringLiteral("Transaksi Hapus Tagih");
    base.verified = true;
    base.userid = LoginUserId;
    base.kode_kantor = QStringLiteral("001");
    return lr::ClaimCancellationRow(base, amount);
}

}  // namespace

// Written off 3,000,000, recovered 200,000, the rest cancelled: nothing is
// carried any more, 200,000 was collected, and the off-balance account is
// back at 0 in the loan's office.
TEST_F(ClaimCancellation, TheRestOfTheClaimIsCancelledInOneTransaction)
{
    qint64 id = 0;
    open([&](Cancellation& f) {
        type(f, "no_rekening", kRunningLoan);
        EXPECT_EQ(savingsui::AmountOf(f.jml_pelunasan_pokok), rupiah("2800000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_setor_pokok), rupiah("2800000"));
        EXPECT_EQ(f.keterangan->text(), QStringLiteral("Transaksi Hapus Tagih, No Rek: 001.K00001, ANI SURYANI"));
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_EQ(f.Tag(), 2);
        EXPECT_FALSE(f.bt_save->isEnabled());
        id = f.LastKretransId();
    });
    EXPECT_EQ(cancellationRows(), QStringList{QStringLiteral("900|930|2800000.00|0|1|O|5|-")});
    EXPECT_EQ(claimColumns(), QStringLiteral("1|2024-03-15|2800000.00|1|0.00"));
    EXPECT_EQ(WrittenOffLoanBalanceAt(kRunningLoan, savtest::kBusinessDate), Amount());
    EXPECT_EQ(WrittenOffCollectedAt(kRunningLoan, savtest::kBusinessDate), rupiah("200000"));
    EXPECT_EQ(loanJournal(id), QStringList{QStringLiteral("70101 K 2800000.00")});
    EXPECT_EQ(GLBalance(QStringLiteral("70101"), QStringLiteral("001"), savtest::kBusinessDate, GLBalanceMode::Journal), Amount());
}

// More than is still carried is refused on the screen, and by the guard
// under the loan's lock whatever the screen saw; a live loan is refused.
TEST_F(ClaimCancellation, MoreThanIsCarriedAndALiveLoanAreRefused)
{
    open([&](Cancellation& f) {
        type(f, "no_rekening", kRunningLoan);
        type(f, "jml_setor_pokok", QStringLiteral("2,800,000.01"));
        click(f, "bt_save");
        EXPECT_EQ(f.Tag(), 1);
    });
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Jumlah hapus tagih melebihi saldo hapus buku (write off)...!"));
    EXPECT_FALSE(run(loan::ClaimCancellationScript(cancellationRow(rupiah("2800000.01")))));
    exec(QStringLiteral("UPDATE %1.kredit SET debius=0 WHERE no_rekening=%2").arg(DbName, q(kRunningLoan)));
    answers.clear();
    open([&](Cancellation& f) { type(f, "no_rekening", kRunningLoan); });
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Nomor Rekening tersebut belum di write off...!")});
    EXPECT_EQ(cancellationRows(), QStringList());
}

// Above the user's non-cash limit an approver of "HAPUS_TAGIH_KREDIT" is
// asked: refused, nothing reaches the database; approved, he is on the row.
TEST_F(ClaimCancellation, AboveTheNonCashLimitAnApproverIsAsked)
{
    exec(QStringLiteral("UPDATE %1.`user` SET pengeluaran_ob = 1000000 WHERE `user`='tel1'").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvkre', 'HAPUS_TAGIH_KREDIT')").arg(DbName));
    open([&](Cancellation& f) {
        type(f, "no_rekening", kRunningLoan);
        answers.nextQuestion(true);
        ledgertest::refuseRequest(answers);
        click(f, "bt_save");
        EXPECT_EQ(f.Tag(), 1);
    });
    EXPECT_EQ(cancellationRows(), QStringList());
    open([&](Cancellation& f) {
        type(f, "no_rekening", kRunningLoan);
        answers.nextQuestion(true);
        approveHere(answers, "spvkre", QStringLiteral("hapus tagih"));
        click(f, "bt_save");
        EXPECT_EQ(f.Tag(), 2);
    });
    EXPECT_EQ(cancellationRows(), QStringList{QStringLiteral("900|930|2800000.00|0|1|O|5|721")});
}

// The database cannot post the journal (the off-balance account is a
// general-level account): the row and the loan's columns go with it.
TEST_F(ClaimCancellation, AFailingJournalLeavesNothing)
{
    exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_pokok_administratif='701' WHERE kode_integrasi='01'").arg(DbName));
    open([&](Cancellation& f) {
        type(f, "no_rekening", kRunningLoan);
        answers.nextQuestion(true);
        answers.nextQuestion(false);  // no retry
        click(f, "bt_save");
        EXPECT_EQ(f.Tag(), 1);
        EXPECT_TRUE(f.bt_save->isEnabled());
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("tidak dapat diposting"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(cancellationRows(), QStringList());
    EXPECT_EQ(claimColumns(), QStringLiteral("0|-|0.00|1|2800000.00"));
    // The off-balance account back where the write-off booked it.
    exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_pokok_administratif='70101' WHERE kode_integrasi='01'").arg(DbName));
}

// Two officers cancel the same balance at the same moment: one does.
TEST_F(ClaimCancellation, TwoCancellationsOfOneBalanceCancelItOnce)
{
    const QStringList scripts{loan::ClaimCancellationScript(cancellationRow(rupiah("2800000"))).join(QStringLiteral("\r\n")),
                              loan::ClaimCancellationScript(cancellationRow(rupiah("2800000"))).join(QStringLiteral("\r\n"))};
    const RaceOutcome race = raceOnLoan(kRunningLoan, scripts);
    EXPECT_EQ(race.committed, 1);
    EXPECT_TRUE(race.errors.join(u' ').contains(QStringLiteral("melebihi saldo hapus buku"))) << race.errors.join(u' ').toStdString();
    EXPECT_EQ(cancellationRows().size(), 1);
    EXPECT_EQ(WrittenOffLoanBalanceAt(kRunningLoan, savtest::kBusinessDate), Amount());
}

// Without automatic verification the row waits unverified and the database
// posts no journal yet; a lost reply books the cancellation once.
TEST_F(ClaimCancellation, ManualVerificationAndALostReply)
{
    savtest::setParam(QStringLiteral("KRE_VERIFIKASI_TRANSAKSI_ANGSURAN"), QStringLiteral("MANUAL"));
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    qint64 id = 0;
    open([&](Cancellation& f) {
        type(f, "no_rekening", kRunningLoan);
        proxy.loseNext(QStringLiteral("sp_KreKunciHapusTagih"), ztest::FaultProxy::Loss::Reply);
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_EQ(proxy.losses(), 1);
        EXPECT_EQ(f.Tag(), 2);
        id = f.LastKretransId();
    });
    EXPECT_EQ(cancellationRows(), QStringList{QStringLiteral("900|930|2800000.00|0|0|O|5|-")});
    EXPECT_EQ(loanJournal(id), QStringList());
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 70101 written-off loans: ledger 2,800,000.00 sub-ledger 0.00")},
                            QStringLiteral("an unverified cancellation gets its journal only when it is verified"));
}

// A claim cancelled in two parts: the loan's cancelled amount is their
// sum, and taking the cancellation back takes back both parts and their
// journals, the written-off principal carried again.
TEST_F(ClaimCancellation, TwoPartsAreSummedAndTakenBackTogether)
{
    ASSERT_TRUE(run(loan::ClaimCancellationScript(cancellationRow(rupiah("1000000")))));
    ASSERT_TRUE(run(loan::ClaimCancellationScript(cancellationRow(rupiah("500000")))));
    EXPECT_EQ(claimColumns(), QStringLiteral("1|2024-03-15|1500000.00|1|1300000.00"));
    ztest::expectBooksAgree(QStringLiteral("two parts cancelled"));
    QStringList revert = NewScript();
    revert << lr::TerminalRevertStatements(lr::TerminalMaster(lr::TerminalState::ClaimCancellation), DbName, kRunningLoan, QuotedStr);
    ASSERT_TRUE(run(revert));
    EXPECT_EQ(cancellationRows(), QStringList());
    EXPECT_EQ(claimColumns(), QStringLiteral("0|-|0.00|1|2800000.00"));
    EXPECT_EQ(WrittenOffLoanBalanceAt(kRunningLoan, savtest::kBusinessDate), rupiah("2800000"));
    EXPECT_EQ(GLBalance(QStringLiteral("70101"), QStringLiteral("001"), savtest::kBusinessDate, GLBalanceMode::Journal),
              rupiah("2800000"));
}

// A recovery booked by mistake is cancelled: its memorandum credit is taken
// back with its money and income lines, the written-off principal is
// carried whole again, and the write-off can then be taken back.
TEST_F(ClaimCancellation, AMistakenRecoveryIsCancelledAndTheWriteOffTakenBack)
{
    const qint64 recovery = value(QStringLiteral("SELECT kretrans_id FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='900' AND "
                                                 "kode_trans='900'")
                                      .arg(DbName, q(kRunningLoan)))
                                .toLongLong();
    ASSERT_NE(recovery, 0);
    EXPECT_EQ(lr::CancelRefusal(loan::ReadKreCancelFacts(recovery), {savtest::kBusinessDate, false}), std::nullopt);
    loan::KreCancelRequest cancel;
    cancel.kretrans_id = recovery;
    cancel.kode_kantor = QStringLiteral("001");
    cancel.alasan = QStringLiteral("salah input");
    cancel.otorisasi = QStringLiteral("701");
    cancel.businessDate = savtest::kBusinessDate;
    cancel.userId = LoginUserId;
    ASSERT_TRUE(run(loan::KreCancellationScript(cancel)));
    EXPECT_EQ(WrittenOffLoanBalanceAt(kRunningLoan, savtest::kBusinessDate), rupiah("3000000"));
    EXPECT_EQ(GLBalance(QStringLiteral("70101"), QStringLiteral("001"), savtest::kBusinessDate, GLBalanceMode::Journal),
              rupiah("3000000"));
    EXPECT_EQ(GLBalance(QStringLiteral("40301"), QStringLiteral("001"), savtest::kBusinessDate, GLBalanceMode::Journal), Amount());
    ztest::expectBooksAgree(QStringLiteral("the recovery cancelled"));
    QStringList revert = NewScript();
    revert << lr::TerminalRevertStatements(lr::TerminalMaster(lr::TerminalState::WriteOff), DbName, kRunningLoan, QuotedStr);
    ASSERT_TRUE(run(revert));
    EXPECT_EQ(loanBalance(kRunningLoan), rupiah("3000000"));
}

using ClaimCancellationRecorded = loanmoney::KeysFromOneNumber<ClaimCancellation>;

// Every row the screen writes, every message, its shape and its question on
// leaving, held against the recording of the screen as it was: a refusal,
// a part cancelled, its taking back the same day refused, a part cancelled
// again, a user of branch 010, two officers on the rest at once, and
// leaving with an unsaved change.
TEST_F(ClaimCancellationRecorded, WritesWhatItWroteBeforeRowForRow)
{
    const ztest::RowSnapshot snapshot;
    QStringList lines;
    const auto shape = [&](const char* when, Cancellation& f) {
        lines << QStringLiteral("shape ") + QString::fromLatin1(when);
        lines << ztest::screenShape(f);
    };
    qint64 first = 0;
    open([&](Cancellation& f) {
        shape("opened", f);
        type(f, "no_rekening", kRunningLoan);
        shape("loaded", f);
        type(f, "jml_setor_pokok", QStringLiteral("2,800,000.01"));
        click(f, "bt_save");
        type(f, "jml_setor_pokok", QStringLiteral("1,000,000"));
        type(f, "no_kwitansi", QStringLiteral("KW-0001"));
        answers.nextQuestion(true);
        click(f, "bt_save");
        first = f.LastKretransId();
        shape("saved", f);
        lines << loanmoney::leaveAskingFirst(answers, f);
    });
    ASSERT_NE(first, 0) << answers.messageTexts().join(u'|').toStdString();
    lines << loanmoney::cancelToday(first, QStringLiteral("001"));
    open([&](Cancellation& f) {
        type(f, "no_rekening", kRunningLoan);
        type(f, "jml_setor_pokok", QStringLiteral("1,000,000"));
        type(f, "no_kwitansi", QStringLiteral("KW-0002"));
        answers.nextQuestion(true);
        click(f, "bt_save");
        lines << QStringLiteral("redone, tag %1").arg(f.Tag());
    });
    sectest::loginAs("tel1", "010", "010");
    open([&](Cancellation& f) {
        type(f, "no_rekening", kRunningLoan);
        type(f, "jml_setor_pokok", QStringLiteral("300,000"));
        type(f, "no_kwitansi", QStringLiteral("KW-0003"));
        answers.nextQuestion(true);
        click(f, "bt_save");
        lines << QStringLiteral("branch 010 saved %1").arg(f.LastKretransId() != 0);
    });
    // Two officers load the loan at once, each showing the 500,000 left;
    // each then cancels all of it.
    {
        Cancellation a, b;
        for (auto [f, receipt] : {std::pair{&a, "KW-0004"}, std::pair{&b, "KW-0005"}}) {
            f->show();
            type(*f, "no_rekening", kRunningLoan);
            type(*f, "no_kwitansi", QString::fromLatin1(receipt));
        }
        answers.nextQuestion(true);
        click(a, "bt_save");
        // The second is refused before the question, by the balance read
        // again as he presses "Simpan".
        click(b, "bt_save");
        for (Cancellation* f : {&a, &b})
            lines << QStringLiteral("officer saved %1, tag %2").arg(f->LastKretransId() != 0).arg(f->Tag());
    }
    open([&](Cancellation& f) {
        type(f, "no_rekening", kRunningLoan);
        type(f, "keterangan", QStringLiteral("diubah"));
        lines << loanmoney::leaveAskingFirst(answers, f);
    });
    lines << ztest::shownMessages(answers) << snapshot.written();
    ztest::expectRecorded(QStringLiteral("loan/recorded/ClaimCancellation.txt"), lines);
    ztest::expectBooksAgree(QStringLiteral("cancellations recorded"));
}
