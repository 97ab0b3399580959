#include "core/IdSupply.h"

#include "core/pickers/GridSettings.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

QVector<qint64> TakeIds(zdb::SqlConnection& connection, int count)
{
    QVector<qint64> ids;
    if (count <= 0)
        return ids;
    ids.reserve(count);
    // One round trip however many: the server's sequence table of `count`
    // rows, each drawing its number (a recursive row source would stop at
    // the server's recursion depth, 1000 rows by default). Drawn from the
    // sequence behind get_next_id() itself: the function call costs more
    // than the draw, which counts when a month-end takes a million.
    zdb::SqlQuery q(&connection, StatementPrefix()
                                     + QStringLiteral("SELECT NEXTVAL(%1.seq_next_id) AS id FROM %1.seq_1_to_%2")
                                           .arg(DbName, QString::number(count)));
    q.openOrThrow();
    for (int r = 0; r < q.rowCount(); ++r)
        ids << q.value(r, 0).toLongLong();
    if (ids.size() != count)
        throw zdb::DbError(QStringLiteral("get_next_id(): %1 of %2 identifiers").arg(ids.size()).arg(count));
    return ids;
}

QVector<qint64> TakeIds(int count) { return TakeIds(*MainConnection(), count); }

IdSupply::IdSupply(QVector<qint64> ids) : ids_(std::move(ids)) {}

qint64 IdSupply::operator()()
{
    if (used_ >= ids_.size())
        throw zdb::DbError(QStringLiteral("get_next_id(): too few identifiers"));
    return ids_[used_++];
}

