-- The demo bank's ledger: equity, the end-of-day settings on the demo chart
-- and the branches' closing dates,
-- each branch's opening capital in its vault, and the journals of the demo
-- savings transactions (with the teller's cash going to and from the vault
-- at the end of each day), so that a demo branch balances when its day is
-- checked. Journal ids are fixed, so loading again adds nothing; the id
-- sequence is moved past them.

INSERT IGNORE INTO ${DbName}.perkiraan (kode_perk, nama_perk, kode_alternatif, kode_konsolidasi, kode_induk, level_perk, g_or_d, d_or_k, type_perk) VALUES
 ('3', 'EKUITAS', '3', '3', '', 0, 'G', 'K', 'MODAL'),
 ('3101', 'MODAL DISETOR', '3101', '3101', '3', 1, 'D', 'K', 'MODAL');
UPDATE ${DbName}.perkiraan c JOIN ${DbName}.perkiraan p ON p.kode_perk = c.kode_induk SET c.id_induk = p.id_perk
 WHERE c.id_induk = 0;

INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('KODE_PERK_TAB', '201', 'Perkiraan tabungan (cek EOD)'),
 ('KODE_PERK_KAS_TELLER001', '1010101', 'Perkiraan kas teller (cek EOD)'),
 ('KODE_PERK_KAS_TELLER010', '1010101', 'Perkiraan kas teller (cek EOD)'),
 ('KODE_PERK_KAS_TELLER011', '1010101', 'Perkiraan kas teller (cek EOD)'),
 ('KODE_PERK_KAS_TELLER020', '1010101', 'Perkiraan kas teller (cek EOD)'),
 ('SYS_TANGGAL_TUTUP_TRANSAKSI010', '30/09/2013', 'Tanggal tutup hari terakhir'),
 ('SYS_TANGGAL_TUTUP_TRANSAKSI020', '30/09/2013', 'Tanggal tutup hari terakhir');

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
