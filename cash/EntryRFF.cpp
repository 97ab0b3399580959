/*
 * Shows and edits a funding request made of at most one user-entered request line and a list of
 * cash and bank positions. loadRequest() splits stored lines into lines_ and positions_,
 * showLines() redraws both grids and totals from them, and request() and lines() turn the screen
 * back into data. Every change to the lines goes through those two lists, followed by showLines().
 * bt_saveClick() stores a request itself only while its number still reads "NEW"; for a numbered
 * one it checks the values and reports success. The state is kept in result_, 1 after a change and
 * 2 after a save, and reject() asks before dropping a change.
 */
#include "cash/EntryRFF.h"

#include "core/BankClock.h"
#include "cash/EntryRFFDetail.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"
#include "platform/report/ReportEngine.h"
#include "savings/SavingsWidgets.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

using cash::RffLine;
using cash::RffRequest;

namespace {

// The cells can't be edited in place: request lines change through the detail dialog and positions
// through a reload, which keeps the grids equal to lines_ and positions_.
QTableWidget* grid(QWidget* parent, const char* name, const QStringList& titles)
{
    auto* g = new QTableWidget(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setColumnCount(int(titles.size()));
    g->setHorizontalHeaderLabels(titles);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return g;
}

// The row must already exist, so callers set the row count first. The table owns the items and
// deletes the one it replaces, so redrawing doesn't leak.
void setRow(QTableWidget* g, int row, const QStringList& cells)
{
    for (int c = 0; c < cells.size(); ++c)
        g->setItem(row, c, new QTableWidgetItem(cells[c]));
}

// Limits typing to 250 characters; nothing else in this dialog checks the length.
QLineEdit* notes(QWidget* parent, const char* name, const QString& hint)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setToolTip(hint);
    e->setMaxLength(250);
    return e;
}

}  // namespace

