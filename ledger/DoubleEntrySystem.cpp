/*
 * Shows the double-entry requests of the chosen office's branch and starts the dialogs that add,
 * change, remove, show and check them. The constructor builds the controls and calls FormCreate,
 * which loads the offices and the rights; the first list comes with FormActivate. Search, refresh
 * and finished actions all reload through bt_searchClick, which puts ListFilter into the WHERE
 * macro and has the pager start at row 0. Edit, delete and view work on the current row of MyQDES,
 * copied before a dialog opens. The add and edit dialogs report a save with tag 2, and only then
 * is a statement built, logged and run.
 */
#include "ledger/DoubleEntrySystem.h"

#include "core/DateUtils.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "security/AuthoriserList.h"
#include "core/pickers/GridSettings.h"
#include "ledger/TransaksiDoubeEntryNew.h"
#include "ledger/verifikasiDoubleEntrySystem.h"
#include "security/OtorisasiCetak.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <memory>

using namespace ledger::rules;

namespace {

// Searching while typing starts at this many characters (or an empty box).
constexpr int kSearchAsYouType = 6;

// The buttons and the rights that show them.
struct ButtonRight {
    const char* key;
    const char* caption;
};
// The keys are handed to CheckMenuRight as they stand, spelling included; a corrected spelling
// here would ask for a different right.
constexpr ButtonRight kInsertRight{"fr_InsertTransaksiDoubeEntryNew", "Insert Double Entry System"};
constexpr ButtonRight kEditRight{"fr_EditTransaksiDoubeEntryNew", "Edit Double Entry System"};
constexpr ButtonRight kDeleteRight{"fr_HapusTransaksiDoubeEntryNew", "Hapus Double Entry System"};
constexpr ButtonRight kVerifyRight{"fr_verifikasiDoubleEntrySystem", "Verifikasi Double Entry System"};
constexpr ButtonRight kViewRight{"fr_ViewTransaksiDoubeEntryNew", "View Double Entry System"};

bool holdsRight(const ButtonRight& r)
{
    return CheckMenuRight(LoginUser, QString::fromLatin1(r.key), QString::fromLatin1(r.caption), false);
}

// Builds the CASE that turns the status number into its text on the server. The loop counts from 0
// to Reject, so the statuses must stay without gaps and Reject must stay the highest; a number
// outside that range, or NULL, gives an empty text.
QString statusTextSql(const QString& column)
{
    QString sql = QStringLiteral("CASE ") + column;
    for (int s = 0; s <= int(DesStatus::Reject); ++s)
        sql += QStringLiteral(" WHEN %1 THEN '%2'").arg(s).arg(DesStatusText(s));
    return sql + QStringLiteral(" ELSE '' END");
}

}  // namespace

// The left joins keep a request in the list even when its office or code has no match. A sub-code
// is matched together with its transaction code, because the sub-code alone need not be unique.
// The raw status stays beside status_text since the row colours and the edit and delete checks
// read the number. ListFilter relies on the alias des.
QString DesListSql()
{
    return QStringLiteral("SELECT des.destrans_id, des.tgl_trans, k.nama_kantor, des.no_bukti, des.keterangan, des.jml_nominal, "
                          "des.`status`, %2 AS status_text, des.keterangan_status, des.kode_trans, des.kode_sandi, "
                          "des.kode_kantor, des.kode_perk, des.create_by, des.user_id_verif, t.deskripsi_trans, "
                          "s.deskripsi_sandi, 'Preview Jurnal' AS preview_jurnal, 'Edit' AS aksi "
                          "FROM %1.destrans des LEFT JOIN %1.app_kode_kantor k ON k.kode_kantor = des.kode_kantor "
                          "LEFT JOIN %1.des_kode_trans t ON t.kode_trans = des.kode_trans "
                          "LEFT JOIN %1.des_kode_sandi s ON s.kode_trans = des.kode_trans AND s.kode_sandi = des.kode_sandi "
                          "&WHERE &ORDER &LIMIT")
        .arg(DbName, statusTextSql(QStringLiteral("des.`status`")));
}

