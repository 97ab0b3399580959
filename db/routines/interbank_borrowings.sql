-- The borrowings' server side: the outstanding principal from the rows,
-- the guard that locks a borrowing before a save writes anything, the
-- journal of a drawdown and of a verified repayment.

DELIMITER $$

-- A borrowing's rows are read through the account's key (ix_rek_tgl)
-- wherever a save reads them: a save's reads lock what they read, and on a
-- small table the server would rather scan it all and wait for every other
-- borrowing's uncommitted rows (another branch's month-end run).

-- Outstanding principal on a date: drawdowns (class 1) less repayments
-- (class 3).
CREATE OR REPLACE FUNCTION ${DbName}.ABPGetSaldoAkhir(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(CASE FLOOR(my_kode_trans / 100) WHEN 1 THEN kre_pokok WHEN 3 THEN -kre_pokok ELSE 0 END), 0)
          FROM ${DbName}.abptrans FORCE INDEX (ix_rek_tgl) WHERE no_rekening = p_rek AND tgl_trans <= p_tgl)$$

-- The stored balance, status and payoff date recomputed from the rows: a
-- borrowing with a drawdown whose principal is repaid is settled (status
-- 2, tgl_lunas the last repayment); one that owes again is active.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_ABPSetSaldoAkhir(p_rek VARCHAR(25))
MODIFIES SQL DATA
BEGIN
  DECLARE v_saldo DECIMAL(20,2);
  DECLARE v_cair INT;
  DECLARE v_lunas DATE;
  SELECT COALESCE(SUM(CASE FLOOR(my_kode_trans / 100) WHEN 1 THEN kre_pokok WHEN 3 THEN -kre_pokok ELSE 0 END), 0),
         SUM(FLOOR(my_kode_trans / 100) = 1), MAX(IF(FLOOR(my_kode_trans / 100) = 3, tgl_trans, NULL))
    INTO v_saldo, v_cair, v_lunas FROM ${DbName}.abptrans FORCE INDEX (ix_rek_tgl) WHERE no_rekening = p_rek LOCK IN SHARE MODE;
  UPDATE ${DbName}.abp
     SET saldo_akhir_pokok = v_saldo,
         status = IF(status = 3, 3, IF(COALESCE(v_cair, 0) > 0 AND v_saldo <= 0, 2, 1)),
         tgl_lunas = IF(COALESCE(v_cair, 0) > 0 AND v_saldo <= 0, v_lunas, NULL)
   WHERE no_rekening = p_rek;
END$$

