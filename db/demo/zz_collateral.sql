-- The demo bank's running loan, branch 010's, is secured by a land
-- certificate kept in the head office's vault, registered on the day of the disbursement; its
-- collateral record comes with the document.
INSERT IGNORE INTO ${DbName}.jaminan_header (nomor, no_reff, tgl, nama, alamat, kota, jenis_jaminan, roda_kendaraan, `status`,
  ket, no_rekening, tgl_realisasi, kode_kantor, verifikasi) VALUES
 ('001.000001', '001.000001', '2026-11-02', 'AGUS SETIAWAN', 'JL. MELONG ASIH NO. 17', 'CIMAHI', 'SERTIFIKAT', 0, 'MASUK',
  'Jaminan kredit 010.200001', '010.200001', '2026-11-02', '010', '1');
INSERT INTO ${DbName}.jaminan_dokument (no_reff, jenis, jenis_agunan_detail, no_shm, tgl_sertifikat, no_surat_ukur, luas_tanah,
  nama_pemilik_sertifikat, alamat_sertifikat, kelurahan_sertifikat, kecamatan_sertifikat, kota_sertifikat,
  ikatan_agunan_detail, persen_dijaminkan_detail, nilai_taksasi_detail, nilai_njop_detail, nilai_pasar_detail,
  agunan_id, verifikasi, kode_kantor, tgl_register, kode_kantor_lokasi_jaminan, no_rekening_agunan)
SELECT '001.000001', 'SERTIFIKAT', '6', '10.27.01.1001.00456', '2015-06-10', '120/2015', 150, 'AGUS SETIAWAN',
       'JL. MELONG ASIH NO. 17', 'MELONG', 'CIMAHI SELATAN', 'CIMAHI', 'a', 100, 250000000, 180000000, 300000000,
       '001.000001', '1', '010', '2026-11-02', '001', '010.200001'
  FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM ${DbName}.jaminan_dokument WHERE agunan_id = '001.000001');
UPDATE ${DbName}.kredit SET agunan_id1 = '001.000001', jenis_agunan = '6', ikatan_agunan = 'a'
 WHERE no_rekening = '010.200001' AND agunan_id1 = '';
