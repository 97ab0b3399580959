-- The loan transaction codes of the terminal states (write-off, recoveries
-- and claim cancellation after write-off, foreclosed collateral and its
-- sale) and the settings their postings read, each with its reader's
-- default.
INSERT IGNORE INTO ${DbName}.kre_kode_trans (kode_trans, deskripsi_trans, tob) VALUES
 ('340', 'Write Off Kredit', 'O'),
 ('385', 'Pengambilalihan Agunan (AYDA)', 'O'),
 ('386', 'Keuntungan Penjualan AYDA', 'O'),
 ('387', 'Kerugian Penjualan AYDA', 'O'),
 ('700', 'Penjualan AYDA Tunai', 'T'),
 ('710', 'Penjualan AYDA via Kode Perkiraan', 'O'),
 ('711', 'Penjualan AYDA Lainnya', 'O'),
 ('900', 'Angsuran Kredit Write Off Tunai', 'T'),
 ('910', 'Angsuran Kredit Write Off dari Tabungan', 'O'),
 ('920', 'Angsuran Kredit Write Off via Kode Perkiraan', 'O'),
 ('930', 'Hapus Tagih Kredit Write Off', 'O');

INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('KODE_TRANS_AYDA_KEUNTUNGAN', '386', 'Kode transaksi keuntungan penjualan AYDA'),
 ('KODE_TRANS_AYDA_KERUGIAN', '387', 'Kode transaksi kerugian penjualan AYDA'),
 ('KODE_PERK_AYDA_KENDARAAN', '10904', 'Perkiraan AYDA agunan kendaraan'),
 ('KODE_PERK_AYDA_TANAH_BANGUNAN', '10903', 'Perkiraan AYDA agunan tanah dan bangunan');

-- The regulator's codes of the forms of written-off loans and of
-- collateral taken over; a heading row is not a code of its own.
INSERT IGNORE INTO ${DbApolo}.apolo_ref_jenis_aset_hapus_buku (sandi, jenis_aset_hapus_buku, selectable) VALUES
 ('10', 'Kredit yang Diberikan', 1), ('20', 'Penempatan pada Bank Lain', 1), ('99', 'Aset Produktif Lainnya', 1);
INSERT IGNORE INTO ${DbApolo}.apolo_ref_jenis_agunan_diambilalih (sandi, jenis_agunan_diambilalih, selectable) VALUES
 ('00', 'Agunan yang Diambil Alih', 0), ('10', 'Tanah', 1), ('20', 'Tanah dan Bangunan', 1), ('30', 'Kendaraan Bermotor', 1),
 ('99', 'Lainnya', 1);
