-- Savings accounts and their transactions (the columns the balance
-- routines use; the savings screens add theirs).

CREATE TABLE IF NOT EXISTS ${DbName}.tabung (
  no_rekening VARCHAR(30) NOT NULL PRIMARY KEY,
  nasabah_id VARCHAR(30) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  kode_produk VARCHAR(10) NOT NULL DEFAULT '',
  status INT NOT NULL DEFAULT 1,
  verifikasi INT NOT NULL DEFAULT 0,
  saldo_akhir DECIMAL(20,2) NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.tabtrans (
  tabtrans_id BIGINT NOT NULL PRIMARY KEY,
  tgl_trans DATE NOT NULL,
  no_rekening VARCHAR(30) NOT NULL,
  kode_trans VARCHAR(10) NOT NULL DEFAULT '',
  my_kode_trans VARCHAR(10) NOT NULL DEFAULT '',
  pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  tob CHAR(1) NOT NULL DEFAULT 'T',
  kuitansi VARCHAR(50) NOT NULL DEFAULT '',
  keterangan VARCHAR(255) NOT NULL DEFAULT '',
  verifikasi INT NOT NULL DEFAULT 1,
  userid VARCHAR(20) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  KEY ix_rek_tgl (no_rekening, tgl_trans)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE INDEX IF NOT EXISTS ix_kantor ON ${DbName}.tabung (kode_kantor);
