-- Server-side pieces of the shared services that need every table in place.
-- Kept here rather than among the tables because the routines are applied
-- after all table files, whatever their names.

-- The balance side of an account ("D": debit minus credit, otherwise credit
-- minus debit), as every balance reader signs movements.
ALTER TABLE ${DbName}.perkiraan ADD COLUMN IF NOT EXISTS d_or_k CHAR(1) NOT NULL DEFAULT 'D';
