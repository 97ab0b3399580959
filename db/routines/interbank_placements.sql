-- The monthly accrual of interest receivable on the time deposits held at
-- other banks (rows 400), its reversal (rows 500) and their journals. Each
-- run is one transaction that first takes its branch's run lock: two runs
-- of one branch wait for each other, and the second finds the first one's
-- rows.

DELIMITER $$

-- A date as the screens write it: "31 Januari 2024".
CREATE OR REPLACE FUNCTION ${DbName}.aba_tanggal_id(p_tgl DATE) RETURNS VARCHAR(30)
DETERMINISTIC
RETURN CONCAT(LPAD(DAY(p_tgl), 2, '0'), ' ',
              ELT(MONTH(p_tgl), 'Januari', 'Februari', 'Maret', 'April', 'Mei', 'Juni', 'Juli', 'Agustus', 'September',
                  'Oktober', 'November', 'Desember'), ' ', YEAR(p_tgl))$$

-- The start of a run on the branch's placements: the branch's lock first;
-- then, for a posting (`p_batal` 0), a month of `p_tgl` that already holds
-- the screen's accrual rows is refused with the date of one of them; for a
-- cancellation (1), a date without them, or one whose accrual has been
-- reversed meanwhile (its journals would be gone while the reversal's
-- stayed); for a reversal (2) nothing more.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_aba_accrual_mulai(p_cabang VARCHAR(10), p_tgl DATE, p_batal TINYINT)
MODIFIES SQL DATA
BEGIN
  DECLARE v_jml INT DEFAULT 0;
  DECLARE v_kembali INT DEFAULT 0;
  DECLARE v_tgl DATE;
  DECLARE v_alasan VARCHAR(255);
  INSERT INTO ${DbName}.abp_proses_kunci (jenis, kode_cabang, bulan) VALUES ('PYD', p_cabang, '2000-01-01')
    ON DUPLICATE KEY UPDATE bulan = bulan;
  IF p_batal = 0 THEN
    SELECT COUNT(*), MIN(t.tgl_trans) INTO v_jml, v_tgl FROM ${DbName}.abatrans t JOIN ${DbName}.aba a ON a.no_rekening = t.no_rekening
     WHERE FLOOR(t.my_kode_trans / 100) = 4 AND t.modul_id_source = ''
       AND t.tgl_trans BETWEEN DATE_SUB(p_tgl, INTERVAL DAYOFMONTH(p_tgl) - 1 DAY) AND LAST_DAY(p_tgl)
       AND a.kode_kantor IN (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = p_cabang);
    IF v_jml > 0 THEN
      SET v_alasan = CONCAT('Proses Accrual PYAD ABA pada tanggal ', ${DbName}.aba_tanggal_id(v_tgl), ' sudah dilakukan...!');
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
    END IF;
  ELSEIF p_batal = 1 THEN
    SELECT COUNT(*), SUM(EXISTS(SELECT 1 FROM ${DbName}.abatrans r WHERE r.modul_id_source = 'ABA'
                                   AND r.trans_id_source = CAST(t.abatrans_id AS CHAR) AND FLOOR(r.my_kode_trans / 100) = 5))
      INTO v_jml, v_kembali
      FROM ${DbName}.abatrans t JOIN ${DbName}.aba a ON a.no_rekening = t.no_rekening
     WHERE FLOOR(t.my_kode_trans / 100) = 4 AND t.modul_id_source = '' AND t.tgl_trans = p_tgl
       AND a.kode_kantor IN (SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = p_cabang);
    IF v_jml = 0 THEN
      SET v_alasan = CONCAT('Data Accrual PYAD ABA pada tanggal ', ${DbName}.aba_tanggal_id(p_tgl), ' tidak ada...!');
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
    END IF;
    IF v_kembali > 0 THEN
      SET v_alasan = CONCAT('Data Accrual PYAD ABA pada tanggal ', ${DbName}.aba_tanggal_id(p_tgl),
                            ' sudah dikembalikan, Pembatalan tidak dapat diproses...!');
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_alasan;
    END IF;
  END IF;
END$$

