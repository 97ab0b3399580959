-- Reference rows of the customer screens: the settings of the customer
-- entry with their defaults, the code tables, the regulator codes and the
-- wording of the due-diligence risk levels. Rows already present are left.

INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('CSS_TEMPLATE_NASABAH_ID', '###.[999999]', 'Template nomor nasabah'),
 ('ADD_TEMPLATE_NASABAH_ID', 'AND LOCATE("-",nasabah_id)=0', 'Syarat tambahan pencarian nomor nasabah terakhir'),
 ('CSS_VERIFIKASI_DATA', 'MANUAL', 'Verifikasi data nasabah: OTOMATIS atau MANUAL'),
 ('CSS_ENTRY_NASABAH_NASABAH_ID_READ_ONLY', 'YA', 'Nomor nasabah tidak dapat diubah saat entry'),
 ('CSS_LABEL_KODE_ENTRY_NASABAH_PANEL_1', '', 'Label panel kode entry nasabah'),
 ('CSS_SETTING_JENIS_DEBITUR_DEFAULT', '0', 'Jenis debitur perorangan'),
 ('CSS_SETTING_JENIS_DEBITUR_BADAN_DEFAULT', '1', 'Jenis debitur badan usaha'),
 ('CSS_SETTING_KODE_JENIS_ID_DEFAULT', 'KTP', 'Jenis identitas awal'),
 ('CSS_SETTING_AGAMA_DEFAULT', 'ISLAM', 'Agama awal'),
 ('CSS_SETTING_KODE_KAB_DEFAULT', '0102', 'Kabupaten awal alamat lama'),
 ('CSS_SETTING_KODE_PROPINSI_DEFAULT', '01', 'Provinsi awal alamat lama'),
 ('CSS_SETTING_SUMBER_PENGHASILAN_DEFAULT', '1', 'Sumber penghasilan awal'),
 ('CSS_SETTING_PEMASUKAN_PERBULAN_DEFAULT', '1', 'Pemasukan per bulan awal'),
 ('CSS_SETTING_FREQ_PEMASUKAN_DEFAULT', '1', 'Frekuensi pemasukan awal'),
 ('CSS_SETTING_PENGELUARAN_PERBULAN_DEFAULT', '1', 'Pengeluaran per bulan awal'),
 ('CSS_SETTING_FREQ_PENGELUARAN_DEFAULT', '1', 'Frekuensi pengeluaran awal'),
 ('CSS_SETTING_SUMBER_DANA_SETORAN_DEFAULT', '1', 'Sumber dana setoran awal'),
 ('CSS_SETTING_NEGARA_DEBITUR_DEFAULT', 'ID', 'Negara domisili awal'),
 ('VALIDASI_NASABAH', 'YA', 'Tolak nasabah terverifikasi dengan nama dan tanggal lahir sama'),
 ('CSS_SETTING_JENIS_BADAN_USAHA_DEBITUR_DEFAULT', '01', 'Jenis badan usaha awal'),
 ('SLIK_SETTING_NEGARA_DEBITUR_DEFAULT', 'ID', 'Negara domisili awal debitur badan usaha'),
 ('SLIK_SETTING_GOLONGAN_DEBITUR_BADAN_DEFAULT', 'S25', 'Golongan debitur badan usaha awal'),
 ('SLIK_SETTING_BIDANG_USAHA_DEBITUR_DEFAULT', '004710', 'Bidang usaha debitur badan usaha awal'),
 ('SLIK_SETTING_HUBUNGAN_DEBITUR_DEFAULT', 'N', 'Hubungan debitur badan usaha dengan bank awal'),
 ('SLIK_SETTING_LEMBAGA_PEMERINGKAT_DEBITUR_DEFAULT', '', 'Lembaga pemeringkat awal'),
 ('CSS_BIDANG_USAHA_CDD', '003', 'Kode pekerjaan yang menilai bidang usaha CDD badan usaha'),
 ('NS_APOLO_JENIS_TERKAIT', '01', 'Jenis pihak terkait awal form 0005'),
 ('NS_APOLO_HUB_JENIS_TERKAIT', '01', 'Hubungan pihak terkait awal form 0005');

