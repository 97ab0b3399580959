// Goal: the savings rules in memory give the amounts, refusals, rows,
// journals and texts that the teller's transactions depend on, worked out
// by hand from the bank's examples.

#include "savings/rules/CancelRules.h"
#include "security/rules/OtpRules.h"
#include "savings/rules/ProductRules.h"
#include "savings/rules/TellerRules.h"
#include "tests/support/Printers.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace savings::rules;
using namespace security::rules;

namespace {

// Turns a literal into an Amount, so expected values are compared as money and not as binary
// floating point. The text goes through Latin-1, which is enough for the plain digits and the
// minus sign used here.
Amount rp(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }

// The figures are those after the computation, not what a teller types: the payout is already net
// of the fee. They belong together, as 1,224,500 + 10,000 + 67 = 1,234,567, the balance that the
// closing test sums back to. Change one and that sum, the row amounts and the texts built from
// "Tutup rekening" no longer hold.
TellerSave closingSave()
{
    TellerSave s;
    s.kode_trans = QStringLiteral("200");
    s.tob = QStringLiteral("T");
    s.tgl_trans = QDate(2024, 3, 15);
    s.no_rekening = QStringLiteral("001.000103");
    s.nama_nasabah = QStringLiteral("ANI");
    s.keterangan = QStringLiteral("Tutup rekening");
    s.sandi_trans = SandiPenutupan;
    s.closing = true;
    s.total = rp("1224500");
    s.adm_penutupan = rp("10000");
    s.selisih_penutupan = rp("67");
    s.userid = QStringLiteral("701");
    s.kode_kantor = QStringLiteral("001");
    return s;
}

}  // namespace

TEST(SavingsClosingArithmetic, TheBanksExampleEndsAtZero)
{
    // Balance 1,234,567, closing fee 10,000, unit 100.
    const Amount unit = RoundingUnit(QStringLiteral("100"));
    // The initialiser is positional: code, closing flag, balance, deposit, withdrawal, fee.
    // ClosingWithdrawal rounds the balance down to a multiple of the unit, so 1,234,567 with unit
    // 100 gives 1,234,500.
    TellerEntry e{QStringLiteral("200"), true, rp("1234567"), Amount(), ClosingWithdrawal(rp("1234567"), unit), rp("10000")};
    EXPECT_EQ(e.penarikan, rp("1234500"));
    const TellerFigures f = ComputeFigures(e);
    // The total is what the customer receives, the withdrawal less the fee: 1,234,500 - 10,000 =
    // 1,224,500. The 67 below is what rounding down left behind, 1,234,567 - 1,234,500.
    EXPECT_EQ(f.total, rp("1224500"));
    EXPECT_EQ(f.selisih_penutupan, rp("67"));
    EXPECT_EQ(f.saldo_setelah, Amount());
    // The rows of that closing add up to the balance before it.
    Amount sum;
    // A fourth id of 0 goes with a save that has no counter account, so the loop sees just the
    // fee, the rounding and the main row: 10,000 + 67 + 1,224,500.
    for (const TabtransRow& r : TellerRows(closingSave(), RowIds{1, 2, 3, 0}))
        sum += r.pokok;
    EXPECT_EQ(sum, rp("1234567"));
    // A unit that is no whole number counts as 100.
    EXPECT_EQ(RoundingUnit(QStringLiteral("0")), rp("100"));
    EXPECT_EQ(RoundingUnit(QStringLiteral("seratus")), rp("100"));
}

