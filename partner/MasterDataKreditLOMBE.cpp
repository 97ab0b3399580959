/*
 * Shows one office's partner loans for a range of dates as a paged grid, and opens the customer,
 * loan or savings record behind the current row. The search values are bound, and the filter and
 * sort put into the query's macros, before the pager reads a page by opening the shared query
 * through a callback. The sort text, the page position and the text of the last search live in the
 * object, so a reload after an edit returns to the same page and row. The controls, pager and
 * signals have to exist before the start values are filled in; the first rows are read only when
 * the form is activated.
 */
#include "partner/MasterDataKreditLOMBE.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/OfficeField.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/TitleBanner.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridPager.h"
#include "core/pickers/GridSettings.h"
#include "customer/MasterDataNasabahSLIK.h"
#include "loan/KreditRowDelegate.h"
#include "loan/MasterDataKredit.h"
#include "savings/MasterDataTabungan.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

const QString kNoRight = QStringLiteral("Anda tidak berhak menggunakan menu ini !");

}  // namespace

Tfr_MasterDataKreditLOMBE::Tfr_MasterDataKreditLOMBE(QWidget* parent)
    : Tfr_template(parent), MyQKredit(MainConnection())
{
    setObjectName(QString::fromLatin1(kFormName));
    setWindowTitle(QStringLiteral("Master Data Kredit LOMBE"));
    setSizeGripEnabled(true);
    // The &WHERE, &HAVING, &ORDER and &LIMIT marks are macros, filled as text by the methods
    // below, while the :pv_ names are values bound in bt_searchClick.
    MyQKredit.setObjectName(QStringLiteral("MyQKredit"));
    // The office and the dates reach the view as connection variables, set
    // in the same text just before it is read; they go in bound, never pasted.
    MyQKredit.setSql(StatementPrefix()
                     + QStringLiteral("SELECT :pv_kode_kantor INTO @pv_kode_kantor; SELECT :pv_tgl_awal INTO @pv_tgl_awal; "
                                      "SELECT :pv_tgl_akhir INTO @pv_tgl_akhir; "
                                      "SELECT * FROM %1.view_master_kredit_lombe &WHERE &HAVING &ORDER &LIMIT")
                           .arg(DbName));

    const TitleBanner banner = MakeTitleBanner(
        this, QStringLiteral("sLabelCaption"), QStringLiteral("Master Data Kredit"), QStringLiteral("sLabelFX2"),
        QStringLiteral("Form Aplikasi ini digunakan untuk mengelola Data Kredit yang berasal dari Sistem Aplikasi Kredit"));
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
    // Enter in Edit1 already searches through returnPressed. In a dialog an auto-default button
    // can be clicked by the same key, which would run the search twice.
    bt_search->setAutoDefault(false);
    auto datePicker = [this](const char* name) {
        auto* d = new QDateEdit(sPanelSearch);
        d->setObjectName(QString::fromLatin1(name));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    tgl1 = datePicker("tgl1");
    tgl2 = datePicker("tgl2");
    kd_kantor = new QLineEdit(sPanelSearch);
    kd_kantor->setObjectName(QStringLiteral("kd_kantor"));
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
    searchRow->addWidget(new QLabel(QStringLiteral("Tanggal"), sPanelSearch));
    searchRow->addWidget(tgl1);
    searchRow->addWidget(new QLabel(QStringLiteral("s/d"), sPanelSearch));
    searchRow->addWidget(tgl2);
    searchRow->addSpacing(12);
    searchRow->addWidget(new QLabel(QStringLiteral("Area Kerja"), sPanelSearch));
    searchRow->addWidget(kd_kantor);
    searchRow->addWidget(bt_kantor);
    searchRow->addWidget(nm_kantor, 1);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQKredit);
    // Other code counts on these positions: FormCreate sorts on column 0, resizeEvent stretches
    // columns 2 and 3, and the widths below are set by number. Inserting or moving a column means
    // changing those numbers too.
    DBGrid1->setColumns({{QStringLiteral("nomor_so"), QStringLiteral("Application ID")},
                         {QStringLiteral("nasabah_id_lombe"), QStringLiteral("Nasabah ID")},
                         {QStringLiteral("nama_lengkap"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("no_rekening_tab"), QStringLiteral("No Rekening Tab")},
                         {QStringLiteral("no_rekening"), QStringLiteral("No Rekening Kredit")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("jml_pinjaman"), QStringLiteral("Jml Pinjaman"), zgrid::CellFormat::Amount},
                         {QStringLiteral("tgl_realisasi"), QStringLiteral("Tgl Realisasi")},
                         {QStringLiteral("tgl_jatuh_tempo"), QStringLiteral("Tgl Jt Tempo")},
                         {QStringLiteral("pokok_saldo_akhir"), QStringLiteral("Pokok Saldo Akhir"), zgrid::CellFormat::Amount}});
    // The list is read only: the records change through their own dialogs.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setMultiSelect(true);
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append, QStringLiteral(" -."));
    // The server sorts, through DBGrid1TitleClick and the ORDER macro. The grid holds a single
    // page, so sorting its rows locally would not order the whole list.
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::Manual);
    DBGrid1->setItemDelegate(new loan::KreditRowDelegate(DBGrid1, MyQKredit));
    DBGrid1->setToolTip(QStringLiteral("Info :\nHuruf Tebal : Realisasi Bulan Ini\nWarna Baris Hijau : Status KL\n"
                                       "Warna Baris Kuning : Status Diragukan\nWarna Baris Merah : Status Macet"));
    ApplySessionLook(DBGrid1);
    DBGrid1->setColumnWidth(2, 200);
    DBGrid1->setColumnWidth(3, 130);
    DBGrid1->setColumnWidth(4, 130);
    DBGrid1->setColumnWidth(5, 200);
    DBGrid1->setColumnWidth(6, 260);
    // The pager reads a page by calling back here to open the query. A failed open shows the
    // server's error and returns false, which lets bt_searchClick stop before it looks for a row
    // in a list that is not there.
    pager_ = new GridPager(DBGrid1, MyQKredit, LombePageOffset, [this] {
        if (MyQKredit.open())
            return true;
        ShowMsg(2, MyQKredit.errorText());
        return false;
    });

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("sPanel2"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(0, 0, 0, 0);
    // Buttons join the row in the order of these calls, so the call order is the order on screen;
    // the stretch below pushes the later ones to the right.
    auto button = [&](const char* name, const QString& caption) {
        QPushButton* b = ScreenButton(bottom, name, caption);
        buttons->addWidget(b);
        return b;
    };
    bt_refresh = button("bt_refresh", QStringLiteral("Refresh"));
    bt_cell = button("bt_cell", QStringLiteral("Cell Mode"));
    buttons->addStretch(1);
    bt_edit_nasabah = button("bt_edit_nasabah", QStringLiteral("Edit Nasabah"));
    bt_edit_kredit = button("bt_edit_kredit", QStringLiteral("Edit Kredit"));
    bt_edit_tabungan = button("bt_edit_tabungan", QStringLiteral("Edit Tabungan"));
    // Cancelling a disbursement and editing the integration rows of an
    // application are not in this program yet.
    bt_delete = button("bt_delete", QStringLiteral("Cancel Pencairan"));
    bt_delete->setEnabled(false);
    bt_edit_integrasi = button("bt_edit_integrasi", QStringLiteral("Edit Integrasi Lombe"));
    bt_edit_integrasi->setEnabled(false);
    bt_close = button("bt_close", QStringLiteral("Close"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(sPanelSearch);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(bottom);
    resize(1150, 620);
    // Taken after resize(), so that resizeEvent measures from 1150 and a first event at that width
    // leaves the columns as set above.
    lastWidth_ = width();

    connect(bt_search, &QPushButton::clicked, this, &Tfr_MasterDataKreditLOMBE::bt_searchClick);
    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_MasterDataKreditLOMBE::Edit1Change);
    // Enter searches for a text of any length, where typing alone waits for Edit1Change's minimum.
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_MasterDataKreditLOMBE::bt_searchClick);
    // Leaving the office field only refreshes the name beside it; the list follows at the next
    // search.
    connect(kd_kantor, &QLineEdit::editingFinished, this, &Tfr_MasterDataKreditLOMBE::kd_kantorExit);
    connect(bt_kantor, &QToolButton::clicked, this, &Tfr_MasterDataKreditLOMBE::bt_kantorClick);
    connect(DBGrid1, &zgrid::DataGrid::titleClicked, this, &Tfr_MasterDataKreditLOMBE::DBGrid1TitleClick);
    connect(sb_logo, &QToolButton::clicked, this, &Tfr_MasterDataKreditLOMBE::sb_logoClick);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_MasterDataKreditLOMBE::bt_refreshClick);
    connect(bt_cell, &QPushButton::clicked, this, &Tfr_MasterDataKreditLOMBE::bt_cellClick);
    connect(bt_edit_nasabah, &QPushButton::clicked, this, &Tfr_MasterDataKreditLOMBE::bt_edit_nasabahClick);
    connect(bt_edit_kredit, &QPushButton::clicked, this, &Tfr_MasterDataKreditLOMBE::bt_edit_kreditClick);
    connect(bt_edit_tabungan, &QPushButton::clicked, this, &Tfr_MasterDataKreditLOMBE::bt_edit_tabunganClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
    fr_MasterDataKreditLOMBE = this;
}

