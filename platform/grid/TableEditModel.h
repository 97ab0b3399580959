#pragma once
// A table edited in place: every column and row of one table held in
// memory, cells edited in a grid, one row at a time written back by its
// primary key. A table without a primary key has no way to name one row,
// so it opens read-only.
//
// One row is pending at a time: a new row appended at the end, or an
// existing row whose cells were changed. post() writes it (INSERT, or
// UPDATE of the changed columns WHERE the key has its stored values) and
// re-reads the table; a failed post keeps the row pending so it can be
// corrected or cancelled. cancel() throws the pending change away.
//
// Table and column names reach SQL only as quoted identifiers; values only
// through the connection's quoting.

#include "platform/db/SqlConnection.h"
#include "platform/grid/QueryModel.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>
#include <functional>

namespace zgrid {

class TableEditModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TableEditModel(zdb::SqlConnection* connection, QObject* parent = nullptr);

    // Runs one write statement; false with the server's reason. The default
    // runs it on the connection; a program puts its own save routine here.
    using Writer = std::function<bool(const QString& statement, QString* error)>;
    void setWriter(Writer writer) { writer_ = std::move(writer); }
    // Put in front of every statement sent (the program's comment line).
    void setStatementPrefix(const QString& prefix) { prefix_ = prefix; }
    // The list grids' look: every stripeRows-th row in the odd-row colours.
    void setLook(const GridLook& look) { look_ = look; }

    // Reads schema.table whole, columns in the table's order. False with
    // errorText() (the model is then empty).
    bool open(const QString& schema, const QString& table);
    // The rows' order on the next open or refresh: columns of the table,
    // each optionally followed by " DESC"; a name the table does not have
    // is left out. Empty: the server's order.
    void setOrder(const QStringList& columns) { order_ = columns; }
    // A condition typed by a user who may query the table (the support
    // editor): only the rows it keeps are read and edited. Empty: all rows.
    void setFilter(const QString& condition) { filter_ = condition; }
    void close();
    bool isOpen() const { return open_; }
    bool refresh();
    bool isReadOnly() const { return keyColumns_.isEmpty(); }
    QString errorText() const { return error_; }
    QStringList columnNames() const { return columns_; }
    QStringList keyColumnNames() const;

    // The pending row (-1 when none).
    int pendingRow() const { return pending_; }
    bool hasPendingRow() const { return pending_ >= 0; }
    // Appends an empty row at the end and makes it pending; -1 when the
    // table is read-only or another row is pending.
    int appendRow();
    // Makes `row` pending (an edit started on it); false when read-only or
    // another row is pending.
    bool startEdit(int row);
    // Writes the pending row; true when nothing was pending.
    bool post();
    void cancel();
    // Deletes `row` by its key and re-reads the table.
    bool deleteRow(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool read();
    bool write(const QString& statement);
    QString table() const;
    QString keyCondition(int row) const;

    zdb::SqlConnection* connection_;
    Writer writer_;
    QString prefix_;
    GridLook look_{0};  // no stripes until a look is given
    QString schema_, table_;
    QStringList order_;
    QString filter_;
    bool open_ = false;
    QString error_;
    QStringList columns_;
    QVector<int> keyColumns_;
    QVector<QVector<QVariant>> rows_;      // as stored
    QVector<QVariant> edited_;             // the pending row's cells
    QVector<bool> changed_;                // which cells of the pending row were set
    int pending_ = -1;
    bool pendingIsNew_ = false;
};

}  // namespace zgrid
