#pragma once
// The loan transaction listing the browser and the cancellation screen
// share: its statement (macros WHERE, ORDER, LIMIT), its columns, the
// customer filter and the totals of principal, interest and penalty.

#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "platform/money/Amount.h"

#include <QString>

class AmountInput;
class QDateEdit;
class QLineEdit;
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

// Opens the listing under `where` and shows its totals; false (after the
// message) when it could not be read.
bool OpenKreList(zdb::SqlQuery& list, zgrid::DataGrid* grid, const QString& where, AmountInput* jml_pokok, AmountInput* jml_bunga,
                 AmountInput* jml_denda);
// The journal of a listed row in the journal preview; a reversal of the
// accrual is previewed from the accrual's screen. Shows why not.
void PreviewKreJournal(QWidget* parent, qint64 kretrans_id, const QString& my_kode_trans, const QString& trans_id_source);

// The office picker of the loan listings ("Data Master " + `what`) over
// app_kode_kantor; users that are not administrators and in none of
// `groups` see their branch's offices only. The choice fills the code and
// the name; false when nothing was chosen.
bool PickListOffice(QWidget* parent, const QString& what, const QString& groups, QLineEdit* kode, QLineEdit* deskripsi);
// Row mode (whole rows, several selectable) and cell mode (single cells)
// of a listing's grid, one to the other.
void ToggleCellMode(zgrid::DataGrid* grid);

// The period's date boxes ("dd/MM/yyyy", with a calendar) and the
// read-only totals of the listing's screens.
QDateEdit* KreDateBox(QWidget* parent, const char* name);
AmountInput* KreTotalBox(QWidget* parent, const char* name, const QString& caption);

}  // namespace loan
