-- Payment channels: the partner bank's virtual-account statements turned
-- into savings deposits. One header per saved import (mva), one row per
-- posted statement credit (mvatrans); the savings, placement and journal
-- rows of module "MVA" name their mvatrans row in trans_id_source.

CREATE TABLE IF NOT EXISTS ${DbName}.mva (
  id BIGINT NOT NULL PRIMARY KEY,
  tgl_trans DATE NULL DEFAULT NULL,
  no_bukti VARCHAR(50) NOT NULL DEFAULT '',
  keterangan TEXT NULL,
  -- The credits committed by the import (negative for a cancellation).
  jumlah DECIMAL(20,2) NOT NULL DEFAULT 0,
  user_id VARCHAR(20) NOT NULL DEFAULT '',
  create_date DATETIME NULL DEFAULT NULL,
  KEY ix_tgl (tgl_trans)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ${DbName}.mvatrans (
  id BIGINT NOT NULL PRIMARY KEY,
  master_id BIGINT NULL DEFAULT NULL,
  acc_no VARCHAR(25) NOT NULL DEFAULT '',
  posting_date DATE NULL DEFAULT NULL,
  transfer_date DATE NULL DEFAULT NULL,
  acc_alias VARCHAR(250) NOT NULL DEFAULT '',
  description VARCHAR(250) NOT NULL DEFAULT '',
  reff_no VARCHAR(25) NOT NULL DEFAULT '',
  debit DECIMAL(18,2) NOT NULL DEFAULT 0,
  kredit DECIMAL(18,2) NOT NULL DEFAULT 0,
  balance DECIMAL(20,2) NOT NULL DEFAULT 0,
  no_rekening VARCHAR(25) NOT NULL DEFAULT '',
  no_rek_tabungan VARCHAR(25) NOT NULL DEFAULT '',
  last_created TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP,
  -- The partner bank's reference, NULL when the line carries none.
  reff_kunci VARCHAR(25) AS (NULLIF(TRIM(reff_no), '')) PERSISTENT,
  KEY ix_master (master_id),
  -- The duplicate question looks a credit up by account, date and amount.
  KEY ix_duplikat (no_rek_tabungan, posting_date, kredit),
  -- A statement line is credited once: the account it goes to, the partner
  -- bank's reference, its posting date and amount identify it, whatever
  -- two workstations do. A line without a reference has nothing that tells
  -- it from a second payment of the same amount on the same day: the user's
  -- answer to the duplicate question decides, and the count of equal
  -- credits re-checked under the account's lock keeps two workstations
  -- apart.
  UNIQUE KEY ux_baris (no_rek_tabungan, reff_kunci, posting_date, kredit)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
