/*
 * Shows a query's rows in a grid that switches between two models: a read-only one over the query,
 * and an editing one over a whole table. queryOpened makes that choice anew whenever
 * MyQBrowseTable opens, whether the caller or the Refresh button opened it. The editing model
 * holds at most one pending row, and moving to another row, refreshing, editing or closing first
 * tries to write it through postPending. A refused write stops the step that asked for it, except
 * closing, which drops the row.
 */
#include "regulatory/BrowseTable.h"

#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// Swallows Ctrl+Delete in the grid: rows are deleted only through the button.
class NoCtrlDelete : public QObject {
public:
    using QObject::QObject;
    // Returning true ends the event here, before the grid sees it. The form's keyPressEvent drops
    // the same keys when they arrive there instead.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(event);
            if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Changes the two selection colours in a copy of the view's palette, so its other colours stay.
void applyLook(QTableView* view, const zgrid::GridLook& look)
{
    QPalette palette = view->palette();
    palette.setColor(QPalette::Highlight, look.selectedBackground);
    palette.setColor(QPalette::HighlightedText, look.selectedFont);
    view->setPalette(palette);
}

}  // namespace

// Sets a default statement but does not open it; the grid stays on the read-only model with Edit
// and Delete off until queryOpened runs.
Tfr_BrowseTable::Tfr_BrowseTable(QWidget* parent) : Tfr_template(parent), MyQBrowseTable(MainConnection())
{
    setObjectName(QStringLiteral("fr_BrowseTable"));
    setWindowTitle(QStringLiteral("Browse Table"));
    setSizeGripEnabled(true);
    MyQBrowseTable.setObjectName(QStringLiteral("MyQBrowseTable"));
    MyQBrowseTable.setSql(QStringLiteral("SELECT * FROM %1.slik_debitur_individu").arg(DbName));

    const zgrid::GridLook look = SessionGridLook();
    readOnlyModel_ = new zgrid::QueryModel(this);
    readOnlyModel_->setQuery(&MyQBrowseTable);
    readOnlyModel_->setLook(look);
    editModel_ = new zgrid::TableEditModel(MainConnection(), this);
    editModel_->setStatementPrefix(StatementPrefix());
    editModel_->setLook(look);
    // Every write goes through the save routine, which shows the server's
    // reason and offers to try again.
    editModel_->setWriter([this](const QString& statement, QString* error) {
        // The server's reason goes back through the model's error pointer, which is used during
        // this call. The model supplies the statement without its semicolon.
        SaveOptions options;
        options.errorFirst = true;
        options.onFailure = [error](const QString& e) { *error = e; };
        return SaveScriptWithRetry(QStringList{statement + u';'}, objectName(), options);
    });

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(readOnlyModel_);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    DBGrid1->installEventFilter(new NoCtrlDelete(DBGrid1));
    applyLook(DBGrid1, look);

    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_edit = ScreenButton(this, "bt_edit", QStringLiteral("Edit"));
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("Delete"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_refresh);
    buttons->addStretch(1);
    buttons->addWidget(bt_edit);
    buttons->addWidget(bt_delete);
    buttons->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    resize(1000, 560);

    connect(&MyQBrowseTable, &zdb::SqlQuery::opened, this, &Tfr_BrowseTable::queryOpened);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_BrowseTable::bt_refreshClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_BrowseTable::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_BrowseTable::bt_deleteClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_BrowseTable::bt_closeClick);
    bt_edit->setEnabled(false);
    bt_delete->setEnabled(false);
    fr_BrowseTable = this;
}

// The global is cleared only if it still points here: a form created later has taken it over and
// must keep it.
Tfr_BrowseTable::~Tfr_BrowseTable()
{
    if (fr_BrowseTable == this)
        fr_BrowseTable = nullptr;
}

