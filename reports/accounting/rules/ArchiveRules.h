#pragma once
// What the archive screens decide without a widget or a connection: whether
// a user's requests let him read an archive, the validity setting, the
// names of the request list's forms, the work-table names, and where a
// print's period splits between the archive and the live books.

#include <QDate>
#include <QString>
#include <QVector>

namespace zarchive {

// One row of request_arsip as the access decision reads it.
struct ArchiveRequest {
    QString key_no;
    QDate tgl_akhir;        // the data date the request was filed for
    QDate tgl_batas_arsip;  // the validity date
    QString user_id;
    int approval = 0;       // 0 waiting, 2 rejected, anything else approved
    QString id_arsip;       // not looked at: a request opens every archive
};

enum class ArchiveAccess {
    Allowed,       // print
    NeedsRequest,  // no matching request: offer to file one
    Waiting,       // a matching request still waits for its answer
};

// The access decision for `key` and `userId` printing up to `endDate` on
// business date `today`, with requests valid `maxDays` days. A request
// matches when it is the user's own for the key and either its data date
// is on or before the report's end date (whatever its validity date) or its
// validity date lies between today and `maxDays` days ahead. The user may
// read when a matching request is not rejected and no matching request is
// waiting; `bypass` (the ledger's privileged users) reads always.
ArchiveAccess DecideArchiveAccess(const QVector<ArchiveRequest>& requests, const QString& key, const QString& userId,
                                  const QDate& endDate, const QDate& today, int maxDays, bool bypass);

// MAX_LIMIT_ARSIP as the validity in days: an unsigned 8-bit number, so a
// value past 255 wraps as it always did; text that is no number gives 0.
int ArchiveValidityDays(const QString& setting);

// The request list's name of a requesting form (id_form).
QString ArchiveFormName(int idForm);

// A work table's name in the temporary schema: `prefix`, the archive code,
// the user, the key without separators and the end date as ddMMyy. Only
// letters, digits and underscores are kept, and a name past the server's
// 64 characters ends in a digest of the whole so that two keys never share
// one table.
QString ArchiveWorkTableName(const QString& prefix, const QString& archiveCode, const QString& user, const QString& key,
                             const QDate& endDate);

// A period tgl1..tgl2 read from an archive that holds business dates up to
// `archiveEnd`: the archive part ends at the archive end (or at tgl2 when
// that comes first); the live part runs after the archive end up to tgl2,
// and exists only when tgl2 is on or after the archive end.
struct PeriodSplit {
    QDate archiveTo;
    QDate liveTo;      // null: no live part
    bool openingFromLive = false;  // tgl2 after the archive end: the live books give the opening
};
PeriodSplit SplitAtArchiveEnd(const QDate& tgl2, const QDate& archiveEnd);

}  // namespace zarchive
