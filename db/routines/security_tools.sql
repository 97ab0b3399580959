DELIMITER $$

-- The period of the SMS recap, handed over by the session that reads the
-- view (@pv_tgl_awal; the end @pv_tgl_akhir through pv_tgl_akhir()): a view
-- may not name a user variable.
CREATE OR REPLACE FUNCTION ${DbName}.pv_tgl_awal() RETURNS DATE
NOT DETERMINISTIC NO SQL
RETURN CAST(@pv_tgl_awal AS DATE)$$

DELIMITER ;

-- The SMS recap: the outside sender's log of one period with the names of
-- the notice and the office.
CREATE OR REPLACE VIEW ${DbName}.vqln_rekap_sms AS
SELECT l.kode_kantor_trans, k.nama_kantor AS nama_kantor_nasabah, l.kode_kantor_nasabah, l.kode_pesan,
       IFNULL(s.deskripsi, '') AS deskripsi, l.tgl_trans, l.jml_nominal, l.no_tujuan, l.pesan, l.`status`
  FROM ${DbName}.sms_notifikasi_log l
  JOIN (SELECT ${DbName}.pv_tgl_awal() AS awal, ${DbName}.pv_tgl_akhir() AS akhir) p
  LEFT JOIN ${DbName}.app_kode_kantor k ON k.kode_kantor = l.kode_kantor_nasabah
  LEFT JOIN ${DbName}.sms_kode_pesan s ON s.kode_pesan = l.kode_pesan
 WHERE l.tgl_trans BETWEEN p.awal AND p.akhir;
