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
    // How the rows of this schedule are dated, fixed once per schedule from
    // its type, unit and scheme (rows are dated by the hundred thousand in a
    // batch; the type and unit texts are not compared again per row).
    enum class RowRule {
        MonthsFromF,       // AddMonths(F, k - 1 + offset)
        MonthsFromAnchor,  // AddMonths(A_k, a + offset)
        DaysFromF,         // AddDays(F, k - 1 + offset)
        DaysFromAnchor,    // AddDays(A_k, a + offset)
        PeriodEnd500,
        Weekly100,
        Daily100,
        WeeklyCursor,
    };
    // A date as calendar parts, so that a row's month arithmetic does not
    // first take its base date apart again.
    struct Parts {
        int year = 0, month = 0, day = 0;
        explicit Parts(const QDate& d = {}) { d.getDate(&year, &month, &day); }
    };
    static QDate addMonths(const Parts& from, int months);
    void chooseRowRule();
    QDate weeklyCursor(int k);
    QDate dailySkippingSundays(int k);

    const ScheduleInput& in_;
    const ScheduleSettings& s_;
    bool extended_;
    QDate F_;
    bool E_ = false;
    int billingDay_ = 0;
    RowRule rule_ = RowRule::MonthsFromAnchor;
    int offset_ = 0;
    QDate anchor_;       // A_k for every k but the first row paid in advance
    Parts anchorParts_, fParts_, disbursementParts_;
    QDate cursor_;       // weekly cursor W
    int sundays_ = 0;    // daily counter S
};

}  // namespace loan::rules
