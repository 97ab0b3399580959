#include "platform/grid/DataGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace zgrid {

namespace {

bool isCtrlDelete(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Delete && (e->modifiers() & Qt::ControlModifier);
}

// The title row. With multi-titles on, a title "A|B|C" is drawn in three
// levels: the band "A" over every adjacent column whose title starts with
// "A|", under it "B" over those starting "A|B|", and "C" over the column
// alone down to the header's foot; a shorter title's last level reaches
// the foot. Each section paints its share of a band (clipped to itself), so
// a band reads as one across its columns wherever the view is scrolled.
class TitleHeader : public QHeaderView {
public:
    explicit TitleHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

    bool multi = false;
    // Width at the left that a frozen view covers: a band partly under it
    // centres its text on what stays in sight.
    int coveredLeft = 0;

    QStringList levels(int logical) const
    {
        return model() ? model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString().split(u'|') : QStringList();
    }
    int levelCount() const
    {
        int n = 1;
        for (int i = 0; multi && model() && i < count(); ++i)
            n = std::max<int>(n, int(levels(i).size()));
        return n;
    }
    // Whether the columns `a` and `b` share the first `depth` levels.
    bool sameBand(int a, int b, int depth) const
    {
        const QStringList la = levels(a), lb = levels(b);
        if (la.size() <= depth || lb.size() <= depth)
            return false;
        for (int k = 0; k < depth; ++k)
            if (la[k] != lb[k])
                return false;
        return true;
    }

    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        s.setHeight(s.height() * levelCount());
        return s;
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logical) const override
    {
        const int depth = levelCount();
        if (depth <= 1) {
            QHeaderView::paintSection(painter, rect, logical);
            return;
        }
        const QStringList parts = levels(logical);
        const int rowHeight = rect.height() / depth;
        auto paintPart = [&](const QRect& whole, const QString& text, bool own) {
            QStyleOptionHeader opt;
            initStyleOption(&opt);
            opt.rect = whole;
            opt.section = logical;
            opt.text = text;
            opt.textAlignment = Qt::AlignCenter;
            opt.position = QStyleOptionHeader::Middle;
            painter->save();
            painter->setClipRect(whole.intersected(QRect(rect.left(), whole.top(), rect.width(), whole.height())));
            if (own) {
                const QVariant font = model()->headerData(logical, Qt::Horizontal, Qt::FontRole);
                if (font.canConvert<QFont>())
                    painter->setFont(qvariant_cast<QFont>(font));
            }
            style()->drawControl(QStyle::CE_Header, &opt, painter, this);
            painter->restore();
        };
        const int visual = visualIndex(logical);
        // The band's last visible column from this one towards `step`.
        auto bandEdge = [&](int depthOfBand, int step) {
            int edge = visual;
            for (int v = visual + step; v >= 0 && v < count(); v += step) {
                const int l = logicalIndex(v);
                if (isSectionHidden(l))
                    continue;
                if (!sameBand(l, logical, depthOfBand) || levels(l).size() <= depthOfBand)
                    break;
                edge = v;
            }
            return edge;
        };
        for (int k = 0; k + 1 < parts.size(); ++k) {
            const int first = bandEdge(k + 1, -1), last = bandEdge(k + 1, 1);
            int left = sectionViewportPosition(logicalIndex(first));
            if (left < coveredLeft && sectionViewportPosition(logical) + sectionSize(logical) > coveredLeft)
                left = coveredLeft;
            const int right = sectionViewportPosition(logicalIndex(last)) + sectionSize(logicalIndex(last));
            paintPart(QRect(left, rect.top() + k * rowHeight, right - left, rowHeight), parts[k], false);
        }
        const int top = rect.top() + int(parts.size() - 1) * rowHeight;
        paintPart(QRect(rect.left(), top, rect.width(), rect.bottom() - top + 1), parts.last(), true);
    }
};

}  // namespace

DataGrid::DataGrid(QWidget* parent) : QTableView(parent), model_(new QueryModel(this))
{
    setHorizontalHeader(new TitleHeader(this));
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

void DataGrid::applyPalette()
{
    applySelectionColors(this, look_);
    if (frozen_)
        applySelectionColors(frozen_, look_);
}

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
    followFrozenModes();
}

void DataGrid::followFrozenModes()
{
    if (!frozen_)
        return;
    frozen_->setSelectionBehavior(selectionBehavior());
    frozen_->setSelectionMode(selectionMode());
    // Keys reach the main view only, so a frozen cell is edited by a double
    // click there or F2 / typing once the main view has its row current.
    frozen_->setEditTriggers(editTriggers() & QAbstractItemView::DoubleClicked);
}

