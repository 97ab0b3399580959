-- Fixed-asset register and its transactions, the history of its users and
-- locations, the GL integration definitions, the asset transaction codes
-- and the regulator's fixed-asset codes. Columns added to a table after its
-- first release come with ADD COLUMN IF NOT EXISTS, so that a database
-- loaded before gets them too. Money columns are DECIMAL, read exactly.

CREATE TABLE IF NOT EXISTS ${DbName}.inventaris (
  inventaris_id CHAR(20) NOT NULL PRIMARY KEY,
  kode_inventaris VARCHAR(30) NOT NULL DEFAULT '',
  jenis_id VARCHAR(10) NOT NULL DEFAULT '',
  merk_id VARCHAR(10) NOT NULL DEFAULT '',
  type_id VARCHAR(10) NOT NULL DEFAULT '',
  kode_integrasi VARCHAR(4) NOT NULL DEFAULT '',
  deskripsi_ringkas VARCHAR(254) NOT NULL DEFAULT '',
  kode_group1 VARCHAR(4) NOT NULL DEFAULT '',
  kode_group2 VARCHAR(4) NOT NULL DEFAULT '',
  kode_group3 VARCHAR(4) NOT NULL DEFAULT '',
  sandi_bi VARCHAR(10) NOT NULL DEFAULT '',
  tanggal_perolehan DATE NULL,
  tanggal_valuta DATE NULL,
  nilai_perolehan DECIMAL(20,2) NOT NULL DEFAULT 0,
  usia_pemakaian INT NOT NULL DEFAULT 0,
  tanggal_habis_buku DATE NULL,
  persen_penyusutan DECIMAL(9,4) NOT NULL DEFAULT 0,
  penyusutan_per_bulan DECIMAL(20,2) NOT NULL DEFAULT 0,
  penyusutan_per_tahun DECIMAL(20,2) NOT NULL DEFAULT 0,
  migrasi_akumulasi_penyusutan DECIMAL(20,2) NOT NULL DEFAULT 0,
  akumulasi_penyusutan DECIMAL(20,2) NOT NULL DEFAULT 0,
  penyusutan_bulan_ini DECIMAL(20,2) NOT NULL DEFAULT 0,
  nilai_buku DECIMAL(20,2) NOT NULL DEFAULT 0,
  keterangan VARCHAR(254) NOT NULL DEFAULT '',
  verifikasi CHAR(1) NOT NULL DEFAULT '0',
  `status` CHAR(1) NOT NULL DEFAULT '1',
  kode_kantor VARCHAR(5) NOT NULL DEFAULT '',
  cost_center VARCHAR(4) NOT NULL DEFAULT '',
  lokasi VARCHAR(4) NOT NULL DEFAULT '',
  tanggal_serah_terima DATE NULL,
  user_pengguna VARCHAR(25) NOT NULL DEFAULT '',
  KEY ix_kantor (kode_kantor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- One row per movement of an asset's value. The family (my_kode_trans) says
-- how it counts: 100 adds, 200 (depreciation) and 300 (sale, write-off,
-- taken-over depreciation) subtract; the transfer codes 105 and 305 move the
-- asset between offices and leave its value alone.
CREATE TABLE IF NOT EXISTS ${DbName}.invtrans (
  invtrans_id BIGINT NOT NULL PRIMARY KEY,
  tgl_trans DATE NOT NULL,
  inventaris_id CHAR(20) NOT NULL,
  kode_trans VARCHAR(3) NOT NULL DEFAULT '',
  my_kode_trans SMALLINT NOT NULL DEFAULT 0,
  kuitansi VARCHAR(20) NOT NULL DEFAULT '',
  userid INT NOT NULL DEFAULT 0,
  verifikasi CHAR(1) NOT NULL DEFAULT '1',
  pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  keterangan VARCHAR(250) NOT NULL DEFAULT '',
  otorisasi INT NOT NULL DEFAULT 0,
  kode_kantor_tujuan VARCHAR(4) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(5) NOT NULL DEFAULT '',
  ip_add VARCHAR(35) NOT NULL DEFAULT '',
  kode_perk_ob VARCHAR(20) NOT NULL DEFAULT '',
  jam TIME NULL,
  modul_id_source VARCHAR(3) NOT NULL DEFAULT '',
  trans_id_source BIGINT NOT NULL DEFAULT 0,
  KEY ix_inventaris_tgl (inventaris_id, tgl_trans)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The user id of whoever entered the asset: the verification is a second
-- person's step, and the maker is never its checker.
ALTER TABLE ${DbName}.inventaris ADD COLUMN IF NOT EXISTS userid INT NOT NULL DEFAULT 0;

-- One row per change of an asset's user and location: the register's 31
-- columns as the entry dialog held them at that moment.
CREATE TABLE IF NOT EXISTS ${DbName}.inventaris_history (
  inventaris_id CHAR(20) NOT NULL,
  kode_inventaris VARCHAR(30) NOT NULL DEFAULT '',
  jenis_id VARCHAR(10) NOT NULL DEFAULT '',
  merk_id VARCHAR(10) NOT NULL DEFAULT '',
  type_id VARCHAR(10) NOT NULL DEFAULT '',
  kode_integrasi VARCHAR(4) NOT NULL DEFAULT '',
  deskripsi_ringkas VARCHAR(254) NOT NULL DEFAULT '',
  kode_group1 VARCHAR(4) NOT NULL DEFAULT '',
  kode_group2 VARCHAR(4) NOT NULL DEFAULT '',
  kode_group3 VARCHAR(4) NOT NULL DEFAULT '',
  sandi_bi VARCHAR(10) NOT NULL DEFAULT '',
  tanggal_perolehan DATE NULL,
  tanggal_valuta DATE NULL,
  nilai_perolehan DECIMAL(20,2) NOT NULL DEFAULT 0,
  usia_pemakaian INT NOT NULL DEFAULT 0,
  tanggal_habis_buku DATE NULL,
  persen_penyusutan DECIMAL(9,4) NOT NULL DEFAULT 0,
  penyusutan_per_bulan DECIMAL(20,2) NOT NULL DEFAULT 0,
  penyusutan_per_tahun DECIMAL(20,2) NOT NULL DEFAULT 0,
  migrasi_akumulasi_penyusutan DECIMAL(20,2) NOT NULL DEFAULT 0,
  akumulasi_penyusutan DECIMAL(20,2) NOT NULL DEFAULT 0,
  penyusutan_bulan_ini DECIMAL(20,2) NOT NULL DEFAULT 0,
  nilai_buku DECIMAL(20,2) NOT NULL DEFAULT 0,
  keterangan VARCHAR(254) NOT NULL DEFAULT '',
  verifikasi CHAR(1) NOT NULL DEFAULT '0',
  `status` CHAR(1) NOT NULL DEFAULT '1',
  kode_kantor VARCHAR(5) NOT NULL DEFAULT '',
  cost_center VARCHAR(4) NOT NULL DEFAULT '',
  lokasi VARCHAR(4) NOT NULL DEFAULT '',
  tanggal_serah_terima DATE NULL,
  user_pengguna VARCHAR(25) NOT NULL DEFAULT '',
  KEY ix_inventaris (inventaris_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- A GL integration definition: the eight ledger accounts that the postings
-- of an asset group use. flg_aktif 1: offered in the asset entry dialog.
CREATE TABLE IF NOT EXISTS ${DbName}.inv_kode_integrasi (
  kode_integrasi VARCHAR(4) NOT NULL PRIMARY KEY,
  deskripsi_integrasi VARCHAR(30) NOT NULL DEFAULT '',
  kode_perk_kas VARCHAR(20) NOT NULL DEFAULT '',
  kode_perk_perolehan VARCHAR(20) NOT NULL DEFAULT '',
  kode_perk_akum_penyusutan VARCHAR(20) NOT NULL DEFAULT '',
  kode_perk_biaya_penyusutan VARCHAR(20) NOT NULL DEFAULT '',
  kode_perk_pend_penjualan VARCHAR(20) NOT NULL DEFAULT '',
  kode_perk_rugi_penjualan VARCHAR(20) NOT NULL DEFAULT '',
  kode_perk_pendapatan_inv VARCHAR(20) NOT NULL DEFAULT '',
  kode_perk_kerugian_inv VARCHAR(20) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The asset transaction codes with their cash ("T") or other flag.
CREATE TABLE IF NOT EXISTS ${DbName}.inv_kode_trans (
  kode_trans VARCHAR(3) NOT NULL PRIMARY KEY,
  deskripsi_trans VARCHAR(100) NOT NULL DEFAULT '',
  tob CHAR(1) NOT NULL DEFAULT 'T'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The regulator's fixed-asset codes of each branch: the code, its
-- description, and the source of the asset (sandi_sumber 0 is no source and
-- never offered).
CREATE TABLE IF NOT EXISTS ${DbName}.lbi_fixaset2013 (
  kode_kantor VARCHAR(5) NOT NULL,
  sandi VARCHAR(10) NOT NULL,
  keterangan VARCHAR(150) NOT NULL DEFAULT '',
  nama_sumber VARCHAR(100) NOT NULL DEFAULT '',
  sandi_sumber INT NOT NULL DEFAULT 0,
  PRIMARY KEY (kode_kantor, sandi)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
