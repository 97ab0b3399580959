-- Demo fixed assets: the GL accounts of the asset groups (cost under 110,
-- accumulated depreciation under 111, as the end-of-day check reads them),
-- the seven integration definitions that match the regulator's codes, the
-- code tables the asset dialog asks for and the regulator's fixed-asset
-- codes of each branch, and staff numbers for the demo's staff. No asset is
-- registered: the register starts empty.

INSERT IGNORE INTO ${DbName}.perkiraan (kode_perk, nama_perk, kode_alternatif, kode_konsolidasi, kode_induk, level_perk, g_or_d, d_or_k, type_perk) VALUES
 ('110', 'AKTIVA TETAP DAN INVENTARIS', '110', '110', '1', 1, 'G', 'D', 'HARTA'),
 ('1100101', 'TANAH', '1100101', '1100101', '110', 2, 'D', 'D', 'HARTA'),
 ('1100102', 'GEDUNG', '1100102', '1100102', '110', 2, 'D', 'D', 'HARTA'),
 ('1100103', 'KENDARAAN', '1100103', '1100103', '110', 2, 'D', 'D', 'HARTA'),
 ('1100104', 'INVENTARIS KANTOR', '1100104', '1100104', '110', 2, 'D', 'D', 'HARTA'),
 ('1100105', 'PERANGKAT LUNAK', '1100105', '1100105', '110', 2, 'D', 'D', 'HARTA'),
 ('111', 'AKUMULASI PENYUSUTAN', '111', '111', '1', 1, 'G', 'D', 'HARTA'),
 ('1110102', 'AKUMULASI PENYUSUTAN GEDUNG', '1110102', '1110102', '111', 2, 'D', 'D', 'HARTA'),
 ('1110103', 'AKUMULASI PENYUSUTAN KENDARAAN', '1110103', '1110103', '111', 2, 'D', 'D', 'HARTA'),
 ('1110104', 'AKUMULASI PENYUSUTAN INVENTARIS', '1110104', '1110104', '111', 2, 'D', 'D', 'HARTA'),
 ('1110105', 'AKUMULASI AMORTISASI PERANGKAT LUNAK', '1110105', '1110105', '111', 2, 'D', 'D', 'HARTA'),
 ('403', 'PENDAPATAN NON OPERASIONAL', '403', '403', '4', 1, 'G', 'K', 'PENDAPATAN'),
 ('4030101', 'KEUNTUNGAN PENJUALAN AKTIVA TETAP', '4030101', '4030101', '403', 2, 'D', 'K', 'PENDAPATAN'),
 ('4030102', 'PENDAPATAN LAIN INVENTARIS', '4030102', '4030102', '403', 2, 'D', 'K', 'PENDAPATAN'),
 ('504', 'BIAYA PENYUSUTAN', '504', '504', '5', 1, 'G', 'D', 'BIAYA'),
 ('5040101', 'BIAYA PENYUSUTAN AKTIVA TETAP', '5040101', '5040101', '504', 2, 'D', 'D', 'BIAYA'),
 ('5040102', 'BIAYA AMORTISASI PERANGKAT LUNAK', '5040102', '5040102', '504', 2, 'D', 'D', 'BIAYA'),
 ('505', 'BIAYA NON OPERASIONAL', '505', '505', '5', 1, 'G', 'D', 'BIAYA'),
 ('5050101', 'KERUGIAN PENJUALAN AKTIVA TETAP', '5050101', '5050101', '505', 2, 'D', 'D', 'BIAYA'),
 ('5050102', 'KERUGIAN INVENTARIS HILANG', '5050102', '5050102', '505', 2, 'D', 'D', 'BIAYA');
UPDATE ${DbName}.perkiraan c JOIN ${DbName}.perkiraan p ON p.kode_perk = c.kode_induk SET c.id_induk = p.id_perk
 WHERE c.id_induk = 0;

INSERT IGNORE INTO ${DbName}.inv_kode_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_kas, kode_perk_perolehan,
  kode_perk_akum_penyusutan, kode_perk_biaya_penyusutan, kode_perk_pend_penjualan, kode_perk_rugi_penjualan,
  kode_perk_pendapatan_inv, kode_perk_kerugian_inv) VALUES
 ('01', 'TANAH', '1010101', '1100101', '', '', '4030101', '5050101', '4030102', '5050102'),
 ('02', 'GEDUNG', '1010101', '1100102', '1110102', '5040101', '4030101', '5050101', '4030102', '5050102'),
 ('03', 'KENDARAAN', '1010101', '1100103', '1110103', '5040101', '4030101', '5050101', '4030102', '5050102'),
 ('04', 'INVENTARIS KANTOR', '1010101', '1100104', '1110104', '5040101', '4030101', '5050101', '4030102', '5050102'),
 ('05', 'AKTIVA TETAP LAINNYA', '1010101', '1100104', '1110104', '5040101', '4030101', '5050101', '4030102', '5050102'),
 ('06', 'PERANGKAT LUNAK', '1010101', '1100105', '1110105', '5040102', '4030101', '5050101', '4030102', '5050102'),
 ('07', 'AKTIVA TAK BERWUJUD LAINNYA', '1010101', '1100105', '1110105', '5040102', '4030101', '5050101', '4030102', '5050102');

