-- The journal of a virtual-account credit, run by the job runner from the
-- job the import queues ("CALL sp_posting_jurnal_mva("MVA", <mvatrans id>)").

DELIMITER $$

-- The first statement of a credit's save: the savings account locked (every
-- posting of a virtual-account credit to it waits here for the one before),
-- then the line looked up again under that lock. A line with a reference
-- stored already (the same account, reference, posting date and amount) is
-- refused by name, and so is a line whose equal credits (account, date,
-- amount) are no longer the p_sudah the user was asked about: another
-- workstation posted one meanwhile, and the question must be asked again.
-- A line without a reference is told from an equal credit only by the
-- user's answer (a second payment of the same amount is a real credit).
CREATE OR REPLACE PROCEDURE ${DbName}.sp_mva_kunci_baris(p_rek VARCHAR(25), p_reff VARCHAR(25), p_tgl DATE,
                                                         p_jumlah DECIMAL(18,2), p_sudah INT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_ada INT DEFAULT 0;
  DECLARE v_sama INT DEFAULT 0;
  DECLARE v_alasan VARCHAR(250);
  SELECT COUNT(*) INTO v_ada FROM ${DbName}.tabung WHERE no_rekening = p_rek FOR UPDATE;
  IF v_ada = 0 THEN
    SET v_alasan = CONCAT('Rekening tabungan ', IFNULL(p_rek, ''), ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  -- Locking reads: they see what other workstations committed, not this
  -- transaction's first snapshot.
  SELECT COUNT(*) INTO v_ada FROM ${DbName}.mvatrans
   WHERE no_rek_tabungan = p_rek AND reff_kunci = NULLIF(TRIM(p_reff), '') AND posting_date = p_tgl AND kredit = p_jumlah
     FOR UPDATE;
  IF v_ada > 0 THEN
    SET v_alasan = CONCAT('Maaf, transaksi MVA rek ', p_rek, ' reff ', IFNULL(p_reff, ''), ' tgl ', DATE_FORMAT(p_tgl, '%d/%m/%Y'),
                          ' sebesar ', FORMAT(p_jumlah, 2), ' sudah diposting...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT COUNT(*) INTO v_sama FROM ${DbName}.mvatrans
   WHERE no_rek_tabungan = p_rek AND posting_date = p_tgl AND kredit = p_jumlah FOR UPDATE;
  IF v_sama <> p_sudah THEN
    SET v_alasan = CONCAT('Maaf, sementara itu terminal lain memposting transaksi MVA rek ', p_rek, ' tgl ',
                          DATE_FORMAT(p_tgl, '%d/%m/%Y'), ' sebesar ', FORMAT(p_jumlah, 2),
                          ', simpan ulang untuk memeriksa kembali...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
END$$

-- One voucher of a credit: one debit and one credit line in one office,
-- through the ledger's writer (which refuses a line on an account that is
-- not a detail account). The voucher is written without a source first, so
-- that the writer never mistakes it for another voucher of the same credit,
-- and then named after the credit.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_mva_bukti(
  p_modul VARCHAR(10), p_id BIGINT, p_debet VARCHAR(30), p_kredit VARCHAR(30), p_jumlah DECIMAL(20,2),
  p_kantor VARCHAR(10), p_no_bukti VARCHAR(50), p_tgl DATE, p_uraian VARCHAR(255), p_userid VARCHAR(20))
MODIFIES SQL DATA
BEGIN
  CALL ${DbName}.sp_posting_jurnal_mulai();
  -- A cancellation's credit is negative: its voucher books the same
  -- accounts the other way round.
  IF p_jumlah < 0 THEN
    INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
    VALUES (p_debet, 0, -p_jumlah, p_uraian, p_kantor), (p_kredit, -p_jumlah, 0, p_uraian, p_kantor);
  ELSE
    INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
    VALUES (p_debet, p_jumlah, 0, p_uraian, p_kantor), (p_kredit, 0, p_jumlah, p_uraian, p_kantor);
  END IF;
  CALL ${DbName}.sp_posting_jurnal_tulis(p_modul, '', 'MVA', p_no_bukti, p_tgl, p_uraian, p_userid, p_kantor,
                                         @zentara_posting_mva_id);
  UPDATE ${DbName}.transaksi_master SET trans_id_source = p_id WHERE trans_id = @zentara_posting_mva_id;
END$$

-- The journal of one credit (mvatrans row p_id, whose amount it books: a
-- cancellation's negative credit books the vouchers the other way round).
-- The money arrived on the
-- bank's current account at the partner bank (the savings row's GL account,
-- KODE_PERK_MVA) and is owed to the saver:
--   D the partner-bank account   K the savings product's liability
-- booked in the office that holds the placement at the partner bank: the
-- placement the credit moved, else the one on that GL account (a
-- cancellation's placement row keeps the cancelled credit's source), else
-- the booking office. A saver of another branch gets
-- the credit through the inter-office accounts (KODE_PERK_AKA_ + branch),
-- through the head office when neither branch is the head office, one
-- voucher per office, so that every office's books balance on their own.
-- A journal posted before for the credit is replaced, so posting again
-- repairs it instead of doubling it.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_mva(p_modul VARCHAR(10), p_id BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_own_transaction INT DEFAULT 0;
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_perk_mva, v_tabungan, v_kantor, v_kantor_rek, v_kantor_aba, v_userid VARCHAR(30);
  DECLARE v_cab_aba, v_cab_rek, v_pusat VARCHAR(10);
  DECLARE v_kuitansi VARCHAR(50);
  DECLARE v_ket VARCHAR(255);
  DECLARE v_tgl DATE;
  DECLARE v_pokok DECIMAL(20,2);
  DECLARE v_alasan VARCHAR(200);
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF v_own_transaction = 1 THEN
      ROLLBACK;
    END IF;
    RESIGNAL;
  END;

  SELECT COUNT(*) INTO v_found FROM ${DbName}.tabtrans WHERE modul_id_source = 'MVA' AND trans_id_source = p_id;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('Transaksi MVA ', p_id, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT t.kode_perk_ob, t.kode_kantor, t.kuitansi, t.keterangan, t.userid, t.tgl_trans,
         IFNULL((SELECT m.kredit FROM ${DbName}.mvatrans m WHERE m.id = p_id), t.pokok),
         IFNULL(b.kode_kantor, t.kode_kantor), IFNULL(i.kode_perk_hutang_pokok, '')
    INTO v_perk_mva, v_kantor, v_kuitansi, v_ket, v_userid, v_tgl, v_pokok, v_kantor_rek, v_tabungan
    FROM ${DbName}.tabtrans t
    LEFT JOIN ${DbName}.tabung b ON b.no_rekening = t.no_rekening
    LEFT JOIN ${DbName}.tab_integrasi i ON i.kode_integrasi = b.kode_integrasi
   WHERE t.modul_id_source = 'MVA' AND t.trans_id_source = p_id
   ORDER BY t.tabtrans_id LIMIT 1;
  SET v_kantor_aba = IFNULL((SELECT a.kode_kantor FROM ${DbName}.abatrans x
                               JOIN ${DbName}.aba a ON a.no_rekening = x.no_rekening
                              WHERE x.modul_id_source = 'MVA' AND x.trans_id_source = CAST(p_id AS CHAR)
                              ORDER BY x.abatrans_id LIMIT 1),
                     IFNULL((SELECT a.kode_kantor FROM ${DbName}.aba a WHERE a.kode_perk = v_perk_mva
                              ORDER BY a.no_rekening LIMIT 1), v_kantor));
  SET v_cab_aba = IFNULL((SELECT kode_cabang FROM ${DbName}.app_kode_kantor WHERE kode_kantor = v_kantor_aba), v_kantor_aba);
  SET v_cab_rek = IFNULL((SELECT kode_cabang FROM ${DbName}.app_kode_kantor WHERE kode_kantor = v_kantor_rek), v_kantor_rek);
  SET v_pusat = IFNULL((SELECT kode_cabang FROM ${DbName}.app_kode_kantor WHERE sandi_cabang = '001' LIMIT 1), v_cab_aba);

  IF @@in_transaction = 0 THEN
    SET v_own_transaction = 1;
    START TRANSACTION;
  END IF;
  -- Two postings of the same credit take turns.
  SELECT COUNT(*) INTO v_found FROM ${DbName}.mvatrans WHERE id = p_id FOR UPDATE;
  DELETE d FROM ${DbName}.transaksi_detail d JOIN ${DbName}.transaksi_master m ON m.trans_id = d.master_id
   WHERE m.modul_id_source = p_modul AND m.trans_id_source = p_id;
  DELETE FROM ${DbName}.transaksi_master WHERE modul_id_source = p_modul AND trans_id_source = p_id;
  IF v_cab_aba = v_cab_rek THEN
    CALL ${DbName}.sp_posting_jurnal_mva_bukti(p_modul, p_id, v_perk_mva, v_tabungan, v_pokok, v_kantor_aba, v_kuitansi,
                                               v_tgl, v_ket, v_userid);
  ELSEIF v_cab_aba = v_pusat OR v_cab_rek = v_pusat THEN
    CALL ${DbName}.sp_posting_jurnal_mva_bukti(p_modul, p_id, v_perk_mva,
      IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = CONCAT('KODE_PERK_AKA_', v_cab_rek)), '11201'),
      v_pokok, v_kantor_aba, v_kuitansi, v_tgl, v_ket, v_userid);
    CALL ${DbName}.sp_posting_jurnal_mva_bukti(p_modul, p_id,
      IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = CONCAT('KODE_PERK_AKA_', v_cab_aba)), '21201'),
      v_tabungan, v_pokok, v_kantor_rek, v_kuitansi, v_tgl, v_ket, v_userid);
  ELSE
    CALL ${DbName}.sp_posting_jurnal_mva_bukti(p_modul, p_id, v_perk_mva,
      IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = CONCAT('KODE_PERK_AKA_', v_pusat)), '11201'),
      v_pokok, v_kantor_aba, v_kuitansi, v_tgl, v_ket, v_userid);
    CALL ${DbName}.sp_posting_jurnal_mva_bukti(p_modul, p_id,
      IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = CONCAT('KODE_PERK_AKA_', v_cab_aba)), '21201'),
      IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = CONCAT('KODE_PERK_AKA_', v_cab_rek)), '11201'),
      v_pokok, v_pusat, v_kuitansi, v_tgl, v_ket, v_userid);
    CALL ${DbName}.sp_posting_jurnal_mva_bukti(p_modul, p_id,
      IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = CONCAT('KODE_PERK_AKA_', v_pusat)), '21201'),
      v_tabungan, v_pokok, v_kantor_rek, v_kuitansi, v_tgl, v_ket, v_userid);
  END IF;
  IF v_own_transaction = 1 THEN
    COMMIT;
  END IF;
