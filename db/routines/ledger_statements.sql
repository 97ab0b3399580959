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
  DECLARE v_monitor BIGINT;
  -- The tables are dropped without their notes ("Unknown table" for those
  -- not made yet): a note would stand before the error, and the job runner
  -- reads the first condition to tell a lock wait from a failure.
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    SET @zentara_notes = @@SESSION.sql_notes, SESSION sql_notes = 0;
    DROP TEMPORARY TABLE IF EXISTS ns_kantor, ns_gerak, ns_anak, ns_jumlah;
    SET SESSION sql_notes = @zentara_notes, @zentara_notes = NULL;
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

  -- Headers: each the plain sum of its children, whatever the levels the
  -- chart gives them, a child found by its kode_induk (by its id_induk when
  -- the code names no account): every account with children holds the sums
  -- of the accounts below it that have none. A loop in the chart stops
  -- after 64 steps and adds each account once.
  CREATE TEMPORARY TABLE ns_anak (leluhur VARCHAR(30) NOT NULL, daun VARCHAR(30) NOT NULL, PRIMARY KEY (leluhur, daun))
    ENGINE=MEMORY;
  INSERT IGNORE INTO ns_anak (leluhur, daun)
  WITH RECURSIVE induk AS (
    SELECT c.kode_perk, COALESCE(pk.kode_perk, pi.kode_perk) AS induk
      FROM ${DbName}.perkiraan c
      LEFT JOIN ${DbName}.perkiraan pk ON pk.kode_perk = c.kode_induk AND pk.kode_perk <> c.kode_perk
      LEFT JOIN ${DbName}.perkiraan pi ON pk.kode_perk IS NULL AND c.id_induk <> 0 AND pi.id_perk = c.id_induk
                                    AND pi.kode_perk <> c.kode_perk
  ), naik (daun, leluhur, n) AS (
    SELECT i.kode_perk, i.induk, 1 FROM induk i
     WHERE i.induk IS NOT NULL AND NOT EXISTS (SELECT 1 FROM induk x WHERE x.induk = i.kode_perk)
    UNION ALL
    SELECT n.daun, i.induk, n.n + 1 FROM naik n JOIN induk i ON i.kode_perk = n.leluhur
     WHERE i.induk IS NOT NULL AND n.n < 64
  )
  SELECT leluhur, daun FROM naik;
  CREATE TEMPORARY TABLE ns_jumlah ENGINE=MEMORY
  SELECT t.kode_kantor, a.leluhur, SUM(t.saldo_awal) AS saldo_awal, SUM(t.debet_mutasi) AS debet_mutasi,
         SUM(t.kredit_mutasi) AS kredit_mutasi, SUM(t.saldo_mutasi) AS saldo_mutasi, SUM(t.saldo_akhir) AS saldo_akhir
    FROM ns_anak a JOIN ${DbName}.neraca_saldo t ON t.kode_perk = a.daun AND t.tgl_laporan = p_tgl
    JOIN ns_kantor k ON k.kode_kantor = t.kode_kantor
   GROUP BY t.kode_kantor, a.leluhur;
  UPDATE ${DbName}.neraca_saldo s
    JOIN ns_jumlah g ON g.kode_kantor = s.kode_kantor AND g.leluhur = s.kode_perk
     SET s.saldo_awal = g.saldo_awal, s.debet_mutasi = g.debet_mutasi, s.kredit_mutasi = g.kredit_mutasi,
         s.saldo_mutasi = g.saldo_mutasi, s.saldo_akhir = g.saldo_akhir
   WHERE s.tgl_laporan = p_tgl;
  DROP TEMPORARY TABLE ns_anak, ns_jumlah;

  DELETE FROM ${DbName}.neraca_saldo_antrian WHERE kode_cabang = p_kode AND tgl_laporan = p_tgl;
  UPDATE ${DbName}.wuxo_monitor_proses SET progress = 100 WHERE id = v_monitor;
  COMMIT;

  DROP TEMPORARY TABLE IF EXISTS ns_kantor, ns_gerak;
  DO RELEASE_LOCK(v_lock);
END$$

DELIMITER ;
