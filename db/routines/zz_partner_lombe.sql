DELIMITER $$

-- The office handed over by the session that reads a view (@pv_kode_kantor):
-- a view may not name a user variable.
CREATE OR REPLACE FUNCTION ${DbName}.pv_kode_kantor() RETURNS VARCHAR(10)
NOT DETERMINISTIC NO SQL
RETURN @pv_kode_kantor$$

DELIMITER ;

-- The loan-application browser: the applications of one office made within
-- a date range (@pv_kode_kantor, @pv_tgl_awal, @pv_tgl_akhir), each with its
-- applicant and, once they exist, the core loan booked for it (the loan's
-- application_id), that loan's customer and its linked savings account. An
-- application still without a loan is listed with its loan columns empty.
CREATE OR REPLACE VIEW ${DbName}.view_master_kredit_lombe AS
SELECT t.nomor_so, t.id_calon_debitur AS id_cdb, IFNULL(c.nama_lengkap, '') AS nama_lengkap,
       k.no_rekening, k.no_alternatif, k.nasabah_id AS NASABAH_ID, n.nama_nasabah, n.alamat,
       n.verifikasi AS verifikasi_nasabah, k.verifikasi AS verifikasi_kredit, tb.verifikasi AS verifikasi_tabungan,
       k.jml_pinjaman, k.tgl_realisasi, k.tgl_jatuh_tempo, k.saldo_akhir AS pokok_saldo_akhir, k.saldo_bunga_yad,
       k.jkw_asuransi, k.kolektibilitas, t.kode_kantor,
       IF(IFNULL(k.norek_tabungan, '') = '', t.no_rekening_tab, k.norek_tabungan) AS no_rekening_tab,
       t.no_rekening_kre, IFNULL(c.nasabah_id, '') AS nasabah_id_lombe, IFNULL(c.jenis_debitur, '') AS jenis_debitur,
       tb.status AS status_tab
  FROM ${DbLoanApp}.trans_so t
  JOIN (SELECT ${DbName}.pv_kode_kantor() AS kantor, ${DbName}.pv_tgl_awal() AS awal, ${DbName}.pv_tgl_akhir() AS akhir) p
  LEFT JOIN ${DbLoanApp}.calon_debitur c ON c.id = t.id_calon_debitur
  LEFT JOIN ${DbName}.kredit k ON k.application_id = t.nomor_so
  LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = k.nasabah_id
  LEFT JOIN ${DbName}.tabung tb ON tb.no_rekening = IF(IFNULL(k.norek_tabungan, '') = '', t.no_rekening_tab, k.norek_tabungan)
 WHERE t.kode_kantor = p.kantor AND t.tgl_so BETWEEN p.awal AND p.akhir;