Tfr_DoubleEntrySystem::Tfr_DoubleEntrySystem(QWidget* parent)
    : Tfr_template(parent), MyQDES(MainConnection()), MyQKantor(MainConnection())
{
    // This name also goes into the user log and to SaveScriptWithRetry, so changing it changes
    // what they receive.
    setObjectName(QStringLiteral("fr_DoubleEntrySystem"));
    setWindowTitle(QString());
    setSizeGripEnabled(true);
    MyQDES.setObjectName(QStringLiteral("MyQDES"));
    MyQDES.setSql(DesListSql());
    MyQKantor.setObjectName(QStringLiteral("MyQKantor"));
    MyQKantor.setSql(QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) AS tampil "
                                    "FROM %1.app_kode_kantor &WHERE ORDER BY kode_kantor")
                         .arg(DbName));

    lb_judul = new QLabel(QStringLiteral("Double Entry System"), this);
    lb_judul->setObjectName(QStringLiteral("lb_judul"));
    QFont f = lb_judul->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    lb_judul->setFont(f);
    lb_keterangan = new QLabel(QStringLiteral("Aplikasi ini untuk Transaksi Double Entry System"), this);
    lb_keterangan->setObjectName(QStringLiteral("lb_keterangan"));
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    cb_kantor->setMinimumWidth(240);
    txt_search = new QLineEdit(this);
    txt_search->setObjectName(QStringLiteral("txt_search"));
    bt_search = MakeFormButton(this, "bt_search", QStringLiteral("Cari"));
    bt_cell = MakeFormButton(this, "bt_cell", QStringLiteral("Cell Mode"));
    bt_cell->setCheckable(true);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQDES);
    DBGrid1->setColumns({{QStringLiteral("tgl_trans"), QStringLiteral("Tgl Trans")},
                         {QStringLiteral("nama_kantor"), QStringLiteral("Nama Kantor")},
                         {QStringLiteral("no_bukti"), QStringLiteral("No Bukti")},
                         {QStringLiteral("keterangan"), QStringLiteral("Keterangan")},
                         {QStringLiteral("jml_nominal"), QStringLiteral("Jml Nominal"), zgrid::CellFormat::Amount},
                         {QStringLiteral("status_text"), QStringLiteral("Status")},
                         {QStringLiteral("keterangan_status"), QStringLiteral("Keterangan Status")}});
    // One width for each column above, in the same order. They add up to 985 of the initial window
    // width of 1060. Positions 2 and 3 (no_bukti and keterangan) are the ones resizeEvent
    // stretches, so moving a column means changing the indexes there too.
    const int widths[] = {85, 160, 130, 240, 120, 70, 180};
    for (int i = 0; i < int(std::size(widths)); ++i)
        DBGrid1->setColumnWidth(i, widths[i]);
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    DBGrid1->setSearchBox(txt_search, zgrid::DataGrid::Typing::Append);
    // Open requests stand out: yellow with black text.
    DBGrid1->queryModel()->setRowColors([this](int row) -> std::optional<zgrid::QueryModel::RowColors> {
        // A negative index means the result has no status field; the row then keeps its normal
        // colours, as does a request that is no longer open.
        const int column = MyQDES.fieldIndex(QStringLiteral("status"));
        if (column < 0 || !DesIsOpen(MyQDES.value(row, column).toInt()))
            return std::nullopt;
        return zgrid::QueryModel::RowColors{QColor(Qt::yellow), QColor(Qt::black)};
    });

    bt_insert = MakeFormButton(this, "bt_insert", QStringLiteral("Insert"));
    bt_edit = MakeFormButton(this, "bt_edit", QStringLiteral("Edit"));
    bt_delete = MakeFormButton(this, "bt_delete", QStringLiteral("Delete"));
    bt_view = MakeFormButton(this, "bt_view", QStringLiteral("View"));
    bt_verifikasi = MakeFormButton(this, "bt_verifikasi", QStringLiteral("Verifikasi"));
    bt_refresh = MakeFormButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_close = MakeFormButton(this, "bt_close", QStringLiteral("Close"));

    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this));
    filter->addWidget(cb_kantor);
    filter->addWidget(new QLabel(QStringLiteral("Cari"), this));
    filter->addWidget(txt_search, 1);
    filter->addWidget(bt_search);
    filter->addWidget(bt_cell);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {bt_insert, bt_edit, bt_delete, bt_view, bt_verifikasi, bt_refresh})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lb_judul);
    layout->addWidget(lb_keterangan);
    layout->addLayout(filter);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    resize(1060, 560);

    // Must exist before FormCreate below, which sets pageSize through pager_ without a null check.
    // The pager gets its rows through reopen, so a failed query is reported there.
    pager_ = new GridPager(DBGrid1, MyQDES, offset_, [this] { return reopen(); });
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_DoubleEntrySystem::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_DoubleEntrySystem::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_DoubleEntrySystem::bt_deleteClick);
    connect(bt_view, &QPushButton::clicked, this, &Tfr_DoubleEntrySystem::bt_viewClick);
    connect(bt_verifikasi, &QPushButton::clicked, this, &Tfr_DoubleEntrySystem::bt_verifikasiClick);
    connect(bt_search, &QPushButton::clicked, this, &Tfr_DoubleEntrySystem::bt_searchClick);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_DoubleEntrySystem::bt_refreshClick);
    connect(bt_cell, &QPushButton::clicked, this, &Tfr_DoubleEntrySystem::bt_cellClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_DoubleEntrySystem::bt_closeClick);
    connect(txt_search, &QLineEdit::returnPressed, this, &Tfr_DoubleEntrySystem::bt_searchClick);
    // The length is taken after trimming, so blanks around five characters still do not start a
    // search. Shorter texts are searched with Enter or the Cari button; from the sixth character
    // on, each change reloads the list, and clearing the box brings the whole list back.
    connect(txt_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.trimmed().isEmpty() || text.trimmed().size() >= kSearchAsYouType)
            bt_searchClick();
    });
    // activated fires only when the user picks an item. setOfficeChoice changes the index from
    // code and so starts no search of its own.
    connect(cb_kantor, &QComboBox::activated, this, &Tfr_DoubleEntrySystem::bt_searchClick);
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
    // Called last because it fills the combo box, hides buttons and sets up the pager made above.
    // Inside a constructor the call reaches this class's version, not an override in a derived
    // class.
    FormCreate();
    fr_DoubleEntrySystem = this;
}

