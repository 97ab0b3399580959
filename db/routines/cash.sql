-- The cash movements' server side: the guard of the teller cash close and
-- the journal of a movement between the main vault and a teller.

DELIMITER $$

-- The first statement of every save of the cash screens. It locks the
-- office's closing-date setting (SYS_TANGGAL_TUTUP_KAS + office), so a
-- teller's close and another teller's movement of the same office run one
-- after the other, and refuses a date the office has closed while
-- SYS_AKTIF_TUTUP_KAS is "YA": a screen opened before the close cannot book
-- on the closed date afterwards. The setting reads "dd/mm/yyyy" by its
-- positions, as the program reads it; a missing one is the program's default.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KasKunciTutup(p_kantor VARCHAR(10), p_tgl DATE)
MODIFIES SQL DATA
BEGIN
  DECLARE v_key VARCHAR(100) DEFAULT CONCAT('SYS_TANGGAL_TUTUP_KAS', TRIM(p_kantor));
  DECLARE v_tutup TEXT;
  DECLARE v_aktif TEXT;
  DECLARE v_alasan VARCHAR(255);
  INSERT INTO ${DbName}.parameter (id, `value`) VALUES (v_key, '30/09/2013')
    ON DUPLICATE KEY UPDATE id = id;
  SELECT `value` INTO v_tutup FROM ${DbName}.parameter WHERE id = v_key FOR UPDATE;
  SET v_aktif = IFNULL((SELECT `value` FROM ${DbName}.parameter WHERE id = 'SYS_AKTIF_TUTUP_KAS'), 'TIDAK');
  IF v_aktif = 'YA'
     AND STR_TO_DATE(CONCAT(SUBSTR(v_tutup, 7, 4), '-', SUBSTR(v_tutup, 4, 2), '-', SUBSTR(v_tutup, 1, 2)), '%Y-%m-%d') = p_tgl THEN
    SET v_alasan = CONCAT('Maaf,System sudah melakukan Proses Tutup Kas Teller...!\r\n',
                          'Tanggal Tutup Kas Teller Terakhir Tanggal ', v_tutup, '\r\nTidak dapat melanjutkan transaksi...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
END$$

-- The journal of one cash movement (dropping_kas): header "GL" with the
-- movement's id, kode_jurnal "DRP" for a drop and "STR" for a return, in
-- the movement's office:
--   1 drop to a teller     D the teller's cash       K the main vault
--   2 return to the vault  D the main vault          K the teller's cash
--   3 drop to petty cash   D petty cash (KODE_PERK_KAS_KECIL)  K the main vault
-- The teller's accounts are those of the user who saved the movement (his
-- cash account borrowed from the user he stands in for on that date when
-- he has none of his own). The writer (sp_posting_jurnal_tulis) refuses a
-- missing or general account and rewrites a journal posted before, so
-- posting a movement again repairs its journal instead of doubling it.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_dropping(p_id BIGINT, p_jenis INT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_jenis INT;
  DECLARE v_tgl DATE;
  DECLARE v_bukti VARCHAR(30);
  DECLARE v_jumlah DECIMAL(20,2);
  DECLARE v_user VARCHAR(20);
  DECLARE v_kantor VARCHAR(10);
  DECLARE v_kas, v_kas_utama, v_kas_kecil, v_debet, v_kredit VARCHAR(30);
  DECLARE v_uraian VARCHAR(255);
  DECLARE v_alasan VARCHAR(255);

  SELECT COUNT(*) INTO v_found FROM ${DbName}.dropping_kas WHERE id = p_id;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('Transaksi dropping kas ', p_id, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT jenis_transaksi, tgl_trans, no_bukti, jumlah, user_id, kode_kantor
    INTO v_jenis, v_tgl, v_bukti, v_jumlah, v_user, v_kantor
    FROM ${DbName}.dropping_kas WHERE id = p_id;
  IF p_jenis IS NOT NULL AND p_jenis <> v_jenis THEN
    SET v_alasan = CONCAT('Jenis transaksi dropping kas ', p_id, ' bukan ', p_jenis, '...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT IFNULL(MAX(TRIM(kode_perk_kas)), ''), IFNULL(MAX(TRIM(kode_perk_kas_utama)), '') INTO v_kas, v_kas_utama
    FROM ${DbName}.`user` WHERE user_id = v_user;
  IF v_kas = '' THEN
    SET v_kas = IFNULL((SELECT TRIM(u.kode_perk_kas) FROM ${DbName}.user_delegasi d
                          JOIN ${DbName}.`user` u ON u.user_id = d.from_user_id
                         WHERE d.user_id = v_user AND v_tgl BETWEEN d.tgl_mulai AND d.tgl_akhir
                         ORDER BY d.id LIMIT 1), '');
  END IF;
  SET v_kas_kecil = IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = 'KODE_PERK_KAS_KECIL'), '10106');

  CASE v_jenis
    WHEN 1 THEN SET v_debet = v_kas, v_kredit = v_kas_utama, v_uraian = 'Dropping Kas Teller';
    WHEN 2 THEN SET v_debet = v_kas_utama, v_kredit = v_kas, v_uraian = 'Setoran Ke Kas Utama';
    WHEN 3 THEN SET v_debet = v_kas_kecil, v_kredit = v_kas_utama, v_uraian = 'Dropping Kas Kecil';
    ELSE
      SET v_alasan = CONCAT('Jenis transaksi dropping kas ', v_jenis, ' tidak dikenal...!');
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END CASE;
  IF v_bukti <> '' THEN
    SET v_uraian = CONCAT(v_uraian, ' No. Bukti ', v_bukti);
  END IF;

  CALL ${DbName}.sp_posting_jurnal_mulai();
  INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
  VALUES (v_debet, v_jumlah, 0, v_uraian, v_kantor), (v_kredit, 0, v_jumlah, v_uraian, v_kantor);
  CALL ${DbName}.sp_posting_jurnal_tulis('GL', p_id, IF(v_jenis = 2, 'STR', 'DRP'), v_bukti, v_tgl, v_uraian, v_user,
                                         v_kantor, @zentara_posting_dropping_id);
END$$

-- The reversal of a cash movement's journal (kode_jurnal "DRP" or "STR"): a
-- mirror journal dated on the business date, each line's debit and credit
-- exchanged, "Koreksi " before the description, the reversed journal's id in
-- trans_id_source; and its audit row under the mirror's id, naming the
-- reversed journal (trans_id_batal), its user (user_id) and the user who
-- reverses it (user_batal). The header is locked first, so two reversals of
-- one journal take turns; the second finds the first's audit row (and the
-- audit table's unique key refuses it should it get that far). A mirror, or
-- a journal the ledger's own cancellation has cancelled, is not reversed.
-- The mirror's id is left in @zentara_batal_dropping_id.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_batal_jurnal_dropping(p_trans_id BIGINT, p_kode_jurnal VARCHAR(10), p_tgl DATE,
                                                              p_user VARCHAR(20), p_ip VARCHAR(50))
