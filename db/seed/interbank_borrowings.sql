-- The transaction codes of the borrowings received that the drawdown and
-- instalment screens offer; no screen maintains them.

INSERT IGNORE INTO ${DbName}.abp_kode_trans (kode_trans, deskripsi_trans, tob) VALUES
 ('100', 'Pencairan Pinjaman Tunai', 'T'),
 ('101', 'Pencairan Pinjaman Pemindahbukuan', 'O'),
 ('109', 'Migrasi Pinjaman Yang Diterima', 'O'),
 ('300', 'Angsuran Pinjaman Tunai', 'T'),
 ('301', 'Angsuran Pinjaman Pemindahbukuan', 'O');
