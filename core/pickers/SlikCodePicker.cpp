/*
 * Shows one code table, lets the user search it and returns the chosen code with its name; it also
 * checks a typed code against such a table. Hidden boxes carry the caller's settings: FormCreate
 * reads the table and filter3 and opens the list, while filter2 is tested when a code is chosen. A
 * text change rebuilds the WHERE macro and re-runs the query. The picker's Tag is 1 when a search
 * should land on an exact match and 2 once a code is chosen. SlikCodeField joins the check and the
 * dialog to the boxes of a form.
 */
#include "core/pickers/SlikCodePicker.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/PickerParts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <memory>

namespace {

// refreshList sets this text again on each run, after the macros have been filled, so their values
// have to outlast setSql.
const QString kListSql = QStringLiteral("SELECT `nomor`, `kode`, `nama`\nFROM &NAMA_TABLE\n&WHERE\n&HAVING\nORDER BY `nomor`");
const QString kActiveOnly = QStringLiteral("WHERE flg_aktif= '1' ");

// "<schema>.slik_ref_<list>" of letters, digits and "_": the table name is
// an identifier, so nothing else is let into the statement.
bool isCodeTable(const QString& table)
{
    // The schema is required: "db1.slik_ref_x" passes, "slik_ref_x" alone does not.
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9_]+\\.slik_ref_[A-Za-z0-9_]+$"));
    return shape.match(table).hasMatch();
}

// Only the table's value is trimmed here, so the caller passes b already trimmed; a stored " AB "
// then equals "ab".
bool sameText(const QVariant& a, const QString& b) { return a.toString().trimmed().compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

Tfr_MasterReferensiLapSLIK2016::Tfr_MasterReferensiLapSLIK2016(QWidget* parent)
    : Tfr_template(parent), MyQMasterReferensi(MainConnection(), kListSql)
{
    setObjectName(QStringLiteral("fr_MasterReferensiLapSLIK2016"));
    setWindowTitle(QStringLiteral("Master Referensi Lap SLIK 2016"));
    setSizeGripEnabled(true);
    MyQMasterReferensi.setObjectName(QStringLiteral("MyQMasterReferensi"));
    // This default has no schema, so isCodeTable turns it down and a search runs no query until
    // FormCreate has accepted a table.
    MyQMasterReferensi.setMacro(QStringLiteral("NAMA_TABLE"), QStringLiteral("slik_ref_lembaga_pemeringkat"));
    MyQMasterReferensi.setMacro(QStringLiteral("WHERE"), kActiveOnly);

    auto hidden = [this](const char* name, const QString& text) {
        auto* e = new QLineEdit(text, this);
        e->setObjectName(QString::fromLatin1(name));
        e->hide();
        return e;
    };
    nm_table = hidden("nm_table", QStringLiteral("slik_ref_lembaga_pemeringkat"));
    filter2 = hidden("filter2", QStringLiteral("`flg_aktif`=1"));
    filter3 = hidden("filter3", QString());

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = ScreenButton(this, "bt_search", QStringLiteral("Search"));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQMasterReferensi);
    DBGrid1->setColumns({{QStringLiteral("nomor"), QStringLiteral("Nomor")},
                         {QStringLiteral("kode"), QStringLiteral("Kode")},
                         {QStringLiteral("nama"), QStringLiteral("Nama")}});
    // Letters, digits and blanks typed in the list go to the search text;
    // Up and Down in the search text move the list.
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append);
    DBGrid1->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    QFont bold = DBGrid1->horizontalHeader()->font();
    bold.setBold(true);
    DBGrid1->horizontalHeader()->setFont(bold);
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    ApplySessionLook(DBGrid1);
    bt_pilih = ScreenButton(this, "bt_pilih", QStringLiteral("Pilih"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(PickerSearchRow(this, Edit1, bt_search));
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(ButtonRow({bt_pilih, bt_close}));
    resize(620, 440);

    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_MasterReferensiLapSLIK2016::Edit1Change);
    connect(bt_search, &QPushButton::clicked, this, &Tfr_MasterReferensiLapSLIK2016::bt_searchClick);
    connect(bt_pilih, &QPushButton::clicked, this, &Tfr_MasterReferensiLapSLIK2016::bt_pilihClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_MasterReferensiLapSLIK2016::bt_closeClick);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_MasterReferensiLapSLIK2016::bt_pilihClick);
    ChooseDefaultOnMoves(DBGrid1, [this] { makeChooseDefault(true); });
    fr_MasterReferensiLapSLIK2016 = this;
}

Tfr_MasterReferensiLapSLIK2016::~Tfr_MasterReferensiLapSLIK2016()
{
    if (fr_MasterReferensiLapSLIK2016 == this)
        fr_MasterReferensiLapSLIK2016 = nullptr;
}

