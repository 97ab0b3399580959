-- The savings routines: the journal of one savings row and the balance
-- guard of the saves that take money out of an account.

DELIMITER $$

-- The journal of one savings row, from the GL integration row its account
-- names (tab_integrasi) and the teller's cash account (user.kode_perk_kas):
--   100 cash deposit        D cash                 K savings (+ K adm income: collection fee)
--   102 deposit via GL      D the row's GL account K savings (+ K adm income: collection fee)
--   200 cash withdrawal     D savings              K cash
--   202 withdrawal via GL   D savings              K the row's GL account
--   204 transfer            D savings              K the counter account's savings
--   208 closing fee ("09")  D savings              K closing-fee income
--   208 rounding ("10")     D savings              K KODE_PERK_SELISIH_PENUTUPAN_TABUNGAN, else adm income
--   101 interest            D interest expense     K savings
--   201 interest tax        D savings              K tax payable
--   205 monthly fee         D savings              K adm income
-- A row that belongs to another savings row (modul_id_source "TAB": a
-- transfer's counter row, a reversing row) has no journal of its own: its
-- money moves in the journal of the row it belongs to, or in the mirror
-- journal of its cancellation. Each line names the office whose books it
-- belongs to: the teller's for the cash, GL and income legs, the account's
-- for its savings legs. The writer (sp_posting_jurnal_tulis) refuses an
-- unbalanced journal and accounts that are not detail accounts, books the
-- legs of an account of another branch in that branch's own journal on the
-- inter-office accounts, and rewrites journals posted before in place.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_tab(p_modul VARCHAR(10), p_tabtrans_id BIGINT)
MODIFIES SQL DATA
posting: BEGIN
  DECLARE v_found, v_n INT DEFAULT 0;
  DECLARE v_rek, v_rek_vs, v_kode_perk_ob, v_kantor, v_kantor_rek, v_kantor_vs VARCHAR(30);
  DECLARE v_kode, v_sandi, v_modul VARCHAR(10);
  DECLARE v_kuitansi VARCHAR(50);
  DECLARE v_ket VARCHAR(255);
  DECLARE v_userid VARCHAR(20);
  DECLARE v_tgl DATE;
  DECLARE v_pokok, v_adm DECIMAL(20,2);
  DECLARE v_tabungan, v_tabungan_vs, v_kas, v_pend_adm, v_pend_tutup, v_biaya_bunga, v_pajak, v_selisih VARCHAR(30);
  DECLARE v_alasan VARCHAR(200);

  -- The row's account locked first, as the teller's saves and the
  -- collective routine lock it, so that no other posting of the row runs
  -- meanwhile. Both reads lock (the row itself only shared: nothing here
  -- changes it), so that the transaction's snapshot is taken only once the
  -- lock is granted: the writer's plain search for the row's journal then
  -- sees the journal of the posting this one waited for, and rewrites it
  -- in place instead of writing a second one.
  SELECT COUNT(*), MAX(no_rekening) INTO v_found, v_rek FROM ${DbName}.tabtrans WHERE tabtrans_id = p_tabtrans_id
    LOCK IN SHARE MODE;
  SELECT COUNT(*) INTO v_n FROM ${DbName}.tabung WHERE no_rekening = v_rek FOR UPDATE;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('Transaksi tabungan ', p_tabtrans_id, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT t.no_rekening, t.no_rekening_vs, t.kode_perk_ob, t.kode_kantor, t.kode_trans, t.sandi_trans,
         IFNULL(t.modul_id_source, ''), t.kuitansi, t.keterangan, t.userid, t.tgl_trans, t.pokok, t.adm,
         IFNULL(b.kode_kantor, t.kode_kantor), IFNULL(i.kode_perk_hutang_pokok, ''), IFNULL(i.kode_perk_pend_adm, ''),
         IFNULL(i.kode_perk_pend_penutupan, ''), IFNULL(i.kode_perk_biaya_bunga, ''), IFNULL(i.kode_perk_pajak_bunga, '')
    INTO v_rek, v_rek_vs, v_kode_perk_ob, v_kantor, v_kode, v_sandi, v_modul, v_kuitansi, v_ket, v_userid, v_tgl,
         v_pokok, v_adm, v_kantor_rek, v_tabungan, v_pend_adm, v_pend_tutup, v_biaya_bunga, v_pajak
    FROM ${DbName}.tabtrans t
    LEFT JOIN ${DbName}.tabung b ON b.no_rekening = t.no_rekening
    LEFT JOIN ${DbName}.tab_integrasi i ON i.kode_integrasi = b.kode_integrasi
   WHERE t.tabtrans_id = p_tabtrans_id;
  -- A row of the partner's virtual accounts ("VXR") has the legs of a
  -- savings row of its code, posted under its own module by
  -- sp_posting_aka_tab_vuda.
  -- A collective row ("TKL") is posted like a row of its own: by the job
  -- its run queued, or by sp_posting_jurnal_tab_kolektif for the rows no
  -- journal covers yet; either writes the one journal of the row.
  IF v_modul <> '' AND v_modul <> 'TKL' AND NOT (v_modul = 'VXR' AND p_modul = 'VXR') THEN
    LEAVE posting;
  END IF;
  SET v_kas = IFNULL((SELECT kode_perk_kas FROM ${DbName}.`user` WHERE user_id = v_userid LIMIT 1), '');

  CALL ${DbName}.sp_posting_jurnal_mulai();
  CASE v_kode
    WHEN '100' THEN
      INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
      VALUES (v_kas, v_pokok + v_adm, 0, v_ket, v_kantor), (v_tabungan, 0, v_pokok, v_ket, v_kantor_rek);
    WHEN '102' THEN
      INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
      VALUES (v_kode_perk_ob, v_pokok + v_adm, 0, v_ket, v_kantor), (v_tabungan, 0, v_pokok, v_ket, v_kantor_rek);
    WHEN '200' THEN
      INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
      VALUES (v_tabungan, v_pokok, 0, v_ket, v_kantor_rek), (v_kas, 0, v_pokok, v_ket, v_kantor);
    WHEN '202' THEN
      INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
      VALUES (v_tabungan, v_pokok, 0, v_ket, v_kantor_rek), (v_kode_perk_ob, 0, v_pokok, v_ket, v_kantor);
    WHEN '204' THEN
      SELECT IFNULL(b.kode_kantor, ''), IFNULL(i.kode_perk_hutang_pokok, '') INTO v_kantor_vs, v_tabungan_vs
        FROM ${DbName}.tabung b LEFT JOIN ${DbName}.tab_integrasi i ON i.kode_integrasi = b.kode_integrasi
       WHERE b.no_rekening = v_rek_vs;
      INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
      VALUES (v_tabungan, v_pokok, 0, v_ket, v_kantor_rek), (IFNULL(v_tabungan_vs, ''), 0, v_pokok, v_ket, IFNULL(v_kantor_vs, ''));
    WHEN '208' THEN
      IF v_sandi = '10' THEN
        SET v_selisih = IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter
                                 WHERE id = 'KODE_PERK_SELISIH_PENUTUPAN_TABUNGAN'), '');
        IF v_selisih = '' THEN
          SET v_selisih = v_pend_adm;
        END IF;
      ELSE
        SET v_selisih = v_pend_tutup;
      END IF;
      INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
      VALUES (v_tabungan, v_pokok, 0, v_ket, v_kantor_rek), (v_selisih, 0, v_pokok, v_ket, v_kantor);
    WHEN '101' THEN
      INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
      VALUES (v_biaya_bunga, v_pokok, 0, v_ket, v_kantor_rek), (v_tabungan, 0, v_pokok, v_ket, v_kantor_rek);
    WHEN '201' THEN
      INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
      VALUES (v_tabungan, v_pokok, 0, v_ket, v_kantor_rek), (v_pajak, 0, v_pokok, v_ket, v_kantor_rek);
    WHEN '205' THEN
      INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
      VALUES (v_tabungan, v_pokok, 0, v_ket, v_kantor_rek), (v_pend_adm, 0, v_pokok, v_ket, v_kantor_rek);
    ELSE
      SET v_alasan = CONCAT('Kode transaksi tabungan ', v_kode, ' tidak dapat diposting...!');
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END CASE;
  -- The collection fee of a deposit is the bank's income.
  IF v_kode IN ('100', '102') AND v_adm > 0 THEN
    INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
    VALUES (v_pend_adm, 0, v_adm, CONCAT('Biaya Tagih ', v_ket), v_kantor);
  END IF;
  CALL ${DbName}.sp_posting_jurnal_tulis(p_modul, p_tabtrans_id, 'TAB', v_kuitansi, v_tgl, v_ket, v_userid, v_kantor,
                                         @zentara_posting_tab_id);
