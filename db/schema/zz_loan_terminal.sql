-- Loan terminal states: the loan record's columns of the foreclosed and
-- claim-cancelled states beside the write-off's, and the blacklist that a
-- write-off puts its customer on. Loaded after the areas' own files: it
-- only adds what is missing.

ALTER TABLE ${DbName}.kredit
  ADD COLUMN IF NOT EXISTS tgl_ayda DATE NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS saldo_ayda_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS saldo_ayda_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS saldo_akhir_ayda_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS saldo_akhir_ayda_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tgl_hapus_tagih DATE NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS saldo_hapus_tagih DECIMAL(20,2) NOT NULL DEFAULT 0;

-- The derived balances read a loan's rows of one family.
ALTER TABLE ${DbName}.kretrans ADD INDEX IF NOT EXISTS ix_rekening_tgl (no_rekening, tgl_trans);

-- A written-off customer is kept in the blacklist as a copy of his customer
-- row (one copy per customer: the unique key), with the flag and the dated
-- notes of every write-off. The rows entered by hand before (an identity
-- number and a name, no customer id) stay as they are. The notes grow with
-- every write-off of the customer, so they are long text in both tables.
ALTER TABLE ${DbName}.daftar_blacklist
  ADD COLUMN IF NOT EXISTS nasabah_id VARCHAR(30) NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS flag_backlist INT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS ket_backlist TEXT NULL,
  ADD COLUMN IF NOT EXISTS alamat VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS telpon VARCHAR(50) NULL,
  ADD COLUMN IF NOT EXISTS jenis_kelamin VARCHAR(2) NULL,
  ADD COLUMN IF NOT EXISTS tempatlahir VARCHAR(50) NULL,
  ADD COLUMN IF NOT EXISTS tgllahir DATE NULL,
  ADD COLUMN IF NOT EXISTS jenis_id VARCHAR(1) NULL,
  ADD COLUMN IF NOT EXISTS keterangan VARCHAR(200) NULL,
  ADD COLUMN IF NOT EXISTS kode_group1 VARCHAR(5) NULL,
  ADD COLUMN IF NOT EXISTS kode_group2 VARCHAR(5) NULL,
  ADD COLUMN IF NOT EXISTS kode_group3 VARCHAR(5) NULL,
  ADD COLUMN IF NOT EXISTS kode_agama VARCHAR(20) NULL,
  ADD COLUMN IF NOT EXISTS desa VARCHAR(150) NULL,
  ADD COLUMN IF NOT EXISTS kecamatan VARCHAR(150) NULL,
  ADD COLUMN IF NOT EXISTS kota_kab VARCHAR(100) NULL,
  ADD COLUMN IF NOT EXISTS propinsi VARCHAR(20) NULL,
  ADD COLUMN IF NOT EXISTS waris_nama VARCHAR(40) NULL,
  ADD COLUMN IF NOT EXISTS waris_alamat VARCHAR(100) NULL,
  ADD COLUMN IF NOT EXISTS verifikasi CHAR(1) NULL,
  ADD COLUMN IF NOT EXISTS hp VARCHAR(50) NULL,
  ADD COLUMN IF NOT EXISTS tgl_register DATE NULL,
  ADD COLUMN IF NOT EXISTS nama_ibu_kandung VARCHAR(35) NULL,
  ADD COLUMN IF NOT EXISTS nama_alias VARCHAR(50) NULL,
  ADD COLUMN IF NOT EXISTS npwp VARCHAR(20) NULL,
  ADD COLUMN IF NOT EXISTS status_gelar VARCHAR(4) NULL,
  ADD COLUMN IF NOT EXISTS ket_status VARCHAR(50) NULL,
  ADD COLUMN IF NOT EXISTS jenis_debitur VARCHAR(1) NULL,
  ADD COLUMN IF NOT EXISTS tempat_badan_usaha VARCHAR(50) NULL,
  ADD COLUMN IF NOT EXISTS tgl_akte_awal DATE NULL,
  ADD COLUMN IF NOT EXISTS no_akte_awal VARCHAR(30) NULL,
  ADD COLUMN IF NOT EXISTS no_paspor VARCHAR(30) NULL,
  ADD COLUMN IF NOT EXISTS kodepos VARCHAR(10) NULL,
  ADD COLUMN IF NOT EXISTS din VARCHAR(100) NULL,
  ADD COLUMN IF NOT EXISTS kode_kantor VARCHAR(10) NULL,
  ADD COLUMN IF NOT EXISTS userid VARCHAR(20) NULL,
  ADD COLUMN IF NOT EXISTS waris_tgl_lahir DATE NULL,
  ADD COLUMN IF NOT EXISTS waris_sex CHAR(1) NULL,
  ADD COLUMN IF NOT EXISTS waris_hub VARCHAR(20) NULL,
  ADD COLUMN IF NOT EXISTS waris2_nama VARCHAR(40) NULL,
  ADD COLUMN IF NOT EXISTS waris2_alamat VARCHAR(100) NULL,
  ADD COLUMN IF NOT EXISTS waris2_tgl_lahir DATE NULL,
  ADD COLUMN IF NOT EXISTS waris2_sex CHAR(1) NULL,
  ADD COLUMN IF NOT EXISTS waris2_hub VARCHAR(20) NULL,
  ADD COLUMN IF NOT EXISTS waris3_nama VARCHAR(40) NULL,
  ADD COLUMN IF NOT EXISTS waris3_alamat VARCHAR(100) NULL,
  ADD COLUMN IF NOT EXISTS waris3_tgl_lahir DATE NULL,
  ADD COLUMN IF NOT EXISTS waris3_sex CHAR(1) NULL,
  ADD COLUMN IF NOT EXISTS waris3_hub VARCHAR(20) NULL,
  ADD COLUMN IF NOT EXISTS email VARCHAR(50) NULL,
  ADD COLUMN IF NOT EXISTS nama_kantor VARCHAR(75) NULL,
  ADD COLUMN IF NOT EXISTS nama_instansi VARCHAR(75) NULL,
  ADD COLUMN IF NOT EXISTS telpon_kantor VARCHAR(50) NULL,
  ADD COLUMN IF NOT EXISTS kode_area VARCHAR(4) NULL,
  ADD COLUMN IF NOT EXISTS negara_domisili VARCHAR(3) NULL,
  ADD COLUMN IF NOT EXISTS tempat_bekerja VARCHAR(50) NULL,
  ADD COLUMN IF NOT EXISTS langgar_bmpk CHAR(1) NULL,
  ADD COLUMN IF NOT EXISTS lampaui_bmpk CHAR(1) NULL,
  ADD COLUMN IF NOT EXISTS masa_berlaku_ktp DATE NULL,
  ADD COLUMN IF NOT EXISTS tujuan_pembukaan_rekening_tab VARCHAR(100) NULL,
  ADD COLUMN IF NOT EXISTS penghasilan_utama DECIMAL(20,2) NULL,
  ADD COLUMN IF NOT EXISTS kode_sumber_penghasilan VARCHAR(3) NULL,
  ADD COLUMN IF NOT EXISTS kode_pemasukan_per_bulan VARCHAR(3) NULL,
  ADD COLUMN IF NOT EXISTS kode_frek_pemasukan_per_bulan VARCHAR(3) NULL,
  ADD COLUMN IF NOT EXISTS kode_pengeluaran_per_bulan VARCHAR(3) NULL,
  ADD COLUMN IF NOT EXISTS kode_frek_pengeluaran_per_bulan VARCHAR(3) NULL,
  ADD COLUMN IF NOT EXISTS kode_sumber_dana_untuk_setoran VARCHAR(3) NULL,
  ADD COLUMN IF NOT EXISTS tujuan_penggunaan_dana VARCHAR(100) NULL,
  ADD COLUMN IF NOT EXISTS nama_nasabah_sid VARCHAR(150) NULL,
  ADD COLUMN IF NOT EXISTS nama_suami_atau_istri VARCHAR(150) NULL,
  ADD COLUMN IF NOT EXISTS tgl_lahir_suami_atau_istri DATE NULL,
  ADD COLUMN IF NOT EXISTS tgl_pernikahan_suami_atau_istri DATE NULL,
  ADD COLUMN IF NOT EXISTS hobi VARCHAR(75) NULL,
  ADD COLUMN IF NOT EXISTS nama_anak1 VARCHAR(100) NULL,
  ADD COLUMN IF NOT EXISTS tgl_lahir_anak1 DATE NULL,
  ADD COLUMN IF NOT EXISTS nama_anak2 VARCHAR(100) NULL,
  ADD COLUMN IF NOT EXISTS tgl_lahir_anak2 DATE NULL,
  ADD COLUMN IF NOT EXISTS nama_anak3 VARCHAR(100) NULL,
  ADD COLUMN IF NOT EXISTS tgl_lahir_anak3 DATE NULL,
  ADD COLUMN IF NOT EXISTS nama_anak4 VARCHAR(100) NULL,
  ADD COLUMN IF NOT EXISTS tgl_lahir_anak4 DATE NULL,
  ADD COLUMN IF NOT EXISTS nama_anak5 VARCHAR(100) NULL,
  ADD COLUMN IF NOT EXISTS tgl_lahir_anak5 DATE NULL,
  ADD COLUMN IF NOT EXISTS nama_anak6 VARCHAR(100) NULL,
  ADD COLUMN IF NOT EXISTS tgl_lahir_anak6 DATE NULL,
  ADD COLUMN IF NOT EXISTS nama_anak7 VARCHAR(100) NULL,
  ADD COLUMN IF NOT EXISTS tgl_lahir_anak7 DATE NULL,
  ADD COLUMN IF NOT EXISTS nama_perusahaan VARCHAR(150) NULL,
  ADD COLUMN IF NOT EXISTS alamat_perusahaan VARCHAR(300) NULL,
  ADD COLUMN IF NOT EXISTS telpon_perusahaan VARCHAR(50) NULL,
  ADD COLUMN IF NOT EXISTS fax_perusahaan VARCHAR(50) NULL,
  ADD COLUMN IF NOT EXISTS alamat2 VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS no_rek_bank VARCHAR(50) NULL,
  ADD COLUMN IF NOT EXISTS ket_warning VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS gelar1 VARCHAR(20) NULL,
  ADD COLUMN IF NOT EXISTS gelar2 VARCHAR(20) NULL;
