-- What the loan-loss provision report reads besides the loan tables.
--
-- The binding code names the loan column that holds the collateral value
-- counted for that binding (empty: the appraisal, nilai_taksasi_agunan).
ALTER TABLE ${DbName}.kre_kode_ikatan_hukum_agunan ADD COLUMN IF NOT EXISTS nilai_acuan VARCHAR(50) NOT NULL DEFAULT '';

-- One row per change of a loan's binding data, holding the values that were
-- in force before the change dated tgl_perubahan: the provision at a date
-- takes the earliest change on or after it. Nothing in the program writes
-- it; the rows come from outside (the bank's own upkeep).
CREATE TABLE IF NOT EXISTS ${DbName}.kredit_ikatan_history (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  no_rekening VARCHAR(25) NOT NULL,
  tgl_perubahan DATE NOT NULL,
  jenis_agunan VARCHAR(10) NOT NULL DEFAULT '',
  kuantum_agunan DECIMAL(18,2) NOT NULL DEFAULT 0,
  ikatan_agunan VARCHAR(1) NOT NULL DEFAULT '',
  nilai_taksasi_agunan DECIMAL(18,2) NOT NULL DEFAULT 0,
  persen_dijaminkan DECIMAL(10,2) NOT NULL DEFAULT 0,
  nilai_njop_agunan DECIMAL(18,2) NOT NULL DEFAULT 0,
  harga_pasar DECIMAL(18,2) NOT NULL DEFAULT 0,
  nilai_apht_agunan DECIMAL(18,2) NOT NULL DEFAULT 0,
  last_update DATETIME NULL,
  KEY ix_rekening_tgl (no_rekening, tgl_perubahan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The date before which a loan still belongs to the first-instalments (FID)
-- group of the NPL report, when the bank sets one.
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS tgl_fid DATE NULL;
