-- The journal's server side: the triggers that keep the accounts' totals
-- and the recycle bin, the guards of the chart, the balance routine of the
-- reposting and the posting procedures that modules call.

DELIMITER $$

-- Every account's saldo_debet and saldo_kredit are the sums of its journal
-- lines and saldo_akhir follows them, whoever writes a line: voucher
-- screens, module postings, cancellations, restores. (Single-table UPDATE
-- assignments run left to right, so saldo_akhir sees the new totals.)
CREATE OR REPLACE PROCEDURE ${DbName}.AccPerkiraanTambahSaldo(p_kode_perk VARCHAR(30), p_debet DECIMAL(20,2),
                                                              p_kredit DECIMAL(20,2))
MODIFIES SQL DATA
UPDATE ${DbName}.perkiraan
   SET saldo_debet = saldo_debet + p_debet,
       saldo_kredit = saldo_kredit + p_kredit,
       saldo_akhir = saldo_awal + IF(d_or_k = 'D', saldo_debet - saldo_kredit, saldo_kredit - saldo_debet)
 WHERE kode_perk = p_kode_perk$$

-- The reposting's step per account: the totals of all its journal lines.
CREATE OR REPLACE PROCEDURE ${DbName}.AccPerkiraanPostSaldoDK(p_kode_perk VARCHAR(30), p_debet DECIMAL(20,2),
                                                              p_kredit DECIMAL(20,2))
MODIFIES SQL DATA
UPDATE ${DbName}.perkiraan
   SET saldo_debet = p_debet,
       saldo_kredit = p_kredit,
       saldo_akhir = saldo_awal + IF(d_or_k = 'D', saldo_debet - saldo_kredit, saldo_kredit - saldo_debet)
 WHERE kode_perk = p_kode_perk$$

-- The journal writer below inserts and removes a journal's lines as a set
-- and moves the totals with one statement per journal; while it does,
-- @zentara_saldo_per_set is 1 and the lines' triggers leave the totals to it.
CREATE OR REPLACE TRIGGER ${DbName}.transaksi_detail_ai AFTER INSERT ON ${DbName}.transaksi_detail FOR EACH ROW
IF @zentara_saldo_per_set IS NULL THEN
  CALL ${DbName}.AccPerkiraanTambahSaldo(NEW.kode_perk, NEW.debet, NEW.kredit);
END IF$$

CREATE OR REPLACE TRIGGER ${DbName}.transaksi_detail_au AFTER UPDATE ON ${DbName}.transaksi_detail FOR EACH ROW
BEGIN
  CALL ${DbName}.AccPerkiraanTambahSaldo(OLD.kode_perk, -OLD.debet, -OLD.kredit);
  CALL ${DbName}.AccPerkiraanTambahSaldo(NEW.kode_perk, NEW.debet, NEW.kredit);
END$$

CREATE OR REPLACE TRIGGER ${DbName}.transaksi_detail_ad AFTER DELETE ON ${DbName}.transaksi_detail FOR EACH ROW
IF @zentara_saldo_per_set IS NULL THEN
  CALL ${DbName}.AccPerkiraanTambahSaldo(OLD.kode_perk, -OLD.debet, -OLD.kredit);
END IF$$

-- One journal's lines added to (p_arah 1) or taken from (-1) the totals of
-- their accounts, one row per account. saldo_akhir is assigned first and
-- from the totals before the change: a multi-table UPDATE promises no
-- order of its assignments, and this one is right in either. The lines are
-- read through their journal's index whatever the table's size: the read
-- locks what it reads, and a scan of every line would wait for other
-- postings' uncommitted lines (and they for the totals this one holds).
CREATE OR REPLACE PROCEDURE ${DbName}.AccPerkiraanTambahSaldoJurnal(p_trans_id BIGINT, p_arah INT)
MODIFIES SQL DATA
UPDATE ${DbName}.perkiraan p
  JOIN (SELECT kode_perk, SUM(debet) * p_arah AS debet, SUM(kredit) * p_arah AS kredit
          FROM ${DbName}.transaksi_detail FORCE INDEX (ix_master) WHERE master_id = p_trans_id GROUP BY kode_perk) s
    ON s.kode_perk = p.kode_perk
   SET p.saldo_akhir = p.saldo_awal + IF(p.d_or_k = 'D', p.saldo_debet + s.debet - p.saldo_kredit - s.kredit,
                                         p.saldo_kredit + s.kredit - p.saldo_debet - s.debet),
       p.saldo_debet = p.saldo_debet + s.debet,
       p.saldo_kredit = p.saldo_kredit + s.kredit$$

-- A deleted journal goes to the recycle bin with the lines it has at that
-- moment (lines of an earlier deletion of the same journal are replaced),
-- and its lines leave the journal with it.
CREATE OR REPLACE TRIGGER ${DbName}.transaksi_master_bd BEFORE DELETE ON ${DbName}.transaksi_master FOR EACH ROW
BEGIN
  REPLACE INTO ${DbName}.recycle_bin_transaksi_master
    (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, trans_id_source, userid, is_bank,
     kode_kantor, waktu, cost_center, otorisasi, transfer)
  VALUES (OLD.trans_id, OLD.kode_jurnal, OLD.no_bukti, OLD.tgl_trans, OLD.uraian, OLD.modul_id_source,
          OLD.trans_id_source, OLD.userid, OLD.is_bank, OLD.kode_kantor, OLD.waktu, OLD.cost_center, OLD.otorisasi,
          OLD.transfer);
  DELETE FROM ${DbName}.recycle_bin_transaksi_detail WHERE master_id = OLD.trans_id;
  REPLACE INTO ${DbName}.recycle_bin_transaksi_detail SELECT * FROM ${DbName}.transaksi_detail WHERE master_id = OLD.trans_id;
  DELETE FROM ${DbName}.transaksi_detail WHERE master_id = OLD.trans_id;
