-- The instalment auto-debit from savings: the loans kept out of it, what
-- the server's runs debited.

-- A loan listed here is never auto-debited (a staged or immediate payoff
-- is being arranged). A loan may be listed more than once; it stays out
-- until its last row is deleted.
CREATE TABLE IF NOT EXISTS ${DbName}.tab_non_auto_debet (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  no_rekening_kredit VARCHAR(25) NOT NULL DEFAULT '',
  nasabah_id VARCHAR(30) NOT NULL DEFAULT '',
  tgl_add DATETIME NULL,
  tipe VARCHAR(30) NOT NULL DEFAULT '',
  keterangan VARCHAR(255) NOT NULL DEFAULT '',
  userid INT NOT NULL DEFAULT 0,
  OTORISASI VARCHAR(20) NOT NULL DEFAULT '',
  KEY ix_non_auto_debet_rek (no_rekening_kredit)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The collateral value a legal binding counts for the loss provision: the
-- kredit column named here (blank: nilai_taksasi_agunan) times persen_default.
ALTER TABLE ${DbName}.kre_kode_ikatan_hukum_agunan ADD COLUMN IF NOT EXISTS nilai_acuan VARCHAR(50) NOT NULL DEFAULT '';

-- One row per auto-debit run of a loan: what was due, what the savings
-- could give and what was debited (0 when nothing was taken, with the
-- reason in keterangan). The day's results print from here.
CREATE TABLE IF NOT EXISTS ${DbName}.tab_auto_debet (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  tgl_trans DATE NOT NULL,
  no_rekening VARCHAR(25) NOT NULL DEFAULT '',
  nasabah_id VARCHAR(30) NOT NULL DEFAULT '',
  norek_tabungan VARCHAR(30) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  tagihan_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  tagihan_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_debet DECIMAL(20,2) NOT NULL DEFAULT 0,
  total_yang_bisa_ditarik DECIMAL(20,2) NOT NULL DEFAULT 0,
  kretrans_id BIGINT NULL,
  referensi VARCHAR(50) NOT NULL DEFAULT '',
  userid VARCHAR(20) NOT NULL DEFAULT '',
  keterangan VARCHAR(100) NOT NULL DEFAULT '',
  created DATETIME NULL,
  KEY ix_auto_debet_tgl (tgl_trans, no_rekening)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- An overdraft loan's interest period by period, as hitung_bunga_prk last
-- worked it out for the account (its rows replaced at every run).
CREATE TABLE IF NOT EXISTS ${DbName}.kretrans_bunga_prk (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  no_rekening VARCHAR(25) NOT NULL DEFAULT '',
  nama_nasabah VARCHAR(100) NOT NULL DEFAULT '',
  jml_pinjaman DECIMAL(20,2) NOT NULL DEFAULT 0,
  tgl_jt DATE NULL,
  tgl_trans DATE NULL,
  pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  bayar_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  bayar_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  tagih_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  os_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  kretrans_id BIGINT NOT NULL DEFAULT 0,
  my_kode_trans INT NOT NULL DEFAULT 0,
  suku_bunga_per_tahun DECIMAL(9,4) NOT NULL DEFAULT 0,
  adm_lainnya DECIMAL(20,2) NOT NULL DEFAULT 0,
  hari_bunga INT NOT NULL DEFAULT 0,
  perhitungan VARCHAR(200) NOT NULL DEFAULT '',
  bunganya DECIMAL(20,2) NOT NULL DEFAULT 0,
  KEY ix_bunga_prk_rek (no_rekening, tgl_trans)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
