-- The asset transaction codes and the settings the fixed-asset register
-- reads, each with the default its screens use. The group names are set
-- here because the menu's code-table editors and the asset dialog would
-- each put a default of their own ("Kode Group 1", "Inv Kode Group 1"):
-- whichever read the key first would decide. Rows already present stay.

INSERT IGNORE INTO ${DbName}.inv_kode_trans (kode_trans, deskripsi_trans, tob) VALUES
 ('103', 'PEMBELIAN INVENTARIS TUNAI', 'T'),
 ('104', 'PEMBELIAN INVENTARIS LEWAT COA', 'O'),
 ('105', 'MUTASI MASUK INVENTARIS', 'O'),
 ('109', 'MIGRASI SALDO INVENTARIS', 'O'),
 ('200', 'PENYUSUTAN INVENTARIS', 'O'),
 ('303', 'PENJUALAN INVENTARIS TUNAI', 'T'),
 ('304', 'PENJUALAN INVENTARIS LEWAT COA', 'O'),
 ('305', 'MUTASI KELUAR INVENTARIS', 'O'),
 ('309', 'PENGHAPUSAN INVENTARIS HILANG', 'O');

INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('INV_TEMPLATE_NO_REKENING', '###.[999999]', 'Template nomor inventaris'),
 ('INV_ENTRY_NO_INVENTARIS_READ_ONLY', 'YA', 'YA: nomor inventaris usulan tidak dapat diubah'),
 ('SETTING_LABEL_INVENTARIS', '', 'TRZLV: label kantor/group/bulan tahun/nomor; lainnya: template label'),
 ('INV_TEMPLATE_LABEL', '###.[999999]', 'Template kode label inventaris'),
 ('INV_KODE_INTEGRASI_INV_DEFAULT', '01', 'Kode integrasi usulan inventaris baru'),
 ('INV_VERIFIKASI_REKENING', 'OTOMATIS', 'OTOMATIS: inventaris baru langsung terverifikasi'),
 ('INV_VERIFIKASI_TRANSAKSI', 'OTOMATIS', 'OTOMATIS: transaksi inventaris langsung terverifikasi'),
 ('LOCK_INVENTARIS_LIVE', 'Y', 'Y: inventaris yang sudah ada transaksi tidak dapat dikoreksi'),
 ('INV_SETTING_AMORTISASI_ADVANCE', 'YA', 'YA: tanggal valuta sebelum tanggal batas menghitung bulannya sendiri'),
 ('INV_SETTING_TGL_AMORTISASI_ADVANCE', '16', 'Tanggal batas penyusutan bulan berjalan'),
 ('EDIT_USER_INVENTARIS', '', 'User ID (dipisah ;) yang boleh mengubah user dan lokasi inventaris selain administrator'),
 ('INV_FILTER_NON_AKTIF', 'YA', 'YA: daftar inventaris hanya yang aktif'),
 ('INV_NAMA_KANTOR_00', 'Kantor Pusat Cabang Utama', 'Nama kantor 00 pada daftar cost center inventaris'),
 ('NAMA_INV_JENIS', 'Jenis Inventaris', 'Nama kode jenis inventaris'),
 ('NAMA_INV_MERK', 'Merk Inventaris', 'Nama kode merk inventaris'),
 ('NAMA_INV_TYPE', 'Type Inventaris', 'Nama kode type inventaris'),
 ('NAMA_INV_KODE_GROUP1', 'Kode Group 1', 'Nama kode group 1 inventaris'),
 ('NAMA_INV_KODE_GROUP2', 'Kode Group 2', 'Nama kode group 2 inventaris'),
 ('NAMA_INV_KODE_GROUP3', 'Kode Group 3', 'Nama kode group 3 inventaris');
