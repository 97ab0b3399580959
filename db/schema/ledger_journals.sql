-- The ledger's special journals and year-end work: special-journal
-- definitions, the record of voucher-number and description corrections,
-- payroll lines, the income-tax estimate and the internal statements; and
-- the module tables whose rows those screens correct and check (virtual
-- account receipts, loan handling-cost payments) until their modules add
-- the rest of their columns.

-- A special-journal definition: a named template of up to twenty lines in
-- numbered columns, rewritten whole by its screen. The name identifies it.
-- (Earlier versions kept a code table under this name, keyed by the journal
-- code: that key goes, so that several definitions may share a code.)
CREATE TABLE IF NOT EXISTS ${DbName}.acc_definisi_jurnal_khusus (
  deskripsi_transaksi VARCHAR(30) NOT NULL,
  kode_jurnal VARCHAR(10) NOT NULL DEFAULT '',
  nominal_transaksi DECIMAL(20,2) NOT NULL DEFAULT 0,
  keterangan VARCHAR(250) NOT NULL DEFAULT '',
  kode_perk1 VARCHAR(30) NOT NULL DEFAULT '',
  debet1 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kredit1 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_perk2 VARCHAR(30) NOT NULL DEFAULT '',
  debet2 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kredit2 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_perk3 VARCHAR(30) NOT NULL DEFAULT '',
  debet3 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kredit3 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_perk4 VARCHAR(30) NOT NULL DEFAULT '',
  debet4 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kredit4 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_perk5 VARCHAR(30) NOT NULL DEFAULT '',
  debet5 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kredit5 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_perk6 VARCHAR(30) NOT NULL DEFAULT '',
  debet6 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kredit6 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_perk7 VARCHAR(30) NOT NULL DEFAULT '',
  debet7 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kredit7 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_perk8 VARCHAR(30) NOT NULL DEFAULT '',
  debet8 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kredit8 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_perk9 VARCHAR(30) NOT NULL DEFAULT '',
  debet9 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kredit9 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_perk10 VARCHAR(30) NOT NULL DEFAULT '',
  debet10 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kredit10 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_perk11 VARCHAR(30) NOT NULL DEFAULT '',
  debet11 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kredit11 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_perk12 VARCHAR(30) NOT NULL DEFAULT '',
  debet12 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kredit12 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_perk13 VARCHAR(30) NOT NULL DEFAULT '',
  debet13 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kredit13 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_perk14 VARCHAR(30) NOT NULL DEFAULT '',
  debet14 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kredit14 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_perk15 VARCHAR(30) NOT NULL DEFAULT '',
  debet15 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kredit15 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_perk16 VARCHAR(30) NOT NULL DEFAULT '',
  debet16 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kredit16 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_perk17 VARCHAR(30) NOT NULL DEFAULT '',
  debet17 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kredit17 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_perk18 VARCHAR(30) NOT NULL DEFAULT '',
  debet18 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kredit18 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_perk19 VARCHAR(30) NOT NULL DEFAULT '',
  debet19 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kredit19 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_perk20 VARCHAR(30) NOT NULL DEFAULT '',
  debet20 DECIMAL(20,2) NOT NULL DEFAULT 0,
  kredit20 DECIMAL(20,2) NOT NULL DEFAULT 0,
  UNIQUE KEY ux_deskripsi (deskripsi_transaksi)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE ${DbName}.acc_definisi_jurnal_khusus DROP INDEX IF EXISTS `PRIMARY`;
ALTER TABLE ${DbName}.acc_definisi_jurnal_khusus DROP COLUMN IF EXISTS flg_aktif;
ALTER TABLE ${DbName}.acc_definisi_jurnal_khusus MODIFY COLUMN deskripsi_transaksi VARCHAR(30) NOT NULL;
ALTER TABLE ${DbName}.acc_definisi_jurnal_khusus MODIFY COLUMN kode_jurnal VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.acc_definisi_jurnal_khusus ADD COLUMN IF NOT EXISTS nominal_transaksi DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.acc_definisi_jurnal_khusus ADD COLUMN IF NOT EXISTS keterangan VARCHAR(250) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.acc_definisi_jurnal_khusus ADD COLUMN IF NOT EXISTS kode_perk1 VARCHAR(30) NOT NULL DEFAULT '', ADD COLUMN IF NOT EXISTS debet1 DECIMAL(20,2) NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS kredit1 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.acc_definisi_jurnal_khusus ADD COLUMN IF NOT EXISTS kode_perk2 VARCHAR(30) NOT NULL DEFAULT '', ADD COLUMN IF NOT EXISTS debet2 DECIMAL(20,2) NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS kredit2 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.acc_definisi_jurnal_khusus ADD COLUMN IF NOT EXISTS kode_perk3 VARCHAR(30) NOT NULL DEFAULT '', ADD COLUMN IF NOT EXISTS debet3 DECIMAL(20,2) NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS kredit3 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.acc_definisi_jurnal_khusus ADD COLUMN IF NOT EXISTS kode_perk4 VARCHAR(30) NOT NULL DEFAULT '', ADD COLUMN IF NOT EXISTS debet4 DECIMAL(20,2) NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS kredit4 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.acc_definisi_jurnal_khusus ADD COLUMN IF NOT EXISTS kode_perk5 VARCHAR(30) NOT NULL DEFAULT '', ADD COLUMN IF NOT EXISTS debet5 DECIMAL(20,2) NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS kredit5 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.acc_definisi_jurnal_khusus ADD COLUMN IF NOT EXISTS kode_perk6 VARCHAR(30) NOT NULL DEFAULT '', ADD COLUMN IF NOT EXISTS debet6 DECIMAL(20,2) NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS kredit6 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.acc_definisi_jurnal_khusus ADD COLUMN IF NOT EXISTS kode_perk7 VARCHAR(30) NOT NULL DEFAULT '', ADD COLUMN IF NOT EXISTS debet7 DECIMAL(20,2) NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS kredit7 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.acc_definisi_jurnal_khusus ADD COLUMN IF NOT EXISTS kode_perk8 VARCHAR(30) NOT NULL DEFAULT '', ADD COLUMN IF NOT EXISTS debet8 DECIMAL(20,2) NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS kredit8 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.acc_definisi_jurnal_khusus ADD COLUMN IF NOT EXISTS kode_perk9 VARCHAR(30) NOT NULL DEFAULT '', ADD COLUMN IF NOT EXISTS debet9 DECIMAL(20,2) NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS kredit9 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.acc_definisi_jurnal_khusus ADD COLUMN IF NOT EXISTS kode_perk10 VARCHAR(30) NOT NULL DEFAULT '', ADD COLUMN IF NOT EXISTS debet10 DECIMAL(20,2) NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS kredit10 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.acc_definisi_jurnal_khusus ADD COLUMN IF NOT EXISTS kode_perk11 VARCHAR(30) NOT NULL DEFAULT '', ADD COLUMN IF NOT EXISTS debet11 DECIMAL(20,2) NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS kredit11 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.acc_definisi_jurnal_khusus ADD COLUMN IF NOT EXISTS kode_perk12 VARCHAR(30) NOT NULL DEFAULT '', ADD COLUMN IF NOT EXISTS debet12 DECIMAL(20,2) NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS kredit12 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.acc_definisi_jurnal_khusus ADD COLUMN IF NOT EXISTS kode_perk13 VARCHAR(30) NOT NULL DEFAULT '', ADD COLUMN IF NOT EXISTS debet13 DECIMAL(20,2) NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS kredit13 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.acc_definisi_jurnal_khusus ADD COLUMN IF NOT EXISTS kode_perk14 VARCHAR(30) NOT NULL DEFAULT '', ADD COLUMN IF NOT EXISTS debet14 DECIMAL(20,2) NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS kredit14 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.acc_definisi_jurnal_khusus ADD COLUMN IF NOT EXISTS kode_perk15 VARCHAR(30) NOT NULL DEFAULT '', ADD COLUMN IF NOT EXISTS debet15 DECIMAL(20,2) NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS kredit15 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.acc_definisi_jurnal_khusus ADD COLUMN IF NOT EXISTS kode_perk16 VARCHAR(30) NOT NULL DEFAULT '', ADD COLUMN IF NOT EXISTS debet16 DECIMAL(20,2) NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS kredit16 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.acc_definisi_jurnal_khusus ADD COLUMN IF NOT EXISTS kode_perk17 VARCHAR(30) NOT NULL DEFAULT '', ADD COLUMN IF NOT EXISTS debet17 DECIMAL(20,2) NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS kredit17 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.acc_definisi_jurnal_khusus ADD COLUMN IF NOT EXISTS kode_perk18 VARCHAR(30) NOT NULL DEFAULT '', ADD COLUMN IF NOT EXISTS debet18 DECIMAL(20,2) NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS kredit18 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.acc_definisi_jurnal_khusus ADD COLUMN IF NOT EXISTS kode_perk19 VARCHAR(30) NOT NULL DEFAULT '', ADD COLUMN IF NOT EXISTS debet19 DECIMAL(20,2) NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS kredit19 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.acc_definisi_jurnal_khusus ADD COLUMN IF NOT EXISTS kode_perk20 VARCHAR(30) NOT NULL DEFAULT '', ADD COLUMN IF NOT EXISTS debet20 DECIMAL(20,2) NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS kredit20 DECIMAL(20,2) NOT NULL DEFAULT 0;
CREATE UNIQUE INDEX IF NOT EXISTS ux_deskripsi ON ${DbName}.acc_definisi_jurnal_khusus (deskripsi_transaksi);

-- One row per correction of a posted journal's voucher number or
-- description: what it was, what it became, who changed it and when.
CREATE TABLE IF NOT EXISTS ${DbName}.history_perubahan_jurnal (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  tgl_perubahan DATE NOT NULL,
  modul VARCHAR(10) NOT NULL DEFAULT '',
  tipe_perubahan VARCHAR(30) NOT NULL DEFAULT '',
  ket_lama VARCHAR(255) NOT NULL DEFAULT '',
  ket_baru VARCHAR(255) NOT NULL DEFAULT '',
  trans_id VARCHAR(50) NOT NULL DEFAULT '',
  user_id VARCHAR(50) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  waktu TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
  KEY ix_trans (modul, trans_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Payroll lines stored from a recap; each is posted as a "PYL" journal
-- (trans_id_source = id) by sp_posting_jurnal_gaji. jenis_transaksi: 0
-- staff payroll, 1 management payroll, 2 honorarium.
CREATE TABLE IF NOT EXISTS ${DbName}.data_jurnal_gaji (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  tgl DATE NOT NULL,
  jenis_transaksi SMALLINT NOT NULL DEFAULT 0,
  no_bukti VARCHAR(50) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(4) NOT NULL DEFAULT '',
  cost_center VARCHAR(4) NOT NULL DEFAULT '',
  keterangan VARCHAR(100) NOT NULL DEFAULT '',
  uraian VARCHAR(250) NOT NULL DEFAULT '',
  gp DECIMAL(20,2) NOT NULL DEFAULT 0,
  tunj_makan DECIMAL(20,2) NOT NULL DEFAULT 0,
  tunj_transport DECIMAL(20,2) NOT NULL DEFAULT 0,
  tunj_komunikasi DECIMAL(20,2) NOT NULL DEFAULT 0,
  tunj_jabatan DECIMAL(20,2) NOT NULL DEFAULT 0,
  tunj_penempatan DECIMAL(20,2) NOT NULL DEFAULT 0,
  tunj_lembur DECIMAL(20,2) NOT NULL DEFAULT 0,
  tunj_keahlian DECIMAL(20,2) NOT NULL DEFAULT 0,
  tunj_lain DECIMAL(20,2) NOT NULL DEFAULT 0,
  gross_thp DECIMAL(20,2) NOT NULL DEFAULT 0,
  tunj_pajak DECIMAL(20,2) NOT NULL DEFAULT 0,
  pinjaman DECIMAL(20,2) NOT NULL DEFAULT 0,
  pot_pinjaman DECIMAL(20,2) NOT NULL DEFAULT 0,
  pot_terlambat DECIMAL(20,2) NOT NULL DEFAULT 0,
  pot_kasbon DECIMAL(20,2) NOT NULL DEFAULT 0,
  pot_lain DECIMAL(20,2) NOT NULL DEFAULT 0,
  bpjsket_karyawan DECIMAL(20,2) NOT NULL DEFAULT 0,
  bpjsket_perusahaan DECIMAL(20,2) NOT NULL DEFAULT 0,
  koperasi_pinjaman DECIMAL(20,2) NOT NULL DEFAULT 0,
  koperasi_simpanan DECIMAL(20,2) NOT NULL DEFAULT 0,
  bpjskes_karyawan DECIMAL(20,2) NOT NULL DEFAULT 0,
  bpjskes_perusahaan DECIMAL(20,2) NOT NULL DEFAULT 0,
  koperasi_sisapinjaman DECIMAL(20,2) NOT NULL DEFAULT 0,
  total_cash DECIMAL(20,2) NOT NULL DEFAULT 0,
  total_transfer DECIMAL(20,2) NOT NULL DEFAULT 0,
  user_id VARCHAR(20) NOT NULL DEFAULT '',
  KEY ix_tgl_kantor (tgl, kode_kantor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The bank-wide income-tax estimate of a report date (a month end), and
-- each office's share of it. Written by sp_proses_taksiran_pajak; a share
-- is posted as a "PTP" journal (trans_id_source = id) by
-- sp_posting_jurnal_PTP.
CREATE TABLE IF NOT EXISTS ${DbName}.master_taksiran_pajak (
  tgl_laporan DATE NOT NULL PRIMARY KEY,
  total_lr_konsol DECIMAL(22,2) NOT NULL DEFAULT 0,
  total_laba_konsol DECIMAL(22,2) NOT NULL DEFAULT 0,
  total_rugi_konsol DECIMAL(22,2) NOT NULL DEFAULT 0,
  tarif_taksiran_pajak DECIMAL(9,4) NOT NULL DEFAULT 0,
  total_taksiran_bln_lalu_konsol DECIMAL(22,2) NOT NULL DEFAULT 0,
  total_taksiran_bln_ini_konsol DECIMAL(22,2) NOT NULL DEFAULT 0,
  taksiran_pajak_bln_ini DECIMAL(22,2) NOT NULL DEFAULT 0,
  last_update DATETIME NULL DEFAULT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.taksiran_pajak (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  tgl_laporan DATE NOT NULL,
  kode_kantor VARCHAR(10) NOT NULL,
  saldo_lr_b4_pajak_bln_ini DECIMAL(22,2) NOT NULL DEFAULT 0,
  porsi_taksiran_pajak DECIMAL(20,12) NOT NULL DEFAULT 0,
  porsi_taksiran_pajak_persen DECIMAL(9,4) NOT NULL DEFAULT 0,
  taksiran_pajak DECIMAL(22,2) NOT NULL DEFAULT 0,
  last_update DATETIME NULL DEFAULT NULL,
  UNIQUE KEY ux_tgl_kantor (tgl_laporan, kode_kantor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The lines of the internal statements ("RN" balance-sheet recap, "RLR"
-- profit-and-loss recap, "ALR" profit-and-loss analysis). A detail line
-- (type "D") names its GL accounts (";"-separated, a general account
-- standing for its detail accounts) and adds its values into the line
-- id_induk. The saldo_satuan columns are a print's work columns.
CREATE TABLE IF NOT EXISTS ${DbName}.acc_laporan_internal (
  id BIGINT NOT NULL,
  id_induk BIGINT NOT NULL DEFAULT 0,
  no_urut INT NOT NULL DEFAULT 0,
  deskripsi VARCHAR(150) NOT NULL DEFAULT '',
  kode_perk VARCHAR(1000) NOT NULL DEFAULT '',
  hal INT NOT NULL DEFAULT 1,
  `type` CHAR(1) NOT NULL DEFAULT 'D',
  jenis_form VARCHAR(5) NOT NULL,
  saldo_satuan1 DECIMAL(22,2) NOT NULL DEFAULT 0,
  saldo_satuan2 DECIMAL(22,2) NOT NULL DEFAULT 0,
  saldo_satuan3 DECIMAL(22,2) NOT NULL DEFAULT 0,
  saldo_satuan4 DECIMAL(22,2) NOT NULL DEFAULT 0,
  saldo_satuan5 DECIMAL(22,2) NOT NULL DEFAULT 0,
  saldo_satuan6 DECIMAL(22,2) NOT NULL DEFAULT 0,
  saldo_satuan7 DECIMAL(22,2) NOT NULL DEFAULT 0,
  saldo_satuan8 DECIMAL(22,2) NOT NULL DEFAULT 0,
  saldo_satuan9 DECIMAL(22,2) NOT NULL DEFAULT 0,
  saldo_satuan10 DECIMAL(22,2) NOT NULL DEFAULT 0,
  saldo_satuan11 DECIMAL(22,2) NOT NULL DEFAULT 0,
  saldo_satuan12 DECIMAL(22,2) NOT NULL DEFAULT 0,
  PRIMARY KEY (jenis_form, id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Loan handling-cost payments ("BPG"): journal source id = krebiaya_id.
CREATE TABLE IF NOT EXISTS ${DbName}.kre_biaya_pengurusan (
  krebiaya_id BIGINT NOT NULL PRIMARY KEY,
  tgl_trans DATE NOT NULL,
  no_rekening VARCHAR(25) NOT NULL,
  my_kode_trans VARCHAR(10) NOT NULL DEFAULT '',
  kode_trans VARCHAR(10) NOT NULL DEFAULT '',
  kuitansi VARCHAR(50) NOT NULL DEFAULT '',
  pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  keterangan VARCHAR(250) NOT NULL DEFAULT '',
  userid VARCHAR(20) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  modul_id_source VARCHAR(10) NOT NULL DEFAULT '',
  trans_id_source BIGINT NULL DEFAULT NULL,
  KEY ix_rekening (no_rekening),
  KEY ix_sumber (trans_id_source)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The loan fee deferrals that an incentive payment made name that payment's
-- transaction (the module check finds the payment's journal by it).
ALTER TABLE ${DbName}.kre_accru_kyd ADD COLUMN IF NOT EXISTS transfer BIGINT NULL DEFAULT NULL;
