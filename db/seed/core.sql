-- Reference rows the program needs to start: the head office, its
-- institution row, an administrator and the settings that the core reads,
-- each with its default. Rows already present are left as they are.

INSERT IGNORE INTO ${DbName}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang, kode_area, kode_region)
VALUES ('001', '001', 'KANTOR PUSAT', '001', '01', '01');

INSERT IGNORE INTO ${DbName}.setup (cabang_id, nama, alamat, kota, telp, fax)
VALUES ('001', 'PT BPR ZENTARA', 'Jl. Merdeka No. 1', 'Bandung', '022-000000', '');

-- The administrator has no usable password until one is set (the run script
-- sets one and prints it).
INSERT IGNORE INTO ${DbName}.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, jabatan, kd_cabang,
                                    kode_area, initial, flg_block, tgl_expired)
VALUES ('admin', '1', 'ADMINISTRATOR', '!', '1', '3', 'IT', 'HEAD IT', '001', '01', 'HO', 'N', '2099-12-31');

INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('MAX_TIME_OUT', '900', 'Batas waktu koneksi (detik)'),
 ('MAX_LIMIT_ROW', '25', 'Jumlah baris daftar pencarian'),
 ('MAX_LIMIT_LAPORAN', '2', 'Batas cetak dokumen tanpa otorisasi'),
 ('MAX_LIMIT_ARSIP', '7', 'Hari berlaku permintaan data arsip'),
 ('USER_ID_DEPT_HEAD_OPS', '207', 'Penyetuju permintaan data arsip'),
 ('OTORISASI_ANDROID', 'TIDAK', 'Notifikasi otorisasi ke ponsel'),
 ('SALDO_AWAL_NERACA', 'YA', 'Saldo neraca dihitung dari snapshot'),
 ('FILE_RAVE', 'WuxoQLNTRZLV.rav', 'Berkas proyek laporan'),
 ('SYS_TANGGAL_TUTUP_TRANSAKSI001', '30/09/2013', 'Tanggal tutup hari terakhir'),
 ('SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN001', '30/09/2013', 'Tanggal tutup bulan terakhir'),
 ('SYS_TANGGAL_TUTUP_KAS001', '30/09/2013', 'Tanggal tutup kas terakhir'),
 ('MAINTENANCE', 'TIDAK', 'Sistem sedang dalam pemeliharaan'),
 ('CEK_LAST_VERSION', 'YA', 'Login memeriksa versi program'),
 ('LAST_VERSION', '1.0.0.0', 'Versi program yang diharapkan; naik ke versi terbaru yang login');
