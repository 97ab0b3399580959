-- The extensions of an overdraft loan (type 500), newest last by start
-- date: the loan history report names the current one.
CREATE TABLE IF NOT EXISTS ${DbName}.kre_perpanjangan_ptab (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  no_rekening VARCHAR(25) NOT NULL,
  perpanjangan_ke INT NOT NULL DEFAULT 0,
  tgl_mulai DATE NULL,
  tgl_selesai DATE NULL,
  KEY ix_rekening (no_rekening, tgl_mulai)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
