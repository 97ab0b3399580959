-- The instalment auto-debit from savings: what each loan owes on a date and
-- what its savings account can give (the screen's list), and the debit
-- itself, run by the server's job runner.

DELIMITER $$

-- What a loan's rows say it owes on p_tgl, as the payments from savings
-- read it (under the loan's lock, which the caller holds): everything
-- disbursed, the bills up to the date, and every payment.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_kre_tagihan_dibaca(p_rek VARCHAR(25), p_tgl DATE, OUT o_cair DECIMAL(20,2),
                                                            OUT o_tagih_pokok DECIMAL(20,2), OUT o_tagih_bunga DECIMAL(20,2),
                                                            OUT o_bayar_pokok DECIMAL(20,2), OUT o_bayar_bunga DECIMAL(20,2))
READS SQL DATA
BEGIN
  SELECT COALESCE(SUM(IF(my_kode_trans LIKE '1%', pokok, 0)), 0),
         COALESCE(SUM(IF(my_kode_trans LIKE '2%' AND angsuran_ke > 0 AND tgl_trans <= p_tgl, pokok, 0)), 0),
         COALESCE(SUM(IF(my_kode_trans LIKE '2%' AND angsuran_ke > 0 AND tgl_trans <= p_tgl, bunga, 0)), 0),
         COALESCE(SUM(IF(my_kode_trans LIKE '3%', pokok, 0)), 0),
         COALESCE(SUM(IF(my_kode_trans LIKE '3%', bunga, 0)), 0)
    INTO o_cair, o_tagih_pokok, o_tagih_bunga, o_bayar_pokok, o_bayar_bunga
    FROM ${DbName}.kretrans WHERE no_rekening = p_rek;
END$$

-- A loan payment of p_pokok and p_bunga from savings account p_tab on
-- p_tgl, as a teller's payment from savings (code 310) books it: the
-- payment row with its accrued-interest share and that share's reversal,
-- the savings debit, the payoff date when p_lunas, both balances and the
-- journal. p_dibayar is what the loan's payments held before this one (it
-- numbers the instalment). The caller has checked the payment and holds the
-- locks of the loan and of the savings account; o_id is the payment row.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_kre_bayar_dari_tabungan(p_rek VARCHAR(25), p_tgl DATE, p_ref VARCHAR(50),
                                                                 p_userid VARCHAR(20), p_tab VARCHAR(30), p_kantor VARCHAR(30),
                                                                 p_kantor_tab VARCHAR(30), p_nama VARCHAR(150),
                                                                 p_pokok DECIMAL(20,2), p_bunga DECIMAL(20,2),
                                                                 p_dibayar DECIMAL(20,2), p_lunas TINYINT,
                                                                 p_ket_kre VARCHAR(200), p_ket_tab VARCHAR(200), OUT o_id BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_angsuran_ke, v_kolek INT DEFAULT 0;
  DECLARE v_yad DECIMAL(20,2) DEFAULT 0;
  DECLARE v_id, v_tab_id, v_rev_id BIGINT;
  DECLARE v_share TINYINT DEFAULT 0;
  SET v_id = NEXTVAL(${DbName}.seq_next_id);
  SET v_tab_id = NEXTVAL(${DbName}.seq_next_id);
  SET v_rev_id = NEXTVAL(${DbName}.seq_next_id);
  SET v_angsuran_ke = ${DbName}.kre_angsuran_berikut(p_rek, p_dibayar);
  SET v_kolek = IFNULL(${DbName}.get_kolek_bi(p_rek, p_tgl), 1);
  -- The accrued interest the payment settles, as the teller's payment
  -- takes it (both settings "YA"), reversed in the same step.
  SET v_share = IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = 'KRE_TRANSAKSI_ACCRUAL'), 'YA') = 'YA'
            AND IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = 'KRE_ACCRUAL_PER_REKENING'), 'TIDAK') = 'YA';
  SET v_yad = IF(v_share, ${DbName}.kre_bunga_yad_angsuran(p_rek, p_tgl, v_id, p_bunga), 0);

  INSERT INTO ${DbName}.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, pelunasan, angsuran_ke, pokok,
                                  bunga, bunga_yad, keterangan, verifikasi, userid, kode_trans, no_rekening_tabungan, tob,
                                  accrual, kolek, flag, kode_kantor, posted_to_gl, tgl_transfer, jam)
  VALUES (v_id, p_tgl, p_rek, '300', p_ref, IF(p_lunas, 'Y', 'T'), v_angsuran_ke, p_pokok,
          p_bunga, v_yad, p_ket_kre, 1, p_userid, '310', p_tab, 'O',
          IF(v_share, 'Y', 'T'), v_kolek, 0, p_kantor, 1, p_tgl, CURRENT_TIME());
  IF v_yad > 0 THEN
    INSERT INTO ${DbName}.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, angsuran_ke, bunga, keterangan,
                                    verifikasi, userid, kode_trans, tob, accrual, kolek, flag, kode_kantor, posted_to_gl,
                                    modul_id_source, trans_id_source, jam)
    VALUES (v_rev_id, p_tgl, p_rek, '500', p_ref, v_angsuran_ke, v_yad,
            CONCAT('Pengembalian Accrual No Rek : ', p_rek, ' a.n:', p_nama), 1, p_userid, '', 'O', 'Y', v_kolek, 0, p_kantor, 1,
            'KRE', v_id, CURRENT_TIME());
  END IF;
  INSERT INTO ${DbName}.tabtrans (tabtrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, pokok, kuitansi, tob, verifikasi,
                                  userid, keterangan, kode_kantor, jam, modul_id_source, trans_id_source)
  VALUES (v_tab_id, p_tgl, p_tab, '200', '211', p_pokok + p_bunga, p_ref, 'O', 1, p_userid,
          p_ket_tab, p_kantor_tab, CURRENT_TIME(), 'KRE', v_id);
  IF p_lunas THEN
    UPDATE ${DbName}.kredit SET tgl_lunas = p_tgl WHERE no_rekening = p_rek;
  END IF;
  CALL ${DbName}.sp_KreSetSaldoAkhir(p_rek);
  CALL ${DbName}.sp_TabSetSaldoAkhir(p_tab);
  CALL ${DbName}.sp_posting_jurnal_aka_kre('KRE', v_id);
  SET o_id = v_id;
END$$

