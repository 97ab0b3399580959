/*
 * Lists the rows of the parameter table in a grid and edits one of them at a time in a panel below
 * it. MyQParameter feeds the grid; a search only swaps its WHERE macro and reopens it, and each
 * successful save or delete reopens it as well. Insert and Edit both open the panel through
 * showPanel and both end in bt_saveClick. Tag 1 means the panel holds unsaved input, and it is
 * cleared by a save or by Cancel.
 */
#include "app/SettingParameterGlobal.h"

#include "app/SettingRules.h"
#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "core/pickers/GridSettings.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLineEdit* parameterEdit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

}  // namespace

Tfr_SettingParameterGlobal::Tfr_SettingParameterGlobal(QWidget* parent)
    : Tfr_template(parent), MyQParameter(MainConnection())
{
    setObjectName(QStringLiteral("fr_SettingParameterGlobal"));
    setWindowTitle(QStringLiteral("Setting Parameter Global"));
    MyQParameter.setObjectName(QStringLiteral("MyQParameter"));
    // FormCreate opens the query the grid displays, so the grid must be built and connected to
    // MyQParameter first.
    buildLayout();
    FormCreate();
    fr_SettingParameterGlobal = this;
}

Tfr_SettingParameterGlobal::~Tfr_SettingParameterGlobal()
{
    // Only the instance the pointer refers to may clear it; a later one may have replaced it.
    if (fr_SettingParameterGlobal == this)
        fr_SettingParameterGlobal = nullptr;
}

void Tfr_SettingParameterGlobal::buildLayout()
{
    sPanel2 = new QWidget(this);
    sPanel2->setObjectName(QStringLiteral("sPanel2"));
    Edit1 = parameterEdit(sPanel2, "Edit1");
    bt_search = ScreenButton(sPanel2, "bt_search", QStringLiteral("Search"));
    bt_search->setDefault(true);
    auto* top = new QHBoxLayout(sPanel2);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(new QLabel(QStringLiteral("Search"), sPanel2));
    top->addWidget(Edit1, 1);
    top->addWidget(bt_search);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQParameter);
    // The column names have to match those selected in FormCreate.
    DBGrid1->setColumns({{QStringLiteral("id"), QStringLiteral("id")},
                         {QStringLiteral("value"), QStringLiteral("value")},
                         {QStringLiteral("keterangan"), QStringLiteral("keterangan")}});
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append);
    ApplySessionLook(DBGrid1);
    DBGrid1->setColumnWidth(0, 300);
    DBGrid1->setColumnWidth(1, 200);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    bt_insert = ScreenButton(this, "bt_insert", QStringLiteral("Insert"));
    bt_edit = ScreenButton(this, "bt_edit", QStringLiteral("Edit"));
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("Delete"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));
    QHBoxLayout* buttons = ButtonRow({bt_insert, bt_edit, bt_delete, bt_close});

    panel_edit = new QWidget(this);
    panel_edit->setObjectName(QStringLiteral("panel_edit"));
    keyid = parameterEdit(panel_edit, "keyid");
    keyvalue = parameterEdit(panel_edit, "keyvalue");
    keyvalue->setToolTip(QStringLiteral("F2: pilih kode perkiraan"));
    keterangan = parameterEdit(panel_edit, "keterangan");
    bt_save = ScreenButton(panel_edit, "bt_save", QStringLiteral("Save"));
    bt_cancel = ScreenButton(panel_edit, "bt_cancel", QStringLiteral("Cancel"));
    auto* edit = new QHBoxLayout(panel_edit);
    edit->setContentsMargins(0, 0, 0, 0);
    edit->addWidget(new QLabel(QStringLiteral("Key ID"), panel_edit));
    edit->addWidget(keyid, 2);
    edit->addWidget(new QLabel(QStringLiteral("Key Value"), panel_edit));
    edit->addWidget(keyvalue, 2);
    edit->addWidget(new QLabel(QStringLiteral("Keterangan"), panel_edit));
    edit->addWidget(keterangan, 2);
    edit->addWidget(bt_save);
    edit->addWidget(bt_cancel);
    panel_edit->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sPanel2);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(panel_edit);
    layout->addLayout(buttons);
    resize(760, 480);

    connect(bt_search, &QPushButton::clicked, this, &Tfr_SettingParameterGlobal::bt_searchClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_SettingParameterGlobal::bt_searchClick);
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_SettingParameterGlobal::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_SettingParameterGlobal::bt_editClick);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_SettingParameterGlobal::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_SettingParameterGlobal::bt_deleteClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_SettingParameterGlobal::reject);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_SettingParameterGlobal::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_SettingParameterGlobal::bt_cancelClick);
    // The signal textEdited fires for typing but not for setText or clear. Filling the panel in
    // bt_insertClick and bt_editClick therefore does not count as a change.
    for (QLineEdit* e : {keyid, keyvalue, keterangan})
        connect(e, &QLineEdit::textEdited, this, &Tfr_SettingParameterGlobal::keyvalueChange);
    // Both filters lead to eventFilter below, which handles F2 in the value field and Ctrl+Delete
    // in the search field.
    keyvalue->installEventFilter(this);
    Edit1->installEventFilter(this);
}

