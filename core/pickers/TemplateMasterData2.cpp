/*
 * Lists the vehicle types of jaminan_type_kendaraan with the brand each belongs to, and adds or
 * changes them through an edit panel. The list is one statement with macros: FormCreate fills in
 * join and first filter, FormActivate columns and table, the search and the active flag replace
 * WHERE, and openSorted sets ORDER and runs it. Adding and editing only fill the panel and set
 * MasterData2Mode; bt_saveClick reads that mode to choose INSERT or UPDATE, then reloads the list.
 * The brand is never typed: it comes from a code-table picker opened modally on top.
 */
#include "core/pickers/TemplateMasterData2.h"

#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateList.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <memory>

namespace {

// A column setting ("tk.`kd_type`") as the bare column the table is written
// through ("`kd_type`").
QString typeTableColumn(const QString& setting) { return setting.contains(u'.') ? setting.section(u'.', 1) : setting; }

}  // namespace

// The creation step runs from this constructor's body, where the virtual call reaches this class's
// FormCreate; the parent's constructor could not reach it.
Tfr_TemplateMasterData2::Tfr_TemplateMasterData2(QWidget* parent)
    : Tfr_TemplateMasterData(parent, QStringLiteral("fr_TemplateMasterData2"))
{
    setWindowTitle(QStringLiteral("Master Data"));
    // The aliases are a contract: grid columns, row reads and openSorted's ORDER BY all use kode,
    // nama, nama2 and flg_aktif, whatever real columns the macros put behind them.
    MyQMasterData.setSql(QStringLiteral("SELECT &NAMA_FIELD1 as `kode`, \n  &NAMA_FIELD2 as `nama`, \n  &NAMA_FIELD3 as `nama2`, \n"
                                        "  &NAMA_FIELD4 as `flg_aktif`\nFROM &NAMA_TABLE\n  &JOIN_TABLE\n&WHERE\n&ORDER\n&LIMIT"));
    DbGrid1->setColumns({{QStringLiteral("kode"), QStringLiteral("Kode")},
                         {QStringLiteral("nama"), QString()},
                         {QStringLiteral("nama2"), QString()},
                         {QStringLiteral("flg_aktif"), QStringLiteral("Flag Aktif")}});
    DbGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    DbGrid1->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // The parent's title and search-text slots are not virtual, so their connections are swapped
    // for this class's own slots; left in place, both would answer the same signal.
    disconnect(DbGrid1, &zgrid::DataGrid::titleClicked, this, &Tfr_TemplateMasterData::DbGrid1TitleClick);
    connect(DbGrid1, &zgrid::DataGrid::titleClicked, this, &Tfr_TemplateMasterData2::titleClick);
    disconnect(txt_search, &QLineEdit::textChanged, this, &Tfr_TemplateMasterData::txt_searchChange);
    connect(txt_search, &QLineEdit::textChanged, this, &Tfr_TemplateMasterData2::txt_searchChange2);

    // The type code is typed; the brand comes from the picker only.
    txt_kode->setReadOnly(false);
    lbl_kode2 = new QLabel(panel_edit);
    txt_kode2 = new QLineEdit(panel_edit);
    txt_kode2->setObjectName(QStringLiteral("txt_kode2"));
    txt_kode2->setReadOnly(true);
    bt_search_master = new QPushButton(QStringLiteral("..."), panel_edit);
    bt_search_master->setObjectName(QStringLiteral("bt_search_master"));
    bt_search_master->setAutoDefault(false);
    bt_search_master->setFixedWidth(32);
    lbl_nama2 = new QLabel(panel_edit);
    txt_nama2 = new QLineEdit(panel_edit);
    txt_nama2->setObjectName(QStringLiteral("txt_nama2"));
    txt_nama2->setReadOnly(true);
    // The brand widgets go in just before the active flag, in list order. With chk_aktif at index
    // 4 they take 4 to 8 and it moves to 9.
    if (auto* row = qobject_cast<QHBoxLayout*>(panel_edit->layout())) {
        const int at = row->indexOf(chk_aktif);
        int i = at;
        for (QWidget* w : std::initializer_list<QWidget*>{lbl_kode2, txt_kode2, bt_search_master, lbl_nama2, txt_nama2})
            row->insertWidget(i++, w);
    }
    connect(bt_search_master, &QPushButton::clicked, this, &Tfr_TemplateMasterData2::bt_search_masterClick);
    connect(txt_nama2, &QLineEdit::textChanged, this, &Tfr_TemplateMasterData::txt_namaChange);
    resize(760, 480);
    FormCreate();
    fr_TemplateMasterData2 = this;
}

