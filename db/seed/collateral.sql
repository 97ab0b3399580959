-- The settings of the collateral screens' numbering, each with the default
-- its reader uses. (The module switches MODUL_ASET_DOKUMEN,
-- AKTIF_MENU_ASSET_DOKUMEN and MODUL_BELUTA are inserted by their readers
-- with their defaults when a bank has not set them.)
INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('APP_TEMPLATE_AGUNAN_ID', '', 'Template Agunan ID (kosong: ###.[999999])'),
 ('KRE_AGUNAN_ID_READ_ONLY', 'YA', 'YA: Agunan ID dari template tidak dapat diketik');

-- The regulator application's collateral kinds (a code beginning with "1"
-- is a liquid collateral) and appraisers, as the custody entries pick them.
INSERT IGNORE INTO ${DbApolo}.apolo_ref_jenis_agunan (id, sandi, jenis_agunan, selectable) VALUES
 (1, '100', 'Agunan Likuid', 0), (2, '110', 'Simpanan pada Bank Pelapor', 1), (3, '120', 'Emas', 1),
 (4, '200', 'Agunan Non Likuid', 0), (5, '210', 'Tanah dan Bangunan', 1), (6, '220', 'Kendaraan Bermotor', 1);
INSERT IGNORE INTO ${DbApolo}.apolo_ref_pihak_penilai (id, sandi, pihak_penilai, selectable) VALUES
 (1, '1', 'Penilai Independen', 1), (2, '2', 'Penilai Intern Bank', 1);
