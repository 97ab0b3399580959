#pragma once
// The past-due loans report ("Laporan Pastdue Kredit") without widgets: its
// result table and export table, the loan selection, one loan's sums, the
// FID test, the result's filter and order, and the export's class letters.
// Values reach SQL through the caller's quoting function.

#include "platform/money/Amount.h"
#include "reports/frame/ReportRules.h"
#include "reports/loan/NplReportRules.h"

#include <QDate>
#include <QString>

namespace zreport::pastdue {

QString resultTableColumns();
QString exportTableColumns();

// The loans running at the end date with `where2` (alias kr.), one row each,
// with the address the customer's legal-address choice names.
QString selectionSql(const QString& dbName, const QDate& endDate, const QString& where2, const Quote& quote);
// One loan's outstanding and arrears from its 100, 200 and 300 rows up to
// the end date, and its instalments not yet billed; no row without one.
QString sumsSql(const QString& dbName, const QString& account, const QDate& endDate, const Quote& quote);
// " and kr.no_rekening not in (...tarikan)" unless repossessed loans count.
QString repossessedCondition(const QString& dbName, bool includeRepossessed);

// The loan is written when its outstanding is positive and it belongs to the
// FID group chosen ("FID-2014": disbursed from the first day of the month
// eight months before the end date to the last day of the month two months
// before it).
bool passesFid(npl::Fid fid, const Amount& bakiDebet, int jmlAngsuran, int sisaBulan, const QDate& tglFid,
               const QDate& tglRealisasi, const QDate& endDate);

// The result rows: arrears above 0 (flg_tunggakan), non-performing only
// (flg_non_lancar), in the order of the layout (cb_report: 0 class,
// 1 marketing, 2 collector) and cb_rekap (0 account, 1 name, 2 disbursement day).
QString resultCondition(bool arrearsOnly, bool nonPerformingOnly);
QString resultOrder(int report, int rekap);
// The export rows copied from the result rows in their order, the class as
// its letter ("L", "KL", "D", "M") and empty dates as 1899-12-30.
QString exportInsertSql(const QString& exportTable, const QString& resultTable, const QString& condition,
                        const QString& order);

// The layout file of cb_report.
QString templateFor(int report);

}  // namespace zreport::pastdue
