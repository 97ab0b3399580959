#pragma once
// Funding requests in the database and outside it: reading a request and its
// lines, the statements of each workflow action (each one transaction whose
// first statement locks the request and checks it again), the balance
// figures of a request line, the attachment store and its transports, and
// the notices (message queue, e-mail gateway, push).

#include "cash/rules/RffRules.h"
#include "platform/net/FormPost.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QUrl>
#include <functional>
#include <memory>

namespace cash {

// One row of rff_detail, its columns in the table's order.
struct RffLine {
    qint64 id = 0;
    qint64 rff_id = 0;
    QString kode_trans;
    QString deskripsi_trans;
    QString no_rekening;
    QString norek_tabungan;
    QString rek_transfer;
    QString kode_bank;
    QString nama_bank;
    QString kode_transfer;
    QString d_or_k = QStringLiteral("D");
    QString subject;
    Amount jumlah;
    QString file_ktp;
    QString file_rk;
    QString file_spt;
    QString file_slip;
    QString file_buku_tab;
    int flag_penutupan_tab = 0;
    Amount jml_adm_penutupan;
    Amount jml_selisih_penutupan;

    QString file(rules::RffAttachment kind) const;
    void setFile(rules::RffAttachment kind, const QString& address);
};

// One row of rff.
struct RffRequest {
    qint64 id = 0;
    QString no_rff;
    QString request_by;
    QDate request_date;
    QTime request_time;
    Amount request_funding;
    QString kode_kantor;
    QString subject;
    QString request_status;
    QString approve_by;
    QDate approve_date;
    QString approve_notes;
    QString receive_by;
    QDate receive_date;
    QString receive_notes;
    QString result_notes;
    Amount result_funding;

    rules::RffState state() const { return {request_status, request_by, receive_by, approve_by}; }
};

// A save's script of `statements`: the user's line first, each statement
// ended for the script runner.
QStringList RffScript(const QStringList& statements);

// Read on the main connection; raise zdb::DbError. A missing request reads
// with id 0.
RffRequest ReadRff(qint64 id);
QList<RffLine> ReadRffLines(qint64 id);

// The user at the workstation as the workflow sees him.
rules::RffActor CurrentRffActor();

// The statements of a new request, header and lines, for one transaction:
// `r.id` and `r.no_rff` must be drawn (DrawRffNumber).
QStringList RffInsertStatements(const RffRequest& r, const QList<RffLine>& lines);
// Draws the id (get_auto_next_id) and the number (NO_RFF over rff.no_rff,
// the office and the request date) of a new request. Raises zdb::DbError.
void DrawRffNumber(RffRequest& r);

// The statements of one workflow action on request `r` (its new values):
// first sp_RffKunci, which locks the row and refuses it when the row no
// longer allows the action for `actor`, then the action's writes. An edit
// with `lines` replaces the request's lines; a result that closes the
// request also refuses a request whose journal is posted.
QStringList RffActionStatements(rules::RffAction action, const RffRequest& r, const rules::RffActor& actor,
                                const QList<RffLine>* lines = nullptr);

// The balance figures of a request line on savings account `norek` at
// `date`: the account's balance, blocks, minimum, pledge, and the other
// open requests of that date (status other than "DONE" and "REJECT")
// except line `exceptLineId` (0: none). Raises zdb::DbError.
rules::RffBalanceFigures ReadRffBalanceFigures(const QString& norek, const QDate& date, qint64 exceptLineId);

// The attachment store's settings: FTP_RFF_NAME, _USER, _PASSWORD, _FOLDER,
// _NAME_UPLOAD, _SSL and _HTTP. The password is kept enciphered with the
// installation key; one still stored by the old character shift is read
// and stored enciphered instead. It is never shown or logged.
struct RffStoreSettings {
    rules::RffStore store;
    QString user;
    QString password;
    bool ssl = false;  // FTP_RFF_SSL "YA": the FTP session must be encrypted
};
RffStoreSettings ReadRffStoreSettings();

// The transports of the attachment store and the notices; tests install
// their own (SetRffTransfer) instead of reaching a server.
class RffTransfer {
public:
    virtual ~RffTransfer() = default;
    // The HTTP upload service: a multipart post.
    virtual znet::PostAnswer upload(const QString& url, const QStringList& fields, const QList<znet::FormFile>& files);
    // The FTP store: empty on success, else the reason.
    virtual QString ftpUpload(const RffStoreSettings& s, const QString& path, const QString& localFile,
                              const std::function<void(qint64, qint64)>& progress);
    virtual QString ftpDelete(const RffStoreSettings& s, const QString& path);
    // Opens an attachment with the system's "open" action.
    virtual bool open(const QUrl& url);
};
RffTransfer& rffTransfer();
// Installs `t` (null: the real transports again).
void SetRffTransfer(std::unique_ptr<RffTransfer> t);

// Deletes the stored attachments of `lines` (those not blank) from the FTP
// store; the FTP paths that could not be deleted are returned.
QStringList DeleteRffFiles(const RffStoreSettings& s, const QList<RffLine>& lines);

// The e-mail gateway at HOST_KIRIM_EMAIL: one multipart post of "subyek",
// "tujuan", "cc" (left out when blank) and "pesan". False when it failed;
// callers of the workflow pass that over, as the gateway is a courtesy.
bool PostRffGatewayMail(const QString& subject, const QString& to, const QString& cc, const QString& body);

// The receipt notices of a received request (e-mail, queue row in
// `queueRow` for the action's script, and for "ON PROCESS" and "REJECT" the
// push notices); `send` false builds the queue row only.
QString RffReceiptQueueRow(const RffRequest& r, const QString& requesterEmail, const QString& cc);
void SendRffReceiptNotices(const RffRequest& r);
// The result notice's queue row (empty when there is nobody to tell).
QString RffResultQueueRow(const RffRequest& r, const QString& officeShown, const QString& officeFilter);

// Posts the journals of the requests (sp_posting_jurnal_rff), each as a
// save of its own and dated on the business date `tgl` (the day the money
// leaves the account): a refusal is shown with the retry question and the
// others go on. The numbers of those not posted, and of those whose outcome
// could not be known.
struct RffPostResult {
    int posted = 0;
    QStringList failures;
    QStringList unknown;
};
RffPostResult PostRffJournals(const QList<std::pair<qint64, QString>>& idAndNumber, const QDate& tgl);

}  // namespace cash
