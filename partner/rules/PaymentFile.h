#pragma once
// The partner's payment file: one instalment payment per row of sheet
// "Lembar1", row 1 the column titles, columns A to M. Every cell is read
// into its column's type before anything is written (see ApplicantFile.h):
// a row with a cell that does not read is refused with its sheet row.

#include "partner/rules/ApplicantFile.h"

#include <QDate>
#include <functional>

namespace partner::rules {

// Columns A to M in sheet order.
const QVector<ApplicantColumn>& PaymentColumns();
// Their names, comma-separated.
QString PaymentColumnList();
int PaymentColumnIndex(const QString& name);  // -1 when absent

// The work table's CREATE TABLE, for a table name the program built: the
// row's id, the collection and loan accounts and the customer's name found
// at import, then the file's columns.
QString PaymentWorkTableSql(const QString& table);

// The due date a payment's job posts: the loan's due date in the month of
// the transaction date (`dueThisMonth`, invalid when the loan has none),
// never before the transaction date.
QDate PaymentDueDate(const QDate& dueThisMonth, const QDate& transactionDate);

// The job that posts a payment's instalment on the server: every text goes
// in through `quote` (the connection's quoting).
QString InstalmentJobCall(const QString& schema, qint64 tabtransId, const QString& loan, const QDate& due,
                          const QString& receipt, const QString& userid, const std::function<QString(const QString&)>& quote);

}  // namespace partner::rules
