// Goal: every principal code (100-102, 200-202) posted against the database
// through the script builder and the save: the deposit rows, the journal
// lines (debit = credit), the inter-office journal when branches differ,
// the savings row with its balance, the fee row and journal once, the
// balances derived from the rows, the clearing of the month's accrual, and
// the refusals the script's own checks make on the locked deposit.
// Method: deposits and earlier rows are written straight into the tables;
// the posting is what the save of the screen hands to the builder.

#include "core/DepositBalances.h"
#include "core/LoanBalances.h"
#include "core/SaveScript.h"
#include "deposit/InterestStore.h"
#include "deposit/MonthEndRun.h"
#include "deposit/PrincipalStore.h"
#include "platform/db/SqlScript.h"
#include "tests/deposit/DepositFixture.h"

#include <QTimeZone>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <QScopeGuard>

using namespace deptest;
using namespace deposit;
using namespace deposit::rules;

namespace {

Amount Amt(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }

class PrincipalStore : public DepositDb {
protected:
    PrincipalPosting posting(const char* code, const QString& account = QStringLiteral("001.000101"))
    {
        PrincipalPosting p;
        p.kode_trans = QString::fromLatin1(code);
        p.tob = p.kode_trans.endsWith(u'0') ? QStringLiteral("T") : QStringLiteral("O");
        p.no_rekening = account;
        p.tgl_trans = SystemDate;
        p.jam = QStringLiteral("10:00:00");
        p.kuitansi = QStringLiteral("001.000001");
        p.keterangan = QStringLiteral("TRANSAKSI ") + p.kode_trans;
        p.userid = LoginUserId;
        p.kode_kantor = LoginKodeKantor;
        if (CounterOf(p.kode_trans) == Counter::Savings)
            p.norek_tabungan = QStringLiteral("001.100001");
        if (CounterOf(p.kode_trans) == Counter::GLAccount)
            p.kode_perk_ob = QStringLiteral("1050101");
        return p;
    }

    // A deposit of 10,000,000 placed on `registered` and the posting that
    // takes the whole principal out (interest and total left to the test).
    PrincipalPosting placedAndWithdrawn(const QDate& registered)
    {
        Deposit d;
        d.registered = registered;
        addDeposit(d);
        addPrincipalRow(d.no_rekening, 100, QStringLiteral("10000000"), d.registered);
        PrincipalPosting p = posting("200");
        p.amounts.nominal = p.amounts.penarikan = Amt("10000000");
        return p;
    }

    // Posts as the save does; the deptrans id of the main row, or 0.
    qint64 post(const PrincipalPosting& p, QString* refusal = nullptr)
    {
        QStringList batch = NewScript();
        const PrincipalScript s = BuildPrincipalScript(p, KodePerkKas, batch);
        if (s.refusal) {
            if (refusal)
                *refusal = *s.refusal;
            return 0;
        }
        return save(batch) ? s.deptrans_id : 0;
    }

    // Runs a script as the screen's save does (the server's reason first in
    // the retry question).
    static bool save(const QStringList& batch)
    {
        SaveOptions o;
        o.errorFirst = true;
        return SaveScriptWithRetry(batch, QStringLiteral("fr_TransaksiDepositoPokok"), o);
    }

    qint64 place(const char* code, const char* amount = "10000000")
    {
        PrincipalPosting p = posting(code);
        p.amounts.setoran = Amt(amount);
        p.total = Amt(amount);
        return post(p);
    }

    QString balance(const char* column, const QString& account = QStringLiteral("001.000101"))
    {
        return value(QStringLiteral("SELECT %1 FROM $DB.deposito WHERE no_rekening=%2").arg(QString::fromLatin1(column), QuotedStr(account)));
    }