-- The accrual's accounts of an integration code, checked before anything
-- is written: interest receivable and interest income must both be detail
-- accounts of the chart.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_aba_cek_integrasi_accrual(p_integrasi VARCHAR(3))
READS SQL DATA
BEGIN
  DECLARE v_yad, v_bunga VARCHAR(25);
  DECLARE v_yad_gd, v_bunga_gd VARCHAR(5);
  SELECT MAX(TRIM(perk_bunga_yad)), MAX(TRIM(perk_pend_bunga)) INTO v_yad, v_bunga
    FROM ${DbName}.aba_integrasi WHERE kode_aba = p_integrasi;
  -- Plain reads: a condition's subquery would read the accounts' totals rows
  -- with a shared lock held until the run commits, and every branch's
  -- journal on these accounts would wait for it.
  SELECT MAX(TRIM(g_or_d)) INTO v_yad_gd FROM ${DbName}.perkiraan WHERE kode_perk = v_yad;
  SELECT MAX(TRIM(g_or_d)) INTO v_bunga_gd FROM ${DbName}.perkiraan WHERE kode_perk = v_bunga;
  IF COALESCE(v_yad_gd, '') <> 'D' THEN
    IF COALESCE(v_yad, '') = '' THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Kode Perkiraan PYAD ABA belum didefinisikan, Proses tidak dapat dilanjutkan !';
    END IF;
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Definisi Kode Perkiraan PYAD ABA ada di Level General, Proses tidak dapat dilanjutkan !';
  END IF;
  IF COALESCE(v_bunga_gd, '') <> 'D' THEN
    IF COALESCE(v_bunga, '') = '' THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Kode Perkiraan Pendapatan Bunga belum didefinisikan, Proses tidak dapat dilanjutkan !';
    END IF;
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Definisi Kode Perkiraan Pendapatan Bunga ada di Level General, Proses tidak dapat dilanjutkan !';
  END IF;
END$$

-- The offices of branch `p_cabang` into the session table tmp_aba_kantor,
-- read by a cursor (a plain read, no locks). The runs' statements go from
-- them to the branch's placements by the office key and to their rows by
-- the account: an INSERT ... SELECT or DELETE that evaluated the office as
-- a subquery would read with locks every branch's rows (and the offices'
-- rows, the other branches' run locks), held until the run commits.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_aba_kantor_cabang(p_cabang VARCHAR(10))
READS SQL DATA
BEGIN
  DECLARE v_kantor VARCHAR(10);
  DECLARE v_akhir TINYINT DEFAULT 0;
  DECLARE c_kantor CURSOR FOR SELECT kode_kantor FROM ${DbName}.app_kode_kantor WHERE kode_cabang = p_cabang;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_akhir = 1;
  CREATE OR REPLACE TEMPORARY TABLE tmp_aba_kantor (kode_kantor VARCHAR(10) NOT NULL PRIMARY KEY) ENGINE=MEMORY;
  OPEN c_kantor;
  baca: LOOP
    FETCH c_kantor INTO v_kantor;
    IF v_akhir = 1 THEN
      LEAVE baca;
    END IF;
    INSERT IGNORE INTO tmp_aba_kantor (kode_kantor) VALUES (v_kantor);
  END LOOP;
  CLOSE c_kantor;
END$$

-- The journals of the accrual rows of `p_tgl` in the branch: one per row
-- (`p_ringkas` 0: debit interest receivable, credit interest income, its
-- source the row), or one per integration code and office (1: the sum of
-- their rows, no source).
CREATE OR REPLACE PROCEDURE ${DbName}.sp_aba_accrual_jurnal(p_cabang VARCHAR(10), p_tgl DATE, p_ringkas TINYINT, p_bukti VARCHAR(50),
                                                            p_user VARCHAR(20))