// The global pointer is cleared only while it still names this window; a second browser opened
// later has already put itself there and must stay reachable.
Tfr_DoubleEntrySystem::~Tfr_DoubleEntrySystem()
{
    if (fr_DoubleEntrySystem == this)
        fr_DoubleEntrySystem = nullptr;
}

// Loads the offices the user may choose, shows the buttons he has rights to and sets the starting
// order. No list is opened here. A database error while loading is shown, and the paging and order
// setup after the catch still runs.
void Tfr_DoubleEntrySystem::FormCreate()
{
    Tfr_template::FormCreate();
    if (!DBGrid1)
        return;  // the base constructor's call, before the controls exist
    ApplySessionLook(DBGrid1);
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    try {
        // These users can choose among all offices and the consolidated entry. Others get the
        // offices of their own branch, with the box disabled, so they stay on the office set
        // below.
        const bool allOffices =
            IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT;AOM"));
        // The macro has to be set before the query opens, as it becomes part of the SQL text.
        MyQKantor.setMacro(QStringLiteral("WHERE"),
                           allOffices ? QString() : QStringLiteral("WHERE kode_cabang=") + QuotedStr(LoginKodeCabang));
        MyQKantor.openOrThrow();
        cb_kantor->clear();
        // The "*" stored as data, not the visible text, is what ListFilter and bt_insertClick test
        // for.
        if (allOffices)
            cb_kantor->addItem(QStringLiteral("* - Konsolidasi"), QStringLiteral("*"));
        for (MyQKantor.first(); !MyQKantor.eof(); MyQKantor.next())
            cb_kantor->addItem(MyQKantor.text(QStringLiteral("tampil")), MyQKantor.text(QStringLiteral("kode_kantor")));
        cb_kantor->setEnabled(allOffices);
        // When the login office is not among the items, the box stays on its first entry, which is
        // the consolidated one for users with all offices.
        setOfficeChoice(LoginKodeKantor);
        bt_insert->setVisible(holdsRight(kInsertRight));
        bt_edit->setVisible(holdsRight(kEditRight));
        bt_delete->setVisible(holdsRight(kDeleteRight));
        bt_verifikasi->setVisible(holdsRight(kVerifyRight));
        bt_view->setVisible(holdsRight(kViewRight));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    pager_->pageSize = MaxLimitRows();
    // The order is set twice and must agree: the grid is told the order text and that column 0
    // (tgl_trans) is the sorted one, while the ORDER macro is what sorts the query.
    DBGrid1->setOrderText(QStringLiteral("tgl_trans DESC"));
    DBGrid1->setSortColumn(0);
    MyQDES.setMacro(QStringLiteral("ORDER"), zgrid::orderByClause(QStringLiteral("tgl_trans DESC")));
}

// Reloads on each activation, so the list goes back to its first page.
void Tfr_DoubleEntrySystem::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

// An office that is not in the box leaves the choice as it was.
void Tfr_DoubleEntrySystem::setOfficeChoice(const QString& office)
{
    const int i = cb_kantor->findData(office);
    if (i >= 0)
        cb_kantor->setCurrentIndex(i);
}

// Returns the item's stored code, not its "code - name" text; "*" stands for the consolidated
// choice and an empty string for no choice.
QString Tfr_DoubleEntrySystem::ChosenOffice() const { return cb_kantor->currentData().toString(); }

// Starts with a condition that is always true so that each further one, including the status test
// bt_verifikasiClick appends, can begin with AND. A chosen office widens to its branch: the inner
// query finds the kode_cabang of that office, the outer one takes every office sharing it.
QString Tfr_DoubleEntrySystem::ListFilter() const
{
    QString where = QStringLiteral("WHERE 0=0");
    const QString office = ChosenOffice();
    if (office != QStringLiteral("*"))
        where += QStringLiteral(" AND des.kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang="
                                "(SELECT kode_cabang FROM %1.app_kode_kantor WHERE kode_kantor=%2))")
                     .arg(DbName, QuotedStr(office));
    const QString text = txt_search->text().trimmed();
    // The brackets around the OR are needed: AND binds tighter, so without them a match in the
    // description would also bring in requests of other branches.
    if (!text.isEmpty())
        where += QStringLiteral(" AND (") + LikeText(QStringLiteral("des.no_bukti"), text, zgrid::LikeMatch::Contains)
            + QStringLiteral(" OR ") + LikeText(QStringLiteral("des.keterangan"), text, zgrid::LikeMatch::Contains)
            + u')';
    return where;
}

bool Tfr_DoubleEntrySystem::reopen()
{
    if (MyQDES.open())
        return true;
    ShowMsg(2, MyQDES.errorText());
    return false;
}

// Does nothing, and shows no message, while the connection is down. Loading restarts at 0 because
// a new filter may leave fewer rows than the old offset.
void Tfr_DoubleEntrySystem::bt_searchClick()
{
    if (!MainConnectionUp())
        return;
    MyQDES.setMacro(QStringLiteral("WHERE"), ListFilter());
    pager_->load(0);
}

void Tfr_DoubleEntrySystem::bt_refreshClick() { bt_searchClick(); }

void Tfr_DoubleEntrySystem::bt_cellClick()
{
    DBGrid1->setSelectionBehavior(bt_cell->isChecked() ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
}

void Tfr_DoubleEntrySystem::bt_closeClick() { reject(); }

// The voucher-number and the description columns take half of a change of
// the window's width each.
void Tfr_DoubleEntrySystem::resizeEvent(QResizeEvent* e)
{
    // The first resize event carries an old width of -1, which is no real change, and one may
    // arrive before the grid exists; both leave the columns alone.
    Tfr_template::resizeEvent(e);
    if (!DBGrid1 || e->oldSize().width() <= 0)
        return;
    // Whole-number division: widening from 1060 to 1161 gives 101 / 2 = 50 for each column and
    // drops the odd pixel. Shrinking gives a negative half, and no column goes below 60.
    const int half = (e->size().width() - e->oldSize().width()) / 2;
    for (int column : {2, 3})
        DBGrid1->setColumnWidth(column, qMax(60, DBGrid1->columnWidth(column) + half));
}

// True means the caller must stop. A database error counts as a refusal too, since the closing
// state is then unknown.
bool Tfr_DoubleEntrySystem::refuseClosedCash()
{
    try {
        return CheckCashClosingState(ChosenOffice(), 1, 2, SystemDate);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return true;
    }
}

// Also refuses when the query is not open, as after a failed reload, or stands past its last row,
// so callers can read the current row afterwards.
bool Tfr_DoubleEntrySystem::refuseEmpty()
{
    if (MyQDES.isActive() && !MyQDES.isEmpty() && !MyQDES.eof())
        return false;
    ShowMsg(2, QStringLiteral("Maaf, Tidak ada data...!"));
    return true;
}

// Copies the row so that the values outlast the dialog. otorisasi keeps its default "0" until the
// caller sets an approver, and kode_trans_text gets the bare code.
ledger::DesRequest Tfr_DoubleEntrySystem::currentRequest() const
{
    ledger::DesRequest r;
    r.destrans_id = MyQDES.text(QStringLiteral("destrans_id"));
    r.kode_sandi = MyQDES.text(QStringLiteral("kode_sandi"));
    DesEntry& e = r.entry;
    e.kode_trans = MyQDES.text(QStringLiteral("kode_trans"));
    e.kode_trans_text = e.kode_trans;
    e.tgl_trans = MyQDES.date(QStringLiteral("tgl_trans"));
    e.no_bukti = MyQDES.text(QStringLiteral("no_bukti"));
    e.keterangan = MyQDES.text(QStringLiteral("keterangan"));
    e.kode_kantor = MyQDES.text(QStringLiteral("kode_kantor"));
    e.jml_nominal = MyQDES.amount(QStringLiteral("jml_nominal"));
    e.kode_perk = MyQDES.text(QStringLiteral("kode_perk"));
    return r;
}

// Moves the office box to the request's office, where it stays, so the reload after the dialog
// lists that office's branch. The text limits (30 for the voucher number, 250 for the description)
// are set before the fields are filled.
bool Tfr_DoubleEntrySystem::fillDialog(Tfr_TransaksiDoubeEntryNew& dialog)
{
    setOfficeChoice(MyQDES.text(QStringLiteral("kode_kantor")));
    dialog.SetTextLengths(30, 250);
    return dialog.FillFromRequest(MyQDES);
}

void Tfr_DoubleEntrySystem::bt_insertClick()
{
    if (refuseClosedCash())
        return;
    // A request belongs to one office; the consolidated choice names none.
    if (ChosenOffice() == QStringLiteral("*")) {
        ShowMsg(2, DesNoOfficeMessage);
        return;
    }
    Tfr_TransaksiDoubeEntryNew dialog(this);
    dialog.SetTextLengths(30, 250);
    dialog.SetKodeTransaksi(QStringLiteral("100"));
    dialog.tgl_transaksi->setDate(SystemDate);
    dialog.SetMode(Tfr_TransaksiDoubeEntryNew::Mode::Authorising);
    // Comes after the defaults, because filling fields can count as a change (tag 1) and an
    // untouched request has to open with 0.
    dialog.setTag(0);
    ExecModal(dialog);
    if (dialog.Tag() != 2)
        return;
    ledger::DesRequest r;
    r.entry = dialog.Entry();
    r.entry.kode_kantor = ChosenOffice();
    r.kode_sandi = dialog.KodeSandi();
    r.otorisasi = dialog.ApproverId();
    try {
        // The id is fetched only after the dialog was saved, so a cancelled entry asks for none.
        // Without an id nothing is logged or written.
        r.destrans_id = ledger::NextDesId();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    QStringList script = NewScript();
    script << ledger::InsertDesStatement(r, std::nullopt);
    // Logged before the script runs, so this entry records the attempt and not its result.
    WriteUserLog(objectName(), true, DesLogText(QStringLiteral("Insert Transaksi Double Entry System :"), r.entry));
    SaveScriptWithRetry(script, objectName());
    bt_searchClick();
}

void Tfr_DoubleEntrySystem::bt_editClick()
{
    if (refuseClosedCash() || refuseEmpty())
        return;
    const int status = MyQDES.integer(QStringLiteral("status"));
    ledger::DesRequest r = currentRequest();
    Tfr_TransaksiDoubeEntryNew dialog(this);
    if (!fillDialog(dialog))
        return;
    // A read-only request has its fields locked and its save button off. The status group is
    // hidden only for Editable; a mode that is neither shows the status but still allows saving.
    const DesEditMode mode = DesEditModeOf(status);
    dialog.SetRequestReadOnly(mode == DesEditMode::ReadOnly);
    dialog.ShowStatusGroup(mode != DesEditMode::Editable, false);
    dialog.bt_save->setEnabled(mode != DesEditMode::ReadOnly);
    dialog.SetMode(Tfr_TransaksiDoubeEntryNew::Mode::Authorising);
    dialog.setTag(0);
    ExecModal(dialog);
    if (dialog.Tag() != 2)
        return;
    // Replacing the whole entry would lose the office of the request, so it is put back from the
    // row. destrans_id lies outside the entry and keeps the row's value, which the WHERE of the
    // update needs.
    const QString office = r.entry.kode_kantor;
    r.entry = dialog.Entry();
    r.entry.kode_kantor = office;
    r.kode_sandi = dialog.KodeSandi();
    r.otorisasi = dialog.ApproverId();
    QStringList script = NewScript();
    script << ledger::UpdateDesStatement(r);
    WriteUserLog(objectName(), true, DesLogText(QStringLiteral("Edit Transaksi Double Entry System :"), r.entry));
    SaveScriptWithRetry(script, objectName());
    bt_searchClick();
}

// Passes three gates in turn before anything is removed: the rule check on status and date, the
// authorisation, and the user's confirmation.
void Tfr_DoubleEntrySystem::bt_deleteClick()
{
    if (refuseClosedCash() || refuseEmpty())
        return;
    const ledger::DesRequest r = currentRequest();
    if (const auto refusal = DesDeleteRefusal(MyQDES.integer(QStringLiteral("status")), r.entry.tgl_trans, SystemDate)) {
        ShowMsg(2, *refusal);
        return;
    }
    auto request = std::make_unique<Tfr_OtorisasiCetak>(this);
    request->setWindowTitle(QStringLiteral("Form Permintaan Otorisasi HAPUS TRANSAKSI DES"));
    request->Label2->setText(QStringLiteral("Alasan"));
    // The authorisation form takes its details from these Cetak variables and not from arguments,
    // so they must all be set before ExecModal; one left out could still hold the value of an
    // earlier request.
    CetakModul = QStringLiteral("HAPUS_TRANSAKSI_DE");
    CetakNominal = r.entry.jml_nominal;
    CetakTob = QStringLiteral("O");
    CetakSubject = QStringLiteral("Otorisasi HAPUS TRANSAKSI DES ") + windowTitle();
    CetakPesan = DesDeleteAuthorisationLines(windowTitle(), r.entry, LoginUser).join(QStringLiteral("\r\n"));
    CetakBackDateLogin = false;
    ExecModal(*request);
    // The confirmation is asked only after an approval, since the || stops at a tag other than 2.
    if (request->Tag() != 2 || !ShowMsg(3, QStringLiteral("Anda sudah yakin menghapus data ini ?")))
        return;
    WriteUserLog(objectName(), true,
                 QStringLiteral("Hapus Data Double Entry System, Id=") + r.destrans_id + QStringLiteral(" No Bukti=")
                     + r.entry.no_bukti);
    // On failure the list is not reloaded and the row stays in view.
    if (!RunSQL(ledger::DeleteDesStatement(r.destrans_id))) {
        ShowMsg(2, QStringLiteral("Maaf, Terjadi Kesalahan/Error, data tidak dapat dihapus...!"));
        return;
    }
    bt_searchClick();
}

// The tag is not looked at afterwards, as nothing can be saved with the button off. The viewing
// itself is logged, from the copy taken before the dialog opened.
void Tfr_DoubleEntrySystem::bt_viewClick()
{
    if (refuseClosedCash() || refuseEmpty())
        return;
    const ledger::DesRequest r = currentRequest();
    Tfr_TransaksiDoubeEntryNew dialog(this);
    if (!fillDialog(dialog))
        return;
    dialog.SetRequestReadOnly(true);
    dialog.ShowStatusGroup(true, false);
    dialog.bt_save->setEnabled(false);
    dialog.setTag(0);
    ExecModal(dialog);
    WriteUserLog(objectName(), true, DesLogText(QStringLiteral("View Transaksi Double Entry System :"), r.entry));
    bt_searchClick();
}

void Tfr_DoubleEntrySystem::bt_verifikasiClick()
{
    if (refuseClosedCash())
        return;
    Tfr_verifikasiDoubleEntrySystem screen(this);
    // The screen starts from the same branch and search text as this list, narrowed to status 0
    // (waiting) and 2. Appending works because ListFilter closes its own brackets.
    screen.SetFilter(ListFilter() + QStringLiteral(" AND des.`status` in (0,2)"));
    ExecModal(screen);
    // Checks made in the screen change the status, so the rows and their colours are read again.
    bt_searchClick();
}
