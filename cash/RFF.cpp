/*
 * Lists the funding requests of one office or of all and takes each through its workflow: entry,
 * receipt, approval, result and printed validation. bt_searchClick builds the query macros,
 * bt_refreshClick runs the query again, and MyQRFFAfterRefresh sets the buttons from the current
 * row's status and the user's role. An action on an existing request reads it again from the
 * database, shows it in a Tfr_EntryRFF dialog where values are needed, and passes the changed copy
 * to runAction, which checks and saves it. Files and notices are handled only after that save has
 * succeeded. central_, actor_ and store_ are read once in FormCreate and shared by the later
 * actions.
 */
#include "cash/RFF.h"

#include "cash/EntryRFF.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/grid/GridSql.h"
#include "platform/report/ReportEngine.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSet>
#include <QVBoxLayout>

using cash::RffLine;
using cash::RffRequest;
using cash::rules::RffAction;
namespace RffStatus = cash::rules::RffStatus;

namespace {

const QString kNoRows = QStringLiteral("Maaf, Tidak ada data...!");
const QString kAlreadyDone = QStringLiteral("Maaf, Data Sudah DONE tidak bisa diproses lagi!");

// The columns a search may run on: the grid's own.
const QStringList kSearchColumns{QStringLiteral("no_rff"), QStringLiteral("subject"), QStringLiteral("request_funding"),
                                 QStringLiteral("request_by"), QStringLiteral("request_date"), QStringLiteral("request_time"),
                                 QStringLiteral("request_status")};

// Collects the non-empty attachment addresses of all lines, trimmed. bt_editClick trims before
// comparing as well, so blanks around an address do not make a kept file look removed.
QStringList fileAddresses(const QList<RffLine>& lines)
{
    QStringList out;
    for (const RffLine& l : lines)
        for (auto kind : cash::rules::kRffAttachments)
            if (!l.file(kind).trimmed().isEmpty())
                out << l.file(kind).trimmed();
    return out;
}

}  // namespace

Tfr_RFF::Tfr_RFF(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_RFF"));
    setWindowTitle(QStringLiteral("Request For Funding"));
    setSizeGripEnabled(true);

    auto* banner = new QLabel(QStringLiteral("Aplikasi ini untuk membuat Permintaan dana dari Cabang/Kas ke Kantor Pusat, yang kemudian "
                                             "akan di proses oleh bagian Finance setelah melalui Approval Direksi"),
                              this);
    banner->setWordWrap(true);
    MyQRFF.setObjectName(QStringLiteral("MyQRFF"));
    MyQRFF.setConnection(MainConnection());
    // The words with & are macros filled at run time: bt_searchClick sets WHERE, ORDER and LIMIT,
    // and bt_refreshClick empties WHERE2 while leaving the other three as they were.
    MyQRFF.setSql(QStringLiteral("SELECT id, no_rff, request_by, request_date, request_time, request_upline_by, request_funding, "
                                 "kode_kantor, subject, request_status, approve_by, approve_date, approve_notes, receive_by, "
                                 "receive_date, receive_notes, result_notes, result_funding FROM %1.rff &WHERE &WHERE2 &ORDER &LIMIT")
                      .arg(DbName));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQRFF);
    DBGrid1->setColumns({{QStringLiteral("no_rff"), QStringLiteral("No. RFF")},
                         {QStringLiteral("subject"), QStringLiteral("Subject")},
                         {QStringLiteral("request_funding"), QStringLiteral("Request Amount"), zgrid::CellFormat::Amount},
                         {QStringLiteral("request_by"), QStringLiteral("Request By")},
                         {QStringLiteral("request_date"), QStringLiteral("Request Date")},
                         {QStringLiteral("request_time"), QStringLiteral("Request Time")},
                         {QStringLiteral("request_status"), QStringLiteral("Request Status")}});
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append, QStringLiteral(" -."));
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    bt_search = ScreenButton(this, "bt_search", QStringLiteral("Search"));
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_receive = ScreenButton(this, "bt_receive", QStringLiteral("Receive"));
    bt_approve = ScreenButton(this, "bt_approve", QStringLiteral("Approval"));
    bt_status = ScreenButton(this, "bt_status", QStringLiteral("Status"));
    bt_validasi_slip = ScreenButton(this, "bt_validasi_slip", QStringLiteral("Validasi Slip"));
    bt_validasi = ScreenButton(this, "bt_validasi", QStringLiteral("Validasi"));
    bt_cell = ScreenButton(this, "bt_cell", QStringLiteral("Cell Mode"));
    bt_insert = ScreenButton(this, "bt_insert", QStringLiteral("Insert"));
    bt_edit = ScreenButton(this, "bt_edit", QStringLiteral("Edit"));
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("Delete"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));

    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Cari"), this));
    search->addWidget(Edit1, 1);
    search->addWidget(bt_search);
    search->addWidget(new QLabel(QStringLiteral("Kantor"), this));
    search->addWidget(cb_kantor);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(banner);
    layout->addLayout(search);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(ButtonRow({bt_refresh, bt_receive, bt_approve, bt_status, bt_validasi_slip, bt_validasi, bt_cell}));
    layout->addLayout(ButtonRow({bt_insert, bt_edit, bt_delete, bt_close}));
    resize(1000, 600);

    connect(bt_search, &QPushButton::clicked, this, &Tfr_RFF::bt_searchClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_RFF::bt_searchClick);
    // Typing searches by itself only when the trimmed text is empty or has at least six
    // characters. "RFF12" has five and waits for Enter or the button, while "RFF123" starts a
    // query at once.
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString& text) {
        const int n = int(text.trimmed().size());
        if (n == 0 || n >= 6)
            bt_searchClick();
    });
    connect(cb_kantor, qOverload<int>(&QComboBox::activated), this, &Tfr_RFF::bt_searchClick);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_RFF::bt_refreshClick);
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_RFF::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_RFF::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_RFF::bt_deleteClick);
    connect(bt_receive, &QPushButton::clicked, this, &Tfr_RFF::bt_receiveClick);
    connect(bt_approve, &QPushButton::clicked, this, &Tfr_RFF::bt_approveClick);
    connect(bt_status, &QPushButton::clicked, this, &Tfr_RFF::bt_statusClick);
    connect(bt_validasi, &QPushButton::clicked, this, &Tfr_RFF::bt_validasiClick);
    connect(bt_validasi_slip, &QPushButton::clicked, this, &Tfr_RFF::bt_validasi_slipClick);
    connect(bt_cell, &QPushButton::clicked, this, &Tfr_RFF::bt_cellClick);
    // An empty text comes from saveSubject when runAction has turned the edit down, so no second,
    // blank message is shown.
    connect(DBGrid1, &zgrid::DataGrid::cellRefused, this, [](const QString& m) {
        if (!m.isEmpty())
            ShowMsg(2, m);
    });
    // Saving a subject also sets the status back to the queue, so the row and its buttons are read
    // anew.
    connect(DBGrid1, &zgrid::DataGrid::cellSaved, this, &Tfr_RFF::bt_refreshClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    // The buttons depend on the row and not only on the query, so each move to another row
    // evaluates them again.
    connect(DBGrid1, &zgrid::DataGrid::currentRowChanged, this, &Tfr_RFF::MyQRFFAfterRefresh);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, [this] {
        // In cell mode a double click on the subject edits the cell.
        if (DBGrid1->queryModel()->isCellEditable(DBGrid1->currentIndex().column()))
            return;
        if (bt_edit->isEnabled() && bt_edit->isVisible())
            bt_editClick();
    });
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
    FormCreate();
}