INSERT IGNORE INTO ${DbName}.css_jenis_debitur (kode_jenis_debitur, deskripsi_jenis_debitur) VALUES
 ('0', 'PERORANGAN'), ('1', 'BADAN USAHA');

INSERT IGNORE INTO ${DbName}.css_kode_jenis_identitas (jenis_id, nama_identitas) VALUES
 ('1', 'KTP'), ('2', 'SIM'), ('3', 'PASPOR'), ('4', 'KITAS');

INSERT IGNORE INTO ${DbName}.css_kode_group1 (kode_group1, deskripsi_group1) VALUES
 ('01', 'PEGAWAI SWASTA'), ('02', 'PEGAWAI NEGERI SIPIL'), ('03', 'WIRASWASTA'), ('04', 'PETANI'),
 ('05', 'IBU RUMAH TANGGA'), ('99', 'LAINNYA');

INSERT IGNORE INTO ${DbName}.css_kode_group2 (kode_group2, deskripsi_group2) VALUES
 ('01', 'DALAM WILAYAH KERJA'), ('02', 'LUAR WILAYAH KERJA');

INSERT IGNORE INTO ${DbName}.css_kode_group3 (kode_group3, deskripsi_group3) VALUES
 ('01', 'SD'), ('02', 'SMP'), ('03', 'SMA'), ('04', 'DIPLOMA'), ('05', 'SARJANA'), ('06', 'PASCASARJANA');

INSERT IGNORE INTO ${DbName}.css_kode_propvinsi (kode_provinsi, nama_provinsi) VALUES
 ('01', 'JAWA BARAT'), ('02', 'JAWA TENGAH'), ('03', 'JAWA TIMUR');

INSERT IGNORE INTO ${DbName}.css_kode_dati (kode_dati, deskripsi_kode_dati) VALUES
 ('0102', 'KAB. BANDUNG'), ('0191', 'KOTA BANDUNG'), ('0195', 'KOTA CIMAHI'), ('0105', 'KAB. GARUT');

INSERT IGNORE INTO ${DbName}.css_sumber_penghasilan (kode_sumber_penghasilan, desk_sumber_penghasilan) VALUES
 ('1', 'GAJI'), ('2', 'HASIL USAHA'), ('3', 'LAINNYA');
INSERT IGNORE INTO ${DbName}.css_pemasukan_per_bulan (kode_pemasukan_per_bulan, desk_pemasukan_per_bulan) VALUES
 ('1', 'S/D 5 JUTA'), ('2', '5 JUTA S/D 10 JUTA'), ('3', 'DI ATAS 10 JUTA');
INSERT IGNORE INTO ${DbName}.css_frek_pemasukan_per_bulan (kode_frek_pemasukan_per_bulan, desk_frek_pemasukan_per_bulan) VALUES
 ('1', '1 S/D 5 KALI'), ('2', '6 S/D 10 KALI'), ('3', 'DI ATAS 10 KALI');
INSERT IGNORE INTO ${DbName}.css_pengeluaran_per_bulan (kode_pengeluaran_per_bulan, desk_pengeluaran_per_bulan) VALUES
 ('1', 'S/D 5 JUTA'), ('2', '5 JUTA S/D 10 JUTA'), ('3', 'DI ATAS 10 JUTA');
INSERT IGNORE INTO ${DbName}.css_frek_pengeluaran_per_bulan (kode_frek_pengeluaran_per_bulan, desk_frek_pengeluaran_per_bulan) VALUES
 ('1', '1 S/D 5 KALI'), ('2', '6 S/D 10 KALI'), ('3', 'DI ATAS 10 KALI');
