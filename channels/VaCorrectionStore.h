#pragma once
// The statements that take a posted virtual-account credit back, by its
// savings row: the deletion (every row of the credit, the import's header
// lowered) and the cancellation (the cancellation mark, the negative
// mirrors of the statement credit, the savings row, the placement row and
// the header, and the mirror's journal job). Each is one transaction that
// locks the savings account and the row first and, under that lock,
// refuses a row already cancelled or deleted, so that two workstations
// cannot both take the same credit back. Values reach SQL through the
// connection's quoting.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace channels {

// The deletion of the credit of savings row `tabtrans_id`, with the
// balances of its accounts recomputed; refused when the account no longer
// holds the credit above its floor from the credit's own date on.
QStringList DeletionScript(qint64 tabtrans_id, const QDate& businessDate);

// A correction taking `pokok` out of savings account `no_rekening` from
// `from` on (a cancellation's mirror on the business date, a deletion on
// the row's own date) would leave the account below its floor (its blocked
// amount and, once money left it, its minimum) on that day or a later one:
// the money was spent since. Raises zdb::DbError.
bool SpentSince(const QString& no_rekening, const Amount& pokok, const QDate& from);

struct VaCancellation {
    qint64 tabtrans_id = 0;
    QString no_rekening;
    QString no_rekening_vs;
    QString kuitansi;
    QString keterangan;
    QDate tgl_trans;
    Amount pokok;
    QString kode_kantor;  // the transaction's office
    QString alasan;       // the reason typed in the request
    QString otorisasi;    // the approving authoriser
    QDate businessDate;
    QString userId;       // the cancelling user
    QString ip_add;
    // New ids, drawn before the script so that a retry reuses them.
    qint64 headerId = 0;   // mva
    qint64 mirrorId = 0;   // mvatrans
    // The placements the credit moved (their balances are recomputed).
    QStringList placements;
};
// Draws the ids and reads the placements. Raises zdb::DbError.
void PrepareCancellation(VaCancellation& c, const QString& sourceId);
QStringList CancellationScript(const VaCancellation& c);

}  // namespace channels