    // The end of day's "Accrual BMHD Deposito" listing of branch 001 and the
    // payable's ledger there, at the end of `date`, as "listing|ledger".
    static QString accruedListingAndLedger(const QDate& date)
    {
        setParam(QStringLiteral("KODE_PERK_BMHD"), QStringLiteral("2030101"));
        return value(QStringLiteral("SELECT CONCAT_WS('|', $DB.BMHDGetSaldoNominatif('001', %1, 1), "
                                    "$DB.AccGetSaldoAkhirKantorByTanggal('2030101', %1, '001'))")
                         .arg(SqlDate(date)));
    }
};

struct PlacementCase {
    const char* name;
    const char* code;
    QStringList journal;
    bool savingsRow;
};

class PrincipalPlacement : public PrincipalStore, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PrincipalPlacement, WritesTheRowJournalAndSavingsRow)
{
    const PlacementCase& c = GetParam();
    addDeposit(Deposit{});
    const qint64 id = place(c.code);
    ASSERT_GT(id, 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT kode_trans, my_kode_trans, pokok_trans, verifikasi, kuitansi, otorisasi FROM $DB.deptrans")),
              QStringList{QString::fromLatin1(c.code) + QStringLiteral("|100|10000000.00|1|001.000001|0")});
    EXPECT_EQ(journalsOf(QString::number(id)), c.journal);
    EXPECT_EQ(unbalancedJournals(), "0");
    EXPECT_EQ(balance("saldo_akhir_pokok"), "10000000.00");
    EXPECT_EQ(balance("status_aktif"), "1");
    const QStringList savings = rows(QStringLiteral("SELECT no_rekening, my_kode_trans, kode_trans, pokok, modul_id_source, "
                                                    "trans_id_source FROM $DB.tabtrans WHERE modul_id_source='DEP'"));
    if (c.savingsRow) {
        EXPECT_EQ(savings, QStringList{QStringLiteral("001.100001|200|220|10000000.00|DEP|") + QString::number(id)});
        EXPECT_EQ(value(QStringLiteral("SELECT saldo_akhir FROM $DB.tabung WHERE no_rekening='001.100001'")), "40000000.00");
    } else {
        EXPECT_TRUE(savings.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, PrincipalPlacement,
    ::testing::Values(PlacementCase{"cash_100", "100", {"001: D 1010101 10,000,000, K 2020101 10,000,000"}, false},
                      PlacementCase{"savings_101", "101", {"001: D 2010101 10,000,000, K 2020101 10,000,000"}, true},
                      PlacementCase{"gl_102", "102", {"001: D 1050101 10,000,000, K 2020101 10,000,000"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct WithdrawalCase {
    const char* name;
    const char* code;
    QDate registered;   // maturity is twelve months later
    const char* interest;
    const char* tax;
    const char* bmhd;
    const char* bi;
    const char* bt;
    bool before;
    const char* total;
    QStringList journal;
};

class PrincipalWithdrawal : public PrincipalStore, public ::testing::WithParamInterface<WithdrawalCase> {};

TEST_P(PrincipalWithdrawal, PaysTheWholePrincipalWithInterestAndTax)
{
    const WithdrawalCase& c = GetParam();
    Deposit d;
    d.registered = c.registered;
    addDeposit(d);
    addPrincipalRow(d.no_rekening, 100, QStringLiteral("10000000"), c.registered);
    addPrincipalRow(d.no_rekening, 100, QStringLiteral("0"), QDate(2024, 3, 1), QString::fromLatin1(c.interest),
                    QString::fromLatin1(c.tax), QString::fromLatin1(c.bmhd));
    ASSERT_TRUE(RecalcDepositBalance(d.no_rekening));
    EXPECT_EQ(balance("saldo_akhir_bunga"), QString::fromLatin1(c.interest) + QStringLiteral(".00"));

    PrincipalPosting p = posting(c.code);
    p.amounts.nominal = Amt("10000000");
    p.amounts.penarikan = Amt("10000000");
    p.amounts.bunga = Amt(c.interest);
    p.amounts.pajak = Amt(c.tax);
    p.amounts.bunga_break = Amt(c.bi);
    p.amounts.pajak_break = Amt(c.bt);
    p.total = TransactionTotal(false, c.before, p.amounts);
    EXPECT_EQ(p.total, Amt(c.total));
    const qint64 id = post(p);
    ASSERT_GT(id, 0);
    EXPECT_EQ(journalsOf(QString::number(id)), c.journal);
    EXPECT_EQ(unbalancedJournals(), "0");
    EXPECT_EQ(balance("saldo_akhir_pokok"), "0.00");
    EXPECT_EQ(balance("status_aktif"), "3");
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(pokok_trans, '|', bunga_trans, '|', pajak_trans) FROM $DB.deptrans WHERE "
                                   "deptrans_id=%1")
                        .arg(id)),
              QStringLiteral("10000000.00|%1|%2")
                  .arg((Amt(c.interest) + (c.before ? Amt(c.bi) : Amount())).toSql(2), (Amt(c.tax) + (c.before ? Amt(c.bt) : Amount())).toSql(2)));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, PrincipalWithdrawal,
    ::testing::Values(
        // Broken a month before maturity in cash; the month's accrual of
        // 20,000 is below the interest balance of 30,000.
        WithdrawalCase{"break_cash_200", "200", QDate(2023, 4, 15), "30000", "6000", "20000", "24658", "4931", true, "10019727",
                       {"001: D 2020101 10,000,000, K 1010101 19,727, K 1010101 10,000,000, D 5010101 24,658, D 2030101 10,000, "
                        "K 5010101 10,000, K 2040101 4,931"}},
        // On the maturity day to savings: no extra days, interest and tax of the month paid.
        WithdrawalCase{"maturity_savings_201", "201", QDate(2023, 3, 15), "30000", "6000", "30000", "0", "0", false, "10024000",
                       {"001: D 2020101 10,000,000, K 2010101 10,024,000, D 5010101 30,000, K 2040101 6,000"}},
        // Fourteen days after maturity through a GL account: extra-days interest.
        WithdrawalCase{"after_maturity_gl_202", "202", QDate(2023, 3, 1), "30000", "6000", "30000", "23014", "4602", false,
                       "10042412",
                       {"001: D 2020101 10,000,000, K 1050101 18,412, K 1050101 10,024,000, D 5010101 53,014, K 2040101 10,602"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrincipalStore, BreakReversesTheMonthsAccrualAndSettlesIt)
{
    Deposit d;
    d.registered = QDate(2023, 4, 15);
    addDeposit(d);
    addPrincipalRow(d.no_rekening, 100, QStringLiteral("10000000"), d.registered);
    addPrincipalRow(d.no_rekening, 100, QStringLiteral("0"), QDate(2024, 3, 1), QStringLiteral("30000"), QStringLiteral("6000"),
                    QStringLiteral("20000"));
    exec(QStringLiteral("UPDATE $DB.deptrans SET sisa_bunga_bmhd = 20000"));
    ASSERT_TRUE(RecalcDepositBalance(d.no_rekening));
    EXPECT_EQ(MonthBmhd(d.no_rekening, SystemDate), Amt("20000"));
    PrincipalPosting p = posting("200");
    p.amounts.nominal = p.amounts.penarikan = Amt("10000000");
    p.amounts.bunga = Amt("30000");
    p.amounts.pajak = Amt("6000");
    p.amounts.bunga_break = Amt("24658");
    p.amounts.pajak_break = Amt("4931");
    p.total = TransactionTotal(false, true, p.amounts);
    const qint64 id = post(p);
    ASSERT_GT(id, 0);
    // The break clears the 10,000 accrued of the month (30,000 less 20,000
    // not accrued) and no more; no row of its own for it.
    EXPECT_EQ(rows(QStringLiteral("SELECT my_kode_trans, pokok_trans, bunga_trans, bunga_trans - bunga_trans_bmhd FROM $DB.deptrans "
                                  "WHERE deptrans_id=%1").arg(id)),
              QStringList{"200|10000000.00|54658.00|10000.00"});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.deptrans WHERE keterangan LIKE 'Reverse%'")), "0");
    // The month's accrual rows are settled; the payment is no accrual.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.deptrans WHERE FLOOR(my_kode_trans/100)=1 AND sisa_bunga_bmhd<>0 "
                                   "AND tgl_trans >= '2024-03-01'")),
              "0");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.deptrans WHERE FLOOR(my_kode_trans/100)=1 AND sisa_bunga_bmhd<>0")), "1");
}

TEST_F(PrincipalStore, FeeIsAccruedWithItsJournalOnlyOnTheFirstPlacement)
{
    Deposit d;
    d.biaya = QStringLiteral("100000");
    d.cashback = QStringLiteral("50000");
    addDeposit(d);
    const qint64 first = place("100", "5000000");
    ASSERT_GT(first, 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT no_rekening, kode_kantor, my_kode_trans, fee_dep, fee_saldo, trans_id_source, jkw, "
                                  "tgl_mulai, tgl_jt FROM $DB.dep_accru_fee")),
              QStringList{QStringLiteral("001.000101|001|100|150000.00|150000.00|%1|12|2024-03-15|2025-03-15").arg(first)});
    EXPECT_EQ(journalsOf(QString::number(first)),
              QStringList{"001: D 1010101 5,000,000, K 2020101 5,000,000, D 5010102 150,000, K 5010103 150,000"});
    // A second placement (topping up after a full withdrawal) adds neither.
    PrincipalPosting w = posting("200");
    w.amounts.nominal = w.amounts.penarikan = Amt("5000000");
    w.total = Amt("5000000");
    exec(QStringLiteral("UPDATE $DB.deposito SET tgl_jt='2024-03-15'"));
    ASSERT_GT(post(w), 0);
    const qint64 second = place("100", "5000000");
    ASSERT_GT(second, 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dep_accru_fee")), "1");
    EXPECT_EQ(journalsOf(QString::number(second)), QStringList{"001: D 1010101 5,000,000, K 2020101 5,000,000"});
    EXPECT_EQ(unbalancedJournals(), "0");
}

TEST_F(PrincipalStore, DepositOfAnotherBranchWritesTheInterOfficeJournal)
{
    Deposit d;
    d.no_rekening = QStringLiteral("002.000101");
    d.kode_kantor = QStringLiteral("002");
    addDeposit(d);
    PrincipalPosting p = posting("100", d.no_rekening);
    p.amounts.setoran = p.total = Amt("10000000");
    const qint64 id = post(p);
    ASSERT_GT(id, 0);
    EXPECT_EQ(journalsOf(QString::number(id)),
              (QStringList{"002: D 2120102 10,000,000, K 2020101 10,000,000", "001: D 1010101 10,000,000, K 2120102 10,000,000"}));
    EXPECT_EQ(unbalancedJournals(), "0");
}

TEST_F(PrincipalStore, CashOfficeUserPostsInItsBranchAndSavingsOfAnotherBranchCrossBoth)
{
    loginAs("tlr1", "601", "1010101", "003");
    addDeposit(Deposit{});
    PrincipalPosting p = posting("101");
    p.norek_tabungan = QStringLiteral("002.100001");
    p.amounts.setoran = p.total = Amt("10000000");
    const qint64 id = post(p);
    ASSERT_GT(id, 0);
    EXPECT_EQ(journalsOf(QString::number(id)),
              (QStringList{"003: D 2120102 10,000,000, K 2020101 10,000,000", "002: D 2010101 10,000,000, K 21201 10,000,000"}));
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_akhir FROM $DB.tabung WHERE no_rekening='002.100001'")), "20000000.00");
}

TEST_F(PrincipalStore, DepositOfAnotherBankPostsItsPrincipalOnItsOwnAccount)
{
    Deposit d;
    d.abp = 1;
    d.kode_perk_abp = QStringLiteral("2020102");
    addDeposit(d);
    const qint64 id = place("100");
    ASSERT_GT(id, 0);
    EXPECT_EQ(journalsOf(QString::number(id)), QStringList{"001: D 1010101 10,000,000, K 2020102 10,000,000"});
}

TEST_F(PrincipalStore, WithoutAutomaticVerificationOnlyTheRowsAreWritten)
{
    addDeposit(Deposit{});
    PrincipalPosting p = posting("101");
    p.verifikasiOtomatis = false;
    p.amounts.setoran = p.total = Amt("10000000");
    const qint64 id = post(p);
    ASSERT_GT(id, 0);
    EXPECT_EQ(value(QStringLiteral("SELECT verifikasi FROM $DB.deptrans WHERE deptrans_id=%1").arg(id)), "0");
    EXPECT_EQ(value(QStringLiteral("SELECT verifikasi FROM $DB.tabtrans WHERE trans_id_source=%1").arg(id)), "0");
    EXPECT_TRUE(journalsOf(QString::number(id)).isEmpty());
    // A posting saved unverified (DEP_VERIFIKASI_TRANSAKSI other than
    // "OTOMATIS") writes its rows and no journal; the journal comes when the
    // rows are posted to the ledger after their verification. Until then the
    // deposit and the savings account hold the 10,000,000 the ledger does not.
    const QString why = QStringLiteral("an unverified posting waits for its journal");
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 2020101 deposit principal: ledger 0.00 sub-ledger -10,000,000.00")}, why);
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 2010101 savings principal: ledger -50,000,000.00 sub-ledger -40,000,000.00")},
                            why);
}

TEST_F(PrincipalStore, AnEmptyRoleOfTheDefinitionRefusesBeforeAnythingIsWritten)
{
    exec(QStringLiteral("UPDATE $DB.dep_integrasi SET kode_perk_pajak_bunga='' WHERE kode_integrasi='D12'"));
    PrincipalPosting p = placedAndWithdrawn(QDate(2023, 4, 15));
    p.amounts.bunga_break = Amt("24658");
    p.amounts.pajak_break = Amt("4931");
    p.total = TransactionTotal(false, true, p.amounts);
    QString refusal;
    EXPECT_EQ(post(p, &refusal), 0);
    EXPECT_EQ(refusal, QStringLiteral("Definisi Kode Perkiraan Pajak Bunga belum diisi, Transaksi tidak dapat dilanjutkan !"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.deptrans")), "1");
    exec(QStringLiteral("UPDATE $DB.dep_integrasi SET kode_perk_pajak_bunga='2040101' WHERE kode_integrasi='D12'"));
}

// The second of two tellers who both loaded the deposit before either
// saved: the script's own check on the locked deposit refuses it.
TEST_F(PrincipalStore, TwoWithdrawalsOfOneDepositOnlyOneSucceeds)
{
    PrincipalPosting p = placedAndWithdrawn(QDate(2023, 3, 15));
    p.total = Amt("10000000");
    QStringList first = NewScript(), second = NewScript();
    ASSERT_FALSE(BuildPrincipalScript(p, KodePerkKas, first).refusal);
    ASSERT_FALSE(BuildPrincipalScript(p, KodePerkKas, second).refusal);
    EXPECT_TRUE(save(first));
    answers.nextQuestion(false);  // no retry
    EXPECT_FALSE(save(second));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Saldo pokok deposito sudah berubah")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.deptrans WHERE my_kode_trans='200'")), "1");
    EXPECT_EQ(journalCount(), "1");
    EXPECT_EQ(balance("saldo_akhir_pokok"), "0.00");
}

