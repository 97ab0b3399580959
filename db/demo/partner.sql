-- The demo bank's fintech partner: its cash-loan product (type 100), whose
-- loans are booked at the head office on the bank's one loan integration.
INSERT IGNORE INTO ${DbName}.kre_produk (kode_produk, deskripsi_produk, flg_aktif, type_kredit_default, kode_integrasi_default) VALUES
 ('56', 'KTA FINTECH', 1, '100', '01');
INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('KRE_INTEGRASI_KREDIT_FINTECH', '01', 'Kode integrasi kredit kolektif fintech'),
 ('KRE_PRODUK_KREDIT_FINTECH', '56', 'Kode produk kredit kolektif fintech'),
 ('KRE_KANTOR_KREDIT_FINTECH', '001', 'Kantor kredit kolektif fintech'),
 ('KRE_KODE_INTEGRASI_KODE_PRODUK', 'TIDAK', 'Kode integrasi kredit mengikuti kode produk');
-- The partner's disbursement and collection accounts at branch 010, and the
-- inter-office account the demo bank books between its offices.
INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('KRE_TABUNGAN_PENCAIRAN_YIB', '010.100001', 'Rekening tabungan pencairan kredit kolektif fintech'),
 ('KRE_TABUNGAN_ANGSURAN_YIB', '010.100002', 'Rekening tabungan angsuran kredit kolektif fintech'),
 ('KODE_PERK_AKA_001', '21201', 'Antar kantor kantor pusat'),
 ('KODE_PERK_AKA_010', '21201', 'Antar kantor cabang 010');
