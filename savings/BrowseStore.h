#pragma once
// The statements of the savings transaction browser, each action one save
// script (one transaction):
//   - deleting a transaction takes its row, its journals, its counter rows
//     and, for a cash deposit that paid out funds held for the customer, the
//     link to those funds (they are available again); the accounts are
//     locked first, and an account the deletion takes money from (the
//     deposit's, the counter account of a transfer) must still hold it;
//   - re-posting writes the counter row of a transfer where none exists and
//     posts the journal of every chosen row again (the posting routines
//     rewrite an existing journal in place), then the balances.

#include "savings/rules/BrowseRules.h"

#include <QStringList>
#include <vector>

namespace savings {

// The row as stored (raises zdb::DbError, also for an unknown id).
rules::TabtransRow ReadTabtransRow(qint64 tabtrans_id);
// Whether the row carries a cancellation mark.
bool IsCancelledRow(qint64 tabtrans_id);

struct DeletePlan {
    rules::TabtransRow row;
    bool releaseFundsHeld = false;
    // The rows that belong to it (its counter rows), by account.
    struct Counter {
        QString no_rekening;
        QString my_kode_trans;
        Amount pokok;
    };
    std::vector<Counter> counters;
};
// Reads what the deletion touches. Raises zdb::DbError.
DeletePlan PlanDeletion(qint64 tabtrans_id);
QStringList DeletionScript(const DeletePlan& p, const QDate& businessDate);

struct RepostPlan {
    std::vector<rules::TabtransRow> rows;
    // The counter rows to write back (missing when the plan was read).
    std::vector<rules::TabtransRow> counters;
};
// Reads the rows and, for transfers without a counter row, its ids, office
// and description. Raises zdb::DbError.
RepostPlan PlanRepost(const QList<qint64>& ids);
QStringList RepostScript(const RepostPlan& p);

}  // namespace savings
