-- The demo bank's investment-credit programme: its loan product (interest
-- only, the principal at the end) on the bank's loan integration, its
-- savings product and integration on the general savings accounts, and
-- the programme booked at the head office.
INSERT IGNORE INTO ${DbName}.kre_produk (kode_produk, deskripsi_produk, flg_aktif, type_kredit_default, kode_integrasi_default) VALUES
 ('04B', 'KREDIT INVESTASI DUF', 1, '300', '01');
INSERT IGNORE INTO ${DbName}.tab_produk (kode_produk, deskripsi_produk, suku_bunga_default, pph_default,
  setoran_minimum_default, saldo_minimum_default, saldo_min_bunga, adm_per_bulan, methode_hitung_bunga, adm_penutupan,
  min_kena_pajak, kode_perk_kas, kode_perk_hutang_pokok, kode_perk_hutang_bunga, kode_perk_biaya_bunga,
  kode_perk_pajak_bunga, kode_perk_pend_adm, kode_perk_pend_penutupan, flg_aktif) VALUES
 ('09', 'TABUNGAN PROGRAM DUF', 0.5, 20, 0, 0, 0, 0, 'SRR', 0, 7500000, '1010101', '2010101', '2020102',
  '5020101', '2020101', '4010101', '4010102', 1);
INSERT IGNORE INTO ${DbName}.tab_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_kas, kode_perk_hutang_pokok,
  kode_perk_hutang_bunga, kode_perk_biaya_bunga, kode_perk_pajak_bunga, kode_perk_pend_adm, kode_perk_pend_penutupan) VALUES
 ('09', 'TABUNGAN PROGRAM DUF', '1010101', '2010101', '2020102', '5020101', '2020101', '4010101', '4010102');
UPDATE ${DbName}.parameter SET `value` = '01' WHERE id = 'KRE_INTEGRASI_KREDIT_DUF' AND `value` = '13';
UPDATE ${DbName}.parameter SET `value` = '001' WHERE id = 'KRE_KANTOR_KREDIT_DUF' AND `value` = '00';
