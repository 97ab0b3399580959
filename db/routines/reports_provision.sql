-- The figures the loan-loss provision and NPL reports ask of the server for
-- one loan at a date, over the loan transactions that stand
-- (kretrans_berlaku): a payment cancelled since the date paid nothing.

DELIMITER $$

-- Arrears frequencies: the instalments due up to the date whose principal
-- (interest) the payments up to the date leave unpaid, as get_ft_tunggakan
-- counts them. The reports print them under "FT Tunggakan" beside the
-- months past maturity.
CREATE OR REPLACE FUNCTION ${DbName}.get_tunggakan_pokok(p_rek VARCHAR(25), p_tgl DATE) RETURNS INT
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.get_ft_tunggakan(p_rek, p_tgl, 'P')$$

CREATE OR REPLACE FUNCTION ${DbName}.get_tunggakan_bunga(p_rek VARCHAR(25), p_tgl DATE) RETURNS INT
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.get_ft_tunggakan(p_rek, p_tgl, 'B')$$

-- The custody state of a collateral item: the state of the latest document
-- package holding a document of the item ("MASUK", "KELUAR", "PINJAM" when
-- its papers are lent out, ...); empty when no package holds it.
CREATE OR REPLACE FUNCTION ${DbName}.get_status_jaminan(p_agunan_id VARCHAR(20)) RETURNS VARCHAR(10)
NOT DETERMINISTIC READS SQL DATA
RETURN IFNULL((SELECT TRIM(h.`status`)
                 FROM ${DbName}.jaminan_dokument d
                 JOIN ${DbName}.jaminan_header h ON h.no_reff = d.no_reff
                WHERE d.agunan_id = p_agunan_id AND d.agunan_id <> ''
                ORDER BY h.id DESC LIMIT 1), '')$$

-- Days in arrears of a loan on a date (the oldest instalment the payments
-- leave unpaid), as the NPL report prints them.
CREATE OR REPLACE FUNCTION ${DbName}.get_tunggakan_hari_kredit(p_rek VARCHAR(25), p_tgl DATE) RETURNS INT
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.get_tunggakan_hari(p_rek, p_tgl)$$

-- The account a report hands to vzent_kredit_rekening (@pv_no_rekening).
CREATE OR REPLACE FUNCTION ${DbName}.pv_no_rekening() RETURNS VARCHAR(25)
NOT DETERMINISTIC NO SQL
RETURN @pv_no_rekening$$

DELIMITER ;

-- The loans running at @pv_tgl_akhir (verified, disbursed by the date, not
-- paid off by it), one row each with the loan columns the NPL report reads.
CREATE OR REPLACE VIEW ${DbName}.vzent_kredit AS
SELECT kr.no_rekening, kr.nasabah_id, kr.kode_kantor, kr.kode_unit, kr.kode_produk,
       kr.kode_group1, kr.kode_group2, kr.kode_group3, kr.kode_group4, kr.kode_group5, kr.kode_group6, kr.kode_group7,
       kr.rekomendasi_ca, kr.jml_rekomendasi, kr.keterangan_ca, kr.kode_asuransi, kr.kode_integrasi,
       kr.tgl_realisasi, kr.jml_angsuran, kr.tgl_jatuh_tempo, kr.type_kredit, kr.suku_bunga AS suku_bunga_per_tahun,
       kr.jml_pinjaman, kr.agunan_id1, kr.agunan_id2, kr.agunan_id3, kr.agunan_id4, kr.agunan_id5,
       kr.nilai_taksasi_agunan, kr.tgl_lunas, kr.ikatan_agunan, kr.tgl_fid
  FROM (SELECT ${DbName}.pv_tgl_akhir() AS tgl) p
  JOIN ${DbName}.kredit kr
    ON kr.verifikasi = 1 AND kr.tgl_realisasi <= p.tgl
   AND (kr.tgl_lunas IS NULL OR kr.tgl_lunas = '1899-12-30' OR kr.tgl_lunas > p.tgl);

