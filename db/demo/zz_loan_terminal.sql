-- The accounts of a write-off in the demo chart: the loan-loss allowance
-- the written-off principal is charged to, and the off-balance account that
-- carries it afterwards (compared with the written-off listing at the end
-- of day).
INSERT IGNORE INTO ${DbName}.perkiraan (kode_perk, nama_perk, kode_alternatif, kode_konsolidasi, kode_induk, level_perk, g_or_d, d_or_k, type_perk) VALUES
 ('1030109', 'PENYISIHAN PENGHAPUSAN KREDIT', '1030109', '1030109', '103', 2, 'D', 'K', 'HARTA'),
 ('7', 'REKENING ADMINISTRATIF', '7', '7', '', 0, 'G', 'D', 'ADMINISTRATIF'),
 ('701', 'TAGIHAN KOMITMEN', '701', '701', '7', 1, 'G', 'D', 'ADMINISTRATIF'),
 ('70101', 'KREDIT HAPUS BUKU', '70101', '70101', '701', 2, 'D', 'D', 'ADMINISTRATIF');
UPDATE ${DbName}.perkiraan c JOIN ${DbName}.perkiraan p ON p.kode_perk = c.kode_induk SET c.id_induk = p.id_perk
 WHERE c.kode_perk IN ('1030109', '701', '70101');
UPDATE ${DbName}.kre_integrasi SET kode_perk_ppap = '1030109', kode_perk_pokok_administratif = '70101'
 WHERE kode_integrasi = '01' AND kode_perk_ppap = '' AND kode_perk_pokok_administratif = '';
INSERT INTO ${DbName}.parameter (id, `value`, keterangan) VALUES ('KODE_PERK_WO', '70101', 'Perkiraan kredit hapus buku')
ON DUPLICATE KEY UPDATE `value` = IF(`value` = '', VALUES(`value`), `value`);
