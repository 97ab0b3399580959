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
-- balances are recomputed either way; the accounts are locked first, and
-- under their locks neither mode may take out of an account money it no
-- longer holds above its floor (a deposit spent since it came in).
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_token_NUKO(p_token VARCHAR(50), p_tgl DATE, p_source VARCHAR(50), p_mode INT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_own_transaction INT DEFAULT 0;
  DECLARE v_id, v_new BIGINT;
  DECLARE v_keluar, v_saldo DECIMAL(20,2);
  DECLARE v_dari DATE;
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
  -- What the mode takes out of each account: the deposits not cancelled
  -- yet, from the cancellation's day p_tgl on (mode 2), or everything the
  -- token's rows hold, from the token's first day on (mode 3).
  SELECT IF(p_mode = 2, p_tgl, MIN(tgl_trans)) INTO v_dari FROM ${DbName}.tabtrans
   WHERE modul_id_source = 'PPR' AND kuitansi = p_token;
  OPEN r;
  lantai: LOOP
    FETCH r INTO v_rek;
    IF v_done = 1 THEN
      LEAVE lantai;
    END IF;
    SELECT COALESCE(SUM(CASE my_kode_trans WHEN '100' THEN pokok WHEN '200' THEN -pokok ELSE 0 END), 0) INTO v_keluar
      FROM ${DbName}.tabtrans
     WHERE modul_id_source = 'PPR' AND kuitansi = p_token AND no_rekening = v_rek
       AND (p_mode = 3 OR (pokok > 0 AND tabtrans_id NOT IN (SELECT trans_id_source FROM ${DbName}.tabtrans
                                                              WHERE modul_id_source = 'PPR' AND kuitansi = p_token AND pokok < 0)));
    CALL ${DbName}.sp_tab_kunci_koreksi(v_rek, v_dari, v_keluar, v_saldo);
  END LOOP;
  CLOSE r;
  SET v_done = 0;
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
-- module "PPP", in the row's office (the loan's). The partner hands over
-- what it collected: the advance is settled, the tax it withheld is owed
-- on, and its fee is owed to the head office's own accounts or to another
-- office:
--   D RAB ABA (KODE_PERK_PPT_ABA)      nominal + pph + fee_base, in the
--                                     office that handed the batch over,
--                                     where the partner's transfer stands
--                                     on it
--   K Uang Muka P. Point (_UM)        nominal, in the office that booked
--                                     the advance: the savings account's,
--                                     where the payment's journal debited
--                                     it (the writer crosses over on the
--                                     inter-office accounts when that is
--                                     another branch)
--   K PPH (_PPH)                      pph
--   K RAB Lainnya (_RABLAIN)          fee_base, an office of branch "00"
--   K RAB Antar Kantor (_RABAK)       fee_base, any other office
-- The batch's inter-branch amount stands on every row of the batch, and
-- every row carries the batch's key (id_batch), the id the screen drew for
-- the batch's first row before saving it. The journal under that key also
-- books the batch's remainder over the rows that carry it, "Biaya
-- Lain-Lain" (_BIAYA) against RAB ABA in the handing-over office, once
-- (RAB ABA then one line of the net: a batch amount short of the rows
-- turns it); should that first row
-- never have been saved, the journal under the key holds the remainder
-- alone, placed as the batch's first saved row. Posting any row
-- writes the key's journal again too, so that it always stands on the rows
-- saved, in whatever order their jobs run and whatever became of a reply.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_ppoint(p_id BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_own_transaction INT DEFAULT 0;
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_batch BIGINT;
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
  SELECT COUNT(*), MAX(id_batch) INTO v_found, v_batch FROM ${DbName}.pelimpahan_payment_point WHERE id = p_id FOR UPDATE;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('Pelimpahan payment point ', p_id, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  -- The batch's rows: two postings of one batch take turns, and the
  -- remainder is summed over rows that stay as read. (A row saved before
  -- batches were keyed, id_batch 0, is a batch of its own.)
  IF v_batch <> 0 THEN
    SELECT COUNT(*) INTO v_found FROM ${DbName}.pelimpahan_payment_point WHERE id_batch = v_batch FOR UPDATE;
  END IF;
  CALL ${DbName}.sp_posting_jurnal_ppoint_satu(p_id, v_batch);
  IF v_batch <> 0 AND v_batch <> p_id THEN
    CALL ${DbName}.sp_posting_jurnal_ppoint_satu(v_batch, v_batch);
  END IF;
  IF v_own_transaction = 1 THEN
    COMMIT;
  END IF;
END$$

-- The journal under source p_id of batch p_batch (see above): the row's
-- own lines when the row exists, and the batch's remainder when p_id is
-- the batch's key. Inside the caller's transaction, the rows locked.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_ppoint_satu(p_id BIGINT, p_batch BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_found, v_rows INT DEFAULT 0;
  DECLARE v_kantor, v_kantor_um, v_kantor_aba, v_userid, v_aba, v_um, v_pph, v_rablain, v_rabak, v_biaya VARCHAR(30);
  DECLARE v_tabungan VARCHAR(25);
  DECLARE v_bukti VARCHAR(50);
  DECLARE v_ket VARCHAR(255);
  DECLARE v_tgl DATE;
  DECLARE v_nominal, v_fee, v_pajak, v_sisa DECIMAL(20,2) DEFAULT 0;
  DECLARE v_pusat INT DEFAULT 0;
  SELECT COUNT(*), MAX(kode_kantor), MAX(IF(kode_kantor_pelimpahan = '', kode_kantor, kode_kantor_pelimpahan)), MAX(user_id),
         MAX(no_bukti), MAX(tgl), IFNULL(MAX(nominal), 0), IFNULL(MAX(fee_base), 0), IFNULL(MAX(pph), 0), MAX(norek_tabungan),
         MAX(CONCAT('Pelimpahan Payment Point ', no_rekening, ' ', nama_nasabah))
    INTO v_found, v_kantor, v_kantor_aba, v_userid, v_bukti, v_tgl, v_nominal, v_fee, v_pajak, v_tabungan, v_ket
    FROM ${DbName}.pelimpahan_payment_point WHERE id = p_id;
  IF p_batch <> 0 AND p_id = p_batch THEN
    SELECT COUNT(*), IFNULL(MAX(jml_rab_aba) - SUM(nominal + pph + fee_base), 0) INTO v_rows, v_sisa
      FROM ${DbName}.pelimpahan_payment_point WHERE id_batch = p_batch;
    IF v_found = 0 AND v_rows > 0 THEN
      -- The first row was never saved: the remainder alone, dated and
      -- placed as the batch's first saved row.
      SELECT kode_kantor, IF(kode_kantor_pelimpahan = '', kode_kantor, kode_kantor_pelimpahan), user_id, no_bukti, tgl,
             CONCAT('Pelimpahan Payment Point ', no_bukti)
        INTO v_kantor, v_kantor_aba, v_userid, v_bukti, v_tgl, v_ket
        FROM ${DbName}.pelimpahan_payment_point WHERE id_batch = p_batch ORDER BY id LIMIT 1;
    END IF;
  END IF;
  IF v_found = 0 AND v_rows = 0 THEN
    -- Nothing under this source any more: no journal either.
    DELETE FROM ${DbName}.transaksi_master WHERE modul_id_source = 'PPP' AND trans_id_source = CAST(p_id AS CHAR);
  ELSE
    SET v_aba = ${DbName}.ppt_perk('KODE_PERK_PPT_ABA', '2130504');
    SET v_um = ${DbName}.ppt_perk('KODE_PERK_PPT_UM', '113990408');
    SET v_pph = ${DbName}.ppt_perk('KODE_PERK_PPT_PPH', '20105');
    SET v_rablain = ${DbName}.ppt_perk('KODE_PERK_PPT_RABLAIN', '2130599');
    SET v_rabak = ${DbName}.ppt_perk('KODE_PERK_PPT_RABAK', '2130505');
    SET v_biaya = ${DbName}.ppt_perk('KODE_PERK_PPT_BIAYA', '5019908');
    SELECT COUNT(*) INTO v_pusat FROM ${DbName}.app_kode_kantor WHERE kode_kantor = v_kantor AND kode_cabang = '00';
    -- The payment's journal debited the advance in its savings account's
    -- office; a payment of a loan the bank does not know stays where it is
    -- handed over.
    SET v_kantor_um = IFNULL((SELECT kode_kantor FROM ${DbName}.tabung WHERE no_rekening = v_tabungan), v_kantor);
    CALL ${DbName}.sp_posting_jurnal_mulai();
    INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
    SELECT * FROM (
      SELECT v_aba AS kode_perk, GREATEST(v_nominal + v_pajak + v_fee + v_sisa, 0) AS debet,
             GREATEST(-(v_nominal + v_pajak + v_fee + v_sisa), 0) AS kredit, v_ket AS keterangan, v_kantor_aba AS kantor
      UNION ALL SELECT v_um, 0, v_nominal, v_ket, v_kantor_um
      UNION ALL SELECT v_pph, 0, v_pajak, v_ket, v_kantor
      UNION ALL SELECT IF(v_pusat > 0, v_rablain, v_rabak), 0, v_fee, v_ket, v_kantor
      UNION ALL SELECT v_biaya, -LEAST(v_sisa, 0), GREATEST(v_sisa, 0), v_ket, v_kantor_aba
    ) l WHERE l.debet <> 0 OR l.kredit <> 0;
    IF (SELECT COUNT(*) FROM tmp_posting_jurnal) = 0 THEN
      -- A batch amount equal to its rows under a first row never saved.
      DELETE FROM ${DbName}.transaksi_master WHERE modul_id_source = 'PPP' AND trans_id_source = CAST(p_id AS CHAR);
    ELSE
      CALL ${DbName}.sp_posting_jurnal_tulis('PPP', CAST(p_id AS CHAR), 'PPP', v_bukti, v_tgl, v_ket, v_userid, v_kantor,
                                             @zentara_posting_ppp_id);
    END IF;
  END IF;
END$$

-- A payment-point savings row locked for its cancellation or deletion: its
-- account first (the lock order of every posting to it), then the row. A
-- row gone meanwhile, a row of another module, a cancellation's own mirror
-- and a row whose mark exists are refused by name; so is a correction that
-- would take out money the account no longer holds above its floor (a
-- deposit spent meanwhile): from the business date p_tgl on for a
-- cancellation (its mirror's date), from the row's own date on for a
-- deletion (p_hapus 1), which is also refused for a row above the
-- account's balance; both read under the lock.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_ppt_kunci_koreksi(p_tabtrans_id BIGINT, p_tgl DATE, p_hapus TINYINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_ada INT DEFAULT 0;
  DECLARE v_rek VARCHAR(30);
  DECLARE v_modul, v_kode VARCHAR(10);
  DECLARE v_pokok, v_saldo DECIMAL(20,2);
  DECLARE v_tgl DATE;
  DECLARE v_alasan VARCHAR(250);
  SELECT MAX(no_rekening) INTO v_rek FROM ${DbName}.tabtrans WHERE tabtrans_id = p_tabtrans_id;
  SELECT COUNT(*) INTO v_ada FROM ${DbName}.tabung WHERE no_rekening = v_rek FOR UPDATE;
  SELECT COUNT(*), MAX(modul_id_source), MAX(pokok), MAX(my_kode_trans), MAX(tgl_trans) INTO v_ada, v_modul, v_pokok, v_kode, v_tgl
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
  -- A deposit taken back takes its amount out; a withdrawal taken back
  -- puts it in again.
  CALL ${DbName}.sp_tab_kunci_koreksi(v_rek, IF(p_hapus = 1, v_tgl, p_tgl),
                                      CASE v_kode WHEN '100' THEN v_pokok WHEN '200' THEN -v_pokok ELSE 0 END, v_saldo);
  IF p_hapus = 1 AND v_pokok > v_saldo THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Ada 1 transaksi gagal di hapus karena berasal dari modul lain !';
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
