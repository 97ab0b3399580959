-- The routines of the savings operations beside the teller: the batch
-- closing of small idle accounts and the partner product's batches.

DELIMITER $$

-- Closes the accounts listed in the session's table tmp_tutup_tabungan
-- (no_rekening, ket), inside the caller's transaction. The accounts are
-- locked first, then their balance and last deposit or withdrawal are read
-- again under the lock: an account that left the rule since it was listed
-- (closed meanwhile, a balance no longer above 0 and up to p_saldo_max, a
-- movement after the cut-off) or whose GL definition is not at detail
-- level is left alone, its reason in `hasil`. The others get the fee row
-- of their whole balance (code 208), status 3 and a balance of 0, and with
-- p_verifikasi 1 the journal: the savings liability debited, the
-- administration income credited. The fee row and its journal belong to
-- the account's own office, whoever runs the batch from wherever: the
-- journal goes through the shared writer (sp_posting_jurnal_tulis), so
-- each branch's books hold their own accounts' closings. p_kantor is the
-- operator's office; it names no books.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_tab_tutup_rekening(p_tgl DATE, p_tgl_saldo DATE, p_saldo_max DECIMAL(20,2), p_bulan INT,
  p_kuitansi VARCHAR(50), p_verifikasi TINYINT, p_userid VARCHAR(20), p_kantor VARCHAR(10), p_jam TIME, p_ip VARCHAR(50))
