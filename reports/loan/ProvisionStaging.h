#pragma once
// The provision report's run, set-based on the reading connection: the
// selected loans go into a session TEMPORARY table, and each key range of
// them (its size chosen by the book, StagingRun) is computed by a few
// statements there: the transaction sums, the bills the payments leave
// unpaid at the report date and the comparison date (what get_tunggakan_pokok / _bunga, get_kolek_bi,
// get_kolek, get_tgl_macet, get_next_angsuran and get_ptab reckon loan by
// loan, here as window sums over the range's bills), the binding data in
// force and the lent-out collateral, then the provision rules of
// loan/rules/ProvisionRules.h written as SQL, and one INSERT … SELECT of the
// range's lines into the comparison table; the provision table is copied
// from it once at the end. No row travels to the client.
// Any failure (a statement the server refuses, a loan whose value the rules
// cannot read) raises zdb::DbError, the loan named, so the run stops instead
// of printing a report without that loan.

#include "core/WorkerRun.h"
#include "loan/rules/ProvisionRules.h"
#include "reports/loan/ProvisionReportRules.h"

#include <functional>

namespace zdb { class SqlConnection; }

namespace zreport::provision {

struct StagingRun {
    QString provisionTable, comparisonTable;
    QString dbName, dbApolo;
    ProvisionFilter filter;
    QString where2;                        // office and range fragments, then selectionFilters
    ::loan::rules::ProvisionContext context;
    QString produkTolu = QStringLiteral("50");  // KRE_KODE_PRODUK_TOLU
    // Loans of one key range; 0: chosen by the book (provisionRangeLoans),
    // between smallestRange and largestRange. The user's stop, the gauge and
    // the unreadable-loan check come at each range's boundary.
    int batchLoans = 0;
    int smallestRange = 1000;
    int largestRange = 10000;
};

// The loans of a key range chosen by the book: about a tenth of it, so the
// gauge moves by tenths and the user's stop comes within a tenth of the
// run; no fewer than `smallest` loans, since each range costs a few
// statements of its own whatever its size (a book under `smallest` is one
// range), and no more than `largest`, which the server computes in about
// a second at this bank's pace. All ranges are of about one size.
int provisionRangeLoans(int loans, int smallest, int largest);

// Empties both tables, selects the loans and writes their rows; returns the
// number of loans written. Stops (returning) at a key range's boundary when
// `cancelled` says so, the provision table then left empty.
int StageProvision(zdb::SqlConnection& c, const StagingRun& run, WorkProgress& progress,
                   const std::function<bool()>& cancelled);

}  // namespace zreport::provision
