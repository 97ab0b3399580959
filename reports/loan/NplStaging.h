#pragma once
// The NPL report's two ways of filling its work table, both as statements
// run in order on the report connection (the frame's fetchSteps), the work
// table a session TEMPORARY table there: the set-based copy from
// view_report_npl, and the gathering from the loans' own rows that the
// loan-by-loan path made, as a few set statements over all loans at once
// (vzent_kredit, the figures vzent_kredit_rekening gives, and the arrears,
// class and collateral the server's functions give one loan at a time).
// Both give the same lines.
//
// The step named "check" lists, for the gathering from the loans' rows, the
// loan that stops the run: a type-300 loan whose get_ptab record cannot be
// read, or a figure that does not fit its column of the work table. The
// lines of such a run are never printed: the caller stops, naming the loan.

#include "reports/loan/NplReportRules.h"

#include <QPair>
#include <QVector>

namespace zreport::npl {

struct GatherRun {
    QString table;         // the work table (a session TEMPORARY table; its helpers take its name as prefix)
    QString dbName;
    QDate endDate;
    QString where2;        // office, ranges and choices (alias kr.)
    Fid fid = Fid::All;
    bool internalClass = false;  // cb_kolektibilitas "Kolektibilitas Internal"
};

using Steps = QVector<QPair<QString, QString>>;

// The work table created empty (dropped first with its helpers).
Steps createSteps(const GatherRun& run);
// The copy from the view (flg_dev ticked).
Steps setBasedSteps(const GatherRun& run, const Quote& quote);
// The gathering from the loans' own rows (flg_dev unticked); ends with the
// step "check" (no_rekening, alasan; no row when every line was written).
Steps loanRowSteps(const GatherRun& run);
// The helpers dropped (the work table stays for the reads that follow).
Steps dropHelperSteps(const GatherRun& run);

}  // namespace zreport::npl
