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

-- The double-entry requests' transaction codes and sub-codes. Code 101
-- posts against an inter-office suspense account, 102 against a named
-- account; tob "T" compares an authoriser's cash limit.
INSERT IGNORE INTO ${DbName}.des_kode_trans (kode_trans, tob, deskripsi_trans) VALUES
 ('100', 'O', 'PEMINDAHBUKUAN ANTAR KANTOR'),
 ('101', 'O', 'PEMINDAHBUKUAN RAB'),
 ('102', 'T', 'SETORAN / PENARIKAN TUNAI');
INSERT IGNORE INTO ${DbName}.des_kode_sandi (kode_trans, kode_sandi, deskripsi_sandi) VALUES
 ('100', '001', 'UMUM'),
 ('101', '001', 'UMUM'),
 ('102', '001', 'SETORAN'),
 ('102', '002', 'PENARIKAN');

-- The end of day: the monitor matches a closing-date setting to its office
-- by the last characters of its key, as long as the office codes are.
INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('PANJANG_KODE_KANTOR', '3', 'Panjang kode kantor (monitor EOD)'),
 ('ACC_TEMPLATE_DOUBLE_ENTRY', '###.[999999]', 'Template nomor bukti Double Entry System');
