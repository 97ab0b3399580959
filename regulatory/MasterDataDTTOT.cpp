/*
 * Shows one paged list drawn from four tables and lets the user search, sort, print, add, change
 * and delete its rows. Search() turns the search box and the chosen kind into the WHERE macro and
 * its bound values, then asks the pager for the first page; reopen(), handed to the pager as a
 * callback, adds the LIMIT and opens the query. order_ and offset_ carry the sort and the page
 * between these calls. Edit and delete act on the current row inside a record lock, while insert
 * goes by the chosen kind and takes no lock; they reload the page afterwards.
 */
#include "regulatory/MasterDataDTTOT.h"

#include "core/Locks.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridPager.h"
#include "core/pickers/GridSettings.h"
#include "regulatory/EntryMasterDataDTTOT.h"
#include "regulatory/RecordLocks.h"
#include "regulatory/WatchListPrint.h"
#include "regulatory/WatchLists.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <memory>

namespace rules = regulatory::rules;

namespace {

// The screen's caption as the user reads it: the doubled ampersand of the
// stored menu name is a mnemonic escape there, not two characters.
const QString kDttotCaption = QStringLiteral("Data Master APU-PPT & PPSPM");

// One branch per list table, each giving the same seven columns; the
// kind's filter and the search apply to the union as a whole.
QString listSql()
{
    // A UNION takes its column names from the first branch, so a gambling row carries its NIK as
    // referensi, the account number as tempat_lahir and the bank as keterangan; setTitles()
    // renames the headings to match. A new branch must give its columns in this same order, with
    // NULL where it has nothing to show. The three & words are macros that Search(), the title
    // click and reopen() fill in.
    return QStringLiteral(
               "SELECT * FROM ("
               "SELECT id, referensi, nama, tempat_lahir, tanggal_lahir, LEFT(informasi_lain, 250) AS keterangan, jenis "
               "FROM %1.dttot_individu "
               "UNION ALL SELECT id, referensi, nama, NULL, NULL, LEFT(informasi_lain, 250), jenis FROM %1.dttot_entitas "
               "UNION ALL SELECT id, sumber, nama_dalam_berita, NULL, NULL, LEFT(keterangan_dalam_berita, 250), jenis "
               "FROM %1.dttot_aml_newsletter "
               "UNION ALL SELECT id, nik, LEFT(atas_nama_rekening, 250), nomor_rekening, NULL, nama_bank, jenis "
               "FROM %1.dttot_judi_online) daftar &WHERE &ORDER &LIMIT")
        .arg(DbName);
}

// Edit and delete must build the same key for a row, or they would not exclude each other; id 42
// gives "DTTOT42" in both.
QString lockKey(qint64 id) { return QStringLiteral("DTTOT") + QString::number(id); }

// The user log's line of a change: "<action> Master Data <kind> : , nama=<name>".
QString logLine(const QString& action, const QString& jenis, const QString& nama)
{
    return action + QStringLiteral(" Master Data ") + jenis + QStringLiteral(" : ") + QStringLiteral(", nama=") + nama;
}

}  // namespace

