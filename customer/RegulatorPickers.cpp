/*
 * Runs the modal code list on a single statement whose table, description column, conditions and
 * extra rows are macros. The caller's hidden fields and macros go in first, FormCreate copies them
 * into the query, and FormActivate opens the list through openList, which checks table and column
 * against the fixed list before any text reaches the server. Typing rewrites the conditions and
 * opens the list again. bt_pilihClick tests the current row once more and reports a choice through
 * Tag 2. The macros of MyQMasterReferensi are the shared state, so a change to one must fit the
 * places where the others put their keywords.
 */
#include "customer/RegulatorPickers.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/PickerParts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The two conditions stand before &UNION, so they filter the table's rows alone, while ORDER BY
// after a UNION sorts the joined result. The alias `keterangan` gives the grid and the callers one
// field name whatever FIELD2 holds. Macros are pasted in as text, hence the check in callIsKnown.
const QString kListSql = QStringLiteral(
    "SELECT `id`, `sandi`, &FIELD2 AS `keterangan`, `selectable`\nFROM &NAMA_TABLE\n&WHERE\n&WHERE2\n&UNION\nORDER BY `id`");

// The code tables of the regulator's schema and their description columns.
const QHash<QString, QString>& apoloTables()
{
    // Built once, at the first call. The column cannot be derived from the table name:
    // apolo_ref_sandi_bank has nama_ljk, and two tables share sifat_kredit. A new code table needs
    // its line here, or the picker refuses it.
    static const QHash<QString, QString> tables{
        {QStringLiteral("apolo_ref_alasan_blokir"), QStringLiteral("alasan_blokir")},
        {QStringLiteral("apolo_ref_cara_perhitungan_bunga"), QStringLiteral("cara_perhitungan_bunga")},
        {QStringLiteral("apolo_ref_gol_pihak_lawan"), QStringLiteral("gol_pihak_lawan")},
        {QStringLiteral("apolo_ref_hub_dengan_bank"), QStringLiteral("hub_dengan_bank")},
        {QStringLiteral("apolo_ref_hub_dengan_bank_kredit"), QStringLiteral("hub_dengan_bank_kredit")},
        {QStringLiteral("apolo_ref_hub_pihak_terkait"), QStringLiteral("hub_pihak_terkait")},
        {QStringLiteral("apolo_ref_jenis_agunan"), QStringLiteral("jenis_agunan")},
        {QStringLiteral("apolo_ref_jenis_agunan_diambilalih"), QStringLiteral("jenis_agunan_diambilalih")},
        {QStringLiteral("apolo_ref_jenis_aset_hapus_buku"), QStringLiteral("jenis_aset_hapus_buku")},
        {QStringLiteral("apolo_ref_jenis_ckpn"), QStringLiteral("jenis_ckpn")},
        {QStringLiteral("apolo_ref_jenis_penempatan"), QStringLiteral("jenis_penempatan")},
        {QStringLiteral("apolo_ref_jenis_penggunaan"), QStringLiteral("jenis_penggunaan")},
        {QStringLiteral("apolo_ref_jenis_pihak_terkait"), QStringLiteral("jenis_pihak_terkait")},
        {QStringLiteral("apolo_ref_jenis_pinjaman_yang_diterima"), QStringLiteral("pinjaman_yang_diterima")},
        {QStringLiteral("apolo_ref_jenis_tabungan"), QStringLiteral("jenis_tabungan")},
        {QStringLiteral("apolo_ref_jenis_usaha"), QStringLiteral("jenis_usaha")},
        {QStringLiteral("apolo_ref_kantor"), QStringLiteral("keterangan")},
        {QStringLiteral("apolo_ref_klasifikasi_aset"), QStringLiteral("klasifikasi_aset")},
        {QStringLiteral("apolo_ref_kotakab"), QStringLiteral("nama_kotakab")},
        {QStringLiteral("apolo_ref_kredit_program_pemerintah"), QStringLiteral("kredit_program_pemerintah")},
        {QStringLiteral("apolo_ref_kualitas"), QStringLiteral("kualitas")},
        {QStringLiteral("apolo_ref_lpbbti"), QStringLiteral("nama_penyelenggara")},
        {QStringLiteral("apolo_ref_periode_pembayaran"), QStringLiteral("periode_pembayaran")},
        {QStringLiteral("apolo_ref_pihak_penilai"), QStringLiteral("pihak_penilai")},
        {QStringLiteral("apolo_ref_sandi_bank"), QStringLiteral("nama_ljk")},
        {QStringLiteral("apolo_ref_sektor_ekonomi"), QStringLiteral("sektor_ekonomi")},
        {QStringLiteral("apolo_ref_sektor_kur"), QStringLiteral("sektor_kur")},
        {QStringLiteral("apolo_ref_sifat_kredit"), QStringLiteral("sifat_kredit")},
        {QStringLiteral("apolo_ref_sifat_kredit_piutang"), QStringLiteral("sifat_kredit")},
        {QStringLiteral("apolo_ref_simpanan_dari_bank_lain"), QStringLiteral("simpanan_dari_bank_lain")},
        {QStringLiteral("apolo_ref_status_bmpk"), QStringLiteral("status_bmpk")},
        {QStringLiteral("apolo_ref_status_restrukturisasi"), QStringLiteral("status_restrukturisasi")},
        {QStringLiteral("apolo_ref_sumber_dana_pelunasan"), QStringLiteral("sumber_dana_pelunasan")},
    };
    return tables;
}

