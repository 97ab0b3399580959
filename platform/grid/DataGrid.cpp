#include "platform/grid/DataGrid.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace zgrid {

namespace {

bool isCtrlDelete(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Delete && (e->modifiers() & Qt::ControlModifier);
}

}  // namespace

DataGrid::DataGrid(QWidget* parent) : QTableView(parent), model_(new QueryModel(this))
{
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->viewport()->setCursor(Qt::PointingHandCursor);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) { clickTitle(column); });
    connect(model_, &QueryModel::cellRefused, this, &DataGrid::cellRefused);
    // The list is re-read by the screen once the editor has closed.
    connect(model_, &QueryModel::cellSaved, this, &DataGrid::cellSaved, Qt::QueuedConnection);
    connect(model_, &QAbstractItemModel::modelReset, this, &DataGrid::afterReset);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                if (!current.isValid())
                    return;
                if (auto* q = query())
                    q->setRecNo(current.row());
                emit currentRowChanged(current.row());
            });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit rowDoubleClicked(index.row()); });
    applyPalette();
}

void DataGrid::setQuery(zdb::SqlQuery* query) { model_->setQuery(query); }

void DataGrid::setColumns(const QVector<GridColumn>& columns)
{
    model_->setColumns(columns);
    for (int i = 0; i < columns.size(); ++i)
        setColumnHidden(i, !columns[i].visible);
}

void DataGrid::setColumnVisible(int column, bool visible) { setColumnHidden(column, !visible); }

void DataGrid::setLook(const GridLook& look)
{
    look_ = look;
    model_->setLook(look);
    applyPalette();
}

void DataGrid::applyPalette() { applySelectionColors(this, look_); }

void applySelectionColors(QWidget* view, const GridLook& look)
{
    // The selection keeps its colours when the grid loses the focus.
    QPalette p = view->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Highlight, look.selectedBackground);
        p.setColor(group, QPalette::HighlightedText, look.selectedFont);
    }
    view->setPalette(p);
}

void DataGrid::setMultiSelect(bool on)
{
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void DataGrid::setCellEditing(const QStringList& fields, QueryModel::CellSave save)
{
    model_->setCellEditing(fields, std::move(save));
}

void DataGrid::setCellMode(bool on, bool multiSelectRows)
{
    setSelectionBehavior(on ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    setSelectionMode(on || !multiSelectRows ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
    model_->setCellEditingOn(on);
    setEditTriggers(on ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                       : QAbstractItemView::NoEditTriggers);
}

bool DataGrid::toggleCellMode(bool multiSelectRows)
{
    setCellMode(!cellMode(), multiSelectRows);
    return cellMode();
}

void DataGrid::setSearchBox(QLineEdit* box, Typing typing, const QString& extraChars)
{
    if (searchBox_)
        searchBox_->removeEventFilter(this);
    searchBox_ = box;
    typing_ = typing;
    extraChars_ = extraChars;
    if (searchBox_)
        searchBox_->installEventFilter(this);
}

int DataGrid::currentRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : (model_->rowCount() > 0 ? 0 : -1);
}

void DataGrid::setCurrentRow(int row)
{
    if (row < 0 || row >= model_->rowCount())
        return;
    int column = 0;
    while (column < model_->columnCount() - 1 && isColumnHidden(column))
        ++column;
    const QModelIndex index = model_->index(row, column);
    const auto how = selectionMode() == QAbstractItemView::SingleSelection
        ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
        : QItemSelectionModel::NoUpdate;
    selectionModel()->setCurrentIndex(index, how);
    scrollTo(index);
    if (auto* q = query())
        q->setRecNo(row);
}

bool DataGrid::moveCurrent(int delta)
{
    const int rows = model_->rowCount();
    if (rows == 0)
        return false;
    const int from = currentRow();
    const int to = qBound(0, from + delta, rows - 1);
    setCurrentRow(to);
    return to != from;
}

QList<int> DataGrid::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

void DataGrid::selectCurrentRowIfNone()
{
    if (!selectionModel()->selectedRows().isEmpty() || model_->rowCount() == 0)
        return;
    const int row = currentRow();
    selectionModel()->select(model_->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void DataGrid::afterReset()
{
    auto* q = query();
    if (!q || model_->rowCount() == 0)
        return;
    setCurrentRow(qBound(0, q->recNo(), model_->rowCount() - 1));
}

void DataGrid::setSortColumn(int column)
{
    if (sortColumn_ >= 0)
        model_->setTitleBold(sortColumn_, false);
    sortColumn_ = column;
    if (column >= 0)
        model_->setTitleBold(column, true);
}

QString DataGrid::clickTitle(int column)
{
    const QString field = model_->fieldAt(column);
    if (!isColumnName(field))
        return order_;
    const QString previousOrder = order_;
    const int previousColumn = sortColumn_;
    setSortColumn(column);
    order_ = nextOrder(order_, field);
    zdb::SqlQuery* q = query();
    if (q && sortMode_ == SortMode::ServerOrder) {
        q->setMacro(QStringLiteral("ORDER"), orderByClause(order_));
        if (!q->open()) {
            const QString message = q->errorText();
            order_ = previousOrder;
            setSortColumn(previousColumn);
            q->setMacro(QStringLiteral("ORDER"), orderByClause(order_));
            q->open();
            emit queryFailed(message);
            return order_;
        }
    } else if (q && sortMode_ == SortMode::InMemory) {
        q->sortRows(q->fieldIndex(field), !orderDescending(order_));
        model_->reload();
    }
    emit titleClicked(column, order_);
    return order_;
}

void DataGrid::keyPressEvent(QKeyEvent* event)
{
    if (isCtrlDelete(event)) {
        event->accept();
        return;
    }
    // Typing on an editable cell edits it rather than searching.
    if (model_->isCellEditable(currentIndex().column()) && currentIndex().isValid()) {
        QTableView::keyPressEvent(event);
        return;
    }
    QLineEdit* box = searchBox_;
    const bool boxUsable = box && box->isEnabled() && box->isVisibleTo(window()) && !box->isReadOnly();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (boxUsable && plain) {
        const QString text = event->text();
        bool taken = false;
        if (typing_ == Typing::Append && event->key() == Qt::Key_Backspace) {
            box->setText(box->text().left(box->text().size() - 1));
            taken = true;
        } else if (text.size() == 1 && text[0].isPrint()) {
            const QChar c = text[0];
            if (typing_ == Typing::Replace) {
                box->setText(QString(c));
                taken = true;
            } else if (c.isLetterOrNumber() || c == u' ' || extraChars_.contains(c)) {
                box->setText(box->text() + c);
                taken = true;
            }
        }
        if (taken) {
            box->setFocus();
            box->end(false);
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

bool DataGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == searchBox_ && event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        if (isCtrlDelete(e))
            return true;
        if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
            moveCurrent(e->key() == Qt::Key_Up ? -1 : 1);
            emit movedFromSearchBox();
            return true;
        }
    }
    return QTableView::eventFilter(watched, event);
}

bool setMacroIfChanged(zdb::SqlQuery& query, const QString& name, const QString& value)
{
    if (query.macro(name) == value)
        return false;
    query.setMacro(name, value);
    return true;
}

}  // namespace zgrid