// Builds and connects the controls before FormCreate() fills them. That method returns early while
// bt_cancel is null, and bt_cancel is the last button created here, so it stands for the whole
// set.
Tfr_EntryRFF::Tfr_EntryRFF(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryRFF"));
    setWindowTitle(QStringLiteral("Request For Funding"));
    lbl_caption = new QLabel(QStringLiteral("Entry RFF"), this);
    lbl_caption->setObjectName(QStringLiteral("lbl_caption"));
    QFont f = lbl_caption->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    lbl_caption->setFont(f);

    grp_info = new QGroupBox(QStringLiteral("Request"), this);
    grp_info->setObjectName(QStringLiteral("grp_info"));
    QWidget* g = grp_info;
    no_rff = savingsui::ShownEdit(g, "no_rff", QStringLiteral("No RFF"));
    setTag(no_rff, 1);
    request_date = savingsui::ShownDate(g, "request_date");
    request_time = savingsui::ShownEdit(g, "request_time");
    cb_kantor = new QComboBox(g);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    // Office and status start locked: the office follows the logged-in user or the loaded request,
    // and the status list comes from setStatuses().
    cb_kantor->setEnabled(false);
    cb_request_status = new QComboBox(g);
    cb_request_status->setObjectName(QStringLiteral("cb_request_status"));
    cb_request_status->setEnabled(false);
    request_by = savingsui::ShownEdit(g, "request_by");
    subject_rff = notes(g, "subject_rff", QStringLiteral("Subject RFF"));
    request_funding = savingsui::ShownEdit(g, "request_funding", QStringLiteral("Jumlah Request"));
    auto* info = new QFormLayout(g);
    info->addRow(QStringLiteral("No. RFF"), no_rff);
    info->addRow(QStringLiteral("Tanggal / Jam"), savingsui::Row(g, {{request_date, 1}, {request_time, 1}}));
    info->addRow(QStringLiteral("Kantor"), cb_kantor);
    info->addRow(QStringLiteral("Status"), cb_request_status);
    info->addRow(QStringLiteral("Request By"), request_by);
    info->addRow(QStringLiteral("Subject"), subject_rff);
    info->addRow(QStringLiteral("Jumlah Request"), request_funding);

    grp_receive = new QGroupBox(QStringLiteral("Receive"), this);
    grp_receive->setObjectName(QStringLiteral("grp_receive"));
    receive_by = savingsui::ShownEdit(grp_receive, "receive_by");
    receive_date = savingsui::ShownDate(grp_receive, "receive_date");
    receive_notes = notes(grp_receive, "receive_notes", QStringLiteral("Receive Notes"));
    auto* rcv = new QFormLayout(grp_receive);
    rcv->addRow(QStringLiteral("Receive By"), savingsui::Row(grp_receive, {{receive_by, 1}, {receive_date, 1}}));
    rcv->addRow(QStringLiteral("Notes"), receive_notes);
    // The receive, approval and result groups all start hidden, so a new request shows only its
    // first group. Hidden or not, loadRequest() fills their fields and request() reads them.
    grp_receive->hide();

    grp_approval = new QGroupBox(QStringLiteral("Approval"), this);
    grp_approval->setObjectName(QStringLiteral("grp_approval"));
    approve_by = savingsui::ShownEdit(grp_approval, "approve_by");
    approve_date = savingsui::ShownDate(grp_approval, "approve_date");
    approve_notes = notes(grp_approval, "approve_notes", QStringLiteral("Approval Notes"));
    auto* apv = new QFormLayout(grp_approval);
    apv->addRow(QStringLiteral("Approve By"), savingsui::Row(grp_approval, {{approve_by, 1}, {approve_date, 1}}));
    apv->addRow(QStringLiteral("Notes"), approve_notes);
    grp_approval->hide();

    grp_result = new QGroupBox(QStringLiteral("Result"), this);
    grp_result->setObjectName(QStringLiteral("grp_result"));
    result_notes = notes(grp_result, "result_notes", QStringLiteral("Result Notes"));
    result_funding = savingsui::ShownEdit(grp_result, "result_funding", QStringLiteral("Jumlah Realisasi"));
    auto* res = new QFormLayout(grp_result);
    res->addRow(QStringLiteral("Result Notes"), result_notes);
    res->addRow(QStringLiteral("Jumlah Realisasi"), result_funding);
    grp_result->hide();

    auto* lines = new QGroupBox(QStringLiteral("Rincian [Request Dana] dan [Posisi Kas dan Bank]"), this);
    DBGrid1 = grid(lines, "DBGrid1",
                   {QStringLiteral("No.Rekening"), QStringLiteral("No. Rek. Tab."), QStringLiteral("Nama Debitur"), QStringLiteral("Kode Bank"),
                    QStringLiteral("Nama Bank"), QStringLiteral("Nama Pemilik Rek"), QStringLiteral("Rek. Tujuan Transfer"),
                    QStringLiteral("Nominal"), QStringLiteral("Kode Trfs")});
    DBGrid2 = grid(lines, "DBGrid2", {QStringLiteral("Subject"), QStringLiteral("Jumlah")});
    jml_request_dana = savingsui::ShownEdit(lines, "jml_request_dana");
    jml_posisi_kasbank = savingsui::ShownEdit(lines, "jml_posisi_kasbank");
    bt_detail_tambah = ScreenButton(lines, "bt_detail_tambah", QStringLiteral("Tambah"));
    bt_detail_edit = ScreenButton(lines, "bt_detail_edit", QStringLiteral("Edit"));
    bt_detail_hapus = ScreenButton(lines, "bt_detail_hapus", QStringLiteral("Hapus"));
    bt_detail_lihat_lampiran = ScreenButton(lines, "bt_detail_lihat_lampiran", QStringLiteral("Lihat Lampiran"));
    bt_reload = ScreenButton(lines, "bt_reload", QStringLiteral("Reload"));
    auto* linesLayout = new QVBoxLayout(lines);
    linesLayout->addWidget(DBGrid1, 1);
    linesLayout->addWidget(savingsui::Row(lines, {{new QLabel(QStringLiteral("Total Request"), lines), 0}, {jml_request_dana, 1}}));
    linesLayout->addLayout(ButtonRow({bt_detail_tambah, bt_detail_edit, bt_detail_hapus, bt_detail_lihat_lampiran}));
    linesLayout->addWidget(DBGrid2, 1);
    linesLayout->addWidget(savingsui::Row(lines, {{new QLabel(QStringLiteral("Total Posisi"), lines), 0}, {jml_posisi_kasbank, 1}, {bt_reload, 0}}));

    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();
    bt_print = ScreenButton(this, "bt_print", QStringLiteral("Cetak"));
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Batal"));

    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(grp_info);
    left->addWidget(grp_receive);
    left->addWidget(grp_approval);
    left->addWidget(grp_result);
    left->addStretch(1);
    top->addLayout(left, 1);
    top->addWidget(lines, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbl_caption);
    layout->addLayout(top, 1);
    layout->addWidget(sGauge1);
    layout->addLayout(ButtonRow({bt_print, bt_save, bt_cancel}));
    resize(1100, 640);

    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryRFF::bt_saveClick);
    connect(bt_print, &QPushButton::clicked, this, &Tfr_EntryRFF::bt_printClick);
    // Connected to the overridden reject(), so the button asks before dropping changes, just as
    // Escape does.
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryRFF::reject);
    connect(bt_reload, &QPushButton::clicked, this, &Tfr_EntryRFF::bt_reloadClick);
    connect(bt_detail_tambah, &QPushButton::clicked, this, &Tfr_EntryRFF::pp_tambahClick);
    connect(bt_detail_edit, &QPushButton::clicked, this, &Tfr_EntryRFF::pp_editClick);
    connect(bt_detail_hapus, &QPushButton::clicked, this, &Tfr_EntryRFF::pp_hapusClick);
    connect(bt_detail_lihat_lampiran, &QPushButton::clicked, this, &Tfr_EntryRFF::pp_lihat_lampiranClick);
    // The four free texts share one handler, which needs to know only that something was typed,
    // not where.
    for (QLineEdit* e : {subject_rff, receive_notes, approve_notes, result_notes})
        connect(e, &QLineEdit::textEdited, this, &Tfr_EntryRFF::no_rffChange);
    FormCreate();
}