TEST(SavingsClosingArithmetic, DepositAndWithdrawal)
{
    // The balance before is 250,000 and so is the deposit, hence 500,000 afterwards. Both are the
    // same number, so the total alone would not show which of them was taken; the balance after
    // does.
    const TellerFigures deposit = ComputeFigures({QStringLiteral("100"), false, rp("250000"), rp("250000"), Amount(), Amount()});
    EXPECT_EQ(deposit.total, rp("250000"));
    EXPECT_EQ(deposit.saldo_setelah, rp("500000"));
    const TellerFigures withdrawal =
        ComputeFigures({QStringLiteral("202"), false, rp("250000"), Amount(), rp("100000"), Amount()});
    EXPECT_EQ(withdrawal.total, rp("100000"));
    // Rounding belongs to a closing. An ordinary withdrawal leaves 250,000 - 100,000 = 150,000 on
    // the account and has no difference to book.
    EXPECT_EQ(withdrawal.selisih_penutupan, Amount());
    EXPECT_EQ(withdrawal.saldo_setelah, rp("150000"));
}

// One row of the balance table. Amounts are kept as text and converted in the test body; the
// balance of 500,000 and the monthly fee are the same for each row and are set there.
struct BalanceCase {
    const char* name;
    bool closing;
    const char* total;
    const char* fee;
    const char* rounding;
    const char* blokir;
    const char* minimum;
    const char* jaminan;
    bool refused;
};

// An empty fixture that only ties the parameter type to TEST_P. GoogleTest puts the instantiation
// prefix before the suite name, so the plain TEST of the same name further down runs as a separate
// suite without a parameter.
class SavingsAvailableBalance : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(SavingsAvailableBalance, LeavesWhatMustStay)
{
    const BalanceCase& c = GetParam();
    BalanceFacts f;
    f.saldo = rp("500000");
    f.blokir = rp(c.blokir);
    f.minimum = rp(c.minimum);
    f.jaminan = rp(c.jaminan);
    // Kept above zero in each case on purpose of the limit: with 2,500 held back, the case that
    // takes exactly 375,000 and the one that takes the full 500,000 would both be refused.
    f.adm_per_bln = rp("2500");
    // Positional again: total, rounding difference, balance after. The last is left at zero here.
    const TellerFigures figures{rp(c.total), rp(c.rounding), Amount()};
    const auto refusal = CheckAvailableBalance(f, c.closing, figures, rp(c.fee));
    EXPECT_EQ(refusal.has_value(), c.refused);
    // The closing sentence is common to the refusals of this table, whatever the cause. The
    // figures in front of it are compared in full by the message test below.
    if (refusal)
        EXPECT_TRUE(refusal->endsWith(QStringLiteral("Transaksi tidak dapat dilanjutkan !")));
}

