-- The settings of the collateral and custody screens, each with the
-- default its reader uses.
INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('APP_TEMPLATE_AGUNAN_ID', '', 'Template Agunan ID (kosong: ###.[999999])'),
 ('MODUL_ASET_DOKUMEN', 'YA', 'YA: agunan dicatat lewat menu Aset Dokumen'),
 ('AKTIF_MENU_ASSET_DOKUMEN', 'TIDAK', 'YA: menu Aset Dokumen aktif'),
 ('MODUL_BELUTA', 'YA', 'YA: agunan baru dibuat di sistem BELUTA'),
 ('KRE_AGUNAN_ID_READ_ONLY', 'YA', 'YA: Agunan ID dari template tidak dapat diketik');