// Goes straight to Tfr_template's step and passes over the parent editor's own. The settings must
// be filled in before the lines that build on them: the order text needs the key field, the WHERE
// macro the active field.
void Tfr_TemplateMasterData2::FormCreate()
{
    Tfr_template::FormCreate();
    MasterData2Table = QStringLiteral("jaminan_type_kendaraan tk");
    MasterData2KeyField = QStringLiteral("tk.`kd_type`");
    MasterData2NameField = QStringLiteral("tk.`nm_type`");
    // Two parts split at the semicolon: the brand column that a save writes, and the joined brand
    // name that the list shows.
    MasterData2JoinFields = QStringLiteral("kd_merk;mk.`nm_merk`");
    MasterData2ActiveField = QStringLiteral("tk.`flg_aktif`");
    MasterData2Caption = QStringLiteral("Nama Type");
    MasterData2Caption2 = QStringLiteral("Nama Merk");
    MasterData2Order = MasterData2KeyField + QStringLiteral(" DESC");
    // A left join keeps types whose brand code has no match in the brand table; they are listed
    // without a brand name.
    MyQMasterData.setMacro(QStringLiteral("JOIN_TABLE"),
                           QStringLiteral("LEFT JOIN `jaminan_merk_kendaraan` mk ON mk.`kd_merk`=tk.`kd_merk` "));
    // FormActivate leaves WHERE alone, so this decides what the first list shows: active types
    // only.
    MyQMasterData.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE ") + MasterData2ActiveField + QStringLiteral(" = 1"));
}

// Built afresh from the settings on each call, so a changed setting takes effect at the next use.
CodeTableSource Tfr_TemplateMasterData2::source() const
{
    return {MasterData2Table, MasterData2KeyField, MasterData2NameField, MasterData2ActiveField, MasterData2Caption};
}

// Sets titles and macros first, because the title click at the end already runs the list through
// titleClick and openSorted.
void Tfr_TemplateMasterData2::FormActivate()
{
    Tfr_template::FormActivate();
    DbGrid1->setTitle(0, QStringLiteral("Kode"));
    DbGrid1->setTitle(1, MasterData2Caption);
    DbGrid1->setTitle(2, MasterData2Caption2);
    DbGrid1->setTitle(3, QStringLiteral("Flag Aktif"));
    lbl_kode->setText(QStringLiteral("Kode"));
    lbl_nama->setText(MasterData2Caption);
    lbl_kode2->setText(QStringLiteral("Kode ") + MasterData2Caption2);
    lbl_nama2->setText(MasterData2Caption2);
    MyQMasterData.setMacro(QStringLiteral("NAMA_FIELD1"), MasterData2KeyField);
    MyQMasterData.setMacro(QStringLiteral("NAMA_FIELD2"), MasterData2NameField);
    MyQMasterData.setMacro(QStringLiteral("NAMA_FIELD3"), MasterData2JoinFields.section(u';', 1));
    MyQMasterData.setMacro(QStringLiteral("NAMA_FIELD4"), MasterData2ActiveField);
    MyQMasterData.setMacro(QStringLiteral("NAMA_TABLE"), MasterData2Table);
    // Stands only until openSorted gets a usable column name from the order text; the click on the
    // first title normally replaces it at once.
    MyQMasterData.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + MasterData2Order);
    // The first title's click: by code, ascending.
    DbGrid1->setOrderText(QString());
    DbGrid1->clickTitle(0);
}

// The clicked column number is not needed, since the order text carries both column and direction.
// A column width of 0 leaves the name's length limit as it was.
void Tfr_TemplateMasterData2::titleClick(int, const QString& order)
{
    order_ = order;
    openSorted();
    if (const int width = CodeColumnWidth(MasterData2Table, MasterData2NameField))
        txt_nama->setMaxLength(width);
}

void Tfr_TemplateMasterData2::openSorted()
{
    // Sorted by the list's own columns only (kode, nama, nama2, flg_aktif).
    const QString field = zgrid::orderField(order_);
    // The name is checked before it is put into the statement, as a macro is plain SQL text and
    // not a bound value. An order on nama, descending, becomes ORDER BY `nama` DESC; without a
    // valid name the previous ORDER macro stays.
    if (zgrid::isColumnName(field))
        MyQMasterData.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY `") + field + u'`'
                                   + (zgrid::orderDescending(order_) ? QStringLiteral(" DESC") : QString()));
    openList();
}

