-- Loan money: every column of the loan transaction row that the
-- disbursement and the instalment payment write or carry, the transaction
-- codes with their cash / transfer flag, the job queue, the insurance and
-- notary rows of a disbursement, the deferral of its fees, and the savings
-- codes of the savings legs of loan transactions. Loaded after the areas'
-- own files: it only adds what is missing.

-- The loan transaction row (kretrans). Amounts are DECIMAL; the columns
-- this subsystem only carries over are here so that a cancellation can
-- copy them.
ALTER TABLE ${DbName}.kretrans
  ADD COLUMN IF NOT EXISTS kuitansi VARCHAR(50) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS denda DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS materai DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS premi DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS notariel DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tabungan DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS no_rekening_tabungan VARCHAR(30) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS KRETRANS_TAG INT NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS flag_trans_rk SMALLINT NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS tob CHAR(1) NOT NULL DEFAULT 'T',
  ADD COLUMN IF NOT EXISTS pelunasan CHAR(1) NOT NULL DEFAULT 'T',
  ADD COLUMN IF NOT EXISTS kolek CHAR(2) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS otorisasi INT NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS flag SMALLINT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS kode_perk_ob VARCHAR(30) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_rak VARCHAR(30) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS counter_sign INT NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS bunga_yad DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS modul_id_source VARCHAR(3) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS trans_id_source BIGINT NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS kode_kolektor VARCHAR(5) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS potongan1 DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS potongan2 DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS potongan3 DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS potongan4 DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS potongan5 DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS potongan6 DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS potongan7 DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS potongan8 DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS potongan9 DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS potongan10 DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS potongan11 DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS potongan12 DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rek_tab_potongan1 VARCHAR(30) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS rek_tab_potongan2 VARCHAR(30) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS rek_tab_potongan3 VARCHAR(30) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS rek_tab_potongan4 VARCHAR(30) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS rek_tab_premi VARCHAR(30) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS rek_tab_notariel VARCHAR(30) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS suku_bunga DECIMAL(14,7) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS jkw INT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS print_kartu CHAR(1) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS discount DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS jam TIME NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS ip_add VARCHAR(90) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS flag_pelunasan SMALLINT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS jml_pinjaman_lama DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS jml_provisi_lama DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS suku_bunga_lama DECIMAL(14,7) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS flag_autodebet SMALLINT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS flag_double SMALLINT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS diskon_trans DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS komisi_notariel DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS komisi_premi DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS bunga_giro DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS no_rekening_kredit VARCHAR(25) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kontra_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS transfer INT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS adm_lainnya1 DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS disc_denda DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS provisi_amor DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS bunga_yad_kl DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS disc_pdpt DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS disc_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS disc_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS no_bss VARCHAR(25) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS tgl_transfer DATE NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS bunga_berjalan DECIMAL(20,2) NOT NULL DEFAULT 0;
-- The receipt numbering reads the highest receipt of a shape; rows derived
-- from another row are found by their source.
CREATE INDEX IF NOT EXISTS ix_kuitansi ON ${DbName}.kretrans (kuitansi);
CREATE INDEX IF NOT EXISTS ix_sumber ON ${DbName}.kretrans (modul_id_source, trans_id_source);
CREATE INDEX IF NOT EXISTS ix_rekening_tgl ON ${DbName}.kretrans (no_rekening, tgl_trans);

-- A code's cash ("T") or transfer ("O") flag, copied into its rows; a cash
-- amount above the teller's limit needs an authoriser.
ALTER TABLE ${DbName}.kre_kode_trans ADD COLUMN IF NOT EXISTS tob CHAR(1) NOT NULL DEFAULT 'T';