// Puts the dialog into the state of a new request by the logged-in user: the number "NEW", today's
// dates, the first status and no lines. loadRequest() can overwrite this afterwards for a stored
// one.
void Tfr_EntryRFF::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_cancel)
        return;  // the base constructor's call, before the controls exist
    try {
        zdb::SqlQuery offices(MainConnection(),
                              QStringLiteral("SELECT kode_kantor, kode_cabang, nama_kantor FROM %1.app_kode_kantor ORDER BY kode_kantor").arg(DbName));
        offices.openOrThrow();
        for (offices.first(); !offices.eof(); offices.next())
            cb_kantor->addItem(offices.text(QStringLiteral("kode_kantor")) + QStringLiteral(" - ") + offices.text(QStringLiteral("nama_kantor")),
                               offices.text(QStringLiteral("kode_kantor")));
        GetParam(QStringLiteral("NO_RFF"), QStringLiteral("VXR/RFF/###.[999999]"));
        // The database's time, for display; bt_saveClick() takes a fresh one when a new request is
        // stored.
        request_time->setText(GetSQLValue(QStringLiteral("SELECT %1.get_jam()").arg(DbName)));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // The order matters, because setStatuses() selects the first entry: a new request starts as
    // "ON QUEUE".
    setStatuses({QStringLiteral("ON QUEUE"), QStringLiteral("APPROVED"), QStringLiteral("REJECT"), QStringLiteral("ON PROCESS"),
                 QStringLiteral("DONE"), QStringLiteral("RETURN")});
    // "NEW" marks a request that isn't stored yet. request() turns it into an empty number, and
    // bt_saveClick() draws a real one only while it stands here.
    no_rff->setText(QStringLiteral("NEW"));
    for (QDateEdit* d : {request_date, receive_date, approve_date})
        d->setDate(SystemDate);
    request_by->setText(LoginUser);
    // An office missing from the list gives -1, which max() raises to 0, so the first office is
    // shown instead of none.
    cb_kantor->setCurrentIndex(std::max(0, cb_kantor->findData(LoginKodeKantor)));
    // With both lists empty this clears the grids and sets the totals to zero.
    showLines();
}

