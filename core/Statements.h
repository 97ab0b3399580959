#pragma once
// The lowest layer of the shared routine library: single statements, single
// values, look-ups and the activity, error and print logs, all on the main
// connection of the data module. Write routines never show a database
// error: they return false and leave a wuxo_logbin row. Read routines raise
// zdb::DbError to the caller.

#include "platform/db/SqlConnection.h"

#include <QDate>
#include <QDateTime>
#include <QString>

class Amount;

// Quotes a value for SQL on the main connection (connection-safe escaping).
QString QuotedStr(const QString& value);
// The comment line "#" + LoginUser that opens every statement sent, so the
// server's logs name the user. Line breaks in the name are dropped: a name
// must never end the comment and start a statement.
QString StatementPrefix();

bool RunSQL(const QString& statement);
// The wuxo_logbin row of a statement the server refused (what RunSQL writes
// on a failure); raises zdb::DbError when even that row cannot be written.
void LogFailedStatement(const QString& statement, const QString& error);
bool RunSQLNoLog(const QString& statement);            // raises zdb::DbError
QString GetSQLValue(const QString& query);              // raises zdb::DbError
QString GetArchiveSQLValue(const QString& query);       // raises zdb::DbError
bool InsertRow(const QString& table, const QString& columns, const QString& values);
bool UpdateRows(const QString& table, const QString& assignments, const QString& where);
bool DeleteRowsConfirmed(const QString& table, const QString& where);

QString LookupText(const QString& table, const QString& keyColumn, const QString& keyValue, const QString& column);
double LookupFloat(const QString& table, const QString& keyColumn, const QString& keyValue, const QString& column);
int LookupInt(const QString& table, const QString& keyColumn, const QString& keyValue, const QString& column);
QDateTime LookupDate(const QString& table, const QString& keyColumn, const QString& keyValue, const QString& column);

bool WriteUserLog(const QString& menuKey, bool add, const QString& text);
// The insert of one user_log row, for a save that logs inside its own
// transaction (the row then stands or falls with the change it records).
QString UserLogStatement(const QString& menuKey, const QString& text);
bool WriteErrorLog(const QString& menuKey, const QString& text);
int NextPrintNumber(const QString& menuKey, const QString& keyNo, const QString& userId, const QString& office,
                    const QDate& periodStart, const QDate& periodEnd);
bool WritePrintLog(const QString& menuKey, const QString& title, const QString& keyNo, const QString& userId,
                   const QString& approverId, const QString& office, const QDate& periodStart, const QDate& periodEnd);
bool WriteLogBinFile(const QString& text);
QString LogBinFile();

// A per-user working table of the temporary schema: DbTemp, ".", the prefix,
// the login name (its letters, digits and "_" only, so the name is a plain
// identifier), the time "ddMMyyHHmmss" and this session's connection id, so
// that two workstations of one user never share a table.
QString PerUserTableName(const QString& prefix);
bool PrepareSharedTempTable(const QString& table, const QString& where, const QString& select, bool create);
bool PrepareJournalTemp(const QString& journalId, bool create);
QString PlainQuotes(const QString& text);