// Reduces the statement to one line and matches it against a single shape. "select * from
// `db1`.nasabah order by nama desc, id;" gives schema db1, table nasabah and order {"nama desc",
// "id"}. Without a schema, DbName is used. A comment behind code on the same line is not stripped,
// so such a statement does not match.
std::optional<Tfr_BrowseTable::WholeTable> Tfr_BrowseTable::wholeTableOf(const QString& sql)
{
    // The statement without its comment lines and final semicolon.
    QStringList lines;
    for (const QString& line : sql.split(u'\n')) {
        const QString t = line.trimmed();
        if (!t.isEmpty() && !t.startsWith(u'#') && !t.startsWith(QStringLiteral("--")))
            lines << t;
    }
    QString text = lines.join(u' ').trimmed();
    while (text.endsWith(u';'))
        text.chop(1);
    // Anchored at both ends, so a WHERE, a LIMIT, a join or a table alias leaves text over and the
    // match fails. Loosening it would let a filtered query open as the whole table, since the
    // editing model is given just schema, table and order.
    static const QRegularExpression shape(
        QStringLiteral("^SELECT\\s+\\*\\s+FROM\\s+(?:`?([A-Za-z0-9_]+)`?\\.)?`?([A-Za-z0-9_]+)`?"
                       "(?:\\s+ORDER\\s+BY\\s+([A-Za-z0-9_`]+(?:\\s+(?:ASC|DESC))?(?:\\s*,\\s*[A-Za-z0-9_`]+(?:\\s+(?:ASC|DESC))?)*))?"
                       "\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = shape.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    WholeTable w;
    w.schema = m.captured(1).isEmpty() ? DbName : m.captured(1);
    w.table = m.captured(2);
    for (const QString& item : m.captured(3).split(u',', Qt::SkipEmptyParts))
        w.order << item.trimmed().remove(u'`').simplified();
    return w;
}

void Tfr_BrowseTable::queryOpened()
{
    // Off before the models are touched, so that a row change signalled meanwhile does not try to
    // write anything.
    editable_ = false;
    if (const auto whole = wholeTableOf(MyQBrowseTable.sql())) {
        editModel_->cancel();
        editModel_->setOrder(whole->order);
        editable_ = editModel_->open(whole->schema, whole->table) && !editModel_->isReadOnly();
    }
    // A view gets a new selection model when its model changes, so the row signal has to be
    // connected again. When the model stays the same, so does the selection model, and
    // UniqueConnection prevents a second connection that would handle each move twice.
    DBGrid1->setModel(editable_ ? static_cast<QAbstractItemModel*>(editModel_) : readOnlyModel_);
    if (editable_)
        connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &Tfr_BrowseTable::currentRowChanged,
                Qt::UniqueConnection);
    DBGrid1->setEditTriggers(editable_
                                 ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                                 : QAbstractItemView::NoEditTriggers);
    bt_edit->setEnabled(editable_);
    bt_delete->setEnabled(editable_);
    DBGrid1->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    if (RowCount() > 0)
        DBGrid1->setCurrentIndex(DBGrid1->model()->index(0, 0));
}

int Tfr_BrowseTable::RowCount() const { return DBGrid1->model() ? DBGrid1->model()->rowCount() : 0; }

// Answers true when nothing is pending or the row was written. On false the row is still pending
// and is current again, so the caller must stop or cancel it. commitData is a protected slot of
// the view, hence the call by name.
bool Tfr_BrowseTable::postPending()
{
    if (!editable_ || !editModel_->hasPendingRow())
        return true;
    // An open cell editor hands its text to the row first.
    for (QLineEdit* editor : DBGrid1->viewport()->findChildren<QLineEdit*>())
        if (editor->isVisible())
            QMetaObject::invokeMethod(DBGrid1, "commitData", Q_ARG(QWidget*, editor));
    // Read before post(), which ends the pending state when it succeeds. The column may be -1 when
    // no cell is current, hence the qMax below.
    const int row = editModel_->pendingRow();
    if (editModel_->post())
        return true;
    DBGrid1->setCurrentIndex(editModel_->index(row, qMax(0, DBGrid1->currentIndex().column())));
    return false;
}

void Tfr_BrowseTable::currentRowChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Leaving the row being edited writes it, as a grid's edit does.
    if (!editable_ || !editModel_->hasPendingRow() || !previous.isValid() || current.row() == previous.row()
        || editModel_->pendingRow() != previous.row())
        return;
    // The target is noted before writing and selected again afterwards, if that row still exists.
    // With row 3 pending and a move to 5 refused, postPending goes back to 3; this handler then
    // runs with previous row 5, which is not the pending one, and returns at once.
    const int target = current.row();
    if (postPending() && target < editModel_->rowCount())
        DBGrid1->setCurrentIndex(editModel_->index(target, qMax(0, current.column())));
}

// A refused write stops the refresh, because reopening the query would cancel the pending row and
// lose what was typed.
void Tfr_BrowseTable::bt_refreshClick()
{
    if (!postPending())
        return;
    if (!MyQBrowseTable.open())
        ShowMsg(2, MyQBrowseTable.errorText());
}

void Tfr_BrowseTable::bt_editClick()
{
    if (!editable_ || RowCount() == 0)
        return;
    if (!ShowMsg(3, QStringLiteral("Yakin mengedit data ini ?")))
        return;
    // With no current cell the first row is taken. An earlier pending row has to be written before
    // startEdit can begin on this one.
    const QModelIndex current = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex() : editModel_->index(0, 0);
    if (!postPending() || !editModel_->startEdit(current.row()))
        return;
    DBGrid1->setCurrentIndex(current);
    DBGrid1->edit(current);
}

void Tfr_BrowseTable::bt_deleteClick()
{
    if (!editable_ || RowCount() == 0)
        return;
    const int row = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : 0;
    if (ShowMsg(3, QStringLiteral("Yakin menghapus data ini ?"))) {
        // A pending change to the very row being deleted is dropped, not written first. A change
        // pending on another row is written, and if that is refused the deletion does not happen.
        if (editModel_->hasPendingRow() && editModel_->pendingRow() == row)
            editModel_->cancel();
        else if (!postPending())
            return;
        editModel_->deleteRow(row);
    }
    // Reached after a "no" as well, so declining the deletion still writes a pending row and
    // reloads the grid.
    bt_refreshClick();
}

void Tfr_BrowseTable::bt_closeClick() { reject(); }

void Tfr_BrowseTable::done(int result)
{
    // A row still being edited is written before the form goes; a write the
    // server refused (its reason shown) is dropped.
    if (!postPending())
        editModel_->cancel();
    Tfr_template::done(result);
}

// Stops Ctrl+Delete before the base form can act on it; other keys pass through.
void Tfr_BrowseTable::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Delete && (e->modifiers() & Qt::ControlModifier))
        return;
    Tfr_template::keyPressEvent(e);
}
