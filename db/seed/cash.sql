-- The thirteen denominations of the cash count, in the order the count
-- sheet lists them, and the switch of the teller cash close.

INSERT IGNORE INTO ${DbName}.rincian_kasir (id, `type`, pecahan) VALUES
 (1, 'KERTAS', '100000'),
 (2, 'KERTAS', '50000'),
 (3, 'KERTAS', '20000'),
 (4, 'KERTAS', '10000'),
 (5, 'KERTAS', '5000'),
 (6, 'KERTAS', '2000'),
 (7, 'KERTAS', '1000'),
 (8, 'LOGAM', '1000'),
 (9, 'LOGAM', '500'),
 (10, 'LOGAM', '200'),
 (11, 'LOGAM', '100'),
 (12, 'LOGAM', '50'),
 (13, 'LOGAM', '25');

INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('SYS_AKTIF_TUTUP_KAS', 'TIDAK', 'YA: teller menutup kas harian, layar kas menolak tanggal yang sudah ditutup'),
 ('KODE_PERK_KAS_KECIL', '10106', 'Perkiraan kas kecil (dropping kas kecil, cek EOD)');
