-- The effective-interest computations of loans: one master_eir row per
-- computation (its amortisation table in kre_jadwal_eir, master_id_eir),
-- kept in the main schema beside the loans they describe. The id is the
-- server's own, drawn by the insert that saves the computation.
CREATE TABLE IF NOT EXISTS ${DbName}.master_eir (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  tgl DATE NULL,
  tgl_perhitungan DATE NULL,
  no_rekening VARCHAR(25) NOT NULL DEFAULT '',
  provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  suku_bunga DECIMAL(14,7) NOT NULL DEFAULT 0,
  eic DECIMAL(14,7) NOT NULL DEFAULT 0,
  epr DECIMAL(14,7) NOT NULL DEFAULT 0,
  unamort_cost DECIMAL(20,2) NOT NULL DEFAULT 0,
  unamort_fee DECIMAL(20,2) NOT NULL DEFAULT 0,
  create_by VARCHAR(20) NOT NULL DEFAULT '',
  KEY ix_rekening (no_rekening),
  KEY ix_tgl (tgl),
  KEY ix_tgl_perhitungan (tgl_perhitungan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE ${DbName}.kre_jadwal_eir ADD INDEX IF NOT EXISTS ix_master (master_id_eir);

-- Flat-rate loans whose effective rate (kredit.suku_bunga_vs) the month end
-- has set, with the rate they had before: a listed loan is never updated
-- again, also when two runs meet (the unique key).
CREATE TABLE IF NOT EXISTS ${DbName}.list_update_suku_bunga_vs (
  no_rekening VARCHAR(25) NOT NULL PRIMARY KEY,
  suku_bunga_lama DECIMAL(14,7) NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The individual impairment assessments of loans: one row per loan and
-- period date entered by accounting (flg_data 1), with their cash-flow
-- schedules in kre_jadwal_ckpn_individual (master_id_ckpn). The id is the
-- server's own, drawn by the insert that stores the assessment.
CREATE TABLE IF NOT EXISTS ${DbName}.ckpn_individual (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  tgl DATE NULL,
  bulan SMALLINT NOT NULL DEFAULT 0,
  tahun SMALLINT NOT NULL DEFAULT 0,
  no_rekening VARCHAR(25) NOT NULL DEFAULT '',
  kolektibilitas SMALLINT NOT NULL DEFAULT 0,
  ang_terakhir_dibayar SMALLINT NOT NULL DEFAULT 0,
  estimasi_ang SMALLINT NOT NULL DEFAULT 0,
  provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  amor_provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  amor_adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  amor_biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_amor_provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_amor_adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_amor_biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_amor_eir_provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_amor_eir_adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_amor_eir_biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_selisih_provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_selisih_adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_selisih_biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_eir DECIMAL(14,7) NOT NULL DEFAULT 0,
  jml_sblm_penurunan_nilai DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_arus_kas_masa_datang DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_ckpn DECIMAL(20,2) NOT NULL DEFAULT 0,
  create_by VARCHAR(20) NOT NULL DEFAULT '',
  flg_data INT NOT NULL DEFAULT 0,
  KEY ix_tgl_rekening (tgl, no_rekening)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE ${DbName}.kre_jadwal_ckpn_individual ADD COLUMN IF NOT EXISTS master_id_ckpn BIGINT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kre_jadwal_ckpn_individual ADD INDEX IF NOT EXISTS ix_master (master_id_ckpn);

-- The month end's batch amortisation keeps its figures apart from the
-- assessments entered by hand: one row per loan and period date (the
-- unique key: two runs store a loan once).
CREATE TABLE IF NOT EXISTS ${DbName}.ckpn_individual_batch LIKE ${DbName}.ckpn_individual;
ALTER TABLE ${DbName}.ckpn_individual_batch ADD UNIQUE INDEX IF NOT EXISTS ux_rekening_tgl (no_rekening, tgl);
CREATE TABLE IF NOT EXISTS ${DbName}.kre_jadwal_ckpn_individual_batch LIKE ${DbName}.kre_jadwal_ckpn_individual;

-- The individual allowance of a loan in its month-end snapshot.
ALTER TABLE ${DbName}.kre_nominatif ADD COLUMN IF NOT EXISTS ckpn_individual DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kre_nominatif ADD COLUMN IF NOT EXISTS ppapwd DECIMAL(20,2) NOT NULL DEFAULT 0;
