/*
 * Lists the delegations of one branch and lets the user add, change and delete them. FormCreate
 * loads the offices and sets the statement once; after that, searches, title clicks and writes go
 * through bt_searchClick, which fills the statement's macros and bindings and has the pager load
 * from the first row through reopen(). Insert and edit take their values from a
 * Tfr_SettingUserCadangan dialog and save through writeWithNotice, while delete saves its own
 * script with a log entry. The flag created_ holds searches back until the statement, the sort and
 * the page size are in place.
 */
#include "security/MasterDataUserCadangan.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridPager.h"
#include "core/pickers/GridSettings.h"
#include "security/SettingUserCadangan.h"
#include "security/rules/DelegationRules.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace security::rules;

namespace {

const QString kFormName = QStringLiteral("fr_MasterDataUserCadangan");

// The grid's sortable titles and the column each sorts by; the others
// re-apply the last sort.
QString sortColumnOf(const QString& field)
{
    static const QStringList sortable{QStringLiteral("nama"), QStringLiteral("tgl_mulai"), QStringLiteral("tgl_akhir"),
                                      QStringLiteral("from_user_id"), QStringLiteral("nama_from")};
    return sortable.contains(field) ? field : QString();
}

}  // namespace

Tfr_MasterDataUserCadangan::Tfr_MasterDataUserCadangan(QWidget* parent)
    : Tfr_template(parent), MyQUserCadangan(MainConnection())
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("Master Data User Cadangan"));
    MyQUserCadangan.setObjectName(QStringLiteral("MyQUserCadangan"));
    // The controls must exist before FormCreate, which fills the office box and runs the first
    // search.
    buildLayout();
    FormCreate();
    fr_MasterDataUserCadangan = this;
}

Tfr_MasterDataUserCadangan::~Tfr_MasterDataUserCadangan()
{
    // Clears the pointer only while it still names this screen, so that the closing of an older
    // screen does not cut off a newer one.
    if (fr_MasterDataUserCadangan == this)
        fr_MasterDataUserCadangan = nullptr;
}

void Tfr_MasterDataUserCadangan::buildLayout()
{
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = ScreenButton(this, "bt_search", QStringLiteral("Search"));
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Cari"), this));
    top->addWidget(Edit1, 1);
    top->addWidget(bt_search);
    top->addWidget(new QLabel(QStringLiteral("Kantor"), this));
    top->addWidget(cb_kantor, 1);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQUserCadangan);
    DBGrid1->setColumns({{QStringLiteral("user_id"), QStringLiteral("User ID")},
                         {QStringLiteral("nama"), QStringLiteral("Nama User Cadangan")},
                         {QStringLiteral("tgl_mulai"), QStringLiteral("Tgl Mulai")},
                         {QStringLiteral("tgl_akhir"), QStringLiteral("Tgl Akhir")},
                         {QStringLiteral("from_user_id"), QStringLiteral("User ID Off")},
                         {QStringLiteral("nama_from"), QStringLiteral("Nama User Off")},
                         {QStringLiteral("ket"), QStringLiteral("Keterangan")}});
    // The grid does not sort by itself: a title click arrives at the titleClicked handler below,
    // and the database does the sorting, since the grid holds only one page of the rows.
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::Manual);
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append);

    bt_insert = ScreenButton(this, "bt_insert", QStringLiteral("&Insert"));
    bt_edit = ScreenButton(this, "bt_edit", QStringLiteral("&Edit"));
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("&Delete"));
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_print = ScreenButton(this, "bt_print", QStringLiteral("&Print"));
    bt_print->hide();
    bt_print->setEnabled(false);
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(ButtonRow({bt_insert, bt_edit, bt_delete, bt_refresh, bt_print, bt_close}));
    resize(900, 520);

    // The pager calls reopen() whenever it needs rows, and reopen() builds the LIMIT from offset_.
    // A change to the paging must keep these two in step.
    pager_ = new GridPager(DBGrid1, MyQUserCadangan, offset_, [this] { return reopen(); });
    connect(bt_search, &QPushButton::clicked, this, &Tfr_MasterDataUserCadangan::bt_searchClick);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_MasterDataUserCadangan::bt_searchClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_MasterDataUserCadangan::bt_searchClick);
    // Typing searches by itself only from six characters on, or when the box is emptied, which
    // brings the whole list back. One to five characters wait for Enter or the button, which saves
    // a query for each key. The length is taken without outer blanks, so "abcde " still counts as
    // five.
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString& text) {
        const int n = text.trimmed().size();
        if (created_ && (n == 0 || n >= 6))
            bt_searchClick();
    });
    // The signal activated comes only from a choice by the user, so filling the box and setting
    // its index in FormCreate start no search.
    connect(cb_kantor, &QComboBox::activated, this, &Tfr_MasterDataUserCadangan::bt_searchClick);
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_MasterDataUserCadangan::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_MasterDataUserCadangan::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_MasterDataUserCadangan::bt_deleteClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_MasterDataUserCadangan::reject);
    // A double click is a second way to the Edit button and must not open the dialog where that
    // button is hidden.
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, [this] {
        if (bt_edit->isVisible())
            bt_editClick();
    });
    // The order text is a field name, with more after a blank when the sort is descending: "nama
    // DESC" gives the field "nama" and the sort "nama DESC", while "nama" alone sorts ascending.
    // For a title that cannot be sorted, sortText_ keeps its value and the list is only read
    // again.
    connect(DBGrid1, &zgrid::DataGrid::titleClicked, this, [this](int, const QString& order) {
        const QString field = sortColumnOf(order.section(u' ', 0, 0));
        if (!field.isEmpty())
            sortText_ = field + (order.section(u' ', 1).isEmpty() ? QString() : QStringLiteral(" DESC"));
        bt_searchClick();
    });
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
}

