// Goal: the postings of one shop-owner programme loan, worked by hand for a
// loan of 10,000,000 with every deduction: journal 1 and every settlement
// and inter-office journal balance; the borrower's savings gains the loan
// plus the compulsory savings less what is withdrawn now, by exactly what
// journal 1 adds to the savings liability; the debt settlement and the
// transfer are paid from the placement now or staged for the transfer
// date (and then stay in the savings); a zero deduction writes none of its
// rows; an unverified run writes no posting at all.
// Method: a table of runs through BuildLantoPosting, no database.
#include "partner/LantoPostings.h"

#include <gtest/gtest.h>

using namespace partner;

namespace {

Amount rp(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }

LantoRun baseRun()
{
    LantoRun r;
    r.verified = true;
    r.tgl_realisasi = r.tgl_transfer = r.businessDate = QDate(2024, 3, 15);
    r.kode_trans = QStringLiteral("110");
    r.deskripsi_trans = QStringLiteral("Pencairan ke Tabungan");
    r.tob = QStringLiteral("O");
    r.kode_kantor = r.userOffice = QStringLiteral("001");
    r.kode_cabang = r.kode_cabang_pusat = QStringLiteral("001");
    r.no_rek_coa_d = QStringLiteral("1030101");
    r.aba_rekening = QStringLiteral("ABA-01");
    r.aba_kode_perk = QStringLiteral("1020101");
    r.transit = QStringLiteral("2130503");
    r.jml_pencairan = rp("10000000");
    r.interOffice = [](const QString& branch, const QString&) { return QStringLiteral("AKA") + branch; };
    return r;
}

LantoLoan baseLoan()
{
    LantoLoan l;
    l.no_rekening = QStringLiteral("001.000009");
    l.nama_nasabah = QStringLiteral("TOKO ANI");
    l.norek_tabungan = QStringLiteral("001.12.0001");
    l.kode_cabang_tabungan = QStringLiteral("001");
    l.hutang = QStringLiteral("2010101");
    l.jml_pinjaman = rp("10000000");
    l.provisi = rp("100000");
    l.adm_lainnya = rp("50000");
    l.notariel = rp("30000");
    l.materai = rp("20000");
    l.tabungan = rp("40000");
    l.potongan1 = rp("25000");
    l.biaya_transaksi = rp("15000");
    l.pelunasan = rp("2000000");
    l.transfer = rp("500000");
    for (const char* role : {"kode_perk_provisi", "kode_perk_adm_lainnya", "kode_perk_notariel", "kode_perk_materai",
                             "kode_perk_biaya_trans_accru", "kode_perk_titipan_biaya_trans", "kode_perk_potongan1"})
        l.accounts.insert(QString::fromLatin1(role), QStringLiteral("GL-") + QString::fromLatin1(role).mid(10));
    return l;
}

struct PostingCase {
    const char* name;
    std::function<void(LantoRun&, LantoLoan&)> change;
    const char* T;
    const char* gain;
    const char* savingsRows;  // the row numbers written, in order
    int vouchers, insurance, placements, staged;
};

class LantoPostings : public ::testing::TestWithParam<PostingCase> {};

TEST_P(LantoPostings, BalanceAndMoveTheSavingsAsWorkedByHand)
{
    const PostingCase& c = GetParam();
    LantoRun run = baseRun();
    LantoLoan loan = baseLoan();
    if (c.change)
        c.change(run, loan);
    const LantoPosting p = BuildLantoPosting(run, loan);
    EXPECT_EQ(p.T, rp(c.T));
    EXPECT_EQ(p.savingsGain(), rp(c.gain));
    QStringList rows;
    for (const LantoSavingsRow& r : p.savings)
        rows << QString::number(r.row);
    EXPECT_EQ(rows.join(u','), QString::fromLatin1(c.savingsRows));
    EXPECT_EQ(int(p.vouchers.size()), c.vouchers);
    EXPECT_EQ(int(p.insurance.size()), c.insurance);
    EXPECT_EQ(int(p.placements.size()), c.placements);
    EXPECT_EQ(int(p.staged.size()), c.staged);
    EXPECT_EQ(loan::rules::CheckVouchers(p.vouchers), std::nullopt);
    if (p.vouchers.empty())
        return;
    // The savings liability rises by what the savings gains, in the books
    // of the savings account's branch only: journal 1 at the run's own
    // branch, the savings-branch voucher across branches (the deductions
    // as well as the loan).
    QHash<QString, Amount> raised;
    for (const auto& v : p.vouchers)
        for (const auto& l : v.legs)
            if (l.kode_perk == loan.hutang)
                raised[v.kode_kantor] = raised.value(v.kode_kantor) + l.kredit - l.debet;
    const QString savingsBooks = loan.kode_cabang_tabungan == run.kode_cabang ? run.userOffice : loan.kode_cabang_tabungan;
    EXPECT_EQ(raised.keys(), QStringList{savingsBooks});
    EXPECT_EQ(raised.value(savingsBooks), p.savingsGain());
}

INSTANTIATE_TEST_SUITE_P(
    Lanto, LantoPostings,
    ::testing::Values(
        PostingCase{"equalDatesPaysFromThePlacement", nullptr, "2765000", "7275000", "1,2,3,4,5,6,7,8,9,10", 3, 2, 2, 0},
        PostingCase{"otherTransferDateStagesAndKeepsTheAmountsInTheSavings",
                    [](LantoRun& r, LantoLoan&) { r.tgl_transfer = QDate(2024, 3, 20); }, "265000", "9775000",
                    "1,2,3,4,5,6,7,8", 1, 2, 0, 2},
        PostingCase{"savingsOfAnotherBranch",
                    [](LantoRun& r, LantoLoan& l) {
                        r.kode_cabang = QStringLiteral("010");
                        l.kode_cabang_tabungan = QStringLiteral("020");
                    },
                    "2765000", "7275000", "1,2,3,4,5,6,7,8,9,10", 5, 2, 2, 0},
        PostingCase{"allDeductionsZero",
                    [](LantoRun&, LantoLoan& l) {
                        l.provisi = l.adm_lainnya = l.notariel = l.materai = l.tabungan = l.potongan1 = l.pelunasan = l.transfer =
                            Amount();
                    },
                    "0", "10000000", "1", 1, 0, 0, 0},
        PostingCase{"compulsorySavingsOnlyGoesInAndOut",
                    [](LantoRun&, LantoLoan& l) {
                        l.provisi = l.adm_lainnya = l.notariel = l.materai = l.potongan1 = l.pelunasan = l.transfer = Amount();
                    },
                    "40000", "10000000", "1,2,3", 1, 0, 0, 0},
        PostingCase{"transactionCostWithoutAccountsIsLeftOut",
                    [](LantoRun&, LantoLoan& l) {
                        l.accounts.remove(QStringLiteral("kode_perk_biaya_trans_accru"));
                        l.accounts.remove(QStringLiteral("kode_perk_titipan_biaya_trans"));
                    },
                    "2765000", "7275000", "1,2,3,4,5,6,7,8,9,10", 3, 2, 2, 0},
        PostingCase{"unverifiedWritesNoPosting", [](LantoRun& r, LantoLoan&) { r.verified = false; }, "0", "0", "", 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Goal: the accounts a loan needs are those of the amounts it moves now:
// the placement and transit only when something is paid now, a fee account
// only with its fee.
TEST(LantoPostingAccounts, NeedsOnlyTheAccountsOfWhatMovesNow)
{
    LantoRun run = baseRun();
    LantoLoan loan = baseLoan();
    EXPECT_TRUE(LantoAccountsNeeded(run, loan).contains(QStringLiteral("aba.kode_perk")));
    run.tgl_transfer = QDate(2024, 3, 20);
    loan.provisi = Amount();
    const QHash<QString, QString> staged = LantoAccountsNeeded(run, loan);
    EXPECT_FALSE(staged.contains(QStringLiteral("aba.kode_perk")));
    EXPECT_FALSE(staged.contains(QStringLiteral("kode_perk_provisi")));
    EXPECT_EQ(staged.value(QStringLiteral("kode_perk_hutang_pokok")), QStringLiteral("2010101"));
    EXPECT_EQ(staged.value(QStringLiteral("kode_perk_materai")), QStringLiteral("GL-materai"));
}

// Goal: the transaction-cost pair is left out only when neither account is
// set; one of them alone would book a lone debit or credit, so the other is
// needed (and, empty, refuses the loan).
TEST(LantoPostingAccounts, AHalfSetCostPairNeedsTheOther)
{
    const LantoRun run = baseRun();
    LantoLoan loan = baseLoan();
    loan.accounts.remove(QStringLiteral("kode_perk_titipan_biaya_trans"));
    const QHash<QString, QString> half = LantoAccountsNeeded(run, loan);
    ASSERT_TRUE(half.contains(QStringLiteral("kode_perk_titipan_biaya_trans")));
    EXPECT_EQ(half.value(QStringLiteral("kode_perk_titipan_biaya_trans")), QString());
    EXPECT_NE(loan::rules::CheckVouchers(BuildLantoPosting(run, loan).vouchers), std::nullopt);
    loan.accounts.remove(QStringLiteral("kode_perk_biaya_trans_accru"));
    EXPECT_FALSE(LantoAccountsNeeded(run, loan).contains(QStringLiteral("kode_perk_titipan_biaya_trans")));
}

}  // namespace
