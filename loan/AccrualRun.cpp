/*
 * Turns a branch's loan rows into figures for the month's interest accrual and its reversal, posts
 * them as loan rows with journals, and takes such postings back. ComputeAccrualBudget and
 * ComputeAccrualBalances fill a work table that must already exist; PostAccruals reads its amounts
 * there, two budget columns for an accrual (code 400) and the balance column for a reversal (code
 * 500). CancelAccruals starts from the posted rows instead. Each of these runs is one transaction
 * and passes data between its steps in temporary tables of the connection, so runs on one
 * connection must follow one another.
 */
#include "loan/AccrualRun.h"

#include "core/BatchPaging.h"
#include "core/DateUtils.h"
#include "core/Statements.h"
#include "core/WorkerRun.h"
#include "core/WuxosoftVAR.h"
#include "loan/MonthEndSql.h"
#include "loan/StoreSql.h"
#include "loan/rules/ArrearsSql.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

#include <QRegularExpression>

namespace loan {

using namespace rules;
using monthend::Count;
using monthend::Exec;
using monthend::InBranch;

namespace {

// Both fills of the work table name their columns through this list, so the SELECT in
// ComputeAccrualBalances and the value tuples in ComputeAccrualBudget must supply 17 values in
// exactly this order. The balance run puts its accruals into anggaran_pyad and its reversals into
// accru_yad_temp.
const QString kPyadWorkColumns = QStringLiteral(
    "kode_integrasi, no_rekening, nama_nasabah, tgl_realisasi, jml_angsuran, tgl_jatuh_tempo, kode_kantor, anggaran_pyad, "
    "accru_yad_temp, saldo_bunga_yad, kolektibilitas_temp, tgl_lunas, tot_anggaran_pyad, pokok_saldo_akhir, ob_pyad, "
    "pengembalian_pyad, bunga_bulan_ini");

QString pyadDate(const QDate& date) { return SqlDate(date); }

// The rows of the screen's month-end postings: no row of another module
// derives them.
QString ownRows(const QString& alias) { return alias + QStringLiteral(".modul_id_source IS NULL"); }

// The figures of a loan's rows up to Q (exact codes 100 to 500), as the
// computations read them: the grouped sums over the loan's rows `t`.
QString figureSums(const AccrualPeriod& p, const QDate& businessDate)
{
    // The sums split one set of rows by date: accruals, reversals and pokok take rows before P,
    // pengembalian and bulan_ini take P to Q with both ends, and ob_pyad takes the calendar month
    // of the business date. COALESCE turns the NULL that SUM gives for a loan without rows into 0.
    // Both compute runs read the results by these aliases.
    const QDate monthStart(businessDate.year(), businessDate.month(), 1);
    return QStringLiteral(
               "COALESCE(SUM(IF(t.my_kode_trans = '400' AND t.tgl_trans < %1, t.bunga, 0)), 0) AS accruals, "
               "COALESCE(SUM(IF(t.my_kode_trans = '500' AND t.tgl_trans < %1, t.bunga, 0)), 0) AS reversals, "
               "COALESCE(SUM(IF(t.my_kode_trans = '100' AND t.tgl_trans < %1, t.pokok, 0)), 0) "
               "- COALESCE(SUM(IF(t.my_kode_trans = '300' AND t.tgl_trans < %1, t.pokok, 0)), 0) AS pokok, "
               "COALESCE(SUM(IF(t.my_kode_trans = '400' AND t.tgl_trans BETWEEN %3 AND %4, t.bunga, 0)), 0) AS ob_pyad, "
               "COALESCE(SUM(IF(t.my_kode_trans = '500' AND t.tgl_trans BETWEEN %1 AND %2, t.bunga, 0)), 0) AS pengembalian, "
               "COALESCE(SUM(IF(t.my_kode_trans = '200' AND t.tgl_trans BETWEEN %1 AND %2, t.bunga, 0)), 0) AS bulan_ini")
        .arg(pyadDate(p.P), pyadDate(p.Q), pyadDate(monthStart), pyadDate(MonthEndOf(businessDate)));
}

// The loan's rows that the figures count; `upTo` also takes in the rows up
// to the cut-off when that lies after Q.
QString figureRows(const QDate& upTo)
{
    // The code and date conditions stand in the ON clause, not in a WHERE, so a loan without such
    // rows still comes out once, with NULLs. ComputeAccrualBudget relies on this: that loan counts
    // 0 rows and still gets an outcome.
    return QStringLiteral("LEFT JOIN %1.kretrans t ON t.no_rekening = k.no_rekening AND t.my_kode_trans IN "
                          "('100', '200', '300', '400', '500') AND t.tgl_trans <= %2")
        .arg(DbName, pyadDate(upTo));
}

void addText(QString& sql, zdb::SqlConnection& c, const QString& text) { sql += c.quote(text); }

// The branch's loans `k` (or the one account of them), and the key a
// statement reads them by: the office key for the branch, the primary key
// for one account. Without it a small branch's loans would be found by a
// scan of every branch's, each of them locked by a writing statement.
QString branchLoansOf(zdb::SqlConnection& c, const QString& branch, const QString& account)
{
    // The account narrows the branch's condition and does not replace it, so an account booked in
    // another branch selects no loan at all.
    QString loans = NamedBranchOffices(c, QStringLiteral("k"), branch);
    if (!account.isEmpty())
        loans += QStringLiteral(" AND k.no_rekening = %1").arg(c.quote(account));
    return loans;
}
// Takes the same account value as branchLoansOf and belongs right after the alias k in the FROM
// clause. Passing different values to the two would force a key that does not fit the condition.
QString loanKey(const QString& account)
{
    return account.isEmpty() ? QStringLiteral("FORCE INDEX (ix_kantor)") : QStringLiteral("FORCE INDEX (PRIMARY)");
}

// The loans that `accountsSql` selects (one column, no_rekening) into
// tmp_pyad_rek, and their class (get_kolek_bi) at `day` as one set into
// tmp_pyad_kolek (no_rekening, tgl_tunggakan; no row for a loan with
// nothing behind): their bills and payments read by the covering key and
// matched by running sums, in one round trip. The function called per loan
// would read each loan's bills twice in a statement of their own.
void buildClasses(zdb::SqlConnection& c, const QString& accountsSql, const QDate& day)
{
    // tmp_pyad_rek and tmp_pyad_kolek stay behind for the caller's next statement, until the next
    // call or dropClasses; only the payments table goes at once. The leading DROP lets the batches
    // call this again and again. The primary key makes a duplicate account in `accountsSql` an
    // error, so the query must return each loan once.
    const QString d = pyadDate(day);
    Exec(c, QStringLiteral("DROP TEMPORARY TABLE IF EXISTS tmp_pyad_rek, tmp_pyad_bayar, tmp_pyad_kolek;\n"
                           "CREATE TEMPORARY TABLE tmp_pyad_rek (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS %1;\n")
                    .arg(accountsSql)
                + paymentsAndLastBillSql(QStringLiteral("tmp_pyad_bayar"), QStringLiteral("tmp_pyad_rek"), DbName, d, Rows::AsBooked) + QStringLiteral(";\n")
                + billsBehindSql(QStringLiteral("tmp_pyad_kolek"), QStringLiteral("tmp_pyad_bayar"), DbName, d)
                + QStringLiteral(";\nDROP TEMPORARY TABLE tmp_pyad_bayar;"));
}

// The word TEMPORARY matters here: a plain DROP TABLE would commit the open transaction, while
// dropping temporary tables leaves it running.
void dropClasses(zdb::SqlConnection& c) { Exec(c, QStringLiteral("DROP TEMPORARY TABLE IF EXISTS tmp_pyad_rek, tmp_pyad_kolek")); }

// The refusal of the first product group of `groupsSql` (distinct
// kode_integrasi) whose GL roles cannot take the journal.
void checkRoles(zdb::SqlConnection& c, const QString& groupsSql)
{
    // The LEFT JOINs keep a product group that has no kre_integrasi row or whose account code is
    // not in perkiraan. Its fields then arrive as empty texts, so the rule gets to judge the gap
    // instead of the group silently dropping out. The order by group makes the same group be
    // refused first on each run.
    zdb::SqlQuery q(&c, StatementPrefix()
                            + QStringLiteral("SELECT g.kode_integrasi, IFNULL(TRIM(i.kode_perk_bunga_yad), '') AS yad, "
                                             "IFNULL(py.g_or_d, '') AS yad_gd, IFNULL(TRIM(i.kode_perk_bunga), '') AS bunga, "
                                             "IFNULL(pb.g_or_d, '') AS bunga_gd FROM (%2) g "
                                             "LEFT JOIN %1.kre_integrasi i ON i.kode_integrasi = g.kode_integrasi "
                                             "LEFT JOIN %1.perkiraan py ON py.kode_perk = TRIM(i.kode_perk_bunga_yad) "
                                             "LEFT JOIN %1.perkiraan pb ON pb.kode_perk = TRIM(i.kode_perk_bunga) "
                                             "ORDER BY g.kode_integrasi")
                                  .arg(DbName, groupsSql));
    q.openOrThrow();
    for (q.first(); !q.eof(); q.next()) {
        // The facts of one group: the two account codes, and for each whether its g_or_d is
        // exactly D. An account code that perkiraan lacks comes in with an empty flag and so
        // counts as not D.
        AccrualRoleFacts f;
        f.bunga_yad = q.text(QStringLiteral("yad"));
        f.bungaYadDetail = q.text(QStringLiteral("yad_gd")).trimmed() == u"D";
        f.bunga = q.text(QStringLiteral("bunga"));
        f.bungaDetail = q.text(QStringLiteral("bunga_gd")).trimmed() == u"D";
        // The rule returns a message only when it refuses. The exception then leaves the caller
        // before its Commit is reached.
        if (const auto refusal = CheckAccrualRoles(f))
            throw zdb::DbError(*refusal);
    }
}

// The date of the first own row of the family in the range for the
// branch's loans, or an invalid date.
QDate firstRowDate(zdb::SqlConnection& c, const QString& branch, int family, const QDate& from, const QDate& to,
                   const QString& extra = QString())
{
    // The family is the hundreds digit of the transaction code, so 4 searches for '400' and 5 for
    // '500'. Both ends of the range count, and the branch is judged by the office of the loan, not
    // that of the row.
    const QString v = monthend::Value(
        c, QStringLiteral("SELECT t.tgl_trans FROM %1.kretrans t JOIN %1.kredit k ON k.no_rekening = t.no_rekening "
                          "WHERE t.my_kode_trans = '%2' AND %3 AND t.tgl_trans BETWEEN %4 AND %5 AND %6%7 "
                          "ORDER BY t.tgl_trans LIMIT 1")
               .arg(DbName, QString::number(family * 100), ownRows(QStringLiteral("t")), pyadDate(from), pyadDate(to),
                    InBranch(c, QStringLiteral("k.kode_kantor"), branch), extra));
    // Only the first ten characters are parsed, so '2024-01-31 00:00:00' reads as 31 January 2024.
    // A text that holds no date gives an invalid QDate, which the callers test with isValid.
    return QDate::fromString(v.left(10), Qt::ISODate);
}

// Writes the group journals of D's own rows of the family again for the
// branch's groups (or the one group of `account`): the old ones go first.
// The groups are few (a product group per office): their lines are built
// by the rule and written in one statement.
int writeGroupJournals(zdb::SqlConnection& c, const AccrualPost& r, const QString& account)
{
    // The text is half of the key by which group journals are found again, so the same pair of
    // texts has to be used here and in CancelAccruals.
    const QString code = r.formation ? QStringLiteral("400") : QStringLiteral("500");
    const QString text = r.formation ? AccrualGroupText : ReversalGroupText;
    QString scope = InBranch(c, QStringLiteral("k.kode_kantor"), r.branch);
    if (!account.isEmpty())
        scope += QStringLiteral(" AND (k.kode_integrasi, k.kode_kantor) = (SELECT x.kode_integrasi, x.kode_kantor FROM %1.kredit x "
                                "WHERE x.no_rekening = %2)")
                     .arg(DbName, c.quote(account));
    // The percent sign of this pattern goes into the query as an argument of a single arg() call,
    // which does not scan inserted texts again. Chained arg() calls could take it for a
    // placeholder. An accrual has no such filter on the description.
    const QString reversalsOnly =
        r.formation ? QString() : QStringLiteral(" AND t.keterangan LIKE %1").arg(c.quote(ReversalText.trimmed() + u'%'));
    // Sums the stored rows of the date, not just those written in this run. When one loan is
    // redone with 10 and the rest of its group has 90, the new journal of the group is 100. The
    // loan rows must therefore be inserted before this query runs.
    zdb::SqlQuery groups(&c, StatementPrefix()
                                 + QStringLiteral("SELECT g.kode_integrasi, g.kode_kantor, g.jumlah, CONCAT(%2, IFNULL(i.deskripsi_integrasi, '')) "
                                                  "AS uraian, IFNULL(i.kode_perk_bunga_yad, '') AS yad, IFNULL(i.kode_perk_bunga, '') AS bunga "
                                                  "FROM (SELECT k.kode_integrasi, k.kode_kantor, SUM(t.bunga) AS jumlah FROM %1.kretrans t "
                                                  "JOIN %1.kredit k ON k.no_rekening = t.no_rekening WHERE t.tgl_trans = %3 AND "
                                                  "t.my_kode_trans = '%4' AND %5 AND %6%7 GROUP BY k.kode_integrasi, k.kode_kantor) g "
                                                  "LEFT JOIN %1.kre_integrasi i ON i.kode_integrasi = g.kode_integrasi "
                                                  "ORDER BY g.kode_integrasi, g.kode_kantor")
                                       .arg(DbName, c.quote(text), pyadDate(r.D), code, ownRows(QStringLiteral("t")), scope, reversalsOnly));
    groups.openOrThrow();
    QStringList masters, lines, gone;
    for (groups.first(); !groups.eof(); groups.next()) {
        const QString uraian = groups.text(QStringLiteral("uraian"));
        const QString office = groups.text(QStringLiteral("kode_kantor"));
        // A group journal has no source row: it is found by its date, text and office.
        gone << QStringLiteral("(%1, %2)").arg(c.quote(uraian), c.quote(office));
        // Adding the key before the legs are known means that a group whose amount gives no
        // journal lines still loses its old journal and simply gets no new one.
        const auto legs = AccrualJournalLines(r.formation, groups.amount(QStringLiteral("jumlah")), groups.text(QStringLiteral("yad")),
                                              groups.text(QStringLiteral("bunga")));
        if (legs.empty())
            continue;
        // A session variable carries the drawn journal id from the master's INSERT to the detail
        // lines, which are written in a later statement. The number is the count of masters so
        // far: the first group with legs uses @pyad_grup_0, the next @pyad_grup_1, and a skipped
        // group uses no number.
        const QString master = QStringLiteral("@pyad_grup_%1").arg(masters.size());
        masters << QStringLiteral("SET %1 = %2.get_next_id();\nINSERT INTO %2.transaksi_master (trans_id, kode_jurnal, no_bukti, "
                                  "tgl_trans, uraian, userid, kode_kantor, waktu) VALUES (%1, 'KRE', %3, %4, %5, %6, %7, "
                                  "CONCAT(%8.get_tgl(), ' ', %8.get_jam()));")
                       .arg(master, DbName, c.quote(r.no_bukti), pyadDate(r.D), c.quote(uraian), c.quote(r.userid), c.quote(office), DbAcc);
        // Each leg draws an id of its own and points to its master through the variable. It
        // carries the office of the group, the same one as the master.
        for (const ledger::rules::JournalLine& l : legs)
            lines << QStringLiteral("(%1.get_next_id(), %2, %3, %4, %5, %6)")
                         .arg(DbName, master, c.quote(l.kode_perk), l.debet.toSql(2), l.kredit.toSql(2), c.quote(office));
    }
    // The redone loan's own group goes even when none of its rows is left:
    // its old journal would otherwise stay with nothing behind it.
    if (!account.isEmpty()) {
        // Builds the key from the loan and its product group instead of from rows, so it works
        // when the grouped query above returned nothing. If the group was already found there, the
        // key is merely listed twice, which changes nothing in an IN list.
        zdb::SqlQuery own(&c, StatementPrefix()
                                  + QStringLiteral("SELECT CONCAT(%2, IFNULL(i.deskripsi_integrasi, '')) AS uraian, k.kode_kantor FROM "
                                                   "%1.kredit k LEFT JOIN %1.kre_integrasi i ON i.kode_integrasi = k.kode_integrasi "
                                                   "WHERE k.no_rekening = %3")
                                        .arg(DbName, c.quote(text), c.quote(account)));
        own.openOrThrow();
        if (!own.isEmpty())
            gone << QStringLiteral("(%1, %2)").arg(c.quote(own.text(QStringLiteral("uraian"))),
                                                   c.quote(own.text(QStringLiteral("kode_kantor"))));
    }
    // The deletion must come before the inserts: a new journal has the same date, text and office
    // as the one it replaces and would be deleted with it. The condition on modul_id_source keeps
    // the per-account journals, which are written with 'KRE', out of reach.
    if (!gone.isEmpty())
        DeleteJournalsByKey(c, QStringLiteral("SELECT trans_id FROM %1.transaksi_master WHERE tgl_trans = %2 AND kode_jurnal = 'KRE' AND "
                                         "modul_id_source = '' AND (uraian, kode_kantor) IN (%3)")
                              .arg(DbName, pyadDate(r.D), gone.join(u',')));
    // Without any master the INSERT below would end in an empty VALUES list, a syntax error. The
    // old journals are already gone at this point, as intended when a group has no amount left.
    if (masters.isEmpty())
        return 0;
    // All masters come first in the text, so each variable is set before a detail line reads it.
    Exec(c, masters.join(u'\n') + QStringLiteral("\nINSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, "
                                                  "kode_kantor_detail) VALUES ")
                                      .arg(DbName)
                 + lines.join(u',') + u';');
    // Counts journals, not their lines: two groups give 2, however many legs they have.
    return int(masters.size());
}

}  // namespace

// Builds a work table name from the user and the moment of opening, to the second. User 'ab' at
// 14:07:09 on 5 March 2024 gives MyTPYADab050324140709. Two openings by one user within the same
// second would share the name.
std::optional<QString> AccrualWorkTable(const QString& user, const QDateTime& openedAt)
{
    // The name goes into SQL text without quoting, so only letters, digits and underscores pass. A
    // user name with a dot or an inner blank gives nullopt, and the caller has to handle having no
    // table; blanks around the name are trimmed first.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
    const QString name = QStringLiteral("MyTPYAD") + user.trimmed() + openedAt.toString(QStringLiteral("ddMMyyHHmmss"));
    if (!plain.match(name).hasMatch())
        return std::nullopt;
    return store::WorkTable(DbTemp + u'.' + name);
}

// Creates an ordinary table, not a temporary one, and CREATE TABLE commits an open transaction, so
// this belongs before a run and not inside it. An existing table is kept with its rows; the
// compute runs empty it themselves.
void CreateAccrualWorkTable(zdb::SqlConnection& c, const QString& table)
{
    // The widths bind the writers: names are cut to 100 characters and classes to 2 before they
    // are stored. tot_anggaran_pyad has one digit more than anggaran_pyad and accru_yad_temp
    // because it holds their sum. The key on no_rekening is not unique, so the table itself does
    // not stop a loan from appearing twice.
    Exec(c, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (kode_integrasi CHAR(5) NULL, no_rekening CHAR(25) NOT NULL, "
                           "nama_nasabah CHAR(100) NULL, tgl_realisasi DATE NULL, jml_angsuran INT(11) NULL, tgl_jatuh_tempo DATE NULL, "
                           "kode_kantor CHAR(4) NULL, anggaran_pyad DECIMAL(18,2) NULL, accru_yad_temp DECIMAL(18,2) NULL, "
                           "saldo_bunga_yad DECIMAL(18,2) NULL, kolektibilitas_temp CHAR(2) NULL, tgl_lunas DATE NULL, "
                           "tot_anggaran_pyad DECIMAL(19,2) NULL, pokok_saldo_akhir DECIMAL(41,2) NULL, ob_pyad DECIMAL(40,2) NULL, "
                           "pengembalian_pyad DECIMAL(40,2) NULL, bunga_bulan_ini DECIMAL(40,2) NULL, KEY ix_rekening (no_rekening)) "
                           "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4")
                .arg(table));
}

// May be called again for a table that is already gone. Like the creation, it commits an open
// transaction, so it has to wait until the run that uses the table has finished.
void DropAccrualWorkTable(zdb::SqlConnection& c, const QString& table)
{
    c.run(StatementPrefix() + QStringLiteral("DROP TABLE IF EXISTS %1").arg(table));
}

// Fills the work table with what earlier rows have left of each loan's accrued interest, the
// figures from which PostAccruals writes reversals. The loans with 400 or 500 rows are collected
// first together with their class, then one INSERT computes and stores everything. Only the work
// table is changed; the loans are just read.
AccrualComputeResult ComputeAccrualBalances(zdb::SqlConnection& c, const AccrualCompute& r, WorkProgress& progress)
{
    AccrualComputeResult out;
    const AccrualPeriod p = AccrualPeriodOf(r.businessDate);
    monthend::Begin(c);
    progress.step(QStringLiteral("Menghitung saldo accrual PYAD"));
    // DELETE stays inside the transaction, so the old rows are lost only if the run commits.
    // TRUNCATE would commit at once.
    Exec(c, QStringLiteral("DELETE FROM %1").arg(r.workTable));
    // The loans of the branch as they stand: a loan moved from another
    // branch took its accrued interest with it, and is reversed where it is
    // now booked.
    // Read from the branch's loans to their rows, not from every branch's
    // accruals: the rows read here stay locked until the run commits.
    const QString accounts = QStringLiteral("SELECT DISTINCT k.no_rekening FROM %1.kredit k %2 STRAIGHT_JOIN %1.kretrans a FORCE INDEX "
                                            "(ix_rekening_kode) ON a.no_rekening = k.no_rekening AND a.my_kode_trans IN ('400', '500') "
                                            "WHERE %3")
                                 .arg(DbName, loanKey(r.account), branchLoansOf(c, r.branch, r.account));
    // The class is taken at the month end of C, while the sums follow the period of the business
    // date. The two dates are separate inputs and need not lie in the same month.
    const QDate classDay = MonthEndOf(r.C);
    buildClasses(c, accounts, classDay);
    // Counts the loans with any accrual or reversal row, before the filter on their sums, so it
    // can exceed out.rows. Accruals of 150 and reversals of 100 give a row with balance 50. With
    // 100 and 100 the total of 200 still gives a row, with balance 0, which the posting later
    // skips.
    out.loans = Count(c, QStringLiteral("SELECT COUNT(*) FROM tmp_pyad_rek"));
    // One statement: a loan's figures only where its earlier accruals and
    // reversals together are above 0. Each table by its key from the
    // branch's loans, whatever its size: a scan would lock every row read.
    Exec(c, QStringLiteral("INSERT INTO %1 (%2) SELECT k.kode_integrasi, k.no_rekening, LEFT(IFNULL(n.nama_nasabah, ''), 100), "
                           "k.tgl_realisasi, k.jml_angsuran, k.tgl_jatuh_tempo, k.kode_kantor, f.accruals, f.reversals, "
                           "f.accruals - f.reversals, %4, k.tgl_lunas, f.accruals + f.reversals, "
                           "f.pokok, f.ob_pyad, f.pengembalian, f.bulan_ini FROM (SELECT k.no_rekening, %5 FROM tmp_pyad_rek a "
                           "STRAIGHT_JOIN %3.kredit k FORCE INDEX (PRIMARY) ON k.no_rekening = a.no_rekening STRAIGHT_JOIN "
                           "%3.kretrans t FORCE INDEX (ix_rekening_tgl) ON t.no_rekening = k.no_rekening AND t.my_kode_trans IN "
                           "('100', '200', '300', '400', '500') AND t.tgl_trans <= %6 GROUP BY k.no_rekening) f STRAIGHT_JOIN "
                           "%3.kredit k FORCE INDEX (PRIMARY) ON k.no_rekening = f.no_rekening LEFT JOIN %3.nasabah n FORCE INDEX "
                           "(PRIMARY) ON n.nasabah_id = k.nasabah_id "
                           "LEFT JOIN tmp_pyad_kolek g ON g.no_rekening = k.no_rekening WHERE f.accruals + f.reversals > 0")
                .arg(r.workTable, kPyadWorkColumns, DbName, qualityClassSql(QStringLiteral("g.tgl_tunggakan"), pyadDate(classDay)),
                     figureSums(p, r.businessDate), pyadDate(p.Q)));
    dropClasses(c);
    out.rows = Count(c, QStringLiteral("SELECT COUNT(*) FROM %1").arg(r.workTable));
    progress.step(QStringLiteral("Menyimpan"));
    monthend::Commit(c);
    return out;
}

// What is still accrued at E: accruals dated before E, less reversals up to and including E. An
// accrual of 100 on 31 January and its reversal of 100 on 1 February give 0 for E = 1 February,
// while an accrual dated on E itself is left out.
Amount UnreversedAccruals(zdb::SqlConnection& c, const QString& branch, const QString& account, const QDate& E)
{
    // The branch is matched on the office stored in the row, not on the loan's present office, and
    // rows from other modules count too. A branch without such rows gives 0, because IFNULL
    // catches the NULL of an empty sum.
    return Amount::fromText(monthend::Value(
        c, QStringLiteral("SELECT IFNULL(SUM(IF(FLOOR(my_kode_trans / 100) = 4 AND tgl_trans < %2, bunga, 0)), 0) - "
                          "IFNULL(SUM(IF(FLOOR(my_kode_trans / 100) = 5 AND tgl_trans <= %2, bunga, 0)), 0) FROM %1.kretrans "
                          "WHERE my_kode_trans IN ('400', '500') AND %3%4")
               .arg(DbName, pyadDate(E), InBranch(c, QStringLiteral("kode_kantor"), branch),
                    account.isEmpty() ? QString() : QStringLiteral(" AND no_rekening = %1").arg(c.quote(account)))));
}

// Computes the accrual to be booked for each candidate loan, writes it to the loan's own columns
// and lists the accruing loans in the work table for PostAccruals. The loans are read in batches
// by account number; the results gather in tmp_pyad_hitung and reach the loans in one UPDATE at
// the end.
AccrualComputeResult ComputeAccrualBudget(zdb::SqlConnection& c, const AccrualCompute& r, WorkProgress& progress)
{
    AccrualComputeResult out;
    const AccrualPeriod p = AccrualPeriodOf(r.businessDate);
    const QDate C = r.C;
    // addMonths falls back to the last valid day, so 31 January 2024 gives 29 February 2024, never
    // a day in March. The horizon is then the end of that month, here 29 February.
    const QDate nextMonth = C.addMonths(1);
    const QDate horizon = MonthEndOf(nextMonth);
    monthend::Begin(c);
    const QString branchLoans = branchLoansOf(c, r.branch, r.account);

    // The run writes and reads with locks only its branch's loans (found by
    // the office key, or the one account by its key): they stay locked
    // until it commits, and another branch's tellers go on meanwhile.
    progress.step(QStringLiteral("Reset anggaran PYAD"));
    // The reset covers all verified loans of the selection, not just the candidates. A loan that
    // has since matured or been paid off would otherwise keep the amounts of the previous run.
    Exec(c, QStringLiteral("UPDATE %1.kredit k %2 SET k.accru_yad_temp = 0, k.anggaran_pyad = 0, k.kolektibilitas_temp = '' "
                           "WHERE k.verifikasi = 1 AND %3")
                .arg(DbName, loanKey(r.account), branchLoans));
    Exec(c, QStringLiteral("DELETE FROM %1").arg(r.workTable));
    // The primary key admits one result per loan, and no column takes NULL, so each loan needs
    // both amounts and a class text, even when it does not accrue.
    Exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE tmp_pyad_hitung (no_rekening VARCHAR(25) NOT NULL PRIMARY KEY, "
                           "accru_yad_temp DECIMAL(20,2) NOT NULL, anggaran_pyad DECIMAL(20,2) NOT NULL, kolek VARCHAR(2) NOT NULL)"));
    // The candidates' keys once; the batches are key ranges of them.
    Exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE tmp_pyad_calon (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS "
                           "SELECT k.no_rekening FROM %1.kredit k %2 WHERE k.debius <> 1 AND k.verifikasi = 1 AND "
                           "(k.saldo_akhir > 0 OR k.tgl_lunas > %3) AND k.tgl_jatuh_tempo > %3 AND %4")
                .arg(DbName, loanKey(r.account), pyadDate(C), branchLoans));
    // Candidates are verified loans with debius other than 1 that mature after C and either still
    // have a balance or were paid off only after C. A loan maturing on C itself is out. The count
    // is the total against which progress is shown.
    out.loans = Count(c, QStringLiteral("SELECT COUNT(*) FROM tmp_pyad_calon"));
    progress.step(QStringLiteral("Menghitung anggaran PYAD"), out.loans);

    const QDate classDay = MonthEndOf(C);
    // The text stays the same for each batch, since it finds the loans through tmp_pyad_rek, which
    // is refilled every time. The joined rows reach to the later of Q and C because the sums stop
    // at different dates: with Q on 31 January and C on 29 February, a 200 row of 10 February is
    // missing from baris but counts in belum_dibayar. bunga_ini is the interest of the latest 200
    // row up to the horizon, so a bill dated next month is taken when there is one.
    const QString figures = QStringLiteral(
        "SELECT k.no_rekening, k.kode_integrasi, LEFT(IFNULL(n.nama_nasabah, ''), 100) AS nama_nasabah, k.tgl_realisasi, "
        "k.jml_angsuran, k.tgl_jatuh_tempo, k.kode_kantor, k.tgl_lunas, IFNULL(k.tgl_tagihan, 0) AS tgl_tagihan, "
        "COALESCE(SUM(t.tgl_trans <= %3), 0) AS baris, %4, "
        "COALESCE(SUM(IF(t.my_kode_trans = '200' AND t.tgl_trans <= %5, t.bunga, 0)), 0) "
        "- COALESCE(SUM(IF(t.my_kode_trans = '300' AND t.tgl_trans <= %5, t.bunga, 0)), 0) AS belum_dibayar, "
        "%6 AS kolek, "
        "(SELECT x.bunga FROM %1.kretrans x WHERE x.no_rekening = k.no_rekening AND x.my_kode_trans = 200 AND x.tgl_trans <= %7 "
        "ORDER BY x.tgl_trans DESC LIMIT 1) AS bunga_ini "
        "FROM tmp_pyad_rek b JOIN %1.kredit k ON k.no_rekening = b.no_rekening LEFT JOIN %1.nasabah n ON n.nasabah_id = k.nasabah_id "
        "LEFT JOIN tmp_pyad_kolek g ON g.no_rekening = k.no_rekening %2 "
        "GROUP BY k.no_rekening ORDER BY k.no_rekening")
                                .arg(DbName, figureRows(std::max(p.Q, C)), pyadDate(p.Q), figureSums(p, r.businessDate), pyadDate(C),
                                     qualityClassSql(QStringLiteral("g.tgl_tunggakan"), pyadDate(classDay)), pyadDate(horizon));
    // Holds the last account handled. Each batch takes the next accounts above it, so no loan is
    // read twice and no offset has to be skipped. With a batch size of 2 and the accounts A1, A2
    // and A3, the batches are A1 and A2, then A3, then an empty one.
    QString after = QStringLiteral("");
    int done = 0;
    for (;;) {
        // The batch's loans and their class, then their figures.
        buildClasses(c,
                     QStringLiteral("SELECT no_rekening FROM tmp_pyad_calon WHERE no_rekening > %1 ORDER BY no_rekening LIMIT %2")
                         .arg(c.quote(after), QString::number(r.batchSize)),
                     classDay);
        zdb::SqlQuery q(&c, StatementPrefix() + figures);
        q.openOrThrow();
        // An empty batch is the only way out of the loop. It also covers a branch without
        // candidates, where the first batch is empty already.
        if (q.isEmpty())
            break;
        // Two value lists grow side by side: outcomes gets a tuple for each loan of the batch,
        // workRows only for the loans that accrue.
        QString outcomes;
        QString workRows;
        for (q.first(); !q.eof(); q.next()) {
            AccrualFigures f;
            // Counts only rows up to Q, so a loan whose first row comes after Q passes as one
            // without rows.
            f.hasRows = q.integer(QStringLiteral("baris")) > 0;
            f.pokok_saldo_akhir = q.amount(QStringLiteral("pokok"));
            f.kolek = q.text(QStringLiteral("kolek"));
            f.tgl_realisasi = q.date(QStringLiteral("tgl_realisasi"));
            f.tgl_jatuh_tempo = q.date(QStringLiteral("tgl_jatuh_tempo"));
            f.tgl_lunas = q.date(QStringLiteral("tgl_lunas"));
            f.tgl_tagihan = q.integer(QStringLiteral("tgl_tagihan"));
            f.currentInterest = q.amount(QStringLiteral("bunga_ini"));
            f.unpaidInterest = q.amount(QStringLiteral("belum_dibayar"));
            // The decision and the amounts come from the rule alone; this loop only carries
            // figures in and results out.
            const AccrualOutcome o = ComputeAccrual(f, C);
            const QString account = q.text(QStringLiteral("no_rekening"));
            // Relies on the query's ORDER BY no_rekening: the value left after the last row must
            // be the highest account of the batch, or the next batch would repeat or skip loans.
            after = account;
            if (!outcomes.isEmpty())
                outcomes += u',';
            outcomes += u'(';
            addText(outcomes, c, account);
            outcomes += u',';
            store::AppendNum(outcomes, o.accru_yad_temp);
            outcomes += u',';
            store::AppendNum(outcomes, o.anggaran_pyad);
            outcomes += u',';
            // A loan without figures keeps an empty class, never none.
            if (o.kolek.isEmpty())
                outcomes += QLatin1String("''");
            else
                addText(outcomes, c, o.kolek.left(2));
            outcomes += u')';
            // A loan that does not accrue, or whose total is not above 0, gets no work row and so
            // is not posted. Its outcome tuple is already written, so its class still reaches the
            // loan.
            if (!o.accrues || !(o.total() > Amount()))
                continue;
            if (!workRows.isEmpty())
                workRows += u',';
            // From here on the order of the pieces is the order of kPyadWorkColumns; a value added
            // or moved must be changed in both places.
            workRows += u'(';
            addText(workRows, c, q.text(QStringLiteral("kode_integrasi")));
            workRows += u',';
            addText(workRows, c, account);
            workRows += u',';
            addText(workRows, c, q.text(QStringLiteral("nama_nasabah")));
            workRows += u',';
            store::AppendDate(workRows, f.tgl_realisasi);
            workRows += u',';
            store::AppendInt(workRows, q.integer(QStringLiteral("jml_angsuran")));
            workRows += u',';
            store::AppendDate(workRows, f.tgl_jatuh_tempo);
            workRows += u',';
            addText(workRows, c, q.text(QStringLiteral("kode_kantor")));
            // Fills anggaran_pyad, accru_yad_temp and saldo_bunga_yad. The third is the balance
            // from earlier rows: accruals of 300 and reversals of 200 give 100.
            for (Amount a : {o.anggaran_pyad, o.accru_yad_temp,
                             q.amount(QStringLiteral("accruals")) - q.amount(QStringLiteral("reversals"))}) {
                workRows += u',';
                store::AppendNum(workRows, a);
            }
            workRows += u',';
            addText(workRows, c, o.kolek.left(2));
            workRows += u',';
            store::AppendDate(workRows, f.tgl_lunas);
            // The last five columns. The total equals the first two amounts together, the same sum
            // that PostAccruals forms again from them.
            for (Amount a : {o.total(), f.pokok_saldo_akhir, q.amount(QStringLiteral("ob_pyad")),
                             q.amount(QStringLiteral("pengembalian")), q.amount(QStringLiteral("bulan_ini"))}) {
                workRows += u',';
                store::AppendNum(workRows, a);
            }
            workRows += u')';
            ++out.rows;
        }
        // The list cannot be empty here, because a batch without loans has already left the loop.
        QString batch = QStringLiteral("INSERT INTO tmp_pyad_hitung (no_rekening, accru_yad_temp, anggaran_pyad, kolek) VALUES ")
            + outcomes + u';';
        // arg() applies to the literal alone and the rows are appended afterwards, so a percent
        // sign in a customer's name is never taken for a placeholder.
        if (!workRows.isEmpty())
            batch += QStringLiteral("\nINSERT INTO %1 (%2) VALUES ").arg(r.workTable, kPyadWorkColumns) + workRows + u';';
        // Both inserts go to the server in one call, so a batch costs one round trip for writing.
        Exec(c, batch);
        done += q.rowCount();
        progress.advance(done);
    }
    dropClasses(c);
    // The loans' columns in one statement: the accrual of those that
    // accrue, zeros and their class for the others; each loan by its key.
    progress.step(QStringLiteral("Menyimpan anggaran PYAD ke rekening"));
    // Candidates alone have a row in tmp_pyad_hitung, so the other loans of the branch keep the
    // zeros and the empty class of the reset. The maturity condition repeats the one that chose
    // the candidates.
    Exec(c, QStringLiteral("UPDATE tmp_pyad_hitung h STRAIGHT_JOIN %1.kredit k FORCE INDEX (PRIMARY) ON k.no_rekening = h.no_rekening SET "
                           "k.accru_yad_temp = h.accru_yad_temp, k.anggaran_pyad = h.anggaran_pyad, k.kolektibilitas_temp = h.kolek "
                           "WHERE k.tgl_jatuh_tempo > %2")
                .arg(DbName, pyadDate(C)));
    Exec(c, QStringLiteral("DROP TEMPORARY TABLE tmp_pyad_hitung, tmp_pyad_calon"));
    progress.step(QStringLiteral("Menyimpan"));
    monthend::Commit(c);
    return out;
}

