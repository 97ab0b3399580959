#include "collection/CollectionRatioPrint.h"

namespace {

// One set: the selected KPI rows of the month (office, due-days category
// and collector as the screen has them, all bound), each with its loan,
// the loan's transactions up to the month's end and the month's snapshot.
//   baki_debet   principal disbursed less principal repaid by the month's end;
//   ang_ke       instalments due by then that the payments do not cover
//                (payments cover instalments in order);
//   payoff       a loan paid off in the month before its maturity: what its
//                payments brought in the month (principal, interest, net
//                penalty, fees) less the row's collected `pembayaran`.
// The arrears counts, days past due and class are the month's snapshot's
// (the same month-end figures the stored functions give; none for a loan
// paid off in the month: 0).
const QString kRows = QStringLiteral(
    "SELECT IFNULL(ak.ang_ke, 0) AS ang_ke, k3.no_rekening, ns.alamat, ns.nama_nasabah, kr.tgl_realisasi, kr.jml_angsuran, "
    "kr.tgl_jatuh_tempo, t.tgl_ang1, kr.jml_pinjaman, kr.jml_mark_up, kr.kode_kantor, kr.type_kredit, "
    "kr.suku_bunga AS suku_bunga_per_tahun, IFNULL(t.baki_debet, 0) AS baki_debet, k3.tunggakan AS tunggakan_pokok, "
    "0.00 AS tunggakan_bunga, k3.tagihan AS angsuran_pokok, 0.00 AS angsuran_bunga, k3.tunggakan + k3.tagihan AS jumlah_tagihan, "
    "k3.pembayaran AS realisasi_pokok, 0.00 AS realisasi_bunga, "
    "IF(%1, IFNULL(t.dibayar_bulan_ini, 0) - k3.pembayaran, 0.00) AS pelunasan_bulan_ini_pokok, 0.00 AS pelunasan_bulan_ini_bunga, "
    "IF(%1, IFNULL(t.dibayar_bulan_ini, 0) - k3.pembayaran, 0.00) AS total_pelunasan, IFNULL(b.ft_pokok, 0) AS ft_pokok, "
    "IFNULL(b.ft_bunga, 0) AS ft_bunga, k3.tunggakan_hari AS due_days, NULL AS tanggal_temp1, NULL AS tanggal_temp2, "
    "k3.tgl_bayar AS last_payment, kr.kode_group1, kr.kode_group2, k3.kode_group3, IF(%1, kr.tgl_lunas, NULL) AS tgl_lunas, "
    "kr.kode_produk, kr.kode_integrasi, k3.kolek_bi, g1.deskripsi_group1 AS nm_group1, g2.deskripsi_group2 AS nm_group2, "
    "g3.deskripsi_group3 AS nm_group3 "
    "FROM {DbReport}.kpi_kode_group3 k3 "
    "JOIN {DbName}.kredit kr ON kr.no_rekening = k3.no_rekening "
    "LEFT JOIN {DbName}.nasabah ns ON ns.nasabah_id = kr.nasabah_id "
    "LEFT JOIN {DbName}.kre_kode_group1 g1 ON g1.kode_group1 = kr.kode_group1 "
    "LEFT JOIN {DbName}.kre_kode_group2 g2 ON g2.kode_group2 = kr.kode_group2 "
    "LEFT JOIN {DbName}.kre_kode_group3 g3 ON g3.kode_group3 = k3.kode_group3 "
    "LEFT JOIN {DbReport}.bucket_nol b ON b.no_rekening = k3.no_rekening AND b.bulan = k3.bulan AND b.tahun = k3.tahun "
    "LEFT JOIN (SELECT r.no_rekening, MIN(IF(r.kelas = 2, r.tgl_trans, NULL)) AS tgl_ang1, "
    "                  SUM(IF(r.kelas = 1, r.pokok, 0)) - SUM(IF(r.kelas = 3, r.pokok, 0)) AS baki_debet, "
    "                  SUM(IF(r.kelas = 3 AND r.tgl_trans >= :awal, r.pokok + r.bunga + r.denda - r.disc_denda + r.adm_lainnya "
    "                         + r.adm_lainnya1, 0)) AS dibayar_bulan_ini "
    "             FROM (SELECT x.no_rekening, x.tgl_trans, FLOOR(CAST(x.my_kode_trans AS UNSIGNED) / 100) AS kelas, x.pokok, x.bunga, "
    "                          x.denda, x.disc_denda, x.adm_lainnya, x.adm_lainnya1 "
    "                     FROM {DbName}.kretrans_berlaku x WHERE x.tgl_trans <= :akhir AND x.no_rekening IN "
    "                          (SELECT s.no_rekening FROM {DbReport}.kpi_kode_group3 s WHERE s.bulan = :bulan AND s.tahun = :tahun)) r "
    "            GROUP BY r.no_rekening) t ON t.no_rekening = k3.no_rekening "
    "LEFT JOIN (SELECT j.no_rekening, COUNT(*) AS ang_ke "
    "             FROM (SELECT x.no_rekening, x.tgl_trans, x.pokok + x.bunga AS angsuran, "
    "                          SUM(x.pokok + x.bunga) OVER (PARTITION BY x.no_rekening ORDER BY x.angsuran_ke) AS kumulatif "
    "                     FROM {DbName}.kretrans x WHERE x.my_kode_trans LIKE '2%' AND x.angsuran_ke > 0 AND x.no_rekening IN "
    "                          (SELECT s.no_rekening FROM {DbReport}.kpi_kode_group3 s WHERE s.bulan = :bulan AND s.tahun = :tahun)) j "
    "        LEFT JOIN (SELECT y.no_rekening, SUM(y.pokok + y.bunga) AS dibayar FROM {DbName}.kretrans_berlaku y "
    "                    WHERE y.my_kode_trans LIKE '3%' AND y.tgl_trans <= :akhir AND y.no_rekening IN "
    "                          (SELECT s.no_rekening FROM {DbReport}.kpi_kode_group3 s WHERE s.bulan = :bulan AND s.tahun = :tahun) "
    "                    GROUP BY y.no_rekening) p ON p.no_rekening = j.no_rekening "
    "            WHERE j.tgl_trans <= :akhir AND j.angsuran > 0 AND j.kumulatif > IFNULL(p.dibayar, 0) "
    "            GROUP BY j.no_rekening) ak ON ak.no_rekening = k3.no_rekening "
    "WHERE k3.bulan = :bulan AND k3.tahun = :tahun AND kr.verifikasi = 1 AND kr.tgl_realisasi <= :akhir "
    "  AND (kr.tgl_lunas >= :awal OR kr.tgl_lunas = '1899-12-30' OR kr.tgl_lunas IS NULL) "
    "  AND (:kantor = '*' OR kr.kode_kantor = :kantor) "
    "  AND (:kolektor = '' OR k3.kode_group3 = :kolektor) "
    "  AND (:kategori = '0' OR (:kategori = '1' AND k3.tunggakan_hari > 0 AND k3.tunggakan_hari <= 3) "
    "       OR (:kategori = '2' AND k3.tunggakan_hari > 3) OR (:kategori = '3' AND k3.tunggakan_hari <= 0)) ")
    .arg(QStringLiteral("(kr.tgl_lunas IS NOT NULL AND kr.tgl_lunas BETWEEN :awal AND :akhir AND kr.tgl_jatuh_tempo > kr.tgl_lunas)"));

ReportDeclaration make(int mode)
{
    ReportDeclaration d;
    ReportConfig& c = d.config;
    c.formName = QStringLiteral("fr_KPIKolektor");
    c.caption = QStringLiteral("Transaksi KPI Kolektor");
    c.outputs = Output::SharedPreview;
    // The preview belongs to the KPI screen, which is modal.
    c.previewModal = true;
    // The recap is the detail rows summed per collector.
    d.steps = {{QStringLiteral("main"),
                mode == 1 ? QStringLiteral("SELECT w.kode_group3, MAX(w.nm_group3) AS nm_group3, COUNT(*) AS jml_rekening, "
                                           "SUM(w.baki_debet) AS baki_debet, SUM(w.tunggakan_pokok) AS tunggakan_pokok, "
                                           "SUM(w.angsuran_pokok) AS angsuran_pokok, SUM(w.jumlah_tagihan) AS jumlah_tagihan, "
                                           "SUM(w.realisasi_pokok) AS realisasi_pokok, SUM(w.total_pelunasan) AS total_pelunasan, "
                                           "IF(SUM(w.jumlah_tagihan) = 0, 0, "
                                           "ROUND(100 * SUM(w.realisasi_pokok) / SUM(w.jumlah_tagihan), 2)) AS cr "
                                           "FROM (") + kRows + QStringLiteral(") w GROUP BY w.kode_group3 ORDER BY w.kode_group3")
                          : kRows + QStringLiteral("ORDER BY kode_group3, kolek_bi, ang_ke, no_rekening")}};
    d.title = QStringLiteral("{given:judul}");
    d.period = QStringLiteral("{given:periode}");
    d.parameters = {{QStringLiteral("cTglIndo"), QStringLiteral("{today}")}};
    d.templateFile = mode == 1 ? QStringLiteral("RptLapCollectionRatioRekap.zrpt") : QStringLiteral("RptLapCollectionRatio.zrpt");
    d.dataset = QStringLiteral("RvLapCR");
    return d;
}

}  // namespace

const ReportDeclaration& CollectionRatioPrint(int mode)
{
    static const ReportDeclaration recap = make(1);
    static const ReportDeclaration detail = make(2);
    return mode == 1 ? recap : detail;
}