END$$

-- Why an account must keep its code and stay in the chart: journal lines,
-- sub-accounts or settings name it; a setting names it when the account is
-- its value or one item of a list in it ("2010101;2019999", items split by
-- ";" or ","). Empty when nothing does. The chart's edit and delete
-- statements carry it in their condition (beside the GL integration
-- definitions, which the client finds in the catalogue).
CREATE OR REPLACE FUNCTION ${DbName}.AccPerkiraanDipakai(p_kode_perk VARCHAR(30)) RETURNS VARCHAR(255)
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_setting VARCHAR(100);
  IF EXISTS (SELECT 1 FROM ${DbName}.transaksi_detail WHERE kode_perk = p_kode_perk) THEN
    RETURN CONCAT('Maaf, perkiraan ', p_kode_perk, ' sudah dipakai dalam jurnal...!');
  END IF;
  IF EXISTS (SELECT 1 FROM ${DbName}.perkiraan WHERE kode_induk = p_kode_perk AND kode_perk <> p_kode_perk) THEN
    RETURN CONCAT('Maaf, perkiraan ', p_kode_perk, ' masih mempunyai sub perkiraan...!');
  END IF;
  SET v_setting = (SELECT id FROM ${DbName}.parameter
                    WHERE FIND_IN_SET(p_kode_perk, REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(IFNULL(`value`, ''), ' ', ''),
                                                   CHAR(9), ''), CHAR(13), ''), CHAR(10), ''), ';', ',')) > 0
                    ORDER BY id LIMIT 1);
  IF v_setting IS NOT NULL THEN
    RETURN CONCAT('Maaf, perkiraan ', p_kode_perk, ' masih dipakai di setting parameter ', v_setting, '...!');
  END IF;
  RETURN '';
END$$

-- A new account without an identifier of its own gets one, so that an
-- edit addressed by id_perk reaches exactly one row.
CREATE OR REPLACE TRIGGER ${DbName}.perkiraan_bi BEFORE INSERT ON ${DbName}.perkiraan FOR EACH ROW
BEGIN
  IF NEW.id_perk = 0 THEN
    SET NEW.id_perk = ${DbName}.get_next_id();
  END IF;
END$$

-- The journals a cancellation listed in the session table
-- tmp_jurnal_batal (trans_id), each deleted by its key (the headers'
-- delete trigger takes their lines with them and keeps both in the recycle
-- bin). Called last in the cancellation's transaction, right before its
-- commit: a journal's deletion moves its accounts' bank-wide totals and
-- locks the end of the journal lines' key, where every branch's next
-- journal goes, until then. A delete that found the journals by date,
-- office or source would lock those ranges of the key instead.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_batal_per_kunci_jurnal()
MODIFIES SQL DATA
BEGIN
  DELETE m FROM tmp_jurnal_batal j STRAIGHT_JOIN ${DbName}.transaksi_master m FORCE INDEX (PRIMARY) ON m.trans_id = j.trans_id;
  DROP TEMPORARY TABLE IF EXISTS tmp_jurnal_batal;
END$$

-- Module postings. A module's procedure (sp_posting_jurnal_<modul>) starts a
-- posting with sp_posting_jurnal_mulai, puts the journal's lines into the
-- session's work table tmp_posting_jurnal (each with the office it belongs
-- to in kode_kantor_detail; empty: the journal's own office) and hands the
-- header to sp_posting_jurnal_tulis, which writes the whole journal or
-- nothing:
--   - refused without lines, with a line on both sides or on an account
--     that is not a detail account of the chart, and when the debits and
--     credits differ (DECIMAL, to the cent);
--   - lines of an office of another branch than the journal's office go to
--     a journal of their own in that office, and each branch's journal is
--     balanced on its inter-office account (the setting KODE_PERK_AKA_ + the
--     other branch, stored as "21201" when missing): every branch's books
--     balance on their own and its end of day finds its own money;
--   - the journals already posted for the same module row are rewritten in
--     place (the same trans_id per office, its lines replaced, a journal of
--     an office no longer involved removed), so posting again repairs them
--     instead of doubling them;
--   - run inside the caller's transaction when there is one, else in a
--     transaction of its own that a failure rolls back.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_mulai()
MODIFIES SQL DATA
BEGIN
  -- cabang and kantor are the writer's own: the branch and the office whose
  -- journal takes the line. The BTREE index on kode_perk gives the writer
  -- the lines in the order of their accounts, the order it locks them in.
  CREATE TEMPORARY TABLE IF NOT EXISTS tmp_posting_jurnal (
    urut INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
    kode_perk VARCHAR(30) NOT NULL,
    debet DECIMAL(20,2) NOT NULL DEFAULT 0,
    kredit DECIMAL(20,2) NOT NULL DEFAULT 0,
    keterangan VARCHAR(255) NOT NULL DEFAULT '',
    kode_kantor_detail VARCHAR(10) NOT NULL DEFAULT '',
    cabang VARCHAR(10) NOT NULL DEFAULT '',
    kantor VARCHAR(10) NOT NULL DEFAULT '',
    KEY ix_perk (kode_perk) USING BTREE
  ) ENGINE=MEMORY;
  DELETE FROM tmp_posting_jurnal;
END$$

