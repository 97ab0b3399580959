-- Attendance: the mobile-attendance service's day rows and device tokens
-- (the service writes them; HR verifies days here), the hand-over table the
-- HR database's import reads, and the attendance terminal's users with their
-- fingerprint templates.

CREATE TABLE IF NOT EXISTS ${DbName}.yux_report_periode (
  id_yux_periode INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  nik VARCHAR(50) NOT NULL,
  nama VARCHAR(50) NOT NULL DEFAULT '',
  divisi_id VARCHAR(12) NULL DEFAULT NULL,
  kd_cabang VARCHAR(10) NOT NULL DEFAULT '',
  tgl DATE NOT NULL,
  jam_in TIME NULL DEFAULT NULL,
  jam_out TIME NULL DEFAULT NULL,
  -- The service leaves a missing scan null or empty.
  jam_in_scan VARCHAR(8) NULL DEFAULT NULL,
  jam_out_scan VARCHAR(8) NULL DEFAULT NULL,
  label_tipe_pengajuan VARCHAR(50) NULL DEFAULT NULL,
  alasan_pengajuan LONGTEXT NULL,
  tgl_pengajuan DATETIME NULL DEFAULT NULL,
  label_approve_by VARCHAR(50) NULL DEFAULT NULL,
  keterangan_approval LONGTEXT NULL,
  tgl_approval DATETIME NULL DEFAULT NULL,
  label_status_pengajuan VARCHAR(8) NULL DEFAULT NULL,
  photo_lampiran LONGTEXT NULL,
  photo_jam_in_scan LONGTEXT NULL,
  photo_jam_out_scan LONGTEXT NULL,
  verifikasi_hc SMALLINT NOT NULL DEFAULT 0,
  user_verifikasi_hc VARCHAR(30) NULL DEFAULT NULL,
  tgl_verifikasi_hc DATE NULL DEFAULT NULL,
  created_at DATETIME NULL DEFAULT NULL,
  update_at DATETIME NULL DEFAULT NULL,
  link_photo_jam_in_scan VARCHAR(250) NULL DEFAULT NULL,
  link_photo_jam_out_scan VARCHAR(250) NULL DEFAULT NULL,
  -- HR addresses a day by employee and date.
  UNIQUE KEY ux_nik_tgl (nik, tgl),
  KEY ix_tgl_cabang (tgl, kd_cabang)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The day rows as HR reads them: a scan left empty by the service reads as
-- null, so that every rule over the scans has one "missing".
CREATE OR REPLACE VIEW ${DbName}.view_yux_report_periode AS
SELECT r.id_yux_periode, r.nik, r.nama, r.divisi_id, r.kd_cabang, r.tgl, r.jam_in, r.jam_out,
       CAST(NULLIF(TRIM(r.jam_in_scan), '') AS TIME) AS jam_in_scan,
       CAST(NULLIF(TRIM(r.jam_out_scan), '') AS TIME) AS jam_out_scan,
       r.label_tipe_pengajuan, r.alasan_pengajuan, r.tgl_pengajuan, r.label_approve_by, r.keterangan_approval,
       r.tgl_approval, r.label_status_pengajuan, r.photo_lampiran, r.photo_jam_in_scan, r.photo_jam_out_scan,
       r.verifikasi_hc, r.user_verifikasi_hc, r.tgl_verifikasi_hc, r.created_at, r.update_at,
       r.link_photo_jam_in_scan, r.link_photo_jam_out_scan
FROM ${DbName}.yux_report_periode r;

CREATE TABLE IF NOT EXISTS ${DbName}.yux_user_token (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  user_id VARCHAR(20) NOT NULL,
  token VARCHAR(255) NOT NULL DEFAULT '',
  KEY ix_user (user_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Two rows per employee and day (check-in: flag_masuk 1, check-out:
-- flag_keluar 1). Keyed by employee, day and direction so that sending a day
-- again replaces its times instead of adding a second pair.
CREATE TABLE IF NOT EXISTS ${DbName}.nik_import2 (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  nik VARCHAR(30) NOT NULL,
  waktu_absensi DATETIME NOT NULL,
  log_ke INT NOT NULL DEFAULT 1,
  flag_keluar INT NOT NULL DEFAULT 0,
  flag_masuk INT NOT NULL DEFAULT 0,
  tgl_absensi DATE AS (DATE(waktu_absensi)) STORED,
  UNIQUE KEY ux_nik_hari (nik, tgl_absensi, flag_keluar)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The terminal's users as copied by an administrator: the terminal's id,
-- the badge number it knows, the user's office and three fingerprint
-- templates. One row per terminal and badge: a second copy refreshes it.
CREATE TABLE IF NOT EXISTS ${DbName}.absensi_karyawan (
  id INT NOT NULL,
  badgenumber VARCHAR(24) NOT NULL,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  nik VARCHAR(30) NOT NULL DEFAULT '',
  nama VARCHAR(100) NOT NULL DEFAULT '',
  finger1 MEDIUMTEXT NULL,
  finger2 MEDIUMTEXT NULL,
  finger3 MEDIUMTEXT NULL,
  PRIMARY KEY (id, badgenumber)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
