-- The PD/LGD provision listing's source and the end-of-day PPKA figure.
-- Both read the daily loan snapshot kre_nominatif, whose provision, PD,
-- LGD and allowance columns the impairment assessment writes outside the
-- program (schema/zz_reports_loan_ppapdb.sql).

DELIMITER $$

-- One row per loan and snapshot date (tgl_laporan): the snapshot's figures
-- of the date beside the loan's master data, its customer, product, codes
-- and office. A caller filters by tgl_laporan (the snapshot's key leads with
-- the account, its second key with the date and office) and baki_debet.
-- The promise to pay is the latest one made by the snapshot date.
CREATE OR REPLACE VIEW ${DbName}.view_kre_nominatif_new AS
SELECT
  n.tgl_laporan,
  CAST(n.kode_kantor AS CHAR(4)) AS kode_kantor,
  CAST(n.no_rekening AS CHAR(25)) AS no_rekening,
  CAST(n.nasabah_id AS CHAR(20)) AS nasabah_id,
  CAST(k.kode_group1 AS CHAR(5)) AS kode_group1,
  CAST(k.kode_group2 AS CHAR(5)) AS kode_group2,
  CAST(n.kode_group3 AS CHAR(5)) AS kode_group3,
  CAST(n.kode_group4 AS CHAR(5)) AS kode_group4,
  CAST(k.kode_group5 AS CHAR(50)) AS kode_group5,
  CAST(k.kode_asuransi AS CHAR(3)) AS kode_asuransi,
  CAST(k.kode_integrasi AS CHAR(5)) AS kode_integrasi,
  CAST(n.kode_produk AS CHAR(5)) AS kode_produk,
  CAST(IF(n.alamat <> '', n.alamat, IFNULL(ns.alamat, '')) AS CHAR(350)) AS alamat,
  CAST(IFNULL(ns.nama_nasabah, '') AS CHAR(100)) AS nama_nasabah,
  n.TGL_REALISASI AS tgl_realisasi,
  CAST(k.jml_angsuran AS SIGNED) AS jml_angsuran,
  n.TGL_JATUH_TEMPO AS tgl_jatuh_tempo,
  CAST(k.type_kredit AS CHAR(3)) AS type_kredit,
  CAST(k.suku_bunga AS DECIMAL(7,4)) AS suku_bunga_per_tahun,
  CAST(k.jml_pinjaman AS DECIMAL(18,2)) AS jml_plafond,
  CAST(n.JML_PINJAMAN AS DECIMAL(18,2)) AS jml_pinjaman,
  CAST(n.saldo_provisi AS DECIMAL(18,2)) AS saldo_provisi,
  CAST(n.saldo_adm AS DECIMAL(18,2)) AS saldo_adm,
  CAST(n.saldo_biaya AS DECIMAL(18,2)) AS saldo_biaya,
  CAST(n.baki_debet AS DECIMAL(18,2)) AS baki_debet,
  CAST(n.jumlah_angsuran_pokok AS DECIMAL(18,2)) AS jumlah_angsuran_pokok,
  CAST(n.jumlah_angsuran_bunga AS DECIMAL(18,2)) AS jumlah_angsuran_bunga,
  CAST(n.jumlah_angsuran AS DECIMAL(18,2)) AS jumlah_angsuran,
  CAST(n.jumlah_tunggakan_pokok AS DECIMAL(18,2)) AS jumlah_tunggakan_pokok,
  CAST(n.jumlah_tunggakan_bunga AS DECIMAL(18,2)) AS jumlah_tunggakan_bunga,
  CAST(n.jumlah_tunggakan AS DECIMAL(18,2)) AS jumlah_tunggakan,
  n.last_payment,
  CAST(n.tgl_macet_terakhir AS CHAR(20)) AS tgl_macet_terakhir,
  CAST(n.jenis_agunan AS CHAR(10)) AS jenis_agunan,
  CAST(IFNULL(ja.deskripsi_jenis_agunan, '') AS CHAR(30)) AS deskripsi_jenis_agunan,
  CAST(n.ikatan_agunan AS CHAR(1)) AS ikatan_agunan,
  n.persen_ikatan_agunan,
  CAST(n.jml_diperhitungkan AS DECIMAL(18,2)) AS jml_diperhitungkan,
  CAST(IFNULL(ih.deskripsi_ikatan_hukum, '') AS CHAR(30)) AS deskripsi_ikatan_hukum,
  n.deskripsi_agunan,
  CAST(n.NILAI_TAKSASI_AGUNAN AS DECIMAL(18,2)) AS nilai_taksasi_agunan,
  CAST(n.nilai_njop_agunan AS DECIMAL(18,2)) AS nilai_njop_agunan,
  CAST(n.nilai_apht_agunan AS DECIMAL(18,2)) AS nilai_apht_agunan,
  CAST(n.nilai_harga_pasar AS DECIMAL(18,2)) AS nilai_harga_pasar,
  n.persen_ppapwd,
  CAST(n.jml_ppapdb AS DECIMAL(18,2)) AS jml_ppapdb,
  k.tgl_lunas,
  CAST((SELECT jb.keterangan FROM ${DbName}.janji_bayar jb
         WHERE jb.no_rekening = n.no_rekening AND jb.tgl <= n.tgl_laporan
         ORDER BY jb.tgl DESC LIMIT 1) AS CHAR(200)) AS janji_bayar,
  n.ft_hari_pokok,
  n.ft_hari_bunga,
  n.ft_jt,
  CAST(n.kolek_bi AS CHAR(30)) AS kolek_bi,
  CAST(IFNULL(g1.deskripsi_group1, '') AS CHAR(100)) AS deskripsi_group1,
  CAST(IFNULL(g2.deskripsi_group2, '') AS CHAR(100)) AS deskripsi_group2,
  CAST(IFNULL(g3.deskripsi_group3, '') AS CHAR(100)) AS deskripsi_group3,
  CAST(IFNULL(g4.deskripsi_group4, '') AS CHAR(100)) AS deskripsi_group4,
  CAST(IFNULL(g5.deskripsi_group5, '') AS CHAR(100)) AS deskripsi_group5,
  CAST(IFNULL(p.deskripsi_produk, '') AS CHAR(50)) AS deskripsi_produk,
  CAST(IFNULL(akk.nama_area_kerja, '') AS CHAR(100)) AS nama_kantor,
  CAST(n.ft_hari AS SIGNED) AS ft_hari,
  n.pd,
  n.lgd,
  CAST(n.ckpn AS DECIMAL(18,2)) AS ckpn
