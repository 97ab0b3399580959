-- Two fixed assets of branch 010, registered verified and bought on
-- 2 November 2026 against the paid-in capital (code 104, the purchase by
-- transfer from a GL account), each purchase booked through the asset
-- transaction routine the asset screen saves with, its journal included:
-- the month-end depreciation and the asset reports have something to work
-- on from the first day.
INSERT IGNORE INTO ${DbName}.inventaris (inventaris_id, kode_inventaris, jenis_id, merk_id, type_id, kode_integrasi,
  deskripsi_ringkas, kode_group1, kode_group2, kode_group3, sandi_bi, tanggal_perolehan, tanggal_valuta, nilai_perolehan,
  usia_pemakaian, tanggal_habis_buku, persen_penyusutan, penyusutan_per_bulan, penyusutan_per_tahun,
  migrasi_akumulasi_penyusutan, akumulasi_penyusutan, penyusutan_bulan_ini, nilai_buku, keterangan, verifikasi, `status`,
  kode_kantor, cost_center, lokasi, userid) VALUES
 ('010.000001', '010.000001', '05', '004', '004', '04', 'LAPTOP TELLER CABANG CIMAHI', '10', '10', '10', '140',
  '2026-11-02', '2026-11-02', 7200000, 36, '2029-11-02', 33.3333, 200000, 2400000, 0, 0, 0, 7200000,
  'Laptop untuk teller', '1', '1', '010', '010', '010', 1),
 ('010.000002', '010.000002', '03', '002', '002', '03', 'SEPEDA MOTOR KOLEKTOR CABANG CIMAHI', '10', '20', '10', '130',
  '2026-11-02', '2026-11-02', 18000000, 48, '2030-11-02', 25, 375000, 4500000, 0, 0, 0, 18000000,
  'Kendaraan kolektor pasar', '1', '1', '010', '010', '010', 1);
-- A later start of the demo server loads this file again: each purchase is
-- booked once.
DELIMITER //
BEGIN NOT ATOMIC
  IF NOT EXISTS (SELECT 1 FROM ${DbName}.invtrans WHERE inventaris_id = '010.000001' AND my_kode_trans = 100) THEN
    CALL ${DbName}.sp_inv_transaksi_simpan('010.000001', '104', '2026-11-02', '010.INV.0001', 1, '1', 7200000,
      'Pembelian LAPTOP TELLER CABANG CIMAHI', 0, '', '010', '127.0.0.1', '3101', '09:00:00', '010', NULL);
  END IF;
  IF NOT EXISTS (SELECT 1 FROM ${DbName}.invtrans WHERE inventaris_id = '010.000002' AND my_kode_trans = 100) THEN
    CALL ${DbName}.sp_inv_transaksi_simpan('010.000002', '104', '2026-11-02', '010.INV.0002', 1, '1', 18000000,
      'Pembelian SEPEDA MOTOR KOLEKTOR CABANG CIMAHI', 0, '', '010', '127.0.0.1', '3101', '09:00:00', '010', NULL);
  END IF;
END //
DELIMITER ;
