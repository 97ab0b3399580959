#pragma once
// Identifiers from the server's sequence (get_next_id()) taken ahead of a
// save, so that a builder in memory can number its rows and journals and
// the save sends them in few round trips.

#include <QVector>

namespace zdb { class SqlConnection; }

// New identifiers from get_next_id(), taken in one round trip before the
// save's transaction (on the main connection, or on the one given). Raises
// zdb::DbError.
QVector<qint64> TakeIds(int count);
QVector<qint64> TakeIds(zdb::SqlConnection& connection, int count);

// Hands out identifiers taken beforehand, one per call, to a builder;
// raises zdb::DbError when they run out.
class IdSupply {
public:
    explicit IdSupply(QVector<qint64> ids);
    qint64 operator()();

private:
    QVector<qint64> ids_;
    int used_ = 0;
};

