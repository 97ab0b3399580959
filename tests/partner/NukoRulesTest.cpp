// Goal: the loan-application partner's disbursement rules, each case worked
// by hand: the net proceeds, the fees withdrawn again with the GL account
// and insurance kind of each, and the market split into the developer's
// active and escrow accounts, with the other deduction paid only to an
// active account and each share rounded once to the cent.
#include "partner/rules/NukoRules.h"

#include <gtest/gtest.h>

namespace nukorulestest {

using namespace partner::rules;

// Used for money and for the percentage shares alike, so "33.33" in a market is 33.33 percent, not
// an amount.
Amount rp(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }

// The worked example: 10,000,000 with provision 100,000, administration
// 50,000, fire insurance 25,000 and another deduction of 20,000.
NukoLoanAmounts workedExample()
{
    // The fields left unset, notariel among them, count as nothing in the expected figures.
    NukoLoanAmounts a;
    a.jml_pinjaman = rp("10000000");
    a.provisi = rp("100000");
    a.adm_lainnya = rp("50000");
    a.materai = rp("25000");
    a.potongan12 = rp("20000");
    return a;
}

NukoMarket market(const char* aktif, const char* porsiAktif, const char* escrows, const char* porsiEscrows)
{
    // The values are matched by position: account, name and share of the active side, then the
    // same for escrow. Two swapped texts would still compile.
    return {QString::fromLatin1(aktif), QStringLiteral("PT PASAR RAYA"), rp(porsiAktif), QString::fromLatin1(escrows),
            QStringLiteral("ESCROW PASAR RAYA"), rp(porsiEscrows)};
}

// Flattens each transfer to "account amount" with two decimals, in the order returned, so a case
// can compare the whole list at once. The descriptions are left out; the worked example checks
// those.
QStringList split(const NukoLoanAmounts& a, const NukoMarket& m)
{
    QStringList out;
    for (const NukoTransfer& t : NukoMarketSplit(a, m, QStringLiteral("001.000103"), QStringLiteral("ANI SURYANI")))
        out << t.no_rekening + QStringLiteral(" ") + t.pokok.toSql(2);
    return out;
}

TEST(NukoRules, TheWorkedExampleSplitsTheNetProceedsAndWithdrawsTheFees)
{
    const NukoLoanAmounts a = workedExample();
    // 10,000,000 - 100,000 - 50,000 - 25,000 - 20,000 = 9,805,000.
    EXPECT_EQ(NukoDanaCair(a), rp("9805000"));
    const auto transfers = NukoMarketSplit(a, market("001.000102", "70", "001.000104", "30"), QStringLiteral("001.000103"),
                                           QStringLiteral("ANI SURYANI"));
    // An assertion that stops the test, because the lines below index the list.
    ASSERT_EQ(transfers.size(), 3u);
    // 70 percent of the net 9,805,000, not of the loan of 10,000,000.
    EXPECT_EQ(transfers[0].pokok, rp("6863500"));
    // The two blanks before "No.Rek" belong to the expected text.
    EXPECT_EQ(transfers[0].keteranganDebet, QStringLiteral("Pemindahbukuan Ke  No.Rek 001.000102 an: PT PASAR RAYA"));
    EXPECT_EQ(transfers[0].keteranganKredit, QStringLiteral("Pemindahbukuan dari  No.Rek 001.000103 an: ANI SURYANI"));
    // The other deduction moves whole, as a transfer of its own between the active and the escrow
    // share; the 70 percent is not applied to it.
    EXPECT_EQ(transfers[1].pokok, rp("20000"));
    EXPECT_EQ(transfers[1].no_rekening, QStringLiteral("001.000102"));
    EXPECT_EQ(transfers[1].keteranganDebet, QStringLiteral("Lainnya Pencairan Kredit Ke  No.Rek 001.000102 an: PT PASAR RAYA"));
    EXPECT_EQ(transfers[1].keteranganKredit, QStringLiteral("Lainnya Pencairan Kredit dari  No.Rek 001.000103 an: ANI SURYANI"));
    EXPECT_EQ(transfers[2].pokok, rp("2941500"));
    EXPECT_EQ(transfers[2].keteranganDebet, QStringLiteral("Pemindahbukuan Ke  No.Rek 001.000104 an: ESCROW PASAR RAYA"));

    const auto fees = NukoFeeRows(a, QStringLiteral("001.N56A"));
    ASSERT_EQ(fees.size(), 3u);
    EXPECT_EQ(fees[0].keterangan, QStringLiteral("Provisi Pencairan Kredit No Rek: 001.N56A"));
    EXPECT_EQ(fees[0].kode_perk_column, QStringLiteral("kode_perk_provisi"));
    EXPECT_EQ(fees[1].keterangan, QStringLiteral("Adm Pencairan Kredit No Rek: 001.N56A"));
    EXPECT_EQ(fees[1].kode_perk_column, QStringLiteral("kode_perk_adm_lainnya"));
    EXPECT_EQ(fees[2].keterangan, QStringLiteral("Ass.Kebakaran Pencairan Kredit No Rek: 001.N56A"));
    EXPECT_EQ(fees[2].kode_perk_column, QStringLiteral("kode_perk_materai"));
    EXPECT_EQ(fees[2].jenis, QStringLiteral("JAMINAN"));
    // 100,000 + 50,000 + 25,000. The other deduction is missing here because it already leaves as
    // a transfer; counting it in both would break the total below.
    EXPECT_EQ(NukoFeeSum(a), rp("175000"));
    // The borrower keeps nothing: the credit of the loan is withdrawn whole.
    Amount out = NukoFeeSum(a);
    // 175,000 + 6,863,500 + 20,000 + 2,941,500 = 10,000,000. This comes out even only because the
    // two shares add up to 100 percent.
    for (const NukoTransfer& t : transfers)
        out += t.pokok;
    EXPECT_EQ(out, a.jml_pinjaman);
}

TEST(NukoRules, TheLifePremiumIsAFeeButNotDeductedFromTheNetProceeds)
{
    NukoLoanAmounts a;
    a.jml_pinjaman = rp("2000000");
    a.notariel = rp("15000");
    a.potongan1 = rp("5000");
    a.potongan2 = rp("7000");
    // 2,000,000 - 5,000 - 7,000; the 15,000 of notariel stays in.
    EXPECT_EQ(NukoDanaCair(a), rp("1988000"));
    const auto fees = NukoFeeRows(a, QStringLiteral("K1"));
    // Only notariel gives a row: fees of zero are left out, and potongan1 and potongan2 lower the
    // net without a fee row.
    ASSERT_EQ(fees.size(), 1u);
    EXPECT_EQ(fees[0].keterangan, QStringLiteral("Ass.Jiwa Pencairan Kredit No Rek: K1"));
    EXPECT_EQ(fees[0].kode_perk_column, QStringLiteral("kode_perk_notariel"));
    EXPECT_EQ(fees[0].jenis, QStringLiteral("JIWA"));
}

struct SplitCase {
    const char* name;
    const char* jml_pinjaman;
    const char* potongan12;
    const char* aktif;
    const char* porsiAktif;
    const char* escrows;
    const char* porsiEscrows;
    // Lines as split() writes them, in transfer order; empty when nothing may move.
    QStringList expected;
};

class MarketSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(MarketSplit, MovesTheSharesToTheDevelopersAccounts)
{
    const SplitCase& c = GetParam();
    NukoLoanAmounts a;
    a.jml_pinjaman = rp(c.jml_pinjaman);
    a.potongan12 = rp(c.potongan12);
    EXPECT_EQ(split(a, market(c.aktif, c.porsiAktif, c.escrows, c.porsiEscrows)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Nuko, MarketSplit,
    ::testing::Values(
        SplitCase{"noMarketNoTransfer", "1000000", "20000", "", "0", "", "0", {}},
        SplitCase{"activeHundredWithoutEscrow", "1000000", "0", "001.000102", "100", "", "0", {"001.000102 1000000.00"}},
        SplitCase{"otherDeductionGoesToTheActiveAccount", "1000000", "20000", "001.000102", "100", "", "0",
                  {"001.000102 980000.00", "001.000102 20000.00"}},
        SplitCase{"otherDeductionNeedsAnActiveAccount", "1000000", "20000", "", "0", "001.000104", "40", {"001.000104 392000.00"}},
        SplitCase{"aThirdRoundsOnceToTheCent", "1000001", "0", "001.000102", "33.33", "", "0", {"001.000102 333300.33"}},
        SplitCase{"halfACentRoundsUp", "100001.01", "0", "001.000102", "50", "", "0", {"001.000102 50000.51"}},
        SplitCase{"blanksAroundAnAccountAreNoAccount", "1000000", "0", "  ", "100", "001.000104", "10", {"001.000104 100000.00"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace nukorulestest
