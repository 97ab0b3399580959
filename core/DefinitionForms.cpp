/*
 * Builds the list and entry screens on which set-up records are searched, edited and deleted,
 * together with the field checks they share. DefinitionList keeps filter, order and limit as
 * macros of one query; bt_searchClick rebuilds the filter and re-reads, and a refresh after a
 * change takes the same path. An entry dialog reports its outcome through its Tag, from which
 * ShowUntilWritten decides whether to call the write or give up. The checks ask the database and
 * show their own warnings, so a caller has only to stop.
 */
#include "core/DefinitionForms.h"

#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "core/pickers/GridSettings.h"
#include "platform/grid/GridSql.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

DefinitionEntryDialog::DefinitionEntryDialog(QWidget* parent, const QString& objectName, const QString& caption)
    : Tfr_template(parent)
{
    setObjectName(objectName);
    setWindowTitle(caption);
}

void DefinitionEntryDialog::markChanged()
{
    // After closeSaved has set 2, a late change signal must not turn the result back into
    // "changed": done would ask to discard, and ShowUntilWritten would take the save for a cancel.
    if (Tag() != 2)
        setTag(1);
}

void DefinitionEntryDialog::closeSaved()
{
    // The Tag has to be 2 before accept, because accept ends in done, which asks its question
    // while the Tag is still 1.
    setTag(2);
    accept();
}

void DefinitionEntryDialog::done(int result)
{
    // Cancel, Esc and the window's close button all come through here by way of reject. Returning
    // without the base call keeps the dialog open with its fields as typed.
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Keluar dan Batalkan perubahan data ?")))
        return;
    Tfr_template::done(result);
}

// Creates the buttons but connects neither; the caller does that with the returned pointers. The
// dialog must not have a layout yet, since a widget takes only one, and `left` and `right` pass
// into the new layout's ownership.
EntryButtons LayOutEntryColumns(QDialog* dialog, QLayout* left, QLayout* right, const char* cancelName)
{
    EntryButtons b;
    b.save = new QPushButton(QStringLiteral("&Save"), dialog);
    b.save->setObjectName(QStringLiteral("bt_save"));
    b.cancel = new QPushButton(QStringLiteral("&Cancel"), dialog);
    b.cancel->setObjectName(QString::fromLatin1(cancelName));
    auto* columns = new QHBoxLayout;
    // Equal stretch factors let both columns share extra width evenly.
    columns->addLayout(left, 1);
    columns->addSpacing(16);
    columns->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(b.save);
    buttons->addWidget(b.cancel);
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    return b;
}

bool SaveStatement(const QString& statement, const QString& formName, bool deleting)
{
    QStringList script = NewScript();
    script << statement;
    SaveOptions options;
    // Without `deleting` the question stays at the default of SaveOptions.
    if (deleting)
        options.question = SaveQuestion::Hapus;
    options.errorFirst = true;
    return SaveScriptWithRetry(script, formName, options);
}

bool ShowUntilWritten(Tfr_template& dialog, const std::function<bool()>& write)
{
    // Reset once, outside the loop: a later round has to keep the mark of unsaved input set below.
    dialog.setTag(0);
    for (;;) {
        ExecModal(dialog);
        if (dialog.Tag() != 2)
            return false;
        if (write())
            return true;
        // The Tag is still 2 from the failed round. Left so, a cancel would look like a save and
        // call write again; with 1, a cancel asks first and then ends the loop with false.
        dialog.setTag(1);
    }
}

