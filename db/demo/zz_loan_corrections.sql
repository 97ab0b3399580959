-- The teller may book an instalment on an earlier date and one that moves
-- the due dates.
INSERT IGNORE INTO ${DbName}.menu (kd_menu, nm_menu) VALUES
 ('fr_KoreksiTransaksiAngsuranKredit', 'Teller - Teller Kredit - Koreksi Transaksi Kredit - Angsuran'),
 ('fr_TransaksiPerubahanJTTempoAngsuranKredit', 'Teller - Teller Kredit - Transaksi Kredit - Perubahan Jatuh Tempo Angsuran');
INSERT IGNORE INTO ${DbName}.trust (`user`, kd_menu) VALUES
 ('teller1', 'fr_KoreksiTransaksiAngsuranKredit'), ('teller1', 'fr_TransaksiPerubahanJTTempoAngsuranKredit');
