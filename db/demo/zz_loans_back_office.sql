-- Branch 010's loans for the back office to try on the first day: two
-- running loans whose instalments fell due and were not paid, a loan
-- written off and a loan whose collateral the bank took over. Each is
-- booked as its screens book it: the disbursement out of the branch's
-- vault, the bills of its schedule, and for the two bad loans the two rows
-- of the write-off or foreclosure, the loan's terminal columns and their
-- journals written by the posting routines the screens use. Everything is
-- dated before 1 December 2026, the demo bank's first month end.

-- Two more borrowers of the branch (copies of the first customer's record
-- under their own names and numbers).
CREATE TEMPORARY TABLE ${DbName}.tmp_demo_nasabah AS SELECT * FROM ${DbName}.nasabah WHERE nasabah_id = '010.000001';
CREATE TEMPORARY TABLE ${DbName}.tmp_demo_nasabah_baru AS
SELECT * FROM ${DbName}.tmp_demo_nasabah WHERE 0;
INSERT INTO ${DbName}.tmp_demo_nasabah_baru SELECT * FROM ${DbName}.tmp_demo_nasabah;
INSERT INTO ${DbName}.tmp_demo_nasabah_baru SELECT * FROM ${DbName}.tmp_demo_nasabah;
UPDATE ${DbName}.tmp_demo_nasabah_baru SET nasabah_id = '010.000013' LIMIT 1;
UPDATE ${DbName}.tmp_demo_nasabah_baru SET nasabah_id = '010.000014' WHERE nasabah_id = '010.000001';
UPDATE ${DbName}.tmp_demo_nasabah_baru SET nama_nasabah = 'DEDI SUPRIADI', nama_nasabah_sid = 'DEDI SUPRIADI', no_id = '3277011505800003',
       tgllahir = '1980-05-15', nama_ibu_kandung = 'OOH ROHANAH', alamat = 'JL. LEUWIGAJAH NO. 40', hp = '081221000013',
       telpon = '081221000013', email = 'dedi@contoh.id', tgl_register = '2026-03-02'
 WHERE nasabah_id = '010.000013';
UPDATE ${DbName}.tmp_demo_nasabah_baru SET nama_nasabah = 'YANTI MULYANI', nama_nasabah_sid = 'YANTI MULYANI', no_id = '3277024407880004',
       jenis_kelamin = 'P', tgllahir = '1988-07-04', nama_ibu_kandung = 'IMAS MASITOH', alamat = 'JL. SUKARASA NO. 8',
       hp = '081221000014', telpon = '081221000014', email = 'yanti@contoh.id', tgl_register = '2026-02-02'
 WHERE nasabah_id = '010.000014';
INSERT IGNORE INTO ${DbName}.nasabah SELECT * FROM ${DbName}.tmp_demo_nasabah_baru;
DROP TEMPORARY TABLE ${DbName}.tmp_demo_nasabah_baru;
DROP TEMPORARY TABLE ${DbName}.tmp_demo_nasabah;
CALL ${DbName}.sp_get_nasabah_cdd('010.000013', '2026-03-02');
CALL ${DbName}.sp_get_nasabah_cdd('010.000014', '2026-02-02');

-- Collateral taken over (land and buildings) is carried on its own asset
-- account.
INSERT IGNORE INTO ${DbName}.perkiraan (kode_perk, nama_perk, kode_alternatif, kode_konsolidasi, kode_induk, level_perk, g_or_d, d_or_k, type_perk) VALUES
 ('109', 'AGUNAN YANG DIAMBIL ALIH', '109', '109', '1', 1, 'G', 'D', 'HARTA'),
 ('10903', 'AYDA TANAH DAN BANGUNAN', '10903', '10903', '109', 2, 'D', 'D', 'HARTA');
UPDATE ${DbName}.perkiraan c JOIN ${DbName}.perkiraan p ON p.kode_perk = c.kode_induk SET c.id_induk = p.id_perk
 WHERE c.kode_perk IN ('109', '10903');
UPDATE ${DbName}.kre_integrasi SET kode_perk_ayda = '10903' WHERE kode_integrasi = '01' AND TRIM(kode_perk_ayda) = '';

