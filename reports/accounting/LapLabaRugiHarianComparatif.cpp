/*
 * Computes a profit and loss that sets a period against the previous one, and declares the report
 * that shows it. The calculation reads sums per account, has the statement rules turn them into
 * rows and a summary, and writes the rows to the request's work table. The declaration starts from
 * the daily statement's, gives its main step another select list over those rows, and wraps its
 * compute so that the comparison's parameters and headings are put in last. The cost centre box
 * steers both the office condition and the template.
 */
#include "reports/accounting/LapLabaRugiHarianComparatif.h"

#include "core/WorkerRun.h"
#include "ledger/rules/ComparativeStatementRules.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"
#include "reports/accounting/LapNeracaHarianComparatif.h"

namespace st = ledger::statement;

namespace {

// The statement's lines: the previous period's movement in mut_debet, the
// current credits in mut_kredit, the current movement in mutasi_bulan_ini.
const char* const kComparativeListing =
    "SELECT perkiraan.kode_perk, perkiraan.kode_alternatif, "
    "CONCAT(REPEAT(' ', perkiraan.level_perk), perkiraan.nama_perk) AS nama_perk, "
    "tmp.saldo_akhir1 AS saldo_awal, perkiraan.d_or_k AS D_OR_K, "
    "IF(perkiraan.d_or_k = 'D', tmp.saldo_akhir5 - tmp.saldo_akhir6, tmp.saldo_akhir6 - tmp.saldo_akhir5) AS mut_debet, "
    "tmp.saldo_akhir3 AS mut_kredit, "
    "IF(perkiraan.d_or_k = 'D', tmp.saldo_akhir2 - tmp.saldo_akhir3, tmp.saldo_akhir3 - tmp.saldo_akhir2) AS mutasi_bulan_ini, "
    "tmp.saldo_akhir4 AS saldo_akhir, CAST(:tgl1 AS DATE) AS tanggal_temp1, CAST(:tgl2 AS DATE) AS tanggal_temp2, "
    "perkiraan.kode_induk, perkiraan.level_perk, perkiraan.type_perk, perkiraan.g_or_d, "
    "IF(perkiraan.type_perk = 'HARTA', 'AKTIVA', 'PASIVA') AS group_neraca "
    "FROM {chart}.perkiraan perkiraan, {workTable} tmp ";

}  // namespace

