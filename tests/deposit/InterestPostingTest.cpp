// Goal: the journal of an interest payment splits what it pays as the
// month-end rows split their interest: the part they carry as not accrued
// (bunga_trans_bmhd) is the month's expense, the rest was accrued and clears
// the payable. The part not accrued is capped at the interest paid (a rate
// or principal changed in the month), a month-end that accrued more than
// its interest gives the excess back to the expense, and the journal
// balances in every case; a role without its account refuses the payment; a
// deposit of another branch is paid with its payable taken off in its own
// office.

#include "deposit/rules/InterestPosting.h"

#include <gtest/gtest.h>

using namespace deposit::rules;

namespace {

Amount ipAmt(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }

struct InterestPostingCase {
    const char* name;
    const char* notAccrued;   // what the month's family-1 rows carry in bunga_trans_bmhd
    const char* payable;      // debit of interest payable
    const char* expense;      // debit less credit of interest expense ("0": no line)
    const char* rowBmhd;      // bunga_trans_bmhd of the payment's row
};

class InterestJournal : public ::testing::TestWithParam<InterestPostingCase> {
protected:
    static PostingSetup setup()
    {
        PostingSetup s;
        s.principal = QStringLiteral("2030101");
        s.hutangBunga = QStringLiteral("2040101");
        s.biayaBunga = QStringLiteral("5020102");
        s.pajakBunga = QStringLiteral("2040102");
        s.pendAdm = QStringLiteral("4010103");
        s.counter = QStringLiteral("1010101");
        return s;
    }
    static InterestPosting payment()
    {
        InterestPosting p;
        p.kode_trans = QStringLiteral("300");
        p.no_rekening = QStringLiteral("010.000001");
        p.tgl_trans = QDate(2027, 1, 4);
        p.bunga = p.penarikan = ipAmt("100000");
        p.pajak = ipAmt("20000");
        p.total = ipAmt("80000");
        return p;
    }
};

TEST_P(InterestJournal, SplitsWhatItPaysAsTheMonthEndSplitItAndBalances)
{
    const InterestPostingCase& c = GetParam();
    PostingSetup s = setup();
    s.bmhd = ipAmt(c.notAccrued);
    qint64 next = 1;
    const InterestBuild b = BuildInterestRows(payment(), s, [&] { return next++; });
    ASSERT_FALSE(b.refusal.has_value()) << b.refusal->toStdString();
    ASSERT_EQ(b.rows.journals.size(), 1u);
    Amount debet, kredit, payable, expense;
    for (const auto& l : b.rows.journals[0].lines) {
        debet += l.debet;
        kredit += l.kredit;
        if (l.kode_perk == u"2040101")
            payable += l.debet;
        if (l.kode_perk == u"5020102")
            expense += l.debet - l.kredit;
    }
    EXPECT_EQ(debet, kredit);
    EXPECT_EQ(payable, ipAmt(c.payable));
    EXPECT_EQ(expense, ipAmt(c.expense));
    EXPECT_EQ(b.rows.main.bunga_trans_bmhd, ipAmt(c.rowBmhd));
}

INSTANTIATE_TEST_SUITE_P(Cases, InterestJournal,
                         ::testing::Values(InterestPostingCase{"part_accrued", "80000", "20000", "80000", "80000"},
                                           InterestPostingCase{"all_accrued", "0", "100000", "0", "0"},
                                           InterestPostingCase{"more_not_accrued_than_paid", "150000", "0", "100000", "100000"},
                                           InterestPostingCase{"nothing_accrued", "100000", "0", "100000", "100000"},
                                           InterestPostingCase{"more_accrued_than_the_interest", "-10000", "110000", "-10000",
                                                               "-10000"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InterestJournalRefusal, MissingTaxAccountRefusesBeforeAnyRow)
{
    PostingSetup s;
    s.hutangBunga = QStringLiteral("2040101");
    s.biayaBunga = QStringLiteral("5020102");
    s.counter = QStringLiteral("1010101");
    InterestPosting p;
    p.kode_trans = QStringLiteral("300");
    p.bunga = p.penarikan = ipAmt("100000");
    p.pajak = ipAmt("20000");
    p.total = ipAmt("80000");
    qint64 next = 1;
    const InterestBuild b = BuildInterestRows(p, s, [&] { return next++; });
    ASSERT_TRUE(b.refusal.has_value());
    EXPECT_TRUE(b.refusal->contains(QStringLiteral("Pajak Bunga"))) << b.refusal->toStdString();
}

// The head office (branch 001) pays the interest of a deposit of branch
// 010 in cash: the payable, the expense and the tax are the deposit
// office's, against branch 010's inter-office account; the head office
// pays the cash against the same account.
TEST(InterestJournalBranches, ADepositOfAnotherBranchIsPaidInItsOwnOffice)
{
    PostingSetup s = [] {
        PostingSetup x;
        x.hutangBunga = QStringLiteral("2040101");
        x.biayaBunga = QStringLiteral("5020102");
        x.pajakBunga = QStringLiteral("2040102");
        x.counter = QStringLiteral("1010101");
        return x;
    }();
    s.depositOffice = QStringLiteral("010");
    s.depositBranch = QStringLiteral("010");
    s.userBranch = s.userOfficeBranch = QStringLiteral("001");
    s.akaDeposit = QStringLiteral("21201");
    // The month-end accrued the whole interest: nothing carried as not
    // accrued.
    s.bmhd = Amount();
    InterestPosting p;
    p.kode_trans = QStringLiteral("300");
    p.no_rekening = QStringLiteral("010.000001");
    p.tgl_trans = QDate(2027, 1, 4);
    p.bunga = p.penarikan = ipAmt("100000");
    p.pajak = ipAmt("20000");
    p.total = ipAmt("80000");
    p.kode_kantor = QStringLiteral("001");
    qint64 next = 1;
    const InterestBuild b = BuildInterestRows(p, s, [&] { return next++; });
    ASSERT_FALSE(b.refusal.has_value()) << b.refusal->toStdString();
    QStringList journals;
    for (const auto& j : b.rows.journals) {
        QStringList lines;
        for (const auto& l : j.lines)
            lines << l.kode_perk + (l.debet.isZero() ? QStringLiteral(" K ") + l.kredit.toSql(0) : QStringLiteral(" D ") + l.debet.toSql(0));
        journals << j.kode_kantor + QStringLiteral(": ") + lines.join(QStringLiteral(", "));
    }
    EXPECT_EQ(journals.join(QStringLiteral(" / ")).toStdString(),
              "010: 2040101 D 100000, 21201 K 80000, 2040102 K 20000 / 001: 21201 D 80000, 1010101 K 80000");
}

}  // namespace
