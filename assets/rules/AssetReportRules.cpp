/*
 * Builds the SQL text of three fixed-asset reports and runs nothing itself; the caller passes the
 * text to the database. Each function pastes its arguments into numbered places with one
 * multi-argument arg() call, so the argument order there must match the numbers, and a percent
 * sign inside a pasted condition is not expanded again. Schema, dates and conditions go in
 * unquoted, as finished SQL. Amounts are sorted by family, FLOOR(my_kode_trans / 100), and by
 * kode_trans; a change to that sorting in one statement has to be weighed against the others.
 */
#include "assets/rules/AssetReportRules.h"

namespace assets::rules {

// Aggregates an asset's movements up to tgl2 into one row. The WHERE bounds only the end, because
// cost and accumulated depreciation need the history before tgl1; the start of the period is
// applied inside the `amortisasi` sum alone.
QString DepreciationReportSql(const QString& db, const QString& tgl1, const QString& tgl2, const QString& where)
{
    const QString cost = QStringLiteral("SUM(IF(FLOOR(it.my_kode_trans / 100) = 1, it.pokok, 0))");
    // Family 300 counts as depreciation only under code 109, where it carries the depreciation
    // taken over at migration; other family 300 rows are no depreciation. With 109/100 of
    // 12,000,000, 109/300 of 2,000,000 and three charges of 250,000, this gives 2,750,000 and a
    // book value of 9,250,000.
    const QString accumulated =
        QStringLiteral("SUM(IF(FLOOR(it.my_kode_trans / 100) = 2 OR (it.kode_trans = '109' AND FLOOR(it.my_kode_trans / 100) = 3), "
                       "it.pokok, 0))");
    // HAVING tests the net sum of the period, so charges that cancel out drop the asset just as
    // having none does. Each MIN is taken by itself: the voucher source, user and remark shown may
    // come from different rows of the asset.
    return QStringLiteral("SELECT MIN(it.invtrans_id) AS invtrans_id, inv.tanggal_perolehan AS tgl_trans, inv.usia_pemakaian AS jkw, "
                          "inv.tanggal_habis_buku AS tgl_jt, inv.inventaris_id, MIN(it.my_kode_trans) AS my_kode_trans, "
                          "%3 AS nilai_perolehan, "
                          "SUM(IF(it.kode_trans = '200' AND it.my_kode_trans = 200 AND it.tgl_trans BETWEEN %5 AND %6, it.pokok, 0)) "
                          "AS amortisasi, %4 AS akumulasi_penyusutan, %3 - %4 AS saldo_nilai_buku, "
                          "MIN(it.trans_id_source) AS trans_id_source, MIN(it.userid) AS userid, MIN(it.keterangan) AS keterangan, "
                          "inv.kode_kantor, IFNULL(kk.nama_kantor, '') AS nama_kantor, inv.nilai_perolehan AS inv_nilai_perolehan, "
                          "inv.deskripsi_ringkas "
                          "FROM %1.invtrans it LEFT JOIN %1.inventaris inv ON inv.inventaris_id = it.inventaris_id "
                          "LEFT JOIN %1.app_kode_kantor kk ON kk.kode_kantor = inv.kode_kantor "
                          "WHERE inv.inventaris_id IS NOT NULL %2 AND it.tgl_trans <= %6 "
                          "GROUP BY inv.inventaris_id HAVING amortisasi <> 0 ORDER BY `kode_kantor`, inventaris_id")
        .arg(db, where, cost, accumulated, tgl1, tgl2);
}

// Sorts each movement's amount into a column by family and code, the other columns staying 0.
// `order` stands between two commas, so it must not be empty; `where` may be.
QString TransactionReportSql(const QString& db, const QString& tgl1, const QString& tgl2, const QString& where, const QString& order)
{
    // The conditions on `it` in the WHERE remove assets without movements despite the LEFT JOIN.
    // Since my_kode_trans 200 is left out, amortisasi_inv can only hold code 200 rows with another
    // number of that family, such as 201. The office is the one the register holds when the query
    // runs, not the one at the transaction date.
    return QStringLiteral(
               "SELECT it.invtrans_id, it.tgl_trans, it.kode_trans, it.my_kode_trans, it.kuitansi, inv.inventaris_id, inv.jenis_id, "
               "inv.merk_id, inv.type_id, inv.kode_integrasi, inv.deskripsi_ringkas, inv.kode_group1, inv.kode_group2, "
               "inv.kode_group3, inv.sandi_bi, inv.tanggal_perolehan, inv.tanggal_valuta, inv.nilai_perolehan, inv.usia_pemakaian, "
               "inv.tanggal_habis_buku, inv.penyusutan_per_bulan, inv.nilai_buku, it.keterangan, inv.verifikasi, inv.`status`, "
               "inv.kode_kantor, "
               "IF(FLOOR(it.my_kode_trans / 100) = 1 AND it.kode_trans = '109', it.pokok, 0) AS migrasi_inv, "
               "IF(FLOOR(it.my_kode_trans / 100) = 1 AND it.kode_trans <> '109', it.pokok, 0) AS pembelian_inv, "
               "IF(FLOOR(it.my_kode_trans / 100) = 2 AND it.kode_trans = '200', it.pokok, 0) AS amortisasi_inv, "
               "IF(FLOOR(it.my_kode_trans / 100) = 3 AND it.kode_trans <> '309', it.pokok, 0) AS penjualan_inv, "
               "IF(FLOOR(it.my_kode_trans / 100) = 3 AND it.kode_trans = '309', it.pokok, 0) AS penghapusbukuan_inv, "
               "IFNULL(g1.deskripsi_group1, '') AS deskripsi_group1, IFNULL(g2.deskripsi_group2, '') AS deskripsi_group2, "
               "IFNULL(g3.deskripsi_group3, '') AS deskripsi_group3, IFNULL(kk.nama_kantor, '') AS nama_kantor "
               "FROM %1.inventaris inv LEFT JOIN %1.invtrans it ON it.inventaris_id = inv.inventaris_id "
               "LEFT JOIN %1.app_kode_kantor kk ON kk.kode_kantor = inv.kode_kantor "
               "LEFT JOIN %1.inv_kode_group1 g1 ON g1.kode_group1 = inv.kode_group1 "
               "LEFT JOIN %1.inv_kode_group2 g2 ON g2.kode_group2 = inv.kode_group2 "
               "LEFT JOIN %1.inv_kode_group3 g3 ON g3.kode_group3 = inv.kode_group3 "
               "WHERE inv.verifikasi = 1 AND it.my_kode_trans <> 200 AND it.tgl_trans BETWEEN %3 AND %4 %2 "
               "ORDER BY kode_kantor, %5, it.invtrans_id")
        .arg(db, where, tgl1, tgl2, order);
}

// Nests the query because a SELECT alias cannot be used in the WHERE of its own level: the
// innermost level computes `kantor`, the next derives `kantor_laporan` from it, and `where` can
// then test both. `outer` and `order` see only the listing's columns. Mind the office names: in
// `where`, a.kode_kantor is the register's present office and a.kantor the one at the date, while
// in `outer` kode_kantor is already the office at the date. `where` and `outer` may be empty
// thanks to the 1 = 1, `order` may not.
QString NominativeSql(const QString& db, const QString& date, const QString& costCentre, const QString& where, const QString& outer,
                      const QString& order)
{
    // The figures at the date in one pass over each asset's rows (its
    // index), the office at the date from the transfers after it.
    return QStringLiteral(
               "SELECT * FROM (SELECT a.inventaris_id, a.kode_inventaris, a.jenis_id, a.merk_id, a.type_id, a.kode_integrasi, "
               "a.kode_group1, a.kode_group2, a.kode_group3, a.sandi_bi, a.deskripsi_ringkas, a.keterangan, "
               "a.tanggal_perolehan AS tgl_perolehan, a.tanggal_valuta, CAST(a.nilai_perolehan AS DECIMAL(18,2)) AS nilai_perolehan, "
               "a.usia_pemakaian, a.tanggal_habis_buku AS tgl_habis_buku, "
               "CAST(a.penyusutan_per_bulan AS DECIMAL(18,2)) AS penyusutan_per_bulan, "
               "CAST((SELECT COALESCE(SUM(IF(FLOOR(t.my_kode_trans / 100) = 2 OR (t.kode_trans = '109' AND FLOOR(t.my_kode_trans / 100) = 3), "
               "t.pokok, 0)), 0) FROM %1.invtrans t WHERE t.inventaris_id = a.inventaris_id AND t.tgl_trans <= %3 "
               "AND t.kode_trans NOT IN ('105', '305')) AS DECIMAL(18,2)) AS akumulasi_penyusutan, "
               "CAST(%1.INVGetSaldoAkhir(a.inventaris_id, %3) AS DECIMAL(18,2)) AS saldo_akhir, "
               "IFNULL(g1.deskripsi_group1, '') AS nm_group1, IFNULL(g2.deskripsi_group2, '') AS nm_group2, "
               "IFNULL(g3.deskripsi_group3, '') AS nm_group3, a.kantor AS kode_kantor, "
               "a.cost_center, IFNULL(kk.nama_kantor, '') AS nama_kantor, a.lokasi, "
               "IF(TRIM(IFNULL(a.user_pengguna, '')) = '', 'No Name', IFNULL((SELECT u.nama FROM %1.`user` u "
               "WHERE u.nik = a.user_pengguna LIMIT 1), '')) AS user_pengguna "
               "FROM (SELECT b.*, IF(%6, b.cost_center, b.kantor) AS kantor_laporan FROM (SELECT inv.*, "
               "%1.INVGetKantor(inv.inventaris_id, %3) AS kantor FROM %1.inventaris inv "
               "WHERE inv.verifikasi = 1 AND inv.tanggal_valuta <= %3) b) a "
               "LEFT JOIN %1.app_kode_kantor kk ON kk.kode_kantor = a.kantor "
               "LEFT JOIN %1.inv_kode_group1 g1 ON g1.kode_group1 = a.kode_group1 "
               "LEFT JOIN %1.inv_kode_group2 g2 ON g2.kode_group2 = a.kode_group2 "
               "LEFT JOIN %1.inv_kode_group3 g3 ON g3.kode_group3 = a.kode_group3 "
               "WHERE 1 = 1 %2) x WHERE 1 = 1 %4 ORDER BY %5")
        .arg(db, where, date, outer, order, costCentre);
}

}  // namespace assets::rules
