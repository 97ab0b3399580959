/*
 * Edits the stored lines of report forms straight in the database: the grid shows what the last
 * query read, and changes go out as SQL and are read back. The base class builds the widgets, the
 * cell writer and the code pickers; the two subclasses supply the filter, the sort order, the
 * function keys and the way a line is inserted or deleted. MyQLines is the shared state: its
 * current row names the line that a delete or a picked code applies to. A subclass constructor
 * fills cb_form, calls FormCreate() and then loads the list through cb_formChange().
 */
#include "reports/accounting/SettingFormLines.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateCari.h"
#include "platform/db/SqlScript.h"
#include "reports/accounting/rules/ReportLineRules.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

// Builds the screen but loads nothing: refresh() calls filterOf() and orderText(), which are pure
// virtual here and cannot be reached until the subclass constructor runs. The subclasses therefore
// do the first load themselves.
Tfr_SettingFormLines::Tfr_SettingFormLines(const QString& formName, const QString& caption, const QString& table,
                                           const QVector<zgrid::GridColumn>& columns, const QStringList& editable,
                                           QWidget* parent)
    : Tfr_template(parent), table_(table)
{
    setObjectName(formName);
    setWindowTitle(caption);
    setSizeGripEnabled(true);
    cb_form = new QComboBox(this);
    cb_form->setObjectName(QStringLiteral("cb_form"));
    MyQLines.setConnection(MainConnection());
    // &WHERE and &ORDER are macros that refresh() fills before each open. SELECT * also brings in
    // the id, which every write needs and which the cash-flow grid does not show as a column.
    MyQLines.setSql(QStringLiteral("SELECT * FROM %1.%2 &WHERE &ORDER").arg(DbName, table));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQLines);
    DBGrid1->setColumns(columns);
    DBGrid1->setLook(SessionGridLook());
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // A typed cell is written to its line at once; the column comes from
    // the editor's own list, the value is quoted.
    DBGrid1->setCellEditing(editable, [this](int row, const QString& field, const QString& text) -> std::optional<QString> {
        // The rule check comes before any SQL, so a refused text never reaches the table. A
        // returned text means "not saved", nullopt means "saved".
        if (const auto refusal = accounting::cellRefusal(field, text))
            return refusal;
        // The id comes from the edited row, which the grid passes in, not from the query's current
        // row.
        const QString id = MyQLines.value(row, MyQLines.fieldIndex(QStringLiteral("id"))).toString();
        try {
            RunSQLNoLog(QStringLiteral("UPDATE %1.%2 SET `%3` = %4 WHERE id = %5")
                            .arg(DbName, table_, field, QuotedStr(text.trimmed()), QuotedStr(id)));
        } catch (const zdb::DbError& e) {
            // A database error takes the same way out as a rule refusal, so the cell counts as not
            // saved.
            return e.message();
        }
        return std::nullopt;
    });
    DBGrid1->setCellMode(true, false);
    // A double click edits; the function keys stay with the pickers.
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked);
    connect(DBGrid1, &zgrid::DataGrid::cellRefused, this, [](const QString& message) {
        if (!message.isEmpty())
            ShowMsg(2, message);
    });
    // The whole list is read again because the edited column may be a sort column: a new no_urut
    // can move the line. The id finds it at its new place, and the row is only the fallback.
    connect(DBGrid1, &zgrid::DataGrid::cellSaved, this, [this](int row) {
        refresh(MyQLines.value(row, MyQLines.fieldIndex(QStringLiteral("id"))), row);
    });
    bt_insert = ScreenButton(this, "bt_insert", QStringLiteral("&Insert"));
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("&Delete"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Jenis Form"), this));
    top->addWidget(cb_form, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(ButtonRow({bt_insert, bt_delete, bt_close}));
    resize(980, 560);
    // This fires on index changes made by code too, which is why the subclasses block cb_form's
    // signals while they fill it.
    connect(cb_form, &QComboBox::currentIndexChanged, this, &Tfr_SettingFormLines::cb_formChange);
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_SettingFormLines::bt_insertClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_SettingFormLines::bt_deleteClick);
    // Closing has nothing left to save, since cells, inserts, deletes and picked codes are written
    // when they happen.
    connect(bt_close, &QPushButton::clicked, this, &QDialog::accept);
}

// Without an id or a row the cursor goes to the first line, as the old position means nothing in
// another form's list.
void Tfr_SettingFormLines::cb_formChange()
{
    refresh();
}

