-- Tables the server's own jobs fill outside the program, read by the
-- foreclosed-assets and restructured-loan listings. Created here only when
-- the bank's database lacks them.

-- The foreclosed-assets snapshot: one row per loan and report date; ayda 1
-- marks a loan whose collateral the bank holds as a foreclosed asset on
-- that date (other values: a row kept for another purpose).
CREATE TABLE IF NOT EXISTS ${DbName}.kre_nominatif_ayda (
  tgl_laporan DATE NOT NULL,
  no_rekening VARCHAR(25) NOT NULL,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  kode_produk VARCHAR(10) NOT NULL DEFAULT '',
  nasabah_id VARCHAR(30) NOT NULL DEFAULT '',
  nama_nasabah VARCHAR(100) NOT NULL DEFAULT '',
  alamat VARCHAR(250) NOT NULL DEFAULT '',
  kecamatan VARCHAR(100) NOT NULL DEFAULT '',
  kota VARCHAR(100) NOT NULL DEFAULT '',
  kota_kab VARCHAR(100) NOT NULL DEFAULT '',
  kode_group1 VARCHAR(10) NOT NULL DEFAULT '',
  kode_group2 VARCHAR(10) NOT NULL DEFAULT '',
  ayda INT NOT NULL DEFAULT 0,
  tgl_ayda DATE NULL DEFAULT NULL,
  jumlah_ayda DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_ayda DECIMAL(20,2) NOT NULL DEFAULT 0,
  nama_area_kerja VARCHAR(100) NOT NULL DEFAULT '',
  PRIMARY KEY (tgl_laporan, no_rekening),
  KEY ix_kantor_tgl (kode_kantor, tgl_laporan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The deferred interest income (PBYD) of restructured loans and its
-- amortisation into income, as the server's job books it: one row '100'
-- per restructuring (the income deferred, with the figures of the account
-- before the restructuring) and one row '200' per amortisation.
CREATE TABLE IF NOT EXISTS ${DbName}.kre_accru_kyd_restruktur (
  accru_id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  no_rekening VARCHAR(25) NOT NULL,
  tgl_trans DATE NOT NULL,
  my_kode_trans CHAR(3) NOT NULL,
  jumlah DECIMAL(20,2) NOT NULL DEFAULT 0,
  no_rekening_old VARCHAR(25) NOT NULL DEFAULT '',
  jml_tunggakan_bunga_old DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_baki_debet_old DECIMAL(20,2) NOT NULL DEFAULT 0,
  grace_period INT NOT NULL DEFAULT 0,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  KEY ix_rekening_tgl (no_rekening, tgl_trans),
  KEY ix_kantor_tgl (kode_kantor, tgl_trans)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