-- The four loans. 010.200011: 2,400,000 over six months from 5 August,
-- its instalments of September to November unpaid. 010.200012: 1,200,000
-- over four months from 10 October, November's instalment unpaid.
-- 010.200013: 1,000,000 written off on 25 November. 010.200014: 1,500,000
-- whose land and buildings were taken over on 26 November. None is tied
-- to a savings account: the instalment auto-debit leaves their bills unpaid.
INSERT IGNORE INTO ${DbName}.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, type_kredit,
  tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, status, verifikasi, norek_tabungan,
  kode_group3, satuan_waktu_angsuran, jenis_agunan, provisi, adm_lainnya) VALUES
 ('010.200011', '010.000001', '010', '01', '01', '100', '2026-08-05', '2027-02-05', 2400000, 6, 12, 1, 1, '',
  '15', 'B', '8', 0, 0),
 ('010.200012', '010.000002', '010', '01', '01', '100', '2026-10-10', '2027-02-10', 1200000, 4, 12, 1, 1, '',
  '15', 'B', '8', 0, 0),
 ('010.200013', '010.000013', '010', '01', '01', '100', '2026-03-02', '2027-01-02', 1000000, 10, 12, 1, 1, '',
  '15', 'B', '8', 0, 0),
 ('010.200014', '010.000014', '010', '01', '01', '100', '2026-02-02', '2027-02-02', 1500000, 12, 12, 1, 1, '',
  '15', 'B', '2', 0, 0);

-- Disbursements (1xx) and the schedules' bills (2xx).
INSERT IGNORE INTO ${DbName}.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, pokok,
  bunga, keterangan, verifikasi, posted_to_gl, userid, kode_kantor) VALUES
 (915001, '010.200011', '100', '120', '2026-08-05', 0, 2400000, 0, 'Pencairan Kredit an: 010.200011', 1, 1, '11', '010'),
 (915002, '010.200012', '100', '120', '2026-10-10', 0, 1200000, 0, 'Pencairan Kredit an: 010.200012', 1, 1, '11', '010'),
 (915003, '010.200013', '100', '120', '2026-03-02', 0, 1000000, 0, 'Pencairan Kredit an: 010.200013', 1, 1, '11', '010'),
 (915004, '010.200014', '100', '120', '2026-02-02', 0, 1500000, 0, 'Pencairan Kredit an: 010.200014', 1, 1, '11', '010');
INSERT IGNORE INTO ${DbName}.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, pokok,
  bunga, keterangan, verifikasi, posted_to_gl, userid, kode_kantor)
SELECT l.id0 + n.seq, l.no_rekening, '200', '201', DATE_ADD(l.tgl, INTERVAL n.seq MONTH), n.seq, l.pokok, l.bunga,
       CONCAT('Tagihan angsuran ke ', n.seq), 1, 0, '11', '010'
  FROM (SELECT 915100 AS id0, '010.200011' AS no_rekening, DATE '2026-08-05' AS tgl, 6 AS n, 400000 AS pokok, 24000 AS bunga
        UNION ALL SELECT 915200, '010.200012', DATE '2026-10-10', 4, 300000, 12000
        UNION ALL SELECT 915300, '010.200013', DATE '2026-03-02', 10, 100000, 10000
        UNION ALL SELECT 915400, '010.200014', DATE '2026-02-02', 12, 125000, 15000) l
  JOIN ${DbName}.seq_1_to_12 n ON n.seq <= l.n;

-- The disbursements' vouchers in the branch's ledger, out of its vault.
CALL ${DbName}.sp_posting_jurnal_mulai();
INSERT INTO ${DbName}.tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail) VALUES
 ('1030101', 2400000, 0, 'Pencairan Kredit an: 010.200011', '010'), ('1010102', 0, 2400000, 'Pencairan Kredit an: 010.200011', '010');
CALL ${DbName}.sp_posting_jurnal_tulis('KRR', '915001', 'KRE', '010.915001', '2026-08-05', 'Pencairan Kredit an: 010.200011', '11', '010', @demo_jurnal);
CALL ${DbName}.sp_posting_jurnal_mulai();
INSERT INTO ${DbName}.tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail) VALUES
 ('1030101', 1200000, 0, 'Pencairan Kredit an: 010.200012', '010'), ('1010102', 0, 1200000, 'Pencairan Kredit an: 010.200012', '010');
CALL ${DbName}.sp_posting_jurnal_tulis('KRR', '915002', 'KRE', '010.915002', '2026-10-10', 'Pencairan Kredit an: 010.200012', '11', '010', @demo_jurnal);
CALL ${DbName}.sp_posting_jurnal_mulai();
INSERT INTO ${DbName}.tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail) VALUES
 ('1030101', 1000000, 0, 'Pencairan Kredit an: 010.200013', '010'), ('1010102', 0, 1000000, 'Pencairan Kredit an: 010.200013', '010');
