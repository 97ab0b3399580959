#pragma once
// The loan listing's staging path, set-based: a few statements on one
// connection (the report replica's, or the main server's when the user
// takes it) that build the listing of every selected loan into a session
// TEMPORARY table, which the same connection then reads back. The figures
// are those the listing computes loan by loan: each loan's figures from its
// transactions up to the report date, a loan of type 300 its record from
// get_ptab, the names of its codes, its latest promise to pay, its
// collateral texts. A loan without a transaction up to the date has no
// figures and is not staged. A statement that fails stops the run with the
// server's reason: a listing that silently lacks loans is worse than none.

#include "core/WorkerRun.h"
#include "reports/loan/LoanListingRules.h"

#include <QStringList>

namespace zdb { class SqlConnection; }

namespace zreport::loan {

struct StagingRun {
    QString table;             // the session TEMPORARY table, schema-qualified (in the work schema)
    QString dbName;            // the main schema
    ListingFilter filter;
    QString where2;            // the filter fragments, columns with "kr."
    bool internalQuality = false;  // "Kolektibilitas Internal": get_kolek instead of get_kolek_bi
};

// The statements that (re)create run.table and its helper tables (run.table
// with "_src", "_fig", "_tg", "_ptab" after it) as session TEMPORARY tables
// and fill run.table, in order, for one connection.
QStringList stagingStatements(const StagingRun& run, const Quote& quote);
// The helper tables dropped (run.table stays for its reading).
QString stagingCleanup(const StagingRun& run);

// Runs the statements on `c`; the number of loans staged. Raises zdb::DbError.
int StageLoans(zdb::SqlConnection& c, const StagingRun& run, WorkProgress& progress);

// The columns of the staging table (CREATE TABLE), in the listing record's order.
QString stagingTableColumns();

}  // namespace zreport::loan