// The pledge case misses by one: 400,000 + 100,001 = 500,001. The free closing ignores the
// minimum, since 490,000 + 10,000 is exactly the balance. In the last case -10,000 + 510,000 also
// equals 500,000, so a check of that sum alone would let it through. The names become test names,
// which GoogleTest requires to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Savings, SavingsAvailableBalance,
    ::testing::Values(
        // 500,000 less blocked 100,000 and minimum 25,000: 375,000 may go.
        BalanceCase{"exactlyTheAvailable", false, "375000", "0", "0", "100000", "25000", "0", false},
        BalanceCase{"oneRupiahMore", false, "375001", "0", "0", "100000", "25000", "0", true},
        BalanceCase{"pledgedCounts", false, "400000", "0", "0", "0", "0", "100001", true},
        // The monthly fee is shown but never held back.
        BalanceCase{"monthlyFeeIgnored", false, "500000", "0", "0", "0", "0", "0", false},
        // A closing takes the whole balance: fine without blocks, refused
        // with a block or a pledge, refused when the fee exceeds the balance.
        BalanceCase{"closingFree", true, "490000", "10000", "0", "0", "25000", "0", false},
        BalanceCase{"closingBlocked", true, "490000", "10000", "0", "1", "0", "0", true},
        BalanceCase{"closingPledged", true, "490000", "10000", "0", "0", "0", "5000", true},
        BalanceCase{"closingBelowFee", true, "-10000", "510000", "0", "0", "0", "0", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SavingsAvailableBalance, MessageListsTheFigures)
{
    // The order is balance, blocked, minimum, monthly fee, pledge, loan number. Each of the first
    // four differs from the others, so two swapped fields would show in the text.
    BalanceFacts f{rp("500000"), rp("100000"), rp("25000"), rp("2500"), rp("0"), QStringLiteral("K-1")};
    const auto refusal = CheckAvailableBalance(f, false, TellerFigures{rp("400000"), Amount(), Amount()}, Amount());
    ASSERT_TRUE(refusal);
    // The amount that may be withdrawn is 500,000 - 100,000 - 25,000 - 0 = 375,000; the 2,500 is
    // listed but not subtracted. The whole string is compared, including the CR LF breaks and the
    // two decimals.
    EXPECT_EQ(*refusal, QStringLiteral("Saldo Tabungan : 500,000.00\r\nSaldo Blokir : 100,000.00\r\nSaldo Minimum : 25,000.00\r\n"
                                       "Adm Perbulan : 2,500.00\r\nJaminan Kredit No : K-1 Sejumlah : 0.00\r\n"
                                       "Saldo yang dapat di tarik : 375,000.00\r\nJumlah Saldo Tabungan tidak cukup untuk "
                                       "melakukan transaksi, Transaksi tidak dapat dilanjutkan !"));
    // The server's guard is handed what leaves the account.
    EXPECT_EQ(AmountLeaving(false, {rp("400000"), Amount(), Amount()}, Amount()), rp("400000"));
    // For a closing the payout, the rounding and the fee all leave the account: 1,224,500 + 67 +
    // 10,000 = 1,234,567. For the ordinary withdrawal above it is the total alone.
    EXPECT_EQ(AmountLeaving(true, {rp("1224500"), rp("67"), Amount()}, rp("10000")), rp("1234567"));
}

// Whether approval is needed and where it goes are stored separately, because the rules answer
// them through two functions and a row may pair "not needed" with a route.
struct RouteCase {
    const char* name;
    const char* kode;
    const char* total;
    bool backDate;
    bool finger;
    bool needsApproval;
    ApprovalRoute route;
};

class SavingsApprovalRoute : public ::testing::TestWithParam<RouteCase> {};

TEST_P(SavingsApprovalRoute, GoesToTheRightForm)
{
    const RouteCase& c = GetParam();
    // The last value is the fingerprint limit of 30,000,000. It is inclusive: a total equal to it
    // still goes to the fingerprint form, and 30,000,001 goes to the request form.
    const ApprovalFacts f{QString::fromLatin1(c.kode), rp(c.total), c.backDate, c.finger, rp("30000000")};
    EXPECT_EQ(NeedsApproval(f), c.needsApproval);
    // The route says nothing about whether approval is due: a total of 0 yields Fingerprint
    // although none is needed. A caller has to go by NeedsApproval first.
    EXPECT_EQ(RouteOfApproval(f), c.route);
}

// Fingerprint needs everything at once: code 200, the module on, no back date and a total within
// the limit. Each request-form row breaks just one of these, so a failing row points at the
// condition that changed.
INSTANTIATE_TEST_SUITE_P(
    Savings, SavingsApprovalRoute,
    ::testing::Values(RouteCase{"cashAtTheFingerLimit", "200", "30000000", false, true, true, ApprovalRoute::Fingerprint},
                      RouteCase{"oneRupiahAbove", "200", "30000001", false, true, true, ApprovalRoute::RequestForm},
                      RouteCase{"fingerModuleOff", "200", "100000", false, false, true, ApprovalRoute::RequestForm},
                      RouteCase{"glWithdrawal", "202", "100000", false, true, true, ApprovalRoute::RequestForm},
                      RouteCase{"deposit", "100", "100000", false, true, true, ApprovalRoute::RequestForm},
                      RouteCase{"backDateAlwaysRequest", "200", "100000", true, true, true, ApprovalRoute::RequestForm},
                      RouteCase{"nothingMoves", "200", "0", false, true, false, ApprovalRoute::Fingerprint}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SavingsApprovalRoute, NoticeRecipients)
{
    // Arguments are the authoriser's address, the threshold as text, the list and the amount. The
    // list joins from the threshold on, so 99,999,999 leaves it out and 100,000,000 brings it in.
    EXPECT_EQ(NoticeRecipients(QStringLiteral("spv@b"), QStringLiteral("100000000"), QStringLiteral("dir@b"), rp("99999999")),
              QStringLiteral("spv@b"));
    EXPECT_EQ(NoticeRecipients(QStringLiteral("spv@b"), QStringLiteral("100000000"), QStringLiteral("dir@b"), rp("100000000")),
              QStringLiteral("spv@b, dir@b"));
    // An empty threshold mails every authorised withdrawal.
    EXPECT_EQ(NoticeRecipients(QString(), QString(), QStringLiteral("dir@b"), rp("1")), QStringLiteral("dir@b"));
    // The amount is far above the threshold, but with neither an authoriser's address nor a list
    // the result stays empty, without a stray separator.
    EXPECT_EQ(NoticeRecipients(QString(), QStringLiteral("100"), QString(), rp("1000")), QString());
}

// The deposit teller's notices go by the same rule.
TEST(SavingsApprovalRoute, NoticeGoesToTheAuthoriserAndFromTheThresholdOnToTheList)
{
    const QString list = QStringLiteral("audit@bank.id");
    const QString threshold = QStringLiteral("100000000");
    EXPECT_EQ(NoticeRecipients(QStringLiteral("spv@bank.id"), threshold, list, rp("100000000")),
              QStringLiteral("spv@bank.id, audit@bank.id"));
    EXPECT_EQ(NoticeRecipients(QStringLiteral("spv@bank.id"), threshold, list, rp("99999999")), QStringLiteral("spv@bank.id"));
    EXPECT_EQ(NoticeRecipients(QString(), threshold, list, rp("99999999")), QString());
    // With no authoriser the list stands alone, without a leading comma. The line above is the
    // opposite case: below the threshold nobody is left to write to.
    EXPECT_EQ(NoticeRecipients(QString(), threshold, list, rp("100000000")), list);
    EXPECT_EQ(NoticeRecipients(QString(), QString(), list, rp("1")), list);  // an empty threshold counts as 0
}

TEST(SavingsTellerRows, ClosingWritesFeeRoundingAndMain)
{
    const auto rows = TellerRows(closingSave(), RowIds{11, 12, 13, 0});
    // An ASSERT, because the lines below index the rows; with fewer rows they would read past the
    // end.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].kode_trans, QStringLiteral("208"));
    EXPECT_EQ(rows[0].sandi_trans, QStringLiteral("09"));
    // Fee and rounding rows take their text from the save's own, with a prefix: "Adm " or
    // "Pembulatan " before "Tutup rekening".
    EXPECT_EQ(rows[0].keterangan, QStringLiteral("Adm Tutup rekening"));
    EXPECT_EQ(rows[0].pokok, rp("10000"));
    // The flag tells the rows apart: -1 on the fee row, 2 on the main row of a closing, and 1 on
    // the first row of an account, as the transfer test shows.
    EXPECT_EQ(rows[0].flag, -1);
    EXPECT_EQ(rows[1].sandi_trans, QStringLiteral("10"));
    EXPECT_EQ(rows[1].keterangan, QStringLiteral("Pembulatan Tutup rekening"));
    EXPECT_EQ(rows[1].pokok, rp("67"));
    EXPECT_EQ(rows[2].tabtrans_id, 11);  // the main row written last
    EXPECT_EQ(rows[2].my_kode_trans, QStringLiteral("200"));
    EXPECT_EQ(rows[2].flag, 2);
    EXPECT_EQ(rows[2].otorisasi, QString());  // no approver: the column is left out
}

TEST(SavingsTellerRows, TransferWritesTheCounterRowAndFirstRowFlag)
{
    TellerSave s = closingSave();
    s.kode_trans = QStringLiteral("204");
    s.closing = false;
    // The figures of the closing have to go together with its flag, since the save still carries
    // the fee of 10,000 and the 67 from closingSave and a transfer has neither.
    s.adm_penutupan = s.selisih_penutupan = Amount();
    s.total = rp("100000");
    s.no_rekening_vs = QStringLiteral("001.000102");
    s.firstRowOfAccount = true;
    s.otorisasi = QStringLiteral("711");
    // Ids 21 and 22 are for the main row and the counter row; the zeros stand where a closing has
    // the ids of its two extra rows.
    const auto rows = TellerRows(s, RowIds{21, 0, 0, 22});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].flag, 1);
    EXPECT_EQ(rows[0].otorisasi, QStringLiteral("711"));
    // The counter row is the transfer seen from the other side: the two account numbers change
    // places, and 204 with 200 becomes 104 with 100.
    EXPECT_EQ(rows[1].no_rekening, QStringLiteral("001.000102"));
    EXPECT_EQ(rows[1].no_rekening_vs, QStringLiteral("001.000103"));
    EXPECT_EQ(rows[1].kode_trans, QStringLiteral("104"));
    EXPECT_EQ(rows[1].my_kode_trans, QStringLiteral("100"));
    EXPECT_EQ(rows[1].modul_id_source, QStringLiteral("TAB"));
    // This link to the main row's id, together with the module "TAB", is how the counter leg is
    // found again from the transfer; the screen test below looks it up the same way.
    EXPECT_EQ(rows[1].trans_id_source, 21);
    EXPECT_EQ(rows[1].keterangan, QStringLiteral("Setoran Tabungan OB dari Rekening Tabungan an: 001.000103 ANI"));
    // The counter row has no journal of its own; the transfer's carries both legs.
    PostingAccounts a{QStringLiteral("K"), QStringLiteral("T1"), QStringLiteral("T2")};
    EXPECT_TRUE(RowJournal(rows[1], a).empty());
    // The sending account's liability T1 is debited and the receiving one's T2 credited, both for
    // 100,000. If the counter row had a journal too, the amount would be booked twice.
    const auto lines = RowJournal(rows[0], a);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].kode_perk, QStringLiteral("T1"));
    EXPECT_EQ(lines[0].debet, rp("100000"));
    EXPECT_EQ(lines[1].kode_perk, QStringLiteral("T2"));
    EXPECT_EQ(lines[1].kredit, rp("100000"));
}

