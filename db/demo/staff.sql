-- The demo bank's people of branch 010 besides the administrator, so that a
-- day at the counter can be tried with two users: the teller (teller1)
-- takes cash up to his own limits alone, and the supervisor (spv1), a
-- branch authoriser, approves what goes beyond them (and every savings
-- posting, which always asks) from his own workstation or with his password
-- at the teller's desk. Their passwords are set by the loader; scripts/run
-- prints them beside the administrator's.

UPDATE ${DbName}.`user`
   SET user_code = '1', kode_perk_kas = '1010101',
       penerimaan = 50000000, pengeluaran = 25000000, penerimaan_ob = 50000000, pengeluaran_ob = 25000000
 WHERE `user` = 'teller1';
UPDATE ${DbName}.`user`
   SET user_code = '2',
       penerimaan = 500000000, pengeluaran = 500000000, penerimaan_ob = 500000000, pengeluaran_ob = 500000000
 WHERE `user` = 'spv1';

-- What the supervisor approves (the savings and loan kinds come with their
-- modules' demo rows).
INSERT INTO ${DbName}.user_otorisasi (`user`, jenis)
SELECT 'spv1', j.jenis FROM (SELECT 'TRANSAKSI_DEP' AS jenis UNION ALL SELECT 'BATAL_TRANSAKSI_DEP'
                             UNION ALL SELECT 'BATAL_TRANSAKSI_TAB') j
 WHERE NOT EXISTS (SELECT 1 FROM ${DbName}.user_otorisasi o WHERE o.`user` = 'spv1' AND o.jenis = j.jenis);

-- The register of the menu items granted below, under the names the menu
-- shows (an item a user holds is offered once it is registered). An item of
-- a submenu is registered under its path, as the program registers it: the
-- menu cuts one leading part per level, so a name without its path would
-- lose its own first part ("Transaksi Kredit - Angsuran" would show as
-- "Angsuran", beside the correction's "Angsuran").
INSERT IGNORE INTO ${DbName}.menu (kd_menu, nm_menu) VALUES
 ('fr_TransaksiTabungan', 'Transaksi Tabungan'), ('fr_TransaksiDepositoPokok', 'Transaksi Deposito Pokok'),
 ('fr_TransaksiDepositoBunga', 'Transaksi Deposito Bunga'),
 ('fr_TransaksiDepositoBungaPokok', 'Transaksi Deposito Bunga ke Pokok'),
 ('fr_TransaksiPerpanjanganDeposito2', 'Perpanjangan Deposito'),
 ('fr_TransaksiAngsuranKredit', 'Teller - Teller Kredit - Transaksi Kredit - Angsuran'),
 ('fr_TransaksiPelunasanKredit', 'Teller - Teller Kredit - Transaksi Kredit - Pelunasan Kredit'),
 ('fr_TransaksiRealisasiKredit', 'Teller - Teller Kredit - Transaksi Kredit - Realisasi'),
 ('fr_MasterDataNasabahSLIK', 'Data Master Nasabah SLIK'), ('fr_MasterDataTabungan', 'Data Master Tabungan'),
 ('fr_SimulasiKredit', 'Simulasi Kredit'), ('fr_VerifikasiDataNasabahSLIK', 'Verifikasi Data Master Nasabah SLIK'),
 ('fr_VerifikasiDataTabungan', 'Verifikasi Data Master Tabungan'),
 ('fr_VerifikasiDataDeposito', 'Verifikasi Data Master Deposito'),
 ('fr_VerifikasiDataKredit', 'Verifikasi Data Master Kredit'),
 ('fr_BatalTransaksiTabungan', 'Pembatalan Transaksi Tabungan'),
 ('fr_BatalTransaksiDeposito', 'Pembatalan Transaksi Deposito'), ('fr_MasterDataDeposito', 'Data Master Deposito'),
 ('fr_MasterDataKredit', 'Data Master Kredit'), ('fr_BrowseTransaksiDeposito', 'Browse Transaksi Deposito'),
 ('fr_MonitorEOD', 'Monitor EOD'), ('fr_DroppingKas', 'Dropping Kas'), ('fr_PengembalianKas', 'Pengembalian Kas');

-- The teller's screens: the counter's transactions and the customer and
-- savings account browsers of customer service.
INSERT IGNORE INTO ${DbName}.trust (`user`, kd_menu)
SELECT u.`user`, m.kd_menu FROM (SELECT 'teller1' AS `user` UNION ALL SELECT 'spv1') u
  CROSS JOIN (SELECT 'fr_TransaksiTabungan' AS kd_menu UNION ALL SELECT 'fr_TransaksiDepositoPokok'
              UNION ALL SELECT 'fr_TransaksiDepositoBunga' UNION ALL SELECT 'fr_TransaksiDepositoBungaPokok'
              UNION ALL SELECT 'fr_TransaksiPerpanjanganDeposito2' UNION ALL SELECT 'fr_TransaksiAngsuranKredit'
              UNION ALL SELECT 'fr_TransaksiRealisasiKredit' UNION ALL SELECT 'fr_MasterDataNasabahSLIK'
              UNION ALL SELECT 'fr_MasterDataTabungan' UNION ALL SELECT 'fr_SimulasiKredit'
              UNION ALL SELECT 'fr_TransaksiPelunasanKredit') m;

-- The teller takes his cash from the vault in the morning and returns it
-- counted before the end of day, which waits for his cash to be back.
INSERT IGNORE INTO ${DbName}.trust (`user`, kd_menu)
SELECT 'teller1', m.kd_menu FROM (SELECT 'fr_DroppingKas' AS kd_menu UNION ALL SELECT 'fr_PengembalianKas') m;

-- The supervisor's own: verifications, cancellations, the deposit and loan
-- masters and the cash office's end of day.
INSERT IGNORE INTO ${DbName}.trust (`user`, kd_menu)
SELECT 'spv1', m.kd_menu
  FROM (SELECT 'fr_VerifikasiDataNasabahSLIK' AS kd_menu UNION ALL SELECT 'fr_VerifikasiDataTabungan'
        UNION ALL SELECT 'fr_VerifikasiDataDeposito' UNION ALL SELECT 'fr_VerifikasiDataKredit'
        UNION ALL SELECT 'fr_BatalTransaksiTabungan' UNION ALL SELECT 'fr_BatalTransaksiDeposito'
        UNION ALL SELECT 'fr_MasterDataDeposito' UNION ALL SELECT 'fr_MasterDataKredit'
        UNION ALL SELECT 'fr_BrowseTransaksiDeposito' UNION ALL SELECT 'fr_MonitorEOD') m;
