-- Shared services: record locks and running copies, holidays, running
-- numbers of the number templates, and the stored trial balance that GL
-- balances start from.

-- Record locks and login registrations share one table. Both carry the
-- business date they count on (tgl_sistem); a login registration also names
-- its workstation (computer_user). kunci_aktif is the key of a held record
-- lock and NULL otherwise, so the unique key lets exactly one row hold a key
-- on a business date: a second workstation's insert fails on the server
-- instead of both passing a count and both writing. Released rows ("N") and
-- login registrations (several copies per key) are not constrained.
CREATE TABLE IF NOT EXISTS ${DbName}.daftar_dblock (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  key_name VARCHAR(100) NOT NULL,
  `status` CHAR(1) NOT NULL DEFAULT 'Y',
  user_id VARCHAR(20) NOT NULL DEFAULT '',
  waktu DATETIME NULL,
  computer_name VARCHAR(100) NULL,
  computer_ip VARCHAR(50) NULL,
  computer_user VARCHAR(100) NULL,
  tgl_sistem DATE NULL,
  kunci_aktif VARCHAR(100) AS (IF(`status` = 'Y' AND tgl_sistem IS NOT NULL AND computer_user IS NULL, key_name, NULL)) PERSISTENT,
  UNIQUE KEY ux_kunci_aktif (kunci_aktif, tgl_sistem),
  KEY ix_key_waktu (key_name, waktu)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Bank holidays, and the days off of the group-lending programme. Dates are
-- not unique: the holiday screen does not stop a second row for a date.
CREATE TABLE IF NOT EXISTS ${DbName}.hari_libur (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  tgl DATE NOT NULL,
  keterangan VARCHAR(50) NOT NULL DEFAULT '',
  KEY ix_tgl (tgl)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.hari_libur_tolu LIKE ${DbName}.hari_libur;

-- The last running number handed out per numbered column and number shape
-- (the template with the running field as "%"). A proposal takes one above
-- both this and the highest stored number in one atomic statement, so two
-- workstations asking before either saves get different numbers.
CREATE TABLE IF NOT EXISTS ${DbName}.sys_nomor_template (
  tabel VARCHAR(64) NOT NULL,
  kolom VARCHAR(64) NOT NULL,
  pola VARCHAR(200) NOT NULL,
  nomor BIGINT NOT NULL DEFAULT 0,
  PRIMARY KEY (tabel, kolom, pola)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Stored trial balance: each account's balance per office ("*" for the
-- consolidated rows) and report date, written at month end.
CREATE TABLE IF NOT EXISTS ${DbName}.neraca_saldo (
  kode_perk VARCHAR(30) NOT NULL,
  tgl_laporan DATE NOT NULL,
  kode_kantor VARCHAR(10) NOT NULL,
  saldo_awal DECIMAL(20,2) NOT NULL DEFAULT 0,
  debet_awal DECIMAL(20,2) NOT NULL DEFAULT 0,
  kredit_awal DECIMAL(20,2) NOT NULL DEFAULT 0,
  debet_mutasi DECIMAL(20,2) NOT NULL DEFAULT 0,
  kredit_mutasi DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_mutasi DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_akhir DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_induk VARCHAR(30) NOT NULL DEFAULT '',
  g_or_d CHAR(1) NOT NULL DEFAULT 'D',
  d_or_k CHAR(1) NOT NULL DEFAULT 'D',
  id_perk INT NOT NULL DEFAULT 0,
  id_induk INT NOT NULL DEFAULT 0,
  create_date DATE NULL,
  create_by VARCHAR(20) NOT NULL DEFAULT '',
  PRIMARY KEY (kode_perk, tgl_laporan, kode_kantor),
  KEY ix_tgl_kantor (tgl_laporan, kode_kantor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;


-- The captions administrators changed on a form at run time, one row per
-- form: a settings text with one section named after the form. A row is
-- applied only while `loaded` is "Y", which the program never sets.
CREATE TABLE IF NOT EXISTS ${DbName}.label_form (
  nama_form VARCHAR(100) NOT NULL PRIMARY KEY,
  file_label MEDIUMTEXT NULL,
  `user` VARCHAR(50) NOT NULL DEFAULT '',
  waktu DATETIME NULL DEFAULT NULL,
  loaded CHAR(1) NOT NULL DEFAULT 'N'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
