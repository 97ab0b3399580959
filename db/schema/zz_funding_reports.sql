-- The funding listings' daily snapshots and the offices' archive schemas.
--
-- tab_nominatif and dep_nominatif hold one row per savings or deposit
-- account and report date, as the nominative listings print it; the
-- closing of the day writes them (sp_nominatif_isi), the listings copy the
-- rows of their date into a window's work table (CREATE TABLE ... LIKE).

CREATE TABLE IF NOT EXISTS ${DbName}.tab_nominatif (
  tgl_laporan DATE NOT NULL,
  no_rekening VARCHAR(30) NOT NULL,
  no_alternatif VARCHAR(30) NOT NULL DEFAULT '',
  nasabah_id VARCHAR(30) NOT NULL DEFAULT '',
  type_join VARCHAR(3) NULL DEFAULT NULL,
  nasabah_id_join VARCHAR(30) NULL DEFAULT NULL,
  nama_nasabah VARCHAR(150) NOT NULL DEFAULT '',
  nama_nasabah_join VARCHAR(150) NOT NULL DEFAULT '',
  alamat VARCHAR(800) NOT NULL DEFAULT '',
  jenis_kelamin VARCHAR(2) NOT NULL DEFAULT '',
  kode_integrasi VARCHAR(10) NOT NULL DEFAULT '',
  kode_produk VARCHAR(10) NOT NULL DEFAULT '',
  nama_produk VARCHAR(150) NOT NULL DEFAULT '',
  kode_group1 VARCHAR(20) NOT NULL DEFAULT '',
  kode_group2 VARCHAR(20) NOT NULL DEFAULT '',
  kode_group3 VARCHAR(20) NOT NULL DEFAULT '',
  nama_group1 VARCHAR(150) NOT NULL DEFAULT '',
  nama_group2 VARCHAR(150) NOT NULL DEFAULT '',
  nama_group3 VARCHAR(150) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  nama_kantor VARCHAR(100) NOT NULL DEFAULT '',
  tgl_register DATE NULL,
  abp TINYINT NOT NULL DEFAULT 0,
  suku_bunga DECIMAL(9,4) NOT NULL DEFAULT 0,
  pph DECIMAL(9,4) NOT NULL DEFAULT 0,
  saldo_blokir DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_akhir DECIMAL(20,2) NOT NULL DEFAULT 0,
  no_rek_jam_kredit VARCHAR(50) NOT NULL DEFAULT '',
  saldo_jam_kredit DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_jenis VARCHAR(2) NOT NULL DEFAULT '',
  kode_keterkaitan VARCHAR(1) NOT NULL DEFAULT '',
  kode_bi_pemilik VARCHAR(10) NOT NULL DEFAULT '',
  PRIMARY KEY (tgl_laporan, no_rekening),
  KEY ix_tab_nominatif_kantor (tgl_laporan, kode_kantor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The movement columns (saldo_awal to bunga_bulan_lalu) are the month's
-- figures of the listing's third variant; the snapshot fills them too.
CREATE TABLE IF NOT EXISTS ${DbName}.dep_nominatif (
  tgl_laporan DATE NOT NULL,
  no_rekening VARCHAR(30) NOT NULL,
  nasabah_id VARCHAR(30) NOT NULL DEFAULT '',
  type_join VARCHAR(3) NULL DEFAULT NULL,
  nasabah_id_join VARCHAR(30) NULL DEFAULT NULL,
  nama_nasabah VARCHAR(320) NOT NULL DEFAULT '',
  nama_nasabah_join VARCHAR(150) NOT NULL DEFAULT '',
  alamat VARCHAR(600) NOT NULL DEFAULT '',
  jenis_kelamin VARCHAR(2) NOT NULL DEFAULT '',
  no_alternatif VARCHAR(30) NOT NULL DEFAULT '',
  kode_integrasi VARCHAR(10) NOT NULL DEFAULT '',
  kode_produk VARCHAR(10) NOT NULL DEFAULT '',
  nama_produk VARCHAR(150) NOT NULL DEFAULT '',
  kode_group1 VARCHAR(10) NOT NULL DEFAULT '',
  kode_group2 VARCHAR(10) NOT NULL DEFAULT '',
  kode_group3 VARCHAR(10) NOT NULL DEFAULT '',
  kode_group4 VARCHAR(10) NOT NULL DEFAULT '',
  kode_group5 VARCHAR(10) NOT NULL DEFAULT '',
  kode_group6 VARCHAR(10) NOT NULL DEFAULT '',
  nama_group1 VARCHAR(150) NOT NULL DEFAULT '',
  nama_group2 VARCHAR(150) NOT NULL DEFAULT '',
  nama_group3 VARCHAR(150) NOT NULL DEFAULT '',
  nama_group4 VARCHAR(150) NOT NULL DEFAULT '',
  nama_group5 VARCHAR(150) NOT NULL DEFAULT '',
  nama_group6 VARCHAR(150) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  nama_kantor VARCHAR(100) NOT NULL DEFAULT '',
  tgl_registrasi DATE NULL,
  abp SMALLINT NOT NULL DEFAULT 0,
  jkw INT NOT NULL DEFAULT 0,
  tgl_jt DATE NULL,
  suku_bunga DECIMAL(9,4) NOT NULL DEFAULT 0,
  tgl_mulai DATE NULL,
  pph DECIMAL(9,4) NOT NULL DEFAULT 0,
  jml_deposito DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_akhir DECIMAL(20,2) NOT NULL DEFAULT 0,
  no_rek_jam_kredit VARCHAR(30) NOT NULL DEFAULT '',
  saldo_jam_kredit DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_keterkaitan VARCHAR(1) NOT NULL DEFAULT '',
  saldo_awal DECIMAL(20,2) NULL DEFAULT NULL,
  mutasi_bunga DECIMAL(20,2) NULL DEFAULT NULL,
  aro_bunga DECIMAL(20,2) NULL DEFAULT NULL,
  pokok_baru DECIMAL(20,2) NULL DEFAULT NULL,
  cair_pokok DECIMAL(20,2) NULL DEFAULT NULL,
  saldo_akhir_bunga_bmhd DECIMAL(20,2) NULL DEFAULT NULL,
  saldo_bunga_yad DECIMAL(20,2) NULL DEFAULT NULL,
  bunga_bulan_lalu DECIMAL(20,2) NULL DEFAULT NULL,
  PRIMARY KEY (tgl_laporan, no_rekening),
  KEY ix_dep_nominatif_kantor (tgl_laporan, kode_kantor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Each office's archive: `initial` names the schema that holds the office's
-- archived chart (perkiraan) and journal (transaksi_master,
-- transaksi_detail); the daily profit and loss from the archive reads them.
CREATE TABLE IF NOT EXISTS ${DbName}.kode_kantor (
  kode_kantor VARCHAR(10) NOT NULL PRIMARY KEY,
  initial VARCHAR(64) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
