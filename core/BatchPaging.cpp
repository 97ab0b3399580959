#include "core/BatchPaging.h"

#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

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
    if (offices.isEmpty())
        return QStringLiteral("FALSE");
    return QStringLiteral("%1.kode_kantor IN (%2)").arg(alias, offices.join(QStringLiteral(", ")));
}
