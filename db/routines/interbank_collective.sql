-- The posting of one line of a collective placement sheet.

DELIMITER $$

-- Posts line p_id of setoran_aba_kolektif under module p_modul ("ABA"):
--   100  placement in, savings credited:  abatrans (source: the line),
--        tabtrans (source: the abatrans row), journal (source: the abatrans
--        row)  D placement's GL account  K savings product's principal
--   102  placement in against the line's GL account: abatrans, journal
--        D placement's GL account  K the GL account
--   103  savings credited against the GL account: tabtrans (source: the
--        line), journal (source: the tabtrans row)  D the GL account  K savings
-- then the placement's and the savings account's balances recomputed.
-- The line is locked first, so a queued job and a re-posting from the
-- browser run one after the other; a line whose postings exist already,
-- or that was cancelled, is left as it is (posting twice books nothing).
-- The savings account and the placement are locked and checked before
-- anything is written; the journal writer refuses an unbalanced journal or
-- an account that is not a detail account. All of it commits together, in
-- the caller's transaction when there is one, else in its own.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_aba_kolektif(p_modul VARCHAR(10), p_id BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_own_transaction INT DEFAULT 0;
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_kode VARCHAR(3);
  DECLARE v_tgl DATE;
  DECLARE v_tab, v_aba, v_coa, v_kantor, v_kantor_tab, v_kantor_aba, v_perk_aba, v_perk_tab VARCHAR(30);
  DECLARE v_jenis VARCHAR(2);
  DECLARE v_jumlah DECIMAL(22,2);
  DECLARE v_bukti VARCHAR(50);
  DECLARE v_ket VARCHAR(250);
  DECLARE v_userid VARCHAR(20);
  DECLARE v_aba_id, v_tab_id BIGINT DEFAULT NULL;
  DECLARE v_batal, v_ada INT DEFAULT 0;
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
  SELECT COUNT(*), MAX(TRIM(kode_trans)), MAX(tgl_trans), MAX(TRIM(no_rekening_tab)), MAX(TRIM(no_rekening_aba)),
         MAX(TRIM(kode_perk_coa)), MAX(TRIM(kode_kantor)), MAX(jumlah), MAX(no_bukti), MAX(keterangan), MAX(userid)
    INTO v_found, v_kode, v_tgl, v_tab, v_aba, v_coa, v_kantor, v_jumlah, v_bukti, v_ket, v_userid
    FROM ${DbName}.setoran_aba_kolektif WHERE id = p_id FOR UPDATE;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('Transaksi ABA kolektif ', p_id, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;

  -- Locking reads: what a posting or removal of the line committed while
  -- this one waited for the line is seen, whatever the snapshot.
  SELECT COUNT(*) INTO v_batal FROM ${DbName}.audit_trans
   WHERE modul_id_source = 'ABA' AND trans_id = CAST(p_id AS CHAR) LOCK IN SHARE MODE;
  IF v_kode IN ('100', '102') THEN
    SELECT COUNT(*) INTO v_ada FROM ${DbName}.abatrans
     WHERE modul_id_source = 'ABA' AND trans_id_source = CAST(p_id AS CHAR) LOCK IN SHARE MODE;
  ELSE
    SELECT COUNT(*) INTO v_ada FROM ${DbName}.tabtrans
     WHERE modul_id_source = 'ABA' AND trans_id_source = p_id LOCK IN SHARE MODE;
  END IF;

  posting: BEGIN
    IF v_kode NOT IN ('100', '102', '103') OR v_batal > 0 OR v_ada > 0 THEN
      LEAVE posting;
    END IF;
    IF v_jumlah <= 0 THEN
      SET v_alasan = CONCAT('Jumlah transaksi ABA kolektif ', p_id, ' harus lebih besar dari 0...!');
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
    END IF;

    -- Accounts locked in the order every posting takes: the savings
    -- account, then the placement (a disbursement paid from a placement
    -- locks them so; the other order could deadlock against it).
    IF v_kode IN ('100', '103') THEN
      CALL ${DbName}.sp_tab_kolektif_cek(v_tab);
      SELECT b.kode_kantor, IFNULL(i.kode_perk_hutang_pokok, '') INTO v_kantor_tab, v_perk_tab
        FROM ${DbName}.tabung b LEFT JOIN ${DbName}.tab_integrasi i ON i.kode_integrasi = b.kode_integrasi
       WHERE b.no_rekening = v_tab;
    END IF;
    IF v_kode IN ('100', '102') THEN
      CALL ${DbName}.sp_ABAKunciSaldo(v_aba, 0);
      SELECT TRIM(jenis), TRIM(kode_perk), kode_kantor INTO v_jenis, v_perk_aba, v_kantor_aba
        FROM ${DbName}.aba WHERE no_rekening = v_aba;
    END IF;
    IF v_kode IN ('102', '103') AND IFNULL(v_coa, '') = '' THEN
      SET v_alasan = CONCAT('Kode Perkiraan transaksi ABA kolektif ', p_id, ' kosong...!');
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
    END IF;

    IF v_kode IN ('100', '102') THEN
      SET v_aba_id = ${DbName}.get_next_id();
      INSERT INTO ${DbName}.abatrans (abatrans_id, tgl_trans, no_rekening, kode_kantor, keterangan, kuitansi, modul_id_source,
                                      trans_id_source, my_kode_trans, kode_trans, giro_pokok, tab_pokok, dep_pokok, tob,
                                      verifikasi, userid, kode_perk_ob, jam)
      VALUES (v_aba_id, v_tgl, v_aba, v_kantor, v_ket, v_bukti, 'ABA', CAST(p_id AS CHAR), '100', v_kode,
              IF(v_jenis = '10', v_jumlah, 0), IF(v_jenis IN ('20', '25'), v_jumlah, 0), IF(v_jenis IN ('30', '35'), v_jumlah, 0),
              'O', '1', v_userid, IF(v_kode = '102', v_coa, ''), CURTIME());
    END IF;
    IF v_kode IN ('100', '103') THEN
      SET v_tab_id = ${DbName}.get_next_id();
      INSERT INTO ${DbName}.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, tob, kuitansi,
                                      keterangan, verifikasi, userid, kode_kantor, modul_id_source, trans_id_source, kode_perk_ob)
      VALUES (v_tab_id, v_tgl, v_tab, '102', '100', v_jumlah, 'O', v_bukti, v_ket, 1, v_userid, v_kantor, 'ABA',
              IF(v_kode = '100', v_aba_id, p_id), IF(v_kode = '103', v_coa, ''));
    END IF;

    CALL ${DbName}.sp_posting_jurnal_mulai();
    CASE v_kode
      WHEN '100' THEN
        INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
        VALUES (v_perk_aba, v_jumlah, 0, v_ket, v_kantor_aba), (v_perk_tab, 0, v_jumlah, v_ket, v_kantor_tab);
      WHEN '102' THEN
        INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
        VALUES (v_perk_aba, v_jumlah, 0, v_ket, v_kantor_aba), (v_coa, 0, v_jumlah, v_ket, v_kantor);
      ELSE
        INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
        VALUES (v_coa, v_jumlah, 0, v_ket, v_kantor), (v_perk_tab, 0, v_jumlah, v_ket, v_kantor_tab);
    END CASE;
    CALL ${DbName}.sp_posting_jurnal_tulis(p_modul, CAST(IFNULL(v_aba_id, v_tab_id) AS CHAR), 'ABA', v_bukti, v_tgl, v_ket,
                                           v_userid, v_kantor, @zentara_posting_aba_kolektif_id);

    IF v_aba_id IS NOT NULL THEN
      CALL ${DbName}.sp_ABASetSaldoAkhir(v_aba);
    END IF;
    IF v_tab_id IS NOT NULL THEN
      CALL ${DbName}.sp_TabSetSaldoAkhir(v_tab);
    END IF;
  END posting;

  IF v_own_transaction = 1 THEN
    COMMIT;
  END IF;
