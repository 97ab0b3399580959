-- Demo deposits: two products with their GL integration, the deposit GL
-- accounts, the codes the account dialog asks for, and three accounts of
-- the demo customers: two verified and placed in cash (the second one the
-- deposit the demo loan takes as collateral), their cash taken from the
-- teller to the vault at the end of the day so that the branch's day
-- balances, and one waiting for verification.

INSERT IGNORE INTO ${DbName}.perkiraan (kode_perk, nama_perk, kode_alternatif, kode_konsolidasi, kode_induk, level_perk, g_or_d, d_or_k, type_perk) VALUES
 ('203', 'DEPOSITO', '203', '203', '2', 1, 'G', 'K', 'KEWAJIBAN'),
 ('2030101', 'DEPOSITO BERJANGKA', '2030101', '2030101', '203', 2, 'D', 'K', 'KEWAJIBAN'),
 ('2030102', 'DEPOSITO ANTAR BANK PASIVA', '2030102', '2030102', '203', 2, 'D', 'K', 'KEWAJIBAN'),
 ('204', 'KEWAJIBAN DEPOSITO', '204', '204', '2', 1, 'G', 'K', 'KEWAJIBAN'),
 ('2040101', 'BUNGA DEPOSITO YMH DIBAYAR', '2040101', '2040101', '204', 2, 'D', 'K', 'KEWAJIBAN'),
 ('2040102', 'PAJAK BUNGA DEPOSITO', '2040102', '2040102', '204', 2, 'D', 'K', 'KEWAJIBAN'),
 ('212', 'ANTAR KANTOR', '212', '212', '2', 1, 'G', 'K', 'KEWAJIBAN'),
 ('21201', 'ANTAR KANTOR PASIVA', '21201', '21201', '212', 2, 'D', 'K', 'KEWAJIBAN'),
 ('4', 'PENDAPATAN', '4', '4', '', 0, 'G', 'K', 'PENDAPATAN'),
 ('401', 'PENDAPATAN OPERASIONAL', '401', '401', '4', 1, 'G', 'K', 'PENDAPATAN'),
 ('4010103', 'PENDAPATAN ADMINISTRASI DEPOSITO', '4010103', '4010103', '401', 2, 'D', 'K', 'PENDAPATAN'),
 ('502', 'BIAYA BUNGA', '502', '502', '5', 1, 'G', 'D', 'BIAYA'),
 ('5020102', 'BIAYA BUNGA DEPOSITO', '5020102', '5020102', '502', 2, 'D', 'D', 'BIAYA'),
 ('503', 'BIAYA DEPOSITO', '503', '503', '5', 1, 'G', 'D', 'BIAYA'),
 ('5030101', 'BIAYA TRANSAKSI DEPOSITO', '5030101', '5030101', '503', 2, 'D', 'D', 'BIAYA'),
 ('5030102', 'BIAYA INSENTIF DEPOSITO', '5030102', '5030102', '503', 2, 'D', 'D', 'BIAYA');
UPDATE ${DbName}.perkiraan c JOIN ${DbName}.perkiraan p ON p.kode_perk = c.kode_induk SET c.id_induk = p.id_perk
 WHERE c.id_induk = 0;

INSERT IGNORE INTO ${DbName}.dep_produk (kode_produk, deskripsi_produk, suku_bunga_default, pph_default, jkw_default,
  methode_hitung_bunga, min_kena_pajak, kode_perk_kas, kode_perk_hutang_pokok, kode_perk_hutang_bunga, kode_perk_biaya_bunga,
  kode_perk_pajak_bunga, kode_perk_pend_adm, flg_aktif) VALUES
 ('D03', 'DEPOSITO 3 BULAN', 5.25, 20, 3, 'BLN', 7500000, '1010101', '2030101', '2040101', '5020102', '2040102', '4010103', 1),
 ('D12', 'DEPOSITO 12 BULAN', 6, 20, 12, 'BLN', 7500000, '1010101', '2030101', '2040101', '5020102', '2040102', '4010103', 1);
INSERT IGNORE INTO ${DbName}.dep_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_kas, kode_perk_hutang_pokok,
  kode_perk_hutang_bunga, kode_perk_biaya_bunga, kode_perk_pajak_bunga, kode_perk_pend_adm, kode_perk_biaya_transaksi,
  kode_perk_biaya_insentif) VALUES
 ('D03', 'DEPOSITO 3 BULAN', '1010101', '2030101', '2040101', '5020102', '2040102', '4010103', '5030101', '5030102'),
 ('D12', 'DEPOSITO 12 BULAN', '1010101', '2030101', '2040101', '5020102', '2040102', '4010103', '5030101', '5030102');

INSERT IGNORE INTO ${DbName}.dep_kode_group1 (kode_group1, deskripsi_group1) VALUES ('01', 'CIMAHI'), ('02', 'GARUT');
INSERT IGNORE INTO ${DbName}.dep_kode_group4 (nik, nama_fo) VALUES ('FO01', 'ANDI PRATAMA');
INSERT IGNORE INTO ${DbName}.dep_kode_group5 (kode_group5, deskripsi_group5) VALUES ('M01', 'KOPERASI MITRA SEJAHTERA');
INSERT IGNORE INTO ${DbName}.dep_kode_group6 (kode_group6, deskripsi_group6) VALUES
 ('001', 'DATANG SENDIRI'), ('002', 'REFERENSI NASABAH'), ('003', 'MITRA DEPOSITO');