// Replaces the choices and selects the first one. An empty list leaves no selection, and
// bt_saveClick() then refuses to save.
void Tfr_EntryRFF::setStatuses(const QStringList& statuses)
{
    cb_request_status->clear();
    cb_request_status->addItems(statuses);
    cb_request_status->setCurrentIndex(statuses.isEmpty() ? -1 : 0);
}

void Tfr_EntryRFF::setLinesEditable(bool editable)
{
    // The attachment button is left out on purpose of this list: looking at attachments changes
    // nothing and stays possible on a locked request.
    for (QPushButton* b : {bt_detail_tambah, bt_detail_edit, bt_detail_hapus, bt_reload})
        b->setEnabled(editable);
}

// Puts a stored request on the screen without marking it changed. The status isn't taken from r;
// the box keeps what setStatuses() selected.
void Tfr_EntryRFF::loadRequest(const RffRequest& r, const QList<RffLine>& lines)
{
    loading_ = true;
    // The reverse of request(): an empty number becomes "NEW" and so makes the save treat the
    // request as unstored.
    no_rff->setText(r.no_rff.isEmpty() ? QStringLiteral("NEW") : r.no_rff);
    request_date->setDate(r.request_date);
    request_time->setText(r.request_time.toString(QStringLiteral("HH:mm:ss")));
    cb_kantor->setCurrentIndex(std::max(0, cb_kantor->findData(r.kode_kantor)));
    request_by->setText(r.request_by);
    subject_rff->setText(r.subject);
    savingsui::SetAmount(request_funding, r.request_funding);
    receive_by->setText(r.receive_by);
    // A date edit can't show an invalid date and ignores one it is given, so a step that hasn't
    // happened yet shows SystemDate.
    receive_date->setDate(r.receive_date.isValid() ? r.receive_date : SystemDate);
    receive_notes->setText(r.receive_notes);
    approve_by->setText(r.approve_by);
    approve_date->setDate(r.approve_date.isValid() ? r.approve_date : SystemDate);
    approve_notes->setText(r.approve_notes);
    result_notes->setText(r.result_notes);
    savingsui::SetAmount(result_funding, r.result_funding);
    lines_.clear();
    positions_.clear();
    // Only "K" goes to the cash and bank positions; any other mark counts as a request line.
    for (const RffLine& l : lines)
        (l.d_or_k == u"K" ? positions_ : lines_) << l;
    // Also recalculates request_funding as the sum of the request lines, which replaces the amount
    // set from r above.
    showLines();
    loading_ = false;
}

// Reads the screen back into a record, with texts trimmed. The lines aren't part of it; lines()
// returns them separately.
RffRequest Tfr_EntryRFF::request() const
{
    RffRequest r;
    r.no_rff = no_rff->text() == u"NEW" ? QString() : no_rff->text();
    r.request_by = request_by->text().trimmed();
    r.request_date = request_date->date();
    // Only the first eight characters are parsed, so "14:05:09.250" is read as 14:05:09. Text of
    // another shape gives an invalid time.
    r.request_time = QTime::fromString(request_time->text().left(8), QStringLiteral("HH:mm:ss"));
    r.request_funding = savingsui::AmountOf(request_funding);
    r.kode_kantor = cb_kantor->currentData().toString();
    r.subject = subject_rff->text().trimmed();
    r.request_status = cb_request_status->currentText();
    r.receive_by = receive_by->text().trimmed();
    r.receive_date = receive_date->date();
    r.receive_notes = receive_notes->text().trimmed();
    r.approve_by = approve_by->text().trimmed();
    r.approve_date = approve_date->date();
    r.approve_notes = approve_notes->text().trimmed();
    r.result_notes = result_notes->text().trimmed();
    r.result_funding = savingsui::AmountOf(result_funding);
    return r;
}

