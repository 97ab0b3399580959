/*
 * Shows the chart of accounts as a searchable list and lets permitted users add, change, delete,
 * print and repost accounts. The inherited list query MySQLCOA takes its WHERE and ORDER through
 * macros; searching and reposting change the WHERE and reopen the list, while printing has a query
 * of its own. Insert and edit share runEntryDialog(), pass the result to the ledger store
 * functions and then call refreshAt() to reload and reselect. The tag set by whoever opens the
 * screen decides how the search behaves.
 */
#include "ledger/MasterPerkiraan.h"

#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ReportParams.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "ledger/ChartStore.h"
#include "ledger/EntryMasterPerkiraan.h"
#include "ledger/TreePoskira.h"
#include "platform/report/ReportValue.h"

#include <QApplication>
#include <QKeyEvent>
#include <memory>

using zgrid::CellFormat;

namespace {

// The list's columns, without the plain name nm_perk: the print's too.
const QString kChartColumns = QStringLiteral(
    "kode_perk, CAST(CONCAT(REPEAT(' ', level_perk * 4), nama_perk) AS CHAR(255)) AS nama_perk, kode_alternatif, "
    "kode_konsolidasi, type_perk, saldo_akhir, d_or_k, g_or_d, level_perk, id_induk, saldo_awal, saldo_kredit, "
    "saldo_debet, kode_induk, id_perk");

}  // namespace

// The buttons are created before FormCreate() runs at the end, because that call hides those the
// user has no right to.
Tfr_MasterPerkiraan::Tfr_MasterPerkiraan(QWidget* parent)
    : ListPicker(parent, MasterPerkiraanOrder, QStringLiteral("fr_MasterPerkiraan"), QStringLiteral("Master Perkiraan (COA)")),
      MyQCetakCOA(MainConnection())
{
    MySQLCOA.setObjectName(QStringLiteral("MySQLCOA"));
    // The list's nama_perk is indented by level, four spaces for each, so a level 3 name starts
    // with 12 spaces. nm_perk carries the name without them, which a prefix search needs.
    MySQLCOA.setSql(QStringLiteral("SELECT %1, nama_perk AS nm_perk FROM %2.perkiraan &WHERE &ORDER").arg(kChartColumns, DbName));
    MyQCetakCOA.setObjectName(QStringLiteral("MyQCetakCOA"));
    // Has no WHERE marker, so the print holds the whole chart whatever the search has narrowed the
    // list to.
    MyQCetakCOA.setSql(QStringLiteral("SELECT %1 FROM %2.perkiraan &ORDER").arg(kChartColumns, DbName));

    bt_insert = addButton(QStringLiteral("bt_insert"), QStringLiteral("&Insert"));
    bt_edit = addButton(QStringLiteral("bt_edit"), QStringLiteral("&Edit"));
    bt_delete = addButton(QStringLiteral("bt_delete"), QStringLiteral("&Delete"));
    bt_print = addButton(QStringLiteral("bt_print"), QStringLiteral("&Print Daftar COA"));
    bt_tree = addButton(QStringLiteral("bt_tree"), QStringLiteral("View Tree"));
    bt_reposting = addButton(QStringLiteral("bt_reposting"), QStringLiteral("Reposting"));
    bt_close = addButton(QStringLiteral("bt_close"), QStringLiteral("&Close"));
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->hide();
    layout()->addWidget(Gauge1);
    setColumns({{QStringLiteral("kode_perk"), QStringLiteral("Kode perkiraan")},
                {QStringLiteral("nama_perk"), QStringLiteral("Nama Perkiraan")},
                {QStringLiteral("kode_alternatif"), QStringLiteral("Kode Alternatif")},
                {QStringLiteral("kode_konsolidasi"), QStringLiteral("Kode Konsolidasi")},
                {QStringLiteral("type_perk"), QStringLiteral("Type")},
                {QStringLiteral("saldo_akhir"), QStringLiteral("Saldo Akhir"), CellFormat::Amount},
                {QStringLiteral("d_or_k"), QStringLiteral("D/K")},
                {QStringLiteral("g_or_d"), QStringLiteral("G/D")},
                {QStringLiteral("level_perk"), QStringLiteral("Level")}});
    // One width for each of the nine columns set above, in the same order; adding a column means
    // adding a width at the same position.
    const int widths[] = {110, 300, 110, 110, 100, 130, 40, 40, 45};
    for (int i = 0; i < int(std::size(widths)); ++i)
        DBGrid1->setColumnWidth(i, widths[i]);
    resize(1000, 560);
    // Lets eventFilter() see the search box's keys before the box does.
    Edit1->installEventFilter(this);

    // The search runs at each change of the text, so the button merely repeats it.
    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_MasterPerkiraan::bt_searchClick);
    connect(bt_search, &QPushButton::clicked, this, &Tfr_MasterPerkiraan::bt_searchClick);
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_MasterPerkiraan::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_MasterPerkiraan::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_MasterPerkiraan::bt_deleteClick);
    connect(bt_print, &QPushButton::clicked, this, &Tfr_MasterPerkiraan::bt_printClick);
    connect(bt_tree, &QPushButton::clicked, this, &Tfr_MasterPerkiraan::bt_treeClick);
    connect(bt_reposting, &QPushButton::clicked, this, &Tfr_MasterPerkiraan::bt_repostingClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_MasterPerkiraan::bt_closeClick);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_MasterPerkiraan::DBGrid1DblClick);
    FormCreate();
    fr_MasterPerkiraan = this;
}

