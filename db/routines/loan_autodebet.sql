-- The instalment auto-debit from savings: what each loan owes on a date and
-- what its savings account can give (the screen's list), and the debit
-- itself, run by the server's job runner.

DELIMITER $$

-- Debits what a loan owes on p_tgl from its linked savings account, as a
-- teller's payment from savings (code 310) would: the payment row with its
-- accrued-interest share and that share's reversal, the savings debit, both
-- balances, the journal, and the run's tab_auto_debet row. Everything is
-- read again under the locks of the loan and of the savings account (in
-- that order, the postings' lock order), so a second job or a teller's
-- payment of the same loan waits and then finds the bills paid: no bill is
-- paid twice. A loan on the non-auto-debit list, one that owes nothing, and
-- a savings account that cannot give all that is owed are recorded with
-- nothing debited. One transaction of its own when called outside one.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_autodebet_rekening(p_rek VARCHAR(25), p_tgl DATE, p_ref VARCHAR(50), p_userid VARCHAR(20))
MODIFIES SQL DATA
autodebet: BEGIN
  DECLARE v_own TINYINT DEFAULT 0;
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_tab, v_kantor, v_nasabah, v_kantor_tab VARCHAR(30) DEFAULT '';
  DECLARE v_nama VARCHAR(150) DEFAULT '';
  DECLARE v_verifikasi, v_tutup, v_status_tab, v_angsuran_ke, v_kolek INT DEFAULT 0;
  DECLARE v_cair, v_tagih_pokok, v_tagih_bunga, v_bayar_pokok, v_bayar_bunga, v_pokok, v_bunga, v_total,
          v_saldo, v_tahan, v_bisa, v_yad DECIMAL(20,2) DEFAULT 0;
  DECLARE v_id, v_tab_id, v_rev_id BIGINT;
  DECLARE v_alasan VARCHAR(200);
  DECLARE v_share TINYINT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF v_own = 1 THEN
      ROLLBACK;
    END IF;
    RESIGNAL;
  END;
  IF @@in_transaction = 0 THEN
    START TRANSACTION;
    SET v_own = 1;
  END IF;

  SELECT COUNT(*), MAX(norek_tabungan), MAX(kode_kantor), MAX(nasabah_id), MAX(verifikasi),
         MAX(IF(tgl_lunas IS NOT NULL OR debius <> 0 OR ayda <> 0 OR hapus_tagih <> 0, 1, 0))
    INTO v_found, v_tab, v_kantor, v_nasabah, v_verifikasi, v_tutup
    FROM ${DbName}.kredit WHERE no_rekening = p_rek FOR UPDATE;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('No Rekening ', p_rek, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT COUNT(*), IFNULL(MAX(status), 0), IFNULL(MAX(kode_kantor), ''),
         IFNULL(MAX(IFNULL(saldo_blokir, 0) + minimum + saldo_jam_kredit), 0)
    INTO v_found, v_status_tab, v_kantor_tab, v_tahan
    FROM ${DbName}.tabung WHERE no_rekening = v_tab FOR UPDATE;
  SELECT IFNULL(MAX(nama_nasabah), '') INTO v_nama FROM ${DbName}.nasabah WHERE nasabah_id = v_nasabah;

  -- What is owed, from the rows as they stand under the loan's lock:
  -- bills up to the date less every payment.
  SELECT COALESCE(SUM(IF(my_kode_trans LIKE '1%', pokok, 0)), 0),
         COALESCE(SUM(IF(my_kode_trans LIKE '2%' AND angsuran_ke > 0 AND tgl_trans <= p_tgl, pokok, 0)), 0),
         COALESCE(SUM(IF(my_kode_trans LIKE '2%' AND angsuran_ke > 0 AND tgl_trans <= p_tgl, bunga, 0)), 0),
         COALESCE(SUM(IF(my_kode_trans LIKE '3%', pokok, 0)), 0),
         COALESCE(SUM(IF(my_kode_trans LIKE '3%', bunga, 0)), 0)
    INTO v_cair, v_tagih_pokok, v_tagih_bunga, v_bayar_pokok, v_bayar_bunga
    FROM ${DbName}.kretrans WHERE no_rekening = p_rek;
  SET v_pokok = LEAST(GREATEST(v_tagih_pokok - v_bayar_pokok, 0), GREATEST(v_cair - v_bayar_pokok, 0));
  SET v_bunga = GREATEST(v_tagih_bunga - v_bayar_bunga, 0);
  SET v_total = v_pokok + v_bunga;
  SELECT COALESCE(SUM(CASE my_kode_trans WHEN '100' THEN pokok WHEN '200' THEN -pokok ELSE 0 END), 0) INTO v_saldo
    FROM ${DbName}.tabtrans WHERE no_rekening = v_tab AND tgl_trans <= p_tgl;
  SET v_bisa = v_saldo - v_tahan;

  SET v_alasan = CASE
    WHEN EXISTS (SELECT 1 FROM ${DbName}.tab_non_auto_debet WHERE no_rekening_kredit = p_rek) THEN 'Terdaftar di Non AutoDebet'
    WHEN v_verifikasi <> 1 OR v_tutup = 1 THEN 'Rekening kredit tidak aktif'
    WHEN v_found = 0 OR v_status_tab <> 1 THEN 'Rekening tabungan tidak aktif'
    WHEN v_total <= 0 THEN 'Tidak ada tagihan'
    WHEN v_bisa < v_total THEN 'Saldo tabungan tidak cukup'
    ELSE NULL END;
  IF v_alasan IS NOT NULL THEN
    INSERT INTO ${DbName}.tab_auto_debet (tgl_trans, no_rekening, nasabah_id, norek_tabungan, kode_kantor, tagihan_pokok,
                                          tagihan_bunga, jml_debet, total_yang_bisa_ditarik, referensi, userid, keterangan, created)
    VALUES (p_tgl, p_rek, v_nasabah, v_tab, v_kantor, v_pokok, v_bunga, 0, v_bisa, p_ref, p_userid, v_alasan, NOW());
    IF v_own = 1 THEN
      COMMIT;
    END IF;
    LEAVE autodebet;
  END IF;

  SET v_id = NEXTVAL(${DbName}.seq_next_id);
  SET v_tab_id = NEXTVAL(${DbName}.seq_next_id);
  SET v_rev_id = NEXTVAL(${DbName}.seq_next_id);
  SET v_angsuran_ke = ${DbName}.kre_angsuran_berikut(p_rek, v_bayar_pokok + v_bayar_bunga);
  SET v_kolek = IFNULL(${DbName}.get_kolek_bi(p_rek, p_tgl), 1);
  -- The accrued interest the payment settles, as the teller's payment
  -- takes it (both settings "YA"), reversed in the same step.
  SET v_share = IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = 'KRE_TRANSAKSI_ACCRUAL'), 'YA') = 'YA'
            AND IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = 'KRE_ACCRUAL_PER_REKENING'), 'TIDAK') = 'YA';
  SET v_yad = IF(v_share, ${DbName}.kre_bunga_yad_angsuran(p_rek, p_tgl, v_id, v_bunga), 0);

  INSERT INTO ${DbName}.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, pelunasan, angsuran_ke, pokok,
                                  bunga, bunga_yad, keterangan, verifikasi, userid, kode_trans, no_rekening_tabungan, tob,
                                  accrual, kolek, flag, kode_kantor, posted_to_gl, tgl_transfer, jam)
  VALUES (v_id, p_tgl, p_rek, '300', p_ref, IF(v_cair - v_bayar_pokok - v_pokok = 0, 'Y', 'T'), v_angsuran_ke, v_pokok,
          v_bunga, v_yad, CONCAT('Auto Debet Angsuran Kredit No Rek: ', p_rek), 1, p_userid, '310', v_tab, 'O',
          IF(v_share, 'Y', 'T'), v_kolek, 0, v_kantor, 1, p_tgl, CURRENT_TIME());
  IF v_yad > 0 THEN
    INSERT INTO ${DbName}.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, angsuran_ke, bunga, keterangan,
                                    verifikasi, userid, kode_trans, tob, accrual, kolek, flag, kode_kantor, posted_to_gl,
                                    modul_id_source, trans_id_source, jam)
    VALUES (v_rev_id, p_tgl, p_rek, '500', p_ref, v_angsuran_ke, v_yad,
            CONCAT('Pengembalian Accrual No Rek : ', p_rek, ' a.n:', v_nama), 1, p_userid, '', 'O', 'Y', v_kolek, 0, v_kantor, 1,
            'KRE', v_id, CURRENT_TIME());
  END IF;
  INSERT INTO ${DbName}.tabtrans (tabtrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, pokok, kuitansi, tob, verifikasi,
                                  userid, keterangan, kode_kantor, jam, modul_id_source, trans_id_source)
  VALUES (v_tab_id, p_tgl, v_tab, '200', '211', v_total, p_ref, 'O', 1, p_userid,
          CONCAT('Angsuran Kredit No Rek: ', p_rek), v_kantor_tab, CURRENT_TIME(), 'KRE', v_id);
  IF v_cair - v_bayar_pokok - v_pokok = 0 THEN
    UPDATE ${DbName}.kredit SET tgl_lunas = p_tgl WHERE no_rekening = p_rek;
  END IF;
  CALL ${DbName}.sp_KreSetSaldoAkhir(p_rek);
  CALL ${DbName}.sp_TabSetSaldoAkhir(v_tab);
  CALL ${DbName}.sp_posting_jurnal_aka_kre('KRE', v_id);
  INSERT INTO ${DbName}.tab_auto_debet (tgl_trans, no_rekening, nasabah_id, norek_tabungan, kode_kantor, tagihan_pokok,
                                        tagihan_bunga, jml_debet, total_yang_bisa_ditarik, kretrans_id, referensi, userid,
                                        keterangan, created)
  VALUES (p_tgl, p_rek, v_nasabah, v_tab, v_kantor, v_pokok, v_bunga, v_total, v_bisa, v_id, p_ref, p_userid, 'Auto Debet', NOW());
  IF v_own = 1 THEN
    COMMIT;
  END IF;
