-- Loan servicing and month end: the fee ledgers of a running loan (notary,
-- insurance, handling cost) with their code tables, the payoff's columns on
-- the loan transaction and the loan, the deferral ledger of loan fees in
-- full, and the approved payoff waivers and the payoff view of the outside
-- loan systems (their own schemas; here only what the payoff reads and
-- marks). Loaded after the other loan files: it only adds what is missing.

-- Notary transaction codes: three digits, the first the family (1 and 2
-- add to the money held for the notary, 3 pays it out).
CREATE TABLE IF NOT EXISTS ${DbName}.notaris_kode_trans (
  kode_trans VARCHAR(3) NOT NULL PRIMARY KEY,
  deskripsi_trans VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE ${DbName}.notaris_trans
  ADD COLUMN IF NOT EXISTS last_update TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP;

-- Which disbursement deductions a notary payment settled. A deduction is
-- settled once: a second teller paying the same deduction fails on the key.
CREATE TABLE IF NOT EXISTS ${DbName}.pembayaran_notaris (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  ndk_id INT NOT NULL DEFAULT 0,
  kode_group_ndk VARCHAR(10) NOT NULL DEFAULT '',
  no_rekening VARCHAR(25) NOT NULL DEFAULT '',
  jumlah DECIMAL(20,2) NOT NULL DEFAULT 0,
  tgl_trans DATE NULL,
  `user` VARCHAR(20) NOT NULL DEFAULT '',
  trans_id_source BIGINT NULL DEFAULT NULL,
  UNIQUE KEY uk_potongan (no_rekening, ndk_id, kode_group_ndk),
  KEY ix_sumber (trans_id_source)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The insurance ledger's commission and policy fee (code 301 only).
ALTER TABLE ${DbName}.asstrans
  ADD COLUMN IF NOT EXISTS komisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS fee_polis DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS last_update TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP;
CREATE INDEX IF NOT EXISTS ix_rekening_jenis ON ${DbName}.asstrans (no_rekening, jenis);

-- Handling cost of a problem loan: charged (300), paid (301) and waived
-- (302) by the payoff.
CREATE TABLE IF NOT EXISTS ${DbName}.kre_biaya_pengurusan (
  krebiaya_id BIGINT NOT NULL PRIMARY KEY,
  tgl_trans DATE NOT NULL,
  no_rekening VARCHAR(25) NOT NULL,
  my_kode_trans VARCHAR(10) NOT NULL DEFAULT '300',
  kode_trans VARCHAR(10) NOT NULL DEFAULT '',
  kuitansi VARCHAR(50) NOT NULL DEFAULT '',
  pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  keterangan VARCHAR(250) NOT NULL DEFAULT '',
  userid VARCHAR(20) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  trans_id_source BIGINT NULL DEFAULT NULL,
  jenis VARCHAR(50) NOT NULL DEFAULT '',
  kode_perk_biaya VARCHAR(20) NOT NULL DEFAULT '',
  last_update TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP,
  KEY ix_rekening (no_rekening),
  KEY ix_sumber (trans_id_source)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
-- The ledger's module check may have created the table first, without
-- the kind of cost and its account.
ALTER TABLE ${DbName}.kre_biaya_pengurusan
  ADD COLUMN IF NOT EXISTS jenis VARCHAR(50) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_biaya VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS last_update TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP;

CREATE TABLE IF NOT EXISTS ${DbName}.jenis_pengurusan (
  jenis_pengurusan VARCHAR(50) NOT NULL PRIMARY KEY,
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The payoff row's components and their waivers; flag_pelunasan marks the
-- row of a full payoff, so that a loan is paid off once.
ALTER TABLE ${DbName}.kretrans
  ADD COLUMN IF NOT EXISTS disc_bunga_berjalan DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS adm_lainnya DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS disc_adm_lainnya DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tunggakan_no_rek_old DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS disc_tunggakan_no_rek_old DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS biaya_pengurusan DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS disc_biaya_pengurusan DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS biaya_penyimpanan DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS disc_biaya_penyimpanan DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS disc_adm_lainnya1 DECIMAL(20,2) NOT NULL DEFAULT 0;

-- A foreclosed loan's principal still to be recovered by the sale of its
-- collateral.
ALTER TABLE ${DbName}.kredit
  ADD COLUMN IF NOT EXISTS saldo_ayda_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS saldo_akhir_ayda_pokok DECIMAL(20,2) NOT NULL DEFAULT 0;

-- The deferral ledger of loan fees: a deferral row (family 1) per fee
-- collection, released by reduction rows (family 2) that share its
-- trans_id_source. The month-end release writes code 200; code 209 rows
-- are corrections written outside the program.
ALTER TABLE ${DbName}.kre_accru_kyd CHANGE COLUMN IF EXISTS id kyd_id BIGINT NOT NULL AUTO_INCREMENT;
ALTER TABLE ${DbName}.kre_accru_kyd
  MODIFY COLUMN trans_id_source BIGINT NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS provisi_penyesuaian DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS adm_penyesuaian DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS biaya_penyesuaian DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tagihan_provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tagihan_adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tagihan_biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS online_kk VARCHAR(50) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS online_id VARCHAR(50) NOT NULL DEFAULT '';
CREATE INDEX IF NOT EXISTS ix_sumber ON ${DbName}.kre_accru_kyd (trans_id_source, my_kode_trans);
CREATE INDEX IF NOT EXISTS ix_kantor_tgl ON ${DbName}.kre_accru_kyd (kode_kantor, tgl_trans);

-- The month-end guards and cancellations find a branch's accruals and
-- reversals of a date by their family and date.
CREATE INDEX IF NOT EXISTS ix_kode_tgl ON ${DbName}.kretrans (my_kode_trans, tgl_trans);

-- The approved payoff waivers of the loan-application system (LOMBE) and
-- of the loan-origination system (NUKO): created and approved there; the
-- payoff reads a row of the account still valid on the day and marks it
-- paid with its own id.
CREATE TABLE IF NOT EXISTS ${DbLoanApp}.waive_pelunasan (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  no_rekening VARCHAR(25) NOT NULL,
  status_app TINYINT NOT NULL DEFAULT 0,
  tgl_max_bayar DATETIME NULL,
  flag_bayar CHAR(1) NOT NULL DEFAULT '0',
  trans_id_source BIGINT NULL DEFAULT NULL,
  status_kredit VARCHAR(10) NOT NULL DEFAULT 'LIVE',
  tgl_jt_tempo DATE NULL,
  baki_debet DECIMAL(20,2) NOT NULL DEFAULT 0,
  tunggakan_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  bunga_berjalan DECIMAL(20,2) NOT NULL DEFAULT 0,
  pinalti DECIMAL(20,2) NOT NULL DEFAULT 0,
  total_denda DECIMAL(20,2) NOT NULL DEFAULT 0,
  total_tunggakan_fas DECIMAL(20,2) NOT NULL DEFAULT 0,
  total_biaya_penanganan DECIMAL(20,2) NOT NULL DEFAULT 0,
  total_biaya_penyimpanan DECIMAL(20,2) NOT NULL DEFAULT 0,
  total_biaya_tagih DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_baki_waive_debet DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_waive_tunggakan_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_waive_bunga_berjalan DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_waive_pinalti DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_waive_total_denda DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_waive_tunggakan_fas DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_waive_penanganan DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_waive_penyimpanan DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_waive_biaya_tagih DECIMAL(20,2) NOT NULL DEFAULT 0,
  total_harus_bayar DECIMAL(20,2) NOT NULL DEFAULT 0,
  waive_nominal DECIMAL(20,2) NOT NULL DEFAULT 0,
  KEY ix_rekening (no_rekening, status_app)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
-- A profile may keep both systems in one schema (the benchmarks do): the
-- table is then there already, and LIKE on itself is an error.
EXECUTE IMMEDIATE IF('${DbLoanOrigination}' = '${DbLoanApp}', 'DO 0',
  'CREATE TABLE IF NOT EXISTS ${DbLoanOrigination}.waive_pelunasan LIKE ${DbLoanApp}.waive_pelunasan');
