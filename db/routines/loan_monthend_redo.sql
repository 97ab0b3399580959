-- The one-loan re-runs of a closed month that a back-dated instalment
-- queues (the instalment correction): each redoes that loan's rows of one
-- month-end run for the month of p_tgl as the branch's run wrote them,
-- replacing the loan's rows and their journals, so that a second run of the
-- same job leaves the same rows. A month whose run has not been done for the
-- loan's branch is left to that run.

DELIMITER $$

-- a / b to whole units, halves to the even neighbour (the rounding of the
-- month-end rules in the program).
CREATE OR REPLACE FUNCTION ${DbName}.fn_bagi_genap(p_a DECIMAL(38,0), p_b DECIMAL(38,0)) RETURNS DECIMAL(38,0)
DETERMINISTIC NO SQL
BEGIN
  DECLARE v_q, v_r DECIMAL(38,0);
  DECLARE v_neg TINYINT DEFAULT (p_a < 0) <> (p_b < 0);
  SET p_a = ABS(p_a);
  SET p_b = ABS(p_b);
  SET v_q = p_a DIV p_b;
  SET v_r = p_a - v_q * p_b;
  IF 2 * v_r > p_b OR (2 * v_r = p_b AND MOD(v_q, 2) = 1) THEN
    SET v_q = v_q + 1;
  END IF;
  RETURN IF(v_neg, -v_q, v_q);
END$$

-- The class at a month end as the branch's run reckons it: days past due
-- of the oldest bill the payments up to then do not cover, over the rows
-- as booked (a payment cancelled since still counts, as it did when the run
-- wrote the month and its journals). get_kolek_bi reads the rows that
-- stand, for the reports; a re-run with it would write the month otherwise.
CREATE OR REPLACE FUNCTION ${DbName}.kre_kolek_dibukukan(p_rek VARCHAR(25), p_tgl DATE) RETURNS INT
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.kolek_dari_hari(COALESCE(DATEDIFF(p_tgl, (
  SELECT d.tgl_trans FROM (
           SELECT j.tgl_trans, j.angsuran_ke, SUM(j.pokok + j.bunga) OVER (ORDER BY j.angsuran_ke) AS kumulatif
             FROM ${DbName}.kretrans j
            WHERE j.no_rekening = p_rek AND j.my_kode_trans LIKE '2%' AND j.angsuran_ke > 0) d
   WHERE d.tgl_trans <= p_tgl
     AND d.kumulatif > (SELECT COALESCE(SUM(p.pokok + p.bunga), 0) FROM ${DbName}.kretrans p
                         WHERE p.no_rekening = p_rek AND p.my_kode_trans LIKE '3%' AND p.tgl_trans <= p_tgl)
   ORDER BY d.angsuran_ke, d.tgl_trans LIMIT 1)), 0))$$

-- The loan of a re-run found and locked: its branch, refused when the bank
-- has no such loan; then the branch's lock of its month-end runs, then the
-- loan's row.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_kunci_kredit_bulanan(p_rek VARCHAR(25), OUT p_cabang VARCHAR(30))
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  SELECT COUNT(*), MAX(a.kode_cabang) INTO v_found, p_cabang
    FROM ${DbName}.kredit k JOIN ${DbName}.app_kode_kantor a ON a.kode_kantor = k.kode_kantor
   WHERE k.no_rekening = p_rek;
  IF v_found = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Rekening kredit tidak ada';
  END IF;
  SELECT COUNT(*) INTO v_found FROM ${DbName}.app_kode_kantor WHERE kode_kantor = p_cabang FOR UPDATE;
  SELECT COUNT(*) INTO v_found FROM ${DbName}.kredit WHERE no_rekening = p_rek FOR UPDATE;
END$$

-- The two journal lines of an amount on a master: p_debet debited and
-- p_kredit credited; a negative amount is booked on the opposite sides with
-- its absolute value.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_jurnal_dua_sisi(p_master BIGINT, p_debet VARCHAR(50), p_kredit VARCHAR(50),
                                                         p_jumlah DECIMAL(24,4), p_kantor VARCHAR(30))
MODIFIES SQL DATA
BEGIN
  INSERT INTO ${DbName}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, kode_kantor_detail)
  VALUES (NEXTVAL(${DbName}.seq_next_id), p_master, IF(p_jumlah > 0, p_debet, p_kredit), ABS(p_jumlah), 0, p_kantor),
         (NEXTVAL(${DbName}.seq_next_id), p_master, IF(p_jumlah > 0, p_kredit, p_debet), 0, ABS(p_jumlah), p_kantor);
END$$

-- The accrual settings as the month's runs read them: the default only
-- when the setting is absent, and the words compared as written (BINARY:
-- the column's collation would take "tidak" for "TIDAK", which the runs do
-- not). fn_kre_accrual_jurnal: 'N' no journal, 'R' one per loan, 'G' one
-- per product group; fn_kre_accrual_tanda: the rows' accrual flag;
-- fn_kre_angsuran_otomatis: the rows verified at once.
CREATE OR REPLACE FUNCTION ${DbName}.fn_kre_setelan(p_id VARCHAR(60), p_bawaan VARCHAR(50)) RETURNS VARCHAR(255) CHARSET utf8mb4
READS SQL DATA
RETURN COALESCE((SELECT IFNULL(`value`, '') FROM ${DbName}.parameter WHERE id = p_id), p_bawaan)$$

CREATE OR REPLACE FUNCTION ${DbName}.fn_kre_accrual_tanda() RETURNS CHAR(1)
READS SQL DATA
RETURN IF(BINARY TRIM(${DbName}.fn_kre_setelan('KRE_TRANSAKSI_ACCRUAL', 'YA')) = 'YA', 'Y', '')$$