END$$

DELIMITER ;

-- Each loan with a linked savings account as at @pv_per_tgl (through
-- pv_per_tgl()): what its bills up to the date still ask (principal capped
-- at what is outstanding), what the savings account can give (its balance
-- less the blocked, minimum and pledged amounts), and status 1 for a
-- verified loan still running whose savings account is active.
CREATE OR REPLACE VIEW ${DbName}.view_transaksi_autodebet_angsuran AS
SELECT d.*, d.total_yang_bisa_ditarik - d.jml_debet AS saldo_akhir_virtual
FROM (SELECT k.no_rekening, k.norek_tabungan, IFNULL(n.nama_nasabah, '') AS nama_nasabah,
             s.cair - s.bayar_pokok AS os_pokok,
             LEAST(GREATEST(s.tagih_pokok - s.bayar_pokok, 0), GREATEST(s.cair - s.bayar_pokok, 0))
               + GREATEST(s.tagih_bunga - s.bayar_bunga, 0) AS tagihan_angsuran,
             s.angsuran AS tagihan_per_bulan,
             LEAST(GREATEST(s.tagih_pokok - s.bayar_pokok, 0), GREATEST(s.cair - s.bayar_pokok, 0))
               + GREATEST(s.tagih_bunga - s.bayar_bunga, 0) AS jml_debet,
             LEAST(GREATEST(s.tagih_pokok - s.bayar_pokok, 0), GREATEST(s.cair - s.bayar_pokok, 0)) AS tagihan_pokok,
             GREATEST(s.tagih_bunga - s.bayar_bunga, 0) AS tagihan_bunga,
             t.saldo_akhir,
             t.saldo_akhir - IFNULL(t.saldo_blokir, 0) - t.minimum - t.saldo_jam_kredit AS total_yang_bisa_ditarik,
             IFNULL(t.saldo_blokir, 0) AS saldo_blokir, k.tgl_realisasi, k.tgl_jatuh_tempo, t.minimum, t.adm_per_bln,
             t.saldo_jam_kredit, IFNULL(t.saldo_blokir, 0) + t.saldo_jam_kredit AS total_blokir,
             IF(k.verifikasi = 1 AND k.tgl_lunas IS NULL AND k.debius = 0 AND k.ayda = 0 AND k.hapus_tagih = 0
                AND t.status = 1, 1, 0) AS status,
             k.kode_kantor, k.norek_tawab, t.no_rekening AS tab_no_rekening
        FROM ${DbName}.kredit k
        JOIN ${DbName}.tabung t ON t.no_rekening = k.norek_tabungan
        LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = k.nasabah_id
        JOIN (SELECT kt.no_rekening,
                     COALESCE(SUM(IF(kt.my_kode_trans LIKE '1%', kt.pokok, 0)), 0) AS cair,
                     COALESCE(SUM(IF(kt.my_kode_trans LIKE '2%' AND kt.angsuran_ke > 0, kt.pokok, 0)), 0) AS tagih_pokok,
                     COALESCE(SUM(IF(kt.my_kode_trans LIKE '2%' AND kt.angsuran_ke > 0, kt.bunga, 0)), 0) AS tagih_bunga,
                     COALESCE(SUM(IF(kt.my_kode_trans LIKE '3%', kt.pokok, 0)), 0) AS bayar_pokok,
                     COALESCE(SUM(IF(kt.my_kode_trans LIKE '3%', kt.bunga, 0)), 0) AS bayar_bunga,
                     -- The monthly instalment: the latest bill's principal and interest.
                     CAST(SUBSTRING(MAX(IF(kt.my_kode_trans LIKE '2%' AND kt.angsuran_ke > 0,
                                           CONCAT(LPAD(kt.angsuran_ke, 10, '0'), kt.pokok + kt.bunga), NULL)), 11)
                          AS DECIMAL(20,2)) AS angsuran
                FROM (SELECT ${DbName}.pv_per_tgl() AS tgl) p
                JOIN ${DbName}.kretrans kt ON kt.tgl_trans <= p.tgl
               GROUP BY kt.no_rekening) s ON s.no_rekening = k.no_rekening) d;

