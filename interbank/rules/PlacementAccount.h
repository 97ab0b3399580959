#pragma once
// The placement account's own rules: the number a new placement takes from
// the bank's template (ABA_TEMPLATE_NO_REKENING), the monthly interest
// accrual of a time deposit held at another bank. Plain computation: the screens read the inputs and
// write the results.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <functional>

namespace interbank::rules {

// The template with "###" (office), "!!!" (Roman month of the start date),
// "***" (its year) and "XXX" (integration code) replaced, each at its first
// occurrence; b and e are the 1-based positions of "[" and "]" of the
// template, moved by each replacement's length less 3 (the tokens are
// expected before the bracket).
struct PlacementNumberShape {
    QString expanded;
    int b = 0;
    int e = 0;
    int width() const { return e - b - 1; }
    // The numbers of this shape begin with it (the LIKE prefix).
    QString prefix() const { return expanded.left(qMax(0, b - 1)); }
    // Where the stored running part is read: SUBSTR(no_rekening, b, e - 2).
    int readFrom() const { return b; }
    int readLength() const { return qMax(0, e - 2); }
};
PlacementNumberShape PlacementNumberShapeOf(const QString& numberTemplate, const QString& office, const QDate& tgl_mulai,
                                            const QString& kodeIntegrasi);
// The running part read back from the highest stored number: a missing,
// blank or not-all-digits text counts as 0.
qint64 PlacementCounterOf(const QString& stored);
// The template with its "[" + width nines + "]" replaced by `counter`,
// zero-padded to the width (a longer number is not cut). A bracket that
// does not hold nines only is not found, and the counter goes in front of
// the template text.
QString PlacementNumberCandidate(const PlacementNumberShape& shape, qint64 counter);
// The next number: one above the stored running part, raised while
// `taken` says a number is already an account's.
QString NextPlacementNumber(const PlacementNumberShape& shape, const QString& storedPart,
                            const std::function<bool(const QString&)>& taken);

// Only time deposits ("30", "35") have a term and a maturity date.
bool PlacementHasTerm(const QString& jenis);
// The relationship code shown for the stored first character: "2" is
// "20", anything else "12".
QString RelationshipCodeShown(const QString& keterkaitan);

// Days of accrual at the date d for a placement started on `tgl_mulai`:
// day of d less the start's day plus 1 (below 1: no accrual).
int AccrualDays(const QDate& d, const QDate& tgl_mulai);
// n days of the annual interest rate% x balance spread over 365 days,
// rounded to a whole amount with halves to the even neighbour, in one
// rounding of the exact figure. 0 for n below 1 or no positive balance.
Amount PlacementAccrualAmount(Amount balance, Amount ratePercent, int days);

struct AccrualCandidate {
    Amount balance;       // principal at the end of the business month
    QString kualitas;     // stored quality grade (blank counts as "1")
    QDate tgl_mulai;
    Amount suku_bunga;    // percent per year
    QDate d;              // the accrual date
};
// The accrual of a verified time deposit still running at d: 0 for no
// positive balance or a quality other than current ("L").
Amount AccrualOf(const AccrualCandidate& c);

}  // namespace interbank::rules
