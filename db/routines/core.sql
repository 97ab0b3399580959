-- Server routines that the client calls by name inside its statements.

DELIMITER $$

-- The server's date and time as text, so that every workstation stamps
-- transactions with one clock.
CREATE OR REPLACE FUNCTION ${DbName}.get_tgl() RETURNS VARCHAR(10)
NOT DETERMINISTIC NO SQL
RETURN DATE_FORMAT(CURRENT_DATE(), '%Y-%m-%d')$$

CREATE OR REPLACE FUNCTION ${DbName}.get_jam() RETURNS VARCHAR(8)
NOT DETERMINISTIC NO SQL
RETURN DATE_FORMAT(CURRENT_TIME(), '%H:%i:%s')$$

-- A new identifier, unique across every workstation and table: taken from
-- one sequence, so two sessions never receive the same value. Blocks of
-- identifiers are drawn from the sequence directly (core/IdSupply.cpp):
-- whatever this hands out, that must hand out too.
CREATE OR REPLACE FUNCTION ${DbName}.get_next_id() RETURNS BIGINT
NOT DETERMINISTIC MODIFIES SQL DATA
RETURN NEXTVAL(${DbName}.seq_next_id)$$

-- The next free integer key of a table, taken atomically, and above every
-- key the table already holds: rows written with keys of their own (imports,
-- the asset register's migration rows, repairs by hand) must never be handed
-- out again. The tables whose keys come from here are named below (a
-- function cannot read a table by a name it is given); any other table's
-- highest key is read from its AUTO_INCREMENT counter when it has one.
CREATE OR REPLACE FUNCTION ${DbName}.get_auto_next_id(p_schema VARCHAR(64), p_table VARCHAR(64)) RETURNS BIGINT
NOT DETERMINISTIC MODIFIES SQL DATA
RETURN ${DbName}.get_auto_next_ids(p_schema, p_table, 1)$$

-- The same for a block of p_count consecutive keys (a batch run's rows):
-- the last of them is returned, the first being p_count - 1 below it.
CREATE OR REPLACE FUNCTION ${DbName}.get_auto_next_ids(p_schema VARCHAR(64), p_table VARCHAR(64), p_count INT) RETURNS BIGINT
NOT DETERMINISTIC MODIFIES SQL DATA
BEGIN
  DECLARE v_count INT DEFAULT GREATEST(IFNULL(p_count, 1), 1);
  DECLARE v_highest BIGINT DEFAULT 0;
  IF p_schema = '${DbName}' AND p_table = 'flg_otorisasi' THEN
    SELECT COALESCE(MAX(id), 0) INTO v_highest FROM ${DbName}.flg_otorisasi;
  ELSEIF p_schema = '${DbName}' AND p_table = 'invtrans' THEN
    SELECT COALESCE(MAX(invtrans_id), 0) INTO v_highest FROM ${DbName}.invtrans;
  ELSEIF p_schema = '${DbName}' AND p_table = 'nasabah_update' THEN
    SELECT COALESCE(MAX(update_id), 0) INTO v_highest FROM ${DbName}.nasabah_update;
  -- The partners' custody rows, numbered row by row through a booking run:
  -- their primary key answers at once where the catalogue's counter is read
  -- by opening the table's metadata on every call.
  ELSEIF p_schema = '${DbName}' AND p_table = 'jaminan_header_fintech' THEN
    SELECT COALESCE(MAX(id), 0) INTO v_highest FROM ${DbName}.jaminan_header_fintech;
  ELSEIF p_schema = '${DbName}' AND p_table = 'jaminan_dokument_fintech' THEN
    SELECT COALESCE(MAX(id), 0) INTO v_highest FROM ${DbName}.jaminan_dokument_fintech;
  ELSE
    SELECT COALESCE(MAX(`AUTO_INCREMENT`) - 1, 0) INTO v_highest
      FROM information_schema.`TABLES` WHERE TABLE_SCHEMA = p_schema AND TABLE_NAME = p_table;
  END IF;
  -- The row of the table is locked by the upsert, so concurrent callers
  -- take turns and each gets its own numbers.
  INSERT INTO ${DbName}.sys_auto_id (schema_name, table_name, last_id)
    VALUES (p_schema, p_table, LAST_INSERT_ID(v_highest + v_count))
    ON DUPLICATE KEY UPDATE last_id = LAST_INSERT_ID(GREATEST(last_id, v_highest) + v_count);
  RETURN LAST_INSERT_ID();
END$$

-- "0" when the GL account has no sub-accounts.
CREATE OR REPLACE FUNCTION ${DbName}.AccPerkiraanIsHaveSub(p_kode_perk VARCHAR(30)) RETURNS VARCHAR(1)
NOT DETERMINISTIC READS SQL DATA
RETURN IF(EXISTS(SELECT 1 FROM ${DbName}.perkiraan WHERE kode_induk = p_kode_perk AND kode_perk <> p_kode_perk), '1', '0')$$

-- Savings balance on a date: deposits (100) less withdrawals (200).
-- By the account's index, always: called from a statement that writes
-- (the balance's UPDATE), its read locks the rows it passes, and a scan of
-- the whole table (which the server may choose while the table is small)
-- would lock every teller's rows and make their inserts deadlock.
CREATE OR REPLACE FUNCTION ${DbName}.TabGetSaldoAkhir(p_rek VARCHAR(30), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(CASE my_kode_trans WHEN '100' THEN pokok WHEN '200' THEN -pokok ELSE 0 END), 0)
          FROM ${DbName}.tabtrans FORCE INDEX (ix_rek_tgl) WHERE no_rekening = p_rek AND tgl_trans <= p_tgl)$$

CREATE OR REPLACE PROCEDURE ${DbName}.sp_TabSetSaldoAkhir(p_rek VARCHAR(30))
MODIFIES SQL DATA
UPDATE ${DbName}.tabung SET saldo_akhir = ${DbName}.TabGetSaldoAkhir(p_rek, '9999-12-31') WHERE no_rekening = p_rek$$

-- Deposit principal on a date: the rows of family 1 (placements, interest
-- added to the principal) less those of family 2 (withdrawals, breaks). By
-- the account's index, as TabGetSaldoAkhir.
CREATE OR REPLACE FUNCTION ${DbName}.DepGetSaldoAkhir(p_rek VARCHAR(30), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(CASE FLOOR(my_kode_trans / 100) WHEN 1 THEN pokok_trans WHEN 2 THEN -pokok_trans ELSE 0 END), 0)
          FROM ${DbName}.deptrans FORCE INDEX (ix_rek_tgl) WHERE no_rekening = p_rek AND tgl_trans <= p_tgl)$$

-- One page (50 users) of the user-by-menu matrix: a user's login name, name
-- and group, and the keys of the menu items he holds. Only the users that
-- the export counts (not blocked, expiring after today), so that its pages
-- cover exactly them.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_menu_user_matrix_limit(p_offset INT)
READS SQL DATA
SELECT u.`user`, u.nama, u.group_menu, GROUP_CONCAT(t.kd_menu ORDER BY t.kd_menu SEPARATOR ';') AS menu
  FROM (SELECT `user`, nama, group_menu FROM ${DbName}.`user`
         WHERE flg_block = 'N' AND tgl_expired > CURDATE()
         ORDER BY `user` LIMIT 50 OFFSET p_offset) u
  LEFT JOIN ${DbName}.trust t ON t.`user` = u.`user`
 GROUP BY u.`user`, u.nama, u.group_menu
 ORDER BY u.`user`$$

DELIMITER ;
