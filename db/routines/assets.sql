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

-- The office an asset's cost centre stands for: the head office "HO" is
-- the bank's head office (the office whose sandi_cabang is "001", as the
-- other postings find it; a code "00" of its own would be an office that
-- does not exist, whose ledger no run reads); any other cost centre is the
-- office of that code.
CREATE OR REPLACE FUNCTION ${DbName}.get_kantor_inv(p_cost_center VARCHAR(10)) RETURNS VARCHAR(10)
NOT DETERMINISTIC READS SQL DATA
RETURN IF(TRIM(p_cost_center) = 'HO',
          COALESCE((SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE sandi_cabang = '001' ORDER BY kode_kantor LIMIT 1), 'HO'),
          TRIM(p_cost_center))$$

-- The office that held an asset on a date: the office the first transfer
-- after the date moved it from (a transfer out 305 names it in its own
-- office, a transfer in 105 booked on its own as its counterpart), or the
-- asset's office when it has not moved since.
CREATE OR REPLACE FUNCTION ${DbName}.INVGetKantor(p_inventaris_id VARCHAR(20), p_tgl DATE) RETURNS VARCHAR(10)
NOT DETERMINISTIC READS SQL DATA
RETURN COALESCE((SELECT IF(t.kode_trans = '305', t.kode_kantor, ${DbName}.get_kantor_inv(t.kode_kantor_tujuan))
                   FROM ${DbName}.invtrans t
                  WHERE t.inventaris_id = p_inventaris_id AND t.tgl_trans > p_tgl
                    AND (t.kode_trans = '305' OR (t.kode_trans = '105' AND t.modul_id_source = ''))
                  ORDER BY t.tgl_trans, t.invtrans_id LIMIT 1),
                (SELECT kode_kantor FROM ${DbName}.inventaris WHERE inventaris_id = p_inventaris_id))$$

