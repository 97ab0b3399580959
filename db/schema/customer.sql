-- Customers (the CIF): the customer row and the rows that belong to it, the
-- code tables of the customer entry, the watch lists the entry screens
-- against, and the change history.
--
-- Widths: the entry dialog limits each input to the width of the column it
-- is stored in, read from the server. A value that feeds several columns
-- (the name, the street, the region names) gets the same width in each, so
-- nothing is ever cut: the session's strict SQL mode would refuse it anyway.

-- The customer row. The pickers read it too; its columns are added one by
-- one so that a schema loaded by an older version is brought up to date.
CREATE TABLE IF NOT EXISTS ${DbName}.nasabah (
  nasabah_id VARCHAR(30) NOT NULL PRIMARY KEY,
  nama_nasabah VARCHAR(150) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS kode_kantor VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS verifikasi CHAR(1) NOT NULL DEFAULT '0';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS tgl_register DATE NULL;
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS gelar1 VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS gelar2 VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS nama_alias VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS jenis_kelamin VARCHAR(2) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS tempatlahir VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS tgllahir DATE NULL;
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS jenis_id VARCHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS no_id VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS flag_masa_berlaku VARCHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS masa_berlaku_ktp DATE NULL;
-- "LAIN2 KEPERCAYAAN", the longest religion of the list, has 17 characters.
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS kode_agama VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS status_marital VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS nama_ibu_kandung VARCHAR(35) NOT NULL DEFAULT '';
-- The identity-card street is split: characters 1-100 into alamat, 101-300
-- into alamat2.
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS alamat VARCHAR(255) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS alamat2 VARCHAR(255) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS desa VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS kecamatan VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS kota_kab VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS propinsi VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS kodepos VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS kode_area VARCHAR(4) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS telpon VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS hp VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS kode_group1 VARCHAR(5) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS kode_group2 VARCHAR(5) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS kode_group3 VARCHAR(5) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS flag_backlist INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS ket_backlist VARCHAR(255) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS ket_warning VARCHAR(255) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS nama_kantor VARCHAR(75) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS nama_instansi VARCHAR(75) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS telpon_kantor VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS email VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS email_kantor VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS keterangan VARCHAR(200) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS tujuan_pembukaan_rekening_tab VARCHAR(100) NOT NULL DEFAULT '';
-- Amounts are numbers, never the display text of the entry field.
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS penghasilan_utama DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS kode_sumber_penghasilan VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS kode_pemasukan_per_bulan VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS kode_frek_pemasukan_per_bulan VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS kode_pengeluaran_per_bulan VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS kode_frek_pengeluaran_per_bulan VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS kode_sumber_dana_untuk_setoran VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS tujuan_penggunaan_dana VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS no_rek_bank VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS din VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS nama_nasabah_sid VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS negara_domisili VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS tempat_bekerja VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS langgar_bmpk CHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS lampaui_bmpk CHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS jenis_debitur VARCHAR(1) NOT NULL DEFAULT '0';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS no_paspor VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS ket_status VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS npwp VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS status_gelar VARCHAR(4) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS no_kk VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS nama_suami_atau_istri VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS tgl_lahir_suami_atau_istri DATE NULL;
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS tgl_pernikahan_suami_atau_istri DATE NULL;
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS hobi VARCHAR(75) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS alamat_legal VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS alamat_tagih VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS userid VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS no_identitas_suami_atau_istri VARCHAR(25) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS jumlah_tanggungan INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS janji_pisah_harta CHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS slik_kode_gelar VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS slik_kode_pekerjaan VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS slik_kode_hub_ljk VARCHAR(4) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS slik_kode_gol_debitur VARCHAR(4) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS slik_kode_bidang_usaha VARCHAR(6) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS flag_resi_ektp INT NOT NULL DEFAULT 1;
-- Corporate customers.
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS tempat_badan_usaha VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS no_akte_awal VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS tgl_akte_awal DATE NULL;
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS no_akte_perubahan_terakhir VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS tgl_akte_perubahan_terakhir DATE NULL;
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS nama_perusahaan VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS alamat_perusahaan VARCHAR(300) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS telpon_perusahaan VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS fax_perusahaan VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS slik_kode_negara VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS group_debitur VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS slik_melanggar_bmpk CHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS slik_melampaui_bmpk CHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS rating_debitur VARCHAR(6) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS tgl_pemeringkat DATE NULL;
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS lembaga_rating VARCHAR(2) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS go_public CHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS penjamin_nama VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS penjamin_telpon VARCHAR(15) NOT NULL DEFAULT '';
-- Children and heirs of the older layout: read when a customer has no rows
-- in nasabah_anak / nasabah_waris; no save writes them any more.
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS nama_anak1 VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS tgl_lahir_anak1 DATE NULL;
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS nama_anak2 VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS tgl_lahir_anak2 DATE NULL;
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS nama_anak3 VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS tgl_lahir_anak3 DATE NULL;
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS nama_anak4 VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS tgl_lahir_anak4 DATE NULL;
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS nama_anak5 VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS tgl_lahir_anak5 DATE NULL;
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS nama_anak6 VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS tgl_lahir_anak6 DATE NULL;
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS nama_anak7 VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS tgl_lahir_anak7 DATE NULL;
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS waris_nama VARCHAR(40) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS waris_alamat VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS waris_tgl_lahir DATE NULL;
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS waris_sex CHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS waris_hub VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS waris2_nama VARCHAR(40) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS waris2_alamat VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS waris2_tgl_lahir DATE NULL;
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS waris2_sex CHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS waris2_hub VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS waris3_nama VARCHAR(40) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS waris3_alamat VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS waris3_tgl_lahir DATE NULL;
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS waris3_sex CHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS waris3_hub VARCHAR(20) NOT NULL DEFAULT '';
-- The duplicate checks look customers up by identity number and by name.
CREATE INDEX IF NOT EXISTS ix_no_id ON ${DbName}.nasabah (no_id);
CREATE INDEX IF NOT EXISTS ix_nama ON ${DbName}.nasabah (nama_nasabah);

-- Four address blocks per customer: identity card (ktp_), mail or domicile
-- (surat_), work (kerja_) and the older free-text block (lain_).
CREATE TABLE IF NOT EXISTS ${DbName}.nasabah_alamat (
  nasabah_id VARCHAR(30) NOT NULL PRIMARY KEY
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS ktp_alamat VARCHAR(300) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS ktp_rt VARCHAR(5) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS ktp_rw VARCHAR(5) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS ktp_id_kelurahan VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS ktp_desa VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS ktp_id_kecamatan VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS ktp_kecamatan VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS ktp_id_kabupaten VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS ktp_nama_kabupaten VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS ktp_kota_kab VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS ktp_id_provinsi VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS ktp_nama_provinsi VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS ktp_propinsi VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS ktp_telpon VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS ktp_hp VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS ktp_fax VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS ktp_kodepos VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS surat_alamat VARCHAR(300) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS surat_rt VARCHAR(5) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS surat_rw VARCHAR(5) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS surat_id_kelurahan VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS surat_desa VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS surat_id_kecamatan VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS surat_kecamatan VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS surat_id_kabupaten VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS surat_nama_kabupaten VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS surat_kota_kab VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS surat_id_provinsi VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS surat_nama_provinsi VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS surat_propinsi VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS surat_telpon VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS surat_hp VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS surat_fax VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS surat_kodepos VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS kerja_alamat VARCHAR(300) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS kerja_rt VARCHAR(5) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS kerja_rw VARCHAR(5) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS kerja_id_kelurahan VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS kerja_desa VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS kerja_id_kecamatan VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS kerja_kecamatan VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS kerja_id_kabupaten VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS kerja_nama_kabupaten VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS kerja_kota_kab VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS kerja_id_provinsi VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS kerja_nama_provinsi VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS kerja_propinsi VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS kerja_telpon VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS kerja_hp VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS kerja_fax VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS kerja_kodepos VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS lain_alamat VARCHAR(300) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS lain_rt VARCHAR(5) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS lain_rw VARCHAR(5) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS lain_desa VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS lain_kecamatan VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS lain_kota_kab VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS lain_propinsi VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS lain_telpon VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS lain_hp VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS lain_fax VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_alamat ADD COLUMN IF NOT EXISTS lain_kode_pos VARCHAR(10) NOT NULL DEFAULT '';

-- Anti-money-laundering due diligence: nine scored factors (1 low, 2
-- medium, 3 high) and the enhanced questions (1 yes, 2 no). The texts of
-- the four chosen factors are the bank's level descriptions, of any length.
CREATE TABLE IF NOT EXISTS ${DbName}.nasabah_cdd_edd (
  nasabah_id VARCHAR(30) NOT NULL PRIMARY KEY,
  nama_nasabah VARCHAR(150) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  tglcddedd DATE NULL,
  no_identitas VARCHAR(255) NOT NULL DEFAULT '',
  no_identitas_nilai INT NOT NULL DEFAULT 0,
  lokasi_usaha VARCHAR(255) NOT NULL DEFAULT '',
  lokasi_usaha_nilai INT NOT NULL DEFAULT 0,
  bidang_usaha VARCHAR(255) NOT NULL DEFAULT '',
  bidang_usaha_nilai INT NOT NULL DEFAULT 0,
  nilai_transaksi VARCHAR(255) NOT NULL DEFAULT '',
  nilai_transaksi_nilai INT NOT NULL DEFAULT 0,
  kegiatan_usaha VARCHAR(255) NOT NULL DEFAULT '',
  kegiatan_usaha_nilai INT NOT NULL DEFAULT 0,
  struktur_kepemilikkan TEXT NULL,
  struktur_kepemilikkan_nilai INT NOT NULL DEFAULT 0,
  informasilain TEXT NULL,
  informasilain_nilai INT NOT NULL DEFAULT 0,
  lama_tinggal VARCHAR(255) NOT NULL DEFAULT '',
  detail_pekerjaan VARCHAR(255) NOT NULL DEFAULT '',
  penghasilan_tambahan VARCHAR(255) NOT NULL DEFAULT '',
  pinjaman_lain_nilai INT NOT NULL DEFAULT 2,
  pinjaman_lain VARCHAR(255) NOT NULL DEFAULT '',
  hub_usaha_luar_negeri_nilai INT NOT NULL DEFAULT 2,
  hub_usaha_luar_negeri VARCHAR(255) NOT NULL DEFAULT '',
  hub_keluarga_luar_negeri_nilai INT NOT NULL DEFAULT 2,
  hub_keluarga_luar_negeri VARCHAR(255) NOT NULL DEFAULT '',
  catatan VARCHAR(255) NOT NULL DEFAULT '',
  produk_jasa TEXT NULL,
  produk_jasa_nilai INT NOT NULL DEFAULT 0,
  termasuk_dttot TEXT NULL,
  termasuk_dttot_nilai INT NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Identity-card and signature scans, JPEG.
CREATE TABLE IF NOT EXISTS ${DbName}.nasabah_image (
  nasabah_id VARCHAR(30) NOT NULL PRIMARY KEY,
  scan_ktp MEDIUMBLOB NULL,
  scan_tanda_tangan MEDIUMBLOB NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Regulator form 0005: a customer related to the bank. The name and the
-- street hold what the customer row holds, at the same widths.
CREATE TABLE IF NOT EXISTS ${DbName}.apolo_f0005_nasabah (
  nasabah_id VARCHAR(30) NOT NULL PRIMARY KEY,
  nama_terkait VARCHAR(150) NOT NULL DEFAULT '',
  no_identitas VARCHAR(50) NOT NULL DEFAULT '',
  alamat_terkait VARCHAR(300) NOT NULL DEFAULT '',
  jenis_terkait VARCHAR(2) NOT NULL DEFAULT '',
  hubungan_terkait VARCHAR(2) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- A corporate customer's financial statement.
CREATE TABLE IF NOT EXISTS ${DbName}.nasabah_laporan_keuangan (
  nasabah_id VARCHAR(30) NOT NULL PRIMARY KEY,
  aset DECIMAL(20,2) NOT NULL DEFAULT 0,
  aset_lancar DECIMAL(20,2) NOT NULL DEFAULT 0,
  kas_dan_setara_kas DECIMAL(20,2) NOT NULL DEFAULT 0,
  piutang_usaha_lancar DECIMAL(20,2) NOT NULL DEFAULT 0,
  investasi_lainnya_lancar DECIMAL(20,2) NOT NULL DEFAULT 0,
  aset_lancar_lainya DECIMAL(20,2) NOT NULL DEFAULT 0,
  aset_tidak_lancar DECIMAL(20,2) NOT NULL DEFAULT 0,
  piutang_usaha_tidak_lancar DECIMAL(20,2) NOT NULL DEFAULT 0,
  investasi_lainnya_tidak_lancar DECIMAL(20,2) NOT NULL DEFAULT 0,
  aset_tidak_lancar_lainnya DECIMAL(20,2) NOT NULL DEFAULT 0,
  liabilitas DECIMAL(20,2) NOT NULL DEFAULT 0,
  liabilitas_jangka_pendek DECIMAL(20,2) NOT NULL DEFAULT 0,
  pinjaman_jangka_pendek DECIMAL(20,2) NOT NULL DEFAULT 0,
  utang_usaha_jangka_pendek DECIMAL(20,2) NOT NULL DEFAULT 0,
  liabilitas_jangka_pendek_lainnya DECIMAL(20,2) NOT NULL DEFAULT 0,
  liabilitas_jangka_panjang DECIMAL(20,2) NOT NULL DEFAULT 0,
  pinjaman_jangka_panjang DECIMAL(20,2) NOT NULL DEFAULT 0,
  utang_usaha_jangka_panjang DECIMAL(20,2) NOT NULL DEFAULT 0,
  liabilitas_jangka_panjang_lainnya DECIMAL(20,2) NOT NULL DEFAULT 0,
  ekuitas DECIMAL(20,2) NOT NULL DEFAULT 0,
  pendapatan_usaha DECIMAL(20,2) NOT NULL DEFAULT 0,
  beban_pokok_pendapatan DECIMAL(20,2) NOT NULL DEFAULT 0,
  laba_rugi_bruto DECIMAL(20,2) NOT NULL DEFAULT 0,
  pendapatan_lain_lain DECIMAL(20,2) NOT NULL DEFAULT 0,
  beban_lain_lain DECIMAL(20,2) NOT NULL DEFAULT 0,
  laba_rugi_sebelum_pajak DECIMAL(20,2) NOT NULL DEFAULT 0,
  laba_rugi_periode_berjalan DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Children and heirs, any number per customer, replaced as a whole by a
-- save. A birth date that was not given is NULL.
CREATE TABLE IF NOT EXISTS ${DbName}.nasabah_anak (
  anak_id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  nasabah_id VARCHAR(30) NOT NULL,
  nama_anak VARCHAR(100) NULL,
  tgl_lahir_anak DATE NULL,
  KEY ix_nasabah (nasabah_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.nasabah_waris (
  waris_id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  nasabah_id VARCHAR(30) NOT NULL,
  waris_nama VARCHAR(40) NULL,
  waris_sex CHAR(1) NULL,
  waris_tgl_lahir DATE NULL,
  waris_hub VARCHAR(20) NULL,
  waris_alamat VARCHAR(100) NULL,
  KEY ix_nasabah (nasabah_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Officers and owners of a corporate customer.
CREATE TABLE IF NOT EXISTS ${DbName}.nasabah_pengurus_pemilik (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  nomor_identitas VARCHAR(16) NOT NULL DEFAULT '',
  nasabah_id VARCHAR(30) NOT NULL,
  jenis_identitas VARCHAR(1) NOT NULL DEFAULT '',
  npwp VARCHAR(30) NOT NULL DEFAULT '',
  nama_pengurus VARCHAR(150) NOT NULL DEFAULT '',
  jenis_kelamin VARCHAR(1) NOT NULL DEFAULT '',
  alamat VARCHAR(300) NOT NULL DEFAULT '',
  id_kelurahan BIGINT NULL,
  kelurahan VARCHAR(150) NOT NULL DEFAULT '',
  id_kecamatan BIGINT NULL,
  kecamatan VARCHAR(150) NOT NULL DEFAULT '',
  id_kabupaten BIGINT NULL,
  kabupaten VARCHAR(150) NOT NULL DEFAULT '',
  kode_sandi_kab VARCHAR(4) NOT NULL DEFAULT '',
  id_provinsi BIGINT NULL,
  provinsi VARCHAR(150) NOT NULL DEFAULT '',
  kode_sandi_prov VARCHAR(4) NOT NULL DEFAULT '',
  rt VARCHAR(3) NOT NULL DEFAULT '',
  rw VARCHAR(3) NOT NULL DEFAULT '',
  kode_sandi_jabatan VARCHAR(2) NOT NULL DEFAULT '',
  pangsa_kepemilikan VARCHAR(6) NOT NULL DEFAULT '',
  status_pengurus VARCHAR(8) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  telpon VARCHAR(50) NOT NULL DEFAULT '',
  hp VARCHAR(50) NOT NULL DEFAULT '',
  email VARCHAR(50) NOT NULL DEFAULT '',
  kode_pos VARCHAR(5) NOT NULL DEFAULT '',
  KEY ix_nasabah (nasabah_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- A share of 100 percent is written "100.00": six characters. Village
-- identifiers have ten digits.
ALTER TABLE ${DbName}.nasabah_pengurus_pemilik MODIFY pangsa_kepemilikan VARCHAR(6) NOT NULL DEFAULT '',
  MODIFY id_kelurahan BIGINT NULL, MODIFY id_kecamatan BIGINT NULL, MODIFY id_kabupaten BIGINT NULL,
  MODIFY id_provinsi BIGINT NULL;

-- Earlier versions of a customer's identity data, kept by the server when
-- they change (trigger in routines/customer.sql); the program only reads it.
CREATE TABLE IF NOT EXISTS ${DbName}.nasabah_history (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  nasabah_id VARCHAR(30) NOT NULL,
  nama_nasabah VARCHAR(150) NOT NULL DEFAULT '',
  nama_alias VARCHAR(50) NULL,
  alamat VARCHAR(255) NOT NULL DEFAULT '',
  alamat_ktp VARCHAR(510) NOT NULL DEFAULT '',
  ket_status VARCHAR(50) NULL,
  jenis_kelamin VARCHAR(2) NOT NULL DEFAULT '',
  tempatlahir VARCHAR(50) NOT NULL DEFAULT '',
  tgllahir DATE NULL,
  jenis_id VARCHAR(1) NOT NULL DEFAULT '',
  no_id VARCHAR(50) NOT NULL DEFAULT '',
  masa_berlaku_ktp DATE NULL,
  nama_ibu_kandung VARCHAR(35) NOT NULL DEFAULT '',
  telpon VARCHAR(50) NULL,
  hp VARCHAR(50) NOT NULL DEFAULT '',
  npwp VARCHAR(20) NULL,
  din VARCHAR(100) NULL,
  tgl_update DATE NOT NULL,
  KEY ix_nasabah (nasabah_id, tgl_update)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The wording of the three risk levels of each due-diligence factor; the
-- longest profile name has 54 characters.
CREATE TABLE IF NOT EXISTS ${DbName}.nasabah_cddedd_limit (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  profil VARCHAR(100) NOT NULL,
  R TEXT NULL,
  M TEXT NULL,
  T TEXT NULL,
  KEY ix_profil (profil)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Code tables of the customer entry.
CREATE TABLE IF NOT EXISTS ${DbName}.css_jenis_debitur (
  kode_jenis_debitur VARCHAR(1) NOT NULL PRIMARY KEY,
  deskripsi_jenis_debitur VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.css_kode_jenis_identitas (
  jenis_id VARCHAR(1) NOT NULL PRIMARY KEY,
  nama_identitas VARCHAR(50) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.css_kode_group1 (
  kode_group1 VARCHAR(5) NOT NULL PRIMARY KEY,
  deskripsi_group1 VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.css_kode_group2 (
  kode_group2 VARCHAR(5) NOT NULL PRIMARY KEY,
  deskripsi_group2 VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.css_kode_group3 (
  kode_group3 VARCHAR(5) NOT NULL PRIMARY KEY,
  deskripsi_group3 VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.css_kode_dati (
  kode_dati VARCHAR(10) NOT NULL PRIMARY KEY,
  deskripsi_kode_dati VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.css_kode_propvinsi (
  kode_provinsi VARCHAR(10) NOT NULL PRIMARY KEY,
  nama_provinsi VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.css_sumber_penghasilan (
  kode_sumber_penghasilan VARCHAR(3) NOT NULL PRIMARY KEY,
  desk_sumber_penghasilan VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.css_pemasukan_per_bulan (
  kode_pemasukan_per_bulan VARCHAR(3) NOT NULL PRIMARY KEY,
  desk_pemasukan_per_bulan VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.css_frek_pemasukan_per_bulan (
  kode_frek_pemasukan_per_bulan VARCHAR(3) NOT NULL PRIMARY KEY,
  desk_frek_pemasukan_per_bulan VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.css_pengeluaran_per_bulan (
  kode_pengeluaran_per_bulan VARCHAR(3) NOT NULL PRIMARY KEY,
  desk_pengeluaran_per_bulan VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.css_frek_pengeluaran_per_bulan (
  kode_frek_pengeluaran_per_bulan VARCHAR(3) NOT NULL PRIMARY KEY,
  desk_frek_pengeluaran_per_bulan VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.css_sumber_dana_untuk_setoran (
  kode_sumber_dana_untuk_setoran VARCHAR(3) NOT NULL PRIMARY KEY,
  desk_sumber_dana_untuk_setoran VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Regulator (SLIK) code tables: number, code and name.
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_negara (
  nomor INT NOT NULL DEFAULT 0, kode VARCHAR(10) NOT NULL PRIMARY KEY, nama VARCHAR(150) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_gelar (
  nomor INT NOT NULL DEFAULT 0, kode VARCHAR(10) NOT NULL PRIMARY KEY, nama VARCHAR(150) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_gol_debitur (
  nomor INT NOT NULL DEFAULT 0, kode VARCHAR(10) NOT NULL PRIMARY KEY, nama VARCHAR(150) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_hubungan_ljk (
  nomor INT NOT NULL DEFAULT 0, kode VARCHAR(10) NOT NULL PRIMARY KEY, nama VARCHAR(150) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_pekerjaan (
  nomor INT NOT NULL DEFAULT 0, kode VARCHAR(10) NOT NULL PRIMARY KEY, nama VARCHAR(150) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_sektor_ekonomi (
  nomor INT NOT NULL DEFAULT 0, kode VARCHAR(10) NOT NULL PRIMARY KEY, nama VARCHAR(150) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The corporate customer's regulator codes: legal form, business group,
-- rating agency, and the positions of its officers and owners (positions
-- 01-19 own a share, 51-69 own none). flg_aktif 1: the code may be chosen.
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_jenis_usaha (
  nomor INT NOT NULL DEFAULT 0, kode VARCHAR(10) NOT NULL PRIMARY KEY, nama VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_kode_grup_usaha_debitur (
  nomor INT NOT NULL DEFAULT 0, kode VARCHAR(10) NOT NULL PRIMARY KEY, nama VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_lembaga_pemeringkat (
  nomor INT NOT NULL DEFAULT 0, kode VARCHAR(10) NOT NULL PRIMARY KEY, nama VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_kode_jabatan (
  nomor INT NOT NULL DEFAULT 0, kode VARCHAR(10) NOT NULL PRIMARY KEY, nama VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The due-diligence risk (1 low, 2 medium, 3 high) of an occupation and of an
-- economic sector, read by the profile functions.
ALTER TABLE ${DbName}.slik_ref_pekerjaan ADD COLUMN IF NOT EXISTS tingkat_risiko TINYINT NOT NULL DEFAULT 1;
ALTER TABLE ${DbName}.slik_ref_sektor_ekonomi ADD COLUMN IF NOT EXISTS tingkat_risiko TINYINT NOT NULL DEFAULT 1;

-- Related-party codes of the regulator application's schema.
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_jenis_pihak_terkait (
  id INT NOT NULL PRIMARY KEY, sandi VARCHAR(2) NOT NULL, jenis_pihak_terkait VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, KEY ix_sandi (sandi)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_hub_pihak_terkait (
  id INT NOT NULL PRIMARY KEY, sandi VARCHAR(2) NOT NULL, hub_pihak_terkait VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, KEY ix_sandi (sandi)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Watch lists that a new customer is screened against: the terrorist and
-- banned-organisation list with its aliases, the bank's negative list and
-- blacklist, and the online-gambling list. Their own screens keep them.
CREATE TABLE IF NOT EXISTS ${DbName}.dttot_individu (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  referensi VARCHAR(50) NOT NULL DEFAULT '',
  jenis VARCHAR(50) NOT NULL DEFAULT '',
  nama VARCHAR(255) NOT NULL DEFAULT '',
  KEY ix_nama (nama)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbName}.dttot_alias (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  master_id INT NOT NULL,
  nama_alias VARCHAR(255) NOT NULL DEFAULT '',
  KEY ix_master (master_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbName}.daftar_negatiflist (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  ktp_no_id VARCHAR(50) NOT NULL DEFAULT '',
  ktp_nama_nasabah VARCHAR(150) NOT NULL DEFAULT '',
  KEY ix_no_id (ktp_no_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbName}.daftar_blacklist (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  no_id VARCHAR(50) NOT NULL DEFAULT '',
  nama_nasabah VARCHAR(150) NOT NULL DEFAULT '',
  KEY ix_no_id (no_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbName}.dttot_judi_online (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  nik VARCHAR(50) NOT NULL DEFAULT '',
  atas_nama_rekening VARCHAR(150) NOT NULL DEFAULT '',
  KEY ix_nik (nik)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The office's regulator regency code (the business-location risk).
ALTER TABLE ${DbName}.app_kode_kantor ADD COLUMN IF NOT EXISTS sandi_kota_kab VARCHAR(20) NOT NULL DEFAULT '';

-- The customer as the customer screens read it.
CREATE OR REPLACE VIEW ${DbName}.vzent_nasabah AS SELECT * FROM ${DbName}.nasabah;

-- Tables whose rows keep a customer in use, so that the customer cannot be
-- deleted: every base table of the main schema with a nasabah_id column,
-- except the customer's own rows (deleted with it), the history and
-- migration copies, the account tables (checked first by the delete) and
-- the per-user scratch tables.
CREATE OR REPLACE VIEW ${DbName}.vzent_nasabah_id AS
SELECT c.table_schema, c.table_name, c.column_name, c.character_maximum_length
  FROM information_schema.COLUMNS c
  JOIN information_schema.TABLES t ON t.table_schema = c.table_schema AND t.table_name = c.table_name
 WHERE c.table_schema = '${DbName}' AND c.column_name = 'nasabah_id' AND t.table_type = 'BASE TABLE'
   AND c.table_name NOT IN ('migrasinasabah', 'nasabah_history', 'nasabah_old', 'nasabah_sid', 'tabung', 'deposito',
                            'kredit', 'nasabah', 'nasabah_alamat', 'nasabah_anak', 'nasabah_waris', 'nasabah_cdd_edd',
                            'nasabah_image', 'apolo_f0005_nasabah', 'nasabah_laporan_keuangan',
                            'nasabah_pengurus_pemilik')
   AND c.table_name NOT LIKE 'myt%';

-- The bank's own blacklist: the customers whose flag is set, under the
-- names the blacklist screen reads.
CREATE OR REPLACE VIEW ${DbName}.vzent_nasabah_blacklist AS
SELECT nasabah_id, nama_nasabah, alamat, flag_backlist AS flag_blacklist, ket_backlist AS ket_blacklist
  FROM ${DbName}.nasabah
 WHERE flag_backlist = 1;
