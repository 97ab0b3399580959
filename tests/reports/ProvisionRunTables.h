#pragma once
// A provision run of the tests into a fresh pair of tables on the reports'
// test bank.
#include "reports/loan/ProvisionReportRules.h"
#include "reports/loan/ProvisionStaging.h"
#include "tests/reports/ReportsFixture.h"

namespace reptest {

// The run into the tables `a` (provision) and `b` (comparison), created anew,
// at the report date and kind, `batch` loans a key range.
inline zreport::provision::StagingRun provisionRunInto(const QString& a, const QString& b, const QDate& date, int kind,
                                                       int batch = 1000)
{
    exec(QStringLiteral("DROP TABLE IF EXISTS %1, %2").arg(a, b));
    exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(a, zreport::provision::provisionTableColumns()));
    exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(b, zreport::provision::comparisonTableColumns()));
    zreport::provision::StagingRun run;
    run.provisionTable = a;
    run.comparisonTable = b;
    run.dbName = DbName;
    run.dbApolo = DbApolo;
    run.filter.reportDate = run.context.reportDate = date;
    run.filter.reportKind = run.context.reportKind = kind;
    run.batchLoans = batch;
    return run;
}

}  // namespace reptest
