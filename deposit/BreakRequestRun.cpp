/*
 * Fills a break-request work table in three passes over two session tables. The server first
 * gathers one source row per deposit; the program then reads the few columns the calculation
 * needs, works out interest, tax, payment date and remark, and sends these back in batches; a
 * final INSERT joins both sets into the work table. The session tables belong to one connection,
 * so the statements and the reading query must share it. Failing to prepare the source or figures
 * table ends the run, while a failing final insert is repeated deposit by deposit.
 */
#include "deposit/BreakRequestRun.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "deposit/rules/BreakRequestRules.h"
#include "platform/db/SqlQuery.h"
#include "platform/db/SqlConnection.h"

#include <QStringList>

namespace deposit {

namespace {

// The work table: one row per deposit with its break figures, found by
// account (the due list's look-ups and deletes).
const QString kWorkTableColumns = QStringLiteral(
    "no_rekening char(25) NOT NULL, no_alternatif char(25) NOT NULL, nasabah_id char(20) NOT NULL, kode_group1 char(5), "
    "kode_group2 char(5), kode_group3 char(5), kode_integrasi char(5), alamat varchar(186), nama_nasabah char(100), "
    "jenis_kelamin char(2), tgl_bayar date, tgl_register date, tgl_mulai date, jkw int(11), tgl_jt date, "
    "suku_bunga_per_tahun decimal(7,4), jml_deposito decimal(18,2), bunga decimal(18,2), pajak decimal(18,2), "
    "saldo_bunga decimal(18,2), saldo_akhir decimal(18,2), nm_group1 varchar(100), nm_group2 varchar(100), "
    "nm_group3 varchar(100), keterangan varchar(250), kode_cair char(1), kode_kantor char(5), nama_kantor varchar(100), "
    "KEY ix_no_rekening (no_rekening)");

// The order must match the SELECT list of the final insert in FillBreakRequests, because values
// are assigned by position. Some names differ between the two: tgl_registrasi goes into
// tgl_register, suku_bunga into suku_bunga_per_tahun, and the first letter of tabung_or_titipan
// into kode_cair.
const QString kInsertColumns = QStringLiteral(
    "no_rekening, no_alternatif, nasabah_id, kode_group1, kode_group2, kode_group3, kode_integrasi, alamat, nama_nasabah, "
    "jenis_kelamin, tgl_bayar, tgl_register, tgl_mulai, jkw, tgl_jt, suku_bunga_per_tahun, jml_deposito, bunga, pajak, "
    "saldo_bunga, saldo_akhir, nm_group1, nm_group2, nm_group3, keterangan, kode_cair, kode_kantor, nama_kantor");

}  // namespace

// A plain CREATE TABLE fails if the table already exists, so the caller has to deal with an old
// one first. The name goes into the statement unquoted.
QString BreakRequestTableDdl(const QString& table)
{
    // The schema's own collation: the due list compares the table's
    // accounts with deposito's, and two collations of one column refuse
    // to compare ("Illegal mix of collations").
    return QStringLiteral("CREATE TABLE %1 (%2) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4")
        .arg(table, kWorkTableColumns);
}

bool FillBreakRequests(const BreakRequestRun& run, const std::function<void(int done, int total)>& progress, QString& error)
{
    // TRUNCATE commits implicitly and cannot be rolled back, so this function does not belong
    // inside an open transaction, and a run that fails later does not bring the old rows back.
    RunSQL(QStringLiteral("TRUNCATE TABLE %1").arg(run.table));
    const QString tgl2Literal = SqlDate(run.periodEnd);
    // The source rows stay on the server, in a session table: one row per
    // deposit with the principal booked up to the period's end, the
    // holder's holdings (deposits and savings) and the product's threshold
    // for the tax, the names of the codes and of the office. Only what the
    // figures need comes to the program, and only the figures go back.
    const QString source = DbName + QStringLiteral(".tmp_break_sumber");
    // Temporary tables are visible only to their own connection, so several users can run this at
    // once under the same names. CREATE OR REPLACE clears what an earlier run in this session may
    // have left; for tables this is MariaDB syntax.
    const QString figures = DbName + QStringLiteral(".tmp_break_angka");
    // Principal is the sum of pokok_trans with code 100 less that with code 200, up to the
    // period's end: 10,000,000 less 4,000,000 gives 6,000,000, and a row dated later counts in
    // neither. The date condition on dt2 also drops deposits without any row by then. Holdings, by
    // contrast, are the balances as they stand now, without a date limit. All four arguments go
    // into one arg call, which does not scan inserted text again, so a percent sign in
    // run.conditions stays as it is.
    if (!RunSQL(QStringLiteral(
                    "CREATE OR REPLACE TEMPORARY TABLE %4 (PRIMARY KEY (no_rekening)) "
                    "SELECT dp.no_rekening, dp.no_alternatif, dp.nasabah_id, dp.kode_group1, dp.kode_group2, dp.kode_group3, "
                    "dp.kode_integrasi, LEFT(CONCAT(IFNULL(ns.alamat,''), ' KEC.', IFNULL(ns.kecamatan,''), ' ', "
                    "IFNULL(dt.deskripsi_kode_dati,'')), 186) AS alamat, LEFT(CONCAT(IFNULL(ns.nama_nasabah,''), "
                    "IF(dp.type_join IS NULL, '', CONCAT(' JOIN ', dp.type_join, ' ', IFNULL(ns2.nama_nasabah,'')))), 100) "
                    "AS nama_nasabah, ns.jenis_kelamin, "
                    "dp.tgl_registrasi, dp.tgl_mulai, dp.jkw, dp.tgl_jt, dp.suku_bunga, dp.saldo_akhir_bunga, dp.jml_deposito, "
                    "dp.keterangan1, dp.kode_kantor, dp.persen_pph, dp.aro, dp.tabung_or_titipan, "
                    "SUM(IF(dt2.my_kode_trans=100, dt2.pokok_trans, 0)) - SUM(IF(dt2.my_kode_trans=200, dt2.pokok_trans, 0)) "
                    "AS saldo_akhir, IFNULL(pr.min_kena_pajak, 0) AS min_kena_pajak, "
                    "(SELECT IFNULL(SUM(d2.saldo_akhir_pokok),0) FROM %1.deposito d2 WHERE d2.nasabah_id=dp.nasabah_id) + "
                    "(SELECT IFNULL(SUM(t2.saldo_akhir),0) FROM %1.tabung t2 WHERE t2.nasabah_id=dp.nasabah_id) AS holdings, "
                    "g1.deskripsi_group1, g2.deskripsi_group2, g3.deskripsi_group3, k.nama_kantor "
                    "FROM %1.deposito dp LEFT JOIN %1.nasabah ns ON ns.nasabah_id = dp.nasabah_id "
                    "LEFT JOIN %1.nasabah ns2 ON ns2.nasabah_id = dp.nasabah_id_join "
                    "LEFT JOIN %1.css_kode_dati dt ON dt.kode_dati = ns.kota_kab "
                    "LEFT JOIN %1.deptrans dt2 ON dt2.no_rekening = dp.no_rekening "
                    "LEFT JOIN %1.dep_produk pr ON pr.kode_produk = dp.kode_produk "
                    "LEFT JOIN %1.dep_kode_group1 g1 ON g1.kode_group1 = dp.kode_group1 "
                    "LEFT JOIN %1.dep_kode_group2 g2 ON g2.kode_group2 = dp.kode_group2 "
                    "LEFT JOIN %1.dep_kode_group3 g3 ON g3.kode_group3 = dp.kode_group3 "
                    "LEFT JOIN %1.app_kode_kantor k ON k.kode_kantor = dp.kode_kantor "
                    "WHERE dp.verifikasi=1 AND dt2.tgl_trans <= %2 AND dp.tgl_registrasi <= %2 %3 GROUP BY dp.no_rekening")
                    .arg(DbName, tgl2Literal, run.conditions, source))) {
        error = dm_qln1->MyCommand1.errorText();
        return false;
    }
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("SELECT no_rekening, tgl_registrasi, tgl_jt, saldo_akhir, persen_pph, saldo_akhir_bunga, holdings, "
                                         "min_kena_pajak, aro, keterangan1 FROM %1 ORDER BY no_rekening")
                              .arg(source));
    // If the source cannot be read, the figures table is not attempted. The error text therefore
    // comes from the query first and from the command only when the query has none.
    if (!q.open() || !RunSQL(QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE %1 (no_rekening char(25) NOT NULL PRIMARY KEY, "
                                            "tgl_bayar date, bunga decimal(18,2), pajak decimal(18,2), saldo_bunga decimal(18,2), "
                                            "keterangan varchar(250) NULL)")
                                  .arg(figures))) {
        error = q.errorText().isEmpty() ? dm_qln1->MyCommand1.errorText() : q.errorText();
        RunSQL(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1").arg(source));
        return false;
    }
    const int total = q.rowCount();
    int done = 0;
    QStringList rows;
    const QString insert = QStringLiteral("INSERT INTO %1 (no_rekening, tgl_bayar, bunga, pajak, saldo_bunga, keterangan) VALUES ").arg(figures);
    // Joins the collected value lists into one INSERT and empties the list for the next batch.
    // With 4,500 deposits it sends 2,000 and 2,000 from inside the loop, and the call after the
    // loop sends the last 500. The check for an empty list avoids a statement without values.
    auto flush = [&] {
        if (!rows.isEmpty())
            RunSQL(insert + rows.join(QStringLiteral(", ")));
        rows.clear();
    };
    const int account = q.fieldIndex(QStringLiteral("no_rekening"));
    for (q.first(); !q.eof(); q.next()) {
        using namespace deposit::rules;
        BreakRequestInput in;
        in.businessDate = run.businessDate;
        in.registered = q.date(QStringLiteral("tgl_registrasi"));
        in.maturity = q.date(QStringLiteral("tgl_jt"));
        // The calculation uses the effective date; the date as entered matters only for
        // RequestPaymentDate below.
        in.breakDate = run.effective;
        in.principal = Amount::fromText(q.text(QStringLiteral("saldo_akhir")));
        in.breakRatePercent = run.breakRatePercent;
        in.taxPercent = Amount::fromText(q.text(QStringLiteral("persen_pph")));
        in.accruedInterest = Amount::fromText(q.text(QStringLiteral("saldo_akhir_bunga")));
        in.holdings = Amount::fromText(q.text(QStringLiteral("holdings")));
        in.taxThreshold = Amount::fromText(q.text(QStringLiteral("min_kena_pajak")));
        const BreakRequestFigures f = BreakRequestInterest(in);
        const QString aro = q.text(QStringLiteral("aro")).trimmed();
        const QString keterangan1 = q.text(QStringLiteral("keterangan1"));
        // A NULL remark makes the final insert fall back on keterangan1 of the source row, so
        // unchanged remarks are not sent twice. saldo_bunga is interest less tax: 50,000 with
        // 10,000 tax is stored as 40,000.
        const QString remark = RequestRemark(aro, keterangan1);
        // The remark goes back only where it is not the deposit's own.
        rows << QStringLiteral("(%1, %2, %3, %4, %5, %6)")
                    .arg(QuotedStr(q.value(q.recNo(), account).toString()), SqlDate(RequestPaymentDate(aro, run.requested, run.effective)),
                         f.interest.toSql(), f.tax.toSql(), (f.interest - f.tax).toSql(),
                         remark == keterangan1 ? QStringLiteral("NULL") : QuotedStr(remark));
        if (rows.size() >= 2000)
            flush();
        // An empty std::function would throw when called, hence the test. For three deposits the
        // calls are (1, 3), (2, 3) and (3, 3); without deposits there is none.
        if (progress)
            progress(++done, total);
    }
    flush();
    // The rows, in the order of the accounts; the texts a deposit leaves
    // empty are written '' (the due list and the print compare them with
    // ''), the numbers it leaves empty 0.
    const QString write = QStringLiteral(
        "INSERT INTO %1 (%2) SELECT s.no_rekening, IFNULL(s.no_alternatif, ''), IFNULL(s.nasabah_id, ''), IFNULL(s.kode_group1, ''), "
        "IFNULL(s.kode_group2, ''), IFNULL(s.kode_group3, ''), IFNULL(s.kode_integrasi, ''), IFNULL(s.alamat, ''), "
        "IFNULL(s.nama_nasabah, ''), IFNULL(s.jenis_kelamin, ''), f.tgl_bayar, s.tgl_registrasi, s.tgl_mulai, IFNULL(s.jkw, 0), s.tgl_jt, "
        "IFNULL(s.suku_bunga, 0), IFNULL(s.jml_deposito, 0), f.bunga, f.pajak, f.saldo_bunga, IFNULL(s.saldo_akhir, 0), "
        "IFNULL(s.deskripsi_group1, ''), IFNULL(s.deskripsi_group2, ''), IFNULL(s.deskripsi_group3, ''), "
        "IFNULL(f.keterangan, IFNULL(s.keterangan1, '')), IFNULL(LEFT(s.tabung_or_titipan, 1), ''), IFNULL(s.kode_kantor, ''), "
        "IFNULL(s.nama_kantor, '') FROM %3 s JOIN %4 f ON f.no_rekening = s.no_rekening")
                              .arg(run.table, kInsertColumns, source, figures);
    // A failed INSERT ... SELECT leaves no rows behind in an InnoDB table, so the retry by account
    // starts from an empty table and cannot write a deposit twice.
    if (!RunSQL(write + QStringLiteral(" ORDER BY s.no_rekening"))) {
        // A row the server refuses costs only itself (it is logged).
        for (q.first(); !q.eof(); q.next())
            RunSQL(write + QStringLiteral(" WHERE s.no_rekening = %1").arg(QuotedStr(q.value(q.recNo(), account).toString())));
    }
    // The main connection outlives this run, so without the drop both tables would stay on the
    // server until it closes.
    RunSQL(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1, %2").arg(source, figures));
    return true;
}

}  // namespace deposit
