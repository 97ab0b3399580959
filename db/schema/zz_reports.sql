-- The credit reports: what the loan listing reads besides the loan master,
-- and the server view that computes the listing at a report date.

-- Loan columns the listing shows that no other screen has added yet: the
-- unit under the office, the regulator's guarantor, economic-sector and
-- use codes, and whether the borrower is related to the bank (1 related,
-- 2 not related).
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS kode_unit VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS bi_gol_penjamin VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS bi_sektor_ekonomi VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS bi_jenis_penggunaan VARCHAR(10) NOT NULL DEFAULT '';
-- The regulator's facility kind of a loan ("0600" syndicated, "0605" direct), blank when not kept.
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS jenis_fasilitas VARCHAR(4) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS kode_keterkaitan VARCHAR(5) NOT NULL DEFAULT '';
-- The listing selects by office and disbursement date and leaves out the
-- loans paid off before the report date.
ALTER TABLE ${DbName}.kredit ADD INDEX IF NOT EXISTS ix_lunas (tgl_lunas);

-- The day from which an office reports: an office opened later is left out
-- of the all-offices listing of an earlier date (NULL: always).
ALTER TABLE ${DbName}.app_kode_kantor ADD COLUMN IF NOT EXISTS tgl_mulai DATE NULL;

-- Loans whose collateral was repossessed, by the loan's account number.
CREATE TABLE IF NOT EXISTS ${DbName}.tarikan (
  no_kontrak VARCHAR(25) NOT NULL PRIMARY KEY,
  tgl_tertarik DATE NULL,
  keterangan VARCHAR(200) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The arrears of many loans at once (the NPL and past-due reports) read each
-- transaction's code, instalment, date and amounts by loan. This index holds
-- all of them, so those reads never fetch a transaction's whole row: the rows
-- are wide and would be read at random, and a bank's transactions outgrow the
-- server's cache (several times the cost of the sums themselves). It holds
-- the row's source too (modul_id_source, trans_id_source), which the view of
-- the rows that stand reads to tell a cancellation's mirror (its key is in
-- every index), so that the readers of the rows that stand read by it as
-- well. An index of the earlier form, without the source, is made again.
SET @zt_rek_angsuran = (SELECT COUNT(*) > 0 AND SUM(COLUMN_NAME = 'trans_id_source') = 0 FROM information_schema.STATISTICS
                         WHERE TABLE_SCHEMA = '${DbName}' AND TABLE_NAME = 'kretrans' AND INDEX_NAME = 'ix_rek_angsuran');
EXECUTE IMMEDIATE IF(@zt_rek_angsuran, 'ALTER TABLE ${DbName}.kretrans DROP INDEX ix_rek_angsuran', 'DO 0');
CREATE INDEX IF NOT EXISTS ix_rek_angsuran ON ${DbName}.kretrans (no_rekening, my_kode_trans, angsuran_ke, tgl_trans, pokok,
  bunga, modul_id_source, trans_id_source);

-- The loans' interest income at each month end, one row per loan and
-- month-end date, in the report schema. Filled at month end outside the
-- program; the interest income report only reads it.
CREATE TABLE IF NOT EXISTS ${DbReport}.kre_pendapatan (
  tgl_laporan DATE NOT NULL,
  no_rekening VARCHAR(25) NOT NULL,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  kode_unit VARCHAR(10) NOT NULL DEFAULT '',
  nasabah_id VARCHAR(30) NOT NULL DEFAULT '',
  kode_group2 VARCHAR(5) NOT NULL DEFAULT '',
  tgl_realisasi DATE NULL,
  bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  pbyd DECIMAL(20,2) NOT NULL DEFAULT 0,
  accrual DECIMAL(20,2) NOT NULL DEFAULT 0,
  pengembalian DECIMAL(20,2) NOT NULL DEFAULT 0,
  provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  admin DECIMAL(20,2) NOT NULL DEFAULT 0,
  biaya_transaksi DECIMAL(20,2) NOT NULL DEFAULT 0,
  jumlah DECIMAL(20,2) NOT NULL DEFAULT 0,
  last_update DATETIME NULL,
  PRIMARY KEY (tgl_laporan, no_rekening),
  KEY ix_tgl_kantor (tgl_laporan, kode_kantor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