void Tfr_SettingParameterGlobal::FormCreate()
{
    Tfr_template::FormCreate();
    if (!DBGrid1)
        return;  // the base constructor's call, before the controls exist
    // The words starting with an ampersand are macros. WHERE is supplied by bt_searchClick and
    // ORDER by the next line, so a search keeps the sort order and need not rebuild the statement.
    MyQParameter.setSql(QStringLiteral("SELECT `id`, `value`, `keterangan` FROM %1.parameter &WHERE &ORDER &LIMIT").arg(DbName));
    MyQParameter.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY `id`, `value` "));
    reopen();
}

// Reports a failure itself, so callers need no message of their own.
bool Tfr_SettingParameterGlobal::reopen()
{
    if (MyQParameter.open())
        return true;
    ShowMsg(2, MyQParameter.errorText());
    return false;
}

void Tfr_SettingParameterGlobal::bt_searchClick()
{
    if (!MyQParameter.isActive())
        return;
    // Blank input leaves the macro empty, which brings all rows back. The text ACC gives WHERE
    // `id` LIKE '%ACC%' or `value` LIKE '%ACC%', so it is found anywhere in either column.
    const QString text = Edit1->text().trimmed();
    QString where;
    if (!text.isEmpty()) {
        const QString pattern = QuotedStr(u'%' + text + u'%');
        where = QStringLiteral("WHERE `id` LIKE ") + pattern + QStringLiteral(" or `value` LIKE ") + pattern;
    }
    MyQParameter.setMacro(QStringLiteral("WHERE"), where);
    reopen();
}

void Tfr_SettingParameterGlobal::ShowOnlyKeysLike(const QString& prefix)
{
    // The hidden search field still supplies the filter, so the text must be set before
    // bt_searchClick reads it. Editing stays available, by button or double click.
    Edit1->setText(prefix);
    sPanel2->hide();
    bt_insert->hide();
    bt_delete->hide();
    bt_searchClick();
}

// While the panel is open the grid and the main buttons are disabled, so another row cannot be
// picked and a second Insert cannot wipe what was typed. The panel is left through Save or Cancel.
void Tfr_SettingParameterGlobal::showPanel(bool shown)
{
    panel_edit->setVisible(shown);
    for (QPushButton* b : {bt_insert, bt_edit, bt_delete, bt_close})
        b->setEnabled(!shown);
    DBGrid1->setEnabled(!shown);
}

