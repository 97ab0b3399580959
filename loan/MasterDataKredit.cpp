/*
 * Shows one office's loans as a paged list and runs the work on them: entering, changing,
 * verifying, deleting, resetting schedules and reposting balances. The constructor builds the
 * controls, FormCreate sets office, page size and sort order, and each activation runs
 * bt_searchClick, which fills the query's macros and has the pager load the first page. Actions
 * copy the current row first, because the list may be read again while they work. Changing,
 * resetting, deleting and verifying take the record lock "KRE" plus the account number and give it
 * back at the end. The entry form reports an accepted save through Tag 2; the handler here then
 * builds one SQL script from the form's model and runs it. Whatever the outcome, the form's work
 * tables are dropped before the lock goes.
 */
#include "loan/MasterDataKredit.h"

#include "core/LoanHistoryLink.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/LoanBalances.h"
#include "core/Locks.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/TitleBanner.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridPager.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"
#include "loan/EntryKeteranganJB.h"
#include "loan/EntryMasterDataKredit.h"
#include "loan/KreditRowDelegate.h"
#include "loan/LoanLiens.h"
#include "platform/grid/CellText.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Serves for MODUL_LOMBE both as the fallback handed to GetParam and as the value compared with,
// so the two uses must stay the same text.
const QString kBrowserYa = QStringLiteral("YA");

}  // namespace

