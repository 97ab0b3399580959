-- The shop-owner programme (LANTO): its partner's schema as far as the bank
-- reads and writes it, and the main schema's view over it.
--
-- The partner's own system owns its schema; these are the tables the
-- booking, the disbursement and the agreement documents touch, with the
-- columns they touch. A prospect waits at status 4, is booked at 6 and
-- disbursed at 5. A profile that keeps every system in one schema (the
-- benchmarks do) has no partner tables: the main schema's kredit and
-- nasabah are not the partner's.

EXECUTE IMMEDIATE IF('${DbPartnerSe}' = '${DbName}', 'DO 0',
  'CREATE TABLE IF NOT EXISTS ${DbPartnerSe}.prospek (
     id BIGINT NOT NULL PRIMARY KEY,
     status INT NOT NULL DEFAULT 0,
     nasabah_id VARCHAR(30) NULL,
     no_rekening_tab VARCHAR(30) NULL,
     no_rekening_kre VARCHAR(30) NULL,
     tgl_realisasi DATE NULL,
     tgl_jatuh_tempo DATE NULL,
     pelunasan_debitur DECIMAL(20,2) NOT NULL DEFAULT 0,
     transfer_debitur DECIMAL(20,2) NOT NULL DEFAULT 0,
     KEY ix_prospek_status (status)
   ) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4');

-- The partner's loan; no_perjanjian is its key, NO_ALTERNATIF the core
-- loan number once booked.
EXECUTE IMMEDIATE IF('${DbPartnerSe}' = '${DbName}', 'DO 0',
  'CREATE TABLE IF NOT EXISTS ${DbPartnerSe}.kredit (
     id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
     prospek_id BIGINT NOT NULL,
     nasabah_id VARCHAR(30) NOT NULL,
     no_perjanjian VARCHAR(50) NOT NULL,
     NO_ALTERNATIF VARCHAR(30) NULL,
     tgl_realisasi DATE NULL,
     tgl_jatuh_tempo DATE NULL,
     jml_pinjaman DECIMAL(20,2) NOT NULL DEFAULT 0,
     jml_angsuran INT NOT NULL DEFAULT 0,
     suku_bunga_per_tahun DECIMAL(9,4) NOT NULL DEFAULT 0,
     provisi_lanto DECIMAL(20,2) NOT NULL DEFAULT 0,
     adm_lanto DECIMAL(20,2) NOT NULL DEFAULT 0,
     notaril_lanto DECIMAL(20,2) NOT NULL DEFAULT 0,
     pelunasan_lanto DECIMAL(20,2) NOT NULL DEFAULT 0,
     transfer_debitur DECIMAL(20,2) NOT NULL DEFAULT 0,
     nama_pemilik_bank VARCHAR(100) NULL,
     bank VARCHAR(100) NULL,
     no_rekening_bank VARCHAR(50) NULL,
     penjamin_nama VARCHAR(100) NULL,
     id_penjamin VARCHAR(30) NULL,
     created_at DATETIME NULL,
     UNIQUE KEY uk_kredit_perjanjian (no_perjanjian),
     KEY ix_kredit_prospek (prospek_id)
   ) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4');

-- The booked loans are found by their core loan number (the disbursement's
-- list joins them to the loans due): without an index that join compares
-- every listed loan with every partner loan.
EXECUTE IMMEDIATE IF('${DbPartnerSe}' = '${DbName}', 'DO 0',
  'CREATE INDEX IF NOT EXISTS ix_kredit_alternatif ON ${DbPartnerSe}.kredit (NO_ALTERNATIF)');