CREATE OR REPLACE FUNCTION ${DbName}.fn_kre_accrual_jurnal() RETURNS CHAR(1)
READS SQL DATA
RETURN IF(${DbName}.fn_kre_accrual_tanda() <> 'Y', 'N',
          CASE BINARY TRIM(${DbName}.fn_kre_setelan('KRE_ACCRUAL_PER_REKENING', 'TIDAK'))
            WHEN 'YA' THEN 'R' WHEN 'TIDAK' THEN 'G' ELSE 'N' END)$$

CREATE OR REPLACE FUNCTION ${DbName}.fn_kre_angsuran_otomatis() RETURNS TINYINT
READS SQL DATA
RETURN BINARY ${DbName}.fn_kre_setelan('KRE_VERIFIKASI_TRANSAKSI_ANGSURAN', 'OTOMATIS') = 'OTOMATIS'$$

-- The month's reversal (500) of one loan's accrued interest, as the
-- branch's "Hitung Saldo" and "Proses Pengembalian" of that month computed
-- and posted it (loan/AccrualRun.cpp): the reversal's date, voucher and
-- user those of the loan's own reversal row of the month, else of the
-- branch's first; without either the month's reversal has not been run.
-- The amount is the loan's accruals (400) less its reversals (500), every
-- module's rows dated up to the month's end, as the run counts them from
-- its business date (a reversal run early in the month still counts an
-- instalment back-dated after it, which settles accrued interest itself),
-- never the month's own accrual run (it comes after the reversal, whatever
-- its date) nor the loan's reversal being redone. Booked when the
-- two together are above 0 and the balance is not 0 (a negative balance is
-- booked back negative, as the run does). The loan's row of that date goes
-- with its own journal; its product group's reversal journal of that date
-- in its office is written again from the group's rows.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_accru_back_kredit_rekening(p_tgl DATE, p_rek VARCHAR(25))
MODIFIES SQL DATA
balik: BEGIN
  DECLARE v_own TINYINT DEFAULT 0;
  DECLARE v_C, v_D, v_awal DATE;
  DECLARE v_cabang, v_kantor, v_integrasi VARCHAR(30);
  DECLARE v_nama VARCHAR(100) DEFAULT '';
  DECLARE v_kolek VARCHAR(11);
  DECLARE v_accrual, v_balik, v_jumlah DECIMAL(20,2) DEFAULT 0;
  DECLARE v_bukti VARCHAR(50);
  DECLARE v_user VARCHAR(20);
  DECLARE v_mode CHAR(1);
  DECLARE v_yad, v_pend VARCHAR(20);
  DECLARE v_uraian, v_ket VARCHAR(255);
  DECLARE v_id, v_master BIGINT;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF v_own = 1 THEN
      ROLLBACK;
    END IF;
    RESIGNAL;
  END;
  IF p_tgl IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Tanggal akhir bulan kosong';
  END IF;
  IF @@in_transaction = 0 THEN
    START TRANSACTION;
    SET v_own = 1;
  END IF;

  SET v_C = LAST_DAY(p_tgl);
  CALL ${DbName}.sp_kunci_kredit_bulanan(p_rek, v_cabang);
  SELECT kode_kantor, kode_integrasi INTO v_kantor, v_integrasi FROM ${DbName}.kredit WHERE no_rekening = p_rek;

  -- The reversal's date and voucher: the loan's own row of the month, else
  -- the branch's first; without either the month has not been reversed.
  SELECT t.tgl_trans, t.kuitansi, t.userid INTO v_D, v_bukti, v_user
    FROM ${DbName}.kretrans t JOIN ${DbName}.kredit k ON k.no_rekening = t.no_rekening
    JOIN ${DbName}.app_kode_kantor a ON a.kode_kantor = k.kode_kantor
   WHERE t.my_kode_trans = '500' AND t.modul_id_source IS NULL AND t.keterangan LIKE 'Pengembalian Anggaran Accrual No Rek%'
     AND a.kode_cabang = v_cabang AND t.tgl_trans BETWEEN DATE_FORMAT(v_C, '%Y-%m-01') AND v_C
   ORDER BY t.no_rekening = p_rek DESC, t.tgl_trans, t.kretrans_id LIMIT 1;
  IF v_D IS NULL THEN
    IF v_own = 1 THEN
      COMMIT;
    END IF;
    LEAVE balik;
  END IF;
  SET v_awal = DATE_FORMAT(v_D, '%Y-%m-01');

  SET v_mode = ${DbName}.fn_kre_accrual_jurnal();

  -- The loan's row of the date goes, with its own journal.
  DELETE m FROM ${DbName}.transaksi_master m JOIN ${DbName}.kretrans t ON m.modul_id_source = 'KRE'
     AND m.trans_id_source = CAST(t.kretrans_id AS CHAR)
   WHERE t.no_rekening = p_rek AND t.tgl_trans = v_D AND t.my_kode_trans = '500' AND t.modul_id_source IS NULL
     AND t.keterangan LIKE 'Pengembalian Anggaran Accrual No Rek%';
  DELETE FROM ${DbName}.kretrans
   WHERE no_rekening = p_rek AND tgl_trans = v_D AND my_kode_trans = '500' AND modul_id_source IS NULL
     AND keterangan LIKE 'Pengembalian Anggaran Accrual No Rek%';

  -- The accrued balance the reversal books back.
  SELECT COALESCE(SUM(IF(t.my_kode_trans = '400', t.bunga, 0)), 0), COALESCE(SUM(IF(t.my_kode_trans = '500', t.bunga, 0)), 0)
    INTO v_accrual, v_balik
    FROM ${DbName}.kretrans t
   WHERE t.no_rekening = p_rek AND t.my_kode_trans IN ('400', '500') AND t.tgl_trans <= LAST_DAY(v_D)
     AND NOT (t.my_kode_trans = '400' AND t.modul_id_source IS NULL AND t.tgl_trans >= v_awal);
  SET v_jumlah = IF(v_accrual + v_balik > 0, v_accrual - v_balik, 0);

  SELECT LEFT(IFNULL(n.nama_nasabah, ''), 100), IFNULL(LEFT(CAST(${DbName}.kre_kolek_dibukukan(k.no_rekening, LAST_DAY(v_D)) AS CHAR), 2), '')
    INTO v_nama, v_kolek
    FROM ${DbName}.kredit k LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = k.nasabah_id
   WHERE k.no_rekening = p_rek;
  SET v_ket = CONCAT('Pengembalian Anggaran Accrual No Rek : ', p_rek, ' a.n:', v_nama);

  SELECT TRIM(i.kode_perk_bunga_yad), TRIM(i.kode_perk_bunga), CONCAT('Pengembalian Anggaran PYAD ', IFNULL(i.deskripsi_integrasi, ''))
    INTO v_yad, v_pend, v_uraian
    FROM (SELECT 1) x LEFT JOIN ${DbName}.kre_integrasi i ON i.kode_integrasi = v_integrasi;
  IF v_mode <> 'N' AND v_jumlah <> 0 THEN
    IF IFNULL(v_yad, '') = '' THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Kode Perkiraan PYAD belum didefinisikan, Proses tidak dapat dilanjutkan !';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM ${DbName}.perkiraan WHERE kode_perk = v_yad AND TRIM(g_or_d) = 'D') THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Definisi Kode Perkiraan PYAD ada di Level General, Proses tidak dapat dilanjutkan !';
    END IF;
    IF IFNULL(v_pend, '') = '' THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Kode Perkiraan Pendapatan Bunga belum didefinisikan, Proses tidak dapat dilanjutkan !';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM ${DbName}.perkiraan WHERE kode_perk = v_pend AND TRIM(g_or_d) = 'D') THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Definisi Kode Perkiraan Pendapatan Bunga ada di Level General, Proses tidak dapat dilanjutkan !';
    END IF;
  END IF;

  IF v_jumlah <> 0 THEN
    SET v_id = NEXTVAL(${DbName}.seq_next_id);
    INSERT INTO ${DbName}.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, bunga, adm_lainnya, keterangan,
                                    verifikasi, userid, kode_trans, tob, accrual, kolek, kode_kantor, posted_to_gl)
    VALUES (v_id, v_D, p_rek, '500', v_bukti, v_jumlah, 0, v_ket,
            ${DbName}.fn_kre_angsuran_otomatis(),
            v_user, '', 'O', ${DbName}.fn_kre_accrual_tanda(), v_kolek, v_kantor, 1);
    IF v_mode = 'R' THEN
      SET v_master = NEXTVAL(${DbName}.seq_next_id);
      INSERT INTO ${DbName}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, trans_id_source,
                                              userid, kode_kantor, waktu)
      VALUES (v_master, 'KRE', v_bukti, v_D, v_ket, 'KRE', v_id, v_user, v_kantor,
              CONCAT(${DbName}.get_tgl(), ' ', ${DbName}.get_jam()));
      -- The income debited, the accrued interest credited.
      CALL ${DbName}.sp_jurnal_dua_sisi(v_master, v_pend, v_yad, v_jumlah, v_kantor);
    END IF;
  END IF;

  IF v_mode = 'G' THEN
    -- The product group's reversal journal of the date in the loan's
    -- office, from the group's reversal rows as they now stand (none when
    -- they sum to nothing).
    DELETE FROM ${DbName}.transaksi_master
     WHERE tgl_trans = v_D AND kode_jurnal = 'KRE' AND modul_id_source = '' AND uraian = v_uraian AND kode_kantor = v_kantor;
    SELECT COALESCE(SUM(t.bunga), 0) INTO v_jumlah
      FROM ${DbName}.kretrans t JOIN ${DbName}.kredit k ON k.no_rekening = t.no_rekening
     WHERE t.tgl_trans = v_D AND t.my_kode_trans = '500' AND t.modul_id_source IS NULL
       AND t.keterangan LIKE 'Pengembalian Anggaran Accrual No Rek%'
       AND k.kode_integrasi = v_integrasi AND k.kode_kantor = v_kantor;
    IF v_jumlah <> 0 THEN
      SELECT t.kuitansi, t.userid INTO v_bukti, v_user
        FROM ${DbName}.kretrans t JOIN ${DbName}.kredit k ON k.no_rekening = t.no_rekening
       WHERE t.tgl_trans = v_D AND t.my_kode_trans = '500' AND t.modul_id_source IS NULL
         AND t.keterangan LIKE 'Pengembalian Anggaran Accrual No Rek%'
         AND k.kode_integrasi = v_integrasi AND k.kode_kantor = v_kantor
       ORDER BY t.kretrans_id LIMIT 1;
      SET v_master = NEXTVAL(${DbName}.seq_next_id);
      INSERT INTO ${DbName}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, userid, kode_kantor, waktu)
      VALUES (v_master, 'KRE', v_bukti, v_D, v_uraian, v_user, v_kantor, CONCAT(${DbName}.get_tgl(), ' ', ${DbName}.get_jam()));
      -- A negative sum is booked on the opposite sides with its absolute value.
      CALL ${DbName}.sp_jurnal_dua_sisi(v_master, v_pend, v_yad, v_jumlah, v_kantor);
    END IF;
  END IF;

  CALL ${DbName}.sp_KreSetSaldoAkhir(p_rek);
  IF v_own = 1 THEN
    COMMIT;
  END IF;