// Request lines come first, then the positions whose amount isn't zero, so a reloaded account
// without a balance is shown nowhere and not stored.
QList<RffLine> Tfr_EntryRFF::lines() const
{
    QList<RffLine> all = lines_;
    for (const RffLine& p : positions_)
        if (!p.jumlah.isZero())
            all << p;
    return all;
}

// Redraws everything that depends on lines_ and positions_: both grids, their totals and the
// requested amount. Each method that changes either list has to call it, or the screen and the
// amount to be saved fall behind.
void Tfr_EntryRFF::showLines()
{
    // Setting the row count first drops surplus rows from an earlier drawing and creates the ones
    // setRow() fills.
    DBGrid1->setRowCount(int(lines_.size()));
    Amount total;
    for (int i = 0; i < lines_.size(); ++i) {
        const RffLine& l = lines_[i];
        QString name;
        try {
            // The owner's name isn't part of the line and is looked up by savings account on each
            // redraw. If that fails the name stays blank and the line is still shown and counted.
            name = GetSQLValue(QStringLiteral("SELECT n.nama_nasabah FROM %1.tabung b JOIN %1.nasabah n ON n.nasabah_id = b.nasabah_id "
                                              "WHERE b.no_rekening=%2")
                                   .arg(DbName, QuotedStr(l.norek_tabungan)));
        } catch (const zdb::DbError&) {
        }
        setRow(DBGrid1, i, {l.no_rekening, l.norek_tabungan, name, l.kode_bank, l.nama_bank, l.subject, l.rek_transfer,
                            l.jumlah.toDisplay(2), l.kode_transfer});
        total += l.jumlah;
    }
    if (!lines_.isEmpty())
        DBGrid1->selectRow(0);
    QList<RffLine> shown;
    for (const RffLine& p : positions_)
        if (!p.jumlah.isZero())
            shown << p;
    // Uses the same non-zero rule as lines(), so the grid shows what a save would store. Balances
    // of 500, 0 and 200 give two rows and a total of 700.
    DBGrid2->setRowCount(int(shown.size()));
    Amount position;
    for (int i = 0; i < shown.size(); ++i) {
        setRow(DBGrid2, i, {shown[i].subject, shown[i].jumlah.toDisplay(2)});
        position += shown[i].jumlah;
    }
    savingsui::SetAmount(jml_request_dana, total);
    savingsui::SetAmount(jml_posisi_kasbank, position);
    // The requested amount is the request line's; the minimum cash setting
    // is read but does not enter it.
    GetParam(QStringLiteral("RFF_MIN_SALDO_KAS"), QStringLiteral("30000000"));
    savingsui::SetAmount(request_funding, total);
}

// Filling the form isn't a user's change, so nothing is recorded while loadRequest() has loading_
// set.
void Tfr_EntryRFF::no_rffChange()
{
    if (!loading_)
        result_ = 1;
}

// Runs the detail dialog for adding or editing and writes the outcome into *line. It returns
// false, with *line untouched, unless the dialog ended with result 2; marking the request as
// changed is left to the callers.
bool Tfr_EntryRFF::openLineDialog(int mode, RffLine* line)
{
    Tfr_EntryRFFDetail d(this);
    d.setStore(store_);
    // A new line starts from an empty dialog; only an existing one is loaded into it.
    if (mode != Tfr_EntryRFFDetail::Add && line)
        d.loadLine(*line);
    d.setMode(Tfr_EntryRFFDetail::Mode(mode));
    ExecModal(d);
    if (d.result() != 2 || !line)
        return false;
    const RffLine taken = d.line();
    const qint64 id = line->id;
    *line = taken;
    line->id = id;
    // An added line belongs to no stored request yet, so its rff_id is 0; an edited line keeps the
    // one the dialog returned.
    line->rff_id = mode == Tfr_EntryRFFDetail::Add ? 0 : line->rff_id;
    // Anything entered here is a request line. The mark keeps it out of the positions when
    // loadRequest() sorts the lines again.
    line->d_or_k = QStringLiteral("D");
    return true;
}

