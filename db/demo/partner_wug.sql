-- The demo bank's WUG partner: its cash-loan product (annuity, type 700)
-- booked at the head office on the bank's one loan integration, the
-- instalments into the partner's collection account, and a day of staged
-- borrowers and loans waiting to be booked, staged on the day the demo is
-- loaded (the business date a first login proposes): a new borrower with a
-- schedule and a vehicle, a borrower the bank knows by identity number (its
-- customer of branch 010), and a borrower with two loans, the second of
-- which waits for another run.
INSERT IGNORE INTO ${DbName}.kre_produk (kode_produk, deskripsi_produk, flg_aktif, type_kredit_default, kode_integrasi_default) VALUES
 ('58', 'KTA WUG', 1, '700', '01');
UPDATE ${DbName}.parameter SET `value` = '01' WHERE id = 'KRE_INTEGRASI_KREDIT_WUG' AND `value` = '07';
UPDATE ${DbName}.parameter SET `value` = '001' WHERE id = 'KRE_KANTOR_KREDIT_WUG' AND `value` = '00';
UPDATE ${DbName}.parameter SET `value` = '010.100002' WHERE id = 'KRE_TABUNGAN_ANGSURAN_WUG' AND `value` = '';

SET @zt_wug_tgl = CURDATE();

INSERT IGNORE INTO ${DbStaging}.nasabah (nasabah_id, nama_nasabah, nama_alias, no_id, jenis_id, kode_kantor, tgl_register, alamat,
  kota_kab, jenis_kelamin, tempatlahir, tgllahir, hp, tipe_data, tgl_proses, flg_kirim) VALUES
 ('WUG-C0001', 'RINA MARLINA', 'RINA', '3273015505900001', '1', '001', @zt_wug_tgl, 'JL. DAGO 21', 'BANDUNG', 'P', 'BANDUNG',
  '1990-05-15', '081234500001', 'TABEXCUTING', @zt_wug_tgl, 0),
 ('WUG-C0002', 'AGUS SETIAWAN', 'AGUS', '3277011204850001', '1', '001', @zt_wug_tgl, 'JL. MELONG ASIH NO. 17', 'CIMAHI', 'L',
  'CIMAHI', '1985-04-12', '081234500002', 'TABEXCUTING', @zt_wug_tgl, 0),
 ('WUG-C0003', 'YUNI ASTUTI', 'YUNI', '3273016707920003', '1', '001', @zt_wug_tgl, 'JL. PASTEUR 8', 'BANDUNG', 'P', 'CIMAHI',
  '1992-07-27', '081234500003', 'TABEXCUTING', @zt_wug_tgl, 0);
INSERT IGNORE INTO ${DbStaging}.nasabah_alamat (nasabah_id, ktp_alamat, ktp_rt, ktp_rw, ktp_kota_kab, ktp_telpon, ktp_kodepos,
  surat_alamat, surat_kota_kab) VALUES
 ('WUG-C0001', 'JL. DAGO 21', '002', '005', 'BANDUNG', '0224200001', '40135', 'JL. DAGO 21', 'BANDUNG'),
 ('WUG-C0002', 'JL. MELONG ASIH NO. 17', '001', '003', 'CIMAHI', '0224200002', '40534', 'JL. MELONG ASIH NO. 17', 'CIMAHI'),
 ('WUG-C0003', 'JL. PASTEUR 8', '004', '001', 'BANDUNG', '0224200003', '40161', 'JL. PASTEUR 8', 'BANDUNG');

INSERT IGNORE INTO ${DbStaging}.kredit (no_rekening, nasabah_id, tgl_proses, flg_kirim, jml_pinjaman, jml_angsuran, verifikasi,
  status, provisi, adm_lainnya, keterangan) VALUES
 ('WUG-L0001', 'WUG-C0001', @zt_wug_tgl, 0, 3000000, 3, 1, 0, 30000, 15000, 'MODAL USAHA'),
 ('WUG-L0002', 'WUG-C0002', @zt_wug_tgl, 0, 2000000, 2, 1, 0, 20000, 10000, 'MODAL USAHA'),
 ('WUG-L0003', 'WUG-C0003', @zt_wug_tgl, 0, 1500000, 3, 1, 0, 15000, 7500, 'MODAL USAHA'),
 ('WUG-L0004', 'WUG-C0003', @zt_wug_tgl, 0, 1000000, 2, 1, 0, 10000, 5000, 'MODAL USAHA');

INSERT IGNORE INTO ${DbStaging}.kretrans (KRETRANS_ID, NO_REKENING, MY_KODE_TRANS, TGL_TRANS, ANGSURAN_KE, POKOK, BUNGA, ADM_LAINNYA) VALUES
 (990001, 'WUG-L0001', '200', DATE_ADD(@zt_wug_tgl, INTERVAL 1 MONTH), 1, 1000000, 45000, 0),
 (990002, 'WUG-L0001', '200', DATE_ADD(@zt_wug_tgl, INTERVAL 2 MONTH), 2, 1000000, 45000, 0),
 (990003, 'WUG-L0001', '200', DATE_ADD(@zt_wug_tgl, INTERVAL 3 MONTH), 3, 1000000, 45000, 0),
 (990004, 'WUG-L0002', '200', DATE_ADD(@zt_wug_tgl, INTERVAL 1 MONTH), 1, 1000000, 30000, 0),
 (990005, 'WUG-L0002', '200', DATE_ADD(@zt_wug_tgl, INTERVAL 2 MONTH), 2, 1000000, 30000, 0),
 (990006, 'WUG-L0003', '200', DATE_ADD(@zt_wug_tgl, INTERVAL 1 MONTH), 1, 500000, 22500, 0),
 (990007, 'WUG-L0003', '200', DATE_ADD(@zt_wug_tgl, INTERVAL 2 MONTH), 2, 500000, 22500, 0),
 (990008, 'WUG-L0003', '200', DATE_ADD(@zt_wug_tgl, INTERVAL 3 MONTH), 3, 500000, 22500, 0),
 (990009, 'WUG-L0004', '200', DATE_ADD(@zt_wug_tgl, INTERVAL 1 MONTH), 1, 500000, 15000, 0),
 (990010, 'WUG-L0004', '200', DATE_ADD(@zt_wug_tgl, INTERVAL 2 MONTH), 2, 500000, 15000, 0);

INSERT IGNORE INTO ${DbStaging}.jaminan_header_fintech (nomor, nama, alamat, kota, jenis_jaminan, roda_kendaraan, no_rekening, verifikasi)
VALUES ('WUG-J0001', 'RINA MARLINA', 'JL. DAGO 21', 'BANDUNG', 'BPKB', '2', 'WUG-L0001', '1');
INSERT IGNORE INTO ${DbStaging}.jaminan_dokument_fintech (agunan_id, no_rekening_agunan, nomor_bpkb, nama_bpkb, alamat_bpkb, kota_bpkb,
  kd_merk, no_rangka, no_mesin, warna, tahun, no_polisi, nilai_taksasi_detail, verifikasi) VALUES
 ('WUG-A0001', 'WUG-L0001', 'Q-01234567', 'RINA MARLINA', 'JL. DAGO 21', 'BANDUNG', 'HONDA', 'MH1JM0000001', 'JM00001', 'HITAM',
  '2021', 'D 4321 RM', 9500000, '1');
