-- What the collateral and disbursement reports ask of the server.

DELIMITER $$

-- The customer of a lent document package: while the package is out the
-- header names the borrower, so the customer is the name its "MASUK"
-- (deposit) history row kept; the latest such row when it came in twice.
CREATE OR REPLACE FUNCTION ${DbName}.get_nama_nasabah_jaminan_pinjam(p_no_reff VARCHAR(30)) RETURNS VARCHAR(100)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT ji.nama FROM ${DbName}.jaminan_history ji
         WHERE ji.no_reff = p_no_reff AND ji.`status` = 'MASUK'
         ORDER BY ji.tgl DESC, ji.id DESC LIMIT 1)$$

-- The date of a loan's latest payment (transaction 300) that stands, on or
-- before the date; NULL when it has none. A cancelled payment and its
-- mirror (a code-300 row dated the cancellation day) are no payment.
CREATE OR REPLACE FUNCTION ${DbName}.get_last_payment(p_rek VARCHAR(25), p_tgl DATE) RETURNS DATE
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT MAX(kt.tgl_trans) FROM ${DbName}.kretrans_berlaku kt
         WHERE kt.no_rekening = p_rek AND kt.my_kode_trans = '300' AND kt.tgl_trans <= p_tgl)$$

-- A loan's instalment: principal and interest of its first billed
-- instalment (0 before the schedule is billed).
CREATE OR REPLACE FUNCTION ${DbName}.get_ang_1(p_rek VARCHAR(25)) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN IFNULL((SELECT kt.pokok + kt.bunga FROM ${DbName}.kretrans kt
                WHERE kt.no_rekening = p_rek AND kt.my_kode_trans LIKE '2%' AND kt.angsuran_ke = 1
                ORDER BY kt.tgl_trans, kt.kretrans_id LIMIT 1), 0)$$

-- The value a loan's collateral is bound for: the loan's value column that
-- its legal binding names (nilai_acuan; blank or unknown: the appraised
-- value), 0 for an unknown loan.
CREATE OR REPLACE FUNCTION ${DbName}.get_nilai_ikatan_hukum(p_rek VARCHAR(25)) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN IFNULL((SELECT CASE TRIM(IFNULL(ik.nilai_acuan, ''))
                        WHEN 'harga_pasar' THEN kr.harga_pasar
                        WHEN 'nilai_njop_agunan' THEN kr.nilai_njop_agunan
                        WHEN 'nilai_apht_agunan' THEN kr.nilai_apht_agunan
                        ELSE kr.nilai_taksasi_agunan END
                 FROM ${DbName}.kredit kr
                 LEFT JOIN ${DbName}.kre_kode_ikatan_hukum_agunan ik ON ik.kode_ikatan_hukum = kr.ikatan_agunan
                WHERE kr.no_rekening = p_rek), 0)$$