// The same race with the other teller's transaction still open: the save
// waits for the deposit's lock and is refused once the other commits.
TEST_F(PrincipalStore, ASaveWaitsForAConcurrentPostingOnTheSameDeposit)
{
    PrincipalPosting p = placedAndWithdrawn(QDate(2023, 3, 15));
    p.total = Amt("10000000");
    QStringList mine = NewScript(), theirs;
    ASSERT_FALSE(BuildPrincipalScript(p, KodePerkKas, mine).refusal);
    ASSERT_FALSE(BuildPrincipalScript(p, KodePerkKas, theirs).refusal);
    // The other workstation, on a thread and connection of its own: its
    // posting holds the deposit's lock and commits a moment later.
    std::promise<bool> holding;
    std::thread other([&] {
        zdb::SqlConnection c(QStringLiteral("ztest_deposit_race"));
        ztest::testDb().configure(c);
        bool ok = c.connect() && c.run(QStringLiteral("START TRANSACTION"));
        for (const QString& s : theirs)
            ok = ok && c.run(s);
        holding.set_value(ok);
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        c.run(ok ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
        c.disconnect();
    });
    ASSERT_TRUE(holding.get_future().get());
    answers.nextQuestion(false);
    const bool saved = save(mine);
    other.join();
    EXPECT_FALSE(saved);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Saldo pokok deposito sudah berubah")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.deptrans WHERE my_kode_trans='200'")), "1");
}

