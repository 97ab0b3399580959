-- Collective placements and what the placement reports read beside the
-- placement rows: the lines of a collective sheet, their codes, the
-- placement kinds' names, and the rows the server side fills (accrual
-- figures of time-deposit placements, extensions, loss allowances).

-- The codes a collective sheet is booked under; the description heads
-- every line's remark.
CREATE TABLE IF NOT EXISTS ${DbName}.aba_kode_trans_kolektif (
  kode_trans VARCHAR(3) NOT NULL PRIMARY KEY,
  deskripsi_trans VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- One row per saved line of a collective sheet: the source document its
-- posting (sp_posting_aba_kolektif) points back to.
CREATE TABLE IF NOT EXISTS ${DbName}.setoran_aba_kolektif (
  id BIGINT NOT NULL PRIMARY KEY,
  nasabah_id VARCHAR(25) NOT NULL DEFAULT '',
  tgl_trans DATE NOT NULL,
  kode_trans VARCHAR(3) NOT NULL DEFAULT '',
  no_rekening_tab VARCHAR(25) NOT NULL DEFAULT '',
  no_rekening_kre VARCHAR(25) NOT NULL DEFAULT '',
  no_rekening_aba VARCHAR(30) NOT NULL DEFAULT '',
  nama VARCHAR(250) NOT NULL DEFAULT '',
  jumlah DECIMAL(22,2) NOT NULL DEFAULT 0,
  no_referensi VARCHAR(250) NOT NULL DEFAULT '',
  no_bukti VARCHAR(50) NOT NULL DEFAULT '',
  keterangan VARCHAR(250) NOT NULL DEFAULT '',
  kode_perk_coa VARCHAR(30) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  userid VARCHAR(20) NOT NULL DEFAULT '',
  last_created TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP,
  KEY ix_tgl (tgl_trans, kode_kantor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The names of the placement kinds as the transaction report prints them.
CREATE TABLE IF NOT EXISTS ${DbName}.lbi_jenis_aba (
  kode_jenis VARCHAR(2) NOT NULL PRIMARY KEY,
  deskripsi_jenis VARCHAR(50) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The deposit interest of a time-deposit placement per account and accrual
-- date, computed on the server side (no screen writes it).
CREATE TABLE IF NOT EXISTS ${DbName}.deptrans_bunga_aba (
  no_rekening VARCHAR(30) NOT NULL,
  tgl_trans DATE NOT NULL,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  pajak DECIMAL(20,2) NOT NULL DEFAULT 0,
  admin DECIMAL(20,2) NOT NULL DEFAULT 0,
  pyad DECIMAL(20,2) NOT NULL DEFAULT 0,
  tgl_bayar DATE NULL,
  hari_pyad INT NOT NULL DEFAULT 0,
  hari_bunga INT NOT NULL DEFAULT 0,
  old_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  old_pajak DECIMAL(20,2) NOT NULL DEFAULT 0,
  old_pyad DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_akhir DECIMAL(20,2) NOT NULL DEFAULT 0,
  suku_bunga_lama DECIMAL(9,4) NOT NULL DEFAULT 0,
  saldo_efektif DECIMAL(20,2) NOT NULL DEFAULT 0,
  suku_bunga_efektif DECIMAL(9,4) NOT NULL DEFAULT 0,
  PRIMARY KEY (no_rekening, tgl_trans),
  KEY ix_tgl (tgl_trans, kode_kantor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- One row per extension of a placement: its maturity after the extension
-- and the terms before it (filled outside the client).
CREATE TABLE IF NOT EXISTS ${DbName}.aba_history_perpanjangan (
  history_id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  no_rekening VARCHAR(30) NOT NULL,
  tgl_jt_baru DATE NULL,
  tgl_jt_lama DATE NULL,
  suku_bunga_lama DECIMAL(9,4) NOT NULL DEFAULT 0,
  tgl_registrasi_lama DATE NULL,
  jkw_lama INT NOT NULL DEFAULT 0,
  KEY ix_rekening (no_rekening, tgl_jt_baru)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The loss allowance a placement requires on a process date (written by
-- the allowance process outside the client; several rows add up).
CREATE TABLE IF NOT EXISTS ${DbName}.aba_ppapwd (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  no_rekening VARCHAR(30) NOT NULL,
  tgl_proses DATE NOT NULL,
  ppapwd DECIMAL(20,2) NOT NULL DEFAULT 0,
  KEY ix_proses (tgl_proses, no_rekening)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
