-- What the deposit postings use of the savings tables: the savings row a
-- transfer between a deposit and a savings account writes points back at
-- its deposit row (modul_id_source "DEP", trans_id_source the deptrans_id),
-- and its ledger leg is the liability account of the savings account's
-- integration definition.

ALTER TABLE ${DbName}.tabtrans ADD COLUMN IF NOT EXISTS modul_id_source VARCHAR(3) NULL DEFAULT NULL;
ALTER TABLE ${DbName}.tabtrans ADD COLUMN IF NOT EXISTS trans_id_source BIGINT NULL DEFAULT NULL;
ALTER TABLE ${DbName}.tabtrans ADD COLUMN IF NOT EXISTS posted_to_gl TINYINT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.tabtrans ADD COLUMN IF NOT EXISTS kode_perk_ob VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.tabtrans ADD COLUMN IF NOT EXISTS sandi_trans VARCHAR(10) NOT NULL DEFAULT '';
CREATE INDEX IF NOT EXISTS ix_source ON ${DbName}.tabtrans (modul_id_source, trans_id_source);

ALTER TABLE ${DbName}.tabung ADD COLUMN IF NOT EXISTS kode_integrasi VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.tab_integrasi ADD COLUMN IF NOT EXISTS kode_perk_hutang_pokok VARCHAR(20) NOT NULL DEFAULT '';
