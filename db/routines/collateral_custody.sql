-- The movements of a custody package (lending, return, release, due date,
-- delete and cancel) and its verification each run as one script in one
-- transaction that begins with the lock of its header: the lock checks
-- again what the user saw when he started, so that two workstations moving
-- one package never both move it, and a release never hands over documents
-- that a loan still needs.

DELIMITER $$

-- Whether a loan still owes money on a date, the way a title deed's
-- release asks it: principal outstanding, written off (8xx less 9xx) or
-- taken over as a foreclosed asset (KreGetSaldoAyda). A loan that is
-- verified but not yet disbursed owes nothing and does not hold the deed.
CREATE OR REPLACE FUNCTION ${DbName}.KreMasihBerutang(p_rek VARCHAR(25), p_tgl DATE) RETURNS TINYINT
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.KreGetSaldoAkhir(p_rek, p_tgl) > 0 OR ${DbName}.KreGetSaldoDebius(p_rek, p_tgl) > 0
       OR ${DbName}.KreGetSaldoAyda(p_rek, p_tgl, 'P') > 0$$

CREATE OR REPLACE PROCEDURE ${DbName}.sp_aset_dokumen_gerak_kunci(
  p_id INT, p_status VARCHAR(10), p_nomor VARCHAR(30), p_gerak VARCHAR(10), p_kantor VARCHAR(10), p_tgl DATE,
  p_otorisasi TINYINT, p_manual TINYINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_ada INT DEFAULT 0;
  DECLARE v_status VARCHAR(10);
  DECLARE v_nomor VARCHAR(30);
  DECLARE v_no_reff VARCHAR(30);
  DECLARE v_verifikasi VARCHAR(1);
  DECLARE v_rekening VARCHAR(25);
  DECLARE v_jumlah INT DEFAULT 0;
  DECLARE v_pesan VARCHAR(160);
  SELECT COUNT(*), MAX(TRIM(`status`)), MAX(nomor), MAX(no_reff), MAX(IFNULL(TRIM(verifikasi), '')), MAX(IFNULL(no_rekening, ''))
    INTO v_ada, v_status, v_nomor, v_no_reff, v_verifikasi, v_rekening
    FROM ${DbName}.jaminan_header WHERE id = p_id FOR UPDATE;
  IF v_ada = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Data tersebut sudah dihapus !';
  END IF;
  IF NOT (v_status <=> TRIM(p_status)) OR NOT (v_nomor <=> p_nomor) THEN
    SET v_pesan = CONCAT('Maaf, Data tersebut sudah berubah (', IFNULL(v_status, ''), ' ', IFNULL(v_nomor, ''), ') !');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_pesan;
  END IF;
  IF p_gerak IN ('PINJAM', 'KEMBALI', 'KELUAR', 'DUEDATE') AND v_verifikasi = '0' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, data belum di verifikasi !';
  END IF;
  IF p_gerak IN ('PINJAM', 'KEMBALI', 'KELUAR') THEN
    SELECT COUNT(*) INTO v_jumlah FROM ${DbName}.jaminan_dokument
     WHERE no_reff = v_no_reff AND kode_kantor_lokasi_jaminan <> p_kantor;
    IF v_jumlah > 0 THEN
      SET v_pesan = CONCAT('Beberapa jaminan masih berada di lokasi lain...!,data tidak dapat ',
                           CASE p_gerak WHEN 'PINJAM' THEN 'dipinjamkan' WHEN 'KEMBALI' THEN 'anda kembalikan'
                                ELSE 'dikeluarkan' END, ' !');
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_pesan;
    END IF;
  END IF;
  IF p_gerak IN ('PINJAM', 'KELUAR') AND EXISTS (SELECT 1 FROM ${DbName}.jaminan_pemindahan_detail l
                                                  JOIN ${DbName}.jaminan_pemindahan p ON p.nomor = l.nomor
                                                 WHERE l.no_reff = v_no_reff AND IFNULL(p.verifikasi, '0') <> '1') THEN
    -- A move registered and not yet verified: its verification would
    -- relocate documents that have left the vault.
    SET v_pesan = CONCAT('Maaf, jaminan masih dalam pemindahan lokasi yang belum diverifikasi, data tidak dapat ',
                         IF(p_gerak = 'PINJAM', 'dipinjamkan', 'dikeluarkan'), ' !');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_pesan;
  END IF;
  IF p_gerak = 'PINJAM' AND EXISTS (SELECT 1 FROM ${DbName}.jaminan_header WHERE id = p_id AND TRIM(jenis_jaminan) = 'EMAS') THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Data yang dipilih tidak dapat dipinjamkan !';
  END IF;
  IF p_gerak = 'KEMBALI' AND NOT EXISTS (SELECT 1 FROM ${DbName}.jaminan_history
                                          WHERE no_reff = v_no_reff AND `status` = 'MASUK') THEN
    -- Without its entry snapshot the header would be restored from nothing.
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, History MASUK Asset tersebut tidak ada, data tidak dapat dikembalikan !';
  END IF;
  IF p_gerak = 'KELUAR' THEN
    -- The package's own loan, then every loan naming one of its collateral
    -- records in a slot: principal outstanding, written off or foreclosed.
    IF v_rekening <> '' AND ${DbName}.KreMasihBerutang(v_rekening, p_tgl) THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Data masih Go Live, tidak dapat dikeluarkan...!';
    END IF;
    -- The loans naming the package's records are found first and the
    -- balances read for them alone: written into the join's condition, the
    -- server read the balance of every loan of the bank before the join.
    BEGIN
      DECLARE v_calon VARCHAR(25);
      DECLARE v_habis INT DEFAULT 0;
      DECLARE c_calon CURSOR FOR
        SELECT DISTINCT k.no_rekening FROM ${DbName}.kredit k JOIN ${DbName}.jaminan_dokument d
            ON d.no_reff = v_no_reff AND IFNULL(d.agunan_id, '') <> ''
           AND d.agunan_id IN (k.agunan_id1, k.agunan_id2, k.agunan_id3, k.agunan_id4, k.agunan_id5);
      DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_habis = 1;
      OPEN c_calon;
      calon: LOOP
        -- Set again before each fetch: only the fetch's end of rows ends
        -- the loop, not a read of the balances that found nothing.
        SET v_habis = 0;
        FETCH c_calon INTO v_calon;
        IF v_habis = 1 THEN
          LEAVE calon;
        END IF;
        IF ${DbName}.KreMasihBerutang(v_calon, p_tgl) THEN
          CLOSE c_calon;
          SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Data tersebut masih Go Live, tidak dapat dikeluarkan...!';
        END IF;
      END LOOP;
      CLOSE c_calon;
    END;
  END IF;
  IF p_gerak IN ('HAPUS', 'BATAL') AND p_otorisasi = 0 THEN
    -- A reason for an authorisation that arose after the question.
    IF EXISTS (SELECT 1 FROM ${DbName}.flg_cetak WHERE nomor = v_nomor
                  AND setting = CASE WHEN v_status IN ('MASUK', 'WAITING') THEN 'ASSET_IN' WHEN v_status = 'KELUAR' THEN 'ASSET_OUT'
                                     ELSE 'ASSET_TEMP_OUT' END) THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Data sudah di cetak, dan tidak dapat dihapus !';
    END IF;
    IF p_manual = 1 AND v_status = 'MASUK'
       AND EXISTS (SELECT 1 FROM ${DbName}.jaminan_dokument WHERE no_reff = v_no_reff AND verifikasi = '1') THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Data sudah di verifikasi, dan tidak dapat dihapus !';
    END IF;
  END IF;
END$$

-- The verification of a package: its header locked, and refused to the
-- user who registered it or corrected it last (a second person checks).
CREATE OR REPLACE PROCEDURE ${DbName}.sp_aset_dokumen_verifikasi_kunci(p_id INT, p_user VARCHAR(50))
MODIFIES SQL DATA
BEGIN
  DECLARE v_ada INT DEFAULT 0;
  DECLARE v_register VARCHAR(50);
  DECLARE v_koreksi VARCHAR(50);
  SELECT COUNT(*), MAX(IFNULL(user_register, '')), MAX(IFNULL(user_koreksi, ''))
    INTO v_ada, v_register, v_koreksi
    FROM ${DbName}.jaminan_header WHERE id = p_id FOR UPDATE;
  IF v_ada = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Data tersebut sudah dihapus !';
  END IF;
  IF TRIM(p_user) <> '' AND (TRIM(p_user) = TRIM(v_register) OR TRIM(p_user) = TRIM(v_koreksi)) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Data yang anda entry atau koreksi sendiri tidak dapat anda verifikasi !';
  END IF;
END$$

DELIMITER ;

DELIMITER $$

-- The first statement of a move's correction, deletion or verification:
-- the move locked and refused when it is gone or already verified; its
-- verification refused to the user who registered it.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_pindah_jaminan_kunci(p_nomor VARCHAR(10), p_aksi VARCHAR(10), p_user_id INT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_ada INT DEFAULT 0;
  DECLARE v_verifikasi CHAR(1);
  DECLARE v_user INT;
  SELECT COUNT(*), MAX(verifikasi), MAX(user_id) INTO v_ada, v_verifikasi, v_user
    FROM ${DbName}.jaminan_pemindahan WHERE nomor = p_nomor FOR UPDATE;
  IF v_ada = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Data tersebut sudah dihapus !';
  END IF;
  IF v_verifikasi = '1' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Data sudah di Verifikasi, tidak dapat di Koreksi !';
  END IF;
  IF p_aksi = 'VERIFIKASI' AND v_user = p_user_id THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Pemindahan yang anda entry sendiri tidak dapat anda verifikasi !';
  END IF;
END$$

-- The customer's name of an account of a kind ("KRE": a loan); NULL for
-- an account or kind it does not know.
CREATE OR REPLACE FUNCTION ${DbName}.get_nama_nasabah(p_jenis VARCHAR(10), p_rekening VARCHAR(25)) RETURNS VARCHAR(150)
NOT DETERMINISTIC READS SQL DATA
RETURN CASE WHEN p_jenis = 'KRE' THEN
         (SELECT n.nama_nasabah FROM ${DbName}.kredit k JOIN ${DbName}.nasabah n ON n.nasabah_id = k.nasabah_id
           WHERE k.no_rekening = p_rekening LIMIT 1)
       END$$

DELIMITER ;

DELIMITER $$

-- The next number of a named counter (the letters' numbers): flag 0 tells
-- it without using it (1 for a counter not started), flag 1 uses it. The
-- row's lock holds a second caller until the first one's statement ends,
-- so two letters printed at once get two numbers.
CREATE OR REPLACE FUNCTION ${DbName}.get_next_counter(p_key VARCHAR(100), p_flag INT) RETURNS BIGINT
NOT DETERMINISTIC MODIFIES SQL DATA
BEGIN
  DECLARE v_nomor BIGINT DEFAULT 0;
  IF p_flag = 1 THEN
    INSERT INTO ${DbName}.counter (setting, nomor) VALUES (p_key, 1) ON DUPLICATE KEY UPDATE nomor = nomor + 1;
    SELECT nomor INTO v_nomor FROM ${DbName}.counter WHERE setting = p_key;
  ELSE
    SELECT COALESCE(MAX(nomor), 0) + 1 INTO v_nomor FROM ${DbName}.counter WHERE setting = p_key;
  END IF;
  RETURN v_nomor;
END$$

DELIMITER ;
