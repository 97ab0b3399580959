-- What the restructured-loan listings and the end-of-day PBYD figure ask of
-- the server: per restructured loan, at the date the reader sets in
-- @pv_tgl_akhir (read through pv_tgl_akhir()), its position in
-- kre_accru_kyd_restruktur on its latest accrual date on or before then:
-- the deferred interest income (PBYD) set up at its restructuring, the part
-- amortised into income by then and what remains. A loan counts from its
-- first row (its restructuring) on.

DELIMITER $$

CREATE OR REPLACE VIEW ${DbName}.vzent_kredit_restruktur_pbyd AS
SELECT a.*, p.tgl
  FROM (SELECT x.no_rekening, MAX(x.tgl_accru) AS tgl_accru, d.tgl
          FROM ${DbName}.kre_accru_kyd_restruktur x
          JOIN (SELECT ${DbName}.pv_tgl_akhir() AS tgl) d ON x.tgl_accru <= d.tgl
         GROUP BY x.no_rekening, d.tgl) p
  JOIN ${DbName}.kre_accru_kyd_restruktur a ON a.no_rekening = p.no_rekening AND a.tgl_accru = p.tgl_accru$$

-- The deferred-income amortisation listing: the rows as the server keeps
-- them.
CREATE OR REPLACE VIEW ${DbName}.vzent_amortisasi_kredit_restruktur AS
SELECT r.no_rekening, r.nasabah_id, r.nama_nasabah, r.alamat, r.tgl_restrukturisasi, r.tgl_mulai, r.tenor, r.tgl_jt,
       r.jml_pinjaman, r.pbyd, r.pbyd_amr, r.pyad_count, r.saldo_pbyd, r.kolektibilitas, r.kode_kantor
  FROM ${DbName}.vzent_kredit_restruktur_pbyd r$$

-- The restructured loans nominative listing: the deferred income as above,
-- the account before the restructuring with its arrears and class on the
-- restructuring date, and the loan's balance, last billed instalment,
-- instalments and days behind and class at the date.
CREATE OR REPLACE VIEW ${DbName}.vzent_nominatif_kredit_restruktur AS
SELECT r.no_rekening, r.nasabah_id, r.nama_nasabah, r.alamat, r.no_rekening_old, r.jml_tunggakan_bunga_old,
       r.jml_baki_debet_old, r.tgl_restrukturisasi, r.tenor, r.tgl_jt,
       CAST(TRIM(k.type_kredit) AS CHAR(3)) AS type_kredit, r.grace_period, r.jml_pinjaman, r.pbyd,
       ${DbName}.KreGetSaldoAkhirBerlaku(k.no_rekening, r.tgl) AS jml_baki_debet,
       CAST(${DbName}.get_kolek(k.no_rekening, r.tgl) AS SIGNED) AS kolektibilitas, r.kode_kantor, r.pbyd_amr, r.pyad_count,
       r.saldo_pbyd, ${DbName}.get_last_ang_ke(k.no_rekening, r.tgl) AS angsuran_ke,
       CAST(${DbName}.get_tunggakan(k.no_rekening, r.tgl) AS CHAR(30)) AS ft_angsuran,
       CAST(${DbName}.get_kolek(k.no_rekening, r.tgl) AS CHAR(1)) AS kolek_internal,
       IF(r.no_rekening_old = '', 0, ${DbName}.get_tunggakan_hari(r.no_rekening_old, r.tgl_restrukturisasi)) AS no_rekening_old_ft_hari,
       IF(r.no_rekening_old = '', '', CAST(${DbName}.get_kolek(r.no_rekening_old, r.tgl_restrukturisasi) AS CHAR(1)))
         AS no_rekening_old_kolek,
       ${DbName}.get_tunggakan_hari(k.no_rekening, r.tgl) AS ft_hari
  FROM ${DbName}.vzent_kredit_restruktur_pbyd r
  JOIN ${DbName}.kredit k ON k.no_rekening = r.no_rekening$$

-- The end of day's PBYD figure: the remaining deferred income (saldo_pbyd
-- of the amortisation listing at the date) of the loans of the branch's
-- offices ("*": every office). Read straight from the rows, as the view
-- reads them, so that it never touches the session's @pv_tgl_akhir.
CREATE OR REPLACE FUNCTION ${DbName}.KreGetSaldoNominatifPBYD(p_cabang VARCHAR(10), p_tgl DATE, p_flag INT)
RETURNS DECIMAL(22,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(a.saldo_pbyd), 0)
          FROM (SELECT x.no_rekening, MAX(x.tgl_accru) AS tgl_accru
                  FROM ${DbName}.kre_accru_kyd_restruktur x
                 WHERE x.tgl_accru <= p_tgl
                 GROUP BY x.no_rekening) p
          JOIN ${DbName}.kre_accru_kyd_restruktur a ON a.no_rekening = p.no_rekening AND a.tgl_accru = p.tgl_accru
         WHERE p_cabang = '*' OR a.kode_kantor IN (SELECT o.kode_kantor FROM ${DbName}.app_kode_kantor o
                                                    WHERE o.kode_cabang = p_cabang))$$

DELIMITER ;
