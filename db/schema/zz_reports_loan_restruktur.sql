-- The tables of the foreclosed-assets and restructured-loan listings:
-- the foreclosed assets' snapshot, which the server's own jobs fill outside
-- the program, and the restructured loans' deferred interest, which the
-- program's routines write (db/routines/loan_pbyd.sql). Created here only
-- when the bank's database lacks them.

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
-- amortisation into income: one row per loan
-- and accrual date (tgl_accru), the first on the restructuring date, each
-- holding the loan's position on that date with the columns the
-- amortisation listing shows (pbyd set up, pbyd_amr amortised so far in
-- pyad_count amortisations, saldo_pbyd left) and the figures of the
-- account before the restructuring that the nominative listing shows.
CREATE TABLE IF NOT EXISTS ${DbName}.kre_accru_kyd_restruktur (
  tgl_accru DATE NOT NULL,
  no_rekening VARCHAR(25) NOT NULL,
  nasabah_id VARCHAR(30) NOT NULL DEFAULT '',
  nama_nasabah VARCHAR(100) NOT NULL DEFAULT '',
  alamat VARCHAR(250) NOT NULL DEFAULT '',
  tgl_restrukturisasi DATE NULL DEFAULT NULL,
  tgl_mulai DATE NULL DEFAULT NULL,
  tenor INT NOT NULL DEFAULT 0,
  tgl_jt DATE NULL DEFAULT NULL,
  jml_pinjaman DECIMAL(20,2) NOT NULL DEFAULT 0,
  pbyd DECIMAL(20,2) NOT NULL DEFAULT 0,
  pbyd_amr DECIMAL(20,2) NOT NULL DEFAULT 0,
  pyad_count INT NOT NULL DEFAULT 0,
  saldo_pbyd DECIMAL(20,2) NOT NULL DEFAULT 0,
  kolektibilitas SMALLINT NOT NULL DEFAULT 1,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  no_rekening_old VARCHAR(25) NOT NULL DEFAULT '',
  jml_tunggakan_bunga_old DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_baki_debet_old DECIMAL(20,2) NOT NULL DEFAULT 0,
  grace_period INT NOT NULL DEFAULT 0,
  PRIMARY KEY (no_rekening, tgl_accru),
  KEY ix_kantor_tgl (kode_kantor, tgl_accru)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
