-- The demo bank's ledger: equity, the end-of-day settings on the demo chart
-- (the branches' closing dates are in zz_working_day.sql),
-- each branch's opening capital in its vault, and the journals of the demo
-- savings transactions (with the teller's cash going to and from the vault
-- at the end of each day), so that a demo branch balances when its day is
-- checked. Journal ids are fixed, so loading again adds nothing; the id
-- sequence is moved past them.

-- The current-year result accounts (KODE_PERK_LABA, KODE_PERK_RUGI): the
-- daily balance sheet writes the year's result into one of them, so that
-- it foots.
INSERT IGNORE INTO ${DbName}.perkiraan (kode_perk, nama_perk, kode_alternatif, kode_konsolidasi, kode_induk, level_perk, g_or_d, d_or_k, type_perk) VALUES
 ('3', 'EKUITAS', '3', '3', '', 0, 'G', 'K', 'MODAL'),
 ('3101', 'MODAL DISETOR', '3101', '3101', '3', 1, 'D', 'K', 'MODAL'),
 ('3104', 'LABA RUGI TAHUN BERJALAN', '3104', '3104', '3', 1, 'G', 'K', 'LABA RUGI'),
 ('310421', 'LABA TAHUN BERJALAN', '310421', '310421', '3104', 2, 'D', 'K', 'LABA RUGI'),
 ('310422', 'RUGI TAHUN BERJALAN', '310422', '310422', '3104', 2, 'D', 'K', 'LABA RUGI');
UPDATE ${DbName}.perkiraan c JOIN ${DbName}.perkiraan p ON p.kode_perk = c.kode_induk SET c.id_induk = p.id_perk
 WHERE c.id_induk = 0;

INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('KODE_PERK_LABA', '310421', 'Perkiraan laba tahun berjalan (neraca harian)'),
 ('KODE_PERK_RUGI', '310422', 'Perkiraan rugi tahun berjalan (neraca harian)'),
 ('KODE_PERK_TAB', '201', 'Perkiraan tabungan (cek EOD)'),
 ('KODE_PERK_KAS_TELLER001', '1010101', 'Perkiraan kas teller (cek EOD)'),
 ('KODE_PERK_KAS_TELLER010', '1010101', 'Perkiraan kas teller (cek EOD)'),
 ('KODE_PERK_KAS_TELLER011', '1010101', 'Perkiraan kas teller (cek EOD)'),
 ('KODE_PERK_KAS_TELLER020', '1010101', 'Perkiraan kas teller (cek EOD)');

INSERT IGNORE INTO ${DbName}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, trans_id_source, userid, kode_kantor, waktu) VALUES
 (900001, 'JU', '001.900001', '2026-11-01', 'Modal disetor', 'GL', NULL, '1', '001', '2026-11-01 08:00:00'),
 (900002, 'JU', '010.900002', '2026-11-01', 'Modal disetor', 'GL', NULL, '1', '010', '2026-11-01 08:00:00'),
 (900003, 'TAB', '010.900003', '2026-11-02', 'Setoran 010.100001', 'TAB', '1', '11', '010', '2026-11-02 09:00:00'),
 (900004, 'JU', '010.900004', '2026-11-02', 'Kas teller ke khasanah', 'GL', NULL, '11', '010', '2026-11-02 16:00:00'),
 (900005, 'TAB', '010.900005', '2026-11-03', 'Setoran 010.100002', 'TAB', '3', '11', '010', '2026-11-03 09:00:00'),
 (900006, 'JU', '010.900006', '2026-11-03', 'Kas teller ke khasanah', 'GL', NULL, '11', '010', '2026-11-03 16:00:00'),
 (900007, 'JU', '010.900007', '2026-11-20', 'Kas khasanah ke teller', 'GL', NULL, '11', '010', '2026-11-20 08:00:00'),
 (900008, 'TAB', '010.900008', '2026-11-20', 'Penarikan 010.100001', 'TAB', '2', '11', '010', '2026-11-20 10:00:00');

