-- What the savings screens add to tables of other areas (loaded after every
-- area's own file).

-- The SMS number of a queued message (the one-time code of a withdrawal).
ALTER TABLE ${DbName}.sys_pesan ADD COLUMN IF NOT EXISTS sms_to VARCHAR(30) NOT NULL DEFAULT '';

-- One cancellation per savings transaction: two tellers cancelling the same
-- row at the same moment cannot both write its cancellation mark (the other
-- modules' rows may carry several records, hence the key over savings rows
-- only).
ALTER TABLE ${DbName}.audit_trans
  ADD COLUMN IF NOT EXISTS batal_tab VARCHAR(50) AS (IF(modul_id_source = 'TAB', trans_id, NULL)) PERSISTENT;
CREATE UNIQUE INDEX IF NOT EXISTS ux_audit_batal_tab ON ${DbName}.audit_trans (batal_tab);
