-- Funds held for customers: the receipt's teller and office, the receipt
-- time of day, and what a withdrawal used for an instalment or a deposit
-- took. The savings files made the table; this adds what the funds-held
-- screens write.
ALTER TABLE ${DbName}.nasabah_titipan MODIFY COLUMN tgl_masuk DATETIME NULL;
ALTER TABLE ${DbName}.nasabah_titipan MODIFY COLUMN tgl_penarikan DATETIME NULL;
ALTER TABLE ${DbName}.nasabah_titipan ADD COLUMN IF NOT EXISTS `user` VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_titipan ADD COLUMN IF NOT EXISTS kode_kantor VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_titipan ADD COLUMN IF NOT EXISTS penarikan_kredit DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.nasabah_titipan ADD COLUMN IF NOT EXISTS penarikan_deposito DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.nasabah_titipan ADD INDEX IF NOT EXISTS ix_titipan_kantor (kode_kantor, tgl_masuk);