TEST(SavingsTellerRows, EveryRowJournalBalances)
{
    // Each account has a name of its own, so the message of a failing code can be read back to one
    // of them.
    PostingAccounts a{QStringLiteral("KAS"), QStringLiteral("TAB"), QStringLiteral("TAB2"), QStringLiteral("ADM"),
                      QStringLiteral("TUTUP"), QStringLiteral("SELISIH"), QStringLiteral("BUNGA"), QStringLiteral("PAJAK")};
    for (const char* kode : {"100", "102", "200", "202", "204", "208", "101", "201", "205"}) {
        TabtransRow r;
        r.kode_trans = QString::fromLatin1(kode);
        r.pokok = rp("500000");
        // A fee different from the principal makes a one-sided posting visible: a code that put
        // 510,000 on one side and 500,000 on the other would fail the balance check.
        r.adm = rp("10000");
        r.kode_perk_ob = QStringLiteral("OB");
        const auto lines = RowJournal(r, a);
        // Checked first because a journal without lines has two sides of zero and so could count
        // as balanced.
        EXPECT_GE(lines.size(), 2u) << kode;
        EXPECT_FALSE(ledger::rules::CheckJournalBalance(QStringLiteral("TAB"), lines).has_value()) << kode;
    }
}

TEST(SavingsTellerTexts, ValidationLineCarriesTheCollectionFee)
{
    ValidationFacts v;
    v.no_rekening = QStringLiteral("001.000102");
    v.nama = QStringLiteral("BUDI");
    v.kuitansi = QStringLiteral("001.000007");
    v.otorisasi = QStringLiteral("0");
    v.no_bss = QStringLiteral("VXR1234567");
    v.codeText = QStringLiteral("100 - Setoran Tunai");
    v.kode_trans = QStringLiteral("100");
    // The caller adds the fee before the text is made: 500,000 + 10,000 gives the 510,000.00
    // printed below. For code 200 CollectionFee returns zero, so the same sum could be written for
    // a withdrawal.
    v.jumlah = rp("500000") + CollectionFee(QStringLiteral("100"), rp("10000"));
    v.teller = QStringLiteral("tel1");
    v.tgl_trans = QDate(2024, 3, 15);
    v.jam = QTime(9, 5, 7);
    EXPECT_EQ(TransactionValidationText(v, ValidationUse::Validation),
              QStringLiteral("Rek. : 001.000102  Nama : BUDI\r\n001.000007 / Otorisasi : 0 / No.BSS : VXR1234567\r\n"
                             "100 - Setoran Tunai  Rp. 510,000.00\r\nTeller : TEL1  Tgl : 15/03/2024  Jam : 09:05:07"));
    // Only the code changes, not codeText, so the slip still prints "100 - Setoran Tunai": that
    // line is taken as handed in. The line with the counter account appears, and clearing no_bss
    // drops its whole " / No.BSS" part.
    v.kode_trans = QStringLiteral("204");
    v.no_rekening_vs = QStringLiteral("001.000101");
    v.no_bss.clear();
    EXPECT_EQ(TransactionValidationText(v, ValidationUse::Slip),
              QStringLiteral("Rek. : 001.000102  Nama : BUDI\r\n001.000007 / Otorisasi : 0\r\n"
                             "100 - Setoran Tunai  Rp. 510,000.00\r\nRek. Lawan : 001.000101\r\n"
                             "Teller : ( TEL1 )  \r\nTgl : 15/03/2024  Jam : 09:05:07"));
    EXPECT_EQ(CollectionFee(QStringLiteral("200"), rp("10000")), Amount());
    EXPECT_EQ(SlipTitle(QStringLiteral("102")), QStringLiteral("Bukti Setoran Tunai"));
    EXPECT_EQ(SlipTitle(QStringLiteral("202")), QStringLiteral("Bukti Penarikan Tunai"));
    EXPECT_EQ(SlipTitle(QStringLiteral("204")), QStringLiteral("Bukti Pemindahbukuan"));
}

