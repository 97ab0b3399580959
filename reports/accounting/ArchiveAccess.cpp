/*
 * Lets a user choose an archive database, decides whether a report on it may be printed, and
 * points the shared archive connection at it. CheckArchiveAccess weighs the user's stored requests
 * and, when none serves, leads into FileArchiveRequest, whose dialog supplies the reason that
 * writeRequest stores together with a notice to the approver. OpenArchive reads the archive's
 * connection row over the main connection and then reconnects the separate archive connection. The
 * dialogs report their outcome through the form's tag, where 2 means confirmed. Database errors
 * during the check or the opening end as a message to the user and a refusal.
 */
#include "reports/accounting/ArchiveAccess.h"

#include "core/Cipher.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/TemplateMasterData.h"
#include "reports/accounting/rules/ArchiveRules.h"
#include "security/AuthorisationRequest.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace {

// Requests, notices and archive settings go through this connection, not through the archive one,
// which OpenArchive disconnects and points elsewhere.
zdb::SqlConnection& mainConnection() { return dm_qln1->MyCon2; }

// Shown once the request and its notice are committed; the print that led here is still refused by
// CheckArchiveAccess.
const QString kWaitingText = QStringLiteral("Selanjutnya menunggu approval Dept Head Operasional...!!!");

// The user's requests for one key, as the access decision reads them.
QVector<zarchive::ArchiveRequest> readRequests(const QString& key)
{
    // The user's requests for the key are read whatever their approval or dates; telling a valid
    // one from a waiting or outdated one is left to DecideArchiveAccess.
    zdb::SqlQuery q(&mainConnection(), QStringLiteral("SELECT key_no, tgl_akhir, tgl_batas_arsip, user_id, approval, id_arsip "
                                                      "FROM %1.request_arsip WHERE key_no = :key AND user_id = :user")
                                           .arg(DbName));
    q.bindValue(QStringLiteral("key"), key);
    q.bindValue(QStringLiteral("user"), LoginUserId);
    // A failed read throws instead of giving an empty list, which the access check would take for
    // a user without requests.
    q.openOrThrow();
    QVector<zarchive::ArchiveRequest> rows;
    // The braces fill ArchiveRequest by position, so these values must stay in the order of its
    // members. No rows gives an empty list.
    for (q.first(); !q.eof(); q.next())
        rows.push_back({q.text(QStringLiteral("key_no")), q.date(QStringLiteral("tgl_akhir")), q.date(QStringLiteral("tgl_batas_arsip")),
                        q.text(QStringLiteral("user_id")), q.integer(QStringLiteral("approval")), q.text(QStringLiteral("id_arsip"))});
    return rows;
}

// The notice's text: Name=Value lines as the approver's inbox shows them.
QString requestText(const ArchiveRequestSpec& spec, const QString& reason)
{
    // The lines are joined by CR LF with no break after the last one. keyLine and nameLine arrive
    // with their own name and equals sign, so they go in as they are, while the other entries get
    // their name here.
    return QStringList{QStringLiteral("Transaksi=Request Arsip ") + spec.caption, QStringLiteral("Tanggal=") + LongDateId(SystemDate),
                       spec.keyLine, spec.nameLine,
                       QStringLiteral("Periode Laporan=") + LongDateId(spec.tgl1) + QStringLiteral(" s/d ") + LongDateId(spec.tgl2),
                       QStringLiteral("Nama Request=") + LoginUser.toUpper(), QStringLiteral("Keterangan=") + reason}
        .join(QStringLiteral("\r\n"));
}

