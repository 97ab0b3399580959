-- The server side of the individual impairment assessment: the last
-- instalment due by a date, and the allowance of a stored assessment
-- carried into the loan's month-end snapshot.

DELIMITER $$

-- The number of the last instalment due on or before the date (the highest
-- billed instalment number); 0 when none is due yet.
CREATE OR REPLACE FUNCTION ${DbName}.get_last_ang_ke(p_rek VARCHAR(25), p_tgl DATE) RETURNS INT
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(MAX(angsuran_ke), 0) FROM ${DbName}.kretrans
         WHERE no_rekening = p_rek AND my_kode_trans LIKE '2%' AND angsuran_ke > 0 AND tgl_trans <= p_tgl)$$

-- The allowance of the loan's assessment of the date into the snapshot of
-- that month (its month-end row, when the month's snapshot was taken).
CREATE OR REPLACE PROCEDURE ${DbName}.sp_update_kre_nominatif_rekening_detail(p_rek VARCHAR(25), p_tgl DATE)
MODIFIES SQL DATA
BEGIN
  UPDATE ${DbName}.kre_nominatif n
     SET n.ckpn_individual = COALESCE((SELECT c.jml_ckpn FROM ${DbName}.ckpn_individual c
                                        WHERE c.no_rekening = p_rek AND c.tgl = p_tgl ORDER BY c.id DESC LIMIT 1), 0)
   WHERE n.no_rekening = p_rek AND n.tgl_laporan = LAST_DAY(p_tgl);
END$$

-- The provision the loan's snapshot of that month must carry: an impaired
-- loan assessed one by one is provided for by its individual allowance.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_hitung_ppapwd(p_rek VARCHAR(25), p_tgl DATE)
MODIFIES SQL DATA
BEGIN
  UPDATE ${DbName}.kre_nominatif n
     SET n.ppapwd = GREATEST(n.ckpn_individual, 0)
   WHERE n.no_rekening = p_rek AND n.tgl_laporan = LAST_DAY(p_tgl);
END$$

DELIMITER ;
