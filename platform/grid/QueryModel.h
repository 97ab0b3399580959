#pragma once
// A table model over the rows that a zdb::SqlQuery holds in memory. It
// follows the query: opening or closing the query resets the model. Columns
// are the grid's own list (field, title, format); without one, every field of
// the query in its order, titled by its name.

#include "platform/db/SqlQuery.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>
#include <QSet>
#include <QVector>
#include <functional>
#include <optional>

namespace zgrid {

// How a cell shows its value.
enum class CellFormat {
    Auto,      // dates "dd/MM/yyyy", date-times "dd/MM/yyyy HH:mm", the rest as text
    Amount,    // "#,##0.00" (DECIMAL read exactly, never through double)
    DateTime,  // "dd/MM/yyyy HH:mm"
};

struct GridColumn {
    QString field;
    QString title;
    CellFormat format = CellFormat::Auto;
    bool visible = true;
};

// The look shared by every list grid: every `stripeRows`-th row (counted from
// 1) in the odd-row colours; the selected row in the selection colours.
struct GridLook {
    int stripeRows = 2;
    QColor oddFont{Qt::black};
    QColor oddBackground{0xa6, 0xca, 0xf0};
    QColor selectedFont{Qt::white};
    QColor selectedBackground{Qt::blue};

    // Row `row` (0-based) is drawn in the odd-row colours.
    bool striped(int row) const { return stripeRows > 0 && (row + 1) % stripeRows == 0; }

    // A Windows colour number, the decimal text of 0x00BBGGRR, as a colour;
    // `fallback` when the text is not such a number.
    static QColor fromWindowsColor(const QString& decimal, const QColor& fallback);
    // The colour as that decimal text.
    static QString toWindowsColor(const QColor& color);
};

class QueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QueryModel(QObject* parent = nullptr);

    void setQuery(zdb::SqlQuery* query);
    zdb::SqlQuery* query() const { return query_; }

    void setColumns(const QVector<GridColumn>& columns);
    const QVector<GridColumn>& columns() const { return columns_; }
    // Field shown in a grid column; empty when out of range.
    QString fieldAt(int column) const;
    // Grid column of a field (case-insensitive), -1 when not shown.
    int columnOfField(const QString& field) const;
    void setTitle(int column, const QString& title);

    void setTitleBold(int column, bool bold);
    bool titleBold(int column) const { return boldTitles_.contains(column); }

    void setLook(const GridLook& look);

    // Colours of a row that take the place of the look's (browsers that mark
    // rows by their state); nullopt keeps the look.
    struct RowColors {
        QColor background;
        QColor font;
    };
    void setRowColors(std::function<std::optional<RowColors>(int row)> colors);
    // Rows drawn in bold (a receipt not printed yet, a record of another loan).
    void setRowBold(std::function<bool(int row)> bold);

    // A check box in the first column of every row (multi-select pickers).
    void setCheckable(bool on);
    bool isCheckable() const { return checkable_; }
    QVector<int> checkedRows() const;
    void setRowChecked(int row, bool checked);

    // Cell editing: in cell mode the `fields` named here take an editor; a
    // change is handed to `save` (the screen's own save, with its checks and
    // lock), which answers a refusal to show, or nullopt when it wrote the
    // change. Other columns stay read-only.
    using CellSave = std::function<std::optional<QString>(int row, const QString& field, const QString& text)>;
    void setCellEditing(const QStringList& fields, CellSave save);
    void setCellEditingOn(bool on) { cellEditingOn_ = on; }
    bool cellEditingOn() const { return cellEditingOn_; }
    bool isCellEditable(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Text of a cell as the grid shows it.
    QString displayText(int row, int column) const;

    // Re-reads the query (after it was re-opened outside its signals).
    void reload();

signals:
    // A cell's change was refused by its save (the message to show), or
    // written (the screen re-reads its list).
    void cellRefused(const QString& message);
    void cellSaved(int row, const QString& field);

private:
    int queryColumn(int column) const;
    QStringList editableFields_;
    CellSave cellSave_;
    bool cellEditingOn_ = false;

    QPointer<zdb::SqlQuery> query_;
    QVector<GridColumn> columns_;
    bool ownColumns_ = false;
    QSet<int> boldTitles_;
    GridLook look_;
    std::function<std::optional<RowColors>(int row)> rowColors_;
    std::function<bool(int row)> rowBold_;
    bool checkable_ = false;
    QSet<int> checked_;
};

}  // namespace zgrid
