-- Regulatory reporting and AML screening: the watch lists that customer
-- screening reads, and the tables of the credit information system (SLIK)
-- that the regulator's reporting application reads: one table per segment
-- and the regulator's code tables that constrain their coded columns.

-- ------------------------------------------------------------ watch lists
-- Kinds ("jenis") and their tables:
--   "DTTOT INDIVIDU", "PROLIFERASI INDIVIDU"   dttot_individu
--   "DTTOT ENTITAS", "PROLIFERASI ENTITAS"     dttot_entitas
--   "AML NEWSLETTER"                           dttot_aml_newsletter
--   "JUDI ONLINE"                              dttot_judi_online
--   "PEP"                                      daftar_pep
-- Individuals and organisations draw their ids separately, so the same id
-- can name one of each: an alias row names its owner by kind and id. The
-- screening reads dttot_individu and dttot_judi_online (created with the
-- customer tables); only the columns the lists carry beyond that are added
-- here.

ALTER TABLE ${DbName}.dttot_individu ADD COLUMN IF NOT EXISTS gelar VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dttot_individu ADD COLUMN IF NOT EXISTS pekerjaan VARCHAR(200) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dttot_individu ADD COLUMN IF NOT EXISTS tempat_lahir VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dttot_individu ADD COLUMN IF NOT EXISTS tanggal_lahir DATE NULL DEFAULT NULL;
ALTER TABLE ${DbName}.dttot_individu ADD COLUMN IF NOT EXISTS kewarganegaraan VARCHAR(200) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dttot_individu ADD COLUMN IF NOT EXISTS nomor_paspor VARCHAR(200) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dttot_individu ADD COLUMN IF NOT EXISTS nomor_identitas VARCHAR(200) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dttot_individu ADD COLUMN IF NOT EXISTS alamat LONGTEXT NULL;
ALTER TABLE ${DbName}.dttot_individu ADD COLUMN IF NOT EXISTS informasi_lain LONGTEXT NULL;
ALTER TABLE ${DbName}.dttot_individu ADD COLUMN IF NOT EXISTS user_id INT NULL DEFAULT NULL;
ALTER TABLE ${DbName}.dttot_individu ADD COLUMN IF NOT EXISTS create_date DATETIME NULL DEFAULT NULL;
CREATE INDEX IF NOT EXISTS ix_jenis ON ${DbName}.dttot_individu (jenis);