Tfr_MasterDataKreditLOMBE::~Tfr_MasterDataKreditLOMBE()
{
    // A newer instance may have taken over the global pointer. If A is opened and then B,
    // destroying A must leave the pointer on B.
    if (fr_MasterDataKreditLOMBE == this)
        fr_MasterDataKreditLOMBE = nullptr;
}

// Sets the starting search: today's date at both ends, the login's office, the first page. It
// reads no loans; FormActivate does that.
void Tfr_MasterDataKreditLOMBE::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_close)
        return;  // the base constructor's run, before the controls exist
    tgl1->setDate(SystemDate);
    tgl2->setDate(SystemDate);
    // Without a connection the office stays blank, and bt_searchClick then returns before it
    // touches the query.
    if (!MainConnectionUp())
        return;
    kd_kantor->setText(LoginKodeKantor);
    kd_kantorExit();
    // The pager's step and the LIMIT clause below must use the same size, or pages would overlap
    // or skip rows.
    LombePageSize = MaxLimitRows();
    pager_->pageSize = LombePageSize;
    // With nomor_so as the first column this gives "nomor_so DESC". Only the text is kept here;
    // bt_searchClick turns it into the ORDER macro.
    LombeListOrder = DBGrid1->fieldAt(0) + QStringLiteral(" DESC");
    DBGrid1->setOrderText(LombeListOrder);
    DBGrid1->setSortColumn(0);
    LombePageOffset = 0;
    MyQKredit.setMacro(QStringLiteral("LIMIT"), zgrid::limitClause(LombePageSize, 0));
}

