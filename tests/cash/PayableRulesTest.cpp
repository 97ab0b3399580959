// Goal: the counter account of an inter-office payable follows its code's
// tob, the office and the kind of entry; the reference template and the
// search rule of the payables browser.
// Method: tables of cases worked by hand.
#include "cash/rules/PayableRules.h"

#include <gtest/gtest.h>

namespace {

using namespace cash::rules;

// One row: the tob, the transaction code, whether the entry is made at the branch's own office,
// whether an existing entry is edited, and the account that must result.
struct CounterCase {
    const char* name;
    const char* tob;
    const char* kode;
    bool branchOwnOffice;
    bool editing;
    const char* expected;
};

class CounterAccountRule : public ::testing::TestWithParam<CounterCase> {};

TEST_P(CounterAccountRule, FollowsTobOfficeAndEntry)
{
    const CounterCase& c = GetParam();
    CounterAccountInput in;
    in.tob = QString::fromLatin1(c.tob);
    in.kode_trans = QString::fromLatin1(c.kode);
    in.branchOwnOffice = c.branchOwnOffice;
    in.editing = c.editing;
    // The four candidate accounts all differ, so the result tells which one was chosen. The spaces
    // around this one must be gone in the result, which is compared with "5010101".
    in.typed = QStringLiteral(" 5010101 ");
    in.codeAccount = QStringLiteral("1010199");
    in.kodePerkKasUtama = QStringLiteral("1010102");
    in.kodePerkKas = QStringLiteral("1010101");
    EXPECT_EQ(CounterAccount(in), QString::fromLatin1(c.expected));
}

// Tob O takes the typed account whatever the other fields say. Tob T takes the code's account at a
// branch's own office; otherwise code 100 or an edit gives kodePerkKasUtama, and a new entry with
// 103 gives kodePerkKas. GoogleTest needs the row names to be unique and free of spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Payables, CounterAccountRule,
    ::testing::Values(CounterCase{"namedByUser", "O", "101", false, false, "5010101"},
                      CounterCase{"namedByUserAtBranch", "O", "100", true, true, "5010101"},
                      CounterCase{"cashOfficeCode100Vault", "T", "100", false, false, "1010102"},
                      CounterCase{"cashOfficeOtherCodeTeller", "T", "103", false, false, "1010101"},
                      CounterCase{"cashOfficeEditVaultForEveryCode", "T", "103", false, true, "1010102"},
                      CounterCase{"branchOwnOfficeCodesAccount", "T", "100", true, false, "1010199"},
                      CounterCase{"branchOwnOfficeEditCodesAccount", "T", "103", true, true, "1010199"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PayableReference, TemplateDefaultAndYearFilter)
{
    EXPECT_EQ(ReferenceTemplate(QString()), QStringLiteral("###.[999999]"));
    EXPECT_EQ(ReferenceTemplate(QStringLiteral("  ")), QStringLiteral("###.[999999]"));
    EXPECT_EQ(ReferenceTemplate(QStringLiteral("###/MMM/YYY/[9999]")), QStringLiteral("###/MMM/YYY/[9999]"));
    // YYY in the template makes the numbering yearly; the template below has no YYY and does not.
    EXPECT_TRUE(ReferenceByYear(QStringLiteral("###/MMM/YYY/[9999]")));
    EXPECT_FALSE(ReferenceByYear(QStringLiteral("###/***/[9999]")));
    EXPECT_EQ(ReferenceTokens(), (QStringList{QStringLiteral("###"), QStringLiteral("!!!"), QStringLiteral("***"),
                                              QStringLiteral("MMM"), QStringLiteral("YYY")}));
}

TEST(PayableSearch, BlankOrSixCharactersSearch)
{
    EXPECT_TRUE(SearchTextSearches(QString()));
    EXPECT_TRUE(SearchTextSearches(QStringLiteral("   ")));
    // Length counts after trimming: " 00205 " has seven characters but only five remain, so it
    // does not search, while "002/05" has six and does. Blank text searches too.
    EXPECT_FALSE(SearchTextSearches(QStringLiteral("00205")));
    EXPECT_FALSE(SearchTextSearches(QStringLiteral(" 00205 ")));
    EXPECT_TRUE(SearchTextSearches(QStringLiteral("002/05")));
}

}  // namespace
