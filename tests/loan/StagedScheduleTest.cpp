// Goal: the staged and true-annuity types of the extended generator, row by
// row. Expected rows come from an independent computation of the same rules
// (Python floats for the annuity functions, Decimal for the rounding, the
// amounts brought to the two decimals the table stores, the residue taken
// from the stored sums).

#include "loan/rules/Schedule.h"
#include "tests/loan/LoanTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace loan::rules;
using namespace loantest;

namespace {

// One expected schedule row. The balance os is the one left after the row, so each os is the
// previous os less pokok: in the 740 case 5,261,156.72 - 746,231.71 = 4,514,925.01. A negative
// pokok therefore raises the balance.
struct Row {
    int angsuran_ke;
    // jumlah is listed on its own rather than added up from pokok and bunga, because the two can
    // differ: the last row of weighted763_third_step_zero has a principal of 5,306,281 beside a
    // total of 0.
    Amount pokok, bunga, jumlah, os;
};

// One parameter of the table test: how to build the input, which dates to expect and which rows.
// The row count is part of the expectation too.
struct StagedCase {
    // Becomes the last part of the test's name, so googletest needs it unique and made of letters,
    // digits and underscores only.
    const char* name;
    // Receives a default input and default settings. The cases assign the result of Loan(...) to
    // the whole input first, so other fields must be set after that or they are lost. Loan takes
    // the type, the period unit, the principal, the yearly rate in percent and the number of
    // periods.
    std::function<void(ScheduleInput&, ScheduleSettings&)> setup;
    // A function rather than a start date, since the steps are not uniform: the weekly case adds 7
    // days, and the 760 case has one odd date before its monthly ones.
    std::function<QDate(int index)> date;  // due date of the index-th row (from 0)
    std::vector<Row> rows;
};

// Counts the months from the first date every time, not from the previous row. With a start on 31
// January, QDate gives 29 February 2024 and then 31 March; stepping from row to row would stay on
// the 29th.
auto monthlyFrom(QDate first) { return [first](int i) { return first.addMonths(i); }; }

// Fixture of the table test only. The plain TESTs further down share the name but do not use this
// class; the table's tests are registered under Loan/StagedSchedule, so the two groups do not
// clash.
class StagedSchedule : public ::testing::TestWithParam<StagedCase> {};

// Builds one case's schedule and compares it with the table field by field. The checks inside the
// loop are EXPECTs, so one run shows every field and row that differs.
TEST_P(StagedSchedule, MatchesIndependentRows)
{
    const StagedCase& c = GetParam();
    ScheduleInput in;
    ScheduleSettings s;
    c.setup(in, s);
    const ScheduleResult r = BuildLoanScheduleEx(in, s);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    // Must stop the test on a mismatch: the loop below indexes r.rows by the length of the
    // expected rows and would read past the end of a shorter result.
    ASSERT_EQ(r.rows.size(), c.rows.size());
    for (size_t i = 0; i < c.rows.size(); ++i) {
        // The trace counts rows from 1, while the index passed to date counts from 0.
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_EQ(r.rows[i].tgl_trans, c.date(static_cast<int>(i)));
        EXPECT_EQ(r.rows[i].angsuran_ke, c.rows[i].angsuran_ke);
        EXPECT_EQ(r.rows[i].angsuran_pokok, c.rows[i].pokok);
        EXPECT_EQ(r.rows[i].angsuran_bunga, c.rows[i].bunga);
        EXPECT_EQ(r.rows[i].jumlah, c.rows[i].jumlah);
        EXPECT_EQ(r.rows[i].os_pokok, c.rows[i].os);
    }
}

// Columns are number, principal, interest, total and balance left. In an ordinary annuity row the
// interest is the opening balance times the period rate, and the principal is the instalment less
// that interest. The last row repays whatever is left and, where the instalment is not 0, its
// interest is the instalment less that principal. In the 761 case this gives 1,025,040 - 1,014,890
// = 10,150, where 1 % of the balance would round to 10,149.
const StagedCase kStaged[] = {
    // Three interest-only rows at 12 % (120,000), then the 12-month annuity of
    // 12,000,000 at 18 % (1.5 % a month); unrounded amounts at two decimals.
    {"grace730_then_annuity",
     [](ScheduleInput& in, ScheduleSettings&) {
         in = Loan("730", "B", "12000000", "12", 15); in.GracePeriods = 3; in.Stage2Rate = A("18");
     },
     monthlyFrom(D(2024, 2, 10)),
     {{1, A("0.00"), A("120000.00"), A("120000.00"), A("12000000.00")},
      {2, A("0.00"), A("120000.00"), A("120000.00"), A("12000000.00")},
      {3, A("0.00"), A("120000.00"), A("120000.00"), A("12000000.00")},
      {4, A("920159.91"), A("180000.00"), A("1100159.91"), A("11079840.09")},
      {5, A("933962.31"), A("166197.60"), A("1100159.91"), A("10145877.78")},
      {6, A("947971.74"), A("152188.17"), A("1100159.91"), A("9197906.04")},
      {7, A("962191.32"), A("137968.59"), A("1100159.91"), A("8235714.72")},
      {8, A("976624.19"), A("123535.72"), A("1100159.91"), A("7259090.53")},
      {9, A("991273.55"), A("108886.36"), A("1100159.91"), A("6267816.98")},
      {10, A("1006142.66"), A("94017.25"), A("1100159.91"), A("5261674.32")},
      {11, A("1021234.80"), A("78925.11"), A("1100159.91"), A("4240439.52")},
      {12, A("1036553.32"), A("63606.59"), A("1100159.91"), A("3203886.20")},
      {13, A("1052101.62"), A("48058.29"), A("1100159.91"), A("2151784.58")},
      {14, A("1067883.14"), A("32276.77"), A("1100159.91"), A("1083901.44")},
      {15, A("1083901.44"), A("16258.47"), A("1100159.91"), A("0.00")}}},
    // Step 1 at 1 % a month down to the balloon of 50 %, step 2 at 2 %.
    {"two_steps740_monthly",
     [](ScheduleInput& in, ScheduleSettings&) {
         in = Loan("740", "B", "6000000", "12", 8); in.Stage1Count = 4; in.Stage2Percent = A("50"); in.Stage2Rate = A("24");
     },
     monthlyFrom(D(2024, 2, 10)),
     {{1, A("738843.28"), A("60000.00"), A("798843.28"), A("5261156.72")},
      {2, A("746231.71"), A("52611.57"), A("798843.28"), A("4514925.01")},
      {3, A("753694.03"), A("45149.25"), A("798843.28"), A("3761230.98")},
      {4, A("761230.97"), A("37612.31"), A("798843.28"), A("3000000.01")},
      {5, A("727871.26"), A("60000.00"), A("787871.26"), A("2272128.75")},
      {6, A("742428.69"), A("45442.57"), A("787871.26"), A("1529700.06")},
      {7, A("757277.26"), A("30594.00"), A("787871.26"), A("772422.80")},
      {8, A("772422.80"), A("15448.46"), A("787871.26"), A("0.00")}}},
    // The programme product disbursed late in the month with billing day 4:
    // a broken period of 8 days (60,000 / 31 x 8 = 15,483.87 -> 15,484) dated
    // 4 April before the annuity rows numbered 2 .. 7 from 4 May.
    {"annuity760_broken_first_period",
     [](ScheduleInput& in, ScheduleSettings& s) {
         in = Loan("760", "B", "6000000", "12", 6); in.DisbursementDate = D(2024, 3, 28); in.BillingDay = 4;
         // The 0 switches off the rounding unit of product 71, so K stays at 1,035,290; with
         // default settings the same product gives 1,035,500, as the last test shows. The 8 days
         // count both 28 March and 4 April. The broken row comes on top of the 6 periods, hence 7
         // rows, and repays nothing, so row 2 still bears interest on the full 6,000,000.
         in.ProductCode = QStringLiteral("71"); s.KRE_PEMBULATAN_PERHITUNGAN_2 = 0;
     },
     [](int i) { return i == 0 ? D(2024, 4, 4) : D(2024, 5, 4).addMonths(i - 1); },
     {{1, A("0.00"), A("15484.00"), A("15484.00"), A("6000000.00")},
      {2, A("975290.00"), A("60000.00"), A("1035290.00"), A("5024710.00")},
      {3, A("985043.00"), A("50247.00"), A("1035290.00"), A("4039667.00")},
      {4, A("994894.00"), A("40396.00"), A("1035290.00"), A("3044773.00")},
      {5, A("1004842.00"), A("30448.00"), A("1035290.00"), A("2039931.00")},
      {6, A("1014891.00"), A("20399.00"), A("1035290.00"), A("1025040.00")},
      {7, A("1025040.00"), A("10250.00"), A("1035290.00"), A("0.00")}}},
    // In advance: the first row carries no interest and repays K.
    {"annuity761_in_advance",
     [](ScheduleInput& in, ScheduleSettings&) { in = Loan("761", "B", "6000000", "12", 6); in.InAdvance = true; },
     monthlyFrom(D(2024, 1, 10)),
     {{1, A("1025040.00"), A("0.00"), A("1025040.00"), A("4974960.00")},
      {2, A("975290.00"), A("49750.00"), A("1025040.00"), A("3999670.00")},
      {3, A("985043.00"), A("39997.00"), A("1025040.00"), A("3014627.00")},
      {4, A("994894.00"), A("30146.00"), A("1025040.00"), A("2019733.00")},
      {5, A("1004843.00"), A("20197.00"), A("1025040.00"), A("1014890.00")},
      {6, A("1014890.00"), A("10150.00"), A("1025040.00"), A("0.00")}}},
    // Two grace rows with the first-period interest of the full-term annuity.
    {"grace762_then_annuity_over_the_rest",
     [](ScheduleInput& in, ScheduleSettings&) { in = Loan("762", "B", "6000000", "12", 6); in.GracePeriods = 2; },
     monthlyFrom(D(2024, 2, 10)),
     {{1, A("0.00"), A("60000.00"), A("60000.00"), A("6000000.00")},
      {2, A("0.00"), A("60000.00"), A("60000.00"), A("6000000.00")},
      {3, A("1477687.00"), A("60000.00"), A("1537687.00"), A("4522313.00")},
      {4, A("1492464.00"), A("45223.00"), A("1537687.00"), A("3029849.00")},
      {5, A("1507388.00"), A("30299.00"), A("1537687.00"), A("1522461.00")},
      {6, A("1522461.00"), A("15226.00"), A("1537687.00"), A("0.00")}}},
    // Weights 50 : 100 : 150; factor 8.480795523, X = 1,179,134.67; the step
    // instalments stand 1 : 2 : 3.
    {"weighted763_three_steps",
     [](ScheduleInput& in, ScheduleSettings&) {
         in = Loan("763", "B", "10000000", "12", 9); in.Stage1Count = 3; in.Stage2Count = 3;
         // InstalmentPer is the number of steps for this type. Steps 1 and 2 take 3 rows each and
         // step 3 the remaining 9 - 6 = 3. The percentage is applied to the unrounded X and the
         // result rounded afterwards: 1,179,134.67 x 50 % = 589,567.34 gives 589,567, while half
         // of the rounded 1,179,135 would be 589,567.50.
         in.Stage1Percent = A("50"); in.Stage2Percent = A("100"); in.Stage3Percent = A("150"); in.InstalmentPer = 3;
     },
     monthlyFrom(D(2024, 2, 10)),
     {{1, A("489567.00"), A("100000.00"), A("589567.00"), A("9510433.00")},
      {2, A("494463.00"), A("95104.00"), A("589567.00"), A("9015970.00")},
      {3, A("499407.00"), A("90160.00"), A("589567.00"), A("8516563.00")},
      {4, A("1093969.00"), A("85166.00"), A("1179135.00"), A("7422594.00")},
      {5, A("1104909.00"), A("74226.00"), A("1179135.00"), A("6317685.00")},
      {6, A("1115958.00"), A("63177.00"), A("1179135.00"), A("5201727.00")},
      {7, A("1716685.00"), A("52017.00"), A("1768702.00"), A("3485042.00")},
      {8, A("1733852.00"), A("34850.00"), A("1768702.00"), A("1751190.00")},
      {9, A("1751190.00"), A("17512.00"), A("1768702.00"), A("0.00")}}},
    // With a stage count of 2 the third step's instalment is 0: its rows
    // only accrue interest and the last row takes the principal left.
    {"weighted763_third_step_zero",
     [](ScheduleInput& in, ScheduleSettings&) {
         in = Loan("763", "B", "10000000", "12", 9); in.Stage1Count = 3; in.Stage2Count = 3;
         // Only InstalmentPer differs from the case before, and rows 1 to 6 are identical, so X
         // still counts the third weight. In row 7 the instalment of 0 less 52,017 interest gives
         // a principal of -52,017, which lifts the balance from 5,201,727 to 5,253,744.
         in.Stage1Percent = A("50"); in.Stage2Percent = A("100"); in.Stage3Percent = A("150"); in.InstalmentPer = 2;
     },
     monthlyFrom(D(2024, 2, 10)),
     {{1, A("489567.00"), A("100000.00"), A("589567.00"), A("9510433.00")},
      {2, A("494463.00"), A("95104.00"), A("589567.00"), A("9015970.00")},
      {3, A("499407.00"), A("90160.00"), A("589567.00"), A("8516563.00")},
      {4, A("1093969.00"), A("85166.00"), A("1179135.00"), A("7422594.00")},
      {5, A("1104909.00"), A("74226.00"), A("1179135.00"), A("6317685.00")},
      {6, A("1115958.00"), A("63177.00"), A("1179135.00"), A("5201727.00")},
      {7, A("-52017.00"), A("52017.00"), A("0.00"), A("5253744.00")},
      {8, A("-52537.00"), A("52537.00"), A("0.00"), A("5306281.00")},
      {9, A("5306281.00"), A("53063.00"), A("0.00"), A("0.00")}}},
    // Step 1 repays 40 % in six parts, interest every third row only (one
    // month's worth); row 6 leaves P2 = 7,200,000 for the annuity at 18 %.
    {"share770_then_annuity",
     [](ScheduleInput& in, ScheduleSettings&) {
         in = Loan("770", "B", "12000000", "12", 12); in.Stage1Count = 6; in.Stage1Percent = A("40");
         // InstalmentPer is the interest interval here, not a number of steps: rows 3 and 6 bear 1
         // % of their own opening balance, 10,400,000 and 8,000,000. The 18 % acts as a flat rate:
         // K = 7,200,000 / 6 + 1.5 % x 7,200,000 = 1,308,000. The rows then spread the flat total
         // of 6 x 108,000 = 648,000 at the matching effective rate of about 2.52 % a month, so row
         // 7 bears 181,384 and not 108,000.
         in.Stage2Percent = A("60"); in.Stage2Rate = A("18"); in.InstalmentPer = 3;
     },
     monthlyFrom(D(2024, 2, 10)),
     {{1, A("800000.00"), A("0.00"), A("800000.00"), A("11200000.00")},
      {2, A("800000.00"), A("0.00"), A("800000.00"), A("10400000.00")},
      {3, A("800000.00"), A("104000.00"), A("904000.00"), A("9600000.00")},
      {4, A("800000.00"), A("0.00"), A("800000.00"), A("8800000.00")},
      {5, A("800000.00"), A("0.00"), A("800000.00"), A("8000000.00")},
      {6, A("800000.00"), A("80000.00"), A("880000.00"), A("7200000.00")},
      {7, A("1126616.00"), A("181384.00"), A("1308000.00"), A("6073384.00")},
      {8, A("1154998.00"), A("153002.00"), A("1308000.00"), A("4918386.00")},
      {9, A("1184095.00"), A("123905.00"), A("1308000.00"), A("3734291.00")},
      {10, A("1213925.00"), A("94075.00"), A("1308000.00"), A("2520366.00")},
      {11, A("1244507.00"), A("63493.00"), A("1308000.00"), A("1275859.00")},
      {12, A("1275859.00"), A("32141.00"), A("1308000.00"), A("0.00")}}},
    // Weekly three steps at 10.4 %, 15.6 %, 20.8 % a year (/ 5200); the
    // second step runs over s2 = 4 rows, for its payment and its interest.
    {"three_steps780_weekly",
     [](ScheduleInput& in, ScheduleSettings&) {
         in = Loan("780", "M", "5200000", "10.4", 12); in.Stage1Count = 4; in.Stage2Count = 4;
         // Stage2Percent is taken from the balance step 1 leaves, not from the loan: 30 % of
         // 5,200,000 leaves 3,640,000, and 50 % of that leaves 1,820,000. The weekly rates are
         // 0.2, 0.3 and 0.4 %. The cent that rounding leaves in row 8 passes into step 3 and is
         // cleared by the last row.
         in.Stage1Percent = A("30"); in.Stage2Percent = A("50"); in.Stage2Rate = A("15.6"); in.Stage3Rate = A("20.8");
     },
     [](int i) { return D(2024, 1, 17).addDays(7 * i); },
     {{1, A("388831.95"), A("10400.00"), A("399231.95"), A("4811168.05")},
      {2, A("389609.61"), A("9622.34"), A("399231.95"), A("4421558.44")},
      {3, A("390388.83"), A("8843.12"), A("399231.95"), A("4031169.61")},
      {4, A("391169.61"), A("8062.34"), A("399231.95"), A("3640000.00")},
      {5, A("452957.61"), A("10920.00"), A("463877.61"), A("3187042.39")},
      {6, A("454316.48"), A("9561.13"), A("463877.61"), A("2732725.91")},
      {7, A("455679.43"), A("8198.18"), A("463877.61"), A("2277046.48")},
      {8, A("457046.47"), A("6831.14"), A("463877.61"), A("1820000.01")},
      {9, A("452279.08"), A("7280.00"), A("459559.08"), A("1367720.93")},
      {10, A("454088.20"), A("5470.88"), A("459559.08"), A("913632.73")},
      {11, A("455904.55"), A("3654.53"), A("459559.08"), A("457728.18")},
      {12, A("457728.18"), A("1830.90"), A("459559.08"), A("0.00")}}},
};

// Names each test after its case instead of its index, so reordering the table does not rename
// tests.
INSTANTIATE_TEST_SUITE_P(Loan, StagedSchedule, ::testing::ValuesIn(kStaged),
                         [](const auto& info) { return std::string(info.param.name); });

// Separates two outcomes for units other than months: type 760 still returns its rows in weeks,
// with zero amounts, while the types checked at the end return no rows at all.
TEST(StagedSchedule, AnnuityTypesWriteZeroInstalmentsForWeeksAndDays)
{
    ScheduleSettings s;
    const ScheduleResult weekly = BuildLoanScheduleEx(Loan("760", "M", "6000000", "12", 4), s);
    ASSERT_TRUE(weekly.ok());
    ASSERT_EQ(weekly.rows.size(), 4u);
    // Leaves out the last row, about which this test states nothing.
    for (size_t i = 0; i + 1 < weekly.rows.size(); ++i) {
        EXPECT_EQ(weekly.rows[i].jumlah, Amount());
        EXPECT_EQ(weekly.rows[i].angsuran_bunga, Amount());
    }
    // Units without rows for the staged types.
    EXPECT_TRUE(BuildLoanScheduleEx(Loan("770", "M", "6000000", "12", 4), s).rows.empty());
    // Only the missing rows are checked here, not ok(), so the test does not settle whether an
    // error comes with them.
    EXPECT_TRUE(BuildLoanScheduleEx(Loan("740", "H", "6000000", "12", 4), s).rows.empty());
    EXPECT_TRUE(BuildLoanScheduleEx(Loan("761", "T", "6000000", "12", 4), s).rows.empty());
}

// Follows one loan through the choice of rounding. The input and settings are changed in place
// between the calls, so each check depends on the assignments before it.
TEST(StagedSchedule, ProgrammeProductTakesItsOwnRoundingUnit)
{
    // The programme product rounds up to 500: K = PMT(1 %, 6, -6,000,000) =
    // 1,035,290.20 -> 1,035,290 -> 1,035,500.
    ScheduleSettings s;
    // The loan of the 760 table case without its disbursement date and billing day, so no broken
    // row comes first and rows.front() already carries K.
    ScheduleInput in = Loan("760", "B", "6000000", "12", 6);
    in.ProductCode = QStringLiteral("71");
    const ScheduleResult r = BuildLoanScheduleEx(in, s);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.rows.front().jumlah, A("1035500"));
    // Without ApplyRounding: no unit and two decimals.
    in.ApplyRounding = false;
    // Switching rounding off overrides the product's unit as well, although the product code is
    // still 71.
    EXPECT_EQ(BuildLoanScheduleEx(in, s).rows.front().jumlah, A("1035290.20"));
    // UseRoundingUnit1 takes the first alternative unit.
    in.ApplyRounding = true;
    // Takes precedence over the product's own unit: the code is still 71, yet the result follows
    // the 1000 set below and not 500. ApplyRounding has to be back on for any unit to count.
    in.UseRoundingUnit1 = true;
    s.KRE_PEMBULATAN_PERHITUNGAN_1 = 1000;
    // This figure proves that the unit rounds up: the nearest thousand to 1,035,290 would be
    // 1,035,000. The 500 above cannot show it, since 1,035,500 is also the nearest multiple.
    EXPECT_EQ(BuildLoanScheduleEx(in, s).rows.front().jumlah, A("1036000"));
}

}  // namespace
