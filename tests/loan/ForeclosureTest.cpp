// Goal: a bad loan settled by taking over its collateral is booked as the
// bank needs it, all or nothing: the settlement row and the foreclosed-asset
// row, the loan's foreclosed columns and (with automatic verification) a
// journal of two lines, or four when interest is carried over; the asset
// account follows the collateral kind; a loan is taken over once even when
// two officers try at once, a write-off is saved at the same moment, or the
// reply is lost; a loan of another branch is booked in its own office's
// ledger.
// Method: the transfer screen is opened as its master would open it, loaded
// with the running loan (3,000,000 outstanding) and saved; the rows are read
// back; the ledger's invariants are checked after every test.
#include "core/LedgerBalances.h"
#include "loan/TransaksiKreditAYDA.h"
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

using Transfer = Tfr_TransaksiKreditAYDA;

// The foreclosed-asset accounts: of the integration code, of vehicles and
// of land and buildings, and the foreclosed interest.
void loadForeclosureAccounts()
{
    exec(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k, type_perk) "
                        "VALUES ('109', 'AYDA', '1', 1, 'G', 'D', 'HARTA'), "
                        "('10902', 'AYDA LAINNYA', '109', 2, 'D', 'D', 'HARTA'), "
                        "('10903', 'AYDA TANAH DAN BANGUNAN', '109', 2, 'D', 'D', 'HARTA'), "
                        "('10904', 'AYDA KENDARAAN', '109', 2, 'D', 'D', 'HARTA'), "
                        "('10909', 'BUNGA AYDA', '109', 2, 'D', 'D', 'HARTA')")
             .arg(DbName));
    exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_ayda='10902', bunga_ayda='10909' WHERE kode_integrasi='01'").arg(DbName));
    exec(QStringLiteral("UPDATE %1.kredit SET jenis_agunan='1'").arg(DbName));
}

// Loads the account, types the interest carried over and saves, answering
// both questions Yes.
void transfer(ztest::ScriptedAnswers& answers, Transfer& f, const QString& account, const QString& bunga = QString())
{
    type(f, "no_rekening", account);
    ASSERT_TRUE(f.bt_save->isEnabled());
    if (!bunga.isEmpty())
        type(f, "jml_setor_bunga", bunga);
    answers.nextQuestion(true);  // "Yakin akan menyimpan data ini ?"
    answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
    click(f, "bt_save");
}

QStringList transferRows(const QString& account)
{
    return rows(QStringLiteral("SELECT CONCAT_WS('|', my_kode_trans, kode_trans, pokok, bunga, verifikasi, posted_to_gl, kolek, "
                               "kode_perk_ob, IFNULL(modul_id_source, '-'), IF(trans_id_source IS NULL, '-', 'A')) FROM "
                               "%1.kretrans WHERE no_rekening=%2 AND kode_trans='385' ORDER BY kretrans_id")
                    .arg(DbName, q(account)));
}

QString loanState(const QString& account)
{
    return value(QStringLiteral("SELECT CONCAT_WS('|', saldo_akhir, status, ayda, debius, IFNULL(tgl_ayda, '-'), saldo_ayda_pokok, "
                                "saldo_ayda_bunga, saldo_akhir_ayda_pokok, saldo_akhir_ayda_bunga) FROM %1.kredit WHERE no_rekening=%2")
                     .arg(DbName, q(account)));
}

int transferJournals()
{
    return value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE modul_id_source='KRE' AND uraian LIKE "
                                "'Transaksi Kredit AYDA%'")
                     .arg(DbName))
        .toInt();
}

class ForeclosureTransfer : public LoanMoneyTest {
protected:
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        loadForeclosureAccounts();
    }
};

}  // namespace

// ---- Rules

TEST(ForeclosureRules, TheAssetAccountFollowsTheCollateralKind)
{
    struct Case {
        const char* jenis_agunan;
        const char* kode_perk_ayda;
        const char* expected;
    };
    const Case cases[] = {{"5", "", "10904"}, {"6", "10902", "10903"}, {"1", "10902", "10902"}, {"", " 10902 ", "10902"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jenis_agunan);
        EXPECT_EQ(lr::ForeclosedAssetAccount(QString::fromLatin1(c.kode_perk_ayda), QString::fromLatin1(c.jenis_agunan),
                                             QStringLiteral("10904"), QStringLiteral("10903")),
                  QString::fromLatin1(c.expected));
    }
}

