-- The WUG partner's instalments on the server: the two payment views that
-- the collective instalment batch lists, and the mark of a booked payment.

DELIMITER $$

-- The business date of the payment views, handed over by the session that
-- reads them (@pv_tgl, set in the same round trip as the SELECT): a view may
-- not name a user variable itself.
CREATE OR REPLACE FUNCTION ${DbName}.pv_tgl() RETURNS DATE
NOT DETERMINISTIC NO SQL
RETURN CAST(@pv_tgl AS DATE)$$

-- Marks a partner's payment booked. Only a payment not yet verified is
-- marked; one already marked (another teller's batch, a batch run again)
-- stops the transaction that would book it a second time.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_wug_tandai_angsuran(p_id BIGINT)
MODIFIES SQL DATA
BEGIN
  UPDATE ${DbStaging}.kretrans SET VERIFIKASI = '1' WHERE KRETRANS_ID = p_id AND VERIFIKASI <> '1';
  IF ROW_COUNT() = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Angsuran WUG tersebut sudah diverifikasi atau tidak ada...!';
  END IF;
END$$

DELIMITER ;

-- The partner's instalments paid on @pv_tgl and not yet booked.
CREATE OR REPLACE VIEW ${DbName}.view_payment_cms_vxr AS
SELECT s.KRETRANS_ID AS kretrans_id, s.NOREK_TABUNGAN AS norek_tabungan, s.NO_REKENING AS no_rekening,
       k.no_alternatif, n.nama_nasabah, k.saldo_akhir AS pokok_saldo_akhir, s.TOTAL_PEMBAYARAN AS total_pembayaran,
       s.POKOK AS pokok, s.BUNGA AS bunga, s.TGL_JT_TEMPO AS tgl_jt_tempo, s.TGL_BAYAR AS tgl_bayar,
       s.ANGSURAN_KE AS angsuran_ke, s.FT_HARI AS ft_hari
  FROM (SELECT ${DbName}.pv_tgl() AS tgl) p
  JOIN ${DbStaging}.kretrans s ON s.TGL_BAYAR = p.tgl AND s.VERIFIKASI <> '1'
  JOIN ${DbName}.kredit k ON k.no_rekening = s.NO_REKENING
  LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = k.nasabah_id;

-- The partner's sinking-fund payments paid on @pv_tgl and not yet booked
-- (a booked one has its row in history_sinking_fund).
CREATE OR REPLACE VIEW ${DbName}.view_payment_sinking_fund AS
SELECT s.SINKING_FUND_ID AS kretrans_id, s.NOREK_TABUNGAN AS norek_tabungan, s.NO_REKENING AS no_rekening,
       k.no_alternatif, n.nama_nasabah, k.saldo_akhir AS pokok_saldo_akhir, s.TOTAL_PEMBAYARAN AS total_pembayaran,
       s.POKOK AS pokok, s.BUNGA AS bunga, s.TGL_JT_TEMPO AS tgl_jt_tempo, s.TGL_BAYAR AS tgl_bayar,
       s.ANGSURAN_KE AS angsuran_ke, s.FT_HARI AS ft_hari
  FROM (SELECT ${DbName}.pv_tgl() AS tgl) p
  JOIN ${DbStaging}.sinking_fund s ON s.TGL_BAYAR = p.tgl
  JOIN ${DbName}.kredit k ON k.no_rekening = s.NO_REKENING
  LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = k.nasabah_id
 WHERE NOT EXISTS (SELECT 1 FROM ${DbStaging}.history_sinking_fund h
                    WHERE h.no_rekening = s.NO_REKENING AND h.tgl_bayar = s.TGL_BAYAR AND h.angsuran_ke = s.ANGSURAN_KE);

DELIMITER $$

-- Takes a staged loan and its borrower for the transaction that books them:
-- both rows are locked for the rest of the transaction and must still be
-- waiting (flg_kirim 0). Of two workstations booking the same loan, or two
-- loans of the same borrower, the second waits here and is then refused, so
-- no staged loan is booked twice and no borrower becomes two customers.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_wug_ambil_kredit(p_no_rekening VARCHAR(25), p_nasabah_id VARCHAR(30))
MODIFIES SQL DATA
BEGIN
  DECLARE v_found INT DEFAULT 0;
  DECLARE v_kirim INT DEFAULT 0;
  DECLARE v_alasan VARCHAR(200);
  SELECT COUNT(*), IFNULL(MAX(flg_kirim), 0) INTO v_found, v_kirim
    FROM ${DbStaging}.kredit WHERE no_rekening = p_no_rekening FOR UPDATE;
  IF v_found = 0 THEN
    SET v_alasan = CONCAT('Kredit WUG ', p_no_rekening, ' tidak ada...!');
  ELSEIF v_kirim <> 0 THEN
    SET v_alasan = CONCAT('Kredit WUG ', p_no_rekening, ' sudah dikirim...!');
  ELSE
    SELECT COUNT(*), IFNULL(MAX(flg_kirim), 0) INTO v_found, v_kirim
      FROM ${DbStaging}.nasabah WHERE nasabah_id = p_nasabah_id FOR UPDATE;
    IF v_found = 0 THEN
      SET v_alasan = CONCAT('Nasabah WUG ', p_nasabah_id, ' tidak ada...!');
    ELSEIF v_kirim <> 0 THEN
      SET v_alasan = CONCAT('Nasabah WUG ', p_nasabah_id, ' sudah dikirim...!');
    END IF;
  END IF;
  IF v_alasan IS NOT NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
  END IF;
END$$

DELIMITER ;
