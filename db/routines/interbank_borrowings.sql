-- The borrowings' server side: the outstanding principal from the rows,
-- the guard that locks a borrowing before a save writes anything, the
-- journal of a drawdown and of a verified repayment.

DELIMITER $$

-- Outstanding principal on a date: drawdowns (class 1) less repayments
-- (class 3).
CREATE OR REPLACE FUNCTION ${DbName}.ABPGetSaldoAkhir(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(CASE FLOOR(my_kode_trans / 100) WHEN 1 THEN kre_pokok WHEN 3 THEN -kre_pokok ELSE 0 END), 0)
          FROM ${DbName}.abptrans WHERE no_rekening = p_rek AND tgl_trans <= p_tgl)$$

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
    INTO v_saldo, v_cair, v_lunas FROM ${DbName}.abptrans WHERE no_rekening = p_rek LOCK IN SHARE MODE;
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
    SELECT COUNT(*) + 1 INTO v_batch FROM ${DbName}.abptrans WHERE no_rekening = p_rek AND my_kode_trans = '100';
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
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_abp(p_modul VARCHAR(10), p_id BIGINT)
MODIFIES SQL DATA
BEGIN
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
                   FROM ${DbName}.abptrans WHERE no_rekening = p_rek), 0)$$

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
  SELECT COALESCE(SUM(kre_pokok + kre_bunga), 0) INTO v_dibayar FROM ${DbName}.abptrans
   WHERE no_rekening = p_rek AND FLOOR(my_kode_trans / 100) = 3;
  SELECT MIN(d.angsuran_ke) INTO v_ke FROM (
    SELECT angsuran_ke, SUM(kre_pokok + kre_bunga) OVER (ORDER BY batch_id, angsuran_ke, abptrans_id) AS kumulatif
      FROM ${DbName}.abptrans WHERE no_rekening = p_rek AND FLOOR(my_kode_trans / 100) = 2) d
   WHERE d.kumulatif > v_dibayar;
  RETURN COALESCE(v_ke, (SELECT COALESCE(MAX(angsuran_ke), 0) + 1 FROM ${DbName}.abptrans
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
    INTO v_saldo FROM ${DbName}.abptrans WHERE no_rekening = p_rek LOCK IN SHARE MODE;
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
-- payable: the accruals (class 4) before the month of `p_tgl` less the
-- settlements (class 5) of earlier repayments of that month, never below
-- 0 and never above the interest paid.
CREATE OR REPLACE FUNCTION ${DbName}.get_bunga_bmhd_abp(p_rek VARCHAR(25), p_tgl DATE, p_sampai DATE, p_id BIGINT,
                                                       p_bunga DECIMAL(20,2)) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_awal DATE DEFAULT DATE_SUB(p_tgl, INTERVAL DAYOFMONTH(p_tgl) - 1 DAY);
  DECLARE v_b DECIMAL(20,2);
  SELECT COALESCE(SUM(IF(FLOOR(my_kode_trans / 100) = 4 AND tgl_trans < v_awal, kre_bunga, 0))
                  - SUM(IF(FLOOR(my_kode_trans / 100) = 5 AND tgl_trans >= v_awal AND tgl_trans <= p_tgl
                           AND CAST(trans_id_source AS SIGNED) < p_id, kre_bunga, 0)), 0)
    INTO v_b FROM ${DbName}.abptrans
   WHERE no_rekening = p_rek AND tgl_trans BETWEEN DATE_SUB(v_awal, INTERVAL 1 MONTH) AND p_sampai AND my_kode_trans IN ('400', '500');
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
