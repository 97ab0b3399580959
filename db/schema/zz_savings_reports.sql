-- The deposit-insurance report's balance bands: one row per band in id
-- order, inclusive bounds; the counter columns are the starting values of
-- every month block the report counts into (normally zero).

CREATE TABLE IF NOT EXISTS ${DbName}.lps_kategori (
  id INT NOT NULL PRIMARY KEY,
  periode VARCHAR(20) NOT NULL DEFAULT '',
  keterangan VARCHAR(100) NOT NULL DEFAULT '',
  min_value DECIMAL(20,2) NOT NULL DEFAULT 0,
  max_value DECIMAL(20,2) NOT NULL DEFAULT 0,
  tab_jml_rekening INT NOT NULL DEFAULT 0,
  tab_value DECIMAL(20,2) NOT NULL DEFAULT 0,
  dep_jml_rekening INT NOT NULL DEFAULT 0,
  dep_value DECIMAL(20,2) NOT NULL DEFAULT 0,
  lain_jml_rekening INT NOT NULL DEFAULT 0,
  lain_value DECIMAL(20,2) NOT NULL DEFAULT 0,
  jumlah_rekening INT NOT NULL DEFAULT 0,
  jumlah_value DECIMAL(20,2) NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The account's relationship to the bank (tabung.kode_keterkaitan) as the
-- savings listings by regency word it.
CREATE TABLE IF NOT EXISTS ${DbName}.tab_kode_hubungan_bank (
  kode_hubungan VARCHAR(1) NOT NULL PRIMARY KEY,
  deskripsi_hubungan VARCHAR(50) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
