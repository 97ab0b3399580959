-- The settings that the settings screens of the Setting menu read, each
-- with the default the product screens that read it use (empty where they
-- read it with none). A screen opened on a database without a key inserts
-- the same default, so opening a screen never changes what the product
-- screens see. Rows already present are left as they are.

-- Parameter Identitas Lembaga
INSERT IGNORE INTO ${DbName}.parameter (id, `value`) VALUES
 ('SOAP_LKM_ID', ''),
 ('SYS_TYPE_LEMBAGA', ''),
 ('SYS_NAMA_LEMBAGA', ''),
 ('SYS_ALAMAT_LEMBAGA', ''),
 ('APP_KOTA_LEMBAGA', ''),
 ('APP_NAMA_PIMPINAN1', ''),
 ('APP_NIP_PIMPINAN1', ''),
 ('APP_JABATAN_PIMPINAN1', ''),
 ('APP_NAMA_PIMPINAN2', ''),
 ('APP_NIP_PIMPINAN2', ''),
 ('APP_JABATAN_PIMPINAN2', ''),
 ('APP_NAMA_KABAG_DANA', ''),
 ('APP_JABATAN_KABAG_DANA', ''),
 ('APP_NAMA_KABAG_KREDIT', ''),
 ('APP_JABATAN_KABAG_KREDIT', ''),
 ('APP_DEWAN_DIREKSI1', ''),
 ('APP_DEWAN_DIREKSI2', ''),
 ('APP_DEWAN_DIREKSI3', ''),
 ('APP_DEWAN_DIREKSI4', ''),
 ('APP_DEWAN_DIREKSI5', ''),
 ('APP_DEWAN_KOMISARIS1', ''),
 ('APP_DEWAN_KOMISARIS2', ''),
 ('APP_DEWAN_KOMISARIS3', ''),
 ('APP_DEWAN_KOMISARIS4', ''),
 ('APP_DEWAN_KOMISARIS5', ''),
 ('APP_NAMA_PEMILIK1', ''),
 ('APP_SAHAM1', ''),
 ('APP_NAMA_PEMILIK2', ''),
 ('APP_SAHAM2', ''),
 ('APP_NAMA_PEMILIK3', ''),
 ('APP_SAHAM3', ''),
 ('APP_NAMA_PEMILIK4', ''),
 ('APP_SAHAM4', ''),
 ('APP_NAMA_PEMILIK5', ''),
 ('APP_SAHAM5', ''),
 ('APP_NAMA_PEMILIK6', ''),
 ('APP_SAHAM6', ''),
 ('APP_NAMA_PEMILIK7', ''),
 ('APP_SAHAM7', ''),
 ('APP_NAMA_PEMILIK8', ''),
 ('APP_SAHAM8', ''),
 ('APP_NAMA_PEMILIK9', ''),
 ('APP_SAHAM9', ''),
 ('APP_NAMA_PEMILIK10', ''),
 ('APP_SAHAM10', ''),
 ('SYS_SANDI_QLN1', ''),
 ('SYS_SANDI_QLN2', '');

-- Parameter Kuitansi
INSERT IGNORE INTO ${DbName}.parameter (id, `value`) VALUES
 ('APP_TEMPLATE_NO_KUITANSI', ''),
 ('ACC_CETAK_KUITANSI_KHUSUS', ''),
 ('TAB_CETAK_KUITANSI_KHUSUS', ''),
 ('DEP_CETAK_KUITANSI_KHUSUS', ''),
 ('KRE_CETAK_KUITANSI_KHUSUS', ''),
 ('APP_TEMPLATE_NO_KUITANSI_AKUNTING', ''),
 ('APP_TEMPLATE_NO_KUITANSI_TABUNGAN', '###.[999999]'),
 ('APP_TEMPLATE_NO_KUITANSI_DEPOSITO', ''),
 ('APP_TEMPLATE_NO_KUITANSI_KREDIT', '###.[999999]');

-- Parameter Akuntansi
INSERT IGNORE INTO ${DbName}.parameter (id, `value`) VALUES
 ('ACC_KAS_MASUK', ''),
 ('ACC_KAS_KELUAR', ''),
 ('ACC_KRE_JURNAL_REALISASI', ''),
 ('ACC_KODE_PERK_SELISIH', ''),
 ('ACC_TRANSAKSI_KOREKSI_DEBET', ''),
 ('ACC_TRANSAKSI_KOREKSI_KREDIT', '');

