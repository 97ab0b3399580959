#pragma once
// The loan transaction listing the browser and the cancellation screen
// share: its statement (macros WHERE, ORDER, LIMIT), its columns, the
// customer filter and the totals of principal, interest and penalty.

#include "platform/grid/DataGrid.h"
#include "platform/money/Amount.h"

#include <QString>

class AmountInput;
class QDateEdit;
class QWidget;
#include <QVector>

namespace loan {

// Every column of kretrans with the loan's customer, groups and office
// (`kode_kantor_kredit`).
QString KreListSql();
QVector<zgrid::GridColumn> KreListColumns();
// The condition on account, alternative number and name: the typed text
// stands for itself ("%" and "_" escaped, quoted by the connection); a
// loan without a customer is always listed.
QString KreListFilter(const QString& typed);

struct KreListTotals {
    Amount pokok, bunga, denda;
};
// Raises zdb::DbError.
KreListTotals ReadKreListTotals(const QString& where);

// The period's date boxes ("dd/MM/yyyy", with a calendar) and the
// read-only totals of the listing's screens.
QDateEdit* KreDateBox(QWidget* parent, const char* name);
AmountInput* KreTotalBox(QWidget* parent, const char* name, const QString& caption);

}  // namespace loan
