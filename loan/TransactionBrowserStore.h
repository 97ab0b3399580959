#pragma once
// What the loan transaction browser reads of a listed row and the script
// that deletes it. A deletion is one transaction per row: the loan row and
// the savings accounts it touches are locked first (PostingLocks), the
// server's guard re-checks the row under that lock, then the row goes with
// everything it generated (savings legs, child loan rows, insurance,
// notary and interbank rows of a disbursement, its fee deferral, its
// journals), the hold a disbursement put on its savings account is
// released, and the loan's and the savings' balances are recomputed.

#include "loan/rules/TransactionGuards.h"
#include "platform/money/Amount.h"

#include <QStringList>

#include <functional>

namespace zdb {
class SqlQuery;
}

namespace loan {

// The guards' facts of a row (its loan's balance at `businessDate`); raises
// zdb::DbError, also for an unknown id.
rules::KreRowFacts ReadKreRowFacts(qint64 kretrans_id, const QDate& businessDate, bool waiveModule);

// What the deletion needs of a row besides its facts.
struct KreDeletion {
    qint64 kretrans_id = 0;
    QString no_rekening;
    int my_kode_trans = 0;
    QDate tgl_trans;
    QString no_rekening_tabungan;
    QString logText;            // the user-log line
    bool keepFeeDeferral = false;  // fees were paid against it (provisi_history)
};
// Reads the row; raises zdb::DbError.
KreDeletion ReadKreDeletion(qint64 kretrans_id);

// The script of one row's deletion (reads its savings accounts and its
// held amounts first); raises zdb::DbError.
QStringList KreDeletionScript(const KreDeletion& d, const QString& menuKey);

// What a programme adds to a deletion for rows of its own that the loan
// area does not know (a partner's prospect, its staged rows, a queued job):
// statements run in the deletion's transaction, after the loan's rows are
// gone and under the locks the deletion took (the loan's row first). The
// callback may read the rows before they go. Registering again under the
// same key replaces the earlier one.
using KreDeletionExtra = std::function<QStringList(const KreDeletion& d)>;
void RegisterKreDeletionExtra(const QString& key, KreDeletionExtra extra);

// Opens the one row a query selects; a row gone meanwhile is refused
// ("Maaf, Tidak ada data !").
void OpenOneRow(zdb::SqlQuery& q);

// The first column of every row `sql` selects; raises zdb::DbError.
QStringList FirstColumn(const QString& sql);

// The release of the hold a disbursement put on its payout account for a
// held deduction (the block row and the raise of the blocked balance); a
// deletion or cancellation of the disbursement sends it. Raises zdb::DbError.
QStringList HeldDeductionRelease(qint64 kretrans_id, const QString& no_rekening_tabungan);

}  // namespace loan
