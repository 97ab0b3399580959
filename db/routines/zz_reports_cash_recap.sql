-- What the cash recaps ask of the server.

DELIMITER $$

-- The balance of a GL account at the end of a date over every office: every
-- journal line up to and including the date, debit minus credit for an
-- account whose d_or_k is "D", credit minus debit otherwise; 0 for an
-- account that is not in the chart. The same figure as the client's
-- GLBalance of the account with no office, from the journal.
CREATE OR REPLACE FUNCTION ${DbName}.AccPerkiraanGetSaldoByTanggal(p_kode_perk VARCHAR(30), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT IFNULL(SUM(IF(p.d_or_k = 'D', d.debet - d.kredit, d.kredit - d.debet)), 0)
          FROM ${DbName}.perkiraan p
          JOIN ${DbName}.transaksi_detail d ON d.kode_perk = p.kode_perk
          JOIN ${DbName}.transaksi_master m ON m.trans_id = d.master_id
         WHERE p.kode_perk = p_kode_perk AND m.tgl_trans <= p_tgl)$$

DELIMITER ;
