// The NPL report's gathering from the loans' own rows (the "Dev" box
// unticked) over 100,000 generated loans: the screen's declared steps (its
// set statements into session temporary tables, the copy from the view
// finding nothing to do) and the lines and summary read back on the same
// connection, as the screen runs them, against a set-based floor on the
// base tables (the same loans with their customers and the sums of their
// transactions up to the date, one GROUP BY, read whole); three runs each,
// min and median, and the process's peak memory.
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without. ZENTARA_BENCH_LOANS sets the number of loans;
// ZENTARA_BENCH_KEEP keeps the generated schema for a look afterwards;
// ZENTARA_BENCH_STEPS prints the time of each statement of the first run.
#include "bench/LoanBookFixture.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlConnection.h"
#include "platform/sheet/DataTable.h"
#include "reports/frame/ReportRules.h"
#include "reports/loan/NplStaging.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace zreport::npl;

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_npl");
const QDate kEndDate = kLoanBookDate;
int g_loans = 100'000;

bool prepare()
{
    g_loans = LoanBookSize(g_loans);
    return GenerateLoanBook(kSchema, g_loans);
}

// A declared statement bound as the screen binds it for every office, the
// BI class, every FID group and recommendation, the general layout and
// "Dev" unticked.
QString bound(const QString& sql)
{
    auto value = [](const QString& name) -> std::optional<QString> {
        if (name == u"tgl2") return QStringLiteral("'%1'").arg(kEndDate.toString(Qt::ISODate));
        if (name == u"cb_kolektibilitas") return QStringLiteral("'1'");
        return QStringLiteral("'0'");  // flg_dev, cb_fid, cb_rekomendasi_ca, cb_report
    };
    auto fragment = [](const QString& token) -> std::optional<QString> {
        if (token == u"DbName") return kSchema;
        if (token == u"DbTemp") return DbTemp;
        if (token == u"office" || token == u"ranges") return QString();
        return std::nullopt;
    };
    return zreport::bindStatement(sql, value, fragment).value_or(QString());
}

void BM_NplFromLoanRows(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const QString table = bound(workTable());
    std::vector<double> buildMs, reportMs, floorMs;
    int lines = 0, summaryRows = 0, floorRows = 0;
    QString stopped;
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer t;
            t.start();
            Steps steps = createSteps() + setBasedSteps() + loanRowSteps() + dropHelperSteps();
            for (auto [name, sql] : steps) {
                sql = bound(sql);
                QElapsedTimer st;
                st.start();
                const auto stepTime = qScopeGuard([&] {
                    if (i == 0 && qEnvironmentVariableIsSet("ZENTARA_BENCH_STEPS"))
                        std::printf("  step %5lld ms  %s\n", st.elapsed(), qPrintable(sql.left(90)));
                });
                if (name.isEmpty()) {
                    if (!dm_qln1->MyCon2.run(sql)) {
                        state.SkipWithError(qPrintable(zdb::errorMessage(dm_qln1->MyCon2.lastError())));
                        return;
                    }
                } else if (zsheet::DataTable::fetch(dm_qln1->MyCon2, sql).text(0, 0).trimmed() != u"1") {
                    stopped = name;  // the check names a loan
                }
            }
            buildMs.push_back(double(t.elapsed()));
            lines = zsheet::DataTable::fetch(dm_qln1->MyCon2, bound(detailSql(workTable()))).rowCount();
            summaryRows = zsheet::DataTable::fetch(dm_qln1->MyCon2, bound(summarySql(workTable()))).rowCount();
            reportMs.push_back(double(t.elapsed()));
            t.restart();
            floorRows = zsheet::DataTable::fetch(dm_qln1->MyCon2, LoanBookFloorSql(kSchema)).rowCount();
            floorMs.push_back(double(t.elapsed()));
        }
    }
    RunBenchSql(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS ") + table);
    std::sort(buildMs.begin(), buildMs.end());
    std::sort(reportMs.begin(), reportMs.end());
    std::sort(floorMs.begin(), floorMs.end());
    state.counters["lines"] = lines;
    std::printf("\nNPL from the loans' rows over %d loans: %d lines, %d summary rows%s; min %.0f ms, median %.0f ms "
                "(the build alone: min %.0f ms, median %.0f ms; the rest reads the lines and the summary back); "
                "floor (one GROUP BY on the base tables, %d rows): min %.0f ms, median %.0f ms; %.1fx the floor (medians); "
                "same loans as the floor: %s; peak memory %ld MB\n",
                g_loans, lines, summaryRows, stopped.isEmpty() ? "" : " (STOPPED by its check)", reportMs.front(), reportMs[1],
                buildMs.front(), buildMs[1], floorRows, floorMs.front(), floorMs[1], reportMs[1] / floorMs[1],
                lines == floorRows ? "yes" : "NO", PeakMemoryMb());
}
BENCHMARK(BM_NplFromLoanRows)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    g_ready = prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (qEnvironmentVariableIsEmpty("ZENTARA_BENCH_KEEP"))
        DropBenchSchema(kSchema);
    return 0;
}
