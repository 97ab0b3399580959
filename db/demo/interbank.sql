-- The demo bank's placements with other banks: the GL accounts of a
-- placement group, a current account and a time deposit at another bank
-- (both verified, no transactions yet, so the head office's day still
-- balances before anything is booked).

INSERT IGNORE INTO ${DbName}.perkiraan (kode_perk, nama_perk, kode_alternatif, kode_konsolidasi, kode_induk, level_perk, g_or_d, d_or_k, type_perk) VALUES
 ('105', 'ANTAR BANK AKTIVA', '105', '105', '1', 1, 'G', 'D', 'HARTA'),
 ('1050101', 'GIRO PADA BANK LAIN', '1050101', '1050101', '105', 2, 'D', 'D', 'HARTA'),
 ('1050102', 'TABUNGAN PADA BANK LAIN', '1050102', '1050102', '105', 2, 'D', 'D', 'HARTA'),
 ('1050103', 'DEPOSITO PADA BANK LAIN', '1050103', '1050103', '105', 2, 'D', 'D', 'HARTA'),
 ('1050199', 'BUNGA ABA YANG AKAN DITERIMA', '1050199', '1050199', '105', 2, 'D', 'D', 'HARTA'),
 ('113', 'AKTIVA LAIN-LAIN', '113', '113', '1', 1, 'G', 'D', 'HARTA'),
 ('1130101', 'PAJAK PENGHASILAN DIBAYAR DIMUKA', '1130101', '1130101', '113', 2, 'D', 'D', 'HARTA'),
 ('4', 'PENDAPATAN', '4', '4', '', 0, 'G', 'K', 'PENDAPATAN'),
 ('403', 'PENDAPATAN ANTAR BANK', '403', '403', '4', 1, 'G', 'K', 'PENDAPATAN'),
 ('4030101', 'PENDAPATAN BUNGA ABA', '4030101', '4030101', '403', 2, 'D', 'K', 'PENDAPATAN'),
 ('504', 'BIAYA ANTAR BANK', '504', '504', '5', 1, 'G', 'D', 'BIAYA'),
 ('5040101', 'BIAYA ADMINISTRASI BANK LAIN', '5040101', '5040101', '504', 2, 'D', 'D', 'BIAYA');
UPDATE ${DbName}.perkiraan c JOIN ${DbName}.perkiraan p ON p.kode_perk = c.kode_induk SET c.id_induk = p.id_perk
 WHERE c.id_induk = 0;

INSERT IGNORE INTO ${DbName}.aba_integrasi (kode_aba, deskripsi_aba, perk_pokok, perk_pend_bunga, perk_bunga_yad, perk_pajak,
                                           perk_administrasi) VALUES
 ('01', 'PENEMPATAN PADA BANK LAIN', '1050101', '4030101', '1050199', '1130101', '5040101');

INSERT IGNORE INTO ${DbName}.aba (no_rekening, nama_bank, alamat, kode_kantor, kode_integrasi, jenis, jenis_bank, sandi_bank,
                                 tgl_register, tgl_mulai, jkw, tgl_jt, kode_perk, suku_bunga, verifikasi, status, aro) VALUES
 ('001.01.000001', 'BANK PEMBANGUNAN DAERAH', 'Jl. Naripan 12 Bandung', '001', '01', '10', '700', '110',
  '2026-11-01', '2026-11-01', 0, '2026-11-01', '1050101', 2, 1, 1, 1),
 ('001.01.000002', 'BANK RAKYAT NASIONAL', 'Jl. Asia Afrika 57 Bandung', '001', '01', '30', '700', '002',
  '2026-11-01', '2026-11-01', 3, '2027-02-01', '1050103', 5.5, 1, 1, 1);

-- The demo bank's supervisors approve placement transactions, and the
-- receipts are numbered from the template.
INSERT INTO ${DbName}.user_otorisasi (`user`, jenis)
SELECT u.`user`, 'TRANSAKSI_ABA' FROM (SELECT 'admin' AS `user` UNION ALL SELECT 'spv1') u
 WHERE NOT EXISTS (SELECT 1 FROM ${DbName}.user_otorisasi o WHERE o.`user` = u.`user` AND o.jenis = 'TRANSAKSI_ABA');
INSERT INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('ABA_CETAK_KUITANSI_KHUSUS', 'YA', 'YA: nomor kuitansi transaksi ABA diusulkan dari template')
ON DUPLICATE KEY UPDATE `value` = IF(`value` = '', VALUES(`value`), `value`);

-- The regulator's codes that a new borrowing received is preset with (its
-- kind of borrowing "50" and relationship "2"), so that the demo bank's
-- entry opens with their names shown.
INSERT INTO ${DbApolo}.apolo_ref_jenis_pinjaman_yang_diterima (sandi, pinjaman_yang_diterima, selectable)
 SELECT '50', 'Pinjaman dari Bank Lain', 1 FROM DUAL
 WHERE NOT EXISTS (SELECT 1 FROM ${DbApolo}.apolo_ref_jenis_pinjaman_yang_diterima WHERE sandi = '50');
INSERT IGNORE INTO ${DbApolo}.apolo_ref_hub_dengan_bank (sandi, hub_dengan_bank, selectable) VALUES
 ('1', 'Terkait dengan Bank', 1), ('2', 'Tidak Terkait dengan Bank', 1);
