/*
 * Presents the rows a query holds as a Qt table, reading each cell from the query on demand
 * instead of copying rows. The query's opened and closed signals lead to reload, which resets the
 * model, rebuilds the columns unless the caller gave its own, and drops the ticks because they are
 * kept by row number. Painting goes through data, where a row's own colours win over the stripes
 * and displayText formats the value. An edit goes through setData to the caller's save function;
 * the model does not change the query itself.
 */
#include "platform/grid/QueryModel.h"

#include "platform/money/Amount.h"

#include <QFont>

namespace zgrid {

QColor GridLook::fromWindowsColor(const QString& decimal, const QColor& fallback)
{
    bool ok = false;
    const qlonglong v = decimal.trimmed().toLongLong(&ok);
    // 0x00BBGGRR; system colours (high byte set) and garbage fall back.
    if (!ok || v < 0 || v > 0xFFFFFF)
        return fallback;
    // Red is the lowest byte: 15780518 is 0xF0CAA6, which gives red 0xA6, green 0xCA and blue
    // 0xF0.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

QString GridLook::toWindowsColor(const QColor& color)
{
    // Reverses fromWindowsColor; the alpha channel is dropped, as the number has no place for it.
    return QString::number((qlonglong(color.blue()) << 16) | (qlonglong(color.green()) << 8) | qlonglong(color.red()));
}

QueryModel::QueryModel(QObject* parent) : QAbstractTableModel(parent) {}

void QueryModel::setQuery(zdb::SqlQuery* query)
{
    // Cuts both signal connections to the previous query, so that its later opening or closing
    // does not reset this model, and so that setting the same query twice does not connect it
    // twice.
    if (query_)
        disconnect(query_, nullptr, this, nullptr);
    beginResetModel();
    query_ = query;
    checked_.clear();
    if (query_) {
        connect(query_, &zdb::SqlQuery::opened, this, &QueryModel::reload);
        connect(query_, &zdb::SqlQuery::closed, this, &QueryModel::reload);
    }
    if (!ownColumns_)
        columns_.clear();
    endResetModel();
    // The query may already be open and will then send no signal, so its fields are read here.
    reload();
}

void QueryModel::reload()
{
    beginResetModel();
    checked_.clear();
    if (!ownColumns_) {
        columns_.clear();
        if (query_)
            for (int i = 0; i < query_->fieldCount(); ++i)
                columns_.push_back({query_->fieldName(i), query_->fieldName(i)});
    }
    endResetModel();
}

void QueryModel::setColumns(const QVector<GridColumn>& columns)
{
    beginResetModel();
    columns_ = columns;
    // An empty list hands the columns back to the query, and reload then derives them from its
    // fields.
    ownColumns_ = !columns.isEmpty();
    endResetModel();
    if (!ownColumns_)
        reload();
}

QString QueryModel::fieldAt(int column) const
{
    return column >= 0 && column < columns_.size() ? columns_[column].field : QString();
}

int QueryModel::columnOfField(const QString& field) const
{
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].field.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void QueryModel::setTitle(int column, const QString& title)
{
    if (column < 0 || column >= columns_.size())
        return;
    // With columns derived from the query, the new title lasts until the next reload, which builds
    // them again from the field names.
    columns_[column].title = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void QueryModel::setTitleBold(int column, bool bold)
{
    if (column < 0 || column >= columns_.size())
        return;
    // The mark belongs to the column number, not the field, so it stays at its position when the
    // columns are replaced.
    if (bold)
        boldTitles_.insert(column);
    else
        boldTitles_.remove(column);
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void QueryModel::setLook(const GridLook& look)
{
    look_ = look;
    // A change notice rather than a reset repaints the cells while ticks and selection stay.
    // Without rows there is no last cell to name, hence the test.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void QueryModel::setRowBold(std::function<bool(int row)> bold)
{
    rowBold_ = std::move(bold);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void QueryModel::setRowColors(std::function<std::optional<RowColors>(int row)> colors)
{
    rowColors_ = std::move(colors);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void QueryModel::setCheckable(bool on)
{
    beginResetModel();
    checkable_ = on;
    checked_.clear();
    endResetModel();
}

QVector<int> QueryModel::checkedRows() const
{
    // The set has no order of its own, so the rows are sorted into list order.
    QVector<int> rows(checked_.begin(), checked_.end());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void QueryModel::setRowChecked(int row, bool checked)
{
    if (row < 0 || row >= rowCount())
        return;
    if (checked)
        checked_.insert(row);
    else
        checked_.remove(row);
    emit dataChanged(index(row, 0), index(row, 0), {Qt::CheckStateRole});
}

int QueryModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent counts 0. query_ becomes null by itself when
    // the query is destroyed, and the model is then empty.
    return parent.isValid() || !query_ ? 0 : query_->rowCount();
}

int QueryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

int QueryModel::queryColumn(int column) const
{
    // Grid columns may be fewer than the query's fields or in another order, so the position is
    // looked up by field name. A negative result makes displayText return an empty text.
    return query_ ? query_->fieldIndex(fieldAt(column)) : -1;
}

QString QueryModel::displayText(int row, int column) const
{
    const int qc = queryColumn(column);
    if (qc < 0)
        return QString();
    const QVariant v = query_->value(row, qc);
    if (v.isNull())
        return QString();
    switch (columns_[column].format) {
    case CellFormat::Amount:
        return Amount::fromText(v.toString()).toDisplay(2);
    case CellFormat::DateTime:
        // Any other type leaves the switch for the checks below: a plain date in a DateTime column
        // still shows as dd/MM/yyyy, and text shows unchanged.
        if (v.metaType().id() == QMetaType::QDateTime)
            return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        break;
    case CellFormat::Auto:
        break;
    }
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    return v.toString();
}

QVariant QueryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !query_ || index.row() >= query_->rowCount() || index.column() >= columns_.size())
        return {};
    const bool striped = look_.striped(index.row());
    if (rowColors_ && (role == Qt::BackgroundRole || role == Qt::ForegroundRole)) {
        // Without colours for this row, the stripe colours in the switch below apply.
        if (const auto colors = rowColors_(index.row()))
            return role == Qt::BackgroundRole ? colors->background : colors->font;
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // The editor opens with the text as shown, which is also what setData compares the new
        // text with.
        return displayText(index.row(), index.column());
    case Qt::BackgroundRole:
        return striped ? QVariant(look_.oddBackground) : QVariant();
    case Qt::ForegroundRole:
        return striped ? QVariant(look_.oddFont) : QVariant();
    case Qt::TextAlignmentRole:
        if (columns_[index.column()].format == CellFormat::Amount)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::FontRole:
        if (rowBold_ && rowBold_(index.row())) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::CheckStateRole:
        if (checkable_ && index.column() == 0)
            return checked_.contains(index.row()) ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

void QueryModel::setCellEditing(const QStringList& fields, CellSave save)
{
    editableFields_ = fields;
    cellSave_ = std::move(save);
}

bool QueryModel::isCellEditable(int column) const
{
    // Both cell mode and a save function are needed; naming the fields alone does not open an
    // editor.
    if (!cellEditingOn_ || !cellSave_)
        return false;
    const QString field = fieldAt(column);
    return !field.isEmpty() && editableFields_.contains(field, Qt::CaseInsensitive);
}

bool QueryModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role == Qt::EditRole && index.isValid() && isCellEditable(index.column())) {
        const QString text = value.toString();
        // Leaving an editor without a change must not reach the save, so equal text ends here.
        if (text == data(index, Qt::EditRole).toString())
            return false;
        const QString field = fieldAt(index.column());
        // A returned text is a refusal, and an empty optional means the change was written. No
        // dataChanged follows, since the cell's value still comes from the query; cellSaved tells
        // the screen to read its list again.
        if (const auto refusal = cellSave_(index.row(), field, text)) {
            emit cellRefused(*refusal);
            return false;
        }
        emit cellSaved(index.row(), field);
        return true;
    }
    if (!checkable_ || role != Qt::CheckStateRole || index.column() != 0)
        return false;
    // Only the full tick counts; a partial state clears the row's tick.
    setRowChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags QueryModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (checkable_ && index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    if (index.isValid() && isCellEditable(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and columns out of range take Qt's default, which numbers the sections from 1.
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return columns_[section].title;
    if (role == Qt::FontRole && boldTitles_.contains(section)) {
        QFont f;
        f.setBold(true);
        return f;
    }
    return {};
}

}  // namespace zgrid