MODIFIES SQL DATA
BEGIN
  DECLARE v_found BIGINT DEFAULT NULL;
  DECLARE v_id BIGINT;
  DECLARE CONTINUE HANDLER FOR NOT FOUND BEGIN END;
  SELECT trans_id INTO v_found FROM ${DbName}.transaksi_master
   WHERE trans_id = p_trans_id AND kode_jurnal = p_kode_jurnal AND modul_id_source = 'GL'
     AND IFNULL(trans_id_source, '') NOT IN ('', '0')
     FOR UPDATE;
  IF v_found IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Data tidak ditemukan...!';
  END IF;
  IF EXISTS (SELECT 1 FROM ${DbName}.audit_trans WHERE modul_id_source = 'GL' AND trans_id = CAST(p_trans_id AS CHAR)
             LOCK IN SHARE MODE) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Transaksi Pembatalan tidak dapat dibatalkan lagi..!';
  END IF;
  IF EXISTS (SELECT 1 FROM ${DbName}.audit_trans WHERE modul_id_source = 'GL' AND trans_id_batal = CAST(p_trans_id AS CHAR)
             LOCK IN SHARE MODE) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Transaksi tersebut sudah dibatalkan...!';
  END IF;

  SET v_id = NEXT VALUE FOR ${DbName}.seq_next_id;
  INSERT INTO ${DbName}.audit_trans (trans_id, modul_id_source, tgl_batal, tgl_trans, kode_kantor, user_id, keterangan,
                                     alasan, jam, ip_add, trans_id_batal, user_batal)
  SELECT CAST(v_id AS CHAR), modul_id_source, NOW(), p_tgl, kode_kantor, userid, CONCAT('Koreksi ', uraian),
         CONCAT('Koreksi ', uraian), NOW(), p_ip, CAST(p_trans_id AS CHAR), p_user
    FROM ${DbName}.transaksi_master WHERE trans_id = p_trans_id;
  INSERT INTO ${DbName}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source,
                                          trans_id_source, userid, kode_kantor, waktu, cost_center)
  SELECT v_id, kode_jurnal, no_bukti, p_tgl, CONCAT('Koreksi ', uraian), modul_id_source, CAST(p_trans_id AS CHAR),
         userid, kode_kantor, NOW(), cost_center
    FROM ${DbName}.transaksi_master WHERE trans_id = p_trans_id;
  INSERT INTO ${DbName}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan, kode_kantor_detail)
  SELECT NEXT VALUE FOR ${DbName}.seq_next_id, v_id, kode_perk, kredit, debet, keterangan, kode_kantor_detail
    FROM ${DbName}.transaksi_detail WHERE master_id = p_trans_id
   ORDER BY trans_id DESC;
  SET @zentara_batal_dropping_id = v_id;