// Finds the accrual already booked for a loan on the date, taking the lowest id if there are
// several. The journal id is 0 when the row has no journal of its own, as with accruals posted by
// group; nullopt means there is no accrual row.
std::optional<ExistingAccrual> FindAccrualOf(zdb::SqlConnection& c, const QString& account, const QDate& D)
{
    // trans_id_source holds the row's id as text, hence the CAST. Compared with a bare number,
    // both sides would be converted to numbers and a key on the column could not be used.
    zdb::SqlQuery q(&c, StatementPrefix()
                            + QStringLiteral("SELECT t.kretrans_id, IFNULL((SELECT m.trans_id FROM %1.transaksi_master m WHERE "
                                             "m.tgl_trans = t.tgl_trans AND m.modul_id_source = 'KRE' AND m.trans_id_source = "
                                             "CAST(t.kretrans_id AS CHAR) ORDER BY m.trans_id LIMIT 1), 0) AS jurnal FROM %1.kretrans t "
                                             "WHERE t.no_rekening = %2 AND t.tgl_trans = %3 AND t.my_kode_trans = '400' AND %4 "
                                             "ORDER BY t.kretrans_id LIMIT 1")
                                  .arg(DbName, c.quote(account), pyadDate(D), ownRows(QStringLiteral("t"))));
    q.openOrThrow();
    if (q.isEmpty())
        return std::nullopt;
    return ExistingAccrual{q.int64(QStringLiteral("kretrans_id")), q.int64(QStringLiteral("jurnal"))};
}

