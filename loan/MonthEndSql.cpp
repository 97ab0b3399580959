#include "loan/MonthEndSql.h"

#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WorkerRun.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

namespace loan::monthend {

namespace {

constexpr int kLoansPerBatch = 1000;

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
    // sp_KreSetSaldoAkhir's four sums for a batch of loans in one UPDATE:
    // a call per loan costs the server a statement and a plan per loan,
    // which at month end is most of the run. Each loan's rows are read by
    // its index, as the procedure reads them, and each loan is written by
    // its key after its sums, so the locks taken are the loan's own (a
    // join that started from the loans' table would lock every loan it
    // scanned, of every branch); a loan without rows gets zeros, as from
    // the procedure.
    const QString head = QStringLiteral(
        "UPDATE (SELECT a.no_rekening, "
        "COALESCE(SUM(CASE WHEN t.my_kode_trans LIKE '1%' THEN t.pokok WHEN t.my_kode_trans LIKE '3%' THEN -t.pokok ELSE 0 END), 0) "
        "AS pokok, COALESCE(SUM(CASE FLOOR(t.my_kode_trans / 100) WHEN 8 THEN t.pokok WHEN 9 THEN -t.pokok ELSE 0 END), 0) AS debius, "
        "COALESCE(SUM(IF(FLOOR(t.my_kode_trans / 100) = 7, t.pokok * CASE WHEN t.kode_trans = '385' THEN 1 WHEN t.kode_trans IN "
        "('700', '710', '711') THEN -1 ELSE 0 END, 0)), 0) AS ayda_pokok, "
        "COALESCE(SUM(IF(FLOOR(t.my_kode_trans / 100) = 7, t.bunga * CASE WHEN t.kode_trans = '385' THEN 1 WHEN t.kode_trans IN "
        "('700', '710', '711') THEN -1 ELSE 0 END, 0)), 0) AS ayda_bunga "
        "FROM %1.kredit a FORCE INDEX (PRIMARY) LEFT JOIN %1.kretrans t FORCE INDEX (ix_rekening_tgl) ON t.no_rekening = a.no_rekening AND "
        "t.tgl_trans <= '9999-12-31' WHERE a.no_rekening IN (")
                             .arg(DbName);
    const QString tail = QStringLiteral(
        ") GROUP BY a.no_rekening) s STRAIGHT_JOIN %1.kredit k FORCE INDEX (PRIMARY) ON k.no_rekening = s.no_rekening SET "
        "k.saldo_akhir = s.pokok, k.saldo_akhir_debius = s.debius, k.saldo_akhir_ayda_pokok = s.ayda_pokok, k.saldo_akhir_ayda_bunga = s.ayda_bunga")
                             .arg(DbName);
    QString accounts;
    int inBatch = 0;
    int done = 0;
    auto flush = [&] {
        if (inBatch == 0)
            return;
        Exec(c, head + accounts + tail);
        done += inBatch;
        inBatch = 0;
        accounts.clear();
        progress.advance(done);
    };
    for (int r = 0; r < total; ++r) {
        if (inBatch > 0)
            accounts += u',';
        accounts += c.quote(q.value(r, 0).toString());
        if (++inBatch >= kLoansPerBatch)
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