// One transaction to cancel: its code, source module and amount, the balance now, and what its
// journal holds as line count, debit and credit. refusalStart is just the beginning of the
// message, so its ending may change.
struct CancelCase {
    const char* name;
    const char* my_kode;
    const char* modul;
    const char* pokok;
    const char* balance;
    bool cancelled;
    int lines;
    const char* debet;
    const char* kredit;
    const char* refusalStart;  // empty: accepted
};

// Binds CancelCase to TEST_P and does nothing more.
class SavingsCancelRules : public ::testing::TestWithParam<CancelCase> {};

TEST_P(SavingsCancelRules, RefusesInOrder)
{
    const CancelCase& c = GetParam();
    CancelFacts f{QString::fromLatin1(c.my_kode), QString::fromLatin1(c.modul), rp(c.pokok), rp(c.balance), c.cancelled,
                  c.lines, rp(c.debet), rp(c.kredit)};
    const auto refusal = CancellationRefusal(f);
    if (QString::fromLatin1(c.refusalStart).isEmpty())
        EXPECT_FALSE(refusal) << refusal.value_or(QString()).toStdString();
    else
        ASSERT_TRUE(refusal && refusal->startsWith(QString::fromLatin1(c.refusalStart)))
            << refusal.value_or(QStringLiteral("accepted")).toStdString();
}

