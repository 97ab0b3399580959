-- The IT tools and every user's own tools: delegations' remark and
-- approver, reminders, the support-table log, the month-end progress of
-- the server's run, and the SMS notification log of the outside sender.

-- A delegation's reason and the authoriser who approved its insertion.
ALTER TABLE ${DbName}.user_delegasi ADD COLUMN IF NOT EXISTS keterangan TEXT NULL;
ALTER TABLE ${DbName}.user_delegasi ADD COLUMN IF NOT EXISTS otorisasi VARCHAR(20) NOT NULL DEFAULT '0';
ALTER TABLE ${DbName}.user_delegasi ADD INDEX IF NOT EXISTS ix_from (from_user_id, tgl_mulai);

-- Every user's own reminders. The program only keeps the rows; a process
-- outside it reads them and sends the reminders.
CREATE TABLE IF NOT EXISTS ${DbName}.sys_reminder (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  user_id VARCHAR(20) NOT NULL DEFAULT '',
  subject VARCHAR(255) NOT NULL DEFAULT '',
  keterangan LONGTEXT NULL,
  waktu_mulai DATETIME NOT NULL,
  waktu_selesai DATETIME NULL,
  flg_senin SMALLINT NOT NULL DEFAULT 0,
  flg_selasa SMALLINT NOT NULL DEFAULT 0,
  flg_rabu SMALLINT NOT NULL DEFAULT 0,
  flg_kamis SMALLINT NOT NULL DEFAULT 0,
  flg_jumat SMALLINT NOT NULL DEFAULT 0,
  flg_sabtu SMALLINT NOT NULL DEFAULT 0,
  flg_minggu SMALLINT NOT NULL DEFAULT 0,
  flg_daily SMALLINT NOT NULL DEFAULT 0,
  flg_weekly SMALLINT NOT NULL DEFAULT 0,
  flg_monthly SMALLINT NOT NULL DEFAULT 0,
  flg_anually SMALLINT NOT NULL DEFAULT 0,
  flg_repeat SMALLINT NOT NULL DEFAULT 0,
  via_email SMALLINT NOT NULL DEFAULT 0,
  email_to VARCHAR(100) NOT NULL DEFAULT '',
  via_sms SMALLINT NOT NULL DEFAULT 0,
  sms_to VARCHAR(100) NOT NULL DEFAULT '',
  via_android SMALLINT NOT NULL DEFAULT 0,
  flg_aktif SMALLINT NOT NULL DEFAULT 1,
  KEY ix_user (user_id, flg_aktif, waktu_mulai)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- One row per action of the support-table editor: what was opened or
-- changed, by whom, under which change request.
CREATE TABLE IF NOT EXISTS ${DbName}.log_support (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  aksi VARCHAR(10) NOT NULL DEFAULT '',
  tabel VARCHAR(130) NOT NULL DEFAULT '',
  sql_excute TEXT NULL,
  no_rfm VARCHAR(50) NOT NULL DEFAULT '',
  userid VARCHAR(20) NOT NULL DEFAULT '',
  waktu TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The steps of the automatic month-end run on the server, with their
-- progress (written by that run; the program only reads them).
CREATE TABLE IF NOT EXISTS ${DbName}.wuxo_monitor_eom (
  id INT NOT NULL,
  bulan CHAR(2) NOT NULL,
  tahun CHAR(4) NOT NULL,
  step_eom CHAR(100) NOT NULL DEFAULT '',
  progress INT NOT NULL DEFAULT 0,
  jml_record INT NOT NULL DEFAULT 0,
  last_update DATETIME NULL,
  PRIMARY KEY (tahun, bulan, id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The SMS notifications to customers, written by the outside sender: one
-- row per message, status 1 sent, 2 not sent. Its kinds of notice and
-- their names.
CREATE TABLE IF NOT EXISTS ${DbName}.sms_kode_pesan (
  kode_pesan VARCHAR(20) NOT NULL PRIMARY KEY,
  deskripsi VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.sms_notifikasi_log (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  kode_kantor_trans VARCHAR(10) NOT NULL DEFAULT '',
  kode_kantor_nasabah VARCHAR(10) NOT NULL DEFAULT '',
  kode_pesan VARCHAR(20) NOT NULL DEFAULT '',
  tgl_trans DATE NOT NULL,
  jml_nominal DECIMAL(20,2) NOT NULL DEFAULT 0,
  no_tujuan VARCHAR(30) NOT NULL DEFAULT '',
  pesan TEXT NULL,
  `status` TINYINT NOT NULL DEFAULT 2,
  KEY ix_tgl (tgl_trans, kode_kantor_nasabah)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
