-- The figures of the credit reports that the server computes for one loan
-- at a date (the loan listing calls them loan by loan), the report period
-- that a report view reads, and the loan listing's view, which computes the
-- same figures for all loans at once. In kretrans disbursements are the 1xx
-- family, billed instalments the 2xx family, payments the 3xx family. The
-- payments and disbursements are the rows that stand (kretrans_berlaku): a
-- payment cancelled is none, on its day or on the mirror's; a bill is never
-- cancelled (a row without a journal is refused), so the bills are read
-- from the table.

DELIMITER $$

-- Halves to the even neighbour (banker's rounding) to a whole amount.
CREATE OR REPLACE FUNCTION ${DbName}.round_half_even(p_x DECIMAL(40,10)) RETURNS DECIMAL(40,0)
DETERMINISTIC NO SQL
BEGIN
  DECLARE v_floor DECIMAL(40,0) DEFAULT FLOOR(p_x);
  DECLARE v_rest DECIMAL(40,10) DEFAULT p_x - FLOOR(p_x);
  RETURN CASE WHEN v_rest > 0.5 THEN v_floor + 1
              WHEN v_rest < 0.5 THEN v_floor
              WHEN MOD(v_floor, 2) = 0 THEN v_floor
              ELSE v_floor + 1 END;
END$$

-- The regulator's quality class by days past due: current 1, up to 90 days
-- 2, up to 180 days 3, up to 360 days 4, beyond 5.
CREATE OR REPLACE FUNCTION ${DbName}.kolek_dari_hari(p_hari INT) RETURNS INT
DETERMINISTIC NO SQL
RETURN CASE WHEN p_hari <= 0 THEN 1 WHEN p_hari <= 90 THEN 2 WHEN p_hari <= 180 THEN 3
            WHEN p_hari <= 360 THEN 4 ELSE 5 END$$

-- The bank's internal quality class by instalments past due: none 1, up to
-- 3 instalments 2, up to 6 3, up to 12 4, beyond 5.
CREATE OR REPLACE FUNCTION ${DbName}.kolek_dari_frekuensi(p_ft INT) RETURNS INT
DETERMINISTIC NO SQL
RETURN CASE WHEN p_ft <= 0 THEN 1 WHEN p_ft <= 3 THEN 2 WHEN p_ft <= 6 THEN 3
            WHEN p_ft <= 12 THEN 4 ELSE 5 END$$

-- The number of instalments due up to the date whose principal and
-- interest the payments up to the date do not cover in full (payments cover
-- instalments in order): the arrears frequency.
-- The payments are summed once, before the bills are read.
CREATE OR REPLACE FUNCTION ${DbName}.get_tunggakan(p_rek VARCHAR(25), p_tgl DATE) RETURNS INT
NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_dibayar DECIMAL(20,2) DEFAULT ${DbName}.kre_dibayar(p_rek, p_tgl);
  RETURN (SELECT COUNT(*) FROM (
            SELECT j.tgl_trans, j.pokok + j.bunga AS angsuran,
                   SUM(j.pokok + j.bunga) OVER (ORDER BY j.angsuran_ke) AS kumulatif
              FROM ${DbName}.kretrans j
             WHERE j.no_rekening = p_rek AND j.my_kode_trans LIKE '2%' AND j.angsuran_ke > 0) d
           WHERE d.tgl_trans <= p_tgl AND d.angsuran > 0 AND d.kumulatif > v_dibayar);
END$$

-- The internal quality class on the date (by instalments past due).
CREATE OR REPLACE FUNCTION ${DbName}.get_kolek(p_rek VARCHAR(25), p_tgl DATE) RETURNS INT
NOT DETERMINISTIC READS SQL DATA
RETURN ${DbName}.kolek_dari_frekuensi(${DbName}.get_tunggakan(p_rek, p_tgl))$$

-- Instalments of the term not yet billed on the date.
CREATE OR REPLACE FUNCTION ${DbName}.get_sisa_bulan(p_rek VARCHAR(25), p_tgl DATE) RETURNS INT
NOT DETERMINISTIC READS SQL DATA
RETURN GREATEST(COALESCE((SELECT jml_angsuran FROM ${DbName}.kredit WHERE no_rekening = p_rek), 0)
                - (SELECT COUNT(*) FROM ${DbName}.kretrans
                    WHERE no_rekening = p_rek AND my_kode_trans LIKE '2%' AND angsuran_ke > 0 AND tgl_trans <= p_tgl), 0)$$

-- The short descriptions of the loan's collateral, as view_jaminan_rekening
-- gives them ('' when it has none). The server pushes the account into the
-- view's grouping, so one loan's records are read, not all.
CREATE OR REPLACE FUNCTION ${DbName}.get_jaminan_rekening(p_rek VARCHAR(25)) RETURNS VARCHAR(1000)
NOT DETERMINISTIC READS SQL DATA
RETURN IFNULL((SELECT deskripsi FROM ${DbName}.view_jaminan_rekening WHERE no_rekening = p_rek), '')$$

-- The addresses of the loan's collateral, as get_jaminan_rekening lists
-- its descriptions: the five records the loan names, in that order, then
-- those that name the loan, joined by "; " ('' when none has an address).
CREATE OR REPLACE FUNCTION ${DbName}.get_jaminan_rekening_alamat(p_rek VARCHAR(25)) RETURNS VARCHAR(1000)
NOT DETERMINISTIC READS SQL DATA
RETURN IFNULL((SELECT LEFT(GROUP_CONCAT(TRIM(ka.alamat_agunan)
                                        ORDER BY CASE ka.agunan_id WHEN k.agunan_id1 THEN 1 WHEN k.agunan_id2 THEN 2
                                                   WHEN k.agunan_id3 THEN 3 WHEN k.agunan_id4 THEN 4
                                                   WHEN k.agunan_id5 THEN 5 ELSE 6 END, ka.agunan_id SEPARATOR '; '), 1000)
                 FROM ${DbName}.kredit k
                 JOIN ${DbName}.kre_agunan ka
                   ON ka.agunan_id IN (k.agunan_id1, k.agunan_id2, k.agunan_id3, k.agunan_id4, k.agunan_id5)
                   OR ka.no_rekening_agunan = k.no_rekening
                WHERE k.no_rekening = p_rek AND ka.agunan_id <> '' AND TRIM(IFNULL(ka.alamat_agunan, '')) <> ''), '')$$

-- The report period of a report view, handed over by the session that reads
-- it: the screen sets @pv_per_tgl (and @pv_tgl_akhir, the end of a period)
-- in the same round trip as its SELECT. A view may not name a user variable
-- itself, so it reads them through these functions, in a one-row derived
-- table that the server evaluates once per statement.
-- Item n (from 1) of a ";"-separated record such as get_ptab's.
CREATE OR REPLACE FUNCTION ${DbName}.ptab_item(p_text VARCHAR(500), p_n INT) RETURNS VARCHAR(100)
DETERMINISTIC NO SQL
RETURN TRIM(SUBSTRING_INDEX(SUBSTRING_INDEX(p_text, ';', p_n), ';', -1))$$

-- What a repeat order (a new loan of a customer whose earlier loan it
-- names, status "REPEAT ORDER") disbursed up to the date: its disbursement
-- rows that stand (a cancelled disbursement and its mirror are none); 0 for
-- any other loan.
CREATE OR REPLACE FUNCTION ${DbName}.kre_realisasi_ro(p_rek VARCHAR(25), p_tgl DATE) RETURNS DECIMAL(20,2)
NOT DETERMINISTIC READS SQL DATA
RETURN IF(EXISTS (SELECT 1 FROM ${DbName}.kredit k
                   WHERE k.no_rekening = p_rek AND k.status_kredit = 'REPEAT ORDER' AND k.no_rekening_old <> ''),
          (SELECT COALESCE(SUM(b.pokok), 0) FROM ${DbName}.kretrans_berlaku b
            WHERE b.no_rekening = p_rek AND b.my_kode_trans LIKE '1%' AND b.tgl_trans <= p_tgl), 0)$$

CREATE OR REPLACE FUNCTION ${DbName}.pv_per_tgl() RETURNS DATE
NOT DETERMINISTIC NO SQL
RETURN CAST(@pv_per_tgl AS DATE)$$

CREATE OR REPLACE FUNCTION ${DbName}.pv_tgl_akhir() RETURNS DATE
NOT DETERMINISTIC NO SQL
RETURN CAST(COALESCE(@pv_tgl_akhir, @pv_per_tgl) AS DATE)$$

DELIMITER ;

-- The short descriptions of each loan's collateral: the five records the loan
-- names, in that order, then those that name the loan, joined by "; ". Each
-- record is found by its own key: by the slot that names it first (a record
-- named twice counts at its first slot), then by the loan a record names
-- when no slot names it. One condition over the six columns at once (slot
-- 1 to 5 or the loan) can use no key, and every loan was matched against
-- every collateral record of the bank: a listing of 100,000 loans did not
-- end.
CREATE OR REPLACE VIEW ${DbName}.view_jaminan_rekening AS
SELECT a.no_rekening, LEFT(GROUP_CONCAT(a.deskripsi ORDER BY a.urut, a.agunan_id SEPARATOR '; '), 1000) AS deskripsi
  FROM (SELECT k2.no_rekening, ka.agunan_id, ka.deskripsi_ringkas AS deskripsi, 1 AS urut
          FROM ${DbName}.kredit k2 JOIN ${DbName}.kre_agunan ka ON ka.agunan_id = k2.agunan_id1
         WHERE ka.deskripsi_ringkas <> ''
        UNION ALL
        SELECT k2.no_rekening, ka.agunan_id, ka.deskripsi_ringkas, 2
          FROM ${DbName}.kredit k2 JOIN ${DbName}.kre_agunan ka ON ka.agunan_id = k2.agunan_id2
         WHERE ka.deskripsi_ringkas <> '' AND FIELD(ka.agunan_id, k2.agunan_id1, k2.agunan_id2) = 2
        UNION ALL
        SELECT k2.no_rekening, ka.agunan_id, ka.deskripsi_ringkas, 3
          FROM ${DbName}.kredit k2 JOIN ${DbName}.kre_agunan ka ON ka.agunan_id = k2.agunan_id3
         WHERE ka.deskripsi_ringkas <> '' AND FIELD(ka.agunan_id, k2.agunan_id1, k2.agunan_id2, k2.agunan_id3) = 3
        UNION ALL
        SELECT k2.no_rekening, ka.agunan_id, ka.deskripsi_ringkas, 4
          FROM ${DbName}.kredit k2 JOIN ${DbName}.kre_agunan ka ON ka.agunan_id = k2.agunan_id4
         WHERE ka.deskripsi_ringkas <> ''
           AND FIELD(ka.agunan_id, k2.agunan_id1, k2.agunan_id2, k2.agunan_id3, k2.agunan_id4) = 4
        UNION ALL
        SELECT k2.no_rekening, ka.agunan_id, ka.deskripsi_ringkas, 5
          FROM ${DbName}.kredit k2 JOIN ${DbName}.kre_agunan ka ON ka.agunan_id = k2.agunan_id5
         WHERE ka.deskripsi_ringkas <> ''
           AND FIELD(ka.agunan_id, k2.agunan_id1, k2.agunan_id2, k2.agunan_id3, k2.agunan_id4, k2.agunan_id5) = 5
        UNION ALL
        SELECT k2.no_rekening, ka.agunan_id, ka.deskripsi_ringkas, 6
          FROM ${DbName}.kredit k2 JOIN ${DbName}.kre_agunan ka ON ka.no_rekening_agunan = k2.no_rekening
         WHERE ka.deskripsi_ringkas <> ''
           AND FIELD(ka.agunan_id, k2.agunan_id1, k2.agunan_id2, k2.agunan_id3, k2.agunan_id4, k2.agunan_id5) = 0) a
 GROUP BY a.no_rekening;

-- The loan listing at the report date @pv_per_tgl: one row per loan that has
-- a transaction on or before the date (a loan without one has no figures and
-- is not listed, as in the listing computed loan by loan), with the 141
-- columns of the listing in the order of its export, plus verifikasi, debius
-- and ayda. Which loans are disbursed, verified and not paid off by the
-- date, and every other filter, is the reader's WHERE.
--
-- The figures follow the loan-by-loan computation of the listing and the
-- stored functions it calls, computed here for all loans at once:
--   baki_debet              principal of code 100 less principal of code 300
--   jumlah_pokok / _bunga   billed (200) less paid (300), 0 when negative
--   jumlah_angsuran         the first instalment (200, angsuran_ke 1)
--   ..._bulan_ini           bills (200) dated in the report date's month
--   sisa_bulan_angsuran     get_sisa_bulan: instalments not yet billed
--   denda_hari              get_tunggakan_hari: days past due of the oldest
--                           instalment the payments do not cover
--   ft_angsuran             get_tunggakan: instalments due and not covered
--   kolek_bi, kolek_internal get_kolek_bi (by days past due), get_kolek (by
--                           instalments past due)
--   deskripsi_agunan        view_jaminan_rekening (get_jaminan_rekening)
-- A loan of type 300 takes its dates, term, rate, amount, arrears and
-- extensions from get_ptab, as the loan-by-loan path does.
CREATE OR REPLACE VIEW ${DbName}.view_report_kre_nominatif AS
SELECT
  CAST(kr.kode_kantor AS CHAR(4)) AS kode_kantor,
  CAST(akk.nama_area_kerja AS CHAR(100)) AS nama_kantor,
  CAST(kr.kode_unit AS CHAR(4)) AS kode_unit,
  CAST(kr.no_rekening AS CHAR(25)) AS no_rekening,
  CAST(kr.no_alternatif AS CHAR(25)) AS no_alternatif,
  CAST(kr.no_spk AS CHAR(50)) AS no_spk,
  CAST(kr.nasabah_id AS CHAR(20)) AS nasabah_id,
  IFNULL(ns.tgllahir, CAST('1899-12-30' AS DATE)) AS tgl_lahir,
  CAST(ns.kode_agama AS CHAR(30)) AS agama,
  CAST(ns.no_id AS CHAR(30)) AS no_id,
  CAST(ns.telpon AS CHAR(50)) AS telpon,
  CAST(ns.hp AS CHAR(50)) AS hp,
  CAST(kr.bi_gol_penjamin AS CHAR(5)) AS bi_gol_penjamin,
  CAST(kr.bi_sektor_ekonomi AS CHAR(5)) AS bi_sektor_ekonomi,
  CAST(kr.bi_jenis_penggunaan AS CHAR(5)) AS bi_jenis_penggunaan,
  CAST(IFNULL(gp.deskripsi_gol_penjamin, '') AS CHAR(100)) AS nm_bi_gol_penjamin,
  CAST(IFNULL(se.deskripsi_sektor_ekonomi, '') AS CHAR(100)) AS nm_bi_sektor_ekonomi,
  CAST(IFNULL(jp.deskripsi_jenis_penggunaan, '') AS CHAR(100)) AS nm_bi_jenis_penggunaan,
  CAST(kr.kode_group1 AS CHAR(5)) AS kode_group1,
  CAST(kr.kode_group2 AS CHAR(5)) AS kode_group2,
  CAST(kr.kode_group3 AS CHAR(5)) AS kode_group3,
  CAST(kr.kode_group4 AS CHAR(5)) AS kode_group4,
  CAST(kr.kode_group5 AS CHAR(50)) AS kode_group5,
  CAST(kr.kode_group6 AS CHAR(5)) AS kode_group6,
  CAST(kr.kode_so AS CHAR(10)) AS kode_so,
  CAST(kr.kode_chanelling AS CHAR(5)) AS kode_chanelling,
  CAST(kr.kode_asuransi AS CHAR(3)) AS kode_asuransi,
  CAST(kr.nilai_asuransi AS DECIMAL(18,2)) AS nilai_asuransi,
  CAST(kr.jkw_asuransi AS SIGNED) AS jkw_asuransi,
  kr.tgl_jt_asuransi AS tgl_jt_asuransi,
  CAST(kr.kode_asuransi_jiwa AS CHAR(3)) AS kode_asuransi_jiwa,
  CAST(kr.jkw_asuransi_jiwa AS SIGNED) AS jkw_asuransi_jiwa,
  CAST(kr.nilai_asuransi_jiwa AS DECIMAL(20,2)) AS nilai_asuransi_jiwa,
  kr.tgl_jt_asuransi_jiwa AS tgl_jt_asuransi_jiwa,
  CAST(kr.berat_asuransi_jiwa AS DECIMAL(6,2)) AS berat_asuransi_jiwa,
  CAST(kr.tinggi_asuransi_jiwa AS DECIMAL(6,2)) AS tinggi_asuransi_jiwa,
  CAST(kr.kode_integrasi AS CHAR(5)) AS kode_integrasi,
  CAST(kr.kode_produk AS CHAR(5)) AS kode_produk,
  CAST(kr.kode_keterkaitan AS CHAR(5)) AS kode_keterkaitan,
  CAST(CONCAT(IFNULL(ns.alamat, ''), ' KEC.', IFNULL(ns.kecamatan, ''), ' ', IFNULL(dt.deskripsi_kode_dati, ''))
       AS CHAR(186)) AS alamat,
  CAST(ns.nama_nasabah AS CHAR(100)) AS nama_nasabah,
  IF(pt.ptab IS NULL, kr.tgl_realisasi, CAST(${DbName}.ptab_item(pt.ptab, 2) AS DATE))
    AS tgl_realisasi,
  CAST(IF(pt.ptab IS NULL, kr.jml_angsuran, ${DbName}.ptab_item(pt.ptab, 3)) AS SIGNED)
    AS jml_angsuran,
  CAST(GREATEST(kr.jml_angsuran - IFNULL(f.jml_tagihan, 0), 0) AS SIGNED) AS sisa_bulan_angsuran,
  CAST(IF(tg.tgl_tunggakan IS NULL, 0, GREATEST(DATEDIFF(p.tgl, tg.tgl_tunggakan), 0)) AS SIGNED) AS denda_hari,
  CAST(IF(tg.tgl_tunggakan IS NULL, 0, GREATEST(DATEDIFF(p.tgl, tg.tgl_tunggakan), 0)) AS SIGNED) AS ft_hari_denda,
  IF(pt.ptab IS NULL, kr.tgl_jatuh_tempo, CAST(${DbName}.ptab_item(pt.ptab, 4) AS DATE))
    AS tgl_jatuh_tempo,
  CAST(IF(pt.ptab IS NULL, 0, ${DbName}.ptab_item(pt.ptab, 13)) AS SIGNED) AS perpanjangan,
  CAST(kr.type_kredit AS CHAR(3)) AS type_kredit,
  CAST(IF(pt.ptab IS NULL, kr.suku_bunga, ${DbName}.ptab_item(pt.ptab, 6)) AS DECIMAL(7,4))
    AS suku_bunga_per_tahun,
  CAST(IF(pt.ptab IS NULL, kr.jml_pinjaman, ${DbName}.ptab_item(pt.ptab, 14))
       AS DECIMAL(18,2)) AS jml_pinjaman,
  CAST(kr.provisi AS DECIMAL(18,2)) AS provisi,
  CAST(kr.adm_lainnya AS DECIMAL(18,2)) AS adm_lainnya,
  CAST(kr.biaya_transaksi AS DECIMAL(18,2)) AS biaya_transaksi,
  CAST(kr.agunan_id1 AS CHAR(20)) AS agunan_id1,
  CAST(kr.agunan_id2 AS CHAR(20)) AS agunan_id2,
  CAST(kr.agunan_id3 AS CHAR(20)) AS agunan_id3,
  CAST(kr.agunan_id4 AS CHAR(20)) AS agunan_id4,
  CAST(kr.agunan_id5 AS CHAR(20)) AS agunan_id5,
  CAST(IFNULL(ag.deskripsi, '') AS CHAR(1000)) AS deskripsi_agunan,
  CAST(f.baki_debet AS DECIMAL(18,2)) AS baki_debet,
  CAST(f.pokok_bulan_ini AS DECIMAL(18,2)) AS jumlah_pokok_bulan_ini,
  CAST(f.bunga_bulan_ini AS DECIMAL(18,2)) AS jumlah_bunga_bulan_ini,
  CAST(f.pokok_bulan_ini + f.bunga_bulan_ini AS DECIMAL(18,2)) AS jumlah_angsuran_bulan_ini,
  CAST(IF(pt.ptab IS NULL, GREATEST(f.tagih_pokok - f.bayar_pokok, 0),
          GREATEST(CAST(${DbName}.ptab_item(pt.ptab, 7) AS DECIMAL(20,2))
                   - CAST(${DbName}.ptab_item(pt.ptab, 8) AS DECIMAL(20,2)), 0)) AS DECIMAL(18,2)) AS jumlah_pokok,
  CAST(IF(pt.ptab IS NULL, GREATEST(f.tagih_bunga - f.bayar_bunga, 0),
          GREATEST(CAST(${DbName}.ptab_item(pt.ptab, 9) AS DECIMAL(20,2))
                   - CAST(${DbName}.ptab_item(pt.ptab, 10) AS DECIMAL(20,2)), 0)) AS DECIMAL(18,2)) AS jumlah_bunga,
  CAST(IF(pt.ptab IS NULL, GREATEST(f.tagih_pokok + f.tagih_bunga - f.bayar_pokok - f.bayar_bunga, 0),
          ${DbName}.ptab_item(pt.ptab, 12)) AS DECIMAL(18,2)) AS jumlah_tunggakan,
  -- A type-300 loan pays interest only: the year's rate on item 5 a month,
  -- rounded to whole rupiah with halves to the even number.
  CAST(IF(pt.ptab IS NULL, f.angsuran_pertama,
          ${DbName}.round_half_even(CAST(${DbName}.ptab_item(pt.ptab, 6) AS DECIMAL(20,4))
                                    * CAST(${DbName}.ptab_item(pt.ptab, 5) AS DECIMAL(20,2)) / 1200))
       AS DECIMAL(18,2)) AS jumlah_angsuran,
  f.last_payment AS last_payment,
  CAST(NULL AS DECIMAL(18,2)) AS bucket_bln_lalu,
  CAST(NULL AS DECIMAL(18,2)) AS bucket,
  CAST(NULL AS CHAR(20)) AS status_roll,
  CAST(kr.jenis_agunan AS CHAR(10)) AS jenis_agunan,
  CAST(IFNULL(ja.deskripsi_jenis_agunan, '') AS CHAR(30)) AS nm_jenis_agunan,
  CAST(kr.ikatan_agunan AS CHAR(1)) AS ikatan_agunan,
  CAST(IFNULL(ih.deskripsi_ikatan_hukum, '') AS CHAR(30)) AS nm_ikatan_agunan,
  CAST(kr.nilai_taksasi_agunan AS DECIMAL(18,2)) AS nilai_taksasi_agunan,
  CAST(kr.nilai_njop_agunan AS DECIMAL(18,2)) AS nilai_njop_agunan,
  IFNULL(kr.tgl_lunas, CAST('1899-12-30' AS DATE)) AS tgl_lunas,
  CAST(IFNULL(jb.keterangan, '') AS CHAR(200)) AS janji_bayar,
  CAST(IFNULL(tg.ft, 0) AS SIGNED) AS ft_angsuran,
  CAST(${DbName}.kolek_dari_hari(IF(tg.tgl_tunggakan IS NULL, 0, DATEDIFF(p.tgl, tg.tgl_tunggakan))) AS SIGNED) AS kolek_bi,
  CAST(${DbName}.kolek_dari_frekuensi(IFNULL(tg.ft, 0)) AS SIGNED) AS kolek_internal,
  CAST(IFNULL(g1.deskripsi_group1, '') AS CHAR(100)) AS nm_group1,
  CAST(IFNULL(g2.deskripsi_group2, '') AS CHAR(100)) AS nm_group2,
  CAST(IFNULL(g3.deskripsi_group3, '') AS CHAR(100)) AS nm_group3,
  CAST(IFNULL(g4.deskripsi_group4, '') AS CHAR(100)) AS nm_group4,
  CAST(IFNULL(g5.deskripsi_group5, '') AS CHAR(100)) AS nm_group5,
  CAST(IFNULL(g6.deskripsi_group6, '') AS CHAR(100)) AS nm_group6,
  CAST(IFNULL(so.nama_so, '') AS CHAR(100)) AS nm_so,
  CAST(kr.premi AS DECIMAL(18,2)) AS jumlah_ass_kendaraan,
  CAST(kr.notariel AS DECIMAL(18,2)) AS jumlah_ass_jiwa,
  CAST(kr.materai AS DECIMAL(18,2)) AS jumlah_ass_kebakaran,
  CAST(IFNULL(ch.deskripsi_chanelling, '') AS CHAR(100)) AS deskripsi_chanelling,
  CAST(IFNULL(pr.deskripsi_produk, '') AS CHAR(50)) AS deskripsi_produk,
  CAST(NULL AS SIGNED) AS restruktur_ke,
  CAST(NULL AS DECIMAL(18,2)) AS jml_ppapwd,
  CAST(NULL AS DECIMAL(18,2)) AS jml_pyad,
  CAST(ns.kecamatan AS CHAR(100)) AS ktp_kecamatan,
  CAST(ns.desa AS CHAR(100)) AS ktp_desa,
  CAST(ns.kodepos AS CHAR(100)) AS ktp_kodepos,
  CAST(NULL AS CHAR(100)) AS surat_kecamatan,
  CAST(NULL AS CHAR(100)) AS surat_desa,
  CAST(NULL AS CHAR(100)) AS surat_kodepos,
  CAST(ns.email AS CHAR(100)) AS email,
  CAST(kr.application_id AS CHAR(100)) AS application_id,
  CAST(kr.rekomendasi_ca AS CHAR(1)) AS rekomendasi_ca,
  CAST(kr.jml_rekomendasi AS DECIMAL(18,2)) AS jml_rekomendasi,
  CAST(kr.keterangan_ca AS CHAR(200)) AS keterangan_ca,
  CAST(NULL AS DECIMAL(18,2)) AS tunggakan_denda,
  CAST(NULL AS DECIMAL(18,2)) AS jml_realisasi,
  -- A repeat order's disbursed principal (kre_realisasi_ro), else 0.
  CAST(IF(kr.status_kredit = 'REPEAT ORDER' AND kr.no_rekening_old <> '', ${DbName}.kre_realisasi_ro(kr.no_rekening, p.tgl), 0)
       AS DECIMAL(18,2)) AS jml_realisasi_ro,
  CAST(NULL AS CHAR(20)) AS type_produk,
  CAST(NULL AS CHAR(20)) AS populasi_fid,
  CAST(NULL AS CHAR(20)) AS populasi_kkr,
  CAST(NULL AS CHAR(20)) AS deliquency,
  CAST(NULL AS CHAR(20)) AS status_fid_ever,
  CAST(NULL AS SIGNED) AS ft_hari_fid_ever,
  CAST(NULL AS CHAR(20)) AS deliquency_fid_ever,
  CAST(NULL AS SIGNED) AS ft_hari_kkr,
  CAST(NULL AS CHAR(20)) AS deliquency_kkr,
  CAST(kr.norek_tabungan AS CHAR(20)) AS norek_tabungan,
  CAST(kr.norek_deposito AS CHAR(25)) AS norek_deposito,
  CAST(kr.dep_yg_dijaminkan AS DECIMAL(18,2)) AS dep_yg_dijaminkan,
  CAST(kr.norek_deposito2 AS CHAR(25)) AS norek_deposito2,
  CAST(kr.dep_yg_dijaminkan2 AS DECIMAL(18,2)) AS dep_yg_dijaminkan2,
  CAST(kr.status_kredit AS CHAR(25)) AS status_kredit,
  CAST(NULL AS DECIMAL(18,2)) AS jml_blokir_kolek,
  CAST(NULL AS DECIMAL(18,2)) AS jml_blokir_angsuran,
  CAST(NULL AS DATETIME) AS tgl_buka_blokir,
  CAST(NULL AS DECIMAL(18,2)) AS jml_buka_blokir,
  CAST(NULL AS DATETIME) AS tgl_reload_blokir,
  CAST(NULL AS DECIMAL(18,2)) AS jml_reload_blokir,
  CAST(f.angsuran_pertama AS DECIMAL(18,2)) AS jumlah_angsuran_perbulan,
  f.tgl_jt_bulan_ini AS tgl_jt_tempo_bulan_ini,
  CAST('' AS CHAR(50)) AS wa,
  CAST(NULL AS DECIMAL(18,2)) AS pd,
  CAST(NULL AS DECIMAL(18,2)) AS lgd,
  CAST(NULL AS DECIMAL(18,2)) AS ckpn,
  CAST(NULL AS CHAR(5)) AS jenis_kredit,
  CAST(NULL AS CHAR(250)) AS nm_jenis_kredit,
  kr.verifikasi AS verifikasi,
  -- Written off and foreclosed: the active-customer list leaves such loans out.
  kr.debius AS debius,
  kr.ayda AS ayda
FROM (SELECT ${DbName}.pv_per_tgl() AS tgl,
             ${DbName}.pv_per_tgl() - INTERVAL (DAYOFMONTH(${DbName}.pv_per_tgl()) - 1) DAY AS awal_bulan) p
JOIN ${DbName}.kredit kr
-- The loan's transactions up to the date, summed once for all loans.
JOIN (SELECT kt.no_rekening,
             SUM(IF(kt.my_kode_trans = '100', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans = '300', kt.pokok, 0)) AS baki_debet,
             SUM(IF(kt.my_kode_trans = '200', kt.pokok, 0)) AS tagih_pokok,
             SUM(IF(kt.my_kode_trans = '200', kt.bunga, 0)) AS tagih_bunga,
             SUM(IF(kt.my_kode_trans = '300', kt.pokok, 0)) AS bayar_pokok,
             SUM(IF(kt.my_kode_trans = '300', kt.bunga, 0)) AS bayar_bunga,
             SUM(IF(kt.my_kode_trans = '200' AND kt.angsuran_ke = 1, kt.pokok + kt.bunga, 0)) AS angsuran_pertama,
             SUM(IF(kt.my_kode_trans = '200' AND kt.tgl_trans >= q.awal_bulan, kt.pokok, 0)) AS pokok_bulan_ini,
             SUM(IF(kt.my_kode_trans = '200' AND kt.tgl_trans >= q.awal_bulan, kt.bunga, 0)) AS bunga_bulan_ini,
             MIN(IF(kt.my_kode_trans = '200' AND kt.tgl_trans >= q.awal_bulan, kt.tgl_trans, NULL)) AS tgl_jt_bulan_ini,
             SUM(kt.my_kode_trans LIKE '2%' AND kt.angsuran_ke > 0) AS jml_tagihan,
             MAX(IF(kt.my_kode_trans = '300', kt.tgl_trans, NULL)) AS last_payment
        FROM (SELECT ${DbName}.pv_per_tgl() AS tgl,
                     ${DbName}.pv_per_tgl() - INTERVAL (DAYOFMONTH(${DbName}.pv_per_tgl()) - 1) DAY AS awal_bulan) q
        JOIN ${DbName}.kretrans_berlaku kt ON kt.tgl_trans <= q.tgl
       GROUP BY kt.no_rekening) f ON f.no_rekening = kr.no_rekening
-- The oldest instalment the payments up to the date do not cover, and how
-- many are due and not covered (payments cover instalments in order).
LEFT JOIN (SELECT b.no_rekening,
                  CAST(SUBSTRING(MIN(IF(b.kumulatif > IFNULL(d.dibayar, 0),
                                        CONCAT(LPAD(b.angsuran_ke, 10, '0'), b.tgl_trans), NULL)), 11) AS DATE) AS tgl_tunggakan,
                  SUM(b.pokok + b.bunga > 0 AND b.kumulatif > IFNULL(d.dibayar, 0)) AS ft
             FROM (SELECT j.no_rekening, j.angsuran_ke, j.tgl_trans, j.pokok, j.bunga,
                          SUM(j.pokok + j.bunga) OVER (PARTITION BY j.no_rekening ORDER BY j.angsuran_ke) AS kumulatif
                     FROM ${DbName}.kretrans j
                    WHERE j.my_kode_trans LIKE '2%' AND j.angsuran_ke > 0) b
             JOIN (SELECT ${DbName}.pv_per_tgl() AS tgl) r ON b.tgl_trans <= r.tgl
             LEFT JOIN (SELECT y.no_rekening, SUM(y.pokok + y.bunga) AS dibayar
                          FROM (SELECT ${DbName}.pv_per_tgl() AS tgl) s
                          JOIN ${DbName}.kretrans_berlaku y ON y.tgl_trans <= s.tgl AND y.my_kode_trans LIKE '3%'
                         GROUP BY y.no_rekening) d ON d.no_rekening = b.no_rekening
            GROUP BY b.no_rekening) tg ON tg.no_rekening = kr.no_rekening
LEFT JOIN (SELECT k3.no_rekening, NULLIF(${DbName}.get_ptab(k3.no_rekening, ${DbName}.pv_per_tgl()), '') AS ptab
             FROM ${DbName}.kredit k3 WHERE k3.type_kredit = 300) pt ON pt.no_rekening = kr.no_rekening
LEFT JOIN ${DbName}.nasabah ns ON ns.nasabah_id = kr.nasabah_id
LEFT JOIN ${DbName}.css_kode_dati dt ON dt.kode_dati = ns.kota_kab
LEFT JOIN ${DbName}.app_kode_kantor akk ON akk.kode_kantor = kr.kode_kantor
LEFT JOIN ${DbName}.kre_kode_gol_penjamin gp ON gp.kode_gol_penjamin = kr.bi_gol_penjamin
LEFT JOIN ${DbName}.kre_kode_sektor_ekonomi se ON se.kode_sektor_ekonomi = kr.bi_sektor_ekonomi
LEFT JOIN ${DbName}.kre_kode_jenis_penggunaan jp ON jp.kode_jenis_penggunaan = kr.bi_jenis_penggunaan
LEFT JOIN ${DbName}.kre_kode_jenis_agunan ja ON ja.kode_jenis_agunan = kr.jenis_agunan
LEFT JOIN ${DbName}.kre_kode_ikatan_hukum_agunan ih ON ih.kode_ikatan_hukum = kr.ikatan_agunan
LEFT JOIN ${DbName}.kre_kode_group1 g1 ON g1.kode_group1 = kr.kode_group1
LEFT JOIN ${DbName}.kre_kode_group2 g2 ON g2.kode_group2 = kr.kode_group2
LEFT JOIN ${DbName}.kre_kode_group3 g3 ON g3.kode_group3 = kr.kode_group3
LEFT JOIN ${DbName}.kre_kode_group4 g4 ON g4.kode_group4 = kr.kode_group4
LEFT JOIN ${DbName}.kre_kode_group5 g5 ON g5.kode_group5 = kr.kode_group5
LEFT JOIN ${DbName}.kre_kode_group6 g6 ON g6.kode_group6 = kr.kode_group6
LEFT JOIN ${DbName}.kre_kode_so so ON so.nik = kr.kode_so
LEFT JOIN ${DbName}.kre_kode_chanelling ch ON ch.kode_chanelling = kr.kode_chanelling
LEFT JOIN ${DbName}.kre_produk pr ON pr.kode_produk = kr.kode_produk
-- The latest promise to pay.
LEFT JOIN (SELECT j1.no_rekening, j1.keterangan FROM ${DbName}.janji_bayar j1
             JOIN (SELECT no_rekening, MAX(tgl) AS tgl FROM ${DbName}.janji_bayar GROUP BY no_rekening) j2
               ON j2.no_rekening = j1.no_rekening AND j2.tgl = j1.tgl) jb ON jb.no_rekening = kr.no_rekening
LEFT JOIN ${DbName}.view_jaminan_rekening ag ON ag.no_rekening = kr.no_rekening;
