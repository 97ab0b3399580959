#pragma once
// The month-end of one branch's savings: "Hitung Bunga" stores every
// account's interest, tax and fee of the month, "Over Booking" posts them
// with their journals, and the cancellation takes an overbooking back. Each
// runs in one transaction on the connection it is given (a worker thread's,
// core/WorkerRun.h), so that a failure leaves nothing half done, and takes
// the branch's office row first, so that two runs of one branch take turns
// and the second sees the first one's work in its duplicate check.
//
// The figures come from savings/rules/InterestRules over movements read per
// batch; a customer's tax is decided once the average balances of all his
// accounts (in any branch) and his deposits are known.

#include "core/WorkerRun.h"
#include "savings/rules/InterestRules.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace zdb { class SqlConnection; }

namespace savings {

inline const QString OverbookingDoneMessage =
    QStringLiteral("Proses Overbooking sudah dilakukan, silahkan batalkan dulu prosesnya....!");
inline const QString NoOverbookingMessage =
    QStringLiteral("Tidak ada data Over Booking Bunga, Pajak dan Adm Tabungan....!");

// Which accounts of the branch a step works on.
struct InterestScope {
    QString branch;          // kode_cabang
    QString no_rekening;     // one account only when not empty
    bool positiveOnly = true; // saldo_akhir less the blocked amount above 0
};

struct InterestRunRequest {
    InterestScope scope;
    rules::InterestPeriod period;
    rules::InterestSettings settings;
    QDate businessDate;  // an overbooking of this date refuses the run
    // Written with the run and only with it: the branch's closing time.
    QStringList closingTimeStatements;
    int batchSize = 2000;
};
// The number of accounts computed. Raises zdb::DbError (with
// OverbookingDoneMessage when refused); nothing is written then.
int RunInterest(zdb::SqlConnection& c, const InterestRunRequest& r, WorkProgress& progress);

struct OverbookingRequest {
    InterestScope scope;
    QDate tgl_trans;
    QString userid;
    int batchSize = 2000;
};
struct OverbookingResult {
    int accounts = 0;
    int rows = 0;
};
// Raises zdb::DbError (OverbookingDoneMessage when any day of the date's
// month is already overbooked, a missing GL account's message); nothing is
// written then.
OverbookingResult RunOverbooking(zdb::SqlConnection& c, const OverbookingRequest& r, WorkProgress& progress);

// Removes the overbooking of the date with its journals and recomputes the
// balances; the number of rows removed. Raises zdb::DbError
// (NoOverbookingMessage when there is none).
int CancelOverbooking(zdb::SqlConnection& c, const InterestScope& scope, const QDate& tgl_trans, WorkProgress& progress);

// The rows of an overbooking of the date in the scope.
int OverbookingRows(zdb::SqlConnection& c, const InterestScope& scope, const QDate& tgl_trans);

// One account's figures as the run would store them (the preview): empty
// when the account is not one the run would compute. Raises zdb::DbError.
std::optional<rules::MonthFigures> PreviewInterest(zdb::SqlConnection& c, const InterestScope& scope,
                                                   const rules::InterestPeriod& period,
                                                   const rules::InterestSettings& settings);

}  // namespace savings
