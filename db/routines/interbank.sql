-- The placements' server side: the principal balance from the rows, the
-- guard that locks a placement before its save writes anything, and the
-- receipt number taken inside the save.

DELIMITER $$

-- A placement's principal on a date: the kind's principal pocket ("10"
-- giro_pokok, "20" and "25" tab_pokok, "30" and "35" dep_pokok) over the
-- rows of family 100 less those of family 200; 0 for any other kind.
CREATE OR REPLACE FUNCTION ${DbName}.ABAGetSaldoAkhir(p_rek VARCHAR(30), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_jenis VARCHAR(2);
  SET v_jenis = (SELECT TRIM(jenis) FROM ${DbName}.aba WHERE no_rekening = p_rek);
  RETURN (SELECT COALESCE(SUM(CASE FLOOR(my_kode_trans / 100) WHEN 1 THEN 1 WHEN 2 THEN -1 ELSE 0 END
                               * CASE WHEN v_jenis = '10' THEN giro_pokok
                                      WHEN v_jenis IN ('20', '25') THEN tab_pokok
                                      WHEN v_jenis IN ('30', '35') THEN dep_pokok ELSE 0 END), 0)
            FROM ${DbName}.abatrans WHERE no_rekening = p_rek AND tgl_trans <= p_tgl);
END$$

-- The principal of a placement's rows, under the placement's lock (which
-- it takes): all of them when p_modul is NULL, else only those one save
-- wrote (its module and source row). The rows are read with a locking read,
-- so inside a save it counts what other saves committed before this one
-- took the placement's lock.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_ABAJumlahBaris(p_rek VARCHAR(30), p_modul VARCHAR(10), p_trans_id_source VARCHAR(50),
                                                      OUT p_jumlah DECIMAL(20,2))
MODIFIES SQL DATA
BEGIN
  DECLARE v_jenis VARCHAR(2);
  SELECT TRIM(jenis) INTO v_jenis FROM ${DbName}.aba WHERE no_rekening = p_rek FOR UPDATE;
  SELECT COALESCE(SUM(CASE FLOOR(my_kode_trans / 100) WHEN 1 THEN 1 WHEN 2 THEN -1 ELSE 0 END
                      * CASE WHEN v_jenis = '10' THEN giro_pokok
                             WHEN v_jenis IN ('20', '25') THEN tab_pokok
                             WHEN v_jenis IN ('30', '35') THEN dep_pokok ELSE 0 END), 0)
    INTO p_jumlah FROM ${DbName}.abatrans
   WHERE no_rekening = p_rek
     AND (p_modul IS NULL OR (modul_id_source = p_modul AND trans_id_source = p_trans_id_source))
    LOCK IN SHARE MODE;
END$$

-- The stored balance recomputed from the rows (status "1" with it).
CREATE OR REPLACE PROCEDURE ${DbName}.sp_ABASetSaldoAkhir(p_rek VARCHAR(30))
MODIFIES SQL DATA
BEGIN
  DECLARE v_saldo DECIMAL(20,2);
  CALL ${DbName}.sp_ABAJumlahBaris(p_rek, NULL, NULL, v_saldo);
  UPDATE ${DbName}.aba SET saldo_akhir_pokok = v_saldo, status = 1 WHERE no_rekening = p_rek;
END$$

-- The same balance moved by the rows one save has just written: the
-- stored balance is the sum of the rows before them, as every writer
-- leaves it, so it ends as sp_ABASetSaldoAkhir would leave it without
-- reading the placement's earlier rows again. A run that pays thousands of
-- loans from one placement, each in a save of its own, stays linear in its
-- loans.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_ABATambahSaldo(p_rek VARCHAR(30), p_modul VARCHAR(10), p_trans_id_source VARCHAR(50))
MODIFIES SQL DATA
BEGIN
  DECLARE v_tambah DECIMAL(20,2);
  CALL ${DbName}.sp_ABAJumlahBaris(p_rek, p_modul, p_trans_id_source, v_tambah);
  UPDATE ${DbName}.aba SET saldo_akhir_pokok = saldo_akhir_pokok + v_tambah, status = 1 WHERE no_rekening = p_rek;
