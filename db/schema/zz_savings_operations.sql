-- Savings operations beside the teller: the reactivation history of
-- dormant accounts, the passbook replacements, the dormant-account list
-- and the progress rows of the partner product's server batches.

-- One row per reactivation of a dormant account.
CREATE TABLE IF NOT EXISTS ${DbName}.pengaktifan_tabung (
  pengaktifan_id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  NO_REKENING VARCHAR(30) NOT NULL,
  deskripsi_produk VARCHAR(40) NULL,
  nasabah_id VARCHAR(30) NULL,
  TGL_REGISTER DATE NULL,
  STATUS INT NULL,
  saldo_akhir DECIMAL(20,2) NOT NULL DEFAULT 0,
  keterangan VARCHAR(250) NULL,
  tgl_pengaktifan DATE NULL,
  otorisasi VARCHAR(20) NULL,
  user_id VARCHAR(20) NULL,
  KEY ix_pengaktifan_rek (NO_REKENING)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- A passbook serial is looked up within its integration group.
ALTER TABLE ${DbName}.tabung ADD INDEX IF NOT EXISTS ix_tabung_seri (kode_integrasi, no_seri_buku);

-- One row per passbook replacement.
CREATE TABLE IF NOT EXISTS ${DbName}.tab_buku_tabungan (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  no_rekening VARCHAR(30) NOT NULL,
  no_seri_buku_lama VARCHAR(30) NULL,
  no_seri_buku_baru VARCHAR(30) NULL,
  tgl_trans DATE NULL,
  jenis_ganti VARCHAR(6) NULL,
  kode_kantor VARCHAR(10) NULL,
  jam_trans TIME NULL,
  userid VARCHAR(20) NULL,
  KEY ix_buku_rek (no_rekening)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The dormant accounts a teller may reactivate: verified accounts of
-- status 2. How an account becomes dormant is the server's own business
-- (no screen sets status 2).
CREATE OR REPLACE VIEW ${DbName}.vzent_daftar_tabungan_tidak_aktif AS
SELECT t.no_rekening, IFNULL(n.nama_nasabah, '') AS nama_nasabah, IFNULL(n.alamat, '') AS alamat, t.kode_kantor,
       t.saldo_akhir, IFNULL(t.saldo_blokir, 0) AS saldo_blokir, t.minimum AS saldo_minimum, t.adm_per_bln, t.no_rek_jam_kredit,
       t.saldo_jam_kredit, t.status, t.kode_produk, t.no_alternatif, t.nasabah_id, t.kode_group1, t.tgl_register, t.tgl_jt,
       t.verifikasi
FROM ${DbName}.tabung t
LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = t.nasabah_id
WHERE t.status = 2 AND t.verifikasi = 1;

-- The progress of a server batch is wuxo_monitor_proses (with the ledger's
-- statements' tables).

-- The partner product's staged savings transactions, as far as the bank
-- touches them: no_alternatif is the bank's account once the account
-- opening linked it, flg_kirim 0 until the bank books the row and 1 after.
-- The partner's system owns the rest. A profile that keeps every system in
-- one schema has no staged rows: the main schema's tabtrans is not theirs.
EXECUTE IMMEDIATE IF('${DbStaging}' = '${DbName}', 'DO 0',
  'CREATE TABLE IF NOT EXISTS ${DbStaging}.tabtrans (
     id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
     tgl_transaksi DATE NOT NULL,
     no_rekening VARCHAR(30) NULL,
     no_alternatif VARCHAR(30) NULL,
     nama_nasabah VARCHAR(100) NULL,
     jumlah DECIMAL(20,2) NOT NULL DEFAULT 0,
     keterangan VARCHAR(250) NULL,
     my_kode_trans VARCHAR(3) NOT NULL DEFAULT ''100'',
     flg_kirim TINYINT NOT NULL DEFAULT 0,
     KEY ix_vupe_tgl (tgl_transaksi, my_kode_trans, flg_kirim)
   ) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4');

-- The partner product's staged customers, their addresses, documents,
-- accounts and regulator rows, as far as the account opening touches them:
-- the bank's own columns, plus the staging date (tgl_proses), the taken
-- mark (flg_kirim 0 until the bank takes the customer), the product's data
-- type (tipe_data "TABVUPE"), the savings contract (no_kontrak) and the
-- bank's numbers written back (NO_ALTERNATIF). The partner's system owns
-- the rest; none of it exists when every system shares one schema.
-- The owner's regulator code that a partner account brings along.
ALTER TABLE ${DbName}.tabung ADD COLUMN IF NOT EXISTS kode_bi_pemilik VARCHAR(10) NULL;
ALTER TABLE ${DbName}.nasabah_image ADD COLUMN IF NOT EXISTS link_scan_ktp VARCHAR(250) NULL,
  ADD COLUMN IF NOT EXISTS link_scan_tanda_tangan VARCHAR(250) NULL,
  ADD COLUMN IF NOT EXISTS verifikasi CHAR(1) NOT NULL DEFAULT '0',
  ADD COLUMN IF NOT EXISTS create_by VARCHAR(20) NULL;
EXECUTE IMMEDIATE IF('${DbStaging}' = '${DbName}', 'DO 0',
  'CREATE TABLE IF NOT EXISTS ${DbStaging}.nasabah LIKE ${DbName}.nasabah');
EXECUTE IMMEDIATE IF('${DbStaging}' = '${DbName}', 'DO 0',
  'ALTER TABLE ${DbStaging}.nasabah ADD COLUMN IF NOT EXISTS no_kontrak VARCHAR(30) NULL,
     ADD COLUMN IF NOT EXISTS tgl_proses DATE NULL, ADD COLUMN IF NOT EXISTS flg_kirim TINYINT NOT NULL DEFAULT 0,
     ADD COLUMN IF NOT EXISTS tipe_data VARCHAR(20) NULL, ADD COLUMN IF NOT EXISTS NO_ALTERNATIF VARCHAR(30) NULL');
EXECUTE IMMEDIATE IF('${DbStaging}' = '${DbName}', 'DO 0',
  'CREATE TABLE IF NOT EXISTS ${DbStaging}.nasabah_alamat LIKE ${DbName}.nasabah_alamat');
EXECUTE IMMEDIATE IF('${DbStaging}' = '${DbName}', 'DO 0',
  'CREATE TABLE IF NOT EXISTS ${DbStaging}.nasabah_image LIKE ${DbName}.nasabah_image');
EXECUTE IMMEDIATE IF('${DbStaging}' = '${DbName}', 'DO 0',
  'CREATE TABLE IF NOT EXISTS ${DbStaging}.apolo_f1100_tabungan LIKE ${DbName}.apolo_f1100_tabungan');
-- The staged accounts are keyed by the contract; the bank's number they
-- learn (no_alternatif) is empty until then.
SET @zt_staged_key = IF('${DbStaging}' = '${DbName}', 0,
  (SELECT COUNT(*) FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = '${DbStaging}' AND TABLE_NAME = 'tabung'
      AND INDEX_NAME = 'PRIMARY' AND COLUMN_NAME = 'no_alternatif'));
EXECUTE IMMEDIATE IF(@zt_staged_key > 0,
  'ALTER TABLE ${DbStaging}.tabung DROP PRIMARY KEY, MODIFY no_alternatif VARCHAR(30) NULL, ADD KEY ix_tabung_alternatif (no_alternatif)',
  'DO 0');
EXECUTE IMMEDIATE IF('${DbStaging}' = '${DbName}', 'DO 0',
  'ALTER TABLE ${DbStaging}.tabung ADD COLUMN IF NOT EXISTS no_rekening VARCHAR(30) NULL,
     ADD COLUMN IF NOT EXISTS verifikasi INT NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS kode_integrasi VARCHAR(20) NULL,
     ADD COLUMN IF NOT EXISTS kode_kantor VARCHAR(10) NULL, ADD COLUMN IF NOT EXISTS kode_produk VARCHAR(20) NULL,
     ADD COLUMN IF NOT EXISTS abp TINYINT NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS kode_perk_abp VARCHAR(30) NULL,
     ADD COLUMN IF NOT EXISTS tgl_register DATE NULL, ADD COLUMN IF NOT EXISTS nasabah_id VARCHAR(30) NULL,
     ADD COLUMN IF NOT EXISTS nama_qq VARCHAR(150) NULL, ADD COLUMN IF NOT EXISTS suku_bunga DECIMAL(10,4) NOT NULL DEFAULT 0,
     ADD COLUMN IF NOT EXISTS persen_pph DECIMAL(10,4) NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS no_seri_buku VARCHAR(30) NULL,
     ADD COLUMN IF NOT EXISTS kode_bi_pemilik VARCHAR(10) NULL, ADD COLUMN IF NOT EXISTS kode_group1 VARCHAR(20) NULL,
     ADD COLUMN IF NOT EXISTS kode_group2 VARCHAR(20) NULL, ADD COLUMN IF NOT EXISTS kode_group3 VARCHAR(20) NULL,
     ADD COLUMN IF NOT EXISTS saldo_blokir DECIMAL(20,2) NULL, ADD COLUMN IF NOT EXISTS minimum DECIMAL(20,2) NOT NULL DEFAULT 0,
     ADD COLUMN IF NOT EXISTS setoran_minimum DECIMAL(20,2) NOT NULL DEFAULT 0,
     ADD COLUMN IF NOT EXISTS adm_per_bln DECIMAL(20,2) NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS keterangan VARCHAR(250) NULL,
     ADD COLUMN IF NOT EXISTS saldo_akhir DECIMAL(20,2) NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS status INT NOT NULL DEFAULT 1,
     ADD COLUMN IF NOT EXISTS kode_keterkaitan VARCHAR(10) NULL, ADD COLUMN IF NOT EXISTS kode_jenis VARCHAR(10) NULL,
     ADD COLUMN IF NOT EXISTS nasabah_id_join VARCHAR(30) NULL, ADD COLUMN IF NOT EXISTS type_join VARCHAR(3) NULL,
     ADD COLUMN IF NOT EXISTS userid VARCHAR(20) NULL, ADD KEY IF NOT EXISTS ix_tabung_kontrak (no_rekening)');
