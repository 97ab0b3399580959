-- The daily profit and loss's listing: the income and expense accounts of
-- the chart beside the print's work table (alias tmp); the summary rows of
-- the work table are not in the chart and so not listed here.
SELECT perkiraan.kode_perk, perkiraan.kode_alternatif,
       CONCAT(REPEAT(' ', perkiraan.level_perk), perkiraan.nama_perk) AS nama_perk,
       tmp.saldo_akhir1 AS saldo_awal, perkiraan.d_or_k AS D_OR_K,
       tmp.saldo_akhir2 AS mut_debet, tmp.saldo_akhir3 AS mut_kredit,
       IF(perkiraan.d_or_k = 'D', tmp.saldo_akhir2 - tmp.saldo_akhir3, tmp.saldo_akhir3 - tmp.saldo_akhir2) AS mutasi_bulan_ini,
       tmp.saldo_akhir4 AS saldo_akhir,
       CAST(&TGL1 AS DATE) AS tanggal_temp1, CAST(&TGL2 AS DATE) AS tanggal_temp2,
       perkiraan.kode_induk, perkiraan.level_perk, perkiraan.type_perk, perkiraan.g_or_d,
       IF(perkiraan.type_perk = 'HARTA', 'AKTIVA', 'PASIVA') AS group_neraca
  FROM &DB.perkiraan perkiraan, &TEMP_TABLE tmp
&WHERE &ORDER
