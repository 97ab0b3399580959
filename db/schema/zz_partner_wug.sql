-- The WUG partner's staging schema, as far as this program touches it. The
-- partner fills both tables; the bank's collective instalment batch marks a
-- payment of kretrans verified once it is booked, and copies a booked
-- sinking-fund payment into history_sinking_fund. Only the columns the
-- payment views read are kept here.
CREATE TABLE IF NOT EXISTS ${DbStaging}.kretrans (
  KRETRANS_ID BIGINT NOT NULL PRIMARY KEY,
  NO_REKENING VARCHAR(25) NOT NULL,
  NOREK_TABUNGAN VARCHAR(255) NOT NULL DEFAULT '',
  TGL_JT_TEMPO DATE NULL,
  TGL_BAYAR DATE NULL,
  ANGSURAN_KE INT NOT NULL DEFAULT 0,
  FT_HARI INT NOT NULL DEFAULT 0,
  POKOK DECIMAL(20,2) NOT NULL DEFAULT 0,
  BUNGA DECIMAL(20,2) NOT NULL DEFAULT 0,
  TOTAL_PEMBAYARAN DECIMAL(20,2) NOT NULL DEFAULT 0,
  VERIFIKASI CHAR(1) NOT NULL DEFAULT '0',
  KEY ix_bayar (TGL_BAYAR, VERIFIKASI)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbStaging}.sinking_fund (
  SINKING_FUND_ID BIGINT NOT NULL PRIMARY KEY,
  NO_REKENING VARCHAR(25) NOT NULL,
  NOREK_TABUNGAN VARCHAR(255) NOT NULL DEFAULT '',
  TGL_JT_TEMPO DATE NULL,
  TGL_BAYAR DATE NULL,
  ANGSURAN_KE INT NOT NULL DEFAULT 0,
  FT_HARI INT NOT NULL DEFAULT 0,
  POKOK DECIMAL(20,2) NOT NULL DEFAULT 0,
  BUNGA DECIMAL(20,2) NOT NULL DEFAULT 0,
  TOTAL_PEMBAYARAN DECIMAL(20,2) NOT NULL DEFAULT 0,
  KEY ix_bayar (TGL_BAYAR)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- A booked sinking-fund payment. The unique key on the payment's loan, date
-- and instalment makes a second booking of the same payment (two tellers,
-- a batch run again) fail on the server instead of crediting it twice.
CREATE TABLE IF NOT EXISTS ${DbStaging}.history_sinking_fund (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  norek_tabungan VARCHAR(255) NOT NULL DEFAULT '',
  no_rekening VARCHAR(25) NOT NULL,
  no_alternatif VARCHAR(25) NULL,
  nama_nasabah VARCHAR(100) NULL,
  pokok_saldo_akhir DECIMAL(20,2) NOT NULL DEFAULT 0,
  tgl_jt_tempo DATE NULL,
  tgl_bayar DATE NULL,
  angsuran_ke INT NOT NULL DEFAULT 0,
  ft_hari INT NOT NULL DEFAULT 0,
  pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  total_pembayaran DECIMAL(20,2) NOT NULL DEFAULT 0,
  userid VARCHAR(20) NOT NULL DEFAULT '',
  UNIQUE KEY ux_sinking_fund_bayar (no_rekening, tgl_bayar, angsuran_ke)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The partner's staged loans for booking: its borrowers (the staged nasabah
-- and nasabah_alamat of the savings partner, with tipe_data "TABEXCUTING"),
-- its loans in the bank's own loan layout, their billing schedules (kretrans
-- rows with my_kode_trans 200) and their vehicle collateral. tgl_proses is
-- the partner's processing date, flg_kirim 0 until the bank books the row
-- and 1 after, NO_ALTERNATIF the bank's number written back. The partner's
-- system owns the rest; none of it exists when every system shares one
-- schema.
EXECUTE IMMEDIATE IF('${DbStaging}' = '${DbName}', 'DO 0',
  'CREATE TABLE IF NOT EXISTS ${DbStaging}.kredit LIKE ${DbName}.kredit');
EXECUTE IMMEDIATE IF('${DbStaging}' = '${DbName}', 'DO 0',
  'ALTER TABLE ${DbStaging}.kredit ADD COLUMN IF NOT EXISTS tgl_proses DATE NULL,
     ADD COLUMN IF NOT EXISTS flg_kirim TINYINT NOT NULL DEFAULT 0,
     ADD KEY IF NOT EXISTS ix_kredit_kirim (flg_kirim, tgl_proses)');
EXECUTE IMMEDIATE IF('${DbStaging}' = '${DbName}', 'DO 0',
  'CREATE TABLE IF NOT EXISTS ${DbStaging}.jaminan_header_fintech LIKE ${DbName}.jaminan_header_fintech');
EXECUTE IMMEDIATE IF('${DbStaging}' = '${DbName}', 'DO 0',
  'CREATE TABLE IF NOT EXISTS ${DbStaging}.jaminan_dokument_fintech LIKE ${DbName}.jaminan_dokument_fintech');
ALTER TABLE ${DbStaging}.kretrans ADD COLUMN IF NOT EXISTS TGL_TRANS DATE NULL,
  ADD COLUMN IF NOT EXISTS MY_KODE_TRANS VARCHAR(3) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS ADM_LAINNYA DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD KEY IF NOT EXISTS ix_kretrans_jadwal (NO_REKENING, MY_KODE_TRANS);