// The order matters here: the controls come first, then the signals, then the pager, and
// FormCreate() last because it presets the combo box and the grid built above.
Tfr_MasterDataDTTOT::Tfr_MasterDataDTTOT(QWidget* parent) : Tfr_template(parent), MyQDTTOT(MainConnection())
{
    setObjectName(QStringLiteral("fr_MasterDataDTTOT"));
    setWindowTitle(kDttotCaption);
    setSizeGripEnabled(true);
    MyQDTTOT.setObjectName(QStringLiteral("MyQDTTOT"));
    MyQDTTOT.setSql(listSql());

    sLabelCaption = new QLabel(kDttotCaption, this);
    sLabelCaption->setObjectName(QStringLiteral("sLabelCaption"));
    QFont f = sLabelCaption->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    sLabelCaption->setFont(f);
    sb_logo = new QToolButton(this);
    sb_logo->setObjectName(QStringLiteral("sb_logo"));
    sb_logo->setToolTip(QStringLiteral("Search"));
    auto* about = new QLabel(QStringLiteral("Form Aplikasi ini digunakan untuk mengelola Data  APU-PPT & PPSPM (Daftar Terduga Teroris "
                                            "dan Organisasi Teroris) dan Data PROLIFERASI"),
                             this);
    about->setWordWrap(true);

    panel_search = new QWidget(this);
    Edit1 = new QLineEdit(panel_search);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = ScreenButton(panel_search, "bt_search", QStringLiteral("Search"));
    cb_jenis = new QComboBox(panel_search);
    cb_jenis->setObjectName(QStringLiteral("cb_jenis"));
    // "ALL" is a plain text that Search() compares against to leave out the kind filter, so
    // changing it here means changing it there too.
    cb_jenis->addItem(QStringLiteral("ALL"));
    cb_jenis->addItems(rules::WatchListKinds());
    auto* searchRow = new QHBoxLayout(panel_search);
    searchRow->setContentsMargins(0, 0, 0, 0);
    searchRow->addWidget(new QLabel(QStringLiteral("Search"), panel_search));
    searchRow->addWidget(Edit1, 1);
    searchRow->addWidget(bt_search);
    searchRow->addWidget(new QLabel(QStringLiteral("Jenis"), panel_search));
    searchRow->addWidget(cb_jenis);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQDTTOT);
    // The order of these five columns is a contract with setTitles() and resizeEvent(), which
    // address them by index.
    DBGrid1->setColumns({{QStringLiteral("referensi"), QStringLiteral("Reff ID")},
                         {QStringLiteral("nama"), QStringLiteral("Nama")},
                         {QStringLiteral("tempat_lahir"), QStringLiteral("Tempat Lahir")},
                         {QStringLiteral("tanggal_lahir"), QStringLiteral("Tgl Lahir")},
                         {QStringLiteral("keterangan"), QStringLiteral("Keterangan")}});
    ApplySessionLook(DBGrid1);
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append, QStringLiteral("-."));
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::Manual);

    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->setFormat(QStringLiteral("%p%"));
    sGauge1->hide();

    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_print_Newsletter = ScreenButton(this, "bt_print_Newsletter", QStringLiteral("Print Newsletter"));
    bt_print = ScreenButton(this, "bt_print", QStringLiteral("Print"));
    bt_print->setToolTip(QStringLiteral("Cetak DTTOT"));
    bt_import_dttot = ScreenButton(this, "bt_import_dttot", QStringLiteral("Import"));
    bt_import_dttot->setToolTip(QStringLiteral("Import DTTOT"));
    bt_cell = ScreenButton(this, "bt_cell", QStringLiteral("Cell Mode"));
    bt_insert = ScreenButton(this, "bt_insert", QStringLiteral("Insert"));
    bt_edit = ScreenButton(this, "bt_edit", QStringLiteral("Edit"));
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("Delete"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));

    auto* header = new QHBoxLayout;
    header->addWidget(sLabelCaption);
    header->addStretch(1);
    header->addWidget(sb_logo);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {bt_refresh, bt_print_Newsletter, bt_print, bt_import_dttot})
        buttons->addWidget(b);
    buttons->addStretch(1);
    for (QPushButton* b : {bt_cell, bt_insert, bt_edit, bt_delete, bt_close})
        buttons->addWidget(b);
    auto* v = new QVBoxLayout(this);
    v->addLayout(header);
    v->addWidget(about);
    v->addWidget(panel_search);
    v->addWidget(DBGrid1, 1);
    v->addWidget(sGauge1);
    v->addLayout(buttons);
    resize(900, 560);

    connect(sb_logo, &QToolButton::clicked, this, [this] { panel_search->setVisible(!panel_search->isVisible()); });
    connect(bt_search, &QPushButton::clicked, this, &Tfr_MasterDataDTTOT::Search);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_MasterDataDTTOT::Search);
    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_MasterDataDTTOT::Edit1Change);
    // The grid works out the next order of a title click; the list follows.
    connect(DBGrid1, &zgrid::DataGrid::titleClicked, this, [this](int, const QString& order) {
        // Search() reads order_ as well, to choose the column the text is matched in. The click
        // itself leaves the WHERE macro and its bindings as the last search set them.
        order_ = order;
        MyQDTTOT.setMacro(QStringLiteral("ORDER"), zgrid::orderByClause(order_));
        // Another order puts other rows on each page, so the old offset has no meaning and the
        // list starts again at the top.
        offset_ = 0;
        pager_->load(0);
    });
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_MasterDataDTTOT::bt_editClick);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_MasterDataDTTOT::bt_refreshClick);
    connect(bt_cell, &QPushButton::clicked, this, &Tfr_MasterDataDTTOT::bt_cellClick);
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_MasterDataDTTOT::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_MasterDataDTTOT::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_MasterDataDTTOT::bt_deleteClick);
    connect(bt_print, &QPushButton::clicked, this, &Tfr_MasterDataDTTOT::bt_printClick);
    connect(bt_print_Newsletter, &QPushButton::clicked, this, &Tfr_MasterDataDTTOT::bt_print_NewsletterClick);
    connect(bt_import_dttot, &QPushButton::clicked, this, &Tfr_MasterDataDTTOT::bt_import_dttotClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_MasterDataDTTOT::bt_closeClick);

    pager_ = new GridPager(DBGrid1, MyQDTTOT, offset_, [this] { return reopen(); });
    // Must be set before the first load, since reopen() builds the LIMIT from it.
    pager_->pageSize = MaxLimitRows();
    // Within a constructor a virtual call resolves to this class's own FormCreate(), not to an
    // override in a class derived from it.
    FormCreate();
}