void Tfr_RFF::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_close)
        return;  // the base constructor's call, before the controls exist
    DBGrid1->setLook(SessionGridLook());
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    try {
        // Decides the user's reach: a central user gets every office and the consolidated entry,
        // anyone else only the offices of the own branch. It has to be known before the office
        // query and the first search, which both use it.
        central_ = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT"));
        actor_ = cash::CurrentRffActor();
        zdb::SqlQuery offices(MainConnection(), QStringLiteral("SELECT kode_kantor, nama_kantor FROM %1.app_kode_kantor %2 ORDER BY kode_kantor")
                                                    .arg(DbName, central_ ? QString()
                                                                          : QStringLiteral("WHERE kode_cabang=") + QuotedStr(LoginKodeCabang)));
        offices.openOrThrow();
        if (central_)
            cb_kantor->addItem(QStringLiteral("* - Konsolidasi"), QStringLiteral("*"));
        for (offices.first(); !offices.eof(); offices.next())
            cb_kantor->addItem(offices.text(QStringLiteral("kode_kantor")) + QStringLiteral(" - ") + offices.text(QStringLiteral("nama_kantor")),
                               offices.text(QStringLiteral("kode_kantor")));
        // findData gives -1 for an office that is not in the list, and max turns that into the
        // first entry.
        cb_kantor->setCurrentIndex(std::max(0, cb_kantor->findData(central_ ? QStringLiteral("*") : LoginKodeKantor)));
        // A user who is not central is held to the preselected office.
        cb_kantor->setEnabled(central_);
        // Entry is open by default: a missing parameter counts as "YA", and only the exact value
        // "TIDAK" disables the button.
        bt_insert->setEnabled(GetParam(QStringLiteral("AKTIF_MODUL_INSERT_RFF"), QStringLiteral("YA")) != u"TIDAK");
        store_ = cash::ReadRffStoreSettings();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    DBGrid1->setSortColumn(0);
    // This text does not order the rows, which the ORDER macro does. It names the column that
    // bt_searchClick searches, so it is set before the first search.
    DBGrid1->setOrderText(QStringLiteral("no_rff DESC"));
    bt_searchClick();
}

