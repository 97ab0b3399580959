#pragma once
// The statements of a report's loan-by-loan run on its worker connection: a
// refusal raises zdb::DbError with the server's reason (naming the loan when
// one is given), so the run stops instead of leaving a loan out.

#include "loan/rules/PtabRecord.h"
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

// The get_ptab record of a loan of type 300 at the date (`dateLiteral`
// quoted); blank when the server gives none. A record whose period dates or
// figures (items 2 to 14 the reports read) cannot be read raises.
inline ::loan::rules::PtabRecord readPtab(zdb::SqlConnection& c, const QString& dbName, const QString& account,
                                          const QString& dateLiteral)
{
    const auto ptab = ::loan::rules::PtabRecord::parse(
        firstValue(c, QStringLiteral("SELECT %1.get_ptab(%2, %3)").arg(dbName, c.quote(account), dateLiteral), account));
    if (ptab.blank())
        return ptab;
    if (!ptab.date(2).isValid() || !ptab.date(4).isValid())
        throw zdb::DbError(forLoan(account, QStringLiteral("Tanggal PTAB tidak dapat dibaca...!")));
    for (int n : {3, 6, 7, 8, 9, 10, 12, 14})
        if (!ptab.amount(n))
            throw zdb::DbError(forLoan(account, QStringLiteral("Data PTAB ke-%1 \"%2\" tidak dapat dibaca...!").arg(n).arg(ptab.item(n))));
    return ptab;
}

}  // namespace zreport::staging
