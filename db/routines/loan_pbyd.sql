-- The deferred interest income (PBYD) of a restructured loan. A loan that
-- restructures an earlier account into a new one (status "RESCHEDULE" or
-- "RESTRUKTURISASI COVID-19", naming the account it replaces in
-- no_rekening_old) takes over, inside its principal, the interest that
-- account had in arrears (no_rekening_old_tunggakan_bunga, as the loan's
-- entry recorded it). That interest was never received in money: it is
-- income only as the new loan is repaid. So the loan's first disbursement
-- defers it and each month's end releases the part the repayments have
-- earned.
--
-- The loan's position stands in kre_accru_kyd_restruktur, one row per date
-- (the listings read the latest on or before their date): the deferral's
-- row on the disbursement date (pyad_count 0, pbyd the interest, nothing
-- amortised, saldo_pbyd the whole), then a row per month end amortised
-- (pyad_count the month ends so far, pbyd_amr the part earned by then,
-- saldo_pbyd the rest). The ledger follows on the PBYD account (the setting
-- KRE_KODE_PERK_PBYD, a detail account under 10704, which the end of day
-- holds against the listing) and the loan's interest income
-- (kode_perk_bunga of its integration), in journals "KRR" in the loan's
-- office: the deferral's under its disbursement row, each month's under
-- the loan and month end. Every figure is read again from the rows, so a
-- job run twice books nothing twice.

DELIMITER $$

-- The PBYD account.
CREATE OR REPLACE FUNCTION ${DbName}.fn_kre_perk_pbyd() RETURNS VARCHAR(30) CHARSET utf8mb4
READS SQL DATA
RETURN TRIM(${DbName}.fn_kre_setelan('KRE_KODE_PERK_PBYD', '1070401'))$$

-- A two-line journal "KRR" of the loan's office for a module row: p_jumlah
-- debited on p_debet and credited on p_kredit (a negative amount on the
-- opposite sides), written by the ledger's writer (which refuses an account
-- that is not a detail account and rewrites a journal posted before for the
-- same row); an amount of 0 removes the row's journal.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_jurnal_pbyd(p_sumber VARCHAR(50), p_kode_jurnal VARCHAR(10), p_bukti VARCHAR(50),
                                                     p_tgl DATE, p_uraian VARCHAR(255), p_user VARCHAR(20),
                                                     p_kantor VARCHAR(10), p_debet VARCHAR(30), p_kredit VARCHAR(30),
                                                     p_jumlah DECIMAL(20,2))
MODIFIES SQL DATA
BEGIN
  DECLARE v_id BIGINT;
  IF p_jumlah = 0 THEN
    DELETE FROM ${DbName}.transaksi_master WHERE modul_id_source = 'KRR' AND trans_id_source = p_sumber;
  ELSE
    CALL ${DbName}.sp_posting_jurnal_mulai();
    INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
    VALUES (IF(p_jumlah > 0, p_debet, p_kredit), ABS(p_jumlah), 0, p_uraian, p_kantor),
           (IF(p_jumlah > 0, p_kredit, p_debet), 0, ABS(p_jumlah), p_uraian, p_kantor);
    CALL ${DbName}.sp_posting_jurnal_tulis('KRR', p_sumber, p_kode_jurnal, p_bukti, p_tgl, p_uraian, p_user, p_kantor, v_id);
  END IF;
END$$

