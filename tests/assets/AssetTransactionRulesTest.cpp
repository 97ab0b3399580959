// Goal: the plain rules of an asset transaction: the acquisition's
// depreciation percentage by institution and life (a life of 0 gives 0),
// the limit column by family and cash flag, the book value after the
// movement, which amounts write rows.

#include "assets/rules/AssetTransactionRules.h"

#include <gtest/gtest.h>

namespace rules = assets::rules;

namespace {

TEST(AssetTransactionRules, DepreciationPercent)
{
    struct Case {
        const char* institution;
        int life;
        const char* percent;
    };
    // The QWDT figures are yearly, 100 over 4 years for 48 months, and 60 months gives 0. The BPR
    // figures are monthly, 100 / 60 = 1.6667.
    const Case cases[] = {{"QWDT", 48, "25.0000"}, {"QWDT", 96, "12.5000"}, {"QWDT", 60, "0.0000"},
                          {"BPR", 60, "1.6667"},   {"BPR", 12, "8.3333"},   {"BPR", 0, "0.0000"}, {"BPR", -1, "0.0000"}};
    // Compared as SQL text, so the four decimals are checked too.
    for (const Case& c : cases)
        EXPECT_EQ(rules::DepreciationPercent(QString::fromLatin1(c.institution), c.life).toSql(), QString::fromLatin1(c.percent))
            << c.institution << " " << c.life;
}

TEST(AssetTransactionRules, LimitColumnBookValueAndRows)
{
    EXPECT_EQ(rules::LimitColumn(QStringLiteral("103"), QStringLiteral("T")), QStringLiteral("pengeluaran"));
    EXPECT_EQ(rules::LimitColumn(QStringLiteral("105"), QStringLiteral("O")), QStringLiteral("pengeluaran_ob"));
    // The trailing blank in the flag must not turn a cash entry into the other column.
    EXPECT_EQ(rules::LimitColumn(QStringLiteral("303"), QStringLiteral("T ")), QStringLiteral("penerimaan"));
    EXPECT_EQ(rules::LimitColumn(QStringLiteral("309"), QStringLiteral("O")), QStringLiteral("penerimaan_ob"));

    const Amount book = Amount::fromInt(1000);
    EXPECT_EQ(rules::BookValueAfter(QStringLiteral("104"), book, Amount::fromInt(10)), Amount::fromInt(1010));
    EXPECT_EQ(rules::BookValueAfter(QStringLiteral("105"), book, book), Amount());
    // The result is not clamped at 0: the negative cent is what lets a caller detect a sale above
    // the book value.
    EXPECT_EQ(rules::BookValueAfter(QStringLiteral("303"), book, Amount::fromText(u"1000.01")), Amount::fromText(u"-0.01"));

    // For these codes an amount of 0 means there is nothing to book.
    for (const char* c : {"103", "104", "303", "304"})
        EXPECT_FALSE(rules::WritesRows(QString::fromLatin1(c), Amount())) << c;
    // These write rows even at 0, so an asset already written down to nothing can still be moved
    // or retired.
    for (const char* c : {"105", "305", "309"})
        EXPECT_TRUE(rules::WritesRows(QString::fromLatin1(c), Amount())) << c;
    EXPECT_TRUE(rules::WritesRows(QStringLiteral("103"), Amount::fromInt(1)));
    // An unknown code gives a null pointer, so callers must test the result before using it.
    EXPECT_EQ(rules::FindCode(QStringLiteral("109")), nullptr);
}

}  // namespace
