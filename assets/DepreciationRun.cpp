#include "assets/DepreciationRun.h"

#include "assets/rules/DepreciationRules.h"
#include "core/BatchPaging.h"
#include "core/DateUtils.h"
#include "core/IdSupply.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

#include <QHash>

namespace assets {

namespace {

const QString kIdTable = QStringLiteral("tmp_amortisasi_inv");

void exec(zdb::SqlConnection& c, const QString& sql)
{
    if (!c.run(StatementPrefix() + sql))
        throw zdb::DbError(zdb::errorMessage(c.lastError()), c.lastError().nativeErrorCode().toInt(), sql);
}

void execAll(zdb::SqlConnection& c, const QStringList& statements)
{
    if (!statements.isEmpty())
        exec(c, statements.join(u'\n'));
}

QString single(zdb::SqlConnection& c, const QString& sql)
{
    zdb::SqlQuery q(&c, StatementPrefix() + sql);
    q.openOrThrow();
    return q.isEmpty() ? QString() : q.value(0, 0).toString();
}

QDate monthStart(const QDate& d) { return QDate(d.year(), d.month(), 1); }
QDate monthEnd(const QDate& d) { return QDate(d.year(), d.month(), d.daysInMonth()); }

// Steps of one branch take turns on its office row; the second waits here
// until the first has committed and then reads the guard with its rows.
void lockBranch(zdb::SqlConnection& c, const QString& branch)
{
    zdb::SqlQuery q(&c, StatementPrefix()
                            + QStringLiteral("SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_kantor = %2 FOR UPDATE")
                                  .arg(DbName, c.quote(branch)));
    q.openOrThrow();
}

// The code-200 rows of the branch (alias t on invtrans) dated from..to,
// of the definition's assets when the filter is on.
QString rowsCondition(zdb::SqlConnection& c, const DepreciationRequest& r, const QString& offices, const QDate& from, const QDate& to)
{
    QString sql = QStringLiteral("t.tgl_trans BETWEEN %1 AND %2 AND t.kode_trans = '200' AND t.my_kode_trans = 200 "
                                 "AND t.kode_kantor IN %3")
                      .arg(SqlDate(from), SqlDate(to), offices);
    if (!r.definition.isEmpty())
        sql += QStringLiteral(" AND t.inventaris_id IN (SELECT inventaris_id FROM %1.inventaris WHERE kode_integrasi = %2)")
                   .arg(DbName, c.quote(r.definition));
    return sql;
}

int rowsIn(zdb::SqlConnection& c, const QString& condition)
{
    return single(c, QStringLiteral("SELECT COUNT(*) FROM %1.invtrans t WHERE %2").arg(DbName, condition)).toInt();
}

// Locks the ledger accounts of the journals the step will write or remove,
// before anything is written (the postings' lock order).
void lockAccounts(zdb::SqlConnection& c, const QString& accountsSql)
{
    zdb::SqlQuery q(&c, StatementPrefix() + accountsSql);
    q.openOrThrow();
    PostingLocks locks;
    for (q.first(); !q.eof(); q.next())
        locks.perkiraan(q.text(QStringLiteral("kode_perk")));
    execAll(c, locks.statements());
}

// The listed assets with their charge and, once counted, their balances
// (NULL: not counted, the stored ones stay).
void newIdTable(zdb::SqlConnection& c, const QString& select = QString())
{
    exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE %1 (inventaris_id CHAR(20) NOT NULL PRIMARY KEY, "
                           "charge DECIMAL(20,2) NOT NULL DEFAULT 0, buku DECIMAL(20,2) NULL, akumulasi DECIMAL(20,2) NULL) "
                           "ENGINE=MEMORY %2")
                .arg(kIdTable, select));
}

// The balances sp_INVSetSaldoAkhir keeps, as sums over an asset's rows
// (alias t): the run writes and removes depreciation rows only, so of them
// the book value and the accumulated depreciation follow the rows; the
// cost and its charges stay as they are. `bookUpTo` (valid) leaves rows
// after that date out of the book value: the value a charge is capped at.
QString bookSum(const QDate& bookUpTo = QDate())
{
    const QString later = bookUpTo.isValid() ? QStringLiteral(" OR t.tgl_trans > %1").arg(SqlDate(bookUpTo)) : QString();
    return QStringLiteral("SUM(IF(t.kode_trans IN ('105', '305')%1, 0, CASE FLOOR(t.my_kode_trans / 100) WHEN 1 THEN t.pokok "
                          "WHEN 2 THEN -t.pokok WHEN 3 THEN -t.pokok ELSE 0 END))")
        .arg(later);
}

const QString kAccumulatedSum =
    QStringLiteral("SUM(IF(t.my_kode_trans BETWEEN 200 AND 299 OR (t.kode_trans = '109' AND t.my_kode_trans BETWEEN 300 AND 399), "
                   "t.pokok, 0))");

// Writes the charges (of every kind but "01") and the balances counted
// into the id table into the register.
QString applyChargesStatement()
{
    return QStringLiteral("UPDATE %1.inventaris inv JOIN %2 k ON k.inventaris_id = inv.inventaris_id "
                          "SET inv.penyusutan_bulan_ini = IF(inv.jenis_id <> '01', k.charge, inv.penyusutan_bulan_ini), "
                          "inv.nilai_buku = IFNULL(k.buku, inv.nilai_buku), "
                          "inv.akumulasi_penyusutan = IFNULL(k.akumulasi, inv.akumulasi_penyusutan)")
        .arg(DbName, kIdTable);
}

void commit(zdb::SqlConnection& c, const QStringList& last)
{
    QString error;
    if (!CommitScriptOnce(c, last, error))
        throw zdb::DbError(error);
    c.run(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1").arg(kIdTable));
}

void begin(zdb::SqlConnection& c)
{
    if (!c.startTransaction())
        throw zdb::DbError(c.lastError().text());
}

// One asset of the list as a step reads it.
struct ListedAsset {
    QString id;
    rules::ChargeInputs in;
    Amount charge;  // penyusutan_bulan_ini
    bool counted = false;  // has rows: the balances below are its recount
    bool bought = false;   // its acquisition is booked
    Amount book, accumulated;
};

// The list, a batch at a time from after `after` in the order of the ids:
// with what the charge depends on (`forCharge`) and the balances counted
// from its rows, or only the charge computed (the posting).
QVector<ListedAsset> readBatch(zdb::SqlConnection& c, const DepreciationRequest& r, const QString& condition, const QString& after,
                               bool forCharge)
{
    const QString columns = forCharge ? QStringLiteral("inv.inventaris_id, inv.nilai_perolehan, inv.penyusutan_per_bulan, "
                                                       "inv.penyusutan_bulan_ini, inv.tanggal_valuta, inv.tanggal_habis_buku, inv.jenis_id")
                                      : QStringLiteral("inv.inventaris_id, inv.penyusutan_bulan_ini");
    zdb::SqlQuery q(&c, StatementPrefix()
                            + QStringLiteral("SELECT %1 FROM %2 ORDER BY inv.inventaris_id")
                                  .arg(columns, KeysetBatchSource(c, DbName + QStringLiteral(".inventaris"), QStringLiteral("inv"),
                                                                  QStringLiteral("inventaris_id"), condition, after, r.batchSize)));
    q.openOrThrow();
    QVector<ListedAsset> out;
    out.reserve(q.rowCount());
    const int id = q.fieldIndex(QStringLiteral("inventaris_id"));
    const int charge = q.fieldIndex(QStringLiteral("penyusutan_bulan_ini"));
    for (q.first(); !q.eof(); q.next()) {
        ListedAsset a;
        a.id = q.value(q.recNo(), id).toString();
        a.charge = Amount::fromText(q.value(q.recNo(), charge).toString());
        if (forCharge) {
            a.in.cost = q.amount(QStringLiteral("nilai_perolehan"));
            a.in.monthly = q.amount(QStringLiteral("penyusutan_per_bulan"));
            a.in.minimumCost = r.minimumCost;
            a.in.valueDate = q.date(QStringLiteral("tanggal_valuta"));
            a.in.endOfLife = q.date(QStringLiteral("tanggal_habis_buku"));
            a.in.runDate = r.date;
            a.in.kind = q.text(QStringLiteral("jenis_id")).trimmed();
        }
        out << a;
    }
    if (!forCharge || out.isEmpty())
        return out;
    // The book values at the run date and the recounted balances of the
    // whole batch by one grouped read over its id range (the rows' index
    // leads with the asset), not a sum per asset. It reads the latest rows
    // and keeps them until the commit: an asset transaction cannot add a
    // row under the balances written from them.
    zdb::SqlQuery b(&c, StatementPrefix()
                            + QStringLiteral("SELECT t.inventaris_id, %1 AS buku_run, %2 AS buku, %3 AS akumulasi, "
                                             "SUM(FLOOR(t.my_kode_trans / 100) = 1 AND t.kode_trans NOT IN ('105', '305')) AS perolehan "
                                             "FROM %4.invtrans t "
                                             "WHERE t.inventaris_id BETWEEN %5 AND %6 GROUP BY t.inventaris_id LOCK IN SHARE MODE")
                                  .arg(bookSum(r.date), bookSum(), kAccumulatedSum, DbName, c.quote(out.first().id),
                                       c.quote(out.last().id)));
    b.openOrThrow();
    struct Sums {
        Amount run, book, accumulated;
        bool bought = false;
    };
    QHash<QString, Sums> sums;
    sums.reserve(b.rowCount());
    for (b.first(); !b.eof(); b.next())
        sums.insert(b.value(b.recNo(), 0).toString(), {b.amount(QStringLiteral("buku_run")), b.amount(QStringLiteral("buku")),
                                                       b.amount(QStringLiteral("akumulasi")),
                                                       b.integer(QStringLiteral("perolehan")) > 0});
    for (ListedAsset& a : out) {
        const auto s = sums.constFind(a.id);
        if (s == sums.cend())
            continue;
        a.in.book = s->run;
        a.counted = true;
        a.bought = s->bought;
        a.book = s->book;
        a.accumulated = s->accumulated;
    }
    return out;
}

}  // namespace

QString NotBoughtMessage(const QString& inventaris_id)
{
    return QStringLiteral("Perolehan Inventaris %1 belum dibukukan, amortisasi tidak dapat dihitung. "
                          "Bukukan transaksi perolehannya terlebih dahulu...!")
        .arg(inventaris_id);
}

QString BranchOfficeSet(zdb::SqlConnection& c, const QString& branch)
{
    const QString sandi = single(c, QStringLiteral("SELECT sandi_cabang FROM %1.app_kode_kantor WHERE kode_kantor = %2")
                                        .arg(DbName, c.quote(branch)))
                              .trimmed();
    return QStringLiteral("(%1SELECT kode_kantor FROM %2.app_kode_kantor WHERE kode_cabang = %3)")
        .arg(sandi == u"001" ? QStringLiteral("SELECT 'HO' AS kode_kantor UNION ALL ") : QString(), DbName, c.quote(branch));
}

namespace {

// The branch's offices as BranchOfficeSet gives them, named in a list read
// now: the list's condition goes into every batch's keyset read, and a
// subquery there is joined in as a semi-join, so that the server reads and
// sorts every asset after the batch's start for every batch (a run growing
// with the square of its assets).
QString namedBranchOfficeSet(zdb::SqlConnection& c, const QString& branch)
{
    zdb::SqlQuery q(&c, StatementPrefix() + QStringLiteral("SELECT kode_kantor FROM %1 o ORDER BY kode_kantor").arg(BranchOfficeSet(c, branch)));
    q.openOrThrow();
    QStringList offices;
    for (q.first(); !q.eof(); q.next())
        offices << c.quote(q.text(QStringLiteral("kode_kantor")));
    return offices.isEmpty() ? QStringLiteral("(NULL)") : u'(' + offices.join(QStringLiteral(", ")) + u')';
}

}  // namespace

QString DepreciationListCondition(zdb::SqlConnection& c, const DepreciationRequest& r, bool bookAbove0)
{
    const QString start = SqlDate(r.listStart);
    QString sql = QStringLiteral("inv.verifikasi = '1' AND inv.tanggal_habis_buku >= %1").arg(start);
    if (bookAbove0)
        sql += QStringLiteral(" AND (inv.nilai_buku > 0 OR (inv.tanggal_valuta >= %1 AND inv.nilai_buku <= 0))").arg(start);
    if (r.branch != u"*")
        sql += QStringLiteral(" AND inv.kode_kantor IN %1").arg(namedBranchOfficeSet(c, r.branch));
    if (r.skipDefinition07)
        sql += QStringLiteral(" AND inv.kode_integrasi <> '07'");
    if (!r.definition.isEmpty())
        sql += QStringLiteral(" AND inv.kode_integrasi = %1").arg(c.quote(r.definition));
    if (r.minimumCost > Amount())
        sql += QStringLiteral(" AND inv.nilai_perolehan > %1").arg(r.minimumCost.toSql(2));
    return sql;
}

int DepreciationRowsInMonth(zdb::SqlConnection& c, const DepreciationRequest& r)
{
    return rowsIn(c, rowsCondition(c, r, BranchOfficeSet(c, r.branch), monthStart(r.date), monthEnd(r.date)));
}

QString AssetBalancesStatement(const QString& idTable)
{
    return QStringLiteral("UPDATE %1.inventaris i JOIN (SELECT t.inventaris_id, %3 AS akumulasi, %4 AS buku "
                          "FROM %2 k JOIN %1.invtrans t ON t.inventaris_id = k.inventaris_id GROUP BY t.inventaris_id) s "
                          "ON s.inventaris_id = i.inventaris_id "
                          "SET i.nilai_buku = s.buku, i.akumulasi_penyusutan = s.akumulasi")
        .arg(DbName, idTable, kAccumulatedSum, bookSum());
}

DepreciationResult ComputeDepreciation(zdb::SqlConnection& c, const DepreciationRequest& r, WorkProgress& progress)
{
    DepreciationResult result;
    begin(c);
    progress.step(QStringLiteral("Memeriksa data"));
    lockBranch(c, r.branch);
    if (DepreciationRowsInMonth(c, r) > 0)
        throw zdb::DbError(kDepreciationDone);
    const QString offices = BranchOfficeSet(c, r.branch);

    // The branch's charges start from nothing; the list's get theirs below.
    QString reset = QStringLiteral("UPDATE %1.inventaris inv SET inv.penyusutan_bulan_ini = 0 WHERE inv.kode_kantor IN %2")
                        .arg(DbName, offices);
    if (!r.definition.isEmpty())
        reset += QStringLiteral(" AND inv.kode_integrasi = %1").arg(c.quote(r.definition));
    exec(c, reset);

    const QString condition = DepreciationListCondition(c, r, false);
    result.assets = single(c, QStringLiteral("SELECT COUNT(*) FROM %1.inventaris inv WHERE %2").arg(DbName, condition)).toInt();
    progress.step(QStringLiteral("Menghitung amortisasi"), result.assets);
    newIdTable(c);
    QString after = QStringLiteral("");
    int done = 0;
    for (;;) {
        const QVector<ListedAsset> batch = readBatch(c, r, condition, after, true);
        if (batch.isEmpty())
            break;
        after = batch.last().id;
        QStringList values;
        for (const ListedAsset& a : batch) {
            // An asset whose acquisition is not booked has a book value of
            // nothing in its rows: its schedule would charge nothing and the
            // posting would write its book value down to 0. When its
            // schedule charges this month, the run stops and names it.
            if (!a.bought) {
                rules::ChargeInputs bought = a.in;
                bought.book = a.in.cost;
                if (rules::MonthCharge(bought) > Amount())
                    throw zdb::DbError(NotBoughtMessage(a.id));
            }
            const Amount charge = rules::MonthCharge(a.in);
            result.total += charge;
            values << (a.counted ? QStringLiteral("(%1, %2, %3, %4)").arg(c.quote(a.id), charge.toSql(2), a.book.toSql(2), a.accumulated.toSql(2))
                                 : QStringLiteral("(%1, %2, NULL, NULL)").arg(c.quote(a.id), charge.toSql(2)));
        }
        exec(c, QStringLiteral("INSERT INTO %1 (inventaris_id, charge, buku, akumulasi) VALUES %2")
                    .arg(kIdTable, values.join(QStringLiteral(", "))));
        done += int(batch.size());
        progress.advance(done);
    }
    // The charges and the balances recounted with them in one pass.
    progress.step(QStringLiteral("Menyimpan"));
    commit(c, {applyChargesStatement() + u';'});
    return result;
}

DepreciationResult PostDepreciation(zdb::SqlConnection& c, const DepreciationRequest& r, WorkProgress& progress)
{
    DepreciationResult result;
    begin(c);
    progress.step(QStringLiteral("Memeriksa data"));
    lockBranch(c, r.branch);
    if (DepreciationRowsInMonth(c, r) > 0)
        throw zdb::DbError(kDepreciationDone);
    const QString offices = BranchOfficeSet(c, r.branch);
    const QString condition = DepreciationListCondition(c, r, true);
    lockAccounts(c, QStringLiteral("SELECT DISTINCT k.kode_perk_biaya_penyusutan AS kode_perk FROM %1.inventaris inv "
                                   "JOIN %1.inv_kode_integrasi k ON k.kode_integrasi = inv.kode_integrasi WHERE %2 UNION "
                                   "SELECT DISTINCT k.kode_perk_akum_penyusutan FROM %1.inventaris inv "
                                   "JOIN %1.inv_kode_integrasi k ON k.kode_integrasi = inv.kode_integrasi WHERE %2")
                           .arg(DbName, condition));

    result.assets = single(c, QStringLiteral("SELECT COUNT(*) FROM %1.inventaris inv WHERE %2").arg(DbName, condition)).toInt();
    const QString jam = single(c, QStringLiteral("SELECT %1.get_jam()").arg(DbName));
    // The rows' ids: a block of the register's sequence, taken under its
    // row lock so that no other asset transaction draws into it.
    qint64 nextId = 0;
    if (result.assets > 0) {
        nextId = single(c, QStringLiteral("SELECT %1.get_auto_next_id(%2, 'invtrans')").arg(DbName, c.quote(DbName))).toLongLong();
        exec(c, QStringLiteral("UPDATE %1.sys_auto_id SET last_id = last_id + %2 WHERE schema_name = %3 AND table_name = 'invtrans'")
                    .arg(DbName, QString::number(result.assets - 1), c.quote(DbName)));
    }
    // Texts the columns hold even when blank (a quoted null would be NULL).
    auto text = [&c](const QString& v) { return c.quote(v.isNull() ? QStringLiteral("") : v); };
    progress.step(QStringLiteral("Proses amortisasi"), result.assets);
    newIdTable(c);
    QString after = QStringLiteral("");
    int done = 0;
    for (;;) {
        const QVector<ListedAsset> batch = readBatch(c, r, condition, after, false);
        if (batch.isEmpty())
            break;
        after = batch.last().id;
        QStringList rows, ids;
        for (const ListedAsset& a : batch) {
            const Amount pokok = rules::PostedCharge(a.charge);
            result.total += pokok;
            rows << QStringLiteral("(%1, %2, %3, '200', 200, %4, %5, '1', %6, 'Amortisasi Inventaris', 'INV', 0, %7, %8, %9)")
                        .arg(QString::number(nextId++), SqlDate(r.date), c.quote(a.id), text(r.no_kuitansi), text(r.userid),
                             pokok.toSql(2), text(r.branch), text(r.ip_add), c.quote(jam));
            ids << QStringLiteral("(%1)").arg(c.quote(a.id));
        }
        exec(c, QStringLiteral("INSERT INTO %1.invtrans (invtrans_id, tgl_trans, inventaris_id, kode_trans, my_kode_trans, kuitansi, "
                               "userid, verifikasi, pokok, keterangan, modul_id_source, trans_id_source, kode_kantor, ip_add, jam) "
                               "VALUES %2;\nINSERT INTO %3 (inventaris_id) VALUES %4")
                    .arg(DbName, rows.join(QStringLiteral(", ")), kIdTable, ids.join(QStringLiteral(", "))));
        result.rows += int(batch.size());
        done += int(batch.size());
        progress.advance(done);
    }
    progress.step(QStringLiteral("Menghitung ulang saldo inventaris"));
    exec(c, AssetBalancesStatement(kIdTable));

    // One journal per office that owns the assets and integration definition.
    progress.step(QStringLiteral("Jurnal amortisasi"));
    QString groups = QStringLiteral("SELECT inv.kode_kantor, inv.kode_integrasi, IFNULL(k.deskripsi_integrasi, '') AS deskripsi, "
                                    "TRIM(IFNULL(k.kode_perk_biaya_penyusutan, '')) AS biaya, "
                                    "TRIM(IFNULL(k.kode_perk_akum_penyusutan, '')) AS akum, SUM(t.pokok) AS amortisasi "
                                    "FROM %1.invtrans t JOIN %1.inventaris inv ON inv.inventaris_id = t.inventaris_id "
                                    "LEFT JOIN %1.inv_kode_integrasi k ON k.kode_integrasi = inv.kode_integrasi "
                                    "WHERE t.tgl_trans = %2 AND t.kode_trans = '200' AND t.my_kode_trans = 200 AND inv.kode_kantor IN %3")
                         .arg(DbName, SqlDate(r.date), offices);
    if (!r.definition.isEmpty())
        groups += QStringLiteral(" AND inv.kode_integrasi = %1").arg(c.quote(r.definition));
    groups += QStringLiteral(" GROUP BY inv.kode_kantor, inv.kode_integrasi ORDER BY inv.kode_kantor, inv.kode_integrasi");
    zdb::SqlQuery q(&c, StatementPrefix() + groups);
    q.openOrThrow();
    int journals = 0;
    for (q.first(); !q.eof(); q.next())
        if (q.amount(QStringLiteral("amortisasi")) > Amount()) {
            // A line without its account would leave the books unbalanced
            // on an empty code: the whole posting is refused instead.
            if (q.text(QStringLiteral("biaya")).isEmpty() || q.text(QStringLiteral("akum")).isEmpty())
                throw zdb::DbError(QStringLiteral("Definisi Kode Perkiraan Penyusutan Kode Integrasi %1 masih kosong, "
                                                  "Transaksi tidak dapat dilanjutkan !")
                                       .arg(q.text(QStringLiteral("kode_integrasi"))));
            ++journals;
        }
    QStringList masters, lines;
    if (journals > 0) {
        IdSupply ids(TakeIds(c, 3 * journals));
        const QString waktu = ServerStampLiteral(c);
        for (q.first(); !q.eof(); q.next()) {
            const Amount amount = q.amount(QStringLiteral("amortisasi"));
            if (amount <= Amount())
                continue;
            const qint64 master = ids();
            masters << QStringLiteral("(%1, 'AMR', %2, %3, %4, 'INV', 0, %5, %6, %7)")
                           .arg(QString::number(master), c.quote(q.text(QStringLiteral("kode_integrasi"))), SqlDate(r.date),
                                c.quote(QStringLiteral("Transaksi Amortisasi ") + q.text(QStringLiteral("deskripsi"))),
                                c.quote(r.userid), c.quote(q.text(QStringLiteral("kode_kantor"))), waktu);
            lines << QStringLiteral("(%1, %2, %3, %4, 0)")
                         .arg(QString::number(ids()), QString::number(master), c.quote(q.text(QStringLiteral("biaya"))), amount.toSql(2))
                  << QStringLiteral("(%1, %2, %3, 0, %4)")
                         .arg(QString::number(ids()), QString::number(master), c.quote(q.text(QStringLiteral("akum"))), amount.toSql(2));
        }
    }
    result.journals = journals;
    QStringList last;
    if (!masters.isEmpty())
        last << QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                               "trans_id_source, userid, kode_kantor, waktu) VALUES ")
                        .arg(DbName)
                    + masters.join(QStringLiteral(", ")) + u';'
             << QStringLiteral("INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES ").arg(DbName)
                    + lines.join(QStringLiteral(", ")) + u';';
    progress.step(QStringLiteral("Menyimpan"));
    commit(c, last);
    return result;
}

