-- Funding requests: a branch's or cash office's request for money from head
-- office (rff), its one request line and its cash and bank position lines
-- (rff_detail), the codes a line refers to and the views the browsers,
-- the validation prints and the bulk-transfer sheet read.

-- The tables keep the schema's own collation (not the unicode one): their
-- account numbers are joined with the savings and customer tables'.

-- One request. no_rff is unique: two workstations numbering at once cannot
-- both store one number (the second save fails and is reported).
CREATE TABLE IF NOT EXISTS ${DbName}.rff (
  id INT(11) NOT NULL PRIMARY KEY,
  no_rff VARCHAR(50) NOT NULL DEFAULT '',
  request_by VARCHAR(30) NOT NULL DEFAULT '',
  request_date DATE NULL,
  request_time TIME NULL,
  request_upline_by VARCHAR(30) NULL DEFAULT '',
  request_funding DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_kantor CHAR(4) NOT NULL DEFAULT '',
  subject VARCHAR(250) NULL,
  request_status VARCHAR(30) NOT NULL DEFAULT 'ON QUEUE',
  approve_by VARCHAR(30) NULL,
  approve_date DATE NULL,
  approve_notes VARCHAR(250) NULL,
  receive_by VARCHAR(30) NULL,
  receive_date DATE NULL,
  receive_notes VARCHAR(250) NULL,
  result_notes VARCHAR(250) NULL,
  result_funding DECIMAL(20,2) NOT NULL DEFAULT 0,
  UNIQUE KEY ux_no_rff (no_rff),
  KEY ix_kantor_tgl (kode_kantor, request_date)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 ROW_FORMAT=DYNAMIC COMMENT='rff';

-- The lines of a request: at most one request line ("D") and the office's
-- cash and bank position lines ("K").
CREATE TABLE IF NOT EXISTS ${DbName}.rff_detail (
  id INT(11) NOT NULL AUTO_INCREMENT PRIMARY KEY,
  rff_id INT(11) NOT NULL,
  kode_trans VARCHAR(3) NULL,
  deskripsi_trans VARCHAR(50) NULL,
  no_rekening VARCHAR(25) NULL,
  norek_tabungan VARCHAR(25) NULL,
  rek_transfer VARCHAR(25) NULL,
  kode_bank VARCHAR(10) NULL,
  nama_bank VARCHAR(50) NULL,
  kode_transfer VARCHAR(10) NULL,
  d_or_k CHAR(1) NOT NULL DEFAULT 'D',
  subject VARCHAR(250) NULL,
  jumlah DECIMAL(15,2) NULL DEFAULT 0.00,
  file_ktp VARCHAR(250) NULL,
  file_rk VARCHAR(250) NULL,
  file_spt VARCHAR(250) NULL,
  file_slip VARCHAR(250) NULL,
  file_buku_tab VARCHAR(250) NULL,
  flag_penutupan_tab SMALLINT(1) NULL DEFAULT 0,
  jml_adm_penutupan DECIMAL(18,2) NULL DEFAULT 0.00,
  jml_selisih_penutupan DECIMAL(18,2) NULL DEFAULT 0.00,
  KEY ix_rff (rff_id),
  KEY ix_tabungan (norek_tabungan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 ROW_FORMAT=DYNAMIC COMMENT='rff_detail';

CREATE TABLE IF NOT EXISTS ${DbName}.rff_kode_trans (
  kode_trans CHAR(3) NOT NULL PRIMARY KEY,
  deskripsi_trans CHAR(50) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.rff_kode_transfer (
  kode_trans CHAR(3) NOT NULL PRIMARY KEY,
  deskripsi_trans CHAR(50) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The banks the line's bank picker offers; selectable 0 is a heading row.
CREATE TABLE IF NOT EXISTS ${DbName}.rff_kode_bank (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  sandi VARCHAR(10) NOT NULL DEFAULT '',
  nama_singkat VARCHAR(50) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The GL accounts of an office's cash and bank position; kode_kantor "*"
-- stands for every branch office.
CREATE TABLE IF NOT EXISTS ${DbName}.rff_kas_bank (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  kode_kantor CHAR(4) NOT NULL DEFAULT '',
  kode_perk VARCHAR(30) NOT NULL DEFAULT '',
  deskripsi CHAR(100) NOT NULL DEFAULT '',
  KEY ix_kantor (kode_kantor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The office's current account at a bank (a GL account): the account an
-- office line ("201") funds, and at the head office the account that pays
-- the requests out.
ALTER TABLE ${DbName}.app_kode_kantor ADD COLUMN IF NOT EXISTS kode_perk_giro VARCHAR(30) NOT NULL DEFAULT '';

-- The attachments the loan-application system already holds for a loan
-- (identity card and passbook). That system is outside this database; the
-- view stands in with no rows until an installation points it there.
CREATE OR REPLACE VIEW ${DbName}.view_rff_lampiran_lombe AS
  SELECT CAST('' AS CHAR(30)) AS no_rekening_kre, CAST('' AS CHAR(250)) AS lampiran_ktp,
         CAST('' AS CHAR(250)) AS lampiran_buku_tabungan
   FROM DUAL WHERE 1 = 0;

-- A request line with its savings customer's name, for the validation
-- prints.
CREATE OR REPLACE VIEW ${DbName}.view_rff_detail AS
  SELECT d.id, d.rff_id, d.kode_trans, d.deskripsi_trans, d.no_rekening, d.norek_tabungan AS NOREK_TABUNGAN,
         IFNULL(n.nama_nasabah, '') AS NAMA_NASABAH, d.rek_transfer, d.kode_bank, d.nama_bank, d.subject, d.jumlah,
         d.kode_transfer
    FROM ${DbName}.rff_detail d
    LEFT JOIN ${DbName}.tabung t ON t.no_rekening = d.norek_tabungan
    LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = t.nasabah_id
   WHERE d.d_or_k = 'D';

-- The report's rows: each request line with its request.
CREATE OR REPLACE VIEW ${DbName}.view_report_rff AS
  SELECT d.id, r.id AS rff_id, r.no_rff, r.request_date, r.request_time, r.kode_kantor, r.request_by, r.request_status,
         r.subject AS subject_rff, r.result_funding, d.kode_trans, d.deskripsi_trans, d.no_rekening, d.norek_tabungan,
         IFNULL(n.nama_nasabah, '') AS nama_nasabah, d.rek_transfer, d.kode_bank, d.nama_bank, d.subject,
         d.kode_transfer, d.jumlah
    FROM ${DbName}.rff_detail d
    JOIN ${DbName}.rff r ON r.id = d.rff_id
    LEFT JOIN ${DbName}.tabung t ON t.no_rekening = d.norek_tabungan
    LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = t.nasabah_id
   WHERE d.d_or_k = 'D';
