// "Informasi Nasabah Aktif" over 1M savings accounts, 200k deposits and
// 300k loans of 600k customers: the screen's one grouped pass that finds
// every count, oldest and newest (the set-based floor itself), against the
// former statements, one per figure of its text. Both times and whether the
// two results agree are printed. Needs
// ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without.
#include "bench/BenchDb.h"
#include "core/WuxosoftVAR.h"
#include "customer/Informasi.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_aktif");
constexpr int kCustomers = 600'000;
constexpr int kSavings = 1'000'000;
constexpr int kDeposits = 200'000;
constexpr int kLoans = 300'000;

// Customers registered over twenty years; accounts spread over them with a
// share of every state that does not count (blocked, closed, empty,
// unverified, paid off, a paid type-500 loan before and after maturity).
bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    QElapsedTimer t;
    t.start();
    const QStringList sql = {
        QStringLiteral("INSERT INTO {s}.nasabah (nasabah_id, nama_nasabah, alamat, tgl_register, kode_kantor) "
                       "SELECT CONCAT('.', LPAD(seq, 7, '0')), CONCAT('NASABAH ', seq), CONCAT('JL. ', MOD(seq, 997)), "
                       "DATE '2005-01-01' + INTERVAL MOD(seq * 7, 7300) DAY, '001' FROM seq_1_to_{c}"),
        QStringLiteral("INSERT INTO {s}.tabung (no_rekening, nasabah_id, kode_kantor, status, verifikasi, saldo_akhir, tgl_register) "
                       "SELECT CONCAT('T', seq), CONCAT('.', LPAD(1 + MOD(seq * 13, {c}), 7, '0')), '001', "
                       "CASE MOD(seq, 20) WHEN 0 THEN 2 WHEN 1 THEN 3 ELSE 1 END, IF(MOD(seq, 50) = 7, 0, 1), "
                       "IF(MOD(seq, 9) = 4, 0, 100000 + MOD(seq, 1000)), DATE '2005-01-01' + INTERVAL MOD(seq * 11, 7300) DAY "
                       "FROM seq_1_to_{t}"),
        QStringLiteral("INSERT INTO {s}.deposito (no_rekening, nasabah_id, kode_kantor, verifikasi, saldo_akhir_pokok, tgl_registrasi) "
                       "SELECT CONCAT('D', seq), CONCAT('.', LPAD(1 + MOD(seq * 17, {c}), 7, '0')), '001', IF(MOD(seq, 40) = 3, '0', '1'), "
                       "IF(MOD(seq, 5) = 2, 0, 10000000), DATE '2010-01-01' + INTERVAL MOD(seq * 3, 5000) DAY FROM seq_1_to_{d}"),
        QStringLiteral("INSERT INTO {s}.kredit (no_rekening, nasabah_id, kode_kantor, verifikasi, saldo_akhir, type_kredit, "
                       "tgl_jatuh_tempo, tgl_realisasi) "
                       "SELECT CONCAT('K', seq), CONCAT('.', LPAD(1 + MOD(seq * 19, {c}), 7, '0')), '001', IF(MOD(seq, 30) = 5, 0, 1), "
                       "IF(MOD(seq, 4) = 1, 0, 5000000), IF(MOD(seq, 8) = 1, 500, 100), "
                       "CURDATE() + INTERVAL (CAST(MOD(seq, 720) AS SIGNED) - 360) DAY, DATE '2012-01-01' + INTERVAL MOD(seq * 5, 4000) DAY "
                       "FROM seq_1_to_{l}"),
    };
    for (QString s : sql) {
        s.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{c}"), QString::number(kCustomers));
        s.replace(QStringLiteral("{t}"), QString::number(kSavings)).replace(QStringLiteral("{d}"), QString::number(kDeposits));
        s.replace(QStringLiteral("{l}"), QString::number(kLoans));
        if (!RunBenchSql(s))
            return false;
    }
    if (!RunBenchSql(QStringLiteral("ANALYZE TABLE %1.nasabah, %1.tabung, %1.deposito, %1.kredit").arg(kSchema)))
        return false;
    // The sets of customers are kept in memory, as a server sized for these
    // volumes would (the private server's defaults would spill them to disk).
    if (!RunBenchSql(QStringLiteral("SET SESSION tmp_table_size = 1073741824, max_heap_table_size = 1073741824")))
        return false;
    std::fprintf(stderr, "generated %d customers, %d savings, %d deposits, %d loans in %.1f s\n", kCustomers, kSavings, kDeposits,
                 kLoans, double(t.elapsed()) / 1000.0);
    return true;
}

// What each way found, compared after the runs.
custrules::ActiveCustomerInfo g_screen, g_grouped;
qint64 g_screenMs = 0, g_groupedMs = 0;

void BM_FormerStatements(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        g_screen = Tfr_Informasi::ReadActiveCustomersPerFigure();
        g_screenMs = t.elapsed();
    }
}
BENCHMARK(BM_FormerStatements)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OneGroupedPass(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        g_grouped = Tfr_Informasi::ReadActiveCustomers();
        g_groupedMs = t.elapsed();
    }
}
BENCHMARK(BM_OneGroupedPass)->Unit(benchmark::kMillisecond)->Iterations(1);

void printGroup(const char* name, const custrules::ActiveGroup& g)
{
    std::fprintf(stderr, "  %-10s %8lld  oldest %s %s  newest %s %s\n", name, static_cast<long long>(g.count),
                 qPrintable(g.oldest.nasabah_id), qPrintable(g.oldest.tgl_masuk), qPrintable(g.newest.nasabah_id),
                 qPrintable(g.newest.tgl_masuk));
}

// The two runs' times and whether they agree.
void compare()
{
    std::fprintf(stderr, "former statements one per figure: %lld ms, the screen's one grouped pass (the floor): %lld ms, results %s\n",
                 static_cast<long long>(g_screenMs), static_cast<long long>(g_groupedMs), g_screen == g_grouped ? "equal" : "DIFFERENT");
    printGroup("customers", g_screen.customers);
    printGroup("savings", g_screen.products[0]);
    printGroup("deposits", g_screen.products[1]);
    printGroup("loans", g_screen.products[2]);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    g_ready = prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_ready && g_screenMs + g_groupedMs > 0)
        compare();
    DropBenchSchema(kSchema);
    return 0;
}
