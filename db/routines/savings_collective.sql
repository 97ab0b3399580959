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
-- own, the journal sp_posting_jurnal_tab writes for it. A row whose job has
-- posted it already is left alone, and a job that runs later rewrites the
-- row's one journal in place, so that every row ends in exactly one journal.
-- The file's deposits and withdrawals whose account belongs to the
-- teller's branch (all of a sheet's rows) are written together: the
-- headers with one statement, their lines with one more, the accounts'
-- totals with a third, each line as the row's own posting gives it (the
-- cash or GL leg in the teller's office, the savings leg in the account's,
-- the collection fee as income). A row of another code, or of an account
-- of another branch (whose legs cross over on the inter-office accounts in
-- a journal of each branch), is posted on its own by sp_posting_jurnal_tab.
-- All or nothing: inside the caller's transaction when there is one, else
-- in a transaction of its own.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_tab_kolektif(p_modul VARCHAR(10), p_tgl DATE, p_kuitansi VARCHAR(50))
MODIFIES SQL DATA
BEGIN
  DECLARE v_own_transaction INT DEFAULT 0;
  DECLARE v_last BIGINT DEFAULT 0;
  DECLARE v_next BIGINT DEFAULT NULL;
  DECLARE v_n INT DEFAULT 0;
  DECLARE v_bad_id BIGINT DEFAULT NULL;
  DECLARE v_bad VARCHAR(30);
  DECLARE v_debet, v_kredit DECIMAL(22,2);
  DECLARE v_alasan VARCHAR(200);
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    SET @zentara_saldo_per_set = NULL;
    IF v_own_transaction = 1 THEN
      ROLLBACK;
    END IF;
    RESIGNAL;
  END;
  -- sp_posting_jurnal_tab posts, under "TAB", the rows of no module and
  -- the collective ones only.
  IF IFNULL(p_modul, '') IN ('', 'TKL') THEN
    IF @@in_transaction = 0 THEN
      SET v_own_transaction = 1;
      START TRANSACTION;
    END IF;
    -- The file's rows with what their journals take: the savings leg's
    -- office is the account's, the other legs' the teller's; `sendiri` marks
    -- the rows the set-based writing takes.
    DROP TEMPORARY TABLE IF EXISTS tmp_tab_kolektif_posting;
    CREATE TEMPORARY TABLE tmp_tab_kolektif_posting (
      tabtrans_id BIGINT NOT NULL PRIMARY KEY,
      no_rekening VARCHAR(30) NOT NULL DEFAULT '',
      kode_trans VARCHAR(10) NOT NULL DEFAULT '',
      pokok DECIMAL(20,2),
      adm DECIMAL(20,2),
      kuitansi VARCHAR(50),
      keterangan VARCHAR(255),
      userid VARCHAR(20),
      kode_kantor VARCHAR(10),
      kantor_rek VARCHAR(10),
      kode_perk_ob VARCHAR(30),
      kas VARCHAR(30),
      tabungan VARCHAR(30),
      pend_adm VARCHAR(30),
      sendiri TINYINT NOT NULL DEFAULT 0,
      master_id BIGINT,
      KEY ix_rek (no_rekening)
    );
    DROP TEMPORARY TABLE IF EXISTS tmp_tab_kolektif_baris;
    CREATE TEMPORARY TABLE tmp_tab_kolektif_baris (
      tabtrans_id BIGINT NOT NULL,
      urut TINYINT NOT NULL,
      kode_perk VARCHAR(30) NOT NULL DEFAULT '',
      debet DECIMAL(20,2) NOT NULL DEFAULT 0,
      kredit DECIMAL(20,2) NOT NULL DEFAULT 0,
      keterangan VARCHAR(255) NOT NULL DEFAULT '',
      kode_kantor_detail VARCHAR(10) NOT NULL DEFAULT '',
      PRIMARY KEY (tabtrans_id, urut),
      KEY ix_perk (kode_perk)
    );
    DROP TEMPORARY TABLE IF EXISTS tmp_tab_kolektif_rek;
    CREATE TEMPORARY TABLE tmp_tab_kolektif_rek (no_rekening VARCHAR(30) NOT NULL PRIMARY KEY);
    posting: LOOP
      -- Rows booked under the receipt after the list was made (none, unless
      -- a run adds to the file meanwhile) are listed in the next round.
      DELETE FROM tmp_tab_kolektif_posting;
      DELETE FROM tmp_tab_kolektif_baris;
      DELETE FROM tmp_tab_kolektif_rek;
      -- The file's accounts locked before the listing reads them: the
      -- listing, a statement that writes what it reads, would hold them
      -- shared, and a teller's save asking for one of them meanwhile would
      -- stand between that lock and this one (a deadlock).
      INSERT IGNORE INTO tmp_tab_kolektif_rek (no_rekening)
        SELECT IFNULL(t.no_rekening, '') FROM ${DbName}.tabtrans t
         WHERE t.modul_id_source = IFNULL(p_modul, '') AND t.tgl_trans = p_tgl AND t.kuitansi = IFNULL(p_kuitansi, '')
           AND t.tabtrans_id > v_last;
      SELECT COUNT(*) INTO v_n
        FROM tmp_tab_kolektif_rek r
        STRAIGHT_JOIN ${DbName}.tabung b ON b.no_rekening = r.no_rekening
         FOR UPDATE;
      -- The rows with what their journals take, read in one pass: a
      -- deposit or withdrawal whose legs stay in the teller's branch is
      -- marked for the writing together.
      INSERT INTO tmp_tab_kolektif_posting (tabtrans_id, no_rekening, kode_trans, pokok, adm, kuitansi, keterangan, userid,
                                            kode_kantor, kantor_rek, kode_perk_ob, kas, tabungan, pend_adm, sendiri)
        SELECT t.tabtrans_id, IFNULL(t.no_rekening, ''), IFNULL(t.kode_trans, ''), t.pokok, t.adm, t.kuitansi, t.keterangan,
               t.userid, t.kode_kantor, IFNULL(b.kode_kantor, t.kode_kantor), t.kode_perk_ob,
               IFNULL((SELECT u.kode_perk_kas FROM ${DbName}.`user` u WHERE u.user_id = t.userid LIMIT 1), ''),
               IFNULL(i.kode_perk_hutang_pokok, ''), IFNULL(i.kode_perk_pend_adm, ''),
               IFNULL(IFNULL(t.kode_trans, '') IN ('100', '102', '200', '202') AND t.kode_kantor IS NOT NULL
                        AND (IFNULL(b.kode_kantor, '') IN ('', t.kode_kantor)
                             OR COALESCE(r.kode_cabang, b.kode_kantor) = COALESCE(k.kode_cabang, t.kode_kantor)), 0)
          FROM ${DbName}.tabtrans t
          LEFT JOIN ${DbName}.tabung b ON b.no_rekening = t.no_rekening
          LEFT JOIN ${DbName}.tab_integrasi i ON i.kode_integrasi = b.kode_integrasi
          LEFT JOIN ${DbName}.app_kode_kantor k ON k.kode_kantor = t.kode_kantor
          LEFT JOIN ${DbName}.app_kode_kantor r ON r.kode_kantor = b.kode_kantor
         WHERE t.modul_id_source = IFNULL(p_modul, '') AND t.tgl_trans = p_tgl AND t.kuitansi = IFNULL(p_kuitansi, '')
           AND t.tabtrans_id > v_last;
      IF ROW_COUNT() = 0 THEN
        LEAVE posting;
      END IF;
      SET v_last = (SELECT MAX(tabtrans_id) FROM tmp_tab_kolektif_posting);
      -- The accounts of rows booked since (as every posting of a savings
      -- row locks its account before anything else).
      SELECT COUNT(*) INTO v_n
        FROM (SELECT DISTINCT no_rekening FROM tmp_tab_kolektif_posting) r
        STRAIGHT_JOIN ${DbName}.tabung b ON b.no_rekening = r.no_rekening
         FOR UPDATE;
      -- A row whose job posted it meanwhile is left alone: asked under the
      -- account's lock, as the job may run while the file is posted.
      DELETE l FROM tmp_tab_kolektif_posting l
       WHERE EXISTS (SELECT 1 FROM ${DbName}.transaksi_master m
                      WHERE m.modul_id_source = 'TAB' AND m.trans_id_source = CAST(l.tabtrans_id AS CHAR));
      -- The lines, one statement a leg: the money's side (cash or GL
      -- account), the savings side, the collection fee of a deposit.
      INSERT INTO tmp_tab_kolektif_baris (tabtrans_id, urut, kode_perk, debet, kredit, keterangan, kode_kantor_detail)
        SELECT l.tabtrans_id, 1,
               IFNULL(CASE l.kode_trans WHEN '100' THEN l.kas WHEN '102' THEN l.kode_perk_ob ELSE l.tabungan END, ''),
               IF(l.kode_trans IN ('100', '102'), l.pokok + l.adm, l.pokok), 0, IFNULL(l.keterangan, ''),
               IFNULL(IF(l.kode_trans IN ('100', '102'), l.kode_kantor, l.kantor_rek), '')
          FROM tmp_tab_kolektif_posting l WHERE l.sendiri = 1;
      INSERT INTO tmp_tab_kolektif_baris (tabtrans_id, urut, kode_perk, debet, kredit, keterangan, kode_kantor_detail)
        SELECT l.tabtrans_id, 2,
               IFNULL(CASE l.kode_trans WHEN '200' THEN l.kas WHEN '202' THEN l.kode_perk_ob ELSE l.tabungan END, ''),
               0, l.pokok, IFNULL(l.keterangan, ''),
               IFNULL(IF(l.kode_trans IN ('100', '102'), l.kantor_rek, l.kode_kantor), '')
          FROM tmp_tab_kolektif_posting l WHERE l.sendiri = 1;
      INSERT INTO tmp_tab_kolektif_baris (tabtrans_id, urut, kode_perk, debet, kredit, keterangan, kode_kantor_detail)
        SELECT l.tabtrans_id, 3, l.pend_adm, 0, l.adm, IFNULL(CONCAT('Biaya Tagih ', l.keterangan), ''), IFNULL(l.kode_kantor, '')
          FROM tmp_tab_kolektif_posting l WHERE l.sendiri = 1 AND l.kode_trans IN ('100', '102') AND l.adm > 0;
      -- The lines' accounts locked in the order of their codes before the
      -- totals move, as the writer locks them.
      SELECT COUNT(*) INTO v_n
        FROM (SELECT DISTINCT kode_perk FROM tmp_tab_kolektif_baris) x
        STRAIGHT_JOIN ${DbName}.perkiraan p ON p.kode_perk = x.kode_perk
         FOR UPDATE;
      -- The journal writer's checks, for every journal at once in one pass
      -- over the lines: the first of these rows (by its id) that fails is
      -- refused with the writer's reason, and nothing of the file is
      -- written. The rows posted one by one are checked after them, as each
      -- is posted, so a refusal names one of these before any of those.
      SET v_bad_id = (SELECT b.tabtrans_id FROM tmp_tab_kolektif_baris b
                        LEFT JOIN ${DbName}.perkiraan p ON p.kode_perk = b.kode_perk
                       GROUP BY b.tabtrans_id
                      HAVING SUM(b.debet) <> SUM(b.kredit)
                          OR MAX(p.kode_perk IS NULL OR p.g_or_d <> 'D' OR b.debet < 0 OR b.kredit < 0 OR (b.debet <> 0 AND b.kredit <> 0))
                       ORDER BY b.tabtrans_id LIMIT 1);
      IF v_bad_id IS NOT NULL THEN
        SET v_debet = (SELECT SUM(debet) FROM tmp_tab_kolektif_baris WHERE tabtrans_id = v_bad_id);
        SET v_kredit = (SELECT SUM(kredit) FROM tmp_tab_kolektif_baris WHERE tabtrans_id = v_bad_id);
        IF v_debet <> v_kredit THEN
          SET v_alasan = CONCAT('Jurnal TAB ', v_bad_id, ' tidak balance (debet ', v_debet, ', kredit ', v_kredit, ')...!');
        ELSE
          SET v_bad = (SELECT b.kode_perk FROM tmp_tab_kolektif_baris b
                         LEFT JOIN ${DbName}.perkiraan p ON p.kode_perk = b.kode_perk
                        WHERE b.tabtrans_id = v_bad_id
                          AND (p.kode_perk IS NULL OR p.g_or_d <> 'D' OR b.debet < 0 OR b.kredit < 0 OR (b.debet <> 0 AND b.kredit <> 0))
                        ORDER BY b.urut LIMIT 1);
          SET v_alasan = CONCAT('Baris jurnal dengan perkiraan ', v_bad, ' tidak dapat diposting...!');
        END IF;
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
      END IF;
      -- The headers, the lines (ids straight from the sequence that
      -- get_next_id reads, each journal's in the order of its legs) and the
      -- accounts' totals, which the lines' triggers leave to the last
      -- statement meanwhile.
      UPDATE tmp_tab_kolektif_posting SET master_id = NEXT VALUE FOR ${DbName}.seq_next_id WHERE sendiri = 1
       ORDER BY tabtrans_id;
      INSERT INTO ${DbName}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source,
                                              trans_id_source, userid, kode_kantor, waktu)
        SELECT l.master_id, 'TAB', l.kuitansi, p_tgl, l.keterangan, 'TAB', CAST(l.tabtrans_id AS CHAR), l.userid, l.kode_kantor, NOW()
          FROM tmp_tab_kolektif_posting l WHERE l.sendiri = 1 ORDER BY l.tabtrans_id;
      SET @zentara_saldo_per_set = 1;
      INSERT INTO ${DbName}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan, kode_kantor_detail)
        SELECT NEXT VALUE FOR ${DbName}.seq_next_id, l.master_id, b.kode_perk, b.debet, b.kredit, b.keterangan, b.kode_kantor_detail
          FROM tmp_tab_kolektif_baris b JOIN tmp_tab_kolektif_posting l ON l.tabtrans_id = b.tabtrans_id
         ORDER BY b.tabtrans_id, b.urut;
      UPDATE ${DbName}.perkiraan p
        JOIN (SELECT kode_perk, SUM(debet) AS debet, SUM(kredit) AS kredit FROM tmp_tab_kolektif_baris GROUP BY kode_perk) s
          ON s.kode_perk = p.kode_perk
         SET p.saldo_akhir = p.saldo_awal + IF(p.d_or_k = 'D', p.saldo_debet + s.debet - p.saldo_kredit - s.kredit,
                                               p.saldo_kredit + s.kredit - p.saldo_debet - s.debet),
             p.saldo_debet = p.saldo_debet + s.debet,
             p.saldo_kredit = p.saldo_kredit + s.kredit;
      SET @zentara_saldo_per_set = NULL;
      -- The other rows, each by its own posting, in the order of their ids.
      SET v_next = 0;
      row_loop: LOOP
        SET v_next = (SELECT MIN(l.tabtrans_id) FROM tmp_tab_kolektif_posting l WHERE l.sendiri = 0 AND l.tabtrans_id > v_next);
        IF v_next IS NULL THEN
          LEAVE row_loop;
        END IF;
        CALL ${DbName}.sp_posting_jurnal_tab('TAB', v_next);
      END LOOP;
    END LOOP;
    DROP TEMPORARY TABLE IF EXISTS tmp_tab_kolektif_posting;
    DROP TEMPORARY TABLE IF EXISTS tmp_tab_kolektif_baris;
    DROP TEMPORARY TABLE IF EXISTS tmp_tab_kolektif_rek;
    IF v_own_transaction = 1 THEN
      COMMIT;
    END IF;
  END IF;
END$$

DELIMITER ;
