// Goal: a disbursement's money adds up: the customer receives the amount
// drawn less the eighteen deductions (a credit line's partial draw
// included), the fees above the thresholds are deferred, the savings rows
// credit the gross amount and debit each deduction (putting a held group's
// amount back on hold), and every voucher of its journal balances on its
// own, across branches too.
#include "loan/rules/DisbursementRules.h"
#include "tests/loan/LoanTestSupport.h"

#include <gtest/gtest.h>

using namespace loan::rules;
using loantest::A;
using loantest::D;
using loantest::W;

namespace {

// One deduction of a test case. The slot is the zero-based index into the deductions array, so its
// label carries slot + 1. An empty account gives an amount with nowhere to book it.
struct Slotted {
    int slot;
    const char* amount;
    const char* account;
};

// Builds a verified disbursement into savings account 001.000103 that the cases share and then
// alter. Amounts are passed as decimal text. The plafond and the amount drawn are separate because
// the thresholds look at the first and the net at the second.
Disbursement disbursementOf(const char* plafond, const char* drawn, std::initializer_list<Slotted> deductions,
                            const char* cost = "0")
{
    Disbursement d;
    d.nm_nasabah = QStringLiteral("ANI SURYANI");
    d.no_rekening = QStringLiteral("001.K00002");
    d.jml_pinjaman = A(plafond);
    d.jml_pencairan = A(drawn);
    d.kd_transaksi = QStringLiteral("110");
    d.nm_transaksi = QStringLiteral("Pencairan Kredit ke Tabungan");
    d.no_rek_coa_d = QStringLiteral("1030101");
    d.no_rek_coa_k = QStringLiteral("2010101");
    d.no_rek_tab = QStringLiteral("001.000103");
    d.norek_tawab = QStringLiteral("001.000104");
    d.tob = QStringLiteral("O");
    d.keterangan = QStringLiteral("110 - Pencairan Kredit ke Tabungan a.n. ANI SURYANI");
    d.kode_kantor = QStringLiteral("001");
    d.verified = true;
    // Label every slot first, so that unused slots are named too. The loop below replaces the
    // whole entry, label included, which is why it builds the label again.
    for (int i = 0; i < DeductionCount; ++i)
        d.deductions[size_t(i)].label = QStringLiteral("Potongan %1").arg(i + 1);
    for (const Slotted& s : deductions)
        d.deductions[size_t(s.slot)] = {QStringLiteral("Potongan %1").arg(s.slot + 1), A(s.amount), QString::fromLatin1(s.account)};
    d.biayaLabel = QStringLiteral("Biaya Transaksi");
    d.jml_biaya_transaksi = A(cost);
    // The two cost accounts are filled only for a cost above zero. A case without a cost leaves
    // both empty, and its journal then has no cost legs.
    if (d.jml_biaya_transaksi > Amount()) {
        d.no_rek_biaya_transaksi = QStringLiteral("5010106");
        d.no_rek_titipan_biaya_transaksi = QStringLiteral("2030103");
    }
    return d;
}

// The savings rows as "kode_trans amount" (a held credit marked "hold").
QStringList savingsText(const Disbursement& d)
{
    // Row ids come from a counter local to this call. They don't appear in the returned text, so
    // the expected lists depend only on account, code, amount, hold and order.
    qint64 id = 0;
    QStringList out;
    for (const DisbursementSavingsRow& r : DisbursementSavingsRows(d, [&id] { return ++id; }, [](const QString&) { return QString(); }))
        out << r.row.no_rekening + u' ' + r.row.kode_trans + u' ' + r.row.pokok.toSql(2) + (r.hold ? QStringLiteral(" hold") : QString());
    return out;
}

// One disbursement with its expected figures. The net and the three deferred fees are decimal text
// parsed by A; savings lists the rows in the order they must be produced.
struct DeductionCase {
    const char* name;
    Disbursement d;
    const char* net;
    const char* deferredProvisi;
    const char* deferredAdm;
    const char* deferredBiaya;
    QStringList savings;
};

// Runs the same checks for each case, so a new case needs only an entry in the list below.
class DisbursementDeductions : public ::testing::TestWithParam<DeductionCase> {};

// All three fees share the limit of 5,000,000, so a plafond of 5,000,000 defers none of them and
// 5,000,001 defers each one that is charged.
const FeeThresholds kThresholds{QStringLiteral("5000000"), QStringLiteral("5000000"), QStringLiteral("5000000")};

TEST_P(DisbursementDeductions, NetDeferralAndSavingsRows)
{
    const DeductionCase& c = GetParam();
    EXPECT_EQ(c.d.net(), A(c.net));
    // The plafond decides the deferral, not the amount drawn: the credit line case passes
    // 10,000,000 here although only 6,000,000 is paid out.
    const FeeDeferral f = DeferredFees(c.d.jml_pinjaman, kThresholds, c.d.deductions[SlotProvisi].amount,
                                       c.d.deductions[SlotAdm].amount, c.d.jml_biaya_transaksi);
    EXPECT_EQ(f.provisi, A(c.deferredProvisi));
    EXPECT_EQ(f.adm_lainnya, A(c.deferredAdm));
    EXPECT_EQ(f.biaya, A(c.deferredBiaya));
    // The comparison is ordered: the gross credit comes first, then one debit per deduction in
    // slot order, then the credits with code 111.
    EXPECT_EQ(savingsText(c.d), c.savings);
    // The customer's savings end up with the net amount, a held amount
    // included (it stays on the account, blocked).
    Amount mainAccount;
    qint64 id = 0;
    // Adds up only the rows of the customer's own account, code 100 as plus and the rest as minus.
    // The compulsory savings go to 001.000104 and are left out. For the held case this gives
    // 8,000,000 - 80,000 - 200,000 + 200,000 = 7,920,000.
    for (const DisbursementSavingsRow& r : DisbursementSavingsRows(c.d, [&id] { return ++id; }, [](const QString&) { return QString(); }))
        if (r.row.no_rekening == c.d.no_rek_tab)
            mainAccount += r.row.my_kode_trans == u"100" ? r.row.pokok : -r.row.pokok;
    Amount held;
    // The group flag alone holds nothing; the deduction must apply as well. Without both
    // conditions a flagged loan with no such deduction would be expected to keep money it never
    // had.
    if (c.d.blokirGroup3 == u"Y" && c.d.deductions[SlotPotongan3].applies())
        held = c.d.deductions[SlotPotongan3].amount;
    // The net drops by a deduction even when no savings row debits it, so those amounts are added
    // back: 4,990,000 + 10,000 = 5,000,000 for the deduction without an account.
    Amount unapplied;
    for (const Deduction& x : c.d.deductions)
        if (!x.applies())
            unapplied += x.amount;
    // A payout through a GL account has no rows on a customer account, so the sum would be 0
    // against a net of 4,900,000 and the equation has no meaning there.
    if (!c.d.no_rek_tab.isEmpty())
        EXPECT_EQ(mainAccount, c.d.net() + unapplied + held);
}

// The held deduction posts to 2010101, the same liability account as the savings themselves. The
// slots are given out of order on purpose of the row check: provisi is still debited before the
// held deduction.
Disbursement heldFiducia()
{
    Disbursement d = disbursementOf("8000000", "8000000", {{SlotPotongan3, "200000", "2010101"}, {SlotProvisi, "80000", "2030101"}});
    d.blokirGroup3 = QStringLiteral("Y");
    return d;
}

// Clears both the savings account and its ledger account and names 1050101 in their place. The
// compulsory savings account norek_tawab stays set, so that deduction still produces a savings
// row.
Disbursement transferThroughGl()
{
    Disbursement d = disbursementOf("5000000", "5000000", {{SlotTabWajib, "100000", "2010101"}});
    d.kd_transaksi = QStringLiteral("120");
    d.no_rek_tab.clear();
    d.no_rek_coa_k.clear();
    d.no_rek_coa = QStringLiteral("1050101");
    return d;
}

// The 40,000 transaction cost is not part of the net. In the first case 5,000,000 - 50,000 - 6,000
// - 25,000 - 100,000 = 4,819,000, with the cost left out.
INSTANTIATE_TEST_SUITE_P(
    Loan, DisbursementDeductions,
    ::testing::Values(
        // A plafond equal to the thresholds defers nothing.
        DeductionCase{"atTheThresholds",
                      disbursementOf("5000000", "5000000",
                                     {{SlotProvisi, "50000", "4020103"}, {SlotMaterai, "6000", "2030104"},
                                      {SlotAdm, "25000", "4020104"}, {SlotTabWajib, "100000", "2010101"}},
                                     "40000"),
                      "4819000", "0", "0", "0",
                      {"001.000103 110 5000000.00", "001.000103 210 50000.00", "001.000103 210 6000.00",
                       "001.000103 210 25000.00", "001.000103 210 100000.00", "001.000104 111 100000.00"}},
        // One rupiah above them defers all three fees.
        DeductionCase{"aboveTheThresholds",
                      disbursementOf("5000001", "5000001", {{SlotProvisi, "50000", "2030101"}, {SlotAdm, "25000", "2030102"}},
                                     "40000"),
                      "4925001", "50000", "25000", "40000",
                      {"001.000103 110 5000001.00", "001.000103 210 50000.00", "001.000103 210 25000.00"}},
        // A credit line draws what is left of its plafond; the net comes
        // from the amount drawn.
        DeductionCase{"creditLinePartialDraw",
                      disbursementOf("10000000", "6000000", {{SlotProvisi, "60000", "2030101"}}), "5940000", "60000", "0",
                      "0", {"001.000103 110 6000000.00", "001.000103 210 60000.00"}},
        // Deduction 9 of a held group goes back into the account, held.
        DeductionCase{"heldFiducia", heldFiducia(), "7720000", "80000", "0", "0",
                      {"001.000103 110 8000000.00", "001.000103 210 80000.00", "001.000103 210 200000.00",
                       "001.000103 111 200000.00 hold"}},
        // A deduction without an account takes nothing from the savings,
        // though it is deducted from the net (the screen refuses it first).
        DeductionCase{"deductionWithoutAccount",
                      disbursementOf("5000000", "5000000", {{SlotPotongan1 + 1, "10000", ""}}), "4990000", "0", "0", "0",
                      {"001.000103 110 5000000.00"}},
        // Through a GL account only the compulsory savings reach savings.
        DeductionCase{"throughAGlAccount", transferThroughGl(), "4900000", "0", "0", "0", {"001.000104 111 100000.00"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers the small rules that choose accounts and decide whether a disbursement has all it needs,
// each at its boundary.
TEST(DisbursementAccounts, FeesAboveTheThresholdGoToTheDeferredAccount)
{
    // The limit itself still counts as income; the fee moves to the deferred account only when the
    // plafond is strictly greater.
    EXPECT_EQ(FeeAccount(W(5000000), QStringLiteral("5000000"), QStringLiteral("income"), QStringLiteral("deferred")),
              QStringLiteral("income"));
    EXPECT_EQ(FeeAccount(W(5000001), QStringLiteral("5000000"), QStringLiteral("income"), QStringLiteral("deferred")),
              QStringLiteral("deferred"));
    // The start date is the first date argument and the business date the second. The groups apply
    // from the start date itself, not yet on the day before, and not at all when the setting is
    // TIDAK, even if the date has passed.
    EXPECT_TRUE(DeductionGroupsInForce(QStringLiteral("YA"), D(2024, 3, 15), D(2024, 3, 15)));
    EXPECT_FALSE(DeductionGroupsInForce(QStringLiteral("YA"), D(2024, 3, 16), D(2024, 3, 15)));
    EXPECT_FALSE(DeductionGroupsInForce(QStringLiteral("TIDAK"), D(2024, 3, 1), D(2024, 3, 15)));
    // The group number is padded to two digits behind the prefix, so 01 and 3 give 0103.
    EXPECT_EQ(DeductionGroupCode(QStringLiteral("01"), 3), QStringLiteral("0103"));
    Deductions d;
    d[SlotPotongan1].amount = W(1);
    // An amount as small as 1 needs an account, while slots with a zero amount may stay without
    // one; otherwise the next check could not pass with a single slot filled.
    EXPECT_FALSE(AccountsComplete(d, Amount(), QString(), QString()));
    d[SlotPotongan1].account = QStringLiteral("20113");
    EXPECT_TRUE(AccountsComplete(d, Amount(), QString(), QString()));
    // A transaction cost needs both of its accounts. Here the second one is missing, so one
    // account is not enough.
    EXPECT_FALSE(AccountsComplete(d, W(5), QStringLiteral("5010106"), QString()));
}

// ---- The journal

DisbursementJournalFacts facts(const char* loanBranch, const char* savingsBranch)
{
    // Head office is fixed at 001, so passing 001 as the loan branch makes the loan a head office
    // loan. The notary fee is not set here; a test that wants the fee voucher sets it.
    DisbursementJournalFacts f;
    f.kodeKantorKredit = QString::fromLatin1(loanBranch);
    f.kodeCabangKredit = QString::fromLatin1(loanBranch);
    f.kodeCabangPusat = QStringLiteral("001");
    f.kodeCabangTabungan = QString::fromLatin1(savingsBranch);
    f.interOffice = [](const QString& branch, const QString&) { return QStringLiteral("AKA") + branch; };
    f.hutangNotaris = QStringLiteral("20113");
    f.pendapatanNotaris = QStringLiteral("40203");
    return f;
}

// A voucher as "kantor: account D|K amount, ...".
QString voucherText(const Voucher& v)
{
    QStringList legs;
    // A leg has an amount on one side only, so debit plus credit is simply its amount, and a zero
    // debit marks it as a credit.
    for (const auto& l : v.legs)
        legs << l.kode_perk + (l.debet.isZero() ? QStringLiteral(" K ") : QStringLiteral(" D ")) + (l.debet + l.kredit).toSql(0);
    return v.kode_kantor + QStringLiteral(": ") + legs.join(QStringLiteral(", "));
}

// The deductions come to 100,000 + 6,000 + 50,000 + 30,000 = 186,000, which the journals below
// debit in one leg. The cost of 40,000 stays outside that sum and gets a debit and credit pair of
// its own.
const Disbursement kWithDeductions = disbursementOf(
    "10000000", "10000000",
    {{SlotProvisi, "100000", "2030101"}, {SlotMaterai, "6000", "2030104"}, {SlotNotaris, "50000", "2030104"},
     {SlotPotongan1, "30000", "20113"}},
    "40000");

TEST(DisbursementJournalVouchers, WithinOneBranch)
{
    DisbursementJournalFacts f = facts("001", "001");
    f.fee = W(20000);
    const DisbursementJournal j = BuildDisbursementJournal(kWithDeductions, f);
    ASSERT_EQ(j.vouchers.size(), 2u);
    // The savings account is credited with the gross amount and debited with the total of 186,000
    // in a separate leg, rather than credited once with the net. The deductions are then credited
    // one by one.
    EXPECT_EQ(voucherText(j.vouchers[0]),
              QStringLiteral("001: 1030101 D 10000000, 2010101 K 10000000, 2010101 D 186000, 2030101 K 100000, 2030104 K 6000, "
                             "2030104 K 50000, 20113 K 30000, 5010106 D 40000, 2030103 K 40000"));
    EXPECT_EQ(voucherText(j.vouchers[1]), QStringLiteral("001: 20113 D 20000, 40203 K 20000"));
    EXPECT_EQ(j.vouchers[1].uraian, QStringLiteral("Pendapatan Notaris a.n ANI SURYANI PK 001.K00002"));
    EXPECT_EQ(CheckVouchers(j.vouchers), std::nullopt);
    // The insurance rows come from the materai and notaris slots, in that order. The notary row
    // comes from the first potongan slot: of its 30,000 the fee takes 20,000, which leaves 10,000
    // as pokok.
    ASSERT_EQ(j.insurance.size(), 2u);
    EXPECT_EQ(j.insurance[0].jenis, QStringLiteral("JAMINAN"));
    EXPECT_EQ(j.insurance[1].jenis, QStringLiteral("JIWA"));
    ASSERT_TRUE(j.notary.has_value());
    EXPECT_EQ(j.notary->pokok, W(10000));
    EXPECT_EQ(j.notary->fee, W(20000));
}

TEST(DisbursementJournalVouchers, LoanAtTheHeadOfficeSavingsElsewhere)
{
    const DisbursementJournal j = BuildDisbursementJournal(kWithDeductions, facts("001", "010"));
    ASSERT_EQ(j.vouchers.size(), 2u);
    // With savings at another branch the loan's voucher can't credit the customer, so its credit
    // side is the account towards branch 010.
    EXPECT_EQ(NetCreditAccount(kWithDeductions, facts("001", "010")), QStringLiteral("AKA010"));
    EXPECT_TRUE(voucherText(j.vouchers[0]).startsWith(QStringLiteral("001: 1030101 D 10000000, AKA010 K 10000000, AKA010 D 186000")));
    // The savings branch mirrors the first voucher: it takes over the gross from 001 and passes
    // the 186,000 back, so the two inter-office positions both stand at 9,814,000, on opposite
    // sides.
    EXPECT_EQ(voucherText(j.vouchers[1]),
              QStringLiteral("010: AKA001 D 10000000, 2010101 K 10000000, 2010101 D 186000, AKA001 K 186000"));
    // Every voucher balances on its own.
    EXPECT_EQ(CheckVouchers(j.vouchers), std::nullopt);
    for (const Voucher& v : j.vouchers)
        EXPECT_TRUE(ledger::rules::SumLines(v.legs).balanced()) << voucherText(v).toStdString();
}

// When neither branch is the head office, the money runs through it. The two branches hold no
// account towards each other, only towards 001, so a third voucher joins them.
TEST(DisbursementJournalVouchers, LoanAtABranchSavingsAtAnother)
{
    const DisbursementJournal j = BuildDisbursementJournal(kWithDeductions, facts("020", "010"));
    ASSERT_EQ(j.vouchers.size(), 3u);
    EXPECT_TRUE(voucherText(j.vouchers[0]).startsWith(QStringLiteral("001: 1030101 D 10000000, AKA001 K 10000000, AKA001 D 186000")));
    EXPECT_EQ(j.vouchers[1].kind, VoucherKind::HeadOffice);
    // The head office ends up with 9,814,000 net debit towards 020 and the same net credit towards
    // 010, so its own books carry nothing but the two positions.
    EXPECT_EQ(voucherText(j.vouchers[1]),
              QStringLiteral("001: AKA020 D 10000000, AKA010 K 10000000, AKA010 D 186000, AKA020 K 186000"));
    EXPECT_EQ(voucherText(j.vouchers[2]),
              QStringLiteral("010: AKA001 D 10000000, 2010101 K 10000000, 2010101 D 186000, AKA001 K 186000"));
    for (const Voucher& v : j.vouchers)
        EXPECT_TRUE(ledger::rules::SumLines(v.legs).balanced()) << voucherText(v).toStdString();
}

// With nothing to deduct, the journal shrinks to the gross pair: there is no zero leg for the
// deductions, no fee voucher and no insurance or notary row.
TEST(DisbursementJournalVouchers, WithoutDeductionsOrFee)
{
    const Disbursement d = disbursementOf("3000000", "3000000", {});
    DisbursementJournalFacts f = facts("001", "001");
    f.fee = Amount();
    const DisbursementJournal j = BuildDisbursementJournal(d, f);
    ASSERT_EQ(j.vouchers.size(), 1u);
    EXPECT_EQ(voucherText(j.vouchers[0]), QStringLiteral("001: 1030101 D 3000000, 2010101 K 3000000"));
    EXPECT_TRUE(j.insurance.empty());
    EXPECT_FALSE(j.notary.has_value());
    // Through a GL account the same account takes the gross and gives back
    // the deductions.
    const DisbursementJournal g = BuildDisbursementJournal(transferThroughGl(), f);
    EXPECT_EQ(voucherText(g.vouchers[0]),
              QStringLiteral("001: 1030101 D 5000000, 1050101 K 5000000, 1050101 D 100000, 2010101 K 100000"));
}

TEST(DisbursementRequest, TextLinesInOrder)
{
    DisbursementRequestFacts f;
    f.alamat = QStringLiteral("JL. MELATI 1");
    f.jangkaWaktu = QStringLiteral("10 BULAN");
    f.tgl_jatuh_tempo = D(2025, 1, 15);
    f.teller = QStringLiteral("tel1");
    // Works on a copy because kWithDeductions is constant and shared by the journal tests.
    Disbursement d = kWithDeductions;
    d.tgl_realisasi = D(2024, 3, 15);
    const QStringList lines = DisbursementRequestText(d, f).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.value(0), QStringLiteral("Transaksi=110 - Pencairan Kredit ke Tabungan"));
    EXPECT_EQ(lines.value(6), QStringLiteral("Jangka Waktu=10 BULAN"));
    EXPECT_EQ(lines.value(10), QStringLiteral("Potongan 1=100,000.00"));
    EXPECT_EQ(lines.value(14), QStringLiteral("Biaya Transaksi=40,000.00"));
    // The amount is the net, 10,000,000 - 186,000; the cost on the line before it is shown but not
    // taken off.
    EXPECT_EQ(lines.value(15), QStringLiteral("Jumlah=9,814,000.00"));
    // The teller's name is put in capitals: tel1 was passed in.
    EXPECT_EQ(lines.last(), QStringLiteral("Nama Teller=TEL1"));
}

}  // namespace
