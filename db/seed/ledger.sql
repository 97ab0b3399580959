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
 ('KRE', 'Kredit', 'sys'),
 ('PYL', 'Jurnal Gaji', 'sys'),
 ('PTP', 'Taksiran Pajak', 'sys');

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

-- The special journals: the accounts of the payroll journals (sp_posting_jurnal_gaji) and of the
-- income-tax estimate's shares (sp_posting_jurnal_PTP), and the estimate's
-- rate in per cent. The accounts are the bank's own chart: empty until set.
INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('ACC_PAYROLL_PERK_GAJI', '', 'Jurnal gaji: perkiraan biaya gaji pokok'),
 ('ACC_PAYROLL_PERK_TUNJANGAN', '', 'Jurnal gaji: perkiraan biaya tunjangan'),
 ('ACC_PAYROLL_PERK_POTONGAN', '', 'Jurnal gaji: perkiraan titipan potongan gaji'),
 ('ACC_PAYROLL_PERK_KAS', '', 'Jurnal gaji: perkiraan kas pembayaran gaji'),
 ('ACC_PAYROLL_PERK_TRANSFER', '', 'Jurnal gaji: perkiraan pembayaran gaji melalui transfer'),
 ('ACC_TAKSIRAN_PAJAK_PERK_BIAYA', '', 'Taksiran pajak: perkiraan biaya pajak penghasilan'),
 ('ACC_TAKSIRAN_PAJAK_PERK_HUTANG', '', 'Taksiran pajak: perkiraan hutang pajak penghasilan'),
 ('ACC_TARIF_TAKSIRAN_PAJAK', '22', 'Tarif taksiran pajak penghasilan (persen)');