// Handed to DailyStatementDeclaration as the statement's calculation. The reads come before the
// write, so a query that fails in openOrThrow leaves the function before WriteWorkRows is reached.
StatementOutcome RunComparativeProfitLoss(zdb::SqlConnection& c, const StatementRequest& r, WorkProgress& progress)
{
    const st::Quote quote = [&c](const QString& v) { return c.quote(v); };
    // Each end of the previous period is derived from its own date, prev1 from tgl1 and prev2 from
    // tgl2.
    const QDate prev1 = st::previousPeriodStart(r.tgl1);
    const QDate prev2 = st::previousPeriodEnd(r.tgl2);
    // The condition is text spliced into both queries below, not a bound value, which is why it
    // needs the connection's own quoting. Using the same text twice keeps the closing count and
    // the sums on the same offices.
    const QString office = st::profitLossOfficeCondition(
        r.dbName, r.code, r.inputs.value(QStringLiteral("flg_cost_center")) == u"1", r.consolidated, quote);
    progress.step(QStringLiteral("Membaca saldo"), 3);
    zdb::SqlQuery closing(&c, st::previousClosingCountSql(r.dbName, office));
    closing.bindValue(QStringLiteral("prev1"), prev1);
    closing.bindValue(QStringLiteral("prev2"), prev2);
    closing.openOrThrow();
    // One matching closing is enough to set the flag. It goes into the sums query, the rules and
    // the outcome, and the parameters are later made from the outcome's copy, so all of them must
    // see the same value.
    const bool closingFlag = closing.integer(QStringLiteral("n")) > 0;

    const QVector<st::ChartAccount> chart = ReadChart(c, r.dbName);
    progress.advance(1);

    QHash<QString, st::PeriodSums> sums;
    zdb::SqlQuery lines(&c, st::periodSumsSql(r.dbName, office));
    lines.bindValue(QStringLiteral("prev1"), prev1);
    lines.bindValue(QStringLiteral("prev2"), prev2);
    lines.bindValue(QStringLiteral("tgl1"), r.tgl1);
    lines.bindValue(QStringLiteral("tgl2"), r.tgl2);
    lines.bindValue(QStringLiteral("flag"), closingFlag ? 1 : 0);
    lines.openOrThrow();
    for (lines.first(); !lines.eof(); lines.next()) {
        // The fields are assigned, not added up, so the query has to return one row per account; a
        // second row for the same code would replace the first. Accounts without a row have no
        // entry in the hash.
        st::PeriodSums& s = sums[lines.text(QStringLiteral("kode_perk"))];
        s.previousDebit = lines.amount(QStringLiteral("prev_debet"));
        s.previousCredit = lines.amount(QStringLiteral("prev_kredit"));
        s.openingDebit = lines.amount(QStringLiteral("open_debet"));
        s.openingCredit = lines.amount(QStringLiteral("open_kredit"));
        s.debit = lines.amount(QStringLiteral("debet"));
        s.credit = lines.amount(QStringLiteral("kredit"));
    }
    progress.advance(2);

    const st::ComparativeProfitLoss result =
        st::comparativeProfitLoss(chart, sums, r.code.trimmed() == u"*", closingFlag, r.settings);
    StatementOutcome out;
    out.result.rows = result.rows;
    out.result.eliminated = result.eliminated;
    out.result.eliminatedCodes = result.eliminatedCodes;
    // The declaration's compute dereferences this summary after the run, so it must be set here.
    out.summary = result.summary;
    out.closingFlag = closingFlag;
    WriteWorkRows(c, r.table, st::Kind::ProfitLoss, out.result.rows, true);
    progress.advance(3);
    return out;
}

