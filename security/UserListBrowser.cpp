#include "security/UserListBrowser.h"

#include "core/Messages.h"
#include "core/pickers/GridSettings.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QShortcut>
#include <QVBoxLayout>
#include <map>

UserListBrowser::UserListBrowser(QWidget* parent, const QString& objectName, const QString& caption,
                                 const QVector<zgrid::GridColumn>& columns)
    : Tfr_template(parent), MyQUser(MainConnection())
{
    setObjectName(objectName);
    MyQUser.setObjectName(QStringLiteral("MyQUser"));
    sLabelCaption = new QLabel(caption, this);
    sLabelCaption->setObjectName(QStringLiteral("sLabelCaption"));
    QFont big = sLabelCaption->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    sLabelCaption->setFont(big);
    sLabelDescription = new QLabel(
        QStringLiteral("Form Aplikasi ini untuk menampilkan IP Public User yang sedang Login Zentara Online"), this);
    // The caption lives in the heading; the window's own stays empty.
    setWindowTitle(QString());

    panel_search = new QWidget(this);
    Edit1 = new QLineEdit(panel_search);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = ScreenButton(panel_search, "bt_search", QStringLiteral("Search"));
    bt_search->setDefault(true);
    auto* search = new QHBoxLayout(panel_search);
    search->setContentsMargins(0, 0, 0, 0);
    search->addWidget(new QLabel(QStringLiteral("Search"), panel_search));
    search->addWidget(Edit1, 1);
    search->addWidget(bt_search);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQUser);
    DBGrid1->setColumns(columns);
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append, QStringLiteral(" -."));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ApplySessionLook(DBGrid1);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_cell = ScreenButton(this, "bt_cell", QStringLiteral("Cell Mode"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));
    buttons_ = ButtonRow({bt_refresh, bt_cell, bt_close});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sLabelCaption);
    layout->addWidget(sLabelDescription);
    layout->addWidget(panel_search);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons_);
    resize(760, 520);

    connect(bt_search, &QPushButton::clicked, this, &UserListBrowser::bt_searchClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &UserListBrowser::bt_searchClick);
    connect(bt_refresh, &QPushButton::clicked, this, &UserListBrowser::bt_searchClick);
    connect(bt_cell, &QPushButton::clicked, this, &UserListBrowser::bt_cellClick);
    connect(DBGrid1, &zgrid::DataGrid::cellRefused, this, [](const QString& m) {
        if (!m.isEmpty())
            ShowMsg(2, m);
    });
    connect(DBGrid1, &zgrid::DataGrid::cellSaved, this, &UserListBrowser::bt_searchClick);
    connect(bt_close, &QPushButton::clicked, this, &UserListBrowser::reject);
    auto* copy = new QShortcut(QKeySequence::Copy, DBGrid1);
    copy->setContext(Qt::WidgetShortcut);
    connect(copy, &QShortcut::activated, this, &UserListBrowser::CopySelection);
}

void UserListBrowser::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

void UserListBrowser::bt_searchClick()
{
    MyQUser.setSql(listSql());
    if (!MyQUser.open()) {
        ShowMsg(2, MyQUser.errorText());
        return;
    }
    // The whole login name, without regard to case; the position stays
    // where it was when no row has it.
    const QString wanted = Edit1->text().trimmed();
    if (wanted.isEmpty())
        return;
    const int column = MyQUser.fieldIndex(QStringLiteral("user"));
    for (int r = 0; r < MyQUser.rowCount(); ++r)
        if (MyQUser.value(r, column).toString().compare(wanted, Qt::CaseInsensitive) == 0) {
            DBGrid1->setCurrentRow(r);
            return;
        }
}

void UserListBrowser::bt_cellClick()
{
    // Row mode selects whole rows; cell mode single cells, to copy or, in
    // the columns the list names, to change through its save.
    const bool rows = DBGrid1->selectionBehavior() == QAbstractItemView::SelectRows;
    DBGrid1->setCellEditing(cellFields(), [this](int row, const QString& field, const QString& text) { return saveCell(row, field, text); });
    DBGrid1->setCellMode(rows, false);
    DBGrid1->setSelectionMode(rows ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

std::optional<QString> UserListBrowser::saveCell(int, const QString&, const QString&)
{
    return QStringLiteral("Kolom ini tidak dapat diubah");
}

QString UserListBrowser::SelectedText() const
{
    std::map<int, std::map<int, QString>> cells;
    for (const QModelIndex& i : DBGrid1->selectionModel()->selectedIndexes())
        if (!DBGrid1->isColumnHidden(i.column()))
            cells[i.row()][i.column()] = i.data(Qt::DisplayRole).toString();
    QStringList lines;
    for (const auto& [row, columns] : cells) {
        QStringList values;
        for (const auto& [column, text] : columns)
            values << text;
        lines << values.join(u'\t');
    }
    return lines.join(u'\n');
}

void UserListBrowser::CopySelection() { QApplication::clipboard()->setText(SelectedText()); }