MODIFIES SQL DATA
BEGIN
  DECLARE v_batas DATE DEFAULT DATE_SUB(p_tgl_saldo, INTERVAL p_bulan MONTH);
  DECLARE v_locked INT DEFAULT 0;
  DECLARE v_habis INT DEFAULT 0;
  DECLARE v_id BIGINT;
  DECLARE v_rek, v_kantor VARCHAR(30);
  DECLARE v_hutang, v_adm VARCHAR(30);
  DECLARE v_saldo DECIMAL(20,2);
  DECLARE v_ket VARCHAR(255);
  DECLARE v_jurnal BIGINT;
  DECLARE c_tutup CURSOR FOR
    SELECT t.tabtrans_id, t.no_rekening, b.kode_kantor, t.kode_perk_hutang, t.kode_perk_adm, t.saldo
      FROM ${DbName}.tmp_tutup_tabungan t JOIN ${DbName}.tabung b ON b.no_rekening = t.no_rekening
     WHERE t.hasil = 'OK' ORDER BY t.no_rekening;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_habis = 1;
  -- The accounts first, in key order (the table's primary key), as every
  -- posting locks them: a teller's save on one of them waits for this
  -- chunk, and what is read below is what the save will see.
  SELECT COUNT(*) INTO v_locked FROM ${DbName}.tmp_tutup_tabungan t
    JOIN ${DbName}.tabung b ON b.no_rekening = t.no_rekening FOR UPDATE;

  UPDATE ${DbName}.tmp_tutup_tabungan t JOIN ${DbName}.tabung b ON b.no_rekening = t.no_rekening
     SET t.status = b.status, t.kode_integrasi = b.kode_integrasi;
  UPDATE ${DbName}.tmp_tutup_tabungan t
     SET t.saldo = (SELECT COALESCE(SUM(CASE x.my_kode_trans WHEN '100' THEN x.pokok WHEN '200' THEN -x.pokok ELSE 0 END), 0)
                      FROM ${DbName}.tabtrans x FORCE INDEX (ix_rek_tgl) WHERE x.no_rekening = t.no_rekening),
         t.tgl_akhir = (SELECT MAX(x.tgl_trans) FROM ${DbName}.tabtrans x FORCE INDEX (ix_rek_tgl)
                         WHERE x.no_rekening = t.no_rekening AND x.tgl_trans <= p_tgl_saldo
                           AND x.kode_trans IN ('100','102','104','200','202','204'));
  UPDATE ${DbName}.tmp_tutup_tabungan t
    LEFT JOIN ${DbName}.tab_integrasi i ON i.kode_integrasi = t.kode_integrasi
    LEFT JOIN ${DbName}.perkiraan ph ON ph.kode_perk = i.kode_perk_hutang_pokok
    LEFT JOIN ${DbName}.perkiraan pa ON pa.kode_perk = i.kode_perk_pend_adm
     SET t.kode_perk_hutang = i.kode_perk_hutang_pokok, t.kode_perk_adm = i.kode_perk_pend_adm,
         t.hasil = CASE
           WHEN t.status IS NULL THEN 'Rekening tidak ada'
           WHEN t.status = 3 THEN 'Rekening sudah ditutup'
           WHEN IFNULL(TRIM(ph.g_or_d), '') <> 'D'
             THEN 'Definisi Kode Perkiraan Tabungan ada di Level General, Transaksi tidak dapat dilanjutkan !'
           WHEN IFNULL(TRIM(pa.g_or_d), '') <> 'D'
             THEN CONCAT('Definisi Kode Perkiraan Adm Tabungan ada di Level General, No. Rek : ', t.no_rekening,
                         '\r\nTransaksi tidak dapat dilanjutkan !')
           WHEN t.saldo <= 0 OR t.saldo > p_saldo_max THEN CONCAT('Saldo ', FORMAT(t.saldo, 2), ' tidak memenuhi syarat penutupan')
           WHEN t.tgl_akhir IS NULL OR t.tgl_akhir > v_batas THEN 'Ada transaksi setoran/penarikan baru'
           ELSE 'OK' END;

  UPDATE ${DbName}.tmp_tutup_tabungan
     SET tabtrans_id = NEXTVAL(${DbName}.seq_next_id), common_id = NEXTVAL(${DbName}.seq_next_id)
   WHERE hasil = 'OK';

  INSERT INTO ${DbName}.tabtrans (tabtrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, tob, pokok, adm, keterangan,
         verifikasi, userid, kode_trans, sandi_trans, kode_perk_ob, no_rekening_vs, kode_kolektor, kode_kantor, adm_penutupan,
         common_id, jam, ip_add)
  SELECT t.tabtrans_id, p_tgl, t.no_rekening, '200', IFNULL(p_kuitansi, ''), 'O', t.saldo, 0,
         CONCAT('Adm Penutupan Tabungan no rek: ', t.no_rekening), p_verifikasi, p_userid, '208', '09', t.kode_perk_adm, '', '',
         b.kode_kantor, t.saldo, t.common_id, p_jam, p_ip
    FROM ${DbName}.tmp_tutup_tabungan t JOIN ${DbName}.tabung b ON b.no_rekening = t.no_rekening WHERE t.hasil = 'OK';

  -- The balance recomputed from the rows: the balance read under the lock
  -- less the fee row of that whole balance, 0.
  UPDATE ${DbName}.tabung b JOIN ${DbName}.tmp_tutup_tabungan t ON t.no_rekening = b.no_rekening
     SET b.saldo_akhir = 0, b.status = 3
   WHERE t.hasil = 'OK';

  IF p_verifikasi = 1 THEN
    OPEN c_tutup;
    tutup: LOOP
      FETCH c_tutup INTO v_id, v_rek, v_kantor, v_hutang, v_adm, v_saldo;
      IF v_habis = 1 THEN
        LEAVE tutup;
      END IF;
      SET v_ket = CONCAT('Adm Penutupan Tabungan no rek: ', v_rek);
      CALL ${DbName}.sp_posting_jurnal_mulai();
      INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
      VALUES (v_hutang, v_saldo, 0, v_ket, v_kantor), (v_adm, 0, v_saldo, v_ket, v_kantor);
      CALL ${DbName}.sp_posting_jurnal_tulis('TAB', CAST(v_id AS CHAR), 'TAB', IFNULL(p_kuitansi, ''), p_tgl, v_ket, p_userid,
                                             v_kantor, v_jurnal);
    END LOOP;
    CLOSE c_tutup;
  END IF;
END$$

DELIMITER ;

DELIMITER $$

-- The account of a reactivation, locked for the rest of its transaction:
-- it must still be a verified dormant account (status 2), so that of two
-- reactivations of one account the second records nothing.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_tab_cek_dorman(p_rek VARCHAR(30))
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_status, v_verifikasi INT DEFAULT 0;
  SELECT COUNT(*), IFNULL(MAX(status), 0), IFNULL(MAX(verifikasi), 0) INTO v_found, v_status, v_verifikasi
    FROM ${DbName}.tabung WHERE no_rekening = p_rek FOR UPDATE;
  IF v_found = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No Rekening tersebut tidak ada';
  ELSEIF v_verifikasi <> 1 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Rekening tersebut belum di verifikasi...!';
  ELSEIF v_status = 1 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Rekening tersebut sudah aktif... !';
  ELSEIF v_status <> 2 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Rekening tersebut bukan rekening tidak aktif...!';
  END IF;
END$$

DELIMITER ;

DELIMITER $$

-- The account of a passbook replacement and its integration group, locked
-- for the rest of the replacement's transaction (the account first, as
-- every posting locks it): the account must still be verified and open,
-- and the new serial free in the group. Two replacements handing out one
-- serial in one group take turns on the group's row, and the second is
-- refused.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_tab_ganti_buku_cek(p_rek VARCHAR(30), p_seri VARCHAR(30))
MODIFIES SQL DATA
BEGIN
  DECLARE v_found, v_status, v_verifikasi, v_taken INT DEFAULT 0;
  DECLARE v_integrasi VARCHAR(20);
  DECLARE v_dummy VARCHAR(20);
  SELECT COUNT(*), IFNULL(MAX(status), 0), IFNULL(MAX(verifikasi), 0), MAX(kode_integrasi)
    INTO v_found, v_status, v_verifikasi, v_integrasi
    FROM ${DbName}.tabung WHERE no_rekening = p_rek FOR UPDATE;
  IF v_found = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No Rekening tersebut tidak ada';
  ELSEIF v_verifikasi <> 1 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Rekening tersebut belum di verifikasi...!';
  ELSEIF v_status IN (2, 3) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Rekening tersebut sudah tidak aktif/ditutup...!';
  END IF;
  SELECT MAX(kode_integrasi) INTO v_dummy FROM ${DbName}.tab_integrasi WHERE kode_integrasi = v_integrasi FOR UPDATE;
  -- A locking read (by the serial's index, so only that serial's rows):
  -- it sees what a replacement that held the group before committed.
  SELECT COUNT(*) INTO v_taken FROM ${DbName}.tabung FORCE INDEX (ix_tabung_seri)
   WHERE kode_integrasi = v_integrasi AND no_seri_buku = p_seri AND no_rekening <> p_rek LOCK IN SHARE MODE;
  IF v_taken > 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Seri Buku tersebut sudah ada...!';
  END IF;
