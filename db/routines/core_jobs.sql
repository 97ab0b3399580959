-- The runner of the job queue (sys_jobtodo). The program queues the text of
-- one stored-procedure call per row; the event below takes the pending rows
-- every second in rising id, each in a transaction of its own, and marks
-- the row done (is_done 1) with last_execute. A call that fails is rolled
-- back, its error kept in last_error and tried again at the next passes, up
-- to three attempts in all (is_done 2 after the last); a call that met a
-- lock, a deadlock or a lost connection uses up no attempt and is tried
-- again after a growing pause (sp_jobtodo_jalankan), and a job given up can
-- be queued again from the job monitor (sp_jobtodo_ulang). A row that is not one
-- CALL of a job procedure of this schema with literal arguments is refused
-- (is_done 3) and never run: the runner does not run the stored text at
-- all, it runs a call it builds itself from the procedure's name out of its
-- own list and the arguments, every text among them in single quotes,
-- each read by the same rules the server reads it by. Failed and refused
-- rows stay in the job monitor with their reason. Runs of auto-debit jobs
-- are the exception to one job, one transaction: they are booked a batch
-- at a time (sp_autodebet_kumpulan), each job as its own call books it.

DELIMITER $$

-- The name of a job procedure as this schema spells it, for a name in any
-- case; NULL for a procedure that is not one of them. These are the
-- procedures the program queues as jobs, and no other.
CREATE OR REPLACE FUNCTION ${DbName}.fn_jobtodo_prosedur(p_nama TEXT) RETURNS VARCHAR(64) CHARSET utf8mb4
DETERMINISTIC NO SQL
RETURN ELT(FIELD(LOWER(p_nama),
    'sp_posting_jurnal_aka_kre', 'sp_posting_jurnal_aka_kre2', 'sp_posting_jurnal_aka_kre_pelunasan',
    'sp_amortisasi_kredit_rekening', 'sp_accru_back_kredit_rekening', 'sp_accru_kredit_rekening',
    'sp_ppapwd_kredit_rekening', 'sp_amortisasi_pbyd_rekening', 'sp_posting_pyad_restruktur',
    'sp_posting_jurnal_tab', 'sp_autodebet_rekening', 'sp_posting_angsuran_kolektif',
    'sp_posting_aba_kolektif', 'sp_posting_jurnal_mva', 'sp_posting_aka_tab',
    'sp_posting_jurnal_bak', 'sp_posting_jurnal_ptp', 'sp_update_saldo_neraca',
    'sp_posting_jurnal_inv', 'sp_proses_transaksi_tabvupe', 'sp_posting_jurnal_notaris',
    'sp_posting_jurnal_ass', 'sp_posting_jurnal_biaya_penanganan', 'sp_posting_jurnal_ppoint'),
  'sp_posting_jurnal_aka_kre', 'sp_posting_jurnal_aka_kre2', 'sp_posting_jurnal_aka_kre_pelunasan',
  'sp_amortisasi_kredit_rekening', 'sp_accru_back_kredit_rekening', 'sp_accru_kredit_rekening',
  'sp_ppapwd_kredit_rekening', 'sp_amortisasi_pbyd_rekening', 'sp_posting_pyad_restruktur',
  'sp_posting_jurnal_tab', 'sp_autodebet_rekening', 'sp_posting_angsuran_kolektif',
  'sp_posting_aba_kolektif', 'sp_posting_jurnal_mva', 'sp_posting_aka_tab',
  'sp_posting_jurnal_BAK', 'sp_posting_jurnal_PTP', 'sp_update_saldo_neraca',
  'sp_posting_jurnal_inv', 'sp_proses_transaksi_TABVUPE', 'sp_posting_jurnal_notaris',
  'sp_posting_jurnal_ass', 'sp_posting_jurnal_biaya_penanganan', 'sp_posting_jurnal_ppoint')$$