-- One loan's customer and figures at @pv_tgl_akhir (the account in
-- @pv_no_rekening): outstanding (disbursed 100 less paid 300 principal),
-- arrears (billed 200 less paid 300, principal, interest and both; may be
-- negative when payments run ahead), and the instalments not yet billed.
CREATE OR REPLACE VIEW ${DbName}.vzent_kredit_rekening AS
SELECT kr.no_rekening, IFNULL(ns.nasabah_id, '') AS nasabah_id, IFNULL(ns.nama_nasabah, '') AS nama_nasabah,
       IFNULL(ns.alamat, '') AS alamat, IFNULL(ns.kecamatan, '') AS kecamatan, IFNULL(ns.kota_kab, '') AS kota_kab,
       IFNULL(dt.deskripsi_kode_dati, '') AS kota,
       COALESCE(f.baki_debet, 0) AS baki_debet, COALESCE(f.jumlah_pokok, 0) AS jumlah_pokok,
       COALESCE(f.jumlah_bunga, 0) AS jumlah_bunga, COALESCE(f.jumlah_pokok + f.jumlah_bunga, 0) AS jumlah_tunggakan,
       GREATEST(kr.jml_angsuran - COALESCE(f.tagihan, 0), 0) AS sisa_bulan
  FROM (SELECT ${DbName}.pv_no_rekening() AS rek, ${DbName}.pv_tgl_akhir() AS tgl) p
  JOIN ${DbName}.kredit kr ON kr.no_rekening = p.rek
  LEFT JOIN ${DbName}.nasabah ns ON ns.nasabah_id = kr.nasabah_id
  LEFT JOIN ${DbName}.css_kode_dati dt ON dt.kode_dati = ns.kota_kab
  LEFT JOIN (SELECT kt.no_rekening,
                    SUM(IF(kt.my_kode_trans = '100', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans = '300', kt.pokok, 0)) AS baki_debet,
                    SUM(IF(kt.my_kode_trans = '200', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans = '300', kt.pokok, 0)) AS jumlah_pokok,
                    SUM(IF(kt.my_kode_trans = '200', kt.bunga, 0)) - SUM(IF(kt.my_kode_trans = '300', kt.bunga, 0)) AS jumlah_bunga,
                    SUM(IF(kt.my_kode_trans LIKE '2%' AND kt.angsuran_ke > 0, 1, 0)) AS tagihan
               FROM (SELECT ${DbName}.pv_no_rekening() AS rek, ${DbName}.pv_tgl_akhir() AS tgl) q
               JOIN ${DbName}.kretrans_berlaku kt ON kt.no_rekening = q.rek AND kt.tgl_trans <= q.tgl
              GROUP BY kt.no_rekening) f ON f.no_rekening = kr.no_rekening;

