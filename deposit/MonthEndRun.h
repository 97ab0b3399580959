#pragma once
// The month-end interest, tax and accrual of one branch's time deposits,
// and its cancellation, each as one transaction on the connection it is
// given (a worker thread's, core/WorkerRun.h), so that a failure leaves
// nothing of a half run.
//
// The run works in set-based statements and batches, not statement by
// statement per deposit:
//   1. it locks the branch's office row, so runs and cancellations of one
//      branch take turns, and refuses while a deposit still carries unpaid
//      month-end interest;
//   2. it removes the period's month-end rows with their accrual journals
//      and clears the branch's interest balances;
//   3. it writes every deposit's effective balance (principal before the
//      period) in one statement, so that
//   4. the tax of every deposit is decided on its customer's complete
//      balances, whatever the order of the deposits; the deposits are taken
//      in batches by account number, each batch's figures worked out on the
//      server by the rules of deposit/rules/MonthEndRules (the same
//      rounding) and written there (month-end rows, balances, accrual
//      journals): no deposit travels to the client;
//   5. the closing time of the day is written and everything committed once.

#include "core/WorkerRun.h"
#include "deposit/rules/MonthEndRules.h"

#include <QString>
#include <QStringList>

namespace zdb { class SqlConnection; }

namespace deposit {

inline const QString UnpaidMonthEndMessage = QStringLiteral("Maaf, Masih Ada Bunga Deposito Yang Belum di OB !!!");

struct MonthEndRequest {
    QString branch;                  // kode_cabang of the chosen branch
    rules::MonthEndPeriod period;
    QDate postingDate;               // date of the accrual journals
    QString no_bukti;                // their voucher number
    bool accrual = true;             // DEP_TRANSAKSI_ACCRUAL "YA"
    QString userid;
    // Written with the run and only with it: the closing time of the day.
    QStringList closingTimeStatements;
    int batchSize = 2000;            // deposits a batch at least (a large branch: a tenth)
};

struct MonthEndResult {
    int deposits = 0;   // deposits of the run
    int rows = 0;       // month-end rows written
    int journals = 0;   // accrual journals written
};

// Raises zdb::DbError (UnpaidMonthEndMessage when refused); nothing is
// written then.
MonthEndResult RunMonthEnd(zdb::SqlConnection& c, const MonthEndRequest& r, WorkProgress& progress);

struct MonthEndCancelRequest {
    QString branch;
    QDate rangeStart;     // the month of the month-end rows
    QDate rangeEnd;
    QDate businessDate;   // the balances are those of the business month
};
// Removes the month-end rows of the range with their journals and
// recomputes the balances of their deposits; the number of rows removed.
// Raises zdb::DbError; nothing is written then.
int CancelMonthEnd(zdb::SqlConnection& c, const MonthEndCancelRequest& r, WorkProgress& progress);

// The condition (on deposito, alias `alias`) of the deposits in the offices
// of a branch.
QString BranchOfficesCondition(zdb::SqlConnection& c, const QString& alias, const QString& branch);
// Deposits of the branch whose month-end interest is not paid out yet.
int UnpaidMonthEndDeposits(zdb::SqlConnection& c, const QString& branch);
// The month-end rows ("500", "501") of the branch dated in the range.
int MonthEndRowsIn(zdb::SqlConnection& c, const QString& branch, const QDate& start, const QDate& end);

}  // namespace deposit
