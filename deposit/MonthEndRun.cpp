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

// One deposit as the run reads it.
struct RunAccount {
    QString no_rekening;
    QString nasabah_id;
    QString nama_nasabah;
    QString kode_kantor;
    QString biayaBunga;
    QString hutangBunga;
    MonthEndAccount figures;
};

QVector<RunAccount> readBatch(zdb::SqlConnection& c, const MonthEndRequest& r, const QString& condition, const QString& after)
{
    // The customer's total counts every deposit and savings account of his,
    // each with its effective balance as it stands: this branch's were all
    // written by the first pass. The batch's accounts are chosen first, so
    // the sums are worked out for its rows only.
    zdb::SqlQuery q(&c, StatementPrefix()
                            + QStringLiteral(
                                  "SELECT d.no_rekening, d.nasabah_id, d.kode_kantor, d.tgl_registrasi, d.tgl_mulai, d.suku_bunga, "
                                  "d.persen_pph, d.saldo_efektif_bln_ini, IFNULL(p.min_kena_pajak, 0) AS min_kena_pajak, "
                                  "IFNULL(i.kode_perk_biaya_bunga, '') AS biaya_bunga, IFNULL(i.kode_perk_hutang_bunga, '') AS hutang_bunga, "
                                  "IFNULL(ns.nama_nasabah, '') AS nama_nasabah, "
                                  "(SELECT COALESCE(SUM(x.saldo_efektif_bln_ini), 0) FROM %1.deposito x WHERE x.nasabah_id = d.nasabah_id) "
                                  "+ (SELECT COALESCE(SUM(y.saldo_efektif_bln_ini), 0) FROM %1.tabung y WHERE y.nasabah_id = d.nasabah_id) "
                                  "AS total_nasabah, "
                                  "(SELECT h.suku_bunga_baru FROM %1.dep_history_perpanjangan h WHERE h.no_rekening = d.no_rekening AND "
                                  "h.tgl_jt_lama BETWEEN %2 AND %3 ORDER BY h.tgl_perpanjangan DESC, h.id DESC LIMIT 1) AS rate_baru "
                                  "FROM %4 "
                                  "LEFT JOIN %1.dep_produk p ON p.kode_produk = d.kode_produk "
                                  "LEFT JOIN %1.dep_integrasi i ON i.kode_integrasi = d.kode_integrasi "
                                  "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = d.nasabah_id ORDER BY d.no_rekening")
                                  .arg(DbName, SqlDate(r.period.monthStart), SqlDate(r.period.monthEnd),
                                       KeysetBatchSource(c, DbName + QStringLiteral(".deposito"), QStringLiteral("d"),
                                                         QStringLiteral("no_rekening"), condition, after, r.batchSize)));
    q.openOrThrow();
    QVector<RunAccount> out;
    out.reserve(q.rowCount());
    for (q.first(); !q.eof(); q.next()) {
        RunAccount a;
        a.no_rekening = q.text(QStringLiteral("no_rekening"));
        a.nasabah_id = q.text(QStringLiteral("nasabah_id"));
        a.nama_nasabah = q.text(QStringLiteral("nama_nasabah"));
        a.kode_kantor = q.text(QStringLiteral("kode_kantor"));
        a.biayaBunga = q.text(QStringLiteral("biaya_bunga")).trimmed();
        a.hutangBunga = q.text(QStringLiteral("hutang_bunga")).trimmed();
        MonthEndAccount& f = a.figures;
        f.principal = q.amount(QStringLiteral("saldo_efektif_bln_ini"));
        f.suku_bunga = q.amount(QStringLiteral("suku_bunga"));
        f.persen_pph = q.amount(QStringLiteral("persen_pph"));
        f.taxThreshold = q.amount(QStringLiteral("min_kena_pajak"));
        f.customerTotal = q.amount(QStringLiteral("total_nasabah"));
        f.tgl_registrasi = q.date(QStringLiteral("tgl_registrasi"));
        f.tgl_mulai = q.date(QStringLiteral("tgl_mulai"));
        if (!q.isNull(QStringLiteral("rate_baru")))
            f.rolledOverRate = q.amount(QStringLiteral("rate_baru"));
        out << a;
    }
    return out;
}