void Tfr_MasterDataKreditLOMBE::FormActivate()
{
    Tfr_template::FormActivate();
    // On the first activation no list is open, so page one is read. Later activations with an
    // unchanged search reread the page shown.
    bt_searchClick();
}

void Tfr_MasterDataKreditLOMBE::done(int result)
{
    // QDialog's accept and reject both end in done(), so the list is closed whichever way the form
    // ends. The next search then finds no open list and starts at the first page.
    MyQKredit.close();
    Tfr_template::done(result);
}

// ---------------------------------------------------------------- the list

QString Tfr_MasterDataKreditLOMBE::current(const char* field) const
{
    if (!MyQKredit.isActive() || MyQKredit.isEmpty() || DBGrid1->currentRow() < 0)
        return QString();
    // Read from the query's record and not from a grid cell, so fields without a column, such as
    // kode_kantor or verifikasi_kredit, can be asked for too.
    return MyQKredit.text(QString::fromLatin1(field)).trimmed();
}

bool Tfr_MasterDataKreditLOMBE::refused(const char* field, const QString& missing) const
{
    // current() returns an empty text both without a row and for an empty field, so the missing
    // row is tested first to give it its own message. A row with a blank no_rekening_tab passes
    // this test and gets the caller's message below.
    if (!MyQKredit.isActive() || MyQKredit.isEmpty() || DBGrid1->currentRow() < 0) {
        ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
        return true;
    }
    if (!current(field).isEmpty())
        return false;
    ShowMsg(2, missing);
    return true;
}