INSERT IGNORE INTO ${DbName}.inv_jenis (jenis_id, nama) VALUES
 ('01', 'TANAH'), ('02', 'BANGUNAN'), ('03', 'KENDARAAN'), ('04', 'PERALATAN KANTOR'), ('05', 'KOMPUTER');
INSERT IGNORE INTO ${DbName}.inv_merk (merk_id, nama) VALUES
 ('001', 'TANPA MERK'), ('002', 'HONDA'), ('003', 'TOYOTA'), ('004', 'LENOVO'), ('005', 'BROTHER');
INSERT IGNORE INTO ${DbName}.inv_type (type_id, nama) VALUES
 ('001', 'UMUM'), ('002', 'SEPEDA MOTOR'), ('003', 'MOBIL'), ('004', 'LAPTOP'), ('005', 'PRINTER');
INSERT IGNORE INTO ${DbName}.inv_status (status_id, nama) VALUES
 ('1', 'AKTIF'), ('2', 'HAPUS BUKU'), ('3', 'LELANG'), ('4', 'HILANG'), ('5', 'DIJAMINKAN');
INSERT IGNORE INTO ${DbName}.inv_kode_group1 (kode_group1, deskripsi_group1) VALUES
 ('10', 'OPERASIONAL'), ('20', 'NON OPERASIONAL');
INSERT IGNORE INTO ${DbName}.inv_kode_group2 (kode_group2, deskripsi_group2) VALUES
 ('10', 'KANTOR'), ('20', 'LAPANGAN');
INSERT IGNORE INTO ${DbName}.inv_kode_group3 (kode_group3, deskripsi_group3) VALUES
 ('10', 'BELI BARU'), ('20', 'HIBAH');

-- The regulator's codes: 1xx tangible (ATI), 2xx intangible (ATB); the
-- last digit the source, bought or leased.
INSERT IGNORE INTO ${DbName}.lbi_fixaset2013 (kode_kantor, sandi, keterangan, nama_sumber, sandi_sumber)
SELECT k.kode_cabang, c.sandi, c.keterangan, c.nama_sumber, c.sandi_sumber
  FROM (SELECT DISTINCT kode_cabang FROM ${DbName}.app_kode_kantor) k
 CROSS JOIN (SELECT '110' AS sandi, 'Tanah' AS keterangan, 'Pembelian' AS nama_sumber, 1 AS sandi_sumber
             UNION ALL SELECT '111', 'Tanah', 'Sewa Pembiayaan', 2
             UNION ALL SELECT '120', 'Gedung', 'Pembelian', 1
             UNION ALL SELECT '121', 'Gedung', 'Sewa Pembiayaan', 2
             UNION ALL SELECT '130', 'Kendaraan', 'Pembelian', 1
             UNION ALL SELECT '131', 'Kendaraan', 'Sewa Pembiayaan', 2
             UNION ALL SELECT '140', 'Inventaris Kantor', 'Pembelian', 1
             UNION ALL SELECT '141', 'Inventaris Kantor', 'Sewa Pembiayaan', 2
             UNION ALL SELECT '190', 'Aset Tetap Lainnya', 'Pembelian', 1
             UNION ALL SELECT '191', 'Aset Tetap Lainnya', 'Sewa Pembiayaan', 2
             UNION ALL SELECT '210', 'Perangkat Lunak', 'Pembelian', 1
             UNION ALL SELECT '211', 'Perangkat Lunak', 'Lisensi', 2
             UNION ALL SELECT '220', 'Aset Tidak Berwujud Lainnya', 'Pembelian', 1
             UNION ALL SELECT '221', 'Aset Tidak Berwujud Lainnya', 'Lisensi', 2) c;

-- The demo staff get staff numbers, so that assets can be handed to them.
UPDATE ${DbName}.`user` SET nik = CONCAT('K', LPAD(user_id, 4, '0')) WHERE nik = '';