// The request and its notice: both or neither. The ids are drawn inside the
// transaction (get_auto_next_id locks its counter row until the commit), so
// two workstations filing at once get two ids and a failed notice leaves no
// request behind. Empty on success, else the server's reason.
QString writeRequest(const ArchiveRequestSpec& spec, const QDate& validUntil, const QString& reason, const QString& approver)
{
    zdb::SqlConnection& c = mainConnection();
    // Nothing has begun when this fails, so the error is returned without a rollback.
    if (!c.startTransaction())
        return c.lastError().text();
    // Failures after the start leave through here. The caller reads an empty string as success, so
    // an error without text becomes "?". The connection's error text is taken as an argument
    // before the rollback runs, so the rollback cannot replace it.
    auto fail = [&c](const QString& why) {
        c.rollback();
        return why.isEmpty() ? QStringLiteral("?") : why;
    };
    // One query draws both ids and the time. DbName is used in two roles: bare, to qualify the
    // functions, and quoted, as the argument naming the schema of request_arsip. The notice's id
    // is drawn for DbAcc, because flg_otorisasi is written there.
    zdb::SqlQuery ids(&c, QStringLiteral("SELECT %1.get_auto_next_id(%2, 'request_arsip') AS id, "
                                         "%1.get_auto_next_id(%3, 'flg_otorisasi') AS notice, %1.get_jam() AS jam")
                              .arg(DbName, c.quote(DbName), c.quote(DbAcc)));
    if (!ids.open())
        return fail(ids.errorText());
    const QString id = ids.text(QStringLiteral("id"));
    const QString notice = ids.text(QStringLiteral("notice"));
    zdb::SqlQuery request(&c, QStringLiteral("INSERT INTO %1.request_arsip (id, key_no, tgl_akhir, tgl_batas_arsip, keterangan, id_arsip, "
                                             "id_form, user_id, otorisator, created) VALUES (:id, :key, :tgl_akhir, :tgl_batas, :ket, "
                                             ":arsip, :form, :user, :approver, NOW())")
                                  .arg(DbName));
    request.bindValue(QStringLiteral("id"), id.toLongLong());
    request.bindValue(QStringLiteral("key"), spec.key);
    // Only the end of the period is stored, and the access check is likewise given tgl2 alone; the
    // start date reaches just the notice text.
    request.bindValue(QStringLiteral("tgl_akhir"), spec.tgl2);
    request.bindValue(QStringLiteral("tgl_batas"), validUntil);
    request.bindValue(QStringLiteral("ket"), reason);
    request.bindValue(QStringLiteral("arsip"), spec.archiveCode);
    request.bindValue(QStringLiteral("form"), spec.form);
    request.bindValue(QStringLiteral("user"), LoginUserId);
    request.bindValue(QStringLiteral("approver"), approver);
    if (!request.exec())
        return fail(request.errorText());
    zdb::SqlQuery note(&c, QStringLiteral("INSERT INTO %1.flg_otorisasi (id, user_id, modul, id_modul, ip, pesan, subject, tgl, jam, "
                                          "otorisasi) VALUES (:id, :approver, 'REQUEST_ARSIP', :id_modul, :ip, :pesan, :subject, "
                                          ":tgl, :jam, '0')")
                               .arg(DbAcc));
    note.bindValue(QStringLiteral("id"), notice.toLongLong());
    note.bindValue(QStringLiteral("approver"), approver);
    // Ties the notice to its request: this is the id stored in request_arsip above, so both
    // inserts must use the same drawn value.
    note.bindValue(QStringLiteral("id_modul"), id);
    note.bindValue(QStringLiteral("ip"), GetLocalIP());
    note.bindValue(QStringLiteral("pesan"), requestText(spec, reason));
    note.bindValue(QStringLiteral("subject"), QStringLiteral("Request Arsip ") + spec.caption);
    note.bindValue(QStringLiteral("tgl"), SystemDate);
    // The time comes from the query that drew the ids, while the date beside it is the
    // application's SystemDate.
    note.bindValue(QStringLiteral("jam"), ids.text(QStringLiteral("jam")));
    if (!note.exec())
        return fail(note.errorText());
    // Neither row counts until this succeeds; a failed commit is rolled back and reported like a
    // failed insert.
    if (!c.commit())
        return fail(c.lastError().text());
    return QString();
}

}  // namespace

// The picker is steered through the shared Pick variables, so they must be set before the search
// and the modal run. The answer comes back through the form's tag and the current row of its
// query.
void PickArchive(QWidget* owner, QLineEdit* kode_arsip, QLineEdit* nm_arsip)
{
    auto picker = std::make_unique<Tfr_TemplateMasterData>(owner);
    PickTable = DbName + QStringLiteral(".sys_koneksi_arsip");
    PickKeyField = QStringLiteral("id");
    PickNameField = QStringLiteral("deskripsi");
    // Cleared because the variable is shared: a field name left by an earlier picker would
    // otherwise still apply to this table.
    PickActiveField.clear();
    PickCaption = QStringLiteral("Nama Arsip");
    picker->setWindowTitle(QStringLiteral("Data Arsip"));
    // Archives can be chosen here but not added or edited.
    picker->bt_tambah->hide();
    picker->bt_edit->hide();
    picker->bt_pilih->show();
    // The name tells whether there is a current choice, but the code is what is searched for: code
    // 3 with a name shown opens with a search for 3, and without a name no search is started.
    if (!nm_arsip->text().trimmed().isEmpty()) {
        picker->txt_search->setText(kode_arsip->text().trimmed());
        picker->txt_searchChange();
    }
    // Cleared before the run, so that the 2 tested below can only come from this run.
    picker->setTag(0);
    ExecModal(*picker);
    // Leaving the dialog in another way, or confirming with no row in the list, keeps both fields
    // as they were.
    if (picker->Tag() != 2 || picker->MyQMasterData.isEmpty())
        return;
    kode_arsip->setText(picker->MyQMasterData.text(QStringLiteral("kode")));
    nm_arsip->setText(picker->MyQMasterData.text(QStringLiteral("nama")));
}

