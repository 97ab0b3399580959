-- The fixed-asset register and its transactions (the columns the
-- end-of-day check and the journal corrections read; the asset screens add
-- theirs). An asset's book value is its family-1xx rows less its 2xx and
-- 3xx rows, the transfers between offices (codes 105 and 305) left out.

CREATE TABLE IF NOT EXISTS ${DbName}.inventaris (
  inventaris_id VARCHAR(30) NOT NULL PRIMARY KEY,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  tanggal_perolehan DATE NULL,
  tanggal_valuta DATE NULL,
  verifikasi INT NOT NULL DEFAULT 0,
  KEY ix_kantor (kode_kantor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.invtrans (
  invtrans_id BIGINT NOT NULL PRIMARY KEY,
  tgl_trans DATE NOT NULL,
  inventaris_id VARCHAR(30) NOT NULL,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  keterangan VARCHAR(255) NOT NULL DEFAULT '',
  kuitansi VARCHAR(50) NOT NULL DEFAULT '',
  modul_id_source VARCHAR(10) NOT NULL DEFAULT '',
  trans_id_source VARCHAR(50) NULL,
  kode_trans VARCHAR(10) NOT NULL DEFAULT '',
  my_kode_trans VARCHAR(10) NOT NULL DEFAULT '',
  pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  KEY ix_inventaris_tgl (inventaris_id, tgl_trans)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