CALL ${DbName}.sp_posting_jurnal_tulis('KRR', '915003', 'KRE', '010.915003', '2026-03-02', 'Pencairan Kredit an: 010.200013', '11', '010', @demo_jurnal);
CALL ${DbName}.sp_posting_jurnal_mulai();
INSERT INTO ${DbName}.tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail) VALUES
 ('1030101', 1500000, 0, 'Pencairan Kredit an: 010.200014', '010'), ('1010102', 0, 1500000, 'Pencairan Kredit an: 010.200014', '010');
CALL ${DbName}.sp_posting_jurnal_tulis('KRR', '915004', 'KRE', '010.915004', '2026-02-02', 'Pencairan Kredit an: 010.200014', '11', '010', @demo_jurnal);

-- The allowance the write-off of 010.200013 uses, formed by the branch's
-- accounting with a manual voucher on 24 November (the allowance against
-- the provision expense): without it the write-off would take the
-- allowance account below zero, and the end of day's allowance check of
-- branch 010 would not balance.
INSERT IGNORE INTO ${DbName}.perkiraan (kode_perk, nama_perk, kode_alternatif, kode_konsolidasi, kode_induk, level_perk, g_or_d, d_or_k, type_perk) VALUES
 ('5010701', 'BIAYA PENYISIHAN PENGHAPUSAN KREDIT', '5010701', '5010701', '501', 2, 'D', 'D', 'BIAYA');
UPDATE ${DbName}.perkiraan c JOIN ${DbName}.perkiraan p ON p.kode_perk = c.kode_induk SET c.id_induk = p.id_perk
 WHERE c.kode_perk = '5010701';
CALL ${DbName}.sp_posting_jurnal_mulai();
INSERT INTO ${DbName}.tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail) VALUES
 ('5010701', 1000000, 0, 'Pembentukan PPAP No Rek: 010.200013, DEDI SUPRIADI', '010'),
 ('10801', 0, 1000000, 'Pembentukan PPAP No Rek: 010.200013, DEDI SUPRIADI', '010');
CALL ${DbName}.sp_posting_jurnal_tulis('GL', 'DEMO-PPAP-010.200013', 'JU', '010.PPAP.1124', '2026-11-24',
  'Pembentukan PPAP No Rek: 010.200013, DEDI SUPRIADI', '11', '010', @demo_jurnal);

-- The write-off of 010.200013 on 25 November: the settlement (300, code
-- 340) and the off-balance entry (800), the loan written off, its customer
-- blacklisted, and the journal: the allowance against the principal, the
-- principal carried on the off-balance account.
INSERT IGNORE INTO ${DbName}.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, pelunasan, angsuran_ke,
  pokok, bunga, keterangan, verifikasi, userid, kode_trans, no_rekening_tabungan, tob, accrual, kolek, discount,
  modul_id_source, trans_id_source, flag, kode_kantor, posted_to_gl, kode_perk_ob, kode_kolektor, jam, ip_add) VALUES
 (915501, '2026-11-25', '010.200013', '300', '010.915501', 'T', 9, 1000000, 0,
  'Transaksi Kredit Write Off, No Rek: 010.200013, DEDI SUPRIADI', 1, '11', '340', '', 'O', 'Y', 5, 0, NULL, NULL, 0, '010', 1,
  '10801', '', '10:00:00', '127.0.0.1'),
 (915502, '2026-11-25', '010.200013', '800', '010.915501', 'T', 9, 1000000, 0,
  'Transaksi Kredit Write Off, No Rek: 010.200013, DEDI SUPRIADI', 1, '11', '', '', 'O', 'Y', 5, 0, 'KRE', 915501, 0, '010', 1,
  '10801', '', '10:00:00', '127.0.0.1');
UPDATE ${DbName}.kredit SET saldo_akhir = 0, bunga_saldo_akhir = 0, status = 2, debius = 1, tgl_debius = '2026-11-25',
       saldo_debius = 1000000, saldo_akhir_debius = 1000000
 WHERE no_rekening = '010.200013' AND debius = 0;
INSERT INTO ${DbName}.daftar_blacklist (nasabah_id, no_id, nama_nasabah, alamat, telpon, jenis_kelamin, tempatlahir, tgllahir)
SELECT nasabah_id, no_id, nama_nasabah, alamat, telpon, jenis_kelamin, tempatlahir, tgllahir FROM ${DbName}.nasabah
 WHERE nasabah_id = '010.000013'
