/*
 * Computes the profit and loss from the archive schemas of the chosen offices instead of the live
 * journal. RunArchiveProfitLoss is the runner the declaration hands to the shared screen: it has
 * ReadArchives collect one chart and one set of account sums per office, passes them to the rules'
 * archiveProfitLoss, and writes the resulting rows to the window's work table. Failures travel as
 * zdb::DbError, so a run either has the figures of every office or stops.
 */
#include "reports/ledger/LapLabaRugiHarianArsip.h"

#include "core/MenuCommands.h"
#include "core/WorkerRun.h"
#include "ledger/rules/ArchiveStatementRules.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

namespace st = ledger::statement;

namespace {

const QString kArchiveAllOffices = QStringLiteral("*");

}  // namespace

// Returns schemas and sums in the same order, one entry per office, with the closing journals of
// the period counted over all of them. It raises when the choice yields no office, so a returned
// read has at least one schema and callers may take the first.
ArchiveRead ReadArchives(zdb::SqlConnection& c, const StatementRequest& r, WorkProgress& progress, bool closingAsMovement)
{
    const bool all = r.code.trimmed() == kArchiveAllOffices;
    progress.step(QStringLiteral("Membaca kantor"));
    zdb::SqlQuery offices(&c, st::archiveOfficesSql(r.dbName, all));
    if (!all)
        offices.bindValue(QStringLiteral("kantor"), r.code.trimmed());
    offices.openOrThrow();
    if (offices.isEmpty())
        throw zdb::DbError(QStringLiteral("Pengisian table temp gagal ! Kantor %1 tidak mempunyai data arsip.").arg(r.code));
    // An office's archive is read only when its name is a schema of the
    // server; it goes into the statements as a quoted identifier.
    ArchiveRead out;
    for (offices.first(); !offices.eof(); offices.next()) {
        const QString initial = offices.text(QStringLiteral("initial")).trimmed();
        zdb::SqlQuery exists(&c, st::schemaExistsSql());
        exists.bindValue(QStringLiteral("schema"), initial);
        exists.openOrThrow();
        // One office without its archive ends the whole run, even for "*": a total lacking an
        // office would look complete. All names are checked in this loop before any archive is
        // read.
        if (initial.isEmpty() || exists.integer(QStringLiteral("n")) == 0)
            throw zdb::DbError(QStringLiteral("Data arsip kantor %1 (%2) tidak ditemukan...!")
                                   .arg(offices.text(QStringLiteral("kode_kantor")), initial));
        out.schemas << st::quoteIdentifier(initial);
    }

    // The total is the chart plus one step per office. With three offices it is 4: the chart moves
    // the bar to 1, and the offices to 2, 3 and 4, since advance is given the position reached and
    // not an increment.
    progress.step(QStringLiteral("Membaca arsip"), int(out.schemas.size()) + 1);
    // The first office's chart serves for all offices.
    out.chart = ReadChart(c, out.schemas.first());
    progress.advance(1);
    for (const QString& schema : out.schemas) {
        zdb::SqlQuery q(&c, st::archiveSumsSql(schema, closingAsMovement));
        q.bindValue(QStringLiteral("tgl1"), r.tgl1);
        q.bindValue(QStringLiteral("tgl2"), r.tgl2);
        q.openOrThrow();
        st::OfficeSums office;
        for (q.first(); !q.eof(); q.next()) {
            // The values are assigned, not added, so the query must give one row per account; a
            // second row for the same kode_perk would replace the first.
            st::ArchiveSums& s = office[q.text(QStringLiteral("kode_perk"))];
            s.openingDebit = q.amount(QStringLiteral("open_debet"));
            s.openingCredit = q.amount(QStringLiteral("open_kredit"));
            s.periodDebit = q.amount(QStringLiteral("period_debet"));
            s.periodCredit = q.amount(QStringLiteral("period_kredit"));
        }
        out.sums << office;
        zdb::SqlQuery closing(&c, st::archiveClosingCountSql(schema));
        closing.bindValue(QStringLiteral("tgl1"), r.tgl1);
        closing.bindValue(QStringLiteral("tgl2"), r.tgl2);
        closing.openOrThrow();
        out.closingJournals += closing.integer(QStringLiteral("n"));
        progress.advance(int(out.sums.size()) + 1);
    }
    return out;
}

StatementOutcome RunArchiveProfitLoss(zdb::SqlConnection& c, const StatementRequest& r, WorkProgress& progress)
{
    // Must be the same test as in ReadArchives, so that the computation treats the sums as
    // whole-bank exactly when every office was read.
    const bool all = r.code.trimmed() == kArchiveAllOffices;
    const ArchiveRead read = ReadArchives(c, r, progress, false);
    const st::ArchiveResult result = st::archiveProfitLoss(read.chart, read.sums, all);
    StatementOutcome out;
    out.result.rows = result.rows;
    out.result.interOffice = {result.interIncome, result.interExpense};
    out.result.eliminated = result.eliminated;
    out.result.eliminatedCodes = result.eliminatedCodes;
    out.summary = result.summary;
    // Already quoted by ReadArchives, and the schema whose chart the rows were computed from, so
    // the listing joins the same accounts.
    out.chartSchema = read.schemas.first();
    progress.step(QStringLiteral("Menulis data"));
    // Comes last because it empties the table first: a missing archive or failed read raises
    // before the earlier rows are touched.
    WriteWorkRows(c, r.table, st::Kind::ProfitLoss, out.result.rows);
    return out;
}

const ReportDeclaration& Tfr_LapLabaRugiHarianArsip::Declaration()
{
    // Every archive counts whole: the screen has no archive switch.
    static const ReportDeclaration d = DailyStatementDeclaration(
        QStringLiteral("fr_LapLabaRugiHarianArsip"), QStringLiteral("Laporan Laba Rugi Harian Arsip"), st::Kind::ProfitLoss,
        RunArchiveProfitLoss, QStringLiteral(", Konsolidasi Kas"), false);
    return d;
}

Tfr_LapLabaRugiHarianArsip::Tfr_LapLabaRugiHarianArsip(QWidget* parent) : Tfr_DailyStatement(Declaration(), parent) {}

void RegisterArchiveStatementCommands()
{
    MenuCommand profit = ScreenMenuCommand<Tfr_LapLabaRugiHarianArsip>("Mfr_LapLabaRugiHarianArsip");
    profit.registeredName = QStringLiteral("Laporan Laba Rugi Harian Arsip");
    profit.modal = false;
    RegisterMenuCommand(profit);
}
