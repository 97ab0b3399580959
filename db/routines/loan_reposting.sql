-- Loan postings rebuilt from the loan transaction browser: the guard of a
-- reposting and of an accrual-share repair.

DELIMITER $$

-- Run inside the row's transaction after its locks (the loan row first):
-- the row must still be there and not cancelled meanwhile, so that the
-- postings of a cancelled transaction are never written again.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciKoreksiPosting(p_id BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  SELECT COUNT(*) INTO v_found FROM ${DbName}.kretrans WHERE kretrans_id = p_id FOR UPDATE;
  IF v_found = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Tidak ada data !';
  END IF;
  IF EXISTS (SELECT 1 FROM ${DbName}.audit_trans WHERE modul_id_source = 'KRE' AND trans_id = CAST(p_id AS CHAR)) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Harap hapus transaksi pembatalan terlebih dahulu..!';
  END IF;
END$$

DELIMITER ;
