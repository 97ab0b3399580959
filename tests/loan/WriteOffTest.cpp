// Goal: a bad loan written off is booked as the bank needs it, all or
// nothing: the settlement row and the off-balance row, the loan's
// terminal-state columns, one blacklist copy of the customer with a dated
// note, and (with automatic verification) a journal whose two lines balance
// plus the memorandum line of the off-balance account; a loan is written off
// once even when two officers try at the same moment or the reply is lost,
// a foreclosed loan is refused under the lock, and a loan of another branch
// is booked in its own office's ledger.
// Method: the write-off screen is opened as its master would open it,
// loaded with the running loan (3,000,000 outstanding) and saved; the rows
// are read back; the ledger's invariants are checked after every test.
#include "core/LedgerBalances.h"
#include "loan/TransaksiKreditWriteOff.h"
#include "loan/WriteOffStore.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/support/ProxiedMainConnection.h"

#include <QComboBox>
#include <QSpinBox>

using namespace loanmoney;
using loantest::click;
using loantest::type;
namespace lr = loan::rules;

namespace {

using Screen = Tfr_TransaksiKreditWriteOff;

// Opens the screen as its master does, shown, and runs `body` on it.
void openWriteOff(const std::function<void(Screen&)>& body)
{
    Screen f;
    f.show();
    body(f);
}

// Loads the account and saves, answering both questions Yes.
void writeOff(ztest::ScriptedAnswers& answers, Screen& f, const QString& account)
{
    type(f, "no_rekening", account);
    ASSERT_TRUE(f.bt_save->isEnabled());
    answers.nextQuestion(true);  // "... dimasukkan kedalam Daftar Black List ?"
    answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
    click(f, "bt_save");
}

QStringList writeOffRows(const QString& account)
{
    return rows(QStringLiteral("SELECT CONCAT_WS('|', my_kode_trans, kode_trans, pokok, verifikasi, posted_to_gl, tob, kolek, "
                               "kode_perk_ob, IFNULL(modul_id_source, '-'), IF(trans_id_source IS NULL, '-', 'A')) FROM "
                               "%1.kretrans WHERE no_rekening=%2 AND my_kode_trans IN ('300', '800') ORDER BY kretrans_id")
                    .arg(DbName, q(account)));
}

int journalCount()
{
    return value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE modul_id_source='KRE' AND uraian LIKE "
                                "'Transaksi Kredit Write Off%'")
                     .arg(DbName))
        .toInt();
}

class WriteOff : public LoanMoneyTest {
protected:
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        loadWriteOffAccounts();
    }
};

}  // namespace

TEST_F(WriteOff, BooksTheRowsTheLoanTheBlacklistAndTheJournal)
{
    qint64 rowA = 0;
    openWriteOff([&](Screen& f) {
        type(f, "no_rekening", kRunningLoan);
        EXPECT_EQ(f.nm_nasabah->text(), QStringLiteral("ANI SURYANI"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_pelunasan_pokok), rupiah("3000000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_setor_pokok), rupiah("3000000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_setelah_transaksi), Amount());
        EXPECT_EQ(f.keterangan->text(), QStringLiteral("Transaksi Kredit Write Off, No Rek: 001.K00001, ANI SURYANI"));
        EXPECT_EQ(f.cb_kolek->count(), 5);
        EXPECT_EQ(f.Tag(), 1);
        answers.nextQuestion(true);
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_EQ(f.Tag(), 2);
        rowA = f.LastSettlementId();
    });
    EXPECT_EQ(answers.questionsAsked(), 2);
    // Row A settles the principal, row B carries it off-balance; the class
    // is stored as its number.
    EXPECT_EQ(writeOffRows(kRunningLoan),
              (QStringList{QStringLiteral("300|340|3000000.00|1|1|O|1|10801|-|-"),
                           QStringLiteral("800||3000000.00|1|1|O|1|10801|KRE|A")}));
    EXPECT_EQ(value(QStringLiteral("SELECT trans_id_source FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='800'")
                        .arg(DbName, q(kRunningLoan))),
              QString::number(rowA));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', saldo_akhir, bunga_saldo_akhir, status, debius, tgl_debius, saldo_debius, "
                                   "saldo_akhir_debius) FROM %1.kredit WHERE no_rekening=%2")
                        .arg(DbName, q(kRunningLoan))),
              QStringLiteral("0.00|0.00|2|1|2024-03-15|3000000.00|3000000.00"));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', nasabah_id, nama_nasabah, no_id, flag_backlist, ket_backlist) FROM "
                                  "%1.daftar_blacklist")
                       .arg(DbName)),
              QStringList{QStringLiteral("001.N01|ANI SURYANI||1|Nasabah Masuk Daftar Write Off 15 Maret 2024")});
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(flag_backlist, '|', ket_backlist) FROM %1.nasabah WHERE nasabah_id='001.N01'")
                        .arg(DbName)),
              QStringLiteral("1|Nasabah Masuk Daftar Write Off 15 Maret 2024"));
    // The allowance against the principal, and the memorandum line alone.
    EXPECT_EQ(loanJournal(rowA), (QStringList{QStringLiteral("10801 D 3000000.00"), QStringLiteral("1030101 K 3000000.00"),
                                              QStringLiteral("70101 D 3000000.00")}));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(kode_kantor, '|', no_bukti) FROM %1.transaksi_master WHERE trans_id_source=%2")
                        .arg(DbName, q(QString::number(rowA)))),
              QStringLiteral("001|"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE kd_menu='fr_TransaksiKreditWriteOff'").arg(DbName)),
              QStringLiteral("1"));
}

