-- Funding requests: a branch's or cash office's request for money from head
-- office (rff), its one request line and its cash and bank position lines
-- (rff_detail), the codes a line refers to and the views the browsers,
-- the validation prints and the bulk-transfer sheet read.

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
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci ROW_FORMAT=DYNAMIC COMMENT='rff';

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
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci ROW_FORMAT=DYNAMIC COMMENT='rff_detail';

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

-- The partner bank's bulk-transfer sheet, columns A to AR as the sheet's
-- columns. The header row: A "P", B the payment date (yyyymmdd, from
-- @pv_tgl), C the paying account (RFF_MCM_REKENING_DEBET), D the number of
-- transfers (@pv_total_count), E their rounded total (@pv_total_sum); the
-- other columns blank. One detail row per request line: A the destination
-- account, B the holder's name, C to E blank (the holder's address lines),
-- F "IDR", G the amount rounded to whole rupiah, H the request number and I
-- the request's subject (the two remark lines), J the transfer kind, K the
-- bank code, L the bank name, the other columns blank. The filter columns
-- follow AR, for the report screen's condition.
CREATE OR REPLACE VIEW ${DbName}.view_report_rff_mcm_header AS
  SELECT 'P' AS A, DATE_FORMAT(CAST(@pv_tgl AS DATE), '%Y%m%d') AS B,
         IFNULL((SELECT `value` FROM ${DbName}.parameter WHERE id = 'RFF_MCM_REKENING_DEBET'), '') AS C,
         CAST(IFNULL(@pv_total_count, 0) AS CHAR) AS D, CAST(IFNULL(@pv_total_sum, 0) AS CHAR) AS E,
         '' AS F, '' AS G, '' AS H, '' AS I, '' AS J, '' AS K, '' AS L, '' AS M, '' AS N, '' AS O, '' AS P,
         '' AS Q, '' AS R, '' AS S, '' AS T, '' AS U, '' AS V, '' AS W, '' AS X, '' AS Y, '' AS Z,
         '' AS AA, '' AS AB, '' AS AC, '' AS AD, '' AS AE, '' AS AF, '' AS AG, '' AS AH, '' AS AI, '' AS AJ,
         '' AS AK, '' AS AL, '' AS AM, '' AS AN, '' AS AO, '' AS AP, '' AS AQ, '' AS AR;

CREATE OR REPLACE VIEW ${DbName}.view_report_rff_mcm_detail AS
  SELECT IFNULL(v.rek_transfer, '') AS A, IFNULL(v.subject, '') AS B, '' AS C, '' AS D, '' AS E, 'IDR' AS F,
         CAST(ROUND(IFNULL(v.jumlah, 0), 0) AS CHAR) AS G, v.no_rff AS H, IFNULL(v.subject_rff, '') AS I,
         IFNULL(v.kode_transfer, '') AS J, IFNULL(v.kode_bank, '') AS K, IFNULL(v.nama_bank, '') AS L,
         '' AS M, '' AS N, '' AS O, '' AS P, '' AS Q, '' AS R, '' AS S, '' AS T, '' AS U, '' AS V, '' AS W,
         '' AS X, '' AS Y, '' AS Z, '' AS AA, '' AS AB, '' AS AC, '' AS AD, '' AS AE, '' AS AF, '' AS AG,
         '' AS AH, '' AS AI, '' AS AJ, '' AS AK, '' AS AL, '' AS AM, '' AS AN, '' AS AO, '' AS AP, '' AS AQ,
         '' AS AR, v.id, v.request_date, v.kode_kantor, v.deskripsi_trans, v.request_by, v.request_status, v.jumlah
    FROM ${DbName}.view_report_rff v;
