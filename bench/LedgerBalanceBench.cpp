// Ledger balance of every account of one office over a journal of 1M lines:
// the list routine (one set-based statement) against the plain GROUP BY over
// the same lines that any balance must at least pay for, and against asking
// account by account. Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/
// lib.sh start_db gives them); skipped without.
#include "core/DataModule.h"
#include "core/DbLoader.h"
#include "core/MyWuxLib.h"
#include "core/WuxosoftVAR.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include "bench/BenchDb.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_ledger");
const QDate kDate(2024, 12, 31);
// Five top accounts with twenty detail accounts each.
const QString kAllAccounts = QStringLiteral("1;2;3;4;5");
constexpr int kLines = 1'000'000;

bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    SystemDate = kDate;

    QElapsedTimer t;
    t.start();
    // Generated set-based from the server's sequence tables: four offices in
    // turn, two lines per journal over one year.
    const bool ok = RunBenchSql(QStringLiteral(
                            "INSERT IGNORE INTO %1.app_kode_kantor (kode_kantor, kode_cabang) VALUES ('002','001'), ('003','001'), ('004','004');"
                            "INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, g_or_d, type_perk, d_or_k) "
                            "SELECT h.seq, 'INDUK', '', 'G', ELT(h.seq, 'HARTA', 'KEWAJIBAN', 'MODAL', 'PENDAPATAN', 'BIAYA'), "
                            "IF(h.seq IN (1, 5), 'D', 'K') FROM seq_1_to_5 h;"
                            "INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, g_or_d, type_perk, d_or_k) "
                            "SELECT CONCAT(h.seq, LPAD(n.seq, 3, '0')), 'DETAIL', h.seq, 'D', "
                            "ELT(h.seq, 'HARTA', 'KEWAJIBAN', 'MODAL', 'PENDAPATAN', 'BIAYA'), IF(h.seq IN (1, 5), 'D', 'K') "
                            "FROM seq_1_to_5 h JOIN seq_1_to_20 n")
                        .arg(kSchema))
        && RunBenchSql(QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, tgl_trans, kode_kantor) "
                              "SELECT seq, IF(MOD(seq, 50000) = 0, 'CLS', 'UMUM'), DATE '2024-01-01' + INTERVAL MOD(seq, 366) DAY, "
                              "LPAD(1 + MOD(seq, 4), 3, '0') FROM seq_1_to_%2")
                   .arg(kSchema)
                   .arg(kLines / 2))
        && RunBenchSql(QStringLiteral("INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) "
                              "SELECT seq, (seq + 1) DIV 2, CONCAT(1 + MOD(CRC32(seq), 5), LPAD(1 + MOD(CRC32(seq) DIV 5, 20), 3, '0')), "
                              "IF(MOD(seq, 2) = 1, MOD(seq * 37, 100000) * 100 + 0.50, 0), "
                              "IF(MOD(seq, 2) = 0, MOD(seq * 37, 100000) * 100 + 0.50, 0) FROM seq_1_to_%2")
                   .arg(kSchema)
                   .arg(kLines))
        && RunBenchSql(QStringLiteral("ANALYZE TABLE %1.transaksi_master, %1.transaksi_detail, %1.perkiraan").arg(kSchema));
    std::fprintf(stderr, "generated %d journal lines in %.1f s\n", kLines, double(t.elapsed()) / 1000.0);
    return ok;
}

// The routine under test: all 100 detail accounts through their five top accounts.
void BM_GLBalanceOfList_AllAccountsOfOffice(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    Amount total;
    for (auto _ : state) {
        total = GLBalanceOfList(kAllAccounts, QStringLiteral("001"), kDate, false);
        benchmark::DoNotOptimize(total);
    }
    state.counters["lines"] = kLines;
}
BENCHMARK(BM_GLBalanceOfList_AllAccountsOfOffice)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The floor: one GROUP BY over the same lines, every account's debit and
// credit of the office up to the date, rows read to the client.
void BM_SingleGroupBy_SameLines(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const QString sql = QStringLiteral(
                            "SELECT d.kode_perk, SUM(d.debet) AS debet, SUM(d.kredit) AS kredit "
                            "FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
                            "WHERE m.kode_kantor = '001' AND m.tgl_trans <= '2024-12-31' GROUP BY d.kode_perk")
                            .arg(kSchema);
    int rows = 0;
    for (auto _ : state) {
        zdb::SqlQuery q(&dm_qln1->MyCon2, sql);
        q.openOrThrow();
        rows = q.rowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["accounts"] = rows;
}
BENCHMARK(BM_SingleGroupBy_SameLines)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Account by account, one balance statement each (the shape a loop over
// the list would have): for contrast only.
void BM_GLBalance_AccountByAccount(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    zdb::SqlQuery accounts(&dm_qln1->MyCon2,
                           QStringLiteral("SELECT kode_perk FROM %1.perkiraan WHERE g_or_d = 'D' ORDER BY kode_perk").arg(kSchema));
    accounts.openOrThrow();
    for (auto _ : state) {
        Amount total;
        for (int i = 0; i < accounts.rowCount(); ++i)
            total += GLBalance(accounts.value(i, 0).toString(), QStringLiteral("001"), kDate, GLBalanceMode::Journal);
        benchmark::DoNotOptimize(total);
    }
    state.counters["accounts"] = accounts.rowCount();
}
BENCHMARK(BM_GLBalance_AccountByAccount)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    return RunDbBenchmarks(argc, argv, kSchema, g_ready, prepare);
}
