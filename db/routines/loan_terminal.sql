-- Loan terminal states on the server: the derived balances of a written-off
-- and of a foreclosed loan, the guard of a write-off, and the memorandum
-- line of an off-balance account. In kretrans the written-off principal is
-- the 8xx family, recoveries and claim cancellations the 9xx family, the
-- foreclosed asset the 7xx family (taken over with code 385, sold with 700,
-- 710 and 711).

DELIMITER $$

-- Written-off principal still carried on a date: 8xx less 9xx.
CREATE OR REPLACE FUNCTION ${DbName}.KreGetSaldoDebius(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(CASE FLOOR(my_kode_trans / 100) WHEN 8 THEN pokok WHEN 9 THEN -pokok ELSE 0 END), 0)
          FROM ${DbName}.kretrans WHERE no_rekening = p_rek AND tgl_trans <= p_tgl)$$

-- Foreclosed principal ('P') or interest ('B') still carried on a date:
-- over the 7xx rows, code 385 less codes 700, 710 and 711.
CREATE OR REPLACE FUNCTION ${DbName}.KreGetSaldoAyda(p_rek VARCHAR(25), p_tgl DATE, p_bagian CHAR(1)) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(IF(p_bagian = 'B', bunga, pokok)
                            * CASE WHEN kode_trans = '385' THEN 1 WHEN kode_trans IN ('700', '710', '711') THEN -1 ELSE 0 END), 0)
          FROM ${DbName}.kretrans
         WHERE no_rekening = p_rek AND FLOOR(my_kode_trans / 100) = 7 AND tgl_trans <= p_tgl)$$

-- The same two balances over the rows that stand, for the readers that
-- report on a date they are given: a recovery of before the date cancelled
-- since collected nothing. At the business date they are the figures
-- above.
CREATE OR REPLACE FUNCTION ${DbName}.KreGetSaldoDebiusBerlaku(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(CASE FLOOR(my_kode_trans / 100) WHEN 8 THEN pokok WHEN 9 THEN -pokok ELSE 0 END), 0)
          FROM ${DbName}.kretrans_berlaku WHERE no_rekening = p_rek AND tgl_trans <= p_tgl)$$

CREATE OR REPLACE FUNCTION ${DbName}.KreGetSaldoAydaBerlaku(p_rek VARCHAR(25), p_tgl DATE, p_bagian CHAR(1)) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(IF(p_bagian = 'B', bunga, pokok)
                            * CASE WHEN kode_trans = '385' THEN 1 WHEN kode_trans IN ('700', '710', '711') THEN -1 ELSE 0 END), 0)
          FROM ${DbName}.kretrans_berlaku
         WHERE no_rekening = p_rek AND FLOOR(my_kode_trans / 100) = 7 AND tgl_trans <= p_tgl)$$

