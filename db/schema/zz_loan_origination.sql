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
