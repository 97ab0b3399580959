-- What the deposit screens add to tables of other areas (loaded after every
-- area's own file).

-- One cancellation per deposit transaction: two users cancelling the same
-- row at the same moment cannot both write its cancellation mark.
ALTER TABLE ${DbName}.audit_trans
  ADD COLUMN IF NOT EXISTS batal_dep VARCHAR(50) AS (IF(modul_id_source = 'DEP', trans_id, NULL)) PERSISTENT;
CREATE UNIQUE INDEX IF NOT EXISTS ux_audit_batal_dep ON ${DbName}.audit_trans (batal_dep);

-- The deposit month-end sums each customer's savings with his deposits for
-- the interest-tax threshold.
CREATE INDEX IF NOT EXISTS ix_tabung_nasabah ON ${DbName}.tabung (nasabah_id);
