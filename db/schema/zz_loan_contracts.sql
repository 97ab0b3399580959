-- Loan contract changes: the term extension's record row carries the
-- transaction groups and the loan type before and after.
ALTER TABLE ${DbName}.kretrans
  ADD COLUMN IF NOT EXISTS kode_group1_trans VARCHAR(5) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_group2_trans VARCHAR(5) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS type_kredit_lama VARCHAR(5) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS type_kredit_baru VARCHAR(5) NOT NULL DEFAULT '';

-- The Covid-19 relief of a loan: one row per restructuring, keyed on the
-- server (a second workstation can never take the same id).
CREATE TABLE IF NOT EXISTS ${DbName}.kre_restruktur (
  restruk_id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  tgl_trans DATE NULL,
  restruktur_ke INT NOT NULL DEFAULT 0,
  keterangan VARCHAR(100) NOT NULL DEFAULT '',
  no_rekening VARCHAR(25) NOT NULL,
  plafond_awal DECIMAL(20,2) NOT NULL DEFAULT 0,
  suku_bunga_awal DECIMAL(14,7) NOT NULL DEFAULT 0,
  tenor_awal INT NOT NULL DEFAULT 0,
  baki_debet_restruktur DECIMAL(20,2) NOT NULL DEFAULT 0,
  suku_bunga_restruktur DECIMAL(14,7) NOT NULL DEFAULT 0,
  tenor_mulai_restruktur INT NOT NULL DEFAULT 0,
  tenor_restruktur INT NOT NULL DEFAULT 0,
  rumus_restruktur INT NOT NULL DEFAULT 2,
  create_date DATETIME NULL,
  create_by VARCHAR(20) NOT NULL DEFAULT '',
  -- One restructuring of a loan from one instalment.
  UNIQUE KEY ux_rekening_mulai (no_rekening, tenor_mulai_restruktur)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The restructured schedule of each restructuring, one row per instalment.
CREATE TABLE IF NOT EXISTS ${DbName}.kre_angsuran_covid19 (
  trans_id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  trans_id_source BIGINT NOT NULL DEFAULT 0,
  no_rekening VARCHAR(25) NOT NULL DEFAULT '',
  tgl_trans DATE NULL,
  angsuran_ke INT NOT NULL DEFAULT 0,
  angsuran_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  angsuran_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  jumlah DECIMAL(20,2) NOT NULL DEFAULT 0,
  os_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  KEY ix_sumber (trans_id_source),
  KEY ix_rekening (no_rekening, angsuran_ke)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The early-termination waiver requests of the main schema and their
-- approvals, read by the quotation. A profile that keeps the outside
-- loan-application system in this schema has a waive_pelunasan of its own
-- already: the request's amount is added to it then.
CREATE TABLE IF NOT EXISTS ${DbName}.waive_pelunasan (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  no_rekening VARCHAR(25) NOT NULL,
  tgl_max_bayar DATETIME NULL,
  KEY ix_rekening (no_rekening)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE ${DbName}.waive_pelunasan ADD COLUMN IF NOT EXISTS disk_denda DECIMAL(20,2) NOT NULL DEFAULT 0;
CREATE TABLE IF NOT EXISTS ${DbName}.waive_pelunasan_approval (
  id BIGINT NOT NULL PRIMARY KEY,
  status_app CHAR(1) NOT NULL DEFAULT '0',
  tgl_max_pemby DATETIME NULL,
  bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  denda DECIMAL(20,2) NOT NULL DEFAULT 0,
  pinalti DECIMAL(20,2) NOT NULL DEFAULT 0,
  biaya_tagih DECIMAL(20,2) NOT NULL DEFAULT 0,
  disk_denda DECIMAL(20,2) NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The transfer a borrower asks for in his statement letter, one row per
-- loan, kept for later prints.
CREATE TABLE IF NOT EXISTS ${DbName}.data_transfer_nasabah (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  no_rekening VARCHAR(25) NOT NULL,
  rekening_nasabah VARCHAR(50) NOT NULL DEFAULT '',
  nm_bank_rekening VARCHAR(100) NOT NULL DEFAULT '',
  atas_nama VARCHAR(100) NOT NULL DEFAULT '',
  nilai_tf VARCHAR(30) NOT NULL DEFAULT '',
  biaya_tf VARCHAR(30) NOT NULL DEFAULT '',
  UNIQUE KEY ux_rekening (no_rekening)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