INSERT IGNORE INTO ${DbName}.deposito (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, tgl_registrasi,
  tgl_mulai, jkw, tgl_jt, jml_deposito, suku_bunga, persen_pph, harian_or_bulanan, tabung_or_titipan, aro,
  no_rekening_tabungan, kode_group1, kode_group4, kode_group6, kode_keterkaitan, verifikasi, status_aktif, userid,
  no_alternatif) VALUES
 ('010.000001', '010.000001', '010', 'D12', 'D12', '2026-11-02', '2026-11-02', 12, '2027-11-02', 10000000, 6, 20, 'B', 2, 1,
  '010.100001', '01', 'FO01', '001', '2', '1', 5, '13', 'BLT-0001'),
 ('010.000002', '010.000002', '010', 'D03', 'D03', '2026-11-03', '2026-11-03', 3, '2027-02-03', 5000000, 5.25, 20, 'B', 1, 3,
  '', '01', 'FO01', '001', '2', '0', 5, '13', 'BLT-0002'),
 ('010.300001', '010.000001', '010', 'D12', 'D12', '2026-11-02', '2026-11-02', 12, '2027-11-02', 20000000, 5, 20, 'B', 2, 1,
  '010.100001', '01', 'FO01', '001', '2', '1', 5, '13', 'BLT-0003');
INSERT IGNORE INTO ${DbName}.apolo_f1200_deposito (kode_kantor, nasabah_id, no_rekening, hubungan_bank, golongan_nasabah,
  lokasi_nasabah, tgl_mulai, tgl_jatuh_tempo, suku_bunga, nominal, alasan_blokir, jumlah) VALUES
 ('010', '010.000001', '010.000001', '20', '875', '0195', '2026-11-02', '2027-11-02', 6, 10000000, '99', 10000000),
 ('010', '010.000002', '010.000002', '20', '875', '0195', '2026-11-03', '2027-02-03', 5.25, 5000000, '99', 0),
 ('010', '010.000001', '010.300001', '20', '875', '0195', '2026-11-02', '2027-11-02', 5, 20000000, '99', 20000000);

-- The placements, each with its journal.
INSERT INTO ${DbName}.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, kuitansi, pokok_trans,
  keterangan, verifikasi, userid, tob, kode_kantor, jam)
SELECT ${DbName}.get_next_id(), '2026-11-02', d.no_rekening, '100', '100', d.no_rekening, d.jml_deposito,
       CONCAT('SETORAN DEPOSITO TUNAI an: ', d.no_rekening, ' AGUS SETIAWAN'), '1', '11', 'T', '010', '09:15:00'
  FROM ${DbName}.deposito d
 WHERE d.no_rekening IN ('010.000001', '010.300001')
   AND NOT EXISTS (SELECT 1 FROM ${DbName}.deptrans t WHERE t.no_rekening = d.no_rekening);
INSERT INTO ${DbName}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, trans_id_source,
  userid, kode_kantor, waktu)
SELECT ${DbName}.get_next_id(), 'DEP', t.kuitansi, t.tgl_trans, t.keterangan, 'DEP', t.deptrans_id, t.userid, t.kode_kantor,
       '2026-11-02 09:15:00'
  FROM ${DbName}.deptrans t WHERE t.no_rekening IN ('010.000001', '010.300001') AND t.my_kode_trans = '100'
   AND NOT EXISTS (SELECT 1 FROM ${DbName}.transaksi_master m WHERE m.modul_id_source = 'DEP' AND m.trans_id_source = t.deptrans_id);
INSERT INTO ${DbName}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit)
SELECT ${DbName}.get_next_id(), m.trans_id, l.kode_perk, IF(l.debet, t.pokok_trans, 0), IF(l.debet, 0, t.pokok_trans)
  FROM ${DbName}.transaksi_master m JOIN ${DbName}.deptrans t ON t.deptrans_id = m.trans_id_source
  JOIN (SELECT '1010101' AS kode_perk, 1 AS debet UNION ALL SELECT '2030101', 0) l
 WHERE m.modul_id_source = 'DEP' AND t.no_rekening IN ('010.000001', '010.300001')
   AND NOT EXISTS (SELECT 1 FROM ${DbName}.transaksi_detail d WHERE d.master_id = m.trans_id);
UPDATE ${DbName}.deposito d SET d.saldo_akhir_pokok = ${DbName}.DepGetSaldoAkhir(d.no_rekening, '9999-12-31'),
  d.status_aktif = IF(${DbName}.DepGetSaldoAkhir(d.no_rekening, '9999-12-31') = 0, 5, 1)
 WHERE d.no_rekening IN ('010.000001', '010.000002', '010.300001');

-- The teller's cash of the placements goes to the vault that evening.
INSERT INTO ${DbName}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, trans_id_source,
  userid, kode_kantor, waktu)
SELECT ${DbName}.get_next_id(), 'JU', '010.DEP0001', '2026-11-02', 'Kas teller ke khasanah', 'GL', NULL, '11', '010',
       '2026-11-02 16:30:00'
  FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM ${DbName}.transaksi_master m WHERE m.no_bukti = '010.DEP0001');
INSERT INTO ${DbName}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan)
SELECT ${DbName}.get_next_id(), m.trans_id, l.kode_perk, IF(l.debet, 30000000, 0), IF(l.debet, 0, 30000000),
       'Kas teller ke khasanah'
  FROM ${DbName}.transaksi_master m JOIN (SELECT '1010102' AS kode_perk, 1 AS debet UNION ALL SELECT '1010101', 0) l
 WHERE m.no_bukti = '010.DEP0001' AND NOT EXISTS (SELECT 1 FROM ${DbName}.transaksi_detail d WHERE d.master_id = m.trans_id);

-- The ledger accounts the end-of-day check compares the deposit listings with.
INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('KODE_PERK_DEP', '203', 'Perkiraan deposito (cek EOD)'),
 ('KODE_PERK_BMHD', '2040101', 'Perkiraan bunga deposito YMH dibayar (cek EOD)');