bool Tfr_SettingParameterGlobal::setLengthsFromColumns()
{
    try {
    // Each edit takes what its column holds (a TEXT column more than an
    // edit line can, so the edit's own limit).
    for (QLineEdit* e : {keyid, keyvalue, keterangan}) {
        // The column name is chosen by comparing pointers, so a further edit in this loop needs
        // its own case; otherwise it would get the length of keterangan.
        const QString column = e == keyid ? QStringLiteral("id") : e == keyvalue ? QStringLiteral("value") : QStringLiteral("keterangan");
        const QString size = GetSQLValue(QStringLiteral("SELECT CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS "
                                                        "WHERE TABLE_SCHEMA=%1 AND TABLE_NAME='parameter' AND COLUMN_NAME=%2")
                                             .arg(QuotedStr(DbName), QuotedStr(column)));
        const qint64 n = size.toLongLong();
        // A column of 100 characters gives 100, while 65535 exceeds the limit and gives 32767.
        // Text that is not a number reads as 0 and gives 32767 too.
        e->setMaxLength(n > 0 && n < 32767 ? int(n) : 32767);
    }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    return true;
}

void Tfr_SettingParameterGlobal::bt_insertClick()
{
    // The lengths are set before the fields are filled, because a line edit cuts text that exceeds
    // its limit. If they cannot be read, the panel stays closed.
    if (!setLengthsFromColumns())
        return;
    showPanel(true);
    keyid->clear();
    keyvalue->clear();
    keterangan->clear();
    keyid->setFocus();
}

void Tfr_SettingParameterGlobal::bt_editClick()
{
    // Also reached by a double click in the grid, so it checks for itself that there is a row to
    // edit.
    if (!MyQParameter.isActive() || MyQParameter.isEmpty())
        return;
    if (!setLengthsFromColumns())
        return;
    showPanel(true);
    keyid->setText(MyQParameter.text(QStringLiteral("id")));
    keyvalue->setText(MyQParameter.text(QStringLiteral("value")));
    keterangan->setText(MyQParameter.text(QStringLiteral("keterangan")));
    // The cursor goes to the value, the part usually changed, while Insert starts at the key. The
    // key can be edited here too, and the save uses whatever key the panel then shows.
    keyvalue->setFocus();
}

void Tfr_SettingParameterGlobal::keyvalueChange() { setTag(1); }

void Tfr_SettingParameterGlobal::keyvalueChooseAccount()
{
    Tfr_DaftarPerkiraan* picker = fr_DaftarPerkiraan ? fr_DaftarPerkiraan : new Tfr_DaftarPerkiraan(this);
    picker->setTag(1);  // header accounts may be chosen too
    ExecModal(*picker);
    // Only Tag 2 means that an account was chosen; otherwise the value remains untouched.
    if (picker->Tag() == 2) {
        // An empty value becomes the account itself, while 101 followed by a choice of 202 becomes
        // 101;202.
        const QString account = picker->MyQDaftarPerkiraan.text(QStringLiteral("kode_perk"));
        // Settings that hold several accounts keep them ";"-separated.
        keyvalue->setText(IsBlank(keyvalue->text()) ? account : keyvalue->text() + u';' + account);
        keyvalue->end(false);
        // Needed because setText does not fire textEdited, so keyvalueChange is not called for
        // this change.
        setTag(1);
    }
    // Deleted even if the picker existed before this call, so the chosen account is copied out
    // first.
    delete picker;
}

void Tfr_SettingParameterGlobal::bt_saveClick()
{
    const QString id = keyid->text();
    // The rule check comes first and returns a message only when it refuses the pair; the panel
    // then stays open for correction.
    if (const auto refusal = RefuseParameterValue(id, keyvalue->text())) {
        ShowMsg(2, *refusal);
        return;
    }
    try {
        // Any count other than 0 asks before going on. An existing row counts itself, so saving an
        // edit under its own ID asks as well.
        const QString count = GetSQLValue(QStringLiteral("select count(*) as hasil from %1.parameter WHERE id=%2")
                                              .arg(DbName, QuotedStr(id)));
        if (count != QStringLiteral("0") && !ShowMsg(3, QStringLiteral("ID tersebut sudah ada..., Lanjutkan ?")))
            return;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    QStringList script = NewScript();
    // REPLACE removes a row with the same unique key and inserts a new one, so all three columns
    // are given: one left out would fall back to its default. The texts go into a single arg call,
    // so a %1 typed in a value is not taken for a placeholder.
    script << QStringLiteral("REPLACE INTO %1.parameter SET `id`=%2, `value`=%3, `keterangan`=%4;")
                  .arg(DbName, QuotedStr(id), QuotedStr(keyvalue->text()), QuotedStr(keterangan->text()));
    if (!SaveScriptWithRetry(script, objectName()))
        return;  // reported by the retry question; the panel keeps the entry
    reopen();
    // Cleared only after the save succeeded; on a failure the tag stays 1 and closing still asks.
    setTag(0);
    showPanel(false);
}

void Tfr_SettingParameterGlobal::bt_deleteClick()
{
    if (!MyQParameter.isActive() || MyQParameter.isEmpty())
        return;
    if (!ShowMsg(3, QStringLiteral("Yakin akan menghapus data ini ?")))
        return;
    QStringList script = NewScript();
    // The row is identified by its key alone, taken from the current row of the grid.
    script << QStringLiteral("DELETE FROM %1.parameter WHERE id=%2;").arg(DbName, QuotedStr(MyQParameter.text(QStringLiteral("id"))));
    SaveOptions options;
    options.question = SaveQuestion::Hapus;
    if (SaveScriptWithRetry(script, objectName(), options))
        reopen();
}

void Tfr_SettingParameterGlobal::bt_cancelClick()
{
    // Discards the input without asking. The old texts may stay in the hidden fields, since Insert
    // clears them and Edit overwrites them.
    setTag(0);
    showPanel(false);
}

void Tfr_SettingParameterGlobal::done(int result)
{
    // Returning early keeps the dialog and the panel with its input; the base class closes it only
    // when there is nothing unsaved or the user agrees.
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_template::done(result);
}

bool Tfr_SettingParameterGlobal::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // The cast is valid only because the event type was checked just before.
        const auto* k = static_cast<QKeyEvent*>(event);
        if (watched == keyvalue && k->key() == Qt::Key_F2) {
            keyvalueChooseAccount();
            return true;
        }
        // Returning true swallows Ctrl+Delete, so the search field never acts on it; Delete alone
        // passes through and edits the text as usual.
        if (watched == Edit1 && k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier))
            return true;
    }
    return Tfr_template::eventFilter(watched, event);
}