void Tfr_MasterDataUserCadangan::FormCreate()
{
    Tfr_template::FormCreate();
    if (!DBGrid1)
        return;  // the base constructor's run, before the controls exist
    ApplySessionLook(DBGrid1);
    // Leaving here keeps created_ false, so without a connection the search button, the typing and
    // the office box do nothing.
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    // Administrators and these groups may choose among the offices of every branch. Others get the
    // offices of their own branch, and the box is locked below.
    const bool everyOffice = IsAdminUser(LoginUser)
        || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM"));
    zdb::SqlQuery offices(MainConnection());
    offices.setSql(QStringLiteral("SELECT kode_kantor, nama_kantor FROM %1.app_kode_kantor %2 ORDER BY kode_kantor")
                       .arg(DbName, everyOffice ? QString() : QStringLiteral("WHERE kode_cabang=:cabang")));
    if (!everyOffice)
        offices.bindValue(QStringLiteral("cabang"), LoginKodeCabang);
    if (!offices.open())
        ShowMsg(2, offices.errorText());
    // The code is kept as the item's data beside the visible caption; findData and the search's
    // currentData work with that code and not with the caption.
    for (int r = 0; r < offices.rowCount(); ++r)
        cb_kantor->addItem(offices.value(r, 0).toString() + QStringLiteral(" - ") + offices.value(r, 1).toString(),
                           offices.value(r, 0));
    // findData gives -1 when the login branch code is not among the items; the first office is
    // then chosen instead of none.
    cb_kantor->setCurrentIndex(qMax(0, cb_kantor->findData(LoginKodeCabang)));
    cb_kantor->setEnabled(everyOffice);

    // The text search goes into the inner WHERE, where the aliases a, b and d are known, and the
    // office condition into the outer WHERE0, which sees the finished columns of x. A delegation
    // whose absent user has no row in `user` gets a null kd_cabang and drops out of the list; a
    // missing replacement only leaves nama empty. The remark is cut to 200 characters for the
    // grid, so bt_editClick must read it again in full.
    MyQUserCadangan.setSql(QStringLiteral(
        "SELECT * FROM (SELECT a.kd_cabang, d.user_id, b.nama, d.tgl_mulai, d.tgl_akhir, d.from_user_id, "
        "a.nama AS nama_from, LEFT(d.keterangan, 200) AS ket, d.user_id_level_up "
        "FROM %1.user_delegasi d LEFT JOIN %1.`user` b ON b.user_id = d.user_id "
        "LEFT JOIN %1.`user` a ON a.user_id = d.from_user_id &WHERE) x &WHERE0 &ORDER &LIMIT")
                               .arg(DbName));
    sortText_ = QStringLiteral("tgl_mulai DESC");
    pager_->pageSize = MaxLimitRows();
    // Must follow the statement, the sort and the page size, and come before the call below, which
    // would otherwise return at once.
    created_ = true;
    bt_searchClick();
}