void Tfr_EntryRFF::pp_tambahClick()
{
    // Keeps lines_ at one entry at most when adding. Editing, viewing and saving rely on this and
    // look only at lines_[0].
    if (!lines_.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf Anda Hanya Boleh Menambahkan 1 Data..."));
        return;
    }
    RffLine l;
    // Works on a local line, so a cancelled dialog leaves lines_ empty.
    if (!openLineDialog(Tfr_EntryRFFDetail::Add, &l))
        return;
    lines_ << l;
    showLines();
    linesChanged_ = true;
    result_ = 1;
}

void Tfr_EntryRFF::pp_editClick()
{
    if (lines_.isEmpty())
        return;
    // The list's own entry is passed, not a copy; openLineDialog() writes to it only after the
    // dialog was confirmed.
    if (!openLineDialog(Tfr_EntryRFFDetail::Edit, &lines_[0]))
        return;
    showLines();
    linesChanged_ = true;
    result_ = 1;
}

void Tfr_EntryRFF::pp_hapusClick()
{
    // With nothing to delete the question isn't asked at all.
    if (lines_.isEmpty() || !ShowMsg(3, QStringLiteral("Yakin menghapus data tersebut ?")))
        return;
    // The line's files stay on the store until the request is saved without
    // it: a cancelled dialog must not leave a stored line whose files are gone.
    lines_.clear();
    showLines();
    linesChanged_ = true;
    result_ = 1;
}

void Tfr_EntryRFF::pp_lihat_lampiranClick()
{
    if (lines_.isEmpty())
        return;
    // The dialog gets a copy and its result is ignored, so viewing can neither alter the line nor
    // mark the request as changed.
    RffLine copy = lines_[0];
    Tfr_EntryRFFDetail d(this);
    d.setStore(store_);
    d.setMode(Tfr_EntryRFFDetail::ViewAttachments);
    d.loadLine(copy);
    ExecModal(d);
}

