-- Time deposits and their transactions (the columns the balance routines
-- use; the deposit screens add theirs).

CREATE TABLE IF NOT EXISTS ${DbName}.deposito (
  no_rekening VARCHAR(30) NOT NULL PRIMARY KEY,
  nasabah_id VARCHAR(30) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  status INT NOT NULL DEFAULT 1,
  saldo_akhir DECIMAL(20,2) NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.deptrans (
  deptrans_id BIGINT NOT NULL PRIMARY KEY,
  tgl_trans DATE NOT NULL,
  no_rekening VARCHAR(30) NOT NULL,
  kode_trans VARCHAR(10) NOT NULL DEFAULT '',
  my_kode_trans VARCHAR(10) NOT NULL DEFAULT '',
  pokok_trans DECIMAL(20,2) NOT NULL DEFAULT 0,
  bunga_trans DECIMAL(20,2) NOT NULL DEFAULT 0,
  pajak_trans DECIMAL(20,2) NOT NULL DEFAULT 0,
  userid VARCHAR(20) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  KEY ix_rek_tgl (no_rekening, tgl_trans)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- What the end-of-day check reads of a deposit: whether it is verified,
-- whether it belongs to another bank (abp 1: a deposit placed with us by
-- another bank) and when it was registered; and of a transaction the part
-- of its interest that settles interest already accrued as payable.
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS verifikasi INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS abp TINYINT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS tgl_registrasi DATE NULL;
ALTER TABLE ${DbName}.deptrans ADD COLUMN IF NOT EXISTS bunga_trans_bmhd DECIMAL(20,2) NOT NULL DEFAULT 0;
CREATE INDEX IF NOT EXISTS ix_kantor ON ${DbName}.deposito (kode_kantor);
