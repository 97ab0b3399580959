// Goal: an overdraft loan's bill of the month becomes principal once a day
// per loan, each bill whole or not at all under the loan's lock: the 130
// disbursement of its total, the 330 payment out of it, the journal from
// the loan account to the income and fee-deferral accounts, the fee's
// deferral row and the balances; the accounts are checked before anything
// is written; a correction of all zeros writes nothing. The bills are read
// at once and saved a few hundred to a transaction: a bill changed after
// that read is saved as it stands, a second workstation's capitalisation
// committed while the run waits is seen, and a lost reply stores nothing
// twice.

#include "loan/BungaPRK.h"
#include "loan/rules/OverdraftCapitalisation.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/loan/LoanScreenSupport.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ProxiedMainConnection.h"

#include <atomic>
#include <thread>

namespace capitalisation {

using namespace loanmoney;
using loantest::click;
namespace lr = loan::rules;

const QString kOverdraft = QStringLiteral("001.P00001");
const QString kInterestOnly = QStringLiteral("001.P00002");

TEST(CapitalisationRules, JournalLinesAndRefusals)
{
    const lr::CapitalisationAccounts a{QStringLiteral("1030101"), QStringLiteral("4020101"), QStringLiteral("2030102"),
                                       QStringLiteral("4020102")};
    struct Case {
        const char* name;
        const char* bunga;
        const char* adm;
        const char* denda;
        QStringList lines;
    };
    const Case cases[] = {
        {"interest_only_two_lines", "50000", "0", "0", {"1030101 D 50000.00", "4020101 K 50000.00"}},
        {"all_three", "100000", "5000", "2000",
         {"1030101 D 107000.00", "4020101 K 100000.00", "2030102 K 5000.00", "4020102 K 2000.00"}},
        {"fee_only", "0", "5000", "0", {"1030101 D 5000.00", "2030102 K 5000.00"}},
    };
    for (const Case& c : cases) {
        const lr::CapitalisedBill bill{rupiah(c.bunga), rupiah(c.adm), rupiah(c.denda)};
        EXPECT_EQ(linesText(lr::CapitalisationJournal(bill, a)), c.lines) << c.name;
        EXPECT_FALSE(lr::CapitalisationRefusal(kOverdraft, bill, a)) << c.name;
    }
    lr::CapitalisationAccounts noPenalty = a;
    noPenalty.denda.clear();
    EXPECT_FALSE(lr::CapitalisationRefusal(kOverdraft, {rupiah("1"), Amount(), Amount()}, noPenalty));
    EXPECT_EQ(lr::CapitalisationRefusal(kOverdraft, {rupiah("1"), Amount(), rupiah("1")}, noPenalty),
              QStringLiteral("Maaf, Kode Perkiraan Pendapatan Denda untuk No. Rekening 001.P00001 belum disetting...!"));
    EXPECT_TRUE(lr::CapitalisationRefusal(kOverdraft, {Amount(), Amount(), Amount()}, a));
    EXPECT_TRUE(lr::CapitalisationRefusal(kOverdraft, {rupiah("10"), rupiah("-1"), Amount()}, a));
}

class OverdraftCapitalisation : public LoanMoneyTest {
protected:
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        ledgertest::grant("tel1", "fr_BungaPRK");
    }
    // The overdrafts drawn and billed before the run: the ledger opens on
    // them.
    void plantBank() override
    {
        LoanMoneyTest::plantBank();
        exec(QStringLiteral("DELETE FROM %1.kre_accru_kyd").arg(DbName));
        // Two overdraft loans of 10,000,000 drawn on 1 January; March's
        // bills: interest, fee and penalty on the 10th; interest only on
        // the 12th.
        for (const auto& [account, bunga, adm, denda, day] :
             {std::tuple{kOverdraft, "100000", "5000", "2000", 10}, std::tuple{kInterestOnly, "50000", "0", "0", 12}}) {
            LoanRow l;
            l.no_rekening = account;
            l.type_kredit = QStringLiteral("500");
            l.plafond = QStringLiteral("10000000");
            l.tgl_realisasi = QDate(2024, 1, 1);
            l.instalments = 12;
            insertLoan(l);
            disburseDirectly(l);
            exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, "
                                "pokok, bunga, adm_lainnya, denda, verifikasi) VALUES (%1.get_next_id(), %2, '200', '201', %3, 3, 0, "
                                "%4, %5, %6, 1)")
                     .arg(DbName, q(account), SqlDate(QDate(2024, 3, day)), QString::fromLatin1(bunga), QString::fromLatin1(adm),
                          QString::fromLatin1(denda)));
        }
    }
    static qint64 billOf(const QString& account)
    {
        return value(QStringLiteral("SELECT kretrans_id FROM %1.kretrans WHERE no_rekening = %2 AND my_kode_trans = '200'")
                         .arg(DbName, q(account)))
            .toLongLong();
    }
    static QStringList rowsOf(const QString& account)
    {
        return rows(QStringLiteral("SELECT CONCAT(my_kode_trans, '/', kode_trans, ' ', pokok, ' ', bunga, ' ', adm_lainnya, ' ', denda, "
                                   "' ', IF(trans_id_source IS NULL, '-', 'src')) FROM %1.kretrans WHERE no_rekening = %2 AND "
                                   "tgl_trans = %3 ORDER BY my_kode_trans")
                        .arg(DbName, q(account), SqlDate(savtest::kBusinessDate)));
    }
    static void standOn(Tfr_BungaPRK& f, const QString& account)
    {
        savtest::standOn(f.DBGrid1, f.MyQBungaPRK, "no_rekening", account);
    }
    // Both bills selected and generated, every question answered Yes.
    void generateBoth()
    {
        Tfr_BungaPRK f;
        f.no_kuitansi->setText(QStringLiteral("BP-02"));
        f.DBGrid1->selectAll();
        answers.clear();
        answers.nextQuestion(true);
        f.bt_generateClick();
    }
    // Each loan's rows of the day and its balance.
    static void expectBothCapitalisedOnce()
    {
        EXPECT_EQ(rowsOf(kOverdraft), (QStringList{QStringLiteral("100/130 107000.00 0.00 5000.00 2000.00 -"),
                                                   QStringLiteral("300/330 0.00 100000.00 5000.00 2000.00 src")}));
        EXPECT_EQ(rowsOf(kInterestOnly), (QStringList{QStringLiteral("100/130 50000.00 0.00 0.00 0.00 -"),
                                                      QStringLiteral("300/330 0.00 50000.00 0.00 0.00 src")}));
        EXPECT_EQ(loanBalance(kOverdraft), rupiah("10107000"));
        EXPECT_EQ(loanBalance(kInterestOnly), rupiah("10050000"));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE no_bukti = 'BP-02'").arg(DbName)),
                  QStringLiteral("2"));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kre_accru_kyd").arg(DbName)), QStringLiteral("1"));
    }
};

