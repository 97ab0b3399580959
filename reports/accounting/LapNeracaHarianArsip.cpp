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
    out.result = st::archiveBalanceSheet(read.chart, read.sums, r.code.trimmed() == u"*", read.closingJournals > 0,
                                         r.settings);
    out.closingJournalsAreMovements = read.closingJournals > 0;
    out.chartSchema = read.schemas.first();
    progress.step(QStringLiteral("Menulis data"));
    WriteWorkRows(c, r.table, st::Kind::BalanceSheet, out.result.rows);
    return out;
}

const ReportDeclaration& Tfr_LapNeracaHarianArsip::Declaration()
{
    // Every archive counts whole: an office's archive holds its own journal.
    static const ReportDeclaration d = DailyStatementDeclaration(
        QStringLiteral("fr_LapNeracaHarianArsip"), QStringLiteral("Laporan Neraca Harian Arsip"), st::Kind::BalanceSheet,
        RunArchiveBalanceSheet, QStringLiteral(", Konsolidasi Kas"), false);
    return d;
}

Tfr_LapNeracaHarianArsip::Tfr_LapNeracaHarianArsip(QWidget* parent) : Tfr_DailyStatement(Declaration(), parent) {}
