-- The placement rows a virtual-account credit wrote are found by their
-- credit when its journal is posted (placement rows are written by the
-- placement area, loaded before this file).
CREATE INDEX IF NOT EXISTS ix_sumber ON ${DbName}.abatrans (modul_id_source, trans_id_source);
