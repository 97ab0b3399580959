-- The placement rows a virtual-account credit wrote are found by their
-- credit when its journal is posted (placement rows are written by the
-- placement area, loaded before this file).
CREATE INDEX IF NOT EXISTS ix_sumber ON ${DbName}.abatrans (modul_id_source, trans_id_source);

-- A virtual-account credit is cancelled once: two workstations cancelling
-- the same savings row at the same moment cannot both write its
-- cancellation mark (audit_trans is the ledger's, loaded before this file).
ALTER TABLE ${DbName}.audit_trans
  ADD COLUMN IF NOT EXISTS batal_mva VARCHAR(50) AS (IF(modul_id_source = 'MVA', trans_id, NULL)) PERSISTENT;
CREATE UNIQUE INDEX IF NOT EXISTS ux_audit_batal_mva ON ${DbName}.audit_trans (batal_mva);

-- The bill file lists a day's new loans and savings accounts.
CREATE INDEX IF NOT EXISTS ix_tgl_realisasi ON ${DbName}.kredit (tgl_realisasi);
CREATE INDEX IF NOT EXISTS ix_tgl_register ON ${DbName}.tabung (tgl_register);

-- Requests for payment, written by the payment-request system outside the
-- program and read here: a request (payment_status 6 = done) and its lines.
CREATE TABLE IF NOT EXISTS ${DbName}.rfp_master (
  id INT(11) NOT NULL PRIMARY KEY,
  no_rfp VARCHAR(50) NOT NULL DEFAULT '',
  request_by VARCHAR(30) NOT NULL DEFAULT '',
  request_date DATETIME NULL,
  request_batch VARCHAR(30) NULL,
  jenis_pengajuan VARCHAR(50) NOT NULL DEFAULT '',
  payment_status SMALLINT NOT NULL DEFAULT 0,
  approve_by VARCHAR(30) NULL,
  approve_date DATE NULL,
  done_by VARCHAR(30) NULL,
  done_date DATE NULL,
  kode_kantor VARCHAR(4) NOT NULL DEFAULT '',
  KEY ix_kantor_tgl (kode_kantor, request_date)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.rfp_detail (
  id INT(11) NOT NULL AUTO_INCREMENT PRIMARY KEY,
  rfp_id INT(11) NOT NULL,
  kode_trans VARCHAR(3) NULL,
  deskripsi_trans TEXT NULL,
  norek_tabungan VARCHAR(25) NULL,
  norek_deposito VARCHAR(25) NULL,
  norek_kredit VARCHAR(25) NULL,
  jumlah_request DECIMAL(20,2) NOT NULL DEFAULT 0,
  KEY ix_rfp (rfp_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The journal of a payment request's line books its kind's two accounts
-- (the request system names the kind; the bank sets its accounts here).
ALTER TABLE ${DbName}.rff_kode_trans ADD COLUMN IF NOT EXISTS kode_perk_debet VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.rff_kode_trans ADD COLUMN IF NOT EXISTS kode_perk_kredit VARCHAR(30) NOT NULL DEFAULT '';
