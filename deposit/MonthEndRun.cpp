#include "deposit/MonthEndRun.h"

#include "core/BatchPaging.h"
#include "core/DateUtils.h"
#include "core/DepositBalances.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "deposit/PrincipalStore.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

#include <algorithm>

namespace deposit {

using namespace rules;

namespace {

const QString kSourceDep = QStringLiteral("DEP");

void exec(zdb::SqlConnection& c, const QString& sql)
{
    if (!c.run(StatementPrefix() + sql))
        throw zdb::DbError(zdb::errorMessage(c.lastError()), c.lastError().nativeErrorCode().toInt(), sql);
}

int count(zdb::SqlConnection& c, const QString& sql)
{
    zdb::SqlQuery q(&c, StatementPrefix() + sql);
    q.openOrThrow();
    return q.isEmpty() ? 0 : q.value(0, 0).toInt();
}

// The deposits of a run: verified, registered before the period, in the
// branch's offices (named as read under the branch's lock), whatever their
// status or balance.
QString runCondition(zdb::SqlConnection& c, const MonthEndRequest& r)
{
    return QStringLiteral("d.verifikasi = '1' AND d.tgl_registrasi < %1 AND %2")
        .arg(SqlDate(r.period.periodStart), NamedBranchOffices(c, QStringLiteral("d"), r.branch));
}

// Runs and cancellations of one branch take turns on its office row; a
// second one waits here until the first has committed, then sees its work.
void lockBranch(zdb::SqlConnection& c, const QString& branch)
{
    zdb::SqlQuery q(&c, StatementPrefix()
                            + QStringLiteral("SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_kantor = %2 FOR UPDATE")
                                  .arg(DbName, c.quote(branch)));
    q.openOrThrow();
}

// The journals and rows of the month-end rows ("500", "501") dated in the
// range of the branch's offices (alias t on deptrans).
QString monthEndRowsCondition(zdb::SqlConnection& c, const QString& branch, const QDate& start, const QDate& end)
{
    return QStringLiteral("t.kode_trans IN ('500', '501') AND t.tgl_trans BETWEEN %1 AND %2 AND t.kode_kantor IN "
                          "(SELECT kode_kantor FROM %3.app_kode_kantor WHERE kode_cabang = %4)")
        .arg(SqlDate(start), SqlDate(end), DbName, c.quote(branch));
}

// The month-end rows of `rowsCondition` (their ids and deposits) into the
// temporary table `table`, read without locks, and then deleted by their
// key: a delete that found them by code, date and office would lock that
// range of every branch's rows until the run commits. Their journals stay
// for deleteMonthEndJournals(), right before the run's commit.
void takeMonthEndRows(zdb::SqlConnection& c, const QString& table, const QString& rowsCondition)
{
    exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE %1 (deptrans_id BIGINT NOT NULL PRIMARY KEY, no_rekening VARCHAR(30) "
                           "NOT NULL, KEY (no_rekening)) ENGINE=InnoDB")
                .arg(table));
    CopyWithoutLocks(c, QStringLiteral("SELECT t.deptrans_id, t.no_rekening FROM %1.deptrans t WHERE %2").arg(DbName, rowsCondition), table,
                     QStringLiteral("deptrans_id, no_rekening"));
    exec(c, QStringLiteral("DELETE t FROM %2 b STRAIGHT_JOIN %1.deptrans t FORCE INDEX (PRIMARY) ON t.deptrans_id = b.deptrans_id")
                .arg(DbName, table));
}

// The journals of the rows in `table`, each by its key. The journal's key
// holds the row's id as text: compared as text so that its index finds the
// journal. Its lines go with it (the journal's delete trigger), and each
// line moves its account's bank-wide totals row (perkiraan), locked from
// then until the commit for every branch's tellers that post to it: so
// this comes last.
void deleteMonthEndJournals(zdb::SqlConnection& c, const QString& table)
{
    DeleteJournalsByKey(c, QStringLiteral("SELECT m.trans_id FROM %2 b JOIN %1.transaksi_master m ON m.modul_id_source = 'DEP' AND "
                                          "m.trans_id_source = CAST(b.deptrans_id AS CHAR)")
                               .arg(DbName, table));
}

// `e` / 36500 to a whole number, halves to the even neighbour (as
// rules::PeriodInterest divides nominal x rate x days by 100 x 365), from
// its floor `q`: one up when the remainder `e` - `q` x 36500 is above half
// of 36500, `q` itself below it, the even one of the two on the half.
QString halfEvenOfFloor(const QString& e, const QString& q)
{
    return QStringLiteral("%2 + CASE SIGN(2 * (%1 - %2 * 36500) - 36500) WHEN 1 THEN 1 WHEN -1 THEN 0 ELSE ABS(MOD(%2, 2)) END")
        .arg(e, q);
}

// The floor of `e` / 36500, corrected by its remainder: the server's
// decimal division rounds at its last digit, and a quotient just below a
// whole number may come back as that number.
QString floorBy36500(const QString& e)
{
    return QStringLiteral("FLOOR(%1 / 36500) - (%1 - FLOOR(%1 / 36500) * 36500 < 0)").arg(e);
}

// One batch's deposits (alias d: the first `limit` of the run's by account
// number after `after`, read once by the key, each row with its joins as
// it comes) with what their figures are made of, into tmp_dep_angka: the effective balance B
// (tmp_dep_efektif) and its products that I and A divide by 36500 (the rolled-over rate for A when
// the deposit was rolled over in the business month, tmp_dep_pindah),
// whether the customer's balances reach the product's threshold, the
// payment date P (the registration's day, in the registration's year when
// it is older than the business month, within the payment month). The
// products are kept whole (a decimal product is exact) and rounded by
// batchFiguresSql(): an expression of the read would be worked out again
// at every place it stands.
QString batchReadSql(zdb::SqlConnection& c, const MonthEndRequest& r, const QString& condition, const QString& after, int limit)
{
    const MonthEndPeriod& period = r.period;
    const QString days = QString::number(period.days);
    const QString read = QStringLiteral(
        "SELECT d.no_rekening, d.kode_kantor, d.tgl_registrasi, d.tgl_mulai, IFNULL(e.b, d.saldo_efektif_bln_ini) AS b, "
        "d.suku_bunga AS rate, "
        "d.persen_pph AS pph, IFNULL(p.min_kena_pajak, 0) AS t, IFNULL(TRIM(i.kode_perk_biaya_bunga), '') AS biaya, "
        "IFNULL(TRIM(i.kode_perk_hutang_bunga), '') AS hutang, IFNULL(ns.nama_nasabah, '') AS nama, "
        "IFNULL(cn.total, 0) AS c, h.rate AS rate_baru "
        "FROM %1.deposito d FORCE INDEX (PRIMARY) LEFT JOIN tmp_dep_efektif e ON e.no_rekening = d.no_rekening "
        "LEFT JOIN %1.dep_produk p ON p.kode_produk = d.kode_produk "
        "LEFT JOIN %1.dep_integrasi i ON i.kode_integrasi = d.kode_integrasi "
        "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = d.nasabah_id LEFT JOIN tmp_dep_nasabah cn ON cn.nasabah_id = d.nasabah_id "
        "LEFT JOIN tmp_dep_pindah h ON h.no_rekening = d.no_rekening WHERE (%2) AND d.no_rekening > %3 ORDER BY d.no_rekening "
        "LIMIT %4")
                             .arg(DbName, condition, c.quote(after.isNull() ? QStringLiteral("") : after), QString::number(limit));
    // The accrual's days: from the value date's day to the month's end.
    const QString accrued = r.accrual
        ? QStringLiteral("IF(x.tgl_mulai IS NULL, 0, x.b * COALESCE(x.rate_baru, x.rate) * GREATEST(0, %1 - DAY(x.tgl_mulai) + 1))")
              .arg(days)
        : QStringLiteral("0");
    const QString dueDay = QStringLiteral(
        "IF(x.tgl_registrasi >= %1, DAY(x.tgl_registrasi), LEAST(DAY(x.tgl_registrasi), "
        "DAY(LAST_DAY(MAKEDATE(YEAR(x.tgl_registrasi), 1) + INTERVAL %2 MONTH))))")
                               .arg(SqlDate(period.monthStart), QString::number(period.monthStart.month() - 1));
    // Made anew for each batch: emptying the last batch's rows one by one
    // took thirty times as long.
    return QStringLiteral(
               "CREATE OR REPLACE TEMPORARY TABLE tmp_dep_angka (no_rekening VARCHAR(30) NOT NULL PRIMARY KEY, "
               "kode_kantor VARCHAR(10) NOT NULL, nama VARCHAR(500) NOT NULL, biaya VARCHAR(30) NOT NULL, "
               "hutang VARCHAR(30) NOT NULL, b DECIMAL(20,2) NOT NULL, ei DECIMAL(50,10) NOT NULL, "
               "ea DECIMAL(50,10) NOT NULL, kena TINYINT NOT NULL, pph DECIMAL(9,4) NOT NULL, qi DECIMAL(40,0) NULL, "
               "qa DECIMAL(40,0) NULL, i DECIMAL(20,2) NOT NULL DEFAULT 0, k DECIMAL(20,2) NOT NULL DEFAULT 0, "
               "a DECIMAL(20,2) NOT NULL DEFAULT 0, p DATE, row_id BIGINT NULL, master_id BIGINT NULL, debet_id BIGINT NULL, "
               "kredit_id BIGINT NULL) ENGINE=InnoDB; "
               "INSERT INTO tmp_dep_angka (no_rekening, kode_kantor, nama, biaya, hutang, b, ei, ea, kena, pph, p) "
               "SELECT x.no_rekening, x.kode_kantor, x.nama, x.biaya, x.hutang, x.b, x.b * x.rate * %1, %2, x.c >= x.t, x.pph, "
               "%3 + INTERVAL (LEAST(%4, %5) - 1) DAY FROM (%6) x")
        .arg(days, accrued, SqlDate(period.periodStart), dueDay, QString::number(period.periodEnd.day()), read);
}

// The batch's figures by the rules of rules::MonthEndFiguresOf, in
// tmp_dep_angka from what batchReadSql() put there (a single-table UPDATE
// assigns left to right, each from the ones before): I and A halves to
// even, K with the fraction dropped when the customer's balances reach the
// threshold; the ids of the row (I or K above zero) and of its accrual
// journal (A above zero too) drawn from the sequence behind get_next_id()
// in account order.
QString batchFiguresSql()
{
    return QStringLiteral(
               "UPDATE tmp_dep_angka SET qi = %2, i = %3, qa = %4, a = %5, k = IF(kena, TRUNCATE(i * pph / 100, 0), 0), "
               "row_id = IF(i > 0 OR k > 0, NEXT VALUE FOR %1.seq_next_id, NULL), "
               "master_id = IF(row_id IS NOT NULL AND a > 0, NEXT VALUE FOR %1.seq_next_id, NULL) ORDER BY no_rekening")
        .arg(DbName, floorBy36500(QStringLiteral("ei")), halfEvenOfFloor(QStringLiteral("ei"), QStringLiteral("qi")),
             floorBy36500(QStringLiteral("ea")), halfEvenOfFloor(QStringLiteral("ea"), QStringLiteral("qa")));
}

// The writes of the batch in tmp_dep_angka: its month-end rows; every
// deposit's effective balance and balances, each the period's other rows
// (tmp_dep_lain, summed once for the branch: the payment month may already
// hold rows of its own) plus the new row, or empty for a deposit without
// one; the accrual journals and their lines (expense
// debited, interest payable credited, each by the accrual). The lines'
// triggers would move an account's totals row once per line: they stand
// aside while the lines go in, in a block that clears the flag whatever
// fails inside it (left set, it would keep the session's next lines out of
// the totals), and the batch's sums per account wait in tmp_dep_jumlah for
// the end, when the totals move once. The lines' ids are drawn by a
// single-table UPDATE in journal order, debit before credit: drawn by the
// lines' INSERT ... SELECT, they came in the join's scan order, which is the
// server's plan and changed with the batch table's statistics.
QString batchWritesSql(zdb::SqlConnection& c, const MonthEndRequest& r, const QString& waktu)
{
    const MonthEndPeriod& period = r.period;
    const QString lines = QStringLiteral("FROM tmp_dep_angka b JOIN (SELECT 1 AS n UNION ALL SELECT 2) n WHERE b.master_id IS NOT NULL");
    return QStringLiteral(
               "INSERT INTO %1.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, bunga_trans, pajak_trans, "
               "bunga_trans_bmhd, keterangan, userid, kode_kantor) SELECT row_id, p, no_rekening, '500', '100', i, k, i - a, %2, %3, "
               "kode_kantor FROM tmp_dep_angka WHERE row_id IS NOT NULL ORDER BY row_id; "
               "UPDATE tmp_dep_angka b STRAIGHT_JOIN %1.deposito d FORCE INDEX (PRIMARY) ON d.no_rekening = b.no_rekening "
               "LEFT JOIN tmp_dep_lain o ON o.no_rekening = b.no_rekening SET d.saldo_efektif_bln_ini = b.b, "
               "d.saldo_akhir_bunga = IF(b.row_id IS NULL, 0, IFNULL(o.bunga, 0) + b.i), "
               "d.saldo_akhir_pajak = IF(b.row_id IS NULL, 0, IFNULL(o.pajak, 0) + b.k), "
               "d.saldo_akhir_bunga_bmhd = IF(b.row_id IS NULL, 0, IFNULL(o.bmhd, 0) + b.i - b.a); "
               "INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
               "trans_id_source, userid, kode_kantor, waktu) SELECT master_id, 'DEP', %4, %5, "
               "CONCAT('Anggaran Accrual Deposito No Rek : ', no_rekening, ' a.n:', nama), 'DEP', CAST(row_id AS CHAR), %3, "
               "kode_kantor, %6 FROM tmp_dep_angka WHERE master_id IS NOT NULL ORDER BY master_id; "
               "UPDATE tmp_dep_angka SET debet_id = NEXT VALUE FOR %1.seq_next_id, kredit_id = NEXT VALUE FOR %1.seq_next_id "
               "WHERE master_id IS NOT NULL ORDER BY master_id; "
               "BEGIN NOT ATOMIC DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN SET @zentara_saldo_per_set = NULL; RESIGNAL; END; "
               "SET @zentara_saldo_per_set = 1; "
               "INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) "
               "SELECT IF(n.n = 1, b.debet_id, b.kredit_id), b.master_id, IF(n.n = 1, b.biaya, b.hutang), IF(n.n = 1, b.a, 0), "
               "IF(n.n = 2, b.a, 0) %7 ORDER BY b.master_id, n.n; "
               "SET @zentara_saldo_per_set = NULL; END; "
               "INSERT INTO tmp_dep_jumlah (kode_perk, debet, kredit) SELECT IF(n.n = 1, b.biaya, b.hutang), SUM(IF(n.n = 1, b.a, 0)), "
               "SUM(IF(n.n = 2, b.a, 0)) %7 GROUP BY IF(n.n = 1, b.biaya, b.hutang) "
               "ON DUPLICATE KEY UPDATE debet = debet + VALUES(debet), kredit = kredit + VALUES(kredit);")
        .arg(DbName, c.quote(MonthEndRemark(period)), c.quote(r.userid), c.quote(r.no_bukti), SqlDate(r.postingDate), waktu, lines);
}

// Every account's totals moved once by the sums of the run's lines.
// saldo_akhir is assigned first and from the totals before the change: a
// multi-table UPDATE promises no order of its assignments (as
// AccPerkiraanTambahSaldoJurnal).
QString monthEndTotalsSql()
{
    return QStringLiteral(
               "UPDATE %1.perkiraan p JOIN tmp_dep_jumlah s ON s.kode_perk = p.kode_perk "
               "SET p.saldo_akhir = p.saldo_awal + IF(p.d_or_k = 'D', p.saldo_debet + s.debet - p.saldo_kredit - s.kredit, "
               "p.saldo_kredit + s.kredit - p.saldo_debet - s.debet), p.saldo_debet = p.saldo_debet + s.debet, "
               "p.saldo_kredit = p.saldo_kredit + s.kredit")
        .arg(DbName);
}

}  // namespace

