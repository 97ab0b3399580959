-- The routines of collective savings runs: the checks and the mark a
-- row's transaction makes before it books, and the journals of a run.

DELIMITER $$

-- The account of a collective row, locked for the rest of the row's
-- transaction: one that does not exist, is not verified or is closed
-- (status 3) takes no collective transaction.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_tab_kolektif_cek(p_rek VARCHAR(30))
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_status, v_verifikasi INT DEFAULT 0;
  DECLARE v_alasan VARCHAR(200);
  SELECT COUNT(*), IFNULL(MAX(status), 0), IFNULL(MAX(verifikasi), 0) INTO v_found, v_status, v_verifikasi
    FROM ${DbName}.tabung WHERE no_rekening = p_rek FOR UPDATE;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('No Rekening ', p_rek, ' tidak ada...!');
  ELSEIF v_verifikasi <> 1 THEN
    SET v_alasan = CONCAT('No Rekening ', p_rek, ' belum diverifikasi...!');
  ELSEIF v_status = 3 THEN
    SET v_alasan = CONCAT('No Rekening ', p_rek, ' sudah ditutup...!');
  END IF;
  IF v_alasan IS NOT NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
END$$

-- Takes a staged partner row for the transaction that books it: the mark
-- goes from 0 to 1 only once, so of two runs on the same rows the second
-- finds it taken and books nothing (its transaction is rolled back).
CREATE OR REPLACE PROCEDURE ${DbName}.sp_tab_kolektif_ambil_lanto(p_id BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_alasan VARCHAR(200);
  UPDATE ${DbPartnerSe}.tabtrans SET flg_kirim = 1 WHERE id = p_id AND flg_kirim = 0;
  IF ROW_COUNT() = 0 THEN
    SET v_alasan = CONCAT('Data LANTO ', p_id, ' sudah dibukukan...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
END$$

-- Takes a partner's payment row for the transaction that books it as the
-- savings row `p_tabtrans_id`: paid (0 -> 1) only once, as above.
-- `p_sumber` names the partner: 'JUTRA' the collection system, 'NUKO' the
-- loan-application system.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_tab_kolektif_ambil_bayar(p_sumber VARCHAR(10), p_id BIGINT, p_tabtrans_id BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_alasan VARCHAR(200);
  DECLARE v_diambil INT DEFAULT 0;
  IF p_sumber = 'JUTRA' THEN
    UPDATE ${DbCollection}.bayar_task_assigment SET PartnerID = 'Teller', flg_bayar = 1, id_bayar = CAST(p_tabtrans_id AS CHAR)
     WHERE id = p_id AND flg_bayar = 0;
    SET v_diambil = ROW_COUNT();
  ELSEIF p_sumber = 'NUKO' THEN
    UPDATE ${DbLoanOrigination}.task_assignment_bayar_harian SET PartnerID = 'Teller', flg_bayar = 1,
           id_bayar = CAST(p_tabtrans_id AS CHAR)
     WHERE id = p_id AND flg_bayar = 0;
    SET v_diambil = ROW_COUNT();
  END IF;
  IF v_diambil = 0 THEN
    SET v_alasan = CONCAT('Data ', p_sumber, ' ', p_id, ' sudah dibukukan...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
END$$

-- The teller's name as the partners' systems know it.
CREATE OR REPLACE FUNCTION ${DbName}.get_nama_user(p_user_id VARCHAR(20)) RETURNS VARCHAR(100)
READS SQL DATA
RETURN IFNULL((SELECT nama FROM ${DbName}.`user` WHERE user_id = p_user_id LIMIT 1), '')$$

-- The journals of a collective run: every row of the source `p_modul` on
-- the date under the receipt number that no journal covers yet gets its
-- own, through sp_posting_jurnal_tab. A row whose job has posted it already
-- is left alone, and a job that runs later rewrites the row's one journal
-- in place, so that every row ends in exactly one journal.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_tab_kolektif(p_modul VARCHAR(10), p_tgl DATE, p_kuitansi VARCHAR(50))
MODIFIES SQL DATA
BEGIN
  DECLARE v_last BIGINT DEFAULT 0;
  DECLARE v_next BIGINT DEFAULT NULL;
  DECLARE v_rek VARCHAR(30);
  DECLARE v_found INT DEFAULT 0;
  -- The file's rows are listed once, by their key, in one pass over the
  -- receipt's rows; the posting then steps through the list by that key, a
  -- seek a row. (Finding the next row with MIN() over the receipt's rows
  -- read every later row again at each step: a file of n rows cost n scans.)
  -- A loop over MIN(), not a cursor: a "no data" condition inside the
  -- posting would end a cursor's loop early.
  DROP TEMPORARY TABLE IF EXISTS tmp_tab_kolektif_posting;
  -- An ordered key: a MEMORY table's key is a hash by default, which cannot
  -- find the next key above another and reads the whole list each step.
  CREATE TEMPORARY TABLE tmp_tab_kolektif_posting (tabtrans_id BIGINT NOT NULL, PRIMARY KEY USING BTREE (tabtrans_id)) ENGINE=MEMORY;
  posting: LOOP
    -- Rows booked under the receipt after the list was made (none, unless
    -- a run adds to the file meanwhile) are listed in the next round.
    DELETE FROM tmp_tab_kolektif_posting;
    INSERT INTO tmp_tab_kolektif_posting (tabtrans_id)
      SELECT t.tabtrans_id FROM ${DbName}.tabtrans t
       WHERE t.modul_id_source = p_modul AND t.tgl_trans = p_tgl AND t.kuitansi = IFNULL(p_kuitansi, '')
         AND t.tabtrans_id > v_last;
    IF ROW_COUNT() = 0 THEN
      LEAVE posting;
    END IF;
    row_loop: LOOP
      SET v_next = (SELECT MIN(l.tabtrans_id) FROM tmp_tab_kolektif_posting l WHERE l.tabtrans_id > v_last);
      IF v_next IS NULL THEN
        LEAVE row_loop;
      END IF;
      SET v_last = v_next;
      -- A row whose job posted it meanwhile is left alone: asked at its
      -- turn, as the job may run while the file is posted.
      SET v_found = EXISTS (SELECT 1 FROM ${DbName}.transaksi_master m
                             WHERE m.modul_id_source = 'TAB' AND m.trans_id_source = CAST(v_next AS CHAR));
      IF v_found = 0 THEN
        -- The account first, as every posting of a savings row locks it.
        SELECT no_rekening INTO v_rek FROM ${DbName}.tabtrans WHERE tabtrans_id = v_next;
        SELECT no_rekening INTO v_rek FROM ${DbName}.tabung WHERE no_rekening = v_rek FOR UPDATE;
        CALL ${DbName}.sp_posting_jurnal_tab('TAB', v_next);
      END IF;
    END LOOP;
  END LOOP;
  DROP TEMPORARY TABLE IF EXISTS tmp_tab_kolektif_posting;
END$$

DELIMITER ;
