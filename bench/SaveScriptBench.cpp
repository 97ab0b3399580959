// Time, round trips and client CPU of one save: a 10-statement script
// through SaveScriptWithRetry against the local server, beside the same ten
// statements sent one by one inside a transaction. A save should cost no
// more than that plain transaction plus one round trip. First a table of
// both paths, with the compressed protocol and without: wall time and client
// CPU per save, min and median of three rounds, and their ratios. Needs
// ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives them);
// skipped without.
#include "core/DataModule.h"
#include "core/DbLoader.h"
#include "core/MyWuxLib.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlScript.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include "bench/BenchDb.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_main");

bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    return dm_qln1->MyCon2.run(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.bench (id BIGINT PRIMARY KEY, txt VARCHAR(50), amt DECIMAL(20,2))").arg(kSchema));
}

QStringList tenStatements(qint64& next)
{
    QStringList script = NewScript();
    for (int i = 0; i < 10; ++i, ++next)
        script << QStringLiteral("INSERT INTO %1.bench VALUES (%2, 'row', 1000.50);").arg(kSchema).arg(next);
    return script;
}

double processCpuMicroseconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// Counts the round trips of the main connection (its monitor sees each text
// sent) and the client's CPU while a benchmark runs.
class SaveCost {
public:
    explicit SaveCost(zdb::SqlConnection& c) : c_(c), before_(ServerStatementCount(c)), cpuBefore_(processCpuMicroseconds())
    {
        c_.monitor = [this](const QString&) { ++roundTrips_; };
    }
    void report(benchmark::State& state)
    {
        const double cpu = processCpuMicroseconds() - cpuBefore_;
        c_.monitor = nullptr;
        const double saves = double(state.iterations());
        // The look-up of Questions itself is one statement.
        state.counters["server_statements_per_save"] = double(ServerStatementCount(c_) - before_ - 1) / saves;
        state.counters["round_trips_per_save"] = double(roundTrips_) / saves;
        state.counters["client_cpu_us_per_save"] = cpu / saves;
    }

private:
    zdb::SqlConnection& c_;
    qint64 before_;
    double cpuBefore_;
    qint64 roundTrips_ = 0;
};

void BM_SaveScriptWithRetry10(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    static qint64 next = 1;
    SaveCost cost(dm_qln1->MyCon2);
    for (auto _ : state)
        SaveScriptWithRetry(tenStatements(next), QStringLiteral("bench"));
    cost.report(state);
}
BENCHMARK(BM_SaveScriptWithRetry10)->Unit(benchmark::kMicrosecond);

void BM_TenSingleStatementsInTransaction(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    static qint64 next = 10'000'000;
    auto& c = dm_qln1->MyCon2;
    SaveCost cost(c);
    for (auto _ : state) {
        const QStringList s = tenStatements(next);
        c.startTransaction();
        for (int i = 1; i < s.size(); ++i)
            c.run(s[i]);
        c.commit();
    }
    cost.report(state);
}
BENCHMARK(BM_TenSingleStatementsInTransaction)->Unit(benchmark::kMicrosecond);

// Wall time and client CPU per save of both paths in microseconds, over
// `saves` saves.
struct PerSave {
    double wall_us = 0;
    double cpu_us = 0;
};

template <typename Save>
PerSave measure(int saves, Save save)
{
    QElapsedTimer wall;
    const double cpuBefore = processCpuMicroseconds();
    wall.start();
    for (int i = 0; i < saves; ++i)
        save();
    return {double(wall.nsecsElapsed()) / 1e3 / saves, (processCpuMicroseconds() - cpuBefore) / saves};
}

// The save beside its floor with the compressed protocol on and off (a
// branch over a WAN, an office on its own network): three rounds each,
// the two paths taking turns so that the machine's load falls on both.
void printSaveAgainstFloor()
{
    auto& c = dm_qln1->MyCon2;
    static qint64 ours = 20'000'000, plain = 30'000'000;
    for (const bool compress : {true, false}) {
        c.disconnect();
        c.settings().compress = compress;
        if (!c.connect()) {
            std::fprintf(stderr, "%s\n", qPrintable(c.lastError().text()));
            return;
        }
        constexpr int kSaves = 300;
        std::vector<double> oursWall, oursCpu, floorWall, floorCpu;
        for (int round = 0; round < 3; ++round) {
            const PerSave o = measure(kSaves, [] { SaveScriptWithRetry(tenStatements(ours), QStringLiteral("bench")); });
            const PerSave f = measure(kSaves, [&c] {
                const QStringList s = tenStatements(plain);
                c.startTransaction();
                for (int i = 1; i < s.size(); ++i)
                    c.run(s[i]);
                c.commit();
            });
            oursWall.push_back(o.wall_us);
            oursCpu.push_back(o.cpu_us);
            floorWall.push_back(f.wall_us);
            floorCpu.push_back(f.cpu_us);
        }
        const char* way = compress ? "compressed" : "uncompressed";
        PrintAgainstFloor(qPrintable(QStringLiteral("ten-statement save, %1, wall").arg(QLatin1String(way))), "us",
                          oursWall, floorWall);
        PrintAgainstFloor(qPrintable(QStringLiteral("ten-statement save, %1, client CPU").arg(QLatin1String(way))),
                          "us", oursCpu, floorCpu);
    }
    c.disconnect();
    c.settings().compress = true;
    c.connect();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    g_ready = prepare();
    if (g_ready)
        printSaveAgainstFloor();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DropBenchSchema(kSchema);
    return 0;
}
