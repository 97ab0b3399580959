-- Collection monitoring: the loan portfolio snapshot of a report date and
-- the monthly arrears snapshot that the bucket monitors read. Both are
-- produced on the server (routines/collection.sql); the program only reads
-- them and asks for one loan's row to be recomputed.

-- One row per loan and report date: what the loan owed and how it stood on
-- that date. debius / ayda non-zero: written off / collateral foreclosed.
CREATE TABLE IF NOT EXISTS ${DbName}.kre_nominatif (
  tgl_laporan DATE NOT NULL,
  no_rekening VARCHAR(25) NOT NULL,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  kode_unit VARCHAR(10) NOT NULL DEFAULT '',
  nasabah_id VARCHAR(30) NOT NULL DEFAULT '',
  kode_produk VARCHAR(10) NOT NULL DEFAULT '',
  kode_group4 VARCHAR(20) NOT NULL DEFAULT '',
  kode_group7 VARCHAR(20) NOT NULL DEFAULT '',
  baki_debet DECIMAL(20,2) NOT NULL DEFAULT 0,
  JML_PINJAMAN DECIMAL(20,2) NOT NULL DEFAULT 0,
  NILAI_TAKSASI_AGUNAN DECIMAL(20,2) NOT NULL DEFAULT 0,
  TGL_REALISASI DATE NULL,
  TGL_JATUH_TEMPO DATE NULL,
  debius DECIMAL(20,2) NOT NULL DEFAULT 0,
  ayda DECIMAL(20,2) NOT NULL DEFAULT 0,
  PRIMARY KEY (no_rekening, tgl_laporan),
  KEY ix_tgl_kantor (tgl_laporan, kode_kantor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The monthly arrears snapshot: one row per loan and month.
CREATE TABLE IF NOT EXISTS ${DbReport}.bucket_nol (
  no_rekening VARCHAR(25) NOT NULL,
  bulan INT NOT NULL,
  tahun INT NOT NULL,
  kode_kantor VARCHAR(4) NOT NULL DEFAULT '',
  nasabah_id VARCHAR(30) NOT NULL DEFAULT '',
  kode_group2 VARCHAR(5) NOT NULL DEFAULT '',
  kode_group3 VARCHAR(5) NOT NULL DEFAULT '',
  kode_group6 VARCHAR(5) NOT NULL DEFAULT '',
  baki_debet DECIMAL(20,2) NOT NULL DEFAULT 0,
  tunggakan_hari SMALLINT NOT NULL DEFAULT 0,
  ft_pokok SMALLINT NOT NULL DEFAULT 0,
  ft_bunga SMALLINT NOT NULL DEFAULT 0,
  kolek_bi SMALLINT NULL,
  kolek_internal SMALLINT NULL,
  tgl_realisasi DATE NULL,
  rekomendasi_ca VARCHAR(255) NOT NULL DEFAULT '',
  last_update DATETIME NULL,
  PRIMARY KEY (no_rekening, bulan, tahun),
  KEY ix_periode_kantor (tahun, bulan, kode_kantor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The consolidated view counts only offices opened by the month's end.
ALTER TABLE ${DbName}.app_kode_kantor ADD COLUMN IF NOT EXISTS tgl_mulai DATE NULL;

-- The NPL chart's monthly figures: per office, month and quality class the
-- outstanding of the loans on the books, produced from the month's arrears
-- snapshot on the server (sp_status_npl_bulan); the chart only reads it.
CREATE TABLE IF NOT EXISTS ${DbName}.status_npl (
  kode_kantor VARCHAR(10) NOT NULL,
  tahun INT NOT NULL,
  bulan INT NOT NULL,
  kolek_bi SMALLINT NOT NULL,
  baki_debet DECIMAL(20,2) NOT NULL DEFAULT 0,
  last_update DATETIME NULL,
  PRIMARY KEY (tahun, bulan, kode_kantor, kolek_bi),
  KEY ix_kantor_tahun (kode_kantor, tahun)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