// The description column of a schema-qualified table the picker may open;
// empty for any other name.
QString descriptionOf(const QString& qualified)
{
    // Split at the first dot: DbApolo + ".apolo_ref_kantor" gives the table apolo_ref_kantor and
    // so "keterangan". The parts are compared as plain text, so a name in backticks finds nothing.
    const qsizetype dot = qualified.indexOf(u'.');
    if (dot < 0)
        return QString();
    const QString schema = qualified.left(dot);
    const QString table = qualified.mid(dot + 1);
    // A missing key yields an empty string from QHash::value, which callers read as refused.
    if (schema == DbApolo)
        return apoloTables().value(table);
    if (schema == DbName && table == QStringLiteral("rff_kode_bank"))
        return QStringLiteral("nama_singkat");
    return QString();
}

}  // namespace

// A UNION matches columns by position, so the order must stay that of kListSql: id, sandi,
// keterangan, selectable. Id 0 puts the row ahead of positive ids under ORDER BY `id`, and
// selectable 1 lets it pass the last test of bt_pilihClick.
QString ApoloConsolidatedRow()
{
    return QStringLiteral(" UNION ALL  SELECT 0 as `id`, \"*\" as `sandi`, \"Konsolidasi\" as `keterangan`, 1 as `selectable` ");
}

// Builds the controls and presets the macros, but leaves FormCreate to the caller, who must fill
// nm_table and filter2 first. The preset table carries no schema, so callIsKnown refuses it until
// a qualified name replaces it.
Tfr_MasterRefAPOLO::Tfr_MasterRefAPOLO(QWidget* parent)
    : Tfr_template(parent), MyQMasterReferensi(MainConnection(), kListSql)
{
    setObjectName(QStringLiteral("fr_MasterRefAPOLO"));
    setWindowTitle(QStringLiteral("Master Referensi APOLO"));
    setSizeGripEnabled(true);
    MyQMasterReferensi.setObjectName(QStringLiteral("MyQMasterReferensi"));
    MyQMasterReferensi.setMacro(QStringLiteral("FIELD2"), QStringLiteral("`nama_kotakab`"));
    MyQMasterReferensi.setMacro(QStringLiteral("NAMA_TABLE"), QStringLiteral("`apolo_ref_sandi_kotakab`"));

    // Line edits that are never shown serve as parameters the caller can write to. The dialog is
    // their parent and frees them.
    auto hidden = [this](const char* name, const QString& text) {
        auto* e = new QLineEdit(text, this);
        e->setObjectName(QString::fromLatin1(name));
        e->hide();
        return e;
    };
    nm_table = hidden("nm_table", QStringLiteral("apolo_ref_sandi_kotakab"));
    filter2 = hidden("filter2", QString());

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = ScreenButton(this, "bt_search", QStringLiteral("Search"));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQMasterReferensi);
    DBGrid1->setColumns({{QStringLiteral("id"), QStringLiteral("ID")},
                         {QStringLiteral("sandi"), QStringLiteral("Sandi")},
                         {QStringLiteral("keterangan"), QStringLiteral("Keterangan")},
                         {QStringLiteral("selectable"), QStringLiteral("Selectable")}});
    // Column 3, `selectable`, is hidden but must stay in the statement: bt_pilihClick reads it
    // from the current row.
    DBGrid1->setColumnVisible(3, false);
    // Letters, digits and blanks typed in the list go to the search text,
    // Backspace shortens it; Up and Down in the search text move the list.
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append);
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    ApplySessionLook(DBGrid1);
    bt_pilih = ScreenButton(this, "bt_pilih", QStringLiteral("Pilih"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(PickerSearchRow(this, Edit1, bt_search));
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(ButtonRow({bt_pilih, bt_close}));
    resize(560, 420);

    // Every change of the text, also one made by code, opens the list again. Text set before
    // FormCreate would therefore meet the preset table and bring up the message of callIsKnown.
    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_MasterRefAPOLO::bt_searchClick);
    connect(bt_search, &QPushButton::clicked, this, &Tfr_MasterRefAPOLO::bt_searchClick);
    connect(bt_pilih, &QPushButton::clicked, this, &Tfr_MasterRefAPOLO::bt_pilihClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_MasterRefAPOLO::bt_closeClick);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_MasterRefAPOLO::bt_pilihClick);
    ChooseDefaultOnMoves(DBGrid1, [this] { makeChooseDefault(true); });
    fr_MasterRefAPOLO = this;
}