QString BranchOfficesCondition(zdb::SqlConnection& c, const QString& alias, const QString& branch)
{
    return QStringLiteral("%1.kode_kantor IN (SELECT kode_kantor FROM %2.app_kode_kantor WHERE kode_cabang = %3)")
        .arg(alias, DbName, c.quote(branch));
}

int UnpaidMonthEndDeposits(zdb::SqlConnection& c, const QString& branch)
{
    return count(c, QStringLiteral("SELECT COUNT(*) FROM %1.deposito d JOIN %1.nasabah ns ON ns.nasabah_id = d.nasabah_id WHERE %2 "
                                   "AND d.saldo_akhir_bunga > 0 AND d.saldo_akhir_pokok > 0")
                        .arg(DbName, BranchOfficesCondition(c, QStringLiteral("d"), branch)));
}

int MonthEndRowsIn(zdb::SqlConnection& c, const QString& branch, const QDate& start, const QDate& end)
{
    return count(c, QStringLiteral("SELECT COUNT(*) FROM %1.deptrans t WHERE %2").arg(DbName, monthEndRowsCondition(c, branch, start, end)));
}

MonthEndResult RunMonthEnd(zdb::SqlConnection& c, const MonthEndRequest& r, WorkProgress& progress)
{
    MonthEndResult result;
    const MonthEndPeriod& period = r.period;
    // The run's statements that write from what they read (INSERT ...
    // SELECT, UPDATE ... (SELECT)) read without locks, as a plain SELECT
    // reads: at the default level they would hold every row they read (the
    // batches' key ranges, which cross other branches' deposits, the
    // customers' accounts in every branch, the products and customers)
    // until the run commits, and every teller who touched one would wait for
    // it. The rows the run writes stay locked by their writes. The level
    // holds for this transaction only.
    exec(c, QStringLiteral("SET TRANSACTION ISOLATION LEVEL READ COMMITTED"));
    if (!c.startTransaction())
        throw zdb::DbError(c.lastError().text());

    progress.step(QStringLiteral("Memeriksa bunga yang belum di OB"));
    lockBranch(c, r.branch);
    const QString condition = runCondition(c, r);
    if (UnpaidMonthEndDeposits(c, r.branch) > 0)
        throw zdb::DbError(UnpaidMonthEndMessage);

    // The period's earlier month-end rows go (their accrual journals at the
    // end), and the branch starts from empty interest balances. The run
    // writes only the branch's deposits, found by the office key: they stay
    // locked until it commits, and another branch's tellers go on meanwhile.
    progress.step(QStringLiteral("Menghapus perhitungan bunga periode ini"));
    takeMonthEndRows(c, QStringLiteral("tmp_dep_lama"), monthEndRowsCondition(c, r.branch, period.periodStart, period.periodEnd));
    // The branch's deposits are read first without locks (the run's level)
    // and then written each by its key: a write that found them by the
    // office key would lock the first deposit past each office's range too,
    // another branch's.
    exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE tmp_dep_cabang (no_rekening VARCHAR(30) NOT NULL PRIMARY KEY) ENGINE=InnoDB"));
    exec(c, QStringLiteral("INSERT INTO tmp_dep_cabang (no_rekening) SELECT d.no_rekening FROM %1.deposito d FORCE INDEX (ix_kantor) WHERE %2")
                .arg(DbName, NamedBranchOffices(c, QStringLiteral("d"), r.branch)));
    // Each account's sums of the run's journal lines, for its totals at the
    // end.
    exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE tmp_dep_jumlah (kode_perk VARCHAR(30) NOT NULL PRIMARY KEY, "
                           "debet DECIMAL(24,2) NOT NULL, kredit DECIMAL(24,2) NOT NULL) ENGINE=InnoDB"));
    // The payment month's rows that stay (the run's own went above), summed
    // per deposit of the branch once: each deposit's new balances are these
    // sums plus its new row. Each deposit's rows are read by their index
    // (account, date). Read before the first pass locks the deposits: safe
    // because a teller's payout or cancellation of the month waits on the
    // run's rows taken away above; move neither without the other.
    exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE tmp_dep_lain (no_rekening VARCHAR(30) NOT NULL PRIMARY KEY, "
                           "bunga DECIMAL(24,2) NOT NULL, pajak DECIMAL(24,2) NOT NULL, bmhd DECIMAL(24,2) NOT NULL) ENGINE=InnoDB"));
    exec(c, QStringLiteral("INSERT INTO tmp_dep_lain (no_rekening, bunga, pajak, bmhd) SELECT x.no_rekening, "
                           "SUM(CASE FLOOR(x.my_kode_trans / 100) WHEN 1 THEN x.bunga_trans WHEN 2 THEN -x.bunga_trans ELSE 0 END), "
                           "SUM(CASE FLOOR(x.my_kode_trans / 100) WHEN 1 THEN x.pajak_trans WHEN 2 THEN -x.pajak_trans ELSE 0 END), "
                           "SUM(CASE FLOOR(x.my_kode_trans / 100) WHEN 1 THEN x.bunga_trans_bmhd WHEN 2 THEN -x.bunga_trans_bmhd "
                           "ELSE 0 END) FROM tmp_dep_cabang b STRAIGHT_JOIN %1.deptrans x FORCE INDEX (ix_rek_tgl) ON "
                           "x.no_rekening = b.no_rekening AND x.tgl_trans BETWEEN %2 AND %3 GROUP BY x.no_rekening")
                .arg(DbName, SqlDate(period.periodStart), SqlDate(period.periodEnd)));

    // First pass: every deposit's principal before the period, so that the
    // tax threshold below sees all of a customer's balances at once.
    result.deposits = count(c, QStringLiteral("SELECT COUNT(*) FROM %1.deposito d WHERE %2").arg(DbName, condition));
    progress.step(QStringLiteral("Menghitung saldo efektif"), result.deposits);
    // The branch's deposits are locked, each by its key, until the run
    // commits (a teller's save on one waits for the run), and a deposit of
    // the run gets its principal before the period into tmp_dep_efektif: it
    // is written with its figures by its batch, each deposit once. Each
    // deposit's sum is read by its own rows' index (account, date), so the
    // statement grows with the deposits alone; a join to a grouped table of
    // all of them grew faster. A deposit of the branch outside the run (not
    // verified, or registered in the period) keeps its effective balance
    // and starts from empty interest balances, as every deposit of the run
    // without a row does.
    exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE tmp_dep_efektif (no_rekening VARCHAR(30) NOT NULL PRIMARY KEY, "
                           "nasabah_id VARCHAR(30) NOT NULL, dihitung TINYINT NOT NULL, b DECIMAL(20,2) NULL, "
                           "lama DECIMAL(20,2) NOT NULL) ENGINE=InnoDB"));
    exec(c, QStringLiteral("INSERT INTO tmp_dep_efektif (no_rekening, nasabah_id, dihitung, lama, b) SELECT d.no_rekening, d.nasabah_id, "
                           "%2, d.saldo_efektif_bln_ini, IF(%2, (SELECT COALESCE(SUM(CASE FLOOR(x.my_kode_trans / 100) WHEN 1 THEN x.pokok_trans WHEN 2 THEN "
                           "-x.pokok_trans ELSE 0 END), 0) FROM %1.deptrans x WHERE x.no_rekening = d.no_rekening AND x.tgl_trans < %3), "
                           "NULL) FROM tmp_dep_cabang b STRAIGHT_JOIN %1.deposito d FORCE INDEX (PRIMARY) ON d.no_rekening = b.no_rekening "
                           "FOR UPDATE")
                .arg(DbName, condition, SqlDate(period.periodStart)));
    exec(c, QStringLiteral("UPDATE tmp_dep_efektif e STRAIGHT_JOIN %1.deposito d FORCE INDEX (PRIMARY) ON d.no_rekening = e.no_rekening "
                           "SET d.saldo_akhir_bunga = 0, d.saldo_akhir_pajak = 0, d.saldo_akhir_bunga_bmhd = 0 WHERE NOT e.dihitung")
                .arg(DbName));

    // Every customer's total over his deposits and savings accounts, each
    // with its effective balance (this branch's as the run has just worked
    // them out, the others' as they stand), read once: every deposit of his
    // is taxed on the same total, whatever another branch's run writes
    // meanwhile. The branch's deposits are summed from tmp_dep_efektif (a
    // deposit the run does not work on with the balance it was locked
    // with), each customer's savings added by their customer index; then
    // his other deposits, found by the customer's index alone (the account
    // is in it) and read only when they are not the branch's.
    exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE tmp_dep_nasabah (nasabah_id VARCHAR(30) NOT NULL PRIMARY KEY, "
                           "total DECIMAL(24,2) NOT NULL) ENGINE=InnoDB"));
    exec(c, QStringLiteral("INSERT INTO tmp_dep_nasabah (nasabah_id, total) SELECT k.nasabah_id, k.s + (SELECT "
                           "COALESCE(SUM(y.saldo_efektif_bln_ini), 0) FROM %1.tabung y FORCE INDEX (ix_tabung_nasabah) WHERE "
                           "y.nasabah_id = k.nasabah_id) FROM (SELECT nasabah_id, SUM(IFNULL(b, lama)) AS s FROM tmp_dep_efektif "
                           "GROUP BY nasabah_id) k; "
                           "INSERT INTO tmp_dep_nasabah (nasabah_id, total) SELECT o.nasabah_id, SUM(o.saldo_efektif_bln_ini) FROM "
                           "tmp_dep_nasabah k STRAIGHT_JOIN %1.deposito x FORCE INDEX (ix_nasabah) ON x.nasabah_id = k.nasabah_id "
                           "LEFT JOIN tmp_dep_efektif e ON e.no_rekening = x.no_rekening STRAIGHT_JOIN %1.deposito o FORCE INDEX "
                           "(PRIMARY) ON o.no_rekening = x.no_rekening WHERE e.no_rekening IS NULL GROUP BY o.nasabah_id "
                           "ON DUPLICATE KEY UPDATE tmp_dep_nasabah.total = tmp_dep_nasabah.total + VALUES(total)")
                .arg(DbName));

    // The latest roll-over of each deposit of the branch whose old maturity
    // lay in the business month (its new rate is the accrual's), read by
    // the deposit's own index once the deposits are locked.
    exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE tmp_dep_pindah (no_rekening VARCHAR(30) NOT NULL PRIMARY KEY, "
                           "rate DECIMAL(9,4) NOT NULL) ENGINE=InnoDB"));
    exec(c, QStringLiteral("INSERT INTO tmp_dep_pindah (no_rekening, rate) SELECT w.no_rekening, w.suku_bunga_baru FROM (SELECT "
                           "h.no_rekening, h.suku_bunga_baru, ROW_NUMBER() OVER (PARTITION BY h.no_rekening ORDER BY h.tgl_perpanjangan "
                           "DESC, h.id DESC) AS n FROM tmp_dep_cabang b STRAIGHT_JOIN %1.dep_history_perpanjangan h FORCE INDEX "
                           "(ix_rek_jt_lama) ON h.no_rekening = b.no_rekening AND h.tgl_jt_lama BETWEEN %2 AND %3) w WHERE w.n = 1")
                .arg(DbName, SqlDate(period.monthStart), SqlDate(period.monthEnd)));

    // Second pass, batch by batch in account order, each batch's figures
    // and writes on the server: no deposit travels to the client and back.
    progress.step(QStringLiteral("Menghitung bunga, pajak dan accrual"), result.deposits);
    const QString waktu = ServerStampLiteral(c);
    const QString figures = batchFiguresSql();
    const QString writes = batchWritesSql(c, r, waktu);
    // Keyset paging by account number, from before the first one. A large
    // branch goes in about ten batches (every batch's statements carry a
    // fixed cost of their own), still steps enough for the gauge.
    const int batchSize = std::max(r.batchSize, (result.deposits + 9) / 10);
    QString after = QStringLiteral("");
    int done = 0;
    for (;;) {
        exec(c, batchReadSql(c, r, condition, after, batchSize) + QStringLiteral("; ") + figures);
        // The batch's size and last account, what it writes, and the first
        // deposit (by account) whose accrual journal lacks an account.
        zdb::SqlQuery q(&c, StatementPrefix()
                                + QStringLiteral("SELECT COUNT(*) AS n, MAX(no_rekening) AS last, COUNT(row_id) AS rows_, "
                                                 "COUNT(master_id) AS journals, (SELECT CONCAT(IF(x.biaya = '', 'B', 'H'), x.no_rekening) "
                                                 "FROM tmp_dep_angka x WHERE x.master_id IS NOT NULL AND (x.biaya = '' OR x.hutang = '') "
                                                 "ORDER BY x.no_rekening LIMIT 1) AS lacking FROM tmp_dep_angka"));
        q.openOrThrow();
        const int n = q.value(0, 0).toInt();
        if (n == 0)
            break;
        if (const QString lacking = q.text(QStringLiteral("lacking")); !lacking.isEmpty())
            throw zdb::DbError(QStringLiteral("Definisi Kode Perkiraan %1 belum diisi (No Rekening %2), Proses tidak dapat dilanjutkan !")
                                   .arg(lacking.startsWith(u'B') ? QStringLiteral("Biaya Bunga Deposito")
                                                                 : QStringLiteral("Bunga YMH Dibayar"),
                                        lacking.mid(1)));
        after = q.text(QStringLiteral("last"));
        const int rows = q.value(0, 2).toInt();
        exec(c, writes);
        result.rows += rows;
        result.journals += q.value(0, 3).toInt();
        done += n;
        progress.advance(done);
    }

    // The journals last, right before the commit: every journal line moves
    // its account's bank-wide totals row (perkiraan), which stays locked
    // until the commit for every branch's tellers that post to the account.
    progress.step(QStringLiteral("Menulis jurnal accrual"));
    deleteMonthEndJournals(c, QStringLiteral("tmp_dep_lama"));
    exec(c, monthEndTotalsSql());
    exec(c, QStringLiteral("DROP TEMPORARY TABLE tmp_dep_cabang, tmp_dep_lama, tmp_dep_nasabah, tmp_dep_angka, tmp_dep_lain, "
                           "tmp_dep_jumlah, tmp_dep_pindah, tmp_dep_efektif"));

    progress.step(QStringLiteral("Menyimpan"));
    QString error;
    if (!CommitScriptOnce(c, r.closingTimeStatements, error))
        throw zdb::DbError(error);
    return result;
}