-- Why a stored job text is refused, or NULL when it is a call that the
-- runner runs. Accepted: blanks, "CALL", the procedure's name (plain or in
-- backquotes, unqualified or qualified with this schema's name) out of the
-- list above, and in parentheses, separated by commas, zero or more
-- arguments each a text in single quotes (a quote inside doubled or after
-- a backslash, as the server reads it; the runner runs with backslash
-- escapes on) or in double quotes (a quote inside doubled, no backslash), a
-- number or NULL; then at most one ";" (the auto-debit jobs end with one)
-- and blanks. It reads the text piece by piece so as to
-- name the first piece that is wrong.
CREATE OR REPLACE FUNCTION ${DbName}.fn_jobtodo_alasan(p_teks TEXT) RETURNS TEXT CHARSET utf8mb4
DETERMINISTIC NO SQL
BEGIN
  DECLARE v_kepala VARCHAR(200) DEFAULT
    '(?s)^\\s*CALL\\s+(?:(`?)([A-Za-z0-9_$]{1,64})\\1\\s*\\.\\s*)?(`?)([A-Za-z0-9_]{1,64})\\3\\s*\\((.*)\\)\\s*;?\\s*$';
  DECLARE v_skema, v_nama, v_sisa, v_tok TEXT;
  DECLARE v_ke INT DEFAULT 0;
  IF p_teks IS NULL OR p_teks NOT REGEXP v_kepala THEN
    RETURN 'Ditolak: bukan satu perintah CALL sebuah prosedur';
  END IF;
  IF LOCATE(CHAR(0), p_teks) > 0 OR LOCATE(CHAR(1), p_teks) > 0 OR LOCATE(CHAR(26), p_teks) > 0
     OR (LOCATE('\\', p_teks) > 0 AND @@sql_mode LIKE '%NO_BACKSLASH_ESCAPES%') THEN
    RETURN 'Ditolak: teks job memuat karakter escape';
  END IF;
  SET v_skema = REGEXP_REPLACE(p_teks, v_kepala, '\\2');
  SET v_nama = REGEXP_REPLACE(p_teks, v_kepala, '\\4');
  SET v_sisa = REGEXP_REPLACE(p_teks, v_kepala, '\\5');
  IF v_skema <> '' AND BINARY v_skema <> BINARY '${DbName}' THEN
    RETURN CONCAT('Ditolak: skema ', v_skema, ' bukan skema antrian job ini');
  END IF;
  IF ${DbName}.fn_jobtodo_prosedur(v_nama) IS NULL THEN
    RETURN CONCAT('Ditolak: prosedur ', v_nama, ' bukan prosedur job yang diizinkan');
  END IF;
  SET v_sisa = REGEXP_REPLACE(v_sisa, '^\\s+|\\s+$', '');
  WHILE v_sisa <> '' DO
    SET v_ke = v_ke + 1;
    SET v_tok = REGEXP_SUBSTR(v_sisa, '(?s)^(?:''(?:[^''\\\\]|''''|\\\\.)*+''|"(?:[^"\\\\]|"")*+"|[-+]?[0-9]{1,30}(?:\\.[0-9]{1,30})?|NULL)');
    IF v_tok = '' THEN
      RETURN CONCAT('Ditolak: argumen ke-', v_ke, ' bukan literal');
    END IF;
    SET v_sisa = REGEXP_REPLACE(SUBSTRING(v_sisa, CHAR_LENGTH(v_tok) + 1), '^\\s+', '');
    IF v_sisa <> '' THEN
      IF LEFT(v_sisa, 1) <> ',' THEN
        RETURN CONCAT('Ditolak: argumen ke-', v_ke, ' bukan literal');
      END IF;
      SET v_sisa = REGEXP_REPLACE(SUBSTRING(v_sisa, 2), '^\\s+', '');
      IF v_sisa = '' THEN
        RETURN CONCAT('Ditolak: argumen ke-', v_ke + 1, ' bukan literal');
      END IF;
    END IF;
  END WHILE;
  RETURN NULL;
END$$

-- The call that the runner runs for a stored job text: "CALL `schema`.`name`(
-- arguments)" rebuilt from the text, or, when the text is refused, the
-- reason of fn_jobtodo_alasan (which never starts with "CALL "). The whole
-- text is matched at once against the same grammar; the name is then taken
-- from the list, and the arguments are kept as they are when they hold no
-- double-quoted text, or else read one by one, each double-quoted text
-- written again in single quotes.
CREATE OR REPLACE FUNCTION ${DbName}.fn_jobtodo_panggilan(p_teks TEXT) RETURNS TEXT CHARSET utf8mb4
DETERMINISTIC NO SQL
BEGIN
  DECLARE v_bagian, v_skema, v_nama, v_args, v_sisa, v_tok TEXT;
  DECLARE v_hasil TEXT DEFAULT '';
  DECLARE v_ke INT DEFAULT 0;
  IF p_teks IS NULL OR LOCATE(CHAR(0), p_teks) > 0 OR LOCATE(CHAR(1), p_teks) > 0 OR LOCATE(CHAR(26), p_teks) > 0
     OR (LOCATE('\\', p_teks) > 0 AND @@sql_mode LIKE '%NO_BACKSLASH_ESCAPES%') THEN
    RETURN ${DbName}.fn_jobtodo_alasan(p_teks);
  END IF;
  -- One pass of the grammar: a text it accepts comes back as its three
  -- pieces behind a CHAR(1), which no text that gets here holds; any other
  -- comes back as it was.
  SET v_bagian = REGEXP_REPLACE(p_teks, '(?s)^\\s*CALL\\s+(?:(`?)([A-Za-z0-9_$]{1,64})\\1\\s*\\.\\s*)?(`?)([A-Za-z0-9_]{1,64})\\3\\s*\\(\\s*((?:''(?:[^''\\\\]|''''|\\\\.)*+''|"(?:[^"\\\\]|"")*+"|[-+]?[0-9]{1,30}(?:\\.[0-9]{1,30})?|NULL)(?:\\s*,\\s*(?:''(?:[^''\\\\]|''''|\\\\.)*+''|"(?:[^"\\\\]|"")*+"|[-+]?[0-9]{1,30}(?:\\.[0-9]{1,30})?|NULL))*)?\\s*\\)\\s*;?\\s*$', CONCAT(CHAR(1 USING utf8mb4), '\\2\t\\4\t\\5'));
  IF ASCII(v_bagian) <> 1 THEN
    RETURN ${DbName}.fn_jobtodo_alasan(p_teks);
  END IF;
  SET v_bagian = SUBSTRING(v_bagian, 2);
  SET v_skema = SUBSTRING_INDEX(v_bagian, '\t', 1);
  SET v_nama = ${DbName}.fn_jobtodo_prosedur(SUBSTRING_INDEX(SUBSTRING_INDEX(v_bagian, '\t', 2), '\t', -1));
  SET v_args = SUBSTRING(v_bagian, CHAR_LENGTH(SUBSTRING_INDEX(v_bagian, '\t', 2)) + 2);
  IF (v_skema <> '' AND BINARY v_skema <> BINARY '${DbName}') OR v_nama IS NULL THEN
    RETURN ${DbName}.fn_jobtodo_alasan(p_teks);
  END IF;
  IF LOCATE('"', v_args) > 0 THEN
    SET v_sisa = v_args;
    WHILE v_sisa <> '' DO
      SET v_ke = v_ke + 1;
      SET v_tok = REGEXP_SUBSTR(v_sisa, '(?s)^(?:''(?:[^''\\\\]|''''|\\\\.)*+''|"(?:[^"\\\\]|"")*+"|[-+]?[0-9]{1,30}(?:\\.[0-9]{1,30})?|NULL)');
      SET v_sisa = REGEXP_REPLACE(SUBSTRING(v_sisa, CHAR_LENGTH(v_tok) + 1), '^\\s*,?\\s*', '');
      SET v_hasil = CONCAT(v_hasil, IF(v_ke > 1, ', ', ''),
        IF(LEFT(v_tok, 1) = '"',
           CONCAT('''', REPLACE(REPLACE(SUBSTRING(v_tok, 2, CHAR_LENGTH(v_tok) - 2), '""', '"'), '''', ''''''), ''''),
           v_tok));
    END WHILE;
    SET v_args = v_hasil;
  END IF;
  RETURN CONCAT('CALL `${DbName}`.`', v_nama, '`(', v_args, ')');
END$$

-- Whether a job's error is one that passes by itself: a lock wait (1205, a
-- row or metadata lock, or a named lock a job procedure could not take), a
-- deadlock (1213), or the job's session interrupted or its connection lost
-- (1317, 1927, 1053, 2006, 2013, 1158-1161). Such a job has done nothing
-- wrong: it is tried again later without using up an attempt.
CREATE OR REPLACE FUNCTION ${DbName}.fn_jobtodo_sementara(p_kode INT) RETURNS TINYINT
DETERMINISTIC NO SQL
RETURN IFNULL(p_kode, 0) IN (1205, 1213, 1317, 1927, 1053, 2006, 2013, 1158, 1159, 1160, 1161)$$

