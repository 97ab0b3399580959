// The module-versus-ledger check of 100,000 savings transactions of one day,
// 1% of them without their journal: the screen's path (Refresh builds both
// work tables, Proses removes the matched transactions) against its floor,
// the ledger list as a keyed session table and one anti-join of the module
// rows against it, both from the base tables; and Proses alone against one
// anti-join of the work tables. Three rounds, each path then its floor, the
// rows the screen lists compared with the floor's in every round. Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD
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

// The floor of the whole check: the day's savings transactions of the
// branch, grouped as the module list groups them (every column the list
// shows), against the journals of the period on the module's accounts,
// grouped per journal into a keyed session table, matched by source id and
// absolute amount (the transactions here carry no module of their own, so
// each is looked up by its own id).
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
                  "SELECT x.* FROM (SELECT CAST(t.tabtrans_id AS CHAR) AS trans_id, t.tgl_trans, t.no_rekening, t.modul_id_source, "
                  "t.trans_id_source, LEFT(t.keterangan, 250) AS keterangan, a.tgl_register, LEFT(a.verifikasi, 1) AS verifikasi, "
                  "SUM(IF(t.my_kode_trans = '100', t.pokok, 0)) - SUM(IF(t.my_kode_trans = '200', t.pokok, 0)) AS total "
                  "FROM {s}.tabtrans t JOIN {s}.tabung a ON a.no_rekening = t.no_rekening WHERE t.tgl_trans = %1 AND "
                  "a.kode_kantor %2 GROUP BY %3 HAVING total <> 0) x WHERE NOT EXISTS (SELECT 1 FROM {s}.floor_ledger l "
                  "WHERE l.trans_id_source = x.trans_id AND ABS(l.total) = ABS(x.total)) ORDER BY x.trans_id, x.total")
                  .arg(to, branch, key))};
}

const QStringList kShown = {QStringLiteral("trans_id"),   QStringLiteral("tgl_trans"),      QStringLiteral("no_rekening"),
                            QStringLiteral("modul_id_source"), QStringLiteral("trans_id_source"), QStringLiteral("keterangan"),
                            QStringLiteral("tgl_register"), QStringLiteral("verifikasi"),   QStringLiteral("total")};

// The rows of a read as the grid shows them, one line a row.
QStringList linesOf(const QString& sql)
{
    zdb::SqlQuery q(&dm_qln1->MyCon2, sql);
    q.openOrThrow();
    QStringList out;
    out.reserve(q.rowCount());
    QList<int> cols;
    for (const QString& c : kShown)
        cols << q.fieldIndex(c);
    for (int r = 0; r < q.rowCount(); ++r) {
        QStringList line;
        for (int c : cols) {
            const QVariant raw = c < 0 ? QVariant(QStringLiteral("?")) : q.value(r, c);
            const QString v = raw.isNull() ? QString() : raw.toString().trimmed();
            bool number = false;
            const double x = v.toDouble(&number);
            line << (number && v.contains(u'.') ? QString::number(x, 'f', 2) : v);
        }
        out << line.join(u'|');
    }
    return out;
}

// Seconds of every round, for min and median.
std::vector<double> g_paths, g_processes, g_floors, g_antiJoins;

// Round by round: the screen's path (Refresh, then Proses; the work-table
// anti-join timed between them, for Proses alone), then the floor; the
// rows the screen lists compared line by line with the floor's in every
// round.
void BM_CheckAgainstFloor(benchmark::State& state)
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
    const QStringList floorSql = baseAntiJoin();
    const QString workAntiJoin = s(QStringLiteral(
        "SELECT m.trans_id FROM {s}.MyT1bench m WHERE NOT EXISTS (SELECT 1 FROM {s}.MyT2bench l "
        "WHERE l.trans_id_source = m.trans_id AND ABS(l.total) = ABS(m.total))"));
    bool equal = true;
    int round = 0;
    int left = 0, floorRows = 0, workRows = 0;
    for (auto _ : state) {
        ++round;
        int n = 0;
        double refresh = 0, process = 0;
        step.start();
        refresh = SecondsOf([&] { ledger::RefreshModuleCheck(c, run()); });
        auto monitor = std::move(c.monitor);
        c.monitor = nullptr;
        g_antiJoins.push_back(SecondsOf([&] {
            zdb::SqlQuery q(&c, workAntiJoin);
            q.open();
            workRows = q.rowCount();
        }));
        c.monitor = std::move(monitor);
        step.restart();
        process = SecondsOf([&] { ledger::ProcessModuleCheck(c, run(), &n); });
        if (c.monitor) {
            std::fprintf(stderr, "%7.1f ms  %s\n", double(step.nsecsElapsed()) / 1e6, qPrintable(last.left(110)));
            c.monitor = nullptr;
        }
        left = n;
        g_paths.push_back(refresh + process);
        g_processes.push_back(process);
        const QStringList ours = linesOf(s(QStringLiteral("SELECT * FROM {s}.MyT1bench ORDER BY trans_id, total")));

        QStringList floor;
        g_floors.push_back(SecondsOf([&] {
            RunBenchSql(floorSql[0]);
            RunBenchSql(floorSql[1]);
            floor = linesOf(floorSql[2]);
        }));
        RunBenchSql(floorSql[0]);
        floorRows = int(floor.size());
        const bool same = ours == floor && left == ours.size() && workRows == left;
        if (!same) {
            for (int i = 0; i < std::max(ours.size(), floor.size()); ++i)
                if (ours.value(i) != floor.value(i)) {
                    std::printf("round %d: first difference at row %d: ours \"%s\", floor \"%s\"\n", round, i,
                                qPrintable(ours.value(i)), qPrintable(floor.value(i)));
                    break;
                }
        }
        equal = equal && same;
        std::printf("round %d: Refresh %.3f s + Proses %.3f s = %.3f s; floor %.3f s; rows ours %d, floor %d, work-table "
                    "anti-join %d: %s\n",
                    round, refresh, process, refresh + process, g_floors.back(), int(ours.size()), floorRows, workRows,
                    same ? "equal" : "DIFFER");
    }
    state.counters["left"] = left;
    std::printf("\nmodule check of %d transactions, %d left; rows equal to the floor's in every round: %s\n", kTransactions,
                left, equal ? "yes" : "NO");
    PrintAgainstFloor("Refresh + Proses vs base-table anti-join", "s", g_paths, g_floors);
    PrintAgainstFloor("Proses alone vs work-table anti-join", "s", g_processes, g_antiJoins);
    if (!equal)
        state.SkipWithError("results differ");
}
BENCHMARK(BM_CheckAgainstFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    if (const int n = qEnvironmentVariableIntValue("ZENTARA_BENCH_LOANS"); n > 0)
        kTransactions = n;
    return RunDbBenchmarks(argc, argv, kSchema, g_ready, prepare);
}
