#pragma once
// The statements of a report's loan-by-loan run on its worker connection: a
// refusal raises zdb::DbError with the server's reason (naming the loan when
// one is given), so the run stops instead of leaving a loan out.

#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

#include <QDate>

namespace zreport::staging {

inline QString forLoan(const QString& account, const QString& reason)
{
    return account.isEmpty() ? reason : QStringLiteral("No. Rekening %1 : %2").arg(account, reason);
}

inline void runOn(zdb::SqlConnection& c, const QString& sql, const QString& account = QString())
{
    if (!c.run(sql))
        throw zdb::DbError(forLoan(account, zdb::errorMessage(c.lastError())));
}

inline void openOn(zdb::SqlQuery& q, const QString& account = QString())
{
    if (!q.open())
        throw zdb::DbError(forLoan(account, q.errorText()), q.lastError().nativeErrorCode().toInt(), q.finalSql());
}

// The first column of the first row ('' without one).
inline QString firstValue(zdb::SqlConnection& c, const QString& sql, const QString& account = QString())
{
    zdb::SqlQuery q(&c, sql);
    openOn(q, account);
    if (q.isEmpty() || q.fieldCount() == 0)
        return QString();
    return q.value(0, 0).toString();
}

// A date as a quoted literal; an empty date is `empty` ('1899-12-30' or NULL).
inline QString dayLiteral(const QDate& d, const QString& empty = QStringLiteral("'1899-12-30'"))
{
    return d.isValid() ? QStringLiteral("'%1'").arg(d.toString(QStringLiteral("yyyy-MM-dd"))) : empty;
}

}  // namespace zreport::staging