-- The job queue: each row the complete text of one stored-procedure call
-- that the server-side runner (db/routines/core_jobs.sql) executes later.
-- The program only inserts rows; other areas queue their own codes too.
-- The runner alone writes is_done (0 pending, 1 done, 2 failed after its
-- last attempt, 3 refused: not a call the runner may run), last_execute,
-- attempts and last_error (why the last attempt failed or the row was
-- refused); a job it gave up goes back to pending only by a user's re-run
-- from the job monitor (sp_jobtodo_ulang).
CREATE TABLE IF NOT EXISTS ${DbName}.sys_jobtodo (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  modul CHAR(3) NOT NULL DEFAULT '',
  job_todo VARCHAR(250) NOT NULL DEFAULT '',
  is_done SMALLINT NOT NULL DEFAULT 0,
  created DATETIME NULL DEFAULT NULL,
  last_execute DATETIME NULL DEFAULT NULL,
  no_rekening VARCHAR(25) NOT NULL DEFAULT '',
  max_timeout TIME NULL DEFAULT NULL,
  KEY ix_pending (is_done, id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE ${DbName}.sys_jobtodo ADD COLUMN IF NOT EXISTS attempts SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.sys_jobtodo ADD COLUMN IF NOT EXISTS last_error VARCHAR(1000) NULL DEFAULT NULL;
-- A job that met a lock, a deadlock or a lost connection waits without using
-- up an attempt: waits counts those times, next_try is when the runner may
-- try it again. A job given up and queued again from the job monitor keeps
-- who did it and when (rerun_by, rerun_at). The runner keeps one account's
-- jobs in their order by the account's pending jobs (ix_rekening_pending).
ALTER TABLE ${DbName}.sys_jobtodo ADD COLUMN IF NOT EXISTS waits SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.sys_jobtodo ADD COLUMN IF NOT EXISTS next_try DATETIME NULL DEFAULT NULL;
ALTER TABLE ${DbName}.sys_jobtodo ADD COLUMN IF NOT EXISTS rerun_by VARCHAR(20) NULL DEFAULT NULL;
ALTER TABLE ${DbName}.sys_jobtodo ADD COLUMN IF NOT EXISTS rerun_at DATETIME NULL DEFAULT NULL;
CREATE INDEX IF NOT EXISTS ix_rekening_pending ON ${DbName}.sys_jobtodo (no_rekening, is_done, id);

-- Insurance paid out of a disbursement (stamp duty and premium "JAMINAN",
-- the notary slot "JIWA"), and the notary's part of the first numbered
-- deduction with the bank's fee.
CREATE TABLE IF NOT EXISTS ${DbName}.asstrans (
  kreass_id BIGINT NOT NULL PRIMARY KEY,
  tgl_trans DATE NOT NULL,
  no_rekening VARCHAR(25) NOT NULL,
  my_kode_trans VARCHAR(10) NOT NULL DEFAULT '',
  kode_trans VARCHAR(10) NOT NULL DEFAULT '',
  kuitansi VARCHAR(50) NOT NULL DEFAULT '',
  pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  keterangan VARCHAR(250) NOT NULL DEFAULT '',
  userid VARCHAR(20) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  trans_id_source BIGINT NULL DEFAULT NULL,
  jenis VARCHAR(20) NOT NULL DEFAULT '',
  kode_perk_ass VARCHAR(30) NOT NULL DEFAULT '',
  KEY ix_rekening (no_rekening),
  KEY ix_sumber (trans_id_source)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.notaris_trans (
  krenotaris_id BIGINT NOT NULL PRIMARY KEY,
  tgl_trans DATE NOT NULL,
  no_rekening VARCHAR(25) NOT NULL,
  my_kode_trans VARCHAR(10) NOT NULL DEFAULT '',
  kode_trans VARCHAR(10) NOT NULL DEFAULT '',
  kuitansi VARCHAR(50) NOT NULL DEFAULT '',
  pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  fee DECIMAL(20,2) NOT NULL DEFAULT 0,
  keterangan VARCHAR(250) NOT NULL DEFAULT '',
  userid VARCHAR(20) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  trans_id_source BIGINT NULL DEFAULT NULL,
  kode_perk VARCHAR(30) NOT NULL DEFAULT '',
  KEY ix_rekening (no_rekening),
  KEY ix_sumber (trans_id_source)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The deferral of a disbursement's fees: what was deferred (provisi, adm,
-- biaya), what is left to amortise (the *_saldo columns) and what was
-- amortised (the *_amr columns).
ALTER TABLE ${DbName}.kre_accru_kyd
  ADD COLUMN IF NOT EXISTS jkw INT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tgl_jt DATE NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS provisi_saldo DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS adm_saldo DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS adm_lainnya1 DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS adm1_saldo DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS biaya_saldo DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS provisi_amr DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS adm_amr DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS adm1_amr DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS biaya_amr DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS trans_id_hapus VARCHAR(50) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS userid VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS keterangan VARCHAR(250) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS TRANSFER INT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS kode_kantor VARCHAR(10) NOT NULL DEFAULT '';

-- The report code a savings row of a code takes by default: the
-- disbursement's savings rows carry it.
ALTER TABLE ${DbName}.tab_kode_trans ADD COLUMN IF NOT EXISTS sandi_trans_default VARCHAR(3) NOT NULL DEFAULT '';

-- The group-lending programme's applications: a payoff of a programme loan
-- marks its application paid off.
CREATE TABLE IF NOT EXISTS ${DbName}.prm_aplikasi (
  no_rekening VARCHAR(25) NOT NULL PRIMARY KEY,
  flg_lunas CHAR(1) NOT NULL DEFAULT '0'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- A collector's receipt card with the loan it was used for: a payment from
-- savings or through a GL account checks that its card belongs to the loan.
CREATE OR REPLACE VIEW ${DbName}.vzent_bss AS
SELECT bss_id, kartu_number AS no_bss, kode_group3, status_kartu AS status_bss, inisial, no_rekening FROM ${DbName}.bss;