-- Queued by every disbursement ("KRR", its row), and by the cancellation of
-- a disbursement for its mirror. A disbursement that stands defers the
-- interest taken over by its restructured loan, unless the loan's deferral
-- stands already (a later tranche, a second run): D interest income, K PBYD.
-- The mirror of a cancelled disbursement of a loan left with no disbursement
-- that stands takes the deferral back, as much as was left of it on the
-- mirror's date (its month-end rows from that date on removed with their
-- journals): a row on the mirror's date with nothing deferred, and D PBYD,
-- K interest income. A
-- disbursement cancelled and made again the same day leaves the day's row
-- as the new disbursement deferred it. Any other row, and a loan that
-- restructures nothing or took over no interest, has nothing to do.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_pyad_restruktur(p_modul VARCHAR(10), p_kretrans_id BIGINT)
MODIFIES SQL DATA
pyad: BEGIN
  DECLARE v_own TINYINT DEFAULT 0;
  DECLARE v_rek, v_rek_old, v_kantor, v_integrasi, v_perk_bunga, v_perk_pbyd, v_status VARCHAR(30);
  DECLARE v_kode VARCHAR(10);
  DECLARE v_tgl DATE;
  DECLARE v_user VARCHAR(20);
  DECLARE v_bukti VARCHAR(50);
  DECLARE v_bunga_old, v_pbyd, v_saldo DECIMAL(20,2) DEFAULT 0;
  DECLARE v_berlaku, v_cair, v_dijurnal, v_jalan INT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF v_own = 1 THEN
      ROLLBACK;
    END IF;
    RESIGNAL;
  END;
  IF @@in_transaction = 0 THEN
    START TRANSACTION;
    SET v_own = 1;
  END IF;

  SELECT t.no_rekening, t.my_kode_trans, t.tgl_trans, t.userid, t.kuitansi
    INTO v_rek, v_kode, v_tgl, v_user, v_bukti
    FROM ${DbName}.kretrans t WHERE t.kretrans_id = p_kretrans_id;
  SELECT COUNT(*) INTO v_dijurnal FROM ${DbName}.transaksi_master
   WHERE modul_id_source = 'KRR' AND trans_id_source = CAST(p_kretrans_id AS CHAR);
  IF v_rek IS NULL OR v_kode NOT LIKE '1%' OR v_dijurnal > 0 THEN
    IF v_own = 1 THEN
      COMMIT;
    END IF;
    LEAVE pyad;
  END IF;
  -- The loan locked: its deferral changes under one job at a time.
  SELECT TRIM(IFNULL(k.status_kredit, '')), TRIM(IFNULL(k.no_rekening_old, '')), IFNULL(k.no_rekening_old_tunggakan_bunga, 0),
         k.kode_kantor, k.kode_integrasi
    INTO v_status, v_rek_old, v_bunga_old, v_kantor, v_integrasi
    FROM ${DbName}.kredit k WHERE k.no_rekening = v_rek FOR UPDATE;
  IF v_status NOT IN ('RESCHEDULE', 'RESTRUKTURISASI COVID-19') OR v_rek_old = '' OR v_bunga_old <= 0 THEN
    IF v_own = 1 THEN
      COMMIT;
    END IF;
    LEAVE pyad;
  END IF;
  SELECT TRIM(IFNULL(MAX(i.kode_perk_bunga), '')) INTO v_perk_bunga
    FROM ${DbName}.kre_integrasi i WHERE i.kode_integrasi = v_integrasi;
  SET v_perk_pbyd = ${DbName}.fn_kre_perk_pbyd();
  SELECT COUNT(*) INTO v_berlaku FROM ${DbName}.kretrans_berlaku b WHERE b.kretrans_id = p_kretrans_id;
  SELECT COUNT(*) INTO v_cair FROM ${DbName}.kretrans_berlaku b
   WHERE b.no_rekening = v_rek AND b.my_kode_trans LIKE '1%';
  -- The deferral that stands: the latest deferral or take-back row (pyad_count
  -- 0) is a deferral; what is left of it, the loan's latest row.
  SELECT COUNT(*) INTO v_jalan
    FROM (SELECT r.pbyd FROM ${DbName}.kre_accru_kyd_restruktur r
           WHERE r.no_rekening = v_rek AND r.pyad_count = 0 ORDER BY r.tgl_accru DESC LIMIT 1) x
   WHERE x.pbyd > 0;

  IF v_berlaku = 1 AND v_jalan = 0 THEN
    SET v_pbyd = v_bunga_old;
    REPLACE INTO ${DbName}.kre_accru_kyd_restruktur
      (tgl_accru, no_rekening, nasabah_id, nama_nasabah, alamat, tgl_restrukturisasi, tgl_mulai, tenor, tgl_jt, jml_pinjaman,
       pbyd, pbyd_amr, pyad_count, saldo_pbyd, kolektibilitas, kode_kantor, no_rekening_old, jml_tunggakan_bunga_old,
       jml_baki_debet_old, grace_period)
    SELECT v_tgl, k.no_rekening, IFNULL(k.nasabah_id, ''), LEFT(IFNULL(n.nama_nasabah, ''), 100), LEFT(IFNULL(n.alamat, ''), 250),
           v_tgl, k.tgl_realisasi, IFNULL(k.jml_angsuran, 0), k.tgl_jatuh_tempo, IFNULL(k.jml_pinjaman, 0), v_pbyd, 0, 0, v_pbyd,
           IFNULL(${DbName}.get_kolek(k.no_rekening, v_tgl), 1), k.kode_kantor, v_rek_old, v_bunga_old,
           ${DbName}.KreGetSaldoAkhir(v_rek_old, v_tgl - INTERVAL 1 DAY), 0
      FROM ${DbName}.kredit k LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = k.nasabah_id
     WHERE k.no_rekening = v_rek;
    CALL ${DbName}.sp_jurnal_pbyd(CAST(p_kretrans_id AS CHAR), 'KRE', v_bukti, v_tgl,
                                  LEFT(CONCAT('PBYD Restruktur ', v_rek, ' dari ', v_rek_old), 255), v_user, v_kantor,
                                  v_perk_bunga, v_perk_pbyd, v_pbyd);
  ELSEIF v_berlaku = 0 AND v_cair = 0 AND v_jalan = 1 THEN
    -- The deferral's month ends from the mirror's date on go with it, row
    -- and journal; what is taken back is what stood before them.
    DELETE FROM ${DbName}.transaksi_master
     WHERE modul_id_source = 'KRR'
       AND trans_id_source IN (SELECT LEFT(CONCAT(r.no_rekening, ' ', r.tgl_accru), 50) FROM ${DbName}.kre_accru_kyd_restruktur r
                                WHERE r.no_rekening = v_rek AND r.pyad_count > 0 AND r.tgl_accru >= v_tgl);
    DELETE FROM ${DbName}.kre_accru_kyd_restruktur WHERE no_rekening = v_rek AND pyad_count > 0 AND tgl_accru >= v_tgl;
    SELECT IFNULL(MAX(r.saldo_pbyd), 0) INTO v_saldo
      FROM ${DbName}.kre_accru_kyd_restruktur r
     WHERE r.no_rekening = v_rek
       AND r.tgl_accru = (SELECT MAX(x.tgl_accru) FROM ${DbName}.kre_accru_kyd_restruktur x
                           WHERE x.no_rekening = v_rek AND x.tgl_accru <= v_tgl);
    REPLACE INTO ${DbName}.kre_accru_kyd_restruktur
      (tgl_accru, no_rekening, nasabah_id, nama_nasabah, alamat, tgl_restrukturisasi, tgl_mulai, tenor, tgl_jt, jml_pinjaman,
       pbyd, pbyd_amr, pyad_count, saldo_pbyd, kolektibilitas, kode_kantor, no_rekening_old, jml_tunggakan_bunga_old,
       jml_baki_debet_old, grace_period)
    SELECT v_tgl, r.no_rekening, r.nasabah_id, r.nama_nasabah, r.alamat, r.tgl_restrukturisasi, r.tgl_mulai, r.tenor, r.tgl_jt,
           r.jml_pinjaman, 0, 0, 0, 0, r.kolektibilitas, r.kode_kantor, r.no_rekening_old, r.jml_tunggakan_bunga_old,
           r.jml_baki_debet_old, r.grace_period
      FROM ${DbName}.kre_accru_kyd_restruktur r
     WHERE r.no_rekening = v_rek AND r.pyad_count = 0 AND r.tgl_accru <= v_tgl
     ORDER BY r.tgl_accru DESC LIMIT 1;
    CALL ${DbName}.sp_jurnal_pbyd(CAST(p_kretrans_id AS CHAR), 'KRE', v_bukti, v_tgl,
                                  LEFT(CONCAT('Batal PBYD Restruktur ', v_rek), 255), v_user, v_kantor,
                                  v_perk_pbyd, v_perk_bunga, v_saldo);
  END IF;
  IF v_own = 1 THEN
    COMMIT;
  END IF;
