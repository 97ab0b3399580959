-- The server side of the ledger's special journals: the year-end closing's
-- guard, the payroll and tax-share postings (on the posting writer of
-- ledger.sql) and the income-tax estimate.

DELIMITER $$

-- The year-end closing's guard, the first statement of its script: takes
-- the branch office's row for the rest of the transaction, so that two
-- closings of one branch run one after the other, and then refuses when
-- the branch already has a closing journal ("CLS") in the month of the
-- date. The second of two closings started together therefore finds the
-- first one's journal and posts nothing.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_acc_kunci_tutup_tahun(p_kantor VARCHAR(10), p_tgl DATE)
MODIFIES SQL DATA
BEGIN
  DECLARE v_kunci VARCHAR(10);
  SELECT kode_kantor INTO v_kunci FROM ${DbName}.app_kode_kantor WHERE kode_kantor = p_kantor FOR UPDATE;
  IF EXISTS (SELECT 1 FROM ${DbName}.transaksi_master
              WHERE kode_jurnal = 'CLS' AND kode_kantor = p_kantor
                AND tgl_trans BETWEEN p_tgl - INTERVAL (DAY(p_tgl) - 1) DAY AND LAST_DAY(p_tgl)) THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'Proses sudah pernah dijalankan, Lakukan Proses Pembatalan terlebih dahulu...!';
  END IF;
END$$

-- The first statement of a correction of a posted journal's voucher number
-- or description: takes the journal's row for the transaction and refuses
-- when the journal no longer is as the user found it (its date, its old
-- number or its old description, each when given) or when its office is
-- not one of the user's branch (when a branch is given). A refused
-- correction writes nothing.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_acc_kunci_koreksi_jurnal(p_trans_id VARCHAR(50), p_tgl DATE,
                                                                  p_no_bukti VARCHAR(50), p_uraian VARCHAR(255),
                                                                  p_cabang VARCHAR(10))
MODIFIES SQL DATA
BEGIN
  DECLARE v_n INT;
  SELECT COUNT(*) INTO v_n FROM (
    SELECT trans_id FROM ${DbName}.transaksi_master
     WHERE trans_id = p_trans_id
       AND (p_tgl IS NULL OR tgl_trans = p_tgl)
       AND (p_no_bukti IS NULL OR no_bukti = p_no_bukti)
       AND (p_uraian IS NULL OR uraian = p_uraian)
       AND (p_cabang IS NULL OR kode_kantor IN (SELECT kode_kantor FROM ${DbName}.app_kode_kantor
                                                 WHERE kode_cabang = p_cabang))
       FOR UPDATE) j;
  IF v_n = 0 THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'Data jurnal sudah berubah atau bukan milik cabang anda, data tidak diubah...!';
  END IF;
END$$

-- A setting's value ('' when the key has no row).
CREATE OR REPLACE FUNCTION ${DbName}.acc_setting(p_id VARCHAR(100)) RETURNS VARCHAR(1000)
NOT DETERMINISTIC READS SQL DATA
RETURN IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = p_id), '')$$

