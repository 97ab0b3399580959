#pragma once
// The funding nominative listings' statements, without a widget or a
// connection: the columns of a listing's row, and the steps a print runs in
// order on one session of the report connection. The listing is gathered
// into a session TEMPORARY table of the work schema, either copied from the
// day's snapshot (when it holds the report date's rows and the setting or
// the box "Gunakan Data Arsip" allows it) or rebuilt from live accounts by
// one INSERT ... SELECT from the listing's view; then read back within the
// balance range, in the order chosen. Nothing is written on the tellers'
// server, and nothing reaches its binary log.
//
// In the steps' text (the report frame binds them): :tgl2 the report date,
// :saldo1 and :saldo2 the balance range, :archive the snapshot switch, the
// filters' values by their controls' names (cb_jenis_laporan, cb_keterkaitan,
// cb_rekap, flg_no_grouping, flg_dormant, cb_report: the position chosen,
// "1" for a ticked box), {office} and {ranges} the frame's conditions on the
// alias tb. (savings) or dp. (deposits), {DbName} and {DbTemp} the schemas.
// The step "arsip" gives the route taken (flg_arsip: 1 the snapshot).

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

namespace zreport::funding {

using Steps = QVector<QPair<QString, QString>>;

// The holder's address on a transaction slip or list: the master address
// (ns) without an address row (na), else the kind alamat_legal names
// (identity card, letters, office, or the other one). The parts are joined
// as they are: a missing part empties the address.
QString HolderAddressSql();

// The columns of tab_nominatif, and so of the listing's rows, in the order
// the report reads them.
const QStringList& savingsColumns();
// The savings listing's steps; its rows are the step "main".
Steps savingsSteps();

// The columns of dep_nominatif in the order the report reads them; the
// listing's layouts 0 and 1 leave the month's eight movement columns empty.
const QStringList& depositColumns();
// The deposit listing's steps; its rows are the step "main".
Steps depositSteps();

}  // namespace zreport::funding
