#include "assets/rules/AssetReportRules.h"

namespace assets::rules {

QString DepreciationReportSql(const QString& db, const QString& tgl1, const QString& tgl2, const QString& where)
{
    const QString cost = QStringLiteral("SUM(IF(FLOOR(it.my_kode_trans / 100) = 1, it.pokok, 0))");
    const QString accumulated =
        QStringLiteral("SUM(IF(FLOOR(it.my_kode_trans / 100) = 2 OR (it.kode_trans = '109' AND FLOOR(it.my_kode_trans / 100) = 3), "
                       "it.pokok, 0))");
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

QString TransactionReportSql(const QString& db, const QString& tgl1, const QString& tgl2, const QString& where, bool byVoucher)
{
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
        .arg(db, where, tgl1, tgl2, byVoucher ? QStringLiteral("kuitansi") : QStringLiteral("tgl_trans"));
}

QString NominativeTableColumns()
{
    return QStringLiteral(
        "`inventaris_id` char(20) NOT NULL, `kode_inventaris` char(30) DEFAULT NULL, `jenis_id` varchar(10) DEFAULT NULL, "
        "`merk_id` varchar(10) DEFAULT NULL, `type_id` varchar(10) DEFAULT NULL, `kode_integrasi` char(4) DEFAULT NULL, "
        "`kode_group1` char(4) DEFAULT NULL, `kode_group2` char(4) DEFAULT NULL, `kode_group3` char(4) DEFAULT NULL, "
        "`sandi_bi` varchar(10) DEFAULT NULL, `deskripsi_ringkas` varchar(254) DEFAULT NULL, `keterangan` varchar(254) DEFAULT NULL, "
        "`tgl_perolehan` date DEFAULT NULL, `tanggal_valuta` date DEFAULT NULL, `nilai_perolehan` decimal(18,2) DEFAULT NULL, "
        "`usia_pemakaian` int(6) DEFAULT NULL, `tgl_habis_buku` date DEFAULT NULL, `penyusutan_per_bulan` decimal(18,2) DEFAULT NULL, "
        "`akumulasi_penyusutan` decimal(18,2) DEFAULT NULL, `saldo_akhir` decimal(18,2) DEFAULT NULL, "
        "`nm_group1` varchar(100) DEFAULT NULL, `nm_group2` varchar(100) DEFAULT NULL, `nm_group3` varchar(100) DEFAULT NULL, "
        "`kode_kantor` char(5) DEFAULT NULL, `cost_center` char(5) DEFAULT NULL, `nama_kantor` varchar(100) DEFAULT NULL, "
        "`lokasi` char(4) DEFAULT NULL, `user_pengguna` varchar(100) DEFAULT NULL");
}

QString NominativeFillSql(const QString& db, const QString& table, const QString& date, const QString& where)
{
    // The figures at the date in one pass over each asset's rows (its
    // index), the office at the date from the transfers after it.
    return QStringLiteral(
               "INSERT INTO %2 (inventaris_id, kode_inventaris, jenis_id, merk_id, type_id, kode_integrasi, kode_group1, kode_group2, "
               "kode_group3, sandi_bi, deskripsi_ringkas, keterangan, tgl_perolehan, tanggal_valuta, nilai_perolehan, usia_pemakaian, "
               "tgl_habis_buku, penyusutan_per_bulan, akumulasi_penyusutan, saldo_akhir, nm_group1, nm_group2, nm_group3, kode_kantor, "
               "cost_center, nama_kantor, lokasi, user_pengguna) "
               "SELECT a.inventaris_id, a.kode_inventaris, a.jenis_id, a.merk_id, a.type_id, a.kode_integrasi, a.kode_group1, "
               "a.kode_group2, a.kode_group3, a.sandi_bi, a.deskripsi_ringkas, a.keterangan, a.tanggal_perolehan, a.tanggal_valuta, "
               "a.nilai_perolehan, a.usia_pemakaian, a.tanggal_habis_buku, a.penyusutan_per_bulan, "
               "(SELECT COALESCE(SUM(IF(FLOOR(t.my_kode_trans / 100) = 2 OR (t.kode_trans = '109' AND FLOOR(t.my_kode_trans / 100) = 3), "
               "t.pokok, 0)), 0) FROM %1.invtrans t WHERE t.inventaris_id = a.inventaris_id AND t.tgl_trans <= %3 "
               "AND t.kode_trans NOT IN ('105', '305')), "
               "%1.INVGetSaldoAkhir(a.inventaris_id, %3), "
               "IFNULL(g1.deskripsi_group1, ''), IFNULL(g2.deskripsi_group2, ''), IFNULL(g3.deskripsi_group3, ''), a.kantor, "
               "a.cost_center, IFNULL(kk.nama_kantor, ''), a.lokasi, "
               "IF(TRIM(IFNULL(a.user_pengguna, '')) = '', 'No Name', IFNULL((SELECT u.nama FROM %1.`user` u "
               "WHERE u.nik = a.user_pengguna LIMIT 1), '')) "
               "FROM (SELECT inv.*, %1.INVGetKantor(inv.inventaris_id, %3) AS kantor FROM %1.inventaris inv "
               "WHERE inv.verifikasi = 1 AND inv.tanggal_valuta <= %3) a "
               "LEFT JOIN %1.app_kode_kantor kk ON kk.kode_kantor = a.kantor "
               "LEFT JOIN %1.inv_kode_group1 g1 ON g1.kode_group1 = a.kode_group1 "
               "LEFT JOIN %1.inv_kode_group2 g2 ON g2.kode_group2 = a.kode_group2 "
               "LEFT JOIN %1.inv_kode_group3 g3 ON g3.kode_group3 = a.kode_group3 "
               "WHERE 1 = 1 %4")
        .arg(db, table, date, where);
}

QString NominativeReadSql(const QString& table, const QString& from, const QString& to, int order)
{
    static const char* const orders[] = {"kode_kantor, inventaris_id", "kode_kantor, deskripsi_ringkas", "kode_kantor, tgl_perolehan"};
    return QStringLiteral("SELECT * FROM %1 WHERE saldo_akhir >= %2 AND saldo_akhir <= %3 ORDER BY %4")
        .arg(table, from, to, QString::fromLatin1(orders[order >= 0 && order < 3 ? order : 0]));
}

}  // namespace assets::rules
