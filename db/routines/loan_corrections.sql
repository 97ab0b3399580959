-- Loan figures of the back-dated instalment and the due-date move: the last
-- working day before a date, the next due date, the running interest, the
-- penalty discounts granted, and the guard of a due-date move.

DELIMITER $$

-- The working day before the date: Sundays while SYS_TRANSAKSI_MINGGU
-- (default "TIDAK") is "TIDAK", Saturdays while SYS_TRANSAKSI_SABTU
-- (default "YA") is "TIDAK", and the days of hari_libur are skipped.
CREATE OR REPLACE FUNCTION ${DbName}.get_prev_day_work(p_tgl DATE) RETURNS DATE
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_tgl DATE DEFAULT DATE_SUB(p_tgl, INTERVAL 1 DAY);
  DECLARE v_sabtu VARCHAR(10) DEFAULT IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = 'SYS_TRANSAKSI_SABTU'), 'YA');
  DECLARE v_minggu VARCHAR(10) DEFAULT IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = 'SYS_TRANSAKSI_MINGGU'), 'TIDAK');
  DECLARE v_langkah INT DEFAULT 0;
  IF p_tgl IS NULL THEN
    RETURN NULL;
  END IF;
  -- A year of days off in a row would be a broken calendar: stop there.
  WHILE v_langkah < 366
    AND ((DAYOFWEEK(v_tgl) = 1 AND v_minggu = 'TIDAK') OR (DAYOFWEEK(v_tgl) = 7 AND v_sabtu = 'TIDAK')
         OR EXISTS (SELECT 1 FROM ${DbName}.hari_libur WHERE tgl = v_tgl)) DO
    SET v_tgl = DATE_SUB(v_tgl, INTERVAL 1 DAY);
    SET v_langkah = v_langkah + 1;
  END WHILE;
  RETURN v_tgl;
END$$

-- The due date of the next instalment on the date (get_next_angsuran's),
-- NULL when the payments cover the whole schedule.
-- The number is found once, not for every bill of the loan.
CREATE OR REPLACE FUNCTION ${DbName}.get_next_tgl_angsuran(p_rek VARCHAR(25), p_tgl DATE) RETURNS DATE
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_ke INT DEFAULT ${DbName}.get_next_angsuran(p_rek, p_tgl);
  RETURN (SELECT MIN(tgl_trans) FROM ${DbName}.kretrans
           WHERE no_rekening = p_rek AND my_kode_trans LIKE '2%' AND angsuran_ke = v_ke);
END$$

-- The running interest on the date: the interest of the instalment period
-- the date falls in, in proportion to the days of that period already run
-- (from the last due date on or before the date, or the disbursement, to
-- the date). 0 on a due date and after the last one.
CREATE OR REPLACE FUNCTION ${DbName}.get_bunga_berjalan(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_awal, v_jt DATE;
  DECLARE v_bunga DECIMAL(20,2) DEFAULT 0;
  SELECT MAX(tgl_trans) INTO v_awal FROM ${DbName}.kretrans
   WHERE no_rekening = p_rek AND my_kode_trans LIKE '2%' AND angsuran_ke > 0 AND tgl_trans <= p_tgl;
  IF v_awal IS NULL THEN
    SELECT tgl_realisasi INTO v_awal FROM ${DbName}.kredit WHERE no_rekening = p_rek;
  END IF;
  SELECT tgl_trans, bunga INTO v_jt, v_bunga FROM ${DbName}.kretrans
   WHERE no_rekening = p_rek AND my_kode_trans LIKE '2%' AND angsuran_ke > 0 AND tgl_trans > p_tgl
   ORDER BY tgl_trans, angsuran_ke LIMIT 1;
  IF v_jt IS NULL OR v_awal IS NULL OR v_awal >= v_jt OR p_tgl <= v_awal THEN
    RETURN 0;
  END IF;
  RETURN ROUND(v_bunga * DATEDIFF(p_tgl, v_awal) / DATEDIFF(v_jt, v_awal), 2);
END$$

-- The penalty discounts the loan's payments (3xx) that stand up to the
-- date granted.
CREATE OR REPLACE FUNCTION ${DbName}.get_total_disc_denda(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(disc_denda), 0) FROM ${DbName}.kretrans_berlaku
         WHERE no_rekening = p_rek AND my_kode_trans LIKE '3%' AND tgl_trans <= p_tgl)$$

-- Run in a due-date move's transaction after the loan's lock: the next
-- instalment must still fall due on the date the teller moved it from. A
-- second move, or an instalment paid meanwhile, changed it: the teller
-- loads the loan again instead of moving rows from a stale date.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciJatuhTempo(p_rek VARCHAR(25), p_tgl DATE, p_jt DATE)
READS SQL DATA
BEGIN
  IF NOT (${DbName}.get_next_tgl_angsuran(p_rek, p_tgl) <=> p_jt) THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'Maaf, Jadwal angsuran rekening tersebut sudah berubah, silahkan buka kembali rekening tersebut...!';
  END IF;
END$$

DELIMITER ;
