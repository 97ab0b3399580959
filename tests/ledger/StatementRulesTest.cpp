// Goal: the daily statements' engine gives the hand-worked figures of a small
// chart: the path a print starts from, the closing-journal rule, openings
// rebuilt from a stored balance, headers equal to the sums of their
// children, the current-year result in the profit or the loss account, the
// inter-office elimination and the profit-and-loss summary lines.
#include "ledger/rules/StatementRules.h"

#include <gtest/gtest.h>

using namespace ledger::statement;

namespace {

// Amounts are written as decimal text, so cases such as 75.01 never pass through binary floating
// point.
Amount A(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }

// A chart of 22 accounts: assets 1 (cash 101, inter-office 112 > 11201),
// liabilities 2 (deposits 201, inter-office 212 > 21201), equity 3 (result
// 3104 > 310421 profit, 310422 loss), income 4 (401, inter-office 402 >
// 40202), expense 5 (501, 502 > 50204), tax 6 (601).
QVector<ChartAccount> smallChart()
{
    // The tree is given twice, by code and parent code and by id and idParent, and the two must
    // agree when a row is added. A top account has level 0 and idParent 0, an id no account uses.
    // G marks a header and D a detail account that carries postings.
    struct Row { const char* code; const char* parent; const char* type; int level; int id; int idParent; const char* gd; };
    const Row rows[] = {
        {"1", "", "HARTA", 0, 1, 0, "G"},           {"101", "1", "HARTA", 1, 2, 1, "D"},
        {"112", "1", "HARTA", 1, 3, 1, "G"},        {"11201", "112", "HARTA", 2, 4, 3, "D"},
        {"2", "", "KEWAJIBAN", 0, 5, 0, "G"},       {"201", "2", "KEWAJIBAN", 1, 6, 5, "D"},
        {"212", "2", "KEWAJIBAN", 1, 7, 5, "G"},    {"21201", "212", "KEWAJIBAN", 2, 8, 7, "D"},
        {"3", "", "MODAL", 0, 9, 0, "G"},           {"3104", "3", "LABA RUGI", 1, 10, 9, "G"},
        {"310421", "3104", "LABA RUGI", 2, 11, 10, "D"}, {"310422", "3104", "LABA RUGI", 2, 12, 10, "D"},
        {"4", "", "PENDAPATAN", 0, 13, 0, "G"},     {"401", "4", "PENDAPATAN", 1, 14, 13, "D"},
        {"402", "4", "PENDAPATAN", 1, 15, 13, "G"}, {"40202", "402", "PENDAPATAN", 2, 16, 15, "D"},
        {"5", "", "BIAYA", 0, 17, 0, "G"},          {"501", "5", "BIAYA", 1, 18, 17, "D"},
        {"502", "5", "BIAYA", 1, 19, 17, "G"},      {"50204", "502", "BIAYA", 2, 20, 19, "D"},
        {"6", "", "PAJAK", 0, 21, 0, "G"},          {"601", "6", "PAJAK", 1, 22, 21, "D"},
    };
    QVector<ChartAccount> chart;
    for (const Row& r : rows) {
        ChartAccount a;
        a.kode_perk = QString::fromLatin1(r.code);
        a.nama_perk = QStringLiteral("AKUN ") + a.kode_perk;
        a.kode_induk = QString::fromLatin1(r.parent);
        a.type_perk = QString::fromLatin1(r.type);
        a.level_perk = r.level;
        a.id_perk = r.id;
        a.id_induk = r.idParent;
        a.g_or_d = QString::fromLatin1(r.gd);
        const QString t = a.type_perk;
        // Sets the side on which an account grows. Assets, expenses and tax grow by debits;
        // liabilities, equity, the result accounts and income by credits. The sign of the figures
        // computed from the sums follows from this.
        a.d_or_k = t == u"HARTA" || t == u"BIAYA" || t == u"PAJAK" ? QStringLiteral("D") : QStringLiteral("K");
        chart << a;
    }
    return chart;
}

// Fills the movements before the period and leaves the rest at zero. Tests add period amounts
// afterwards.
AccountSums before(const char* debit, const char* credit)
{
    AccountSums s;
    s.beforeDebit = A(debit);
    s.beforeCredit = A(credit);
    return s;
}

// Before the period: cash 1,000 in from deposits 800, income 300, expense
// 100. In the period: income 200 and deposits 100 in cash, expense 50 and
// tax 30 paid in cash. Worked: cash 1,000 -> 1,220; deposits 800 -> 900;
// income 300 -> 500; expense 100 -> 150; tax 0 -> 30; result R0 = 200,
// R1 = 500 - 150 - 30 = 320.
Input workedInput(Kind kind)
{
    // Sums are keyed by account code, and accounts without an entry count as zero. The postings
    // balance as double entry: 1,100 on each side before the period, 380 on each side within it.
    // Whoever changes one amount has to change its counterpart if the balance sheet is to balance.
    Input in;
    in.kind = kind;
    in.chart = smallChart();
    in.sums[QStringLiteral("101")] = before("1000", "0");
    in.sums[QStringLiteral("101")].periodDebit = A("300");
    in.sums[QStringLiteral("101")].periodCredit = A("80");
    in.sums[QStringLiteral("201")] = before("0", "800");
    in.sums[QStringLiteral("201")].periodCredit = A("100");
    in.sums[QStringLiteral("401")] = before("0", "300");
    in.sums[QStringLiteral("401")].periodCredit = A("200");
    in.sums[QStringLiteral("501")] = before("100", "0");
    in.sums[QStringLiteral("501")].periodDebit = A("50");
    in.sums[QStringLiteral("601")].periodDebit = A("30");
    return in;
}

// Returns a reference into the result's rows, valid while that Result lives. An unknown code fails
// the test but lets it go on with zero figures.
const Figures& figuresOf(const Result& r, const char* code)
{
    for (const WorkRow& row : r.rows)
        if (row.account.kode_perk == QString::fromLatin1(code))
            return row.figures;
    // Static, so that the reference returned for an unknown code does not dangle.
    static const Figures none;
    ADD_FAILURE() << "no row " << code;
    return none;
}

// The order is opening, debit, credit, closing.
Figures F(const char* o, const char* d, const char* c, const char* cl) { return Figures{A(o), A(d), A(c), A(cl)}; }

}  // namespace