TEST_F(OverdraftCapitalisation, ABillBecomesPrincipalOnceADay)
{
    savtest::runFromMenu<Tfr_BungaPRK>(answers, "Mfr_BungaPRK", [&](Tfr_BungaPRK& f) {
        EXPECT_EQ(f.MyQBungaPRK.rowCount(), 2);
        EXPECT_EQ(f.jml_bunga->text(), QStringLiteral("150,000.00"));
        EXPECT_EQ(f.jml_adm->text(), QStringLiteral("5,000.00"));
        f.no_kuitansi->setText(QStringLiteral("BP-01"));
        standOn(f, kOverdraft);
        answers.clear();
        answers.nextQuestion(true);
        click(f, "bt_generate");
        EXPECT_EQ(answers.messageTexts(), (QStringList{QStringLiteral("Proses Transaksi (1 record) ?"),
                                                        QStringLiteral("Proses Transaksi Kredit Bunga ke Pokok Type 500, selesai...")}));
        EXPECT_EQ(rowsOf(kOverdraft), (QStringList{QStringLiteral("100/130 107000.00 0.00 5000.00 2000.00 -"),
                                                   QStringLiteral("300/330 0.00 100000.00 5000.00 2000.00 src")}));
        const qint64 cair = value(QStringLiteral("SELECT kretrans_id FROM %1.kretrans WHERE kode_trans = '130'").arg(DbName)).toLongLong();
        EXPECT_EQ(loanJournal(cair), (QStringList{QStringLiteral("1030101 D 107000.00"), QStringLiteral("4020101 K 100000.00"),
                                                  QStringLiteral("2030102 K 5000.00"), QStringLiteral("4020102 K 2000.00")}));
        EXPECT_EQ(value(QStringLiteral("SELECT no_bukti FROM %1.transaksi_master WHERE trans_id_source = %2").arg(DbName, q(QString::number(cair)))),
                  QStringLiteral("BP-01"));
        // The fee waits in the deferral ledger for the month ends.
        EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(my_kode_trans, ' ', adm_lainnya, ' ', adm_saldo) FROM %1.kre_accru_kyd "
                                      "WHERE no_rekening = %2")
                           .arg(DbName, q(kOverdraft))),
                  QStringList{QStringLiteral("100 5000.00 5000.00")});
        EXPECT_EQ(loanBalance(kOverdraft), rupiah("10107000"));

        // Again the same day: refused under the lock, nothing written.
        standOn(f, kOverdraft);
        answers.clear();
        answers.nextQuestion(true);   // Proses Transaksi (1 record) ?
        answers.nextQuestion(false);  // no retry
        click(f, "bt_generate");
        EXPECT_TRUE(answers.messageTexts().join(u'|').contains(QStringLiteral("sudah diproses bunga ke pokok hari ini")))
            << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(rowsOf(kOverdraft).size(), 2);
        EXPECT_EQ(loanBalance(kOverdraft), rupiah("10107000"));

        // The interest-only bill: a journal of one debit and one credit, no
        // deferral row.
        standOn(f, kInterestOnly);
        answers.clear();
        answers.nextQuestion(true);
        click(f, "bt_generate");
        const qint64 other = value(QStringLiteral("SELECT kretrans_id FROM %1.kretrans WHERE kode_trans = '130' AND no_rekening = %2")
                                       .arg(DbName, q(kInterestOnly)))
                                 .toLongLong();
        EXPECT_EQ(loanJournal(other), (QStringList{QStringLiteral("1030101 D 50000.00"), QStringLiteral("4020101 K 50000.00")}));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kre_accru_kyd WHERE no_rekening = %2").arg(DbName, q(kInterestOnly))),
                  QStringLiteral("0"));
    });
}