FROM ${DbName}.kre_nominatif n
JOIN ${DbName}.kredit k ON k.no_rekening = n.no_rekening
LEFT JOIN ${DbName}.nasabah ns ON ns.nasabah_id = n.nasabah_id
LEFT JOIN ${DbName}.kre_produk p ON p.kode_produk = n.kode_produk
LEFT JOIN ${DbName}.kre_kode_group1 g1 ON g1.kode_group1 = k.kode_group1
LEFT JOIN ${DbName}.kre_kode_group2 g2 ON g2.kode_group2 = k.kode_group2
LEFT JOIN ${DbName}.kre_kode_group3 g3 ON g3.kode_group3 = n.kode_group3
LEFT JOIN ${DbName}.kre_kode_group4 g4 ON g4.kode_group4 = n.kode_group4
LEFT JOIN ${DbName}.kre_kode_group5 g5 ON g5.kode_group5 = k.kode_group5
LEFT JOIN ${DbName}.kre_kode_jenis_agunan ja ON ja.kode_jenis_agunan = n.jenis_agunan
LEFT JOIN ${DbName}.kre_kode_ikatan_hukum_agunan ih ON ih.kode_ikatan_hukum = n.ikatan_agunan
LEFT JOIN ${DbName}.app_kode_kantor akk ON akk.kode_kantor = n.kode_kantor$$

-- The PPKA figure of the end-of-day check: the provision (jml_ppapdb) of the
-- loans with an outstanding balance in the snapshot of the date, over the
-- offices of the branch ("*": every office) -- the branch total of the PD/LGD
-- provision listing.
CREATE OR REPLACE FUNCTION ${DbName}.PPAPDBGetSaldoNominatif(p_cabang VARCHAR(10), p_tgl DATE, p_flag INT)
RETURNS DECIMAL(22,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(n.jml_ppapdb), 0)
          FROM ${DbName}.kre_nominatif n
         WHERE n.tgl_laporan = p_tgl AND n.baki_debet > 0
           AND (p_cabang = '*' OR n.kode_kantor IN
                 (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = p_cabang)))$$

DELIMITER ;