// The order matters: query and controls first, then the connections, then FormCreate, which writes
// into the controls and reads the grid's columns. The global pointer is set last, when the screen
// is complete.
Tfr_MasterDataKredit::Tfr_MasterDataKredit(QWidget* parent)
    : Tfr_template(parent), MyQKredit(MainConnection())
{
    setObjectName(QString::fromLatin1(kFormName));
    setWindowTitle(QStringLiteral("Master Data Kredit"));
    setSizeGripEnabled(true);
    MyQKredit.setObjectName(QStringLiteral("MyQKredit"));
    // The & macros are filled later by the search, refresh and title click. The left joins keep a
    // loan in the list when its customer or address row is missing. saldo_akhir is read under the
    // alias pokok_saldo_akhir, the name the column list and currentRow use. kode_kantor has no
    // column of its own but is selected because currentRow needs it.
    MyQKredit.setSql(StatementPrefix()
                     + QStringLiteral("SELECT kr.no_rekening, kr.no_alternatif, ns.nama_nasabah, %2 AS alamat, kr.jml_pinjaman, "
                                      "kr.tgl_realisasi, kr.tgl_jatuh_tempo, kr.saldo_akhir AS pokok_saldo_akhir, kr.verifikasi, "
                                      "kr.saldo_bunga_yad, kr.jkw_asuransi, kr.kolektibilitas, kr.kode_kantor "
                                      "FROM %1.kredit kr LEFT JOIN %1.nasabah ns ON ns.nasabah_id = kr.nasabah_id "
                                      "LEFT JOIN %1.nasabah_alamat na ON na.nasabah_id = ns.nasabah_id "
                                      "&WHERE &HAVING &ORDER &LIMIT")
                           .arg(DbName, loan::LegalAddressSql(QStringLiteral("ns"))));

    const TitleBanner banner = MakeTitleBanner(
        this, QStringLiteral("sLabelCaption"), QStringLiteral("Master Data Kredit"), QStringLiteral("sLabelFX2"),
        QStringLiteral("Form Aplikasi ini digunakan untuk mengelola Data Rekening Kredit, Data yang telah dimasukkan akan "
                       "melalui Verifikasi Data Oleh Head Operasional agar dapat ditransaksikan/diakses dari modul lain"));
    QWidget* header = banner.panel;
    sLabelCaption = banner.caption;
    sLabelFX2 = banner.note;
    sb_logo = banner.logo;

    sPanelSearch = new QWidget(this);
    sPanelSearch->setObjectName(QStringLiteral("sPanelSearch"));
    Edit1 = new QLineEdit(sPanelSearch);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = new QPushButton(QStringLiteral("Search"), sPanelSearch);
    bt_search->setObjectName(QStringLiteral("bt_search"));
    bt_search->setAutoDefault(false);
    kd_kantor = new QLineEdit(sPanelSearch);
    kd_kantor->setObjectName(QStringLiteral("kd_kantor"));
    kd_kantor->setReadOnly(true);
    kd_kantor->setMaximumWidth(70);
    bt_kantor = new QToolButton(sPanelSearch);
    bt_kantor->setObjectName(QStringLiteral("bt_kantor"));
    bt_kantor->setText(QStringLiteral("..."));
    nm_kantor = new QLineEdit(sPanelSearch);
    nm_kantor->setObjectName(QStringLiteral("nm_kantor"));
    nm_kantor->setReadOnly(true);
    auto* searchRow = new QHBoxLayout(sPanelSearch);
    searchRow->setContentsMargins(0, 0, 0, 0);
    searchRow->addWidget(new QLabel(QStringLiteral("Search"), sPanelSearch));
    searchRow->addWidget(Edit1, 2);
    searchRow->addWidget(bt_search);
    searchRow->addSpacing(12);
    searchRow->addWidget(new QLabel(QStringLiteral("Area Kerja"), sPanelSearch));
    searchRow->addWidget(kd_kantor);
    searchRow->addWidget(bt_kantor);
    searchRow->addWidget(nm_kantor, 1);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQKredit);
    // The order of these columns is used by number elsewhere: 2 and 3 (name and address) are
    // widened with the window, 4, 7 and 9 are the amounts, and 5 (tgl_realisasi) is the starting
    // sort. Inserting a column means moving those numbers too.
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No. Rekening")},
                         {QStringLiteral("no_alternatif"), QStringLiteral("No. Alternatif")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("jml_pinjaman"), QStringLiteral("Jml Pinjaman"), zgrid::CellFormat::Amount},
                         {QStringLiteral("tgl_realisasi"), QStringLiteral("Tgl Realisasi")},
                         {QStringLiteral("tgl_jatuh_tempo"), QStringLiteral("Tgl Jt.Tempo")},
                         {QStringLiteral("pokok_saldo_akhir"), QStringLiteral("Pokok Saldo Akhir"), zgrid::CellFormat::Amount},
                         {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")},
                         {QStringLiteral("saldo_bunga_yad"), QStringLiteral("Saldo Bunga YAD"), zgrid::CellFormat::Amount}});
    // The list is read only: a loan changes through its own buttons.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Several rows can be marked for reposting; the other actions work on the current row alone.
    DBGrid1->setMultiSelect(true);
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append, QStringLiteral(" -."));
    // The grid reports a title click and DBGrid1TitleClick reads the list again with the new
    // ORDER, so the sort is made by the database over the whole result and not just over the page
    // on screen.
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::Manual);
    DBGrid1->setItemDelegate(new loan::KreditRowDelegate(DBGrid1, MyQKredit));
    DBGrid1->setToolTip(QStringLiteral("Info :\nHuruf Tebal : Realisasi Bulan Ini\nWarna Baris Hijau : Status KL\n"
                                       "Warna Baris Kuning : Status Diragukan\nWarna Baris Merah : Status Macet"));
    ApplySessionLook(DBGrid1);
    DBGrid1->setColumnWidth(2, 220);
    DBGrid1->setColumnWidth(3, 300);
    for (int c : {4, 7, 9})
        DBGrid1->setColumnWidth(c, 130);
    // The pager opens the query through this function. A failed read shows the database's message
    // and returns false, so the pager can tell it from a page that is merely empty.
    pager_ = new GridPager(DBGrid1, MyQKredit, offset_, [this] {
        if (MyQKredit.open())
            return true;
        ShowMsg(2, MyQKredit.errorText());
        return false;
    });
    // Stays hidden except while bt_repostingClick runs.
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("sPanel2"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(0, 0, 0, 0);
    // Creates a button and places it at once, so the order of the calls below is the order on
    // screen from left to right.
    auto button = [&](const char* name, const QString& caption) {
        QPushButton* b = ScreenButton(bottom, name, caption);
        buttons->addWidget(b);
        return b;
    };
    bt_refresh = button("bt_refresh", QStringLiteral("Refresh"));
    bt_cell = button("bt_cell", QStringLiteral("Cell Mode"));
    bt_bi = button("bt_bi", QStringLiteral("BI-OJK"));
    bt_bi->setToolTip(QStringLiteral("Klik untuk Submenu"));
    MenuRiwayatKredit = button("MenuRiwayatKredit", QStringLiteral("Riwayat Kredit"));
    bt_keterangan = button("bt_keterangan", QStringLiteral("Janji Bayar"));
    bt_pyad = button("bt_pyad", QStringLiteral("PYAD"));
    bt_reposting = button("bt_reposting", QStringLiteral("Reposting"));
    bt_reset_jadwal = button("bt_reset_jadwal", QStringLiteral("Reset Jadwal"));
    // The stretch separates the tools on the left from the buttons that verify, change or close on
    // the right.
    buttons->addStretch(1);
    bt_verifikasi = button("bt_verifikasi", QStringLiteral("Verifikasi"));
    bt_insert = button("bt_insert", QStringLiteral("Insert"));
    bt_edit = button("bt_edit", QStringLiteral("Edit"));
    bt_edit->setToolTip(QStringLiteral("Edit"));
    bt_delete = button("bt_delete", QStringLiteral("Delete"));
    bt_close = button("bt_close", QStringLiteral("Close"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    MenuEditDataSIDdanLapbul = PopupMenu1->addAction(QStringLiteral("Edit Data LapBul dan SLIK"));
    MenuEditDataSIDdanLapbul->setObjectName(QStringLiteral("MenuEditDataSIDdanLapbul"));
    MenuEditAgunanSID = PopupMenu1->addAction(QStringLiteral("Edit Agunan SLIK"));
    MenuEditAgunanSID->setObjectName(QStringLiteral("MenuEditAgunanSID"));
    MenuEditApolo = PopupMenu1->addAction(QStringLiteral("Edit Apolo"));
    MenuEditApolo->setObjectName(QStringLiteral("MenuEditApolo"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(sPanelSearch);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(sGauge1);
    layout->addWidget(bottom);
    resize(1150, 620);
    // The starting width for resizeEvent, taken after resize so that the name and address columns
    // grow only by what the window gains from here on.
    lastWidth_ = width();

    connect(bt_search, &QPushButton::clicked, this, &Tfr_MasterDataKredit::bt_searchClick);
    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_MasterDataKredit::Edit1Change);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_MasterDataKredit::bt_searchClick);
    connect(bt_kantor, &QToolButton::clicked, this, &Tfr_MasterDataKredit::bt_kantorClick);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_MasterDataKredit::DBGrid1DblClick);
    connect(DBGrid1, &zgrid::DataGrid::titleClicked, this, &Tfr_MasterDataKredit::DBGrid1TitleClick);
    connect(sb_logo, &QToolButton::clicked, this, &Tfr_MasterDataKredit::sb_logoClick);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_MasterDataKredit::bt_refreshClick);
    connect(bt_cell, &QPushButton::clicked, this, &Tfr_MasterDataKredit::bt_cellClick);
    connect(DBGrid1, &zgrid::DataGrid::cellRefused, this, [](const QString& message) {
        if (!message.isEmpty())
            ShowMsg(2, message);
    });
    // The list is read again after a cell's save, standing on the same loan.
    connect(DBGrid1, &zgrid::DataGrid::cellSaved, this, [this](int row) {
        // The account number is taken before the refresh, since afterwards the same row number may
        // hold another loan. A row beyond the list gives an empty account.
        const int column = MyQKredit.fieldIndex(QStringLiteral("no_rekening"));
        const QString account = row < MyQKredit.rowCount() ? MyQKredit.value(row, column).toString() : QString();
        bt_refreshClick();
        locate(account);
    });
    connect(bt_bi, &QPushButton::clicked, this, &Tfr_MasterDataKredit::bt_biClick);
    connect(MenuEditDataSIDdanLapbul, &QAction::triggered, this, &Tfr_MasterDataKredit::MenuEditDataSIDdanLapbulClick);
    connect(MenuEditAgunanSID, &QAction::triggered, this, &Tfr_MasterDataKredit::MenuEditAgunanSIDClick);
    connect(MenuEditApolo, &QAction::triggered, this, &Tfr_MasterDataKredit::MenuEditApoloClick);
    connect(bt_keterangan, &QPushButton::clicked, this, &Tfr_MasterDataKredit::bt_keteranganClick);
    connect(MenuRiwayatKredit, &QPushButton::clicked, this, &Tfr_MasterDataKredit::MenuRiwayatKreditClick);
    connect(bt_pyad, &QPushButton::clicked, this, &Tfr_MasterDataKredit::bt_pyadClick);
    connect(bt_reposting, &QPushButton::clicked, this, &Tfr_MasterDataKredit::bt_repostingClick);
    connect(bt_verifikasi, &QPushButton::clicked, this, &Tfr_MasterDataKredit::bt_verifikasiClick);
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_MasterDataKredit::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_MasterDataKredit::bt_editClick);
    connect(bt_reset_jadwal, &QPushButton::clicked, this, &Tfr_MasterDataKredit::bt_reset_jadwalClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_MasterDataKredit::bt_deleteClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    // Called here because the office, page size and sort order go into controls that exist only
    // from this point.
    FormCreate();
    fr_MasterDataKredit = this;
}

Tfr_MasterDataKredit::~Tfr_MasterDataKredit()
{
    // Another instance may have put itself in the global pointer since; only the instance it still
    // points to clears it.
    if (fr_MasterDataKredit == this)
        fr_MasterDataKredit = nullptr;
}