END$$

-- The inter-office interest of a branch for the month of p_tgl (the row of
-- the month's last day): the branch's balance on its account with the head
-- office (KODE_PERK_AKA_ + the head office's branch) and the head office's
-- balance on its account with the branch (KODE_PERK_AKA_ + the branch), both
-- at the month's end in their accounts' normal direction, as shown. The two
-- sides of one movement stand on opposite sides of the ledger, so the check
-- signs each side by its own account's direction (a bank may keep one side
-- on an inter-office asset account and the other on a liability account):
-- selisih is 0 when the books agree and above 0 when the branch's side
-- shows more owed to the head office than the head office has booked
-- against it (for two liability accounts: the sum of the two balances).
-- The interest is the yearly rate SUKU_BUNGA_ANTAR_KANTOR (%) on what the
-- branch owes the head office (its side's credit less debit, whatever the
-- account's direction) for the month's days over 365, rounded half up to
-- the cent. A missing key is read as the ledger writer stores it
-- (sp_posting_akun_antar_kantor). A row whose journal has been written is
-- left as it is: a recomputation never changes what has been posted.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_proses_bunga_antar_kantor(p_kantor VARCHAR(10), p_tgl DATE)
MODIFIES SQL DATA
BEGIN
  DECLARE v_akhir DATE DEFAULT LAST_DAY(p_tgl);
  DECLARE v_pusat VARCHAR(10);
  DECLARE v_cabang, v_pusat_saldo, v_rate DECIMAL(22,4);
  DECLARE v_perk_cabang, v_perk_pusat VARCHAR(30);
  DECLARE v_arah_cabang, v_arah_pusat INT;
  DECLARE v_id BIGINT DEFAULT NULL;
  DECLARE v_alasan VARCHAR(255);
  DECLARE CONTINUE HANDLER FOR NOT FOUND BEGIN END;
  SET v_pusat = (SELECT kode_cabang FROM ${DbName}.app_kode_kantor WHERE sandi_cabang = '001' LIMIT 1);
  IF NOT EXISTS (SELECT 1 FROM ${DbName}.app_kode_kantor WHERE kode_kantor = p_kantor AND kode_kantor = kode_cabang
                   AND sandi_cabang <> '001') THEN
    SET v_alasan = CONCAT('Kantor ', p_kantor, ' bukan kantor cabang...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT id INTO v_id FROM ${DbName}.bunga_antar_kantor WHERE tgl_laporan = v_akhir AND kode_kantor = p_kantor FOR UPDATE;
  IF v_id IS NOT NULL AND EXISTS (SELECT 1 FROM ${DbName}.transaksi_master WHERE modul_id_source = 'BAK'
                                   AND trans_id_source = CAST(v_id AS CHAR)) THEN
    SET v_id = v_id;  -- posted: left alone
  ELSE
    CALL ${DbName}.sp_posting_akun_antar_kantor(v_pusat, v_perk_cabang);
    CALL ${DbName}.sp_posting_akun_antar_kantor(p_kantor, v_perk_pusat);
    SET v_cabang = ${DbName}.AccGetSaldoAkhirKantorByTanggal(v_perk_cabang, v_akhir, p_kantor);
    SET v_pusat_saldo = ${DbName}.AccGetSaldoAkhirKantorByTanggal(v_perk_pusat, v_akhir, v_pusat);
    -- +1 where the normal balance is a credit: the balance shown times it
    -- is the side's credit less debit.
    SET v_arah_cabang = IF(IFNULL((SELECT d_or_k FROM ${DbName}.perkiraan WHERE kode_perk = v_perk_cabang), 'K') = 'D', -1, 1);
    SET v_arah_pusat = IF(IFNULL((SELECT d_or_k FROM ${DbName}.perkiraan WHERE kode_perk = v_perk_pusat), 'K') = 'D', -1, 1);
    SET v_rate = IFNULL((SELECT CAST(`value` AS DECIMAL(12,4)) FROM ${DbName}.parameter WHERE id = 'SUKU_BUNGA_ANTAR_KANTOR'), 0);
    INSERT INTO ${DbName}.bunga_antar_kantor (tgl_laporan, kode_kantor, saldo_cabang, saldo_pusat, selisih, bak, last_update)
    VALUES (v_akhir, p_kantor, v_cabang, v_pusat_saldo, v_arah_cabang * v_cabang + v_arah_pusat * v_pusat_saldo,
            ROUND(v_arah_cabang * v_cabang * v_rate / 100 * DAY(v_akhir) / 365, 2), NOW())
    ON DUPLICATE KEY UPDATE saldo_cabang = VALUES(saldo_cabang), saldo_pusat = VALUES(saldo_pusat),
                            selisih = VALUES(selisih), bak = VALUES(bak), last_update = VALUES(last_update);
  END IF;
END$$

-- The journal of a row of bunga_antar_kantor (module "BAK", the row's id):
-- the branch's interest expense (KODE_PERK_BIAYA_BAK) in the branch and the
-- head office's interest income (KODE_PERK_PENDAPATAN_BAK) in the head
-- office; the writer splits them into the branch's and the head office's
-- vouchers, each balanced on its inter-office account. A negative interest
-- (the head office owes the branch) turns both sides round. A row whose
-- balances still differ is refused; posting a row again rewrites its
-- journals in place, so a row queued twice has one journal.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_BAK(p_modul VARCHAR(10), p_id BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_tgl DATE;
  DECLARE v_kantor, v_pusat VARCHAR(10);
  DECLARE v_selisih, v_bak DECIMAL(20,2);
  DECLARE v_biaya, v_pendapatan VARCHAR(30);
  DECLARE v_uraian VARCHAR(255);
  DECLARE v_alasan VARCHAR(255);
  SELECT COUNT(*) INTO v_found FROM ${DbName}.bunga_antar_kantor WHERE id = p_id;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('Bunga antar kantor ', p_id, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT tgl_laporan, kode_kantor, selisih, bak INTO v_tgl, v_kantor, v_selisih, v_bak
    FROM ${DbName}.bunga_antar_kantor WHERE id = p_id FOR UPDATE;
  IF v_selisih > 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Data Masih Selisih tidak bisa diPosting !';
  END IF;
  IF v_bak <> 0 THEN
    SET v_pusat = (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE sandi_cabang = '001' AND kode_kantor = kode_cabang LIMIT 1);
    SET v_biaya = IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = 'KODE_PERK_BIAYA_BAK'), '');
    SET v_pendapatan = IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = 'KODE_PERK_PENDAPATAN_BAK'), '');
    SET v_uraian = CONCAT('Bunga Antar Kantor ', v_kantor, ' ', DATE_FORMAT(v_tgl, '%m/%Y'));
    CALL ${DbName}.sp_posting_jurnal_mulai();
    INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
    VALUES (v_biaya, GREATEST(v_bak, 0), GREATEST(-v_bak, 0), v_uraian, v_kantor),
           (v_pendapatan, GREATEST(-v_bak, 0), GREATEST(v_bak, 0), v_uraian, v_pusat);
    CALL ${DbName}.sp_posting_jurnal_tulis(p_modul, p_id, 'BAK', '', v_tgl, v_uraian, '', v_kantor, @zentara_posting_bak_id);
  END IF;
END$$

-- The first statement of a settlement's save: the advance it settles is
-- locked and must be an open advance ("01", flg_selesai 0) of the settling
-- office; two settlements of one advance take turns, and the second is
-- refused here.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_cash_advance_kunci(p_id BIGINT, p_kantor VARCHAR(10))
MODIFIES SQL DATA
BEGIN
  DECLARE v_kode CHAR(3) DEFAULT NULL;
  DECLARE v_kantor VARCHAR(10);
  DECLARE v_selesai SMALLINT;
  DECLARE CONTINUE HANDLER FOR NOT FOUND BEGIN END;
  SELECT kode_trans, kode_kantor, flg_selesai INTO v_kode, v_kantor, v_selesai
    FROM ${DbName}.catrans WHERE catrans_id = p_id FOR UPDATE;
  IF v_kode IS NULL OR v_kode <> '01' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Cash Advance tersebut tidak ada...!';
  END IF;
  IF v_kantor <> p_kantor THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Cash Advance tersebut milik kantor lain...!';
  END IF;
  IF v_selesai <> 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Cash Advance tersebut sudah diselesaikan...!';
  END IF;
END$$

-- The journal of a cash advance row (module "CA", the row's id), in the
-- row's office:
--   advance ("01")     D the sub-code's advance account   K the user's cash
--   settlement ("02")  K the advance's advance account (the advance's amount)
--                      D the user's cash (the refund)
--                      D the sub-code's expense account (the rest)
-- The user is the one who saved the row (his cash account borrowed from the
-- user he stands in for on that date when he has none). A refund above the
-- advance is refused. Posting a row again rewrites its journal in place.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_cash_advance(p_id BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_kode, v_sandi, v_sandi_asal CHAR(3);
  DECLARE v_kantor VARCHAR(10);
  DECLARE v_asal BIGINT;
  DECLARE v_tgl DATE;
  DECLARE v_bukti VARCHAR(30);
  DECLARE v_nominal, v_refund DECIMAL(20,2);
  DECLARE v_user VARCHAR(20);
  DECLARE v_kas, v_uang_muka, v_biaya VARCHAR(30);
  DECLARE v_uraian VARCHAR(255);
  DECLARE v_alasan VARCHAR(255);
  SELECT COUNT(*) INTO v_found FROM ${DbName}.catrans WHERE catrans_id = p_id;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('Cash Advance ', p_id, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT kode_trans, kode_sandi, kode_kantor, trans_id_source, tgl_trans, no_bukti, jml_nominal, jml_refund,
         CAST(create_by AS CHAR), keterangan
    INTO v_kode, v_sandi, v_kantor, v_asal, v_tgl, v_bukti, v_nominal, v_refund, v_user, v_uraian
    FROM ${DbName}.catrans WHERE catrans_id = p_id;
  SET v_kas = IFNULL((SELECT TRIM(kode_perk_kas) FROM ${DbName}.`user` WHERE user_id = v_user), '');
  IF v_kas = '' THEN
    SET v_kas = IFNULL((SELECT TRIM(u.kode_perk_kas) FROM ${DbName}.user_delegasi d
                          JOIN ${DbName}.`user` u ON u.user_id = d.from_user_id
                         WHERE d.user_id = v_user AND v_tgl BETWEEN d.tgl_mulai AND d.tgl_akhir
                         ORDER BY d.id LIMIT 1), '');
  END IF;
  SET v_uraian = LEFT(CONCAT(IF(v_kode = '01', 'Cash Advance ', 'Penyelesaian Cash Advance '), v_uraian), 255);
  CALL ${DbName}.sp_posting_jurnal_mulai();
  IF v_kode = '01' THEN
    SET v_uang_muka = IFNULL((SELECT kode_perk_uang_muka FROM ${DbName}.ca_kode_sandi
                               WHERE kode_trans = '01' AND kode_sandi = v_sandi), '');
    INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
    VALUES (v_uang_muka, v_nominal, 0, v_uraian, v_kantor), (v_kas, 0, v_nominal, v_uraian, v_kantor);
  ELSEIF v_kode = '02' THEN
    IF v_refund < 0 OR v_refund > v_nominal THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Jumlah pengembalian melebihi nominal Cash Advance...!';
    END IF;
    SET v_sandi_asal = (SELECT kode_sandi FROM ${DbName}.catrans WHERE catrans_id = v_asal);
    SET v_uang_muka = IFNULL((SELECT kode_perk_uang_muka FROM ${DbName}.ca_kode_sandi
                               WHERE kode_trans = '01' AND kode_sandi = v_sandi_asal), '');
    SET v_biaya = IFNULL((SELECT kode_perk_biaya FROM ${DbName}.ca_kode_sandi
                           WHERE kode_trans = '02' AND kode_sandi = v_sandi), '');
    INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
    VALUES (v_uang_muka, 0, v_nominal, v_uraian, v_kantor);
    IF v_refund > 0 THEN
      INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
      VALUES (v_kas, v_refund, 0, v_uraian, v_kantor);
    END IF;
    IF v_nominal - v_refund > 0 THEN
      INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
      VALUES (v_biaya, v_nominal - v_refund, 0, v_uraian, v_kantor);
    END IF;
  ELSE
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Kode Transaksi Cash Advance tidak dikenal...!';
  END IF;
  CALL ${DbName}.sp_posting_jurnal_tulis('CA', p_id, 'CA', v_bukti, v_tgl, v_uraian, v_user, v_kantor, @zentara_posting_ca_id);
END$$

-- The insurance deposit of a loan for a kind: the loan's amount of the kind
-- (01 notariel, 02 materai, 03 premi), with the additional premiums (added
-- for 01, taken off for 02 and 03), less the commissions and other income
-- recognised, less what was paid to the insurer, plus the other cost that a
-- payment above the deposit took. NULL for another kind.
CREATE OR REPLACE FUNCTION ${DbName}.PasGetSaldoTitipan(p_rekening VARCHAR(30), p_sandi VARCHAR(3))
RETURNS DECIMAL(22,2)
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_jumlah, v_premi, v_komisi, v_lain, v_bayar, v_biaya DECIMAL(22,2) DEFAULT 0;
  IF p_sandi NOT IN ('01', '02', '03') THEN
    RETURN NULL;
  END IF;
  SELECT CASE p_sandi WHEN '01' THEN notariel WHEN '02' THEN materai ELSE premi END INTO v_jumlah
    FROM ${DbName}.kredit WHERE no_rekening = p_rekening;
  SELECT IFNULL(SUM(jml_premi_tambahan), 0), IFNULL(SUM(pendapatan_komisi), 0), IFNULL(SUM(pandapatan_lain), 0),
         IFNULL(SUM(jml_pembayaran), 0), IFNULL(SUM(biaya_lain), 0)
    INTO v_premi, v_komisi, v_lain, v_bayar, v_biaya
    FROM ${DbName}.pastrans WHERE no_rekening = p_rekening AND kode_sandi = p_sandi;
  RETURN IFNULL(v_jumlah, 0) + IF(p_sandi = '01', v_premi, -v_premi) - v_komisi - v_lain - v_bayar + v_biaya;
END$$

-- The first statement of an insurance record's save: the loan is locked, so
-- two records of one loan take turns, and the deposit balance is read again
-- under the lock; the record is refused when it is no longer the balance
-- the screen showed (another record was saved meanwhile).
CREATE OR REPLACE PROCEDURE ${DbName}.sp_pastrans_kunci(p_rekening VARCHAR(30), p_sandi VARCHAR(3), p_saldo DECIMAL(22,2))
MODIFIES SQL DATA
BEGIN
  DECLARE v_found VARCHAR(30) DEFAULT NULL;
  DECLARE CONTINUE HANDLER FOR NOT FOUND BEGIN END;
  SELECT no_rekening INTO v_found FROM ${DbName}.kredit WHERE no_rekening = p_rekening AND verifikasi = 1 FOR UPDATE;
  IF v_found IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No Rekening tersebut tidak ada atau belum diverifikasi';
  END IF;
  IF p_sandi IN ('01', '02', '03') AND ${DbName}.PasGetSaldoTitipan(p_rekening, p_sandi) <> p_saldo THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Saldo Titipan Asuransi sudah berubah, silahkan ulangi...!';
  END IF;
END$$

DELIMITER ;
