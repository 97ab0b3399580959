-- What the restructured-loan listings and the end-of-day PBYD figure ask of
-- the server: per restructured loan, at the date the reader sets in
-- @pv_tgl_akhir (read through pv_tgl_akhir()), the deferred interest income
-- (PBYD) set up at its restructuring, the part amortised into income by
-- then and what remains, from kre_accru_kyd_restruktur (rows '100': set
-- up, '200': amortised). A loan counts from its first set-up row on or
-- before the date; its restructuring date and the figures of the account
-- before it are those of its latest set-up row by then.

DELIMITER $$

CREATE OR REPLACE VIEW ${DbName}.vzent_kredit_restruktur_pbyd AS
SELECT s.no_rekening, s.tgl, s.tgl_restrukturisasi, s.pbyd, s.pbyd_amr, s.pyad_count, s.pbyd - s.pbyd_amr AS saldo_pbyd,
       h.no_rekening_old, h.jml_tunggakan_bunga_old, h.jml_baki_debet_old, h.grace_period
  FROM (SELECT a.no_rekening, p.tgl,
               MAX(IF(a.my_kode_trans = '100', a.tgl_trans, NULL)) AS tgl_restrukturisasi,
               MAX(IF(a.my_kode_trans = '100', a.accru_id, NULL)) AS setup_id,
               SUM(IF(a.my_kode_trans = '100', a.jumlah, 0)) AS pbyd,
               SUM(IF(a.my_kode_trans = '200', a.jumlah, 0)) AS pbyd_amr,
               SUM(IF(a.my_kode_trans = '200', 1, 0)) AS pyad_count
          FROM ${DbName}.kre_accru_kyd_restruktur a
          JOIN (SELECT ${DbName}.pv_tgl_akhir() AS tgl) p ON a.tgl_trans <= p.tgl
         WHERE a.my_kode_trans IN ('100', '200')
         GROUP BY a.no_rekening, p.tgl) s
  JOIN ${DbName}.kre_accru_kyd_restruktur h ON h.accru_id = s.setup_id$$

-- The deferred-income amortisation listing.
CREATE OR REPLACE VIEW ${DbName}.vzent_amortisasi_kredit_restruktur AS
SELECT k.no_rekening, k.nasabah_id, n.nama_nasabah, n.alamat, r.tgl_restrukturisasi, k.tgl_realisasi AS tgl_mulai,
       k.jml_angsuran AS tenor, k.tgl_jatuh_tempo AS tgl_jt, k.jml_pinjaman, r.pbyd, r.pbyd_amr, r.pyad_count, r.saldo_pbyd,
       CAST(${DbName}.get_kolek(k.no_rekening, r.tgl) AS SIGNED) AS kolektibilitas, k.kode_kantor
  FROM ${DbName}.vzent_kredit_restruktur_pbyd r
  JOIN ${DbName}.kredit k ON k.no_rekening = r.no_rekening
  LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = k.nasabah_id$$

-- The restructured loans nominative listing: the deferred income as above,
-- the account before the restructuring with its arrears and class on the
-- restructuring date, and the loan's balance, last billed instalment,
-- instalments and days behind and class at the date.
CREATE OR REPLACE VIEW ${DbName}.vzent_nominatif_kredit_restruktur AS
SELECT k.no_rekening, k.nasabah_id, n.nama_nasabah, n.alamat, r.no_rekening_old, r.jml_tunggakan_bunga_old,
       r.jml_baki_debet_old, r.tgl_restrukturisasi, k.jml_angsuran AS tenor, k.tgl_jatuh_tempo AS tgl_jt,
       CAST(TRIM(k.type_kredit) AS CHAR(3)) AS type_kredit, r.grace_period, k.jml_pinjaman, r.pbyd,
       ${DbName}.KreGetSaldoAkhir(k.no_rekening, r.tgl) AS jml_baki_debet,
       CAST(${DbName}.get_kolek(k.no_rekening, r.tgl) AS SIGNED) AS kolektibilitas, k.kode_kantor, r.pbyd_amr, r.pyad_count,
       r.saldo_pbyd, ${DbName}.get_last_ang_ke(k.no_rekening, r.tgl) AS angsuran_ke,
       CAST(${DbName}.get_tunggakan(k.no_rekening, r.tgl) AS CHAR(30)) AS ft_angsuran,
       CAST(${DbName}.get_kolek(k.no_rekening, r.tgl) AS CHAR(1)) AS kolek_internal,
       IF(r.no_rekening_old = '', 0, ${DbName}.get_tunggakan_hari(r.no_rekening_old, r.tgl_restrukturisasi)) AS no_rekening_old_ft_hari,
       IF(r.no_rekening_old = '', '', CAST(${DbName}.get_kolek(r.no_rekening_old, r.tgl_restrukturisasi) AS CHAR(1)))
         AS no_rekening_old_kolek,
       ${DbName}.get_tunggakan_hari(k.no_rekening, r.tgl) AS ft_hari
  FROM ${DbName}.vzent_kredit_restruktur_pbyd r
  JOIN ${DbName}.kredit k ON k.no_rekening = r.no_rekening
  LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = k.nasabah_id$$

-- The end of day's PBYD figure: the remaining deferred income (saldo_pbyd
-- of the amortisation listing at the date) of the loans of the branch's
-- offices ("*": every office). Read straight from the rows, as the view
-- reads them, so that it never touches the session's @pv_tgl_akhir.
CREATE OR REPLACE FUNCTION ${DbName}.KreGetSaldoNominatifPBYD(p_cabang VARCHAR(10), p_tgl DATE, p_flag INT)
RETURNS DECIMAL(22,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(s.pbyd - s.pbyd_amr), 0)
          FROM (SELECT a.no_rekening,
                       SUM(IF(a.my_kode_trans = '100', a.jumlah, 0)) AS pbyd,
                       SUM(IF(a.my_kode_trans = '200', a.jumlah, 0)) AS pbyd_amr,
                       MAX(a.my_kode_trans = '100') AS restrukturisasi
                  FROM ${DbName}.kre_accru_kyd_restruktur a
                 WHERE a.tgl_trans <= p_tgl AND a.my_kode_trans IN ('100', '200')
                 GROUP BY a.no_rekening) s
          JOIN ${DbName}.kredit k ON k.no_rekening = s.no_rekening
         WHERE s.restrukturisasi = 1
           AND (p_cabang = '*' OR k.kode_kantor IN (SELECT o.kode_kantor FROM ${DbName}.app_kode_kantor o
                                                     WHERE o.kode_cabang = p_cabang)))$$

DELIMITER ;
