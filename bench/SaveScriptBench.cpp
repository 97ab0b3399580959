// Round trips and time of one save: a 10-statement script in one
// transaction against the local server, and amounts of the same work sent
// statement by statement for comparison. Needs ZENTARA_TEST_HOST/PORT/USER/
// PASSWORD (scripts/lib.sh start_db gives them); skipped without.
#include "core/DataModule.h"
#include "core/DbLoader.h"
#include "core/MyWuxLib.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlScript.h"

#include <QCoreApplication>
#include "bench/BenchDb.h"

#include <benchmark/benchmark.h>
#include <cstdio>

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

qint64 questions(zdb::SqlConnection& c)
{
    zdb::SqlQuery q(&c, QStringLiteral("SHOW SESSION STATUS LIKE 'Questions'"));
    q.open();
    return q.value(0, 1).toLongLong();
}

void BM_SaveScriptWithRetry10(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    static qint64 next = 1;
    auto& c = dm_qln1->MyCon2;
    const qint64 before = questions(c);
    for (auto _ : state)
        SaveScriptWithRetry(tenStatements(next), QStringLiteral("bench"));
    // START TRANSACTION, the script, COMMIT: three round trips per save.
    state.counters["server_statements_per_save"] = double(questions(c) - before - 1) / double(state.iterations());
}
BENCHMARK(BM_SaveScriptWithRetry10)->Unit(benchmark::kMicrosecond);

void BM_TenSingleStatementsInTransaction(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    static qint64 next = 10'000'000;
    auto& c = dm_qln1->MyCon2;
    for (auto _ : state) {
        const QStringList s = tenStatements(next);
        c.startTransaction();
        for (int i = 1; i < s.size(); ++i)
            c.run(s[i]);
        c.commit();
    }
}
BENCHMARK(BM_TenSingleStatementsInTransaction)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    g_ready = prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (dm_qln1)
        DropBenchSchema(kSchema);
    return 0;
}