// Rebuilds the whole condition from the controls on each call, so a caller need only change a
// control or sortText_ and call this. The list starts again at its first row, since an old offset
// means nothing under a new condition.
void Tfr_MasterDataUserCadangan::bt_searchClick()
{
    if (!created_)
        return;
    // The placeholder :cari is in the statement only when a text was typed; a binding left from
    // the search before would have no place to go.
    MyQUserCadangan.clearBindings();
    const QString text = Edit1->text().trimmed();
    if (text.isEmpty()) {
        MyQUserCadangan.setMacro(QStringLiteral("WHERE"), QString());
    } else {
        MyQUserCadangan.setMacro(QStringLiteral("WHERE"),
                                 QStringLiteral("WHERE d.user_id LIKE :cari OR b.nama LIKE :cari OR d.from_user_id LIKE :cari "
                                                "OR a.nama LIKE :cari"));
        // The typed text is matched anywhere in the two ids and the two names, and as it stands: a
        // percent sign or underscore in it is no wildcard.
        MyQUserCadangan.bindValue(QStringLiteral("cari"), zgrid::likePattern(text, zgrid::LikeMatch::ContainsLiteral));
    }
    // The absent user's office lies in the chosen office's branch.
    MyQUserCadangan.setMacro(QStringLiteral("WHERE0"),
                             QStringLiteral("WHERE x.kd_cabang IN (SELECT k.kode_kantor FROM %1.app_kode_kantor k "
                                            "WHERE k.kode_cabang = (SELECT k2.kode_cabang FROM %1.app_kode_kantor k2 "
                                            "WHERE k2.kode_kantor = :kantor))")
                                 .arg(DbName));
    MyQUserCadangan.bindValue(QStringLiteral("kantor"), cb_kantor->currentData().toString());
    MyQUserCadangan.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + sortText_);
    pager_->load(0);
}

// Runs the statement for the page at offset_, with the other macros and bindings as bt_searchClick
// left them, so paging keeps the search and the sort. False tells the pager that the query failed;
// the message has been shown by then.
bool Tfr_MasterDataUserCadangan::reopen()
{
    MyQUserCadangan.setMacro(QStringLiteral("LIMIT"), MaxLimitClause(offset_));
    if (MyQUserCadangan.open())
        return true;
    ShowMsg(2, MyQUserCadangan.errorText());
    return false;
}

