/*
 * Builds SQL fragments for batch runs and does their bulk deletes and copies with plain reads
 * followed by writes of literal values. The caller's connection is used throughout, so the work
 * belongs to whatever transaction is open on it. A failed statement raises DbError, and chunks
 * already written are then undone only by the caller's rollback.
 */
#include "core/BatchPaging.h"

#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

// `key` must be the table's primary key, both for the forced index and for the join to give one
// row per key. The limit applies before the join. The inner ORDER BY picks the batch but does not
// order the joined rows, so a caller that needs the last key must order by it or take the largest.
QString KeysetBatchSource(zdb::SqlConnection& c, const QString& table, const QString& alias, const QString& key,
                          const QString& condition, const QString& after, int limit)
{
    // An empty `after` is quoted as '' (not NULL), which every key follows.
    return QStringLiteral("(SELECT %2.%3 FROM %1 %2 FORCE INDEX (PRIMARY) WHERE (%4) AND %2.%3 > %5 ORDER BY %2.%3 LIMIT %6) "
                          "k_batch JOIN %1 %2 ON %2.%3 = k_batch.%3")
        .arg(table, alias, key, condition, c.quote(after.isNull() ? QStringLiteral("") : after), QString::number(limit));
}

QString ServerStampLiteral(zdb::SqlConnection& c)
{
    zdb::SqlQuery q(&c, StatementPrefix() + QStringLiteral("SELECT CONCAT(%1.get_tgl(), ' ', %1.get_jam())").arg(DbAcc));
    q.openOrThrow();
    return c.quote(q.isEmpty() ? QString() : q.value(0, 0).toString());
}

QString NamedBranchOffices(zdb::SqlConnection& c, const QString& alias, const QString& branch)
{
    zdb::SqlQuery q(&c, StatementPrefix()
                            + QStringLiteral("SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang = %2 ORDER BY kode_kantor")
                                  .arg(DbName, c.quote(branch)));
    q.openOrThrow();
    QStringList offices;
    for (q.first(); !q.eof(); q.next())
        offices << c.quote(q.text(QStringLiteral("kode_kantor")));
    // An empty IN () is a syntax error; FALSE keeps the condition valid and matches no row.
    if (offices.isEmpty())
        return QStringLiteral("FALSE");
    return QStringLiteral("%1.kode_kantor IN (%2)").arg(alias, offices.join(QStringLiteral(", ")));
}

namespace {

void run(zdb::SqlConnection& c, const QString& sql)
{
    if (!c.run(StatementPrefix() + sql))
        throw zdb::DbError(zdb::errorMessage(c.lastError()), c.lastError().nativeErrorCode().toInt(), sql);
}

}  // namespace

// `idsSql` must name its column trans_id. With 2500 ids the loop sends two deletes of 1000 and the
// final flush sends the remaining 500; with none, nothing is sent.
void DeleteJournalsByKey(zdb::SqlConnection& c, const QString& idsSql)
{
    zdb::SqlQuery q(&c, StatementPrefix() + idsSql);
    q.openOrThrow();
    QStringList ids;
    auto flush = [&] {
        if (!ids.isEmpty())
            run(c, QStringLiteral("DELETE FROM %1.transaksi_master WHERE trans_id IN (%2)").arg(DbName, ids.join(u',')));
        ids.clear();
    };
    for (q.first(); !q.eof(); q.next()) {
        ids << QString::number(q.int64(QStringLiteral("trans_id")));
        if (ids.size() >= 1000)
            flush();
    }
    flush();
}

// The select must return as many fields as `columns` names, since values are matched by position
// alone.
void CopyWithoutLocks(zdb::SqlConnection& c, const QString& select, const QString& table, const QString& columns)
{
    zdb::SqlQuery q(&c, StatementPrefix() + select);
    q.openOrThrow();
    const int width = q.fieldCount();
    QStringList rows;
    auto flush = [&] {
        if (!rows.isEmpty())
            run(c, QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(table, columns, rows.join(u',')));
        rows.clear();
    };
    for (int r = 0; r < q.rowCount(); ++r) {
        QStringList values;
        for (int i = 0; i < width; ++i) {
            const QVariant v = q.value(r, i);
            // NULL is tested first, because its text form would be stored as an empty string.
            // Other values travel as quoted text, which the server converts to the column's type.
            values << (v.isNull() ? QStringLiteral("NULL") : c.quote(v.toString()));
        }
        rows << u'(' + values.join(u',') + u')';
        if (rows.size() >= 1000)
            flush();
    }
    // Writes the last, partly filled chunk, which the loop leaves behind.
    flush();
}
