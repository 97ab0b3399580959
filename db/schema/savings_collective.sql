-- Collective savings transactions: the log of the rows a collective run
-- booked, and the partner programme's staged savings transactions as the
-- bank sees them.

-- One row per booked collective row, beside its savings transaction.
CREATE TABLE IF NOT EXISTS ${DbName}.setoran_tab_kolektif (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  tgl_trans DATE NULL,
  no_rekening_tab VARCHAR(25) NULL,
  no_rekening_kre VARCHAR(25) NULL,
  nama CHAR(100) NULL,
  jumlah DECIMAL(20,2) NOT NULL DEFAULT 0,
  no_bss CHAR(25) NULL,
  no_bukti VARCHAR(50) NULL,
  keterangan VARCHAR(250) NULL,
  KEY ix_kolektif_tgl (tgl_trans, no_bukti)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The partner programme's staged savings transactions, as far as the bank
-- touches them: flg_kirim is 0 until the bank books the row and 1 after.
-- The partner's own system owns the rest of its schema. A profile that keeps
-- every system in one schema (the benchmarks do) has no staged rows: the
-- main schema's tabtrans is not theirs.
EXECUTE IMMEDIATE IF('${DbPartnerSe}' = '${DbName}', 'DO 0',
  'CREATE TABLE IF NOT EXISTS ${DbPartnerSe}.tabtrans (
     id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
     tgl_transaksi DATE NOT NULL,
     no_rekening_tab VARCHAR(25) NULL,
     no_rekening_kre VARCHAR(25) NULL,
     nama_nasabah VARCHAR(100) NULL,
     jumlah DECIMAL(20,2) NOT NULL DEFAULT 0,
     keterangan VARCHAR(250) NULL,
     my_kode_trans VARCHAR(3) NOT NULL DEFAULT ''100'',
     flg_kirim TINYINT NOT NULL DEFAULT 0,
     KEY ix_lanto_tgl (tgl_transaksi, my_kode_trans, flg_kirim)
   ) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4');

EXECUTE IMMEDIATE IF('${DbPartnerSe}' = '${DbName}', 'DO 0',
  'CREATE OR REPLACE VIEW ${DbName}.view_tabtrans_lanto_vxr AS
   SELECT id, no_rekening_tab, no_rekening_kre, nama_nasabah, jumlah, keterangan, flg_kirim, my_kode_trans, tgl_transaksi
     FROM ${DbPartnerSe}.tabtrans');

-- The partners' payment rows that their field staff collected for the
-- bank's customers, as far as the bank touches them: flg_bayar is 0 until
-- the bank books the payment as a savings deposit, then 1 with the savings
-- row's id in id_bayar. view_task_bayar lists them; the partners' systems
-- own the rest of their schemas.
CREATE TABLE IF NOT EXISTS ${DbCollection}.bayar_task_assigment (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  created_at DATETIME NOT NULL,
  no_rekening_tab VARCHAR(25) NULL,
  no_rekening VARCHAR(25) NULL,
  nama_debitur VARCHAR(100) NULL,
  nominal DECIMAL(20,2) NOT NULL DEFAULT 0,
  biaya_tagih DECIMAL(20,2) NOT NULL DEFAULT 0,
  no_bss VARCHAR(25) NULL,
  kode_kolektor VARCHAR(20) NULL,
  flg_bayar TINYINT NOT NULL DEFAULT 0,
  PartnerID VARCHAR(20) NULL,
  id_bayar VARCHAR(30) NULL,
  KEY ix_bayar_tgl (created_at, flg_bayar)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE OR REPLACE VIEW ${DbCollection}.view_task_bayar AS
SELECT id, created_at, no_rekening_tab, no_rekening, nama_debitur, nominal, biaya_tagih, no_bss, flg_bayar, kode_kolektor
  FROM ${DbCollection}.bayar_task_assigment;

CREATE TABLE IF NOT EXISTS ${DbLoanOrigination}.task_assignment_bayar_harian (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  created_at DATETIME NOT NULL,
  no_rekening_tab VARCHAR(25) NULL,
  no_rekening VARCHAR(25) NULL,
  nama_debitur VARCHAR(100) NULL,
  nominal DECIMAL(20,2) NOT NULL DEFAULT 0,
  token VARCHAR(10) NULL,
  flg_bayar TINYINT NOT NULL DEFAULT 0,
  PartnerID VARCHAR(20) NULL,
  id_bayar VARCHAR(30) NULL,
  KEY ix_bayar_harian_tgl (created_at, flg_bayar)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE OR REPLACE VIEW ${DbLoanOrigination}.view_task_bayar AS
SELECT id, created_at, no_rekening_tab, no_rekening, nama_debitur, nominal, token, flg_bayar
  FROM ${DbLoanOrigination}.task_assignment_bayar_harian;
