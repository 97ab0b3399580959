-- Server routines of the customer screens: the due-diligence risk of the
-- computed factors (each answers "<level>;<description>", level 1 low, 2
-- medium, 3 high, or NULL when it cannot judge), the recomputation of a
-- customer's stored profile, and the change history of the identity data.

DELIMITER $$

-- Identity: a card valid for life or not yet expired is low risk; a
-- domicile that differs from the card's address is medium; an expired card
-- or a missing number is high.
CREATE OR REPLACE FUNCTION ${DbName}.get_identitas_cdd(p_no_id VARCHAR(50), p_jenis_id VARCHAR(1), p_expired DATE,
                                                       p_resi_ektp INT, p_seumur_hidup INT, p_alamat_ktp VARCHAR(300),
                                                       p_alamat_surat VARCHAR(300)) RETURNS VARCHAR(255)
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_nama VARCHAR(50) DEFAULT '';
  SELECT IFNULL(MAX(nama_identitas), '') INTO v_nama FROM ${DbName}.css_kode_jenis_identitas WHERE jenis_id = p_jenis_id;
  IF TRIM(IFNULL(p_no_id, '')) = '' THEN
    RETURN '3;Identitas tidak lengkap';
  END IF;
  IF IFNULL(p_seumur_hidup, 0) <> 1 AND (p_expired IS NULL OR p_expired < CURRENT_DATE()) THEN
    RETURN CONCAT('3;', TRIM(CONCAT(v_nama, ' sudah tidak berlaku')));
  END IF;
  IF TRIM(IFNULL(p_alamat_surat, '')) <> '' AND UPPER(TRIM(p_alamat_surat)) <> UPPER(TRIM(IFNULL(p_alamat_ktp, ''))) THEN
    RETURN CONCAT('2;', TRIM(CONCAT(v_nama, ' berlaku, alamat domisili berbeda dengan alamat identitas')));
  END IF;
  RETURN CONCAT('1;', TRIM(CONCAT(v_nama, ' lengkap dan masih berlaku')));
END$$

-- Business location: the customer's regency against the office's.
CREATE OR REPLACE FUNCTION ${DbName}.get_lokasi_usaha_cdd(p_kota_nasabah VARCHAR(20), p_kota_kantor VARCHAR(20))
RETURNS VARCHAR(255)
NOT DETERMINISTIC NO SQL
BEGIN
  IF TRIM(IFNULL(p_kota_nasabah, '')) = '' THEN
    RETURN '2;Lokasi usaha tidak diketahui';
  END IF;
  IF TRIM(p_kota_nasabah) = TRIM(IFNULL(p_kota_kantor, '')) THEN
    RETURN '1;Berada di wilayah kerja kantor';
  END IF;
  RETURN '2;Berada di luar wilayah kerja kantor';
END$$

-- Occupation and economic sector: the risk kept with the regulator code.
CREATE OR REPLACE FUNCTION ${DbName}.get_bidang_usaha_cdd(p_kode VARCHAR(10)) RETURNS VARCHAR(255)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT CONCAT(tingkat_risiko, ';', nama) FROM ${DbName}.slik_ref_pekerjaan WHERE kode = p_kode LIMIT 1)$$

CREATE OR REPLACE FUNCTION ${DbName}.get_kegiatan_usaha_cdd(p_kode VARCHAR(10)) RETURNS VARCHAR(255)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT CONCAT(tingkat_risiko, ';', nama) FROM ${DbName}.slik_ref_sektor_ekonomi WHERE kode = p_kode LIMIT 1)$$

