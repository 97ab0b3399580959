#pragma once
// Internal to the schedule generator: the state of one call (rounding
// parameters, due dates, rows, the expected interest G) shared by the blocks
// of the classic types and of the staged and true-annuity types.

#include "loan/rules/DueDates.h"
#include "loan/rules/Rounding.h"
#include "loan/rules/Schedule.h"

#include <optional>

namespace loan::rules {

// A periodic interest rate as the blocks use it: exact (percent per year / 12
// passed through as the annuity flag asks) or solved in double (RATE).
struct PeriodRate {
    std::optional<Amount> annualPercent;  // exact: interest = t × R / 1200
    double perPeriod = 0.0;               // solved: interest = t × rate
    static PeriodRate none() { return {}; }
};

class ScheduleBuilder {
public:
    ScheduleBuilder(const ScheduleInput& in, const ScheduleSettings& s, bool extended);

    void run();
    ScheduleResult result;

    // The blocks of the staged and true-annuity types (StagedSchedule.cpp).
    void type730();
    void type740();
    void type760();
    void type761();
    void type762();
    void type763();
    void type770();
    void type780();

    const ScheduleInput& in;
    const ScheduleSettings& s;
    const bool extended;
    int64_t C = 0;  // rounding unit
    int D = 0;      // rounding digit
    DueDateCalculator dates;
    Fraction G;     // interest the residue correction expects
    bool numberedPlusE = false;

    int n() const { return in.InstalmentCount; }
    Amount P() const { return in.Principal; }
    Amount R() const { return in.AnnualRate; }
    // The term unit, compared once per schedule, not per row.
    bool unit(char u) const { return unit_ == u; }

    Amount rd(const Fraction& x) const { return RoundToDigit(x, D); }
    Amount rd(double x) const { return FromDouble(RoundToDigit(x, D), Amount::kDecimals, RoundMode::HalfEven); }
    Amount ceil(Amount x) const { return CeilToUnit(x, C); }
    // ceil of an unrounded value: without a unit the value is written as the
    // table stores it.
    Amount ceil(const Fraction& x) const;
    Amount ceil(double x) const;
    // An unrounded value of a financial function, as the table stores it.
    static Amount unrounded(double x) { return FromDouble(x, kStoredDecimals, RoundMode::HalfUp); }

    // R × n / 1200 × P (the flat interest of n months), 0 when R <= 0.
    Fraction flatInterest(Amount rate, int months, const Fraction& principal) const;
    PeriodRate solvedRate(int nper, Amount K, const Fraction& pv, Amount annual, bool allowAnnuityFlag) const;
    Amount interestOn(const PeriodRate& q, Amount t) const;

    // Appends a row; every amount as the table stores it.
    void row(int number, const QDate& date, Amount pokok, Amount bunga, Amount jumlah, Amount os);
    // The interest-only row of a broken first period, numbered 1 and dated F,
    // with the interest M of the first regular row spread over its days.
    void brokenPeriodRow(Amount M);

private:
    char unit_ = 0;  // 'B', 'M', 'H', or 0 for any other code
    void classic();
    void type100();
    void type200();
    void type300();
    void type400();
    void type500();
    void type700();
    void type710();
    void residueCorrection();
};

void requireAtLeast(int value, int minimum, const QString& what);

}  // namespace loan::rules
