/*
 * Edits small code tables directly in a grid, one table at a time. Choosing a name in the list
 * checks that the table exists and opens it in the edit model, which holds a changed row as
 * pending until it is posted or cancelled. Insert, Save and moving to another row all store that
 * row through postPending(), and the model sends its statement through the writer set in
 * buildLayout. Insert and Edit show the bar with Save and Cancel, and done() takes the visible bar
 * as the sign that an edit is open.
 */
#include "app/SettingTabelPendukung.h"

#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// buildLayout comes first because FormCreate fills the table list that it creates.
Tfr_SettingTabelPendukung::Tfr_SettingTabelPendukung(QWidget* parent)
    : Tfr_template(parent), MyQDaftarTabelPendukung(MainConnection())
{
    setObjectName(QStringLiteral("fr_SettingTabelPendukung"));
    setWindowTitle(QStringLiteral("Setting Tabel Pendukung"));
    buildLayout();
    FormCreate();
    fr_SettingTabelPendukung = this;
}

Tfr_SettingTabelPendukung::~Tfr_SettingTabelPendukung()
{
    // Leaves the pointer alone when a later instance has already replaced this one.
    if (fr_SettingTabelPendukung == this)
        fr_SettingTabelPendukung = nullptr;
}

void Tfr_SettingTabelPendukung::buildLayout()
{
    cb_tabel = new QComboBox(this);
    cb_tabel->setObjectName(QStringLiteral("cb_tabel"));
    cb_tabel->setMaxVisibleItems(15);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Tabel"), this));
    top->addWidget(cb_tabel, 1);

    MyQTablePendukung = new zgrid::TableEditModel(MainConnection(), this);
    MyQTablePendukung->setObjectName(QStringLiteral("MyQTablePendukung"));
    MyQTablePendukung->setStatementPrefix(StatementPrefix());
    // Writes go through the save routine, which shows the server's reason
    // and offers to try again.
    MyQTablePendukung->setWriter([this](const QString& statement, QString* error) {
        // onFailure copies the server's text into the caller's error string. The lambda holds only
        // the pointer to that string, so it may be used only while the writer call is running.
        SaveOptions options;
        options.errorFirst = true;
        options.onFailure = [error](const QString& e) { *error = e; };
        // The model passes a bare statement, and the semicolon turns it into a one-statement
        // script.
        return SaveScriptWithRetry(QStringList{statement + u';'}, objectName(), options);
    });
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(MyQTablePendukung);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    // Every GridStripeRows-th row in the odd-row colours, as in every list grid.
    const zgrid::GridLook look = SessionGridLook();
    MyQTablePendukung->setLook(look);
    // The selected row takes its colours from the view's palette, so they are set here from the
    // same look that the model received.
    QPalette palette = DBGrid1->palette();
    palette.setColor(QPalette::Highlight, look.selectedBackground);
    palette.setColor(QPalette::HighlightedText, look.selectedFont);
    DBGrid1->setPalette(palette);

    bt_insert = ScreenButton(this, "bt_insert", QStringLiteral("Insert"));
    bt_edit = ScreenButton(this, "bt_edit", QStringLiteral("Edit"));
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("Delete"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));
    QHBoxLayout* buttons = ButtonRow({bt_insert, bt_edit, bt_delete, bt_close});

    // Save and Cancel are children of this panel, so showing or hiding it switches both at once.
    panel_edit = new QWidget(this);
    panel_edit->setObjectName(QStringLiteral("panel_edit"));
    bt_save = ScreenButton(panel_edit, "bt_save", QStringLiteral("Save"));
    bt_cancel = ScreenButton(panel_edit, "bt_cancel", QStringLiteral("Cancel"));
    auto* edit = new QHBoxLayout(panel_edit);
    edit->setContentsMargins(0, 0, 0, 0);
    edit->addStretch();
    edit->addWidget(bt_save);
    edit->addWidget(bt_cancel);
    panel_edit->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(panel_edit);
    layout->addLayout(buttons);
    setFixedSize(720, 480);

    // activated fires only when the user picks an entry, not when code fills the list or sets its
    // index. Picking the same entry again opens the table afresh.
    connect(cb_tabel, &QComboBox::activated, this, &Tfr_SettingTabelPendukung::cb_tabelClick);
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_SettingTabelPendukung::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_SettingTabelPendukung::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_SettingTabelPendukung::bt_deleteClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_SettingTabelPendukung::reject);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_SettingTabelPendukung::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_SettingTabelPendukung::bt_cancelClick);
    // The selection model comes into being with setModel, so this connection has to follow it. A
    // later setModel call would bring a new selection model without this connection.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Tfr_SettingTabelPendukung::currentRowChanged);
}

