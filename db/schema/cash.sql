-- Inter-office payables: what one office owes another, one row each (the
-- inter-office screen adds the rest). The end-of-day check sums them per
-- office of a branch.

CREATE TABLE IF NOT EXISTS ${DbName}.haktrans (
  trans_id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  kode_jurnal VARCHAR(10) NOT NULL DEFAULT 'HAK',
  kode_trans VARCHAR(10) NOT NULL DEFAULT '',
  no_bukti VARCHAR(50) NOT NULL DEFAULT '',
  tgl_trans DATE NOT NULL,
  keterangan VARCHAR(255) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  kode_kantor_tujuan VARCHAR(10) NOT NULL DEFAULT '',
  user_id VARCHAR(20) NOT NULL DEFAULT '',
  otorisasi VARCHAR(20) NOT NULL DEFAULT '',
  jumlah DECIMAL(20,2) NOT NULL DEFAULT 0,
  tob CHAR(1) NOT NULL DEFAULT '',
  kode_perk_ob VARCHAR(30) NOT NULL DEFAULT '',
  create_date DATETIME NULL,
  KEY ix_kantor_tgl (kode_kantor, tgl_trans)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
