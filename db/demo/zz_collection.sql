-- The arrears snapshot of November 2026, as the server's month-end run
-- would have made it, so that the bucket-zero monitor has a month to show.
CALL ${DbReport}.sp_bucket_nol_bulan(2026, 11);
