-- The collective impairment (CKPN) model's results, one set per process
-- date. The model runs outside the program, which fills these tables; the
-- collective impairment workbook only reads them. Each table is keyed by
-- its process date and loan-use code first, the order the workbook reads.

-- The migration model: per position date and class, the outstanding and
-- where it stood in classes 1 to 5 (and what was paid) at the comparison
-- date, as amounts and as ratios.
CREATE TABLE IF NOT EXISTS ${DbName}.list_pdm_ckpn (
  tgl_proses DATE NOT NULL,
  tgl DATE NOT NULL,
  tgl_th_ini DATE NULL,
  jenis_penggunaan VARCHAR(50) NOT NULL DEFAULT '',
  kolek CHAR(2) NOT NULL DEFAULT '',
  baki_debet DECIMAL(30,2) NULL,
  baki_debet_th_ini_1 DECIMAL(30,2) NULL,
  baki_debet_th_ini_2 DECIMAL(30,2) NULL,
  baki_debet_th_ini_3 DECIMAL(30,2) NULL,
  baki_debet_th_ini_4 DECIMAL(30,2) NULL,
  baki_debet_th_ini_5 DECIMAL(30,2) NULL,
  total_pembayaran_th_ini_kolek DECIMAL(30,2) NULL,
  rasio_th_ini_1 DECIMAL(30,6) NULL,
  rasio_th_ini_2 DECIMAL(30,6) NULL,
  rasio_th_ini_3 DECIMAL(30,6) NULL,
  rasio_th_ini_4 DECIMAL(30,6) NULL,
  rasio_th_ini_5 DECIMAL(30,6) NULL,
  rasio_pembayaran_th_ini_kolek DECIMAL(30,6) NULL,
  rasio_total_kolek DECIMAL(30,6) NULL,
  KEY ix_list_pdm_ckpn (tgl_proses, jenis_penggunaan, tgl, kolek)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- The recovery model per written-off account and data date: its balance
-- and recoveries in the following years, their present value and rate.
CREATE TABLE IF NOT EXISTS ${DbName}.list_lgder_ckpn (
  tgl_proses DATE NOT NULL,
  tgl_data DATE NOT NULL,
  no_rekening VARCHAR(25) NOT NULL,
  jenis_penggunaan VARCHAR(50) NOT NULL DEFAULT '',
  saldo_debius DECIMAL(22,2) NULL,
  saldo_debius_th1 DECIMAL(22,2) NULL,
  saldo_debius_th2 DECIMAL(22,2) NULL,
  saldo_debius_th3 DECIMAL(22,2) NULL,
  saldo_debius_th4 DECIMAL(22,2) NULL,
  saldo_debius_th5 DECIMAL(22,2) NULL,
  pembayaran DECIMAL(22,2) NULL,
  pembayaran_th1 DECIMAL(22,2) NULL,
  pembayaran_th2 DECIMAL(22,2) NULL,
  pembayaran_th3 DECIMAL(22,2) NULL,
  pembayaran_th4 DECIMAL(22,2) NULL,
  pembayaran_th5 DECIMAL(22,2) NULL,
  suku_bunga DECIMAL(6,2) NULL,
  npv_pembayaran DECIMAL(22,2) NULL,
  jml_pembayaran DECIMAL(22,2) NULL,
  rate_pembayaran DECIMAL(6,2) NULL,
  KEY ix_list_lgder_ckpn (tgl_proses, tgl_data, no_rekening, jenis_penggunaan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- The recovery model per data date and loan-use code ("*": consolidated).
CREATE TABLE IF NOT EXISTS ${DbName}.list_summary_lgder_ckpn (
  tgl_proses DATE NOT NULL,
  tgl_data DATE NOT NULL,
  jenis_penggunaan VARCHAR(50) NOT NULL DEFAULT '',
  total_saldo_debius DECIMAL(22,2) NULL,
  total_pembayaran DECIMAL(22,2) NULL,
  total_pembayaran_th1 DECIMAL(22,2) NULL,
  total_pembayaran_th2 DECIMAL(22,2) NULL,
  total_pembayaran_th3 DECIMAL(22,2) NULL,
  total_pembayaran_th4 DECIMAL(22,2) NULL,
  total_pembayaran_th5 DECIMAL(22,2) NULL,
  suku_bunga DECIMAL(6,2) NULL,
  total_npv_pembayaran DECIMAL(22,2) NULL,
  total_jml_pembayaran DECIMAL(22,2) NULL,
  total_rate_pembayaran DECIMAL(6,2) NULL,
  KEY ix_list_summary_lgder_ckpn (tgl_proses, jenis_penggunaan, tgl_data)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- The result per month and class: the weighted and average probability of
-- default and the loss given default.
CREATE TABLE IF NOT EXISTS ${DbName}.hasil_pdm_lgder_ckpn (
  tgl_proses DATE NOT NULL,
  bulan INT NULL,
  tahun INT NULL,
  jenis_penggunaan VARCHAR(50) NOT NULL DEFAULT '',
  kolek CHAR(2) NOT NULL DEFAULT '',
  weighted_kolek DECIMAL(30,6) NULL,
  average_kolek DECIMAL(30,6) NULL,
  hasil_lgder DECIMAL(30,6) NULL,
  KEY ix_hasil_pdm_lgder_ckpn (tgl_proses, jenis_penggunaan, tahun, bulan, kolek)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
