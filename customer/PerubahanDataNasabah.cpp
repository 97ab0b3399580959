/*
 * Lists requests to change customer master data and lets them be created, edited, deleted and
 * verified, for persons, companies (Corporate) or identity photos (Photo). A request is a staged
 * copy of the customer; its changes reach the customer only when markAndApply marks it verified.
 * Handlers settle an earlier save of unknown outcome first, then take the request's lock, show a
 * dialog and store through commitOnce. The body given to commitOnce does its checks again inside
 * the transaction and returns a refusal text, or an empty string to commit. After the dialog the
 * list is read again and placed on the customer.
 */
#include "customer/PerubahanDataNasabah.h"

#include "core/DataModule.h"
#include "core/Locks.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/TitleBanner.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarNasabah.h"
#include "core/pickers/GridPager.h"
#include "core/pickers/GridSettings.h"
#include "customer/CodeInputs.h"
#include "customer/CustomerChecks.h"
#include "customer/CustomerLoad.h"
#include "customer/CustomerRecord.h"
#include "customer/EntryWidgets.h"
#include "customer/UpdateKTPdanKCTTNasabah.h"
#include "customer/UpdateMasterDataNasabah.h"
#include "customer/UpdateMasterDataNasabahBadanUsaha.h"
#include "customer/rules/ChangeRequestRules.h"
#include "platform/grid/GridSql.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace changerequests {

// Serves as the screen's object name, as the log key for requests of persons and as the name under
// which commitOnce registers its saves, those of companies and photos included.
const QString kChangeFormName = QStringLiteral("fr_PerubahanDataNasabah");
const QString kCorporateFormName = QStringLiteral("fr_PerubahanDataNasabahBadanUsaha");
const QString kEmptyList = QStringLiteral("Data Masih Kosong !");
const QString kVerifiedNoEdit = QStringLiteral("Data sudah di Verifikasi, tidak dapat di Koreksi !");
const QString kVerifiedNoDelete = QStringLiteral("Data sudah di Verifikasi, tidak dapat di Hapus !");
// Also the answer when the customer does not exist or is of the other kind than the list that
// asks.
const QString kNotVerified = QStringLiteral("Nasabah ID tersebut belum di verifikasi...!");
const QString kBlacklisted = QStringLiteral("Nasabah ID tersebut masuk dalam daftar hitam / black list...!");
const QString kExpired = QStringLiteral("Data yang akan diverifikasi sudah expired karena sudah ada update lebih terbaru !");
const QString kRequestMakerIsChecker =
    QStringLiteral("Maaf, Data Nasabah tidak dapat diverifikasi oleh user yang menginput atau mengubah data tersebut...!");
const QString kNotFound = QStringLiteral("Data Perubahan Nasabah tidak ditemukan, silahkan di cek kembali...!");
// Returned when the request under verification turns out to be of another kind than the dialog
// handles, before anything has been applied.
const QString kNotApplied = QStringLiteral("Data Perubahan Nasabah gagal diterapkan ke Master Data Nasabah...!");
const QString kPhotoFormName = QStringLiteral("fr_UploadFotoKTPdanKCTTNasabah");
const QString kIndividualOnly = QStringLiteral("Maaf, KTP dan KCTT Hanya untuk nasabah individu...!");

QString openRequestExists(const QString& id)
{
    return QStringLiteral("Nasabah ID : ") + id
        + QStringLiteral(" tersebut sudah ada dan belum diverifikasi...!,\r\n silahkan dirubah melalui tombol edit...!");
}

// Only the exact value OTOMATIS switches this on; a missing setting reads as the empty default and
// leaves verification to a checker.
bool automaticVerification()
{
    return GetSetting(QStringLiteral("CSS"), QStringLiteral("CSS_VERIFIKASI_DATA"), QString()) == QStringLiteral("OTOMATIS");
}

// A statement of the rules with its values bound; raises zdb::DbError.
std::unique_ptr<zdb::SqlQuery> run(zdb::SqlConnection& c, const custrules::BoundStatement& s, bool rows = false)
{
    // The query is returned on the heap so that callers can read its rows or its count of affected
    // rows afterwards. With `rows` set the result is opened for reading, otherwise the statement
    // is just executed; either way a failure leaves as an exception, which commitOnce turns into a
    // rollback.
    auto q = std::make_unique<zdb::SqlQuery>(&c, StatementPrefix() + s.sql);
    for (auto it = s.values.begin(); it != s.values.end(); ++it)
        q->bindValue(it.key(), it.value());
    if (rows)
        q->openOrThrow();
    else if (!q->exec())
        throw zdb::DbError(q->errorText());
    return q;
}

// A statement already built with the connection's quoting; raises
// zdb::DbError.
void runText(zdb::SqlConnection& c, const QString& sql)
{
    // Used for statements whose values are already quoted into the text, such as the staged rows;
    // those with separate values go through run().
    if (!c.run(StatementPrefix() + sql))
        throw zdb::DbError(zdb::errorMessage(c.lastError()));
}

// The request's state under its row lock: empty when the request is gone.
struct RequestState {
    bool found = false;
    bool corporate = false;
    QString verifikasi, user_id, keterangan;
    QDate tgl_update;
};

// Meant to be called inside a commitOnce body, since a row lock lasts no longer than its
// transaction. What is read here stays true until the commit, unlike the values shown in the list.
RequestState lockedState(zdb::SqlConnection& c, qint64 updateId, const QString& id)
{
    const auto q = run(c, custrules::RequestStateStatement(DbName, updateId, id), true);
    RequestState s;
    if (q->isEmpty())
        return s;
    s.found = true;
    s.verifikasi = q->text(QStringLiteral("verifikasi"));
    s.user_id = q->text(QStringLiteral("user_id"));
    s.keterangan = q->text(QStringLiteral("keterangan"));
    // Only "1" means a company; any other value, a missing one included, is treated as a person.
    s.corporate = q->text(QStringLiteral("jenis_debitur")) == QStringLiteral("1");
    s.tgl_update = q->date(QStringLiteral("tgl_update"));
    return s;
}

// The request's row locked; empty while it is open, else the refusal
// (`verifiedRefusal` for a verified one).
QString openOrRefusal(zdb::SqlConnection& c, qint64 updateId, const QString& id, const QString& verifiedRefusal,
                      RequestState* state = nullptr)
{
    const RequestState s = lockedState(c, updateId, id);
    // The state is handed out before the checks, so the caller gets it even with a refusal;
    // `found` tells whether the other fields mean anything.
    if (state)
        *state = s;
    if (!s.found)
        return kNotFound;
    // Only "0" counts as open. Any other stored value gives `verifiedRefusal`, so an unexpected
    // state blocks the change instead of letting it through.
    return s.verifikasi == QStringLiteral("0") ? QString() : verifiedRefusal;
}

// The user-log line of an operation on a request ("Entry", "Edit",
// "Delete", "Verifikasi").
void logRequest(const char* action, qint64 updateId, const QString& verifikasi, const QString& id, const QString& name,
                bool corporate = false)
{
    // Callers write this line before they try the save, so it records the attempt and not its
    // success. The company flag picks both the form name and the wording.
    WriteUserLog(corporate ? kCorporateFormName : kChangeFormName, true,
                 QString::fromLatin1(action)
                     + (corporate ? QStringLiteral(" Perubahan Master Data Nasabah Badan Usaha : Update id=")
                                  : QStringLiteral(" Perubahan Master Data Nasabah : Update id=")) + QString::number(updateId)
                     + QStringLiteral(", Verifikasi=") + verifikasi + QStringLiteral(", Nasabah id=") + id
                     + QStringLiteral(", Nama Nasabah=") + name);
}

