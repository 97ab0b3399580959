-- Funding requests' server side: the office balance of a GL account that
-- the request's cash and bank position reads, and the journal of a request
-- finance has closed "DONE".

DELIMITER $$

-- The balance of one GL account in one office at the end of a date, in the
-- account's normal direction: the lines whose office (the line's own, else
-- its journal's) is the office.
CREATE OR REPLACE FUNCTION ${DbName}.AccPerkiraanGetSaldoKantorByTanggal(p_perk VARCHAR(30), p_tgl DATE, p_kantor VARCHAR(10))
RETURNS DECIMAL(22,2)
NOT DETERMINISTIC READS SQL DATA
RETURN (SELECT COALESCE(SUM(IF(p.d_or_k = 'D', d.debet - d.kredit, d.kredit - d.debet)), 0)
          FROM ${DbName}.perkiraan p
          JOIN ${DbName}.transaksi_detail d ON d.kode_perk = p.kode_perk
          JOIN ${DbName}.transaksi_master m ON m.trans_id = d.master_id
         WHERE p.kode_perk = p_perk AND m.tgl_trans <= p_tgl
           AND IF(IFNULL(d.kode_kantor_detail, '') = '', m.kode_kantor, d.kode_kantor_detail) = p_kantor)$$

-- The first statement of every workflow action on a request: locks the
-- request row and checks it again as it stands now, so that a second user
-- acting on the same request waits and is then refused instead of writing
-- over the first (two receivers at once: one receives). p_boleh: the
-- statuses the action starts from, ',' between; p_pemilik: the user who
-- must be the requester ('' any); p_bukan: the user who must not be the
-- requester, nor the receiver (p_bukan_penerima 1) nor the approver
-- (p_bukan_approver 1); p_belum_posting 1 refuses a request whose journal
-- is posted.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_RffKunci(p_id BIGINT, p_boleh VARCHAR(200), p_pemilik VARCHAR(30), p_bukan VARCHAR(30),
                                                p_bukan_penerima TINYINT, p_bukan_approver TINYINT, p_belum_posting TINYINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_status VARCHAR(30) DEFAULT NULL;
  DECLARE v_by, v_receive, v_approve VARCHAR(30);
  DECLARE v_alasan VARCHAR(255);
  DECLARE CONTINUE HANDLER FOR NOT FOUND BEGIN END;
  SELECT request_status, TRIM(request_by), TRIM(IFNULL(receive_by, '')), TRIM(IFNULL(approve_by, ''))
    INTO v_status, v_by, v_receive, v_approve
    FROM ${DbName}.rff WHERE id = p_id FOR UPDATE;
  IF v_status IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Data RFF tidak ditemukan, mungkin sudah dihapus...!';
  END IF;
  IF FIND_IN_SET(v_status, p_boleh) = 0 THEN
    SET v_alasan = CONCAT('Maaf, Status RFF saat ini ', v_status, ', tidak dapat diproses...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF p_pemilik <> '' AND v_by <> TRIM(p_pemilik) THEN
    SET v_alasan = CONCAT('Maaf, RFF ini dibuat dan dapat diubah oleh ', v_by, '...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF p_bukan <> '' AND v_by = TRIM(p_bukan) THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'Maaf, RFF ini dibuat oleh user anda sendiri, tidak dapat diproses oleh user yang sama...!';
  END IF;
  IF p_bukan <> '' AND p_bukan_penerima = 1 AND v_receive = TRIM(p_bukan) THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'Maaf, RFF ini diterima oleh user anda sendiri, tidak dapat di-approve oleh user yang sama...!';
  END IF;
  IF p_bukan <> '' AND p_bukan_approver = 1 AND v_approve = TRIM(p_bukan) THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'Maaf, RFF ini di-approve oleh user anda sendiri, tidak dapat diproses oleh user yang sama...!';
  END IF;
  IF p_belum_posting = 1 AND EXISTS (SELECT 1 FROM ${DbName}.transaksi_master
                                      WHERE modul_id_source = 'RFF' AND trans_id_source = CAST(p_id AS CHAR)) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Jurnal RFF ini sudah diposting, status tidak dapat diubah...!';
  END IF;
END$$

-- The journal of a funding request closed "DONE" (module "RFF", the
-- request's id), dated on the business date of the posting (p_tgl; the
-- request date when none is given: the money leaves the account the day it
-- is posted, not the day it was asked for), paid out of the head office's
-- current account (app_kode_kantor.kode_perk_giro of the office whose
-- sandi_cabang is "001"):
--   "200" customer line  D savings (the account's office)  K head office's current account
--                        the savings leaves by a withdrawal row of the line's amount and, when
--                        the line closes the account, a closing-fee row (K closing-fee income)
--                        and a rounding row (K KODE_PERK_SELISIH_PENUTUPAN_TABUNGAN, else adm
--                        income); the account is then closed (status 3)
--   "201" office line    D the requesting office's current account  K head office's current account
-- The writer (sp_posting_jurnal_tulis) books each branch's lines in its own
-- journal, balanced on the inter-office accounts, so a branch's request
-- reads D savings / K inter-office account with the head office.
-- The request row is locked first, so two postings of one request take
-- turns and the second finds the first's journal: a request is posted once
-- (a call after a lost reply changes nothing). The savings row is locked
-- next and the line's rule checked again on what is there now: the balance
-- over all the account's rows (a teller's withdrawal after the request date
-- counts: the request's own date would still show the money that has gone)
-- less the line's amount, fee and remainder and the request day's other
-- open requests on the account must leave the minimum (not for a closing),
-- the blocked and the pledged amounts. Inside the caller's transaction when
-- there is one, else in one of its own.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_rff(p_id BIGINT, p_tgl DATE)
MODIFIES SQL DATA
posting: BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_status, v_no_rff, v_kantor, v_receive_by VARCHAR(50);
  DECLARE v_tgl, v_tgl_posting DATE;
  DECLARE v_line INT;
  DECLARE v_kode, v_rek VARCHAR(30);
  DECLARE v_jumlah, v_adm, v_selisih, v_saldo, v_lain, v_blokir, v_minimum, v_jaminan DECIMAL(20,2) DEFAULT 0;
  DECLARE v_tutup INT DEFAULT 0;
  DECLARE v_pusat, v_giro_pusat, v_giro_kantor, v_kantor_rek, v_tabungan, v_pend_tutup, v_pend_adm, v_perk_selisih VARCHAR(30);
  DECLARE v_userid VARCHAR(20);
  DECLARE v_uraian VARCHAR(255);
  DECLARE v_alasan VARCHAR(500);
  DECLARE v_own_transaction INT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF v_own_transaction = 1 THEN
      ROLLBACK;
    END IF;
    RESIGNAL;
  END;

  -- The request's lock and the savings rows must go with the journal.
  IF @@in_transaction = 0 THEN
    SET v_own_transaction = 1;
    START TRANSACTION;
  END IF;
  SELECT COUNT(*) INTO v_found FROM ${DbName}.rff WHERE id = p_id;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('RFF ', p_id, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT request_status, no_rff, kode_kantor, request_date, IFNULL(receive_by, '')
    INTO v_status, v_no_rff, v_kantor, v_tgl, v_receive_by
    FROM ${DbName}.rff WHERE id = p_id FOR UPDATE;
  IF v_status <> 'DONE' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, RFF Belum Selesai Diproses !';
  END IF;
  IF EXISTS (SELECT 1 FROM ${DbName}.audit_trans WHERE modul_id_source = 'RFF' AND trans_id = CAST(p_id AS CHAR)) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Transaksi Pembatalan tidak dapat posting lagi..!';
  END IF;
  IF EXISTS (SELECT 1 FROM ${DbName}.transaksi_master WHERE modul_id_source = 'RFF' AND trans_id_source = CAST(p_id AS CHAR)) THEN
    IF v_own_transaction = 1 THEN
      COMMIT;
    END IF;
    LEAVE posting;
  END IF;

  SELECT COUNT(*) INTO v_found FROM ${DbName}.rff_detail WHERE rff_id = p_id AND d_or_k = 'D';
  IF v_found <> 1 THEN
    SET v_alasan = CONCAT('RFF ', v_no_rff, ' tidak mempunyai satu baris request...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SET v_tgl_posting = IFNULL(p_tgl, v_tgl);
  SELECT id, IFNULL(kode_trans, ''), TRIM(IFNULL(norek_tabungan, '')), IFNULL(jumlah, 0), IFNULL(flag_penutupan_tab, 0),
         IFNULL(jml_adm_penutupan, 0), IFNULL(jml_selisih_penutupan, 0)
    INTO v_line, v_kode, v_rek, v_jumlah, v_tutup, v_adm, v_selisih
    FROM ${DbName}.rff_detail WHERE rff_id = p_id AND d_or_k = 'D';
  IF v_jumlah <= 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Jumlah request funding masih <= 0...!';
  END IF;

  SET v_pusat = (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE sandi_cabang = '001' ORDER BY kode_kantor LIMIT 1);
  SET v_giro_pusat = IFNULL((SELECT TRIM(kode_perk_giro) FROM ${DbName}.app_kode_kantor WHERE kode_kantor = v_pusat), '');
  IF v_giro_pusat = '' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Perkiraan giro kantor pusat belum diisi...!';
  END IF;
  SET v_userid = IFNULL((SELECT user_id FROM ${DbName}.`user` WHERE `user` = v_receive_by LIMIT 1), '');
  SET v_uraian = LEFT(CONCAT('RFF ', v_no_rff, ' ', IFNULL((SELECT subject FROM ${DbName}.rff WHERE id = p_id), '')), 255);

  CALL ${DbName}.sp_posting_jurnal_mulai();
  IF v_kode = '200' THEN
    SELECT COUNT(*), IFNULL(MAX(IFNULL(b.saldo_blokir, 0)), 0), IFNULL(MAX(b.minimum), 0), IFNULL(MAX(b.saldo_jam_kredit), 0),
           IFNULL(MAX(b.kode_kantor), ''), IFNULL(MAX(i.kode_perk_hutang_pokok), ''), IFNULL(MAX(i.kode_perk_pend_penutupan), ''),
           IFNULL(MAX(i.kode_perk_pend_adm), '')
      INTO v_found, v_blokir, v_minimum, v_jaminan, v_kantor_rek, v_tabungan, v_pend_tutup, v_pend_adm
      FROM ${DbName}.tabung b LEFT JOIN ${DbName}.tab_integrasi i ON i.kode_integrasi = b.kode_integrasi
     WHERE b.no_rekening = v_rek FOR UPDATE;
    IF v_found = 0 THEN
      SET v_alasan = CONCAT('No Rekening ', v_rek, ' tidak ada...!');
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
    END IF;
    SET v_saldo = ${DbName}.TabGetSaldoAkhir(v_rek, '9999-12-31');
    SELECT IFNULL(SUM(d.jumlah), 0) INTO v_lain
      FROM ${DbName}.rff_detail d JOIN ${DbName}.rff r ON r.id = d.rff_id
     WHERE d.norek_tabungan = v_rek AND d.d_or_k = 'D' AND r.request_status NOT IN ('DONE', 'REJECT')
       AND r.request_date = v_tgl AND d.id <> v_line;
    IF v_saldo - (v_jumlah + v_lain + v_adm + v_selisih) < IF(v_tutup = 1, 0, v_minimum) + v_blokir + v_jaminan THEN
      SIGNAL SQLSTATE '45000'
        SET MESSAGE_TEXT = 'Jumlah Saldo Tabungan tidak cukup untuk melakukan transaksi, Transaksi tidak dapat dilanjutkan !';
    END IF;
    SET v_perk_selisih = IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = 'KODE_PERK_SELISIH_PENUTUPAN_TABUNGAN'), '');
    IF v_perk_selisih = '' THEN
      SET v_perk_selisih = v_pend_adm;
    END IF;

    INSERT INTO ${DbName}.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, tob, kuitansi,
                                    keterangan, userid, kode_kantor, modul_id_source, trans_id_source, sandi_trans)
    VALUES (NEXT VALUE FOR ${DbName}.seq_next_id, v_tgl_posting, v_rek, '202', '200', v_jumlah, 'O', v_no_rff,
            LEFT(CONCAT('Transfer RFF ', v_no_rff), 255), v_userid, v_kantor, 'RFF', p_id, '');
    INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
    VALUES (v_tabungan, v_jumlah + IF(v_tutup = 1, v_adm + v_selisih, 0), 0, v_uraian, v_kantor_rek),
           (v_giro_pusat, 0, v_jumlah, v_uraian, v_pusat);
    IF v_tutup = 1 THEN
      IF v_adm > 0 THEN
        INSERT INTO ${DbName}.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, tob, kuitansi,
                                        keterangan, userid, kode_kantor, modul_id_source, trans_id_source, sandi_trans)
        VALUES (NEXT VALUE FOR ${DbName}.seq_next_id, v_tgl_posting, v_rek, '208', '200', v_adm, 'O', v_no_rff,
                CONCAT('Adm Penutupan Tabungan no rek: ', v_rek), v_userid, v_kantor, 'RFF', p_id, '09');
        INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
        VALUES (v_pend_tutup, 0, v_adm, CONCAT('Adm Penutupan Tabungan no rek: ', v_rek), v_kantor_rek);
      END IF;
      IF v_selisih > 0 THEN
        INSERT INTO ${DbName}.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, tob, kuitansi,
                                        keterangan, userid, kode_kantor, modul_id_source, trans_id_source, sandi_trans)
        VALUES (NEXT VALUE FOR ${DbName}.seq_next_id, v_tgl_posting, v_rek, '208', '200', v_selisih, 'O', v_no_rff,
                CONCAT('Selisih Penutupan Tabungan no rek: ', v_rek), v_userid, v_kantor, 'RFF', p_id, '10');
        INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
        VALUES (v_perk_selisih, 0, v_selisih, CONCAT('Selisih Penutupan Tabungan no rek: ', v_rek), v_kantor_rek);
      END IF;
    END IF;
    CALL ${DbName}.sp_TabSetSaldoAkhir(v_rek);
    IF v_tutup = 1 THEN
      UPDATE ${DbName}.tabung SET status = 3 WHERE no_rekening = v_rek AND saldo_akhir = 0;
    END IF;
  ELSEIF v_kode = '201' THEN
    SET v_giro_kantor = IFNULL((SELECT TRIM(kode_perk_giro) FROM ${DbName}.app_kode_kantor WHERE kode_kantor = v_kantor), '');
    INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
    VALUES (v_giro_kantor, v_jumlah, 0, v_uraian, v_kantor), (v_giro_pusat, 0, v_jumlah, v_uraian, v_pusat);
  ELSE
    SET v_alasan = CONCAT('Kode transaksi RFF ', v_kode, ' tidak dapat diposting...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  CALL ${DbName}.sp_posting_jurnal_tulis('RFF', CAST(p_id AS CHAR), 'RFF', v_no_rff, v_tgl_posting, v_uraian, v_userid, v_kantor,
                                         @zentara_posting_rff_id);
  IF v_own_transaction = 1 THEN
    COMMIT;
  END IF;
END$$

-- The bulk-transfer header's totals, which the report screen sets on its
-- connection just before it reads the sheet (a view cannot read a variable
-- itself); its date is pv_tgl()'s.
CREATE OR REPLACE FUNCTION ${DbName}.rff_pv_total_count() RETURNS VARCHAR(30)
NOT DETERMINISTIC NO SQL
RETURN CAST(IFNULL(@pv_total_count, 0) AS CHAR)$$

CREATE OR REPLACE FUNCTION ${DbName}.rff_pv_total_sum() RETURNS VARCHAR(30)
NOT DETERMINISTIC NO SQL
RETURN CAST(IFNULL(@pv_total_sum, 0) AS CHAR)$$

DELIMITER ;

-- The partner bank's bulk-transfer sheet, columns A to AR as the sheet's
-- columns. The header row: A "P", B the payment date (yyyymmdd, from
-- @pv_tgl), C the paying account (RFF_MCM_REKENING_DEBET), D the number of
-- transfers (@pv_total_count), E their rounded total (@pv_total_sum); the
-- other columns blank. One detail row per request line: A the destination
-- account, B the holder's name, C to E blank (the holder's address lines),
-- F "IDR", G the amount rounded to whole rupiah, H the request number and I
-- the request's subject (the two remark lines), J the transfer kind, K the
-- bank code, L the bank name, the other columns blank. The filter columns
-- follow AR, for the report screen's condition.
CREATE OR REPLACE VIEW ${DbName}.view_report_rff_mcm_header AS
  SELECT 'P' AS A, DATE_FORMAT(${DbName}.pv_tgl(), '%Y%m%d') AS B,
         IFNULL((SELECT `value` FROM ${DbName}.parameter WHERE id = 'RFF_MCM_REKENING_DEBET'), '') AS C,
         ${DbName}.rff_pv_total_count() AS D, ${DbName}.rff_pv_total_sum() AS E,
         '' AS F, '' AS G, '' AS H, '' AS I, '' AS J, '' AS K, '' AS L, '' AS M, '' AS N, '' AS O, '' AS P,
         '' AS Q, '' AS R, '' AS S, '' AS T, '' AS U, '' AS V, '' AS W, '' AS X, '' AS Y, '' AS Z,
         '' AS AA, '' AS AB, '' AS AC, '' AS AD, '' AS AE, '' AS AF, '' AS AG, '' AS AH, '' AS AI, '' AS AJ,
         '' AS AK, '' AS AL, '' AS AM, '' AS AN, '' AS AO, '' AS AP, '' AS AQ, '' AS AR;

