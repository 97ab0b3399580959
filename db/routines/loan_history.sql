-- What the loan history report reads on the server beyond the loan
-- routines.

DELIMITER $$

-- The penalty discounts the loan's payments (3xx) up to the date granted.
CREATE OR REPLACE FUNCTION ${DbName}.get_total_disc_denda(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(disc_denda), 0) FROM ${DbName}.kretrans
         WHERE no_rekening = p_rek AND my_kode_trans LIKE '3%' AND tgl_trans <= p_tgl)$$

DELIMITER ;
