-- The loan-application partner's disbursement: its integration code and
-- product, seeded so that no first read of the screen decides them.
INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('KRE_INTEGRASI_KREDIT_NUKO', '07', 'Kode integrasi pencairan kolektif NUKO'),
 ('KRE_PRODUK_KREDIT_NUKO', '56', 'Kode produk pencairan kolektif NUKO');
