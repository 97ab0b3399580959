-- The month-end trial balance's server job: its progress rows and the
-- branches and month ends queued for it.

-- Progress of server-side runs (the month-end trial balance, the savings
-- partner batches): one row per process, office and date, rows done out of
-- rows to do; a new run of the same process, office and date starts its row
-- again. The screens that queued a run poll their process's row.
CREATE TABLE IF NOT EXISTS ${DbName}.wuxo_monitor_proses (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  tgl_trans DATE NULL DEFAULT NULL,
  kode_kantor VARCHAR(10) NOT NULL DEFAULT '',
  proses VARCHAR(50) NOT NULL DEFAULT '',
  progress INT NOT NULL DEFAULT 0,
  jml_record INT NOT NULL DEFAULT 0,
  last_no_rek VARCHAR(25) NULL,
  last_update DATETIME NULL,
  UNIQUE KEY ux_monitor_proses (tgl_trans, proses, kode_kantor),
  KEY ix_proses (proses, kode_kantor, tgl_trans, id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- A branch's month end whose trial balance is queued or being stored. The
-- key makes a second queueing of the same branch and date fail on the
-- server, whoever asks; the job removes its row when it has stored the
-- figures, and a discard removes it first (the job then stores nothing).
CREATE TABLE IF NOT EXISTS ${DbName}.neraca_saldo_antrian (
  kode_cabang VARCHAR(10) NOT NULL,
  tgl_laporan DATE NOT NULL,
  job_id BIGINT NOT NULL DEFAULT 0,
  user_id VARCHAR(20) NOT NULL DEFAULT '',
  created DATETIME NULL DEFAULT NULL,
  PRIMARY KEY (kode_cabang, tgl_laporan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