-- Parameter Deposito
INSERT IGNORE INTO ${DbName}.parameter (id, `value`) VALUES
 ('DEP_VERIFIKASI_TRANSAKSI', 'OTOMATIS'),
 ('DEP_VERIFIKASI_REKENING', ''),
 ('DEP_TEMPLATE_NO_REKENING', ''),
 ('DEP_TANGGAL_MIGRASI', ''),
 ('DEP_TRANSAKSI_BACK_DATE', ''),
 ('DEP_KODE_PRODUK_ANTAR_BANK_AKTIVA', ''),
 ('DEP_PEMBULATAN_PERHITUNGAN', ''),
 ('SYS_PERHITUNGAN_PAJAK_DEPOSITO', 'NASABAH ID'),
 ('ACC_DEP_JURNAL_PENGAMBILAN_BUNGA', ''),
 ('DEP_CETAK_ULANG_VALIDASI', 'YA'),
 ('DEP_MIGRASI_SALDO_AWAL_TITIPAN', ''),
 ('DEP_MIGRASI_SALDO_AWAL_BUNGA', ''),
 ('DEP_TRANSAKSI_GROUPBOX_TABUNGAN', ''),
 ('DEP_TRANSAKSI_SALDO_TABUNGAN', ''),
 ('DEP_LABEL_KOREKSI_BUNGA_PAJAK_BAND_BUNGA_PAJAK', ''),
 ('DEP_LABEL_KOREKSI_BUNGA_PAJAK_KOLOM_BUNGA', '');

-- Parameter Tabungan
INSERT IGNORE INTO ${DbName}.parameter (id, `value`) VALUES
 ('TAB_VERIFIKASI_TRANSAKSI', 'OTOMATIS'),
 ('TAB_VERIFIKASI_REKENING', ''),
 ('TAB_TEMPLATE_NO_REKENING', ''),
 ('TAB_TANGGAL_MIGRASI', ''),
 ('TAB_TRANSAKSI_BACK_DATE', ''),
 ('TAB_SETTING_AKTIF_ATAU_TIDAK_AKTIF', ''),
 ('TAB_SETTING_PENCETAKAN_BUKU_SETTING_BY', ''),
 ('TAB_SETTING_PENCETAKAN_KARTU_SETTING_BY', ''),
 ('TAB_BARIS_BUKU', ''),
 ('TAB_BARIS_KARTU', ''),
 ('TAB_TENGAH_BUKU', ''),
 ('TAB_TENGAH_KARTU', ''),
 ('TAB_CETAK_ULANG_VALIDASI', 'YA'),
 ('TAB_PEMBULATAN_PERHITUNGAN', '100'),
 ('TAB_TOLERANSI_TANGGAL_PERHITUNGAN_STK', ''),
 ('TAB_KOREKSI_BUNGA_PAJAK_BAND2', ''),
 ('TAB_KOREKSI_BUNGA_PAJAK_Bunga', ''),
 ('TAB_KOREKSI_BUNGA_PAJAK_SUKU_BUNGA', ''),
 ('TAB_TABUNGAN_OR_SIMPANAN', ''),
 ('TAB_PENUTUPAN_SALDO_TABUNGAN', ''),
 ('TAB_PENUTUPAN_SALDO_BUNGA', ''),
 ('TAB_LABEL_JAM_KREDIT', ''),
 ('TAB_LABEL_BUNGA_BASIL', '');

