-- Loan transaction corrections on the server: the guards of a deletion from
-- the loan transaction browser and of a cancellation.

DELIMITER $$

-- Run inside the deletion's transaction after its locks (the loan row
-- first): the row must still be there, not cancelled meanwhile, and no
-- later instalment of the same day may have been paid. Two officers
-- deleting the same row: the second waits for the first and then finds
-- nothing to delete.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciHapusTransaksi(p_id BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_rek VARCHAR(25);
  DECLARE v_tgl DATE;
  DECLARE v_angke INT;
  SELECT COUNT(*), MAX(no_rekening), MAX(tgl_trans), MAX(angsuran_ke) INTO v_found, v_rek, v_tgl, v_angke
    FROM ${DbName}.kretrans WHERE kretrans_id = p_id FOR UPDATE;
  IF v_found = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Tidak ada data !';
  END IF;
  IF EXISTS (SELECT 1 FROM ${DbName}.audit_trans WHERE modul_id_source = 'KRE' AND trans_id = CAST(p_id AS CHAR)) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Harap hapus audit_trans terlebih dahulu..!';
  END IF;
  IF EXISTS (SELECT 1 FROM ${DbName}.kretrans WHERE my_kode_trans = '300' AND no_rekening = v_rek AND tgl_trans = v_tgl
               AND angsuran_ke > v_angke) THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'Maaf, Transaksi Pembatalan tidak dapat dibatalkan, Silahkan pilih angsuran ke yang lebih besar..!';
  END IF;
END$$

-- Run inside the cancellation's transaction after its locks (the loan row
-- first): the row must still be there and be nobody's mirror or child, and
-- no later instalment of the same day may stand uncancelled. A second
-- cancellation of the row is refused by the unique key of its mark.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciBatalTransaksi(p_id BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_rek VARCHAR(25);
  DECLARE v_tgl DATE;
  DECLARE v_angke INT;
  DECLARE v_modul VARCHAR(10);
  SELECT COUNT(*), MAX(no_rekening), MAX(tgl_trans), MAX(angsuran_ke), MAX(TRIM(IFNULL(modul_id_source, '')))
    INTO v_found, v_rek, v_tgl, v_angke, v_modul
    FROM ${DbName}.kretrans WHERE kretrans_id = p_id FOR UPDATE;
  IF v_found = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Tidak ada data !';
  END IF;
  IF v_modul <> '' THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'Maaf, Transaksi ini merupakan transaksi antar rekening, Harap hapus data dari transaksi Induk !';
  END IF;
  IF EXISTS (SELECT 1 FROM ${DbName}.audit_trans WHERE modul_id_source = 'KRE' AND trans_id = CAST(p_id AS CHAR)) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Transaksi Pembatalan tidak dapat dibatalkan lagi..!';
  END IF;
  IF EXISTS (SELECT 1 FROM ${DbName}.kretrans k WHERE k.my_kode_trans = '300' AND k.no_rekening = v_rek AND k.tgl_trans = v_tgl
               AND k.angsuran_ke > v_angke AND TRIM(IFNULL(k.modul_id_source, '')) = ''
               AND NOT EXISTS (SELECT 1 FROM ${DbName}.audit_trans a WHERE a.modul_id_source = 'KRE'
                                 AND a.trans_id = CAST(k.kretrans_id AS CHAR))) THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'Maaf, Transaksi Pembatalan tidak dapat dibatalkan, Silahkan pilih angsuran ke yang lebih besar..!';
  END IF;
END$$

DELIMITER ;
