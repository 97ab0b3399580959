-- The placement transaction codes the system relies on, the regulator's
-- placement kinds and quality classes, and the placement settings with the
-- defaults the transaction screen uses.

INSERT IGNORE INTO ${DbName}.aba_kode_trans (kode_trans, deskripsi_trans, tob) VALUES
 ('101', 'Bunga ABA', 'O'),
 ('102', 'Penempatan ABA', 'O'),
 ('104', 'Penerimaan Pemindahbukuan ABA', 'O'),
 ('202', 'Penarikan ABA', 'O'),
 ('204', 'Pemindahbukuan Antar ABA', 'O'),
 ('205', 'Biaya Administrasi ABA', 'O'),
 ('900', 'Saldo Awal ABA', 'O');

INSERT IGNORE INTO ${DbApolo}.apolo_ref_jenis_penempatan (sandi, jenis_penempatan, selectable) VALUES
 ('10', 'Giro', 1),
 ('20', 'Tabungan', 1),
 ('25', 'Tabungan Berjangka', 1),
 ('30', 'Deposito Berjangka', 1),
 ('35', 'Sertifikat Deposito', 1);

INSERT IGNORE INTO ${DbApolo}.apolo_ref_kualitas (sandi, kualitas, selectable) VALUES
 ('1', 'Lancar', 1),
 ('2', 'Dalam Perhatian Khusus', 1),
 ('3', 'Kurang Lancar', 1),
 ('4', 'Diragukan', 1),
 ('5', 'Macet', 1);

INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('ABA_CETAK_KUITANSI_KHUSUS', '', 'YA: nomor kuitansi transaksi ABA diusulkan dari template'),
 ('APP_TEMPLATE_NO_KUITANSI_ABA', '', 'Template nomor kuitansi transaksi ABA (kosong: ###.[999999])'),
 ('ABA_VERIFIKASI_TRANSAKSI', 'OTOMATIS', 'OTOMATIS: transaksi ABA langsung terverifikasi dan dijurnal'),
 ('ABA_CETAK_ULANG_VALIDASI', 'YA', 'YA: validasi transaksi ABA dapat dicetak ulang'),
 ('ABA_FILTER_NON_AKTIF', 'YA', 'YA: daftar rekening ABA tanpa rekening tidak aktif'),
 ('LIMIT_KODE_PERK_TRANS_ABA', 'YA', 'YA: perkiraan lawan transaksi ABA dibatasi'),
 ('KODE_PERK_RAB_TABUNGAN', '2130503', 'Perkiraan rekening antar kantor kas dan cabang');