bool laterVerified(zdb::SqlConnection& c, const QString& id, const QDate& requestDate)
{
    // The statement returns one count. Anything above 0 means that the request has been overtaken,
    // and applying it would put older data over newer.
    const auto q = run(c, custrules::LaterVerifiedStatement(DbName, id, requestDate), true);
    return !q->isEmpty() && q->value(0, 0).toLongLong() > 0;
}

// Marks the request verified and applies it to the customer. Empty when
// done; the refusal otherwise (the caller's transaction is then rolled back).
enum class RequestKind { Individual, Corporate, Photo };

// Must run inside a transaction: the mark and the statements that follow belong together, and an
// exception from any of them has to undo the mark as well.
QString markAndApply(zdb::SqlConnection& c, qint64 updateId, const QString& id, RequestKind kind)
{
    const auto mark = run(c, custrules::RequestMarkStatement(DbName, updateId, id));
    // Exactly one row must change. With 0 rows the request was no longer there to be marked, and
    // returning here keeps its data from being applied a second time.
    if (mark->numRowsAffected() != 1)
        return kVerifiedNoEdit;
    // The kind picks the set of statements, so callers check the request's real kind first. A
    // photo request applied as a person's would use statements made for a full change.
    const auto statements = kind == RequestKind::Corporate ? custrules::CorporateApplyStatements(DbName, updateId, id)
                          : kind == RequestKind::Photo     ? custrules::PhotoApplyStatements(DbName, updateId, id)
                                                           : custrules::IndividualApplyStatements(DbName, updateId, id);
    for (const custrules::BoundStatement& s : statements)
        run(c, s);
    return {};
}

// Releases a request lock on every way out.
class HeldRequestLock {
public:
    // Create it only after takeLock has succeeded, because the destructor unlocks without asking
    // who holds the key. In the handlers it is declared before the dialog, so it is destroyed
    // after it and the lock covers the whole time the dialog is open.
    explicit HeldRequestLock(QString key) : key_(std::move(key)) {}
    ~HeldRequestLock() { UnlockRecord(key_); }
    // Copying is forbidden because two objects with the same key would unlock twice, the first
    // time while the work is still going on.
    HeldRequestLock(const HeldRequestLock&) = delete;
    HeldRequestLock& operator=(const HeldRequestLock&) = delete;

private:
    QString key_;
};

// The number of a new request for customer `id`, drawn unless another user
// holds the customer; 0 (the reason shown) when there is none.
qint64 newRequestNumber(const QString& id)
{
    try {
        // A false answer is the refusal here: the holder is shown and 0 goes back, which callers
        // test with `updateId <= 0`.
        if (!IsRecordLocked(QStringLiteral("NAS") + id)) {
            ShowLockHolderWarning(QStringLiteral("NAS") + id);
            return 0;
        }
        // The number is drawn outside the transaction that later makes the request, so a creation
        // refused afterwards leaves a gap in the numbers.
        return GetSQLValue(QStringLiteral("SELECT %1.get_auto_next_id(%2, 'nasabah_update')").arg(DbName, QuotedStr(DbName)))
            .toLongLong();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return 0;
    }
}

// On failure the user has already been told who holds the lock, so callers simply return.
bool takeLock(const QString& key)
{
    if (LockRecord(key, 3))
        return true;
    ShowLockHolderWarning(key);
    return false;
}

void viewOnly(Tfr_template& dialog)
{
    // The label is disabled just while FormActivate runs and enabled again afterwards, so the
    // three lines must keep this order. Callers set the save and cancel buttons and the
    // verification box after this call, so that their settings are the last ones.
    dialog.lbl_view_only->setEnabled(false);
    dialog.FormActivate();
    dialog.lbl_view_only->setEnabled(true);
}

}  // namespace changerequests

using namespace changerequests;

// Builds the screen in code: query, title, search row, grid, buttons, then the connections.
// FormCreate comes near the end because it needs the combo box, the grid and the pager. Corporate
// and Photo are set by the caller after construction, which is early enough because the first
// search waits for FormActivate.
Tfr_PerubahanDataNasabah::Tfr_PerubahanDataNasabah(QWidget* parent) : Tfr_template(parent), MyQNasabah(MainConnection())
{
    setObjectName(kChangeFormName);
    setWindowTitle(QStringLiteral("Perubahan Master Data Nasabah"));
    setSizeGripEnabled(true);
    MyQNasabah.setObjectName(QStringLiteral("MyQNasabah"));
    // The & words are macros filled in later: WHERE by a search, HAVING by Refresh or the photo
    // list, ORDER by the sort, LIMIT by the paging. update_id is selected although no column shows
    // it, because each action finds its request by it.
    MyQNasabah.setSql(StatementPrefix()
                      + QStringLiteral("SELECT update_id, nasabah_id, nama_nasabah, alamat, verifikasi, kode_kantor, tgl_update, "
                                       "telpon, hp FROM %1.nasabah_update &WHERE &HAVING &ORDER &LIMIT")
                            .arg(DbName));
    const TitleBanner banner = MakeTitleBanner(
        this, QStringLiteral("lbl_judul"), QStringLiteral("Perubahan Master Data Nasabah"), QStringLiteral("lbl_keterangan"),
        QStringLiteral("Form Aplikasi ini digunakan untuk Permohonan Perubahan Data Nasabah dan harus melalui Verifikasi Data "
                       "Oleh Head/Spv Operasional agar terjadi Perubahan Pada Master Data Nasabah"));
    lbl_judul = banner.caption;
    lbl_keterangan = banner.note;
    sb_logo = banner.logo;

    sPanelSearch = new QWidget(this);
    sPanelSearch->setObjectName(QStringLiteral("sPanelSearch"));
    cb_kantor = new QComboBox(sPanelSearch);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    Edit1 = new QLineEdit(sPanelSearch);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = new QPushButton(QStringLiteral("Search"), sPanelSearch);
    bt_search->setObjectName(QStringLiteral("bt_search"));
    bt_search->setAutoDefault(false);
    auto* searchRow = new QHBoxLayout(sPanelSearch);
    searchRow->setContentsMargins(0, 0, 0, 0);
    searchRow->addWidget(new QLabel(QStringLiteral("Kantor"), sPanelSearch));
    searchRow->addWidget(cb_kantor);
    searchRow->addWidget(new QLabel(QStringLiteral("Search"), sPanelSearch));
    searchRow->addWidget(Edit1, 1);
    searchRow->addWidget(bt_search);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQNasabah);
    DBGrid1->setColumns({{QStringLiteral("nasabah_id"), QStringLiteral("Nasabah ID")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")},
                         {QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")},
                         {QStringLiteral("tgl_update"), QStringLiteral("Tgl Update")}});
    DBGrid1->setMultiSelect(true);
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append, QStringLiteral(" -."));
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::Manual);
    ApplySessionLook(DBGrid1);
    DBGrid1->setColumnWidth(1, 260);
    DBGrid1->setColumnWidth(2, 300);
    // The pager opens the query through this function. A false return tells it that no page was
    // read; the reason has been shown by then.
    pager_ = new GridPager(DBGrid1, MyQNasabah, offset_, [this] {
        if (MyQNasabah.open())
            return true;
        ShowMsg(2, MyQNasabah.errorText());
        return false;
    });

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("PanelBottom"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(0, 0, 0, 0);
    // The buttons stand in the row in the order of these calls, with the stretch after Refresh
    // pushing the others to the right.
    auto button = [&](const char* name, const QString& caption) {
        QPushButton* b = ScreenButton(bottom, name, caption);
        buttons->addWidget(b);
        return b;
    };
    bt_refresh = button("bt_refresh", QStringLiteral("Refresh"));
    buttons->addStretch(1);
    bt_verifikasi = button("bt_verifikasi", QStringLiteral("Verifikasi"));
    bt_insert = button("bt_insert", QStringLiteral("Insert"));
    bt_edit = button("bt_edit", QStringLiteral("Edit"));
    bt_delete = button("bt_delete", QStringLiteral("Delete"));
    bt_close = button("bt_close", QStringLiteral("Close"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(banner.panel);
    layout->addWidget(sPanelSearch);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(bottom);
    resize(1000, 560);

    connect(bt_search, &QPushButton::clicked, this, &Tfr_PerubahanDataNasabah::bt_searchClick);
    // Each keystroke gets here, but Edit1Change decides whether it searches; Enter and the button
    // search at once, whatever the length.
    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_PerubahanDataNasabah::Edit1Change);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_PerubahanDataNasabah::bt_searchClick);
    // activated fires for a choice by the user, so filling the box and selecting the login office
    // in FormCreate starts no search.
    connect(cb_kantor, &QComboBox::activated, this, &Tfr_PerubahanDataNasabah::bt_searchClick);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_PerubahanDataNasabah::DBGrid1DblClick);
    connect(DBGrid1, &zgrid::DataGrid::titleClicked, this, &Tfr_PerubahanDataNasabah::DBGrid1TitleClick);
    connect(sb_logo, &QToolButton::clicked, this, &Tfr_PerubahanDataNasabah::sb_logoClick);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_PerubahanDataNasabah::bt_refreshClick);
    connect(bt_verifikasi, &QPushButton::clicked, this, &Tfr_PerubahanDataNasabah::bt_verifikasiClick);
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_PerubahanDataNasabah::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_PerubahanDataNasabah::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_PerubahanDataNasabah::bt_deleteClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
    // The global points to the screen created last.
    fr_PerubahanDataNasabah = this;
}

