/*
 * Lists, searches, adds and edits the rows of a code table, and serves as a picker when its choose
 * button is shown. The Pick... globals describe the table and are read through source(), so a
 * derived class can point the same code at other settings. Construction resets them, a caller then
 * sets its own, and FormActivate builds the SQL, fills the macros and opens the list through a
 * title click. PickMode and editedKode_ carry the state from opening the edit panel to saving it.
 * Tag is 1 while there is unsaved input and 2 after a choice.
 */
#include "core/pickers/TemplateMasterData.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData5.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <memory>

namespace {

// `urut` keeps the fixed rows (consolidation 0, head office 1) in front of
// the codes (2) whatever the sort.
const QString kMasterDataDesignedSql = QStringLiteral(
    "SELECT &NAMA_FIELD1 as `kode`, &NAMA_FIELD2 as `nama`, &NAMA_FIELD3 as `flg_aktif`, 2 as `urut`\n"
    "FROM &NAMA_TABLE\n&WHERE\n&WHERE2\n&GROUPBY\n&ORDER\n&LIMIT");

// The declared width of the description: what a new name may hold.
constexpr int kNameWidth = 30;

// The list's condition on the active flag: only active codes while "Flag
// Aktif" is ticked; every row of a table without a flag column.
QString activeCondition(const QString& activeField, bool onlyActive)
{
    if (onlyActive && !activeField.trimmed().isEmpty())
        return QStringLiteral("WHERE ") + activeField + QStringLiteral(" = 1 ");
    // The condition is always true but keeps the WHERE keyword in place, so PickWhere and the
    // search text can follow it as " AND ..." without knowing whether a filter is on. The trailing
    // space separates them.
    return QStringLiteral("WHERE 0=0 ");
}

// Callers write table names with or without backticks and in either case: "`db`.`kre_kode_so`" and
// "DB.kre_kode_so" count as the same table.
bool sameTable(const QString& a, const QString& b)
{
    auto plain = [](QString t) { return t.remove(u'`').trimmed(); };
    return plain(a).compare(plain(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

// FormCreate runs here and not in the delegated constructor, because a virtual call made while the
// base is being built does not reach a derived class. A derived form uses the other constructor
// and calls its own FormCreate.
Tfr_TemplateMasterData::Tfr_TemplateMasterData(QWidget* parent) : Tfr_TemplateMasterData(parent, QStringLiteral("fr_TemplateMasterData"))
{
    FormCreate();
}

Tfr_TemplateMasterData::Tfr_TemplateMasterData(QWidget* parent, const QString& objectName)
    : Tfr_template(parent), MyQMasterData(MainConnection(), kMasterDataDesignedSql)
{
    setObjectName(objectName);
    setWindowTitle(QStringLiteral("Master Data"));
    setSizeGripEnabled(true);
    MyQMasterData.setObjectName(QStringLiteral("MyQMasterData"));
    designedSql_ = kMasterDataDesignedSql;
    buildLayout();
}

void Tfr_TemplateMasterData::buildLayout()
{
    auto button = [](QWidget* parent, const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(name);
        // A push button in a QDialog is auto-default unless told otherwise and would then take
        // Enter; here the search button is made default by hand, when there is something to
        // search.
        b->setAutoDefault(false);
        return b;
    };

    panel_search = new QWidget(this);
    panel_search->setObjectName(QStringLiteral("panel_search"));
    Label1 = new QLabel(QStringLiteral("Search"), panel_search);
    Label1->setObjectName(QStringLiteral("Label1"));
    txt_search = new QLineEdit(panel_search);
    txt_search->setObjectName(QStringLiteral("txt_search"));
    bt_search = button(panel_search, QStringLiteral("bt_search"), QStringLiteral("Search"));
    chk_filter_aktif = new QCheckBox(QStringLiteral("Flag Aktif"), panel_search);
    chk_filter_aktif->setObjectName(QStringLiteral("chk_filter_aktif"));
    // Ticked before the signals are connected further down, so this does not run
    // chk_filter_aktifClick during construction. FormCreate reads the box for its first condition.
    chk_filter_aktif->setChecked(true);
    auto* top = new QHBoxLayout(panel_search);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(Label1);
    top->addWidget(txt_search, 1);
    top->addWidget(bt_search);
    top->addWidget(chk_filter_aktif);

    DbGrid1 = new zgrid::DataGrid(this);
    DbGrid1->setObjectName(QStringLiteral("DbGrid1"));
    DbGrid1->setQuery(&MyQMasterData);
    DbGrid1->setColumns({{QStringLiteral("kode"), QStringLiteral("Kode")},
                         {QStringLiteral("nama"), QString()},
                         {QStringLiteral("flg_aktif"), QStringLiteral("Flag Aktif")}});
    DbGrid1->setSearchBox(txt_search, zgrid::DataGrid::Typing::Replace);
    // The grid reports the title click and the form does the sorting, because the ORDER BY must
    // keep `urut` in front.
    DbGrid1->setSortMode(zgrid::DataGrid::SortMode::Manual);
    // The name column takes what the form gains or loses in width.
    DbGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    ApplySessionLook(DbGrid1);

    panel_edit = new QWidget(this);
    panel_edit->setObjectName(QStringLiteral("panel_edit"));
    lbl_kode = new QLabel(QStringLiteral("Kode"), panel_edit);
    lbl_kode->setObjectName(QStringLiteral("lbl_kode"));
    txt_kode = new QLineEdit(panel_edit);
    txt_kode->setObjectName(QStringLiteral("txt_kode"));
    txt_kode->setReadOnly(true);  // a code is proposed or loaded, never typed
    lbl_nama = new QLabel(panel_edit);
    lbl_nama->setObjectName(QStringLiteral("lbl_nama"));
    txt_nama = new QLineEdit(panel_edit);
    txt_nama->setObjectName(QStringLiteral("txt_nama"));
    KeepUpperCase(txt_kode);
    KeepUpperCase(txt_nama);
    chk_aktif = new QCheckBox(QStringLiteral("Aktif"), panel_edit);
    chk_aktif->setObjectName(QStringLiteral("chk_aktif"));
    bt_save = button(panel_edit, QStringLiteral("bt_save"), QStringLiteral("Save"));
    bt_save->setToolTip(QStringLiteral("Simpan"));
    bt_close = button(panel_edit, QStringLiteral("bt_close"), QStringLiteral("Cancel"));
    bt_close->setToolTip(QStringLiteral("Batal"));
    bt_load = button(panel_edit, QStringLiteral("bt_load"), QStringLiteral("..."));
    bt_load->setFixedWidth(32);
    // Appears in bt_tambahClick for the tables whose codes come from the employee list.
    bt_load->hide();
    auto* edit = new QHBoxLayout(panel_edit);
    edit->setContentsMargins(0, 0, 0, 0);
    edit->addWidget(lbl_kode);
    edit->addWidget(txt_kode);
    edit->addWidget(bt_load);
    edit->addWidget(lbl_nama);
    edit->addWidget(txt_nama, 1);
    edit->addWidget(chk_aktif);
    edit->addWidget(bt_save);
    edit->addWidget(bt_close);
    panel_edit->hide();

    panel_bottom = new QWidget(this);
    panel_bottom->setObjectName(QStringLiteral("panel_bottom"));
    bt_pilih = button(panel_bottom, QStringLiteral("bt_pilih"), QStringLiteral("Pilih"));
    bt_pilih->hide();
    bt_tambah = button(panel_bottom, QStringLiteral("bt_tambah"), QStringLiteral("Tambah"));
    bt_edit = button(panel_bottom, QStringLiteral("bt_edit"), QStringLiteral("Edit"));
    bt_keluar = button(panel_bottom, QStringLiteral("bt_keluar"), QStringLiteral("&Close"));
    auto* bottom = new QHBoxLayout(panel_bottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addStretch(1);
    for (QPushButton* b : {bt_pilih, bt_tambah, bt_edit, bt_keluar})
        bottom->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel_search);
    layout->addWidget(DbGrid1, 1);
    layout->addWidget(panel_edit);
    layout->addWidget(panel_bottom);
    resize(560, 460);

    connect(txt_search, &QLineEdit::textChanged, this, &Tfr_TemplateMasterData::txt_searchChange);
    connect(bt_search, &QPushButton::clicked, this, &Tfr_TemplateMasterData::bt_searchClick);
    connect(chk_filter_aktif, &QCheckBox::toggled, this, &Tfr_TemplateMasterData::chk_filter_aktifClick);
    connect(DbGrid1, &zgrid::DataGrid::titleClicked, this, &Tfr_TemplateMasterData::DbGrid1TitleClick);
    connect(DbGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_TemplateMasterData::DbGrid1DblClick);
    connect(bt_tambah, &QPushButton::clicked, this, &Tfr_TemplateMasterData::bt_tambahClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_TemplateMasterData::bt_editClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TemplateMasterData::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_TemplateMasterData::bt_closeClick);
    connect(bt_load, &QPushButton::clicked, this, &Tfr_TemplateMasterData::bt_loadClick);
    connect(bt_pilih, &QPushButton::clicked, this, &Tfr_TemplateMasterData::bt_pilihClick);
    connect(bt_keluar, &QPushButton::clicked, this, &Tfr_TemplateMasterData::bt_keluarClick);
    // textChanged also fires when the program fills a field, so Tag becomes 1 then as well. Code
    // that loads or clears these inputs has to set Tag back to 0 afterwards, not before.
    connect(txt_kode, &QLineEdit::textChanged, this, &Tfr_TemplateMasterData::txt_namaChange);
    connect(txt_nama, &QLineEdit::textChanged, this, &Tfr_TemplateMasterData::txt_namaChange);
}

// Reads the globals at the time of the call, so what a caller sets after construction is what the
// list uses.
CodeTableSource Tfr_TemplateMasterData::source() const
{
    return {PickTable, PickKeyField, PickNameField, PickActiveField, PickCaption};
}

// Overwrites the shared settings of whichever form used them last. A caller therefore constructs
// the form first and sets its own Pick... values afterwards; the other way round they would be
// lost.
void Tfr_TemplateMasterData::FormCreate()
{
    Tfr_template::FormCreate();
    PickTable = QStringLiteral("tab_kode_group1");
    PickKeyField = QStringLiteral("kode_group1");
    PickNameField = QStringLiteral("deskripsi_group1");
    PickActiveField = QStringLiteral("flg_aktif");
    PickCaption = QStringLiteral("Nama Group1");
    PickWhere.clear();
    PickOrder = PickKeyField + QStringLiteral(" DESC");
    MyQMasterData.setMacro(QStringLiteral("GROUPBY"), QString());
    // Remembered so that FormActivate can tell this default apart from a condition that a caller
    // has put into the macro.
    creationWhere_ = activeCondition(PickActiveField, chk_filter_aktif->isChecked()) + PickWhere;
    MyQMasterData.setMacro(QStringLiteral("WHERE"), creationWhere_);
    MasterDataAutoNumber = true;
}

void Tfr_TemplateMasterData::FormActivate()
{
    Tfr_template::FormActivate();
    const CodeTableSource s = source();
    DbGrid1->setTitle(0, QStringLiteral("Kode"));
    DbGrid1->setTitle(1, s.caption);
    DbGrid1->setTitle(2, QStringLiteral("Flag Aktif"));
    lbl_kode->setText(QStringLiteral("Kode"));
    lbl_nama->setText(s.caption);
    // Derived from the key field again, since the value set at creation named the default table's
    // key.
    PickOrder = s.keyField + QStringLiteral(" DESC");

    QString sql = designedSql_;
    // This branch wins when both switches are on. Its two fixed rows take their flag from the
    // office row they select, so without such a row neither appears. The second SELECT needs no
    // aliases: a UNION takes its column names from the first one and matches the rest by position.
    if (MasterDataWithHeadOffice) {
        const QString headOffice = QStringLiteral(" FROM %1.app_kode_kantor WHERE kode_kantor = kode_cabang "
                                                  "AND sandi_cabang = '001' ").arg(DbName);
        // The table's own SELECT stays last, so its &WHERE and &WHERE2 filter the codes and leave
        // the fixed rows listed during a search, while its &ORDER sorts the whole union.
        sql = QStringLiteral("SELECT '*' as `kode`, 'Konsolidasi' as `nama`, flg_aktif as `flg_aktif`, 0 as `urut`")
            + headOffice + QStringLiteral("UNION ALL SELECT 'HO', 'Kantor Pusat', flg_aktif, 1") + headOffice
            + QStringLiteral("UNION ALL ") + sql;
    } else if (MasterDataWithConsolidation) {
        sql = QStringLiteral("SELECT '*' as `kode`, 'Konsolidasi' as `nama`, 1 as `flg_aktif`, 0 as `urut` UNION ALL ")
            + sql;
    }
    // The new text comes first and the macros are filled for it afterwards.
    MyQMasterData.setSql(sql);
    setSourceMacros();

    // Done once per form. Later activations reuse whereBase_, which is kept without PickWhere, so
    // that PickWhere is not added a second time below.
    if (!whereTaken_) {
        // The condition built at creation named the flag column of that
        // moment; a caller who changed PickActiveField afterwards (flag_aktif,
        // flg_eom) gets it rebuilt on its own column. A condition the caller
        // set is kept as it is.
        whereBase_ = MyQMasterData.macro(QStringLiteral("WHERE"));
        if (whereBase_ == creationWhere_)
            whereBase_ = activeCondition(s.activeField, chk_filter_aktif->isChecked());
        whereTaken_ = true;
    }
    // PickWhere is joined on as it stands, so it has to begin with AND: "WHERE flg_aktif = 1 " and
    // "AND jenis = 2" make one condition.
    MyQMasterData.setMacro(QStringLiteral("WHERE"), whereBase_ + PickWhere);
    // FormActivate has no openList of its own; the simulated title click leads to
    // DbGrid1TitleClick, which sets the order and opens the list.
    sortByFirstColumn();
}

void Tfr_TemplateMasterData::setSourceMacros()
{
    const CodeTableSource s = source();
    MyQMasterData.setMacro(QStringLiteral("NAMA_FIELD1"), s.keyField);
    MyQMasterData.setMacro(QStringLiteral("NAMA_FIELD2"), s.nameField);
    // A table without a flag column lists every code as active.
    MyQMasterData.setMacro(QStringLiteral("NAMA_FIELD3"),
                           s.activeField.trimmed().isEmpty() ? QStringLiteral("1") : s.activeField);
    MyQMasterData.setMacro(QStringLiteral("NAMA_TABLE"), s.table);
}

void Tfr_TemplateMasterData::sortByFirstColumn()
{
    DbGrid1->setOrderText(PickOrder);
    DbGrid1->clickTitle(0);
}

// For the order text "kode_group1 DESC" the result is "ORDER BY `urut`, kode_group1 DESC". A text
// that does not hold a plain column name gives no clause at all, which keeps anything else out of
// the SQL.
QString Tfr_TemplateMasterData::orderClause() const
{
    const QString field = zgrid::orderField(PickOrder);
    if (!zgrid::isColumnName(field))
        return QString();
    return QStringLiteral("ORDER BY `urut`, ") + field
        + (zgrid::orderDescending(PickOrder) ? QStringLiteral(" DESC") : QString());
}

// Shows the error itself, so callers need the result only when they have to act on a failure.
bool Tfr_TemplateMasterData::openList()
{
    if (MyQMasterData.open())
        return true;
    ShowMsg(2, MyQMasterData.errorText());
    return false;
}

// Returns one complete WHERE text and changes no macro. With the base "WHERE a = 1 OR b = 2" and a
// search text, the result is "WHERE (a = 1 OR b = 2) AND (key test OR name test)". A blank search
// returns the base unchanged.
QString Tfr_TemplateMasterData::withSearch(const QString& baseWhere, const CodeTableSource& s) const
{
    const QString text = txt_search->text();
    if (text.trimmed().isEmpty())
        return baseWhere;
    const QString search = LikeText(s.keyField, text, zgrid::LikeMatch::Contains) + QStringLiteral(" OR ")
        + LikeText(s.nameField, text, zgrid::LikeMatch::Contains);
    QString base = baseWhere.trimmed();
    // Six characters are the keyword and its space, so that the bare condition can be put in
    // brackets.
    if (base.startsWith(QStringLiteral("WHERE "), Qt::CaseInsensitive))
        base = base.mid(6).trimmed();
    if (base.isEmpty())
        return QStringLiteral("WHERE (") + search + u')';
    // Each part whole: the base's own OR terms do not mix with the search's.
    return QStringLiteral("WHERE (") + base + QStringLiteral(") AND (") + search + u')';
}

void Tfr_TemplateMasterData::txt_searchChange()
{
    // A caller presetting the box before showing filters nothing.
    if (!isVisible())
        return;
    if (txt_search->text().isEmpty()) {
        // With an empty box Enter no longer searches and goes to the base class, see
        // keyPressEvent.
        bt_search->setDefault(false);
        return;
    }
    // The list follows the typing; the button then becomes the default, so Enter repeats the
    // search.
    bt_searchClick();
    bt_search->setDefault(true);
}

// The search sits in its own macro, so it can change without touching the flag filter or
// PickWhere. It starts with AND and relies on a WHERE in front of it, which activeCondition
// supplies in every case. The brackets keep the OR from letting in rows that the base condition
// excludes. A blank text empties the macro and lifts the search.
void Tfr_TemplateMasterData::bt_searchClick()
{
    const CodeTableSource s = source();
    const QString text = txt_search->text();
    QString where2;
    if (!text.trimmed().isEmpty())
        where2 = QStringLiteral(" AND (") + LikeText(s.keyField, text, zgrid::LikeMatch::Contains)
            + QStringLiteral(" OR ") + LikeText(s.nameField, text, zgrid::LikeMatch::Contains) + u')';
    MyQMasterData.setMacro(QStringLiteral("WHERE2"), where2);
    openList();
}

// Rebuilds the base condition from the box and replaces one that a caller had set.
void Tfr_TemplateMasterData::chk_filter_aktifClick()
{
    whereBase_ = activeCondition(source().activeField, chk_filter_aktif->isChecked());
    // Read before it is overwritten. Before the first activation the new condition is just stored,
    // as the table macros are not filled yet; setting whereTaken_ makes FormActivate keep it
    // instead of taking the macro's text.
    const bool activated = whereTaken_;
    whereTaken_ = true;
    MyQMasterData.setMacro(QStringLiteral("WHERE"), whereBase_ + PickWhere);
    if (activated)
        openList();
}

void Tfr_TemplateMasterData::DbGrid1TitleClick(int, const QString& order)
{
    PickOrder = order;
    MyQMasterData.setMacro(QStringLiteral("ORDER"), orderClause());
    openList();
}

void Tfr_TemplateMasterData::DbGrid1DblClick()
{
    // Callers that use the form as a picker hide the edit button, so the same double click then
    // chooses the row. isVisibleTo asks whether the button itself was hidden, regardless of
    // whether the form is on screen.
    if (bt_edit->isVisibleTo(this))
        bt_editClick();
    else
        bt_pilihClick();
}

// Switches between the list and the input panel. The grid is disabled while the panel is open, so
// clicks cannot move to another row or start a second edit.
void Tfr_TemplateMasterData::setEditing(bool editing)
{
    for (QPushButton* b : {bt_tambah, bt_edit, bt_search, bt_keluar})
        b->setEnabled(!editing);
    panel_edit->setVisible(editing);
    DbGrid1->setEnabled(!editing);
}

void Tfr_TemplateMasterData::bt_tambahClick()
{
    const CodeTableSource s = source();
    setEditing(true);
    // bt_saveClick reads this: "1" makes an INSERT, the "2" of bt_editClick an UPDATE.
    PickMode = QStringLiteral("1");
    // Officers are taken from the employee list: their staff number is the code.
    if (sameTable(s.table, DbName + QStringLiteral(".kre_kode_so"))
        || sameTable(s.table, DbName + QStringLiteral(".dep_kode_group4"))) {
        bt_load->show();
        // No code is proposed for these tables; bt_loadClick fills both the code and the name from
        // the chosen employee.
        return;
    }
    QString code;
    int width = 3;
    try {
        // The number of digits is a parameter stored under the table's name in capitals, with 3 as
        // the default.
        width = zgrid::rowLimit(GetParam(s.table.toUpper(), QStringLiteral("3")), 3);
        if (MasterDataAutoNumber) {
            // Codes that are not numbers count as 0.
            const QString highest = GetSQLValue(QStringLiteral("select MAX(CAST(%1 AS SIGNED)) as hasil from %2")
                                                    .arg(s.keyField, s.table));
            // A highest code of 41 with width 3 proposes 042, and 999 proposes 1000. A result that
            // is not a number converts to 0, so numbering then starts at 001.
            code = ZeroPad(highest.toLongLong() + 1, width);
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        // The panel was opened before the lookups, so a failure has to close it again.
        setEditing(false);
        return;
    }
    // With 1000 and width 3 the limit becomes 4. It is set before setText, which would otherwise
    // cut the code to the old limit. With automatic numbering off, the code is empty and the limit
    // is the width.
    txt_kode->setMaxLength(qMax(width, int(code.size())));  // a longer number is not cut
    txt_kode->setText(code);
    txt_nama->setMaxLength(kNameWidth);
    txt_nama->setFocus();
    chk_aktif->setChecked(true);
}

void Tfr_TemplateMasterData::bt_editClick()
{
    if (!MyQMasterData.isActive() || MyQMasterData.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Tdak ada data...!"));
        return;
    }
    setEditing(true);
    // The key as stored. The UPDATE writes the code field into the row but finds the row by this
    // value.
    editedKode_ = MyQMasterData.text(QStringLiteral("kode"));
    const QString nama = MyQMasterData.text(QStringLiteral("nama"));
    // Room for what is stored: a description longer than the declared width
    // must not be cut by merely opening it.
    txt_kode->setMaxLength(qMax(3, int(editedKode_.size())));
    txt_nama->setMaxLength(qMax(kNameWidth, int(nama.size())));
    txt_kode->setText(editedKode_);
    txt_nama->setText(nama);
    // The check for the field comes first, so a query without a flag column leaves the box
    // unticked.
    chk_aktif->setChecked(MyQMasterData.hasField(QStringLiteral("flg_aktif"))
                          && MyQMasterData.integer(QStringLiteral("flg_aktif")) == 1);
    PickMode = QStringLiteral("2");
    txt_nama->setFocus();
    txt_nama->end(false);
    // Loading the two inputs has just set Tag to 1 through txt_namaChange; the user has not
    // changed anything yet, so closing must not ask.
    setTag(0);
}

// Order matters after the statement: the row count is reported first, the list is re-opened so
// that it holds the new row, and Tag is cleared last because emptying the inputs sets it to 1. A
// blank name or a failed statement returns early and leaves the panel open with what was typed.
void Tfr_TemplateMasterData::bt_saveClick()
{
    const CodeTableSource s = source();
    if (txt_nama->text().trimmed().isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, ") + s.caption + QStringLiteral(" tidak boleh kosong !!"));
        return;
    }
    const bool adding = PickMode == QStringLiteral("1");
    const QString sql = saveStatement(adding, s, editedKode_);
    // Alone on the main connection, without the comment line and the
    // statement log of the shared routines.
    zdb::SqlQuery& cmd = CreateDataModule()->MyCommand1;
    cmd.setSql(sql);
    if (!cmd.exec()) {
        ShowMsg(2, saveRefusal(cmd, adding));
        return;
    }
    reportSavedRows(adding, cmd.numRowsAffected());
    openList();
    txt_kode->clear();
    txt_nama->clear();
    // Goes by the search text, not by the name just saved; an empty search text leads to the top
    // of the list.
    locateName(txt_search->text());
    setEditing(false);
    setTag(0);
}

QString Tfr_TemplateMasterData::saveRefusal(const zdb::SqlQuery& cmd, bool adding) const
{
    Q_UNUSED(adding);
    return cmd.errorText();
}

// MySQL by default counts the rows an UPDATE really changed, so saving an unaltered row gives 0
// and the message about no changes. That is not treated as a failure: bt_saveClick goes on and
// closes the panel.
void Tfr_TemplateMasterData::reportSavedRows(bool adding, int rows)
{
    if (rows < 1)
        ShowMsg(2, adding ? QStringLiteral("Maaf, Data Gagal tersimpan...!")
                          : QStringLiteral("Maaf, Data Gagal terupdate, kemungkinan karena tidak ada perubahan data...!"));
    else
        ShowMsg(1, (adding ? QStringLiteral("Data telah tersimpan ") : QStringLiteral("Data telah terupdate "))
                       + QString::number(rows) + QStringLiteral(" record..."));
}

// Column and value of the flag are added or left out together, so the two lists stay the same
// length. For table t with fields k, n and f, code 042, name ABC and a ticked box, the INSERT
// names (k,n,f) and gives '042', 'ABC' and '1'; without a flag field it names (k,n) and gives two
// values.
QString Tfr_TemplateMasterData::saveStatement(bool adding, const CodeTableSource& s, const QString& editedKode) const
{
    const QString flag = QuotedStr(chk_aktif->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    const bool withFlag = !s.activeField.isEmpty();
    if (adding)
        return QStringLiteral("INSERT INTO ") + s.table + QStringLiteral(" (") + s.keyField + u',' + s.nameField
            + (withFlag ? u',' + s.activeField : QString()) + QStringLiteral(") VALUES ( ") + QuotedStr(txt_kode->text())
            + QStringLiteral(", ") + QuotedStr(txt_nama->text()) + (withFlag ? QStringLiteral(", ") + flag : QString())
            + u')';
    // The new code is in SET and the old one in WHERE, so the row is still found if the two
    // differ.
    return QStringLiteral("UPDATE ") + s.table + QStringLiteral(" SET ") + s.keyField + u'=' + QuotedStr(txt_kode->text())
        + u',' + s.nameField + u'=' + QuotedStr(txt_nama->text())
        + (withFlag ? u',' + s.activeField + u'=' + flag : QString()) + QStringLiteral(" WHERE ") + s.keyField + u'='
        + QuotedStr(editedKode);
}

// The first name that begins with the text, in list order and ignoring case, becomes the current
// row; without a match the current row stays where it is.
void Tfr_TemplateMasterData::locateName(const QString& text)
{
    const int column = MyQMasterData.fieldIndex(QStringLiteral("nama"));
    for (int row = 0; row < MyQMasterData.rowCount(); ++row)
        if (MyQMasterData.value(row, column).toString().startsWith(text, Qt::CaseInsensitive)) {
            DbGrid1->setCurrentRow(row);
            return;
        }
}

void Tfr_TemplateMasterData::bt_closeClick()
{
    // Asks only when something was entered or changed; answering no leaves the panel and its
    // contents as they are.
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan pengisian atau perubahan data ?")))
        return;
    setEditing(false);
    // Hidden again, since the button belongs to the tables that take their codes from the employee
    // list and bt_tambahClick shows it when needed.
    bt_load->hide();
    txt_nama->clear();
    setTag(0);
}

void Tfr_TemplateMasterData::bt_loadClick()
{
    auto* picker = new Tfr_TemplateMasterData5;
    picker->setWindowTitle(QStringLiteral("Data Master ") + QStringLiteral("Daftar Karyawan"));
    picker->bt_tambah->hide();
    picker->bt_edit->hide();
    picker->bt_pilih->show();
    picker->chk_filter_aktif->setChecked(false);
    picker->DbGrid1->setTitle(0, QStringLiteral("NIK"));
    Pick5Caption = QStringLiteral("Nama Karyawan");
    Pick5Table = DbName + QStringLiteral(".user");
    Pick5KeyField = QStringLiteral("nik");
    Pick5NameField = QStringLiteral("nama");
    picker->setTag(0);
    ExecModal(*picker);
    // Any other Tag means the picker was closed without a choice, and the inputs keep their
    // contents. The values are read before the delete because the query is a member of the picker.
    if (picker->Tag() == 2) {
        txt_nama->setText(picker->MyQMasterData.text(QStringLiteral("nama")));
        txt_kode->setText(picker->MyQMasterData.text(QStringLiteral("kode")));
    }
    delete picker;
}

void Tfr_TemplateMasterData::bt_pilihClick()
{
    if (!MyQMasterData.isActive() || MyQMasterData.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, tidak ada data...!"));
        return;
    }
    // Must come before accept(), which ends in done(): with Tag still 1, done() would ask about
    // unsaved changes. The chosen row is simply the query's current row, which the caller reads
    // afterwards.
    setTag(2);
    accept();
}

void Tfr_TemplateMasterData::bt_keluarClick() { reject(); }

void Tfr_TemplateMasterData::txt_namaChange() { setTag(1); }

// accept() and reject() both end here, so one question covers each way of closing. Returning
// without calling the base keeps the dialog open with its input.
void Tfr_TemplateMasterData::done(int result)
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Keluar dan batalkan perubahan data ?")))
        return;
    Tfr_template::done(result);
}

void Tfr_TemplateMasterData::keyPressEvent(QKeyEvent* e)
{
    // Enter searches while the search button is the default one (after the
    // search text changed); otherwise it moves on.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && bt_search->isDefault()) {
        bt_searchClick();
        return;
    }
    Tfr_template::keyPressEvent(e);
}

// Returns true when the key has been dealt with. Escape is swallowed and does nothing; Enter
// presses the search button while that is the default and is otherwise swallowed too. Other keys
// return false and are left to the caller.
bool Tfr_TemplateMasterData::pickOnlyKey(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        return true;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (bt_search->isDefault())
            bt_search->click();
        return true;
    }
    return false;
}

std::optional<QString> PickCollector(QWidget* owner, const QString& current)
{
    const QString noun = GetParam(QStringLiteral("NAMA_KRE_KODE_GROUP3"), QStringLiteral("Kre Kode Group 3"));
    // Created before the Pick... values are set, because its constructor resets them.
    auto picker = std::make_unique<Tfr_TemplateMasterData>(owner);
    PickTable = DbName + QStringLiteral(".kre_kode_group3");
    PickKeyField = QStringLiteral("kode_group3");
    PickNameField = QStringLiteral("deskripsi_group3");
    // No flag field: FormActivate then builds a condition that lists every row, and each code is
    // shown as active.
    PickActiveField.clear();
    PickCaption = QStringLiteral("Nama ") + noun;
    picker->setWindowTitle(QStringLiteral("Data Master ") + noun);
    picker->bt_tambah->hide();
    picker->bt_edit->hide();
    picker->bt_pilih->show();
    // From "007 - TIMUR" the code 007 goes into the search box. The form is not visible yet, so
    // this filters nothing and the full list is shown.
    picker->txt_search->setText(current.section(QStringLiteral(" - "), 0, 0));
    picker->txt_searchChange();
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return std::nullopt;
    // The same "code - name" shape that `current` is split on, so the result can be passed in
    // again next time. The text is built before the picker is destroyed on return.
    return picker->MyQMasterData.text(QStringLiteral("kode")) + QStringLiteral(" - ") + picker->MyQMasterData.text(QStringLiteral("nama"));
}