CREATE TABLE IF NOT EXISTS ${DbName}.dttot_entitas (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  referensi VARCHAR(20) NOT NULL DEFAULT '',
  nama VARCHAR(250) NOT NULL DEFAULT '',
  kewarganegaraan VARCHAR(25) NOT NULL DEFAULT '',
  informasi_lain LONGTEXT NULL,
  jenis VARCHAR(20) NOT NULL DEFAULT '',
  user_id INT NULL DEFAULT NULL,
  create_date DATETIME NULL DEFAULT NULL,
  KEY ix_jenis (jenis),
  KEY ix_nama (nama)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE ${DbName}.dttot_alias ADD COLUMN IF NOT EXISTS jenis VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dttot_alias ADD COLUMN IF NOT EXISTS user_id INT NULL DEFAULT NULL;
ALTER TABLE ${DbName}.dttot_alias ADD COLUMN IF NOT EXISTS create_date DATETIME NULL DEFAULT NULL;
ALTER TABLE ${DbName}.dttot_alias ADD COLUMN IF NOT EXISTS last_update TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP
  ON UPDATE CURRENT_TIMESTAMP;
-- An owner's aliases are read and replaced by kind and id together.
CREATE INDEX IF NOT EXISTS ix_pemilik ON ${DbName}.dttot_alias (jenis, master_id);

CREATE TABLE IF NOT EXISTS ${DbName}.dttot_alamat (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  master_id INT NOT NULL,
  alamat VARCHAR(250) NOT NULL DEFAULT '',
  user_id INT NULL DEFAULT NULL,
  create_date DATETIME NULL DEFAULT NULL,
  last_update TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP,
  KEY ix_master (master_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.dttot_aml_newsletter (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  sumber VARCHAR(128) NOT NULL DEFAULT '',
  jenis VARCHAR(20) NOT NULL DEFAULT 'AML NEWSLETTER',
  hari VARCHAR(10) NOT NULL DEFAULT '',
  tanggal DATE NULL DEFAULT NULL,
  nama_dalam_berita VARCHAR(255) NOT NULL DEFAULT '',
  jabatan_dalam_berita VARCHAR(255) NOT NULL DEFAULT '',
  alamat_dalam_berita VARCHAR(512) NOT NULL DEFAULT '',
  dugaan_tp_berdasarkan_data_ppatk VARCHAR(255) NOT NULL DEFAULT '',
  dugaan_tp_berdasarkan_uu8th2010 VARCHAR(255) NOT NULL DEFAULT '',
  keterangan_dalam_berita LONGTEXT NULL,
  user_id INT NULL DEFAULT NULL,
  create_date DATE NULL DEFAULT NULL,
  last_update TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP,
  KEY ix_tanggal (tanggal)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The account name may be missing; a missing name never matches a
-- customer. The import writes no kind, so every row is "JUDI ONLINE".
ALTER TABLE ${DbName}.dttot_judi_online MODIFY COLUMN atas_nama_rekening VARCHAR(250) NULL DEFAULT NULL;
ALTER TABLE ${DbName}.dttot_judi_online ADD COLUMN IF NOT EXISTS nama_bank VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dttot_judi_online ADD COLUMN IF NOT EXISTS nomor_rekening VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dttot_judi_online ADD COLUMN IF NOT EXISTS jenis VARCHAR(20) NOT NULL DEFAULT 'JUDI ONLINE';

CREATE TABLE IF NOT EXISTS ${DbName}.daftar_pep (
  pep_id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  nama VARCHAR(100) NOT NULL DEFAULT '',
  tempat_lahir VARCHAR(50) NOT NULL DEFAULT '',
  tgl_lahir DATE NULL DEFAULT NULL,
  usia VARCHAR(3) NOT NULL DEFAULT '',
  agama VARCHAR(11) NOT NULL DEFAULT '',
  alamat VARCHAR(256) NOT NULL DEFAULT '',
  email VARCHAR(128) NOT NULL DEFAULT '',
  no_anggota VARCHAR(64) NOT NULL DEFAULT '',
  jabtan VARCHAR(64) NOT NULL DEFAULT '',
  komisi VARCHAR(64) NOT NULL DEFAULT '',
  fraksi VARCHAR(256) NOT NULL DEFAULT '',
  dapil VARCHAR(256) NOT NULL DEFAULT '',
  periode_awal YEAR NULL DEFAULT NULL,
  periode_akhir YEAR NULL DEFAULT NULL,
  wilayah_anggota VARCHAR(128) NOT NULL DEFAULT '',
  status INT NOT NULL DEFAULT 0,
  user_id INT NULL DEFAULT NULL,
  created_at DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  updated_at DATETIME NULL DEFAULT NULL,
  KEY ix_nama (nama)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- ------------------------------------------------------------ SLIK
-- Amounts are DECIMAL like every amount of the system; codes are text and
-- are checked against their slik_ref_ table by the screens that enter them.

-- F01, one row per loan account.
CREATE TABLE IF NOT EXISTS ${DbName}.slik_kredit (
  flag_detail CHAR(1) NOT NULL DEFAULT 'D',
  no_rekening VARCHAR(25) NOT NULL,
  cif VARCHAR(20) NOT NULL DEFAULT '',
  kode_sifat_kredit CHAR(1) NOT NULL DEFAULT '',
  kode_jenis_kredit VARCHAR(4) NOT NULL DEFAULT '',
  kode_skim CHAR(2) NOT NULL DEFAULT '',
  no_akad_awal VARCHAR(50) NOT NULL DEFAULT '',
  tanggal_akad_awal DATE NULL DEFAULT NULL,
  no_akad_akhir VARCHAR(50) NOT NULL DEFAULT '',
  tanggal_akad_akhir DATE NULL DEFAULT NULL,
  baru_perpanjangan SMALLINT NOT NULL DEFAULT 0,
  tanggal_awal_kredit DATE NULL DEFAULT NULL,
  tanggal_mulai DATE NULL DEFAULT NULL,
  tanggal_jatuh_tempo DATE NULL DEFAULT NULL,
  kode_kategori_debitur CHAR(2) NOT NULL DEFAULT '',
  kode_jenis_penggunaan CHAR(1) NOT NULL DEFAULT '',
  kode_orientasi_penggunaan CHAR(1) NOT NULL DEFAULT '',
  kode_sektor_ekonomi VARCHAR(6) NOT NULL DEFAULT '',
  kode_kab_kota CHAR(4) NOT NULL DEFAULT '',
  nilai_proyek DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_valuta CHAR(3) NOT NULL DEFAULT 'IDR',
  prosentase_suku_bunga DECIMAL(14,7) NOT NULL DEFAULT 0,
  jenis_suku_bunga CHAR(1) NOT NULL DEFAULT '',
  kredit_program_pemerintah CHAR(3) NOT NULL DEFAULT '',
  takeover_dari VARCHAR(6) NOT NULL DEFAULT '',
  sumber_dana VARCHAR(6) NOT NULL DEFAULT '',
  plafon_awal DECIMAL(20,2) NOT NULL DEFAULT 0,
  plafon DECIMAL(20,2) NOT NULL DEFAULT 0,
  realisasi_atau_pencairan_bulan_berjalan DECIMAL(20,2) NOT NULL DEFAULT 0,
  denda DECIMAL(20,2) NOT NULL DEFAULT 0,
  baki_debet DECIMAL(20,2) NOT NULL DEFAULT 0,
  nilai_dalam_mata_uang_asal DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_kolektibilitas CHAR(1) NOT NULL DEFAULT '1',
  tanggal_macet DATE NULL DEFAULT NULL,
  kode_sebab_macet CHAR(2) NULL DEFAULT NULL,
  tunggakan_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  tunggakan_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  jumlah_hari_tunggakan INT NOT NULL DEFAULT 0,
  frekuensi_tunggakan INT NOT NULL DEFAULT 0,
  frekuensi_restrukturisasi INT NOT NULL DEFAULT 0,
  tanggal_restrukturisasi_awal DATE NULL DEFAULT NULL,
  tanggal_restrukturisasi_akhir DATE NULL DEFAULT NULL,
  kode_cara_restrukturisasi_awal CHAR(2) NULL DEFAULT NULL,
  kode_kondisi CHAR(2) NOT NULL DEFAULT '00',
  tanggal_kondisi DATE NULL DEFAULT NULL,
  keterangan VARCHAR(300) NOT NULL DEFAULT '',
  kode_kantor_cabang CHAR(3) NOT NULL DEFAULT '',
  operasi_data CHAR(1) NOT NULL DEFAULT 'C',
  UNIQUE KEY ux_rekening (no_rekening),
  KEY ix_cif (cif)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- A01, one row per collateral of a loan.
CREATE TABLE IF NOT EXISTS ${DbName}.slik_agunan (
  flag_detail CHAR(1) NOT NULL DEFAULT 'D',
  kode_register_agunan VARCHAR(20) NOT NULL,
  no_rekening VARCHAR(25) NOT NULL,
  cif VARCHAR(20) NOT NULL DEFAULT '',
  kode_jenis_segment_fasilitas CHAR(3) NOT NULL DEFAULT 'F01',
  kode_status_agunan CHAR(1) NOT NULL DEFAULT '1',
  kode_jenis_agunan VARCHAR(10) NOT NULL DEFAULT '',
  peringkat_agunan VARCHAR(6) NOT NULL DEFAULT '',
  kode_lembaga_pemeringkat CHAR(2) NOT NULL DEFAULT '',
  kode_jenis_pengikatan CHAR(3) NOT NULL DEFAULT '',
  tanggal_pengikatan DATE NULL DEFAULT NULL,
  nama_pemilik_agunan LONGTEXT NULL,
  bukti_kepemilikan VARCHAR(150) NOT NULL DEFAULT '',
  alamat_agunan VARCHAR(300) NOT NULL DEFAULT '',
  kode_kab_kota CHAR(4) NOT NULL DEFAULT '',
  nilai_agunan DECIMAL(20,2) NOT NULL DEFAULT 0,
  nilai_agunan_menurut_ljk DECIMAL(20,2) NOT NULL DEFAULT 0,
  tanggal_penilaian_ljk DATE NULL DEFAULT NULL,
  nilai_agunan_penilai_independen DECIMAL(20,2) NOT NULL DEFAULT 0,
  nama_penilai_independen VARCHAR(150) NOT NULL DEFAULT '',
  tanggal_penilaian_independen DATE NULL DEFAULT NULL,
  status_paripasu CHAR(1) NOT NULL DEFAULT 'T',
  prosentase_paripasu DECIMAL(9,4) NOT NULL DEFAULT 0,
  status_kredit_join CHAR(1) NOT NULL DEFAULT 'T',
  diasuransikan CHAR(1) NOT NULL DEFAULT 'T',
  keterangan VARCHAR(300) NOT NULL DEFAULT '',
  kode_kantor_cabang CHAR(3) NOT NULL DEFAULT '',
  operasi_data CHAR(1) NOT NULL DEFAULT 'C',
  UNIQUE KEY ux_agunan (kode_register_agunan, no_rekening, cif),
  KEY ix_rekening (no_rekening)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- D01, one row per individual customer.
CREATE TABLE IF NOT EXISTS ${DbName}.slik_debitur_individu (
  flag_detail CHAR(1) NOT NULL DEFAULT 'D',
  cif VARCHAR(20) NOT NULL,
  jenis_identitas CHAR(1) NOT NULL DEFAULT '',
  nik_passport VARCHAR(25) NOT NULL DEFAULT '',
  nama VARCHAR(150) NOT NULL DEFAULT '',
  nama_lengkap VARCHAR(150) NOT NULL DEFAULT '',
  kode_status_gelar VARCHAR(4) NOT NULL DEFAULT '',
  jenis_kelamin CHAR(1) NOT NULL DEFAULT '',
  tempat_lahir VARCHAR(100) NOT NULL DEFAULT '',
  tanggal_lahir DATE NULL DEFAULT NULL,
  npwp VARCHAR(30) NOT NULL DEFAULT '',
  alamat VARCHAR(300) NOT NULL DEFAULT '',
  kelurahan VARCHAR(50) NOT NULL DEFAULT '',
  kecamatan VARCHAR(50) NOT NULL DEFAULT '',
  kode_kab_kota VARCHAR(20) NOT NULL DEFAULT '',
  kode_pos VARCHAR(10) NOT NULL DEFAULT '',
  telepon VARCHAR(15) NOT NULL DEFAULT '',
  no_hp VARCHAR(15) NOT NULL DEFAULT '',
  alamat_email VARCHAR(150) NOT NULL DEFAULT '',
  kode_negara CHAR(2) NOT NULL DEFAULT 'ID',
  kode_pekerjaan VARCHAR(3) NOT NULL DEFAULT '',
  tempat_bekerja VARCHAR(50) NOT NULL DEFAULT '',
  kode_bidang_usaha VARCHAR(6) NOT NULL DEFAULT '',
  alamat_perkerjaan VARCHAR(300) NOT NULL DEFAULT '',
  penghasilan_kotor DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_sumber_penghasilan VARCHAR(3) NOT NULL DEFAULT '',
  jumlah_tanggungan INT NOT NULL DEFAULT 0,
  kode_hub_ljk VARCHAR(4) NOT NULL DEFAULT '',
  kode_golongan_debitur VARCHAR(4) NOT NULL DEFAULT '',
  status_perkawinan CHAR(1) NOT NULL DEFAULT '',
  nik_passport_pasangan VARCHAR(25) NOT NULL DEFAULT '',
  nama_pasangan VARCHAR(150) NOT NULL DEFAULT '',
  tanggal_lahir_pasangan DATE NULL DEFAULT NULL,
  perjanjian_pisah_harta CHAR(1) NOT NULL DEFAULT 'T',
  melanggar_bmpk CHAR(1) NOT NULL DEFAULT 'T',
  melampaui_bmpk CHAR(1) NOT NULL DEFAULT 'T',
  nama_gadis_ibu_kandung VARCHAR(100) NOT NULL DEFAULT '',
  kode_kantor_cabang CHAR(3) NOT NULL DEFAULT '',
  operasi_data CHAR(1) NOT NULL DEFAULT 'C',
  UNIQUE KEY ux_cif (cif)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- D02, one row per business customer, and the change-request copy that the
-- corporate change requests stage until a checker applies it.
CREATE TABLE IF NOT EXISTS ${DbName}.slik_debitur_badan_usaha (
  flag_detail CHAR(1) NOT NULL DEFAULT 'D',
  cif VARCHAR(20) NOT NULL,
  no_identitas_badan_usaha VARCHAR(30) NOT NULL DEFAULT '',
  nama_badan_usaha VARCHAR(150) NOT NULL DEFAULT '',
  kode_jenis_badan_usaha VARCHAR(4) NOT NULL DEFAULT '',
  tempat_pendirian VARCHAR(100) NOT NULL DEFAULT '',
  no_akte_pendirian VARCHAR(50) NOT NULL DEFAULT '',
  tanggal_akte_pendirian DATE NULL DEFAULT NULL,
  no_akte_perubahan_terakhir VARCHAR(50) NOT NULL DEFAULT '',
  tanggal_akte_perubahan_terakhir DATE NULL DEFAULT NULL,
  telepon VARCHAR(15) NOT NULL DEFAULT '',
  telp_seluler VARCHAR(15) NOT NULL DEFAULT '',
  alamat_email VARCHAR(150) NOT NULL DEFAULT '',
  alamat VARCHAR(300) NOT NULL DEFAULT '',
  kelurahan VARCHAR(50) NOT NULL DEFAULT '',
  kecamatan VARCHAR(50) NOT NULL DEFAULT '',
  kode_sandi_dati2 CHAR(4) NOT NULL DEFAULT '',
  kode_pos VARCHAR(10) NOT NULL DEFAULT '',
  kode_negara_domisili CHAR(2) NOT NULL DEFAULT 'ID',
  kode_bidang_usaha VARCHAR(6) NOT NULL DEFAULT '',
  kode_hub_ljk VARCHAR(4) NOT NULL DEFAULT '',
  melanggar_bmpk CHAR(1) NOT NULL DEFAULT 'T',
  melampaui_bmpk CHAR(1) NOT NULL DEFAULT 'T',
  go_public CHAR(1) NOT NULL DEFAULT 'T',
  kode_golongan_debitur VARCHAR(4) NOT NULL DEFAULT '',
  peringkat_rating VARCHAR(6) NOT NULL DEFAULT '',
  lembaga_pemeringkat_rating CHAR(2) NOT NULL DEFAULT '',
  tanggal_pemeringkatan DATE NULL DEFAULT NULL,
  nama_group_debitur VARCHAR(150) NOT NULL DEFAULT '',
  kode_kantor_cabang CHAR(3) NOT NULL DEFAULT '',
  operasi_data CHAR(1) NOT NULL DEFAULT 'C',
  UNIQUE KEY ux_cif (cif)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.slik_update_debitur_badan_usaha (
  update_id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  flag_detail CHAR(1) NOT NULL DEFAULT 'D',
  cif VARCHAR(20) NOT NULL,
  no_identitas_badan_usaha VARCHAR(30) NOT NULL DEFAULT '',
  nama_badan_usaha VARCHAR(150) NOT NULL DEFAULT '',
  kode_jenis_badan_usaha VARCHAR(4) NOT NULL DEFAULT '',
  tempat_pendirian VARCHAR(100) NOT NULL DEFAULT '',
  no_akte_pendirian VARCHAR(50) NOT NULL DEFAULT '',
  tanggal_akte_pendirian DATE NULL DEFAULT NULL,
  no_akte_perubahan_terakhir VARCHAR(50) NOT NULL DEFAULT '',
  tanggal_akte_perubahan_terakhir DATE NULL DEFAULT NULL,
  telepon VARCHAR(15) NOT NULL DEFAULT '',
  telp_seluler VARCHAR(15) NOT NULL DEFAULT '',
  alamat_email VARCHAR(150) NOT NULL DEFAULT '',
  alamat VARCHAR(300) NOT NULL DEFAULT '',
  kelurahan VARCHAR(50) NOT NULL DEFAULT '',
  kecamatan VARCHAR(50) NOT NULL DEFAULT '',
  kode_sandi_dati2 CHAR(4) NOT NULL DEFAULT '',
  kode_pos VARCHAR(10) NOT NULL DEFAULT '',
  kode_negara_domisili CHAR(2) NOT NULL DEFAULT 'ID',
  kode_bidang_usaha VARCHAR(6) NOT NULL DEFAULT '',
  kode_hub_ljk VARCHAR(4) NOT NULL DEFAULT '',
  melanggar_bmpk CHAR(1) NOT NULL DEFAULT 'T',
  melampaui_bmpk CHAR(1) NOT NULL DEFAULT 'T',
  go_public CHAR(1) NOT NULL DEFAULT 'T',
  kode_golongan_debitur VARCHAR(4) NOT NULL DEFAULT '',
  peringkat_rating VARCHAR(6) NOT NULL DEFAULT '',
  lembaga_pemeringkat_rating CHAR(2) NOT NULL DEFAULT '',
  tanggal_pemeringkatan DATE NULL DEFAULT NULL,
  nama_group_debitur VARCHAR(150) NOT NULL DEFAULT '',
  kode_kantor_cabang CHAR(3) NOT NULL DEFAULT '',
  operasi_data CHAR(1) NOT NULL DEFAULT 'C',
  tgl_update DATETIME NULL DEFAULT NULL,
  user_id INT NULL DEFAULT NULL,
  KEY ix_cif (cif)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- P01, guarantors of a loan. A share of 0 is stored as NULL ("none given").
CREATE TABLE IF NOT EXISTS ${DbName}.slik_penjamin (
  flag_detail CHAR(1) NOT NULL DEFAULT 'D',
  no_identitas_penjamin VARCHAR(30) NOT NULL,
  no_rekening VARCHAR(25) NOT NULL,
  cif VARCHAR(20) NOT NULL DEFAULT '',
  kode_jenis_segment_fasilitas CHAR(3) NOT NULL DEFAULT 'F01',
  jenis_identitas CHAR(1) NOT NULL DEFAULT '',
  nama_sesuai_identitas VARCHAR(150) NOT NULL DEFAULT '',
  nama_lengkap VARCHAR(150) NOT NULL DEFAULT '',
  kode_golongan_penjamin VARCHAR(4) NOT NULL DEFAULT '',
  alamat_penjamin VARCHAR(300) NOT NULL DEFAULT '',
  prosentase_penjamin DECIMAL(9,4) NULL DEFAULT NULL,
  keterangan VARCHAR(300) NOT NULL DEFAULT '',
  kode_kantor_cabang CHAR(3) NOT NULL DEFAULT '',
  operasi_data CHAR(1) NOT NULL DEFAULT 'C',
  UNIQUE KEY ux_penjamin (no_identitas_penjamin, no_rekening, cif),
  KEY ix_rekening (no_rekening)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- M01 and K01, the managers and owners and the latest annual financial
-- statement of a business customer, are the customer tables
-- nasabah_pengurus_pemilik and nasabah_laporan_keuangan (one statement per
-- customer); the statement's period ("yyyymm") is kept with it.
ALTER TABLE ${DbName}.nasabah_laporan_keuangan ADD COLUMN IF NOT EXISTS posisi_laporan_keuangan_tahunan CHAR(6) NOT NULL DEFAULT ''
  AFTER nasabah_id;

-- S01 is filled outside the program and only listed here, whole, by
-- account; the columns beyond the account are the filler's.
CREATE TABLE IF NOT EXISTS ${DbName}.slik_summary_fasilitas (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  flag_detail CHAR(1) NOT NULL DEFAULT 'D',
  no_rekening VARCHAR(25) NOT NULL DEFAULT '',
  cif VARCHAR(20) NOT NULL DEFAULT '',
  kode_jenis_segment_fasilitas CHAR(3) NOT NULL DEFAULT 'F01',
  kode_kolektibilitas CHAR(1) NOT NULL DEFAULT '',
  baki_debet DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_kantor_cabang CHAR(3) NOT NULL DEFAULT '',
  KEY ix_rekening (no_rekening)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The regulator's code tables: display order, code, text and whether the
-- code may still be chosen. Loaded from the regulator's lists outside the
-- program and only read by it. The six that the customer entry reads were
-- created with the customer tables; they get the active flag here.
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_dati (
  nomor INT NOT NULL DEFAULT 0, kode VARCHAR(10) NOT NULL PRIMARY KEY, nama VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_provinsi LIKE ${DbName}.slik_ref_dati;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_lembaga_pemeringkat LIKE ${DbName}.slik_ref_dati;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_kode_grup_usaha_debitur LIKE ${DbName}.slik_ref_dati;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_jenis_usaha LIKE ${DbName}.slik_ref_dati;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_kode_jabatan LIKE ${DbName}.slik_ref_dati;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_jenis_identitas LIKE ${DbName}.slik_ref_dati;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_sifat_kredit LIKE ${DbName}.slik_ref_dati;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_jenis_kredit LIKE ${DbName}.slik_ref_dati;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_kode_skim LIKE ${DbName}.slik_ref_dati;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_kategori_debitur LIKE ${DbName}.slik_ref_dati;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_jenis_penggunaan LIKE ${DbName}.slik_ref_dati;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_kode_orientasi LIKE ${DbName}.slik_ref_dati;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_jenis_suku_bunga LIKE ${DbName}.slik_ref_dati;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_kredit_pemeritah LIKE ${DbName}.slik_ref_dati;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_kode_ljk LIKE ${DbName}.slik_ref_dati;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_kode_sebab_macet LIKE ${DbName}.slik_ref_dati;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_kode_cara_restrukturisasi LIKE ${DbName}.slik_ref_dati;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_kode_kondisi LIKE ${DbName}.slik_ref_dati;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_jenis_agunan LIKE ${DbName}.slik_ref_dati;
CREATE TABLE IF NOT EXISTS ${DbName}.slik_ref_jenis_pengikatan LIKE ${DbName}.slik_ref_dati;
ALTER TABLE ${DbName}.slik_ref_negara ADD COLUMN IF NOT EXISTS flg_aktif TINYINT NOT NULL DEFAULT 1;
ALTER TABLE ${DbName}.slik_ref_gelar ADD COLUMN IF NOT EXISTS flg_aktif TINYINT NOT NULL DEFAULT 1;
ALTER TABLE ${DbName}.slik_ref_gol_debitur ADD COLUMN IF NOT EXISTS flg_aktif TINYINT NOT NULL DEFAULT 1;
ALTER TABLE ${DbName}.slik_ref_hubungan_ljk ADD COLUMN IF NOT EXISTS flg_aktif TINYINT NOT NULL DEFAULT 1;
ALTER TABLE ${DbName}.slik_ref_pekerjaan ADD COLUMN IF NOT EXISTS flg_aktif TINYINT NOT NULL DEFAULT 1;
ALTER TABLE ${DbName}.slik_ref_sektor_ekonomi ADD COLUMN IF NOT EXISTS flg_aktif TINYINT NOT NULL DEFAULT 1;

-- The SLIK columns of the customer record that the segments read and the
-- SLIK screens write, beyond those the customer entry keeps.
ALTER TABLE ${DbName}.nasabah ADD COLUMN IF NOT EXISTS slik_tempat_bekerja VARCHAR(50) NOT NULL DEFAULT '';
