#pragma once
// Due dates of the instalment schedules: once per schedule the first due date
// F and the broken-first-period flag E, then the due date of every row.

#include "loan/rules/ScheduleInput.h"

namespace loan::rules {

class DueDateCalculator {
public:
    // Raises RuleError when the base generator builds a first due date from a
    // day that the month does not have (the extended generator falls back to
    // the month's last day), or when a setting it needs is not a number.
    DueDateCalculator(const ScheduleInput& in, const ScheduleSettings& settings, bool extended);

    QDate F() const { return F_; }
    bool E() const { return E_; }
    int e() const { return E_ ? 1 : 0; }
    // The billing day after the replacement days 26-31 of the extended rules.
    int BillingDay() const { return billingDay_; }

    // Anchor A_k of monthly rows.
    QDate Anchor(int k) const;
    // Period end c_k of type 500 (its day count, and its row date without the
    // day-25 scheme).
    QDate PeriodEnd500(int k) const;
    // Due date of regular row k (1 .. n) of the schedule's type and unit.
    // Daily type 100 rows and the weekly cursor carry state from row to row:
    // ask for the rows in order. Raises RuleError when the weekly cursor could
    // never leave a holiday.
    QDate RowDate(int k);

private:
    QDate weeklyCursor(int k);
    QDate dailySkippingSundays(int k);

    const ScheduleInput& in_;
    const ScheduleSettings& s_;
    bool extended_;
    QDate F_;
    bool E_ = false;
    int billingDay_ = 0;
    QDate cursor_;       // weekly cursor W
    int sundays_ = 0;    // daily counter S
};

}  // namespace loan::rules