INSERT IGNORE INTO ${DbName}.css_sumber_dana_untuk_setoran (kode_sumber_dana_untuk_setoran, desk_sumber_dana_untuk_setoran) VALUES
 ('1', 'GAJI'), ('2', 'HASIL USAHA'), ('3', 'HIBAH / WARISAN'), ('4', 'LAINNYA');

INSERT IGNORE INTO ${DbName}.slik_ref_negara (nomor, kode, nama) VALUES
 (1, 'ID', 'INDONESIA'), (2, 'MY', 'MALAYSIA'), (3, 'SG', 'SINGAPURA');
INSERT IGNORE INTO ${DbName}.slik_ref_gelar (nomor, kode, nama) VALUES
 (1, '00', 'TANPA GELAR'), (2, '01', 'DIPLOMA'), (3, '02', 'SARJANA'), (4, '03', 'PASCASARJANA');
INSERT IGNORE INTO ${DbName}.slik_ref_gol_debitur (nomor, kode, nama) VALUES
 (1, 'S14', 'PERSEORANGAN'), (2, 'S25', 'BADAN USAHA SWASTA');
INSERT IGNORE INTO ${DbName}.slik_ref_hubungan_ljk (nomor, kode, nama) VALUES
 (1, 'N', 'TIDAK TERKAIT DENGAN BANK'), (2, 'T', 'TERKAIT DENGAN BANK');
INSERT IGNORE INTO ${DbName}.slik_ref_pekerjaan (nomor, kode, nama, tingkat_risiko) VALUES
 (1, '001', 'PEGAWAI SWASTA', 1), (2, '002', 'PEGAWAI NEGERI SIPIL', 1), (3, '003', 'WIRASWASTA', 2),
 (4, '004', 'PEDAGANG VALUTA ASING', 3), (5, '099', 'LAINNYA', 2);
INSERT IGNORE INTO ${DbName}.slik_ref_sektor_ekonomi (nomor, kode, nama, tingkat_risiko) VALUES
 (1, '009000', 'RUMAH TANGGA', 1), (2, '004710', 'PERDAGANGAN ECERAN', 2), (3, '006419', 'PERANTARA MONETER', 3);

INSERT IGNORE INTO ${DbName}.slik_ref_jenis_usaha (nomor, kode, nama) VALUES
 (1, '01', 'PERSEROAN TERBATAS'), (2, '02', 'PERSEROAN KOMANDITER (CV)'), (3, '03', 'FIRMA'), (4, '04', 'KOPERASI'),
 (5, '05', 'YAYASAN'), (6, '99', 'BADAN USAHA LAINNYA');
INSERT IGNORE INTO ${DbName}.slik_ref_kode_grup_usaha_debitur (nomor, kode, nama) VALUES
 (1, '000', 'TIDAK TERMASUK GRUP USAHA'), (2, '001', 'GRUP USAHA LAINNYA');
INSERT IGNORE INTO ${DbName}.slik_ref_lembaga_pemeringkat (nomor, kode, nama) VALUES
 (1, '01', 'STANDARD AND POORS'), (2, '02', 'FITCH RATINGS'), (3, '03', 'MOODYS INVESTOR SERVICE'),
 (4, '04', 'PT PEMERINGKAT EFEK INDONESIA'), (5, '05', 'PT FITCH RATINGS INDONESIA');
INSERT IGNORE INTO ${DbName}.slik_ref_kode_jabatan (nomor, kode, nama) VALUES
 (1, '01', 'PEMEGANG SAHAM'), (2, '05', 'PEMEGANG SAHAM MERANGKAP DIREKTUR'), (3, '30', 'PENGURUS LAINNYA'),
 (4, '51', 'DIREKTUR UTAMA'), (5, '52', 'DIREKTUR'), (6, '55', 'KOMISARIS UTAMA'), (7, '56', 'KOMISARIS');