EXECUTE IMMEDIATE IF('${DbPartnerSe}' = '${DbName}', 'DO 0',
  'CREATE TABLE IF NOT EXISTS ${DbPartnerSe}.nasabah (
     nasabah_id VARCHAR(30) NOT NULL PRIMARY KEY,
     NO_ALTERNATIF VARCHAR(30) NULL,
     NO_ID VARCHAR(30) NULL,
     NAMA_NASABAH VARCHAR(100) NULL,
     JENIS_KELAMIN VARCHAR(1) NULL,
     TEMPATLAHIR VARCHAR(50) NULL,
     TGLLAHIR DATE NULL,
     JENIS_ID VARCHAR(2) NULL,
     KODE_AGAMA VARCHAR(20) NULL,
     STATUS_MARITAL VARCHAR(20) NULL,
     NAMA_IBU_KANDUNG VARCHAR(35) NULL,
     KODE_GROUP1 VARCHAR(20) NULL,
     KODE_GROUP2 VARCHAR(20) NULL,
     KODE_GROUP3 VARCHAR(20) NULL,
     KETERANGAN VARCHAR(100) NULL,
     tujuan_pembukaan_rekening_tab VARCHAR(50) NULL,
     penghasilan_utama DECIMAL(20,2) NOT NULL DEFAULT 0,
     kode_sumber_penghasilan VARCHAR(10) NULL,
     kode_pemasukan_per_bulan VARCHAR(10) NULL,
     kode_frek_pemasukan_per_bulan VARCHAR(10) NULL,
     kode_pengeluaran_per_bulan VARCHAR(10) NULL,
     kode_frek_pengeluaran_per_bulan VARCHAR(10) NULL,
     kode_sumber_dana_untuk_setoran VARCHAR(10) NULL,
     tujuan_penggunaan_dana VARCHAR(100) NULL,
     NPWP VARCHAR(30) NULL,
     STATUS_GELAR VARCHAR(10) NULL,
     NO_KK VARCHAR(30) NULL,
     NAMA_SUAMI_ATAU_ISTRI VARCHAR(100) NULL,
     TGL_LAHIR_SUAMI_ATAU_ISTRI DATE NULL,
     TGL_PERNIKAHAN_SUAMI_ATAU_ISTRI DATE NULL,
     no_identitas_suami_atau_istri VARCHAR(30) NULL,
     penjamin_pekerjaan VARCHAR(50) NULL,
     penjamin_alamat VARCHAR(200) NULL,
     ktp_alamat VARCHAR(200) NULL, ktp_rt VARCHAR(5) NULL, ktp_rw VARCHAR(5) NULL, ktp_desa VARCHAR(50) NULL,
     ktp_kecamatan VARCHAR(50) NULL, ktp_id_kabupaten VARCHAR(10) NULL, ktp_nama_kabupaten VARCHAR(50) NULL,
     ktp_id_provinsi VARCHAR(10) NULL, ktp_nama_provinsi VARCHAR(50) NULL, ktp_propinsi VARCHAR(50) NULL,
     ktp_telpon VARCHAR(30) NULL, ktp_hp VARCHAR(30) NULL, ktp_fax VARCHAR(30) NULL, ktp_kodepos VARCHAR(10) NULL,
     surat_alamat VARCHAR(200) NULL, surat_rt VARCHAR(5) NULL, surat_rw VARCHAR(5) NULL, surat_desa VARCHAR(50) NULL,
     surat_kecamatan VARCHAR(50) NULL, surat_id_kabupaten VARCHAR(10) NULL, surat_nama_kabupaten VARCHAR(50) NULL,
     surat_id_provinsi VARCHAR(10) NULL, surat_nama_provinsi VARCHAR(50) NULL, surat_propinsi VARCHAR(50) NULL,
     surat_telpon VARCHAR(30) NULL, surat_hp VARCHAR(30) NULL, surat_fax VARCHAR(30) NULL, surat_kodepos VARCHAR(10) NULL,
     kerja_alamat VARCHAR(200) NULL, kerja_rt VARCHAR(5) NULL, kerja_rw VARCHAR(5) NULL, kerja_desa VARCHAR(50) NULL,
     kerja_kecamatan VARCHAR(50) NULL, kerja_id_kabupaten VARCHAR(10) NULL, kerja_nama_kabupaten VARCHAR(50) NULL,
     kerja_id_provinsi VARCHAR(10) NULL, kerja_nama_provinsi VARCHAR(50) NULL, kerja_propinsi VARCHAR(50) NULL,
     kerja_telpon VARCHAR(30) NULL, kerja_hp VARCHAR(30) NULL, kerja_fax VARCHAR(30) NULL, kerja_kodepos VARCHAR(10) NULL,
     lain_alamat VARCHAR(200) NULL, lain_desa VARCHAR(50) NULL, lain_kecamatan VARCHAR(50) NULL,
     lain_kota_kab VARCHAR(50) NULL, lain_propinsi VARCHAR(50) NULL, lain_telpon VARCHAR(30) NULL,
     lain_hp VARCHAR(30) NULL, lain_kode_pos VARCHAR(10) NULL,
     KEY ix_nasabah_no_id (NO_ID)
   ) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4');

