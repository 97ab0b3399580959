#pragma once
// Funding requests in memory: the amount that closes a savings account, the
// balance check of a request line, the attachment store's names, addresses
// and FTP paths, who may move a request from which status to which, and the
// totals of the bulk-transfer sheet.

#include "platform/money/Amount.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace cash::rules {

// The statuses of a request.
namespace RffStatus {
inline const QString OnQueue = QStringLiteral("ON QUEUE");
inline const QString OnProcess = QStringLiteral("ON PROCESS");
inline const QString Approved = QStringLiteral("APPROVED");
inline const QString Reject = QStringLiteral("REJECT");
inline const QString Return = QStringLiteral("RETURN");
inline const QString Done = QStringLiteral("DONE");
}  // namespace RffStatus

// A withdrawal that closes the account: the balance rounded down to the unit,
// less the product's closing fee; what the rounding leaves is the remainder,
// so that amount + fee + remainder is the whole balance. A unit below 1
// counts as 1.
struct ClosingWithdrawal {
    Amount jumlah;
    Amount selisih;
};
ClosingWithdrawal closingWithdrawal(Amount saldo, qint64 unit, Amount adm_penutupan);

// The figures of a line's balance check, read at save time.
struct RffBalanceFigures {
    Amount saldo;               // TabGetSaldoAkhir at the business date
    Amount saldo_blokir;
    Amount minimum;
    Amount adm_per_bln;         // shown only
    QString no_rek_jam_kredit;  // shown only
    Amount saldo_jam_kredit;
    Amount sebelumnya;          // the day's other open requests on the account
    Amount jumlah;              // this line's amount
    bool penutupan = false;     // the line closes the account
    Amount adm_penutupan;
    Amount selisih_penutupan;
};
// What must stay on the account: the minimum (not for a closing), the
// blocked and the pledged amounts.
Amount reservedBalance(const RffBalanceFigures& f);
// The line fits: balance less the line (amount, fee, remainder) and the
// day's other open requests leaves at least what must stay.
bool balanceSuffices(const RffBalanceFigures& f);
// The ten-line refusal, amounts as "#,#0".
QString balanceWarning(const RffBalanceFigures& f);

// The five attachments of a request line, in the order of the dialog.
enum class RffAttachment { Ktp, Rk, Spt, Slip, BukuTab };
inline constexpr RffAttachment kRffAttachments[] = {RffAttachment::Ktp, RffAttachment::Rk, RffAttachment::Spt,
                                                    RffAttachment::Slip, RffAttachment::BukuTab};
QString attachmentColumn(RffAttachment kind);  // "file_ktp" ...
QString attachmentSuffix(RffAttachment kind);  // "_KTP" ...

// Where the store keeps a line's files. Every part that becomes a folder or
// a file name is refused when it could leave its folder.
struct RffStore {
    QString http;        // FTP_RFF_HTTP, the addresses' scheme prefix
    QString name;        // FTP_RFF_NAME, the host
    QString folder;      // FTP_RFF_FOLDER
    QString nameUpload;  // FTP_RFF_NAME_UPLOAD
    QString addressPrefix() const { return http + name; }
};

// A refusal of a part of a path: "/", "\" or ".." in it, or blank.
std::optional<QString> refusePathPart(const QString& what, const QString& part);

// The file name: savings account + suffix + the local file's extension
// (with its dot; none when the file has none).
QString attachmentFileName(const QString& norek_tabungan, RffAttachment kind, const QString& localFile);
// The name the upload service stores under ("rename_file"), without extension.
QString attachmentUploadName(const QString& norek_tabungan, RffAttachment kind);
// <http><name><folder><identity number>/debitur/<file name>.
QString attachmentAddress(const RffStore& store, const QString& no_id, const QString& fileName);
// The address with its first <http><name> replaced by <nameUpload>.
QString attachmentFtpPath(const RffStore& store, const QString& address);
// An address the dialog may open with a double click: an http(s) address
// under the store's prefix.
bool openableAddress(const RffStore& store, const QString& address);

// The upload service's reply: stored only on an HTTP 2xx whose JSON object
// says so ("status" true, "success" or "ok", or "success" true); `message`
// is its "message" member, or why the reply was not understood.
struct UploadReply {
    bool stored = false;
    QString message;
};
UploadReply readUploadReply(int httpStatus, const QByteArray& body);

// Who acts on a request.
struct RffActor {
    QString user;
    bool receiver = false;  // holds RFF_RECEIVER
    bool approver = false;  // holds RFF_APPROVAL (a holder of both acts as receiver)
    bool admin = false;
};
enum class RffAction { Edit, Delete, Receive, Approve, Status };
// The request as it stands.
struct RffState {
    QString request_status;
    QString request_by;
    QString receive_by;
    QString approve_by;
};
// The statuses an action starts from and those it may end in.
QStringList actionFromStatuses(RffAction action);
QStringList actionToStatuses(RffAction action);
// Nothing when the actor may take the action on the request now (to
// `newStatus` when the action sets one, empty otherwise); else the refusal.
// The requester never receives, approves or closes his own request, and the
// approver is never the user who received it.
std::optional<QString> refuseRffAction(RffAction action, const RffActor& actor, const RffState& state,
                                       const QString& newStatus = {});

// The bulk-transfer header's totals: the number of lines and the sum of
// their amounts as the lines carry them, each rounded half away from zero
// to whole rupiah (the bank checks the header against its lines).
struct McmTotals {
    int count = 0;
    Amount sum;
};
McmTotals mcmTotals(const QList<Amount>& jumlah);

// "Dengan Lampiran :" and, on lines of their own, the attachments present
// numbered from 1: ". KTP", ". SPT", ". Slip Penarikan", ". Rekening Koran",
// ". FC Buku Tabungan" in that order. Arguments by column name.
QString attachmentListText(const QString& file_ktp, const QString& file_rk, const QString& file_spt,
                           const QString& file_slip, const QString& file_buku_tab);

}  // namespace cash::rules
