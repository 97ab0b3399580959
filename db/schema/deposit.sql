-- Time deposits: products and their GL integration, accounts, their
-- transactions, fee accruals and regulator rows.

-- The branch head's name that deposit certificates can be signed with.
ALTER TABLE ${DbName}.app_kode_kantor ADD COLUMN IF NOT EXISTS nama_pimpinan VARCHAR(100) NOT NULL DEFAULT '';

-- One row per deposit account. Its balances are never kept by hand: they
-- are derived from the account's deptrans rows (DepositBalanceStatement).
CREATE TABLE IF NOT EXISTS ${DbName}.deposito (
  no_rekening VARCHAR(30) NOT NULL PRIMARY KEY,
  nasabah_id VARCHAR(30) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  status INT NOT NULL DEFAULT 1,
  saldo_akhir DECIMAL(20,2) NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Identity and holders.
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS no_alternatif VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS no_alternatif_rek VARCHAR(25) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS nasabah_id_join VARCHAR(30) NULL DEFAULT NULL;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS type_join VARCHAR(3) NULL DEFAULT NULL;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS kode_keterkaitan VARCHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS userid VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS nama_kuasa VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS almt_kuasa VARCHAR(40) NOT NULL DEFAULT '';
-- Product, accounting and grouping.
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS kode_produk VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS kode_integrasi VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS abp SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS kode_perk_abp VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS kode_group1 VARCHAR(5) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS kode_group2 VARCHAR(5) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS kode_group3 VARCHAR(5) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS kode_group4 VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS kode_group5 VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS kode_group6 VARCHAR(5) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS kode_bi_pemilik VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS kode_bi_lokasi VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS sandi_bank VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS nama_perk_abp VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS kode_alternatif_abp VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS no_rekening_aba VARCHAR(25) NOT NULL DEFAULT '';
-- Terms and treatment.
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS tgl_registrasi DATE NULL;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS tgl_mulai DATE NULL;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS jkw INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS tgl_jt DATE NULL;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS suku_bunga DECIMAL(9,4) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS persen_pph DECIMAL(9,4) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS harian_or_bulanan VARCHAR(1) NOT NULL DEFAULT 'B';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS tabung_or_titipan SMALLINT NOT NULL DEFAULT 1;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS aro SMALLINT NOT NULL DEFAULT 1;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS no_rekening_tabungan VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS jml_deposito DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS roll_over_ke INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS point DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS kena_pajak INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS kode_bunga VARCHAR(5) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS is_bunga_bdd INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS transfer INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS flag_ambil_pokok INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS no_rekening_baru VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS no_rekening_tab VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS baris_buku INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS baris_kartu INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS flag_posting SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS online_kk VARCHAR(4) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS online_id VARCHAR(16) NOT NULL DEFAULT '';
-- Status and verification: status_aktif 0 not active yet, 1 active,
-- 2 inactive, 3 closed, 5 new; verifikasi "1" verified by the checker.
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS status_aktif SMALLINT NOT NULL DEFAULT 5;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS verifikasi CHAR(1) NOT NULL DEFAULT '0';
-- Pledge for a loan (written by the loan master).
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS no_rek_jam_kredit VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS saldo_jam_kredit DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS alasan_blokir VARCHAR(150) NOT NULL DEFAULT '';
-- Balances and month-end working values.
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS saldo_akhir_pokok DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS saldo_akhir_bunga DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS saldo_akhir_pajak DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS saldo_akhir_titipan DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS saldo_akhir_titipan_pokok DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS saldo_akhir_titipan_pajak DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS saldo_akhir_bunga_bmhd DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS saldo_efektif_bln_ini DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS suku_bunga_efektif_bln_ini DECIMAL(9,4) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS bunga_bln_ini DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS pajak_bln_ini DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS saldo_bunga_yad DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS bunga_bdd DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS pajak_bdd DECIMAL(20,2) NOT NULL DEFAULT 0;
-- Costs, incentives and remarks.
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS biaya_transaksi DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS biaya_amr DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS saldo_biaya DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS biaya_cashback DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS insentif_kita DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS pajak_insentif_kita DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS fee_marketing DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS rek_fee_marketing VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS persen_bonus_bunga_trans DECIMAL(9,4) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS bonus_bunga DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS keterangan VARCHAR(250) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS keterangan1 VARCHAR(250) NOT NULL DEFAULT '';
CREATE INDEX IF NOT EXISTS ix_nasabah ON ${DbName}.deposito (nasabah_id);
CREATE INDEX IF NOT EXISTS ix_kantor ON ${DbName}.deposito (kode_kantor, tgl_registrasi);

-- One row per money movement on a deposit. FLOOR(my_kode_trans/100) is the
-- family: 1 adds to the balances, 2 subtracts, any other counts in none.
CREATE TABLE IF NOT EXISTS ${DbName}.deptrans (
  deptrans_id BIGINT NOT NULL PRIMARY KEY,
  tgl_trans DATE NOT NULL,
  no_rekening VARCHAR(30) NOT NULL,
  kode_trans VARCHAR(10) NOT NULL DEFAULT '',
  my_kode_trans VARCHAR(10) NOT NULL DEFAULT '',
  pokok_trans DECIMAL(20,2) NOT NULL DEFAULT 0,
  bunga_trans DECIMAL(20,2) NOT NULL DEFAULT 0,
  pajak_trans DECIMAL(20,2) NOT NULL DEFAULT 0,
  userid VARCHAR(20) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  KEY ix_rek_tgl (no_rekening, tgl_trans)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS kuitansi VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS tob CHAR(1) NOT NULL DEFAULT 'T';
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS posted INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS validated INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS norek_tabungan VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS verifikasi CHAR(1) NOT NULL DEFAULT '1';
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS titipan_trans DECIMAL(20,2) NULL DEFAULT NULL;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS adm_trans DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS keterangan VARCHAR(250) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS modul_id_source VARCHAR(3) NULL DEFAULT NULL;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS trans_id_source BIGINT NULL DEFAULT NULL;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS deptrans_tag INT NULL DEFAULT NULL;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS titipan_pajak_trans DECIMAL(20,2) NULL DEFAULT NULL;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS otorisasi VARCHAR(20) NOT NULL DEFAULT '0';
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS flag SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS kode_perk_ob VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS kode_perk_rak VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS posted_to_gl TINYINT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS counter_sign INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS jam TIME NULL DEFAULT NULL;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS ip_add VARCHAR(90) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS titipan_pokok_trans DECIMAL(20,2) NULL DEFAULT NULL;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS flag_validasi INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS print_buku CHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS reverse_rrp DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS bunga_trans_bmhd DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS transfer INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS sisa_pajak DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS sisa_bunga DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS sisa_bunga_bmhd DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS no_slip VARCHAR(15) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS rek_fee_marketing VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS fee_marketing DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS online_kk VARCHAR(4) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS online_id VARCHAR(16) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS no_rekening_aba VARCHAR(25) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS bonus_bunga_trans DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS pajak_trans_bdd DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS bunga_trans_bdd DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS print_kartu CHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS suku_bunga_break DECIMAL(9,4) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS bunga_break DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS pajak_break DECIMAL(20,2) NOT NULL DEFAULT 0;
CREATE INDEX IF NOT EXISTS ix_source ON ${DbName}.deptrans (modul_id_source, trans_id_source);
CREATE INDEX IF NOT EXISTS ix_kuitansi ON ${DbName}.deptrans (kuitansi);

-- Transaction codes of the deposits: description and cash ("T") or
-- transfer ("O").
CREATE TABLE IF NOT EXISTS ${DbName}.dep_kode_trans (
  kode_trans VARCHAR(3) NOT NULL PRIMARY KEY,
  deskripsi_trans VARCHAR(100) NOT NULL DEFAULT '',
  tob CHAR(1) NOT NULL DEFAULT 'T'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Products with their defaults, and the GL integration definitions every
-- deposit posts through by role.
CREATE TABLE IF NOT EXISTS ${DbName}.dep_produk (
  kode_produk VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_produk VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE ${DbName}.dep_produk ADD COLUMN IF NOT EXISTS suku_bunga_default DECIMAL(9,4) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.dep_produk ADD COLUMN IF NOT EXISTS pph_default DECIMAL(9,4) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.dep_produk ADD COLUMN IF NOT EXISTS jkw_default INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.dep_produk ADD COLUMN IF NOT EXISTS methode_hitung_bunga VARCHAR(6) NOT NULL DEFAULT 'BLN';
ALTER TABLE ${DbName}.dep_produk ADD COLUMN IF NOT EXISTS min_kena_pajak DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.dep_produk ADD COLUMN IF NOT EXISTS kode_perk_kas VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_produk ADD COLUMN IF NOT EXISTS kode_perk_hutang_pokok VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_produk ADD COLUMN IF NOT EXISTS kode_perk_hutang_bunga VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_produk ADD COLUMN IF NOT EXISTS kode_perk_biaya_bunga VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_produk ADD COLUMN IF NOT EXISTS kode_perk_pajak_bunga VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_produk ADD COLUMN IF NOT EXISTS kode_perk_pend_adm VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_produk ADD COLUMN IF NOT EXISTS kode_perk_titipan_bunga VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_produk ADD COLUMN IF NOT EXISTS KODE_PERK_BDD VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_produk ADD COLUMN IF NOT EXISTS FORMAT_BUKU INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.dep_produk ADD COLUMN IF NOT EXISTS TANGGAL_TEMP1 DATE NULL;
ALTER TABLE ${DbName}.dep_produk ADD COLUMN IF NOT EXISTS TANGGAL_TEMP2 DATE NULL;
ALTER TABLE ${DbName}.dep_produk ADD COLUMN IF NOT EXISTS JML_REKENING_TEMP INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.dep_produk ADD COLUMN IF NOT EXISTS SALDO_AKHIR_TEMP1 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.dep_produk ADD COLUMN IF NOT EXISTS SALDO_AKHIR_TEMP2 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.dep_produk ADD COLUMN IF NOT EXISTS SALDO_AKHIR_TEMP3 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.dep_produk ADD COLUMN IF NOT EXISTS SALDO_AKHIR_TEMP4 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.dep_produk ADD COLUMN IF NOT EXISTS SALDO_AKHIR_TEMP5 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.dep_produk ADD COLUMN IF NOT EXISTS PERSEN_TEMP DECIMAL(9,4) NOT NULL DEFAULT 0;

CREATE TABLE IF NOT EXISTS ${DbName}.dep_integrasi (
  kode_integrasi VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_integrasi VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE ${DbName}.dep_integrasi ADD COLUMN IF NOT EXISTS kode_perk_kas VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_integrasi ADD COLUMN IF NOT EXISTS kode_perk_hutang_pokok VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_integrasi ADD COLUMN IF NOT EXISTS kode_perk_hutang_bunga VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_integrasi ADD COLUMN IF NOT EXISTS kode_perk_biaya_bunga VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_integrasi ADD COLUMN IF NOT EXISTS kode_perk_pajak_bunga VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_integrasi ADD COLUMN IF NOT EXISTS kode_perk_pend_adm VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_integrasi ADD COLUMN IF NOT EXISTS kode_perk_titipan_bunga VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_integrasi ADD COLUMN IF NOT EXISTS kode_perk_biaya_insentif VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.dep_integrasi ADD COLUMN IF NOT EXISTS kode_perk_biaya_transaksi VARCHAR(20) NOT NULL DEFAULT '';

-- One row per fee of a deposit (the placement's own and each incentive).
CREATE TABLE IF NOT EXISTS ${DbName}.dep_accru_fee (
  fee_id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  tgl_trans DATE NULL,
  tgl_mulai DATE NULL,
  jkw INT NOT NULL DEFAULT 0,
  tgl_jt DATE NULL,
  no_rekening VARCHAR(30) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  my_kode_trans VARCHAR(3) NOT NULL DEFAULT '100',
  fee_dep DECIMAL(20,2) NOT NULL DEFAULT 0,
  fee_saldo DECIMAL(20,2) NOT NULL DEFAULT 0,
  trans_id_source BIGINT NULL DEFAULT NULL,
  userid VARCHAR(20) NOT NULL DEFAULT '',
  keterangan VARCHAR(250) NOT NULL DEFAULT '',
  KEY ix_rek (no_rekening, my_kode_trans)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The regulator's row of a customer deposit (form 1200). A deposit placed
-- by another bank has its row in the form 1300 table of the savings schema
-- (apolo_f1300_simpanan_bank_lain), beside the savings of other banks; the
-- code tables of both forms are the savings schema's too.
CREATE TABLE IF NOT EXISTS ${DbName}.apolo_f1200_deposito (
  kode_kantor VARCHAR(3) NOT NULL DEFAULT '',
  nasabah_id VARCHAR(20) NOT NULL DEFAULT '',
  no_rekening VARCHAR(25) NOT NULL,
  hubungan_bank VARCHAR(2) NOT NULL DEFAULT '',
  golongan_nasabah VARCHAR(3) NOT NULL DEFAULT '',
  lokasi_nasabah VARCHAR(4) NOT NULL DEFAULT '',
  tgl_mulai DATE NULL,
  tgl_jatuh_tempo DATE NULL,
  suku_bunga DECIMAL(9,4) NOT NULL DEFAULT 0,
  nominal DECIMAL(20,2) NOT NULL DEFAULT 0,
  nominal_diblokir DECIMAL(20,2) NOT NULL DEFAULT 0,
  alasan_blokir VARCHAR(2) NOT NULL DEFAULT '',
  biaya_transaksi_belum_amortisasi DECIMAL(20,2) NOT NULL DEFAULT 0,
  jumlah DECIMAL(20,2) NOT NULL DEFAULT 0,
  UNIQUE KEY ux_rekening (no_rekening)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- One row per roll-over of a deposit with its values before and after it
-- ("lama", "baru"); a deposit is rolled over at most once in a calendar
-- month. Cancelling the roll-over puts the "lama" values back from here.
CREATE TABLE IF NOT EXISTS ${DbName}.dep_history_perpanjangan (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  no_rekening VARCHAR(30) NOT NULL,
  tgl_perpanjangan DATE NOT NULL,
  perpanjangan_ke INT NOT NULL DEFAULT 0,
  point DECIMAL(20,2) NOT NULL DEFAULT 0,
  tgl_registrasi_lama DATE NULL,
  jkw_lama INT NOT NULL DEFAULT 0,
  tgl_jt_lama DATE NULL,
  tgl_registrasi_baru DATE NULL,
  jkw_baru INT NOT NULL DEFAULT 0,
  tgl_jt_baru DATE NULL,
  keterangan VARCHAR(250) NOT NULL DEFAULT '',
  suku_bunga_lama DECIMAL(9,4) NOT NULL DEFAULT 0,
  suku_bunga_baru DECIMAL(9,4) NOT NULL DEFAULT 0,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  userid VARCHAR(20) NOT NULL DEFAULT '',
  KEY ix_rek_tgl (no_rekening, tgl_perpanjangan),
  KEY ix_rek_jt_lama (no_rekening, tgl_jt_lama)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The month-end run reads a branch's deposits by office and registration.
CREATE INDEX IF NOT EXISTS ix_kode_trans_tgl ON ${DbName}.deptrans (kode_trans, tgl_trans);

-- One row per printed interest-tax withholding certificate; a number is
-- registered once (a certificate printed twice at once is refused).
CREATE TABLE IF NOT EXISTS ${DbName}.dep_bukti_potong (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  no_surat VARCHAR(50) NOT NULL,
  tgl_surat DATE NULL,
  no_rekening VARCHAR(30) NOT NULL DEFAULT '',
  UNIQUE KEY ux_no_surat (no_surat)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The mediators' segments, listed by id.
CREATE TABLE IF NOT EXISTS ${DbName}.mitra_kode_segmentasi (
  id VARCHAR(3) NOT NULL PRIMARY KEY,
  nama_segmentasi VARCHAR(100) NOT NULL DEFAULT '',
  nama_segmentasi_detail VARCHAR(150) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
