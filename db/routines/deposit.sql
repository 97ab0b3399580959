-- Server routines of the deposit postings: the reversal of an account's
-- accrued interest payable of the month, and the checks that a principal
-- transaction, an interest payment and a roll-over repeat inside their own
-- transaction, on the locked deposit.

DELIMITER $$

-- A withdrawal or break first writes a row that reverses the month's
-- accrued interest payable ("BMHD") that the break or extra-days interest
-- replaces; this procedure, called right after that row with its id, marks
-- the month's accruals of the account as settled: what remained of them
-- (sisa_bunga_bmhd) becomes 0, so no later payment or month-end run takes
-- them up again. Rows of other accounts and months stay as they are.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_reverse_bmhd_rekening(p_id BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_rek VARCHAR(30);
  DECLARE v_tgl DATE;
  SELECT no_rekening, tgl_trans INTO v_rek, v_tgl FROM ${DbName}.deptrans WHERE deptrans_id = p_id;
  IF v_rek IS NOT NULL THEN
    UPDATE ${DbName}.deptrans
       SET sisa_bunga_bmhd = 0
     WHERE no_rekening = v_rek
       AND tgl_trans BETWEEN DATE_FORMAT(v_tgl, '%Y-%m-01') AND LAST_DAY(v_tgl)
       AND FLOOR(my_kode_trans / 100) = 1
       AND deptrans_id <> p_id;
  END IF;
END$$

-- The branch's closing time of the day (LOCK_JAM_MULAI[_SABTU] + branch
-- while its switch LOCK_JAM_TRANSAKSI[_SABTU] + branch is "Y") must not have
-- passed on the server's clock: a screen that was loaded before the closing
-- time cannot save after it.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_dep_cek_jam_transaksi(p_tgl DATE, p_kode_kantor VARCHAR(10))
READS SQL DATA
BEGIN
  DECLARE v_cabang VARCHAR(10);
  DECLARE v_sabtu VARCHAR(10) DEFAULT '';
  DECLARE v_kunci VARCHAR(10);
  DECLARE v_jam VARCHAR(20);
  SET v_cabang = IFNULL((SELECT kode_cabang FROM ${DbName}.app_kode_kantor WHERE kode_kantor = p_kode_kantor), '');
  IF DAYOFWEEK(p_tgl) = 7 THEN
    SET v_sabtu = '_SABTU';
  END IF;
  SET v_kunci = IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter
                         WHERE id = CONCAT('LOCK_JAM_TRANSAKSI', v_sabtu, v_cabang)), 'Y');
  SET v_jam = IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter
                       WHERE id = CONCAT('LOCK_JAM_MULAI', v_sabtu, v_cabang)), '18:00');
  IF v_kunci = 'Y' AND CURTIME() >= TIME(v_jam) THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'Maaf, Anda telah melewati batas waktu transaksi harian, Transaksi tidak dapat dilanjutkan...!';
  END IF;
END$$

-- The month's interest of a deposit (family 1 less family 2 of bunga_trans
-- of the rows dated in the month of the date) and its part in
-- bunga_trans_bmhd (family 1 only, or family 1 less family 2 when p_net is
-- 1) must still be what a posting was built with; otherwise the posting is
-- refused: interest paid or accrued meanwhile is never paid again.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_dep_cek_bunga_bulan(p_rek VARCHAR(30), p_tgl DATE, p_bunga DECIMAL(20,2),
                                                             p_bmhd DECIMAL(20,2), p_net TINYINT)
READS SQL DATA
BEGIN
  DECLARE v_bunga DECIMAL(20,2);
  DECLARE v_bmhd DECIMAL(20,2);
  SELECT COALESCE(SUM(CASE FLOOR(my_kode_trans / 100) WHEN 1 THEN bunga_trans WHEN 2 THEN -bunga_trans ELSE 0 END), 0),
         COALESCE(SUM(CASE FLOOR(my_kode_trans / 100) WHEN 1 THEN bunga_trans_bmhd
                                                      WHEN 2 THEN IF(p_net = 1, -bunga_trans_bmhd, 0) ELSE 0 END), 0)
    INTO v_bunga, v_bmhd
    FROM ${DbName}.deptrans
   WHERE no_rekening = p_rek AND tgl_trans BETWEEN DATE_FORMAT(p_tgl, '%Y-%m-01') AND LAST_DAY(p_tgl);
  IF v_bunga <> p_bunga OR v_bmhd <> p_bmhd THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'Saldo bunga deposito sudah berubah, Transaksi tidak dapat dilanjutkan...!';
  END IF;
END$$

