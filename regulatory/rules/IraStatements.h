#pragma once
// The statements of the customer risk (IRA) lists: the four session work
// tables, the positions of a date (savings, deposits and loans with a
// balance) and the three layouts filled from them page by page, each page a
// range of customer numbers in key order, so that no customer is listed
// twice or lost between pages. Plain text, no connection: the screen and
// the benchmark run them.

#include <QString>
#include <QStringList>

namespace ira {

enum class Layout { Version1, Individu, Badan };

// The names of the template choice, in the order the screen offers them.
QStringList LayoutNames();

// The four work tables of one screen (schema-qualified).
struct Tables {
    QString positions, version1, individu, badan;
    QString of(Layout layout) const;
};

// The CREATE TEMPORARY TABLE statements, positions first.
QStringList CreateStatements(const Tables& t);

// Fills the positions table with the accounts of the date @pv_per_tgl (set
// before) from the snapshots of schema `db`, of the customers `layout` can
// list.
QString FillPositions(const Tables& t, const QString& db, Layout layout);

// The last customer number of the page after `after` (quoted literal, ''
// for the first page): the page's upper bound, NULL past the last one.
QString PageEnd(const Tables& t, const QString& afterLiteral, int pageSize);

// Fills `layout` with the customers after `afterLiteral` up to and
// including `lastLiteral`.
QString FillPage(Layout layout, const Tables& t, const QString& db, const QString& afterLiteral, const QString& lastLiteral);

// The grid's title of a column of `layout`'s table: the column's name under
// the band of the columns it belongs with ("Rekening|no_rekening"), or the
// name alone for a column that stands by itself.
QString GridTitle(Layout layout, const QString& field);

// The risk class letter of the due-diligence rating.
QString RiskClassSql(const QString& rating);

}  // namespace ira
