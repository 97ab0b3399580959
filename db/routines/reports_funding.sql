-- The funding listings' rows at a report date: one savings account
-- (view_tab_nominatif) with its owner, address, product, groups, office,
-- rates and its balance at the date @pv_per_tgl, which the reader sets in the
-- same session. The closing of the day copies the view into the snapshot
-- tab_nominatif (sp_nominatif_isi); the savings listing rebuilt from live
-- accounts reads the view account by account. One definition of a listing's
-- row, so that both routes give the same rows. The balances and the last
-- transaction are read from the rows that stand (tabtrans_berlaku,
-- deptrans_berlaku): a cancelled deposit or withdrawal and its reversal
-- neither move a balance of a date between them nor keep a dormant account
-- awake.

DELIMITER $$

-- The date of a savings account's last transaction on or before a date
-- (NULL without one): the listings' dormancy test.
CREATE OR REPLACE FUNCTION ${DbName}.get_last_tab_trans(p_rek VARCHAR(30), p_tgl DATE) RETURNS DATE
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT MAX(t.tgl_trans) FROM ${DbName}.tabtrans_berlaku t WHERE t.no_rekening = p_rek AND t.tgl_trans <= p_tgl)$$

-- A savings owner's address line: the legal address the customer chose
-- (identity card, mail or office) from nasabah_alamat, any other address
-- kept there, or the customer row's own address when there is no
-- nasabah_alamat row. NULL for a customer that does not exist.
CREATE OR REPLACE FUNCTION ${DbName}.get_alamat_tab(p_nasabah_id VARCHAR(30)) RETURNS VARCHAR(800)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT IF(na.nasabah_id IS NULL,
                  CONCAT(ns.alamat, ' ', ns.desa, ' ', ns.kecamatan, ' ', ns.kodepos),
                  CASE ns.alamat_legal
                    WHEN 'KTP' THEN CONCAT(na.ktp_alamat, ' RT.', na.ktp_rt, ' RW.', na.ktp_rw, ' ', na.ktp_desa, ' ',
                                           na.ktp_kecamatan)
                    WHEN 'SURAT' THEN CONCAT(na.surat_alamat, ' RT.', na.surat_rt, ' RW.', na.surat_rw, ' ', na.surat_desa,
                                             ' ', na.surat_kecamatan)
                    WHEN 'KANTOR' THEN CONCAT(na.kerja_alamat, ' RT.', na.kerja_rt, ' RW.', na.kerja_rw, ' ', na.kerja_desa,
                                              ' ', na.kerja_kecamatan)
                    ELSE CONCAT(na.lain_alamat, ' ', na.lain_desa, ' ', na.lain_kecamatan, ' ', na.lain_kode_pos)
                  END)
          FROM ${DbName}.nasabah ns LEFT JOIN ${DbName}.nasabah_alamat na ON na.nasabah_id = ns.nasabah_id
         WHERE ns.nasabah_id = p_nasabah_id)$$

DELIMITER ;

