-- The demo bank's back office of branch 010: an accounting clerk (akt1) who
-- posts journals, runs the end of day and the month-end runs and prints the
-- ledger and loan reports, and a second supervisor (spv2) with the first's
-- limits, kinds and screens, so that a maker and a checker can be tried
-- while spv1 is busy. Their passwords are set by the loader, as the other
-- demo users' are; scripts/run prints them.

INSERT IGNORE INTO ${DbName}.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, jabatan, kd_cabang, kode_area, kode_perk_kas, flg_block, tgl_expired) VALUES
 ('akt1', '21', 'RINA WULANDARI', '!', '0', '1', 'AKUNTANSI', 'STAF AKUNTANSI', '010', '01', '', 'N', '2099-12-31'),
 ('spv2', '22', 'AGUS PRATAMA', '!', '0', '2', 'OPERASIONAL', 'KASIE OPERASIONAL', '010', '01', '', 'N', '2099-12-31');

UPDATE ${DbName}.`user` s JOIN ${DbName}.`user` f ON f.`user` = 'spv1'
   SET s.penerimaan = f.penerimaan, s.pengeluaran = f.pengeluaran,
       s.penerimaan_ob = f.penerimaan_ob, s.pengeluaran_ob = f.pengeluaran_ob
 WHERE s.`user` = 'spv2';

-- Every kind and screen of the first supervisor (the modules' demo files
-- before this one granted them).
INSERT INTO ${DbName}.user_otorisasi (`user`, jenis)
SELECT 'spv2', o.jenis FROM ${DbName}.user_otorisasi o
 WHERE o.`user` = 'spv1'
   AND NOT EXISTS (SELECT 1 FROM ${DbName}.user_otorisasi x WHERE x.`user` = 'spv2' AND x.jenis = o.jenis);
INSERT IGNORE INTO ${DbName}.trust (`user`, kd_menu)
SELECT 'spv2', t.kd_menu FROM ${DbName}.trust t WHERE t.`user` = 'spv1';

-- The accounting clerk's screens, registered under their menu paths.
INSERT IGNORE INTO ${DbName}.menu (kd_menu, nm_menu) VALUES
 ('fr_TransaksiJurnalUmum', 'Akuntansi - Transaksi - Transaksi Pencatatan Jurnal Umum'),
 ('fr_ProsesTutupHari', 'Akuntansi - Tutup Hari (EOD)'),
 ('fr_BungaTabungan', 'Akuntansi - Proses Tutup Bulan (EOM) - Proses Hitung Bunga Tabungan'),
 ('fr_ProsesTutupRekeningTabungan', 'Akuntansi - Proses Tutup Bulan (EOM) - Proses Tutup Rekening Tabungan'),
 ('fr_BungaDeposito', 'Akuntansi - Proses Tutup Bulan (EOM) - Proses Hitung Bunga Deposito'),
 ('fr_TransaksiAmortisasiProvisi', 'Akuntansi - Proses Tutup Bulan (EOM) - Amortisasi Provisi, Biaya Transksi dan Administrasi'),
 ('fr_TransaksiAccrualPYAD', 'Akuntansi - Proses Tutup Bulan (EOM) - Accrual PYAD'),
 ('fr_LapNeracaHarian', 'Akuntansi - Laporan Akuntansi - Neraca Harian'),
 ('fr_LapLabaRugiHarian', 'Akuntansi - Laporan Akuntansi - Laba Rugi Harian'),
 ('fr_LapNPL', 'Kredit - Laporan Collection Kredit - NPL OJK'),
 ('fr_MasterDataKreditWO', 'Kredit - BO Kredit - Data Master Kredit Write Off');
INSERT IGNORE INTO ${DbName}.trust (`user`, kd_menu)
SELECT 'akt1', m.kd_menu
  FROM (SELECT 'fr_TransaksiJurnalUmum' AS kd_menu UNION ALL SELECT 'fr_ProsesTutupHari'
        UNION ALL SELECT 'fr_BungaTabungan' UNION ALL SELECT 'fr_ProsesTutupRekeningTabungan'
        UNION ALL SELECT 'fr_BungaDeposito' UNION ALL SELECT 'fr_TransaksiAmortisasiProvisi'
        UNION ALL SELECT 'fr_TransaksiAccrualPYAD' UNION ALL SELECT 'fr_LapNeracaHarian'
        UNION ALL SELECT 'fr_LapLabaRugiHarian' UNION ALL SELECT 'fr_LapNPL'
        UNION ALL SELECT 'fr_MasterDataKreditWO') m;

-- The cash of the last month end is closed: the month-end reports that wait
-- for a closed cash date (the NPL report among them) print up to it.
UPDATE ${DbName}.parameter SET `value` = DATE_FORMAT(LAST_DAY(CURDATE() - INTERVAL 1 MONTH), '%Y-%m-%d')
 WHERE id = 'TGL_TUTUP_KAS' AND `value` = '2010-01-01';