TEST(ForeclosureRules, LinesAmountsAndAccountsChecks)
{
    const lr::ForeclosureAccounts a{"1030101", "4020101", "10902", "10909"};
    const Amount p = Amount::fromText(u"3000000");
    const Amount i = Amount::fromText(u"45000.50");
    EXPECT_EQ(linesText(lr::ForeclosureLines(a, p, Amount())),
              (QStringList{QStringLiteral("10902 D 3000000.00"), QStringLiteral("1030101 K 3000000.00")}));
    EXPECT_EQ(linesText(lr::ForeclosureLines(a, p, i)),
              (QStringList{QStringLiteral("10902 D 3000000.00"), QStringLiteral("1030101 K 3000000.00"),
                           QStringLiteral("10909 D 45000.50"), QStringLiteral("4020101 K 45000.50")}));
    // A negative interest goes, as its absolute value, to the other side.
    EXPECT_EQ(linesText(lr::ForeclosureLines(a, p, -i)).mid(2),
              (QStringList{QStringLiteral("10909 K 45000.50"), QStringLiteral("4020101 D 45000.50")}));

    EXPECT_FALSE(lr::ForeclosureAccountRefusal({"1030101", "", "10902", ""}, p, Amount()).has_value());
    EXPECT_EQ(lr::ForeclosureAccountRefusal({"1030101", "", "10902", "10909"}, p, i).value_or(QString()),
              QStringLiteral("Kode perkiraan bunga belum didefinisikan !"));
    EXPECT_EQ(lr::ForeclosureAccountRefusal({"1030101", "4020101", "", "10909"}, p, i).value_or(QString()),
              QStringLiteral("Kode perkiraan ayda pokok belum didefinisikan !"));
    EXPECT_EQ(lr::ForeclosureAccountRefusal({"1030101", "4020101", "10902", " "}, p, i).value_or(QString()),
              QStringLiteral("Kode perkiraan ayda bunga belum didefinisikan !"));

    EXPECT_EQ(lr::ForeclosureAmountRefusal({Amount(), Amount(), p}).value_or(QString()),
              QStringLiteral("Maaf, Jumlah setoran pokok masih nol...!"));
    EXPECT_EQ(lr::ForeclosureAmountRefusal({i, Amount(), p}).value_or(QString()),
              QStringLiteral("Maaf, Jumlah setoran pokok masih nol...!"));
    EXPECT_EQ(lr::ForeclosureAmountRefusal({p, p - i, p}).value_or(QString()),
              QStringLiteral("Maaf, Jumlah setoran pokok yang dimasukkan tidak sesuai dengan jumlah baki debet...!"));
    EXPECT_FALSE(lr::ForeclosureAmountRefusal({p + i, p, p}).has_value());

    lr::Foreclosure f;
    f.settlementId = 21;
    f.assetId = 22;
    const auto rowsOf = lr::ForeclosureRows(f);
    ASSERT_EQ(rowsOf.size(), 2u);
    EXPECT_EQ(rowsOf[0].my_kode_trans + u'/' + rowsOf[0].kode_trans, QStringLiteral("300/385"));
    EXPECT_FALSE(rowsOf[0].trans_id_source.has_value());
    EXPECT_EQ(rowsOf[1].my_kode_trans + u'/' + rowsOf[1].kode_trans, QStringLiteral("700/385"));
    EXPECT_EQ(rowsOf[1].trans_id_source.value_or(0), 21);
}

// ---- The screen against the database

