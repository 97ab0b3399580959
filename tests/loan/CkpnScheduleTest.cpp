// Goal: the EIR cash-flow schedule (periodic rate, fee shares, effective
// interest and amortisation per period, the write-back values) and the
// individual impairment estimate on top of it. Expected values come from an
// independent computation (Python: the rate by bisection on the discounted
// flows, amounts in cents as the work table stores them) or by hand.

#include "loan/rules/CkpnSchedule.h"
#include "tests/loan/LoanTestSupport.h"

#include <gtest/gtest.h>

using namespace loan::rules;
using namespace loantest;

namespace {

constexpr double kRate = 0.024417715997849698;  // IRR of -5,850,000 then 6 x 1,060,000

std::vector<BilledInstalment> sixRows()
{
    std::vector<BilledInstalment> rows;
    for (int k = 1; k <= 6; ++k)
        rows.push_back({k, D(2024, 2, 10).addMonths(k - 1), W(1000000), W(60000)});
    return rows;
}

const JadwalCkpnRow* periodRow(const CkpnSchedule& s, int code, int angke)
{
    const JadwalCkpnRow* found = nullptr;
    for (const auto& r : s.rows)
        if (r.my_kode_trans == code && r.angke == angke)
            found = &r;
    return found;
}

TEST(CkpnSchedule, FlatLoanAmortisesByCompositionWithinTheTotals)
{
    const CkpnSchedule s = BuildCkpnScheduleFromPlan(FlatCkpnLoan(), sixRows());
    ASSERT_TRUE(s.ok()) << s.error.toStdString();
    EXPECT_NEAR(s.periodicRate, kRate, 1e-12);
    ASSERT_EQ(s.rows.size(), 7u);

    const JadwalCkpnRow& open = s.rows.front();
    EXPECT_EQ(open.no_trans, 1);
    EXPECT_EQ(open.angke, 0);
    EXPECT_EQ(open.tgl_trans, D(2024, 1, 10));
    EXPECT_EQ(open.estimasi_arus_kas, W(-5850000));
    EXPECT_EQ(open.saldo_akhir_arus_kas, W(5850000));
    EXPECT_EQ(open.baki_debet_seharusnya, W(6000000));
    EXPECT_EQ(open.saldo_provisi, W(120000));
    EXPECT_EQ(open.saldo_eir_biaya, W(30000));

    struct Expected {
        int j;
        Amount saldoAwal, efektif, amortisasi, saldoAkhir, eirProvisi, eirAdm, eirBiaya, sisaProvisi, sisaAdm, sisaBiaya;
    } expected[] = {
        {1, A("5850000"), A("142843.64"), A("82843.64"), A("4932843.64"), A("66274.91"), A("33137.46"), A("16568.73"), A("53725.09"), A("26862.54"), A("13431.27")},
        {2, A("4932843.64"), A("120448.78"), A("60448.78"), A("3993292.42"), A("48359.02"), A("24179.51"), A("12089.76"), A("5366.07"), A("2683.03"), A("1341.51")},
        {3, A("3993292.42"), A("97507.08"), A("37507.08"), A("3030799.50"), A("5366.07"), A("2683.03"), A("1341.51"), A("0.00"), A("0.00"), A("0.00")},
        {4, A("3030799.50"), A("74005.20"), A("14005.20"), A("2044804.70"), A("0.00"), A("0.00"), A("0.00"), A("0.00"), A("0.00"), A("0.00")},
        {5, A("2044804.70"), A("49929.46"), A("-10070.54"), A("1034734.16"), A("0.00"), A("0.00"), A("0.00"), A("0.00"), A("0.00"), A("0.00")},
        {6, A("1034734.16"), A("25265.84"), A("-34734.16"), A("0.00"), A("0.00"), A("0.00"), A("0.00"), A("0.00"), A("0.00"), A("0.00")},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE("period " + std::to_string(e.j));
        const JadwalCkpnRow* r = periodRow(s, 200, e.j);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->no_trans, e.j + 1);
        EXPECT_EQ(r->estimasi_arus_kas, W(1060000));
        EXPECT_EQ(r->baki_debet_seharusnya, W(6000000 - 1000000 * e.j));
        // First pass: equal nominal shares and the compositions 80 + 40 - 20.
        EXPECT_EQ(r->provisi, W(20000));
        EXPECT_EQ(r->adm, W(10000));
        EXPECT_EQ(r->biaya, W(5000));
        EXPECT_EQ(r->saldo_provisi, W(120000 - 20000 * e.j));
        EXPECT_EQ(r->komposisi_provisi, W(80));
        EXPECT_EQ(r->komposisi_adm, W(40));
        EXPECT_EQ(r->komposisi_biaya, W(20));
        // Second pass.
        EXPECT_EQ(r->saldo_awal_arus_kas, e.saldoAwal);
        EXPECT_EQ(r->bunga_efektif, e.efektif);
        EXPECT_EQ(r->amortisasi_eir, e.amortisasi);
        EXPECT_EQ(r->saldo_akhir_arus_kas, e.saldoAkhir);
        EXPECT_EQ(r->eir_provisi, e.eirProvisi);
        EXPECT_EQ(r->eir_adm, e.eirAdm);
        EXPECT_EQ(r->eir_biaya, e.eirBiaya);
        EXPECT_EQ(r->saldo_eir_provisi, e.sisaProvisi);
        EXPECT_EQ(r->saldo_eir_adm, e.sisaAdm);
        EXPECT_EQ(r->saldo_eir_biaya, e.sisaBiaya);
        EXPECT_EQ(r->selisih_provisi, W(20000) - e.eirProvisi);
    }
    ASSERT_EQ(s.writeBack.size(), 6u);
    for (int j = 1; j <= 6; ++j) {
        const CkpnWriteBack& w = s.writeBack[j - 1];
        EXPECT_EQ(w.angsuran_ke, j);
        EXPECT_EQ(w.provisi, W(20000));
        EXPECT_EQ(w.komposisi_provisi, W(80));
        EXPECT_EQ(w.bunga_efektif, expected[j - 1].efektif);
        EXPECT_EQ(w.amortisasi_eir, expected[j - 1].amortisasi);
        EXPECT_EQ(w.eir_adm, expected[j - 1].eirAdm);
    }
}

