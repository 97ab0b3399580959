-- Moves of custody packages between offices and storage places: one row
-- per move (numbered per sending office, the number unique so that two
-- moves registered at once never share one), one line per package moved.
CREATE TABLE IF NOT EXISTS ${DbName}.jaminan_pemindahan (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  nomor VARCHAR(10) NOT NULL,
  tgl DATE NULL,
  kode_kantor_asal VARCHAR(4) NOT NULL DEFAULT '',
  kode_kantor_tujuan VARCHAR(4) NOT NULL DEFAULT '',
  ket TEXT NULL,
  user_id INT NOT NULL DEFAULT 0,
  lokasi_penyimpanan VARCHAR(10) NOT NULL DEFAULT '',
  verifikasi CHAR(1) NOT NULL DEFAULT '0',
  UNIQUE KEY uk_nomor (nomor),
  KEY ix_asal (kode_kantor_asal),
  KEY ix_tujuan (kode_kantor_tujuan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The packages of a move; a package at most once per move. The entry
-- number is as wide as the packages' own.
CREATE TABLE IF NOT EXISTS ${DbName}.jaminan_pemindahan_detail (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  nomor VARCHAR(10) NOT NULL,
  no_reff VARCHAR(30) NOT NULL DEFAULT '',
  agunan_id VARCHAR(20) NOT NULL DEFAULT '',
  last_update DATETIME NULL,
  UNIQUE KEY uk_nomor_reff (nomor, no_reff)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
