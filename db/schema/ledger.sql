-- Chart of accounts, the journal, its recycle bin, the cancellation record
-- and the journal codes. The triggers that keep the recycle bin and the
-- accounts' totals are in db/routines/ledger.sql.

-- The chart: a tree of general ("G") and detail ("D") accounts; journal
-- lines name detail accounts by kode_perk. saldo_debet and saldo_kredit are
-- the totals of every journal line of the account (kept by the journal's
-- triggers, rebuilt by the reposting); saldo_akhir is the opening balance
-- moved by them in the account's normal direction.
CREATE TABLE IF NOT EXISTS ${DbName}.perkiraan (
  id_perk BIGINT NOT NULL DEFAULT 0,
  kode_perk VARCHAR(30) NOT NULL PRIMARY KEY,
  nama_perk VARCHAR(150) NOT NULL DEFAULT '',
  kode_alternatif VARCHAR(30) NOT NULL DEFAULT '',
  kode_konsolidasi VARCHAR(30) NOT NULL DEFAULT '',
  kode_induk VARCHAR(30) NOT NULL DEFAULT '',
  id_induk BIGINT NOT NULL DEFAULT 0,
  level_perk INT NOT NULL DEFAULT 0,
  g_or_d CHAR(1) NOT NULL DEFAULT 'D',
  d_or_k CHAR(1) NOT NULL DEFAULT 'D',
  type_perk VARCHAR(20) NOT NULL DEFAULT '',
  saldo_awal DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_debet DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_kredit DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_akhir DECIMAL(20,2) NOT NULL DEFAULT 0,
  KEY ix_induk (kode_induk)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Charts made by earlier versions: the depth column under its own name and
-- every row with an identifier of its own, since an edit addresses the row by
-- id_perk alone (a shared 0 would change every such row at once).
ALTER TABLE ${DbName}.perkiraan CHANGE COLUMN IF EXISTS `level` level_perk INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.perkiraan ADD COLUMN IF NOT EXISTS level_perk INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.perkiraan ADD COLUMN IF NOT EXISTS id_perk BIGINT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.perkiraan ADD COLUMN IF NOT EXISTS id_induk BIGINT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.perkiraan ADD COLUMN IF NOT EXISTS kode_alternatif VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.perkiraan ADD COLUMN IF NOT EXISTS kode_konsolidasi VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.perkiraan ADD COLUMN IF NOT EXISTS saldo_awal DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.perkiraan ADD COLUMN IF NOT EXISTS saldo_debet DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.perkiraan ADD COLUMN IF NOT EXISTS saldo_kredit DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.perkiraan ADD COLUMN IF NOT EXISTS saldo_akhir DECIMAL(20,2) NOT NULL DEFAULT 0;
UPDATE ${DbName}.perkiraan SET id_perk = NEXTVAL(${DbName}.seq_next_id) WHERE id_perk = 0;
CREATE UNIQUE INDEX IF NOT EXISTS ux_id_perk ON ${DbName}.perkiraan (id_perk);

-- The journal: one header per posted operation, its debit and credit lines.
-- Header and line identifiers come from one sequence (get_next_id()).
-- trans_id_source names the module row a posting came from; NULL (or empty)
-- for a manual voucher. cost_center NULL means the journal's own office.
CREATE TABLE IF NOT EXISTS ${DbName}.transaksi_master (
  trans_id BIGINT NOT NULL PRIMARY KEY,
  kode_jurnal VARCHAR(10) NOT NULL DEFAULT '',
  no_bukti VARCHAR(50) NOT NULL DEFAULT '',
  tgl_trans DATE NOT NULL,
  uraian VARCHAR(255) NOT NULL DEFAULT '',
  modul_id_source VARCHAR(10) NOT NULL DEFAULT '',
  trans_id_source VARCHAR(50) NULL DEFAULT NULL,
  userid VARCHAR(20) NOT NULL DEFAULT '',
  is_bank CHAR(1) NULL DEFAULT NULL,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  waktu DATETIME NULL DEFAULT NULL,
  cost_center VARCHAR(10) NULL DEFAULT NULL,
  otorisasi VARCHAR(20) NULL DEFAULT NULL,
  transfer VARCHAR(20) NULL DEFAULT NULL,
  KEY ix_source (modul_id_source, trans_id_source),
  KEY ix_tgl (tgl_trans, kode_kantor),
  KEY ix_bukti (kode_kantor, no_bukti)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE ${DbName}.transaksi_master MODIFY COLUMN IF EXISTS trans_id_source VARCHAR(50) NULL DEFAULT NULL;
ALTER TABLE ${DbName}.transaksi_master MODIFY COLUMN IF EXISTS waktu DATETIME NULL DEFAULT NULL;
ALTER TABLE ${DbName}.transaksi_master ADD COLUMN IF NOT EXISTS is_bank CHAR(1) NULL DEFAULT NULL AFTER userid;
ALTER TABLE ${DbName}.transaksi_master ADD COLUMN IF NOT EXISTS cost_center VARCHAR(10) NULL DEFAULT NULL AFTER waktu;
ALTER TABLE ${DbName}.transaksi_master ADD COLUMN IF NOT EXISTS otorisasi VARCHAR(20) NULL DEFAULT NULL AFTER cost_center;
ALTER TABLE ${DbName}.transaksi_master ADD COLUMN IF NOT EXISTS transfer VARCHAR(20) NULL DEFAULT NULL AFTER otorisasi;
CREATE INDEX IF NOT EXISTS ix_bukti ON ${DbName}.transaksi_master (kode_kantor, no_bukti);

CREATE TABLE IF NOT EXISTS ${DbName}.transaksi_detail (
  trans_id BIGINT NOT NULL PRIMARY KEY,
  master_id BIGINT NOT NULL,
  kode_perk VARCHAR(30) NOT NULL,
  debet DECIMAL(20,2) NOT NULL DEFAULT 0,
  kredit DECIMAL(20,2) NOT NULL DEFAULT 0,
  keterangan VARCHAR(255) NOT NULL DEFAULT '',
  kode_kantor_detail VARCHAR(10) NOT NULL DEFAULT '',
  KEY ix_master (master_id),
  KEY ix_perk (kode_perk)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Journals deleted from the journal, with their lines, as they were when
-- deleted (the delete trigger writes them). A restore copies whole rows back
-- with SELECT *, so each table has exactly the columns of its journal table,
-- in the same order.
CREATE TABLE IF NOT EXISTS ${DbName}.recycle_bin_transaksi_master LIKE ${DbName}.transaksi_master;
CREATE TABLE IF NOT EXISTS ${DbName}.recycle_bin_transaksi_detail LIKE ${DbName}.transaksi_detail;

-- One row per approved cancellation or correction of a transaction; the rows
-- of a module code and transaction id count its earlier ones.
CREATE TABLE IF NOT EXISTS ${DbName}.audit_trans (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  trans_id VARCHAR(50) NOT NULL,
  modul_id_source VARCHAR(10) NOT NULL DEFAULT '',
  tgl_batal DATE NULL,
  tgl_trans DATE NULL,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  user_id VARCHAR(20) NOT NULL DEFAULT '',
  keterangan VARCHAR(300) NOT NULL DEFAULT '',
  alasan TEXT NULL,
  otorisasi VARCHAR(20) NOT NULL DEFAULT '',
  jam TIME NULL,
  ip_add VARCHAR(50) NOT NULL DEFAULT '',
  KEY ix_trans (modul_id_source, trans_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Journal codes; type_jurnal "sys" reserves a code to the system's own
-- postings (the voucher screens do not offer it).
CREATE TABLE IF NOT EXISTS ${DbName}.acc_kode_jurnal (
  kode_jurnal VARCHAR(10) NOT NULL PRIMARY KEY,
  deskripsi_jurnal VARCHAR(150) NOT NULL DEFAULT '',
  type_jurnal VARCHAR(10) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE ${DbName}.acc_kode_jurnal ADD COLUMN IF NOT EXISTS type_jurnal VARCHAR(10) NOT NULL DEFAULT '';

-- Double-entry requests ("DES"): a one-amount entry an office raises
-- against a GL account. status 0 Waiting, 1 Done, 2 Return, 3 Reject;
-- a new request names no status and waits. The user columns hold user ids
-- (the maker, the approving authoriser, the checker, the last editor).
CREATE TABLE IF NOT EXISTS ${DbName}.destrans (
  destrans_id BIGINT NOT NULL PRIMARY KEY,
  kode_trans VARCHAR(3) NOT NULL DEFAULT '',
  kode_sandi VARCHAR(3) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  tgl_trans DATE NOT NULL,
  no_bukti VARCHAR(30) NOT NULL DEFAULT '',
  jml_nominal DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_perk VARCHAR(30) NOT NULL DEFAULT '',
  keterangan VARCHAR(250) NOT NULL DEFAULT '',
  create_date DATETIME NULL,
  create_by VARCHAR(20) NOT NULL DEFAULT '',
  otorisasi VARCHAR(20) NOT NULL DEFAULT '0',
  `status` SMALLINT NOT NULL DEFAULT 0,
  keterangan_status VARCHAR(250) NOT NULL DEFAULT '',
  user_id_verif VARCHAR(20) NOT NULL DEFAULT '',
  update_by VARCHAR(20) NOT NULL DEFAULT '',
  last_update TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP,
  UNIQUE KEY ux_bukti (kode_kantor, no_bukti),
  KEY ix_tgl_status (tgl_trans, `status`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The request's transaction codes and their sub-codes. tob "T" makes the
-- authorisation compare the authoriser's cash limit, anything else his
-- transfer limit.
CREATE TABLE IF NOT EXISTS ${DbName}.des_kode_trans (
  kode_trans VARCHAR(3) NOT NULL PRIMARY KEY,
  tob CHAR(1) NOT NULL DEFAULT 'O',
  deskripsi_trans VARCHAR(50) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.des_kode_sandi (
  kode_trans VARCHAR(3) NOT NULL,
  kode_sandi VARCHAR(3) NOT NULL,
  deskripsi_sandi VARCHAR(50) NOT NULL DEFAULT '',
  PRIMARY KEY (kode_trans, kode_sandi)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- One row per closing of a branch's day: "OTOMATIS" from the end-of-day
-- panel, "MANUAL" from the closing-date settings. tgl_pembukuan is the
-- first day of the closed range; userid the closing user's id.
CREATE TABLE IF NOT EXISTS ${DbName}.log_tutup_hari (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  tipe VARCHAR(20) NOT NULL DEFAULT '',
  tgl_pembukuan DATE NOT NULL,
  tgl_proses DATETIME NULL,
  userid VARCHAR(20) NOT NULL DEFAULT '',
  KEY ix_tgl_kantor (tgl_pembukuan, kode_kantor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The server's preview journals of double-entry requests that are not
-- posted yet (modul_id_source "DES", trans_id_source the request id).
CREATE TABLE IF NOT EXISTS ${DbName}.transaksi_master_temp LIKE ${DbName}.transaksi_master;
CREATE TABLE IF NOT EXISTS ${DbName}.transaksi_detail_temp LIKE ${DbName}.transaksi_detail;
