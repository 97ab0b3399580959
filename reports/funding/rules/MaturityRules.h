#pragma once
// Once-per-print values of the maturing-deposits listing, without a widget
// or a connection.

#include <QDate>
#include <QString>

#include <functional>

namespace zreport::funding {

// The payment date of deposits paid in cash or to a held-funds account: a
// Saturday moves to the Monday after it, and on from there while the day is
// a holiday, a Sunday reached on the way skipped too (a holiday run never
// ends on a Sunday). Any other day is kept.
QDate AdjustedPaymentDate(const QDate& paymentDate, const std::function<bool(const QDate&)>& isHoliday);

// The signatories of the listing, by the user's own office: at the head
// office (no branch code found) the bank's leader and operations head as
// their switches allow; at a branch the branch's leader alone.
struct MaturitySignatories {
    QString leader1;
    QString leader2;
};
MaturitySignatories MaturityLeaders(const QString& branchOfUser, bool showLeader1, const QString& appLeader1, bool showLeader2,
                                    const QString& opsHead, const QString& branchLeader);

// The statement that fills the listing's work table ({workTable}) with the
// deposits of the period, each with its principal at tgl2, for the payment
// variant :cb_report ('0' maturity, '1' interest, '2' payout), the payment
// dates :tgl_bayar and :tgl_bayar_adj; for the interest variant
// (`interest`) the deposits with a paying date in the period; {office} and
// {ranges} on dp.
QString MaturityBuildStatement(bool interest);

}  // namespace zreport::funding