QString ArchiveConnectError(const zdb::SqlConnection& session, const zdb::ConnectionSettings& settings)
{
    QString why = session.lastError().text();
    // An empty user name or password is skipped, because replacing an empty string would insert
    // the asterisks between the characters of the message.
    for (const QString& secret : {settings.user, settings.password})
        if (!secret.isEmpty())
            why.replace(secret, QStringLiteral("***"));
    return why;
}

// The code is trimmed for the lookup and in the result. Once the settings have been changed, a
// failed connect does not bring the former ones back, so the caller must stop on nullopt and not
// go on with the previous archive.
std::optional<OpenedArchive> OpenArchive(const QString& code)
{
    try {
        zdb::SqlQuery row(&mainConnection(), QStringLiteral("SELECT nama_database, host, port, user, password, tgl_akhir_arsip "
                                                            "FROM %1.sys_koneksi_arsip WHERE id = :id")
                                                 .arg(DbName));
        row.bindValue(QStringLiteral("id"), code.trimmed());
        row.openOrThrow();
        // A code without a row is raised as the same error type as a failed connection, so both
        // reach the user through the one handler below.
        if (row.isEmpty())
            throw zdb::DbError(QStringLiteral("Arsip ") + code.trimmed() + QStringLiteral(" tidak ada"));
        zdb::SqlConnection& arsip = dm_qln1->MyConArsip;
        // The archive session keeps the bank's clock and protocol of the
        // main one; only where it connects differs.
        zdb::ConnectionSettings s = mainConnection().settings();
        s.host = row.text(QStringLiteral("host"));
        s.port = row.integer(QStringLiteral("port"));
        s.database = row.text(QStringLiteral("nama_database"));
        // User and password are stored enciphered. They are deciphered into the settings only, and
        // a refusal that repeats them is masked before it is shown.
        s.user = DecryptText(row.text(QStringLiteral("user")));
        s.password = DecryptText(row.text(QStringLiteral("password")));
        // The old session ends before the settings are replaced, so the connect below opens a new
        // one with the chosen archive's host, schema and login.
        arsip.disconnect();
        arsip.settings() = s;
        OpenedArchive opened{code.trimmed(), s.database, row.date(QStringLiteral("tgl_akhir_arsip"))};
        if (!arsip.connect())
            throw zdb::DbError(ArchiveConnectError(arsip, s));
        return opened;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, QStringLiteral("Exception raised with message") + e.message());
        return std::nullopt;
    }
}

