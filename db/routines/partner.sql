-- The partners' collective loans on the server.

DELIMITER $$

-- The due date of a loan's bill in the month of a date: the earliest bill
-- (200) falling due in that month, NULL when none does.
CREATE OR REPLACE FUNCTION ${DbName}.get_tgl_jt_tempo_bln_ini(p_rek VARCHAR(25), p_tgl DATE) RETURNS DATE
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT MIN(tgl_trans) FROM ${DbName}.kretrans FORCE INDEX (ix_rekening_tgl)
         WHERE no_rekening = p_rek AND my_kode_trans = '200'
           AND tgl_trans BETWEEN DATE_SUB(p_tgl, INTERVAL DAYOFMONTH(p_tgl) - 1 DAY) AND LAST_DAY(p_tgl))$$

DELIMITER ;