DepreciationResult CancelDepreciation(zdb::SqlConnection& c, const DepreciationRequest& r, WorkProgress& progress)
{
    DepreciationResult result;
    begin(c);
    progress.step(QStringLiteral("Memeriksa data"));
    lockBranch(c, r.branch);
    const QString offices = BranchOfficeSet(c, r.branch);
    // Only the rows of the exact date go: a date of the month without rows
    // removes nothing, and says so.
    const QString rows = rowsCondition(c, r, offices, r.date, r.date);
    result.rows = rowsIn(c, rows);
    if (result.rows == 0)
        throw zdb::DbError(kDepreciationMissing);
    QString journals = QStringLiteral("m.tgl_trans = %1 AND m.kode_jurnal = 'AMR' AND m.modul_id_source = 'INV' AND m.kode_kantor IN %2")
                           .arg(SqlDate(r.date), offices);
    if (!r.definition.isEmpty())
        journals += QStringLiteral(" AND m.no_bukti = %1").arg(c.quote(r.definition));
    lockAccounts(c, QStringLiteral("SELECT DISTINCT d.kode_perk FROM %1.transaksi_master m JOIN %1.transaksi_detail d "
                                   "ON d.master_id = m.trans_id WHERE %2")
                           .arg(DbName, journals));
    result.journals = single(c, QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master m WHERE %2").arg(DbName, journals)).toInt();
    progress.step(QStringLiteral("Pembatalan amortisasi"), result.rows);
    newIdTable(c, QStringLiteral("SELECT DISTINCT t.inventaris_id, 0 AS charge FROM %1.invtrans t WHERE %2").arg(DbName, rows));
    result.assets = single(c, QStringLiteral("SELECT COUNT(*) FROM %1").arg(kIdTable)).toInt();
    exec(c, QStringLiteral("DELETE t FROM %1.invtrans t WHERE %2").arg(DbName, rows));
    // The journal lines go with their masters (the journal's delete trigger).
    exec(c, QStringLiteral("DELETE m FROM %1.transaksi_master m WHERE %2").arg(DbName, journals));
    progress.advance(result.rows);
    progress.step(QStringLiteral("Menghitung ulang saldo inventaris"));
    commit(c, {AssetBalancesStatement(kIdTable) + u';'});
    return result;
}

}  // namespace assets
