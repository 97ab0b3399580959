-- The loan account master: every column of a loan row that the loan entry
-- writes or reads, the deposit liens, the work tables' models, the promise-
-- to-pay notes, the pari passu links, the dates of the `sistem` table and a
-- minimal loan-application schema whose state the verification keeps in
-- step. Loaded after the areas' own files: it only adds what is missing.

-- Free texts and the columns a new loan writes only empty are TEXT: with
-- every column a loan carries the row would otherwise exceed what InnoDB
-- keeps in one page.

-- The yearly rate is entered with seven decimals; four would round the
-- rate the schedule was built with.
ALTER TABLE ${DbName}.kredit MODIFY COLUMN suku_bunga DECIMAL(14,7) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS penjamin TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS pekerjaan_penjamin TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS jml_mark_up DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS periode_angsuran INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS tgl_pengikatan DATE NULL;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS kode_group5 VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS kode_group6 VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS kode_group7 VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS kode_ao_ro VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS kode_chanelling VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS kode_so VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS rekomendasi_ca CHAR(1) NOT NULL DEFAULT 'N';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS jml_rekomendasi DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS keterangan_ca TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS keterangan TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS migrasi_pokok_saldo_awal DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS migrasi_bunga_saldo_awal DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS migrasi_bunga_tunggakan_awal DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS migrasi_denda_tunggakan_awal DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS migrasi_admin_tunggakan_awal DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS bunga_saldo_akhir DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS userid VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS tgl_tagihan INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS kolektibilitas INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS nama_pasangan TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS alamat_pasangan TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS pekerjaan_pasangan TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS status_pasangan VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS jenis_agunan VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS kuantum_agunan DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS ikatan_agunan VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS nilai_taksasi_agunan DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS kode_asuransi VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS nilai_asuransi DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS tgl_mulai_asuransi DATE NULL;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS jkw_asuransi INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS tgl_jt_asuransi DATE NULL;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS kode_asuransi_jiwa VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS nilai_asuransi_jiwa DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS tgl_mulai_asuransi_jiwa DATE NULL;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS jkw_asuransi_jiwa INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS tgl_jt_asuransi_jiwa DATE NULL;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS berat_asuransi_jiwa DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS tinggi_asuransi_jiwa DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS agunan_id1 VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS agunan_id2 VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS agunan_id3 VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS agunan_id4 VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS agunan_id5 VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS saldo_akhir_temp1 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS saldo_akhir_temp2 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS saldo_akhir_temp3 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS saldo_akhir_temp4 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS saldo_akhir_temp5 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS saldo_akhir_temp6 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS saldo_akhir_temp7 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS saldo_akhir_temp8 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS saldo_akhir_temp9 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS saldo_akhir_temp10 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS saldo_akhir_temp11 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS saldo_akhir_temp12 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS saldo_akhir_temp13 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS saldo_akhir_temp14 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS jml_angsuran_temp1 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS jml_angsuran_temp2 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS jml_angsuran_temp3 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS jml_angsuran_temp4 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS type_kolek VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS ft_pokok_temp1 INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS ft_bunga_temp1 INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS kolektibilitas_temp TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS grace_period INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS kode_sumber_dana VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS photo_lokasi LONGBLOB NULL;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS photo_jaminan LONGBLOB NULL;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS rechedulling INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS persen_dijaminkan DECIMAL(10,4) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS simp_yg_dijaminkan DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS nisbah_peminjam DECIMAL(10,4) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS nisbah_lembaga DECIMAL(10,4) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS nisbah_proyeksi DECIMAL(10,4) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS kode_kantor_internal VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS nilai_njop_agunan DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS norek_deposito VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS dep_yg_dijaminkan DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS norek_deposito2 VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS dep_yg_dijaminkan2 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS rek_tab_premi TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS rek_tab_notariel TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS identitas_penjamin TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS npwp_penjamin TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS rek_tab_potongan1 TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS rek_tab_potongan2 TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS rek_tab_potongan3 TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS alamat_penjamin TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS norek_tabungan_dijamin TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS payment DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS norek_tabungan1_dijamin TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS norek_tabungan2_dijamin TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS norek_tabungan3_dijamin TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS simp1_yg_dijaminkan DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS simp2_yg_dijaminkan DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS simp3_yg_dijaminkan DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS tanggal_temp1 DATE NULL;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS tanggal_temp2 DATE NULL;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan_pokok DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan_bunga DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan_angs_ke INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS agunan_desc TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan_denda DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS saldo_awal_provisi DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS nomin_yad DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS bunga_yad DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS tunggakan_bunga DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS mig_tunggakan_bunga DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS saldo_awal_pyd DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS saldo_akhir_provisi DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS amortisasi_bln_ini DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS koreksi_saldo_akhir_provisi DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS tgl_debius DATE NULL;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS saldo_debius DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS saldo_penyesuaian DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS cad_kodpfo TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS cad TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS cad2 TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS no_rekening_baru TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS no_rekening_tab TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS kolek_reschedulling TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS ft_jt_temp INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS accru_yad_temp DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS nomin_yad_temp DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS bunga_yad_temp DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS saldo_jam_kredit DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan_bayar_pokok DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan_bayar_bunga DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan_tgl_tagihan DATE NULL;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS anggaran_pyad DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS pengembalian_pyad DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS migrasi_saldo_akhir_debius DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS saldo_akhir_denda DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS norek_potongan_pelunasan TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan_pelunasan_pokok DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan_pelunasan_bunga DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS plafond DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS tunggakan_pokok_angs_kolektif DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS tunggakan_bunga_angs_kolektif DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS baris_kartu INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS angs_pokok DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS angs_bunga DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS angs_adm DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS flag_sid TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS norek_potongan_pelunasan1 TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan_pelunasan_pokok1 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan_pelunasan_bunga1 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS tujuan_usaha TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS alamat_usaha TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS bunga_accrual_pyad DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS no_alternatif_sid TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS migrasi_saldo_awal_provisi DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS bayar_lebih_tabungan DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS bayar_lebih_tunai DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS migrasi_angsuran_ke INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS saldo_akhir_denda_ama DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan_saldo_tab DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan_minimal_tab DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan_saldo_kre DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS rek_tab_potongan4 TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS perc_denda DECIMAL(10,4) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS no_id_pasangan TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS nilai_asuransi1 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS ket_biaya TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS nama_pasangan_penjamin TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS alamat_pasangan_penjamin TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS pekerjaan_pasangan_penjamin TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS status_pasangan_penjamin VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS no_id_pasangan_penjamin TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS tgl_penilaian_agunan DATE NULL;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS no_sppk TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS harga_pasar DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS nilai_apht_agunan DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS status_kredit VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS no_rekening_old VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS tunggakan_no_rek_old DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS no_rekening_old_suku_bunga DECIMAL(14,7) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS no_rekening_old_tunggakan_bunga DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS no_rekening_old_tunggakan_denda DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS no_rekening_old_tunggakan_lainnya DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS no_rekening_old_ft_hari INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS no_rekening_old_kolek VARCHAR(2) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS jml_pendapatan_notaris DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS suku_bunga2_per_tahun DECIMAL(10,4) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS suku_bunga3_per_tahun DECIMAL(10,4) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS persen_pokok1 DECIMAL(10,4) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS persen_pokok2 DECIMAL(10,4) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS persen_pokok3 DECIMAL(10,4) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS jml_angsuran1 DECIMAL(10,4) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS jml_angsuran2 DECIMAL(10,4) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS no_addendum_old TEXT NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS tgl_addendum_old DATE NULL;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS suku_bunga_vs DECIMAL(14,7) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS flg_annuitas INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS jml_angsuran_per DECIMAL(10,4) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS jml_eir DECIMAL(14,7) NOT NULL DEFAULT 0;

