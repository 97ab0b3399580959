#pragma once
// What the loan month-end runs share on the connection they are given (a
// worker thread's): statements that raise on failure, single counts, the
// condition of a branch's offices, the branch lock that makes two runs of
// one branch take turns, and the loans' balances recomputed a batch of loans
// at a time (one statement per batch, not a call per loan).

#include <QDate>
#include <QString>
#include <QStringList>

class WorkProgress;
namespace zdb { class SqlConnection; }

namespace loan::monthend {

// Runs `sql` (after the session's statement prefix); raises zdb::DbError
// with the server's message.
void Exec(zdb::SqlConnection& c, const QString& sql);
// The first column of the first row, as text ("" without rows).
QString Value(zdb::SqlConnection& c, const QString& sql);
int Count(zdb::SqlConnection& c, const QString& sql);

// "<column> IN (the offices of branch)": the offices of app_kode_kantor
// whose kode_cabang is `branch` ("*" is no branch and matches no office).
QString InBranch(zdb::SqlConnection& c, const QString& column, const QString& branch);

// Locks the branch's head-office row until the transaction ends: a second
// run or cancellation of the branch waits here, then sees the first one's
// rows when it evaluates its guards.
void LockBranch(zdb::SqlConnection& c, const QString& branch);

// Recomputes the stored balances (sp_KreSetSaldoAkhir) of the loans that
// `accountsSql` selects (one column, no_rekening), as sp_KreSetSaldoAkhir
// reckons them, a thousand loans a statement.
int RecalcLoans(zdb::SqlConnection& c, const QString& accountsSql, WorkProgress& progress, const QString& step);

// Starts the run's transaction; raises when it cannot.
void Begin(zdb::SqlConnection& c);
// Commits the run once (core's CommitScriptOnce: after a lost connection
// the save's token tells whether the commit landed); raises otherwise.
void Commit(zdb::SqlConnection& c, const QStringList& lastStatements = {});

}  // namespace loan::monthend
