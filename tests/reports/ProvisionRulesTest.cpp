// Goal: the required loss provision of one loan (loan/rules/ProvisionRules)
// follows the rules that change on fixed dates: the class-2 rate steps, the
// four-class scale up to 2019-11-30, the counted collateral by binding and
// custody (lent-out documents around 2021-06-30 and 2022-07-29), the time
// reduction of loss-class collateral, rescheduled loans, the option without
// collateral, the comparison date and the class movement; a value that is
// not a number or a date stops the run with the account named.
// Method: one base loan (outstanding 1,000,000, binding "A" at 100 % of an
// appraisal of 800,000) changed case by case; every expected figure worked
// by hand in the case's comment. The rules are the report's (its only
// caller), so their table lives with the report's tests.

#include "loan/rules/ProvisionRules.h"

#include <gtest/gtest.h>

#include <functional>

using namespace loan::rules;

namespace {

Amount A(const char* text) { return *Amount::parse(QString::fromLatin1(text)); }

struct Inputs {
    ProvisionContext ctx;
    ProvisionLoan loan;
    ProvisionFigures fig;
    ProvisionReads reads;
};

Inputs baseInputs(const QDate& d, int kolek)
{
    Inputs in;
    in.ctx.reportDate = d;
    in.loan.no_rekening = QStringLiteral("R1");
    in.loan.type_kredit = QStringLiteral("100");
    in.loan.tgl_realisasi = QDate(2020, 1, 15);
    in.loan.tgl_jatuh_tempo = QDate(2030, 1, 15);
    in.loan.jenis_agunan = QStringLiteral("3");
    in.loan.ikatan_agunan = QStringLiteral("A");
    in.loan.nilai_taksasi_agunan = A("800000");
    in.loan.agunan_id = {QStringLiteral("AG1"), QString(), QString(), QString(), QString()};
    in.fig.baki_debet = A("1000000");
    in.fig.baki_debet2 = A("1000000");
    in.fig.kolek = in.fig.kolek2 = QString::number(kolek);
    in.reads.persen_default = A("100");
    return in;
}

struct Case {
    const char* name;
    QDate reportDate;
    int kolek;
    std::function<void(Inputs&)> change;
    const char* counted;  // jumlah_diperhitungkan
    const char* rate;     // persen_ppap
    const char* provision;  // jumlah_ppap
    const char* tglMacet = "";
};

void lent(Inputs& in, const char* jenis)
{
    in.loan.jenis_agunan = QString::fromLatin1(jenis);
    in.reads.items = {{QStringLiteral("AG1"), QStringLiteral("PINJAM"), A("300000"), A("0"), A("0")}};
}

const QDate kD(2024, 5, 31);

class ProvisionTable : public ::testing::TestWithParam<Case> {};

TEST_P(ProvisionTable, MatchesHandWorkedFigures)
{
    const Case& c = GetParam();
    Inputs in = baseInputs(c.reportDate, c.kolek);
    if (c.change)
        c.change(in);
    const ProvisionOutcome out = computeProvision(in.ctx, in.loan, in.fig, in.reads);
    ASSERT_TRUE(out.result) << out.error.toStdString();
    EXPECT_EQ(out.result->jumlah_diperhitungkan, A(c.counted));
    EXPECT_EQ(out.result->persen_ppap, A(c.rate));
    EXPECT_EQ(out.result->jumlah_ppap, A(c.provision));
    EXPECT_EQ(out.result->tgl_macet, QString::fromLatin1(c.tglMacet));
}

INSTANTIATE_TEST_SUITE_P(
    Provision, ProvisionTable,
    ::testing::Values(
        // Class 1: 0.5 % of the whole outstanding, collateral not deducted.
        Case{"class1_noDeduction", kD, 1, {}, "800000", "0.5", "5000"},
        // Collateral type "4" needs no provision in class 1.
        Case{"class1_type4_none", kD, 1, [](Inputs& in) { in.loan.jenis_agunan = QStringLiteral("4"); }, "800000", "0.5", "0"},
        // Class 2 steps: (1,000,000 - 800,000) x rate.
        Case{"class2_20201130", QDate(2020, 11, 30), 2, {}, "800000", "0.5", "1000"},
        Case{"class2_20201201", QDate(2020, 12, 1), 2, {}, "800000", "1", "2000"},
        Case{"class2_20211130", QDate(2021, 11, 30), 2, {}, "800000", "1", "2000"},
        Case{"class2_20211201", QDate(2021, 12, 1), 2, {}, "800000", "3", "6000"},
        // The four-class scale up to 2019-11-30, five classes from the day after.
        Case{"class2_20191130", QDate(2019, 11, 30), 2, {}, "800000", "10", "20000"},
        Case{"class3_20191130", QDate(2019, 11, 30), 3, {}, "800000", "50", "100000"},
        Case{"class4_20191130_recent", QDate(2019, 11, 30), 4,
             [](Inputs& in) { in.reads.tgl_macet = QStringLiteral("2019-01-01"); }, "800000", "100", "200000", "01/01/2019"},
        Case{"class2_20191201", QDate(2019, 12, 1), 2, {}, "800000", "0.5", "1000"},
        Case{"class3_20191201", QDate(2019, 12, 1), 3, {}, "800000", "10", "20000"},
        Case{"class4_20191201", QDate(2019, 12, 1), 4, {}, "800000", "50", "100000"},
        // Loss class, collateral "6": two years to the day keeps it all; a
        // day more halves it (1,000,000 - 400,000); beyond four years nothing
        // counts and the whole outstanding is provided.
        Case{"class5_type6_exactly2y", kD, 5,
             [](Inputs& in) { in.loan.jenis_agunan = QStringLiteral("6"); in.reads.tgl_macet = QStringLiteral("2022-05-31"); },
             "800000", "100", "200000", "31/05/2022"},
        Case{"class5_type6_2yAndADay", kD, 5,
             [](Inputs& in) { in.loan.jenis_agunan = QStringLiteral("6"); in.reads.tgl_macet = QStringLiteral("2022-05-30"); },
             "400000", "100", "600000", "30/05/2022"},
        Case{"class5_type6_4yAndADay", kD, 5,
             [](Inputs& in) { in.loan.jenis_agunan = QStringLiteral("6"); in.reads.tgl_macet = QStringLiteral("2020-05-30"); },
             "0", "100", "1000000", "30/05/2020"},
        Case{"class5_type6_4yExactly", kD, 5,
             [](Inputs& in) { in.loan.jenis_agunan = QStringLiteral("6"); in.reads.tgl_macet = QStringLiteral("2020-05-31"); },
             "400000", "100", "600000", "31/05/2020"},
        // Collateral "5": halved after one year, nothing after two.
        Case{"class5_type5_1yAndADay", kD, 5,
             [](Inputs& in) { in.loan.jenis_agunan = QStringLiteral("5"); in.reads.tgl_macet = QStringLiteral("2023-05-30"); },
             "400000", "100", "600000", "30/05/2023"},
        Case{"class5_type5_2yAndADay", kD, 5,
             [](Inputs& in) { in.loan.jenis_agunan = QStringLiteral("5"); in.reads.tgl_macet = QStringLiteral("2022-05-30"); },
             "0", "100", "1000000", "30/05/2022"},
        // Collateral "3" is never reduced; an empty loss date reduces nothing.
        Case{"class5_type3_never", kD, 5, [](Inputs& in) { in.reads.tgl_macet = QStringLiteral("2010-01-01"); }, "800000", "100",
             "200000", "01/01/2010"},
        Case{"class5_noLossDate", kD, 5, [](Inputs& in) { in.loan.jenis_agunan = QStringLiteral("6"); }, "800000", "100", "200000"},
        // The four-class scale: class 4 is the loss class, any collateral:
        // halved after two years, nothing after three.
        Case{"class4_20191130_2yAndADay", QDate(2019, 11, 30), 4,
             [](Inputs& in) { in.reads.tgl_macet = QStringLiteral("2017-11-29"); }, "400000", "100", "600000", "29/11/2017"},
        Case{"class4_20191130_3yAndADay", QDate(2019, 11, 30), 4,
             [](Inputs& in) { in.reads.tgl_macet = QStringLiteral("2016-11-29"); }, "0", "100", "1000000", "29/11/2016"},
        // The old account's loss class brings the reduction too.
        Case{"oldAccountLoss_reduces", kD, 3,
             [](Inputs& in) {
                 in.loan.jenis_agunan = QStringLiteral("5");
                 in.loan.no_rekening_old_kolek = QStringLiteral("5");
                 in.reads.tgl_macet = QStringLiteral("2022-05-30");
             },
             "0", "10", "100000", "30/05/2022"},
        // Outstanding equal to the counted collateral: nothing; one rupiah more: 10 % of it.
        Case{"outstandingEqualsCollateral", kD, 3, [](Inputs& in) { in.fig.baki_debet = A("800000"); }, "800000", "10", "0"},
        Case{"outstandingOneAbove", kD, 3, [](Inputs& in) { in.fig.baki_debet = A("800001"); }, "800000", "10", "0.1"},
        // Without collateral: the counted collateral is 0 and 10 % of all.
        Case{"ignoreCollateral_class3", kD, 3, [](Inputs& in) { in.ctx.ignoreCollateral = true; }, "0", "10", "100000"},
        // The binding value column: the tax-object value at 50 %.
        Case{"valueColumnNjop", kD, 3,
             [](Inputs& in) {
                 in.loan.nilai_njop_agunan = A("600000");
                 in.reads.nilai_acuan = QStringLiteral("nilai_njop_agunan");
                 in.reads.persen_default = A("50");
             },
             "300000", "10", "70000"},
        // No binding row: no percentage, nothing counts.
        Case{"noBindingCode", kD, 3, [](Inputs& in) { in.reads.persen_default = Amount(); }, "0", "10", "100000"},
        // A history row supplies the binding data (its appraisal 500,000).
        Case{"historyRow", kD, 3,
             [](Inputs& in) {
                 in.reads.history = BindingData{QStringLiteral("3"), QStringLiteral("A"), A("500000"), Amount(), Amount(), Amount()};
             },
             "500000", "10", "50000"},
        // A lent-out document: before 2021-06-30 nothing changes; from then
        // to 2022-07-28 its appraisal (300,000) is taken off; from
        // 2022-07-29 collateral "6" is bound at 60 % under "Z", any other
        // collateral at 0 %.
        Case{"lent_20210629", QDate(2021, 6, 29), 3, [](Inputs& in) { lent(in, "6"); }, "800000", "10", "20000"},
        Case{"lent_20210630", QDate(2021, 6, 30), 3, [](Inputs& in) { lent(in, "6"); }, "500000", "10", "50000"},
        Case{"lent_20220728", QDate(2022, 7, 28), 3, [](Inputs& in) { lent(in, "5"); }, "500000", "10", "50000"},
        Case{"lent_20220729_type6", QDate(2022, 7, 29), 3, [](Inputs& in) { lent(in, "6"); }, "480000", "10", "52000"},
        Case{"lent_20220729_type5", QDate(2022, 7, 29), 3, [](Inputs& in) { lent(in, "5"); }, "0", "10", "100000"},
        Case{"notLent_20220729", QDate(2022, 7, 29), 3,
             [](Inputs& in) { lent(in, "5"); in.reads.items[0].status = QStringLiteral("MASUK"); }, "800000", "10", "20000"},
        // Rescheduled (old account, disbursed 2015-03-31, "RESCHEDULE"):
        // within its first three instalments the old class 5 decides.
        Case{"rescheduled_next3", kD, 2,
             [](Inputs& in) {
                 in.loan.no_rekening_old = QStringLiteral("OLD1");
                 in.loan.no_rekening_old_kolek = QStringLiteral("4");
                 in.loan.tgl_realisasi = QDate(2015, 3, 31);
                 in.loan.status_kredit = QStringLiteral("RESCHEDULE");
                 in.reads.next_angsuran = QStringLiteral("3");
             },
             "800000", "50", "100000"},
        Case{"rescheduled_next4", kD, 2,
             [](Inputs& in) {
                 in.loan.no_rekening_old = QStringLiteral("OLD1");
                 in.loan.no_rekening_old_kolek = QStringLiteral("4");
                 in.loan.tgl_realisasi = QDate(2015, 3, 31);
                 in.loan.status_kredit = QStringLiteral("RESCHEDULE");
                 in.reads.next_angsuran = QStringLiteral("4");
             },
             "800000", "3", "6000"},
        Case{"rescheduled_disbursed20150330", kD, 2,
             [](Inputs& in) {
                 in.loan.no_rekening_old = QStringLiteral("OLD1");
                 in.loan.no_rekening_old_kolek = QStringLiteral("4");
                 in.loan.tgl_realisasi = QDate(2015, 3, 30);
                 in.loan.status_kredit = QStringLiteral("RESCHEDULE");
                 in.reads.next_angsuran = QStringLiteral("1");
             },
             "800000", "3", "6000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProvisionDates, ComparisonDateAndMonthsPastMaturity)
{
    EXPECT_EQ(provisionComparisonDate(QDate(2024, 3, 8), 1), QDate(2024, 3, 1));
    EXPECT_EQ(provisionComparisonDate(QDate(2024, 3, 15), 2), QDate(2024, 2, 29));
    EXPECT_EQ(provisionComparisonDate(QDate(2024, 3, 15), 0), QDate(2024, 2, 29));
    // days / 30.4375, truncated.
    const QDate due(2024, 1, 31);
    EXPECT_EQ(monthsBetween(due, due.addDays(30)), 0);
    EXPECT_EQ(monthsBetween(due, due.addDays(31)), 1);
    EXPECT_EQ(monthsBetween(due, due.addDays(60)), 1);
    EXPECT_EQ(monthsBetween(due, due.addDays(61)), 2);
    EXPECT_EQ(monthsBetween(due, due.addDays(-5)), 0);
    EXPECT_EQ(firstNonPerformingClass(QDate(2019, 11, 30)), 2);
    EXPECT_EQ(firstNonPerformingClass(QDate(2019, 12, 1)), 3);
}

TEST(ProvisionDates, ClassMovement)
{
    EXPECT_EQ(classMovement(3, 1), QStringLiteral("Baru"));
    EXPECT_EQ(classMovement(4, 3), QStringLiteral("Naik"));
    EXPECT_EQ(classMovement(3, 4), QStringLiteral("Turun"));
    EXPECT_EQ(classMovement(1, 3), QStringLiteral("Keluar"));
    EXPECT_EQ(classMovement(2, 2), QStringLiteral("Tetap"));
    EXPECT_EQ(classMovement(0, 2), QString());
}

// The comparison date's figures: weekly and monthly, the class movement, the
// months past maturity at both dates, and the rescheduled rule at the month
// end before D (three months from the disbursement).
TEST(ProvisionComparison, SecondDateFigures)
{
    Inputs in = baseInputs(QDate(2024, 3, 8), 3);
    in.ctx.reportKind = 1;
    in.fig.kolek2 = QStringLiteral("1");
    in.fig.baki_debet2 = A("1200000");
    in.loan.tgl_jatuh_tempo = QDate(2024, 1, 1);  // D - maturity = 67 days, D1 - maturity = 60
    ProvisionOutcome out = computeProvision(in.ctx, in.loan, in.fig, in.reads);
    ASSERT_TRUE(out.result) << out.error.toStdString();
    EXPECT_EQ(out.result->status_npl, QStringLiteral("Baru"));
    EXPECT_EQ(out.result->ft_jt, 2);
    EXPECT_EQ(out.result->ft_jt2, 1);
    EXPECT_EQ(out.result->persen_ppap2, A("0.5"));
    EXPECT_EQ(out.result->jumlah_ppap2, A("6000"));  // class 1: 0.5 % of 1,200,000
    EXPECT_EQ(out.result->jumlah_ppap, A("20000"));

    // Plain report: no months past maturity at the comparison date.
    in.ctx.reportKind = 0;
    out = computeProvision(in.ctx, in.loan, in.fig, in.reads);
    EXPECT_EQ(out.result->ft_jt2, 0);

    // Without collateral, a class above 1 at either date leaves the counted
    // collateral at 0.
    in.fig.kolek2 = QStringLiteral("3");
    in.ctx.ignoreCollateral = true;
    out = computeProvision(in.ctx, in.loan, in.fig, in.reads);
    EXPECT_EQ(out.result->jumlah_diperhitungkan, Amount());
    EXPECT_EQ(out.result->jumlah_ppap2, A("120000"));

    // Disbursed 2023-12-01 with an old account (class 4): the month end
    // before D (2024-02-29) is within three months, so at the comparison
    // date the old class decides (50 % of 1,200,000 - 800,000).
    in = baseInputs(QDate(2024, 3, 8), 2);
    in.loan.no_rekening_old = QStringLiteral("OLD1");
    in.loan.no_rekening_old_kolek = QStringLiteral("4");
    in.loan.tgl_realisasi = QDate(2023, 12, 1);
    in.fig.baki_debet2 = A("1200000");
    out = computeProvision(in.ctx, in.loan, in.fig, in.reads);
    EXPECT_EQ(out.result->persen_ppap2, A("50"));
    EXPECT_EQ(out.result->jumlah_ppap2, A("200000"));
    EXPECT_EQ(out.result->persen_ppap, A("3"));  // not "RESCHEDULE": its own class at D
    in.loan.tgl_realisasi = QDate(2023, 11, 28);  // 2024-02-28 < 2024-02-29
    out = computeProvision(in.ctx, in.loan, in.fig, in.reads);
    EXPECT_EQ(out.result->persen_ppap2, A("3"));
}

// A loan of type 300 takes its period and arrears from its record; payments
// above the bills leave no arrears.
TEST(ProvisionPtab, RecordReplacesDatesAndArrears)
{
    Inputs in = baseInputs(kD, 1);
    in.loan.type_kredit = QStringLiteral("300");
    in.reads.ptab = QStringLiteral("5;2024-04-15;3;2024-07-15;2000000.00;12.0000;100.00;150.00;60000.00;20000.00;0;40000.00;1;2000000.00");
    const ProvisionOutcome out = computeProvision(in.ctx, in.loan, in.fig, in.reads);
    ASSERT_TRUE(out.result) << out.error.toStdString();
    EXPECT_EQ(out.result->tgl_realisasi, QDate(2024, 4, 15));
    EXPECT_EQ(out.result->tgl_jatuh_tempo, QDate(2024, 7, 15));
    EXPECT_EQ(out.result->ptab_tunggakan_pokok, Amount());
    EXPECT_EQ(out.result->ptab_tunggakan_bunga, A("40000"));
    EXPECT_EQ(out.result->ptab_bunga_perbulan, A("20000"));
    EXPECT_EQ(out.result->ptab_perpanjangan, 1);
    EXPECT_EQ(out.result->ptab_jml_angsuran, 3);
}

// A value the computation reads as a number or a date that is not one stops
// the run, naming the account.
TEST(ProvisionRefusals, UnreadableValuesStopTheRun)
{
    const std::vector<std::pair<const char*, std::function<void(Inputs&)>>> cases = {
        {"class", [](Inputs& in) { in.fig.kolek = QStringLiteral("x"); }},
        {"old class", [](Inputs& in) { in.loan.no_rekening_old_kolek = QStringLiteral("L"); }},
        {"loss date", [](Inputs& in) { in.fig.kolek = QStringLiteral("5"); in.reads.tgl_macet = QStringLiteral("31/05/2020"); }},
        {"ptab date", [](Inputs& in) { in.loan.type_kredit = QStringLiteral("300"); in.reads.ptab = QStringLiteral("0;;3;2024-07-15;1;1;0;0;0;0;0;0;0;0"); }},
        {"ptab amount", [](Inputs& in) { in.loan.type_kredit = QStringLiteral("300"); in.reads.ptab = QStringLiteral("0;2024-04-15;3;2024-07-15;abc;1;0;0;0;0;0;0;0;0"); }},
        {"next instalment",
         [](Inputs& in) {
             in.loan.no_rekening_old = QStringLiteral("OLD1");
             in.loan.tgl_realisasi = QDate(2016, 1, 1);
             in.loan.status_kredit = QStringLiteral("RESCHEDULE");
             in.reads.next_angsuran = QString();
         }},
        {"setting", [](Inputs& in) { lent(in, "6"); in.ctx.reportDate = QDate(2022, 7, 29); in.ctx.persenIkatanPinjam = QStringLiteral("enam"); }},
    };
    for (const auto& [what, change] : cases) {
        Inputs in = baseInputs(kD, 3);
        change(in);
        const ProvisionOutcome out = computeProvision(in.ctx, in.loan, in.fig, in.reads);
        EXPECT_FALSE(out.result) << what;
        EXPECT_TRUE(out.error.startsWith(QStringLiteral("No. Rekening R1 : "))) << what << ": " << out.error.toStdString();
    }
}

}  // namespace
