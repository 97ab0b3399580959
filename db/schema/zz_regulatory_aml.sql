-- What the customer risk (IRA) lists read of the daily position snapshots:
-- each account's address and town at the report date.
ALTER TABLE ${DbName}.tab_nominatif ADD COLUMN IF NOT EXISTS nama_dati2 VARCHAR(250) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_nominatif ADD COLUMN IF NOT EXISTS nama_dati2 VARCHAR(250) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_nominatif ADD COLUMN IF NOT EXISTS alamat VARCHAR(308) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_nominatif ADD COLUMN IF NOT EXISTS kota VARCHAR(250) NOT NULL DEFAULT '';