Tfr_PerubahanDataNasabah::~Tfr_PerubahanDataNasabah()
{
    // Cleared only when it still points to this object; a screen created later may have put itself
    // there, and its pointer must survive.
    if (fr_PerubahanDataNasabah == this)
        fr_PerubahanDataNasabah = nullptr;
}

void Tfr_PerubahanDataNasabah::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_close)
        return;  // the base constructor's run, before the controls exist
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    // The data module has to exist before its office query is used below.
    CreateDataModule();
    // Closed first so that the office list is read again and not taken from an earlier use.
    dm_qln1->MyQCabang.close();
    entryui::FillLookup(cb_kantor, dm_qln1->MyQCabang);
    entryui::SelectKey(cb_kantor, LoginKodeKantor);
    // Newest first.
    sort_ = QStringLiteral("tgl_update DESC");
    DBGrid1->setOrderText(sort_);
    // Column 5, counted from 0, is tgl_update, which matches the order text above; the two should
    // be changed together.
    DBGrid1->setSortColumn(5);
    MyQNasabah.setMacro(QStringLiteral("ORDER"), zgrid::orderByClause(sort_));
    // The page size and the LIMIT clause both come from the session's row limit, so the first page
    // has the size the pager expects.
    pager_->pageSize = MaxLimitRows();
    offset_ = 0;
    MyQNasabah.setMacro(QStringLiteral("LIMIT"), MaxLimitClause(0));
}

// The list is filled here and not in FormCreate, so it is read again each time the screen is
// activated.
void Tfr_PerubahanDataNasabah::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

// ---------------------------------------------------------------- list

bool Tfr_PerubahanDataNasabah::listEmpty() const { return !MyQNasabah.isActive() || MyQNasabah.isEmpty(); }

qint64 Tfr_PerubahanDataNasabah::currentUpdateId() const
{
    // 0 stands for "no request". The handlers test listEmpty first so that they can tell the user
    // why nothing happens.
    return listEmpty() ? 0 : MyQNasabah.int64(QStringLiteral("update_id"));
}

QString Tfr_PerubahanDataNasabah::currentId() const
{
    return listEmpty() ? QString() : MyQNasabah.text(QStringLiteral("nasabah_id"));
}

// Builds the WHERE clause from the list's kind, the office and the text. All four values go in
// with one arg() call, so a percent sign inside a value is not taken for a placeholder. The
// company list, for example, gets IFNULL(jenis_debitur,0)=1 and a note that differs from the photo
// note. Without IFNULL a request with no note would drop out, because comparing NULL with <> is
// not true in SQL.
void Tfr_PerubahanDataNasabah::bt_searchClick()
{
    // Change requests of the chosen office; photo requests are verified in
    // their own list.
    QString where = QStringLiteral("WHERE IFNULL(jenis_debitur,0)=%3 AND IFNULL(keterangan,'')%4%1 AND kode_kantor=%2")
                        .arg(QuotedStr(custrules::kPhotoRequestNote), QuotedStr(entryui::KeyOf(cb_kantor)),
                             Corporate ? QStringLiteral("1") : QStringLiteral("0"), Photo ? QStringLiteral("=") : QStringLiteral("<>"));
    const QString text = Edit1->text().trimmed();
    // With Tag 0 the text filters the list. With Tag 1 the list stays whole and the text is used
    // further down to move to the first matching customer.
    if (!text.isEmpty() && Tag() == 0) {
        // The typed text is searched for as written: "%" and "_" in it are
        // no wildcards.
        const QString pattern = QuotedStr(u'%' + zgrid::likeLiteral(text) + u'%');
        where += QStringLiteral(" AND (nasabah_id LIKE %1 or nama_nasabah LIKE %1)").arg(pattern);
    }
    // WHERE and ORDER must be set before the page is loaded, since the pager opens the query with
    // the macros as they stand.
    MyQNasabah.setMacro(QStringLiteral("WHERE"), where);
    MyQNasabah.setMacro(QStringLiteral("ORDER"), zgrid::orderByClause(sort_));
    // The list is read a page at a time (Down on a full page's last row
    // reads the next one); a search starts on the first page.
    pager_->load(0);
    if (Tag() == 1 && !text.isEmpty())
        locate(text);
}

// Only HAVING changes here. The WHERE clause of the last search stays, so the list is still
// limited to that office and text.
void Tfr_PerubahanDataNasabah::bt_refreshClick()
{
    // Verified requests too, except in the photo list, which shows the open
    // ones only.
    MyQNasabah.setMacro(QStringLiteral("HAVING"), Photo ? QStringLiteral("HAVING verifikasi=0") : QString());
    pager_->load(0);
}