void Tfr_RFF::bt_searchClick()
{
    // The search column is the sorted one, from the grid's own columns only;
    // the typed text is matched literally, bound through the quoting helper.
    QString column = zgrid::orderField(DBGrid1->orderText());
    // The column name becomes part of the SQL text and cannot be quoted like a value, so a name
    // outside the list is replaced by no_rff.
    if (!kSearchColumns.contains(column))
        column = QStringLiteral("no_rff");
    const QString text = Edit1->text().trimmed();
    const QString office = cb_kantor->currentData().toString();
    // For all offices the condition 0=0 is always true and only gives the AND of the text filter
    // something to follow.
    QString where = office == u"*" || office.isEmpty() ? QStringLiteral("WHERE 0=0")
                                                       : QStringLiteral("WHERE kode_kantor=") + QuotedStr(office);
    // The text may be in the sorted column or in the request number: with the list sorted on
    // subject, "kas" finds subjects and numbers containing it. The brackets matter because AND
    // binds tighter than OR; without them a matching number from another office would get past the
    // office filter.
    if (!text.isEmpty())
        where += QStringLiteral(" AND (")
            + zgrid::likeCondition(column, text, zgrid::LikeMatch::ContainsLiteral, QuotedStr) + QStringLiteral(" OR ")
            + zgrid::likeCondition(QStringLiteral("no_rff"), text, zgrid::LikeMatch::ContainsLiteral, QuotedStr) + u')';
    MyQRFF.setMacro(QStringLiteral("WHERE"), where);
    // The lowest rank comes first: ON PROCESS has 1, APPROVED 2 and every other status 0, so
    // queued and returned requests stand at the top, together with the done and rejected ones.
    // Within a rank the newest date leads, and the id separates requests of one day. Users who are
    // not central get their rows by office first.
    MyQRFF.setMacro(QStringLiteral("ORDER"),
                    QStringLiteral("ORDER BY ") + (central_ ? QString() : QStringLiteral("kode_kantor, "))
                        + QStringLiteral("CASE request_status WHEN 'APPROVED' THEN 2 WHEN 'ON PROCESS' THEN 1 ELSE 0 END, "
                                         "request_date DESC, id DESC"));
    // A limit that is not a number converts to 0 and is raised to 1, so the statement stays valid:
    // "500" gives LIMIT 500, and an empty text LIMIT 1.
    MyQRFF.setMacro(QStringLiteral("LIMIT"), QStringLiteral("LIMIT ") + QString::number(std::max(1, MaxLimitRow.toInt())));
    if (!MyQRFF.open())
        ShowMsg(2, MyQRFF.errorText());
    MyQRFFAfterRefresh();
}

// Repeats the last search as it was built. Text typed since then without starting a search is not
// applied.
void Tfr_RFF::bt_refreshClick()
{
    MyQRFF.setMacro(QStringLiteral("WHERE2"), QString());
    if (!MyQRFF.open())
        ShowMsg(2, MyQRFF.errorText());
    MyQRFFAfterRefresh();
}

// Called after each read and on each change of row. It first puts all buttons into the state for
// no row and then opens what the row allows, so nothing carries over from the row before.
void Tfr_RFF::MyQRFFAfterRefresh()
{
    for (QPushButton* b : {bt_receive, bt_approve, bt_status, bt_validasi, bt_validasi_slip})
        b->setEnabled(false);
    bt_edit->setText(QStringLiteral("Edit"));
    // Stays enabled on an empty list, where bt_deleteClick answers with the message of haveRow.
    bt_delete->setEnabled(true);
    if (!MyQRFF.isActive() || MyQRFF.isEmpty())
        return;
    const QString status = MyQRFF.text(QStringLiteral("request_status"));
    const QString requester = MyQRFF.text(QStringLiteral("request_by")).trimmed();
    // The receiver's role is tested first, so a user who is both receiver and approver gets the
    // receiver's buttons here and the approval button stays disabled.
    if (actor_.receiver) {
        bt_receive->setEnabled(status == RffStatus::OnQueue || status == RffStatus::Return);
        bt_status->setEnabled(QStringList{RffStatus::Approved, RffStatus::Done, RffStatus::OnProcess, RffStatus::Reject}.contains(status));
    } else if (actor_.approver) {
        bt_approve->setEnabled(status == RffStatus::OnProcess);
    } else {
        // For a user with neither role the buttons are hidden for good: the role is read once when
        // the screen opens, and no later step shows them again.
        for (QPushButton* b : {bt_receive, bt_approve, bt_status})
            b->hide();
    }
    bt_validasi->setEnabled(status == RffStatus::Done);
    bt_validasi_slip->setEnabled(status == RffStatus::Done);
    // Names are compared trimmed and without regard to case, so " Budi" and "BUDI" are the same
    // requester.
    const bool own = requester.compare(LoginUser.trimmed(), Qt::CaseInsensitive) == 0;
    const bool open = status == RffStatus::OnQueue || status == RffStatus::Return;
    // The caption only announces what will happen. bt_editClick decides again on the freshly read
    // request whether it may be changed.
    bt_edit->setText(own && open ? QStringLiteral("Edit") : QStringLiteral("View"));
    bt_delete->setEnabled(own && open);
}

