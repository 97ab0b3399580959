-- The closing log as the report lists it: the user by his login name, so
-- that the report's user filter (a login name) matches, and his full name.
CREATE OR REPLACE VIEW ${DbName}.view_log_tutup_hari AS
SELECT l.id, l.kode_kantor, k.nama_kantor, k.kode_cabang, l.tipe, l.tgl_pembukuan, l.tgl_proses,
       COALESCE(u.`user`, l.userid) AS userid, COALESCE(u.nama, '') AS nama_user
  FROM ${DbName}.log_tutup_hari l
  LEFT JOIN ${DbName}.app_kode_kantor k ON k.kode_kantor = l.kode_kantor
  LEFT JOIN ${DbName}.`user` u ON u.user_id = l.userid;