-- The columns the loan pickers read; the view below and the pickers' view
-- (zz_pickers_loan.sql, loaded after this file) must see them.
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS no_alternatif VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS kode_group1 VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS kode_group2 VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS kode_group3 VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS kode_group4 VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS saldo_bunga_yad DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS saldo_akhir_debius DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS provisi DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS tabungan DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS materai DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS premi DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS notariel DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS adm_lainnya DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS adm_per_bln DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan1 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan2 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan3 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan4 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan5 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan6 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan7 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan8 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan9 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan10 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan11 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan12 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS biaya_transaksi DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS potongan_tabungan DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS norek_tawab VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS norek_tabungan VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS is_advance INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS debius INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS tgl_lunas DATE NULL;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS ayda INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS hapus_tagih INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS satuan_waktu_angsuran VARCHAR(10) NOT NULL DEFAULT '';

-- The loan browser lists one office's loans, newest first.
ALTER TABLE ${DbName}.kredit ADD INDEX IF NOT EXISTS ix_kantor_realisasi (kode_kantor, tgl_realisasi);
ALTER TABLE ${DbName}.kredit ADD INDEX IF NOT EXISTS ix_norek_deposito (norek_deposito);
ALTER TABLE ${DbName}.kredit ADD INDEX IF NOT EXISTS ix_norek_deposito2 (norek_deposito2);
ALTER TABLE ${DbName}.kredit ADD INDEX IF NOT EXISTS ix_no_rekening_old (no_rekening_old);

