#pragma once
// The SQL fragments that list grids build from user actions: LIKE conditions
// from a typed search text, ORDER BY from a title click, LIMIT from the
// row cap. Typed text reaches SQL only through the connection's quoting;
// column names only after a check that they are plain names taken from the
// grid's own field list.

#include <QString>
#include <functional>

namespace zgrid {

// The connection-safe quoting of the connection the statement runs on
// (zdb::SqlConnection::quote or QuotedStr): text -> "'escaped'".
using QuoteFn = std::function<QString(const QString&)>;

enum class LikeMatch {
    Prefix,           // "text%": numbers and codes from their start
    Contains,         // "%text%": names anywhere
    ContainsLiteral,  // "%text%" with a typed "%" or "_" standing for itself
};

// The LIKE pattern (not yet quoted) for a typed text. The backslash is the
// escape character of LIKE, so a typed backslash is doubled to stand for
// itself; "%" and "_" stay wildcards, as users type them on purpose, except
// in ContainsLiteral, which escapes them too.
QString likePattern(const QString& text, LikeMatch match);
// The text as a LIKE pattern that matches exactly that text: "\\", "%" and
// "_" escaped (the backslash is LIKE's escape character). For searches
// whose wildcards are the program's, never the user's.
QString likeLiteral(const QString& text);
// "<column> LIKE '<quoted pattern>'". `column` comes from program code.
QString likeCondition(const QString& column, const QString& text, LikeMatch match, const QuoteFn& quote);

// A plain column name, optionally qualified once ("kode", "nasabah.nama").
bool isColumnName(const QString& name);

// Order texts are "<field>" or "<field> DESC", as the pickers keep them.
QString orderField(const QString& order);
bool orderDescending(const QString& order);
// The title-click rule: the field ascending, or descending when the current
// order is that same field ascending. Clicking the same title again and
// again thus alternates ascending and descending.
QString nextOrder(const QString& currentOrder, const QString& field);
// "ORDER BY <field>[ DESC]"; empty for an empty order or one whose field is
// not a plain column name.
QString orderByClause(const QString& order);

// "LIMIT <offset>, <rows>".
QString limitClause(int rows, int offset = 0);
// A row cap read from a setting's text; `fallback` when it is not a
// positive whole number (the text never reaches SQL itself).
int rowLimit(const QString& setting, int fallback = 25);

}  // namespace zgrid