void Tfr_SettingTabelPendukung::FormCreate()
{
    Tfr_template::FormCreate();
    if (!cb_tabel)
        return;  // the base constructor's call, before the controls exist
    // The names offered come from the NAMA_TABEL column. Only the &ORDER macro gets a text here.
    MyQDaftarTabelPendukung.setSql(QStringLiteral("select * from %1.sys_daftar_tabel_kode  &WHERE &ORDER  &LIMIT ").arg(DbUser));
    MyQDaftarTabelPendukung.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY NAMA_TABEL"));
    if (!MyQDaftarTabelPendukung.open()) {
        ShowMsg(2, MyQDaftarTabelPendukung.errorText());
        return;
    }
    for (int r = 0; r < MyQDaftarTabelPendukung.rowCount(); ++r)
        cb_tabel->addItem(MyQDaftarTabelPendukung.value(r, MyQDaftarTabelPendukung.fieldIndex(QStringLiteral("NAMA_TABEL"))).toString());
    // A combo box makes the first item added the current one. Resetting the index leaves the box
    // empty, so no name stands there while no table is open.
    cb_tabel->setCurrentIndex(-1);
}

// Compares the name as a quoted value, not as an identifier. Schema and name together match at
// most one entry, so the count is "1" or "0"; information_schema.TABLES lists views too, so a view
// also counts. A database error reaches the caller as an exception.
bool Tfr_SettingTabelPendukung::listedTableExists(const QString& name)
{
    return GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA=%1 AND TABLE_NAME=%2")
                           .arg(QuotedStr(DbUser), QuotedStr(name)))
        == QStringLiteral("1");
}

void Tfr_SettingTabelPendukung::cb_tabelClick()
{
    // A pending row of the table left behind is thrown away: it belongs to
    // a table no longer shown.
    MyQTablePendukung->cancel();
    showEditBar(false);
    const QString name = cb_tabel->currentText();
    try {
        // Only a table of the main schema: the listed name is an identifier
        // from a table anyone with that right may edit.
        if (!listedTableExists(name)) {
            // Closing the model keeps the rows of the previous table from staying in the grid
            // under the newly chosen name.
            MyQTablePendukung->close();
            ShowMsg(2, QStringLiteral("Table '%1.%2' doesn't exist").arg(DbUser, name));
            return;
        }
    } catch (const zdb::DbError& e) {
        MyQTablePendukung->close();
        ShowMsg(2, e.message());
        return;
    }
    if (!MyQTablePendukung->open(DbUser, name)) {
        ShowMsg(2, MyQTablePendukung->errorText());
        return;
    }
    // Set again at every opening, because the table shown before may have differed in this
    // respect.
    const bool editable = !MyQTablePendukung->isReadOnly();
    for (QPushButton* b : {bt_insert, bt_edit, bt_delete})
        b->setEnabled(editable);
    DBGrid1->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    // An empty table has no first row to select. Edit and Delete then see row -1 and do nothing.
    if (MyQTablePendukung->rowCount() > 0)
        DBGrid1->setCurrentIndex(MyQTablePendukung->index(0, 0));
}

void Tfr_SettingTabelPendukung::showEditBar(bool shown)
{
    panel_edit->setVisible(shown);
}

// A row still pending is stored before a new one is added. If it is refused, no row is added and
// the cursor returns to the refused row.
void Tfr_SettingTabelPendukung::bt_insertClick()
{
    if (!postPending())
        return;
    const int row = MyQTablePendukung->appendRow();
    if (row < 0)
        return;
    // The cursor moves onto the new row, so currentRowChanged sees that row as entered, not left,
    // and doesn't try to store it.
    DBGrid1->setCurrentIndex(MyQTablePendukung->index(row, 0));
    showEditBar(true);
}