-- The first loan (by number) pledging the deposit that still has principal
-- outstanding on the date, empty when none. A deposit may back several
-- loans: every loan that names it as its first or second pledged deposit
-- counts, and the loan the deposit itself names (no_rek_jam_kredit, which
-- keeps only the last one pledged).
CREATE OR REPLACE FUNCTION ${DbName}.DepKreditJaminanAktif(p_rek VARCHAR(30), p_tgl DATE) RETURNS VARCHAR(30)
NOT DETERMINISTIC READS SQL DATA
RETURN IFNULL((SELECT j.no_rekening FROM (
                 SELECT k.no_rekening FROM ${DbName}.kredit k WHERE k.norek_deposito = p_rek
                 UNION SELECT k.no_rekening FROM ${DbName}.kredit k WHERE k.norek_deposito2 = p_rek
                 UNION SELECT d.no_rek_jam_kredit FROM ${DbName}.deposito d
                  WHERE d.no_rekening = p_rek AND d.no_rek_jam_kredit <> '') j
                WHERE ${DbName}.KreGetSaldoAkhir(j.no_rekening, p_tgl) > 0
                ORDER BY j.no_rekening LIMIT 1), '')$$

-- The checks of a principal transaction that must hold when it is
-- committed, not only when the teller's screen looked: run as the first
-- statement of the save, it locks the deposit row (and the savings row of a
-- placement from savings) until the commit, so a second teller's posting on
-- the same deposit waits and then sees the first one's rows.
--   - the deposit exists and is verified;
--   - a placement finds no principal yet; a withdrawal finds exactly the
--     principal the screen pays out, and the month's interest (family 1
--     less family 2 of bunga_trans of the month's rows) and its part not
--     accrued (the same of bunga_trans_bmhd) that the posting was built
--     with: an interest paid in the meantime is never paid again;
--   - a withdrawal of a deposit pledged for a loan with an outstanding
--     balance on the business date is refused (DepKreditJaminanAktif);
--   - the branch's closing time (LOCK_JAM_MULAI[_SABTU] + branch while its
--     switch is "Y") has not passed on the server's clock;
--   - a placement from savings leaves the savings balance above what is
--     blocked, the minimum, the monthly fee and the pledged amount.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_dep_cek_transaksi_pokok(
  p_rek VARCHAR(30), p_kode_trans VARCHAR(3), p_tgl DATE, p_pokok DECIMAL(20,2), p_norek_tab VARCHAR(30),
  p_total DECIMAL(20,2), p_kode_kantor VARCHAR(10), p_bunga DECIMAL(20,2), p_bmhd DECIMAL(20,2))
MODIFIES SQL DATA
BEGIN
  DECLARE v_verifikasi CHAR(1);
  DECLARE v_jaminan VARCHAR(30);
  DECLARE v_pokok DECIMAL(20,2);
  DECLARE v_saldo DECIMAL(20,2);
  DECLARE v_tahan DECIMAL(20,2);
  DECLARE v_alasan VARCHAR(255);

  SELECT verifikasi, no_rek_jam_kredit INTO v_verifikasi, v_jaminan
    FROM ${DbName}.deposito WHERE no_rekening = p_rek FOR UPDATE;
  IF v_verifikasi IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No Rekening tersebut tidak ada';
  END IF;
  IF v_verifikasi <> '1' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Rekening tersebut belum di verifikasi...!';
  END IF;

  -- Plain reads of the rows, after the locks: every posting of this
  -- deposit (and of the savings account below) locks its row first, so none
  -- is under way, and this transaction's first plain read, taken now, sees
  -- every one committed. A SET with the function would read the rows with
  -- shared range locks that reach into the neighbouring accounts' gaps, and
  -- two postings inserting there would deadlock.
  SELECT ${DbName}.DepGetSaldoAkhir(p_rek, '9999-12-31') INTO v_pokok;
  IF LEFT(p_kode_trans, 1) = '1' AND v_pokok <> 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Jumlah nominal > 0, rekening ini sudah ditransaksikan...!';
  END IF;
  IF LEFT(p_kode_trans, 1) = '2' THEN
    IF v_pokok <= 0 OR v_pokok <> p_pokok THEN
      SIGNAL SQLSTATE '45000'
        SET MESSAGE_TEXT = 'Saldo pokok deposito sudah berubah, Transaksi tidak dapat dilanjutkan...!';
    END IF;
    CALL ${DbName}.sp_dep_cek_bunga_bulan(p_rek, p_tgl, p_bunga, p_bmhd, 1);
    SET v_jaminan = ${DbName}.DepKreditJaminanAktif(p_rek, p_tgl);
    IF v_jaminan <> '' THEN
      SET v_alasan = CONCAT('Deposito tidak dapat ditransaksikan karena dijaminkan untuk kredit nomor ', v_jaminan, '...!');
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
    END IF;
  END IF;

  CALL ${DbName}.sp_dep_cek_jam_transaksi(p_tgl, p_kode_kantor);

  IF p_kode_trans = '101' THEN
    SELECT COALESCE(saldo_blokir, 0) + minimum + adm_per_bln + saldo_jam_kredit INTO v_tahan
      FROM ${DbName}.tabung WHERE no_rekening = p_norek_tab FOR UPDATE;
    SELECT ${DbName}.TabGetSaldoAkhir(p_norek_tab, '9999-12-31') INTO v_saldo;
    IF v_tahan IS NULL OR v_tahan > v_saldo - p_total THEN
      SIGNAL SQLSTATE '45000'
        SET MESSAGE_TEXT = 'Jumlah Saldo Tabungan tidak cukup untuk melakukan transaksi, Transaksi tidak dapat dilanjutkan !';
    END IF;
  END IF;
