-- Collector and officer KPIs: the month's rows per loan and collector (or
-- officer) and the month's scores per collector (or officer) and office.
-- Produced on the server (routines/collection_kpi.sql); the program reads
-- them and moves rows between collectors.

-- One row per loan, collector and month. A loan reassigned after a payment
-- in the month keeps the old collector's row (with that payment) beside
-- the new collector's.
CREATE TABLE IF NOT EXISTS ${DbReport}.kpi_kode_group3 (
  no_rekening VARCHAR(25) NOT NULL,
  kode_group3 VARCHAR(5) NOT NULL DEFAULT '',
  bulan INT NOT NULL,
  tahun INT NOT NULL,
  kode_kantor VARCHAR(4) NOT NULL DEFAULT '',
  nasabah_id VARCHAR(30) NOT NULL DEFAULT '',
  baki_debet DECIMAL(20,2) NOT NULL DEFAULT 0,
  tunggakan DECIMAL(20,2) NOT NULL DEFAULT 0,
  tagihan DECIMAL(20,2) NOT NULL DEFAULT 0,
  tgl_tagihan SMALLINT NOT NULL DEFAULT 0,
  tunggakan_hari SMALLINT NOT NULL DEFAULT 0,
  pembayaran DECIMAL(20,2) NOT NULL DEFAULT 0,
  tgl_bayar DATE NULL,
  kolek_bi CHAR(1) NOT NULL DEFAULT '1',
  ft_angsuran INT NOT NULL DEFAULT 0,
  last_update DATETIME NULL,
  PRIMARY KEY (no_rekening, kode_group3, bulan, tahun),
  KEY ix_periode_kantor (tahun, bulan, kode_kantor, kode_group3)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbReport}.kpi_kolektor (
  kode_kolektor VARCHAR(5) NOT NULL,
  kode_kantor VARCHAR(4) NOT NULL,
  bulan SMALLINT NOT NULL,
  tahun SMALLINT NOT NULL,
  kpi_kolektibilitas DECIMAL(10,2) NOT NULL DEFAULT 0,
  kpi_npl DECIMAL(10,2) NOT NULL DEFAULT 0,
  kpi_sp_return DECIMAL(10,2) NOT NULL DEFAULT 0,
  kpi_grade VARCHAR(30) NOT NULL DEFAULT '',
  PRIMARY KEY (tahun, bulan, kode_kantor, kode_kolektor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- One row per loan, account officer and month.
CREATE TABLE IF NOT EXISTS ${DbReport}.kpi_kode_group2 (
  no_rekening VARCHAR(25) NOT NULL,
  kode_group2 VARCHAR(5) NOT NULL DEFAULT '',
  bulan INT NOT NULL,
  tahun INT NOT NULL,
  kode_kantor VARCHAR(4) NOT NULL DEFAULT '',
  nasabah_id VARCHAR(30) NOT NULL DEFAULT '',
  tgl_realisasi DATE NULL,
  tgl_jatuh_tempo DATE NULL,
  baki_debet DECIMAL(20,2) NOT NULL DEFAULT 0,
  tunggakan DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_pinjaman DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_fid DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_lending DECIMAL(20,2) NOT NULL DEFAULT 0,
  ft_pokok SMALLINT NOT NULL DEFAULT 0,
  ft_bunga SMALLINT NOT NULL DEFAULT 0,
  last_payment DATE NULL,
  last_update DATETIME NULL,
  PRIMARY KEY (no_rekening, kode_group2, bulan, tahun),
  KEY ix_periode_kantor (tahun, bulan, kode_kantor, kode_group2)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbReport}.kpi_ao (
  kode_ao VARCHAR(5) NOT NULL,
  kode_kantor VARCHAR(4) NOT NULL,
  bulan SMALLINT NOT NULL,
  tahun SMALLINT NOT NULL,
  kpi_lending DECIMAL(10,2) NOT NULL DEFAULT 0,
  kpi_map DECIMAL(10,2) NOT NULL DEFAULT 0,
  kpi_fid DECIMAL(10,2) NOT NULL DEFAULT 0,
  kpi_grade VARCHAR(30) NOT NULL DEFAULT '',
  PRIMARY KEY (tahun, bulan, kode_kantor, kode_ao)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The channelling partner a loan stood under on the report date (the bulk
-- channelling change carries a new code into the day's row).
ALTER TABLE ${DbName}.kre_nominatif ADD COLUMN IF NOT EXISTS kode_chanelling VARCHAR(20) NOT NULL DEFAULT '';

-- Officer and collector codes are tied to the system user who holds them;
-- an officer code may carry a referral code.
ALTER TABLE ${DbName}.kre_kode_group2 ADD COLUMN IF NOT EXISTS user_id INT NULL DEFAULT NULL;
ALTER TABLE ${DbName}.kre_kode_group2 ADD COLUMN IF NOT EXISTS kode_referal VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_group3 ADD COLUMN IF NOT EXISTS user_id INT NULL DEFAULT NULL;
