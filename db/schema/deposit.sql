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
