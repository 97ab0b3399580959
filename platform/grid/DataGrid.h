#pragma once
// The list grid of every browser and picker: a QTableView over a
// zdb::SqlQuery with one look and one behaviour.
//
// - striped rows and selection colours (GridLook);
// - whole-row selection that stays visible when the grid loses the focus;
// - a hand pointer over the title row; a title click sorts by that column,
//   a second click reverses it (the bold title marks the sort column);
// - Ctrl+Delete is swallowed, so no row can be deleted from a list;
// - characters typed in the grid go to the search box; Up and Down in the
//   search box move through the list;
// - optionally: the first columns frozen (they stay at the left while the
//   rest scrolls), a filter box whose text hides the rows that do not show
//   it in any column while one types, and titles in several levels
//   ("Group|Column": adjacent columns of one group share its band);
// - the grid's current row is the query's current row, so a caller reads the
//   chosen row's fields straight from the query.
//
// Usage:
//     grid->setQuery(&MyQList);
//     grid->setColumns({{"no_rekening", "No Rekening"}, {"nama_nasabah", "Nama Nasabah"}});
//     grid->setLook(look);                       // colours from the settings
//     grid->setSearchBox(Edit1, zgrid::DataGrid::Typing::Replace);
//     grid->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);  // ORDER macro + re-open
//     MyQList.setMacro("WHERE", "WHERE " + zgrid::likeCondition("no_rekening", text, Prefix, quote));
//     MyQList.setMacro("LIMIT", zgrid::limitClause(maxRows));
//     MyQList.open();

#include "platform/grid/GridSql.h"
#include "platform/grid/QueryModel.h"

#include <QLineEdit>
#include <QPointer>
#include <QTableView>

namespace zgrid {

class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);

    void setQuery(zdb::SqlQuery* query);
    zdb::SqlQuery* query() const { return model_->query(); }
    QueryModel* queryModel() const { return model_; }

    void setColumns(const QVector<GridColumn>& columns);
    void setColumnVisible(int column, bool visible);
    void setTitle(int column, const QString& title) { model_->setTitle(column, title); }
    QString fieldAt(int column) const { return model_->fieldAt(column); }

    void setLook(const GridLook& look);
    const GridLook& look() const { return look_; }

    // Several rows may be selected (Ctrl/Shift click); off: one row.
    void setMultiSelect(bool on);
    // Cell mode: single cells are selected, and the columns given to
    // setCellEditing take an editor (double click, F2 or typing), their
    // change going to the screen's save. Row mode: whole rows, several when
    // `multiSelect`; nothing is edited.
    void setCellEditing(const QStringList& fields, QueryModel::CellSave save);
    void setCellMode(bool on, bool multiSelectRows = true);
    bool cellMode() const { return selectionBehavior() == QAbstractItemView::SelectItems; }
    // Switches between the two; answers whether cell mode is now on.
    bool toggleCellMode(bool multiSelectRows = true);

    // Where typed characters go. Replace: the search text becomes the typed
    // character. Append: letters, digits, blanks and `extraChars` are added
    // to the search text and Backspace removes its last character; other
    // characters stay with the grid. Either way the search box then has the
    // focus with the caret at its end.
    enum class Typing { Replace, Append };
    void setSearchBox(QLineEdit* box, Typing typing = Typing::Replace, const QString& extraChars = {});
    QLineEdit* searchBox() const { return searchBox_; }

    // The first `count` columns stay at the left while the others scroll
    // (0: none frozen). They are drawn by a second view over the same model
    // and selection, laid over this one.
    void setFrozenColumns(int count);
    int frozenColumns() const { return frozenCount_; }
    QTableView* frozenView() const { return frozen_; }
    // Brings a cell into view; one right of the frozen columns lands beside
    // them, not under them.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    // Rows whose shown text holds `text` (case-insensitive) in any visible
    // column stay; the others are hidden until the text changes. The filter
    // stays through re-opening the query. A box given to setFilterBox
    // filters while one types in it.
    void setFilterText(const QString& text);
    QString filterText() const { return filter_; }
    void setFilterBox(QLineEdit* box);
    // Rows the filter leaves, in list order.
    QList<int> shownRows() const;

    // Titles of the form "Band|Title" (any number of levels) drawn as bands
    // over their columns, adjacent columns with the same band sharing it;
    // a title without "|" takes the header's whole height.
    void setMultiTitle(bool on);
    bool multiTitle() const;

    // Current row (0-based; -1 without rows), kept equal to the query's.
    int currentRow() const;
    void setCurrentRow(int row);
    // Moves the current row by `delta`, staying inside the list; false when
    // it could not move.
    bool moveCurrent(int delta);
    // Rows selected, in list order.
    QList<int> selectedRows() const;
    // Selects the current row when no row is selected.
    void selectCurrentRowIfNone();

    // Sorting by title click. The order text is "<field>" or "<field> DESC".
    enum class SortMode {
        Manual,       // only the signal; the owner re-runs its query
        ServerOrder,  // the query's ORDER macro becomes the new order, the query is re-opened
        InMemory,     // the rows held are sorted, no round trip
    };
    void setSortMode(SortMode mode) { sortMode_ = mode; }
    QString orderText() const { return order_; }
    void setOrderText(const QString& order) { order_ = order; }
    int sortColumn() const { return sortColumn_; }
    // Moves the bold title to `column` (the sort column's mark).
    void setSortColumn(int column);
    // What a click on the title of `column` does; answers the new order.
    QString clickTitle(int column);

signals:
    void titleClicked(int column, const QString& order);
    void rowDoubleClicked(int row);
    void currentRowChanged(int row);
    // Up/Down in the search box moved the list (pickers then make their
    // choose button the default one).
    void movedFromSearchBox();
    // The query failed to re-open after a title click (ServerOrder); the
    // previous order was put back.
    void queryFailed(const QString& message);
    // A cell's change was refused by the screen's save (the message to
    // show), or written (`row` and `field` of the list as it was).
    void cellRefused(const QString& message);
    void cellSaved(int row, const QString& field);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void updateGeometries() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void afterReset();
    void applyPalette();
    void applyFilter();
    void layoutFrozen();
    void followFrozenModes();
    int frozenWidth() const;

    QueryModel* model_;
    GridLook look_;
    QPointer<QLineEdit> searchBox_;
    Typing typing_ = Typing::Replace;
    QString extraChars_;
    SortMode sortMode_ = SortMode::Manual;
    QString order_;
    int sortColumn_ = -1;
    QTableView* frozen_ = nullptr;
    int frozenCount_ = 0;
    QString filter_;
};

// The look's selection colours on any item view, kept when it loses the
// focus.
void applySelectionColors(QWidget* view, const GridLook& look);

// Sets a macro only when its text changes: setting a macro closes the
// query, and a list should not empty itself for an assignment that changes
// nothing. Answers whether it changed.
bool setMacroIfChanged(zdb::SqlQuery& query, const QString& name, const QString& value);

}  // namespace zgrid
