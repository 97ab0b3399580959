/*
 * Stores a partner's payment file as reconciliation rows of one day. ImportPartnerRows stages the
 * rows in a temporary table, reads the faults of each from there, gathers the loans their
 * contracts name in a second temporary table, and inserts the acceptable rows with one statement.
 * Both tables belong to the session, so all steps must use the same connection. The shared helper
 * run turns a failed statement into a DbError, which ends the import at that step.
 */
#include "channels/RekonselStore.h"

#include "core/WuxosoftVAR.h"
#include "platform/db/SqlConnection.h"

#include <QSqlQuery>

namespace channels {

const QString kRekonselCodeExists = QStringLiteral("Maaf, ID Pembayaran Sudah ada, Silahkan dicek Data Rekonsel...!!!");
const QString kRekonselOtherDay = QStringLiteral("Maaf, Tanggal Transaksi Berbeda dengan Data Rekonsel...!!!");

namespace {

// Runs one statement and raises DbError with the server's message and the SQL text when it fails.
// `consume` is for statements whose result rows are read; the others leave it empty.
void run(zdb::SqlConnection& c, const QString& sql, const std::function<bool(QSqlQuery&)>& consume = {})
{
    if (!c.run(sql, consume))
        throw zdb::DbError(zdb::errorMessage(c.lastError()), 0, sql);
}

// Rows per staging INSERT: a few hundred keep a statement well under the
// server's packet limit.
constexpr int kBatch = 500;

}  // namespace

// Warnings do not stop the import: faulty rows are named and the rest are stored. A row is stored
// only with a contract number, a date on `day` and a code not yet taken. Its loan fields stay
// empty when no loan matches, and trans_id_source becomes 0 when the payment has no savings row.
// No transaction is opened here.
RekonselImport ImportPartnerRows(zdb::SqlConnection& c, const std::vector<rules::PartnerRow>& rows, const QDate& day,
                                 const QString& userId)
{
    RekonselImport out;
    // An import that raised midway leaves its tables in the session, and the CREATE would then
    // fail on the existing name.
    run(c, QStringLiteral("DROP TEMPORARY TABLE IF EXISTS tmp_rekonsel_file"));
    run(c, QStringLiteral("CREATE TEMPORARY TABLE tmp_rekonsel_file (urut INT NOT NULL PRIMARY KEY, baris INT NOT NULL, "
                          "nomor_kontrak VARCHAR(25) NOT NULL, nama_nasabah VARCHAR(250) NOT NULL, ang_ke SMALLINT NOT NULL, "
                          "tgl_transaksi VARCHAR(15) NOT NULL, total_tagihan DECIMAL(20,2) NOT NULL, id_pembayaran VARCHAR(20) NOT NULL, "
                          "nominal_dibayar DECIMAL(20,2) NOT NULL, KEY ix_kode (id_pembayaran), KEY ix_kontrak (nomor_kontrak)) "
                          "ENGINE=InnoDB"));
    // A blank cell is an empty text, never NULL.
    auto text = [&c](const QString& t, int width) { return c.quote(t.isNull() ? QStringLiteral("") : t.left(width)); };
    // 1200 rows go out as 500, 500 and 200; an empty file sends no INSERT at all and the later
    // steps work on an empty table.
    for (size_t i = 0; i < rows.size(); i += kBatch) {
        QStringList values;
        for (size_t j = i; j < std::min(rows.size(), i + kBatch); ++j) {
            const rules::PartnerRow& r = rows[j];
            // Texts are cut to their column's width and ang_ke is held within SMALLINT, so 40000
            // is stored as 32767; an oversized cell thus cannot make the whole batch fail. `urut`
            // is the position in the file and sets the order, while `baris` is the sheet row named
            // in warnings.
            values << QStringLiteral("(%1, %2, %3, %4, %5, %6, %7, %8, %9)")
                          .arg(QString::number(j), QString::number(r.sheetRow), text(r.nomor_kontrak, 25),
                               text(r.nama_nasabah, 250), QString::number(qBound(-32768, r.ang_ke, 32767)),
                               text(r.tgl_transaksi, 15), r.total_tagihan.toSql(2), text(r.id_pembayaran, 20),
                               r.nominal_dibayar.toSql(2));
        }
        run(c, QStringLiteral("INSERT INTO tmp_rekonsel_file VALUES ") + values.join(u','));
    }
    // Compared with the first eight characters of tgl_transaksi, so a time behind the date does
    // not matter: 20300105093000 counts as 20300105.
    const QString ymd = c.quote(day.toString(QStringLiteral("yyyyMMdd")));
    // The faults of each row: its code stored already or earlier in the
    // file, its date another day.
    run(c,
        QStringLiteral("SELECT f.baris, (EXISTS (SELECT 1 FROM %1.rekonsel_boq b WHERE b.id_pembayaran = f.id_pembayaran) OR EXISTS "
                       "(SELECT 1 FROM tmp_rekonsel_file g WHERE g.id_pembayaran = f.id_pembayaran AND g.urut < f.urut AND "
                       "g.nomor_kontrak <> '' AND LEFT(g.tgl_transaksi, 8) = %2)) AS ada, LEFT(f.tgl_transaksi, 8) <> %2 AS lain "
                       "FROM tmp_rekonsel_file f ORDER BY f.urut")
            .arg(DbName, ymd),
        [&](QSqlQuery& q) {
            // One row can give both warnings, the code's first. Of two rows with the same new code
            // only the later is named, and only when the earlier has a contract number and the
            // right day, because otherwise the earlier one is not stored and does not take the
            // code.
            while (q.next()) {
                if (q.value(1).toInt() != 0)
                    out.warnings.push_back({q.value(0).toInt(), kRekonselCodeExists});
                if (q.value(2).toInt() != 0)
                    out.warnings.push_back({q.value(0).toInt(), kRekonselOtherDay});
            }
            return true;
        });
    // The loans the contracts name, found in one pass over the loans.
    run(c, QStringLiteral("DROP TEMPORARY TABLE IF EXISTS tmp_rekonsel_kredit"));
    // Loan numbers are matched without dashes: 01-23-000456 is found by the contract 0123000456.
    // Grouping leaves one loan per dashless number, which the primary key demands and which keeps
    // the later join from doubling a file row.
    run(c, QStringLiteral("CREATE TEMPORARY TABLE tmp_rekonsel_kredit (polos VARCHAR(25) NOT NULL PRIMARY KEY, no_rekening VARCHAR(25) "
                          "NOT NULL, nasabah_id VARCHAR(25) NOT NULL) ENGINE=InnoDB SELECT REPLACE(k.no_rekening, '-', '') AS polos, "
                          "MIN(k.no_rekening) AS no_rekening, MIN(IFNULL(k.nasabah_id, '')) AS nasabah_id FROM %1.kredit k "
                          "WHERE REPLACE(k.no_rekening, '-', '') IN (SELECT nomor_kontrak FROM tmp_rekonsel_file) "
                          "GROUP BY REPLACE(k.no_rekening, '-', '')")
                 .arg(DbName));
    // INSERT IGNORE: a code that another workstation stored meanwhile stays
    // the one row it is. The payment joined and its savings row looked up one
    // module at a time, so that each look-up is a point of the source index
    // (a list of modules against an outer value scans the modules' rows).
    run(c, QStringLiteral("INSERT IGNORE INTO %1.rekonsel_boq (tgl, no_rekening, nasabah_id, nomor_kontrak, nama_nasabah, ang_ke, "
                          "tgl_transaksi, total_tagihan, id_pembayaran, nominal_dibayar, user_id, trans_id_source) "
                          "SELECT %3, IFNULL(k.no_rekening, ''), IFNULL(k.nasabah_id, ''), f.nomor_kontrak, f.nama_nasabah, f.ang_ke, "
                          "f.tgl_transaksi, f.total_tagihan, f.id_pembayaran, f.nominal_dibayar, %4, "
                          "COALESCE((SELECT MAX(t.trans_id_source) FROM %1.tabtrans t WHERE t.modul_id_source = 'PPT' AND "
                          "t.trans_id_source = v.id), (SELECT MAX(t.trans_id_source) FROM %1.tabtrans t WHERE t.modul_id_source = 'PPM' "
                          "AND t.trans_id_source = v.id), (SELECT MAX(t.trans_id_source) FROM %1.tabtrans t WHERE t.modul_id_source = "
                          "'PPR' AND t.trans_id_source = v.id), 0) FROM tmp_rekonsel_file f LEFT JOIN tmp_rekonsel_kredit k ON "
                          "k.polos = f.nomor_kontrak LEFT JOIN %2.view_rekonsel_payment v ON v.ReceiptCode = f.id_pembayaran "
                          "WHERE f.nomor_kontrak <> '' AND LEFT(f.tgl_transaksi, 8) = %5 ORDER BY f.urut")
                 .arg(DbName, DbPaymentPoint, c.quote(day.toString(Qt::ISODate)), c.quote(userId), ymd));
    // ROW_COUNT() speaks of the statement just before it on this connection, so nothing may be
    // placed between the INSERT and this query. Codes skipped by IGNORE are not counted.
    run(c, QStringLiteral("SELECT ROW_COUNT()"), [&](QSqlQuery& q) {
        if (q.next())
            out.stored = q.value(0).toInt();
        return true;
    });
    run(c, QStringLiteral("DROP TEMPORARY TABLE IF EXISTS tmp_rekonsel_file"));
    run(c, QStringLiteral("DROP TEMPORARY TABLE IF EXISTS tmp_rekonsel_kredit"));
    return out;
}

}  // namespace channels
