-- Loan origination set-up: what the agreement documents read.

-- The branch head's identity the agreement prints beside his name, and the
-- town whose court the agreement names.
ALTER TABLE ${DbName}.app_kode_kantor ADD COLUMN IF NOT EXISTS nik_pc VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.app_kode_kantor ADD COLUMN IF NOT EXISTS lahir_pc VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.app_kode_kantor ADD COLUMN IF NOT EXISTS domisili_hukum VARCHAR(100) NOT NULL DEFAULT '';

-- The purpose of the loan in the credit bureau's terms.
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS kode_jenis_penggunaan VARCHAR(10) NOT NULL DEFAULT '';

-- Extensions of PTAB loans: the old and the new term of each extension.
CREATE TABLE IF NOT EXISTS ${DbName}.kre_perpanjangan_ptab (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  no_rekening VARCHAR(25) NOT NULL,
  tgl_realisasi DATE NULL,
  tgl_jatuh_tempo DATE NULL,
  jkw INT NOT NULL DEFAULT 0,
  perpanjangan_ke INT NOT NULL DEFAULT 0,
  plafond_awal DECIMAL(20,2) NOT NULL DEFAULT 0,
  suku_bunga DECIMAL(14,7) NOT NULL DEFAULT 0,
  tgl_trans DATE NULL,
  tgl_mulai DATE NULL,
  tgl_selesai DATE NULL,
  jkw_perpanjangan INT NOT NULL DEFAULT 0,
  plafond_perpanjangan DECIMAL(20,2) NOT NULL DEFAULT 0,
  suku_bunga_perpanjangan DECIMAL(14,7) NOT NULL DEFAULT 0,
  verifikasi TINYINT NOT NULL DEFAULT 0,
  userid VARCHAR(20) NOT NULL DEFAULT '',
  denda_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  KEY ix_rekening (no_rekening, tgl_mulai)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The agreement row: a loan with each of its billed instalments (the print
-- asks for the first), its customer and occupation group. A plain view
-- filtered by the caller's WHERE on no_rekening: no session variable, so a
-- pooled or reconnected session can never read another loan's row.
CREATE OR REPLACE VIEW ${DbName}.vzent_kredit_spk AS
SELECT k.*, k.saldo_akhir AS pokok_saldo_akhir, k.suku_bunga AS suku_bunga_per_tahun,
       t.my_kode_trans, t.angsuran_ke, t.tgl_trans, t.pokok, t.bunga,
       IFNULL(n.nama_nasabah, '') AS nama_nasabah, IFNULL(n.alamat, '') AS alamat,
       IFNULL(g1.deskripsi_group1, '') AS deskripsi_group1
FROM ${DbName}.kredit k
JOIN ${DbName}.kretrans t ON t.no_rekening = k.no_rekening AND t.my_kode_trans = '200'
LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = k.nasabah_id
LEFT JOIN ${DbName}.kre_kode_group1 g1 ON g1.kode_group1 = k.kode_group1;

-- The addendum number of each loan (one per loan, shared by every letter),
-- numbered within an office. The keys make a number taken twice fail on the
-- server: two users numbering the office's next letter at once cannot both
-- get it.
CREATE TABLE IF NOT EXISTS ${DbName}.tbl_adendum (
  noadd VARCHAR(200) NOT NULL,
  no_rekening VARCHAR(25) NOT NULL,
  tgl DATE NULL,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  nomor INT NOT NULL DEFAULT 0,
  UNIQUE KEY uk_rekening (no_rekening),
  UNIQUE KEY uk_kantor_nomor (kode_kantor, nomor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The business partners (mitra) of every kind in the loan group-5 code
-- table: identity, address, birth, upline, community, segment, work and
-- bank account. The code alone keys a partner: loans and reports join on it.
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS kode_kantor VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS jenis_id_group5 VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS no_id_group5 VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS alamat_group5 VARCHAR(200) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS rt_group5 VARCHAR(4) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS rw_group5 VARCHAR(4) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS desa_group5 VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS kecamatan_group5 VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS kota_kab_group5 VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS propinsi_group5 VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS telpon_group5 VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS hp_group5 VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS fax_group5 VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS kodepos_group5 VARCHAR(5) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS jenis_kelamin VARCHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS tempatlahir VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS tgllahir DATE NULL;
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS masa_berlaku_ktp DATE NULL;
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS flag_masa_berlaku VARCHAR(1) NOT NULL DEFAULT '0';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS kode_agama VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS tgl_register DATE NULL;
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS kode_group2 VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS kode_komunitas VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS ketua VARCHAR(1) NOT NULL DEFAULT 'N';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS kode_segmentasi VARCHAR(3) NOT NULL DEFAULT '001';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS posisi_pekerjaan VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS nama_perusahaan VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS no_rekening VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS kode_bank VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS nama_rekening VARCHAR(150) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS npwp VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS kode_so VARCHAR(20) NOT NULL DEFAULT '';
CREATE INDEX IF NOT EXISTS ix_jenis_mitra ON ${DbName}.kre_kode_group5 (jenis_mitra, kode_kantor);

-- The partners' segments: mitra_kode_segmentasi, shared with the deposit
-- mediators, is defined in deposit.sql.

-- The negative list of refused loan applicants: one row per refused
-- application with the applicant, the spouse and the collateral owner as
-- the identity card, the family card and the marriage record give them.
-- The application number is unique (rows that screening tests wrote
-- without one keep it NULL).
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS application_id VARCHAR(20) NULL DEFAULT NULL;
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kode_kantor VARCHAR(4) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS alasan_tolak TEXT NULL;
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS tgl_register DATE NULL;
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS status VARCHAR(20) NOT NULL DEFAULT 'PROSES';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS user_id INT NULL;
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS ktp_tempat_lahir VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS ktp_tgl_lahir DATE NULL;
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS ktp_jenis_kelamin VARCHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS ktp_alamat VARCHAR(200) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS ktp_rt VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS ktp_rw VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS ktp_kelurahan VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS ktp_kecamatan VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS ktp_kota VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS ktp_provinsi VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS ktp_pasangan_nama_nasabah VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS ktp_pasangan_no_id VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS ktp_pasangan_tempat_lahir VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS ktp_pasangan_tgl_lahir DATE NULL;
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS ktp_pasangan_jenis_kelamin VARCHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS ktp_pasangan_alamat VARCHAR(200) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS ktp_pasangan_rt VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS ktp_pasangan_rw VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS ktp_pasangan_kelurahan VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS ktp_pasangan_kecamatan VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS ktp_pasangan_kota VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS ktp_pasangan_provinsi VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_nama_nasabah VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_no_id VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_tempat_lahir VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_tgl_lahir DATE NULL;
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_jenis_kelamin VARCHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_alamat VARCHAR(200) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_rt VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_rw VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_kelurahan VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_kecamatan VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_kota VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_provinsi VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_nama_ayah VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_nama_ibu VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_pasangan_nama_nasabah VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_pasangan_no_id VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_pasangan_tempat_lahir VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_pasangan_tgl_lahir DATE NULL;
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_pasangan_jenis_kelamin VARCHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_pasangan_alamat VARCHAR(200) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_pasangan_rt VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_pasangan_rw VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_pasangan_kelurahan VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_pasangan_kecamatan VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_pasangan_kota VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_pasangan_provinsi VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_pasangan_nama_ayah VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS kk_pasangan_nama_ibu VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS sn_nama_nasabah VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS sn_tempat_lahir VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS sn_tgl_lahir DATE NULL;
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS sn_jenis_kelamin VARCHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS sn_nama_ayah VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS sn_nama_ibu VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS sn_pasangan_nama_nasabah VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS sn_pasangan_tempat_lahir VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS sn_pasangan_tgl_lahir DATE NULL;
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS sn_pasangan_jenis_kelamin VARCHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS sn_pasangan_nama_ayah VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS sn_pasangan_nama_ibu VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS jaminan_nama_nasabah VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS jaminan_tempat_lahir VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS jaminan_tgl_lahir DATE NULL;
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS jaminan_jenis_kelamin VARCHAR(1) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.daftar_negatiflist ADD COLUMN IF NOT EXISTS jaminan_alamat VARCHAR(200) NOT NULL DEFAULT '';
CREATE UNIQUE INDEX IF NOT EXISTS uk_application_id ON ${DbName}.daftar_negatiflist (application_id);
CREATE INDEX IF NOT EXISTS ix_nama ON ${DbName}.daftar_negatiflist (ktp_nama_nasabah);

-- Repeat-order prospects that head office assigns to an office. The table
-- numbers them itself: two offices assigning at once get two numbers.
CREATE TABLE IF NOT EXISTS ${DbName}.kre_prospek_tss (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  no_rekening VARCHAR(25) NOT NULL DEFAULT '',
  nasabah_id VARCHAR(20) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(4) NOT NULL DEFAULT '',
  plafond DECIMAL(20,2) NOT NULL DEFAULT 0,
  assign_date DATETIME NULL,
  assign_by VARCHAR(30) NOT NULL DEFAULT '',
  status VARCHAR(30) NOT NULL DEFAULT 'ASSIGNED',
  receive_date DATETIME NULL,
  receive_by VARCHAR(30) NOT NULL DEFAULT '',
  receive_notes VARCHAR(255) NOT NULL DEFAULT '',
  KEY ix_kantor (kode_kantor, assign_date)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Credit-committee survey schedules and their participants. The schedule's
-- id is the table's own; its participants are written in the same
-- transaction with that id.
CREATE TABLE IF NOT EXISTS ${DbName}.kre_jadwal_survey (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  nama_ao VARCHAR(100) NOT NULL DEFAULT '',
  nama_debitur VARCHAR(200) NOT NULL DEFAULT '',
  alamat_debitur VARCHAR(250) NOT NULL DEFAULT '',
  jenis_jaminan VARCHAR(10) NOT NULL DEFAULT '',
  plafond DECIMAL(20,2) NOT NULL DEFAULT 0,
  tgl_survey DATE NULL,
  KEY ix_tgl (tgl_survey)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbName}.kre_jadwal_survey_user (
  id INT NOT NULL,
  user_id INT NOT NULL,
  PRIMARY KEY (id, user_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
-- Who takes part in surveys, and from which amount.
ALTER TABLE ${DbName}.`user` ADD COLUMN IF NOT EXISTS flg_survey TINYINT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.`user` ADD COLUMN IF NOT EXISTS min_survey DECIMAL(20,2) NOT NULL DEFAULT 0;

-- The office head's position, printed beside his name; the vehicle's
-- invoice date of a collateral document.
ALTER TABLE ${DbName}.app_kode_kantor ADD COLUMN IF NOT EXISTS jabatan_pimpinan VARCHAR(100) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.jaminan_dokument ADD COLUMN IF NOT EXISTS tgl_invoice DATE NULL;

-- Developers (group 8) and the markets they build (group 9): the market
-- traders' loans pledge stalls in them.
CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_group8 (
  kode_group8 VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_group8 VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1,
  alamat VARCHAR(200) NOT NULL DEFAULT '',
  telpon VARCHAR(50) NOT NULL DEFAULT '',
  fax_mail VARCHAR(100) NOT NULL DEFAULT '',
  email VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_group9 (
  kode_group9 VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_group9 VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  kode_group8 VARCHAR(20) NOT NULL DEFAULT '',
  no_surat_developer VARCHAR(100) NOT NULL DEFAULT '',
  upline VARCHAR(100) NOT NULL DEFAULT '',
  nama_instansi VARCHAR(150) NOT NULL DEFAULT '',
  no_surat_instansi VARCHAR(100) NOT NULL DEFAULT '',
  tgl_perjanjian_instansi DATE NULL,
  perwakilan_developer VARCHAR(100) NOT NULL DEFAULT '',
  jabatan_perwakilan_developer VARCHAR(100) NOT NULL DEFAULT '',
  no_rekening_aktif VARCHAR(30) NOT NULL DEFAULT '',
  porsi_no_rekening_aktif DECIMAL(9,2) NOT NULL DEFAULT 0,
  no_rekening_escrows VARCHAR(30) NOT NULL DEFAULT '',
  porsi_no_rekening_escrows DECIMAL(9,2) NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Stand-ins of the loan-application system's tables that the market
-- traders' documents read (the system keeps them in its own schema).
CREATE TABLE IF NOT EXISTS ${DbLoanOrigination}.aplikasi (
  aplikasi_id VARCHAR(30) NOT NULL PRIMARY KEY,
  passcode VARCHAR(50) NOT NULL DEFAULT '',
  pasar_id VARCHAR(20) NOT NULL DEFAULT '',
  no_rekening VARCHAR(25) NOT NULL DEFAULT '',
  KEY ix_passcode (passcode)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE ${DbLoanOrigination}.aplikasi ADD COLUMN IF NOT EXISTS passcode VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbLoanOrigination}.aplikasi ADD COLUMN IF NOT EXISTS pasar_id VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbLoanOrigination}.aplikasi ADD COLUMN IF NOT EXISTS no_rekening VARCHAR(25) NOT NULL DEFAULT '';
CREATE TABLE IF NOT EXISTS ${DbLoanOrigination}.agunan (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  aplikasi_id VARCHAR(30) NOT NULL DEFAULT '',
  nama_pasar VARCHAR(150) NULL,
  wilayah_kota_pasar VARCHAR(100) NULL,
  jenis_sertifikat VARCHAR(50) NULL,
  komoditi VARCHAR(100) NULL,
  jenis_tempat_usaha VARCHAR(50) NULL,
  lantai VARCHAR(20) NULL,
  blok VARCHAR(20) NULL,
  `no` VARCHAR(20) NULL,
  lokasi_jaminan VARCHAR(200) NULL,
  luas_agunan VARCHAR(30) NULL,
  no_sertifikat VARCHAR(50) NULL,
  harga DOUBLE NULL,
  keterangan VARCHAR(200) NULL,
  KEY ix_aplikasi (aplikasi_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE OR REPLACE VIEW ${DbLoanOrigination}.view_aplikasi_kredit AS
SELECT aplikasi_id, no_rekening FROM ${DbLoanOrigination}.aplikasi;