-- One loan row as the loan screens read it: the stored columns under the
-- names the screens know (the outstanding principal is kept in saldo_akhir
-- by sp_KreSetSaldoAkhir, the yearly rate in suku_bunga).
CREATE OR REPLACE VIEW ${DbName}.vzent_master_kredit AS
SELECT k.*, k.saldo_akhir AS pokok_saldo_akhir, k.suku_bunga AS suku_bunga_per_tahun
FROM ${DbName}.kredit k;

-- Billed instalments: who wrote them and whether they were verified; the
-- columns the later loan processes read start empty.
ALTER TABLE ${DbName}.kretrans ADD COLUMN IF NOT EXISTS kode_trans VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kretrans ADD COLUMN IF NOT EXISTS verifikasi INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kretrans ADD COLUMN IF NOT EXISTS userid VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kretrans ADD COLUMN IF NOT EXISTS debius INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kretrans ADD COLUMN IF NOT EXISTS accrual VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kretrans ADD COLUMN IF NOT EXISTS posted_to_gl INT NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kretrans ADD COLUMN IF NOT EXISTS bunga_tunggakan DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.kretrans ADD COLUMN IF NOT EXISTS created_at DATETIME NULL;

-- The stored effective-interest amortisation of a loan (the work table of
-- the entry form has the same columns).
CREATE TABLE IF NOT EXISTS ${DbName}.kre_jadwal_amortisasi_eir LIKE ${DbName}.kre_jadwal_ckpn_individual;

-- Deposit liens. A deposit may back several loans: saldo_jam_kredit is the
-- sum of what the loans pledge from it as their first deposit,
-- saldo_jam_kredit2 as their second; no_rek_jam_kredit names one of those
-- loans (the last one pledged) for the deposit screens.
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS saldo_jam_kredit DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS saldo_jam_kredit2 DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.deposito ADD COLUMN IF NOT EXISTS status_aktif INT NOT NULL DEFAULT 1;

-- Partner kind of a business partner (group 5).
ALTER TABLE ${DbName}.kre_kode_group5 ADD COLUMN IF NOT EXISTS jenis_mitra VARCHAR(10) NOT NULL DEFAULT '';

