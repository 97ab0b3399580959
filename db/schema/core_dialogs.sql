-- Tables read by the small shared dialogs: the regulator code tables of the
-- loan-report grouping filter that no other file creates, and the journal
-- viewer's bank flag on the journal header. The collateral kind and binding
-- tables come with the other code tables (core_codes.sql).

CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_gol_penjamin (
  kode_gol_penjamin VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_gol_penjamin VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_sektor_ekonomi (
  kode_sektor_ekonomi VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_sektor_ekonomi VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_jenis_penggunaan (
  kode_jenis_penggunaan VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_jenis_penggunaan VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- A one-character flag that the journal screens carry without giving it a
-- meaning; NULL when not set.
ALTER TABLE ${DbName}.transaksi_master ADD COLUMN IF NOT EXISTS is_bank CHAR(1) NULL DEFAULT NULL;
