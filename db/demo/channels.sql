-- The demo bank keeps its current account at the partner bank of the
-- virtual accounts as the head office's current-account placement.
UPDATE ${DbName}.parameter SET `value` = '1050101' WHERE id = 'KODE_PERK_MVA' AND `value` = '';
UPDATE ${DbName}.parameter SET `value` = '7001234567' WHERE id = 'MVA_ACC_NO' AND `value` = '';
INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('MVA_ACC_ALIAS', 'PT BPR ZENTARA DEMO', 'Nama rekening bank pada bank mitra virtual account');
