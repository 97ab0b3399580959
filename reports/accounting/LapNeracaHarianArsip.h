#pragma once
// "Laporan Neraca Harian Arsip": the balance sheet of a period for one
// office or all offices ("*") from each office's archive schema: every
// detail account's opening, debits, credits and closing summed over the
// archives (closing journals of the period counted as movements), rolled up
// the first office's chart; without a closing journal in the period the
// current-year result goes into the profit or the loss account; under "*"
// the inter-office assets and liabilities leave the roots "1" and "2" when
// their closings are equal. A missing archive or a failing read stops the
// print with its reason.

#include "reports/ledger/DailyStatement.h"

StatementOutcome RunArchiveBalanceSheet(zdb::SqlConnection& connection, const StatementRequest& request,
                                        WorkProgress& progress);

class Tfr_LapNeracaHarianArsip : public Tfr_DailyStatement {
    Q_OBJECT
public:
    explicit Tfr_LapNeracaHarianArsip(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
};

// The menu commands of the accounting reports.
void RegisterAccountingReportCommands();
