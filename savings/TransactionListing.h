#pragma once
// What the savings transaction browser and the cancellation list alike:
// an office's savings rows of a date range under a filter on account,
// alternative number and names (the joint holder's too), their columns,
// and the totals of principal and fee of the listed rows.

#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>

namespace savings {

// The controls both screens list with: the grid over `list` (its columns,
// several rows selectable, sorted by the server), the filter field named
// `filterName` that typing in the grid appends to (also `extraTyping`),
// the date range, the office list, the totals (the fee's named `admName`)
// and the progress bar.
struct ListingControls {
    zgrid::DataGrid* grid = nullptr;
    QLineEdit* filter = nullptr;
    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;
    QComboBox* office = nullptr;
    QLineEdit* jml_pokok = nullptr;
    QLineEdit* jml_adm = nullptr;
    QProgressBar* gauge = nullptr;
};
ListingControls MakeListingControls(QWidget* parent, zdb::SqlQuery* list, const char* filterName, const char* admName,
                                    const QString& extraTyping = {});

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