END$$

DELIMITER ;

DELIMITER $$

-- Releases the earmarked blocks listed in the session's table
-- tmp_buka_blokir (urut, no_rekening, jumlah, hasil) inside the caller's
-- transaction, row by row in `urut` order (by account, so the accounts are
-- locked in key order). Each row takes the oldest block of its account
-- whose description matches p_pola and that still holds an amount; a row
-- above what that block still holds (after the rows before it) releases
-- nothing and says why in `hasil`. A release and the account's blocked
-- amount move together, by amounts inside the statements.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_tab_buka_blokir_kolektif(p_pola VARCHAR(30), p_tgl DATE, p_ket VARCHAR(250))
MODIFIES SQL DATA
BEGIN
  DECLARE v_i, v_n, v_found INT DEFAULT 0;
  DECLARE v_rek VARCHAR(30);
  DECLARE v_jml, v_sisa DECIMAL(20,2);
  DECLARE v_id BIGINT;
  SELECT COUNT(*) INTO v_n FROM ${DbName}.tmp_buka_blokir;
  WHILE v_i < v_n DO
    SET v_i = v_i + 1;
    SELECT no_rekening, jumlah INTO v_rek, v_jml FROM ${DbName}.tmp_buka_blokir WHERE urut = v_i;
    SELECT COUNT(*) INTO v_found FROM ${DbName}.tabung WHERE no_rekening = v_rek FOR UPDATE;
    SET v_id = NULL, v_sisa = 0;
    SELECT MIN(id) INTO v_id FROM (SELECT id FROM ${DbName}.tab_blokir_titipan
                                    WHERE no_rekening = v_rek AND jumlah - jumlah_penarikan > 0 AND keterangan LIKE p_pola
                                    ORDER BY tgl_masuk, id LIMIT 1) b;
    IF v_id IS NOT NULL THEN
      SELECT jumlah - jumlah_penarikan INTO v_sisa FROM ${DbName}.tab_blokir_titipan WHERE id = v_id FOR UPDATE;
    END IF;
    IF v_found = 0 THEN
      UPDATE ${DbName}.tmp_buka_blokir SET hasil = 'Rekening tidak ada' WHERE urut = v_i;
    ELSEIF v_id IS NULL THEN
      UPDATE ${DbName}.tmp_buka_blokir SET hasil = 'Tidak ada blokir' WHERE urut = v_i;
    ELSEIF v_jml > v_sisa THEN
      UPDATE ${DbName}.tmp_buka_blokir SET hasil = CONCAT('Melebihi sisa blokir ', FORMAT(v_sisa, 2)) WHERE urut = v_i;
    ELSE
      UPDATE ${DbName}.tab_blokir_titipan
         SET tgl_penarikan = p_tgl, keterangan_penarikan = p_ket, jumlah_penarikan = jumlah_penarikan + v_jml
       WHERE id = v_id;
      UPDATE ${DbName}.tabung SET saldo_blokir = IFNULL(saldo_blokir, 0) - v_jml WHERE no_rekening = v_rek;
      UPDATE ${DbName}.tmp_buka_blokir SET hasil = 'OK' WHERE urut = v_i;
    END IF;
  END WHILE;