void Tfr_MasterReferensiLapSLIK2016::FormCreate()
{
    Tfr_template::FormCreate();
    if (!nm_table)
        return;  // the base constructor's run, before the controls exist
    // The constructor opens no list; the caller fills nm_table and filter3 first and then calls
    // this.
    const QString table = nm_table->text().trimmed();
    if (!isCodeTable(table)) {
        MyQMasterReferensi.close();
        ShowMsg(2, QStringLiteral("Tabel referensi tidak dikenal: ") + table);
        return;
    }
    MyQMasterReferensi.setMacro(QStringLiteral("NAMA_TABLE"), table);
    // HAVING works on the rows that WHERE has let through, so filter3 also limits the name matches
    // that get past the active flag. The macro stays set for later searches.
    if (!filter3->text().trimmed().isEmpty())
        MyQMasterReferensi.setMacro(QStringLiteral("HAVING"), QStringLiteral("HAVING ") + filter3->text().trimmed());
    refreshList();
}

bool Tfr_MasterReferensiLapSLIK2016::refreshList()
{
    MyQMasterReferensi.close();
    // Building the text anew evaluates StatementPrefix for each run. A failed open is shown here,
    // so callers need no message of their own.
    MyQMasterReferensi.setSql(StatementPrefix() + kListSql);
    if (!MyQMasterReferensi.open()) {
        ShowMsg(2, MyQMasterReferensi.errorText());
        return false;
    }
    return true;
}

void Tfr_MasterReferensiLapSLIK2016::Edit1Change() { bt_searchClick(); }

void Tfr_MasterReferensiLapSLIK2016::bt_searchClick()
{
    const QString t = Edit1->text().trimmed();
    // The typed text is looked for as written: its "%" and "_" are no
    // wildcards, and it reaches the statement only quoted. AND binds before
    // OR, so a name match lists a code that is no longer in use; choosing it
    // is refused by filter2.
    QString where = kActiveOnly;
    // The text "ab" lists codes that are active and contain "ab", plus any code whose name
    // contains "ab"; blank text leaves the plain list of active codes.
    if (!t.isEmpty())
        where += QStringLiteral(" AND ") + LikeText(QStringLiteral("kode"), t, zgrid::LikeMatch::ContainsLiteral) + QStringLiteral(" or  ")
            + LikeText(QStringLiteral("nama"), t, zgrid::LikeMatch::ContainsLiteral);
    MyQMasterReferensi.setMacro(QStringLiteral("WHERE"), where);
    if (!isCodeTable(MyQMasterReferensi.macro(QStringLiteral("NAMA_TABLE"))) || !refreshList())
        return;
    // With no text neither button is made the default, so Enter goes on to the base form.
    if (t.isEmpty()) {
        makeChooseDefault(false);
        return;
    }
    if (Tag() == 1) {
        // The caller's code first, else a row whose text is the search text.
        const int kode = MyQMasterReferensi.fieldIndex(QStringLiteral("kode"));
        const int nama = MyQMasterReferensi.fieldIndex(QStringLiteral("nama"));
        int found = -1;
        // Two passes let an exact code beat an exact name in an earlier row: for "b", the rows A/B
        // and B/C (code/name) give the second. Without a match, found stays -1 and the grid's row
        // is left alone.
        for (int r = 0; found < 0 && r < MyQMasterReferensi.rowCount(); ++r)
            if (sameText(MyQMasterReferensi.value(r, kode), t))
                found = r;
        for (int r = 0; found < 0 && r < MyQMasterReferensi.rowCount(); ++r)
            if (sameText(MyQMasterReferensi.value(r, nama), t))
                found = r;
        if (found >= 0)
            DBGrid1->setCurrentRow(found);
    }
    makeChooseDefault(true);
}

void Tfr_MasterReferensiLapSLIK2016::makeChooseDefault(bool choose)
{
    bt_pilih->setDefault(choose);
    bt_search->setDefault(!choose && !Edit1->text().trimmed().isEmpty());
}

void Tfr_MasterReferensiLapSLIK2016::bt_pilihClick()
{
    if (MyQMasterReferensi.isEmpty() || MyQMasterReferensi.eof())
        return;
    const QString criteria = filter2->text().trimmed();
    if (!criteria.isEmpty()) {
        // filter2 is program text; the code goes in bound.
        zdb::SqlQuery q(MainConnection(),
                        StatementPrefix()
                            + QStringLiteral("SELECT COUNT(*) AS jml FROM %1 WHERE kode = :kode   AND %2")
                                  .arg(MyQMasterReferensi.macro(QStringLiteral("NAMA_TABLE")), criteria));
        q.bindValue(QStringLiteral("kode"), MyQMasterReferensi.text(QStringLiteral("kode")));
        if (!q.open()) {
            ShowMsg(2, q.errorText());
            return;
        }
        // A count of 0 means the current code does not meet filter2, and the dialog stays open for
        // another choice. A blank filter2 skips this test.
        if (q.integer(QStringLiteral("jml")) == 0) {
            ShowMsg(2, QStringLiteral("Kode tersebut tidak masuk dalam kriteria...!"));
            return;
        }
    }
    // Set after the checks, because PickSlikCode takes Tag 2 as the sign that a code was chosen.
    setTag(2);
    accept();
}

