-- The codes and settings of the loan payoff, the fee ledgers and the loan
-- month end, each setting with the default its reader uses.

-- The payoff codes of the three loan states: performing loans (300), loans
-- written off (900) and foreclosed collateral sold (700).
INSERT IGNORE INTO ${DbName}.kre_kode_trans (kode_trans, deskripsi_trans, tob) VALUES
 ('700', 'Penjualan AYDA Tunai', 'T'),
 ('710', 'Penjualan AYDA via Kode Perkiraan', 'O'),
 ('900', 'Pelunasan Kredit WO Tunai', 'T'),
 ('910', 'Pelunasan Kredit WO dari Tabungan', 'O'),
 ('920', 'Pelunasan Kredit WO via Kode Perkiraan', 'O');

-- The notary ledger's codes: money received for the notary (100, 200) and
-- the payment to the notary (300), which settles the disbursement's notary
-- deductions.
INSERT IGNORE INTO ${DbName}.notaris_kode_trans (kode_trans, deskripsi_trans) VALUES
 ('100', 'Setoran Titipan Notaris'),
 ('200', 'Tambahan Titipan Notaris'),
 ('300', 'Pembayaran ke Notaris');

INSERT IGNORE INTO ${DbName}.jenis_pengurusan (jenis_pengurusan, flg_aktif) VALUES
 ('Biaya Penanganan Lainnya', 1),
 ('Biaya Penagihan', 1),
 ('Biaya Eksekusi Jaminan', 1),
 ('Biaya Lelang', 1);

INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('AKTIF_TRANSAKSI_PELUNASAN_NOL', 'TIDAK', 'YA: pelunasan yang seluruhnya di-waive boleh disimpan'),
 ('KRE_TRANSAKSI_ACCRUAL', 'YA', 'Accrual bunga kredit dibukukan'),
 ('KRE_KODE_INTEGRASI_NUKO', '18', 'Kode integrasi kredit dari sistem NUKO'),
 ('KODE_PERK_BIAYA_PENANGANAN', '113990415', 'Perkiraan piutang biaya penanganan kredit bermasalah'),
 ('KODE_PERK_BIAYA_PENYIMPANAN', '40203', 'Perkiraan pendapatan biaya penyimpanan'),
 ('KODE_PERK_KOMISI_ASURANSI', '40204', 'Perkiraan pendapatan komisi asuransi'),
 ('KODE_PERK_FEE_ASURANSI', '40203', 'Perkiraan pendapatan fee polis asuransi'),
 ('KODE_PERK_RAB_ASURANSI', '2130505', 'Perkiraan hutang premi ke perusahaan asuransi'),
 ('MAIL_OTORISASI_NOMINAL', '100000000', 'Otorisasi mulai jumlah ini dilaporkan ke MAIL_OTORISASI_TO'),
 ('KRE_DISABLE_TGL_PYAD', 'TIDAK', 'YA: tanggal proses accrual PYAD tidak dapat diubah'),
 ('SYS_AKTIF_EOM_OTOMATIS', 'TIDAK', 'YA: proses tutup bulan berjalan di server');
