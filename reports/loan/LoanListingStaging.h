#pragma once
// The loan listing's staging path, set-based: a few statements on one
// connection (the report replica's, or the main server's when the user
// takes it) that work out each selected loan's figures into small session
// TEMPORARY tables keyed by the loan, which one SELECT on the same
// connection then joins with the loans, their customers and the names of
// their codes into the listing's rows. The figures are those the listing
// computes loan by loan: each loan's figures from its transactions up to
// the report date, a loan of type 300 its record from get_ptab, the names
// of its codes, its latest promise to pay, its collateral texts. A loan
// without a transaction up to the date has no figures and is not listed. A
// statement that fails stops the run with the server's reason: a listing
// that silently lacks loans is worse than none.

#include "core/WorkerRun.h"
#include "reports/loan/LoanListingRules.h"

#include <QStringList>

namespace zdb { class SqlConnection; }

namespace zreport::loan {

struct StagingRun {
    QString table;             // the helper tables' common name, schema-qualified (in the work schema)
    QString dbName;            // the main schema
    ListingFilter filter;
    QString where2;            // the filter fragments, columns with "kr."
    bool internalQuality = false;  // "Kolektibilitas Internal": get_kolek instead of get_kolek_bi
};

// The statements that (re)create the helper tables (run.table with "_src",
// "_fig", "_tg", "_ptab", "_cj" after it) as session TEMPORARY tables, in
// order, for one connection.
QStringList stagingStatements(const StagingRun& run, const Quote& quote);

// Runs the statements on `c`; the number of loans with figures. Raises
// zdb::DbError.
int StageLoans(zdb::SqlConnection& c, const StagingRun& run, WorkProgress& progress);

// The listing's rows over the helper tables, on the connection that staged
// them: every column of stagingTableColumns() with its type, with the
// outstanding rule, the quality filter and the order.
QString stagingReadSql(const StagingRun& run, const Quote& quote);

// The columns of the listing's rows (as a CREATE TABLE names them), in the
// listing record's order.
QString stagingTableColumns();

}  // namespace zreport::loan