TEST(CkpnSchedule, EffectiveRateLoanAmortisesInEqualShares)
{
    CkpnInput in = FlatCkpnLoan();
    in.rateType = 1;
    in.provision = W(100000);
    const CkpnSchedule s = BuildCkpnScheduleFromPlan(in, sixRows());
    ASSERT_TRUE(s.ok());
    Amount sum;
    for (int j = 1; j <= 6; ++j) {
        const JadwalCkpnRow* r = periodRow(s, 200, j);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->bunga_efektif, W(60000));
        EXPECT_EQ(r->amortisasi_eir, Amount());
        EXPECT_EQ(r->eir_provisi, j < 6 ? A("16666.67") : A("16666.65"));
        EXPECT_EQ(r->provisi, j < 6 ? A("16666.67") : A("16666.65"));
        sum += r->eir_provisi;
    }
    EXPECT_EQ(sum, W(100000));
}

TEST(CkpnSchedule, NetShareZeroFollowsTheInterest)
{
    CkpnInput in = FlatCkpnLoan();
    in.provision = W(20000);
    in.adminFee = W(10000);
    in.transactionCost = W(30000);
    in.netDisbursed = W(6000000);
    std::vector<BilledInstalment> rows = sixRows();
    rows[0].bunga = W(120000);  // the first period carries twice the interest
    const CkpnSchedule s = BuildCkpnScheduleFromPlan(in, rows);
    ASSERT_TRUE(s.ok()) << s.error.toStdString();
    // Total interest 420,000: period 1 takes 2/7 of each total, the others 1/7,
    // the last what remains; the write-back carries the fraction.
    EXPECT_EQ(periodRow(s, 200, 1)->eir_biaya, A("8571.43"));
    EXPECT_EQ(periodRow(s, 200, 2)->eir_biaya, A("4285.71"));
    EXPECT_EQ(periodRow(s, 200, 1)->komposisi_biaya, Amount());
    EXPECT_EQ(s.writeBack[0].komposisi_biaya, A("0.29"));
    EXPECT_EQ(s.writeBack[1].komposisi_provisi, A("0.14"));
    Amount sum;
    for (const auto& r : s.rows)
        sum += r.eir_biaya;
    EXPECT_EQ(sum, W(30000));
}