END$$

-- The month's accrued interest (400) of one loan, as the branch's "Hitung
-- Anggaran" and "Proses Transaksi" of that month computed and posted it
-- (loan/AccrualRun.cpp with loan/rules/AccrualRules): the cut-off is the
-- month's end, the posting date that of the branch's accrual rows of the
-- month. The figures: no rows up to the end of the next month, a principal
-- below 0, none left and paid off by the cut-off, maturity reached or a
-- class other than 1 accrue nothing; otherwise the unpaid billed interest
-- up to the cut-off (none for a loan disbursed that month) plus the latest
-- bill's interest pro rata from the billing day, each to four decimals and
-- then to whole rupiah, halves to even. The loan's row of that date goes
-- with its journal; its product group's journal of that date is written
-- again from the group's rows.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_accru_kredit_rekening(p_tgl DATE, p_rek VARCHAR(25))
MODIFIES SQL DATA
accru: BEGIN
  DECLARE v_own TINYINT DEFAULT 0;
  DECLARE v_C, v_D, v_P, v_Q, v_horizon, v_realisasi, v_jt, v_lunas DATE;
  DECLARE v_cabang, v_kantor, v_integrasi VARCHAR(30);
  DECLARE v_nama VARCHAR(100) DEFAULT '';
  DECLARE v_kolek VARCHAR(11);
  DECLARE v_found, v_baris, v_tagih_hari, v_dari INT DEFAULT 0;
  DECLARE v_calon TINYINT DEFAULT 0;
  DECLARE v_pokok, v_bunga_ini, v_belum, v_R, v_B, v_jumlah DECIMAL(20,4) DEFAULT 0;
  DECLARE v_bukti VARCHAR(50);
  DECLARE v_user VARCHAR(20);
  DECLARE v_mode CHAR(1);
  DECLARE v_yad, v_pend VARCHAR(20);
  DECLARE v_uraian VARCHAR(200);
  DECLARE v_id, v_master BIGINT;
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

  SET v_C = LAST_DAY(p_tgl);
  CALL ${DbName}.sp_kunci_kredit_bulanan(p_rek, v_cabang);
  SELECT kode_kantor INTO v_kantor FROM ${DbName}.kredit WHERE no_rekening = p_rek;

  -- The run's date and voucher: the loan's own row of the month, else the
  -- branch's first; without either the month has not been run.
  SELECT t.tgl_trans, t.kuitansi, t.userid INTO v_D, v_bukti, v_user
    FROM ${DbName}.kretrans t JOIN ${DbName}.kredit k ON k.no_rekening = t.no_rekening
    JOIN ${DbName}.app_kode_kantor a ON a.kode_kantor = k.kode_kantor
   WHERE t.my_kode_trans = '400' AND t.modul_id_source IS NULL AND a.kode_cabang = v_cabang
     AND t.tgl_trans BETWEEN DATE_FORMAT(v_C, '%Y-%m-01') AND v_C
   ORDER BY t.no_rekening = p_rek DESC, t.tgl_trans, t.kretrans_id LIMIT 1;
  IF v_D IS NULL THEN
    IF v_own = 1 THEN
      COMMIT;
    END IF;
    LEAVE accru;
  END IF;
  SET v_P = DATE_ADD(DATE_FORMAT(v_D, '%Y-%m-01'), INTERVAL 1 MONTH);
  SET v_Q = LAST_DAY(v_P);
  SET v_horizon = LAST_DAY(DATE_ADD(v_C, INTERVAL 1 MONTH));

  SET v_mode = ${DbName}.fn_kre_accrual_jurnal();

  -- The loan's figures, as the branch's computation reads them.
  SELECT k.kode_integrasi, LEFT(IFNULL(n.nama_nasabah, ''), 100), k.tgl_realisasi, k.tgl_jatuh_tempo, k.tgl_lunas,
         IFNULL(k.tgl_tagihan, 0),
         k.debius <> 1 AND k.verifikasi = 1 AND (k.saldo_akhir > 0 OR k.tgl_lunas > v_C) AND k.tgl_jatuh_tempo > v_C,
         CAST(${DbName}.kre_kolek_dibukukan(k.no_rekening, v_C) AS CHAR),
         (SELECT x.bunga FROM ${DbName}.kretrans x WHERE x.no_rekening = k.no_rekening AND x.my_kode_trans = 200
             AND x.tgl_trans <= v_horizon ORDER BY x.tgl_trans DESC LIMIT 1)
    INTO v_integrasi, v_nama, v_realisasi, v_jt, v_lunas, v_tagih_hari, v_calon, v_kolek, v_bunga_ini
    FROM ${DbName}.kredit k LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = k.nasabah_id
   WHERE k.no_rekening = p_rek;
  SELECT COALESCE(SUM(t.tgl_trans <= v_Q), 0),
         COALESCE(SUM(IF(t.my_kode_trans = '100' AND t.tgl_trans < v_P, t.pokok, 0)), 0)
           - COALESCE(SUM(IF(t.my_kode_trans = '300' AND t.tgl_trans < v_P, t.pokok, 0)), 0),
         COALESCE(SUM(IF(t.my_kode_trans = '200' AND t.tgl_trans <= v_C, t.bunga, 0)), 0)
           - COALESCE(SUM(IF(t.my_kode_trans = '300' AND t.tgl_trans <= v_C, t.bunga, 0)), 0)
    INTO v_baris, v_pokok, v_belum
    FROM ${DbName}.kretrans t
   WHERE t.no_rekening = p_rek AND t.my_kode_trans IN ('100', '200', '300', '400', '500') AND t.tgl_trans <= GREATEST(v_Q, v_C);
  SET v_bunga_ini = IFNULL(v_bunga_ini, 0);
  SET v_kolek = TRIM(IFNULL(v_kolek, ''));

  IF v_calon AND v_baris > 0 AND v_pokok >= 0 AND NOT (v_pokok = 0 AND (v_lunas IS NULL OR v_C >= v_lunas))
     AND NOT (v_jt IS NOT NULL AND v_C >= v_jt) AND v_kolek = '1' AND v_bunga_ini > 0 THEN
    IF NOT (YEAR(v_realisasi) = YEAR(v_C) AND MONTH(v_realisasi) = MONTH(v_C)) THEN
      SET v_R = ${DbName}.fn_bagi_genap(GREATEST(v_belum, 0) * 10000, 10000);
    END IF;
    SET v_dari = IF(v_tagih_hari > 0, v_tagih_hari, IFNULL(DAY(v_realisasi), DAY(v_C)));
    SET v_dari = LEAST(DAY(v_C), v_dari);
    -- To four decimals, then to whole rupiah.
    SET v_B = ${DbName}.fn_bagi_genap(
                ${DbName}.fn_bagi_genap(v_bunga_ini * 10000 * (DAY(v_C) - v_dari + 1), DAY(LAST_DAY(v_C))), 10000);
  END IF;
  SET v_jumlah = v_R + v_B;

  SELECT TRIM(i.kode_perk_bunga_yad), TRIM(i.kode_perk_bunga), CONCAT('Anggaran PYAD ', IFNULL(i.deskripsi_integrasi, ''))
    INTO v_yad, v_pend, v_uraian
    FROM (SELECT 1) x LEFT JOIN ${DbName}.kre_integrasi i ON i.kode_integrasi = v_integrasi;
  IF v_mode <> 'N' AND v_jumlah <> 0 THEN
    IF IFNULL(v_yad, '') = '' THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Kode Perkiraan PYAD belum didefinisikan, Proses tidak dapat dilanjutkan !';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM ${DbName}.perkiraan WHERE kode_perk = v_yad AND TRIM(g_or_d) = 'D') THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Definisi Kode Perkiraan PYAD ada di Level General, Proses tidak dapat dilanjutkan !';
    END IF;
    IF IFNULL(v_pend, '') = '' THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Kode Perkiraan Pendapatan Bunga belum didefinisikan, Proses tidak dapat dilanjutkan !';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM ${DbName}.perkiraan WHERE kode_perk = v_pend AND TRIM(g_or_d) = 'D') THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Definisi Kode Perkiraan Pendapatan Bunga ada di Level General, Proses tidak dapat dilanjutkan !';
    END IF;
  END IF;

  -- The loan's row of the date goes, with its own journal.
  DELETE m FROM ${DbName}.transaksi_master m JOIN ${DbName}.kretrans t ON m.modul_id_source = 'KRE'
     AND m.trans_id_source = CAST(t.kretrans_id AS CHAR)
   WHERE t.no_rekening = p_rek AND t.tgl_trans = v_D AND t.my_kode_trans = '400' AND t.modul_id_source IS NULL;
  DELETE FROM ${DbName}.kretrans
   WHERE no_rekening = p_rek AND tgl_trans = v_D AND my_kode_trans = '400' AND modul_id_source IS NULL;

  IF v_jumlah > 0 THEN
    SET v_id = NEXTVAL(${DbName}.seq_next_id);
    INSERT INTO ${DbName}.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, bunga, adm_lainnya, keterangan,
                                    verifikasi, userid, kode_trans, tob, accrual, bunga_yad, kolek, kode_kantor, posted_to_gl)
    VALUES (v_id, v_D, p_rek, '400', v_bukti, v_jumlah, v_R, CONCAT('Anggaran Accrual No Rek : ', p_rek, ' a.n:', v_nama),
            ${DbName}.fn_kre_angsuran_otomatis(),
            v_user, '', 'O', ${DbName}.fn_kre_accrual_tanda(), v_R, LEFT(v_kolek, 2), v_kantor, 1);
    IF v_mode = 'R' THEN
      SET v_master = NEXTVAL(${DbName}.seq_next_id);
      INSERT INTO ${DbName}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, trans_id_source,
                                              userid, kode_kantor, waktu)
      VALUES (v_master, 'KRE', v_bukti, v_D, CONCAT('Anggaran Accrual No Rek : ', p_rek, ' a.n:', v_nama), 'KRE', v_id, v_user,
              v_kantor, CONCAT(${DbName}.get_tgl(), ' ', ${DbName}.get_jam()));
      CALL ${DbName}.sp_jurnal_dua_sisi(v_master, v_yad, v_pend, v_jumlah, v_kantor);
    END IF;
  END IF;

  IF v_mode = 'G' THEN
    -- The product group's journal of the date in the loan's office, from
    -- the group's rows as they now stand (none when they sum to nothing).
    DELETE FROM ${DbName}.transaksi_master
     WHERE tgl_trans = v_D AND kode_jurnal = 'KRE' AND modul_id_source = '' AND uraian = v_uraian AND kode_kantor = v_kantor;
    SELECT COALESCE(SUM(t.bunga), 0) INTO v_jumlah
      FROM ${DbName}.kretrans t JOIN ${DbName}.kredit k ON k.no_rekening = t.no_rekening
     WHERE t.tgl_trans = v_D AND t.my_kode_trans = '400' AND t.modul_id_source IS NULL
       AND k.kode_integrasi = v_integrasi AND k.kode_kantor = v_kantor;
    IF v_jumlah <> 0 THEN
      SELECT t.kuitansi, t.userid INTO v_bukti, v_user
        FROM ${DbName}.kretrans t JOIN ${DbName}.kredit k ON k.no_rekening = t.no_rekening
       WHERE t.tgl_trans = v_D AND t.my_kode_trans = '400' AND t.modul_id_source IS NULL
         AND k.kode_integrasi = v_integrasi AND k.kode_kantor = v_kantor
       ORDER BY t.kretrans_id LIMIT 1;
      SET v_master = NEXTVAL(${DbName}.seq_next_id);
      INSERT INTO ${DbName}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, userid, kode_kantor, waktu)
      VALUES (v_master, 'KRE', v_bukti, v_D, v_uraian, v_user, v_kantor, CONCAT(${DbName}.get_tgl(), ' ', ${DbName}.get_jam()));
      -- A negative sum is booked on the opposite sides with its absolute value.
      CALL ${DbName}.sp_jurnal_dua_sisi(v_master, v_yad, v_pend, v_jumlah, v_kantor);
    END IF;
  END IF;

  CALL ${DbName}.sp_KreSetSaldoAkhir(p_rek);
  IF v_own = 1 THEN
    COMMIT;
  END IF;
