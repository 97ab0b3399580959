-- The end-of-day check sums each product's transactions by office
-- (ledger/EodFigures). Of the account it needs the office, the flags and
-- the dates it filters on, and the key to its transactions: with them in
-- one index by office the check reads that index alone, where it would
-- otherwise fetch every account's whole row, at random, for a few columns
-- (the account tables are wide, and a branch's rows outgrow the server's
-- cache long before its transactions do).
CREATE INDEX IF NOT EXISTS ix_kantor_eod ON ${DbName}.deposito (kode_kantor, verifikasi, abp, tgl_registrasi);
CREATE INDEX IF NOT EXISTS ix_kantor_eod ON ${DbName}.kredit (kode_kantor, verifikasi, tgl_realisasi, ayda, jml_pinjaman,
  kode_produk);
CREATE INDEX IF NOT EXISTS ix_kantor_eod ON ${DbName}.aba (kode_kantor, verifikasi, tgl_mulai);
CREATE INDEX IF NOT EXISTS ix_kantor_eod ON ${DbName}.inventaris (kode_kantor, verifikasi, tanggal_perolehan);
