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
