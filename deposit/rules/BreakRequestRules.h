#pragma once
// The break request of a deposit maturing in a period: the day a break on
// the chosen date is paid, the day its interest counts from, and the
// interest at the chosen break rate with its tax, as the request report
// lists them for approval before anything is booked.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <functional>

namespace deposit::rules {

// A break asked for a Saturday is paid on the first day from the Monday
// after that is neither a holiday nor a Sunday; any other day stays.
QDate EffectiveBreakDate(const QDate& requested, const std::function<bool(const QDate&)>& isHoliday);

struct BreakRequestInput {
    QDate businessDate;
    QDate registered;        // tgl_registrasi
    QDate maturity;          // tgl_jt
    QDate breakDate;         // the effective break date
    Amount principal;        // the principal booked up to the period's end
    Amount breakRatePercent; // % a year
    Amount taxPercent;       // the deposit's persen_pph
    Amount accruedInterest;  // saldo_akhir_bunga: the month's interest not yet paid
    Amount holdings;         // the customer's deposits and savings together
    Amount taxThreshold;     // the product's min_kena_pajak
};

struct BreakRequestFigures {
    QDate start;  // the day the interest counts from
    int days = 0;
    Amount interest;
    Amount tax;
};

// The interest start: the registration's day of month in the month before
// the business date's (the month's last day when it has no such day), not
// before the registration; for a break before maturity, moved on by whole
// months to the last monthly date before the break.
QDate BreakInterestStart(const QDate& businessDate, const QDate& registered, const QDate& maturity, const QDate& breakDate);

// Interest and tax of the break; both 0 for a break on or after maturity.
// No days count when the break falls on or before the maturity's day of
// month, maturity is at most 30 days away and the month's interest is not
// yet accrued. The tax applies when the holdings reach the threshold.
BreakRequestFigures BreakRequestInterest(const BreakRequestInput& in);

// The payment date the request prints: the requested date for a deposit
// rolled over ("1") or moved to savings ("2"), the effective date for a
// cash payout.
QDate RequestPaymentDate(const QString& aro, const QDate& requested, const QDate& effective);
// The remark: "OB ke Tabungan" for a deposit moved to savings without a
// remark of its own, else its remark.
QString RequestRemark(const QString& aro, const QString& keterangan1);

}  // namespace deposit::rules