void Tfr_MasterDataKredit::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_close)
        return;  // the base constructor's run, before the controls exist
    // All that follows asks the database for rights, parameters or the office name, so without a
    // connection the defaults are left unset.
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    bt_reset_jadwal->setVisible(IsAdminUser(LoginUser));
    kd_kantor->setText(LoginKodeKantor);
    // Called by hand, because the code has just been set by the program and the office name beside
    // it has to follow.
    kd_kantorExit();
    // Must be set before the first load, which comes with FormActivate.
    pager_->pageSize = MaxLimitRows();
    // Column 5 is tgl_realisasi, so the list starts with the newest disbursements. The same order
    // goes to KreBrowserOrderBy for the SQL and to the grid for its title mark; change them
    // together.
    KreBrowserOrderBy = DBGrid1->fieldAt(5) + QStringLiteral(" DESC");
    DBGrid1->setOrderText(KreBrowserOrderBy);
    DBGrid1->setSortColumn(5);
    MenuEditDataSIDdanLapbul->setVisible(
        CheckMenuRight(LoginUser, QStringLiteral("fr_EditDataSID"), QStringLiteral("Wewenang Edit Data Kredit LapBul dan SLIK"), false));
    MenuEditAgunanSID->setVisible(CheckMenuRight(LoginUser, QStringLiteral("fr_EditDataAgunanSID"),
                                                 QStringLiteral("Wewenang Edit Data Agunan SLIK Kredit"), false));
}

// Each activation reads the list again from the first page, with the text that stands in the
// search box.
void Tfr_MasterDataKredit::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

// ---------------------------------------------------------------- the list

bool Tfr_MasterDataKredit::listEmpty() const { return !MyQKredit.isActive() || MyQKredit.isEmpty(); }

// Returns true when the caller must stop, with the message already shown. A query that was never
// opened counts as empty too.
bool Tfr_MasterDataKredit::refusedAsEmpty() const
{
    if (!listEmpty())
        return false;
    ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
    return true;
}

// Copies the row's values, so a handler keeps the loan it started with even if the list is read
// again under a dialog. The caller must have made sure that the list is not empty. verifikasi is
// trimmed because it is later compared with exactly "1".
loan::BrowserRow Tfr_MasterDataKredit::currentRow() const
{
    loan::BrowserRow r;
    r.no_rekening = MyQKredit.text(QStringLiteral("no_rekening"));
    r.nama_nasabah = MyQKredit.text(QStringLiteral("nama_nasabah"));
    r.alamat = MyQKredit.text(QStringLiteral("alamat"));
    r.verifikasi = MyQKredit.text(QStringLiteral("verifikasi")).trimmed();
    r.tgl_realisasi = MyQKredit.date(QStringLiteral("tgl_realisasi"));
    r.kode_kantor = MyQKredit.text(QStringLiteral("kode_kantor"));
    r.pokok_saldo_akhir = MyQKredit.amount(QStringLiteral("pokok_saldo_akhir"));
    return r;
}

// Looks through the loaded rows only and takes the first whose account starts with the given text,
// ignoring case. When nothing matches the current row stays as it is; an empty text matches the
// first row.
void Tfr_MasterDataKredit::locate(const QString& account)
{
    const int col = MyQKredit.fieldIndex(QStringLiteral("no_rekening"));
    for (int r = 0; col >= 0 && r < MyQKredit.rowCount(); ++r)
        if (MyQKredit.value(r, col).toString().startsWith(account, Qt::CaseInsensitive)) {
            DBGrid1->setCurrentRow(r);
            return;
        }
}

// Builds the filter from the office and the search box and goes back to the first page. Without an
// office nothing is read, so the list never spans all offices.
void Tfr_MasterDataKredit::bt_searchClick()
{
    const QString office = kd_kantor->text();
    if (IsBlank(office))
        return;
    // Beyond the office, a loan is listed only while its ayda, debius and hapus_tagih marks are
    // all 0. Setting one of them takes it off this screen.
    QString where = QStringLiteral("WHERE kr.kode_kantor=") + QuotedStr(office)
        + QStringLiteral(" and (kr.ayda=0 and kr.debius=0 and kr.hapus_tagih=0) ");
    const QString s = Edit1->text().trimmed();
    if (!s.isEmpty()) {
        // The brackets around the two LIKE conditions are needed: AND binds tighter than OR, so
        // without them a match on the name would bring in loans of other offices and loans with
        // the marks above.
        const QString pattern = QuotedStr(zgrid::likePattern(s, zgrid::LikeMatch::Contains));
        where += QStringLiteral(" and (kr.no_rekening LIKE ") + pattern + QStringLiteral(" or ns.nama_nasabah LIKE ") + pattern
            + u')';
    }
    MyQKredit.setMacro(QStringLiteral("WHERE"), where);
    // The order last chosen by a title click is kept across searches through KreBrowserOrderBy.
    MyQKredit.setMacro(QStringLiteral("ORDER"), zgrid::orderByClause(KreBrowserOrderBy));
    pager_->load(0);
}

// Reads the list again and returns to the same loan. The account is remembered before the read; if
// the loan is no longer on the first page, locate changes nothing.
void Tfr_MasterDataKredit::bt_refreshClick()
{
    MyQKredit.setMacro(QStringLiteral("HAVING"), QString());
    const QString current = listEmpty() ? QString() : MyQKredit.text(QStringLiteral("no_rekening"));
    bt_searchClick();
    if (!current.isEmpty())
        locate(current);
}

void Tfr_MasterDataKredit::Edit1Change()
{
    // Short fragments would run a LIKE over the whole office on every key.
    const QString s = Edit1->text().trimmed();
    // For example "00123" waits and "001234" searches; clearing the box brings back the whole
    // list. Enter and the Search button search for a text of any length.
    if (s.isEmpty() || s.size() >= 6)
        bt_searchClick();
}

// Changes the ORDER macro alone; the WHERE of the last search still holds. Loading from 0 is
// needed because the rows of the current page belong to the old order.
void Tfr_MasterDataKredit::DBGrid1TitleClick(int column, const QString& order)
{
    Q_UNUSED(column);
    KreBrowserOrderBy = order;
    MyQKredit.setMacro(QStringLiteral("ORDER"), zgrid::orderByClause(KreBrowserOrderBy));
    pager_->load(0);
}

// In cell mode the grid no longer selects whole rows, and a double click belongs to the cell.
// Otherwise it opens the change form, or the verification where the Edit button is not shown.
void Tfr_MasterDataKredit::DBGrid1DblClick()
{
    if (DBGrid1->selectionBehavior() != QAbstractItemView::SelectRows)
        return;
    if (bt_edit->isVisible())
        bt_editClick();
    else if (bt_verifikasi->isVisible())
        bt_verifikasiClick();
}

void Tfr_MasterDataKredit::sb_logoClick() { sPanelSearch->setVisible(!sPanelSearch->isVisible()); }

void Tfr_MasterDataKredit::bt_cellClick()
{
    // Cells are edited only where the screen edits loans (the master with
    // its Edit button). The alternate number is the one column typed in
    // place: the amounts and balances are never, the dates and the
    // verification change through the form (they move the schedule), and
    // the name and address are the customer's.
    const bool editable = bt_edit->isVisibleTo(this) && bt_insert->isVisibleTo(this);
    // The grid calls saveCell with the row, the field and the typed text. With an empty list of
    // fields there is no column to type in.
    DBGrid1->setCellEditing(editable ? QStringList{QStringLiteral("no_alternatif")} : QStringList{},
                            [this](int row, const QString& field, const QString& text) { return saveCell(row, field, text); });
    DBGrid1->toggleCellMode(true);
}