// Replaces all positions with the balances at SystemDate of the accounts set up for the request's
// office. The user confirms first, because the positions loaded with the request are lost.
void Tfr_EntryRFF::bt_reloadClick()
{
    if (!ShowMsg(3, QStringLiteral("Data Posisi Kas dan Bank akan direload, lanjutkan...?")))
        return;
    const QString office = cb_kantor->currentData().toString();
    try {
        // True when the office is its own branch. Only then does the query below also take the
        // accounts registered under '*'.
        const bool branch = GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.app_kode_kantor WHERE kode_kantor=%2 AND kode_kantor=kode_cabang")
                                            .arg(DbName, QuotedStr(office)))
                                .toInt()
            > 0;
        zdb::SqlQuery q(MainConnection(),
                        QStringLiteral("SELECT kode_perk, deskripsi, IFNULL(%1.AccPerkiraanGetSaldoKantorByTanggal(kode_perk, :tgl, :kantor), 0) "
                                       "AS saldo FROM %1.rff_kas_bank WHERE kode_kantor = :kantor2 OR (:branch = 1 AND kode_kantor = '*') "
                                       "ORDER BY kode_perk")
                            .arg(DbName));
        q.bindValue(QStringLiteral(":tgl"), SystemDate);
        // The office is needed in two places and bound under two names, once for the balance
        // function and once for the filter; both must get the same value.
        q.bindValue(QStringLiteral(":kantor"), office);
        q.bindValue(QStringLiteral(":kantor2"), office);
        q.bindValue(QStringLiteral(":branch"), branch ? 1 : 0);
        q.openOrThrow();
        // The old positions are dropped only after the query has opened, so a query that fails to
        // open leaves the grid as it was.
        positions_.clear();
        for (q.first(); !q.eof(); q.next()) {
            RffLine p;
            // Marks the row as a position, so that it returns to positions_ when the stored
            // request is loaded again.
            p.d_or_k = QStringLiteral("K");
            p.subject = q.text(QStringLiteral("deskripsi")).trimmed();
            // Zero balances are kept in positions_ as well; showLines(), lines() and the printout
            // skip them.
            p.jumlah = q.amount(QStringLiteral("saldo"));
            positions_ << p;
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    showLines();
    linesChanged_ = true;
    result_ = 1;
}

// Runs the checks from cheap to final and returns at the first failure with the dialog still open.
// After them a "NEW" request is inserted here, while a numbered one is only reported through
// result_ = 2, with request() and lines() holding its values.
void Tfr_EntryRFF::bt_saveClick()
{
    if (!CheckRequiredFields())
        return;
    const QString status = cb_request_status->currentText();
    if (status.trimmed().isEmpty()) {
        ShowMsg(2, QStringLiteral(" Request Status Tidak Boleh Kosong....!!!"));
        return;
    }
    // The balance matters only when the request is being finished and its line names a savings
    // account; other statuses skip the query.
    if (status == cash::rules::RffStatus::Done && !lines_.isEmpty() && !lines_[0].norek_tabungan.trimmed().isEmpty()) {
        // The line's own rule, as the posting will check it again: the
        // withdrawal itself and the day's other open requests count too.
        const RffLine& l = lines_[0];
        try {
            cash::rules::RffBalanceFigures f = cash::ReadRffBalanceFigures(l.norek_tabungan.trimmed(), SystemDate, l.id);
            // The account's figures come from the database, but the amount and closing costs come
            // from the line on screen, so an edit not yet stored is checked with its new values.
            f.jumlah = l.jumlah;
            f.penutupan = l.flag_penutupan_tab == 1;
            f.adm_penutupan = l.jml_adm_penutupan;
            f.selisih_penutupan = l.jml_selisih_penutupan;
            if (!cash::rules::balanceSuffices(f)) {
                ShowMsg(2, cash::rules::balanceWarning(f));
                return;
            }
        } catch (const zdb::DbError& e) {
            // If the balance can't be read, the save is refused rather than let through unchecked.
            ShowMsg(2, e.message());
            return;
        }
    }
    // The amount is the sum of the request lines, so this also refuses a request without a line.
    // Zero is refused as well as a negative amount.
    if (savingsui::AmountOf(request_funding) <= Amount()) {
        ShowMsg(2, QStringLiteral("Maaf, Jumlah request funding masih <= 0...!"));
        return;
    }
    // The realised amount is demanded only at the final status, since earlier steps don't know it
    // yet.
    if (status == cash::rules::RffStatus::Done && savingsui::AmountOf(result_funding) <= Amount()) {
        ShowMsg(2, QStringLiteral("Maaf, Jumlah realisasi funding masih <= 0...!"));
        return;
    }
    if (no_rff->text() == u"NEW") {
        // The number and time go into this copy first. The screen keeps "NEW" until the insert has
        // succeeded, so after a failure the next click tries the insert again with a newly drawn
        // number.
        RffRequest r = request();
        // Replaces the time read when the dialog opened, which may be long past by now.
        r.request_time = BankNow().time();
        try {
            cash::DrawRffNumber(r);
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
            return;
        }
        // Header, number and lines in one transaction: a request is stored
        // whole or not at all.
        SaveAction save(QStringLiteral("fr_EntryRFF"));
        SaveOptions options;
        options.errorFirst = true;
        // Any outcome other than Saved ends here, with the entered data still on screen and
        // result_ unchanged.
        if (save.run(cash::RffScript(cash::RffInsertStatements(r, lines())), options) != SaveOutcome::Saved)
            return;
        // Replaces "NEW" with the stored number, so a further save can't insert the request a
        // second time and the printout carries the real number.
        no_rff->setText(r.no_rff);
        request_time->setText(r.request_time.toString(QStringLiteral("HH:mm:ss")));
    }
    result_ = 2;
    // A finished request stays open so that it can be printed; saving is switched off and the user
    // leaves through Batal. With any other status the dialog closes.
    if (status == cash::rules::RffStatus::Done) {
        bt_save->setEnabled(false);
        bt_print->setEnabled(true);
        return;
    }
    accept();
}

// Asks only while result_ is 1. After a save it is 2, so leaving a finished request raises no
// question.
void Tfr_EntryRFF::reject()
{
    if (result_ == 1 && !ShowMsg(3, QStringLiteral("Batalkan Perubahan Data ?")))
        return;
    Tfr_template::reject();
}

void Tfr_EntryRFF::bt_printClick()
{
    QList<RffLine> shown;
    // The printout follows the same non-zero rule as the grid and lines().
    for (const RffLine& p : positions_)
        if (!p.jumlah.isZero())
            shown << p;
    if (lines_.isEmpty() && shown.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return;
    }
    // Without a request line an empty one stands in, so the attachment text below can still be
    // built for a printout of positions alone.
    const RffLine current = lines_.isEmpty() ? RffLine() : lines_[0];
    // Disabled while the report is built and previewed, so a second click can't start another. The
    // catch below doesn't return, so the button is enabled again after a report error too.
    bt_print->setEnabled(false);
    try {
        zsheet::DataTable request;
        // The order of these columns, followed by the amount, must match the order of the values
        // in addRow() below, because the rows are filled by position.
        for (const char* c : {"no_rekening", "norek_tabungan", "kode_bank", "nama_bank", "subject", "rek_transfer", "kode_transfer"})
            request.addColumn(QString::fromLatin1(c));
        request.addColumn(QStringLiteral("jumlah"), zsheet::ColumnKind::Decimal);
        for (const RffLine& l : lines_)
            request.addRow({l.no_rekening, l.norek_tabungan, l.kode_bank, l.nama_bank, l.subject, l.rek_transfer, l.kode_transfer,
                            l.jumlah.toSql(2)});
        zsheet::DataTable positions;
        positions.addColumn(QStringLiteral("subject"));
        positions.addColumn(QStringLiteral("jumlah"), zsheet::ColumnKind::Decimal);
        for (const RffLine& p : shown)
            positions.addRow({p.subject, p.jumlah.toSql(2)});
        // The engine gets all parameters and both datasets before RunReport(). RvCetakRFF1 carries
        // the request lines and RvCetakRFF2 the positions; the report refers to them by name, so a
        // renamed one has to change in both places.
        zrep::ReportEngine engine = PrepareReport(QStringLiteral("RptCetakRFF.zrpt"));
        engine.setParameter(QStringLiteral("NomorRFF"), no_rff->text());
        engine.setParameter(QStringLiteral("TanggalRFF"), LongDateId(request_date->date()));
        engine.setParameter(QStringLiteral("JamRFF"), request_time->text());
        // Parameters carry amounts already formatted for display, whereas the datasets pass them
        // through toSql() into decimal columns.
        engine.setParameter(QStringLiteral("JumlahRFF"), savingsui::AmountOf(request_funding).toDisplay(2));
        engine.setParameter(QStringLiteral("RealisasiRFF"), savingsui::AmountOf(result_funding).toDisplay(2));
        engine.setParameter(QStringLiteral("DataLampiran"),
                            cash::rules::attachmentListText(current.file_ktp, current.file_rk, current.file_spt, current.file_slip,
                                                            current.file_buku_tab));
        engine.setParameter(QStringLiteral("cNamaUser"), LoginUser.toUpper());
        engine.setParameter(QStringLiteral("cTglIndo"), LongDateId(SystemDate));
        engine.setParameter(QStringLiteral("cFooter"), LoginUser.toUpper() + QStringLiteral(", ") + LongDateId(SystemDate) + u' '
                                                            + BankNow().time().toString(QStringLiteral("HH:mm:ss")));
        engine.addDataset(QStringLiteral("RvCetakRFF1"), request);
        engine.addDataset(QStringLiteral("RvCetakRFF2"), positions);
        Tfr_FormPreview preview(this);
        preview.setWindowTitle(QStringLiteral("Print Preview - "));
        preview.bt_export_xls->hide();
        // The preview opens only when the report ran successfully.
        if (preview.RunReport(engine))
            preview.ShowModalPreview();
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    bt_print->setEnabled(true);
}
