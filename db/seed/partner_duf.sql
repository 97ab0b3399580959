-- The investment-credit programme's settings (the collective origination
-- screen "Entry Master Data Kredit Kolektif DUF"), each with the default its
-- reads use. KR_KODE_DATI_DUF is read with two defaults (6291 by the
-- savings regulator row, 0102 by the loan's regulator rows); seeding it
-- keeps the first saved row from deciding which one every later row gets.
-- It is seeded with the savings row's, the value a programme's first row,
-- a new borrower with a new programme account, would have stored.
-- KR_KODE_SUMBER_DANA_DUF is the bank's own regulator institution code:
-- installation data, the code of no institution until the bank sets it.
-- Rows already present are left as they are.
INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('KRE_EMAIL_KREDIT_DUF', 'kredit.duf@bank.invalid', 'E-mail nasabah baru kredit kolektif DUF'),
 ('KRE_INTEGRASI_KREDIT_DUF', '13', 'Kode integrasi kredit kolektif DUF'),
 ('KRE_PRODUK_KREDIT_DUF', '04B', 'Kode produk kredit kolektif DUF'),
 ('KRE_KANTOR_KREDIT_DUF', '00', 'Kantor kredit kolektif DUF'),
 ('KRE_INTEGRASI_TAB_DUF', '09', 'Kode integrasi tabungan program DUF'),
 ('KRE_PRODUK_TAB_DUF', '09', 'Kode produk tabungan program DUF'),
 ('KRE_TYPE_KREDIT_DUF', '300', 'Type kredit kolektif DUF'),
 ('KRE_TYPE_KOLEK_DUF', '002', 'Type kolektibilitas kredit kolektif DUF'),
 ('KRE_SATUAN_WAKTU_DUF', 'B', 'Satuan waktu angsuran kredit kolektif DUF'),
 ('NS_KODE_GROUP3_DUF', '000', 'Kode group 3 nasabah baru DUF'),
 ('TAB_KODE_INTEGRASI_KODE_PRODUK', 'YA', 'Kode integrasi tabungan mengikuti kode produk'),
 ('TAB_KODE_GROUP1_DUF', '01', 'Kode group 1 tabungan program DUF'),
 ('TAB_KODE_GROUP2_DUF', '03', 'Kode group 2 tabungan program DUF'),
 ('TAB_KODE_GROUP3_DUF', '00', 'Kode group 3 tabungan program DUF'),
 ('KR_KODE_DATI_DUF', '6291', 'Kode dati lokasi nasabah dan penggunaan kredit DUF'),
 ('KR_KODE_GROUP1_DUF', '01', 'Kode group 1 kredit DUF'),
 ('KR_KODE_GROUP2_DUF', '001', 'Kode group 2 kredit DUF'),
 ('KR_KODE_GROUP3_DUF', '004', 'Kode group 3 kredit DUF'),
 ('KR_KODE_GROUP6_DUF', '0.001', 'Kode group 6 kredit DUF'),
 ('KR_KODE_SUMBER_DANA_DUF', '000000', 'Sandi sumber dana SLIK kredit DUF'),
 ('KRE_KODE_PRODUK_RESTRUKTUR', '53', 'Kode produk restrukturisasi (aturan tanggal 25, type 700)');
