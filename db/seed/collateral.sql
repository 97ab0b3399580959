-- The settings of the collateral screens' numbering, each with the default
-- its reader uses. (The module switches MODUL_ASET_DOKUMEN,
-- AKTIF_MENU_ASSET_DOKUMEN and MODUL_BELUTA are inserted by their readers
-- with their defaults when a bank has not set them.)
INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('APP_TEMPLATE_AGUNAN_ID', '', 'Template Agunan ID (kosong: ###.[999999])'),
 ('KRE_AGUNAN_ID_READ_ONLY', 'YA', 'YA: Agunan ID dari template tidak dapat diketik');
