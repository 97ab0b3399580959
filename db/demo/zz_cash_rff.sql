-- The demo bank's offices keep their current account at the partner bank
-- on one GL account of the other assets (not among the placements, whose
-- listing the end of day compares with the ledger): a branch's funding
-- request is paid out of the head office's and funds the branch's.
INSERT IGNORE INTO ${DbName}.perkiraan (kode_perk, nama_perk, kode_alternatif, kode_konsolidasi, kode_induk, level_perk, g_or_d, d_or_k, type_perk) VALUES
 ('1130109', 'GIRO KANTOR PADA BANK MITRA', '1130109', '1130109', '113', 2, 'D', 'D', 'HARTA');
UPDATE ${DbName}.app_kode_kantor SET kode_perk_giro = '1130109' WHERE kode_perk_giro = '';
-- The cash and bank position a funding request shows: every branch's cash
-- and its current account at the partner bank.
INSERT INTO ${DbName}.rff_kas_bank (kode_kantor, kode_perk, deskripsi)
SELECT '*', p.kode_perk, p.deskripsi FROM (
  SELECT '1010101' AS kode_perk, 'KAS' AS deskripsi UNION ALL
  SELECT '1130109', 'GIRO KANTOR PADA BANK MITRA') p
WHERE NOT EXISTS (SELECT 1 FROM ${DbName}.rff_kas_bank b WHERE b.kode_kantor = '*' AND b.kode_perk = p.kode_perk);
-- The banks a funding request's line may transfer to: the regulator's
-- codes of the demo (a typed code is checked there), under a heading row
-- that cannot be chosen.
INSERT INTO ${DbName}.rff_kode_bank (sandi, nama_singkat, selectable)
SELECT b.sandi, b.nama_singkat, b.selectable FROM (
  SELECT '' AS sandi, 'BANK UMUM DAN BPR' AS nama_singkat, 0 AS selectable UNION ALL
  SELECT '002', 'BANK BRI', 1 UNION ALL
  SELECT '008', 'BANK MANDIRI', 1 UNION ALL
  SELECT '600001', 'BPR LAIN', 1) b
WHERE NOT EXISTS (SELECT 1 FROM ${DbName}.rff_kode_bank k WHERE k.sandi = b.sandi AND k.nama_singkat = b.nama_singkat);
