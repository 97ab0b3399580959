-- The accrual reversal check's repair guard.

DELIMITER $$

-- The first statement of an accrual repair's transaction: locks the loan
-- and re-reads what the check listed for it (the accruals before p_tgl
-- less the reversals up to p_tgl, rows of the branch's offices). The repair
-- goes on only while that still is p_jumlah: a second repair of the same
-- loan, from this workstation after a lost reply or from another one, finds
-- the balance settled and is refused, so the adjustment is booked once.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciRepairAccrual(p_rek VARCHAR(25), p_tgl DATE, p_cabang VARCHAR(10),
                                                              p_jumlah DECIMAL(20,2))
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_saldo DECIMAL(20,2) DEFAULT 0;
  DECLARE v_alasan VARCHAR(200);
  SELECT COUNT(*) INTO v_found FROM ${DbName}.kredit WHERE no_rekening = p_rek FOR UPDATE;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('No Rekening ', p_rek, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT COALESCE(SUM(IF(t.my_kode_trans = '400', t.bunga, -t.bunga)), 0) INTO v_saldo
    FROM ${DbName}.kretrans t
   WHERE t.no_rekening = p_rek
     AND ((t.my_kode_trans = '500' AND t.tgl_trans <= p_tgl) OR (t.my_kode_trans = '400' AND t.tgl_trans < p_tgl))
     AND t.kode_kantor IN (SELECT a.kode_kantor FROM ${DbName}.app_kode_kantor a WHERE a.kode_cabang = p_cabang);
  IF v_saldo <> p_jumlah THEN
    SET v_alasan = CONCAT('Saldo accrual No Rekening ', p_rek, ' sudah berubah, silakan Cek ulang...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
END$$

DELIMITER ;