// Posts the work table as 400 rows (accrual) or 500 rows (reversal), recalculates the loans and
// writes the journals the mode asks for. Checks come before the first write, so a refused run has
// changed nothing. With redoAccount set, only that loan is posted and its accrual of the date is
// replaced.
AccrualPostResult PostAccruals(zdb::SqlConnection& c, const AccrualPost& r, WorkProgress& progress)
{
    AccrualPostResult out;
    const bool formation = r.formation;
    const QDate monthStart(r.D.year(), r.D.month(), 1);
    monthend::Begin(c);
    progress.step(QStringLiteral("Memeriksa data"));
    monthend::LockBranch(c, r.branch);

    // The month's guards, under the branch's lock: a second run of the same
    // month that waited here sees the first one's rows.
    if (!formation) {
        // A reversal needs an accrual in the month before. For D = 1 March 2024 the previous end
        // is 29 February, so the search runs from 1 to 29 February.
        const QDate previousEnd = monthStart.addDays(-1);
        if (!firstRowDate(c, r.branch, 4, QDate(previousEnd.year(), previousEnd.month(), 1), previousEnd).isValid())
            throw zdb::DbError(QStringLiteral("Proses Accrual PYAD pada tanggal ") + LongDateId(previousEnd)
                               + QStringLiteral(" belum dilakukan...!"));
        // A month takes one reversal per branch: any 500 row of the month stops a second run,
        // whatever its day.
        const QDate done = firstRowDate(c, r.branch, 5, monthStart, MonthEndOf(r.D));
        if (done.isValid())
            throw zdb::DbError(QStringLiteral("Proses Pengembalian Accrual PYAD pada tanggal ") + LongDateId(done)
                               + QStringLiteral(" sudah dilakukan...!"));
    } else if (r.redoAccount.isEmpty()) {
        // Redoing a single loan skips this check, since the month's accrual is then expected to be
        // there already.
        const QDate done = firstRowDate(c, r.branch, 4, monthStart, MonthEndOf(r.D));
        if (done.isValid())
            throw zdb::DbError(QStringLiteral("Proses Accrual PYAD pada tanggal ") + LongDateId(done)
                               + QStringLiteral(" sudah dilakukan...!"));
    }

    // The work rows to post: the amount of the family, not 0, of the
    // branch's offices (and the redone loan).
    const QString amount = formation ? QStringLiteral("w.anggaran_pyad + w.accru_yad_temp") : QStringLiteral("w.saldo_bunga_yad");
    // With 80 in anggaran_pyad and 20 in accru_yad_temp an accrual posts 100; a reversal posts
    // saldo_bunga_yad. A negative amount also passes, and its journal sides are swapped later. A
    // NULL amount fails the comparison and its row is left out.
    QString rows = QStringLiteral("%1 <> 0 AND %2").arg(amount, InBranch(c, QStringLiteral("w.kode_kantor"), r.branch));
    if (!r.redoAccount.isEmpty())
        rows += QStringLiteral(" AND w.no_rekening = %1").arg(c.quote(r.redoAccount));

    // Every product group's GL roles before the first row.
    if (r.mode != AccrualJournalMode::None)
        checkRoles(c, QStringLiteral("SELECT DISTINCT w.kode_integrasi FROM %1 w WHERE %2").arg(r.workTable, rows));

    // The redone loan's accrual of the date goes with its journal.
    if (!r.redoAccount.isEmpty()) {
        const QString own = QStringLiteral("t.no_rekening = %1 AND t.tgl_trans = %2 AND t.my_kode_trans = '400' AND %3")
                                .arg(c.quote(r.redoAccount), pyadDate(r.D), ownRows(QStringLiteral("t")));
        // The journals go before the rows, because they are found through the ids of those rows.
        // In the reverse order the join would match nothing and the journals would stay.
        DeleteJournalsByKey(c, QStringLiteral("SELECT m.trans_id FROM %1.kretrans t JOIN %1.transaksi_master m ON m.modul_id_source = 'KRE' "
                                         "AND m.trans_id_source = CAST(t.kretrans_id AS CHAR) WHERE %2")
                              .arg(DbName, own));
        Exec(c, QStringLiteral("DELETE t FROM %1.kretrans t FORCE INDEX (ix_rekening_kode) WHERE %2").arg(DbName, own));
    }

    progress.step(formation ? QStringLiteral("Menulis accrual PYAD") : QStringLiteral("Menulis pengembalian accrual PYAD"));
    // The journal identifiers of a row are drawn only where each row has
    // its journal: a group journal draws its own, and a draw is a server
    // function call per row.
    const QString journalIds = r.mode == AccrualJournalMode::PerAccount
        ? QStringLiteral("%1.get_next_id() AS master_id, %1.get_next_id() AS d_id, %1.get_next_id() AS k_id").arg(DbName)
        : QStringLiteral("0 AS master_id, 0 AS d_id, 0 AS k_id");
    // The ids are drawn once and kept in this table. The loan row, the journal master and its two
    // lines are written by separate statements and fit together only because they all read the
    // same stored ids.
    Exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE tmp_pyad_post AS SELECT %1.get_next_id() AS kretrans_id, %6, "
                           "w.no_rekening, w.kode_kantor, w.kode_integrasi, w.kolektibilitas_temp AS kolek, %2 AS jumlah, "
                           "w.accru_yad_temp AS yad_temp, CONCAT(%3, w.no_rekening, ' a.n:', IFNULL(w.nama_nasabah, '')) AS keterangan "
                           "FROM %4 w WHERE %5 ORDER BY w.no_rekening")
                .arg(DbName, amount, c.quote(formation ? AccrualText : ReversalText), r.workTable, rows, journalIds));
    // Counts the loan rows to be written; a work table with nothing to post gives 0, and the run
    // then goes on to its commit without an error.
    out.rows = Count(c, QStringLiteral("SELECT COUNT(*) FROM tmp_pyad_post"));
    const QString v = r.verified ? QStringLiteral("1") : QStringLiteral("0");
    const QString accrual = c.quote(r.accrualFlag ? QStringLiteral("Y") : QString());
    if (formation)
        Exec(c, QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, bunga, adm_lainnya, "
                               "keterangan, verifikasi, userid, kode_trans, tob, accrual, bunga_yad, kolek, kode_kantor, posted_to_gl) "
                               "SELECT kretrans_id, %2, no_rekening, '400', %3, jumlah, yad_temp, keterangan, %4, %5, '', 'O', %6, "
                               "yad_temp, IFNULL(kolek, ''), kode_kantor, 1 FROM tmp_pyad_post")
                    .arg(DbName, pyadDate(r.D), c.quote(r.no_bukti), v, c.quote(r.userid), accrual));
    else
        Exec(c, QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, bunga, adm_lainnya, "
                               "keterangan, verifikasi, userid, kode_trans, tob, accrual, kolek, kode_kantor, posted_to_gl) "
                               "SELECT kretrans_id, %2, no_rekening, '500', %3, jumlah, 0, keterangan, %4, %5, '', 'O', %6, "
                               "IFNULL(kolek, ''), kode_kantor, 1 FROM tmp_pyad_post")
                    .arg(DbName, pyadDate(r.D), c.quote(r.no_bukti), v, c.quote(r.userid), accrual));
    // Comes after the insert, so that the new rows are in the table when the loans are
    // recalculated.
    monthend::RecalcLoans(c, QStringLiteral("SELECT no_rekening FROM tmp_pyad_post"), progress,
                          QStringLiteral("Menghitung ulang saldo kredit"));

    // The journals last, right before the commit: every journal line moves
    // its account's bank-wide totals row (perkiraan), which stays locked
    // until the commit for every branch's tellers that post to the account.
    if (r.mode == AccrualJournalMode::PerAccount && out.rows > 0) {
        progress.step(QStringLiteral("Menulis jurnal per rekening"));
        // trans_id_source records the id of the loan row. FindAccrualOf, the redo above and
        // CancelAccruals all find the journal through it, together with 'KRE' as its source.
        Exec(c, QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                               "trans_id_source, userid, kode_kantor, waktu) SELECT master_id, 'KRE', %2, %3, keterangan, 'KRE', "
                               "kretrans_id, %4, kode_kantor, CONCAT(%5.get_tgl(), ' ', %5.get_jam()) FROM tmp_pyad_post")
                    .arg(DbName, c.quote(r.no_bukti), pyadDate(r.D), c.quote(r.userid), DbAcc));
        // Decides which account is debited. An accrual of 100 debits kode_perk_bunga_yad and
        // credits kode_perk_bunga with 100; an accrual of -100 swaps them. For a reversal the test
        // is turned round, so 100 debits kode_perk_bunga and credits kode_perk_bunga_yad.
        const QString debitYad = formation ? QStringLiteral("p.jumlah > 0") : QStringLiteral("p.jumlah < 0");
        // Both halves use the same test with the accounts exchanged and write ABS(jumlah), so each
        // journal balances and no side is negative. The inner join would leave a group without
        // kre_integrasi row with no lines; checkRoles has seen each of these groups before
        // anything was written.
        Exec(c, QStringLiteral("INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, kode_kantor_detail) "
                               "SELECT p.d_id, p.master_id, TRIM(IF(%2, i.kode_perk_bunga_yad, i.kode_perk_bunga)), ABS(p.jumlah), 0, "
                               "p.kode_kantor FROM tmp_pyad_post p JOIN %1.kre_integrasi i ON i.kode_integrasi = p.kode_integrasi "
                               "UNION ALL SELECT p.k_id, p.master_id, TRIM(IF(%2, i.kode_perk_bunga, i.kode_perk_bunga_yad)), 0, "
                               "ABS(p.jumlah), p.kode_kantor FROM tmp_pyad_post p JOIN %1.kre_integrasi i ON "
                               "i.kode_integrasi = p.kode_integrasi")
                    .arg(DbName, debitYad));
        out.journals = out.rows;
    }
    if (r.mode == AccrualJournalMode::PerGroup) {
        progress.step(QStringLiteral("Menulis jurnal per kelompok"));
        // Has to follow the insert of the loan rows, since it sums them from kretrans. An empty
        // account rewrites all groups of the branch, a redone loan only its own group.
        out.journals = writeGroupJournals(c, r, r.redoAccount);
    }
    Exec(c, QStringLiteral("DROP TEMPORARY TABLE tmp_pyad_post"));
    progress.step(QStringLiteral("Menyimpan"));
    monthend::Commit(c);
    return out;
}

