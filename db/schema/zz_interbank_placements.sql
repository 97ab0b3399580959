-- The placement master, its regulator row, the monthly accrual and the
-- cancellation mark (loaded after every area's own file: audit_trans is
-- the ledger's).

-- Who entered, last corrected and verified a placement: under manual
-- verification the verifier is neither of the first two. The accrual run
-- keeps its computed accrual of the month in accru_yad_temp (anggaran_pyad
-- is always 0 in that run).
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS userid_input VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS userid_koreksi VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS userid_verifikasi VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS accru_yad_temp DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.aba ADD COLUMN IF NOT EXISTS anggaran_pyad DECIMAL(20,2) NOT NULL DEFAULT 0;

-- The accrual run and its reversal read a branch's 4xx and 5xx rows by date.
CREATE INDEX IF NOT EXISTS ix_abatrans_kode_tgl ON ${DbName}.abatrans (my_kode_trans, tgl_trans);
-- A reversal names the accrual it reverses in trans_id_source.
CREATE INDEX IF NOT EXISTS ix_abatrans_sumber ON ${DbName}.abatrans (modul_id_source, trans_id_source);

-- Form 0500 of the regulator: one row per placement, kept by the master
-- (opening, correction, rate change) and by its "Apolo" dialog.
CREATE TABLE IF NOT EXISTS ${DbName}.apolo_f0500_aba (
  no_rekening VARCHAR(25) NOT NULL PRIMARY KEY,
  sandi_kantor VARCHAR(3) NOT NULL DEFAULT '',
  sandi_bank VARCHAR(6) NOT NULL DEFAULT '',
  lokasi_bank VARCHAR(4) NOT NULL DEFAULT '',
  jenis VARCHAR(2) NOT NULL DEFAULT '',
  hubungan_bank VARCHAR(2) NOT NULL DEFAULT '',
  jangka_waktu_mulai DATE NULL,
  jangka_waktu_jatuh_tempo DATE NULL,
  kualitas VARCHAR(1) NOT NULL DEFAULT '',
  suku_bunga DECIMAL(9,4) NOT NULL DEFAULT 0,
  jumlah DECIMAL(20,2) NOT NULL DEFAULT 0,
  nominal_dijaminkan DECIMAL(20,2) NOT NULL DEFAULT 0,
  alasan_blokir VARCHAR(2) NOT NULL DEFAULT '',
  ppap DECIMAL(20,2) NOT NULL DEFAULT 0,
  pyad DECIMAL(20,2) NOT NULL DEFAULT 0,
  pad DECIMAL(20,2) NOT NULL DEFAULT 0,
  status_bmpk VARCHAR(2) NOT NULL DEFAULT '',
  id_pihak_lawan VARCHAR(20) NOT NULL DEFAULT '',
  ckpn_baik DECIMAL(20,2) NOT NULL DEFAULT 0,
  ckpn_kurang_baik DECIMAL(20,2) NOT NULL DEFAULT 0,
  ckpn_tidak_baik DECIMAL(20,2) NOT NULL DEFAULT 0,
  klasifikasi_aset VARCHAR(1) NOT NULL DEFAULT '',
  jenis_ckpn VARCHAR(1) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- One cancellation per placement transaction: two users cancelling the
-- same row at the same moment cannot both write its cancellation mark.
ALTER TABLE ${DbName}.audit_trans
  ADD COLUMN IF NOT EXISTS batal_aba VARCHAR(50) AS (IF(modul_id_source = 'ABA', trans_id, NULL)) PERSISTENT;
CREATE UNIQUE INDEX IF NOT EXISTS ux_audit_batal_aba ON ${DbName}.audit_trans (batal_aba);
