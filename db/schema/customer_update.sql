-- Customer change requests: a maker's copy of one customer, edited while it
-- is open (verifikasi 0) and applied to the customer by a checker, who marks
-- it verified (1). A request is addressed by its number and the customer;
-- a customer has at most one open request, which the server enforces too.

CREATE TABLE IF NOT EXISTS ${DbName}.nasabah_update (
  update_id BIGINT NOT NULL DEFAULT 0,
  nasabah_id VARCHAR(30) NOT NULL DEFAULT '',
  verifikasi INT NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS update_id BIGINT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS kode_kantor VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS tgl_update DATETIME NULL;
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS user_id INT NULL;
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS jenis_debitur INT NULL;
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS tgl_register DATE NULL;
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS gelar1 VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS gelar2 VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS nama_nasabah VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS nama_alias VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS jenis_kelamin VARCHAR(2) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS tempatlahir VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS tgllahir DATE NULL;
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS jenis_id VARCHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS no_id VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS flag_masa_berlaku VARCHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS masa_berlaku_ktp DATE NULL;
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS kode_agama VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS status_marital VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS nama_ibu_kandung VARCHAR(35) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS alamat VARCHAR(255) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS alamat2 VARCHAR(255) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS desa VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS kecamatan VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS kota_kab VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS propinsi VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS kodepos VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS kode_area VARCHAR(4) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS telpon VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS hp VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS kode_group1 VARCHAR(5) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS kode_group2 VARCHAR(5) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS kode_group3 VARCHAR(5) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS alamat_ktp VARCHAR(200) NULL;
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS alamat_surat VARCHAR(200) NULL;
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS alamat_kantor VARCHAR(200) NULL;
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS alamat_legal VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS alamat_tagih VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS nama_kantor VARCHAR(75) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS nama_instansi VARCHAR(75) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS telpon_kantor VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS email_kantor VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS keterangan VARCHAR(200) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS email VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS no_kk VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS nama_suami_atau_istri VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS no_identitas_suami_atau_istri VARCHAR(25) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS tgl_lahir_suami_atau_istri DATE NULL;
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS tgl_pernikahan_suami_atau_istri DATE NULL;
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS hobi VARCHAR(75) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS jumlah_tanggungan INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS janji_pisah_harta CHAR(1) NOT NULL DEFAULT '';
-- Read by the change dialog's query; the corporate requests write them.
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS no_akte_perubahan_terakhir VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS tgl_akte_perubahan_terakhir DATE NULL;
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS group_debitur VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS tgl_pemeringkat DATE NULL;
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS slik_kode_gelar VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS slik_kode_pekerjaan VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS slik_kode_hub_ljk VARCHAR(4) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS slik_kode_gol_debitur VARCHAR(4) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS slik_kode_negara VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS slik_tempat_bekerja VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS slik_kode_bidang_usaha VARCHAR(6) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS slik_melanggar_bmpk CHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS slik_melampaui_bmpk CHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS rating_debitur VARCHAR(6) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS lembaga_rating VARCHAR(2) NOT NULL DEFAULT '';
-- At most one open request per customer: the open request's customer id,
-- NULL once verified (NULLs do not collide), under a unique key. Two makers
-- creating at the same instant cannot both succeed.
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS open_nasabah_id VARCHAR(30)
  AS (IF(verifikasi = 0, nasabah_id, NULL)) PERSISTENT;
CREATE UNIQUE INDEX IF NOT EXISTS ux_request ON ${DbName}.nasabah_update (update_id, nasabah_id);
CREATE UNIQUE INDEX IF NOT EXISTS ux_open ON ${DbName}.nasabah_update (open_nasabah_id);
CREATE INDEX IF NOT EXISTS ix_nasabah ON ${DbName}.nasabah_update (nasabah_id);

-- The request's four address blocks, as nasabah_alamat holds them.
CREATE TABLE IF NOT EXISTS ${DbName}.nasabah_update_alamat (
  update_id BIGINT NOT NULL,
  nasabah_id VARCHAR(30) NOT NULL,
  tgl_update DATETIME NULL,
  user_id INT NULL,
  ktp_alamat VARCHAR(300) NOT NULL DEFAULT '', ktp_rt VARCHAR(5) NOT NULL DEFAULT '', ktp_rw VARCHAR(5) NOT NULL DEFAULT '',
  ktp_id_kelurahan VARCHAR(20) NOT NULL DEFAULT '', ktp_desa VARCHAR(150) NOT NULL DEFAULT '',
  ktp_id_kecamatan VARCHAR(20) NOT NULL DEFAULT '', ktp_kecamatan VARCHAR(150) NOT NULL DEFAULT '',
  ktp_id_kabupaten VARCHAR(20) NOT NULL DEFAULT '', ktp_nama_kabupaten VARCHAR(150) NOT NULL DEFAULT '',
  ktp_kota_kab VARCHAR(20) NOT NULL DEFAULT '', ktp_id_provinsi VARCHAR(20) NOT NULL DEFAULT '',
  ktp_nama_provinsi VARCHAR(150) NOT NULL DEFAULT '', ktp_propinsi VARCHAR(20) NOT NULL DEFAULT '',
  ktp_telpon VARCHAR(50) NOT NULL DEFAULT '', ktp_hp VARCHAR(50) NOT NULL DEFAULT '', ktp_fax VARCHAR(50) NOT NULL DEFAULT '',
  ktp_kodepos VARCHAR(10) NOT NULL DEFAULT '',
  surat_alamat VARCHAR(300) NOT NULL DEFAULT '', surat_rt VARCHAR(5) NOT NULL DEFAULT '', surat_rw VARCHAR(5) NOT NULL DEFAULT '',
  surat_id_kelurahan VARCHAR(20) NOT NULL DEFAULT '', surat_desa VARCHAR(150) NOT NULL DEFAULT '',
  surat_id_kecamatan VARCHAR(20) NOT NULL DEFAULT '', surat_kecamatan VARCHAR(150) NOT NULL DEFAULT '',
  surat_id_kabupaten VARCHAR(20) NOT NULL DEFAULT '', surat_nama_kabupaten VARCHAR(150) NOT NULL DEFAULT '',
  surat_kota_kab VARCHAR(20) NOT NULL DEFAULT '', surat_id_provinsi VARCHAR(20) NOT NULL DEFAULT '',
  surat_nama_provinsi VARCHAR(150) NOT NULL DEFAULT '', surat_propinsi VARCHAR(20) NOT NULL DEFAULT '',
  surat_telpon VARCHAR(50) NOT NULL DEFAULT '', surat_hp VARCHAR(50) NOT NULL DEFAULT '', surat_fax VARCHAR(50) NOT NULL DEFAULT '',
  surat_kodepos VARCHAR(10) NOT NULL DEFAULT '',
  kerja_alamat VARCHAR(300) NOT NULL DEFAULT '', kerja_rt VARCHAR(5) NOT NULL DEFAULT '', kerja_rw VARCHAR(5) NOT NULL DEFAULT '',
  kerja_id_kelurahan VARCHAR(20) NOT NULL DEFAULT '', kerja_desa VARCHAR(150) NOT NULL DEFAULT '',
  kerja_id_kecamatan VARCHAR(20) NOT NULL DEFAULT '', kerja_kecamatan VARCHAR(150) NOT NULL DEFAULT '',
  kerja_id_kabupaten VARCHAR(20) NOT NULL DEFAULT '', kerja_nama_kabupaten VARCHAR(150) NOT NULL DEFAULT '',
  kerja_kota_kab VARCHAR(20) NOT NULL DEFAULT '', kerja_id_provinsi VARCHAR(20) NOT NULL DEFAULT '',
  kerja_nama_provinsi VARCHAR(150) NOT NULL DEFAULT '', kerja_propinsi VARCHAR(20) NOT NULL DEFAULT '',
  kerja_telpon VARCHAR(50) NOT NULL DEFAULT '', kerja_hp VARCHAR(50) NOT NULL DEFAULT '', kerja_fax VARCHAR(50) NOT NULL DEFAULT '',
  kerja_kodepos VARCHAR(10) NOT NULL DEFAULT '',
  lain_alamat VARCHAR(300) NOT NULL DEFAULT '', lain_rt VARCHAR(5) NOT NULL DEFAULT '', lain_rw VARCHAR(5) NOT NULL DEFAULT '',
  lain_desa VARCHAR(150) NOT NULL DEFAULT '', lain_kecamatan VARCHAR(150) NOT NULL DEFAULT '',
  lain_kota_kab VARCHAR(150) NOT NULL DEFAULT '', lain_propinsi VARCHAR(150) NOT NULL DEFAULT '',
  lain_telpon VARCHAR(50) NOT NULL DEFAULT '', lain_hp VARCHAR(50) NOT NULL DEFAULT '', lain_fax VARCHAR(50) NOT NULL DEFAULT '',
  lain_kode_pos VARCHAR(10) NOT NULL DEFAULT '',
  UNIQUE KEY ux_request (update_id, nasabah_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The request's children and heirs, replaced as a whole by a save. A birth
-- date that was not given is NULL.
CREATE TABLE IF NOT EXISTS ${DbName}.nasabah_update_anak (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  update_id BIGINT NOT NULL,
  anak_id INT NULL,
  nasabah_id VARCHAR(30) NOT NULL,
  nama_anak VARCHAR(100) NULL,
  tgl_lahir_anak DATE NULL,
  tgl_update DATETIME NULL,
  user_id INT NULL,
  KEY ix_request (update_id, nasabah_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.nasabah_update_waris (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  update_id BIGINT NOT NULL,
  waris_id INT NULL,
  nasabah_id VARCHAR(30) NOT NULL,
  waris_nama VARCHAR(40) NULL,
  waris_sex CHAR(1) NULL,
  waris_tgl_lahir DATE NULL,
  waris_hub VARCHAR(20) NULL,
  waris_alamat VARCHAR(100) NULL,
  tgl_update DATETIME NULL,
  user_id INT NULL,
  KEY ix_request (update_id, nasabah_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The request's pictures, JPEG; at most one row per request.
CREATE TABLE IF NOT EXISTS ${DbName}.nasabah_update_image (
  update_id BIGINT NOT NULL PRIMARY KEY,
  nasabah_id VARCHAR(30) NOT NULL,
  scan_ktp MEDIUMBLOB NULL,
  scan_tanda_tangan MEDIUMBLOB NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- A corporate request: its company columns on the request row, its
-- officers and owners, its financial statement and its regulator segment
-- (slik_update_debitur_badan_usaha, one row per request, keyed by the
-- request's number).
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS npwp VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS status_gelar VARCHAR(4) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS tempat_badan_usaha VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS no_akte_awal VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS tgl_akte_awal DATE NULL;
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS langgar_bmpk CHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS lampaui_bmpk CHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS go_public CHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS nama_perusahaan VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS alamat_perusahaan VARCHAR(300) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS telpon_perusahaan VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS fax_perusahaan VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS penjamin_nama VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS penjamin_telpon VARCHAR(15) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.nasabah_update ADD COLUMN IF NOT EXISTS negara_domisili VARCHAR(3) NOT NULL DEFAULT '';

CREATE TABLE IF NOT EXISTS ${DbName}.nasabah_update_pengurus_pemilik (
  update_id BIGINT NOT NULL,
  nomor_identitas VARCHAR(16) NOT NULL DEFAULT '',
  nasabah_id VARCHAR(30) NOT NULL,
  jenis_identitas VARCHAR(1) NOT NULL DEFAULT '',
  npwp VARCHAR(30) NOT NULL DEFAULT '',
  nama_pengurus VARCHAR(150) NOT NULL DEFAULT '',
  jenis_kelamin VARCHAR(1) NOT NULL DEFAULT '',
  alamat VARCHAR(300) NOT NULL DEFAULT '',
  rt VARCHAR(3) NOT NULL DEFAULT '',
  rw VARCHAR(3) NOT NULL DEFAULT '',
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
  kode_sandi_jabatan VARCHAR(2) NOT NULL DEFAULT '',
  pangsa_kepemilikan VARCHAR(6) NOT NULL DEFAULT '',
  status_pengurus VARCHAR(8) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  telpon VARCHAR(50) NOT NULL DEFAULT '',
  hp VARCHAR(50) NOT NULL DEFAULT '',
  email VARCHAR(50) NOT NULL DEFAULT '',
  kode_pos VARCHAR(5) NOT NULL DEFAULT '',
  tgl_update DATETIME NULL,
  user_id INT NULL,
  UNIQUE KEY ux_officer (update_id, nasabah_id, nomor_identitas)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The figures as nasabah_laporan_keuangan holds them, under the request.
CREATE TABLE IF NOT EXISTS ${DbName}.nasabah_update_laporan_keuangan (
  update_id BIGINT NOT NULL,
  nasabah_id VARCHAR(30) NOT NULL,
  posisi_laporan_keuangan_tahunan CHAR(6) NOT NULL DEFAULT '',
  aset DECIMAL(20,2) NOT NULL DEFAULT 0, aset_lancar DECIMAL(20,2) NOT NULL DEFAULT 0,
  kas_dan_setara_kas DECIMAL(20,2) NOT NULL DEFAULT 0, piutang_usaha_lancar DECIMAL(20,2) NOT NULL DEFAULT 0,
  investasi_lainnya_lancar DECIMAL(20,2) NOT NULL DEFAULT 0, aset_lancar_lainya DECIMAL(20,2) NOT NULL DEFAULT 0,
  aset_tidak_lancar DECIMAL(20,2) NOT NULL DEFAULT 0, piutang_usaha_tidak_lancar DECIMAL(20,2) NOT NULL DEFAULT 0,
  investasi_lainnya_tidak_lancar DECIMAL(20,2) NOT NULL DEFAULT 0, aset_tidak_lancar_lainnya DECIMAL(20,2) NOT NULL DEFAULT 0,
  liabilitas DECIMAL(20,2) NOT NULL DEFAULT 0, liabilitas_jangka_pendek DECIMAL(20,2) NOT NULL DEFAULT 0,
  pinjaman_jangka_pendek DECIMAL(20,2) NOT NULL DEFAULT 0, utang_usaha_jangka_pendek DECIMAL(20,2) NOT NULL DEFAULT 0,
  liabilitas_jangka_pendek_lainnya DECIMAL(20,2) NOT NULL DEFAULT 0, liabilitas_jangka_panjang DECIMAL(20,2) NOT NULL DEFAULT 0,
  pinjaman_jangka_panjang DECIMAL(20,2) NOT NULL DEFAULT 0, utang_usaha_jangka_panjang DECIMAL(20,2) NOT NULL DEFAULT 0,
  liabilitas_jangka_panjang_lainnya DECIMAL(20,2) NOT NULL DEFAULT 0, ekuitas DECIMAL(20,2) NOT NULL DEFAULT 0,
  pendapatan_usaha DECIMAL(20,2) NOT NULL DEFAULT 0, beban_pokok_pendapatan DECIMAL(20,2) NOT NULL DEFAULT 0,
  laba_rugi_bruto DECIMAL(20,2) NOT NULL DEFAULT 0, pendapatan_lain_lain DECIMAL(20,2) NOT NULL DEFAULT 0,
  beban_lain_lain DECIMAL(20,2) NOT NULL DEFAULT 0, laba_rugi_sebelum_pajak DECIMAL(20,2) NOT NULL DEFAULT 0,
  laba_rugi_periode_berjalan DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  tgl_update DATETIME NULL,
  user_id INT NULL,
  UNIQUE KEY ux_request (update_id, nasabah_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- A photo request's pictures are marked when a checker applied them.
ALTER TABLE ${DbName}.nasabah_update_image ADD COLUMN IF NOT EXISTS verifikasi CHAR(1) NOT NULL DEFAULT '0';
