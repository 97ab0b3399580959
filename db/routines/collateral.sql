-- Custody records kept in step on the server, whoever writes a package or
-- a document: every state a package header enters leaves its snapshot in
-- jaminan_history (the register shows the registration snapshot's customer
-- beside a borrower, and the return restores the header from it), and every
-- document has the collateral record of its id in kre_agunan (numbering,
-- verification, deletion and the loans' collateral picker read it there).

DELIMITER $$

CREATE OR REPLACE PROCEDURE ${DbName}.sp_jaminan_history_tulis(
  p_id INT, p_nomor VARCHAR(30), p_no_reff VARCHAR(30), p_tgl DATE, p_nama VARCHAR(100), p_alamat TEXT,
  p_kelurahan VARCHAR(50), p_kecamatan VARCHAR(50), p_kota VARCHAR(50), p_propinsi VARCHAR(50), p_kode_pos VARCHAR(50),
  p_jenis_jaminan CHAR(10), p_roda INT, p_status CHAR(10), p_kontrak_status CHAR(7), p_ket TEXT, p_no_rekening VARCHAR(25),
  p_tgl_realisasi DATE, p_kode_kantor VARCHAR(10), p_tgl_rencana_kembali DATE, p_jenis_pengurusan CHAR(50))
MODIFIES SQL DATA
INSERT INTO ${DbName}.jaminan_history (id, nomor, no_reff, tgl, nama, alamat, kelurahan, kecamatan, kota, propinsi, kode_pos,
                                       jenis_jaminan, roda_kendaraan, `status`, kontrak_status, ket, no_rekening, tgl_realisasi,
                                       kode_kantor, tgl_rencana_kembali, jenis_pengurusan)
VALUES (p_id, p_nomor, p_no_reff, p_tgl, p_nama, p_alamat, p_kelurahan, p_kecamatan, p_kota, p_propinsi, p_kode_pos,
        p_jenis_jaminan, p_roda, p_status, p_kontrak_status, p_ket, p_no_rekening, p_tgl_realisasi, p_kode_kantor,
        p_tgl_rencana_kembali, p_jenis_pengurusan)$$

-- A registered package: the snapshot of its first state ("MASUK", or
-- "WAITING" for a take-over whose documents are not in the vault yet).
CREATE OR REPLACE TRIGGER ${DbName}.jaminan_header_ai AFTER INSERT ON ${DbName}.jaminan_header FOR EACH ROW
CALL ${DbName}.sp_jaminan_history_tulis(NEW.id, NEW.nomor, NEW.no_reff, NEW.tgl, NEW.nama, NEW.alamat, NEW.kelurahan,
                                        NEW.kecamatan, NEW.kota, NEW.propinsi, NEW.kode_pos, NEW.jenis_jaminan,
                                        NEW.roda_kendaraan, NEW.`status`, NEW.kontrak_status, NEW.ket, NEW.no_rekening,
                                        NEW.tgl_realisasi, NEW.kode_kantor, NEW.tgl_rencana_kembali, NEW.jenis_pengurusan)$$

-- A package entering another state: its snapshot in that state. Back in
-- "MASUK" after a lending or a release (the return, the cancellation of a
-- movement) it is restored from its registration snapshot, which stays the
-- one "MASUK" snapshot; the return writes its own "KEMBALI" row.
CREATE OR REPLACE TRIGGER ${DbName}.jaminan_header_au AFTER UPDATE ON ${DbName}.jaminan_header FOR EACH ROW
BEGIN
  IF NOT (NEW.`status` <=> OLD.`status`)
     AND NOT (NEW.`status` = 'MASUK' AND EXISTS (SELECT 1 FROM ${DbName}.jaminan_history h
                                                  WHERE h.kode_kantor <=> NEW.kode_kantor AND h.no_reff = NEW.no_reff
                                                    AND h.`status` = 'MASUK')) THEN
    CALL ${DbName}.sp_jaminan_history_tulis(NEW.id, NEW.nomor, NEW.no_reff, NEW.tgl, NEW.nama, NEW.alamat, NEW.kelurahan,
                                            NEW.kecamatan, NEW.kota, NEW.propinsi, NEW.kode_pos, NEW.jenis_jaminan,
                                            NEW.roda_kendaraan, NEW.`status`, NEW.kontrak_status, NEW.ket, NEW.no_rekening,
                                            NEW.tgl_realisasi, NEW.kode_kantor, NEW.tgl_rencana_kembali, NEW.jenis_pengurusan);
  END IF;
END$$

-- The collateral record of a document: created with the document, its
-- description, identity, values and verification following the document.
-- A record already known under another office keeps its office; a loan
-- account stamped on the record is kept while the document names none.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_kre_agunan_dari_dokumen(p_id BIGINT)
MODIFIES SQL DATA
INSERT INTO ${DbName}.kre_agunan
  (agunan_id, kode_kantor, deskripsi_ringkas, verifikasi, tgl_register, no_rekening_agunan, tanah_no_shm, tanah_no_shgb,
   tanah_no_ajb, tanah_tgl_sertifikat, tanah_no_surat_ukur, tanah_luas_tanah, tanah_nama_pemilik, tanah_desa,
   tanah_kelurahan, tanah_kecamatan, tanah_kabupaten, tanah_no_kohir, tanah_no_persil, tanah_p_l_bangunan, tanah_batas,
   tanah_tanggal_ajb, tanah_nomor_ajb, tanah_nama_ppat, tgl_jt_shgb, kend_jenis_kendaraan, kend_jumlah_roda, kend_merk,
   kend_tahun_pembuatan, kend_no_polisi, kend_no_rangka, kend_no_mesin, kend_no_bpkb, kend_warna, kend_atas_nama,
   kend_alamat, kend_no_stnk, kend_masa_berlaku_bpkb, kend_masa_berlaku_pajak, emas_rincian_nama, emas_karat, emas_berat,
   emas_harga, emas_rincian_harga_taksasi, jenis_agunan_detail, ikatan_agunan_detail, persen_dijaminkan_detail,
   nilai_taksasi_detail, nilai_njop_detail, nilai_pasar_detail, nilai_apht_detail, kode_kantor_lokasi_jaminan)
SELECT d.agunan_id, LEFT(IFNULL(d.kode_kantor, '**'), 4),
       LEFT(CASE WHEN d.jenis = 'SERTIFIKAT' THEN
                   CONCAT(CASE WHEN IFNULL(d.no_shm, '') <> '' THEN 'SHM' WHEN IFNULL(d.no_shgb, '') <> '' THEN 'SHGB'
                               ELSE 'AJB' END, ' NO. ',
                          CASE WHEN IFNULL(d.no_shm, '') <> '' THEN d.no_shm WHEN IFNULL(d.no_shgb, '') <> '' THEN d.no_shgb
                               ELSE IFNULL(d.no_ajb, '') END,
                          ' A/N : ', IFNULL(d.nama_pemilik_sertifikat, ''), ' ALAMAT : ', IFNULL(d.alamat_sertifikat, ''))
                 WHEN d.jenis = 'EMAS' THEN
                   CONCAT('EMAS ', IFNULL(d.jenis_emas, ''), ' NO. SERI ', IFNULL(d.no_seri, ''), ' ', d.berat, ' GRAM ',
                          d.karat, ' KARAT')
                 WHEN d.jenis = 'LAIN' THEN IFNULL(d.lain_lain, '')
                 ELSE CONCAT('BPKB NO. ', IFNULL(d.nomor_bpkb, ''), ' A/N : ', IFNULL(d.nama_bpkb, ''), ' ALAMAT : ',
                             IFNULL(d.alamat_bpkb, ''), ' NO RANGKA : ', IFNULL(d.no_rangka, ''), ' NO MESIN : ',
                             IFNULL(d.no_mesin, ''), ' TAHUN ', d.tahun, ' NO. POL : ', IFNULL(d.no_polisi, '')) END, 254),
       d.verifikasi, d.tgl_register, NULLIF(d.no_rekening_agunan, ''),
       IF(d.jenis = 'SERTIFIKAT', d.no_shm, NULL), IF(d.jenis = 'SERTIFIKAT', d.no_shgb, NULL),
       IF(d.jenis = 'SERTIFIKAT', d.no_ajb, NULL), d.tgl_sertifikat, d.no_surat_ukur, d.luas_tanah,
       d.nama_pemilik_sertifikat, d.kelurahan_sertifikat, d.kelurahan_sertifikat, d.kecamatan_sertifikat, d.kota_sertifikat,
       d.no_kohir, d.no_persil, d.pl_bangunan, d.batas_tanah, d.tgl_ajb, d.no_ajb, d.nama_ppat, d.tgl_jt_shgb,
       IF(d.jenis = 'BPKB', LEFT(d.kd_jenis, 20), NULL),
       IF(d.jenis = 'BPKB', IF(d.kd_jenis = 'MT', '2', '4'), NULL),
       IF(d.jenis = 'BPKB', CONCAT_WS(' ', d.kd_merk, d.kd_type), NULL),
       IF(d.jenis = 'BPKB', d.tahun, NULL), d.no_polisi, d.no_rangka, d.no_mesin, d.nomor_bpkb, LEFT(d.warna, 20),
       d.nama_bpkb, LEFT(d.alamat_bpkb, 100), d.no_stnk, d.tgl_expired_stnk, d.tgl_expired_pajak,
       IF(d.jenis = 'EMAS', LEFT(CONCAT_WS(' ', d.jenis_emas, d.no_seri), 100), NULL),
       IF(d.jenis = 'EMAS', LEFT(d.karat, 5), NULL), IF(d.jenis = 'EMAS', d.berat, NULL),
       IF(d.jenis = 'EMAS', d.harga_pasar, NULL), IF(d.jenis = 'EMAS', d.harga_taksasi, NULL),
       IFNULL(d.jenis_agunan_detail, ''), IFNULL(d.ikatan_agunan_detail, ''), IFNULL(d.persen_dijaminkan_detail, 0),
       IFNULL(d.nilai_taksasi_detail, 0), IFNULL(d.nilai_njop_detail, 0), IFNULL(d.nilai_pasar_detail, 0),
       IFNULL(d.nilai_apht_detail, 0), IFNULL(d.kode_kantor_lokasi_jaminan, '')
  FROM ${DbName}.jaminan_dokument d
 WHERE d.id = p_id AND IFNULL(d.agunan_id, '') <> ''
ON DUPLICATE KEY UPDATE
  ${DbName}.kre_agunan.deskripsi_ringkas = VALUES(deskripsi_ringkas), ${DbName}.kre_agunan.verifikasi = VALUES(verifikasi), ${DbName}.kre_agunan.tgl_register = VALUES(tgl_register),
  ${DbName}.kre_agunan.no_rekening_agunan = IFNULL(VALUES(no_rekening_agunan), ${DbName}.kre_agunan.no_rekening_agunan),
  ${DbName}.kre_agunan.tanah_no_shm = VALUES(tanah_no_shm), ${DbName}.kre_agunan.tanah_no_shgb = VALUES(tanah_no_shgb), ${DbName}.kre_agunan.tanah_no_ajb = VALUES(tanah_no_ajb),
  ${DbName}.kre_agunan.tanah_tgl_sertifikat = VALUES(tanah_tgl_sertifikat), ${DbName}.kre_agunan.tanah_no_surat_ukur = VALUES(tanah_no_surat_ukur),
  ${DbName}.kre_agunan.tanah_luas_tanah = VALUES(tanah_luas_tanah), ${DbName}.kre_agunan.tanah_nama_pemilik = VALUES(tanah_nama_pemilik),
  ${DbName}.kre_agunan.tanah_desa = VALUES(tanah_desa), ${DbName}.kre_agunan.tanah_kelurahan = VALUES(tanah_kelurahan), ${DbName}.kre_agunan.tanah_kecamatan = VALUES(tanah_kecamatan),
  ${DbName}.kre_agunan.tanah_kabupaten = VALUES(tanah_kabupaten), ${DbName}.kre_agunan.tanah_no_kohir = VALUES(tanah_no_kohir),
  ${DbName}.kre_agunan.tanah_no_persil = VALUES(tanah_no_persil), ${DbName}.kre_agunan.tanah_p_l_bangunan = VALUES(tanah_p_l_bangunan),
  ${DbName}.kre_agunan.tanah_batas = VALUES(tanah_batas), ${DbName}.kre_agunan.tanah_tanggal_ajb = VALUES(tanah_tanggal_ajb),
  ${DbName}.kre_agunan.tanah_nomor_ajb = VALUES(tanah_nomor_ajb), ${DbName}.kre_agunan.tanah_nama_ppat = VALUES(tanah_nama_ppat), ${DbName}.kre_agunan.tgl_jt_shgb = VALUES(tgl_jt_shgb),
  ${DbName}.kre_agunan.kend_jenis_kendaraan = VALUES(kend_jenis_kendaraan), ${DbName}.kre_agunan.kend_jumlah_roda = VALUES(kend_jumlah_roda),
  ${DbName}.kre_agunan.kend_merk = VALUES(kend_merk), ${DbName}.kre_agunan.kend_tahun_pembuatan = VALUES(kend_tahun_pembuatan),
  ${DbName}.kre_agunan.kend_no_polisi = VALUES(kend_no_polisi), ${DbName}.kre_agunan.kend_no_rangka = VALUES(kend_no_rangka), ${DbName}.kre_agunan.kend_no_mesin = VALUES(kend_no_mesin),
  ${DbName}.kre_agunan.kend_no_bpkb = VALUES(kend_no_bpkb), ${DbName}.kre_agunan.kend_warna = VALUES(kend_warna), ${DbName}.kre_agunan.kend_atas_nama = VALUES(kend_atas_nama),
  ${DbName}.kre_agunan.kend_alamat = VALUES(kend_alamat), ${DbName}.kre_agunan.kend_no_stnk = VALUES(kend_no_stnk),
  ${DbName}.kre_agunan.kend_masa_berlaku_bpkb = VALUES(kend_masa_berlaku_bpkb), ${DbName}.kre_agunan.kend_masa_berlaku_pajak = VALUES(kend_masa_berlaku_pajak),
  ${DbName}.kre_agunan.emas_rincian_nama = VALUES(emas_rincian_nama), ${DbName}.kre_agunan.emas_karat = VALUES(emas_karat), ${DbName}.kre_agunan.emas_berat = VALUES(emas_berat),
  ${DbName}.kre_agunan.emas_harga = VALUES(emas_harga), ${DbName}.kre_agunan.emas_rincian_harga_taksasi = VALUES(emas_rincian_harga_taksasi),
  ${DbName}.kre_agunan.jenis_agunan_detail = VALUES(jenis_agunan_detail), ${DbName}.kre_agunan.ikatan_agunan_detail = VALUES(ikatan_agunan_detail),
  ${DbName}.kre_agunan.persen_dijaminkan_detail = VALUES(persen_dijaminkan_detail), ${DbName}.kre_agunan.nilai_taksasi_detail = VALUES(nilai_taksasi_detail),
  ${DbName}.kre_agunan.nilai_njop_detail = VALUES(nilai_njop_detail), ${DbName}.kre_agunan.nilai_pasar_detail = VALUES(nilai_pasar_detail),
  ${DbName}.kre_agunan.nilai_apht_detail = VALUES(nilai_apht_detail), ${DbName}.kre_agunan.kode_kantor_lokasi_jaminan = VALUES(kode_kantor_lokasi_jaminan)$$

CREATE OR REPLACE TRIGGER ${DbName}.jaminan_dokument_ai AFTER INSERT ON ${DbName}.jaminan_dokument FOR EACH ROW
CALL ${DbName}.sp_kre_agunan_dari_dokumen(NEW.id)$$

CREATE OR REPLACE TRIGGER ${DbName}.jaminan_dokument_au AFTER UPDATE ON ${DbName}.jaminan_dokument FOR EACH ROW
CALL ${DbName}.sp_kre_agunan_dari_dokumen(NEW.id)$$

DELIMITER ;

DELIMITER $$

-- The delete of a collateral record from the collateral master, checked
-- again under the record's row lock: a verified record is kept unless
-- new records are verified at once (p_otomatis 1), and a record that a loan
-- names in any of its five collateral slots is kept.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_kre_agunan_hapus(p_id VARCHAR(20), p_otomatis TINYINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_verifikasi VARCHAR(1);
  SELECT COUNT(*), MAX(verifikasi) INTO v_found, v_verifikasi FROM ${DbName}.kre_agunan WHERE agunan_id = p_id FOR UPDATE;
  IF v_found = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Data agunan tersebut sudah tidak ada...!';
  END IF;
  IF p_otomatis = 0 AND v_verifikasi = '1' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Data sudah di Verifikasi, tidak dapat di Hapus !';
  END IF;
  IF EXISTS (SELECT 1 FROM ${DbName}.kredit WHERE agunan_id1 = p_id OR agunan_id2 = p_id OR agunan_id3 = p_id
                                                 OR agunan_id4 = p_id OR agunan_id5 = p_id) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Data sudah dipakai oleh system (`${DbName}`.`kredit`), tidak dapat dihapus...!';
  END IF;
  DELETE FROM ${DbName}.kre_agunan WHERE agunan_id = p_id;
END$$

DELIMITER ;

DELIMITER $$

-- The first statement of a package correction: the header locked, and the
-- correction refused when the package moved on since it was opened (lent,
-- released or returned, renumbered, deleted, verified while verification
-- is manual, or its receipt printed), so that it never writes over what
-- another workstation did meanwhile.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_aset_dokumen_kunci(p_id INT, p_status VARCHAR(10), p_nomor VARCHAR(30),
                                                            p_verifikasi VARCHAR(1), p_dicetak TINYINT, p_manual TINYINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_ada INT DEFAULT 0;
  DECLARE v_status VARCHAR(10);
  DECLARE v_nomor VARCHAR(30);
  DECLARE v_verifikasi VARCHAR(1);
  DECLARE v_cetak INT DEFAULT 0;
  DECLARE v_pesan VARCHAR(128);
  SELECT COUNT(*), MAX(TRIM(`status`)), MAX(nomor), MAX(IFNULL(TRIM(verifikasi), ''))
    INTO v_ada, v_status, v_nomor, v_verifikasi
    FROM ${DbName}.jaminan_header WHERE id = p_id FOR UPDATE;
  IF v_ada = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Data tersebut sudah dihapus, tidak dapat dikoreksi !';
  END IF;
  IF NOT (v_status <=> TRIM(p_status)) OR NOT (v_nomor <=> p_nomor) THEN
    SET v_pesan = CONCAT('Maaf, Data tersebut sudah berubah (', IFNULL(v_status, ''), ' ', IFNULL(v_nomor, ''),
                         '), tidak dapat dikoreksi !');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_pesan;
  END IF;
  IF p_manual = 1 AND v_verifikasi = '1' AND IFNULL(TRIM(p_verifikasi), '') <> '1' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Data sudah diverifikasi, tidak dapat dikoreksi !';
  END IF;
  SELECT COUNT(*) INTO v_cetak FROM ${DbName}.flg_cetak
   WHERE nomor = v_nomor AND setting = CASE WHEN v_status IN ('MASUK', 'WAITING') THEN 'ASSET_IN'
                                            WHEN v_status = 'KELUAR' THEN 'ASSET_OUT' ELSE 'ASSET_TEMP_OUT' END;
  IF p_dicetak = 0 AND v_cetak > 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Data tersebut sudah dicetak dan tidak dapat dikoreksi !';
  END IF;
END$$

DELIMITER ;

DELIMITER $$

-- The last statement of a package's registration or correction: a vehicle
-- title or a land certificate is held by one package at a time. A number
-- that a document of another package not yet released ("KELUAR") carries
-- is refused, so that a release never ignores the loan of the package that
-- holds the title.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_aset_dokumen_nomor_unik(p_no_reff VARCHAR(30))
MODIFIES SQL DATA
BEGIN
  DECLARE v_nomor VARCHAR(60) DEFAULT NULL;
  DECLARE v_paket VARCHAR(30) DEFAULT NULL;
  DECLARE v_pesan VARCHAR(200);
  SELECT CASE WHEN d.jenis = 'SERTIFIKAT' THEN TRIM(d.no_shm) ELSE TRIM(d.nomor_bpkb) END, o.no_reff
    INTO v_nomor, v_paket
    FROM ${DbName}.jaminan_dokument d
    JOIN ${DbName}.jaminan_dokument o
      ON o.no_reff <> d.no_reff AND o.jenis = d.jenis
     AND ((d.jenis = 'BPKB' AND TRIM(o.nomor_bpkb) = TRIM(d.nomor_bpkb))
          OR (d.jenis = 'SERTIFIKAT' AND TRIM(o.no_shm) = TRIM(d.no_shm)))
    JOIN ${DbName}.jaminan_header h ON h.no_reff = o.no_reff AND IFNULL(TRIM(h.`status`), '') <> 'KELUAR'
   WHERE d.no_reff = p_no_reff AND d.jenis IN ('BPKB', 'SERTIFIKAT')
     AND TRIM(CASE WHEN d.jenis = 'SERTIFIKAT' THEN IFNULL(d.no_shm, '') ELSE IFNULL(d.nomor_bpkb, '') END) <> ''
   LIMIT 1 FOR UPDATE;
  IF v_paket IS NOT NULL THEN
    SET v_pesan = CONCAT('Maaf, nomor ', v_nomor, ' sudah terdaftar pada paket ', v_paket,
                         ' yang belum dikeluarkan, data tidak dapat disimpan !');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_pesan;
  END IF;
END$$

DELIMITER ;
