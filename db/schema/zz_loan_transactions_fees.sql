-- Fee payments after disbursement (provision, administration, transaction
-- cost, incentive): the history row of each payment. Its key is drawn in
-- the payment's own transaction (two tellers paying at once cannot draw the
-- same number); master_id is the payment's journal header (or, for a
-- savings payment still to verify, its savings row), jam the server's time
-- of the save.
ALTER TABLE ${DbName}.provisi_history CHANGE COLUMN IF EXISTS id trans_id BIGINT NOT NULL AUTO_INCREMENT;
ALTER TABLE ${DbName}.provisi_history CHANGE COLUMN IF EXISTS adm adm_lainnya DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.provisi_history CHANGE COLUMN IF EXISTS biaya biaya_transaksi DECIMAL(20,2) NOT NULL DEFAULT 0;
ALTER TABLE ${DbName}.provisi_history CHANGE COLUMN IF EXISTS userid user_id VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ${DbName}.provisi_history ADD COLUMN IF NOT EXISTS master_id BIGINT NULL DEFAULT NULL;
ALTER TABLE ${DbName}.provisi_history ADD COLUMN IF NOT EXISTS jam TIME NULL DEFAULT NULL;

-- One cancellation per fee-ledger row (notary "NTS", insurance "ASS",
-- handling cost "BPG"): two officers cancelling the same row at the same
-- moment cannot both write its mirror.
ALTER TABLE ${DbName}.audit_trans
  ADD COLUMN IF NOT EXISTS batal_biaya VARCHAR(64)
    AS (IF(modul_id_source IN ('NTS', 'ASS', 'BPG'), CONCAT(modul_id_source, '-', trans_id), NULL)) PERSISTENT;
CREATE UNIQUE INDEX IF NOT EXISTS ux_audit_batal_biaya ON ${DbName}.audit_trans (batal_biaya);

-- The deferral row of a fee payment is found by the payment's key.
ALTER TABLE ${DbName}.kre_accru_kyd ADD INDEX IF NOT EXISTS ix_accru_transfer (no_rekening, TRANSFER);

-- The fee-ledger browsers show when a row was last changed (the other two
-- ledgers have the column already).
ALTER TABLE ${DbName}.notaris_trans
  ADD COLUMN IF NOT EXISTS last_update TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP;