int CancelMonthEnd(zdb::SqlConnection& c, const MonthEndCancelRequest& r, WorkProgress& progress)
{
    if (!c.startTransaction())
        throw zdb::DbError(c.lastError().text());
    progress.step(QStringLiteral("Memeriksa data"));
    lockBranch(c, r.branch);
    const QString rows = monthEndRowsCondition(c, r.branch, r.rangeStart, r.rangeEnd);
    const int removed = count(c, QStringLiteral("SELECT COUNT(*) FROM %1.deptrans t WHERE %2").arg(DbName, rows));
    progress.step(QStringLiteral("Menghapus bunga dan jurnal accrual"), removed);
    takeMonthEndRows(c, QStringLiteral("batal_bunga_dep"), rows);
    progress.advance(removed);
    // The balances of the deposits whose rows went, a thousand deposits a
    // statement, each by its key.
    progress.step(QStringLiteral("Menghitung ulang saldo deposito"));
    zdb::SqlQuery accounts(&c, StatementPrefix() + QStringLiteral("SELECT DISTINCT no_rekening FROM batal_bunga_dep ORDER BY no_rekening"));
    accounts.openOrThrow();
    QStringList batch;
    auto recalc = [&] {
        if (!batch.isEmpty())
            exec(c, DepositBalancesStatement(QStringLiteral("d.no_rekening IN (%1)").arg(batch.join(u',')), r.businessDate));
        batch.clear();
    };
    for (accounts.first(); !accounts.eof(); accounts.next()) {
        batch << c.quote(accounts.text(QStringLiteral("no_rekening")));
        if (batch.size() >= 1000)
            recalc();
    }
    recalc();
    progress.step(QStringLiteral("Menghapus jurnal accrual"));
    deleteMonthEndJournals(c, QStringLiteral("batal_bunga_dep"));
    exec(c, QStringLiteral("DROP TEMPORARY TABLE batal_bunga_dep"));
    progress.step(QStringLiteral("Menyimpan"));
    QString error;
    if (!CommitScriptOnce(c, {}, error))
        throw zdb::DbError(error);
    return removed;
}

}  // namespace deposit