// Every reload passes through here, so the filter and the order are built afresh from the selector
// each time. A failed open is shown and the cursor is left alone.
void Tfr_SettingFormLines::refresh(const QVariant& id, int row)
{
    MyQLines.setMacro(QStringLiteral("WHERE"), filterOf(cb_form->currentIndex()));
    MyQLines.setMacro(QStringLiteral("ORDER"), orderText());
    if (!MyQLines.open()) {
        ShowMsg(2, MyQLines.errorText());
        return;
    }
    const int idColumn = MyQLines.fieldIndex(QStringLiteral("id"));
    // An invalid id skips the search and leaves `row` as the caller gave it. The ids are compared
    // as text because callers pass either a QString or the value read from the query.
    for (int r = 0; id.isValid() && r < MyQLines.rowCount(); ++r)
        if (MyQLines.value(r, idColumn).toString() == id.toString()) {
            row = r;
            break;
        }
    // After the last of five lines (row 4) is deleted, four remain and the bound gives row 3; a
    // row of -1 becomes 0. An empty list is left out because the upper bound would be -1, below
    // the lower one.
    if (MyQLines.rowCount() > 0)
        DBGrid1->setCurrentRow(qBound(0, row, MyQLines.rowCount() - 1));
}

// Runs a multi-statement script on the main connection and shows its error. False tells the caller
// that the script did not go through.
bool Tfr_SettingFormLines::runLineScript(const QString& script)
{
    const zdb::ScriptResult result = zdb::runScript(*MainConnection(), script);
    if (!result.ok) {
        ShowMsg(2, result.error);
        return false;
    }
    return true;
}

