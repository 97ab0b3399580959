/*
 * Loads funding requests and their lines, builds the SQL that creates, changes or removes them,
 * and handles the attachments, notices and journal posting around them. RffInsertStatements,
 * RffActionStatements and the two queue-row functions return SQL text only; nothing is written
 * until the caller runs it, so their statements can share one script made with RffScript. A new
 * request goes through DrawRffNumber first, because the header and its lines are both inserted
 * under the id drawn there. An action's list opens with a lock call, and the updates after it rely
 * on that check. File transfers all pass through one replaceable transfer object, while
 * PostRffJournals runs its own saves, one for each request.
 */
#include "cash/RffStore.h"

#include "core/BankClock.h"
#include "core/DateUtils.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/PushNotice.h"
#include "core/SaveScript.h"
#include "core/StoredSecrets.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"
#include "platform/net/Download.h"

#include <QDesktopServices>
#include <QUrl>

namespace cash {

using rules::RffAction;
using rules::RffAttachment;

namespace {

// ReadRffLines fetches its fields by name from this list, so a field added there must be added
// here too. That includes the columns that attachmentColumn names for the attachment kinds.
const QString kLineColumns = QStringLiteral(
    "id, rff_id, kode_trans, deskripsi_trans, no_rekening, norek_tabungan, rek_transfer, kode_bank, nama_bank, "
    "kode_transfer, d_or_k, subject, jumlah, file_ktp, file_rk, file_spt, file_slip, file_buku_tab, flag_penutupan_tab, "
    "jml_adm_penutupan, jml_selisih_penutupan");

// The query is returned opened and owned by the caller, who must keep the pointer as long as a
// reference to the query is in use. A failed open throws, so an empty result means that no row
// matched, not that the read went wrong. The keys of `bound` carry their colon, as in ":id".
std::unique_ptr<zdb::SqlQuery> openQuery(const QString& sql, const QVariantMap& bound = {})
{
    auto q = std::make_unique<zdb::SqlQuery>(MainConnection(), sql);
    for (auto it = bound.begin(); it != bound.end(); ++it)
        q->bindValue(it.key(), it.value());
    q->openOrThrow();
    return q;
}

QString amountSql(Amount a) { return a.toSql(2); }
// An invalid date becomes a bare NULL, without quotes, so a date that was not filled in is stored
// as absent.
QString dateSql(const QDate& d) { return d.isValid() ? SqlDate(d) : QStringLiteral("NULL"); }

// A "K" line is a position line and keeps only its subject and amount; a line with any other
// d_or_k is written as 'D' with the full set of columns. The line's own id is in neither column
// list, so a line that an edit writes again does not carry its old id over.
QString lineValues(qint64 rffIdSql, const RffLine& l)
{
    const QString rffId = QString::number(rffIdSql);
    if (l.d_or_k == u"K")
        return QStringLiteral("INSERT INTO %1.rff_detail (rff_id, d_or_k, subject, jumlah) VALUES (%2, 'K', %3, %4)")
            .arg(DbName, rffId, QuotedStr(l.subject), amountSql(l.jumlah));
    // The values below match these twenty columns by position alone, so a column added or moved
    // here needs the same change in the list. The closing-account flag is narrowed to 0 or 1: a
    // stored 2, for instance, would be written as 0.
    return QStringLiteral("INSERT INTO %1.rff_detail (rff_id, kode_trans, deskripsi_trans, no_rekening, norek_tabungan, "
                          "rek_transfer, kode_bank, nama_bank, kode_transfer, d_or_k, subject, jumlah, file_ktp, file_rk, "
                          "file_spt, file_slip, file_buku_tab, flag_penutupan_tab, jml_adm_penutupan, "
                          "jml_selisih_penutupan) VALUES (")
               .arg(DbName)
        + QStringList{rffId,
                      QuotedStr(l.kode_trans),
                      QuotedStr(l.deskripsi_trans),
                      QuotedStr(l.no_rekening),
                      QuotedStr(l.norek_tabungan),
                      QuotedStr(l.rek_transfer),
                      QuotedStr(l.kode_bank),
                      QuotedStr(l.nama_bank),
                      QuotedStr(l.kode_transfer),
                      QStringLiteral("'D'"),
                      QuotedStr(l.subject),
                      amountSql(l.jumlah),
                      QuotedStr(l.file_ktp),
                      QuotedStr(l.file_rk),
                      QuotedStr(l.file_spt),
                      QuotedStr(l.file_slip),
                      QuotedStr(l.file_buku_tab),
                      QString::number(l.flag_penutupan_tab == 1 ? 1 : 0),
                      amountSql(l.jml_adm_penutupan),
                      amountSql(l.jml_selisih_penutupan)}
              .join(QStringLiteral(", "))
        + u')';
}

// Position lines of amount 0 are not kept: they tell head office nothing.
QStringList linesInsert(qint64 rffId, const QList<RffLine>& lines)
{
    QStringList out;
    // Only "K" lines are dropped for a zero amount; a "D" line of 0 is still inserted. Two "D"
    // lines of 0 and 500 with two "K" lines of 0 and 900 give three statements, in the order of
    // the list.
    for (const RffLine& l : lines)
        if (l.d_or_k != u"K" || !l.jumlah.isZero())
            out << lineValues(rffId, l);
    return out;
}

// The allowed statuses travel as one comma-separated string, so a status name must not contain a
// comma. Id 7, statuses "ON QUEUE" and "RETURN" and owner ANI give sp_RffKunci(7, 'ON
// QUEUE,RETURN', 'ANI', '', 0, 0, 0). Actions that are not tied to the requester pass an empty
// owner, and those that do not exclude a user pass an empty notUser.
QString lockCall(qint64 id, const QStringList& from, const QString& owner, const QString& notUser, bool notReceiver,
                 bool notApprover, bool notPosted)
{
    return QStringLiteral("CALL %1.sp_RffKunci(%2, %3, %4, %5, %6, %7, %8)")
        .arg(DbName, QString::number(id), QuotedStr(from.join(u',')), QuotedStr(owner), QuotedStr(notUser),
             QString::number(notReceiver ? 1 : 0), QString::number(notApprover ? 1 : 0), QString::number(notPosted ? 1 : 0));
}

}  // namespace

// The switch has no default, so a compiler that checks enum switches can point out a kind added
// later. A value outside the enum gives an empty address, which DeleteRffFiles takes as no file.
QString RffLine::file(RffAttachment kind) const
{
    switch (kind) {
    case RffAttachment::Ktp: return file_ktp;
    case RffAttachment::Rk: return file_rk;
    case RffAttachment::Spt: return file_spt;
    case RffAttachment::Slip: return file_slip;
    case RffAttachment::BukuTab: return file_buku_tab;
    }
    return {};
}

// Must pair kinds and fields exactly as file() does: ReadRffLines fills the addresses through this
// method and DeleteRffFiles reads them through the other. An unknown kind changes nothing.
void RffLine::setFile(RffAttachment kind, const QString& address)
{
    switch (kind) {
    case RffAttachment::Ktp: file_ktp = address; break;
    case RffAttachment::Rk: file_rk = address; break;
    case RffAttachment::Spt: file_spt = address; break;
    case RffAttachment::Slip: file_slip = address; break;
    case RffAttachment::BukuTab: file_buku_tab = address; break;
    }
}

// Puts the statements after whatever NewScript supplies and closes each with a semicolon unless it
// already ends in one. Trailing blanks are ignored in that test, so "DELETE ...; " is not closed
// twice.
QStringList RffScript(const QStringList& statements)
{
    QStringList script = NewScript();
    for (const QString& s : statements)
        script << (s.trimmed().endsWith(u';') ? s : s + u';');
    return script;
}

// An id without a row gives back a default RffRequest rather than an error, so the caller must
// check that something was found. A failed read throws from openQuery instead.
RffRequest ReadRff(qint64 id)
{
    auto owned = openQuery(QStringLiteral("SELECT * FROM %1.rff WHERE id = :id").arg(DbName), {{QStringLiteral(":id"), id}});
    zdb::SqlQuery& q = *owned;
    RffRequest r;
    if (q.isEmpty())
        return r;
    r.id = q.int64(QStringLiteral("id"));
    r.no_rff = q.text(QStringLiteral("no_rff"));
    r.request_by = q.text(QStringLiteral("request_by"));
    r.request_date = q.date(QStringLiteral("request_date"));
    // The format has to match the whole text, so anything after the seconds is cut first:
    // "09:15:30.000" becomes "09:15:30", where the longer text would give an invalid time. An
    // empty value also gives an invalid time, which RffInsertStatements would write as NULL.
    r.request_time = QTime::fromString(q.text(QStringLiteral("request_time")).left(8), QStringLiteral("HH:mm:ss"));
    r.request_funding = q.amount(QStringLiteral("request_funding"));
    r.kode_kantor = q.text(QStringLiteral("kode_kantor"));
    r.subject = q.text(QStringLiteral("subject"));
    r.request_status = q.text(QStringLiteral("request_status"));
    r.approve_by = q.text(QStringLiteral("approve_by"));
    r.approve_date = q.date(QStringLiteral("approve_date"));
    r.approve_notes = q.text(QStringLiteral("approve_notes"));
    r.receive_by = q.text(QStringLiteral("receive_by"));
    r.receive_date = q.date(QStringLiteral("receive_date"));
    r.receive_notes = q.text(QStringLiteral("receive_notes"));
    r.result_notes = q.text(QStringLiteral("result_notes"));
    r.result_funding = q.amount(QStringLiteral("result_funding"));
    return r;
}

// The lines come with "D" before "K" and by id within each group, so repeated reads list them in
// the same order. A request without lines gives an empty list.
QList<RffLine> ReadRffLines(qint64 id)
{
    auto owned = openQuery(QStringLiteral("SELECT %2 FROM %1.rff_detail WHERE rff_id = :id ORDER BY d_or_k, id")
                                    .arg(DbName, kLineColumns),
                                {{QStringLiteral(":id"), id}});
    zdb::SqlQuery& q = *owned;
    QList<RffLine> lines;
    for (q.first(); !q.eof(); q.next()) {
        RffLine l;
        l.id = q.int64(QStringLiteral("id"));
        l.rff_id = q.int64(QStringLiteral("rff_id"));
        l.kode_trans = q.text(QStringLiteral("kode_trans"));
        l.deskripsi_trans = q.text(QStringLiteral("deskripsi_trans"));
        l.no_rekening = q.text(QStringLiteral("no_rekening"));
        l.norek_tabungan = q.text(QStringLiteral("norek_tabungan"));
        l.rek_transfer = q.text(QStringLiteral("rek_transfer"));
        l.kode_bank = q.text(QStringLiteral("kode_bank"));
        l.nama_bank = q.text(QStringLiteral("nama_bank"));
        l.kode_transfer = q.text(QStringLiteral("kode_transfer"));
        l.d_or_k = q.text(QStringLiteral("d_or_k"));
        l.subject = q.text(QStringLiteral("subject"));
        l.jumlah = q.amount(QStringLiteral("jumlah"));
        // The attachments are read by looping over the shared list of kinds, so a new kind needs
        // its case in setFile and its column in kLineColumns, but no new line here.
        for (RffAttachment kind : rules::kRffAttachments)
            l.setFile(kind, q.text(rules::attachmentColumn(kind)));
        l.flag_penutupan_tab = q.integer(QStringLiteral("flag_penutupan_tab"));
        l.jml_adm_penutupan = q.amount(QStringLiteral("jml_adm_penutupan"));
        l.jml_selisih_penutupan = q.amount(QStringLiteral("jml_selisih_penutupan"));
        lines << l;
    }
    return lines;
}

// The result is a snapshot of the user and his rights: a right granted or withdrawn later shows
// only after another call. The trimmed user name is what the lock calls receive as owner or as the
// excluded user.
rules::RffActor CurrentRffActor()
{
    rules::RffActor a;
    a.user = LoginUser.trimmed();
    a.receiver = CheckCashAuthority(LoginUser, QStringLiteral("RFF_RECEIVER"));
    a.approver = CheckCashAuthority(LoginUser, QStringLiteral("RFF_APPROVAL"));
    a.admin = IsAdminUser(LoginUser);
    return a;
}

// The request date and office must be set before this call, since the number is drawn from them.
// Both no_rff and id are filled in here. An answer that is not a number leaves the id at 0,
// because toLongLong returns 0 for it.
void DrawRffNumber(RffRequest& r)
{
    r.no_rff = NextNumberFromTemplate(QStringLiteral("rff"), QStringLiteral("no_rff"), QStringLiteral("NO_RFF"),
                                      r.request_date, r.kode_kantor, QString());
    r.id = GetSQLValue(QStringLiteral("SELECT %1.get_auto_next_id(%2, 'rff')").arg(DbName, QuotedStr(DbName))).toLongLong();
}

// The header comes before its lines, so the request exists by the time the lines refer to it.
// Receipt, approval and result fields are left out, because RffActionStatements fills them as the
// request moves on. The requested amount is taken from `r` as given and is not summed from the
// lines.
QStringList RffInsertStatements(const RffRequest& r, const QList<RffLine>& lines)
{
    QStringList s;
    s << QStringLiteral("INSERT INTO %1.rff (id, no_rff, request_by, request_date, request_time, request_funding, kode_kantor, "
                        "subject, request_status) VALUES (%2, %3, %4, %5, %6, %7, %8, %9, %10)")
             .arg(DbName, QString::number(r.id), QuotedStr(r.no_rff), QuotedStr(r.request_by), dateSql(r.request_date),
                  r.request_time.isValid() ? QuotedStr(r.request_time.toString(QStringLiteral("HH:mm:ss"))) : QStringLiteral("NULL"), amountSql(r.request_funding),
                  QuotedStr(r.kode_kantor), QuotedStr(r.subject), QuotedStr(r.request_status));
    s << linesInsert(r.id, lines);
    return s;
}

// The lock call stands first in every case, and the statements after it select by id alone without
// testing the status again. They must therefore run in the same transaction and in this order;
// without the lock, an update could overwrite a request that another user has just moved on.
// `lines` matters to Edit only.
QStringList RffActionStatements(RffAction action, const RffRequest& r, const rules::RffActor& actor,
                                const QList<RffLine>* lines)
{
    const QString id = QString::number(r.id);
    const QStringList from = rules::actionFromStatuses(action);
    QStringList s;
    switch (action) {
    // The owner is the current user even for an administrator, so an edit stays with the
    // requester. The status is set to OnQueue whatever `r` holds, which puts a returned request
    // back in the queue.
    case RffAction::Edit:
        s << lockCall(r.id, from, actor.user, QString(), false, false, false);
        s << QStringLiteral("UPDATE %1.rff SET request_funding = %2, subject = %3, request_status = %4 WHERE id = %5")
                 .arg(DbName, amountSql(r.request_funding), QuotedStr(r.subject), QuotedStr(rules::RffStatus::OnQueue), id);
        // A null `lines` leaves the stored lines alone, while a list replaces them all: with three
        // stored and two passed, the three are deleted and two inserted. An empty list is not the
        // same as null, as it removes every line.
        if (lines) {
            s << QStringLiteral("DELETE FROM %1.rff_detail WHERE rff_id = %2").arg(DbName, id);
            s << linesInsert(r.id, *lines);
        }
        break;
    case RffAction::Delete:
        // For an administrator the owner is passed empty, so the deletion is not tied to the
        // requester; anyone else must own the request. The lines go before the header so that no
        // line is left pointing at a deleted request.
        s << lockCall(r.id, from, actor.admin ? QString() : actor.user, QString(), false, false, false);
        s << QStringLiteral("DELETE FROM %1.rff_detail WHERE rff_id = %2").arg(DbName, id);
        s << QStringLiteral("DELETE FROM %1.rff WHERE id = %2").arg(DbName, id);
        break;
    case RffAction::Receive:
        // The acting user is passed as the excluded user, which keeps a requester from receiving
        // his own request. The new status comes from `r.request_status`, so the caller must have
        // set it to the decision before building the script.
        s << lockCall(r.id, from, QString(), actor.user, false, false, false);
        s << QStringLiteral("UPDATE %1.rff SET receive_by = %2, receive_date = %3, receive_notes = %4, request_status = %5 "
                            "WHERE id = %6")
                 .arg(DbName, QuotedStr(r.receive_by), dateSql(r.receive_date), QuotedStr(r.receive_notes),
                      QuotedStr(r.request_status), id);
        break;
    case RffAction::Approve:
        // Besides the requester, this lock also excludes the receiver, so receipt and approval
        // stay with two different people.
        s << lockCall(r.id, from, QString(), actor.user, true, false, false);
        s << QStringLiteral("UPDATE %1.rff SET approve_by = %2, approve_date = %3, approve_notes = %4, request_status = %5 "
                            "WHERE id = %6")
                 .arg(DbName, QuotedStr(r.approve_by), dateSql(r.approve_date), QuotedStr(r.approve_notes),
                      QuotedStr(r.request_status), id);
        break;
    case RffAction::Status:
        // Here the approver is excluded instead of the receiver, and the request must not have
        // been posted yet, since a result changed after posting would no longer agree with the
        // journal. Only the notes, the amount and the status are written.
        s << lockCall(r.id, from, QString(), actor.user, false, true, true);
        s << QStringLiteral("UPDATE %1.rff SET result_notes = %2, result_funding = %3, request_status = %4 WHERE id = %5")
                 .arg(DbName, QuotedStr(r.result_notes), amountSql(r.result_funding), QuotedStr(r.request_status), id);
        break;
    }
    return s;
}

// Gathers what is needed to judge a withdrawal from one savings account on a date. `sebelumnya` is
// the total other requests of that date already ask from the account, leaving out those that are
// DONE or REJECT. Open lines of 300 and 200 beside a DONE line of 500 give 500; with the line of
// 200 as `exceptLineId`, they give 300. Excluding the line being edited keeps its old amount from
// counting against its new one.
rules::RffBalanceFigures ReadRffBalanceFigures(const QString& norek, const QDate& date, qint64 exceptLineId)
{
    rules::RffBalanceFigures f;
    auto owned = openQuery(
        QStringLiteral("SELECT %1.TabGetSaldoAkhir(b.no_rekening, :tgl) AS saldo, IFNULL(b.saldo_blokir, 0) AS saldo_blokir, "
                       "b.no_rek_jam_kredit, b.saldo_jam_kredit, b.minimum, b.adm_per_bln, "
                       "(SELECT IFNULL(SUM(d.jumlah), 0) FROM %1.rff_detail d JOIN %1.rff r ON d.rff_id = r.id "
                       "  WHERE d.norek_tabungan = b.no_rekening AND d.d_or_k = 'D' AND r.request_status NOT IN ('DONE', 'REJECT') "
                       "    AND r.request_date = :tgl2 AND d.id <> :line) AS sebelumnya "
                       "FROM %1.tabung b WHERE b.no_rekening = :rek")
            .arg(DbName),
        {{QStringLiteral(":tgl"), date}, {QStringLiteral(":tgl2"), date}, {QStringLiteral(":line"), exceptLineId},
         {QStringLiteral(":rek"), norek}});
    zdb::SqlQuery& q = *owned;
    // An unknown account gives the default figures, with nothing in them to say that the account
    // was not found.
    if (q.isEmpty())
        return f;
    f.saldo = q.amount(QStringLiteral("saldo"));
    f.saldo_blokir = q.amount(QStringLiteral("saldo_blokir"));
    f.no_rek_jam_kredit = q.text(QStringLiteral("no_rek_jam_kredit"));
    f.saldo_jam_kredit = q.amount(QStringLiteral("saldo_jam_kredit"));
    f.minimum = q.amount(QStringLiteral("minimum"));
    f.adm_per_bln = q.amount(QStringLiteral("adm_per_bln"));
    f.sebelumnya = q.amount(QStringLiteral("sebelumnya"));
    return f;
}

// A parameter that is not set comes back as an empty string, so the settings can be incomplete
// without an error here. The password is read from the stored secrets, not from the parameters
// beside it.
RffStoreSettings ReadRffStoreSettings()
{
    RffStoreSettings s;
    s.store.name = GetParam(QStringLiteral("FTP_RFF_NAME"), QString());
    s.user = GetParam(QStringLiteral("FTP_RFF_USER"), QString());
    s.store.folder = GetParam(QStringLiteral("FTP_RFF_FOLDER"), QString());
    s.store.nameUpload = GetParam(QStringLiteral("FTP_RFF_NAME_UPLOAD"), QString());
    // Case and surrounding blanks do not matter, so " ya " turns SSL on; any other value, such as
    // "Y" or "1", leaves it off.
    s.ssl = GetParam(QStringLiteral("FTP_RFF_SSL"), QString()).trimmed().toUpper() == u"YA";
    s.store.http = GetParam(QStringLiteral("FTP_RFF_HTTP"), QString());
    s.password = StoredSecret(QStringLiteral("FTP_RFF_PASSWORD"));
    return s;
}

znet::PostAnswer RffTransfer::upload(const QString& url, const QStringList& fields, const QList<znet::FormFile>& files)
{
    return znet::postMultipartForm(QUrl(url), fields, files, 120000);
}

namespace {
// The SSL choice is not part of these settings; the upload and the delete each pass it to their
// call separately.
znet::FtpSettings ftpSettings(const RffStoreSettings& s)
{
    znet::FtpSettings f;
    f.host = s.store.name;
    f.user = s.user;
    f.password = s.password;
    f.timeoutSeconds = 120;
    return f;
}
}  // namespace

// An empty string means success and anything else is the error text, so callers test isEmpty()
// rather than a flag. ftpDelete below answers in the same way.
QString RffTransfer::ftpUpload(const RffStoreSettings& s, const QString& path, const QString& localFile,
                               const std::function<void(qint64, qint64)>& progress)
{
    const znet::DownloadResult r = znet::ftpUpload(ftpSettings(s), path, localFile, s.ssl, progress);
    return r.ok ? QString() : r.error;
}

QString RffTransfer::ftpDelete(const RffStoreSettings& s, const QString& path)
{
    const znet::DownloadResult r = znet::ftpDelete(ftpSettings(s), path, s.ssl);
    return r.ok ? QString() : r.error;
}

bool RffTransfer::open(const QUrl& url) { return QDesktopServices::openUrl(url); }

namespace {
// A static inside the function is created on first use, so it is ready even when another file's
// static initialisation asks for it. The pointer itself is returned by reference so that
// SetRffTransfer can replace what it holds.
std::unique_ptr<RffTransfer>& installedTransfer()
{
    static std::unique_ptr<RffTransfer> t = std::make_unique<RffTransfer>();
    return t;
}
}  // namespace

// The reference lasts only until the next SetRffTransfer, which destroys the object behind it;
// fetch it again for each use instead of storing it.
RffTransfer& rffTransfer() { return *installedTransfer(); }

// Takes ownership of the new object. Passing null puts the standard transfer back, so
// rffTransfer() always has an object to return.
void SetRffTransfer(std::unique_ptr<RffTransfer> t)
{
    installedTransfer() = t ? std::move(t) : std::make_unique<RffTransfer>();
}

// Works from lines already in memory, so it can still run once their rows are deleted, and it
// changes nothing in the database. A failed delete does not stop the rest: with three addresses
// and one failure, two files go and the one remaining path is returned. An empty list means
// nothing is left over.
QStringList DeleteRffFiles(const RffStoreSettings& s, const QList<RffLine>& lines)
{
    QStringList left;
    for (const RffLine& l : lines)
        for (RffAttachment kind : rules::kRffAttachments) {
            const QString address = l.file(kind).trimmed();
            if (address.isEmpty())
                continue;
            const QString path = rules::attachmentFtpPath(s.store, address);
            if (!rffTransfer().ftpDelete(s, path).isEmpty())
                left << path;
        }
    return left;
}

// Each field is sent as "name=value" text, and cc is left out altogether when blank. The result
// says only whether the post succeeded, not whether the mail reached anyone.
bool PostRffGatewayMail(const QString& subject, const QString& to, const QString& cc, const QString& body)
{
    QStringList fields{QStringLiteral("subyek=") + subject, QStringLiteral("tujuan=") + to};
    if (!cc.trimmed().isEmpty())
        fields << QStringLiteral("cc=") + cc;
    fields << QStringLiteral("pesan=") + body;
    const QString host = GetParam(QStringLiteral("HOST_KIRIM_EMAIL"), QStringLiteral("http://localhost:3838/email"));
    return znet::postMultipartForm(QUrl(host), fields, {}, 30000).ok;
}

namespace {

QString receiptBody(const RffRequest& r, bool queue)
{
    QStringList lines{QStringLiteral("Request For Funding"),
                      QString(),
                      QStringLiteral("No RFF=") + r.no_rff,
                      QStringLiteral("Tgl RFF=") + LongDateId(r.request_date),
                      QStringLiteral("Jam RFF=") + r.request_time.toString(QStringLiteral("HH:mm:ss")),
                      QStringLiteral("Tgl Receive=") + LongDateId(r.receive_date),
                      QStringLiteral("RFF Subject=") + r.subject,
                      QStringLiteral("RFF Status=") + r.request_status,
                      QStringLiteral("Receive Notes=") + r.receive_notes,
                      QString(),
                      QStringLiteral("User : ") + LoginUser};
    // The queued mail and the gateway mail differ only in these closing lines. As + binds tighter
    // than <<, the application title joins the text before it and the two form one line of the
    // body.
    if (queue)
        lines << QStringLiteral("Pesan System : Email ini dikirim menggunakan ") + ApplicationTitle << QString()
              << QStringLiteral("Email ini terkirim by user") << QString() << QStringLiteral("Terima Kasih");
    else
        lines << QStringLiteral("Email ini dikirim menggunakan ") + ApplicationTitle << QString() << QStringLiteral("Terima Kasih");
    return lines.join(QStringLiteral("\r\n"));
}

// Status "RETURN" and subject "Kas kecil" give "[RFF RETURN] Kas kecil". The direct mail, the
// queued mail and the push all use this text, so they read alike to the recipient.
QString receiptSubject(const RffRequest& r)
{
    return QStringLiteral("[RFF ") + r.request_status + QStringLiteral("] ") + r.subject;
}

// The star is part of the parameter's name; RffResultQueueRow reads the same family of names with
// its office filter in that place. The logged-in user's own address is added only when he has one.
QString receiptCc()
{
    QString cc = GetParam(QStringLiteral("EMAIL_HEAD_OPS*"), QStringLiteral("headops@localhost"));
    if (!LoginEmail.trimmed().isEmpty())
        cc += QStringLiteral(", ") + LoginEmail;
    return cc;
}

// Builds the row without inserting it. NOW() is evaluated by the database when the script runs, so
// the row carries the time of the save and not the time this text was built.
QString queueInsert(const QString& subject, const QString& body, const QString& to)
{
    return QStringLiteral("INSERT INTO %1.sys_pesan (user_id, waktu, subject, pesan, email_to, via_email, flg_aktif) "
                          "VALUES ('0', NOW(), %2, %3, %4, 1, 1)")
        .arg(DbName, QuotedStr(subject), QuotedStr(body), QuotedStr(to));
}

}  // namespace

// Returned as a statement so that the notice can be saved in the same script as the receipt
// itself. The cc addresses and the requester share the one recipient column, separated by commas.
QString RffReceiptQueueRow(const RffRequest& r, const QString& requesterEmail, const QString& cc)
{
    return queueInsert(receiptSubject(r), receiptBody(r, true), cc + QStringLiteral(", ") + requesterEmail);
}

// The mail is sent for every status, the push only for OnProcess and Reject, so a returned request
// brings the requester a mail and no push. The mail's result is not looked at, so a failed mail
// does not hold back the pushes.
void SendRffReceiptNotices(const RffRequest& r)
{
    const QString requesterEmail = GetUserEmail(r.request_by);
    PostRffGatewayMail(receiptSubject(r), requesterEmail, receiptCc(), receiptBody(r, false));
    if (r.request_status != rules::RffStatus::OnProcess && r.request_status != rules::RffStatus::Reject)
        return;
    // The push goes to the requester, to his superior as GetParentUserName gives it, and to each
    // user with the RFF_APPROVAL right. The superior is looked up from the first entry, so the
    // requester must stay first in the list.
    QStringList targets{GetUserIdOf(r.request_by)};
    targets << GetUserIdOf(GetParentUserName(targets.first()));
    auto owned = openQuery(QStringLiteral("SELECT `user` FROM %1.user_otorisasi WHERE jenis = 'RFF_APPROVAL'").arg(DbName));
    zdb::SqlQuery& q = *owned;
    for (q.first(); !q.eof(); q.next())
        targets << GetUserIdOf(q.text(QStringLiteral("user")));
    const QString pesan = QStringList{QStringLiteral("Request For Funding"),
                                      QStringLiteral("No. RFF=") + r.no_rff,
                                      QStringLiteral("Tgl. RFF=") + LongDateId(r.request_date),
                                      QStringLiteral("Jam. RFF=") + r.request_time.toString(QStringLiteral("HH:mm:ss")),
                                      QStringLiteral("Tgl. Receive=") + LongDateId(r.receive_date),
                                      QStringLiteral("RFF Subject=") + r.subject,
                                      QStringLiteral("RFF Status=") + r.request_status,
                                      QStringLiteral("Receive Notes=") + r.receive_notes}
                              .join(QStringLiteral("\r\n"));
    // Everyone gets the same message; only the user id and the sending time change from one push
    // to the next. A name for which no id was found is skipped.
    for (const QString& userId : targets) {
        if (userId.trimmed().isEmpty())
            continue;
        QStringList fields{QStringLiteral("id=0"),
                           QStringLiteral("txtTggl=") + r.receive_date.toString(QStringLiteral("yyyy-MM-dd")),
                           QStringLiteral("pesan=") + pesan,
                           QStringLiteral("subject=") + receiptSubject(r),
                           QStringLiteral("jam=") + BankNow().time().toString(QStringLiteral("HH:mm:ss")),
                           QStringLiteral("user_id=") + userId};
        SendAuthPush(fields, userId, QStringLiteral("0"));
    }
}

// Returns an empty string when there is nobody to write to. The caller must leave that out of the
// script, because RffScript would turn it into a lone semicolon. For other statuses, or with
// OtorisasiAndroid not set to "YA", the summary stays empty and the body holds only the closing
// lines.
QString RffResultQueueRow(const RffRequest& r, const QString& officeShown, const QString& officeFilter)
{
    QString summary;
    if (OtorisasiAndroid == u"YA" && (r.request_status == rules::RffStatus::Done || r.request_status == rules::RffStatus::Reject))
        summary = QStringList{QStringLiteral("Dear Head Ops : ") + officeShown,
                              QString(),
                              QStringLiteral("Request For Funding : "),
                              QStringLiteral("No. RFF        : ") + r.no_rff,
                              QStringLiteral("Tgl. RFF       : ") + LongDateId(r.request_date),
                              QStringLiteral("Jam. RFF       : ") + r.request_time.toString(QStringLiteral("HH:mm:ss")),
                              QStringLiteral("Tgl. Receive   : ") + LongDateId(r.receive_date),
                              QStringLiteral("Tgl. Approval  : ") + LongDateId(r.approve_date),
                              QStringLiteral("RFF Subject    : ") + r.subject,
                              QStringLiteral("RFF Status     : ") + r.request_status,
                              QStringLiteral("Approval Notes : ") + r.approve_notes,
                              QStringLiteral("Realisasi Dana : ") + r.result_funding.toDisplay(2),
                              QStringLiteral("Result Notes   : ") + r.result_notes,
                              QString(),
                              QStringLiteral("Terima Kasih")}
                      .join(QStringLiteral("\r\n"));
    QStringList to;
    // The office filter completes the parameter's name: "*" reads EMAIL_HEAD_OPS* and "01" reads
    // EMAIL_HEAD_OPS01. Blank addresses are dropped, so the joined list has no empty entries.
    for (const QString& e : {GetUserEmail(r.request_by), GetUserEmail(r.receive_by), GetUserEmail(r.approve_by),
                             GetParam(QStringLiteral("EMAIL_HEAD_OPS") + officeFilter, QString()), LoginEmail})
        if (!e.trimmed().isEmpty())
            to << e.trimmed();
    if (to.isEmpty())
        return {};
    const QString body = summary + QStringLiteral("\r\n\r\nUser : ") + LoginUser + QStringLiteral("\r\nEmail ini dikirim menggunakan ")
        + ApplicationTitle;
    return queueInsert(QStringLiteral("RFF No.") + r.no_rff + u' ' + r.request_status, body, to.join(QStringLiteral(", ")));
}

// Requests are posted one after another under the same journal date, and a refusal does not stop
// those that follow. Of three requests where the second is refused and the third gets no clear
// answer, the result holds posted = 1, the second number in failures and the third in unknown.
RffPostResult PostRffJournals(const QList<std::pair<qint64, QString>>& idAndNumber, const QDate& tgl)
{
    RffPostResult result;
    for (const auto& [id, number] : idAndNumber) {
        // Each request its own save: its token tells after a lost reply
        // whether the journal landed, and the procedure leaves a request
        // already posted as it is, so nothing is posted twice.
        SaveAction save(QStringLiteral("fr_BrowseTransaksiRFF"));
        SaveOptions options;
        options.question = SaveQuestion::ProsesRek(number);
        options.errorFirst = true;
        const QStringList script = RffScript({QStringLiteral("CALL %1.sp_posting_jurnal_rff(%2, %3)").arg(DbName, QString::number(id), SqlDate(tgl))});
        // Unknown is kept apart from NotSaved because such a journal may already be posted;
        // reporting it as a failure would tell the user something that was not established.
        switch (save.run(script, options)) {
        case SaveOutcome::Saved: ++result.posted; break;
        case SaveOutcome::NotSaved: result.failures << number; break;
        case SaveOutcome::Unknown: result.unknown << number; break;
        }
    }
    return result;
}

}  // namespace cash
