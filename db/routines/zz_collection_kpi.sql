-- The month producers of the collector KPI: run outside the program (a
-- scheduled job of the server at the month's end, after the arrears
-- snapshot of the month; tests call them). Each is a few set-based
-- statements over the loans, their transactions and the month's snapshot.
-- The bills and payments are the transactions that stand: a payment
-- cancelled, in the month or after it, is no payment of the month, nor is
-- its mirror one of the month of the cancellation; a month taken again
-- after a cancellation drops it.

DELIMITER $$

-- The grade of a total on a scale "A:90;B:80;C:70;D:0" (best first): the
-- first entry whose floor the total reaches; '' below every floor.
CREATE OR REPLACE FUNCTION ${DbReport}.kpi_grade(p_skala VARCHAR(255), p_total DECIMAL(10,2)) RETURNS VARCHAR(30)
DETERMINISTIC NO SQL
BEGIN
  DECLARE v_i INT DEFAULT 1;
  DECLARE v_n INT;
  DECLARE v_entri VARCHAR(255);
  SET v_n = 1 + LENGTH(p_skala) - LENGTH(REPLACE(p_skala, ';', ''));
  WHILE v_i <= v_n DO
    SET v_entri = TRIM(SUBSTRING_INDEX(SUBSTRING_INDEX(p_skala, ';', v_i), ';', -1));
    IF p_total >= CAST(SUBSTRING_INDEX(v_entri, ':', -1) AS DECIMAL(10,2)) THEN
      RETURN LEFT(SUBSTRING_INDEX(v_entri, ':', 1), 30);
    END IF;
    SET v_i = v_i + 1;
  END WHILE;
  RETURN '';
END$$

-- The rows of kpi_kode_group3 for one month: every verified loan disbursed
-- by the month's end and not paid off before its first day, under its
-- current collector. Arrears carried into the month are the bills before
-- the month less the payments before it (never below 0); the bill and the
-- payment are the month's own (the bill's day, else the disbursement's
-- day, as "Tgl"); outstanding, days past due, class and the
-- instalments missed come from the month's snapshot (a loan paid off in
-- the month has none: 0 outstanding, not in arrears). A month taken again
-- refreshes the figures but keeps the collectors its rows already name: a
-- loan moved after a payment keeps both rows (the payment stays with the
-- collector who collected it), and a month produced before a later move
-- keeps the collector of its own time. Only a loan new to the month takes
-- its current collector.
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
  -- On disk, not in memory: a whole book's month outgrows the heap limit.
  CREATE OR REPLACE TEMPORARY TABLE tmp_kpi3_kolektor (
    no_rekening VARCHAR(25) NOT NULL,
    kode_group3 VARCHAR(5) NOT NULL,
    PRIMARY KEY (no_rekening, kode_group3)
  );
  INSERT INTO tmp_kpi3_kolektor (no_rekening, kode_group3)
  SELECT no_rekening, kode_group3 FROM ${DbReport}.kpi_kode_group3 WHERE bulan = p_bulan AND tahun = p_tahun;
  DELETE FROM ${DbReport}.kpi_kode_group3 WHERE bulan = p_bulan AND tahun = p_tahun;
  INSERT INTO ${DbReport}.kpi_kode_group3 (no_rekening, kode_group3, bulan, tahun, kode_kantor, nasabah_id, baki_debet,
         tunggakan, tagihan, tgl_tagihan, tunggakan_hari, pembayaran, tgl_bayar, kolek_bi, ft_angsuran, last_update)
  SELECT k.no_rekening, IFNULL(c.kode_group3, LEFT(k.kode_group3, 5)), p_bulan, p_tahun, LEFT(k.kode_kantor, 4), k.nasabah_id,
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
                         FROM ${DbName}.kretrans_berlaku r WHERE r.tgl_trans <= v_akhir) x
                WHERE x.kelas IN (2, 3)
                GROUP BY x.no_rekening) t ON t.no_rekening = k.no_rekening
    LEFT JOIN tmp_kpi3_kolektor c ON c.no_rekening = k.no_rekening
   WHERE k.verifikasi = 1 AND k.tgl_realisasi <= v_akhir
     AND (k.tgl_lunas IS NULL OR k.tgl_lunas = '1899-12-30' OR k.tgl_lunas >= v_awal);
  DROP TEMPORARY TABLE IF EXISTS tmp_kpi3_kolektor;
  CALL ${DbReport}.sp_kpi_kolektor_skor(p_tahun, p_bulan);
END$$

