-- A small demo bank for the run command: two branches with a cash office,
-- a teller, a supervisor and a customer-service user (their passwords are
-- unusable until an administrator sets them), a few GL accounts and two
-- savings accounts with their transactions.

INSERT IGNORE INTO ${DbName}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang, kode_area, kode_region, alamat, kota) VALUES
 ('010', '010', 'CABANG CIMAHI', '010', '01', '01', 'Jl. Amir Machmud 12', 'Cimahi'),
 ('011', '010', 'KAS PASAR ATAS', '011', '01', '01', 'Pasar Atas Blok B', 'Cimahi'),
 ('020', '020', 'CABANG GARUT', '020', '02', '01', 'Jl. Ciledug 5', 'Garut');

-- Report screens name an office by its work-area name.
UPDATE ${DbName}.app_kode_kantor SET nama_area_kerja = nama_kantor WHERE nama_area_kerja = '';

INSERT IGNORE INTO ${DbName}.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, jabatan, kd_cabang, kode_area, kode_perk_kas, flg_block, tgl_expired) VALUES
 ('teller1', '11', 'SITI RAHAYU', '!', '0', '1', 'OPERASIONAL', 'TELLER', '010', '01', '1010101', 'N', '2099-12-31'),
 ('spv1', '12', 'BUDI SANTOSO', '!', '0', '2', 'OPERASIONAL', 'KASIE OPERASIONAL', '010', '01', '', 'N', '2099-12-31'),
 ('cs1', '13', 'DEWI LESTARI', '!', '0', '1', 'OPERASIONAL', 'CUSTOMER SERVICE', '010', '01', '', 'N', '2099-12-31');

INSERT IGNORE INTO ${DbName}.perkiraan (kode_perk, nama_perk, kode_alternatif, kode_konsolidasi, kode_induk, level_perk, g_or_d, d_or_k, type_perk) VALUES
 ('1', 'AKTIVA', '1', '1', '', 0, 'G', 'D', 'HARTA'),
 ('101', 'KAS', '101', '101', '1', 1, 'G', 'D', 'HARTA'),
 ('1010101', 'KAS TELLER', '1010101', '1010101', '101', 2, 'D', 'D', 'HARTA'),
 ('1010102', 'KAS BESAR', '1010102', '1010102', '101', 2, 'D', 'D', 'HARTA'),
 ('2', 'PASIVA', '2', '2', '', 0, 'G', 'K', 'KEWAJIBAN'),
 ('201', 'TABUNGAN', '201', '201', '2', 1, 'G', 'K', 'KEWAJIBAN'),
 ('2010101', 'TABUNGAN UMUM', '2010101', '2010101', '201', 2, 'D', 'K', 'KEWAJIBAN'),
 ('5', 'BIAYA', '5', '5', '', 0, 'G', 'D', 'BIAYA'),
 ('501', 'BIAYA OPERASIONAL', '501', '501', '5', 1, 'G', 'D', 'BIAYA'),
 ('5010101', 'BIAYA ALAT TULIS KANTOR', '5010101', '5010101', '501', 2, 'D', 'D', 'BIAYA');
UPDATE ${DbName}.perkiraan c JOIN ${DbName}.perkiraan p ON p.kode_perk = c.kode_induk SET c.id_induk = p.id_perk
 WHERE c.id_induk = 0;

INSERT IGNORE INTO ${DbName}.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, status, verifikasi) VALUES
 ('010.100001', '010.000001', '010', '01', 1, 1),
 ('010.100002', '010.000002', '010', '01', 1, 1);

INSERT IGNORE INTO ${DbName}.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, tob, userid, kode_kantor) VALUES
 (1, '2026-11-02', '010.100001', '100', '100', 2500000, 'T', '11', '010'),
 (2, '2026-11-20', '010.100001', '200', '200', 400000, 'T', '11', '010'),
 (3, '2026-11-03', '010.100002', '100', '100', 750000, 'T', '11', '010');

CALL ${DbName}.sp_TabSetSaldoAkhir('010.100001');
CALL ${DbName}.sp_TabSetSaldoAkhir('010.100002');
