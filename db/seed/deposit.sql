-- The deposit transaction codes, the regulator code the deposit dialog
-- proposes beside the savings schema's, and the settings the deposit screens read with their defaults.
-- Rows already present stay.

INSERT IGNORE INTO ${DbName}.dep_kode_trans (kode_trans, deskripsi_trans, tob) VALUES
 ('100', 'SETORAN DEPOSITO TUNAI', 'T'),
 ('101', 'SETORAN DEPOSITO DARI TABUNGAN', 'O'),
 ('102', 'SETORAN DEPOSITO LEWAT COA', 'O'),
 ('104', 'BUNGA DEPOSITO KE POKOK', 'O'),
 ('200', 'PENARIKAN DEPOSITO TUNAI', 'T'),
 ('201', 'PENARIKAN DEPOSITO KE TABUNGAN', 'O'),
 ('202', 'PENARIKAN DEPOSITO LEWAT COA', 'O'),
 ('300', 'PENGAMBILAN BUNGA DEPOSITO TUNAI', 'T'),
 ('301', 'PENGAMBILAN BUNGA DEPOSITO KE TABUNGAN', 'O'),
 ('302', 'PENGAMBILAN BUNGA DEPOSITO LEWAT COA', 'O'),
 ('304', 'BUNGA DEPOSITO DIAMBIL KE POKOK', 'O'),
 ('500', 'BUNGA DAN PAJAK AKHIR BULAN', 'O'),
 ('501', 'KOREKSI BUNGA DAN PAJAK AKHIR BULAN', 'O');

-- The bank kind the dialog proposes for a deposit of another bank.
INSERT IGNORE INTO ${DbApolo}.apolo_ref_gol_pihak_lawan (sandi, gol_pihak_lawan, selectable) VALUES
 ('700', 'BPR (Jenis Bank)', 1);

INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('DEP_ENTRY_NO_REKENING_READ_ONLY', 'YA', 'YA: nomor rekening deposito usulan tidak dapat diubah'),
 ('DEP_KODE_INTEGRASI_KODE_PRODUK', 'YA', 'YA: kode integrasi deposito mengikuti kode produk'),
 ('DEP_TRANSAKSI_ACCRUAL', 'YA', 'YA: bunga deposito dicadangkan (BMHD) tiap akhir bulan'),
 ('LOCK_DEPOSITO_LIVE', 'Y', 'Y: rekening deposito yang sudah ada setoran tidak dapat dikoreksi'),
 ('DEP_APOLO_HUB_DENGAN_BANK_DEFAULT', '20', 'Sandi hubungan dengan bank usulan'),
 ('DEP_APOLO_GOL_NASABAH_DEFAULT', '875', 'Sandi golongan nasabah usulan'),
 ('DEP_APOLO_SANDI_DATI2_DEFAULT', '', 'Sandi kab./kota lokasi nasabah usulan'),
 ('DEP_APOLO_ALASAN_DIBLOKIR_DEFAULT', '99', 'Sandi alasan diblokir usulan'),
 ('DEP_APOLO_JENIS_BANK_DEFAULT', '700', 'Sandi jenis bank usulan (ABP)'),
 ('DEP_APOLO_SANDI_BANK_DEFAULT', '', 'Sandi bank usulan (ABP)'),
 ('SHOW_SALDO_DEP_TELLER', 'YA', 'YA: daftar deposito menampilkan nominal dan saldo'),
 ('MAIL_OTORISASI_NOMINAL', '100000000', 'Nominal transaksi terotorisasi yang dilaporkan ke MAIL_OTORISASI_TO');

INSERT IGNORE INTO ${DbName}.mitra_kode_segmentasi (id, nama_segmentasi, nama_segmentasi_detail) VALUES
 ('001', 'PERORANGAN', 'Mitra Perorangan'),
 ('002', 'BADAN USAHA', 'Mitra Badan Usaha'),
 ('003', 'KOMUNITAS', 'Mitra Komunitas');