-- Debits what a loan owes on p_tgl from its linked savings account, as a
-- teller's payment from savings (code 310) would: the payment row with its
-- accrued-interest share and that share's reversal, the savings debit, both
-- balances, the journal, and the run's tab_auto_debet row. Everything is
-- read again under the locks of the loan and of the savings account (in
-- that order, the postings' lock order), so a second job or a teller's
-- payment of the same loan waits and then finds the bills paid: no bill is
-- paid twice. A loan on the non-auto-debit list, one that owes nothing, and
-- a savings account that cannot give all that is owed are recorded with
-- nothing debited. One transaction of its own when called outside one.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_autodebet_rekening(p_rek VARCHAR(25), p_tgl DATE, p_ref VARCHAR(50), p_userid VARCHAR(20))
MODIFIES SQL DATA
autodebet: BEGIN
  DECLARE v_own TINYINT DEFAULT 0;
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_tab, v_kantor, v_nasabah, v_kantor_tab VARCHAR(30) DEFAULT '';
  DECLARE v_nama VARCHAR(150) DEFAULT '';
  DECLARE v_verifikasi, v_tutup, v_status_tab INT DEFAULT 0;
  DECLARE v_cair, v_tagih_pokok, v_tagih_bunga, v_bayar_pokok, v_bayar_bunga, v_pokok, v_bunga, v_total,
          v_saldo, v_tahan, v_bisa DECIMAL(20,2) DEFAULT 0;
  DECLARE v_id BIGINT;
  DECLARE v_alasan VARCHAR(200);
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

  SELECT COUNT(*), MAX(norek_tabungan), MAX(kode_kantor), MAX(nasabah_id), MAX(verifikasi),
         MAX(IF(tgl_lunas IS NOT NULL OR debius <> 0 OR ayda <> 0 OR hapus_tagih <> 0, 1, 0))
    INTO v_found, v_tab, v_kantor, v_nasabah, v_verifikasi, v_tutup
    FROM ${DbName}.kredit WHERE no_rekening = p_rek FOR UPDATE;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('No Rekening ', p_rek, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT COUNT(*), IFNULL(MAX(status), 0), IFNULL(MAX(kode_kantor), ''),
         IFNULL(MAX(IFNULL(saldo_blokir, 0) + minimum + saldo_jam_kredit), 0)
    INTO v_found, v_status_tab, v_kantor_tab, v_tahan
    FROM ${DbName}.tabung WHERE no_rekening = v_tab FOR UPDATE;
  SELECT IFNULL(MAX(nama_nasabah), '') INTO v_nama FROM ${DbName}.nasabah WHERE nasabah_id = v_nasabah;

  -- What is owed, from the rows as they stand under the loan's lock:
  -- bills up to the date less every payment.
  CALL ${DbName}.sp_kre_tagihan_dibaca(p_rek, p_tgl, v_cair, v_tagih_pokok, v_tagih_bunga, v_bayar_pokok, v_bayar_bunga);
  SET v_pokok = LEAST(GREATEST(v_tagih_pokok - v_bayar_pokok, 0), GREATEST(v_cair - v_bayar_pokok, 0));
  SET v_bunga = GREATEST(v_tagih_bunga - v_bayar_bunga, 0);
  SET v_total = v_pokok + v_bunga;
  SELECT COALESCE(SUM(CASE my_kode_trans WHEN '100' THEN pokok WHEN '200' THEN -pokok ELSE 0 END), 0) INTO v_saldo
    FROM ${DbName}.tabtrans WHERE no_rekening = v_tab AND tgl_trans <= p_tgl;
  SET v_bisa = v_saldo - v_tahan;

  SET v_alasan = CASE
    WHEN EXISTS (SELECT 1 FROM ${DbName}.tab_non_auto_debet WHERE no_rekening_kredit = p_rek) THEN 'Terdaftar di Non AutoDebet'
    WHEN v_verifikasi <> 1 OR v_tutup = 1 THEN 'Rekening kredit tidak aktif'
    WHEN v_found = 0 OR v_status_tab <> 1 THEN 'Rekening tabungan tidak aktif'
    WHEN v_total <= 0 THEN 'Tidak ada tagihan'
    WHEN v_bisa < v_total THEN 'Saldo tabungan tidak cukup'
    ELSE NULL END;
  IF v_alasan IS NOT NULL THEN
    INSERT INTO ${DbName}.tab_auto_debet (tgl_trans, no_rekening, nasabah_id, norek_tabungan, kode_kantor, tagihan_pokok,
                                          tagihan_bunga, jml_debet, total_yang_bisa_ditarik, referensi, userid, keterangan, created)
    VALUES (p_tgl, p_rek, v_nasabah, v_tab, v_kantor, v_pokok, v_bunga, 0, v_bisa, p_ref, p_userid, v_alasan, NOW());
    IF v_own = 1 THEN
      COMMIT;
    END IF;
    LEAVE autodebet;
  END IF;

  CALL ${DbName}.sp_kre_bayar_dari_tabungan(p_rek, p_tgl, p_ref, p_userid, v_tab, v_kantor, v_kantor_tab, v_nama, v_pokok,
                                             v_bunga, v_bayar_pokok + v_bayar_bunga, v_cair - v_bayar_pokok - v_pokok = 0,
                                             CONCAT('Auto Debet Angsuran Kredit No Rek: ', p_rek),
                                             CONCAT('Angsuran Kredit No Rek: ', p_rek), v_id);
  INSERT INTO ${DbName}.tab_auto_debet (tgl_trans, no_rekening, nasabah_id, norek_tabungan, kode_kantor, tagihan_pokok,
                                        tagihan_bunga, jml_debet, total_yang_bisa_ditarik, kretrans_id, referensi, userid,
                                        keterangan, created)
  VALUES (p_tgl, p_rek, v_nasabah, v_tab, v_kantor, v_pokok, v_bunga, v_total, v_bisa, v_id, p_ref, p_userid, 'Auto Debet', NOW());
  IF v_own = 1 THEN
    COMMIT;
  END IF;
END$$

-- The auto-debit jobs of the queue a batch at a time, for the runner: from
-- job p_id on, the pending jobs in rising id (at most 1,000) that are each
-- an sp_autodebet_rekening call with plain literal arguments, of a loan
-- that exists, each loan and each savings account once; the first job that
-- is not ends the batch before it (the runner runs it alone). Each job
-- books what sp_autodebet_rekening books for it, the same rows, balances
-- and journal lines: the loans locked in key order, then their savings
-- accounts, every figure read under the locks in one statement, a job that
-- may not or cannot pay recorded with its reason while the others pay, the
-- rows written with one statement each, the journals of the payments whose
-- lines stand in the loan's office written together (the others through
-- the ledger's writer, one each), and the jobs marked done. Runs inside
-- the caller's transaction; o_sampai is the id of the batch's last job (0:
-- no batch, the job at p_id runs alone), and @zentara_adb_sampai holds it
-- as soon as the batch is known, so that a caller whose batch failed runs
-- those jobs one by one.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_autodebet_kumpulan(p_id BIGINT, OUT o_sampai BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_akhir BIGINT;
  -- How many pending jobs the next read takes, and how many it found.
  DECLARE v_baca, v_dibaca INT DEFAULT 4;
  DECLARE v_share TINYINT DEFAULT 0;
  DECLARE v_habis TINYINT DEFAULT 0;
  DECLARE v_kre BIGINT;
  DECLARE v_n INT;
  DECLARE c_tulis CURSOR FOR SELECT kre_id FROM tmp_adb_kumpulan WHERE alasan IS NULL AND NOT cepat ORDER BY job_id;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_habis = 1;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    SET @zentara_saldo_per_set = NULL;
    RESIGNAL;
  END;
  SET o_sampai = 0;
  SET @zentara_adb_sampai = 0;

  -- The candidates, read by the pending index's range.
  CREATE OR REPLACE TEMPORARY TABLE tmp_adb_kumpulan (
    job_id BIGINT NOT NULL PRIMARY KEY,
    modul CHAR(3) NOT NULL,
    panggilan TEXT NULL,
    no_rekening VARCHAR(25) NULL,
    tgl DATE NULL,
    referensi VARCHAR(50) NULL,
    userid VARCHAR(20) NULL,
    ada TINYINT NOT NULL DEFAULT 0,
    norek_tabungan VARCHAR(30) NULL,
    kode_kantor VARCHAR(30) NULL,
    nasabah_id VARCHAR(30) NULL,
    verifikasi INT NULL,
    tutup TINYINT NULL,
    tab_ada TINYINT NOT NULL DEFAULT 0,
    status_tab INT NOT NULL DEFAULT 0,
    kantor_tab VARCHAR(30) NOT NULL DEFAULT '',
    tahan DECIMAL(20,2) NOT NULL DEFAULT 0,
    nama VARCHAR(150) NOT NULL DEFAULT '',
    cair DECIMAL(20,2) NOT NULL DEFAULT 0,
    tagih_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
    tagih_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
    bayar_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
    bayar_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
    dibayar_tgl DECIMAL(20,2) NOT NULL DEFAULT 0,
    saldo DECIMAL(20,2) NOT NULL DEFAULT 0,
    pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
    bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
    bisa DECIMAL(20,2) NOT NULL DEFAULT 0,
    non_adb TINYINT NOT NULL DEFAULT 0,
    alasan VARCHAR(200) NULL,
    kre_id BIGINT NULL,
    tab_id BIGINT NULL,
    rev_id BIGINT NULL,
    jur_id BIGINT NULL,
    angsuran_ke INT NOT NULL DEFAULT 0,
    kolek INT NOT NULL DEFAULT 1,
    yad DECIMAL(20,2) NOT NULL DEFAULT 0,
    perk_tab VARCHAR(30) NOT NULL DEFAULT '',
    perk_kredit VARCHAR(30) NOT NULL DEFAULT '',
    perk_bunga VARCHAR(30) NOT NULL DEFAULT '',
    perk_yad VARCHAR(30) NOT NULL DEFAULT '',
    cepat TINYINT NOT NULL DEFAULT 0,
    tertahan TINYINT NOT NULL DEFAULT 0,
    KEY ix_rek (no_rekening),
    KEY ix_tab (norek_tabungan)
  );
  -- A job in its pause after a lock, or of an account whose earlier job
  -- waits, is none the batch can take: it ends the batch (the runner leaves
  -- it to a later pass).
  -- The queue is read a few jobs at first, then four times as many while
  -- the batch has not ended inside what was read: a batch that ends after
  -- a job or two (a day's deposits and their auto-debits queued in turn,
  -- the same borrower twice) costs what it books, not a thousand rows a
  -- call, which made a long day's queue cost the square of its length.
  baca: LOOP
    DELETE FROM tmp_adb_kumpulan;
    INSERT INTO tmp_adb_kumpulan (job_id, modul, panggilan, tertahan)
    SELECT j.id, j.modul, ${DbName}.fn_jobtodo_panggilan(j.job_todo),
           IFNULL(j.next_try > NOW(), 0)
           OR (j.no_rekening <> '' AND EXISTS (SELECT 1 FROM ${DbName}.sys_jobtodo w FORCE INDEX (ix_rekening_pending)
                                                 WHERE w.no_rekening = j.no_rekening AND w.is_done = 0 AND w.id < p_id))
      FROM ${DbName}.sys_jobtodo j FORCE INDEX (ix_pending)
     WHERE j.is_done = 0 AND j.id >= p_id
     ORDER BY j.id LIMIT v_baca;
    SET v_dibaca = ROW_COUNT();
    -- The four arguments, each a plain literal (no quote or backslash inside);
    -- any other text is left to the runner's own path.
    UPDATE tmp_adb_kumpulan
       SET no_rekening = REGEXP_REPLACE(panggilan, '(?s)^CALL `[^`]+`\\.`sp_autodebet_rekening`\\(\\s*''([^''\\\\]{1,25})''\\s*,\\s*''([0-9]{4}-[0-9]{2}-[0-9]{2})''\\s*,\\s*''([^''\\\\]{0,50})''\\s*,\\s*(?:''([^''\\\\]{0,20})''|([0-9]{1,20}))\\s*\\)$', '\\1'),
           tgl = STR_TO_DATE(REGEXP_REPLACE(panggilan, '(?s)^CALL `[^`]+`\\.`sp_autodebet_rekening`\\(\\s*''([^''\\\\]{1,25})''\\s*,\\s*''([0-9]{4}-[0-9]{2}-[0-9]{2})''\\s*,\\s*''([^''\\\\]{0,50})''\\s*,\\s*(?:''([^''\\\\]{0,20})''|([0-9]{1,20}))\\s*\\)$', '\\2'), '%Y-%m-%d'),
           referensi = REGEXP_REPLACE(panggilan, '(?s)^CALL `[^`]+`\\.`sp_autodebet_rekening`\\(\\s*''([^''\\\\]{1,25})''\\s*,\\s*''([0-9]{4}-[0-9]{2}-[0-9]{2})''\\s*,\\s*''([^''\\\\]{0,50})''\\s*,\\s*(?:''([^''\\\\]{0,20})''|([0-9]{1,20}))\\s*\\)$', '\\3'),
           userid = REGEXP_REPLACE(panggilan, '(?s)^CALL `[^`]+`\\.`sp_autodebet_rekening`\\(\\s*''([^''\\\\]{1,25})''\\s*,\\s*''([0-9]{4}-[0-9]{2}-[0-9]{2})''\\s*,\\s*''([^''\\\\]{0,50})''\\s*,\\s*(?:''([^''\\\\]{0,20})''|([0-9]{1,20}))\\s*\\)$', '\\4\\5')
     WHERE modul = 'ADB'
       AND panggilan REGEXP '(?s)^CALL `[^`]+`\\.`sp_autodebet_rekening`\\(\\s*''([^''\\\\]{1,25})''\\s*,\\s*''([0-9]{4}-[0-9]{2}-[0-9]{2})''\\s*,\\s*''([^''\\\\]{0,50})''\\s*,\\s*(?:''([^''\\\\]{0,20})''|([0-9]{1,20}))\\s*\\)$';
    UPDATE tmp_adb_kumpulan t JOIN ${DbName}.kredit k ON k.no_rekening = t.no_rekening
       SET t.ada = 1, t.norek_tabungan = k.norek_tabungan
     WHERE t.tgl IS NOT NULL AND t.tertahan = 0;
    -- The batch ends before the first job it cannot take: another kind, a
    -- text of another form, a loan that is not there (the runner keeps its
    -- error), a job that waits, a loan or a savings account met before in
    -- the batch.
    SET v_akhir = (SELECT MIN(job_id) FROM (
                     SELECT job_id, ada,
                            ROW_NUMBER() OVER (PARTITION BY no_rekening ORDER BY job_id) AS ke_rek,
                            IF(norek_tabungan IS NULL, 1,
                               ROW_NUMBER() OVER (PARTITION BY norek_tabungan ORDER BY job_id)) AS ke_tab
                       FROM tmp_adb_kumpulan) x
                    WHERE ada = 0 OR ke_rek > 1 OR ke_tab > 1);
    IF v_akhir IS NOT NULL OR v_dibaca < v_baca OR v_baca >= 1000 THEN
      LEAVE baca;
    END IF;
    SET v_baca = LEAST(1000, v_baca * 4);
  END LOOP;
  IF v_akhir IS NOT NULL THEN
    DELETE FROM tmp_adb_kumpulan WHERE job_id >= v_akhir;
  END IF;
  SET o_sampai = IFNULL((SELECT MAX(job_id) FROM tmp_adb_kumpulan), 0);
  SET @zentara_adb_sampai = o_sampai;
  IF o_sampai = 0 THEN
    DROP TEMPORARY TABLE tmp_adb_kumpulan;
  ELSE
    -- The loans locked in key order, then their savings accounts: the
    -- postings' lock order, a batch at a time.
    -- (Each by a range of the batch's ordered index, then by the row's key.)
    SELECT COUNT(*) INTO v_n FROM tmp_adb_kumpulan t FORCE INDEX (ix_rek)
      STRAIGHT_JOIN ${DbName}.kredit k ON k.no_rekening = t.no_rekening
     WHERE t.no_rekening >= '' FOR UPDATE;
    SELECT COUNT(*) INTO v_n FROM tmp_adb_kumpulan t FORCE INDEX (ix_tab)
      STRAIGHT_JOIN ${DbName}.tabung b ON b.no_rekening = t.norek_tabungan
     WHERE t.norek_tabungan >= '' FOR UPDATE;
    -- Every figure as sp_autodebet_rekening reads it under its locks.
    UPDATE tmp_adb_kumpulan t
      JOIN ${DbName}.kredit k ON k.no_rekening = t.no_rekening
      LEFT JOIN ${DbName}.tabung b ON b.no_rekening = k.norek_tabungan
      LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = k.nasabah_id
       SET t.kode_kantor = k.kode_kantor, t.nasabah_id = k.nasabah_id, t.verifikasi = k.verifikasi,
           t.tutup = IF(k.tgl_lunas IS NOT NULL OR k.debius <> 0 OR k.ayda <> 0 OR k.hapus_tagih <> 0, 1, 0),
           t.tab_ada = b.no_rekening IS NOT NULL, t.status_tab = IFNULL(b.status, 0), t.kantor_tab = IFNULL(b.kode_kantor, ''),
           t.tahan = IFNULL(IFNULL(b.saldo_blokir, 0) + b.minimum + b.saldo_jam_kredit, 0),
           t.nama = IFNULL(n.nama_nasabah, ''),
           t.non_adb = EXISTS (SELECT 1 FROM ${DbName}.tab_non_auto_debet x WHERE x.no_rekening_kredit = t.no_rekening);
    UPDATE tmp_adb_kumpulan t
      JOIN (SELECT t2.job_id,
                   COALESCE(SUM(IF(kt.my_kode_trans LIKE '1%', kt.pokok, 0)), 0) AS cair,
                   COALESCE(SUM(IF(kt.my_kode_trans LIKE '2%' AND kt.angsuran_ke > 0 AND kt.tgl_trans <= t2.tgl, kt.pokok, 0)), 0)
                     AS tagih_pokok,
                   COALESCE(SUM(IF(kt.my_kode_trans LIKE '2%' AND kt.angsuran_ke > 0 AND kt.tgl_trans <= t2.tgl, kt.bunga, 0)), 0)
                     AS tagih_bunga,
                   COALESCE(SUM(IF(kt.my_kode_trans LIKE '3%', kt.pokok, 0)), 0) AS bayar_pokok,
                   COALESCE(SUM(IF(kt.my_kode_trans LIKE '3%', kt.bunga, 0)), 0) AS bayar_bunga,
                   COALESCE(SUM(IF(kt.my_kode_trans LIKE '3%' AND kt.tgl_trans <= t2.tgl, kt.pokok + kt.bunga, 0)), 0)
                     AS dibayar_tgl
              FROM tmp_adb_kumpulan t2
              STRAIGHT_JOIN ${DbName}.kretrans kt FORCE INDEX (ix_rekening_tgl) ON kt.no_rekening = t2.no_rekening
             GROUP BY t2.job_id) s ON s.job_id = t.job_id
       SET t.cair = s.cair, t.tagih_pokok = s.tagih_pokok, t.tagih_bunga = s.tagih_bunga, t.bayar_pokok = s.bayar_pokok,
           t.bayar_bunga = s.bayar_bunga, t.dibayar_tgl = s.dibayar_tgl;
    UPDATE tmp_adb_kumpulan t
      JOIN (SELECT t2.job_id,
                   COALESCE(SUM(CASE r.my_kode_trans WHEN '100' THEN r.pokok WHEN '200' THEN -r.pokok ELSE 0 END), 0) AS saldo
              FROM tmp_adb_kumpulan t2
              STRAIGHT_JOIN ${DbName}.tabtrans r ON r.no_rekening = t2.norek_tabungan AND r.tgl_trans <= t2.tgl
             GROUP BY t2.job_id) s ON s.job_id = t.job_id
       SET t.saldo = s.saldo;
    UPDATE tmp_adb_kumpulan
       SET pokok = LEAST(GREATEST(tagih_pokok - bayar_pokok, 0), GREATEST(cair - bayar_pokok, 0)),
           bunga = GREATEST(tagih_bunga - bayar_bunga, 0),
           bisa = saldo - tahan;
    UPDATE tmp_adb_kumpulan
       SET alasan = CASE
             WHEN non_adb THEN 'Terdaftar di Non AutoDebet'
             WHEN verifikasi <> 1 OR tutup = 1 THEN 'Rekening kredit tidak aktif'
             WHEN tab_ada = 0 OR status_tab <> 1 THEN 'Rekening tabungan tidak aktif'
             WHEN pokok + bunga <= 0 THEN 'Tidak ada tagihan'
             WHEN bisa < pokok + bunga THEN 'Saldo tabungan tidak cukup'
             ELSE NULL END;

    -- The payments: their ids in job order, what each settles of the
    -- accrued interest, its number and its quality class, read before any
    -- of them is written (each loan once in the batch).
    SET v_share = IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = 'KRE_TRANSAKSI_ACCRUAL'), 'YA') = 'YA'
              AND IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = 'KRE_ACCRUAL_PER_REKENING'), 'TIDAK') = 'YA';
    UPDATE tmp_adb_kumpulan SET kre_id = NEXT VALUE FOR ${DbName}.seq_next_id WHERE alasan IS NULL ORDER BY job_id;
    UPDATE tmp_adb_kumpulan SET tab_id = NEXT VALUE FOR ${DbName}.seq_next_id WHERE alasan IS NULL ORDER BY job_id;
    -- The number as kre_angsuran_berikut gives it (the first bill the
    -- payments so far do not cover) and the class as get_kolek_bi gives it
    -- (by the days since the first bill due by the date that the payments
    -- up to the date do not cover), from one pass over the batch's bills.
    UPDATE tmp_adb_kumpulan
       SET angsuran_ke = 1, kolek = IFNULL(${DbName}.kolek_dari_hari(0), 1),
           yad = IF(v_share, ${DbName}.kre_bunga_yad_angsuran(no_rekening, tgl, kre_id, bunga), 0)
     WHERE alasan IS NULL;
    UPDATE tmp_adb_kumpulan t
      JOIN (SELECT b.job_id,
                   COALESCE(MIN(IF(b.kum > b.dibayar, b.angsuran_ke, NULL)), MAX(b.angsuran_ke) + 1, 1) AS angsuran_ke,
                   SUBSTRING(MIN(IF(b.tgl_trans <= b.tgl AND b.kum > b.dibayar_tgl,
                                    CONCAT(LPAD(b.angsuran_ke, 11, '0'), b.tgl_trans), NULL)), 12) AS tunggak
              FROM (SELECT t2.job_id, t2.tgl, t2.bayar_pokok + t2.bayar_bunga AS dibayar, t2.dibayar_tgl, kt.angsuran_ke,
                           kt.tgl_trans, SUM(kt.pokok + kt.bunga) OVER (PARTITION BY t2.job_id ORDER BY kt.angsuran_ke) AS kum
                      FROM tmp_adb_kumpulan t2
                      STRAIGHT_JOIN ${DbName}.kretrans kt FORCE INDEX (ix_rekening_tgl) ON kt.no_rekening = t2.no_rekening
                     WHERE t2.alasan IS NULL AND kt.my_kode_trans LIKE '2%' AND kt.angsuran_ke > 0) b
             GROUP BY b.job_id) s ON s.job_id = t.job_id
       SET t.angsuran_ke = s.angsuran_ke,
           t.kolek = IFNULL(${DbName}.kolek_dari_hari(COALESCE(DATEDIFF(t.tgl, s.tunggak), 0)), 1);
    UPDATE tmp_adb_kumpulan SET rev_id = NEXT VALUE FOR ${DbName}.seq_next_id WHERE alasan IS NULL AND yad > 0 ORDER BY job_id;

    INSERT INTO ${DbName}.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, pelunasan, angsuran_ke, pokok,
                                    bunga, bunga_yad, keterangan, verifikasi, userid, kode_trans, no_rekening_tabungan, tob,
                                    accrual, kolek, flag, kode_kantor, posted_to_gl, tgl_transfer, jam)
    SELECT kre_id, tgl, no_rekening, '300', referensi, IF(cair - bayar_pokok - pokok = 0, 'Y', 'T'), angsuran_ke, pokok,
           bunga, yad, CONCAT('Auto Debet Angsuran Kredit No Rek: ', no_rekening), 1, userid, '310', norek_tabungan, 'O',
           IF(v_share, 'Y', 'T'), kolek, 0, kode_kantor, 1, tgl, CURRENT_TIME()
      FROM tmp_adb_kumpulan WHERE alasan IS NULL ORDER BY job_id;
    INSERT INTO ${DbName}.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, angsuran_ke, bunga, keterangan,
                                    verifikasi, userid, kode_trans, tob, accrual, kolek, flag, kode_kantor, posted_to_gl,
                                    modul_id_source, trans_id_source, jam)
    SELECT rev_id, tgl, no_rekening, '500', referensi, angsuran_ke, yad,
           CONCAT('Pengembalian Accrual No Rek : ', no_rekening, ' a.n:', nama), 1, userid, '', 'O', 'Y', kolek, 0, kode_kantor, 1,
           'KRE', kre_id, CURRENT_TIME()
      FROM tmp_adb_kumpulan WHERE alasan IS NULL AND yad > 0 ORDER BY job_id;
    INSERT INTO ${DbName}.tabtrans (tabtrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, pokok, kuitansi, tob, verifikasi,
                                    userid, keterangan, kode_kantor, jam, modul_id_source, trans_id_source)
    SELECT tab_id, tgl, norek_tabungan, '200', '211', pokok + bunga, referensi, 'O', 1, userid,
           CONCAT('Angsuran Kredit No Rek: ', no_rekening), kantor_tab, CURRENT_TIME(), 'KRE', kre_id
      FROM tmp_adb_kumpulan WHERE alasan IS NULL ORDER BY job_id;
    UPDATE ${DbName}.kredit k JOIN tmp_adb_kumpulan t ON t.no_rekening = k.no_rekening
       SET k.tgl_lunas = t.tgl
     WHERE t.alasan IS NULL AND t.cair - t.bayar_pokok - t.pokok = 0;
    -- The balances as sp_KreSetSaldoAkhir and sp_TabSetSaldoAkhir set them.
    UPDATE ${DbName}.kredit k
      JOIN (SELECT t.no_rekening,
                   COALESCE(SUM(CASE WHEN kt.my_kode_trans LIKE '1%' THEN kt.pokok
                                     WHEN kt.my_kode_trans LIKE '3%' THEN -kt.pokok ELSE 0 END), 0) AS pokok,
                   COALESCE(SUM(CASE FLOOR(kt.my_kode_trans / 100) WHEN 8 THEN kt.pokok WHEN 9 THEN -kt.pokok ELSE 0 END), 0)
                     AS debius,
                   COALESCE(SUM(IF(FLOOR(kt.my_kode_trans / 100) = 7,
                                   kt.pokok * CASE WHEN kt.kode_trans = '385' THEN 1
                                                   WHEN kt.kode_trans IN ('700', '710', '711') THEN -1 ELSE 0 END, 0)), 0)
                     AS ayda_pokok,
                   COALESCE(SUM(IF(FLOOR(kt.my_kode_trans / 100) = 7,
                                   kt.bunga * CASE WHEN kt.kode_trans = '385' THEN 1
                                                   WHEN kt.kode_trans IN ('700', '710', '711') THEN -1 ELSE 0 END, 0)), 0)
                     AS ayda_bunga
              FROM tmp_adb_kumpulan t
              STRAIGHT_JOIN ${DbName}.kretrans kt FORCE INDEX (ix_rekening_tgl) ON kt.no_rekening = t.no_rekening
             WHERE t.alasan IS NULL AND kt.tgl_trans <= '9999-12-31'
             GROUP BY t.no_rekening) s ON s.no_rekening = k.no_rekening
       SET k.saldo_akhir = s.pokok, k.saldo_akhir_debius = s.debius, k.saldo_akhir_ayda_pokok = s.ayda_pokok,
           k.saldo_akhir_ayda_bunga = s.ayda_bunga;
    UPDATE ${DbName}.tabung b
      JOIN (SELECT t.norek_tabungan,
                   COALESCE(SUM(CASE r.my_kode_trans WHEN '100' THEN r.pokok WHEN '200' THEN -r.pokok ELSE 0 END), 0) AS saldo
              FROM tmp_adb_kumpulan t
              STRAIGHT_JOIN ${DbName}.tabtrans r FORCE INDEX (ix_rek_tgl) ON r.no_rekening = t.norek_tabungan
             WHERE t.alasan IS NULL AND r.tgl_trans <= '9999-12-31'
             GROUP BY t.norek_tabungan) s ON s.norek_tabungan = b.no_rekening
       SET b.saldo_akhir = s.saldo;

    -- The journals (sp_posting_jurnal_aka_kre of a 310 payment): D the
    -- savings liability, K principal, K interest less its accrued share,
    -- K that share; lines of 0 left out. A payment whose lines all stand in
    -- the loan's office on detail accounts of the chart is written here
    -- with the others; any other goes through the ledger's writer, which
    -- books another branch's legs there or names the fault.
    UPDATE tmp_adb_kumpulan t
      JOIN ${DbName}.kredit k ON k.no_rekening = t.no_rekening
      LEFT JOIN ${DbName}.kre_integrasi i ON i.kode_integrasi = k.kode_integrasi
      LEFT JOIN ${DbName}.tabung b ON b.no_rekening = t.norek_tabungan
      LEFT JOIN ${DbName}.tab_integrasi ti ON ti.kode_integrasi = b.kode_integrasi
       SET t.perk_tab = IFNULL(ti.kode_perk_hutang_pokok, ''), t.perk_kredit = IFNULL(i.kode_perk_kredit, ''),
           t.perk_bunga = IFNULL(i.kode_perk_bunga, ''), t.perk_yad = IFNULL(i.kode_perk_bunga_yad, '')
     WHERE t.alasan IS NULL;
    CREATE OR REPLACE TEMPORARY TABLE tmp_adb_baris (
      urut BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
      job_id BIGINT NOT NULL,
      baris INT NOT NULL,
      kode_perk VARCHAR(30) NOT NULL,
      debet DECIMAL(20,2) NOT NULL,
      kredit DECIMAL(20,2) NOT NULL,
      kantor VARCHAR(30) NOT NULL,
      KEY ix_perk (kode_perk),
      KEY ix_job (job_id)
    );
    INSERT INTO tmp_adb_baris (job_id, baris, kode_perk, debet, kredit, kantor)
    SELECT t.job_id, l.baris,
           ELT(l.baris, t.perk_tab, t.perk_kredit, t.perk_bunga, t.perk_yad),
           IF(l.baris = 1, t.pokok + t.bunga, 0),
           ELT(l.baris, 0, t.pokok, t.bunga - t.yad, t.yad),
           IF(l.baris = 1, t.kantor_tab, t.kode_kantor)
      FROM tmp_adb_kumpulan t
      JOIN (SELECT 1 AS baris UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4) l
     WHERE t.alasan IS NULL AND ELT(l.baris, t.pokok + t.bunga, t.pokok, t.bunga - t.yad, t.yad) <> 0
     ORDER BY t.job_id, l.baris;
    -- The accounts locked in the order of their codes, as the writer does.
    SELECT COUNT(*) INTO v_n FROM tmp_adb_baris l FORCE INDEX (ix_perk)
      STRAIGHT_JOIN ${DbName}.perkiraan p ON p.kode_perk = l.kode_perk
     WHERE l.kode_perk >= '' FOR UPDATE;
    UPDATE tmp_adb_kumpulan t
       SET t.cepat = t.kantor_tab = t.kode_kantor
                     AND NOT EXISTS (SELECT 1 FROM tmp_adb_baris l LEFT JOIN ${DbName}.perkiraan p ON p.kode_perk = l.kode_perk
                                      WHERE l.job_id = t.job_id AND (p.kode_perk IS NULL OR p.g_or_d <> 'D'))
     WHERE t.alasan IS NULL;
    DELETE l FROM tmp_adb_baris l JOIN tmp_adb_kumpulan t ON t.job_id = l.job_id WHERE NOT t.cepat;
    UPDATE tmp_adb_kumpulan SET jur_id = NEXT VALUE FOR ${DbName}.seq_next_id WHERE alasan IS NULL AND cepat ORDER BY job_id;
    INSERT INTO ${DbName}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source,
                                            trans_id_source, userid, kode_kantor, waktu)
    SELECT jur_id, 'KRE', referensi, tgl, CONCAT('Auto Debet Angsuran Kredit No Rek: ', no_rekening), 'KRE', kre_id, userid,
           kode_kantor, NOW()
      FROM tmp_adb_kumpulan WHERE alasan IS NULL AND cepat ORDER BY job_id;
    -- The lines' triggers leave the totals to the one update after them.
    SET @zentara_saldo_per_set = 1;
    INSERT INTO ${DbName}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan, kode_kantor_detail)
    SELECT NEXT VALUE FOR ${DbName}.seq_next_id, t.jur_id, l.kode_perk, l.debet, l.kredit,
           CONCAT('Auto Debet Angsuran Kredit No Rek: ', t.no_rekening), l.kantor
      FROM tmp_adb_baris l JOIN tmp_adb_kumpulan t ON t.job_id = l.job_id
     ORDER BY l.urut;
    SET @zentara_saldo_per_set = NULL;
    UPDATE ${DbName}.perkiraan p
      JOIN (SELECT kode_perk, SUM(debet) AS debet, SUM(kredit) AS kredit FROM tmp_adb_baris GROUP BY kode_perk) s
        ON s.kode_perk = p.kode_perk
       SET p.saldo_akhir = p.saldo_awal + IF(p.d_or_k = 'D', p.saldo_debet + s.debet - p.saldo_kredit - s.kredit,
                                             p.saldo_kredit + s.kredit - p.saldo_debet - s.debet),
           p.saldo_debet = p.saldo_debet + s.debet,
           p.saldo_kredit = p.saldo_kredit + s.kredit;
    SET v_habis = 0;
    OPEN c_tulis;
    tulis: LOOP
      FETCH c_tulis INTO v_kre;
      IF v_habis = 1 THEN
        LEAVE tulis;
      END IF;
      CALL ${DbName}.sp_posting_jurnal_aka_kre('KRE', v_kre);
    END LOOP;
    CLOSE c_tulis;

    INSERT INTO ${DbName}.tab_auto_debet (tgl_trans, no_rekening, nasabah_id, norek_tabungan, kode_kantor, tagihan_pokok,
                                          tagihan_bunga, jml_debet, total_yang_bisa_ditarik, kretrans_id, referensi, userid,
                                          keterangan, created)
    SELECT tgl, no_rekening, nasabah_id, norek_tabungan, kode_kantor, pokok, bunga, IF(alasan IS NULL, pokok + bunga, 0), bisa,
           kre_id, referensi, userid, IFNULL(alasan, 'Auto Debet'), NOW()
      FROM tmp_adb_kumpulan ORDER BY job_id;
    UPDATE ${DbName}.sys_jobtodo j JOIN tmp_adb_kumpulan t ON t.job_id = j.id
       SET j.is_done = 1, j.last_execute = NOW(), j.attempts = j.attempts + 1, j.last_error = NULL;
    DROP TEMPORARY TABLE tmp_adb_baris;
    DROP TEMPORARY TABLE tmp_adb_kumpulan;
  END IF;
