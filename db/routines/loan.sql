-- Loan figures the client reads from the server: outstanding principal,
-- arrears, quality class, the next instalment. In kretrans disbursements
-- are the 1xx family, the billed instalments of the schedule the 2xx family
-- and payments the 3xx family.
--
-- The arrears, the class, the next instalment and the penalty read the
-- transactions that stand (kretrans_berlaku): asked for a past date, after
-- a payment of before that date was cancelled, they answer as if it had
-- never been paid, and a payment cancelled after a later one was made
-- never covered a bill in between. The outstanding principal
-- (KreGetSaldoAkhir), the stored balances, the saves' guards and the
-- journals read the rows as booked: they are read at the business date,
-- where a cancelled row and its mirror add up to nothing, and from the
-- saves' own statements, which read by the loan's index alone.

DELIMITER $$

-- The principal outstanding on a date. By the loan's index, always: called
-- from a statement that writes (the balance's UPDATE), its read locks the
-- rows it passes, and a scan of the whole table would lock every teller's
-- rows and make their inserts deadlock.
CREATE OR REPLACE FUNCTION ${DbName}.KreGetSaldoAkhir(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(CASE WHEN my_kode_trans LIKE '1%' THEN pokok
                                 WHEN my_kode_trans LIKE '3%' THEN -pokok ELSE 0 END), 0)
          FROM ${DbName}.kretrans FORCE INDEX (ix_rekening_tgl) WHERE no_rekening = p_rek AND tgl_trans <= p_tgl)$$

-- The principal outstanding on a date over the rows that stand, for the
-- readers that report on a date they are given (a snapshot, a report, a
-- regulator's form): a payment of before the date cancelled since paid
-- nothing. At the business date it is KreGetSaldoAkhir's figure.
CREATE OR REPLACE FUNCTION ${DbName}.KreGetSaldoAkhirBerlaku(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(CASE WHEN my_kode_trans LIKE '1%' THEN pokok
                                 WHEN my_kode_trans LIKE '3%' THEN -pokok ELSE 0 END), 0)
          FROM ${DbName}.kretrans_berlaku WHERE no_rekening = p_rek AND tgl_trans <= p_tgl)$$

-- The written-off and foreclosed balances follow their rows as the
-- principal does (loan_terminal.sql).
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreSetSaldoAkhir(p_rek VARCHAR(25))
MODIFIES SQL DATA
-- The four sums, each as its function (KreGetSaldoAkhir, KreGetSaldoDebius,
-- KreGetSaldoAyda) reckons it, over the loan's rows by its index. One
-- statement on the loan's row alone: a session that reads committed then
-- reads the loan's rows without locking them, so that loans saved side by
-- side never wait for each other's rows, which stand next to each other in
-- the index; any other session locks them as it reads, as before.
UPDATE ${DbName}.kredit k
   SET k.saldo_akhir =
         (SELECT COALESCE(SUM(CASE WHEN t.my_kode_trans LIKE '1%' THEN t.pokok
                                   WHEN t.my_kode_trans LIKE '3%' THEN -t.pokok ELSE 0 END), 0)
            FROM ${DbName}.kretrans t FORCE INDEX (ix_rekening_tgl)
           WHERE t.no_rekening = p_rek AND t.tgl_trans <= '9999-12-31'),
       k.saldo_akhir_debius =
         (SELECT COALESCE(SUM(CASE FLOOR(t.my_kode_trans / 100) WHEN 8 THEN t.pokok WHEN 9 THEN -t.pokok ELSE 0 END), 0)
            FROM ${DbName}.kretrans t FORCE INDEX (ix_rekening_tgl)
           WHERE t.no_rekening = p_rek AND t.tgl_trans <= '9999-12-31'),
       k.saldo_akhir_ayda_pokok =
         (SELECT COALESCE(SUM(IF(FLOOR(t.my_kode_trans / 100) = 7,
                                 t.pokok * CASE WHEN t.kode_trans = '385' THEN 1 WHEN t.kode_trans IN ('700', '710', '711') THEN -1
                                                ELSE 0 END, 0)), 0)
            FROM ${DbName}.kretrans t FORCE INDEX (ix_rekening_tgl)
           WHERE t.no_rekening = p_rek AND t.tgl_trans <= '9999-12-31'),
       k.saldo_akhir_ayda_bunga =
         (SELECT COALESCE(SUM(IF(FLOOR(t.my_kode_trans / 100) = 7,
                                 t.bunga * CASE WHEN t.kode_trans = '385' THEN 1 WHEN t.kode_trans IN ('700', '710', '711') THEN -1
                                                ELSE 0 END, 0)), 0)
            FROM ${DbName}.kretrans t FORCE INDEX (ix_rekening_tgl)
           WHERE t.no_rekening = p_rek AND t.tgl_trans <= '9999-12-31')
 WHERE k.no_rekening = p_rek$$

-- Principal and interest paid up to a date.
CREATE OR REPLACE FUNCTION ${DbName}.kre_dibayar(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(pokok + bunga), 0) FROM ${DbName}.kretrans_berlaku
         WHERE no_rekening = p_rek AND my_kode_trans LIKE '3%' AND tgl_trans <= p_tgl)$$

-- Due date of the oldest instalment not covered by the payments up to the
-- date (payments cover instalments in order); NULL when nothing is overdue.
-- Two bills under one number share their running sum: the earlier due date
-- is the oldest, whichever row the server reads first.
-- The payments are summed once, before the bills are read: in the bills'
-- condition the sum was read again for every bill.
CREATE OR REPLACE FUNCTION ${DbName}.kre_tgl_tunggakan(p_rek VARCHAR(25), p_tgl DATE) RETURNS DATE
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_dibayar DECIMAL(20,2) DEFAULT ${DbName}.kre_dibayar(p_rek, p_tgl);
  RETURN (SELECT d.tgl_trans FROM (
            SELECT j.tgl_trans, j.angsuran_ke,
                   SUM(j.pokok + j.bunga) OVER (ORDER BY j.angsuran_ke) AS kumulatif
              FROM ${DbName}.kretrans_berlaku j
             WHERE j.no_rekening = p_rek AND j.my_kode_trans LIKE '2%' AND j.angsuran_ke > 0) d
           WHERE d.tgl_trans <= p_tgl AND d.kumulatif > v_dibayar
           ORDER BY d.angsuran_ke, d.tgl_trans LIMIT 1);
END$$

-- Quality class by days past due (kolek_dari_hari: current 1, up to 90
-- days 2, up to 180 days 3, up to 360 days 4, beyond 5).
CREATE OR REPLACE FUNCTION ${DbName}.get_kolek_bi(p_rek VARCHAR(25), p_tgl DATE) RETURNS INT
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.kolek_dari_hari(COALESCE(DATEDIFF(p_tgl, ${DbName}.kre_tgl_tunggakan(p_rek, p_tgl)), 0))$$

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
RETURN ${DbName}.kre_angsuran_berikut(p_rek, ${DbName}.kre_dibayar(p_rek, p_tgl))$$

-- The same number for payments that add up to p_dibayar (principal and
-- interest), for a caller that has summed them already.
CREATE OR REPLACE FUNCTION ${DbName}.kre_angsuran_berikut(p_rek VARCHAR(25), p_dibayar DECIMAL(20,2)) RETURNS INT
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(MIN(IF(d.kumulatif > p_dibayar, d.angsuran_ke, NULL)), MAX(d.angsuran_ke) + 1, 1) FROM (
          SELECT j.angsuran_ke, SUM(j.pokok + j.bunga) OVER (ORDER BY j.angsuran_ke) AS kumulatif
            FROM ${DbName}.kretrans j
           WHERE j.no_rekening = p_rek AND j.my_kode_trans LIKE '2%' AND j.angsuran_ke > 0) d)$$

