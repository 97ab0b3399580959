// Goal: the risk-weighted-assets report's capital figures as a bank's
// accountant works them out: the weighting rounded on the server (halves
// away from zero), the year's result in the profit line in a profit year and
// in the loss line in a loss year, the general allowance on both sides of
// its 1.25 % cap under both initials rules, the item capped at half of the
// core capital, supplementary capital capped at core capital, capital equal
// to the minimum giving a difference of 0; the classified assets' weights,
// the rating bands at their edges, and the month-ends of the average.
// Method: small line sets worked by hand (figures beside each case).
#include "ledger/rules/AtmrRules.h"

#include <gtest/gtest.h>

namespace atmrrulestest {

using namespace ledger::atmr;

Amount amt(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }

Line line(int id, const char* jenis, const char* weight, const char* nominatif, const char* ppapwd = "0")
{
    Line l;
    l.id = id;
    l.jenis = QString::fromLatin1(jenis);
    l.bobot = amt(weight);
    l.nominatif = amt(nominatif);
    l.ppapwd = amt(ppapwd);
    return l;
}

const Line& at(const QVector<Line>& lines, int id)
{
    for (const Line& l : lines)
        if (l.id == id)
            return l;
    static const Line none;
    return none;
}

// T = 500,000 + round(500.5) = 500,501 (the half away from zero); paid-up
// capital 40,000.
QVector<Line> book(const char* profit, const char* allowance, const char* item)
{
    QVector<Line> lines{line(1, "ATMR", "0", "10000000"),          line(2, "ATMR", "100", "500500000", "500000"),
                        line(3, "ATMR", "50", "1001000"),          line(50, "MODAL1", "100", "40000000"),
                        line(60, "MODAL1", "50", profit),          line(61, "MODAL1", "100", "0"),
                        line(62, "MODAL1", "100", "0"),            line(64, "MODAL1", "100", "0"),
                        line(71, "MODAL2", "100", allowance),      line(73, "MODAL2", "100", item),
                        line(74, "MODAL2", "100", "0"),            line(75, "MODAL2", "100", "0")};
    weigh(lines);
    for (Line& l : lines)
        if (l.id == 62 || l.id == 64 || l.id == 74 || l.id == 75)
            l.nominatif = l.ppapwd = l.nominal = l.atmr = Amount();
    return lines;
}

TEST(AtmrRules, WeightingRoundsHalvesAwayFromZero)
{
    const QVector<Line> lines = book("0", "0", "0");
    EXPECT_EQ(at(lines, 2).nominal, amt("500000"));
    EXPECT_EQ(at(lines, 3).nominal, amt("1001"));
    EXPECT_EQ(at(lines, 3).atmr, amt("501"));  // 500.5
}

struct CapitalCase {
    const char* name;
    const char* profit, *allowance, *item;
    bool trz;
    // L, K, line 60 atmr, line 61 atmr, 71 nominal/weight/atmr, 73 nominal/weight/atmr, S, D
    const char* L, *K, *atmr60, *atmr61, *n71, *w71, *a71, *n73, *w73, *a73, *S, *D;
};

TEST(AtmrRules, CapitalStepsAsWorkedByHand)
{
    // Profit 10,000,500: L = 10,000 (10,000.5 to even), N = 8,750, line 60
    // 4,375, K = 44,375; half of K 22,187.5 -> 22,188. Loss -2,001,500:
    // L = -2,002, N = -1,751.75, line 61 -1,752, K = 38,248, half 19,124.
    // T = 500,501: cap 6,256.2625 -> 6,256; M = 40,040.
    const CapitalCase cases[] = {
        {"allowance under its cap", "10000500", "5000400", "22188000", false, "10000", "44375", "4375", "0", "5000", "100", "5000",
         "22188", "100", "22188", "27188", "31523"},
        {"allowance over its cap, S capped at K", "10000500", "7000000", "22188000", false, "10000", "44375", "4375", "0", "500501", "1.25", "6256",
         "22188", "100", "22188", "44375", "48710"},
        {"TRZ counts the cap, S the weighted lines", "10000500", "5000400", "22189000", true, "10000", "44375", "4375", "0", "6256",
         "100", "5000", "44375", "50", "22188", "27188", "31523"},
        {"loss year, item over half of K, S capped at K", "-2001500", "5000400", "60000000", false, "-2002", "38248", "0", "-1752",
         "5000", "100", "5000", "38248", "50", "19124", "38248", "36456"},
    };
    for (const CapitalCase& c : cases) {
        SCOPED_TRACE(c.name);
        QVector<Line> lines = book(c.profit, c.allowance, c.item);
        const Capital cap = placeCapital(lines, c.trz);
        EXPECT_EQ(cap.L, amt(c.L));
        EXPECT_EQ(cap.K, amt(c.K));
        EXPECT_EQ(cap.T, amt("500501"));
        EXPECT_EQ(cap.M, amt("40040"));
        EXPECT_EQ(at(lines, 60).atmr, amt(c.atmr60));
        EXPECT_EQ(at(lines, 61).atmr, amt(c.atmr61));
        EXPECT_EQ(at(lines, 64).nominal, amt(c.K));
        EXPECT_EQ(at(lines, 71).nominal, amt(c.n71));
        EXPECT_EQ(at(lines, 71).bobot, amt(c.w71));
        EXPECT_EQ(at(lines, 71).atmr, amt(c.a71));
        EXPECT_EQ(at(lines, 73).nominal, amt(c.n73));
        EXPECT_EQ(at(lines, 73).bobot, amt(c.w73));
        EXPECT_EQ(at(lines, 73).atmr, amt(c.a73));
        EXPECT_EQ(cap.S, amt(c.S));
        EXPECT_EQ(at(lines, 75).nominal, amt(c.S));
        EXPECT_EQ(cap.C, cap.K + cap.S);
        EXPECT_EQ(cap.D, amt(c.D));
    }
}

// A profit of 1,000: L 1, N 0.875; at a weight of 57.14 % the line counts
// 0.499975, which rounds to 0.
TEST(AtmrRules, TheProfitLineRoundsItsExactWeightedAmountOnce)
{
    QVector<Line> lines{line(60, "MODAL1", "57.14", "1000"), line(61, "MODAL1", "100", "0")};
    weigh(lines);
    const Capital c = placeCapital(lines, false);
    EXPECT_EQ(c.N, amt("0.875"));
    EXPECT_EQ(at(lines, 60).nominal, amt("1"));
    EXPECT_EQ(at(lines, 60).atmr, Amount());
}

TEST(AtmrRules, CapitalEqualToTheMinimumLeavesNoDifference)
{
    QVector<Line> lines{line(2, "ATMR", "100", "1000000000"), line(50, "MODAL1", "100", "80000000"), line(60, "MODAL1", "50", "0"),
                        line(61, "MODAL1", "100", "0"),       line(71, "MODAL2", "100", "0"),         line(73, "MODAL2", "100", "0")};
    weigh(lines);
    const Capital c = placeCapital(lines, false);
    EXPECT_EQ(c.C, amt("80000"));
    EXPECT_EQ(c.M, amt("80000"));
    EXPECT_EQ(c.D, Amount());
    EXPECT_EQ(percent(c.C, c.T), amt("8"));
    EXPECT_EQ(rating(Ratio::Car, percent(c.C, c.T)), QStringLiteral("Sehat"));
}

TEST(AtmrRules, ClassifiedAssetsWeighTheClasses)
{
    // 0 + 2,000 x 50 % + 4,000 x 75 % + 1,000.5 = 5,000.5 -> 5,001.
    const QHash<QString, Amount> byClass{{QStringLiteral("1"), amt("1000000")}, {QStringLiteral("2"), amt("2000000")},
                                         {QStringLiteral("3"), amt("4000000")}, {QStringLiteral("4"), amt("1000500")},
                                         {QStringLiteral("5"), amt("9000000")}};
    EXPECT_EQ(classifiedAssets(byClass), amt("5001"));
    // 999.99 of class "2" is 0.499995 thousand: 0, not a rounded-up half.
    EXPECT_EQ(classifiedAssets({{QStringLiteral("2"), amt("999.99")}}), Amount());
    EXPECT_EQ(classifiedAssets({{QStringLiteral("2"), amt("1000")}}), amt("1"));
    EXPECT_EQ(classifiedAssets({{QStringLiteral("3"), amt("1999.99")}}), amt("1"));
}

TEST(AtmrRules, RatingBandEdges)
{
    struct Case { Ratio ratio; const char* value; const char* rating; };
    const Case cases[] = {
        {Ratio::Car, "8", "Sehat"},           {Ratio::Car, "7.9999", "Kurang Sehat"},  {Ratio::Car, "6.5", "Kurang Sehat"},
        {Ratio::Car, "6.4999", "Tidak Sehat"}, {Ratio::Kap, "10.35", "Sehat"},          {Ratio::Kap, "10.3501", "Cukup Sehat"},
        {Ratio::Kap, "14.85", "Kurang Sehat"}, {Ratio::Kap, "14.8501", "Tidak Sehat"},  {Ratio::Ppap, "81", "Sehat"},
        {Ratio::Ppap, "80.9999", "Cukup Sehat"}, {Ratio::Ppap, "51", "Kurang Sehat"}, {Ratio::Ppap, "50.9999", "Tidak Sehat"},
        {Ratio::Roa, "1.215", "Sehat"},        {Ratio::Roa, "0.999", "Cukup Sehat"},    {Ratio::Roa, "0.765", "Kurang Sehat"},
        {Ratio::Roa, "0.7649", "Tidak Sehat"}, {Ratio::Bopo, "93.52", "Sehat"},         {Ratio::Bopo, "94.72", "Cukup Sehat"},
        {Ratio::Bopo, "95.9201", "Tidak Sehat"}, {Ratio::Cash, "4.05", "Sehat"},        {Ratio::Cash, "3.3", "Cukup Sehat"},
        {Ratio::Cash, "2.5499", "Tidak Sehat"}, {Ratio::Ldr, "94.75", "Sehat"},         {Ratio::Ldr, "102.25", "Kurang Sehat"},
        {Ratio::Ldr, "102.2501", "Tidak Sehat"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rating(c.ratio, amt(c.value)), QString::fromLatin1(c.rating)) << int(c.ratio) << " " << c.value;
    EXPECT_EQ(percent(amt("1"), Amount()), Amount());
}

// A pair is rated on its exact quotient, not on the percentage as shown:
// just under a "Sehat" edge stays under it, just over a ceiling stays over.
TEST(AtmrRules, PairsAreRatedOnTheExactQuotient)
{
    struct Case { Ratio ratio; const char* a; const char* b; const char* rating; };
    const Case cases[] = {
        {Ratio::Car, "7996", "100000", "Kurang Sehat"},      {Ratio::Car, "8000", "100000", "Sehat"},
        {Ratio::Car, "7999999", "100000000", "Kurang Sehat"}, {Ratio::Roa, "996", "100000", "Kurang Sehat"},
        {Ratio::Roa, "999", "100000", "Cukup Sehat"},         {Ratio::Bopo, "93524", "100000", "Cukup Sehat"},
        {Ratio::Bopo, "93520", "100000", "Sehat"},            {Ratio::Kap, "1035001", "10000000", "Cukup Sehat"},
        {Ratio::Ldr, "10225001", "10000000", "Tidak Sehat"},  {Ratio::Cash, "-1", "3", "Tidak Sehat"},
        {Ratio::Car, "5", "0", "Tidak Sehat"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rating(c.ratio, amt(c.a), amt(c.b)), QString::fromLatin1(c.rating)) << int(c.ratio) << " " << c.a << "/" << c.b;
    EXPECT_EQ(percent(amt("7996"), amt("100000")), amt("7.996"));
}

TEST(AtmrRules, MonthEndsFromJanuaryToTheReportMonth)
{
    EXPECT_EQ(monthEnds(QDate(2024, 1, 15)), QVector<QDate>{QDate(2024, 1, 31)});
    const QVector<QDate> year = monthEnds(QDate(2024, 12, 31));
    ASSERT_EQ(year.size(), 12);
    EXPECT_EQ(year[1], QDate(2024, 2, 29));
    EXPECT_EQ(year[11], QDate(2024, 12, 31));
    // Each balance rounded (to even) first: 1,000 + 2,000, over two months.
    EXPECT_EQ(averageAssets({amt("1000.5"), amt("2000.5")}), amt("1500"));
    EXPECT_EQ(averageAssets({}), Amount());
}

// The pairs the report prints, from placed lines: the allowance pair in
// thousands on both sides (the required allowance is summed in rupiah, so
// rupiah under it would rate every bank "Tidak Sehat"), loans to deposits
// add core capital to the
// funds, the non-performing loans and the average assets go to thousands
// rounded on the screen (halves to even: 4,500.5 down, 4,501.5 up).
TEST(AtmrRules, ReportPairsFromTheLinesAndTheLoans)
{
    QVector<Line> lines;
    const std::pair<int, const char*> nominals[] = {{405, "200000"}, {410, "1500"}, {415, "900"},   {420, "1000"},
                                                    {425, "50"},     {430, "1000"}, {435, "90000"}, {440, "60000"},
                                                    {465, "30000"},  {470, "10000"}};
    for (const auto& [id, nominal] : nominals) {
        Line l = line(id, "LAINNYA", "0", "0");
        l.nominal = amt(nominal);
        lines << l;
    }
    Capital c;
    c.C = amt("26000");
    c.T = amt("300000");
    c.K = amt("20000");
    c.L = amt("1000");
    c.N = amt("875");
    LoanTotals loans{amt("3000"), amt("1800000"), amt("4500500"), amt("4501500")};
    const Pairs p = reportPairs(lines, c, loans, amt("250000500"));
    struct Case {
        const char* name;
        Pair pair;
        const char *a, *b;
    } cases[] = {
        {"capital", p.capital, "26000", "300000"}, {"kap", p.kap, "3000", "200000"},  {"ppap", p.ppap, "1500", "1800"},
        {"roa", p.roa, "1000", "250000"},          {"bopo", p.bopo, "900", "1000"},   {"cash", p.cash, "50", "1000"},
        {"ldr", p.ldr, "90000", "80000"},          {"roe", p.roe, "875", "40000"},    {"nplOwn", p.nplOwn, "4500", "90000"},
        {"nplBi", p.nplBi, "4502", "90000"},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(k.pair.a, amt(k.a)) << k.name;
        EXPECT_EQ(k.pair.b, amt(k.b)) << k.name;
    }
    // A missing line counts as 0: no equity lines, no return-on-equity base.
    EXPECT_EQ(reportPairs({}, c, loans, Amount()).roe.b, Amount());
    EXPECT_EQ(rating(Ratio::Ldr, p.ldr.a, p.ldr.b), QStringLiteral("Tidak Sehat"));
    // 1,500 formed against 1,800 required: 83.33 %.
    EXPECT_EQ(rating(Ratio::Ppap, p.ppap.a, p.ppap.b), QStringLiteral("Sehat"));
    // The required allowance goes to thousands as the other loan sums do,
    // halves to even.
    LoanTotals half{amt("0"), amt("1800500"), amt("0"), amt("0")};
    EXPECT_EQ(reportPairs(lines, c, half, Amount()).ppap.b, amt("1800"));
}

}  // namespace atmrrulestest