Tfr_MasterRefAPOLO::~Tfr_MasterRefAPOLO()
{
    // Cleared only while it still points here, so that destroying an older dialog does not wipe
    // the pointer to a newer one.
    if (fr_MasterRefAPOLO == this)
        fr_MasterRefAPOLO = nullptr;
}

void Tfr_MasterRefAPOLO::FormCreate()
{
    Tfr_template::FormCreate();
    if (!nm_table)
        return;  // the base constructor's run, before the controls exist
    // Later changes to nm_table do not reach the statement; they would alter just the name shown
    // in the refusal message. filter2 is different: it is read again at each search and each
    // choice.
    MyQMasterReferensi.setMacro(QStringLiteral("NAMA_TABLE"), nm_table->text().trimmed());
    // With no search text yet, the condition has to bring its own keyword: "sandi IN
    // ('880','890')" becomes "WHERE sandi IN ('880','890')".
    const QString condition = filter2->text().trimmed();
    if (!condition.isEmpty())
        MyQMasterReferensi.setMacro(QStringLiteral("WHERE2"),
                                    MyQMasterReferensi.macro(QStringLiteral("WHERE2")).isEmpty()
                                        ? QStringLiteral("WHERE ") + condition
                                        : QStringLiteral(" AND ") + condition);
}

// Opens with the macros as they stand, so a search already typed still holds when the dialog is
// activated again.
void Tfr_MasterRefAPOLO::FormActivate()
{
    Tfr_template::FormActivate();
    if (nm_table)
        openList();
}

bool Tfr_MasterRefAPOLO::callIsKnown()
{
    // The macro is tested, not nm_table, because the macro is what ends up in the statement. The
    // column is tested apart from the table: "`jenis_usaha`" has 13 characters, and the 11 between
    // the backticks must be among the known columns. A known column of another table passes here
    // and comes back as a server error from open.
    const QString table = MyQMasterReferensi.macro(QStringLiteral("NAMA_TABLE"));
    const QString column = descriptionOf(table);
    const QString field2 = MyQMasterReferensi.macro(QStringLiteral("FIELD2"));
    // Any description column of the list, in backticks: callers name the
    // column of their own table, and an unknown name stays out of the text.
    const bool knownColumn = field2.size() > 2 && field2.startsWith(u'`') && field2.endsWith(u'`')
        && (apoloTables().values().contains(field2.mid(1, field2.size() - 2))
            || field2 == QStringLiteral("`nama_singkat`"));
    if (column.isEmpty() || !knownColumn) {
        ShowMsg(2, QStringLiteral("Tabel referensi tidak dikenal: ") + nm_table->text());
        return false;
    }
    return true;
}

// Closes the old result before the check, so a refused table does not leave earlier rows on
// display. Returns false after showing a message, which lets bt_searchClick stop there.
bool Tfr_MasterRefAPOLO::openList()
{
    MyQMasterReferensi.close();
    if (!callIsKnown())
        return false;
    // The constructor gave the query kListSql without the prefix, so the first opening replaces
    // the text, and later ones do so only if the prefix has changed. The macros are set before
    // this point, so the code relies on their outliving setSql.
    const QString sql = StatementPrefix() + kListSql;
    if (MyQMasterReferensi.sql() != sql)
        MyQMasterReferensi.setSql(sql);
    if (!MyQMasterReferensi.open()) {
        ShowMsg(2, MyQMasterReferensi.errorText());
        return false;
    }
    return true;
}