-- One row per verified savings account registered by the date that has a
-- transaction on or before it; saldo_akhir is the 100 family's principal
-- less the 200 family's up to the date. Blocked balance, rates and the
-- names of groups and office are the account's present ones. The balance's
-- grouping takes the reader's account number, so a read of one account
-- sums that account's rows only. The address is get_alamat_tab's, joined
-- (nasabah_alamat holds one row a customer) instead of a call per row.
CREATE OR REPLACE VIEW ${DbName}.view_tab_nominatif AS
SELECT p.tgl AS tgl_laporan, tb.no_rekening, tb.no_alternatif, tb.nasabah_id, tb.type_join, tb.nasabah_id_join,
       IFNULL(ns.nama_nasabah, '') AS nama_nasabah, IFNULL(ns2.nama_nasabah, '') AS nama_nasabah_join,
       IFNULL(LEFT(IF(na.nasabah_id IS NULL,
                      CONCAT(ns.alamat, ' ', ns.desa, ' ', ns.kecamatan, ' ', ns.kodepos),
                      CASE ns.alamat_legal
                        WHEN 'KTP' THEN CONCAT(na.ktp_alamat, ' RT.', na.ktp_rt, ' RW.', na.ktp_rw, ' ', na.ktp_desa, ' ',
                                               na.ktp_kecamatan)
                        WHEN 'SURAT' THEN CONCAT(na.surat_alamat, ' RT.', na.surat_rt, ' RW.', na.surat_rw, ' ', na.surat_desa,
                                                 ' ', na.surat_kecamatan)
                        WHEN 'KANTOR' THEN CONCAT(na.kerja_alamat, ' RT.', na.kerja_rt, ' RW.', na.kerja_rw, ' ', na.kerja_desa,
                                                  ' ', na.kerja_kecamatan)
                        ELSE CONCAT(na.lain_alamat, ' ', na.lain_desa, ' ', na.lain_kecamatan, ' ', na.lain_kode_pos)
                      END), 800), '') AS alamat,
       IFNULL(ns.jenis_kelamin, '') AS jenis_kelamin,
       tb.kode_integrasi, tb.kode_produk, IFNULL(tp.deskripsi_produk, '') AS nama_produk,
       tb.kode_group1, tb.kode_group2, tb.kode_group3,
       IFNULL(g1.deskripsi_group1, '') AS nama_group1, IFNULL(g2.deskripsi_group2, '') AS nama_group2,
       IFNULL(g3.deskripsi_group3, '') AS nama_group3,
       tb.kode_kantor, IFNULL(kk.nama_kantor, '') AS nama_kantor, tb.tgl_register, tb.abp, tb.suku_bunga,
       tb.persen_pph AS pph, IFNULL(tb.saldo_blokir, 0) AS saldo_blokir, s.saldo AS saldo_akhir,
       tb.no_rek_jam_kredit, tb.saldo_jam_kredit, tb.kode_jenis, tb.kode_keterkaitan,
       IFNULL(tb.kode_bi_pemilik, '') AS kode_bi_pemilik
  FROM ${DbName}.tabung tb
  JOIN (SELECT t.no_rekening,
               SUM(IF(t.my_kode_trans = '100', t.pokok, 0)) - SUM(IF(t.my_kode_trans = '200', t.pokok, 0)) AS saldo
          FROM ${DbName}.tabtrans_berlaku t JOIN (SELECT ${DbName}.pv_per_tgl() AS tgl) q ON t.tgl_trans <= q.tgl
         GROUP BY t.no_rekening) s ON s.no_rekening = tb.no_rekening
  JOIN (SELECT ${DbName}.pv_per_tgl() AS tgl) p ON tb.tgl_register <= p.tgl
  LEFT JOIN ${DbName}.nasabah ns ON ns.nasabah_id = tb.nasabah_id
  LEFT JOIN ${DbName}.nasabah_alamat na ON na.nasabah_id = ns.nasabah_id
  LEFT JOIN ${DbName}.nasabah ns2 ON ns2.nasabah_id = tb.nasabah_id_join
  LEFT JOIN ${DbName}.tab_produk tp ON tp.kode_produk = tb.kode_produk
  LEFT JOIN ${DbName}.tab_kode_group1 g1 ON g1.kode_group1 = tb.kode_group1
  LEFT JOIN ${DbName}.tab_kode_group2 g2 ON g2.kode_group2 = tb.kode_group2
  LEFT JOIN ${DbName}.tab_kode_group3 g3 ON g3.kode_group3 = tb.kode_group3
  LEFT JOIN ${DbName}.app_kode_kantor kk ON kk.kode_kantor = tb.kode_kantor
 WHERE tb.verifikasi = 1;