void Tfr_MasterReferensiLapSLIK2016::bt_closeClick() { reject(); }

void Tfr_MasterReferensiLapSLIK2016::keyPressEvent(QKeyEvent* e)
{
    if (PickerEnter(e, bt_pilih, bt_search, [this] { bt_pilihClick(); }, [this] { bt_searchClick(); }))
        return;
    Tfr_template::keyPressEvent(e);
}

std::optional<SlikCode> PickSlikCode(QWidget* owner, const QString& table, const QString& current, const QString& filter3)
{
    auto picker = std::make_unique<Tfr_MasterReferensiLapSLIK2016>(owner);
    // The order matters: FormCreate needs both settings, and the table must be accepted before
    // setText starts a search. Tag 1 comes before setText so that this search moves to the row of
    // the current code. An empty current changes no text, so the list opened by FormCreate stays.
    picker->nm_table->setText(DbName + u'.' + table);
    picker->filter3->setText(filter3);
    picker->FormCreate();
    picker->setTag(1);
    picker->Edit1->setText(current);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return std::nullopt;
    // The row is read after the dialog has closed, so the query has to stay open until then. The
    // unique_ptr deletes the picker on return, although owner is its parent.
    return SlikCode{picker->MyQMasterReferensi.text(QStringLiteral("kode")), picker->MyQMasterReferensi.text(QStringLiteral("nama"))};
}

bool CheckSlikCode(QLineEdit* code, QLineEdit* name, const QString& table)
{
    const QString typed = code->text().trimmed();
    // A blank code passes without a lookup. For others existence alone is tested, so a code with
    // flg_aktif off passes too.
    if (typed.isEmpty())
        return true;
    // The table comes without a schema here, unlike in isCodeTable, because DbName is put before
    // it below. A name of another shape throws, so callers must be ready for DbError.
    static const QRegularExpression plainName(QStringLiteral("^slik_ref_[A-Za-z0-9_]+$"));
    if (!plainName.match(table).hasMatch())
        throw zdb::DbError(QStringLiteral("Tabel referensi tidak dikenal: ") + table);
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix() + QStringLiteral("SELECT nama FROM %1.%2 WHERE kode = :kode LIMIT 1").arg(DbName, table));
    q.bindValue(QStringLiteral("kode"), typed);
    q.openOrThrow();
    if (q.isEmpty()) {
        ShowMsg(2, QStringLiteral("Kode tersebut tidak ada"));
        QWidget* window = code->window();
        // The focus is sent back only when the box can take it, not while the window is hidden or
        // the box disabled.
        if (window && window->isVisible() && code->isEnabled() && code->isVisible())
            code->setFocus();
        return false;
    }
    name->setText(q.text(QStringLiteral("nama")));
    return true;
}

SlikCodeField::SlikCodeField(Tfr_template* form, QLineEdit* code, QAbstractButton* button, QLineEdit* name, const QString& table,
                             const QString& filter3)
    : QObject(form), form_(form), code_(code), name_(name), table_(table), filter3_(filter3)
{
    name_->setReadOnly(true);
    name_->setFocusPolicy(Qt::NoFocus);
    // By default a change is marked by Tag 1 on the form, which is separate from the picker's own
    // Tag.
    modified_ = [this] {
        if (form_)
            form_->setTag(1);
    };
    if (button)
        connect(button, &QAbstractButton::clicked, this, [this] { Pick(); });
    // The error is caught here because an exception must not pass through Qt's event handling;
    // code that calls Exit directly receives it instead.
    OnExit(code_, [this] {
        try {
            Exit();
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
        }
    });
}

bool SlikCodeField::Exit()
{
    // A refused code leaves the name box and the change mark untouched.
    if (!CheckSlikCode(code_, name_, table_))
        return false;
    if (modified_)
        modified_();
    return true;
}

bool SlikCodeField::Pick()
{
    const auto chosen = PickSlikCode(form_, table_, code_->text(), filter3_);
    // Closing the dialog without a choice leaves both boxes and the change mark as they were.
    if (!chosen)
        return false;
    code_->setText(chosen->kode);
    name_->setText(chosen->nama);
    if (modified_)
        modified_();
    return true;
}
