#pragma once
// The month-end accrued interest (PYAD) of one branch's loans, each step
// one transaction on the connection it is given (a worker thread's,
// core/WorkerRun.h), so that a failure leaves nothing of a half step:
//   - the computations fill the screen's work table: "Hitung Saldo" the
//     accrued balance left from earlier months (one set-based statement),
//     "Hitung Anggaran" the month's accrual of the performing loans, read in
//     batches of loans whose figures are computed by loan/rules/AccrualRules
//     and written batch by batch (work rows, then the loans' columns in one
//     statement);
//   - the postings write the work table's reversal (500) or accrual (400)
//     rows, their journals per row or per product group and office, and the
//     loans' balances, in set-based statements, behind the branch lock and
//     the month guards;
//   - the cancellations remove a date's rows with their journals.
// Refusals raise zdb::DbError with the message the screen shows.

#include "loan/rules/AccrualRules.h"

#include <QDate>
#include <QString>

class WorkProgress;
namespace zdb { class SqlConnection; }

namespace loan {

// The per-user work table "<DbTemp>.MyTPYAD<user><ddMMyyHHmmss>" as a quoted
// identifier; nullopt when the user's name cannot be part of a table name.
std::optional<QString> AccrualWorkTable(const QString& user, const QDateTime& openedAt);
// Creates it (raises zdb::DbError) or drops it (best effort).
void CreateAccrualWorkTable(zdb::SqlConnection& c, const QString& table);
void DropAccrualWorkTable(zdb::SqlConnection& c, const QString& table);

struct AccrualCompute {
    QString workTable;
    QString branch;        // kode_cabang
    QDate businessDate;    // the period is the month after it
    QDate C;               // the cut-off of the dialog
    QString account;       // "Hitung Anggaran Rekening ini": that loan only
    int batchSize = 2000;
};
struct AccrualComputeResult {
    int loans = 0;   // loans looked at
    int rows = 0;    // work rows written
};
// "Hitung Saldo": the loans with accruals or reversals in the branch's
// offices whose earlier accruals and reversals are above 0.
AccrualComputeResult ComputeAccrualBalances(zdb::SqlConnection& c, const AccrualCompute& r, WorkProgress& progress);
// "Hitung Anggaran": resets the branch's verified loans, then computes every
// candidate; the work rows are the loans that accrue more than 0.
AccrualComputeResult ComputeAccrualBudget(zdb::SqlConnection& c, const AccrualCompute& r, WorkProgress& progress);
// The guard of "Hitung Anggaran": the branch's (or the account's) accruals
// before E less its reversals up to E.
Amount UnreversedAccruals(zdb::SqlConnection& c, const QString& branch, const QString& account, const QDate& E);

struct AccrualPost {
    QString workTable;
    QString branch;
    bool formation = true;        // "Proses Transaksi" (400), else "Proses Pengembalian" (500)
    QDate D;                      // the posting date
    QString no_bukti;
    QString userid;
    bool verified = true;         // KRE_VERIFIKASI_TRANSAKSI_ANGSURAN "OTOMATIS"
    bool accrualFlag = true;      // KRE_TRANSAKSI_ACCRUAL "YA": accrual "Y"
    rules::AccrualJournalMode mode = rules::AccrualJournalMode::PerGroup;
    // "Proses Accrual Rekening ini": that loan's accrual of D replaces the
    // one it may have (with its journal; per group: its group's journal is
    // written again), without the once-a-month guard.
    QString redoAccount;
};
struct AccrualPostResult {
    int rows = 0;
    int journals = 0;
};
AccrualPostResult PostAccruals(zdb::SqlConnection& c, const AccrualPost& r, WorkProgress& progress);

struct AccrualCancel {
    QString branch;
    bool formation = true;   // "Pembatalan Transaksi", else "Pembatalan Pengembalian"
    QDate D;
};
// The number of rows removed.
int CancelAccruals(zdb::SqlConnection& c, const AccrualCancel& r, WorkProgress& progress);

// "Update Saldo": the balances of every loan in the work table.
int RecalcWorkTableLoans(zdb::SqlConnection& c, const QString& workTable, WorkProgress& progress);

// The account's accrual (400) of D and its journal, for the redo's question.
struct ExistingAccrual {
    qint64 kretrans_id = 0;
    qint64 journal_id = 0;
};
std::optional<ExistingAccrual> FindAccrualOf(zdb::SqlConnection& c, const QString& account, const QDate& D);

}  // namespace loan