MODIFIES SQL DATA
BEGIN
  DROP TEMPORARY TABLE IF EXISTS tmp_aba_jurnal;
  CREATE TEMPORARY TABLE tmp_aba_jurnal (trans_id BIGINT NOT NULL PRIMARY KEY, sumber VARCHAR(50), kode_kantor VARCHAR(10),
                                         uraian VARCHAR(255), jumlah DECIMAL(20,2), perk_yad VARCHAR(25), perk_bunga VARCHAR(25))
    ENGINE=MEMORY;
  CALL ${DbName}.sp_aba_kantor_cabang(p_cabang);
  IF p_ringkas = 0 THEN
    INSERT INTO tmp_aba_jurnal
    SELECT ${DbName}.get_next_id(), CAST(t.abatrans_id AS CHAR), t.kode_kantor, t.keterangan, t.bunga_trans, TRIM(i.perk_bunga_yad),
           TRIM(i.perk_pend_bunga)
      FROM tmp_aba_kantor o STRAIGHT_JOIN ${DbName}.aba a FORCE INDEX (ix_kantor) ON a.kode_kantor = o.kode_kantor
      STRAIGHT_JOIN ${DbName}.abatrans t FORCE INDEX (ix_rek_eod) ON t.no_rekening = a.no_rekening AND t.tgl_trans = p_tgl
      JOIN ${DbName}.aba_integrasi i ON i.kode_aba = a.kode_integrasi
     WHERE t.my_kode_trans = '400' AND t.modul_id_source = ''
     ORDER BY t.no_rekening;
  ELSE
    INSERT INTO tmp_aba_jurnal
    SELECT ${DbName}.get_next_id(), NULL, g.kode_kantor, CONCAT('Anggaran PYAD ABA ', i.deskripsi_aba), g.jumlah,
           TRIM(i.perk_bunga_yad), TRIM(i.perk_pend_bunga)
      FROM (SELECT a.kode_integrasi, a.kode_kantor, SUM(t.bunga_trans) AS jumlah
              FROM tmp_aba_kantor o STRAIGHT_JOIN ${DbName}.aba a FORCE INDEX (ix_kantor) ON a.kode_kantor = o.kode_kantor
              STRAIGHT_JOIN ${DbName}.abatrans t FORCE INDEX (ix_rek_eod) ON t.no_rekening = a.no_rekening AND t.tgl_trans = p_tgl
             WHERE t.my_kode_trans = '400' AND t.modul_id_source = ''
             GROUP BY a.kode_integrasi, a.kode_kantor ORDER BY a.kode_integrasi, a.kode_kantor) g
      JOIN ${DbName}.aba_integrasi i ON i.kode_aba = g.kode_integrasi;
  END IF;
  INSERT INTO ${DbName}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, trans_id_source, userid,
                                          kode_kantor, waktu)
  SELECT trans_id, 'ABA', p_bukti, p_tgl, uraian, IF(sumber IS NULL, '', 'ABA'), sumber, p_user, kode_kantor,
         CONCAT(${DbName}.get_tgl(), ' ', ${DbName}.get_jam())
    FROM tmp_aba_jurnal;
  INSERT INTO ${DbName}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan, kode_kantor_detail)
  SELECT ${DbName}.get_next_id(), trans_id, perk_yad, jumlah, 0, uraian, kode_kantor FROM tmp_aba_jurnal;
  INSERT INTO ${DbName}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan, kode_kantor_detail)
  SELECT ${DbName}.get_next_id(), trans_id, perk_bunga, 0, jumlah, uraian, kode_kantor FROM tmp_aba_jurnal;
  DROP TEMPORARY TABLE IF EXISTS tmp_aba_jurnal, tmp_aba_kantor;
END$$