-- One row per verified deposit registered by the date @pv_per_tgl that has
-- a transaction up to the end of the following month (ada_trans 1: one on
-- or before the date, the rows the listing of balances shows). The term
-- shown is the account's own, or, for a deposit whose present term started
-- after the date, the earlier term of its latest roll-over dated no later
-- than one month after the date. saldo_akhir is the principal of family
-- 100 less that of family 200 up to the date; the movement figures are those
-- of the date's month (M = its first day) as the listing's third variant
-- prints them: opening before M, interest paid (300-302, less tax),
-- interest to principal (104), new placements (100-102), payouts (200-202
-- principal, interest less tax, plus the month's interest payments when
-- there is a payout), the month-end interest (500) of M to the date and its
-- accrued part, and the next month's interest not yet accrued.
CREATE OR REPLACE VIEW ${DbName}.view_dep_nominatif AS
SELECT p.tgl AS tgl_laporan, dp.no_rekening, dp.nasabah_id, dp.type_join, dp.nasabah_id_join,
       CONCAT(IFNULL(ns.nama_nasabah, ''), IF(dp.type_join IS NOT NULL, CONCAT(' JOIN ', dp.type_join, ' '), ''),
              IFNULL(ns2.nama_nasabah, '')) AS nama_nasabah,
       IFNULL(ns2.nama_nasabah, '') AS nama_nasabah_join,
       CONCAT(IFNULL(ns.alamat, ''), ' KEC.', IFNULL(ns.kecamatan, ''), ' ', IFNULL(dt.deskripsi_kode_dati, '')) AS alamat,
       IFNULL(ns.jenis_kelamin, '') AS jenis_kelamin, dp.no_alternatif, dp.kode_integrasi, dp.kode_produk,
       IFNULL(pr.deskripsi_produk, '') AS nama_produk,
       dp.kode_group1, dp.kode_group2, dp.kode_group3, dp.kode_group4, dp.kode_group5, dp.kode_group6,
       IFNULL(g1.deskripsi_group1, '') AS nama_group1, IFNULL(g2.deskripsi_group2, '') AS nama_group2,
       IFNULL(g3.deskripsi_group3, '') AS nama_group3, IFNULL(g4.nama_fo, '') AS nama_group4,
       IFNULL(g5.deskripsi_group5, '') AS nama_group5, IFNULL(g6.deskripsi_group6, '') AS nama_group6,
       dp.kode_kantor, IFNULL(kk.nama_kantor, '') AS nama_kantor, dp.tgl_registrasi, dp.abp,
       IF(h.id IS NULL, dp.jkw, h.jkw_lama) AS jkw,
       IF(h.id IS NULL, dp.tgl_jt, h.tgl_jt_lama) AS tgl_jt,
       IF(h.id IS NULL, dp.suku_bunga, h.suku_bunga_lama) AS suku_bunga,
       IF(h.id IS NULL, dp.tgl_mulai, h.tgl_registrasi_lama) AS tgl_mulai,
       dp.persen_pph AS pph, dp.jml_deposito, s.saldo_akhir, dp.no_rek_jam_kredit, dp.saldo_jam_kredit, dp.kode_keterkaitan,
       s.saldo_awal, s.mutasi_bunga, s.aro_bunga, s.pokok_baru,
       IF(s.cair_pokok > 0, s.cair_pokok + s.mutasi_bunga, 0) AS cair_pokok,
       s.saldo_akhir_bunga_bmhd, s.saldo_bunga_yad, s.bunga_bulan_lalu, s.ada_trans
  FROM ${DbName}.deposito dp
  JOIN (SELECT ${DbName}.pv_per_tgl() AS tgl) p ON dp.tgl_registrasi <= p.tgl
  JOIN (SELECT t.no_rekening,
               MAX(t.tgl_trans <= q.tgl) AS ada_trans,
               SUM(IF(t.my_kode_trans = '100' AND t.tgl_trans < q.m, t.pokok_trans, 0))
                 - SUM(IF(t.my_kode_trans = '200' AND t.tgl_trans < q.m, t.pokok_trans, 0)) AS saldo_awal,
               SUM(IF(t.my_kode_trans = '200' AND t.kode_trans IN ('300', '301', '302') AND t.tgl_trans BETWEEN q.m AND q.tgl,
                      t.bunga_trans - t.pajak_trans, 0)) AS mutasi_bunga,
               SUM(IF(t.my_kode_trans = '100' AND t.kode_trans = '104' AND t.tgl_trans BETWEEN q.m AND q.tgl,
                      t.pokok_trans, 0)) AS aro_bunga,
               SUM(IF(t.my_kode_trans = '100' AND t.kode_trans IN ('100', '101', '102') AND t.tgl_trans BETWEEN q.m AND q.tgl,
                      t.pokok_trans, 0)) AS pokok_baru,
               SUM(IF(t.my_kode_trans = '200' AND t.kode_trans IN ('200', '201', '202') AND t.tgl_trans BETWEEN q.m AND q.tgl,
                      t.pokok_trans + t.bunga_trans - t.pajak_trans, 0)) AS cair_pokok,
               SUM(IF(t.my_kode_trans = '100' AND t.tgl_trans <= q.tgl, t.pokok_trans, 0))
                 - SUM(IF(t.my_kode_trans = '200' AND t.tgl_trans <= q.tgl, t.pokok_trans, 0)) AS saldo_akhir,
               SUM(IF(t.my_kode_trans = '100' AND t.kode_trans = '500' AND t.tgl_trans BETWEEN q.m AND q.tgl,
                      t.bunga_trans_bmhd, 0)) AS saldo_akhir_bunga_bmhd,
               SUM(IF(t.my_kode_trans = '100' AND t.kode_trans = '500' AND t.tgl_trans BETWEEN q.n1 AND q.n2,
                      t.bunga_trans - t.bunga_trans_bmhd, 0)) AS saldo_bunga_yad,
               SUM(IF(t.my_kode_trans = '100' AND t.kode_trans = '500' AND t.tgl_trans BETWEEN q.m AND q.tgl,
                      t.bunga_trans, 0)) AS bunga_bulan_lalu
          FROM ${DbName}.deptrans_berlaku t
          JOIN (SELECT d.tgl, d.tgl - INTERVAL (DAYOFMONTH(d.tgl) - 1) DAY AS m,
                       LAST_DAY(d.tgl) + INTERVAL 1 DAY AS n1, LAST_DAY(LAST_DAY(d.tgl) + INTERVAL 1 DAY) AS n2
                  FROM (SELECT ${DbName}.pv_per_tgl() AS tgl) d) q ON t.tgl_trans <= q.n2
         GROUP BY t.no_rekening) s ON s.no_rekening = dp.no_rekening
  LEFT JOIN ${DbName}.dep_history_perpanjangan h
    ON dp.tgl_mulai > p.tgl
   AND h.id = (SELECT h2.id FROM ${DbName}.dep_history_perpanjangan h2
                WHERE h2.no_rekening = dp.no_rekening AND h2.tgl_perpanjangan <= p.tgl + INTERVAL 1 MONTH
                ORDER BY h2.tgl_perpanjangan DESC, h2.id DESC LIMIT 1)
  LEFT JOIN ${DbName}.nasabah ns ON ns.nasabah_id = dp.nasabah_id
  LEFT JOIN ${DbName}.nasabah ns2 ON ns2.nasabah_id = dp.nasabah_id_join
  LEFT JOIN ${DbName}.css_kode_dati dt ON dt.kode_dati = ns.kota_kab
  LEFT JOIN ${DbName}.dep_produk pr ON pr.kode_produk = dp.kode_produk
  LEFT JOIN ${DbName}.dep_kode_group1 g1 ON g1.kode_group1 = dp.kode_group1
  LEFT JOIN ${DbName}.dep_kode_group2 g2 ON g2.kode_group2 = dp.kode_group2
  LEFT JOIN ${DbName}.dep_kode_group3 g3 ON g3.kode_group3 = dp.kode_group3
  LEFT JOIN ${DbName}.dep_kode_group4 g4 ON g4.nik = dp.kode_group4
  LEFT JOIN ${DbName}.dep_kode_group5 g5 ON g5.kode_group5 = dp.kode_group5
  LEFT JOIN ${DbName}.dep_kode_group6 g6 ON g6.kode_group6 = dp.kode_group6
  LEFT JOIN ${DbName}.app_kode_kantor kk ON kk.kode_kantor = dp.kode_kantor
 WHERE dp.verifikasi = '1';