// Two operators capitalising the same loan at the same moment: one.
TEST_F(OverdraftCapitalisation, TwoAtOnceCapitaliseOnce)
{
    const QString a = BungaPRKScript(billOf(kOverdraft), QStringLiteral("A")).join(QStringLiteral("\r\n"));
    const QString b = BungaPRKScript(billOf(kOverdraft), QStringLiteral("B")).join(QStringLiteral("\r\n"));
    const RaceOutcome race = raceOnLoan(kOverdraft, {a, b});
    EXPECT_EQ(race.committed, 1) << race.errors.join(u'|').toStdString();
    ASSERT_EQ(race.errors.size(), 1);
    EXPECT_TRUE(race.errors.first().contains(QStringLiteral("sudah diproses bunga ke pokok hari ini"))) << race.errors.first().toStdString();
    EXPECT_EQ(rowsOf(kOverdraft).size(), 2);
    EXPECT_EQ(loanBalance(kOverdraft), rupiah("10107000"));
}

// A reply lost on the way, the transaction's commit's or a bill's: the
// bills are stored once (the commit's token is looked up; a transaction
// that went with its connection is run again whole).
TEST_F(OverdraftCapitalisation, ALostReplyStoresEachBillOnce)
{
    struct Case {
        const char* name;
        const char* statement;
    };
    for (const Case& c : {Case{"the commit", "sys_save_token"}, Case{"a bill", "sp_KreBungaPRK("}}) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"kre_accru_kyd", "transaksi_detail", "transaksi_master"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
        exec(QStringLiteral("DELETE FROM %1.kretrans WHERE kode_trans IN ('130', '330')").arg(DbName));
        exec(QStringLiteral("UPDATE %1.kredit SET saldo_akhir = 10000000 WHERE type_kredit = '500'").arg(DbName));
        // The journals went with the reset: the bank as it stands is the
        // ledger's opening again.
        ztest::openBooks();
        ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
        ztest::MainConnectionThroughProxy through(proxy);
        proxy.loseNext(QString::fromLatin1(c.statement), ztest::FaultProxy::Loss::Reply);
        generateBoth();
        EXPECT_EQ(proxy.losses(), 1);
        expectBothCapitalisedOnce();
        // Before the next case's reset opens the books again.
        ztest::expectBooksAgree(QString::fromLatin1(c.name));
    }
}

