-- The report-form lines the accounting reports start from: the lines of the
-- risk-weighted-assets report whose ids carry a role (profit 60, loss 61,
-- the capital totals 62, 64, 74, 75, the general allowance 71, the item
-- capped at half the core capital 73, the ratio inputs from 405 on), the
-- cash accounts (line 100 of "BS"), the cash-flow lines and its profit line
-- 9300. The bank fills in their accounts and codes through the editors.
INSERT IGNORE INTO ${DbName}.acc_camel (id, no_id, jenis, deskripsi, bobot_resiko) VALUES
  (1, '1.01', 'ATMR', 'Kas', 0),
  (60, '1.01', 'MODAL1', 'Laba Tahun Berjalan', 50),
  (61, '1.02', 'MODAL1', 'Rugi Tahun Berjalan', 100),
  (62, '1.03', 'MODAL1', 'Jumlah Modal Inti', 0),
  (64, '1.04', 'MODAL1', 'Modal Inti', 100),
  (71, '2.01', 'MODAL2', 'PPAP Umum', 100),
  (73, '2.02', 'MODAL2', 'Modal Pinjaman', 100),
  (74, '2.03', 'MODAL2', 'Jumlah Modal Pelengkap', 100),
  (75, '2.04', 'MODAL2', 'Modal Pelengkap Yang Diperhitungkan', 100),
  (405, '4.05', 'LAINNYA', 'Total Aktiva Produktif', 0),
  (410, '4.10', 'LAINNYA', 'PPAP Yang Dibentuk Bank', 0),
  (415, '4.15', 'LAINNYA', 'Biaya Operasional', 0),
  (420, '4.20', 'LAINNYA', 'Pendapatan Operasional', 0),
  (425, '4.25', 'LAINNYA', 'Alat Likuid', 0),
  (430, '4.30', 'LAINNYA', 'Hutang Lancar', 0),
  (435, '4.35', 'LAINNYA', 'Kredit Yang Diberikan', 0),
  (440, '4.40', 'LAINNYA', 'Dana Yang Diterima', 0),
  (465, '4.65', 'LAINNYA', 'Modal Disetor', 0),
  (470, '4.70', 'LAINNYA', 'Cadangan', 0),
  (480, '4.80', 'LAINNYA', 'Total Aset', 0);

INSERT IGNORE INTO ${DbName}.acc_laporanbi_2010 (id, sandi_bi, no_urut, deskripsi, kode_perk, hal, `type`, jenis_form) VALUES
  (100, '100', 1, 'Kas', '101', 1, 'D', 'BS'),
  (9101, '', 1, 'ARUS KAS DARI AKTIVITAS OPERASI', '', 1, 'H', 'AK'),
  (9300, '', 2, 'Laba (Rugi) Tahun Berjalan', '', 1, 'D', 'AK'),
  (9301, '', 3, 'Kenaikan (Penurunan) Kewajiban Segera', '', 1, 'D', 'AK'),
  (9302, '', 4, 'Kenaikan (Penurunan) Tabungan', '', 1, 'D', 'AK'),
  (9303, '', 5, 'Kenaikan (Penurunan) Deposito', '', 1, 'D', 'AK'),
  (9401, '', 1, 'ARUS KAS DARI AKTIVITAS INVESTASI', '', 2, 'H', 'AK'),
  (9402, '', 2, 'Penempatan Pada Bank Lain', '', 2, 'D', 'AK'),
  (9501, '', 1, 'ARUS KAS DARI AKTIVITAS PENDANAAN', '', 3, 'H', 'AK'),
  (9502, '', 2, 'Kenaikan (Penurunan) Modal', '', 3, 'D', 'AK');
