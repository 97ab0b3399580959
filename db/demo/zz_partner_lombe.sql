-- The demo bank's loan-application system: two applicants of branch 010
-- whose loans are booked (the running loan and the one waiting for its
-- disbursement) and a third whose loan is not booked yet, all applied for on
-- the day the demo is loaded, so that "Master Data Kredit LOMBE" lists them.
INSERT IGNORE INTO ${DbLoanApp}.calon_debitur (id, nama_lengkap, nasabah_id, jenis_debitur) VALUES
 (1, 'AGUS SETIAWAN', 'LB-0001', '0'),
 (2, 'RINA KURNIASIH', 'LB-0002', '0'),
 (3, 'AGUS PRASETYO', 'LB-0003', '0');
INSERT IGNORE INTO ${DbLoanApp}.trans_so (nomor_so, id_calon_debitur, kode_kantor, tgl_so, no_rekening_kre, no_rekening_tab) VALUES
 ('SO-010-0001', 1, '010', CURDATE(), '010.200001', '010.100001'),
 ('SO-010-0002', 2, '010', CURDATE(), '010.200002', '010.100002'),
 ('SO-010-0003', 3, '010', CURDATE(), '', '');
UPDATE ${DbName}.kredit SET application_id = 'SO-010-0001' WHERE no_rekening = '010.200001' AND application_id IS NULL;
UPDATE ${DbName}.kredit SET application_id = 'SO-010-0002' WHERE no_rekening = '010.200002' AND application_id IS NULL;
