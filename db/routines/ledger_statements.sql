-- The month-end trial balance job and the month-end date function that the
-- daily balance-sheet screen uses.

DELIMITER $$

-- The last day of the date's month.
CREATE OR REPLACE FUNCTION ${DbName}.get_eom(p_tgl DATE) RETURNS DATE
DETERMINISTIC NO SQL
RETURN LAST_DAY(p_tgl)$$

-- Stores the trial balance of every office of branch p_kode at p_tgl in
-- neraca_saldo: for every account of the chart its opening (the balance
-- before the first day of the month), the month's debit and credit, the
-- signed movement and the closing, each the office's own, from every
-- journal line (closing journals too: the stored closing is the balance at
-- the date, as the balance routines and later snapshots read it); headers
-- the plain sums of their children. An office with stored rows at the
-- previous month end starts from them instead of the whole journal.
--
-- The run holds a named lock for the branch and date: a discard of the
-- rows waits for it, and a run whose queue row was discarded stores
-- nothing; a run from the job queue waits for it only briefly. Progress goes to wuxo_monitor_proses ("NERACA_SALDO", the
-- branch, the date; jml_record 100), each step committed as it ends.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_update_saldo_neraca(IN p_tgl DATE, IN p_kode VARCHAR(10))
MODIFIES SQL DATA
proc: BEGIN
  DECLARE v_lock VARCHAR(190) DEFAULT CONCAT('${DbName}.neraca_saldo:', p_kode, ':', p_tgl);
  DECLARE v_awal DATE DEFAULT DATE_SUB(p_tgl, INTERVAL DAYOFMONTH(p_tgl) - 1 DAY);
  DECLARE v_prev DATE DEFAULT DATE_SUB(DATE_SUB(p_tgl, INTERVAL DAYOFMONTH(p_tgl) - 1 DAY), INTERVAL 1 DAY);
  DECLARE v_level INT;
  DECLARE v_monitor BIGINT;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    DROP TEMPORARY TABLE IF EXISTS ns_kantor, ns_gerak, ns_anak;
    DO RELEASE_LOCK(v_lock);
    RESIGNAL;
  END;

  -- In the job runner the lock is asked for as briefly as a row lock (the
  -- seconds in @zentara_jobtodo), and a lock held elsewhere is a lock wait
  -- (1205): the runner tries the job again later instead of holding the
  -- queue behind it for hours.
  IF COALESCE(GET_LOCK(v_lock, IFNULL(@zentara_jobtodo, 7200)), 0) <> 1 THEN
    IF @zentara_jobtodo IS NOT NULL THEN
      SIGNAL SQLSTATE 'HY000' SET MYSQL_ERRNO = 1205, MESSAGE_TEXT = 'Neraca saldo kantor dan tanggal ini sedang diproses';
    END IF;
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Neraca saldo kantor dan tanggal ini sedang diproses';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM ${DbName}.neraca_saldo_antrian WHERE kode_cabang = p_kode AND tgl_laporan = p_tgl) THEN
    DO RELEASE_LOCK(v_lock);
    LEAVE proc;
  END IF;

  INSERT INTO ${DbName}.wuxo_monitor_proses (proses, kode_kantor, tgl_trans, jml_record, progress)
  VALUES ('NERACA_SALDO', p_kode, p_tgl, 100, 0)
  ON DUPLICATE KEY UPDATE jml_record = 100, progress = 0, id = LAST_INSERT_ID(id);
  SET v_monitor = LAST_INSERT_ID();

  CREATE TEMPORARY TABLE ns_kantor (kode_kantor VARCHAR(10) NOT NULL PRIMARY KEY, dari_arsip TINYINT NOT NULL)
    ENGINE=MEMORY;
  INSERT INTO ns_kantor
  SELECT k.kode_kantor,
         EXISTS (SELECT 1 FROM ${DbName}.neraca_saldo s WHERE s.kode_kantor = k.kode_kantor AND s.tgl_laporan = v_prev)
    FROM ${DbName}.app_kode_kantor k WHERE k.kode_cabang = p_kode;

  -- Every contribution per office and account: the opening (stored or from
  -- the journal before the month) and the month's lines.
  CREATE TEMPORARY TABLE ns_gerak (
    kode_kantor VARCHAR(10) NOT NULL, kode_perk VARCHAR(30) NOT NULL,
    awal DECIMAL(20,2) NOT NULL DEFAULT 0, debet DECIMAL(20,2) NOT NULL DEFAULT 0, kredit DECIMAL(20,2) NOT NULL DEFAULT 0,
    KEY (kode_kantor, kode_perk));
  INSERT INTO ns_gerak (kode_kantor, kode_perk, awal)
  SELECT s.kode_kantor, s.kode_perk, s.saldo_akhir
    FROM ${DbName}.neraca_saldo s JOIN ns_kantor k ON k.kode_kantor = s.kode_kantor AND k.dari_arsip = 1
    JOIN ${DbName}.perkiraan p ON p.kode_perk = s.kode_perk AND p.g_or_d = 'D'
   WHERE s.tgl_laporan = v_prev;
  INSERT INTO ns_gerak (kode_kantor, kode_perk, awal)
  SELECT m.kode_kantor, d.kode_perk, IF(p.d_or_k = 'D', SUM(d.debet) - SUM(d.kredit), SUM(d.kredit) - SUM(d.debet))
    FROM ${DbName}.transaksi_master m JOIN ns_kantor k ON k.kode_kantor = m.kode_kantor AND k.dari_arsip = 0
    JOIN ${DbName}.transaksi_detail d ON d.master_id = m.trans_id
    JOIN ${DbName}.perkiraan p ON p.kode_perk = d.kode_perk
   WHERE m.tgl_trans < v_awal
   GROUP BY m.kode_kantor, d.kode_perk, p.d_or_k;
  UPDATE ${DbName}.wuxo_monitor_proses SET progress = 40 WHERE id = v_monitor;

  INSERT INTO ns_gerak (kode_kantor, kode_perk, debet, kredit)
  SELECT m.kode_kantor, d.kode_perk, SUM(d.debet), SUM(d.kredit)
    FROM ${DbName}.transaksi_master m JOIN ns_kantor k ON k.kode_kantor = m.kode_kantor
    JOIN ${DbName}.transaksi_detail d ON d.master_id = m.trans_id
   WHERE m.tgl_trans BETWEEN v_awal AND p_tgl
   GROUP BY m.kode_kantor, d.kode_perk;
  UPDATE ${DbName}.wuxo_monitor_proses SET progress = 60 WHERE id = v_monitor;

  START TRANSACTION;
  DELETE FROM ${DbName}.neraca_saldo
   WHERE tgl_laporan = p_tgl AND kode_kantor IN (SELECT kode_kantor FROM ns_kantor);
  INSERT INTO ${DbName}.neraca_saldo (kode_perk, tgl_laporan, kode_kantor, saldo_awal, debet_mutasi, kredit_mutasi,
                                      saldo_mutasi, saldo_akhir, kode_induk, g_or_d, d_or_k, id_perk, id_induk,
                                      create_date, create_by)
  SELECT p.kode_perk, p_tgl, k.kode_kantor,
         COALESCE(g.awal, 0), COALESCE(g.debet, 0), COALESCE(g.kredit, 0),
         IF(p.d_or_k = 'D', COALESCE(g.debet, 0) - COALESCE(g.kredit, 0), COALESCE(g.kredit, 0) - COALESCE(g.debet, 0)),
         COALESCE(g.awal, 0)
           + IF(p.d_or_k = 'D', COALESCE(g.debet, 0) - COALESCE(g.kredit, 0), COALESCE(g.kredit, 0) - COALESCE(g.debet, 0)),
         p.kode_induk, p.g_or_d, p.d_or_k, p.id_perk, p.id_induk, CURDATE(), 'SYSTEM'
    FROM ns_kantor k CROSS JOIN ${DbName}.perkiraan p
    LEFT JOIN (SELECT kode_kantor, kode_perk, SUM(awal) AS awal, SUM(debet) AS debet, SUM(kredit) AS kredit
                 FROM ns_gerak GROUP BY kode_kantor, kode_perk) g
           ON g.kode_kantor = k.kode_kantor AND g.kode_perk = p.kode_perk AND p.g_or_d = 'D';

  -- Headers from the deepest level up: each the plain sum of its children.
  SELECT COALESCE(MAX(level_perk), 0) INTO v_level FROM ${DbName}.perkiraan;
  WHILE v_level >= 0 DO
    CREATE TEMPORARY TABLE ns_anak ENGINE=MEMORY
    SELECT s.kode_kantor, s.id_induk, SUM(s.saldo_awal) AS saldo_awal, SUM(s.debet_mutasi) AS debet_mutasi,
           SUM(s.kredit_mutasi) AS kredit_mutasi, SUM(s.saldo_mutasi) AS saldo_mutasi, SUM(s.saldo_akhir) AS saldo_akhir
      FROM ${DbName}.neraca_saldo s JOIN ns_kantor k ON k.kode_kantor = s.kode_kantor
      JOIN ${DbName}.perkiraan c ON c.kode_perk = s.kode_perk AND c.level_perk = v_level + 1
     WHERE s.tgl_laporan = p_tgl AND s.id_induk <> 0
     GROUP BY s.kode_kantor, s.id_induk;
    UPDATE ${DbName}.neraca_saldo s
      JOIN ${DbName}.perkiraan p ON p.kode_perk = s.kode_perk AND p.level_perk = v_level
      JOIN ns_anak a ON a.kode_kantor = s.kode_kantor AND a.id_induk = s.id_perk
       SET s.saldo_awal = a.saldo_awal, s.debet_mutasi = a.debet_mutasi, s.kredit_mutasi = a.kredit_mutasi,
           s.saldo_mutasi = a.saldo_mutasi, s.saldo_akhir = a.saldo_akhir
     WHERE s.tgl_laporan = p_tgl;
    DROP TEMPORARY TABLE ns_anak;
    SET v_level = v_level - 1;
  END WHILE;

  DELETE FROM ${DbName}.neraca_saldo_antrian WHERE kode_cabang = p_kode AND tgl_laporan = p_tgl;
  UPDATE ${DbName}.wuxo_monitor_proses SET progress = 100 WHERE id = v_monitor;
  COMMIT;

  DROP TEMPORARY TABLE IF EXISTS ns_kantor, ns_gerak;
  DO RELEASE_LOCK(v_lock);
END$$

DELIMITER ;
