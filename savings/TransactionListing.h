#pragma once
// What the savings transaction browser and the cancellation list alike:
// an office's savings rows of a date range under a filter on account,
// alternative number and names (the joint holder's too), their columns,
// and the totals of principal and fee of the listed rows.

#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QDate>
#include <QLineEdit>

namespace savings {

// The listing's statement (macros WHERE, ORDER, LIMIT).
QString TransactionListSql();
QVector<zgrid::GridColumn> TransactionListColumns();
// The WHERE macro: the office's rows of the range but the period closings
// (families 3 and 4) whose account, alternative number or names contain
// `filter`.
QString TransactionListCondition(const QString& kode_kantor, const QDate& from, const QDate& to, const QString& filter);
// Opens the listing under `where` and shows the totals; false (after the
// message) when the listing could not be read.
bool OpenTransactionList(zdb::SqlQuery& list, zgrid::DataGrid* grid, const QString& where, QLineEdit* jml_pokok,
                         QLineEdit* jml_adm);

}  // namespace savings