-- Pari passu: other loans that share this loan's collateral.
CREATE TABLE IF NOT EXISTS ${DbName}.kre_paripasu (
  no_rekening VARCHAR(25) NOT NULL,
  no_rek_paripasu VARCHAR(25) NOT NULL,
  tgl_pengikatan DATE NULL,
  PRIMARY KEY (no_rekening, no_rek_paripasu)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Promise-to-pay notes: one per loan and day (a second note of the same day
-- replaces the first).
CREATE TABLE IF NOT EXISTS ${DbName}.janji_bayar (
  tgl DATE NOT NULL,
  no_rekening VARCHAR(25) NOT NULL,
  keterangan VARCHAR(200) NOT NULL DEFAULT '',
  tgl_janji_bayar DATE NULL,
  PRIMARY KEY (no_rekening, tgl)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Named system dates: "TGL_NDK" (first disbursement date of the cost notes),
-- "TGL_SLIK" (the SLIK reference date).
CREATE TABLE IF NOT EXISTS ${DbName}.sistem (
  jenis VARCHAR(30) NOT NULL PRIMARY KEY,
  tanggal DATE NULL,
  keterangan VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Customer change requests (nasabah_update) are the customer area's tables
-- (customer_update.sql); the loan entry only asks whether one is open.

-- Deduction-group names of an integration code, one column per deduction.
CREATE OR REPLACE VIEW ${DbName}.vzent_ndk AS
SELECT i.kode_integrasi,
  (SELECT g.keterangan_group FROM ${DbName}.kre_ndk_group g WHERE g.kode_group_ndk = CONCAT(i.kode_integrasi, '01')) AS keterangan_group1,
  (SELECT g.keterangan_group FROM ${DbName}.kre_ndk_group g WHERE g.kode_group_ndk = CONCAT(i.kode_integrasi, '02')) AS keterangan_group2,
  (SELECT g.keterangan_group FROM ${DbName}.kre_ndk_group g WHERE g.kode_group_ndk = CONCAT(i.kode_integrasi, '03')) AS keterangan_group3,
  (SELECT g.keterangan_group FROM ${DbName}.kre_ndk_group g WHERE g.kode_group_ndk = CONCAT(i.kode_integrasi, '04')) AS keterangan_group4,
  (SELECT g.keterangan_group FROM ${DbName}.kre_ndk_group g WHERE g.kode_group_ndk = CONCAT(i.kode_integrasi, '05')) AS keterangan_group5,
  (SELECT g.keterangan_group FROM ${DbName}.kre_ndk_group g WHERE g.kode_group_ndk = CONCAT(i.kode_integrasi, '06')) AS keterangan_group6,
  (SELECT g.keterangan_group FROM ${DbName}.kre_ndk_group g WHERE g.kode_group_ndk = CONCAT(i.kode_integrasi, '07')) AS keterangan_group7,
  (SELECT g.keterangan_group FROM ${DbName}.kre_ndk_group g WHERE g.kode_group_ndk = CONCAT(i.kode_integrasi, '08')) AS keterangan_group8,
  (SELECT g.keterangan_group FROM ${DbName}.kre_ndk_group g WHERE g.kode_group_ndk = CONCAT(i.kode_integrasi, '09')) AS keterangan_group9,
  (SELECT g.keterangan_group FROM ${DbName}.kre_ndk_group g WHERE g.kode_group_ndk = CONCAT(i.kode_integrasi, '10')) AS keterangan_group10,
  (SELECT g.keterangan_group FROM ${DbName}.kre_ndk_group g WHERE g.kode_group_ndk = CONCAT(i.kode_integrasi, '11')) AS keterangan_group11,
  (SELECT g.keterangan_group FROM ${DbName}.kre_ndk_group g WHERE g.kode_group_ndk = CONCAT(i.kode_integrasi, '12')) AS keterangan_group12
FROM ${DbName}.kre_integrasi i;

-- The outside loan-application system: an application (nomor_so) and its
-- disbursement state, kept in step by the loan verification.
CREATE TABLE IF NOT EXISTS ${DbLoanApp}.lpdk (
  nomor_so VARCHAR(50) NOT NULL PRIMARY KEY,
  status_kredit VARCHAR(30) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbLoanApp}.trans_so (
  nomor_so VARCHAR(50) NOT NULL PRIMARY KEY,
  is_realisasi INT NOT NULL DEFAULT 0,
  tgl_realisasi DATE NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Collateral records (kre_agunan) are the collateral area's tables
-- (collateral.sql); the entry's collateral work table copies their structure.

-- The bank's owners (f0002) and officers (f0003) as the regulator's forms
-- list them: a customer among them is related to the bank.
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_f0002 (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  nik VARCHAR(30) NOT NULL DEFAULT '',
  nama VARCHAR(150) NOT NULL DEFAULT '',
  KEY ix_nik (nik)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS ${DbApolo}.apolo_f0003 (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  nik VARCHAR(30) NOT NULL DEFAULT '',
  nama_organ_pelaksana VARCHAR(150) NOT NULL DEFAULT '',
  KEY ix_nik (nik)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The custody documents (jaminan_dokument) that a loan's verification binds
-- to the loan are the collateral area's tables too.

-- A loan cancelled ("Batal") or refused ("Tolak") before its disbursement,
-- and why; the report of cancelled loans prints both.
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS status_rek VARCHAR(10) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS keterangan_rek VARCHAR(250) NOT NULL DEFAULT '';