ALTER TABLE ${DbName}.daftar_blacklist ADD UNIQUE INDEX IF NOT EXISTS uk_nasabah_id (nasabah_id);
ALTER TABLE ${DbName}.nasabah MODIFY COLUMN IF EXISTS ket_backlist TEXT NOT NULL DEFAULT '';

-- The regulator's rows of the written-off loans (form 1500) and of the
-- collateral taken over (form 0700), one row per loan account, kept from
-- the terminal-state masters and read by the regulator application.
CREATE TABLE IF NOT EXISTS ${DbName}.apolo_f1500_debius (
  kode_kantor CHAR(3) NOT NULL DEFAULT '',
  nasabah_id VARCHAR(20) NOT NULL DEFAULT '',
  no_rekening VARCHAR(25) NOT NULL,
  jenis CHAR(2) NOT NULL DEFAULT '',
  golongan_debitur CHAR(3) NOT NULL DEFAULT '',
  hubungan_bank CHAR(2) NOT NULL DEFAULT '',
  tgl_hapus_buku DATE NULL DEFAULT NULL,
  saldo_pokok_hapus_buku DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_pokok_akumulasi_tertagih DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_pokok_per_posisi_laporan DECIMAL(20,2) NOT NULL DEFAULT 0,
  tunggakan_bunga_hapus_buku DECIMAL(20,2) NOT NULL DEFAULT 0,
  tunggakan_bunga_akumulasi_tertagih DECIMAL(20,2) NOT NULL DEFAULT 0,
  tunggakan_bunga_akumulasi_bunga_berjalan DECIMAL(20,2) NOT NULL DEFAULT 0,
  tunggakan_bungan_per_posisi_laporan DECIMAL(20,2) NOT NULL DEFAULT 0,
  agunan_jenis CHAR(3) NOT NULL DEFAULT '',
  agunan_alamat VARCHAR(150) NOT NULL DEFAULT '',
  agunan_nilai DECIMAL(20,2) NOT NULL DEFAULT 0,
  PRIMARY KEY (no_rekening)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.apolo_f0700_ayda (
  no_rekening CHAR(25) NOT NULL,
  sandi_kantor CHAR(3) NOT NULL DEFAULT '',
  jenis_agunan CHAR(2) NOT NULL DEFAULT '',
  alamat_agunan VARCHAR(150) NOT NULL DEFAULT '',
  tgl_pengambilalihan DATE NULL DEFAULT NULL,
  nilai_pengakuan_awal DECIMAL(20,2) NOT NULL DEFAULT 0,
  akumulasi_kerugian DECIMAL(20,2) NOT NULL DEFAULT 0,
  jumlah DECIMAL(20,2) NOT NULL DEFAULT 0,
  PRIMARY KEY (no_rekening)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The regulator application's codes of the kinds of assets written off and
-- of collateral taken over (rows with selectable 1 are valid codes).
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_jenis_aset_hapus_buku (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, jenis_aset_hapus_buku VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_jenis_agunan_diambilalih (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, jenis_agunan_diambilalih VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
