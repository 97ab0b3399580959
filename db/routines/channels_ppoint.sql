-- Payment points: the journals of the savings rows that the payment
-- channel writes ("PPT", "PPM" from the collection partner, "PPR" from the
-- collective payments of the loan-origination system), the cancellation and
-- deletion of a collective payment by its token, and the journal of a
-- daily hand-over ("PPP"). Each journal replaces an earlier one of its
-- source, so posting again repairs it instead of doubling it.

DELIMITER $$

-- The payment-point GL account of setting p_key (its default when unset).
CREATE OR REPLACE FUNCTION ${DbName}.ppt_perk(p_key VARCHAR(50), p_default VARCHAR(30)) RETURNS VARCHAR(30)
READS SQL DATA
BEGIN
  RETURN IFNULL((SELECT NULLIF(TRIM(`value`), '') FROM ${DbName}.parameter WHERE id = p_key LIMIT 1), p_default);
END$$

-- The journal of one payment-point savings row (tabtrans_id p_id of module
-- p_modul). The payment was collected by the partner, who owes it to the
-- bank until the hand-over; the saver is owed it now:
--   D the advance to the payment point (KODE_PERK_PPT_UM)
--   K the savings product's liability
-- one voucher in the account's office, the amount as the balance counts it
-- (code 100 adds, 200 takes away): a withdrawal code and a cancellation's
-- negative mirror book the same accounts the other way round.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_paymentpoint(p_modul VARCHAR(10), p_id BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_own_transaction INT DEFAULT 0;
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_um, v_tabungan, v_kantor, v_userid VARCHAR(30);
  DECLARE v_kuitansi VARCHAR(50);
  DECLARE v_ket VARCHAR(255);
  DECLARE v_tgl DATE;
  DECLARE v_pokok DECIMAL(20,2);
  DECLARE v_alasan VARCHAR(200);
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
  -- Two postings of the same row take turns.
  SELECT COUNT(*), MAX(t.kuitansi), MAX(t.keterangan), MAX(t.userid), MAX(t.tgl_trans),
         MAX(CASE t.my_kode_trans WHEN '100' THEN t.pokok WHEN '200' THEN -t.pokok ELSE 0 END),
         MAX(IFNULL(b.kode_kantor, t.kode_kantor)), MAX(IFNULL(i.kode_perk_hutang_pokok, ''))
    INTO v_found, v_kuitansi, v_ket, v_userid, v_tgl, v_pokok, v_kantor, v_tabungan
    FROM ${DbName}.tabtrans t
    LEFT JOIN ${DbName}.tabung b ON b.no_rekening = t.no_rekening
    LEFT JOIN ${DbName}.tab_integrasi i ON i.kode_integrasi = b.kode_integrasi
   WHERE t.tabtrans_id = p_id AND t.modul_id_source = p_modul FOR UPDATE;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('Transaksi ', IFNULL(p_modul, ''), ' ', p_id, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SET v_um = ${DbName}.ppt_perk('KODE_PERK_PPT_UM', '113990408');
  DELETE d FROM ${DbName}.transaksi_detail d JOIN ${DbName}.transaksi_master m ON m.trans_id = d.master_id
   WHERE m.modul_id_source = p_modul AND m.trans_id_source = p_id;
  DELETE FROM ${DbName}.transaksi_master WHERE modul_id_source = p_modul AND trans_id_source = p_id;
  IF v_pokok <> 0 THEN
    CALL ${DbName}.sp_posting_jurnal_mulai();
    IF v_pokok < 0 THEN
      INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
      VALUES (v_um, 0, -v_pokok, v_ket, v_kantor), (v_tabungan, -v_pokok, 0, v_ket, v_kantor);
    ELSE
      INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
      VALUES (v_um, v_pokok, 0, v_ket, v_kantor), (v_tabungan, 0, v_pokok, v_ket, v_kantor);
    END IF;
    CALL ${DbName}.sp_posting_jurnal_tulis(p_modul, '', 'PPT', v_kuitansi, v_tgl, v_ket, v_userid, v_kantor,
                                           @zentara_posting_ppt_id);
    UPDATE ${DbName}.transaksi_master SET trans_id_source = p_id WHERE trans_id = @zentara_posting_ppt_id;
  END IF;
  UPDATE ${DbName}.tabtrans SET posted_to_gl = 1 WHERE tabtrans_id = p_id;
  IF v_own_transaction = 1 THEN
    COMMIT;
  END IF;
END$$

-- The journals of the collective payment of one token (its "PPR" rows,
-- kuitansi = the token) written again, one per row.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_paymentpoint_NUKO(p_modul VARCHAR(10), p_token VARCHAR(50), p_ulang INT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_own_transaction INT DEFAULT 0;
  DECLARE v_id BIGINT;
  DECLARE v_done INT DEFAULT 0;
  DECLARE c CURSOR FOR SELECT tabtrans_id FROM ${DbName}.tabtrans WHERE modul_id_source = p_modul AND kuitansi = p_token
                        ORDER BY tabtrans_id;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_done = 1;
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
  OPEN c;
  baris: LOOP
    FETCH c INTO v_id;
    IF v_done = 1 THEN
      LEAVE baris;
    END IF;
    CALL ${DbName}.sp_posting_jurnal_paymentpoint(p_modul, v_id);
  END LOOP;
  CLOSE c;
  IF v_own_transaction = 1 THEN
    COMMIT;
  END IF;
END$$

-- The collective payment of one token taken back. Mode 2 cancels it: each
-- of its rows not cancelled yet gets a negative mirror dated p_tgl (the
-- mirror's trans_id_source names the cancelled row) with its journal.
-- Mode 3 deletes it: the token's rows and their journals go. The accounts'
-- balances are recomputed either way; the accounts are locked first.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_token_NUKO(p_token VARCHAR(50), p_tgl DATE, p_source VARCHAR(50), p_mode INT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_own_transaction INT DEFAULT 0;
  DECLARE v_id, v_new BIGINT;
  DECLARE v_rek VARCHAR(30);
  DECLARE v_done INT DEFAULT 0;
  DECLARE v_n INT DEFAULT 0;
  DECLARE c CURSOR FOR SELECT tabtrans_id FROM ${DbName}.tabtrans
                        WHERE modul_id_source = 'PPR' AND kuitansi = p_token AND pokok > 0
                          AND tabtrans_id NOT IN (SELECT trans_id_source FROM ${DbName}.tabtrans
                                                   WHERE modul_id_source = 'PPR' AND kuitansi = p_token AND pokok < 0)
                        ORDER BY tabtrans_id;
  DECLARE r CURSOR FOR SELECT DISTINCT no_rekening FROM tmp_ppr_rekening ORDER BY no_rekening;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_done = 1;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF v_own_transaction = 1 THEN
      ROLLBACK;
    END IF;
    RESIGNAL;
  END;
  IF p_mode NOT IN (2, 3) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Mode posting token tidak dikenal...!';
  END IF;
  IF @@in_transaction = 0 THEN
    SET v_own_transaction = 1;
    START TRANSACTION;
  END IF;
  DROP TEMPORARY TABLE IF EXISTS tmp_ppr_rekening;
  CREATE TEMPORARY TABLE tmp_ppr_rekening (no_rekening VARCHAR(30) NOT NULL PRIMARY KEY);
  INSERT IGNORE INTO tmp_ppr_rekening
    SELECT no_rekening FROM ${DbName}.tabtrans WHERE modul_id_source = 'PPR' AND kuitansi = p_token;
  -- The accounts in key order, then the rows.
  SELECT COUNT(*) INTO v_n FROM ${DbName}.tabung WHERE no_rekening IN (SELECT no_rekening FROM tmp_ppr_rekening)
   ORDER BY no_rekening FOR UPDATE;
  SELECT COUNT(*) INTO v_n FROM ${DbName}.tabtrans WHERE modul_id_source = 'PPR' AND kuitansi = p_token FOR UPDATE;
  IF p_mode = 2 THEN
    OPEN c;
    baris: LOOP
      FETCH c INTO v_id;
      IF v_done = 1 THEN
        LEAVE baris;
      END IF;
      SET v_new = ${DbName}.get_next_id();
      INSERT INTO ${DbName}.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, adm, adm_penutupan,
                                      titipan_bunga, tob, kuitansi, keterangan, verifikasi, userid, kode_kantor, modul_id_source,
                                      trans_id_source, sandi_trans, kode_perk_ob, kode_perk_rak, no_rekening_vs, kode_kolektor, jam)
      SELECT v_new, p_tgl, no_rekening, kode_trans, my_kode_trans, -pokok, -adm, -adm_penutupan, -titipan_bunga, tob, kuitansi,
             CONCAT('Koreksi ', keterangan), verifikasi, userid, kode_kantor, modul_id_source, tabtrans_id,
             IF(my_kode_trans = '100', '07', '06'), kode_perk_ob, kode_perk_rak, no_rekening_vs, kode_kolektor, ${DbName}.get_jam()
        FROM ${DbName}.tabtrans WHERE tabtrans_id = v_id;
      CALL ${DbName}.sp_posting_jurnal_paymentpoint('PPR', v_new);
    END LOOP;
    CLOSE c;
  ELSE
    DELETE d FROM ${DbName}.transaksi_detail d JOIN ${DbName}.transaksi_master m ON m.trans_id = d.master_id
      JOIN ${DbName}.tabtrans t ON t.tabtrans_id = m.trans_id_source
     WHERE m.modul_id_source = 'PPR' AND t.modul_id_source = 'PPR' AND t.kuitansi = p_token;
    DELETE m FROM ${DbName}.transaksi_master m JOIN ${DbName}.tabtrans t ON t.tabtrans_id = m.trans_id_source
     WHERE m.modul_id_source = 'PPR' AND t.modul_id_source = 'PPR' AND t.kuitansi = p_token;
    DELETE FROM ${DbName}.tabtrans WHERE modul_id_source = 'PPR' AND kuitansi = p_token;
  END IF;
  SET v_done = 0;
  OPEN r;
  rekening: LOOP
    FETCH r INTO v_rek;
    IF v_done = 1 THEN
      LEAVE rekening;
    END IF;
    CALL ${DbName}.sp_TabSetSaldoAkhir(v_rek);
  END LOOP;
  CLOSE r;
  DROP TEMPORARY TABLE IF EXISTS tmp_ppr_rekening;
  IF v_own_transaction = 1 THEN
    COMMIT;
  END IF;
END$$

-- The journal of one hand-over row (pelimpahan_payment_point.id p_id),
-- module "PPP", in the row's office. The partner hands over what it
-- collected: the advance is settled, the tax it withheld is owed on, and
-- its fee is owed to the head office's own accounts or to another office:
--   D RAB ABA (KODE_PERK_PPT_ABA)      nominal + pph + fee_base
--   K Uang Muka P. Point (_UM)        nominal
--   K PPH (_PPH)                      pph
--   K RAB Lainnya (_RABLAIN)          fee_base, an office of branch "00"
--   K RAB Antar Kantor (_RABAK)       fee_base, any other office
-- The batch's inter-branch amount stands on every row of the batch: the
-- first row of the batch (id = id_batch) also books its remainder over the
-- batch's rows, "Biaya Lain-Lain" (_BIAYA) against RAB ABA, once (RAB ABA
-- then one line of the net: a batch amount short of the rows turns it).
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_ppoint(p_id BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_own_transaction INT DEFAULT 0;
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_kantor, v_userid, v_aba, v_um, v_pph, v_rablain, v_rabak, v_biaya VARCHAR(30);
  DECLARE v_bukti VARCHAR(50);
  DECLARE v_ket VARCHAR(255);
  DECLARE v_tgl DATE;
  DECLARE v_nominal, v_fee, v_pajak, v_rab, v_sisa DECIMAL(20,2);
  DECLARE v_batch BIGINT;
  DECLARE v_pusat INT DEFAULT 0;
  DECLARE v_alasan VARCHAR(200);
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
  SELECT COUNT(*), MAX(kode_kantor), MAX(user_id), MAX(no_bukti), MAX(tgl), MAX(nominal), MAX(fee_base), MAX(pph),
         MAX(jml_rab_aba), MAX(id_batch), MAX(CONCAT('Pelimpahan Payment Point ', no_rekening, ' ', nama_nasabah))
    INTO v_found, v_kantor, v_userid, v_bukti, v_tgl, v_nominal, v_fee, v_pajak, v_rab, v_batch, v_ket
    FROM ${DbName}.pelimpahan_payment_point WHERE id = p_id FOR UPDATE;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('Pelimpahan payment point ', p_id, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SET v_aba = ${DbName}.ppt_perk('KODE_PERK_PPT_ABA', '2130504');
  SET v_um = ${DbName}.ppt_perk('KODE_PERK_PPT_UM', '113990408');
  SET v_pph = ${DbName}.ppt_perk('KODE_PERK_PPT_PPH', '20105');
  SET v_rablain = ${DbName}.ppt_perk('KODE_PERK_PPT_RABLAIN', '2130599');
  SET v_rabak = ${DbName}.ppt_perk('KODE_PERK_PPT_RABAK', '2130505');
  SET v_biaya = ${DbName}.ppt_perk('KODE_PERK_PPT_BIAYA', '5019908');
  SELECT COUNT(*) INTO v_pusat FROM ${DbName}.app_kode_kantor WHERE kode_kantor = v_kantor AND kode_cabang = '00';
  SET v_sisa = 0;
  IF v_batch = p_id THEN
    SELECT v_rab - IFNULL(SUM(nominal + pph + fee_base), 0) INTO v_sisa
      FROM ${DbName}.pelimpahan_payment_point WHERE id_batch = p_id;
  END IF;
  DELETE d FROM ${DbName}.transaksi_detail d JOIN ${DbName}.transaksi_master m ON m.trans_id = d.master_id
   WHERE m.modul_id_source = 'PPP' AND m.trans_id_source = p_id;
  DELETE FROM ${DbName}.transaksi_master WHERE modul_id_source = 'PPP' AND trans_id_source = p_id;
  CALL ${DbName}.sp_posting_jurnal_mulai();
  INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
  SELECT * FROM (
    SELECT v_aba AS kode_perk, GREATEST(v_nominal + v_pajak + v_fee + v_sisa, 0) AS debet,
           GREATEST(-(v_nominal + v_pajak + v_fee + v_sisa), 0) AS kredit, v_ket AS keterangan, v_kantor AS kantor
    UNION ALL SELECT v_um, 0, v_nominal, v_ket, v_kantor
    UNION ALL SELECT v_pph, 0, v_pajak, v_ket, v_kantor
    UNION ALL SELECT IF(v_pusat > 0, v_rablain, v_rabak), 0, v_fee, v_ket, v_kantor
    UNION ALL SELECT v_biaya, -LEAST(v_sisa, 0), GREATEST(v_sisa, 0), v_ket, v_kantor
  ) l WHERE l.debet <> 0 OR l.kredit <> 0;
  CALL ${DbName}.sp_posting_jurnal_tulis('PPP', '', 'PPP', v_bukti, v_tgl, v_ket, v_userid, v_kantor, @zentara_posting_ppp_id);
  UPDATE ${DbName}.transaksi_master SET trans_id_source = p_id WHERE trans_id = @zentara_posting_ppp_id;
  IF v_own_transaction = 1 THEN
    COMMIT;
  END IF;
END$$

-- A payment-point savings row locked for its cancellation or deletion: its
-- account first (the lock order of every posting to it), then the row. A
-- row gone meanwhile, a row of another module, a cancellation's own mirror
-- and a row whose mark exists are refused by name; for a deletion
-- (p_tgl_saldo not null) so is a row above the account's balance at that
-- date, read under the lock.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_ppt_kunci_koreksi(p_tabtrans_id BIGINT, p_tgl_saldo DATE)
MODIFIES SQL DATA
BEGIN
  DECLARE v_ada INT DEFAULT 0;
  DECLARE v_rek VARCHAR(30);
  DECLARE v_modul VARCHAR(10);
  DECLARE v_pokok DECIMAL(20,2);
  DECLARE v_alasan VARCHAR(250);
  SELECT MAX(no_rekening) INTO v_rek FROM ${DbName}.tabtrans WHERE tabtrans_id = p_tabtrans_id;
  SELECT COUNT(*) INTO v_ada FROM ${DbName}.tabung WHERE no_rekening = v_rek FOR UPDATE;
  SELECT COUNT(*), MAX(modul_id_source), MAX(pokok) INTO v_ada, v_modul, v_pokok
    FROM ${DbName}.tabtrans WHERE tabtrans_id = p_tabtrans_id FOR UPDATE;
  IF v_ada = 0 THEN
    SET v_alasan = CONCAT('Maaf, transaksi ', p_tabtrans_id, ' sudah tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF IFNULL(v_modul, '') NOT IN ('PPT', 'PPM') THEN
    SET v_alasan = CONCAT('Maaf, transaksi ', p_tabtrans_id, ' bukan transaksi Payment Point...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF v_pokok < 0 THEN
    SET v_alasan = CONCAT('Maaf, transaksi ', p_tabtrans_id, ' adalah koreksi pembatalan dan tidak dapat diubah lagi...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT COUNT(*) INTO v_ada FROM ${DbName}.audit_trans
   WHERE modul_id_source = v_modul AND trans_id = CAST(p_tabtrans_id AS CHAR) FOR UPDATE;
  IF v_ada > 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Harap hapus audit_trans terlebih dahulu..!';
  END IF;
  IF p_tgl_saldo IS NOT NULL AND v_pokok > ${DbName}.TabGetSaldoAkhir(v_rek, p_tgl_saldo) THEN
    SET v_alasan = CONCAT('Maaf, saldo rekening ', v_rek, ' tidak mencukupi untuk menghapus transaksi ', p_tabtrans_id, '...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
END$$

-- The first statement of processing a payment: its reconciliation row
-- locked and, under that lock, the payment found not booked yet (neither
-- marked nor with a payment-point savings row), else refused by name.
-- Without a reconciliation row the locking read of the savings rows the
-- payment would have holds its place in their index instead.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_rekonsel_kunci(p_kode VARCHAR(20), p_id BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_tandai BIGINT DEFAULT 0;
  DECLARE v_ada INT DEFAULT 0;
  SELECT IFNULL(MAX(trans_id_source), 0) INTO v_tandai FROM ${DbName}.rekonsel_boq WHERE id_pembayaran = p_kode FOR UPDATE;
  SELECT COUNT(*) INTO v_ada FROM ${DbName}.tabtrans
   WHERE modul_id_source IN ('PPT', 'PPM', 'PPR') AND trans_id_source = p_id FOR UPDATE;
  IF v_tandai <> 0 OR v_ada > 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Data sudah ada payment...!';
  END IF;
END$$

-- A payment handed over: its reconciliation row turns from 0 to 1, exactly
-- one row, else the save is refused (handed over meanwhile by another
-- user, or twice in one batch).
CREATE OR REPLACE PROCEDURE ${DbName}.sp_pelimpahan_tandai(p_kode VARCHAR(20))
MODIFIES SQL DATA
BEGIN
  DECLARE v_alasan VARCHAR(250);
  UPDATE ${DbName}.rekonsel_boq SET flg_pelimpahan = 1 WHERE id_pembayaran = p_kode AND flg_pelimpahan = 0;
  IF ROW_COUNT() <> 1 THEN
    SET v_alasan = CONCAT('Maaf, pembayaran ', p_kode, ' sudah dilimpahkan...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
END$$

DELIMITER ;
