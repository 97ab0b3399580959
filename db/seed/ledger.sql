-- Journal codes and the settings of the chart of accounts and the voucher
-- screens, each with its default. Rows already present are left as they are.

INSERT IGNORE INTO ${DbName}.acc_kode_jurnal (kode_jurnal, deskripsi_jurnal, type_jurnal) VALUES
 ('JU', 'Jurnal Umum', ''),
 ('SA', 'Saldo Awal', ''),
 ('KK', 'Kas Keluar', ''),
 ('KM', 'Kas Masuk', ''),
 ('CLS', 'Tutup Tahun', 'sys'),
 ('TAB', 'Tabungan', 'sys'),
 ('DEP', 'Deposito', 'sys'),
 ('KRE', 'Kredit', 'sys');

INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('APP_INITIAL_LEMBAGA', 'QLN VXR', 'Kode lembaga'),
 ('ACC_CETAK_KUITANSI_KHUSUS', '', 'YA: nomor bukti jurnal diusulkan dari template'),
 ('APP_TEMPLATE_NO_KUITANSI', '', 'Template nomor bukti jurnal (kosong: ###.[999999])'),
 ('SETTING_VALIDASI_JURNAL', 'TIDAK', 'YA: jurnal tersimpan tetap tampil untuk dicetak validasinya'),
 ('MODUL_ABA', 'YA', 'YA: perkiraan antar bank aktiva hanya melalui modul ABA'),
 ('KODE_PERK_ABA', '105', 'Awalan perkiraan antar bank aktiva'),
 ('LIMIT_KODE_PERK_TRANS', '', 'YA: perkiraan modul system tidak boleh dipilih di jurnal manual');