END$$

-- The guard of a placement save, run before the save writes anything: it
-- locks the placement's row until the commit, so two tellers booking on one
-- placement run one after the other, and the second one sees the balance
-- the first one left (a locking read of the rows). Refuses a placement that
-- is missing, not verified or no longer active, and, when `p_keluar` leaves
-- it, a balance that would fall below zero.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_ABAKunciSaldo(p_rek VARCHAR(30), p_keluar DECIMAL(20,2))
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_verifikasi INT;
  DECLARE v_status INT;
  DECLARE v_jenis VARCHAR(2);
  DECLARE v_saldo DECIMAL(20,2);
  DECLARE v_alasan VARCHAR(255);
  SELECT COUNT(*), MAX(verifikasi), MAX(status), MAX(TRIM(jenis)) INTO v_found, v_verifikasi, v_status, v_jenis
    FROM ${DbName}.aba WHERE no_rekening = p_rek FOR UPDATE;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('No Rekening ', p_rek, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF v_verifikasi <> 1 THEN
    SET v_alasan = CONCAT('Nomor Rekening ', p_rek, ' belum di verifikasi...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF v_status IN (2, 3) THEN
    SET v_alasan = CONCAT('Nomor Rekening ', p_rek, ' sudah tidak aktif/ditutup...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF p_keluar > 0 THEN
    SELECT COALESCE(SUM(CASE FLOOR(my_kode_trans / 100) WHEN 1 THEN 1 WHEN 2 THEN -1 ELSE 0 END
                        * CASE WHEN v_jenis = '10' THEN giro_pokok
                               WHEN v_jenis IN ('20', '25') THEN tab_pokok
                               WHEN v_jenis IN ('30', '35') THEN dep_pokok ELSE 0 END), 0)
      INTO v_saldo FROM ${DbName}.abatrans WHERE no_rekening = p_rek LOCK IN SHARE MODE;
    IF v_saldo < p_keluar THEN
      SET v_alasan = CONCAT('Saldo : ', FORMAT(v_saldo, 2), '\r\n',
                            'Jumlah Saldo tidak cukup untuk melakukan transaksi, Transaksi tidak dapat dilanjutkan !');
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
    END IF;
  END IF;
END$$

-- The refusal of money taken out of a cash account at an office: NULL when
-- the account is no cash account (the teller or vault cash of some user) or
-- its balance at that office (every journal line of the office) covers
-- `p_keluar`; else the office's balance and the reason.
CREATE OR REPLACE FUNCTION ${DbName}.KasKantorTidakCukup(p_perk VARCHAR(30), p_kantor VARCHAR(10), p_keluar DECIMAL(20,2))
RETURNS VARCHAR(255)
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_saldo DECIMAL(22,2);
  IF p_keluar <= 0 OR NOT EXISTS (SELECT 1 FROM ${DbName}.`user`
                                   WHERE TRIM(kode_perk_kas) = TRIM(p_perk) OR TRIM(kode_perk_kas_utama) = TRIM(p_perk)) THEN
    RETURN NULL;
  END IF;
  SELECT COALESCE(SUM(IF(p.d_or_k = 'D', d.debet - d.kredit, d.kredit - d.debet)), 0) INTO v_saldo
    FROM ${DbName}.transaksi_detail d
    JOIN ${DbName}.transaksi_master m ON m.trans_id = d.master_id
    JOIN ${DbName}.perkiraan p ON p.kode_perk = d.kode_perk
   WHERE d.kode_perk = TRIM(p_perk) AND m.kode_kantor = p_kantor;
  IF v_saldo >= p_keluar THEN
    RETURN NULL;
  END IF;
  RETURN CONCAT('Saldo Kas ', TRIM(p_perk), ' Kantor ', p_kantor, ' : ', FORMAT(v_saldo, 2), '\r\n',
                'Saldo Kas tidak cukup, Transaksi tidak dapat dilanjutkan !');
END$$

-- Inside a save: locks the cash account's chart row until the commit, so
-- two saves taking money out of it run one after the other and the second
-- sees the journal the first one left, and refuses a credit that would take
-- the account's balance at the office below zero (KasKantorTidakCukup).
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KasKantorKeluar(p_perk VARCHAR(30), p_kantor VARCHAR(10), p_keluar DECIMAL(20,2))
MODIFIES SQL DATA
BEGIN
  DECLARE v_kunci INT;
  DECLARE v_alasan VARCHAR(255);
  SELECT COUNT(*) INTO v_kunci FROM ${DbName}.perkiraan WHERE kode_perk = TRIM(p_perk) FOR UPDATE;
  SET v_alasan = ${DbName}.KasKantorTidakCukup(p_perk, p_kantor, p_keluar);
  IF v_alasan IS NOT NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
END$$

-- The receipt number of a placement save from the expanded template's
-- fixed parts: one above both the highest running part stored among the
-- receipts of that shape (rows booked on the entry screen, numeric order)
-- and the last number this routine handed out for it. With `p_ambil` 1 the
-- number is taken: the shape's counter row stays locked until the save
-- commits, so a second save of the same shape waits and gets the next
-- number; with 0 it is only proposed. The running part is written with at
-- least `p_lebar` digits (a longer number is not cut).
CREATE OR REPLACE PROCEDURE ${DbName}.sp_ABAAmbilKuitansi(p_awal VARCHAR(50), p_akhir VARCHAR(50), p_lebar INT,
                                                          p_ambil TINYINT, OUT p_kuitansi VARCHAR(50))
MODIFIES SQL DATA
BEGIN
  DECLARE v_pola VARCHAR(200) DEFAULT CONCAT(p_awal, '[', p_lebar, ']', p_akhir);
  DECLARE v_terakhir BIGINT DEFAULT 0;
  DECLARE v_tersimpan BIGINT DEFAULT 0;
  DECLARE v_nomor BIGINT;
  IF p_ambil = 1 THEN
    INSERT INTO ${DbName}.sys_nomor_template (tabel, kolom, pola, nomor) VALUES ('abatrans', 'kuitansi', v_pola, 0)
      ON DUPLICATE KEY UPDATE nomor = nomor;
    SELECT nomor INTO v_terakhir FROM ${DbName}.sys_nomor_template
     WHERE tabel = 'abatrans' AND kolom = 'kuitansi' AND pola = v_pola FOR UPDATE;
  ELSE
    SET v_terakhir = IFNULL((SELECT nomor FROM ${DbName}.sys_nomor_template
                              WHERE tabel = 'abatrans' AND kolom = 'kuitansi' AND pola = v_pola), 0);
  END IF;
  SELECT IFNULL(MAX(CAST(r.bagian AS UNSIGNED)), 0) INTO v_tersimpan
    FROM (SELECT SUBSTRING(kuitansi, CHAR_LENGTH(p_awal) + 1,
                           CHAR_LENGTH(kuitansi) - CHAR_LENGTH(p_awal) - CHAR_LENGTH(p_akhir)) AS bagian
            FROM ${DbName}.abatrans
           WHERE modul_id_source = '' AND LEFT(kuitansi, CHAR_LENGTH(p_awal)) = p_awal
             AND RIGHT(kuitansi, CHAR_LENGTH(p_akhir)) = p_akhir
             AND CHAR_LENGTH(kuitansi) > CHAR_LENGTH(p_awal) + CHAR_LENGTH(p_akhir)) r
   WHERE r.bagian REGEXP '^[0-9]{1,18}$';
  SET v_nomor = GREATEST(v_terakhir, v_tersimpan) + 1;
  IF p_ambil = 1 THEN
    UPDATE ${DbName}.sys_nomor_template SET nomor = v_nomor
     WHERE tabel = 'abatrans' AND kolom = 'kuitansi' AND pola = v_pola;
  END IF;
  SET p_kuitansi = CONCAT(p_awal, LPAD(v_nomor, GREATEST(p_lebar, CHAR_LENGTH(v_nomor)), '0'), p_akhir);
END$$

DELIMITER ;
