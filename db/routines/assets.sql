-- Server routines of the fixed-asset register: the book value on a date,
-- the recomputation of an asset's stored balances, the checks a register
-- save makes again under the asset's row lock, and the migration pair.

DELIMITER $$

-- An asset's book value on a date: family 1 adds, families 2 and 3
-- subtract; the transfer codes 105 and 305 move the asset between offices
-- and count in no value.
CREATE OR REPLACE FUNCTION ${DbName}.INVGetSaldoAkhir(p_inventaris_id VARCHAR(20), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(CASE FLOOR(t.my_kode_trans / 100) WHEN 1 THEN t.pokok WHEN 2 THEN -t.pokok
                                 WHEN 3 THEN -t.pokok ELSE 0 END), 0)
          FROM ${DbName}.invtrans t
         WHERE t.inventaris_id = p_inventaris_id AND t.tgl_trans <= p_tgl AND t.kode_trans NOT IN ('105', '305'))$$

-- n / d rounded to whole rupiah, halves to the even neighbour, worked in
-- whole cents so that no decimal quotient is rounded twice. 0 for d <= 0.
CREATE OR REPLACE FUNCTION ${DbName}.INVBagiGenap(p_n DECIMAL(20,2), p_d INT) RETURNS DECIMAL(20,2)
DETERMINISTIC NO SQL
BEGIN
  DECLARE v_cents BIGINT DEFAULT ABS(p_n) * 100;
  DECLARE v_den BIGINT DEFAULT p_d * 100;
  DECLARE v_q BIGINT;
  DECLARE v_r BIGINT;
  IF p_d <= 0 THEN
    RETURN 0;
  END IF;
  SET v_q = v_cents DIV v_den;
  SET v_r = v_cents MOD v_den;
  IF 2 * v_r > v_den OR (2 * v_r = v_den AND v_q MOD 2 = 1) THEN
    SET v_q = v_q + 1;
  END IF;
  RETURN IF(p_n < 0, -v_q, v_q);
END$$

-- An asset's stored balances brought in line with its rows, so running it
-- again changes nothing:
--   nilai_perolehan       the cost booked (family 1 without the transfer
--                         in, 105) once there is such a row; before that
--                         the cost the register was given
--   nilai_buku            INVGetSaldoAkhir over all rows; without rows the
--                         cost, as the register stores a new asset
--   akumulasi_penyusutan  the monthly charges (family 2) and the
--                         depreciation taken over at migration (109 in
--                         family 3); 0 without rows
--   penyusutan_per_bulan  cost / life, whole rupiah, halves to even, and
--   penyusutan_per_tahun  twelve of it, so that an asset whose cost comes
--                         from an acquisition row is depreciated by it.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_INVSetSaldoAkhir(p_inventaris_id VARCHAR(20))
MODIFIES SQL DATA
BEGIN
  DECLARE v_rows INT DEFAULT 0;
  DECLARE v_cost_rows INT DEFAULT 0;
  DECLARE v_cost DECIMAL(20,2) DEFAULT 0;
  DECLARE v_depreciation DECIMAL(20,2) DEFAULT 0;
  SELECT COUNT(*),
         COALESCE(SUM(t.my_kode_trans BETWEEN 100 AND 199 AND t.kode_trans <> '105'), 0),
         COALESCE(SUM(IF(t.my_kode_trans BETWEEN 100 AND 199 AND t.kode_trans <> '105', t.pokok, 0)), 0),
         COALESCE(SUM(IF(t.my_kode_trans BETWEEN 200 AND 299 OR (t.kode_trans = '109' AND t.my_kode_trans BETWEEN 300 AND 399),
                         t.pokok, 0)), 0)
    INTO v_rows, v_cost_rows, v_cost, v_depreciation
    FROM ${DbName}.invtrans t WHERE t.inventaris_id = p_inventaris_id;
  IF v_cost_rows = 0 THEN
    SELECT nilai_perolehan INTO v_cost FROM ${DbName}.inventaris WHERE inventaris_id = p_inventaris_id;
  END IF;
  UPDATE ${DbName}.inventaris i
     SET i.nilai_perolehan = v_cost,
         i.nilai_buku = IF(v_rows > 0, ${DbName}.INVGetSaldoAkhir(p_inventaris_id, '9999-12-31'), v_cost),
         i.akumulasi_penyusutan = v_depreciation,
         i.penyusutan_per_bulan = ${DbName}.INVBagiGenap(v_cost, i.usia_pemakaian),
         i.penyusutan_per_tahun = 12 * ${DbName}.INVBagiGenap(v_cost, i.usia_pemakaian)
   WHERE i.inventaris_id = p_inventaris_id;