// Stores one typed cell by loading the entry form and saving through it, without showing it, so a
// cell obeys the form's own checks. The result has three meanings: no value means saved, a text is
// a refusal to show, and an empty text is a refusal with nothing more to say, which the
// cellRefused handler passes over.
std::optional<QString> Tfr_MasterDataKredit::saveCell(int row, const QString& field, const QString& text)
{
    if (row < 0 || row >= MyQKredit.rowCount())
        return QString();
    // currentRow and text read the query's current record, so it must stand on the edited row
    // before either is used.
    MyQKredit.setRecNo(row);
    // The value as the list showed it, kept for comparison with the one the form loads under the
    // lock.
    const QString listed = MyQKredit.text(field);
    // Runs inside CorrectStoredLoan, after the loan is locked and loaded and only if it may be
    // changed.
    const auto change = [&](loan::LoanEntry& m) -> std::optional<QString> {
        // The form holds the loan as stored: a value another user changed
        // after the list was read is not overwritten unseen.
        if (m.text(field) != listed)
            return QStringLiteral("Maaf, Data sudah diubah oleh user lain, silahkan di cek kembali...!");
        if (field != u"no_alternatif")
            return QString();
        // Trimmed before the length check, so blanks at the ends neither count nor get stored.
        const QString typed = text.trimmed();
        if (auto tooLong = zgrid::CellTextTooLong(zgrid::CellTitle(*DBGrid1->queryModel(), field), typed, m.field(field).maxLength))
            return tooLong;
        m.userInput(field, typed);
        // Tag is cleared first so that a 2 afterwards can only come from this save. Any other
        // value means that the form did not accept it.
        m.Tag = 0;
        m.bt_saveClick();
        return m.Tag == 2 ? std::nullopt : std::optional<QString>(QString());
    };
    QString refusal;
    // Only Saved counts as success. If the lock or the load failed, refusal is still empty and
    // those steps have shown their own message.
    if (CorrectStoredLoan(this, currentRow(), bt_insert->isHidden(), bt_edit->text(), change, &refusal) == Correction::Saved)
        return std::nullopt;
    return refusal;
}

void Tfr_MasterDataKredit::bt_biClick() { PopupMenu1->popup(QCursor::pos()); }

// Shares the window's change of width between name and address. Growing from 1150 to 1250 gives
// half = 50, so their starting widths 220 and 300 become 270 and 350. Neither goes below 20, and
// the grid is tested because a resize can arrive before it exists.
void Tfr_MasterDataKredit::resizeEvent(QResizeEvent* e)
{
    Tfr_template::resizeEvent(e);
    const int half = (width() - lastWidth_) / 2;
    lastWidth_ = width();
    if (half == 0 || !DBGrid1)
        return;
    for (int c : {2, 3})
        DBGrid1->setColumnWidth(c, std::max(20, DBGrid1->columnWidth(c) + half));
}

// Checks that the office code exists and shows its name. An unknown code gives a message and
// leaves the old name; the focus is moved only on a visible screen, since FormCreate calls this
// before the first show.
void Tfr_MasterDataKredit::kd_kantorExit()
{
    const QString office = kd_kantor->text();
    if (!IsBlank(office)
        && GetSQLValue(QStringLiteral("select count(*) from %1.app_kode_kantor where kode_kantor=%2").arg(DbName, QuotedStr(office)))
               == u"0") {
        ShowMsg(2, kd_kantor->toolTip() + QStringLiteral(" tersebut tidak ada"));
        if (isVisible())
            kd_kantor->setFocus();
        return;
    }
    nm_kantor->setText(LookupText(DbName + QStringLiteral(".app_kode_kantor"), QStringLiteral("kode_kantor"), office,
                                  QStringLiteral("nama_kantor")));
}

void Tfr_MasterDataKredit::bt_kantorClick()
{
    if (PickWorkArea(this, kd_kantor, nm_kantor))
        bt_searchClick();
}

// Lets the user choose an office and writes code and name into the two given fields. It returns
// true only after a choice; on cancel both fields keep their text.
bool Tfr_MasterDataKredit::PickWorkArea(QWidget* parent, QLineEdit* code, QLineEdit* name)
{
    Tfr_TemplateMasterData picker(parent);
    picker.setWindowTitle(QStringLiteral("Data Master Area Kerja"));
    picker.bt_tambah->hide();
    picker.bt_edit->hide();
    picker.bt_pilih->show();
    // The picker takes its table, fields and condition from these global values, so they are set
    // before it is shown or searched; another use of the picker has to set them anew.
    PickTable = DbName + QStringLiteral(".app_kode_kantor");
    PickKeyField = QStringLiteral("kode_kantor");
    PickNameField = QStringLiteral("nama_kantor");
    PickActiveField = QStringLiteral("flg_aktif");
    PickCaption = QStringLiteral("Area Kerja");
    PickWhere = loan::LoanEntry::OfficePickerCondition();
    picker.setTag(0);
    // Starts the picker on the present office. Only the part before " - " is searched for: "Pusat
    // - Kota" gives "Pusat", and a name without the separator gives an empty search.
    if (!IsBlank(name->text())) {
        picker.show();
        const qsizetype at = name->text().indexOf(QStringLiteral(" - "));
        picker.txt_search->setText(at < 0 ? QString() : name->text().left(at));
        picker.txt_searchChange();
    }
    ExecModal(picker);
    if (picker.Tag() != 2)
        return false;
    name->setText(picker.MyQMasterData.text(QStringLiteral("nama")));
    code->setText(picker.MyQMasterData.text(QStringLiteral("kode")));
    return true;
}

// ---------------------------------------------------------------- helpers

bool Tfr_MasterDataKredit::lockLoan(const QString& key)
{
    // After true the caller holds the lock and must call UnlockRecord on every way out. After
    // false the holder has been shown and there is nothing to release.
    if (LockRecord(key, 3))
        return true;
    ShowLockHolderWarning(key);
    return false;
}

// True when the loan has a transaction with my_kode_trans 100 and the parameter LOCK_KREDIT_LIVE
// is "Y", which is also the fallback. With another value of the parameter a disbursed loan is not
// held back here.
bool Tfr_MasterDataKredit::liveLocked(const QString& account)
{
    return GetSQLValue(QStringLiteral("select count(*) as hasil from %1.kretrans where no_rekening=%2 and my_kode_trans=100")
                           .arg(DbName, QuotedStr(account)))
            != u"0"
        && GetParam(QStringLiteral("LOCK_KREDIT_LIVE"), QStringLiteral("Y")) == u"Y";
}

// Loads a stored loan into a new form. Every purpose except Change ends view only, Verification
// included, which is why bt_verifikasiClick enables its two controls again. A database error
// passes to the caller; openLocked handles it.
std::unique_ptr<Tfr_EntryMasterDataKredit> Tfr_MasterDataKredit::openStored(QWidget* parent, const loan::BrowserRow& row,
                                                                            loan::LoadPurpose purpose, const QString& caption)
{
    auto form = std::make_unique<Tfr_EntryMasterDataKredit>(parent);
    loan::LoanEntry& m = form->model;
    m.setText(QStringLiteral("sLabelCaption"), caption);
    form->setWindowTitle(QString());
    m.setEnabled(QStringLiteral("cb_verifikasi"), false);
    m.loadStored(row, purpose);
    if (purpose != loan::LoadPurpose::Change)
        m.MakeViewOnly();
    return form;
}

