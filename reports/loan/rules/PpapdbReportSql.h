#pragma once
// The PD/LGD provision listing ("Laporan Nominatif PPKADB Kredit") without
// widgets: its work table, the one statement that copies the chosen loans
// of the snapshot view into it, and the recap by class and collateral. The
// listing itself reads the work table as the provision listing does
// (zreport::provision::provisionListingSql), the same columns and order.

#include "platform/money/Amount.h"

#include <QString>

namespace zreport::ppapdb {

// The work table's 82 columns (between CREATE TABLE's parentheses).
QString workTableColumns();

// INSERT into `table` of the 64 columns the view fills, from the view rows
// of the report date (:tgl2) that have an outstanding balance, under
// `where` (" and ..." conditions on the view's columns). One statement: a
// loan is copied once, whatever the size of the selection.
QString copySql(const QString& table, const QString& view, const QString& where);

// The recap of `table` over the outstanding range: per class, collateral
// type, binding percentage and binding the sums, with the provision rate,
// PD and LGD of one of the group's loans (the lowest).
QString recapSql(const QString& table, const Amount& outstandingFrom, const Amount& outstandingTo);

}  // namespace zreport::ppapdb
