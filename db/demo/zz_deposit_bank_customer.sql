-- Another bank as a customer of branch 010: a rural bank of the region
-- whose surplus funds are placed with the demo bank as a three-month time
-- deposit of 25,000,000 on 16 November 2026, transferred into the branch's
-- current account at the partner bank; the deposit row, its regulator row,
-- the placement's row and journal, as the deposit's placement books them.
CREATE TEMPORARY TABLE ${DbName}.tmp_demo_bank AS SELECT * FROM ${DbName}.nasabah WHERE nasabah_id = '010.000002';
UPDATE ${DbName}.tmp_demo_bank SET nasabah_id = '010.000015', nama_nasabah = 'PT BPR MITRA PRIANGAN',
       nama_nasabah_sid = 'PT BPR MITRA PRIANGAN', jenis_debitur = '1', jenis_kelamin = '', tempatlahir = 'CIMAHI',
       tgllahir = '1995-03-01', jenis_id = '3', no_id = 'AHU-0001995.AH.01.01', nama_ibu_kandung = '', alamat = 'JL. RAYA CIBABAT NO. 77',
       hp = '0226640015', telpon = '0226640015', email = 'treasury@bprmitrapriangan.co.id', tgl_register = '2026-11-16';
INSERT IGNORE INTO ${DbName}.nasabah SELECT * FROM ${DbName}.tmp_demo_bank;
DROP TEMPORARY TABLE ${DbName}.tmp_demo_bank;
CALL ${DbName}.sp_get_nasabah_cdd('010.000015', '2026-11-16');

INSERT IGNORE INTO ${DbName}.deposito (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, tgl_registrasi,
  tgl_mulai, jkw, tgl_jt, jml_deposito, suku_bunga, persen_pph, harian_or_bulanan, tabung_or_titipan, aro,
  no_rekening_tabungan, kode_group1, kode_group4, kode_group6, kode_keterkaitan, verifikasi, status_aktif, userid,
  no_alternatif) VALUES
 ('010.300015', '010.000015', '010', 'D03', 'D03', '2026-11-16', '2026-11-16', 3, '2027-02-16', 25000000, 5.25, 0, 'B', 1, 1,
  '', '01', 'FO01', '001', '2', '1', 5, '13', 'BLT-0015');
INSERT IGNORE INTO ${DbName}.apolo_f1200_deposito (kode_kantor, nasabah_id, no_rekening, hubungan_bank, golongan_nasabah,
  lokasi_nasabah, tgl_mulai, tgl_jatuh_tempo, suku_bunga, nominal, alasan_blokir, jumlah) VALUES
 ('010', '010.000015', '010.300015', '20', '210', '0195', '2026-11-16', '2027-02-16', 5.25, 25000000, '99', 25000000);
INSERT INTO ${DbName}.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, kuitansi, pokok_trans,
  keterangan, verifikasi, userid, tob, kode_kantor, jam)
SELECT ${DbName}.get_next_id(), '2026-11-16', '010.300015', '100', '100', '010.300015', 25000000,
       'SETORAN DEPOSITO TRANSFER an: 010.300015 PT BPR MITRA PRIANGAN', '1', '11', 'O', '010', '10:00:00'
  FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM ${DbName}.deptrans t WHERE t.no_rekening = '010.300015');
SET @demo_deptrans = (SELECT deptrans_id FROM ${DbName}.deptrans WHERE no_rekening = '010.300015' AND my_kode_trans = '100' LIMIT 1);
CALL ${DbName}.sp_posting_jurnal_mulai();
INSERT INTO ${DbName}.tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail) VALUES
 ('1130109', 25000000, 0, 'SETORAN DEPOSITO TRANSFER an: 010.300015 PT BPR MITRA PRIANGAN', '010'),
 ('2030101', 0, 25000000, 'SETORAN DEPOSITO TRANSFER an: 010.300015 PT BPR MITRA PRIANGAN', '010');
CALL ${DbName}.sp_posting_jurnal_tulis('DEP', @demo_deptrans, 'DEP', '010.300015', '2026-11-16',
  'SETORAN DEPOSITO TRANSFER an: 010.300015 PT BPR MITRA PRIANGAN', '11', '010', @demo_jurnal);
UPDATE ${DbName}.deposito d SET d.saldo_akhir_pokok = ${DbName}.DepGetSaldoAkhir(d.no_rekening, '9999-12-31'),
  d.status_aktif = IF(${DbName}.DepGetSaldoAkhir(d.no_rekening, '9999-12-31') = 0, 5, 1)
 WHERE d.no_rekening = '010.300015';
