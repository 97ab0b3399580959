#pragma once
// What the deposit transaction browser and the cancellation do to a stored
// row, each as one save script (one transaction):
//   - deleting a row takes its generated rows, its journals, its savings
//     row and, for a roll-over's "104", the roll-over itself with it, and
//     records who approved it and why;
//   - cancelling a row writes its cancellation mark (one per row), its
//     reversal, a mirror of each journal and the reversal of the rows it
//     generated;
//   - re-posting rebuilds a row's journals, generated "104" row (keeping its
//     id), savings row and fee accrual with the builders of the postings
//     themselves, so they come out line for line as the teller's save wrote
//     them.

#include "deposit/rules/Reposting.h"
#include "deposit/rules/TransactionGuards.h"

#include <QString>
#include <QStringList>

namespace deposit {

// The row as stored; raises zdb::DbError (and for an unknown id).
rules::StoredRow ReadStoredRow(qint64 deptrans_id);
// What the guards look at: the row, its cancellation mark, its journals.
rules::RowFacts ReadRowFacts(qint64 deptrans_id);

struct Approval {
    QString approver;   // user id of the authoriser
    QString reason;     // the reason typed in the request
};

// The statements that put a deposit back as it was before the roll-over of
// `date` (from its history row), and delete that history row.
QStringList UndoRolloverStatements(const QString& no_rekening, const QDate& date);

// Deletes the row and what it generated; `menuKey` and `logText` make the
// user-log line, which gets the approver and the reason.
QStringList DeletionScript(const rules::StoredRow& r, const Approval& a, const QString& menuKey, const QString& logText);

// Cancels the row (reads its journals, generated rows and new ids first).
// Raises zdb::DbError.
QStringList CancellationScript(const rules::StoredRow& r, const Approval& a, const QString& accountOffice);

struct RepostBuild {
    std::optional<QString> refusal;  // the row's journal would not balance or lacks an account
    QStringList statements;
};
// Re-posts the row; `approver` is written on a rebuilt "104" row. Raises
// zdb::DbError.
RepostBuild RepostStatements(const rules::StoredRow& r, const QString& approver);

}  // namespace deposit