DefinitionList::DefinitionList(QWidget* parent, const Setup& setup)
    : Tfr_template(parent), list_(MainConnection()), setup_(setup)
{
    setObjectName(setup.objectName);
    setWindowTitle(setup.caption);
    setSizeGripEnabled(true);
    list_.setSql(setup.sql);

    panel_search = new QWidget(this);
    panel_search->setObjectName(QStringLiteral("panel_search"));
    Label1 = new QLabel(QStringLiteral("Search"), panel_search);
    txt_search = new QLineEdit(panel_search);
    txt_search->setObjectName(QStringLiteral("txt_search"));
    bt_search = new QPushButton(panel_search);
    bt_search->setObjectName(QStringLiteral("bt_search"));
    bt_search->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    bt_search->setToolTip(QStringLiteral("Search"));
    // In a dialog, Enter in a line edit also presses an auto-default button. It is switched off
    // here and on the buttons below, so that Enter in the search box runs the search and nothing
    // else.
    bt_search->setAutoDefault(false);
    auto* searchRow = new QHBoxLayout(panel_search);
    searchRow->setContentsMargins(0, 0, 0, 0);
    searchRow->addWidget(Label1);
    searchRow->addWidget(txt_search, 1);
    searchRow->addWidget(bt_search);
    // Without an active column the checkbox pointer stays null, and bt_searchClick tests it before
    // adding the flag condition.
    if (!setup.activeColumn.isEmpty()) {
        chk_flag_aktif = new QCheckBox(QStringLiteral("Flag Aktif"), panel_search);
        chk_flag_aktif->setObjectName(QStringLiteral("chk_flag_aktif"));
        chk_flag_aktif->setChecked(true);
        searchRow->addWidget(chk_flag_aktif);
        // Uses clicked, which only a user's action emits, so setting the box from code does not
        // start a search.
        connect(chk_flag_aktif, &QCheckBox::clicked, this, &DefinitionList::bt_searchClick);
    }

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&list_);
    DBGrid1->setColumns(setup.columns);
    DBGrid1->setSearchBox(txt_search, setup.typing);
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    connect(DBGrid1, &zgrid::DataGrid::titleClicked, this, &DefinitionList::DBGrid1TitleClick);
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, [this](int) { bt_editClick(); });
    // The pager works on the list's own query and offset_ and calls back here to open a page;
    // false tells it that the read failed, after the message has been shown.
    if (setup.paged)
        pager_ = new GridPager(DBGrid1, list_, offset_, [this] {
            if (list_.open())
                return true;
            ShowMsg(2, list_.errorText());
            return false;
        });

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    buttons->addStretch(1);
    bt_insert = button("bt_insert", "&Insert");
    bt_edit = button("bt_edit", "&Edit");
    bt_delete = button("bt_delete", "&Delete");
    bt_close = button("bt_close", "&Close");
    connect(bt_insert, &QPushButton::clicked, this, &DefinitionList::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &DefinitionList::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &DefinitionList::bt_deleteClick);
    connect(bt_close, &QPushButton::clicked, this, &DefinitionList::bt_closeClick);
    connect(bt_search, &QPushButton::clicked, this, &DefinitionList::bt_searchClick);
    connect(txt_search, &QLineEdit::returnPressed, this, &DefinitionList::bt_searchClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel_search);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    resize(720, 460);
    // Called from the constructor, so this class's FormCreate runs even where a subclass overrides
    // it. It comes last because it needs the grid and the pager.
    FormCreate();
}

void DefinitionList::FormCreate()
{
    Tfr_template::FormCreate();
    ApplySessionLook(DBGrid1);
    // Leaves sort_ and the macros unset; bt_searchClick makes the same connection test, so the
    // query is not opened without them.
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    // The list starts sorted by its first column, which is thereby also the first search column.
    // The grid's order text, its sort mark and the ORDER macro are set together so that they
    // agree.
    sort_ = setup_.columns.value(0).field;
    DBGrid1->setOrderText(sort_);
    DBGrid1->setSortColumn(0);
    list_.setMacro(QStringLiteral("ORDER"), zgrid::orderByClause(sort_));
    offset_ = 0;
    if (pager_)
        pager_->pageSize = MaxLimitRows();
    list_.setMacro(QStringLiteral("LIMIT"), MaxLimitClause());
}

void DefinitionList::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

