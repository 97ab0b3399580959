#pragma once
// The back office's changes to a booked placement transaction, each one
// transaction that locks the placements it touches first and refuses,
// under that lock, a transaction cancelled meanwhile:
// - delete: the row, its journals and its receiving leg (a transfer's),
//   with the balances of both placements recomputed;
// - repost: its journals rebuilt by the entry's own journal builder (a fee
//   row gets the fee journal, interest and transfers never touch a
//   teller's cash), every voucher balanced before anything is written;
// - cancel: the cancellation mark (one per transaction: a unique key),
//   the mirror of the row and of a transfer's receiving leg with every
//   amount negated, and the mirror of each of its journals with debit and
//   credit swapped, dated on the business date; refused when its journals
//   are missing or do not balance.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>

namespace interbank {

// A transaction is cancelled while its mark exists. Raises zdb::DbError.
bool PlacementTransactionCancelled(qint64 abatrans_id);

// Empty when done, else the refusal or the server's reason (nothing
// written).
QString DeletePlacementTransaction(qint64 abatrans_id);
QString RepostPlacementTransaction(qint64 abatrans_id);

struct PlacementCancellation {
    qint64 abatrans_id = 0;
    QString alasan;     // the reason typed in the request
    QString otorisasi;  // the approving authoriser's user_id
    QString jam;        // the workstation's time when the user pressed the button
};
QString CancelPlacementTransaction(const PlacementCancellation& c);

}  // namespace interbank
