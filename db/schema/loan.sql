-- Loan engine tables: the instalment schedule, the billed instalments the
-- engines read and write back into, and the structures that the screens copy
-- as their per-user work tables (CREATE TABLE ... LIKE) in the temporary
-- schema. Applied on every start: everything is created only when missing;
-- other loan screens add their columns with ADD COLUMN IF NOT EXISTS.

-- One row per instalment of a loan's schedule. Rows are written with the
-- account number by the save that owns them; identifiers come from the
-- table, so two sessions never draw the same one.
CREATE TABLE IF NOT EXISTS ${DbName}.kre_jadwal_angsuran (
  trans_id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  no_rekening VARCHAR(25) NOT NULL DEFAULT '',
  tgl_trans DATE NULL,
  angsuran_ke INT NOT NULL DEFAULT 0,
  angsuran_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  angsuran_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  jumlah DECIMAL(20,2) NOT NULL DEFAULT 0,
  os_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  bunga_efektif DECIMAL(20,2) NOT NULL DEFAULT 0,
  amortisasi_eir DECIMAL(20,2) NOT NULL DEFAULT 0,
  komposisi_provisi DECIMAL(10,2) NOT NULL DEFAULT 0,
  komposisi_adm DECIMAL(10,2) NOT NULL DEFAULT 0,
  komposisi_biaya DECIMAL(10,2) NOT NULL DEFAULT 0,
  eir_provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  eir_adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  eir_biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  KEY ix_rekening (no_rekening, angsuran_ke)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Loan transactions; the billed instalments are the rows with my_kode_trans
-- 200. Only the columns the engines read and write are created here.
CREATE TABLE IF NOT EXISTS ${DbName}.kretrans (
  kretrans_id BIGINT NOT NULL PRIMARY KEY,
  no_rekening VARCHAR(25) NOT NULL,
  my_kode_trans VARCHAR(10) NOT NULL DEFAULT '',
  tgl_trans DATE NULL,
  angsuran_ke INT NOT NULL DEFAULT 0,
  pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  bunga_efektif DECIMAL(20,2) NOT NULL DEFAULT 0,
  amortisasi_eir DECIMAL(20,2) NOT NULL DEFAULT 0,
  komposisi_provisi DECIMAL(10,2) NOT NULL DEFAULT 0,
  komposisi_adm DECIMAL(10,2) NOT NULL DEFAULT 0,
  komposisi_biaya DECIMAL(10,2) NOT NULL DEFAULT 0,
  eir_provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  eir_adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  eir_biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  KEY ix_rekening_kode (no_rekening, my_kode_trans, angsuran_ke)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The effective-interest amortisation table of a loan (structure of the
-- per-user work tables).
CREATE TABLE IF NOT EXISTS ${DbName}.kre_jadwal_eir (
  eir_trans_id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  master_id_eir BIGINT NOT NULL DEFAULT 0,
  no_rekening VARCHAR(25) NOT NULL DEFAULT '',
  my_kode_trans SMALLINT NOT NULL DEFAULT 200,
  tgl_trans DATE NULL,
  angke INT NOT NULL DEFAULT 0,
  rest_angke INT NOT NULL DEFAULT 0,
  hari_bunga INT NOT NULL DEFAULT 0,
  pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  ospokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  margin_arus_kas DECIMAL(20,2) NOT NULL DEFAULT 0,
  eyr DECIMAL(20,2) NOT NULL DEFAULT 0,
  margin_eyr DECIMAL(20,2) NOT NULL DEFAULT 0,
  amor_total DECIMAL(20,2) NOT NULL DEFAULT 0,
  unamor_total DECIMAL(20,2) NOT NULL DEFAULT 0,
  carry_amount DECIMAL(20,2) NOT NULL DEFAULT 0,
  amor_cost DECIMAL(20,2) NOT NULL DEFAULT 0,
  unamor_cost DECIMAL(20,2) NOT NULL DEFAULT 0,
  amor_fee DECIMAL(20,2) NOT NULL DEFAULT 0,
  unamor_fee DECIMAL(20,2) NOT NULL DEFAULT 0,
  KEY ix_rekening (no_rekening, my_kode_trans, angke)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The EIR cash-flow schedule and the individual impairment estimate of a
-- loan (structure of the per-user work tables).
CREATE TABLE IF NOT EXISTS ${DbName}.kre_jadwal_ckpn_individual (
  ckpn_trans_id INT NOT NULL AUTO_INCREMENT,
  no_trans INT(5) NOT NULL DEFAULT 1,
  no_rekening VARCHAR(25) NOT NULL DEFAULT '',
  my_kode_trans SMALLINT(3) NOT NULL DEFAULT 200,
  tgl_trans DATE NULL,
  angke INT(5) NOT NULL DEFAULT 1,
  estimasi_arus_kas DECIMAL(20,2) NOT NULL DEFAULT 0,
  nilai_kini_arus_kas DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_awal_arus_kas DECIMAL(20,2) NOT NULL DEFAULT 0,
  bunga_efektif DECIMAL(20,2) NOT NULL DEFAULT 0,
  pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  amortisasi_eir DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_akhir_arus_kas DECIMAL(20,2) NOT NULL DEFAULT 0,
  baki_debet_seharusnya DECIMAL(20,2) NOT NULL DEFAULT 0,
  provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  komposisi_provisi DECIMAL(10,2) NOT NULL DEFAULT 0,
  komposisi_adm DECIMAL(10,2) NOT NULL DEFAULT 0,
  komposisi_biaya DECIMAL(10,2) NOT NULL DEFAULT 0,
  eir_provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_eir_provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  eir_adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_eir_adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  eir_biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_eir_biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  selisih_provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  selisih_adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  selisih_biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  PRIMARY KEY (ckpn_trans_id, no_rekening, angke),
  KEY ix_rekening (no_rekening)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The loan account master: the columns the shared routines and pickers
-- read; the loan screens add theirs.
CREATE TABLE IF NOT EXISTS ${DbName}.kredit (
  no_rekening VARCHAR(25) NOT NULL PRIMARY KEY,
  nasabah_id VARCHAR(30) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  kode_produk VARCHAR(10) NOT NULL DEFAULT '',
  kode_integrasi VARCHAR(10) NOT NULL DEFAULT '',
  no_spk VARCHAR(50) NOT NULL DEFAULT '',
  application_id VARCHAR(50) NULL,
  type_kredit INT NOT NULL DEFAULT 100,
  tgl_realisasi DATE NULL,
  tgl_jatuh_tempo DATE NULL,
  jml_pinjaman DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_angsuran INT NOT NULL DEFAULT 0,
  suku_bunga DECIMAL(10,4) NOT NULL DEFAULT 0,
  saldo_akhir DECIMAL(20,2) NOT NULL DEFAULT 0,
  status INT NOT NULL DEFAULT 1,
  verifikasi INT NOT NULL DEFAULT 0,
  KEY ix_nasabah (nasabah_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Loan GL-integration codes: the GL account of every posting role of a
-- group of loans (kredit.kode_integrasi names one code). Code, description
-- and active flag as the code-table pickers read them (core_codes.sql, which
-- loads after this file, declares the same); the role columns are added
-- here, also to a table made before they existed.
CREATE TABLE IF NOT EXISTS ${DbName}.kre_integrasi (
  kode_integrasi VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_integrasi VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
-- The set-up screens store every role as the
-- text typed or picked (an empty text when blank); a disbursement
-- deduction holds a GL account or "TAB" (paid into the borrower's savings).
ALTER TABLE ${DbName}.kre_integrasi
  ADD COLUMN IF NOT EXISTS kode_perk_kas VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_kredit VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_provisi VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_materai VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_notariel VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_premi VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_adm_lainnya VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_bunga VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_denda VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_bunga_yad VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_biaya_bunga VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_ppap VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_adm_angsuran VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_pend_provisi VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_ayda VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS bunga_ayda VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_potongan1 VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_potongan2 VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_potongan3 VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_potongan4 VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_potongan5 VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_potongan6 VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_potongan7 VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_potongan8 VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_potongan9 VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_potongan10 VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_potongan11 VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_potongan12 VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_biaya_trans_accru VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_diskon VARCHAR(20) NOT NULL DEFAULT '',
  -- Read by the loan postings and screens of other areas; no screen here
  -- shows or writes them (an insert leaves their defaults).
  ADD COLUMN IF NOT EXISTS TYPE_KREDIT_DEFAULT VARCHAR(3) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS KODE_PERK_TITIPAN_ANGSURAN VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_margin_ditangguhkan VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_persediaan VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_bunga_tunggakan VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_komisi_notariel VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_komisi_premi VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS KODE_PERK_BDD VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_kontra_pokok_adm VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_pend_bunga_debius VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_pend_pokok_debius VARCHAR(30) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_pokok_administratif VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_bunga_administratif VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_tawab VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_adm_lainnya1 VARCHAR(25) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_disc_denda VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_titipan_biaya_trans VARCHAR(30) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_biaya_trans VARCHAR(30) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_perk_pend_adm_lainnya VARCHAR(30) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS KEUNTUNGAN_PENJUALAN_AGUNAN VARCHAR(30) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS KERUGIAN_PENJUALAN_AGUNAN VARCHAR(30) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS SALDO_AKHIR_TEMP1 DOUBLE NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS SALDO_AKHIR_TEMP2 DOUBLE NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS SALDO_AKHIR_TEMP3 DOUBLE NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS SALDO_AKHIR_TEMP4 DOUBLE NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS SALDO_AKHIR_TEMP5 DOUBLE NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS BUNGA_YAD DOUBLE NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS PERSEN_TEMP DOUBLE NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS TANGGAL_TEMP1 DATE NULL,
  ADD COLUMN IF NOT EXISTS TANGGAL_TEMP2 DATE NULL,
  ADD COLUMN IF NOT EXISTS JML_REKENING_TEMP INT NOT NULL DEFAULT 0;
-- A new code is active at once: the loan entry's code pickers list only
-- active codes.
ALTER TABLE ${DbName}.kre_integrasi ALTER COLUMN flg_aktif SET DEFAULT 1;

-- Loan products: the default instalment type that the loan entry and the
-- simulation take, and a default integration code that the loan entry may
-- take (no screen here writes it).
CREATE TABLE IF NOT EXISTS ${DbName}.kre_produk (
  kode_produk VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_produk VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE ${DbName}.kre_produk
  ADD COLUMN IF NOT EXISTS type_kredit_default VARCHAR(3) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_integrasi_default VARCHAR(20) NOT NULL DEFAULT '';

-- Disbursement-deduction (NDK) groups: deduction N of integration code C
-- is the group C followed by N as two digits. One row per group code, so
-- that two workstations saving the same new group write one row.
CREATE TABLE IF NOT EXISTS ${DbName}.kre_ndk_group (
  group_id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  kode_group_ndk VARCHAR(10) NOT NULL DEFAULT '',
  keterangan_group VARCHAR(100) NOT NULL DEFAULT '',
  kode_perk_group VARCHAR(30) NOT NULL DEFAULT '',
  is_blokir CHAR(1) NOT NULL DEFAULT 'N',
  UNIQUE KEY uk_kode_group_ndk (kode_group_ndk)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The numbered lines of a deduction group; ndk_id from get_db_next_id.
CREATE TABLE IF NOT EXISTS ${DbName}.kre_ndk_detail (
  ndk_id INT NOT NULL PRIMARY KEY,
  kode_integrasi VARCHAR(20) NOT NULL DEFAULT '',
  no_urut INT NOT NULL DEFAULT 0,
  keterangan VARCHAR(200) NOT NULL DEFAULT '',
  kode_perk VARCHAR(25) NOT NULL DEFAULT '',
  kode_group_ndk VARCHAR(10) NOT NULL DEFAULT '',
  is_blokir CHAR(1) NOT NULL DEFAULT 'N',
  KEY ix_group (kode_group_ndk, no_urut)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The deduction amounts of one loan, per line (ndk_id a line id) or per
-- group without lines (ndk_id a group id); written by the loan entry.
CREATE TABLE IF NOT EXISTS ${DbName}.kre_ndk_trans (
  ndk_trans_id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  no_rekening VARCHAR(25) NOT NULL DEFAULT '',
  ndk_id INT NOT NULL DEFAULT 0,
  kode_group_ndk VARCHAR(10) NOT NULL DEFAULT '',
  jumlah DECIMAL(20,2) NOT NULL DEFAULT 0,
  KEY ix_rekening (no_rekening),
  KEY ix_ndk (ndk_id, kode_group_ndk)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The term units are listed in the order of their regulator code.
CREATE TABLE IF NOT EXISTS ${DbName}.kre_kode_satuan_waktu (
  kode_satuan_waktu VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi_satuan_waktu VARCHAR(150) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE ${DbName}.kre_kode_satuan_waktu ADD COLUMN IF NOT EXISTS kode_satuan_bi VARCHAR(10) NOT NULL DEFAULT '';

-- What the end-of-day check reads of a loan: whether its collateral was
-- taken over (ayda 1), and of a transaction its transaction code (the
-- foreclosure codes of the 7xx family).
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS ayda TINYINT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kretrans ADD COLUMN IF NOT EXISTS kode_trans VARCHAR(10) NOT NULL DEFAULT '';
CREATE INDEX IF NOT EXISTS ix_kantor ON ${DbName}.kredit (kode_kantor);
-- Agreement numbers are looked up before a booking takes one and read by
-- their prefix when the next is drawn; without a key both read every loan.
CREATE INDEX IF NOT EXISTS ix_no_spk ON ${DbName}.kredit (no_spk);

-- Deferred loan fees: one row per disbursement (family 1xx) carrying the
-- fees booked on the deferral accounts, and the amortisation rows (family
-- 2xx) that move them into income. What is left of the three is the
-- unamortised balance the end-of-day check compares with the ledger.
CREATE TABLE IF NOT EXISTS ${DbName}.kre_accru_kyd (
  kyd_id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  no_rekening VARCHAR(25) NOT NULL,
  tgl_trans DATE NOT NULL,
  my_kode_trans VARCHAR(10) NOT NULL DEFAULT '',
  provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  adm_lainnya DECIMAL(20,2) NOT NULL DEFAULT 0,
  biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  modul_id_source VARCHAR(10) NOT NULL DEFAULT '',
  trans_id_source VARCHAR(50) NULL,
  KEY ix_rekening_tgl (no_rekening, tgl_trans)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
