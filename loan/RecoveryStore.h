#pragma once
// The statements of a recovery on a written-off loan. Its script is one
// transaction: the guard that locks the loan and checks it is still a
// verified written-off loan whose carried principal covers the principal
// recovered (sp_KreKunciAngsuranWOPokok); for a payment from
// savings the savings account locked and its balance checked again under
// the lock (sp_TabKunciSaldo: blocked + minimum + loan hold stay); the loan
// row and the savings withdrawal; the journal when the row is verified; the
// balances of the loan and the savings account recomputed. A failure
// anywhere leaves nothing.

#include "loan/rules/WriteOffRecovery.h"

#include <QStringList>

namespace loan {

// The integration code's roles of a recovery; the counter account is the
// caller's. Raises zdb::DbError.
rules::RecoveryAccounts ReadRecoveryAccounts(const QString& kode_integrasi, const QString& counter);

// The written-off balance of the loan (800 rows less 900 rows).
Amount WrittenOffBalance(const QString& no_rekening);

// The server time and the ids of the loan row and the savings row.
struct RecoveryStart {
    QTime jam;
    qint64 kretrans_id = 0;
    qint64 tabtrans_id = 0;
};
RecoveryStart TakeRecoveryStart();

// `loanOffice` carries the memorandum lines: the off-balance books of the
// loan are kept in its own office. The money and income lines are the
// teller's office's, where the money was received.
QStringList RecoveryScript(const rules::RecoveryRow& r, const rules::RecoveryAccounts& a, const QString& loanOffice);

// The script of a claim cancellation, one transaction: the guard that locks
// the loan and checks it again with its written-off balance
// (sp_KreKunciHapusTagih: verified, written off, the amount not above what
// is still carried), the loan row, the loan's claim-cancelled columns, its
// balances, and the journal of the row by the database's loan posting
// procedure (sp_posting_jurnal_kre), so that a journal that cannot be
// written leaves nothing.
QStringList ClaimCancellationScript(const rules::RecoveryRow& r);

}  // namespace loan
