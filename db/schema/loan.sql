-- Loan engine tables: the instalment schedule, the billed instalments the
-- engines read and write back into, and the structures that the screens copy
-- as their per-user work tables (CREATE TABLE ... LIKE) in the temporary
-- schema. Applied on every start: everything is created only when missing;
-- other loan screens add their columns with ADD COLUMN IF NOT EXISTS.

-- One row per instalment of a loan's schedule. Rows are written with the
-- account number by the save that owns them; identifiers come from the
-- table, so two sessions never draw the same one.
CREATE TABLE IF NOT EXISTS ${DbName}.kre_jadwal_angsuran (
  trans_id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  no_rekening VARCHAR(25) NOT NULL DEFAULT '',
  tgl_trans DATE NULL,
  angsuran_ke INT NOT NULL DEFAULT 0,
  angsuran_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  angsuran_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  jumlah DECIMAL(20,2) NOT NULL DEFAULT 0,
  os_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  bunga_efektif DECIMAL(20,2) NOT NULL DEFAULT 0,
  amortisasi_eir DECIMAL(20,2) NOT NULL DEFAULT 0,
  komposisi_provisi DECIMAL(10,2) NOT NULL DEFAULT 0,
  komposisi_adm DECIMAL(10,2) NOT NULL DEFAULT 0,
  komposisi_biaya DECIMAL(10,2) NOT NULL DEFAULT 0,
  eir_provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  eir_adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  eir_biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  KEY ix_rekening (no_rekening, angsuran_ke)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Loan transactions; the billed instalments are the rows with my_kode_trans
-- 200. Only the columns the engines read and write are created here.
CREATE TABLE IF NOT EXISTS ${DbName}.kretrans (
  kretrans_id BIGINT NOT NULL PRIMARY KEY,
  no_rekening VARCHAR(25) NOT NULL,
  my_kode_trans VARCHAR(10) NOT NULL DEFAULT '',
  tgl_trans DATE NULL,
  angsuran_ke INT NOT NULL DEFAULT 0,
  pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  bunga_efektif DECIMAL(20,2) NOT NULL DEFAULT 0,
  amortisasi_eir DECIMAL(20,2) NOT NULL DEFAULT 0,
  komposisi_provisi DECIMAL(10,2) NOT NULL DEFAULT 0,
  komposisi_adm DECIMAL(10,2) NOT NULL DEFAULT 0,
  komposisi_biaya DECIMAL(10,2) NOT NULL DEFAULT 0,
  eir_provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  eir_adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  eir_biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  KEY ix_rekening_kode (no_rekening, my_kode_trans, angsuran_ke)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The effective-interest amortisation table of a loan (structure of the
-- per-user work tables).
CREATE TABLE IF NOT EXISTS ${DbName}.kre_jadwal_eir (
  eir_trans_id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  master_id_eir BIGINT NOT NULL DEFAULT 0,
  no_rekening VARCHAR(25) NOT NULL DEFAULT '',
  my_kode_trans SMALLINT NOT NULL DEFAULT 200,
  tgl_trans DATE NULL,
  angke INT NOT NULL DEFAULT 0,
  rest_angke INT NOT NULL DEFAULT 0,
  hari_bunga INT NOT NULL DEFAULT 0,
  pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  ospokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  margin_arus_kas DECIMAL(20,2) NOT NULL DEFAULT 0,
  eyr DECIMAL(20,2) NOT NULL DEFAULT 0,
  margin_eyr DECIMAL(20,2) NOT NULL DEFAULT 0,
  amor_total DECIMAL(20,2) NOT NULL DEFAULT 0,
  unamor_total DECIMAL(20,2) NOT NULL DEFAULT 0,
  carry_amount DECIMAL(20,2) NOT NULL DEFAULT 0,
  amor_cost DECIMAL(20,2) NOT NULL DEFAULT 0,
  unamor_cost DECIMAL(20,2) NOT NULL DEFAULT 0,
  amor_fee DECIMAL(20,2) NOT NULL DEFAULT 0,
  unamor_fee DECIMAL(20,2) NOT NULL DEFAULT 0,
  KEY ix_rekening (no_rekening, my_kode_trans, angke)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The EIR cash-flow schedule and the individual impairment estimate of a
-- loan (structure of the per-user work tables).
CREATE TABLE IF NOT EXISTS ${DbName}.kre_jadwal_ckpn_individual (
  ckpn_trans_id INT NOT NULL AUTO_INCREMENT,
  no_trans INT(5) NOT NULL DEFAULT 1,
  no_rekening VARCHAR(25) NOT NULL DEFAULT '',
  my_kode_trans SMALLINT(3) NOT NULL DEFAULT 200,
  tgl_trans DATE NULL,
  angke INT(5) NOT NULL DEFAULT 1,
  estimasi_arus_kas DECIMAL(20,2) NOT NULL DEFAULT 0,
  nilai_kini_arus_kas DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_awal_arus_kas DECIMAL(20,2) NOT NULL DEFAULT 0,
  bunga_efektif DECIMAL(20,2) NOT NULL DEFAULT 0,
  pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  amortisasi_eir DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_akhir_arus_kas DECIMAL(20,2) NOT NULL DEFAULT 0,
  baki_debet_seharusnya DECIMAL(20,2) NOT NULL DEFAULT 0,
  provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  komposisi_provisi DECIMAL(10,2) NOT NULL DEFAULT 0,
  komposisi_adm DECIMAL(10,2) NOT NULL DEFAULT 0,
  komposisi_biaya DECIMAL(10,2) NOT NULL DEFAULT 0,
  eir_provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_eir_provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  eir_adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_eir_adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  eir_biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_eir_biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  selisih_provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  selisih_adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  selisih_biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  PRIMARY KEY (ckpn_trans_id, no_rekening, angke),
  KEY ix_rekening (no_rekening)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The loan account master: the columns the shared routines and pickers
-- read; the loan screens add theirs.
CREATE TABLE IF NOT EXISTS ${DbName}.kredit (
  no_rekening VARCHAR(25) NOT NULL PRIMARY KEY,
  nasabah_id VARCHAR(30) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  kode_produk VARCHAR(10) NOT NULL DEFAULT '',
  kode_integrasi VARCHAR(10) NOT NULL DEFAULT '',
  no_spk VARCHAR(50) NOT NULL DEFAULT '',
  application_id VARCHAR(50) NULL,
  type_kredit INT NOT NULL DEFAULT 100,
  tgl_realisasi DATE NULL,
  tgl_jatuh_tempo DATE NULL,
  jml_pinjaman DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_angsuran INT NOT NULL DEFAULT 0,
  suku_bunga DECIMAL(10,4) NOT NULL DEFAULT 0,
  saldo_akhir DECIMAL(20,2) NOT NULL DEFAULT 0,
  status INT NOT NULL DEFAULT 1,
  verifikasi INT NOT NULL DEFAULT 0,
  KEY ix_nasabah (nasabah_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
