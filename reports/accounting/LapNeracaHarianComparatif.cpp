#include "reports/accounting/LapNeracaHarianComparatif.h"

#include "core/DateUtils.h"
#include "core/WorkerRun.h"
#include "core/WuxosoftVAR.h"
#include "ledger/rules/ComparativeStatementRules.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

namespace st = ledger::statement;

namespace {

void comparativeRunOrThrow(zdb::SqlConnection& c, const QString& sql)
{
    if (!c.run(sql))
        throw zdb::DbError(QStringLiteral("Pengisian table temp gagal ! : ") + zdb::errorMessage(c.lastError()), 0, sql);
}

}  // namespace

QString MonthYearId(const QDate& d)
{
    return MonthNameId(d).left(3) + d.toString(QStringLiteral(" yyyy"));
}

StatementOutcome RunComparativeBalanceSheet(zdb::SqlConnection& c, const StatementRequest& r, WorkProgress& progress)
{
    const st::Quote quote = [&c](const QString& v) { return c.quote(v); };
    progress.step(QStringLiteral("Membaca saldo"), 3);
    zdb::SqlQuery closing(&c, st::closingJournalCountSql(r.dbName));
    closing.bindValue(QStringLiteral("tgl1"), r.tgl1);
    closing.bindValue(QStringLiteral("tgl2"), r.tgl2);
    closing.openOrThrow();
    const bool skipResult = st::comparativeSkipsResult(closing.integer(QStringLiteral("n")), r.tgl2);

    QVector<st::ChartAccount> chart;
    zdb::SqlQuery rows(&c, st::chartSql(r.dbName));
    rows.openOrThrow();
    for (rows.first(); !rows.eof(); rows.next()) {
        st::ChartAccount a;
        a.kode_perk = rows.text(QStringLiteral("kode_perk"));
        a.nama_perk = rows.text(QStringLiteral("nama_perk"));
        a.kode_induk = rows.text(QStringLiteral("kode_induk"));
        a.type_perk = rows.text(QStringLiteral("type_perk"));
        a.level_perk = rows.integer(QStringLiteral("level_perk"));
        a.id_perk = rows.int64(QStringLiteral("id_perk"));
        a.id_induk = rows.int64(QStringLiteral("id_induk"));
        a.g_or_d = rows.text(QStringLiteral("g_or_d"));
        a.d_or_k = rows.text(QStringLiteral("d_or_k"));
        chart << a;
    }
    progress.advance(1);

    QHash<QString, st::TwoDateSums> sums;
    zdb::SqlQuery lines(
        &c, st::twoDateSumsSql(r.dbName, st::comparativeOfficeCondition(r.dbName, r.code, r.consolidated, quote)));
    lines.bindValue(QStringLiteral("tgl1"), r.tgl1);
    lines.bindValue(QStringLiteral("tgl2"), r.tgl2);
    lines.openOrThrow();
    for (lines.first(); !lines.eof(); lines.next()) {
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
    comparativeRunOrThrow(c, QStringLiteral("TRUNCATE TABLE ") + r.table);
    for (const QString& insert : st::workTableInserts(r.table, st::Kind::BalanceSheet, out.result.rows, quote))
        comparativeRunOrThrow(c, insert);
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
        const ReportCompute statement = d.compute;
        d.compute = [statement](const ReportRequest& r, std::shared_ptr<ReportFigures> figures) -> WorkFunction {
            WorkFunction work = statement(r, figures);
            // The first column is the balance at the end of the month before
            // the first date's, the second the second date's month.
            const QString first = QStringLiteral("Saldo ") + MonthYearId(QDate(r.tgl1.year(), r.tgl1.month(), 1).addDays(-1));
            const QString second = QStringLiteral("Saldo ") + MonthYearId(r.tgl2);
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
