#pragma once
// The month-end figures of the borrowings received: the quality letter of
// a borrowing, the interest accrued as payable at a month end, the cost
// amortisation of a drawdown batch in a month, and the maturity a term
// gives. Plain computation: the runs read the inputs and write the results.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <optional>

namespace interbank::rules {

// "L" for grade "1" (a blank grade counts as "1"), "KL" for "2", "D" for
// "3", "M" for anything else.
QString QualityLetter(const QString& kualitas);

// The interest accrued from the instalment day to the month end S: the
// instalment day is the day of the drawdown date, moved back to S's day
// when the month is shorter; the accrual is (S's day - that day + 1) days
// of the next instalment's interest spread over the days of S's month,
// kept to two places (half up), as the columns that take it hold it.
Amount AccrualAmount(const QDate& tgl_mulai, const QDate& s, Amount nextInterest);

struct AccrualInput {
    Amount balance;        // principal at the end of the business month
    QString kualitas;      // the stored quality grade
    QDate tgl_mulai;       // drawdown date (its day is the instalment day)
    QDate s;               // the accrual date (normally the month end)
    Amount nextInterest;   // interest of the next month's instalment; 0 when none
};
// The accrual of one borrowing, or nullopt when it gets no work row: no
// principal left, a quality other than "L", or nothing to accrue.
std::optional<Amount> AccrualFor(const AccrualInput& in);

// The three costs of a drawdown batch.
struct CostParts {
    Amount provisi, administrasi, biaya_trans;
    bool any() const;
    friend bool operator==(const CostParts&, const CostParts&) = default;
};
struct AmortisationInput {
    CostParts remaining;  // class 1 less everything else, per kind
    CostParts portions;   // the batch's instalments due in the run's month
    bool matured = false; // run date after maturity, or no maturity date
    bool repaid = false;  // principal at the run date 0 or less
};
// The run's amounts: the month's portions, each capped at what remains of
// its kind (a kind with nothing left gives 0); a matured or repaid
// borrowing amortises everything that remains; never below 0.
CostParts AmortisationFor(const AmortisationInput& in);

// The maturity of a term: the start plus the term in calendar months, a
// day the target month lacks becoming its last day.
QDate MaturityDate(const QDate& start, int months);

}  // namespace interbank::rules
