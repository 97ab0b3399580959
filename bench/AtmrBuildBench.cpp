// The risk-weighted-assets report's build over 100,000 generated loans: the
// build as "Cetak" answered Yes runs it on the statements' connection (the
// lines copied, the loans selected, their balance and both classes by the
// one set-based loan pass, the required allowance, the code lines, the
// weighting, the capital steps), against a set-based floor on the base
// tables: every outstanding loan's balance and regulator class (the bills
// behind against the payments, the days late) in a few statements and a
// SELECT read whole. The checksum of the loans' balance and class of both is
// compared; three passes each, min and median, and the process's peak
// memory. The build does more than the floor gives (the own class, the
// allowance): the ratio says what they cost.
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without. ZENTARA_BENCH_LOANS sets the number of loans;
// ZENTARA_BENCH_KEEP keeps the generated schema; ZENTARA_BENCH_STEPS prints
// when each step of the first pass starts; ZENTARA_BENCH_PASSES sets
// the passes (three unless set).
#include "bench/LoanBookFixture.h"
#include "core/WorkerRun.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlConnection.h"
#include "platform/sheet/DataTable.h"
#include "reports/accounting/AtmrBuild.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_atmr");
int g_loans = 100'000;

bool prepare()
{
    g_loans = LoanBookSize(g_loans);
    if (!GenerateLoanBook(kSchema, g_loans))
        return false;
    return RunBenchSql(QStringLiteral("DELETE FROM %1.acc_camel").arg(kSchema))
        && RunBenchSql(QStringLiteral("UPDATE %1.kredit SET bi_gol_penjamin = IF(MOD(CAST(SUBSTRING(no_rekening, 2) AS UNSIGNED), 2) = 0, "
                                      "'10', '20')").arg(kSchema))
        && RunBenchSql(QStringLiteral("INSERT INTO %1.acc_camel (id, no_id, jenis, deskripsi, bobot_resiko, gol_penjamin, gol_debitur, "
                                      "jenis_agunan) VALUES (1, '1', 'ATMR', 'Dijamin 10', 20, '10', '', ''), "
                                      "(2, '2', 'ATMR', 'Dijamin 20', 100, '20', '', ''), (50, '50', 'MODAL1', 'Modal', 100, '', '', '')")
                           .arg(kSchema));
}

// The floor: the outstanding loans' balance and regulator class by the days
// behind the oldest unpaid bill.
const QString kFloor = QStringLiteral(
    "SELECT kr.no_rekening, f.baki_debet, CASE WHEN COALESCE(DATEDIFF('{d}', b.tgl_tunggakan), 0) <= 0 THEN 1 "
    "WHEN DATEDIFF('{d}', b.tgl_tunggakan) <= 90 THEN 2 WHEN DATEDIFF('{d}', b.tgl_tunggakan) <= 180 THEN 3 "
    "WHEN DATEDIFF('{d}', b.tgl_tunggakan) <= 360 THEN 4 ELSE 5 END AS kolek_bi FROM {s}.kredit kr ")
    + LoanBookFloorJoins() + QStringLiteral("WHERE ") + LoanBookRunningWhere() + QStringLiteral(" ORDER BY kr.no_rekening");

const QStringList kFigures = {QStringLiteral("no_rekening"), QStringLiteral("baki_debet"), QStringLiteral("kolek_bi")};

void BM_AtmrBuild(benchmark::State& state)
{
    if (!g_ready) {
        state.SkipWithError("no test server");
        return;
    }
    accounting::atmr::BuildInput in;
    in.dbName = kSchema;
    in.dbApolo = DbApolo;
    in.schema = kSchema;
    in.tablePrefix = QStringLiteral("atmr_bench");
    in.date = kLoanBookDate;
    std::vector<double> buildMs;
    LoanBookFloors floors;
    QString ours;
    int loans = 0;
    long ownPeakMb = 0;
    QString stopped;
    for (auto _ : state) {
        const int passes = qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES") > 0
            ? qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES") : 3;
        for (int i = 0; i < passes; ++i) {
            QElapsedTimer t;
            t.start();
            // ZENTARA_BENCH_STEPS prints when each step of the first pass starts.
            const bool steps = i == 0 && !qEnvironmentVariableIsEmpty("ZENTARA_BENCH_STEPS");
            QString last;
            WorkProgress progress([&](const WorkStep& s) {
                if (steps && s.step != last)
                    std::printf("  %6lld ms  %s\n", t.elapsed(), qPrintable(s.step));
                last = s.step;
            });
            try {
                const accounting::atmr::BuildResult r = accounting::atmr::BuildAtmr(dm_qln1->MyCon2, in, progress, [] { return false; });
                buildMs.push_back(double(t.elapsed()));
                const zsheet::DataTable rows = zsheet::DataTable::fetch(
                    dm_qln1->MyCon2, QStringLiteral("SELECT no_rekening, saldo_nominatif AS baki_debet, kolektibilitas AS kolek_bi "
                                                    "FROM %1 WHERE saldo_nominatif > 0 ORDER BY no_rekening").arg(r.loansTable));
                loans = rows.rowCount();
                ours = FiguresChecksum(rows, kFigures);
            } catch (const zdb::DbError& e) {
                stopped = e.message();
                state.SkipWithError("the build stopped");
                std::printf("build stopped: %s\n", qPrintable(stopped));
                return;
            }
            if (i == 0)
                ownPeakMb = PeakMemoryMb();
            if (!RunLoanBookFloors(kSchema, kFloor, kFigures, floors)) {
                state.SkipWithError("a floor step failed");
                return;
            }
        }
    }
    std::printf("\nATMR build over %d loans: %d loans outstanding; floor %d rows; balance and class of the build %s, of the floor %s: %s; "
                "peak memory %ld MB (%ld MB after the build's first pass)\n",
                g_loans, loans, floors.floorRows, qPrintable(ours), qPrintable(floors.figures),
                ours == floors.figures ? "the same" : "DIFFERENT", PeakMemoryMb(), ownPeakMb);
    PrintAgainstFloor("ATMR build (ms)", "ms", buildMs, floors.floorMs);
}
BENCHMARK(BM_AtmrBuild)->Unit(benchmark::kMillisecond)->Iterations(1);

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
