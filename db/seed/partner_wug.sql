-- The settings of the WUG partner's staged-loan booking, with the values a
-- bank starts from, so that no screen's first read decides them. The
-- instalment savings account is the bank's own and stays empty until the
-- bank names it; a booking run is refused while it is empty.
INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('KRE_INTEGRASI_KREDIT_WUG', '07', 'Kode integrasi kredit kolektif WUG'),
 ('KRE_PRODUK_KREDIT_WUG', '58', 'Kode produk kredit kolektif WUG'),
 ('KRE_KANTOR_KREDIT_WUG', '00', 'Kantor kredit kolektif WUG'),
 ('KRE_TYPE_KREDIT_WUG', '700', 'Type kredit awal kredit kolektif WUG'),
 ('KRE_TYPE_KOLEK_WUG', '002', 'Type kolektibilitas kredit kolektif WUG'),
 ('KRE_SATUAN_WAKTU_WUG', 'B', 'Satuan waktu angsuran kredit kolektif WUG'),
 ('KRE_TABUNGAN_ANGSURAN_WUG', '', 'Rekening tabungan angsuran kredit kolektif WUG'),
 ('KRE_EMAIL_KREDIT_WUG', 'wug@partner.invalid', 'Alamat email partner WUG'),
 ('GRACE_PERIOD_WUG', '3', 'Hari tenggang tanggal tagihan kredit kolektif WUG');
