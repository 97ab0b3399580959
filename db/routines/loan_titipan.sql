-- Funds held for customers on the server: the mark a withdrawal puts on its
-- row, inside the withdrawal's own transaction.

DELIMITER $$

-- A withdrawal takes the whole remaining balance of one row, from the
-- business day after its receipt. The row is locked and marked only while
-- its remaining balance is still the p_sisa the teller saw: a second
-- workstation withdrawing the same row meanwhile leaves nothing to take,
-- and its whole save rolls back with the browser's own message instead of
-- booking the money twice. p_modul is "TAB" (into savings, p_trans_id a
-- tabtrans_id, p_no_rek the savings account) or "KRE" (an instalment,
-- p_trans_id a kretrans_id).
CREATE OR REPLACE PROCEDURE ${DbName}.sp_TitipanTarik(p_id BIGINT, p_sisa DECIMAL(20,2), p_tgl DATE,
                                                      p_ket VARCHAR(250), p_modul VARCHAR(3), p_trans_id BIGINT,
                                                      p_otorisator VARCHAR(30), p_no_rek VARCHAR(25))
MODIFIES SQL DATA
BEGIN
  DECLARE v_masuk DATETIME DEFAULT NULL;
  DECLARE v_sisa DECIMAL(20,2) DEFAULT NULL;
  SELECT tgl_masuk, jumlah - jumlah_penarikan INTO v_masuk, v_sisa
    FROM ${DbName}.nasabah_titipan WHERE id = p_id FOR UPDATE;
  IF v_sisa IS NULL OR v_sisa <= 0 OR v_sisa <> p_sisa OR p_sisa <= 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Titipan tersebut sudah ditarik...!';
  END IF;
  IF v_masuk IS NULL OR DATE(v_masuk) >= p_tgl THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Titipan hanya bisa dilakukan minimal H+1...!';
  END IF;
  UPDATE ${DbName}.nasabah_titipan
     SET tgl_penarikan = CONCAT(p_tgl, ' ', ${DbName}.get_jam()), jumlah_penarikan = jumlah_penarikan + p_sisa,
         keterangan_penarikan = p_ket, modul_id_source = p_modul, tabtrans_id = p_trans_id,
         otorisator = IF(IFNULL(p_otorisator, '') = '', '0', p_otorisator),
         penarikan_tabungan = penarikan_tabungan + IF(p_modul = 'TAB', p_sisa, 0),
         penarikan_kredit = penarikan_kredit + IF(p_modul = 'KRE', p_sisa, 0),
         no_rekening = IF(p_modul = 'TAB', p_no_rek, no_rekening)
   WHERE id = p_id AND jumlah - jumlah_penarikan = p_sisa;
  IF ROW_COUNT() = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Titipan tersebut sudah ditarik...!';
  END IF;
END$$

DELIMITER ;

DELIMITER $$

-- The penalty a loan owes on a date, as the waiver reads it: product "04"
-- from the schedule work table that get_total_denda refills, every other
-- product that function's answer.
CREATE OR REPLACE FUNCTION ${DbName}.kre_denda_terhutang(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC MODIFIES SQL DATA
BEGIN
  DECLARE v_total DECIMAL(20,2) DEFAULT 0;
  DECLARE v_produk VARCHAR(10);
  SET v_total = ${DbName}.get_total_denda(p_rek, p_tgl);
  SELECT kode_produk INTO v_produk FROM ${DbName}.kredit WHERE no_rekening = p_rek;
  IF TRIM(IFNULL(v_produk, '')) = '04' THEN
    SELECT COALESCE(SUM(denda), 0) - COALESCE(SUM(byr_denda), 0) INTO v_total FROM ${DbName}.test WHERE no_rekening = p_rek;
  END IF;
  RETURN v_total;
END$$

-- The guard of a penalty waiver, the first statement of its save: the loan
-- row locked (two waivers of one loan take turns, and an instalment paying
-- the penalty waits too), the penalty owed read again under the lock, and a
-- waiver above it refused, so two waivers that together exceed it never
-- both pass.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciHapusDenda(p_rek VARCHAR(25), p_tgl DATE, p_waive DECIMAL(20,2))
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  SELECT COUNT(*) INTO v_found FROM ${DbName}.kredit WHERE no_rekening = p_rek FOR UPDATE;
  IF v_found = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No Rekening tersebut tidak ada';
  END IF;
  IF p_waive <= 0 OR p_waive > ${DbName}.kre_denda_terhutang(p_rek, p_tgl) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Jumlah potongan denda melebihi saldo denda...!';
  END IF;
END$$

DELIMITER ;
