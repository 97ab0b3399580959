-- Savings: products and their GL integration, accounts, movements, blocks,
-- the regulator rows of the accounts, the collection receipt cards, the
-- one-time codes of cash withdrawals and the funds held for customers.
-- Tables that older databases already hold get their further columns by
-- ADD COLUMN IF NOT EXISTS, so that loading the schema again upgrades them.

CREATE TABLE IF NOT EXISTS ${DbName}.tabung (
  no_rekening VARCHAR(30) NOT NULL PRIMARY KEY,
  nasabah_id VARCHAR(30) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  kode_produk VARCHAR(10) NOT NULL DEFAULT '',
  status INT NOT NULL DEFAULT 1,
  verifikasi INT NOT NULL DEFAULT 0,
  saldo_akhir DECIMAL(20,2) NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- no_rekening_baru: NULL for a number the template produced, else the typed
-- number itself (the template's running number counts only the former).
ALTER TABLE ${DbName}.tabung
  ADD COLUMN IF NOT EXISTS no_rekening_baru VARCHAR(30) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS no_alternatif VARCHAR(30) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS nasabah_id_join VARCHAR(30) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS type_join VARCHAR(3) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS nama_qq VARCHAR(100) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_integrasi VARCHAR(10) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_group1 VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_group2 VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_group3 VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS no_seri_buku VARCHAR(30) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS abp TINYINT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS kode_perk_abp VARCHAR(30) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_jenis VARCHAR(2) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_keterkaitan VARCHAR(1) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS keterangan VARCHAR(250) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS tgl_register DATE NULL,
  ADD COLUMN IF NOT EXISTS tgl_jt DATE NULL,
  ADD COLUMN IF NOT EXISTS suku_bunga DECIMAL(9,4) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS persen_pph DECIMAL(9,4) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS minimum DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS setoran_minimum DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS adm_per_bln DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS saldo_blokir DECIMAL(20,2) NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS no_rek_jam_kredit VARCHAR(50) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS saldo_jam_kredit DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS userid VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS bunga_bln_ini DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS pajak_bln_ini DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS adm_bln_ini DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS saldo_efektif_bln_ini DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS suku_bunga_efektif_bln_ini DECIMAL(9,4) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS saldo_titipan_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS saldo_akhir_titipan_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS saldo_titipan_bunga_ks DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS baris_buku INT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS baris_kartu INT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS baris_buku_alt INT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS baris_kartu_alt INT NOT NULL DEFAULT 0;
CREATE INDEX IF NOT EXISTS ix_tabung_kantor ON ${DbName}.tabung (kode_kantor, tgl_register);
CREATE INDEX IF NOT EXISTS ix_tabung_produk ON ${DbName}.tabung (kode_produk);
CREATE INDEX IF NOT EXISTS ix_tabung_integrasi ON ${DbName}.tabung (kode_integrasi);

-- Movements: family my_kode_trans div 100 (1 credit, 2 debit); the balance
-- is the family-1 pokok less the family-2 pokok. A row of another savings
-- row (a transfer's counter row, a reversing row) names it by
-- modul_id_source "TAB" and trans_id_source; a teller row leaves both NULL.
CREATE TABLE IF NOT EXISTS ${DbName}.tabtrans (
  tabtrans_id BIGINT NOT NULL PRIMARY KEY,
  tgl_trans DATE NOT NULL,
  no_rekening VARCHAR(30) NOT NULL,
  kode_trans VARCHAR(10) NOT NULL DEFAULT '',
  my_kode_trans VARCHAR(10) NOT NULL DEFAULT '',
  pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  tob CHAR(1) NOT NULL DEFAULT 'T',
  kuitansi VARCHAR(50) NOT NULL DEFAULT '',
  keterangan VARCHAR(255) NOT NULL DEFAULT '',
  verifikasi INT NOT NULL DEFAULT 1,
  userid VARCHAR(20) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  KEY ix_rek_tgl (no_rekening, tgl_trans)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE INDEX IF NOT EXISTS ix_kantor ON ${DbName}.tabung (kode_kantor);

ALTER TABLE ${DbName}.tabtrans
  ADD COLUMN IF NOT EXISTS adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS modul_id_source VARCHAR(3) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS trans_id_source BIGINT NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS print_buku CHAR(1) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS print_kartu CHAR(1) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS tabtrans_tag INT NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS sandi_trans VARCHAR(3) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS otorisasi VARCHAR(20) NOT NULL DEFAULT '0',
  ADD COLUMN IF NOT EXISTS flag SMALLINT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS kode_perk_ob VARCHAR(30) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_rak VARCHAR(30) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS no_rekening_vs VARCHAR(30) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS posted_to_gl TINYINT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS kode_kolektor VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS counter_sign INT NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS adm_penutupan DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS common_id BIGINT NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS titipan_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS jam TIME NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS ip_add VARCHAR(90) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS flag_insentif SMALLINT NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS flag_jt SMALLINT NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS npm VARCHAR(7) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS flag_excel SMALLINT NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS institusion_id VARCHAR(11) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS institusion_id_vs VARCHAR(11) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS bunga_tas DECIMAL(20,2) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS print_buku_rmb CHAR(1) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS kode_pemb VARCHAR(20) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS denda DECIMAL(20,2) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS transfer INT NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS no_bss VARCHAR(25) NOT NULL DEFAULT '';
CREATE INDEX IF NOT EXISTS ix_tabtrans_source ON ${DbName}.tabtrans (modul_id_source, trans_id_source);
CREATE INDEX IF NOT EXISTS ix_tabtrans_kantor ON ${DbName}.tabtrans (kode_kantor, tgl_trans);
CREATE INDEX IF NOT EXISTS ix_tabtrans_kuitansi ON ${DbName}.tabtrans (kuitansi);

-- Products and their GL integration rows share the code; the screens keep
-- the seven GL columns of both equal.
CREATE TABLE IF NOT EXISTS ${DbName}.tab_produk (
  kode_produk VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_produk VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE ${DbName}.tab_produk
  ADD COLUMN IF NOT EXISTS suku_bunga_default DECIMAL(9,4) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS pph_default DECIMAL(9,4) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS setoran_minimum_default DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS saldo_minimum_default DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS saldo_min_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS adm_per_bulan DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS methode_hitung_bunga VARCHAR(6) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS adm_penutupan DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS min_kena_pajak DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS adm_tab_pasif DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS jkw_tab_pasif INT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS persen_insentif DECIMAL(9,4) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS setoran_pertama DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS saldo_tab_pasif DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS saldo_tutup_rekening DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS kode_perk_kas VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_hutang_pokok VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_hutang_bunga VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_biaya_bunga VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_pajak_bunga VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_pend_adm VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_pend_penutupan VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS TYPE_BUNGA VARCHAR(35) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS SALDO_AKHIR_TEMP1 DECIMAL(20,2) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS SALDO_AKHIR_TEMP2 DECIMAL(20,2) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS SALDO_AKHIR_TEMP3 DECIMAL(20,2) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS SALDO_AKHIR_TEMP4 DECIMAL(20,2) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS SALDO_AKHIR_TEMP5 DECIMAL(20,2) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS TANGGAL_TEMP1 DATE NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS TANGGAL_TEMP2 DATE NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS JML_REKENING_TEMP INT NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS PERSEN_TEMP DECIMAL(9,4) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS FORMAT_BUKU INT NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS FORMAT_KARTU INT NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS FORMAT_BUKU_RMB INT NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS kode_simpanan VARCHAR(3) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS no_rekening_temp VARCHAR(30) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS JENIS VARCHAR(3) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS TOTAL_SIMPANAN_POKOK DECIMAL(20,2) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS POTONGAN DECIMAL(20,2) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS persen_premi DECIMAL(9,4) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS KODE_PRODUK_ALTERNATIF VARCHAR(3) NULL DEFAULT NULL;

CREATE TABLE IF NOT EXISTS ${DbName}.tab_integrasi (
  kode_integrasi VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_integrasi VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE ${DbName}.tab_integrasi
  ADD COLUMN IF NOT EXISTS kode_perk_kas VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_hutang_pokok VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_hutang_bunga VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_biaya_bunga VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_pajak_bunga VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_pend_adm VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_pend_penutupan VARCHAR(20) NOT NULL DEFAULT '';

CREATE TABLE IF NOT EXISTS ${DbName}.tab_metode_hitung_bunga (
  kode_hitung_bunga VARCHAR(6) NOT NULL PRIMARY KEY,
  deskripsi_hitung_bunga VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Transaction codes ("T" cash through the teller's cash account, "O"
-- against a GL account or another account) and report codes.
CREATE TABLE IF NOT EXISTS ${DbName}.tab_kode_trans (
  kode_trans VARCHAR(3) NOT NULL PRIMARY KEY,
  deskripsi_trans VARCHAR(100) NOT NULL DEFAULT '',
  tob CHAR(1) NOT NULL DEFAULT 'T'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.tab_sandi_trans (
  sandi_kode VARCHAR(3) NOT NULL PRIMARY KEY,
  sandi_id VARCHAR(50) NOT NULL DEFAULT '',
  sandi_deskripsi VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Blocks: tabung.saldo_blokir is the sum of jumlah - jumlah_penarikan of
-- the account's rows; every writer moves both in one transaction.
CREATE TABLE IF NOT EXISTS ${DbName}.tab_blokir_titipan (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  no_rekening VARCHAR(25) NOT NULL,
  tgl_masuk DATE NULL,
  jenis_blokir VARCHAR(50) NOT NULL DEFAULT '',
  keterangan VARCHAR(250) NOT NULL DEFAULT '',
  jumlah DECIMAL(20,2) NOT NULL DEFAULT 0,
  `user` VARCHAR(30) NOT NULL DEFAULT '',
  kode_trans VARCHAR(50) NOT NULL DEFAULT '',
  otorisator VARCHAR(30) NOT NULL DEFAULT '',
  tgl_penarikan DATE NULL,
  keterangan_penarikan VARCHAR(250) NULL,
  jumlah_penarikan DECIMAL(20,2) NOT NULL DEFAULT 0,
  KEY ix_blokir_rek (no_rekening, tgl_masuk)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.jenis_blokir_titipan (
  jenis_blokir VARCHAR(50) NOT NULL PRIMARY KEY
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Regulator form 1100 (savings accounts) and form 1300 (savings of other
-- banks held as interbank liabilities): one row per account.
CREATE TABLE IF NOT EXISTS ${DbName}.apolo_f1100_tabungan (
  kode_kantor VARCHAR(3) NOT NULL DEFAULT '',
  nasabah_id VARCHAR(20) NOT NULL DEFAULT '',
  no_rekening VARCHAR(25) NOT NULL PRIMARY KEY,
  jenis VARCHAR(2) NOT NULL DEFAULT '',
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
  jumlah DECIMAL(20,2) NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.apolo_f1300_simpanan_bank_lain (
  sandi_kantor VARCHAR(3) NOT NULL DEFAULT '',
  nasabah_id VARCHAR(20) NOT NULL DEFAULT '',
  no_rekening VARCHAR(25) NOT NULL PRIMARY KEY,
  jenis_bank VARCHAR(3) NOT NULL DEFAULT '',
  sandi_bank VARCHAR(6) NOT NULL DEFAULT '',
  lokasi_bank VARCHAR(4) NOT NULL DEFAULT '',
  jenis VARCHAR(2) NOT NULL DEFAULT '',
  hubungan_bank VARCHAR(2) NOT NULL DEFAULT '',
  jangka_waktu_mulai DATE NULL,
  jangka_waktu_jatuh_tempo DATE NULL,
  suku_bunga DECIMAL(9,4) NOT NULL DEFAULT 0,
  nominal DECIMAL(20,2) NOT NULL DEFAULT 0,
  nominal_diblokir DECIMAL(20,2) NOT NULL DEFAULT 0,
  alasan_diblokir VARCHAR(50) NOT NULL DEFAULT '',
  biaya_transaksi_belum_diamortisasi DECIMAL(20,2) NOT NULL DEFAULT 0,
  jumlah DECIMAL(20,2) NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The regulator's reference codes of those forms (rows with selectable 1
-- are valid codes).
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_jenis_tabungan (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, jenis_tabungan VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_hub_dengan_bank (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, hub_dengan_bank VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_gol_pihak_lawan (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, gol_pihak_lawan VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_kotakab (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, nama_kotakab VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_alasan_blokir (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, alasan_blokir VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_sandi_bank (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, nama_ljk VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_simpanan_dari_bank_lain (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, simpanan_dari_bank_lain VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Collection receipt cards (BSS): a card can be used while status_kartu
-- reads "3"; a deposit that uses it sets "5". inisial is the collector
-- series prefix of a card number ("VXR1234567": "VXR", "1234567").
CREATE TABLE IF NOT EXISTS ${DbName}.bss (
  bss_id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  inisial VARCHAR(3) NOT NULL DEFAULT '',
  kartu_number VARCHAR(25) NOT NULL,
  kode_group3 VARCHAR(20) NOT NULL DEFAULT '',
  status_kartu VARCHAR(1) NOT NULL DEFAULT '3',
  nominal DECIMAL(20,2) NOT NULL DEFAULT 0,
  no_rekening VARCHAR(30) NOT NULL DEFAULT '',
  value_date DATE NULL,
  last_update DATETIME NULL,
  UNIQUE KEY ux_bss_kartu (inisial, kartu_number)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE OR REPLACE VIEW ${DbName}.vzent_bss AS
SELECT bss_id, kartu_number AS no_bss, kode_group3, status_kartu AS status_bss, inisial FROM ${DbName}.bss;

-- One-time codes of cash withdrawals. Only a salted SHA-256 of the code is
-- kept, with its expiry and the wrong tries made; id is the sys_pesan row
-- that carried the code.
CREATE TABLE IF NOT EXISTS ${DbName}.sys_otp (
  id BIGINT NOT NULL PRIMARY KEY,
  tujuan TINYINT NOT NULL DEFAULT 1,
  kode_hash CHAR(64) NOT NULL,
  garam CHAR(32) NOT NULL,
  berlaku_sampai DATETIME NOT NULL,
  jml_salah INT NOT NULL DEFAULT 0,
  terpakai TINYINT NOT NULL DEFAULT 0,
  user_id VARCHAR(20) NOT NULL DEFAULT '',
  dibuat DATETIME NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Funds held for customers; a withdrawal paid into savings names the
-- savings row (modul_id_source "TAB", tabtrans_id).
CREATE TABLE IF NOT EXISTS ${DbName}.nasabah_titipan (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  nasabah_id VARCHAR(30) NOT NULL DEFAULT '',
  tgl_masuk DATE NULL,
  jumlah DECIMAL(20,2) NOT NULL DEFAULT 0,
  keterangan VARCHAR(250) NOT NULL DEFAULT '',
  tgl_penarikan DATE NULL,
  jumlah_penarikan DECIMAL(20,2) NOT NULL DEFAULT 0,
  keterangan_penarikan VARCHAR(250) NULL,
  modul_id_source VARCHAR(3) NOT NULL DEFAULT '',
  tabtrans_id BIGINT NULL,
  no_rekening VARCHAR(30) NULL,
  otorisator VARCHAR(20) NOT NULL DEFAULT '0',
  penarikan_tabungan DECIMAL(20,2) NOT NULL DEFAULT 0,
  KEY ix_titipan_tab (modul_id_source, tabtrans_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Cash withdrawal requests of the deposit-origination system: a teller's
-- cash withdrawal takes its amounts from the open request (status 1) of
-- the account and closes it (status 3).
CREATE TABLE IF NOT EXISTS ${DbDepositOrigination}.pengajuan_penarikan_tab_tunai (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  no_rekening_tab VARCHAR(30) NOT NULL,
  nominal_pengajuan DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_adm_penutupan DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_selisih_penutupan DECIMAL(20,2) NOT NULL DEFAULT 0,
  flag_penutupan_tab VARCHAR(1) NOT NULL DEFAULT '0',
  keterangan VARCHAR(250) NOT NULL DEFAULT '',
  status INT NOT NULL DEFAULT 1,
  KEY ix_pengajuan_rek (no_rekening_tab, status)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The partner's staging copy of its product's accounts, as far as this
-- program touches it: the first cover print of a partner account marks
-- its card received (status_kartu, tanggal_kartu).
CREATE TABLE IF NOT EXISTS ${DbStaging}.tabung (
  no_alternatif VARCHAR(30) NOT NULL PRIMARY KEY,
  status_kartu VARCHAR(30) NULL,
  tanggal_kartu DATE NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
