/*
 * Edits one database table in a grid, with its rows held in memory and at most one row pending.
 * read loads the columns, the primary key and the rows; appendRow or a typed cell makes a row
 * pending, with its values in edited_ and the touched columns in changed_. post writes that row as
 * one INSERT or UPDATE and reads the table again, while cancel drops it. Row numbers hold only
 * until the next read, and a successful open must come before any change.
 */
#include "platform/grid/TableEditModel.h"

#include "platform/db/SqlQuery.h"
#include "platform/db/SqlText.h"

namespace zgrid {

TableEditModel::TableEditModel(zdb::SqlConnection* connection, QObject* parent)
    : QAbstractTableModel(parent), connection_(connection)
{
}

QString TableEditModel::table() const
{
    return zdb::sqltext::quoteIdentifier(schema_) + u'.' + zdb::sqltext::quoteIdentifier(table_);
}

QStringList TableEditModel::keyColumnNames() const
{
    QStringList names;
    for (int k : keyColumns_)
        names << columns_[k];
    return names;
}

bool TableEditModel::open(const QString& schema, const QString& table)
{
    beginResetModel();
    schema_ = schema;
    table_ = table;
    // Reads inside the reset because read empties and refills everything the views look at. On
    // failure the model stays closed and without rows.
    open_ = read();
    endResetModel();
    return open_;
}

void TableEditModel::close()
{
    beginResetModel();
    // The schema and table names are kept, so refresh can load the same table again.
    open_ = false;
    columns_.clear();
    keyColumns_.clear();
    rows_.clear();
    pending_ = -1;
    pendingIsNew_ = false;
    endResetModel();
}

bool TableEditModel::refresh()
{
    beginResetModel();
    open_ = read();
    endResetModel();
    return open_;
}

bool TableEditModel::read()
{
    // Everything goes first, including a pending row, so a refresh discards values typed but not
    // posted.
    columns_.clear();
    keyColumns_.clear();
    rows_.clear();
    pending_ = -1;
    pendingIsNew_ = false;
    zdb::SqlQuery shape(connection_, prefix_ + QStringLiteral("SHOW COLUMNS FROM ") + table());
    if (!shape.open()) {
        error_ = shape.errorText();
        return false;
    }
    // In the SHOW COLUMNS result, field 0 is the column's name and field 3 its key mark. Several
    // PRI columns form one compound key, kept as positions in columns_.
    for (int r = 0; r < shape.rowCount(); ++r) {
        columns_ << shape.value(r, 0).toString();
        if (shape.value(r, 3).toString() == QStringLiteral("PRI"))
            keyColumns_ << r;
    }
    QStringList quoted;
    for (const QString& c : columns_)
        quoted << zdb::sqltext::quoteIdentifier(c);
    QStringList order;
    // Each item is matched with the columns just read and the table's own spelling is used, so
    // unknown names drop out. With a column Kode, the item "kode desc" sorts by Kode descending.
    for (const QString& item : order_) {
        const QString name = item.section(u' ', 0, 0).trimmed();
        const bool descending = item.section(u' ', 1).trimmed().compare(QStringLiteral("DESC"), Qt::CaseInsensitive) == 0;
        for (const QString& c : columns_)
            if (c.compare(name, Qt::CaseInsensitive) == 0)
                order << zdb::sqltext::quoteIdentifier(c) + (descending ? QStringLiteral(" DESC") : QString());
    }
    // Columns are selected by name in the order of columns_, so a position means the same in
    // rows_, columns_ and keyColumns_. filter_ is SQL text and must be a complete condition; the
    // parentheses keep it one unit.
    zdb::SqlQuery all(connection_, prefix_ + QStringLiteral("SELECT ") + quoted.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                                       + table()
                                       + (filter_.trimmed().isEmpty() ? QString() : QStringLiteral(" WHERE (") + filter_ + u')')
                                       + (order.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order.join(u',')));
    if (!all.open()) {
        error_ = all.errorText();
        columns_.clear();
        keyColumns_.clear();
        return false;
    }
    for (int r = 0; r < all.rowCount(); ++r) {
        QVector<QVariant> row;
        for (int c = 0; c < all.fieldCount(); ++c)
            row << all.value(r, c);
        rows_ << row;
    }
    error_.clear();
    return true;
}

bool TableEditModel::write(const QString& statement)
{
    // A writer, when set, takes the place of the connection and fills error_ itself.
    if (writer_)
        return writer_(prefix_ + statement, &error_);
    if (connection_->run(prefix_ + statement))
        return true;
    error_ = zdb::errorMessage(connection_->lastError());
    return false;
}

QString TableEditModel::keyCondition(int row) const
{
    const auto quote = [this](const QString& v) { return connection_->quote(v); };
    QStringList terms;
    for (int k : keyColumns_) {
        // Takes the key from rows_, not edited_, so a row whose key was changed is still found:
        // changing 5 to 7 sets 7 where the key is 5. NULL needs IS NULL, since a comparison with =
        // never matches it.
        const QVariant v = rows_[row][k];
        terms << zdb::sqltext::quoteIdentifier(columns_[k])
                     + (v.isNull() ? QStringLiteral(" IS NULL") : QStringLiteral(" = ") + zdb::sqlLiteral(v, quote));
    }
    return terms.join(QStringLiteral(" AND "));
}

int TableEditModel::appendRow()
{
    if (!open_ || isReadOnly() || pending_ >= 0)
        return -1;
    const int row = int(rows_.size());
    beginInsertRows({}, row, row);
    rows_ << QVector<QVariant>(columns_.size());
    endInsertRows();
    // Typing goes to this copy, while rows_ keeps the row of nulls until post or cancel.
    edited_ = rows_[row];
    changed_ = QVector<bool>(columns_.size(), false);
    pending_ = row;
    pendingIsNew_ = true;
    return row;
}

bool TableEditModel::startEdit(int row)
{
    if (!open_ || isReadOnly() || row < 0 || row >= rows_.size())
        return false;
    // The row is already being edited; starting over would lose what was typed in its other cells.
    if (pending_ == row)
        return true;
    // Another row is pending and must be posted or cancelled first.
    if (pending_ >= 0)
        return false;
    edited_ = rows_[row];
    changed_ = QVector<bool>(columns_.size(), false);
    pending_ = row;
    pendingIsNew_ = false;
    return true;
}

bool TableEditModel::post()
{
    if (pending_ < 0)
        return true;
    const auto quote = [this](const QString& v) { return connection_->quote(v); };
    QStringList names, values;
    for (int c = 0; c < columns_.size(); ++c) {
        // Only touched columns are written, so an UPDATE leaves what others changed meanwhile in
        // the remaining columns.
        if (!changed_[c])
            continue;
        names << zdb::sqltext::quoteIdentifier(columns_[c]);
        values << zdb::sqlLiteral(edited_[c], quote);
    }
    QString statement;
    if (pendingIsNew_) {
        // Columns left untouched take the table's defaults.
        statement = names.isEmpty() ? QStringLiteral("INSERT INTO ") + table() + QStringLiteral(" () VALUES ()")
                                    : QStringLiteral("INSERT INTO ") + table() + QStringLiteral(" (") + names.join(QStringLiteral(", "))
                                          + QStringLiteral(") VALUES (") + values.join(QStringLiteral(", ")) + u')';
    } else {
        if (names.isEmpty()) {
            cancel();
            return true;
        }
        QStringList assignments;
        for (int i = 0; i < names.size(); ++i)
            assignments << names[i] + QStringLiteral(" = ") + values[i];
        statement = QStringLiteral("UPDATE ") + table() + QStringLiteral(" SET ") + assignments.join(QStringLiteral(", "))
            + QStringLiteral(" WHERE ") + keyCondition(pending_);
    }
    if (!write(statement))
        return false;  // the row stays pending with what was typed
    // Reading again brings in defaults and generated values and puts the row in its sorted place.
    // A false from here means that the reading failed after the row was written.
    return refresh();
}

void TableEditModel::cancel()
{
    if (pending_ < 0)
        return;
    const int row = pending_;
    const bool wasNew = pendingIsNew_;
    // The pending state ends before the views are told, so data no longer answers from edited_
    // when they ask again. An existing row needs just a repaint, because rows_ still holds its old
    // values.
    pending_ = -1;
    pendingIsNew_ = false;
    if (wasNew) {
        beginRemoveRows({}, row, row);
        rows_.removeAt(row);
        endRemoveRows();
    } else {
        emit dataChanged(index(row, 0), index(row, int(columns_.size()) - 1));
    }
}

bool TableEditModel::deleteRow(int row)
{
    if (!open_ || isReadOnly() || row < 0 || row >= rows_.size())
        return false;
    // A new row is not in the database yet, so dropping it from memory is enough.
    if (row == pending_ && pendingIsNew_) {
        cancel();
        return true;
    }
    if (!write(QStringLiteral("DELETE FROM ") + table() + QStringLiteral(" WHERE ") + keyCondition(row) + QStringLiteral(" LIMIT 1")))
        return false;
    // The new read also ends an edit pending in another row, without writing it.
    return refresh();
}

int TableEditModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int TableEditModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

QVariant TableEditModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    if (role == Qt::BackgroundRole || role == Qt::ForegroundRole) {
        if (!look_.striped(index.row()))
            return {};
        return role == Qt::BackgroundRole ? QVariant(look_.oddBackground) : QVariant(look_.oddFont);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // The pending row shows the typed values, the others what was last read.
    const QVariant v = index.row() == pending_ ? edited_[index.column()] : rows_[index.row()][index.column()];
    return v.isNull() ? QVariant() : QVariant(v.toString());
}

bool TableEditModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || isReadOnly())
        return false;
    // Typing into a cell starts the edit of its row.
    if (!startEdit(index.row()))
        return false;
    edited_[index.column()] = value.toString();
    // The mark is set even when the text equals the old value, so post writes this column anyway.
    changed_[index.column()] = true;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags TableEditModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // While one row is pending the others take no editor, in line with startEdit, which would
    // refuse them.
    if (index.isValid() && !isReadOnly() && (pending_ < 0 || pending_ == index.row()))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant TableEditModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns_.size())
        return columns_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace zgrid
