-- The demo bank's savings: one product with its GL integration and the
-- income and expense accounts it posts to, the two demo accounts completed
-- with their terms and regulator rows, a receipt card, and the demo's
-- authoriser of teller transactions (the supervisor, and the administrator
-- so that a demo login can approve its own deposit).

INSERT IGNORE INTO ${DbName}.perkiraan (kode_perk, nama_perk, kode_alternatif, kode_konsolidasi, kode_induk, level_perk, g_or_d, d_or_k, type_perk) VALUES
 ('202', 'KEWAJIBAN SEGERA', '202', '202', '2', 1, 'G', 'K', 'KEWAJIBAN'),
 ('2020101', 'PAJAK BUNGA TABUNGAN', '2020101', '2020101', '202', 2, 'D', 'K', 'KEWAJIBAN'),
 ('2020102', 'BUNGA TABUNGAN YMH DIBAYAR', '2020102', '2020102', '202', 2, 'D', 'K', 'KEWAJIBAN'),
 ('4', 'PENDAPATAN', '4', '4', '', 0, 'G', 'K', 'PENDAPATAN'),
 ('401', 'PENDAPATAN OPERASIONAL', '401', '401', '4', 1, 'G', 'K', 'PENDAPATAN'),
 ('4010101', 'PENDAPATAN ADMINISTRASI TABUNGAN', '4010101', '4010101', '401', 2, 'D', 'K', 'PENDAPATAN'),
 ('4010102', 'PENDAPATAN PENUTUPAN REKENING', '4010102', '4010102', '401', 2, 'D', 'K', 'PENDAPATAN'),
 ('502', 'BIAYA BUNGA', '502', '502', '5', 1, 'G', 'D', 'BIAYA'),
 ('5020101', 'BIAYA BUNGA TABUNGAN', '5020101', '5020101', '502', 2, 'D', 'D', 'BIAYA');
UPDATE ${DbName}.perkiraan c JOIN ${DbName}.perkiraan p ON p.kode_perk = c.kode_induk SET c.id_induk = p.id_perk
 WHERE c.id_induk = 0;

INSERT IGNORE INTO ${DbName}.tab_produk (kode_produk, deskripsi_produk, suku_bunga_default, pph_default,
  setoran_minimum_default, saldo_minimum_default, saldo_min_bunga, adm_per_bulan, methode_hitung_bunga, adm_penutupan,
  min_kena_pajak, kode_perk_kas, kode_perk_hutang_pokok, kode_perk_hutang_bunga, kode_perk_biaya_bunga,
  kode_perk_pajak_bunga, kode_perk_pend_adm, kode_perk_pend_penutupan, flg_aktif) VALUES
 ('01', 'TABUNGAN UMUM', 3, 20, 10000, 25000, 100000, 2500, 'SRR', 10000, 7500000, '1010101', '2010101', '2020102',
  '5020101', '2020101', '4010101', '4010102', 1);
INSERT IGNORE INTO ${DbName}.tab_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_kas, kode_perk_hutang_pokok,
  kode_perk_hutang_bunga, kode_perk_biaya_bunga, kode_perk_pajak_bunga, kode_perk_pend_adm, kode_perk_pend_penutupan) VALUES
 ('01', 'TABUNGAN UMUM', '1010101', '2010101', '2020102', '5020101', '2020101', '4010101', '4010102');

UPDATE ${DbName}.tabung SET kode_integrasi = '01', tgl_register = '2026-11-02', suku_bunga = 3, persen_pph = 20,
       minimum = 25000, setoran_minimum = 10000, adm_per_bln = 2500, no_seri_buku = CONCAT('BK-', RIGHT(no_rekening, 6)),
       kode_jenis = '10', kode_keterkaitan = '2', userid = '13'
 WHERE no_rekening IN ('010.100001', '010.100002') AND kode_integrasi = '';
INSERT IGNORE INTO ${DbName}.apolo_f1100_tabungan (kode_kantor, nasabah_id, no_rekening, jenis, hubungan_bank,
  golongan_nasabah, lokasi_nasabah, tgl_mulai, tgl_jatuh_tempo, suku_bunga, nominal_diblokir, alasan_blokir, jumlah)
SELECT '010', nasabah_id, no_rekening, '10', '20', '875', '0195', tgl_register, tgl_jt, suku_bunga, 0, '99', saldo_akhir
  FROM ${DbName}.tabung WHERE no_rekening IN ('010.100001', '010.100002');

INSERT IGNORE INTO ${DbName}.bss (inisial, kartu_number, kode_group3, status_kartu) VALUES ('VXR', '0000001', '15', '3');

UPDATE ${DbName}.`user` SET kode_perk_kas = '1010101' WHERE `user` = 'admin' AND kode_perk_kas = '';
UPDATE ${DbName}.`user` SET pengeluaran = 100000000, pengeluaran_ob = 100000000
 WHERE `user` IN ('admin', 'spv1') AND pengeluaran = 0;
INSERT INTO ${DbName}.user_otorisasi (`user`, jenis)
SELECT u.`user`, j.jenis FROM (SELECT 'admin' AS `user` UNION ALL SELECT 'spv1') u
  CROSS JOIN (SELECT 'TRANSAKSI_TAB' AS jenis UNION ALL SELECT 'BATAL_TRANSAKSI_TAB' UNION ALL SELECT 'VERIFIKASI_OTP') j
 WHERE NOT EXISTS (SELECT 1 FROM ${DbName}.user_otorisasi o WHERE o.`user` = u.`user` AND o.jenis = j.jenis);

-- The demo bank numbers its savings accounts and receipts from templates.
INSERT INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('TAB_TEMPLATE_NO_REKENING', '###.[999999]', 'Template nomor rekening tabungan'),
 ('TAB_CETAK_KUITANSI_KHUSUS', 'YA', 'YA: nomor kuitansi tabungan diusulkan dari template')
ON DUPLICATE KEY UPDATE `value` = IF(`value` = '', VALUES(`value`), `value`);
