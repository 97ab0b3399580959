-- The demo bank's main vault: the administrator and the teller take cash
-- from it and return it (the vault account of each user).

UPDATE ${DbName}.`user` SET kode_perk_kas_utama = '1010102'
 WHERE `user` IN ('admin', 'teller1') AND kode_perk_kas_utama = '';
