-- Users, their passwords, menu rights, delegations and the activity logs.

CREATE TABLE IF NOT EXISTS ${DbName}.`user` (
  `user` VARCHAR(50) NOT NULL PRIMARY KEY,
  user_id VARCHAR(20) NOT NULL,
  nama VARCHAR(100) NOT NULL DEFAULT '',
  password VARCHAR(64) NOT NULL DEFAULT '',
  `level` VARCHAR(5) NOT NULL DEFAULT '0',
  user_code VARCHAR(5) NOT NULL DEFAULT '1',
  group_menu VARCHAR(50) NOT NULL DEFAULT '',
  jabatan VARCHAR(100) NOT NULL DEFAULT '',
  kd_cabang VARCHAR(10) NOT NULL DEFAULT '',
  kode_area VARCHAR(10) NOT NULL DEFAULT '',
  initial VARCHAR(10) NOT NULL DEFAULT '',
  email VARCHAR(200) NOT NULL DEFAULT '',
  no_hp VARCHAR(30) NOT NULL DEFAULT '',
  nik VARCHAR(30) NOT NULL DEFAULT '',
  user_id_induk VARCHAR(20) NOT NULL DEFAULT '',
  reg_id_gcm VARCHAR(255) NOT NULL DEFAULT '',
  fcm_token VARCHAR(255) NOT NULL DEFAULT '',
  kode_perk_kas VARCHAR(30) NOT NULL DEFAULT '',
  kode_perk_kas_utama VARCHAR(30) NOT NULL DEFAULT '',
  penerimaan DECIMAL(20,2) NOT NULL DEFAULT 0,
  pengeluaran DECIMAL(20,2) NOT NULL DEFAULT 0,
  penerimaan_ob DECIMAL(20,2) NOT NULL DEFAULT 0,
  pengeluaran_ob DECIMAL(20,2) NOT NULL DEFAULT 0,
  ip_address VARCHAR(50) NOT NULL DEFAULT '',
  flg_block CHAR(1) NOT NULL DEFAULT 'N',
  tgl_expired DATE NULL,
  UNIQUE KEY ux_user_id (user_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.user_password (
  `user` VARCHAR(50) NOT NULL,
  password VARCHAR(64) NOT NULL,
  tgl_expired DATE NOT NULL,
  PRIMARY KEY (`user`, tgl_expired, password)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.menu (
  kd_menu VARCHAR(100) NOT NULL PRIMARY KEY,
  nm_menu VARCHAR(255) NOT NULL DEFAULT '',
  `level` INT NOT NULL DEFAULT 0,
  kd_urut VARCHAR(50) NOT NULL DEFAULT '',
  `public` INT NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.trust (
  `user` VARCHAR(50) NOT NULL,
  kd_menu VARCHAR(100) NOT NULL,
  PRIMARY KEY (`user`, kd_menu),
  KEY ix_menu (kd_menu)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.user_delegasi (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  user_id VARCHAR(20) NOT NULL DEFAULT '',
  from_user_id VARCHAR(20) NOT NULL DEFAULT '',
  user_id_level_up VARCHAR(20) NOT NULL DEFAULT '',
  tgl_mulai DATE NOT NULL,
  tgl_akhir DATE NOT NULL,
  KEY ix_user (user_id),
  KEY ix_level_up (user_id_level_up)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.user_otorisasi (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `user` VARCHAR(50) NOT NULL,
  jenis VARCHAR(50) NOT NULL,
  KEY ix_user (`user`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.user_log (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `user` VARCHAR(50) NOT NULL,
  kd_menu VARCHAR(100) NOT NULL,
  waktu DATETIME NOT NULL,
  ket TEXT NULL,
  AppVer VARCHAR(30) NULL,
  ip VARCHAR(50) NULL,
  KEY ix_user_menu (`user`, kd_menu)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.error_log (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `USER` VARCHAR(50) NOT NULL,
  kd_menu VARCHAR(100) NOT NULL,
  waktu DATETIME NOT NULL,
  ket TEXT NULL,
  AppVer VARCHAR(30) NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.log_report_cetak (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  kd_menu VARCHAR(100) NOT NULL,
  judul VARCHAR(255) NOT NULL DEFAULT '',
  tgl_awal DATE NULL,
  tgl_akhir DATE NULL,
  key_no VARCHAR(100) NOT NULL DEFAULT '',
  userid VARCHAR(20) NOT NULL DEFAULT '',
  otorisasi VARCHAR(20) NOT NULL DEFAULT '0',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  waktu TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
  KEY ix_print (kd_menu, key_no, userid, kode_kantor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Authorisation requests and their answers (also the authorisation log).
-- The id is reserved with get_auto_next_id before the insert; the primary
-- key makes an id taken twice fail on the server instead of mixing two
-- requests' answers. otorisasi: 0 open, 1 approved, 2 rejected, 9 no response.
CREATE TABLE IF NOT EXISTS ${DbName}.flg_otorisasi (
  id BIGINT NOT NULL PRIMARY KEY,
  user_id VARCHAR(20) NOT NULL DEFAULT '',
  modul VARCHAR(50) NOT NULL DEFAULT '',
  id_modul VARCHAR(100) NULL,
  ip VARCHAR(50) NOT NULL DEFAULT '',
  pesan TEXT NULL,
  subject VARCHAR(255) NOT NULL DEFAULT '',
  tgl DATE NULL,
  jam VARCHAR(8) NULL,
  otorisasi CHAR(1) NOT NULL DEFAULT '0',
  keterangan TEXT NULL,
  waktu_otorisasi DATETIME NULL,
  KEY ix_waiting (user_id, tgl, otorisasi)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Enrolled fingers of a user: the engine's template database and the
-- finger labels, as whole files.
CREATE TABLE IF NOT EXISTS ${DbName}.user_finger (
  user_id VARCHAR(20) NOT NULL PRIMARY KEY,
  scan_finger LONGBLOB NULL,
  scan_text TEXT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The user entry's columns beyond the ones above: user group, location
-- (the office again), working hours, and the logged-in flag that the login
-- sets with the workstation's address.
ALTER TABLE ${DbName}.`user` ADD COLUMN IF NOT EXISTS divisi_id VARCHAR(12) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.`user` ADD COLUMN IF NOT EXISTS id_lokasi VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.`user` ADD COLUMN IF NOT EXISTS jam_masuk TIME NULL;
ALTER TABLE ${DbName}.`user` ADD COLUMN IF NOT EXISTS jam_keluar TIME NULL;
ALTER TABLE ${DbName}.`user` ADD COLUMN IF NOT EXISTS flag INT NOT NULL DEFAULT 0;

-- Positions offered by the user entry: those the bank's users hold.
CREATE OR REPLACE VIEW ${DbName}.view_jabatan AS
  SELECT DISTINCT jabatan AS nama FROM ${DbName}.`user` WHERE jabatan <> '';

-- The message queue: e-mails, SMS and phone notices that a service outside
-- the program sends. flg_aktif 1: waiting to be sent.
CREATE TABLE IF NOT EXISTS ${DbName}.sys_pesan (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  user_id VARCHAR(20) NOT NULL DEFAULT '',
  waktu DATETIME NULL,
  subject VARCHAR(255) NOT NULL DEFAULT '',
  pesan TEXT NULL,
  email_to VARCHAR(500) NOT NULL DEFAULT '',
  no_hp VARCHAR(30) NOT NULL DEFAULT '',
  token VARCHAR(255) NOT NULL DEFAULT '',
  via_email CHAR(1) NOT NULL DEFAULT '0',
  via_sms CHAR(1) NOT NULL DEFAULT '0',
  via_android CHAR(1) NOT NULL DEFAULT '0',
  flg_aktif INT NOT NULL DEFAULT 1,
  KEY ix_aktif (flg_aktif)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The kinds of authorisation request (the request keys that the request
-- forms select their authorisers by), each with the label the teller-limit
-- screen ticks. Read only; the labels are unique because the screen finds a
-- kind by its label.
CREATE TABLE IF NOT EXISTS ${DbName}.sys_otorisasi (
  jenis VARCHAR(50) NOT NULL PRIMARY KEY,
  keterangan VARCHAR(150) NOT NULL,
  UNIQUE KEY ux_keterangan (keterangan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The workstation's public address of a logged-in user, shown by the list
-- of online users; written by a service outside the program.
ALTER TABLE ${DbName}.`user` ADD COLUMN IF NOT EXISTS ip_public VARCHAR(50) NOT NULL DEFAULT '';
