#pragma once
// The non-performing loan report ("Laporan NPL") without widgets: its work
// table, the filter fragments it adds to the frame's (recommendation, the
// FID groups), the set-based gathering from view_report_npl and the FID test
// of the gathering from the loans' own rows, the detail order, the summary by office and
// class with each group's share of the outstanding, and the layout of a
// choice. Values reach SQL through the caller's quoting function.

#include "platform/money/Amount.h"
#include "reportframe/ReportRules.h"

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

// The statements below are declared text for the report frame: :tgl2 the
// end date, the choices by their controls' names and positions
// (cb_kolektibilitas, cb_fid, cb_rekomendasi_ca, cb_report; flg_dev "1"
// when ticked), {office} and {ranges} the frame's conditions on the alias
// kr., {DbName} and {DbTemp} the schemas.

// What the choices add to the office and range conditions (alias kr.): the
// credit analyst's recommendation (cb_rekomendasi_ca 1 "Y", 2 "N"), and on
// the copy from the view the FID group by the loan's own term and
// disbursement (view_report_npl's _kredit columns).
QString recommendationWhere();
QString viewFidWhere();
// The first and last disbursement day of "FID-2014" from :tgl2 (SQL).
QString fid2014FromSql();
QString fid2014ToSql();

// The copy from the view (flg_dev ticked) into `table`: one INSERT ...
// SELECT from view_report_npl (the report date is already in @pv_per_tgl
// and @pv_tgl_akhir).
QString setBasedInsertSql(const QString& table);

// The loan-by-loan FID test: the loan is written when its outstanding is
// positive and it belongs to the chosen group.
bool passesFid(Fid fid, const Amount& bakiDebet, int jmlAngsuran, int sisaBulan, const QDate& tglFid,
               const QDate& tglRealisasi, const QDate& endDate);

// The detail lines in the layout's order: by officer, class and account for
// the officers' layouts; by officer, arrears and account for "FID-2014";
// else by class, arrears and account.
// `columns`: the select list ("*": every column of the table).
QString detailSql(const QString& table, const QString& columns = QStringLiteral("*"));
// The summary per office and class: count, amounts, the non-performing
// outstanding (every class but 1) and the share of the whole table's
// outstanding (persen_rasio, two decimals; NULL when that is 0). The class
// labels follow the five-class scale unless the BI (or OJK) class is read
// before 2019-12-01.
QString summarySql(const QString& table);
// cTotalBD, the total outstanding; cVersiKolek, "0" from 2019-12-01, else
// the class choice's position.
QString totalsSql(const QString& table);

// The layout of a choice (cb_report 0 general, 1 internal officer, 2
// external officer; "FID-2014" has its own general layout).
QString templateFor(int report, Fid fid);

}  // namespace zreport::npl
