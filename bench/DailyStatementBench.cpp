// The daily balance sheet of one branch of 30 offices from the whole journal:
// a year of 1,000,000 journal lines and a chart of 2,000 detail accounts.
// The program's run (the sums read, the statement computed with its roll-up
// and result, the work table written) against one GROUP BY per account over
// the same lines. Both times and whether the two give the same closings are
// printed. The comparative balance sheet of the same branch (balances at 30
// November and 31 December) is measured the same way against its own
// GROUP BY. Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh
// start_db gives them); skipped without.
#include "bench/BenchDb.h"
#include "core/WorkerRun.h"
#include "core/WuxosoftVAR.h"
#include "reports/accounting/LapNeracaHarianComparatif.h"
#include "reports/ledger/DailyStatement.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Nothing in the benchmarks sets this. main hands it to RunDbBenchmarks together with prepare, and
// each benchmark skips itself while it is false.
bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_statement");
// The two GROUP BY statements below repeat these dates as literals, so a changed period must be
// changed there too, or the two sides sum different lines.
const QDate kStart(2024, 12, 1);
const QDate kEnd(2024, 12, 31);
// Generated codes are (1 + seq % 5) * 100000 + seq, so this must stay below 10,422: seq 10422
// would give 310422, which is already a result account.
constexpr int kAccounts = 2'000;
// Office codes are padded to three digits, so 999 is the most that stays distinct.
constexpr int kOffices = 30;
// Keep this even: it is halved into journals, and each journal gets two lines.
constexpr int kLines = 1'000'000;

QString s(QString sql) { return sql.replace(QStringLiteral("{s}"), kSchema); }

// First column of the first row as text. No row gives an empty string, which the callers'
// comparison with "0" counts as a difference, not as agreement.
QString single(const QString& sql)
{
    zdb::SqlQuery q(&dm_qln1->MyCon2, s(sql));
    q.open();
    return q.isEmpty() ? QString() : q.value(0, 0).toString();
}

bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    QElapsedTimer t;
    t.start();
    const QString n = QString::number(kLines / 2);
    // The order matters: journals and lines refer to the chart's codes, and the LIKE copies need
    // their models. The account line rebuilds the chart's code formula from 1 + seq % 2000:
    // journal 7 gives 8, so (1 + 8 % 5) * 100000 + 8 = 400008, debited 1007 while cash is credited
    // 1007. Each account sees seq of one parity only, so it is always debited or always credited;
    // 400008 has a credit nature and ends negative, which puts the sign handling to the test as
    // well. Day offsets 0 to 365 cover the leap year 2024 exactly.
    const QStringList sql = {
        QStringLiteral("DROP TRIGGER IF EXISTS {s}.transaksi_detail_ai"),
        QStringLiteral("REPLACE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) SELECT LPAD(seq, 3, '0'), '001', "
                       "CONCAT('KANTOR ', seq) FROM seq_1_to_%1").arg(kOffices),
        QStringLiteral("DELETE FROM {s}.perkiraan"),
        // Five top accounts, 2,000 detail accounts under them, cash and the
        // two result accounts.
        QStringLiteral("INSERT INTO {s}.perkiraan (kode_perk, nama_perk, kode_induk, type_perk, level_perk, id_perk, id_induk, g_or_d, "
                       "d_or_k) VALUES ('1', 'AKTIVA', '', 'HARTA', 0, 1, 0, 'G', 'D'), ('2', 'KEWAJIBAN', '', 'KEWAJIBAN', 0, 2, 0, 'G', 'K'), "
                       "('3', 'MODAL', '', 'MODAL', 0, 3, 0, 'G', 'K'), ('4', 'PENDAPATAN', '', 'PENDAPATAN', 0, 4, 0, 'G', 'K'), "
                       "('5', 'BIAYA', '', 'BIAYA', 0, 5, 0, 'G', 'D'), ('100000', 'KAS', '1', 'HARTA', 1, 99, 1, 'D', 'D'), "
                       "('310421', 'LABA', '3', 'LABA RUGI', 1, 97, 3, 'D', 'K'), ('310422', 'RUGI', '3', 'LABA RUGI', 1, 98, 3, 'D', 'K')"),
        QStringLiteral("INSERT INTO {s}.perkiraan (kode_perk, nama_perk, kode_induk, type_perk, level_perk, id_perk, id_induk, g_or_d, "
                       "d_or_k) SELECT (1 + seq % 5) * 100000 + seq, CONCAT('AKUN ', seq), 1 + seq % 5, "
                       "ELT(1 + seq % 5, 'HARTA', 'KEWAJIBAN', 'MODAL', 'PENDAPATAN', 'BIAYA'), 1, 100 + seq, 1 + seq % 5, 'D', "
                       "IF(seq % 5 IN (0, 4), 'D', 'K') FROM seq_1_to_%1").arg(kAccounts),
        // 500,000 journals of two lines over the year: an account line and cash.
        QStringLiteral("INSERT INTO {s}.transaksi_master (trans_id, kode_jurnal, tgl_trans, modul_id_source, kode_kantor) SELECT "
                       "seq, 'JU', DATE '2024-01-01' + INTERVAL (seq % 366) DAY, 'GL', LPAD(1 + seq % %2, 3, '0') "
                       "FROM seq_1_to_%1").arg(n).arg(kOffices),
        QStringLiteral("INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) SELECT 10000000 + seq, seq, "
                       "(1 + (1 + seq % %2) % 5) * 100000 + 1 + seq % %2, "
                       "IF(seq % 2 = 0, 0, 1000 + seq % 50000), IF(seq % 2 = 0, 1000 + seq % 50000, 0) FROM seq_1_to_%1")
            .arg(n).arg(kAccounts),
        QStringLiteral("INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) SELECT 20000000 + seq, seq, "
                       "'100000', IF(seq % 2 = 0, 1000 + seq % 50000, 0), IF(seq % 2 = 0, 0, 1000 + seq % 50000) "
                       "FROM seq_1_to_%1").arg(n),
        QStringLiteral("ANALYZE TABLE {s}.transaksi_master, {s}.transaksi_detail"),
        QStringLiteral("CREATE TABLE {s}.bench_work (%1) ENGINE=InnoDB").arg(ledger::statement::workTableColumns(ledger::statement::Kind::BalanceSheet)),
        QStringLiteral("CREATE TABLE {s}.bench_floor (kode_perk VARCHAR(30) PRIMARY KEY, saldo_awal DECIMAL(22,2), debet DECIMAL(22,2), "
                       "kredit DECIMAL(22,2), saldo_akhir DECIMAL(22,2))"),
        QStringLiteral("CREATE TABLE {s}.bench_work2 LIKE {s}.bench_work"),
        QStringLiteral("CREATE TABLE {s}.bench_floor2 LIKE {s}.bench_floor"),
    };
    // Stops at the first statement that fails, since the later ones build on the earlier rows and
    // tables.
    for (const QString& q : sql)
        if (!RunBenchSql(s(q)))
            return false;
    std::fprintf(stderr, "generated %d accounts, %d offices, %d lines in %.1f s\n", kAccounts, kOffices, kLines,
                 double(t.elapsed()) / 1000.0);
    return true;
}

// Carries the time from the program's benchmark to the floor's, which prints both. Each stays 0
// until a run has finished.
double g_programMs = 0;
double g_floorMs = 0;

// A statement's run for branch 001 (consolidated) into `table`, its last
// time in `ms`.
void timeRun(benchmark::State& state, StatementRunner runner, const QString& table, double& ms)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    StatementRequest r;
    r.dbName = kSchema;
    // The table name comes with its leading dot, so this joins into schema.table.
    r.table = kSchema + table;
    // prepare puts all 30 offices under branch 001, so the consolidated run covers every generated
    // journal, as does the floor's subquery on kode_cabang.
    r.code = QStringLiteral("001");
    r.consolidated = true;
    r.tgl1 = kStart;
    r.tgl2 = kEnd;
    // Progress steps are dropped, so no display work enters the time.
    WorkProgress progress([](const WorkStep&) {});
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        try {
            runner(dm_qln1->MyCon2, r, progress);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            // SkipWithError does not leave the loop by itself, hence the return. The time keeps
            // the value of the last run that succeeded.
            return;
        }
        ms = double(t.elapsed());
    }
}

