-- Chart of accounts and the journal.

CREATE TABLE IF NOT EXISTS ${DbName}.perkiraan (
  kode_perk VARCHAR(30) NOT NULL PRIMARY KEY,
  nama_perk VARCHAR(150) NOT NULL DEFAULT '',
  kode_induk VARCHAR(30) NOT NULL DEFAULT '',
  `level` INT NOT NULL DEFAULT 1,
  g_or_d CHAR(1) NOT NULL DEFAULT 'D',
  type_perk VARCHAR(20) NOT NULL DEFAULT '',
  d_or_k CHAR(1) NOT NULL DEFAULT 'D',
  KEY ix_induk (kode_induk)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.transaksi_master (
  trans_id BIGINT NOT NULL PRIMARY KEY,
  kode_jurnal VARCHAR(10) NOT NULL DEFAULT '',
  no_bukti VARCHAR(50) NOT NULL DEFAULT '',
  tgl_trans DATE NOT NULL,
  uraian VARCHAR(255) NOT NULL DEFAULT '',
  modul_id_source VARCHAR(10) NOT NULL DEFAULT '',
  trans_id_source VARCHAR(50) NOT NULL DEFAULT '',
  userid VARCHAR(20) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  waktu TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
  KEY ix_source (modul_id_source, trans_id_source),
  KEY ix_tgl (tgl_trans, kode_kantor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.transaksi_detail (
  trans_id BIGINT NOT NULL PRIMARY KEY,
  master_id BIGINT NOT NULL,
  kode_perk VARCHAR(30) NOT NULL,
  debet DECIMAL(20,2) NOT NULL DEFAULT 0,
  kredit DECIMAL(20,2) NOT NULL DEFAULT 0,
  keterangan VARCHAR(255) NOT NULL DEFAULT '',
  kode_kantor_detail VARCHAR(10) NOT NULL DEFAULT '',
  KEY ix_master (master_id),
  KEY ix_perk (kode_perk)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