// Typing searches from the sixth character on: "12345" waits, "123456" searches. An emptied box
// searches as well and brings back the full list; shorter texts need Enter or the button.
void Tfr_PerubahanDataNasabah::Edit1Change()
{
    const QString text = Edit1->text().trimmed();
    if (text.isEmpty() || text.size() > 5)
        bt_searchClick();
}

// Follows the buttons on display: a list with Edit opens the request for editing, while the photo
// list, where Edit is hidden, goes to the verification.
void Tfr_PerubahanDataNasabah::DBGrid1DblClick()
{
    if (bt_edit->isVisible())
        bt_editClick();
    else if (bt_verifikasi->isVisible())
        bt_verifikasiClick();
}

void Tfr_PerubahanDataNasabah::DBGrid1TitleClick(int, const QString& order)
{
    // The order is kept in the member so that later searches use it too. A click before the first
    // search only stores it, as there is no open result to reload.
    sort_ = order;
    MyQNasabah.setMacro(QStringLiteral("ORDER"), zgrid::orderByClause(sort_));
    if (MyQNasabah.isActive())
        pager_->load(0);
}

void Tfr_PerubahanDataNasabah::sb_logoClick() { sPanelSearch->setVisible(!sPanelSearch->isVisible()); }

// Looks through the rows loaded so far, which after a reload means the first page. The start of
// the number is enough and case does not matter; the first hit in the current order becomes the
// current row. Without a hit the selection is left alone, and a result without the field ends the
// loop at once.
void Tfr_PerubahanDataNasabah::locate(const QString& nasabahId)
{
    const int col = MyQNasabah.fieldIndex(QStringLiteral("nasabah_id"));
    for (int r = 0; col >= 0 && r < MyQNasabah.rowCount(); ++r)
        if (MyQNasabah.value(r, col).toString().startsWith(nasabahId, Qt::CaseInsensitive)) {
            DBGrid1->setCurrentRow(r);
            return;
        }
}

// ---------------------------------------------------------------- saves

SaveOutcome Tfr_PerubahanDataNasabah::commitOnce(const std::function<QString(zdb::SqlConnection&)>& body)
{
    // The one way this screen stores anything. `body` runs inside a new transaction and answers
    // with a refusal or an empty string; an exception counts as a refusal. Saved means the commit
    // is known to have worked, NotSaved that it did not, Unknown that the reply was lost.
    zdb::SqlConnection& c = *MainConnection();
    // A transaction left open on the shared connection is given up first, so that its work cannot
    // be committed together with this one.
    if (c.inTransaction())
        c.rollback();
    if (!c.startTransaction()) {
        ShowMsg(2, zdb::errorMessage(c.lastError()));
        return SaveOutcome::NotSaved;
    }
    QString refusal;
    try {
        refusal = body(c);
    } catch (const zdb::DbError& e) {
        // An empty text would read as "no refusal" below and lead to a commit, so an error without
        // a message gets a general one.
        refusal = e.message().isEmpty() ? QStringLiteral("Proses Simpan Gagal...!") : e.message();
    }
    if (!refusal.isEmpty()) {
        // The rollback comes before the message, so the row locks are not held while the message
        // waits for the user.
        if (c.inTransaction())
            c.rollback();
        ShowMsg(2, refusal);
        return SaveOutcome::NotSaved;
    }
    // The work is done under the locks it took; the save token goes in with
    // the COMMIT, so that a lost reply can be asked about instead of being
    // taken for a failure (a verification shown as failed that was applied,
    // or a creation abandoned that was stored).
    auto action = std::make_unique<SaveAction>(kChangeFormName, &c);
    SaveOptions options;
    options.errorFirst = true;
    QString failure;
    // The reason is only kept here and shown further down, once the rollback has released the
    // locks. `failure` is captured by reference, which works because run() ends within this
    // function.
    options.onFailure = [&failure](const QString& error) { failure = error; };
    const SaveOutcome outcome = action->run(NewScript(), options);
    // Whatever the outcome, no open transaction is left on the connection.
    if (c.inTransaction())
        c.rollback();
    // The action is kept because it alone can ask again whether the commit arrived; settlePending
    // does so at the start of the next operation.
    if (outcome == SaveOutcome::Unknown)
        pending_ = std::move(action);
    else if (outcome == SaveOutcome::NotSaved && RetryCount == 0)
        // A failure that ended the transaction is final: no question was
        // asked, so the reason is shown here.
        ShowMsg(2, failure.isEmpty() ? QStringLiteral("Proses Simpan Gagal...!") : failure);
    return outcome;
}

// True only when nothing was pending. After settling it still returns false, even when the save
// turns out well: the list has been read again, and the row the user had in mind may have changed
// or moved, so the action must be chosen afresh.
bool Tfr_PerubahanDataNasabah::settlePending()
{
    if (!pending_)
        return true;
    const SaveOutcome outcome = pending_->resume();
    // Still unknown: the action stays in pending_, and the next click asks again.
    if (outcome == SaveOutcome::Unknown)
        return false;
    pending_.reset();
    // The transaction the lost reply belonged to went with its session: it
    // is not sent again; the list shows what the server holds.
    if (outcome == SaveOutcome::NotSaved)
        ShowMsg(2, QStringLiteral("Proses Simpan Gagal...!"));
    bt_searchClick();
    return false;
}

// ---------------------------------------------------------------- create, edit, save

void Tfr_PerubahanDataNasabah::abandonRequest(qint64 updateId, const QString& id)
{
    // Takes back a creation that was committed but not completed. The last argument, true, has the
    // staged pictures deleted too, unlike the Delete button, which passes false.
    commitOnce([&](zdb::SqlConnection& c) -> QString {
        for (const custrules::BoundStatement& s : custrules::RequestDeleteStatements(DbName, updateId, id, true))
            run(c, s);
        return {};
    });
}

