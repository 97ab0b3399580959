#pragma once
// The request row of table flg_otorisasi, shared by the requesting and the
// approving workstation. The requester inserts the row (open, or already
// approved when the authoriser answered at the requester's workstation)
// and may delete it while it is open; the authoriser's workstation only
// answers an open row addressed to him. A row once answered is never
// changed again, so an answer and a withdrawal at the same moment cannot
// undo each other.

#include <QDate>
#include <QString>
#include <QStringList>

// States of `otorisasi`.
inline const QString RequestOpen = QStringLiteral("0");
inline const QString RequestApproved = QStringLiteral("1");
inline const QString RequestRejected = QStringLiteral("2");
inline const QString RequestNoResponse = QStringLiteral("9");

// Shown when a request or an approval could not be written: the requester
// must not wait for, or go on with, an answer that was never recorded.
inline const QString RequestNotSavedMessage =
    QStringLiteral("Permintaan Otorisasi gagal disimpan, silahkan dicoba kembali...!");

struct AuthorisationRow {
    QString user_id;    // the authoriser asked (open) or who approved
    QString modul;
    QString pesan;
    QString subject;
    QString otorisasi;  // RequestOpen or RequestApproved
    bool stampApproval = false;  // waktu_otorisasi := NOW() (fingerprint approvals)
};

// Reserves a new id with get_auto_next_id (atomic on the server: two
// workstations never get the same one) and inserts the row with this
// workstation's address, the business date and the server's time. The id,
// or empty when the insert failed (the statement routine has logged why).
// A failure to reserve the id is raised as zdb::DbError.
QString InsertAuthorisationRow(const AuthorisationRow& row);

// The answer of request `id`: RequestApproved, RequestRejected or (when
// `withNoResponse`) RequestNoResponse; RequestOpen while it waits or when
// the row is not there. Raises zdb::DbError.
QString ReadRequestAnswer(const QString& id, bool withNoResponse);
// The authoriser's reason of a rejection. Raises zdb::DbError.
QString ReadRejectionReason(const QString& id);
// Deletes the request while it is still open; an answered row stays.
bool WithdrawRequest(const QString& id);

// The authoriser's side: the first open request addressed to `userId` on
// `date` whose kind is not among `skippedKinds`, or "0". Raises zdb::DbError.
QString NextWaitingRequest(const QString& userId, const QDate& date, const QStringList& skippedKinds);
// The request's text as written. Raises zdb::DbError.
QString ReadRequestText(const QString& id);
// Writes the answer of `approverUserId` into his open request `id`:
// approved, or rejected with the reason. False when the statement failed.
bool AnswerRequest(const QString& id, const QString& approverUserId, bool approved, const QString& reason);
