-- Demo customers: the holders of the demo bank's savings accounts, with
-- their addresses and due-diligence rows, and the regions of their city.

INSERT IGNORE INTO ${DbName}.app_provinsi (id_provinsi, nama_provinsi, flag_aktif, kode_provinsi) VALUES
 ('32', 'JAWA BARAT', 1, '0100');
INSERT IGNORE INTO ${DbName}.app_kabupaten (id_kabupaten, id_provinsi, nama_kabupaten, flag_aktif, sandi_dati2) VALUES
 ('3277', '32', 'KOTA CIMAHI', 1, '0195'), ('3205', '32', 'KAB. GARUT', 1, '0105');
INSERT IGNORE INTO ${DbName}.app_kecamatan (id_kecamatan, id_provinsi, id_kabupaten, nama_kecamatan, flag_aktif) VALUES
 ('327701', '32', '3277', 'CIMAHI SELATAN', 1), ('327702', '32', '3277', 'CIMAHI TENGAH', 1);
INSERT IGNORE INTO ${DbName}.app_kelurahan (id_kelurahan, id_provinsi, id_kabupaten, id_kecamatan, nama_kelurahan, flag_aktif, kode_pos) VALUES
 ('3277011001', '32', '3277', '327701', 'MELONG', 1, '40534'),
 ('3277021001', '32', '3277', '327702', 'BAROS', 1, '40521');
UPDATE ${DbName}.app_kode_kantor SET sandi_kota_kab = '0195' WHERE kode_kantor IN ('010', '011') AND sandi_kota_kab = '';
UPDATE ${DbName}.app_kode_kantor SET sandi_kota_kab = '0105' WHERE kode_kantor = '020' AND sandi_kota_kab = '';

INSERT IGNORE INTO ${DbName}.nasabah (nasabah_id, nama_nasabah, kode_kantor, verifikasi, tgl_register, jenis_kelamin,
  tempatlahir, tgllahir, jenis_id, no_id, masa_berlaku_ktp, kode_agama, status_marital, nama_ibu_kandung, alamat, desa,
  kecamatan, kota_kab, propinsi, kodepos, telpon, hp, kode_group1, kode_group2, kode_group3, email, penghasilan_utama,
  kode_sumber_penghasilan, kode_pemasukan_per_bulan, kode_frek_pemasukan_per_bulan, kode_pengeluaran_per_bulan,
  kode_frek_pengeluaran_per_bulan, kode_sumber_dana_untuk_setoran, negara_domisili, langgar_bmpk, lampaui_bmpk,
  jenis_debitur, alamat_legal, alamat_tagih, slik_kode_gelar, slik_kode_pekerjaan, slik_kode_hub_ljk,
  slik_kode_gol_debitur, slik_kode_bidang_usaha, status_gelar, nama_nasabah_sid, userid, flag_resi_ektp) VALUES
 ('010.000001', 'AGUS SETIAWAN', '010', '1', '2026-11-02', 'L', 'CIMAHI', '1985-04-12', '1', '3277011204850001',
  '2031-04-12', 'ISLAM', 'Menikah', 'SITI MARYAM', 'JL. MELONG ASIH NO. 17', 'MELONG', 'CIMAHI SELATAN', '0195', '0100',
  '40534', '081221000001', '', '03', '01', '03', 'agus@contoh.id', 96000000, '2', '2', '2', '1', '2', '2', 'ID', 'T', 'T',
  '0', 'KTP', 'SURAT', '00', '003', 'N', 'S14', '004710', '00', 'AGUS SETIAWAN', '13', 1),
 ('010.000002', 'RINA KURNIASIH', '010', '1', '2026-11-03', 'P', 'BANDUNG', '1992-09-30', '1', '3277027009920002',
  '2030-09-30', 'ISLAM', 'Single', 'ENENG ROHAETI', 'JL. BAROS NO. 3', 'BAROS', 'CIMAHI TENGAH', '0195', '0100', '40521',
  '081221000002', '', '01', '01', '05', 'rina@contoh.id', 60000000, '1', '1', '1', '1', '1', '1', 'ID', 'T', 'T', '0',
  'KTP', 'SURAT', '02', '001', 'N', 'S14', '009000', '02', 'RINA KURNIASIH', '13', 1);

INSERT IGNORE INTO ${DbName}.nasabah_alamat (nasabah_id, ktp_alamat, ktp_rt, ktp_rw, ktp_id_kelurahan, ktp_desa,
  ktp_id_kecamatan, ktp_kecamatan, ktp_id_kabupaten, ktp_nama_kabupaten, ktp_kota_kab, ktp_id_provinsi, ktp_nama_provinsi,
  ktp_propinsi, ktp_telpon, ktp_kodepos, surat_alamat, surat_rt, surat_rw, surat_id_kelurahan, surat_desa,
  surat_id_kecamatan, surat_kecamatan, surat_id_kabupaten, surat_nama_kabupaten, surat_kota_kab, surat_id_provinsi,
  surat_nama_provinsi, surat_propinsi, surat_telpon, surat_kodepos, lain_alamat, lain_desa, lain_kecamatan, lain_telpon,
  lain_kode_pos) VALUES
 ('010.000001', 'JL. MELONG ASIH NO. 17', '003', '011', '3277011001', 'MELONG', '327701', 'CIMAHI SELATAN', '3277',
  'KOTA CIMAHI', '0195', '32', 'JAWA BARAT', '0100', '081221000001', '40534', 'JL. MELONG ASIH NO. 17', '003', '011',
  '3277011001', 'MELONG', '327701', 'CIMAHI SELATAN', '3277', 'KOTA CIMAHI', '0195', '32', 'JAWA BARAT', '0100',
  '081221000001', '40534', 'JL. MELONG ASIH NO. 17', 'MELONG', 'CIMAHI SELATAN', '081221000001', '40534'),
 ('010.000002', 'JL. BAROS NO. 3', '001', '004', '3277021001', 'BAROS', '327702', 'CIMAHI TENGAH', '3277', 'KOTA CIMAHI',
  '0195', '32', 'JAWA BARAT', '0100', '081221000002', '40521', 'JL. BAROS NO. 3', '001', '004', '3277021001', 'BAROS',
  '327702', 'CIMAHI TENGAH', '3277', 'KOTA CIMAHI', '0195', '32', 'JAWA BARAT', '0100', '081221000002', '40521',
  'JL. BAROS NO. 3', 'BAROS', 'CIMAHI TENGAH', '081221000002', '40521');

CALL ${DbName}.sp_get_nasabah_cdd('010.000001', '2026-11-02');
CALL ${DbName}.sp_get_nasabah_cdd('010.000002', '2026-11-03');
