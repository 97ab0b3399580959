-- Code tables of the bank (group codes, products, integration definitions,
-- kinds and makes, journal codes, menu groups) that the code-table editor
-- edits and the pickers list, and what the account and customer pickers read
-- of the customer, savings, deposit and chart-of-accounts tables. Each code
-- table has a code column (the key: a code is never stored twice), a
-- description and an active flag (1 active, 0 switched off). Tables of other
-- areas are created here only when missing, and extended only by columns
-- that are missing.

CREATE TABLE IF NOT EXISTS ${DbName}.tab_kode_group1 (
  kode_group1 VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_group1 VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.tab_kode_group2 (
  kode_group2 VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_group2 VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.tab_kode_group3 (
  kode_group3 VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_group3 VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.tab_produk (
  kode_produk VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_produk VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.tab_integrasi (
  kode_integrasi VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_integrasi VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.dep_kode_group1 (
  kode_group1 VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_group1 VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.dep_kode_group2 (
  kode_group2 VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_group2 VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.dep_kode_group3 (
  kode_group3 VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_group3 VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Funding officers: staff number, name, and how to reach them.
CREATE TABLE IF NOT EXISTS ${DbName}.dep_kode_group4 (
  nik VARCHAR(20) NOT NULL PRIMARY KEY,
  nama_fo VARCHAR(150) NOT NULL DEFAULT '',
  email VARCHAR(50) NOT NULL DEFAULT '',
  no_hp VARCHAR(50) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE ${DbName}.dep_kode_group4 ADD COLUMN IF NOT EXISTS email VARCHAR(50) NOT NULL DEFAULT '' AFTER nama_fo;
ALTER TABLE ${DbName}.dep_kode_group4 ADD COLUMN IF NOT EXISTS no_hp VARCHAR(50) NOT NULL DEFAULT '' AFTER email;

CREATE TABLE IF NOT EXISTS ${DbName}.dep_kode_group5 (
  kode_group5 VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_group5 VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.dep_kode_group6 (
  kode_group6 VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_group6 VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.dep_produk (
  kode_produk VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_produk VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.dep_integrasi (
  kode_integrasi VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_integrasi VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_group1 (
  kode_group1 VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_group1 VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_group2 (
  kode_group2 VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_group2 VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_group3 (
  kode_group3 VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_group3 VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_group4 (
  kode_group4 VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_group4 VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_group5 (
  kode_group5 VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_group5 VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_group6 (
  kode_group6 VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_group6 VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_group7 (
  kode_group7 VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_group7 VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_chanelling (
  kode_chanelling VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_chanelling VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_komunitas (
  kode_komunitas VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_group VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_so (
  nik VARCHAR(20) NOT NULL PRIMARY KEY,
  nama_so VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_asuransi (
  kode_asuransi VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_asuransi VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_notaris (
  kode_notaris VARCHAR(20) NOT NULL PRIMARY KEY,
  nama_notaris VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_beluta (
  kode_beluta VARCHAR(20) NOT NULL PRIMARY KEY,
  nama_beluta VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_type (
  kode_type_kredit VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_type_kredit VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_type_kolek (
  kode_type_kolek VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_type_kolek VARCHAR(150) NOT NULL DEFAULT '',
  flag_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_satuan_waktu (
  kode_satuan_waktu VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_satuan_waktu VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.kre_sumber_dana (
  kode_sumber_dana VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_sumber_dana VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_ikatan_hukum_agunan (
  kode_ikatan_hukum VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_ikatan_hukum VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_jenis_agunan (
  kode_jenis_agunan VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_jenis_agunan VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_marketing_ro (
  kode_ao VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_ao VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_trans (
  kode_trans VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_trans VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.kre_produk (
  kode_produk VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_produk VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.kre_integrasi (
  kode_integrasi VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_integrasi VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.inv_jenis (
  jenis_id VARCHAR(20) NOT NULL PRIMARY KEY,
  nama VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.inv_kode_group1 (
  kode_group1 VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_group1 VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.inv_kode_group2 (
  kode_group2 VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_group2 VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.inv_kode_group3 (
  kode_group3 VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_group3 VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.inv_merk (
  merk_id VARCHAR(20) NOT NULL PRIMARY KEY,
  nama VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.inv_status (
  status_id VARCHAR(20) NOT NULL PRIMARY KEY,
  nama VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.inv_type (
  type_id VARCHAR(20) NOT NULL PRIMARY KEY,
  nama VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.jaminan_jenis_kendaraan (
  kd_jenis VARCHAR(20) NOT NULL PRIMARY KEY,
  nm_jenis VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.jaminan_merk_kendaraan (
  kd_merk VARCHAR(20) NOT NULL PRIMARY KEY,
  nm_merk VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.acc_kode_cadamor (
  kode_trans VARCHAR(20) NOT NULL PRIMARY KEY,
  keterangan VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.acc_kode_jurnal (
  kode_jurnal VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_jurnal VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.aba_integrasi (
  kode_aba VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_aba VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.group_menu (
  kode_menu VARCHAR(20) NOT NULL PRIMARY KEY,
  nama_group VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.app_kode_unit (
  kode_unit VARCHAR(20) NOT NULL PRIMARY KEY,
  nama_unit VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Regions of the customer addresses: each level names its parents, so the
-- address pickers list the regencies of one province, and so on.
CREATE TABLE IF NOT EXISTS ${DbName}.app_provinsi (
  id_provinsi VARCHAR(20) NOT NULL PRIMARY KEY,
  nama_provinsi VARCHAR(150) NOT NULL DEFAULT '',
  flag_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.app_kabupaten (
  id_kabupaten VARCHAR(20) NOT NULL PRIMARY KEY,
  id_provinsi VARCHAR(20) NOT NULL DEFAULT '',
  nama_kabupaten VARCHAR(150) NOT NULL DEFAULT '',
  flag_aktif TINYINT NOT NULL DEFAULT 1,
  KEY ix_provinsi (id_provinsi)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.app_kecamatan (
  id_kecamatan VARCHAR(20) NOT NULL PRIMARY KEY,
  id_provinsi VARCHAR(20) NOT NULL DEFAULT '',
  id_kabupaten VARCHAR(20) NOT NULL DEFAULT '',
  nama_kecamatan VARCHAR(150) NOT NULL DEFAULT '',
  flag_aktif TINYINT NOT NULL DEFAULT 1,
  KEY ix_kabupaten (id_provinsi, id_kabupaten)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.app_kelurahan (
  id_kelurahan VARCHAR(20) NOT NULL PRIMARY KEY,
  id_provinsi VARCHAR(20) NOT NULL DEFAULT '',
  id_kabupaten VARCHAR(20) NOT NULL DEFAULT '',
  id_kecamatan VARCHAR(20) NOT NULL DEFAULT '',
  nama_kelurahan VARCHAR(150) NOT NULL DEFAULT '',
  flag_aktif TINYINT NOT NULL DEFAULT 1,
  KEY ix_kecamatan (id_provinsi, id_kabupaten, id_kecamatan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The regulator's codes of a province and a regency, and a village's postal
-- code: the customer addresses store them beside the region identifiers.
ALTER TABLE ${DbName}.app_provinsi ADD COLUMN IF NOT EXISTS kode_provinsi VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.app_kabupaten ADD COLUMN IF NOT EXISTS sandi_dati2 VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.app_kelurahan ADD COLUMN IF NOT EXISTS kode_pos VARCHAR(10) NOT NULL DEFAULT '';

-- Support tables listed by the support-table picker.
CREATE TABLE IF NOT EXISTS ${DbName}.sys_tabel_support (
  db VARCHAR(64) NOT NULL,
  nama_tabel VARCHAR(64) NOT NULL,
  flg_aktif TINYINT NOT NULL DEFAULT 1,
  PRIMARY KEY (db, nama_tabel)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- GL accounts reserved for the system's own postings, per module: with the
-- setting LIMIT_KODE_PERK_TRANS "YA" the GL picker refuses them.
CREATE TABLE IF NOT EXISTS ${DbName}.app_kode_perk_limit (
  modul VARCHAR(20) NOT NULL,
  kode_perk VARCHAR(30) NOT NULL,
  PRIMARY KEY (modul, kode_perk)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Offices: the active flags the office pickers filter on, and the names the
-- office pickers show.
ALTER TABLE ${DbName}.app_kode_kantor ADD COLUMN IF NOT EXISTS flg_aktif TINYINT NOT NULL DEFAULT 1;
ALTER TABLE ${DbName}.app_kode_kantor ADD COLUMN IF NOT EXISTS flg_eom TINYINT NOT NULL DEFAULT 1;
ALTER TABLE ${DbName}.app_kode_kantor ADD COLUMN IF NOT EXISTS nama_area_kerja VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.app_kode_kantor ADD COLUMN IF NOT EXISTS nama_internal VARCHAR(100) NOT NULL DEFAULT '';

-- Archive connections as the archive screens pick them.
ALTER TABLE ${DbName}.sys_koneksi_arsip ADD COLUMN IF NOT EXISTS deskripsi VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.sys_koneksi_arsip ADD COLUMN IF NOT EXISTS flg_aktif TINYINT NOT NULL DEFAULT 1;

-- Savings accounts: what the savings picker and the customer profile show.
ALTER TABLE ${DbName}.tabung ADD COLUMN IF NOT EXISTS no_alternatif VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.tabung ADD COLUMN IF NOT EXISTS kode_group1 VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.tabung ADD COLUMN IF NOT EXISTS tgl_register DATE NULL;
ALTER TABLE ${DbName}.tabung ADD COLUMN IF NOT EXISTS tgl_jt DATE NULL;
ALTER TABLE ${DbName}.tabung ADD COLUMN IF NOT EXISTS suku_bunga DECIMAL(9,4) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.tabung ADD COLUMN IF NOT EXISTS saldo_blokir DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.tabung ADD COLUMN IF NOT EXISTS adm_per_bln DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.tabung ADD COLUMN IF NOT EXISTS no_rek_jam_kredit VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.tabung ADD COLUMN IF NOT EXISTS saldo_jam_kredit DECIMAL(20,2) NOT NULL DEFAULT 0;

CREATE OR REPLACE VIEW ${DbName}.vzent_daftar_tabungan AS
SELECT t.no_rekening, IFNULL(n.nama_nasabah, '') AS nama_nasabah, IFNULL(n.alamat, '') AS alamat, t.kode_kantor,
       t.saldo_akhir, IFNULL(t.saldo_blokir, 0) AS saldo_blokir, t.minimum AS saldo_minimum, t.adm_per_bln, t.no_rek_jam_kredit, t.saldo_jam_kredit,
       t.status, t.kode_produk, t.no_alternatif, t.nasabah_id, t.kode_group1, t.tgl_register, t.tgl_jt, t.verifikasi
FROM ${DbName}.tabung t
LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = t.nasabah_id;

-- The code tables that the support-table editor may open, by name.
CREATE TABLE IF NOT EXISTS ${DbName}.sys_daftar_tabel_kode (
  NAMA_TABEL VARCHAR(30) NOT NULL PRIMARY KEY,
  KETERANGAN VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The deposit mediators ("mitra", kind "MB") in the group-5 codes: identity,
-- address by region codes, contact, segment, own bank account and upline
-- funding officer (dep_kode_group4.nik).
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS jenis_mitra VARCHAR(5) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS kode_kantor VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS jenis_id_group5 VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS no_id_group5 VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS alamat_group5 VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS rt_group5 VARCHAR(5) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS rw_group5 VARCHAR(5) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS desa_group5 VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS kecamatan_group5 VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS kota_kab_group5 VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS propinsi_group5 VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS telpon_group5 VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS hp_group5 VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS fax_group5 VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS kodepos_group5 VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS jenis_kelamin VARCHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS tempatlahir VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS tgllahir DATE NULL;
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS masa_berlaku_ktp DATE NULL;
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS flag_masa_berlaku VARCHAR(1) NOT NULL DEFAULT '0';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS kode_agama VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS tgl_register DATE NULL;
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS kode_segmentasi VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS posisi_pekerjaan VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS nama_perusahaan VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS no_rekening VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS kode_bank VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS nama_rekening VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS npwp VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS kode_fo VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS kode_group2 VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS kode_komunitas VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_kode_group5 ADD COLUMN IF NOT EXISTS ketua VARCHAR(100) NOT NULL DEFAULT '';
CREATE INDEX IF NOT EXISTS ix_jenis_mitra ON ${DbName}.dep_kode_group5 (jenis_mitra, kode_group5);
