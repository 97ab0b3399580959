-- The arrears snapshot of November 2026 and the NPL chart's figures of that
-- month, as the server's month-end run would have made them, so that the
-- bucket-zero monitor and the NPL chart have a month to show.
CALL ${DbReport}.sp_bucket_nol_bulan(2026, 11);
CALL ${DbName}.sp_status_npl_bulan(2026, 11);
