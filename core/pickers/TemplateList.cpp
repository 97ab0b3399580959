/*
 * Edits code tables that keep a third value beside the name, reusing the layout and slots of
 * Tfr_TemplateMasterData with its own query. The List... globals name the table, fields and
 * captions; FormActivate copies them into the query's macros and opens the list, so they must be
 * set before the form is shown. Adding and editing fill the same input panel, ListMode records
 * which of the two is running, and bt_saveClick turns it into an INSERT or an UPDATE. Searching
 * moves the current row and never filters.
 */
#include "core/pickers/TemplateList.h"

#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QHeaderView>

namespace {

// Moves the list to the first row whose `field` begins with `text`.
bool locateListRow(zdb::SqlQuery& q, zgrid::DataGrid* grid, const char* field, const QString& text)
{
    // The comparison ignores case and stops at the first hit in list order: "ka" finds "KAS"
    // before a later "Kantor". An empty text matches straight away, which puts the list back at
    // its top.
    const int column = q.fieldIndex(QString::fromLatin1(field));
    for (int row = 0; row < q.rowCount(); ++row)
        if (q.value(row, column).toString().startsWith(text, Qt::CaseInsensitive)) {
            grid->setCurrentRow(row);
            return true;
        }
    return false;
}

}  // namespace

// Cuts the names down to what information_schema stores, which has no backticks or aliases.
// "`db`.`tab` t" becomes schema db and table tab, and "t.`nama`" becomes nama; a table without a
// schema is looked up in DbName. A failed query and an unknown column both give 0, which callers
// take as "leave the input's limit alone".
int CodeColumnWidth(const QString& qualifiedTable, const QString& column)
{
    QString table = qualifiedTable.section(u' ', 0, 0).remove(u'`');
    QString schema = DbName;
    if (table.contains(u'.')) {
        schema = table.section(u'.', 0, 0);
        table = table.section(u'.', 1);
    }
    zdb::SqlQuery q(MainConnection(), QStringLiteral("SELECT character_maximum_length AS lebar FROM information_schema.columns "
                                                     "WHERE table_schema=:skema AND table_name=:tabel AND column_name=:kolom"));
    q.bindValue(QStringLiteral("skema"), schema);
    q.bindValue(QStringLiteral("tabel"), table);
    q.bindValue(QStringLiteral("kolom"), QString(column).remove(u'`').section(u'.', -1));
    if (!q.open() || q.isEmpty())
        return 0;
    return q.integer(QStringLiteral("lebar"));
}

Tfr_templateList::Tfr_templateList(QWidget* parent) : Tfr_TemplateMasterData(parent, QStringLiteral("fr_templateList"))
{
    setDesignedSql(QString());
    // There is no &WHERE2 and no `urut` here, so the inherited search and sort clauses do not fit
    // this query; the search is overridden and the title click is disconnected below.
    MyQMasterData.setSql(QStringLiteral("SELECT &NAMA_FIELD1 as kode, &NAMA_FIELD2 as nama, &NAMA_FIELD3 as keterangan, "
                                        "&NAMA_FIELD4 as flg_aktif\nFROM &NAMA_TABLE\n&WHERE\n&ORDER\n&LIMIT"));
    DbGrid1->setColumns({{QStringLiteral("kode"), QStringLiteral("Kode")},
                         {QStringLiteral("nama"), QString()},
                         {QStringLiteral("keterangan"), QString()},
                         {QStringLiteral("flg_aktif"), QStringLiteral("Flag Aktif")}});
    DbGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // The first input holds the third value (a term, typed); the form's
    // result is never "changed" here: closing asks nothing.
    txt_kode->setReadOnly(false);
    // These two connections set Tag to 1 on typing, and done() asks before closing when Tag is 1.
    disconnect(txt_kode, &QLineEdit::textChanged, this, &Tfr_TemplateMasterData::txt_namaChange);
    disconnect(txt_nama, &QLineEdit::textChanged, this, &Tfr_TemplateMasterData::txt_namaChange);
    // The inherited slot would order by `urut`, a column this query does not select.
    disconnect(DbGrid1, &zgrid::DataGrid::titleClicked, this, &Tfr_TemplateMasterData::DbGrid1TitleClick);
    FormCreate();
    fr_templateList = this;
}

void Tfr_templateList::FormCreate()
{
    // Goes past Tfr_TemplateMasterData::FormCreate on purpose of scope: that one resets the
    // Pick... globals, which this editor does not use.
    Tfr_template::FormCreate();
    where_ = QStringLiteral("WHERE flg_aktif=1");
}

CodeTableSource Tfr_templateList::source() const
{
    return {ListTable, ListKeyField, ListNameField, ListActiveField, ListNameCaption};
}

