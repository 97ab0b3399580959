-- The demo bank's support tables and holidays: the code tables the support
-- table editor offers, with a few of their codes.

INSERT IGNORE INTO ${DbName}.sys_daftar_tabel_kode (NAMA_TABEL, KETERANGAN) VALUES
 ('kre_kode_asuransi', 'Kode Asuransi Kredit'),
 ('kre_kode_satuan_waktu', 'Satuan Waktu Kredit'),
 ('kre_sumber_dana', 'Sumber Dana Kredit');

INSERT IGNORE INTO ${DbName}.kre_sumber_dana (kode_sumber_dana, deskripsi_sumber_dana) VALUES
 ('01', 'DANA SENDIRI'),
 ('02', 'PINJAMAN BANK LAIN');

INSERT IGNORE INTO ${DbName}.hari_libur (tgl, keterangan)
SELECT '2026-12-25', 'HARI RAYA NATAL' FROM DUAL
 WHERE NOT EXISTS (SELECT 1 FROM ${DbName}.hari_libur WHERE tgl = '2026-12-25');
