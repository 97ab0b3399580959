// The module-versus-ledger check of 100,000 savings transactions of one day,
// 1% of them without their journal: the screen's path (Refresh builds both
// work tables, Proses removes the matched transactions) against its floor,
// one anti-join of both lists built from the base tables in the same
// statement; and Proses alone against one anti-join of the work tables.
// The times and whether they leave the same transactions are printed. Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD
// (scripts/lib.sh start_db gives them); skipped without. Another count of
// transactions: ZENTARA_BENCH_LOANS.
#include "bench/BenchDb.h"
#include "core/WuxosoftVAR.h"
#include "ledger/ModuleCheck.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_modulecheck");
const QDate kDay(2024, 6, 28);
int kTransactions = 100'000;

QString s(QString sql) { return sql.replace(QStringLiteral("{s}"), kSchema); }

QString single(const QString& sql)
{
    zdb::SqlQuery q(&dm_qln1->MyCon2, s(sql));
    q.open();
    return q.isEmpty() ? QString() : q.value(0, 0).toString();
}

ledger::ModuleCheckRun run()
{
    ledger::ModuleCheckRun r;
    r.moduleTable = kSchema + QStringLiteral(".MyT1bench");
    r.ledgerTable = kSchema + QStringLiteral(".MyT2bench");
    r.module = ledger::rules::CheckModule::Tabungan;
    r.from = QDate(kDay.year(), kDay.month(), 1);
    r.to = kDay;
    r.branch = QStringLiteral("001");
    r.accounts = QStringLiteral("201");
    return r;
}

bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    QElapsedTimer t;
    t.start();
    const QString n = QString::number(kTransactions);
    const QStringList sql = {
        QStringLiteral("DROP TRIGGER IF EXISTS {s}.transaksi_detail_ai"),
        QStringLiteral("REPLACE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES ('001', '001', 'PUSAT'), "
                       "('002', '001', 'KAS')"),
        QStringLiteral("INSERT IGNORE INTO {s}.perkiraan (kode_perk, nama_perk, kode_induk, g_or_d, d_or_k, type_perk) VALUES "
                       "('101', 'KAS', '', 'D', 'D', 'HARTA'), ('201', 'TABUNGAN', '', 'G', 'K', 'KEWAJIBAN'), "
                       "('20101', 'TABUNGAN UMUM', '201', 'D', 'K', 'KEWAJIBAN')"),
        QStringLiteral("INSERT INTO {s}.tabung (no_rekening, kode_kantor, verifikasi) SELECT seq, IF(seq % 2 = 0, '001', '002'), 1 "
                       "FROM seq_1_to_%1").arg(n),
        // Deposits (100) and withdrawals (200) of the day, one per account.
        QStringLiteral("INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, kode_kantor) "
                       "SELECT seq, '2024-06-28', seq, IF(seq % 3 = 0, '200', '100'), IF(seq % 3 = 0, '200', '100'), "
                       "1000 + seq % 7000, IF(seq % 2 = 0, '001', '002') FROM seq_1_to_%1").arg(n),
        // Their journals, except every hundredth.
        QStringLiteral("INSERT INTO {s}.transaksi_master (trans_id, kode_jurnal, tgl_trans, modul_id_source, trans_id_source, "
                       "kode_kantor) SELECT seq, 'TAB', '2024-06-28', 'TAB', seq, IF(seq % 2 = 0, '001', '002') "
                       "FROM seq_1_to_%1 WHERE seq % 100 <> 0").arg(n),
        QStringLiteral("INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) SELECT 10000000 + m.trans_id, "
                       "m.trans_id, '20101', IF(t.my_kode_trans = '200', t.pokok, 0), IF(t.my_kode_trans = '200', 0, t.pokok) "
                       "FROM {s}.transaksi_master m JOIN {s}.tabtrans t ON t.tabtrans_id = m.trans_id"),
        QStringLiteral("INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) SELECT 20000000 + m.trans_id, "
                       "m.trans_id, '101', IF(t.my_kode_trans = '200', 0, t.pokok), IF(t.my_kode_trans = '200', t.pokok, 0) "
                       "FROM {s}.transaksi_master m JOIN {s}.tabtrans t ON t.tabtrans_id = m.trans_id"),
        QStringLiteral("ANALYZE TABLE {s}.tabtrans, {s}.transaksi_master, {s}.transaksi_detail"),
    };
    for (const QString& q : sql)
        if (!RunBenchSql(s(q)))
            return false;
    std::fprintf(stderr, "generated %d savings transactions in %.1f s\n", kTransactions, double(t.elapsed()) / 1000.0);
    return true;
}

