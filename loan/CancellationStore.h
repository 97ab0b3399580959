#pragma once
// The cancellation of a posted loan transaction by mirrors: the cancelled
// row is never changed; one transaction writes its cancellation mark
// (audit_trans, one per transaction by its unique key), a mirror of the row
// and of every child row it generated with the amounts negated, a mirror of
// every journal with debit and credit exchanged and of every savings leg,
// removes a disbursement's fee deferral, insurance and notary rows,
// releases the hold a disbursement put on its payout account, and
// recomputes the loan's and the savings' balances. The loan row, the
// savings accounts and the ledger accounts are locked first (PostingLocks)
// and the server re-checks the row under that lock.

#include "loan/rules/TransactionGuards.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace loan {

// The refusal facts of a row; raises zdb::DbError, also for an unknown id.
rules::KreCancelFacts ReadKreCancelFacts(qint64 kretrans_id);

struct KreCancelRequest {
    qint64 kretrans_id = 0;
    QString kode_kantor;  // the loan's office (the cancellation mark's)
    QString alasan;       // the reason typed in the request
    QString otorisasi;    // the approver's user id
    QDate businessDate;
    QString userId;       // the cancelling user
    QString ip_add;
};

// The script of one row's cancellation, its identifiers drawn before it
// runs (a retry sends the same statements); raises zdb::DbError.
QStringList KreCancellationScript(const KreCancelRequest& r);

}  // namespace loan
