-- Borrowings the bank receives from other banks ("ABP"): the account, its
-- GL integration, its transaction codes, its rows (drawdowns, instalments
-- due, repayments, accruals), the lender's repayment schedule and the
-- deferred costs of a drawdown.

CREATE TABLE IF NOT EXISTS ${DbName}.abp (
  no_rekening VARCHAR(25) NOT NULL PRIMARY KEY,
  no_alternatif VARCHAR(50) NOT NULL DEFAULT '',
  no_rekening_bank VARCHAR(50) NOT NULL DEFAULT '',
  nama_bank VARCHAR(150) NOT NULL DEFAULT '',
  alamat VARCHAR(250) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(4) NOT NULL DEFAULT '',
  kode_integrasi VARCHAR(3) NOT NULL DEFAULT '',
  sandi_bank VARCHAR(4) NOT NULL DEFAULT '',
  sandi_qln VARCHAR(9) NOT NULL DEFAULT '',
  sandi_lokasi_bank VARCHAR(4) NOT NULL DEFAULT '',
  sandi_keterkaitan VARCHAR(1) NOT NULL DEFAULT '',
  sandi_jenis VARCHAR(10) NOT NULL DEFAULT '',
  tgl_register DATE NULL,
  tgl_mulai DATE NULL,
  jkw INT NOT NULL DEFAULT 0,
  tgl_jt DATE NULL,
  tgl_lunas DATE NULL,
  kualitas VARCHAR(1) NOT NULL DEFAULT '1',
  kode_perk VARCHAR(25) NOT NULL DEFAULT '',
  suku_bunga DECIMAL(9,4) NOT NULL DEFAULT 0,
  jml_pinjaman DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_akhir_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  provisi_saldo DECIMAL(20,2) NOT NULL DEFAULT 0,
  adm_saldo DECIMAL(20,2) NOT NULL DEFAULT 0,
  biaya_trans_saldo DECIMAL(20,2) NOT NULL DEFAULT 0,
  bunga_byad_saldo DECIMAL(20,2) NOT NULL DEFAULT 0,
  bunga_byad_anggaran DECIMAL(20,2) NOT NULL DEFAULT 0,
  verifikasi INT NOT NULL DEFAULT 0,
  status INT NOT NULL DEFAULT 1,
  keterangan VARCHAR(255) NOT NULL DEFAULT '',
  KEY ix_kantor (kode_kantor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.abp_integrasi (
  kode_integrasi VARCHAR(3) NOT NULL PRIMARY KEY,
  deskripsi_integrasi VARCHAR(150) NOT NULL DEFAULT '',
  perk_pokok VARCHAR(25) NOT NULL DEFAULT '',
  perk_provisi VARCHAR(25) NOT NULL DEFAULT '',
  perk_administrasi VARCHAR(25) NOT NULL DEFAULT '',
  perk_biaya_trans VARCHAR(25) NOT NULL DEFAULT '',
  perk_biaya_bunga VARCHAR(25) NOT NULL DEFAULT '',
  perk_bunga_yad VARCHAR(25) NOT NULL DEFAULT '',
  perk_provisi_biaya VARCHAR(25) NOT NULL DEFAULT '',
  perk_adm_biaya VARCHAR(25) NOT NULL DEFAULT '',
  perk_biaya_trans_biaya VARCHAR(25) NOT NULL DEFAULT '',
  kode_perk_denda VARCHAR(25) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.abp_kode_trans (
  kode_trans VARCHAR(3) NOT NULL PRIMARY KEY,
  deskripsi_trans VARCHAR(50) NOT NULL DEFAULT '',
  tob CHAR(1) NOT NULL DEFAULT 'O'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The class of a row is my_kode_trans / 100: 1 increases the borrowing,
-- 2 instalment due, 3 repayment, 4 interest accrued as payable, 5 accrued
-- interest settled. A row that belongs to another (a repayment before
-- migration, a settlement) names it in modul_id_source and trans_id_source.
CREATE TABLE IF NOT EXISTS ${DbName}.abptrans (
  abptrans_id BIGINT NOT NULL PRIMARY KEY,
  tgl_trans DATE NOT NULL,
  no_rekening VARCHAR(25) NOT NULL,
  my_kode_trans VARCHAR(5) NOT NULL DEFAULT '',
  kode_trans VARCHAR(5) NOT NULL DEFAULT '',
  kuitansi VARCHAR(50) NOT NULL DEFAULT '',
  batch_id INT NOT NULL DEFAULT 1,
  angsuran_ke INT NOT NULL DEFAULT 0,
  tob CHAR(1) NOT NULL DEFAULT '',
  kre_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  kre_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  kre_provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  kre_adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  kre_biaya_trans DECIMAL(20,2) NOT NULL DEFAULT 0,
  kre_denda DECIMAL(20,2) NOT NULL DEFAULT 0,
  bunga_bmhd DECIMAL(20,2) NOT NULL DEFAULT 0,
  accrual CHAR(1) NOT NULL DEFAULT 'T',
  keterangan VARCHAR(255) NOT NULL DEFAULT '',
  verifikasi CHAR(1) NOT NULL DEFAULT '0',
  userid VARCHAR(20) NOT NULL DEFAULT '',
  kode_perk_ob VARCHAR(25) NOT NULL DEFAULT '',
  modul_id_source VARCHAR(10) NULL,
  trans_id_source VARCHAR(50) NULL,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  jam TIME NULL,
  ip_add VARCHAR(90) NOT NULL DEFAULT '',
  no_rekening_vs VARCHAR(25) NOT NULL DEFAULT '',
  KEY ix_rek_tgl (no_rekening, tgl_trans),
  KEY ix_kuitansi (kuitansi)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The lender's repayment schedule of one drawdown (batch) of a borrowing.
CREATE TABLE IF NOT EXISTS ${DbName}.abp_jadwal_angsuran (
  trans_id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  batch_id INT NOT NULL DEFAULT 1,
  no_rekening VARCHAR(25) NOT NULL,
  tgl_trans DATE NULL,
  angsuran_ke INT NOT NULL DEFAULT 0,
  angsuran_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  angsuran_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  os_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  biaya_trans DECIMAL(20,2) NOT NULL DEFAULT 0,
  materai DECIMAL(20,2) NOT NULL DEFAULT 0,
  tab_wajib DECIMAL(20,2) NOT NULL DEFAULT 0,
  premi DECIMAL(20,2) NOT NULL DEFAULT 0,
  notaris DECIMAL(20,2) NOT NULL DEFAULT 0,
  jumlah DECIMAL(20,2) NOT NULL DEFAULT 0,
  KEY ix_rek_batch (no_rekening, batch_id, angsuran_ke)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Deferred borrowing costs: class 1 rows what is to be amortised, class 2
-- what is amortised.
CREATE TABLE IF NOT EXISTS ${DbName}.abp_amortisasi (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  tgl_trans DATE NOT NULL,
  no_bukti VARCHAR(50) NOT NULL DEFAULT '',
  my_kode_trans VARCHAR(5) NOT NULL DEFAULT '',
  modul_id_source VARCHAR(10) NOT NULL DEFAULT '',
  trans_id_source VARCHAR(50) NULL,
  no_rekening VARCHAR(25) NOT NULL,
  batch_id INT NOT NULL DEFAULT 1,
  angsuran_ke INT NOT NULL DEFAULT 1,
  provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  administrasi DECIMAL(20,2) NOT NULL DEFAULT 0,
  biaya_trans DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  create_date DATETIME NULL,
  create_by VARCHAR(20) NOT NULL DEFAULT '',
  KEY ix_rek (no_rekening, batch_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
