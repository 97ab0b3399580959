// Goal: the journal of an interest payment when the month's accrued
// interest payable exceeds the interest paid (a rate or principal changed
// in the month): the accrued part is capped at the interest, so the
// journal balances; a role without its account refuses the payment.

#include "deposit/rules/InterestPosting.h"

#include <gtest/gtest.h>

using namespace deposit::rules;

namespace {

Amount ipAmt(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }

struct InterestPostingCase {
    const char* name;
    const char* accrued;      // the month's accrued interest payable
    const char* payable;      // debit of interest payable
    const char* expense;      // debit of interest expense ("0": no line)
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

TEST_P(InterestJournal, AccruedPartIsCappedAndTheJournalBalances)
{
    const InterestPostingCase& c = GetParam();
    PostingSetup s = setup();
    s.bmhd = ipAmt(c.accrued);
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
            expense += l.debet;
    }
    EXPECT_EQ(debet, kredit);
    EXPECT_EQ(payable, ipAmt(c.payable));
    EXPECT_EQ(expense, ipAmt(c.expense));
    EXPECT_EQ(b.rows.main.bunga_trans_bmhd, ipAmt(c.payable));
}

INSTANTIATE_TEST_SUITE_P(Cases, InterestJournal,
                         ::testing::Values(InterestPostingCase{"part_accrued", "80000", "80000", "20000"},
                                           InterestPostingCase{"all_accrued", "100000", "100000", "0"},
                                           InterestPostingCase{"more_accrued_than_paid", "150000", "100000", "0"},
                                           InterestPostingCase{"nothing_accrued", "0", "0", "100000"}),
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

}  // namespace
