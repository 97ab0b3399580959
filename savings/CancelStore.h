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

}  // namespace savings