-- The guard of a write-off, the first statement of its save: it locks the
-- loan row, so that two write-offs of one loan run one after the other and
-- the second sees the first, and checks the loan again under the lock. A
-- loan that is not verified, is written off, foreclosed or claim-cancelled
-- already, or has no principal left is refused, and so is an amount other
-- than the principal outstanding (read from the loan's rows with locking
-- reads). Leaves that principal in @kre_sisa_pokok.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciTerminal(p_rek VARCHAR(25), p_pokok DECIMAL(20,2), p_pesan_ayda VARCHAR(100))
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_verifikasi, v_debius, v_ayda, v_hapus_tagih VARCHAR(5);
  DECLARE v_alasan VARCHAR(200);
  SELECT COUNT(*), MAX(verifikasi), MAX(debius), MAX(ayda), MAX(hapus_tagih)
    INTO v_found, v_verifikasi, v_debius, v_ayda, v_hapus_tagih
    FROM ${DbName}.kredit WHERE no_rekening = p_rek FOR UPDATE;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('No Rekening ', p_rek, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF v_verifikasi <> '1' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Rekening tersebut belum di verifikasi...!';
  END IF;
  IF v_debius <> '0' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Rekening tersebut sudah di write off...!';
  END IF;
  IF v_ayda <> '0' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = p_pesan_ayda;
  END IF;
  IF v_hapus_tagih <> '0' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Rekening tersebut sudah di Hapus Tagih...!';
  END IF;
  SELECT COALESCE(SUM(CASE WHEN my_kode_trans LIKE '1%' THEN pokok WHEN my_kode_trans LIKE '3%' THEN -pokok ELSE 0 END), 0)
    INTO @kre_sisa_pokok
    FROM ${DbName}.kretrans WHERE no_rekening = p_rek LOCK IN SHARE MODE;
  IF @kre_sisa_pokok <= 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Nomor Rekening tersebut tidak mempunyai sisa pokok pinjaman...!';
  END IF;
  IF p_pokok <> @kre_sisa_pokok THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'Maaf, Jumlah setoran pokok yang dimasukkan tidak sesuai dengan jumlah baki debet...!';
  END IF;
END$$

CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciWriteOff(p_rek VARCHAR(25), p_pokok DECIMAL(20,2))
MODIFIES SQL DATA
  CALL ${DbName}.sp_KreKunciTerminal(p_rek, p_pokok, 'Nomor Rekening tersebut sudah di AYDA...!')$$

-- The guard of a transfer to foreclosed collateral: the same checks under
-- the same lock, so a transfer and a write-off of one loan at the same
-- moment book one of them.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciAYDA(p_rek VARCHAR(25), p_pokok DECIMAL(20,2))
MODIFIES SQL DATA
  CALL ${DbName}.sp_KreKunciTerminal(p_rek, p_pokok, 'Nomor Rekening tersebut sudah masuk AYDA...!')$$

-- A memorandum line of an off-balance (administrative) account in a
-- journal already written: it has no counter-line in the journal, so the
-- journal writer's balance rule does not apply to it; the account rules do
-- (a detail account of the chart, one side, no negative amount).
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_memo(p_master_id BIGINT, p_kode_perk VARCHAR(30),
                                                             p_debet DECIMAL(20,2), p_kredit DECIMAL(20,2),
                                                             p_keterangan VARCHAR(255), p_kantor VARCHAR(10))
MODIFIES SQL DATA
BEGIN
  DECLARE v_alasan VARCHAR(200);
  IF NOT EXISTS (SELECT 1 FROM ${DbName}.perkiraan WHERE kode_perk = p_kode_perk AND g_or_d = 'D')
     OR p_debet < 0 OR p_kredit < 0 OR (p_debet <> 0 AND p_kredit <> 0) THEN
    SET v_alasan = CONCAT('Baris jurnal dengan perkiraan ', p_kode_perk, ' tidak dapat diposting...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM ${DbName}.transaksi_master WHERE trans_id = p_master_id) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Jurnal memorandum tanpa header jurnal...!';
  END IF;
  INSERT INTO ${DbName}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan, kode_kantor_detail)
  VALUES (${DbName}.get_next_id(), p_master_id, p_kode_perk, p_debet, p_kredit, p_keterangan, p_kantor);
END$$

DELIMITER ;

DELIMITER $$

-- The foreclosed-asset reposting of a loan: the principal taken over (the
-- 385 rows) and its first date, the foreclosed principal and interest still
-- carried, and the loan's quality: a loan whose foreclosed asset is sold
-- through the ledger (710, 711) down to nothing is settled (class 1 on the
-- date of the last such sale); any other foreclosed loan is class 4 and not
-- settled.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreUpdateAyda(p_rek VARCHAR(25))
MODIFIES SQL DATA
BEGIN
  DECLARE v_ambil DECIMAL(20,2) DEFAULT 0;
  DECLARE v_tgl_ambil, v_tgl_jual DATE;
  DECLARE v_jual INT DEFAULT 0;
  DECLARE v_sisa DECIMAL(20,2) DEFAULT 0;
  SELECT COALESCE(SUM(IF(kode_trans = '385', pokok, 0)), 0), MIN(IF(kode_trans = '385', tgl_trans, NULL)),
         COALESCE(SUM(kode_trans IN ('710', '711')), 0), MAX(IF(kode_trans IN ('710', '711'), tgl_trans, NULL))
    INTO v_ambil, v_tgl_ambil, v_jual, v_tgl_jual
    FROM ${DbName}.kretrans WHERE no_rekening = p_rek AND FLOOR(my_kode_trans / 100) = 7;
  SET v_sisa = ${DbName}.KreGetSaldoAyda(p_rek, '9999-12-31', 'P');
  UPDATE ${DbName}.kredit
     SET saldo_ayda_pokok = v_ambil, tgl_ayda = v_tgl_ambil, saldo_akhir_ayda_pokok = v_sisa,
         saldo_akhir_ayda_bunga = ${DbName}.KreGetSaldoAyda(p_rek, '9999-12-31', 'B'), ayda = 1,
         kolektibilitas = IF(v_jual > 0 AND v_sisa <= 0, 1, 4),
         tgl_lunas = IF(v_jual > 0 AND v_sisa <= 0, v_tgl_jual, NULL)
   WHERE no_rekening = p_rek;
END$$

-- The guard of a recovery on a written-off loan, the first statement of its
-- save: it locks the loan row, so that a recovery and a write-off reversal
-- or a claim cancellation of the loan take turns, and refuses a loan that
-- is not (or no longer) a verified written-off loan.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciAngsuranWO(p_rek VARCHAR(25))
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_verifikasi, v_debius VARCHAR(5);
  DECLARE v_alasan VARCHAR(200);
  SELECT COUNT(*), MAX(verifikasi), MAX(debius) INTO v_found, v_verifikasi, v_debius
    FROM ${DbName}.kredit WHERE no_rekening = p_rek FOR UPDATE;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('No Rekening ', p_rek, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF v_verifikasi <> '1' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Rekening tersebut belum di verifikasi...!';
  END IF;
  IF v_debius <> '1' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Rekening tersebut belum di write off...!';
  END IF;
END$$

-- The written-off principal a loan still carries (8xx less 9xx), read with
-- locking reads after the loan is guarded as above.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciSaldoWO(p_rek VARCHAR(25), OUT p_saldo DECIMAL(20,2))
MODIFIES SQL DATA
BEGIN
  CALL ${DbName}.sp_KreKunciAngsuranWO(p_rek);
  SELECT COALESCE(SUM(CASE FLOOR(my_kode_trans / 100) WHEN 8 THEN pokok WHEN 9 THEN -pokok ELSE 0 END), 0) INTO p_saldo
    FROM ${DbName}.kretrans WHERE no_rekening = p_rek LOCK IN SHARE MODE;
END$$

-- The guard of a recovery's principal: the loan guarded as above, and the
-- principal recovered held to the written-off principal still carried, so
-- that two recoveries of the last of it at the same moment take it once and
-- the written-off balance never goes below zero.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciAngsuranWOPokok(p_rek VARCHAR(25), p_pokok DECIMAL(20,2))
MODIFIES SQL DATA
BEGIN
  DECLARE v_saldo DECIMAL(20,2) DEFAULT 0;
  CALL ${DbName}.sp_KreKunciSaldoWO(p_rek, v_saldo);
  IF p_pokok > v_saldo THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Jumlah setoran pokok melebihi saldo pokok write off...!';
  END IF;
END$$

-- The guard of a claim cancellation: the loan row locked, the loan checked
-- again under the lock, and the amount held to the written-off principal
-- still carried (8xx less 9xx, read with locking reads), so that two
-- cancellations of one balance cancel it once.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciHapusTagih(p_rek VARCHAR(25), p_jumlah DECIMAL(20,2))
MODIFIES SQL DATA
BEGIN
  DECLARE v_saldo DECIMAL(20,2) DEFAULT 0;
  CALL ${DbName}.sp_KreKunciSaldoWO(p_rek, v_saldo);
  IF p_jumlah <= 0 OR v_saldo <= 0 OR p_jumlah > v_saldo THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Jumlah hapus tagih melebihi saldo hapus buku (write off)...!';
  END IF;
END$$

-- The database's posting of a loan transaction's journal (module "KRE", the
-- row's kretrans_id). It posts the claim cancellation (code 930): one
-- memorandum line crediting the off-balance principal of the loan's
-- integration code, under a header in the loan's own office, where the
-- written-off principal is carried. A row not yet verified is posted when
-- it is verified; a row posted already is not posted again; any other code
-- is refused, so that a caller never takes a missing journal for a posted
-- one.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_kre(p_modul VARCHAR(10), p_id BIGINT)
MODIFIES SQL DATA
proc: BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_kode, v_verifikasi VARCHAR(10);
  DECLARE v_kuitansi VARCHAR(50);
  DECLARE v_ket VARCHAR(255);
  DECLARE v_user VARCHAR(30);
  DECLARE v_kantor VARCHAR(10);
  DECLARE v_akun VARCHAR(30);
  DECLARE v_tgl DATE;
  DECLARE v_pokok DECIMAL(20,2);
  DECLARE v_master BIGINT;
  DECLARE v_alasan VARCHAR(200);
  IF p_modul <> 'KRE' THEN
    SET v_alasan = CONCAT('Modul ', p_modul, ' tidak dapat diposting...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT COUNT(*), MAX(t.kode_trans), MAX(t.verifikasi), MAX(t.kuitansi), MAX(t.keterangan), MAX(t.userid), MAX(k.kode_kantor),
         MAX(IFNULL(i.kode_perk_pokok_administratif, '')), MAX(t.tgl_trans), MAX(t.pokok)
    INTO v_found, v_kode, v_verifikasi, v_kuitansi, v_ket, v_user, v_kantor, v_akun, v_tgl, v_pokok
    FROM ${DbName}.kretrans t JOIN ${DbName}.kredit k ON k.no_rekening = t.no_rekening
    LEFT JOIN ${DbName}.kre_integrasi i ON i.kode_integrasi = k.kode_integrasi
   WHERE t.kretrans_id = p_id;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('Transaksi kredit ', p_id, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF v_verifikasi <> '1' THEN
    LEAVE proc;
  END IF;
  IF EXISTS (SELECT 1 FROM ${DbName}.transaksi_master WHERE modul_id_source = 'KRE' AND trans_id_source = p_id) THEN
    LEAVE proc;
  END IF;
  IF v_kode <> '930' THEN
    SET v_alasan = CONCAT('Transaksi kredit kode ', v_kode, ' tidak dapat diposting...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF v_pokok = 0 THEN
    LEAVE proc;
  END IF;
  SET v_master = ${DbName}.get_next_id();
  INSERT INTO ${DbName}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, trans_id_source,
                                          userid, kode_kantor, waktu)
  VALUES (v_master, 'KRE', IFNULL(v_kuitansi, ''), v_tgl, v_ket, 'KRE', p_id, v_user, v_kantor, NOW());
  CALL ${DbName}.sp_posting_jurnal_memo(v_master, v_akun, IF(v_pokok < 0, -v_pokok, 0), IF(v_pokok > 0, v_pokok, 0), v_ket, v_kantor);
END$$

-- The guard of the sale of a foreclosed asset: the loan row locked, the loan
-- still foreclosed, and the foreclosed principal still carried (385 less
-- 700, 710 and 711, read with locking reads) above 0 and equal to what the
-- seller was shown, so that an asset is sold once.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciJualAYDA(p_rek VARCHAR(25), p_pokok DECIMAL(20,2))
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_ayda VARCHAR(5);
  DECLARE v_saldo DECIMAL(20,2) DEFAULT 0;
  DECLARE v_alasan VARCHAR(200);
  SELECT COUNT(*), MAX(ayda) INTO v_found, v_ayda FROM ${DbName}.kredit WHERE no_rekening = p_rek FOR UPDATE;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('No Rekening ', p_rek, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF v_ayda <> '1' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Rekening tersebut tidak dalam status AYDA...!';
  END IF;
  SELECT COALESCE(SUM(pokok * CASE WHEN kode_trans = '385' THEN 1 WHEN kode_trans IN ('700', '710', '711') THEN -1 ELSE 0 END), 0)
    INTO v_saldo
    FROM ${DbName}.kretrans WHERE no_rekening = p_rek AND FLOOR(my_kode_trans / 100) = 7 LOCK IN SHARE MODE;
  IF v_saldo <= 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Saldo AYDA Nomor Rekening tersebut sudah habis...!';
  END IF;
  IF v_saldo <> p_pokok THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Saldo AYDA Nomor Rekening tersebut sudah berubah...!';
  END IF;
END$$

DELIMITER ;

DELIMITER $$

-- The guard of a terminal state's reversal from its master ('WO' write-off,
-- 'AYDA' foreclosure, 'HT' claim cancellation), the first statement of the
-- reversal's script: it locks the loan row, so that a reversal and a
-- posting on the loan take turns, and checks under the lock that the loan
-- is still in the state and that nothing was built on it since: no
-- recovery or cancellation (900 rows, but those cancelled) under a
-- write-off or a foreclosure,
-- and no sale of a foreclosed asset (its rows would be left behind,
-- counting against a foreclosed balance that no longer exists). Leaves the
-- id of the posting row to take back in @kre_batal_id (NULL when there is
-- none; the deletes then match nothing).
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciBatalTerminal(p_rek VARCHAR(25), p_status VARCHAR(10))
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_debius, v_ayda, v_hapus_tagih VARCHAR(5);
  DECLARE v_alasan VARCHAR(200);
  SELECT COUNT(*), MAX(debius), MAX(ayda), MAX(hapus_tagih) INTO v_found, v_debius, v_ayda, v_hapus_tagih
    FROM ${DbName}.kredit WHERE no_rekening = p_rek FOR UPDATE;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('No Rekening ', p_rek, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF p_status = 'WO' AND v_debius <> '1' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Rekening tersebut belum di write off...!';
  END IF;
  IF p_status = 'AYDA' AND v_ayda <> '1' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Rekening tersebut tidak dalam status AYDA...!';
  END IF;
  IF p_status = 'HT' AND v_hapus_tagih <> '1' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Rekening tersebut tidak dalam status Hapus Tagih...!';
  END IF;
  -- A recovery cancelled since (its mark in audit_trans, its mirror beside
  -- it) no longer stands in the way.
  IF p_status IN ('WO', 'AYDA')
     AND EXISTS (SELECT 1 FROM ${DbName}.kretrans t WHERE t.no_rekening = p_rek AND t.my_kode_trans = '900'
                    AND IFNULL(t.modul_id_source, '') <> 'KRE'
                    AND NOT EXISTS (SELECT 1 FROM ${DbName}.audit_trans a
                                     WHERE a.modul_id_source = 'KRE' AND a.trans_id = CAST(t.kretrans_id AS CHAR))
                  LOCK IN SHARE MODE) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Data sudah dipakai oleh system (`${DbName}`.`kretrans`), tidak dapat dihapus...!';
  END IF;
  IF p_status = 'AYDA'
     AND EXISTS (SELECT 1 FROM ${DbName}.kretrans WHERE no_rekening = p_rek AND my_kode_trans = '700'
                    AND kode_trans IN ('700', '710', '711') LOCK IN SHARE MODE) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Agunan AYDA Nomor Rekening tersebut sudah dijual, tidak dapat dihapus...!';
  END IF;
  SET @kre_batal_id = (SELECT MAX(kretrans_id) FROM ${DbName}.kretrans
                        WHERE no_rekening = p_rek
                          AND my_kode_trans = CASE p_status WHEN 'HT' THEN '900' ELSE '300' END
                          AND kode_trans = CASE p_status WHEN 'WO' THEN '340' WHEN 'AYDA' THEN '385' ELSE '930' END);
END$$

DELIMITER ;
