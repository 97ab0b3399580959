#pragma once
// The loan listing's staging path: the listing computed loan by loan into
// the window's staging table, on the connection it is given (a worker's).
// Each selected loan gets its figures from its transactions up to the
// report date, a loan of type 300 its record from get_ptab, the names of
// its codes, its latest promise to pay, and one row in the table. A loan
// without a transaction up to the date has no figures and is not staged.
// A statement that fails stops the run with the server's reason: a listing
// that silently lacks loans is worse than none.

#include "core/WorkerRun.h"
#include "reports/loan/LoanListingRules.h"

#include <functional>

namespace zdb { class SqlConnection; }

namespace zreport::loan {

struct StagingRun {
    QString table;             // the window's staging table, schema-qualified
    QString dbName;            // the main schema
    ListingFilter filter;
    QString where2;            // the filter fragments, columns with "kr."
    bool internalQuality = false;  // "Kolektibilitas Internal": get_kolek instead of get_kolek_bi
};

// Empties the table and stages the loans; the number staged. Stops early
// (returning what was staged) when `cancelled` answers true between loans.
// Raises zdb::DbError.
int StageLoans(zdb::SqlConnection& c, const StagingRun& run, WorkProgress& progress,
               const std::function<bool()>& cancelled);

// The columns of the staging table (CREATE TABLE), in the listing record's order.
QString stagingTableColumns();

}  // namespace zreport::loan