CREATE OR REPLACE VIEW ${DbName}.view_report_rff_mcm_detail AS
  SELECT IFNULL(v.rek_transfer, '') AS A, IFNULL(v.subject, '') AS B, '' AS C, '' AS D, '' AS E, 'IDR' AS F,
         CAST(ROUND(IFNULL(v.jumlah, 0), 0) AS CHAR) AS G, v.no_rff AS H, IFNULL(v.subject_rff, '') AS I,
         IFNULL(v.kode_transfer, '') AS J, IFNULL(v.kode_bank, '') AS K, IFNULL(v.nama_bank, '') AS L,
         '' AS M, '' AS N, '' AS O, '' AS P, '' AS Q, '' AS R, '' AS S, '' AS T, '' AS U, '' AS V, '' AS W,
         '' AS X, '' AS Y, '' AS Z, '' AS AA, '' AS AB, '' AS AC, '' AS AD, '' AS AE, '' AS AF, '' AS AG,
         '' AS AH, '' AS AI, '' AS AJ, '' AS AK, '' AS AL, '' AS AM, '' AS AN, '' AS AO, '' AS AP, '' AS AQ,
         '' AS AR, v.id, v.request_date, v.kode_kantor, v.deskripsi_trans, v.request_by, v.request_status, v.jumlah
    FROM ${DbName}.view_report_rff v;

