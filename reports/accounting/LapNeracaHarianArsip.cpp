/*
 * Sums the offices' archives into balance sheet rows and declares the window that prints them. The
 * declaration hands RunArchiveBalanceSheet to the shared daily statement; that function gets chart
 * and sums from ReadArchives, lets the rules build the rows and writes them to the request's work
 * table.
 */
#include "reports/accounting/LapNeracaHarianArsip.h"

#include "core/MenuCommands.h"
#include "core/WorkerRun.h"
#include "ledger/rules/ArchiveStatementRules.h"
#include "reports/ledger/LapLabaRugiHarianArsip.h"

namespace st = ledger::statement;

StatementOutcome RunArchiveBalanceSheet(zdb::SqlConnection& c, const StatementRequest& r, WorkProgress& progress)
{
    const ArchiveRead read = ReadArchives(c, r, progress, true);
    StatementOutcome out;
    // The code is trimmed, so " * " also means all offices, and one closing journal is enough to
    // set the next flag.
    out.result = st::archiveBalanceSheet(read.chart, read.sums, r.code.trimmed() == u"*", read.closingJournals > 0,
                                         r.settings);
    out.closingJournalsAreMovements = read.closingJournals > 0;
    // first() needs at least one schema in the list.
    out.chartSchema = read.schemas.first();
    progress.step(QStringLiteral("Menulis data"));
    WriteWorkRows(c, r.table, st::Kind::BalanceSheet, out.result.rows);
    return out;
}

const ReportDeclaration& Tfr_LapNeracaHarianArsip::Declaration()
{
    static const ReportDeclaration d = [] {
        // Every archive counts whole: an office's archive holds its own
        // journal. The picker offers the branches (and "*").
        ReportDeclaration d = DailyStatementDeclaration(
            QStringLiteral("fr_LapNeracaHarianArsip"), QStringLiteral("Laporan Neraca Harian Arsip"), st::Kind::BalanceSheet,
            RunArchiveBalanceSheet, QStringLiteral(", Konsolidasi Kas"), false);
        d.config.officeBranchesOnly = true;
        return d;
    }();
    return d;
}

Tfr_LapNeracaHarianArsip::Tfr_LapNeracaHarianArsip(QWidget* parent) : Tfr_DailyStatement(Declaration(), parent) {}