-- The cancellation of the accrual of `p_tgl` in the branch, whatever the
-- journal settings were when it was posted: the rows' own journals, the
-- summary journals of the date, the journals of module "AAC" of the date,
-- and the accrual rows themselves (so the month may be posted again). The
-- rows are deleted here, the journals found (tmp_jurnal_batal) for
-- sp_batal_per_kunci_jurnal(). Call after sp_aba_accrual_mulai(..., 1),
-- and sp_batal_per_kunci_jurnal() last.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_aba_accrual_batal(p_cabang VARCHAR(10), p_tgl DATE)
MODIFIES SQL DATA
BEGIN
  DROP TEMPORARY TABLE IF EXISTS tmp_aba_batal;
  CREATE TEMPORARY TABLE tmp_aba_batal (id VARCHAR(50) NOT NULL PRIMARY KEY, no_rekening VARCHAR(30)) ENGINE=MEMORY;
  CALL ${DbName}.sp_aba_kantor_cabang(p_cabang);
  INSERT INTO tmp_aba_batal (id, no_rekening)
  SELECT CAST(t.abatrans_id AS CHAR), t.no_rekening
    FROM tmp_aba_kantor o STRAIGHT_JOIN ${DbName}.aba a FORCE INDEX (ix_kantor) ON a.kode_kantor = o.kode_kantor
    STRAIGHT_JOIN ${DbName}.abatrans t FORCE INDEX (ix_rek_eod) ON t.no_rekening = a.no_rekening AND t.tgl_trans = p_tgl
   WHERE FLOOR(t.my_kode_trans / 100) = 4 AND t.modul_id_source = '';
  -- The rows by their key: compared the other way round, every row of the
  -- table would be read and locked until the commit.
  DELETE t FROM tmp_aba_batal b STRAIGHT_JOIN ${DbName}.abatrans t FORCE INDEX (PRIMARY) ON t.abatrans_id = CAST(b.id AS UNSIGNED);
  -- The journals are read by a cursor (no locks) and deleted last by their
  -- key.
  CREATE OR REPLACE TEMPORARY TABLE tmp_jurnal_batal (trans_id BIGINT NOT NULL PRIMARY KEY) ENGINE=MEMORY;
  BEGIN
    DECLARE v_id BIGINT;
    DECLARE v_akhir TINYINT DEFAULT 0;
    DECLARE c_jurnal CURSOR FOR
      SELECT m.trans_id FROM tmp_aba_batal b JOIN ${DbName}.transaksi_master m ON m.modul_id_source = 'ABA' AND m.trans_id_source = b.id
      UNION
      SELECT m.trans_id FROM ${DbName}.transaksi_master m JOIN tmp_aba_kantor o ON o.kode_kantor = m.kode_kantor
       WHERE m.tgl_trans = p_tgl AND m.kode_jurnal = 'ABA'
         AND ((m.modul_id_source = '' AND m.uraian LIKE 'Anggaran PYAD ABA %') OR m.modul_id_source = 'AAC');
    DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_akhir = 1;
    OPEN c_jurnal;
    baca: LOOP
      FETCH c_jurnal INTO v_id;
      IF v_akhir = 1 THEN
        LEAVE baca;
      END IF;
      INSERT IGNORE INTO tmp_jurnal_batal (trans_id) VALUES (v_id);
    END LOOP;
    CLOSE c_jurnal;
  END;
  DROP TEMPORARY TABLE IF EXISTS tmp_aba_batal, tmp_aba_kantor;
END$$

-- The reversal of the branch's earlier accruals: for every accrual row
-- dated before the first day of the month of `p_tgl` that no reversal
-- names yet, a row 500 with its amounts, dated the first day of the month
-- after it, naming it (module "ABA"), and, with `p_jurnal` 1, its journal:
-- debit interest income, credit interest receivable (the interest itself
-- is booked in full as income when it is credited, code 101). Refused when
-- there is nothing to reverse.
CREATE OR REPLACE PROCEDURE ${DbName}.sp_aba_accrual_kembali(p_cabang VARCHAR(10), p_tgl DATE, p_jurnal TINYINT, p_bukti VARCHAR(50),
                                                             p_verifikasi CHAR(1), p_user VARCHAR(20))
