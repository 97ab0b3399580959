-- The payment-request report's rows: one per request line, with the
-- request's day (its time left aside, so that a period's last day is whole),
-- the line's kind and subject and its amount.
CREATE OR REPLACE VIEW ${DbName}.view_report_rfp AS
  SELECT d.id AS detail_id, m.id, m.no_rfp, DATE(m.request_date) AS request_date, m.request_by, m.jenis_pengajuan,
         m.payment_status, m.done_date, m.kode_kantor, d.kode_trans, IFNULL(k.deskripsi_trans, '') AS deskripsi_trans,
         IFNULL(d.deskripsi_trans, '') AS subject, d.norek_tabungan, d.norek_deposito, d.norek_kredit,
         IFNULL(n.nama_nasabah, '') AS nama_nasabah, d.jumlah_request AS jumlah
    FROM ${DbName}.rfp_detail d
    JOIN ${DbName}.rfp_master m ON m.id = d.rfp_id
    LEFT JOIN ${DbName}.rff_kode_trans k ON k.kode_trans = d.kode_trans
    LEFT JOIN ${DbName}.tabung t ON t.no_rekening = d.norek_tabungan
    LEFT JOIN ${DbName}.nasabah n ON n.nasabah_id = t.nasabah_id;

-- The partner bank's bulk-transfer sheet of the payment requests, columns A
-- to AR. The layout is provisional, the funding sheet's (the partner's
-- layout for these transfers is to be confirmed by the bank): the header
-- row A "P", B the payment date (yyyymmdd, @pv_tgl), C the paying account
-- (RFP_MCM_REKENING_DEBET), D the number of transfers (@pv_total_count),
-- E their total (@pv_total_sum, the sum of the G below as written); a
-- detail row per request line with A the savings account, B its holder, F
-- "IDR", G the amount to the cent ("1500000.40"), H the request number, I
-- the subject. The filter columns follow AR.
CREATE OR REPLACE VIEW ${DbName}.view_report_rfp_mcm_header AS
  SELECT 'P' AS A, DATE_FORMAT(${DbName}.pv_tgl(), '%Y%m%d') AS B,
         IFNULL((SELECT `value` FROM ${DbName}.parameter WHERE id = 'RFP_MCM_REKENING_DEBET'), '') AS C,
         ${DbName}.rff_pv_total_count() AS D, ${DbName}.rff_pv_total_sum() AS E,
         '' AS F, '' AS G, '' AS H, '' AS I, '' AS J, '' AS K, '' AS L, '' AS M, '' AS N, '' AS O, '' AS P, '' AS Q, '' AS R, '' AS S, '' AS T, '' AS U, '' AS V, '' AS W, '' AS X, '' AS Y, '' AS Z, '' AS AA, '' AS AB, '' AS AC, '' AS AD, '' AS AE, '' AS AF, '' AS AG, '' AS AH, '' AS AI, '' AS AJ, '' AS AK, '' AS AL, '' AS AM, '' AS AN, '' AS AO, '' AS AP, '' AS AQ, '' AS AR;

CREATE OR REPLACE VIEW ${DbName}.view_report_rfp_mcm_detail AS
  SELECT IFNULL(v.norek_tabungan, '') AS A, IFNULL(v.nama_nasabah, '') AS B, '' AS C, '' AS D, '' AS E, 'IDR' AS F,
         CAST(ROUND(v.jumlah, 2) AS CHAR) AS G, v.no_rfp AS H, LEFT(IFNULL(v.subject, ''), 100) AS I,
         '' AS J, '' AS K, '' AS L, '' AS M, '' AS N, '' AS O, '' AS P, '' AS Q, '' AS R, '' AS S, '' AS T, '' AS U, '' AS V, '' AS W, '' AS X, '' AS Y, '' AS Z, '' AS AA, '' AS AB, '' AS AC, '' AS AD, '' AS AE, '' AS AF, '' AS AG, '' AS AH, '' AS AI, '' AS AJ, '' AS AK, '' AS AL, '' AS AM, '' AS AN, '' AS AO, '' AS AP, '' AS AQ, '' AS AR,
         v.id, v.request_date, v.kode_kantor, v.deskripsi_trans, v.request_by, v.payment_status, v.jumlah
    FROM ${DbName}.view_report_rfp v;

-- The same sheet of the LANTO programme's borrower transfers (the partner
-- schema's loans, view_report_lanto), dated and placed by their core loan,
-- each to the cent; provisional like the one above. Only where the partner schema is its own.
EXECUTE IMMEDIATE IF('${DbPartnerSe}' = '${DbName}', 'DO 0', CONCAT('CREATE OR REPLACE VIEW ${DbName}.view_report_lanto_mcm_header AS
  SELECT ''P'' AS A, DATE_FORMAT(${DbName}.pv_tgl(), ''%Y%m%d'') AS B,
         IFNULL((SELECT `value` FROM ${DbName}.parameter WHERE id = ''LANTO_MCM_REKENING_DEBET''), '''') AS C,
         ${DbName}.rff_pv_total_count() AS D, ${DbName}.rff_pv_total_sum() AS E,
         '''' AS F, '''' AS G, '''' AS H, '''' AS I, '''' AS J, '''' AS K, '''' AS L, '''' AS M, '''' AS N, '''' AS O, '''' AS P, '''' AS Q, '''' AS R, '''' AS S, '''' AS T, '''' AS U, '''' AS V, '''' AS W, '''' AS X, '''' AS Y, '''' AS Z, '''' AS AA, '''' AS AB, '''' AS AC, '''' AS AD, '''' AS AE, '''' AS AF, '''' AS AG, '''' AS AH, '''' AS AI, '''' AS AJ, '''' AS AK, '''' AS AL, '''' AS AM, '''' AS AN, '''' AS AO, '''' AS AP, '''' AS AQ, '''' AS AR'));
EXECUTE IMMEDIATE IF('${DbPartnerSe}' = '${DbName}', 'DO 0',
  'CREATE OR REPLACE VIEW ${DbName}.view_report_lanto_mcm_detail AS
   SELECT IFNULL(v.no_rekening_bank, '''') AS A, IFNULL(v.nama_pemilik_bank, '''') AS B, '''' AS C, '''' AS D, '''' AS E,
          ''IDR'' AS F, CAST(ROUND(v.transfer_debitur, 2) AS CHAR) AS G, v.no_rekening AS H, IFNULL(v.bank, '''') AS I,
          '''' AS J, '''' AS K, '''' AS L, '''' AS M, '''' AS N, '''' AS O, '''' AS P, '''' AS Q, '''' AS R, '''' AS S, '''' AS T, '''' AS U, '''' AS V, '''' AS W, '''' AS X, '''' AS Y, '''' AS Z, '''' AS AA, '''' AS AB, '''' AS AC, '''' AS AD, '''' AS AE, '''' AS AF, '''' AS AG, '''' AS AH, '''' AS AI, '''' AS AJ, '''' AS AK, '''' AS AL, '''' AS AM, '''' AS AN, '''' AS AO, '''' AS AP, '''' AS AQ, '''' AS AR,
          v.no_rekening, k.tgl_realisasi AS request_date, k.kode_kantor, v.transfer_debitur
     FROM ${DbName}.view_report_lanto v
     JOIN ${DbName}.kredit k ON k.no_rekening = v.no_rekening');