// Creation takes two steps. The customer's data is first copied into a request and committed, then
// the dialog edits that copy and a second transaction saves it. If the dialog is cancelled or the
// second step fails, the copy from the first is removed again.
void Tfr_PerubahanDataNasabah::bt_insertClick()
{
    if (!settlePending())
        return;
    QString id;
    {
        auto picker = std::make_unique<Tfr_DaftarNasabah>(this);
        picker->setTag(0);
        picker->CorporateOnly = Corporate;
        if (Corporate) {
            picker->setWindowTitle(QStringLiteral("Daftar Data Master Nasabah Badan Usaha"));
            picker->lbl_judul->setText(picker->windowTitle());
        }
        ExecModal(*picker);
        // Tag 2 is the picker's sign that a customer was chosen; closing it any other way ends
        // here with nothing stored.
        if (picker->Tag() != 2)
            return;
        // Read inside the block, because the picker and its query are gone once the block ends.
        id = picker->MyQNasabah.text(QStringLiteral("nasabah_id"));
    }
    if (id.isEmpty())
        return;
    // 0 means the reason has been shown already.
    const qint64 updateId = newRequestNumber(id);
    if (updateId <= 0)
        return;
    // The request's lock first: nobody else can open the request while it
    // is being copied and edited.
    const QString key = custrules::RequestLockKey(updateId, id);
    if (!takeLock(key))
        return;
    HeldRequestLock held(key);
    // Count and copy in one transaction, the customer's row locked: two
    // makers of the same customer are served one after the other, and the
    // second finds the first one's open request.
    const SaveOutcome created = commitOnce([&](zdb::SqlConnection& c) -> QString {
        // The customer is read first, and with its row lock, so the count of open requests below
        // cannot be overtaken by another creation for the same customer.
        const auto customer = run(c, custrules::CustomerStateStatement(DbName, id), true);
        if (customer->isEmpty() || customer->text(QStringLiteral("verifikasi")) != QStringLiteral("1"))
            return kNotVerified;
        if (customer->integer(QStringLiteral("flag_backlist")) == 1)
            return kBlacklisted;
        // A company's request is made in the companies' list, a person's here.
        if ((customer->text(QStringLiteral("jenis_debitur")) == QStringLiteral("1")) != Corporate)
            return kNotVerified;
        // Any open request blocks a new one, so a customer has one pending set of changes at a
        // time; the message sends the user to Edit.
        const auto open = run(c, custrules::OpenRequestCountStatement(DbName, id), true);
        if (open->value(0, 0).toLongLong() != 0)
            return openRequestExists(id);
        for (const custrules::BoundStatement& s :
             custrules::RequestCopyStatements(DbName, updateId, id, SystemDate, LoginUserId, Corporate))
            run(c, s);
        return {};
    });
    // Unknown ends here too: the commit may have worked, so nothing is removed, and the next
    // action settles it.
    if (created != SaveOutcome::Saved)
        return;
    if (Corporate) {
        // A creation not saved leaves nothing behind, as below.
        if (corporateDialog(updateId, id, RequestStep::Create) == SaveOutcome::NotSaved)
            abandonRequest(updateId, id);
        bt_searchClick();
        locate(id);
        return;
    }
    auto dialog = std::make_unique<Tfr_UpdateMasterDataNasabah>(this);
    Tfr_UpdateMasterDataNasabah& d = *dialog;
    d.sLabelCaption->setText(QStringLiteral("Koreksi Perubahan Data Nasabah"));
    d.setWindowTitle(QString());
    d.cb_verifikasi->setCurrentIndex(0);
    d.cb_verifikasi->setEnabled(false);
    d.nasabah_id->setEnabled(false);
    // NotSaved from the start, so that a cancelled dialog and an exception while loading both lead
    // to the removal below.
    SaveOutcome saved = SaveOutcome::NotSaved;
    try {
        ApplyEntryFieldWidths(d);
        LoadChangeRequestIntoDialog(d, updateId, id, true);
        d.cb_kantor->setEnabled(false);
        // Reset before showing, because Tag 2 afterwards is what tells a confirmed dialog from one
        // that was closed.
        d.setTag(0);
        ExecModal(d);
        if (d.Tag() == 2) {
            logRequest("Entry", updateId, d.cb_verifikasi->currentText(), id, d.nm_nasabah->text());
            saved = saveRequest(d, updateId, true);
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // A creation not saved leaves nothing behind; its number is not reused.
    // One whose save's outcome is not known stays: it may have been stored.
    if (saved == SaveOutcome::NotSaved)
        abandonRequest(updateId, id);
    // The scratch tables are dropped while the dialog still exists. `d` refers to the object owned
    // by `dialog`, so it must not be used after the reset.
    d.dropScratchTables();
    dialog.reset();
    bt_searchClick();
    locate(id);
}

// Edits the staged copy, not the customer. The lock is taken before the data is loaded, so what
// the dialog shows cannot be changed from another workstation that uses the same lock.
void Tfr_PerubahanDataNasabah::bt_editClick()
{
    if (!settlePending())
        return;
    if (listEmpty()) {
        ShowMsg(2, kEmptyList);
        return;
    }
    const qint64 updateId = currentUpdateId();
    const QString id = currentId();
    const QString key = custrules::RequestLockKey(updateId, id);
    if (!takeLock(key))
        return;
    HeldRequestLock held(key);
    if (Corporate) {
        corporateDialog(updateId, id, RequestStep::Edit);
        bt_searchClick();
        locate(id);
        return;
    }
    auto dialog = std::make_unique<Tfr_UpdateMasterDataNasabah>(this);
    Tfr_UpdateMasterDataNasabah& d = *dialog;
    d.sLabelCaption->setText(QStringLiteral("Koreksi Perubahan Data Master Nasabah"));
    d.setWindowTitle(QString());
    d.cb_verifikasi->setEnabled(false);
    d.nasabah_id->setEnabled(false);
    try {
        // Read from the server and not from the list, whose row may be older than a verification
        // made elsewhere.
        const QString stored = GetSQLValue(QStringLiteral("SELECT verifikasi FROM %1.nasabah_update WHERE update_id=%2 AND nasabah_id=%3")
                                               .arg(DbName, QString::number(updateId), QuotedStr(id)));
        const bool automatic = automaticVerification();
        ApplyEntryFieldWidths(d);
        LoadChangeRequestIntoDialog(d, updateId, id, false);
        d.cb_kantor->setEnabled(false);
        // A verified request has been applied to the customer: a further
        // change is a new request, also under automatic verification.
        if (stored == QStringLiteral("1")) {
            d.ChangeViewOnly = true;
            ShowMsg(2, kVerifiedNoEdit);
            viewOnly(d);
            // Set after viewOnly, so that saving stays off and the dialog can only be closed.
            d.bt_save->setEnabled(false);
            d.bt_cancel->setEnabled(true);
        }
        // Under automatic verification the box shows "1" even though "0" is stored, and
        // saveRequest takes that as the sign to apply at once. Otherwise it shows the stored
        // state; the user cannot change it here.
        d.cb_verifikasi->setCurrentIndex(d.cb_verifikasi->findText(automatic ? QStringLiteral("1") : stored));
        d.setTag(0);
        ExecModal(d);
        if (d.Tag() == 2) {
            logRequest("Edit", updateId, d.cb_verifikasi->currentText(), id, d.nm_nasabah->text());
            saveRequest(d, updateId, false);
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    d.dropScratchTables();
    dialog.reset();
    bt_searchClick();
    locate(id);
}

// Turns the dialog's content into statements first and opens the transaction only afterwards, so
// the locks are held for the writing alone. `created` tells the first save of a new request from a
// later edit.
SaveOutcome Tfr_PerubahanDataNasabah::saveRequest(Tfr_UpdateMasterDataNasabah& d, qint64 updateId, bool created)
{
    customer::IndividualCustomer c = d.readCustomer();
    // The three addresses share one structure; each gets its regency and province codes derived
    // from the keys chosen in the dialog.
    for (customer::AddressBlock* b : {&c.ktp, &c.surat, &c.kantor}) {
        b->kota_kab_code = entryui::RegencyCode(b->kode_kotakab);
        b->propinsi_code = entryui::ProvinceCode(b->kode_provinsi);
    }
    // Only a checker's mark or automatic verification makes a request
    // verified, and then it is applied at once.
    const bool applyNow = c.verified && automaticVerification();
    // The request is staged as open even when it is to be applied at once. The mark is left to
    // markAndApply, which expects to change exactly one row. The wish to apply has been kept in
    // applyNow, so this line must stay below it.
    c.verified = false;
    const auto quote = [](const QString& v) { return QuotedStr(v); };
    QStringList statements{customer::StagedRowStatement(c, updateId, DbName, SystemDate, LoginUserId, quote),
                           customer::StagedAddressStatement(c, updateId, DbName, SystemDate, LoginUserId, quote)};
    // A new request gets its detail rows in any case; an edit writes them only when the shared
    // flag says that they were touched. The same goes for the heirs below.
    if (created || NasAnakChanged)
        statements << StagedDetailStatements(CustomerDetail::Children, updateId, c.nasabah_id, NasTempAnakTable, SystemDate,
                                             LoginUserId);
    if (created || NasWarisChanged)
        statements << StagedDetailStatements(CustomerDetail::Heirs, updateId, c.nasabah_id, NasTempWarisTable, SystemDate,
                                             LoginUserId);
    for (const auto& [column, scan] : {std::pair{QStringLiteral("scan_ktp"), c.ktpScan},
                                       std::pair{QStringLiteral("scan_tanda_tangan"), c.ttdScan}}) {
        // A picture removed at creation keeps the customer's: it is the
        // edit that can clear a staged picture.
        const QString s = customer::StagedScanStatement(updateId, c.nasabah_id, column, scan, !created, DbName, quote);
        // An empty statement means there is nothing to store for this picture, so the staged one
        // stays.
        if (!s.isEmpty())
            statements << s;
    }
    return commitOnce([&](zdb::SqlConnection& conn) -> QString {
        // Checked under the row lock before the first write, because the request may have been
        // verified or deleted while the dialog was open.
        if (const QString refusal = openOrRefusal(conn, updateId, c.nasabah_id, kVerifiedNoEdit); !refusal.isEmpty())
            return refusal;
        for (const QString& s : statements)
            runText(conn, s);
        // Staging and applying share the transaction: if applying fails, the edit is undone with
        // it.
        if (applyNow)
            return markAndApply(conn, updateId, c.nasabah_id, RequestKind::Individual);
        return {};
    });
}

// ---------------------------------------------------------------- delete

void Tfr_PerubahanDataNasabah::bt_deleteClick()
{
    if (!settlePending())
        return;
    if (listEmpty()) {
        ShowMsg(2, kEmptyList);
        return;
    }
    // An early answer from the row on display that spares the user the question. It may be out of
    // date, so the check that counts is the one inside the transaction.
    if (MyQNasabah.text(QStringLiteral("verifikasi")) == QStringLiteral("1")) {
        ShowMsg(2, kVerifiedNoDelete);
        return;
    }
    const qint64 updateId = currentUpdateId();
    const QString id = currentId();
    const QString name = MyQNasabah.text(QStringLiteral("nama_nasabah"));
    const QString key = custrules::RequestLockKey(updateId, id);
    if (!takeLock(key))
        return;
    HeldRequestLock held(key);
    // The lock is already held while the question is open; answering no releases it through
    // `held`.
    if (!ShowMsg(3, QStringLiteral("Anda sudah yakin menghapus data ini ?")))
        return;
    logRequest("Delete", updateId, QStringLiteral("0"), id, name);
    // The pictures stay: only an abandoned creation removes them.
    commitOnce([&](zdb::SqlConnection& c) -> QString {
        // A request verified after the list was read is refused here, before any of its rows are
        // deleted.
        if (const QString refusal = openOrRefusal(c, updateId, id, kVerifiedNoDelete); !refusal.isEmpty())
            return refusal;
        for (const custrules::BoundStatement& s : custrules::RequestDeleteStatements(DbName, updateId, id, false))
            run(c, s);
        return {};
    });
    bt_searchClick();
}

// ---------------------------------------------------------------- verification

void Tfr_PerubahanDataNasabah::bt_verifikasiClick()
{
    if (!settlePending())
        return;
    if (listEmpty()) {
        ShowMsg(2, kEmptyList);
        return;
    }
    // Number, customer, name and state are copied now, because the list is read again later and
    // its current row may then be another one.
    const qint64 updateId = currentUpdateId();
    const QString id = currentId();
    const QString name = MyQNasabah.text(QStringLiteral("nama_nasabah"));
    const QString shown = MyQNasabah.text(QStringLiteral("verifikasi"));
    try {
        // The maker and the date are read fresh. This first round of checks spares the user a
        // dialog that could not be confirmed; the binding round follows inside the transaction.
        zdb::SqlQuery row(MainConnection(), StatementPrefix()
                                                + QStringLiteral("SELECT user_id, tgl_update FROM %1.nasabah_update "
                                                                 "WHERE update_id=:update_id AND nasabah_id=:nasabah_id")
                                                      .arg(DbName));
        row.bindValue(QStringLiteral("update_id"), updateId);
        row.bindValue(QStringLiteral("nasabah_id"), id);
        row.openOrThrow();
        if (row.isEmpty()) {
            ShowMsg(2, kNotFound);
            return;
        }
        // The maker of a request never verifies it.
        if (row.text(QStringLiteral("user_id")) == LoginUserId) {
            ShowMsg(2, kRequestMakerIsChecker);
            return;
        }
        // Only an open request can be out of date. One already verified skips this check so that
        // it can still be opened for viewing.
        if (shown == QStringLiteral("0") && laterVerified(*MainConnection(), id, row.date(QStringLiteral("tgl_update")))) {
            ShowMsg(2, kExpired);
            return;
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    const QString key = custrules::RequestLockKey(updateId, id);
    if (!takeLock(key))
        return;
    HeldRequestLock held(key);
    // Photo requests have their own dialog, and lock, reload and locate are the same for all three
    // kinds.
    if (Photo) {
        verifyPhoto(updateId, id, shown == QStringLiteral("1"), name);
        bt_searchClick();
        locate(id);
        return;
    }
    if (Corporate) {
        corporateDialog(updateId, id, shown == QStringLiteral("1") ? RequestStep::View : RequestStep::Verify);
        bt_searchClick();
        locate(id);
        return;
    }
    auto dialog = std::make_unique<Tfr_UpdateMasterDataNasabah>(this);
    Tfr_UpdateMasterDataNasabah& d = *dialog;
    d.sLabelCaption->setText(QStringLiteral("Verifikasi Perubahan Data Master Nasabah"));
    d.setWindowTitle(QString());
    d.nasabah_id->setEnabled(false);
    try {
        ApplyEntryFieldWidths(d);
        LoadChangeRequestIntoDialog(d, updateId, id, false);
        const bool verified = shown == QStringLiteral("1");
        if (verified) {
            ShowMsg(2, kVerifiedNoEdit);
            d.ChangeViewOnly = true;
        }
        // The checker may look but not change the data. The save button and the verification box
        // are opened again after it, since the decision is the one thing to enter.
        viewOnly(d);
        d.bt_save->setEnabled(!verified);
        d.bt_cancel->setEnabled(true);
        d.cb_verifikasi->setCurrentIndex(d.cb_verifikasi->findText(shown));
        d.cb_verifikasi->setEnabled(true);
        d.setTag(0);
        ExecModal(d);
        // Both are needed: a confirmed dialog and the box on "1". Confirming with "0" leaves the
        // request open and writes neither log nor data.
        if (d.Tag() == 2 && d.cb_verifikasi->currentText() == QStringLiteral("1")) {
            logRequest("Verifikasi", updateId, QStringLiteral("1"), id, name);
            // State, maker and expiry read again under the request's row
            // lock: a request verified, deleted or overtaken meanwhile at
            // another workstation is refused, and nothing is applied.
            commitOnce([&](zdb::SqlConnection& c) -> QString {
                RequestState state;
                if (const QString refusal = openOrRefusal(c, updateId, id, kVerifiedNoEdit, &state); !refusal.isEmpty())
                    return refusal;
                if (state.user_id == LoginUserId)
                    return kRequestMakerIsChecker;
                // A person's statements fit neither a photo request nor a company's, so both are
                // refused before the mark is set.
                if (state.keterangan == custrules::kPhotoRequestNote || state.corporate)
                    return kNotApplied;
                if (laterVerified(c, id, state.tgl_update))
                    return kExpired;
                return markAndApply(c, updateId, id, RequestKind::Individual);
            });
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    d.dropScratchTables();
    dialog.reset();
    bt_searchClick();
    locate(id);
}

// ---------------------------------------------------------------- companies

SaveOutcome Tfr_PerubahanDataNasabah::corporateDialog(qint64 updateId, const QString& id, RequestStep step)
{
    // Serves all four steps for companies with one dialog. The return value matters to
    // bt_insertClick, which removes the new request on NotSaved; Unknown must pass through
    // unchanged, or a request that was perhaps stored would be deleted.
    auto dialog = std::make_unique<Tfr_UpdateMasterDataNasabahBadanUsaha>(this);
    Tfr_UpdateMasterDataNasabahBadanUsaha& d = *dialog;
    // Verify and View share the read-only form; whether it can be saved depends on the stored
    // state and not on the step.
    const bool checker = step == RequestStep::Verify || step == RequestStep::View;
    d.setWindowTitle(step == RequestStep::Create ? QStringLiteral("Koreksi Perubahan Data Nasabah Badan Usaha") : QString());
    d.sLabelCaption->setText(step == RequestStep::Create ? QStringLiteral("Entry Perubahan Data Nasabah Badan Usaha")
                             : checker                   ? QStringLiteral("Verifikasi Perubahan Data Master Nasabah Badan Usaha")
                                                         : QStringLiteral("Koreksi Perubahan Data Master Nasabah Badan Usaha"));
    d.nasabah_id->setEnabled(false);
    SaveOutcome outcome = SaveOutcome::NotSaved;
    try {
        // Decides over the list's state: an edit of a request verified meanwhile opens read-only,
        // just like a view.
        const QString stored = GetSQLValue(QStringLiteral("SELECT verifikasi FROM %1.nasabah_update WHERE update_id=%2 AND nasabah_id=%3")
                                               .arg(DbName, QString::number(updateId), QuotedStr(id)));
        LoadCorporateRequestIntoDialog(d, updateId, id);
        d.cb_kantor->setEnabled(false);
        const bool automatic = automaticVerification();
        if (checker || stored == QStringLiteral("1")) {
            // The checker judges what was staged; a verified request has
            // been applied already: a further change is a new request.
            if (stored == QStringLiteral("1"))
                ShowMsg(2, kVerifiedNoEdit);
            viewOnly(d);
            d.bt_save->setEnabled(stored != QStringLiteral("1"));
            d.bt_cancel->setEnabled(true);
        }
        // The box starts at "0" for a creation, at "1" for an edit under automatic verification,
        // and at the stored state otherwise. Stored "0" and OTOMATIS, for example, give "1" to an
        // edit but "0" to a checker.
        d.cb_verifikasi->setCurrentIndex(
            d.cb_verifikasi->findText(step == RequestStep::Create ? QStringLiteral("0")
                                      : !checker && automatic     ? QStringLiteral("1")
                                                                  : stored));
        // Enabled after viewOnly, and for a checker alone; a maker cannot set the mark by hand.
        d.cb_verifikasi->setEnabled(checker);
        d.setTag(0);
        ExecModal(d);
        // Still NotSaved at this point, so a cancelled creation is removed by the caller.
        if (d.Tag() != 2)
            return outcome;
        if (checker) {
            if (d.cb_verifikasi->currentText() != QStringLiteral("1"))
                return outcome;
            logRequest("Verifikasi", updateId, QStringLiteral("1"), id, d.nama_badan_usaha->text(), true);
            // As for a person's request: state, maker and expiry read again
            // under the request's row lock.
            return commitOnce([&](zdb::SqlConnection& c) -> QString {
                RequestState state;
                if (const QString refusal = openOrRefusal(c, updateId, id, kVerifiedNoEdit, &state); !refusal.isEmpty())
                    return refusal;
                if (state.user_id == LoginUserId)
                    return kRequestMakerIsChecker;
                // The counterpart of the check for persons: the statements for companies are
                // applied to a company's request only.
                if (!state.corporate)
                    return kNotApplied;
                if (laterVerified(c, id, state.tgl_update))
                    return kExpired;
                return markAndApply(c, updateId, id, RequestKind::Corporate);
            });
        }
        logRequest(step == RequestStep::Create ? "Entry" : "Edit", updateId, d.cb_verifikasi->currentText(), id,
                   d.nama_badan_usaha->text(), true);
        custrules::CorporateCustomer c = d.readCustomer();
        // The number the request was opened with is used, whatever the dialog's field holds.
        c.nasabah_id = id;
        c.address.kota_kab_code = entryui::RegencyCode(c.address.kode_kotakab);
        c.address.propinsi_code = entryui::ProvinceCode(c.address.kode_provinsi);
        const bool applyNow = c.verified && automatic;
        QStringList officers;
        // The owners' rows are written at creation, or when the shared flag reports a change;
        // otherwise the staged ones stay as they are.
        if (step == RequestStep::Create || NasOwnersChanged)
            officers = StagedDetailStatements(CustomerDetail::Owners, updateId, id, NasTempTable, SystemDate, LoginUserId);
        // Built before the transaction starts, from values already read out of the dialog.
        const auto staged = custrules::CorporateStagedStatements(c, updateId, DbName, SystemDate, LoginUserId);
        outcome = commitOnce([&](zdb::SqlConnection& conn) -> QString {
            // Comes before the staged writes: a request that is gone or no longer open gets none
            // of them.
            if (const QString refusal = openOrRefusal(conn, updateId, id, kVerifiedNoEdit); !refusal.isEmpty())
                return refusal;
            for (const custrules::BoundStatement& s : staged)
                run(conn, s);
            for (const QString& s : officers)
                runText(conn, s);
            if (applyNow)
                return markAndApply(conn, updateId, id, RequestKind::Corporate);
            return {};
        });
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    return outcome;
}

// ---------------------------------------------------------------- photo requests

void Tfr_PerubahanDataNasabah::createPhotoRequest(const QString& id)
{
    // Makes a request that carries new identity pictures, in the same two steps as bt_insertClick:
    // copy and commit, then dialog and second save. It is not applied here; the request waits as
    // open for verifyPhoto.
    if (!settlePending() || id.isEmpty())
        return;
    const qint64 updateId = newRequestNumber(id);
    if (updateId <= 0)
        return;
    const QString key = custrules::RequestLockKey(updateId, id);
    if (!takeLock(key))
        return;
    HeldRequestLock held(key);
    // As for a data change: count and copy in one transaction, the
    // customer's row locked. A customer with any open request gets none.
    const SaveOutcome created = commitOnce([&](zdb::SqlConnection& c) -> QString {
        const auto customer = run(c, custrules::CustomerStateStatement(DbName, id), true);
        if (customer->isEmpty() || customer->text(QStringLiteral("verifikasi")) != QStringLiteral("1"))
            return kNotVerified;
        // Companies are turned away before the count, so they get the message that explains why.
        if (customer->text(QStringLiteral("jenis_debitur")) == QStringLiteral("1"))
            return kIndividualOnly;
        const auto open = run(c, custrules::OpenRequestCountStatement(DbName, id), true);
        if (open->value(0, 0).toLongLong() != 0)
            return kNotVerified;
        for (const custrules::BoundStatement& s : custrules::PhotoRequestCopyStatements(DbName, updateId, id, SystemDate, LoginUserId))
            run(c, s);
        return {};
    });
    // Refused or unknown, the dialog is not opened; a refusal has been shown by commitOnce.
    if (created != SaveOutcome::Saved)
        return;
    auto dialog = std::make_unique<Tfr_UpdateKTPdanKCTTNasabah>(this);
    Tfr_UpdateKTPdanKCTTNasabah& d = *dialog;
    d.setWindowTitle(QStringLiteral("Upload Foto KTP dan KCTT Nasabah"));
    d.sLabelCaption->setText(d.windowTitle());
    SaveOutcome saved = SaveOutcome::NotSaved;
    try {
        LoadPhotoRequestIntoDialog(d, updateId, id);
        d.showPicturesOnly(false);
        d.setTag(0);
        ExecModal(d);
        if (d.Tag() == 2) {
            WriteUserLog(QStringLiteral("fr_MasterDataNasabahSLIK"), true,
                         QStringLiteral("Upload foto KTP dan KCTT Master Data Nasabah : Update id=") + QString::number(updateId)
                             + QStringLiteral(", Verifikasi=0, Nasabah id=") + id + QStringLiteral(", Nama Nasabah=")
                             + d.nm_nasabah->text());
            // Only the pictures chosen in the dialog replace the copies.
            QStringList statements;
            // Each picture column is paired with the image chosen for it. The false in ScanChange
            // says that the picture is not being removed, so this dialog can replace a picture but
            // not clear one.
            for (const auto& [column, jpeg] : {std::pair{QStringLiteral("scan_ktp"), d.NasKtpImage},
                                               std::pair{QStringLiteral("scan_tanda_tangan"), d.NasTtdImage}}) {
                const QString statement = customer::StagedScanStatement(updateId, id, column, customer::ScanChange{jpeg, false},
                                                                        false, DbName, [](const QString& v) { return QuotedStr(v); });
                // No statement for a picture that was not chosen, so the customer's own picture,
                // copied at creation, stays in the request.
                if (!statement.isEmpty())
                    statements << statement;
            }
            saved = commitOnce([&](zdb::SqlConnection& c) -> QString {
                // The request is locked and tested again because time has passed in the dialog
                // since the copy was committed.
                if (const QString refusal = openOrRefusal(c, updateId, id, kVerifiedNoEdit); !refusal.isEmpty())
                    return refusal;
                for (const QString& statement : statements)
                    runText(c, statement);
                return {};
            });
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // A request not confirmed leaves nothing behind; one whose save's
    // outcome is not known stays (it may have been stored).
    if (saved == SaveOutcome::NotSaved)
        abandonRequest(updateId, id);
    d.dropScratchTables();
}

// Expects the caller to hold the request's lock and to have made the first checks. `verified`
// comes from the list and only shapes the dialog; the state that decides is read in the
// transaction.
void Tfr_PerubahanDataNasabah::verifyPhoto(qint64 updateId, const QString& id, bool verified, const QString& name)
{
    auto dialog = std::make_unique<Tfr_UpdateKTPdanKCTTNasabah>(this);
    Tfr_UpdateKTPdanKCTTNasabah& d = *dialog;
    d.setWindowTitle(QStringLiteral("Verifikasi Perubahan Data Master Nasabah"));
    d.sLabelCaption->setText(d.windowTitle());
    try {
        LoadPhotoRequestIntoDialog(d, updateId, id);
        d.showPicturesOnly(true);
        if (verified) {
            ShowMsg(2, kVerifiedNoEdit);
            d.ChangeViewOnly = true;
            // A request already verified can be looked at but not confirmed again.
            d.bt_save->setEnabled(false);
        }
        d.setTag(0);
        ExecModal(d);
        // Confirming without the tick leaves the request open and writes nothing.
        if (d.Tag() == 2 && d.chek_verif->isChecked()) {
            WriteUserLog(kPhotoFormName, true,
                         QStringLiteral("Verifikasi Perubahan Foto KTP dan KCTT Nasabah : Update id=") + QString::number(updateId)
                             + QStringLiteral(", Verifikasi=1, Nasabah id=") + id + QStringLiteral(", Nama Nasabah=") + name);
            // State, maker and expiry again under the request's row lock; the
            // mark, the pictures' mark and the customer's new pictures go in
            // together or not at all.
            commitOnce([&](zdb::SqlConnection& c) -> QString {
                RequestState state;
                if (const QString refusal = openOrRefusal(c, updateId, id, kVerifiedNoEdit, &state); !refusal.isEmpty())
                    return refusal;
                if (state.user_id == LoginUserId)
                    return kRequestMakerIsChecker;
                // The mirror image of the check for persons: here the request must carry the photo
                // note and must not be a company's, as the photo statements handle nothing else.
                if (state.keterangan != custrules::kPhotoRequestNote || state.corporate)
                    return kNotApplied;
                if (laterVerified(c, id, state.tgl_update))
                    return kExpired;
                return markAndApply(c, updateId, id, RequestKind::Photo);
            });
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    d.dropScratchTables();
}

// The screen itself is not shown; it is created for its saving methods and as the parent of the
// upload dialog, and goes away when that is done.
void UploadKtpKctt(QWidget* parent, const QString& nasabahId)
{
    auto screen = std::make_unique<Tfr_PerubahanDataNasabah>(parent);
    screen->Photo = true;
    screen->createPhotoRequest(nasabahId);
}

void VerifyKtpKcttUploads(QWidget* parent)
{
    auto screen = std::make_unique<Tfr_PerubahanDataNasabah>(parent);
    Tfr_PerubahanDataNasabah& s = *screen;
    // Set before ExecModal, so that the first search already asks for photo requests.
    s.Photo = true;
    s.setObjectName(kPhotoFormName);
    s.setWindowTitle(QStringLiteral("Verifikasi Perubahan Data KTP dan KCTT"));
    s.lbl_judul->setText(QStringLiteral("Verifikasi Perubahan Data KTP dan KCTT Nasabah"));
    s.lbl_keterangan->setText(QStringLiteral("Form Aplikasi ini digunakan untuk  Upload Foto KTP dan KCTT  Nasabah yang hanya di "
                                             "Oleh Head/Spv Operasional"));
    // Set here because a search leaves HAVING alone; without it verified requests would be listed
    // until Refresh is pressed.
    s.MyQNasabah.setMacro(QStringLiteral("HAVING"), QStringLiteral("HAVING verifikasi=0"));
    // Leaves verification as the only action on a row. Hiding Edit is also what makes a double
    // click verify.
    for (QPushButton* b : {s.bt_insert, s.bt_edit, s.bt_delete})
        b->hide();
    s.bt_verifikasi->show();
    ExecModal(s);
}
