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
-- Of each transaction it needs the date, the code and the amounts: with
-- them beside the account in one index the check reads that index alone.
-- Fetching each transaction's whole row instead goes to the table at
-- random, and a branch's movements outgrow the server's cache, so every
-- check read them again from disk (several times the cost of the sums).
-- The row's key follows the date, as in the account's index by date, so
-- that a read of an account's movements by this index comes in the same
-- order as by that one.
CREATE INDEX IF NOT EXISTS ix_rek_eod ON ${DbName}.tabtrans (no_rekening, tgl_trans, tabtrans_id, my_kode_trans,
  pokok);
CREATE INDEX IF NOT EXISTS ix_rek_eod ON ${DbName}.deptrans (no_rekening, tgl_trans, deptrans_id, my_kode_trans,
  pokok_trans, bunga_trans, bunga_trans_bmhd);
CREATE INDEX IF NOT EXISTS ix_rek_eod ON ${DbName}.kretrans (no_rekening, tgl_trans, kretrans_id, my_kode_trans,
  kode_trans, pokok, bunga);
CREATE INDEX IF NOT EXISTS ix_rek_eod ON ${DbName}.abatrans (no_rekening, tgl_trans, abatrans_id, my_kode_trans,
  giro_pokok, tab_pokok, dep_pokok);
CREATE INDEX IF NOT EXISTS ix_rek_eod ON ${DbName}.invtrans (inventaris_id, tgl_trans, invtrans_id, my_kode_trans,
  kode_trans, pokok);