Tfr_MasterPerkiraan::~Tfr_MasterPerkiraan()
{
    // Another instance may have taken over the global since, and its pointer must survive.
    if (fr_MasterPerkiraan == this)
        fr_MasterPerkiraan = nullptr;
}

void Tfr_MasterPerkiraan::FormCreate()
{
    Tfr_template::FormCreate();
    if (!connectionUp())
        return;
    // The order text, the query's ORDER macro and the sorted column describe one sort and have to
    // be changed together.
    MasterPerkiraanOrder = QStringLiteral("kode_perk");
    MySQLCOA.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY kode_perk"));
    DBGrid1->setOrderText(MasterPerkiraanOrder);
    DBGrid1->setSortColumn(0);
    // Kept in a member as well as used for the buttons, because a double click on the grid also
    // leads to editing and must be refused without this right.
    mayChangeChart_ = CheckMenuRight(LoginUser, QStringLiteral("fr_InsertEditHapusPerkiraan"),
                                     QStringLiteral("Wewenang Insert, Edit dan Hapus Perkiraan"));
    for (QPushButton* b : {bt_insert, bt_edit, bt_delete})
        b->setVisible(mayChangeChart_);
    // Rebuilding every account's totals is no everyday browsing: it is
    // granted like a menu item.
    bt_reposting->setVisible(CheckMenuRight(LoginUser, QStringLiteral("fr_RepostingPerkiraan"),
                                            QStringLiteral("Wewenang Reposting Perkiraan")));
}

// Reloads the list at each activation, so changes made in the meantime show up.
void Tfr_MasterPerkiraan::FormActivate()
{
    Tfr_template::FormActivate();
    openList();
}

// Past the end, as with an empty chart, it gives an empty text, so callers can use it without
// testing for a row first.
QString Tfr_MasterPerkiraan::rowText(const char* field) const
{
    return MySQLCOA.eof() ? QString() : MySQLCOA.text(QString::fromLatin1(field));
}

// Walks the loaded rows in list order and selects the first whose field begins with the text,
// ignoring case. The selection is left alone when nothing matches, which lets the caller try
// another field.
bool Tfr_MasterPerkiraan::locatePrefix(const QString& field, const QString& text)
{
    const int column = MySQLCOA.fieldIndex(field);
    for (int row = 0; row < MySQLCOA.rowCount(); ++row) {
        if (MySQLCOA.value(row, column).toString().startsWith(text, Qt::CaseInsensitive)) {
            DBGrid1->setCurrentRow(row);
            return true;
        }
    }
    return false;
}

