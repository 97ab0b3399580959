#pragma once
// Shared by the loan engines' database layer: table names, value literals,
// the transaction guard and row reading. Values reach SQL only as numbers and
// dates formatted here or through the connection's quoting; identifiers only
// from the session's schema names or a validated work-table name.

#include "platform/money/Amount.h"
#include "loan/rules/EirAmortisation.h"
#include "platform/db/SqlConnection.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace zdb {
class SqlQuery;
}

namespace loan::store {

// "<DbName>.<table>".
QString MainTable(const QString& table);
// A caller's work table "schema.table" as a quoted identifier, or nullopt
// when it is not two plain names joined by one point.
std::optional<QString> WorkTable(const QString& qualified);

QString Num(Amount a);       // "1234.56": the two decimals the tables store
QString Date(const QDate& d);  // 'yyyy-mm-dd' or NULL
// The same appended to a statement of many rows, with no text allocated per
// value.
void AppendNum(QString& sql, Amount a);
void AppendDate(QString& sql, const QDate& d);
void AppendInt(QString& sql, int64_t value);

// Opens `sql` (after the session's statement prefix) on the main connection
// with its :key bound to `key`. Raises zdb::DbError.
void OpenKeyed(zdb::SqlQuery& q, const QString& sql, const QString& key);

// The writers run inside the caller's save transaction and never commit:
// refused (with the reason in `error`) when the connection has none open.
bool RequireTransaction(zdb::SqlConnection& c, QString& error);
// Runs SQL; on failure `error` names what was being done and the server's text.
bool Run(zdb::SqlConnection& c, const QString& sql, const QString& what, QString& error);

// Billed or planned instalments of a loan, ascending by number.
bool ReadInstalments(zdb::SqlConnection& c, const QString& sql, std::vector<rules::BilledInstalment>& rows,
                     QString& error);

// Rows of one multi-row INSERT: statements of about a quarter megabyte, well
// within the server's packet limit, and few round trips.
constexpr int kRowsPerInsert = 2000;

// Joins rows of VALUES (...) into INSERT statements of at most `perStatement` rows.
QStringList MultiRowInsert(const QString& head, const QStringList& valueRows, int perStatement = kRowsPerInsert);

}  // namespace loan::store
