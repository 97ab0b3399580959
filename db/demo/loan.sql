-- The demo bank's loan set-up: a working-capital and a consumer product on
-- one GL integration, the codes a new loan is entered with, the bank's SLIK
-- reporting code, and a time deposit that a loan may take as security.

INSERT IGNORE INTO ${DbName}.kre_integrasi (kode_integrasi, deskripsi_integrasi, flg_aktif) VALUES
 ('01', 'KREDIT UMUM', 1);
INSERT IGNORE INTO ${DbName}.kre_produk (kode_produk, deskripsi_produk, flg_aktif, type_kredit_default, kode_integrasi_default) VALUES
 ('01', 'KREDIT MODAL KERJA', 1, '100', '01'),
 ('02', 'KREDIT KONSUMTIF', 1, '760', '01');
INSERT IGNORE INTO ${DbName}.kre_kode_type_kolek (kode_type_kolek, deskripsi_type_kolek) VALUES
 ('1', 'KOLEKTIBILITAS BPR'), ('2', 'KOLEKTIBILITAS HARIAN');
INSERT IGNORE INTO ${DbName}.kre_sumber_dana (kode_sumber_dana, deskripsi_sumber_dana) VALUES
 ('01', 'DANA SENDIRI'), ('02', 'PINJAMAN BANK LAIN');
INSERT IGNORE INTO ${DbName}.kre_kode_asuransi (kode_asuransi, deskripsi_asuransi) VALUES
 ('01', 'ASURANSI JIWA BERSAMA'), ('02', 'ASURANSI KERUGIAN UMUM');
INSERT IGNORE INTO ${DbName}.kre_kode_chanelling (kode_chanelling, deskripsi_chanelling) VALUES
 ('00', 'TANPA CHANELLING');
INSERT IGNORE INTO ${DbName}.kre_kode_jenis_agunan (kode_jenis_agunan, deskripsi_jenis_agunan) VALUES
 ('2', 'TANAH DAN BANGUNAN'), ('8', 'TANPA AGUNAN'), ('9', 'LAINNYA');
INSERT IGNORE INTO ${DbName}.kre_kode_ikatan_hukum_agunan (kode_ikatan_hukum, deskripsi_ikatan_hukum) VALUES
 ('a', 'HAK TANGGUNGAN'), ('z', 'TANPA PENGIKATAN');
UPDATE ${DbName}.parameter SET `value` = '600001' WHERE id = 'SLIK_KODE_LJK' AND `value` = '';

INSERT IGNORE INTO ${DbName}.deposito (no_rekening, nasabah_id, kode_kantor, status, saldo_akhir, kode_produk,
  tgl_registrasi, tgl_mulai, tgl_jt, jkw, jml_deposito, suku_bunga, verifikasi, saldo_akhir_pokok) VALUES
 ('010.300001', '010.000001', '010', 1, 0, '01', '2026-11-02', '2026-11-02', '2027-11-02', 12, 20000000, 5, 1, 20000000);

-- A new loan starts with these codes filled in.
INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('KRE_TYPE_KOLEK_DEFAULT', '1', 'Type kolektibilitas pinjaman baru'),
 ('KRE_KODE_SUMBER_DANA_DEFAULT', '01', 'Sumber dana pinjaman baru'),
 ('KRE_TYPE_KREDIT_DEFAULT', '100', 'Type angsuran pinjaman baru');

-- The demo bank keeps its disbursement deductions per loan, not per
-- cost-note group.
INSERT IGNORE INTO ${DbName}.sistem (jenis, tanggal, keterangan) VALUES
 ('TGL_NDK', '2099-12-31', 'Tanggal mulai nota debet kredit');