END$$

-- A partner's collective instalment (the payment file's job): the money the
-- partner paid for the loan was deposited into the collection savings
-- account by savings transaction p_tab_id; this pays from that account what
-- the loan's bills up to the due date p_tgl still ask, interest first, up
-- to the deposit's amount, on the deposit's date, as the auto-debit above
-- pays from the loan's own savings: the payment row with its accrued-
-- interest share and that share's reversal, the savings debit, both
-- balances and the journal. What the deposit holds beyond the bills stays
-- in the collection account. A deposit that is not there, a loan that is
-- not running, no bill and a collection account that cannot give the
-- amount are refused with the reason (the job runner keeps it). One
-- transaction of its own when called outside one.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_angsuran_kolektif(p_tab_id BIGINT, p_rek VARCHAR(25), p_tgl DATE,
                                                                   p_ref VARCHAR(50), p_userid VARCHAR(20))
MODIFIES SQL DATA
BEGIN
  DECLARE v_own TINYINT DEFAULT 0;
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_tab, v_kantor, v_nasabah, v_kantor_tab VARCHAR(30) DEFAULT '';
  DECLARE v_nama VARCHAR(150) DEFAULT '';
  DECLARE v_verifikasi, v_tutup, v_status_tab INT DEFAULT 0;
  DECLARE v_setor, v_cair, v_tagih_pokok, v_tagih_bunga, v_bayar_pokok, v_bayar_bunga, v_pokok, v_bunga, v_total,
          v_saldo, v_tahan DECIMAL(20,2) DEFAULT 0;
  DECLARE v_tgl DATE;
  DECLARE v_id BIGINT;
  DECLARE v_alasan VARCHAR(200);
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

  -- The loan first, then the savings account: the postings' lock order.
  SELECT COUNT(*), MAX(kode_kantor), MAX(nasabah_id), MAX(verifikasi),
         MAX(IF(tgl_lunas IS NOT NULL OR debius <> 0 OR ayda <> 0 OR hapus_tagih <> 0, 1, 0))
    INTO v_found, v_kantor, v_nasabah, v_verifikasi, v_tutup
    FROM ${DbName}.kredit WHERE no_rekening = p_rek FOR UPDATE;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('No Rekening ', p_rek, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF v_verifikasi <> 1 OR v_tutup = 1 THEN
    SET v_alasan = CONCAT('Rekening kredit ', p_rek, ' tidak aktif');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT COUNT(*), MAX(no_rekening), MAX(pokok), MAX(tgl_trans) INTO v_found, v_tab, v_setor, v_tgl
    FROM ${DbName}.tabtrans WHERE tabtrans_id = p_tab_id AND my_kode_trans = '100';
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('Setoran angsuran kolektif ', p_tab_id, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT COUNT(*), IFNULL(MAX(status), 0), IFNULL(MAX(kode_kantor), ''),
         IFNULL(MAX(IFNULL(saldo_blokir, 0) + minimum + saldo_jam_kredit), 0)
    INTO v_found, v_status_tab, v_kantor_tab, v_tahan
    FROM ${DbName}.tabung WHERE no_rekening = v_tab FOR UPDATE;
  IF v_found = 0 OR v_status_tab <> 1 THEN
    SET v_alasan = CONCAT('Rekening tabungan ', v_tab, ' tidak aktif');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT IFNULL(MAX(nama_nasabah), '') INTO v_nama FROM ${DbName}.nasabah WHERE nasabah_id = v_nasabah;

  -- What is owed, as the auto-debit reads it: bills up to the due date less
  -- every payment; then what the deposit covers, interest first.
  CALL ${DbName}.sp_kre_tagihan_dibaca(p_rek, p_tgl, v_cair, v_tagih_pokok, v_tagih_bunga, v_bayar_pokok, v_bayar_bunga);
  SET v_bunga = LEAST(GREATEST(v_tagih_bunga - v_bayar_bunga, 0), GREATEST(v_setor, 0));
  SET v_pokok = LEAST(GREATEST(v_tagih_pokok - v_bayar_pokok, 0), GREATEST(v_cair - v_bayar_pokok, 0),
                      GREATEST(v_setor - v_bunga, 0));
  SET v_total = v_pokok + v_bunga;
  IF v_total <= 0 THEN
    SET v_alasan = CONCAT('Tidak ada tagihan No Rek ', p_rek, ' s/d ', DATE_FORMAT(p_tgl, '%d/%m/%Y'));
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT COALESCE(SUM(CASE my_kode_trans WHEN '100' THEN pokok WHEN '200' THEN -pokok ELSE 0 END), 0) INTO v_saldo
    FROM ${DbName}.tabtrans WHERE no_rekening = v_tab;
  IF v_saldo - v_tahan < v_total THEN
    SET v_alasan = CONCAT('Saldo tabungan ', v_tab, ' tidak cukup');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;

  CALL ${DbName}.sp_kre_bayar_dari_tabungan(p_rek, v_tgl, p_ref, p_userid, v_tab, v_kantor, v_kantor_tab, v_nama, v_pokok,
                                             v_bunga, v_bayar_pokok + v_bayar_bunga, v_cair - v_bayar_pokok - v_pokok = 0,
                                             CONCAT('Angsuran Kolektif No Rek: ', p_rek),
                                             CONCAT('Angsuran Kolektif Kredit No Rek: ', p_rek), v_id);
  IF v_own = 1 THEN
    COMMIT;
  END IF;
END$$

DELIMITER ;

-- Each loan with a linked savings account as at @pv_per_tgl (through
-- pv_per_tgl()): what its bills up to the date still ask (principal capped
-- at what is outstanding), what the savings account can give (its balance
-- less the blocked, minimum and pledged amounts), and status 1 for a
-- verified loan still running whose savings account is active.
CREATE OR REPLACE VIEW ${DbName}.view_transaksi_autodebet_angsuran AS
SELECT d.*, d.total_yang_bisa_ditarik - d.jml_debet AS saldo_akhir_virtual
FROM (SELECT k.no_rekening, k.norek_tabungan, IFNULL(n.nama_nasabah, '') AS nama_nasabah,
             s.cair - s.bayar_pokok AS os_pokok,
             LEAST(GREATEST(s.tagih_pokok - s.bayar_pokok, 0), GREATEST(s.cair - s.bayar_pokok, 0))
               + GREATEST(s.tagih_bunga - s.bayar_bunga, 0) AS tagihan_angsuran,
             s.angsuran AS tagihan_per_bulan,
             LEAST(GREATEST(s.tagih_pokok - s.bayar_pokok, 0), GREATEST(s.cair - s.bayar_pokok, 0))
               + GREATEST(s.tagih_bunga - s.bayar_bunga, 0) AS jml_debet,
             LEAST(GREATEST(s.tagih_pokok - s.bayar_pokok, 0), GREATEST(s.cair - s.bayar_pokok, 0)) AS tagihan_pokok,
             GREATEST(s.tagih_bunga - s.bayar_bunga, 0) AS tagihan_bunga,
             t.saldo_akhir,
             t.saldo_akhir - IFNULL(t.saldo_blokir, 0) - t.minimum - t.saldo_jam_kredit AS total_yang_bisa_ditarik,
             IFNULL(t.saldo_blokir, 0) AS saldo_blokir, k.tgl_realisasi, k.tgl_jatuh_tempo, t.minimum, t.adm_per_bln,
             t.saldo_jam_kredit, IFNULL(t.saldo_blokir, 0) + t.saldo_jam_kredit AS total_blokir,
             IF(k.verifikasi = 1 AND k.tgl_lunas IS NULL AND k.debius = 0 AND k.ayda = 0 AND k.hapus_tagih = 0
                AND t.status = 1, 1, 0) AS status,
             k.kode_kantor, k.norek_tawab, t.no_rekening AS tab_no_rekening
        FROM ${DbName}.kredit k
        JOIN ${DbName}.tabung t ON t.no_rekening = k.norek_tabungan
        LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = k.nasabah_id
        JOIN (SELECT kt.no_rekening,
                     COALESCE(SUM(IF(kt.my_kode_trans LIKE '1%', kt.pokok, 0)), 0) AS cair,
                     COALESCE(SUM(IF(kt.my_kode_trans LIKE '2%' AND kt.angsuran_ke > 0, kt.pokok, 0)), 0) AS tagih_pokok,
                     COALESCE(SUM(IF(kt.my_kode_trans LIKE '2%' AND kt.angsuran_ke > 0, kt.bunga, 0)), 0) AS tagih_bunga,
                     COALESCE(SUM(IF(kt.my_kode_trans LIKE '3%', kt.pokok, 0)), 0) AS bayar_pokok,
                     COALESCE(SUM(IF(kt.my_kode_trans LIKE '3%', kt.bunga, 0)), 0) AS bayar_bunga,
                     -- The monthly instalment: the latest bill's principal and interest.
                     CAST(SUBSTRING(MAX(IF(kt.my_kode_trans LIKE '2%' AND kt.angsuran_ke > 0,
                                           CONCAT(LPAD(kt.angsuran_ke, 10, '0'), kt.pokok + kt.bunga), NULL)), 11)
                          AS DECIMAL(20,2)) AS angsuran
                FROM (SELECT ${DbName}.pv_per_tgl() AS tgl) p
                JOIN ${DbName}.kretrans kt ON kt.tgl_trans <= p.tgl
               GROUP BY kt.no_rekening) s ON s.no_rekening = k.no_rekening) d;

DELIMITER $$

-- The interest of an overdraft loan from its disbursement to p_tgl, one
-- row per movement of its principal or interest (draws 1xx, billed interest
-- 2xx, payments 3xx, in date and id order) and one last row up to p_tgl:
-- each row's period runs from the movement before it to it, on the
-- principal outstanding over that period; interest = principal x yearly
-- rate / 100 x actual days / 365, to the cent, halves to even. The
-- account's earlier rows are replaced; a failure leaves them as they were.
CREATE OR REPLACE PROCEDURE ${DbName}.hitung_bunga_prk(p_rek VARCHAR(25), p_tgl DATE)
MODIFIES SQL DATA
BEGIN
  DECLARE v_own TINYINT DEFAULT 0;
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
  DELETE FROM ${DbName}.kretrans_bunga_prk WHERE no_rekening = p_rek;
  INSERT INTO ${DbName}.kretrans_bunga_prk (no_rekening, nama_nasabah, jml_pinjaman, tgl_jt, tgl_trans, pokok, bayar_pokok,
                                            bayar_bunga, tagih_bunga, os_pokok, kretrans_id, my_kode_trans,
                                            suku_bunga_per_tahun, adm_lainnya, hari_bunga, perhitungan, bunganya)
  SELECT p.no_rekening, p.nama_nasabah, p.jml_pinjaman, p.tgl_jt, p.tgl_trans, p.pokok, p.bayar_pokok, p.bayar_bunga,
         p.tagih_bunga, p.os_pokok, p.kretrans_id, p.my_kode_trans, p.suku_bunga, p.adm_lainnya, p.hari,
         CONCAT(FORMAT(p.os_pokok, 2), ' x ', p.suku_bunga + 0, '% x ', p.hari, '/365'),
         ${DbName}.round_half_even(p.os_pokok * p.suku_bunga * p.hari / 365) / 100
    FROM (SELECT m.no_rekening, m.nama_nasabah, m.jml_pinjaman, m.suku_bunga, m.kretrans_id, m.my_kode_trans, m.tgl_trans, m.akhir,
                 m.pokok, m.bayar_pokok, m.bayar_bunga, m.tagih_bunga, m.adm_lainnya,
                 COALESCE(LAG(m.tgl_trans) OVER (ORDER BY m.tgl_trans, m.akhir, m.kretrans_id), m.tgl_trans) AS tgl_jt,
                 DATEDIFF(m.tgl_trans, COALESCE(LAG(m.tgl_trans) OVER (ORDER BY m.tgl_trans, m.akhir, m.kretrans_id), m.tgl_trans)) AS hari,
                 COALESCE(SUM(m.pokok - m.bayar_pokok) OVER (ORDER BY m.tgl_trans, m.akhir, m.kretrans_id
                                                               ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS os_pokok
            FROM (SELECT k.no_rekening, IFNULL(n.nama_nasabah, '') AS nama_nasabah, k.jml_pinjaman, k.suku_bunga,
                         t.kretrans_id, CAST(t.my_kode_trans AS UNSIGNED) AS my_kode_trans, t.tgl_trans,
                         IF(t.my_kode_trans LIKE '1%', t.pokok, 0) AS pokok, IF(t.my_kode_trans LIKE '3%', t.pokok, 0) AS bayar_pokok,
                         IF(t.my_kode_trans LIKE '3%', t.bunga, 0) AS bayar_bunga, IF(t.my_kode_trans LIKE '2%', t.bunga, 0) AS tagih_bunga,
                         IF(t.my_kode_trans LIKE '3%', t.adm_lainnya, 0) AS adm_lainnya, 0 AS akhir
                    FROM ${DbName}.kredit k
                    JOIN ${DbName}.kretrans t ON t.no_rekening = k.no_rekening
                    LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = k.nasabah_id
                   WHERE k.no_rekening = p_rek AND t.tgl_trans <= p_tgl
                     AND (t.my_kode_trans LIKE '1%' OR t.my_kode_trans LIKE '2%' OR t.my_kode_trans LIKE '3%')
                  UNION ALL
                  -- The last period, up to the chosen date.
                  SELECT k.no_rekening, IFNULL(n.nama_nasabah, ''), k.jml_pinjaman, k.suku_bunga, 0, 0, p_tgl, 0, 0, 0, 0, 0, 1
                    FROM ${DbName}.kredit k
                    LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = k.nasabah_id
                   WHERE k.no_rekening = p_rek
                     AND EXISTS (SELECT 1 FROM ${DbName}.kretrans d WHERE d.no_rekening = p_rek AND d.my_kode_trans LIKE '1%'
                                    AND d.tgl_trans <= p_tgl)) m) p
   ORDER BY p.tgl_trans, p.akhir, p.kretrans_id;
  IF v_own = 1 THEN
    COMMIT;
  END IF;
END$$

DELIMITER ;

DELIMITER $$

-- Bills of overdraft loans made principal, each whole or not at all, under
-- its loan's lock. p_tagihan: the bills as the workstation read them, a
-- JSON array of {"t": bill id, "r": loan account, "b": interest, "a": fee,
-- "d": penalty, "k": the four accounts of the loan's integration code
-- (kredit, bunga, adm_lainnya, denda, each trimmed, joined by '|')};
-- p_jurnal: the journal lines the workstation worked out for them, a JSON
-- array of {"n": the bill's place in p_tagihan (from 1), "p": account,
-- "d": debit, "k": credit}. The loans are locked first, in account order;
-- under the locks each bill is tested again, with reads that see what other
-- workstations committed: its loan is an overdraft loan; the loan has not
-- been capitalised today (a loan's bills become principal once a day; of
-- two bills of one loan, the first); the bill and the accounts are still
-- what the workstation read (otherwise it reads the bill again). The bills
-- that pass get the 130 disbursement of their total, the 330 payment out of
-- it, the journal, the fee's deferral row and their loans' balances; the
-- others are left with their reason in the session's tmp_bunga_prk
-- (p_tolak 0), or refuse the call (p_tolak 1, the save of one bill). A
-- failure leaves nothing of the call: inside the caller's transaction it
-- goes back to where the call began (what the transaction held before
-- stays), outside one the call is a transaction of its own.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreBungaPRK(p_tgl DATE, p_kuitansi VARCHAR(50), p_userid VARCHAR(20), p_kantor VARCHAR(10),
                                                     p_tagihan LONGTEXT, p_jurnal LONGTEXT, p_tolak TINYINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_own TINYINT DEFAULT 0;
  DECLARE v_n INT DEFAULT 0;
  DECLARE v_alasan VARCHAR(200);
  DECLARE v_waktu VARCHAR(20);
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    SET @zentara_saldo_per_set = NULL;
    IF v_own = 1 THEN
      ROLLBACK;
    ELSEIF @@in_transaction = 1 THEN
      ROLLBACK TO SAVEPOINT bunga_prk;
    END IF;
    RESIGNAL;
  END;
  IF @@in_transaction = 0 THEN
    START TRANSACTION;
    SET v_own = 1;
  ELSE
    SAVEPOINT bunga_prk;
  END IF;

  CREATE OR REPLACE TEMPORARY TABLE ${DbName}.tmp_bunga_prk (
    n INT NOT NULL,
    kretrans_id BIGINT NOT NULL,
    no_rekening VARCHAR(25) NOT NULL,
    bunga DECIMAL(20,2) NOT NULL,
    adm DECIMAL(20,2) NOT NULL,
    denda DECIMAL(20,2) NOT NULL,
    akun VARCHAR(200) NOT NULL,
    alasan VARCHAR(200) NULL,
    cair BIGINT NULL,
    bayar BIGINT NULL,
    jurnal BIGINT NULL,
    suku_bunga DECIMAL(20,7) NULL,
    jkw INT NULL,
    tgl_jt DATE NULL,
    perk_bunga VARCHAR(30) NULL,
    PRIMARY KEY (no_rekening, n),
    UNIQUE KEY ux_n (n)
  ) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
  INSERT INTO ${DbName}.tmp_bunga_prk (n, kretrans_id, no_rekening, bunga, adm, denda, akun)
  SELECT j.n, j.t, j.r, j.b, j.a, j.d, j.k
    FROM JSON_TABLE(p_tagihan, '$[*]' COLUMNS (n FOR ORDINALITY, t BIGINT PATH '$.t', r VARCHAR(25) PATH '$.r',
                                               b DECIMAL(20,2) PATH '$.b', a DECIMAL(20,2) PATH '$.a',
                                               d DECIMAL(20,2) PATH '$.d', k VARCHAR(200) PATH '$.k')) j;

  -- The loans locked, in account order (the table's order), each by its key.
  SELECT COUNT(*) INTO v_n
    FROM ${DbName}.tmp_bunga_prk b STRAIGHT_JOIN ${DbName}.kredit k ON k.no_rekening = b.no_rekening
     FOR UPDATE;
  -- Under the locks. An UPDATE's reads of other tables lock what they read
  -- and so see the rows as committed now, not as the transaction first saw
  -- them.
  UPDATE ${DbName}.tmp_bunga_prk b
    LEFT JOIN ${DbName}.kredit k ON k.no_rekening = b.no_rekening AND k.type_kredit IN ('500', '510')
    LEFT JOIN ${DbName}.kretrans t ON t.kretrans_id = b.kretrans_id AND t.no_rekening = b.no_rekening
                                  AND t.my_kode_trans IN ('200', '201')
    LEFT JOIN ${DbName}.kre_integrasi i ON i.kode_integrasi = k.kode_integrasi
     SET b.alasan = CASE
           WHEN k.no_rekening IS NULL THEN CONCAT('No Rekening ', b.no_rekening, ' tidak ada...!')
           WHEN b.no_rekening IN (SELECT x.no_rekening FROM ${DbName}.kretrans x
                                   WHERE x.no_rekening = b.no_rekening AND x.my_kode_trans = '100' AND x.angsuran_ke = 0
                                     AND x.tgl_trans = p_tgl)
             THEN CONCAT('No Rekening ', b.no_rekening, ' sudah diproses bunga ke pokok hari ini...!')
           WHEN t.kretrans_id IS NULL THEN 'Maaf, Tidak ada data !'
           WHEN t.bunga <> b.bunga OR t.adm_lainnya <> b.adm OR t.denda <> b.denda
                OR CONCAT_WS('|', TRIM(IFNULL(i.kode_perk_kredit, '')), TRIM(IFNULL(i.kode_perk_bunga, '')),
                             TRIM(IFNULL(i.kode_perk_adm_lainnya, '')), TRIM(IFNULL(i.kode_perk_denda, ''))) <> b.akun
             THEN CONCAT('Tagihan No. Rekening ', b.no_rekening, ' sudah berubah, dibaca ulang...!')
         END,
         b.suku_bunga = k.suku_bunga, b.jkw = k.jml_angsuran, b.tgl_jt = k.tgl_jatuh_tempo,
         b.perk_bunga = TRIM(IFNULL(i.kode_perk_bunga, ''));
  UPDATE ${DbName}.tmp_bunga_prk b
    JOIN (SELECT no_rekening, MIN(n) AS n FROM ${DbName}.tmp_bunga_prk WHERE alasan IS NULL GROUP BY no_rekening) f
      ON f.no_rekening = b.no_rekening AND b.n > f.n
     SET b.alasan = CONCAT('No Rekening ', b.no_rekening, ' sudah diproses bunga ke pokok hari ini...!')
   WHERE b.alasan IS NULL;
  IF p_tolak = 1 THEN
    SELECT MIN(alasan) INTO v_alasan FROM ${DbName}.tmp_bunga_prk;
    IF v_alasan IS NOT NULL THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
    END IF;
  END IF;

  UPDATE ${DbName}.tmp_bunga_prk
     SET cair = NEXTVAL(${DbName}.seq_next_id), bayar = NEXTVAL(${DbName}.seq_next_id), jurnal = NEXTVAL(${DbName}.seq_next_id)
   WHERE alasan IS NULL
   ORDER BY n;
  INSERT INTO ${DbName}.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, angsuran_ke, pokok, bunga, denda,
                                  adm_lainnya, tabungan, keterangan, verifikasi, userid, kode_trans, no_rekening_tabungan, tob,
                                  accrual, kolek, flag, kode_kantor, posted_to_gl, kode_perk_ob, modul_id_source, trans_id_source,
                                  suku_bunga)
  SELECT IF(r.urut = 1, b.cair, b.bayar), p_tgl, b.no_rekening, IF(r.urut = 1, '100', '300'), p_kuitansi, 0,
         IF(r.urut = 1, b.bunga + b.adm + b.denda, 0), IF(r.urut = 1, 0, b.bunga), b.denda, b.adm, 0,
         CONCAT('Realisasi Kredit OB Bunga Ke Pokok (Rek. Koran), No Rek ', b.no_rekening), 1, p_userid,
         IF(r.urut = 1, '130', '330'), '', 'O', 'Y', '', 0, p_kantor, 1, b.perk_bunga, 'KRE', IF(r.urut = 1, NULL, b.cair),
         b.suku_bunga
    FROM ${DbName}.tmp_bunga_prk b
    JOIN (SELECT 1 AS urut UNION ALL SELECT 2) r
   WHERE b.alasan IS NULL
   ORDER BY b.n, r.urut;
  SET v_waktu = CONCAT(${DbName}.get_tgl(), ' ', ${DbName}.get_jam());
  INSERT INTO ${DbName}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, trans_id_source,
                                          userid, kode_kantor, cost_center, waktu)
  SELECT b.jurnal, 'KRE', p_kuitansi, p_tgl, CONCAT('Realisasi Kredit OB Bunga Ke Pokok (Rek. Koran), No Rek ', b.no_rekening),
         'KRE', b.cair, p_userid, p_kantor, '', v_waktu
    FROM ${DbName}.tmp_bunga_prk b
   WHERE b.alasan IS NULL
   ORDER BY b.n;
  -- The lines' triggers leave the accounts' totals to the one update after
  -- them.
  SET @zentara_saldo_per_set = 1;
  INSERT INTO ${DbName}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit)
  SELECT NEXTVAL(${DbName}.seq_next_id), b.jurnal, l.p, l.d, l.k
    FROM JSON_TABLE(p_jurnal, '$[*]' COLUMNS (i FOR ORDINALITY, n INT PATH '$.n', p VARCHAR(30) PATH '$.p',
                                              d DECIMAL(20,2) PATH '$.d', k DECIMAL(20,2) PATH '$.k')) l
    JOIN ${DbName}.tmp_bunga_prk b ON b.n = l.n
   WHERE b.alasan IS NULL
   ORDER BY l.i;
  SET @zentara_saldo_per_set = NULL;
  -- saldo_akhir first, from the totals before the change (a multi-table
  -- UPDATE promises no order of its assignments).
  UPDATE ${DbName}.perkiraan p
    JOIN (SELECT d.kode_perk, SUM(d.debet) AS debet, SUM(d.kredit) AS kredit
            FROM ${DbName}.tmp_bunga_prk b JOIN ${DbName}.transaksi_detail d ON d.master_id = b.jurnal
           WHERE b.alasan IS NULL GROUP BY d.kode_perk) s ON s.kode_perk = p.kode_perk
     SET p.saldo_akhir = p.saldo_awal + IF(p.d_or_k = 'D', p.saldo_debet + s.debet - p.saldo_kredit - s.kredit,
                                           p.saldo_kredit + s.kredit - p.saldo_debet - s.debet),
         p.saldo_debet = p.saldo_debet + s.debet,
         p.saldo_kredit = p.saldo_kredit + s.kredit;
  -- The fee goes to the deferral account: its deferral row lets the month
  -- end release it like every deferred fee.
  INSERT INTO ${DbName}.kre_accru_kyd (tgl_trans, jkw, tgl_jt, no_rekening, my_kode_trans, provisi, provisi_saldo, adm_lainnya,
                                       adm_saldo, adm_lainnya1, adm1_saldo, biaya, biaya_saldo, provisi_amr, adm_amr, adm1_amr,
                                       biaya_amr, trans_id_source, trans_id_hapus, userid, keterangan, TRANSFER, kode_kantor)
  SELECT p_tgl, b.jkw, b.tgl_jt, b.no_rekening, '100', 0, 0, b.adm, b.adm, 0, 0, 0, 0, 0, 0, 0, 0, b.cair, b.cair, p_userid,
         CONCAT('Realisasi Kredit OB Bunga Ke Pokok (Rek. Koran), No Rek ', b.no_rekening), 0, p_kantor
    FROM ${DbName}.tmp_bunga_prk b
   WHERE b.alasan IS NULL AND b.adm > 0
   ORDER BY b.n;
  -- The loans' balances as sp_KreSetSaldoAkhir reckons them (the same four
  -- sums over each loan's rows, by the loan's index), for all the loans of
  -- the call in one statement.
  UPDATE ${DbName}.kredit k
    JOIN (SELECT t.no_rekening,
                 COALESCE(SUM(CASE WHEN t.my_kode_trans LIKE '1%' THEN t.pokok
                                   WHEN t.my_kode_trans LIKE '3%' THEN -t.pokok ELSE 0 END), 0) AS pokok,
                 COALESCE(SUM(CASE FLOOR(t.my_kode_trans / 100) WHEN 8 THEN t.pokok WHEN 9 THEN -t.pokok ELSE 0 END), 0) AS debius,
                 COALESCE(SUM(IF(FLOOR(t.my_kode_trans / 100) = 7,
                                 t.pokok * CASE WHEN t.kode_trans = '385' THEN 1 WHEN t.kode_trans IN ('700', '710', '711') THEN -1
                                                ELSE 0 END, 0)), 0) AS ayda_pokok,
                 COALESCE(SUM(IF(FLOOR(t.my_kode_trans / 100) = 7,
                                 t.bunga * CASE WHEN t.kode_trans = '385' THEN 1 WHEN t.kode_trans IN ('700', '710', '711') THEN -1
                                                ELSE 0 END, 0)), 0) AS ayda_bunga
            FROM ${DbName}.tmp_bunga_prk b
            STRAIGHT_JOIN ${DbName}.kretrans t FORCE INDEX (ix_rekening_tgl)
              ON t.no_rekening = b.no_rekening AND t.tgl_trans <= '9999-12-31'
           WHERE b.alasan IS NULL
           GROUP BY t.no_rekening) s ON s.no_rekening = k.no_rekening
     SET k.saldo_akhir = s.pokok, k.saldo_akhir_debius = s.debius, k.saldo_akhir_ayda_pokok = s.ayda_pokok,
         k.saldo_akhir_ayda_bunga = s.ayda_bunga;
  IF v_own = 1 THEN
    COMMIT;
  END IF;
END$$

DELIMITER ;
