-- Loan transaction corrections: the history of fee payments against a
-- disbursement, which keeps the disbursement (and its fee amortisation)
-- from being deleted once fees were paid on it. Loaded after the areas'
-- own files: it only adds what is missing.

CREATE TABLE IF NOT EXISTS ${DbName}.provisi_history (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  no_rekening VARCHAR(25) NOT NULL DEFAULT '',
  tgl_trans DATE NULL,
  provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  trans_id_source BIGINT NULL,
  userid VARCHAR(20) NOT NULL DEFAULT '',
  KEY ix_rekening_tgl (no_rekening, tgl_trans),
  KEY ix_sumber (trans_id_source)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- One cancellation per loan transaction: two officers cancelling the same
-- row at the same moment cannot both write its cancellation mark.
ALTER TABLE ${DbName}.audit_trans
  ADD COLUMN IF NOT EXISTS batal_kre VARCHAR(50) AS (IF(modul_id_source = 'KRE', trans_id, NULL)) PERSISTENT;
CREATE UNIQUE INDEX IF NOT EXISTS ux_audit_batal_kre ON ${DbName}.audit_trans (batal_kre);
