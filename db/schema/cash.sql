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

-- Cash moved between an office's main vault and its tellers, one row per
-- saved movement: jenis_transaksi 1 a drop to a teller's cash, 2 a return
-- to the main vault, 3 a drop to petty cash (head office). The key comes
-- from the table's own counter inside the save's transaction, so two
-- tellers saving at the same moment never share a number.
CREATE TABLE IF NOT EXISTS ${DbName}.dropping_kas (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  jenis_transaksi SMALLINT NOT NULL,
  tgl_trans DATE NOT NULL,
  no_bukti VARCHAR(30) NOT NULL DEFAULT '',
  jumlah DECIMAL(20,2) NOT NULL DEFAULT 0,
  user_id VARCHAR(20) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  last_created TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
  KEY ix_kantor_tgl (kode_kantor, tgl_trans)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The denominations a teller counts, in display order: notes ("KERTAS")
-- and coins ("LOGAM"); the 1,000 note and the 1,000 coin are two rows. The
-- count screens copy it into a working table of their own and fill in
-- jumlah (the count) and total (count times face value) there.
CREATE TABLE IF NOT EXISTS ${DbName}.rincian_kasir (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `type` CHAR(6) NOT NULL,
  pecahan VARCHAR(10) NOT NULL,
  jumlah DECIMAL(20,0) NOT NULL DEFAULT 0,
  total DECIMAL(20,2) NOT NULL DEFAULT 0,
  UNIQUE KEY ux_pecahan (`type`, pecahan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The codes of an inter-office payable: tob "O" the user names the counter
-- account, "T" it follows from the office (the cash accounts at a cash
-- office, else the code's own kode_perk). "100" is the default code; "102"
-- is offered to the head office's branch only.
CREATE TABLE IF NOT EXISTS ${DbName}.hak_kode_trans (
  kode_trans CHAR(3) NOT NULL PRIMARY KEY,
  deskripsi_trans VARCHAR(150) NOT NULL DEFAULT '',
  tob CHAR(1) NOT NULL DEFAULT 'O',
  kode_perk VARCHAR(30) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Interest on the balances between the head office and each branch, one row
-- per branch and month (tgl_laporan: the month's last day), written by
-- sp_proses_bunga_antar_kantor; its journal ("BAK", trans_id_source = id)
-- is written by sp_posting_jurnal_BAK from the job queue.
CREATE TABLE IF NOT EXISTS ${DbName}.bunga_antar_kantor (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  tgl_laporan DATE NOT NULL,
  kode_kantor VARCHAR(10) NOT NULL,
  saldo_cabang DECIMAL(20,2) NOT NULL DEFAULT 0,
  saldo_pusat DECIMAL(20,2) NOT NULL DEFAULT 0,
  selisih DECIMAL(20,2) NOT NULL DEFAULT 0,
  bak DECIMAL(20,2) NOT NULL DEFAULT 0,
  last_update DATETIME NULL DEFAULT NULL,
  UNIQUE KEY ux_tgl_kantor (tgl_laporan, kode_kantor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Cash advances: one row per advance (kode_trans "01") and one per
-- settlement ("02", trans_id_source the advance). The key is the table's own
-- counter, taken inside the save's transaction. An advance is open while
-- flg_selesai is 0; its settlement is the only row naming it, so an advance
-- is settled once.
CREATE TABLE IF NOT EXISTS ${DbName}.catrans (
  catrans_id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  kode_trans CHAR(3) NOT NULL,
  kode_sandi CHAR(3) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  trans_id_source BIGINT NULL DEFAULT NULL,
  tgl_trans DATE NOT NULL,
  no_bukti VARCHAR(30) NOT NULL DEFAULT '',
  no_nota VARCHAR(50) NOT NULL DEFAULT '',
  jml_nominal DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_refund DECIMAL(20,2) NOT NULL DEFAULT 0,
  flg_selesai SMALLINT NOT NULL DEFAULT 0,
  keterangan VARCHAR(250) NOT NULL DEFAULT '',
  create_date DATETIME NULL DEFAULT NULL,
  create_by INT NULL DEFAULT NULL,
  otorisasi INT NULL DEFAULT NULL,
  last_update DATETIME NULL DEFAULT NULL,
  update_by INT NULL DEFAULT NULL,
  UNIQUE KEY ux_penyelesaian (trans_id_source),
  KEY ix_kantor_terbuka (kode_kantor, kode_trans, flg_selesai)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The codes of a cash advance: "01" hands it out, "02" settles it (tob "T"
-- the authoriser's cash limit applies).
CREATE TABLE IF NOT EXISTS ${DbName}.ca_kode_trans (
  kode_trans CHAR(3) NOT NULL PRIMARY KEY,
  tob CHAR(1) NOT NULL DEFAULT 'T',
  deskripsi_trans VARCHAR(150) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The sub-codes of each code, with the accounts of their journals: the
-- advance account an advance is debited to (and its settlement credits),
-- and the expense account a settlement debits with what is not refunded.
CREATE TABLE IF NOT EXISTS ${DbName}.ca_kode_sandi (
  kode_trans CHAR(3) NOT NULL,
  kode_sandi CHAR(3) NOT NULL,
  deskripsi_sandi VARCHAR(150) NOT NULL DEFAULT '',
  kode_perk_uang_muka VARCHAR(30) NOT NULL DEFAULT '',
  kode_perk_biaya VARCHAR(30) NOT NULL DEFAULT '',
  PRIMARY KEY (kode_trans, kode_sandi)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Insurance records of a loan, per kind of insurance amount: payments to
-- the insurer ("101"), commission income ("102") and additional premium
-- ("103"). The deposit balance of a loan and kind is derived from the loan's
-- amount and these rows; each row keeps the balance it was saved against.
CREATE TABLE IF NOT EXISTS ${DbName}.pastrans (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  kode_trans CHAR(3) NOT NULL,
  kode_sandi CHAR(3) NOT NULL,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  tgl_trans DATE NOT NULL,
  no_bukti VARCHAR(50) NOT NULL DEFAULT '',
  jml_asuransi DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_saldo_titipan DECIMAL(20,2) NOT NULL DEFAULT 0,
  pendapatan_komisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  pandapatan_lain DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_premi_tambahan DECIMAL(20,2) NOT NULL DEFAULT 0,
  jml_pembayaran DECIMAL(20,2) NOT NULL DEFAULT 0,
  kode_perk VARCHAR(30) NOT NULL DEFAULT '',
  biaya_lain DECIMAL(20,2) NOT NULL DEFAULT 0,
  no_rekening VARCHAR(30) NOT NULL DEFAULT '',
  keterangan VARCHAR(250) NOT NULL DEFAULT '',
  create_date DATETIME NULL DEFAULT NULL,
  create_by INT NULL DEFAULT NULL,
  KEY ix_rekening_sandi (no_rekening, kode_sandi)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.pas_kode_trans (
  kode_trans CHAR(3) NOT NULL PRIMARY KEY,
  tob CHAR(1) NOT NULL DEFAULT 'O',
  deskripsi_trans VARCHAR(150) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.pas_kode_sandi (
  kode_sandi CHAR(3) NOT NULL PRIMARY KEY,
  deskripsi_sandi VARCHAR(150) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Cost reserves and amortisation items: a recurring cost of an office and
-- cost centre, debited and credited to two GL accounts over a period. The
-- processing that posts them stamps tgl_proses_terakhir; once stamped (and
-- while LOCK_CAB_LIVE is "Y") an item is no longer corrected or deleted.
CREATE TABLE IF NOT EXISTS ${DbName}.acc_cadangan_amortisasi (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  kode_trans VARCHAR(20) NOT NULL DEFAULT '',
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  cost_center VARCHAR(10) NOT NULL DEFAULT '',
  keterangan_trans VARCHAR(250) NOT NULL DEFAULT '',
  kode_perk_debet VARCHAR(20) NOT NULL DEFAULT '',
  kode_perk_kredit VARCHAR(20) NOT NULL DEFAULT '',
  nominal DECIMAL(20,2) NOT NULL DEFAULT 0,
  tgl_mulai DATE NULL DEFAULT NULL,
  tgl_selesai DATE NULL DEFAULT NULL,
  tgl_proses_terakhir DATETIME NULL DEFAULT NULL,
  create_date DATETIME NULL DEFAULT NULL,
  create_by INT NULL DEFAULT NULL,
  last_update DATETIME NULL DEFAULT NULL,
  update_by INT NULL DEFAULT NULL,
  flg_aktif SMALLINT NOT NULL DEFAULT 1,
  KEY ix_kantor_aktif (kode_kantor, flg_aktif)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
