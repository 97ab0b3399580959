-- The demo bank's loan-application partner disburses on the bank's one loan
-- integration, so the disbursement screen opens on codes the demo knows.
UPDATE ${DbName}.parameter SET `value` = '01' WHERE id = 'KRE_INTEGRASI_KREDIT_NUKO' AND `value` = '07';
