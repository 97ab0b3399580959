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

-- Captions of the fees and the twelve disbursement deductions on the loan
-- screens, the GL-integration dialog and the simulation.
INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('NAMA_KRE_POT_1', 'Ass Motor', 'Nama potongan kredit 1'),
 ('NAMA_KRE_POT_2', 'Ass Mobil', 'Nama potongan kredit 2'),
 ('NAMA_KRE_POT_3', 'Fiducia', 'Nama potongan kredit 3'),
 ('NAMA_KRE_POT_4', 'Ass Rumah', 'Nama potongan kredit 4'),
 ('NAMA_KRE_POT_5', 'Ass Jiwa', 'Nama potongan kredit 5'),
 ('NAMA_KRE_POT_6', 'Potongan 6', 'Nama potongan kredit 6'),
 ('NAMA_KRE_POT_7', 'Potongan 7', 'Nama potongan kredit 7'),
 ('NAMA_KRE_POT_8', 'Potongan 8', 'Nama potongan kredit 8'),
 ('NAMA_KRE_POT_9', 'Potongan 9', 'Nama potongan kredit 9'),
 ('NAMA_KRE_POT_10', 'Potongan 10', 'Nama potongan kredit 10'),
 ('NAMA_KRE_POT_11', 'Potongan 11', 'Nama potongan kredit 11'),
 ('NAMA_KRE_POT_12', 'Potongan 12', 'Nama potongan kredit 12'),
 ('NAMA_KRE_POT_PROVISI', 'Provisi', 'Nama potongan provisi'),
 ('NAMA_KRE_POT_ADM', 'Adm', 'Nama potongan administrasi'),
 ('NAMA_KRE_POT_MATERAI', 'Materai', 'Nama potongan materai'),
 ('NAMA_KRE_POT_NOTARIS', 'Notaris', 'Nama potongan notaris'),
 ('NAMA_KRE_POT_FOTO', 'Foto', 'Nama potongan foto'),
 ('NAMA_KRE_POT_BIAYA_TRANSAKSI', 'Biaya Transaksi', 'Nama biaya transaksi'),
 ('NAMA_KRE_POT_TAB_WAJIB', 'Tab. Wajib', 'Nama potongan tabungan wajib'),
 ('NAMA_KRE_PEND_ADM', 'Pend. Adm', 'Nama pendapatan administrasi'),
 ('NAMA_KRE_PEND_PROVISI', 'Pend. Provisi', 'Nama pendapatan provisi'),
 ('SETTING_NDK_AKTIF', 'YA', 'Potongan pencairan dirinci per group NDK'),
 ('LABEL_KREDIT', 'Kredit', 'Sebutan kredit pada layar'),
 ('KODE_PRODUK_PER25', '04', 'Produk dengan tanggal tagih skema tanggal 25'),
 -- The simulation reads the end-of-month rule under this key, the
 -- schedule engine and the loan entry under SETTING_REPLACE_ALL_PER02:
 -- both start alike.
 ('SETTING_REPLACE_ALL_PER25', 'TIDAK', 'Aturan pencairan akhir bulan untuk semua pinjaman (simulasi)');