-- The lines of a mirror row's journal: a line whose amount came negative
-- (the mirror negates its row's amounts) goes on the other side as its
-- absolute value, so that the mirror's journal takes back its row's.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_sisi()
MODIFIES SQL DATA
BEGIN
  UPDATE tmp_posting_jurnal SET kredit = kredit - debet, debet = 0 WHERE debet < 0;
  UPDATE tmp_posting_jurnal SET debet = debet - kredit, kredit = 0 WHERE kredit < 0;
END$$

-- The inter-office account of a branch, read as GetParam reads a setting:
-- a missing key is stored with the default, so every posting site books
-- the branch on the same account from then on.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_akun_antar_kantor(p_cabang VARCHAR(10), OUT p_akun VARCHAR(30))
MODIFIES SQL DATA
BEGIN
  DECLARE v_key VARCHAR(100) DEFAULT CONCAT('KODE_PERK_AKA_', p_cabang);
  SET p_akun = (SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = v_key);
  IF p_akun IS NULL THEN
    INSERT INTO ${DbName}.parameter (id, `value`) VALUES (v_key, '21201') ON DUPLICATE KEY UPDATE id = id;
    SET p_akun = (SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = v_key);
  END IF;
END$$

-- One journal of a posting: the lines of tmp_posting_jurnal of branch
-- p_cabang, under a header in office p_kode_kantor; the module row's
-- journal of that office is reused. The lines go in with one statement
-- and their accounts' totals move with one more (the lines' triggers stand
-- aside meanwhile); the writer holds the accounts' locks already, and its
-- error handler clears the flag should a statement between fail.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_tulis_kantor(
  p_modul VARCHAR(10), p_trans_id_source VARCHAR(50), p_kode_jurnal VARCHAR(10), p_no_bukti VARCHAR(50),
  p_tgl_trans DATE, p_uraian VARCHAR(255), p_userid VARCHAR(20), p_kode_kantor VARCHAR(10), p_cabang VARCHAR(10),
  OUT p_trans_id BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_found BIGINT DEFAULT NULL;
  -- No journal yet is no condition for the caller's loops.
  DECLARE CONTINUE HANDLER FOR NOT FOUND BEGIN END;
  SET p_trans_id = NULL;
  IF p_trans_id_source IS NOT NULL AND p_trans_id_source <> '' THEN
    -- A plain read, then the journal found locked by its key: a locking
    -- search would also lock the gap at the end of the index, where every
    -- new journal of the module goes, and two postings would deadlock on
    -- their inserts. The posting has locked the source row's account
    -- before anything else, so no other posting of that row runs meanwhile.
    -- A cash reversal's mirror names the reversed journal's id as its
    -- source under the same module: it is never the module row's journal.
    SELECT trans_id INTO v_found FROM ${DbName}.transaksi_master tm
     WHERE modul_id_source = p_modul AND trans_id_source = p_trans_id_source AND kode_kantor = p_kode_kantor
       AND NOT EXISTS (SELECT 1 FROM ${DbName}.audit_trans a
                        WHERE a.modul_id_source = p_modul AND a.trans_id = CAST(tm.trans_id AS CHAR)
                          AND a.trans_id_batal IS NOT NULL)
     ORDER BY trans_id LIMIT 1;
    IF v_found IS NOT NULL THEN
      SELECT trans_id INTO p_trans_id FROM ${DbName}.transaksi_master WHERE trans_id = v_found FOR UPDATE;
    END IF;
  END IF;
  SET @zentara_saldo_per_set = 1;
  IF p_trans_id IS NULL THEN
    SET p_trans_id = NEXT VALUE FOR ${DbName}.seq_next_id;
    INSERT INTO ${DbName}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source,
                                            trans_id_source, userid, kode_kantor, waktu)
    VALUES (p_trans_id, p_kode_jurnal, p_no_bukti, p_tgl_trans, p_uraian, p_modul, p_trans_id_source, p_userid,
            p_kode_kantor, NOW());
  ELSE
    CALL ${DbName}.AccPerkiraanTambahSaldoJurnal(p_trans_id, -1);
    DELETE FROM ${DbName}.transaksi_detail WHERE master_id = p_trans_id;
    UPDATE ${DbName}.transaksi_master
       SET kode_jurnal = p_kode_jurnal, no_bukti = p_no_bukti, tgl_trans = p_tgl_trans, uraian = p_uraian,
           kode_kantor = p_kode_kantor
     WHERE trans_id = p_trans_id;
  END IF;
  -- Line ids straight from the sequence that get_next_id reads.
  INSERT INTO ${DbName}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan, kode_kantor_detail)
  SELECT NEXT VALUE FOR ${DbName}.seq_next_id, p_trans_id, t.kode_perk, t.debet, t.kredit, t.keterangan,
         t.kode_kantor_detail
    FROM tmp_posting_jurnal t
   WHERE t.cabang = p_cabang
   ORDER BY t.urut;
  CALL ${DbName}.AccPerkiraanTambahSaldoJurnal(p_trans_id, 1);
  SET @zentara_saldo_per_set = NULL;
END$$

CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_tulis(
  p_modul VARCHAR(10), p_trans_id_source VARCHAR(50), p_kode_jurnal VARCHAR(10), p_no_bukti VARCHAR(50),
  p_tgl_trans DATE, p_uraian VARCHAR(255), p_userid VARCHAR(20), p_kode_kantor VARCHAR(10), OUT p_trans_id BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_own_transaction INT DEFAULT 0;
  DECLARE v_lines INT;
  DECLARE v_debet DECIMAL(22,2);
  DECLARE v_kredit DECIMAL(22,2);
  DECLARE v_bad VARCHAR(30);
  DECLARE v_alasan VARCHAR(200);
  DECLARE v_rumah VARCHAR(10);
  DECLARE v_cabang VARCHAR(10);
  DECLARE v_kantor VARCHAR(10);
  DECLARE v_selisih DECIMAL(22,2);
  DECLARE v_akun_rumah VARCHAR(30);
  DECLARE v_akun_cabang VARCHAR(30);
  DECLARE v_id BIGINT;
  DECLARE v_habis INT DEFAULT 0;
  DECLARE v_lain TINYINT DEFAULT 0;
  DECLARE v_semua INT;
  DECLARE v_baik INT;
  -- Opened before the cross-over lines are added: a cursor reads its rows
  -- when it opens.
  DECLARE c_cabang CURSOR FOR
    SELECT cabang, MIN(kantor) FROM tmp_posting_jurnal WHERE cabang <> v_rumah GROUP BY cabang ORDER BY cabang;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_habis = 1;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    SET @zentara_saldo_per_set = NULL;
    IF v_own_transaction = 1 THEN
      ROLLBACK;
    END IF;
    RESIGNAL;
  END;

  SELECT COUNT(*), IFNULL(SUM(debet), 0), IFNULL(SUM(kredit), 0),
         COALESCE((SELECT kode_cabang FROM ${DbName}.app_kode_kantor WHERE kode_kantor = p_kode_kantor), p_kode_kantor)
    INTO v_lines, v_debet, v_kredit, v_rumah
    FROM tmp_posting_jurnal;
  SET v_semua = v_lines;
  IF v_lines = 0 THEN
    SET v_alasan = CONCAT('Jurnal ', p_modul, ' ', IFNULL(p_trans_id_source, ''), ' tidak mempunyai baris...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF v_debet <> v_kredit THEN
    SET v_alasan = CONCAT('Jurnal ', p_modul, ' ', IFNULL(p_trans_id_source, ''), ' tidak balance (debet ', v_debet,
                          ', kredit ', v_kredit, ')...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;

  -- The branch and office of every line; an office the table does not
  -- know stands for a branch of its own (v_rumah, the journal's branch,
  -- is read above).
  UPDATE tmp_posting_jurnal t LEFT JOIN ${DbName}.app_kode_kantor k ON k.kode_kantor = t.kode_kantor_detail
     SET t.cabang = IF(t.kode_kantor_detail = '', v_rumah, COALESCE(k.kode_cabang, t.kode_kantor_detail)),
         t.kantor = IF(t.kode_kantor_detail = '', p_kode_kantor, t.kode_kantor_detail);
  SET v_lain = EXISTS (SELECT 1 FROM tmp_posting_jurnal WHERE cabang <> v_rumah);
  -- What each other branch's lines leave open crosses over on the two
  -- branches' inter-office accounts.
  IF v_lain THEN
    CREATE TEMPORARY TABLE IF NOT EXISTS tmp_posting_ditulis (trans_id BIGINT NOT NULL PRIMARY KEY) ENGINE=MEMORY;
    DELETE FROM tmp_posting_ditulis;
    OPEN c_cabang;
    cabang_lain: LOOP
      FETCH c_cabang INTO v_cabang, v_kantor;
      IF v_habis = 1 THEN
        LEAVE cabang_lain;
      END IF;
      SELECT IFNULL(SUM(debet - kredit), 0) INTO v_selisih FROM tmp_posting_jurnal WHERE cabang = v_cabang;
      IF v_selisih <> 0 THEN
        CALL ${DbName}.sp_posting_akun_antar_kantor(v_rumah, v_akun_rumah);
        CALL ${DbName}.sp_posting_akun_antar_kantor(v_cabang, v_akun_cabang);
        INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail, cabang, kantor)
        VALUES (v_akun_rumah, GREATEST(-v_selisih, 0), GREATEST(v_selisih, 0), LEFT(p_uraian, 255), v_kantor, v_cabang,
                v_kantor),
               (v_akun_cabang, GREATEST(v_selisih, 0), GREATEST(-v_selisih, 0), LEFT(p_uraian, 255), p_kode_kantor,
                v_rumah, p_kode_kantor);
        SET v_semua = v_semua + 2;
      END IF;
    END LOOP;
    CLOSE c_cabang;
  END IF;

  IF @@in_transaction = 0 THEN
    SET v_own_transaction = 1;
    START TRANSACTION;
  END IF;
  -- The lines' accounts (the inter-office ones included) locked first, in
  -- the order of their codes, before anything reads them: the totals
  -- change with the lines, and two journals taking them in the order of
  -- their lines (a deposit: cash, then savings; a withdrawal: savings, then
  -- cash), or reading them first (a shared lock that both then want to
  -- raise), would deadlock. One statement: the lines are read by a range of
  -- their ordered index on the account, each account then locked by its key. A
  -- posting that writes several journals locks all of their accounts
  -- before the first one; here they are already held.
  -- The same read counts the lines whose account is in the chart as a
  -- detail account and whose amounts are sound; the first line that fails
  -- is looked up only to name it.
  SELECT COUNT(*), IFNULL(SUM(p.g_or_d = 'D' AND t.debet >= 0 AND t.kredit >= 0 AND (t.debet = 0 OR t.kredit = 0)), 0)
    INTO v_lines, v_baik
    FROM tmp_posting_jurnal t FORCE INDEX (ix_perk) STRAIGHT_JOIN ${DbName}.perkiraan p ON p.kode_perk = t.kode_perk
   WHERE t.kode_perk >= ''
     FOR UPDATE;
  IF v_baik < v_semua THEN
    SET v_bad = (SELECT t.kode_perk FROM tmp_posting_jurnal t
                   LEFT JOIN ${DbName}.perkiraan p ON p.kode_perk = t.kode_perk
                  WHERE p.kode_perk IS NULL OR p.g_or_d <> 'D' OR t.debet < 0 OR t.kredit < 0
                     OR (t.debet <> 0 AND t.kredit <> 0)
                  ORDER BY t.urut LIMIT 1);
    SET v_alasan = CONCAT('Baris jurnal dengan perkiraan ', v_bad, ' tidak dapat diposting...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;

  CALL ${DbName}.sp_posting_jurnal_tulis_kantor(p_modul, p_trans_id_source, p_kode_jurnal, p_no_bukti, p_tgl_trans,
                                                p_uraian, p_userid, p_kode_kantor, v_rumah, p_trans_id);
  IF v_lain THEN
    INSERT INTO tmp_posting_ditulis (trans_id) VALUES (p_trans_id);
    SET v_habis = 0;
    OPEN c_cabang;
    tulis_lain: LOOP
      FETCH c_cabang INTO v_cabang, v_kantor;
      IF v_habis = 1 THEN
        LEAVE tulis_lain;
      END IF;
      CALL ${DbName}.sp_posting_jurnal_tulis_kantor(p_modul, p_trans_id_source, p_kode_jurnal, p_no_bukti, p_tgl_trans,
                                                    p_uraian, p_userid, v_kantor, v_cabang, v_id);
      INSERT INTO tmp_posting_ditulis (trans_id) VALUES (v_id);
    END LOOP;
    CLOSE c_cabang;
  END IF;
  -- A journal of the row in an office that this posting no longer books,
  -- found by a plain read and removed by its key (a locking search would
  -- lock the gap where other postings insert their journals, as above).
  -- Only the row's own earlier postings: a reversal journal (its audit row
  -- names the journal it reverses) that happens to carry the same source
  -- id under the same module (a cash reversal names the reversed journal's
  -- id, and the movements' own ids count from 1 as the journals' do) is
  -- never this row's, and removing it would leave its audit row standing
  -- for a reversal that is gone.
  IF p_trans_id_source IS NOT NULL AND p_trans_id_source <> '' THEN
    hapus_lain: LOOP
      SET v_id = NULL;
      -- (tmp_posting_ditulis exists only when other branches were written.)
      IF v_lain THEN
        SELECT trans_id INTO v_id FROM ${DbName}.transaksi_master tm
         WHERE modul_id_source = p_modul AND trans_id_source = p_trans_id_source
           AND trans_id NOT IN (SELECT trans_id FROM tmp_posting_ditulis)
           AND NOT EXISTS (SELECT 1 FROM ${DbName}.audit_trans a
                            WHERE a.modul_id_source = p_modul AND a.trans_id = CAST(tm.trans_id AS CHAR)
                              AND a.trans_id_batal IS NOT NULL)
         ORDER BY trans_id LIMIT 1;
      ELSE
        SELECT trans_id INTO v_id FROM ${DbName}.transaksi_master tm
         WHERE modul_id_source = p_modul AND trans_id_source = p_trans_id_source AND trans_id <> p_trans_id
           AND NOT EXISTS (SELECT 1 FROM ${DbName}.audit_trans a
                            WHERE a.modul_id_source = p_modul AND a.trans_id = CAST(tm.trans_id AS CHAR)
                              AND a.trans_id_batal IS NOT NULL)
         ORDER BY trans_id LIMIT 1;
      END IF;
      IF v_id IS NULL THEN
        LEAVE hapus_lain;
      END IF;
      DELETE FROM ${DbName}.transaksi_master WHERE trans_id = v_id;
    END LOOP;
  END IF;
  IF v_own_transaction = 1 THEN
    COMMIT;
  END IF;
END$$

-- End of day. The nominative functions give, for a branch ("*": every
-- office) and the end of a date, the total of one product's listing over
-- the accounts of the branch's offices; the third argument is accepted and
-- plays no part. Each is one set-based statement and gives 0 for a product
-- without rows. The panel reads the same sums from the client, a product's
-- figures in one statement.

-- No transactions on the date: a Sunday while SYS_TRANSAKSI_MINGGU is
-- "TIDAK", a Saturday while SYS_TRANSAKSI_SABTU is "TIDAK", otherwise a
-- date listed in hari_libur (the client's holiday test, on the server).
CREATE OR REPLACE FUNCTION ${DbName}.EodHariLibur(p_tgl DATE) RETURNS TINYINT
NOT DETERMINISTIC READS SQL DATA
RETURN (DAYOFWEEK(p_tgl) = 1 AND COALESCE((SELECT `value` FROM ${DbName}.parameter
                                           WHERE id = 'SYS_TRANSAKSI_MINGGU'), 'YA') = 'TIDAK')
    OR (DAYOFWEEK(p_tgl) = 7 AND COALESCE((SELECT `value` FROM ${DbName}.parameter
                                           WHERE id = 'SYS_TRANSAKSI_SABTU'), 'YA') = 'TIDAK')
    OR EXISTS (SELECT 1 FROM ${DbName}.hari_libur WHERE tgl = p_tgl)$$

CREATE OR REPLACE FUNCTION ${DbName}.TabGetSaldoNominatif(p_cabang VARCHAR(10), p_tgl DATE, p_flag INT)
RETURNS DECIMAL(22,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(CASE t.my_kode_trans WHEN '100' THEN t.pokok WHEN '200' THEN -t.pokok ELSE 0 END), 0)
          FROM ${DbName}.tabung a JOIN ${DbName}.tabtrans t ON t.no_rekening = a.no_rekening
         WHERE t.tgl_trans <= p_tgl AND (p_cabang = '*' OR a.kode_kantor IN
                 (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = p_cabang)))$$

-- Principal of verified deposits registered by the date: placements (100)
-- less withdrawals (200); abp 1 for the deposits of other banks.
CREATE OR REPLACE FUNCTION ${DbName}.EodDepositoPokok(p_cabang VARCHAR(10), p_tgl DATE, p_abp INT)
RETURNS DECIMAL(22,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(CASE t.my_kode_trans WHEN '100' THEN t.pokok_trans WHEN '200' THEN -t.pokok_trans
                                 ELSE 0 END), 0)
          FROM ${DbName}.deposito d JOIN ${DbName}.deptrans t ON t.no_rekening = d.no_rekening
         WHERE d.verifikasi = 1 AND d.abp = p_abp AND d.tgl_registrasi <= p_tgl AND t.tgl_trans <= p_tgl
           AND (p_cabang = '*' OR d.kode_kantor IN
                 (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = p_cabang)))$$

CREATE OR REPLACE FUNCTION ${DbName}.DepGetSaldoNominatif(p_cabang VARCHAR(10), p_tgl DATE, p_flag INT)
RETURNS DECIMAL(22,2)
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.EodDepositoPokok(p_cabang, p_tgl, 0)$$

CREATE OR REPLACE FUNCTION ${DbName}.ABPGetSaldoNominatif(p_cabang VARCHAR(10), p_tgl DATE, p_flag INT)
RETURNS DECIMAL(22,2)
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.EodDepositoPokok(p_cabang, p_tgl, 1)$$

-- Deposit interest accrued as payable and not yet settled. The month-end
-- accrual rows (100) of a month are looked at up to the month's end, and
-- when the date and the days off after it reach the month's last day, up
-- to the end of the next month; settlements (200) count up to the date
-- (respectively the last day off). A month-end interest row (500, 501) is
-- dated in the month after its run, but its accrual journal may be posted
-- on any day of the run's month: such a row counts from the day its
-- journal is posted, as the ledger counts the journal, so that the listing
-- and the ledger agree on every day between the posting and the month's
-- end.
-- The last day that the date's closing covers: the date, or the last of
-- the days off that follow it (a Saturday's closing covers the Sunday).
CREATE OR REPLACE FUNCTION ${DbName}.EodHariLiburAkhir(p_tgl DATE) RETURNS DATE
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_m INT DEFAULT IF(DAYOFWEEK(p_tgl) = 7, 1, 0);
  WHILE ${DbName}.EodHariLibur(p_tgl + INTERVAL (v_m + 1) DAY) DO
    SET v_m = v_m + 1;
    IF DAYOFWEEK(p_tgl + INTERVAL (v_m + 1) DAY) = 1 THEN
      SET v_m = v_m + 1;
    END IF;
  END WHILE;
  RETURN p_tgl + INTERVAL v_m DAY;
END$$

CREATE OR REPLACE FUNCTION ${DbName}.EodDepositoBMHD(p_cabang VARCHAR(10), p_tgl DATE, p_abp INT)
RETURNS DECIMAL(22,2)
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_akhir DATE DEFAULT ${DbName}.EodHariLiburAkhir(p_tgl);
  DECLARE v_bunga_sampai DATE;
  DECLARE v_bayar_sampai DATE;
  DECLARE v_registrasi DATE;
  IF v_akhir = LAST_DAY(v_akhir) THEN
    SET v_bunga_sampai = LAST_DAY(v_akhir + INTERVAL 1 MONTH);
    SET v_bayar_sampai = v_akhir;
    SET v_registrasi = v_akhir + INTERVAL 1 MONTH;
  ELSE
    SET v_bunga_sampai = LAST_DAY(p_tgl + INTERVAL 1 DAY);
    SET v_bayar_sampai = p_tgl;
    SET v_registrasi = p_tgl;
  END IF;
  RETURN (SELECT COALESCE(SUM(CASE WHEN t.my_kode_trans = '100' AND (t.tgl_trans <= v_bunga_sampai
                                        OR (t.kode_trans IN ('500', '501') AND EXISTS (
                                            SELECT 1 FROM ${DbName}.transaksi_master m
                                             WHERE m.modul_id_source = 'DEP'
                                               AND m.trans_id_source = CAST(t.deptrans_id AS CHAR)
                                               AND m.tgl_trans <= p_tgl)))
                                   THEN t.bunga_trans - t.bunga_trans_bmhd
                                   WHEN t.my_kode_trans = '200' AND t.tgl_trans <= v_bayar_sampai
                                   THEN -(t.bunga_trans - t.bunga_trans_bmhd) ELSE 0 END), 0)
            FROM ${DbName}.deposito d JOIN ${DbName}.deptrans t ON t.no_rekening = d.no_rekening
           WHERE d.verifikasi = 1 AND d.abp = p_abp AND d.tgl_registrasi <= v_registrasi
             AND (p_cabang = '*' OR d.kode_kantor IN
                 (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = p_cabang)));
END$$

CREATE OR REPLACE FUNCTION ${DbName}.BMHDGetSaldoNominatif(p_cabang VARCHAR(10), p_tgl DATE, p_flag INT)
RETURNS DECIMAL(22,2)
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.EodDepositoBMHD(p_cabang, p_tgl, 0)$$

CREATE OR REPLACE FUNCTION ${DbName}.BMHDABPGetSaldoNominatif(p_cabang VARCHAR(10), p_tgl DATE, p_flag INT)
RETURNS DECIMAL(22,2)
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.EodDepositoBMHD(p_cabang, p_tgl, 1)$$

-- Outstanding principal of the verified loans disbursed by the date:
-- disbursements (1xx) less payments (3xx), as KreGetSaldoAkhir counts it.
CREATE OR REPLACE FUNCTION ${DbName}.KreGetSaldoNominatif(p_cabang VARCHAR(10), p_tgl DATE, p_flag INT)
RETURNS DECIMAL(22,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(CASE WHEN t.my_kode_trans LIKE '1%' THEN t.pokok
                                 WHEN t.my_kode_trans LIKE '3%' THEN -t.pokok ELSE 0 END), 0)
          FROM ${DbName}.kredit k JOIN ${DbName}.kretrans t ON t.no_rekening = k.no_rekening
         WHERE k.verifikasi = 1 AND k.tgl_realisasi <= p_tgl AND t.tgl_trans <= p_tgl
           AND (p_cabang = '*' OR k.kode_kantor IN
                 (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = p_cabang)))$$

-- Unamortised loan fees (1: provision, 2: administration, 3: transaction
-- cost) of the loans above the amortisation limit
-- KRE_BATAS_TU_PROVISI_MASUK_PENDAPATAN_BI (the limit is 0 for the product
-- KRE_KODE_PRODUK_TOLU): family 1xx less family 2xx.
CREATE OR REPLACE FUNCTION ${DbName}.EodKreditFee(p_cabang VARCHAR(10), p_tgl DATE, p_jenis INT)
RETURNS DECIMAL(22,2)
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_batas DECIMAL(22,2) DEFAULT COALESCE((SELECT CAST(`value` AS DECIMAL(22,2)) FROM ${DbName}.parameter
                                                  WHERE id = 'KRE_BATAS_TU_PROVISI_MASUK_PENDAPATAN_BI'), 5000000);
  DECLARE v_tolu VARCHAR(100) DEFAULT COALESCE((SELECT TRIM(`value`) FROM ${DbName}.parameter
                                                WHERE id = 'KRE_KODE_PRODUK_TOLU'), '');
  RETURN (SELECT COALESCE(SUM(IF(FLOOR(f.my_kode_trans / 100) = 1, 1, -1)
                              * CASE p_jenis WHEN 1 THEN f.provisi WHEN 2 THEN f.adm_lainnya ELSE f.biaya END), 0)
            FROM ${DbName}.kredit k JOIN ${DbName}.kre_accru_kyd f ON f.no_rekening = k.no_rekening
           WHERE f.tgl_trans <= p_tgl AND FLOOR(f.my_kode_trans / 100) IN (1, 2)
             AND k.jml_pinjaman > IF(v_tolu <> '' AND k.kode_produk = v_tolu, 0, v_batas)
             AND (p_cabang = '*' OR k.kode_kantor IN
                 (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = p_cabang)));
END$$

CREATE OR REPLACE FUNCTION ${DbName}.ProvisiGetSaldoNominatif(p_cabang VARCHAR(10), p_tgl DATE, p_flag INT)
RETURNS DECIMAL(22,2)
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.EodKreditFee(p_cabang, p_tgl, 1)$$

CREATE OR REPLACE FUNCTION ${DbName}.AdmGetSaldoNominatif(p_cabang VARCHAR(10), p_tgl DATE, p_flag INT)
RETURNS DECIMAL(22,2)
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.EodKreditFee(p_cabang, p_tgl, 2)$$

CREATE OR REPLACE FUNCTION ${DbName}.BiayaGetSaldoNominatif(p_cabang VARCHAR(10), p_tgl DATE, p_flag INT)
RETURNS DECIMAL(22,2)
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.EodKreditFee(p_cabang, p_tgl, 3)$$

-- Accrued loan interest (bunga of 400 less 500), written-off principal
-- (pokok of 800 less 900) and foreclosed collateral (the 7xx rows of the
-- loans marked ayda: code 385 less codes 700, 710 and 711).
CREATE OR REPLACE FUNCTION ${DbName}.PYADGetSaldoNominatif(p_cabang VARCHAR(10), p_tgl DATE, p_flag INT)
RETURNS DECIMAL(22,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(CASE t.my_kode_trans WHEN '400' THEN t.bunga WHEN '500' THEN -t.bunga ELSE 0 END), 0)
          FROM ${DbName}.kredit k JOIN ${DbName}.kretrans t ON t.no_rekening = k.no_rekening
         WHERE k.verifikasi = 1 AND k.tgl_realisasi <= p_tgl AND t.tgl_trans <= p_tgl
           AND (p_cabang = '*' OR k.kode_kantor IN
                 (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = p_cabang)))$$

