-- The lines of the cashier recap ("Laporan Rekap Kasir"), shared by every
-- office. Each layout type (jenis) has its lines by no_urut: line 1 lists
-- the cash accounts that print with this type, every other line the
-- counter accounts whose day's amounts it collects, items separated by ";";
-- the line whose kode_perk is "OPS" collects every counter account that is
-- neither a cash nor a bank account. debet and kredit stay 0 here: a print
-- computes the amounts for itself.
CREATE TABLE IF NOT EXISTS ${DbName}.rekap_kas (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  jenis VARCHAR(5) NOT NULL DEFAULT '',
  no_urut INT NOT NULL DEFAULT 0,
  deskripsi VARCHAR(100) NOT NULL DEFAULT '',
  kode_perk TEXT NULL,
  debet DECIMAL(20,2) NOT NULL DEFAULT 0,
  kredit DECIMAL(20,2) NOT NULL DEFAULT 0,
  KEY ix_jenis (jenis, no_urut)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
