-- The demo bank keeps its collateral records in the collateral master (the
-- document-custody module is off, new collateral is made in this program,
-- and new records are verified at once) and keeps the custody register
-- open. The documents of its running loan are in zz_collateral.sql, loaded
-- after the loans.
INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('MODUL_ASET_DOKUMEN', 'TIDAK', 'YA: agunan dicatat lewat menu Aset Dokumen'),
 ('MODUL_BELUTA', 'TIDAK', 'YA: agunan baru dibuat di sistem BELUTA'),
 ('AKTIF_MENU_ASSET_DOKUMEN', 'YA', 'YA: menu Aset Dokumen aktif');
INSERT INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('KRE_VERIFIKASI_DATA_AGUNAN', 'OTOMATIS', 'Verifikasi data agunan')
ON DUPLICATE KEY UPDATE `value` = IF(`value` = '', VALUES(`value`), `value`);

INSERT IGNORE INTO ${DbName}.kre_kode_jenis_agunan (kode_jenis_agunan, deskripsi_jenis_agunan, persen_default) VALUES
 ('5', 'KENDARAAN BERMOTOR', 80), ('6', 'SERTIFIKAT TANAH DAN BANGUNAN', 70);
INSERT IGNORE INTO ${DbName}.kre_kode_ikatan_hukum_agunan (kode_ikatan_hukum, deskripsi_ikatan_hukum, persen_default) VALUES
 ('f', 'FIDUSIA', 80);
UPDATE ${DbName}.kre_kode_ikatan_hukum_agunan SET persen_default = 100 WHERE kode_ikatan_hukum = 'a' AND persen_default = 0;