// Two tellers placing two new deposits whose numbers are neighbours: the
// second placement runs whole on another workstation at every boundary
// between two statements of the first one's open transaction. The checks
// read the deposits' rows after locking the deposits; a read that locked
// the rows' range would also lock the neighbour's gap, where both insert,
// and one of the two would die in a deadlock.
TEST_F(PrincipalStore, PlacementsOfNeighbouringDepositsNeverDeadlock)
{
    const QString a = QStringLiteral("001.000101"), b = QStringLiteral("001.000102");
    auto scriptOf = [&](const QString& account) {
        PrincipalPosting p = posting("100", account);
        p.amounts.setoran = p.total = Amt("10000000");
        QStringList batch = NewScript();
        EXPECT_FALSE(BuildPrincipalScript(p, KodePerkKas, batch).refusal);
        return zdb::splitStatements(batch.join(QStringLiteral("\r\n")));
    };
    zdb::SqlConnection& here = dm_qln1->MyCon2;
    int boundaries = 0;
    for (int k = 0; k == 0 || k <= boundaries; ++k) {
        for (const char* t : {"deposito", "deptrans", "dep_accru_fee", "transaksi_master", "transaksi_detail"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
        for (const QString& account : {a, b}) {
            Deposit d;
            d.no_rekening = account;
            addDeposit(d);
        }
        ztest::openBooks();  // the savings' opening balances went with the journals
        const QStringList mine = scriptOf(a);
        const QString theirs = scriptOf(b).join(QStringLiteral(";\r\n")) + u';';
        boundaries = int(mine.size());
        ASSERT_TRUE(here.startTransaction());
        for (int i = 0; i < k; ++i)
            ASSERT_TRUE(here.run(mine[i])) << k << ": " << here.lastError().text().toStdString();
        zdb::ScriptResult other;
        std::atomic<bool> finished{false};
        std::thread workstation([&] {
            zdb::SqlConnection c(QStringLiteral("ztest_deposit_neighbour"));
            ztest::testDb().configure(c);
            other = zdb::runScript(c, theirs);
            finished = true;
        });
        for (int waited = 0; waited < 150 && !finished; waited += 5)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        bool ok = true;
        QString error;
        for (int i = k; i < mine.size() && ok; ++i)
            if (!(ok = here.run(mine[i])))
                error = here.lastError().text();
        ok = ok && here.commit();
        if (!ok)
            here.rollback();
        workstation.join();
        EXPECT_TRUE(ok) << "at statement " << k << ": " << error.toStdString();
        EXPECT_TRUE(other.ok) << "at statement " << k << ": " << other.error.toStdString();
        EXPECT_EQ(balance("saldo_akhir_pokok", a), "10000000.00") << k;
        EXPECT_EQ(balance("saldo_akhir_pokok", b), "10000000.00") << k;
    }
    EXPECT_GT(boundaries, 5);
}

TEST_F(PrincipalStore, PledgeAndClosingTimeAreCheckedAgainInsideTheSave)
{
    // The loans are planted for the pledge to read, without offices, GL
    // definitions or journals: the test takes them away again.
    const auto plantedLoans = qScopeGuard([] {
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening LIKE '001.3%'"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening LIKE '001.3%'"));
    });
    PrincipalPosting p = placedAndWithdrawn(QDate(2023, 3, 15));
    p.total = Amt("10000000");
    // Pledged meanwhile for a loan with an outstanding balance.
    exec(QStringLiteral("INSERT INTO $DB.kredit (no_rekening, nasabah_id) VALUES ('001.300001', '001.000001')"));
    exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok) VALUES "
                        "(1, '001.300001', '100', '2024-01-10', 5000000)"));
    QStringList batch = NewScript();
    ASSERT_FALSE(BuildPrincipalScript(p, KodePerkKas, batch).refusal);
    exec(QStringLiteral("UPDATE $DB.deposito SET no_rek_jam_kredit='001.300001', saldo_jam_kredit=10000000"));
    answers.nextQuestion(false);
    EXPECT_FALSE(save(batch));
    EXPECT_TRUE(answers.anyMessageContains(
        QStringLiteral("Deposito tidak dapat ditransaksikan karena dijaminkan untuk kredit nomor 001.300001...!")));
    // The loan paid off: the pledge no longer holds the deposit; but the
    // branch has closed for the day by the server's clock.
    exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok) VALUES "
                        "(2, '001.300001', '300', '2024-03-01', 5000000)"));
    setParam(QStringLiteral("LOCK_JAM_TRANSAKSI001"), QStringLiteral("Y"));
    setParam(QStringLiteral("LOCK_JAM_MULAI001"), QStringLiteral("00:00"));
    answers.clear();
    answers.nextQuestion(false);
    EXPECT_FALSE(save(batch));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Anda telah melewati batas waktu transaksi harian")));
    setParam(QStringLiteral("LOCK_JAM_TRANSAKSI001"), QStringLiteral("N"));
    EXPECT_TRUE(save(batch));
    EXPECT_EQ(balance("saldo_akhir_pokok"), "0.00");
}

