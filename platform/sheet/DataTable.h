#pragma once
// Rows of a report or an export held in memory, with what each column is.
//
// Reports and exports need the kind of a column (an amount is a number in a
// spreadsheet, an account code stays text even when it is all digits) and its
// declared size (export column widths). A query opened through zdb::SqlQuery
// keeps only names and values, and DECIMAL values arrive as text, so the kind
// of such a column can only be guessed from the values; fetch() asks the
// server's result metadata instead and is what exports use.

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

namespace zdb {
class SqlConnection;
class SqlQuery;
}

namespace zsheet {

enum class ColumnKind {
    Text,
    Integer,
    Decimal,   // DECIMAL, FLOAT, DOUBLE: a number with decimals
    Date,
    DateTime,
    Time,
    Memo,      // TEXT and BLOB columns
};

struct Column {
    QString name;
    QString caption;  // heading in exports and default report captions; the name when empty
    ColumnKind kind = ColumnKind::Text;
    // Declared size in characters for text columns, 0 for numbers, dates and
    // when unknown (the convention export column widths are worked out from).
    int size = 0;

    QString heading() const { return caption.isEmpty() ? name : caption; }
};

class DataTable {
public:
    QVector<Column> columns;
    QVector<QVector<QVariant>> rows;

    int columnCount() const { return int(columns.size()); }
    int rowCount() const { return int(rows.size()); }
    // Index of a column by name, without regard to case (as the server
    // treats column names); -1 when absent.
    int columnIndex(const QString& name) const;
    QVariant value(int row, int column) const;

    // Adds a column (kind and size as given) and returns its index.
    int addColumn(const QString& name, ColumnKind kind = ColumnKind::Text, int size = 0,
                  const QString& caption = QString());
    void addRow(QVector<QVariant> row);

    // The rows an opened query holds. Kinds come from the values: integers,
    // dates and date-times are recognised; DECIMAL values arrive as text and
    // their columns stay Text (reports parse them where a number is needed).
    static DataTable fromQuery(const zdb::SqlQuery& query);
    // Runs the SQL on the connection and keeps rows together with the
    // result's column metadata (kind and declared size). Raises zdb::DbError.
    static DataTable fetch(zdb::SqlConnection& connection, const QString& sql);

private:
    mutable QHash<QString, int> index_;  // lower-case name -> column, built on first look-up
    mutable int indexedColumns_ = -1;
};

}  // namespace zsheet