-- The guard of a borrowing save, run before it writes anything: the
-- borrowing's row stays locked until the commit, so two saves on one
-- borrowing run one after the other and the second sees the first's rows.
-- Refuses a borrowing that is missing, not verified or no longer active;
-- with `p_batch` above 0 (a drawdown) also a batch number that another
-- drawdown took since the schedule was imported.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_ABPKunci(p_rek VARCHAR(25), p_batch INT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_verifikasi INT;
  DECLARE v_status INT;
  DECLARE v_batch INT;
  DECLARE v_alasan VARCHAR(255);
  SELECT COUNT(*), MAX(verifikasi), MAX(status) INTO v_found, v_verifikasi, v_status
    FROM ${DbName}.abp WHERE no_rekening = p_rek FOR UPDATE;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('No Rekening ', p_rek, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF v_verifikasi <> 1 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Rekening tersebut belum di verifikasi...!';
  END IF;
  IF v_status IN (2, 3) AND p_batch > 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Rekening tersebut sudah tidak aktif/ditutup...!';
  END IF;
  IF p_batch > 0 THEN
    SELECT COUNT(*) + 1 INTO v_batch FROM ${DbName}.abptrans FORCE INDEX (ix_rek_tgl) WHERE no_rekening = p_rek AND my_kode_trans = '100';
    IF v_batch <> p_batch THEN
      SET v_alasan = CONCAT('Batch ', p_batch, ' sudah dipakai pencairan lain, batch berikutnya ', v_batch,
                            '. Silahkan import ulang jadwal angsuran !');
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
    END IF;
  END IF;
END$$

-- The journal of one borrowing row (module "ABP"): a drawdown (class 1)
-- debits the counter-account with the principal and credits the
-- borrowing's principal account, and pays the deferred costs (provision,
-- fee, transaction cost) from the counter-account; a repayment (class 3)
-- debits principal, interest expense (less the share that settles accrued
-- interest payable, which debits that account) and penalty, and credits
-- the counter-account. The counter-account is the user's cash account for
-- codes 100 and 300, the transfer account of the row otherwise.
--
-- "AAC" posts an accrual row (class 4 of abptrans): interest expense
-- debited, accrued interest payable credited, both with the row's
-- kre_bunga. "AMR" posts an amortisation row: `p_id` is then the id of
-- abp_amortisasi, a counter of its own, so the code keeps it from ever
-- being read as a drawdown's abptrans_id; each cost's expense account is
-- debited and its deferred-cost account credited. Both journals carry
-- modul_id_source "ABP" and the row's id, and are refused (nothing
-- written) when an account they need is blank or not a detail account.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_abp(p_modul VARCHAR(10), p_id BIGINT)
MODIFIES SQL DATA
proc: BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_kelas INT;
  DECLARE v_kode VARCHAR(5);
  DECLARE v_tgl DATE;
  DECLARE v_kuitansi VARCHAR(50);
  DECLARE v_ket VARCHAR(255);
  DECLARE v_user VARCHAR(20);
  DECLARE v_kantor VARCHAR(10);
  DECLARE v_ob VARCHAR(25);
  DECLARE v_pokok, v_bunga, v_bmhd, v_denda, v_prov, v_adm, v_biaya DECIMAL(20,2);
  DECLARE v_perk_pokok, v_perk_bayar, v_perk_prov, v_perk_adm, v_perk_biaya, v_perk_bunga, v_perk_yad, v_perk_denda,
          v_lawan VARCHAR(25);
  DECLARE v_master BIGINT;
  IF p_modul IN ('AAC', 'AMR') THEN
    CALL ${DbName}.sp_posting_jurnal_abp_bulanan(p_modul, p_id);
    LEAVE proc;
  END IF;
  SELECT COUNT(*), MAX(FLOOR(t.my_kode_trans / 100)), MAX(t.kode_trans), MAX(t.tgl_trans), MAX(t.kuitansi), MAX(t.keterangan),
         MAX(t.userid), MAX(t.kode_kantor), MAX(t.kode_perk_ob), MAX(t.kre_pokok), MAX(t.kre_bunga), MAX(t.bunga_bmhd),
         MAX(t.kre_denda), MAX(t.kre_provisi), MAX(t.kre_adm), MAX(t.kre_biaya_trans), MAX(a.kode_perk),
         MAX(COALESCE(NULLIF(i.perk_pokok, ''), a.kode_perk)), MAX(i.perk_provisi), MAX(i.perk_administrasi),
         MAX(i.perk_biaya_trans), MAX(i.perk_biaya_bunga), MAX(i.perk_bunga_yad), MAX(i.kode_perk_denda)
    INTO v_found, v_kelas, v_kode, v_tgl, v_kuitansi, v_ket, v_user, v_kantor, v_ob, v_pokok, v_bunga, v_bmhd, v_denda,
         v_prov, v_adm, v_biaya, v_perk_pokok, v_perk_bayar, v_perk_prov, v_perk_adm, v_perk_biaya, v_perk_bunga,
         v_perk_yad, v_perk_denda
    FROM ${DbName}.abptrans t JOIN ${DbName}.abp a ON a.no_rekening = t.no_rekening
    LEFT JOIN ${DbName}.abp_integrasi i ON i.kode_integrasi = a.kode_integrasi
   WHERE t.abptrans_id = p_id;
  IF v_found = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Transaksi ABP tidak ditemukan, jurnal tidak dapat dibuat';
  END IF;
  IF v_kode IN ('100', '300') THEN
    SET v_lawan = (SELECT kode_perk_kas FROM ${DbName}.`user` WHERE user_id = v_user LIMIT 1);
  ELSE
    SET v_lawan = v_ob;
  END IF;
  IF COALESCE(TRIM(v_lawan), '') = '' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Kode perkiraan lawan transaksi ABP kosong, jurnal tidak dapat dibuat';
  END IF;
  SET v_master = ${DbName}.get_next_id();
  INSERT INTO ${DbName}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, trans_id_source,
         userid, kode_kantor, waktu)
  VALUES (v_master, 'ABP', v_kuitansi, v_tgl, v_ket, p_modul, CAST(p_id AS CHAR), v_user, v_kantor,
          CONCAT(${DbName}.get_tgl(), ' ', ${DbName}.get_jam()));
  INSERT INTO ${DbName}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan, kode_kantor_detail)
  SELECT ${DbName}.get_next_id(), v_master, x.kode_perk, x.debet, x.kredit, v_ket, v_kantor FROM (
    SELECT 1 AS urut, v_lawan AS kode_perk, v_pokok AS debet, 0 AS kredit FROM DUAL WHERE v_kelas = 1
    UNION ALL SELECT 2, v_perk_pokok, 0, v_pokok FROM DUAL WHERE v_kelas = 1
    UNION ALL SELECT 3, v_perk_prov, v_prov, 0 FROM DUAL WHERE v_kelas = 1
    UNION ALL SELECT 4, v_perk_adm, v_adm, 0 FROM DUAL WHERE v_kelas = 1
    UNION ALL SELECT 5, v_perk_biaya, v_biaya, 0 FROM DUAL WHERE v_kelas = 1
    UNION ALL SELECT 6, v_lawan, 0, v_prov + v_adm + v_biaya FROM DUAL WHERE v_kelas = 1
    UNION ALL SELECT 7, v_perk_bayar, v_pokok, 0 FROM DUAL WHERE v_kelas = 3
    UNION ALL SELECT 8, v_perk_bunga, v_bunga - v_bmhd, 0 FROM DUAL WHERE v_kelas = 3
    UNION ALL SELECT 9, v_perk_yad, v_bmhd, 0 FROM DUAL WHERE v_kelas = 3
    UNION ALL SELECT 10, v_perk_denda, v_denda, 0 FROM DUAL WHERE v_kelas = 3
    UNION ALL SELECT 11, v_lawan, 0, v_pokok + v_bunga + v_denda FROM DUAL WHERE v_kelas = 3) x
   WHERE x.debet + x.kredit <> 0 ORDER BY x.urut;
END$$

DELIMITER ;

DELIMITER $$

-- The schedule of a borrowing as its repayments stand: bills (class 2) up
-- to a date less repayments (class 3), by part ('P' principal, any other
-- value interest), never below 0.
CREATE OR REPLACE FUNCTION ${DbName}.get_next_pinjaman_bagian(p_rek VARCHAR(25), p_tgl DATE, p_bagian CHAR(1)) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN GREATEST((SELECT COALESCE(SUM(IF(FLOOR(my_kode_trans / 100) = 2 AND tgl_trans <= p_tgl, IF(p_bagian = 'P', kre_pokok, kre_bunga), 0))
                              - SUM(IF(FLOOR(my_kode_trans / 100) = 3, IF(p_bagian = 'P', kre_pokok, kre_bunga), 0)), 0)
                   FROM ${DbName}.abptrans FORCE INDEX (ix_rek_tgl) WHERE no_rekening = p_rek), 0)$$

