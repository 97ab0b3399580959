// Goal: the classic instalment types (100 to 710) row by row, in every term
// unit, with and without payment in advance, rounding unit and digit, and the
// residue correction on the last row; then properties over generated loans
// of every type: the principal parts add up to the loan and the last row
// closes the balance. Expected rows are worked by hand (flat types) or by an
// independent computation (the level types: exact fractions and a bisection
// RATE in Python).

#include "loan/rules/Schedule.h"
#include "tests/loan/LoanTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace loan::rules;
using namespace loantest;

namespace {

// One instalment as worked out in advance. The admin fee has no field here because every row is
// checked against the input's own AdminFee instead.
struct ExpectedRow {
    QDate tgl_trans;
    int angsuran_ke;
    // Principal, interest and total of the row, then the principal still outstanding after it, so
    // a schedule that closes ends with os at zero.
    Amount pokok, bunga, jumlah, os;
};

// One worked case: a setup for the inputs, a choice of generator and the rows expected back. An
// empty row list means the generator must accept the loan and still write nothing, which is not
// the same as a refusal.
struct ScheduleCase {
    const char* name;
    // True sends the case through BuildLoanScheduleEx, false through BuildLoanSchedule. The staged
    // type 760, for example, is expected to give no rows from the base generator.
    bool extended;
    // Receives default-constructed input and settings, so a case names only what it changes. The
    // cases assign the whole input from Loan() first; a field set before that assignment would be
    // lost.
    std::function<void(ScheduleInput&, ScheduleSettings&)> setup;
    std::function<std::vector<ExpectedRow>()> rows;
};

// Builds rows 1 to n by calling row with the one-based instalment number, in order. The calls
// finish before it returns, so a row function may safely capture the caller's local tables by
// reference.
std::vector<ExpectedRow> generate(int n, const std::function<ExpectedRow(int)>& row)
{
    std::vector<ExpectedRow> out;
    for (int k = 1; k <= n; ++k)
        out.push_back(row(k));
    return out;
}

class ClassicSchedule : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(ClassicSchedule, MatchesWorkedRows)
{
    // Each case starts from fresh input and settings, so nothing a setup changes reaches the next
    // case.
    const ScheduleCase& c = GetParam();
    ScheduleInput in;
    ScheduleSettings s;
    c.setup(in, s);
    const ScheduleResult r = c.extended ? BuildLoanScheduleEx(in, s) : BuildLoanSchedule(in, s);
    // A refused schedule stops the case here with its message, before an empty row list could be
    // mistaken for the expected "writes nothing".
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    const auto expected = c.rows();
    // Must be an ASSERT: the loop below indexes both vectors by the expected size, and a shorter
    // result would be read past its end.
    ASSERT_EQ(r.rows.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& got = r.rows[i];
        const auto& want = expected[i];
        // Adds the one-based row number to each failure below, since the comparisons themselves do
        // not say which row they belong to.
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_EQ(got.tgl_trans, want.tgl_trans);
        EXPECT_EQ(got.angsuran_ke, want.angsuran_ke);
        EXPECT_EQ(got.angsuran_pokok, want.pokok);
        EXPECT_EQ(got.angsuran_bunga, want.bunga);
        EXPECT_EQ(got.jumlah, want.jumlah);
        EXPECT_EQ(got.os_pokok, want.os);
        // The fee stands beside the instalment and not in its total: flat100_month_plain sets
        // 5,000 and still expects a total of 112,000, which is 100,000 + 12,000.
        EXPECT_EQ(got.adm, in.AdminFee);
    }
}

// Worked cases for both generators. The name becomes part of the test's name, so it has to be
// unique and made of letters, digits and underscores.
const ScheduleCase kClassic[] = {
    // 1,200,000 at 12 % flat over 12 months: G = 144,000, K = 112,000, M = 12,000.
    {"flat100_month_plain", false,
     [](ScheduleInput& in, ScheduleSettings&) { in = Loan("100", "B", "1200000", "12", 12); in.AdminFee = W(5000); },
     [] { return generate(12, [](int k) {
         // 1,200,000 / 12 = 100,000 of principal a month with 12,000 of interest. Nothing is
         // rounded, so the twelfth row reaches zero without a correction.
         return ExpectedRow{D(2024, 2, 10).addMonths(k - 1), k, W(100000), W(12000), W(112000), W(1200000 - 100000 * k)}; }); }},
    // 12.3456 %: (P + G) / n = 112,345.60 becomes 113,000 with C = 1,000; the
    // principal parts then overshoot by 7,852.80, which the last row gives
    // back from its principal while its interest keeps the total.
    {"flat100_unit1000_residue_keeps_total", false,
     [](ScheduleInput& in, ScheduleSettings& s) {
         in = Loan("100", "B", "1200000", "12.3456", 12);
         // The interest keeps its cents here: 1,200,000 x 12.3456 % = 148,147.20, a twelfth of
         // which is 12,345.60. The principal part is what the rounded total leaves, 113,000 -
         // 12,345.60 = 100,654.40.
         s.KRE_PEMBULATAN_PERHITUNGAN = 1000; s.KRE_PEMBULATAN_PERHITUNGAN_DESIMAL = -2;
     },
     [] { return generate(12, [](int k) {
         // Eleven rows repay 11 x 100,654.40 = 1,107,198.40, leaving 92,801.60 for the last. Its
         // total stays 113,000, so the interest becomes 113,000 - 92,801.60 = 20,198.40, which is
         // 7,852.80 above the usual 12,345.60.
         if (k == 12)
             return ExpectedRow{D(2025, 1, 10), 12, A("92801.60"), A("20198.40"), W(113000), W(0)};
         // The first eleven rows are all alike; only the balance moves, by 100,654.40 a row.
         return ExpectedRow{D(2024, 2, 10).addMonths(k - 1), k, A("100654.40"), A("12345.60"), W(113000),
                            W(1200000) - A("100654.40") * k}; }); }},
    {"flat100_unit1000_residue_moves_total", false,
     [](ScheduleInput& in, ScheduleSettings& s) {
         in = Loan("100", "B", "1200000", "12.3456", 12);
         s.KRE_PEMBULATAN_PERHITUNGAN = 1000; s.KRE_PEMBULATAN_PERHITUNGAN_DESIMAL = -2;
         // The only difference from the case before. With the fixed instalment switched off, the
         // residue lowers the last total instead of raising the last interest.
         s.KRE_SETTING_ANGSURAN_TETAP = false;
     },
     [] { return generate(12, [](int k) {
         // The last principal is again 92,801.60, but the interest stays at 12,345.60, so the
         // total drops to 105,147.20.
         if (k == 12)
             return ExpectedRow{D(2025, 1, 10), 12, A("92801.60"), A("12345.60"), A("105147.20"), W(0)};
         return ExpectedRow{D(2024, 2, 10).addMonths(k - 1), k, A("100654.40"), A("12345.60"), W(113000),
                            W(1200000) - A("100654.40") * k}; }); }},
    {"flat100_in_advance", false,
     [](ScheduleInput& in, ScheduleSettings&) { in = Loan("100", "B", "300000", "12", 3); in.InAdvance = true; },
     [] { return std::vector<ExpectedRow>{
         {D(2024, 1, 10), 1, W(100000), W(3000), W(103000), W(200000)},
         {D(2024, 2, 10), 2, W(100000), W(3000), W(103000), W(100000)},
         {D(2024, 3, 10), 3, W(100000), W(3000), W(103000), W(0)}}; }},
    // Weekly: G = 100,005, K = 110,006, M = 10,000 (10,000.5 to even); the rows
    // carry P / n = 100,005, M / 4 = 2,500 and a total with the share rounded
    // to hundreds (100,000), 5 below principal + interest.
    {"flat100_weekly_every_two_weeks", false,
     [](ScheduleInput& in, ScheduleSettings&) { in = Loan("100", "M", "1000050", "12", 10); in.WeekStep = 2; },
     [] { return generate(10, [](int k) {
         // k starts at 1, so the first row falls 14 days after 10 January, two weeks for a
         // WeekStep of 2. Ten parts of 100,005 make exactly 1,000,050, so the last row needs no
         // correction.
         return ExpectedRow{D(2024, 1, 10).addDays(14 * k), k, W(100005), W(2500), W(102500), W(1000050 - 100005 * k)}; }); }},
    // Daily from a Saturday: K = 52,083, M = 2,083, M / 25 = 83.32 -> 83.
    {"flat100_daily_skips_sunday", false,
     [](ScheduleInput& in, ScheduleSettings&) { in = Loan("100", "H", "250000", "10", 5); in.DisbursementDate = D(2024, 3, 2); },
     [] { return std::vector<ExpectedRow>{
         {D(2024, 3, 2), 1, W(50000), W(83), W(50083), W(200000)},
         {D(2024, 3, 4), 2, W(50000), W(83), W(50083), W(150000)},
         {D(2024, 3, 5), 3, W(50000), W(83), W(50083), W(100000)},
         {D(2024, 3, 6), 4, W(50000), W(83), W(50083), W(50000)},
         {D(2024, 3, 7), 5, W(50000), W(83), W(50083), W(0)}}; }},
    // Equal principal 250,000 (250,012.5 to hundreds), interest 1 % of the
    // balance with halves to even; the 50 left over goes to the last row.
    {"declining200_half_even_and_residue", false,
     [](ScheduleInput& in, ScheduleSettings&) { in = Loan("200", "B", "1000050", "12", 4); },
     [] { return std::vector<ExpectedRow>{
         {D(2024, 2, 10), 1, W(250000), W(10000), W(260000), W(750050)},
         {D(2024, 3, 10), 2, W(250000), W(7500), W(257500), W(500050)},
         {D(2024, 4, 10), 3, W(250000), W(5000), W(255000), W(250050)},
         {D(2024, 5, 10), 4, W(250050), W(2450), W(252500), W(0)}}; }},
    {"declining200_weekly_unit_still_monthly", false,
     [](ScheduleInput& in, ScheduleSettings&) { in = Loan("200", "M", "1000000", "0", 2); },
     [] { return std::vector<ExpectedRow>{
         {D(2024, 2, 10), 1, W(500000), W(0), W(500000), W(500000)},
         {D(2024, 3, 10), 2, W(500000), W(0), W(500000), W(0)}}; }},
    // 12.1 % over 3 months: G / n = 10,083.33 -> 10,083 -> 10,500 with C = 500;
    // never corrected although the interest sum differs from G.
    {"interest_only300_unit500", false,
     [](ScheduleInput& in, ScheduleSettings& s) { in = Loan("300", "B", "1000000", "12.1", 3); s.KRE_PEMBULATAN_PERHITUNGAN = 500; },
     [] { return std::vector<ExpectedRow>{
         {D(2024, 2, 10), 1, W(0), W(10500), W(10500), W(1000000)},
         {D(2024, 3, 10), 2, W(0), W(10500), W(10500), W(1000000)},
         {D(2024, 4, 10), 3, W(1000000), W(10500), W(1010500), W(0)}}; }},
    // Margin 100,000 over 3: K = 366,667, M = 33,333; the 2 overshoot comes
    // off the last principal and, at rate 0, off its total.
    {"margin400_residue_at_zero_rate", false,
     [](ScheduleInput& in, ScheduleSettings&) { in = Loan("400", "B", "1000000", "0", 3); in.MarginAmount = W(100000); },
     [] { return std::vector<ExpectedRow>{
         {D(2024, 2, 10), 1, W(333334), W(33333), W(366667), W(666666)},
         {D(2024, 3, 10), 2, W(333334), W(33333), W(366667), W(333332)},
         {D(2024, 4, 10), 3, W(333332), W(33333), W(366665), W(0)}}; }},
    // 10,000,000 at 12 %: one day is 3,333.33...; 33 days (31 + 2), 29, 31.
    {"daily500_base", false,
     [](ScheduleInput& in, ScheduleSettings&) {
         in = Loan("500", "B", "10000000", "12", 3); in.DisbursementDate = D(2024, 1, 15); in.BillingDay = 15;
     },
     [] { return std::vector<ExpectedRow>{
         {D(2024, 2, 15), 1, W(0), W(110000), W(110000), W(10000000)},
         {D(2024, 3, 15), 2, W(0), A("96666.67"), A("96666.67"), W(10000000)},
         {D(2024, 4, 15), 3, W(10000000), A("103333.33"), A("10103333.33"), W(0)}}; }},
    {"daily500_unit1000", false,
     [](ScheduleInput& in, ScheduleSettings& s) {
         in = Loan("500", "B", "10000000", "12", 3); in.DisbursementDate = D(2024, 1, 15); in.BillingDay = 15;
         // The interest is rounded up to the unit, not to the nearest: 96,666.67 becomes 97,000
         // and 103,333.33 becomes 104,000, while 110,000 is already a multiple and stays.
         s.KRE_PEMBULATAN_PERHITUNGAN = 1000;
     },
     [] { return std::vector<ExpectedRow>{
         {D(2024, 2, 15), 1, W(0), W(110000), W(110000), W(10000000)},
         {D(2024, 3, 15), 2, W(0), W(97000), W(97000), W(10000000)},
         {D(2024, 4, 15), 3, W(10000000), W(104000), W(10104000), W(0)}}; }},
    // In advance: the first row on the disbursement date counts 1 day, the
    // second 31 + 1.
    {"daily500_extended_in_advance_no_interest_setting", true,
     [](ScheduleInput& in, ScheduleSettings& s) {
         in = Loan("500", "B", "10000000", "12", 3); in.DisbursementDate = D(2024, 1, 15); in.InAdvance = true;
         // With this setting the interest is zero in every row although the rate is 12 %. The
         // dates and the principal due in the last row are as they would be without it.
         s.SETTING_BUNGA_NOL_500 = true;
     },
     [] { return std::vector<ExpectedRow>{
         {D(2024, 1, 15), 1, W(0), W(0), W(0), W(10000000)},
         {D(2024, 2, 15), 2, W(0), W(0), W(0), W(10000000)},
         {D(2024, 3, 15), 3, W(10000000), W(0), W(10000000), W(0)}}; }},
    // 700 over 12 months: K = 112,000 at the solved rate 1.7880987 % a month.
    {"level700_month", false,
     [](ScheduleInput& in, ScheduleSettings&) { in = Loan("700", "B", "1200000", "12", 12); },
     [] {
         // Principal parts, then interest, then balances. In each column p + i = 112,000, and each
         // balance is the one before less p: 1,200,000 - 90,543 = 1,109,457. When a figure is
         // changed, all three tables must still agree.
         const int64_t p[] = {90543, 92162, 93810, 95487, 97195, 98933, 100702, 102502, 104335, 106201, 108100, 110030};
         // Each figure is the previous balance times the solved rate, rounded: 1,109,457 x
         // 1.7880987 % gives 19,838. The last row differs: its principal is the 110,030 still open
         // and its interest the rest of the instalment, 1,970, where the rate alone would give
         // about 1,967.
         const int64_t i[] = {21457, 19838, 18190, 16513, 14805, 13067, 11298, 9498, 7665, 5799, 3900, 1970};
         const int64_t o[] = {1109457, 1017295, 923485, 827998, 730803, 631870, 531168, 428666, 324331, 218130, 110030, 0};
         // The tables count from 0 and the instalments from 1, hence k - 1.
         return generate(12, [&](int k) {
             return ExpectedRow{D(2024, 2, 10).addMonths(k - 1), k, W(p[k - 1]), W(i[k - 1]), W(112000), W(o[k - 1])}; });
     }},
    // Extended, day-25 scheme, disbursed 28 March with the replacement days
    // on: a broken-period row of 8 days (21,457 / 31 x 8 = 5,537.29) dated
    // 4 April, then the regular rows from 4 May numbered 2 .. 13.
    {"level700_broken_first_period", true,
     [](ScheduleInput& in, ScheduleSettings& s) {
         in = Loan("700", "B", "1200000", "12", 12); in.DisbursementDate = D(2024, 3, 28); in.Day25Scheme = true;
         // Needed together with Day25Scheme for the replacement due day. The 8 days count both
         // ends, 28 March and 4 April.
         s.AKTIF_SKEMA_JT = true;
     },
     [] {
         // The same three tables as level700_month: the broken period is charged on its own and
         // changes neither the level instalment nor its split.
         const int64_t p[] = {90543, 92162, 93810, 95487, 97195, 98933, 100702, 102502, 104335, 106201, 108100, 110030};
         const int64_t i[] = {21457, 19838, 18190, 16513, 14805, 13067, 11298, 9498, 7665, 5799, 3900, 1970};
         const int64_t o[] = {1109457, 1017295, 923485, 827998, 730803, 631870, 531168, 428666, 324331, 218130, 110030, 0};
         // The extra row carries interest only, 5,537.29 rounded to 5,537, and leaves the balance
         // at 1,200,000. A loan of 12 instalments therefore gives 13 rows.
         std::vector<ExpectedRow> rows{{D(2024, 4, 4), 1, W(0), W(5537), W(5537), W(1200000)}};
         // k still picks the table column, while the instalment number is k + 1 because the broken
         // period has taken number 1.
         for (int k = 1; k <= 12; ++k)
             rows.push_back({D(2024, 5, 4).addMonths(k - 1), k + 1, W(p[k - 1]), W(i[k - 1]), W(112000), W(o[k - 1])});
         return rows;
     }},
    // 710 over 6: two rows of 1 % interest (10,000), then K = 250,000 +
    // 10,000 at the rate solved over 4 periods.
    {"level710_two_interest_only_months", false,
     [](ScheduleInput& in, ScheduleSettings&) { in = Loan("710", "B", "1000000", "12", 6); },
     [] { return std::vector<ExpectedRow>{
         {D(2024, 2, 10), 1, W(0), W(10000), W(10000), W(1000000)},
         {D(2024, 3, 10), 2, W(0), W(10000), W(10000), W(1000000)},
         {D(2024, 4, 10), 3, W(244125), W(15875), W(260000), W(755875)},
         {D(2024, 5, 10), 4, W(248000), W(12000), W(260000), W(507875)},
         {D(2024, 6, 10), 5, W(251937), W(8063), W(260000), W(255938)},
         {D(2024, 7, 10), 6, W(255938), W(4062), W(260000), W(0)}}; }},
    // 3 billion rupiah, far above 2^31: exact with C = 1,000.
    {"flat100_three_billion_unit1000", false,
     [](ScheduleInput& in, ScheduleSettings& s) { in = Loan("100", "B", "3000000000", "12", 12); s.KRE_PEMBULATAN_PERHITUNGAN = 1000; },
     [] { return generate(12, [](int k) {
         // (3,000,000,000 + 360,000,000) / 12 = 280,000,000 is already a multiple of 1,000, so no
         // residue arises. The LL suffixes matter: 250,000,000 x 9 would already overflow a 32-bit
         // int.
         return ExpectedRow{D(2024, 2, 10).addMonths(k - 1), k, W(250000000), W(30000000), W(280000000),
                            W(3000000000LL - 250000000LL * k)}; }); }},
    {"unknown_type_writes_nothing", true,
     [](ScheduleInput& in, ScheduleSettings&) { in = Loan("999", "B", "1000000", "12", 12); },
     [] { return std::vector<ExpectedRow>{}; }},
    {"flat100_yearly_unit_writes_nothing", false,
     [](ScheduleInput& in, ScheduleSettings&) { in = Loan("100", "T", "1000000", "12", 12); },
     [] { return std::vector<ExpectedRow>{}; }},
    {"base_generator_has_no_staged_types", false,
     [](ScheduleInput& in, ScheduleSettings&) { in = Loan("760", "B", "1000000", "12", 12); },
     [] { return std::vector<ExpectedRow>{}; }},
};

INSTANTIATE_TEST_SUITE_P(Loan, ClassicSchedule, ::testing::ValuesIn(kClassic),
                         [](const auto& info) { return std::string(info.param.name); });

// The note lists one line per period with its day count, its dates and the exact interest, and
// must not follow the rounding applied to the rows.
TEST(Schedule500, DayCountNoteShowsTheUnroundedInterest)
{
    ScheduleInput in = Loan("500", "B", "10000000", "12", 3);
    in.DisbursementDate = D(2024, 1, 15);
    in.BillingDay = 15;
    ScheduleSettings s;
    // With this unit the rows carry 97,000 and 104,000, as in daily500_unit1000, so the 96,666.67
    // and 103,333.33 expected below can only be the figures before rounding.
    s.KRE_PEMBULATAN_PERHITUNGAN = 1000;
    const ScheduleResult r = BuildLoanSchedule(in, s);
    // The whole text is compared, including the Indonesian month names, the thousands separators
    // and the CR LF that ends every line, the last one too.
    EXPECT_EQ(r.dayCountNote,
              QStringLiteral("Hari : 33 Tanggal : 15 Januari 2024 s/d 15 Pebruari 2024  = 110,000.00\r\n"
                             "Hari : 29 Tanggal : 15 Pebruari 2024 s/d 15 Maret 2024  = 96,666.67\r\n"
                             "Hari : 31 Tanggal : 15 Maret 2024 s/d 15 April 2024  = 103,333.33\r\n"));
    // A flat loan leaves the note empty; only the day-counting type is expected to fill it.
    EXPECT_TRUE(BuildLoanSchedule(Loan("100", "B", "1000000", "12", 3), s).dayCountNote.isEmpty());
}

// A refusal must do three things together: report not ok, give a message and return no rows, so
// that a caller cannot store half a schedule.
TEST(ScheduleRefusals, BadParametersAreReportedAndWriteNothing)
{
    ScheduleSettings s;
    // Most cases sit exactly on a limit: 710 has two interest-only months and so needs a third
    // instalment, 730 has 3 grace periods out of 3, and 780 has 3 + 3 = 6, which leaves its third
    // stage empty. The lambdas are called on the spot, only to set a field on the input.
    struct Case { const char* name; ScheduleInput in; bool extended; } cases[] = {
        {"no instalments", Loan("100", "B", "1000000", "12", 0), false},
        {"710 needs three", Loan("710", "B", "1000000", "12", 2), false},
        {"730 grace not below n", [] { auto in = Loan("730", "B", "1000000", "12", 3); in.GracePeriods = 3; return in; }(), true},
        {"740 stage 1 not below n", [] { auto in = Loan("740", "B", "1000000", "12", 6); in.Stage1Count = 6; return in; }(), true},
        {"780 no third stage", [] { auto in = Loan("780", "B", "1000000", "12", 6); in.Stage1Count = 3; in.Stage2Count = 3; return in; }(), true},
        {"763 zero weights", Loan("763", "B", "1000000", "12", 6), true},
    };
    // EXPECT and not ASSERT, so one failing case does not hide those after it.
    for (const auto& c : cases) {
        const ScheduleResult r = c.extended ? BuildLoanScheduleEx(c.in, s) : BuildLoanSchedule(c.in, s);
        EXPECT_FALSE(r.ok()) << c.name;
        EXPECT_FALSE(r.error.isEmpty()) << c.name;
        EXPECT_TRUE(r.rows.empty()) << c.name;
    }
    // The base generator stops on a first due date the month lacks.
    ScheduleInput in = Loan("100", "B", "1000000", "12", 12);
    // The due day now comes from the replacement setting below. February 2024 has 29 days, so day
    // 30 does not exist in the month of disbursement.
    in.Day25Scheme = true;
    in.DisbursementDate = D(2024, 2, 10);
    // The settings object is shared with the loop above, so this has to stay after it; set
    // earlier, it would apply to those cases as well.
    s.TGL_REPLACE_PER25 = QStringLiteral("30");
    const ScheduleResult r = BuildLoanSchedule(in, s);
    EXPECT_FALSE(r.ok());
    // Checks for the words about an invalid date, so that a refusal for another reason does not
    // pass.
    EXPECT_TRUE(r.error.contains(QStringLiteral("tidak valid")));
}

// Properties over generated loans of every type and unit: the principal
// parts add up to the loan and the last row leaves nothing outstanding.
TEST(ScheduleProperties, PrincipalAddsUpAndTheLastRowCloses)
{
    // The fixed seed gives the same loans on every run, and taking remainders instead of library
    // distributions keeps them the same across standard libraries. Adding, removing or moving a
    // draw changes every loan generated after it.
    std::mt19937_64 rng(20240601);
    const char* types[] = {"100", "200", "300", "400", "500", "700", "710", "730", "740", "760",
                           "761", "762", "763", "770", "780"};
    const char* units[] = {"B", "M", "H"};
    // A value listed twice is drawn twice as often: two loans in five have no rounding unit, and
    // half get digit 0.
    const int64_t roundingUnits[] = {0, 0, 100, 500, 1000};
    const int digits[] = {0, -2, 2, 0};
    int checked = 0;
    for (int i = 0; i < 3000; ++i) {
        ScheduleInput in;
        in.TypeCode = QString::fromLatin1(types[rng() % std::size(types)]);
        in.TermUnit = QString::fromLatin1(units[rng() % std::size(units)]);
        // 6 to 65 instalments. The lower bound matters: it keeps 710 above its minimum of three,
        // and InstalmentCount / 3 at 2 or more, so the remainders taken below never divide by
        // zero.
        in.InstalmentCount = 6 + static_cast<int>(rng() % 60);
        // From a hundred thousand up to fifty billion rupiah.
        in.Principal = Amount::fromInt(100000 + static_cast<int64_t>(rng() % 50000000000ULL)).roundTo(W(1000), RoundMode::Down);
        // An amount has four decimals, so 120,000 units are 12 %.
        in.AnnualRate = Amount::fromUnits(static_cast<int64_t>(rng() % 360000));  // 0 .. 36 %
        in.MarginAmount = in.Principal.mulDiv(static_cast<int64_t>(rng() % 30), 100, RoundMode::Down);
        // From 1 January 2023 to 30 November 2024, which takes in 29 February 2024.
        in.DisbursementDate = QDate(2023, 1, 1).addDays(static_cast<int>(rng() % 700));
        // Up to 31 on purpose: the extended generator has to cope with a billing day that short
        // months do not have.
        in.BillingDay = 1 + static_cast<int>(rng() % 31);
        in.InAdvance = rng() % 4 == 0;
        in.Day25Scheme = rng() % 4 == 0;
        in.WeekStep = 1 + static_cast<int>(rng() % 2);
        // At most 2, always below the shortest term of 6, so the grace refusal of type 730 cannot
        // occur here.
        in.GracePeriods = static_cast<int>(rng() % 3);
        in.Stage2Rate = Amount::fromUnits(static_cast<int64_t>(rng() % 300000));
        in.Stage3Rate = Amount::fromUnits(static_cast<int64_t>(rng() % 300000));
        // Each of the two stages takes at most a third of the term, which leaves at least a third
        // for the last one. With 6 instalments the most is 2 + 2, leaving 2, so the refusals of
        // 740 and 780 stay out of reach.
        in.Stage1Count = 1 + static_cast<int>(rng() % (in.InstalmentCount / 3));
        in.Stage2Count = 1 + static_cast<int>(rng() % (in.InstalmentCount / 3));
        in.Stage1Percent = W(50);
        // Type 763 gets the weights 50, 100 and 150, none of them zero, as all-zero weights are
        // refused.
        in.Stage2Percent = in.TypeCode == QLatin1String("763") ? W(100) : W(40);
        in.Stage3Percent = W(150);
        // From -1 to 2, so a negative value and zero are tried as well.
        in.InstalmentPer = static_cast<int>(rng() % 4) - 1;
        in.ApplyRounding = rng() % 5 != 0;
        in.ProductCode = rng() % 6 == 0 ? QStringLiteral("71") : QStringLiteral("01");
        ScheduleSettings s;
        s.KRE_PEMBULATAN_PERHITUNGAN = roundingUnits[rng() % std::size(roundingUnits)];
        s.KRE_PEMBULATAN_PERHITUNGAN_DESIMAL = digits[rng() % std::size(digits)];
        s.AKTIF_SKEMA_JT = rng() % 2 == 0;
        s.KRE_SETTING_ANGSURAN_TETAP = rng() % 3 != 0;
        // The extended generator is used for every type, the classic ones included; the base
        // generator is not covered by these properties.
        const ScheduleResult r = BuildLoanScheduleEx(in, s);
        const std::string what = (in.TypeCode + QLatin1Char('/') + in.TermUnit + QStringLiteral(" n=%1 P=%2 R=%3")
                                      .arg(in.InstalmentCount).arg(in.Principal.toSql(2), in.AnnualRate.toSql()))
                                     .toStdString();
        // The ranges above avoid every refused combination, so any refusal is a failure. It ends
        // the test at that loan, and the text names its type, unit, term, principal and rate.
        ASSERT_TRUE(r.ok()) << what << ": " << r.error.toStdString();
        if (r.rows.empty())
            continue;  // a unit the type has no rows for
        // Counts only loans that produced rows, for the check after the loop.
        ++checked;
        // Exact equality with no tolerance: whatever rounding adds or drops along the way has to
        // be made good within the schedule.
        EXPECT_EQ(SumPokok(r.rows), in.Principal) << what;
        EXPECT_EQ(r.rows.back().os_pokok, Amount()) << what;
        // Numbers must run on without gaps or repeats from whatever the first row carries; the
        // first number itself is not checked.
        for (size_t k = 0; k < r.rows.size(); ++k)
            EXPECT_EQ(r.rows[k].angsuran_ke, r.rows.front().angsuran_ke + static_cast<int>(k)) << what;
        // These two types repay nothing before the end, so the last row has to carry the whole
        // principal and not just a remainder.
        if (in.TypeCode == QLatin1String("300") || in.TypeCode == QLatin1String("500"))
            EXPECT_EQ(r.rows.back().angsuran_pokok, in.Principal) << what;
    }
    // Guards against an empty success: if more and more loans gave no rows, the checks above would
    // be skipped and still pass. Over half of the 3,000 must have been checked.
    EXPECT_GT(checked, 1500);
}

}  // namespace
