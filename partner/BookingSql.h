#pragma once
// The statement pieces the partner bookings share: text quoted through the
// connection (empty, never NULL), dates and amounts as literals, bound
// single-value look-ups and LIKE patterns that take the user's % and _ as
// themselves.

#include "core/DateUtils.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"
#include "platform/money/Amount.h"

#include <QDate>
#include <QHash>
#include <QVariant>

namespace partner::booking {

inline QString T(const QString& s) { return MainConnection()->quote(s.isNull() ? QStringLiteral("") : s); }
inline QString D(const QDate& d) { return d.isValid() ? SqlDate(d) : QStringLiteral("NULL"); }
inline QString N(const Amount& a) { return a.toSql(2); }

// The first row of a bound query by lower-case column name; empty when
// there is none. Raises zdb::DbError.
inline QHash<QString, QVariant> firstRow(const QString& sql, const QHash<QString, QVariant>& values)
{
    zdb::SqlQuery q(MainConnection(), sql);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        q.bindValue(it.key(), it.value());
    q.openOrThrow();
    QHash<QString, QVariant> row;
    if (q.isEmpty())
        return row;
    for (int f = 0; f < q.fieldCount(); ++f)
        row.insert(q.fieldName(f).toLower(), q.value(0, f));
    return row;
}

// One value of a bound look-up; empty when there is no row.
inline QString lookup(const QString& sql, const QHash<QString, QVariant>& values)
{
    zdb::SqlQuery q(MainConnection(), sql);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        q.bindValue(it.key(), it.value());
    q.openOrThrow();
    return q.isEmpty() ? QString() : q.value(0, 0).toString();
}

inline QString likeEscaped(const QString& text)
{
    QString t = text;
    return t.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
}
// A LIKE pattern that finds `text` anywhere.
inline QString containing(const QString& text) { return u'%' + likeEscaped(text) + u'%'; }
// A LIKE pattern of the texts that start with `text`.
inline QString startingWith(const QString& text) { return likeEscaped(text) + u'%'; }

// A value read as a text: empty for NULL, whatever the column's type.
inline QString textOf(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

inline QString orZero(const QString& id) { return id.trimmed().isEmpty() ? QStringLiteral("0") : id.trimmed(); }

}  // namespace partner::booking