DELIMITER $$

-- The closing of the day's snapshot of the funding listings: the rows of
-- view_tab_nominatif (and of view_dep_nominatif) at the date, for the
-- offices of a branch ("*": every office), in place of any written before
-- for that date and those offices, each with the town (regency) name of its
-- customer. Runs inside the closing's transaction.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_nominatif_isi(IN p_tgl DATE, IN p_cabang VARCHAR(10))
MODIFIES SQL DATA
BEGIN
  SET @pv_per_tgl = p_tgl;
  DELETE FROM ${DbName}.tab_nominatif
   WHERE tgl_laporan = p_tgl
     AND (p_cabang = '*' OR kode_kantor IN (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = p_cabang));
  INSERT INTO ${DbName}.tab_nominatif
    (tgl_laporan, no_rekening, no_alternatif, nasabah_id, type_join, nasabah_id_join, nama_nasabah, nama_nasabah_join,
     alamat, jenis_kelamin, kode_integrasi, kode_produk, nama_produk, kode_group1, kode_group2, kode_group3,
     nama_group1, nama_group2, nama_group3, kode_kantor, nama_kantor, tgl_register, abp, suku_bunga, pph,
     saldo_blokir, saldo_akhir, no_rek_jam_kredit, saldo_jam_kredit, kode_jenis, kode_keterkaitan, kode_bi_pemilik, nama_dati2)
  SELECT v.tgl_laporan, v.no_rekening, v.no_alternatif, v.nasabah_id, v.type_join, v.nasabah_id_join, v.nama_nasabah,
         v.nama_nasabah_join, v.alamat, v.jenis_kelamin, v.kode_integrasi, v.kode_produk, v.nama_produk, v.kode_group1,
         v.kode_group2, v.kode_group3, v.nama_group1, v.nama_group2, v.nama_group3, v.kode_kantor, v.nama_kantor,
         v.tgl_register, v.abp, v.suku_bunga, v.pph, v.saldo_blokir, v.saldo_akhir, v.no_rek_jam_kredit,
         v.saldo_jam_kredit, v.kode_jenis, v.kode_keterkaitan, v.kode_bi_pemilik, IFNULL(dt.deskripsi_kode_dati, '')
    FROM ${DbName}.view_tab_nominatif v
    LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = v.nasabah_id
    LEFT JOIN ${DbName}.css_kode_dati dt ON dt.kode_dati = n.kota_kab
   WHERE p_cabang = '*' OR v.kode_kantor IN (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = p_cabang);
  DELETE FROM ${DbName}.dep_nominatif
   WHERE tgl_laporan = p_tgl
     AND (p_cabang = '*' OR kode_kantor IN (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = p_cabang));
  INSERT INTO ${DbName}.dep_nominatif
    (tgl_laporan, no_rekening, nasabah_id, type_join, nasabah_id_join, nama_nasabah, nama_nasabah_join, alamat,
     jenis_kelamin, no_alternatif, kode_integrasi, kode_produk, nama_produk, kode_group1, kode_group2,
     kode_group3, kode_group4, kode_group5, kode_group6, nama_group1, nama_group2, nama_group3, nama_group4,
     nama_group5, nama_group6, kode_kantor, nama_kantor, tgl_registrasi, abp, jkw, tgl_jt, suku_bunga,
     tgl_mulai, pph, jml_deposito, saldo_akhir, no_rek_jam_kredit, saldo_jam_kredit, kode_keterkaitan,
     saldo_awal, mutasi_bunga, aro_bunga, pokok_baru, cair_pokok, saldo_akhir_bunga_bmhd, saldo_bunga_yad,
     bunga_bulan_lalu, nama_dati2)
  SELECT v.tgl_laporan, v.no_rekening, v.nasabah_id, v.type_join, v.nasabah_id_join, v.nama_nasabah,
         v.nama_nasabah_join, v.alamat, v.jenis_kelamin, v.no_alternatif, v.kode_integrasi, v.kode_produk,
         v.nama_produk, v.kode_group1, v.kode_group2, v.kode_group3, v.kode_group4, v.kode_group5, v.kode_group6,
         v.nama_group1, v.nama_group2, v.nama_group3, v.nama_group4, v.nama_group5, v.nama_group6, v.kode_kantor,
         v.nama_kantor, v.tgl_registrasi, v.abp, v.jkw, v.tgl_jt, v.suku_bunga, v.tgl_mulai, v.pph, v.jml_deposito,
         v.saldo_akhir, v.no_rek_jam_kredit, v.saldo_jam_kredit, v.kode_keterkaitan, v.saldo_awal, v.mutasi_bunga,
         v.aro_bunga, v.pokok_baru, v.cair_pokok, v.saldo_akhir_bunga_bmhd, v.saldo_bunga_yad, v.bunga_bulan_lalu, IFNULL(dt.deskripsi_kode_dati, '')
    FROM ${DbName}.view_dep_nominatif v
    LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = v.nasabah_id
    LEFT JOIN ${DbName}.css_kode_dati dt ON dt.kode_dati = n.kota_kab
   WHERE v.ada_trans = 1
     AND (p_cabang = '*' OR v.kode_kantor IN (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = p_cabang));
END$$

DELIMITER ;