CREATE OR REPLACE FUNCTION ${DbName}.get_next_pinjaman_pokok(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.get_next_pinjaman_bagian(p_rek, p_tgl, 'P')$$

CREATE OR REPLACE FUNCTION ${DbName}.get_next_pinjaman_bunga(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.get_next_pinjaman_bagian(p_rek, p_tgl, 'B')$$

-- The number of the next instalment: the first bill whose principal and
-- interest, added up in order, the repayments do not cover.
CREATE OR REPLACE FUNCTION ${DbName}.get_next_pinjaman(p_rek VARCHAR(25), p_tgl DATE) RETURNS INT
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_dibayar DECIMAL(20,2);
  DECLARE v_ke INT;
  SELECT COALESCE(SUM(kre_pokok + kre_bunga), 0) INTO v_dibayar FROM ${DbName}.abptrans FORCE INDEX (ix_rek_tgl)
   WHERE no_rekening = p_rek AND FLOOR(my_kode_trans / 100) = 3;
  SELECT MIN(d.angsuran_ke) INTO v_ke FROM (
    SELECT angsuran_ke, SUM(kre_pokok + kre_bunga) OVER (ORDER BY batch_id, angsuran_ke, abptrans_id) AS kumulatif
      FROM ${DbName}.abptrans FORCE INDEX (ix_rek_tgl) WHERE no_rekening = p_rek AND FLOOR(my_kode_trans / 100) = 2) d
   WHERE d.kumulatif > v_dibayar;
  RETURN COALESCE(v_ke, (SELECT COALESCE(MAX(angsuran_ke), 0) + 1 FROM ${DbName}.abptrans FORCE INDEX (ix_rek_tgl)
                          WHERE no_rekening = p_rek AND FLOOR(my_kode_trans / 100) = 2));
END$$

-- Whether a repayment fits the schedule: "0" when its principal and its
-- interest are each no more than what the whole schedule still asks, "1"
-- otherwise.
CREATE OR REPLACE FUNCTION ${DbName}.get_valid_pinjaman(p_rek VARCHAR(25), p_pokok DECIMAL(20,2), p_bunga DECIMAL(20,2)) RETURNS VARCHAR(1)
NOT DETERMINISTIC READS SQL DATA
RETURN IF(p_pokok >= 0 AND p_bunga >= 0 AND p_pokok <= ${DbName}.get_next_pinjaman_bagian(p_rek, '9999-12-31', 'P')
          AND p_bunga <= ${DbName}.get_next_pinjaman_bagian(p_rek, '9999-12-31', 'B'), '0', '1')$$

-- The checks of a repayment, run inside its save after the borrowing is
-- locked (sp_ABPKunci), so that a second teller paying the same
-- instalment sees the first one's row and is refused: a payoff must pay
-- exactly the outstanding principal; any other repayment must fit the
-- schedule, and with `p_bulan_ini` 1 no more than the bill of the month
-- ending `p_akhir_bulan`. The instalment the screen proposed (`p_ke`,
-- from the date `p_tgl`) must still be the next one: another teller who
-- paid it meanwhile has moved it on.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_ABPCekAngsuran(p_rek VARCHAR(25), p_pokok DECIMAL(20,2), p_bunga DECIMAL(20,2),
                                                       p_lunas TINYINT, p_bulan_ini TINYINT, p_akhir_bulan DATE,
                                                       p_ke INT, p_tgl DATE)
READS SQL DATA
BEGIN
  DECLARE v_saldo DECIMAL(20,2);
  DECLARE v_ke INT;
  DECLARE v_alasan VARCHAR(255);
  SET v_ke = ${DbName}.get_next_pinjaman(p_rek, p_tgl);
  IF p_ke > 0 AND v_ke <> p_ke THEN
    SET v_alasan = CONCAT('Angsuran ke ', p_ke, ' sudah dibayar oleh transaksi lain, angsuran berikutnya ke ', v_ke,
                          '. Silahkan ulangi transaksi !');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT COALESCE(SUM(CASE FLOOR(my_kode_trans / 100) WHEN 1 THEN kre_pokok WHEN 3 THEN -kre_pokok ELSE 0 END), 0)
    INTO v_saldo FROM ${DbName}.abptrans FORCE INDEX (ix_rek_tgl) WHERE no_rekening = p_rek LOCK IN SHARE MODE;
  IF p_lunas = 1 THEN
    IF p_pokok <> v_saldo THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Jumlah setoran pelunasan pokok/bunga yang dimasukkan tidak sesuai dengan jadwal...!';
    END IF;
  ELSEIF p_bulan_ini = 1 THEN
    IF p_pokok > ${DbName}.get_next_pinjaman_pokok(p_rek, p_akhir_bulan)
       OR p_bunga > ${DbName}.get_next_pinjaman_bunga(p_rek, p_akhir_bulan) THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Pembayaran Angsuran Pokok+Bunga tidak boleh melebihi Tagihan Pokok+Bunga bulan ini...!';
    END IF;
  ELSEIF ${DbName}.get_valid_pinjaman(p_rek, p_pokok, p_bunga) <> '0' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Jumlah setoran pelunasan pokok/bunga yang dimasukkan tidak sesuai dengan jadwal...!';
  END IF;
END$$

-- The share of a repayment's interest that settles interest accrued as
-- payable: every accrual (class 4) of the months before that of `p_tgl`
-- still open, that is less the settlements (class 5) made before that
-- month and those of earlier repayments of the month itself; never below
-- 0 and never above the interest paid. Open accruals of every earlier
-- month count, not the previous month's alone: a repayment made a month
-- late settles the accrual it follows (else the payable stays, the
-- interest is expensed twice and the branch's next accrual run is refused
-- for the accrual left open). `p_sampai` (the business date) bounds the
-- rows read.
CREATE OR REPLACE FUNCTION ${DbName}.get_bunga_bmhd_abp(p_rek VARCHAR(25), p_tgl DATE, p_sampai DATE, p_id BIGINT,
                                                       p_bunga DECIMAL(20,2)) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_awal DATE DEFAULT DATE_SUB(p_tgl, INTERVAL DAYOFMONTH(p_tgl) - 1 DAY);
  DECLARE v_b DECIMAL(20,2);
  SELECT COALESCE(SUM(IF(FLOOR(my_kode_trans / 100) = 4 AND tgl_trans < v_awal, kre_bunga, 0))
                  - SUM(IF(FLOOR(my_kode_trans / 100) = 5 AND tgl_trans < v_awal, kre_bunga, 0))
                  - SUM(IF(FLOOR(my_kode_trans / 100) = 5 AND tgl_trans >= v_awal AND tgl_trans <= p_tgl
                           AND CAST(trans_id_source AS SIGNED) < p_id, kre_bunga, 0)), 0)
    INTO v_b FROM ${DbName}.abptrans FORCE INDEX (ix_rek_tgl)
   WHERE no_rekening = p_rek AND tgl_trans <= p_sampai AND my_kode_trans IN ('400', '500');
  RETURN LEAST(GREATEST(v_b, 0), GREATEST(p_bunga, 0));
END$$

-- A verified repayment journals itself in the transaction that writes it:
-- the program writes only the row.
CREATE OR REPLACE TRIGGER ${DbName}.tr_abptrans_jurnal_angsuran AFTER INSERT ON ${DbName}.abptrans FOR EACH ROW
BEGIN
  IF FLOOR(NEW.my_kode_trans / 100) = 3 AND NEW.kode_trans IN ('300', '301') AND NEW.verifikasi = '1' THEN
    CALL ${DbName}.sp_posting_jurnal_abp('ABP', NEW.abptrans_id);
  END IF;
END$$

DELIMITER ;

DELIMITER $$

-- Refuses (SIGNAL) a journal line's account that is blank or not a detail
-- account of the chart; `p_peran` names the role in the message.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_abp_cek_perk(p_kode_perk VARCHAR(25), p_peran VARCHAR(100), p_integrasi VARCHAR(3))
READS SQL DATA
BEGIN
  DECLARE v_alasan VARCHAR(255);
  DECLARE v_gd VARCHAR(5);
  IF COALESCE(TRIM(p_kode_perk), '') = '' THEN
    SET v_alasan = CONCAT('Kode Perkiraan ', p_peran, ' integrasi ', p_integrasi, ' belum didefinisikan, Proses tidak dapat dilanjutkan !');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  -- A plain read: a condition's subquery would read the account's totals
  -- row with a shared lock held until the run commits, and every branch's
  -- journal on the account would wait for it.
  SELECT MAX(TRIM(g_or_d)) INTO v_gd FROM ${DbName}.perkiraan WHERE kode_perk = p_kode_perk;
  IF COALESCE(v_gd, '') <> 'D' THEN
    SET v_alasan = CONCAT('Kode Perkiraan ', p_peran, ' (', p_kode_perk, ') integrasi ', p_integrasi,
                          ' ada di Level General, Proses tidak dapat dilanjutkan !');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
END$$

-- The rows of a month-end run of branch `p_cabang` into the session table
-- tmp_abp_baris, read by a cursor (a plain read, no locks): with `p_batal`
-- 0 the rows of the date `p_tgl` still without a journal (accrual: class 4
-- rows of the run; amortisation: class 2 rows), with 1 the rows a
-- cancellation takes (accrual: of the date; amortisation: of the month).
-- The run then reaches them by their key: an INSERT ... SELECT or DELETE
-- that found them by date and office would read with locks every branch's
-- rows of the date (and the journals' source key), held until the run
-- commits, and another branch's teller or run would wait for them.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_abp_baris_proses(p_jenis VARCHAR(3), p_cabang VARCHAR(10), p_tgl DATE, p_batal TINYINT)
READS SQL DATA
BEGIN
  DECLARE v_awal DATE DEFAULT IF(p_batal = 1 AND p_jenis <> 'AAC', DATE_SUB(p_tgl, INTERVAL DAYOFMONTH(p_tgl) - 1 DAY), p_tgl);
  DECLARE v_akhir DATE DEFAULT IF(p_batal = 1 AND p_jenis <> 'AAC', LAST_DAY(p_tgl), p_tgl);
  DECLARE v_id BIGINT;
  DECLARE v_akhir_baca TINYINT DEFAULT 0;
  DECLARE c_baris CURSOR FOR
    SELECT t.abptrans_id FROM ${DbName}.abptrans t JOIN ${DbName}.abp a ON a.no_rekening = t.no_rekening
     WHERE p_jenis = 'AAC' AND t.my_kode_trans = '400' AND t.modul_id_source IS NULL AND t.tgl_trans = p_tgl
       AND a.kode_kantor IN (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = p_cabang)
       AND (p_batal = 1 OR NOT EXISTS (SELECT 1 FROM ${DbName}.transaksi_master m WHERE m.kode_jurnal = 'AAC' AND m.modul_id_source = 'ABP'
                                        AND m.trans_id_source = CAST(t.abptrans_id AS CHAR)))
    UNION ALL
    SELECT x.id FROM ${DbName}.abp_amortisasi x
     WHERE p_jenis <> 'AAC' AND x.my_kode_trans = '200' AND x.tgl_trans BETWEEN v_awal AND v_akhir AND (p_batal = 1 OR x.modul_id_source = '')
       AND x.kode_kantor IN (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = p_cabang)
       AND (p_batal = 1 OR NOT EXISTS (SELECT 1 FROM ${DbName}.transaksi_master m WHERE m.kode_jurnal = 'AMR' AND m.modul_id_source = 'ABP'
                                        AND m.trans_id_source = CAST(x.id AS CHAR)));
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_akhir_baca = 1;
  CREATE OR REPLACE TEMPORARY TABLE tmp_abp_baris (id BIGINT NOT NULL PRIMARY KEY) ENGINE=MEMORY;
  OPEN c_baris;
  baca: LOOP
    FETCH c_baris INTO v_id;
    IF v_akhir_baca = 1 THEN
      LEAVE baca;
    END IF;
    INSERT IGNORE INTO tmp_abp_baris (id) VALUES (v_id);
  END LOOP;
  CLOSE c_baris;
END$$

-- The journals of month-end rows ("AAC" accrual rows of abptrans, "AMR"
-- amortisation rows of abp_amortisasi), written as a set: the rows go to
-- tmp_abp_jurnal first (the run's rows without a journal, or the one row
-- `p_id`), every account the rows need is checked before the first write
-- (in the rows' order, so the refusal names what the first refused row
-- lacks), then all headers with one statement and all lines with one
-- more, ids from the sequence in the rows' order and each journal's lines
-- in their order, and the accounts' totals moved once per account. One
-- journal per row, modul_id_source "ABP", the row's id.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_abp_jurnal_bulanan(p_jenis VARCHAR(3), p_cabang VARCHAR(10), p_tgl DATE, p_id BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_done INT DEFAULT 0;
  DECLARE v_integrasi VARCHAR(3);
  DECLARE v_k1, v_k2, v_k3, v_k4, v_k5, v_k6 VARCHAR(25);
  DECLARE v_p, v_a, v_b TINYINT;
  DECLARE v_waktu VARCHAR(40);
  DECLARE v_j1, v_j2 DECIMAL(20,2);
  -- One check per integration code (and, for amortisation, per set of
  -- costs present), in the order of the first row that has it.
  DECLARE c_cek CURSOR FOR
    SELECT integrasi, MAX(k1), MAX(k2), MAX(k3), MAX(k4), MAX(k5), MAX(k6), j1 <> 0, j2 <> 0, j3 <> 0
      FROM tmp_abp_jurnal GROUP BY integrasi, j1 <> 0, j2 <> 0, j3 <> 0 ORDER BY MIN(urut);
  -- The lines' totals per account, moved once for the whole set.
  DECLARE c_saldo CURSOR FOR
    SELECT d.kode_perk, SUM(d.debet), SUM(d.kredit) FROM tmp_abp_jurnal t JOIN ${DbName}.transaksi_detail d ON d.master_id = t.master
     GROUP BY d.kode_perk ORDER BY d.kode_perk;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_done = 1;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    SET @zentara_saldo_per_set = NULL;
    RESIGNAL;
  END;
  CREATE OR REPLACE TEMPORARY TABLE tmp_abp_jurnal (
    urut INT NOT NULL AUTO_INCREMENT PRIMARY KEY, id BIGINT NOT NULL, master BIGINT NULL, tgl DATE NULL, ket VARCHAR(255) NULL,
    userid VARCHAR(20) NULL, kantor VARCHAR(10) NULL, integrasi VARCHAR(3) NULL, ada INT NOT NULL DEFAULT 1,
    j1 DECIMAL(20,2) NOT NULL DEFAULT 0, j2 DECIMAL(20,2) NOT NULL DEFAULT 0, j3 DECIMAL(20,2) NOT NULL DEFAULT 0,
    k1 VARCHAR(25) NULL, k2 VARCHAR(25) NULL, k3 VARCHAR(25) NULL, k4 VARCHAR(25) NULL, k5 VARCHAR(25) NULL, k6 VARCHAR(25) NULL
  ) ENGINE=InnoDB;  -- a month's rows of a large branch outgrow a MEMORY table
  -- The rows (the run's, read without locks, or the one row), then each by
  -- its key.
  IF p_id IS NULL THEN
    CALL ${DbName}.sp_abp_baris_proses(p_jenis, p_cabang, p_tgl, 0);
  ELSE
    CREATE OR REPLACE TEMPORARY TABLE tmp_abp_baris (id BIGINT NOT NULL PRIMARY KEY) ENGINE=MEMORY;
    INSERT INTO tmp_abp_baris (id) VALUES (p_id);
  END IF;
  IF p_jenis = 'AAC' THEN
    INSERT INTO tmp_abp_jurnal (id, tgl, ket, userid, kantor, integrasi, j1, k1, k2)
    SELECT t.abptrans_id, t.tgl_trans, t.keterangan, t.userid, t.kode_kantor, a.kode_integrasi, t.kre_bunga, i.perk_biaya_bunga,
           i.perk_bunga_yad
      FROM tmp_abp_baris b STRAIGHT_JOIN ${DbName}.abptrans t FORCE INDEX (PRIMARY) ON t.abptrans_id = b.id
      STRAIGHT_JOIN ${DbName}.abp a FORCE INDEX (PRIMARY) ON a.no_rekening = t.no_rekening
      LEFT JOIN ${DbName}.abp_integrasi i ON i.kode_integrasi = a.kode_integrasi
     WHERE FLOOR(t.my_kode_trans / 100) = 4
     ORDER BY t.abptrans_id;
    IF p_id IS NOT NULL AND ROW_COUNT() = 0 THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Transaksi Accrual ABP tidak ditemukan, jurnal tidak dapat dibuat';
    END IF;
  ELSE
    INSERT INTO tmp_abp_jurnal (id, tgl, ket, userid, kantor, integrasi, ada, j1, j2, j3, k1, k2, k3, k4, k5, k6)
    SELECT x.id, x.tgl_trans, CONCAT('Amortisasi Provisi, Adm dan Biaya ABP Pinjaman No Rek : ', x.no_rekening, ' Batch ', x.batch_id),
           x.create_by, x.kode_kantor, a.kode_integrasi, a.no_rekening IS NOT NULL, x.provisi, x.administrasi, x.biaya_trans,
           i.perk_provisi, i.perk_administrasi, i.perk_biaya_trans, i.perk_provisi_biaya, i.perk_adm_biaya, i.perk_biaya_trans_biaya
      FROM tmp_abp_baris b STRAIGHT_JOIN ${DbName}.abp_amortisasi x FORCE INDEX (PRIMARY) ON x.id = b.id
      LEFT JOIN ${DbName}.abp a FORCE INDEX (PRIMARY) ON a.no_rekening = x.no_rekening
      LEFT JOIN ${DbName}.abp_integrasi i ON i.kode_integrasi = a.kode_integrasi
     WHERE x.my_kode_trans = '200'
     ORDER BY x.id;
    IF (p_id IS NOT NULL AND ROW_COUNT() = 0) OR EXISTS (SELECT 1 FROM tmp_abp_jurnal WHERE ada = 0) THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Transaksi Amortisasi ABP tidak ditemukan, jurnal tidak dapat dibuat';
    END IF;
  END IF;
  OPEN c_cek;
  l_cek: LOOP
    FETCH c_cek INTO v_integrasi, v_k1, v_k2, v_k3, v_k4, v_k5, v_k6, v_p, v_a, v_b;
    IF v_done = 1 THEN LEAVE l_cek; END IF;
    IF p_jenis = 'AAC' THEN
      CALL ${DbName}.sp_abp_cek_perk(v_k1, 'Biaya Bunga', v_integrasi);
      CALL ${DbName}.sp_abp_cek_perk(v_k2, 'BMHD ABP', v_integrasi);
    ELSE
      IF v_p THEN
        CALL ${DbName}.sp_abp_cek_perk(v_k1, 'Provisi', v_integrasi);
        CALL ${DbName}.sp_abp_cek_perk(v_k4, 'Provisi Biaya', v_integrasi);
      END IF;
      IF v_a THEN
        CALL ${DbName}.sp_abp_cek_perk(v_k2, 'Administrasi', v_integrasi);
        CALL ${DbName}.sp_abp_cek_perk(v_k5, 'Administrasi Biaya', v_integrasi);
      END IF;
      IF v_b THEN
        CALL ${DbName}.sp_abp_cek_perk(v_k3, 'Biaya Transaksi', v_integrasi);
        CALL ${DbName}.sp_abp_cek_perk(v_k6, 'Biaya Transaksi Biaya', v_integrasi);
      END IF;
    END IF;
  END LOOP;
  CLOSE c_cek;
  SET v_waktu = CONCAT(${DbName}.get_tgl(), ' ', ${DbName}.get_jam());
  UPDATE tmp_abp_jurnal SET master = NEXT VALUE FOR ${DbName}.seq_next_id ORDER BY urut;
  INSERT INTO ${DbName}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, trans_id_source,
         userid, kode_kantor, waktu)
  SELECT master, p_jenis, '', tgl, ket, 'ABP', CAST(id AS CHAR), userid, kantor, v_waktu FROM tmp_abp_jurnal ORDER BY urut;
  -- Accrual: interest expense debited, accrued interest payable credited.
  -- Amortisation: each cost's expense account debited, its deferred-cost
  -- account credited. Every amount appears once on each side: each journal
  -- balances by construction. The lines' triggers leave the accounts'
  -- totals to the loop below meanwhile.
  SET @zentara_saldo_per_set = 1;
  INSERT INTO ${DbName}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan, kode_kantor_detail)
  SELECT NEXT VALUE FOR ${DbName}.seq_next_id, y.master, y.kode_perk, y.debet, y.kredit, y.ket, y.kantor FROM (
    SELECT t.urut, n.n, t.master, t.ket, t.kantor,
           IF(p_jenis = 'AAC', ELT(n.n, t.k1, t.k2), ELT(n.n, t.k4, t.k5, t.k6, t.k1, t.k2, t.k3)) AS kode_perk,
           CASE WHEN p_jenis = 'AAC' THEN IF(n.n = 1, t.j1, 0) WHEN n.n = 1 THEN t.j1 WHEN n.n = 2 THEN t.j2 WHEN n.n = 3 THEN t.j3
                ELSE 0 END AS debet,
           CASE WHEN p_jenis = 'AAC' THEN IF(n.n = 2, t.j1, 0) WHEN n.n = 4 THEN t.j1 WHEN n.n = 5 THEN t.j2 WHEN n.n = 6 THEN t.j3
                ELSE 0 END AS kredit
      FROM tmp_abp_jurnal t
      JOIN (SELECT 1 AS n UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5 UNION ALL SELECT 6) n
        ON n.n <= IF(p_jenis = 'AAC', 2, 6)) y
   WHERE y.debet + y.kredit <> 0
   ORDER BY y.urut, y.n;
  SET v_done = 0;
  OPEN c_saldo;
  l_saldo: LOOP
    FETCH c_saldo INTO v_k1, v_j1, v_j2;
    IF v_done = 1 THEN LEAVE l_saldo; END IF;
    CALL ${DbName}.AccPerkiraanTambahSaldo(v_k1, v_j1, v_j2);
  END LOOP;
  CLOSE c_saldo;
  SET @zentara_saldo_per_set = NULL;
  DROP TEMPORARY TABLE IF EXISTS tmp_abp_jurnal, tmp_abp_baris;
END$$

-- One month-end row's journal (see sp_posting_jurnal_abp).
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_abp_bulanan(p_modul VARCHAR(10), p_id BIGINT)
MODIFIES SQL DATA
CALL ${DbName}.sp_abp_jurnal_bulanan(p_modul, NULL, NULL, p_id)$$

-- The start of a month-end run or cancellation of the borrowings of a
-- branch ("AAC" accrual, "AMR" amortisation): the branch and month row is
-- taken (a second run of the same branch and month waits here until the
-- first commits, and then finds its rows). With `p_batal` 0 a month that
-- already has the run's rows is refused; with 1 a date (accrual) or a
-- month (amortisation) without them.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_abp_proses_mulai(p_jenis VARCHAR(3), p_cabang VARCHAR(10), p_tgl DATE, p_batal TINYINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_awal DATE DEFAULT DATE_SUB(p_tgl, INTERVAL DAYOFMONTH(p_tgl) - 1 DAY);
  DECLARE v_akhir DATE DEFAULT LAST_DAY(p_tgl);
  DECLARE v_jml INT DEFAULT 0;
  DECLARE v_tgl DATE;
  DECLARE v_alasan VARCHAR(255);
  INSERT INTO ${DbName}.abp_proses_kunci (jenis, kode_cabang, bulan) VALUES (p_jenis, p_cabang, v_awal)
    ON DUPLICATE KEY UPDATE bulan = bulan;
  IF p_jenis = 'AAC' THEN
    SELECT COUNT(*), MIN(t.tgl_trans) INTO v_jml, v_tgl FROM ${DbName}.abptrans t JOIN ${DbName}.abp a ON a.no_rekening = t.no_rekening
     WHERE t.my_kode_trans = '400' AND t.modul_id_source IS NULL
       AND IF(p_batal = 1, t.tgl_trans = p_tgl, t.tgl_trans BETWEEN v_awal AND v_akhir)
       AND a.kode_kantor IN (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = p_cabang);
    IF p_batal = 0 AND v_jml > 0 THEN
      SET v_alasan = CONCAT('Proses Accrual BMHD ABP pada tanggal ', DATE_FORMAT(v_tgl, '%d-%m-%Y'), ' sudah dilakukan...!');
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
    ELSEIF p_batal = 1 AND v_jml = 0 THEN
      SET v_alasan = CONCAT('Data Accrual BMHD ABP pada tanggal ', DATE_FORMAT(p_tgl, '%d-%m-%Y'), ' tidak ada...!');
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
    END IF;
  ELSE
    SELECT COUNT(*) INTO v_jml FROM ${DbName}.abp_amortisasi
     WHERE my_kode_trans = '200' AND tgl_trans BETWEEN v_awal AND v_akhir
       AND kode_kantor IN (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = p_cabang);
    IF p_batal = 0 AND v_jml > 0 THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Proses Amortisasi Provisi pada tanggal tersebut sudah dilakukan...!';
    ELSEIF p_batal = 1 AND v_jml = 0 THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Data Amortisasi Provisi pada tanggal tersebut tidak ada...!';
    END IF;
  END IF;
END$$

-- The journals of a run: every row of the run's date (accrual) or of the
-- batch just written (amortisation, rows of the date without a journal) in
-- the branch, one journal each, in the run's transaction.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_abp_proses_jurnal(p_jenis VARCHAR(3), p_cabang VARCHAR(10), p_tgl DATE)
MODIFIES SQL DATA
CALL ${DbName}.sp_abp_jurnal_bulanan(p_jenis, p_cabang, p_tgl, NULL)$$

-- A cancellation: the run's rows of the date (accrual: class 4 rows of
-- the run dated `p_tgl`; amortisation: every class 2 row of the month),
-- whatever the posting settings were when they were written, each deleted
-- by its key; their journals are found (a plain read) into
-- tmp_jurnal_batal for sp_batal_per_kunci_jurnal. Call after
-- sp_abp_proses_mulai(..., 1), and sp_batal_per_kunci_jurnal() last.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_abp_proses_batal(p_jenis VARCHAR(3), p_cabang VARCHAR(10), p_tgl DATE)
MODIFIES SQL DATA
BEGIN
  DECLARE v_id BIGINT;
  DECLARE v_akhir TINYINT DEFAULT 0;
  DECLARE c_jurnal CURSOR FOR
    SELECT m.trans_id FROM tmp_abp_baris b JOIN ${DbName}.transaksi_master m
        ON m.modul_id_source = 'ABP' AND m.trans_id_source = CAST(b.id AS CHAR)
     WHERE m.kode_jurnal = IF(p_jenis = 'AAC', 'AAC', 'AMR');
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_akhir = 1;
  CALL ${DbName}.sp_abp_baris_proses(p_jenis, p_cabang, p_tgl, 1);
  CREATE OR REPLACE TEMPORARY TABLE tmp_jurnal_batal (trans_id BIGINT NOT NULL PRIMARY KEY) ENGINE=MEMORY;
  OPEN c_jurnal;
  baca: LOOP
    FETCH c_jurnal INTO v_id;
    IF v_akhir = 1 THEN
      LEAVE baca;
    END IF;
    INSERT IGNORE INTO tmp_jurnal_batal (trans_id) VALUES (v_id);
  END LOOP;
  CLOSE c_jurnal;
  IF p_jenis = 'AAC' THEN
    DELETE t FROM tmp_abp_baris b STRAIGHT_JOIN ${DbName}.abptrans t FORCE INDEX (PRIMARY) ON t.abptrans_id = b.id;
  ELSE
    DELETE x FROM tmp_abp_baris b STRAIGHT_JOIN ${DbName}.abp_amortisasi x FORCE INDEX (PRIMARY) ON x.id = b.id;
  END IF;
  DROP TEMPORARY TABLE IF EXISTS tmp_abp_baris;
END$$

-- The open accruals of a branch before a computation for the month of
-- `p_tgl`: per account, class 4 rows dated before the month's last day
-- less class 5 rows up to it; the accounts whose accrual is not settled,
-- as a list for the refusal (empty when none).
CREATE OR REPLACE FUNCTION ${DbName}.get_abp_accrual_terbuka(p_cabang VARCHAR(10), p_tgl DATE) RETURNS TEXT
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT GROUP_CONCAT(x.no_rekening ORDER BY x.no_rekening SEPARATOR ', ') FROM (
          SELECT t.no_rekening,
                 SUM(IF(FLOOR(t.my_kode_trans / 100) = 4 AND t.tgl_trans < LAST_DAY(p_tgl), t.kre_bunga, 0))
                 - SUM(IF(FLOOR(t.my_kode_trans / 100) = 5 AND t.tgl_trans <= LAST_DAY(p_tgl), t.kre_bunga, 0)) AS saldo
            FROM ${DbName}.abptrans t
           WHERE t.my_kode_trans IN ('400', '500')
             AND t.kode_kantor IN (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = p_cabang)
           GROUP BY t.no_rekening HAVING saldo > 0) x)$$

-- A borrowing's quality class as the regulator letters: "L" for grade 1
-- (or none), "KL" 2, "D" 3, "M" any other. The account keeps one grade,
-- so the date does not change it.
CREATE OR REPLACE FUNCTION ${DbName}.get_kolek_bi_abp(p_rek VARCHAR(25), p_tgl DATE) RETURNS VARCHAR(2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT CASE COALESCE(NULLIF(TRIM(kualitas), ''), '1') WHEN '1' THEN 'L' WHEN '2' THEN 'KL' WHEN '3' THEN 'D' ELSE 'M' END
          FROM ${DbName}.abp WHERE no_rekening = p_rek)$$

DELIMITER ;

DELIMITER $$

-- The accrual posting's check of an integration code, before anything is
-- written: interest expense and accrued interest payable must both be
-- detail accounts of the chart.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_abp_cek_integrasi_accrual(p_integrasi VARCHAR(3))
READS SQL DATA
BEGIN
  DECLARE v_yad, v_bunga VARCHAR(25);
  DECLARE v_yad_gd, v_bunga_gd VARCHAR(5);
  SELECT MAX(TRIM(perk_bunga_yad)), MAX(TRIM(perk_biaya_bunga)) INTO v_yad, v_bunga
    FROM ${DbName}.abp_integrasi WHERE kode_integrasi = p_integrasi;
  -- Plain reads (see sp_abp_cek_perk).
  SELECT MAX(TRIM(g_or_d)) INTO v_yad_gd FROM ${DbName}.perkiraan WHERE kode_perk = v_yad;
  SELECT MAX(TRIM(g_or_d)) INTO v_bunga_gd FROM ${DbName}.perkiraan WHERE kode_perk = v_bunga;
  IF COALESCE(v_yad_gd, '') <> 'D' THEN
    IF COALESCE(v_yad, '') = '' THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Kode Perkiraan BMHD ABP belum didefinisikan, Proses tidak dapat dilanjutkan !';
    END IF;
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Definisi Kode Perkiraan BMHD ABP ada di Level General, Proses tidak dapat dilanjutkan !';
  END IF;
  IF COALESCE(v_bunga_gd, '') <> 'D' THEN
    IF COALESCE(v_bunga, '') = '' THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Kode Perkiraan Biaya Bunga belum didefinisikan, Proses tidak dapat dilanjutkan !';
    END IF;
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Definisi Kode Perkiraan Pendapatan Bunga ada di Level General, Proses tidak dapat dilanjutkan !';
  END IF;
END$$

-- The computation's refusal while accruals of earlier months of the
-- branch are not settled (class 4 before the month end of `p_tgl` above
-- the class 5 rows up to it), naming the accounts still open.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_abp_cek_accrual_terbuka(p_cabang VARCHAR(10), p_tgl DATE)
READS SQL DATA
BEGIN
  DECLARE v_saldo DECIMAL(20,2);
  DECLARE v_alasan VARCHAR(1000);
  SELECT COALESCE(SUM(IF(FLOOR(my_kode_trans / 100) = 4 AND tgl_trans < LAST_DAY(p_tgl), kre_bunga, 0))
                  - SUM(IF(FLOOR(my_kode_trans / 100) = 5 AND tgl_trans <= LAST_DAY(p_tgl), kre_bunga, 0)), 0)
    INTO v_saldo FROM ${DbName}.abptrans
   WHERE my_kode_trans IN ('400', '500')
     AND kode_kantor IN (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = p_cabang);
  IF v_saldo > 0 THEN
    SET v_alasan = LEFT(CONCAT('Jumlah Saldo Accrual BMHD ABP > 0, Harap Lakukan Proses Pengembalian Accrual BMHD ABP...! (',
                               COALESCE(${DbName}.get_abp_accrual_terbuka(p_cabang, p_tgl), ''), ')'), 500);
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
END$$

DELIMITER ;
