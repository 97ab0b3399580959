-- What the demo bank's first day and first month end need of it at any hour
-- (README, "A first day at the demo bank"): the branches' last closing
-- dates those of the demo's days, the teller's cash closing in use, the
-- authorisers of an extension of the day's hours and of a payment beyond
-- this month's bill, the back office's parameter screens, and a time
-- deposit registered for the day to be placed.

-- The teller closes his cash with its return; the cash screens then refuse
-- the closed day, and the end of day waits for the close. Switched on once,
-- while the seed's closing dates stand (below): a switch set since is kept.
UPDATE ${DbName}.parameter SET `value` = 'YA'
 WHERE id = 'SYS_AKTIF_TUTUP_KAS' AND `value` = 'TIDAK'
   AND EXISTS (SELECT 1 FROM (SELECT id FROM ${DbName}.parameter
                               WHERE id LIKE 'SYS\_TANGGAL\_TUTUP\_TRANSAKSI%' AND `value` = '30/09/2013') seed);

-- The last end of day and cash closing of every office are the day before
-- the demo was loaded, a branch's last month end the month before's: the seed's
-- dates of 2013 as long as they stand (an end of day or a closing run
-- since is kept at every later start).
INSERT INTO ${DbName}.parameter (id, `value`, keterangan)
SELECT CONCAT(k.jenis, o.kode_kantor),
       DATE_FORMAT(IF(k.jenis = 'SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN', LAST_DAY(CURDATE() - INTERVAL 1 MONTH),
                      CURDATE() - INTERVAL 1 DAY), '%d/%m/%Y'),
       k.keterangan
  FROM ${DbName}.app_kode_kantor o
  JOIN (SELECT 'SYS_TANGGAL_TUTUP_TRANSAKSI' AS jenis, 'Tanggal tutup hari terakhir' AS keterangan
        UNION ALL SELECT 'SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN', 'Tanggal tutup bulan terakhir'
        UNION ALL SELECT 'SYS_TANGGAL_TUTUP_KAS', 'Tanggal tutup kas terakhir') k
 WHERE k.jenis <> 'SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN' OR o.kode_kantor = o.kode_cabang
ON DUPLICATE KEY UPDATE `value` = IF(`value` = '30/09/2013', VALUES(`value`), `value`);

-- The supervisors of branch 010 approve an extension of the day's
-- transaction hours and the work that only authorisers of back-dated work
-- may approve (an instalment beyond this month's bill among it).
INSERT INTO ${DbName}.user_otorisasi (`user`, jenis)
SELECT u.`user`, j.jenis
  FROM (SELECT 'spv1' AS `user` UNION ALL SELECT 'spv2') u
 CROSS JOIN (SELECT 'PERPANJANG_WAKTU' AS jenis UNION ALL SELECT 'BACK_DATE') j
 WHERE NOT EXISTS (SELECT 1 FROM ${DbName}.user_otorisasi o WHERE o.`user` = u.`user` AND o.jenis = j.jenis);

-- The accounting clerk keeps the branch's hours: the day's closing hour
-- extended (approved by a supervisor) and the branch's parameters.
INSERT IGNORE INTO ${DbName}.menu (kd_menu, nm_menu) VALUES
 ('fr_SettingPerpanjangWaktu', 'Setting - Parameter Perpanjangan Waktu'),
 ('fr_SettingParameter', 'Setting - Parameter');
INSERT IGNORE INTO ${DbName}.trust (`user`, kd_menu) VALUES
 ('akt1', 'fr_SettingPerpanjangWaktu'), ('akt1', 'fr_SettingParameter');

-- A three-month time deposit of 5,000,000 of AGUS SETIAWAN, verified and
-- waiting for its placement: registered on the day of every start of the
-- demo until it is placed (a placement is taken on its registration day).
INSERT IGNORE INTO ${DbName}.deposito (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, tgl_registrasi,
  tgl_mulai, jkw, tgl_jt, jml_deposito, suku_bunga, persen_pph, harian_or_bulanan, tabung_or_titipan, aro,
  no_rekening_tabungan, kode_group1, kode_group4, kode_group6, kode_keterkaitan, verifikasi, status_aktif, userid,
  no_alternatif) VALUES
 ('010.300016', '010.000001', '010', 'D03', 'D03', CURDATE(), CURDATE(), 3, CURDATE() + INTERVAL 3 MONTH, 5000000, 5.25, 20,
  'B', 2, 1, '010.100001', '01', 'FO01', '001', '2', '1', 5, '13', 'BLT-0016');
INSERT IGNORE INTO ${DbName}.apolo_f1200_deposito (kode_kantor, nasabah_id, no_rekening, hubungan_bank, golongan_nasabah,
  lokasi_nasabah, tgl_mulai, tgl_jatuh_tempo, suku_bunga, nominal, alasan_blokir, jumlah) VALUES
 ('010', '010.000001', '010.300016', '20', '875', '0195', CURDATE(), CURDATE() + INTERVAL 3 MONTH, 5.25, 5000000, '99', 0);
UPDATE ${DbName}.deposito d
   SET d.tgl_registrasi = CURDATE(), d.tgl_mulai = CURDATE(), d.tgl_jt = CURDATE() + INTERVAL d.jkw MONTH
 WHERE d.no_rekening = '010.300016' AND d.tgl_registrasi <> CURDATE() AND d.saldo_akhir_pokok = 0
   AND NOT EXISTS (SELECT 1 FROM ${DbName}.deptrans t WHERE t.no_rekening = d.no_rekening);
UPDATE ${DbName}.apolo_f1200_deposito a JOIN ${DbName}.deposito d ON d.no_rekening = a.no_rekening
   SET a.tgl_mulai = d.tgl_mulai, a.tgl_jatuh_tempo = d.tgl_jt
 WHERE a.no_rekening = '010.300016';

-- The demo chart's groups: every account under the group its code names,
-- with that group's numeric parent (the balance sheet adds a group up from
-- its children). A demo loaded before kept the penalty income under the
-- loan income group, and the loans' deferrals and payables as deposit
-- accounts (the codes of the deposits' group, now the loans' own 206).
UPDATE ${DbName}.perkiraan SET kode_induk = '401' WHERE kode_perk = '401010302' AND kode_induk = '402';
DELETE FROM ${DbName}.perkiraan
 WHERE (kode_perk, nama_perk) IN (('2030103', 'TITIPAN BIAYA TRANSAKSI'), ('2030104', 'HUTANG ASURANSI'),
                                  ('2030105', 'HUTANG POTONGAN'), ('20113', 'HUTANG NOTARIS'))
   AND kode_perk NOT IN (SELECT d.kode_perk FROM ${DbName}.transaksi_detail d
                          WHERE d.kode_perk IN ('2030103', '2030104', '2030105', '20113'));
