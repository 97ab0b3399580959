-- Loan servicing on the server: the payoff view of the outside loan
-- systems (a stand-in for theirs), the guards that the payoff and the fee
-- ledgers run first in their saves, and the journals of the payoff and of
-- the three fee ledgers. Every guard locks the loan row first, so that two
-- tellers working one loan take turns and the second sees the first's rows.

DELIMITER $$

-- The payoff view reads three session variables that the payoff screen
-- sets in the same statement text (@pv_tgl, @pv_no_rekening, @pv_denda); a
-- view may not name variables, so these functions hand them over.
CREATE OR REPLACE FUNCTION ${DbLoanApp}.pv_tgl() RETURNS DATE NOT DETERMINISTIC NO SQL RETURN @pv_tgl$$
CREATE OR REPLACE FUNCTION ${DbLoanApp}.pv_no_rekening() RETURNS VARCHAR(25) NOT DETERMINISTIC NO SQL RETURN @pv_no_rekening$$
CREATE OR REPLACE FUNCTION ${DbLoanApp}.pv_denda() RETURNS DECIMAL(20,2) NOT DETERMINISTIC NO SQL RETURN @pv_denda$$
CREATE OR REPLACE FUNCTION ${DbLoanOrigination}.pv_tgl() RETURNS DATE NOT DETERMINISTIC NO SQL RETURN @pv_tgl$$
CREATE OR REPLACE FUNCTION ${DbLoanOrigination}.pv_no_rekening() RETURNS VARCHAR(25) NOT DETERMINISTIC NO SQL RETURN @pv_no_rekening$$
CREATE OR REPLACE FUNCTION ${DbLoanOrigination}.pv_denda() RETURNS DECIMAL(20,2) NOT DETERMINISTIC NO SQL RETURN @pv_denda$$

DELIMITER ;

-- What a loan costs to pay off on @pv_tgl without an approved waiver: the
-- principal outstanding, the billed interest not paid, the early-payoff
-- penalty (KRE_DENDA_PELUNASAN percent of the principal, to the cent), the
-- late charges the screen passes in, the arrears of the previous facility
-- and the handling cost still owed; no running interest, storage or
-- collection cost. The loan's state decides the payoff codes offered.
CREATE OR REPLACE VIEW ${DbLoanApp}.view_add_waive_pelunasan AS
SELECT k.no_rekening,
       IF(k.debius <> 0, 'WO', IF(k.ayda <> 0, 'AYDA', 'LIVE')) AS status_kredit,
       k.tgl_jatuh_tempo AS tgl_jt_tempo,
       f.baki_debet,
       f.tunggakan_bunga,
       CAST(0 AS DECIMAL(20,2)) AS bunga_berjalan,
       ROUND(f.baki_debet * CAST(COALESCE((SELECT NULLIF(TRIM(p.`value`), '') FROM ${DbName}.parameter p
                                            WHERE p.id = 'KRE_DENDA_PELUNASAN'), '5') AS DECIMAL(10,4)) / 100, 2) AS pinalti,
       COALESCE(${DbLoanApp}.pv_denda(), 0) AS total_denda,
       k.tunggakan_no_rek_old AS total_tunggakan_fas_sebelumnya,
       COALESCE((SELECT SUM(IF(b.kode_trans = '300', b.pokok, 0)) - SUM(IF(b.kode_trans IN ('301', '302'), b.pokok, 0))
                   FROM ${DbName}.kre_biaya_pengurusan b WHERE b.no_rekening = k.no_rekening), 0) AS total_biaya_penanganan,
       CAST(0 AS DECIMAL(20,2)) AS total_biaya_penyimpanan,
       CAST(0 AS DECIMAL(20,2)) AS total_biaya_tagih
  FROM (SELECT ${DbLoanApp}.pv_no_rekening() AS rek) p
  JOIN ${DbName}.kredit k ON k.no_rekening = p.rek
  JOIN (SELECT t.no_rekening,
               COALESCE(SUM(CASE WHEN t.my_kode_trans LIKE '1%' THEN t.pokok WHEN t.my_kode_trans LIKE '3%' THEN -t.pokok
                                 ELSE 0 END), 0) AS baki_debet,
               GREATEST(COALESCE(SUM(IF(t.my_kode_trans LIKE '2%' AND t.angsuran_ke > 0, t.bunga, 0)), 0)
                        - COALESCE(SUM(IF(t.my_kode_trans LIKE '3%', t.bunga, 0)), 0), 0) AS tunggakan_bunga
          FROM (SELECT ${DbLoanApp}.pv_no_rekening() AS rek, ${DbLoanApp}.pv_tgl() AS tgl) q
          JOIN ${DbName}.kretrans t ON t.no_rekening = q.rek AND t.tgl_trans <= q.tgl
         GROUP BY t.no_rekening) f ON f.no_rekening = k.no_rekening;

