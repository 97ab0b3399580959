/*
 * Runs one save's work between start and commit on the main connection, where a thrown
 * zdb::DbError becomes a refusal too; a transaction already open is rolled back first.
 */
#include "interbank/InterbankTransaction.h"

namespace interbank {

QString InOneTransaction(const std::function<QString(zdb::SqlConnection&)>& work)
{
    zdb::SqlConnection& c = *MainConnection();
    if (c.inTransaction())
        c.rollback();
    if (!c.startTransaction())
        return c.lastError().text();
    QString refusal;
    try {
        refusal = work(c);
    } catch (const zdb::DbError& e) {
        refusal = e.message();
    }
    if (!refusal.isEmpty()) {
        c.rollback();
        return refusal;
    }
    if (!c.commit()) {
        // Read before the rollback, so that the rollback cannot replace it.
        const QString why = c.lastError().text();
        c.rollback();
        return why.isEmpty() ? QStringLiteral("Commit gagal") : why;
    }
    return QString();
}

}  // namespace interbank