DELIMITER ;
-- The loan disbursements of a period, one row per disbursement transaction
-- (kretrans, family 1xx) dated from @pv_tgl_awal to @pv_tgl_akhir (read
-- through pv_tgl_awal() and pv_tgl_akhir(): a view cannot name a variable).
-- A loan disbursed in several transactions carries its fees and deductions
-- only on the row dated on its disbursement date; a later row is principal
-- only. The address is the customer's legal one: the address record of the
-- kind alamat_legal names (KTP, SURAT, KANTOR, else the other address) with
-- its RT and RW, or the customer record without one, then the village,
-- district, postcode and regency ("Kab." written out, "Kota" as
-- "Kotamadya"), cut to 250 characters. kode_group1 is there to filter on.
-- The columns from nama_area_kerja on serve the general disbursement report;
-- jml_realisasi_ro is the row's principal when its loan is a repeat order
-- (status "REPEAT ORDER" naming the earlier loan), else 0; jam is the time
-- the disbursement save wrote on its row.
CREATE OR REPLACE VIEW ${DbName}.vzent_kredit_realisasi AS
SELECT kt.kretrans_id,
       kt.no_rekening,
       LEFT(ns.nama_nasabah, 100) AS nama_nasabah,
       kr.kode_produk,
       LEFT(kp.deskripsi_produk, 50) AS deskripsi_produk,
       kr.jml_angsuran,
       kr.suku_bunga AS suku_bunga_per_tahun,
       kr.kode_kantor,
       kr.kode_unit,
       LEFT(CONCAT(CASE WHEN na.nasabah_id IS NULL THEN ns.alamat WHEN ns.alamat_legal = 'KTP' THEN CONCAT(na.ktp_alamat, ' RT.', na.ktp_rt, ' RW.', na.ktp_rw) WHEN ns.alamat_legal = 'SURAT' THEN CONCAT(na.surat_alamat, ' RT.', na.surat_rt, ' RW.', na.surat_rw) WHEN ns.alamat_legal = 'KANTOR' THEN CONCAT(na.kerja_alamat, ' RT.', na.kerja_rt, ' RW.', na.kerja_rw) ELSE CONCAT(na.lain_alamat, ' RT.', na.lain_rt, ' RW.', na.lain_rw) END, ', KEL.', CASE WHEN na.nasabah_id IS NULL THEN ns.desa WHEN ns.alamat_legal = 'KTP' THEN na.ktp_desa WHEN ns.alamat_legal = 'SURAT' THEN na.surat_desa WHEN ns.alamat_legal = 'KANTOR' THEN na.kerja_desa ELSE na.lain_desa END, ', KEC.', CASE WHEN na.nasabah_id IS NULL THEN ns.kecamatan WHEN ns.alamat_legal = 'KTP' THEN na.ktp_kecamatan WHEN ns.alamat_legal = 'SURAT' THEN na.surat_kecamatan WHEN ns.alamat_legal = 'KANTOR' THEN na.kerja_kecamatan ELSE na.lain_kecamatan END, ', ', CASE WHEN na.nasabah_id IS NULL THEN ns.kodepos WHEN ns.alamat_legal = 'KTP' THEN na.ktp_kodepos WHEN ns.alamat_legal = 'SURAT' THEN na.surat_kodepos WHEN ns.alamat_legal = 'KANTOR' THEN na.kerja_kodepos ELSE na.lain_kode_pos END, ', ', REPLACE(REPLACE(IFNULL(dt.deskripsi_kode_dati, ''), 'Kab.', 'Kabupaten'), 'Kota', 'Kotamadya')), 250) AS alamat,
       kt.tgl_trans,
       kt.my_kode_trans AS kode_trans,
       kt.kuitansi,
       kt.kode_kantor AS kode_kantor_user,
       kt.pokok AS realisasi_pokok,
       IF(kt.tgl_trans = kr.tgl_realisasi, kt.provisi, 0) AS realisasi_provisi,
       IF(kt.tgl_trans = kr.tgl_realisasi, kt.materai, 0) AS realisasi_materai,
       IF(kt.tgl_trans = kr.tgl_realisasi, kt.premi, 0) AS realisasi_premi,
       IF(kt.tgl_trans = kr.tgl_realisasi, kt.notariel, 0) AS realisasi_notariel,
       IF(kt.tgl_trans = kr.tgl_realisasi, kt.adm_lainnya, 0) AS realisasi_adm_lainnya,
       IF(kt.tgl_trans = kr.tgl_realisasi, kt.tabungan, 0) AS realisasi_tabungan,
       IF(kt.tgl_trans = kr.tgl_realisasi, kt.biaya_transaksi, 0) AS realisasi_biaya,
       kt.tob AS tunai_or_ob,
       IF(kt.tgl_trans = kr.tgl_realisasi, kt.potongan1, 0) AS realisasi_potongan1,
       IF(kt.tgl_trans = kr.tgl_realisasi, kt.potongan2, 0) AS realisasi_potongan2,
       IF(kt.tgl_trans = kr.tgl_realisasi, kt.potongan3, 0) AS realisasi_potongan3,
       IF(kt.tgl_trans = kr.tgl_realisasi, kt.potongan4, 0) AS realisasi_potongan4,
       IF(kt.tgl_trans = kr.tgl_realisasi, kt.potongan5, 0) AS realisasi_potongan5,
       IF(kt.tgl_trans = kr.tgl_realisasi, kt.potongan6, 0) AS realisasi_potongan6,
       IF(kt.tgl_trans = kr.tgl_realisasi, kt.potongan7, 0) AS realisasi_potongan7,
       IF(kt.tgl_trans = kr.tgl_realisasi, kt.potongan8, 0) AS realisasi_potongan8,
       IF(kt.tgl_trans = kr.tgl_realisasi, kt.potongan9, 0) AS realisasi_potongan9,
       IF(kt.tgl_trans = kr.tgl_realisasi, kt.potongan10, 0) AS realisasi_potongan10,
       IF(kt.tgl_trans = kr.tgl_realisasi, kt.potongan11, 0) AS realisasi_potongan11,
       IF(kt.tgl_trans = kr.tgl_realisasi, kt.potongan12, 0) AS realisasi_potongan12,
       kr.kode_group2,
       g2.deskripsi_group2,
       kr.kode_group4,
       g4.deskripsi_group4,
       kr.kode_group5,
       g5.deskripsi_group5,
       kr.kode_group6,
       g6.deskripsi_group6,
       g5.jenis_mitra,
       kr.kode_group1,
       ak.nama_area_kerja,
       kr.kode_so,
       so.nama_so,
       kr.kode_asuransi,
       asr.deskripsi_asuransi AS nm_asuransi,
       kr.nilai_asuransi AS NILAI_ASURANSI,
       kr.kode_asuransi_jiwa,
       asj.deskripsi_asuransi AS nm_asuransi_jiwa,
       kr.nilai_asuransi_jiwa AS NILAI_ASURANSI_jiwa,
       kr.no_rekening_old,
       kr.application_id,
       CAST(IF(kr.status_kredit = 'REPEAT ORDER' AND kr.no_rekening_old <> '', kt.pokok, 0) AS DECIMAL(18,2)) AS jml_realisasi_ro,
       kt.jam,
       kr.tgl_realisasi,
       kr.tgl_jatuh_tempo
  -- The period read once, in a one-row table, and the disbursement family
  -- by its code's first digit as well: the rows are then found by the key
  -- on code and date (compared with the functions and the code's hundreds
  -- alone, every transaction of the bank was read).
  FROM (SELECT ${DbName}.pv_tgl_awal() AS awal, ${DbName}.pv_tgl_akhir() AS akhir) p
  JOIN ${DbName}.kretrans_berlaku kt ON kt.my_kode_trans LIKE '1%' AND kt.tgl_trans BETWEEN p.awal AND p.akhir
  JOIN ${DbName}.kredit kr ON kr.no_rekening = kt.no_rekening
  LEFT JOIN ${DbName}.nasabah ns ON ns.nasabah_id = kr.nasabah_id
  LEFT JOIN ${DbName}.nasabah_alamat na ON na.nasabah_id = kr.nasabah_id
  LEFT JOIN ${DbName}.css_kode_dati dt ON dt.kode_dati = CASE WHEN na.nasabah_id IS NULL THEN ns.kota_kab WHEN ns.alamat_legal = 'KTP' THEN na.ktp_kota_kab WHEN ns.alamat_legal = 'SURAT' THEN na.surat_kota_kab WHEN ns.alamat_legal = 'KANTOR' THEN na.kerja_kota_kab ELSE na.lain_kota_kab END
  LEFT JOIN ${DbName}.kre_produk kp ON kp.kode_produk = kr.kode_produk
  LEFT JOIN ${DbName}.app_kode_kantor ak ON ak.kode_kantor = kr.kode_kantor
  LEFT JOIN ${DbName}.kre_kode_group2 g2 ON g2.kode_group2 = kr.kode_group2
  LEFT JOIN ${DbName}.kre_kode_group4 g4 ON g4.kode_group4 = kr.kode_group4
  LEFT JOIN ${DbName}.kre_kode_group5 g5 ON g5.kode_group5 = kr.kode_group5
  LEFT JOIN ${DbName}.kre_kode_group6 g6 ON g6.kode_group6 = kr.kode_group6
  LEFT JOIN ${DbName}.kre_kode_so so ON so.nik = kr.kode_so
  LEFT JOIN ${DbName}.kre_kode_asuransi asr ON asr.kode_asuransi = kr.kode_asuransi
  LEFT JOIN ${DbName}.kre_kode_asuransi asj ON asj.kode_asuransi = kr.kode_asuransi_jiwa
 WHERE FLOOR(kt.my_kode_trans / 100) = 1;
