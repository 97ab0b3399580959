#pragma once
// Rows of a report or an export held in memory, with what each column is.
//
// Reports and exports need the kind of a column (an amount is a number in a
// spreadsheet, an account code stays text even when it is all digits) and its
// declared size (export column widths). A query opened through zdb::SqlQuery
// keeps only names and values, and DECIMAL values arrive as text, so the kind
// of such a column can only be guessed from the values; fetch() asks the
// server's result metadata instead and is what exports use.
//
// The cells are kept column by column in a compact form (a tag and eight
// bytes a cell, texts as UTF-8), in blocks of rows; value() gives each cell
// back as the QVariant it was stored as. A table keeps its first blocks in
// memory, up to the row memory budget, and writes the later ones to a
// temporary file as they fill, reading them back a few at a time: a listing
// of a million loans needs the memory of one of a hundred thousand. Copies
// share the cells (a copy is cheap, and a preview may keep its own copy of
// the rows it shows); adding rows to a shared table copies the block being
// filled first. Reading a table's cells from several threads at once is
// safe; its columns are looked up by name from one thread at a time (the
// names' index is built on the first look-up).

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>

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

// The bytes of cells each table keeps in memory before it writes its
// further rows to disk (24 MB unless set); returns the budget before.
qint64 setRowMemoryBudget(qint64 bytes);
// The rows of a block of the tables made from now on (2048 unless set; 0:
// the default); returns the size before. A small block shows the seams
// between blocks in a small table.
int setRowBlockSize(int rows);

class DataTable {
public:
    DataTable();

    QVector<Column> columns;

    int columnCount() const { return int(columns.size()); }
    int rowCount() const;
    // Index of a column by name, without regard to case (as the server
    // treats column names); -1 when absent.
    int columnIndex(const QString& name) const;
    QVariant value(int row, int column) const;
    // The cell as text (without building a QVariant for numbers and dates
    // more than once); null cells give a null QString.
    QString text(int row, int column) const;

    // Adds a column (kind and size as given) and returns its index. Columns
    // are added before the first row.
    int addColumn(const QString& name, ColumnKind kind = ColumnKind::Text, int size = 0,
                  const QString& caption = QString());
    // Adds a row; cells beyond the columns are dropped, missing ones are null.
    void addRow(const QVector<QVariant>& row);
    void reserveRows(int rows);

    // A new table of the named columns, in that order, with the rows that
    // `keep` accepts (all when it is empty); the names are looked up without
    // regard to case. nullopt-like: an empty `missing` tells which name the
    // table lacks (the result is then empty).
    DataTable project(const QStringList& names, QString* missing = nullptr,
                      const std::function<bool(int row)>& keep = {}) const;

    // The rows an opened query holds. Kinds come from the values: integers,
    // dates and date-times are recognised; DECIMAL values arrive as text and
    // their columns stay Text (reports parse them where a number is needed).
    static DataTable fromQuery(const zdb::SqlQuery& query);
    // Runs the SQL on the connection and keeps rows together with the
    // result's column metadata (kind and declared size). The rows of the last
    // row-returning statement of the text are kept (a text may set
    // variables first). `progress`, when given, is called with the count of
    // rows read so far every `progressStep` rows; returning false stops the
    // read (the result is then discarded and fetch raises zdb::DbError with
    // the code kCancelled). Raises zdb::DbError.
    static DataTable fetch(zdb::SqlConnection& connection, const QString& sql,
                           const std::function<bool(int rows)>& progress = {}, int progressStep = 1000);
    static constexpr int kCancelled = -1;

private:
    static DataTable fetchStreamed(zdb::SqlConnection& connection, const QString& sql,
                                   const std::function<bool(int rows)>& progress, int progressStep, bool* used);
    struct Cells;
    void detach();
    std::shared_ptr<Cells> cells_;
    mutable QHash<QString, int> index_;  // lower-case name -> column, built on first look-up
    mutable int indexedColumns_ = -1;
};

}  // namespace zsheet
