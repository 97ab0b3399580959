// Goal: first due date F, broken-period flag E and the row dates of every
// type and unit, including the day-25 scheme, the replacement days 26-31,
// month-end clamping, the daily Sunday skip and the weekly holiday cursor.
// Expected dates are worked by hand from the calendar.

#include "loan/rules/DueDates.h"
#include "loan/rules/Rounding.h"
#include "tests/loan/LoanTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace loan::rules;
using namespace loantest;

namespace {

// One row of the calendar table. The setup function changes the defaults of baseInput() and a
// fresh ScheduleSettings, and the remaining fields hold what the calculator must then report.
struct DueCase {
    const char* name;
    // Chooses the generator under test and is passed on as the third constructor argument. Some
    // rules differ between the two, so a case holds for the generator it names.
    bool extended;
    std::function<void(ScheduleInput&, ScheduleSettings&)> setup;
    QDate F;
    bool E;
    // The day the calculator reports, which need not be the one put in: the replacement case for
    // 28 March puts in 10 and expects 4.
    int billingDay;
    // May be shorter than the instalment count. An empty list checks no row dates, only F, E and
    // the billing day.
    std::vector<QDate> rows;  // rows 1 .. m
};

// Starting point for the cases: twelve monthly instalments of type 100, with the disbursement on
// the billing day itself. In the cases unit B steps by months, M by weeks and H by days, so M must
// not be read as months.
ScheduleInput baseInput()
{
    ScheduleInput in;
    in.InstalmentCount = 12;
    in.TypeCode = QStringLiteral("100");
    in.TermUnit = QStringLiteral("B");
    in.DisbursementDate = D(2024, 3, 10);
    in.BillingDay = 10;
    in.WeekStep = 1;
    return in;
}

class DueDates : public ::testing::TestWithParam<DueCase> {};

// Setup has to run before the calculator is built, because the constructor already works out the
// due dates; the refusal tests below see it throw.
TEST_P(DueDates, MatchCalendar)
{
    const DueCase& c = GetParam();
    ScheduleInput in = baseInput();
    ScheduleSettings s;
    c.setup(in, s);
    DueDateCalculator calc(in, s, c.extended);
    EXPECT_EQ(calc.F(), c.F);
    EXPECT_EQ(calc.E(), c.E);
    EXPECT_EQ(calc.BillingDay(), c.billingDay);
    // Row numbers start at 1 while the vector starts at 0, so row k is compared with rows[k - 1].
    for (size_t k = 1; k <= c.rows.size(); ++k)
        EXPECT_EQ(calc.RowDate(static_cast<int>(k)), c.rows[k - 1]) << "row " << k;
}

const DueCase kCases[] = {
    {"base_day25_early_disbursement", false,
     [](ScheduleInput& in, ScheduleSettings&) { in.Day25Scheme = true; },
     D(2024, 3, 25), false, 10, {D(2024, 3, 25), D(2024, 4, 25), D(2024, 5, 25)}},
    {"base_day25_late_disbursement", false,
     [](ScheduleInput& in, ScheduleSettings&) { in.Day25Scheme = true; in.DisbursementDate = D(2024, 3, 27); },
     D(2024, 4, 25), false, 10, {D(2024, 4, 25), D(2024, 5, 25)}},
    {"base_plain_rows_on_billing_day", false, [](ScheduleInput&, ScheduleSettings&) {},
     D(2024, 3, 10), false, 10, {D(2024, 4, 10), D(2024, 5, 10), D(2024, 6, 10)}},
    {"base_grace_periods_shift_rows", false, [](ScheduleInput& in, ScheduleSettings&) { in.GracePeriods = 2; },
     D(2024, 3, 10), false, 10, {D(2024, 6, 10), D(2024, 7, 10)}},
    {"base_in_advance_first_row_at_disbursement_plus_grace", false,
     [](ScheduleInput& in, ScheduleSettings&) { in.InAdvance = true; in.GracePeriods = 1; in.DisbursementDate = D(2024, 3, 12); },
     D(2024, 3, 12), false, 10, {D(2024, 4, 12), D(2024, 5, 10), D(2024, 6, 10)}},
    {"billing_day_31_in_april_anchors_on_disbursement", false,
     [](ScheduleInput& in, ScheduleSettings&) { in.BillingDay = 31; in.DisbursementDate = D(2024, 4, 10); },
     D(2024, 4, 10), false, 31, {D(2024, 5, 10), D(2024, 6, 10), D(2024, 7, 10)}},
    {"anchor_31_january_clamps_per_row", false,
     [](ScheduleInput& in, ScheduleSettings&) { in.BillingDay = 31; in.DisbursementDate = D(2024, 1, 5); },
     D(2024, 1, 5), false, 31, {D(2024, 2, 29), D(2024, 3, 31), D(2024, 4, 30), D(2024, 5, 31)}},
    {"base_replace_all_early_day", false,
     [](ScheduleInput& in, ScheduleSettings& s) { s.SETTING_REPLACE_ALL_PER02 = true; in.DisbursementDate = D(2024, 3, 20); },
     D(2024, 4, 20), false, 10, {}},
    {"base_replace_all_late_day_sets_E", false,
     [](ScheduleInput& in, ScheduleSettings& s) { s.SETTING_REPLACE_ALL_PER02 = true; in.DisbursementDate = D(2024, 3, 26); },
     D(2024, 4, 25), true, 10, {}},
    {"base_replace_all_not_for_weeks", false,
     [](ScheduleInput& in, ScheduleSettings& s) {
         // Same setting and date as the case before, which gives 25 April with E set. In weeks the
         // setting has no effect: F stays on 26 March and the rows follow 7 and 14 days later, on
         // 2 and 9 April.
         s.SETTING_REPLACE_ALL_PER02 = true; in.TermUnit = QStringLiteral("M"); in.DisbursementDate = D(2024, 3, 26);
     },
     D(2024, 3, 26), false, 10, {D(2024, 4, 2), D(2024, 4, 9)}},
    {"ext_day25_replacement_day_28", true,
     [](ScheduleInput& in, ScheduleSettings& s) {
         // Day 28 is replaced by day 4 under the default settings, so F is 4 April, E is set and
         // the billing day put in, 10, gives way to 4. Later rows keep to the 4th.
         s.AKTIF_SKEMA_JT = true; in.Day25Scheme = true; in.TypeCode = QStringLiteral("700"); in.DisbursementDate = D(2024, 3, 28);
     },
     D(2024, 4, 4), true, 4, {D(2024, 5, 4), D(2024, 6, 4), D(2024, 7, 4)}},
    {"ext_day25_replacement_day_31_default", true,
     [](ScheduleInput& in, ScheduleSettings& s) {
         // The top of the replaced range: day 31 becomes day 7 of the next month, and the billing
         // day follows it.
         s.AKTIF_SKEMA_JT = true; in.Day25Scheme = true; in.TypeCode = QStringLiteral("700"); in.DisbursementDate = D(2024, 1, 31);
     },
     D(2024, 2, 7), true, 7, {}},
    {"ext_day25_day_25_not_replaced", true,
     [](ScheduleInput& in, ScheduleSettings& s) {
         // The edge between the rules. Day 25 already sets E, but it has no replacement day, so F
         // falls on the unchanged billing day, 10 April. Day 24 sets no E, and day 28 is replaced.
         s.AKTIF_SKEMA_JT = true; in.Day25Scheme = true; in.TypeCode = QStringLiteral("700"); in.DisbursementDate = D(2024, 3, 25);
     },
     D(2024, 4, 10), true, 10, {}},
    {"ext_day25_without_skema_keeps_billing_day", true,
     [](ScheduleInput& in, ScheduleSettings&) { in.Day25Scheme = true; in.TypeCode = QStringLiteral("700"); in.DisbursementDate = D(2024, 3, 28); },
     D(2024, 4, 10), true, 10, {}},
    {"ext_day25_early_disbursement", true,
     [](ScheduleInput& in, ScheduleSettings& s) {
         // One day below the edge, F is simply a month after the disbursement. The rows then
         // follow F on the 24th although BillingDay() still reports 10, so the two must not be
         // taken for the same day.
         s.AKTIF_SKEMA_JT = true; in.Day25Scheme = true; in.TypeCode = QStringLiteral("700"); in.DisbursementDate = D(2024, 3, 24);
     },
     D(2024, 4, 24), false, 10, {D(2024, 4, 24), D(2024, 5, 24)}},
    {"ext_day25_type_730_excluded", true,
     [](ScheduleInput& in, ScheduleSettings& s) {
         // The inputs of the day 28 case with only the type changed. Type 730 gets no replacement
         // day and no E: F is one month on, 28 April, and the billing day stays 10.
         s.AKTIF_SKEMA_JT = true; in.Day25Scheme = true; in.TypeCode = QStringLiteral("730"); in.DisbursementDate = D(2024, 3, 28);
     },
     D(2024, 4, 28), false, 10, {D(2024, 4, 28), D(2024, 5, 28)}},
    {"ext_late_month_falls_back_to_month_end", true,
     [](ScheduleInput& in, ScheduleSettings& s) { s.TGL_MAX_PER25 = 31; in.Day25Scheme = true; in.DisbursementDate = D(2024, 1, 30); },
     D(2024, 2, 29), false, 10, {}},
    {"ext_product_04_day_of_setting", true,
     [](ScheduleInput& in, ScheduleSettings& s) { in.ProductCode = QStringLiteral("04"); s.TGL_REPLACE_PER25 = QStringLiteral("31"); in.DisbursementDate = D(2024, 3, 5); },
     D(2024, 4, 30), false, 10, {}},
    {"ext_programme_product_late_day_E_when_day_differs", true,
     [](ScheduleInput& in, ScheduleSettings&) { in.ProductCode = QStringLiteral("71"); in.DisbursementDate = D(2024, 3, 26); },
     D(2024, 4, 10), true, 10, {}},
    {"ext_programme_product_billing_day_equals_setting", true,
     [](ScheduleInput& in, ScheduleSettings&) { in.ProductCode = QStringLiteral("71"); in.BillingDay = 25; in.DisbursementDate = D(2024, 3, 26); },
     D(2024, 4, 25), false, 25, {}},
    {"daily_100_from_saturday_skips_sunday", false,
     [](ScheduleInput& in, ScheduleSettings&) { in.TermUnit = QStringLiteral("H"); in.DisbursementDate = D(2024, 3, 2); },
     D(2024, 3, 2), false, 10, {D(2024, 3, 2), D(2024, 3, 4), D(2024, 3, 5), D(2024, 3, 6), D(2024, 3, 7), D(2024, 3, 8), D(2024, 3, 9), D(2024, 3, 11)}},
    {"weekly_100_every_two_weeks_from_disbursement", false,
     [](ScheduleInput& in, ScheduleSettings&) { in.TermUnit = QStringLiteral("M"); in.WeekStep = 2; in.GracePeriods = 3; },
     D(2024, 3, 10), false, 10, {D(2024, 3, 24), D(2024, 4, 7), D(2024, 4, 21)}},
    {"weekly_cursor_holiday_on_third_date_shifts_the_rest", false,
     [](ScheduleInput& in, ScheduleSettings& s) {
         // Disbursed on a Monday, with the billing day equal to the disbursement day, so the
         // weekly dates run 11, 18 and 25 March.
         in.TypeCode = QStringLiteral("700"); in.TermUnit = QStringLiteral("M"); in.DisbursementDate = D(2024, 3, 4); in.BillingDay = 4;
         // Row 3 would fall on this holiday and moves a week to 1 April. Row 4 must then be 8
         // April: dates worked out separately for each row would put it on 1 April as well.
         s.hari_libur_tolu.insert(D(2024, 3, 25));
     },
     D(2024, 3, 4), false, 4, {D(2024, 3, 11), D(2024, 3, 18), D(2024, 4, 1), D(2024, 4, 8)}},
    {"weekly_cursor_in_advance_with_grace_and_step", false,
     [](ScheduleInput& in, ScheduleSettings& s) {
         // The two-week dates from 4 March are 18 March, 1 April, 15 April and 29 April. Both
         // holidays set below lie on them, so row 1 lands on 15 April and row 2 on 29 April.
         in.TypeCode = QStringLiteral("760"); in.TermUnit = QStringLiteral("M"); in.DisbursementDate = D(2024, 3, 4);
         in.InAdvance = true; in.GracePeriods = 1; in.WeekStep = 2;
         s.hari_libur_tolu.insert(D(2024, 3, 18)); s.hari_libur_tolu.insert(D(2024, 4, 1));
     },
     D(2024, 3, 4), false, 10, {D(2024, 4, 15), D(2024, 4, 29)}},
    {"daily_700_with_grace", false,
     [](ScheduleInput& in, ScheduleSettings&) { in.TypeCode = QStringLiteral("700"); in.TermUnit = QStringLiteral("H"); in.GracePeriods = 2; },
     D(2024, 3, 10), false, 10, {D(2024, 3, 13), D(2024, 3, 14)}},
    {"daily_762_ignores_grace", false,
     [](ScheduleInput& in, ScheduleSettings&) { in.TypeCode = QStringLiteral("762"); in.TermUnit = QStringLiteral("H"); in.GracePeriods = 2; },
     D(2024, 3, 10), false, 10, {D(2024, 3, 11), D(2024, 3, 12)}},
    {"type_730_ignores_grace_in_dates", true,
     [](ScheduleInput& in, ScheduleSettings&) { in.TypeCode = QStringLiteral("730"); in.GracePeriods = 3; },
     D(2024, 4, 10), false, 10, {D(2024, 4, 10), D(2024, 5, 10)}},
    {"type_761_day25_in_advance_starts_a_month_before_F", true,
     [](ScheduleInput& in, ScheduleSettings&) {
         // F is 5 April, yet in advance row 1 falls a month earlier, on the disbursement date. Row
         // 2 is therefore the one that meets F.
         in.TypeCode = QStringLiteral("761"); in.Day25Scheme = true; in.InAdvance = true; in.DisbursementDate = D(2024, 3, 5);
     },
     D(2024, 4, 5), false, 10, {D(2024, 3, 5), D(2024, 4, 5), D(2024, 5, 5)}},
    {"type_500_base_period_ends_from_next_billing_day", false,
     [](ScheduleInput& in, ScheduleSettings&) { in.TypeCode = QStringLiteral("500"); in.BillingDay = 15; in.DisbursementDate = D(2024, 1, 20); },
     D(2024, 1, 20), false, 15, {D(2024, 2, 15), D(2024, 3, 15), D(2024, 4, 15)}},
    {"type_500_extended_in_advance", true,
     [](ScheduleInput& in, ScheduleSettings&) { in.TypeCode = QStringLiteral("500"); in.InAdvance = true; in.DisbursementDate = D(2024, 1, 20); },
     D(2024, 2, 20), false, 10, {D(2024, 1, 20), D(2024, 2, 20), D(2024, 3, 20)}},
};

// GoogleTest builds the test names from the case names, so these must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Loan, DueDates, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DueDatesRefusals, BaseGeneratorStopsOnADayTheMonthLacks)
{
    ScheduleInput in = baseInput();
    ScheduleSettings s;
    in.Day25Scheme = true;
    s.TGL_REPLACE_PER25 = QStringLiteral("30");
    // February 2024 has 29 days, so the day 30 set above does not exist in the disbursement month.
    in.DisbursementDate = D(2024, 2, 10);
    EXPECT_THROW(DueDateCalculator(in, s, false), RuleError);
    // The extended generator falls back to the month's end instead.
    in.ProductCode = QStringLiteral("04");
    // Product 04 takes the day from the setting in the month after the disbursement, so 10
    // February gives 30 March. The table case with 31 shows the clamp: 5 March gives 30 April.
    EXPECT_EQ(DueDateCalculator(in, s, true).F(), D(2024, 3, 30));
}

TEST(DueDatesRefusals, WeeklyCursorOnAWeekdayWithoutTransactionsIsRefusedNotLooped)
{
    ScheduleInput in = baseInput();
    ScheduleSettings s;
    in.TypeCode = QStringLiteral("700");
    in.TermUnit = QStringLiteral("M");
    in.DisbursementDate = D(2024, 3, 3);  // a Sunday
    in.BillingDay = 3;
    // Steps of whole weeks from a Sunday reach nothing but Sundays. With Sunday transactions off
    // no date can ever qualify, so the search needs an end of its own.
    s.SYS_TRANSAKSI_MINGGU = false;
    // Built outside the EXPECT_THROW on purpose of the check: construction must succeed, and the
    // refusal comes when a row date is asked for.
    DueDateCalculator calc(in, s, false);
    EXPECT_THROW(calc.RowDate(1), RuleError);
}

TEST(DueDatesRefusals, NonNumericDaySettingIsRefused)
{
    ScheduleInput in = baseInput();
    ScheduleSettings s;
    in.Day25Scheme = true;
    // The setting is text, so it can hold something that is no number. QString::toInt returns 0
    // for such text, and the refusal keeps a day 0 from entering the date arithmetic.
    s.TGL_REPLACE_PER25 = QStringLiteral("dua lima");
    EXPECT_THROW(DueDateCalculator(in, s, false), RuleError);
}

}  // namespace