-- The partner's vehicle collateral; no_rekening holds the partner loan's
-- agreement number.
EXECUTE IMMEDIATE IF('${DbPartnerSe}' = '${DbName}', 'DO 0',
  'CREATE TABLE IF NOT EXISTS ${DbPartnerSe}.agunan (
     id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
     no_rekening VARCHAR(50) NOT NULL,
     NO_ALTERNATIF VARCHAR(30) NULL,
     nomor_bpkb VARCHAR(50) NULL,
     nama_bpkb VARCHAR(100) NULL,
     alamat_bpkb VARCHAR(200) NULL,
     kota_bpkb VARCHAR(50) NULL,
     kd_jenis VARCHAR(30) NULL,
     kd_merk VARCHAR(10) NULL,
     kd_type VARCHAR(15) NULL,
     no_rangka VARCHAR(30) NULL,
     no_mesin VARCHAR(30) NULL,
     warna VARCHAR(30) NULL,
     tahun VARCHAR(4) NULL,
     no_polisi VARCHAR(20) NULL,
     no_stnk VARCHAR(30) NULL,
     tgl_expired_stnk DATE NULL,
     nilai_taksasi_agunan DECIMAL(20,2) NOT NULL DEFAULT 0,
     KEY ix_agunan_perjanjian (no_rekening)
   ) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4');

-- The staged transfers of a disbursement whose transfer date is not its
-- disbursement date: the partner's system pays them on that date.
EXECUTE IMMEDIATE IF('${DbPartnerSe}' = '${DbName}', 'DO 0',
  'ALTER TABLE ${DbPartnerSe}.tabtrans
     ADD COLUMN IF NOT EXISTS no_rekening VARCHAR(50) NULL,
     ADD COLUMN IF NOT EXISTS user_id VARCHAR(20) NULL,
     ADD COLUMN IF NOT EXISTS MODUL_ID_SOURCE VARCHAR(5) NULL,
     ADD COLUMN IF NOT EXISTS TRANS_ID_SOURCE BIGINT NULL');

-- The debt settlement and transfer of each booked partner loan, by core
-- loan number.
EXECUTE IMMEDIATE IF('${DbPartnerSe}' = '${DbName}', 'DO 0',
  'CREATE OR REPLACE VIEW ${DbName}.view_report_lanto AS
   SELECT kr.no_perjanjian, kr.NO_ALTERNATIF AS no_rekening, kr.prospek_id, kr.pelunasan_lanto, kr.transfer_debitur,
          kr.nama_pemilik_bank, kr.bank, kr.no_rekening_bank
     FROM ${DbPartnerSe}.kredit kr
    WHERE IFNULL(kr.NO_ALTERNATIF, '''') <> ''''');

-- The loan row's regulator codes that the programme's bookings fill.
ALTER TABLE ${DbName}.kredit
  ADD COLUMN IF NOT EXISTS bi_gol_debitur VARCHAR(10) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS bi_sifat VARCHAR(5) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_sumber_pelunasan VARCHAR(5) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS kode_jenis_usaha VARCHAR(5) NOT NULL DEFAULT '';