UPDATE ${DbName}.perkiraan c JOIN ${DbName}.perkiraan p ON p.kode_perk = c.kode_induk
   SET c.id_induk = p.id_perk, c.level_perk = p.level_perk + 1
 WHERE c.id_induk <> p.id_perk OR c.level_perk <> p.level_perk + 1;

-- The loans' postings follow their accounts: the integration of a demo
-- loaded before still names the deposits' accounts for the deferred
-- provision and administration, and the accounts taken out above for the
-- rest; the notary payable's setting named 20113, which the demo chart has
-- no longer. An account kept because a journal used it keeps its postings.
UPDATE ${DbName}.kre_integrasi
   SET kode_perk_provisi = IF(kode_perk_provisi = '2030101', '2060101', kode_perk_provisi),
       kode_perk_adm_lainnya = IF(kode_perk_adm_lainnya = '2030102', '2060102', kode_perk_adm_lainnya),
       kode_perk_titipan_biaya_trans = IF(kode_perk_titipan_biaya_trans = '2030103'
           AND '2030103' NOT IN (SELECT kode_perk FROM ${DbName}.perkiraan), '2060103', kode_perk_titipan_biaya_trans),
       kode_perk_materai = IF(kode_perk_materai = '2030104'
           AND '2030104' NOT IN (SELECT kode_perk FROM ${DbName}.perkiraan), '2060104', kode_perk_materai),
       kode_perk_premi = IF(kode_perk_premi = '2030104'
           AND '2030104' NOT IN (SELECT kode_perk FROM ${DbName}.perkiraan), '2060104', kode_perk_premi),
       kode_perk_potongan1 = IF(kode_perk_potongan1 = '2030105'
           AND '2030105' NOT IN (SELECT kode_perk FROM ${DbName}.perkiraan), '2060105', kode_perk_potongan1),
       kode_perk_potongan2 = IF(kode_perk_potongan2 = '2030105'
           AND '2030105' NOT IN (SELECT kode_perk FROM ${DbName}.perkiraan), '2060105', kode_perk_potongan2),
       kode_perk_potongan3 = IF(kode_perk_potongan3 = '2030105'
           AND '2030105' NOT IN (SELECT kode_perk FROM ${DbName}.perkiraan), '2060105', kode_perk_potongan3),
       kode_perk_potongan4 = IF(kode_perk_potongan4 = '2030105'
           AND '2030105' NOT IN (SELECT kode_perk FROM ${DbName}.perkiraan), '2060105', kode_perk_potongan4),
       kode_perk_notariel = IF(kode_perk_notariel = '20113'
           AND '20113' NOT IN (SELECT kode_perk FROM ${DbName}.perkiraan), '2060106', kode_perk_notariel);
UPDATE ${DbName}.parameter SET `value` = '2060106'
 WHERE id = 'KODE_PERK_HUTANG_NOTARIS' AND `value` = '20113'
   AND '20113' NOT IN (SELECT kode_perk FROM ${DbName}.perkiraan);
