#pragma once
// The statements of an interest payment (paid out in cash, to savings or
// through a GL account, or added to the principal): what its save looks up
// (the accounts by role, the branches, the month's interest not accrued),
// the rows of deposit/rules/InterestPosting turned into the statements of
// one save script, led by the check that locks the deposit and reads its
// month's interest again inside the transaction.

#include "deposit/rules/InterestPosting.h"

#include <QString>
#include <QStringList>

namespace deposit {

// What the month's family-1 rows of the account carry in bunga_trans_bmhd,
// for the month of `date`: the part of their interest not accrued as
// payable. Raises zdb::DbError.
Amount MonthNotAccruedInterest(const QString& no_rekening, const QDate& date);

// The check that leads the script: the deposit locked, its month's interest
// and its part not accrued as the posting was built on, the closing time
// not passed.
QString InterestCheckStatement(const rules::InterestPosting& p, Amount notAccrued);

// The statements that write the rows, in the order of the payment.
QStringList InterestRowStatements(const rules::InterestRows& rows);

struct InterestScript {
    std::optional<QString> refusal;  // nothing was appended
    qint64 deptrans_id = 0;
};
// Appends the statements of one payment to `batch`: the check, the rows,
// the notice (when given) and the recomputed balances of the deposit.
// `tellerCash` is the counter account of code "300". Refuses, appending
// nothing, a payment whose journal lacks an account or does not balance.
// Raises zdb::DbError when a look-up fails.
InterestScript BuildInterestScript(const rules::InterestPosting& p, const QString& tellerCash, QStringList& batch,
                                   const QString& notice = {});

}  // namespace deposit