TEST_F(WriteOff, ASecondWriteOffOfTheCustomerAppendsTheNoteToHisOneCopy)
{
    LoanRow second = runningLoan();
    second.no_rekening = QStringLiteral("001.K00009");
    insertLoan(second);
    insertBills(second);
    disburseDirectly(second);
    ztest::openBooks();
    for (const QString& account : {kRunningLoan, second.no_rekening})
        openWriteOff([&](Screen& f) { writeOff(answers, f, account); });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_blacklist WHERE nasabah_id='001.N01'").arg(DbName)),
              QStringLiteral("1"));
    const QString note = QStringLiteral("Nasabah Masuk Daftar Write Off 15 Maret 2024");
    EXPECT_EQ(value(QStringLiteral("SELECT ket_backlist FROM %1.daftar_blacklist").arg(DbName)), note + u' ' + note);
    EXPECT_EQ(value(QStringLiteral("SELECT ket_backlist FROM %1.nasabah WHERE nasabah_id='001.N01'").arg(DbName)), note + u' ' + note);
    EXPECT_EQ(journalCount(), 2);
}

TEST_F(WriteOff, WithoutAutomaticVerificationNoJournalIsWritten)
{
    savtest::setParam(QStringLiteral("KRE_VERIFIKASI_TRANSAKSI_ANGSURAN"), QStringLiteral("MANUAL"));
    openWriteOff([&](Screen& f) { writeOff(answers, f, kRunningLoan); });
    EXPECT_EQ(writeOffRows(kRunningLoan),
              (QStringList{QStringLiteral("300|340|3000000.00|0|0|O|1|10801|-|-"),
                           QStringLiteral("800||3000000.00|0|0|O|1|10801|KRE|A")}));
    EXPECT_EQ(journalCount(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT debius FROM %1.kredit WHERE no_rekening=%2").arg(DbName, q(kRunningLoan))),
              QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT flag_backlist FROM %1.daftar_blacklist").arg(DbName)), QStringLiteral("1"));
    const QString why = QStringLiteral("an unverified write-off gets its journal only when it is verified");
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 1030101 loan principal: ledger 3,000,000.00 sub-ledger 0.00")}, why);
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 70101 written-off loans: ledger 0.00 sub-ledger 3,000,000.00")}, why);
}

// A loan that has left its ordinary life, or has nothing to write off, is
// not loaded.
TEST_F(WriteOff, LoansThatCannotBeWrittenOffAreNotLoaded)
{
    struct Case {
        const char* name;
        const char* change;  // applied to the running loan
        const char* warning;
    };
    const Case cases[] = {
        {"unknown", nullptr, "No Rekening tersebut tidak ada"},
        {"unverified", "verifikasi=0", "Nomor Rekening tersebut belum di verifikasi...!"},
        {"writtenOff", "debius=1", "Nomor Rekening tersebut sudah di write off...!"},
        {"foreclosed", "ayda=1", "Nomor Rekening tersebut sudah di AYDA...!"},
        {"claimCancelled", "hapus_tagih=1", "Nomor Rekening tersebut sudah di Hapus Tagih...!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        if (c.change)
            exec(QStringLiteral("UPDATE %1.kredit SET %2 WHERE no_rekening=%3").arg(DbName, QString::fromLatin1(c.change), q(kRunningLoan)));
        openWriteOff([&](Screen& f) {
            type(f, "no_rekening", c.change ? kRunningLoan : QStringLiteral("001.X99999"));
            EXPECT_FALSE(f.bt_save->isEnabled());
            EXPECT_TRUE(f.nm_nasabah->text().isEmpty());
        });
        EXPECT_EQ(answers.messageTexts(), QStringList{QString::fromLatin1(c.warning)});
        exec(QStringLiteral("UPDATE %1.kredit SET verifikasi=1, debius=0, ayda=0, hapus_tagih=0 WHERE no_rekening=%2")
                 .arg(DbName, q(kRunningLoan)));
    }
    // The loan ready to disburse has no principal yet.
    answers.clear();
    openWriteOff([&](Screen& f) { type(f, "no_rekening", kNewLoan); });
    EXPECT_EQ(answers.messageTexts(),
              QStringList{QStringLiteral("Maaf, Nomor Rekening tersebut tidak mempunyai sisa pokok pinjaman...!")});
    EXPECT_EQ(writeOffRows(kRunningLoan), QStringList());
}

TEST_F(WriteOff, OnlyTheWholeOutstandingPrincipalIsWrittenOff)
{
    openWriteOff([&](Screen& f) {
        type(f, "no_rekening", kRunningLoan);
        type(f, "jml_setoran_all", QStringLiteral("1000000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_setor_pokok), rupiah("1000000"));
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_EQ(f.Tag(), 1);
    });
    EXPECT_EQ(answers.messageTexts().last(),
              QStringLiteral("Maaf, Jumlah setoran pokok yang dimasukkan tidak sesuai dengan jumlah baki debet...!"));
    EXPECT_EQ(writeOffRows(kRunningLoan), QStringList());
}

TEST_F(WriteOff, AnUndefinedAllowanceAccountIsRefused)
{
    exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_ppap='' WHERE kode_integrasi='01'").arg(DbName));
    openWriteOff([&](Screen& f) {
        type(f, "no_rekening", kRunningLoan);
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_TRUE(f.bt_save->isEnabled());
    });
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Kode perkiraan ppap belum didefinisikan !"));
    EXPECT_EQ(writeOffRows(kRunningLoan), QStringList());
}

// The loan is foreclosed on another workstation after this screen loaded
// it: the save's guard sees it under the lock and nothing is booked.
TEST_F(WriteOff, ALoanForeclosedMeanwhileIsRefusedUnderTheLock)
{
    openWriteOff([&](Screen& f) {
        type(f, "no_rekening", kRunningLoan);
        ASSERT_TRUE(ztest::testDb().other().run(
            QStringLiteral("UPDATE %1.kredit SET ayda=1 WHERE no_rekening=%2").arg(DbName, q(kRunningLoan))));
        answers.nextQuestion(true);
        answers.nextQuestion(true);
        answers.nextQuestion(false);  // no retry
        click(f, "bt_save");
        EXPECT_EQ(f.Tag(), 1);
        EXPECT_TRUE(f.bt_save->isEnabled());
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Nomor Rekening tersebut sudah di AYDA...!")));
    EXPECT_EQ(writeOffRows(kRunningLoan), QStringList());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_blacklist").arg(DbName)), QStringLiteral("0"));
    EXPECT_EQ(journalCount(), 0);
}

// Two officers write the same loan off at the same moment, each on his own
// workstation: the loan's lock lets one through, the other is refused.
TEST_F(WriteOff, TwoConcurrentWriteOffsOfOneLoanOnlyOneSucceeds)
{
    const QStringList columns = loan::BlacklistCopyColumns();
    loan::WriteOffJournal j;
    j.loanOffice = QStringLiteral("001");
    j.accounts = loan::ReadWriteOffAccounts(QStringLiteral("01"));
    QStringList scripts;
    for (int i = 0; i < 2; ++i) {
        const loan::WriteOffStart start = loan::TakeWriteOffStart();
        lr::WriteOff w;
        w.settlementId = start.settlementId;
        w.writtenOffId = start.writtenOffId;
        w.tgl_trans = savtest::kBusinessDate;
        w.no_rekening = kRunningLoan;
        w.pokok = rupiah("3000000");
        w.keterangan = lr::WriteOffDescription(kRunningLoan, QStringLiteral("ANI SURYANI"));
        w.verified = true;
        w.userid = LoginUserId;
        w.kode_kantor = LoginKodeKantor;
        w.kode_perk_ppap = j.accounts.ppap;
        w.jam = start.jam;
        scripts << loan::WriteOffScript(w, j, columns).join(QStringLiteral("\r\n"));
    }
    const RaceOutcome race = raceOnLoan(kRunningLoan, scripts);
    EXPECT_EQ(race.committed, 1);
    EXPECT_TRUE(race.errors.join(u' ').contains(QStringLiteral("sudah di write off"))) << race.errors.join(u' ').toStdString();
    EXPECT_EQ(writeOffRows(kRunningLoan).size(), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_blacklist").arg(DbName)), QStringLiteral("1"));
    EXPECT_EQ(journalCount(), 1);
}

// An officer of branch 010 writes off a loan of the head office: the rows
// name his office, but the journal is the loan's office's, so each branch's
// loan listing still agrees with its own ledger.
TEST_F(WriteOff, ALoanOfAnotherBranchIsBookedInTheLoansOffice)
{
    const Amount ledgerAt001 = GLBalance(QStringLiteral("1030101"), QStringLiteral("001"), savtest::kBusinessDate, GLBalanceMode::Journal);
    const Amount ledgerAt010 = GLBalance(QStringLiteral("1030101"), QStringLiteral("010"), savtest::kBusinessDate, GLBalanceMode::Journal);
    sectest::loginAs("tel1", "010", "010");
    qint64 rowA = 0;
    openWriteOff([&](Screen& f) {
        writeOff(answers, f, kRunningLoan);
        rowA = f.LastSettlementId();
    });
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(DISTINCT kode_kantor) FROM %1.kretrans WHERE no_rekening=%2 AND "
                                   "my_kode_trans IN ('300', '800')")
                        .arg(DbName, q(kRunningLoan))),
              QStringLiteral("010"));
    EXPECT_EQ(value(QStringLiteral("SELECT kode_kantor FROM %1.transaksi_master WHERE trans_id_source=%2")
                        .arg(DbName, q(QString::number(rowA)))),
              QStringLiteral("001"));
    EXPECT_EQ(GLBalance(QStringLiteral("1030101"), QStringLiteral("001"), savtest::kBusinessDate, GLBalanceMode::Journal),
              ledgerAt001 - rupiah("3000000"));
    EXPECT_EQ(GLBalance(QStringLiteral("1030101"), QStringLiteral("010"), savtest::kBusinessDate, GLBalanceMode::Journal),
              ledgerAt010);
    EXPECT_EQ(GLBalance(QStringLiteral("70101"), QStringLiteral("001"), savtest::kBusinessDate, GLBalanceMode::Journal),
              rupiah("3000000"));
}

// The reply to the save is lost on the network: the write-off is booked
// exactly once and the screen reports it saved.
TEST_F(WriteOff, ALostReplyBooksTheWriteOffOnce)
{
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    openWriteOff([&](Screen& f) {
        type(f, "no_rekening", kRunningLoan);
        proxy.loseNext(QStringLiteral("sp_KreKunciWriteOff"), ztest::FaultProxy::Loss::Reply);
        answers.nextQuestion(true);
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_EQ(proxy.losses(), 1);
        EXPECT_EQ(f.Tag(), 2);
    });
    EXPECT_EQ(writeOffRows(kRunningLoan).size(), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_blacklist").arg(DbName)), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT ket_backlist FROM %1.nasabah WHERE nasabah_id='001.N01'").arg(DbName)),
              QStringLiteral("Nasabah Masuk Daftar Write Off 15 Maret 2024"));
    EXPECT_EQ(journalCount(), 1);
}
