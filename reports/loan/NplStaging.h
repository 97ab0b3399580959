#pragma once
// The NPL report's two ways of filling its work table, on a worker
// connection: the set-based copy from view_report_npl, and the loan-by-loan
// gathering from vzent_kredit and vzent_kredit_rekening with the server's
// arrears, class and collateral functions in each insert. Both give the same
// lines. Any failure (a statement the server refuses, the figures of a loan
// that cannot be read) raises zdb::DbError naming the loan: the run stops,
// and never writes a loan with another loan's figures.

#include "core/WorkerRun.h"
#include "reports/loan/NplReportRules.h"

#include <functional>

namespace zdb { class SqlConnection; }

namespace zreport::npl {

struct GatherRun {
    QString table;
    QString dbName;
    QDate endDate;
    QString where2;        // office, ranges and choices (alias kr.)
    Fid fid = Fid::All;
    bool internalClass = false;  // cb_kolektibilitas "Kolektibilitas Internal"
};

void GatherSetBased(zdb::SqlConnection& c, const GatherRun& run, WorkProgress& progress);
// Returns the number of lines written; stops (returning) when `cancelled` says so.
int GatherRowByRow(zdb::SqlConnection& c, const GatherRun& run, WorkProgress& progress, const std::function<bool()>& cancelled);

}  // namespace zreport::npl