void Tfr_templateList::FormActivate()
{
    Tfr_template::FormActivate();
    DbGrid1->setTitle(0, ListKeyCaption);
    DbGrid1->setTitle(1, ListNameCaption);
    DbGrid1->setTitle(2, ListInfoCaption);
    DbGrid1->setTitle(3, ListActiveCaption);
    // Filled at each activation, so settings changed after construction still count.
    MyQMasterData.setMacro(QStringLiteral("NAMA_FIELD1"), ListKeyField);
    MyQMasterData.setMacro(QStringLiteral("NAMA_FIELD2"), ListNameField);
    MyQMasterData.setMacro(QStringLiteral("NAMA_FIELD3"), ListInfoField);
    MyQMasterData.setMacro(QStringLiteral("NAMA_FIELD4"), ListActiveField);
    MyQMasterData.setMacro(QStringLiteral("NAMA_TABLE"), ListTable);
    MyQMasterData.setMacro(QStringLiteral("WHERE"), where_);
    openList();
    lbl_kode->setText(ListInfoCaption);
    lbl_nama->setText(ListNameCaption);
}

void Tfr_templateList::chk_filter_aktifClick()
{
    where_ = chk_filter_aktif->isChecked() ? QStringLiteral("WHERE ") + ListActiveField + QStringLiteral(" = 1") : QString();
    MyQMasterData.setMacro(QStringLiteral("WHERE"), where_);
    // Before the form is shown the table and field macros may not be filled yet; FormActivate
    // picks up where_ and opens the list.
    if (isVisible())
        openList();
}

void Tfr_templateList::bt_searchClick()
{
    // The search only moves the list: by code first, else by name.
    const QString text = txt_search->text();
    // A hit on the code ends the search; names are tried when no code begins with the text.
    if (!locateListRow(MyQMasterData, DbGrid1, "kode", text))
        locateListRow(MyQMasterData, DbGrid1, "nama", text);
}

void Tfr_templateList::bt_tambahClick()
{
    setEditing(true);
    ListMode = QStringLiteral("1");
    txt_nama->setFocus();
    if (const int width = CodeColumnWidth(ListTable, ListNameField))
        txt_nama->setMaxLength(width);
    chk_aktif->setChecked(true);
}

void Tfr_templateList::bt_editClick()
{
    if (!MyQMasterData.isActive() || MyQMasterData.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data...!"));
        return;
    }
    setEditing(true);
    // The limit comes before setText, because QLineEdit cuts a text to the limit in force.
    if (const int width = CodeColumnWidth(ListTable, ListNameField))
        txt_nama->setMaxLength(width);
    txt_nama->setText(MyQMasterData.text(QStringLiteral("nama")));
    txt_kode->setText(MyQMasterData.text(QStringLiteral("keterangan")));
    chk_aktif->setChecked(MyQMasterData.integer(QStringLiteral("flg_aktif")) == 1);
    ListMode = QStringLiteral("2");
    txt_nama->setFocus();
    txt_nama->end(false);
}

void Tfr_templateList::bt_saveClick()
{
    if (txt_nama->text().trimmed().isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, ") + ListNameCaption + QStringLiteral(" tidak boleh kosong !!"));
        return;
    }
    const bool adding = ListMode == u"1";
    zdb::SqlQuery q(MainConnection());
    // Identifiers cannot be bound, so they go in as text, while the values are bound. The INSERT
    // leaves out the key column, so the table has to supply the key itself.
    if (adding)
        q.setSql(QStringLiteral("INSERT INTO %1 (%2,%3,%4) VALUES (:nama, :info, :aktif)")
                     .arg(ListTable, ListNameField, ListInfoField, ListActiveField));
    else
        q.setSql(QStringLiteral("UPDATE %1 SET %3=:info,%2=:nama,%4=:aktif WHERE %5=:kode")
                     .arg(ListTable, ListNameField, ListInfoField, ListActiveField, ListKeyField));
    q.bindValue(QStringLiteral("nama"), (txt_nama->text().isNull() ? QStringLiteral("") : txt_nama->text()));
    q.bindValue(QStringLiteral("info"), (txt_kode->text().isNull() ? QStringLiteral("") : txt_kode->text()));  // empty, never NULL
    q.bindValue(QStringLiteral("aktif"), chk_aktif->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // The INSERT has no :kode, so the key is bound for the UPDATE alone.
    if (!adding)
        q.bindValue(QStringLiteral("kode"), MyQMasterData.text(QStringLiteral("kode")));
    if (!q.exec()) {
        ShowMsg(2, q.errorText());  // the panel stays open with what was typed
        return;
    }
    // Re-opened before the search below, which walks the rows now in the list.
    openList();
    txt_nama->clear();
    txt_kode->clear();
    locateListRow(MyQMasterData, DbGrid1, "nama", txt_search->text());
    setEditing(false);
    setTag(0);
}