// Searches at each change while the form is visible; text set before showing runs nothing.
// Emptying the box does not reload, so the last result stays listed, and the search button stops
// being the default for Enter.
void Tfr_TemplateMasterData2::txt_searchChange2()
{
    if (!isVisible())
        return;
    const bool blank = txt_search->text().trimmed().isEmpty();
    bt_search->setDefault(!blank);
    if (!blank)
        bt_searchClick();
}

// Replaces the whole WHERE macro, so the active-flag filter no longer applies after a search. One
// bound value serves both places where :cari stands.
void Tfr_TemplateMasterData2::bt_searchClick()
{
    // Code or name anywhere, active or not: the typed text matched as it
    // is, its "%" and "_" standing for themselves.
    MyQMasterData.clearBindings();
    MyQMasterData.setMacro(QStringLiteral("WHERE"), QStringLiteral(" WHERE ") + MasterData2KeyField + QStringLiteral(" LIKE :cari OR ")
                                                       + MasterData2NameField + QStringLiteral(" LIKE :cari"));
    MyQMasterData.bindValue(QStringLiteral("cari"), zgrid::likePattern(txt_search->text(), zgrid::LikeMatch::ContainsLiteral));
    openSorted();
}

// Replaces a search in the same way: the typed text stays in its box but no longer narrows the
// list. The old binding is cleared because the new WHERE has no :cari. While the form is hidden
// only the macro changes, ready for the next run.
void Tfr_TemplateMasterData2::chk_filter_aktifClick()
{
    MyQMasterData.clearBindings();
    MyQMasterData.setMacro(QStringLiteral("WHERE"), chk_filter_aktif->isChecked()
                                                        ? QStringLiteral("WHERE ") + MasterData2ActiveField + QStringLiteral(" = 1")
                                                        : QString());
    if (isVisible())
        openSorted();
}

