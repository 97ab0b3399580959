-- Core tables: central settings, counters, offices, institution, logs.
-- Applied on every start: everything is created only when missing.

CREATE TABLE IF NOT EXISTS ${DbName}.parameter (
  id VARCHAR(100) NOT NULL PRIMARY KEY,
  `value` TEXT NULL,
  keterangan TEXT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The settings as the query console reads them (its account may not read
-- the values of parameter itself): every row but the secrets, that is a key
-- that names a password, a secret, a PIN, a one-time code or a token, and
-- a value kept enciphered (the shape of the program's cipher text).
CREATE OR REPLACE VIEW ${DbName}.vzent_parameter AS
SELECT id, `value`, keterangan FROM ${DbName}.parameter
WHERE CONCAT('_', UPPER(id), '_') NOT REGEXP 'PASSWORD|PASSWD|PWD|SECRET|_(PASS|SANDI|PIN|OTP|TOKEN)_'
  AND NOT (CHAR_LENGTH(IFNULL(`value`, '')) > 56 AND CHAR_LENGTH(`value`) % 2 = 0 AND `value` REGEXP '^[0-9A-Fa-f]+$');

CREATE TABLE IF NOT EXISTS ${DbName}.counter (
  setting VARCHAR(100) NOT NULL PRIMARY KEY,
  nomor BIGINT NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Keys handed out by get_auto_next_id, one row per table.
CREATE TABLE IF NOT EXISTS ${DbName}.sys_auto_id (
  schema_name VARCHAR(64) NOT NULL,
  table_name VARCHAR(64) NOT NULL,
  last_id BIGINT NOT NULL,
  PRIMARY KEY (schema_name, table_name)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Row and journal identifiers (get_next_id). The server hands them out
-- from a block of a thousand kept in memory and writes the sequence's row
-- once per block, not once per identifier: a month-end takes hundreds of
-- thousands. A restart of the server drops the rest of its block, so the
-- identifiers have gaps, never repeats; numbers that must run without gaps
-- never come from here.
CREATE SEQUENCE IF NOT EXISTS ${DbName}.seq_next_id START WITH 1 INCREMENT BY 1 CACHE 1000;
ALTER SEQUENCE ${DbName}.seq_next_id CACHE 1000;

-- One row per committed save, written in the save's own transaction: after a
-- lost connection it tells whether the server committed the save, so that a
-- save is never applied twice. Rows older than a day are purged now and then.
CREATE TABLE IF NOT EXISTS ${DbName}.sys_save_token (
  token CHAR(32) NOT NULL PRIMARY KEY,
  waktu DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  KEY ix_waktu (waktu)
) ENGINE=InnoDB DEFAULT CHARSET=ascii;

CREATE TABLE IF NOT EXISTS ${DbName}.app_kode_kantor (
  kode_kantor VARCHAR(10) NOT NULL PRIMARY KEY,
  kode_cabang VARCHAR(10) NOT NULL,
  nama_kantor VARCHAR(100) NOT NULL DEFAULT '',
  sandi_cabang VARCHAR(10) NOT NULL DEFAULT '',
  kode_area VARCHAR(10) NOT NULL DEFAULT '',
  kode_region VARCHAR(10) NOT NULL DEFAULT '',
  nama_database VARCHAR(64) NOT NULL DEFAULT '',
  alamat VARCHAR(200) NOT NULL DEFAULT '',
  kota VARCHAR(100) NOT NULL DEFAULT '',
  KEY ix_cabang (kode_cabang)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The identity of each office (cabang_id is the office code), printed in
-- the header of every report and letter.
CREATE TABLE IF NOT EXISTS ${DbName}.setup (
  cabang_id VARCHAR(10) NOT NULL PRIMARY KEY,
  nama VARCHAR(150) NOT NULL DEFAULT '',
  alamat VARCHAR(200) NOT NULL DEFAULT '',
  kota VARCHAR(100) NOT NULL DEFAULT '',
  kelurahan VARCHAR(50) NOT NULL DEFAULT '',
  kecamatan VARCHAR(50) NOT NULL DEFAULT '',
  propinsi VARCHAR(100) NOT NULL DEFAULT '',
  negara VARCHAR(100) NOT NULL DEFAULT '',
  kd_pos VARCHAR(10) NOT NULL DEFAULT '',
  telp VARCHAR(50) NOT NULL DEFAULT '',
  fax VARCHAR(50) NOT NULL DEFAULT '',
  email VARCHAR(100) NOT NULL DEFAULT '',
  npwp VARCHAR(30) NOT NULL DEFAULT '',
  website VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.wuxo_logbin (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  waktu VARCHAR(30) NULL,
  source_bin LONGTEXT NULL,
  AppVer VARCHAR(30) NULL,
  error_msg TEXT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Archive databases that the archive screens open on demand; user and
-- password are kept enciphered.
CREATE TABLE IF NOT EXISTS ${DbName}.sys_koneksi_arsip (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  nama VARCHAR(100) NOT NULL DEFAULT '',
  host VARCHAR(100) NOT NULL DEFAULT '',
  port INT NOT NULL DEFAULT 3306,
  nama_database VARCHAR(64) NOT NULL DEFAULT '',
  user VARCHAR(200) NOT NULL DEFAULT '',
  password VARCHAR(200) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.logo (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  logo LONGBLOB NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
