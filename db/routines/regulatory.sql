-- The SLIK reporting status: the facilities the bank reports as of a
-- reporting date. A view cannot read a session variable, so the date the
-- caller sets in @pv_tgl_akhir reaches the view through a function.

DELIMITER $$

CREATE OR REPLACE FUNCTION ${DbName}.slik_tgl_pelaporan() RETURNS DATE
  NOT DETERMINISTIC NO SQL
BEGIN
  RETURN CAST(@pv_tgl_akhir AS DATE);
END$$

DELIMITER ;

-- A facility is reported as of the date when its contract began on or
-- before the date and it is still open then: its condition is "00"
-- (running), or it closed (paid off, written off, ...) no earlier than the
-- first day of the date's month, so the month it closed in still reports
-- it. The debtor's identity and name come from its debtor row (individual
-- or business), the collateral count and proofs of ownership from its
-- collateral rows; kode_kantor is the loan's office, for the report's
-- office scope. The date is read once, in the one-row table p.
CREATE OR REPLACE VIEW ${DbName}.vzent_slik_pelaporan AS
SELECT sk.no_rekening, sk.cif,
       COALESCE(di.nik_passport, bu.no_identitas_badan_usaha, '') AS nik_passport,
       COALESCE(di.nama, bu.nama_badan_usaha, '') AS nama,
       COALESCE(di.nama_lengkap, bu.nama_badan_usaha, '') AS nama_lengkap,
       COALESCE(di.alamat, bu.alamat, '') AS alamat,
       COALESCE(sk.tanggal_mulai, sk.tanggal_awal_kredit) AS tanggal_mulai, sk.tanggal_jatuh_tempo,
       sk.kode_kolektibilitas, sk.prosentase_suku_bunga, sk.baki_debet, sk.kode_kondisi,
       IFNULL(rk.nama, '') AS nama_kondisi, sk.tanggal_kondisi,
       IFNULL(ag.jml_jaminan, 0) AS jml_jaminan, ag.bukti_kepemilikan,
       sk.kode_kantor_cabang, sk.operasi_data, 0 AS koreksi_ke, kr.kode_kantor
FROM (SELECT ${DbName}.slik_tgl_pelaporan() AS tgl) p
JOIN ${DbName}.slik_kredit sk ON sk.tanggal_akad_awal <= p.tgl
JOIN ${DbName}.kredit kr ON kr.no_rekening = sk.no_rekening
LEFT JOIN ${DbName}.slik_debitur_individu di ON di.cif = sk.cif
LEFT JOIN ${DbName}.slik_debitur_badan_usaha bu ON bu.cif = sk.cif AND di.cif IS NULL
LEFT JOIN ${DbName}.slik_ref_kode_kondisi rk ON rk.kode = sk.kode_kondisi
LEFT JOIN (SELECT no_rekening, COUNT(*) AS jml_jaminan,
                  LEFT(GROUP_CONCAT(NULLIF(bukti_kepemilikan, '') ORDER BY kode_register_agunan SEPARATOR ', '), 255) AS bukti_kepemilikan
           FROM ${DbName}.slik_agunan GROUP BY no_rekening) ag ON ag.no_rekening = sk.no_rekening
WHERE sk.kode_kondisi = '00' OR sk.tanggal_kondisi IS NULL
   OR sk.tanggal_kondisi >= DATE_FORMAT(p.tgl, '%Y-%m-01');