INSERT IGNORE INTO ${DbApolo}.apolo_ref_jenis_pihak_terkait (id, sandi, jenis_pihak_terkait, selectable) VALUES
 (1, '00', 'PIHAK TERKAIT (KELOMPOK)', 0), (2, '01', 'PEMEGANG SAHAM', 1), (3, '02', 'ANGGOTA DIREKSI', 1),
 (4, '03', 'ANGGOTA DEWAN KOMISARIS', 1), (5, '04', 'PEJABAT EKSEKUTIF', 1);
INSERT IGNORE INTO ${DbApolo}.apolo_ref_hub_pihak_terkait (id, sandi, hub_pihak_terkait, selectable) VALUES
 (1, '00', 'HUBUNGAN (KELOMPOK)', 0), (2, '01', 'DIRI SENDIRI', 1), (3, '02', 'SUAMI / ISTRI', 1),
 (4, '03', 'ANAK', 1), (5, '04', 'ORANG TUA', 1);

-- The wording of the risk levels: the four chosen factors offer these texts
-- as their choices; all nine show them as the hints of their levels.
INSERT INTO ${DbName}.nasabah_cddedd_limit (profil, R, M, T)
SELECT p.profil, p.R, p.M, p.T FROM (
  SELECT 'Struktur Kepemilikan' AS profil,
         'Kepemilikan sederhana, pemilik manfaat jelas' AS R,
         'Kepemilikan berlapis, pemilik manfaat dapat diketahui' AS M,
         'Kepemilikan kompleks, pemilik manfaat tidak jelas' AS T
  UNION ALL SELECT 'Informasi Lain',
         'Tidak ada informasi negatif',
         'Terdapat informasi negatif yang belum terbukti',
         'Terdapat informasi negatif yang terbukti'
  UNION ALL SELECT 'Produk Jasa',
         'Produk simpanan dan pinjaman biasa melalui kantor',
         'Produk dengan transaksi tunai dalam jumlah besar',
         'Produk lintas negara atau melalui pihak ketiga'
  UNION ALL SELECT 'Termasuk DTTOT',
         'Tidak termasuk dalam daftar',
         'Tidak dapat dipilih',
         'Termasuk dalam DTTOT, PPSPM, AML newsletter, judi online atau PEP'
  UNION ALL SELECT 'Identitas Nasabah',
         'Identitas lengkap dan masih berlaku',
         'Identitas berlaku, alamat domisili berbeda',
         'Identitas tidak lengkap atau tidak berlaku'
  UNION ALL SELECT 'Lokasi Usaha',
         'Di wilayah kerja kantor',
         'Di luar wilayah kerja kantor',
         'Di wilayah berisiko tinggi'
  UNION ALL SELECT 'Bidang Usaha',
         'Pekerjaan atau usaha berisiko rendah',
         'Pekerjaan atau usaha berisiko menengah',
         'Pekerjaan atau usaha berisiko tinggi'
  UNION ALL SELECT 'Nilai Transaksi',
         'Transaksi sesuai profil nasabah',
         'Transaksi sedikit di atas profil nasabah',
         'Transaksi jauh di atas profil nasabah'
  UNION ALL SELECT 'Kegiatan Usaha',
         'Sektor ekonomi berisiko rendah',
         'Sektor ekonomi berisiko menengah',
         'Sektor ekonomi berisiko tinggi'
  UNION ALL SELECT 'Produk, Jasa dan Jaringan Distribusi',
         'Produk simpanan dan pinjaman biasa melalui kantor',
         'Produk dengan transaksi tunai dalam jumlah besar',
         'Produk lintas negara atau melalui pihak ketiga'
  UNION ALL SELECT 'DTTOT dan/atau PPSPM, AML NewsLatter, Judi Online, PEP',
         'Tidak termasuk dalam daftar',
         'Tidak dapat dipilih',
         'Termasuk dalam daftar'
) p
WHERE NOT EXISTS (SELECT 1 FROM ${DbName}.nasabah_cddedd_limit l WHERE l.profil = p.profil);
