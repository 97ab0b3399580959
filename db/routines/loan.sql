-- Loan figures the client reads from the server: outstanding principal,
-- arrears, quality class, the next instalment. In kretrans disbursements
-- are the 1xx family, the billed instalments of the schedule the 2xx family
-- and payments the 3xx family.

DELIMITER $$

CREATE OR REPLACE FUNCTION ${DbName}.KreGetSaldoAkhir(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(CASE WHEN my_kode_trans LIKE '1%' THEN pokok
                                 WHEN my_kode_trans LIKE '3%' THEN -pokok ELSE 0 END), 0)
          FROM ${DbName}.kretrans WHERE no_rekening = p_rek AND tgl_trans <= p_tgl)$$

CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreSetSaldoAkhir(p_rek VARCHAR(25))
MODIFIES SQL DATA
UPDATE ${DbName}.kredit SET saldo_akhir = ${DbName}.KreGetSaldoAkhir(p_rek, '9999-12-31') WHERE no_rekening = p_rek$$

-- Principal and interest paid up to a date.
CREATE OR REPLACE FUNCTION ${DbName}.kre_dibayar(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(pokok + bunga), 0) FROM ${DbName}.kretrans
         WHERE no_rekening = p_rek AND my_kode_trans LIKE '3%' AND tgl_trans <= p_tgl)$$

-- Due date of the oldest instalment not covered by the payments up to the
-- date (payments cover instalments in order); NULL when nothing is overdue.
CREATE OR REPLACE FUNCTION ${DbName}.kre_tgl_tunggakan(p_rek VARCHAR(25), p_tgl DATE) RETURNS DATE
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT d.tgl_trans FROM (
          SELECT j.tgl_trans, j.angsuran_ke,
                 SUM(j.pokok + j.bunga) OVER (ORDER BY j.angsuran_ke) AS kumulatif
            FROM ${DbName}.kretrans j
           WHERE j.no_rekening = p_rek AND j.my_kode_trans LIKE '2%' AND j.angsuran_ke > 0) d
         WHERE d.tgl_trans <= p_tgl AND d.kumulatif > ${DbName}.kre_dibayar(p_rek, p_tgl)
         ORDER BY d.angsuran_ke LIMIT 1)$$

-- Quality class by days past due: current 1, up to 90 days 2, up to 180
-- days 3, up to 360 days 4, beyond 5.
CREATE OR REPLACE FUNCTION ${DbName}.get_kolek_bi(p_rek VARCHAR(25), p_tgl DATE) RETURNS INT
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_dpd INT DEFAULT COALESCE(DATEDIFF(p_tgl, ${DbName}.kre_tgl_tunggakan(p_rek, p_tgl)), 0);
  RETURN CASE WHEN v_dpd <= 0 THEN 1 WHEN v_dpd <= 90 THEN 2 WHEN v_dpd <= 180 THEN 3
              WHEN v_dpd <= 360 THEN 4 ELSE 5 END;
END$$

-- The day the loan became a loss (361 days past due), empty when it never did.
CREATE OR REPLACE FUNCTION ${DbName}.get_tgl_macet(p_rek VARCHAR(25), p_tgl DATE) RETURNS VARCHAR(10)
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_oldest DATE DEFAULT ${DbName}.kre_tgl_tunggakan(p_rek, p_tgl);
  IF v_oldest IS NULL OR DATEDIFF(p_tgl, v_oldest) <= 360 THEN
    RETURN '';
  END IF;
  RETURN DATE_FORMAT(DATE_ADD(v_oldest, INTERVAL 361 DAY), '%Y-%m-%d');
END$$

-- The number of the next instalment: the number of the first instalment
-- that the payments up to the date do not cover in full (payments cover
-- instalments in order); one above the last when they cover all, 1 for a
-- loan without instalments. Numbers, not a count: a staged schedule with a
-- broken first period numbers its instalments from 2.
CREATE OR REPLACE FUNCTION ${DbName}.get_next_angsuran(p_rek VARCHAR(25), p_tgl DATE) RETURNS INT
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_dibayar DECIMAL(20,2) DEFAULT ${DbName}.kre_dibayar(p_rek, p_tgl);
  RETURN COALESCE(
    (SELECT MIN(d.angsuran_ke) FROM (
       SELECT j.angsuran_ke, SUM(j.pokok + j.bunga) OVER (ORDER BY j.angsuran_ke) AS kumulatif
         FROM ${DbName}.kretrans j
        WHERE j.no_rekening = p_rek AND j.my_kode_trans LIKE '2%' AND j.angsuran_ke > 0) d
      WHERE d.kumulatif > v_dibayar),
    (SELECT MAX(j.angsuran_ke) + 1 FROM ${DbName}.kretrans j
      WHERE j.no_rekening = p_rek AND j.my_kode_trans LIKE '2%' AND j.angsuran_ke > 0),
    1);
END$$

