-- Collector assignment: the per-collector book kept by "Master Assigment
-- Kolektor" and the collective book loaded from assignment files. Both are
-- keyed by the loan account, so a second assignment of a loan replaces the
-- first instead of adding a row.

CREATE TABLE IF NOT EXISTS ${DbName}.master_assigment (
  kode_group3 VARCHAR(5) NOT NULL DEFAULT '',
  NO_REKENING VARCHAR(25) NOT NULL,
  NASABAH_ID VARCHAR(30) NOT NULL DEFAULT '',
  kode_group3_old VARCHAR(20) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  PRIMARY KEY (NO_REKENING),
  KEY ix_kolektor (kode_group3),
  KEY ix_kantor (kode_kantor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.master_all_assigment_kolektor (
  id INT NOT NULL AUTO_INCREMENT,
  kode_kolektor VARCHAR(5) NOT NULL DEFAULT '',
  NO_REKENING VARCHAR(25) NOT NULL,
  ft_angsuran INT NOT NULL DEFAULT 0,
  NASABAH_ID VARCHAR(30) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  kode_kolektor_old VARCHAR(20) NOT NULL DEFAULT '',
  assigement_1 VARCHAR(10) NOT NULL DEFAULT '',
  assigement_2 VARCHAR(10) NOT NULL DEFAULT '',
  jenis VARCHAR(10) NOT NULL DEFAULT '',
  last_update TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP,
  PRIMARY KEY (id),
  UNIQUE KEY ux_rekening (NO_REKENING),
  KEY ix_kantor (kode_kantor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The loans' portfolio header: one row per loan with the codes it carries
-- in the portfolio (an assignment writes its collector here).
CREATE TABLE IF NOT EXISTS ${DbName}.kre_nominatif_header (
  NO_REKENING VARCHAR(25) NOT NULL,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  nasabah_id VARCHAR(30) NOT NULL DEFAULT '',
  kode_group3 VARCHAR(5) NOT NULL DEFAULT '',
  last_update TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP,
  PRIMARY KEY (NO_REKENING)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The snapshot row's collector, days past due and quality class: the
-- assignment writes the collector into the day's row, and the collective
-- list shows the other two.
ALTER TABLE ${DbName}.kre_nominatif ADD COLUMN IF NOT EXISTS kode_group3 VARCHAR(5) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kre_nominatif ADD COLUMN IF NOT EXISTS ft_hari INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kre_nominatif ADD COLUMN IF NOT EXISTS kolek_bi CHAR(1) NOT NULL DEFAULT '1';