// A schedule with a broken first period has one row more than the term; the
// first row is period 0. Its flow is netted with the amount paid out (the
// opening outflow stays), it takes no fee share, and every period's values go
// back to the row the period came from.
TEST(CkpnSchedule, BrokenFirstPeriodIsNettedWithTheOpeningFlow)
{
    std::vector<BilledInstalment> rows{{1, D(2024, 2, 4), Amount(), W(15000)}};
    for (int k = 2; k <= 7; ++k)
        rows.push_back({k, D(2024, 3, 4).addMonths(k - 2), W(1000000), W(60000)});
    const CkpnSchedule s = BuildCkpnScheduleFromPlan(FlatCkpnLoan(), rows);
    ASSERT_TRUE(s.ok()) << s.error.toStdString();
    EXPECT_NEAR(s.periodicRate, 0.025185111485086842, 1e-12);
    ASSERT_EQ(s.rows.size(), 8u);
    EXPECT_EQ(s.rows[1].angke, 0);
    EXPECT_EQ(s.rows[1].bunga, W(15000));
    EXPECT_EQ(s.rows[1].provisi, Amount());
    std::vector<int> backTo;
    for (const auto& w : s.writeBack)
        backTo.push_back(w.angsuran_ke);
    EXPECT_EQ(backTo, (std::vector<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(periodRow(s, 200, 1)->saldo_awal_arus_kas, W(5835000));
    EXPECT_LE(periodRow(s, 200, 6)->saldo_akhir_arus_kas.abs(), A("0.05"));
    Amount shares;
    for (const auto& r : s.rows)
        shares += r.provisi;
    EXPECT_EQ(shares, W(120000));
}

TEST(CkpnSchedule, SourceWithoutRowsWritesTheOpeningRowOnly)
{
    const CkpnSchedule s = BuildCkpnScheduleFromPlan(FlatCkpnLoan(), {});
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s.rows.size(), 1u);
    EXPECT_EQ(s.periodicRate, -1.0);
    EXPECT_TRUE(s.writeBack.empty());
}

TEST(CkpnSchedule, RefusalsWriteNothing)
{
    CkpnInput noTerm = FlatCkpnLoan();
    noTerm.term = 0;
    EXPECT_FALSE(BuildCkpnScheduleFromPlan(noTerm, sixRows()).ok());
    auto beyond = sixRows();
    beyond.push_back({9, D(2024, 9, 10), W(1000), W(0)});
    beyond.push_back({10, D(2024, 10, 10), W(1000), W(0)});
    const CkpnSchedule s = BuildCkpnScheduleFromPlan(FlatCkpnLoan(), beyond);
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.rows.empty());
    // Nothing received: a -100 % rate would amortise nonsense into the rows.
    auto nothing = sixRows();
    for (auto& r : nothing)
        r.pokok = r.bunga = Amount();
    const CkpnSchedule z = BuildCkpnScheduleFromPlan(FlatCkpnLoan(), nothing);
    EXPECT_FALSE(z.ok());
    EXPECT_TRUE(z.error.startsWith(QStringLiteral("InternalRateOfReturn")));
}