-- The month's scores of each collector in each office, from its rows of
-- kpi_kode_group3 and the weights and grade scale in the settings:
--   kpi_kolektibilitas = KPI_KOLEKTOR_BOBOT_KOLEK x share of outstanding in class 1,
--   kpi_npl            = KPI_KOLEKTOR_BOBOT_NPL x (1 - share of outstanding in classes 3 to 5),
--   kpi_sp_return      = KPI_KOLEKTOR_BOBOT_SP x collection ratio / 100,
-- each rounded to two decimals; the grade on the scale KPI_KOLEKTOR_GRADE
-- ("A:90;B:80;C:70;D:0", best first; kpi_grade). A collector with nothing
-- outstanding scores as all current.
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
         ${DbReport}.kpi_grade(v_skala, s.kol + s.npl + s.sp)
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

-- The rows of kpi_kode_group2 for one month: the loans of the collector
-- rows' rule under their current account officer. FID (first instalment
-- default): the loan amount of a loan whose first instalment, due by the
-- month's end, is not paid in full by then. Lending: the loan amount of a
-- loan disbursed in the month. Outstanding, arrears and the instalments
-- missed as in the snapshot; arrears the bills due by the month's end less
-- the payments by then (never below 0). As for collectors, a month taken
-- again keeps the officers its rows name (a loan's officer changed on the
-- single-loan form later keeps the month's row); a loan new to the month
-- takes its current officer.
CREATE OR REPLACE PROCEDURE ${DbReport}.sp_kpi_ao_bulan(p_tahun INT, p_bulan INT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_awal DATE;
  DECLARE v_akhir DATE;
  IF p_bulan NOT BETWEEN 1 AND 12 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Bulan harus 1 sampai 12';
  END IF;
  SET v_awal = MAKEDATE(p_tahun, 1) + INTERVAL (p_bulan - 1) MONTH;
  SET v_akhir = LAST_DAY(v_awal);
  CREATE OR REPLACE TEMPORARY TABLE tmp_kpi2_ao (
    no_rekening VARCHAR(25) NOT NULL,
    kode_group2 VARCHAR(5) NOT NULL,
    PRIMARY KEY (no_rekening, kode_group2)
  );
  INSERT INTO tmp_kpi2_ao (no_rekening, kode_group2)
  SELECT no_rekening, kode_group2 FROM ${DbReport}.kpi_kode_group2 WHERE bulan = p_bulan AND tahun = p_tahun;
  DELETE FROM ${DbReport}.kpi_kode_group2 WHERE bulan = p_bulan AND tahun = p_tahun;
  INSERT INTO ${DbReport}.kpi_kode_group2 (no_rekening, kode_group2, bulan, tahun, kode_kantor, nasabah_id, tgl_realisasi,
         tgl_jatuh_tempo, baki_debet, tunggakan, jml_pinjaman, jml_fid, jml_lending, ft_pokok, ft_bunga, last_payment, last_update)
  SELECT k.no_rekening, IFNULL(c.kode_group2, LEFT(k.kode_group2, 5)), p_bulan, p_tahun, LEFT(k.kode_kantor, 4), k.nasabah_id, k.tgl_realisasi,
         k.tgl_jatuh_tempo, IFNULL(b.baki_debet, 0), GREATEST(IFNULL(t.ditagih, 0) - IFNULL(t.dibayar, 0), 0), k.jml_pinjaman,
         IF(t.angsuran1 IS NOT NULL AND IFNULL(t.dibayar, 0) < t.angsuran1, k.jml_pinjaman, 0),
         IF(k.tgl_realisasi >= v_awal, k.jml_pinjaman, 0), IFNULL(b.ft_pokok, 0), IFNULL(b.ft_bunga, 0), t.last_payment, NOW()
    FROM ${DbName}.kredit k
    LEFT JOIN ${DbReport}.bucket_nol b ON b.no_rekening = k.no_rekening AND b.bulan = p_bulan AND b.tahun = p_tahun
    LEFT JOIN (SELECT x.no_rekening, SUM(IF(x.kelas = 2, x.jumlah, 0)) AS ditagih, SUM(IF(x.kelas = 3, x.jumlah, 0)) AS dibayar,
                      SUM(IF(x.kelas = 2 AND x.angsuran_ke = 1, x.jumlah, NULL)) AS angsuran1,
                      MAX(IF(x.kelas = 3, x.tgl_trans, NULL)) AS last_payment
                 FROM (SELECT r.no_rekening, r.tgl_trans, r.angsuran_ke, FLOOR(CAST(r.my_kode_trans AS UNSIGNED) / 100) AS kelas,
                              r.pokok + r.bunga AS jumlah
                         FROM ${DbName}.kretrans_berlaku r WHERE r.tgl_trans <= v_akhir) x
                WHERE x.kelas IN (2, 3)
                GROUP BY x.no_rekening) t ON t.no_rekening = k.no_rekening
    LEFT JOIN tmp_kpi2_ao c ON c.no_rekening = k.no_rekening
   WHERE k.verifikasi = 1 AND k.tgl_realisasi <= v_akhir
     AND (k.tgl_lunas IS NULL OR k.tgl_lunas = '1899-12-30' OR k.tgl_lunas >= v_awal);
  DROP TEMPORARY TABLE IF EXISTS tmp_kpi2_ao;
  CALL ${DbReport}.sp_kpi_ao_skor(p_tahun, p_bulan);
END$$

-- The month's scores of each officer in each office:
--   kpi_lending = KPI_AO_BOBOT_LENDING x lending / KPI_AO_TARGET_LENDING (at most the weight),
--   kpi_map     = KPI_AO_BOBOT_MAP x loans lent / KPI_AO_TARGET_MAP (at most the weight),
--   kpi_fid     = KPI_AO_BOBOT_FID x (1 - FID / loan amount),
-- rounded to two decimals; the grade on KPI_AO_GRADE as for collectors.
CREATE OR REPLACE PROCEDURE ${DbReport}.sp_kpi_ao_skor(p_tahun INT, p_bulan INT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_lending DECIMAL(10,4);
  DECLARE v_map DECIMAL(10,4);
  DECLARE v_fid DECIMAL(10,4);
  DECLARE v_target_lending DECIMAL(20,2);
  DECLARE v_target_map DECIMAL(10,2);
  DECLARE v_skala VARCHAR(255);
  SET v_lending = IFNULL((SELECT CAST(`value` AS DECIMAL(10,4)) FROM ${DbName}.parameter WHERE id = 'KPI_AO_BOBOT_LENDING'), 40);
  SET v_map = IFNULL((SELECT CAST(`value` AS DECIMAL(10,4)) FROM ${DbName}.parameter WHERE id = 'KPI_AO_BOBOT_MAP'), 30);
  SET v_fid = IFNULL((SELECT CAST(`value` AS DECIMAL(10,4)) FROM ${DbName}.parameter WHERE id = 'KPI_AO_BOBOT_FID'), 30);
  SET v_target_lending = IFNULL((SELECT CAST(`value` AS DECIMAL(20,2)) FROM ${DbName}.parameter WHERE id = 'KPI_AO_TARGET_LENDING'),
                                100000000);
  SET v_target_map = IFNULL((SELECT CAST(`value` AS DECIMAL(10,2)) FROM ${DbName}.parameter WHERE id = 'KPI_AO_TARGET_MAP'), 10);
  SET v_skala = IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = 'KPI_AO_GRADE'), 'A:90;B:80;C:70;D:0');
  DELETE FROM ${DbReport}.kpi_ao WHERE bulan = p_bulan AND tahun = p_tahun;
  INSERT INTO ${DbReport}.kpi_ao (kode_ao, kode_kantor, bulan, tahun, kpi_lending, kpi_map, kpi_fid, kpi_grade)
  SELECT s.kode_group2, s.kode_kantor, p_bulan, p_tahun, s.lending, s.map, s.fid,
         ${DbReport}.kpi_grade(v_skala, s.lending + s.map + s.fid)
    FROM (SELECT a.kode_group2, a.kode_kantor,
                 ROUND(IF(v_target_lending <= 0, 0, LEAST(v_lending, v_lending * a.lending / v_target_lending)), 2) AS lending,
                 ROUND(IF(v_target_map <= 0, 0, LEAST(v_map, v_map * a.map / v_target_map)), 2) AS map,
                 ROUND(IF(a.pinjaman = 0, v_fid, v_fid * (1 - a.fid / a.pinjaman)), 2) AS fid
            FROM (SELECT kode_group2, kode_kantor, SUM(jml_lending) AS lending, SUM(jml_lending > 0) AS map,
                         SUM(jml_fid) AS fid, SUM(jml_pinjaman) AS pinjaman
                    FROM ${DbReport}.kpi_kode_group2 WHERE bulan = p_bulan AND tahun = p_tahun
                   GROUP BY kode_group2, kode_kantor) a) s;
END$$

DELIMITER ;