CREATE OR REPLACE FUNCTION ${DbName}.DebiusGetSaldoNominatif(p_cabang VARCHAR(10), p_tgl DATE, p_flag INT)
RETURNS DECIMAL(22,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(CASE t.my_kode_trans WHEN '800' THEN t.pokok WHEN '900' THEN -t.pokok ELSE 0 END), 0)
          FROM ${DbName}.kredit k JOIN ${DbName}.kretrans t ON t.no_rekening = k.no_rekening
         WHERE k.verifikasi = 1 AND k.tgl_realisasi <= p_tgl AND t.tgl_trans <= p_tgl
           AND (p_cabang = '*' OR k.kode_kantor IN
                 (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = p_cabang)))$$

CREATE OR REPLACE FUNCTION ${DbName}.AydaGetSaldoNominatif(p_cabang VARCHAR(10), p_tgl DATE, p_flag INT)
RETURNS DECIMAL(22,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(CASE WHEN t.kode_trans = '385' THEN t.pokok
                                 WHEN t.kode_trans IN ('700', '710', '711') THEN -t.pokok ELSE 0 END), 0)
          FROM ${DbName}.kredit k JOIN ${DbName}.kretrans t ON t.no_rekening = k.no_rekening
         WHERE k.verifikasi = 1 AND k.ayda = 1 AND k.tgl_realisasi <= p_tgl AND t.tgl_trans <= p_tgl
           AND t.my_kode_trans = '700' AND (p_cabang = '*' OR k.kode_kantor IN
                 (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = p_cabang)))$$