DELIMITER $$

-- The interest of an overdraft loan from its disbursement to p_tgl, one
-- row per movement of its principal or interest (draws 1xx, billed interest
-- 2xx, payments 3xx, in date and id order) and one last row up to p_tgl:
-- each row's period runs from the movement before it to it, on the
-- principal outstanding over that period; interest = principal x yearly
-- rate / 100 x actual days / 365, to the cent, halves to even. The
-- account's earlier rows are replaced; a failure leaves them as they were.
CREATE OR REPLACE PROCEDURE ${DbName}.hitung_bunga_prk(p_rek VARCHAR(25), p_tgl DATE)
MODIFIES SQL DATA
BEGIN
  DECLARE v_own TINYINT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF v_own = 1 THEN
      ROLLBACK;
    END IF;
    RESIGNAL;
  END;
  IF @@in_transaction = 0 THEN
    START TRANSACTION;
    SET v_own = 1;
  END IF;
  DELETE FROM ${DbName}.kretrans_bunga_prk WHERE no_rekening = p_rek;
  INSERT INTO ${DbName}.kretrans_bunga_prk (no_rekening, nama_nasabah, jml_pinjaman, tgl_jt, tgl_trans, pokok, bayar_pokok,
                                            bayar_bunga, tagih_bunga, os_pokok, kretrans_id, my_kode_trans,
                                            suku_bunga_per_tahun, adm_lainnya, hari_bunga, perhitungan, bunganya)
  SELECT p.no_rekening, p.nama_nasabah, p.jml_pinjaman, p.tgl_jt, p.tgl_trans, p.pokok, p.bayar_pokok, p.bayar_bunga,
         p.tagih_bunga, p.os_pokok, p.kretrans_id, p.my_kode_trans, p.suku_bunga, p.adm_lainnya, p.hari,
         CONCAT(FORMAT(p.os_pokok, 2), ' x ', p.suku_bunga + 0, '% x ', p.hari, '/365'),
         ${DbName}.round_half_even(p.os_pokok * p.suku_bunga * p.hari / 365) / 100
    FROM (SELECT m.no_rekening, m.nama_nasabah, m.jml_pinjaman, m.suku_bunga, m.kretrans_id, m.my_kode_trans, m.tgl_trans, m.akhir,
                 m.pokok, m.bayar_pokok, m.bayar_bunga, m.tagih_bunga, m.adm_lainnya,
                 COALESCE(LAG(m.tgl_trans) OVER (ORDER BY m.tgl_trans, m.akhir, m.kretrans_id), m.tgl_trans) AS tgl_jt,
                 DATEDIFF(m.tgl_trans, COALESCE(LAG(m.tgl_trans) OVER (ORDER BY m.tgl_trans, m.akhir, m.kretrans_id), m.tgl_trans)) AS hari,
                 COALESCE(SUM(m.pokok - m.bayar_pokok) OVER (ORDER BY m.tgl_trans, m.akhir, m.kretrans_id
                                                               ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS os_pokok
            FROM (SELECT k.no_rekening, IFNULL(n.nama_nasabah, '') AS nama_nasabah, k.jml_pinjaman, k.suku_bunga,
                         t.kretrans_id, CAST(t.my_kode_trans AS UNSIGNED) AS my_kode_trans, t.tgl_trans,
                         IF(t.my_kode_trans LIKE '1%', t.pokok, 0) AS pokok, IF(t.my_kode_trans LIKE '3%', t.pokok, 0) AS bayar_pokok,
                         IF(t.my_kode_trans LIKE '3%', t.bunga, 0) AS bayar_bunga, IF(t.my_kode_trans LIKE '2%', t.bunga, 0) AS tagih_bunga,
                         IF(t.my_kode_trans LIKE '3%', t.adm_lainnya, 0) AS adm_lainnya, 0 AS akhir
                    FROM ${DbName}.kredit k
                    JOIN ${DbName}.kretrans t ON t.no_rekening = k.no_rekening
                    LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = k.nasabah_id
                   WHERE k.no_rekening = p_rek AND t.tgl_trans <= p_tgl
                     AND (t.my_kode_trans LIKE '1%' OR t.my_kode_trans LIKE '2%' OR t.my_kode_trans LIKE '3%')
                  UNION ALL
                  -- The last period, up to the chosen date.
                  SELECT k.no_rekening, IFNULL(n.nama_nasabah, ''), k.jml_pinjaman, k.suku_bunga, 0, 0, p_tgl, 0, 0, 0, 0, 0, 1
                    FROM ${DbName}.kredit k
                    LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = k.nasabah_id
                   WHERE k.no_rekening = p_rek
                     AND EXISTS (SELECT 1 FROM ${DbName}.kretrans d WHERE d.no_rekening = p_rek AND d.my_kode_trans LIKE '1%'
                                    AND d.tgl_trans <= p_tgl)) m) p
   ORDER BY p.tgl_trans, p.akhir, p.kretrans_id;
  IF v_own = 1 THEN
    COMMIT;
  END IF;
END$$

DELIMITER ;

DELIMITER $$

-- The guard of an overdraft bill's capitalisation, the first statement of
-- its save: the loan's row stays locked until the commit, so two operators
-- capitalising one loan run one after the other, and the second one finds
-- the first one's disbursement of the day and is refused (a loan's bills
-- become principal once a day).
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciBungaPRK(p_rek VARCHAR(25), p_tgl DATE)
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_alasan VARCHAR(200);
  SELECT COUNT(*) INTO v_found FROM ${DbName}.kredit WHERE no_rekening = p_rek AND type_kredit IN ('500', '510') FOR UPDATE;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('No Rekening ', p_rek, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF EXISTS (SELECT 1 FROM ${DbName}.kretrans WHERE no_rekening = p_rek AND my_kode_trans = '100' AND angsuran_ke = 0
                AND tgl_trans = p_tgl) THEN
    SET v_alasan = CONCAT('No Rekening ', p_rek, ' sudah diproses bunga ke pokok hari ini...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
END$$

DELIMITER ;
