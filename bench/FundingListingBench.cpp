// The savings nominative listing over generated accounts (100,000 by
// default, three movements each), its three ways to the same rows: rebuilt
// from live accounts account by account as the screen's slow route runs it
// (the account list, then one insert per account from view_tab_nominatif),
// the day's snapshot copied by the screen's one INSERT ... SELECT (after the
// closing wrote it, timed apart), and one GROUP BY over the same
// transactions into a table. Prints the times and how many accounts differ
// between the three tables (0 expected). Needs
// ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives them);
// skipped without. Argument: the number of accounts.
#include "bench/BenchDb.h"
#include "core/WorkerRun.h"
#include "reports/funding/FundingListingRules.h"
#include "reports/funding/ListingBuild.h"

#include <cstdio>

namespace {

using namespace zreport::funding;

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_funding");
const QDate kReportDate(2024, 6, 30);
int g_accounts = 100'000;

QString expand(QString s)
{
    return s.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{n}"), QString::number(g_accounts));
}

bool run(const QString& sql) { return RunBenchSql(expand(sql)); }

bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    const QStringList sql = {
        QStringLiteral("INSERT INTO {s}.nasabah (nasabah_id, nama_nasabah, alamat, desa, kecamatan, kodepos) "
                       "SELECT CONCAT('N', seq), CONCAT('NASABAH ', seq), CONCAT('JL. ', MOD(seq, 997)), 'DESA', 'KEC', '40000' "
                       "FROM seq_1_to_{n}"),
        QStringLiteral("REPLACE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES "
                       "('001', '001', 'PUSAT'), ('002', '001', 'KAS')"),
        QStringLiteral("REPLACE INTO {s}.tab_produk (kode_produk, deskripsi_produk) VALUES ('01', 'TABUNGAN')"),
        QStringLiteral("INSERT INTO {s}.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_register, "
                       "saldo_akhir) SELECT CONCAT('T', LPAD(seq, 7, '0')), CONCAT('N', seq), IF(MOD(seq, 3) = 0, '002', '001'), "
                       "'01', IF(MOD(seq, 50) = 7, 0, 1), DATE '2020-01-01' + INTERVAL MOD(seq, 1500) DAY, 0 FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok) "
                       "SELECT seq, DATE '2020-01-01' + INTERVAL (MOD(seq, 1500) + FLOOR((seq - 1) / {n}) * 40) DAY, "
                       "CONCAT('T', LPAD(1 + MOD(seq - 1, {n}), 7, '0')), IF(seq > 2 * {n}, '02', '01'), "
                       "IF(seq > 2 * {n}, '200', '100'), 100000 + MOD(seq, 1000) FROM seq_1_to_{n3}"),
        QStringLiteral("ANALYZE TABLE {s}.tabung, {s}.tabtrans, {s}.nasabah"),
    };
    for (QString s : sql) {
        s.replace(QStringLiteral("{n3}"), QString::number(3 * g_accounts));
        if (!run(s))
            return false;
    }
    for (const char* t : {"bench_live", "bench_snapshot", "bench_grouped"})
        // Keyed by account too: the tables are compared account by account.
        if (!run(QStringLiteral("CREATE TABLE {s}.%1 LIKE {s}.tab_nominatif").arg(QString::fromLatin1(t)))
            || !run(QStringLiteral("ALTER TABLE {s}.%1 ADD KEY ix_rekening (no_rekening)").arg(QString::fromLatin1(t))))
            return false;
    return true;
}

ListingBuild build(const QString& table, bool snapshot)
{
    ListingBuild b;
    b.table = kSchema + u'.' + table;
    b.date = kReportDate;
    b.snapshot = snapshot;
    b.values = balanceValues(Amount::fromInt(1), Amount::fromInt(9'999'999'999'999));
    b.values.insert(QStringLiteral("tgl"), kReportDate);
    b.snapshotSql = savingsSnapshotCopySql(kSchema, b.table, QString());
    b.listSql = savingsAccountListSql(kSchema, QString());
    b.batchSql = savingsBatchInsertSql(kSchema, b.table, QString());
    return b;
}

double g_live = 0, g_closing = 0, g_copy = 0, g_grouped = 0;

void runBuild(const ListingBuild& b)
{
    const std::atomic<bool> hold{false}, cancel{false};
    WorkProgress progress([](const WorkStep&) {});
    BuildListing(dm_qln1->MyCon2, b, progress, hold, cancel);
}

void BM_LiveRebuild(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    for (auto _ : state)
        g_live = SecondsOf([] { runBuild(build(QStringLiteral("bench_live"), false)); });
}
BENCHMARK(BM_LiveRebuild)->Unit(benchmark::kSecond)->Iterations(1);

void BM_Snapshot(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    for (auto _ : state) {
        g_closing = SecondsOf([] { run(QStringLiteral("CALL {s}.sp_nominatif_isi('2024-06-30', '*')")); });
        g_copy = SecondsOf([] { runBuild(build(QStringLiteral("bench_snapshot"), true)); });
    }
}
BENCHMARK(BM_Snapshot)->Unit(benchmark::kSecond)->Iterations(1);

void BM_OneGroupBy(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const QString columns = savingsColumns().join(QStringLiteral(", "));
    for (auto _ : state)
        g_grouped = SecondsOf([&] {
            run(QStringLiteral("SET @pv_per_tgl = '2024-06-30'"));
            run(QStringLiteral("INSERT INTO {s}.bench_grouped (%1) SELECT %1 FROM {s}.view_tab_nominatif "
                               "WHERE saldo_akhir >= 1")
                    .arg(columns));
        });
    const QString same = QStringLiteral("y.saldo_akhir = x.saldo_akhir AND y.nama_nasabah = x.nama_nasabah "
                                        "AND y.alamat = x.alamat AND y.kode_kantor = x.kode_kantor");
    auto differing = [&](const char* a, const char* b) {
        zdb::SqlQuery q(&dm_qln1->MyCon2, expand(DifferingAccountsSql(QString::fromLatin1(a), QString::fromLatin1(b), same)));
        q.open();
        return q.value(0, 0).toLongLong();
    };
    zdb::SqlQuery count(&dm_qln1->MyCon2, expand(QStringLiteral("SELECT COUNT(*) FROM {s}.bench_live")));
    count.open();
    std::printf("\n%d accounts, %lld listed\n", g_accounts, count.value(0, 0).toLongLong());
    std::printf("live rebuild, account by account  %9.3f s\n", g_live);
    std::printf("snapshot copy (INSERT ... SELECT) %9.3f s  (the closing's write of the snapshot %.3f s)\n", g_copy, g_closing);
    std::printf("one GROUP BY                      %9.3f s\n", g_grouped);
    std::printf("accounts differing: live/snapshot %lld, live/grouped %lld\n", differing("bench_live", "bench_snapshot"),
                differing("bench_live", "bench_grouped"));
    std::fflush(stdout);
}
BENCHMARK(BM_OneGroupBy)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    g_accounts = BenchSizes(argc, argv, {100'000}).at(0);
    int benchArgc = 1;
    return RunDbBenchmarks(benchArgc, argv, kSchema, g_ready, prepare);
}