INSERT IGNORE INTO ${DbName}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan) VALUES
 (900101, 900001, '1010102', 10000000, 0, 'Modal disetor'),
 (900102, 900001, '3101', 0, 10000000, 'Modal disetor'),
 (900103, 900002, '1010102', 10000000, 0, 'Modal disetor'),
 (900104, 900002, '3101', 0, 10000000, 'Modal disetor'),
 (900105, 900003, '1010101', 2500000, 0, 'Setoran 010.100001'),
 (900106, 900003, '2010101', 0, 2500000, 'Setoran 010.100001'),
 (900107, 900004, '1010102', 2500000, 0, 'Kas teller ke khasanah'),
 (900108, 900004, '1010101', 0, 2500000, 'Kas teller ke khasanah'),
 (900109, 900005, '1010101', 750000, 0, 'Setoran 010.100002'),
 (900110, 900005, '2010101', 0, 750000, 'Setoran 010.100002'),
 (900111, 900006, '1010102', 750000, 0, 'Kas teller ke khasanah'),
 (900112, 900006, '1010101', 0, 750000, 'Kas teller ke khasanah'),
 (900113, 900007, '1010101', 400000, 0, 'Kas khasanah ke teller'),
 (900114, 900007, '1010102', 0, 400000, 'Kas khasanah ke teller'),
 (900115, 900008, '2010101', 400000, 0, 'Penarikan 010.100001'),
 (900116, 900008, '1010101', 0, 400000, 'Penarikan 010.100001');

SELECT SETVAL(${DbName}.seq_next_id, 900200);

-- The special journals on the demo chart: retained earnings, the payroll
-- and income-tax accounts and the settings that name them, two
-- special-journal definitions, and the internal statements' lines.
INSERT IGNORE INTO ${DbName}.perkiraan (kode_perk, nama_perk, kode_alternatif, kode_konsolidasi, kode_induk, level_perk, g_or_d, d_or_k, type_perk) VALUES
 ('3102', 'LABA DITAHAN', '3102', '3102', '3', 1, 'D', 'K', 'MODAL'),
 ('205', 'KEWAJIBAN LAINNYA', '205', '205', '2', 1, 'G', 'K', 'KEWAJIBAN'),
 ('2050101', 'TITIPAN POTONGAN GAJI', '2050101', '2050101', '205', 2, 'D', 'K', 'KEWAJIBAN'),
 ('2050102', 'GAJI YMH DIBAYAR (TRANSFER)', '2050102', '2050102', '205', 2, 'D', 'K', 'KEWAJIBAN'),
 ('2050103', 'HUTANG PAJAK PENGHASILAN', '2050103', '2050103', '205', 2, 'D', 'K', 'KEWAJIBAN'),
 ('504', 'BIAYA TENAGA KERJA', '504', '504', '5', 1, 'G', 'D', 'BIAYA'),
 ('5040101', 'BIAYA GAJI', '5040101', '5040101', '504', 2, 'D', 'D', 'BIAYA'),
 ('5040102', 'BIAYA TUNJANGAN', '5040102', '5040102', '504', 2, 'D', 'D', 'BIAYA'),
 ('6', 'PAJAK', '6', '6', '', 0, 'G', 'D', 'PAJAK'),
 ('6010101', 'TAKSIRAN PAJAK PENGHASILAN', '6010101', '6010101', '6', 1, 'D', 'D', 'PAJAK');
UPDATE ${DbName}.perkiraan c JOIN ${DbName}.perkiraan p ON p.kode_perk = c.kode_induk SET c.id_induk = p.id_perk
 WHERE c.id_induk = 0;

INSERT INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('ACC_KODE_PERK_LABA_TAHUN_LALU', '3102', 'Perkiraan laba ditahan (tutup tahun)'),
 ('ACC_PAYROLL_PERK_GAJI', '5040101', 'Jurnal gaji: perkiraan biaya gaji pokok'),
 ('ACC_PAYROLL_PERK_TUNJANGAN', '5040102', 'Jurnal gaji: perkiraan biaya tunjangan'),
 ('ACC_PAYROLL_PERK_POTONGAN', '2050101', 'Jurnal gaji: perkiraan titipan potongan gaji'),
 ('ACC_PAYROLL_PERK_KAS', '1010102', 'Jurnal gaji: perkiraan kas pembayaran gaji'),
 ('ACC_PAYROLL_PERK_TRANSFER', '2050102', 'Jurnal gaji: perkiraan pembayaran gaji melalui transfer'),
 ('ACC_TAKSIRAN_PAJAK_PERK_BIAYA', '6010101', 'Taksiran pajak: perkiraan biaya pajak penghasilan'),
 ('ACC_TAKSIRAN_PAJAK_PERK_HUTANG', '2050103', 'Taksiran pajak: perkiraan hutang pajak penghasilan')
