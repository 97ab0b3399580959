-- The month producers of the collector KPI: run outside the program (a
-- scheduled job of the server at the month's end, after the arrears
-- snapshot of the month; tests call them). Each is a few set-based
-- statements over the loans, their transactions and the month's snapshot.

DELIMITER $$

-- The rows of kpi_kode_group3 for one month: every verified loan disbursed
-- by the month's end and not paid off before its first day, under its
-- current collector. Arrears carried into the month are the bills before
-- the month less the payments before it (never below 0); the bill and the
-- payment are the month's own (the bill's day, else the disbursement's
-- day, as "Tgl"); outstanding, days past due, class and the
-- instalments missed come from the month's snapshot (a loan paid off in
-- the month has none: 0 outstanding, not in arrears). A month taken again
-- is rebuilt from the loans' current collectors.
CREATE OR REPLACE PROCEDURE ${DbReport}.sp_kpi_kolektor_bulan(p_tahun INT, p_bulan INT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_awal DATE;
  DECLARE v_akhir DATE;
  IF p_bulan NOT BETWEEN 1 AND 12 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Bulan harus 1 sampai 12';
  END IF;
  SET v_awal = MAKEDATE(p_tahun, 1) + INTERVAL (p_bulan - 1) MONTH;
  SET v_akhir = LAST_DAY(v_awal);
  DELETE FROM ${DbReport}.kpi_kode_group3 WHERE bulan = p_bulan AND tahun = p_tahun;
  INSERT INTO ${DbReport}.kpi_kode_group3 (no_rekening, kode_group3, bulan, tahun, kode_kantor, nasabah_id, baki_debet,
         tunggakan, tagihan, tgl_tagihan, tunggakan_hari, pembayaran, tgl_bayar, kolek_bi, ft_angsuran, last_update)
  SELECT k.no_rekening, LEFT(k.kode_group3, 5), p_bulan, p_tahun, LEFT(k.kode_kantor, 4), k.nasabah_id,
         IFNULL(b.baki_debet, 0), GREATEST(IFNULL(t.tunggakan, 0), 0), IFNULL(t.tagihan, 0),
         IFNULL(t.tgl_tagihan, IFNULL(DAY(k.tgl_realisasi), 0)), IFNULL(b.tunggakan_hari, 0), IFNULL(t.pembayaran, 0),
         t.tgl_bayar, IFNULL(b.kolek_bi, 1), IFNULL(GREATEST(b.ft_pokok, b.ft_bunga), 0), NOW()
    FROM ${DbName}.kredit k
    LEFT JOIN ${DbReport}.bucket_nol b ON b.no_rekening = k.no_rekening AND b.bulan = p_bulan AND b.tahun = p_tahun
    LEFT JOIN (SELECT x.no_rekening,
                      SUM(IF(x.kelas = 2 AND x.tgl_trans < v_awal, x.jumlah, 0))
                        - SUM(IF(x.kelas = 3 AND x.tgl_trans < v_awal, x.jumlah, 0)) AS tunggakan,
                      SUM(IF(x.kelas = 2 AND x.tgl_trans >= v_awal, x.jumlah, 0)) AS tagihan,
                      MIN(IF(x.kelas = 2 AND x.tgl_trans >= v_awal, DAY(x.tgl_trans), NULL)) AS tgl_tagihan,
                      SUM(IF(x.kelas = 3 AND x.tgl_trans >= v_awal, x.jumlah, 0)) AS pembayaran,
                      MAX(IF(x.kelas = 3 AND x.tgl_trans >= v_awal, x.tgl_trans, NULL)) AS tgl_bayar
                 FROM (SELECT r.no_rekening, r.tgl_trans, FLOOR(CAST(r.my_kode_trans AS UNSIGNED) / 100) AS kelas,
                              r.pokok + r.bunga AS jumlah
                         FROM ${DbName}.kretrans r WHERE r.tgl_trans <= v_akhir) x
                WHERE x.kelas IN (2, 3)
                GROUP BY x.no_rekening) t ON t.no_rekening = k.no_rekening
   WHERE k.verifikasi = 1 AND k.tgl_realisasi <= v_akhir
     AND (k.tgl_lunas IS NULL OR k.tgl_lunas = '1899-12-30' OR k.tgl_lunas >= v_awal);
  CALL ${DbReport}.sp_kpi_kolektor_skor(p_tahun, p_bulan);
END$$

-- The month's scores of each collector in each office, from its rows of
-- kpi_kode_group3 and the weights and grade scale in the settings:
--   kpi_kolektibilitas = KPI_KOLEKTOR_BOBOT_KOLEK x share of outstanding in class 1,
--   kpi_npl            = KPI_KOLEKTOR_BOBOT_NPL x (1 - share of outstanding in classes 3 to 5),
--   kpi_sp_return      = KPI_KOLEKTOR_BOBOT_SP x collection ratio / 100,
-- each rounded to two decimals; the grade is the first entry of
-- KPI_KOLEKTOR_GRADE ("A:90;B:80;C:70;D:0", best first) whose floor the
-- total reaches. A collector with nothing outstanding scores as all current.
CREATE OR REPLACE PROCEDURE ${DbReport}.sp_kpi_kolektor_skor(p_tahun INT, p_bulan INT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_kolek DECIMAL(10,4);
  DECLARE v_npl DECIMAL(10,4);
  DECLARE v_sp DECIMAL(10,4);
  DECLARE v_skala VARCHAR(255);
  SET v_kolek = IFNULL((SELECT CAST(`value` AS DECIMAL(10,4)) FROM ${DbName}.parameter WHERE id = 'KPI_KOLEKTOR_BOBOT_KOLEK'), 40);
  SET v_npl = IFNULL((SELECT CAST(`value` AS DECIMAL(10,4)) FROM ${DbName}.parameter WHERE id = 'KPI_KOLEKTOR_BOBOT_NPL'), 40);
  SET v_sp = IFNULL((SELECT CAST(`value` AS DECIMAL(10,4)) FROM ${DbName}.parameter WHERE id = 'KPI_KOLEKTOR_BOBOT_SP'), 20);
  SET v_skala = IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = 'KPI_KOLEKTOR_GRADE'), 'A:90;B:80;C:70;D:0');
  DELETE FROM ${DbReport}.kpi_kolektor WHERE bulan = p_bulan AND tahun = p_tahun;
  INSERT INTO ${DbReport}.kpi_kolektor (kode_kolektor, kode_kantor, bulan, tahun, kpi_kolektibilitas, kpi_npl, kpi_sp_return,
         kpi_grade)
  SELECT s.kode_group3, s.kode_kantor, p_bulan, p_tahun, s.kol, s.npl, s.sp,
         IFNULL((SELECT SUBSTRING_INDEX(g.entri, ':', 1)
                   FROM (SELECT n.i, TRIM(SUBSTRING_INDEX(SUBSTRING_INDEX(v_skala, ';', n.i), ';', -1)) AS entri
                           FROM (SELECT 1 AS i UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5
                                 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8) n
                          WHERE n.i <= 1 + LENGTH(v_skala) - LENGTH(REPLACE(v_skala, ';', ''))) g
                  WHERE s.kol + s.npl + s.sp >= CAST(SUBSTRING_INDEX(g.entri, ':', -1) AS DECIMAL(10,2))
                  ORDER BY g.i LIMIT 1), '')
    FROM (SELECT a.kode_group3, a.kode_kantor,
                 ROUND(IF(a.bd = 0, v_kolek, v_kolek * a.bd_lancar / a.bd), 2) AS kol,
                 ROUND(IF(a.bd = 0, v_npl, v_npl * (1 - a.bd_npl / a.bd)), 2) AS npl,
                 ROUND(IF(a.ditagih = 0, 0, v_sp * a.dibayar / a.ditagih), 2) AS sp
            FROM (SELECT kode_group3, kode_kantor, SUM(baki_debet) AS bd,
                         SUM(IF(kolek_bi = '1', baki_debet, 0)) AS bd_lancar,
                         SUM(IF(kolek_bi IN ('3', '4', '5'), baki_debet, 0)) AS bd_npl,
                         SUM(tunggakan + tagihan) AS ditagih, SUM(pembayaran) AS dibayar
                    FROM ${DbReport}.kpi_kode_group3 WHERE bulan = p_bulan AND tahun = p_tahun
                   GROUP BY kode_group3, kode_kantor) a) s;
END$$

DELIMITER ;