TEST_F(PrincipalStore, APlacementFromSavingsIsCheckedAgainstTheLockedSavingsBalance)
{
    addDeposit(Deposit{});
    PrincipalPosting p = posting("101");
    p.amounts.setoran = p.total = Amt("45000000");
    QStringList batch = NewScript();
    ASSERT_FALSE(BuildPrincipalScript(p, KodePerkKas, batch).refusal);
    // Blocked meanwhile: 50,000,000 - 45,000,000 keeps less than 6,000,000.
    exec(QStringLiteral("INSERT INTO $DB.tab_blokir_titipan (no_rekening, jumlah, jumlah_penarikan) VALUES ('001.100001', 6000000, 0)"));
    exec(QStringLiteral("UPDATE $DB.tabung SET saldo_blokir = 6000000 WHERE no_rekening='001.100001'"));
    answers.nextQuestion(false);
    EXPECT_FALSE(save(batch));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Jumlah Saldo Tabungan tidak cukup untuk melakukan transaksi")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.deptrans")), "0");
}

TEST_F(PrincipalStore, BalancesOfTheMonthComeFromTheRowsOfTheBusinessMonth)
{
    addDeposit(Deposit{});
    addPrincipalRow(QStringLiteral("001.000101"), 100, QStringLiteral("10000000"), QDate(2024, 1, 15));
    addPrincipalRow(QStringLiteral("001.000101"), 100, QStringLiteral("0"), QDate(2024, 2, 15), QStringLiteral("50000"),
                    QStringLiteral("10000"));
    addPrincipalRow(QStringLiteral("001.000101"), 100, QStringLiteral("0"), QDate(2024, 3, 15), QStringLiteral("40000"),
                    QStringLiteral("8000"), QStringLiteral("12000"));
    addPrincipalRow(QStringLiteral("001.000101"), 200, QStringLiteral("0"), QDate(2024, 3, 15), QStringLiteral("15000"),
                    QStringLiteral("3000"));
    addPrincipalRow(QStringLiteral("001.000101"), 500, QStringLiteral("99"), QDate(2024, 3, 15), QStringLiteral("99"));
    ASSERT_TRUE(RecalcDepositBalance(QStringLiteral("001.000101")));
    EXPECT_EQ(rows(QStringLiteral("SELECT saldo_akhir_pokok, saldo_akhir_bunga, saldo_akhir_pajak, saldo_akhir_bunga_bmhd, status_aktif "
                                  "FROM $DB.deposito")),
              QStringList{"10000000.00|25000.00|5000.00|12000.00|1"});
    EXPECT_EQ(DepositBalanceAt(QStringLiteral("001.000101"), QDate(2024, 1, 14)), Amt("0"));
    EXPECT_EQ(DepositBalanceAt(QStringLiteral("001.000101"), QDate(2024, 3, 31)), Amt("10000000"));
}

