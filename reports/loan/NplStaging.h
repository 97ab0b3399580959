#pragma once
// The NPL report's statements, run in order on one session of the report
// connection (the report frame's steps), its work table a session TEMPORARY
// table there: filled either by the set-based copy from view_report_npl
// (flg_dev ticked) or by the gathering from the loans' own rows that the
// loan-by-loan path made, as a few set statements over all loans at once
// (vzent_kredit, the figures vzent_kredit_rekening gives, and the arrears,
// class and collateral the server's functions give one loan at a time).
// Both give the same lines; each path's statements find nothing to do when
// the other is chosen. Declared text: see NplReportRules.h.
//
// The step named "check" names the loan that stops the gathering from the
// loans' rows: a type-300 loan whose get_ptab record cannot be read, or a
// figure that does not fit its column of the work table (its first column
// lengkap is 0 then). The lines of such a run are never printed.

#include "reports/loan/NplReportRules.h"

#include <QPair>
#include <QVector>

namespace zreport::npl {

using Steps = QVector<QPair<QString, QString>>;

// The work table of a print.
QString workTable();

// The work table created empty (dropped first with its helpers).
Steps createSteps();
// The report date into @pv_per_tgl and @pv_tgl_akhir, and the copy from
// the view.
Steps setBasedSteps();
// How a screen built on these statements differs from "Laporan NPL".
struct LoanRowOptions {
    // The gathering runs only while the view copy is not chosen (flg_dev);
    // false: always (a screen without that choice).
    bool behindDevChoice = true;
    // An empty FID date counts as the earliest date (so a loan past its
    // sixth instalment without one is "Non FID"); else as never reached.
    bool emptyFidDateEarliest = false;
    // Further conditions on the loans (alias kr.), after the office, the
    // ranges and the recommendation (" AND ...").
    QString where;
};
// The gathering from the loans' own rows; ends with the step "check".
Steps loanRowSteps(const LoanRowOptions& options = {});
// The helpers dropped (the work table stays for the reads that follow).
Steps dropHelperSteps();

}  // namespace zreport::npl