// Without a current cell the row is -1 and nothing happens. Otherwise the model has to accept the
// row for editing before the bar appears and the cell editor opens.
void Tfr_SettingTabelPendukung::bt_editClick()
{
    const int row = DBGrid1->currentIndex().row();
    if (row < 0 || !MyQTablePendukung->startEdit(row))
        return;
    showEditBar(true);
    DBGrid1->edit(DBGrid1->currentIndex());
}

// Stores the pending row and tells whether the caller may go on. Text still in an open cell editor
// is not in the model yet, so it is committed first; commitData is a protected slot of the view,
// hence the call by name.
bool Tfr_SettingTabelPendukung::postPending()
{
    // An open cell editor hands its text to the row first.
    for (QLineEdit* editor : DBGrid1->viewport()->findChildren<QLineEdit*>())
        if (editor->isVisible())
            QMetaObject::invokeMethod(DBGrid1, "commitData", Q_ARG(QWidget*, editor));
    // Taken before post(), as the place to return to on a refusal. With row 4 pending and the
    // cursor already on row 6, a refused post puts the cursor back on row 4.
    const int row = MyQTablePendukung->pendingRow();
    if (MyQTablePendukung->post())
        return true;
    // With no current cell the column is -1, which would give an invalid index, so it is raised to
    // 0.
    DBGrid1->setCurrentIndex(MyQTablePendukung->index(row, qMax(0, DBGrid1->currentIndex().column())));
    return false;
}

void Tfr_SettingTabelPendukung::bt_saveClick()
{
    const int row = DBGrid1->currentIndex().row();
    if (!postPending())
        return;  // the row stays in editing for a correction or Cancel
    showEditBar(false);
    // The cursor returns to the same row, or to the last one if the table has become shorter: row
    // 9 with 9 rows left becomes row 8.
    DBGrid1->setCurrentIndex(MyQTablePendukung->index(qMin(row, MyQTablePendukung->rowCount() - 1), 0));
}

// Drops the pending row without writing it, then takes the bar away.
void Tfr_SettingTabelPendukung::bt_cancelClick()
{
    MyQTablePendukung->cancel();
    showEditBar(false);
}

void Tfr_SettingTabelPendukung::bt_deleteClick()
{
    const int row = DBGrid1->currentIndex().row();
    if (row < 0 || !ShowMsg(3, QStringLiteral("Hapus Data ini ?")))
        return;
    // The cursor goes to the row that moved up into the gap. Deleting row 7 of rows 0 to 7 leaves
    // 7 rows, so it goes to row 6. After the only row is deleted there is nothing to select.
    if (MyQTablePendukung->deleteRow(row) && MyQTablePendukung->rowCount() > 0)
        DBGrid1->setCurrentIndex(MyQTablePendukung->index(qMin(row, MyQTablePendukung->rowCount() - 1), 0));
}

void Tfr_SettingTabelPendukung::currentRowChanged(const QModelIndex& current, const QModelIndex& previous)
{
    const int pending = MyQTablePendukung->pendingRow();
    // Acts only when the row just left is the pending one. With row 3 pending, a move from 3 to 5
    // goes on, while the return from 5 to 3 after a refusal stops here, so the two can't call each
    // other in a loop.
    if (pending < 0 || pending != previous.row() || current.row() == pending)
        return;
    // Leaving a changed row stores it; a refused row keeps the cursor.
    QMetaObject::invokeMethod(this, [this] {
        // This runs from the event queue, after the view has finished moving the cursor. Save or
        // Cancel may have settled the row by then, so it is checked again, and with nothing
        // pending only the bar is hidden.
        if (MyQTablePendukung->hasPendingRow() && !postPending())
            return;
        showEditBar(false);
    }, Qt::QueuedConnection);
}

// Closing while the bar is visible needs the user's consent. With it the pending row is thrown
// away, not stored, and without it the form stays open.
void Tfr_SettingTabelPendukung::done(int result)
{
    if (panel_edit->isVisible()) {
        if (!ShowMsg(3, QStringLiteral("Batalkan modus edit ? dan keluar ?")))
            return;
        MyQTablePendukung->cancel();
    }
    Tfr_template::done(result);
}
