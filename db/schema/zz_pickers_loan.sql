-- What the loan pickers read of the loan tables: the disbursement columns
-- of the loan transactions, the loan officers' memos, and the loan picker's
-- view. Loaded after the loan area's files (zz_loan_master.sql adds the loan
-- master's columns the picker hands back); its tables are only extended here.

ALTER TABLE ${DbName}.kretrans ADD COLUMN IF NOT EXISTS keterangan VARCHAR(255) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kretrans ADD COLUMN IF NOT EXISTS provisi DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kretrans ADD COLUMN IF NOT EXISTS adm_lainnya DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kretrans ADD COLUMN IF NOT EXISTS biaya_transaksi DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kretrans ADD COLUMN IF NOT EXISTS trans_id_source BIGINT NULL;
ALTER TABLE ${DbName}.kretrans ADD COLUMN IF NOT EXISTS kode_kantor VARCHAR(10) NOT NULL DEFAULT '';

-- Loan officers' memos of loan applications; an application becomes a loan
-- when a kredit row carries its no_aplikasi as application_id.
CREATE TABLE IF NOT EXISTS ${DbName}.memo_ao_aplikasi (
  no_aplikasi VARCHAR(50) NOT NULL PRIMARY KEY,
  id_calon_debitur VARCHAR(50) NOT NULL DEFAULT '',
  kode_mb VARCHAR(20) NOT NULL DEFAULT '',
  id_bi_checking VARCHAR(50) NOT NULL DEFAULT '',
  nama_ao VARCHAR(150) NOT NULL DEFAULT '',
  kd_cabang VARCHAR(10) NOT NULL DEFAULT '',
  tgl_buat DATETIME NULL,
  KEY ix_calon (id_calon_debitur)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.memo_ao_data_calon_debitur (
  id_calon_debitur VARCHAR(50) NOT NULL PRIMARY KEY,
  nama_debitur VARCHAR(150) NOT NULL DEFAULT '',
  alamat_ktp VARCHAR(255) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The loan picker's list: a loan with its customer's name, address and
-- telephones. The loan master keeps the outstanding principal in saldo_akhir
-- (kept by sp_KreSetSaldoAkhir) and the yearly rate in suku_bunga; the
-- pickers' callers know them as pokok_saldo_akhir and suku_bunga_per_tahun.
CREATE OR REPLACE VIEW ${DbName}.vzent_browse_kredit AS
SELECT k.no_rekening, k.no_alternatif, IFNULL(n.nama_nasabah, '') AS nama_nasabah,
       IFNULL(n.alamat, '') AS alamat, k.jml_pinjaman, k.tgl_realisasi, k.tgl_jatuh_tempo,
       k.saldo_akhir AS pokok_saldo_akhir, k.verifikasi, k.kode_kantor, k.nasabah_id, k.kode_group1,
       k.kode_group2, k.kode_group3, k.kode_group4, IFNULL(n.telpon, '') AS no_telp,
       IFNULL(n.hp, '') AS no_hp, k.saldo_bunga_yad, k.saldo_akhir_debius, k.type_kredit, k.provisi,
       k.tabungan, k.materai, k.premi, k.notariel, k.adm_lainnya, k.adm_per_bln, k.potongan1, k.potongan2,
       k.potongan3, k.potongan4, k.potongan5, k.potongan6, k.potongan7, k.potongan8, k.potongan9,
       k.potongan10, k.potongan11, k.potongan12, k.biaya_transaksi, k.kode_produk, k.kode_integrasi,
       k.status, k.potongan_tabungan, k.norek_tawab, k.norek_tabungan, k.jml_angsuran, k.is_advance,
       k.suku_bunga AS suku_bunga_per_tahun, k.debius, k.tgl_lunas, k.ayda, k.hapus_tagih
FROM ${DbName}.kredit k
LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = k.nasabah_id;
