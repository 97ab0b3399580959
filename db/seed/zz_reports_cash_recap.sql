-- The cashier recap's first layout type "KU": the main cash account, the
-- petty cash and the bank placements as their own lines, everything else
-- on "OPS". The bank lists its own accounts through "Setting Laporan Rekap
-- Kas".
INSERT IGNORE INTO ${DbName}.rekap_kas (id, jenis, no_urut, deskripsi, kode_perk) VALUES
  (1, 'KU', 1, 'Kas Umum', '10101'),
  (2, 'KU', 2, 'Kas Kecil', '10106'),
  (3, 'KU', 3, 'Penempatan / Penarikan Bank', ''),
  (4, 'KU', 4, 'Transaksi Operasional', 'OPS');
