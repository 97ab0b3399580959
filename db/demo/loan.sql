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

-- The loan and inter-office accounts of the demo chart and the GL roles of integration "01".
INSERT IGNORE INTO ${DbName}.perkiraan (kode_perk, nama_perk, kode_alternatif, kode_konsolidasi, kode_induk, level_perk, g_or_d, d_or_k, type_perk) VALUES
 ('103', 'KREDIT YANG DIBERIKAN', '103', '103', '1', 1, 'G', 'D', 'HARTA'),
 ('1030101', 'KREDIT YANG DIBERIKAN', '1030101', '1030101', '103', 2, 'D', 'D', 'HARTA'),
 ('1030102', 'BUNGA YANG AKAN DITERIMA', '1030102', '1030102', '103', 2, 'D', 'D', 'HARTA'),
 ('1030103', 'BIAYA TRANSAKSI DITANGGUHKAN', '1030103', '1030103', '103', 2, 'D', 'D', 'HARTA'),
 ('112', 'ANTAR KANTOR AKTIVA', '112', '112', '1', 1, 'G', 'D', 'HARTA'),
 ('11201', 'ANTAR KANTOR AKTIVA', '11201', '11201', '112', 2, 'D', 'D', 'HARTA'),
 ('212', 'ANTAR KANTOR PASIVA', '212', '212', '2', 1, 'G', 'K', 'KEWAJIBAN'),
 ('21201', 'ANTAR KANTOR PASIVA', '21201', '21201', '212', 2, 'D', 'K', 'KEWAJIBAN'),
 ('206', 'KEWAJIBAN KREDIT', '206', '206', '2', 1, 'G', 'K', 'KEWAJIBAN'),
 ('2060101', 'PROVISI DITANGGUHKAN', '2060101', '2060101', '206', 2, 'D', 'K', 'KEWAJIBAN'),
 ('2060102', 'ADMINISTRASI DITANGGUHKAN', '2060102', '2060102', '206', 2, 'D', 'K', 'KEWAJIBAN'),
 ('2060103', 'TITIPAN BIAYA TRANSAKSI', '2060103', '2060103', '206', 2, 'D', 'K', 'KEWAJIBAN'),
 ('2060104', 'HUTANG ASURANSI', '2060104', '2060104', '206', 2, 'D', 'K', 'KEWAJIBAN'),
 ('2060105', 'HUTANG POTONGAN', '2060105', '2060105', '206', 2, 'D', 'K', 'KEWAJIBAN'),
 ('2060106', 'HUTANG NOTARIS', '2060106', '2060106', '206', 2, 'D', 'K', 'KEWAJIBAN'),
 ('4', 'PENDAPATAN', '4', '4', '', 0, 'G', 'K', 'PENDAPATAN'),
 ('402', 'PENDAPATAN KREDIT', '402', '402', '4', 1, 'G', 'K', 'PENDAPATAN'),
 ('4020101', 'PENDAPATAN BUNGA KREDIT', '4020101', '4020101', '402', 2, 'D', 'K', 'PENDAPATAN'),
 ('4020102', 'PENDAPATAN DENDA KREDIT', '4020102', '4020102', '402', 2, 'D', 'K', 'PENDAPATAN'),
 ('4020103', 'PENDAPATAN PROVISI KREDIT', '4020103', '4020103', '402', 2, 'D', 'K', 'PENDAPATAN'),
 ('4020104', 'PENDAPATAN ADMINISTRASI KREDIT', '4020104', '4020104', '402', 2, 'D', 'K', 'PENDAPATAN'),
 ('4020105', 'PENDAPATAN BIAYA TAGIH', '4020105', '4020105', '402', 2, 'D', 'K', 'PENDAPATAN'),
 ('40203', 'PENDAPATAN NOTARIS', '40203', '40203', '402', 2, 'D', 'K', 'PENDAPATAN'),
 ('401', 'PENDAPATAN OPERASIONAL', '401', '401', '4', 1, 'G', 'K', 'PENDAPATAN'),
 ('401010302', 'PENDAPATAN PINALTY', '401010302', '401010302', '401', 2, 'D', 'K', 'PENDAPATAN'),
 ('5010104', 'BIAYA DISKON KREDIT', '5010104', '5010104', '501', 2, 'D', 'D', 'BIAYA'),
 ('5010105', 'BIAYA DISKON DENDA', '5010105', '5010105', '501', 2, 'D', 'D', 'BIAYA'),
 ('5010106', 'BIAYA TRANSAKSI KREDIT', '5010106', '5010106', '501', 2, 'D', 'D', 'BIAYA'),
 ('5019909', 'BIAYA POTONGAN ANGSURAN', '5019909', '5019909', '501', 2, 'D', 'D', 'BIAYA');