Tfr_MasterDataDTTOT::~Tfr_MasterDataDTTOT() = default;

void Tfr_MasterDataDTTOT::FormCreate()
{
    Tfr_template::FormCreate();
    // The base constructor calls this before the controls exist.
    if (!cb_jenis || formCreated_)
        return;
    // Set before the connection test, so that a later call stops at the guard above instead of
    // showing the warning again.
    formCreated_ = true;
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    // The sort field starts as the first column's, shown bold, but no order
    // applies until a title is clicked.
    order_ = QStringLiteral("referensi");
    DBGrid1->setOrderText(order_);
    DBGrid1->setSortColumn(0);
    // Presetting the kind must not start a query: the signal is blocked and Search() is connected
    // only afterwards. The first load comes from FormActivate().
    const QSignalBlocker block(cb_jenis);
    cb_jenis->setCurrentText(rules::KindDttotIndividu);
    connect(cb_jenis, &QComboBox::currentTextChanged, this, &Tfr_MasterDataDTTOT::Search);
}

// Each activation with a live connection searches afresh, which also takes the list back to its
// first page.
void Tfr_MasterDataDTTOT::FormActivate()
{
    Tfr_template::FormActivate();
    if (formCreated_ && MainConnectionUp())
        Search();
}

void Tfr_MasterDataDTTOT::Edit1Change()
{
    const QString text = Edit1->text().trimmed();
    // Text of one to five characters waits for Enter or the button; from six on, each change
    // searches at once, and clearing the box brings the full list back. Typing "Ahmad" runs
    // nothing, nor does a blank after it because the text is trimmed, but "Ahmad S" has seven
    // characters and searches.
    if (text.size() >= 6 || text.isEmpty())
        Search();
}

// Rebuilds the whole filter from the two controls on each call, so nothing of the previous search
// has to be undone by hand.
void Tfr_MasterDataDTTOT::Search()
{
    const QString jenis = kind();
    const QString text = Edit1->text().trimmed();
    QStringList conditions;
    // The new WHERE may no longer contain :pola or :jenis, so values bound for the last search are
    // dropped first.
    MyQDTTOT.clearBindings();
    if (!text.isEmpty()) {
        // The sort column is one of the grid's own fields; the text matches
        // literally anywhere in it or in the name.
        QString column = zgrid::orderField(order_);
        // A column name cannot be sent as a bound value and goes into the SQL as text, hence the
        // check; whatever fails it is replaced by referensi.
        if (!zgrid::isColumnName(column))
            column = QStringLiteral("referensi");
        // The brackets keep the OR together once the kind is joined on with AND. One bound value
        // serves both places. As the filter runs on the union's columns, a search sorted by
        // keterangan sees no more than the 250 characters kept there.
        conditions << QStringLiteral("(%1 LIKE :pola OR nama LIKE :pola)").arg(column);
        MyQDTTOT.bindValue(QStringLiteral("pola"), zgrid::likePattern(text, zgrid::LikeMatch::ContainsLiteral));
    }
    if (jenis != QLatin1String("ALL")) {
        conditions << QStringLiteral("jenis = :jenis");
        MyQDTTOT.bindValue(QStringLiteral("jenis"), jenis);
    }
    // With a text and a kind this gives "WHERE (referensi LIKE :pola OR nama LIKE :pola) AND jenis
    // = :jenis"; with neither the macro is empty and the union is listed unfiltered.
    MyQDTTOT.setMacro(QStringLiteral("WHERE"), conditions.isEmpty() ? QString() : QStringLiteral("WHERE ") + conditions.join(" AND "));
    // The union has no branch for the PEP table, so that kind is served by another screen. The
    // hook is tested first because calling an empty std::function throws.
    if (jenis == rules::KindPep && OpenPepList)
        OpenPepList(this);
    // A narrower filter may have fewer rows than the old offset, which would show an empty page.
    offset_ = 0;
    pager_->load(0);
    // Import and print work on one kind, so they are hidden while "ALL" is chosen.
    const bool some = jenis != QLatin1String("ALL");
    bt_import_dttot->setVisible(some);
    bt_print->setVisible(some);
    bt_print_Newsletter->setVisible(jenis == rules::KindAmlNewsletter);
    setTitles();
}

