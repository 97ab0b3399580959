-- What the cash screens add to tables of other areas (loaded after every
-- area's own file).

-- The reversal of a cash movement's journal: its audit row is written under
-- the mirror journal's id (trans_id), so the journal it reverses is kept
-- beside it, and a journal is reversed once: two supervisors reversing the
-- same journal at the same moment cannot both write the row. user_id names
-- the user of the reversed journal; user_batal the one who reversed it.
ALTER TABLE ${DbName}.audit_trans ADD COLUMN IF NOT EXISTS trans_id_batal VARCHAR(50) NULL DEFAULT NULL;
ALTER TABLE ${DbName}.audit_trans ADD COLUMN IF NOT EXISTS user_batal VARCHAR(20) NULL DEFAULT NULL;
CREATE UNIQUE INDEX IF NOT EXISTS ux_audit_trans_id_batal ON ${DbName}.audit_trans (modul_id_source, trans_id_batal);