double g_refreshMs = 0;
double g_processMs = 0;
double g_antiJoinMs = 0;
int g_left = 0;
// Seconds of every round, for min and median.
std::vector<double> g_paths;
std::vector<double> g_processes;
std::vector<double> g_antiJoins;

void BM_RefreshAndProses(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    // With ZENTARA_BENCH_STEPS the time up to each statement of the first
    // round, on stderr.
    QElapsedTimer step;
    QString last;
    if (qEnvironmentVariableIsSet("ZENTARA_BENCH_STEPS"))
        c.monitor = [&](const QString& sql) {
            if (!last.isEmpty())
                std::fprintf(stderr, "%7.1f ms  %s\n", double(step.nsecsElapsed()) / 1e6, qPrintable(last.left(110)));
            last = sql.simplified();
            step.restart();
        };
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        step.start();
        ledger::RefreshModuleCheck(c, run());
        g_refreshMs = double(t.elapsed());
        t.restart();
        ledger::ProcessModuleCheck(c, run(), &g_left);
        g_processMs = double(t.elapsed());
        g_paths.push_back((g_refreshMs + g_processMs) / 1000.0);
        g_processes.push_back(g_processMs / 1000.0);
        if (c.monitor) {
            std::fprintf(stderr, "%7.1f ms  %s\n", double(step.nsecsElapsed()) / 1e6, qPrintable(last.left(110)));
            c.monitor = nullptr;
        }
    }
    state.counters["left"] = g_left;
}
BENCHMARK(BM_RefreshAndProses)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor of the whole check: the day's savings transactions of the
// branch, grouped as the module list groups them, against the journals of
// the period on the module's accounts, grouped per journal into a keyed
// session table, matched by source id and absolute amount (the
// transactions here carry no module of their own, so each is looked up by
// its own id).
std::vector<double> g_baseAntiJoins;
int g_baseRows = 0;
QStringList baseAntiJoin()
{
    const QString key = QStringLiteral("COALESCE(NULLIF(NULLIF(CAST(t.trans_id_source AS CHAR), ''), '0'), t.tabtrans_id)");
    const QString branch = QStringLiteral("IN (SELECT kode_kantor FROM {s}.app_kode_kantor WHERE kode_cabang = '001')");
    const QString to = QStringLiteral("'%1'").arg(kDay.toString(Qt::ISODate));
    const QString from = QStringLiteral("'%1'").arg(QDate(kDay.year(), kDay.month(), 1).toString(Qt::ISODate));
    return {s(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS {s}.floor_ledger")),
            s(QStringLiteral(
                  "CREATE TEMPORARY TABLE {s}.floor_ledger (KEY (trans_id_source)) ENGINE=InnoDB SELECT m.trans_id_source, "
                  "SUM(IF(p.d_or_k = 'D', d.debet - d.kredit, d.kredit - d.debet)) AS total FROM {s}.transaksi_master m JOIN "
                  "{s}.transaksi_detail d ON d.master_id = m.trans_id JOIN {s}.perkiraan p ON p.kode_perk = d.kode_perk WHERE "
                  "m.tgl_trans BETWEEN %2 AND %1 AND d.kode_perk IN (SELECT p2.kode_perk FROM {s}.perkiraan p2 JOIN {s}.perkiraan g "
                  "ON g.kode_perk IN ('201') AND (p2.kode_perk = g.kode_perk OR (g.g_or_d = 'G' AND p2.kode_perk LIKE "
                  "CONCAT(g.kode_perk, '%'))) WHERE p2.g_or_d = 'D') AND m.kode_kantor %3 GROUP BY m.trans_id")
                  .arg(to, from, branch)),
            s(QStringLiteral(
                  "SELECT x.trans_id FROM (SELECT CAST(t.tabtrans_id AS CHAR) AS trans_id, SUM(IF(t.my_kode_trans = '100', t.pokok, "
                  "0)) - SUM(IF(t.my_kode_trans = '200', t.pokok, 0)) AS total FROM {s}.tabtrans t JOIN {s}.tabung a ON "
                  "a.no_rekening = t.no_rekening WHERE t.tgl_trans = %1 AND a.kode_kantor %2 GROUP BY %3 HAVING total <> 0) x "
                  "WHERE NOT EXISTS (SELECT 1 FROM {s}.floor_ledger l WHERE l.trans_id_source = x.trans_id AND ABS(l.total) = "
                  "ABS(x.total))")
                  .arg(to, branch, key))};
}

void BM_BaseTableAntiJoin(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    const QStringList sql = baseAntiJoin();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        RunBenchSql(sql[0]);
        RunBenchSql(sql[1]);
        zdb::SqlQuery q(&c, sql[2]);
        q.open();
        g_baseRows = q.rowCount();
        g_baseAntiJoins.push_back(double(t.nsecsElapsed()) / 1e9);
    }
    RunBenchSql(s(QStringLiteral("DROP TABLE IF EXISTS {s}.bench_base_unmatched")));
    RunBenchSql(s(QStringLiteral("CREATE TABLE {s}.bench_base_unmatched AS ")) + sql[2]);
    RunBenchSql(sql[0]);
    state.counters["unmatched"] = g_baseRows;
}
BENCHMARK(BM_BaseTableAntiJoin)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AntiJoin(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    // Fresh work tables, then the unmatched transactions in one statement.
    ledger::RefreshModuleCheck(c, run());
    const QString antiJoin = QStringLiteral(
        "SELECT m.trans_id FROM {s}.MyT1bench m WHERE NOT EXISTS (SELECT 1 FROM {s}.MyT2bench l "
        "WHERE l.trans_id_source = m.trans_id AND ABS(l.total) = ABS(m.total))");
    int rows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        zdb::SqlQuery q(&c, s(antiJoin));
        q.open();
        rows = q.rowCount();
        g_antiJoinMs = double(t.elapsed());
        g_antiJoins.push_back(g_antiJoinMs / 1000.0);
    }
    RunBenchSql(s(QStringLiteral("CREATE TABLE {s}.bench_unmatched AS ") + antiJoin));
    ledger::ProcessModuleCheck(c, run(), &g_left);
    const QString differing = single(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM {s}.MyT1bench m LEFT JOIN {s}.bench_unmatched u ON u.trans_id = m.trans_id "
        "WHERE u.trans_id IS NULL) + (SELECT COUNT(*) FROM {s}.bench_unmatched u LEFT JOIN {s}.MyT1bench m "
        "ON m.trans_id = u.trans_id WHERE m.trans_id IS NULL)"));
    const QString baseDiffering = single(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM {s}.MyT1bench m LEFT JOIN {s}.bench_base_unmatched u ON u.trans_id = m.trans_id "
        "WHERE u.trans_id IS NULL) + (SELECT COUNT(*) FROM {s}.bench_base_unmatched u LEFT JOIN {s}.MyT1bench m "
        "ON m.trans_id = u.trans_id WHERE m.trans_id IS NULL)"));
    const bool equal = differing == u"0" && rows == g_left && baseDiffering == u"0" && g_baseRows == g_left;
    state.counters["unmatched"] = rows;
    std::printf("\nmodule check of %d transactions: Refresh %.0f ms + Proses %.0f ms; one anti-join %.0f ms\n"
                "left: Proses %d, anti-join %d; equal: %s (%s differ)\n",
                kTransactions, g_refreshMs, g_processMs, g_antiJoinMs, g_left, rows, equal ? "yes" : "NO", qPrintable(differing));
    std::printf("left by the base-table anti-join: %d (%s differ from Proses)\n", g_baseRows, qPrintable(baseDiffering));
    PrintAgainstFloor("Refresh + Proses vs base-table anti-join", "s", g_paths, g_baseAntiJoins);
    PrintAgainstFloor("Refresh + Proses vs work-table anti-join", "s", g_paths, g_antiJoins);
    PrintAgainstFloor("Proses alone", "s", g_processes, g_antiJoins);
    if (!equal)
        state.SkipWithError("results differ");
}
BENCHMARK(BM_AntiJoin)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    if (const int n = qEnvironmentVariableIntValue("ZENTARA_BENCH_LOANS"); n > 0)
        kTransactions = n;
    return RunDbBenchmarks(argc, argv, kSchema, g_ready, prepare);
}