void Tfr_MasterDataKreditLOMBE::bt_searchClick()
{
    const QString office = kd_kantor->text().trimmed();
    // Without an office nothing is bound, and a list already shown stays as it is.
    if (IsBlank(office))
        return;
    // Setting a macro closes the list: what it showed is taken first.
    const bool shown = MyQKredit.isActive();
    const QString shownApplication = current("nomor_so");
    const int shownRow = DBGrid1->currentRow();
    MyQKredit.bindValue(QStringLiteral("pv_kode_kantor"), office);
    MyQKredit.bindValue(QStringLiteral("pv_tgl_awal"), tgl1->date());
    MyQKredit.bindValue(QStringLiteral("pv_tgl_akhir"), tgl2->date());
    // The typed text matches itself: a "%" or "_" in it is no wildcard.
    const QString text = Edit1->text().trimmed();
    if (text.isEmpty()) {
        MyQKredit.setMacro(QStringLiteral("WHERE"), QString());
    } else {
        // One bound value serves all three LIKEs. Typing A_1 finds XA_1 but not XAB1.
        MyQKredit.bindValue(QStringLiteral("pola"), zgrid::likePattern(text, zgrid::LikeMatch::ContainsLiteral));
        MyQKredit.setMacro(QStringLiteral("WHERE"),
                           QStringLiteral(" WHERE (no_rekening LIKE :pola or nomor_so LIKE :pola or nama_lengkap LIKE :pola)"));
    }
    MyQKredit.setMacro(QStringLiteral("ORDER"), zgrid::orderByClause(LombeListOrder));
    // A reload of the same search (after a dialog, on activation) keeps the
    // page shown; another text, office or date range starts at its first
    // page, which a page further on might not even have.
    const QString search = office + u'\n' + tgl1->date().toString(Qt::ISODate) + u'\n'
        + tgl2->date().toString(Qt::ISODate) + u'\n' + text;
    // Equal search text is not enough: after done() has closed the list, shownSearch_ still holds
    // the old search although no page is shown.
    const bool sameSearch = shown && search == shownSearch_;
    shownSearch_ = search;
    if (!sameSearch) {
        pager_->load(0);
        return;
    }
    // Back on the application the user stood on, where it still is.
    if (!pager_->load(LombePageOffset))
        return;
    const int col = MyQKredit.fieldIndex(QStringLiteral("nomor_so"));
    for (int r = 0; r < MyQKredit.rowCount(); ++r)
        if (MyQKredit.value(r, col).toString() == shownApplication) {
            DBGrid1->setCurrentRow(r);
            return;
        }
    // The application has left the page, so the same position is taken if it still exists. With
    // row 9 current and only 9 rows left, 9 < 9 fails and the grid's own choice stands.
    if (shownRow >= 0 && shownRow < MyQKredit.rowCount())
        DBGrid1->setCurrentRow(shownRow);
}

void Tfr_MasterDataKreditLOMBE::bt_refreshClick()
{
    // bt_searchClick leaves HAVING alone, so it is emptied here. Setting it without need would
    // close the list, and bt_searchClick would then take the reload for a new search and jump to
    // the first page.
    zgrid::setMacroIfChanged(MyQKredit, QStringLiteral("HAVING"), QString());
    bt_searchClick();
}

void Tfr_MasterDataKreditLOMBE::Edit1Change()
{
    // Short fragments would run a LIKE over the office on every key.
    const QString text = Edit1->text().trimmed();
    // Five characters leave the list as it was, the sixth searches, and clearing the box brings
    // back the unfiltered list.
    if (text.isEmpty() || text.size() >= 6)
        bt_searchClick();
}

void Tfr_MasterDataKreditLOMBE::DBGrid1TitleClick(int column, const QString& order)
{
    Q_UNUSED(column);
    // Kept in the member so that later searches and reloads sort the same way.
    LombeListOrder = order;
    MyQKredit.setMacro(QStringLiteral("ORDER"), zgrid::orderByClause(LombeListOrder));
    // The values of the last search are still bound. The page position stays, so the second page
    // remains the second page, now of the new order and with other loans on it.
    pager_->load(LombePageOffset);
}

// Hiding the panel changes no search value; its fields are still read by bt_searchClick.
void Tfr_MasterDataKreditLOMBE::sb_logoClick() { sPanelSearch->setVisible(!sPanelSearch->isVisible()); }

