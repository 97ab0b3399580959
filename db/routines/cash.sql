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

DELIMITER ;