// Another workstation corrects a bill after the run has read the bills:
// the bill is read again at its turn and capitalised as it stands.
TEST_F(OverdraftCapitalisation, ABillCorrectedAfterTheReadIsSavedAsItStands)
{
    auto& hook = messageHooks().showMsg;
    const auto scripted = hook;
    hook = [&](int kind, const QString& text) {
        if (text.startsWith(QStringLiteral("Proses Transaksi (")))
            ztest::testDb().exec(QStringLiteral("UPDATE %1.kretrans SET bunga = 90000, denda = 0 WHERE kretrans_id = %2")
                                     .arg(DbName)
                                     .arg(billOf(kOverdraft)));
        return scripted(kind, text);
    };
    generateBoth();
    hook = scripted;
    EXPECT_EQ(rowsOf(kOverdraft), (QStringList{QStringLiteral("100/130 95000.00 0.00 5000.00 0.00 -"),
                                               QStringLiteral("300/330 0.00 90000.00 5000.00 0.00 src")}))
        << answers.messageTexts().join(u'|').toStdString();
    const qint64 cair = value(QStringLiteral("SELECT kretrans_id FROM %1.kretrans WHERE kode_trans = '130' AND no_rekening = %2")
                                  .arg(DbName, q(kOverdraft)))
                            .toLongLong();
    EXPECT_EQ(loanJournal(cair), (QStringList{QStringLiteral("1030101 D 95000.00"), QStringLiteral("4020101 K 90000.00"),
                                              QStringLiteral("2030102 K 5000.00")}));
    EXPECT_EQ(loanBalance(kOverdraft), rupiah("10095000"));
    EXPECT_EQ(rowsOf(kInterestOnly).size(), 2);
}

// A second workstation capitalises the second loan and commits while the
// run, whose transaction has begun with the first bill, waits for that
// loan's lock: the run sees it and refuses the bill. One capitalisation.
TEST_F(OverdraftCapitalisation, ASecondWorkstationCommittingMeanwhileIsSeen)
{
    const QString other = BungaPRKScript(billOf(kInterestOnly), QStringLiteral("B")).join(QStringLiteral("\r\n"));
    std::atomic<int> held{0};
    std::thread workstation([&] {
        zdb::SqlConnection c(QStringLiteral("workstation"));
        ztest::testDb().configure(c);
        if (c.connect() && c.run(QStringLiteral("START TRANSACTION")) && c.run(other)) {
            held = 1;
            QThread::msleep(500);
            held = c.run(QStringLiteral("COMMIT")) ? 2 : -1;
        } else {
            held = -1;
        }
        c.disconnect();
    });
    while (held == 0)
        QThread::msleep(10);
    ASSERT_EQ(held.load(), 1);
    Tfr_BungaPRK f;
    f.no_kuitansi->setText(QStringLiteral("BP-02"));
    f.DBGrid1->selectAll();
    answers.clear();
    answers.nextQuestion(true);   // Proses Transaksi (2 record) ?
    answers.nextQuestion(false);  // no retry of the refused bill
    f.bt_generateClick();
    workstation.join();
    EXPECT_EQ(held.load(), 2);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("sudah diproses bunga ke pokok hari ini")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(rowsOf(kInterestOnly).size(), 2);
    EXPECT_EQ(loanBalance(kInterestOnly), rupiah("10050000"));
    EXPECT_EQ(rowsOf(kOverdraft).size(), 2);
    EXPECT_EQ(loanBalance(kOverdraft), rupiah("10107000"));
}

