#include "deposit/BreakRequestRun.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "deposit/rules/BreakRequestRules.h"
#include "platform/db/SqlQuery.h"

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

const QString kInsertColumns = QStringLiteral(
    "no_rekening, no_alternatif, nasabah_id, kode_group1, kode_group2, kode_group3, kode_integrasi, alamat, nama_nasabah, "
    "jenis_kelamin, tgl_bayar, tgl_register, tgl_mulai, jkw, tgl_jt, suku_bunga_per_tahun, jml_deposito, bunga, pajak, "
    "saldo_bunga, saldo_akhir, nm_group1, nm_group2, nm_group3, keterangan, kode_cair, kode_kantor, nama_kantor");

}  // namespace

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
    RunSQL(QStringLiteral("TRUNCATE TABLE %1").arg(run.table));
    const QString tgl2Literal = SqlDate(run.periodEnd);
    // One row per deposit: the principal booked up to the period's end, the
    // holder's holdings (deposits and savings) and the product's threshold
    // for the tax, the names of the codes and of the office.
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral(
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
                              .arg(DbName, tgl2Literal, run.conditions));
    if (!q.open()) {
        error = q.errorText();
        return false;
    }
    const int total = q.rowCount();
    int done = 0;
    QStringList rows;
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(run.table, kInsertColumns);
    // Rows go in batches; a batch the server refuses goes again row by row,
    // so that a refused row (logged) costs only itself.
    auto flush = [&] {
        if (!rows.isEmpty() && !RunSQL(insert + rows.join(QStringLiteral(", "))) && rows.size() > 1)
            for (const QString& row : rows)
                RunSQL(insert + row);
        rows.clear();
    };
    for (q.first(); !q.eof(); q.next()) {
        using namespace deposit::rules;
        BreakRequestInput in;
        in.businessDate = run.businessDate;
        in.registered = q.date(QStringLiteral("tgl_registrasi"));
        in.maturity = q.date(QStringLiteral("tgl_jt"));
        in.breakDate = run.effective;
        in.principal = Amount::fromText(q.text(QStringLiteral("saldo_akhir")));
        in.breakRatePercent = run.breakRatePercent;
        in.taxPercent = Amount::fromText(q.text(QStringLiteral("persen_pph")));
        in.accruedInterest = Amount::fromText(q.text(QStringLiteral("saldo_akhir_bunga")));
        in.holdings = Amount::fromText(q.text(QStringLiteral("holdings")));
        in.taxThreshold = Amount::fromText(q.text(QStringLiteral("min_kena_pajak")));
        const BreakRequestFigures f = BreakRequestInterest(in);
        const QString aro = q.text(QStringLiteral("aro")).trimmed();
        auto t = [&q](const char* column) { return QuotedStr(q.text(QString::fromLatin1(column))); };
        auto d = [&q](const char* column) {
            const QDate v = q.date(QString::fromLatin1(column));
            return v.isValid() ? SqlDate(v) : QStringLiteral("NULL");
        };
        const QStringList v{t("no_rekening"),
                            t("no_alternatif"),
                            t("nasabah_id"),
                            t("kode_group1"),
                            t("kode_group2"),
                            t("kode_group3"),
                            t("kode_integrasi"),
                            t("alamat"),
                            t("nama_nasabah"),
                            t("jenis_kelamin"),
                            SqlDate(RequestPaymentDate(aro, run.requested, run.effective)),
                            d("tgl_registrasi"),
                            d("tgl_mulai"),
                            QString::number(q.integer(QStringLiteral("jkw"))),
                            d("tgl_jt"),
                            Amount::fromText(q.text(QStringLiteral("suku_bunga"))).toSql(),
                            Amount::fromText(q.text(QStringLiteral("jml_deposito"))).toSql(),
                            f.interest.toSql(),
                            f.tax.toSql(),
                            (f.interest - f.tax).toSql(),
                            in.principal.toSql(),
                            t("deskripsi_group1"),
                            t("deskripsi_group2"),
                            t("deskripsi_group3"),
                            QuotedStr(RequestRemark(aro, q.text(QStringLiteral("keterangan1")))),
                            QuotedStr(q.text(QStringLiteral("tabung_or_titipan")).left(1)),
                            t("kode_kantor"),
                            t("nama_kantor")};
        rows << u'(' + v.join(QStringLiteral(", ")) + u')';
        if (rows.size() >= 500)
            flush();
        if (progress)
            progress(++done, total);
    }
    flush();
    return true;
}

}  // namespace deposit