// A deposit needs its amount still on the account: 500,000 against 400,000 is refused, while a
// withdrawal with balance 0 passes, since cancelling it brings money back. The counter row has no
// journal lines either but gets the transfer message, so the module is judged before the journal.
// Debit 100,000 against credit 90,000 gets the same message as no journal at all.
INSTANTIATE_TEST_SUITE_P(
    Savings, SavingsCancelRules,
    ::testing::Values(
        CancelCase{"depositCovered", "100", "", "500000", "500000", false, 2, "500000", "500000", ""},
        CancelCase{"depositSpent", "100", "", "500000", "400000", false, 2, "500000", "500000", "Maaf, Transaksi tidak dapat dibatalkan"},
        CancelCase{"withdrawalIgnoresBalance", "200", "", "500000", "0", false, 2, "500000", "500000", ""},
        CancelCase{"cancelledBefore", "200", "", "1", "0", true, 2, "1", "1", "Maaf, Transaksi Pembatalan"},
        CancelCase{"counterRow", "100", "TAB", "1", "10", false, 0, "0", "0", "Maaf, Transaksi ini merupakan transaksi antar"},
        CancelCase{"depositModule", "200", "DEP", "1", "0", false, 2, "1", "1", "Maaf, Transaksi ini hanya bisa dihapus dari modul Deposito"},
        CancelCase{"loanModule", "200", "KRE", "1", "0", false, 2, "1", "1", "Maaf, Transaksi ini hanya bisa dihapus dari modul Kredit"},
        CancelCase{"noJournal", "200", "", "1", "0", false, 0, "0", "0", "Maaf, Transaksi tersebut tidak lengkap/balance"},
        CancelCase{"unbalancedJournal", "200", "", "1", "0", false, 2, "100000", "90000", "Maaf, Transaksi tersebut tidak lengkap/balance"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SavingsCancelRules, ReversalCodesAndAmount)
{
    // The reversal takes the code of the opposite direction: 07 for a deposit, 06 for a
    // withdrawal.
    EXPECT_EQ(ReversalSandi(QStringLiteral("100")), QStringLiteral("07"));
    EXPECT_EQ(ReversalSandi(QStringLiteral("200")), QStringLiteral("06"));
    // A transfer's counter credit (104) reversed beside its debit main row.
    EXPECT_EQ(CounterReversalSandi(QStringLiteral("200")), QStringLiteral("07"));
    // The fee is added back to the net payout: 1,224,500 + 0 + 10,000 = 1,234,500, the withdrawal
    // before its fee.
    EXPECT_EQ(CancellationAmount(rp("1224500"), rp("0"), rp("10000")), rp("1234500"));
    // Pins the number of columns a reversal row is written with; a column added to or taken from
    // that list has to be counted here too.
    EXPECT_EQ(ReversalColumns().size(), 43);
}

TEST(SavingsOneTimeCode, SixDigitsFromTheSecureGenerator)
{
    static const QRegularExpression sixDigits(QStringLiteral("^[0-9]{6}$"));
    QSet<QString> seen;
    bool leadingZero = false;
    for (int i = 0; i < 2000; ++i) {
        const QString code = NewOtpCode();
        ASSERT_TRUE(sixDigits.match(code).hasMatch()) << code.toStdString();
        // A code is text: 4211 has to come out as "004211". A generator that forgot the padding
        // fails the pattern above, and one that avoided low numbers fails this flag.
        leadingZero = leadingZero || code.startsWith(u'0');
        seen.insert(code);
    }
    EXPECT_TRUE(leadingZero);     // about 200 of 2000 codes start with 0
    // Among a million codes, 2,000 random draws give about two repeats, so the limit of 1,900
    // leaves chance far behind and catches only a generator that runs in a short cycle.
    EXPECT_GT(seen.size(), 1900);  // draws do not repeat a pattern
    // The digest depends on salt, message and code, never shows the code.
    const QString salt = NewOtpSalt();
    EXPECT_EQ(salt.size(), 32);
    const QString digest = OtpDigest(salt, QStringLiteral("7"), QStringLiteral("004211"));
    EXPECT_EQ(digest.size(), 64);
    EXPECT_FALSE(digest.contains(QStringLiteral("004211")));
    EXPECT_NE(digest, OtpDigest(NewOtpSalt(), QStringLiteral("7"), QStringLiteral("004211")));
    EXPECT_NE(digest, OtpDigest(salt, QStringLiteral("8"), QStringLiteral("004211")));
    // The digest is taken over the text and not the number, so "4211" does not pass for "004211".
    EXPECT_NE(digest, OtpDigest(salt, QStringLiteral("7"), QStringLiteral("4211")));
}

TEST(SavingsOneTimeCode, JudgementMaskAndCountdown)
{
    // The fields are read in this order: entry found, expired, spent, wrong tries so far, code
    // matches. One earlier wrong try plus the present one makes two, which locks. Expired and
    // spent win over a matching code, and an entry that is not found is judged as spent.
    EXPECT_EQ(JudgeOtp({true, false, false, 0, true}), OtpVerdict::Accepted);
    EXPECT_EQ(JudgeOtp({true, false, false, 0, false}), OtpVerdict::Wrong);
    EXPECT_EQ(JudgeOtp({true, false, false, 1, false}), OtpVerdict::WrongAndLocked);
    EXPECT_EQ(JudgeOtp({true, true, false, 0, true}), OtpVerdict::Expired);
    EXPECT_EQ(JudgeOtp({true, false, true, 0, true}), OtpVerdict::Spent);
    EXPECT_EQ(JudgeOtp({false, false, false, 0, false}), OtpVerdict::Spent);
    // The first four and last two digits stay, so twelve digits hide six. A number as short as
    // five is hidden wholly, and its six stars do not give away its length.
    EXPECT_EQ(MaskPhone(QStringLiteral("081234567890")), QStringLiteral("0812******90"));
    EXPECT_EQ(MaskPhone(QStringLiteral("12345")), QStringLiteral("******"));
    EXPECT_EQ(CountdownText(300), QStringLiteral("05:00"));
    EXPECT_EQ(CountdownText(59), QStringLiteral("00:59"));
    // A late tick may take the count below zero; the text stops at 00:00. Otherwise it is minutes
    // and seconds, 300 being 5 times 60.
    EXPECT_EQ(CountdownText(-3), QStringLiteral("00:00"));
    // The screen tests cut the code out of the message right after "Kode OTP Anda adalah ", so
    // rewording this start breaks them as well.
    EXPECT_TRUE(OtpMessageText(QStringLiteral("004211"), QStringLiteral(" BPR"))
                    .startsWith(QStringLiteral("Kode OTP Anda adalah 004211. Gunakan kode ini")));
}

TEST(SavingsProductTerms, OnlyChangedTermsArePushed)
{
    const ProductTerms before{rp("3"), rp("20"), rp("25000"), rp("10000"), rp("2500")};
    ProductTerms after = before;
    EXPECT_TRUE(ChangedAccountTerms(before, after).empty());
    // Changed in the reverse of the order expected below: the result follows the order of the
    // terms and not of the edits. The product's adm_per_bulan is pushed to an account column spelt
    // adm_per_bln.
    after.adm_per_bulan = rp("3000");
    after.pph = rp("10");
    const auto changed = ChangedAccountTerms(before, after);
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0].column, QStringLiteral("persen_pph"));
    EXPECT_EQ(changed[0].value, rp("10"));
    EXPECT_EQ(changed[1].column, QStringLiteral("adm_per_bln"));
    // Unlike the comparison above, this lists all five terms, changed or not.
    EXPECT_EQ(AccountTermsOf(after).size(), 5u);
}
