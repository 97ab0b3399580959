-- The provision figures of the daily loan snapshot (kre_nominatif): what
-- the impairment assessment writes beside each loan's outstanding at the
-- report date, outside the program, and what the PD/LGD provision listing
-- reads through view_kre_nominatif_new. A loan's arrears and instalment
-- figures, its counted collateral and its fee balances are those of the
-- date; the quality class (kolek_bi) and the days past due (ft_hari) are
-- already kept by the snapshot.
ALTER TABLE ${DbName}.kre_nominatif
  ADD COLUMN IF NOT EXISTS persen_ppapwd DECIMAL(18,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS jml_ppapdb DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS pd DECIMAL(18,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS lgd DECIMAL(18,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS ckpn DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS jenis_agunan VARCHAR(10) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS ikatan_agunan VARCHAR(1) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS persen_ikatan_agunan DECIMAL(10,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS jml_diperhitungkan DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS nilai_njop_agunan DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS nilai_apht_agunan DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS nilai_harga_pasar DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deskripsi_agunan VARCHAR(1000) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS saldo_provisi DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS saldo_adm DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS saldo_biaya DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS jumlah_angsuran_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS jumlah_angsuran_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS jumlah_angsuran DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS jumlah_tunggakan_pokok DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS jumlah_tunggakan_bunga DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS jumlah_tunggakan DECIMAL(20,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS last_payment DATE NULL,
  ADD COLUMN IF NOT EXISTS tgl_macet_terakhir VARCHAR(20) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS ft_hari_pokok DECIMAL(10,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS ft_hari_bunga DECIMAL(10,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS ft_jt DECIMAL(10,2) NOT NULL DEFAULT 0;