// Runs the query for the page at offset_. WHERE and ORDER must already be in place; only the LIMIT
// changes here. A failure is shown to the user and reported to the caller as false.
bool Tfr_MasterDataDTTOT::reopen()
{
    MyQDTTOT.setMacro(QStringLiteral("LIMIT"), zgrid::limitClause(pager_->pageSize, offset_));
    if (MyQDTTOT.open())
        return true;
    ShowMsg(2, MyQDTTOT.errorText());
    return false;
}

void Tfr_MasterDataDTTOT::setTitles()
{
    // Starts from the full default set each time, so headings of the kind shown before do not
    // linger. "ALL" keeps these defaults even though the rows of several kinds are mixed under
    // them.
    QStringList titles{QStringLiteral("Reff ID"), QStringLiteral("Nama"), QStringLiteral("Tempat Lahir"), QStringLiteral("Tgl Lahir"),
                       QStringLiteral("Keterangan")};
    if (kind() == rules::KindAmlNewsletter)
        titles[0] = QStringLiteral("Sumber");
    else if (kind() == rules::KindJudiOnline)
        titles = {QStringLiteral("NIK"), QStringLiteral("Atas Nama Rekening"), QStringLiteral("Nomor Rekening"), QStringLiteral("---"),
                  QStringLiteral("Nama Bank")};
    for (int i = 0; i < titles.size(); ++i)
        DBGrid1->setTitle(i, titles[i]);
}

void Tfr_MasterDataDTTOT::DBGrid1TitleClick(int column) { DBGrid1->clickTitle(column); }

void Tfr_MasterDataDTTOT::resizeEvent(QResizeEvent* e)
{
    Tfr_template::resizeEvent(e);
    // The first resize event of a widget has an old size of -1 by -1, from which no difference can
    // be taken.
    if (!e->oldSize().isValid() || !DBGrid1)
        return;
    // "Nama" and "Tempat Lahir" take the change of the window's width.
    const int half = (e->size().width() - e->oldSize().width()) / 2;
    // The floor of 40 keeps the columns visible: a width of 60 that should lose 30 becomes 40, not
    // 30.
    for (int column : {1, 2})
        DBGrid1->setColumnWidth(column, std::max(40, DBGrid1->columnWidth(column) + half));
}

// Stays on the current page and reuses the last filter; a short text typed since then is not
// applied until a search runs.
void Tfr_MasterDataDTTOT::bt_refreshClick() { pager_->load(offset_); }

void Tfr_MasterDataDTTOT::bt_cellClick() { DBGrid1->toggleCellMode(); }

// The row's own kind is returned with its id because under "ALL" the combo box does not tell which
// table the row came from. On false the three outputs are left as they were.
bool Tfr_MasterDataDTTOT::currentRow(qint64& id, QString& jenis, QString& nama)
{
    const int row = DBGrid1->currentRow();
    if (MyQDTTOT.isEmpty() || row < 0) {
        ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
        return false;
    }
    // Values are fetched by field name, so the column order of the union can change without
    // touching this.
    id = MyQDTTOT.value(row, MyQDTTOT.fieldIndex(QStringLiteral("id"))).toLongLong();
    jenis = MyQDTTOT.value(row, MyQDTTOT.fieldIndex(QStringLiteral("jenis"))).toString();
    nama = MyQDTTOT.value(row, MyQDTTOT.fieldIndex(QStringLiteral("nama"))).toString();
    return true;
}

namespace {

// A dialog made, prepared by `load`, shown, and when saved (Tag 2) written
// by `save`; freed (its work tables dropped) whatever happens.
template <typename Dialog, typename Load, typename Save>
void runEntryDialog(QWidget* owner, Load load, Save save)
{
    auto dialog = std::make_unique<Dialog>(owner);
    // The tests run left to right: when `load` returns false the dialog is not shown at all.
    // `save` runs while the dialog still exists, as it reads the entered values from it. An
    // exception passes on to the caller's catch after the dialog is freed.
    if (load(*dialog) && ExecModal(*dialog) >= 0 && dialog->Tag() == 2)
        save(*dialog);
}

}  // namespace

