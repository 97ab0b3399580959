-- The accounting reports' line tables: the lines of the risk-weighted-assets
-- and soundness report (acc_camel) and the lines of the regulator report
-- forms (acc_laporanbi_2010; "AK" the cash-flow form, line 100 of "BS" the
-- cash accounts), kept by their line editors; and the regulator's
-- debtor-group codes that the risk-weighted-assets lines name.

CREATE TABLE IF NOT EXISTS ${DbName}.acc_camel (
  id INT UNSIGNED NOT NULL PRIMARY KEY,
  no_id VARCHAR(5) NOT NULL DEFAULT '',
  jenis VARCHAR(15) NOT NULL DEFAULT '',
  deskripsi VARCHAR(225) NOT NULL DEFAULT '',
  bobot_resiko DECIMAL(6,2) NOT NULL DEFAULT 0,
  kode_perk VARCHAR(225) NOT NULL DEFAULT '',
  gol_debitur VARCHAR(225) NOT NULL DEFAULT '',
  gol_penjamin VARCHAR(225) NOT NULL DEFAULT '',
  jenis_agunan VARCHAR(20) NOT NULL DEFAULT '',
  jenis_penggunaan VARCHAR(2) NOT NULL DEFAULT '',
  saldo_nominatif DECIMAL(18,2) NOT NULL DEFAULT 0,
  saldo_ppapwd DECIMAL(18,2) NOT NULL DEFAULT 0,
  saldo_nominal DECIMAL(18,2) NOT NULL DEFAULT 0,
  saldo_atmr DECIMAL(18,2) NOT NULL DEFAULT 0,
  KEY ix_jenis (jenis, id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS ${DbName}.acc_laporanbi_2010 (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  sandi_bi VARCHAR(3) NOT NULL DEFAULT '',
  sandi_bi_minus VARCHAR(3) NOT NULL DEFAULT '',
  no_urut INT NOT NULL DEFAULT 0,
  deskripsi VARCHAR(100) NOT NULL DEFAULT '',
  kode_perk VARCHAR(500) NOT NULL DEFAULT '',
  hal INT NOT NULL DEFAULT 0,
  `type` CHAR(1) NOT NULL DEFAULT 'D',
  jenis_form VARCHAR(3) NOT NULL DEFAULT '',
  sub_sandi_bi VARCHAR(100) NOT NULL DEFAULT '',
  saldo_satuan DOUBLE NOT NULL DEFAULT 0,
  saldo_ribuan BIGINT NOT NULL DEFAULT 0,
  KEY ix_form (jenis_form, hal, no_urut)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_gol_debitur (
  kode_gol_debitur VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_gol_debitur VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