// Selects by exact code after reloading. If the code is not in the list, because it was deleted or
// the current WHERE excludes it, the row chosen by the reload stays.
void Tfr_MasterPerkiraan::refreshAt(const QString& code)
{
    if (!openList())
        return;
    const int column = MySQLCOA.fieldIndex(QStringLiteral("kode_perk"));
    for (int row = 0; row < MySQLCOA.rowCount(); ++row)
        if (MySQLCOA.value(row, column).toString() == code) {
            DBGrid1->setCurrentRow(row);
            return;
        }
}

// Works in two ways. With tag 1 the full list is loaded and the selection jumps to a match;
// otherwise the list is cut down to the matching accounts. An empty text restores the full list in
// both.
void Tfr_MasterPerkiraan::bt_searchClick()
{
    const QString text = searchText();
    if (Tag() == 1 || text.isEmpty()) {
        MySQLCOA.setMacro(QStringLiteral("WHERE"), QString());
        if (!openList() || text.isEmpty())
            return;
        // Codes come before names: typing "10" goes to the first code starting with 10, and a name
        // is tried only when no code does.
        if (!locatePrefix(QStringLiteral("kode_perk"), text))
            locatePrefix(QStringLiteral("nm_perk"), text);
        return;
    }
    // The three codes must begin with the text, while the name may hold it anywhere: "101" finds
    // code 10105 but not 21010. In a WHERE clause nama_perk means the stored column, not the
    // indented alias of the select list.
    const QString where = QStringLiteral("WHERE ") + LikeText(QStringLiteral("kode_perk"), text, zgrid::LikeMatch::Prefix)
        + QStringLiteral(" or ") + LikeText(QStringLiteral("kode_alternatif"), text, zgrid::LikeMatch::Prefix)
        + QStringLiteral(" or ") + LikeText(QStringLiteral("kode_konsolidasi"), text, zgrid::LikeMatch::Prefix)
        + QStringLiteral(" or ") + LikeText(QStringLiteral("nama_perk"), text, zgrid::LikeMatch::Contains);
    MySQLCOA.setMacro(QStringLiteral("WHERE"), where);
    openList();
}

bool Tfr_MasterPerkiraan::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        // Paging keys move on to the grid together with the focus. Returning true stops the search
        // box from handling the original key too.
        if (e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown) {
            DBGrid1->setFocus();
            // A new event is built for the grid; sendEvent() delivers it before returning, so a
            // local object is enough.
            QKeyEvent copy(e->type(), e->key(), e->modifiers(), e->text());
            QApplication::sendEvent(DBGrid1, &copy);
            return true;
        }
        // The arrow keys are not consumed: they drop the default button and then pass to the base
        // class.
        if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)
            setDefaultButton(nullptr);
    }
    return ListPicker::eventFilter(watched, event);
}

// Shared by insert and edit, which open the parent list and fill the codes beforehand. Returns
// true only when the dialog ends with tag 2.
bool Tfr_MasterPerkiraan::runEntryDialog(Tfr_EntryMasterPerkiraan& dialog)
{
    // Parent, level, sides and class from the selected row.
    dialog.SetParent(rowText("kode_induk"));
    // An empty text, as from an empty chart, converts to 0.
    dialog.e_level->setValue(rowText("level_perk").toInt());
    dialog.SelectItem(dialog.cbb_g_or_d, rowText("g_or_d"));
    dialog.SelectItem(dialog.cbb_d_or_k, rowText("d_or_k"));
    dialog.SelectItem(dialog.e_type, rowText("type_perk"));
    // Filling the fields marked the dialog changed.
    dialog.setTag(0);
    ExecModal(dialog);
    return dialog.Tag() == 2;
}