MODIFIES SQL DATA
BEGIN
  DROP TEMPORARY TABLE IF EXISTS tmp_aba_kembali;
  CREATE TEMPORARY TABLE tmp_aba_kembali (id BIGINT NOT NULL PRIMARY KEY, sumber BIGINT NOT NULL, jurnal BIGINT NOT NULL) ENGINE=MEMORY;
  CALL ${DbName}.sp_aba_kantor_cabang(p_cabang);
  INSERT INTO tmp_aba_kembali (id, sumber, jurnal)
  SELECT ${DbName}.get_next_id(), t.abatrans_id, ${DbName}.get_next_id()
    FROM tmp_aba_kantor o STRAIGHT_JOIN ${DbName}.aba a FORCE INDEX (ix_kantor) ON a.kode_kantor = o.kode_kantor
    STRAIGHT_JOIN ${DbName}.abatrans t FORCE INDEX (ix_rek_eod) ON t.no_rekening = a.no_rekening
      AND t.tgl_trans < DATE_SUB(p_tgl, INTERVAL DAYOFMONTH(p_tgl) - 1 DAY)
   WHERE FLOOR(t.my_kode_trans / 100) = 4 AND t.modul_id_source = ''
     AND NOT EXISTS (SELECT 1 FROM ${DbName}.abatrans r WHERE r.modul_id_source = 'ABA' AND r.trans_id_source = CAST(t.abatrans_id AS CHAR)
                                                       AND FLOOR(r.my_kode_trans / 100) = 5)
   ORDER BY t.no_rekening, t.tgl_trans;
  IF (SELECT COUNT(*) FROM tmp_aba_kembali) = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Maaf, tidak ada data...!';
  END IF;
  INSERT INTO ${DbName}.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, bunga_trans, adm_trans, bunga_pad,
                                  keterangan, verifikasi, userid, kode_trans, tob, kode_kantor, modul_id_source, trans_id_source, jam)
  SELECT k.id, DATE_ADD(LAST_DAY(t.tgl_trans), INTERVAL 1 DAY), t.no_rekening, '500', p_bukti, t.bunga_trans, t.adm_trans, t.bunga_pad,
         CONCAT('Pengembalian Accrual ABA No Rek : ', t.no_rekening), p_verifikasi, p_user, '', 'O', t.kode_kantor, 'ABA',
         CAST(t.abatrans_id AS CHAR), ${DbName}.get_jam()
    FROM tmp_aba_kembali k STRAIGHT_JOIN ${DbName}.abatrans t FORCE INDEX (PRIMARY) ON t.abatrans_id = k.sumber;
  IF p_jurnal = 1 THEN
    INSERT INTO ${DbName}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, trans_id_source, userid,
                                            kode_kantor, waktu)
    SELECT k.jurnal, 'ABA', p_bukti, r.tgl_trans, r.keterangan, 'ABA', CAST(r.abatrans_id AS CHAR), p_user, r.kode_kantor,
           CONCAT(${DbName}.get_tgl(), ' ', ${DbName}.get_jam())
      FROM tmp_aba_kembali k STRAIGHT_JOIN ${DbName}.abatrans r FORCE INDEX (PRIMARY) ON r.abatrans_id = k.id;
    INSERT INTO ${DbName}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan, kode_kantor_detail)
    SELECT ${DbName}.get_next_id(), k.jurnal, TRIM(i.perk_pend_bunga), r.bunga_trans, 0, r.keterangan, r.kode_kantor
      FROM tmp_aba_kembali k STRAIGHT_JOIN ${DbName}.abatrans r FORCE INDEX (PRIMARY) ON r.abatrans_id = k.id
      STRAIGHT_JOIN ${DbName}.aba a FORCE INDEX (PRIMARY) ON a.no_rekening = r.no_rekening
      JOIN ${DbName}.aba_integrasi i ON i.kode_aba = a.kode_integrasi;
    INSERT INTO ${DbName}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan, kode_kantor_detail)
    SELECT ${DbName}.get_next_id(), k.jurnal, TRIM(i.perk_bunga_yad), 0, r.bunga_trans, r.keterangan, r.kode_kantor
      FROM tmp_aba_kembali k STRAIGHT_JOIN ${DbName}.abatrans r FORCE INDEX (PRIMARY) ON r.abatrans_id = k.id
      STRAIGHT_JOIN ${DbName}.aba a FORCE INDEX (PRIMARY) ON a.no_rekening = r.no_rekening
      JOIN ${DbName}.aba_integrasi i ON i.kode_aba = a.kode_integrasi;
  END IF;
  DROP TEMPORARY TABLE IF EXISTS tmp_aba_kembali, tmp_aba_kantor;
END$$

DELIMITER ;
