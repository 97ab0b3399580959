#pragma once
// The non-performing loan report ("Laporan NPL") without widgets: its work
// table, the filter fragments it adds to the frame's (recommendation, the
// FID groups), the set-based gathering from view_report_npl and the FID test
// of the gathering from the loans' own rows, the detail order, the summary by office and
// class with each group's share of the outstanding, and the layout of a
// choice. Values reach SQL through the caller's quoting function.

#include "platform/money/Amount.h"
#include "reports/frame/ReportRules.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <utility>

namespace zreport::npl {

enum class Fid { All = 0, Fid = 1, NonFid = 2, Fid2014 = 3 };

// The work table's columns (between CREATE TABLE's parentheses) and their
// names in order (61).
QString workTableColumns();
const QStringList& workTableNames();
// Their types in the same order ("char(25) NOT NULL", "decimal(18,2)", ...).
const QStringList& workTableTypes();

// The first and last disbursement day of "FID-2014": the first day of the
// month seven months before the end date to the last day of the month two
// months before it.
std::pair<QDate, QDate> fid2014Range(const QDate& endDate);

// What the choices add to the frame's office and range fragments (alias
// kr.): the credit analyst's recommendation (cb_rekomendasi_ca 0 all, 1 "Y",
// 2 "N"), and on the set-based path the FID condition.
Fragment choiceFragments(int rekomendasi, Fid fid, const QDate& endDate, bool setBased, const Quote& quote);

// The set-based gathering: the report date into @pv_per_tgl and
// @pv_tgl_akhir, then one INSERT ... SELECT from the view (three statements,
// run in this order on one session).
QStringList setBasedStatements(const QString& dbName, const QString& table, const QDate& reportDate, const QString& where2,
                               const Quote& quote);

// The loan-by-loan FID test: the loan is written when its outstanding is
// positive and it belongs to the chosen group.
bool passesFid(Fid fid, const Amount& bakiDebet, int jmlAngsuran, int sisaBulan, const QDate& tglFid,
               const QDate& tglRealisasi, const QDate& endDate);

// The detail lines in the layout's order.
QString detailSql(const QString& table, int report, Fid fid);
// The summary per office and class: count, amounts, the non-performing
// outstanding (every class but 1) and the share of the whole table's
// outstanding (persen_rasio, two decimals; NULL when that is 0). The class
// labels follow the five-class scale unless the BI class is read before
// 2019-12-01.
QString summarySql(const QString& table, const QString& dbName, bool fourClassLabels);
bool fourClassLabels(int kolektibilitas, const QDate& endDate);
// cVersiKolek: "0" from 2019-12-01, else the class choice's position.
QString versiKolek(int kolektibilitas, const QDate& endDate);

// The layout of a choice (cb_report 0 general, 1 internal officer, 2
// external officer; "FID-2014" has its own general layout).
QString templateFor(int report, Fid fid);

}  // namespace zreport::npl