bool Tfr_RFF::haveRow()
{
    if (MyQRFF.isActive() && !MyQRFF.isEmpty())
        return true;
    ShowMsg(2, kNoRows);
    return false;
}

// Fills r and lines from the database rather than from the grid, whose row may be out of date.
// Receipt and approval pass refuseDone as true; editing passes false because a finished request
// can still be viewed, and the status change because it asks the user instead.
bool Tfr_RFF::openCurrent(RffRequest& r, QList<RffLine>& lines, bool refuseDone)
{
    if (!haveRow())
        return false;
    r = currentRequest();
    // An id of 0 marks a request that could not be read; a database error has already been shown
    // by currentRequest.
    if (r.id == 0)
        return false;
    if (refuseDone && r.request_status == RffStatus::Done) {
        ShowMsg(2, kAlreadyDone);
        return false;
    }
    try {
        lines = cash::ReadRffLines(r.id);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    return true;
}

RffRequest Tfr_RFF::currentRequest() const
{
    // A read error is shown here and answered with an empty request, so callers test for an id of
    // 0 instead of catching an exception.
    try {
        return cash::ReadRff(MyQRFF.int64(QStringLiteral("id")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    return {};
}

// Carries out every change to an existing request. r holds the new values, its status included,
// while the state it is checked against is read again from the database. lines is null when the
// funding lines are not part of the change. True means saved, and callers do their follow-up work
// only then.
bool Tfr_RFF::runAction(RffAction action, const RffRequest& r, const QList<RffLine>* lines)
{
    // The screen's own check first (the message a user understands), then
    // the server's under the request's lock, which a second user meets.
    if (const auto refusal = cash::rules::refuseRffAction(action, actor_, cash::ReadRff(r.id).state(),
                                                          action == RffAction::Delete ? QString() : r.request_status)) {
        ShowMsg(2, *refusal);
        return false;
    }
    SaveAction save(objectName());
    SaveOptions options;
    options.errorFirst = true;
    const QStringList script = cash::RffScript(cash::RffActionStatements(action, r, actor_, lines));
    // A failed save and one with an unknown outcome both give false, so no file is deleted and no
    // notice sent on an uncertain result.
    return save.run(script, options) == SaveOutcome::Saved;
}

// The common start of every dialog on an existing request. The lines are read-only from here on;
// bt_editClick alone opens them again, which it must do after this call.
void Tfr_RFF::prepare(Tfr_EntryRFF& d, const QString& caption, const RffRequest& r, const QList<RffLine>& lines)
{
    d.setStore(store_);
    d.lbl_caption->setText(caption);
    d.loadRequest(r, lines);
    d.setLinesEditable(false);
    d.setResult(0);
}

// For receipt, approval and result: the request itself is only shown, and statuses lists the
// outcomes the user may choose from.
void Tfr_RFF::prepareDecision(Tfr_EntryRFF& d, const QString& caption, const RffRequest& r, const QList<RffLine>& lines,
                              const QStringList& statuses)
{
    prepare(d, caption, r, lines);
    d.setStatuses(statuses);
    d.cb_request_status->setEnabled(true);
    d.subject_rff->setReadOnly(true);
}

void Tfr_RFF::showEarlierSteps(Tfr_EntryRFF& d, const RffRequest& r)
{
    // A request that nobody has received yet has no receipt to show. The approval group is only
    // made visible; whether it can be edited is left to the caller.
    d.grp_receive->setVisible(!r.receive_by.isEmpty());
    d.grp_receive->setEnabled(false);
    d.grp_approval->show();
}

// The dialog reports a confirmed decision with 2, a value apart from QDialog's own Rejected (0)
// and Accepted (1), so closing or cancelling it reads as no decision.
bool Tfr_RFF::decided(Tfr_EntryRFF& d)
{
    d.setResult(0);
    ExecModal(d);
    return d.result() == 2;
}

void Tfr_RFF::bt_insertClick()
{
    Tfr_EntryRFF d(this);
    d.setStore(store_);
    d.lbl_caption->setText(QStringLiteral("Entry RFF"));
    d.request_date->setDate(SystemDate);
    d.request_by->setText(LoginUser);
    // Proposes the user's own office, or the first entry when that office is not in the dialog's
    // list.
    d.cb_kantor->setCurrentIndex(std::max(0, d.cb_kantor->findData(LoginKodeKantor)));
    d.setStatuses({RffStatus::OnQueue});
    d.setLinesEditable(true);
    d.setResult(0);
    ShowMsg(1, QStringLiteral("Harap Klik Tombol Reload untuk Jumlah Posisi Kas dan Bank yang terbaru..."));
    ExecModal(d);
    // No runAction follows here, unlike with the other dialogs; a result of 2 only has the list
    // read again.
    if (d.result() == 2)
        bt_refreshClick();
}

// One button serves for editing and viewing. The requester may edit while the request is queued or
// returned; in all other cases the same dialog opens read-only with its save button disabled.
void Tfr_RFF::bt_editClick()
{
    RffRequest r;
    QList<RffLine> lines;
    if (!openCurrent(r, lines, false))
        return;
    const bool own = r.request_by.trimmed().compare(LoginUser.trimmed(), Qt::CaseInsensitive) == 0;
    const bool editing = own && (r.request_status == RffStatus::OnQueue || r.request_status == RffStatus::Return);
    Tfr_EntryRFF d(this);
    prepare(d, editing ? QStringLiteral("Edit RFF") : QStringLiteral("View RFF"), r, lines);
    if (editing) {
        // The queue is the only status offered, so saving a returned request sends it back to the
        // start of the workflow.
        d.setStatuses({RffStatus::OnQueue});
        d.setLinesEditable(true);
        // A returned request also shows the receiver's part, read-only, so the requester can see
        // the notes while correcting it.
        if (r.request_status == RffStatus::Return) {
            d.grp_receive->show();
            d.grp_receive->setEnabled(false);
        }
    } else {
        // All these statuses are loaded so that the request's own is among them: setCurrentText on
        // a list that cannot be typed in selects existing entries only.
        d.setStatuses({RffStatus::OnQueue, RffStatus::Approved, RffStatus::Reject, RffStatus::OnProcess, RffStatus::Done, RffStatus::Return});
        d.cb_request_status->setCurrentText(r.request_status);
        d.grp_info->setEnabled(false);
        d.grp_receive->setVisible(!r.receive_by.isEmpty());
        d.grp_receive->setEnabled(false);
        d.grp_approval->setVisible(!r.approve_by.isEmpty() && !r.receive_by.isEmpty());
        // isVisibleTo asks whether the group would be visible once the dialog is. isVisible would
        // still be false here, because the dialog has not been shown yet, and the result group
        // would stay hidden.
        d.grp_result->setVisible(d.grp_approval->isVisibleTo(&d));
        d.grp_approval->setEnabled(false);
        d.grp_result->setEnabled(false);
        d.bt_save->setEnabled(false);
    }
    ExecModal(d);
    if (!editing || d.result() != 2)
        return;
    RffRequest changed = d.request();
    // The id is taken from the request that was opened, so the edit is stored on that same record.
    changed.id = r.id;
    const QList<RffLine> newLines = d.lines();
    // A null pointer tells runAction that the lines were not touched, and only the request's own
    // fields are changed.
    if (!runAction(RffAction::Edit, changed, d.linesChanged() ? &newLines : nullptr))
        return;
    // The files of a line the edit removed go only now that the request is
    // saved without it.
    if (d.linesChanged()) {
        const QStringList kept = fileAddresses(newLines);
        // Each old line is copied and the addresses still in use are blanked in the copy, which
        // leaves just the files to delete. If a line had files A and B and the new lines still
        // hold B, the copy keeps only A. Comparing addresses over all lines protects a file that
        // has moved to another line.
        QList<RffLine> gone;
        for (const RffLine& l : lines) {
            RffLine g = l;
            for (auto kind : cash::rules::kRffAttachments)
                if (kept.contains(l.file(kind).trimmed()))
                    g.setFile(kind, QString());
            gone << g;
        }
        const QStringList left = cash::DeleteRffFiles(store_, gone);
        // The request is already saved at this point, so a file that could not be deleted is
        // reported and nothing is undone.
        if (!left.isEmpty())
            ShowMsg(2, QStringLiteral("File Gagal dihapus...!\r\n") + left.join(QStringLiteral("\r\n")));
    }
    bt_refreshClick();
}

// Status and ownership are checked on the freshly read request before the user is asked, since the
// grid may show an older state. An administrator passes the ownership check, but not the status
// check.
void Tfr_RFF::bt_deleteClick()
{
    if (!haveRow())
        return;
    const RffRequest r = currentRequest();
    if (r.id == 0)
        return;
    if (r.request_status != RffStatus::OnQueue && r.request_status != RffStatus::Return) {
        ShowMsg(2, QStringLiteral("Maaf, Data sudah diproses tidak dapat dihapus...!"));
        return;
    }
    if (!actor_.admin && r.request_by.trimmed().compare(LoginUser.trimmed(), Qt::CaseInsensitive) != 0) {
        ShowMsg(2, QStringLiteral("Maaf, RFF ini dibuat dan dapat dihapus oleh ") + r.request_by + QStringLiteral("...!"));
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Anda sudah yakin menghapus data ini ?")))
        return;
    // The lines are read before the deletion because they hold the addresses of the files, which
    // could not be looked up once the rows are gone.
    QList<RffLine> lines;
    try {
        lines = cash::ReadRffLines(r.id);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // Logged before the deletion runs, so an attempt that fails afterwards is on record too.
    WriteUserLog(QStringLiteral("fr_RFF"), true,
                 QStringLiteral("Hapus Data RFF, Id=") + QString::number(r.id) + QStringLiteral(" No RFF=") + r.no_rff);
    // The rows first, in one transaction; the files only once the rows are
    // gone, so that a failed delete never leaves a request without its files.
    if (!runAction(RffAction::Delete, r)) {
        ShowMsg(2, QStringLiteral("Maaf, Terjadi Kesalahan/Error, data tidak dapat dihapus...!"));
        return;
    }
    const QStringList left = cash::DeleteRffFiles(store_, lines);
    // This list is shared, so it is emptied even when every file was deleted; otherwise failures
    // of an earlier action would remain in it.
    CollectiveFailList.clear();
    if (!left.isEmpty()) {
        for (const QString& path : left)
            CollectiveFailList += QStringLiteral("File Gagal dihapus...! ") + path + QStringLiteral("\r\n");
        ShowMsg(2, CollectiveFailList);
    }
    bt_refreshClick();
}

// The receiver sends a request on (ON PROCESS), back to the requester (RETURN) or ends it
// (REJECT). The dialog supplies only the notes and the status.
void Tfr_RFF::bt_receiveClick()
{
    RffRequest r;
    QList<RffLine> lines;
    if (!openCurrent(r, lines, true))
        return;
    Tfr_EntryRFF d(this);
    prepareDecision(d, QStringLiteral("Receive RFF"), r, lines, {RffStatus::OnProcess, RffStatus::Return, RffStatus::Reject});
    d.grp_receive->show();
    d.receive_by->setText(LoginUser);
    d.receive_date->setDate(SystemDate);
    Tfr_template::setTag(d.receive_notes, 1);
    if (!decided(d))
        return;
    // Starts from the request as read, so every field the receiver does not decide keeps its
    // value. Name and date come from the session and not from the dialog's fields.
    RffRequest changed = r;
    changed.receive_by = LoginUser.trimmed();
    changed.receive_date = SystemDate;
    changed.receive_notes = d.receive_notes->text().trimmed();
    changed.request_status = d.cb_request_status->currentText();
    if (!runAction(RffAction::Receive, changed))
        return;
    if (OtorisasiAndroid == u"YA") {
        // The queue row after the receipt is stored; the e-mail and pushes
        // are courtesies whose failure changes nothing.
        try {
            // The head office address comes from a parameter with a local default. The user's own
            // address is added after a comma only when there is one, so the text never ends in a
            // stray comma.
            RunSQLNoLog(cash::RffReceiptQueueRow(changed, GetUserEmail(changed.request_by),
                                                 GetParam(QStringLiteral("EMAIL_HEAD_OPS*"), QStringLiteral("headops@localhost"))
                                                     + (LoginEmail.trimmed().isEmpty() ? QString() : QStringLiteral(", ") + LoginEmail)));
            cash::SendRffReceiptNotices(changed);
        } catch (const zdb::DbError& e) {
            // Only logged, because the receipt is already stored and the user has nothing to
            // repeat.
            WriteErrorLog(QStringLiteral("fr_RFF"), e.message());
        }
    }
    bt_refreshClick();
}

// The approver can only approve or reject. showEarlierSteps adds the receipt read-only, so the
// decision is made with the receiver's notes in view.
void Tfr_RFF::bt_approveClick()
{
    RffRequest r;
    QList<RffLine> lines;
    if (!openCurrent(r, lines, true))
        return;
    Tfr_EntryRFF d(this);
    prepareDecision(d, QStringLiteral("Approval RFF"), r, lines, {RffStatus::Approved, RffStatus::Reject});
    showEarlierSteps(d, r);
    // A request without an approver gets the user's name and today's business date filled in. One
    // that already has an approver shows its recorded decision, with the approval group locked.
    if (r.approve_by.isEmpty()) {
        d.approve_by->setText(LoginUser);
        d.approve_date->setDate(SystemDate);
        Tfr_template::setTag(d.approve_notes, 1);
    } else {
        d.cb_request_status->setCurrentIndex(d.cb_request_status->findText(r.request_status));
        d.grp_approval->setEnabled(false);
    }
    if (!decided(d))
        return;
    RffRequest changed = r;
    changed.approve_by = LoginUser.trimmed();
    // As with the receipt, the date is taken from the session; only the notes and the chosen
    // status are read from the dialog.
    changed.approve_date = SystemDate;
    changed.approve_notes = d.approve_notes->text().trimmed();
    changed.request_status = d.cb_request_status->currentText();
    if (runAction(RffAction::Approve, changed))
        bt_refreshClick();
}

void Tfr_RFF::bt_statusClick()
{
    RffRequest r;
    QList<RffLine> lines;
    if (!openCurrent(r, lines, false))
        return;
    // A finished or rejected request is not refused here: its status can still be changed, but
    // only after the user confirms a warning that names the present status.
    if ((r.request_status == RffStatus::Done || r.request_status == RffStatus::Reject)
        && !ShowMsg(3, QStringLiteral("Maaf, Data RFF Sudah ") + r.request_status
                           + QStringLiteral(", Apakah Tetap Ingin Melanjutkan Proses Ubah Status?")))
        return;
    Tfr_EntryRFF d(this);
    // The proposed result amount, equal to the requested one, is put into a copy for display, so r
    // stays as it was read and can serve as the base of the change below.
    RffRequest shown = r;
    shown.result_funding = r.request_funding;
    prepareDecision(d, QStringLiteral("Result RFF"), shown, lines, {RffStatus::Done, RffStatus::Reject, RffStatus::Return});
    if ((r.request_status == RffStatus::Done || r.request_status == RffStatus::Reject) && !r.approve_by.isEmpty())
        d.cb_request_status->setCurrentText(r.request_status);
    showEarlierSteps(d, r);
    d.grp_approval->setEnabled(false);
    // These values are for display only; the changed request below is copied from r and does not
    // take them over.
    if (r.approve_by.isEmpty()) {
        d.approve_by->setText(LoginUser);
        d.approve_date->setDate(SystemDate);
    }
    d.grp_result->show();
    Tfr_template::setTag(d.result_notes, 1);
    Tfr_template::setTag(d.result_funding, 1);
    if (!decided(d))
        return;
    RffRequest changed = r;
    changed.result_notes = d.result_notes->text().trimmed();
    changed.result_funding = r.request_funding;
    changed.request_status = d.cb_request_status->currentText();
    if (!runAction(RffAction::Status, changed))
        return;
    // The notice is queued after the status has been stored. An empty row means there is nothing
    // to queue, and a database error is only logged because the change itself stands.
    try {
        const QString row = cash::RffResultQueueRow(changed, d.cb_kantor->currentText(), cb_kantor->currentData().toString());
        if (!row.isEmpty())
            RunSQLNoLog(row);
    } catch (const zdb::DbError& e) {
        WriteErrorLog(QStringLiteral("fr_RFF"), e.message());
    }
    bt_refreshClick();
}

// Builds the text printed on a validation. Success is reported through ok rather than by the text,
// and ok is set only after the journal check and all reads have gone through. A missing journal is
// written to the error log; a database error is shown to the user.
QString Tfr_RFF::validationText(const RffRequest& r, bool* ok)
{
    *ok = false;
    try {
        // A validation needs a booked journal. It is looked up by source module 'RFF' and the
        // request's id, which is compared as text and therefore quoted.
        if (GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE modul_id_source='RFF' AND trans_id_source=%2")
                            .arg(DbName, QuotedStr(QString::number(r.id))))
                .toInt()
            == 0) {
            WriteErrorLog(QStringLiteral("fr_RFF"), QStringLiteral("ERROR:Jurnal Tidak ditemukan trans_id_source=")
                                                        + QuotedStr(QString::number(r.id)));
            return {};
        }
        // One detail row is read, so the text carries one account, one transfer and one amount
        // even when the request has several lines.
        zdb::SqlQuery q(MainConnection(), QStringLiteral("SELECT * FROM %1.view_rff_detail WHERE rff_id = :id LIMIT 1").arg(DbName));
        q.bindValue(QStringLiteral(":id"), r.id);
        q.openOrThrow();
        // The printed time is asked from the database when the text is built, while the printed
        // date further down is that of the request.
        const QString jam = GetSQLValue(QStringLiteral("SELECT %1.get_jam()").arg(DbName));
        const QString norek = q.text(QStringLiteral("NOREK_TABUNGAN"));
        const QString nama = q.text(QStringLiteral("NAMA_NASABAH"));
        // Written before the report opens, so the log also holds a validation whose report then
        // fails.
        WriteUserLog(QStringLiteral("fr_RFF"), true,
                     QStringLiteral("Cetak Validasi ") + r.no_rff + QStringLiteral(", Rek Tab ") + norek + QStringLiteral(", Nama ") + nama
                         + QStringLiteral(", Rek Transfer ") + q.text(QStringLiteral("rek_transfer")) + QStringLiteral(", Bank  ")
                         + q.text(QStringLiteral("nama_bank")) + QStringLiteral(", Nama Pemilik  ") + q.text(QStringLiteral("subject"))
                         + QStringLiteral(", Transaksi ") + q.text(QStringLiteral("deskripsi_trans")) + QStringLiteral(", Jumlah ")
                         + q.amount(QStringLiteral("jumlah")).toDisplay(2) + QStringLiteral(", User ") + LoginUserId);
        *ok = true;
        // Seven lines joined with CR and LF. The empty sixth one separates the request's details
        // from the closing remark.
        return QStringList{QStringLiteral("Rek. Tab : ") + norek + QStringLiteral(" Nama : ") + nama,
                           QStringLiteral("Rek : ") + q.text(QStringLiteral("rek_transfer")) + QStringLiteral(" Bank : ")
                               + q.text(QStringLiteral("nama_bank")) + QStringLiteral(" Nama : ") + q.text(QStringLiteral("subject")),
                           q.text(QStringLiteral("kode_trans")) + u'-' + q.text(QStringLiteral("deskripsi_trans")) + QStringLiteral(" Rp. ")
                               + q.amount(QStringLiteral("jumlah")).toDisplay(2),
                           QStringLiteral("User : ") + r.approve_by.toUpper(),
                           QStringLiteral("Tgl : ") + r.request_date.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" Jam : ") + jam,
                           QString(),
                           QStringLiteral("Transaksi Transfer Melalui Kantor Pusat")}
            .join(QStringLiteral("\r\n"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    return {};
}

// Shared by both validation buttons, which differ in the report, the field name and the way the
// text gets in: into a memo when memo is true, else as a report parameter.
void Tfr_RFF::printValidation(QPushButton* button, const QString& report, const QString& field, bool memo)
{
    if (!haveRow())
        return;
    bool ok = false;
    const QString text = validationText(currentRequest(), &ok);
    if (!ok)
        return;
    // Disabled while the report is open so that a second click cannot start another print. A
    // report error is caught first, so the button is enabled again in that case too.
    button->setEnabled(false);
    try {
        zrep::ReportEngine engine = PrepareReport(report);
        if (memo)
            SetReportMemo(engine, field, text);
        else
            engine.setParameter(field, text);
        ShowReportModally(this, engine);
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    button->setEnabled(true);
}

void Tfr_RFF::bt_validasiClick()
{
    printValidation(bt_validasi, QStringLiteral("RvValidasiDeposito.zrpt"), QStringLiteral("cKetValidasi"), false);
}

void Tfr_RFF::bt_validasi_slipClick()
{
    printValidation(bt_validasi_slip, QStringLiteral("SlipDigitalRFF.zrpt"), QStringLiteral("cValidasi"), true);
}

void Tfr_RFF::bt_cellClick()
{
    // Cell mode edits the subject only: the amount, the dates, the
    // requester and the status move through the workflow's dialogs.
    DBGrid1->setCellEditing({QStringLiteral("subject")},
                            [this](int row, const QString&, const QString& text) { return saveSubject(row, text); });
    // Whole-row selection means that cell mode is off, so the comparison turns it on; with cells
    // selected it gives false and the grid returns to rows.
    DBGrid1->setCellMode(DBGrid1->selectionBehavior() == QAbstractItemView::SelectRows, true);
}

// Tells the grid how a cell edit ended: no value means saved, a text is the reason for refusal,
// and an empty text is a refusal without a further message.
std::optional<QString> Tfr_RFF::saveSubject(int row, const QString& text)
{
    if (row < 0 || row >= MyQRFF.rowCount())
        return QStringLiteral("Kolom ini tidak dapat diubah");
    RffRequest r;
    try {
        // The id is taken from the edited row by its number and not from the query's current row,
        // and the request is then read anew so that the checks below use its present state.
        r = cash::ReadRff(MyQRFF.value(row, MyQRFF.fieldIndex(QStringLiteral("id"))).toLongLong());
    } catch (const zdb::DbError& e) {
        return e.message();
    }
    if (r.id == 0)
        return QStringLiteral("Data Masih Kosong !");
    // Who may edit, and when, as for the Edit button: the requester, while
    // the request waits or came back.
    const bool own = r.request_by.trimmed().compare(LoginUser.trimmed(), Qt::CaseInsensitive) == 0;
    if (!own || (r.request_status != RffStatus::OnQueue && r.request_status != RffStatus::Return))
        return QStringLiteral("Subject hanya dapat diubah oleh pemohon selama request masih ON QUEUE atau RETURN");
    // The length is measured after trimming: 250 characters pass and 251 are refused, whatever
    // blanks surrounded them.
    const QString subject = text.trimmed();
    if (subject.size() > 250)
        return QStringLiteral("Subject maksimal 250 karakter");
    r.subject = subject;
    // The edit puts a returned request back in the queue, as the dialog does.
    r.request_status = RffStatus::OnQueue;
    // The null pointer leaves the funding lines alone; only the request's own fields are saved.
    if (!runAction(RffAction::Edit, r, nullptr))
        return QString();
    return std::nullopt;
}