TEST_F(ForeclosureTransfer, WithoutInterestBooksTwoRowsTheLoanAndATwoLineJournal)
{
    qint64 rowA = 0;
    {
        Transfer f;
        f.show();
        type(f, "no_rekening", kRunningLoan);
        EXPECT_EQ(f.nm_nasabah->text(), QStringLiteral("ANI SURYANI"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_setor_pokok), rupiah("3000000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_setoran_all), rupiah("3000000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_setelah_transaksi), Amount());
        EXPECT_EQ(f.keterangan->text(), QStringLiteral("Transaksi Kredit AYDA, No Rek: 001.K00001, ANI SURYANI"));
        EXPECT_EQ(f.cb_kolek->count(), 5);
        f.cb_kolek->setCurrentIndex(4);  // "M"
        answers.nextQuestion(true);
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_EQ(f.Tag(), 2);
        rowA = f.LastSettlementId();
    }
    EXPECT_EQ(answers.questionsAsked(), 2);
    EXPECT_EQ(transferRows(kRunningLoan), (QStringList{QStringLiteral("300|385|3000000.00|0.00|1|1|5|10902|-|-"),
                                                       QStringLiteral("700|385|3000000.00|0.00|1|1|5|10902|KRE|A")}));
    EXPECT_EQ(loanState(kRunningLoan), QStringLiteral("0.00|2|1|0|2024-03-15|3000000.00|0.00|3000000.00|0.00"));
    EXPECT_EQ(loanJournal(rowA), (QStringList{QStringLiteral("10902 D 3000000.00"), QStringLiteral("1030101 K 3000000.00")}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE kd_menu='fr_TransaksiKreditAYDA'").arg(DbName)),
              QStringLiteral("1"));
}

// Interest carried over adds its pair of lines; a vehicle goes to the
// vehicle account even when the integration code names none.
TEST_F(ForeclosureTransfer, InterestAddsTwoLinesAndAVehicleTakesItsOwnAccount)
{
    exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_ayda='' WHERE kode_integrasi='01'").arg(DbName));
    exec(QStringLiteral("UPDATE %1.kredit SET jenis_agunan='5' WHERE no_rekening=%2").arg(DbName, q(kRunningLoan)));
    qint64 rowA = 0;
    {
        Transfer f;
        f.show();
        transfer(answers, f, kRunningLoan, QStringLiteral("45,000.00"));
        EXPECT_EQ(f.Tag(), 2);
        rowA = f.LastSettlementId();
    }
    EXPECT_EQ(transferRows(kRunningLoan), (QStringList{QStringLiteral("300|385|3000000.00|45000.00|1|1|1|10904|-|-"),
                                                       QStringLiteral("700|385|3000000.00|45000.00|1|1|1|10904|KRE|A")}));
    EXPECT_EQ(loanJournal(rowA), (QStringList{QStringLiteral("10904 D 3000000.00"), QStringLiteral("1030101 K 3000000.00"),
                                              QStringLiteral("10909 D 45000.00"), QStringLiteral("4020101 K 45000.00")}));
    EXPECT_EQ(loanState(kRunningLoan), QStringLiteral("0.00|2|1|0|2024-03-15|3000000.00|45000.00|3000000.00|45000.00"));
}

TEST_F(ForeclosureTransfer, WithoutAutomaticVerificationNoJournalIsWritten)
{
    savtest::setParam(QStringLiteral("KRE_VERIFIKASI_TRANSAKSI_ANGSURAN"), QStringLiteral("MANUAL"));
    {
        Transfer f;
        f.show();
        transfer(answers, f, kRunningLoan);
    }
    EXPECT_EQ(transferRows(kRunningLoan), (QStringList{QStringLiteral("300|385|3000000.00|0.00|0|0|1|10902|-|-"),
                                                       QStringLiteral("700|385|3000000.00|0.00|0|0|1|10902|KRE|A")}));
    EXPECT_EQ(transferJournals(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT ayda FROM %1.kredit WHERE no_rekening=%2").arg(DbName, q(kRunningLoan))),
              QStringLiteral("1"));
    const QString why = QStringLiteral("an unverified transfer gets its journal only when it is verified");
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 1030101 loan principal: ledger 3,000,000.00 sub-ledger 0.00")}, why);
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 10902 foreclosed assets: ledger 0.00 sub-ledger 3,000,000.00")}, why);
}

// A loan that has left its ordinary life, or has no principal, is not
// loaded; a principal other than the outstanding one and a missing interest
// account are refused at the save; nothing is booked.
TEST_F(ForeclosureTransfer, RefusalsLeaveNothingBooked)
{
    struct Case {
        const char* name;
        const char* change;  // applied to the running loan
        const char* account;
        const char* warning;
    };
    const Case cases[] = {
        {"unknown", nullptr, "001.X99999", "No Rekening tersebut tidak ada"},
        {"unverified", "verifikasi=0", "001.K00001", "Nomor Rekening tersebut belum di verifikasi...!"},
        {"writtenOff", "debius=1", "001.K00001", "Nomor Rekening tersebut sudah di write off...!"},
        {"foreclosed", "ayda=1", "001.K00001", "Nomor Rekening tersebut sudah masuk AYDA...!"},
        {"noPrincipal", nullptr, "001.K00002", "Maaf, Nomor Rekening tersebut tidak mempunyai sisa pokok pinjaman...!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        if (c.change)
            exec(QStringLiteral("UPDATE %1.kredit SET %2 WHERE no_rekening=%3").arg(DbName, QString::fromLatin1(c.change), q(kRunningLoan)));
        Transfer f;
        f.show();
        type(f, "no_rekening", QString::fromLatin1(c.account));
        EXPECT_FALSE(f.bt_save->isEnabled());
        EXPECT_TRUE(f.nm_nasabah->text().isEmpty());
        EXPECT_EQ(answers.messageTexts(), QStringList{QString::fromLatin1(c.warning)});
        exec(QStringLiteral("UPDATE %1.kredit SET verifikasi=1, debius=0, ayda=0 WHERE no_rekening=%2").arg(DbName, q(kRunningLoan)));
    }

    answers.clear();
    {
        Transfer f;
        f.show();
        type(f, "no_rekening", kRunningLoan);
        type(f, "jml_setor_pokok", QStringLiteral("1,000,000.00"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_setelah_transaksi), rupiah("2000000"));
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_EQ(f.Tag(), 1);
    }
    EXPECT_EQ(answers.messageTexts().last(),
              QStringLiteral("Maaf, Jumlah setoran pokok yang dimasukkan tidak sesuai dengan jumlah baki debet...!"));

    exec(QStringLiteral("UPDATE %1.kre_integrasi SET bunga_ayda='' WHERE kode_integrasi='01'").arg(DbName));
    answers.clear();
    {
        Transfer f;
        f.show();
        type(f, "no_rekening", kRunningLoan);
        type(f, "jml_setor_bunga", QStringLiteral("10,000.00"));
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_TRUE(f.bt_save->isEnabled());
    }
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Kode perkiraan ayda bunga belum didefinisikan !"));
    EXPECT_EQ(transferRows(kRunningLoan), QStringList());
    EXPECT_EQ(transferJournals(), 0);
}

// The loan is written off on another workstation after this screen loaded
// it: the transfer's guard sees it under the lock and nothing is booked.
TEST_F(ForeclosureTransfer, ALoanWrittenOffMeanwhileIsRefusedUnderTheLock)
{
    {
        Transfer f;
        f.show();
        type(f, "no_rekening", kRunningLoan);
        ASSERT_TRUE(ztest::testDb().other().run(
            QStringLiteral("UPDATE %1.kredit SET debius=1 WHERE no_rekening=%2").arg(DbName, q(kRunningLoan))));
        answers.nextQuestion(true);
        answers.nextQuestion(true);
        answers.nextQuestion(false);  // no retry
        click(f, "bt_save");
        EXPECT_EQ(f.Tag(), 1);
    }
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Nomor Rekening tersebut sudah di write off...!")));
    EXPECT_EQ(transferRows(kRunningLoan), QStringList());
    EXPECT_EQ(transferJournals(), 0);
}

// Two officers at the same moment: one takes the loan over, the other
// writes it off. The loan's lock lets one through; the other is refused.
TEST_F(ForeclosureTransfer, ATransferAndAWriteOffAtOnceBookOne)
{
    const auto start = [] { return loan::TakeWriteOffStart(); };
    lr::Foreclosure f;
    {
        const loan::WriteOffStart s = start();
        f.settlementId = s.settlementId;
        f.assetId = s.writtenOffId;
        f.jam = s.jam;
    }
    f.tgl_trans = savtest::kBusinessDate;
    f.no_rekening = kRunningLoan;
    f.pokok = rupiah("3000000");
    f.keterangan = lr::ForeclosureDescription(kRunningLoan, QStringLiteral("ANI SURYANI"));
    f.verified = true;
    f.userid = LoginUserId;
    f.kode_kantor = LoginKodeKantor;
    const lr::ForeclosureAccounts accounts = loan::ReadForeclosureAccounts(QStringLiteral("01"), QStringLiteral("1"));
    f.kode_perk_ob = accounts.ayda;

    loadWriteOffAccounts();
    lr::WriteOff w;
    {
        const loan::WriteOffStart s = start();
        w.settlementId = s.settlementId;
        w.writtenOffId = s.writtenOffId;
        w.jam = s.jam;
    }
    w.tgl_trans = savtest::kBusinessDate;
    w.no_rekening = kRunningLoan;
    w.pokok = rupiah("3000000");
    w.keterangan = lr::WriteOffDescription(kRunningLoan, QStringLiteral("ANI SURYANI"));
    w.verified = true;
    w.userid = LoginUserId;
    w.kode_kantor = LoginKodeKantor;
    loan::WriteOffJournal j;
    j.loanOffice = QStringLiteral("001");
    j.accounts = loan::ReadWriteOffAccounts(QStringLiteral("01"));
    w.kode_perk_ppap = j.accounts.ppap;

    const QStringList scripts{loan::ForeclosureScript(f, accounts, QStringLiteral("001")).join(QStringLiteral("\r\n")),
                              loan::WriteOffScript(w, j, loan::BlacklistCopyColumns()).join(QStringLiteral("\r\n")),
                              loan::ForeclosureScript(f, accounts, QStringLiteral("001")).join(QStringLiteral("\r\n"))};
    const RaceOutcome race = raceOnLoan(kRunningLoan, scripts);
    EXPECT_EQ(race.committed, 1) << race.errors.join(u' ').toStdString();
    const QString state = value(QStringLiteral("SELECT CONCAT(ayda, debius) FROM %1.kredit WHERE no_rekening=%2").arg(DbName, q(kRunningLoan)));
    EXPECT_TRUE(state == u"10" || state == u"01") << state.toStdString();
    const int settlements =
        value(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='300'").arg(DbName, q(kRunningLoan)))
            .toInt();
    EXPECT_EQ(settlements, 1);
}

// An officer of branch 010 takes over a loan of the head office: the rows
// name his office, the journal is the loan's office's.
TEST_F(ForeclosureTransfer, ALoanOfAnotherBranchIsBookedInTheLoansOffice)
{
    const Amount ledgerAt010 = GLBalance(QStringLiteral("1030101"), QStringLiteral("010"), savtest::kBusinessDate, GLBalanceMode::Journal);
    const Amount ledgerAt001 = GLBalance(QStringLiteral("1030101"), QStringLiteral("001"), savtest::kBusinessDate, GLBalanceMode::Journal);
    sectest::loginAs("tel1", "010", "010");
    qint64 rowA = 0;
    {
        Transfer f;
        f.show();
        transfer(answers, f, kRunningLoan);
        rowA = f.LastSettlementId();
    }
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(DISTINCT kode_kantor) FROM %1.kretrans WHERE no_rekening=%2 AND "
                                   "kode_trans='385'")
                        .arg(DbName, q(kRunningLoan))),
              QStringLiteral("010"));
    EXPECT_EQ(value(QStringLiteral("SELECT kode_kantor FROM %1.transaksi_master WHERE trans_id_source=%2")
                        .arg(DbName, q(QString::number(rowA)))),
              QStringLiteral("001"));
    EXPECT_EQ(GLBalance(QStringLiteral("1030101"), QStringLiteral("001"), savtest::kBusinessDate, GLBalanceMode::Journal),
              ledgerAt001 - rupiah("3000000"));
    EXPECT_EQ(GLBalance(QStringLiteral("1030101"), QStringLiteral("010"), savtest::kBusinessDate, GLBalanceMode::Journal),
              ledgerAt010);
}

// The reply to the save is lost: the transfer is booked exactly once and
// the screen reports it saved.
TEST_F(ForeclosureTransfer, ALostReplyBooksTheTransferOnce)
{
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    {
        Transfer f;
        f.show();
        type(f, "no_rekening", kRunningLoan);
        proxy.loseNext(QStringLiteral("sp_KreKunciAYDA"), ztest::FaultProxy::Loss::Reply);
        answers.nextQuestion(true);
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_EQ(proxy.losses(), 1);
        EXPECT_EQ(f.Tag(), 2);
    }
    EXPECT_EQ(transferRows(kRunningLoan).size(), 2);
    EXPECT_EQ(transferJournals(), 1);
}