-- Parameter Kredit
INSERT IGNORE INTO ${DbName}.parameter (id, `value`) VALUES
 ('KRE_VERIFIKASI_TRANSAKSI_REALISASI', ''),
 ('KRE_VERIFIKASI_REKENING', ''),
 ('KRE_VERIFIKASI_TRANSAKSI_ANGSURAN', ''),
 ('KRE_VERIFIKASI_DATA_AGUNAN', ''),
 ('KRE_TRANSAKSI_BACK_DATE', ''),
 ('KRE_TANGGAL_MIGRASI', ''),
 ('KRE_TEMPLATE_NO_REKENING', '###.[999999]'),
 ('KRE_TEMPLATE_SPK', '###.[999999]'),
 ('KRE_SETTING_VERSI_PLAFOND', ''),
 ('KRE_TYPE_KOLEK', ''),
 ('KRE_PEMBULATAN_PERHITUNGAN_POKOK', ''),
 ('KRE_PEMBULATAN_PERHITUNGAN_BUNGA', ''),
 ('KRE_PEMBULATAN_PERHITUNGAN', '0'),
 ('KRE_METODE_UPDATE_JADWAL', ''),
 ('KRE_BATAS_TU_PROVISI_MASUK_PENDAPATAN', ''),
 ('KRE_CETAK_ULANG_VALIDASI', 'YA'),
 ('KRE_PERIODE_SUKU_BUNGA_TYPE_100', ''),
 ('KRE_PERIODE_SUKU_BUNGA_TYPE_200', ''),
 ('KRE_PERIODE_SUKU_BUNGA_TYPE_300', ''),
 ('KRE_PERIODE_SUKU_BUNGA_TYPE_500', ''),
 ('KREDIT_OR_PEMBIAYAAN', ''),
 ('KRE_LABEL_BAGI_HASIL_OR_BUNGA', ''),
 ('KRE_LABEL_Bunga_ANGSURAN', ''),
 ('KRE_LABEL_Denda_ANGSURAN', ''),
 ('KRE_TRANSAKSI_ACCRUAL', 'YA'),
 ('KRE_DENDA_PELUNASAN', '5'),
 ('KRE_TRANSAKSI_ABA_KODE_PERK', ''),
 ('KRE_TRANSAKSI_AMORTISASI', ''),
 ('KRE_VARIAN_RUMUS_KOLEK', ''),
 ('KRE_DAFTAR_POTONGAN_LABEL_POTONGAN_TABUNGAN', ''),
 ('KRE_DAFTAR_POTONGAN_LABEL_POTONGAN_BUNGA', '');

-- Parameter (branch settings): the bank-wide keys, and the hours of the
-- head office's branch 001 as the transaction-hour guard reads them.
INSERT IGNORE INTO ${DbName}.parameter (id, `value`) VALUES
 ('SP1', '8'),
 ('SP2', '15'),
 ('SP3', '22'),
 ('SYS_AKTIF_TUTUP_TRANSAKSI', ''),
 ('SYS_AKTIF_EOM_OTOMATIS', 'TIDAK'),
 ('ACC_KODE_PERK_LABA_TAHUN_LALU', ''),
 ('UNLOCK_JAM_MULAI001', '08:00'),
 ('UNLOCK_JAM_TRANSAKSI001', 'Y'),
 ('LOCK_JAM_MULAI001', '18:00'),
 ('LOCK_JAM_TRANSAKSI001', 'Y'),
 ('LOCK_JAM_MULAI_SABTU001', '18:00'),
 ('LOCK_JAM_TRANSAKSI_SABTU001', 'Y'),
 ('JAM_MULAI_EOM001', '21:00');

-- Special menu actions: the fingerprint module (on for the bank, off for
-- the office until switched on) and the database account whose idle
-- connections "Clear Sleep User" kills (blank: the program's own account).
INSERT IGNORE INTO ${DbName}.parameter (id, `value`) VALUES
 ('MODUL_FINGER_PRINT', 'YA'),
 ('MODUL_FINGER_PRINT001', 'TIDAK'),
 ('USER_DB_CLEAR_SLEEP', '');

-- Report screens: prints of one form, key, office and period before an
-- authoriser must approve a reprint; the cash-close lock of the reports
-- that have it (on "Y", the last teller-cash closing date yyyy-mm-dd and
-- the closing time); the seconds a report waits for the report replica to
-- hold what the main server had committed before it offers the main server.
INSERT IGNORE INTO ${DbName}.parameter (id, `value`) VALUES
 ('MAX_LIMIT_LAPORAN', '2'),
 ('LOCK_LAP_PASTDUE', 'Y'),
 ('TGL_TUTUP_KAS', '2010-01-01'),
 ('JAM_TUTUP_KAS', '16:00:00'),
 ('MAX_TUNDA_REPLIKA_LAPORAN', '5');

-- The group-lending product: the NPL business report without it (SHM)
-- leaves it out, and the month-end fee figures give it no amortisation
-- limit. Seeded so that both readers, which default differently, agree.
INSERT IGNORE INTO ${DbName}.parameter (id, `value`) VALUES
 ('KRE_KODE_PRODUK_TOLU', '50');
