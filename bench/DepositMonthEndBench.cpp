// The month-end interest of one branch with 100k time deposits (two per
// customer, each customer with a savings account for the tax threshold,
// some deposits rolled over in the business month): the program's run
// (deposit/MonthEndRun: effective balances in one statement, then the
// deposits in batches, each batch's rows, balances and accrual journals in
// one round trip, one transaction) against the same interest, tax, accrual
// and payment date computed by set-based statements alone (UPDATE ... JOIN,
// INSERT ... SELECT). The output gives both times, the program's round
// trips and whether every figure is equal. Needs ZENTARA_TEST_HOST/PORT/
// USER/PASSWORD (scripts/lib.sh start_db gives them); skipped without.
#include "bench/BenchDb.h"
#include "core/WorkerRun.h"
#include "core/WuxosoftVAR.h"
#include "deposit/MonthEndRun.h"
#include "platform/db/SqlQuery.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_depmonthend");
const QDate kBusinessDate(2024, 4, 30);
constexpr int kDeposits = 100'000;

bool run(const QString& sql)
{
    QString s = sql;
    s.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{n}"), QString::number(kDeposits));
    return RunBenchSql(s);
}

QString single(const QString& sql)
{
    QString s = sql;
    s.replace(QStringLiteral("{s}"), kSchema);
    zdb::SqlQuery q(&dm_qln1->MyCon2, s);
    q.openOrThrow();
    return q.isEmpty() ? QString() : q.value(0, 0).toString();
}

// Deposits registered over 2023 (every day of the month, the 29th to 31st
// included), value dates over the business month, principal 1 to 20
// million, rates 5 % to 5.75 %; customers of two deposits each with savings
// from 0 to 9 million; every 50th deposit rolled over in April at 4 %.
bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    SystemDate = kBusinessDate;
    LoginUserId = QStringLiteral("1");
    QElapsedTimer t;
    t.start();
    const QStringList sql = {
        QStringLiteral("REPLACE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES ('001', '001', 'PUSAT'), "
                       "('002', '001', 'KAS')"),
        QStringLiteral("REPLACE INTO {s}.dep_produk (kode_produk, deskripsi_produk, min_kena_pajak) VALUES ('D12', 'DEPOSITO', 7500000)"),
        QStringLiteral("REPLACE INTO {s}.dep_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_hutang_bunga, kode_perk_biaya_bunga) "
                       "VALUES ('D12', 'DEPOSITO', '2030101', '5010101')"),
        QStringLiteral("INSERT INTO {s}.deposito (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, tgl_registrasi, "
                       "tgl_mulai, jkw, tgl_jt, suku_bunga, persen_pph, verifikasi, status_aktif) SELECT LPAD(seq, 8, '0'), "
                       "LPAD((seq + 1) DIV 2, 7, '0'), IF(MOD(seq, 3) = 0, '002', '001'), 'D12', 'D12', "
                       "DATE '2023-01-01' + INTERVAL MOD(seq * 7, 365) DAY, DATE '2024-04-01' + INTERVAL MOD(seq, 30) DAY, 12, "
                       "DATE '2025-04-01', 5 + MOD(seq, 4) * 0.25, 20, '1', 1 FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans) "
                       "SELECT 900000000 + seq, DATE '2024-01-02', LPAD(seq, 8, '0'), '100', 100, 1000000 * (1 + MOD(seq, 20)) FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.tabung (no_rekening, nasabah_id, kode_kantor, saldo_efektif_bln_ini, verifikasi) "
                       "SELECT CONCAT('T', LPAD(seq, 7, '0')), LPAD(seq, 7, '0'), '001', 1000000 * MOD(seq, 10), 1 "
                       "FROM seq_1_to_{n} WHERE seq <= {n} DIV 2"),
        QStringLiteral("INSERT INTO {s}.dep_history_perpanjangan (no_rekening, tgl_perpanjangan, tgl_jt_lama, suku_bunga_lama, "
                       "suku_bunga_baru) SELECT LPAD(seq, 8, '0'), DATE '2024-04-10', DATE '2024-04-10', 6, 4 FROM seq_1_to_{n} "
                       "WHERE MOD(seq, 50) = 0"),
        QStringLiteral("ANALYZE TABLE {s}.deposito, {s}.deptrans, {s}.tabung, {s}.dep_history_perpanjangan"),
    };
    for (const QString& s : sql)
        if (!run(s))
            return false;
    std::fprintf(stderr, "generated %d deposits in %.1f s\n", kDeposits, double(t.elapsed()) / 1000.0);
    return true;
}

