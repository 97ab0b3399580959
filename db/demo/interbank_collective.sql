-- What the server side fills for the demo bank's placements, so that the
-- placement reports have something to show: the time deposit's accrual of
-- the last month-end and its allowance; and the supervisors that approve
-- removing and re-posting collective placement lines.

INSERT IGNORE INTO ${DbName}.deptrans_bunga_aba (no_rekening, tgl_trans, kode_kantor, bunga, pajak, admin, pyad, tgl_bayar, hari_pyad,
                                                hari_bunga, saldo_akhir, suku_bunga_lama, saldo_efektif, suku_bunga_efektif) VALUES
 ('001.01.000002', '2026-11-30', '001', 0, 0, 0, 0, '2026-12-01', 29, 30, 0, 5.5, 0, 5.5);

INSERT INTO ${DbName}.aba_ppapwd (no_rekening, tgl_proses, ppapwd)
SELECT '001.01.000002', '2026-11-30', 0 FROM DUAL
 WHERE NOT EXISTS (SELECT 1 FROM ${DbName}.aba_ppapwd WHERE no_rekening = '001.01.000002' AND tgl_proses = '2026-11-30');

INSERT INTO ${DbName}.user_otorisasi (`user`, jenis)
SELECT u.`user`, k.jenis FROM (SELECT 'admin' AS `user` UNION ALL SELECT 'spv1') u
 CROSS JOIN (SELECT 'HAPUS_TRANSAKSI_ABA' AS jenis UNION ALL SELECT 'REPOSTING_JURNAL_ABA') k
 WHERE NOT EXISTS (SELECT 1 FROM ${DbName}.user_otorisasi o WHERE o.`user` = u.`user` AND o.jenis = k.jenis);