-- Placements with other banks: the three pockets of 100 less those of 200.
CREATE OR REPLACE FUNCTION ${DbName}.ABAGetSaldoNominatif(p_cabang VARCHAR(10), p_tgl DATE, p_flag INT)
RETURNS DECIMAL(22,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(CASE t.my_kode_trans WHEN '100' THEN t.giro_pokok + t.tab_pokok + t.dep_pokok
                                 WHEN '200' THEN -(t.giro_pokok + t.tab_pokok + t.dep_pokok) ELSE 0 END), 0)
          FROM ${DbName}.aba a JOIN ${DbName}.abatrans t ON t.no_rekening = a.no_rekening
         WHERE a.verifikasi = 1 AND t.tgl_trans <= p_tgl
           AND (p_cabang <> '*' OR a.tgl_mulai <= p_tgl)
           AND (p_cabang = '*' OR a.kode_kantor IN
                 (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = p_cabang)))$$

-- Book value of the verified fixed assets acquired by the date.
CREATE OR REPLACE FUNCTION ${DbName}.ATIGetSaldoNominatif(p_cabang VARCHAR(10), p_tgl DATE, p_flag INT)
RETURNS DECIMAL(22,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(CASE FLOOR(t.my_kode_trans / 100) WHEN 1 THEN t.pokok WHEN 2 THEN -t.pokok
                                 WHEN 3 THEN -t.pokok ELSE 0 END), 0)
          FROM ${DbName}.inventaris i JOIN ${DbName}.invtrans t ON t.inventaris_id = i.inventaris_id
         WHERE i.verifikasi = 1 AND i.tanggal_perolehan <= p_tgl AND t.tgl_trans <= p_tgl
           AND t.kode_trans NOT IN ('105', '305')
           AND (p_cabang = '*' OR i.kode_kantor IN
                 (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = p_cabang)))$$

