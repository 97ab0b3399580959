// The year-end closing of one branch of 30 offices with 2,000 income and
// expense accounts and 1,000,000 journal lines (a November snapshot of
// every office and account, the year's lines on top): the screen's path
// (the balances read in one statement, the lines built in memory, the
// script sent and committed) against one INSERT ... SELECT over a GROUP BY
// of the snapshots and the later lines. Both times and whether the two
// give the same lines are printed. Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD
// (scripts/lib.sh start_db gives them); skipped without.
#include "bench/BenchDb.h"
#include "core/SaveScript.h"
#include "core/WuxosoftVAR.h"
#include "ledger/YearEndClosing.h"
#include "platform/db/SqlScript.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_yearend");
// The SQL below spells out its dates (2024-01-01, 2024-11-30, 2024-12-31), so another closing date
// means changing those too.
const QDate kClosing(2024, 12, 31);
// Half income and half expense accounts. The generated lines pick an account by kAccounts / 2, so
// the number should stay even.
constexpr int kAccounts = 2'000;
constexpr int kOffices = 30;
constexpr int kLines = 1'000'000;

QString s(QString sql) { return sql.replace(QStringLiteral("{s}"), kSchema); }

// No row gives an empty string. As that is not "0", a comparison without a result is not taken for
// equality.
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
    // Each journal has two lines, so 1,000,000 lines need 500,000 journals.
    const QString n = QString::number(kLines / 2);
    // The order matters: the snapshot selects from the offices and accounts loaded before it.
    // Journal 7 is dated 2024-01-08 in office 008 and debits expense account 500015 with 1007,
    // cash being credited; journal 8 credits income account 400018 with 1008, cash being debited.
    // Line ids start at 10000000 and 20000000, so the two sets cannot meet, and the sequence then
    // goes on above both. The blank in "seq % 2" keeps arg() from reading it as a marker.
    const QStringList sql = {
        // The lines' triggers keep the chart's totals, which the closing
        // does not read: the load goes without them.
        QStringLiteral("DROP TRIGGER IF EXISTS {s}.transaksi_detail_ai"),
        QStringLiteral("REPLACE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) SELECT LPAD(seq, 3, '0'), '001', "
                       "CONCAT('KANTOR ', seq) FROM seq_1_to_%1").arg(kOffices),
        QStringLiteral("INSERT IGNORE INTO {s}.perkiraan (kode_perk, nama_perk, g_or_d, d_or_k, type_perk) VALUES "
                       "('1010101', 'KAS', 'D', 'D', 'HARTA'), ('3102', 'LABA DITAHAN', 'D', 'K', 'MODAL')"),
        // Accounts 4xxxxx (income) and 5xxxxx (expense).
        QStringLiteral("INSERT IGNORE INTO {s}.perkiraan (kode_perk, nama_perk, g_or_d, d_or_k, type_perk) SELECT "
                       "IF(seq % 2 = 0, 400000 + seq, 500000 + seq), CONCAT('AKUN ', seq), 'D', IF(seq % 2 = 0, 'K', 'D'), "
                       "IF(seq % 2 = 0, 'PENDAPATAN', 'BIAYA') FROM seq_1_to_%1").arg(kAccounts),
        // The November snapshot of every office and account.
        QStringLiteral("INSERT INTO {s}.neraca_saldo (kode_perk, tgl_laporan, kode_kantor, saldo_akhir) SELECT p.kode_perk, "
                       "'2024-11-30', k.kode_kantor, (CAST(p.kode_perk AS UNSIGNED) % 997) * 1000 + k.seq FROM {s}.perkiraan p "
                       "JOIN (SELECT kode_kantor, CAST(kode_kantor AS UNSIGNED) AS seq FROM {s}.app_kode_kantor) k "
                       "WHERE p.type_perk IN ('PENDAPATAN', 'BIAYA')"),
        // 500,000 journals of two lines over the year: an account line and cash.
        QStringLiteral("INSERT INTO {s}.transaksi_master (trans_id, kode_jurnal, tgl_trans, modul_id_source, kode_kantor) SELECT "
                       "seq, 'JU', DATE '2024-01-01' + INTERVAL (seq % 366) DAY, 'GL', LPAD(1 + seq % %2, 3, '0') "
                       "FROM seq_1_to_%1").arg(n).arg(kOffices),
        QStringLiteral("INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) SELECT 10000000 + seq, seq, "
                       "IF(seq % 2 = 0, 400000 + 2 * (1 + seq % %2), 500000 + 2 * (1 + seq % %2) - 1), "
                       "IF(seq % 2 = 0, 0, 1000 + seq % 50000), IF(seq % 2 = 0, 1000 + seq % 50000, 0) FROM seq_1_to_%1")
            .arg(n).arg(kAccounts / 2),
        QStringLiteral("INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) SELECT 20000000 + seq, seq, "
                       "'1010101', IF(seq % 2 = 0, 1000 + seq % 50000, 0), IF(seq % 2 = 0, 0, 1000 + seq % 50000) "
                       "FROM seq_1_to_%1").arg(n),
        // New ids (the closing journal's) come after the loaded ones.
        QStringLiteral("SELECT SETVAL({s}.seq_next_id, 30000000)"),
        QStringLiteral("ANALYZE TABLE {s}.transaksi_master, {s}.transaksi_detail, {s}.neraca_saldo"),
        QStringLiteral("CREATE TABLE {s}.bench_closing (kode_perk VARCHAR(30), debet DECIMAL(22,2), kredit DECIMAL(22,2))"),
    };
    // Stops at the first failure, since later statements build on the rows of earlier ones;
    // returning false tells the caller that the data is not there.
    for (const QString& q : sql)
        if (!RunBenchSql(s(q)))
            return false;
    LoginUserId = QStringLiteral("1");
    std::fprintf(stderr, "generated %d accounts, %d offices, %d lines in %.1f s\n", kAccounts, kOffices, kLines,
                 double(t.elapsed()) / 1000.0);
    return true;
}