void DefinitionList::bt_searchClick()
{
    if (!MainConnectionUp())
        return;
    // The search column is a column of the grid (the title clicked last),
    // never text from elsewhere.
    const QString column = zgrid::orderField(sort_);
    QString where;
    const QString text = txt_search->text().trimmed();
    // The column name is put into the SQL as text and so must pass isColumnName; the typed text is
    // bound. If the name does not pass, the text filter is left out altogether, including its
    // description half.
    if (!text.isEmpty() && zgrid::isColumnName(column)) {
        where = QStringLiteral("(%1 LIKE :cari OR %2 LIKE :cari)").arg(column, setup_.descriptionColumn);
        list_.bindValue(QStringLiteral(":cari"), zgrid::likePattern(text, zgrid::LikeMatch::ContainsLiteral));
    }
    if (chk_flag_aktif) {
        // The parentheses around the text filter matter here, as AND binds tighter than OR. Typing
        // ab with sort column kode, description column nama and the box ticked on p.aktif gives
        // (kode LIKE :cari OR nama LIKE :cari) AND p.aktif = 1.
        const QString active = setup_.activeColumn + (chk_flag_aktif->isChecked() ? QStringLiteral(" = 1")
                                                                                  : QStringLiteral(" = 0"));
        where = where.isEmpty() ? active : where + QStringLiteral(" AND ") + active;
    }
    list_.setMacro(QStringLiteral("WHERE"), where.isEmpty() ? QString() : QStringLiteral("WHERE ") + where);
    if (pager_) {
        // Back to the first page, since a new filter may leave fewer rows than the old offset.
        pager_->load(0);
        return;
    }
    list_.setMacro(QStringLiteral("LIMIT"), MaxLimitClause());
    if (!list_.open())
        ShowMsg(2, list_.errorText());
}

// Only records the order, which the next bt_searchClick uses to choose its search column.
void DefinitionList::DBGrid1TitleClick(int, const QString& order) { sort_ = order; }

bool DefinitionList::refuseEmpty()
{
    // A query that is not open counts as empty too, so callers may read the current row once this
    // returns false.
    if (list_.isActive() && !list_.isEmpty())
        return false;
    ShowMsg(2, QStringLiteral("Maaf, tdak ada data...!"));
    return true;
}

void DefinitionList::deleteUnlessUsed(const QVector<CodeColumn>& rows, const QVector<CodeColumn>& usedBy)
{
    if (refuseEmpty())
        return;
    // Remembered before the refresh below, which reads the rows anew.
    const int row = DBGrid1->currentRow();
    const QString key = QuotedStr(list_.text(rows.value(0).column));
    QStringList uses;
    // For a table prod with column kode and the code A1 this gives EXISTS (SELECT 1 FROM
    // <DbName>.prod WHERE kode = 'A1'); several are joined with OR. With no `usedBy` the condition
    // is the constant 0, so that both the SELECT and the NOT (...) below remain valid SQL.
    for (const CodeColumn& u : usedBy)
        uses << QStringLiteral("EXISTS (SELECT 1 FROM %1.%2 WHERE %3 = %4)").arg(DbName, u.table, u.column, key);
    const QString inUse = uses.isEmpty() ? QStringLiteral("0") : uses.join(QStringLiteral(" OR "));
    // Any answer other than "0" refuses the delete. This first test serves the user's message;
    // each DELETE repeats the condition because another session may start using the code while the
    // question is open.
    if (GetSQLValue(QStringLiteral("SELECT ") + inUse) != QStringLiteral("0")) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak dapat menghapus data, data masih digunakan oleh tabel lain!"));
    } else if (ShowMsg(3, QStringLiteral("Yakin data ingin dihapus ?"))) {
        QStringList script = NewScript();
        for (const CodeColumn& r : rows)
            script << QStringLiteral("DELETE FROM %1.%2 WHERE %3 = %4 AND NOT (%5);")
                          .arg(DbName, r.table, r.column, key, inUse);
        SaveOptions options;
        options.question = SaveQuestion::Hapus;
        options.errorFirst = true;
        SaveScriptWithRetry(script, objectName(), options);
    }
    refresh();
    // Stays at the same place in the list, or on the new last row: deleting row 4 of rows 0 to 4
    // leaves four rows and selects row 3.
    if (row >= 0 && !list_.isEmpty())
        DBGrid1->setCurrentRow(qMin(row, list_.rowCount() - 1));
}

// Fills two grid columns, the caption in `column` and the field in the next, so a second pair in
// the same row starts at column + 2. The field must already have its parent, which the label
// shares.
QLabel* addFieldRow(QGridLayout* grid, int row, int column, const QString& caption, QWidget* field, QWidget* extra)
{
    auto* label = new QLabel(caption, field->parentWidget());
    label->setBuddy(field);
    grid->addWidget(label, row, column);
    if (extra) {
        auto* box = new QHBoxLayout;
        box->setSpacing(2);
        box->addWidget(field, 1);
        box->addWidget(extra);
        grid->addLayout(box, row, column + 1);
    } else {
        grid->addWidget(field, row, column + 1);
    }
    return label;
}