// Takes the finished INSERT or UPDATE without its semicolon, which is added here. The notice is
// built from the dialog's fields, so `d` must still hold the values that went into the statement.
bool Tfr_MasterDataUserCadangan::writeWithNotice(const QString& statement, const Tfr_SettingUserCadangan& d)
{
    const QString absentId = d.user_id->text().trimmed();
    // The office of the absent user, not that of the user at the screen, chooses the head of
    // operations to be told: the office code is appended to the parameter's name.
    const QString absentOffice = GetSQLValue(QStringLiteral("SELECT kd_cabang FROM %1.`user` WHERE user_id=%2")
                                                 .arg(DbName, QuotedStr(absentId)));
    const QString recipients = DelegationRecipients(
        GetParam(QStringLiteral("DELEGASI_USER_EMAIL_PUSAT"), QStringLiteral("EMAIL")),
        GetParam(QStringLiteral("DELEGASI_USER_EMAIL_AOM"), QStringLiteral("EMAIL")), LoginEmail,
        GetParam(QStringLiteral("EMAIL_HEAD_OPS") + absentOffice, QString()));
    DelegationNotice n;
    n.businessDate = SystemDate;
    n.start = d.tgl_mulai->date();
    n.end = d.tgl_akhir->date();
    n.absentId = absentId;
    n.absentName = d.nama_user->text();
    n.replacementId = d.user_id_pengganti->text().trimmed();
    n.replacementName = d.nama_user_cadangan->text();
    n.levelUpId = d.user_id_level_up->text().trimmed();
    n.levelUpName = d.nama_user_level_up->text();
    n.remark = d.keterangan->toPlainText();
    const QString subject = QStringLiteral("Perhatian Pemberitahuan Setting User Cadangan ")
        + GetSQLValue(QStringLiteral("SELECT nama_kantor FROM %1.app_kode_kantor WHERE kode_kantor=%2")
                          .arg(DbName, QuotedStr(absentOffice)));
    // The notice is queued in the delegation's own transaction: a write that
    // fails sends no notice of a delegation that does not exist.
    const QString notice = QStringLiteral("INSERT INTO %1.sys_pesan (user_id, waktu, subject, pesan, via_email, email_to, flg_aktif) "
                                          "VALUES (%2, NOW(), %3, %4, '1', %5, 1)")
                               .arg(DbName, QuotedStr(LoginUserId), QuotedStr(subject), QuotedStr(DelegationNoticeText(n)),
                                    QuotedStr(recipients));
    SaveOptions o;
    o.errorFirst = true;
    return SaveScriptWithRetry({statement + u';', notice + u';'}, kFormName, o);
}

// Only tag 2 leads to a write. The tag is set to 0 before the dialog opens, so closing it in
// another way saves nothing.
void Tfr_MasterDataUserCadangan::bt_insertClick()
{
    Tfr_SettingUserCadangan d(this);
    d.setTag(0);
    ExecModal(d);
    if (d.Tag() != 2)
        return;
    const QString insert =
        QStringLiteral("INSERT INTO %1.user_delegasi (user_id, tgl_mulai, tgl_akhir, from_user_id, keterangan, otorisasi, "
                       "user_id_level_up) VALUES (%2, %3, %4, %5, %6, %7, %8)")
            .arg(DbName, QuotedStr(d.user_id_pengganti->text().trimmed()), SqlDate(d.tgl_mulai->date()),
                 SqlDate(d.tgl_akhir->date()), QuotedStr(d.user_id->text().trimmed()),
                 QuotedStr(d.keterangan->toPlainText()), QuotedStr(ReprintApproverId),
                 QuotedStr(d.user_id_level_up->text().trimmed()));
    writeWithNotice(insert, d);
    // The list is read again whether the save succeeded or not, so it shows what the database
    // really holds.
    bt_searchClick();
}