void Tfr_SettingFormLines::bt_deleteClick()
{
    if (MyQLines.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf tidak ada data !"));
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Yakin menghapus data ini ?")))
        return;
    // The row is noted before the delete, since the line's id will be gone afterwards: the cursor
    // lands on the line that moved up into its place.
    const int row = DBGrid1->currentRow();
    // The result is not needed: deleteCurrent() has shown its own failure, and the list is read
    // again either way.
    deleteCurrent();
    refresh({}, row);
}

// Lets the user pick a code and appends it to the spec's target column of the current line. F2
// opens the account picker; other keys open the general search over the table named in the spec.
// False means that nothing was picked or that the write failed.
bool Tfr_SettingFormLines::appendPicked(const PickSpec& spec)
{
    QString code;
    if (spec.key == Qt::Key_F2) {
        auto picker = std::make_unique<Tfr_DaftarPerkiraan>(this);
        // The tag is set to something other than 2 before the dialog opens, so a 2 afterwards can
        // only come from a choice made in it.
        picker->setTag(1);
        ExecModal(*picker);
        if (picker->Tag() != 2)
            return false;
        code = picker->MyQDaftarPerkiraan.text(QStringLiteral("kode_perk"));
    } else {
        auto picker = std::make_unique<Tfr_TempCari>(this);
        picker->setWindowTitle(QString::fromLatin1(spec.caption));
        // The inner select renames the code table's columns to id and nama and supplies constant
        // dates and a user, so one picker serves tables with different column names. It is wrapped
        // as a derived table because a WHERE can use such aliases only from outside the select
        // that defines them.
        picker->MyQReff.setSql(QStringLiteral("select * from (select %1 as id, %2 as nama, curdate() as tgl_buat, "
                                              "curdate() as tgl_use, 'System' as user from %3.%4) xxx &WHERE &ORDER &LIMIT")
                                   .arg(QString::fromLatin1(spec.idColumn), QString::fromLatin1(spec.nameColumn), DbName,
                                        QString::fromLatin1(spec.table)));
        picker->DBGrid1->setTitle(1, QString::fromLatin1(spec.nameTitle));
        picker->FormCreate();
        picker->setTag(0);
        ExecModal(*picker);
        if (picker->Tag() != 2)
            return false;
        code = picker->MyQReff.text(QStringLiteral("id"));
    }
    // Row and id are kept before the write because refresh() reopens the query they are read from.
    const int row = DBGrid1->currentRow();
    const QString target = QString::fromLatin1(spec.target);
    const QString id = MyQLines.text(QStringLiteral("id"));
    // The code is appended to the list as the server holds it, not as this
    // grid read it: two users adding a code to one line each keep both
    // (writing the grid's copy back would drop what the other added since).
    try {
        // appendCodeSql() gets the column in backticks, not a value, so the new list is worked out
        // inside the UPDATE itself.
        RunSQLNoLog(QStringLiteral("UPDATE %1.%2 SET `%3` = %4 WHERE id = %5")
                        .arg(DbName, table_, target, accounting::appendCodeSql(QStringLiteral("`%1`").arg(target), QuotedStr(code)),
                             QuotedStr(id)));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    refresh(id, row);
    return true;
}

// Handles the pickers' function keys and passes other keys on to the base form.
void Tfr_SettingFormLines::keyPressEvent(QKeyEvent* e)
{
    // Ctrl+Delete stops here and does not reach the base form; deleting goes through
    // bt_deleteClick() and its question.
    if (e->key() == Qt::Key_Delete && (e->modifiers() & Qt::ControlModifier))
        return;
    for (const PickSpec& spec : picks())
        if (e->key() == spec.key) {
            // A code goes to an existing line only.
            if (!MyQLines.isEmpty())
                appendPicked(spec);
            // The key counts as handled even when the list is empty or the picker was cancelled.
            return;
        }
    Tfr_template::keyPressEvent(e);
}

// ---- The risk-weighted-assets lines ---------------------------------------

Tfr_SettingFormLapATMR::Tfr_SettingFormLapATMR(QWidget* parent)
    : Tfr_SettingFormLines(
          QStringLiteral("fr_SettingFormLapATMR"), QStringLiteral("Setting Form Laporan ATMR"), QStringLiteral("acc_camel"),
          {{QStringLiteral("id"), QStringLiteral("ID")},
           {QStringLiteral("no_id"), QStringLiteral("Nomor")},
           {QStringLiteral("deskripsi"), QStringLiteral("Deskripsi")},
           {QStringLiteral("bobot_resiko"), QStringLiteral("BR (%)")},
           {QStringLiteral("kode_perk"), QStringLiteral("Kode Perkiraan")},
           {QStringLiteral("gol_debitur"), QStringLiteral("Gol. Debitur")},
           {QStringLiteral("gol_penjamin"), QStringLiteral("Gol. Penjamin")},
           {QStringLiteral("jenis_agunan"), QStringLiteral("Jenis Agunan")},
           {QStringLiteral("jenis_penggunaan"), QStringLiteral("Jenis Penggunaan")}},
          {QStringLiteral("no_id"), QStringLiteral("deskripsi"), QStringLiteral("bobot_resiko"), QStringLiteral("kode_perk"),
           QStringLiteral("gol_debitur"), QStringLiteral("gol_penjamin"), QStringLiteral("jenis_agunan"),
           QStringLiteral("jenis_penggunaan")},
          parent)
{
    // The keys listed here repeat those in picks(), so a change there needs one here.
    DBGrid1->setToolTip(QStringLiteral("Edit = Doble Klik pada kolom tujuan\nF2 = Untuk menambah Kode Perkiraan\n"
                                       "F3 = Untuk Menambah Gol. Debitur\nF4 = Untuk Menambah Gol. Penjamin\n"
                                       "F5 = Untuk Menambah Jenis Agunan\nF6 = Untuk Menambah Jenis Penggunaan"));
    // The first addItem() moves the index from -1 to 0, which would run a query before
    // FormCreate(). The block lasts until the constructor ends, so the list is loaded by the
    // direct call below.
    const QSignalBlocker block(cb_form);
    for (const accounting::CamelKind& k : accounting::camelKinds())
        cb_form->addItem(QString::fromLatin1(k.item), QString::fromLatin1(k.jenis));
    FormCreate();
    cb_formChange();
}

QString Tfr_SettingFormLapATMR::filterOf(int index) const
{
    const auto& kinds = accounting::camelKinds();
    // An index of -1, when nothing is selected, falls back to the first kind.
    const int i = index >= 0 && index < kinds.size() ? index : 0;
    return QStringLiteral("WHERE jenis=\"%1\"").arg(QString::fromLatin1(kinds[i].jenis));
}

QString Tfr_SettingFormLapATMR::orderText() const { return QStringLiteral("ORDER BY jenis, id"); }

// For F2 only the key and the target are read, so its other texts stay empty.
QVector<Tfr_SettingFormLines::PickSpec> Tfr_SettingFormLapATMR::picks() const
{
    return {{Qt::Key_F2, "", "", "", "", "", "kode_perk"},
            {Qt::Key_F3, "Search Gol. Debitur", "kre_kode_gol_debitur", "kode_gol_debitur", "deskripsi_gol_debitur",
             "Deskripsi Gol. Debitur", "gol_debitur"},
            {Qt::Key_F4, "Search Gol. Penjamin", "kre_kode_gol_penjamin", "kode_gol_penjamin", "deskripsi_gol_penjamin",
             "Deskripsi Gol. Penjamin", "gol_penjamin"},
            {Qt::Key_F5, "Search Jenis Agunan", "kre_kode_jenis_agunan", "kode_jenis_agunan", "deskripsi_jenis_agunan",
             "Deskripsi Jenis Agunan", "jenis_agunan"},
            {Qt::Key_F6, "Search Jenis Penggunaan", "kre_kode_jenis_penggunaan", "kode_jenis_penggunaan",
             "deskripsi_jenis_penggunaan", "Deskripsi Jenis Penggunaan", "jenis_penggunaan"}};
}

// Adds a placeholder line of the selected kind, for the user to fill in by editing its cells, and
// puts the cursor on it.
void Tfr_SettingFormLapATMR::bt_insertClick()
{
    const auto& kinds = accounting::camelKinds();
    const accounting::CamelKind& kind = kinds[qBound(0, cb_form->currentIndex(), int(kinds.size()) - 1)];
    QString id = QString::number(kind.baseId);
    if (!MyQLines.isEmpty()) {
        try {
            // The highest id over all kinds, not only the one shown: with 412 as the highest, the
            // new line gets 413. copyLinesSql() copies the lines of all kinds into a table keyed
            // by id alone, so two kinds must not share an id.
            id = GetSQLValue(QStringLiteral("SELECT id+1 AS newid FROM %1.acc_camel ORDER BY id DESC LIMIT 1").arg(DbName));
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
            return;
        }
    }
    try {
        RunSQLNoLog(QStringLiteral("INSERT INTO %1.acc_camel (id, no_id, jenis, deskripsi) VALUES (%2, '1.01', %3, 'new')")
                        .arg(DbName, QuotedStr(id), QuotedStr(QString::fromLatin1(kind.jenis))));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // This also runs after a failed insert; the id is then not found and the cursor goes to the
    // first line.
    refresh(id);
}

bool Tfr_SettingFormLapATMR::deleteCurrent()
{
    try {
        RunSQLNoLog(QStringLiteral("DELETE FROM %1.acc_camel where id=%2").arg(DbName, QuotedStr(MyQLines.text(QStringLiteral("id")))));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    return true;
}

// ---- The cash-flow lines --------------------------------------------------

Tfr_SettingFormLapArusKas::Tfr_SettingFormLapArusKas(QWidget* parent)
    : Tfr_SettingFormLines(QStringLiteral("fr_SettingFormLapArusKas"), QStringLiteral("Setting Form Arus Kas"),
                           QStringLiteral("acc_laporanbi_2010"),
                           {{QStringLiteral("sandi_bi"), QStringLiteral("Sandi")},
                            {QStringLiteral("no_urut"), QStringLiteral("No. Urut")},
                            {QStringLiteral("deskripsi"), QStringLiteral("Deskripsi")},
                            {QStringLiteral("kode_perk"), QStringLiteral("Kode Perkiraan")},
                            {QStringLiteral("hal"), QStringLiteral("Hal")},
                            {QStringLiteral("type"), QStringLiteral("Type")}},
                           {QStringLiteral("sandi_bi"), QStringLiteral("no_urut"), QStringLiteral("deskripsi"),
                            QStringLiteral("kode_perk"), QStringLiteral("hal")},
                           parent)
{
    const QSignalBlocker block(cb_form);
    cb_form->addItem(QStringLiteral("Form Arus Kas"), QStringLiteral("AK"));
    // There is only one form to choose, so the selector just shows its name, and filterOf()
    // ignores the index.
    cb_form->setEnabled(false);
    FormCreate();
    cb_formChange();
}

QString Tfr_SettingFormLapArusKas::filterOf(int) const { return QStringLiteral("WHERE jenis_form=\"AK\""); }

QString Tfr_SettingFormLapArusKas::orderText() const { return QStringLiteral("ORDER BY hal, no_urut"); }

QVector<Tfr_SettingFormLines::PickSpec> Tfr_SettingFormLapArusKas::picks() const
{
    return {{Qt::Key_F2, "", "", "", "", "", "kode_perk"}};
}

// Inserts relative to the current line, whose page (hal) and number (no_urut) the script receives.
// An empty list has no such line and takes a script of its own.
void Tfr_SettingFormLapArusKas::bt_insertClick()
{
    if (MyQLines.isEmpty()) {
        if (runLineScript(accounting::cashFlowFirstLineScript(DbName)))
            refresh();
        return;
    }
    const int row = DBGrid1->currentRow();
    const int hal = MyQLines.integer(QStringLiteral("hal"));
    const int noUrut = MyQLines.integer(QStringLiteral("no_urut"));
    runLineScript(accounting::cashFlowInsertScript(DbName, hal, noUrut));
    // The new line's id is not known here, so the cursor is restored by row.
    refresh({}, row);
}

bool Tfr_SettingFormLapArusKas::deleteCurrent()
{
    // QuotedStr is handed over as a function, so the id is quoted inside the script as it is in
    // the other statements here.
    return runLineScript(accounting::cashFlowDeleteScript(DbName, MyQLines.text(QStringLiteral("id")),
                                                          [](const QString& v) { return QuotedStr(v); }));
}
