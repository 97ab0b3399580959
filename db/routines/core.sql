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

-- The transaction rows that stand: one definition per kind of row that a
-- cancellation can undo, read by every report, monitor, KPI and routine that
-- sums, counts or dates payments. A cancellation leaves the row it cancels
-- where it was, marks it in audit_trans (its module's code, the row's id)
-- and books a mirror of it, dated the cancellation day, with the amounts
-- negated; the rows the transaction generated (its children, its savings
-- legs) get mirrors too. Neither the cancelled row nor anything the
-- cancellation wrote stands, so that whatever a reader makes of the rows
-- that stand is what it would make of them had the cancelled transaction
-- never happened, on any date and over any period: the mirror, dated
-- another day than the row it undoes, never counts as a payment of its own
-- day, nor the cancelled row as one of its day.
--
-- The money paths that read a balance or arrears at the business date (the
-- saves, the month-end runs, the books-agree check) read the rows as they
-- are: on and after the cancellation day a row and its mirror add up to
-- nothing, and the ledger, which booked both journals, agrees with them on
-- every date.
--
-- The views merge into the statement that reads them, so a reader's
-- conditions on the account and the date still choose the rows by the
-- table's indexes. Each looks a row's cancellation up by the cancellation
-- mark's unique key of its module (audit_trans.batal_kre, batal_dep,
-- batal_tab, batal_ppt), one key lookup per row, and tests the mirror's and
-- the children's conditions only for the rows a cancellation or a parent
-- wrote (their modul_id_source names their own module), which are few. A
-- reader that sums a bank's rows pays a key lookup per row, no more. The
-- lookups are subqueries, not outer joins: merged into a reader's grouped
-- derived table that the server fills loan by loan, an outer join inside
-- the view left loans out. They are made
-- here, in the first file of the routines: after every area's schema file
-- has added its columns (a view keeps the columns its table had when it was
-- made), and before the areas' own views, which read them.

-- A loan transaction (kretrans) stands when it is not cancelled (its mark
-- "KRE") and no cancellation wrote it: a cancellation's mirror and the
-- children of a cancelled row name the cancelled row (modul_id_source
-- "KRE", trans_id_source), the mirror of a child names the parent's mirror.
CREATE OR REPLACE ALGORITHM=MERGE VIEW ${DbName}.kretrans_berlaku AS
SELECT t.*
  FROM ${DbName}.kretrans t
 WHERE NOT EXISTS (SELECT 1 FROM ${DbName}.audit_trans a WHERE a.batal_kre = CAST(t.kretrans_id AS CHAR))
   AND NOT (IFNULL(t.modul_id_source, '') = 'KRE'
            AND (EXISTS (SELECT 1 FROM ${DbName}.audit_trans b WHERE b.batal_kre = CAST(t.trans_id_source AS CHAR))
                 OR EXISTS (SELECT 1 FROM ${DbName}.kretrans m FORCE INDEX (PRIMARY)
                              JOIN ${DbName}.audit_trans c ON c.batal_kre = CAST(m.trans_id_source AS CHAR)
                             WHERE m.kretrans_id = t.trans_id_source AND m.modul_id_source = 'KRE')));

-- A deposit transaction (deptrans) stands when it is not cancelled (its
-- mark "DEP") and is not one that a cancelled row generated or that a
-- cancellation wrote: both name the cancelled row (modul_id_source "DEP",
-- trans_id_source).
CREATE OR REPLACE ALGORITHM=MERGE VIEW ${DbName}.deptrans_berlaku AS
SELECT t.*
  FROM ${DbName}.deptrans t
 WHERE NOT EXISTS (SELECT 1 FROM ${DbName}.audit_trans a WHERE a.batal_dep = CAST(t.deptrans_id AS CHAR))
   AND NOT (IFNULL(t.modul_id_source, '') = 'DEP'
            AND EXISTS (SELECT 1 FROM ${DbName}.audit_trans b WHERE b.batal_dep = CAST(t.trans_id_source AS CHAR)));

-- A savings transaction (tabtrans) stands when it is not cancelled (its
-- mark "TAB"), is not the reversal or the counter row of a cancelled one
-- (modul_id_source "TAB", trans_id_source the cancelled row), and is not
-- the savings leg of a loan or deposit row that does not stand, nor that
-- leg's reversal (modul_id_source "KRE" or "DEP", trans_id_source the row
-- of the loan or deposit, or the loan row's mirror). A payment point's row
-- (modul_id_source "PPT", "PPM" or "PPR") is cancelled by a mark of its
-- module that names the row (or the token it came with, its
-- trans_id_source), and its mirror names the cancelled row: neither
-- stands. A token row's mirror is found through the row it names, whose
-- token carries the mark.
CREATE OR REPLACE ALGORITHM=MERGE VIEW ${DbName}.tabtrans_berlaku AS
SELECT t.*
  FROM ${DbName}.tabtrans t
 WHERE NOT EXISTS (SELECT 1 FROM ${DbName}.audit_trans a WHERE a.batal_tab = CAST(t.tabtrans_id AS CHAR))
   AND NOT (IFNULL(t.modul_id_source, '') = 'TAB'
            AND EXISTS (SELECT 1 FROM ${DbName}.audit_trans b WHERE b.batal_tab = CAST(t.trans_id_source AS CHAR)))
   AND NOT (IFNULL(t.modul_id_source, '') = 'KRE'
            AND EXISTS (SELECT 1 FROM ${DbName}.kretrans k WHERE k.kretrans_id = t.trans_id_source)
            AND NOT EXISTS (SELECT 1 FROM ${DbName}.kretrans_berlaku k WHERE k.kretrans_id = t.trans_id_source))
   AND NOT (IFNULL(t.modul_id_source, '') = 'DEP'
            AND EXISTS (SELECT 1 FROM ${DbName}.deptrans d WHERE d.deptrans_id = t.trans_id_source)
            AND NOT EXISTS (SELECT 1 FROM ${DbName}.deptrans_berlaku d WHERE d.deptrans_id = t.trans_id_source))
   AND NOT (IFNULL(t.modul_id_source, '') IN ('PPT', 'PPM', 'PPR')
            AND (EXISTS (SELECT 1 FROM ${DbName}.audit_trans p WHERE p.batal_ppt = CONCAT(t.modul_id_source, ':', t.tabtrans_id))
                 OR EXISTS (SELECT 1 FROM ${DbName}.audit_trans q
                             WHERE q.batal_ppt = CONCAT(t.modul_id_source, ':', t.trans_id_source))
                 OR (t.modul_id_source = 'PPR'
                     AND EXISTS (SELECT 1 FROM ${DbName}.tabtrans o JOIN ${DbName}.audit_trans r
                                   ON r.batal_ppt = CONCAT(o.modul_id_source, ':', o.trans_id_source)
                                  WHERE o.tabtrans_id = t.trans_id_source AND o.modul_id_source = 'PPR'))));