void DataGrid::setFrozenColumns(int count)
{
    frozenCount_ = std::max(0, count);
    if (frozenCount_ == 0) {
        delete frozen_;
        frozen_ = nullptr;
        static_cast<TitleHeader*>(horizontalHeader())->coveredLeft = 0;
        return;
    }
    if (!frozen_) {
        // The frozen columns are a second view over the same model and
        // selection, laid over the left of this one: its rows scroll with
        // this view's, its columns never do.
        frozen_ = new QTableView(this);
        frozen_->setObjectName(objectName() + QStringLiteral("_frozen"));
        auto* header = new TitleHeader(frozen_);
        header->multi = multiTitle();
        frozen_->setHorizontalHeader(header);
        frozen_->setModel(model_);
        frozen_->setSelectionModel(selectionModel());
        frozen_->setFocusPolicy(Qt::NoFocus);
        frozen_->verticalHeader()->hide();
        frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        frozen_->horizontalHeader()->setSectionsClickable(true);
        frozen_->horizontalHeader()->setHighlightSections(false);
        frozen_->horizontalHeader()->viewport()->setCursor(Qt::PointingHandCursor);
        frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozen_->setVerticalScrollMode(verticalScrollMode());
        frozen_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
        frozen_->setTabKeyNavigation(false);
        frozen_->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
        viewport()->stackUnder(frozen_);
        connect(frozen_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) { clickTitle(column); });
        connect(frozen_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
            if (!(editTriggers() & QAbstractItemView::DoubleClicked) || !(model_->flags(index) & Qt::ItemIsEditable))
                emit rowDoubleClicked(index.row());
        });
        connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
            if (frozen_ && logical < frozenCount_) {
                frozen_->setColumnWidth(logical, size);
                layoutFrozen();
            }
        });
        connect(verticalHeader(), &QHeaderView::sectionResized, this,
                [this](int logical, int, int size) { if (frozen_) frozen_->setRowHeight(logical, size); });
        connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(), &QAbstractSlider::setValue);
        connect(verticalScrollBar(), &QAbstractSlider::valueChanged, this,
                [this](int value) { if (frozen_) frozen_->verticalScrollBar()->setValue(value); });
        connect(model_, &QAbstractItemModel::modelReset, this, &DataGrid::layoutFrozen, Qt::QueuedConnection);
        // Per-pixel scrolling keeps a partly covered column reachable beside
        // the frozen ones.
        setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    }
    applyPalette();
    followFrozenModes();
    layoutFrozen();
}

int DataGrid::frozenWidth() const
{
    int width = 0;
    for (int c = 0; c < std::min(frozenCount_, model_->columnCount()); ++c)
        if (!isColumnHidden(c))
            width += columnWidth(c);
    return width;
}

void DataGrid::layoutFrozen()
{
    if (!frozen_)
        return;
    for (int c = 0; c < model_->columnCount(); ++c) {
        frozen_->setColumnHidden(c, c >= frozenCount_ || isColumnHidden(c));
        if (c < frozenCount_)
            frozen_->setColumnWidth(c, columnWidth(c));
    }
    for (int r = 0; r < model_->rowCount(); ++r)
        frozen_->setRowHidden(r, isRowHidden(r));
    frozen_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    static_cast<TitleHeader*>(horizontalHeader())->coveredLeft = frozenWidth();
    frozen_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), frozenWidth(),
                         viewport()->height() + horizontalHeader()->height());
    frozen_->setVisible(model_->columnCount() > 0);
    frozen_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void DataGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    layoutFrozen();
}

void DataGrid::updateGeometries()
{
    QTableView::updateGeometries();
    layoutFrozen();
}

QModelIndex DataGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = QTableView::moveCursor(cursorAction, modifiers);
    // Moving left onto a column under the frozen ones scrolls it out.
    if (frozen_ && cursorAction == MoveLeft && current.column() >= frozenCount_
        && visualRect(current).left() < frozenWidth())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + visualRect(current).left() - frozenWidth());
    return current;
}

void DataGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!frozen_ || !index.isValid()) {
        QTableView::scrollTo(index, hint);
        return;
    }
    if (index.column() < frozenCount_) {
        // A frozen cell is always in view across: only the rows move.
        const int across = horizontalScrollBar()->value();
        QTableView::scrollTo(index, hint);
        horizontalScrollBar()->setValue(across);
        return;
    }
    QTableView::scrollTo(index, hint);
    const int left = visualRect(index).left();
    if (left < frozenWidth())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + left - frozenWidth());
}

void DataGrid::setFilterText(const QString& text)
{
    filter_ = text.trimmed();
    applyFilter();
}

void DataGrid::setFilterBox(QLineEdit* box)
{
    if (box)
        connect(box, &QLineEdit::textChanged, this, &DataGrid::setFilterText);
}

void DataGrid::applyFilter()
{
    const int rows = model_->rowCount();
    for (int r = 0; r < rows; ++r) {
        bool match = filter_.isEmpty();
        for (int c = 0; !match && c < model_->columnCount(); ++c)
            match = !isColumnHidden(c) && model_->displayText(r, c).contains(filter_, Qt::CaseInsensitive);
        setRowHidden(r, !match);
        if (frozen_)
            frozen_->setRowHidden(r, !match);
    }
    // The current row stays on a row that is shown.
    const QModelIndex current = currentIndex();
    if (current.isValid() && isRowHidden(current.row())) {
        const QList<int> shown = shownRows();
        if (!shown.isEmpty())
            setCurrentRow(shown.first());
    }
}

QList<int> DataGrid::shownRows() const
{
    QList<int> rows;
    for (int r = 0; r < model_->rowCount(); ++r)
        if (!isRowHidden(r))
            rows << r;
    return rows;
}

void DataGrid::setMultiTitle(bool on)
{
    static_cast<TitleHeader*>(horizontalHeader())->multi = on;
    if (frozen_)
        static_cast<TitleHeader*>(frozen_->horizontalHeader())->multi = on;
    horizontalHeader()->updateGeometry();
    updateGeometries();
    horizontalHeader()->viewport()->update();
}

bool DataGrid::multiTitle() const { return static_cast<TitleHeader*>(horizontalHeader())->multi; }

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
    int to = qBound(0, from + delta, rows - 1);
    // Rows the filter hides are stepped over.
    const int step = delta < 0 ? -1 : 1;
    while (to > 0 && to < rows - 1 && isRowHidden(to))
        to += step;
    if (isRowHidden(to))
        to = from;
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
    if (!filter_.isEmpty())
        applyFilter();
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
