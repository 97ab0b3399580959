/*
 * Holds the decisions behind funding requests as functions that work only on their arguments. For
 * money, reservedBalance feeds both the check and its warning text. For attachments, a suffix
 * becomes a file name, then a store address, and from that an FTP path. For the workflow,
 * refuseRffAction combines the actor's rights with the two status tables, so a change to a table
 * changes what it permits.
 */
#include "cash/rules/RffRules.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace cash::rules {

ClosingWithdrawal closingWithdrawal(Amount saldo, qint64 unit, Amount adm_penutupan)
{
    // Floor, not toward zero: a negative balance must not round up to less
    // debt than there is.
    const Amount step = Amount::fromInt(unit < 1 ? 1 : unit);
    ClosingWithdrawal c;
    // Balance 123,456, unit 1,000 and fee 5,000: the balance floors to 123,000, jumlah becomes
    // 118,000 and selisih 456.
    c.jumlah = saldo.roundTo(step, RoundMode::Floor) - adm_penutupan;
    // Taken from the finished amount rather than from the rounding, so the three parts add up to
    // the balance exactly.
    c.selisih = saldo - (adm_penutupan + c.jumlah);
    return c;
}

Amount reservedBalance(const RffBalanceFigures& f)
{
    // Closing drops only the minimum; blocked and pledged amounts still hold money back.
    return (f.penutupan ? Amount() : f.minimum) + f.saldo_blokir + f.saldo_jam_kredit;
}

bool balanceSuffices(const RffBalanceFigures& f)
{
    const Amount available = f.saldo - (f.jumlah + f.sebelumnya + f.adm_penutupan + f.selisih_penutupan);
    // Leaving exactly the reserved amount is enough. With a balance of 500,000, a line of 300,000
    // and earlier requests of 100,000, the 100,000 left passes against a reserve of 100,000.
    return available >= reservedBalance(f);
}

QString balanceWarning(const RffBalanceFigures& f)
{
    auto n = [](Amount a) { return a.toDisplay(0); };
    return QStringList{QStringLiteral("Saldo Tabungan : ") + n(f.saldo),
                       QStringLiteral("Saldo Blokir : ") + n(f.saldo_blokir),
                       QStringLiteral("Saldo Minimum : ") + n(f.minimum),
                       QStringLiteral("Adm Perbulan : ") + n(f.adm_per_bln),
                       QStringLiteral("Jumlah Request Sebelumnya : ") + n(f.sebelumnya),
                       QStringLiteral("Jumlah Adm Penutupan : ") + n(f.adm_penutupan),
                       QStringLiteral("Jumlah Selisih Penutupan : ") + n(f.selisih_penutupan),
                       QStringLiteral("Jaminan Kredit No : ") + f.no_rek_jam_kredit + QStringLiteral(" Sejumlah : ") +
                           n(f.saldo_jam_kredit),
                       QStringLiteral("Saldo yang dapat di tarik : ") + n(f.saldo - reservedBalance(f)),
                       QStringLiteral("Jumlah Saldo Tabungan tidak cukup untuk melakukan transaksi, Transaksi tidak "
                                      "dapat dilanjutkan !")}
        .join(QStringLiteral("\r\n"));
}

QString attachmentColumn(RffAttachment kind)
{
    switch (kind) {
    case RffAttachment::Ktp: return QStringLiteral("file_ktp");
    case RffAttachment::Rk: return QStringLiteral("file_rk");
    case RffAttachment::Spt: return QStringLiteral("file_spt");
    case RffAttachment::Slip: return QStringLiteral("file_slip");
    case RffAttachment::BukuTab: return QStringLiteral("file_buku_tab");
    }
    return {};
}

// Suffixes do not simply mirror the column names: BukuTab is stored in file_buku_tab but its files
// end in "_BT".
QString attachmentSuffix(RffAttachment kind)
{
    switch (kind) {
    case RffAttachment::Ktp: return QStringLiteral("_KTP");
    case RffAttachment::Rk: return QStringLiteral("_RK");
    case RffAttachment::Spt: return QStringLiteral("_SPT");
    case RffAttachment::Slip: return QStringLiteral("_SLIP");
    case RffAttachment::BukuTab: return QStringLiteral("_BT");
    }
    return {};
}

std::optional<QString> refusePathPart(const QString& what, const QString& part)
{
    // These parts become folders and file names on the store: a separator or
    // a parent step would put the file somewhere else, over another
    // customer's files; a blank identity number would put every such
    // customer's files in one folder.
    if (part.trimmed().isEmpty())
        return what + QStringLiteral(" masih kosong !");
    if (part.contains(u'/') || part.contains(u'\\') || part.contains(QStringLiteral("..")))
        return what + QStringLiteral(" tidak boleh berisi \"/\", \"\\\" atau \"..\" !");
    return std::nullopt;
}

