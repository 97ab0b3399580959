#pragma once
// The risk-weighted-assets report's build on the statements' connection:
// the line work table copied from acc_camel, the loans outstanding at the
// date (neither written off nor foreclosed) with their balance and both
// quality classes from one set-based pass over their transactions and bills
// (rules/AtmrSql.h), their required allowance, the GL lines' balances read
// beforehand, the code-driven lines, the weighting, then the
// capital steps and the ratio pairs of ledger/rules/AtmrRules. A statement
// that fails stops the build with its reason (zdb::DbError): no ratio is
// printed from partial figures.

#include "core/WorkerRun.h"
#include "ledger/rules/AtmrRules.h"

#include <QDate>
#include <QHash>
#include <QPair>
#include <QString>
#include <QVector>

#include <functional>

namespace zdb { class SqlConnection; }

namespace accounting::atmr {

struct BuildInput {
    QString dbName, dbApolo;
    QString schema;  // where the session's work tables go
    QString tablePrefix;  // the work tables' name stem (the user's)
    QDate date;
    // false: the lines print as acc_camel holds them ("No" to the build
    // question); the loans then carry no balance.
    bool build = true;
    bool trz = false;  // APP_INITIAL_LEMBAGA is "TRZ"
    QHash<int, Amount> glBalances;  // by line id, every line with accounts
    QVector<Amount> monthEndAssets;  // line 480's accounts at each month-end
};

struct BuildResult {
    QVector<ledger::atmr::Line> lines;
    ledger::atmr::Capital capital;
    ledger::atmr::LoanTotals loans;
    Amount averageAssets;
    ledger::atmr::Pairs pairs;
    QString linesTable, loansTable;
};

BuildResult BuildAtmr(zdb::SqlConnection& c, const BuildInput& in, WorkProgress& progress,
                      const std::function<bool()>& cancelled);

}  // namespace accounting::atmr