END$$

-- A fee threshold setting as the month-end screens read it: absent, the
-- default of 5,000,000; a text that is no number counts as 0 (thousands
-- commas before the point are allowed).
CREATE OR REPLACE FUNCTION ${DbName}.fn_batas_amortisasi(p_id VARCHAR(60)) RETURNS DECIMAL(24,4)
READS SQL DATA
BEGIN
  DECLARE v_text VARCHAR(100);
  SET v_text = TRIM(IFNULL((SELECT `value` FROM ${DbName}.parameter WHERE id = p_id), '5000000'));
  IF v_text REGEXP '^[+-]?[0-9,]*([.][0-9]*)?$' AND v_text REGEXP '[0-9]' THEN
    RETURN CAST(REPLACE(REPLACE(v_text, ',', ''), '+', '') AS DECIMAL(24,4));
  END IF;
  RETURN 0;
END$$

-- The month's release of one loan's deferred provision, administration fee
-- and transaction cost (kre_accru_kyd rows 200), as the branch's "Amortisasi
-- Provisi" of that month computed and posted it (loan/AmortisationRun.cpp
-- with loan/rules/AmortisationRules): the run's date and user are those of
-- the loan's own release row of the month, else of the branch's first; the
-- voucher that of the branch's journal of the date. Each deferral (family 1
-- dated up to the run date, of a loan above the provision threshold)
-- releases its amount over the term, whole rupiah, halves to even, per kind
-- only above that kind's threshold, at most a balance above 0; a loan of
-- type 300 or 500 whose deferred balances reach its principal, a deferral
-- past its maturity and a loan without principal release every balance;
-- nothing negative. The balances count the branch's offices' rows; the
-- stored ones, every office's. The loan's product group's journal of the
-- date in its office is written again from the group's rows.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_amortisasi_kredit_rekening(p_tgl DATE, p_rek VARCHAR(25))
MODIFIES SQL DATA
amr: BEGIN
  DECLARE v_own TINYINT DEFAULT 0;
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_C, v_D DATE;
  DECLARE v_cabang, v_kantor, v_integrasi VARCHAR(30);
  DECLARE v_type VARCHAR(10);
  DECLARE v_user VARCHAR(20);
  DECLARE v_bukti VARCHAR(50);
  DECLARE v_jml, v_baki, v_tp, v_ta, v_tb, v_p, v_a, v_b DECIMAL(24,4) DEFAULT 0;
  DECLARE v_uraian VARCHAR(200);
  DECLARE v_perk_p, v_pend_p, v_perk_a, v_pend_a, v_perk_b, v_accru_b VARCHAR(20);
  DECLARE v_master BIGINT;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF v_own = 1 THEN
      ROLLBACK;
    END IF;
    RESIGNAL;
  END;
  IF p_tgl IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Tanggal akhir bulan kosong';
  END IF;
  IF @@in_transaction = 0 THEN
    START TRANSACTION;
    SET v_own = 1;
  END IF;

  SET v_C = LAST_DAY(p_tgl);
  CALL ${DbName}.sp_kunci_kredit_bulanan(p_rek, v_cabang);
  SELECT kode_kantor, kode_integrasi, TRIM(IFNULL(type_kredit, '')), jml_pinjaman INTO v_kantor, v_integrasi, v_type, v_jml
    FROM ${DbName}.kredit WHERE no_rekening = p_rek;

  -- The run's date and user: the loan's own release row of the month, else
  -- the branch's first; without either the month has not been run.
  SELECT r.tgl_trans, r.userid INTO v_D, v_user
    FROM ${DbName}.kre_accru_kyd r JOIN ${DbName}.app_kode_kantor a ON a.kode_kantor = r.kode_kantor
   WHERE r.my_kode_trans = '200' AND a.kode_cabang = v_cabang AND r.tgl_trans BETWEEN DATE_FORMAT(v_C, '%Y-%m-01') AND v_C
   ORDER BY r.no_rekening = p_rek DESC, r.tgl_trans, r.kyd_id LIMIT 1;
  IF v_D IS NULL THEN
    IF v_own = 1 THEN
      COMMIT;
    END IF;
    LEAVE amr;
  END IF;
  SELECT m.no_bukti INTO v_bukti
    FROM ${DbName}.transaksi_master m JOIN ${DbName}.app_kode_kantor a ON a.kode_kantor = m.kode_kantor
   WHERE m.tgl_trans = v_D AND m.kode_jurnal = 'AMR' AND m.modul_id_source = 'KRE' AND m.uraian LIKE 'Transaksi Amortisasi %'
     AND a.kode_cabang = v_cabang
   ORDER BY m.trans_id LIMIT 1;
  SET v_tp = ${DbName}.fn_batas_amortisasi('KRE_BATAS_TU_PROVISI_MASUK_PENDAPATAN_BI');
  SET v_ta = ${DbName}.fn_batas_amortisasi('KRE_BATAS_ADM_MASUK_PENDAPATAN_BI');
  SET v_tb = ${DbName}.fn_batas_amortisasi('KRE_BATAS_BIAYA_MASUK_PENDAPATAN_BI');

  -- The loan's release rows of the date go and its work columns start at 0.
  DELETE FROM ${DbName}.kre_accru_kyd
   WHERE no_rekening = p_rek AND my_kode_trans = '200' AND tgl_trans = v_D
     AND kode_kantor IN (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = v_cabang);
  UPDATE ${DbName}.kre_accru_kyd SET provisi_amr = 0, biaya_amr = 0, adm_amr = 0, adm1_amr = 0
   WHERE no_rekening = p_rek AND kode_kantor IN (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = v_cabang);

  -- Principal disbursed less paid up to the run date.
  SELECT COALESCE(SUM(IF(t.my_kode_trans LIKE '1%', t.pokok, 0)), 0) - COALESCE(SUM(IF(t.my_kode_trans LIKE '3%', t.pokok, 0)), 0)
    INTO v_baki
    FROM ${DbName}.kretrans t WHERE t.no_rekening = p_rek AND t.tgl_trans <= v_D;

  -- The loan's deferrals the run lists, with their balances in the
  -- branch's offices (family 1 less family 2 up to the run date).
  CREATE OR REPLACE TEMPORARY TABLE tmp_amr_rek (
    kyd_id BIGINT NOT NULL PRIMARY KEY, trans_id_source VARCHAR(50) NULL, provisi DECIMAL(24,4) NOT NULL,
    adm DECIMAL(24,4) NOT NULL, biaya DECIMAL(24,4) NOT NULL, jkw INT NOT NULL, tgl_jt DATE NULL,
    sp DECIMAL(24,4) NOT NULL DEFAULT 0, sa DECIMAL(24,4) NOT NULL DEFAULT 0, sb DECIMAL(24,4) NOT NULL DEFAULT 0,
    mp DECIMAL(24,4) NOT NULL DEFAULT 0, ma DECIMAL(24,4) NOT NULL DEFAULT 0, mb DECIMAL(24,4) NOT NULL DEFAULT 0);
  IF v_jml > v_tp THEN
    INSERT INTO tmp_amr_rek (kyd_id, trans_id_source, provisi, adm, biaya, jkw, tgl_jt)
    SELECT a.kyd_id, a.trans_id_source, IFNULL(a.provisi, 0), IFNULL(a.adm_lainnya, 0), IFNULL(a.biaya, 0), IFNULL(a.jkw, 0), a.tgl_jt
      FROM ${DbName}.kre_accru_kyd a
     WHERE a.no_rekening = p_rek AND FLOOR(a.my_kode_trans / 100) = 1 AND a.tgl_trans <= v_D;
  END IF;
  CREATE OR REPLACE TEMPORARY TABLE tmp_amr_rek_sumber (trans_id_source VARCHAR(50) NOT NULL PRIMARY KEY)
    SELECT DISTINCT trans_id_source FROM tmp_amr_rek WHERE trans_id_source IS NOT NULL;
  UPDATE tmp_amr_rek r JOIN (
      SELECT x.trans_id_source,
             COALESCE(SUM(IF(FLOOR(x.my_kode_trans / 100) = 1, 1, -1) * x.provisi), 0) AS sp,
             COALESCE(SUM(IF(FLOOR(x.my_kode_trans / 100) = 1, 1, -1) * x.adm_lainnya), 0) AS sa,
             COALESCE(SUM(IF(FLOOR(x.my_kode_trans / 100) = 1, 1, -1) * x.biaya), 0) AS sb
        FROM ${DbName}.kre_accru_kyd x
       WHERE FLOOR(x.my_kode_trans / 100) IN (1, 2) AND x.tgl_trans <= v_D
         AND x.trans_id_source IN (SELECT trans_id_source FROM tmp_amr_rek_sumber)
         AND x.kode_kantor IN (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = v_cabang)
       GROUP BY x.trans_id_source) s ON s.trans_id_source = r.trans_id_source
     SET r.sp = s.sp, r.sa = s.sa, r.sb = s.sb;

  -- The monthly amounts over the term (a term of 0 releases the balance),
  -- each kind only above its threshold, at most a balance above 0.
  UPDATE tmp_amr_rek SET
    mp = IF(v_jml > v_tp, IF(jkw <= 0, sp, ${DbName}.fn_bagi_genap(provisi * 10000, jkw * 10000)), 0),
    ma = IF(v_jml > v_ta, IF(jkw <= 0, sa, ${DbName}.fn_bagi_genap(adm * 10000, jkw * 10000)), 0),
    mb = IF(v_jml > v_tb, IF(jkw <= 0, sb, ${DbName}.fn_bagi_genap(biaya * 10000, jkw * 10000)), 0);
  UPDATE tmp_amr_rek SET mp = IF(sp < mp AND sp > 0, sp, mp), ma = IF(sa < ma AND sa > 0, sa, ma), mb = IF(sb < mb AND sb > 0, sb, mb);
  UPDATE tmp_amr_rek SET mp = sp, ma = sa, mb = sb
   WHERE (v_type IN ('300', '500') AND sp + sa + sb >= v_baki) OR (tgl_jt IS NOT NULL AND v_D > tgl_jt) OR v_baki <= 0;
  UPDATE tmp_amr_rek SET mp = GREATEST(mp, 0), ma = GREATEST(ma, 0), mb = GREATEST(mb, 0);
  UPDATE ${DbName}.kre_accru_kyd a JOIN tmp_amr_rek r ON r.kyd_id = a.kyd_id
     SET a.provisi_amr = r.mp, a.adm_amr = r.ma, a.biaya_amr = r.mb;

  INSERT INTO ${DbName}.kre_accru_kyd (tgl_trans, no_rekening, my_kode_trans, provisi, adm_lainnya, biaya, trans_id_source, userid,
                                       keterangan, kode_kantor)
  SELECT v_D, a.no_rekening, '200', IF(a.provisi > 0, a.provisi_amr, 0), IF(a.adm_lainnya > 0, a.adm_amr, 0),
         IF(a.biaya > 0, a.biaya_amr, 0), a.trans_id_source, v_user, 'Amortisasi', a.kode_kantor
    FROM ${DbName}.kre_accru_kyd a JOIN tmp_amr_rek r ON r.kyd_id = a.kyd_id
   WHERE a.provisi_amr > 0 OR a.adm_amr > 0 OR a.biaya_amr > 0
   ORDER BY a.kyd_id;

  -- The balances as at the run date (every office's rows) on the deferral
  -- rows (100) of the listed deferrals.
  UPDATE ${DbName}.kre_accru_kyd a JOIN (
      SELECT x.trans_id_source,
             COALESCE(SUM(IF(FLOOR(x.my_kode_trans / 100) = 1, 1, -1) * x.provisi), 0) AS sp,
             COALESCE(SUM(IF(FLOOR(x.my_kode_trans / 100) = 1, 1, -1) * x.adm_lainnya), 0) AS sa,
             COALESCE(SUM(IF(FLOOR(x.my_kode_trans / 100) = 1, 1, -1) * x.biaya), 0) AS sb
        FROM ${DbName}.kre_accru_kyd x
       WHERE FLOOR(x.my_kode_trans / 100) IN (1, 2) AND x.tgl_trans <= v_D
         AND x.trans_id_source IN (SELECT trans_id_source FROM tmp_amr_rek_sumber)
       GROUP BY x.trans_id_source) s ON s.trans_id_source = a.trans_id_source
     SET a.provisi_saldo = s.sp, a.adm_saldo = s.sa, a.biaya_saldo = s.sb
   WHERE a.my_kode_trans = '100';
  DROP TEMPORARY TABLE tmp_amr_rek, tmp_amr_rek_sumber;

  -- The product group's journal of the date in the loan's office, from the
  -- group's rows as they now stand (none when every kind sums to nothing).
  SELECT CONCAT('Transaksi Amortisasi ', IFNULL(i.deskripsi_integrasi, '')), TRIM(IFNULL(i.kode_perk_provisi, '')),
         TRIM(IFNULL(i.kode_perk_pend_provisi, '')), TRIM(IFNULL(i.kode_perk_adm_lainnya, '')),
         TRIM(IFNULL(i.kode_perk_pend_adm_lainnya, '')), TRIM(IFNULL(i.kode_perk_biaya_trans, '')),
         TRIM(IFNULL(i.kode_perk_biaya_trans_accru, ''))
    INTO v_uraian, v_perk_p, v_pend_p, v_perk_a, v_pend_a, v_perk_b, v_accru_b
    FROM (SELECT 1) x LEFT JOIN ${DbName}.kre_integrasi i ON i.kode_integrasi = v_integrasi;
  DELETE FROM ${DbName}.transaksi_master
   WHERE tgl_trans = v_D AND kode_jurnal = 'AMR' AND modul_id_source = 'KRE' AND uraian = v_uraian AND kode_kantor = v_kantor;
  SELECT COALESCE(SUM(a.provisi), 0), COALESCE(SUM(a.adm_lainnya), 0), COALESCE(SUM(a.biaya), 0) INTO v_p, v_a, v_b
    FROM ${DbName}.kre_accru_kyd a JOIN ${DbName}.kredit k ON k.no_rekening = a.no_rekening
   WHERE a.my_kode_trans = '200' AND a.tgl_trans = v_D AND k.kode_kantor = v_kantor AND k.kode_integrasi = v_integrasi;
  IF v_p <> 0 OR v_a <> 0 OR v_b <> 0 THEN
    SET v_master = NEXTVAL(${DbName}.seq_next_id);
    INSERT INTO ${DbName}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, trans_id_source,
                                            userid, kode_kantor, waktu)
    VALUES (v_master, 'AMR', IFNULL(v_bukti, ''), v_D, v_uraian, 'KRE', v_master, v_user, v_kantor,
            CONCAT(${DbName}.get_tgl(), ' ', ${DbName}.get_jam()));
    -- Per kind, the deferral against its income (the cost: its expense
    -- against its deferral); a negative sum on the opposite sides.
    IF v_p <> 0 THEN
      CALL ${DbName}.sp_jurnal_dua_sisi(v_master, v_perk_p, v_pend_p, v_p, v_kantor);
    END IF;
    IF v_b <> 0 THEN
      CALL ${DbName}.sp_jurnal_dua_sisi(v_master, v_perk_b, v_accru_b, v_b, v_kantor);
    END IF;
    IF v_a <> 0 THEN
      CALL ${DbName}.sp_jurnal_dua_sisi(v_master, v_perk_a, v_pend_a, v_a, v_kantor);
    END IF;
  END IF;

  IF v_own = 1 THEN
    COMMIT;
  END IF;
