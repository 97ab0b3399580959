-- A first set of the regulator's SLIK codes, so that a new installation can
-- enter loans before the regulator's full lists are loaded over them (the
-- lists are loaded outside the program; rows already there are kept).

INSERT IGNORE INTO ${DbName}.slik_ref_dati (nomor, kode, nama) VALUES
 (1, '0191', 'KOTA BANDUNG'), (2, '0192', 'KAB. BANDUNG'), (3, '0196', 'KOTA CIMAHI'), (4, '0394', 'KOTA SEMARANG');
INSERT IGNORE INTO ${DbName}.slik_ref_provinsi (nomor, kode, nama) VALUES
 (1, '01', 'JAWA BARAT'), (2, '02', 'JAWA TENGAH'), (3, '03', 'JAWA TIMUR');
INSERT IGNORE INTO ${DbName}.slik_ref_lembaga_pemeringkat (nomor, kode, nama) VALUES
 (1, '00', 'TIDAK ADA'), (2, '01', 'PT PEFINDO'), (3, '02', 'FITCH RATINGS INDONESIA');
INSERT IGNORE INTO ${DbName}.slik_ref_kode_grup_usaha_debitur (nomor, kode, nama) VALUES
 (1, '000', 'TIDAK TERMASUK GRUP USAHA');
INSERT IGNORE INTO ${DbName}.slik_ref_jenis_usaha (nomor, kode, nama) VALUES
 (1, '01', 'PERSEROAN TERBATAS'), (2, '02', 'CV'), (3, '03', 'KOPERASI'), (4, '99', 'LAINNYA');
INSERT IGNORE INTO ${DbName}.slik_ref_kode_jabatan (nomor, kode, nama) VALUES
 (1, '01', 'PEMILIK'), (2, '02', 'DIREKTUR UTAMA'), (3, '03', 'DIREKTUR'), (4, '04', 'KOMISARIS');
INSERT IGNORE INTO ${DbName}.slik_ref_jenis_identitas (nomor, kode, nama) VALUES
 (1, '1', 'KTP'), (2, '2', 'PASPOR'), (3, '3', 'NPWP');
INSERT IGNORE INTO ${DbName}.slik_ref_sifat_kredit (nomor, kode, nama) VALUES
 (1, '1', 'KREDIT PROGRAM PEMERINTAH'), (2, '2', 'KREDIT TAKE OVER'), (3, '9', 'LAINNYA');
INSERT IGNORE INTO ${DbName}.slik_ref_jenis_kredit (nomor, kode, nama) VALUES
 (1, '05', 'KREDIT INVESTASI'), (2, '10', 'KREDIT MODAL KERJA'), (3, '20', 'KREDIT KONSUMSI');
INSERT IGNORE INTO ${DbName}.slik_ref_kode_skim (nomor, kode, nama) VALUES
 (1, '00', 'KONVENSIONAL');
INSERT IGNORE INTO ${DbName}.slik_ref_kategori_debitur (nomor, kode, nama) VALUES
 (1, '10', 'USAHA MIKRO'), (2, '20', 'USAHA KECIL'), (3, '30', 'USAHA MENENGAH'), (4, '99', 'BUKAN UMKM');
INSERT IGNORE INTO ${DbName}.slik_ref_jenis_penggunaan (nomor, kode, nama) VALUES
 (1, '1', 'MODAL KERJA'), (2, '2', 'INVESTASI'), (3, '3', 'KONSUMSI');
INSERT IGNORE INTO ${DbName}.slik_ref_kode_orientasi (nomor, kode, nama) VALUES
 (1, '1', 'EKSPOR'), (2, '2', 'IMPOR'), (3, '3', 'LAINNYA');
INSERT IGNORE INTO ${DbName}.slik_ref_jenis_suku_bunga (nomor, kode, nama) VALUES
 (1, '1', 'FIXED RATE'), (2, '2', 'FLOATING RATE');
INSERT IGNORE INTO ${DbName}.slik_ref_kredit_pemeritah (nomor, kode, nama) VALUES
 (1, '000', 'BUKAN KREDIT PROGRAM PEMERINTAH'), (2, '001', 'KREDIT USAHA RAKYAT');
INSERT IGNORE INTO ${DbName}.slik_ref_kode_ljk (nomor, kode, nama) VALUES
 (1, '600001', 'BPR PELAPOR');
INSERT IGNORE INTO ${DbName}.slik_ref_kode_sebab_macet (nomor, kode, nama) VALUES
 (1, '01', 'USAHA DEBITUR BANGKRUT'), (2, '99', 'LAINNYA');
INSERT IGNORE INTO ${DbName}.slik_ref_kode_cara_restrukturisasi (nomor, kode, nama) VALUES
 (1, '01', 'PENURUNAN SUKU BUNGA'), (2, '02', 'PERPANJANGAN JANGKA WAKTU'), (3, '99', 'LAINNYA');
INSERT IGNORE INTO ${DbName}.slik_ref_kode_kondisi (nomor, kode, nama) VALUES
 (1, '00', 'FASILITAS AKTIF'), (2, '02', 'LUNAS'), (3, '03', 'HAPUS BUKU'), (4, '05', 'DIALIHKAN KE AGUNAN');
INSERT IGNORE INTO ${DbName}.slik_ref_jenis_agunan (nomor, kode, nama) VALUES
 (1, '176', 'TANAH DAN BANGUNAN'), (2, '189', 'KENDARAAN BERMOTOR'), (3, '275', 'SIMPANAN');
INSERT IGNORE INTO ${DbName}.slik_ref_jenis_pengikatan (nomor, kode, nama) VALUES
 (1, '01', 'HAK TANGGUNGAN'), (2, '02', 'FIDUSIA'), (3, '99', 'LAINNYA');