void Tfr_TemplateMasterData2::bt_tambahClick()
{
    setEditing(true);
    MasterData2Mode = QStringLiteral("1");
    int width = 3;
    // The parameter is looked up under the whole table setting in capitals, alias included. If
    // reading it fails, the message is shown and adding goes on with width 3.
    try {
        // The code width is the bank's, per table; "3" until it is set.
        width = zgrid::rowLimit(GetParam(MasterData2Table.toUpper(), QStringLiteral("3")), 3);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    txt_kode->setMaxLength(width);
    txt_kode->clear();
    txt_nama->setFocus();
    if (const int nameWidth = CodeColumnWidth(MasterData2Table, MasterData2NameField))
        txt_nama->setMaxLength(nameWidth);
    chk_aktif->setChecked(true);
}

// Loads the list's current row into the panel; without a row it stops before the panel opens.
void Tfr_TemplateMasterData2::bt_editClick()
{
    if (!MyQMasterData.isActive() || MyQMasterData.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Tdak ada data...!"));
        return;
    }
    setEditing(true);
    const QString kode = MyQMasterData.text(QStringLiteral("kode"));
    // The limit is set before the text, because a line edit cuts its text to the limit in force.
    // After an add with width 3, the code "A0012" would otherwise load as "A00". Taking the larger
    // value also keeps the code whole when the column width comes back as 0 or smaller than the
    // code.
    txt_kode->setMaxLength(qMax(int(kode.size()), CodeColumnWidth(MasterData2Table, MasterData2KeyField)));
    if (const int nameWidth = CodeColumnWidth(MasterData2Table, MasterData2NameField))
        txt_nama->setMaxLength(nameWidth);
    txt_kode->setText(kode);
    txt_nama->setText(MyQMasterData.text(QStringLiteral("nama")));
    try {
        // The list shows only the brand's name, so its code is fetched from the table by the type
        // code.
        txt_kode2->setText(LookupText(QStringLiteral("jaminan_type_kendaraan"), QStringLiteral("kd_type"), kode, QStringLiteral("kd_merk")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    txt_nama2->setText(MyQMasterData.text(QStringLiteral("nama2")));
    chk_aktif->setChecked(MyQMasterData.integer(QStringLiteral("flg_aktif")) == 1);
    // Anything other than "1" makes bt_saveClick write an UPDATE.
    MasterData2Mode = QStringLiteral("2");
    txt_nama->setFocus();
    txt_nama->end(false);
    setTag(0);
}

void Tfr_TemplateMasterData2::bt_search_masterClick()
{
    const QString noun = GetParam(QStringLiteral("NAMA_KRE_ASET_MERK"), QStringLiteral("Merk Kendaraan"));
    // Created before the Pick... values are set, since creating the form resets them. It must also
    // live until the chosen row has been read from its query below.
    auto picker = std::make_unique<Tfr_TemplateMasterData>(this);
    picker->setWindowTitle(QStringLiteral("Data Master ") + noun);
    picker->bt_tambah->hide();
    picker->bt_edit->hide();
    picker->bt_pilih->show();
    PickTable = DbName + QStringLiteral(".jaminan_merk_kendaraan");
    PickKeyField = QStringLiteral("kd_merk");
    PickNameField = QStringLiteral("nm_merk");
    PickCaption = QStringLiteral("Nama ") + noun;
    PickOrder = QStringLiteral("kd_merk DESC");
    picker->setTag(0);
    // Starts the picker on the brand already in the panel, if there is one.
    if (!txt_kode2->text().trimmed().isEmpty()) {
        picker->txt_search->setText(txt_kode2->text());
        picker->bt_searchClick();
    }
    ExecModal(*picker);
    // Any other way of closing leaves the brand code and name as they were.
    if (picker->Tag() != 2)
        return;
    txt_kode2->setText(picker->MyQMasterData.text(QStringLiteral("kode")));
    txt_nama2->setText(picker->MyQMasterData.text(QStringLiteral("nama")));
}

// Name and brand are required and checked before any SQL is built; a blank code is let through.
void Tfr_TemplateMasterData2::bt_saveClick()
{
    if (txt_nama->text().trimmed().isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, ") + MasterData2Caption + QStringLiteral(" tidak boleh kosong !!"));
        return;
    }
    if (txt_kode2->text().trimmed().isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, ") + lbl_kode2->text() + QStringLiteral(" tidak boleh kosong !!"));
        return;
    }
    const bool adding = MasterData2Mode == u"1";
    // The settings are written for the joined SELECT, so alias and prefix come off for writing:
    // "jaminan_type_kendaraan tk" gives the bare table, "tk.`kd_type`" gives "`kd_type`".
    const QString table = MasterData2Table.section(u' ', 0, 0);
    const QString key = typeTableColumn(MasterData2KeyField);
    const QString name = typeTableColumn(MasterData2NameField);
    const QString brand = MasterData2JoinFields.section(u';', 0, 0);
    const QString active = typeTableColumn(MasterData2ActiveField);
    zdb::SqlQuery q(MainConnection());
    if (adding)
        q.setSql(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5) VALUES (:kode, :nama, :merk, :aktif)").arg(table, key, name, brand, active));
    else
        q.setSql(QStringLiteral("UPDATE %1 SET %2=:kode,%3=:nama,%4=:merk,%5=:aktif WHERE %2=:lama").arg(table, key, name, brand, active));
    q.bindValue(QStringLiteral("kode"), (txt_kode->text().isNull() ? QStringLiteral("") : txt_kode->text()));  // empty, never NULL
    q.bindValue(QStringLiteral("nama"), txt_nama->text());
    q.bindValue(QStringLiteral("merk"), txt_kode2->text());
    q.bindValue(QStringLiteral("aktif"), chk_aktif->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // The code may itself be changed, so the row is found by its old code. That is read from the
    // list's current row at save time, which must still be the row that bt_editClick loaded.
    if (!adding)
        q.bindValue(QStringLiteral("lama"), MyQMasterData.text(QStringLiteral("kode")));
    if (!q.exec()) {
        ShowMsg(2, q.errorText());  // a code already in use: the panel stays open
        return;
    }
    reportSavedRows(adding, q.numRowsAffected());
    // Reloads under the filter and order in force, so a saved type outside that filter does not
    // appear. The move to a row by name has to come after this, as it works on the fresh rows.
    openSorted();
    for (QLineEdit* e : {txt_kode, txt_nama, txt_kode2, txt_nama2})
        e->clear();
    locateName(txt_search->text());
    setEditing(false);
    setTag(0);
}
