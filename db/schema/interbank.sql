-- Placements with other banks and their transactions (the columns the
-- end-of-day check and the journal corrections read; the placement screens
-- add theirs).

CREATE TABLE IF NOT EXISTS ${DbName}.aba (
  no_rekening VARCHAR(30) NOT NULL PRIMARY KEY,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  tgl_mulai DATE NULL,
  verifikasi INT NOT NULL DEFAULT 0,
  KEY ix_kantor (kode_kantor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Principal moves in three pockets (current account, savings, deposit):
-- family 100 adds to a placement, 200 takes from it.
CREATE TABLE IF NOT EXISTS ${DbName}.abatrans (
  abatrans_id BIGINT NOT NULL PRIMARY KEY,
  tgl_trans DATE NOT NULL,
  no_rekening VARCHAR(30) NOT NULL,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  keterangan VARCHAR(255) NOT NULL DEFAULT '',
  kuitansi VARCHAR(50) NOT NULL DEFAULT '',
  modul_id_source VARCHAR(10) NOT NULL DEFAULT '',
  trans_id_source VARCHAR(50) NULL,
  my_kode_trans VARCHAR(10) NOT NULL DEFAULT '',
  giro_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  tab_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  dep_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  KEY ix_rek_tgl (no_rekening, tgl_trans)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
