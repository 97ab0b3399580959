// Goal: the cashier recap's lines take exactly the accounts they list: the
// layout type is the first line 1 listing the cash account; a cash or bank
// counter adds to the lines listing it (nothing when none does, and a code
// that only contains it does not list it); every other counter adds to
// "OPS"; an empty type fills nothing; a second run starts from zero.
// Method: one set of lines of two types, a table of counters and the line
// amounts worked out by hand.
#include "ledger/rules/CashRecapRules.h"

#include <gtest/gtest.h>

using namespace ledger::rules;

namespace {

Amount a(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }

QVector<CashRecapLine> lines()
{
    return {{1, "KU", 1, "Kas Umum", "10101; 10102", {}, {}},
            {2, "KU", 2, "Kas Kecil Cabang", "101061", {}, {}},
            {3, "KU", 3, "Bank", "1050101;1050102", {}, {}},
            {4, "KU", 4, "Operasional", "OPS", {}, {}},
            {5, "KB", 1, "Kas Besar", "10103", {}, {}},
            {6, "KB", 2, "Operasional", "OPS", {}, {}},
            // A later line 1 listing 10101 again: the first one decides.
            {7, "KX", 1, "Kas Lain", "10101", {}, {}}};
}

TEST(CashRecapRules, ListsAccountTakesWholeItemsOnly)
{
    struct Case { const char* list; const char* account; bool listed; };
    const Case cases[] = {
        {"10101;10102", "10102", true},     {" 10101 ; 10102 ", "10101", true}, {"11010", "1010", false},
        {"101061", "10106", false},         {"10106;", "10106", true},          {";;", "", false},
        {"OPS", "OPS", true},               {"", "10101", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListsAccount(QString::fromLatin1(c.list), QString::fromLatin1(c.account)), c.listed) << c.list << " / " << c.account;
}

TEST(CashRecapRules, LayoutTypeIsTheFirstLineOneListingTheCashAccount)
{
    EXPECT_EQ(CashRecapLayoutType(lines(), QStringLiteral("10102")), QStringLiteral("KU"));
    EXPECT_EQ(CashRecapLayoutType(lines(), QStringLiteral("10101")), QStringLiteral("KU"));
    EXPECT_EQ(CashRecapLayoutType(lines(), QStringLiteral("10103")), QStringLiteral("KB"));
    // Listed only on a line other than 1, or nowhere: no type.
    EXPECT_EQ(CashRecapLayoutType(lines(), QStringLiteral("101061")), QString());
    EXPECT_EQ(CashRecapLayoutType(lines(), QStringLiteral("1010")), QString());
}

TEST(CashRecapRules, CountersLandOnTheLinesListingThemOrOnOps)
{
    const QVector<CashRecapCounter> counters = {
        {"101061", a("40000"), a("0"), true},     // listed on line 2
        {"10106", a("15000"), a("0"), true},      // cash, listed nowhere ("101061" only contains it)
        {"1050102", a("0"), a("60000"), true},    // bank, line 3
        {"10102", a("7"), a("3"), true},          // another cash account: line 1 (not printed)
        {"20101", a("30000"), a("100000"), false},
        {"40101", a("0"), a("50000"), false},
    };
    struct Expected { int id; const char* debet; const char* kredit; };
    const Expected ku[] = {{1, "7", "3"}, {2, "40000", "0"}, {3, "0", "60000"}, {4, "30000", "150000"},
                           {5, "0", "0"}, {6, "0", "0"}, {7, "0", "0"}};
    QVector<CashRecapLine> once = DistributeCashRecap(lines(), QStringLiteral("KU"), counters);
    // A second print starts from zero, whatever the lines held.
    const QVector<CashRecapLine> twice = DistributeCashRecap(once, QStringLiteral("KU"), counters);
    for (const QVector<CashRecapLine>& got : {once, twice}) {
        ASSERT_EQ(got.size(), 7);
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(got[i].id, ku[i].id);
            EXPECT_EQ(got[i].debet, a(ku[i].debet)) << "line " << ku[i].id;
            EXPECT_EQ(got[i].kredit, a(ku[i].kredit)) << "line " << ku[i].id;
        }
    }
    // Type KB: only its OPS line takes the non-cash counters.
    const QVector<CashRecapLine> kb = DistributeCashRecap(lines(), QStringLiteral("KB"), counters);
    EXPECT_EQ(kb[5].kredit, a("150000"));
    EXPECT_EQ(kb[3].kredit, a("0"));
    // No type: nothing filled.
    for (const CashRecapLine& l : DistributeCashRecap(lines(), QString(), counters))
        EXPECT_TRUE(l.debet.isZero() && l.kredit.isZero()) << l.id;
}

}  // namespace