END$$

DELIMITER ;

DELIMITER $$

-- Queues the batch of the partner product's staged transactions of a date
-- and code (the job text p_job), unless a batch of that date and code
-- still waits or runs: its progress row, written here with nothing done
-- yet, is the sign. Taken under the progress row's lock, so of two
-- workstations queuing at once only one batch is queued.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_tab_vupe_antri(p_tgl_data DATE, p_kode VARCHAR(3), p_kantor VARCHAR(4), p_jml INT,
                                                        p_job VARCHAR(250))
MODIFIES SQL DATA
BEGIN
  DECLARE v_found, v_progress, v_jml INT DEFAULT 0;
  DECLARE v_proses VARCHAR(50) DEFAULT CONCAT('TAB_VUPE_TRANSAKSI', p_kode);
  SELECT COUNT(*), IFNULL(MAX(progress), 0), IFNULL(MAX(jml_record), 0) INTO v_found, v_progress, v_jml
    FROM ${DbName}.wuxo_monitor_proses WHERE tgl_trans = p_tgl_data AND proses = v_proses FOR UPDATE;
  IF v_found > 0 AND v_progress <> v_jml THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, transaksi tanggal dan kode tersebut masih dalam proses...!';
  END IF;
  INSERT INTO ${DbName}.wuxo_monitor_proses (tgl_trans, kode_kantor, proses, progress, jml_record, last_no_rek, last_update)
  VALUES (p_tgl_data, p_kantor, v_proses, 0, p_jml, NULL, NOW())
  ON DUPLICATE KEY UPDATE progress = 0, jml_record = p_jml, last_no_rek = NULL, last_update = NOW();
  INSERT INTO ${DbName}.sys_jobtodo (modul, job_todo, created, max_timeout) VALUES ('TKL', p_job, NOW(), '02:00:00');
END$$