UPDATE ${DbName}.perkiraan c JOIN ${DbName}.perkiraan p ON p.kode_perk = c.kode_induk SET c.id_induk = p.id_perk
 WHERE c.id_induk = 0;
UPDATE ${DbName}.kre_integrasi SET kode_perk_kredit = '1030101', kode_perk_bunga = '4020101', kode_perk_bunga_yad = '1030102',
       kode_perk_denda = '4020102', kode_perk_tawab = '2010101', kode_perk_adm_lainnya1 = '4020105',
       kode_perk_disc_denda = '5010105', kode_perk_diskon = '5010104', kode_perk_provisi = '2060101',
       kode_perk_pend_provisi = '4020103', kode_perk_adm_lainnya = '2060102', kode_perk_pend_adm_lainnya = '4020104',
       kode_perk_materai = '2060104', kode_perk_premi = '2060104', kode_perk_notariel = '2060106',
       kode_perk_potongan1 = '2060105', kode_perk_potongan2 = '2060105', kode_perk_potongan3 = '2060105',
       kode_perk_potongan4 = '2060105', kode_perk_biaya_trans = '5010106', kode_perk_biaya_trans_accru = '1030103',
       kode_perk_titipan_biaya_trans = '2060103'
 WHERE kode_integrasi = '01' AND kode_perk_kredit = '';
INSERT IGNORE INTO ${DbName}.kre_kode_group3 (kode_group3, deskripsi_group3) VALUES ('15', 'KOLEKTOR PASAR');
INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('KODE_PERK_KRE', '103', 'Perkiraan kredit yang diberikan (cek EOD)');

-- Two loans of branch 010, where the demo's teller works (a teller takes
-- instalments and disburses only inside his own branch): a running loan of
-- 3,000,000 disbursed on 2 November 2026 in cash, with three monthly bills of
-- 1,000,000 principal and 30,000 interest from 2 December; and a verified
-- loan of 5,000,000 waiting for its disbursement, dated the day the demo is
-- loaded (a disbursement is made on its own date).
INSERT IGNORE INTO ${DbName}.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, type_kredit,
  tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, status, verifikasi, norek_tabungan,
  kode_group3, satuan_waktu_angsuran, jenis_agunan, provisi, adm_lainnya) VALUES
 ('010.200001', '010.000001', '010', '01', '01', '100', '2026-11-02', '2027-02-02', 3000000, 3, 12, 1, 1, '010.100001',
  '15', 'B', '8', 0, 0),
 ('010.200002', '010.000002', '010', '01', '01', '100', CURDATE(), DATE_ADD(CURDATE(), INTERVAL 10 MONTH), 5000000, 10,
  12, 0, 1, '010.100002', '15', 'B', '8', 50000, 25000);
INSERT IGNORE INTO ${DbName}.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, pokok,
  bunga, keterangan, verifikasi, posted_to_gl, userid, kode_kantor) VALUES
 (910001, '010.200001', '100', '120', '2026-11-02', 0, 3000000, 0, 'Pencairan Kredit an: 010.200001', 1, 1, '11', '010'),
 (910002, '010.200001', '200', '201', '2026-12-02', 1, 1000000, 30000, 'Tagihan angsuran ke 1', 1, 0, '11', '010'),
 (910003, '010.200001', '200', '201', '2027-01-02', 2, 1000000, 30000, 'Tagihan angsuran ke 2', 1, 0, '11', '010'),
 (910004, '010.200001', '200', '201', '2027-02-02', 3, 1000000, 30000, 'Tagihan angsuran ke 3', 1, 0, '11', '010');
