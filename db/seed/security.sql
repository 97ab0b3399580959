-- Settings of authorisation requests and fingerprint approval, each with
-- its default. Rows already present are left as they are.

INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('AUTO_CLOSE_OTORISASI', '10', 'Detik sebelum konfirmasi otorisasi menutup sendiri'),
 ('FILTER_OTORISASI', '"SIC", "CUTI", "LEMBUR", "LAMBAT", "IJIN ABSEN", "EMRF", "EPRF"', 'Jenis permintaan yang dijawab di luar program'),
 ('WEB_OTORISASI', 'localhost', 'Host layanan notifikasi otorisasi web'),
 ('MODUL_FINGER_PRINT', 'YA', 'Modul finger print aktif'),
 ('FINGER_DB_PASSWORD', 'ZOF', 'Password database template finger print');
