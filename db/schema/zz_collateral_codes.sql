-- The collateral code tables (kept with the code-table editor) as the
-- collateral screens read them: the default share of the value that counts
-- as security, per collateral kind and per legal binding.
ALTER TABLE ${DbName}.kre_kode_jenis_agunan ADD COLUMN IF NOT EXISTS persen_default DECIMAL(5,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kre_kode_ikatan_hukum_agunan ADD COLUMN IF NOT EXISTS persen_default DECIMAL(5,2) NOT NULL DEFAULT 0;
