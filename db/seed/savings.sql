-- The savings code tables, the regulator's reference codes of the savings
-- forms and the savings settings, each with its default. Rows already
-- present are left as they are.

INSERT IGNORE INTO ${DbName}.tab_kode_trans (kode_trans, deskripsi_trans, tob) VALUES
 ('100', 'Setoran Tunai', 'T'),
 ('101', 'Bunga Tabungan', 'O'),
 ('102', 'Setoran Non Tunai (COA)', 'O'),
 ('104', 'Setoran Pemindahbukuan', 'O'),
 ('200', 'Penarikan Tunai', 'T'),
 ('201', 'Pajak Bunga Tabungan', 'O'),
 ('202', 'Penarikan Non Tunai (COA)', 'O'),
 ('204', 'Pemindahbukuan ke Rekening Tabungan', 'O'),
 ('205', 'Biaya Administrasi', 'O'),
 ('208', 'Biaya Penutupan Rekening', 'O');

INSERT IGNORE INTO ${DbName}.tab_sandi_trans (sandi_kode, sandi_id, sandi_deskripsi) VALUES
 ('01', 'Setoran Tunai', 'Setoran Tunai'),
 ('02', 'Penarikan Tunai', 'Penarikan Tunai'),
 ('03', 'Setoran Non Tunai', 'Setoran Non Tunai / Pemindahbukuan'),
 ('04', 'Penarikan Non Tunai', 'Penarikan Non Tunai / Pemindahbukuan'),
 ('05', 'Bunga', 'Bunga Tabungan'),
 ('06', 'Koreksi Penarikan', 'Koreksi / Pembatalan Penarikan'),
 ('07', 'Koreksi Setoran', 'Koreksi / Pembatalan Setoran'),
 ('08', 'Pajak', 'Pajak Bunga Tabungan'),
 ('09', 'Penutupan', 'Penutupan Rekening / Biaya Penutupan'),
 ('10', 'Pembulatan', 'Selisih Pembulatan Penutupan'),
 ('11', 'Biaya Administrasi', 'Biaya Administrasi Bulanan');

INSERT IGNORE INTO ${DbName}.tab_metode_hitung_bunga (kode_hitung_bunga, deskripsi_hitung_bunga) VALUES
 ('HBB', 'Harian Berjenjang'),
 ('SBBHR', 'Saldo Rata-rata Harian'),
 ('SBBTK', 'Saldo Rata-rata Harian Berjenjang'),
 ('SRR', 'Saldo Rata-rata'),
 ('SSBHR', 'Saldo Terendah Harian'),
 ('SSBTK', 'Saldo Terendah Berjenjang'),
 ('STK', 'Saldo Terendah');

INSERT IGNORE INTO ${DbName}.jenis_blokir_titipan (jenis_blokir) VALUES
 ('JAMINAN KREDIT'), ('PERMINTAAN NASABAH'), ('PERINTAH PENGADILAN'), ('LAINNYA');

INSERT IGNORE INTO ${DbApolo}.apolo_ref_jenis_tabungan (sandi, jenis_tabungan, selectable) VALUES
 ('10', 'Tabungan Biasa', 1), ('20', 'Tabungan Berjangka', 1), ('99', 'Tabungan Lainnya', 1);
INSERT IGNORE INTO ${DbApolo}.apolo_ref_hub_dengan_bank (sandi, hub_dengan_bank, selectable) VALUES
 ('10', 'Terkait dengan Bank', 1), ('20', 'Tidak Terkait dengan Bank', 1);
INSERT IGNORE INTO ${DbApolo}.apolo_ref_gol_pihak_lawan (sandi, gol_pihak_lawan, selectable) VALUES
 ('875', 'Perseorangan', 1), ('874', 'Badan Usaha Swasta', 1), ('100', 'Pemerintah', 1), ('200', 'Bank Umum', 1),
 ('210', 'BPR', 1);
INSERT IGNORE INTO ${DbApolo}.apolo_ref_kotakab (sandi, nama_kotakab, selectable) VALUES
 ('0191', 'Kota Bandung', 1), ('0192', 'Kab. Bandung', 1), ('0195', 'Kota Cimahi', 1), ('0105', 'Kab. Garut', 1);
INSERT IGNORE INTO ${DbApolo}.apolo_ref_alasan_blokir (sandi, alasan_blokir, selectable) VALUES
 ('10', 'Dijaminkan', 1), ('20', 'Diblokir atas Perintah Pengadilan', 1), ('99', 'Tidak Diblokir / Lainnya', 1);
INSERT IGNORE INTO ${DbApolo}.apolo_ref_sandi_bank (sandi, nama_ljk, selectable) VALUES
 ('002', 'BANK BRI', 1), ('008', 'BANK MANDIRI', 1), ('600001', 'BPR LAIN', 1);
INSERT IGNORE INTO ${DbApolo}.apolo_ref_simpanan_dari_bank_lain (sandi, simpanan_dari_bank_lain, selectable) VALUES
 ('01', 'Giro', 1), ('02', 'Tabungan', 1), ('03', 'Deposito', 1);

INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('TAB_VERIFIKASI_REKENING', '', 'OTOMATIS: rekening tabungan baru langsung terverifikasi'),
 ('TAB_VERIFIKASI_TRANSAKSI', 'OTOMATIS', 'OTOMATIS: transaksi tabungan langsung terverifikasi'),
 ('TAB_FILTER_NON_AKTIF', 'YA', 'YA: daftar rekening tanpa rekening non aktif dan tutup'),
 ('APP_TEMPLATE_NO_KUITANSI_TABUNGAN', '###.[999999]', 'Template nomor kuitansi tabungan'),
 ('TAB_PEMBULATAN_PERHITUNGAN', '100', 'Satuan pembulatan penarikan penutupan'),
 ('KODE_PERK_SELISIH_PENUTUPAN_TABUNGAN', '', 'Perkiraan selisih penutupan (kosong: pendapatan adm)'),
 ('SETTING_VALIDASI', '', 'QOV: validasi mencetak baris jurnal'),
 ('TAB_CETAK_ULANG_VALIDASI', 'YA', 'YA: validasi tabungan dapat dicetak ulang'),
 ('LOCK_TABUNGAN_LIVE', 'Y', 'Y: rekening yang sudah ada setoran tidak dapat dikoreksi'),
 ('LOCK_PEMBATALAN_TAB', 'YA', 'YA: pembatalan hanya untuk tanggal transaksi hari ini'),
 ('WAKTU_OTP', '300', 'Detik berlaku kode OTP'),
 ('MAIL_OTORISASI_NOMINAL', '100000000', 'Nominal penarikan yang juga dikirim ke MAIL_OTORISASI_TO'),
 ('MAIL_OTORISASI_TO', '', 'Penerima tambahan laporan otorisasi penarikan'),
 ('TAB_APOLO_JENIS_DEFAULT', '10', 'Sandi jenis tabungan form 1100'),
 ('TAB_APOLO_HUB_DENGAN_BANK_DEFAULT', '20', 'Sandi hubungan dengan bank form 1100'),
 ('TAB_APOLO_GOL_NASABAH_DEFAULT', '875', 'Sandi golongan nasabah form 1100'),
 ('TAB_APOLO_ALASAN_DIBLOKIR_DEFAULT', '99', 'Sandi alasan diblokir form 1100');
