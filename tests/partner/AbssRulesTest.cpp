// Goal: the programme's state moves and the buyer's file format, worked by
// hand from the buyer's format description (space quoting, value forms, CR LF).

#include "loan/rules/EarlyTermination.h"
#include "partner/rules/AbssRules.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace partner::rules;

namespace {

// One row of the move table: a move, the state the loan is in before it, and whether the move may
// start there. The name becomes the test's suffix, so it must be unique in the table and hold only
// letters, digits and underscores, as GoogleTest requires.
struct MoveCase {
    const char* name;
    AbssMove move;
    // The state as its stored number; the rows below use 0 for none, 1 bought, 2 sent, 3 selected
    // and 4 rejected.
    int from;
    bool allowed;
};

class AbssMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(AbssMoves, AllowedOnlyFromItsStates)
{
    const MoveCase& c = GetParam();
    EXPECT_EQ(AbssMoveAllowed(c.move, c.from), c.allowed);
    // The guard text is checked against the same expectation, so the two forms of the rule cannot
    // drift apart. It holds its states as digits with no separator: for Return, "32" contains "3"
    // and "2" but not "1". This search works only while every state is a single digit.
    EXPECT_EQ(AbssMoveFrom(c.move).contains(QString::number(c.from)), c.allowed);
}

// Return ends in 0, which Select accepts, so a returned loan can be chosen again; Reject ends in
// 4, which Select refuses. Reject itself starts from a sold loan and from one that was never in
// the programme.
INSTANTIATE_TEST_SUITE_P(Abss, AbssMoves,
                         ::testing::Values(MoveCase{"select_from_none", AbssMove::Select, 0, true},
                                           MoveCase{"select_twice", AbssMove::Select, 3, false},
                                           MoveCase{"select_sold", AbssMove::Select, 1, false},
                                           MoveCase{"select_rejected", AbssMove::Select, 4, false},
                                           MoveCase{"send_selected", AbssMove::Send, 3, true},
                                           MoveCase{"send_sent", AbssMove::Send, 2, false},
                                           MoveCase{"return_selected", AbssMove::Return, 3, true},
                                           MoveCase{"return_sent", AbssMove::Return, 2, true},
                                           MoveCase{"return_sold", AbssMove::Return, 1, false},
                                           MoveCase{"return_none", AbssMove::Return, 0, false},
                                           MoveCase{"transfer_sent", AbssMove::Transfer, 2, true},
                                           MoveCase{"transfer_selected", AbssMove::Transfer, 3, false},
                                           MoveCase{"transfer_twice", AbssMove::Transfer, 1, false},
                                           MoveCase{"reject_sold", AbssMove::Reject, 1, true},
                                           MoveCase{"reject_none", AbssMove::Reject, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The parameterised cases run under the suite name Abss/AbssMoves, so this plain test stays apart
// from them although it shares their class's name.
TEST(AbssMoves, TargetsAndGuardText)
{
    EXPECT_EQ(AbssMoveTarget(AbssMove::Select), AbssState::Selected);
    EXPECT_EQ(AbssMoveTarget(AbssMove::Send), AbssState::Sent);
    EXPECT_EQ(AbssMoveTarget(AbssMove::Return), AbssState::None);
    EXPECT_EQ(AbssMoveTarget(AbssMove::Transfer), AbssState::Bought);
    EXPECT_EQ(AbssMoveTarget(AbssMove::Reject), AbssState::Rejected);
    // The comparison pins the order of the digits too: "23" would name the same two states and
    // still fail here.
    EXPECT_EQ(AbssMoveFrom(AbssMove::Return), QStringLiteral("32"));
    EXPECT_EQ(AbssMoveFrom(AbssMove::Transfer), QStringLiteral("2"));
}

// The account is the reference less the prefix, whatever its length: the
// right-most 14 characters would cut a longer account and pad a shorter one
// with the prefix's digits.
TEST(AbssRefno, AccountIsTheReferenceLessThePrefix)
{
    EXPECT_EQ(AbssRefno(QStringLiteral("50606"), QStringLiteral("001-01-000001")), QStringLiteral("50606001-01-000001"));
    EXPECT_EQ(AbssAccountOfRefno(QStringLiteral("50606"), QStringLiteral("50606001-01-000001")), QStringLiteral("001-01-000001"));
    EXPECT_EQ(AbssAccountOfRefno(QStringLiteral("50606"), QStringLiteral("5060612345")), QStringLiteral("12345"));
    // A reference that does not begin with the prefix comes back whole; nothing is cut from it by
    // length.
    EXPECT_EQ(AbssAccountOfRefno(QStringLiteral("50606"), QStringLiteral("0010100000012345")), QStringLiteral("0010100000012345"));
}

// One value and the text expected for it in the file. The value is a QVariant because the same
// column kind must accept a native type and its text form, such as a QDate and "2026-01-26".
struct ValueCase {
    const char* name;
    QVariant value;
    SaleValueKind kind;
    const char* written;  // after quoting
};

class SaleFileValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(SaleFileValues, WrittenAsTheBuyerReadsThem)
{
    const ValueCase& c = GetParam();
    // The order matters: the value is first put into the form of its kind, and quoting then looks
    // at the finished text.
    EXPECT_EQ(SaleFileQuote(SaleFileValue(c.value, c.kind)), QString::fromUtf8(c.written));
}

// The quote character is the space itself: text holding a space, a pipe or a line break is wrapped
// in spaces and each space inside is doubled, while BUDI stays bare. Decimals lose trailing zeros,
// and 0.1 + 0.2, which a double holds as slightly more than 0.3, must come out as 0.3. A null is
// written as nothing, not as zero. The blob gives its length so that its bytes are taken exactly.
INSTANTIATE_TEST_SUITE_P(
    Abss, SaleFileValues,
    ::testing::Values(
        ValueCase{"threeWords", QStringLiteral("JL MAWAR 5"), SaleValueKind::Text, " JL  MAWAR  5 "},
        ValueCase{"oneWord", QStringLiteral("BUDI"), SaleValueKind::Text, "BUDI"},
        ValueCase{"empty", QString(""), SaleValueKind::Text, ""},
        ValueCase{"pipeInside", QStringLiteral("A|B"), SaleValueKind::Text, " A|B "},
        ValueCase{"lineBreak", QStringLiteral("A\r\nB"), SaleValueKind::Text, " A\r\nB "},
        ValueCase{"date", QDate(2026, 1, 26), SaleValueKind::Date, "2026-01-26"},
        ValueCase{"dateAsText", QStringLiteral("2026-01-26"), SaleValueKind::Date, "2026-01-26"},
        ValueCase{"dateTime", QDateTime(QDate(2026, 1, 26), QTime(14, 5, 9)), SaleValueKind::DateTime, "2026-01-26T14:05:09"},
        ValueCase{"dateTimeAsText", QStringLiteral("2026-01-26 14:05:09"), SaleValueKind::DateTime, "2026-01-26T14:05:09"},
        ValueCase{"time", QTime(7, 8, 9), SaleValueKind::Time, "07:08:09"},
        ValueCase{"amountWhole", QStringLiteral("1500000.00"), SaleValueKind::Decimal, "1500000"},
        ValueCase{"rate", QStringLiteral("12.5000"), SaleValueKind::Decimal, "12.5"},
        ValueCase{"double", 0.1 + 0.2, SaleValueKind::Decimal, "0.3"},
        ValueCase{"largeAmount", QStringLiteral("9999999999999.99"), SaleValueKind::Decimal, "9999999999999.99"},
        ValueCase{"negativeInteger", -7, SaleValueKind::Integer, "-7"},
        ValueCase{"null", QVariant(), SaleValueKind::Decimal, ""},
        ValueCase{"nullDate", QVariant(QMetaType(QMetaType::QDate)), SaleValueKind::Date, ""},
        ValueCase{"booleanOn", 1, SaleValueKind::Boolean, "True"},
        ValueCase{"booleanOff", QStringLiteral("0"), SaleValueKind::Boolean, "False"},
        ValueCase{"blob", QByteArray("\x01\xAB\xFF", 3), SaleValueKind::Blob, "01ABFF"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaleFileLine, FieldsJoinedByPipeEndedByCrLf)
{
    // Kinds are matched to values by position, so this list must stay in the order of the values
    // below.
    const std::vector<SaleFileColumn> columns{
        {"a", SaleValueKind::Text}, {"b", SaleValueKind::Decimal}, {"c", SaleValueKind::Date}, {"d", SaleValueKind::Text}};
    // Quoting applies to each field before joining, so the separating pipes stay bare. The null
    // date still takes its place as nothing between two pipes; without it BUDI would be read as
    // the third field.
    EXPECT_EQ(SaleFileLine({QStringLiteral("JL MAWAR 5"), QStringLiteral("1500000.00"), QVariant(), QStringLiteral("BUDI")}, columns),
              QStringLiteral(" JL  MAWAR  5 |1500000||BUDI\r\n"));
}

TEST(SaleFiles, NamesFolderAndColumnCounts)
{
    EXPECT_EQ(SaleFileName(SaleFile::Cif, QStringLiteral("Batch12")), QStringLiteral("cifBatch12.txt"));
    EXPECT_EQ(SaleFileName(SaleFile::Schedule, QStringLiteral("Batch12")), QStringLiteral("loan_scheduleBatch12.txt"));
    // Day, month, year without separators: 26 January 2026 gives 26012026.
    EXPECT_EQ(SaleFolderName(QDate(2026, 1, 26)), QStringLiteral("ABSS26012026"));
    // The files carry no header line, so a field is known only by its place. A column added or
    // dropped shifts all those after it, which these counts catch; they do not catch two columns
    // swapped.
    EXPECT_EQ(SaleFileColumns(SaleFile::Cif).size(), 83u);
    EXPECT_EQ(SaleFileColumns(SaleFile::Loan).size(), 28u);
    EXPECT_EQ(SaleFileColumns(SaleFile::Collateral).size(), 27u);
    EXPECT_EQ(SaleFileColumns(SaleFile::Schedule).size(), 11u);
    EXPECT_TRUE(SaleFileQuery(SaleFile::Loan, 2, QStringLiteral("db")).endsWith(QStringLiteral("WHERE al.abss = 2")));
}

TEST(SaleFiles, SingleByteText)
{
    // Each character becomes one byte: the euro sign is 80 in this code page, the accented e is
    // E9, and the Chinese character, which has no place in it, becomes a question mark instead of
    // vanishing.
    EXPECT_EQ(Windows1252(QStringLiteral("Rp\u20AC \u00E9\u4E00")), QByteArray("Rp\x80 \xE9?"));
}

}  // namespace


namespace {

// A loan sold to the buyer and paid off on 1 March 2024, between its
// bills of 15 February and 15 March: its letter accrues the interest from
// the last bill to the payoff (125,000 / 29 days of February x 15 days)
// only when the chosen date is later than the first bill after the payoff.
struct AccrualCase {
    const char* name;
    bool letter;
    QDate Q;
    // Expected interest as decimal text, parsed into an Amount so that the comparison never passes
    // through a double.
    const char* accrued;
};

class AbssLetterAccrual : public ::testing::TestWithParam<AccrualCase> {};

TEST_P(AbssLetterAccrual, PaidOffLoanAccruesOnlyAfterTheNextBill)
{
    const AccrualCase& c = GetParam();
    loan::rules::QuotationInput in;
    in.version = loan::rules::QuotationVersion::BakiDebet;
    in.Q = c.Q;
    in.tgl_lunas = QDate(2024, 3, 1);
    in.tgl_realisasi = QDate(2024, 1, 15);
    in.accrueAfterNextBill = c.letter;
    const Amount bunga = Amount::parse(QStringLiteral("125000")).value();
    // The first row carries the principal paid out and no interest; the three bills carry interest
    // only. The payoff of 1 March falls between the second and third rows.
    in.rows = {{QStringLiteral("100"), QDate(2024, 1, 15), Amount::parse(QStringLiteral("12000000")).value(), Amount()},
               {QStringLiteral("200"), QDate(2024, 2, 15), Amount(), bunga},
               {QStringLiteral("200"), QDate(2024, 3, 15), Amount(), bunga},
               {QStringLiteral("200"), QDate(2024, 4, 15), Amount(), bunga}};
    // The division must not be rounded early: 125,000 / 29 cut to 4,310.3448 and multiplied by 15
    // gives 64,655.1720, not the expected 64,655.1724.
    EXPECT_EQ(loan::rules::ComputeQuotation(in).accrued, Amount::parse(QString::fromLatin1(c.accrued)).value());
}

// The second case holds the boundary: on 15 March, the day of the next bill itself, nothing
// accrues yet. The third repeats the first's date with the flag off, so the flag alone makes the
// difference.
INSTANTIATE_TEST_SUITE_P(Abss, AbssLetterAccrual,
                         ::testing::Values(AccrualCase{"letterAfterNextBill", true, QDate(2024, 3, 20), "64655.1724"},
                                           AccrualCase{"letterOnNextBill", true, QDate(2024, 3, 15), "0"},
                                           AccrualCase{"screenAfterNextBill", false, QDate(2024, 3, 20), "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
