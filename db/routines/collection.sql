-- The server side of the collection monitors: the month's arrears snapshot
-- and the recompute of one loan's row. Both run one body (sp_bucket_nol_isi)
-- so that a recomputed row is exactly what the month's run would write.

DELIMITER $$

-- The portfolio and arrears rows of the report date `p_tgl` for one loan
-- (`p_rek`) or, with p_rek NULL, for every loan disbursed by that date that
-- still owes principal or is written off or foreclosed. The snapshot month
-- is the month of p_tgl. The regulator's class follows the days past due,
-- the bank's internal class the instalments past due (kolek_dari_frekuensi).
-- Every figure is read from the loan transactions that stand: a month
-- taken again (or a loan's row recomputed) after a payment of the month was
-- cancelled shows the loan as it stood without that payment.
CREATE OR REPLACE PROCEDURE ${DbReport}.sp_bucket_nol_isi(p_tgl DATE, p_rek VARCHAR(25))
MODIFIES SQL DATA
BEGIN
  -- A row already there is refreshed, not replaced: it also carries the
  -- loan's individual allowance and provision, which the impairment
  -- assessment stores and a retaken month must not wipe.
  INSERT INTO ${DbName}.kre_nominatif (tgl_laporan, no_rekening, kode_kantor, nasabah_id, kode_produk, kode_group4,
         kode_group7, baki_debet, JML_PINJAMAN, TGL_REALISASI, TGL_JATUH_TEMPO, debius, ayda, alamat, kota)
  SELECT p_tgl, k.no_rekening, k.kode_kantor, k.nasabah_id, k.kode_produk, k.kode_group4, k.kode_group7,
         ${DbName}.KreGetSaldoAkhirBerlaku(k.no_rekening, p_tgl), k.jml_pinjaman, k.tgl_realisasi, k.tgl_jatuh_tempo,
         ${DbName}.KreGetSaldoDebiusBerlaku(k.no_rekening, p_tgl), ${DbName}.KreGetSaldoAydaBerlaku(k.no_rekening, p_tgl, 'P'),
         IFNULL(LEFT(n.alamat, 308), ''), IFNULL(dt.deskripsi_kode_dati, '')
    FROM ${DbName}.kredit k
    LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = k.nasabah_id
    LEFT JOIN ${DbName}.css_kode_dati dt ON dt.kode_dati = n.kota_kab
   WHERE (p_rek IS NULL OR k.no_rekening = p_rek) AND k.verifikasi = 1 AND k.tgl_realisasi <= p_tgl
  ON DUPLICATE KEY UPDATE kode_kantor = VALUES(kode_kantor), nasabah_id = VALUES(nasabah_id), alamat = VALUES(alamat), kota = VALUES(kota),
         kode_produk = VALUES(kode_produk), kode_group4 = VALUES(kode_group4), kode_group7 = VALUES(kode_group7),
         baki_debet = VALUES(baki_debet), JML_PINJAMAN = VALUES(JML_PINJAMAN), TGL_REALISASI = VALUES(TGL_REALISASI),
         TGL_JATUH_TEMPO = VALUES(TGL_JATUH_TEMPO), debius = VALUES(debius), ayda = VALUES(ayda);
  DELETE FROM ${DbName}.kre_nominatif
   WHERE tgl_laporan = p_tgl AND (p_rek IS NULL OR no_rekening = p_rek)
     AND baki_debet = 0 AND debius = 0 AND ayda = 0;
  DELETE FROM ${DbReport}.bucket_nol
   WHERE bulan = MONTH(p_tgl) AND tahun = YEAR(p_tgl) AND (p_rek IS NULL OR no_rekening = p_rek);
  INSERT INTO ${DbReport}.bucket_nol (no_rekening, bulan, tahun, kode_kantor, nasabah_id, kode_group2, kode_group3,
         kode_group6, baki_debet, tunggakan_hari, ft_pokok, ft_bunga, kolek_bi, kolek_internal, tgl_realisasi, rekomendasi_ca,
         last_update)
  SELECT s.no_rekening, MONTH(p_tgl), YEAR(p_tgl), s.kode_kantor, s.nasabah_id, s.kode_group2, s.kode_group3, s.kode_group6,
         s.baki_debet, s.hari, s.ft_pokok, s.ft_bunga, s.kolek,
         ${DbName}.kolek_dari_frekuensi(GREATEST(s.ft_pokok, s.ft_bunga)), s.tgl_realisasi, s.rekomendasi_ca, NOW()
    FROM (SELECT n.no_rekening, LEFT(n.kode_kantor, 4) AS kode_kantor, n.nasabah_id, LEFT(k.kode_group2, 5) AS kode_group2,
                 LEFT(k.kode_group3, 5) AS kode_group3, LEFT(k.kode_group6, 5) AS kode_group6, n.baki_debet,
                 LEAST(${DbName}.get_tunggakan_hari(n.no_rekening, p_tgl), 32767) AS hari,
                 ${DbName}.get_ft_tunggakan(n.no_rekening, p_tgl, 'P') AS ft_pokok,
                 ${DbName}.get_ft_tunggakan(n.no_rekening, p_tgl, 'B') AS ft_bunga,
                 ${DbName}.get_kolek_bi(n.no_rekening, p_tgl) AS kolek, k.tgl_realisasi, k.rekomendasi_ca
            FROM ${DbName}.kre_nominatif n JOIN ${DbName}.kredit k ON k.no_rekening = n.no_rekening
           WHERE n.tgl_laporan = p_tgl AND (p_rek IS NULL OR n.no_rekening = p_rek)) s;
  -- The snapshot row carries the loan's collector, days past due and class
  -- of the date too (the collective assignment list shows them).
  UPDATE ${DbName}.kre_nominatif n
    JOIN ${DbReport}.bucket_nol b ON b.no_rekening = n.no_rekening AND b.bulan = MONTH(p_tgl) AND b.tahun = YEAR(p_tgl)
     SET n.kode_group3 = b.kode_group3, n.ft_hari = b.tunggakan_hari, n.kolek_bi = LEFT(IFNULL(b.kolek_bi, 1), 1)
   WHERE n.tgl_laporan = p_tgl AND (p_rek IS NULL OR n.no_rekening = p_rek);
END$$

-- A whole month: the report date is the month's last day. Runs outside the
-- program (a scheduled job of the server; tests call it).
CREATE OR REPLACE PROCEDURE ${DbReport}.sp_bucket_nol_bulan(p_tahun INT, p_bulan INT)
MODIFIES SQL DATA
BEGIN
  IF p_bulan NOT BETWEEN 1 AND 12 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Bulan harus 1 sampai 12';
  END IF;
  CALL ${DbReport}.sp_bucket_nol_isi(LAST_DAY(MAKEDATE(p_tahun, 1) + INTERVAL (p_bulan - 1) MONTH), NULL);
END$$

-- The NPL chart's figures of a month from that month's arrears snapshot:
-- per office and regulator class the outstanding of the loans on the books
-- at the month's report date (written-off and foreclosed loans left out, as
-- in the monitors' NPL ratio). A retaken month replaces its rows. Runs
-- outside the program after the month's snapshot (tests call it).
CREATE OR REPLACE PROCEDURE ${DbName}.sp_status_npl_bulan(p_tahun INT, p_bulan INT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_tgl DATE;
  IF p_bulan NOT BETWEEN 1 AND 12 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Bulan harus 1 sampai 12';
  END IF;
  SET v_tgl = LAST_DAY(MAKEDATE(p_tahun, 1) + INTERVAL (p_bulan - 1) MONTH);
  DELETE FROM ${DbName}.status_npl WHERE tahun = p_tahun AND bulan = p_bulan;
  INSERT INTO ${DbName}.status_npl (kode_kantor, tahun, bulan, kolek_bi, baki_debet, last_update)
  SELECT bz.kode_kantor, p_tahun, p_bulan, bz.kolek_bi, SUM(bz.baki_debet), NOW()
    FROM ${DbReport}.bucket_nol bz
    JOIN ${DbName}.kre_nominatif kn ON kn.no_rekening = bz.no_rekening AND kn.tgl_laporan = v_tgl
   WHERE bz.tahun = p_tahun AND bz.bulan = p_bulan AND bz.kolek_bi IS NOT NULL AND kn.debius = 0 AND kn.ayda = 0
   GROUP BY bz.kode_kantor, bz.kolek_bi;
END$$

-- One loan's row of the month of `p_tgl` recomputed for that date (the
-- monitors pass the month's last day). A loan that is not on the books is
-- refused, so that the caller can say so instead of showing the old row.
CREATE OR REPLACE PROCEDURE ${DbReport}.sp_update_bucket_zero_rekening(p_rek VARCHAR(25), p_tgl DATE)
MODIFIES SQL DATA
BEGIN
  DECLARE v_alasan VARCHAR(255);
  IF NOT EXISTS (SELECT 1 FROM ${DbName}.kredit WHERE no_rekening = p_rek) THEN
    SET v_alasan = CONCAT('No Rekening ', p_rek, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  CALL ${DbReport}.sp_bucket_nol_isi(p_tgl, p_rek);
END$$

-- The first day of the month of a date.
CREATE OR REPLACE FUNCTION ${DbName}.get_som(p_tgl DATE) RETURNS DATE
DETERMINISTIC NO SQL
RETURN DATE_SUB(p_tgl, INTERVAL DAYOFMONTH(p_tgl) - 1 DAY)$$

-- What the loan's next instalment on the date asks, principal and interest:
-- the bill of the instalment get_next_angsuran names; 0 past the last bill.
-- The number is found once, so that the bill is read by the loan's key on
-- account, code and number (in the condition the number was worked out
-- again for every bill of the loan).
CREATE OR REPLACE FUNCTION ${DbName}.get_next_angsuran_value(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_ke INT DEFAULT ${DbName}.get_next_angsuran(p_rek, p_tgl);
  RETURN IFNULL((SELECT SUM(kt.pokok + kt.bunga) FROM ${DbName}.kretrans kt
                  WHERE kt.no_rekening = p_rek AND kt.my_kode_trans = '200' AND kt.angsuran_ke = v_ke), 0);
END$$

-- The loan application a loan came from; empty when it came from none.
CREATE OR REPLACE FUNCTION ${DbName}.get_app_id(p_rek VARCHAR(25)) RETURNS VARCHAR(50)
NOT DETERMINISTIC READS SQL DATA
RETURN IFNULL((SELECT application_id FROM ${DbName}.kredit WHERE no_rekening = p_rek), '')$$

DELIMITER ;
