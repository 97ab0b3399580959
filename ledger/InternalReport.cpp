/*
 * Fills a work table with the lines of one statement and their monthly values, and supplies the
 * query that prints it. The lines are copied from the statement's definition, read into memory,
 * valued one detail line at a time, rolled up there and written back. The report query reads the
 * same table, so the build has to come first.
 */
#include "ledger/InternalReport.h"

#include "core/DataModule.h"
#include "core/LedgerBalances.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlQuery.h"

namespace ledger {

namespace {

// arg() replaces each %1 in the pattern, so one that names the column twice gets the same month in
// both places: for month 3, ROUND(`saldo_satuan3`/1000,2) AS `saldo_satuan3`.
QString monthColumns(const QString& pattern)
{
    QStringList c;
    for (int m = 1; m <= rules::InternalReportMonths; ++m)
        c << pattern.arg(m);
    return c.join(QStringLiteral(", "));
}

}  // namespace

Amount InternalLineValue(const QString& accounts, const QString& branch, const QDate& monthEnd, bool fromArchive)
{
    // The consolidated statement has no branch snapshot: the journal.
    return GLBalanceByBranch(branch, accounts, monthEnd, fromArchive && branch != QStringLiteral("*"));
}

bool BuildInternalReport(const InternalReportRequest& r, const std::function<void(int done, int total)>& progress)
{
    // A table left under this name would make the CREATE below fail.
    RunSQLNoLog(QStringLiteral("DROP TABLE IF EXISTS ") + r.workTable);
    RunSQLNoLog(QStringLiteral("CREATE TABLE ") + r.workTable
                + QStringLiteral(" SELECT `id`, `id_induk`, `no_urut`, `deskripsi`, `kode_perk`, `hal`, `type`, `jenis_form`, ")
                + monthColumns(QStringLiteral("`saldo_satuan%1`")) + QStringLiteral(" FROM ") + DbName
                + QStringLiteral(".acc_laporan_internal WHERE jenis_form=") + QuotedStr(r.jenis_form)
                + QStringLiteral(" ORDER BY no_urut"));
    std::vector<rules::InternalLine> lines;
    {
        zdb::SqlQuery q(&dm_qln1->MyCon2, StatementPrefix()
                                               + QStringLiteral("SELECT id, id_induk, `type`, kode_perk FROM ") + r.workTable
                                               + QStringLiteral(" ORDER BY no_urut"));
        q.openOrThrow();
        for (q.first(); !q.eof(); q.next())
            lines.push_back({q.int64(QStringLiteral("id")), q.int64(QStringLiteral("id_induk")), q.text(QStringLiteral("type")),
                             q.text(QStringLiteral("kode_perk")), {}});
    }
    // The work table exists by now and is left behind empty.
    if (lines.empty())
        return false;
    const std::vector<QDate> ends = rules::InternalMonthEnds(r.upTo);
    int details = 0;
    // Counted beforehand, so that the first progress call can already give the total.
    for (const auto& l : lines)
        details += rules::IsDetailLine(l) ? 1 : 0;
    int done = 0;
    for (rules::InternalLine& l : lines) {
        if (!rules::IsDetailLine(l))
            continue;
        // A detail line without accounts keeps its initial values but still counts as done, so the
        // progress reaches its total. With a date in April only own[0] to own[3] are filled.
        if (!l.kode_perk.trimmed().isEmpty())
            for (size_t m = 0; m < ends.size(); ++m)
                l.own[m] = InternalLineValue(l.kode_perk, r.branch, ends[m], r.fromArchive);
        if (progress)
            progress(++done, details);
    }
    // The result is matched to the lines by position: shown[i] belongs to lines[i].
    const auto shown = rules::RollUpInternalLines(lines);
    for (size_t i = 0; i < lines.size(); ++i) {
        QStringList set;
        // Months count from 0 in memory and from 1 in the column names: m = 0 goes to
        // saldo_satuan1.
        for (int m = 0; m < rules::InternalReportMonths; ++m)
            set << QStringLiteral("`saldo_satuan%1`=").arg(m + 1) + shown[i][size_t(m)].toSql(2);
        RunSQLNoLog(QStringLiteral("UPDATE ") + r.workTable + QStringLiteral(" SET ") + set.join(QStringLiteral(", "))
                    + QStringLiteral(" WHERE id=") + QString::number(lines[i].id) + QStringLiteral(" AND jenis_form=")
                    + QuotedStr(r.jenis_form));
    }
    return true;
}

QString InternalReportSql(const QString& workTable)
{
    // A stored 1234567 is printed as 1234.57. Lines of type D are indented by three blanks.
    return QStringLiteral("SELECT `id`, `id_induk`, `no_urut`, CONCAT(IF(`type`='D','   ',''),`deskripsi`) AS `deskripsi`, "
                          "`kode_perk`, `hal`, `type`, `jenis_form`, ")
        + monthColumns(QStringLiteral("ROUND(`saldo_satuan%1`/1000,2) AS `saldo_satuan%1`")) + QStringLiteral(" FROM ") + workTable
        + QStringLiteral(" ORDER BY `no_urut`");
}

}  // namespace ledger