-- Books the partner product's staged transactions of p_tgl_data and the
-- family of p_kode that the account opening linked and nobody booked yet,
-- each in its own transaction: the staged row is taken by its 0 -> 1 mark
-- (a row another run took is passed over), the account must exist, be
-- verified and open, a withdrawal passes the balance guard; then the
-- savings row, its block (p_blokir 1), its journal and the balance. A row
-- that fails leaves nothing behind and stays staged. The progress row of
-- the date and code counts the rows done.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_proses_transaksi_TABVUPE(p_tgl_trans DATE, p_tgl_data DATE, p_kode VARCHAR(3),
  p_userid VARCHAR(20), p_otorisasi VARCHAR(20), p_kantor VARCHAR(10), p_kode_perk VARCHAR(30), p_kuitansi VARCHAR(50),
  p_blokir TINYINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_family VARCHAR(3) DEFAULT IF(LEFT(p_kode, 1) = '1', '100', '200');
  DECLARE v_proses VARCHAR(50) DEFAULT CONCAT('TAB_VUPE_TRANSAKSI', p_kode);
  DECLARE v_last BIGINT DEFAULT 0;
  DECLARE v_next, v_id BIGINT;
  DECLARE v_n INT DEFAULT 0;
  DECLARE v_rek VARCHAR(30);
  DECLARE v_jml DECIMAL(20,2);
  DECLARE v_ket VARCHAR(250);
  DECLARE v_nama VARCHAR(100);
  SELECT COUNT(*) INTO v_n FROM ${DbStaging}.tabtrans
   WHERE tgl_transaksi = p_tgl_data AND no_alternatif IS NOT NULL AND flg_kirim = 0 AND my_kode_trans = v_family;
  INSERT INTO ${DbName}.wuxo_monitor_proses (tgl_trans, kode_kantor, proses, progress, jml_record, last_update)
  VALUES (p_tgl_data, p_kantor, v_proses, 0, v_n, NOW())
  ON DUPLICATE KEY UPDATE progress = 0, jml_record = v_n, last_update = NOW();
  -- A loop over MIN(), not a cursor: a "no data" condition inside a
  -- booking would end a cursor's loop early.
  rows_loop: LOOP
    SET v_next = (SELECT MIN(id) FROM ${DbStaging}.tabtrans
                   WHERE tgl_transaksi = p_tgl_data AND no_alternatif IS NOT NULL AND flg_kirim = 0
                     AND my_kode_trans = v_family AND id > v_last);
    IF v_next IS NULL THEN
      LEAVE rows_loop;
    END IF;
    SET v_last = v_next;
    SELECT no_alternatif, jumlah, IFNULL(keterangan, ''), IFNULL(nama_nasabah, '') INTO v_rek, v_jml, v_ket, v_nama
      FROM ${DbStaging}.tabtrans WHERE id = v_next;
    booking: BEGIN
      DECLARE EXIT HANDLER FOR SQLEXCEPTION ROLLBACK;
      START TRANSACTION;
      CALL ${DbName}.sp_tab_kolektif_cek(v_rek);
      UPDATE ${DbStaging}.tabtrans SET flg_kirim = 1 WHERE id = v_next AND flg_kirim = 0;
      IF ROW_COUNT() = 0 THEN
        ROLLBACK;
        LEAVE booking;
      END IF;
      IF v_family = '200' THEN
        CALL ${DbName}.sp_TabKunciSaldo(v_rek, p_tgl_trans, v_jml, 1);
      END IF;
      SET v_id = ${DbName}.get_next_id();
      IF v_ket = '' THEN
        SET v_ket = CONCAT(IF(v_family = '100', 'Setoran', 'Penarikan'), ' Tabungan VUPE No Rek: ', v_rek, ' an.', v_nama);
      END IF;
      INSERT INTO ${DbName}.tabtrans (tabtrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, pokok, adm, kuitansi, tob,
             verifikasi, userid, keterangan, sandi_trans, kode_perk_ob, no_rekening_vs, kode_kantor, adm_penutupan, jam, ip_add,
             no_bss, kode_kolektor, otorisasi)
      VALUES (v_id, p_tgl_trans, v_rek, v_family, p_kode, v_jml, 0, IFNULL(p_kuitansi, ''), 'O', 1, p_userid, LEFT(v_ket, 255),
             '', IFNULL(p_kode_perk, ''), '', p_kantor, 0, ${DbName}.get_jam(), '', '', '', p_otorisasi);
      IF p_blokir = 1 THEN
        INSERT INTO ${DbName}.tab_blokir_titipan (no_rekening, tgl_masuk, keterangan, jumlah, `user`, kode_trans, otorisator)
        VALUES (v_rek, p_tgl_trans, LEFT(v_ket, 250), v_jml, ${DbName}.get_nama_user(p_userid), 'VIA_TAB', '');
        UPDATE ${DbName}.tabung SET saldo_blokir = IFNULL(saldo_blokir, 0) + v_jml WHERE no_rekening = v_rek;
      END IF;
      CALL ${DbName}.sp_posting_jurnal_tab('TAB', v_id);
      CALL ${DbName}.sp_TabSetSaldoAkhir(v_rek);
      COMMIT;
    END booking;
    UPDATE ${DbName}.wuxo_monitor_proses SET progress = LEAST(progress + 1, jml_record), last_no_rek = v_rek, last_update = NOW()
     WHERE tgl_trans = p_tgl_data AND proses = v_proses;
  END LOOP;
  -- Rows that could not be booked still count as done: the batch is over.
  UPDATE ${DbName}.wuxo_monitor_proses SET progress = jml_record, last_update = NOW()
   WHERE tgl_trans = p_tgl_data AND proses = v_proses;
END$$

DELIMITER ;

DELIMITER $$

-- Takes a staged customer of the partner product for the transaction that
-- opens him: the mark goes from 0 to 1 once, with the bank's customer id
-- written back; a customer another workstation took ends this transaction.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_tab_vupe_ambil_nasabah(p_id VARCHAR(30), p_tgl DATE, p_nasabah_id VARCHAR(30))
MODIFIES SQL DATA
BEGIN
  DECLARE v_alasan VARCHAR(200);
  UPDATE ${DbStaging}.nasabah SET NO_ALTERNATIF = p_nasabah_id, flg_kirim = 1
   WHERE nasabah_id = p_id AND tgl_proses = p_tgl AND flg_kirim = 0;
  IF ROW_COUNT() = 0 THEN
    SET v_alasan = CONCAT('Data nasabah ', p_id, ' sudah diproses...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
END$$

-- The account just opened from a staged account: without a staged account
-- of the contract there is none, and nothing of the customer is kept.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_tab_vupe_cek_rekening(p_rek VARCHAR(30))
READS SQL DATA
BEGIN
  IF NOT EXISTS (SELECT 1 FROM ${DbName}.tabung WHERE no_rekening = p_rek) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Data rekening tabungan VUPE tidak ada...!';
  END IF;
END$$

DELIMITER ;
