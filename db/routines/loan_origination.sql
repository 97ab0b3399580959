-- Helpers the loan documents call inside their statements.

DELIMITER $$

-- The Indonesian name of a date's day of the week; empty for no date.
CREATE OR REPLACE FUNCTION ${DbName}.get_hari_indo(p_tgl DATE) RETURNS VARCHAR(10)
DETERMINISTIC NO SQL
RETURN IF(p_tgl IS NULL, '',
          ELT(DAYOFWEEK(p_tgl), 'Minggu', 'Senin', 'Selasa', 'Rabu', 'Kamis', 'Jum''at', 'Sabtu'))$$

-- The n-th part (from 1) of a text split at a delimiter, trimmed; empty when
-- the text has fewer parts.
CREATE OR REPLACE FUNCTION ${DbName}.GetArg(p_text VARCHAR(1000), p_n INT, p_delim VARCHAR(10)) RETURNS VARCHAR(1000)
DETERMINISTIC NO SQL
RETURN IF(p_text IS NULL OR p_n < 1 OR p_delim = ''
          OR (CHAR_LENGTH(p_text) - CHAR_LENGTH(REPLACE(p_text, p_delim, ''))) DIV CHAR_LENGTH(p_delim) < p_n - 1, '',
          TRIM(SUBSTRING_INDEX(SUBSTRING_INDEX(p_text, p_delim, p_n), p_delim, -1)))$$

DELIMITER ;