// Empties the period again, so that each pass starts from an open month.
bool resetRun()
{
    return run(QStringLiteral("DELETE m FROM {s}.transaksi_master m JOIN {s}.deptrans t ON m.modul_id_source='DEP' AND "
                              "m.trans_id_source = CAST(t.deptrans_id AS CHAR) WHERE t.kode_trans='500'"))
        && run(QStringLiteral("DELETE FROM {s}.deptrans WHERE kode_trans='500'"))
        && run(QStringLiteral("UPDATE {s}.deposito SET saldo_akhir_bunga=0, saldo_akhir_pajak=0, saldo_akhir_bunga_bmhd=0, "
                              "saldo_efektif_bln_ini=0"));
}

// The same figures by statements alone, into ref_bunga: I and A rounded
// half to even, K with the fraction dropped, P on R's day (R in the
// registration's year) clamped to the payment month.
void setBasedFigures()
{
    const QString halfEven = QStringLiteral(
        "(FLOOR((%1) / 36500) + CASE SIGN(2 * ((%1) - FLOOR((%1) / 36500) * 36500) - 36500) WHEN 1 THEN 1 WHEN -1 THEN 0 "
        "ELSE MOD(FLOOR((%1) / 36500), 2) END)");
    const QStringList sql = {
        QStringLiteral("UPDATE {s}.deposito d LEFT JOIN (SELECT no_rekening, SUM(CASE FLOOR(my_kode_trans / 100) WHEN 1 THEN pokok_trans "
                       "WHEN 2 THEN -pokok_trans ELSE 0 END) AS b FROM {s}.deptrans WHERE tgl_trans < '2024-05-01' GROUP BY no_rekening) "
                       "t ON t.no_rekening = d.no_rekening SET d.saldo_efektif_bln_ini = COALESCE(t.b, 0) WHERE d.verifikasi = '1' "
                       "AND d.tgl_registrasi < '2024-05-01'"),
        QStringLiteral("CREATE OR REPLACE TABLE {s}.ref_bunga (no_rekening VARCHAR(30) PRIMARY KEY, i DECIMAL(20,2), k DECIMAL(20,2), "
                       "a DECIMAL(20,2), p DATE)"),
        QStringLiteral("INSERT INTO {s}.ref_bunga SELECT x.no_rekening, x.i, IF(x.c >= x.t, FLOOR(x.pph * x.i / 100), 0), x.a, "
                       "DATE '2024-05-01' + INTERVAL (LEAST(x.rday, 31) - 1) DAY FROM (SELECT d.no_rekening, d.persen_pph AS pph, "
                       "IFNULL(p.min_kena_pajak, 0) AS t, c.total AS c, ")
            + halfEven.arg(QStringLiteral("d.suku_bunga * d.saldo_efektif_bln_ini * 30")) + QStringLiteral(" AS i, ")
            + halfEven.arg(QStringLiteral("d.saldo_efektif_bln_ini * COALESCE(h.suku_bunga_baru, d.suku_bunga) * GREATEST(0, 31 - "
                                          "DAY(d.tgl_mulai))"))
            + QStringLiteral(" AS a, IF(d.tgl_registrasi >= '2024-04-01', DAY(d.tgl_registrasi), LEAST(DAY(d.tgl_registrasi), "
                             "DAY(LAST_DAY(MAKEDATE(YEAR(d.tgl_registrasi), 1) + INTERVAL 3 MONTH)))) AS rday "
                             "FROM {s}.deposito d LEFT JOIN {s}.dep_produk p ON p.kode_produk = d.kode_produk "
                             "LEFT JOIN {s}.dep_history_perpanjangan h ON h.no_rekening = d.no_rekening AND h.tgl_jt_lama BETWEEN "
                             "'2024-04-01' AND '2024-04-30' "
                             "JOIN (SELECT n.nasabah_id, SUM(n.s) AS total FROM (SELECT nasabah_id, saldo_efektif_bln_ini AS s FROM "
                             "{s}.deposito UNION ALL SELECT nasabah_id, saldo_efektif_bln_ini FROM {s}.tabung) n GROUP BY n.nasabah_id) "
                             "c ON c.nasabah_id = d.nasabah_id WHERE d.verifikasi = '1' AND d.tgl_registrasi < '2024-05-01') x "
                             "WHERE x.i > 0"),
    };
    for (const QString& s : sql)
        if (!run(s))
            throw zdb::DbError(QStringLiteral("set-based figures failed"));
}