// Goal: several loans may pledge one deposit; the withdrawal guard hears
// every one of them, not only the last one pledged (the one the deposit
// names). Loan A pledged it with 3,000,000 outstanding, then loan B, paid
// off already, pledged it as its second deposit: a withdrawal at maturity
// and a break are refused naming A until A is paid off too.
TEST_F(PrincipalStore, EveryLoanPledgingTheDepositHoldsItUntilAllArePaidOff)
{
    // The loans are planted for the pledge to read, without offices, GL
    // definitions or journals: the test takes them away again.
    const auto plantedLoans = qScopeGuard([] {
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening LIKE '001.3%'"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening LIKE '001.3%'"));
    });
    for (const QDate registered : {QDate(2023, 3, 15), QDate(2023, 9, 15)}) {
        SCOPED_TRACE(registered == QDate(2023, 3, 15) ? "withdrawal at maturity" : "break");
        for (const char* t : {"deposito", "deptrans", "transaksi_master", "transaksi_detail", "kredit", "kretrans"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
        PrincipalPosting p = placedAndWithdrawn(registered);
        ztest::openBooks();  // the savings' opening balances went with the journals
        p.total = Amt("10000000");
        exec(QStringLiteral("INSERT INTO $DB.kredit (no_rekening, nasabah_id, norek_deposito, norek_deposito2) VALUES "
                            "('001.300001', '001.000001', '001.000101', ''), ('001.300002', '001.000001', '', '001.000101')"));
        exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok) VALUES "
                            "(1, '001.300001', '100', '2024-01-10', 3000000), (2, '001.300002', '100', '2024-01-10', 1000000), "
                            "(3, '001.300002', '300', '2024-02-10', 1000000)"));
        exec(QStringLiteral("UPDATE $DB.deposito SET no_rek_jam_kredit='001.300002', saldo_jam_kredit=4000000"));
        EXPECT_EQ(PledgingLoanWithBalance(QStringLiteral("001.000101"), SystemDate), QStringLiteral("001.300001"));
        QStringList batch = NewScript();
        ASSERT_FALSE(BuildPrincipalScript(p, KodePerkKas, batch).refusal);
        answers.clear();
        answers.nextQuestion(false);
        EXPECT_FALSE(save(batch));
        EXPECT_TRUE(answers.anyMessageContains(
            QStringLiteral("Deposito tidak dapat ditransaksikan karena dijaminkan untuk kredit nomor 001.300001...!")));
        EXPECT_EQ(balance("saldo_akhir_pokok"), "10000000.00");
        // Both paid off: the deposit is free.
        exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok) VALUES "
                            "(4, '001.300001', '300', '2024-03-15', 3000000)"));
        EXPECT_EQ(PledgingLoanWithBalance(QStringLiteral("001.000101"), SystemDate), QString());
        EXPECT_TRUE(save(batch));
        EXPECT_EQ(balance("saldo_akhir_pokok"), "0.00");
    }
}

