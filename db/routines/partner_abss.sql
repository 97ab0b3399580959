-- The asset-buying programme on the server: the loans that may be chosen for
-- sale, the batch numbers of the loan-sale files, the buyer's copy of a
-- loan (customer, loan, collateral and schedule rows, built from the core
-- loan, its customer, its collateral and its bills), the guard that every
-- move of a loan's state takes first, and the journal of a sale.

DELIMITER $$

-- The prefix of the buyer's reference numbers (setting AWALAN_REFNO_BSS).
CREATE OR REPLACE FUNCTION ${DbName}.abss_awalan_refno() RETURNS VARCHAR(50)
NOT DETERMINISTIC READS SQL DATA
RETURN IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = 'AWALAN_REFNO_BSS'), '50606')$$

-- The bank's loan account of a buyer reference or of a plain account: the
-- account itself when the bank has it, else the reference less the prefix.
-- (The reference's last 14 characters would fit 14-character accounts only.)
CREATE OR REPLACE FUNCTION ${DbName}.abss_no_rekening(p_ref VARCHAR(70)) RETURNS VARCHAR(70)
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_awalan VARCHAR(50) DEFAULT ${DbName}.abss_awalan_refno();
  IF EXISTS (SELECT 1 FROM ${DbName}.kredit WHERE no_rekening = p_ref) THEN
    RETURN p_ref;
  END IF;
  IF v_awalan <> '' AND LEFT(p_ref, CHAR_LENGTH(v_awalan)) = v_awalan THEN
    RETURN SUBSTRING(p_ref, CHAR_LENGTH(v_awalan) + 1);
  END IF;
  RETURN p_ref;
END$$

-- The next batch number of the loan-sale files; a sequence, so that two
-- workstations never get the same one.
CREATE OR REPLACE FUNCTION ${DbName}.generate_batch_abss() RETURNS VARCHAR(20)
NOT DETERMINISTIC MODIFIES SQL DATA
RETURN CAST(NEXTVAL(${DbName}.seq_abss_batch) AS CHAR)$$

-- The guard of every move of a loan's programme state: the loan row locked,
-- and its state one of `p_dari` (digits, as '32'), so that of two users
-- moving one loan the second finds it moved and changes nothing.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciABSS(p_rek VARCHAR(70), p_dari VARCHAR(10))
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_abss INT;
  DECLARE v_alasan VARCHAR(200);
  SELECT COUNT(*), MAX(abss) INTO v_found, v_abss FROM ${DbName}.kredit WHERE no_rekening = p_rek FOR UPDATE;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('No Rekening ', p_rek, ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  IF LOCATE(CAST(v_abss AS CHAR), p_dari) = 0 THEN
    SET v_alasan = CONCAT('No Rekening ', p_rek, ' sudah diproses user lain (status ABSS ', v_abss, ')...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
END$$

-- The guard of a sale: the loan locked and sent (state 2), and its
-- outstanding principal still what the user was shown.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_KreKunciJualABSS(p_rek VARCHAR(25), p_pokok DECIMAL(20,2))
MODIFIES SQL DATA
BEGIN
  DECLARE v_saldo DECIMAL(20,2);
  DECLARE v_alasan VARCHAR(200);
  CALL ${DbName}.sp_KreKunciABSS(p_rek, '2');
  SELECT saldo_akhir INTO v_saldo FROM ${DbName}.kredit WHERE no_rekening = p_rek;
  IF v_saldo <> p_pokok THEN
    SET v_alasan = CONCAT('Baki debet No Rekening ', p_rek, ' sudah berubah...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
END$$

-- The buyer's schedule of a loan in the programme, rebuilt from its bills
-- (200) and the payments (300) of each instalment.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_insert_abss_loan_schedule_rekening(p_rek VARCHAR(25))
MODIFIES SQL DATA
BEGIN
  DECLARE v_refno VARCHAR(70) DEFAULT CONCAT(${DbName}.abss_awalan_refno(), p_rek);
  DECLARE v_alasan VARCHAR(300);
  DECLARE v_pesan VARCHAR(200);
  -- A failure names the loan, so that the user knows which one stopped the
  -- sending.
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    GET DIAGNOSTICS CONDITION 1 v_pesan = MESSAGE_TEXT;
    SET v_alasan = CONCAT('Jadwal ABSS No Rekening ', p_rek, ' gagal: ', IFNULL(v_pesan, ''));
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END;
  IF NOT EXISTS (SELECT 1 FROM ${DbName}.abss_loan WHERE refno = v_refno FOR UPDATE) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'rekening tidak ada dalam data ABSS...!';
  END IF;
  DELETE FROM ${DbName}.abss_loan_schedule WHERE refno = v_refno;
  INSERT INTO ${DbName}.abss_loan_schedule (refno, period, duedate, principal, interest, principalpaid, interestpaid, penaltypaid,
                                            paidsts, paiddate, paidtxndate)
  SELECT v_refno, b.angsuran_ke, b.tgl_trans, b.pokok, b.bunga, IFNULL(p.pokok, 0), IFNULL(p.bunga, 0), 0,
         IF(IFNULL(p.pokok, 0) >= b.pokok AND IFNULL(p.bunga, 0) >= b.bunga, 1, 0), p.tgl, p.tgl
    FROM (SELECT angsuran_ke, MIN(tgl_trans) AS tgl_trans, SUM(pokok) AS pokok, SUM(bunga) AS bunga
            FROM ${DbName}.kretrans_berlaku WHERE no_rekening = p_rek AND my_kode_trans = '200' GROUP BY angsuran_ke) b
    -- The payments that stand: a cancelled payment and its mirror net to
    -- nothing, but the mirror's date would pass for the day it was paid.
    LEFT JOIN (SELECT angsuran_ke, SUM(pokok) AS pokok, SUM(bunga) AS bunga, MAX(tgl_trans) AS tgl
                 FROM ${DbName}.kretrans_berlaku WHERE no_rekening = p_rek AND FLOOR(my_kode_trans / 100) = 3 GROUP BY angsuran_ke) p
      ON p.angsuran_ke = b.angsuran_ke;
END$$

-- Puts one loan into the programme, attached to the selection run `p_id_abss`:
-- only while its state is 0 (checked under the loan's lock, the guard's
-- message when not), as the buyer's customer (shared by the customer's
-- loans), loan, collateral and schedule rows, written as a batch of one;
-- the loan then is in state 3. Buyer columns without a source in the
-- bank's data stay empty.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_insert_abss_rekening(p_rek VARCHAR(25), p_id_abss BIGINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_alasan VARCHAR(200);
  -- The reference read once: a function that is not deterministic, named in
  -- the DELETE's condition, is worked out for every row and keeps the
  -- schedule's key from being used (a scan of every loan's schedule).
  DECLARE v_refno VARCHAR(70) DEFAULT CONCAT(${DbName}.abss_awalan_refno(), p_rek);
  DECLARE v_sisa INT DEFAULT 0;
  IF NOT EXISTS (SELECT 1 FROM ${DbName}.abss_master WHERE id_abss = p_id_abss) THEN
    SET v_alasan = CONCAT('Data pemilihan ABSS ', IFNULL(p_id_abss, ''), ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  CALL ${DbName}.sp_KreKunciABSS(p_rek, '0');
  -- A schedule left behind goes first (the batch leaves it to this path).
  -- Looked for by a plain read first (a SELECT ... INTO: the same read in
  -- an IF of the routine would take shared locks). A DELETE that finds no
  -- row locks the gap the loan's schedule then goes into, and two
  -- workstations each putting in a loan whose references share that gap
  -- would wait on each other. The loan's own lock, taken above, keeps
  -- anyone else from writing its schedule meanwhile.
  SELECT COUNT(*) INTO v_sisa FROM ${DbName}.abss_loan_schedule WHERE refno = v_refno;
  IF v_sisa > 0 THEN
    DELETE FROM ${DbName}.abss_loan_schedule WHERE refno = v_refno;
  END IF;
  CALL ${DbName}.sp_insert_abss_kumpulan(p_id_abss, JSON_ARRAY(p_rek));
END$$

-- A batch of loans into the selection run `p_id_abss`, in one transaction
-- (the caller's): `p_rekening` is a JSON array of loan accounts in the
-- user's order. Each loan gets the buyer's customer, loan, collateral and
-- schedule rows, in the order chosen: the loans are locked in key
-- order first and a loan that is not there, not in state 0 under its lock
-- or named twice is left out (the caller lists it) while the others go in;
-- the rows are read and written a kind at a time for the whole batch. A
-- failure of any statement undoes the batch whole: the caller then puts
-- its loans in one at a time.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_insert_abss_kumpulan(p_id_abss BIGINT, p_rekening LONGTEXT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_awalan VARCHAR(50) DEFAULT ${DbName}.abss_awalan_refno();
  DECLARE v_alasan VARCHAR(200);
  DECLARE v_n INT;
  IF NOT EXISTS (SELECT 1 FROM ${DbName}.abss_master WHERE id_abss = p_id_abss) THEN
    SET v_alasan = CONCAT('Data pemilihan ABSS ', IFNULL(p_id_abss, ''), ' tidak ada...!');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
  CREATE OR REPLACE TEMPORARY TABLE tmp_abss_pilih (
    urut INT NOT NULL PRIMARY KEY,
    no_rekening VARCHAR(25) NOT NULL,
    refno VARCHAR(70) NOT NULL,
    ulang TINYINT NOT NULL DEFAULT 0,
    ambil TINYINT NOT NULL DEFAULT 0,
    KEY ix_rek (no_rekening)
  );
  INSERT INTO tmp_abss_pilih (urut, no_rekening, refno, ulang)
  SELECT j.urut, j.no_rekening, CONCAT(v_awalan, j.no_rekening),
         ROW_NUMBER() OVER (PARTITION BY j.no_rekening ORDER BY j.urut) > 1
    FROM JSON_TABLE(p_rekening, '$[*]' COLUMNS (urut FOR ORDINALITY, no_rekening VARCHAR(25) PATH '$')) j
   WHERE j.no_rekening IS NOT NULL;
  -- The loans locked in key order (the guard's lock, a batch at a time),
  -- then their state read under the locks. Every later statement reaches
  -- the loans from the batch's list, by their key: the statements that
  -- write from what they read hold a shared lock on every row they read,
  -- and a scan of the loans would hold another batch's loans, which that
  -- batch then waits for to mark them selected.
  SELECT COUNT(*) INTO v_n FROM tmp_abss_pilih t FORCE INDEX (ix_rek)
    STRAIGHT_JOIN ${DbName}.kredit k ON k.no_rekening = t.no_rekening
   WHERE t.no_rekening >= '' FOR UPDATE;
  UPDATE tmp_abss_pilih t STRAIGHT_JOIN ${DbName}.kredit k ON k.no_rekening = t.no_rekening
     SET t.ambil = 1
   WHERE k.abss = 0 AND t.ulang = 0;

  INSERT IGNORE INTO ${DbName}.abss_cif (refnocustid, din, custtype, fullname, custname, custaddress, custkel, custkec, custcity,
                                         custprov, custzip, idtype, idnumber, idexpired, gender, maritalstatus, birthdate, birthplace,
                                         mmn, npwp, phoneno, mobileno, branchcode)
  SELECT CONCAT(v_awalan, n.nasabah_id), n.nasabah_id, 'I', n.nama_nasabah, n.nama_nasabah, n.alamat, n.desa, n.kecamatan, n.kota_kab,
         n.propinsi, n.kodepos, n.jenis_id, n.no_id, n.masa_berlaku_ktp, n.jenis_kelamin, n.status_marital, n.tgllahir, n.tempatlahir,
         n.nama_ibu_kandung, n.npwp, n.telpon, n.hp, f.kode_kantor
    FROM (SELECT k.nasabah_id, k.kode_kantor,
                 ROW_NUMBER() OVER (PARTITION BY k.nasabah_id ORDER BY t.urut) AS ke
            FROM tmp_abss_pilih t
            STRAIGHT_JOIN ${DbName}.kredit k ON k.no_rekening = t.no_rekening
           WHERE t.ambil = 1) f
    JOIN ${DbName}.nasabah n ON n.nasabah_id = f.nasabah_id
   WHERE f.ke = 1
   -- Each customer's office is that of its first loan in the order chosen,
   -- but the rows go in by their key: two batches naming the same
   -- customers in other orders would lock them crosswise.
   ORDER BY CONCAT(v_awalan, n.nasabah_id);

  -- Each loan's outstanding principal, first bill date and first
  -- instalment from one grouped read of the batch's transactions.
  CREATE OR REPLACE TEMPORARY TABLE tmp_abss_angka (
    no_rekening VARCHAR(25) NOT NULL PRIMARY KEY,
    saldo DECIMAL(20,2) NULL,
    pertama DATE NULL,
    angsuran DECIMAL(20,2) NULL
  );
  INSERT INTO tmp_abss_angka (no_rekening, saldo, pertama, angsuran)
  SELECT x.no_rekening,
         IFNULL(SUM(CASE FLOOR(x.my_kode_trans / 100) WHEN 1 THEN x.pokok WHEN 3 THEN -x.pokok ELSE 0 END), 0),
         MIN(IF(x.my_kode_trans = '200', x.tgl_trans, NULL)),
         MAX(IF(x.ke_tagihan = 1, x.pokok + x.bunga, NULL))
    FROM (SELECT t.no_rekening, kt.my_kode_trans, kt.pokok, kt.bunga, kt.tgl_trans,
                 IF(kt.my_kode_trans = '200',
                    ROW_NUMBER() OVER (PARTITION BY t.no_rekening, kt.my_kode_trans = '200'
                                       ORDER BY kt.tgl_trans, kt.angsuran_ke, kt.kretrans_id), 0) AS ke_tagihan
            FROM tmp_abss_pilih t
            STRAIGHT_JOIN ${DbName}.kretrans kt FORCE INDEX (ix_rekening_tgl) ON kt.no_rekening = t.no_rekening
           WHERE t.ambil = 1) x
   GROUP BY x.no_rekening;
  INSERT INTO ${DbName}.abss_loan (refno, refnocustid, id_abss, abss, kode_kantor, objectvalue, principaltotal, tenor, tenorunit,
                                   loantype, effectiverate, installment, firstinstdate, branchcode, Intrestratecust, disbursedate)
  SELECT t.refno, CONCAT(v_awalan, k.nasabah_id), p_id_abss, 3, k.kode_kantor, k.jml_pinjaman, IFNULL(a.saldo, 0),
         k.jml_angsuran, k.satuan_waktu_angsuran, k.type_kredit, k.suku_bunga, a.angsuran, a.pertama,
         k.kode_kantor, k.suku_bunga, k.tgl_realisasi
    FROM tmp_abss_pilih t
    STRAIGHT_JOIN ${DbName}.kredit k ON k.no_rekening = t.no_rekening
    LEFT JOIN tmp_abss_angka a ON a.no_rekening = t.no_rekening
   WHERE t.ambil = 1
   ORDER BY t.urut;

  -- The collateral: those named on the loan and those pledged to its
  -- account, each once.
  INSERT INTO ${DbName}.abss_collateral (refno, productcode, merkcode, collateralno, collateraldate, collateralname, collateraldesctype,
                                         engineno, chassisno, collateralyear, color, collateralkind, policeno)
  SELECT t.refno, ka.kend_jenis_kendaraan, ka.kend_merk, ka.agunan_id, ka.tanah_tgl_sertifikat,
         COALESCE(NULLIF(ka.kend_atas_nama, ''), ka.tanah_nama_pemilik), ka.deskripsi_ringkas, ka.kend_no_mesin, ka.kend_no_rangka,
         ka.kend_tahun_pembuatan, ka.kend_warna, ka.kode_jenis_agunan, ka.kend_no_polisi
    FROM tmp_abss_pilih t
    STRAIGHT_JOIN ${DbName}.kredit k ON k.no_rekening = t.no_rekening
    JOIN ${DbName}.kre_agunan ka
      ON ka.agunan_id IN (k.agunan_id1, k.agunan_id2, k.agunan_id3, k.agunan_id4, k.agunan_id5) OR ka.no_rekening_agunan = k.no_rekening
   WHERE t.ambil = 1
   ORDER BY t.urut, ka.agunan_id;

  -- The buyer schedules: each instalment's bills (200) and payments (300)
  -- that stand (a cancelled payment's mirror is dated the day of the
  -- cancellation, which would pass for a day paid). A loan in state 0 has
  -- none; one left behind makes the insert fail and the loans go one at a
  -- time, each clearing its own (no batch-wide delete, whose gap locks
  -- would make two selections wait on each other).
  CREATE OR REPLACE TEMPORARY TABLE tmp_abss_tagihan (
    no_rekening VARCHAR(25) NOT NULL,
    angsuran_ke INT NOT NULL,
    tgl DATE NULL,
    pokok DECIMAL(20,2) NULL,
    bunga DECIMAL(20,2) NULL,
    b_pokok DECIMAL(20,2) NULL,
    b_bunga DECIMAL(20,2) NULL,
    b_tgl DATE NULL,
    PRIMARY KEY (no_rekening, angsuran_ke)
  );
  INSERT INTO tmp_abss_tagihan (no_rekening, angsuran_ke, tgl, pokok, bunga, b_pokok, b_bunga, b_tgl)
  SELECT t.no_rekening, kt.angsuran_ke,
         MIN(IF(kt.my_kode_trans = '200', kt.tgl_trans, NULL)),
         SUM(IF(kt.my_kode_trans = '200', kt.pokok, 0)), SUM(IF(kt.my_kode_trans = '200', kt.bunga, 0)),
         SUM(IF(FLOOR(kt.my_kode_trans / 100) = 3, kt.pokok, NULL)), SUM(IF(FLOOR(kt.my_kode_trans / 100) = 3, kt.bunga, NULL)),
         MAX(IF(FLOOR(kt.my_kode_trans / 100) = 3, kt.tgl_trans, NULL))
    FROM tmp_abss_pilih t
    STRAIGHT_JOIN ${DbName}.kretrans_berlaku kt ON kt.no_rekening = t.no_rekening
   WHERE t.ambil = 1 AND (kt.my_kode_trans = '200' OR FLOOR(kt.my_kode_trans / 100) = 3)
   GROUP BY t.no_rekening, kt.angsuran_ke
  HAVING SUM(kt.my_kode_trans = '200') > 0;
  INSERT INTO ${DbName}.abss_loan_schedule (refno, period, duedate, principal, interest, principalpaid, interestpaid, penaltypaid,
                                            paidsts, paiddate, paidtxndate)
  SELECT t.refno, b.angsuran_ke, b.tgl, b.pokok, b.bunga, IFNULL(b.b_pokok, 0), IFNULL(b.b_bunga, 0), 0,
         IF(IFNULL(b.b_pokok, 0) >= b.pokok AND IFNULL(b.b_bunga, 0) >= b.bunga, 1, 0), b.b_tgl, b.b_tgl
    FROM tmp_abss_pilih t
    JOIN tmp_abss_tagihan b ON b.no_rekening = t.no_rekening
   WHERE t.ambil = 1
   ORDER BY t.urut, b.angsuran_ke;

  UPDATE tmp_abss_pilih t STRAIGHT_JOIN ${DbName}.kredit k ON k.no_rekening = t.no_rekening
     SET k.abss = 3
   WHERE t.ambil = 1;
  DROP TEMPORARY TABLE tmp_abss_pilih, tmp_abss_angka, tmp_abss_tagihan;
END$$

-- Takes a loan out of the programme: its buyer rows go (its customer row
-- when no other loan of the customer is left in the programme) and the loan
-- returns to state 0. Takes the buyer reference (the return) or the plain
-- account (the buyer's reject file).
CREATE OR REPLACE PROCEDURE ${DbName}.sp_delete_abss_rekening(p_ref VARCHAR(70))
MODIFIES SQL DATA
BEGIN
  DECLARE v_rek VARCHAR(70) DEFAULT ${DbName}.abss_no_rekening(p_ref);
  DECLARE v_refno VARCHAR(70) DEFAULT CONCAT(${DbName}.abss_awalan_refno(), v_rek);
  DECLARE v_cust VARCHAR(70);
  SELECT MAX(refnocustid) INTO v_cust FROM ${DbName}.abss_loan WHERE refno = v_refno FOR UPDATE;
  DELETE FROM ${DbName}.abss_loan_schedule WHERE refno = v_refno;
  DELETE FROM ${DbName}.abss_collateral WHERE refno = v_refno;
  DELETE FROM ${DbName}.abss_loan WHERE refno = v_refno;
  IF v_cust IS NOT NULL AND NOT EXISTS (SELECT 1 FROM ${DbName}.abss_loan WHERE refnocustid = v_cust) THEN
    DELETE FROM ${DbName}.abss_cif WHERE refnocustid = v_cust;
  END IF;
  UPDATE ${DbName}.kredit SET abss = 0 WHERE no_rekening = v_rek;
END$$

-- The journal of a sale recorded in absstrans: the buyer's payment debited
-- to KODE_PERK_PENERIMAAN_ABSS and the loan sold credited to
-- KODE_PERK_PENJUALAN_ABSS, in the loan's office. A sale without an
-- absstrans row (a loan never disbursed) has no journal; an account missing
-- from the settings or from the chart stops the sale.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_posting_realisasi_abss(p_id BIGINT)
MODIFIES SQL DATA
proc: BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_rek VARCHAR(25);
  DECLARE v_kuitansi VARCHAR(50);
  DECLARE v_ket VARCHAR(255);
  DECLARE v_user VARCHAR(30);
  DECLARE v_kantor VARCHAR(10);
  DECLARE v_tgl DATE;
  DECLARE v_pokok DECIMAL(20,2);
  DECLARE v_debet, v_kredit VARCHAR(30);
  DECLARE v_master BIGINT;
  SELECT COUNT(*), MAX(t.no_rekening), MAX(t.kuitansi), MAX(t.keterangan), MAX(t.userid), MAX(k.kode_kantor), MAX(t.tgl_trans),
         MAX(t.pokok)
    INTO v_found, v_rek, v_kuitansi, v_ket, v_user, v_kantor, v_tgl, v_pokok
    FROM ${DbName}.absstrans t JOIN ${DbName}.kredit k ON k.no_rekening = t.no_rekening
   WHERE t.kretrans_id = p_id;
  IF v_found = 0 OR v_pokok = 0 THEN
    LEAVE proc;
  END IF;
  IF EXISTS (SELECT 1 FROM ${DbName}.transaksi_master WHERE modul_id_source = 'ABSS' AND trans_id_source = p_id) THEN
    LEAVE proc;
  END IF;
  SET v_debet = IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = 'KODE_PERK_PENERIMAAN_ABSS'), '');
  SET v_kredit = IFNULL((SELECT TRIM(`value`) FROM ${DbName}.parameter WHERE id = 'KODE_PERK_PENJUALAN_ABSS'), '');
  IF v_debet = '' OR v_kredit = '' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Perkiraan penerimaan/penjualan ABSS belum disetting...!';
  END IF;
  SET v_master = ${DbName}.get_next_id();
  INSERT INTO ${DbName}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, trans_id_source,
                                          userid, kode_kantor, waktu)
  VALUES (v_master, 'KRE', IFNULL(v_kuitansi, ''), v_tgl, v_ket, 'ABSS', p_id, v_user, v_kantor, NOW());
  CALL ${DbName}.sp_posting_jurnal_memo(v_master, v_debet, v_pokok, 0, v_ket, v_kantor);
  CALL ${DbName}.sp_posting_jurnal_memo(v_master, v_kredit, 0, v_pokok, v_ket, v_kantor);
END$$

DELIMITER ;

-- The bank's loans that may be chosen for sale, with their programme state:
-- verified, disbursed, principal outstanding, not paid off, not foreclosed
-- and not written off.
CREATE OR REPLACE VIEW ${DbName}.view_pemilihan_kredit_ABSS AS
SELECT CAST(k.kode_kantor AS CHAR(4)) AS kode_kantor, CAST(k.no_rekening AS CHAR(25)) AS no_rekening,
       CAST(n.nama_nasabah AS CHAR(100)) AS nama_nasabah, k.jml_pinjaman, k.tgl_realisasi, k.tgl_jatuh_tempo,
       k.saldo_akhir AS baki_debet,
       ag.deskripsi_agunan,
       k.abss AS ABSS
  FROM ${DbName}.kredit k
  LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = k.nasabah_id
  -- Each loan's collateral texts gathered once for the list, the records
  -- named in its slots (by the records' key) and those pledged to its
  -- account, a record named both ways once: a subquery per loan with the
  -- two ways in one OR used neither key and read every record for every
  -- loan listed.
  LEFT JOIN (SELECT c.no_rekening, LEFT(GROUP_CONCAT(c.deskripsi_ringkas ORDER BY c.agunan_id SEPARATOR '; '), 1000) AS deskripsi_agunan
               FROM (SELECT k2.no_rekening, ka.agunan_id, ka.deskripsi_ringkas
                       FROM ${DbName}.kredit k2
                       JOIN ${DbName}.kre_agunan ka
                         ON ka.agunan_id IN (k2.agunan_id1, k2.agunan_id2, k2.agunan_id3, k2.agunan_id4, k2.agunan_id5)
                      WHERE ka.deskripsi_ringkas <> ''
                     UNION
                     SELECT ka.no_rekening_agunan, ka.agunan_id, ka.deskripsi_ringkas
                       FROM ${DbName}.kre_agunan ka
                      WHERE ka.no_rekening_agunan IS NOT NULL AND ka.deskripsi_ringkas <> '') c
              GROUP BY c.no_rekening) ag ON ag.no_rekening = k.no_rekening
 WHERE k.verifikasi = 1 AND k.saldo_akhir > 0 AND k.ayda = 0 AND k.debius = 0
   AND (k.tgl_lunas IS NULL OR k.tgl_lunas = '1899-12-30');