-- The record of a loan of type 300 (an interest-only loan that is extended
-- period by period, each extension a new 1xx row) on a date, items
-- separated by ";" (from 1):
--   1 days past due            2 start of the current period (its latest
--   3 number of instalments      1xx row), yyyy-mm-dd
--   4 end of the current period (start + instalments months), yyyy-mm-dd
--   5 principal outstanding    6 yearly rate
--   7 principal billed         8 principal paid
--   9 interest billed         10 interest paid
--  11 billed and not paid     12 arrears: principal and interest each not
--  13 extensions so far          below 0
--  14 the loan amount
-- Bills and payments count up to the date.
CREATE OR REPLACE FUNCTION ${DbName}.get_ptab(p_rek VARCHAR(25), p_tgl DATE) RETURNS VARCHAR(400)
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_oldest DATE DEFAULT ${DbName}.kre_tgl_tunggakan(p_rek, p_tgl);
  DECLARE v_mulai DATE;
  DECLARE v_cair INT DEFAULT 0;
  DECLARE v_angsuran INT DEFAULT 0;
  DECLARE v_bunga_tahun, v_pinjaman DECIMAL(20,4) DEFAULT 0;
  DECLARE v_tagih_pokok, v_tagih_bunga, v_bayar_pokok, v_bayar_bunga, v_tagihan, v_cair_pokok DECIMAL(20,2) DEFAULT 0;
  SELECT MAX(tgl_trans), COUNT(*) INTO v_mulai, v_cair FROM ${DbName}.kretrans_berlaku
   WHERE no_rekening = p_rek AND my_kode_trans LIKE '1%' AND tgl_trans <= p_tgl;
  SELECT COALESCE(SUM(IF(my_kode_trans LIKE '2%' AND angsuran_ke > 0, pokok, 0)), 0),
         COALESCE(SUM(IF(my_kode_trans LIKE '2%' AND angsuran_ke > 0, bunga, 0)), 0),
         COALESCE(SUM(IF(my_kode_trans LIKE '3%', pokok, 0)), 0),
         COALESCE(SUM(IF(my_kode_trans LIKE '3%', bunga, 0)), 0),
         COALESCE(SUM(IF(my_kode_trans LIKE '1%', pokok, 0)), 0)
    INTO v_tagih_pokok, v_tagih_bunga, v_bayar_pokok, v_bayar_bunga, v_cair_pokok
    FROM ${DbName}.kretrans_berlaku WHERE no_rekening = p_rek AND tgl_trans <= p_tgl;
  SELECT jml_angsuran, suku_bunga, jml_pinjaman INTO v_angsuran, v_bunga_tahun, v_pinjaman
    FROM ${DbName}.kredit WHERE no_rekening = p_rek;
  SET v_tagihan = v_tagih_pokok + v_tagih_bunga;
  RETURN CONCAT_WS(';',
    COALESCE(DATEDIFF(p_tgl, v_oldest), 0),
    COALESCE(DATE_FORMAT(v_mulai, '%Y-%m-%d'), ''),
    COALESCE(v_angsuran, 0),
    COALESCE(DATE_FORMAT(DATE_ADD(v_mulai, INTERVAL COALESCE(v_angsuran, 0) MONTH), '%Y-%m-%d'), ''),
    v_cair_pokok - v_bayar_pokok,
    CAST(COALESCE(v_bunga_tahun, 0) AS DECIMAL(10,4)),
    v_tagih_pokok, v_bayar_pokok, v_tagih_bunga, v_bayar_bunga,
    GREATEST(v_tagihan - ${DbName}.kre_dibayar(p_rek, p_tgl), 0),
    GREATEST(v_tagih_pokok - v_bayar_pokok, 0) + GREATEST(v_tagih_bunga - v_bayar_bunga, 0),
    GREATEST(v_cair - 1, 0),
    CAST(COALESCE(v_pinjaman, 0) AS DECIMAL(20,2)));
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
-- its payments (3xx) up to the date that stand (a payment cancelled after
-- the date paid nothing on it): what was billed and not paid, never below
-- 0; principal for p_bagian 'P', interest for any other value.
CREATE OR REPLACE FUNCTION ${DbName}.get_tunggakan_bagian(p_rek VARCHAR(25), p_tgl DATE, p_bagian CHAR(1)) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN GREATEST(
  (SELECT COALESCE(SUM(CASE WHEN my_kode_trans LIKE '2%' AND angsuran_ke > 0 THEN IF(p_bagian = 'P', pokok, bunga)
                            WHEN my_kode_trans LIKE '3%' THEN -IF(p_bagian = 'P', pokok, bunga) ELSE 0 END), 0)
     FROM ${DbName}.kretrans_berlaku WHERE no_rekening = p_rek AND tgl_trans <= p_tgl), 0)$$

