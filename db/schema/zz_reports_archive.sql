-- Archive access: the archive end date of each archive database, and the
-- users' requests to read an archive (answered by the head of operations
-- through the authorisation notices).

ALTER TABLE ${DbName}.sys_koneksi_arsip ADD COLUMN IF NOT EXISTS tgl_akhir_arsip DATE NULL;

-- id from get_auto_next_id (no AUTO_INCREMENT: the counter of sys_auto_id
-- is the one source of request numbers).
CREATE TABLE IF NOT EXISTS ${DbName}.request_arsip (
  id BIGINT NOT NULL PRIMARY KEY,
  key_no VARCHAR(50) NOT NULL DEFAULT '',
  tgl_akhir DATE NULL,
  tgl_batas_arsip DATE NULL,
  keterangan VARCHAR(250) NOT NULL DEFAULT '',
  id_arsip VARCHAR(20) NOT NULL DEFAULT '',
  id_form INT NOT NULL DEFAULT 0,
  user_id VARCHAR(20) NOT NULL DEFAULT '',
  otorisator VARCHAR(20) NOT NULL DEFAULT '',
  approval INT NOT NULL DEFAULT 0,
  created DATETIME NULL,
  updated DATETIME NULL,
  KEY ix_request_arsip_user_key (user_id, key_no)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
