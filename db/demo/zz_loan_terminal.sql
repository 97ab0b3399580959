-- The accounts of a write-off in the demo chart: the loan-loss allowance
-- the written-off principal is charged to (outside the loans' group 103,
-- which the end of day compares with the loan listing; a contra asset on
-- the debit side, so that its credit balance lowers the assets), and the
-- off-balance account that
-- carries it afterwards (compared with the written-off listing at the end
-- of day).
INSERT IGNORE INTO ${DbName}.perkiraan (kode_perk, nama_perk, kode_alternatif, kode_konsolidasi, kode_induk, level_perk, g_or_d, d_or_k, type_perk) VALUES
 ('108', 'PENYISIHAN PENGHAPUSAN AKTIVA PRODUKTIF', '108', '108', '1', 1, 'G', 'D', 'HARTA'),
 ('10801', 'PENYISIHAN PENGHAPUSAN KREDIT', '10801', '10801', '108', 2, 'D', 'D', 'HARTA'),
 ('7', 'REKENING ADMINISTRATIF', '7', '7', '', 0, 'G', 'D', 'ADMINISTRATIF'),
 ('701', 'TAGIHAN KOMITMEN', '701', '701', '7', 1, 'G', 'D', 'ADMINISTRATIF'),
 ('70101', 'KREDIT HAPUS BUKU', '70101', '70101', '701', 2, 'D', 'D', 'ADMINISTRATIF');
UPDATE ${DbName}.perkiraan c JOIN ${DbName}.perkiraan p ON p.kode_perk = c.kode_induk SET c.id_induk = p.id_perk
 WHERE c.kode_perk IN ('108', '10801', '701', '70101');
UPDATE ${DbName}.kre_integrasi SET kode_perk_ppap = '10801', kode_perk_pokok_administratif = '70101'
 WHERE kode_integrasi = '01' AND kode_perk_ppap = '' AND kode_perk_pokok_administratif = '';
INSERT INTO ${DbName}.parameter (id, `value`, keterangan) VALUES ('KODE_PERK_WO', '70101', 'Perkiraan kredit hapus buku')
ON DUPLICATE KEY UPDATE `value` = IF(`value` = '', VALUES(`value`), `value`);

-- The accounts of a recovery after write-off: the income of principal and
-- of interest collected, and the off-balance account of written-off
-- interest.
INSERT IGNORE INTO ${DbName}.perkiraan (kode_perk, nama_perk, kode_alternatif, kode_konsolidasi, kode_induk, level_perk, g_or_d, d_or_k, type_perk) VALUES
 ('4020110', 'PENDAPATAN POKOK KREDIT HAPUS BUKU', '4020110', '4020110', '402', 2, 'D', 'K', 'PENDAPATAN'),
 ('4020111', 'PENDAPATAN BUNGA KREDIT HAPUS BUKU', '4020111', '4020111', '402', 2, 'D', 'K', 'PENDAPATAN'),
 ('70102', 'BUNGA KREDIT HAPUS BUKU', '70102', '70102', '701', 2, 'D', 'D', 'ADMINISTRATIF');
UPDATE ${DbName}.perkiraan c JOIN ${DbName}.perkiraan p ON p.kode_perk = c.kode_induk SET c.id_induk = p.id_perk
 WHERE c.kode_perk IN ('4020110', '4020111', '70102');
UPDATE ${DbName}.kre_integrasi SET kode_perk_pend_pokok_debius = '4020110', kode_perk_pend_bunga_debius = '4020111',
       kode_perk_bunga_administratif = '70102'
 WHERE kode_integrasi = '01' AND kode_perk_pend_pokok_debius = '' AND kode_perk_pend_bunga_debius = ''
   AND kode_perk_bunga_administratif = '';
