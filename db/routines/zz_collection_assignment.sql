-- Routines of the collector assignment screens.

DELIMITER $$

-- The office that collects a loan: the office that holds it ('' for an
-- unknown loan). The assignment entry lists a user only the loans his own
-- office collects.
CREATE OR REPLACE FUNCTION ${DbName}.get_area_kerja_col(p_rek VARCHAR(25)) RETURNS VARCHAR(10)
NOT DETERMINISTIC READS SQL DATA
RETURN IFNULL((SELECT kr.kode_kantor FROM ${DbName}.kredit kr WHERE kr.no_rekening = p_rek), '')$$

-- The work-area name of the office that collects a loan, for the reports'
-- "Report Internal" column ('' for an unknown loan or an office without an
-- area name).
CREATE OR REPLACE FUNCTION ${DbName}.get_area_kerja(p_rek VARCHAR(25)) RETURNS VARCHAR(100)
NOT DETERMINISTIC READS SQL DATA
BEGIN
  -- The office is found once, so that its row is read by the key.
  DECLARE v_kantor VARCHAR(10) DEFAULT ${DbName}.get_area_kerja_col(p_rek);
  RETURN IFNULL((SELECT ak.nama_area_kerja FROM ${DbName}.app_kode_kantor ak WHERE ak.kode_kantor = v_kantor), '');
END$$

-- The instalments a loan has in arrears on the date (the live figure the
-- collective assignment list shows beside the file's own count).
CREATE OR REPLACE FUNCTION ${DbName}.get_tunggakan_cash_back(p_rek VARCHAR(25), p_tgl DATE) RETURNS INT
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.get_tunggakan(p_rek, p_tgl)$$

DELIMITER ;
