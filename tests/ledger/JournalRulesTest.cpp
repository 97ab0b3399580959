// Goal: the journal's rules decide as a bookkeeper would: a journal balances
// only when its debits equal its credits to the cent (opening balances
// excepted), a new line proposes what balances the journal on the pending
// side, a line keeps one side, the account rules refuse in their order, a
// mirror journal cancels the original per account, and the chart's tree
// hangs every account under its parent. Method: tables of hand-worked cases.
#include "ledger/rules/ChartRules.h"
#include "ledger/rules/JournalRules.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>
#include <map>

using namespace ledger::rules;

namespace {

Amount amt(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }

JournalLine line(qint64 id, const char* code, const char* debet, const char* kredit)
{
    return {id, QString::fromLatin1(code), QString(), amt(debet), amt(kredit), QString()};
}

struct BalanceCase {
    const char* name;
    const char* kode_jurnal;
    std::vector<JournalLine> lines;
    std::optional<QString> refusal;
};

class JournalBalance : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(JournalBalance, RefusesWhatDoesNotBalanceToTheCent)
{
    const BalanceCase& c = GetParam();
    EXPECT_EQ(CheckJournalBalance(QString::fromLatin1(c.kode_jurnal), c.lines), c.refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Journal, JournalBalance,
    ::testing::Values(
        BalanceCase{"equalTotals", "JU", {line(1, "101", "1500000.50", "0"), line(2, "201", "0", "1500000.50")}, {}},
        BalanceCase{"oneCentShort", "JU", {line(1, "101", "100.01", "0"), line(2, "201", "0", "100.00")},
                    UnbalancedMessage},
        // Three lines whose doubles would not add up exactly: 0.1 + 0.2 against 0.3.
        BalanceCase{"centsThatFloatsLose", "KK",
                    {line(1, "501", "0.10", "0"), line(2, "502", "0.20", "0"), line(3, "101", "0", "0.30")}, {}},
        BalanceCase{"noLines", "JU", {}, NoLinesMessage},
        BalanceCase{"noLinesEvenForOpeningBalances", "SA", {}, NoLinesMessage},
        BalanceCase{"openingBalanceOneSided", "SA", {line(1, "101", "1000", "0")}, {}},
        BalanceCase{"zeroTotalsBalance", "JU", {line(1, "101", "0", "0")}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JournalEntry, NewLineGetsTheDifferenceOnThePendingSide)
{
    const std::vector<JournalLine> lines{line(1, "101", "250000", "0"), line(2, "201", "0", "100000")};
    const JournalTotals t = SumLines(lines);
    EXPECT_EQ(t.difference(), amt("150000"));
    EXPECT_EQ(PendingSideAfterLine(t), Side::Kredit);

    JournalLine next = line(3, "202", "0", "0");
    ProposeBalancingAmount(next, t, PendingSideAfterLine(t));
    EXPECT_EQ(next.kredit, amt("150000"));
    EXPECT_TRUE(next.debet.isZero());

    // Credits ahead (or equal): the next line is a debit.
    EXPECT_EQ(PendingSideAfterLine({amt("10"), amt("25")}), Side::Debet);
    EXPECT_EQ(PendingSideAfterLine({amt("10"), amt("10")}), Side::Debet);
}

TEST(JournalEntry, LeavingAnAmountCellKeepsOneSide)
{
    JournalLine l = line(1, "101", "500", "700");
    KeepOneSide(l, Side::Kredit);
    EXPECT_TRUE(l.debet.isZero());
    EXPECT_EQ(l.kredit, amt("700"));

    // Leaving a cell that holds 0 clears nothing.
    l = line(1, "101", "500", "0");
    KeepOneSide(l, Side::Kredit);
    EXPECT_EQ(l.debet, amt("500"));
}

struct AccountCase {
    const char* name;
    const char* code;
    AccountFacts facts;
    AccountRuleSettings settings;
    const char* refusal;  // nullptr: accepted
};

class LineAccount : public ::testing::TestWithParam<AccountCase> {};

TEST_P(LineAccount, RefusedByTheFirstRuleBroken)
{
    const AccountCase& c = GetParam();
    const auto refusal = CheckLineAccount(QString::fromLatin1(c.code), c.facts, c.settings);
    if (c.refusal)
        EXPECT_EQ(refusal, QString::fromLatin1(c.refusal));
    else
        EXPECT_EQ(refusal, std::nullopt);
}

const AccountRuleSettings kStrict{false, true, true, QStringLiteral("105")};

INSTANTIATE_TEST_SUITE_P(
    Journal, LineAccount,
    ::testing::Values(
        AccountCase{"detailAccount", "1010101", {true, "D", false}, kStrict, nullptr},
        AccountCase{"notInChart", "999", {false, "", false}, kStrict, "Kode Perkiraan tersebut tidak ada...!"},
        AccountCase{"blankPick", "", {false, "", false}, {true, false, false, "105"},
                    "Kode Perkiraan tersebut masih kosong...!"},
        // Reserved comes before general: a reserved header account names the reservation.
        AccountCase{"reservedGeneral", "101", {true, "G", true}, kStrict,
                    "Maaf, anda tidak boleh memilih perkiraan yang digunakan pada modul system...!"},
        AccountCase{"reservedButPrivileged", "1010101", {true, "D", true}, {false, false, true, "105"}, nullptr},
        AccountCase{"general", "101", {true, "G", false}, kStrict, "Anda tidak dapat memilih kode perkiraan induk...!"},
        AccountCase{"interbankPlacement", "1050101", {true, "D", false}, kStrict,
                    "Anda tidak dapat memilih kode perkiraan ABA, Silahkan gunakan modul ABA...!"},
        AccountCase{"interbankWithoutTheModule", "1050101", {true, "D", false}, {false, true, false, "105"}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MirrorJournal, CancelsEveryAccountInReverseLineOrder)
{
    const std::vector<JournalLine> original{line(11, "101", "300.25", "0"), line(12, "501", "199.75", "0"),
                                            line(13, "201", "0", "500")};
    const std::vector<JournalLine> mirror = MirrorLines(original);
    ASSERT_EQ(mirror.size(), 3u);
    EXPECT_EQ(mirror[0].kode_perk, QStringLiteral("201"));
    EXPECT_EQ(mirror[0].debet, amt("500"));
    EXPECT_EQ(mirror[2].kode_perk, QStringLiteral("101"));
    EXPECT_EQ(mirror[2].kredit, amt("300.25"));

    std::map<QString, Amount> net;
    for (const auto* side : {&original, &mirror})
        for (const JournalLine& l : *side)
            net[l.kode_perk] += l.debet - l.kredit;
    for (const auto& [account, amount] : net)
        EXPECT_TRUE(amount.isZero()) << account.toStdString();
    EXPECT_TRUE(SumLines(mirror).balanced());
}

// Pairs of codes as the server's comparison of account codes takes them:
// case, accents and trailing blanks do not count, anything else does.
TEST(AccountCode, OneKeyExactlyWhereTheServerSeesOneAccount)
{
    struct Case {
        const char16_t* a;
        const char16_t* b;
        bool same;
    };
    const Case cases[] = {
        {u"ha01 ", u"HA01", true},   {u"hÁ01", u"HA01", true},   {u"HÄ01  ", u"ha01", true}, {u"ß01", u"S01", true},
        {u"ø1", u"Ø1", true},        {u"ß01", u"SS01", false},   {u" HA01", u"HA01", false}, {u"HA01\t", u"HA01", false},
        {u"Ø1", u"O1", false},       {u"HA01", u"HA02", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AccountCodeKey(QString::fromUtf16(c.a)) == AccountCodeKey(QString::fromUtf16(c.b)), c.same)
            << QString::fromUtf16(c.a).toStdString() << " / " << QString::fromUtf16(c.b).toStdString();
}

TEST(Cancellation, TenEarlierRecordsAreTheLimit)
{
    EXPECT_FALSE(CancellationLimitReached(0));
    EXPECT_FALSE(CancellationLimitReached(10));
    EXPECT_TRUE(CancellationLimitReached(11));
}

TEST(ValidationText, OneLinePerJournalLineAndTheClosingLine)
{
    JournalLine debit = line(1, "101", "1250000.50", "0");
    debit.nama_perk = QStringLiteral("KAS TELLER");
    JournalLine credit = line(2, "201", "0", "999.49");
    credit.nama_perk = QStringLiteral("TABUNGAN");
    EXPECT_EQ(ValidationLine(debit), QStringLiteral("D...KAS TELLER 1,250,001\r\n"));
    EXPECT_EQ(ValidationLine(credit), QStringLiteral("K...TABUNGAN 999\r\n"));
    EXPECT_EQ(ValidationClosingLine(QStringLiteral("Biaya ATK"), QDateTime(QDate(2024, 3, 5), QTime(14, 3, 9)),
                                    QStringLiteral("akt1")),
              QStringLiteral("Biaya ATK, 05-03-2024 14:03:09, akt1\r\n"));
}

struct TreeCase {
    const char* name;
    std::vector<int> levels;
    std::vector<int> parents;
};

class ChartTree : public ::testing::TestWithParam<TreeCase> {};

TEST_P(ChartTree, EveryAccountHangsUnderItsParent)
{
    EXPECT_EQ(TreeParents(GetParam().levels), GetParam().parents);
}

INSTANTIATE_TEST_SUITE_P(
    Chart, ChartTree,
    ::testing::Values(TreeCase{"wellFormed", {0, 1, 2, 2, 1, 0, 1}, {-1, 0, 1, 1, 0, -1, 5}},
                      // A level-1 account right after a level-0 one hangs under it.
                      TreeCase{"levelOneUnderRoot", {0, 1}, {-1, 0}},
                      // A deeper account whose parent level was closed by a
                      // later root does not hang under a stale node.
                      TreeCase{"closedBranch", {0, 1, 0, 2}, {-1, 0, -1, -1}},
                      TreeCase{"firstAccountNotTopLevel", {2, 0, 1}, {-1, -1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