// ---- where a print starts from ------------------------------------------

struct PathCase {
    // The two dates are the latest stored balances found up to the end date and up to the end of
    // the month before. An invalid date stands for nothing stored. The expected base is the date
    // whose balance is used, and stays invalid for the full journal.
    const char* name;
    bool allowed;
    QDate upToEnd, beforeMonth;
    Path path;
    QDate base;
};

class StatementPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(StatementPath, FollowsTheStoredDates)
{
    const PathCase& c = GetParam();
    // The end date is fixed at 31 March 2024, so the previous month ends on 29 February, a leap
    // day.
    const PathChoice p = choosePath(c.allowed, c.upToEnd, c.beforeMonth, QDate(2024, 3, 31));
    EXPECT_EQ(p.path, c.path);
    EXPECT_EQ(p.base, c.base);
}

// A snapshot is used only on an exact date match: a balance stored on 31 January is too old and
// leads to the full journal. When both dates match, the end date wins over the month end. The case
// names become test names, so they are limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Statement, StatementPath,
    ::testing::Values(
        PathCase{"notAllowed_fullJournal", false, QDate(2024, 3, 31), QDate(2024, 2, 29), Path::FullJournal, {}},
        PathCase{"storedAtEndDate_dateSnapshot", true, QDate(2024, 3, 31), QDate(2024, 2, 29), Path::DateSnapshot,
                 QDate(2024, 3, 31)},
        PathCase{"storedAtPreviousMonthEnd_monthSnapshot", true, QDate(2024, 2, 29), QDate(2024, 2, 29),
                 Path::MonthSnapshot, QDate(2024, 2, 29)},
        PathCase{"storedTwoMonthsBack_fullJournal", true, QDate(2024, 1, 31), QDate(2024, 1, 31), Path::FullJournal, {}},
        PathCase{"nothingStored_fullJournal", true, {}, {}, Path::FullJournal, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StatementRules, ClosingJournalCountsOnlyInsideThePeriodBeforeTheEnd)
{
    const QDate end(2024, 12, 31);
    // No closing journal at all, passed as a count of 0 with an invalid date.
    EXPECT_FALSE(closingJournalsAreMovements(0, QDate(), end));
    EXPECT_FALSE(closingJournalsAreMovements(1, end, end));              // on the end date: left out
    EXPECT_TRUE(closingJournalsAreMovements(2, QDate(2024, 12, 15), end));  // before it: a movement
}

TEST(StatementRules, OpeningIsTheBalanceBeforeTheStartWhateverTheBase)
{
    // Cash 1,220 stored at the end date; the period's lines 300 in and 80
    // out are taken back: opening 1,000. Stored at the previous month end
    // 900 with 100 in before the start: opening 1,000 as well.
    AccountSums atEnd;
    // The base is the end date itself, so the lines to take back are the period's own, and the
    // back and period amounts are equal: 1,220 - (300 - 80) = 1,000.
    atEnd.stored = A("1220");
    atEnd.backDebit = A("300");
    atEnd.backCredit = A("80");
    atEnd.periodDebit = A("300");
    atEnd.periodCredit = A("80");
    EXPECT_EQ(detailFigures(QStringLiteral("D"), atEnd), F("1000", "300", "80", "1220"));
    AccountSums monthBefore;
    // With an earlier base, movements between it and the start are added: 900 + 100 = 1,000. The
    // closing follows from the opening, 1,000 + 300 - 80 = 1,220.
    monthBefore.stored = A("900");
    monthBefore.beforeDebit = A("100");
    monthBefore.periodDebit = A("300");
    monthBefore.periodCredit = A("80");
    EXPECT_EQ(detailFigures(QStringLiteral("D"), monthBefore), F("1000", "300", "80", "1220"));
    // A credit-side account: credit minus debit.
    AccountSums deposits = before("0", "800");
    // Nothing is stored here, so the opening comes from the earlier movements alone, 800 - 0. The
    // credit of 100 raises it to 900.
    deposits.periodCredit = A("100");
    EXPECT_EQ(detailFigures(QStringLiteral("K"), deposits), F("800", "0", "100", "900"));
}

// ---- the balance sheet ------------------------------------------------

TEST(StatementRules, BalanceSheetBalancesWithTheResultInTheProfitAccount)
{
    const Result r = compute(workedInput(Kind::BalanceSheet));
    EXPECT_EQ(figuresOf(r, "101"), F("1000", "300", "80", "1220"));
    // No posting exists on this account in the input; the figures are derived from income, expense
    // and tax. The rise of 120 goes to the credit column.
    EXPECT_EQ(figuresOf(r, "310421"), F("200", "0", "120", "320"));  // R0 200, R1 320, d 120
    EXPECT_EQ(figuresOf(r, "310422"), Figures());
    EXPECT_EQ(figuresOf(r, "1").closing, A("1220"));
    // Liabilities of 900 and equity of 320 equal the assets of 1,220.
    EXPECT_EQ(figuresOf(r, "2").closing + figuresOf(r, "3").closing, A("1220"));
    // Every header is the plain sum of its direct children.
    for (const WorkRow& parent : r.rows) {
        // The sums are worked out again from the id links, separately from the engine. Detail
        // accounts have no children and are skipped, as they would otherwise be compared with
        // zero.
        Figures sum;
        bool hasChildren = false;
        for (const WorkRow& child : r.rows)
            if (child.account.id_induk == parent.account.id_perk) {
                sum += child.figures;
                hasChildren = true;
            }
        if (hasChildren)
            EXPECT_EQ(parent.figures, sum) << parent.account.kode_perk.toStdString();
    }
    // The rows keep the order of the chart, so index 1 is account 101, at level 1.
    EXPECT_EQ(r.rows[1].nama_perk, QStringLiteral("  AKUN 101"));  // two spaces a level
}

TEST(StatementRules, LossGoesToTheLossAccountAndZeroResultWritesNeither)
{
    Input loss = workedInput(Kind::BalanceSheet);
    loss.sums[QStringLiteral("501")].periodDebit = A("600");  // R1 = 500 - 700 - 30 = -230, d = -430
    // 600 for the expense and 30 for the tax, so that cash still matches the other postings.
    loss.sums[QStringLiteral("101")].periodCredit = A("630");
    const Result lr = compute(loss);
    // The closing result decides the account: it is negative, so the opening profit of 200 moves
    // to the loss account too. The fall of 430 is a debit, and 200 - 430 = -230.
    EXPECT_EQ(figuresOf(lr, "310422"), F("200", "430", "0", "-230"));
    EXPECT_EQ(figuresOf(lr, "310421"), Figures());

    Input zero = workedInput(Kind::BalanceSheet);
    zero.sums[QStringLiteral("501")].periodDebit = A("370");  // R1 = 500 - 470 - 30 = 0
    // A journal amount already on the profit account stays as it is.
    zero.sums[QStringLiteral("310421")] = before("0", "5");
    const Result zr = compute(zero);
    // The opening result is 200, but a closing result of zero writes nothing at all, so the posted
    // 5 is neither raised nor replaced.
    EXPECT_EQ(figuresOf(zr, "310421"), F("5", "0", "0", "5"));
    EXPECT_EQ(figuresOf(zr, "310422"), Figures());
}

TEST(StatementRules, ClosingJournalsAsMovementsLeaveTheResultAccountsAsPosted)
{
    Input in = workedInput(Kind::BalanceSheet);
    // With this flag the computed result is not placed in the account: the 200 and 120 of the
    // worked input do not appear, and the posted 7 stands alone.
    in.closingJournalsAreMovements = true;
    in.sums[QStringLiteral("310421")] = before("0", "7");
    EXPECT_EQ(figuresOf(compute(in), "310421"), F("7", "0", "0", "7"));
}

// The two amounts are the closing balances of 11201 on the asset side and 21201 on the liability
// side. Elimination needs a consolidated statement and equal totals.
struct EliminationCase {
    const char* name;
    bool consolidated;
    const char* aka;  // closing of the one inter-office asset account
    const char* akp;
    bool eliminated;
};

class InterOfficeElimination : public ::testing::TestWithParam<EliminationCase> {};

TEST_P(InterOfficeElimination, TakesEqualTotalsOutOfTheTopAccounts)
{
    const EliminationCase& c = GetParam();
    Input in = workedInput(Kind::BalanceSheet);
    in.consolidated = c.consolidated;
    // The inter-office accounts carry an opening (stored or from the journal)
    // and a movement: both belong in the totals.
    in.sums[QStringLiteral("11201")] = before("40", "0");
    // The movement is the wanted closing less the opening of 40: for 75.00 it is 35.00.
    in.sums[QStringLiteral("11201")].periodDebit = A(c.aka) - A("40");
    in.sums[QStringLiteral("21201")] = before("0", "40");
    in.sums[QStringLiteral("21201")].periodCredit = A(c.akp) - A("40");
    const Result r = compute(in);
    EXPECT_EQ(r.interOffice.first.opening, A("40"));
    EXPECT_EQ(r.interOffice.first.closing, A(c.aka));
    EXPECT_EQ(r.eliminated, c.eliminated);
    const Amount assets = A("1220") + A(c.aka);
    // When kept, the inter-office balance stays in the header: 1,220 + 75 = 1,295 for assets and
    // 900 + 75 = 975 for liabilities.
    EXPECT_EQ(figuresOf(r, "1").closing, c.eliminated ? A("1220") : assets);
    EXPECT_EQ(figuresOf(r, "2").closing, c.eliminated ? A("900") : A("900") + A(c.akp));
    // The balance sheet reports the header codes of the inter-office groups, while the profit and
    // loss below reports the detail codes 40202 and 50204.
    EXPECT_EQ(r.eliminatedCodes, c.eliminated ? (QStringList{"112", "212"}) : QStringList());
}

// Totals are compared after rounding to cents: 75.0010 and 75.0040 both become 75.00 and are
// eliminated, while 75.01 is not. Even then the headers must come back to exactly 1,220 and 900,
// with no fraction left behind.
INSTANTIATE_TEST_SUITE_P(
    Statement, InterOfficeElimination,
    ::testing::Values(EliminationCase{"equal_eliminated", true, "75.00", "75.00", true},
                      EliminationCase{"oneCentApart_kept", true, "75.00", "75.01", false},
                      EliminationCase{"equalFractionsRoundedAlike_eliminated", true, "75.0010", "75.0040", true},
                      EliminationCase{"branchPrint_neverEliminated", false, "75.00", "75.00", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StatementRules, EliminationFollowsTheParentSettings)
{
    Input in = workedInput(Kind::BalanceSheet);
    in.consolidated = true;
    // The settings name the parents whose children are totalled, so the inter-office accounts are
    // not tied to 112 and 212.
    in.settings.akaParent = QStringLiteral("1");  // a chart whose inter-office accounts sit elsewhere
    in.settings.akpParent = QStringLiteral("2");
    // Now 101 and 201 are the "inter-office" children: 1,220 against 900, kept.
    const Result r = compute(in);
    EXPECT_EQ(r.interOffice.first.closing, A("1220"));
    EXPECT_EQ(r.interOffice.second.closing, A("900"));
    EXPECT_FALSE(r.eliminated);
}

// ---- the profit and loss ----------------------------------------------

TEST(StatementRules, ProfitAndLossSummaryRowsAndParameters)
{
    const Result r = compute(workedInput(Kind::ProfitLoss));
    // I: 300, 0, 200, 500; E: 100, 50, 0, 150; T: 0, 30, 0, 30.
    // B0 200, B1 350, dB 150; A0 200, A1 320, dA = 150 - 30 + 0 = 120.
    ASSERT_GE(r.rows.size(), 3);
    // The last three rows are appended to the chart's: the result before tax, the tax, and the
    // result after tax. They are reached from the end, so the size of the chart does not matter.
    const WorkRow& before = r.rows[r.rows.size() - 3];
    EXPECT_EQ(before.account.kode_perk, QStringLiteral("9991"));
    EXPECT_EQ(before.account.nama_perk, QStringLiteral("LABA SEBELUM PAJAK"));
    EXPECT_EQ(before.account.g_or_d, QStringLiteral("K"));
    EXPECT_EQ(before.figures, F("200", "0", "150", "350"));
    // Tax stands as a positive 30 in the credit column but closes at -30, because it lowers the
    // result: 350 - 30 = 320.
    EXPECT_EQ(r.rows[r.rows.size() - 2].figures, F("0", "0", "30", "-30"));
    EXPECT_EQ(r.rows.back().figures, F("200", "0", "120", "320"));
    // The profit and loss leaves balance-sheet accounts at zero.
    EXPECT_EQ(figuresOf(r, "101"), Figures());

    // The parameters are built from those last rows, five texts for each. A rise that the row
    // holds as credit is given under the Debet name, as with the 150.00 before tax.
    const auto p = summaryParameters(summaryOf(r.rows));
    const QHash<QString, QString> expected{
        {"cSaldoAwalSebelumPajak", "200.00"},  {"cSaldoDebetSebelumPajak", "150.00"},
        {"cSaldoKreditSebelumPajak", "0.00"},  {"cMutasiSebelumPajak", "150.00"},
        {"cSaldoAkhirSebelumPajak", "350.00"}, {"cSaldoAwalPajak", "0.00"},
        {"cSaldoDebetPajak", "-30.00"},        {"cSaldoKreditPajak", "0.00"},
        {"cMutasiPajak", "-30.00"},            {"cSaldoAkhirPajak", "-30.00"},
        {"cSaldoAwalSetelahPajak", "200.00"},  {"cSaldoDebetSetelahPajak", "120.00"},
        {"cSaldoKreditSetelahPajak", "0.00"},  {"cMutasiSetelahPajak", "120.00"},
        {"cSaldoAkhirSetelahPajak", "320.00"},
    };
    // Comparing the whole hash also catches a missing or an additional name.
    EXPECT_EQ(p, expected);
}

TEST(StatementRules, FallingProfitShowsANegativeDebit)
{
    Input in = workedInput(Kind::ProfitLoss);
    in.sums[QStringLiteral("501")].periodDebit = A("1350");  // E1 = 1,450: B1 = -950, dB = -1,150
    const Result r = compute(in);
    // The fall stays in the debit column with its minus sign, and the row adds up as 200 - 1,150 =
    // -950.
    EXPECT_EQ(r.rows[r.rows.size() - 3].figures, F("200", "-1150", "0", "-950"));
    const auto p = summaryParameters(summaryOf(r.rows));
    EXPECT_EQ(p.value("cSaldoDebetSebelumPajak"), QStringLiteral("0.00"));
    // For the parameters the fall turns into a positive amount under the Kredit name, with a comma
    // between thousands.
    EXPECT_EQ(p.value("cSaldoKreditSebelumPajak"), QStringLiteral("1,150.00"));
}

TEST(StatementRules, ProfitAndLossEliminatesEqualInterOfficeIncomeAndExpense)
{
    Input in = workedInput(Kind::ProfitLoss);
    in.consolidated = true;
    // Matching movements of 60 on both sides, without openings, so the totals are equal and can be
    // eliminated.
    in.sums[QStringLiteral("40202")].periodCredit = A("60");
    in.sums[QStringLiteral("50204")].periodDebit = A("60");
    const Result r = compute(in);
    EXPECT_TRUE(r.eliminated);
    EXPECT_EQ(r.eliminatedCodes, (QStringList{"40202", "50204"}));
    // 402 and 4 lose the inter-office income, 502 and 5 the expense: the
    // statement reads as without them.
    EXPECT_EQ(figuresOf(r, "402"), Figures());
    // Without the elimination the period's credit would be 260 and the closing 560.
    EXPECT_EQ(figuresOf(r, "4"), F("300", "0", "200", "500"));
    EXPECT_EQ(figuresOf(r, "5"), F("100", "50", "0", "150"));

    // One cent apart, so nothing is taken out and the 60 stays in the income: 500 + 60 = 560.
    in.sums[QStringLiteral("50204")].periodDebit = A("59.99");
    const Result kept = compute(in);
    EXPECT_FALSE(kept.eliminated);
    EXPECT_EQ(figuresOf(kept, "4").closing, A("560"));
}

TEST(StatementRules, ListingWhereLeavesOutZeroLinesAndEliminatedAccounts)
{
    // Quoting is handed in as a function, so the condition can be built and tested without a
    // database connection.
    const Quote q = [](const QString& v) { return u'\'' + v + u'\''; };
    // Levels 1 to 2, zero lines left out, two eliminated codes. The codes are excluded both as
    // account and as parent, so 11201 disappears together with 112. Accounts further down would
    // not be matched by these two conditions.
    const QString w = listingWhere(Kind::BalanceSheet, 1, 2, false, {"112", "212"}, q);
    EXPECT_TRUE(w.contains(QStringLiteral("perkiraan.LEVEL_PERK>=1 AND perkiraan.LEVEL_PERK<=2")));
    EXPECT_TRUE(w.contains(QStringLiteral("(saldo_akhir1<>0 OR saldo_akhir4<>0)")));
    EXPECT_TRUE(w.contains(QStringLiteral("perkiraan.kode_perk not in ('112','212') AND perkiraan.kode_induk not in ('112','212')")));
    // Asking for zero lines drops the amount condition, and the statement kind limits the account
    // types: income belongs to the profit and loss, assets do not.
    const QString all = listingWhere(Kind::ProfitLoss, 0, 9, true, {}, q);
    EXPECT_FALSE(all.contains(QStringLiteral("saldo_akhir1<>0")));
    EXPECT_TRUE(all.contains(QStringLiteral("PENDAPATAN")));
    EXPECT_FALSE(all.contains(QStringLiteral("HARTA")));
}
