// The server's job runner over 10,000 queued posting jobs (the journals of
// 10,000 savings deposits, "CALL sp_posting_jurnal_tab(...)" as the
// collective deposits queue them) against the same procedure calls run
// directly on the server, each in a transaction of its own as the runner
// runs them. Both start from the same deposits without journals; prints
// both times, their ratio (the runner's parsing, rebuilding and marking of
// each job is the difference) and whether both left the same journals.
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without.
#include "core/Messages.h"
#include "core/WuxosoftVAR.h"

#include "bench/BenchDb.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_jobs");
constexpr int kJobs = 10000;
constexpr qint64 kFirstId = 5000001;

QString s(QString sql) { return sql.replace(QStringLiteral("{s}"), kSchema); }

// A branch, the chart's cash and savings accounts, product "01" with its
// integration row, one open account and its 10,000 cash deposits, and the
// floor's procedure: the same calls, each in its own transaction.
bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    LoginUserId = QStringLiteral("701");
    LoginKodeKantor = QStringLiteral("001");
    messageHooks().showMsg = [](int, const QString& text) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return false;
    };
    return RunBenchSql(s(QStringLiteral("INSERT INTO {s}.perkiraan (kode_perk, nama_perk, g_or_d, d_or_k) VALUES "
                                        "('1010101', 'KAS TELLER', 'D', 'D'), ('2010101', 'TABUNGAN UMUM', 'D', 'K')")))
        && RunBenchSql(s(QStringLiteral("INSERT INTO {s}.`user` (`user`, user_id, nama, password, kode_perk_kas) VALUES "
                                        "('bench', '701', 'TELLER', '!', '1010101')")))
        && RunBenchSql(s(QStringLiteral("INSERT INTO {s}.tab_integrasi (kode_integrasi, kode_perk_hutang_pokok) VALUES ('01', '2010101')")))
        && RunBenchSql(s(QStringLiteral("INSERT INTO {s}.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, "
                                        "status, verifikasi) VALUES ('001.000001', 'N1', '001', '01', '01', 1, 1)")))
        && RunBenchSql(s(QStringLiteral("INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, pokok, "
                                        "kuitansi, tob, verifikasi, userid, keterangan, kode_kantor) SELECT %1 + seq, '2024-03-15', "
                                        "'001.000001', '100', '100', 1000 + seq, CONCAT('KW-', seq), 'T', 1, '701', "
                                        "CONCAT('Setoran Tunai ', seq), '001' FROM seq_0_to_%2")
                             .arg(kFirstId)
                             .arg(kJobs - 1)))
        && RunBenchSql(s(QStringLiteral("CREATE PROCEDURE {s}.bench_langsung(p_dari BIGINT, p_n INT) MODIFIES SQL DATA BEGIN "
                                        "DECLARE i INT DEFAULT 0; WHILE i < p_n DO START TRANSACTION; "
                                        "CALL {s}.sp_posting_jurnal_tab('TAB', p_dari + i); COMMIT; SET i = i + 1; END WHILE; END")));
}

// The deposits' journals gone, the queue empty.
bool reset()
{
    return RunBenchSql(s(QStringLiteral("DELETE d FROM {s}.transaksi_detail d JOIN {s}.transaksi_master m ON m.trans_id = d.master_id "
                                        "WHERE m.modul_id_source = 'TAB'")))
        && RunBenchSql(s(QStringLiteral("DELETE FROM {s}.transaksi_master WHERE modul_id_source = 'TAB'")))
        && RunBenchSql(s(QStringLiteral("DELETE FROM {s}.sys_jobtodo")));
}

// Count and sums of the deposits' journals, by deposit.
QString journals()
{
    zdb::SqlQuery q(&dm_qln1->MyCon2,
                    s(QStringLiteral("SELECT CONCAT(COUNT(DISTINCT m.trans_id), '|', COUNT(*), '|', SUM(d.debet), '|', SUM(d.kredit), '|', "
                                     "SUM(m.trans_id_source * (d.debet + 2 * d.kredit)) MOD 1000000007) FROM {s}.transaksi_master m JOIN "
                                     "{s}.transaksi_detail d ON d.master_id = m.trans_id WHERE m.modul_id_source = 'TAB'")));
    return q.open() && !q.isEmpty() ? q.value(0, 0).toString() : QStringLiteral("?");
}

double timed(const QString& sql)
{
    QElapsedTimer t;
    t.start();
    if (!RunBenchSql(sql))
        return -1;
    return double(t.nsecsElapsed()) / 1e6;
}

void BM_JobRunnerAgainstDirectCalls(benchmark::State& state)
{
    if (!g_ready) {
        state.SkipWithError("no test server");
        return;
    }
    std::vector<double> runner, direct;
    QString runnerJournals, directJournals, left;
    for (auto _ : state) {
        if (!reset())
            break;
        const double d = timed(s(QStringLiteral("CALL {s}.bench_langsung(%1, %2)").arg(kFirstId).arg(kJobs)));
        directJournals = journals();
        if (!reset()
            || !RunBenchSql(s(QStringLiteral("INSERT INTO {s}.sys_jobtodo (modul, job_todo, created) SELECT 'TAB', "
                                             "CONCAT('CALL {s}.sp_posting_jurnal_tab(''TAB'', ', tabtrans_id, ')'), NOW() FROM "
                                             "{s}.tabtrans WHERE tabtrans_id >= %1 ORDER BY tabtrans_id")
                                  .arg(kFirstId))))
            break;
        const double r = timed(s(QStringLiteral("CALL {s}.sp_jobtodo_jalankan(0)")));
        runnerJournals = journals();
        zdb::SqlQuery q(&dm_qln1->MyCon2, s(QStringLiteral("SELECT COUNT(*) FROM {s}.sys_jobtodo WHERE is_done <> 1")));
        left = q.open() ? q.value(0, 0).toString() : QStringLiteral("?");
        if (d < 0 || r < 0)
            break;
        direct.push_back(d);
        runner.push_back(r);
        std::printf("%d jobs: runner %.0f ms, direct calls %.0f ms, ratio %.2fx\n", kJobs, r, d, r / d);
        std::fflush(stdout);
    }
    PrintAgainstFloor("10,000 posting jobs through the runner", "ms", runner, direct);
    std::printf("same journals: %s (runner %s, direct %s); jobs not done: %s\n", runnerJournals == directJournals ? "yes" : "NO",
                qPrintable(runnerJournals), qPrintable(directJournals), qPrintable(left));
    if (!runner.empty())
        state.counters["ratio_min"] = minMedianOf(runner).min / minMedianOf(direct).min;
    if (runnerJournals != directJournals || left != QStringLiteral("0"))
        state.SkipWithError("the runner's journals differ from the direct calls'");
}
BENCHMARK(BM_JobRunnerAgainstDirectCalls)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return RunDbBenchmarks(argc, argv, kSchema, g_ready, prepare); }
