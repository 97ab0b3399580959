-- What the paid-off loan reports ask of the server: the paid-off loans of a
-- period with their payment and payoff conditions, and a loan's figures of
-- its payoff: the payoff day's payment, and its interest arrears and
-- principal outstanding on the day before. In kretrans disbursements are the
-- 1xx family, billed instalments the 2xx family, payments the 3xx family.

DELIMITER $$

-- What the loan's payments (300) of the payoff day that stand paid of
-- principal and interest: the payoff payment. 0 when it has none that day.
-- A payoff cancelled on the day it is redone leaves its mirror on that day:
-- neither counts.
CREATE OR REPLACE FUNCTION ${DbName}.get_pembayaran_pelunasan(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(pokok + bunga), 0) FROM ${DbName}.kretrans_berlaku
         WHERE no_rekening = p_rek AND my_kode_trans = '300' AND tgl_trans = p_tgl)$$

-- The interest billed and not paid on the day before the payoff date
-- (get_tunggakan_bunga_value of that day, over the rows that stand): what
-- the payoff had to settle. A payoff cancelled and redone a day later
-- leaves nothing paid the day before.
CREATE OR REPLACE FUNCTION ${DbName}.get_tunggakan_bunga_valueB4Lunas(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.get_tunggakan_bunga_value(p_rek, DATE_SUB(p_tgl, INTERVAL 1 DAY))$$

-- The principal outstanding on the day before the payoff date
-- (KreGetSaldoAkhirBerlaku of that day).
CREATE OR REPLACE FUNCTION ${DbName}.KreGetSaldoAkhirB4Lunas(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.KreGetSaldoAkhirBerlaku(p_rek, DATE_SUB(p_tgl, INTERVAL 1 DAY))$$

-- The longest delay of the loan's instalments up to the date, in days: for
-- each instalment due by then, from its due date to the day from which the
-- payments (principal and interest, payments of one day together, in
-- instalment order) cover it for good (a payment cancelled later does not
-- count), or to the date while they do not; 0 when every instalment was
-- paid by its due date. The bills and payments are the rows that stand.
CREATE OR REPLACE FUNCTION ${DbName}.kre_max_due_days(p_rek VARCHAR(25), p_tgl DATE) RETURNS INT
NOT DETERMINISTIC READS SQL DATA
RETURN IFNULL((SELECT MAX(l.hari) FROM (
                 SELECT GREATEST(DATEDIFF(COALESCE(MIN(pp.tgl_trans), p_tgl), d.tgl_trans), 0) AS hari
                   FROM (SELECT j.kretrans_id, j.tgl_trans,
                                SUM(j.pokok + j.bunga) OVER (ORDER BY j.angsuran_ke, j.tgl_trans, j.kretrans_id) AS kum
                           FROM ${DbName}.kretrans_berlaku j
                          WHERE j.no_rekening = p_rek AND j.my_kode_trans LIKE '2%' AND j.angsuran_ke > 0) d
                   LEFT JOIN (SELECT c.tgl_trans, MIN(c.kum) OVER (ORDER BY c.tgl_trans DESC) AS tetap
                                FROM (SELECT p.tgl_trans, SUM(p.pokok + p.bunga) OVER (ORDER BY p.tgl_trans) AS kum
                                        FROM ${DbName}.kretrans_berlaku p
                                       WHERE p.no_rekening = p_rek AND p.my_kode_trans LIKE '3%' AND p.tgl_trans <= p_tgl) c) pp
                     ON pp.tetap >= d.kum
                  WHERE d.tgl_trans <= p_tgl
                  GROUP BY d.kretrans_id, d.tgl_trans) l), 0)$$

-- How the loan was paid, by its longest delay.
CREATE OR REPLACE FUNCTION ${DbName}.kre_kondisi_pembayaran(p_hari INT) RETURNS VARCHAR(200)
DETERMINISTIC NO SQL
RETURN CASE WHEN IFNULL(p_hari, 0) <= 0 THEN 'Lancar, tidak pernah terlambat'
            WHEN p_hari <= 30 THEN 'Pernah terlambat s/d 30 hari'
            WHEN p_hari <= 90 THEN 'Pernah terlambat 31 s/d 90 hari'
            ELSE 'Pernah terlambat lebih dari 90 hari' END$$

-- How the loan was paid off: before, on or after its maturity, and whether
-- the payments of the payoff day were granted a discount. Only payments
-- that stand count, so that the mirror of an earlier payoff, cancelled on
-- the day the payoff is redone, does not take the redone payoff's discount
-- back.
CREATE OR REPLACE FUNCTION ${DbName}.kre_kondisi_pelunasan(p_rek VARCHAR(25), p_lunas DATE, p_jt DATE) RETURNS VARCHAR(200)
NOT DETERMINISTIC READS SQL DATA
RETURN CONCAT(CASE WHEN p_jt IS NULL OR p_lunas = p_jt THEN 'Lunas tepat jatuh tempo'
                   WHEN p_lunas < p_jt THEN 'Pelunasan dipercepat'
                   ELSE 'Lunas setelah jatuh tempo' END,
              IF((SELECT COALESCE(SUM(disc_pokok + disc_bunga + disc_denda + disc_bunga_berjalan + disc_adm_lainnya
                                      + disc_tunggakan_no_rek_old + disc_biaya_pengurusan + disc_biaya_penyimpanan
                                      + disc_adm_lainnya1), 0)
                    FROM ${DbName}.kretrans_berlaku t
                   WHERE t.no_rekening = p_rek AND t.my_kode_trans LIKE '3%' AND t.tgl_trans = p_lunas) > 0,
                 ', dengan diskon', ''))$$

DELIMITER ;

-- The loans paid off (tgl_lunas set, not the empty date) on or before
-- @pv_tgl_akhir (read through pv_tgl_akhir(): a view cannot name a
-- variable), with their customer and the conditions of their payments and
-- payoff. The period's start (@pv_tgl_awal) bounds nothing here: each
-- report puts its own lower bound (the payoff date, or the last principal
-- payment), and a report whose months back are 0 has none. The view merges
-- into the reading statement, so that its conditions choose the loans
-- before anything is worked out for them.
--   max_due_days        kre_max_due_days up to the payoff date
--   kondisi_pembayaran  the wording of that delay
--   kondisi_pelunasan   before, on or after maturity, with or without a
--                       discount on the payoff day
-- The longest delay reads every instalment and payment of the loan, so it
-- is a column of the row, worked out only for the rows the reading
-- statement keeps (the view merges, and a column no one reads is not
-- worked out). Its wording works the delay out again, so a reader that
-- prints both words it from the delay it read (kre_kondisi_pembayaran
-- over max_due_days, as the paid-off customers list does). A grouped
-- table joined on the account left it to the optimizer whether the delay
-- was worked out loan by loan or for every paid-off loan of the bank.
CREATE OR REPLACE VIEW ${DbName}.vzent_kredit_lunas AS
SELECT k.kode_kantor,
       k.nasabah_id,
       k.no_rekening,
       LEFT(n.nama_nasabah, 100) AS nama_nasabah,
       LEFT(n.alamat, 350) AS alamat,
       LEFT(COALESCE(dt.deskripsi_kode_dati, n.kota_kab), 30) AS kota,
       LEFT(CONCAT_WS(' / ', NULLIF(TRIM(n.telpon), ''), NULLIF(TRIM(n.hp), '')), 103) AS telp,
       k.jml_pinjaman AS plafond,
       k.jml_angsuran,
       k.suku_bunga AS suku_bunga_per_tahun,
       k.tgl_realisasi,
       k.tgl_jatuh_tempo,
       k.tgl_lunas,
       ${DbName}.kre_max_due_days(k.no_rekening, k.tgl_lunas) AS max_due_days,
       ${DbName}.kre_kondisi_pembayaran(${DbName}.kre_max_due_days(k.no_rekening, k.tgl_lunas)) AS kondisi_pembayaran,
       ${DbName}.kre_kondisi_pelunasan(k.no_rekening, k.tgl_lunas, k.tgl_jatuh_tempo) AS kondisi_pelunasan,
       k.kode_produk,
       k.type_kredit,
       k.kode_group1,
       k.kode_group2,
       k.kode_group3,
       k.kode_group4,
       k.kode_group5,
       k.kode_group6
  -- The period's end read once, in a one-row table, so that the loans are
  -- found by the key on their pay-off date (compared with the function
  -- itself, every loan of the bank was read).
  FROM (SELECT ${DbName}.pv_tgl_akhir() AS tgl) p
  JOIN ${DbName}.kredit k ON k.tgl_lunas > '1899-12-30' AND k.tgl_lunas <= p.tgl
  LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = k.nasabah_id
  LEFT JOIN ${DbName}.css_kode_dati dt ON dt.kode_dati = n.kota_kab;