void Tfr_MasterPerkiraan::bt_insertClick()
{
    // The unique_ptr frees the dialog on each return path. Having this window as its parent does
    // no harm, since a deleted QObject removes itself from its parent.
    auto dialog = std::make_unique<Tfr_EntryMasterPerkiraan>(this);
    if (!dialog->OpenParentList())
        return;
    // The new account starts as a sibling of the selected one.
    const QString parent = rowText("kode_induk");
    // Prefills a pattern to overwrite: under parent 101 the three codes start as "101XX".
    for (QLineEdit* e : {dialog->e_kode_perk, dialog->e_kode_alternatif, dialog->e_kode_konsolidasi})
        e->setText(parent + QStringLiteral("XX"));
    if (!runEntryDialog(*dialog))
        return;
    const ledger::AccountEntry entry = dialog->Entry();
    // The list is reloaded only after a successful insert; otherwise the selection stays where it
    // was.
    if (ledger::InsertAccount(entry, objectName()))
        refreshAt(entry.kode_perk);
}

void Tfr_MasterPerkiraan::DBGrid1DblClick()
{
    if (mayChangeChart_)
        bt_editClick();
}

void Tfr_MasterPerkiraan::bt_editClick()
{
    if (MySQLCOA.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, tdak ada data...!"));
        return;
    }
    // Code and id are taken before the dialog runs. The id identifies the record in the update,
    // since the code itself may be changed there.
    const QString code = rowText("kode_perk");
    const QString idPerk = rowText("id_perk");
    auto dialog = std::make_unique<Tfr_EntryMasterPerkiraan>(this);
    if (!dialog->OpenParentList())
        return;
    try {
        // Read from the table because the list's nama_perk carries the level's leading spaces,
        // which would end up in the edit field and be saved with the name.
        dialog->e_nama->setText(GetSQLValue(QStringLiteral("SELECT nama_perk AS hasil FROM %1.perkiraan WHERE kode_perk=%2")
                                                .arg(DbName, QuotedStr(code))));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    dialog->e_kode_perk->setText(code);
    dialog->e_kode_alternatif->setText(rowText("kode_alternatif"));
    dialog->e_kode_konsolidasi->setText(rowText("kode_konsolidasi"));
    if (!runEntryDialog(*dialog))
        return;
    const ledger::AccountEntry entry = dialog->Entry();
    // The use check applies only to a changed code; a new name, level or type is saved without it.
    if (entry.kode_perk != code) {
        // Journals, sub-accounts and settings find the account by its code.
        const QString inUse = ledger::AccountInUse(code);
        if (!inUse.isEmpty()) {
            ShowMsg(2, inUse);
            return;
        }
    }
    if (ledger::UpdateAccount(idPerk, entry, objectName()))
        refreshAt(entry.kode_perk);
}

void Tfr_MasterPerkiraan::bt_deleteClick()
{
    if (MySQLCOA.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, tdak ada data...!"));
        return;
    }
    const QString code = rowText("kode_perk");
    // The tests run in order and the first that fails ends the attempt: a balance other than zero,
    // then use elsewhere, and last the user's confirmation.
    if (!MySQLCOA.amount(QStringLiteral("saldo_akhir")).isZero()) {
        ShowMsg(2, QStringLiteral("Maaf, data tidak dapat dihapus karena masih terdapat saldo di nomor perkiraan ") + code);
    } else if (const QString inUse = ledger::AccountInUse(code); !inUse.isEmpty()) {
        ShowMsg(2, inUse);
    } else if (ShowMsg(3, QStringLiteral("Yakin data ingin dihapus?"))) {
        ledger::DeleteAccount(code, objectName());
    }
    // Runs after a refusal too: the account is then selected again, while a deleted one is no
    // longer found.
    refreshAt(code);
}

void Tfr_MasterPerkiraan::bt_printClick()
{
    // Two tests for two queries: this one looks at the list on screen, which a search may have
    // emptied, and the later one at the print's own rows.
    if (MySQLCOA.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf tidak ada data !"));
        return;
    }
    MyQCetakCOA.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY kode_perk"));
    if (!MyQCetakCOA.open()) {
        ShowMsg(2, MyQCetakCOA.errorText());
        return;
    }
    if (MyQCetakCOA.isEmpty()) {
        ShowMsg(1, QStringLiteral("Tidak ada data !"));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bt_print->setEnabled(false);
    try {
        zrep::ReportEngine engine = PrepareReport(QStringLiteral("RptPerkiraan.zrpt"));
        engine.setParameter(QStringLiteral("cNamaPT"), CompanyName);
        engine.setParameter(QStringLiteral("cAlamatPT"), CompanyAddress);
        engine.setParameter(QStringLiteral("cTelpPT"), CompanyPhoneFax);
        engine.setParameter(QStringLiteral("cUser"), LoginUser);
        engine.addDataset(QStringLiteral("RvPerkiraan"), MyQCetakCOA);
        Tfr_FormPreview* preview = Tfr_FormPreview::Obtain();
        preview->setWindowTitle(QStringLiteral("Print Preview - ") + windowTitle());
        preview->bt_export_xls->hide();
        preview->bt_export_xls2->show();
        preview->MyQTempExport2 = &MyQCetakCOA;
        // The title is shared with other reports, such as the day closing one, so a leftover
        // subtitle would head this export.
        PreviewExportTitle.clear();
        if (preview->RunReport(engine))
            preview->ShowNonModal();
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    MyQCetakCOA.close();
    QApplication::restoreOverrideCursor();
    bt_print->setEnabled(true);
}

void Tfr_MasterPerkiraan::bt_treeClick()
{
    Tfr_TreePoskira tree(this);
    ExecModal(tree);
}

// Gathers the detail accounts through the list itself, so the list is narrowed for the run and
// restored afterwards.
void Tfr_MasterPerkiraan::bt_repostingClick()
{
    if (!ShowMsg(3, QStringLiteral("Lakukan proses reposting?")))
        return;
    Gauge1->show();
    MySQLCOA.setMacro(QStringLiteral("WHERE"), QStringLiteral("where g_or_d='D'"));
    // Keeps the temporary narrowing from being painted; it must be switched on again at the end or
    // the grid would stay frozen.
    DBGrid1->setUpdatesEnabled(false);
    // Stays false when the list cannot be opened, so that case reports failure like a failed
    // posting.
    bool done = false;
    if (openList()) {
        // Every detail account in the list's order, each with the sums of
        // all its lines, written in one transaction.
        QStringList accounts;
        const int column = MySQLCOA.fieldIndex(QStringLiteral("kode_perk"));
        Gauge1->setRange(0, MySQLCOA.rowCount());
        for (int row = 0; row < MySQLCOA.rowCount(); ++row) {
            accounts << MySQLCOA.value(row, column).toString();
            // The bar counts codes collected, not accounts posted: with 200 accounts it reaches
            // 200 before the posting starts.
            Gauge1->setValue(row + 1);
        }
        // Lets the gauge repaint before the posting call, which keeps the thread busy until it
        // returns.
        QApplication::processEvents();
        done = ledger::RepostChartTotals(accounts, objectName());
    }
    ShowMsg(2, done ? QStringLiteral("proses reposting telah selesai")
                    : QStringLiteral("Proses reposting GAGAL, saldo perkiraan tidak berubah...!"));
    Gauge1->hide();
    // The narrowing replaced any earlier search condition, so the user returns to the full chart.
    MySQLCOA.setMacro(QStringLiteral("WHERE"), QString());
    openList();
    // An empty list has no row 0 to select, hence -1.
    DBGrid1->setCurrentRow(MySQLCOA.isEmpty() ? -1 : 0);
    DBGrid1->setUpdatesEnabled(true);
}

void Tfr_MasterPerkiraan::bt_closeClick() { reject(); }
