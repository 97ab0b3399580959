#pragma once
// A query in the manner the screens use: SQL text with &MACRO slots and
// :name parameters, opened into rows held in memory with a current row.
//
// Macros carry SQL fragments that the program builds (a WHERE clause, an
// ORDER BY from a fixed list, a LIMIT); values typed by a user never go into
// a macro raw: they go in as parameters or through SqlConnection::quote().

#include "platform/db/SqlConnection.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>

class Amount;

namespace zdb {

// Substitutes &NAME macros (outside string literals and comments); a macro
// without a value becomes empty text.
QString expandMacros(const QString& sql, const QHash<QString, QString>& macros);
// Replaces :name parameters (outside literals and comments) by the quoted
// values; `quote` quotes text. A parameter without a value is an error.
QString bindParameters(const QString& sql, const QHash<QString, QVariant>& values,
                       const std::function<QString(const QString&)>& quote, QString* missing = nullptr);
// A value as an SQL literal: text quoted, numbers plain, dates 'yyyy-MM-dd'.
QString sqlLiteral(const QVariant& value, const std::function<QString(const QString&)>& quote);

class SqlQuery : public QObject {
    Q_OBJECT
public:
    explicit SqlQuery(SqlConnection* connection = nullptr, QObject* parent = nullptr);
    SqlQuery(SqlConnection* connection, const QString& sql, QObject* parent = nullptr);

    void setConnection(SqlConnection* c) { close(); connection_ = c; }
    SqlConnection* connection() const { return connection_; }

    void setSql(const QString& sql);
    const QString& sql() const { return sql_; }
    // Changing a macro closes the query; the caller opens it again.
    void setMacro(const QString& name, const QString& value);
    QString macro(const QString& name) const { return macros_.value(name.toUpper()); }
    void clearMacros() { close(); macros_.clear(); }
    void bindValue(const QString& name, const QVariant& value);
    void clearBindings() { params_.clear(); }
    // The text as sent: macros expanded, parameters substituted.
    QString finalSql() const;

    // Opens a row-returning statement; false with errorText() on failure.
    bool open();
    // As open(), but a failure raises DbError.
    void openOrThrow();
    // Runs a statement without rows; false with errorText() on failure.
    bool exec();
    void close();
    // Holds rows read elsewhere (a report's rows handed on to be read back),
    // as if opened: the query is active on them, its statement is not run.
    void holdRows(const QStringList& fields, QVector<QVector<QVariant>> rows);
    bool isActive() const { return active_; }
    QString errorText() const { return errorMessage(error_); }
    QSqlError lastError() const { return error_; }
    int numRowsAffected() const { return rowsAffected_; }

    // Rows and fields.
    int rowCount() const { return int(rows_.size()); }
    int fieldCount() const { return int(fields_.size()); }
    QString fieldName(int i) const { return fields_.value(i); }
    int fieldIndex(const QString& name) const;  // -1 when absent
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    QVariant value(int row, int column) const;

    // Current row, as a dataset cursor.
    bool isEmpty() const { return rows_.isEmpty(); }
    bool eof() const { return rows_.isEmpty() || row_ >= rows_.size(); }
    void first() { row_ = 0; }
    void next() { if (row_ < rows_.size()) ++row_; }
    int recNo() const { return row_; }
    void setRecNo(int row) { row_ = row; }
    // Field of the current row; a name the query does not return raises DbError.
    QVariant value(const QString& field) const;
    QString text(const QString& field) const;
    int integer(const QString& field) const;
    qint64 int64(const QString& field) const;
    double number(const QString& field) const;
    // A DECIMAL read exactly; NULL and empty read zero. A figure beyond what
    // the money type holds raises zdb::DbError naming the field, the figure
    // and the limit (it never reads as zero).
    Amount amount(const QString& field) const;
    QDate date(const QString& field) const;
    QDateTime dateTime(const QString& field) const;
    bool isNull(const QString& field) const;

    // Sorts the rows held in memory by one column (grids' title click).
    void sortRows(int column, bool ascending);

signals:
    void opened();
    void closed();

private:
    bool run(bool wantRows);

    SqlConnection* connection_ = nullptr;
    QString sql_;
    QHash<QString, QString> macros_;
    QHash<QString, QVariant> params_;
    QStringList fields_;
    QVector<QVector<QVariant>> rows_;
    int row_ = 0;
    bool active_ = false;
    int rowsAffected_ = 0;
    QSqlError error_;
};

}  // namespace zdb