-- The journal of one asset transaction (module "INV", journal code "INV"),
-- on the amount of the row, in the booking office unless said otherwise:
--   103  D cost                       K the user's teller cash
--   104  D cost                       K the row's GL account (kode_perk_ob)
--   105  D cost                       K cost in the office it came from
--   303  D the user's teller cash     K cost
--   304  D the row's GL account       K cost
--   305  D cost at the destination    K cost
--   309  D loss (kode_perk_kerugian_inv) K cost
-- "cost" is kode_perk_perolehan of the asset's integration definition. The
-- ledger writer balances each branch on its inter-office account when a
-- transfer crosses branches. The 105 row written at the destination of a
-- transfer out is journaled with its 305 and has no journal of its own; a
-- row of amount 0 has none either (one posted before is removed). The row
-- is locked first and the writer rewrites an earlier journal of the row in
-- place, so posting a row twice, or from two sessions at once, leaves one
-- journal.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_inv(p_modul VARCHAR(10), p_id BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_found BIGINT;
  DECLARE v_tgl DATE;
  DECLARE v_asset VARCHAR(20);
  DECLARE v_kode VARCHAR(3);
  DECLARE v_pokok DECIMAL(20,2);
  DECLARE v_uraian VARCHAR(255);
  DECLARE v_kantor, v_tujuan VARCHAR(10);
  DECLARE v_ob, v_cost, v_loss, v_cash VARCHAR(30);
  DECLARE v_user VARCHAR(20);
  DECLARE v_bukti VARCHAR(50);
  DECLARE v_sumber VARCHAR(3);
  DECLARE v_alasan VARCHAR(200);
  DECLARE v_own_transaction INT DEFAULT 0;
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
  SELECT t.invtrans_id, t.tgl_trans, t.inventaris_id, t.kode_trans, t.pokok,
         LEFT(IF(TRIM(t.keterangan) = '', CONCAT('Transaksi Inventaris ', t.inventaris_id), t.keterangan), 255),
         t.kode_kantor, t.kode_kantor_tujuan, TRIM(t.kode_perk_ob), CAST(t.userid AS CHAR), t.kuitansi, t.modul_id_source
    INTO v_found, v_tgl, v_asset, v_kode, v_pokok, v_uraian, v_kantor, v_tujuan, v_ob, v_user, v_bukti, v_sumber
    FROM ${DbName}.invtrans t WHERE t.invtrans_id = p_id FOR UPDATE;
  IF v_found IS NULL THEN
    SET v_alasan = CONCAT('Transaksi inventaris ', p_id, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF v_pokok = 0 OR (v_kode = '105' AND v_sumber = 'INV') THEN
    DELETE FROM ${DbName}.transaksi_master WHERE modul_id_source = p_modul AND trans_id_source = p_id;
  ELSE
    SELECT TRIM(k.kode_perk_perolehan), TRIM(k.kode_perk_kerugian_inv) INTO v_cost, v_loss
      FROM ${DbName}.inventaris i JOIN ${DbName}.inv_kode_integrasi k ON k.kode_integrasi = i.kode_integrasi
     WHERE i.inventaris_id = v_asset;
    SET v_cash = (SELECT TRIM(kode_perk_kas) FROM ${DbName}.`user` WHERE user_id = v_user);
    SET v_tujuan = ${DbName}.get_kantor_inv(v_tujuan);
    CALL ${DbName}.sp_posting_jurnal_mulai();
    INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
    SELECT l.kode_perk, l.debet, l.kredit, v_uraian, l.kantor FROM (
      SELECT 1 AS urut,
             CASE v_kode WHEN '303' THEN v_cash WHEN '304' THEN v_ob WHEN '309' THEN v_loss ELSE v_cost END AS kode_perk,
             v_pokok AS debet, 0 AS kredit, IF(v_kode = '305', v_tujuan, v_kantor) AS kantor
      UNION ALL
      SELECT 2, CASE v_kode WHEN '103' THEN v_cash WHEN '104' THEN v_ob ELSE v_cost END, 0, v_pokok,
             IF(v_kode = '105', v_tujuan, v_kantor)) l
     ORDER BY l.urut;
    IF EXISTS (SELECT 1 FROM tmp_posting_jurnal WHERE kode_perk IS NULL OR kode_perk = '') THEN
      SET v_alasan = CONCAT('Kode perkiraan jurnal inventaris ', p_id, ' masih kosong...!');
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
    END IF;
    CALL ${DbName}.sp_posting_jurnal_tulis(p_modul, p_id, 'INV', IF(TRIM(v_bukti) = '', CONCAT('INV-', p_id), v_bukti),
                                           v_tgl, v_uraian, v_user, v_kantor, @zentara_posting_inv_id);
  END IF;
  IF v_own_transaction = 1 THEN
    COMMIT;
  END IF;
END$$

-- The save of one asset transaction, in the caller's transaction: the
-- asset's row locked and what the screen checked read again under the
-- lock (registered, verified, active; an acquisition only on an asset
-- without a family-100 row; a sale, transfer out or write-off not below a
-- book value of 0, and booked by the office that holds the asset; a
-- transfer in only from the office that holds it: the journal takes the
-- cost out of that office), so that two users booking one asset at once, or a
-- depreciation run meanwhile, cannot sell or write it off twice; the row
-- (and the 105 at the destination of a transfer out, with an id of its
-- own) with ids taken here; the asset's office, cost centre, status or
-- percentage as the code says; the journal job, and with automatic
-- verification (p_verifikasi "1") the journal itself, so that a failing
-- posting rolls the save back; the recomputed balances. The first row's id
-- is left in @zentara_inv_trans_id.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_inv_transaksi_simpan(
  p_inventaris_id VARCHAR(20), p_kode VARCHAR(3), p_tgl DATE, p_kuitansi VARCHAR(20), p_userid INT,
  p_verifikasi CHAR(1), p_pokok DECIMAL(20,2), p_keterangan VARCHAR(250), p_otorisasi INT, p_tujuan VARCHAR(4),
  p_kantor VARCHAR(5), p_ip_add VARCHAR(35), p_perk_ob VARCHAR(20), p_jam TIME, p_cost_center VARCHAR(4),
  p_persen DECIMAL(9,4))
MODIFIES SQL DATA
BEGIN
  DECLARE v_found VARCHAR(20);
  DECLARE v_verifikasi, v_status CHAR(1);
  DECLARE v_kantor_aset VARCHAR(10);
  DECLARE v_id, v_id2 BIGINT;
  DECLARE v_alasan VARCHAR(200);
  DECLARE v_family SMALLINT DEFAULT CAST(LEFT(p_kode, 1) AS UNSIGNED) * 100;

  SELECT inventaris_id, verifikasi, `status`, ${DbName}.get_kantor_inv(kode_kantor)
    INTO v_found, v_verifikasi, v_status, v_kantor_aset
    FROM ${DbName}.inventaris WHERE inventaris_id = p_inventaris_id FOR UPDATE;
  IF v_found IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No Inventaris tersebut tidak ada';
  END IF;
  IF v_verifikasi <> '1' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Inventaris tersebut belum di verifikasi...!';
  END IF;
  IF v_status <> '1' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Inventaris tersebut sudah tidak aktif...!';
  END IF;
  IF p_kode IN ('103', '104')
     AND EXISTS (SELECT 1 FROM ${DbName}.invtrans WHERE inventaris_id = p_inventaris_id AND my_kode_trans = 100) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Data sudah ditransaksikan, tidak dapat ditransaksikan lagi...!';
  END IF;
  IF p_kode IN ('303', '305', '309')
     AND ${DbName}.INVGetSaldoAkhir(p_inventaris_id, '9999-12-31') - p_pokok < 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Jumlah saldo setelah transaksi harus nol...!';
  END IF;
  IF v_family = 300 AND ${DbName}.get_kantor_inv(p_kantor) <> v_kantor_aset THEN
    SET v_alasan = CONCAT('Maaf, Inventaris tersebut tercatat di kantor ', v_kantor_aset,
                          ', transaksi harus dilakukan oleh kantor tersebut...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF p_kode = '105' AND ${DbName}.get_kantor_inv(p_tujuan) <> v_kantor_aset THEN
    SET v_alasan = CONCAT('Maaf, Inventaris tersebut tercatat di kantor ', v_kantor_aset,
                          ', Cost Center Asal harus kantor tersebut...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;

  SET v_id = ${DbName}.get_auto_next_id('${DbName}', 'invtrans');
  INSERT INTO ${DbName}.invtrans (invtrans_id, tgl_trans, inventaris_id, kode_trans, my_kode_trans, kuitansi, userid,
                                  verifikasi, pokok, keterangan, otorisasi, kode_kantor_tujuan, kode_kantor, ip_add,
                                  kode_perk_ob, jam)
  VALUES (v_id, p_tgl, p_inventaris_id, p_kode, v_family, p_kuitansi, p_userid, p_verifikasi, p_pokok, p_keterangan,
          p_otorisasi, IF(p_kode IN ('105', '305'), p_tujuan, ''), p_kantor, p_ip_add, p_perk_ob, p_jam);
  IF p_kode = '305' THEN
    SET v_id2 = ${DbName}.get_auto_next_id('${DbName}', 'invtrans');
    INSERT INTO ${DbName}.invtrans (invtrans_id, tgl_trans, inventaris_id, kode_trans, my_kode_trans, kuitansi, userid,
                                    verifikasi, pokok, keterangan, otorisasi, kode_kantor_tujuan, kode_kantor, ip_add,
                                    kode_perk_ob, jam, modul_id_source, trans_id_source)
    VALUES (v_id2, p_tgl, p_inventaris_id, '105', 100, p_kuitansi, p_userid, p_verifikasi, p_pokok, p_keterangan,
            p_otorisasi, p_kantor, p_tujuan, p_ip_add, p_perk_ob, p_jam, 'INV', v_id);
  END IF;
  IF p_verifikasi = '1' THEN
    INSERT INTO ${DbName}.sys_jobtodo SET `modul` = 'INV',
      `job_todo` = CONCAT('CALL ${DbName}.sp_posting_jurnal_inv("INV", ', v_id, ')'), `created` = NOW();
    CALL ${DbName}.sp_posting_jurnal_inv('INV', v_id);
  END IF;
  IF p_kode = '105' THEN
    UPDATE ${DbName}.inventaris SET kode_kantor = ${DbName}.get_kantor_inv(p_kantor) WHERE inventaris_id = p_inventaris_id;
  ELSEIF p_kode = '304' THEN
    UPDATE ${DbName}.inventaris
       SET kode_kantor = p_kantor, cost_center = IF(TRIM(p_cost_center) = '', cost_center, p_cost_center)
     WHERE inventaris_id = p_inventaris_id;
  ELSEIF p_kode = '305' THEN
    UPDATE ${DbName}.inventaris SET kode_kantor = ${DbName}.get_kantor_inv(p_tujuan), cost_center = p_tujuan
     WHERE inventaris_id = p_inventaris_id;
  END IF;
  IF p_kode IN ('304', '309') THEN
    UPDATE ${DbName}.inventaris SET `status` = '2' WHERE inventaris_id = p_inventaris_id;
  END IF;
  IF p_kode IN ('103', '104') AND p_persen IS NOT NULL THEN
    UPDATE ${DbName}.inventaris SET persen_penyusutan = p_persen WHERE inventaris_id = p_inventaris_id;
  END IF;
  CALL ${DbName}.sp_INVSetSaldoAkhir(p_inventaris_id);
  SET @zentara_inv_trans_id = v_id;
END$$

-- The delete of one asset transaction from the browser, in the caller's
-- transaction, with the asset's row locked (the caller locks it first, and
-- the ledger accounts of the journal after it): the row, its journal and
-- the rows derived from it, the asset back in use when the row was what
-- took it off the books (304, 309), its balances recomputed. A transfer
-- out (305) is undone whole: its transfer in (105) at the destination goes
-- with it and the asset returns to the office and cost centre that booked
-- the transfer (the journal that moved the cost goes, so the register must
-- not keep the move). It is refused once anything has been booked on the
-- asset after it (a depreciation at the destination, a later move): those
-- rows belong to the destination and are cancelled first. Rows of other
-- modules (the monthly run's) are refused: they are cancelled where they
-- were booked. A row already gone (deleted meanwhile by another user) is
-- refused too, so that nothing is counted twice.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_inv_hapus_transaksi(p_id BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_asset VARCHAR(20);
  DECLARE v_kode VARCHAR(3);
  DECLARE v_sumber VARCHAR(3);
  DECLARE v_kantor VARCHAR(10);
  DECLARE v_alasan VARCHAR(200);
  SELECT inventaris_id, kode_trans, modul_id_source, TRIM(kode_kantor) INTO v_asset, v_kode, v_sumber, v_kantor
    FROM ${DbName}.invtrans WHERE invtrans_id = p_id FOR UPDATE;
  IF v_asset IS NULL THEN
    SET v_alasan = CONCAT('Transaksi inventaris ', p_id, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF TRIM(v_sumber) <> '' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, transaksi ini berasal dari modul lain !';
  END IF;
  IF v_kode = '305' AND EXISTS (SELECT 1 FROM ${DbName}.invtrans WHERE inventaris_id = v_asset AND invtrans_id > p_id
                                   AND NOT (modul_id_source = 'INV' AND trans_id_source = p_id)) THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'Maaf, Inventaris sudah ada transaksi setelah pemindahan ini, hapus transaksi tersebut terlebih dahulu...!';
  END IF;
  DELETE FROM ${DbName}.invtrans WHERE invtrans_id = p_id;
  DELETE FROM ${DbName}.transaksi_master WHERE modul_id_source = 'INV' AND trans_id_source = CAST(p_id AS CHAR);
  DELETE FROM ${DbName}.invtrans WHERE modul_id_source = 'INV' AND trans_id_source = p_id;
  IF v_kode IN ('304', '309') THEN
    UPDATE ${DbName}.inventaris SET `status` = '1' WHERE inventaris_id = v_asset;
  ELSEIF v_kode = '305' THEN
    UPDATE ${DbName}.inventaris SET kode_kantor = ${DbName}.get_kantor_inv(v_kantor), cost_center = v_kantor
     WHERE inventaris_id = v_asset;
  END IF;
  CALL ${DbName}.sp_INVSetSaldoAkhir(v_asset);
END$$

DELIMITER ;