// Two bills of one loan chosen together: the first becomes principal, the
// second is refused as the loan's second capitalisation of the day.
TEST_F(OverdraftCapitalisation, TwoBillsOfOneLoanInOneRunCapitaliseOnce)
{
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, pokok, "
                        "bunga, verifikasi) VALUES (%1.get_next_id(), %2, '200', '201', %3, 4, 0, 30000, 1)")
             .arg(DbName, q(kOverdraft), SqlDate(QDate(2024, 3, 11))));
    Tfr_BungaPRK f;
    f.no_kuitansi->setText(QStringLiteral("BP-02"));
    f.DBGrid1->selectAll();
    answers.clear();
    answers.nextQuestion(true);   // Proses Transaksi (3 record) ?
    answers.nextQuestion(false);  // no retry of the second bill
    f.bt_generateClick();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Transaksi (3 record) ?")));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("No Rekening 001.P00001 sudah diproses bunga ke pokok hari ini")))
        << answers.messageTexts().join(u'|').toStdString();
    expectBothCapitalisedOnce();
}

// A missing account refuses the selection before anything is written.
TEST_F(OverdraftCapitalisation, AMissingAccountRefusesFirst)
{
    exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_denda = '' WHERE kode_integrasi = '01'").arg(DbName));
    Tfr_BungaPRK f;
    f.DBGrid1->selectAll();
    answers.clear();
    f.bt_generateClick();
    EXPECT_EQ(answers.messageTexts(),
              QStringList{QStringLiteral("Maaf, Kode Perkiraan Pendapatan Denda untuk No. Rekening 001.P00001 belum disetting...!")});
    EXPECT_EQ(rowsOf(kOverdraft), QStringList());
    EXPECT_EQ(rowsOf(kInterestOnly), QStringList());
}

// A correction: negative amounts refused, all zeros write nothing, other
// amounts replace the bill's.
TEST_F(OverdraftCapitalisation, CorrectionsOfABill)
{
    Tfr_BungaPRK f;
    standOn(f, kOverdraft);
    const qint64 bill = billOf(kOverdraft);
    auto billText = [bill] {
        return value(QStringLiteral("SELECT CONCAT(bunga, ' ', adm_lainnya, ' ', denda) FROM %1.kretrans WHERE kretrans_id = %2")
                         .arg(DbName, QString::number(bill)));
    };
    f.bt_koreksiClick();
    EXPECT_TRUE(f.panel_koreksi->isVisibleTo(&f));
    EXPECT_EQ(f.bunga->text(), QStringLiteral("100,000.00"));
    answers.clear();
    f.adm->setText(QStringLiteral("-1"));
    f.bt_simpan_koreksiClick();
    EXPECT_EQ(answers.messageTexts().size(), 1);
    EXPECT_EQ(billText(), QStringLiteral("100000.00 5000.00 2000.00"));
    for (AmountInput* a : {f.bunga, f.adm, f.denda})
        a->setAmount(Amount());
    f.bt_simpan_koreksiClick();
    EXPECT_FALSE(f.panel_koreksi->isVisibleTo(&f));
    EXPECT_EQ(billText(), QStringLiteral("100000.00 5000.00 2000.00"));
    standOn(f, kOverdraft);
    f.bt_koreksiClick();
    f.bunga->setAmount(rupiah("90000"));
    f.denda->setAmount(Amount());
    f.bt_simpan_koreksiClick();
    EXPECT_EQ(billText(), QStringLiteral("90000.00 5000.00 0.00"));
    EXPECT_EQ(f.jml_bunga->text(), QStringLiteral("140,000.00"));
}

}  // namespace capitalisation