END$$

-- The journal of a savings row booked for the partner's virtual accounts
-- (modul_id_source "VXR"): the legs of the savings journal of its code,
-- written as the journal of module "VXR" for the row. Any other row is
-- left alone, like sp_posting_jurnal_tab leaves the rows of other modules.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_aka_tab_vuda(p_modul VARCHAR(10), p_tabtrans_id BIGINT)
MODIFIES SQL DATA
BEGIN
  IF (SELECT IFNULL(modul_id_source, '') FROM ${DbName}.tabtrans WHERE tabtrans_id = p_tabtrans_id) = 'VXR' THEN
    CALL ${DbName}.sp_posting_jurnal_tab('VXR', p_tabtrans_id);
  END IF;
END$$

-- The guard of every save that takes money out of a savings account (a
-- withdrawal, a transfer, a closing, the cancellation of a deposit). It
-- locks the account row first, so that two such saves of one account run
-- one after the other: the second one reads the balance the first one left
-- (a locking read sees the latest committed rows whatever snapshot the
-- transaction holds), and two withdrawals can never both pass on one
-- balance. Refuses when the balance at the date less `p_keluar` would fall
-- below what must stay on the account:
--   p_cadangan 0: blocked (a cancellation or deletion may take the balance
--                 down to its blocks, never below them: the blocked money
--                 is held for someone);
--   p_cadangan 1: blocked + minimum balance + pledged for a loan;
--   p_cadangan 2: blocked + pledged (a closing; no minimum balance).
CREATE OR REPLACE PROCEDURE ${DbName}.sp_TabKunciSaldo(p_rek VARCHAR(30), p_tgl DATE, p_keluar DECIMAL(20,2),
                                                       p_cadangan TINYINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_blokir, v_minimum, v_jaminan, v_saldo, v_tahan DECIMAL(20,2) DEFAULT 0;
  DECLARE v_alasan VARCHAR(200);
  SELECT COUNT(*), IFNULL(MAX(IFNULL(saldo_blokir, 0)), 0), IFNULL(MAX(minimum), 0), IFNULL(MAX(saldo_jam_kredit), 0)
    INTO v_found, v_blokir, v_minimum, v_jaminan
    FROM ${DbName}.tabung WHERE no_rekening = p_rek FOR UPDATE;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('No Rekening ', p_rek, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT COALESCE(SUM(CASE my_kode_trans WHEN '100' THEN pokok WHEN '200' THEN -pokok ELSE 0 END), 0) INTO v_saldo
    FROM ${DbName}.tabtrans FORCE INDEX (ix_rek_tgl) WHERE no_rekening = p_rek AND tgl_trans <= p_tgl LOCK IN SHARE MODE;
  SET v_tahan = CASE p_cadangan WHEN 1 THEN v_blokir + v_minimum + v_jaminan
                                WHEN 2 THEN v_blokir + v_jaminan ELSE v_blokir END;
  IF v_saldo - p_keluar < v_tahan THEN
    IF p_cadangan = 0 THEN
      SIGNAL SQLSTATE '45000'
        SET MESSAGE_TEXT = 'Maaf, Transaksi tidak dapat dibatalkan, karena saldo saat ini < jumlah transaksi yang dibatalkan...!';
    END IF;
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'Jumlah Saldo Tabungan tidak cukup untuk melakukan transaksi, Transaksi tidak dapat dilanjutkan !';
  END IF;
END$$

-- Blocks on a savings balance. Each operation writes its block row and
-- tabung.saldo_blokir together, under the account's row lock, so that two
-- workstations on one account take turns and the invariant (saldo_blokir =
-- the sum of the rows' jumlah - jumlah_penarikan) holds after each; the
-- checks are made again on the locked values, whatever the screen saw.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_tab_blokir_tambah(p_rek VARCHAR(25), p_tgl DATE, p_jenis VARCHAR(50),
  p_ket VARCHAR(250), p_jumlah DECIMAL(20,2), p_user VARCHAR(30), p_kode_trans VARCHAR(50))
MODIFIES SQL DATA
BEGIN
  DECLARE v_blokir DECIMAL(20,2);
  DECLARE v_found INT DEFAULT 0;
  SELECT 1, IFNULL(saldo_blokir, 0) INTO v_found, v_blokir FROM ${DbName}.tabung WHERE no_rekening = p_rek FOR UPDATE;
  IF v_found = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Rekening tersebut tidak ada...!';
  END IF;
  IF p_jumlah <= 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Jumlah harus lebih besar dari 0 (nol) !';
  END IF;
  IF ${DbName}.TabGetSaldoAkhir(p_rek, p_tgl) < v_blokir + p_jumlah THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf Saldo Akhir < Jumlah Blokir...!';
  END IF;
  INSERT INTO ${DbName}.tab_blokir_titipan (no_rekening, tgl_masuk, jenis_blokir, keterangan, jumlah, `user`, kode_trans, otorisator)
    VALUES (p_rek, p_tgl, p_jenis, p_ket, p_jumlah, p_user, p_kode_trans, '');
  UPDATE ${DbName}.tabung SET saldo_blokir = v_blokir + p_jumlah WHERE no_rekening = p_rek;
END$$

-- A correction keeps the amount at or above what was released of it, and a
-- raised amount must still be covered by the balance at p_tgl.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_tab_blokir_koreksi(p_id BIGINT, p_tgl DATE, p_jenis VARCHAR(50), p_ket VARCHAR(250),
  p_jumlah DECIMAL(20,2), p_user VARCHAR(30))
MODIFIES SQL DATA
BEGIN
  DECLARE v_rek VARCHAR(25);
  DECLARE v_blokir, v_jumlah, v_ditarik DECIMAL(20,2);
  DECLARE v_owner VARCHAR(30);
  DECLARE v_kode VARCHAR(50);
  SELECT no_rekening INTO v_rek FROM ${DbName}.tab_blokir_titipan WHERE id = p_id;
  IF v_rek IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Data masih kosong...!';
  END IF;
  SELECT IFNULL(saldo_blokir, 0) INTO v_blokir FROM ${DbName}.tabung WHERE no_rekening = v_rek FOR UPDATE;
  SELECT jumlah, jumlah_penarikan, `user`, kode_trans INTO v_jumlah, v_ditarik, v_owner, v_kode
    FROM ${DbName}.tab_blokir_titipan WHERE id = p_id FOR UPDATE;
  IF v_ditarik >= v_jumlah THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Tidak dapat melakukan koreksi data karena blokiran ini sudah ditarik...!';
  END IF;
  IF v_owner <> p_user OR v_kode <> 'ENTRY' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Data Blokir type ini tidak dapat dikoreksi...!';
  END IF;
  IF p_jumlah <= 0 OR p_jumlah < v_ditarik THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Jumlah blokir tidak boleh lebih kecil dari jumlah yang sudah ditarik...!';
  END IF;
  IF p_jumlah > v_jumlah AND ${DbName}.TabGetSaldoAkhir(v_rek, p_tgl) < v_blokir + p_jumlah - v_jumlah THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf Saldo Akhir < Jumlah Blokir...!';
  END IF;
  UPDATE ${DbName}.tab_blokir_titipan SET jenis_blokir = p_jenis, keterangan = p_ket, jumlah = p_jumlah WHERE id = p_id;
  UPDATE ${DbName}.tabung SET saldo_blokir = v_blokir + p_jumlah - v_jumlah WHERE no_rekening = v_rek;
END$$

CREATE OR REPLACE PROCEDURE ${DbName}.sp_tab_blokir_hapus(p_id BIGINT, p_user VARCHAR(30))
MODIFIES SQL DATA
BEGIN
  DECLARE v_rek VARCHAR(25);
  DECLARE v_blokir, v_jumlah, v_ditarik DECIMAL(20,2);
  DECLARE v_owner VARCHAR(30);
  DECLARE v_kode VARCHAR(50);
  SELECT no_rekening INTO v_rek FROM ${DbName}.tab_blokir_titipan WHERE id = p_id;
  IF v_rek IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Data masih kosong...!';
  END IF;
  SELECT IFNULL(saldo_blokir, 0) INTO v_blokir FROM ${DbName}.tabung WHERE no_rekening = v_rek FOR UPDATE;
  SELECT jumlah, jumlah_penarikan, `user`, kode_trans INTO v_jumlah, v_ditarik, v_owner, v_kode
    FROM ${DbName}.tab_blokir_titipan WHERE id = p_id FOR UPDATE;
  IF v_ditarik > 0 OR v_jumlah <= v_ditarik THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Tidak dapat melakukan penghapusan data karena blokiran ini sudah ditarik...!';
  END IF;
  IF v_owner <> p_user OR v_kode <> 'ENTRY' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Data Blokir type ini tidak dapat dihapus...!';
  END IF;
  DELETE FROM ${DbName}.tab_blokir_titipan WHERE id = p_id;
  UPDATE ${DbName}.tabung SET saldo_blokir = v_blokir - v_jumlah WHERE no_rekening = v_rek;
END$$

-- A release takes p_jumlah of what is still outstanding (NULL: all of it)
-- and never more: of two releases of one block at once, the second finds
-- it released.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_tab_blokir_tarik(p_id BIGINT, p_tgl DATE, p_ket VARCHAR(250), p_jumlah DECIMAL(20,2),
  p_otorisator VARCHAR(30))
MODIFIES SQL DATA
BEGIN
  DECLARE v_rek VARCHAR(25);
  DECLARE v_blokir, v_jumlah, v_ditarik, v_tarik DECIMAL(20,2);
  SELECT no_rekening INTO v_rek FROM ${DbName}.tab_blokir_titipan WHERE id = p_id;
  IF v_rek IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Data masih kosong...!';
  END IF;
  SELECT IFNULL(saldo_blokir, 0) INTO v_blokir FROM ${DbName}.tabung WHERE no_rekening = v_rek FOR UPDATE;
  SELECT jumlah, jumlah_penarikan INTO v_jumlah, v_ditarik FROM ${DbName}.tab_blokir_titipan WHERE id = p_id FOR UPDATE;
  IF v_jumlah <= v_ditarik THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Tidak dapat melakukan penarikan karena blokiran ini sudah ditarik...!';
  END IF;
  SET v_tarik = IFNULL(p_jumlah, v_jumlah - v_ditarik);
  IF v_tarik <= 0 OR v_tarik > v_jumlah - v_ditarik OR v_tarik > v_blokir THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Tidak dapat melakukan penarikan karena saldo blokir tidak mencukupi...!';
  END IF;
  UPDATE ${DbName}.tab_blokir_titipan SET tgl_penarikan = p_tgl, keterangan_penarikan = p_ket,
    jumlah_penarikan = v_ditarik + v_tarik, otorisator = p_otorisator WHERE id = p_id;
  UPDATE ${DbName}.tabung SET saldo_blokir = v_blokir - v_tarik WHERE no_rekening = v_rek;
END$$

DELIMITER ;
