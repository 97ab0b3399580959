// Goal: the note-and-coin count decides when a cash movement may be saved,
// and the screen's choices decide the movement's kind.
// Method: tables of counts worked by hand against the rules in memory.
#include "cash/rules/CashCount.h"

#include <gtest/gtest.h>

namespace {

using namespace cash::rules;

Amount rp(int64_t whole) { return Amount::fromInt(whole); }

// The count of the table's field names.
Counts countOf(std::initializer_list<std::pair<const char*, int64_t>> fields)
{
    Counts c{};
    for (const auto& [field, n] : fields)
        for (int i = 0; i < DenominationCount; ++i)
            if (QString::fromLatin1(Denominations[size_t(i)].field) == QString::fromLatin1(field))
                c[size_t(i)] = n;
    return c;
}

struct CountCase {
    const char* name;
    Counts counts;
    Amount jumlah;
    Amount total;
    bool saveEnabled;  // while nothing has been saved yet
};

class CashCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(CashCount, TotalAndSaveButton)
{
    const CountCase& c = GetParam();
    EXPECT_EQ(CountTotal(c.counts), c.total);
    EXPECT_EQ(SaveEnabledByCount(c.counts, c.jumlah, false, false), c.saveEnabled);
    // After a successful save the count no longer decides: "Simpan" stays as it is.
    EXPECT_FALSE(SaveEnabledByCount(c.counts, c.jumlah, true, false));
    EXPECT_TRUE(SaveEnabledByCount(c.counts, c.jumlah, true, true));
}

INSTANTIATE_TEST_SUITE_P(
    Cash, CashCount,
    ::testing::Values(
        CountCase{"exactNotes", countOf({{"c100000", 10}, {"c50000", 4}, {"c20000", 5}}), rp(1300000), rp(1300000), true},
        // 1,000 short keeps "Simpan" disabled; one more 1,000 coin makes it.
        CountCase{"oneThousandShort", countOf({{"c100000", 10}, {"c1000", 4}}), rp(1005000), rp(1004000), false},
        CountCase{"oneThousandShortMended", countOf({{"c100000", 10}, {"c1000", 4}, {"c1000_2", 1}}), rp(1005000), rp(1005000),
                  true},
        // Every coin down to 25.
        CountCase{"everyCoin", countOf({{"c1000_2", 1}, {"c500", 1}, {"c200", 1}, {"c100", 1}, {"c50", 1}, {"c25", 4}}), rp(1950),
                  rp(1950), true},
        CountCase{"nothingCountedNoAmount", Counts{}, Amount(), Amount(), true},
        CountCase{"countAboveAmount", countOf({{"c2000", 3}}), rp(5000), rp(6000), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CashDenominations, TheThousandNoteAndCoinAreSeparateRows)
{
    ASSERT_EQ(DenominationCount, 13);
    const Denomination& note = Denominations[6];
    const Denomination& coin = Denominations[7];
    EXPECT_STREQ(note.field, "c1000");
    EXPECT_STREQ(note.type, "KERTAS");
    EXPECT_STREQ(note.iniKey, "1000");
    EXPECT_STREQ(coin.field, "c1000_2");
    EXPECT_STREQ(coin.type, "LOGAM");
    EXPECT_STREQ(coin.pecahan, "1000");
    EXPECT_STREQ(coin.iniKey, "L1000");
    // Every coin's key carries the prefix "L", no note's does.
    for (const Denomination& d : Denominations)
        EXPECT_EQ(QString::fromLatin1(d.iniKey).startsWith(u'L'), QString::fromLatin1(d.type) == u"LOGAM") << d.field;
}

TEST(CashKind, TheScreensChoicesMakeTheKind)
{
    struct Case {
        bool returnMode, choiceShown, pettyCash;
        Kind kind;
        const char* journal;
    };
    const Case cases[] = {
        {false, false, false, Kind::DropToTeller, "DRP"},
        {false, true, false, Kind::DropToTeller, "DRP"},
        {false, true, true, Kind::DropToPettyCash, "DRP"},
        // A choice left on "Kas Kecil" while hidden is no petty-cash drop.
        {false, false, true, Kind::DropToTeller, "DRP"},
        {true, false, false, Kind::ReturnToVault, "STR"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KindOf(c.returnMode, c.choiceShown, c.pettyCash), c.kind);
        EXPECT_EQ(JournalCode(c.kind), QString::fromLatin1(c.journal));
    }
}

TEST(CashCountText, CountsAreWholeNumbersAsShown)
{
    const std::pair<const char*, std::optional<int64_t>> cases[] = {
        {"", 0}, {"7", 7}, {"1,250", 1250}, {"12,345,678", 12345678}, {"0012", 12},
        {"1,25", std::nullopt}, {",100", std::nullopt}, {"1234,567", std::nullopt}, {"1.5", std::nullopt},
        {"-3", std::nullopt}, {"9999999999999", std::nullopt}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseCount(QString::fromLatin1(text)), expected) << text;
    EXPECT_EQ(CountText(1250), QStringLiteral("1,250"));
}

}  // namespace