// Provision close to the cost: the net share is a few rupiah and the
// compositions run to millions of percent. Kept as long as the column holds
// them (the limits of the amortisation keep the amounts within the totals);
// beyond that refused, never written over the column.
TEST(CkpnSchedule, CompositionsBeyondTheirColumnAreRefused)
{
    CkpnInput in = FlatCkpnLoan();
    in.provision = W(100000);
    in.adminFee = Amount();
    in.transactionCost = W(100001);
    const CkpnSchedule kept = BuildCkpnScheduleFromPlan(in, sixRows());
    ASSERT_TRUE(kept.ok()) << kept.error.toStdString();
    EXPECT_EQ(kept.writeBack.front().komposisi_provisi, W(-10000000));
    EXPECT_EQ(kept.writeBack.front().komposisi_biaya, W(-10000100));

    in.transactionCost = A("100000.01");
    const CkpnSchedule refused = BuildCkpnScheduleFromPlan(in, sixRows());
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error.contains(QStringLiteral("hampir sama"))) << refused.error.toStdString();
    EXPECT_TRUE(refused.rows.empty());
}

// Running loan: rows without principal count in the number of rows but carry
// no flow; the sums of the result stop at the assessment date.
TEST(CkpnSchedule, BilledRowsWithoutPrincipalAndSumsToTheAssessmentDate)
{
    std::vector<BilledInstalment> billed{{1, D(2024, 2, 4), Amount(), W(15000)}};
    for (int k = 2; k <= 7; ++k)
        billed.push_back({k, D(2024, 3, 4).addMonths(k - 2), W(1000000), W(60000)});
    const CkpnSchedule s = BuildCkpnSchedule(FlatCkpnLoan(), billed, D(2024, 4, 30), std::nullopt);
    ASSERT_TRUE(s.ok()) << s.error.toStdString();
    // Seven rows for a term of six: the six with principal are periods 1 .. 6.
    EXPECT_NEAR(s.periodicRate, kRate, 1e-12);
    EXPECT_EQ(s.rows.size(), 7u);
    EXPECT_EQ(s.writeBack.front().angsuran_ke, 2);
    // Due on or before 30 April: the periods of 4 March and 4 April.
    EXPECT_EQ(s.sumProvisi, W(40000));
    EXPECT_EQ(s.sumBiaya, W(10000));
    EXPECT_EQ(s.sumEirProvisi, periodRow(s, 200, 1)->eir_provisi + periodRow(s, 200, 2)->eir_provisi);
    EXPECT_EQ(s.carryingAmount, Amount());
    EXPECT_EQ(s.presentValue, Amount());
}

struct ImpairmentCase {
    const char* name;
    int A, B;
    bool afterMaturity;
    bool withInterest;
    int digit;
    Amount item3, item4;
    std::vector<std::pair<Amount, Amount>> flows;  // expected flow and present value, rows 1 .. 6
};

class Impairment : public ::testing::TestWithParam<ImpairmentCase> {};

TEST_P(Impairment, ExpectedFlowsDiscountedAgainstTheCarryingAmount)
{
    const ImpairmentCase& c = GetParam();
    ImpairmentInput imp;
    imp.lastPaidInstalment = c.A;
    imp.estimatedInstalment = c.B;
    imp.maturityDate = D(2024, 7, 10);
    imp.assessmentDate = c.afterMaturity ? D(2024, 8, 1) : D(2024, 4, 30);
    imp.flowWithInterest = c.withInterest;
    imp.roundingDigit = c.digit;
    const CkpnSchedule s = BuildCkpnSchedule(FlatCkpnLoan(), sixRows(), imp.assessmentDate, imp);
    ASSERT_TRUE(s.ok()) << s.error.toStdString();
    EXPECT_EQ(s.carryingAmount, c.item3);
    EXPECT_EQ(s.presentValue, c.item4);
    const JadwalCkpnRow* open = periodRow(s, 300, 0);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->estimasi_arus_kas, W(-5850000));
    for (int k = 1; k <= 6; ++k) {
        const JadwalCkpnRow* r = periodRow(s, 300, k);
        ASSERT_NE(r, nullptr) << k;
        EXPECT_EQ(r->estimasi_arus_kas, c.flows[k - 1].first) << "row " << k;
        EXPECT_EQ(r->nilai_kini_arus_kas, c.flows[k - 1].second) << "row " << k;
        EXPECT_EQ(r->baki_debet_seharusnya, W(6000000 - 1000000 * k));
    }
    // The carrying amounts are those of the cash-flow schedule whatever the setting.
    EXPECT_EQ(periodRow(s, 300, 3)->saldo_akhir_arus_kas, A("3030799.50"));
    EXPECT_EQ(periodRow(s, 300, 3)->bunga_efektif, A("97507.08"));
}

