// The regulator-layout lines worked by hand: a profit with a negative
// header that moves to its counterpart, a loss in both results (lines 308,
// 340 and 370), the totals with 290's own amount, and whole thousands.

#include "ledger/rules/RegulatorLines.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace ledger::regulator;

namespace {

Amount rp(qint64 v) { return Amount::fromInt(v); }

// An empty kode makes a line without accounts of its own, and minus names the line that takes over
// a negative header balance. The amounts are left for the Fill functions to set.
Line line(int hal, const char* sandi, const char* kode = "", const char* minus = "")
{
    Line l;
    l.hal = hal;
    l.sandi_bi = QString::fromLatin1(sandi);
    l.kode_perk = QString::fromLatin1(kode);
    l.sandi_bi_minus = QString::fromLatin1(minus);
    return l;
}

// Keyed by sandi alone, so of two lines with the same sandi the last one wins. That suits the
// profit and loss lines, but the balance sheet below has 307 on two pages and is therefore checked
// by index.
QMap<QString, Amount> bySandi(const QVector<Line>& lines)
{
    QMap<QString, Amount> out;
    for (const Line& l : lines)
        out[l.sandi_bi] = l.saldo_satuan;
    return out;
}

// Income 1,300,000 (header 40: 1,500,000; header 45: -200,000), expense
// 300,000, tax 100,000: R1 1,000,000, C6 100,000, R2 900,000. 290 holds
// 100,000 of its own plus 291's 40,000 (closing 40,000 only).
struct ProfitLossCase {
    QVector<Line> lines = {line(1, "112", "40", "166"), line(1, "113", "45", "169"), line(1, "161", "501"), line(1, "169"),
                           line(1, "100"),             line(1, "150"),              line(1, "270"),         line(1, "280"),
                           line(2, "290", "601"),      line(2, "291", "602"),       line(2, "300"),         line(2, "310"),
                           line(2, "320"),             line(2, "330"),              line(2, "340"),         line(2, "350"),
                           line(2, "360"),             line(2, "370")};
    // Runs parallel to lines: entry i holds the accounts of line i, so both lists need the same
    // length and order, with {} for a line without accounts. Each item gives the total, the
    // closing part contained in it, and whether the account is a header.
    QVector<QVector<LineItem>> items = {{{rp(1500000), {}, true}},
                                        {{rp(-200000), {}, true}},
                                        {{rp(300000), {}, false}},
                                        {},
                                        {}, {}, {}, {},
                                        {{rp(100000), {}, false}},
                                        {{rp(40000), rp(40000), false}},
                                        {}, {}, {}, {}, {}, {}, {}, {}};
};

TEST(RegulatorLines, ProfitLossOfAProfitMovesTheNegativeHeaderToItsCounterpart)
{
    ProfitLossCase c;
    FillProfitLoss(c.lines, c.items, ResultsOf({rp(1300000), rp(300000), rp(100000)}));
    // The 200,000 taken from 113 appears as a positive amount in 169. Income (100) and expense
    // (150) thus both stand 200,000 above the net figures, and 270 is still 1,500,000 - 500,000 =
    // 1,000,000, the same as R1.
    const QMap<QString, Amount> expected = {
        {"112", rp(1500000)}, {"113", Amount()},    {"161", rp(300000)}, {"169", rp(200000)}, {"100", rp(1500000)}, {"150", rp(500000)},
        {"270", rp(1000000)}, {"280", Amount()},    {"290", rp(140000)}, {"291", rp(40000)},  {"300", Amount()},    {"310", rp(140000)},
        {"320", Amount()},    {"330", rp(1000000)}, {"340", Amount()},   {"350", rp(100000)}, {"360", rp(900000)},  {"370", Amount()}};
    EXPECT_EQ(bySandi(c.lines), expected);
}

// A negative header whose closing amount makes it so is not moved (the
// balances alone decide), and a detail account never moves.
TEST(RegulatorLines, OnlyANegativeHeaderBalanceMoves)
{
    QVector<Line> lines = {line(1, "113", "45", "169"), line(1, "114", "451", "169"), line(1, "169")};
    FillProfitLoss(lines, {{{rp(-10), rp(-30), true}}, {{rp(-7), {}, false}}, {}}, ResultsOf({}));
    EXPECT_EQ(lines[0].saldo_satuan, rp(10));
    EXPECT_EQ(lines[1].saldo_satuan, rp(7));
    EXPECT_EQ(lines[2].saldo_satuan, Amount());
}

// Income 100,000, expense 300,000, tax 50,000: R1 -200,000, R2 -250,000.
TEST(RegulatorLines, ALossGoesTo308And340And370)
{
    const Results loss = ResultsOf({rp(100000), rp(300000), rp(50000)});
    ProfitLossCase c;
    FillProfitLoss(c.lines, c.items, loss);
    const auto got = bySandi(c.lines);
    EXPECT_EQ(got["330"], Amount());
    EXPECT_EQ(got["340"], rp(200000));
    EXPECT_EQ(got["350"], rp(50000));
    EXPECT_EQ(got["360"], Amount());
    EXPECT_EQ(got["370"], rp(250000));

    // Balances are matched to these lines by position. The two 307 lines differ in page and in
    // having accounts, which separates the result line from its namesake.
    QVector<Line> bs = {line(1, "100", "4"), line(1, "307"), line(2, "307", "401"), line(2, "308"), line(1, "120", "1;2")};
    const QVector<Amount> balances = {rp(100000), rp(5), rp(123), rp(7), rp(-3)};
    FillBalanceSheet(bs, balances, loss);
    EXPECT_EQ(bs[0].saldo_satuan, rp(100000));
    EXPECT_EQ(bs[1].saldo_satuan, Amount());  // no accounts: 0, page 1's 307 is no result line
    EXPECT_EQ(bs[2].saldo_satuan, Amount());  // the result replaces the accounts
    EXPECT_EQ(bs[3].saldo_satuan, rp(-250000));
    EXPECT_EQ(bs[4].saldo_satuan, rp(-3));    // signed

    // The same lines are filled again with a profit, which must also reset 308 to zero and not
    // leave the earlier loss standing.
    FillBalanceSheet(bs, balances, ResultsOf({rp(1300000), rp(300000), rp(100000)}));
    EXPECT_EQ(bs[2].saldo_satuan, rp(900000));
    EXPECT_EQ(bs[3].saldo_satuan, Amount());
}

TEST(RegulatorLines, ThousandsRoundHalvesAwayFromZero)
{
    QVector<Line> lines(5);
    lines[0].saldo_satuan = rp(1234567);
    lines[1].saldo_satuan = rp(-1500);
    lines[2].saldo_satuan = rp(499);
    lines[3].saldo_satuan = Amount::fromText(u"99999999999999.99");
    lines[4].saldo_satuan = Amount::fromText(u"-2499.99");
    // Rounding is done once, from the full amount: -2499.99 is -2.49999 thousands and gives -2,
    // whereas rounding to whole units first would give -2500 and then -3. The exact half -1500
    // goes to -2.
    FillThousands(lines);
    EXPECT_EQ(lines[0].saldo_ribuan, rp(1235));
    EXPECT_EQ(lines[1].saldo_ribuan, rp(-2));
    EXPECT_EQ(lines[2].saldo_ribuan, Amount());
    EXPECT_EQ(lines[3].saldo_ribuan, rp(100000000000));
    EXPECT_EQ(lines[4].saldo_ribuan, rp(-2));
    // Account lists are split at semicolons, with blanks trimmed and empty parts dropped, so a
    // trailing semicolon adds no empty account.
    EXPECT_EQ(ItemsOf(" 101; ;20102;"), (QStringList{"101", "20102"}));
}

}  // namespace
