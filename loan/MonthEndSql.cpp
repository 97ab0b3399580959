#include "loan/MonthEndSql.h"

#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WorkerRun.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

namespace loan::monthend {

namespace {

constexpr int kCallsPerBatch = 2000;

}  // namespace

void Exec(zdb::SqlConnection& c, const QString& sql)
{
    if (!c.run(StatementPrefix() + sql))
        throw zdb::DbError(zdb::errorMessage(c.lastError()), c.lastError().nativeErrorCode().toInt(), sql);
}

QString Value(zdb::SqlConnection& c, const QString& sql)
{
    zdb::SqlQuery q(&c, StatementPrefix() + sql);
    q.openOrThrow();
    return q.isEmpty() ? QString() : q.value(0, 0).toString();
}

int Count(zdb::SqlConnection& c, const QString& sql) { return Value(c, sql).toInt(); }

QString InBranch(zdb::SqlConnection& c, const QString& column, const QString& branch)
{
    return QStringLiteral("%1 IN (SELECT kode_kantor FROM %2.app_kode_kantor WHERE kode_cabang = %3)")
        .arg(column, DbName, c.quote(branch));
}

void LockBranch(zdb::SqlConnection& c, const QString& branch)
{
    zdb::SqlQuery q(&c, StatementPrefix()
                            + QStringLiteral("SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_kantor = %2 FOR UPDATE")
                                  .arg(DbName, c.quote(branch)));
    q.openOrThrow();
}

int RecalcLoans(zdb::SqlConnection& c, const QString& accountsSql, WorkProgress& progress, const QString& step)
{
    zdb::SqlQuery q(&c, StatementPrefix() + accountsSql);
    q.openOrThrow();
    const int total = q.rowCount();
    progress.step(step, total);
    QStringList calls;
    int done = 0;
    auto flush = [&] {
        if (calls.isEmpty())
            return;
        Exec(c, calls.join(u'\n'));
        done += int(calls.size());
        calls.clear();
        progress.advance(done);
    };
    for (int r = 0; r < total; ++r) {
        calls << QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2);").arg(DbName, c.quote(q.value(r, 0).toString()));
        if (calls.size() >= kCallsPerBatch)
            flush();
    }
    flush();
    return total;
}

void Begin(zdb::SqlConnection& c)
{
    if (!c.startTransaction())
        throw zdb::DbError(zdb::errorMessage(c.lastError()));
}

void Commit(zdb::SqlConnection& c, const QStringList& lastStatements)
{
    QString error;
    if (!CommitScriptOnce(c, lastStatements, error))
        throw zdb::DbError(error);
}

}  // namespace loan::monthend
