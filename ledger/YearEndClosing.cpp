/*
 * Reads what a year-end closing needs and builds the SQL that posts it. ReadClosingBalances widens
 * the branch to its offices through OfficesOfBranch and computes all balances on the server in one
 * statement, while ClosingExists looks for a closing journal in the month. ClosingScript touches
 * no connection: it returns the statements as text, in the order they must run, and leaves their
 * execution to the caller.
 */
#include "ledger/YearEndClosing.h"

#include "core/DateUtils.h"
#include "core/LedgerBalances.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "ledger/JournalStore.h"
#include "platform/db/SqlQuery.h"

namespace ledger {

QStringList OfficesOfBranch(zdb::SqlConnection& c, const QString& branch)
{
    zdb::SqlQuery q(&c, StatementPrefix()
                            + QStringLiteral("SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang = %2 ORDER BY kode_kantor")
                                  .arg(DbName, c.quote(branch)));
    q.openOrThrow();
    QStringList offices;
    for (q.first(); !q.eof(); q.next())
        offices << q.text(QStringLiteral("kode_kantor"));
    // Keeps the list from ever being empty; ReadClosingBalances puts it into IN (...), which is a
    // syntax error without a value.
    if (offices.isEmpty())
        offices << branch;
    return offices;
}

std::vector<rules::ClosingBalance> ReadClosingBalances(zdb::SqlConnection& c, const QString& branch, const QDate& date)
{
    QStringList quoted;
    for (const QString& o : OfficesOfBranch(c, branch))
        quoted << c.quote(o);
    const QString offices = quoted.join(u',');
    // Asking from the next day lets a snapshot dated `date` itself count. The journal range below,
    // after the snapshot and up to `date`, is then empty.
    const QDate snapshot = LastBalanceReportDate(branch, date.addDays(1));
    // Each subquery is grouped by account before it is joined, so the joins cannot multiply rows,
    // and COALESCE covers accounts without a match. Example for a credit-side income account:
    // snapshot 1000, then credits 200 and debits 50, then a closing debit of 1150. The movement is
    // 200 - 1200 = -1000, which leaves 0, and adding back the closing debit gives 1150. In the
    // ORDER BY the comparison is 0 for income, which puts it first; expense and tax accounts
    // follow in one run by code.
    const QString sql =
        QStringLiteral(
            "SELECT p.kode_perk, p.type_perk, COALESCE(s.saldo, 0) "
            "+ IF(p.d_or_k = 'D', COALESCE(j.debet, 0) - COALESCE(j.kredit, 0), COALESCE(j.kredit, 0) - COALESCE(j.debet, 0)) "
            "+ IF(p.type_perk = 'PENDAPATAN', COALESCE(t.debet, 0), COALESCE(t.kredit, 0)) AS saldo "
            "FROM %1.perkiraan p "
            "LEFT JOIN (SELECT kode_perk, SUM(saldo_akhir) AS saldo FROM %1.neraca_saldo "
            "  WHERE tgl_laporan = %3 AND kode_kantor IN (%2) GROUP BY kode_perk) s ON s.kode_perk = p.kode_perk "
            "LEFT JOIN (SELECT d.kode_perk, SUM(d.debet) AS debet, SUM(d.kredit) AS kredit FROM %1.transaksi_master m "
            "  JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
            "  WHERE m.kode_kantor IN (%2) AND m.tgl_trans > %3 AND m.tgl_trans <= %4 GROUP BY d.kode_perk) j "
            "  ON j.kode_perk = p.kode_perk "
            "LEFT JOIN (SELECT d.kode_perk, SUM(d.debet) AS debet, SUM(d.kredit) AS kredit FROM %1.transaksi_master m "
            "  JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
            "  WHERE m.kode_jurnal = 'CLS' AND m.kode_kantor IN (%2) AND m.tgl_trans = %4 GROUP BY d.kode_perk) t "
            "  ON t.kode_perk = p.kode_perk "
            "WHERE p.g_or_d = 'D' AND p.type_perk IN ('PENDAPATAN', 'BIAYA', 'PAJAK') "
            "ORDER BY p.type_perk <> 'PENDAPATAN', p.kode_perk")
            .arg(DbName, offices, SqlDate(snapshot), SqlDate(date));
    zdb::SqlQuery q(&c, StatementPrefix() + sql);
    q.openOrThrow();
    std::vector<rules::ClosingBalance> balances;
    balances.reserve(size_t(q.rowCount()));
    for (q.first(); !q.eof(); q.next())
        balances.push_back({q.text(QStringLiteral("kode_perk")), q.text(QStringLiteral("type_perk")),
                            q.amount(QStringLiteral("saldo"))});
    return balances;
}

bool ClosingExists(zdb::SqlConnection& c, const QString& office, const QDate& date)
{
    // Covers the whole calendar month, both ends included: for 10 February 2024 it searches 1 to
    // 29 February, so a closing on another day of the month is found too.
    zdb::SqlQuery q(&c, StatementPrefix()
                            + QStringLiteral("SELECT COUNT(*) AS n FROM %1.transaksi_master WHERE kode_jurnal = 'CLS' AND "
                                             "kode_kantor = %2 AND tgl_trans BETWEEN %3 AND %4")
                                  .arg(DbName, c.quote(office), SqlDate(QDate(date.year(), date.month(), 1)),
                                       SqlDate(QDate(date.year(), date.month(), date.daysInMonth()))));
    q.openOrThrow();
    return q.integer(QStringLiteral("n")) > 0;
}

QStringList ClosingScript(const QString& transId, const QString& office, const QDate& date, const QString& userId,
                          const std::vector<rules::ClosingLine>& lines)
{
    QStringList script = NewScript();
    // Has to precede the inserts, so that a refused closing stops before anything is written.
    script << QStringLiteral("CALL %1.sp_acc_kunci_tutup_tahun(%2, %3);").arg(DbName, QuotedStr(office), SqlDate(date));
    script << QStringLiteral("INSERT INTO ") + DbName
            + QStringLiteral(".transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, userid, "
                             "kode_kantor, waktu) VALUES (")
            + QStringList{QuotedStr(transId), QuotedStr(rules::ClosingJournalCode), QStringLiteral("''"), SqlDate(date),
                          QuotedStr(rules::ClosingJournalText), QuotedStr(rules::ClosingJournalCode), QuotedStr(userId),
                          QuotedStr(office), ServerRecordingTime()}
                  .join(QStringLiteral(", "))
            + QStringLiteral(");");
    // An INSERT without rows would be invalid SQL. The guard and the header still go out, so a
    // closing with nothing to move is recorded and ClosingExists can find it.
    if (lines.empty())
        return script;
    // One insert for all lines; each row draws its own id.
    QStringList rows;
    rows.reserve(qsizetype(lines.size()));
    const QString nextId = DbName + QStringLiteral(".get_next_id()");
    // master_id repeats the header's trans_id; ReadClosingBalances joins lines to their journal
    // through this pair.
    for (const rules::ClosingLine& l : lines)
        rows << u'(' + nextId + QStringLiteral(", ") + QuotedStr(transId) + QStringLiteral(", ") + QuotedStr(l.kode_perk)
                + QStringLiteral(", ") + l.debet.toSql(2) + QStringLiteral(", ") + l.kredit.toSql(2) + u')';
    script << QStringLiteral("INSERT INTO ") + DbName
            + QStringLiteral(".transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES ")
            + rows.join(QStringLiteral(", ")) + u';';
    return script;
}

}  // namespace ledger
