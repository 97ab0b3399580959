-- What the back-dated instalments and the due-date moves leave behind.
-- Created last so that the copy of the schedule rows has every column of
-- kretrans as the other schema files leave it.

ALTER TABLE ${DbName}.kredit ADD COLUMN IF NOT EXISTS flag_jadwal INT NULL;

-- One row per saved back-dated instalment: the payment and the business
-- date it was booked on (its tgl_trans is the earlier date).
CREATE TABLE IF NOT EXISTS ${DbName}.history_koreksi_transaksi_kredit (
  kretrans_id BIGINT NOT NULL PRIMARY KEY,
  no_rekening VARCHAR(25) NOT NULL,
  tgl_trans DATE NOT NULL,
  KEY ix_rekening (no_rekening)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The schedule rows (200) as they stood before a due-date move changed
-- them; a later move of the same instalments replaces them.
CREATE TABLE IF NOT EXISTS ${DbName}.kretrans_history LIKE ${DbName}.kretrans;

-- One row per due-date move: the billing day before and after, the fee and
-- running interest paid with it, and the maturity before the move.
CREATE TABLE IF NOT EXISTS ${DbName}.history_perubahan_jt_tempo (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  no_rekening VARCHAR(25) NOT NULL,
  tgl DATE NOT NULL,
  tgl_tagihan_lama INT NOT NULL DEFAULT 0,
  tgl_tagihan_baru INT NOT NULL DEFAULT 0,
  adm_lainnya DECIMAL(20,2) NOT NULL DEFAULT 0,
  bunga_berjalan DECIMAL(20,2) NOT NULL DEFAULT 0,
  tgl_jatuh_tempo_lama DATE NULL,
  KEY ix_rekening (no_rekening, tgl)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
