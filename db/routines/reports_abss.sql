-- The loan listing of the asset-buying programme: the loan listing's rows
-- of the loans selected, sent or bought (states 3, 2 and 1), the same set
-- as the listing computed loan by loan takes, so that both paths agree.
CREATE OR REPLACE VIEW ${DbName}.view_report_kre_nominatif_abss AS
SELECT v.*
  FROM ${DbName}.view_report_kre_nominatif v
  JOIN ${DbName}.kredit k ON k.no_rekening = v.no_rekening
 WHERE k.abss IN (1, 2, 3);