// Sets WHERE and WHERE2 as a pair, since just one of them may carry the keyword. With "12" typed
// and the condition "sandi IN ('880')", WHERE holds the search and WHERE2 becomes " AND sandi IN
// ('880')"; with a blank text WHERE is emptied and WHERE2 starts with "WHERE ". Changing one
// branch without the other gives a statement with two WHEREs or none.
void Tfr_MasterRefAPOLO::bt_searchClick()
{
    const QString t = Edit1->text().trimmed();
    const QString condition = filter2->text().trimmed();
    // The search and the caller's condition apply to the table's own rows;
    // rows of the UNION text stay whatever is typed. The text goes in bound,
    // its "%" and "_" standing for themselves.
    if (t.isEmpty()) {
        MyQMasterReferensi.setMacro(QStringLiteral("WHERE"), QString());
        if (!condition.isEmpty())
            MyQMasterReferensi.setMacro(QStringLiteral("WHERE2"), QStringLiteral("WHERE ") + condition);
    } else {
        // The search names the real column from FIELD2, because SQL does not allow the alias
        // `keterangan` in a WHERE clause.
        MyQMasterReferensi.setMacro(QStringLiteral("WHERE"),
                                    QStringLiteral("WHERE (sandi LIKE :cari OR  %1 like :cari)")
                                        .arg(MyQMasterReferensi.macro(QStringLiteral("FIELD2"))));
        MyQMasterReferensi.bindValue(QStringLiteral("cari"), zgrid::likePattern(t, zgrid::LikeMatch::ContainsLiteral));
        if (!condition.isEmpty())
            MyQMasterReferensi.setMacro(QStringLiteral("WHERE2"), QStringLiteral(" AND ") + condition);
    }
    if (!openList())
        return;
    // After a successful search for a text, bt_pilih becomes the default button, ready for the
    // next step. A blank text leaves the default as it was.
    if (!t.isEmpty())
        makeChooseDefault(true);
}

// Switches both buttons together, so that the two are never default at once.
void Tfr_MasterRefAPOLO::makeChooseDefault(bool choose)
{
    bt_pilih->setDefault(choose);
    bt_search->setDefault(!choose);
}

// Returns early, with the dialog open and the Tag unchanged, unless the row passes each test:
// there is a current row, the caller's condition holds for its code, and it is selectable.
void Tfr_MasterRefAPOLO::bt_pilihClick()
{
    if (MyQMasterReferensi.isEmpty() || MyQMasterReferensi.eof())
        return;
    const QString condition = filter2->text().trimmed();
    // Asks the server again at the moment of choice. For "sandi IN ('880','890')" and the row 880
    // the count is 1 and the choice goes on; a count of 0 brings the message. The two-argument arg
    // fills both places in one pass, so a "%1" inside the condition is not taken for a place.
    if (!condition.isEmpty() && !currentRowIsAdded()) {
        // The code goes in bound; the table was checked when the list opened.
        zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT COUNT(*) AS jml FROM %1 WHERE sandi=:sandi   AND %2")
                                                    .arg(MyQMasterReferensi.macro(QStringLiteral("NAMA_TABLE")), condition));
        q.bindValue(QStringLiteral("sandi"), MyQMasterReferensi.text(QStringLiteral("sandi")));
        if (!q.open()) {
            ShowMsg(2, q.errorText());
            return;
        }
        if (q.integer(QStringLiteral("jml")) == 0) {
            ShowMsg(2, QStringLiteral("Sandi tersebut tidak masuk dalam kriteria...!"));
            return;
        }
    }
    // A heading or group row is shown but cannot be chosen.
    if (MyQMasterReferensi.integer(QStringLiteral("selectable")) == 0)
        return;
    // The Tag is set before accept closes the dialog, since it is what the caller reads
    // afterwards.
    setTag(2);
    accept();
}

// Looks the current row up among the added rows by id and sandi. For the row of
// ApoloConsolidatedRow, id 0 and "*", the count is 1 and the result true.
bool Tfr_MasterRefAPOLO::currentRowIsAdded()
{
    const QString added = MyQMasterReferensi.macro(QStringLiteral("UNION")).trimmed();
    // Without UNION text no row can be an added one, so the query is spared.
    if (added.isEmpty())
        return false;
    // The caller's rows alone, behind an empty first branch that names the
    // list's columns.
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("SELECT COUNT(*) AS jml FROM (SELECT NULL AS `id`, NULL AS `sandi`, NULL AS `keterangan`, "
                                         "NULL AS `selectable` FROM DUAL WHERE 1=0 %1) u WHERE u.`id` <=> :id AND u.`sandi` <=> :sandi")
                              .arg(added));
    // The operator <=> also matches NULL with NULL, so an added row without an id is still found.
    q.bindValue(QStringLiteral("id"), MyQMasterReferensi.value(QStringLiteral("id")));
    q.bindValue(QStringLiteral("sandi"), MyQMasterReferensi.text(QStringLiteral("sandi")));
    // A failed query counts as "not added", which sends the row to the stricter path: the caller's
    // condition is then checked.
    return q.open() && q.integer(QStringLiteral("jml")) > 0;
}

void Tfr_MasterRefAPOLO::bt_closeClick() { reject(); }

void Tfr_MasterRefAPOLO::keyPressEvent(QKeyEvent* e)
{
    // A true result means the key has been dealt with and must not reach the base class as well,
    // where it could act a second time.
    if (PickerEnter(e, bt_pilih, bt_search, [this] { bt_pilihClick(); }, [this] { bt_searchClick(); }))
        return;
    Tfr_template::keyPressEvent(e);
}
