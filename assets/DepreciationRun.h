#pragma once
// The monthly depreciation of one branch's fixed assets, each step one
// transaction on the connection it is given (a worker thread's,
// core/WorkerRun.h), so that a failure leaves nothing of a half step:
//   - the computation clears the month's charge of the branch's assets and
//     writes each listed asset's capped charge (rules/DepreciationRules);
//   - the posting writes one code-200 row per listed asset, their balances
//     and one "AMR" journal per office and integration definition (expense
//     debited, accumulated depreciation credited);
//   - the cancellation removes the rows and journals of one date.
// Every step first locks the branch's office row and then reads the month
// guard again, so two runs of one branch and month (two workstations, or
// one pressed twice) take turns and the second finds the first's rows:
// each month is booked once. The ledger accounts are locked before any
// journal line is written, in the lock order of the postings.

#include "core/WorkerRun.h"
#include "platform/money/Amount.h"

#include <QDate>
#include <QString>

namespace zdb { class SqlConnection; }

namespace assets {

inline const QString kDepreciationDone = QStringLiteral("Proses Amortisasi Inventaris pada tanggal tersebut sudah dilakukan...!");
inline const QString kDepreciationMissing = QStringLiteral("Data Amortisasi Inventaris pada tanggal tersebut tidak ada...!");

// The computation's refusal of a listed asset whose acquisition is not
// booked while its schedule charges the month.
QString NotBoughtMessage(const QString& inventaris_id);

struct DepreciationRequest {
    QString branch;         // kode_cabang of the branch office chosen
    QDate date;             // the run (or posting, or cancellation) date
    QDate listStart;        // first day of the business month: the list's start
    QString definition;     // integration definition of the filter; empty: all
    Amount minimumCost;     // MIN_NILAI_PENYUSUTAN
    bool skipDefinition07 = false;  // APP_INITIAL_LEMBAGA "QLN VXR"
    QString no_kuitansi;
    QString userid;
    QString ip_add;
    int batchSize = 2000;
};

struct DepreciationResult {
    int assets = 0;      // assets of the list
    int rows = 0;        // code-200 rows written or removed
    int journals = 0;    // journals written or removed
    Amount total;        // the charges
};

// The offices of a branch as a parenthesised set for "IN": its offices and,
// for the head-office branch (sandi_cabang "001"), the pseudo-office "HO".
QString BranchOfficeSet(zdb::SqlConnection& c, const QString& branch);
// The condition on inventaris (alias inv) of the run's list. `bookAbove0`:
// the list as the screen shows it (assets with a book value, and those
// valued in or after the business month); false: the computation's list.
QString DepreciationListCondition(zdb::SqlConnection& c, const DepreciationRequest& r, bool bookAbove0);
// Code-200 rows of the branch (and definition) in the month of `date`.
int DepreciationRowsInMonth(zdb::SqlConnection& c, const DepreciationRequest& r);

// Each raises zdb::DbError (kDepreciationDone, kDepreciationMissing, and
// for the computation NotBoughtMessage, when refused); nothing is written
// then.
DepreciationResult ComputeDepreciation(zdb::SqlConnection& c, const DepreciationRequest& r, WorkProgress& progress);
DepreciationResult PostDepreciation(zdb::SqlConnection& c, const DepreciationRequest& r, WorkProgress& progress);
DepreciationResult CancelDepreciation(zdb::SqlConnection& c, const DepreciationRequest& r, WorkProgress& progress);

// The statement that brings the book value and accumulated depreciation
// of the assets listed in the table `idTable` (inventaris_id) in line with
// their rows, as sp_INVSetSaldoAkhir does for one asset.
QString AssetBalancesStatement(const QString& condition);

}  // namespace assets
