-- Borrowings the bank receives from other banks ("ABP"): the account, its
-- GL integration, its transaction codes, its rows (drawdowns, instalments
-- due, repayments, accruals), the lender's repayment schedule and the
-- deferred costs of a drawdown.

CREATE TABLE IF NOT EXISTS ${DbName}.abp (
  no_rekening VARCHAR(25) NOT NULL PRIMARY KEY,
  no_alternatif VARCHAR(50) NOT NULL DEFAULT '',
  no_rekening_bank VARCHAR(50) NOT NULL DEFAULT '',
  nama_bank VARCHAR(150) NOT NULL DEFAULT '',
  alamat VARCHAR(250) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(4) NOT NULL DEFAULT '',
  kode_integrasi VARCHAR(3) NOT NULL DEFAULT '',
  sandi_bank VARCHAR(4) NOT NULL DEFAULT '',
  sandi_qln VARCHAR(9) NOT NULL DEFAULT '',
  sandi_lokasi_bank VARCHAR(4) NOT NULL DEFAULT '',
  sandi_keterkaitan VARCHAR(1) NOT NULL DEFAULT '',
  sandi_jenis VARCHAR(10) NOT NULL DEFAULT '',
  tgl_register DATE NULL,
  tgl_mulai DATE NULL,
  jkw INT NOT NULL DEFAULT 0,
  tgl_jt DATE NULL,
  tgl_lunas DATE NULL,
  kualitas VARCHAR(1) NOT NULL DEFAULT '1',
  kode_perk VARCHAR(25) NOT NULL DEFAULT '',
  suku_bunga DECIMAL(9,4) NOT NULL DEFAULT 0,
  jml_pinjaman DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_akhir_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  provisi_saldo DECIMAL(20,2) NOT NULL DEFAULT 0,
  adm_saldo DECIMAL(20,2) NOT NULL DEFAULT 0,
  biaya_trans_saldo DECIMAL(20,2) NOT NULL DEFAULT 0,
  bunga_byad_saldo DECIMAL(20,2) NOT NULL DEFAULT 0,
  bunga_byad_anggaran DECIMAL(20,2) NOT NULL DEFAULT 0,
  verifikasi INT NOT NULL DEFAULT 0,
  status INT NOT NULL DEFAULT 1,
  keterangan VARCHAR(255) NOT NULL DEFAULT '',
  KEY ix_kantor (kode_kantor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.abp_integrasi (
  kode_integrasi VARCHAR(3) NOT NULL PRIMARY KEY,
  deskripsi_integrasi VARCHAR(150) NOT NULL DEFAULT '',
  perk_pokok VARCHAR(25) NOT NULL DEFAULT '',
  perk_provisi VARCHAR(25) NOT NULL DEFAULT '',
  perk_administrasi VARCHAR(25) NOT NULL DEFAULT '',
  perk_biaya_trans VARCHAR(25) NOT NULL DEFAULT '',
  perk_biaya_bunga VARCHAR(25) NOT NULL DEFAULT '',
  perk_bunga_yad VARCHAR(25) NOT NULL DEFAULT '',
  perk_provisi_biaya VARCHAR(25) NOT NULL DEFAULT '',
  perk_adm_biaya VARCHAR(25) NOT NULL DEFAULT '',
  perk_biaya_trans_biaya VARCHAR(25) NOT NULL DEFAULT '',
  kode_perk_denda VARCHAR(25) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.abp_kode_trans (
  kode_trans VARCHAR(3) NOT NULL PRIMARY KEY,
  deskripsi_trans VARCHAR(50) NOT NULL DEFAULT '',
  tob CHAR(1) NOT NULL DEFAULT 'O'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The class of a row is my_kode_trans / 100: 1 increases the borrowing,
-- 2 instalment due, 3 repayment, 4 interest accrued as payable, 5 accrued
-- interest settled. A row that belongs to another (a repayment before
-- migration, a settlement) names it in modul_id_source and trans_id_source.
CREATE TABLE IF NOT EXISTS ${DbName}.abptrans (
  abptrans_id BIGINT NOT NULL PRIMARY KEY,
  tgl_trans DATE NOT NULL,
  no_rekening VARCHAR(25) NOT NULL,
  my_kode_trans VARCHAR(5) NOT NULL DEFAULT '',
  kode_trans VARCHAR(5) NOT NULL DEFAULT '',
  kuitansi VARCHAR(50) NOT NULL DEFAULT '',
  batch_id INT NOT NULL DEFAULT 1,
  angsuran_ke INT NOT NULL DEFAULT 0,
  tob CHAR(1) NOT NULL DEFAULT '',
  kre_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  kre_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  kre_provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  kre_adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  kre_biaya_trans DECIMAL(20,2) NOT NULL DEFAULT 0,
  kre_denda DECIMAL(20,2) NOT NULL DEFAULT 0,
  bunga_bmhd DECIMAL(20,2) NOT NULL DEFAULT 0,
  accrual CHAR(1) NOT NULL DEFAULT 'T',
  keterangan VARCHAR(255) NOT NULL DEFAULT '',
  verifikasi CHAR(1) NOT NULL DEFAULT '0',
  userid VARCHAR(20) NOT NULL DEFAULT '',
  kode_perk_ob VARCHAR(25) NOT NULL DEFAULT '',
  modul_id_source VARCHAR(10) NULL,
  trans_id_source VARCHAR(50) NULL,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  jam TIME NULL,
  ip_add VARCHAR(90) NOT NULL DEFAULT '',
  no_rekening_vs VARCHAR(25) NOT NULL DEFAULT '',
  KEY ix_rek_tgl (no_rekening, tgl_trans),
  KEY ix_kuitansi (kuitansi)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The lender's repayment schedule of one drawdown (batch) of a borrowing.
CREATE TABLE IF NOT EXISTS ${DbName}.abp_jadwal_angsuran (
  trans_id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  batch_id INT NOT NULL DEFAULT 1,
  no_rekening VARCHAR(25) NOT NULL,
  tgl_trans DATE NULL,
  angsuran_ke INT NOT NULL DEFAULT 0,
  angsuran_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  angsuran_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  os_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  biaya_trans DECIMAL(20,2) NOT NULL DEFAULT 0,
  materai DECIMAL(20,2) NOT NULL DEFAULT 0,
  tab_wajib DECIMAL(20,2) NOT NULL DEFAULT 0,
  premi DECIMAL(20,2) NOT NULL DEFAULT 0,
  notaris DECIMAL(20,2) NOT NULL DEFAULT 0,
  jumlah DECIMAL(20,2) NOT NULL DEFAULT 0,
  KEY ix_rek_batch (no_rekening, batch_id, angsuran_ke)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Deferred borrowing costs: class 1 rows what is to be amortised, class 2
-- what is amortised.
CREATE TABLE IF NOT EXISTS ${DbName}.abp_amortisasi (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  tgl_trans DATE NOT NULL,
  no_bukti VARCHAR(50) NOT NULL DEFAULT '',
  my_kode_trans VARCHAR(5) NOT NULL DEFAULT '',
  modul_id_source VARCHAR(10) NOT NULL DEFAULT '',
  trans_id_source VARCHAR(50) NULL,
  no_rekening VARCHAR(25) NOT NULL,
  batch_id INT NOT NULL DEFAULT 1,
  angsuran_ke INT NOT NULL DEFAULT 1,
  provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  administrasi DECIMAL(20,2) NOT NULL DEFAULT 0,
  biaya_trans DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  create_date DATETIME NULL,
  create_by VARCHAR(20) NOT NULL DEFAULT '',
  KEY ix_rek (no_rekening, batch_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The rest of the borrowing account: the master's regulator codes, contact,
-- pledged collateral, who entered, corrected and verified it, and the
-- columns the transaction, accrual and amortisation processes keep.
ALTER TABLE ${DbName}.abp
  ADD COLUMN IF NOT EXISTS sandi_gol_kreditur VARCHAR(4) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS sandi_cara_perhitugan_bunga VARCHAR(4) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS sandi_jenis_bank VARCHAR(3) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS nama_pic VARCHAR(150) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS no_telp_pic VARCHAR(30) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS jenis_agunan VARCHAR(3) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS norek_dijaminkan VARCHAR(25) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS jaminan VARCHAR(250) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS nilai_dijaminkan DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS jml_deposito DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS jml_provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS jml_administrasi DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS jml_biaya_trans DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS saldo_akhir_pokok_migrasi DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS saldo_akhir_provisi_migrasi DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS saldo_akhir_adm_migrasi DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS saldo_akhir_biaya_trans_migrasi DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS bunga_bln_ini DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS pajak_bln_ini DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS adm_bln_ini DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS saldo_efektif DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS adm_per_bulan DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS provisi_amortisasi DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS adm_amortisasi DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS biaya_trans_amortisasi DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS transfer DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS titipan_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS baris_buku INT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS no_bilyet VARCHAR(50) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS aro SMALLINT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS userid_input VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS userid_koreksi VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS userid_verifikasi VARCHAR(20) NOT NULL DEFAULT '';

ALTER TABLE ${DbName}.abp_integrasi
  ADD COLUMN IF NOT EXISTS perk_pend_bunga VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS perk_penyisihan_kerugian VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS perk_beban_penyisihan VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS perk_diskonto VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS perk_pajak VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_titipan_bunga VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS metode_hitung_bunga VARCHAR(5) NOT NULL DEFAULT '';

-- One row per change of a borrowing's interest rate.
CREATE TABLE IF NOT EXISTS ${DbName}.abp_history_perpanjangan (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  no_rekening VARCHAR(25) NOT NULL,
  tgl_perpanjangan DATE NULL,
  keterangan VARCHAR(100) NOT NULL DEFAULT '',
  suku_bunga_lama DECIMAL(9,4) NOT NULL DEFAULT 0,
  suku_bunga_baru DECIMAL(9,4) NOT NULL DEFAULT 0,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  userid VARCHAR(20) NOT NULL DEFAULT '',
  KEY ix_rek (no_rekening)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The month-end runs of the borrowings (accrual "AAC", amortisation "AMR")
-- take the row of their branch and month first: two runs of one branch and
-- month wait for each other, and the second finds the first one's rows.
CREATE TABLE IF NOT EXISTS ${DbName}.abp_proses_kunci (
  jenis VARCHAR(3) NOT NULL,
  kode_cabang VARCHAR(10) NOT NULL,
  bulan DATE NOT NULL,
  PRIMARY KEY (jenis, kode_cabang, bulan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE INDEX IF NOT EXISTS ix_kelas_tgl ON ${DbName}.abptrans (my_kode_trans, tgl_trans);
CREATE INDEX IF NOT EXISTS ix_kelas_tgl ON ${DbName}.abp_amortisasi (my_kode_trans, tgl_trans);

-- The regulator's borrowing types and interest methods.
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_jenis_pinjaman_yang_diterima (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, pinjaman_yang_diterima VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, KEY ix_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_cara_perhitungan_bunga (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, cara_perhitungan_bunga VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, KEY ix_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