void BM_ProgramRun(benchmark::State& state)
{
    timeRun(state, RunStatement, QStringLiteral(".bench_work"), g_programMs);
}
// Must stay registered before BM_GroupByFloor, which reads the rows left in bench_work and the
// time in g_programMs. The printed figure is the third run's alone, while the library reports an
// average over the three.
BENCHMARK(BM_ProgramRun)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GroupByFloor(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    for (auto _ : state) {
        // kode_perk is the primary key, so the rows of the previous iteration have to go before
        // the insert. Emptying the table comes before the timer starts and is not part of the
        // printed floor time.
        RunBenchSql(s(QStringLiteral("TRUNCATE TABLE {s}.bench_floor")));
        QElapsedTimer t;
        t.start();
        // The values go in by position, so they must follow bench_floor's column order: opening,
        // debit, credit, closing. Balances are signed by the account's nature: a credit account
        // with 300 debited and 500 credited counts 200, a debit account -200. The closing sums all
        // lines up to the end date, not just the period's.
        RunBenchSql(s(QStringLiteral(
            "INSERT INTO {s}.bench_floor SELECT d.kode_perk, "
            "SUM(IF(m.tgl_trans < '2024-12-01', IF(p.d_or_k = 'D', d.debet - d.kredit, d.kredit - d.debet), 0)), "
            "SUM(IF(m.tgl_trans >= '2024-12-01', d.debet, 0)), SUM(IF(m.tgl_trans >= '2024-12-01', d.kredit, 0)), "
            "SUM(IF(p.d_or_k = 'D', d.debet - d.kredit, d.kredit - d.debet)) "
            "FROM {s}.transaksi_master m JOIN {s}.transaksi_detail d ON d.master_id = m.trans_id "
            "JOIN {s}.perkiraan p ON p.kode_perk = d.kode_perk "
            "WHERE m.tgl_trans <= '2024-12-31' AND m.kode_kantor IN (SELECT kode_kantor FROM {s}.app_kode_kantor "
            "WHERE kode_cabang = '001') GROUP BY d.kode_perk")));
        g_floorMs = double(t.elapsed());
    }
    // The detail accounts' figures of the two, the result accounts apart
    // (the statement writes the year's result into them).
    const QString differing = single(QStringLiteral(
        "SELECT COUNT(*) FROM {s}.bench_work w LEFT JOIN {s}.bench_floor f ON f.kode_perk = w.kode_perk "
        "WHERE w.g_or_d = 'D' AND w.kode_perk NOT IN ('310421', '310422') AND (COALESCE(f.saldo_akhir, 0) <> w.saldo_akhir4 "
        "OR COALESCE(f.saldo_awal, 0) <> w.saldo_akhir1 OR COALESCE(f.debet, 0) <> w.saldo_akhir2 "
        "OR COALESCE(f.kredit, 0) <> w.saldo_akhir3)"));
    // With the generated book this is 2,001: the 2,000 detail accounts and cash. The two result
    // accounts have no lines.
    const QString accounts = single(QStringLiteral("SELECT COUNT(*) FROM {s}.bench_floor"));
    const bool equal = differing == u"0";
    state.counters["differing"] = differing.toDouble();
    // A floor time of 0 ms prints a ratio of 0.00 instead of dividing by zero.
    std::printf("\nbalance sheet of %d accounts, %d offices, %d lines: program %.0f ms, one GROUP BY %.0f ms (%.2fx)\n"
                "accounts with lines: %s; closings equal: %s (%s accounts differ)\n",
                kAccounts, kOffices, kLines, g_programMs, g_floorMs, g_floorMs > 0 ? g_programMs / g_floorMs : 0.0,
                qPrintable(accounts), equal ? "yes" : "NO", qPrintable(differing));
    // Comes after the printing, so the figures are still shown when the benchmark is marked as
    // failed.
    if (!equal)
        state.SkipWithError("closings differ");
}
BENCHMARK(BM_GroupByFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

double g_comparativeMs = 0;
double g_comparativeFloorMs = 0;

void BM_ComparativeRun(benchmark::State& state)
{
    // Writes to its own work table, so the first statement's rows stay as they were.
    // BM_ComparativeFloor depends on this run in the same way, for both rows and time.
    timeRun(state, RunComparativeBalanceSheet, QStringLiteral(".bench_work2"), g_comparativeMs);
}
BENCHMARK(BM_ComparativeRun)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ComparativeFloor(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    for (auto _ : state) {
        RunBenchSql(s(QStringLiteral("TRUNCATE TABLE {s}.bench_floor2")));
        QElapsedTimer t;
        t.start();
        // Only the two balances are named, so debet and kredit stay NULL and are left out of the
        // comparison below. The opening takes lines before 1 December, which is the balance at 30
        // November.
        RunBenchSql(s(QStringLiteral(
            "INSERT INTO {s}.bench_floor2 (kode_perk, saldo_awal, saldo_akhir) SELECT d.kode_perk, "
            "SUM(IF(m.tgl_trans < '2024-12-01', IF(p.d_or_k = 'D', d.debet - d.kredit, d.kredit - d.debet), 0)), "
            "SUM(IF(p.d_or_k = 'D', d.debet - d.kredit, d.kredit - d.debet)) "
            "FROM {s}.transaksi_master m JOIN {s}.transaksi_detail d ON d.master_id = m.trans_id "
            "JOIN {s}.perkiraan p ON p.kode_perk = d.kode_perk "
            "WHERE m.tgl_trans <= '2024-12-31' AND m.kode_kantor IN (SELECT kode_kantor FROM {s}.app_kode_kantor "
            "WHERE kode_cabang = '001') GROUP BY d.kode_perk")));
        g_comparativeFloorMs = double(t.elapsed());
    }
    // The detail accounts' two balances, the result accounts apart.
    const QString differing = single(QStringLiteral(
        "SELECT COUNT(*) FROM {s}.bench_work2 w LEFT JOIN {s}.bench_floor2 f ON f.kode_perk = w.kode_perk "
        "WHERE w.g_or_d = 'D' AND w.kode_perk NOT IN ('310421', '310422') AND (COALESCE(f.saldo_awal, 0) <> w.saldo_akhir1 "
        "OR COALESCE(f.saldo_akhir, 0) <> w.saldo_akhir2)"));
    const QString accounts = single(QStringLiteral("SELECT COUNT(*) FROM {s}.bench_floor2"));
    // Here saldo_akhir1 and saldo_akhir2 hold the two balances; in the daily statement
    // saldo_akhir2 is the debit and the closing is in saldo_akhir4.
    const bool equal = differing == u"0";
    state.counters["differing"] = differing.toDouble();
    std::printf("\ncomparative balance sheet of %d accounts, %d offices, %d lines: program %.0f ms, one GROUP BY %.0f ms (%.2fx)\n"
                "accounts with lines: %s; balances equal: %s (%s accounts differ)\n",
                kAccounts, kOffices, kLines, g_comparativeMs, g_comparativeFloorMs,
                g_comparativeFloorMs > 0 ? g_comparativeMs / g_comparativeFloorMs : 0.0, qPrintable(accounts), equal ? "yes" : "NO",
                qPrintable(differing));
    if (!equal)
        state.SkipWithError("balances differ");
}
BENCHMARK(BM_ComparativeFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    return RunDbBenchmarks(argc, argv, kSchema, g_ready, prepare);
}
