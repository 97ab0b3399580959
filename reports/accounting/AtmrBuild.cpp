/*
 * Fills two work tables with the ATMR report's lines and loans and returns the lines, capital,
 * loan totals and report pairs worked out from them. Settings and loans are copied first. With
 * in.build set, the balances are then recomputed in stages that must keep their order, since later
 * ones use what earlier ones stored. The lines are read into memory, given their capital and
 * written back, then combined with the loan totals and average assets. Without in.build the copied
 * figures are kept, but capital placement and the write-back still run.
 */
#include "reports/accounting/AtmrBuild.h"

#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"
#include "reports/accounting/rules/AtmrSql.h"
#include "reports/loan/StagingSql.h"

namespace accounting::atmr {

namespace at = ledger::atmr;
using zreport::staging::openOn;
using zreport::staging::runOn;

namespace {

// Gives the date as a quoted ISO literal, ready to be placed in a statement's text.
QString day(const zdb::SqlConnection& c, const QDate& d) { return c.quote(d.toString(QStringLiteral("yyyy-MM-dd"))); }

QVector<at::Line> readLines(zdb::SqlConnection& c, const QString& table)
{
    zdb::SqlQuery q(&c, QStringLiteral("SELECT id, jenis, bobot_resiko, saldo_nominatif, saldo_ppapwd, saldo_nominal, saldo_atmr "
                                       "FROM %1 ORDER BY id")
                            .arg(table));
    openOn(q);
    QVector<at::Line> out;
    for (q.first(); !q.eof(); q.next()) {
        at::Line l;
        l.id = q.integer(QStringLiteral("id"));
        l.jenis = q.text(QStringLiteral("jenis")).trimmed();
        l.bobot = q.amount(QStringLiteral("bobot_resiko"));
        l.nominatif = q.amount(QStringLiteral("saldo_nominatif"));
        l.ppapwd = q.amount(QStringLiteral("saldo_ppapwd"));
        l.nominal = q.amount(QStringLiteral("saldo_nominal"));
        l.atmr = q.amount(QStringLiteral("saldo_atmr"));
        out << l;
    }
    return out;
}

// The lines' figures written back in one statement (whole rupiah, halves
// away from zero as the table stores them).
void writeLines(zdb::SqlConnection& c, const QString& table, const QVector<at::Line>& lines)
{
    // VALUES with no rows after it would be a syntax error, so an empty list ends here.
    if (lines.isEmpty())
        return;
    QStringList rows;
    for (const at::Line& l : lines)
        rows << QStringLiteral("(%1, %2, %3, %4, %5, %6)")
                    .arg(l.id)
                    .arg(l.bobot.toSql(), l.nominatif.toSql(), l.ppapwd.toSql(), l.nominal.toSql(), l.atmr.toSql());
    // OR REPLACE removes a scratch table of the same name left on this connection by a run that
    // failed before its DROP. Four decimals are kept here; rounding waits for the update.
    runOn(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE %1_new (id INT UNSIGNED NOT NULL PRIMARY KEY, b DECIMAL(18,4), "
                            "n DECIMAL(22,4), p DECIMAL(22,4), s DECIMAL(22,4), a DECIMAL(22,4)) ENGINE=InnoDB")
                 .arg(table));
    runOn(c, QStringLiteral("INSERT INTO %1_new VALUES %2").arg(table, rows.join(QStringLiteral(", "))));
    // A balance of 1234.5 is stored as 1235 and -1234.5 as -1235, while the weight keeps its
    // decimals. The lines in memory are not rounded, and BuildAtmr goes on calculating with those.
    runOn(c, QStringLiteral("UPDATE %1 l JOIN %1_new x ON x.id = l.id SET l.bobot_resiko = x.b, "
                            "l.saldo_nominatif = ROUND(x.n), l.saldo_ppapwd = ROUND(x.p), l.saldo_nominal = ROUND(x.s), "
                            "l.saldo_atmr = ROUND(x.a)")
                 .arg(table));
    runOn(c, QStringLiteral("DROP TEMPORARY TABLE %1_new").arg(table));
}

}  // namespace

BuildResult BuildAtmr(zdb::SqlConnection& c, const BuildInput& in, WorkProgress& progress, const std::function<bool()>& cancelled)
{
    BuildResult r;
    r.linesTable = in.schema + QStringLiteral(".") + in.tablePrefix;
    r.loansTable = r.linesTable + QStringLiteral("_2");
    const QString& lines = r.linesTable;
    const QString& loans = r.loansTable;
    const QString d = day(c, in.date);

    progress.step(QStringLiteral("Menyalin setting laporan"));
    runOn(c, createLinesSql(lines));
    runOn(c, createLoansSql(loans));
    runOn(c, copyLinesSql(lines, in.dbName));
    // Takes the verified loans still running on the report date. For 31 March, a loan settled on
    // 31 March is out and one settled on 1 April is in; a null or 1899-12-30 settlement date
    // counts as not settled.
    runOn(c, QStringLiteral("INSERT INTO %1 (no_rekening, bi_gol_debitur, bi_gol_penjamin, bi_jenis_penggunaan, jenis_agunan) "
                            "SELECT no_rekening, bi_gol_debitur, bi_gol_penjamin, bi_jenis_penggunaan, jenis_agunan "
                            "FROM %2.kredit WHERE verifikasi = 1 AND debius = 0 AND ayda = 0 AND tgl_realisasi <= %3 "
                            "AND (tgl_lunas IS NULL OR tgl_lunas = '1899-12-30' OR tgl_lunas > %3) ORDER BY no_rekening")
                 .arg(loans, in.dbName, d));

    if (in.build) {
        // Has to run before the balances are filled in, or it would wipe them.
        runOn(c, zeroAtmrLinesSql(lines));
        progress.step(QStringLiteral("Saldo perkiraan"));
        // The map's key is the line id and its value the balance, rounded to a whole number on
        // storing.
        for (auto it = in.glBalances.constBegin(); it != in.glBalances.constEnd(); ++it)
            runOn(c, QStringLiteral("UPDATE %1 SET saldo_nominatif = ROUND(%2), saldo_ppapwd = 0 WHERE id = %3")
                         .arg(lines, it.value().toSql())
                         .arg(it.key()));
        progress.step(QStringLiteral("Saldo dan kolektibilitas kredit"));
        for (const QString& statement : loanPassSql(loans, loans + QStringLiteral("_pass"), in.dbName, d))
            runOn(c, statement);
        // The one place where a cancel is heeded. It leaves as zdb::DbError, as a database failure
        // would, before the allowance stage begins.
        if (cancelled())
            throw zdb::DbError(QStringLiteral("Proses dibatalkan"));
        progress.step(QStringLiteral("PPAP wajib dibentuk"));
        // For 15 February 2024 this is 29 February and the last argument below is false; for 29
        // February itself it is true.
        const QDate monthEnd(in.date.year(), in.date.month(), in.date.daysInMonth());
        for (const QString& statement : allowanceSql(loans, loans + QStringLiteral("_ppap"), in.dbName, d, day(c, monthEnd), monthEnd == in.date))
            runOn(c, statement);
        progress.step(QStringLiteral("Saldo per sandi"));
        // Runs after the loan stages because the lines are summed from the loan table those stages
        // have filled.
        for (const QString& statement : codeLineSql(lines, loans, lines + QStringLiteral("_sum")))
            runOn(c, statement);
    }

    r.lines = readLines(c, lines);
    if (in.build) {
        at::weigh(r.lines);
        // These four lines are cleared after the weighing, which still sees their balances; their
        // weight is left as it is.
        for (at::Line& l : r.lines)
            if (l.id == 62 || l.id == 64 || l.id == 74 || l.id == 75)
                l.nominatif = l.ppapwd = l.nominal = l.atmr = Amount();
    }
    // Placed between the clearing and the write-back, so that the stored table and the report
    // pairs rest on the same lines.
    r.capital = at::placeCapital(r.lines, in.trz);
    writeLines(c, lines, r.lines);

    QHash<QString, Amount> byClass;
    zdb::SqlQuery classes(&c, balanceByClassSql(loans));
    openOn(classes);
    // insert replaces an earlier entry with the same trimmed class, so the query must give one row
    // for each class.
    for (classes.first(); !classes.eof(); classes.next())
        byClass.insert(classes.text(QStringLiteral("kolektibilitas")).trimmed(), classes.amount(QStringLiteral("saldo")));
    r.loans.classified = at::classifiedAssets(byClass);
    zdb::SqlQuery totals(&c, loanTotalsSql(loans));
    openOn(totals);
    totals.first();
    r.loans.requiredAllowance = totals.amount(QStringLiteral("ppapwd"));
    r.loans.nonPerformingOwn = totals.amount(QStringLiteral("npl_qln"));
    r.loans.nonPerformingBi = totals.amount(QStringLiteral("npl_bi"));
    r.averageAssets = at::averageAssets(in.monthEndAssets);
    // Comes last because it needs the lines after capital placement and the loan totals and
    // average assets complete.
    r.pairs = at::reportPairs(r.lines, r.capital, r.loans, r.averageAssets);
    return r;
}

}  // namespace accounting::atmr