const ReportDeclaration& Tfr_LapLabaRugiHarianComparatif::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d = DailyStatementDeclaration(
            QStringLiteral("fr_LapLabaRugiHarianComparatif"), QStringLiteral("Laporan Laba Rugi Harian Comparatif"),
            st::Kind::ProfitLoss, RunComparativeProfitLoss, QString(), false);
        d.config.consolidationBox = true;
        d.consolidatedWords = QStringLiteral(", Konsolidasi Kas");
        d.title = QStringLiteral("{office}{consolidatedWords}");
        d.exportTitle = QStringLiteral("Periode : {tgl1} s/d {tgl2}, {office}{consolidatedWords}");
        ReportInput costCentre;
        costCentre.kind = ReportInput::Kind::Check;
        costCentre.name = QStringLiteral("flg_cost_center");
        costCentre.caption = QStringLiteral("Kode Cost Center");
        d.inputs << costCentre;
        for (ReportStep& step : d.steps)
            if (step.name == u"main") {
                // The cut keeps the daily step's conditions and whatever follows them, and
                // replaces everything before. It depends on that step containing exactly this text
                // and on the aliases perkiraan and tmp matching the kept part. In the new list,
                // saldo_akhir2 of 700 and saldo_akhir3 of 200 give a mutasi_bulan_ini of 500 on a
                // D account and -500 on any other.
                const qsizetype where = step.sql.indexOf(QStringLiteral("WHERE perkiraan.kode_perk"));
                step.sql = QString::fromLatin1(kComparativeListing) + step.sql.mid(where);
            }
        d.templateFile = QStringLiteral("RptNeracaLR_RvLapLabaRugiHarian.zrpt");
        // A ticked box arrives as the text "1"; any other value, or none, gives the ordinary
        // layout.
        d.templateFor = [](const ReportRequest& r, const QHash<QString, QVariant>&, bool) {
            return r.inputs.value(QStringLiteral("flg_cost_center")) == u"1"
                ? QStringLiteral("RptNeracaLR_RvLapLabaRugiCostCenter.zrpt")
                : QStringLiteral("RptNeracaLR_RvLapLabaRugiHarian.zrpt");
        };
        // These names get the constant text "0" instead of a computed figure.
        for (const char* zero : {"cTotalSaldoNaikTurun", "cTotalSaldoAwalSetelahPajak", "cTotalSaldoDebetSetelahPajak",
                                 "cTotalSaldoKreditSetelahPajak", "cTotalSaldoMutasiSetelahPajak", "cTotalSaldoAkhirSetelahPajak",
                                 "cTotalSaldoNaikTurunSetelahPajak"})
            d.parameters.push_back({QString::fromLatin1(zero), QStringLiteral("0")});
        // The original compute is copied first because the next statement overwrites d.compute;
        // calling d.compute from inside the new function would call itself.
        const ReportCompute statement = d.compute;
        d.compute = [statement](const ReportRequest& r, std::shared_ptr<ReportFigures> figures) -> WorkFunction {
            WorkFunction work = statement(r, figures);
            const QDate prevEnd = st::previousPeriodEnd(r.tgl2);
            // With tgl2 on 14 February 2024 this is 29 February 2024, so the closing heading is
            // made from the month's last day even when the period stops earlier.
            const QDate monthEnd(r.tgl2.year(), r.tgl2.month(), r.tgl2.daysInMonth());
            const QHash<QString, QString> headings{
                {QStringLiteral("cJudulMutasiAwal"), MonthYearId(prevEnd)},
                {QStringLiteral("cJudulSaldoAwal"), QStringLiteral("Saldo ") + MonthYearId(prevEnd)},
                {QStringLiteral("cJudulSaldoAkhir"), QStringLiteral("Saldo ") + MonthYearId(monthEnd)},
            };
            return [work, figures, headings](zdb::SqlConnection& c, WorkProgress& p) {
                // The wrapped work has to run first, since the code below reads the outcome from
                // figures->detail and edits figures->parameters. If detail held another type,
                // any_cast would throw.
                work(c, p);
                const auto outcome = std::any_cast<StatementOutcome>(figures->detail);
                // The daily statement's result lines give way to the
                // comparison's before-tax and tax figures.
                for (auto it = figures->parameters.begin(); it != figures->parameters.end();)
                    it = it.key().endsWith(QStringLiteral("Pajak")) ? figures->parameters.erase(it) : std::next(it);
                // Inserting comes after the erasing, otherwise new keys ending in "Pajak" would be
                // removed as well. The headings go in last and win over an earlier value under the
                // same key.
                const auto values = st::comparativeProfitLossParameters(*outcome.summary, outcome.closingFlag);
                for (auto it = values.constBegin(); it != values.constEnd(); ++it)
                    figures->parameters.insert(it.key(), it.value());
                for (auto it = headings.constBegin(); it != headings.constEnd(); ++it)
                    figures->parameters.insert(it.key(), it.value());
            };
        };
        return d;
    }();
    return d;
}

Tfr_LapLabaRugiHarianComparatif::Tfr_LapLabaRugiHarianComparatif(QWidget* parent) : Tfr_DailyStatement(Declaration(), parent)
{
    flg_cost_center = findChild<QCheckBox*>(QStringLiteral("flg_cost_center"));
    if (flg_konsolidasi)
        flg_konsolidasi->setToolTip(
            QStringLiteral("Jika Pusat Konsolidasi dengan Cabang, Jika Cabang Konsolidasi dengan Kas"));
    // The clicked signal comes from the user's action and not from setChecked, so ticking the box
    // from code leaves the consolidation box as it is.
    if (flg_cost_center)
        connect(flg_cost_center, &QCheckBox::clicked, this, [this] { flg_cost_centerClick(); });
}

// Keeps the two boxes opposite after a click: ticking cost centre unticks consolidation, and
// unticking it ticks consolidation, even if that was off before the first click.
void Tfr_LapLabaRugiHarianComparatif::flg_cost_centerClick()
{
    // A cash office's box stays unticked: it has no offices of its own.
    if (flg_konsolidasi && flg_konsolidasi->isEnabled())
        flg_konsolidasi->setChecked(!flg_cost_center->isChecked());
}
