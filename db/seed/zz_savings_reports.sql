-- The deposit-insurance bands. A balance counts in every band whose bounds
-- include it, so neighbouring bands share no bound: the next band starts
-- one cent above the last one's end.
INSERT IGNORE INTO ${DbName}.lps_kategori (id, keterangan, min_value, max_value) VALUES
 (1, 'S/D 100 JUTA', 0.00, 100000000.00),
 (2, '> 100 JUTA S/D 200 JUTA', 100000000.01, 200000000.00),
 (3, '> 200 JUTA S/D 2 MILYAR', 200000000.01, 2000000000.00),
 (4, '> 2 MILYAR S/D 5 MILYAR', 2000000000.01, 5000000000.00),
 (5, '> 5 MILYAR', 5000000000.01, 999999999999999999.99);

INSERT IGNORE INTO ${DbName}.tab_kode_hubungan_bank (kode_hubungan, deskripsi_hubungan) VALUES
 ('1', 'TERKAIT'),
 ('2', 'TIDAK TERKAIT');
