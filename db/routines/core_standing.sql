-- The transaction rows that stand: one definition per kind of row that a
-- cancellation can undo, read by every report, monitor, KPI and routine that
-- sums, counts or dates payments. A cancellation leaves the row it cancels
-- where it was, marks it in audit_trans (its module's code, the row's id)
-- and books a mirror of it, dated the cancellation day, with the amounts
-- negated; the rows the transaction generated (its children, its savings
-- legs) get mirrors too. Neither the cancelled row nor anything the
-- cancellation wrote stands, so that whatever a reader makes of the rows
-- that stand is what it would make of them had the cancelled transaction
-- never happened, on any date and over any period: the mirror, dated
-- another day than the row it undoes, never counts as a payment of its own
-- day, nor the cancelled row as one of its day.
--
-- The money paths that read a balance or arrears at the business date (the
-- saves, the month-end runs, the books-agree check) read the rows as they
-- are: on and after the cancellation day a row and its mirror add up to
-- nothing, and the ledger, which booked both journals, agrees with them on
-- every date.
--
-- The views merge into the statement that reads them (each condition looks
-- one row up by a key), so a reader's conditions on the account and the
-- date still choose the rows by the table's indexes. They are made here,
-- after every area's schema file has added its columns: a view keeps the
-- columns its table had when it was made.

-- A loan transaction (kretrans) stands when it is not cancelled (its mark
-- "KRE") and no cancellation wrote it: a cancellation's mirror and the
-- children of a cancelled row name the cancelled row (modul_id_source
-- "KRE", trans_id_source), the mirror of a child names the parent's mirror.
CREATE OR REPLACE ALGORITHM=MERGE VIEW ${DbName}.kretrans_berlaku AS
SELECT t.*
  FROM ${DbName}.kretrans t
 WHERE NOT EXISTS (SELECT 1 FROM ${DbName}.audit_trans a
                    WHERE a.modul_id_source = 'KRE' AND a.trans_id = CAST(t.kretrans_id AS CHAR))
   AND NOT (IFNULL(t.modul_id_source, '') = 'KRE'
            AND (EXISTS (SELECT 1 FROM ${DbName}.audit_trans a
                          WHERE a.modul_id_source = 'KRE' AND a.trans_id = CAST(t.trans_id_source AS CHAR))
                 OR EXISTS (SELECT 1 FROM ${DbName}.kretrans m
                             WHERE m.kretrans_id = t.trans_id_source AND m.modul_id_source = 'KRE'
                               AND EXISTS (SELECT 1 FROM ${DbName}.audit_trans a
                                            WHERE a.modul_id_source = 'KRE' AND a.trans_id = CAST(m.trans_id_source AS CHAR)))));

-- A deposit transaction (deptrans) stands when it is not cancelled (its
-- mark "DEP") and is not one that a cancelled row generated or that a
-- cancellation wrote: both name the cancelled row (modul_id_source "DEP",
-- trans_id_source).
CREATE OR REPLACE ALGORITHM=MERGE VIEW ${DbName}.deptrans_berlaku AS
SELECT t.*
  FROM ${DbName}.deptrans t
 WHERE NOT EXISTS (SELECT 1 FROM ${DbName}.audit_trans a
                    WHERE a.modul_id_source = 'DEP' AND a.trans_id = CAST(t.deptrans_id AS CHAR))
   AND NOT (IFNULL(t.modul_id_source, '') = 'DEP'
            AND EXISTS (SELECT 1 FROM ${DbName}.audit_trans a
                         WHERE a.modul_id_source = 'DEP' AND a.trans_id = CAST(t.trans_id_source AS CHAR)));

-- A savings transaction (tabtrans) stands when it is not cancelled (its
-- mark "TAB"), is not the reversal or the counter row of a cancelled one
-- (modul_id_source "TAB", trans_id_source the cancelled row), and is not
-- the savings leg of a loan or deposit row that does not stand, nor that
-- leg's reversal (modul_id_source "KRE" or "DEP", trans_id_source the row
-- of the loan or deposit, or the loan row's mirror).
CREATE OR REPLACE ALGORITHM=MERGE VIEW ${DbName}.tabtrans_berlaku AS
SELECT t.*
  FROM ${DbName}.tabtrans t
 WHERE NOT EXISTS (SELECT 1 FROM ${DbName}.audit_trans a
                    WHERE a.modul_id_source = 'TAB' AND a.trans_id = CAST(t.tabtrans_id AS CHAR))
   AND NOT (IFNULL(t.modul_id_source, '') = 'TAB'
            AND EXISTS (SELECT 1 FROM ${DbName}.audit_trans a
                         WHERE a.modul_id_source = 'TAB' AND a.trans_id = CAST(t.trans_id_source AS CHAR)))
   AND NOT (IFNULL(t.modul_id_source, '') = 'KRE'
            AND EXISTS (SELECT 1 FROM ${DbName}.kretrans k WHERE k.kretrans_id = t.trans_id_source)
            AND NOT EXISTS (SELECT 1 FROM ${DbName}.kretrans_berlaku k WHERE k.kretrans_id = t.trans_id_source))
   AND NOT (IFNULL(t.modul_id_source, '') = 'DEP'
            AND EXISTS (SELECT 1 FROM ${DbName}.deptrans d WHERE d.deptrans_id = t.trans_id_source)
            AND NOT EXISTS (SELECT 1 FROM ${DbName}.deptrans_berlaku d WHERE d.deptrans_id = t.trans_id_source));
