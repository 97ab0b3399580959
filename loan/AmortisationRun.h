#pragma once
// The monthly release of the deferred provision, administration fee and
// transaction cost of one branch's loans (kre_accru_kyd), each step one
// transaction on the connection it is given (a worker thread's): the
// computation reads the deferrals with their balances and principal in a
// few set-based statements, works out each one's release by
// loan/rules/AmortisationRules in batches and writes the work columns; the
// posting writes the reduction rows of the whole computed set, the stored
// balances and one "AMR" journal per office and product group; the
// cancellation, the balance update and the correction posting. Each
// refuses the consolidated entry "*" and raises zdb::DbError with the
// message the screen shows.

#include "loan/rules/AmortisationRules.h"

#include <QDate>
#include <QString>

class WorkProgress;
namespace zdb { class SqlConnection; }

namespace loan {

inline const QString AmortisationAlreadyPosted = QStringLiteral("Proses Amortisasi Provisi pada tanggal tersebut sudah dilakukan...!");

struct AmortisationRequest {
    QString branch;
    QDate t;                         // the process date
    rules::DeferralThresholds thresholds;
    QString no_bukti;
    QString userid;
    int batchSize = 2000;
};
struct AmortisationResult {
    int rows = 0;       // deferrals computed, reduction rows written or removed
    int journals = 0;
};

// The branch's reduction rows (200) dated in t's month.
int AmortisationRowsInMonth(zdb::SqlConnection& c, const QString& branch, const QDate& t);

AmortisationResult ComputeAmortisation(zdb::SqlConnection& c, const AmortisationRequest& r, WorkProgress& progress);
AmortisationResult PostAmortisation(zdb::SqlConnection& c, const AmortisationRequest& r, WorkProgress& progress);
AmortisationResult CancelAmortisation(zdb::SqlConnection& c, const AmortisationRequest& r, WorkProgress& progress);
AmortisationResult UpdateAmortisationBalances(zdb::SqlConnection& c, const AmortisationRequest& r, WorkProgress& progress);
AmortisationResult PostAmortisationCorrections(zdb::SqlConnection& c, const AmortisationRequest& r, WorkProgress& progress);

}  // namespace loan