QToolButton* pickerButton(QWidget* parent, const QString& objectName)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(objectName);
    b->setText(QStringLiteral("..."));
    // Clicking the button leaves the focus in the field beside it, so a check tied to leaving that
    // field does not fire on a half-typed code just as the user opens the picker.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLineEdit* newLineEdit(QWidget* parent, const QString& objectName, const QString& hint, int maxLength)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(objectName);
    e->setToolTip(hint);
    // Zero keeps Qt's own default limit; setMaxLength(0) would allow no text at all.
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

// Returns true when the code is refused, so the caller stops on true. A blank code passes, which
// leaves a required-field check to the caller.
bool RefuseExistingCode(QLineEdit* code, const QString& table, const QString& column)
{
    if (IsBlank(code->text()))
        return false;
    const QString count = GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.%2 WHERE %3 = %4")
                                          .arg(DbName, table, column, QuotedStr(code->text())));
    if (count == u"0")
        return false;
    // The hint serves as the code's name in the warning, so it has to stay the one given to
    // newLineEdit. CheckAccountField and PickAccountInto overwrite the hint of their field.
    ShowMsg(2, code->toolTip() + QStringLiteral(" tersebut sudah ada"));
    code->setFocus();
    return true;
}

// True means refused, as in RefuseExistingCode, and a blank account passes.
bool RefuseNonDetailAccount(QLineEdit* account)
{
    if (IsBlank(account->text()) || DetailAccountExists(account->text()))
        return false;
    ShowMsg(2, QStringLiteral("Kode perkiraan tersebut tidak ada atau bukan perkiraan detail...!"));
    account->setFocus();
    return true;
}

std::optional<PickedAccount> PickAccount(QWidget* parent)
{
    Tfr_DaftarPerkiraan picker(parent);
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2)
        return std::nullopt;
    // Both texts are taken from the picker's current row while the picker still exists; it is
    // destroyed on return.
    return PickedAccount{picker.MyQDaftarPerkiraan.text(QStringLiteral("kode_perk")),
                         picker.MyQDaftarPerkiraan.text(QStringLiteral("nama_perk"))};
}

// The other way round from the Refuse functions: true means the field may stand. A refusal leaves
// the former hint in place.
bool CheckAccountField(QLineEdit* field)
{
    if (!IsBlank(field->text()) && !AccountExists(field->text().trimmed())) {
        ShowMsg(2, QStringLiteral("Kode perkiraan tersebut tidak ada"));
        if (field->isVisible())
            field->setFocus();
        return false;
    }
    // For a blank field AccountName gives an empty text, which clears the name of the account that
    // stood there before.
    field->setToolTip(AccountName(field->text().trimmed()));
    return true;
}

bool PickAccountInto(QWidget* parent, QLineEdit* field)
{
    const auto picked = PickAccount(parent);
    if (!picked)
        return false;
    field->setText(picked->kode_perk);
    // The picker's names are indented by level, hence the trim. The name is already at hand, so no
    // further lookup is made.
    field->setToolTip(picked->nama_perk.trimmed());
    return true;
}

bool AccountExists(const QString& kode_perk)
{
    return GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.perkiraan WHERE kode_perk = %2")
                           .arg(DbName, QuotedStr(kode_perk)))
        != QStringLiteral("0");
}

bool DetailAccountExists(const QString& kode_perk)
{
    // Header accounts are left out by the g_or_d condition, so a code can pass AccountExists and
    // still fail here.
    return GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.perkiraan WHERE g_or_d = 'D' AND kode_perk = %2")
                           .arg(DbName, QuotedStr(kode_perk)))
        != QStringLiteral("0");
}

QString AccountName(const QString& kode_perk)
{
    // A blank code is answered without a query.
    if (kode_perk.trimmed().isEmpty())
        return QString();
    return LookupText(DbName + QStringLiteral(".perkiraan"), QStringLiteral("kode_perk"), kode_perk,
                      QStringLiteral("nama_perk"));
}