// The statements of one batch: its month-end rows, the balances of their
// deposits from the period's rows, and the accrual journals.
struct BatchWrite {
    QStringList rows;
    QStringList accounts;
    QStringList masters;
    QStringList lines;
};

void refuseEmptyAccount(const QString& account, const QString& role, const QString& no_rekening)
{
    if (account.isEmpty())
        throw zdb::DbError(QStringLiteral("Definisi Kode Perkiraan %1 belum diisi (No Rekening %2), Proses tidak dapat dilanjutkan !")
                               .arg(role, no_rekening));
}

// The month-end's journal lines from the session table `lines`.
QString monthEndJournalLinesScript(const QString& lines)
{
    // The lines' triggers would move an account's totals row once per line
    // (two hundred thousand calls for a large branch): they stand aside
    // while the lines go in, and every account's totals move once, by the
    // sums of its lines, in the same block. The block clears the flag
    // whatever fails inside it: left set, it would keep the session's next
    // lines out of the totals. saldo_akhir is assigned first and from the
    // totals before the change: a multi-table UPDATE promises no order of
    // its assignments (as AccPerkiraanTambahSaldoJurnal).
    return QStringLiteral(
               "BEGIN NOT ATOMIC DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN SET @zentara_saldo_per_set = NULL; RESIGNAL; END; "
               "SET @zentara_saldo_per_set = 1; "
               "INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) SELECT trans_id, master_id, "
               "kode_perk, debet, kredit FROM %2 ORDER BY trans_id; "
               "SET @zentara_saldo_per_set = NULL; "
               "UPDATE %1.perkiraan p JOIN (SELECT kode_perk, SUM(debet) AS debet, SUM(kredit) AS kredit FROM %2 GROUP BY kode_perk) s "
               "ON s.kode_perk = p.kode_perk "
               "SET p.saldo_akhir = p.saldo_awal + IF(p.d_or_k = 'D', p.saldo_debet + s.debet - p.saldo_kredit - s.kredit, "
               "p.saldo_kredit + s.kredit - p.saldo_debet - s.debet), p.saldo_debet = p.saldo_debet + s.debet, "
               "p.saldo_kredit = p.saldo_kredit + s.kredit; END")
        .arg(DbName, lines);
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
    // The branch's deposits are read first without locks and then written
    // each by its key: a write that found them by the office key would lock
    // the first deposit past each office's range too, another branch's.
    exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE tmp_dep_cabang (no_rekening VARCHAR(30) NOT NULL PRIMARY KEY) ENGINE=InnoDB"));
    CopyWithoutLocks(c, QStringLiteral("SELECT d.no_rekening FROM %1.deposito d FORCE INDEX (ix_kantor) WHERE %2")
                            .arg(DbName, NamedBranchOffices(c, QStringLiteral("d"), r.branch)),
                     QStringLiteral("tmp_dep_cabang"), QStringLiteral("no_rekening"));
    // The accrual journals wait in session tables until the end.
    exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE tmp_dep_jurnal ENGINE=InnoDB AS SELECT trans_id, kode_jurnal, no_bukti, "
                           "tgl_trans, uraian, modul_id_source, trans_id_source, userid, kode_kantor, waktu FROM %1.transaksi_master "
                           "WHERE FALSE")
                .arg(DbName));
    exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE tmp_dep_jurnal_baris ENGINE=InnoDB AS SELECT trans_id, master_id, kode_perk, "
                           "debet, kredit FROM %1.transaksi_detail WHERE FALSE")
                .arg(DbName));

    // First pass: every deposit's principal before the period, so that the
    // tax threshold below sees all of a customer's balances at once.
    result.deposits = count(c, QStringLiteral("SELECT COUNT(*) FROM %1.deposito d WHERE %2").arg(DbName, condition));
    progress.step(QStringLiteral("Menghitung saldo efektif"), result.deposits);
    // One pass over the branch's deposits: every one starts from empty
    // interest balances, and a deposit of the run gets its principal. Each
    // deposit's sum is read by its own rows' index (account, date), so the
    // statement grows with the deposits alone; a join to a grouped table of
    // all of them grew faster. The sum is read only for a deposit of the
    // run (IF evaluates the branch it takes).
    exec(c, QStringLiteral("UPDATE tmp_dep_cabang b STRAIGHT_JOIN %1.deposito d FORCE INDEX (PRIMARY) ON d.no_rekening = b.no_rekening "
                           "SET d.saldo_akhir_bunga = 0, d.saldo_akhir_pajak = 0, d.saldo_akhir_bunga_bmhd = 0, "
                           "d.saldo_efektif_bln_ini = IF(%2, (SELECT "
                           "COALESCE(SUM(CASE FLOOR(x.my_kode_trans / 100) WHEN 1 THEN x.pokok_trans WHEN 2 THEN -x.pokok_trans "
                           "ELSE 0 END), 0) FROM %1.deptrans x WHERE x.no_rekening = d.no_rekening AND x.tgl_trans < %3), "
                           "d.saldo_efektif_bln_ini)")
                .arg(DbName, condition, SqlDate(period.periodStart)));

    // Second pass, batch by batch in account order.
    progress.step(QStringLiteral("Menghitung bunga, pajak dan accrual"), result.deposits);
    const QString remark = MonthEndRemark(period);
    // Keyset paging by account number, from before the first one.
    QString after = QStringLiteral("");
    int done = 0;
    for (;;) {
        const QVector<RunAccount> batch = readBatch(c, r, condition, after);
        if (batch.isEmpty())
            break;
        after = batch.last().no_rekening;
        std::vector<std::pair<const RunAccount*, MonthEndFigures>> posted;
        int journals = 0;
        for (const RunAccount& a : batch) {
            const MonthEndFigures f = MonthEndFiguresOf(period, a.figures, r.accrual);
            if (!f.writesRow())
                continue;
            if (f.writesJournal()) {
                refuseEmptyAccount(a.biayaBunga, QStringLiteral("Biaya Bunga Deposito"), a.no_rekening);
                refuseEmptyAccount(a.hutangBunga, QStringLiteral("Bunga YMH Dibayar"), a.no_rekening);
                ++journals;
            }
            posted.emplace_back(&a, f);
        }
        if (!posted.empty()) {
            IdSupply ids(TakeIds(c, int(posted.size()) + 3 * journals));
            const QString waktu = journals > 0 ? ServerStampLiteral(c) : QString();
            BatchWrite w;
            for (const auto& [a, f] : posted) {
                const qint64 id = ids();
                w.rows << QStringLiteral("(%1, %2, %3, '500', '100', %4, %5, %6, %7, %8, %9)")
                              .arg(QString::number(id), SqlDate(f.paymentDate), c.quote(a->no_rekening), f.interest.toSql(2),
                                   f.tax.toSql(2), f.bmhd().toSql(2), c.quote(remark), c.quote(r.userid), c.quote(a->kode_kantor));
                w.accounts << c.quote(a->no_rekening);
                if (!f.writesJournal())
                    continue;
                const qint64 master = ids();
                w.masters << QStringLiteral("(%1, 'DEP', %2, %3, %4, 'DEP', %5, %6, %7, %8)")
                                 .arg(QString::number(master), c.quote(r.no_bukti), SqlDate(r.postingDate),
                                      c.quote(QStringLiteral("Anggaran Accrual Deposito No Rek : ") + a->no_rekening
                                              + QStringLiteral(" a.n:") + a->nama_nasabah),
                                      c.quote(QString::number(id)), c.quote(r.userid), c.quote(a->kode_kantor), waktu);
                w.lines << QStringLiteral("(%1, %2, %3, %4, 0)")
                               .arg(QString::number(ids()), QString::number(master), c.quote(a->biayaBunga), f.accrual.toSql(2))
                        << QStringLiteral("(%1, %2, %3, 0, %4)")
                               .arg(QString::number(ids()), QString::number(master), c.quote(a->hutangBunga), f.accrual.toSql(2));
            }
            QStringList script;
            script << QStringLiteral("INSERT INTO %1.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, "
                                     "bunga_trans, pajak_trans, bunga_trans_bmhd, keterangan, userid, kode_kantor) VALUES ")
                              .arg(DbName)
                       + w.rows.join(QStringLiteral(", ")) + u';';
            // The balances of the deposits with a row are those of the
            // period's rows (the payment month's interest, tax and the part
            // not accrued in the business month).
            script << QStringLiteral("UPDATE (SELECT no_rekening, "
                                     "SUM(CASE FLOOR(my_kode_trans / 100) WHEN 1 THEN bunga_trans WHEN 2 THEN -bunga_trans ELSE 0 END) AS bunga, "
                                     "SUM(CASE FLOOR(my_kode_trans / 100) WHEN 1 THEN pajak_trans WHEN 2 THEN -pajak_trans ELSE 0 END) AS pajak, "
                                     "SUM(CASE FLOOR(my_kode_trans / 100) WHEN 1 THEN bunga_trans_bmhd WHEN 2 THEN -bunga_trans_bmhd "
                                     "ELSE 0 END) AS bmhd FROM %1.deptrans FORCE INDEX (ix_rek_tgl) WHERE no_rekening IN (%2) AND "
                                     "tgl_trans BETWEEN %3 AND %4 GROUP BY no_rekening) t STRAIGHT_JOIN %1.deposito d FORCE INDEX "
                                     "(PRIMARY) ON d.no_rekening = t.no_rekening "
                                     "SET d.saldo_akhir_bunga = t.bunga, d.saldo_akhir_pajak = t.pajak, d.saldo_akhir_bunga_bmhd = t.bmhd;")
                              .arg(DbName, w.accounts.join(QStringLiteral(", ")), SqlDate(period.periodStart),
                                   SqlDate(period.periodEnd));
            if (!w.masters.isEmpty()) {
                script << QStringLiteral("INSERT INTO tmp_dep_jurnal (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, "
                                         "modul_id_source, trans_id_source, userid, kode_kantor, waktu) VALUES ")
                           + w.masters.join(QStringLiteral(", ")) + u';';
                script << QStringLiteral("INSERT INTO tmp_dep_jurnal_baris (trans_id, master_id, kode_perk, debet, kredit) VALUES ")
                           + w.lines.join(QStringLiteral(", ")) + u';';
            }
            exec(c, script.join(QStringLiteral("\n")));
            result.rows += int(posted.size());
            result.journals += journals;
        }
        done += int(batch.size());
        progress.advance(done);
    }

    // The journals last, right before the commit: every journal line moves
    // its account's bank-wide totals row (perkiraan), which stays locked
    // until the commit for every branch's tellers that post to the account.
    progress.step(QStringLiteral("Menulis jurnal accrual"));
    deleteMonthEndJournals(c, QStringLiteral("tmp_dep_lama"));
    exec(c, QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                           "trans_id_source, userid, kode_kantor, waktu) SELECT trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, "
                           "modul_id_source, trans_id_source, userid, kode_kantor, waktu FROM tmp_dep_jurnal ORDER BY trans_id")
                .arg(DbName));
    exec(c, monthEndJournalLinesScript(QStringLiteral("tmp_dep_jurnal_baris")));
    exec(c, QStringLiteral("DROP TEMPORARY TABLE tmp_dep_cabang, tmp_dep_lama, tmp_dep_jurnal, tmp_dep_jurnal_baris"));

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