ON DUPLICATE KEY UPDATE `value` = IF(`value` = '', VALUES(`value`), `value`);

INSERT IGNORE INTO ${DbName}.acc_definisi_jurnal_khusus
 (deskripsi_transaksi, kode_jurnal, nominal_transaksi, keterangan, kode_perk1, debet1, kredit1, kode_perk2, debet2, kredit2)
VALUES
 ('BIAYA ATK', 'JU', 100000, 'Pembelian alat tulis kantor', '5010101', 100000, 0, '1010102', 0, 100000),
 ('SETOR KAS KE KHASANAH', 'JU', 100000, 'Setoran kas teller ke khasanah', '1010102', 100000, 0, '1010101', 0, 100000);

INSERT IGNORE INTO ${DbName}.acc_laporan_internal (id, id_induk, no_urut, deskripsi, kode_perk, hal, `type`, jenis_form) VALUES
 (1, 0, 1, 'AKTIVA', '', 1, 'T', 'RN'),
 (2, 1, 2, 'Kas', '101', 1, 'D', 'RN'),
 (3, 1, 3, 'Kredit yang diberikan', '103', 1, 'D', 'RN'),
 (4, 1, 4, 'Antar kantor aktiva', '112', 1, 'D', 'RN'),
 (5, 0, 5, 'PASIVA', '', 1, 'T', 'RN'),
 (6, 5, 6, 'Tabungan', '201', 1, 'D', 'RN'),
 (7, 5, 7, 'Deposito', '203', 1, 'D', 'RN'),
 (8, 5, 8, 'Kewajiban lainnya', '202;204;205;212', 1, 'D', 'RN'),
 (9, 5, 9, 'Modal dan laba ditahan', '3', 1, 'D', 'RN'),
 (1, 0, 1, 'PENDAPATAN', '', 1, 'T', 'RLR'),
 (2, 1, 2, 'Pendapatan operasional', '401', 1, 'D', 'RLR'),
 (3, 1, 3, 'Pendapatan kredit', '402', 1, 'D', 'RLR'),
 (4, 0, 4, 'BIAYA', '', 1, 'T', 'RLR'),
 (5, 4, 5, 'Biaya operasional', '501', 1, 'D', 'RLR'),
 (6, 4, 6, 'Biaya bunga', '502', 1, 'D', 'RLR'),
 (7, 4, 7, 'Biaya tenaga kerja', '504', 1, 'D', 'RLR'),
 (8, 0, 8, 'PAJAK', '', 1, 'T', 'RLR'),
 (9, 8, 9, 'Taksiran pajak penghasilan', '6010101', 1, 'D', 'RLR'),
 (1, 0, 1, 'PENDAPATAN BUNGA', '', 1, 'T', 'ALR'),
 (2, 1, 2, 'Bunga kredit', '4020101', 1, 'D', 'ALR'),
 (3, 0, 3, 'BIAYA BUNGA', '', 1, 'T', 'ALR'),
 (4, 3, 4, 'Bunga tabungan', '5020101', 1, 'D', 'ALR'),
 (5, 3, 5, 'Bunga deposito', '5020102', 1, 'D', 'ALR');

-- The demo's supervisors approve special journals and the postings of
-- payroll lines and tax shares.
INSERT INTO ${DbName}.user_otorisasi (`user`, jenis)
SELECT u.`user`, j.jenis FROM (SELECT 'admin' AS `user` UNION ALL SELECT 'spv1') u
  CROSS JOIN (SELECT 'TRANSAKSI_JK' AS jenis UNION ALL SELECT 'REPOSTING_JURNAL_KRE') j
 WHERE EXISTS (SELECT 1 FROM ${DbName}.`user` x WHERE x.`user` = u.`user`)
   AND NOT EXISTS (SELECT 1 FROM ${DbName}.user_otorisasi o WHERE o.`user` = u.`user` AND o.jenis = j.jenis);