-- The bank's own SLIK reporting-institution code is the bank's: every
-- installation stores its code here (the loan entry takes it as a new
-- loan's source of funds); a fresh installation starts without one.
INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('SLIK_KODE_LJK', '', 'Kode pelapor SLIK bank ini');

-- The codes of the teller's loan money: disbursement to savings or through
-- a GL account, instalment in cash, from savings or through a GL account.
INSERT IGNORE INTO ${DbName}.kre_kode_trans (kode_trans, deskripsi_trans, tob) VALUES
 ('110', 'Pencairan Kredit ke Tabungan', 'O'),
 ('120', 'Pencairan Kredit via Kode Perkiraan', 'O'),
 ('300', 'Angsuran Kredit Tunai', 'T'),
 ('310', 'Angsuran Kredit dari Tabungan', 'O'),
 ('320', 'Angsuran Kredit via Kode Perkiraan', 'O');

-- The savings codes of the savings legs of loan transactions, with the
-- report code their rows take.
INSERT IGNORE INTO ${DbName}.tab_kode_trans (kode_trans, deskripsi_trans, tob) VALUES
 ('110', 'Pencairan Kredit', 'O'),
 ('111', 'Setoran Tabungan Wajib / Blokir Kredit', 'O'),
 ('210', 'Potongan Pencairan Kredit', 'O'),
 ('211', 'Angsuran Kredit dari Tabungan', 'O');
UPDATE ${DbName}.tab_kode_trans SET sandi_trans_default = '03'
 WHERE kode_trans IN ('110', '111', '102', '104') AND sandi_trans_default = '';
UPDATE ${DbName}.tab_kode_trans SET sandi_trans_default = '04'
 WHERE kode_trans IN ('210', '211', '202', '204') AND sandi_trans_default = '';

-- The settings of the instalment and disbursement screens, each with the
-- default its reader uses.
INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('MODUL_BSS', 'YA', 'Kartu BSS kolektor dipakai pada angsuran'),
 ('MODUL_WAIVE', 'YA', 'YA: diskon angsuran hanya lewat modul waive'),
 ('NPKT', '0', 'Nomor kuitansi tunai kredit (angka)'),
 ('KRE_ACCRUAL_PER_REKENING', 'TIDAK', 'Bagian accrual dari bunga angsuran per rekening'),
 ('KRE_KODE_INTEGRASI_TOLU', '06', 'Kode integrasi kredit program kelompok'),
 ('BYPASS_KOLEKTIBILITAS_ANGSURAN_POKOK', '4', 'Kolektibilitas mulai pelunasan sebagian bebas jadwal'),
 ('KODE_PERK_BIAYA_POTONGAN_ANGSURAN', '5019909', 'Perkiraan biaya potongan angsuran'),
 ('TGL_DISABLE_DISC_ANGSURAN', '04/01/2015', 'Pencairan mulai tanggal ini tanpa diskon angsuran'),
 ('SHOW_SALDO_TAB_TELLER', 'YA', 'Saldo tabungan tampil di layar teller'),
 ('KRE_BATAS_TU_PROVISI_MASUK_PENDAPATAN_BI', '5000000', 'Plafond di atasnya provisi ditangguhkan'),
 ('KRE_BATAS_ADM_MASUK_PENDAPATAN_BI', '5000000', 'Plafond di atasnya administrasi ditangguhkan'),
 ('KRE_BATAS_BIAYA_MASUK_PENDAPATAN_BI', '5000000', 'Plafond di atasnya biaya transaksi ditangguhkan'),
 ('LOCK_KREDIT_LIVE', 'Y', 'Y: pinjaman yang sudah cair tidak dapat dicairkan lagi'),
 ('KODE_PERK_HUTANG_NOTARIS', '20113', 'Perkiraan hutang notaris'),
 ('KODE_PERK_PENDAPATAN_NOTARIS', '40203', 'Perkiraan pendapatan notaris');

-- Business-partner code templates: each kind numbers under its own prefix,
-- so that two kinds' codes never meet (the code alone keys a partner).
INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('KRE_TEMPLATE_MITRA_BISNIS_ID', '###.[999999]', 'Template kode mitra bisnis'),
 ('KRE_TEMPLATE_MITRA_MARKETING_ID', 'MM.###.[999999]', 'Template kode mitra marketing'),
 ('KRE_TEMPLATE_MITRA_USAHA_ID', 'MU.###.[999999]', 'Template kode mitra usaha'),
 ('KRE_TEMPLATE_MITRA_FINTECH_ID', 'MF.###.[999999]', 'Template kode mitra fintech'),
 ('KRE_TEMPLATE_MITRA_KOMUNITAS_ID', 'MK.###.[999999]', 'Template kode mitra komunitas'),
 ('KRE_TEMPLATE_MITRA_AGENCY_ID', 'MA.###.[999999]', 'Template kode mitra bisnis agency');

INSERT IGNORE INTO ${DbName}.mitra_kode_segmentasi (id, nama_segmentasi_detail) VALUES ('001', 'UMUM');

-- The survey schedules' standing participants (user ids, ";") and the
-- addresses every schedule's notice is copied to.
INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('SURVEY_PESERTA_DEFAULT', '', 'Peserta survey awal (user_id, dipisah ;)'),
 ('EMAIL_CC_SURVEY', 'komite.kredit@example.com, analis.kredit@example.com', 'CC e-mail jadwal survey');