ON DUPLICATE KEY UPDATE nasabah_id = ${DbName}.daftar_blacklist.nasabah_id;
UPDATE ${DbName}.daftar_blacklist SET flag_backlist = 1, ket_backlist = 'Nasabah Masuk Daftar Write Off 25 November 2026'
 WHERE nasabah_id = '010.000013' AND flag_backlist = 0;
UPDATE ${DbName}.nasabah SET flag_backlist = 1, ket_backlist = 'Nasabah Masuk Daftar Write Off 25 November 2026'
 WHERE nasabah_id = '010.000013' AND flag_backlist = 0;
CALL ${DbName}.sp_posting_jurnal_mulai();
INSERT INTO ${DbName}.tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail) VALUES
 ('10801', 1000000, 0, 'Transaksi Kredit Write Off, No Rek: 010.200013, DEDI SUPRIADI', '010'),
 ('1030101', 0, 1000000, 'Transaksi Kredit Write Off, No Rek: 010.200013, DEDI SUPRIADI', '010');
CALL ${DbName}.sp_posting_jurnal_tulis('KRE', '915501', 'KRE', '010.915501', '2026-11-25',
  'Transaksi Kredit Write Off, No Rek: 010.200013, DEDI SUPRIADI', '11', '010', @demo_jurnal);
CALL ${DbName}.sp_posting_jurnal_memo(@demo_jurnal, '70101', 1000000, 0,
  'Transaksi Kredit Write Off, No Rek: 010.200013, DEDI SUPRIADI', '010');

-- The foreclosure of 010.200014 on 26 November: the settlement (300) and
-- the foreclosed asset (700), both code 385, the loan foreclosed, and the
-- journal: the asset taken over against the principal.
INSERT IGNORE INTO ${DbName}.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, pelunasan, angsuran_ke,
  pokok, bunga, keterangan, verifikasi, userid, kode_trans, no_rekening_tabungan, tob, accrual, kolek, discount,
  modul_id_source, trans_id_source, flag, kode_kantor, posted_to_gl, kode_perk_ob, kode_kolektor, jam, ip_add) VALUES
 (915601, '2026-11-26', '010.200014', '300', '010.915601', 'T', 10, 1500000, 0,
  'Transaksi Kredit AYDA, No Rek: 010.200014, YANTI MULYANI', 1, '11', '385', '', 'O', 'Y', 5, 0, NULL, NULL, 0, '010', 1,
  '10903', '', '10:30:00', '127.0.0.1'),
 (915602, '2026-11-26', '010.200014', '700', '010.915601', 'T', 10, 1500000, 0,
  'Transaksi Kredit AYDA, No Rek: 010.200014, YANTI MULYANI', 1, '11', '385', '', 'O', 'Y', 5, 0, 'KRE', 915601, 0, '010', 1,
  '10903', '', '10:30:00', '127.0.0.1');
UPDATE ${DbName}.kredit SET saldo_akhir = 0, bunga_saldo_akhir = 0, status = 2, ayda = 1, tgl_ayda = '2026-11-26',
       saldo_ayda_pokok = 1500000, saldo_ayda_bunga = 0
 WHERE no_rekening = '010.200014' AND ayda = 0;
CALL ${DbName}.sp_posting_jurnal_mulai();
INSERT INTO ${DbName}.tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail) VALUES
 ('10903', 1500000, 0, 'Transaksi Kredit AYDA, No Rek: 010.200014, YANTI MULYANI', '010'),
 ('1030101', 0, 1500000, 'Transaksi Kredit AYDA, No Rek: 010.200014, YANTI MULYANI', '010');
CALL ${DbName}.sp_posting_jurnal_tulis('KRE', '915601', 'KRE', '010.915601', '2026-11-26',
  'Transaksi Kredit AYDA, No Rek: 010.200014, YANTI MULYANI', '11', '010', @demo_jurnal);

CALL ${DbName}.sp_KreSetSaldoAkhir('010.200011');
CALL ${DbName}.sp_KreSetSaldoAkhir('010.200012');
CALL ${DbName}.sp_KreSetSaldoAkhir('010.200013');
CALL ${DbName}.sp_KreSetSaldoAkhir('010.200014');
SELECT SETVAL(${DbName}.seq_next_id, 916000);
