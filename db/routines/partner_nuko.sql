-- The journal of a savings transfer that a loan disbursement queued as a
-- "TAB" job (the market split of the loan-application partner's loans).

DELIMITER $$

-- Posts the transfer whose debit row (tabtrans, my_kode_trans 200) is p_id
-- under module p_modul ("TAB"): its credit row is the first later row of the
-- same source that credits the counter account (no_rekening_vs) with the
-- same amount. Journal, source the debit row:
--   D the debited account's savings liability (in that account's office)
--   K the credited account's savings liability (in that account's office)
-- the journal writer balancing each branch on its inter-office account.
-- Both accounts are locked first, in key order, then the debit row; a
-- debit row posted already (posted_to_gl 1) is left as it is, so a job run
-- twice books once. A transfer of 0 moves nothing and gets no journal. Both
-- rows are marked posted and both balances recomputed. All of it commits
-- together, in the caller's transaction when there is one, else in its own.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_aka_tab(p_modul VARCHAR(10), p_id BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_own_transaction INT DEFAULT 0;
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_tab, v_vs VARCHAR(30);
  DECLARE v_my VARCHAR(3);
  DECLARE v_source BIGINT;
  DECLARE v_modul_source VARCHAR(10);
  DECLARE v_posted INT;
  DECLARE v_jumlah DECIMAL(22,2);
  DECLARE v_tgl DATE;
  DECLARE v_bukti VARCHAR(50);
  DECLARE v_ket VARCHAR(250);
  DECLARE v_userid VARCHAR(20);
  DECLARE v_kantor, v_kantor_tab, v_kantor_vs VARCHAR(10);
  DECLARE v_perk_tab, v_perk_vs VARCHAR(30);
  DECLARE v_kredit_id BIGINT DEFAULT NULL;
  DECLARE v_alasan VARCHAR(255);
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF v_own_transaction = 1 THEN
      ROLLBACK;
    END IF;
    RESIGNAL;
  END;

  IF @@in_transaction = 0 THEN
    SET v_own_transaction = 1;
    START TRANSACTION;
  END IF;
  -- The two accounts, to lock them before the row.
  SELECT COUNT(*), MAX(TRIM(no_rekening)), MAX(TRIM(no_rekening_vs)) INTO v_found, v_tab, v_vs
    FROM ${DbName}.tabtrans WHERE tabtrans_id = p_id;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('Transaksi tabungan ', p_id, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT COUNT(*) INTO v_found FROM ${DbName}.tabung WHERE no_rekening IN (v_tab, v_vs) FOR UPDATE;
  IF v_found < 2 THEN
    SET v_alasan = CONCAT('Rekening pemindahbukuan ', p_id, ' (', v_tab, ' ke ', v_vs, ') tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT TRIM(my_kode_trans), trans_id_source, modul_id_source, posted_to_gl, pokok, tgl_trans, kuitansi, keterangan, userid,
         kode_kantor
    INTO v_my, v_source, v_modul_source, v_posted, v_jumlah, v_tgl, v_bukti, v_ket, v_userid, v_kantor
    FROM ${DbName}.tabtrans WHERE tabtrans_id = p_id FOR UPDATE;
  IF v_my <> '200' OR IFNULL(v_vs, '') = '' THEN
    SET v_alasan = CONCAT('Transaksi tabungan ', p_id, ' bukan debet pemindahbukuan...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;

  posting: BEGIN
    IF v_posted = 1 THEN
      LEAVE posting;
    END IF;
    SELECT MIN(tabtrans_id) INTO v_kredit_id FROM ${DbName}.tabtrans
     WHERE tabtrans_id > p_id AND no_rekening = v_vs AND no_rekening_vs = v_tab AND my_kode_trans = '100'
       AND pokok = v_jumlah AND modul_id_source <=> v_modul_source AND trans_id_source <=> v_source;
    IF v_kredit_id IS NULL THEN
      SET v_alasan = CONCAT('Kredit pemindahbukuan ', p_id, ' ke ', v_vs, ' tidak ada...!');
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
    END IF;
    SELECT b.kode_kantor, IFNULL(i.kode_perk_hutang_pokok, '') INTO v_kantor_tab, v_perk_tab
      FROM ${DbName}.tabung b LEFT JOIN ${DbName}.tab_integrasi i ON i.kode_integrasi = b.kode_integrasi
     WHERE b.no_rekening = v_tab;
    SELECT b.kode_kantor, IFNULL(i.kode_perk_hutang_pokok, '') INTO v_kantor_vs, v_perk_vs
      FROM ${DbName}.tabung b LEFT JOIN ${DbName}.tab_integrasi i ON i.kode_integrasi = b.kode_integrasi
     WHERE b.no_rekening = v_vs;

    IF v_jumlah <> 0 THEN
      CALL ${DbName}.sp_posting_jurnal_mulai();
      INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
      VALUES (v_perk_tab, v_jumlah, 0, v_ket, v_kantor_tab), (v_perk_vs, 0, v_jumlah, v_ket, v_kantor_vs);
      CALL ${DbName}.sp_posting_jurnal_tulis(p_modul, CAST(p_id AS CHAR), 'TAB', v_bukti, v_tgl, v_ket, v_userid, v_kantor,
                                             @zentara_posting_aka_tab_id);
    END IF;
    UPDATE ${DbName}.tabtrans SET posted_to_gl = 1 WHERE tabtrans_id IN (p_id, v_kredit_id);
    CALL ${DbName}.sp_TabSetSaldoAkhir(v_tab);
    CALL ${DbName}.sp_TabSetSaldoAkhir(v_vs);
  END posting;

  IF v_own_transaction = 1 THEN
    COMMIT;
  END IF;
END$$

DELIMITER ;