QString attachmentUploadName(const QString& norek_tabungan, RffAttachment kind)
{
    return norek_tabungan + attachmentSuffix(kind);
}

QString attachmentFileName(const QString& norek_tabungan, RffAttachment kind, const QString& localFile)
{
    // suffix() returns only what follows the last dot, so "scan.page.jpg" for account "123" and
    // Ktp becomes "123_KTP.jpg".
    const QString ext = QFileInfo(localFile).suffix();
    return attachmentUploadName(norek_tabungan, kind) + (ext.isEmpty() ? QString() : QStringLiteral(".") + ext);
}

QString attachmentAddress(const RffStore& store, const QString& no_id, const QString& fileName)
{
    // No separator is added around the folder, so the setting has to carry its own slashes. The
    // parts are joined as given; refusePathPart is the check for them.
    return store.addressPrefix() + store.folder + no_id + QStringLiteral("/debitur/") + fileName;
}

QString attachmentFtpPath(const RffStore& store, const QString& address)
{
    const QString prefix = store.addressPrefix();
    // An empty prefix would be found at position 0, and the upload name would then be put in front
    // of the whole address.
    if (prefix.isEmpty())
        return address;
    const qsizetype at = address.indexOf(prefix);
    if (at < 0)
        return address;
    // A copy is needed because replace() changes the string in place. Replacing by position
    // touches only the first occurrence.
    QString path = address;
    return path.replace(at, prefix.size(), store.nameUpload);
}

bool openableAddress(const RffStore& store, const QString& address)
{
    const QString prefix = store.addressPrefix();
    const bool web = address.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
                     address.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
    // The scheme test ignores case but the prefix test does not. An empty prefix is refused
    // explicitly, since every address starts with it.
    return web && !prefix.isEmpty() && address.startsWith(prefix) && !address.contains(QStringLiteral(".."));
}

UploadReply readUploadReply(int httpStatus, const QByteArray& body)
{
    // stored starts as false, so each early return below reports a failed upload without setting
    // it.
    UploadReply r;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        // An unreadable body after a 2xx is still not a stored file; only the message differs from
        // that of an HTTP error.
        r.message = httpStatus >= 200 && httpStatus < 300
                        ? QStringLiteral("Jawaban server upload tidak dapat dibaca")
                        : QStringLiteral("HTTP %1").arg(httpStatus);
        return r;
    }
    const QJsonObject o = doc.object();
    // Going through QVariant also turns a numeric message into text; a missing member gives an
    // empty string.
    r.message = o.value(QStringLiteral("message")).toVariant().toString();
    if (httpStatus < 200 || httpStatus >= 300) {
        if (r.message.isEmpty())
            r.message = QStringLiteral("HTTP %1").arg(httpStatus);
        return r;
    }
    // Accepts true, the numbers 1 and 200, or one of the listed words in any case. Null, arrays
    // and objects convert to an empty string and so do not count as success.
    auto says = [](const QJsonValue& v) {
        if (v.isBool())
            return v.toBool();
        if (v.isDouble())
            return v.toInt() == 1 || v.toInt() == 200;
        const QString t = v.toString().trimmed().toLower();
        return t == u"success" || t == u"ok" || t == u"true" || t == u"sukses" || t == u"berhasil";
    };
    // Either member is enough on its own. A 2xx reply that has neither is not taken as stored.
    r.stored = (o.contains(QStringLiteral("status")) && says(o.value(QStringLiteral("status")))) ||
               (o.contains(QStringLiteral("success")) && says(o.value(QStringLiteral("success"))));
    return r;
}

QStringList actionFromStatuses(RffAction action)
{
    switch (action) {
    case RffAction::Edit:
    case RffAction::Delete:
    // RETURN is a starting status too, so a returned request can be corrected and received again.
    case RffAction::Receive: return {RffStatus::OnQueue, RffStatus::Return};
    case RffAction::Approve: return {RffStatus::OnProcess};
    case RffAction::Status: return {RffStatus::OnProcess, RffStatus::Approved, RffStatus::Reject, RffStatus::Done};
    }
    return {};
}

QStringList actionToStatuses(RffAction action)
{
    switch (action) {
    case RffAction::Edit: return {RffStatus::OnQueue};
    case RffAction::Delete: return {};
    case RffAction::Receive: return {RffStatus::OnProcess, RffStatus::Return, RffStatus::Reject};
    case RffAction::Approve: return {RffStatus::Approved, RffStatus::Reject};
    case RffAction::Status: return {RffStatus::Done, RffStatus::Reject, RffStatus::Return};
    }
    return {};
}