// Even after a request has been filed the answer is false, since the approval has yet to be given;
// the user has to start the print again later.
bool CheckArchiveAccess(QWidget* owner, const ArchiveRequestSpec& spec)
{
    try {
        // The same number of days serves the decision about existing requests and the limit date
        // of a new one.
        const int validity = zarchive::ArchiveValidityDays(GetParam(QStringLiteral("MAX_LIMIT_ARSIP"), QStringLiteral("7")));
        const QString approver = GetParam(QStringLiteral("USER_ID_DEPT_HEAD_OPS"), QStringLiteral("207"));
        switch (zarchive::DecideArchiveAccess(readRequests(spec.key), spec.key, LoginUserId, spec.tgl2, SystemDate, validity,
                                              spec.bypass)) {
        case zarchive::ArchiveAccess::Allowed:
            return true;
        case zarchive::ArchiveAccess::Waiting:
            ShowMsg(2, QStringLiteral("Maaf, Data arsip tersebut sedang menunggu approval Dept Head Operasional...!!!"));
            return false;
        case zarchive::ArchiveAccess::NeedsRequest:
            if (ShowMsg(3, QStringLiteral("Maaf, untuk data arsip membutuhkan approval ke Dept Head Operasional, lanjutkan proses approval ?")))
                FileArchiveRequest(owner, spec, validity, approver);
            return false;
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Reached after a database error: a check that could not be completed refuses the print.
    return false;
}

// The key is read-only and both dates are disabled, so the reason is the one field the user fills
// in; FileArchiveRequest sets the others before showing the dialog.
Tfr_EntryRequestArsip::Tfr_EntryRequestArsip(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryRequestArsip"));
    setWindowTitle(QStringLiteral("Form Request Data Arsip"));
    auto* grid = new QGridLayout(this);
    auto label = [&](int row, const QString& text) { grid->addWidget(new QLabel(text, this), row, 0); };
    key_no = new QLineEdit(this);
    key_no->setObjectName(QStringLiteral("key_no"));
    key_no->setReadOnly(true);
    tanggal_akhir = new QDateEdit(this);
    tanggal_akhir->setObjectName(QStringLiteral("tanggal_akhir"));
    tanggal_akhir->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tanggal_akhir->setEnabled(false);
    tanggal_batas = new QDateEdit(this);
    tanggal_batas->setObjectName(QStringLiteral("tanggal_batas"));
    tanggal_batas->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tanggal_batas->setEnabled(false);
    keterangan = new QPlainTextEdit(this);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    label(0, QStringLiteral("Key No"));
    grid->addWidget(key_no, 0, 1);
    label(1, QStringLiteral("Tanggal Akhir"));
    grid->addWidget(tanggal_akhir, 1, 1);
    label(2, QStringLiteral("Tanggal Batas"));
    grid->addWidget(tanggal_batas, 2, 1);
    label(3, QStringLiteral("Keterangan"));
    grid->addWidget(keterangan, 3, 1);
    bt_save = new QPushButton(QStringLiteral("&Save"), this);
    bt_save->setObjectName(QStringLiteral("bt_save"));
    bt_close = new QPushButton(QStringLiteral("&Cancel"), this);
    bt_close->setObjectName(QStringLiteral("bt_close"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_close);
    grid->addLayout(buttons, 4, 0, 1, 2);
    // Dates set by code also raise dateChanged, so filling the dialog marks it as changed until
    // markUnchanged is called.
    auto changed = [this] { changed_ = true; };
    connect(keterangan, &QPlainTextEdit::textChanged, this, changed);
    connect(tanggal_akhir, &QDateEdit::dateChanged, this, changed);
    connect(tanggal_batas, &QDateEdit::dateChanged, this, changed);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryRequestArsip::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_EntryRequestArsip::bt_closeClick);
    FormCreate();
}

void Tfr_EntryRequestArsip::bt_saveClick()
{
    // A reason made of blanks counts as empty and keeps the dialog open. The trimming serves this
    // test only; the text is stored as typed.
    if (keterangan->isEnabled() && keterangan->toPlainText().trimmed().isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Keterangan masih kosong !"));
        keterangan->setFocus();
        return;
    }
    // FileArchiveRequest tests the tag and not the dialog's result, so it has to be set before the
    // dialog closes.
    setTag(2);
    accept();
}

void Tfr_EntryRequestArsip::bt_closeClick()
{
    // Makes the Cancel button ask even when nothing was typed. Escape goes straight to reject and
    // asks only after a real change.
    changed_ = true;
    reject();
}

void Tfr_EntryRequestArsip::reject()
{
    // Leaving after a change asks first; an untouched dialog closes as it is.
    if (changed_ && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    // Set only when leaving is settled; a No to the question keeps the dialog open with its tag as
    // it was.
    setTag(1);
    Tfr_template::reject();
}

bool FileArchiveRequest(QWidget* owner, const ArchiveRequestSpec& spec, int validityDays, const QString& approver)
{
    // The head of operations cannot approve his own request: it is not
    // filed at all rather than addressed to its own maker.
    if (approver.trimmed() == LoginUserId.trimmed()) {
        ShowMsg(2, QStringLiteral("Otorisator tidak boleh user yang sama dengan user yang mengajukan...!"));
        return false;
    }
    Tfr_EntryRequestArsip f(owner);
    f.key_no->setText(spec.key);
    f.tanggal_akhir->setDate(spec.tgl2);
    // With a validity of 7 days and a system date of 10 March, the limit becomes 17 March.
    f.tanggal_batas->setDate(SystemDate.addDays(validityDays));
    // Has to follow the filling above, or closing the untouched dialog would ask about changes the
    // user never made.
    f.markUnchanged();
    f.setTag(0);
    ExecModal(f);
    if (f.Tag() != 2) {
        ShowMsg(2, QStringLiteral("Maaf, Anda belum kirim approval ke Dept Head Operasional...!!!"));
        return false;
    }
    // The transaction starts after the dialog has closed, so the id counters are not locked while
    // the user is typing.
    const QString failure = writeRequest(spec, f.tanggal_batas->date(), f.keterangan->toPlainText(), approver);
    if (!failure.isEmpty()) {
        ShowMsg(2, RequestNotSavedMessage + QStringLiteral("\r\n") + failure);
        return false;
    }
    ShowMsg(2, kWaitingText);
    return true;
}

Tfr_RequestArsip::Tfr_RequestArsip(QWidget* parent) : Tfr_template(parent), QRequestArsip(&dm_qln1->MyCon2)
{
    setObjectName(QStringLiteral("fr_RequestArsip"));
    setWindowTitle(QStringLiteral("Request Arsip"));
    // The left join keeps a request whose archive row no longer exists, with no description. An
    // id_form outside 1 to 4 gets an empty form name instead of dropping the row.
    QRequestArsip.setSql(QStringLiteral(
        "SELECT r.id, r.key_no, r.tgl_akhir, r.tgl_batas_arsip, r.keterangan, s.deskripsi, "
        "CASE r.id_form WHEN 1 THEN %2 WHEN 2 THEN %3 WHEN 3 THEN %4 WHEN 4 THEN %5 ELSE '' END AS nama_form, "
        "%1.get_nama_user(r.user_id) AS user_request, %1.get_nama_user(r.otorisator) AS user_app, r.approval, r.created, r.updated "
        "FROM %1.request_arsip r LEFT JOIN %1.sys_koneksi_arsip s ON s.id = r.id_arsip "
        "WHERE r.user_id = :user ORDER BY r.id DESC")
                             .arg(DbName, QuotedStr(zarchive::ArchiveFormName(1)), QuotedStr(zarchive::ArchiveFormName(2)),
                                  QuotedStr(zarchive::ArchiveFormName(3)), QuotedStr(zarchive::ArchiveFormName(4))));
    // The user is bound once here, so a refresh only has to close and reopen the query.
    QRequestArsip.bindValue(QStringLiteral("user"), LoginUserId);
    auto* layout = new QVBoxLayout(this);
    txt_search = new QLineEdit(this);
    txt_search->setObjectName(QStringLiteral("txt_search"));
    layout->addWidget(txt_search);
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&QRequestArsip);
    DBGrid1->setColumns({{QStringLiteral("key_no"), QStringLiteral("Key No")},
                         {QStringLiteral("tgl_akhir"), QStringLiteral("Tgl Data")},
                         {QStringLiteral("tgl_batas_arsip"), QStringLiteral("Tgl Batas Arsip")},
                         {QStringLiteral("keterangan"), QStringLiteral("Keterangan")},
                         {QStringLiteral("deskripsi"), QStringLiteral("Deskripsi")},
                         {QStringLiteral("nama_form"), QStringLiteral("Form")},
                         {QStringLiteral("user_request"), QStringLiteral("User")},
                         {QStringLiteral("user_app"), QStringLiteral("User Approval")},
                         {QStringLiteral("approval"), QStringLiteral("Approval")},
                         {QStringLiteral("created"), QStringLiteral("Created")},
                         {QStringLiteral("updated"), QStringLiteral("Updated")}});
    DBGrid1->setSearchBox(txt_search);
    layout->addWidget(DBGrid1);
    auto* buttons = new QHBoxLayout;
    bt_refresh = new QPushButton(QStringLiteral("Refresh"), this);
    bt_refresh->setObjectName(QStringLiteral("bt_refresh"));
    bt_keluar = new QPushButton(QStringLiteral("&Close"), this);
    bt_keluar->setObjectName(QStringLiteral("bt_keluar"));
    buttons->addStretch();
    buttons->addWidget(bt_refresh);
    buttons->addWidget(bt_keluar);
    layout->addLayout(buttons);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_RequestArsip::bt_refreshClick);
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 400);
    FormCreate();
    // The first load uses the refresh path, so a failure is shown in the same way and the
    // constructor still completes.
    bt_refreshClick();
}

void Tfr_RequestArsip::bt_refreshClick()
{
    // Closed first so that opening runs the statement again and brings in approvals given since
    // the last load.
    QRequestArsip.close();
    if (!QRequestArsip.open())
        ShowMsg(2, QRequestArsip.errorText());
}

void ShowArchiveRequests(QWidget* owner)
{
    Tfr_RequestArsip f(owner);
    ExecModal(f);
}
