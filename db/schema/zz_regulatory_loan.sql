-- The loan's APOLO form 0600 row: the columns that the loan entry and the
-- loan browser's APOLO editor write besides those of the partners' loans.
ALTER TABLE ${DbName}.apolo_f0600_kredit
  ADD COLUMN IF NOT EXISTS sifat_kredit VARCHAR(1) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kredit_program_pemerintah VARCHAR(2) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS sektor_kur VARCHAR(2) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS tgl_akad_awal DATE NULL,
  ADD COLUMN IF NOT EXISTS tgl_akad_akhir DATE NULL,
  ADD COLUMN IF NOT EXISTS sandi_lpbbti VARCHAR(6) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS ckpn_baik DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS ckpn_kurang_baik DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS ckpn_tidak_baik DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS klasifikasi_aset VARCHAR(1) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS jenis_ckpn VARCHAR(1) NOT NULL DEFAULT '';

-- The APOLO code tables of a loan's form 0600 row (rows with selectable 1 are
-- valid codes, the others headings of the list).
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_sifat_kredit (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, sifat_kredit VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_status_restrukturisasi (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, status_restrukturisasi VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_jenis_penggunaan (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, jenis_penggunaan VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_hub_dengan_bank_kredit (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, hub_dengan_bank_kredit VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_sumber_dana_pelunasan (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, sumber_dana_pelunasan VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_periode_pembayaran (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, periode_pembayaran VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_jenis_usaha (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, jenis_usaha VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
-- apolo_ref_cara_perhitungan_bunga: with the borrowings' tables (interbank_borrowings.sql).
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_status_bmpk (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, status_bmpk VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_sifat_kredit_piutang (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, sifat_kredit VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_kredit_program_pemerintah (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, kredit_program_pemerintah VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_sektor_kur (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, sektor_kur VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_lpbbti (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, nama_penyelenggara VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_klasifikasi_aset (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, klasifikasi_aset VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_jenis_ckpn (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, jenis_ckpn VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
-- The economic sectors, each of the usage it belongs to (none: any usage).
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_sektor_ekonomi (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, sektor_ekonomi VARCHAR(250) NOT NULL DEFAULT '',
  sandi_jenis_penggunaan VARCHAR(2) NULL DEFAULT NULL, selectable TINYINT NOT NULL DEFAULT 1,
  UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The regulator's office codes (sandi_kantor of a loan's form 0600 row).
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_kantor (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, sandi VARCHAR(10) NOT NULL, keterangan VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, UNIQUE KEY ux_sandi (sandi)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
