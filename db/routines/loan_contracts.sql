-- Loan contract changes on the server: the guard of a term extension and
-- the rebuild of an extended loan's bills.

DELIMITER $$

-- The first statement of a term extension's save. It locks the loan, so
-- that two workstations extending one loan at once take turns, and checks
-- again under the lock what the screen checked when it loaded: the loan
-- still verified and not written off, no extension of it still running at
-- the new start (a second extension saved meanwhile is such a one), and,
-- for a fee debited from savings, the account (locked after the loan, in
-- the posting lock order) still covering the fee above what it must hold.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciPerpanjangan(p_rek VARCHAR(25), p_mulai DATE, p_tabung VARCHAR(30),
                                                              p_biaya DECIMAL(20,2))
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_verifikasi VARCHAR(5) DEFAULT '';
  DECLARE v_debius VARCHAR(5) DEFAULT '';
  DECLARE v_tab INT DEFAULT 0;
  DECLARE v_short INT DEFAULT 0;
  SELECT COUNT(*), MAX(CAST(verifikasi AS CHAR)), MAX(CAST(debius AS CHAR))
    INTO v_found, v_verifikasi, v_debius
    FROM ${DbName}.kredit WHERE no_rekening = p_rek FOR UPDATE;
  IF v_found = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No Rekening tersebut tidak ada';
  END IF;
  IF v_verifikasi <> '1' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Rekening tersebut belum di verifikasi...!';
  END IF;
  IF v_debius <> '0' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Rekening tersebut sudah di write off...!';
  END IF;
  IF EXISTS (SELECT 1 FROM ${DbName}.kre_perpanjangan_ptab WHERE no_rekening = p_rek AND tgl_mulai <= p_mulai
             AND DATE_ADD(tgl_selesai, INTERVAL -1 MONTH) > p_mulai) THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'Maaf, Data tersebut sudah diperpanjang / tanggal jatuh tempo masih > 1 bulan !';
  END IF;
  IF p_tabung <> '' AND p_biaya > 0 THEN
    SELECT COUNT(*), IFNULL(MAX(IFNULL(saldo_blokir, 0) + minimum + saldo_jam_kredit > saldo_akhir - p_biaya), 0)
      INTO v_tab, v_short
      FROM ${DbName}.tabung WHERE no_rekening = p_tabung FOR UPDATE;
    IF v_tab = 0 THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No Rekening tersebut tidak ada';
    END IF;
    IF v_short = 1 THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT =
        'Jumlah Saldo Tabungan tidak cukup untuk melakukan transaksi, Transaksi tidak dapat dilanjutkan !';
    END IF;
  END IF;
END$$

-- The bills of an extended loan: the term (kredit.jml_angsuran) has just
-- been lengthened. The bills it already has stay as they are (paid ones
-- among them); the outstanding principal moves from the old last bill to
-- the new last one, and each new bill carries a month's interest of the
-- outstanding at the extension's rate (the latest extension record, code
-- 60; the loan's own rate without one). So the billed principal still adds
-- up to what was disbursed, and the latest bill falls on the new maturity.
-- p_mulai: the first new bill falls a month after it; NULL dates the new
-- bills from the disbursement as the loan's first bills were.
CREATE OR REPLACE PROCEDURE ${DbName}.kre_perpanjang_tagihan(p_rek VARCHAR(25), p_mulai DATE)
MODIFIES SQL DATA
BEGIN
  DECLARE v_n INT DEFAULT 0;
  DECLARE v_old INT DEFAULT 0;
  DECLARE v_realisasi DATE;
  DECLARE v_advance INT DEFAULT 0;
  DECLARE v_tagihan INT DEFAULT 0;
  DECLARE v_rate DECIMAL(14,7) DEFAULT 0;
  DECLARE v_b DECIMAL(20,2) DEFAULT 0;
  DECLARE v_base DATE;
  DECLARE v_due DATE;
  DECLARE i INT;
  SELECT jml_angsuran, tgl_realisasi, is_advance, tgl_tagihan, suku_bunga
    INTO v_n, v_realisasi, v_advance, v_tagihan, v_rate
    FROM ${DbName}.kredit WHERE no_rekening = p_rek;
  SELECT IFNULL((SELECT suku_bunga FROM ${DbName}.kretrans WHERE no_rekening = p_rek AND my_kode_trans = '60'
                 ORDER BY tgl_trans DESC, kretrans_id DESC LIMIT 1), v_rate) INTO v_rate;
  SELECT IFNULL(MAX(angsuran_ke), 0) INTO v_old FROM ${DbName}.kretrans WHERE no_rekening = p_rek AND my_kode_trans = '200';
  SELECT IFNULL(SUM(CASE WHEN my_kode_trans = '100' THEN pokok WHEN my_kode_trans = '300' THEN -pokok ELSE 0 END), 0)
    INTO v_b FROM ${DbName}.kretrans WHERE no_rekening = p_rek AND my_kode_trans IN ('100', '300');
  IF v_n > v_old THEN
    UPDATE ${DbName}.kretrans SET pokok = GREATEST(pokok - v_b, 0)
     WHERE no_rekening = p_rek AND my_kode_trans = '200' AND angsuran_ke = v_old;
    -- The billing day in the disbursement month, the disbursement date when
    -- that day does not exist in it (or the loan is paid in advance).
    SET v_base = v_realisasi;
    IF v_advance = 0 AND v_tagihan > 0 AND v_tagihan <= DAY(LAST_DAY(v_realisasi)) THEN
      SET v_base = DATE_ADD(v_realisasi, INTERVAL v_tagihan - DAY(v_realisasi) DAY);
    END IF;
    SET i = v_old + 1;
    WHILE i <= v_n DO
      IF p_mulai IS NULL THEN
        SET v_due = DATE_ADD(v_base, INTERVAL IF(v_advance = 1, i - 1, i) MONTH);
      ELSE
        SET v_due = DATE_ADD(p_mulai, INTERVAL i - v_old MONTH);
      END IF;
      INSERT INTO ${DbName}.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, pokok, bunga,
                                     verifikasi)
      VALUES (${DbName}.get_next_id(), p_rek, '200', '201', v_due, i, IF(i = v_n, v_b, 0), ROUND(v_b * v_rate / 1200, 2), 1);
      SET i = i + 1;
    END WHILE;
  END IF;