END$$

-- The month's provision of one loan (kre_nominatif.ppapwd of the month's
-- snapshot row), as the month's snapshot and the store of an individual
-- assessment write it. The back-dated instalment changed what the loan owed
-- and how late it was at the month's end, so the loan's snapshot row (and
-- its arrears row) is first taken again as the month's snapshot takes it
-- (sp_bucket_nol_isi, which keeps the allowance and provision stored on the
-- row, and drops the row of a loan that owed nothing then); then the
-- provision is the individual allowance the row carries, never below 0
-- (sp_hitung_ppapwd). The figure rests on the stored assessment alone, so
-- the row's carried allowance is kept as it is: an assessment dated within
-- the month is matched by its own date only, and deriving it again from the
-- month's end would drop it. A month whose snapshot has not been taken has
-- nothing to redo.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_ppapwd_kredit_rekening(p_tgl DATE, p_rek VARCHAR(25))
MODIFIES SQL DATA
BEGIN
  DECLARE v_own TINYINT DEFAULT 0;
  DECLARE v_cabang VARCHAR(30);
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF v_own = 1 THEN
      ROLLBACK;
    END IF;
    RESIGNAL;
  END;
  IF p_tgl IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Tanggal akhir bulan kosong';
  END IF;
  IF @@in_transaction = 0 THEN
    START TRANSACTION;
    SET v_own = 1;
  END IF;
  CALL ${DbName}.sp_kunci_kredit_bulanan(p_rek, v_cabang);
  IF EXISTS (SELECT 1 FROM ${DbName}.kre_nominatif WHERE tgl_laporan = LAST_DAY(p_tgl)) THEN
    CALL ${DbReport}.sp_bucket_nol_isi(LAST_DAY(p_tgl), p_rek);
    CALL ${DbName}.sp_hitung_ppapwd(p_rek, LAST_DAY(p_tgl));
  END IF;
  IF v_own = 1 THEN
    COMMIT;
  END IF;
END$$

DELIMITER ;