void Tfr_MasterDataKreditLOMBE::bt_cellClick()
{
    // Switches between whole rows and single cells; several can be selected in row mode only.
    const bool rowMode = DBGrid1->selectionBehavior() == QAbstractItemView::SelectRows;
    DBGrid1->setSelectionBehavior(rowMode ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    DBGrid1->setMultiSelect(!rowMode);
}

void Tfr_MasterDataKreditLOMBE::resizeEvent(QResizeEvent* e)
{
    Tfr_template::resizeEvent(e);
    // Each of the two columns takes half of the change. Going from 1150 to 1250 gives 50 each, so
    // column 2 grows from 200 to 250 and column 3 from 130 to 180; when shrinking, neither goes
    // below 20.
    const int half = (width() - lastWidth_) / 2;
    lastWidth_ = width();
    if (half == 0 || !DBGrid1)
        return;
    for (int c : {2, 3})
        DBGrid1->setColumnWidth(c, std::max(20, DBGrid1->columnWidth(c) + half));
}

// ---------------------------------------------------------------- office

void Tfr_MasterDataKreditLOMBE::kd_kantorExit() { ShowOfficeName(kd_kantor, nm_kantor); }

void Tfr_MasterDataKreditLOMBE::bt_kantorClick()
{
    if (Tfr_MasterDataKredit::PickWorkArea(this, kd_kantor, nm_kantor))
        bt_searchClick();
}

// ---------------------------------------------------------------- the row's records

// Each record opens through its own area's browser, which stays unseen: the
// dialog, the record lock, the checks and the write are that area's, so a
// record changed from here is changed exactly as it is from its own screen.

void Tfr_MasterDataKreditLOMBE::bt_edit_nasabahClick()
{
    if (refused("NASABAH_ID", QStringLiteral("Maaf, Data Nasabah belum ada...!")))
        return;
    const QString id = current("NASABAH_ID");
    Tfr_MasterDataNasabahSLIK customers(this);
    // This browser is never shown, so isVisible() would be false for every button on it.
    // isHidden() is true only where bt_edit itself was hidden, which is taken here as the missing
    // right.
    if (customers.bt_edit->isHidden()) {
        ShowMsg(2, kNoRight);
        return;
    }
    // Only a jenis_debitur of 1 makes the customer a non-individual; another value, or an empty
    // one, opens the customer as an individual.
    const bool individual = GetSQLValue(QStringLiteral("SELECT jenis_debitur FROM %1.nasabah WHERE nasabah_id=%2")
                                            .arg(DbName, QuotedStr(id)))
        != u"1";
    customers.editCustomer(id, current("verifikasi_nasabah"), individual);
    bt_searchClick();
}

void Tfr_MasterDataKreditLOMBE::bt_edit_kreditClick()
{
    if (refused("no_rekening", QStringLiteral("Maaf, Data Kredit belum ada...!")))
        return;
    // refused() has made sure of a current row, so the direct reads below have a record. The
    // values are copied because the reload at the end closes the list they come from.
    loan::BrowserRow row;
    row.no_rekening = current("no_rekening");
    row.nama_nasabah = MyQKredit.text(QStringLiteral("nama_nasabah"));
    row.alamat = MyQKredit.text(QStringLiteral("alamat"));
    row.verifikasi = current("verifikasi_kredit");
    row.tgl_realisasi = MyQKredit.date(QStringLiteral("tgl_realisasi"));
    row.kode_kantor = current("kode_kantor");
    row.pokok_saldo_akhir = MyQKredit.amount(QStringLiteral("pokok_saldo_akhir"));
    // The entry form is told it serves the loan-application system's loan,
    // and in which mode (a change).
    PartnerEditFlag = 1;
    EntryMode = 0;
    Tfr_MasterDataKredit::EditStoredLoan(this, row, false, QStringLiteral("Edit"));
    // The flag is global and is meant for this one call; left at 1, a loan opened afterwards from
    // elsewhere would be entered as a partner's loan.
    PartnerEditFlag = 0;
    bt_searchClick();
}

void Tfr_MasterDataKreditLOMBE::bt_edit_tabunganClick()
{
    if (refused("no_rekening_tab", QStringLiteral("Maaf, Data Tabungan belum ada...!")))
        return;
    // The savings account, not no_rekening, which is the loan's own number on the same row.
    const QString account = current("no_rekening_tab");
    Tfr_MasterDataTabungan savings(this);
    savings.editAccount(account, false, QStringLiteral("Edit"));
    // Reloads whether or not the dialog changed anything; since the search is the same, the page
    // and the row are kept.
    bt_searchClick();
}
