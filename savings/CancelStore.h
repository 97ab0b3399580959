#pragma once
// The statements of a savings cancellation: the cancellation mark
// (audit_trans, one per transaction by its unique key), the reversing row,
// a mirror of every journal of the row with debit and credit exchanged, the
// reversal of a transfer's counter row, the release of a funds-held link,
// and the balances recomputed, all in one transaction. A reversal that
// takes money out of an account (a deposit's, or the counter credit of a
// transfer) locks that account and checks its balance first.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace savings {

struct CancelRequest {
    qint64 tabtrans_id = 0;
    QString no_rekening;
    QString my_kode_trans;
    QString keterangan;
    QDate tgl_trans;
    Amount pokok;
    QString kode_kantor;      // the account's office
    QString alasan;           // the reason typed in the request
    QString otorisasi;        // the approver's user id
    QDate businessDate;
    QString userId;           // the cancelling user
    QString ip_add;
    bool releaseFundsHeld = false;
};

// What the script needs beyond the request, read before it is built.
struct CancelPlan {
    qint64 reversalId = 0;
    // A transfer's counter row (0: none) and its reversal.
    qint64 counterRowId = 0;
    QString counterAccount;
    QString counterKeterangan;
    Amount counterPokok;
    qint64 counterReversalId = 0;
    // The row's journals, in the order the journal returns them.
    QStringList journalIds;
};

// Reads the counter row, the journals and new ids. Raises zdb::DbError.
CancelPlan PlanCancellation(const CancelRequest& r, const QString& no_rekening_vs);
QStringList CancellationScript(const CancelRequest& r, const CancelPlan& p);

// The reversing row of a savings row (of this module's cancellation, or of
// another module's that generated it): the row copied with a new id, the
// business date, its amounts negated, "Koreksi " before its description,
// the module and the row it belongs to, its report code, the approver, the
// time and the address of the cancellation.
struct SavingsReversal {
    qint64 newId = 0;
    qint64 belongsTo = 0;
    QString module;     // "TAB", "DEP"
    QString sandi;
    QString otorisasi;
    QDate businessDate;
    QString ip_add;
};
QString SavingsReversalStatement(qint64 sourceId, const SavingsReversal& v);

// A mirror of each journal (`journalIds`) with debit and credit exchanged,
// dated on the business date, "Koreksi " + `keterangan` as its description
// and the reversing row `reversalId` as its source.
QStringList MirrorJournalStatements(const QStringList& journalIds, const QString& module, qint64 reversalId,
                                    const QString& keterangan, const QDate& businessDate, const QString& userId);

}  // namespace savings
