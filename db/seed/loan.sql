-- Instalment types and term units the schedule engines know, and the
-- settings they read with their defaults. Rows already present stay.

INSERT IGNORE INTO ${DbName}.kre_kode_type (kode_type_kredit, deskripsi_type_kredit) VALUES
 ('100', 'FLAT'),
 ('200', 'SLIDING (POKOK TETAP)'),
 ('300', 'BUNGA SAJA, POKOK DI AKHIR'),
 ('400', 'MARGIN TETAP'),
 ('500', 'BUNGA HARIAN, POKOK DI AKHIR'),
 ('700', 'ANUITAS DARI ANGSURAN FLAT'),
 ('710', 'ANUITAS SETELAH 2 BULAN BUNGA'),
 ('730', 'MASA TENGGANG LALU ANUITAS'),
 ('740', 'ANUITAS 2 TAHAP'),
 ('760', 'ANUITAS MURNI'),
 ('761', 'ANUITAS MURNI (BUNGA IPMT)'),
 ('762', 'MASA TENGGANG LALU ANUITAS MURNI'),
 ('763', 'ANGSURAN BERTAHAP TERBOBOT'),
 ('770', 'POKOK TAHAP 1 LALU ANUITAS'),
 ('780', 'ANUITAS 3 TAHAP');

INSERT IGNORE INTO ${DbName}.kre_kode_satuan_waktu (kode_satuan_waktu, deskripsi_satuan_waktu) VALUES
 ('B', 'BULAN'),
 ('M', 'MINGGU'),
 ('H', 'HARI');

INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('KRE_PEMBULATAN_PERHITUNGAN', '0', 'Satuan pembulatan ke atas angsuran (0 = tanpa)'),
 ('KRE_PEMBULATAN_PERHITUNGAN_DESIMAL', '0', 'Digit pembulatan angsuran (0 rupiah, 2 ratusan, -2 sen)'),
 ('KRE_PEMBULATAN_PERHITUNGAN_1', '0', 'Satuan pembulatan alternatif'),
 ('KRE_PEMBULATAN_PERHITUNGAN_2', '500', 'Satuan pembulatan produk program'),
 ('KRE_PRODUK_KREDIT_LANTO', '71', 'Kode produk program'),
 ('SETTING_BUNGA_NOL_500', 'TIDAK', 'Type 500 tanpa bunga'),
 ('KRE_SETTING_ANGSURAN_TETAP', 'YA', 'Selisih pembulatan menjaga angsuran terakhir'),
 ('TGL_REPLACE_PER25', '25', 'Tanggal jatuh tempo skema tanggal 25'),
 ('TGL_MAX_PER25', '25', 'Tanggal awal pencairan akhir bulan'),
 ('SETTING_REPLACE_ALL_PER02', 'TIDAK', 'Aturan pencairan akhir bulan untuk semua pinjaman'),
 ('TGL_REPLACE_ALL_PER25', '25', 'Tanggal jatuh tempo pencairan akhir bulan'),
 ('AKTIF_SKEMA_JT', 'TIDAK', 'Tanggal pengganti pencairan tanggal 26-31'),
 ('TGL_REPLACE_PER26', '02', 'Tanggal tagih pencairan tanggal 26'),
 ('TGL_REPLACE_PER27', '03', 'Tanggal tagih pencairan tanggal 27'),
 ('TGL_REPLACE_PER28', '04', 'Tanggal tagih pencairan tanggal 28'),
 ('TGL_REPLACE_PER29', '05', 'Tanggal tagih pencairan tanggal 29'),
 ('TGL_REPLACE_PER30', '06', 'Tanggal tagih pencairan tanggal 30'),
 ('TGL_REPLACE_PER31', '07', 'Tanggal tagih pencairan tanggal 31'),
 ('HITUNG_ESTIMASI_CKPN_BUNGA', 'YA', 'Estimasi arus kas CKPN termasuk bunga');
