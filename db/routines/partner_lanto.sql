-- The routines of the shop-owner programme (LANTO).

DELIMITER $$

-- Takes a partner prospect for the transaction that moves it on: the row is
-- locked for the rest of the transaction and must still be at `p_status`
-- (4 waiting for booking, 6 booked and waiting for disbursement). Of two
-- workstations on the same prospect the second waits here and is then
-- refused, so no prospect is booked or disbursed twice.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_lanto_ambil_prospek(p_id BIGINT, p_status INT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_status INT DEFAULT 0;
  DECLARE v_alasan VARCHAR(200);
  SELECT COUNT(*), IFNULL(MAX(status), 0) INTO v_found, v_status FROM ${DbPartnerSe}.prospek WHERE id = p_id FOR UPDATE;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('Prospek ', p_id, ' tidak ada...!');
  ELSEIF v_status <> p_status THEN
    SET v_alasan = CONCAT('Prospek ', p_id, ' sudah diproses (status ', v_status, ')...!');
  END IF;
  IF v_alasan IS NOT NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
END$$

DELIMITER ;