INSERT IGNORE INTO ${DbName}.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, pokok,
  bunga, keterangan, verifikasi, posted_to_gl, userid, kode_kantor)
SELECT 910010 + n.seq, '010.200002', '200', '201', DATE_ADD(CURDATE(), INTERVAL n.seq MONTH), n.seq, 500000, 50000,
       CONCAT('Tagihan angsuran ke ', n.seq), 1, 0, '11', '010'
  FROM ${DbName}.seq_1_to_10 n;
CALL ${DbName}.sp_KreSetSaldoAkhir('010.200001');
CALL ${DbName}.sp_KreSetSaldoAkhir('010.200002');
-- The disbursement of the running loan in the branch's ledger, out of its
-- vault.
INSERT IGNORE INTO ${DbName}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, trans_id_source, userid, kode_kantor, waktu) VALUES
 (900901, 'KRE', '010.900901', '2026-11-02', 'Pencairan Kredit an: 010.200001', 'KRR', '910001', '11', '010', '2026-11-02 11:00:00');
INSERT IGNORE INTO ${DbName}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan) VALUES
 (900911, 900901, '1030101', 3000000, 0, 'Pencairan Kredit an: 010.200001'),
 (900912, 900901, '1010102', 0, 3000000, 'Pencairan Kredit an: 010.200001');

-- The demo's authorisers approve loan payments and disbursements too.
INSERT INTO ${DbName}.user_otorisasi (`user`, jenis)
SELECT u.`user`, j.jenis FROM (SELECT 'admin' AS `user` UNION ALL SELECT 'spv1') u
  CROSS JOIN (SELECT 'TRANSAKSI_KRE' AS jenis UNION ALL SELECT 'VERIFIKASI_REALISASI') j
 WHERE NOT EXISTS (SELECT 1 FROM ${DbName}.user_otorisasi o WHERE o.`user` = u.`user` AND o.jenis = j.jenis);
SELECT SETVAL(${DbName}.seq_next_id, 911000);

-- The demo bank verifies its loan payments and disbursements as they are
-- booked: the vouchers of a disbursement are written with it, and the
-- validation line and collector receipt print at once.
INSERT INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('KRE_VERIFIKASI_TRANSAKSI_ANGSURAN', 'OTOMATIS', 'Verifikasi angsuran kredit'),
 ('KRE_VERIFIKASI_TRANSAKSI_REALISASI', 'OTOMATIS', 'Verifikasi realisasi kredit')
ON DUPLICATE KEY UPDATE `value` = IF(`value` = '', VALUES(`value`), `value`);

-- The borrowers' identity card and signature on file (plain placeholder
-- images): a loan is disbursed only to a customer whose scans are kept.
INSERT IGNORE INTO ${DbName}.nasabah_image (nasabah_id, scan_ktp, scan_tanda_tangan) VALUES
 ('010.000001', 0x89504E470D0A1A0A0000000D49484452000000100000000A080200000032DC49CB000000144944415478DA633871E70349886154C3D0D40000C6809C903A5367E00000000049454E44AE426082, 0x89504E470D0A1A0A0000000D49484452000000100000000A080200000032DC49CB000000124944415478DA63F845226018D53034350000B7EAD4D0472159370000000049454E44AE426082),
 ('010.000002', 0x89504E470D0A1A0A0000000D49484452000000100000000A080200000032DC49CB000000144944415478DA633871E70349886154C3D0D40000C6809C903A5367E00000000049454E44AE426082, 0x89504E470D0A1A0A0000000D49484452000000100000000A080200000032DC49CB000000124944415478DA63F845226018D53034350000B7EAD4D0472159370000000049454E44AE426082);

-- The regulator's office codes of the demo offices, so that a loan's APOLO
-- form 0600 correction finds its office.
INSERT IGNORE INTO ${DbApolo}.apolo_ref_kantor (sandi, keterangan) VALUES
 ('001', 'KANTOR PUSAT'), ('010', 'CABANG CIMAHI'), ('011', 'KAS PASAR ATAS'), ('020', 'CABANG GARUT');