// Goal: interest is never paid twice. The teller loads a matured deposit
// with the month's interest of 30,000; before he saves, another teller pays
// that interest out in cash ("300"). The withdrawal, built on the interest
// it loaded, is refused inside its transaction and writes nothing.
TEST_F(PrincipalStore, InterestPaidBetweenLoadingAndSavingRefusesTheWithdrawal)
{
    PrincipalPosting p = placedAndWithdrawn(QDate(2023, 3, 15));
    addPrincipalRow(p.no_rekening, 100, QStringLiteral("0"), QDate(2024, 3, 10), QStringLiteral("30000"), QStringLiteral("6000"),
                    QStringLiteral("20000"));
    ASSERT_TRUE(RecalcDepositBalance(p.no_rekening));
    p.amounts.bunga = Amt("30000");
    p.amounts.pajak = Amt("6000");
    p.total = TransactionTotal(false, false, p.amounts);
    QStringList batch = NewScript();
    ASSERT_FALSE(BuildPrincipalScript(p, KodePerkKas, batch).refusal);

    InterestPosting paid;
    paid.kode_trans = QStringLiteral("300");
    paid.tob = QStringLiteral("T");
    paid.no_rekening = p.no_rekening;
    paid.tgl_trans = SystemDate;
    paid.jam = QStringLiteral("10:01:00");
    paid.keterangan = QStringLiteral("BUNGA 300");
    paid.saldo_bunga = paid.bunga = paid.penarikan = Amt("30000");
    paid.pajak = Amt("6000");
    paid.total = Amt("24000");
    paid.userid = LoginUserId;
    paid.kode_kantor = LoginKodeKantor;
    QStringList payment = NewScript();
    ASSERT_FALSE(BuildInterestScript(paid, KodePerkKas, payment).refusal);
    ASSERT_TRUE(save(payment));

    answers.nextQuestion(false);
    EXPECT_FALSE(save(batch));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Saldo bunga deposito sudah berubah, Transaksi tidak dapat dilanjutkan...!")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.deptrans WHERE kode_trans='200'")), "0");
    EXPECT_EQ(balance("saldo_akhir_pokok"), "10000000.00");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.transaksi_master WHERE trans_id_source NOT IN (SELECT deptrans_id FROM "
                                   "$DB.deptrans WHERE kode_trans='300')")),
              "0");
}

// Goal: a break clears from the interest payable only what the month-end
// run accrued, so the end of day's "Accrual BMHD Deposito" listing and the
// payable's ledger stay equal: a break early in a month before any accrual,
// and a break after the month-end run booked its accrual journal.
TEST_F(PrincipalStore, ABreakKeepsTheAccruedInterestListingEqualToItsLedger)
{
    auto listingAndLedger = [](const QDate& date) { return accruedListingAndLedger(date); };
    auto breakOn = [&](const QDate& date) {
        SystemDate = date;
        ASSERT_TRUE(RecalcDepositBalance(QStringLiteral("001.000101")));
        PrincipalPosting p = posting("200");
        p.tgl_trans = date;
        p.amounts.nominal = p.amounts.penarikan = Amt("10000000");
        p.amounts.bunga = Amount::fromText(balance("saldo_akhir_bunga"));
        p.amounts.pajak = Amount::fromText(balance("saldo_akhir_pajak"));
        p.amounts.bunga_break = Amt("19726");
        p.amounts.pajak_break = Amt("3945");
        p.total = TransactionTotal(false, true, p.amounts);
        ASSERT_GT(post(p), 0) << answers.messageTexts().join(u'|').toStdString();
    };

    // Placed on 20 January, broken on 5 March before any month-end run.
    Deposit d;
    d.registered = QDate(2024, 1, 20);
    addDeposit(d);
    addPrincipalRow(d.no_rekening, 100, QStringLiteral("10000000"), d.registered);
    breakOn(QDate(2024, 3, 5));
    EXPECT_EQ(listingAndLedger(QDate(2024, 3, 5)), QStringLiteral("0.00|0.00"));

    // The same after the month-end run of February, which accrued the
    // days of February and booked them as payable.
    for (const char* t : {"deposito", "deptrans", "transaksi_master", "transaksi_detail"})
        exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
    addDeposit(d);
    addPrincipalRow(d.no_rekening, 100, QStringLiteral("10000000"), d.registered);
    ztest::openBooks();  // the savings' opening balances went with the journals
    MonthEndRequest run;
    run.branch = QStringLiteral("001");
    run.period = MonthEndPeriodOf(QDate(2024, 2, 29));
    run.postingDate = QDate(2024, 2, 29);
    run.no_bukti = QStringLiteral("BM-0224");
    run.userid = LoginUserId;
    WorkProgress progress([](const WorkStep&) {});
    ASSERT_EQ(RunMonthEnd(ztest::testDb().other(), run, progress).journals, 1);
    const QString accrued = listingAndLedger(QDate(2024, 2, 29));
    EXPECT_NE(accrued, QStringLiteral("0.00|0.00"));
    EXPECT_EQ(accrued.section(u'|', 0, 0), accrued.section(u'|', 1, 1));
    breakOn(QDate(2024, 3, 5));
    EXPECT_EQ(listingAndLedger(QDate(2024, 3, 5)), QStringLiteral("0.00|0.00"));
    EXPECT_EQ(unbalancedJournals(), "0");
}