// The kind comes from the combo box, not from the current row, so a row can be added to an empty
// list.
void Tfr_MasterDataDTTOT::bt_insertClick()
{
    const QString jenis = kind();
    const rules::ListTable table = rules::TableOfKind(jenis);
    // Generic lambdas let the dialog classes share this code without a common base. It returns
    // true because a blank entry has no row to read that could be missing.
    const auto prepare = [&jenis](auto& d) {
        d.PrepareInsert(jenis);
        return true;
    };
    // People and entities are both written as a Party() with their kind. The newsletter dialog is
    // saved through Item() instead and therefore gets a lambda of its own below.
    const auto savedParty = [&jenis](auto& d) {
        regulatory::InsertParty(jenis, d.Party(), logLine(QStringLiteral("Insert"), jenis, d.nama->text()));
    };
    try {
        if (table == rules::ListTable::Individu)
            runEntryDialog<Tfr_EntryMasterDataDTTOT_individu>(this, prepare, savedParty);
        else if (table == rules::ListTable::Entitas)
            runEntryDialog<Tfr_EntryMasterDataDTTOT_entitas>(this, prepare, savedParty);
        else if (table == rules::ListTable::AmlNewsletter)
            runEntryDialog<Tfr_EntryMasterDataAML_Newsletter>(this, prepare, [&jenis](auto& d) {
                regulatory::InsertNewsletterItem(d.Item(), logLine(QStringLiteral("Insert"), jenis, d.nama->text()));
            });
        else
            return;  // "ALL", "PEP" and the gambling list take no rows here.
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Reached after a save, a cancel and a reported database error alike, on the same page; only a
    // kind without a dialog returns earlier.
    pager_->load(offset_);
}

// Works from the row's own kind, so it also serves rows listed under "ALL".
void Tfr_MasterDataDTTOT::bt_editClick()
{
    qint64 id = 0;
    QString jenis, nama;
    if (!currentRow(id, jenis, nama))
        return;
    // Refused: the list stays as it is, on the same row.
    if (!regulatory::WithRecordLock(lockKey(id), 3, [&] {
        // The row is read, edited and written inside this callback, so the values shown in the
        // dialog are loaded after the lock was granted, not before.
        const rules::ListTable table = rules::TableOfKind(jenis);
        const auto loadParty = [&](auto& d) { return d.LoadRow(jenis, id); };
        const auto savedParty = [&](auto& d) {
            regulatory::UpdateParty(jenis, id, d.Party(), logLine(QStringLiteral("Update"), jenis, d.nama->text()));
        };
        // Database errors are caught inside the callback, so they do not travel through
        // WithRecordLock() and the reload below still happens.
        try {
            if (table == rules::ListTable::Individu)
                runEntryDialog<Tfr_EntryMasterDataDTTOT_individu>(this, loadParty, savedParty);
            else if (table == rules::ListTable::Entitas)
                runEntryDialog<Tfr_EntryMasterDataDTTOT_entitas>(this, loadParty, savedParty);
            else if (table == rules::ListTable::AmlNewsletter)
                runEntryDialog<Tfr_EntryMasterDataAML_Newsletter>(this, [id](auto& d) { return d.LoadRow(id); }, [&](auto& d) {
                    regulatory::UpdateNewsletterItem(id, d.Item(), logLine(QStringLiteral("Update"), jenis, d.nama->text()));
                });
            // A row of the gambling list opens nothing: it is kept by its import.
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
        }
    }))
        return;
    pager_->load(offset_);
}

void Tfr_MasterDataDTTOT::bt_deleteClick()
{
    qint64 id = 0;
    QString jenis, nama;
    if (!currentRow(id, jenis, nama))
        return;
    // Refused: the list stays as it is, on the same row.
    if (!regulatory::WithRecordLock(lockKey(id), 3, [&] {
        // Asked inside the callback rather than before it, so the user does not confirm a deletion
        // that the lock then refuses. There is no choice by table here: a gambling row can be
        // deleted although edit opens nothing for it.
        if (ShowMsg(3, QStringLiteral("Anda sudah yakin menghapus data ini ?")))
            regulatory::DeleteListed(jenis, id, logLine(QStringLiteral("Delete"), jenis, nama));
    }))
        return;
    pager_->load(offset_);
}

void Tfr_MasterDataDTTOT::bt_printClick()
{
    if (MyQDTTOT.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return;
    }
    // Disabled while printing, so a second click cannot start another run in the meantime. The
    // kind is passed on, but not the search text or the page.
    bt_print->setEnabled(false);
    regulatory::PrintWatchList(this, kind());
    bt_print->setEnabled(true);
    sGauge1->hide();
}

void Tfr_MasterDataDTTOT::bt_print_NewsletterClick()
{
    if (OpenNewsletterReport)
        OpenNewsletterReport(this);
}

void Tfr_MasterDataDTTOT::bt_closeClick() { close(); }