// Opens the form for a loan whose lock the caller already holds. If loading fails, the message is
// shown, the lock is released here and null is returned, so the caller just leaves; otherwise the
// lock remains the caller's to release.
std::unique_ptr<Tfr_EntryMasterDataKredit> Tfr_MasterDataKredit::openLocked(QWidget* parent, const loan::BrowserRow& row,
                                                                            loan::LoadPurpose purpose, const QString& caption,
                                                                            const QString& key)
{
    try {
        return openStored(parent, row, purpose, caption);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        UnlockRecord(key);
        return nullptr;
    }
}

// ---------------------------------------------------------------- new loan

void Tfr_MasterDataKredit::bt_insertClick()
{
    auto form = std::make_unique<Tfr_EntryMasterDataKredit>(this);
    loan::LoanEntry& m = form->model;
    m.setText(QStringLiteral("sLabelCaption"), QStringLiteral("Entry Data Master Kredit"));
    form->setWindowTitle(QString());
    try {
        m.presetNewLoan();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    m.Tag = 0;
    // EntryMode is 1 only while the form for a new loan is open; the paths for stored loans set it
    // to 0.
    EntryMode = 1;
    ExecModal(*form);
    const bool saved = m.Tag == 2;
    // Result, account number and work tables all belong to the form's model, so they are dealt
    // with before form.reset destroys it.
    const QString account = m.text(QStringLiteral("no_rekening"));
    m.DropWorkTables();
    form.reset();
    EntryMode = 0;
    if (saved) {
        // The new loan is sought by the number given in the form. It gets the cursor only if the
        // filter and the first page include it.
        bt_searchClick();
        locate(account);
    }
}

// ---------------------------------------------------------------- change and view

void Tfr_MasterDataKredit::bt_editClick()
{
    if (refusedAsEmpty())
        return;
    // The list is read again whenever the form was opened, even if it was closed without saving.
    if (EditStoredLoan(this, currentRow(), bt_insert->isHidden(), bt_edit->text()))
        bt_refreshClick();
}

bool Tfr_MasterDataKredit::EditStoredLoan(QWidget* parent, const loan::BrowserRow& row, bool previewOnly, const QString& editCaption)
{
    // Tells whether the loan could be opened, not whether it was saved: closing the form without
    // saving gives Refused, and so true here.
    return CorrectStoredLoan(parent, row, previewOnly, editCaption, {}) != Correction::NotOpened;
}

// The common path for changing a stored loan, through the dialog or, when change is given, without
// showing it. NotOpened means that the lock or the load failed, Saved that the form accepted and
// the script was written, and Refused covers the rest, including a closed dialog. The working
// rows, the work tables and the lock are cleared on each path after the form is open.
Tfr_MasterDataKredit::Correction Tfr_MasterDataKredit::CorrectStoredLoan(QWidget* parent, const loan::BrowserRow& row, bool previewOnly,
                                                                        const QString& editCaption, const FormChange& change,
                                                                        QString* refusal)
{
    // Set when no further message about verification is wanted: in the preview browser, or once
    // the live message has been shown.
    bool quiet = previewOnly;
    if (!previewOnly && liveLocked(row.no_rekening)) {
        ShowMsg(2, QStringLiteral("Maaf, Data sudah Go Live (Cair), dan tidak dapat dikoreksi...!"));
        quiet = true;
    }
    // The same key is used by schedule reset, delete and verification, so two users cannot do any
    // of these to one loan at the same time.
    const QString key = QStringLiteral("KRE") + row.no_rekening;
    if (!lockLoan(key))
        return Correction::NotOpened;

    // The preview-only browser is for looking: every loan opens read-only
    // there. Elsewhere a verified loan opens read-only unless verification
    // is automatic (and the loan not live).
    bool readOnly = previewOnly;
    if (!previewOnly) {
        const bool automatic = GetParam(QStringLiteral("KRE_VERIFIKASI_REKENING"), QString()) == u"OTOMATIS";
        // A verified loan with the parameter at OTOMATIS and not live gives quiet = false and
        // automatic = true, so it stays open for change. The same loan when live has quiet = true
        // and opens read only, without a second message.
        if ((quiet || !automatic) && row.verifikasi == u"1") {
            if (!quiet)
                ShowMsg(2, QStringLiteral("Data sudah di Verifikasi, tidak dapat dikoreksi...!"));
            readOnly = true;
        }
    }
    std::unique_ptr<Tfr_EntryMasterDataKredit> form = openLocked(
        parent, row, readOnly ? loan::LoadPurpose::View : loan::LoadPurpose::Change, editCaption + QStringLiteral(" Data Master Kredit"), key);
    if (!form)
        return Correction::NotOpened;
    loan::LoanEntry& m = form->model;
    m.Tag = 0;
    m.KreLoadedFlag = 1;
    EntryMode = 0;
    // No change function means that the user works in the dialog. With one, the form is never
    // shown and the function must bring Tag to 2 itself.
    if (!change) {
        ExecModal(*form);
    } else if (!readOnly && !quiet) {
        // A loan the form would only show, or one already disbursed, is not
        // changed in a cell (its message is shown above).
        if (const auto refused = change(m)) {
            // Clearing Tag sends a refused cell change down the same way as a cancelled dialog, so
            // nothing of the loan is written.
            m.Tag = 0;
            if (refusal)
                *refusal = *refused;
        }
    }

    QStringList script = NewScript();
    SaveOptions o;
    o.question = SaveQuestion::Reset;
    o.errorFirst = true;
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    bool ready = true;
    if (m.Tag == 2) {
        // The log holds each value as old>>new, for instance Verifikasi=0>>1, with the old side
        // taken from the list's row and the new side from the form.
        WriteUserLog(QString::fromLatin1(kFormName), true,
                     QStringLiteral("Edit Master Data Kredit : Verifikasi=") + row.verifikasi + QStringLiteral(">>")
                         + m.text(QStringLiteral("cb_verifikasi")) + QStringLiteral(", No Rekening=") + row.no_rekening
                         + QStringLiteral(">>") + m.text(QStringLiteral("no_rekening")) + QStringLiteral(", Nama Nasabah=")
                         + row.nama_nasabah + QStringLiteral(">>") + m.text(QStringLiteral("nm_nasabah"))
                         + QStringLiteral(", Saldo Akhir=") + row.pokok_saldo_akhir.toDisplay(2));
        // The loan's pledges as stored and the deposits they fall on stay
        // locked until the change is written: the liens change by this
        // loan's amounts only, and within each deposit's principal.
        try {
            // Ends whatever transaction was left open on this connection, so that the pledges
            // below are read and locked in a new one.
            if (c.inTransaction())
                c.rollback();
            c.startTransaction();
            std::vector<loan::Pledge> now;
            // The form has two places for a pledged deposit: the plain field names and the same
            // names ending in "2". A place without a deposit number is skipped, and the last value
            // marks the second place.
            for (int d = 0; d < 2; ++d) {
                const QString suffix = d == 0 ? QString() : QStringLiteral("2");
                const QString deposit = m.text(QStringLiteral("no_rek_deposito") + suffix).trimmed();
                if (!deposit.isEmpty())
                    now.push_back({deposit, m.amount(QStringLiteral("jml_saldo_yang_dijaminkan") + suffix), d == 1});
            }
            // Read by the account number in the list's row, because the form may have changed the
            // number and the stored pledges still carry the old one.
            const std::vector<loan::Pledge> previous = loan::StoredPledges(c, row.no_rekening, true);
            const QString refusal = loan::CheckPledges(c, previous, now);
            if (!refusal.isEmpty()) {
                ShowMsg(2, refusal);
                ready = false;
            }
            // The old pledges are released under the old number before the new ones are set under
            // the number in the form. In the other order a deposit kept by the loan would lose the
            // lien just written.
            script << loan::ReleasePledgeStatements(row.no_rekening, previous) << loan::PledgeStatements(m.text(QStringLiteral("no_rekening")), now)
                   << m.ChangeStatements(row);
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
            ready = false;
        }
    } else {
        // Loading the form may leave working rows in kre_jadwal_angsuran; they go even when the
        // user closes without saving.
        script << QStringLiteral("delete from %1.kre_jadwal_angsuran WHERE no_rekening=%2;").arg(DbName, QuotedStr(row.no_rekening));
    }
    bool saved = false;
    if (ready) {
        // The script also runs after a cancel, where it only clears the working rows. Its success
        // alone therefore proves nothing, and Tag must be 2 as well to report Saved.
        saved = SaveScriptWithRetry(script, QString::fromLatin1(kFormName), o) && m.Tag == 2;
    } else {
        // The change is refused: only the working rows go.
        if (c.inTransaction())
            c.rollback();
        // Done after the rollback, so that the clearing is not part of the refused change.
        RunSQL(QStringLiteral("delete from %1.kre_jadwal_angsuran WHERE no_rekening=%2").arg(DbName, QuotedStr(row.no_rekening)));
    }
    // A transaction still open here was not committed. Ending it frees the pledge and deposit rows
    // for other users.
    if (c.inTransaction())
        c.rollback();
    // The work tables are dropped through the model, so before the form is destroyed. The lock
    // goes last, so nobody else opens the loan while these remain.
    m.DropWorkTables();
    form.reset();
    UnlockRecord(key);
    return saved ? Correction::Saved : Correction::Refused;
}

// ---------------------------------------------------------------- schedule reset

void Tfr_MasterDataKredit::bt_reset_jadwalClick()
{
    // The button shows for administrators only; the handler holds to that
    // itself, whatever calls it. Any loan may be reset, disbursed or not.
    if (!IsAdminUser(LoginUser)) {
        ShowMsg(2, QStringLiteral("Maaf, Reset Jadwal hanya untuk administrator...!"));
        return;
    }
    if (refusedAsEmpty())
        return;
    const loan::BrowserRow row = currentRow();
    const QString key = QStringLiteral("KRE") + row.no_rekening;
    if (!lockLoan(key))
        return;
    // Opened for Change whatever the verification state, so the form does not become view only as
    // it would on the edit path.
    std::unique_ptr<Tfr_EntryMasterDataKredit> form =
        openLocked(this, row, loan::LoadPurpose::Change, bt_edit->text() + QStringLiteral(" Data Master Kredit"), key);
    if (!form)
        return;
    loan::LoanEntry& m = form->model;
    m.setText(QStringLiteral("sLabelNoRekening"), row.no_rekening + QStringLiteral(" - ") + row.nama_nasabah);
    m.Tag = 0;
    m.KreLoadedFlag = 1;
    EntryMode = 0;
    ExecModal(*form);
    if (m.Tag == 2) {
        // Only the bills, the working rows and the amortisation rows: the
        // loan row itself is not written. All of them or none.
        SaveOptions o;
        o.question = SaveQuestion::Reset;
        o.errorFirst = true;
        bt_refreshClick();
        // Written for the number in the list's row; a number typed over in the form has no effect
        // here.
        SaveScriptWithRetry(NewScript() << m.ScheduleStatements(row.no_rekening, false), QString::fromLatin1(kFormName), o);
    } else {
        // Without a save only the working rows are removed.
        RunSQL(QStringLiteral("delete from %1.kre_jadwal_angsuran WHERE no_rekening=%2").arg(DbName, QuotedStr(row.no_rekening)));
    }
    m.DropWorkTables();
    form.reset();
    UnlockRecord(key);
    bt_refreshClick();
}

// ---------------------------------------------------------------- delete

void Tfr_MasterDataKredit::bt_deleteClick()
{
    if (refusedAsEmpty())
        return;
    const loan::BrowserRow row = currentRow();
    if (liveLocked(row.no_rekening)) {
        ShowMsg(2, QStringLiteral("Maaf, Data sudah Go Live (Cair), dan tidak dapat dihapus...!"));
        return;
    }
    // With verification on OTOMATIS a verified loan may still be deleted, as it may be changed
    // there; otherwise verification blocks it.
    if (GetParam(QStringLiteral("KRE_VERIFIKASI_REKENING"), QString()) != u"OTOMATIS" && row.verifikasi == u"1") {
        ShowMsg(2, QStringLiteral("Data sudah di Verifikasi, tidak dapat di Hapus !"));
        return;
    }
    const QString key = QStringLiteral("KRE") + row.no_rekening;
    if (!lockLoan(key))
        return;
    // Releases the lock on every return below, including the refusal for existing transactions and
    // a "no" to the question. It is created only after the lock was obtained, so it never releases
    // another user's.
    struct Unlock {
        QString key;
        ~Unlock() { UnlockRecord(key); }
    } unlock{key};
    const QString acc = QuotedStr(row.no_rekening);
    // Stricter than liveLocked: a transaction with any code blocks the delete, and no parameter
    // lifts this.
    if (GetSQLValue(QStringLiteral("select count(*) as hasil from `%1`.`kretrans`  where no_rekening=%2").arg(DbName, acc)).toInt() > 0) {
        ShowMsg(2, QStringLiteral("Data sudah dipakai oleh system (`") + DbName + QStringLiteral("`.`kretrans`), tidak dapat dihapus...!"));
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Anda sudah yakin menghapus data ini ?")))
        return;
    WriteUserLog(QString::fromLatin1(kFormName), true,
                 QStringLiteral("Delete Master Data Kredit : Verifikasi=") + row.verifikasi + QStringLiteral(", No Rekening=")
                     + row.no_rekening + QStringLiteral(", Nama Nasabah=") + row.nama_nasabah + QStringLiteral(", Saldo Akhir=")
                     + row.pokok_saldo_akhir.toDisplay(2));
    // The loan and everything that belongs to it go together, and its
    // deposits lose this loan's liens only.
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    try {
        if (c.inTransaction())
            c.rollback();
        c.startTransaction();
        // Read and locked in the same transaction as the delete, so the amounts released are those
        // that were stored.
        const std::vector<loan::Pledge> previous = loan::StoredPledges(c, row.no_rekening, true);
        QStringList script = NewScript();
        script << loan::ReleasePledgeStatements(row.no_rekening, previous);
        // A loan that a transaction reached meanwhile is not deleted: the
        // delete finds no row and the deposits keep what it released.
        script << QStringLiteral("DELETE FROM %1.kredit WHERE no_rekening=%2 AND NOT EXISTS (SELECT 1 FROM %1.kretrans t WHERE "
                                 "t.no_rekening=%2);")
                      .arg(DbName, acc);
        for (const char* table : {"kre_jadwal_angsuran", "kre_jadwal_amortisasi_eir", "kre_ndk_trans", "janji_bayar"})
            script << QStringLiteral("DELETE FROM %1.%2 WHERE no_rekening=%3;").arg(DbName, QString::fromLatin1(table), acc);
        // The account can stand on either side of such a pair, as the loan itself or as its
        // partner, and both kinds of row must go.
        script << QStringLiteral("DELETE FROM %1.kre_paripasu WHERE no_rekening=%2 OR no_rek_paripasu=%2;").arg(DbName, acc);
        // Goes through the satellites by number, 0 to 5, and skips those without delete
        // statements. A satellite added to the enumeration needs this bound raised, or its rows
        // stay behind.
        for (int s = 0; s < 6; ++s)
            if (const auto& hook = loan::SatelliteHooks(static_cast<loan::LoanSatellite>(s)).deleteStatements)
                script << hook(row.no_rekening);
        SaveOptions o;
        o.question = SaveQuestion::Hapus;
        o.errorFirst = true;
        SaveScriptWithRetry(script, QString::fromLatin1(kFormName), o);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    if (c.inTransaction())
        c.rollback();
    bt_searchClick();
}

// ---------------------------------------------------------------- verification

void Tfr_MasterDataKredit::bt_verifikasiClick()
{
    if (refusedAsEmpty())
        return;
    const loan::BrowserRow row = currentRow();
    bool live = false;
    // A live loan does not end the action: the form still opens, and the flag decides below
    // whether anything in it can be used.
    if (liveLocked(row.no_rekening)) {
        ShowMsg(2, QStringLiteral("Maaf, Data sudah Go Live (Cair), dan tidak dapat dikoreksi...!"));
        live = true;
    }
    const QString key = QStringLiteral("KRE") + row.no_rekening;
    if (!lockLoan(key))
        return;
    // Maker and checker are two people: whoever entered the loan does not
    // verify it.
    const QString maker = GetSQLValue(
        QStringLiteral("SELECT userid FROM %1.kredit WHERE no_rekening=%2").arg(DbName, QuotedStr(row.no_rekening)));
    // Compared after locking, so this way out has to release the lock itself; from openLocked on,
    // a failed load does that.
    if (!maker.isEmpty() && maker == LoginUserId) {
        ShowMsg(2, QStringLiteral("Maaf, Data Kredit tidak dapat diverifikasi oleh user yang menginput data tersebut...!"));
        UnlockRecord(key);
        return;
    }
    std::unique_ptr<Tfr_EntryMasterDataKredit> form =
        openLocked(this, row, loan::LoadPurpose::Verification, QStringLiteral("Verifikasi Data Master Kredit"), key);
    if (!form)
        return;
    loan::LoanEntry& m = form->model;
    // Only a loan both live and verified is locked in the form. One that is live but still
    // unverified can be verified, since the other branch switches the box and the Save button back
    // on.
    if (live && row.verifikasi == u"1") {
        ShowMsg(2, QStringLiteral("Data sudah di Verifikasi, tidak dapat dikoreksi...!"));
        m.setEnabled(QStringLiteral("cb_verifikasi"), false);
        m.setEnabled(QStringLiteral("bt_save"), false);
    } else {
        m.setEnabled(QStringLiteral("cb_verifikasi"), true);
        m.setEnabled(QStringLiteral("bt_save"), true);
    }
    m.Tag = 0;
    m.KreLoadedFlag = 1;
    EntryMode = 0;
    ExecModal(*form);

    const QString acc = QuotedStr(row.no_rekening);
    if (m.Tag != 2) {
        // Without a save the loan stays as it was and only the working rows go.
        RunSQL(QStringLiteral("delete from %1.kre_jadwal_angsuran  WHERE no_rekening=%2").arg(DbName, acc));
    } else {
        const QString combo = m.text(QStringLiteral("cb_verifikasi"));
        WriteUserLog(QString::fromLatin1(kFormName), true,
                     QStringLiteral("Entry Master Data Kredit : Verifikasi=") + row.verifikasi + QStringLiteral(">>") + combo
                         + QStringLiteral(", No Rekening=") + row.no_rekening + QStringLiteral(">>")
                         + m.text(QStringLiteral("no_rekening")) + QStringLiteral(", Nama Nasabah=") + row.nama_nasabah
                         + QStringLiteral(">>") + m.text(QStringLiteral("nm_nasabah")) + QStringLiteral(", Saldo Akhir=")
                         + row.pokok_saldo_akhir.toDisplay(2));
        // The loan's state, the application's state and the collateral's
        // binding change together or not at all.
        const int status = m.storedStatus;
        // Verifying turns status 5 into 0, and withdrawing the verification turns 0 back into 5.
        // Any other pair keeps the status: 5 with "0" stays 5, and a status such as 3 stays 3
        // whatever is chosen.
        const int next = status == 5 && combo == u"1" ? 0 : status == 0 && combo == u"0" ? 5 : status;
        const QString account = QuotedStr(m.text(QStringLiteral("no_rekening")));
        QStringList script = NewScript();
        script << QStringLiteral("UPDATE %1.kredit  SET VERIFIKASI = %2, STATUS = %3 WHERE NO_REKENING = %4;")
                      .arg(DbName, combo == u"1" ? QStringLiteral("1") : QStringLiteral("0"), QString::number(next), account);
        // The loan application's tables are touched only when this module is on, which it also is
        // when the fallback applies.
        if (GetParam(QStringLiteral("MODUL_LOMBE"), kBrowserYa) == kBrowserYa) {
            // The application is found by the number kept in the form as application_id, in the
            // schema named by DbLoanApp.
            const QString so = QuotedStr(m.text(QStringLiteral("application_id")));
            if (combo == u"1")
                script << QStringLiteral("UPDATE %1.lpdk SET status_kredit = \"REALISASI\" WHERE nomor_so = %2;").arg(DbLoanApp, so)
                       << QStringLiteral("UPDATE %1.trans_so SET is_realisasi = 1, tgl_realisasi = %2 WHERE nomor_so = %3;")
                              .arg(DbLoanApp, SqlDate(row.tgl_realisasi), so);
            else
                script << QStringLiteral("UPDATE %1.lpdk SET status_kredit = \"ON-PROGRESS\" WHERE nomor_so = %2;").arg(DbLoanApp, so)
                       << QStringLiteral("UPDATE %1.trans_so SET is_realisasi = 0, tgl_realisasi = \"1900-01-01\" WHERE nomor_so = %2;")
                              .arg(DbLoanApp, so);
        }
        // Collateral is bound on verification only; withdrawing the verification leaves the
        // binding in place. Each item updates two tables, so three items add six statements. The
        // condition on an empty number keeps collateral already bound to another loan where it is.
        if (combo == u"1") {
            zdb::SqlQuery& list = m.MyQDaftarAgunan;
            // A list without the field gives -1, and the loop then adds nothing.
            const int col = list.fieldIndex(QStringLiteral("agunan_id"));
            for (int r = 0; col >= 0 && r < list.rowCount(); ++r) {
                const QString id = QuotedStr(list.value(r, col).toString());
                for (const char* table : {"jaminan_dokument", "kre_agunan"})
                    script << QStringLiteral("UPDATE %1.%2  SET no_rekening_agunan = %3 WHERE agunan_id = %4 AND "
                                             "(no_rekening_agunan IS NULL OR no_rekening_agunan = '');")
                                  .arg(DbName, QString::fromLatin1(table), account, id);
            }
        }
        script << QStringLiteral("delete from %1.kre_jadwal_angsuran  WHERE no_rekening=%2;").arg(DbName, account);
        SaveOptions o;
        o.question = SaveQuestion::Simpan;
        o.errorFirst = true;
        // The script clears the working rows along with the change. If it fails that clearing is
        // lost too, so it is done here on its own.
        if (!SaveScriptWithRetry(script, QString::fromLatin1(kFormName), o))
            RunSQL(QStringLiteral("delete from %1.kre_jadwal_angsuran  WHERE no_rekening=%2").arg(DbName, acc));
    }
    m.DropWorkTables();
    form.reset();
    UnlockRecord(key);
    bt_searchClick();
    locate(row.no_rekening);
}

// ---------------------------------------------------------------- reposting, PYAD, note

void Tfr_MasterDataKredit::bt_repostingClick()
{
    if (refusedAsEmpty())
        return;
    // Makes sure that at least the current loan is marked before the question is asked.
    DBGrid1->selectCurrentRowIfNone();
    if (!ShowMsg(3, QStringLiteral("Reposting Saldo Rekening yang terpilih ?")))
        return;
    const QString current = MyQKredit.text(QStringLiteral("no_rekening"));
    const QList<int> rows = DBGrid1->selectedRows();
    const int col = MyQKredit.fieldIndex(QStringLiteral("no_rekening"));
    // The account numbers are collected as text before the work begins, because row numbers mean
    // nothing once the list is read again.
    QStringList accounts;
    for (int r : rows)
        accounts << MyQKredit.value(r, col).toString();
    sGauge1->setMaximum(static_cast<int>(accounts.size()));
    sGauge1->setValue(0);
    sGauge1->show();
    for (int i = 0; i < accounts.size(); ++i) {
        sGauge1->setValue(i + 1);
        // Each loan is recalculated by itself, one after the other, with the gauge counting from 1
        // to the number of loans.
        RecalcLoanBalance(accounts[i]);
    }
    bt_searchClick();
    locate(current);
    ShowMsg(1, QStringLiteral("Proses Reposting Saldo %1 rekening, telah selesai...").arg(accounts.size()));
    DBGrid1->clearSelection();
    sGauge1->hide();
}

void Tfr_MasterDataKredit::bt_pyadClick()
{
    if (listEmpty())
        return;
    const QString account = MyQKredit.text(QStringLiteral("no_rekening"));
    // The last day of the system date's month: with 10 February 2024 this is 29 February 2024.
    const QDate d(SystemDate.year(), SystemDate.month(), SystemDate.daysInMonth());
    // Rounds to whole units, halves to the even neighbour, and then shows two decimals: 1234.5
    // becomes 1234 and 1235.5 becomes 1236.
    auto shown = [](Amount a) { return a.roundToDecimals(0, RoundMode::HalfEven).toDisplay(2); };
    try {
        // The two figures use the same loan and day and differ only in the flag passed. An error
        // in either one ends the display with its message.
        ShowMsg(2, QStringLiteral("Accrual YAD Temp=") + shown(LoanInterestAccrual(account, true, d)));
        ShowMsg(2, QStringLiteral("Anggaran PYAD=") + shown(LoanInterestAccrual(account, false, d)));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_MasterDataKredit::MenuRiwayatKreditClick()
{
    // OpenLoanHistory is a link that may be unset; the button then does nothing.
    if (listEmpty() || !OpenLoanHistory)
        return;
    const loan::BrowserRow row = currentRow();
    LoanHistoryPreset preset;
    preset.no_rekening = row.no_rekening;
    preset.nm_nasabah = row.nama_nasabah;
    // The history runs from the loan's disbursement to the system date.
    preset.tgl1 = row.tgl_realisasi;
    preset.tgl2 = SystemDate;
    // Without the report's own right the history can be read, not taken away.
    preset.viewOnly =
        !CheckMenuRight(LoginUser, QStringLiteral("fr_LapRiwayatKredit"), QStringLiteral("Laporan Riwayat Kredit"), false);
    OpenLoanHistory(this, preset);
}

void Tfr_MasterDataKredit::bt_keteranganClick()
{
    if (listEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Data Masih Kosong !"));
        return;
    }
    const loan::BrowserRow row = currentRow();
    Tfr_EntryKeteranganJB note(this);
    note.no_rekening->setText(row.no_rekening);
    note.nm_nasabah->setText(row.nama_nasabah);
    note.alamat->setPlainText(row.alamat);
    note.tgl_transaksi->setDate(SystemDate);
    // One pattern for two questions: the newest row by tgl gives first the note and then the
    // promised date. With no row yet both come back blank, and the defaults below apply.
    const QString latest = QStringLiteral("SELECT %1 FROM `%2`.`janji_bayar` WHERE no_rekening=%3 ORDER BY tgl DESC LIMIT 1");
    const QString acc = QuotedStr(row.no_rekening);
    const QString memo = GetSQLValue(latest.arg(QStringLiteral("keterangan"), DbAcc, acc));
    const QDate promised = QDate::fromString(GetSQLValue(latest.arg(QStringLiteral("tgl_janji_bayar"), DbAcc, acc)), Qt::ISODate);
    {
        // Presetting the date would rewrite the note.
        const QSignalBlocker block(note.tgl_janji_bayar);
        // A missing or unreadable date falls back to the system date.
        note.tgl_janji_bayar->setDate(promised.isValid() ? promised : SystemDate);
    }
    // Without an earlier note the text starts as "JB " and the date, for instance "JB 05-03-2024".
    note.ket_janji_bayar->setPlainText(
        IsBlank(memo) ? QStringLiteral("JB ") + SystemDate.toString(QStringLiteral("dd-MM-yyyy")) : memo);
    note.setTag(0);
    ExecModal(note);
    if (note.Tag() != 2)
        return;
    // REPLACE overwrites a row with the same unique key and inserts one otherwise. The note is cut
    // to its length before quoting, because cutting the quoted text could remove the closing
    // quote. All values go in through one arg call, so a "%1" typed in the note is stored as
    // typed.
    RunSQL(QStringLiteral("REPLACE INTO `%1`.`janji_bayar`   (`tgl`, `no_rekening`, `keterangan`, `tgl_janji_bayar`) VALUES (%2, "
                          "%3, %4, %5)")
               .arg(DbAcc, SqlDate(SystemDate), acc,
                    QuotedStr(note.ket_janji_bayar->toPlainText().left(Tfr_EntryKeteranganJB::kNoteLength)),
                    SqlDate(note.tgl_janji_bayar->date())));
}