-- The NPL report's lines at @pv_per_tgl (= @pv_tgl_akhir), all loans at once:
-- the loans of vzent_kredit with a positive outstanding, their figures as
-- vzent_kredit_rekening gives them, the correspondence address, and the
-- arrears, class and collateral functions the loan-by-loan gathering calls.
-- A loan of type 300 takes its period, term, rate, amount and arrears from
-- get_ptab. kolek_bi is the regulator's class (get_kolek_bi).
CREATE OR REPLACE VIEW ${DbName}.view_report_npl AS
SELECT x.*,
       CASE WHEN x.pt IS NULL THEN x.tgl_realisasi_kredit ELSE CAST(${DbName}.ptab_item(x.pt, 2) AS DATE) END AS tgl_realisasi,
       CASE WHEN x.pt IS NULL THEN x.tgl_jatuh_tempo0 ELSE CAST(${DbName}.ptab_item(x.pt, 4) AS DATE) END AS tgl_jatuh_tempo,
       CASE WHEN x.pt IS NULL THEN x.jml_angsuran_kredit ELSE CAST(${DbName}.ptab_item(x.pt, 3) AS SIGNED) END AS jml_angsuran,
       CASE WHEN x.pt IS NULL THEN x.suku_bunga0 ELSE CAST(${DbName}.ptab_item(x.pt, 6) AS DECIMAL(7,4)) END AS suku_bunga_per_tahun,
       CASE WHEN x.pt IS NULL THEN x.jml_pinjaman0 ELSE CAST(${DbName}.ptab_item(x.pt, 14) AS DECIMAL(18,2)) END AS jml_pinjaman,
       CASE WHEN x.pt IS NULL THEN GREATEST(x.pokok0, 0)
            ELSE GREATEST(CAST(${DbName}.ptab_item(x.pt, 7) AS DECIMAL(20,2)) - CAST(${DbName}.ptab_item(x.pt, 8) AS DECIMAL(20,2)), 0)
       END AS jumlah_pokok,
       CASE WHEN x.pt IS NULL THEN GREATEST(x.bunga0, 0)
            ELSE GREATEST(CAST(${DbName}.ptab_item(x.pt, 9) AS DECIMAL(20,2)) - CAST(${DbName}.ptab_item(x.pt, 10) AS DECIMAL(20,2)), 0)
       END AS jumlah_bunga,
       CASE WHEN x.pt IS NULL THEN GREATEST(x.tunggakan0, 0) ELSE CAST(${DbName}.ptab_item(x.pt, 12) AS DECIMAL(20,2)) END
         AS jumlah_tunggakan
  FROM (
SELECT kr.no_rekening, IFNULL(ns.nasabah_id, '') AS nasabah_id, kr.kode_kantor, kr.kode_unit, kr.kode_produk,
       kr.kode_group1, kr.kode_group2, kr.kode_group3, kr.kode_group4, kr.kode_group5, kr.kode_group6, kr.kode_group7,
       kr.rekomendasi_ca, kr.jml_rekomendasi, kr.keterangan_ca, kr.kode_asuransi, kr.kode_integrasi,
       IFNULL(ns.alamat, '') AS alamat, IFNULL(ns.kecamatan, '') AS kecamatan, IFNULL(ns.kota_kab, '') AS kota_kab,
       IFNULL(dt.deskripsi_kode_dati, '') AS kota,
       IFNULL(CONCAT(na.surat_alamat, ' RT.', na.surat_rt, ' RW.', na.surat_rw, ' ', na.surat_desa), '') AS domisili_alamat,
       IFNULL(na.surat_kecamatan, '') AS domisili_kecamatan, IFNULL(na.surat_kota_kab, '') AS domisili_kota_kab,
       IFNULL(UPPER(REPLACE(REPLACE(dd.deskripsi_kode_dati, 'Kab.', 'Kabupaten'), 'Kota', 'Kotamadya')), '') AS domisili_kota,
       IFNULL(ns.nama_nasabah, '') AS nama_nasabah, kr.tgl_realisasi AS tgl_realisasi_kredit, kr.jml_angsuran AS jml_angsuran_kredit,
       kr.tgl_jatuh_tempo AS tgl_jatuh_tempo0, kr.type_kredit, kr.suku_bunga_per_tahun AS suku_bunga0,
       kr.jml_pinjaman AS jml_pinjaman0, kr.agunan_id1, kr.agunan_id2, kr.agunan_id3, kr.agunan_id4, kr.agunan_id5,
       f.baki_debet, f.jumlah_pokok AS pokok0, f.jumlah_bunga AS bunga0, f.jumlah_pokok + f.jumlah_bunga AS tunggakan0,
       (SELECT MAX(l.tgl_trans) FROM ${DbName}.kretrans_berlaku l
         WHERE l.no_rekening = kr.no_rekening AND l.my_kode_trans = '300' AND l.tgl_trans <= p.tgl) AS last_payment,
       ${DbName}.get_jaminan_rekening(kr.no_rekening) AS jaminan, kr.nilai_taksasi_agunan,
       IFNULL(kr.tgl_lunas, CAST('1899-12-30' AS DATE)) AS tgl_lunas,
       IFNULL((SELECT j.keterangan FROM ${DbName}.janji_bayar j WHERE j.no_rekening = kr.no_rekening
                ORDER BY j.tgl DESC LIMIT 1), '') AS janji_bayar,
       ${DbName}.get_tunggakan(kr.no_rekening, p.tgl) AS ft_angsuran,
       ${DbName}.get_tunggakan_hari_kredit(kr.no_rekening, p.tgl) AS tunggakan_hari,
       ${DbName}.get_tunggakan_pokok(kr.no_rekening, p.tgl) AS ft_pokok,
       ${DbName}.get_tunggakan_bunga(kr.no_rekening, p.tgl) AS ft_bunga,
       ${DbName}.get_kolek_bi(kr.no_rekening, p.tgl) AS kolek_bi,
       IFNULL(g1.deskripsi_group1, '') AS nm_group1, IFNULL(g2.deskripsi_group2, '') AS nm_group2,
       IFNULL(g3.deskripsi_group3, '') AS nm_group3, IFNULL(g4.deskripsi_group4, '') AS nm_group4,
       IFNULL(g5.deskripsi_group5, '') AS nm_group5, IFNULL(g6.deskripsi_group6, '') AS nm_group6,
       IFNULL(g7.deskripsi_group7, '') AS nm_group7,
       kr.ikatan_agunan, IFNULL(ih.deskripsi_ikatan_hukum, '') AS deskripsi_ikatan_hukum,
       NULL AS slik_kode_sektor_ekonomi, NULL AS slik_nama_sektor_ekonomi,
       GREATEST(kr.jml_angsuran - f.tagihan, 0) AS sisa_bulan_angsuran, kr.tgl_fid,
       IF(kr.type_kredit = '300', NULLIF(${DbName}.get_ptab(kr.no_rekening, p.tgl), ''), NULL) AS pt
  FROM (SELECT ${DbName}.pv_tgl_akhir() AS tgl) p
  JOIN ${DbName}.vzent_kredit kr
  JOIN (SELECT kt.no_rekening,
               SUM(IF(kt.my_kode_trans = '100', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans = '300', kt.pokok, 0)) AS baki_debet,
               SUM(IF(kt.my_kode_trans = '200', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans = '300', kt.pokok, 0)) AS jumlah_pokok,
               SUM(IF(kt.my_kode_trans = '200', kt.bunga, 0)) - SUM(IF(kt.my_kode_trans = '300', kt.bunga, 0)) AS jumlah_bunga,
               SUM(IF(kt.my_kode_trans LIKE '2%' AND kt.angsuran_ke > 0, 1, 0)) AS tagihan
          FROM (SELECT ${DbName}.pv_tgl_akhir() AS tgl) q
          JOIN ${DbName}.kretrans_berlaku kt ON kt.tgl_trans <= q.tgl
         GROUP BY kt.no_rekening) f ON f.no_rekening = kr.no_rekening AND f.baki_debet > 0
  LEFT JOIN ${DbName}.nasabah ns ON ns.nasabah_id = kr.nasabah_id
  LEFT JOIN ${DbName}.css_kode_dati dt ON dt.kode_dati = ns.kota_kab
  LEFT JOIN ${DbName}.nasabah_alamat na ON na.nasabah_id = ns.nasabah_id
  LEFT JOIN ${DbName}.css_kode_dati dd ON dd.kode_dati = na.surat_kota_kab
  LEFT JOIN ${DbName}.kre_kode_group1 g1 ON g1.kode_group1 = kr.kode_group1
  LEFT JOIN ${DbName}.kre_kode_group2 g2 ON g2.kode_group2 = kr.kode_group2
  LEFT JOIN ${DbName}.kre_kode_group3 g3 ON g3.kode_group3 = kr.kode_group3
  LEFT JOIN ${DbName}.kre_kode_group4 g4 ON g4.kode_group4 = kr.kode_group4
  LEFT JOIN ${DbName}.kre_kode_group5 g5 ON g5.kode_group5 = kr.kode_group5
  LEFT JOIN ${DbName}.kre_kode_group6 g6 ON g6.kode_group6 = kr.kode_group6
  LEFT JOIN ${DbName}.kre_kode_group7 g7 ON g7.kode_group7 = kr.kode_group7
  LEFT JOIN ${DbName}.kre_kode_ikatan_hukum_agunan ih ON ih.kode_ikatan_hukum = kr.ikatan_agunan
) x;