const Amount F = W(1060000);
const Amount Z;
const ImpairmentCase kImpairment[] = {
    // Paid 2, expected again from 4: row 3 expects nothing, 4 is discounted
    // one period (the exponent counts from A + 1), 5 two, 6 three.
    {"paid2_from4", 2, 4, false, true, 0, W(3993292), W(3030800),
     {{F, Z}, {F, Z}, {Z, Z}, {F, W(1034734)}, {F, W(1010071)}, {F, W(985995)}}},
    // Nothing paid: assessed against the 5,850,000 paid out, not zero.
    {"nothing_paid", 0, 1, false, true, 0, W(5850000), W(5992844),
     {{F, W(1060000)}, {F, W(1034734)}, {F, W(1010071)}, {F, W(985995)}, {F, W(962493)}, {F, W(939551)}}},
    {"after_maturity", 2, 4, true, true, 0, W(3993292), Z,
     {{F, Z}, {F, Z}, {Z, Z}, {Z, Z}, {Z, Z}, {Z, Z}}},
    {"estimate_before_last_paid", 4, 2, false, true, 0, W(2044805), Z,
     {{F, Z}, {F, Z}, {F, Z}, {F, Z}, {Z, Z}, {Z, Z}}},
    {"principal_only", 2, 4, false, false, 0, W(3993292), W(2859245),
     {{W(1000000), Z}, {W(1000000), Z}, {Z, Z}, {W(1000000), W(976164)}, {W(1000000), W(952897)}, {W(1000000), W(930184)}}},
    // B beyond the term: nothing between, the last instalment still counts.
    {"estimate_beyond_term", 1, 9, false, true, 0, W(4932844), W(962493),
     {{F, Z}, {Z, Z}, {Z, Z}, {Z, Z}, {Z, Z}, {F, W(962493)}}},
    {"estimate_equal_last_paid", 2, 2, false, true, 0, W(3993292), W(985995),
     {{F, Z}, {F, Z}, {Z, Z}, {Z, Z}, {Z, Z}, {F, W(985995)}}},
    {"cents", 2, 3, false, true, -2, A("3993292.42"), A("4090799.50"),
     {{F, Z}, {F, Z}, {F, W(1060000)}, {F, A("1034734.16")}, {F, A("1010070.54")}, {F, A("985994.80")}}},
};

INSTANTIATE_TEST_SUITE_P(Loan, Impairment, ::testing::ValuesIn(kImpairment),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Impairment, FullyPaidLoanDoesNotCountItsLastInstalmentAgain)
{
    ImpairmentInput imp;
    imp.lastPaidInstalment = 6;
    imp.estimatedInstalment = 7;
    imp.maturityDate = D(2024, 7, 10);
    imp.assessmentDate = D(2024, 7, 1);
    const CkpnSchedule s = BuildCkpnSchedule(FlatCkpnLoan(), sixRows(), imp.assessmentDate, imp);
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s.presentValue, Amount());
    EXPECT_EQ(periodRow(s, 300, 6)->nilai_kini_arus_kas, Amount());
}

}  // namespace
