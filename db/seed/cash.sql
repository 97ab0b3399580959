-- The thirteen denominations of the cash count, in the order the count
-- sheet lists them, and the switch of the teller cash close.

INSERT IGNORE INTO ${DbName}.rincian_kasir (id, `type`, pecahan) VALUES
 (1, 'KERTAS', '100000'),
 (2, 'KERTAS', '50000'),
 (3, 'KERTAS', '20000'),
 (4, 'KERTAS', '10000'),
 (5, 'KERTAS', '5000'),
 (6, 'KERTAS', '2000'),
 (7, 'KERTAS', '1000'),
 (8, 'LOGAM', '1000'),
 (9, 'LOGAM', '500'),
 (10, 'LOGAM', '200'),
 (11, 'LOGAM', '100'),
 (12, 'LOGAM', '50'),
 (13, 'LOGAM', '25');

INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('SYS_AKTIF_TUTUP_KAS', 'TIDAK', 'YA: teller menutup kas harian, layar kas menolak tanggal yang sudah ditutup'),
 ('KODE_PERK_KAS_KECIL', '10106', 'Perkiraan kas kecil (dropping kas kecil, cek EOD)');

-- The codes of the inter-office payables and their settings.
INSERT IGNORE INTO ${DbName}.hak_kode_trans (kode_trans, deskripsi_trans, tob, kode_perk) VALUES
 ('100', 'HUTANG ANTAR KANTOR TUNAI', 'T', '10101'),
 ('101', 'HUTANG ANTAR KANTOR PEMINDAHBUKUAN', 'O', ''),
 ('102', 'HUTANG ANTAR KANTOR DARI PUSAT', 'O', '');

INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('SYS_PARAMETER_OTOR_HAK', '1000000', 'Batas nominal Hutang Antar Kantor tanpa otorisasi (grup ACCOUNTING)'),
 ('HAK_CETAK_KUITANSI_KHUSUS', 'YA', 'YA: nomor bukti Hutang Antar Kantor diusulkan dari template'),
 ('HAK_TEMPLATE_NO_KUITANSI', '', 'Template nomor bukti Hutang Antar Kantor (kosong: ###.[999999])');

-- The inter-office interest: the yearly rate on a branch's balance with
-- the head office, and the accounts of its journal.
INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('SUKU_BUNGA_ANTAR_KANTOR', '0', 'Suku bunga antar kantor per tahun (%), atas saldo antar kantor cabang'),
 ('KODE_PERK_BIAYA_BAK', '', 'Perkiraan biaya bunga antar kantor (cabang)'),
 ('KODE_PERK_PENDAPATAN_BAK', '', 'Perkiraan pendapatan bunga antar kantor (kantor pusat)');

-- Cash advance codes; the accounts of the sub-codes are the bank's to set.
INSERT IGNORE INTO ${DbName}.ca_kode_trans (kode_trans, tob, deskripsi_trans) VALUES
 ('01', 'T', 'CASH ADVANCE'),
 ('02', 'T', 'PENYELESAIAN CASH ADVANCE');
INSERT IGNORE INTO ${DbName}.ca_kode_sandi (kode_trans, kode_sandi, deskripsi_sandi) VALUES
 ('01', '01', 'UANG MUKA OPERASIONAL'),
 ('02', '01', 'PENYELESAIAN DENGAN PENGEMBALIAN'),
 ('02', '04', 'PENYELESAIAN TANPA NOMINAL');
INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('UM_CETAK_ULANG_VALIDASI', 'YA', 'YA: nota/validasi cash advance dapat dicetak ulang');

-- Insurance income: the record codes and the kinds of insurance amount.
INSERT IGNORE INTO ${DbName}.pas_kode_trans (kode_trans, tob, deskripsi_trans) VALUES
 ('101', 'O', 'PEMBAYARAN ASURANSI'),
 ('102', 'O', 'PENDAPATAN KOMISI ASURANSI'),
 ('103', 'O', 'PREMI TAMBAHAN');
INSERT IGNORE INTO ${DbName}.pas_kode_sandi (kode_sandi, deskripsi_sandi) VALUES
 ('01', 'ASURANSI JIWA'),
 ('02', 'ASURANSI KEBAKARAN'),
 ('03', 'ASURANSI LAINNYA');

INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('LOCK_CAB_LIVE', 'Y', 'Y: cadangan/amortisasi yang sudah diproses tidak dapat dikoreksi atau dihapus');

-- Funding requests: the line kinds ("200" a customer's savings withdrawal,
-- "201" the office's own current account), the transfer kinds, and the
-- settings of the request screens.
INSERT IGNORE INTO ${DbName}.rff_kode_trans (kode_trans, deskripsi_trans) VALUES
 ('200', 'PENARIKAN TABUNGAN NASABAH'),
 ('201', 'PEMBAYARAN REKENING GIRO KANTOR');
INSERT IGNORE INTO ${DbName}.rff_kode_transfer (kode_trans, deskripsi_trans) VALUES
 ('IFT', 'TRANSFER SESAMA BANK'),
 ('LLG', 'KLIRING (SKN)'),
 ('RTG', 'RTGS'),
 ('BIF', 'BI-FAST');

INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('NO_RFF', 'VXR/RFF/###.[999999]', 'Template nomor Request For Funding'),
 ('RFF_MIN_SALDO_KAS', '30000000', 'Saldo kas minimum kantor (Request For Funding)'),
 ('AKTIF_MODUL_INSERT_RFF', 'YA', 'TIDAK: Request For Funding baru tidak dapat dibuat'),
 ('RFF_MCM_REKENING_DEBET', '', 'Rekening kantor pusat yang didebet file transfer massal (Excel MCM)');