void Tfr_MasterDataUserCadangan::bt_editClick()
{
    const int row = DBGrid1->currentRow();
    if (MyQUserCadangan.isEmpty() || row < 0) {
        ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
        return;
    }
    // The query's current record does not simply follow the grid, so it is set to the selected row
    // before the fields are read.
    MyQUserCadangan.setRecNo(row);
    const QString fromId = MyQUserCadangan.text(QStringLiteral("from_user_id"));
    const QDate start = MyQUserCadangan.value(QStringLiteral("tgl_mulai")).toDate();
    const QString userId = MyQUserCadangan.text(QStringLiteral("user_id"));
    const bool admin = IsAdminUser(LoginUser);
    if (!MayAlterDelegation(start, SystemDate, admin)) {
        ShowMsg(2, QStringLiteral("Data sudah melewati tgl system ,tidak dapat dirubah !"));
        return;
    }
    Tfr_SettingUserCadangan d(this);
    // Setting a text by code moves no focus, so the Exit handler of each id field is called by
    // hand after its text is set.
    d.user_id->setText(fromId);
    d.user_idExit();
    d.tgl_mulai->setDate(start);
    d.tgl_akhir->setDate(MyQUserCadangan.value(QStringLiteral("tgl_akhir")).toDate());
    d.user_id_pengganti->setText(userId);
    d.user_id_penggantiExit();
    d.user_id_level_up->setText(MyQUserCadangan.text(QStringLiteral("user_id_level_up")));
    d.user_id_level_upExit();
    // The row is found by the absent user, the start date and the replacement as they were before
    // the dialog. All three can be changed there, so a condition built from the dialog's fields
    // afterwards could miss the row.
    const QString where = QStringLiteral("from_user_id=%1 AND tgl_mulai=%2 AND user_id=%3")
                              .arg(QuotedStr(fromId), SqlDate(start), QuotedStr(userId));
    // The grid's column ket holds at most 200 characters; editing that text would cut a longer
    // remark short when it is saved.
    d.keterangan->setPlainText(
        GetSQLValue(QStringLiteral("SELECT keterangan FROM %1.user_delegasi WHERE %2 LIMIT 1").arg(DbName, where)));
    // A delegation that has already begun keeps its start date: with a system date of 5 June, a
    // start of 3 June is locked, while 5 June can still be moved.
    d.tgl_mulai->setEnabled(start >= SystemDate);
    d.setTag(0);
    ExecModal(d);
    if (d.Tag() != 2)
        return;
    const QString update =
        QStringLiteral("UPDATE %1.user_delegasi SET user_id=%2, tgl_mulai=%3, tgl_akhir=%4, from_user_id=%5, "
                       "user_id_level_up=%6, keterangan=%7 WHERE %8")
            .arg(DbName, QuotedStr(d.user_id_pengganti->text().trimmed()), SqlDate(d.tgl_mulai->date()),
                 SqlDate(d.tgl_akhir->date()), QuotedStr(d.user_id->text().trimmed()),
                 QuotedStr(d.user_id_level_up->text().trimmed()), QuotedStr(d.keterangan->toPlainText()), where);
    writeWithNotice(update, d);
    bt_searchClick();
}

void Tfr_MasterDataUserCadangan::bt_deleteClick()
{
    const int row = DBGrid1->currentRow();
    if (MyQUserCadangan.isEmpty() || row < 0) {
        ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
        return;
    }
    // As in bt_editClick, the record must be the selected row before its date is judged and its
    // key is read.
    MyQUserCadangan.setRecNo(row);
    const QDate start = MyQUserCadangan.value(QStringLiteral("tgl_mulai")).toDate();
    if (!MayAlterDelegation(start, SystemDate, IsAdminUser(LoginUser))) {
        ShowMsg(2, QStringLiteral("Tanggal Mulai sudah melewati Tanggal System ,tidak dapat dihapus !"));
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Anda sudah yakin menghapus data ini ?")))
        return;
    // Both statements are built from the current record before the list is read again. The log
    // entry goes into the same script as the deletion and names the replacement and the start
    // date, which can no longer be looked up once the row is gone.
    const QString log = UserLogStatement(kFormName, QStringLiteral("Hapus Data User Cadangan=")
                                                        + MyQUserCadangan.text(QStringLiteral("nama")) + QStringLiteral(" Tgl=")
                                                        + LongDateId(start));
    const QString del = QStringLiteral("DELETE FROM %1.user_delegasi WHERE from_user_id=%2 AND tgl_mulai=%3 AND user_id=%4")
                            .arg(DbName, QuotedStr(MyQUserCadangan.text(QStringLiteral("from_user_id"))),
                                 SqlDate(start), QuotedStr(MyQUserCadangan.text(QStringLiteral("user_id"))));
    SaveScriptWithRetry({log + u';', del + u';'}, kFormName, {SaveQuestion::Hapus});
    bt_searchClick();
}
