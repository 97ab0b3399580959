-- The investment-credit programme books an agreement number once per
-- channel: the same number under another channel is another loan. The
-- applicant rows' key holds the channel (a missing one counted as empty,
-- so it still guards those rows) with the agreement number: two
-- workstations booking one applicant still store it once.
ALTER TABLE ${DbName}.data_yib ADD COLUMN IF NOT EXISTS channel_key VARCHAR(5) AS (IFNULL(channelid, '')) VIRTUAL;
ALTER TABLE ${DbName}.data_yib DROP INDEX IF EXISTS uk_data_yib_agreementno;
ALTER TABLE ${DbName}.data_yib ADD UNIQUE INDEX IF NOT EXISTS uk_data_yib_agreement_channel (agreementno, channel_key);