END$$

-- What a correction that takes money back out of savings account p_rek
-- (the deletion or cancellation of a credit that came from outside) may
-- take when it takes effect on p_dari: the lowest the account stands at the
-- end of p_dari or of any later day up to its last row, less what must stay
-- on it, its blocked amount and, once money has left it, its minimum
-- balance (the floor the books are kept to). A withdrawal after p_dari was
-- paid out of what stood then: a correction that would leave any of those
-- days below the floor (a back-dated cancellation, the deletion of a
-- deposit spent and refilled since) takes back money already spent. A
-- plain read, for the screens' refusal before anything is sent;
-- sp_tab_kunci_koreksi checks the same under the account's lock.
CREATE OR REPLACE FUNCTION ${DbName}.tab_saldo_koreksi(p_rek VARCHAR(30), p_dari DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_pada, v_terendah DECIMAL(20,2);
  SET v_pada = ${DbName}.TabGetSaldoAkhir(p_rek, p_dari);
  SELECT MIN(x.saldo) INTO v_terendah
    FROM (SELECT tgl_trans,
                 SUM(SUM(CASE my_kode_trans WHEN '100' THEN pokok WHEN '200' THEN -pokok ELSE 0 END)) OVER (ORDER BY tgl_trans) AS saldo
            FROM ${DbName}.tabtrans FORCE INDEX (ix_rek_tgl) WHERE no_rekening = p_rek GROUP BY tgl_trans) x
   WHERE x.tgl_trans > p_dari;
  RETURN LEAST(v_pada, IFNULL(v_terendah, v_pada))
         - IFNULL((SELECT IFNULL(b.saldo_blokir, 0)
                          + IF(EXISTS (SELECT 1 FROM ${DbName}.tabtrans w WHERE w.no_rekening = p_rek AND w.my_kode_trans = '200'),
                               IFNULL(b.minimum, 0), 0)
                     FROM ${DbName}.tabung b WHERE b.no_rekening = p_rek), 0);
END$$

-- The same under the account's lock, which the caller took first: taking
-- p_keluar out of p_rek from p_dari on is refused, in the words the
-- payment-point deletion uses, when it leaves the account below its floor
-- on p_dari or any later day. The account's rows are read by a locking
-- read (the day sums copied into a session table by INSERT ... SELECT), so
-- that what committed while the caller waited for the lock counts,
-- whatever snapshot its transaction holds. The balance as it stands is
-- answered in p_saldo.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_tab_kunci_koreksi(p_rek VARCHAR(30), p_dari DATE, p_keluar DECIMAL(20,2),
                                                           OUT p_saldo DECIMAL(20,2))
MODIFIES SQL DATA
BEGIN
  DECLARE v_blokir, v_minimum, v_pada, v_terendah DECIMAL(20,2) DEFAULT 0;
  DECLARE v_keluar INT DEFAULT 0;
  SELECT IFNULL(MAX(IFNULL(saldo_blokir, 0)), 0), IFNULL(MAX(minimum), 0) INTO v_blokir, v_minimum
    FROM ${DbName}.tabung WHERE no_rekening = p_rek FOR UPDATE;
  CREATE TEMPORARY TABLE IF NOT EXISTS tmp_koreksi_hari (
    tgl DATE NOT NULL PRIMARY KEY,
    jumlah DECIMAL(22,2) NOT NULL,
    keluar INT NOT NULL
  ) ENGINE=MEMORY;
  DELETE FROM tmp_koreksi_hari;
  INSERT INTO tmp_koreksi_hari (tgl, jumlah, keluar)
  SELECT tgl_trans, SUM(CASE my_kode_trans WHEN '100' THEN pokok WHEN '200' THEN -pokok ELSE 0 END), MAX(my_kode_trans = '200')
    FROM ${DbName}.tabtrans FORCE INDEX (ix_rek_tgl) WHERE no_rekening = p_rek GROUP BY tgl_trans;
  SELECT IFNULL(SUM(jumlah), 0), IFNULL(SUM(IF(tgl <= p_dari, jumlah, 0)), 0), IFNULL(MAX(keluar), 0)
    INTO p_saldo, v_pada, v_keluar FROM tmp_koreksi_hari;
  SELECT MIN(x.saldo) INTO v_terendah
    FROM (SELECT tgl, SUM(jumlah) OVER (ORDER BY tgl) AS saldo FROM tmp_koreksi_hari) x WHERE x.tgl > p_dari;
  SET v_terendah = LEAST(v_pada, IFNULL(v_terendah, v_pada));
  DELETE FROM tmp_koreksi_hari;
  IF p_keluar > 0 AND v_terendah - p_keluar < v_blokir + IF(v_keluar > 0, v_minimum, 0) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Ada 1 transaksi gagal di hapus karena berasal dari modul lain !';
  END IF;
END$$

-- The savings row of a virtual-account credit locked for a correction: its
-- account first (the lock order of every posting to it), then the row. A
-- row gone meanwhile, a row of another module, a cancellation's own mirror
-- (its placement row keeps the cancelled credit's source, so it cannot be
-- taken back on its own), a row whose cancellation mark exists and a credit
-- the account no longer holds above its floor (spent meanwhile) are refused
-- by name: from the business date p_tgl on for a cancellation (its mirror's
-- date), from the row's own date on for a deletion (p_hapus 1). Sets
-- @zentara_mva_sumber to the row's statement credit.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_mva_kunci_koreksi(p_tabtrans_id BIGINT, p_tgl DATE, p_hapus TINYINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_ada INT DEFAULT 0;
  DECLARE v_rek VARCHAR(25);
  DECLARE v_modul VARCHAR(10);
  DECLARE v_sumber VARCHAR(50);
  DECLARE v_pokok, v_saldo DECIMAL(20,2);
  DECLARE v_tgl DATE;
  DECLARE v_alasan VARCHAR(250);
  SELECT MAX(no_rekening) INTO v_rek FROM ${DbName}.tabtrans WHERE tabtrans_id = p_tabtrans_id;
  SELECT COUNT(*) INTO v_ada FROM ${DbName}.tabung WHERE no_rekening = v_rek FOR UPDATE;
  SELECT COUNT(*), MAX(modul_id_source), MAX(trans_id_source), MAX(pokok), MAX(tgl_trans) INTO v_ada, v_modul, v_sumber, v_pokok, v_tgl
    FROM ${DbName}.tabtrans WHERE tabtrans_id = p_tabtrans_id FOR UPDATE;
  IF v_ada = 0 THEN
    SET v_alasan = CONCAT('Maaf, transaksi ', p_tabtrans_id, ' sudah tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF IFNULL(v_modul, '') <> 'MVA' OR TRIM(IFNULL(v_sumber, '')) = '' THEN
    SET v_alasan = CONCAT('Maaf, transaksi ', p_tabtrans_id, ' bukan transaksi MVA...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF v_pokok < 0 THEN
    SET v_alasan = CONCAT('Maaf, transaksi ', p_tabtrans_id, ' adalah koreksi pembatalan dan tidak dapat diubah lagi...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  SELECT COUNT(*) INTO v_ada FROM ${DbName}.audit_trans
   WHERE modul_id_source = 'MVA' AND trans_id = CAST(p_tabtrans_id AS CHAR) FOR UPDATE;
  IF v_ada > 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, Harap hapus audit_trans terlebih dahulu..!';
  END IF;
  CALL ${DbName}.sp_tab_kunci_koreksi(v_rek, IF(p_hapus = 1, v_tgl, p_tgl), v_pokok, v_saldo);
  SET @zentara_mva_sumber = v_sumber;
END$$

-- The deletion of one virtual-account credit by its savings row, inside the
-- caller's transaction: the savings row, the placement row, the journal,
-- the statement credit and its waiting journal job go, the import's header
-- is lowered by the amount, and the balances of the accounts it moved are
-- recomputed. Only the rows of this credit are touched: the savings rows
-- of other modules that name the same number are other customers'.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_mva_hapus(p_tabtrans_id BIGINT, p_tgl DATE)
MODIFIES SQL DATA
BEGIN
  DECLARE v_rek, v_rek_vs, v_aba1, v_aba2 VARCHAR(25);
  DECLARE v_pokok DECIMAL(20,2);
  DECLARE v_master BIGINT;
  CALL ${DbName}.sp_mva_kunci_koreksi(p_tabtrans_id, p_tgl, 1);
  SELECT no_rekening, TRIM(IFNULL(no_rekening_vs, '')), pokok INTO v_rek, v_rek_vs, v_pokok
    FROM ${DbName}.tabtrans WHERE tabtrans_id = p_tabtrans_id;
  SELECT MIN(no_rekening), MAX(no_rekening) INTO v_aba1, v_aba2 FROM ${DbName}.abatrans
   WHERE modul_id_source = 'MVA' AND trans_id_source = @zentara_mva_sumber;
  SELECT MAX(master_id) INTO v_master FROM ${DbName}.mvatrans WHERE id = @zentara_mva_sumber FOR UPDATE;
  DELETE FROM ${DbName}.tabtrans WHERE tabtrans_id = p_tabtrans_id;
  DELETE FROM ${DbName}.abatrans WHERE modul_id_source = 'MVA' AND trans_id_source = @zentara_mva_sumber;
  DELETE d FROM ${DbName}.transaksi_detail d JOIN ${DbName}.transaksi_master m ON m.trans_id = d.master_id
   WHERE m.modul_id_source = 'MVA' AND m.trans_id_source = @zentara_mva_sumber;
  DELETE FROM ${DbName}.transaksi_master WHERE modul_id_source = 'MVA' AND trans_id_source = @zentara_mva_sumber;
  DELETE FROM ${DbName}.mvatrans WHERE id = @zentara_mva_sumber;
  UPDATE ${DbName}.mva SET jumlah = jumlah - v_pokok WHERE id = v_master;
  DELETE FROM ${DbName}.sys_jobtodo
   WHERE is_done = 0 AND modul = 'MVA'
     AND job_todo = CONCAT('CALL ${DbName}.sp_posting_jurnal_mva("MVA", ', @zentara_mva_sumber, ')');
  CALL ${DbName}.sp_TabSetSaldoAkhir(v_rek);
  IF v_rek_vs <> '' THEN
    CALL ${DbName}.sp_TabSetSaldoAkhir(v_rek_vs);
  END IF;
  IF v_aba1 IS NOT NULL THEN
    CALL ${DbName}.sp_ABASetSaldoAkhir(v_aba1);
  END IF;
  IF v_aba2 IS NOT NULL AND v_aba2 <> v_aba1 THEN
    CALL ${DbName}.sp_ABASetSaldoAkhir(v_aba2);
  END IF;
END$$

DELIMITER ;

DELIMITER $$

-- The journal of a done payment request of kind "RFF" (rfp_master.id p_id):
-- each line books its amount from the debit to the credit account of its
-- kind (rff_kode_trans), in the request's office, on the day it was done,
-- under the request's number. The request is locked first, so that two
-- postings take turns; a journal posted before for the request is
-- replaced. A request not done, or a line whose kind has no accounts, is
-- refused by name.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_jurnal_rfp_rff(p_id INT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_own_transaction INT DEFAULT 0;
  DECLARE v_ada INT DEFAULT 0;
  DECLARE v_status INT;
  DECLARE v_kantor VARCHAR(10);
  DECLARE v_no VARCHAR(50);
  DECLARE v_tgl DATE;
  DECLARE v_user VARCHAR(30);
  DECLARE v_kurang VARCHAR(10);
  DECLARE v_alasan VARCHAR(250);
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
  SELECT COUNT(*), MAX(payment_status), MAX(kode_kantor), MAX(no_rfp), MAX(DATE(IFNULL(done_date, request_date))), MAX(done_by)
    INTO v_ada, v_status, v_kantor, v_no, v_tgl, v_user
    FROM ${DbName}.rfp_master WHERE id = p_id FOR UPDATE;
  IF v_ada = 0 THEN
    SET v_alasan = CONCAT('RFP ', p_id, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF v_status <> 6 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, RFP Belum Selesai Diproses !';
  END IF;
  SELECT MIN(d.kode_trans) INTO v_kurang FROM ${DbName}.rfp_detail d
    LEFT JOIN ${DbName}.rff_kode_trans k ON k.kode_trans = d.kode_trans
   WHERE d.rfp_id = p_id AND d.kode_trans IS NOT NULL AND d.jumlah_request <> 0
     AND (TRIM(IFNULL(k.kode_perk_debet, '')) = '' OR TRIM(IFNULL(k.kode_perk_kredit, '')) = '');
  IF v_kurang IS NOT NULL THEN
    SET v_alasan = CONCAT('Maaf, kode transaksi RFP ', v_kurang, ' belum memiliki perkiraan debet dan kredit...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  CALL ${DbName}.sp_posting_jurnal_mulai();
  INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail)
  SELECT x.kode_perk, x.debet, x.kredit, x.keterangan, v_kantor FROM (
    SELECT d.id, 1 AS sisi, TRIM(k.kode_perk_debet) AS kode_perk, d.jumlah_request AS debet, 0 AS kredit,
           LEFT(IFNULL(d.deskripsi_trans, ''), 255) AS keterangan
      FROM ${DbName}.rfp_detail d JOIN ${DbName}.rff_kode_trans k ON k.kode_trans = d.kode_trans
     WHERE d.rfp_id = p_id AND d.jumlah_request <> 0
    UNION ALL
    SELECT d.id, 2, TRIM(k.kode_perk_kredit), 0, d.jumlah_request, LEFT(IFNULL(d.deskripsi_trans, ''), 255)
      FROM ${DbName}.rfp_detail d JOIN ${DbName}.rff_kode_trans k ON k.kode_trans = d.kode_trans
     WHERE d.rfp_id = p_id AND d.jumlah_request <> 0) x
  ORDER BY x.id, x.sisi;
  CALL ${DbName}.sp_posting_jurnal_tulis('RFP', CAST(p_id AS CHAR), 'RFP', v_no, v_tgl, CONCAT('RFP ', v_no), IFNULL(v_user, ''),
                                         v_kantor, @zentara_posting_rfp_id);
  IF v_own_transaction = 1 THEN
    COMMIT;
  END IF;
END$$

DELIMITER ;
