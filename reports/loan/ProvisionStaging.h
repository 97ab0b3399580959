#pragma once
// The provision report's run: reads the selected loans' figures and what
// the provision rules ask of the server (loan/rules/ProvisionRules.h) in
// key-range batches of a thousand loans, a few set statements a batch (the
// run holds one batch, whatever the bank's size), computes each loan's
// provision at the report date and the comparison date, and writes a
// batch's rows into each of the report's two tables (session TEMPORARY tables
// of the reading connection) with one insert.
// Runs on a worker connection; any failure (a statement the server refuses,
// a value that is not a number or a date) raises zdb::DbError naming the
// loan (the batch, for a refused insert), so the run stops instead of
// printing a report without that loan.

#include "core/WorkerRun.h"
#include "loan/rules/ProvisionRules.h"
#include "reports/loan/ProvisionReportRules.h"

#include <QVector>

#include <functional>

namespace zdb { class SqlConnection; class SqlQuery; }

namespace zreport::provision {

// One loan's provision figures as the rules computed them; no figures when
// the loan has no transaction up to the report date (it is left out).
struct LoanProvision {
    bool hasFigures = false;
    ::loan::rules::ProvisionFigures figures;
    ::loan::rules::ProvisionResult result;
};

// The loan row of the selection (selectionSql) as the rules take it.
::loan::rules::ProvisionLoan provisionLoanOf(const zdb::SqlQuery& selection);

// Reads what the rules need for several loans with a few set statements (not
// a round trip per loan and figure) and computes each, in the loans' order;
// raises zdb::DbError on a refused statement or an unreadable value.
QVector<LoanProvision> ReadLoanProvisions(zdb::SqlConnection& c, const QString& dbName,
                                          const ::loan::rules::ProvisionContext& context, bool internalClass,
                                          const QVector<::loan::rules::ProvisionLoan>& loans);
// The same for one loan.
LoanProvision ReadLoanProvision(zdb::SqlConnection& c, const QString& dbName, const ::loan::rules::ProvisionContext& context,
                                bool internalClass, const ::loan::rules::ProvisionLoan& loan);

struct StagingRun {
    QString provisionTable, comparisonTable;
    QString dbName, dbApolo;
    ProvisionFilter filter;
    QString where2;                        // office and range fragments, then selectionFilters
    ::loan::rules::ProvisionContext context;
    QString produkTolu = QStringLiteral("50");  // KRE_KODE_PRODUK_TOLU
    int batchLoans = 1000;                 // loans read, computed and written together
};

// Empties both tables, selects the loans and writes their rows; returns the
// number of loans written. Stops (returning) at a batch's boundary when
// `cancelled` says so.
int StageProvision(zdb::SqlConnection& c, const StagingRun& run, WorkProgress& progress,
                   const std::function<bool()>& cancelled);

}  // namespace zreport::provision