-- One pass of the runner: every pending job once, in rising id, the jobs
-- queued during the pass included. A job is refused, or run in a
-- transaction of its own and marked done, or rolled back and its failure
-- counted. One runner at a time per schema: a pass that finds another one
-- running waits up to p_tunggu seconds for it and otherwise leaves the jobs
-- to it. Tests call it to run the queue at once.
--
-- A job waits for a lock a few seconds at most (the setting
-- JOBTODO_TUNGGU_KUNCI, 3 by default, 1 to 60: the session's lock waits
-- are set so for the pass and put back after it; job procedures that take
-- a named lock of their own ask for it as briefly, the seconds being in
-- @zentara_jobtodo while a pass runs), so that one blocked job never holds
-- the queue. A job that meets a
-- transient error (fn_jobtodo_sementara) uses up no attempt: it waits
-- (waits counts the times, next_try says until when) 2, 4, 8 ... seconds,
-- doubling up to five minutes, while the other jobs run; the jobs of its
-- account (no_rekening) after it wait with it, so that one account's jobs
-- keep their order. Any other error counts as a failed attempt, three in
-- all (is_done 2 after the last); a job given up no longer holds its
-- account's later jobs.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_jobtodo_jalankan(p_tunggu INT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_kunci VARCHAR(64) DEFAULT LEFT(CONCAT('jobtodo.', '${DbName}'), 64);
  DECLARE v_id BIGINT DEFAULT 0;
  -- The last job of the batch that failed: those up to it run one by one.
  DECLARE v_sendiri, v_sampai BIGINT DEFAULT 0;
  DECLARE v_teks, v_panggilan, v_pesan TEXT;
  DECLARE v_rek VARCHAR(25);
  DECLARE v_nanti DATETIME;
  DECLARE v_kode INT;
  DECLARE v_tunggu_baris, v_tunggu_kunci BIGINT;
  DECLARE v_tunggu INT;
  DECLARE v_habis, v_gagal TINYINT DEFAULT 0;
  DECLARE v_baris BIGINT;
  DECLARE v_dibaca INT;
  -- The pending jobs after the last one seen, a batch at a time: one read
  -- for many jobs instead of one a job. A job of the batch that someone
  -- removed or settled meanwhile is caught when it is marked done (below).
  DECLARE c_antrian CURSOR FOR
    SELECT id, job_todo, no_rekening, next_try
      FROM ${DbName}.sys_jobtodo FORCE INDEX (ix_pending)
     WHERE is_done = 0 AND id > v_id ORDER BY id LIMIT 500;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_habis = 1;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF v_tunggu_baris IS NOT NULL THEN
      SET SESSION innodb_lock_wait_timeout = v_tunggu_baris, SESSION lock_wait_timeout = v_tunggu_kunci;
    END IF;
    SET @zentara_jobtodo = NULL;
    DO RELEASE_LOCK(v_kunci);
    RESIGNAL;
  END;
  IF IFNULL(GET_LOCK(v_kunci, GREATEST(IFNULL(p_tunggu, 0), 0)), 0) = 1 THEN
    SET v_tunggu = LEAST(60, GREATEST(1, IFNULL((SELECT CAST(NULLIF(TRIM(`value`), '') AS UNSIGNED) FROM ${DbName}.parameter
                                                  WHERE id = 'JOBTODO_TUNGGU_KUNCI'), 3)));
    SET v_tunggu_baris = @@SESSION.innodb_lock_wait_timeout, v_tunggu_kunci = @@SESSION.lock_wait_timeout;
    SET SESSION innodb_lock_wait_timeout = v_tunggu, SESSION lock_wait_timeout = v_tunggu;
    SET @zentara_jobtodo = v_tunggu;
    -- The batches are read on the pending index's range (is_done 0, id above
    -- the last one): the optimiser would otherwise look up is_done alone
    -- and walk again the entries of the jobs this pass has already marked
    -- done (the server purges them only later): n jobs cost n² steps. A
    -- batch read empty ends the pass; the jobs queued meanwhile are in the
    -- next batch.
    antrian: LOOP
    SET v_dibaca = 0;
    OPEN c_antrian;
    lintas: LOOP
      SET v_habis = 0;
      FETCH c_antrian INTO v_baris, v_teks, v_rek, v_nanti;
      IF v_habis = 1 THEN
        LEAVE lintas;
      END IF;
      SET v_dibaca = v_dibaca + 1;
      -- Already booked by an auto-debit batch of this pass.
      IF v_baris <= v_id THEN
        ITERATE lintas;
      END IF;
      SET v_id = v_baris;
      -- A job still in its pause, and a job of an account whose earlier job
      -- waits: left to a later pass.
      IF v_nanti > NOW()
         OR (v_rek <> '' AND EXISTS (SELECT 1 FROM ${DbName}.sys_jobtodo j FORCE INDEX (ix_rekening_pending)
                                      WHERE j.no_rekening = v_rek AND j.is_done = 0 AND j.id < v_id)) THEN
        ITERATE lintas;
      END IF;
      SET v_panggilan = ${DbName}.fn_jobtodo_panggilan(v_teks);
      -- Auto-debit jobs a batch at a time (sp_autodebet_kumpulan), in a
      -- transaction of the batch; a batch that fails leaves nothing and its
      -- jobs run one by one below, each as it always has.
      IF v_id > v_sendiri AND v_panggilan LIKE 'CALL `${DbName}`.`sp_autodebet_rekening`(%' THEN
        SET v_sampai = 0, v_gagal = 0, @zentara_adb_sampai = 0;
        BEGIN
          DECLARE EXIT HANDLER FOR SQLEXCEPTION
          BEGIN
            ROLLBACK;
            SET v_gagal = 1;
          END;
          START TRANSACTION;
          CALL ${DbName}.sp_autodebet_kumpulan(v_id, v_sampai);
          COMMIT;
        END;
        IF v_gagal = 1 THEN
          SET v_sendiri = IFNULL(@zentara_adb_sampai, 0);
        ELSEIF v_sampai > 0 THEN
          SET v_id = v_sampai;
          ITERATE lintas;
        END IF;
      END IF;
      IF v_panggilan NOT LIKE 'CALL %' THEN
        UPDATE ${DbName}.sys_jobtodo SET is_done = 3, last_error = v_panggilan, last_execute = NOW()
         WHERE id = v_id AND is_done = 0;
      ELSE
        SET v_gagal = 0, v_kode = NULL, v_pesan = NULL;
        BEGIN
          DECLARE EXIT HANDLER FOR SQLEXCEPTION
          BEGIN
            GET DIAGNOSTICS CONDITION 1 v_pesan = MESSAGE_TEXT, v_kode = MYSQL_ERRNO;
            ROLLBACK;
            SET v_gagal = 1;
          END;
          START TRANSACTION;
          EXECUTE IMMEDIATE v_panggilan;
          UPDATE ${DbName}.sys_jobtodo SET is_done = 1, last_execute = NOW(), attempts = attempts + 1, last_error = NULL,
                 next_try = NULL
           WHERE id = v_id AND is_done = 0;
          -- A job removed or settled since its batch was read (a posting
          -- that took its journal over deletes it) leaves nothing.
          IF ROW_COUNT() = 1 THEN
            COMMIT;
          ELSE
            ROLLBACK;
          END IF;
        END;
        IF v_gagal = 1 AND ${DbName}.fn_jobtodo_sementara(v_kode) THEN
          UPDATE ${DbName}.sys_jobtodo
             SET next_try = NOW() + INTERVAL LEAST(300, POW(2, LEAST(waits + 1, 9))) SECOND, waits = waits + 1,
                 last_execute = NOW(),
                 last_error = LEFT(CONCAT('Tertunda (', v_kode, '): ', IFNULL(v_pesan, ''), ' -- dicoba lagi nanti'), 1000)
           WHERE id = v_id AND is_done = 0;
        ELSEIF v_gagal = 1 THEN
          UPDATE ${DbName}.sys_jobtodo
             SET is_done = IF(attempts + 1 >= 3, 2, 0), attempts = attempts + 1, last_execute = NOW(), next_try = NULL,
                 last_error = LEFT(CONCAT('Gagal (', IFNULL(v_kode, 0), '): ', IFNULL(v_pesan, '')), 1000)
           WHERE id = v_id AND is_done = 0;
        END IF;
      END IF;
    END LOOP;
    CLOSE c_antrian;
    IF v_dibaca = 0 THEN
      LEAVE antrian;
    END IF;
    END LOOP;
    SET SESSION innodb_lock_wait_timeout = v_tunggu_baris, SESSION lock_wait_timeout = v_tunggu_kunci;
    SET @zentara_jobtodo = NULL;
    DO RELEASE_LOCK(v_kunci);
  END IF;
