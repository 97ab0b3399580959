// Goal: every schedule the generator writes is accepted by the engines that
// read it. Method: each instalment type is built by the extended generator
// for the programme product disbursed late in the month (a broken first
// period: the staged and annuity types number their rows from k + 1, and
// 700 and 760 .. 763 add an interest row numbered 1), then run through the
// effective-interest table, the cash-flow schedule from the plan, the
// write-back of a running loan and the impairment estimate. Checks are the
// invariants each engine promises, not figures: the table closes to zero,
// the amortised totals add up, every period goes back to the row it came
// from, and the impairment counts the loan's last instalment, not the one
// before it.

#include "loan/rules/CkpnSchedule.h"
#include "loan/rules/EirAmortisation.h"
#include "loan/rules/Schedule.h"
#include "tests/loan/LoanTestSupport.h"

#include <gtest/gtest.h>

#include <set>

using namespace loan::rules;
using namespace loantest;

namespace {

struct EngineCase {
    const char* type;
    int lastNumber;  // n + 1 where the rows are numbered k + E
};
void PrintTo(const EngineCase& c, std::ostream* os) { *os << "type " << c.type; }

constexpr int kTerm = 12;

ScheduleInput lateProgrammeLoan(const char* type)
{
    ScheduleInput in = Loan(type, "B", "6000000", "12", kTerm);
    in.DisbursementDate = D(2024, 3, 28);
    in.BillingDay = 4;
    in.ProductCode = QStringLiteral("71");  // the programme product: late in the month means E
    in.GracePeriods = 2;
    in.MarginAmount = W(720000);
    in.Stage1Count = 4;
    in.Stage2Count = 4;
    in.Stage1Percent = A("40");
    in.Stage2Percent = A("60");
    in.Stage3Percent = A("150");
    in.Stage2Rate = A("18");
    in.Stage3Rate = A("24");
    in.InstalmentPer = 3;
    return in;
}

CkpnInput ckpnLoan(const char* type)
{
    CkpnInput in = FlatCkpnLoan();
    in.loanTypeCode = QString::fromLatin1(type);
    in.term = kTerm;
    in.billingDay = 4;
    in.disbursementDate = D(2024, 3, 28);
    return in;
}

class ScheduleThroughEngines : public ::testing::TestWithParam<EngineCase> {};

TEST_P(ScheduleThroughEngines, EveryEngineAcceptsTheSchedule)
{
    const EngineCase& c = GetParam();
    const ScheduleResult schedule = BuildLoanScheduleEx(lateProgrammeLoan(c.type), ScheduleSettings());
    ASSERT_TRUE(schedule.ok()) << schedule.error.toStdString();
    ASSERT_FALSE(schedule.rows.empty());
    ASSERT_EQ(schedule.rows.back().angsuran_ke, c.lastNumber);
    std::vector<BilledInstalment> rows;
    for (const auto& r : schedule.rows)
        rows.push_back({r.angsuran_ke, r.tgl_trans, r.angsuran_pokok, r.angsuran_bunga});

    // The effective-interest table closes every balance on the last row.
    EirInput eir;
    eir.principal = W(6000000);
    eir.transactionCost = W(30000);
    eir.fees = W(180000);
    eir.contractRate = A("12");
    eir.term = kTerm;
    eir.disbursementDate = D(2024, 3, 28);
    eir.asOfDate = D(2024, 6, 30);
    const EirSchedule table = BuildEirSchedule(eir, rows);
    ASSERT_TRUE(table.ok()) << table.error.toStdString();
    ASSERT_EQ(table.rows.size(), rows.size() + 1);
    EXPECT_EQ(table.rows.back().angke, c.lastNumber);
    EXPECT_EQ(table.rows.back().unamor_fee, Amount());
    EXPECT_EQ(table.rows.back().unamor_cost, Amount());
    Amount fee;
    for (const auto& r : table.rows)
        fee += r.amor_fee;
    EXPECT_EQ(fee, eir.fees);

    // From the plan: every period goes back to the row it came from; a row
    // more than the term is the broken first period and takes none.
    const CkpnSchedule plan = BuildCkpnScheduleFromPlan(ckpnLoan(c.type), rows);
    ASSERT_TRUE(plan.ok()) << plan.error.toStdString();
    std::set<int> expectedBack;
    for (size_t i = rows.size() == kTerm + 1 ? 1 : 0; i < rows.size(); ++i)
        expectedBack.insert(rows[i].angsuran_ke);
    std::set<int> back;
    Amount provision;
    for (const auto& w : plan.writeBack) {
        back.insert(w.angsuran_ke);
        provision += w.eir_provisi;
    }
    EXPECT_EQ(back, expectedBack);
    EXPECT_EQ(provision, W(120000));

    // A running loan in write-back mode.
    const CkpnSchedule running = BuildCkpnSchedule(ckpnLoan(c.type), rows, D(2024, 6, 30), std::nullopt);
    ASSERT_TRUE(running.ok()) << running.error.toStdString();
    EXPECT_FALSE(running.writeBack.empty());

    // Impairment: the first row paid, the customer expected back only beyond
    // the term. Only the last instalment still counts, and it is the last row.
    ImpairmentInput imp;
    imp.lastPaidInstalment = rows.front().angsuran_ke;
    imp.estimatedInstalment = c.lastNumber + 5;
    imp.assessmentDate = D(2024, 6, 30);
    imp.maturityDate = rows.back().tgl_trans;
    const CkpnSchedule impairment = BuildCkpnSchedule(ckpnLoan(c.type), rows, imp.assessmentDate, imp);
    ASSERT_TRUE(impairment.ok()) << impairment.error.toStdString();
    const JadwalCkpnRow* last = nullptr;
    for (const auto& r : impairment.rows) {
        if (r.my_kode_trans != 300)
            continue;
        if (r.angke == c.lastNumber)
            last = &r;
        else
            EXPECT_EQ(r.nilai_kini_arus_kas, Amount()) << "row " << r.angke;
    }
    ASSERT_NE(last, nullptr);
    EXPECT_GT(last->nilai_kini_arus_kas, Amount());
    EXPECT_EQ(impairment.presentValue, last->nilai_kini_arus_kas);
}

INSTANTIATE_TEST_SUITE_P(
    Loan, ScheduleThroughEngines,
    ::testing::Values(EngineCase{"100", kTerm}, EngineCase{"200", kTerm}, EngineCase{"300", kTerm},
                      EngineCase{"400", kTerm}, EngineCase{"500", kTerm}, EngineCase{"700", kTerm + 1},
                      EngineCase{"710", kTerm}, EngineCase{"730", kTerm}, EngineCase{"740", kTerm + 1},
                      EngineCase{"760", kTerm + 1}, EngineCase{"761", kTerm + 1}, EngineCase{"762", kTerm + 1},
                      EngineCase{"763", kTerm + 1}, EngineCase{"770", kTerm + 1}, EngineCase{"780", kTerm + 1}),
    [](const auto& info) { return std::string("type") + info.param.type; });

}  // namespace