double g_programMs = 0;
double g_setMs = 0;
qint64 g_roundTrips = 0;

void BM_ProgramRun(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    deposit::MonthEndResult result;
    for (auto _ : state) {
        state.PauseTiming();
        resetRun();
        state.ResumeTiming();
        deposit::MonthEndRequest r;
        r.branch = QStringLiteral("001");
        r.period = deposit::rules::MonthEndPeriodOf(kBusinessDate);
        r.postingDate = kBusinessDate;
        r.no_bukti = QStringLiteral("BENCH");
        r.userid = LoginUserId;
        qint64 trips = 0;
        c.monitor = [&trips](const QString&) { ++trips; };
        WorkProgress progress(nullptr);
        QElapsedTimer t;
        t.start();
        result = deposit::RunMonthEnd(c, r, progress);
        g_programMs = double(t.elapsed());
        c.monitor = nullptr;
        g_roundTrips = trips;
    }
    state.counters["deposits"] = result.deposits;
    state.counters["rows"] = result.rows;
    state.counters["journals"] = result.journals;
    state.counters["round_trips"] = double(g_roundTrips);
}
BENCHMARK(BM_ProgramRun)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SetBasedFigures(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        setBasedFigures();
        g_setMs = double(t.elapsed());
    }
    // The program's rows of the last run against these figures.
    const QString mismatches = single(
        QStringLiteral("SELECT COUNT(*) FROM {s}.ref_bunga r LEFT JOIN {s}.deptrans t ON t.no_rekening = r.no_rekening AND "
                       "t.kode_trans = '500' WHERE t.deptrans_id IS NULL OR t.bunga_trans <> r.i OR t.pajak_trans <> r.k OR "
                       "t.bunga_trans_bmhd <> r.i - r.a OR t.tgl_trans <> r.p"));
    const QString extra = single(QStringLiteral("SELECT COUNT(*) FROM {s}.deptrans t LEFT JOIN {s}.ref_bunga r ON r.no_rekening = "
                                                "t.no_rekening WHERE t.kode_trans = '500' AND r.no_rekening IS NULL"));
    const QString totals = single(QStringLiteral("SELECT CONCAT(COUNT(*), ' rows, interest ', SUM(i), ', tax ', SUM(k), ', accrual ', "
                                                 "SUM(a)) FROM {s}.ref_bunga"));
    const bool equal = mismatches == u"0" && extra == u"0";
    state.counters["mismatches"] = mismatches.toDouble() + extra.toDouble();
    std::printf("\nmonth-end of %d deposits: program run %.0f ms in %lld round trips; set-based figures %.0f ms\n"
                "set-based: %s\nfigures equal: %s (%s differing, %s only in the program's run)\n",
                kDeposits, g_programMs, static_cast<long long>(g_roundTrips), g_setMs, qPrintable(totals), equal ? "yes" : "NO",
                qPrintable(mismatches), qPrintable(extra));
    if (!equal)
        state.SkipWithError("figures differ");
}
BENCHMARK(BM_SetBasedFigures)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    return RunDbBenchmarks(argc, argv, kSchema, g_ready, prepare);
}
