/*
 * Computes a balance sheet at two dates and declares its window. RunComparativeBalanceSheet counts
 * the closing journals, reads the chart and the debit and credit sums per account, passes them to
 * the rules and writes the rows to the work table. The declaration starts from the shared daily
 * statement, then wraps its compute step so that the printed columns carry month names as
 * headings.
 */
#include "reports/accounting/LapNeracaHarianComparatif.h"

#include "core/DateUtils.h"
#include "core/WorkerRun.h"
#include "core/WuxosoftVAR.h"
#include "ledger/rules/ComparativeStatementRules.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

namespace st = ledger::statement;

QString MonthYearId(const QDate& d)
{
    return MonthNameId(d).left(3) + d.toString(QStringLiteral(" yyyy"));
}

StatementOutcome RunComparativeBalanceSheet(zdb::SqlConnection& c, const StatementRequest& r, WorkProgress& progress)
{
    // Holds the connection by reference, so it must not outlive this call.
    const st::Quote quote = [&c](const QString& v) { return c.quote(v); };
    // The three advances below stand for the chart, the sums and the written rows.
    progress.step(QStringLiteral("Membaca saldo"), 3);
    zdb::SqlQuery closing(&c, st::closingJournalCountSql(r.dbName));
    closing.bindValue(QStringLiteral("tgl1"), r.tgl1);
    closing.bindValue(QStringLiteral("tgl2"), r.tgl2);
    closing.openOrThrow();
    // The flag is used twice: the rules take it to leave the current result unplaced, and the
    // outcome reports it as closing journals counted as movements.
    const bool skipResult = st::comparativeSkipsResult(closing.integer(QStringLiteral("n")), r.tgl2);

    const QVector<st::ChartAccount> chart = ReadChart(c, r.dbName);
    progress.advance(1);

    QHash<QString, st::TwoDateSums> sums;
    zdb::SqlQuery lines(
        &c, st::twoDateSumsSql(r.dbName, st::comparativeOfficeCondition(r.dbName, r.code, r.consolidated, quote)));
    lines.bindValue(QStringLiteral("tgl1"), r.tgl1);
    lines.bindValue(QStringLiteral("tgl2"), r.tgl2);
    lines.openOrThrow();
    for (lines.first(); !lines.eof(); lines.next()) {
        // The sums are assigned, not added, so the query must give one row per account; a second
        // row would replace the first.
        st::TwoDateSums& s = sums[lines.text(QStringLiteral("kode_perk"))];
        s.beforeDebit = lines.amount(QStringLiteral("before_debet"));
        s.beforeCredit = lines.amount(QStringLiteral("before_kredit"));
        s.uptoDebit = lines.amount(QStringLiteral("upto_debet"));
        s.uptoCredit = lines.amount(QStringLiteral("upto_kredit"));
    }
    progress.advance(2);

    StatementOutcome out;
    out.result = st::comparativeBalanceSheet(chart, sums, r.code.trimmed() == u"*", skipResult, r.settings);
    out.closingJournalsAreMovements = skipResult;
    WriteWorkRows(c, r.table, st::Kind::BalanceSheet, out.result.rows);
    progress.advance(3);
    return out;
}

const ReportDeclaration& Tfr_LapNeracaHarianComparatif::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d = DailyStatementDeclaration(
            QStringLiteral("fr_LapNeracaHarianComparatif"), QStringLiteral("Laporan Neraca Harian Comparatif"),
            st::Kind::BalanceSheet, RunComparativeBalanceSheet, QString(), false,
            {QStringLiteral("saldo_akhir1"), QStringLiteral("saldo_akhir2"), QStringLiteral("saldo_akhir3")});
        // The box follows the office (a branch ticks it, a cash office and
        // "*" untick it); ticked, the office stands for its whole branch.
        d.config.consolidationBox = true;
        d.consolidatedWords = QStringLiteral(", Konsolidasi Kas");
        d.title = QStringLiteral("{office}{consolidatedWords}");
        d.exportTitle = QStringLiteral("Periode : {tgl1} s/d {tgl2}, {office}{consolidatedWords}");
        d.templateFile = QStringLiteral("RptNeracaLR_RvLapNeracaHarian.zrpt");
        // Copied before d.compute is replaced: the wrapper below must call the statement's own
        // step, not itself.
        const ReportCompute statement = d.compute;
        d.compute = [statement](const ReportRequest& r, std::shared_ptr<ReportFigures> figures) -> WorkFunction {
            WorkFunction work = statement(r, figures);
            // The first column is the balance at the end of the month before
            // the first date's, the second the second date's month.
            const QString first = QStringLiteral("Saldo ") + MonthYearId(QDate(r.tgl1.year(), r.tgl1.month(), 1).addDays(-1));
            const QString second = QStringLiteral("Saldo ") + MonthYearId(r.tgl2);
            // For 1 April to 30 April 2024 the headings are "Saldo Mar 2024" and "Saldo Apr 2024":
            // 1 April less one day is 31 March. Both are captured by value because the work runs
            // after this function has returned.
            return [work, figures, first, second](zdb::SqlConnection& c, WorkProgress& p) {
                work(c, p);
                figures->parameters.insert(QStringLiteral("cBulan01"), first);
                figures->parameters.insert(QStringLiteral("cBulan02"), second);
            };
        };
        return d;
    }();
    return d;
}

Tfr_LapNeracaHarianComparatif::Tfr_LapNeracaHarianComparatif(QWidget* parent) : Tfr_DailyStatement(Declaration(), parent)
{
}