END$$

-- A job the runner gave up (is_done 2) queued again from the job monitor
-- by the user p_user: pending with a fresh set of attempts, the user and
-- the time kept on the row (rerun_by, rerun_at). Only a job given up: a
-- second request for the same job finds it queued (or done) and is
-- refused, so that one request runs it once; a refused job (3) is never
-- run. The caller logs the request in the same transaction.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_jobtodo_ulang(p_id BIGINT, p_user VARCHAR(20))
MODIFIES SQL DATA
BEGIN
  DECLARE v_status SMALLINT;
  DECLARE v_alasan VARCHAR(200);
  SELECT is_done INTO v_status FROM ${DbName}.sys_jobtodo WHERE id = p_id FOR UPDATE;
  IF v_status IS NULL OR v_status <> 2 THEN
    SET v_alasan = CONCAT('Job ', IFNULL(p_id, ''),
                          CASE v_status WHEN 0 THEN ' masih dalam antrian, tidak dapat dijalankan ulang...!'
                                        WHEN 1 THEN ' sudah selesai dijalankan, tidak dapat dijalankan ulang...!'
                                        WHEN 3 THEN ' ditolak, tidak dapat dijalankan...!'
                                        ELSE ' tidak ada...!' END);
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  UPDATE ${DbName}.sys_jobtodo SET is_done = 0, attempts = 0, waits = 0, next_try = NULL, rerun_by = p_user, rerun_at = NOW()
   WHERE id = p_id;
END$$

DELIMITER ;

-- Created only when missing: loading db/ again neither re-enables an event
-- that was switched off (the tests and benchmarks run the queue themselves,
-- by sp_jobtodo_jalankan) nor restarts it.
CREATE EVENT IF NOT EXISTS ${DbName}.ev_jobtodo
  ON SCHEDULE EVERY 1 SECOND
  ON COMPLETION PRESERVE ENABLE
  COMMENT 'Menjalankan antrian sys_jobtodo'
  DO CALL ${DbName}.sp_jobtodo_jalankan(0);
