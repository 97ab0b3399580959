#pragma once
// Helpers of the long runs that walk a branch's accounts batch by batch
// (month-ends, overbookings) in one transaction.

#include <QString>

namespace zdb { class SqlConnection; }

// The row source of one batch: the next `limit` rows of `table` (alias
// `alias`) after the key `after` that meet `condition` (written on
// `alias`), joined back to their table under the same alias. The keys are
// walked by the primary key from where the last batch ended, so a batch
// examines about its own rows: by another index (an office's) the server
// would read and sort every row of the branch again for every batch.
QString KeysetBatchSource(zdb::SqlConnection& c, const QString& table, const QString& alias, const QString& key,
                          const QString& condition, const QString& after, int limit);

// The branch's offices as a condition on `alias`.kode_kantor with the codes
// named (read now, quoted; "FALSE" for a branch without offices). Named,
// not a subquery: the server would join a subquery into each batch's keyset
// read and walk every account after the batch's start instead of stopping
// at its end, so a run would grow with the square of its accounts. Raises
// zdb::DbError.
QString NamedBranchOffices(zdb::SqlConnection& c, const QString& alias, const QString& branch);

// The server's business date and time ("yyyy-MM-dd HH:mm:ss") as one quoted
// literal, read once for a batch of journals rather than by two function
// calls in every row. Raises zdb::DbError.
QString ServerStampLiteral(zdb::SqlConnection& c);

// Deletes the journals whose trans_id `idsSql` reads (a plain read, no
// locks), by their key a thousand at a time: a delete that found them by
// date, office or source would lock a range of that key, and another
// branch's teller could not write his journal in it until the run commits.
// Raises zdb::DbError.
void DeleteJournalsByKey(zdb::SqlConnection& c, const QString& idsSql);

// Copies the rows that `select` reads (a plain read, no locks) into the
// existing temporary table `table` (its columns `columns`, in the select's
// order), a thousand rows a statement. A run's INSERT … SELECT or CREATE …
// SELECT would read with shared locks that stay until it commits (the
// server logs statements), holding every row and gap it passes, another
// branch's too. Raises zdb::DbError.
void CopyWithoutLocks(zdb::SqlConnection& c, const QString& select, const QString& table, const QString& columns);