std::optional<QString> refuseRffAction(RffAction action, const RffActor& actor, const RffState& state,
                                       const QString& newStatus)
{
    const QString me = actor.user.trimmed();
    // User names are compared trimmed and without regard to case, so "Budi " and "BUDI" are the
    // same person in each of the ownership checks.
    const bool own = state.request_by.trimmed().compare(me, Qt::CaseInsensitive) == 0;
    const QString& status = state.request_status;
    switch (action) {
    case RffAction::Edit:
        if (!own)
            return QStringLiteral("Maaf, RFF ini dibuat dan dapat diubah oleh ") + state.request_by + QStringLiteral("...!");
        break;
    case RffAction::Delete:
        if (!actionFromStatuses(action).contains(status))
            return QStringLiteral("Maaf, Data sudah diproses tidak dapat dihapus...!");
        if (!own && !actor.admin)
            return QStringLiteral("Maaf, RFF ini dibuat dan dapat dihapus oleh ") + state.request_by + QStringLiteral("...!");
        // Delete returns here because the maker-and-checker rule below would otherwise stop
        // requesters from deleting their own requests.
        return std::nullopt;
    case RffAction::Receive:
    case RffAction::Status:
        if (!actor.receiver)
            return QStringLiteral("Maaf, User anda bukan penerima RFF (RFF_RECEIVER)...!");
        // Only Receive is stopped at DONE. Status may start from DONE, for example to set it to
        // RETURN.
        if (action == RffAction::Receive && status == RffStatus::Done)
            return QStringLiteral("Maaf, Data Sudah DONE tidak bisa diproses lagi!");
        break;
    case RffAction::Approve:
        // The receiver right overrides the approver right, so a user holding both cannot approve.
        if (actor.receiver || !actor.approver)
            return QStringLiteral("Maaf, User anda bukan pemberi approval RFF (RFF_APPROVAL)...!");
        if (status == RffStatus::Done)
            return QStringLiteral("Maaf, Data Sudah DONE tidak bisa diproses lagi!");
        if (state.receive_by.trimmed().compare(me, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Maaf, RFF ini diterima oleh user anda sendiri, tidak dapat di-approve oleh user yang sama...!");
        break;
    }
    // Maker and checker: whoever asked for the money does not pass it on.
    if (action != RffAction::Edit && own)
        return QStringLiteral("Maaf, RFF ini dibuat oleh user anda sendiri, tidak dapat diproses oleh user yang sama...!");
    // The user who approved a request may not set its later status either. The blank test keeps a
    // request without an approver from matching an empty user name.
    if (action == RffAction::Status && !state.approve_by.trimmed().isEmpty() &&
        state.approve_by.trimmed().compare(me, Qt::CaseInsensitive) == 0)
        return QStringLiteral("Maaf, RFF ini di-approve oleh user anda sendiri, tidak dapat diproses oleh user yang sama...!");
    if (!actionFromStatuses(action).contains(status))
        return QStringLiteral("Maaf, Status RFF saat ini ") + status + QStringLiteral(", tidak dapat diproses...!");
    // An empty newStatus skips this test, so a caller can ask whether the action is open before a
    // status is chosen. Approve with DONE is refused here, as it may end only in APPROVED or
    // REJECT.
    if (!newStatus.isEmpty() && !actionToStatuses(action).contains(newStatus))
        return QStringLiteral("Maaf, Status ") + newStatus + QStringLiteral(" tidak dapat dipilih...!");
    return std::nullopt;
}

McmTotals mcmTotals(const QList<Amount>& jumlah)
{
    McmTotals t;
    for (const Amount& a : jumlah) {
        ++t.count;
        // Each amount is rounded before it is added: two lines of 100.50 give 202, while rounding
        // their sum would give 201.
        t.sum += a.roundTo(Amount::fromInt(1), RoundMode::HalfUp);
    }
    return t;
}

QString attachmentListText(const QString& file_ktp, const QString& file_rk, const QString& file_spt,
                           const QString& file_slip, const QString& file_buku_tab)
{
    // The printed order differs from the parameter order, so each file is paired with its label
    // here. The pointers refer to the caller's strings, which outlive the loop.
    const std::pair<const QString*, const char*> order[] = {{&file_ktp, ". KTP"},
                                                            {&file_spt, ". SPT"},
                                                            {&file_slip, ". Slip Penarikan"},
                                                            {&file_rk, ". Rekening Koran"},
                                                            {&file_buku_tab, ". FC Buku Tabungan"}};
    QString text = QStringLiteral("Dengan Lampiran :");
    int n = 0;
    // The number rises only for attachments that are present: with just SPT and Rekening Koran the
    // list reads "1. SPT" and "2. Rekening Koran".
    for (const auto& [file, name] : order)
        if (!file->trimmed().isEmpty())
            text += QStringLiteral("\r\n") + QString::number(++n) + QString::fromLatin1(name);
    return text;
}

}  // namespace cash::rules