-- The journal of one payroll line (data_jurnal_gaji), module "PYL":
--   D ACC_PAYROLL_PERK_GAJI      basic salary
--   D ACC_PAYROLL_PERK_TUNJANGAN the eight allowances
--   K ACC_PAYROLL_PERK_POTONGAN  the deductions withheld for others
--   K ACC_PAYROLL_PERK_KAS       paid in cash
--   K ACC_PAYROLL_PERK_TRANSFER  paid by transfer
-- Lines of 0 are left out. The line's row is locked first, so that two
-- postings of one line run one after the other; the writer rewrites the
-- journal of an earlier posting in place, so a line has one journal
-- however often it is posted. A line whose figures do not add up (one
-- stored unchecked) is refused by the writer as unbalanced.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_gaji(p_modul VARCHAR(10), p_id BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_found BIGINT;
  DECLARE v_tgl DATE;
  DECLARE v_bukti VARCHAR(50);
  DECLARE v_kantor VARCHAR(10);
  DECLARE v_uraian VARCHAR(255);
  DECLARE v_user VARCHAR(20);
  DECLARE v_gp, v_tunj, v_pot, v_cash, v_transfer DECIMAL(22,2);
  DECLARE v_alasan VARCHAR(200);
  DECLARE v_own_transaction INT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF v_own_transaction = 1 THEN
      ROLLBACK;
    END IF;
    RESIGNAL;
  END;

  -- The line's lock must last until its journal is written.
  IF @@in_transaction = 0 THEN
    SET v_own_transaction = 1;
    START TRANSACTION;
  END IF;
  SELECT id, tgl, no_bukti, kode_kantor, LEFT(CONCAT(uraian, ' ', keterangan), 255), user_id, gp,
         tunj_makan + tunj_transport + tunj_komunikasi + tunj_jabatan + tunj_penempatan + tunj_lembur + tunj_keahlian
           + tunj_lain,
         pot_pinjaman + pot_terlambat + pot_kasbon + pot_lain + bpjsket_karyawan + koperasi_pinjaman
           + koperasi_simpanan + bpjskes_karyawan,
         total_cash, total_transfer
    INTO v_found, v_tgl, v_bukti, v_kantor, v_uraian, v_user, v_gp, v_tunj, v_pot, v_cash, v_transfer
    FROM ${DbName}.data_jurnal_gaji WHERE id = p_id FOR UPDATE;
  IF v_found IS NULL THEN
    SET v_alasan = CONCAT('Data jurnal gaji ', p_id, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;

  CALL ${DbName}.sp_posting_jurnal_mulai();
  INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
  SELECT l.kode_perk, l.debet, l.kredit, v_uraian, v_kantor FROM (
    SELECT 1 AS urut, ${DbName}.acc_setting('ACC_PAYROLL_PERK_GAJI') AS kode_perk, v_gp AS debet, 0 AS kredit
    UNION ALL SELECT 2, ${DbName}.acc_setting('ACC_PAYROLL_PERK_TUNJANGAN'), v_tunj, 0
    UNION ALL SELECT 3, ${DbName}.acc_setting('ACC_PAYROLL_PERK_POTONGAN'), 0, v_pot
    UNION ALL SELECT 4, ${DbName}.acc_setting('ACC_PAYROLL_PERK_KAS'), 0, v_cash
    UNION ALL SELECT 5, ${DbName}.acc_setting('ACC_PAYROLL_PERK_TRANSFER'), 0, v_transfer) l
   WHERE l.debet <> 0 OR l.kredit <> 0
   ORDER BY l.urut;
  CALL ${DbName}.sp_posting_jurnal_tulis(p_modul, p_id, 'PYL', v_bukti, v_tgl, v_uraian, v_user, v_kantor,
                                         @zentara_posting_pyl_id);
  IF v_own_transaction = 1 THEN
    COMMIT;
  END IF;
END$$

-- The journal of one office's share of the income-tax estimate
-- (taksiran_pajak), module "PTP": a positive share D tax expense
-- (ACC_TAKSIRAN_PAJAK_PERK_BIAYA) K tax payable
-- (ACC_TAKSIRAN_PAJAK_PERK_HUTANG), a negative one (the estimate went down)
-- the other way round. A share of 0 has no journal: one posted before is
-- removed. The share's row is locked first, so that two runs of the same
-- job leave one journal.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_PTP(p_modul VARCHAR(10), p_id BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_found BIGINT;
  DECLARE v_tgl DATE;
  DECLARE v_kantor VARCHAR(10);
  DECLARE v_jumlah DECIMAL(22,2);
  DECLARE v_uraian VARCHAR(255);
  DECLARE v_biaya, v_hutang VARCHAR(30);
  DECLARE v_alasan VARCHAR(200);
  DECLARE v_own_transaction INT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF v_own_transaction = 1 THEN
      ROLLBACK;
    END IF;
    RESIGNAL;
  END;

  IF @@in_transaction = 0 THEN
    SET v_own_transaction = 1;
    START TRANSACTION;
  END IF;
  SELECT id, tgl_laporan, kode_kantor, taksiran_pajak INTO v_found, v_tgl, v_kantor, v_jumlah
    FROM ${DbName}.taksiran_pajak WHERE id = p_id FOR UPDATE;
  IF v_found IS NULL THEN
    SET v_alasan = CONCAT('Taksiran pajak ', p_id, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF v_jumlah = 0 THEN
    DELETE FROM ${DbName}.transaksi_master WHERE modul_id_source = p_modul AND trans_id_source = p_id;
  ELSE
    SET v_uraian = CONCAT('Taksiran Pajak Penghasilan ', DATE_FORMAT(v_tgl, '%m-%Y'));
    SET v_biaya = ${DbName}.acc_setting('ACC_TAKSIRAN_PAJAK_PERK_BIAYA');
    SET v_hutang = ${DbName}.acc_setting('ACC_TAKSIRAN_PAJAK_PERK_HUTANG');
    CALL ${DbName}.sp_posting_jurnal_mulai();
    INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail) VALUES
      (IF(v_jumlah > 0, v_biaya, v_hutang), ABS(v_jumlah), 0, v_uraian, v_kantor),
      (IF(v_jumlah > 0, v_hutang, v_biaya), 0, ABS(v_jumlah), v_uraian, v_kantor);
    CALL ${DbName}.sp_posting_jurnal_tulis(p_modul, p_id, 'PTP', CONCAT('PTP-', p_id), v_tgl, v_uraian, '0', v_kantor,
                                           @zentara_posting_ptp_id);
  END IF;
  IF v_own_transaction = 1 THEN
    COMMIT;
  END IF;
END$$

-- The income-tax estimate of a report date (a month end), for every office:
--   - an office's profit before tax is its income less its expenses of the
--     year up to the date (journal lines on "PENDAPATAN" and "BIAYA"
--     accounts of the office's journals; the closing journals and the tax
--     accounts left out);
--   - the year's estimate is the rate (ACC_TARIF_TAKSIRAN_PAJAK, per cent)
--     of the consolidated profit when it is positive, 0 otherwise, to the
--     cent;
--   - the month's provision is that estimate less the provisions already
--     made this year (those of the year's earlier report dates), so a month
--     skipped is caught up by the next and the year's provisions always add
--     up to its latest estimate;
--   - a month earlier than one already provided this year is refused, with
--     the later month named: that month's provision has caught this one up
--     already, and a provision of its own would be made twice (recomputing
--     the later months instead would rewrite shares already posted). The
--     latest month may be recomputed as often as needed;
--   - one run of a year at a time (a named lock of the schema and year,
--     waited for up to 30 seconds, otherwise refused): two months run at
--     once would each count only the months before both as provided, and
--     provide the earlier one's share twice;
--   - each office with a profit gets a share of the provision in proportion
--     to its profit, to the cent; the cents that rounding leaves over go to
--     the office with the greatest profit, so the shares add up to the
--     provision exactly. When no office has a profit, the head office
--     (sandi_cabang "001") takes the whole provision.
-- Recomputing replaces the date's figures (the rows keep their ids, so a
-- posted share's journal is rewritten by its next posting).
CREATE OR REPLACE PROCEDURE ${DbName}.sp_proses_taksiran_pajak(p_tgl DATE)
MODIFIES SQL DATA
BEGIN
  DECLARE v_tgl DATE DEFAULT LAST_DAY(p_tgl);
  DECLARE v_awal DATE DEFAULT MAKEDATE(YEAR(p_tgl), 1);
  DECLARE v_tarif DECIMAL(9,4);
  DECLARE v_konsol, v_laba, v_rugi, v_taksiran, v_lalu, v_bulan_ini, v_dibagi DECIMAL(22,2) DEFAULT 0;
  DECLARE v_terbesar VARCHAR(10);
  DECLARE v_biaya_pajak VARCHAR(30);
  DECLARE v_kemudian DATE;
  DECLARE v_alasan VARCHAR(250);
  DECLARE v_kunci VARCHAR(190) DEFAULT CONCAT('${DbName}.taksiran_pajak:', YEAR(LAST_DAY(p_tgl)));
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    DO RELEASE_LOCK(v_kunci);
    RESIGNAL;
  END;

  IF COALESCE(GET_LOCK(v_kunci, 30), 0) <> 1 THEN
    SET v_alasan = CONCAT('Taksiran Pajak tahun ', YEAR(v_tgl), ' sedang diproses di tempat lain, silakan coba lagi...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  -- The year's rows as committed (a locking read), whatever the caller's
  -- transaction has read before.
  SELECT MIN(tgl_laporan) INTO v_kemudian FROM ${DbName}.master_taksiran_pajak
   WHERE tgl_laporan > v_tgl AND YEAR(tgl_laporan) = YEAR(v_tgl) LOCK IN SHARE MODE;
  IF v_kemudian IS NOT NULL THEN
    SET v_alasan = CONCAT('Taksiran Pajak ', DATE_FORMAT(v_kemudian, '%M %Y', 'id_ID'), ' sudah dibentuk: ',
                          DATE_FORMAT(v_tgl, '%M %Y', 'id_ID'), ' tidak dapat diproses lagi, bagiannya sudah termasuk dalam ',
                          DATE_FORMAT(v_kemudian, '%M %Y', 'id_ID'), '...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;

  SET v_tarif = IFNULL(CAST(NULLIF(${DbName}.acc_setting('ACC_TARIF_TAKSIRAN_PAJAK'), '') AS DECIMAL(9,4)), 0);
  -- The provision's own expense is no cost of the profit before tax: left
  -- out, a month recomputed after its shares were posted (and every later
  -- month) would be provided on the profit after tax.
  SET v_biaya_pajak = IFNULL(TRIM(${DbName}.acc_setting('ACC_TAKSIRAN_PAJAK_PERK_BIAYA')), '');

  DROP TEMPORARY TABLE IF EXISTS tmp_taksiran_pajak;
  CREATE TEMPORARY TABLE tmp_taksiran_pajak (
    kode_kantor VARCHAR(10) NOT NULL PRIMARY KEY,
    laba DECIMAL(22,2) NOT NULL DEFAULT 0,
    porsi DECIMAL(20,12) NOT NULL DEFAULT 0,
    bagian DECIMAL(22,2) NOT NULL DEFAULT 0
  ) ENGINE=MEMORY;
  INSERT INTO tmp_taksiran_pajak (kode_kantor, laba)
  SELECT k.kode_kantor, IFNULL(SUM(CASE p.type_perk WHEN 'PENDAPATAN' THEN d.kredit - d.debet
                                                     WHEN 'BIAYA' THEN IF(d.kode_perk = v_biaya_pajak, 0, d.kredit - d.debet)
                                                     ELSE 0 END), 0)
    FROM ${DbName}.app_kode_kantor k
    LEFT JOIN ${DbName}.transaksi_master m ON m.kode_kantor = k.kode_kantor AND m.tgl_trans BETWEEN v_awal AND v_tgl
         AND m.kode_jurnal <> 'CLS'
    LEFT JOIN ${DbName}.transaksi_detail d ON d.master_id = m.trans_id
    LEFT JOIN ${DbName}.perkiraan p ON p.kode_perk = d.kode_perk
   GROUP BY k.kode_kantor;

  SELECT IFNULL(SUM(laba), 0), IFNULL(SUM(GREATEST(laba, 0)), 0), IFNULL(SUM(LEAST(laba, 0)), 0)
    INTO v_konsol, v_laba, v_rugi FROM tmp_taksiran_pajak;
  SET v_taksiran = ROUND(v_tarif * GREATEST(v_konsol, 0) / 100, 2);
  SELECT IFNULL(SUM(taksiran_pajak_bln_ini), 0) INTO v_lalu FROM ${DbName}.master_taksiran_pajak
   WHERE tgl_laporan >= v_awal AND tgl_laporan < v_tgl LOCK IN SHARE MODE;
  SET v_bulan_ini = v_taksiran - v_lalu;

  IF v_laba > 0 THEN
    UPDATE tmp_taksiran_pajak SET porsi = IF(laba > 0, laba / v_laba, 0);
    UPDATE tmp_taksiran_pajak SET bagian = ROUND(v_bulan_ini * laba / v_laba, 2) WHERE laba > 0;
    SET v_terbesar = (SELECT kode_kantor FROM tmp_taksiran_pajak ORDER BY laba DESC, kode_kantor LIMIT 1);
  ELSE
    SET v_terbesar = IFNULL((SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE sandi_cabang = '001'
                              ORDER BY kode_kantor LIMIT 1),
                            (SELECT kode_kantor FROM tmp_taksiran_pajak ORDER BY kode_kantor LIMIT 1));
    UPDATE tmp_taksiran_pajak SET porsi = 1 WHERE kode_kantor = v_terbesar;
  END IF;
  SELECT IFNULL(SUM(bagian), 0) INTO v_dibagi FROM tmp_taksiran_pajak;
  UPDATE tmp_taksiran_pajak SET bagian = bagian + (v_bulan_ini - v_dibagi) WHERE kode_kantor = v_terbesar;

  REPLACE INTO ${DbName}.master_taksiran_pajak
    (tgl_laporan, total_lr_konsol, total_laba_konsol, total_rugi_konsol, tarif_taksiran_pajak,
     total_taksiran_bln_lalu_konsol, total_taksiran_bln_ini_konsol, taksiran_pajak_bln_ini, last_update)
  VALUES (v_tgl, v_konsol, v_laba, v_rugi, v_tarif, v_lalu, v_taksiran, v_bulan_ini, NOW());
  INSERT INTO ${DbName}.taksiran_pajak
    (tgl_laporan, kode_kantor, saldo_lr_b4_pajak_bln_ini, porsi_taksiran_pajak, porsi_taksiran_pajak_persen,
     taksiran_pajak, last_update)
  SELECT v_tgl, kode_kantor, laba, porsi, ROUND(porsi * 100, 4), bagian, NOW() FROM tmp_taksiran_pajak
  ON DUPLICATE KEY UPDATE saldo_lr_b4_pajak_bln_ini = VALUES(saldo_lr_b4_pajak_bln_ini),
    porsi_taksiran_pajak = VALUES(porsi_taksiran_pajak),
    porsi_taksiran_pajak_persen = VALUES(porsi_taksiran_pajak_persen),
    taksiran_pajak = VALUES(taksiran_pajak), last_update = VALUES(last_update);
  DELETE FROM ${DbName}.taksiran_pajak
   WHERE tgl_laporan = v_tgl AND kode_kantor NOT IN (SELECT kode_kantor FROM tmp_taksiran_pajak);
  DROP TEMPORARY TABLE tmp_taksiran_pajak;
  DO RELEASE_LOCK(v_kunci);
END$$

-- One office's estimate. An office's share depends on every office's
-- profit, so the whole date is recomputed and the shares keep adding up to
-- the provision; an office that does not exist is refused.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_proses_taksiran_pajak_kantor(p_kantor VARCHAR(10), p_tgl DATE)
MODIFIES SQL DATA
BEGIN
  DECLARE v_alasan VARCHAR(200);
  IF NOT EXISTS (SELECT 1 FROM ${DbName}.app_kode_kantor WHERE kode_kantor = p_kantor) THEN
    SET v_alasan = CONCAT('Kode kantor ', IFNULL(p_kantor, ''), ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  CALL ${DbName}.sp_proses_taksiran_pajak(p_tgl);
END$$

DELIMITER ;
