-- What the collateral reports ask of the server.

DELIMITER $$

-- The customer of a lent document package: while the package is out the
-- header names the borrower, so the customer is the name its "MASUK"
-- (deposit) history row kept; the latest such row when it came in twice.
CREATE OR REPLACE FUNCTION ${DbName}.get_nama_nasabah_jaminan_pinjam(p_no_reff VARCHAR(30)) RETURNS VARCHAR(100)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT ji.nama FROM ${DbName}.jaminan_history ji
         WHERE ji.no_reff = p_no_reff AND ji.`status` = 'MASUK'
         ORDER BY ji.tgl DESC, ji.id DESC LIMIT 1)$$

DELIMITER ;