// These three carry results from BM_ScreenPath to BM_InsertSelect, which prints and compares them.
// The screen's path therefore has to run first.
double g_screenMs = 0;
double g_setMs = 0;
QString g_journal;

void BM_ScreenPath(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    size_t lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Removes the closing journal of the previous pass, so that each pass closes the year
        // anew. It runs with the library's clock paused and before the local timer starts.
        RunBenchSql(s(QStringLiteral("DELETE FROM {s}.transaksi_master WHERE kode_jurnal = 'CLS'")));
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        // Drawn inside the timed part, as the new journal's id belongs to the work of a closing.
        const QString id = single(QStringLiteral("SELECT {s}.get_next_id()"));
        // The balances of branch 001 are turned into lines in memory, with 3102 as the account
        // that takes the result.
        const auto closing = ledger::rules::ClosingLines(ledger::ReadClosingBalances(c, QStringLiteral("001"), kClosing),
                                                         QStringLiteral("3102"));
        // The lines of the script are joined into one text and handed over in a single call.
        const zdb::ScriptResult r =
            zdb::runScript(c, ledger::ClosingScript(id, QStringLiteral("001"), kClosing, LoginUserId, closing).join(u'\n'));
        // Overwritten in each pass, so the printed time is that of the last one and not an
        // average.
        g_screenMs = double(t.elapsed());
        if (!r.ok) {
            state.SkipWithError(qPrintable(r.error));
            return;
        }
        lines = closing.size();
        // Set after the script has succeeded, so it names a journal that was really written; after
        // three passes it is the last one.
        g_journal = id;
    }
    state.counters["lines"] = double(lines);
}
// Stands before the registration of BM_InsertSelect because benchmarks run in the order they are
// registered.
BENCHMARK(BM_ScreenPath)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_InsertSelect(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    for (auto _ : state) {
        // Emptied before the local timer starts, so the printed time leaves it out. Without it a
        // second pass would double the sums per account.
        RunBenchSql(s(QStringLiteral("TRUNCATE TABLE {s}.bench_closing")));
        QElapsedTimer t;
        // A balance is the November snapshot summed over the offices plus the December lines, each
        // signed by the account's normal side; closing journals are excluded. An income balance of
        // 500 gives the account a debit of 500 and 3102 a credit of 500; an expense balance goes
        // the other way round. Accounts at zero are dropped by HAVING, so the table holds two
        // lines for each account that remains.
        t.start();
        // Both legs of every account's balance in one statement.
        RunBenchSql(s(QStringLiteral(
            "INSERT INTO {s}.bench_closing (kode_perk, debet, kredit) "
            "WITH o AS (SELECT kode_kantor FROM {s}.app_kode_kantor WHERE kode_cabang = '001'), "
            "b AS (SELECT x.kode_perk, p.type_perk, SUM(x.v) AS saldo FROM ("
            "  SELECT n.kode_perk, n.saldo_akhir AS v FROM {s}.neraca_saldo n JOIN o ON o.kode_kantor = n.kode_kantor "
            "   WHERE n.tgl_laporan = '2024-11-30' "
            "  UNION ALL SELECT d.kode_perk, IF(p2.d_or_k = 'D', d.debet - d.kredit, d.kredit - d.debet) FROM {s}.transaksi_master m "
            "   JOIN o ON o.kode_kantor = m.kode_kantor JOIN {s}.transaksi_detail d ON d.master_id = m.trans_id "
            "   JOIN {s}.perkiraan p2 ON p2.kode_perk = d.kode_perk "
            "   WHERE m.tgl_trans > '2024-11-30' AND m.tgl_trans <= '2024-12-31' AND m.kode_jurnal <> 'CLS') x "
            "  JOIN {s}.perkiraan p ON p.kode_perk = x.kode_perk "
            " WHERE p.g_or_d = 'D' AND p.type_perk IN ('PENDAPATAN', 'BIAYA', 'PAJAK') GROUP BY x.kode_perk, p.type_perk "
            " HAVING saldo <> 0) "
            "SELECT kode_perk, IF(type_perk = 'PENDAPATAN', saldo, 0), IF(type_perk = 'PENDAPATAN', 0, saldo) FROM b "
            "UNION ALL SELECT '3102', IF(type_perk = 'PENDAPATAN', 0, saldo), IF(type_perk = 'PENDAPATAN', saldo, 0) FROM b")));
        g_setMs = double(t.elapsed());
    }
    // The two ways against each other, per account and side.
    const QString differing = single(QStringLiteral(
        "SELECT COUNT(*) FROM (SELECT kode_perk, SUM(debet) d, SUM(kredit) k FROM {s}.bench_closing GROUP BY kode_perk) a "
        "LEFT JOIN (SELECT kode_perk, SUM(debet) d, SUM(kredit) k FROM {s}.transaksi_detail WHERE master_id = %1 "
        "GROUP BY kode_perk) p ON p.kode_perk = a.kode_perk WHERE p.kode_perk IS NULL OR p.d <> a.d OR p.k <> a.k")
                                         .arg(g_journal));
    // The comparison above starts from the accounts in bench_closing, so an account present only
    // in the journal does not appear in it. The two line counts are there for that side, and also
    // tell when equal sums were split into another number of lines.
    const QString screenLines = single(QStringLiteral("SELECT COUNT(*) FROM {s}.transaksi_detail WHERE master_id = %1").arg(g_journal));
    const QString setLines = single(QStringLiteral("SELECT COUNT(*) FROM {s}.bench_closing"));
    const bool equal = differing == u"0" && screenLines == setLines;
    state.counters["differing"] = differing.toDouble();
    std::printf("\nyear-end closing of %d accounts, %d offices, %d lines: screen's path %.0f ms, one INSERT ... SELECT %.0f ms\n"
                "lines: screen %s, set-based %s; equal: %s (%s accounts differ)\n",
                kAccounts, kOffices, kLines, g_screenMs, g_setMs, qPrintable(screenLines), qPrintable(setLines),
                equal ? "yes" : "NO", qPrintable(differing));
    // Marks the benchmark as failed, so a fast time with different lines does not pass for a
    // result.
    if (!equal)
        state.SkipWithError("lines differ");
}
BENCHMARK(BM_InsertSelect)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    // prepare is passed as a function, to be run by RunDbBenchmarks, and g_ready is the flag that
    // both benchmarks test first.
    return RunDbBenchmarks(argc, argv, kSchema, g_ready, prepare);
}
