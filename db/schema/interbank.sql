-- Placements with other banks (current accounts, savings and time deposits
-- the bank holds at another bank) and their transactions. The end-of-day
-- check reads the principal of every verified placement from its rows.

CREATE TABLE IF NOT EXISTS ${DbName}.aba (
  no_rekening VARCHAR(30) NOT NULL PRIMARY KEY,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  tgl_mulai DATE NULL,
  verifikasi INT NOT NULL DEFAULT 0,
  KEY ix_kantor (kode_kantor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The placement record: the counterpart bank (a customer record standing
-- for it), the regulator's codes, the kind ("10" current account, "20" and
-- "25" savings, "30" and "35" time deposits, the only ones with a term),
-- the GL integration code and the placement's own GL account, the rate and
-- the principal balance recomputed from the rows. status 1 active; 2 and 3
-- (closed) take no transactions.
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS nasabah_id VARCHAR(25) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS no_alternatif VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS nama_bank VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS alamat VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS kode_integrasi VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS jenis_bank VARCHAR(3) NOT NULL DEFAULT '700';
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS sandi_bank VARCHAR(4) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS sandi_qln VARCHAR(9) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS lokasi_Bank VARCHAR(4) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS jenis VARCHAR(2) NOT NULL DEFAULT '10';
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS keterkaitan VARCHAR(1) NOT NULL DEFAULT '2';
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS tgl_register DATE NULL;
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS jkw INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS tgl_jt DATE NULL;
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS kualitas VARCHAR(1) NOT NULL DEFAULT '1';
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS kode_perk VARCHAR(25) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS suku_bunga DECIMAL(9,4) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS saldo_akhir_pokok DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS saldo_akhir_migrasi DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS bunga_bln_ini DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS pajak_bln_ini DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS adm_bln_ini DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS status INT NOT NULL DEFAULT 1;
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS saldo_efektif DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS jml_deposito DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS diskonto DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS adm_per_bulan DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS jml_pinjaman DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS nilai_dijaminkan DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS transfer INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS keterangan VARCHAR(224) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS aro INT NOT NULL DEFAULT 1;

-- Principal moves in three pockets (current account, savings, deposit), one
-- of them by the placement's kind: family 100 adds to a placement, 200
-- takes from it. A row that belongs to another placement row (the receiving
-- leg of a transfer, a mirror of a cancellation) names it in
-- modul_id_source "ABA" and trans_id_source.
CREATE TABLE IF NOT EXISTS ${DbName}.abatrans (
  abatrans_id BIGINT NOT NULL PRIMARY KEY,
  tgl_trans DATE NOT NULL,
  no_rekening VARCHAR(30) NOT NULL,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  keterangan VARCHAR(255) NOT NULL DEFAULT '',
  kuitansi VARCHAR(50) NOT NULL DEFAULT '',
  modul_id_source VARCHAR(10) NOT NULL DEFAULT '',
  trans_id_source VARCHAR(50) NULL,
  my_kode_trans VARCHAR(10) NOT NULL DEFAULT '',
  giro_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  tab_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  dep_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  KEY ix_rek_tgl (no_rekening, tgl_trans)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE ${DbName}.abatrans ADD COLUMN IF NOT EXISTS tob CHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.abatrans ADD COLUMN IF NOT EXISTS kre_pokok DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.abatrans ADD COLUMN IF NOT EXISTS kre_bunga DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.abatrans ADD COLUMN IF NOT EXISTS adm DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.abatrans ADD COLUMN IF NOT EXISTS verifikasi CHAR(1) NOT NULL DEFAULT '0';
ALTER TABLE ${DbName}.abatrans ADD COLUMN IF NOT EXISTS userid VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.abatrans ADD COLUMN IF NOT EXISTS kode_trans VARCHAR(5) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.abatrans ADD COLUMN IF NOT EXISTS kode_perk_ob VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.abatrans ADD COLUMN IF NOT EXISTS jam TIME NULL;
ALTER TABLE ${DbName}.abatrans ADD COLUMN IF NOT EXISTS ip_add VARCHAR(90) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.abatrans ADD COLUMN IF NOT EXISTS common_id BIGINT NULL;
ALTER TABLE ${DbName}.abatrans ADD COLUMN IF NOT EXISTS no_rekening_vs VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.abatrans ADD COLUMN IF NOT EXISTS diskonto DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.abatrans ADD COLUMN IF NOT EXISTS bunga_trans DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.abatrans ADD COLUMN IF NOT EXISTS pajak_trans DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.abatrans ADD COLUMN IF NOT EXISTS adm_trans DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.abatrans ADD COLUMN IF NOT EXISTS bunga_pad DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.abatrans ADD COLUMN IF NOT EXISTS transfer INT NOT NULL DEFAULT 0;
-- The receipt numbers of a shape are looked up by their text.
CREATE INDEX IF NOT EXISTS ix_kuitansi ON ${DbName}.abatrans (kuitansi);

-- Placement transaction codes with their cash ("T") or transfer flag: the
-- flag decides the authoriser's limit and is written on the rows.
CREATE TABLE IF NOT EXISTS ${DbName}.aba_kode_trans (
  kode_trans VARCHAR(3) NOT NULL PRIMARY KEY,
  deskripsi_trans VARCHAR(50) NOT NULL DEFAULT '',
  tob CHAR(1) NOT NULL DEFAULT 'O'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The GL accounts of a group of placements, by role (the placement's
-- principal itself goes to its own account aba.kode_perk).
CREATE TABLE IF NOT EXISTS ${DbName}.aba_integrasi (
  kode_aba VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_aba VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE ${DbName}.aba_integrasi ADD COLUMN IF NOT EXISTS perk_pokok VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.aba_integrasi ADD COLUMN IF NOT EXISTS perk_pend_bunga VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.aba_integrasi ADD COLUMN IF NOT EXISTS perk_bunga_yad VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.aba_integrasi ADD COLUMN IF NOT EXISTS perk_penyisihan_kerugian VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.aba_integrasi ADD COLUMN IF NOT EXISTS perk_beban_penyisihan VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.aba_integrasi ADD COLUMN IF NOT EXISTS perk_diskonto VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.aba_integrasi ADD COLUMN IF NOT EXISTS perk_pajak VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.aba_integrasi ADD COLUMN IF NOT EXISTS perk_administrasi VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.aba_integrasi ADD COLUMN IF NOT EXISTS metode_hitung_bunga VARCHAR(5) NOT NULL DEFAULT '';

-- The regulator's codes of placement kinds and quality classes.
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_jenis_penempatan (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, jenis_penempatan VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_kualitas (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, kualitas VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
