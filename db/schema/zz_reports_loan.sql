-- What the partner contribution report reads besides the loan tables.

-- The partner kinds: the group-4 code loans of the kind carry (kode_mitra)
-- and the letters partners of the kind carry in kre_kode_group5.jenis_mitra
-- (inisial).
CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_mitra (
  kode_mitra VARCHAR(5) NOT NULL PRIMARY KEY,
  nama_mitra VARCHAR(100) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1,
  inisial VARCHAR(2) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- A partner's level for a quarter (periode 1 to 4) of a year: "0" regular,
-- "1" gold, "2" platinum. Filled outside the program.
CREATE TABLE IF NOT EXISTS ${DbName}.leveling_mb_rekap_level (
  kode_group5 VARCHAR(20) NOT NULL,
  periode INT NOT NULL,
  tahun INT NOT NULL,
  `level` VARCHAR(1) NOT NULL DEFAULT '0',
  PRIMARY KEY (kode_group5, tahun, periode)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Customer fields the disbursed-loan customer sheet prints that no customer
-- screen has added yet: the former customer number, the identity-card
-- address as one text, and the spouse's name.
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS nasabah_id_old VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS alamat_ktp VARCHAR(510) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS nama_suami_or_istri VARCHAR(100) NOT NULL DEFAULT '';