END$$

-- The checks of an interest payment (paid out, or added to the principal),
-- run as the first statement of its save: it locks the deposit row until
-- the commit and reads the month's interest and its accrued part again
-- from the rows, so a second teller paying the same interest waits and is
-- then refused instead of paying it twice.
--   - the deposit exists and is verified;
--   - the month's interest not yet paid (family 1 less family 2 of the
--     rows dated in the month of the payment) is what the screen pays from;
--   - the month's interest not accrued (bunga_trans_bmhd of the month's
--     family-1 rows) is what the journal was built with;
--   - the branch's closing time has not passed on the server's clock.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_dep_cek_transaksi_bunga(
  p_rek VARCHAR(30), p_tgl DATE, p_bunga DECIMAL(20,2), p_bmhd DECIMAL(20,2), p_kode_kantor VARCHAR(10))
MODIFIES SQL DATA
BEGIN
  DECLARE v_verifikasi CHAR(1);

  SELECT verifikasi INTO v_verifikasi FROM ${DbName}.deposito WHERE no_rekening = p_rek FOR UPDATE;
  IF v_verifikasi IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No Rekening tersebut tidak ada';
  END IF;
  IF v_verifikasi <> '1' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Rekening tersebut belum di verifikasi...!';
  END IF;

  CALL ${DbName}.sp_dep_cek_bunga_bulan(p_rek, p_tgl, p_bunga, p_bmhd, 0);

  CALL ${DbName}.sp_dep_cek_jam_transaksi(p_tgl, p_kode_kantor);
END$$

-- The check of a roll-over, run as the first statement of its save: it
-- locks the deposit row until the commit, so of two roll-overs of one
-- deposit in one month the second waits and then finds the first one's
-- history row.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_dep_cek_perpanjangan(p_rek VARCHAR(30), p_tgl DATE)
MODIFIES SQL DATA
BEGIN
  DECLARE v_rek VARCHAR(30);
  SELECT no_rekening INTO v_rek FROM ${DbName}.deposito WHERE no_rekening = p_rek FOR UPDATE;
  IF v_rek IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Rekening tersebut tidak ada';
  END IF;
  IF EXISTS (SELECT 1 FROM ${DbName}.dep_history_perpanjangan
              WHERE no_rekening = p_rek AND tgl_perpanjangan BETWEEN DATE_FORMAT(p_tgl, '%Y-%m-01') AND LAST_DAY(p_tgl)) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Proses perpanjangan sudah dilakukan...!';
  END IF;
END$$

-- The deposit's interest rate in force on a date, from its roll-over
-- history: the new rate of the last roll-over on or before the date; before
-- the first roll-over, that roll-over's old rate; without any, the rate of
-- the deposit row.
CREATE OR REPLACE FUNCTION ${DbName}.get_suku_bunga(p_rek VARCHAR(30), p_tgl DATE) RETURNS DECIMAL(9,4)
READS SQL DATA
BEGIN
  DECLARE v_rate DECIMAL(9,4) DEFAULT NULL;
  SELECT suku_bunga_baru INTO v_rate FROM ${DbName}.dep_history_perpanjangan
   WHERE no_rekening = p_rek AND tgl_perpanjangan <= p_tgl ORDER BY tgl_perpanjangan DESC, id DESC LIMIT 1;
  IF v_rate IS NULL THEN
    SELECT suku_bunga_lama INTO v_rate FROM ${DbName}.dep_history_perpanjangan
     WHERE no_rekening = p_rek AND tgl_perpanjangan > p_tgl ORDER BY tgl_perpanjangan, id LIMIT 1;
  END IF;
  IF v_rate IS NULL THEN
    SELECT suku_bunga INTO v_rate FROM ${DbName}.deposito WHERE no_rekening = p_rek;
  END IF;
  RETURN IFNULL(v_rate, 0);
END$$

DELIMITER ;
