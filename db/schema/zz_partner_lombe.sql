-- The bank's loan-application system as the loan-application browser reads
-- it: the applicants (calon_debitur) and, on each application (trans_so),
-- its office, date, applicant and the accounts the application recorded.
-- Only what the browser reads; the system itself keeps far more.
CREATE TABLE IF NOT EXISTS ${DbLoanApp}.calon_debitur (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  nama_lengkap VARCHAR(100) NOT NULL DEFAULT '',
  nasabah_id VARCHAR(30) NOT NULL DEFAULT '',
  jenis_debitur CHAR(1) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE ${DbLoanApp}.trans_so
  ADD COLUMN IF NOT EXISTS id_calon_debitur INT NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS tgl_so DATE NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS no_rekening_kre VARCHAR(25) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS no_rekening_tab VARCHAR(30) NOT NULL DEFAULT '';
CREATE INDEX IF NOT EXISTS ix_kantor_tgl ON ${DbLoanApp}.trans_so (kode_kantor, tgl_so);

-- The browser finds an application's loan by the loan's application_id.
CREATE INDEX IF NOT EXISTS ix_application_id ON ${DbName}.kredit (application_id);