CREATE OR REPLACE FUNCTION ${DbName}.get_tunggakan_pokok_value(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.get_tunggakan_bagian(p_rek, p_tgl, 'P')$$

CREATE OR REPLACE FUNCTION ${DbName}.get_tunggakan_bunga_value(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.get_tunggakan_bagian(p_rek, p_tgl, 'B')$$

-- The penalty due on a date: penalties booked on the loan (the 6xx family
-- and the penalty of the bills due) less the penalties paid and waived by
-- payments, never below 0. As it is read it refills the loan's schedule in
-- the session's work table `test`: one row per instalment with what the
-- payments up to the date have paid of it (payments settle instalments in
-- order, principal and interest each on their own) and its days late,
-- hari_denda: from its due date to the day from which the payments cover
-- its principal and interest in full up to the date (the payments that
-- stand: a cancelled one never covered it), or to the date while they do not; 0
-- for an instalment paid by its due date or not yet due. hari_denda_pokok
-- counts the same days for its principal alone (0 for a bill with no
-- principal: nothing of it was late), and denda_pokok is the
-- part of its penalty that the principal carries: a penalty runs on what
-- is late for as long as it is late, so the penalty is shared between
-- principal and interest by amount times days late (to the cent; 0 when
-- neither was late). The payments of the instalment that stand (rows of
-- the 3xx family numbered with it, a cancelled one and its mirror left
-- out) give its waivers (disc_denda, disc_pokok, disc_bunga), their receipt
-- numbers (no_bukti, in the order paid) and the cash-or-transfer flag of
-- the latest (tob); an instalment billed twice carries them on its first
-- bill. `test` is a temporary table, so every workstation sees its own rows
-- only.
CREATE OR REPLACE FUNCTION ${DbName}.get_total_denda(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC MODIFIES SQL DATA
BEGIN
  DECLARE v_pokok, v_bunga, v_denda, v_dibayar DECIMAL(20,2) DEFAULT 0;
  CREATE TEMPORARY TABLE IF NOT EXISTS ${DbName}.test (
    no_rekening VARCHAR(25) NOT NULL,
    angke INT NOT NULL DEFAULT 0,
    tgl_jt_tempo DATE NULL,
    pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
    bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
    byr_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
    byr_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
    denda DECIMAL(20,2) NOT NULL DEFAULT 0,
    byr_denda DECIMAL(20,2) NOT NULL DEFAULT 0,
    hari_denda INT NOT NULL DEFAULT 0,
    hari_denda_pokok INT NOT NULL DEFAULT 0,
    denda_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
    disc_denda DECIMAL(20,2) NOT NULL DEFAULT 0,
    disc_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
    disc_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
    no_bukti VARCHAR(200) NULL DEFAULT NULL,
    tob CHAR(1) NULL DEFAULT NULL,
    urut INT NOT NULL DEFAULT 1,
    tgl_lunas_pokok DATE NULL DEFAULT NULL,
    tgl_lunas_bunga DATE NULL DEFAULT NULL,
    KEY ix_rekening (no_rekening, angke)
  ) ENGINE=MEMORY;
  DELETE FROM ${DbName}.test WHERE no_rekening = p_rek;
  SELECT COALESCE(SUM(pokok), 0), COALESCE(SUM(bunga), 0), COALESCE(SUM(denda + disc_denda), 0)
    INTO v_pokok, v_bunga, v_dibayar
    FROM ${DbName}.kretrans_berlaku WHERE no_rekening = p_rek AND my_kode_trans LIKE '3%' AND tgl_trans <= p_tgl;
  -- Payments of one day count together: a part of an instalment is paid on
  -- the first day from which the running total stays at or above its own
  -- (the lowest total of that day and every later one), so a payment
  -- cancelled later does not leave its bill paid; the whole instalment on
  -- the later of its two parts' days.
  INSERT INTO ${DbName}.test (no_rekening, angke, tgl_jt_tempo, pokok, bunga, byr_pokok, byr_bunga, denda, byr_denda, urut,
                              tgl_lunas_pokok, tgl_lunas_bunga)
  SELECT p_rek, d.angsuran_ke, d.tgl_trans, d.pokok, d.bunga,
         LEAST(d.pokok, GREATEST(v_pokok - (d.kum_pokok - d.pokok), 0)),
         LEAST(d.bunga, GREATEST(v_bunga - (d.kum_bunga - d.bunga), 0)),
         d.denda, LEAST(d.denda, GREATEST(v_dibayar - (d.kum_denda - d.denda), 0)), d.urut,
         (SELECT MIN(pp.tgl_trans) FROM (
           SELECT c.tgl_trans, MIN(c.cum) OVER (ORDER BY c.tgl_trans DESC) AS tetap
             FROM (SELECT p.tgl_trans, SUM(p.pokok) OVER (ORDER BY p.tgl_trans) AS cum
                     FROM ${DbName}.kretrans_berlaku p
                    WHERE p.no_rekening = p_rek AND p.my_kode_trans LIKE '3%' AND p.tgl_trans <= p_tgl) c) pp
          WHERE pp.tetap >= d.kum_pokok),
         (SELECT MIN(pp.tgl_trans) FROM (
           SELECT c.tgl_trans, MIN(c.cum) OVER (ORDER BY c.tgl_trans DESC) AS tetap
             FROM (SELECT p.tgl_trans, SUM(p.bunga) OVER (ORDER BY p.tgl_trans) AS cum
                     FROM ${DbName}.kretrans_berlaku p
                    WHERE p.no_rekening = p_rek AND p.my_kode_trans LIKE '3%' AND p.tgl_trans <= p_tgl) c) pp
          WHERE pp.tetap >= d.kum_bunga)
    FROM (SELECT j.angsuran_ke, j.tgl_trans, j.pokok, j.bunga, j.denda,
                 SUM(j.pokok) OVER (ORDER BY j.angsuran_ke, j.tgl_trans, j.kretrans_id) AS kum_pokok,
                 SUM(j.bunga) OVER (ORDER BY j.angsuran_ke, j.tgl_trans, j.kretrans_id) AS kum_bunga,
                 SUM(j.denda) OVER (ORDER BY j.angsuran_ke, j.tgl_trans, j.kretrans_id) AS kum_denda,
                 ROW_NUMBER() OVER (PARTITION BY j.angsuran_ke ORDER BY j.tgl_trans, j.kretrans_id) AS urut
            FROM ${DbName}.kretrans_berlaku j
           WHERE j.no_rekening = p_rek AND j.my_kode_trans LIKE '2%' AND j.angsuran_ke > 0) d;
  UPDATE ${DbName}.test
     SET hari_denda = GREATEST(DATEDIFF(COALESCE(GREATEST(tgl_lunas_pokok, tgl_lunas_bunga), p_tgl), tgl_jt_tempo), 0),
         hari_denda_pokok = IF(pokok = 0, 0, GREATEST(DATEDIFF(COALESCE(tgl_lunas_pokok, p_tgl), tgl_jt_tempo), 0)),
         denda_pokok = IF(pokok * hari_denda_pokok + bunga * GREATEST(DATEDIFF(COALESCE(tgl_lunas_bunga, p_tgl), tgl_jt_tempo), 0) > 0,
                          ROUND(denda * pokok * hari_denda_pokok
                                / (pokok * hari_denda_pokok
                                   + bunga * GREATEST(DATEDIFF(COALESCE(tgl_lunas_bunga, p_tgl), tgl_jt_tempo), 0)), 2), 0)
   WHERE no_rekening = p_rek;
  UPDATE ${DbName}.test t
    JOIN (SELECT b.angsuran_ke, SUM(b.disc_denda) AS disc_denda, SUM(b.disc_pokok) AS disc_pokok, SUM(b.disc_bunga) AS disc_bunga,
                 LEFT(GROUP_CONCAT(NULLIF(b.kuitansi, '') ORDER BY b.tgl_trans, b.kretrans_id SEPARATOR ', '), 200) AS no_bukti,
                 SUBSTRING_INDEX(GROUP_CONCAT(b.tob ORDER BY b.tgl_trans DESC, b.kretrans_id DESC SEPARATOR ','), ',', 1) AS tob
            FROM ${DbName}.kretrans_berlaku b
           WHERE b.no_rekening = p_rek AND b.my_kode_trans LIKE '3%' AND b.tgl_trans <= p_tgl AND b.angsuran_ke > 0
           GROUP BY b.angsuran_ke) y ON y.angsuran_ke = t.angke
     SET t.disc_denda = y.disc_denda, t.disc_pokok = y.disc_pokok, t.disc_bunga = y.disc_bunga, t.no_bukti = y.no_bukti,
         t.tob = y.tob
   WHERE t.no_rekening = p_rek AND t.urut = 1;
  SELECT COALESCE(SUM(CASE WHEN my_kode_trans LIKE '6%' THEN pokok
                           WHEN my_kode_trans LIKE '2%' AND angsuran_ke > 0 THEN denda ELSE 0 END), 0)
    INTO v_denda
    FROM ${DbName}.kretrans_berlaku WHERE no_rekening = p_rek AND tgl_trans <= p_tgl;
  RETURN GREATEST(v_denda - v_dibayar, 0);
END$$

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
  SELECT COALESCE(SUM(IF(p_bagian = 'P', pokok, bunga)), 0) INTO v_dibayar FROM ${DbName}.kretrans_berlaku
   WHERE no_rekening = p_rek AND my_kode_trans LIKE '3%' AND tgl_trans <= p_tgl;
  RETURN (SELECT COUNT(*) FROM (
            SELECT j.tgl_trans, IF(p_bagian = 'P', j.pokok, j.bunga) AS bagian,
                   SUM(IF(p_bagian = 'P', j.pokok, j.bunga)) OVER (ORDER BY j.angsuran_ke) AS kumulatif
              FROM ${DbName}.kretrans_berlaku j
             WHERE j.no_rekening = p_rek AND j.my_kode_trans LIKE '2%' AND j.angsuran_ke > 0) d
          WHERE d.tgl_trans <= p_tgl AND d.bagian > 0 AND d.kumulatif > v_dibayar);
END$$

DELIMITER ;

DELIMITER $$

-- Principal (p_bagian 'P') or interest (any other value) still billed in
-- the month that ends on the date: what the bills due up to it ask and the
-- payments have not paid.
CREATE OR REPLACE FUNCTION ${DbName}.get_os_tagihan_pokok(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.get_tunggakan_bagian(p_rek, p_tgl, 'P')$$

CREATE OR REPLACE FUNCTION ${DbName}.get_os_tagihan_bunga(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.get_tunggakan_bagian(p_rek, p_tgl, 'B')$$

-- "0" when a payment of principal and interest follows the schedule: with
-- it, the principal and the interest paid so far both end on the same
-- instalment (payments settle instalments in order); "1" otherwise.
CREATE OR REPLACE FUNCTION ${DbName}.get_valid_angsuran(p_rek VARCHAR(25), p_pokok DECIMAL(20,2), p_bunga DECIMAL(20,2))
RETURNS VARCHAR(1)
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_pokok, v_bunga DECIMAL(20,2) DEFAULT 0;
  IF p_pokok = 0 AND p_bunga = 0 THEN
    RETURN '0';
  END IF;
  SELECT COALESCE(SUM(pokok), 0), COALESCE(SUM(bunga), 0) INTO v_pokok, v_bunga
    FROM ${DbName}.kretrans WHERE no_rekening = p_rek AND my_kode_trans LIKE '3%';
  RETURN IF(EXISTS (SELECT 1 FROM (
                      SELECT SUM(j.pokok) OVER (ORDER BY j.angsuran_ke, j.tgl_trans, j.kretrans_id) AS kum_pokok,
                             SUM(j.bunga) OVER (ORDER BY j.angsuran_ke, j.tgl_trans, j.kretrans_id) AS kum_bunga
                        FROM ${DbName}.kretrans j
                       WHERE j.no_rekening = p_rek AND j.my_kode_trans LIKE '2%' AND j.angsuran_ke > 0) d
                     WHERE d.kum_pokok = v_pokok + p_pokok AND d.kum_bunga = v_bunga + p_bunga), '0', '1');
END$$

-- The guard of an instalment payment, the first statement of its save: it
-- locks the loan row, so that two payments of one loan run one after the
-- other and the second one sees the first, and re-reads the bills and
-- payments (by the loan's index) with a plain read: every payment script
-- locks its accounts before anything else, so this transaction's first
-- plain read comes after the lock and sees every payment committed before
-- it, while a locking read would take shared range locks reaching into the
-- neighbouring loans' gaps, where two payments' inserts would deadlock.
-- It refuses a principal above the principal
-- outstanding, an interest above the interest billed and not paid (a credit
-- line, type 500, bills no interest ahead), and an instalment that the
-- payments have already settled; two tellers can never pay the same bill.
-- Gives the principal outstanding before the payment, and the loan's four
-- balances before it (sp_KreSetSaldoAkhir's sums), with the loan's office
-- and integration code as the locking read saw them.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciAngsuranNilai(p_rek VARCHAR(25), p_pokok DECIMAL(20,2),
                                                               p_bunga DECIMAL(20,2), p_angsuran_ke INT,
                                                               OUT o_kantor VARCHAR(30), OUT o_integrasi VARCHAR(30),
                                                               OUT o_sisa_pokok DECIMAL(20,2), OUT o_saldo_akhir DECIMAL(20,2),
                                                               OUT o_saldo_debius DECIMAL(20,2),
                                                               OUT o_saldo_ayda_pokok DECIMAL(20,2),
                                                               OUT o_saldo_ayda_bunga DECIMAL(20,2))
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_type VARCHAR(10);
  DECLARE v_cair, v_bayar_pokok, v_bayar_bunga, v_tagih_bunga, v_dibayar, v_tagih_sampai, v_terkecil DECIMAL(20,2) DEFAULT 0;
  DECLARE v_terakhir INT;
  DECLARE v_lunas TINYINT DEFAULT 0;
  DECLARE v_alasan VARCHAR(200);
  SELECT COUNT(*), MAX(type_kredit), MAX(kode_kantor), MAX(kode_integrasi) INTO v_found, v_type, o_kantor, o_integrasi
    FROM ${DbName}.kredit WHERE no_rekening = p_rek FOR UPDATE;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('No Rekening ', p_rek, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  -- One pass over the loan's rows: the sums above; what the bills up to
  -- this instalment ask and the payments to the end of time have paid (a
  -- bill is settled when the bills up to it ask no more than the payments
  -- have paid, as kre_angsuran_berikut counts them); and the four balances
  -- as sp_KreSetSaldoAkhir sums them, for the payment's save to set
  -- without reading the rows again.
  SELECT COALESCE(SUM(IF(my_kode_trans LIKE '1%', pokok, 0)), 0),
         COALESCE(SUM(IF(my_kode_trans LIKE '3%', pokok, 0)), 0),
         COALESCE(SUM(IF(my_kode_trans LIKE '3%', bunga, 0)), 0),
         COALESCE(SUM(IF(my_kode_trans LIKE '2%' AND angsuran_ke > 0, bunga, 0)), 0),
         COALESCE(SUM(IF(my_kode_trans LIKE '3%' AND tgl_trans <= '9999-12-31', pokok + bunga, 0)), 0),
         COALESCE(SUM(IF(my_kode_trans LIKE '2%' AND angsuran_ke > 0 AND angsuran_ke <= p_angsuran_ke, pokok + bunga, 0)), 0),
         MAX(IF(my_kode_trans LIKE '2%' AND angsuran_ke > 0, angsuran_ke, NULL)),
         MIN(IF(my_kode_trans LIKE '2%' AND angsuran_ke > 0, pokok + bunga, NULL)),
         COALESCE(SUM(IF(tgl_trans IS NULL, 0, CASE WHEN my_kode_trans LIKE '1%' THEN pokok
                                                    WHEN my_kode_trans LIKE '3%' THEN -pokok ELSE 0 END)), 0),
         COALESCE(SUM(IF(tgl_trans IS NULL, 0,
                         CASE FLOOR(my_kode_trans / 100) WHEN 8 THEN pokok WHEN 9 THEN -pokok ELSE 0 END)), 0),
         COALESCE(SUM(IF(tgl_trans IS NOT NULL AND FLOOR(my_kode_trans / 100) = 7,
                         pokok * CASE WHEN kode_trans = '385' THEN 1 WHEN kode_trans IN ('700', '710', '711') THEN -1
                                      ELSE 0 END, 0)), 0),
         COALESCE(SUM(IF(tgl_trans IS NOT NULL AND FLOOR(my_kode_trans / 100) = 7,
                         bunga * CASE WHEN kode_trans = '385' THEN 1 WHEN kode_trans IN ('700', '710', '711') THEN -1
                                      ELSE 0 END, 0)), 0)
    INTO v_cair, v_bayar_pokok, v_bayar_bunga, v_tagih_bunga, v_dibayar, v_tagih_sampai, v_terakhir, v_terkecil,
         o_saldo_akhir, o_saldo_debius, o_saldo_ayda_pokok, o_saldo_ayda_bunga
    FROM ${DbName}.kretrans FORCE INDEX (ix_rekening_tgl) WHERE no_rekening = p_rek;
  SET o_sisa_pokok = v_cair - v_bayar_pokok;
  IF p_pokok > o_sisa_pokok THEN
    SET v_alasan = CONCAT('Maaf, Jumlah setoran pokok melebihi sisa pokok pinjaman (', o_sisa_pokok, ')...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF v_type <> '500' AND p_bunga > v_tagih_bunga - v_bayar_bunga THEN
    SET v_alasan = CONCAT('Maaf, Jumlah setoran bunga melebihi sisa tagihan bunga (', v_tagih_bunga - v_bayar_bunga, ')...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF p_angsuran_ke > 0 THEN
    -- Bills of a negative amount would make the running total fall back:
    -- then the next instalment is found by walking the bills.
    IF v_terkecil < 0 THEN
      SET v_lunas = p_angsuran_ke < ${DbName}.kre_angsuran_berikut(p_rek, v_dibayar);
    ELSE
      SET v_lunas = p_angsuran_ke <= v_terakhir AND v_tagih_sampai <= v_dibayar;
    END IF;
    IF v_lunas THEN
      SET v_alasan = CONCAT('Maaf, Angsuran ke ', p_angsuran_ke, ' sudah dibayar...!');
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
    END IF;
  END IF;
END$$

-- The guard as the payment scripts call it: it leaves the principal
-- outstanding before the payment in @kre_sisa_pokok, and the loan's four
-- balances before it in @kre_saldo_akhir, @kre_saldo_debius,
-- @kre_saldo_ayda_pokok and @kre_saldo_ayda_bunga, for the script's later
-- statements.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciAngsuran(p_rek VARCHAR(25), p_pokok DECIMAL(20,2),
                                                          p_bunga DECIMAL(20,2), p_angsuran_ke INT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_kantor, v_integrasi VARCHAR(30);
  CALL ${DbName}.sp_KreKunciAngsuranNilai(p_rek, p_pokok, p_bunga, p_angsuran_ke, v_kantor, v_integrasi, @kre_sisa_pokok,
                                         @kre_saldo_akhir, @kre_saldo_debius, @kre_saldo_ayda_pokok, @kre_saldo_ayda_bunga);
END$$

-- The guard of a disbursement, the first statement of its save: it locks
-- the loan row, so that two disbursements of one loan run one after the
-- other, and refuses a loan already disbursed while p_kunci_live is 1 (its
-- LOCK_KREDIT_LIVE), unless it is a credit line (p_rekening_koran 1),
-- which may be drawn again up to its plafond.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciRealisasi(p_rek VARCHAR(25), p_pokok DECIMAL(20,2), p_kunci_live TINYINT,
                                                           p_rekening_koran TINYINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_plafond, v_cair, v_sisa DECIMAL(20,2) DEFAULT 0;
  DECLARE v_alasan VARCHAR(200);
  SELECT COUNT(*), IFNULL(MAX(jml_pinjaman), 0) INTO v_found, v_plafond FROM ${DbName}.kredit
   WHERE no_rekening = p_rek FOR UPDATE;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('No Rekening ', p_rek, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT COALESCE(SUM(IF(my_kode_trans = '100', pokok, 0)), 0),
         COALESCE(SUM(CASE WHEN my_kode_trans LIKE '1%' THEN pokok WHEN my_kode_trans LIKE '3%' THEN -pokok ELSE 0 END), 0)
    INTO v_cair, v_sisa
    FROM ${DbName}.kretrans FORCE INDEX (ix_rekening_tgl) WHERE no_rekening = p_rek LOCK IN SHARE MODE;
  IF p_rekening_koran = 0 AND p_kunci_live = 1 AND v_cair <> 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Data sudah Go Live (Cair), dan tidak dapat ditransaksikan kembali...!';
  END IF;
  IF p_rekening_koran = 1 AND v_sisa + p_pokok > v_plafond THEN
    SET v_alasan = CONCAT('Maaf, Jumlah pencairan melebihi sisa plafond (', v_plafond - v_sisa, ')...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
END$$

-- The loan of a run over a list read earlier, under the lock the guard
-- above took: still verified, not closed and of the plafond listed.
-- Another teller may have changed it since the list was read; it is then
-- refused, not booked with the list's figures.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciRealisasiDaftar(p_rek VARCHAR(25), p_plafond DECIMAL(20,2))
READS SQL DATA
BEGIN
  DECLARE v_berubah INT DEFAULT 1;
  DECLARE v_alasan VARCHAR(200);
  SELECT COUNT(*) = 0 INTO v_berubah FROM ${DbName}.kredit
   WHERE no_rekening = p_rek AND verifikasi = '1' AND IFNULL(status, 0) <> 2 AND jml_pinjaman = p_plafond;
  IF v_berubah THEN
    SET v_alasan = CONCAT('Data Kredit No Rekening ', p_rek, ' sudah berubah, silakan tampilkan ulang...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
END$$

-- The part of the interest paid that settles interest already accrued: the
-- accruals (4xx) of the month before the payment's month less the
-- reversals (5xx) of the payment's month up to its date that rows before
-- it made (trans_id_source below its id; a reversal derived from no row,
-- such as the month-end run's, is none of them), at most the interest paid
-- and never below 0. The payment's save reads it after its guard has
-- locked the loan.
CREATE OR REPLACE FUNCTION ${DbName}.kre_bunga_yad_angsuran(p_rek VARCHAR(25), p_tgl DATE, p_id BIGINT,
                                                            p_bunga DECIMAL(20,2)) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_awal DATE DEFAULT p_tgl - INTERVAL (DAY(p_tgl) - 1) DAY;
  DECLARE v_accrual DECIMAL(20,2) DEFAULT 0;
  SELECT COALESCE(SUM(CASE WHEN my_kode_trans LIKE '4%' AND tgl_trans >= v_awal - INTERVAL 1 MONTH AND tgl_trans < v_awal
                           THEN bunga
                           WHEN my_kode_trans LIKE '5%' AND tgl_trans >= v_awal AND tgl_trans <= p_tgl
                                AND trans_id_source < p_id THEN -bunga ELSE 0 END), 0)
    INTO v_accrual
    FROM ${DbName}.kretrans
   WHERE no_rekening = p_rek AND tgl_trans >= v_awal - INTERVAL 1 MONTH AND tgl_trans <= p_tgl
     AND (my_kode_trans LIKE '4%' OR my_kode_trans LIKE '5%');
  RETURN LEAST(GREATEST(v_accrual, 0), p_bunga);
END$$

-- The journal of a loan payment row (the 3xx family), written as the
-- ledger's writer writes it, inside the payment's own transaction:
--   D the money received: the teller's cash (300), the paying account's
--     savings liability (310) or the row's GL account (320)
--   D each discount: penalty (kode_perk_disc_denda), instalment
--     (KODE_PERK_BIAYA_POTONGAN_ANGSURAN), principal and interest
--     (kode_perk_diskon)
--   K principal (kode_perk_kredit), interest (kode_perk_bunga) less its
--     accrued share (kode_perk_bunga_yad), penalty (kode_perk_denda),
--     early-payoff penalty (KRE_KODE_PERK_PINALTY + integration code),
--     compulsory savings (kode_perk_tawab), collection fee
--     (kode_perk_adm_lainnya1)
--   a discount credited to savings (a "102" row of the payment): D the
--     instalment discount account, K that account's savings liability.
-- Lines of 0 are left out. The money received stands in the books of the
-- teller's office (a savings account's in those of its office), the loan's
-- legs in those of the loan's office; the writer refuses a journal that does
-- not balance or names an account that is not a detail account, books the
-- legs of another branch in that branch's own journal on the inter-office
-- accounts, and rewrites journals posted before in place. Rows derived from another row have no
-- journal of their own.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_aka_kre(p_modul VARCHAR(10), p_kretrans_id BIGINT)
MODIFIES SQL DATA
posting: BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_rek, v_rek_tab, v_rek_tawab, v_ob, v_kantor, v_kantor_rek, v_kantor_tab, v_kantor_tawab, v_kantor_disc,
          v_integrasi, v_userid VARCHAR(30);
  DECLARE v_kode, v_modul, v_my_kode VARCHAR(10);
  DECLARE v_kuitansi VARCHAR(50);
  DECLARE v_ket VARCHAR(255);
  DECLARE v_tgl DATE;
  DECLARE v_pokok, v_bunga, v_bunga_yad, v_denda, v_adm, v_adm1, v_tab, v_disc_denda, v_discount, v_disc_pokok,
          v_disc_bunga, v_total, v_disc_tab, v_nol DECIMAL(20,2) DEFAULT 0;
  DECLARE v_kas, v_tabungan, v_tab_disc, v_kredit, v_perk_bunga, v_perk_yad, v_perk_denda, v_pinalty, v_tawab, v_adm_tagih,
          v_perk_disc_denda, v_perk_discount, v_perk_diskon VARCHAR(30) DEFAULT '';
  DECLARE v_alasan VARCHAR(200);
  DECLARE v_dijurnal TINYINT DEFAULT 0;
  DECLARE v_sumber VARCHAR(50) DEFAULT p_kretrans_id;

  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_found = 0;

  -- The row, its loan's accounts, the teller's cash account and whether
  -- the row has a journal already (posted again: rewritten in place), in
  -- one read; each join by a unique key but the journal's, of which the
  -- first will do.
  SET v_found = 1;
  SELECT t.no_rekening, t.no_rekening_tabungan, t.kode_perk_ob, t.kode_kantor, t.kode_trans, t.my_kode_trans,
         IFNULL(t.modul_id_source, ''), t.kuitansi, t.keterangan, t.userid, t.tgl_trans, t.pokok, t.bunga, t.bunga_yad,
         t.denda, t.adm_lainnya, t.adm_lainnya1, t.tabungan, t.disc_denda, t.discount, t.disc_pokok, t.disc_bunga,
         IFNULL(k.kode_kantor, t.kode_kantor), IFNULL(k.kode_integrasi, ''), IFNULL(i.kode_perk_kredit, ''),
         IFNULL(i.kode_perk_bunga, ''), IFNULL(i.kode_perk_bunga_yad, ''), IFNULL(i.kode_perk_denda, ''),
         IFNULL(i.kode_perk_tawab, ''), IFNULL(i.kode_perk_adm_lainnya1, ''), IFNULL(i.kode_perk_disc_denda, ''),
         IFNULL(i.kode_perk_diskon, ''), IFNULL(u.kode_perk_kas, ''), k.norek_tawab, m.trans_id IS NOT NULL,
         -- Until read below for a row that has them: the savings account's
         -- office, the compulsory savings' office and the two settings.
         t.kode_kantor, IFNULL(k.kode_kantor, t.kode_kantor), '401010302', '5019909'
    INTO v_rek, v_rek_tab, v_ob, v_kantor, v_kode, v_my_kode, v_modul, v_kuitansi, v_ket, v_userid, v_tgl, v_pokok,
         v_bunga, v_bunga_yad, v_denda, v_adm, v_adm1, v_tab, v_disc_denda, v_discount, v_disc_pokok, v_disc_bunga,
         v_kantor_rek, v_integrasi, v_kredit, v_perk_bunga, v_perk_yad, v_perk_denda, v_tawab, v_adm_tagih,
         v_perk_disc_denda, v_perk_diskon, v_kas, v_rek_tawab, v_dijurnal, v_kantor_tab, v_kantor_tawab, v_pinalty,
         v_perk_discount
    FROM ${DbName}.kretrans t
    LEFT JOIN ${DbName}.kredit k ON k.no_rekening = t.no_rekening
    LEFT JOIN ${DbName}.kre_integrasi i ON i.kode_integrasi = k.kode_integrasi
    LEFT JOIN ${DbName}.`user` u ON u.user_id = t.userid
    LEFT JOIN ${DbName}.transaksi_master m ON m.modul_id_source = p_modul AND m.trans_id_source = v_sumber
   WHERE t.kretrans_id = p_kretrans_id
   LIMIT 1;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('Transaksi kredit ', p_kretrans_id, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF v_modul <> '' THEN
    LEAVE posting;
  END IF;
  IF FLOOR(v_my_kode / 100) <> 3 THEN
    SET v_alasan = CONCAT('Kode transaksi kredit ', v_my_kode, ' tidak dapat diposting...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  -- What only some rows need, read when the row has it.
  IF v_kode = '310' OR v_tab <> 0 OR v_adm <> 0 OR v_discount <> 0 THEN
    -- A payment from savings: the account's liability and office (its leg
    -- stands in the books of the savings account's office).
    IF v_kode = '310' THEN
      SELECT IFNULL(MAX(ti.kode_perk_hutang_pokok), ''), IFNULL(MAX(bt.kode_kantor), v_kantor) INTO v_tabungan, v_kantor_tab
        FROM ${DbName}.tabung bt
        LEFT JOIN ${DbName}.tab_integrasi ti ON ti.kode_integrasi = bt.kode_integrasi
       WHERE bt.no_rekening = v_rek_tab;
    END IF;
    -- Compulsory savings: the office of the loan's savings account.
    IF v_tab <> 0 THEN
      SELECT IFNULL(MAX(kode_kantor), v_kantor_rek) INTO v_kantor_tawab FROM ${DbName}.tabung WHERE no_rekening = v_rek_tawab;
    END IF;
    IF v_adm <> 0 THEN
      SELECT IFNULL(MAX(TRIM(`value`)), v_pinalty) INTO v_pinalty FROM ${DbName}.parameter
       WHERE id = CONCAT('KRE_KODE_PERK_PINALTY', v_integrasi);
    END IF;
    -- An instalment discount, and the part of it credited to savings: the
    -- amount of the payment's "102" rows, which its save writes only with a
    -- discount (their accounts are read below when there is one).
    IF v_discount <> 0 THEN
      SELECT IFNULL(MAX(TRIM(`value`)), v_perk_discount) INTO v_perk_discount FROM ${DbName}.parameter
       WHERE id = 'KODE_PERK_BIAYA_POTONGAN_ANGSURAN';
      SELECT COALESCE(SUM(d.pokok), 0) INTO v_disc_tab FROM ${DbName}.tabtrans d
       WHERE d.modul_id_source = 'KRE' AND d.trans_id_source = p_kretrans_id AND d.kode_trans = '102';
    END IF;
  END IF;
  SET v_disc_denda = LEAST(v_disc_denda, GREATEST(v_denda, 0));
  SET v_total = v_pokok + v_bunga + v_denda + v_adm + v_tab + v_adm1 - v_disc_denda - v_discount - v_disc_pokok - v_disc_bunga;
  SET v_kantor_disc = v_kantor_rek;
  IF v_disc_tab <> 0 THEN
    SELECT IFNULL(MAX(i.kode_perk_hutang_pokok), ''), IFNULL(MAX(b.kode_kantor), v_kantor_rek)
      INTO v_tab_disc, v_kantor_disc
      FROM ${DbName}.tabtrans d
      LEFT JOIN ${DbName}.tabung b ON b.no_rekening = d.no_rekening
      LEFT JOIN ${DbName}.tab_integrasi i ON i.kode_integrasi = b.kode_integrasi
     WHERE d.modul_id_source = 'KRE' AND d.trans_id_source = p_kretrans_id AND d.kode_trans = '102';
  END IF;

  -- The common case, a first posting inside the payment's transaction with
  -- every line in the teller's office, writes the journal here: the same
  -- header, lines and totals as the writer below, in a few statements.
  IF NOT v_dijurnal AND @@in_transaction = 1 THEN
    satu_kantor: BEGIN
      DECLARE v_a1, v_a2, v_a3, v_a4, v_a5, v_a6, v_a7, v_a8, v_a9, v_a10, v_a11, v_a12, v_a13, v_a14 VARCHAR(30);
      DECLARE v_baik, v_arah INT DEFAULT 0;
      DECLARE v_id BIGINT;
      DECLARE EXIT HANDLER FOR SQLEXCEPTION
      BEGIN
        SET @zentara_saldo_per_set = NULL;
        RESIGNAL;
      END;
      -- Lines in another office (of this branch or another), an amount
      -- below 0 or debits that differ from the credits take the writer's
      -- way below, which books them or names the fault.
      IF IF(v_kode = '310', v_kantor_tab, v_kantor) <> v_kantor OR v_kantor_rek <> v_kantor
         OR (v_tab <> 0 AND v_kantor_tawab <> v_kantor) OR (v_disc_tab <> 0 AND v_kantor_disc <> v_kantor)
         OR LEAST(v_total, v_disc_denda, v_discount, v_disc_pokok, v_disc_bunga, v_pokok, v_bunga - v_bunga_yad, v_bunga_yad,
                  v_denda, v_adm, v_tab, v_adm1, v_disc_tab) < 0
         OR v_total + v_disc_denda + v_discount + v_disc_pokok + v_disc_bunga + v_disc_tab
            <> v_pokok + v_bunga + v_denda + v_adm + v_tab + v_adm1 + v_disc_tab THEN
        LEAVE satu_kantor;
      END IF;
      -- Each line's account in the writer's order of lines, NULL for a
      -- line of 0 (left out).
      SET v_a1 = IF(v_total <> 0, CASE v_kode WHEN '310' THEN v_tabungan WHEN '320' THEN v_ob ELSE v_kas END, NULL),
          v_a2 = IF(v_disc_denda <> 0, v_perk_disc_denda, NULL), v_a3 = IF(v_discount <> 0, v_perk_discount, NULL),
          v_a4 = IF(v_disc_pokok <> 0, v_perk_diskon, NULL), v_a5 = IF(v_disc_bunga <> 0, v_perk_diskon, NULL),
          v_a6 = IF(v_pokok <> 0, v_kredit, NULL), v_a7 = IF(v_bunga - v_bunga_yad <> 0, v_perk_bunga, NULL),
          v_a8 = IF(v_bunga_yad <> 0, v_perk_yad, NULL), v_a9 = IF(v_denda <> 0, v_perk_denda, NULL),
          v_a10 = IF(v_adm <> 0, v_pinalty, NULL), v_a11 = IF(v_tab <> 0, v_tawab, NULL),
          v_a12 = IF(v_adm1 <> 0, v_adm_tagih, NULL), v_a13 = IF(v_disc_tab <> 0, v_perk_discount, NULL),
          v_a14 = IF(v_disc_tab <> 0, v_tab_disc, NULL);
      -- The number of different accounts of the lines.
      SET v_baik = (v_a1 IS NOT NULL) + (FIELD(v_a2, v_a1) = 0 AND v_a2 IS NOT NULL)
           + (FIELD(v_a3, v_a1, v_a2) = 0 AND v_a3 IS NOT NULL)
           + (FIELD(v_a4, v_a1, v_a2, v_a3) = 0 AND v_a4 IS NOT NULL)
           + (FIELD(v_a5, v_a1, v_a2, v_a3, v_a4) = 0 AND v_a5 IS NOT NULL)
           + (FIELD(v_a6, v_a1, v_a2, v_a3, v_a4, v_a5) = 0 AND v_a6 IS NOT NULL)
           + (FIELD(v_a7, v_a1, v_a2, v_a3, v_a4, v_a5, v_a6) = 0 AND v_a7 IS NOT NULL)
           + (FIELD(v_a8, v_a1, v_a2, v_a3, v_a4, v_a5, v_a6, v_a7) = 0 AND v_a8 IS NOT NULL)
           + (FIELD(v_a9, v_a1, v_a2, v_a3, v_a4, v_a5, v_a6, v_a7, v_a8) = 0 AND v_a9 IS NOT NULL)
           + (FIELD(v_a10, v_a1, v_a2, v_a3, v_a4, v_a5, v_a6, v_a7, v_a8, v_a9) = 0 AND v_a10 IS NOT NULL)
           + (FIELD(v_a11, v_a1, v_a2, v_a3, v_a4, v_a5, v_a6, v_a7, v_a8, v_a9, v_a10) = 0 AND v_a11 IS NOT NULL)
           + (FIELD(v_a12, v_a1, v_a2, v_a3, v_a4, v_a5, v_a6, v_a7, v_a8, v_a9, v_a10, v_a11) = 0 AND v_a12 IS NOT NULL)
           + (FIELD(v_a13, v_a1, v_a2, v_a3, v_a4, v_a5, v_a6, v_a7, v_a8, v_a9, v_a10, v_a11, v_a12) = 0
              AND v_a13 IS NOT NULL)
           + (FIELD(v_a14, v_a1, v_a2, v_a3, v_a4, v_a5, v_a6, v_a7, v_a8, v_a9, v_a10, v_a11, v_a12, v_a13) = 0
              AND v_a14 IS NOT NULL);
      -- The totals of every account of the journal in one statement, which
      -- locks them first, in the order of their codes (a range of the
      -- primary key), as the writer locks them; saldo_akhir from the new
      -- totals (single-table assignments run left to right). Every line
      -- moves its account by more than 0, so each detail account of the
      -- chart among them is a row changed: fewer rows than accounts means
      -- an account outside the chart or not a detail account, and the
      -- same statement with the amounts turned round puts the totals back
      -- before the writer's way below names the fault.
      SET v_arah = 1;
      saldo: LOOP
        UPDATE ${DbName}.perkiraan
           SET saldo_debet = saldo_debet + v_arah * (IF(kode_perk = v_a1, v_total, 0) + IF(kode_perk = v_a2, v_disc_denda, 0)
                           + IF(kode_perk = v_a3, v_discount, 0) + IF(kode_perk = v_a4, v_disc_pokok, 0)
                           + IF(kode_perk = v_a5, v_disc_bunga, 0) + IF(kode_perk = v_a13, v_disc_tab, 0)),
               saldo_kredit = saldo_kredit + v_arah * (IF(kode_perk = v_a6, v_pokok, 0)
                            + IF(kode_perk = v_a7, v_bunga - v_bunga_yad, 0)
                            + IF(kode_perk = v_a8, v_bunga_yad, 0) + IF(kode_perk = v_a9, v_denda, 0)
                            + IF(kode_perk = v_a10, v_adm, 0) + IF(kode_perk = v_a11, v_tab, 0)
                            + IF(kode_perk = v_a12, v_adm1, 0) + IF(kode_perk = v_a14, v_disc_tab, 0)),
               saldo_akhir = saldo_awal + IF(d_or_k = 'D', saldo_debet - saldo_kredit, saldo_kredit - saldo_debet)
         WHERE kode_perk IN (v_a1, v_a2, v_a3, v_a4, v_a5, v_a6, v_a7, v_a8, v_a9, v_a10, v_a11, v_a12, v_a13, v_a14)
           AND g_or_d = 'D';
        IF ROW_COUNT() = v_baik AND v_baik > 0 AND v_arah > 0 THEN
          LEAVE saldo;
        END IF;
        IF v_arah < 0 THEN
          LEAVE satu_kantor;
        END IF;
        SET v_arah = -1;
      END LOOP;
      SET v_id = NEXT VALUE FOR ${DbName}.seq_next_id;
      INSERT INTO ${DbName}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source,
                                              trans_id_source, userid, kode_kantor, waktu)
      VALUES (v_id, 'KRE', v_kuitansi, v_tgl, v_ket, p_modul, p_kretrans_id, v_userid, v_kantor, NOW());
      -- The lines' triggers leave the totals to the one update after them.
      SET @zentara_saldo_per_set = 1;
      -- Most payments have the three lines of money in, principal and
      -- interest: these go in as they are, the others by their numbers.
      IF v_a1 IS NOT NULL AND v_a6 IS NOT NULL AND v_a7 IS NOT NULL
         AND COALESCE(v_a2, v_a3, v_a4, v_a5, v_a8, v_a9, v_a10, v_a11, v_a12, v_a13, v_a14) IS NULL THEN
        INSERT INTO ${DbName}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan, kode_kantor_detail)
        VALUES (NEXT VALUE FOR ${DbName}.seq_next_id, v_id, v_a1, v_total, v_nol, v_ket,
                IF(v_kode = '310', v_kantor_tab, v_kantor)),
               (NEXT VALUE FOR ${DbName}.seq_next_id, v_id, v_a6, v_nol, v_pokok, v_ket, v_kantor_rek),
               (NEXT VALUE FOR ${DbName}.seq_next_id, v_id, v_a7, v_nol, v_bunga - v_bunga_yad, v_ket, v_kantor_rek);
      ELSE
        -- Line n of the journal is row n of the sequence table.
        INSERT INTO ${DbName}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan, kode_kantor_detail)
        SELECT NEXT VALUE FOR ${DbName}.seq_next_id, v_id, l.kode_perk, l.debet, l.kredit, v_ket, l.kantor
          FROM (SELECT s.seq,
                       ELT(s.seq, v_a1, v_a2, v_a3, v_a4, v_a5, v_a6, v_a7, v_a8, v_a9, v_a10, v_a11, v_a12, v_a13, v_a14)
                         AS kode_perk,
                       CASE s.seq WHEN 1 THEN v_total WHEN 2 THEN v_disc_denda WHEN 3 THEN v_discount WHEN 4 THEN v_disc_pokok
                                  WHEN 5 THEN v_disc_bunga WHEN 13 THEN v_disc_tab ELSE v_nol END AS debet,
                       CASE s.seq WHEN 6 THEN v_pokok WHEN 7 THEN v_bunga - v_bunga_yad WHEN 8 THEN v_bunga_yad
                                  WHEN 9 THEN v_denda WHEN 10 THEN v_adm WHEN 11 THEN v_tab WHEN 12 THEN v_adm1
                                  WHEN 14 THEN v_disc_tab ELSE v_nol END AS kredit,
                       CASE s.seq WHEN 1 THEN IF(v_kode = '310', v_kantor_tab, v_kantor) WHEN 11 THEN v_kantor_tawab
                                  WHEN 14 THEN v_kantor_disc ELSE v_kantor_rek END AS kantor
                  FROM ${DbName}.seq_1_to_14 s) l
         WHERE l.kode_perk IS NOT NULL
         ORDER BY l.seq;
      END IF;
      SET @zentara_saldo_per_set = NULL;
      SET @zentara_posting_kre_id = v_id;
      LEAVE posting;
    END;
  END IF;

  CALL ${DbName}.sp_posting_jurnal_mulai();
  INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
  SELECT l.kode_perk, l.debet, l.kredit, v_ket, l.kantor FROM (
    SELECT 1 AS urut, CASE v_kode WHEN '310' THEN v_tabungan WHEN '320' THEN v_ob ELSE v_kas END AS kode_perk,
           v_total AS debet, v_nol AS kredit, IF(v_kode = '310', v_kantor_tab, v_kantor) AS kantor
    UNION ALL SELECT 2, v_perk_disc_denda, v_disc_denda, v_nol, v_kantor_rek
    UNION ALL SELECT 3, v_perk_discount, v_discount, v_nol, v_kantor_rek
    UNION ALL SELECT 4, v_perk_diskon, v_disc_pokok, v_nol, v_kantor_rek
    UNION ALL SELECT 5, v_perk_diskon, v_disc_bunga, v_nol, v_kantor_rek
    UNION ALL SELECT 6, v_kredit, v_nol, v_pokok, v_kantor_rek
    UNION ALL SELECT 7, v_perk_bunga, v_nol, v_bunga - v_bunga_yad, v_kantor_rek
    UNION ALL SELECT 8, v_perk_yad, v_nol, v_bunga_yad, v_kantor_rek
    UNION ALL SELECT 9, v_perk_denda, v_nol, v_denda, v_kantor_rek
    UNION ALL SELECT 10, v_pinalty, v_nol, v_adm, v_kantor_rek
    UNION ALL SELECT 11, v_tawab, v_nol, v_tab, v_kantor_tawab
    UNION ALL SELECT 12, v_adm_tagih, v_nol, v_adm1, v_kantor_rek
    UNION ALL SELECT 13, v_perk_discount, v_disc_tab, v_nol, v_kantor_rek
    UNION ALL SELECT 14, v_tab_disc, v_nol, v_disc_tab, v_kantor_disc) l
   WHERE l.debet <> 0 OR l.kredit <> 0
   ORDER BY l.urut;
  CALL ${DbName}.sp_posting_jurnal_tulis(p_modul, p_kretrans_id, 'KRE', v_kuitansi, v_tgl, v_ket, v_userid, v_kantor,
                                         @zentara_posting_kre_id);
END$$

-- The loans of the group-lending programme (KRE_KODE_INTEGRASI_TOLU) post
-- their payments with the same legs.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_aka_kre2(p_modul VARCHAR(10), p_kretrans_id BIGINT)
MODIFIES SQL DATA
CALL ${DbName}.sp_posting_jurnal_aka_kre(p_modul, p_kretrans_id)$$

-- The usual cash instalment (300) in one call, with the row's values: the
-- guard under the loan's lock, the payment row, the loan's balances and the
-- journal. The save sends it for a cash payment with no savings leg, card,
-- payoff, accrued share, approval or back-dating, of a loan of the teller's
-- office; every other payment is sent as its statements. It writes what
-- those statements write: the journal of the three usual lines (money in,
-- principal, interest) it writes itself from the accounts it read under
-- the guard's lock, as the posting would; any other journal, or one that
-- finds its accounts or offices otherwise than the save expected, it
-- leaves to the posting, which reads the row again.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreAngsuranTunai(
  p_id BIGINT, p_tgl DATE, p_rek VARCHAR(25), p_kuitansi TEXT, p_no_bss TEXT, p_angsuran_ke INT,
  p_pokok DECIMAL(20,2), p_disc_pokok DECIMAL(20,2), p_bunga DECIMAL(20,2), p_disc_bunga DECIMAL(20,2),
  p_denda DECIMAL(20,2), p_disc_denda DECIMAL(20,2), p_adm DECIMAL(20,2), p_adm1 DECIMAL(20,2), p_tab DECIMAL(20,2),
  p_discount DECIMAL(20,2), p_keterangan TEXT, p_verifikasi INT, p_userid TEXT, p_tob TEXT, p_accrual TEXT, p_kolek TEXT,
  p_kode_kantor TEXT, p_kode_kolektor TEXT, p_jam TEXT, p_ip_add TEXT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_kantor_rek, v_integrasi, v_kas, v_kredit, v_perk_bunga VARCHAR(30) DEFAULT '';
  DECLARE v_sisa, v_saldo_akhir, v_saldo_debius, v_saldo_ayda_pokok, v_saldo_ayda_bunga DECIMAL(20,2) DEFAULT 0;
  DECLARE v_dijurnal TINYINT DEFAULT 1;
  DECLARE v_akun, v_arah INT DEFAULT 0;
  DECLARE v_master BIGINT;
  DECLARE v_sumber VARCHAR(50) DEFAULT p_id;
  CALL ${DbName}.sp_KreKunciAngsuranNilai(p_rek, p_pokok, p_bunga, p_angsuran_ke, v_kantor_rek, v_integrasi, v_sisa,
                                         v_saldo_akhir, v_saldo_debius, v_saldo_ayda_pokok, v_saldo_ayda_bunga);
  INSERT INTO ${DbName}.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, no_bss, pelunasan, angsuran_ke,
                                  pokok, disc_pokok, bunga, disc_bunga, bunga_yad, denda, disc_denda, adm_lainnya, adm_lainnya1,
                                  tabungan, keterangan, verifikasi, userid, kode_trans, no_rekening_tabungan, tob, accrual, kolek,
                                  discount, flag, kode_kantor, posted_to_gl, kode_perk_ob, kode_kolektor, provisi_amor,
                                  bunga_yad_kl, disc_pdpt, potongan2, jam, ip_add)
  VALUES (p_id, p_tgl, p_rek, '300', p_kuitansi, p_no_bss, IF(v_sisa - p_pokok = 0, 'Y', 'T'), p_angsuran_ke, p_pokok,
          p_disc_pokok, p_bunga, p_disc_bunga, 0, p_denda, p_disc_denda, p_adm, p_adm1, p_tab, p_keterangan, p_verifikasi,
          p_userid, '300', '', p_tob, p_accrual, p_kolek, p_discount, 0, p_kode_kantor, p_verifikasi, '', p_kode_kolektor,
          0, 0, 0, 0, p_jam, p_ip_add);
  -- Of the rows written since the guard's sums, only this one moves a
  -- balance: its principal.
  UPDATE ${DbName}.kredit SET saldo_akhir = v_saldo_akhir - p_pokok, saldo_akhir_debius = v_saldo_debius,
         saldo_akhir_ayda_pokok = v_saldo_ayda_pokok, saldo_akhir_ayda_bunga = v_saldo_ayda_bunga
   WHERE no_rekening = p_rek;
  IF p_pokok > 0 AND p_bunga > 0 AND p_denda = 0 AND p_disc_denda = 0 AND p_adm = 0 AND p_adm1 = 0 AND p_tab = 0
     AND p_discount = 0 AND p_disc_pokok = 0 AND p_disc_bunga = 0 AND v_kantor_rek = p_kode_kantor
     AND @@in_transaction = 1 THEN
    -- The accounts as the posting reads them (plain reads, after the lock),
    -- and whether the row has a journal already.
    SELECT IFNULL(i.kode_perk_kredit, ''), IFNULL(i.kode_perk_bunga, ''), IFNULL(u.kode_perk_kas, ''), m.trans_id IS NOT NULL
      INTO v_kredit, v_perk_bunga, v_kas, v_dijurnal
      FROM (SELECT 1) d
      LEFT JOIN ${DbName}.kre_integrasi i ON i.kode_integrasi = v_integrasi
      LEFT JOIN ${DbName}.`user` u ON u.user_id = p_userid
      LEFT JOIN ${DbName}.transaksi_master m ON m.modul_id_source = 'KRE' AND m.trans_id_source = v_sumber
     LIMIT 1;
  END IF;
  IF v_dijurnal THEN
    CALL ${DbName}.sp_posting_jurnal_aka_kre('KRE', p_id);
  ELSE
    tiga_baris: BEGIN
      DECLARE EXIT HANDLER FOR SQLEXCEPTION
      BEGIN
        SET @zentara_saldo_per_set = NULL;
        RESIGNAL;
      END;
      -- The three accounts' totals, locked in the order of their codes as
      -- the writer locks them; an account outside the chart or not a detail
      -- account changes no row, and then the totals are put back and the
      -- posting's writer names the fault.
      SET v_akun = 1 + (v_kredit <> v_kas) + (v_perk_bunga NOT IN (v_kas, v_kredit)), v_arah = 1;
      totals: LOOP
        UPDATE ${DbName}.perkiraan
           SET saldo_debet = saldo_debet + v_arah * IF(kode_perk = v_kas, p_pokok + p_bunga, 0),
               saldo_kredit = saldo_kredit + v_arah * (IF(kode_perk = v_kredit, p_pokok, 0) + IF(kode_perk = v_perk_bunga, p_bunga, 0)),
               saldo_akhir = saldo_awal + IF(d_or_k = 'D', saldo_debet - saldo_kredit, saldo_kredit - saldo_debet)
         WHERE kode_perk IN (v_kas, v_kredit, v_perk_bunga) AND g_or_d = 'D';
        IF v_arah > 0 AND ROW_COUNT() = v_akun THEN
          LEAVE totals;
        END IF;
        IF v_arah < 0 THEN
          CALL ${DbName}.sp_posting_jurnal_aka_kre('KRE', p_id);
          LEAVE tiga_baris;
        END IF;
        SET v_arah = -1;
      END LOOP;
      SET v_master = NEXT VALUE FOR ${DbName}.seq_next_id;
      INSERT INTO ${DbName}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, trans_id_source,
                                              userid, kode_kantor, waktu)
      VALUES (v_master, 'KRE', p_kuitansi, p_tgl, p_keterangan, 'KRE', p_id, p_userid, p_kode_kantor, NOW());
      SET @zentara_saldo_per_set = 1;
      INSERT INTO ${DbName}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan, kode_kantor_detail)
      VALUES (NEXT VALUE FOR ${DbName}.seq_next_id, v_master, v_kas, p_pokok + p_bunga, 0, p_keterangan, p_kode_kantor),
             (NEXT VALUE FOR ${DbName}.seq_next_id, v_master, v_kredit, 0, p_pokok, p_keterangan, v_kantor_rek),
             (NEXT VALUE FOR ${DbName}.seq_next_id, v_master, v_perk_bunga, 0, p_bunga, p_keterangan, v_kantor_rek);
      SET @zentara_saldo_per_set = NULL;
    END;
  END IF;
END$$

DELIMITER ;

DELIMITER $$

-- The arrears frequency the credit bureau asks for: the instalments due up
-- to the date that the payments leave unpaid, principal or interest,
-- whichever part counts more of them.
CREATE OR REPLACE FUNCTION ${DbName}.get_ft_tunggakan_bi(p_rek VARCHAR(25), p_tgl DATE) RETURNS INT
NOT DETERMINISTIC READS SQL DATA
RETURN GREATEST(${DbName}.get_ft_tunggakan(p_rek, p_tgl, 'P'), ${DbName}.get_ft_tunggakan(p_rek, p_tgl, 'B'))$$

DELIMITER ;

DELIMITER $$

-- Days since the oldest instalment whose principal (p_bagian 'P') or
-- interest (any other value) the payments up to the date do not cover;
-- payments cover instalments in order; 0 when nothing of that part is due.
CREATE OR REPLACE FUNCTION ${DbName}.kre_tunggakan_bagian_hari(p_rek VARCHAR(25), p_tgl DATE, p_bagian CHAR(1)) RETURNS INT
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_dibayar DECIMAL(20,2);
  DECLARE v_tgl DATE;
  SELECT COALESCE(SUM(IF(p_bagian = 'P', pokok, bunga)), 0) INTO v_dibayar FROM ${DbName}.kretrans_berlaku
   WHERE no_rekening = p_rek AND my_kode_trans LIKE '3%' AND tgl_trans <= p_tgl;
  SET v_tgl = (SELECT d.tgl_trans FROM (
           SELECT j.tgl_trans, j.angsuran_ke, IF(p_bagian = 'P', j.pokok, j.bunga) AS bagian,
                  SUM(IF(p_bagian = 'P', j.pokok, j.bunga)) OVER (ORDER BY j.angsuran_ke) AS kumulatif
             FROM ${DbName}.kretrans_berlaku j
            WHERE j.no_rekening = p_rek AND j.my_kode_trans LIKE '2%' AND j.angsuran_ke > 0) d
   WHERE d.tgl_trans <= p_tgl AND d.bagian > 0 AND d.kumulatif > v_dibayar
   ORDER BY d.angsuran_ke LIMIT 1);
  RETURN GREATEST(COALESCE(DATEDIFF(p_tgl, v_tgl), 0), 0);
END$$

-- The APOLO form's days in principal and in interest arrears.
CREATE OR REPLACE FUNCTION ${DbName}.get_tunggakan_pokok_hari(p_rek VARCHAR(25), p_tgl DATE) RETURNS INT
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.kre_tunggakan_bagian_hari(p_rek, p_tgl, 'P')$$

CREATE OR REPLACE FUNCTION ${DbName}.get_tunggakan_bunga_hari(p_rek VARCHAR(25), p_tgl DATE) RETURNS INT
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.kre_tunggakan_bagian_hari(p_rek, p_tgl, 'B')$$

DELIMITER ;
