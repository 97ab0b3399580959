/*
 * Turns typed search text, title clicks and row caps into SQL text, without state or database
 * access of its own. A search runs through likePattern and then the caller's quote function, so
 * LIKE escaping comes before string quoting. Sorting keeps an order text such as "kode DESC",
 * which nextOrder flips and orderByClause turns into a clause once the field name has passed
 * isColumnName.
 */
#include "platform/grid/GridSql.h"

#include <QRegularExpression>

namespace zgrid {

QString likePattern(const QString& text, LikeMatch match)
{
    QString body = text;
    // Doubled before the other two replacements, as doing it later would also double the
    // backslashes they add. With ContainsLiteral, 5%_ becomes %5\%\_%.
    body.replace(u'\\', QStringLiteral("\\\\"));
    if (match == LikeMatch::ContainsLiteral) {
        body.replace(u'%', QStringLiteral("\\%"));
        body.replace(u'_', QStringLiteral("\\_"));
    }
    return match == LikeMatch::Prefix ? body + u'%' : u'%' + body + u'%';
}

QString likeLiteral(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_')
            out += u'\\';
        out += c;
    }
    return out;
}

QString likeCondition(const QString& column, const QString& text, LikeMatch match, const QuoteFn& quote)
{
    return column + QStringLiteral(" LIKE ") + quote(likePattern(text, match));
}

bool isColumnName(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    return re.match(name).hasMatch();
}

QString orderField(const QString& order)
{
    return order.trimmed().section(u' ', 0, 0, QString::SectionSkipEmpty);
}

bool orderDescending(const QString& order)
{
    return order.contains(QStringLiteral(" DESC"), Qt::CaseInsensitive);
}

QString nextOrder(const QString& currentOrder, const QString& field)
{
    // The same field, not yet descending: reverse it. Compared as a whole
    // word, so that "kode" does not count as the order "kode_perk".
    if (orderField(currentOrder).compare(field, Qt::CaseInsensitive) == 0 && !orderDescending(currentOrder))
        return field + QStringLiteral(" DESC");
    return field;
}

QString orderByClause(const QString& order)
{
    const QString field = orderField(order);
    if (!isColumnName(field))
        return QString();
    return QStringLiteral("ORDER BY ") + field + (orderDescending(order) ? QStringLiteral(" DESC") : QString());
}

QString limitClause(int rows, int offset)
{
    // Negative arguments count as 0: limitClause(25, -3) gives LIMIT 0, 25.
    return QStringLiteral("LIMIT %1, %2").arg(qMax(0, offset)).arg(qMax(0, rows));
}

int rowLimit(const QString& setting, int fallback)
{
    bool ok = false;
    const int n = setting.trimmed().toInt(&ok);
    // "40" gives 40; "0", "-5", "25 rows" and a number too large for int give the fallback.
    return ok && n > 0 ? n : fallback;
}

}  // namespace zgrid
