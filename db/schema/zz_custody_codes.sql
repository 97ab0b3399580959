-- The custody screens' own code tables and the columns they add.

-- The notary register: every notary or service bureau with its office (an
-- empty office shows it under every office), its kind and its address.
ALTER TABLE ${DbName}.kre_kode_notaris ADD COLUMN IF NOT EXISTS kode_kantor VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_notaris ADD COLUMN IF NOT EXISTS jenis CHAR(9) NOT NULL DEFAULT 'NOTARIS';
ALTER TABLE ${DbName}.kre_kode_notaris ADD COLUMN IF NOT EXISTS alamat_notaris VARCHAR(200) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_notaris ADD COLUMN IF NOT EXISTS kota_notaris VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_notaris ADD COLUMN IF NOT EXISTS telpon_notaris VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_notaris ADD COLUMN IF NOT EXISTS hp_notaris VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_notaris ADD COLUMN IF NOT EXISTS fax_notaris VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_kode_notaris ADD COLUMN IF NOT EXISTS kodepos_notaris VARCHAR(10) NOT NULL DEFAULT '';

-- The kinds of handling a lent document goes out for, with the days it
-- normally takes.
CREATE TABLE IF NOT EXISTS ${DbName}.jaminan_pengurusan (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  jenis_pengurusan VARCHAR(50) NOT NULL DEFAULT '',
  jangka_waktu VARCHAR(10) NOT NULL DEFAULT '0',
  flg_aktif TINYINT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Vehicle types, each of one brand; the code is typed by the user.
CREATE TABLE IF NOT EXISTS ${DbName}.jaminan_type_kendaraan (
  kd_type VARCHAR(15) NOT NULL PRIMARY KEY,
  nm_type VARCHAR(100) NOT NULL DEFAULT '',
  kd_merk VARCHAR(20) NOT NULL DEFAULT '',
  flg_aktif TINYINT NOT NULL DEFAULT 1,
  KEY ix_merk (kd_merk)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Who registered a package and who corrected it last: the verification
-- must be done by someone else.
ALTER TABLE ${DbName}.jaminan_header ADD COLUMN IF NOT EXISTS user_register VARCHAR(50) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.jaminan_header ADD COLUMN IF NOT EXISTS user_koreksi VARCHAR(50) NOT NULL DEFAULT '';

-- The regulator application's codes of collateral kinds and of appraisers.
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_jenis_agunan (
  id INT NOT NULL PRIMARY KEY, sandi VARCHAR(3) NOT NULL, jenis_agunan VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, KEY ix_sandi (sandi)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_ref_pihak_penilai (
  id INT NOT NULL PRIMARY KEY, sandi VARCHAR(1) NOT NULL, pihak_penilai VARCHAR(150) NOT NULL DEFAULT '',
  selectable TINYINT NOT NULL DEFAULT 1, KEY ix_sandi (sandi)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