-- Inter-office payables of every office of the branch.
CREATE OR REPLACE FUNCTION ${DbName}.HAKGetSaldoNominatif(p_cabang VARCHAR(10), p_tgl DATE, p_flag INT)
RETURNS DECIMAL(22,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(h.jumlah), 0) FROM ${DbName}.haktrans h
         WHERE h.tgl_trans <= p_tgl AND (p_cabang = '*' OR h.kode_kantor IN
                 (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = p_cabang)))$$

-- The ledger side of the inter-office payables: the debits of the branch's
-- "HAK" journals on its inter-office accounts (KODE_PERK_AKA_ + the head
-- office's branch); for the head office's own branch the accounts under
-- "112".
CREATE OR REPLACE FUNCTION ${DbName}.HAKGetSaldoNeraca(p_cabang VARCHAR(10), p_tgl DATE, p_flag INT)
RETURNS DECIMAL(22,2)
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_pusat VARCHAR(10) DEFAULT (SELECT kode_cabang FROM ${DbName}.app_kode_kantor WHERE sandi_cabang = '001'
                                        LIMIT 1);
  DECLARE v_akun TEXT DEFAULT REPLACE(COALESCE((SELECT `value` FROM ${DbName}.parameter
                                                WHERE id = CONCAT('KODE_PERK_AKA_', COALESCE(v_pusat, ''))), ''), ';', ',');
  RETURN (SELECT COALESCE(SUM(d.debet), 0)
            FROM ${DbName}.transaksi_master m JOIN ${DbName}.transaksi_detail d ON d.master_id = m.trans_id
           WHERE m.kode_kantor = p_cabang AND m.tgl_trans <= p_tgl AND m.modul_id_source = 'HAK'
             AND IF(p_cabang = v_pusat, d.kode_perk LIKE '112%', FIND_IN_SET(d.kode_perk, v_akun) > 0));
END$$

-- The ledger balance at the end of the date of a ';'-list of GL accounts
-- for the offices of a branch ("*" or empty: every office). An item with
-- sub-accounts stands for every detail account under it; each line counts
-- in its account's normal direction.
CREATE OR REPLACE FUNCTION ${DbName}.AccGetSaldoAkhirKantorByTanggal(p_perk TEXT, p_tgl DATE, p_cabang VARCHAR(10))
RETURNS DECIMAL(22,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (WITH RECURSIVE item (kode, sisa) AS (
          SELECT TRIM(SUBSTRING_INDEX(p_perk, ';', 1)),
                 IF(LOCATE(';', p_perk) > 0, SUBSTRING(p_perk, LOCATE(';', p_perk) + 1), NULL)
          UNION ALL
          SELECT TRIM(SUBSTRING_INDEX(sisa, ';', 1)),
                 IF(LOCATE(';', sisa) > 0, SUBSTRING(sisa, LOCATE(';', sisa) + 1), NULL)
            FROM item WHERE sisa IS NOT NULL),
        akun AS (
          SELECT p.kode_perk, p.d_or_k FROM item i JOIN ${DbName}.perkiraan p ON p.kode_perk = i.kode
           WHERE i.kode <> '' AND ${DbName}.AccPerkiraanIsHaveSub(i.kode) = '0'
          UNION ALL
          SELECT p.kode_perk, p.d_or_k FROM item i
            JOIN ${DbName}.perkiraan p ON p.kode_perk LIKE CONCAT(i.kode, '%') AND p.g_or_d = 'D'
           WHERE i.kode <> '' AND ${DbName}.AccPerkiraanIsHaveSub(i.kode) <> '0')
        SELECT COALESCE(SUM(IF(a.d_or_k = 'D', d.debet - d.kredit, d.kredit - d.debet)), 0)
          FROM akun a JOIN ${DbName}.transaksi_detail d ON d.kode_perk = a.kode_perk
          JOIN ${DbName}.transaksi_master m ON m.trans_id = d.master_id
         WHERE m.tgl_trans <= p_tgl
           AND (p_cabang = '' OR (p_cabang = '*' OR m.kode_kantor IN
                 (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = p_cabang))))$$

DELIMITER ;
