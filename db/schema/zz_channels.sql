-- The placement rows a virtual-account credit wrote are found by their
-- credit when its journal is posted (placement rows are written by the
-- placement area, loaded before this file).
CREATE INDEX IF NOT EXISTS ix_sumber ON ${DbName}.abatrans (modul_id_source, trans_id_source);

-- A virtual-account credit is cancelled once: two workstations cancelling
-- the same savings row at the same moment cannot both write its
-- cancellation mark (audit_trans is the ledger's, loaded before this file).
ALTER TABLE ${DbName}.audit_trans
  ADD COLUMN IF NOT EXISTS batal_mva VARCHAR(50) AS (IF(modul_id_source = 'MVA', trans_id, NULL)) PERSISTENT;
CREATE UNIQUE INDEX IF NOT EXISTS ux_audit_batal_mva ON ${DbName}.audit_trans (batal_mva);

-- The bill file lists a day's new loans and savings accounts.
CREATE INDEX IF NOT EXISTS ix_tgl_realisasi ON ${DbName}.kredit (tgl_realisasi);
CREATE INDEX IF NOT EXISTS ix_tgl_register ON ${DbName}.tabung (tgl_register);