CREATE OR REPLACE VIEW ${DbLoanOrigination}.view_add_waive_pelunasan AS
SELECT k.no_rekening,
       IF(k.debius <> 0, 'WO', IF(k.ayda <> 0, 'AYDA', 'LIVE')) AS status_kredit,
       k.tgl_jatuh_tempo AS tgl_jt_tempo,
       f.baki_debet,
       f.tunggakan_bunga,
       CAST(0 AS DECIMAL(20,2)) AS bunga_berjalan,
       ROUND(f.baki_debet * CAST(COALESCE((SELECT NULLIF(TRIM(p.`value`), '') FROM ${DbName}.parameter p
                                            WHERE p.id = 'KRE_DENDA_PELUNASAN'), '5') AS DECIMAL(10,4)) / 100, 2) AS pinalti,
       COALESCE(${DbLoanOrigination}.pv_denda(), 0) AS total_denda,
       k.tunggakan_no_rek_old AS total_tunggakan_fas_sebelumnya,
       COALESCE((SELECT SUM(IF(b.kode_trans = '300', b.pokok, 0)) - SUM(IF(b.kode_trans IN ('301', '302'), b.pokok, 0))
                   FROM ${DbName}.kre_biaya_pengurusan b WHERE b.no_rekening = k.no_rekening), 0) AS total_biaya_penanganan,
       CAST(0 AS DECIMAL(20,2)) AS total_biaya_penyimpanan,
       CAST(0 AS DECIMAL(20,2)) AS total_biaya_tagih
  FROM (SELECT ${DbLoanOrigination}.pv_no_rekening() AS rek) p
  JOIN ${DbName}.kredit k ON k.no_rekening = p.rek
  JOIN (SELECT t.no_rekening,
               COALESCE(SUM(CASE WHEN t.my_kode_trans LIKE '1%' THEN t.pokok WHEN t.my_kode_trans LIKE '3%' THEN -t.pokok
                                 ELSE 0 END), 0) AS baki_debet,
               GREATEST(COALESCE(SUM(IF(t.my_kode_trans LIKE '2%' AND t.angsuran_ke > 0, t.bunga, 0)), 0)
                        - COALESCE(SUM(IF(t.my_kode_trans LIKE '3%', t.bunga, 0)), 0), 0) AS tunggakan_bunga
          FROM (SELECT ${DbLoanOrigination}.pv_no_rekening() AS rek, ${DbLoanOrigination}.pv_tgl() AS tgl) q
          JOIN ${DbName}.kretrans t ON t.no_rekening = q.rek AND t.tgl_trans <= q.tgl
         GROUP BY t.no_rekening) f ON f.no_rekening = k.no_rekening;

DELIMITER $$

