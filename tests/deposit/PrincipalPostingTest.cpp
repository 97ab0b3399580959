// Goal: the rows and journal lines of a principal transaction as the
// builder makes them in memory, for placements and withdrawals before, on
// and after maturity, in the user's own branch and in another, with and
// without accrual and automatic verification; every journal balances, the
// fee is accrued and journalled once, and a posting whose journal would
// have no account or would not balance is refused before any row exists.

#include "deposit/rules/PrincipalPosting.h"

#include <gtest/gtest.h>

using namespace deposit::rules;

namespace {

// Takes the figure as decimal text, so an expected amount is written digit for digit and does not
// pass through a floating-point literal.
Amount Am(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }

// The base case that the tests vary: the deposit, the teller and their branches are all 001, so
// one journal is enough. Each role has an account number of its own, so the account on a journal
// line shows which role it came from. Fee, accrued interest and savings branch stay at their
// defaults; a test that needs them sets them.
PostingSetup setup()
{
    PostingSetup s;
    s.depositOffice = QStringLiteral("001");
    s.tgl_registrasi = QDate(2024, 3, 15);
    s.tgl_jt = QDate(2025, 3, 15);
    s.jkw = 12;
    s.principal = QStringLiteral("2020101");
    s.hutangBunga = QStringLiteral("2030101");
    s.biayaBunga = QStringLiteral("5010101");
    s.pajakBunga = QStringLiteral("2040101");
    s.pendAdm = QStringLiteral("4010101");
    s.biayaTransaksi = QStringLiteral("5010102");
    s.biayaInsentif = QStringLiteral("5010103");
    s.counter = QStringLiteral("1010101");
    s.depositBranch = s.userBranch = s.userOfficeBranch = QStringLiteral("001");
    s.akaDeposit = QStringLiteral("21201");
    return s;
}

// Automatic verification and accrual stay at their defaults, and the tests count on both being on.
// The date is the registration date of setup(), a year before its maturity.
PrincipalPosting placement(const char* amount = "10000000")
{
    PrincipalPosting p;
    p.kode_trans = QStringLiteral("100");
    p.tob = QStringLiteral("T");
    p.no_rekening = QStringLiteral("001.000001");
    p.tgl_trans = QDate(2024, 3, 15);
    p.keterangan = QStringLiteral("SETORAN");
    p.amounts.setoran = Am(amount);
    p.total = Am(amount);
    p.userid = QStringLiteral("601");
    p.kode_kantor = QStringLiteral("001");
    return p;
}

// A break on 15 March of a deposit maturing on 15 April.
PrincipalPosting breakOf(const char* bi, const char* bt, const char* interest = "0")
{
    PrincipalPosting p = placement();
    p.kode_trans = QStringLiteral("200");
    // Drops the setoran that placement() filled in; left there, the break would carry a deposit of
    // 10,000,000 beside its withdrawal.
    p.amounts = {};
    p.amounts.nominal = Am("10000000");
    p.amounts.penarikan = Am("10000000");
    p.amounts.bunga = Am(interest);
    p.amounts.bunga_break = Am(bi);
    p.amounts.pajak_break = Am(bt);
    p.amounts.adm = Am("10000");
    // The second argument says that maturity still lies ahead, and then the month's interest stays
    // out of the total: 10,000,000 + 24,658 - 4,931 - 10,000 = 10,009,727 whether interest is 0 or
    // 30,000. A test that moves the maturity before 15 March has to work the total out again with
    // false.
    p.total = TransactionTotal(false, true, p.amounts);
    return p;
}

// Ids come from a local counter, 1001 first, so no database is needed and every call starts
// afresh. The lambda holds the counter by reference, so it must not be kept after the call.
PrincipalBuild build(const PrincipalPosting& p, const PostingSetup& s)
{
    qint64 id = 1000;
    return BuildPrincipalRows(p, s, [&] { return ++id; });
}

// "D account amount" / "K account amount" per line.
QStringList lines(const JournalRow& j)
{
    QStringList out;
    // A line counts as a debit only when its debet is above zero, so a line with nothing on either
    // side would show as K with 0.
    for (const auto& l : j.lines)
        out << (l.debet > Amount() ? QStringLiteral("D ") + l.kode_perk + u' ' + l.debet.toSql(0)
                                   : QStringLiteral("K ") + l.kode_perk + u' ' + l.kredit.toSql(0));
    return out;
}

void expectBalanced(const PrincipalRows& r)
{
    // Sums each journal by itself: with two branches, a sum over both could agree while the books
    // of one office did not.
    for (const JournalRow& j : r.journals) {
        const auto t = ledger::rules::SumLines(j.lines);
        EXPECT_EQ(t.debet, t.kredit) << j.kode_kantor.toStdString();
    }
}

// Cash coming in is a debit of the counter account against the principal account. Verification is
// automatic here, so the row is marked 1 and its journal is made at once.
TEST(PrincipalPosting, CashPlacementInTheOwnBranch)
{
    const PrincipalBuild b = build(placement(), setup());
    ASSERT_FALSE(b.refusal);
    EXPECT_FALSE(b.rows.settlesAccruals);
    EXPECT_EQ(b.rows.main.my_kode_trans, 100);
    EXPECT_EQ(b.rows.main.pokok_trans, Am("10000000"));
    EXPECT_EQ(b.rows.main.verifikasi, QStringLiteral("1"));
    ASSERT_EQ(b.rows.journals.size(), 1u);
    EXPECT_EQ(b.rows.journals[0].kode_kantor, QStringLiteral("001"));
    // The journal points back to its transaction through this id, so both must carry the same one.
    EXPECT_EQ(b.rows.journals[0].trans_id_source, b.rows.main.deptrans_id);
    EXPECT_EQ(lines(b.rows.journals[0]), (QStringList{"D 1010101 10000000", "K 2020101 10000000"}));
    EXPECT_FALSE(b.rows.savings);
    EXPECT_FALSE(b.rows.fee);
}

TEST(PrincipalPosting, FeeOfAFirstPlacementIsAccruedAndJournalledOnce)
{
    PostingSetup s = setup();
    s.feeTotal = Am("150000");
    PrincipalBuild b = build(placement(), s);
    ASSERT_FALSE(b.refusal);
    ASSERT_TRUE(b.rows.fee);
    EXPECT_EQ(b.rows.fee->fee, Am("150000"));
    EXPECT_EQ(b.rows.fee->trans_id_source, b.rows.main.deptrans_id);
    // With automatic verification the fee shares the journal of the principal: mid(2) skips the
    // two principal lines and leaves the fee's own pair.
    EXPECT_EQ(lines(b.rows.journals.back()).mid(2), (QStringList{"D 5010102 150000", "K 5010103 150000"}));
    // A second placement: no second fee row and no second fee journal.
    s.feeRowExists = true;
    // The fee total is still 150,000 here, so the flag alone keeps the fee out.
    b = build(placement(), s);
    EXPECT_FALSE(b.rows.fee);
    EXPECT_EQ(lines(b.rows.journals.back()).size(), 2);
}

TEST(PrincipalPosting, WithoutAutomaticVerificationTheFeeHasAJournalOfItsOwn)
{
    PostingSetup s = setup();
    s.feeTotal = Am("150000");
    PrincipalPosting p = placement();
    p.verifikasiOtomatis = false;
    const PrincipalBuild b = build(p, s);
    ASSERT_FALSE(b.refusal);
    EXPECT_EQ(b.rows.main.verifikasi, QStringLiteral("0"));
    // The unverified principal has no journal yet. The single journal holds the fee alone, which
    // does not wait for the verification.
    ASSERT_EQ(b.rows.journals.size(), 1u);
    EXPECT_EQ(lines(b.rows.journals[0]), (QStringList{"D 5010102 150000", "K 5010103 150000"}));
}

TEST(PrincipalPosting, AnEmptyRoleRefusesThePostingNamingIt)
{
    PostingSetup s = setup();
    s.feeTotal = Am("150000");
    s.biayaTransaksi.clear();
    PrincipalBuild b = build(placement(), s);
    ASSERT_TRUE(b.refusal);
    EXPECT_EQ(*b.refusal, QStringLiteral("Definisi Kode Perkiraan Biaya Transaksi belum diisi, Transaksi tidak dapat dilanjutkan !"));
    // Starts again from a full setup without a fee, so the empty counter account is the one thing
    // left to refuse.
    s = setup();
    s.counter.clear();
    b = build(placement(), s);
    ASSERT_TRUE(b.refusal);
    EXPECT_TRUE(b.refusal->contains(QStringLiteral("Kas")));
}

TEST(PrincipalPosting, BreakWithAccrualReversesTheMonthsAccrualAndSplitsTheCashLine)
{
    PostingSetup s = setup();
    s.tgl_jt = QDate(2024, 4, 15);
    s.bmhd = Am("20000");
    // With I = 30,000, B = 20,000 (bmhd), BI = 24,658 and BT = 4,931, the accrued part is I - B =
    // 10,000. It is debited to the payable 2030101 and credited back to the expense 5010101. The
    // cash goes out in two lines: 24,658 - 4,931 = 19,727 and 10,000,000 - 10,000 = 9,990,000.
    const PrincipalBuild b = build(breakOf("24658", "4931", "30000"), s);
    ASSERT_FALSE(b.refusal);
    const DeptransRow& m = b.rows.main;
    EXPECT_EQ(m.my_kode_trans, 200);
    EXPECT_EQ(m.bunga_trans, Am("54658"));  // I + BI before maturity
    EXPECT_EQ(m.pajak_trans, Am("4931"));
    // Of the 30,000 of the month 10,000 was accrued (I - B): the row clears
    // that much of the payable, as the journal's 2030101 line does.
    EXPECT_EQ(m.bunga_trans - m.bunga_trans_bmhd, Am("10000"));
    EXPECT_TRUE(b.rows.settlesAccruals);
    // total = 10,000,000 + 24,658 - 4,931 - 10,000 = 10,009,727
    EXPECT_EQ(lines(b.rows.journals[0]),
              (QStringList{"D 2020101 10000000", "K 1010101 19727", "K 1010101 9990000", "D 5010101 24658", "D 2030101 10000",
                           "K 5010101 10000", "K 2040101 4931", "K 4010101 10000"}));
    // Debits 10,000,000 + 24,658 + 10,000 and credits 10,009,727 + 10,000 + 4,931 + 10,000 both
    // come to 10,034,658.
    expectBalanced(b.rows);
}

TEST(PrincipalPosting, BreakBeforeAnyAccrualClearsNothingOfThePayable)
{
    // Early in a month: no month-end interest yet, nothing accrued.
    PostingSetup s = setup();
    s.tgl_jt = QDate(2024, 4, 15);
    const PrincipalBuild b = build(breakOf("19726", "3945"), s);
    ASSERT_FALSE(b.refusal);
    EXPECT_EQ(b.rows.main.bunga_trans, Am("19726"));
    // Equal to bunga_trans, so the difference, which is the part taken from the payable, is zero;
    // the journal must then have no 2030101 line either.
    EXPECT_EQ(b.rows.main.bunga_trans_bmhd, Am("19726"));
    EXPECT_FALSE(b.rows.settlesAccruals);
    for (const QString& l : lines(b.rows.journals[0]))
        EXPECT_FALSE(l.contains(QStringLiteral("2030101"))) << l.toStdString();
    expectBalanced(b.rows);
}

TEST(PrincipalPosting, BreakWithoutAccrualDebitsTheBreakInterestToExpense)
{
    PostingSetup s = setup();
    s.tgl_jt = QDate(2024, 4, 15);
    PrincipalPosting p = breakOf("24658", "4931");
    p.accrual = false;
    const PrincipalBuild b = build(p, s);
    ASSERT_FALSE(b.refusal);
    EXPECT_TRUE(lines(b.rows.journals[0]).contains(QStringLiteral("D 5010101 24658")));
    expectBalanced(b.rows);
}

TEST(PrincipalPosting, WithdrawalAfterMaturityPaysTheMonthsInterestAndTheExtraDays)
{
    PostingSetup s = setup();
    s.tgl_jt = QDate(2024, 3, 1);
    s.bmhd = Am("30000");
    PrincipalPosting p = breakOf("23014", "4602", "40000");
    p.amounts.pajak = Am("8000");
    // breakOf() made the total as before maturity. After it the month's interest and its tax count
    // as well: 10,000,000 + 40,000 + 23,014 - 8,000 - 4,602 - 10,000 = 10,040,412. With the old
    // total the cash would not match the other lines.
    p.total = TransactionTotal(false, false, p.amounts);
    const PrincipalBuild b = build(p, s);
    ASSERT_FALSE(b.refusal);
    EXPECT_EQ(b.rows.main.bunga_trans, Am("40000"));  // the extra days are not in the month's interest
    // It clears the 10,000 accrued of the month (I - B) from the payable.
    EXPECT_EQ(b.rows.main.bunga_trans_bmhd, Am("30000"));
    // Leaves out the principal and cash lines. Expense is B + BI = 30,000 + 23,014, the payable
    // gets I - B = 10,000, and both taxes share one line: 8,000 + 4,602 = 12,602.
    EXPECT_EQ(lines(b.rows.journals[0]).mid(3),
              (QStringList{"D 5010101 53014", "D 2030101 10000", "K 2040101 12602", "K 4010101 10000"}));
    expectBalanced(b.rows);
}

// I - B is 40,000 - 50,000 = -10,000 here, an accrued part below zero. The caller gets the
// ledger's own message.
TEST(PrincipalPosting, AnAccrualAboveTheInterestBalanceCannotBalanceAndIsRefused)
{
    PostingSetup s = setup();
    s.tgl_jt = QDate(2024, 3, 1);
    s.bmhd = Am("50000");
    PrincipalPosting p = breakOf("0", "0", "40000");
    p.total = TransactionTotal(false, false, p.amounts);
    const PrincipalBuild b = build(p, s);
    ASSERT_TRUE(b.refusal);
    EXPECT_EQ(*b.refusal, ledger::rules::UnbalancedMessage);
}

TEST(PrincipalPosting, DepositOfAnotherBranchIsBookedThereAgainstTheInterOfficeAccount)
{
    PostingSetup s = setup();
    s.depositOffice = QStringLiteral("002");
    s.depositBranch = QStringLiteral("002");
    s.akaDeposit = QStringLiteral("2120102");
    PrincipalBuild b = build(placement(), s);
    ASSERT_FALSE(b.refusal);
    // The journal of the deposit's branch comes first, that of the teller's branch second. Both
    // use akaDeposit on opposite sides, so each balances within its own office.
    ASSERT_EQ(b.rows.journals.size(), 2u);
    EXPECT_EQ(b.rows.journals[0].kode_kantor, QStringLiteral("002"));
    EXPECT_EQ(lines(b.rows.journals[0]), (QStringList{"D 2120102 10000000", "K 2020101 10000000"}));
    EXPECT_EQ(b.rows.journals[1].kode_kantor, QStringLiteral("001"));
    EXPECT_EQ(lines(b.rows.journals[1]), (QStringList{"D 1010101 10000000", "K 2120102 10000000"}));
    EXPECT_EQ(b.rows.journals[1].trans_id_source, b.rows.main.deptrans_id);

    s.tgl_jt = QDate(2024, 4, 15);
    b = build(breakOf("24658", "4931"), s);
    ASSERT_FALSE(b.refusal);
    // Between branches the whole payout, 10,009,727, passes as one inter-office line, and the
    // teller's cash line is not split as it is in the own branch.
    EXPECT_EQ(lines(b.rows.journals[0]).mid(0, 2), (QStringList{"D 2020101 10000000", "K 2120102 10009727"}));
    EXPECT_EQ(lines(b.rows.journals[1]), (QStringList{"D 2120102 10009727", "K 1010101 10009727"}));
    expectBalanced(b.rows);
}

// The money for the deposit is withdrawn from savings, so a savings row with code 200 goes with
// the deposit's row of 101, and the counter account is the savings account's instead of cash.
TEST(PrincipalPosting, SavingsOfAnotherBranchGoesThroughBothBranches)
{
    PostingSetup s = setup();
    s.savingsBranch = QStringLiteral("002");
    s.akaSavings = QStringLiteral("2120102");
    s.counter = QStringLiteral("2010101");
    PrincipalPosting p = placement();
    p.kode_trans = QStringLiteral("101");
    p.tob = QStringLiteral("O");
    p.norek_tabungan = QStringLiteral("002.100001");
    const PrincipalBuild b = build(p, s);
    ASSERT_FALSE(b.refusal);
    ASSERT_TRUE(b.rows.savings);
    EXPECT_EQ(b.rows.savings->my_kode_trans, 200);
    EXPECT_EQ(b.rows.savings->kode_trans, QStringLiteral("220"));
    EXPECT_EQ(b.rows.savings->pokok, Am("10000000"));
    EXPECT_EQ(b.rows.savings->trans_id_source, b.rows.main.deptrans_id);
    ASSERT_EQ(b.rows.journals.size(), 2u);
    EXPECT_EQ(lines(b.rows.journals[0]), (QStringList{"D 2120102 10000000", "K 2020101 10000000"}));
    EXPECT_EQ(b.rows.journals[1].kode_kantor, QStringLiteral("002"));
    // Seen from 002, the other side is the 21201 that setup() gives as akaDeposit; the first
    // journal reaches 002 through akaSavings. Swapped accounts would still balance, so the lines
    // are compared in full.
    EXPECT_EQ(lines(b.rows.journals[1]), (QStringList{"D 2010101 10000000", "K 21201 10000000"}));
}

}  // namespace
