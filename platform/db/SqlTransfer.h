#pragma once
// The data module's script, backup and bulk-load objects: a script run as
// one transaction, tables written out as SQL text that the script object
// can run again, and rows inserted into a table in batches. Values always
// travel as literals quoted by the connection; table and column names as
// quoted identifiers.

#include "platform/db/SqlScript.h"

#include <QStringList>
#include <QVariant>
#include <QVector>

namespace zdb {

// A script object: set its text, execute it (one transaction, one round
// trip; see runScript).
class SqlScriptObject {
public:
    explicit SqlScriptObject(SqlConnection* connection = nullptr) : connection_(connection) {}
    void setConnection(SqlConnection* c) { connection_ = c; }
    void setSql(const QString& sql) { sql_ = sql; }
    const QString& sql() const { return sql_; }
    ScriptResult execute();

private:
    SqlConnection* connection_ = nullptr;
    QString sql_;
};

// Writes tables ("schema.table" or a bare name in the connection's schema)
// to a file as DROP TABLE IF EXISTS, the server's CREATE TABLE and INSERT
// statements of `rowsPerInsert` rows each. The file is a script that
// SqlScriptObject runs back.
class SqlBackup {
public:
    explicit SqlBackup(SqlConnection* connection = nullptr) : connection_(connection) {}
    void setConnection(SqlConnection* c) { connection_ = c; }
    QStringList tables;
    int rowsPerInsert = 200;
    // False with a reason when a table cannot be read or the file written.
    bool backupToFile(const QString& path, QString* error = nullptr) const;

private:
    SqlConnection* connection_ = nullptr;
};

// Inserts rows into `table` (its `columns`, in order) in one transaction,
// `rowsPerInsert` rows per statement. A failure leaves nothing inserted.
class SqlLoader {
public:
    explicit SqlLoader(SqlConnection* connection = nullptr) : connection_(connection) {}
    void setConnection(SqlConnection* c) { connection_ = c; }
    QString table;
    QStringList columns;
    int rowsPerInsert = 200;
    bool load(const QVector<QVector<QVariant>>& rows, QString* error = nullptr) const;

private:
    SqlConnection* connection_ = nullptr;
};

// "schema.table" or "table" as quoted identifiers.
QString qualifiedTableName(const QString& name);

}  // namespace zdb