END$$

-- The checks of a register save, made again inside its transaction with
-- the asset's row locked, so that nothing booked or verified between the
-- screen's checks and the save slips through (the screen's own checks ran
-- when the dialog opened). p_aksi:
--   KOREKSI     a correction: no transactions other than the business
--               date's migration rows while p_lock_live is "Y", no
--               depreciation up to the date, not verified under manual
--               verification (p_manual 1);
--   VERIFIKASI  the verification flag: a verified asset only under
--               automatic verification and free of the correction's
--               refusals; an unverified one never by the user who entered it;
--   HAPUS       a delete: not verified under manual verification, no row
--               of invtrans at all;
--   USER        a change of user and location: an active asset.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_inv_kunci_inventaris(p_inventaris_id VARCHAR(20), p_aksi VARCHAR(10), p_tgl DATE,
                                                              p_lock_live VARCHAR(5), p_manual TINYINT, p_userid INT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_id VARCHAR(20);
  DECLARE v_status CHAR(1);
  DECLARE v_verifikasi CHAR(1);
  DECLARE v_maker INT;
  DECLARE v_transactions INT;
  DECLARE v_depreciations INT;
  DECLARE v_rows INT;
  DECLARE v_message VARCHAR(200);
  SELECT inventaris_id, `status`, verifikasi, userid INTO v_id, v_status, v_verifikasi, v_maker
    FROM ${DbName}.inventaris WHERE inventaris_id = p_inventaris_id FOR UPDATE;
  IF v_id IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Inventaris tersebut tidak ada...!';
  END IF;
  SELECT COUNT(*), COALESCE(SUM(kode_trans <> '109' OR tgl_trans < p_tgl), 0),
         COALESCE(SUM(kode_trans = '200' AND tgl_trans <= p_tgl), 0)
    INTO v_rows, v_transactions, v_depreciations
    FROM ${DbName}.invtrans WHERE inventaris_id = p_inventaris_id;
  IF p_aksi = 'KOREKSI' THEN
    IF v_transactions > 0 AND p_lock_live = 'Y' THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Data sudah ada transaksi, dan tidak dapat dikoreksi...!';
    END IF;
    IF v_depreciations > 0 THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Data sudah ada transaksi amortisasi, dan tidak dapat dikoreksi...!';
    END IF;
    IF p_manual = 1 AND v_verifikasi = '1' THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Data sudah di Verifikasi, tidak dapat dikoreksi...!';
    END IF;
  ELSEIF p_aksi = 'VERIFIKASI' THEN
    IF v_verifikasi = '1' AND (p_manual = 1 OR (v_transactions > 0 AND p_lock_live = 'Y') OR v_depreciations > 0) THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Data sudah di Verifikasi, tidak dapat dikoreksi...!';
    END IF;
    IF v_verifikasi <> '1' AND v_maker <> 0 AND v_maker = p_userid THEN
      SIGNAL SQLSTATE '45000'
        SET MESSAGE_TEXT = 'Maaf, Data Inventaris yang anda input sendiri tidak dapat anda verifikasi...!';
    END IF;
  ELSEIF p_aksi = 'HAPUS' THEN
    IF p_manual = 1 AND v_verifikasi = '1' THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Data sudah di Verifikasi, tidak dapat di Hapus !';
    END IF;
    IF v_rows > 0 THEN
      SET v_message = CONCAT('Data sudah dipakai oleh system (', '${DbName}', '.`invtrans`), tidak dapat dihapus...!');
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_message;
    END IF;
  ELSEIF p_aksi = 'USER' THEN
    IF v_status <> '1' THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Status Inventaris tidak Aktif...!';
    END IF;
  END IF;
END$$

-- The migration pair of an asset taken over with a book value below its
-- cost (code 109: family 100 the cost, family 300 the depreciation taken
-- over, pointing to the first row). A pair dated up to the business date
-- is rewritten in place (its dates stay), also when a correction brings the
-- book value back to the cost (the depreciation row then carries 0);
-- otherwise a new pair is written when there is depreciation to take over,
-- its ids taken from get_auto_next_id one at a time. An asset with
-- movements of its own (any code but 109) keeps its rows as they are: the
-- pair would count its value twice.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_inv_migrasi_saldo(p_inventaris_id VARCHAR(20), p_tgl DATE, p_userid INT,
                                                           p_verifikasi CHAR(1), p_perolehan DECIMAL(20,2),
                                                           p_akumulasi DECIMAL(20,2), p_ket_perolehan VARCHAR(250),
                                                           p_ket_akumulasi VARCHAR(250), p_kode_kantor VARCHAR(5),
                                                           p_ip_add VARCHAR(35))
MODIFIES SQL DATA
migrasi: BEGIN
  DECLARE v_id1 BIGINT;
  DECLARE v_id2 BIGINT;
  DECLARE v_jam TIME DEFAULT CAST(${DbName}.get_jam() AS TIME);
  IF EXISTS (SELECT 1 FROM ${DbName}.invtrans WHERE inventaris_id = p_inventaris_id AND kode_trans <> '109') THEN
    LEAVE migrasi;
  END IF;
  IF EXISTS (SELECT 1 FROM ${DbName}.invtrans WHERE inventaris_id = p_inventaris_id AND kode_trans = '109'
                AND tgl_trans <= p_tgl) THEN
    SELECT MIN(invtrans_id) INTO v_id1 FROM ${DbName}.invtrans
     WHERE inventaris_id = p_inventaris_id AND kode_trans = '109' AND my_kode_trans = 100;
    UPDATE ${DbName}.invtrans
       SET userid = p_userid, verifikasi = p_verifikasi, pokok = p_perolehan, keterangan = p_ket_perolehan,
           kode_kantor = p_kode_kantor, ip_add = p_ip_add, jam = v_jam
     WHERE invtrans_id = v_id1;
    UPDATE ${DbName}.invtrans
       SET userid = p_userid, verifikasi = p_verifikasi, pokok = p_akumulasi, keterangan = p_ket_akumulasi,
           modul_id_source = 'INV', trans_id_source = COALESCE(v_id1, 0), kode_kantor = p_kode_kantor,
           ip_add = p_ip_add, jam = v_jam
     WHERE inventaris_id = p_inventaris_id AND kode_trans = '109' AND my_kode_trans = 300;
  ELSEIF p_akumulasi > 0 THEN
    SET v_id1 = ${DbName}.get_auto_next_id('${DbName}', 'invtrans');
    INSERT INTO ${DbName}.invtrans (invtrans_id, tgl_trans, inventaris_id, kode_trans, my_kode_trans, userid, verifikasi,
                                    pokok, keterangan, kode_kantor, ip_add, jam)
      VALUES (v_id1, p_tgl, p_inventaris_id, '109', 100, p_userid, p_verifikasi, p_perolehan, p_ket_perolehan,
              p_kode_kantor, p_ip_add, v_jam);
    SET v_id2 = ${DbName}.get_auto_next_id('${DbName}', 'invtrans');
    INSERT INTO ${DbName}.invtrans (invtrans_id, tgl_trans, inventaris_id, kode_trans, my_kode_trans, userid, verifikasi,
                                    pokok, keterangan, modul_id_source, trans_id_source, kode_kantor, ip_add, jam)
      VALUES (v_id2, p_tgl, p_inventaris_id, '109', 300, p_userid, p_verifikasi, p_akumulasi, p_ket_akumulasi, 'INV',
              v_id1, p_kode_kantor, p_ip_add, v_jam);
  END IF;
END$$

DELIMITER ;