-- Recomputes the five computed factors of a customer's profile from the
-- stored customer (dated p_tgl); the other answers are kept, a customer
-- without a profile gets one.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_get_nasabah_cdd(p_nasabah_id VARCHAR(30), p_tgl DATE)
MODIFIES SQL DATA
BEGIN
  DECLARE v_ident, v_lokasi, v_bidang, v_kegiatan VARCHAR(255);
  DECLARE v_nama VARCHAR(150);
  DECLARE v_kantor VARCHAR(10);
  DECLARE v_found INT DEFAULT 0;
  SELECT COUNT(*), MAX(n.nama_nasabah), MAX(n.kode_kantor),
         MAX(${DbName}.get_identitas_cdd(n.no_id, n.jenis_id, n.masa_berlaku_ktp, n.flag_resi_ektp,
                                         IF(n.flag_masa_berlaku = '1', 1, 0), IFNULL(a.ktp_alamat, ''),
                                         IFNULL(a.surat_alamat, ''))),
         MAX(${DbName}.get_lokasi_usaha_cdd(IFNULL(a.ktp_kota_kab, n.kota_kab), k.sandi_kota_kab)),
         MAX(${DbName}.get_bidang_usaha_cdd(n.slik_kode_pekerjaan)),
         MAX(${DbName}.get_kegiatan_usaha_cdd(n.slik_kode_bidang_usaha))
    INTO v_found, v_nama, v_kantor, v_ident, v_lokasi, v_bidang, v_kegiatan
    FROM ${DbName}.nasabah n
    LEFT JOIN ${DbName}.nasabah_alamat a ON a.nasabah_id = n.nasabah_id
    LEFT JOIN ${DbName}.app_kode_kantor k ON k.kode_kantor = n.kode_kantor
   WHERE n.nasabah_id = p_nasabah_id;
  IF v_found > 0 THEN
    INSERT INTO ${DbName}.nasabah_cdd_edd (nasabah_id, nama_nasabah, kode_kantor, tglcddedd, no_identitas,
                no_identitas_nilai, lokasi_usaha, lokasi_usaha_nilai, bidang_usaha, bidang_usaha_nilai,
                nilai_transaksi, nilai_transaksi_nilai, kegiatan_usaha, kegiatan_usaha_nilai)
    VALUES (p_nasabah_id, v_nama, v_kantor, p_tgl,
            IFNULL(SUBSTRING_INDEX(v_ident, ';', -1), ''), IFNULL(SUBSTRING_INDEX(v_ident, ';', 1), 0),
            IFNULL(SUBSTRING_INDEX(v_lokasi, ';', -1), ''), IFNULL(SUBSTRING_INDEX(v_lokasi, ';', 1), 0),
            IFNULL(SUBSTRING_INDEX(v_bidang, ';', -1), ''), IFNULL(SUBSTRING_INDEX(v_bidang, ';', 1), 0),
            'Tidak terjadi peningkatan nilai transaksi dan/atau transaksi sesuai dengan profil nasabah', 1,
            IFNULL(SUBSTRING_INDEX(v_kegiatan, ';', -1), ''), IFNULL(SUBSTRING_INDEX(v_kegiatan, ';', 1), 0))
    ON DUPLICATE KEY UPDATE nama_nasabah = VALUES(nama_nasabah), kode_kantor = VALUES(kode_kantor),
            tglcddedd = VALUES(tglcddedd), no_identitas = VALUES(no_identitas),
            no_identitas_nilai = VALUES(no_identitas_nilai), lokasi_usaha = VALUES(lokasi_usaha),
            lokasi_usaha_nilai = VALUES(lokasi_usaha_nilai), bidang_usaha = VALUES(bidang_usaha),
            bidang_usaha_nilai = VALUES(bidang_usaha_nilai), nilai_transaksi = VALUES(nilai_transaksi),
            nilai_transaksi_nilai = VALUES(nilai_transaksi_nilai), kegiatan_usaha = VALUES(kegiatan_usaha),
            kegiatan_usaha_nilai = VALUES(kegiatan_usaha_nilai);
  END IF;
END$$

-- The change history: the identity data as it was before a change.
CREATE OR REPLACE TRIGGER ${DbName}.tr_nasabah_history AFTER UPDATE ON ${DbName}.nasabah
FOR EACH ROW
BEGIN
  IF NOT (OLD.nama_nasabah <=> NEW.nama_nasabah AND OLD.nama_alias <=> NEW.nama_alias AND OLD.alamat <=> NEW.alamat
          AND OLD.alamat2 <=> NEW.alamat2 AND OLD.ket_status <=> NEW.ket_status
          AND OLD.jenis_kelamin <=> NEW.jenis_kelamin AND OLD.tempatlahir <=> NEW.tempatlahir
          AND OLD.tgllahir <=> NEW.tgllahir AND OLD.jenis_id <=> NEW.jenis_id AND OLD.no_id <=> NEW.no_id
          AND OLD.masa_berlaku_ktp <=> NEW.masa_berlaku_ktp AND OLD.nama_ibu_kandung <=> NEW.nama_ibu_kandung
          AND OLD.telpon <=> NEW.telpon AND OLD.hp <=> NEW.hp AND OLD.npwp <=> NEW.npwp AND OLD.din <=> NEW.din) THEN
    INSERT INTO ${DbName}.nasabah_history (nasabah_id, nama_nasabah, nama_alias, alamat, alamat_ktp, ket_status,
                jenis_kelamin, tempatlahir, tgllahir, jenis_id, no_id, masa_berlaku_ktp, nama_ibu_kandung, telpon, hp,
                npwp, din, tgl_update)
    VALUES (OLD.nasabah_id, OLD.nama_nasabah, OLD.nama_alias, OLD.alamat, CONCAT(OLD.alamat, OLD.alamat2),
            OLD.ket_status, OLD.jenis_kelamin, OLD.tempatlahir, OLD.tgllahir, OLD.jenis_id, OLD.no_id,
            OLD.masa_berlaku_ktp, OLD.nama_ibu_kandung, OLD.telpon, OLD.hp, OLD.npwp, OLD.din, CURRENT_DATE());
  END IF;
END$$

DELIMITER ;