-- Arrears text: days past due; the start of the loan's current period (its
-- latest disbursement) as 'yyyy-mm-dd'; the amount due and unpaid.
CREATE OR REPLACE FUNCTION ${DbName}.get_ptab(p_rek VARCHAR(25), p_tgl DATE) RETURNS VARCHAR(100)
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_oldest DATE DEFAULT ${DbName}.kre_tgl_tunggakan(p_rek, p_tgl);
  DECLARE v_mulai DATE;
  DECLARE v_tagihan DECIMAL(20,2);
  SELECT MAX(tgl_trans) INTO v_mulai FROM ${DbName}.kretrans
   WHERE no_rekening = p_rek AND my_kode_trans LIKE '1%' AND tgl_trans <= p_tgl;
  SELECT COALESCE(SUM(pokok + bunga), 0) INTO v_tagihan FROM ${DbName}.kretrans
   WHERE no_rekening = p_rek AND my_kode_trans LIKE '2%' AND angsuran_ke > 0 AND tgl_trans <= p_tgl;
  RETURN CONCAT(COALESCE(DATEDIFF(p_tgl, v_oldest), 0), ';',
                COALESCE(DATE_FORMAT(v_mulai, '%Y-%m-%d'), ''), ';',
                GREATEST(v_tagihan - ${DbName}.kre_dibayar(p_rek, p_tgl), 0));
END$$

DELIMITER ;

DELIMITER $$

-- The next free identifier of a table, taken atomically (two sessions never
-- receive the same one): one above both the last one handed out and, for
-- the tables listed, the highest identifier the table holds, so rows
-- written by other means are never collided with.
CREATE OR REPLACE FUNCTION ${DbName}.get_db_next_id(p_schema VARCHAR(64), p_table VARCHAR(64)) RETURNS BIGINT
NOT DETERMINISTIC MODIFIES SQL DATA
BEGIN
  DECLARE v_highest BIGINT DEFAULT 0;
  IF p_table = 'kre_ndk_detail' THEN
    SELECT COALESCE(MAX(ndk_id), 0) INTO v_highest FROM ${DbName}.kre_ndk_detail;
  END IF;
  INSERT INTO ${DbName}.sys_auto_id (schema_name, table_name, last_id)
    VALUES (p_schema, p_table, LAST_INSERT_ID(v_highest + 1))
    ON DUPLICATE KEY UPDATE last_id = LAST_INSERT_ID(GREATEST(last_id, v_highest) + 1);
  RETURN LAST_INSERT_ID();
END$$

DELIMITER ;

DELIMITER $$

-- Arrears of a loan on a date, from its bills (2xx) due up to the date and
-- its payments (3xx) up to the date: what was billed and not paid, never
-- below 0; principal for p_bagian 'P', interest for any other value.
CREATE OR REPLACE FUNCTION ${DbName}.get_tunggakan_bagian(p_rek VARCHAR(25), p_tgl DATE, p_bagian CHAR(1)) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN GREATEST(
  (SELECT COALESCE(SUM(CASE WHEN my_kode_trans LIKE '2%' AND angsuran_ke > 0 THEN IF(p_bagian = 'P', pokok, bunga)
                            WHEN my_kode_trans LIKE '3%' THEN -IF(p_bagian = 'P', pokok, bunga) ELSE 0 END), 0)
     FROM ${DbName}.kretrans WHERE no_rekening = p_rek AND tgl_trans <= p_tgl), 0)$$

CREATE OR REPLACE FUNCTION ${DbName}.get_tunggakan_pokok_value(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.get_tunggakan_bagian(p_rek, p_tgl, 'P')$$

CREATE OR REPLACE FUNCTION ${DbName}.get_tunggakan_bunga_value(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.get_tunggakan_bagian(p_rek, p_tgl, 'B')$$

-- Penalties booked on the loan (the 6xx family) up to the date.
CREATE OR REPLACE FUNCTION ${DbName}.get_total_denda(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(pokok), 0) FROM ${DbName}.kretrans
         WHERE no_rekening = p_rek AND my_kode_trans LIKE '6%' AND tgl_trans <= p_tgl)$$

-- Days past due of the oldest instalment not covered by the payments.
CREATE OR REPLACE FUNCTION ${DbName}.get_tunggakan_hari(p_rek VARCHAR(25), p_tgl DATE) RETURNS INT
NOT DETERMINISTIC READS SQL DATA
RETURN GREATEST(COALESCE(DATEDIFF(p_tgl, ${DbName}.kre_tgl_tunggakan(p_rek, p_tgl)), 0), 0)$$

-- The number of instalments due up to the date whose principal (p_bagian
-- 'P') or interest (any other value) the payments do not cover in full;
-- payments cover instalments in order.
CREATE OR REPLACE FUNCTION ${DbName}.get_ft_tunggakan(p_rek VARCHAR(25), p_tgl DATE, p_bagian CHAR(1)) RETURNS INT
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_dibayar DECIMAL(20,2);
  SELECT COALESCE(SUM(IF(p_bagian = 'P', pokok, bunga)), 0) INTO v_dibayar FROM ${DbName}.kretrans
   WHERE no_rekening = p_rek AND my_kode_trans LIKE '3%' AND tgl_trans <= p_tgl;
  RETURN (SELECT COUNT(*) FROM (
            SELECT j.tgl_trans, IF(p_bagian = 'P', j.pokok, j.bunga) AS bagian,
                   SUM(IF(p_bagian = 'P', j.pokok, j.bunga)) OVER (ORDER BY j.angsuran_ke) AS kumulatif
              FROM ${DbName}.kretrans j
             WHERE j.no_rekening = p_rek AND j.my_kode_trans LIKE '2%' AND j.angsuran_ke > 0) d
          WHERE d.tgl_trans <= p_tgl AND d.bagian > 0 AND d.kumulatif > v_dibayar);
END$$

DELIMITER ;
