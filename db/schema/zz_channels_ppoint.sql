-- Payment points. The partner's daily file is kept row by row; a receipt
-- code is stored once on any day, and the unique key makes that hold when
-- two workstations import the same file at the same moment.
CREATE TABLE IF NOT EXISTS ${DbName}.rekonsel_boq (
  id INT(11) NOT NULL AUTO_INCREMENT PRIMARY KEY,
  tgl DATE NOT NULL,
  no_rekening VARCHAR(25) NOT NULL DEFAULT '',
  nasabah_id VARCHAR(25) NOT NULL DEFAULT '',
  nomor_kontrak VARCHAR(25) NOT NULL DEFAULT '',
  nama_nasabah VARCHAR(250) NOT NULL DEFAULT '',
  ang_ke SMALLINT NOT NULL DEFAULT 0,
  tgl_transaksi VARCHAR(15) NOT NULL DEFAULT '',
  total_tagihan DECIMAL(20,2) NOT NULL DEFAULT 0,
  id_pembayaran VARCHAR(20) NOT NULL,
  nominal_dibayar DECIMAL(20,2) NOT NULL DEFAULT 0,
  user_id INT NOT NULL DEFAULT 0,
  trans_id_source BIGINT NOT NULL DEFAULT 0,
  flg_pelimpahan TINYINT NOT NULL DEFAULT 0,
  last_created DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  UNIQUE KEY ux_id_pembayaran (id_pembayaran),
  KEY ix_tgl (tgl)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The daily hand-overs of the collected payments, one row per payment.
-- id_batch is the batch's key, the id drawn for its first row before that
-- row was saved: the batch's inter-branch amount stands on every row, and
-- its remainder ("Biaya Lain-Lain") is booked once, with the journal under
-- the key. kode_kantor is the loan's office; kode_kantor_pelimpahan the
-- office that handed the batch over, where the partner's transfer stands
-- on RAB ABA (empty on rows saved before it was kept: the loan's office).
CREATE TABLE IF NOT EXISTS ${DbName}.pelimpahan_payment_point (
  id BIGINT NOT NULL PRIMARY KEY,
  tgl DATE NOT NULL,
  no_rekening VARCHAR(25) NOT NULL DEFAULT '',
  norek_tabungan VARCHAR(20) NOT NULL DEFAULT '',
  nama_nasabah VARCHAR(250) NOT NULL DEFAULT '',
  nominal DECIMAL(20,2) NOT NULL DEFAULT 0,
  fee_base DECIMAL(20,2) NOT NULL DEFAULT 0,
  pph DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_kantor VARCHAR(4) NOT NULL DEFAULT '',
  nama_kantor VARCHAR(50) NOT NULL DEFAULT '',
  via VARCHAR(50) NOT NULL DEFAULT '',
  jml_rab_aba DECIMAL(20,2) NOT NULL DEFAULT 0,
  no_bukti VARCHAR(50) NOT NULL DEFAULT '',
  user_id INT NOT NULL DEFAULT 0,
  id_batch BIGINT NOT NULL DEFAULT 0,
  kode_kantor_pelimpahan VARCHAR(4) NOT NULL DEFAULT '',
  last_created DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  KEY ix_kantor_tgl (kode_kantor, tgl),
  KEY ix_rek_tgl (no_rekening, tgl),
  KEY ix_batch (id_batch)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE ${DbName}.pelimpahan_payment_point
  ADD COLUMN IF NOT EXISTS kode_kantor_pelimpahan VARCHAR(4) NOT NULL DEFAULT '' AFTER id_batch;

-- A payment-point row is cancelled or deleted once: two workstations
-- taking the same row back at the same moment cannot both write its mark.
ALTER TABLE ${DbName}.audit_trans
  ADD COLUMN IF NOT EXISTS batal_ppt VARCHAR(60) AS (IF(modul_id_source IN ('PPT', 'PPM', 'PPR'), CONCAT(modul_id_source, ':', trans_id),
                                                        NULL)) PERSISTENT;
CREATE UNIQUE INDEX IF NOT EXISTS ux_audit_batal_ppt ON ${DbName}.audit_trans (batal_ppt);