-- The guard of a payoff, the first statement of its save: it locks the loan
-- row, so that two payoffs of one loan run one after the other, and reads
-- the loan again under the lock. It refuses a loan that is gone, cancelled
-- as a claim, whose state is no longer the quoted one (p_status "LIVE",
-- "WO" or "AYDA"; another value is not compared), that a payoff not
-- cancelled has already closed (a cancelled payoff and its mirror cancel
-- out), and a loan whose balance the payoff settles is no longer the quoted
-- principal p_pokok: the principal outstanding of a performing loan, the
-- written-off principal still carried (800 rows less 900 rows) of a
-- written-off one, the foreclosed principal still carried (385 rows less
-- the sales 700, 710, 711) of a foreclosed one; a recovery or a sale
-- committed after the quotation would otherwise be taken twice. Leaves the
-- principal outstanding in @kre_sisa_pokok.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciPelunasan(p_rek VARCHAR(25), p_status VARCHAR(10), p_pokok DECIMAL(20,2))
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_debius, v_ayda, v_hapus INT DEFAULT 0;
  DECLARE v_status VARCHAR(10);
  DECLARE v_sisa, v_sisa_wo, v_sisa_ayda DECIMAL(20,2) DEFAULT 0;
  DECLARE v_lunas INT DEFAULT 0;
  DECLARE v_alasan VARCHAR(200);
  SELECT COUNT(*), IFNULL(MAX(debius), 0), IFNULL(MAX(ayda), 0), IFNULL(MAX(hapus_tagih), 0)
    INTO v_found, v_debius, v_ayda, v_hapus
    FROM ${DbName}.kredit WHERE no_rekening = p_rek FOR UPDATE;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('No Rekening ', p_rek, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF v_hapus <> 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor Rekening tersebut sudah di Hapus Tagih...!';
  END IF;
  SET v_status = IF(v_debius <> 0, 'WO', IF(v_ayda <> 0, 'AYDA', 'LIVE'));
  IF p_status IN ('LIVE', 'WO', 'AYDA') AND p_status <> v_status THEN
    SET v_alasan = CONCAT('Maaf, status kredit sudah berubah menjadi ', v_status, ', Transaksi tidak dapat dilanjutkan...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT COALESCE(SUM(CASE WHEN my_kode_trans LIKE '1%' THEN pokok WHEN my_kode_trans LIKE '3%' THEN -pokok ELSE 0 END), 0),
         COALESCE(SUM(CASE FLOOR(my_kode_trans / 100) WHEN 8 THEN pokok WHEN 9 THEN -pokok ELSE 0 END), 0),
         COALESCE(SUM(IF(FLOOR(my_kode_trans / 100) = 7,
                         pokok * CASE WHEN kode_trans = '385' THEN 1 WHEN kode_trans IN ('700', '710', '711') THEN -1 ELSE 0 END,
                         0)), 0),
         COALESCE(SUM(IF(flag_pelunasan = 1 AND my_kode_trans IN ('300', '700', '900'),
                         IF(IFNULL(modul_id_source, '') = 'KRE', -1, 1), 0)), 0)
    INTO v_sisa, v_sisa_wo, v_sisa_ayda, v_lunas
    FROM ${DbName}.kretrans WHERE no_rekening = p_rek LOCK IN SHARE MODE;
  IF v_lunas > 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Nomor Rekening tersebut sudah dilunasi...!';
  END IF;
  IF p_pokok <> CASE v_status WHEN 'WO' THEN v_sisa_wo WHEN 'AYDA' THEN v_sisa_ayda ELSE v_sisa END THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Jumlah Pokok tidak sama...!';
  END IF;
  SET @kre_sisa_pokok = v_sisa;
END$$

-- The guard of a fee-ledger row, the first statement of its save: it locks
-- the loan row (a row for a loan that does not exist is refused), so that
-- two tellers drawing on one loan's money held take turns, then reads the
-- money held again: p_ledger "NTS" for the notary (a payment out, family
-- 3, must be covered), "ASS" for the insurance of kind p_jenis (codes 301,
-- 302 and 303 must be covered; 305 is refused once a 304 refund exists).
-- The handling cost ("BPG") only needs the loan.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciTitipan(p_ledger VARCHAR(3), p_rek VARCHAR(25), p_jenis VARCHAR(25),
                                                         p_kode_trans VARCHAR(10), p_keluar DECIMAL(20,2))
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_titipan DECIMAL(20,2) DEFAULT 0;
  DECLARE v_refund INT DEFAULT 0;
  SELECT COUNT(*) INTO v_found FROM ${DbName}.kredit WHERE no_rekening = p_rek FOR UPDATE;
  IF v_found = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No Rekening tersebut tidak ada';
  END IF;
  IF p_ledger = 'NTS' AND LEFT(p_kode_trans, 1) NOT IN ('1', '2') THEN
    SELECT IFNULL(SUM(IF(my_kode_trans IN ('100', '200'), pokok, 0)) - SUM(IF(my_kode_trans = '300', pokok, 0)), 0)
      INTO v_titipan FROM ${DbName}.notaris_trans WHERE no_rekening = p_rek LOCK IN SHARE MODE;
    IF v_titipan - p_keluar < 0 THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Sisa tidak cukup untuk melakukan transaksi !';
    END IF;
  END IF;
  IF p_ledger = 'ASS' AND p_kode_trans IN ('301', '302', '303') THEN
    SELECT IFNULL(SUM(IF(my_kode_trans = '100' OR kode_trans = '300', pokok, 0))
                  - SUM(IF(kode_trans IN ('301', '302', '303'), pokok, 0)), 0)
      INTO v_titipan FROM ${DbName}.asstrans WHERE jenis = p_jenis AND no_rekening = p_rek LOCK IN SHARE MODE;
    IF v_titipan - p_keluar < 0 THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Sisa tidak cukup untuk melakukan transaksi !';
    END IF;
  END IF;
  IF p_ledger = 'ASS' AND p_kode_trans = '305' THEN
    SELECT COUNT(*) INTO v_refund FROM ${DbName}.asstrans WHERE kode_trans = '304' AND no_rekening = p_rek LOCK IN SHARE MODE;
    IF v_refund > 0 THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No Rekening tersebut sudah melakukan Refund !';
    END IF;
  END IF;
END$$

-- A setting's account, trimmed, or the default when the key is missing.
CREATE OR REPLACE FUNCTION ${DbName}.kre_setting_perk(p_id VARCHAR(100), p_default VARCHAR(30)) RETURNS VARCHAR(30)
NOT DETERMINISTIC READS SQL DATA
RETURN IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = p_id LIMIT 1), p_default)$$

