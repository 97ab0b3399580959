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

-- The cash-back promotion's register: one row per loan, written only by the
-- monitor's reload (an upsert on the account, so that two users reloading
-- one period together still leave one row per loan). The paid flags and
-- the update stamp are kept for the payout side, which the monitor only
-- reads.
CREATE TABLE IF NOT EXISTS ${DbName}.sepora_cash_back (
  no_rekening VARCHAR(25) NOT NULL PRIMARY KEY,
  nasabah_id VARCHAR(30) NOT NULL DEFAULT '',
  nama_nasabah VARCHAR(100) NOT NULL DEFAULT '',
  alamat VARCHAR(250) NOT NULL DEFAULT '',
  tgl_realisasi DATE NULL,
  jkw INT NOT NULL DEFAULT 0,
  jkw_tahun INT NOT NULL DEFAULT 0,
  tgl_jatuh_tempo DATE NULL,
  tgl_lunas DATE NULL,
  kode_produk VARCHAR(10) NOT NULL DEFAULT '',
  status_kredit VARCHAR(30) NOT NULL DEFAULT '',
  jml_pinjaman DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  cash_back_periode1 DECIMAL(20,2) NOT NULL DEFAULT 0,
  cash_back_periode2 DECIMAL(20,2) NOT NULL DEFAULT 0,
  cash_back_periode3 DECIMAL(20,2) NOT NULL DEFAULT 0,
  cash_back_periode4 DECIMAL(20,2) NOT NULL DEFAULT 0,
  tgl_cash_back1_keluar DATE NULL,
  tgl_cash_back2_keluar DATE NULL,
  tgl_cash_back3_keluar DATE NULL,
  tgl_cash_back4_keluar DATE NULL,
  last_payment DATE NULL,
  max_due_days INT NOT NULL DEFAULT 0,
  baki_debet DECIMAL(20,2) NOT NULL DEFAULT 0,
  status_paid_periode1 SMALLINT NOT NULL DEFAULT 0,
  status_paid_periode2 SMALLINT NOT NULL DEFAULT 0,
  status_paid_periode3 SMALLINT NOT NULL DEFAULT 0,
  status_paid_periode4 SMALLINT NOT NULL DEFAULT 0,
  last_update TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP,
  KEY ix_kantor (kode_kantor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