END$$

-- An interest-only loan (type 300): its new bills follow its first ones.
CREATE OR REPLACE PROCEDURE ${DbName}.reset_jadwal_ptab(p_rek VARCHAR(25))
MODIFIES SQL DATA
BEGIN
  CALL ${DbName}.kre_perpanjang_tagihan(p_rek, NULL);
END$$

-- An overdraft (type 500): its new bills run monthly from the extension's
-- start, the old maturity.
CREATE OR REPLACE PROCEDURE ${DbName}.reset_jadwal_prk(p_rek VARCHAR(25), p_mulai DATE)
MODIFIES SQL DATA
BEGIN
  CALL ${DbName}.kre_perpanjang_tagihan(p_rek, p_mulai);
END$$

-- The first statement of a Covid-19 restructuring's save: locks the loan so
-- that two saves of one loan take turns, and refuses a second
-- restructuring from the same instalment (one saved meanwhile included).
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciRestruktur(p_rek VARCHAR(25), p_mulai INT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  SELECT COUNT(*) INTO v_found FROM ${DbName}.kredit WHERE no_rekening = p_rek FOR UPDATE;
  IF v_found = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No Rekening tersebut tidak ada';
  END IF;
  IF EXISTS (SELECT 1 FROM ${DbName}.kre_restruktur WHERE no_rekening = p_rek AND tenor_mulai_restruktur = p_mulai) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, No Rekening tersebut sudah direstruktur...!';
  END IF;
END$$

-- The first statement of a change of a loan's savings account: locks the
-- loan, then the account (the posting lock order), and checks on the
-- server what the picker offered: the account is the loan's customer's,
-- verified and active. The caller's log line and update follow in the
-- same transaction, so the old values logged are those replaced.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciRekTabungan(p_rek VARCHAR(25), p_tab VARCHAR(30))
MODIFIES SQL DATA
BEGIN
  DECLARE v_nasabah VARCHAR(30) DEFAULT NULL;
  DECLARE v_tab_nasabah VARCHAR(30) DEFAULT NULL;
  DECLARE v_verifikasi VARCHAR(5) DEFAULT NULL;
  DECLARE v_status INT DEFAULT NULL;
  SELECT MAX(nasabah_id) INTO v_nasabah FROM ${DbName}.kredit WHERE no_rekening = p_rek AND verifikasi = 1 FOR UPDATE;
  IF v_nasabah IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No Rekening tersebut tidak ada';
  END IF;
  SELECT MAX(nasabah_id), MAX(CAST(verifikasi AS CHAR)), MAX(status) INTO v_tab_nasabah, v_verifikasi, v_status
    FROM ${DbName}.tabung WHERE no_rekening = p_tab FOR UPDATE;
  IF v_tab_nasabah IS NULL OR v_tab_nasabah <> v_nasabah THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Rekening Tabungan tersebut bukan milik nasabah kredit...!';
  END IF;
  IF v_verifikasi <> '1' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Rekening tersebut belum di verifikasi...!';
  END IF;
  IF v_status IN (2, 3) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Rekening tersebut sudah tidak aktif...!';
  END IF;
END$$

DELIMITER ;