END$$

-- Removes the postings of line p_id (the line stays, unposted): its
-- placement row, savings row and journals found by their links, then the
-- balances recomputed. The line is locked first, so a posting of the same
-- line waits and finds nothing posted, or this removal waits for it; a
-- line with a cancellation record is refused. One transaction (the
-- caller's when there is one): a failure leaves every posting in place.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_hapus_posting_aba_kolektif(p_id BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_own_transaction INT DEFAULT 0;
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_kode VARCHAR(3);
  DECLARE v_tab, v_aba VARCHAR(30);
  DECLARE v_aba_id, v_tab_id VARCHAR(50);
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
  SELECT COUNT(*), MAX(TRIM(kode_trans)), MAX(TRIM(no_rekening_tab)), MAX(TRIM(no_rekening_aba))
    INTO v_found, v_kode, v_tab, v_aba
    FROM ${DbName}.setoran_aba_kolektif WHERE id = p_id FOR UPDATE;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('Transaksi ABA kolektif ', p_id, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT COUNT(*) INTO v_found FROM ${DbName}.audit_trans
   WHERE modul_id_source = 'ABA' AND trans_id = CAST(p_id AS CHAR) LOCK IN SHARE MODE;
  IF v_found > 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Harap hapus audit_trans terlebih dahulu..!';
  END IF;
  IF v_kode IN ('100', '102') THEN
    SELECT CAST(MAX(abatrans_id) AS CHAR) INTO v_aba_id FROM ${DbName}.abatrans
     WHERE modul_id_source = 'ABA' AND trans_id_source = CAST(p_id AS CHAR) LOCK IN SHARE MODE;
    IF v_aba_id IS NOT NULL THEN
      DELETE FROM ${DbName}.transaksi_master WHERE modul_id_source = 'ABA' AND trans_id_source = v_aba_id;
      IF v_kode = '100' THEN
        DELETE FROM ${DbName}.tabtrans WHERE modul_id_source = 'ABA' AND trans_id_source = v_aba_id;
      END IF;
    END IF;
    DELETE FROM ${DbName}.abatrans WHERE modul_id_source = 'ABA' AND trans_id_source = CAST(p_id AS CHAR);
    CALL ${DbName}.sp_ABASetSaldoAkhir(v_aba);
    IF v_kode = '100' THEN
      CALL ${DbName}.sp_TabSetSaldoAkhir(v_tab);
    END IF;
  ELSEIF v_kode = '103' THEN
    SELECT CAST(MAX(tabtrans_id) AS CHAR) INTO v_tab_id FROM ${DbName}.tabtrans
     WHERE modul_id_source = 'ABA' AND trans_id_source = p_id LOCK IN SHARE MODE;
    IF v_tab_id IS NOT NULL THEN
      DELETE FROM ${DbName}.transaksi_master WHERE modul_id_source = 'ABA' AND trans_id_source = v_tab_id;
    END IF;
    DELETE FROM ${DbName}.tabtrans WHERE modul_id_source = 'ABA' AND trans_id_source = p_id;
    CALL ${DbName}.sp_TabSetSaldoAkhir(v_tab);
  END IF;
  IF v_own_transaction = 1 THEN
    COMMIT;
  END IF;
END$$

DELIMITER ;