-- The journal of a notary ledger row ("NTS"), through the ledger's writer:
-- money received for the notary (families 1 and 2) is held on the notary
-- payable (KODE_PERK_HUTANG_NOTARIS, default "20113") against the row's GL
-- account; a payment out (family 3) leaves the payable for that account.
-- The disbursement's rows (trans_id_source not 0) are journalled with the
-- disbursement.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_notaris(p_id BIGINT)
MODIFIES SQL DATA
posting: BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_my_kode, v_userid, v_kantor VARCHAR(20);
  DECLARE v_perk, v_titipan VARCHAR(30);
  DECLARE v_kuitansi VARCHAR(50);
  DECLARE v_ket VARCHAR(250);
  DECLARE v_tgl DATE;
  DECLARE v_pokok DECIMAL(20,2);
  DECLARE v_sumber BIGINT;
  DECLARE v_alasan VARCHAR(200);
  SELECT COUNT(*) INTO v_found FROM ${DbName}.notaris_trans WHERE krenotaris_id = p_id;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('Transaksi notaris ', p_id, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT my_kode_trans, userid, kode_kantor, TRIM(kode_perk), kuitansi, keterangan, tgl_trans, pokok, IFNULL(trans_id_source, 0)
    INTO v_my_kode, v_userid, v_kantor, v_perk, v_kuitansi, v_ket, v_tgl, v_pokok, v_sumber
    FROM ${DbName}.notaris_trans WHERE krenotaris_id = p_id;
  IF v_sumber <> 0 THEN
    LEAVE posting;
  END IF;
  SET v_titipan = ${DbName}.kre_setting_perk('KODE_PERK_HUTANG_NOTARIS', '20113');
  CALL ${DbName}.sp_posting_jurnal_mulai();
  IF LEFT(v_my_kode, 1) IN ('1', '2') THEN
    INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
    VALUES (v_perk, v_pokok, 0, v_ket, v_kantor), (v_titipan, 0, v_pokok, v_ket, v_kantor);
  ELSE
    INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
    VALUES (v_titipan, v_pokok, 0, v_ket, v_kantor), (v_perk, 0, v_pokok, v_ket, v_kantor);
  END IF;
  -- A mirror row's negated amounts on the other side.
  CALL ${DbName}.sp_posting_jurnal_sisi();
  CALL ${DbName}.sp_posting_jurnal_tulis('NTS', p_id, 'NTS', v_kuitansi, v_tgl, v_ket, v_userid, v_kantor, @zentara_posting_nts_id);
END$$

-- The journal of an insurance ledger row ("ASS"). The premium held for a
-- loan sits on its integration code's premium account (kind "JAMINAN",
-- kode_perk_premi) or notary-slot account (kind "JIWA", kode_perk_notariel),
-- as the disbursement books it:
--   110 money received for the premium: D the row's account, K the held account
--   301 commission and policy fee out of the premium held: D held, K the
--       commission account (the row's) and K KODE_PERK_FEE_ASURANSI
--   302, 303 premium paid to the insurer or returned: D held, K the row's account
--   304, 305 refund and claim through the insurer's payable
--       (KODE_PERK_RAB_ASURANSI): D that payable, K the row's account.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_ass(p_id BIGINT)
MODIFIES SQL DATA
posting: BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_kode, v_userid, v_kantor VARCHAR(20);
  DECLARE v_jenis VARCHAR(25);
  DECLARE v_perk, v_titipan, v_fee, v_rab VARCHAR(30);
  DECLARE v_kuitansi VARCHAR(50);
  DECLARE v_ket VARCHAR(250);
  DECLARE v_tgl DATE;
  DECLARE v_pokok, v_komisi, v_fee_polis DECIMAL(20,2);
  DECLARE v_sumber BIGINT;
  DECLARE v_alasan VARCHAR(200);
  SELECT COUNT(*) INTO v_found FROM ${DbName}.asstrans WHERE kreass_id = p_id;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('Transaksi asuransi ', p_id, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT a.kode_trans, a.userid, a.kode_kantor, a.jenis, TRIM(a.kode_perk_ass), a.kuitansi, a.keterangan, a.tgl_trans, a.pokok,
         a.komisi, a.fee_polis, IFNULL(a.trans_id_source, 0),
         IF(a.jenis = 'JIWA', IFNULL(TRIM(i.kode_perk_notariel), ''), IFNULL(TRIM(i.kode_perk_premi), ''))
    INTO v_kode, v_userid, v_kantor, v_jenis, v_perk, v_kuitansi, v_ket, v_tgl, v_pokok, v_komisi, v_fee_polis, v_sumber, v_titipan
    FROM ${DbName}.asstrans a
    LEFT JOIN ${DbName}.kredit k ON k.no_rekening = a.no_rekening
    LEFT JOIN ${DbName}.kre_integrasi i ON i.kode_integrasi = k.kode_integrasi
   WHERE a.kreass_id = p_id;
  IF v_sumber <> 0 THEN
    LEAVE posting;
  END IF;
  SET v_fee = ${DbName}.kre_setting_perk('KODE_PERK_FEE_ASURANSI', '40203');
  SET v_rab = ${DbName}.kre_setting_perk('KODE_PERK_RAB_ASURANSI', '2130505');
  CALL ${DbName}.sp_posting_jurnal_mulai();
  INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
  SELECT l.kode_perk, l.debet, l.kredit, v_ket, v_kantor FROM (
    SELECT 1 AS urut, v_perk AS kode_perk, v_pokok AS debet, 0 AS kredit FROM DUAL WHERE v_kode = '110'
    UNION ALL SELECT 2, v_titipan, 0, v_pokok FROM DUAL WHERE v_kode = '110'
    UNION ALL SELECT 3, v_titipan, v_pokok, 0 FROM DUAL WHERE v_kode IN ('301', '302', '303')
    UNION ALL SELECT 4, v_perk, 0, v_komisi FROM DUAL WHERE v_kode = '301'
    UNION ALL SELECT 5, v_fee, 0, v_fee_polis FROM DUAL WHERE v_kode = '301'
    UNION ALL SELECT 6, v_perk, 0, v_pokok FROM DUAL WHERE v_kode IN ('302', '303')
    UNION ALL SELECT 7, v_rab, v_pokok, 0 FROM DUAL WHERE v_kode IN ('304', '305')
    UNION ALL SELECT 8, v_perk, 0, v_pokok FROM DUAL WHERE v_kode IN ('304', '305')) l
   WHERE l.debet <> 0 OR l.kredit <> 0
   ORDER BY l.urut;
  -- A mirror row's negated amounts on the other side.
  CALL ${DbName}.sp_posting_jurnal_sisi();
  CALL ${DbName}.sp_posting_jurnal_tulis('ASS', p_id, 'ASS', v_kuitansi, v_tgl, v_ket, v_userid, v_kantor, @zentara_posting_ass_id);
END$$

-- The journal of a handling cost charged to a problem loan ("BPG"): the
-- loan owes it (D KODE_PERK_BIAYA_PENANGANAN, default "113990415", the
-- account the payoff credits when it is paid) and the bank paid it from the
-- row's account. The payoff's rows of its payment (301) and waiver (302)
-- are journalled with the payoff.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_biaya_penanganan(p_id BIGINT)
MODIFIES SQL DATA
posting: BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_userid, v_kantor VARCHAR(20);
  DECLARE v_perk, v_piutang VARCHAR(30);
  DECLARE v_kuitansi VARCHAR(50);
  DECLARE v_ket VARCHAR(250);
  DECLARE v_tgl DATE;
  DECLARE v_pokok DECIMAL(20,2);
  DECLARE v_sumber BIGINT;
  DECLARE v_alasan VARCHAR(200);
  SELECT COUNT(*) INTO v_found FROM ${DbName}.kre_biaya_pengurusan WHERE krebiaya_id = p_id;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('Transaksi biaya penanganan ', p_id, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT userid, kode_kantor, TRIM(kode_perk_biaya), kuitansi, keterangan, tgl_trans, pokok, IFNULL(trans_id_source, 0)
    INTO v_userid, v_kantor, v_perk, v_kuitansi, v_ket, v_tgl, v_pokok, v_sumber
    FROM ${DbName}.kre_biaya_pengurusan WHERE krebiaya_id = p_id;
  IF v_sumber <> 0 THEN
    LEAVE posting;
  END IF;
  SET v_piutang = ${DbName}.kre_setting_perk('KODE_PERK_BIAYA_PENANGANAN', '113990415');
  CALL ${DbName}.sp_posting_jurnal_mulai();
  INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
  VALUES (v_piutang, v_pokok, 0, v_ket, v_kantor), (v_perk, 0, v_pokok, v_ket, v_kantor);
  -- A mirror row's negated amounts on the other side.
  CALL ${DbName}.sp_posting_jurnal_sisi();
  CALL ${DbName}.sp_posting_jurnal_tulis('BPG', p_id, 'BPG', v_kuitansi, v_tgl, v_ket, v_userid, v_kantor, @zentara_posting_bpg_id);
END$$

-- The journal of a payoff row (families 300, 700 and 900), inside the
-- payoff's own transaction. Each component is credited whole to its GL
-- role and each waiver debited to the loan's discount account (the late
-- charges' to kode_perk_disc_denda), the money received debited with the
-- rest:
--   D the money received: the teller's cash (300, 700, 900), the paying
--     account's savings liability (310, 910) or the row's GL account (320,
--     710, 920)
--   D the waivers
--   K principal (kode_perk_kredit), interest arrears and running interest
--     (kode_perk_bunga) less the accrued share (kode_perk_bunga_yad),
--     early-payoff penalty (KRE_KODE_PERK_PINALTY + integration code),
--     late charges (kode_perk_denda), the previous facility's arrears and
--     the collection cost (kode_perk_adm_lainnya1), handling cost
--     (KODE_PERK_BIAYA_PENANGANAN), storage cost (KODE_PERK_BIAYA_PENYIMPANAN).
-- A written-off loan (900) is off the books: it is paid off as a recovery
-- is booked, the principal to the income of written-off principal
-- (kode_perk_pend_pokok_debius) and the interest to the income of
-- written-off interest (kode_perk_pend_bunga_debius), and the off-balance
-- books come down by memorandum credits of the principal
-- (kode_perk_pokok_administratif) and of the interest arrears paid
-- (kode_perk_bunga_administratif); memorandum lines have no counter-line.
-- A foreclosed loan (700) is paid off as its asset is sold: the principal
-- leaves the foreclosed-asset account (KODE_PERK_AYDA_KENDARAAN for
-- collateral kind 5, KODE_PERK_AYDA_TANAH_BANGUNAN for kind 6, else
-- kode_perk_ayda) whole, and its waiver is the loss of the sale
-- (KERUGIAN_PENJUALAN_AGUNAN) instead of a discount.
-- A loan of another branch than the row's office gets two vouchers, each
-- balanced in its own office: the loan's office takes the money on the
-- inter-office account of the loan's branch (KODE_PERK_AKA_ + branch,
-- default "21201") instead of the money received, and the row's office
-- debits the money received against the same inter-office account; the
-- memorandum lines stay with the loan's office.
-- The journal is refused whole when a voucher has no line, does not
-- balance, names an account that is not a detail account or carries a
-- negative amount. Posting again replaces the payoff's journals.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_aka_kre_pelunasan(p_modul VARCHAR(10), p_kretrans_id BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_own_transaction INT DEFAULT 0;
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_rek, v_rek_tab, v_ob, v_kantor, v_kantor_rek, v_integrasi, v_userid, v_cabang, v_cabang_rek VARCHAR(30);
  DECLARE v_kode, v_my_kode VARCHAR(10);
  DECLARE v_kuitansi VARCHAR(50);
  DECLARE v_ket VARCHAR(255);
  DECLARE v_tgl DATE;
  DECLARE v_pokok, v_disc_pokok, v_bunga, v_disc_bunga, v_berjalan, v_disc_berjalan, v_bunga_yad, v_denda, v_disc_denda,
          v_adm, v_disc_adm, v_fas, v_disc_fas, v_penanganan, v_disc_penanganan, v_penyimpanan, v_disc_penyimpanan, v_tagih,
          v_disc_tagih, v_diterima, v_diskon DECIMAL(20,2) DEFAULT 0;
  DECLARE v_sumber, v_kredit, v_perk_bunga, v_perk_yad, v_perk_denda, v_perk_adm1, v_perk_disc_denda, v_perk_diskon, v_pinalty,
          v_perk_penanganan, v_perk_penyimpanan, v_aka VARCHAR(30) DEFAULT '';
  DECLARE v_pend_pokok, v_pend_bunga, v_adm_pokok, v_adm_bunga, v_perk_ayda, v_rugi VARCHAR(30) DEFAULT '';
  DECLARE v_jenis_agunan VARCHAR(10) DEFAULT '';
  DECLARE v_family INT DEFAULT 0;
  DECLARE v_disc_rugi, v_memo_bunga DECIMAL(20,2) DEFAULT 0;
  DECLARE v_voucher, v_lines INT DEFAULT 0;
  DECLARE v_master BIGINT DEFAULT 0;
  DECLARE v_debet, v_kredit_sum DECIMAL(22,2);
  DECLARE v_bad VARCHAR(30);
  DECLARE v_alasan VARCHAR(200);
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF v_own_transaction = 1 THEN
      ROLLBACK;
    END IF;
    RESIGNAL;
  END;

  SELECT COUNT(*) INTO v_found FROM ${DbName}.kretrans WHERE kretrans_id = p_kretrans_id;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('Transaksi kredit ', p_kretrans_id, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT t.no_rekening, t.no_rekening_tabungan, TRIM(t.kode_perk_ob), t.kode_kantor, t.kode_trans, t.my_kode_trans, t.kuitansi,
         t.keterangan, t.userid, t.tgl_trans, t.pokok, t.disc_pokok, t.bunga, t.disc_bunga, t.bunga_berjalan, t.disc_bunga_berjalan,
         t.bunga_yad, t.denda, t.disc_denda, t.adm_lainnya, t.disc_adm_lainnya, t.tunggakan_no_rek_old,
         t.disc_tunggakan_no_rek_old, t.biaya_pengurusan, t.disc_biaya_pengurusan, t.biaya_penyimpanan,
         t.disc_biaya_penyimpanan, t.adm_lainnya1, t.disc_adm_lainnya1, IFNULL(k.kode_kantor, t.kode_kantor),
         IFNULL(k.kode_integrasi, ''), IFNULL(TRIM(i.kode_perk_kredit), ''), IFNULL(TRIM(i.kode_perk_bunga), ''),
         IFNULL(TRIM(i.kode_perk_bunga_yad), ''), IFNULL(TRIM(i.kode_perk_denda), ''), IFNULL(TRIM(i.kode_perk_adm_lainnya1), ''),
         IFNULL(TRIM(i.kode_perk_disc_denda), ''), IFNULL(TRIM(i.kode_perk_diskon), ''),
         IFNULL(TRIM(i.kode_perk_pend_pokok_debius), ''), IFNULL(TRIM(i.kode_perk_pend_bunga_debius), ''),
         IFNULL(TRIM(i.kode_perk_pokok_administratif), ''), IFNULL(TRIM(i.kode_perk_bunga_administratif), ''),
         IFNULL(i.kode_perk_ayda, ''), IFNULL(TRIM(i.KERUGIAN_PENJUALAN_AGUNAN), ''), IFNULL(TRIM(k.jenis_agunan), '')
    INTO v_rek, v_rek_tab, v_ob, v_kantor, v_kode, v_my_kode, v_kuitansi, v_ket, v_userid, v_tgl, v_pokok, v_disc_pokok, v_bunga,
         v_disc_bunga, v_berjalan, v_disc_berjalan, v_bunga_yad, v_denda, v_disc_denda, v_adm, v_disc_adm, v_fas, v_disc_fas,
         v_penanganan, v_disc_penanganan, v_penyimpanan, v_disc_penyimpanan, v_tagih, v_disc_tagih, v_kantor_rek, v_integrasi,
         v_kredit, v_perk_bunga, v_perk_yad, v_perk_denda, v_perk_adm1, v_perk_disc_denda, v_perk_diskon,
         v_pend_pokok, v_pend_bunga, v_adm_pokok, v_adm_bunga, v_perk_ayda, v_rugi, v_jenis_agunan
    FROM ${DbName}.kretrans t
    LEFT JOIN ${DbName}.kredit k ON k.no_rekening = t.no_rekening
    LEFT JOIN ${DbName}.kre_integrasi i ON i.kode_integrasi = k.kode_integrasi
   WHERE t.kretrans_id = p_kretrans_id;
  IF FLOOR(v_my_kode / 100) NOT IN (3, 7, 9) THEN
    SET v_alasan = CONCAT('Kode transaksi kredit ', v_my_kode, ' bukan pelunasan...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SET v_family = FLOOR(v_my_kode / 100);
  IF v_family = 9 THEN
    SET v_kredit = v_pend_pokok, v_perk_bunga = v_pend_bunga;
    SET v_memo_bunga = GREATEST(v_bunga - v_disc_bunga, 0);
  ELSEIF v_family = 7 THEN
    SET v_kredit = CASE v_jenis_agunan
                     WHEN '5' THEN ${DbName}.kre_setting_perk('KODE_PERK_AYDA_KENDARAAN', '10904')
                     WHEN '6' THEN ${DbName}.kre_setting_perk('KODE_PERK_AYDA_TANAH_BANGUNAN', '10903')
                     ELSE TRIM(v_perk_ayda) END;
    SET v_disc_rugi = v_disc_pokok;
  END IF;
  SET v_pinalty = ${DbName}.kre_setting_perk(CONCAT('KRE_KODE_PERK_PINALTY', v_integrasi), '401010302');
  SET v_perk_penanganan = ${DbName}.kre_setting_perk('KODE_PERK_BIAYA_PENANGANAN', '113990415');
  SET v_perk_penyimpanan = ${DbName}.kre_setting_perk('KODE_PERK_BIAYA_PENYIMPANAN', '40203');
  SET v_sumber = CASE
    WHEN v_kode IN ('310', '910') THEN IFNULL((SELECT TRIM(i.kode_perk_hutang_pokok) FROM ${DbName}.tabung b
                                                 JOIN ${DbName}.tab_integrasi i ON i.kode_integrasi = b.kode_integrasi
                                                WHERE b.no_rekening = v_rek_tab), '')
    WHEN v_kode IN ('320', '710', '920') THEN v_ob
    ELSE IFNULL((SELECT TRIM(kode_perk_kas) FROM ${DbName}.`user` WHERE user_id = v_userid LIMIT 1), '') END;
  SET v_cabang = IFNULL((SELECT kode_cabang FROM ${DbName}.app_kode_kantor WHERE kode_kantor = v_kantor), v_kantor);
  SET v_cabang_rek = IFNULL((SELECT kode_cabang FROM ${DbName}.app_kode_kantor WHERE kode_kantor = v_kantor_rek), v_kantor_rek);
  IF v_cabang <> v_cabang_rek THEN
    SET v_aka = ${DbName}.kre_setting_perk(CONCAT('KODE_PERK_AKA_', v_cabang_rek), '21201');
  END IF;
  SET v_diskon = v_disc_pokok - v_disc_rugi + v_disc_bunga + v_disc_berjalan + v_disc_adm + v_disc_fas + v_disc_penanganan + v_disc_penyimpanan
               + v_disc_tagih;
  SET v_diterima = v_pokok + v_bunga + v_berjalan + v_denda + v_adm + v_fas + v_penanganan + v_penyimpanan + v_tagih
                 - v_diskon - v_disc_denda - v_disc_rugi;

  DROP TEMPORARY TABLE IF EXISTS tmp_jurnal_pelunasan;
  CREATE TEMPORARY TABLE tmp_jurnal_pelunasan (
    urut INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
    voucher TINYINT NOT NULL,
    memo TINYINT NOT NULL DEFAULT 0,
    kode_perk VARCHAR(30) NOT NULL,
    debet DECIMAL(20,2) NOT NULL DEFAULT 0,
    kredit DECIMAL(20,2) NOT NULL DEFAULT 0
  ) ENGINE=MEMORY;
  INSERT INTO tmp_jurnal_pelunasan (voucher, memo, kode_perk, debet, kredit)
  SELECT l.voucher, l.memo, l.kode_perk, l.debet, l.kredit FROM (
    SELECT 1 AS urut, 1 AS voucher, 0 AS memo, IF(v_aka <> '', v_aka, v_sumber) AS kode_perk, v_diterima AS debet, 0 AS kredit
    UNION ALL SELECT 2, 1, 0, v_perk_disc_denda, v_disc_denda, 0
    UNION ALL SELECT 3, 1, 0, v_perk_diskon, v_diskon, 0
    UNION ALL SELECT 4, 1, 0, v_rugi, v_disc_rugi, 0
    UNION ALL SELECT 5, 1, 0, v_kredit, 0, v_pokok
    UNION ALL SELECT 6, 1, 0, v_perk_bunga, 0, v_bunga + v_berjalan - v_bunga_yad
    UNION ALL SELECT 7, 1, 0, v_perk_yad, 0, v_bunga_yad
    UNION ALL SELECT 8, 1, 0, v_pinalty, 0, v_adm
    UNION ALL SELECT 9, 1, 0, v_perk_denda, 0, v_denda
    UNION ALL SELECT 10, 1, 0, v_perk_adm1, 0, v_fas
    UNION ALL SELECT 11, 1, 0, v_perk_penanganan, 0, v_penanganan
    UNION ALL SELECT 12, 1, 0, v_perk_penyimpanan, 0, v_penyimpanan
    UNION ALL SELECT 13, 1, 0, v_perk_adm1, 0, v_tagih
    UNION ALL SELECT 14, 1, 1, v_adm_pokok, 0, v_pokok FROM DUAL WHERE v_family = 9
    UNION ALL SELECT 15, 1, 1, v_adm_bunga, 0, v_memo_bunga FROM DUAL WHERE v_family = 9
    UNION ALL SELECT 16, 2, 0, v_sumber, v_diterima, 0 FROM DUAL WHERE v_aka <> ''
    UNION ALL SELECT 17, 2, 0, v_aka, 0, v_diterima FROM DUAL WHERE v_aka <> '') l
   WHERE l.debet <> 0 OR l.kredit <> 0
   ORDER BY l.urut;

  SELECT COUNT(*) INTO v_lines FROM tmp_jurnal_pelunasan WHERE voucher = 1 AND memo = 0;
  IF v_lines = 0 THEN
    SET v_alasan = CONCAT('Jurnal ', p_modul, ' ', p_kretrans_id, ' tidak mempunyai baris...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SET v_bad = (SELECT t.kode_perk FROM tmp_jurnal_pelunasan t
                 LEFT JOIN ${DbName}.perkiraan p ON p.kode_perk = t.kode_perk
                WHERE p.kode_perk IS NULL OR p.g_or_d <> 'D' OR t.debet < 0 OR t.kredit < 0
                ORDER BY t.urut LIMIT 1);
  IF v_bad IS NOT NULL THEN
    SET v_alasan = CONCAT('Baris jurnal dengan perkiraan ', IF(v_bad = '', '(kosong)', v_bad), ' tidak dapat diposting...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SET v_voucher = (SELECT voucher FROM tmp_jurnal_pelunasan WHERE memo = 0 GROUP BY voucher HAVING SUM(debet) <> SUM(kredit) LIMIT 1);
  IF v_voucher IS NOT NULL THEN
    SELECT SUM(debet), SUM(kredit) INTO v_debet, v_kredit_sum FROM tmp_jurnal_pelunasan WHERE voucher = v_voucher AND memo = 0;
    SET v_alasan = CONCAT('Jurnal ', p_modul, ' ', p_kretrans_id, ' tidak balance (debet ', v_debet, ', kredit ', v_kredit_sum,
                          ')...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;

  IF @@in_transaction = 0 THEN
    SET v_own_transaction = 1;
    START TRANSACTION;
  END IF;
  DELETE FROM ${DbName}.transaksi_master WHERE modul_id_source = p_modul AND trans_id_source = CAST(p_kretrans_id AS CHAR);
  SET v_voucher = 1;
  WHILE v_voucher <= 2 DO
    IF EXISTS (SELECT 1 FROM tmp_jurnal_pelunasan WHERE voucher = v_voucher) THEN
      SET v_master = ${DbName}.get_next_id();
      INSERT INTO ${DbName}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source,
                                              trans_id_source, userid, kode_kantor, waktu)
      VALUES (v_master, 'KRE', v_kuitansi, v_tgl, v_ket, p_modul, p_kretrans_id, v_userid,
              IF(v_voucher = 1, v_kantor_rek, v_kantor), CONCAT(${DbName}.get_tgl(), ' ', ${DbName}.get_jam()));
      INSERT INTO ${DbName}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan, kode_kantor_detail)
      SELECT ${DbName}.get_next_id(), v_master, kode_perk, debet, kredit, v_ket, IF(v_voucher = 1, v_kantor_rek, v_kantor)
        FROM tmp_jurnal_pelunasan WHERE voucher = v_voucher ORDER BY urut;
    END IF;
    SET v_voucher = v_voucher + 1;
  END WHILE;
  IF v_own_transaction = 1 THEN
    COMMIT;
  END IF;
END$$

DELIMITER ;
