-- The demo bank's main vault: the administrator and the teller take cash
-- from it and return it (the vault account of each user).

UPDATE ${DbName}.`user` SET kode_perk_kas_utama = '1010102'
 WHERE `user` IN ('admin', 'teller1') AND kode_perk_kas_utama = '';

-- The demo bank's supervisors approve a return that leaves the teller cash open.
INSERT INTO ${DbName}.user_otorisasi (`user`, jenis)
SELECT u.`user`, 'VALIDASI_TUTUP_KAS_TELLER' FROM (SELECT 'admin' AS `user` UNION ALL SELECT 'spv1') u
 WHERE NOT EXISTS (SELECT 1 FROM ${DbName}.user_otorisasi o WHERE o.`user` = u.`user` AND o.jenis = 'VALIDASI_TUTUP_KAS_TELLER');