END$$

-- The month's amortisation of a restructured loan's deferred interest, for
-- the month end of p_tgl (queued last of the one-loan month-end re-runs of
-- a back-dated instalment, which changes what the month's repayments were).
-- A month the branch has not closed yet (its last month end closed,
-- SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN of the branch, is in an earlier month)
-- is left: its end has not come. The deferral that stands at the month end
-- earns as the loan is repaid: by then pbyd x the principal repaid / the
-- principal disbursed (the loan's rows as they are at the month end, as the
-- month-end runs read them), whole rupiah, halves to even, at most the
-- whole, all of it once nothing is left to repay. The month end's row takes
-- that part and counts the month ends since the deferral; its journal the
-- part earned since the loan's row before (D PBYD, K interest income; a
-- part below 0, repayments cancelled since, on the opposite sides; none for
-- 0). The later month ends of the same deferral are then redone in their
-- order, each against the row before it, so that the PBYD account holds
-- what the latest row says at every date whatever order the months came
-- in. A loan without a deferral that stands then, or a month end on or
-- before its deferral, has nothing to amortise.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_amortisasi_pbyd_rekening(p_tgl DATE, p_rek VARCHAR(25))
MODIFIES SQL DATA
amr: BEGIN
  DECLARE v_own TINYINT DEFAULT 0;
  DECLARE v_C, v_M, v_awal, v_akhir, v_tutup DATE;
  DECLARE v_cabang, v_kantor, v_integrasi, v_perk_bunga, v_perk_pbyd VARCHAR(30);
  DECLARE v_user VARCHAR(20);
  DECLARE v_bukti VARCHAR(50);
  DECLARE v_pbyd, v_cair, v_bayar, v_amr, v_sebelum DECIMAL(20,2) DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF v_own = 1 THEN
      ROLLBACK;
    END IF;
    RESIGNAL;
  END;
  IF p_tgl IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Tanggal akhir bulan kosong';
  END IF;
  IF @@in_transaction = 0 THEN
    START TRANSACTION;
    SET v_own = 1;
  END IF;
  SET v_C = LAST_DAY(p_tgl);
  CALL ${DbName}.sp_kunci_kredit_bulanan(p_rek, v_cabang);
  SET v_tutup = STR_TO_DATE(${DbName}.fn_kre_setelan(CONCAT('SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN', v_cabang), '30/09/2013'),
                            '%d/%m/%Y');

  -- The deferral standing at the month end: the latest deferral or
  -- take-back row on or before it.
  SELECT r.tgl_accru, r.pbyd INTO v_awal, v_pbyd
    FROM ${DbName}.kre_accru_kyd_restruktur r
   WHERE r.no_rekening = p_rek AND r.pyad_count = 0 AND r.tgl_accru <= v_C
   ORDER BY r.tgl_accru DESC LIMIT 1;
  IF v_tutup IS NULL OR LAST_DAY(v_tutup) < v_C OR v_awal IS NULL OR v_awal >= v_C OR v_pbyd <= 0 THEN
    IF v_own = 1 THEN
      COMMIT;
    END IF;
    LEAVE amr;
  END IF;
  -- The deferral's month ends run up to the next deferral or take-back.
  SELECT MIN(r.tgl_accru) INTO v_akhir
    FROM ${DbName}.kre_accru_kyd_restruktur r
   WHERE r.no_rekening = p_rek AND r.pyad_count = 0 AND r.tgl_accru > v_C;
  SELECT k.kode_kantor, k.kode_integrasi INTO v_kantor, v_integrasi FROM ${DbName}.kredit k WHERE k.no_rekening = p_rek;
  SELECT TRIM(IFNULL(MAX(i.kode_perk_bunga), '')) INTO v_perk_bunga
    FROM ${DbName}.kre_integrasi i WHERE i.kode_integrasi = v_integrasi;
  SET v_perk_pbyd = ${DbName}.fn_kre_perk_pbyd();
  -- The deferral's journal names the user and voucher of its disbursement.
  SELECT m.userid, m.no_bukti INTO v_user, v_bukti
    FROM ${DbName}.transaksi_master m
   WHERE m.modul_id_source = 'KRR' AND m.tgl_trans = v_awal
     AND m.trans_id_source IN (SELECT CAST(t.kretrans_id AS CHAR) FROM ${DbName}.kretrans t
                                WHERE t.no_rekening = p_rek AND t.my_kode_trans LIKE '1%' AND t.tgl_trans = v_awal)
   ORDER BY m.trans_id DESC LIMIT 1;

  SET v_M = v_C;
  WHILE v_M IS NOT NULL DO
    SELECT COALESCE(SUM(IF(t.my_kode_trans LIKE '1%', t.pokok, 0)), 0), COALESCE(SUM(IF(t.my_kode_trans LIKE '3%', t.pokok, 0)), 0)
      INTO v_cair, v_bayar
      FROM ${DbName}.kretrans t WHERE t.no_rekening = p_rek AND t.tgl_trans <= v_M;
    SET v_amr = CASE WHEN v_cair <= 0 THEN 0
                     WHEN v_cair - v_bayar <= 0 THEN v_pbyd
                     ELSE LEAST(v_pbyd, GREATEST(${DbName}.fn_bagi_genap(v_pbyd * v_bayar * 10000, v_cair * 10000), 0)) END;
    -- What the deferral's month end before this one had amortised.
    SET v_sebelum = IFNULL((SELECT r.pbyd_amr FROM ${DbName}.kre_accru_kyd_restruktur r
                             WHERE r.no_rekening = p_rek AND r.pyad_count > 0 AND r.tgl_accru > v_awal AND r.tgl_accru < v_M
                             ORDER BY r.tgl_accru DESC LIMIT 1), 0);
    REPLACE INTO ${DbName}.kre_accru_kyd_restruktur
      (tgl_accru, no_rekening, nasabah_id, nama_nasabah, alamat, tgl_restrukturisasi, tgl_mulai, tenor, tgl_jt, jml_pinjaman,
       pbyd, pbyd_amr, pyad_count, saldo_pbyd, kolektibilitas, kode_kantor, no_rekening_old, jml_tunggakan_bunga_old,
       jml_baki_debet_old, grace_period)
    SELECT v_M, r.no_rekening, r.nasabah_id, r.nama_nasabah, r.alamat, r.tgl_restrukturisasi, r.tgl_mulai, r.tenor, r.tgl_jt,
           r.jml_pinjaman, v_pbyd, v_amr,
           PERIOD_DIFF(EXTRACT(YEAR_MONTH FROM v_M), EXTRACT(YEAR_MONTH FROM v_awal)) + IF(v_awal < LAST_DAY(v_awal), 1, 0),
           v_pbyd - v_amr, IFNULL(${DbName}.get_kolek(p_rek, v_M), r.kolektibilitas),
           r.kode_kantor, r.no_rekening_old, r.jml_tunggakan_bunga_old, r.jml_baki_debet_old, r.grace_period
      FROM ${DbName}.kre_accru_kyd_restruktur r
     WHERE r.no_rekening = p_rek AND r.tgl_accru = v_awal AND r.pyad_count = 0;
    CALL ${DbName}.sp_jurnal_pbyd(LEFT(CONCAT(p_rek, ' ', v_M), 50), 'AMR', IFNULL(v_bukti, ''), v_M,
                                  LEFT(CONCAT('Amortisasi PBYD Restruktur ', p_rek), 255), IFNULL(v_user, ''), v_kantor,
                                  v_perk_pbyd, v_perk_bunga, v_amr - v_sebelum);
    SET v_M = (SELECT MIN(r.tgl_accru) FROM ${DbName}.kre_accru_kyd_restruktur r
                WHERE r.no_rekening = p_rek AND r.pyad_count > 0 AND r.tgl_accru > v_M
                  AND (v_akhir IS NULL OR r.tgl_accru < v_akhir));
  END WHILE;
  IF v_own = 1 THEN
    COMMIT;
  END IF;
END$$

DELIMITER ;
