-- The settings of the virtual-account import. The bank's current account at
-- the partner bank (its GL account, whose placement in `aba` receives the
-- money, and its number at the partner bank) is each installation's own; a
-- fresh installation starts without them.
INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('MVA_CEK_TGL', 'YA', 'YA: baris rekening koran MVA tidak boleh bertanggal sebelum hari kerja terakhir'),
 ('KODE_PERK_MVA', '', 'Kode perkiraan rekening giro bank pada bank mitra virtual account'),
 ('MVA_ACC_NO', '', 'Nomor rekening bank pada bank mitra virtual account');

-- The bank's company prefix at the partner bank (five digits), the start of
-- every virtual-account number of the bill file; each installation's own.
INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('MVA_KODE_PERUSAHAAN', '', 'Kode perusahaan (lima digit) bank pada bank mitra virtual account');
