// The past-due report's build over 100,000 generated loans (the loan book
// of the NPL benchmark): its declared steps into session temporary tables
// and the result and export rows read back on the same connection, as the
// screen runs them, with both result filters off (every running loan
// listed), against the set-based floor on the base tables (the same loans
// with their customers and the sums of their transactions up to the date,
// one GROUP BY, read whole); three runs each, min and median, and the
// process's peak memory.
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without. ZENTARA_BENCH_LOANS sets the number of loans;
// ZENTARA_BENCH_STEPS prints the time of each statement of the first run.
#include "bench/LoanBookFixture.h"
#include "platform/db/SqlConnection.h"
#include "platform/sheet/DataTable.h"
#include "reports/loan/LapPastdueKredit.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_pastdue");
int g_loans = 100'000;

bool prepare()
{
    g_loans = LoanBookSize(g_loans);
    return GenerateLoanBook(kSchema, g_loans);
}

void BM_PastdueBuild(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    DbName = kSchema;
    const QHash<QString, QString> unfiltered{{QStringLiteral("flg_tunggakan"), QStringLiteral("0")},
                                             {QStringLiteral("flg_non_lancar"), QStringLiteral("0")}};
    const auto steps = Tfr_LapPastdueKredit::StepsSql(QDate(2024, 6, 1), kLoanBookDate, unfiltered, QString());
    std::vector<double> ours, floor;
    int rows = 0, exported = 0, floorRows = 0;
    QString stopped;
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer t;
            t.start();
            for (const auto& [name, sql] : steps) {
                QElapsedTimer st;
                st.start();
                if (name.isEmpty()) {
                    if (!dm_qln1->MyCon2.run(sql)) {
                        state.SkipWithError(qPrintable(zdb::errorMessage(dm_qln1->MyCon2.lastError())));
                        return;
                    }
                } else {
                    const zsheet::DataTable t = zsheet::DataTable::fetch(dm_qln1->MyCon2, sql);
                    if (name == u"main")
                        rows = t.rowCount();
                    else if (name == u"export")
                        exported = t.rowCount();
                    else if (t.rowCount() > 0)
                        stopped = t.text(0, 0);
                }
                if (i == 0 && qEnvironmentVariableIsSet("ZENTARA_BENCH_STEPS"))
                    std::printf("  step %5lld ms  %s\n", st.elapsed(), qPrintable(sql.left(90)));
            }
            ours.push_back(double(t.elapsed()));
            t.restart();
            floorRows = zsheet::DataTable::fetch(dm_qln1->MyCon2, LoanBookFloorSql(kSchema)).rowCount();
            floor.push_back(double(t.elapsed()));
        }
    }
    RunBenchSql(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1.tmp_pastdue_hasil, %1.tmp_pastdue_ekspor").arg(DbTemp));
    state.counters["rows"] = rows;
    std::printf("\nPast-due report over %d loans: %d rows, %d export rows%s%s; same loans as the floor (%d): %s; peak memory %ld MB\n",
                g_loans, rows, exported, stopped.isEmpty() ? "" : " (stopped by its check: ", stopped.isEmpty() ? "" : qPrintable(stopped + u')'),
                floorRows, rows == floorRows ? "yes" : "NO", PeakMemoryMb());
    PrintAgainstFloor("past-due build and read (ms)", "ms", ours, floor);
}
BENCHMARK(BM_PastdueBuild)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return RunDbBenchmarks(argc, argv, kSchema, g_ready, prepare); }
