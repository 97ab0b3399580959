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

CREATE OR REPLACE TRIGGER ${DbName}.transaksi_detail_ai AFTER INSERT ON ${DbName}.transaksi_detail FOR EACH ROW
CALL ${DbName}.AccPerkiraanTambahSaldo(NEW.kode_perk, NEW.debet, NEW.kredit)$$

CREATE OR REPLACE TRIGGER ${DbName}.transaksi_detail_au AFTER UPDATE ON ${DbName}.transaksi_detail FOR EACH ROW
BEGIN
  CALL ${DbName}.AccPerkiraanTambahSaldo(OLD.kode_perk, -OLD.debet, -OLD.kredit);
  CALL ${DbName}.AccPerkiraanTambahSaldo(NEW.kode_perk, NEW.debet, NEW.kredit);
END$$

CREATE OR REPLACE TRIGGER ${DbName}.transaksi_detail_ad AFTER DELETE ON ${DbName}.transaksi_detail FOR EACH ROW
CALL ${DbName}.AccPerkiraanTambahSaldo(OLD.kode_perk, -OLD.debet, -OLD.kredit)$$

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
-- sub-accounts or settings (KODE_PERK_... keys) name it. Empty when nothing
-- does. The chart's edit and delete statements carry it in their condition.
CREATE OR REPLACE FUNCTION ${DbName}.AccPerkiraanDipakai(p_kode_perk VARCHAR(30)) RETURNS VARCHAR(200)
NOT DETERMINISTIC READS SQL DATA
BEGIN
  IF EXISTS (SELECT 1 FROM ${DbName}.transaksi_detail WHERE kode_perk = p_kode_perk) THEN
    RETURN CONCAT('Maaf, perkiraan ', p_kode_perk, ' sudah dipakai dalam jurnal...!');
  END IF;
  IF EXISTS (SELECT 1 FROM ${DbName}.perkiraan WHERE kode_induk = p_kode_perk AND kode_perk <> p_kode_perk) THEN
    RETURN CONCAT('Maaf, perkiraan ', p_kode_perk, ' masih mempunyai sub perkiraan...!');
  END IF;
  IF EXISTS (SELECT 1 FROM ${DbName}.parameter WHERE id LIKE 'KODE\_PERK%' AND TRIM(`value`) = p_kode_perk) THEN
    RETURN CONCAT('Maaf, perkiraan ', p_kode_perk, ' masih dipakai di setting parameter...!');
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

-- Module postings. A module's procedure (sp_posting_jurnal_<modul>) starts a
-- posting with sp_posting_jurnal_mulai, puts the journal's lines into the
-- session's work table tmp_posting_jurnal and hands the header to
-- sp_posting_jurnal_tulis, which writes the whole journal or nothing:
--   - refused without lines, with a line on both sides or on an account
--     that is not a detail account of the chart, and when the debits and
--     credits differ (DECIMAL, to the cent);
--   - a journal already posted for the same module row is rewritten in
--     place (same trans_id, its lines replaced), so posting again repairs
--     it instead of doubling it;
--   - run inside the caller's transaction when there is one, else in a
--     transaction of its own that a failure rolls back.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_mulai()
MODIFIES SQL DATA
BEGIN
  CREATE TEMPORARY TABLE IF NOT EXISTS tmp_posting_jurnal (
    urut INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
    kode_perk VARCHAR(30) NOT NULL,
    debet DECIMAL(20,2) NOT NULL DEFAULT 0,
    kredit DECIMAL(20,2) NOT NULL DEFAULT 0,
    keterangan VARCHAR(255) NOT NULL DEFAULT '',
    kode_kantor_detail VARCHAR(10) NOT NULL DEFAULT ''
  ) ENGINE=MEMORY;
  DELETE FROM tmp_posting_jurnal;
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
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF v_own_transaction = 1 THEN
      ROLLBACK;
    END IF;
    RESIGNAL;
  END;

  SELECT COUNT(*), IFNULL(SUM(debet), 0), IFNULL(SUM(kredit), 0) INTO v_lines, v_debet, v_kredit
    FROM tmp_posting_jurnal;
  IF v_lines = 0 THEN
    SET v_alasan = CONCAT('Jurnal ', p_modul, ' ', IFNULL(p_trans_id_source, ''), ' tidak mempunyai baris...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF v_debet <> v_kredit THEN
    SET v_alasan = CONCAT('Jurnal ', p_modul, ' ', IFNULL(p_trans_id_source, ''), ' tidak balance (debet ', v_debet,
                          ', kredit ', v_kredit, ')...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SET v_bad = (SELECT t.kode_perk FROM tmp_posting_jurnal t
                 LEFT JOIN ${DbName}.perkiraan p ON p.kode_perk = t.kode_perk
                WHERE p.kode_perk IS NULL OR p.g_or_d <> 'D' OR t.debet < 0 OR t.kredit < 0
                   OR (t.debet <> 0 AND t.kredit <> 0)
                ORDER BY t.urut LIMIT 1);
  IF v_bad IS NOT NULL THEN
    SET v_alasan = CONCAT('Baris jurnal dengan perkiraan ', v_bad, ' tidak dapat diposting...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;

  IF @@in_transaction = 0 THEN
    SET v_own_transaction = 1;
    START TRANSACTION;
  END IF;
  SET p_trans_id = NULL;
  IF p_trans_id_source IS NOT NULL AND p_trans_id_source <> '' THEN
    SELECT trans_id INTO p_trans_id FROM ${DbName}.transaksi_master
     WHERE modul_id_source = p_modul AND trans_id_source = p_trans_id_source
     ORDER BY trans_id LIMIT 1 FOR UPDATE;
  END IF;
  IF p_trans_id IS NULL THEN
    SET p_trans_id = ${DbName}.get_next_id();
    INSERT INTO ${DbName}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source,
                                            trans_id_source, userid, kode_kantor, waktu)
    VALUES (p_trans_id, p_kode_jurnal, p_no_bukti, p_tgl_trans, p_uraian, p_modul, p_trans_id_source, p_userid,
            p_kode_kantor, NOW());
  ELSE
    DELETE FROM ${DbName}.transaksi_detail WHERE master_id = p_trans_id;
    UPDATE ${DbName}.transaksi_master
       SET kode_jurnal = p_kode_jurnal, no_bukti = p_no_bukti, tgl_trans = p_tgl_trans, uraian = p_uraian,
           kode_kantor = p_kode_kantor
     WHERE trans_id = p_trans_id;
  END IF;
  INSERT INTO ${DbName}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan, kode_kantor_detail)
  SELECT ${DbName}.get_next_id(), p_trans_id, kode_perk, debet, kredit, keterangan, kode_kantor_detail
    FROM tmp_posting_jurnal ORDER BY urut;
  IF v_own_transaction = 1 THEN
    COMMIT;
  END IF;
END$$

DELIMITER ;