// Deletes the accrual or reversal rows of D for the branch, recalculates the loans and removes the
// journals. It returns the number of loan rows deleted and throws before any deletion when there
// is nothing to cancel or a later step stands in the way.
int CancelAccruals(zdb::SqlConnection& c, const AccrualCancel& r, WorkProgress& progress)
{
    const QDate monthStart(r.D.year(), r.D.month(), 1);
    monthend::Begin(c);
    const QString branchLoans = branchLoansOf(c, r.branch, QString());
    progress.step(QStringLiteral("Memeriksa data"));
    monthend::LockBranch(c, r.branch);
    QString rowsOfDate;
    if (r.formation) {
        // Takes only rows dated exactly D that carry no source module, so an accrual row derived
        // by another module is neither counted nor deleted.
        rowsOfDate = QStringLiteral("t.tgl_trans = %1 AND t.my_kode_trans = '400' AND %2 AND %3")
                         .arg(pyadDate(r.D), ownRows(QStringLiteral("t")), branchLoans);
        if (Count(c, QStringLiteral("SELECT COUNT(*) FROM %1.kretrans t JOIN %1.kredit k ON k.no_rekening = t.no_rekening WHERE %2")
                         .arg(DbName, rowsOfDate))
            == 0)
            throw zdb::DbError(QStringLiteral("Data Accrual PYAD pada tanggal ") + LongDateId(r.D) + QStringLiteral(" tidak ada...!"));
    } else {
        // The order of the month has to be undone backwards: while an accrual exists in D's month,
        // the reversal cannot be cancelled, and the message names the date of the accrual to
        // cancel first.
        const QDate done = firstRowDate(c, r.branch, 4, monthStart, MonthEndOf(r.D));
        if (done.isValid())
            throw zdb::DbError(QStringLiteral("Proses Accrual PYAD pada tanggal ") + LongDateId(done)
                               + QStringLiteral(" sudah dilakukan...!\r\nHarap lakukan Pembatalan Accrual PYAD pada tanggal ")
                               + LongDateId(done) + QStringLiteral(" terlebih dahulu ...!"));
        // The same test on the description as in writeGroupJournals, so a 500 row with another
        // text is not touched.
        const QString described = QStringLiteral("t.keterangan LIKE %1").arg(c.quote(ReversalText.trimmed() + u'%'));
        if (Count(c, QStringLiteral("SELECT COUNT(*) FROM %1.kretrans t WHERE t.my_kode_trans = '500' AND %2 AND %3 AND "
                                    "t.tgl_trans BETWEEN %4 AND %5 AND %6")
                         .arg(DbName, ownRows(QStringLiteral("t")), described, pyadDate(monthStart), pyadDate(MonthEndOf(r.D)),
                              InBranch(c, QStringLiteral("t.kode_kantor"), r.branch)))
            == 0)
            throw zdb::DbError(QStringLiteral("Data Pengembalian Accrual PYAD pada tanggal ") + LongDateId(r.D)
                               + QStringLiteral(" tidak ada...!"));
        rowsOfDate = QStringLiteral("t.tgl_trans = %1 AND t.my_kode_trans = '500' AND %2 AND %3 AND %4")
                         .arg(pyadDate(r.D), ownRows(QStringLiteral("t")), described, branchLoans);
    }
    progress.step(QStringLiteral("Menghapus data dan jurnal"));
    // The date's rows, read from the branch's loans to their rows by the
    // keys (the rows read stay locked until the run commits); their
    // journals are deleted by their own keys.
    Exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE tmp_pyad_batal (PRIMARY KEY (kretrans_id)) ENGINE=InnoDB AS SELECT "
                           "t.kretrans_id, t.no_rekening, k.kode_integrasi, k.kode_kantor FROM %1.kredit k %2 STRAIGHT_JOIN %1.kretrans t "
                           "FORCE INDEX (ix_rekening_kode) ON t.no_rekening = k.no_rekening WHERE %3")
                .arg(DbName, loanKey(QString()), rowsOfDate));
    // The temporary table keeps each row's id, loan, product group and office. The recalculation
    // and the journal searches below need them after the rows themselves have been deleted.
    const int removed = Count(c, QStringLiteral("SELECT COUNT(*) FROM tmp_pyad_batal"));
    Exec(c, QStringLiteral("DELETE t FROM tmp_pyad_batal b STRAIGHT_JOIN %1.kretrans t FORCE INDEX (PRIMARY) ON "
                           "t.kretrans_id = b.kretrans_id")
                .arg(DbName));
    // DISTINCT because a loan may have several rows on the date. It follows the deletion, so the
    // balances no longer include the removed rows.
    monthend::RecalcLoans(c, QStringLiteral("SELECT DISTINCT no_rekening FROM tmp_pyad_batal"), progress,
                          QStringLiteral("Menghitung ulang saldo kredit"));
    // The journals last, as the postings write them: their accounts'
    // bank-wide totals rows stay locked until the commit. The group journals
    // of the date's groups, found by their text and office, and the
    // journals of the rows themselves, whatever the journal mode now: a
    // journal must not outlive its rows.
    progress.step(QStringLiteral("Menghapus jurnal"));
    const QString text = r.formation ? AccrualGroupText : ReversalGroupText;
    // Rebuilds the text that writeGroupJournals gave the journal, from the group's present
    // description. A journal matches only if text, office and date are all the same.
    DeleteJournalsByKey(c, QStringLiteral("SELECT m.trans_id FROM (SELECT DISTINCT CONCAT(%2, IFNULL(i.deskripsi_integrasi, '')) AS uraian, "
                                     "b.kode_kantor FROM tmp_pyad_batal b LEFT JOIN %1.kre_integrasi i ON i.kode_integrasi = "
                                     "b.kode_integrasi) g JOIN %1.transaksi_master m ON m.uraian = g.uraian AND m.kode_kantor = "
                                     "g.kode_kantor WHERE m.tgl_trans = %3 AND m.kode_jurnal = 'KRE' AND m.modul_id_source = ''")
                          .arg(DbName, c.quote(text), pyadDate(r.D)));
    // Finds the per-account journals by row id alone; the date and the text play no part.
    DeleteJournalsByKey(c, QStringLiteral("SELECT m.trans_id FROM tmp_pyad_batal b JOIN %1.transaksi_master m ON m.modul_id_source = 'KRE' "
                                     "AND m.trans_id_source = CAST(b.kretrans_id AS CHAR)")
                          .arg(DbName));
    // These journals have no link to the deleted rows, so they are found by date, source and
    // office alone. Cancelling a reversal leaves them in place.
    if (r.formation)
        DeleteJournalsByKey(c, QStringLiteral("SELECT m.trans_id FROM %1.transaksi_master m WHERE m.tgl_trans = %2 AND m.kode_jurnal = 'KRE' "
                                         "AND m.modul_id_source = 'AAC' AND %3")
                              .arg(DbName, pyadDate(r.D), NamedBranchOffices(c, QStringLiteral("m"), r.branch)));
    Exec(c, QStringLiteral("DROP TEMPORARY TABLE tmp_pyad_batal"));
    progress.step(QStringLiteral("Menyimpan"));
    monthend::Commit(c);
    return removed;
}

// Recalculates the loans listed in the work table, in a transaction of its own, and so has to run
// before that table is dropped. DISTINCT is needed because the table's key on no_rekening allows a
// loan to be listed twice.
int RecalcWorkTableLoans(zdb::SqlConnection& c, const QString& workTable, WorkProgress& progress)
{
    monthend::Begin(c);
    const int n = monthend::RecalcLoans(c, QStringLiteral("SELECT DISTINCT no_rekening FROM %1").arg(workTable), progress,
                                        QStringLiteral("Update saldo kredit"));
    monthend::Commit(c);
    return n;
}

}  // namespace loan