// Goal: an interest payment clears from the interest payable what the
// month-end run accrued of the interest it pays, and no more, so the end of
// day's "Accrual BMHD Deposito" listing and the payable's ledger stay equal
// after it. Placed on 20 January; the run of February pays 47,671 on 20
// March, of which the ten days of February were accrued (16,438) and
// 31,233 were not. (The payment once debited the payable with the part not
// accrued: 14,795 more than was ever accrued, and the day would not close.)
TEST_F(PrincipalStore, AnInterestPaymentKeepsTheAccruedInterestListingEqualToItsLedger)
{
    Deposit d;
    d.registered = QDate(2024, 1, 20);
    addDeposit(d);
    addPrincipalRow(d.no_rekening, 100, QStringLiteral("10000000"), d.registered);
    MonthEndRequest run;
    run.branch = QStringLiteral("001");
    run.period = MonthEndPeriodOf(QDate(2024, 2, 29));
    run.postingDate = QDate(2024, 2, 29);
    run.no_bukti = QStringLiteral("BM-0224");
    run.userid = LoginUserId;
    WorkProgress progress([](const WorkStep&) {});
    ASSERT_EQ(RunMonthEnd(ztest::testDb().other(), run, progress).journals, 1);
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', tgl_trans, bunga_trans, bunga_trans_bmhd) FROM $DB.deptrans "
                                   "WHERE kode_trans='500'")),
              "2024-03-20|47671.00|31233.00");
    EXPECT_EQ(accruedListingAndLedger(QDate(2024, 2, 29)), QStringLiteral("16438.00|16438.00"));

    SystemDate = QDate(2024, 3, 20);
    ASSERT_TRUE(RecalcDepositBalance(d.no_rekening));
    InterestPosting paid;
    paid.kode_trans = QStringLiteral("300");
    paid.tob = QStringLiteral("T");
    paid.no_rekening = d.no_rekening;
    paid.tgl_trans = SystemDate;
    paid.jam = QStringLiteral("10:00:00");
    paid.keterangan = QStringLiteral("BUNGA 300");
    paid.saldo_bunga = paid.bunga = paid.penarikan = Amount::fromText(balance("saldo_akhir_bunga"));
    paid.pajak = Amount::fromText(balance("saldo_akhir_pajak"));
    paid.total = paid.bunga - paid.pajak;
    paid.userid = LoginUserId;
    paid.kode_kantor = LoginKodeKantor;
    ASSERT_EQ(paid.bunga, Amt("47671"));
    QStringList payment = NewScript();
    const InterestScript built = BuildInterestScript(paid, KodePerkKas, payment);
    ASSERT_FALSE(built.refusal);
    ASSERT_TRUE(save(payment));
    EXPECT_EQ(value(QStringLiteral("SELECT bunga_trans_bmhd FROM $DB.deptrans WHERE deptrans_id=%1").arg(built.deptrans_id)), "31233.00");
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', d.kode_perk, d.debet) FROM $DB.transaksi_master m JOIN $DB.transaksi_detail d "
                                  "ON d.master_id = m.trans_id WHERE m.trans_id_source=%1 AND d.debet > 0 ORDER BY d.trans_id")
                       .arg(built.deptrans_id)),
              (QStringList{"2030101|16438.00", "5010101|31233.00"}));
    EXPECT_EQ(accruedListingAndLedger(QDate(2024, 3, 20)), QStringLiteral("0.00|0.00"));
    EXPECT_EQ(unbalancedJournals(), "0");
}

}  // namespace

// The server's own guard of the closing hour reads the session's clock in the
// bank's zone: each case sets that clock on the test's connection, whatever
// the hour at which the test runs.
TEST_F(PrincipalStore, TheServerGuardsTheClosingHourByTheSessionsClock)
{
    struct Case {
        const char* name;
        QDate date;
        QTime bankTime;
        bool refused;
    };
    const QDate friday(2024, 3, 15), saturday(2024, 3, 16);
    const Case cases[] = {
        {"weekday1759", friday, QTime(17, 59), false},
        {"weekday1801", friday, QTime(18, 1), true},
        {"saturday1259", saturday, QTime(12, 59), false},
        {"saturday1301", saturday, QTime(13, 1), true},
    };
    setParam(QStringLiteral("LOCK_JAM_TRANSAKSI001"), QStringLiteral("Y"));
    setParam(QStringLiteral("LOCK_JAM_MULAI001"), QStringLiteral("18:00"));
    setParam(QStringLiteral("LOCK_JAM_TRANSAKSI_SABTU001"), QStringLiteral("Y"));
    setParam(QStringLiteral("LOCK_JAM_MULAI_SABTU001"), QStringLiteral("13:00"));
    auto& c = dm_qln1->MyCon2;
    for (const Case& k : cases) {
        const QDateTime at(k.date, k.bankTime, QTimeZone(QByteArrayLiteral("Asia/Jakarta")));
        ASSERT_TRUE(c.run(QStringLiteral("SET timestamp = %1").arg(at.toSecsSinceEpoch())));
        const bool ok = c.run(QStringLiteral("CALL %1.sp_dep_cek_jam_transaksi(%2, '001')").arg(DbName, SqlDate(k.date)));
        EXPECT_EQ(!ok, k.refused) << k.name;
        if (!ok)
            EXPECT_TRUE(zdb::errorMessage(c.lastError()).contains(QStringLiteral("melewati batas waktu transaksi harian"))) << k.name;
    }
    ztest::resumeBankClock(c);
    ztest::openTransactionHours();
}
